/*
 * Drives the profile name and description dialog with key presses and mouse clicks, then compares
 * its getters, its widgets and the stored checkbox preference with what each case expects. Every
 * test runs with a new preferences object hung on a new controller, so a checkbox state set
 * through the preferences is what the next dialog shows. Most tests build the dialog directly. Two
 * install it as the profile name request instead, and reach it through that request or through the
 * ICC profile writer. In those two the answer has to be prepared before the call, because the call
 * returns only once the dialog is closed.
 */
#include "colour/adjust_value.h"
#include "colour/preferences.h"
#include "colour/target_value.h"
#include "dialog_test_support.h"
#include "display/monitor_records.h"
#include "measure/profile/icc_display_profile.h"
#include "measure/profile/profile_name_request.h"
#include "test_controller.h"
#include "ui/dialogs/lw_profile_name_description_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// This finder and the ones below go by the object names in the form, so renaming a widget there
// means changing the name here too.
QLineEdit *nameEdit(QDialog &dialog)
{
    return child<QLineEdit>(dialog, "profile_file_name_lineEdit");
}

QLineEdit *descriptionEdit(QDialog &dialog)
{
    return child<QLineEdit>(dialog, "profile_description_lineEdit");
}

QCheckBox *sameAsNameBox(QDialog &dialog)
{
    return child<QCheckBox>(dialog, "profile_set_description_to_file_name_checkBox");
}

