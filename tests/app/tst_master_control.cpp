#include "app/master_control.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMasterControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ownsTheSettingsOfTheRun();
    void keepsTheMonitorRecordsInConfigDat();

private:
    QTemporaryDir m_home;
};

void TestMasterControl::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestMasterControl::ownsTheSettingsOfTheRun()
{
    const QString file = m_home.path() + QStringLiteral("/Kyv/Lumenvale II/preferences.dat");
    {
        MasterControl control;
        CPreferences *prefs = control.GetPreferences();
        QVERIFY(prefs);
        QCOMPARE(control.GetPreferences(), prefs); // the same object, not a copy
        QCOMPARE(prefs->LuminanceUnits, 0);
        prefs->SetLuminanceUnits(1);
        prefs->SetDontShowAgainMessageSet(3);
    }
    // The settings were written as the controller went away, and the next
    // controller starts with them.
    QVERIFY(QFile::exists(file));
    MasterControl next;
    QCOMPARE(next.GetPreferences()->LuminanceUnits, 1);
    QVERIFY(next.GetPreferences()->IsDontShowAgainMessageSet(3));
    next.GetPreferences()->SetWritePreferencesOnClose(false);
}

void TestMasterControl::keepsTheMonitorRecordsInConfigDat()
{
    const QString file = m_home.path() + QStringLiteral("/Kyv/Lumenvale II/config.dat");
    QFile::remove(file);
    _MonitorTrackerRecord record;
    record.vendorProductCode = 0x9E6D5B08;
    record.serialNumber = QStringLiteral("SN-1");
    record.target.luminance = 140.0;
    {
        MasterControl control;
        control.GetPreferences()->SetWritePreferencesOnClose(false);
        // A first run: nothing stored, so the monitors are mapped afresh.
        QVERIFY(control.GetConfigReadFailed());
        QCOMPARE(control.GetMasterControlFileNameAndPath(), file);
        QVERIFY(control.GetMultiMonitor());

        // Stored at once, not only when the controller goes.
        QCOMPARE(control.GetMonitorTracker()->UpdateMonitorTrackerRecord(record), 0);
        QVERIFY(QFile::exists(file));
        MasterControl reader;
        reader.GetPreferences()->SetWritePreferencesOnClose(false);
        QVERIFY(!reader.GetConfigReadFailed());
        _MonitorTrackerRecord found;
        found.vendorProductCode = record.vendorProductCode;
        found.serialNumber = QStringLiteral("sn-1");
        QCOMPARE(reader.GetMonitorTracker()->GetMonitorTrackerRecord(found), 0);
        QCOMPARE(found.target.luminance, 140.0);
    }
    QVERIFY(QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestMasterControl)
#include "tst_master_control.moc"
