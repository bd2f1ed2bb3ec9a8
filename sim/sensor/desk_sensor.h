#pragma once

// The sensors of a desk file (its "sensors" list) and the state a simulated
// sensor keeps between commands and programs: the position of its
// measurement selector, its LED level and the last screen-type values. A
// test turns the selector by rewriting the state file.

#include "sim/optics/optical_model.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace lumenvale::sim {

struct DeskSensor
{
    QString name; // names the state file
    QString type; // "i1d2", "i1d3" or "pr655"
    QString serial;
    int modelNumber = 2; // the "n" answer
    QString monitor; // the desk monitor it sits on
    // Row by row, applied to the light: the sensor's own error.
    std::array<double, 9> errorMatrix {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double noiseSigma = 0.0; // relative, per component
    std::uint64_t noiseSeed = 1;
    double ambientLux = 250.0;
    double ambientX = 0.3457;
    double ambientY = 0.3585;
    int measuringTimeMs = 0;
    int discRadius = 8; // pixels around the centre of the monitor's output
    int selector = 0; // the position a new state file starts with
    // A serial instrument's model name (its "D111" answer).
    QString model = QStringLiteral("PR-655");
    // A serial instrument's answers that differ from its own, by command
    // ("PHOTO", "D111", "D110", "M2"): the line it sends instead, or none
    // at all (nullopt).
    std::map<QString, std::optional<QByteArray>> replies;
    // After this command a serial instrument sends bytes without a line
    // feed until the next byte reaches it.
    QString streamsAfter;
};

// The light as the sensor reports it: its error matrix applied, no noise.
optics::Tristimulus throughErrorMatrix(const DeskSensor &sensor, const optics::Tristimulus &light);

// The "sensors" list of a desk file; nullopt with a message when an entry is malformed.
std::optional<std::vector<DeskSensor>> sensorsOfDesk(const QJsonObject &desk, QString *error);

// The first sensor of a type, if any.
std::optional<DeskSensor> firstSensorOfType(const std::vector<DeskSensor> &sensors,
                                            const QString &type);

struct SensorState
{
    int selector = 0; // 0 lens exposed; anything else the diffuser over the lens
    int led = 0; // -1 flashing, else the level
    int t = 0; // last screen-type values; 0 until set
    double g = 0.0;
    int mode = 1; // an i1d2's measurement mode: 1 display, 2 ambient light
    QString screen; // an i1d2's screen type: "crt" or "lcd"; empty until set
    bool operator==(const SensorState &) const = default;

    QJsonObject toJson() const;
    static SensorState fromJson(const QJsonObject &object);
    // A missing or unreadable file gives nullopt.
    static std::optional<SensorState> load(const QString &path);
    // Atomically (temporary file and rename).
    bool save(const QString &path) const;
};

// <stateDir>/<name>.sensor.json
QString sensorStatePath(const QString &stateDir, const QString &sensorName);

} // namespace lumenvale::sim
