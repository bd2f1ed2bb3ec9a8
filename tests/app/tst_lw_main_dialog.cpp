/*
 * Runs LW_Main_Dialog through Qt Test: its menus, window position, exit question, update check,
 * preset target files, display detection, sensor question and tools menu. HOME points to a
 * temporary folder and the update addresses to a local server before the first window is built,
 * and both stay shared by all tests. Preferences and controller are made anew for each test or
 * data row, and settings are changed before the window that has to read them is constructed.
 * Message boxes are modal, so a test arms an answer first and then makes the call that may open
 * the box.
 */
#include "../measure/sensors/stub_sensor.h"
#include "app/lw_main_dialog.h"
#include "colour/preferences.h"
#include "measure/sensors/target_sensor.h"
#include "modal_answer.h"
#include "shell_desk.h"
#include "test_controller.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/reports/lw_information_dialog.h"
#include "update_address_translator.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A window with a display that is not calibrated.
class UncalibratedWindow : public LW_Main_Dialog
{
protected:
    // Fixes the answer, so the exit question can be tested without setting up any display.
    bool AreAllSupportedDisplaysCalibrated() override { return false; }
};

// The window's answers about the displays, for the test to read.
class OpenWindow : public LW_Main_Dialog
{
public:
    using LW_Main_Dialog::AreAllSupportedDisplaysCalibrated;
    using LW_Main_Dialog::displayModelNames;
};

// homePath() reads HOME on Unix, so this follows the temporary folder set in initTestCase().
// Callers append a file name directly, which is why the result ends in a slash.
QString targetsFolder()
{
    return QDir::homePath() + QStringLiteral("/Kyv/Lumenvale II/Targets/");
}

// An empty result means the file could not be opened. It can't be mistaken for the digest of an
// empty file, since a SHA-256 digest is 32 bytes long whatever the input.
QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Flattens a menu to one string per entry, so that order, separators, shortcuts and checkable
// entries are compared in one go. A checkable entry with a shortcut becomes "&Information
// Window\tCtrl+I [x]", a separator "--".
QStringList menuLines(QMenu *menu)
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("--");
            continue;
        }
        QString line = action->text();
        // toString() uses the portable form by default, so the expected text is "Ctrl+C" on each
        // platform and in each language.
        if (!action->shortcut().isEmpty())
            line += QLatin1Char('\t') + action->shortcut().toString();
        // The mark tells that the entry can be checked, not that it is checked now.
        if (action->isCheckable())
            line += QStringLiteral(" [x]");
        lines << line;
    }
    return lines;
}

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared. A slot
// ending in _data fills the rows for the slot of the same name, and init() and cleanup() run
// around each row, not just around each test.
class TestMainDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menusAndShortcuts();
    void windowCannotBeMaximised();
    void storedPosition_data();
    void storedPosition();
    void closingStoresThePosition_data();
    void closingStoresThePosition();
    void exitQuestionWithUncalibratedDisplays();
    void updateReply_data();
    void updateReply();
    void automaticUpdateCheck_data();
    void automaticUpdateCheck();
    void desktopChangeWhileBlockedWaits();
    void presetTargets_data();
    void presetTargets();
    void presetTargetsAreWrittenOnlyWhenMissing();
    void allSupportedDisplaysCalibrated_data();
    void allSupportedDisplaysCalibrated();
    void displayModelNamesInScreenOrder();
    void launchCheckOnlyWhenAsked_data();
    void launchCheckOnlyWhenAsked();
    void sensorRetryUntilCancelled();
    void noQuestionWithASensor();
    void toolsMenuShowsOpenWindows();
    void deviceChangeDetectsTheDisplaysAgain();

private:
    // Removed with its contents when the test object is destroyed. Files written by one test are
    // still there for the next, so tests that depend on the preset files empty the folder first.
    QTemporaryDir m_home;
    // Declared before the controller, which keeps a raw pointer to it. Members are destroyed in
    // reverse order, so the preferences outlive the controller here too.
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<TestController> m_controller;
    // Takes the update requests and never answers them.
    QTcpServer m_silentServer;
    UpdateAddressTranslator m_addresses;
};

