#pragma once

// The main window on a simulated desk in this process (two offscreen
// screens): the window with the operations the tests drive, the folders it
// keeps its files in, and calibrations as the program stores them (in the
// monitor's record and in history files).
//
// The test program sets HOME to a folder of its own before the first window.

#include "../measure/sensors/stub_sensor.h"
#include "app/lw_main_dialog.h"
#include "colour/file_errors.h"
#include "colour/mcs_file.h"
#include "modal_answer.h"
#include "shell_desk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace mainwindowtest {

// The window, with the refreshes the tests call themselves.
class MainWindow : public LW_Main_Dialog
{
public:
    using LW_Main_Dialog::AreAllSupportedDisplaysCalibrated;
    using LW_Main_Dialog::CreateDisplayList;
    using LW_Main_Dialog::onCreateTargetList;
    using LW_Main_Dialog::UpdateCalibrationStatus;
    using LW_Main_Dialog::updateControlsStatus;
    using LW_Main_Dialog::updateInformationWindow;
    using LW_Main_Dialog::UpdateTargetUI;

    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QComboBox *displays() const { return control<QComboBox>("main_Display_comboBox"); }
    QComboBox *targets() const { return control<QComboBox>("main_Target_comboBox"); }
    QCheckBox *calibrationOn() const { return control<QCheckBox>("main_Calibration_On_checkBox"); }
    QString text(const char *label) const { return control<QLabel>(label)->text(); }
    QStringList targetNames() const
    {
        QStringList names;
        for (int i = 0; i < targets()->count(); ++i)
            names << targets()->itemText(i);
        return names;
    }
    QString selectedTargetFile() const { return targets()->currentData().toString(); }
};

inline QString settingsFolder()
{
    return QDir::homePath() + QStringLiteral("/Kyv/Lumenvale II/");
}
inline QString targetsFolder()
{
    return settingsFolder() + QStringLiteral("Targets/");
}
inline QString historyFolder()
{
    return settingsFolder() + QStringLiteral("Calibration Settings/");
}

// The history and target files of the last test go.
inline void clearFolders()
{
    QDir(settingsFolder()).removeRecursively();
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder with its bytes.
inline QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = bytesOf(folder + name);
    return files;
}

inline CSpline gammaCurve(double gamma)
{
    CSpline curve;
    curve.InitSpline(SplineCatmullRom, 33, 0.0, 1.0);
    curve.SetSplineGamma(gamma);
    return curve;
}

// A calibration of one monitor, as a calibration leaves it: the target and
// result the Vindel classes restore and check, with the monitor's identity,
// the target's tone curve, the date and the calibration switched on.
struct Calibration
{
    CTargetValue target;
    CAdjustValue result;
};

inline Calibration calibrationOf(const _MonitorData &monitor, int daysAgo = 0,
                                 const QString &targetName = QStringLiteral("Vindel gamma"))
{
    Calibration c {restorableTarget(), restorableResult()};
    c.target.name = targetName;
    c.result.vendorProductCode = monitor.vendorProductCode;
    c.result.monitorSerial = monitor.serialNumber;
    c.result.monitorName = monitor.modelName;
    c.result.colorValue.curves[CColorValue::kCurveTarget] = gammaCurve(2.2);
    // Whole seconds, as a file keeps them.
    QDateTime when = QDateTime::currentDateTime().addDays(-daysAgo);
    when.setTime(QTime(when.time().hour(), when.time().minute(), when.time().second()));
    c.result.SetCalibrationDateTime(when);
    return c;
}

// The monitor record of a calibration.
inline _MonitorTrackerRecord recordOf(const Calibration &c)
{
    _MonitorTrackerRecord record;
    record.vendorProductCode = c.result.vendorProductCode;
    record.serialNumber = c.result.monitorSerial;
    record.target = c.target;
    record.result = c.result;
    return record;
}

inline void storeRecord(ShellDesk &shell, const Calibration &c)
{
    (void)shell.records.UpdateMonitorTrackerRecord(recordOf(c));
}

inline void writeHistoryFile(const QString &name, const Calibration &c)
{
    QVERIFY(QDir().mkpath(historyFolder()));
    QCOMPARE(WriteMCSFile(historyFolder() + name, c.target, c.result), 0);
}

inline void writeTargetFile(const QString &name, const CTargetValue &target)
{
    QVERIFY(QDir().mkpath(targetsFolder()));
    QCOMPARE(target.WriteFile(targetsFolder() + name), 0);
}

} // namespace mainwindowtest
