/*
 * Checks that the two folder functions build their paths from HOME, which initTestCase() points at
 * a temporary directory before the other tests run, so the user's own home folder is not involved.
 */
#include "app/services/folders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preferencesFolderIsOnlyAPath();
    void profileLocationIsHome_data();
    void profileLocationIsHome();

private:
    QTemporaryDir m_home;
};

void TestFolders::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestFolders::preferencesFolderIsOnlyAPath()
{
    const QString folder = GetPreferencesFolder();
    QCOMPARE(folder, m_home.path() + QStringLiteral("/Kyv/Lumenvale II"));
    // Asking for the path must not create the folder; nothing else in this test makes it.
    QVERIFY(!QDir(folder).exists());
}

void TestFolders::profileLocationIsHome_data()
{
    QTest::addColumn<unsigned char>("location");
    QTest::newRow("0") << static_cast<unsigned char>(0);
    QTest::newRow("1") << static_cast<unsigned char>(1);
    QTest::newRow("255") << static_cast<unsigned char>(255);
}

void TestFolders::profileLocationIsHome()
{
    QFETCH(unsigned char, location);
    // The three rows expect the same path whatever the location value.
    QCOMPARE(GetDefaultProfileLocationPath(location), m_home.path());
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
