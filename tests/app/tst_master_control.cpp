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

QTEST_GUILESS_MAIN(TestMasterControl)
#include "tst_master_control.moc"
