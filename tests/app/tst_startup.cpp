/*
 * Checks the decisions made at program start: which language is chosen, which translations get
 * loaded, whether a login-time run may go on, when the program's own style applies and whether the
 * pictures are embedded. The stored preferences live under HOME, so initTestCase moves HOME into a
 * temporary directory before the other slots run. Tests that install translators take them out
 * again, and the one that writes preferences.dat deletes it, because the application object and
 * that directory are shared by the whole run.
 */
#include "app/startup.h"
#include "colour/preferences.h"
#include "services/sensor_icons.h"
#include "services/string_resource.h"

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageRules_data();
    void languageRules();
    void storedIndexIsReadNotWritten();
    void translations_data();
    void translations();
    void englishCountdownHasPluralForms();
    void loginTimeGate_data();
    void loginTimeGate();
    void styleOnlyWithoutArguments();
    void picturesTheShellNamesAreEmbedded();

private:
    // Stands in for the home directory as long as the test object lives; its destructor deletes
    // the directory with everything written there.
    QTemporaryDir m_home;
};

void TestStartup::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to happen before the first use of the preferences, or the tests would read and write the
    // real user's file.
    qputenv("HOME", m_home.path().toLocal8Bit());
}

// A stored index of 0 leaves the choice to the system language, 7 selects French, and a language
// switch overrides both.
void TestStartup::languageRules_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("code");
    QTest::newRow("system") << "fr" << 0 << QStringList() << "fr";
    QTest::newRow("stored index wins over the system") << "en" << 7 << QStringList() << "fr";
    QTest::newRow("switch wins over both") << "fr" << 7 << QStringList {"-de"} << "de";
    QTest::newRow("-de after -fr in the test order")
        << "en" << 0 << QStringList {"-de", "-fr"} << "de";
    // Together with the row above, this shows that the position on the command line doesn't
    // matter: -de wins over -fr in either order.
    QTest::newRow("same, other order") << "en" << 0 << QStringList {"-fr", "-de"} << "de";
    QTest::newRow("-zh beats all") << "en" << 0 << QStringList {"-zh", "-ru", "-it"} << "zh";
    // Neither argument counts as a switch, one being longer than -de and the other lacking the
    // dash, so the system's "en" remains.
    QTest::newRow("switches are whole words")
        << "en" << 0 << QStringList {"-deutsch", "de"} << "en";
    // An index beyond the known languages gives an empty code and doesn't fall back to the
    // system's "de".
    QTest::newRow("index out of range") << "de" << 9 << QStringList() << "";
}

void TestStartup::languageRules()
{
    QFETCH(QString, system);
    QFETCH(int, stored);
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    QCOMPARE(Startup::ChooseLanguageCode(system, static_cast<unsigned char>(stored), arguments),
             code);
}

// Reading the index must neither create the file nor touch an existing one; without a file the
// answer is 0.
void TestStartup::storedIndexIsReadNotWritten()
{
    const QString file = m_home.path() + QStringLiteral("/Kyv/Lumenvale II/preferences.dat");
    QCOMPARE(Startup::StoredLanguageIndex(), 0);
    QVERIFY(!QFile::exists(file));
    {
        CPreferences stored;
        stored.SetUILanguageIndex(4);
    }
    // The block above ends first, so the CPreferences object is already destroyed when the file is
    // looked for.
    QVERIFY(QFile::exists(file));
    const QDateTime written = QFileInfo(file).lastModified();
    // Lets the clock move on, so that a rewrite during the next read would show up as a different
    // modification time.
    QTest::qWait(20);
    QCOMPARE(Startup::StoredLanguageIndex(), 4);
    QCOMPARE(QFileInfo(file).lastModified(), written);
    QFile::remove(file);
}

void TestStartup::translations_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file"); // the main window's File menu
    QTest::addColumn<QString>("no"); // the toolkit's own No button
    QTest::newRow("German") << "de"
                            << "&Datei"
                            << "&Nein";
    QTest::newRow("French") << "fr"
                            << "&Fichier"
                            << "&Non";
    QTest::newRow("Russian") << "ru"
                             << "&Файл"
                             << "&Нет";
    QTest::newRow("Chinese") << "zh"
                             << "文件(&F)"
                             << "否(&N)";
    QTest::newRow("English") << "en"
                             << "&File"
                             << "&No";
    QTest::newRow("no language") << ""
                                 << "&File"
                                 << "&No";
}