// A failed check here makes Qt Test skip all the tests, so none runs against the real home folder
// or without the local server.
void TestMainDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // No port is given, so the system picks a free one. The address below can be put together only
    // after this, when serverPort() is known.
    QVERIFY(m_silentServer.listen(QHostAddress::LocalHost));
    m_addresses.primary =
        QStringLiteral("http://127.0.0.1:%1/u.txt").arg(m_silentServer.serverPort());
    // The backup is the same server, so a fallback from the primary address stays on this machine
    // as well.
    m_addresses.backup = m_addresses.primary;
}

// Gives each row new preferences, so a setting changed in one row does not reach the next through
// this object.
void TestMainDialog::init()
{
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_controller = std::make_unique<TestController>();
    m_controller->preferences = m_preferences.get();
}

void TestMainDialog::cleanup()
{
    // The controller goes first because it points to the preferences.
    m_controller.reset();
    m_preferences.reset();
}

void TestMainDialog::menusAndShortcuts()
{
    LW_Main_Dialog window;
    QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Lumenvale II"));
    QVERIFY(!window.windowIcon().isNull());
    const QList<QAction *> bar = window.menuBar()->actions();
    QStringList titles;
    for (QAction *a : bar)
        titles << a->text();
    // This also guards the indexes below: the test stops here unless there are exactly four menus,
    // so bar.at(0) to bar.at(3) exist.
    QCOMPARE(titles, QStringList({"&File", "&Edit", "&Tools", "&Help"}));

    QCOMPARE(menuLines(bar.at(0)->menu()),
             QStringList({"&Open Target...", "&Save Target As...", "--", "&Calibrate...\tCtrl+C",
                          "&Generate ICC Profile...\tCtrl+P", "&Validate Calibration...\tCtrl+V",
                          "--", "Open &Previous Calibration...\tCtrl+O", "--", "E&xit"}));
    QCOMPARE(menuLines(bar.at(1)->menu()),
             QStringList({"&Preferences...", "&Display Configuration...", "&Target..."}));
    QCOMPARE(menuLines(bar.at(2)->menu()),
             QStringList({"&Information Window\tCtrl+I [x]", "&Colorimeter Window...\tCtrl+L",
                          "&Test Pattern\tCtrl+T [x]", "&Ambient Light Measurement...",
                          "&Monitor Settings...\tCtrl+M", "Update Internal Calibration...",
                          "6 Axis Color Trim..."}));
    QCOMPARE(menuLines(bar.at(3)->menu()),
             QStringList({"&About...", "&Check for updates...", "Diagnostics..."}));

    auto *exitAction = window.findChild<QAction *>(QStringLiteral("actionE_xit"));
    // On macOS, Qt moves entries into the application menu by their role, and guesses the role
    // from the text if none is set. Exit and About need their roles, while Calibrate must have
    // NoRole so that it stays in the File menu.
    QCOMPARE(exitAction->menuRole(), QAction::QuitRole);
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("action_About"))->menuRole(),
             QAction::AboutRole);
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("action_Calibrate"))->menuRole(),
             QAction::NoRole);
    // In no menu, but there.
    QVERIFY(window.findChild<QAction *>(QStringLiteral("actionCalbration_Sensor_Correction")));

    // Tab order through the controls that take focus.
    const QStringList order = {"main_Calibrate__pushButton",         "main_Target_comboBox",
                               "main_Target_Edit_pushButton",        "main_Target_Open_pushButton",
                               "main_Target_Save_pushButton",        "main_Calibration_On_checkBox",
                               "main_Calibrate_Open_MCS_pushButton", "main_Display_comboBox",
                               "main_Display_Configure_pushButton"};
    // Checks each neighbouring pair, so nine names give eight steps. Widgets that Tab does not
    // reach may lie between the two, but another Tab stop may not.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *from = window.findChild<QWidget *>(order.at(i));
        QWidget *to = window.findChild<QWidget *>(order.at(i + 1));
        QVERIFY(from && to);
        QWidget *next = from->nextInFocusChain();
        // The focus chain is a ring. Stopping at the starting widget ends the search after one
        // full round, and the name comparison then fails instead of the loop running for ever.
        while (next != to && next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), to->objectName());
    }
}

