// The check of every supported display against its stored calibration, on a
// simulated desk in this process (two offscreen screens): what is asked, what
// the summary lists, what happens to the records, and the re-detection when
// no supported display answers.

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
    int result = -1;
    bool redetected = false;
    std::vector<SeenMessageBox> boxes;
};

CheckRun runCheck(const Buttons &buttons)
{
    CheckRun run;
    auto seen = answerMessageBoxes(buttons);
    run.result = CheckAllSupportedDisplaySettings(nullptr, run.redetected);
    run.boxes = *seen;
    return run;
}

} // namespace

class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void uncalibratedAndSwitchedOffDisplaysAreListed();
    void changedSettings_data();
    void changedSettings();
    void overdueCalibration_data();
    void overdueCalibration();
    void profileInstalledOnlyWhenAsked_data();
    void profileInstalledOnlyWhenAsked();
    void noSupportedDisplay_data();
    void noSupportedDisplay();

private:
    QTemporaryDir m_home;
    QTranslator m_english;
};

void TestDisplayCheck::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // The English catalogue holds the plural forms of "%n day(s)".
    QVERIFY(m_english.load(QStringLiteral(":/translations/Resources/lumenvale_en")));
    QCoreApplication::installTranslator(&m_english);
}

void TestDisplayCheck::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_english);
}

void TestDisplayCheck::uncalibratedAndSwitchedOffDisplaysAreListed()
{
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.addUsb("kv-3210u.json", QStringLiteral("right"));
    shell.detect();
    shell.storeCalibration(1, false);

    const CheckRun run = runCheck({QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    QVERIFY(!run.redetected);
    // One summary box and nothing else: a display without a calibration
    // that is on is neither verified nor asked about.
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("Display 1 - KV-2760 is not calibrated.<br>"
                            "Calibration for Display 2 - KV-3210U is currently set to off.<br>"));
    QCOMPARE(run.boxes[0].title, QStringLiteral("Lumenvale II"));
    QCOMPARE(run.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(run.boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!run.boxes[0].hasCheckBox);
}

void TestDisplayCheck::changedSettings_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("stillOn");
    QTest::newRow("reload") << QMessageBox::Yes << 0 << true;
    QTest::newRow("decline") << QMessageBox::No << 1 << false;
}

void TestDisplayCheck::changedSettings()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(int, result);
    QFETCH(bool, stillOn);
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.detect();
    shell.storeCalibration(0, true);

    // The monitor interface of this display does not hold the calibration,
    // so the check asks; a restore it accepts leaves the calibration on.
    CheckRun run = runCheck({answer});
    QCOMPARE(run.result, result);
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text,
             QStringLiteral("Settings for Display 1 - KV-2760 have changed.\n"
                            "Do you want to reload the previous calibration settings?"));
    QCOMPARE(run.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(run.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    _MonitorTrackerRecord stored;
    QVERIFY(shell.storedRecord(0, stored));
    QCOMPARE(stored.result.calibrationOn, stillOn);

    // The next check finds what the first one left.
    run = runCheck({stillOn ? QMessageBox::No : QMessageBox::Ok});
    QCOMPARE(run.boxes.size(), std::size_t(1));
    if (!stillOn) {
        QCOMPARE(run.result, 0);
        QCOMPARE(
            run.boxes[0].text,
            QStringLiteral("Calibration for Display 1 - KV-2760 is currently set to off.<br>"));
    }
}

void TestDisplayCheck::overdueCalibration_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QString>("overdue");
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
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.detect();
    shell.preferences.SetRecalibrationPeriod(static_cast<unsigned char>(period));
    shell.storeCalibration(0, true, daysAgo);

    const CheckRun run = runCheck(overdue.isEmpty() ? Buttons {QMessageBox::Yes}
                                                    : Buttons {QMessageBox::Yes, QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    if (overdue.isEmpty()) {
        QCOMPARE(run.boxes.size(), std::size_t(1)); // only the question
        return;
    }
    QCOMPARE(run.boxes.size(), std::size_t(2));
    QCOMPARE(run.boxes[1].text,
             QStringLiteral("Display 1 - KV-2760 is %1 past calibration. "
                            "Recalibration is recommended.<br>")
                 .arg(overdue));
}

void TestDisplayCheck::profileInstalledOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("iccAfterCalibration");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<bool>("written");
    QTest::newRow("asked") << true << QStringLiteral("KV-2760 check.icc") << true;
    QTest::newRow("not asked") << false << QStringLiteral("KV-2760 check.icc") << false;
    QTest::newRow("no profile made") << true << QString() << false;
}

void TestDisplayCheck::profileInstalledOnlyWhenAsked()
{
    QFETCH(bool, iccAfterCalibration);
    QFETCH(QString, profileName);
    QFETCH(bool, written);
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.detect();
    shell.preferences.SetICCAfterCalibration(iccAfterCalibration);
    shell.storeCalibration(0, true, 0, profileName);
    const QString file = m_home.filePath(QStringLiteral("KV-2760 check.icc"));
    QFile::remove(file);

    const CheckRun run = runCheck({QMessageBox::Yes});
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
    if (!model.isEmpty())
        shell.addI2c(model.toLatin1().constData(), QStringLiteral("only"));
    shell.detect();

    const CheckRun run = runCheck({QMessageBox::Ok});
    QCOMPARE(run.result, 0);
    QVERIFY(run.redetected);
    QCOMPARE(run.boxes.size(), std::size_t(1));
    QCOMPARE(run.boxes[0].text, summary);
}

QTEST_MAIN(TestDisplayCheck)
#include "tst_display_check.moc"