void TestStartup::translations()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, no);
    Startup::Translators translators;
    // An empty code installs nothing and returns false; the two lookups then give back their
    // source texts, "&File" and "&No".
    QCOMPARE(Startup::InstallTranslators(translators, code), !code.isEmpty());
    QCOMPARE(QCoreApplication::translate("mainWindow", "&File"), file);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), no);
    // The next row must start untranslated, or the "no language" row could still find the texts of
    // an earlier one.
    QCoreApplication::removeTranslator(&translators.application);
    QCoreApplication::removeTranslator(&translators.toolkit);
}

// The source text "second(s)" is itself not proper English, so English needs a translation too: 1
// selects the singular and 59 the plural. Russian has more than two forms, and 5 takes the one
// used for larger numbers.
void TestStartup::englishCountdownHasPluralForms()
{
    Startup::Translators translators;
    QVERIFY(Startup::InstallTranslators(translators, QStringLiteral("en")));
    QCOMPARE(QCoreApplication::translate("MyCustomMessageBox", "Closes in %n second(s)",
                                         "time in second(s)", 1),
             QStringLiteral("Closes in 1 second"));
    QCOMPARE(QCoreApplication::translate("MyCustomMessageBox", "Closes in %n second(s)",
                                         "time in second(s)", 59),
             QStringLiteral("Closes in 59 seconds"));
    QCoreApplication::removeTranslator(&translators.application);

    QVERIFY(Startup::InstallTranslators(translators, QStringLiteral("ru")));
    QCOMPARE(QCoreApplication::translate("MyCustomMessageBox", "Closes in %n second(s)",
                                         "time in second(s)", 5),
             QStringLiteral("Закроется через 5 секунд"));
    QCoreApplication::removeTranslator(&translators.application);
    QCoreApplication::removeTranslator(&translators.toolkit);
}

// With -auto the bit of value 2 decides: 2 and 3 let the program run, 1 does not. Without -auto it
// runs even when no bit is set.
void TestStartup::loginTimeGate_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("launchBits");
    QTest::addColumn<bool>("runs");
    QTest::newRow("normal run") << QStringList {"lumenvale"} << 0 << true;
    QTest::newRow("-auto allowed") << QStringList {"lumenvale", "-auto"} << 2 << true;
    QTest::newRow("-auto refused") << QStringList {"lumenvale", "-auto"} << 1 << false;
    QTest::newRow("-auto with both bits") << QStringList {"lumenvale", "-de", "-auto"} << 3 << true;
}

void TestStartup::loginTimeGate()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, launchBits);
    QFETCH(bool, runs);
    CPreferences preferences;
    // Keeps the row's launch bits out of the preferences file, where they would outlast this test.
    preferences.SetWritePreferencesOnClose(false);
    preferences.SetCheckCalibrationStatusOnLaunch(static_cast<unsigned char>(launchBits));
    QCOMPARE(Startup::MayRun(Startup::IsLoginTimeRun(arguments), preferences), runs);
}

void TestStartup::styleOnlyWithoutArguments()
{
    // The count includes the program name, so 1 means a start without arguments.
    QVERIFY(Startup::UsesOwnStyle(1));
    QVERIFY(!Startup::UsesOwnStyle(2));
    // The lookup is case-sensitive, so the constant must be spelled just as the style factory
    // lists it.
    QVERIFY(QStyleFactory::keys().contains(QLatin1String(Startup::kNoArgumentStyle)));
}

void TestStartup::picturesTheShellNamesAreEmbedded()
{
    QStringList paths = {GetStringResource(14), QStringLiteral(":/images/Resources/Lumenvale.ico"),
                         QStringLiteral(":/images/Resources/alerts_yellow_icon_12.png")};
    for (const char *model :
         {"KYV RIVIDURIDI3", "Spyder2", "Spyder4", "Spyder5", "ColorMunki", "Discus",
          "KYV RIVIDURIDI", "i1Pro2", "X-Rite i1Pro", "DTP94", "PR-655"})
        paths << GetSensorIconFileName(QLatin1String(model));
    // The form is read from the source tree through a path fixed at build time, so a picture newly
    // named in the form is checked without a change here.
    QFile form(QStringLiteral(LUMENVALE_SOURCE_DIR "/resources/forms/lw_main_dialog.ui"));
    QVERIFY(form.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(form.readAll());
    // A match runs up to the next tag, which yields the whole resource path even when the file
    // name contains spaces.
    static const QRegularExpression resource(QStringLiteral(":/images/Resources/[^<]+"));
    for (auto it = resource.globalMatch(text); it.hasNext();)
        paths << it.next().captured();
    for (const QString &path : std::as_const(paths)) {
        // Tested first because an empty path would also fail to load, but with a blank failure
        // message.
        QVERIFY2(!path.isEmpty(), "a sensor without a picture");
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