void TestMainDialog::windowCannotBeMaximised()
{
    LW_Main_Dialog window;
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    // SetFixedSize ties the dialog to its size hint, so it can't be enlarged by dragging its edges
    // either.
    QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetFixedSize);
    auto *button = window.findChild<QPushButton *>(QStringLiteral("main_Calibrate__pushButton"));
    // A push button in a QDialog is autoDefault unless told otherwise, and Enter would then press
    // it. Both properties have to be off to keep Enter from starting a calibration.
    QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestMainDialog::storedPosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("moved");
    // Here y is an ordinary value and x alone is out of range, so the window has to reject the
    // position on x.
    QTest::newRow("none stored") << QPoint(99999, 40) << false;
    QTest::newRow("on no screen") << QPoint(5000, 5000) << false;
    QTest::newRow("on the screen") << QPoint(100, 200) << true;
}

void TestMainDialog::storedPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, moved);
    // Must come before the window is built: the window is never shown here, so the constructor has
    // to apply the position.
    m_preferences->SetMainWindowPosition(stored);
    LW_Main_Dialog window;
    QCOMPARE(window.pos() == stored, moved);
}

// Both coordinates must be above 0 for the position to be stored. The last two rows each put one
// of them on the limit and leave the other valid.
void TestMainDialog::closingStoresThePosition_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("stored");
    QTest::newRow("inside") << QPoint(120, 130) << true;
    QTest::newRow("x at 0") << QPoint(0, 130) << false;
    QTest::newRow("y at 0") << QPoint(120, 0) << false;
}

void TestMainDialog::closingStoresThePosition()
{
    QFETCH(QPoint, at);
    QFETCH(bool, stored);
    // Differs from each position in the rows, so finding it again after closing proves that
    // nothing was stored.
    const QPoint before(77, 88);
    m_preferences->SetMainWindowPosition(before);
    LW_Main_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(at);
    QVERIFY(window.close());
    QCOMPARE(m_preferences->MainWindowPosition, stored ? at : before);
}

// Goes through three closings of the same window: cancelled, confirmed with the box ticked, and
// then closed without a question. The order matters, as the third relies on the flag stored by the
// second.
void TestMainDialog::exitQuestionWithUncalibratedDisplays()
{
    UncalibratedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Armed before close(), which does not return until the question has been answered.
    auto seen = answerNextMessageBox(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(seen->seen);
    QCOMPARE(seen->text,
             QStringLiteral("One or more displays are currently not calibrated. "
                            "Click OK to Exit or Cancel to return."));
    QCOMPARE(seen->icon, QMessageBox::Question);
    QCOMPARE(seen->defaultButton, QMessageBox::Ok);
    QVERIFY(seen->hasCheckBox);
    // Cancelling must leave message 3 unset, otherwise the next closing would not ask.
    QVERIFY(!m_preferences->IsDontShowAgainMessageSet(3));

    seen = answerNextMessageBox(QMessageBox::Ok, true);
    QVERIFY(window.close());
    QVERIFY(seen->seen);
    QVERIFY(m_preferences->IsDontShowAgainMessageSet(3));

    // Not asked again.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Cancel is the answer that would keep the window open, so if the question did appear, close()
    // would fail as well.
    seen = answerNextMessageBox(QMessageBox::Cancel, false, 300);
    QVERIFY(window.close());
    QVERIFY(!seen->seen);
    // Longer than the 300 ms given to answerNextMessageBox(), so that this helper has run out
    // before the next test starts.
    QTest::qWait(350);
}

// The origin of the check decides only about the message: a check from the menu reports each
// result, an automatic one just reply 1. The time depends on the reply alone and is stored for 1
// and 2 but not for 3, so a failed check does not count as done.
void TestMainDialog::updateReply_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("timeStored");
    QTest::newRow("menu, newer") << true << 1 << true << true;
    QTest::newRow("menu, none newer") << true << 2 << true << true;
    QTest::newRow("menu, failed") << true << 3 << true << false;
    QTest::newRow("automatic, newer") << false << 1 << true << true;
    QTest::newRow("automatic, none newer") << false << 2 << false << true;
    QTest::newRow("automatic, failed") << false << 3 << false << false;
}

