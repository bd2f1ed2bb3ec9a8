/*
 * Checks the dialog in which the user names the display technology when it could not be found
 * automatically. The tests pick entries with the keyboard, as a user would, then either press OK
 * and read the matching pair of screen and gamut types, or close the dialog and expect a
 * rejection. Each test makes its own dialog and needs neither a controller nor a monitor.
 */
#include "dialog_test_support.h"
#include "ui/dialogs/lw_select_display_technology_type_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

class TestSelectDisplayTechnologyTypeDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void chosenEntryGivesScreenAndGamut_data();
    void chosenEntryGivesScreenAndGamut();
    void closingRejects_data();
    void closingRejects();
};

void TestSelectDisplayTechnologyTypeDialog::form()
{
    lw_select_display_technology_type_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("lw_select_display_technology_type_dialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Display Technology Type"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(child<QLabel>(dialog, "label")
                ->text()
                .startsWith(QStringLiteral(
                    "Lumenvale was unable to automatically determine the type of display")));
    QCOMPARE(child<QLabel>(dialog, "label_2")->text(), QStringLiteral("Display technology type:"));
    auto *list = child<QComboBox>(dialog, "technology_type_comboBox");
    QCOMPARE(list->count(), 5);
    // The first entry is preselected, so pressing OK at once gives a valid choice; the "untouched"
    // row below relies on it.
    QCOMPARE(list->currentIndex(), 0);
}

// For the four LCD entries the screen is 0 and the gamut equals the position in the list. CRT, at
// position 4, breaks that pattern with screen 1 and gamut 0, so the position cannot simply be used
// as the gamut.
void TestSelectDisplayTechnologyTypeDialog::chosenEntryGivesScreenAndGamut_data()
{
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("gamut");
    QTest::newRow("untouched") << 0 << "Standard Color Gamut CCFL backlight LCD" << 0 << 0;
    QTest::newRow("wide CCFL") << 1 << "Wide Color Gamut CCFL backlight LCD" << 0 << 1;
    QTest::newRow("wide RGB LED") << 2 << "Wide Color Gamut RGB LED backlight LCD" << 0 << 2;
    QTest::newRow("white LED") << 3 << "Standard Color Gamut White LED backlight LCD" << 0 << 3;
    QTest::newRow("CRT") << 4 << "CRT" << 1 << 0;
}

void TestSelectDisplayTechnologyTypeDialog::chosenEntryGivesScreenAndGamut()
{
    QFETCH(int, downPresses);
    QFETCH(QString, entry);
    QFETCH(int, screen);
    QFETCH(int, gamut);
    lw_select_display_technology_type_dialog dialog;
    dialog.open();
    auto *list = child<QComboBox>(dialog, "technology_type_comboBox");
    list->setFocus();
    // Each press moves the closed list on by one entry, so 4 presses from the first entry reach
    // CRT.
    for (int i = 0; i < downPresses; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // Ties the position to its text, so a reordered list fails here and not in the numbers below.
    QCOMPARE(list->currentText(), entry);
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Both start as undetermined and are filled in by the getter, which still works after the
    // dialog has closed.
    auto screenType = CTargetDisplay::kScreenUndetermined;
    auto gamutType = CTargetDisplay::kGamutUndetermined;
    QCOMPARE(dialog.GetSelectedTargetDisplayType(&screenType, &gamutType), 0);
    QCOMPARE(int(screenType), screen);
    QCOMPARE(int(gamutType), gamut);
}

void TestSelectDisplayTechnologyTypeDialog::closingRejects_data()
{
    addClosingRows();
}

void TestSelectDisplayTechnologyTypeDialog::closingRejects()
{
    QFETCH(QString, how);
    lw_select_display_technology_type_dialog dialog;
    dialog.open();
    auto *list = child<QComboBox>(dialog, "technology_type_comboBox");
    list->setFocus();
    // End jumps to the last entry, so the rejection is tried with a changed selection and not with
    // the preselected one.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentText(), QStringLiteral("CRT"));
    closeWithoutAccepting(dialog, how);
    QVERIFY(!dialog.isVisible());
    // Rejected is also the result of a dialog still open, so the visibility check above is what
    // proves that it closed.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestSelectDisplayTechnologyTypeDialog)
#include "tst_select_display_technology_type_dialog.moc"
