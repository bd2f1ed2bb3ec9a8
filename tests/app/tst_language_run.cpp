// The interface language of whole runs of the program, as main makes them,
// on the X test server with the simulated desk under the stand-in
// (desks/shell.json): the language the settings name, the system's language
// when they name none, and, for people to look at, pictures of the main
// window, the preferences and the calibration report in German, Russian and
// Chinese (LUMENVALE_GRAPH_PNG_DIR names a folder for them). Each test is one
// run with a home folder of its own.

#include "app/lumenvale_main.h"
#include "modal_answer.h"
#include "picture_folder.h"
#include "run_support.h"
#include "ui/calibration/lw_calibrate_dialog.h"

#include <QAction>
#include <QFontDatabase>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace runtest;

namespace {

// What a run shows in its language: the main window's Calibrate button and
// the calibration window's Continue button.
struct RunTexts
{
    QString calibrate;
    QString continueButton;
};

const RunTexts kEnglish {QStringLiteral("Calibrate"), QStringLiteral("Continue")};

// The texts as the catalogue of a language has them; an untranslated text
// stays the source.
RunTexts cataloguedTexts(const QString &code)
{
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(":/translations/Resources/lumenvale_") + code))
        return kEnglish;
    const QString calibrate = catalogue.translate("mainWindow", "Calibrate");
    const QString continueButton = catalogue.translate("CalibrateDialog", "Continue");
    return {calibrate.isEmpty() ? kEnglish.calibrate : calibrate,
            continueButton.isEmpty() ? kEnglish.continueButton : continueButton};
}

// The settings of a run: no update check, the launch check, the language.
void storeSettingsWithLanguage(unsigned char languageIndex)
{
    storeSettings(3);
    CPreferences prefs;
    prefs.SetUILanguageIndex(languageIndex);
}

// One run with the language index stored in preferences.dat: the texts of
// its main window and of a calibration window opened over it.
RunTexts runAndReadTexts(unsigned char languageIndex)
{
    storeSettingsWithLanguage(languageIndex);
    // The launch check's summary and the question at the exit.
    auto seen = answerMessageBoxes({QMessageBox::Ok, QMessageBox::Ok});
    RunTexts shown;
    whileRunning([&shown] {
        LW_Main_Dialog *window = mainWindowReady();
        if (!window)
            return false;
        shown.calibrate =
            window->findChild<QPushButton *>(QStringLiteral("main_Calibrate__pushButton"))->text();
        {
            LW_Calibrate_Dialog calibration(CTargetValue(), window);
            shown.continueButton =
                calibration.findChild<QPushButton *>(QStringLiteral("continue_pushButton"))->text();
        }
        window->close();
        return true;
    });
    const int status = RunLumenvale({QStringLiteral("lumenvale")});
    seen->stop();
    return status == 0 ? shown : RunTexts();
}

} // namespace

class TestLanguageRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageOfTheSettings_data();
    void languageOfTheSettings();
    void languageOfTheSystem();
    void pictures_data();
    void pictures();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestLanguageRun::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on the X test server (QT_QPA_PLATFORM=xcb)");
}

void TestLanguageRun::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void TestLanguageRun::cleanup()
{
    m_home.reset();
}

void TestLanguageRun::languageOfTheSettings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("1 English") << 1 << "en";
    QTest::newRow("2 Italian") << 2 << "it";
    QTest::newRow("3 Spanish") << 3 << "es";
    QTest::newRow("4 German") << 4 << "de";
    QTest::newRow("5 Russian") << 5 << "ru";
    QTest::newRow("6 Chinese") << 6 << "zh";
    QTest::newRow("7 French") << 7 << "fr";
}

void TestLanguageRun::languageOfTheSettings()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    const RunTexts expected = cataloguedTexts(code);
    if (code != QLatin1String("en")) {
        // A text its catalogue leaves in English would prove nothing.
        QVERIFY2(expected.calibrate != kEnglish.calibrate, "Calibrate is not translated");
        QVERIFY2(expected.continueButton != kEnglish.continueButton, "Continue is not translated");
    }
    const RunTexts shown = runAndReadTexts(static_cast<unsigned char>(index));
    QCOMPARE(shown.calibrate, expected.calibrate);
    QCOMPARE(shown.continueButton, expected.continueButton);
}

void TestLanguageRun::languageOfTheSystem()
{
    // The toolkit reads the system locale once per process: the CTest entry
    // tst_language_run.system_language starts this function alone with LANG
    // set, and names the language it expects.
    const QString code = qEnvironmentVariable("LUMENVALE_TEST_SYSTEM_LANGUAGE");
    if (code.isEmpty())
        QSKIP("runs with LANG set (CTest tst_language_run.system_language)");
    QCOMPARE(QLocale::system().name().left(2), code);
    const RunTexts expected = cataloguedTexts(code);
    QVERIFY2(expected.calibrate != kEnglish.calibrate, "Calibrate is not translated");
    QVERIFY2(expected.continueButton != kEnglish.continueButton, "Continue is not translated");
    const RunTexts shown = runAndReadTexts(0);
    QCOMPARE(shown.calibrate, expected.calibrate);
    QCOMPARE(shown.continueButton, expected.continueButton);
}

void TestLanguageRun::pictures_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << 4 << "de";
    QTest::newRow("Russian") << 5 << "ru";
    QTest::newRow("Chinese") << 6 << "zh";
}

void TestLanguageRun::pictures()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    if (picturefolder::folder().isEmpty())
        QSKIP("Set LUMENVALE_GRAPH_PNG_DIR to a folder to keep pictures of the windows");
    if (code == QLatin1String("zh")
        && QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        QSKIP("No font with Chinese glyphs (scripts/install-deps --test installs one)");
    const auto save = [code](QWidget *window, const QString &name) {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        picturefolder::save(*window, name + QLatin1Char('-') + code);
    };

    // The Vindel has a calibration for the report to show; the KV-3210U has
    // none, so the launch check and the exit ask about it.
    storeSettingsWithLanguage(static_cast<unsigned char>(index));
    storeAndLoadVindelCalibration(QStringLiteral("language-run.icc"));
    auto seen = answerMessageBoxes({QMessageBox::Ok, QMessageBox::Ok});
    auto taken = std::make_shared<bool>(false);
    whileRunning([save, taken] {
        LW_Main_Dialog *window = mainWindowReady();
        if (*taken || !window)
            return false;
        *taken = true;
        save(window, QStringLiteral("main-window"));
        whileRunning([save] {
            auto *preferences = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!preferences)
                return false;
            save(preferences, QStringLiteral("preferences"));
            preferences->reject();
            return true;
        });
        window->findChild<QAction *>(QStringLiteral("action_Preferences"))->trigger();
        window->findChild<QAction *>(QStringLiteral("action_Information_Window"))->trigger();
        QWidget *report = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("LW_Information_Dialog") && widget->isVisible())
                report = widget;
        }
        save(report, QStringLiteral("calibration-report"));
        if (report)
            report->close();
        window->close();
        // The pictures are what this run is for: it is ended here, not left
        // to the closing of the last window.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return true;
    });
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    seen->stop();
    QVERIFY(*taken);
}

QTEST_MAIN(TestLanguageRun)
#include "tst_language_run.moc"