void TestMainDialog::updateReply()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, reply);
    QFETCH(bool, shown);
    QFETCH(bool, timeStored);
    m_preferences->SetAutoCheckForUpdates(true);
    // Starts from an invalid time, so a valid one at the end can only come from this row. It also
    // makes the automatic check due.
    m_preferences->SetLastCheckForUpdatesDateTime(QDateTime());
    LW_Main_Dialog window;
    // Starts a check the way the menu or the start-up does; the server never
    // answers and the answer is given by hand.
    if (fromMenu)
        window.check_for_updates_menu();
    else
        window.auto_check_for_updates();
    QVERIFY(window.updateChecker());
    // Where a box is expected, the long limit only matters on failure. Where none is expected, 300
    // ms is enough, and the wait below gives a late box time to show up.
    auto seen = answerNextMessageBox(QMessageBox::Ok, false, shown ? 20000 : 300);
    window.check_for_update_reply(QStringLiteral("the message"), reply);
    if (!shown)
        QTest::qWait(350);
    QCOMPARE(seen->seen, shown);
    if (shown) {
        QCOMPARE(seen->text, QStringLiteral("the message"));
        QCOMPARE(seen->icon, QMessageBox::Information);
    }
    QCOMPARE(m_preferences->LastCheckForUpdatesDateTime.isValid(), timeStored);
}

// The limit is 14 days and is inclusive: 13 days start no check, 14 do. Being switched off wins
// over never having checked.
void TestMainDialog::automaticUpdateCheck_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("daysAgo"); // -1: never checked
    QTest::addColumn<bool>("checks");
    QTest::newRow("never checked") << true << -1 << true;
    QTest::newRow("13 days ago") << true << 13 << false;
    QTest::newRow("14 days ago") << true << 14 << true;
    QTest::newRow("switched off") << false << -1 << false;
}

void TestMainDialog::automaticUpdateCheck()
{
    QFETCH(bool, enabled);
    QFETCH(int, daysAgo);
    QFETCH(bool, checks);
    m_preferences->SetAutoCheckForUpdates(enabled);
    // The time is taken before the window is built, so in the 14 day row slightly more than 14
    // days have passed when the check is made.
    m_preferences->SetLastCheckForUpdatesDateTime(
        daysAgo < 0 ? QDateTime() : QDateTime::currentDateTime().addDays(-daysAgo));
    LW_Main_Dialog window;
    window.auto_check_for_updates();
    // The checker exists only once a check has been started, so a null pointer shows that none
    // was.
    QCOMPARE(window.updateChecker() != nullptr, checks);
}

// A desktop change during a block is only remembered. Ending the block clears the mark and starts
// the 4000 ms timer. The test reads the timer's state and interval and ends long before it fires.
void TestMainDialog::desktopChangeWhileBlockedWaits()
{
    LW_Main_Dialog window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.block_unblock_usb_update(true);
    window.desktop_resized(0);
    QVERIFY(window.deviceChangePending());
    QVERIFY(!window.deviceChangeTimer()->isActive());

    // Handed on when the block ends.
    window.block_unblock_usb_update(false);
    QVERIFY(!window.deviceChangePending());
    QVERIFY(window.deviceChangeTimer()->isActive());
    QCOMPARE(window.deviceChangeTimer()->interval(), 4000);
}

// Enum fields are given as int, because the test casts them before comparing. Each name is the
// file name without ".tgt".
void TestMainDialog::presetTargets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<double>("afterLuminance");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<int>("gamut");
    QTest::newRow("cinema") << "Digital Cinema.tgt"
                            << "Digital Cinema" << 0.314 << 0.351 << 48.0 << 0.0 << 3 << 2 << 2.6
                            << 5;
    QTest::newRow("broadcast") << "Broadcast Video.tgt"
                               << "Broadcast Video" << 0.3127 << 0.329 << 100.0 << 0.0 << 1 << 2
                               << 2.2 << 4;
    QTest::newRow("photo") << "Photo Editing.tgt"
                           << "Photo Editing" << 0.3127 << 0.329 << 140.0 << 0.0 << 3 << 2 << 2.2
                           << 0;
    QTest::newRow("print") << "Print Standard.tgt"
                           << "Print Standard" << 0.3457 << 0.3585 << 80.0 << 0.3 << 3 << 2 << 1.8
                           << 0;
    QTest::newRow("dicom clear") << "DICOM Clear.tgt"
                                 << "DICOM Clear" << 0.292 << 0.321 << 80.0 << 0.3 << 1 << 3 << 1.8
                                 << 0;
    QTest::newRow("dicom blue") << "DICOM Blue.tgt"
                                << "DICOM Blue" << 0.265 << 0.32 << 80.0 << 0.3 << 1 << 3 << 1.8
                                << 0;
    QTest::newRow("srgb") << "sRGB Emulation.tgt"
                          << "sRGB Emulation" << 0.3127 << 0.329 << 140.0 << 0.0 << 1 << 2 << 2.2
                          << 1;
}

