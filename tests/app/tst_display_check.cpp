// The check of every supported display against its stored calibration, on a
// simulated desk in this process (two offscreen screens; a Vindel 27 on I2C
// whose class restores and checks the stored calibration, a KV-3210U on USB):
// what is asked, what the summary lists, what happens to the records and to
// the monitor, and the re-detection when no supported display answers.

#include "app/display_check.h"
#include "modal_answer.h"
#include "shell_desk.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using Buttons = QList<QMessageBox::StandardButton>;

// Compared as a whole with the summary's text, so the wording here has to match the check's
// character for character, down to the closing <br>.
const QString kNoSupported =
    QStringLiteral("No supported display Kyv monitors were detected. Verify that a supported "
                   "model of display monitor is connected. See the README file and Users Guide "
                   "for more information.<br>");
const QString kNoCommunication =
    QStringLiteral("Unable to communicate with any supported display monitors. Please verify "
                   "that your system is supported and confirm that Display Configuration is "
                   "correct by selecting <i><b>Display Configuration</b></i> from the "
                   "<i><b>Edit</b></i> menu. See the README file and Users Guide for more "
                   "information.<br>");

// Runs the check, answering its message boxes with `buttons`.
struct CheckRun
{
    // No test expects -1, so a run that never got its result from the check fails the comparison.
    // The tests expect 1 where a changed calibration was declined or could not be restored, and 0
    // in the other cases.
    int result = -1;
    bool redetected = false;
    std::vector<SeenMessageBox> boxes;
};

// The answering is set up before the check starts, because the check does not return until its
// modal boxes are closed. The buttons are used in the order in which the boxes appear.
CheckRun runCheck(const Buttons &buttons)
{
    CheckRun run;
    auto seen = answerMessageBoxes(buttons);
    run.result = CheckAllSupportedDisplaySettings(nullptr, run.redetected);
    seen->stop();
    // Copied out, because the list belongs to the local `seen` while the caller looks at the boxes
    // after this function has returned.
    run.boxes = *seen;
    return run;
}

} // namespace

// Each test builds a desk of its own, but the home folder and the catalogue are shared by all of
// them, so a test that looks for a file must first clear what an earlier row left.
class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void uncalibratedAndSwitchedOffDisplaysAreListed();
    void heldCalibrationIsLeftAlone();
    void changedSettings_data();
    void changedSettings();
    void failedRestoreSwitchesTheCalibrationOff();
    void modelNameIsShownAsText();
    void overdueCalibration_data();
    void overdueCalibration();
    void profileInstalledOnlyWhenAsked_data();
    void profileInstalledOnlyWhenAsked();
    void noSupportedDisplay_data();
    void noSupportedDisplay();

private:
    QTemporaryDir m_home;
    // The application does not take ownership of an installed translator, so it is a member that
    // lives through all the tests.
    QTranslator m_english;
};

// A Vindel 27 on I2C (screen 1) and a KV-3210U on USB (screen 2), detected.
struct TwoMonitors
{
    // The order of adding gives the indexes: the Vindel is 0 and the KV-3210U is 1 in the calls,
    // shown as Display 1 and Display 2 in the texts.
    TwoMonitors()
        : vindel(shell.addI2c("vindel.json", QStringLiteral("vindel")))
    {
        shell.addUsb("kv-3210u.json", QStringLiteral("usb"));
        shell.detect();
    }
    // The Vindel holds its stored calibration, switched on, `daysAgo` old.
    _MonitorTrackerRecord calibrated(int daysAgo = 0, const QString &profile = QString())
    {
        // Storing writes only the record; the restore below puts the same values on the monitor.
        // Both are needed for the check to find the two in agreement and ask nothing.
        const _MonitorTrackerRecord record = shell.storeCalibration(0, true, daysAgo, profile);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // record; qFatal ends the run instead.
        if (shell.restoreOnMonitor(0, record) != 0)
            qFatal("the Vindel's class did not restore the calibration");
        return record;
    }

    // Must stay declared before `vindel`: members are initialised in this order, and the reference
    // is obtained from the shell.
    ShellDesk shell;
    lumenvale::sim::SimulatedMonitor &vindel;
};

void TestDisplayCheck::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The English catalogue holds the plural forms of "%n day(s)".
    QVERIFY(m_english.load(QStringLiteral(":/translations/Resources/lumenvale_en")));
    // With the catalogue installed a count of 1 reads "1 day" and a count of 6 "6 days", as
    // overdueCalibration expects.
    QCoreApplication::installTranslator(&m_english);
}