// QDialogButtonBox returns null for a standard button it does not hold, so only Save and Cancel
// can be asked for, the two that form() checks.
QPushButton *button(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

// Replaces the text of a line edit as the user would.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    // Select all and Backspace empty the field first, so an empty text, as in one row of
    // nameRules, leaves it empty. Key presses also make the field emit textEdited, which setText()
    // would not do.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The description row is on screen exactly when both of its parts are.
bool descriptionRowShown(QDialog &dialog)
{
    // isVisible() is false for both parts while the dialog itself is hidden, so the answer means
    // something only after open().
    const bool label = child<QLabel>(dialog, "label_2")->isVisible();
    const bool edit = descriptionEdit(dialog)->isVisible();
    if (label != edit)
        qFatal("half of the description row is shown");
    return edit;
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, not just around every test function,
// so two rows never share a preferences object. Only the home folder lasts for the whole run.
class TestProfileNameDescriptionDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void opensWithTextsAndStoredBox_data();
    void opensWithTextsAndStoredBox();
    void tickedBoxGivesFileNameAsDescription();
    void textsAreCutTo64Characters();
    void saveStoresTheBoxForTheNextDialog_data();
    void saveStoresTheBoxForTheNextDialog();
    void closingChangesNothing_data();
    void closingChangesNothing();
    void nameRules_data();
    void nameRules();
    void placedAtAQuarterOfItsScreen_data();
    void placedAtAQuarterOfItsScreen();
    void profileWriterAsksThroughTheDialog_data();
    void profileWriterAsksThroughTheDialog();

private:
    // Deletes its folder when the test object goes away, after the last test has run.
    QTemporaryDir m_home;
    // Declared before the controller, which holds a raw pointer to it: members are destroyed in
    // reverse order, so the controller goes first.
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<TestController> m_controller;
};

void TestProfileNameDescriptionDialog::initTestCase()
{
    // The settings read their file from the home folder: an empty one here.
    QVERIFY(m_home.isValid());
    // Runs once ahead of the first init(), so HOME already points to the empty folder when the
    // first CPreferences is made.
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestProfileNameDescriptionDialog::init()
{
    m_preferences = std::make_unique<CPreferences>();
    // Keeps a value set in one row from reaching the next through the settings file.
    m_preferences->SetWritePreferencesOnClose(false);
    m_controller = std::make_unique<TestController>();
    // The controller only borrows the preferences; m_preferences stays the owner.
    m_controller->preferences = m_preferences.get();
}

void TestProfileNameDescriptionDialog::cleanup()
{
    // The request is global and outlives the test that installed it, so an empty one is put back
    // for the next row.
    SetProfileNameRequest({});
    // The controller is dropped before the preferences its pointer refers to.
    m_controller.reset();
    m_preferences.reset();
}

void TestProfileNameDescriptionDialog::form()
{
    // The dialog is not opened here: names, texts, flags and buttons have to be in place after
    // construction alone.
    LW_Profile_Name_Description_Dialog dialog(QStringLiteral("a"), QStringLiteral("b"), nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_Profile_Name_Description_DialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ICC Color Profile Name and Description"));
    // Qt before version 6 sets this hint on dialogs by default, so the dialog has to remove it
    // itself.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // With this constraint the window follows its size hint: it shrinks and grows as the
    // description row is hidden and shown, and the user cannot resize it.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(child<QLabel>(dialog, "label")->text(), QStringLiteral("Profile File Name:"));
    QCOMPARE(child<QLabel>(dialog, "label_2")->text(), QStringLiteral("Profile Description:"));
    QCOMPARE(sameAsNameBox(dialog)->text(), QStringLiteral("Set Description to File Name"));
    QCOMPARE(child<QDialogButtonBox>(dialog, "buttonBox")->standardButtons(),
             QDialogButtonBox::Save | QDialogButtonBox::Cancel);
}

// The preference is a number while the box is only on or off: 0 is expected to open it unticked, 1
// ticked.
void TestProfileNameDescriptionDialog::opensWithTextsAndStoredBox_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("description of its own") << 0;
    QTest::newRow("description is the file name") << 1;
}

void TestProfileNameDescriptionDialog::opensWithTextsAndStoredBox()
{
    QFETCH(int, stored);
    // Set before the dialog is made, so that the dialog finds the value when it comes up.
    m_preferences->SetProfileSetDescriptionToFileName(stored);
    LW_Profile_Name_Description_Dialog dialog(
        QStringLiteral("KV-2760 7G0123"), QStringLiteral("KV-2760 7G0123 2024-05-01 D65"), nullptr);
    dialog.open();
    QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("KV-2760 7G0123"));
    // The description field keeps the text it was given even when the box is ticked and the row is
    // hidden. Only GetDescription() switches: with 1 stored it returns "KV-2760 7G0123" while the
    // field still holds the longer text.
    QCOMPARE(descriptionEdit(dialog)->text(), QStringLiteral("KV-2760 7G0123 2024-05-01 D65"));
    QCOMPARE(sameAsNameBox(dialog)->isChecked(), stored != 0);
    QCOMPARE(descriptionRowShown(dialog), stored == 0);
    QCOMPARE(dialog.GetFileName(), QStringLiteral("KV-2760 7G0123"));
    QCOMPARE(dialog.GetDescription(),
             stored != 0 ? QStringLiteral("KV-2760 7G0123")
                         : QStringLiteral("KV-2760 7G0123 2024-05-01 D65"));
}

void TestProfileNameDescriptionDialog::tickedBoxGivesFileNameAsDescription()
{
    // No preference is set here, so the test relies on new preferences starting with the box
    // unticked; the first check below confirms it.
    LW_Profile_Name_Description_Dialog dialog(QStringLiteral("left"), QStringLiteral("other"),
                                              nullptr);
    dialog.open();
    QVERIFY(descriptionRowShown(dialog));
    QTest::mouseClick(sameAsNameBox(dialog), Qt::LeftButton);
    QVERIFY(sameAsNameBox(dialog)->isChecked());
    QVERIFY(!descriptionRowShown(dialog));
    // Ticking must not copy the file name into the field, or the user's own description would be
    // lost when the box is unticked again.
    QCOMPARE(descriptionEdit(dialog)->text(), QStringLiteral("other"));
    QCOMPARE(dialog.GetDescription(), QStringLiteral("left"));
    // With the box ticked the description follows the name as it is typed; it is not a copy taken
    // at the moment of the click.
    retype(nameEdit(dialog), QStringLiteral("right"));
    QCOMPARE(dialog.GetDescription(), QStringLiteral("right"));

    QTest::mouseClick(sameAsNameBox(dialog), Qt::LeftButton);
    QVERIFY(descriptionRowShown(dialog));
    QCOMPARE(dialog.GetDescription(), QStringLiteral("other"));
}

void TestProfileNameDescriptionDialog::textsAreCutTo64Characters()
{
    // Both texts are longer than the limit of 64: the 70 and the 100 characters each come back as
    // their first 64.
    const QString longName = QString(70, QLatin1Char('n'));
    const QString longDescription = QString(100, QLatin1Char('d'));
    LW_Profile_Name_Description_Dialog dialog(longName, longDescription, nullptr);
    dialog.open();
    QCOMPARE(dialog.GetFileName(), longName.left(64));
    // This sees the description field only because the box starts unticked; ticked, the getter
    // would return the file name.
    QCOMPARE(dialog.GetDescription(), longDescription.left(64));
    // Typing stops at the limit too.
    QLineEdit *name = nameEdit(dialog);
    name->setFocus();
    // End drops any selection and puts the cursor behind the 64th character, so the typing would
    // append. With the text still selected, the typed letters would replace it instead.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral("xyz"));
    QCOMPARE(dialog.GetFileName(), longName.left(64));
}

// The columns are the value stored beforehand, whether the box is clicked once before Save, and
// the value expected afterwards. A click flips the box, so 1 with a click ends as 0, and without
// one stays 1.
void TestProfileNameDescriptionDialog::saveStoresTheBoxForTheNextDialog_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("click");
    QTest::addColumn<int>("after");
    QTest::newRow("unticked on save") << 1 << true << 0;
    QTest::newRow("ticked on save") << 0 << true << 1;
    QTest::newRow("kept on") << 1 << false << 1;
    QTest::newRow("kept off") << 0 << false << 0;
}

