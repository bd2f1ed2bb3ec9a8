// A calibration from the main window's Calibrate, as a user makes it: the
// whole program in the test's process on the X test server, the simulated
// desk under the stand-in on its virtual clock, and the i1d3 driver talking
// to the simulated instrument, which reads the patch from the X server's
// framebuffer. The test answers the program's windows as a user would
// (Continue in the calibration window, OK in the message boxes).
//
// Three desks: desks/shell.json (a Vindel 27 on I2C on DUMMY0 with the sensor
// on it, a KV-3210U on USB on DUMMY1) and the default desk of sim/desks (a
// KV-2760 of the professional series on I2C on DUMMY0 with the sensor on it,
// the KV-3210U on USB on DUMMY1) for a whole calibration and a validation;
// desks/usb-cable.json (a Sefna, which has a USB link, reached
// over I2C, a monitor that stops answering once the calibration has set it
// up) for the error path.

#include "accuracy.h"
#include "calibration_run_support.h"

#include "app/lumenvale_main.h"
#include "app/lw_main_dialog.h"
#include "colour/adjust_value.h"
#include "colour/mcs_file.h"
#include "colour/preferences.h"
#include "colour/target_value.h"
#include "display/monitor_database.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "services/folders.h"
#include "ui/calibration/lw_calibrate_dialog.h"
#include "ui/widgets/my_custom_message_box.h"
#include "x_test_server.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace calibrationrun;

