#include "app/lw_main_dialog.h"
#include "colour/preferences.h"
#include "modal_answer.h"
#include "test_controller.h"
#include "update_address_translator.h"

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
    bool AreAllSupportedDisplaysCalibrated() override { return false; }
};

QStringList menuLines(QMenu *menu)
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines << QStringLiteral("--");
            continue;
        }
        QString line = action->text();
        if (!action->shortcut().isEmpty())
            line += QLatin1Char('\t') + action->shortcut().toString();
        if (action->isCheckable())
            line += QStringLiteral(" [x]");
        lines << line;
    }
    return lines;
}

} // namespace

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

private:
    QTemporaryDir m_home;
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<TestController> m_controller;
    // Takes the update requests and never answers them.
    QTcpServer m_silentServer;
    UpdateAddressTranslator m_addresses;
};

void TestMainDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    QVERIFY(m_silentServer.listen(QHostAddress::LocalHost));
    m_addresses.primary =
        QStringLiteral("http://127.0.0.1:%1/u.txt").arg(m_silentServer.serverPort());
    m_addresses.backup = m_addresses.primary;
}

void TestMainDialog::init()
{
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_controller = std::make_unique<TestController>();
    m_controller->preferences = m_preferences.get();
}

void TestMainDialog::cleanup()
{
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
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *from = window.findChild<QWidget *>(order.at(i));
        QWidget *to = window.findChild<QWidget *>(order.at(i + 1));
        QVERIFY(from && to);
        QWidget *next = from->nextInFocusChain();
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
    QCOMPARE(window.layout()->sizeConstraint(), QLayout::SetFixedSize);
    auto *button = window.findChild<QPushButton *>(QStringLiteral("main_Calibrate__pushButton"));
    QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestMainDialog::storedPosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("moved");
    QTest::newRow("none stored") << QPoint(99999, 40) << false;
    QTest::newRow("on no screen") << QPoint(5000, 5000) << false;
    QTest::newRow("on the screen") << QPoint(100, 200) << true;
}

void TestMainDialog::storedPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, moved);
    m_preferences->SetMainWindowPosition(stored);
    LW_Main_Dialog window;
    QCOMPARE(window.pos() == stored, moved);
}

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
    const QPoint before(77, 88);
    m_preferences->SetMainWindowPosition(before);
    LW_Main_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(at);
    QVERIFY(window.close());
    QCOMPARE(m_preferences->MainWindowPosition, stored ? at : before);
}

void TestMainDialog::exitQuestionWithUncalibratedDisplays()
{
    UncalibratedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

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
    QVERIFY(!m_preferences->IsDontShowAgainMessageSet(3));

    seen = answerNextMessageBox(QMessageBox::Ok, true);
    QVERIFY(window.close());
    QVERIFY(seen->seen);
    QVERIFY(m_preferences->IsDontShowAgainMessageSet(3));

    // Not asked again.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    seen = answerNextMessageBox(QMessageBox::Cancel, false, 300);
    QVERIFY(window.close());
    QVERIFY(!seen->seen);
    QTest::qWait(350);
}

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
    m_preferences->SetLastCheckForUpdatesDateTime(QDateTime());
    LW_Main_Dialog window;
    // Starts a check the way the menu or the start-up does; the server never
    // answers and the answer is given by hand.
    if (fromMenu)
        window.check_for_updates_menu();
    else
        window.auto_check_for_updates();
    QVERIFY(window.updateChecker());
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
    m_preferences->SetLastCheckForUpdatesDateTime(
        daysAgo < 0 ? QDateTime() : QDateTime::currentDateTime().addDays(-daysAgo));
    LW_Main_Dialog window;
    window.auto_check_for_updates();
    QCOMPARE(window.updateChecker() != nullptr, checks);
}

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

QTEST_MAIN(TestMainDialog)
#include "tst_lw_main_dialog.moc"
