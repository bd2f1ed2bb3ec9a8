#pragma once

// The desk a test runs on under the stand-in (simdesk-run): the desk file
// SIMDESK_FILE names, its sensors, and the state folder SIMDESK_STATE_DIR.

#include "sim/sensor/desk_sensor.h"

#include <QFile>
#include <QJsonDocument>

#include <optional>
#include <vector>

struct RunningDesk
{
    QString file;
    std::vector<lumenvale::sim::DeskSensor> sensors;
    QString stateDir;
};

// nullopt with an empty message when no desk is named (the test runs on
// its own), with a message when the desk does not read.
inline std::optional<RunningDesk> runningDesk(QString *error)
{
    error->clear();
    RunningDesk desk;
    desk.file = qEnvironmentVariable("SIMDESK_FILE");
    if (desk.file.isEmpty())
        return std::nullopt;
    QFile file(desk.file);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + desk.file;
        return std::nullopt;
    }
    const auto sensors =
        lumenvale::sim::sensorsOfDesk(QJsonDocument::fromJson(file.readAll()).object(), error);
    if (!sensors)
        return std::nullopt;
    desk.sensors = *sensors;
    desk.stateDir = qEnvironmentVariable("SIMDESK_STATE_DIR");
    if (desk.stateDir.isEmpty()) {
        *error = QStringLiteral("no SIMDESK_STATE_DIR");
        return std::nullopt;
    }
    return desk;
}

// The device node of the pseudo-terminal a simulated serial instrument
// publishes in the state folder; "" while it publishes none.
inline QString publishedNode(const QString &stateDir, const QString &sensor)
{
    QFile published(stateDir + QLatin1Char('/') + sensor + QStringLiteral(".pty"));
    if (!published.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(published.readAll().trimmed());
}

// Under the stand-in, the desk; on its own, the test function is skipped.
#define RUNNING_DESK_OR_SKIP(desk)                                                                 \
    QString desk##Error;                                                                           \
    const std::optional<RunningDesk> desk = runningDesk(&desk##Error);                             \
    if (!desk && desk##Error.isEmpty())                                                            \
        QSKIP("runs under the stand-in (simdesk-run), which names the desk");                      \
    QVERIFY2(desk, qPrintable(desk##Error))