void TestProfileNameDescriptionDialog::saveStoresTheBoxForTheNextDialog()
{
    QFETCH(int, stored);
    QFETCH(bool, click);
    QFETCH(int, after);
    m_preferences->SetProfileSetDescriptionToFileName(stored);
    {
        // The inner block destroys the first dialog before the second is made, so the box state
        // can reach the second only through the preferences.
        LW_Profile_Name_Description_Dialog dialog(QStringLiteral("n"), QStringLiteral("d"),
                                                  nullptr);
        dialog.open();
        if (click)
            QTest::mouseClick(sameAsNameBox(dialog), Qt::LeftButton);
        QTest::mouseClick(button(dialog, QDialogButtonBox::Save), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }
    // Checked before the second dialog opens, so a failure shows whether storing or reading back
    // went wrong.
    QCOMPARE(int(m_preferences->ProfileSetDescriptionToFileName), after);

    LW_Profile_Name_Description_Dialog next(QStringLiteral("n"), QStringLiteral("d"), nullptr);
    next.open();
    QCOMPARE(sameAsNameBox(next)->isChecked(), after != 0);
    QCOMPARE(descriptionRowShown(next), after == 0);
}

void TestProfileNameDescriptionDialog::closingChangesNothing_data()
{
    // Adds the "how" column, whose text tells closeWithoutAccepting() which way to close the
    // dialog.
    addClosingRows();
}

// Changes both texts and the box, closes without saving, and expects the request to return false
// with both strings and the preference as they were.
void TestProfileNameDescriptionDialog::closingChangesNothing()
{
    QFETCH(QString, how);
    SetProfileNameRequest({});
    InstallProfileNameDescriptionDialog();
    // Starts unticked so that the description row can be typed into, and so that a wrongly stored
    // click would show up as 1.
    m_preferences->SetProfileSetDescriptionToFileName(0);
    QString name = QStringLiteral("KV-2760 7G0123");
    QString description = QStringLiteral("first light");

    // Prepared before the request is made. The flag it returns is checked afterwards, because a
    // request that returned false without showing any dialog would otherwise pass too.
    auto answered = answerNext<LW_Profile_Name_Description_Dialog>(
        [how](LW_Profile_Name_Description_Dialog &dialog) {
            retype(nameEdit(dialog), QStringLiteral("changed"));
            // The description is typed before the box is clicked, since ticking the box hides its
            // row.
            retype(descriptionEdit(dialog), QStringLiteral("changed too"));
            QTest::mouseClick(sameAsNameBox(dialog), Qt::LeftButton);
            closeWithoutAccepting(dialog, how);
        });
    // The request works on the two variables themselves, so a rejected dialog that still wrote its
    // fields back is caught by the comparisons below.
    QVERIFY(!GetProfileNameRequest()(name, description));
    QVERIFY(*answered);
    QCOMPARE(name, QStringLiteral("KV-2760 7G0123"));
    QCOMPARE(description, QStringLiteral("first light"));
    QCOMPARE(int(m_preferences->ProfileSetDescriptionToFileName), 0);
}

// A name is refused when it is empty, is exactly "." or "..", or holds a slash anywhere, even at
// the end. "..." and "..left.icc" pass because only the two exact dot names stand for folders, and
// a backslash counts as an ordinary character.
void TestProfileNameDescriptionDialog::nameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saves");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("this folder") << "." << false;
    QTest::newRow("the folder above") << ".." << false;
    QTest::newRow("a path") << "../../.config/autostart/x" << false;
    QTest::newRow("a slash alone") << "/" << false;
    QTest::newRow("a trailing slash") << "left/" << false;
    QTest::newRow("plain") << "KV-2760 7G0123" << true;
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("dots in a name") << "..left.icc" << true;
    QTest::newRow("a backslash") << "left\\right" << true;
}