void TestMainDialog::presetTargets()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, luminance);
    QFETCH(double, afterLuminance);
    QFETCH(int, intensity);
    QFETCH(int, gammaType);
    QFETCH(double, gamma);
    QFETCH(int, gamut);
    // Emptied for each row, so the seven files counted below were all written by this window and
    // not by an earlier test.
    QDir(targetsFolder()).removeRecursively();
    LW_Main_Dialog window;
    // This is the window's own order, not an alphabetical one, so the list is compared as it
    // stands.
    QCOMPARE(window.reservedTargetNames(),
             QStringList({"Digital Cinema.tgt", "Broadcast Video.tgt", "Photo Editing.tgt",
                          "Print Standard.tgt", "DICOM Clear.tgt", "DICOM Blue.tgt",
                          "sRGB Emulation.tgt"}));
    QCOMPARE(QDir(targetsFolder()).entryList(QDir::Files).size(), 7);
    CTargetValue target;
    // ReadFile() returns 0 on success. The fields below mean something only after that.
    QCOMPARE(target.ReadFile(targetsFolder() + file), 0);
    QCOMPARE(target.name, name);
    // QCOMPARE compares doubles with a small relative tolerance, so rounding in the file does not
    // fail the test.
    QCOMPARE(target.whitePoint.x(), x);
    QCOMPARE(target.whitePoint.y(), y);
    QVERIFY(!target.whitePoint.isNative());
    QCOMPARE(target.luminance, luminance);
    QCOMPARE(target.reservedLevel, afterLuminance);
    QCOMPARE(int(target.intensityType), intensity);
    QCOMPARE(int(target.gammaType), gammaType);
    QCOMPARE(target.gamma, gamma);
    QCOMPARE(int(target.colorGamutType), gamut);
    QCOMPARE(target.contrastRatio, 0u);
    QCOMPARE(target.dicomScaleFactor, 1.0);
    QVERIFY(!target.useDicomScaleFactor);
    // A first start works on Photo Editing.
    QCOMPARE(window.currentTarget().name, QStringLiteral("Photo Editing"));
}

void TestMainDialog::presetTargetsAreWrittenOnlyWhenMissing()
{
    QDir(targetsFolder()).removeRecursively();
    {
        // The inner scope destroys the first window before the files are touched, so that the
        // second one makes a start of its own.
        LW_Main_Dialog first;
    }
    // Taken while all seven files exist. The list still names the preset removed below, which the
    // later loops have to allow for.
    const QStringList files = QDir(targetsFolder()).entryList(QDir::Files);
    QCOMPARE(files.size(), 7);
    // The user changed one preset and removed another.
    CTargetValue changed;
    QCOMPARE(changed.ReadFile(targetsFolder() + "Photo Editing.tgt"), 0);
    // Any value other than the preset's 140 would do. If the second window wrote the preset again,
    // the digest would change.
    changed.luminance = 95.0;
    QCOMPARE(changed.WriteFile(targetsFolder() + "Photo Editing.tgt"), 0);
    QVERIFY(QFile::remove(targetsFolder() + "DICOM Blue.tgt"));
    // Recorded after the edit and the removal. The digest shows changed contents, and the
    // modification time also shows a rewrite with the same bytes.
    QHash<QString, QByteArray> before;
    QHash<QString, QDateTime> modified;
    for (const QString &file : files) {
        before[file] = digestOf(targetsFolder() + file);
        modified[file] = QFileInfo(targetsFolder() + file).lastModified();
    }

    {
        LW_Main_Dialog second;
    }
    for (const QString &file : files) {
        // This one was missing when its digest was taken, so there is nothing to compare. It is
        // checked on its own below.
        if (file == QLatin1String("DICOM Blue.tgt"))
            continue;
        QCOMPARE(digestOf(targetsFolder() + file), before[file]);
        QCOMPARE(QFileInfo(targetsFolder() + file).lastModified(), modified[file]);
    }
    CTargetValue back;
    QCOMPARE(back.ReadFile(targetsFolder() + "DICOM Blue.tgt"), 0);
    QCOMPARE(back.name, QStringLiteral("DICOM Blue"));
}

