// The recalibration countdown, the history file's name, and the two
// questions about the monitors on the desktop.

#include "shell_desk.h"
#include "ui/widgets/calibration_helpers.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCalibrationHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void daysUntilNextCalibration_data();
    void daysUntilNextCalibration();
    void historyFileName_data();
    void historyFileName();
    void historyFileNameStaysInItsFolder();
    void monitorsOnTheDesktop_data();
    void monitorsOnTheDesktop();

private:
    // A member, so the folder lasts until the test object is destroyed and HOME names an existing
    // folder during every test.
    QTemporaryDir m_home;
};

void TestCalibrationHelpers::initTestCase()
{
    // A failure here stops the whole run: Qt Test runs no test function once initTestCase has
    // failed.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestCalibrationHelpers::daysUntilNextCalibration_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("days");
    // An overdue calibration counts on below zero and is not held at 0: 14 - 20 = -6.
    QTest::newRow("20 days of 14") << 14 << 20 << -6;
    QTest::newRow("today") << 14 << 0 << 14;
    QTest::newRow("due today") << 14 << 14 << 0;
    // A period of 0 means no countdown. Plain subtraction would give 0 - 300 = -300, but 0 is
    // expected.
    QTest::newRow("no period") << 0 << 300 << 0;
    // 255 is the largest period an unsigned char holds. Read as a signed char it would be -1, and
    // the result -2 instead of 254.
    QTest::newRow("a long period") << 255 << 1 << 254;
}

void TestCalibrationHelpers::daysUntilNextCalibration()
{
    QFETCH(int, period);
    QFETCH(int, daysAgo);
    QFETCH(int, days);
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    prefs.SetRecalibrationPeriod(static_cast<unsigned char>(period));
    TestController controller;
    // The function under test is passed only the date, so the period has to reach it by way of the
    // controller. prefs is declared before the controller and so outlives the pointer stored here.
    controller.preferences = &prefs;
    QCOMPARE(GetDaysUntilNextCalibration(QDateTime::currentDateTime().addDays(-daysAgo)), days);
}

void TestCalibrationHelpers::historyFileName_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("name");
    // The stem ends in a space that stays even when nothing follows it, so with calibration off
    // the name ends in "09-07 .mcs".
    const QString stem = QStringLiteral("KV-2760 27A00123 2024-03-05 09-07 ");
    QTest::newRow("calibration off") << false << stem + QStringLiteral(".mcs");
    CTargetValue target;
    target.whitePoint = CColorTemperature(6500);
    target.gammaType = CTargetValue::GammaValue;
    target.gamma = 2.2;
    // White point and gamma are spelled by the target's own functions, so this row checks which
    // parts the name has and their order, not their wording.
    QTest::newRow("calibration on") << true
                                    << stem + target.whitePoint.GetCaptionStr() + QLatin1Char(' ')
            + target.GetGammaCurveString(true) + QStringLiteral(".mcs");
}

void TestCalibrationHelpers::historyFileName()
{
    QFETCH(bool, on);
    QFETCH(QString, name);
    CTargetValue target;
    target.whitePoint = CColorTemperature(6500);
    target.gammaType = CTargetValue::GammaValue;
    target.gamma = 2.2;
    CAdjustValue result;
    result.monitorName = QStringLiteral("KV-2760");
    result.monitorSerial = QStringLiteral("27A00123");
    // The 41 seconds must not show up: the expected name stops at 09-07, with a dash because of
    // the time's place in a file name.
    result.SetCalibrationDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 41)));
    result.SetIsCalibrationOn(on);
    QCOMPARE(CreateMCSFileName(&target, &result), name);
}

// Slashes and the line break each become an underscore while dots stay, so "../../x/KV" and its
// line break turn into ".._.._x_KV_".
void TestCalibrationHelpers::historyFileNameStaysInItsFolder()
{
    CTargetValue target;
    CAdjustValue result;
    // Names from the monitor that would reach outside the folder, and a very
    // long one.
    result.monitorName = QStringLiteral("../../x/KV\n") + QString(300, QChar(0x00E9));
    result.monitorSerial = QStringLiteral("a/b");
    result.SetCalibrationDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7)));
    const QString name = CreateMCSFileName(&target, &result);
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(!name.contains(QLatin1Char('\n')));
    QVERIFY(name.startsWith(QStringLiteral(".._.._x_KV_")));
    QVERIFY(name.endsWith(QStringLiteral(".mcs")));
    // The limit is in bytes, not characters: the 300 accented letters take two bytes each in
    // UTF-8, 600 in all. The name must be cut, yet keep its .mcs ending.
    QVERIFY(name.toUtf8().size() <= 255);
}

void TestCalibrationHelpers::monitorsOnTheDesktop_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("autoLuminance");
    QTest::addColumn<bool>("lutPriority");
    // One monitor with the ability is enough. The "neither" row shows that kv-2760 adds nothing,
    // so both answers here come from vindel-al.
    QTest::newRow("auto luminance")
        << QStringLiteral("vindel-al.json") << QStringLiteral("kv-2760.json") << true << true;
    QTest::newRow("LUT priority only")
        << QStringLiteral("kv-2760.json") << QStringLiteral("vindel.json") << false << true;
    QTest::newRow("neither") << QStringLiteral("kv-2760.json")
                             << QStringLiteral("det-zqx-2200.json") << false << false;
    QTest::newRow("no monitors") << QString() << QString() << false << false;
}

void TestCalibrationHelpers::monitorsOnTheDesktop()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, autoLuminance);
    QFETCH(bool, lutPriority);
    ShellDesk shell;
    for (const QString &model : {first, second}) {
        if (!model.isEmpty())
            shell.addI2c(model.toLatin1().constData(), model);
    }
    // Detection has to follow the adding of the monitors and come before the two questions.
    shell.detect();
    QCOMPARE(isDisplaySupportingAutoLuminancePresent(), autoLuminance);
    QCOMPARE(isDisplaySupportingLUTCalibrationPriorityPresent(), lutPriority);
}

QTEST_MAIN(TestCalibrationHelpers)
#include "tst_calibration_helpers.moc"