void TestProfileNameDescriptionDialog::nameRules()
{
    QFETCH(QString, name);
    QFETCH(bool, saves);
    // With the box ticked the description is the name, so the description field plays no part in
    // whether Save is offered.
    m_preferences->SetProfileSetDescriptionToFileName(1);
    LW_Profile_Name_Description_Dialog dialog(QStringLiteral("start"), QStringLiteral("d"),
                                              nullptr);
    dialog.open();
    // The starting name is valid, so a disabled Save further down can only come from the typing.
    QVERIFY(button(dialog, QDialogButtonBox::Save)->isEnabled());
    retype(nameEdit(dialog), name);
    // A refused name is neither altered nor blocked while typing; it stays in the field for the
    // user to correct.
    QCOMPARE(dialog.GetFileName(), name);
    QCOMPARE(button(dialog, QDialogButtonBox::Save)->isEnabled(), saves);

    // Enter in the name field saves only a name Save takes.
    QTest::keyClick(nameEdit(dialog), Qt::Key_Return);
    QCOMPARE(dialog.isVisible(), !saves);
    // An open dialog already has the result Rejected, so for a refused name this only shows that
    // nothing was accepted; the visibility check above shows that it stayed open.
    QCOMPARE(dialog.result(), saves ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // A disabled button ignores the click, so the click alone would not reach the check inside
    // my_accept(); the direct call does.
    if (!saves) {
        QTest::mouseClick(button(dialog, QDialogButtonBox::Save), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // Called directly, Save still refuses the name.
        dialog.my_accept();
        QVERIFY(dialog.isVisible());
    }
}

void TestProfileNameDescriptionDialog::placedAtAQuarterOfItsScreen_data()
{
    // A point on the parent's screen; none for a dialog without parent.
    QTest::addColumn<QPoint>("parentOn");
    // QPoint() is (0, 0), which isNull() reports as null, so the screen's very corner cannot serve
    // as a real point in this table.
    QTest::newRow("no parent: the primary screen") << QPoint();
    QTest::newRow("parent on the upper screen") << QPoint(10, 10);
    // The lower screen begins at 1080, so this point lies 10 pixels below its top edge.
    QTest::newRow("parent on the lower screen") << QPoint(10, 1090);
}

void TestProfileNameDescriptionDialog::placedAtAQuarterOfItsScreen()
{
    QFETCH(QPoint, parentOn);
    // Needs a platform set up with two screens, one above the other; with any other number the
    // positions below would not apply.
    QCOMPARE(QGuiApplication::screens().size(), 2);

    QWidget parent;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!parentOn.isNull()) {
        screen = QGuiApplication::screenAt(parentOn);
        QVERIFY(screen != nullptr);
        // Kept 100 pixels inside the screen on every side, so the parent belongs to that screen
        // alone.
        parent.setGeometry(screen->geometry().adjusted(100, 100, -100, -100));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Makes sure the parent really landed there before the dialog's position is judged by it.
        QCOMPARE(parent.screen(), screen);
    }
    // The full screen area, not the part left free by panels or docks, is the base for the
    // position.
    const QRect area = screen->geometry();
    LW_Profile_Name_Description_Dialog dialog(QStringLiteral("n"), QStringLiteral("d"),
                                              parentOn.isNull() ? nullptr : &parent);
    dialog.open();
    // The window frame is only known once the window is on screen, and both positions below are
    // those of the frame.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect frame = dialog.frameGeometry();
    // On the lower screen (top 1080, height 1080) the top edge is at 1620.
    QCOMPARE(frame.top(), area.top() + area.height() / 2);
    // The middle of the frame lies at a quarter of the width, while its top edge lies at half the
    // height. On a screen 1920 wide and starting at 0, a frame 400 wide has its left edge at 480 -
    // 200 = 280.
    QCOMPARE(frame.left(), area.left() + area.width() / 4 - frame.width() / 2);
    QCOMPARE(dialog.screen(), screen);
}

void TestProfileNameDescriptionDialog::profileWriterAsksThroughTheDialog_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The file name gains ".icc", while the description stays the bare typed name, because the
    // test ticks the box.
    QTest::newRow("saved") << true << "Studio left.icc"
                           << "Studio left";
    // Only the start of the description is compared; the space at its end shows that the default
    // goes on after the time.
    QTest::newRow("cancelled: the default names") << false << "KV-2760 7G0123.icc"
                                                  << "KV-2760 7G0123 2024-05-01 13-30 ";
}