void TestDisplayCheck::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestDisplayCheck::uncalibratedAndSwitchedOffDisplaysAreListed()
{
    TwoMonitors desk;
    // The KV-3210U gets a record that is switched off and the Vindel gets none at all, which is
    // why the two summary lines are worded differently.
    desk.shell.storeCalibration(1, false);

    const CheckRun run = runCheck({QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    QVERIFY(!run.redetected);
    // One summary box and nothing else: a display without a calibration
    // that is on is neither verified nor asked about.
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("Display 1 - Vindel 27 is not calibrated.<br>"
                            "Calibration for Display 2 - KV-3210U is currently set to off.<br>"));
    QCOMPARE(run.boxes[0].title, QStringLiteral("Lumenvale II"));
    QCOMPARE(run.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(run.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!run.boxes[0].hasCheckBox);
}

void TestDisplayCheck::heldCalibrationIsLeftAlone()
{
    TwoMonitors desk;
    desk.calibrated();
    desk.shell.storeCalibration(1, false);
    // Taken after the calibration was loaded, since that loading itself changes what the monitor
    // holds.
    const Held before = heldBy(desk.vindel);

    // Only the other display's line; no question about the Vindel.
    const CheckRun run = runCheck({QMessageBox::Ok, QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    QVERIFY(!run.redetected);
    // Two answers were on offer and one was used. The spare would have closed an unwanted
    // question, which would then show up here as a second box.
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("Calibration for Display 2 - KV-3210U is currently set to off.<br>"));
    QVERIFY(heldBy(desk.vindel) == before);
    _MonitorTrackerRecord stored;
    QVERIFY(desk.shell.storedRecord(0, stored));
    QVERIFY(stored.result.calibrationOn);
}

void TestDisplayCheck::changedSettings_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("stillOn");
    QTest::addColumn<int>("brightnessAfter");
    // 64 is the brightness of the stored calibration and 20 is what the test sets by hand.
    // Reloading brings 64 back and keeps the record on; declining leaves 20 and switches the
    // record off.
    QTest::newRow("reload") << QMessageBox::Yes << 0 << true << 64;
    QTest::newRow("decline") << QMessageBox::No << 1 << false << 20;
}

void TestDisplayCheck::changedSettings()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, result);
    QFETCH(bool, stillOn);
    QFETCH(int, brightnessAfter);
    TwoMonitors desk;
    desk.calibrated();
    desk.shell.storeCalibration(1, false);
    // Someone turned the brightness down in the monitor's menu.
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);

    CheckRun run = runCheck({answer, QMessageBox::Ok});
    QCOMPARE(run.result, result);
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("Settings for Display 1 - Vindel 27 have changed.\n"
                            "Do you want to reload the previous calibration settings?"));
    QCOMPARE(run.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(run.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // Read from the simulated monitor's own state and not through the program, so it shows what
    // really reached the monitor.
    QCOMPARE(int(desk.vindel.state().vcp.at(0x10)), brightnessAfter);
    _MonitorTrackerRecord stored;
    QVERIFY(desk.shell.storedRecord(0, stored));
    QCOMPARE(stored.result.calibrationOn, stillOn);

    // The next check finds what the first one left.
    if (!stillOn) {
        // One answer is enough now: a calibration that is off is only listed, so the changed
        // brightness raises no second question.
        run = runCheck({QMessageBox::Ok});
        QCOMPARE(run.result, 0);
        QCOMPARE(run.boxes.size(), std::size_t(1));
        QVERIFY(run.boxes[0].text.startsWith(
            QStringLiteral("Calibration for Display 1 - Vindel 27 is currently set to off.<br>")));
    }
}

void TestDisplayCheck::failedRestoreSwitchesTheCalibrationOff()
{
    TwoMonitors desk;
    desk.calibrated();
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);
    // From now on the monitor cannot be told to save its settings (0x0C),
    // which every restore ends with.
    lumenvale::sim::FaultRule refuse;
    refuse.kind = lumenvale::sim::FaultKind::WriteFailure;
    refuse.match.opcode = 0x0C;
    refuse.times = lumenvale::sim::FaultRule::kAlways;
    // Added only after calibrated(), whose own restore needs the save to succeed and would
    // otherwise end the run.
    desk.vindel.faults().add(refuse);

    const CheckRun run = runCheck({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok});
    QCOMPARE(run.result, 1);
    // The question, the error and the summary. The summary appears because the KV-3210U has no
    // calibration stored here.
    QCOMPARE(run.boxes.size(), std::size_t(3));
    QCOMPARE(run.boxes[1].text,
             QStringLiteral("An error occurred while restoring the monitor settings."));
    QCOMPARE(run.boxes[1].icon, QMessageBox::Critical);
    _MonitorTrackerRecord stored;
    QVERIFY(desk.shell.storedRecord(0, stored));
    // Although the reload was wanted, the outcome is the same as after declining: result 1 and the
    // record off.
    QVERIFY(!stored.result.calibrationOn);
}