// The first display is supported in each row, so the second decides most results. With 1 and -1
// stored, a supported second display gives false, but one that takes no part gives true.
void TestMainDialog::allSupportedDisplaysCalibrated_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("firstStored"); // -1 none, 0 off, 1 on
    QTest::addColumn<int>("secondStored");
    QTest::addColumn<bool>("calibrated");
    const QString kyv = QStringLiteral("kv-3210u.json");
    QTest::newRow("none stored") << kyv << -1 << -1 << false;
    QTest::newRow("one off") << kyv << 1 << 0 << false;
    QTest::newRow("one missing") << kyv << 1 << -1 << false;
    QTest::newRow("both on") << kyv << 1 << 1 << true;
    // Displays that are not supported or do not answer take no part.
    QTest::newRow("another maker's") << QStringLiteral("det-zqx-2200.json") << 1 << -1 << true;
    QTest::newRow("not answering") << QStringLiteral("det-kv-2420-novcp.json") << 1 << -1 << true;
}

void TestMainDialog::allSupportedDisplaysCalibrated()
{
    QFETCH(QString, second);
    QFETCH(int, firstStored);
    QFETCH(int, secondStored);
    QFETCH(bool, calibrated);
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("first"));
    // The file name picks the connection: "kv-3210u.json" ends in "u.json" and goes on USB, the
    // other names in the rows go on I2C.
    if (second.endsWith(QLatin1String("u.json")))
        shell.addUsb(second.toLatin1().constData(), QStringLiteral("second"));
    else
        shell.addI2c(second.toLatin1().constData(), QStringLiteral("second"));
    shell.detect();
    // With -1 nothing is stored at all, which is a different case from storing a calibration that
    // is off (0).
    if (firstStored >= 0)
        shell.storeCalibration(0, firstStored == 1);
    if (secondStored >= 0)
        shell.storeCalibration(1, secondStored == 1);
    OpenWindow window;
    QCOMPARE(window.AreAllSupportedDisplaysCalibrated(), calibrated);
}

// The USB monitor is added first on purpose. If the names followed the order of adding, KV-3210U
// would come first and the comparison would fail.
void TestMainDialog::displayModelNamesInScreenOrder()
{
    ShellDesk shell;
    shell.addUsb("kv-3210u.json", QStringLiteral("usb"));
    shell.addI2c("kv-2760.json", QStringLiteral("i2c"));
    shell.detect();
    OpenWindow window;
    // I2C monitors are found before USB ones, so screen 0 shows the I2C one.
    QCOMPARE(window.displayModelNames(), QStringList({"KV-2760", "KV-3210U"}));
}

void TestMainDialog::launchCheckOnlyWhenAsked_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("checked");
    QTest::newRow("asked") << 3 << true;
    QTest::newRow("only the login-time check") << 2 << false;
}

void TestMainDialog::launchCheckOnlyWhenAsked()
{
    QFETCH(int, setting);
    QFETCH(bool, checked);
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.detect();
    // These are the preferences that ShellDesk brings along, not m_preferences from init().
    shell.preferences.SetCheckCalibrationStatusOnLaunch(static_cast<unsigned char>(setting));
    // Keeps an automatic update check from adding a message box of its own to the one being waited
    // for.
    shell.preferences.SetAutoCheckForUpdates(false);
    LW_Main_Dialog window;
    window.show();
    auto seen = answerNextMessageBox(QMessageBox::Ok, false, checked ? 20000 : 300);
    window.start_check_display_settings();
    if (!checked)
        QTest::qWait(350);
    QCOMPARE(seen->seen, checked);
    if (checked)
        QCOMPARE(seen->text, QStringLiteral("Display 1 - KV-2760 is not calibrated.<br>"));
}