namespace {

const char *const kCalibratedOutput = "DUMMY0";
const char *const kOtherOutput = "DUMMY1";

// The CIE94 colour difference of a measured white from the target's white
// at the target's luminance, both in Lab against that target white.
double whiteDeltaE94(const CCIEXYZ &measured, const CTargetValue &target)
{
    const CCIEXYZ reference =
        enginetest::fromxyY(target.whitePoint.x(), target.whitePoint.y(), target.luminance);
    const cmsCIEXYZ w {reference.X / reference.Y, 1.0, reference.Z / reference.Y};
    const cmsCIEXYZ r {reference.X / reference.Y, 1.0, reference.Z / reference.Y};
    const cmsCIEXYZ m {measured.X / reference.Y, measured.Y / reference.Y,
                       measured.Z / reference.Y};
    cmsCIELab lr;
    cmsCIELab lm;
    cmsXYZ2Lab(&w, &lr, &r);
    cmsXYZ2Lab(&w, &lm, &m);
    return cmsCIE94DeltaE(&lr, &lm);
}

template<typename Record>
QByteArray bytesOf(const Record &record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << record;
    return bytes;
}

// The history folder's files; none before the folder is made.
QStringList historyFiles()
{
    const QString mcs = GetMCSFolder(false);
    return mcs.isEmpty() ? QStringList()
                         : QDir(mcs).entryList({QStringLiteral("*.mcs")}, QDir::Files);
}

// The record config.dat holds for a monitor.
bool storedRecord(quint64 code, const QString &serial, _MonitorTrackerRecord &record)
{
    CMultiMonitor monitors;
    CMonitorTracker records;
    if (ReadMonitorDatabase(runtest::folder() + QStringLiteral("config.dat"), monitors, records)
        != 0)
        return false;
    record.vendorProductCode = code;
    record.serialNumber = serial;
    return records.GetMonitorTrackerRecord(record) >= 0;
}

// The monitor's state file, as the simulated monitor keeps it (codes as
// "0x0010", "0x105f").
QJsonObject monitorState(const QString &name)
{
    QFile file(qEnvironmentVariable("SIMDESK_STATE_DIR") + QLatin1Char('/') + name
               + QStringLiteral(".json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

int vcpValue(const QJsonObject &state, const char *code)
{
    return state[QStringLiteral("vcp")].toObject()[QLatin1String(code)].toInt(-1);
}

// The monitor a desk's calibration is of: the first, which the sensor lies on.
struct CalibratedMonitor
{
    QString displayName;
    quint64 code = 0;
    QString serial;
};

std::optional<CalibratedMonitor> calibratedMonitorOfDesk()
{
    const QString desk = qEnvironmentVariable("SIMDESK_FILE");
    if (desk.endsWith(QLatin1String("/shell.json")))
        return CalibratedMonitor {QStringLiteral("Display 1 - Vindel 27"), runtest::kVindelCode,
                                  runtest::kVindelSerial};
    if (desk.endsWith(QLatin1String("/default.json")))
        return CalibratedMonitor {QStringLiteral("Display 1 - KV-2760"), 0x362F2760,
                                  QStringLiteral("27A00123")};
    return std::nullopt;
}

// A figure of the validation message ("White Point Delta E: 1.23<br>").
double figure(const QString &message, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label)
                                     + QStringLiteral(":\\s*([0-9]+\\.[0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(message);
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

} // namespace

class TestCalibrationRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void calibrateAndValidateFromTheMainWindow();
    void noReplyAfterSetUpAsksForTheUsbCable();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestCalibrationRun::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on the X test server (QT_QPA_PLATFORM=xcb)");
    QVERIFY2(!qEnvironmentVariable("SIMDESK_READINGS_LOG").isEmpty(),
             "SIMDESK_READINGS_LOG names the instrument's log");
}

void TestCalibrationRun::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    QFile::remove(qEnvironmentVariable("SIMDESK_READINGS_LOG"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    xtest::deleteOutputProperty(kCalibratedOutput, "_ICC_PROFILE");
    xtest::deleteOutputProperty(kOtherOutput, "_ICC_PROFILE");
    storeQuietSettings();
}

void TestCalibrationRun::cleanup()
{
    m_home.reset();
}

void TestCalibrationRun::calibrateAndValidateFromTheMainWindow()
{
    const std::optional<CalibratedMonitor> calibrated = calibratedMonitorOfDesk();
    if (!calibrated)
        QSKIP("runs on desks/shell.json and the default desk");
    EngineWatch patches;

    enum class Phase { Start, Calibrating, Validating, Leaving };
    Phase phase = Phase::Start;
    QStringList calibrationMessages;
    QStringList validationMessages;
    QString displayName;
    CTargetValue target;
    CAdjustValue result;
    CCIEXYZ whiteAfterCalibration;
    CCIEXYZ whiteAfterValidation;
    QStringList historyBefore;
    int readingsOfCalibration = 0;
    int requestsOfCalibration = 0;
    int readingsOfValidation = 0;
    CommandWatch calibration;
    CommandWatch validation;

    driveRun([&](LW_Main_Dialog *window) {
        switch (phase) {
        case Phase::Start:
            if (!pressWhenEnabled("main_Calibrate__pushButton"))
                return false;
            displayName = window->findChild<QComboBox *>(QStringLiteral("main_Display_comboBox"))
                              ->currentText();
            target = window->currentTarget();
            historyBefore = historyFiles();
            phase = Phase::Calibrating;
            return false;
        case Phase::Calibrating:
            if (!calibration.ended(calibrationMessages))
                return false;
            // The command has ended.
            result = window->currentResult();
            readingsOfCalibration = int(readings().size());
            requestsOfCalibration = int(patches.requests().size());
            whiteAfterCalibration = measureOnOutput(QLatin1String(kCalibratedOutput), Qt::white);
            if (auto *validate =
                    window->findChild<QAction *>(QStringLiteral("actionValidate_Calibration")))
                QMetaObject::invokeMethod(
                    validate, [validate] { validate->trigger(); }, Qt::QueuedConnection);
            phase = Phase::Validating;
            return false;
        case Phase::Validating:
            if (!validation.ended(validationMessages))
                return false;
            readingsOfValidation = int(readings().size());
            whiteAfterValidation = measureOnOutput(QLatin1String(kCalibratedOutput), Qt::white);
            phase = Phase::Leaving;
            leaveRun(window);
            return true;
        case Phase::Leaving:
            break;
        }
        return true;
    });
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    QVERIFY2(phase == Phase::Leaving, "the run did not get through calibration and validation");

    // The calibration of the first monitor to Photo Editing (D65, 140 cd/m2,
    // gamma 2.2), the target of a first start.
    QCOMPARE(displayName, calibrated->displayName);
    QCOMPARE(target.luminance, 140.0);
    QVERIFY2(calibrationMessages.size() == 1,
             qPrintable(calibrationMessages.join(QLatin1String(" | "))));
    QVERIFY2(calibrationMessages.first().contains(QStringLiteral("Calibration complete")),
             qPrintable(calibrationMessages.first()));
    QVERIFY2(calibrationMessages.first().contains(QStringLiteral("ICC profile created")),
             qPrintable(calibrationMessages.first()));
    QVERIFY(result.valid);

    // Every reading the instrument took was of the patch the engine had
    // asked for last (before the first, of the white patch the window opens
    // with): it never saw the instructions or the patch before. The test's
    // own readings of white come after each job.
    const QList<PatchRequest> requests = patches.requests();
    const QStringList taken = readings();
    QVERIFY(requestsOfCalibration > 20);
    QVERIFY2(requests.size() > requestsOfCalibration,
             qPrintable(QStringLiteral("the validation asked for no patch; it said: ")
                        + validationMessages.join(QLatin1String(" | "))));
    QVERIFY(readingsOfCalibration > requestsOfCalibration / 2);
    QCOMPARE(taken.size(), readingsOfValidation + 1);
    const auto expectedAt = [&](int r) {
        const bool calibration = r < readingsOfCalibration;
        const int first = calibration ? 0 : requestsOfCalibration;
        const int end = calibration ? requestsOfCalibration : int(requests.size());
        QColor color = Qt::white;
        if (r != readingsOfCalibration && r != readingsOfValidation) {
            for (int k = first; k < end && requests[k].readingsBefore <= r; ++k)
                color = requests[k].color;
        }
        return QStringLiteral("%1 %2").arg(QLatin1String(kCalibratedOutput), color.name().mid(1));
    };
    for (int r = 0; r < taken.size(); ++r)
        QVERIFY2(taken[r] == expectedAt(r),
                 qPrintable(QStringLiteral("reading %1 saw \"%2\", the patch was \"%3\"")
                                .arg(r)
                                .arg(taken[r], expectedAt(r))));

    // The white measured afresh: within the engine's tolerances of the target.
    const CCIEYxy white = whiteAfterCalibration.GetCIEYxy();
    QVERIFY2(
        std::abs(white.x - 0.3127) <= 0.0012 && std::abs(white.y - 0.3290) <= 0.0012
            && std::abs(white.Y - 140.0) <= 1.0,
        qPrintable(QStringLiteral("white x %1 y %2 Y %3").arg(white.x).arg(white.y).arg(white.Y)));

    // One new history file, holding what the monitor record holds.
    const QStringList history = historyFiles();
    QCOMPARE(history.size(), historyBefore.size() + 1);
    QString added;
    for (const QString &name : history) {
        if (!historyBefore.contains(name))
            added = name;
    }
    CTargetValue fileTarget;
    CAdjustValue fileResult;
    QCOMPARE(ReadMCSFile(GetMCSFolder(false) + added, fileTarget, fileResult), 0);
    _MonitorTrackerRecord record;
    QVERIFY(storedRecord(calibrated->code, calibrated->serial, record));
    QCOMPARE(bytesOf(fileTarget), bytesOf(record.target));
    QCOMPARE(bytesOf(fileResult), bytesOf(record.result));
    QVERIFY(record.result.valid);
    QVERIFY(fileTarget == target);

    // The profile in the profile folder, on the calibrated monitor's output
    // only.
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    QVERIFY(!record.result.profileName.isEmpty());
    QFile profile(prefs.GetICCProfileLocation() + QLatin1Char('/') + record.result.profileName);
    QVERIFY2(profile.open(QIODevice::ReadOnly), qPrintable(profile.fileName()));
    bool found = false;
    QCOMPARE(xtest::outputProperty(kCalibratedOutput, "_ICC_PROFILE", &found), profile.readAll());
    QVERIFY(found);
    (void)xtest::outputProperty(kOtherOutput, "_ICC_PROFILE", &found);
    QVERIFY(!found);

    // Validation: the white point's figure is the colour difference the
    // instrument reads, and the verdict follows the figures.
    QCOMPARE(validationMessages.size(), 1);
    const QString verdict = validationMessages.first();
    const double whiteDeltaE = figure(verdict, QStringLiteral("White Point Delta E"));
    const double maximumGrey = figure(verdict, QStringLiteral("Maximum Grayscale Delta E"));
    const double averageGrey = figure(verdict, QStringLiteral("Average Grayscale Delta E"));
    QVERIFY2(whiteDeltaE >= 0.0 && maximumGrey >= 0.0 && averageGrey >= 0.0, qPrintable(verdict));
    QVERIFY2(std::abs(whiteDeltaE - whiteDeltaE94(whiteAfterValidation, target)) <= 0.05,
             qPrintable(QStringLiteral("%1 against %2")
                            .arg(whiteDeltaE)
                            .arg(whiteDeltaE94(whiteAfterValidation, target))));
    const double worst = std::max({whiteDeltaE, maximumGrey, averageGrey});
    const QString expectedVerdict = worst < 3.0 ? QStringLiteral("Recalibration is not necessary")
        : worst < 5.0                           ? QStringLiteral("Recalibration may be necessary")
                      : QStringLiteral("Recalibration is highly recommended");
    QVERIFY2(verdict.contains(expectedVerdict), qPrintable(verdict));
    // A fresh calibration needs none.
    QVERIFY2(worst < 3.0, qPrintable(verdict));
}

void TestCalibrationRun::noReplyAfterSetUpAsksForTheUsbCable()
{
    if (!qEnvironmentVariable("SIMDESK_FILE").endsWith(QLatin1String("/usb-cable.json")))
        QSKIP("runs on desks/usb-cable.json");

    enum class Phase { Start, Calibrating, Leaving };
    Phase phase = Phase::Start;
    QStringList messages;
    CAdjustValue result;
    CommandWatch calibration;
    bool restoreStarted = false;
    bool accepted = false;

    driveRun([&](LW_Main_Dialog *window) {
        switch (phase) {
        case Phase::Start:
            if (pressWhenEnabled("main_Calibrate__pushButton"))
                phase = Phase::Calibrating;
            return false;
        case Phase::Calibrating:
            for (QWidget *widget : QApplication::allWidgets()) {
                if (auto *window = qobject_cast<LW_Calibrate_Dialog *>(widget)) {
                    restoreStarted = restoreStarted || window->restoreStarted();
                    accepted = accepted || window->result() == QDialog::Accepted;
                }
            }
            if (!calibration.ended(messages))
                return false;
            result = window->currentResult();
            phase = Phase::Leaving;
            leaveRun(window);
            return true;
        case Phase::Leaving:
            break;
        }
        return true;
    });
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    QVERIFY(phase == Phase::Leaving);

    // The error, shown as the request for a USB cable; then the restore job,
    // after which the window is accepted with a result that is not valid.
    QVERIFY2(messages.size() == 2, qPrintable(messages.join(QLatin1String(" | "))));
    QCOMPARE(messages.at(0), ErrorMessageText(-1037));
    QVERIFY(restoreStarted);
    QVERIFY(accepted);
    QVERIFY2(messages.at(1).contains(
                 QStringLiteral("Warning! The display is not currently in a calibrated state.")),
             qPrintable(messages.at(1)));
    QVERIFY(!result.valid);
    QVERIFY(historyFiles().isEmpty());

    // The monitor is in its known state (full brightness, half contrast; it
    // came with 80 and 50) and out of its calibration mode again.
    const QJsonObject state = monitorState(QStringLiteral("sefna"));
    QCOMPARE(vcpValue(state, "0x0010"), 100);
    QCOMPARE(vcpValue(state, "0x0012"), 50);
    QCOMPARE(vcpValue(state, "0x105f"), 0);
}

QTEST_MAIN(TestCalibrationRun)
#include "tst_calibration_run.moc"
