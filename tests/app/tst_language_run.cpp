// The interface language of whole runs of the program, as main makes them,
// on the X test server with the simulated desk under the stand-in
// (desks/shell.json): the language the settings name, the system's language
// when they name none, and, for people to look at, pictures of the main
// window, the preferences and the calibration report in German, Russian and
// Chinese (LUMENVALE_GRAPH_PNG_DIR names a folder for them). Each test is one
// run with a home folder of its own.

#include "app/lumenvale_main.h"
#include "catalogue_texts.h"
#include "cut_off_texts.h"
#include "modal_answer.h"
#include "picture_folder.h"
#include "run_support.h"
#include "ui/calibration/lw_calibrate_dialog.h"

#include <QAction>
#include <QFontDatabase>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <set>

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

bool hasChineseGlyphs()
{
    return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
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

// Every window a tour of the main window's menus opens, looked at as it
// shows and then closed: what each window (and each page of its tabs) cuts
// off, and the windows seen. Message boxes are answered yes (or OK), so that
// a command goes on to its window; the target editor opens its three
// sub-editors first.
class WindowTour : public QObject
{
public:
    explicit WindowTour(QString code)
        : m_code(std::move(code))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &WindowTour::lookForWindows);
        m_timer.start();
    }

    // No window waits to be looked at.
    bool idle() const { return !m_busy && !nextWindow(); }

    std::set<QString> seen;
    QStringList cutOff;

private:
    QWidget *nextWindow() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !m_looked.contains(widget)
                && !qobject_cast<LW_Main_Dialog *>(widget) && !widget->inherits("QMenu")
                && !widget->inherits("QSplashScreen") && !widget->inherits("QTipLabel")
                && !widget->inherits("QComboBoxPrivateContainer"))
                return widget;
        }
        return nullptr;
    }

    void look(QWidget &window, const QString &name)
    {
        for (const QString &text : cutoff::cutOffTexts(window))
            cutOff << m_code + QLatin1Char(' ') + name + QStringLiteral(": ") + text;
        picturefolder::save(window,
                            QStringLiteral("window-%1-%2-%3")
                                .arg(m_code)
                                .arg(m_looked.size(), 2, 10, QLatin1Char('0'))
                                .arg(name));
    }

    void lookForWindows()
    {
        if (m_busy)
            return;
        QWidget *window = nextWindow();
        if (!window)
            return;
        m_busy = true;
        m_looked << window;
        const QPointer<QWidget> guard = window;
        const QString name = QString::fromLatin1(window->metaObject()->className());
        seen.insert(name);
        // A monitor operation's progress ends by itself.
        if (!window->inherits("LW_restore_monitor_settings_dialog")
            && QTest::qWaitForWindowExposed(window) && guard) {
            look(*window, name);
            for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
                for (int i = 1; i < tabs->count() && guard; ++i) {
                    tabs->setCurrentIndex(i);
                    QApplication::processEvents();
                    look(*window, name + QStringLiteral("-tab%1").arg(i));
                }
            }
            if (guard)
                close(window);
        }
        m_busy = false;
    }

    void close(QWidget *window)
    {
        if (window->inherits("LW_edit_target_dialog")) {
            // Its sub-editors are modal: they are opened once this look is
            // over, and each is looked at and closed in its turn.
            const QPointer<QWidget> editor = window;
            QTimer::singleShot(0, editor, [editor] {
                editor
                    ->findChild<QAbstractButton *>(
                        QStringLiteral("target_Custom_Curve_radioButton"))
                    ->click();
                for (const char *name : {"target_Edit_White_Point_pushButton",
                                         "target_Edit_Custom_Gamma_Curve_pushButton",
                                         "target_Edit_color_gamut_pushButton"}) {
                    if (!editor)
                        return;
                    if (auto *button = editor->findChild<QPushButton *>(QLatin1String(name));
                        button && button->isEnabled())
                        button->click();
                }
                if (editor)
                    static_cast<QDialog *>(editor.data())->reject();
            });
        } else if (auto *box = qobject_cast<QMessageBox *>(window)) {
            QAbstractButton *go = nullptr;
            for (QAbstractButton *button : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(button);
                if (!go && (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole))
                    go = button;
            }
            if (go)
                go->click();
            else
                box->done(0);
        } else if (auto *dialog = qobject_cast<QDialog *>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }

    QString m_code;
    QTimer m_timer;
    QSet<QWidget *> m_looked;
    bool m_busy = false;
};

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
    void everyWindowShowsItsTextsWhole_data();
    void everyWindowShowsItsTextsWhole();

