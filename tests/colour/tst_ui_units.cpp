/*
 * Checks how luminances in cd/m2 are converted and written out in cd/m2 or foot-lamberts. The
 * functions under test take no settings argument but find the unit through the global controller,
 * so a test first calls useController() to put one in place. Their text also follows Qt's default
 * locale. Both are process-wide state, which cleanup() takes down after each test so that the next
 * one starts without a controller.
 */
#include "colour/preferences.h"
#include "colour/ui_units.h"
#include "test_controller.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

class TestUiUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void displayText_data();
    void displayText();
    void conversionFollowsSettings();
    void noControllerMeansCandelas();
    void controllerWithoutSettingsMeansCandelas();

private:
    void useController(unsigned char luminanceUnits);

    QTemporaryDir m_home;
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<TestController> m_control;
};

void TestUiUnits::initTestCase()
{
    // The controller's settings read and write under the home folder.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestUiUnits::cleanup()
{
    // The controller holds a plain pointer to the preferences that m_preferences owns, so it has
    // to go first.
    m_control.reset();
    m_preferences.reset();
    // Without this a German row would leave its decimal comma to later tests.
    QLocale::setDefault(QLocale::c());
}

void TestUiUnits::useController(unsigned char luminanceUnits)
{
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_preferences->SetLuminanceUnits(luminanceUnits);
    m_control = std::make_unique<TestController>();
    m_control->preferences = m_preferences.get();
}

void TestUiUnits::displayText_data()
{
    QTest::addColumn<unsigned char>("units");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("candelas");
    // With -1 the shown value alone decides: none from 10 up, one from 1, two below 1 and three
    // below 0.1; zero, negative and infinite values get none. A minimum can add decimals but not
    // remove them, so 0.05 with a minimum of 1 still shows 0.050.
    QTest::addColumn<int>("minDecimals");
    QTest::addColumn<bool>("withUnits");
    QTest::addColumn<QString>("text");

    const unsigned char cd = 0;
    const unsigned char fL = 1;
    const QString en = QStringLiteral("en_US");
    QTest::newRow("three digits") << cd << en << 120.0 << -1 << false << "120";
    QTest::newRow("one digit") << cd << en << 5.0 << -1 << false << "5.0";
    QTest::newRow("below one") << cd << en << 0.35 << -1 << false << "0.35";
    QTest::newRow("below a tenth") << cd << en << 0.05 << -1 << false << "0.050";
    QTest::newRow("exactly ten") << cd << en << 10.0 << -1 << false << "10";
    QTest::newRow("zero") << cd << en << 0.0 << -1 << false << "0";
    QTest::newRow("negative") << cd << en << -3.0 << -1 << false << "-3";
    QTest::newRow("minimum raises") << cd << en << 120.0 << 2 << false << "120.00";
    QTest::newRow("minimum below own") << cd << en << 0.05 << 1 << false << "0.050";
    QTest::newRow("with units") << cd << en << 0.3 << 1 << true << "0.30 cd/m2";
    QTest::newRow("grouped thousands") << cd << en << 1200.0 << 0 << false << "1,200";
    QTest::newRow("decimal comma")
        << cd << QStringLiteral("de_DE") << 0.35 << -1 << true << "0,35 cd/m2";
    QTest::newRow("infinite has no decimals")
        << cd << en << std::numeric_limits<double>::infinity() << -1 << false << "inf";
    // One foot-lambert counts as 3.426 cd/m2, so 342.6 / 3.426 = 100.
    QTest::newRow("foot-lamberts") << fL << en << 342.6 << -1 << true << "100 fL";
    QTest::newRow("foot-lamberts small") << fL << en << 3.426 << 1 << true << "1.0 fL";
    QTest::newRow("foot-lamberts below one") << fL << en << 0.35 << 0 << true << "0.10 fL";
    // 30 cd/m2 would get no decimal; its 8.76 fL gets one.
    QTest::newRow("decimals from the shown value") << fL << en << 30.0 << -1 << true << "8.8 fL";
}

void TestUiUnits::displayText()
{
    QFETCH(unsigned char, units);
    QFETCH(QString, locale);
    QFETCH(double, candelas);
    QFETCH(int, minDecimals);
    QFETCH(bool, withUnits);
    QFETCH(QString, text);

    useController(units);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(CandelasToDisplayText(candelas, minDecimals, withUnits), text);
}

void TestUiUnits::conversionFollowsSettings()
{
    useController(1);
    QVERIFY(IsFootLambertsUnits());
    QCOMPARE(UIUnitsToCandelas(10.0), 34.26);
    QCOMPARE(CandelasToUIUnits(34.26), 10.0);
    QCOMPARE(UILuminanceUnitsText(), QStringLiteral("fL"));

    // Any value other than 1 means cd/m2.
    m_control->GetPreferences()->SetLuminanceUnits(2);
    // The new unit shows at once, with the same controller: the setting is looked up at each call
    // and not kept.
    QVERIFY(!IsFootLambertsUnits());
    QCOMPARE(UIUnitsToCandelas(10.0), 10.0);
    QCOMPARE(UILuminanceUnitsText(), QStringLiteral("cd/m2"));
}

void TestUiUnits::noControllerMeansCandelas()
{
    // Depends on cleanup() having removed the controller of the test before; a leftover one would
    // supply its own unit.
    QVERIFY(!pMasterControl);
    QVERIFY(!IsFootLambertsUnits());
    QCOMPARE(CandelasToUIUnits(34.26), 34.26);
    QCOMPARE(CandelasToDisplayText(0.35, -1, true), QStringLiteral("0.35 cd/m2"));
}

void TestUiUnits::controllerWithoutSettingsMeansCandelas()
{
    // Its preferences pointer is left unassigned, so the lookup has to cope with a controller that
    // has no settings behind it.
    TestController control;
    QVERIFY(!IsFootLambertsUnits());
    QCOMPARE(UIUnitsToCandelas(34.26), 34.26);
    QCOMPARE(UILuminanceUnitsText(), QStringLiteral("cd/m2"));
}

QTEST_GUILESS_MAIN(TestUiUnits)
#include "tst_ui_units.moc"
