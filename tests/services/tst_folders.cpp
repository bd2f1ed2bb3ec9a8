/*
 * Checks the per-user folders against a temporary home: initTestCase points HOME there before any
 * test asks for a path. QtTest runs the slots in their declared order, and that order matters,
 * because the preferences test expects its folder to be absent while the folder tests after it
 * leave that folder behind. Those later tests delete the tree first, so they do not depend on what
 * ran before them.
 */
#include "services/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preferencesFolderIsOnlyAPath();
    void profileLocationIsHome_data();
    void profileLocationIsHome();
    void userFolders_data();
    void userFolders();
    void userFolderPermissionsFollowTheUmask();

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
    QVERIFY(!QDir(folder).exists());
}

void TestFolders::profileLocationIsHome_data()
{
    QTest::addColumn<unsigned char>("location");
    // The casts give each value the column's exact type; a plain 0 would be an int, which QtTest
    // rejects for this column. All three values must lead to the same path.
    QTest::newRow("0") << static_cast<unsigned char>(0);
    QTest::newRow("1") << static_cast<unsigned char>(1);
    QTest::newRow("255") << static_cast<unsigned char>(255);
}

void TestFolders::profileLocationIsHome()
{
    QFETCH(unsigned char, location);
    QCOMPARE(GetDefaultProfileLocationPath(location), m_home.path());
}

void TestFolders::userFolders_data()
{
    QTest::addColumn<bool>("targets");
    QTest::addColumn<QString>("folderName");
    QTest::newRow("history") << false << QStringLiteral("/Calibration Settings/");
    QTest::newRow("targets") << true << QStringLiteral("/Targets/");
}

void TestFolders::userFolders()
{
    QFETCH(bool, targets);
    QFETCH(QString, folderName);
    const auto folder = [targets](bool create) {
        return targets ? GetTargetsFolder(create) : GetMCSFolder(create);
    };
    QDir(m_home.path() + QStringLiteral("/Kyv")).removeRecursively();

    // A fresh account: asking without create makes nothing.
    QCOMPARE(folder(false), QString());
    QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/Kyv")));

    const QString expected = m_home.path() + QStringLiteral("/Kyv/Lumenvale II") + folderName;
    QCOMPARE(folder(true), expected);
    QVERIFY(QFileInfo(expected).isDir());
    QCOMPARE(folder(false), expected);

    // A plain file where the folder belongs cannot be used as one.
    QVERIFY(QDir(expected).removeRecursively());
    // The returned path ends in a slash and so can only name a folder; without it a plain file can
    // take the name.
    QFile blocker(expected.chopped(1));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(folder(false), QString());
    QCOMPARE(folder(true), QString());
    // This succeeds only while the plain file is still there, so the call with create must not
    // have replaced it.
    QVERIFY(blocker.remove());
}

void TestFolders::userFolderPermissionsFollowTheUmask()
{
    // Permissions are fixed when a folder is made, so one left by an earlier test would show the
    // umask of that time.
    QDir(m_home.path() + QStringLiteral("/Kyv")).removeRecursively();
    // The umask belongs to the whole process, so it is put back before any check can leave the
    // function. With 022, a folder made with mode 0777 ends up as 0777 & ~022 = 0755.
    const mode_t previous = umask(022);
    const QString folder = GetMCSFolder(true);
    umask(previous);
    QVERIFY(!folder.isEmpty());
    // Neither the folder nor the parents it made may be writable by others,
    // who could otherwise replace stored calibrations.
    for (const QString &path : {folder, m_home.path() + QStringLiteral("/Kyv/Lumenvale II"),
                                m_home.path() + QStringLiteral("/Kyv")}) {
        // The word struct is required here, as the function stat hides the type of the same name.
        struct stat info
        {
        };
        QCOMPARE(stat(QFile::encodeName(path).constData(), &info), 0);
        // st_mode also holds the file type, which the mask removes before the comparison.
        QCOMPARE(info.st_mode & 0777, mode_t(0755));
    }
}

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