private:
    // A run with the language index stored shows the texts of the language
    // `code` in its main window and its calibration window.
    void runShowsItsLanguage(unsigned char languageIndex, const QString &code);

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
    runShowsItsLanguage(static_cast<unsigned char>(index), code);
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
    runShowsItsLanguage(0, code);
}

void TestLanguageRun::runShowsItsLanguage(unsigned char languageIndex, const QString &code)
{
    const RunTexts expected = cataloguedTexts(code);
    if (code != QLatin1String("en")) {
        // A text its catalogue leaves in English would prove nothing.
        QVERIFY2(expected.calibrate != kEnglish.calibrate, "Calibrate is not translated");
        QVERIFY2(expected.continueButton != kEnglish.continueButton, "Continue is not translated");
    }
    const RunTexts shown = runAndReadTexts(languageIndex);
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
    if (code == QLatin1String("zh") && !hasChineseGlyphs())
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

void TestLanguageRun::everyWindowShowsItsTextsWhole_data()
{
    pictures_data();
}

// Every window the menus open, at the size it takes, in the languages with
// the longest texts (German, Russian) and other glyphs (Chinese); and every
// text the windows look up, whatever its context, is in the catalogues. Run
// by the CTest entry tst_language_run.windows on the default desk, whose
// first monitor offers every target editor.
void TestLanguageRun::everyWindowShowsItsTextsWhole()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    if (qEnvironmentVariableIsEmpty("LUMENVALE_TEST_WINDOW_TOUR"))
        QSKIP("runs on the default desk (CTest tst_language_run.windows)");
    if (code == QLatin1String("zh") && !hasChineseGlyphs())
        QSKIP("No font with Chinese glyphs (scripts/install-deps --test installs one)");
    storeSettingsWithLanguage(static_cast<unsigned char>(index));

    WindowTour tour(code);
    // Installed once the program's own translators are, so that it is asked
    // first and sees every lookup.
    cataloguetexts::LookupRecorder recorder;
    // Commands that open the toolkit's file dialogs, start a measurement or
    // go to the network stay out.
    const QStringList left = {"action_Open_Target",          "action_Save_Target_As",
                              "action_Generate_ICC_Profile", "actionValidate_Calibration",
                              "actionCheck_for_updates",     "actionE_xit"};
    auto taken = std::make_shared<bool>(false);
    whileRunning([&tour, &recorder, left, taken] {
        LW_Main_Dialog *window = mainWindowReady();
        if (*taken || !window || !tour.idle())
            return false;
        *taken = true;
        QCoreApplication::installTranslator(&recorder);
        tour.seen.insert(QStringLiteral("LW_Main_Dialog"));
        for (const QString &text : cutoff::cutOffTexts(*window))
            tour.cutOff << QStringLiteral("LW_Main_Dialog: ") + text;
        QTimer::singleShot(0, window, [window, &tour, left] {
            for (QAction *menu : window->menuBar()->actions()) {
                for (QAction *command : menu->menu()->actions()) {
                    if (command->isSeparator() || !command->isEnabled()
                        || left.contains(command->objectName()))
                        continue;
                    command->trigger();
                    (void)QTest::qWaitFor([&tour] { return tour.idle(); }, 20000);
                }
            }
            QCoreApplication::quit();
        });
        return true;
    });
    const int status = RunLumenvale({QStringLiteral("lumenvale")});
    QCoreApplication::removeTranslator(&recorder);
    QCOMPARE(status, 0);
    QVERIFY(*taken);

    for (const char *name :
         {"LW_About_Dialog", "LW_Preferences_Dialog", "LW_Display_Configuration_Dialog",
          "LW_edit_target_dialog", "LW_Custom_White_Point_Dialog", "LW_Custom_Gamma_Curve_Dialog",
          "lw_custom_color_gamut_dialog", "LW_Information_Dialog", "LW_colorimeter_dialog",
          "lw_color_sensor_setup_dialog", "lw_monitor_settings_dialog", "LW_Open_MCS_File_Dialog",
          "lw_test_pattern_dialog", "LW_Calibrate_Dialog", "lw_six_axis_color_adjust_dialog",
          "lw_diagnostics_dialog"})
        QVERIFY2(tour.seen.count(QLatin1String(name)), name);
    QVERIFY2(tour.cutOff.isEmpty(), qPrintable(tour.cutOff.join(QLatin1Char('\n'))));
#ifdef LUMENVALE_LUPDATE_PROJECT
    const QStringList missing =
        cataloguetexts::notInCatalogues(cataloguetexts::thisProject(), recorder.lookups());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
#endif
}

QTEST_MAIN(TestLanguageRun)
#include "tst_language_run.moc"