void TestProfileNameDescriptionDialog::profileWriterAsksThroughTheDialog()
{
    QFETCH(bool, save);
    QFETCH(QString, name);
    QFETCH(QString, description);
    InstallProfileNameDescriptionDialog();
    // With automatic saving off, the writer is expected to ask for the names.
    m_preferences->SetAutoSaveICC(false);
    m_preferences->SetProfileSetDescriptionToFileName(1);

    CTargetValue target;
    CAdjustValue result;
    // The calibration time goes into the default description, with 13:30 written as "13-30".
    result.calibrationDateTime = QDateTime(QDate(2024, 5, 1), QTime(13, 30));
    _MonitorData monitor;
    // Model and serial number, joined by a space, make the default name that the dialog opens
    // with.
    monitor.modelName = QStringLiteral("KV-2760");
    monitor.serialNumber = QStringLiteral("7G0123");
    CICCDisplayProfile profile(target, result, monitor, nullptr);

    auto answered = answerNext<LW_Profile_Name_Description_Dialog>(
        [save](LW_Profile_Name_Description_Dialog &dialog) {
            // The writer's dialog stands alone, with the writer's defaults.
            QCOMPARE(dialog.parentWidget(), nullptr);
            QCOMPARE(dialog.GetFileName(), QStringLiteral("KV-2760 7G0123"));
            // Typed in both rows, so the cancelled row also shows that the typed name is dropped.
            retype(nameEdit(dialog), QStringLiteral("Studio left"));
            QTest::mouseClick(
                button(dialog, save ? QDialogButtonBox::Save : QDialogButtonBox::Cancel),
                Qt::LeftButton);
        });
    // Cancelling is not an error for the writer: it returns 0 as well and goes on with its default
    // names.
    QCOMPARE(profile.GenerateDefaultFileNameandDescription(), 0);
    QVERIFY(*answered);
    const CAdjustValue named = profile.GetAdjustValue();
    QCOMPARE(named.GetProfileName(), name);
    QVERIFY2(named.GetProfileDescription().startsWith(description),
             qPrintable(named.GetProfileDescription()));
}

// The class with Q_OBJECT is defined in this source file, so the moc output is included at the
// end, after the class.
QTEST_MAIN(TestProfileNameDescriptionDialog)
#include "tst_profile_name_description_dialog.moc"