void TestDisplayCheck::modelNameIsShownAsText()
{
    // A monitor whose EDID names it with markup: a link in the question's
    // text would open when clicked.
    ShellDesk shell;
    lumenvale::sim::MonitorModel model = desktest::loadModel("vindel.json");
    // The five bytes open the EDID's name descriptor and the name's 13 bytes follow them. If they
    // are not found, indexOf gives -1 and `name` becomes 4, which the next line catches.
    const qsizetype name = model.edid.indexOf(QByteArray::fromHex("000000fc00")) + 5;
    QVERIFY(name > 5);
    // Exactly 13 bytes, so the EDID keeps its length: 11 characters of name, the line feed that
    // ends it and one space as padding.
    model.edid.replace(name, 13, QByteArray("<a href=x>V\n "));
    // The bytes of each EDID block must add up to 0 modulo 256, which the new name has upset.
    lumenvale::sim::fixEdidChecksums(model.edid);
    shell.desk.addI2cMonitor(4, std::move(model), QStringLiteral("vindel"), QString(),
                             desktest::freshSerial("SH"));
    shell.detect();
    QCOMPARE(shell.monitors.GetMonitorData(0).modelName, QStringLiteral("<a href=x>V"));
    const _MonitorTrackerRecord record = shell.storeCalibration(0, true);
    QCOMPARE(shell.restoreOnMonitor(0, record), 0);
    QCOMPARE(shell.setBrightness(0, 20), 0);

    const CheckRun run = runCheck({QMessageBox::No});
    QCOMPARE(run.result, 1);
    // Only the question: there is no second display here that a summary would have to list.
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("Settings for Display 1 - <a href=x>V have changed.\n"
                            "Do you want to reload the previous calibration settings?"));
    // A message box left to detect the format itself could take the <a href=x> for rich text.
    QVERIFY(!run.boxes[0].richText);
}

void TestDisplayCheck::overdueCalibration_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QString>("overdue");
    // The days overdue are the age less the period: 20 - 14 = 6 and 15 - 14 = 1. At 14 - 14 = 0
    // nothing is reported yet, and a period of 0 turns the reminder off even after 400 days.
    QTest::newRow("20 days of 14") << 14 << 20 << QStringLiteral("6 days");
    QTest::newRow("15 days of 14") << 14 << 15 << QStringLiteral("1 day");
    QTest::newRow("14 days of 14") << 14 << 14 << QString();
    QTest::newRow("no period") << 0 << 400 << QString();
}

void TestDisplayCheck::overdueCalibration()
{
    QFETCH(int, period);
    QFETCH(int, daysAgo);
    QFETCH(QString, overdue);
    TwoMonitors desk;
    desk.shell.preferences.SetRecalibrationPeriod(static_cast<unsigned char>(period));
    desk.calibrated(daysAgo);
    desk.shell.storeCalibration(1, false);

    const CheckRun run = runCheck({QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    QCOMPARE(run.boxes.size(), std::size_t(1));
    const QString offLine =
        QStringLiteral("Calibration for Display 2 - KV-3210U is currently set to off.<br>");
    // The + binds tighter than the ?:, so offLine is appended to the overdue line in the second
    // branch and stands alone in the first.
    QCOMPARE(run.boxes[0].text,
             overdue.isEmpty() ? offLine
                               : QStringLiteral("Display 1 - Vindel 27 is %1 past calibration. "
                                                "Recalibration is recommended.<br>")
                                     .arg(overdue)
                     + offLine);
}

void TestDisplayCheck::profileInstalledOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("iccAfterCalibration");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<bool>("written");
    // The file is expected only when the preference is on and the record names a profile; each of
    // the other rows takes away one of the two.
    QTest::newRow("asked") << true << QStringLiteral("Vindel check.icc") << true;
    QTest::newRow("not asked") << false << QStringLiteral("Vindel check.icc") << false;
    QTest::newRow("no profile made") << true << QString() << false;
}

void TestDisplayCheck::profileInstalledOnlyWhenAsked()
{
    QFETCH(bool, iccAfterCalibration);
    QFETCH(QString, profileName);
    QFETCH(bool, written);
    TwoMonitors desk;
    desk.shell.preferences.SetICCAfterCalibration(iccAfterCalibration);
    desk.calibrated(0, profileName);
    desk.shell.storeCalibration(1, false);
    const QString file = m_home.filePath(QStringLiteral("Vindel check.icc"));
    // The home folder outlasts the rows, so the file written by "asked" would make "not asked"
    // fail.
    QFile::remove(file);

    const CheckRun run = runCheck({QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    QCOMPARE(QFileInfo::exists(file), written);
}

void TestDisplayCheck::noSupportedDisplay_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("summary");
    QTest::newRow("another maker's monitor") << QStringLiteral("det-zqx-2200.json") << kNoSupported;
    QTest::newRow("no monitor at all") << QString() << kNoSupported;
    // Supported, but its capability string cannot be read in either pass.
    QTest::newRow("supported, not answering")
        << QStringLiteral("det-kv-2420-novcp.json") << kNoCommunication;
}

void TestDisplayCheck::noSupportedDisplay()
{
    QFETCH(QString, model);
    QFETCH(QString, summary);
    ShellDesk shell;
    // An empty name stands for a desk without any monitor; the detection still runs and finds
    // nothing.
    if (!model.isEmpty())
        shell.addI2c(model.toLatin1().constData(), QStringLiteral("only"));
    shell.detect();

    const CheckRun run = runCheck({QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    // The detection is repeated even though nothing on the desk has changed, so the result stays 0
    // and the summary gives the reason.
    QVERIFY(run.redetected);
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text, summary);
}

QTEST_MAIN(TestDisplayCheck)
#include "tst_display_check.moc"