// Retry must lead to the same question again and Cancel must end the loop, so exactly two boxes
// appear.
void TestMainDialog::sensorRetryUntilCancelled()
{
    CTargetSensor owner;
    m_controller->targetSensor = &owner;
    LW_Main_Dialog window;
    // Retry looks for a sensor again (there is none here), so it asks again.
    auto seen = answerMessageBoxes({QMessageBox::Retry, QMessageBox::Cancel});
    window.start_check_calibration_sensor();
    QCOMPARE(seen->size(), std::size_t(2));
    QCOMPARE(seen->at(0).text, seen->at(1).text);
    QCOMPARE(seen->at(0).defaultButton, QMessageBox::Retry);
    QVERIFY(!owner.sensor);
    // The sensor owner is a local and the controller lives until cleanup(), so the pointer is
    // taken back before the owner goes.
    m_controller->targetSensor = nullptr;
}

void TestMainDialog::noQuestionWithASensor()
{
    CTargetSensor owner;
    owner.sensor = new StubSensor;
    m_controller->targetSensor = &owner;
    LW_Main_Dialog window;
    // A box that did appear would be answered with Cancel, so a failure shows up in the check
    // below and does not hang the test.
    auto seen = answerNextMessageBox(QMessageBox::Cancel, false, 300);
    window.start_check_calibration_sensor();
    QTest::qWait(350);
    QVERIFY(!seen->seen);
    m_controller->targetSensor = nullptr;
}

// itemMenuAboutToShow() works out the check marks from what is open at that moment. The test
// pattern entry has two sources, the pattern manager and the test_pattern_window global, and
// either is enough to check it.
void TestMainDialog::toolsMenuShowsOpenWindows()
{
    CTestPatternManager patterns;
    // One made-up screen of 640 by 480, so the result does not depend on the machine's real
    // screens.
    patterns.setDesktopScreens([] { return QList<QRect> {QRect(0, 0, 640, 480)}; });
    m_controller->testPatternManager = &patterns;
    LW_Main_Dialog window;
    auto *testPattern = window.findChild<QAction *>(QStringLiteral("action_Test_Pattern"));
    // Set wrongly on purpose: the mark has to be cleared by the call, not just left as it was.
    testPattern->setChecked(true);
    window.itemMenuAboutToShow();
    QVERIFY(!testPattern->isChecked());

    patterns.show_display(0, false, 5, nullptr);
    window.itemMenuAboutToShow();
    QVERIFY(testPattern->isChecked());
    patterns.close();
    window.itemMenuAboutToShow();
    QVERIFY(!testPattern->isChecked());

    test_pattern_window = new lw_test_pattern_dialog(&window, true);
    test_pattern_window->show();
    window.itemMenuAboutToShow();
    QVERIFY(testPattern->isChecked());
    // Deleted while its parent window still exists, which takes it off the parent's list of
    // children. The global is not cleared by that, so it is set to null by hand for the tests that
    // follow.
    delete test_pattern_window;
    test_pattern_window = nullptr;
    m_controller->testPatternManager = nullptr;

    auto *information = window.findChild<QAction *>(QStringLiteral("action_Information_Window"));
    information->setChecked(true);
    window.itemMenuAboutToShow();
    QVERIFY(!information->isChecked());
    information_window = new LW_Information_Dialog(&window);
    information_window->show();
    window.itemMenuAboutToShow();
    QVERIFY(information->isChecked());

    // The main window takes it along when it closes.
    m_preferences->SetDontShowAgainMessageSet(3);
    window.show();
    QVERIFY(window.close());
    // Closing the main window hides this one but does not delete it, so the pointer is still valid
    // here and the test deletes it itself.
    QVERIFY(!information_window->isVisible());
    delete information_window;
    information_window = nullptr;
}

// Calls update_on_device_changed() directly and so does not wait for the device change timer. Both
// displays must then be mapped to their ports, with the I2C one as monitor 0.
void TestMainDialog::deviceChangeDetectsTheDisplaysAgain()
{
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.addUsb("kv-3210u.json", QStringLiteral("right"));
    shell.unmappedDesktop();
    LW_Main_Dialog window;
    window.update_on_device_changed();
    QCOMPARE(shell.monitors.GetMonitorToPortMap(0), 0);
    QCOMPARE(shell.monitors.GetMonitorToPortMap(1), 1);
    QCOMPARE(shell.monitors.GetMonitorData(0).modelName, QStringLiteral("KV-2760"));
}

// Creates the QApplication before the test object, so widgets can be built in the tests. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMainDialog)
#include "tst_lw_main_dialog.moc"
