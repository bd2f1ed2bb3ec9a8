// The two report forms as the generated classes build them, before any host
// code runs: the widgets of each kind, placeholders, tooltips, the window,
// the list pane, focus order, layouts and the translation contexts.

#include "context_recorder.h"
#include "picture_folder.h"
#include "ui/widgets/my_elided_label.h"
#include "ui_lw_information_dialog.h"
#include "ui_lw_open_mcs_file_dialog.h"

#include <QDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <map>
#include <set>

namespace {

// Picks the generated form a test row builds. Many widget names occur in both forms, so one test
// body can run on either and only the expected values in the rows differ.
enum class Form { Information, PreviousCalibration };

// Builds one of the forms on a bare dialog.
class BareDialog : public QDialog
{
public:
    // Exactly one of the two Ui members is filled. The widget pointers in the other are never set,
    // so tests look widgets up by object name with child() instead of going through information or
    // previous.
    explicit BareDialog(Form form)
    {
        if (form == Form::Information)
            information.setupUi(this);
        else
            previous.setupUi(this);
    }
    void retranslate()
    {
        // setupUi() has given the dialog the form's object name, so the name tells which member
        // was filled. Calling retranslateUi() on the other member would follow widget pointers
        // that were never set.
        if (objectName() == QLatin1String("Information_Dialog"))
            information.retranslateUi(this);
        else
            previous.retranslateUi(this);
    }
    Ui::Information_Dialog information;
    Ui::LW_Open_MCS_File_DialogClass previous;
};

// Counts the widgets by their exact class.
std::map<QString, int> kinds(const QWidget &dialog)
{
    // findChildren() searches the whole tree, and asking for QObject takes in layouts and other
    // helper objects besides widgets. className() gives the most derived class that has its own
    // meta-object, so a MyElidedQLabel is counted under that name and not as a QLabel.
    std::map<QString, int> counts;
    for (const QObject *object : dialog.findChildren<QObject *>())
        ++counts[QString::fromLatin1(object->metaObject()->className())];
    return counts;
}

// T defaults to QWidget for callers that need only common widget properties. A name that exists on
// a widget of an unrelated class counts as not found, while subclasses of T match.
template<typename T = QWidget>
T *child(const QWidget &dialog, const QString &name)
{
    T *widget = dialog.findChild<T *>(name);
    // qFatal() ends the whole test run, so the function never returns null and callers use the
    // result without a check. A renamed widget therefore stops the program with its name instead
    // of failing a single row.
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

} // namespace

// Lets Form be stored in a QVariant, which is how test columns carry their values. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace and before the first
// use of Form as a column type.
Q_DECLARE_METATYPE(Form)

class TestReportForms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: widgetKinds_data() runs first, then widgetKinds() once per
    // row it added. Renaming one slot of a pair without the other breaks the link.
    void widgetKinds_data();
    void widgetKinds();
    void placeholders_data();
    void placeholders();
    void tooltips_data();
    void tooltips();
    void tabs_data();
    void tabs();
    void graphTypeSwitchesTheGroups_data();
    void graphTypeSwitchesTheGroups();
    void gamutFocusOrder_data();
    void gamutFocusOrder();
    void informationWindow();
    void previousCalibrationWindow();
    void sensorPictureFitsItsSlot_data();
    void sensorPictureFitsItsSlot();
    void translationContexts_data();
    void translationContexts();
};

void TestReportForms::widgetKinds_data()
{
    // The column names must match the QFETCH names in widgetKinds(), and each row must stream its
    // values in the order the columns are added.
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    // Kinds whose count is the same in both forms. The loop turns each entry into two rows, so
    // these 8 entries make 16. A widget added to just one form means moving its kind out of this
    // list into rows of its own.
    const QList<std::pair<const char *, int>> shared = {
        {"QTabWidget", 1},        {"QGroupBox", 17},     {"MyElidedQLabel", 1},
        {"QRadioButton", 8},      {"LW_gamut_graph", 1}, {"LW_curves_graph", 1},
        {"LW_tracking_graph", 1}, {"LW_dicom_graph", 1},
    };
    for (const auto &[kind, count] : shared) {
        // The form is part of the row name, which keeps the two rows made from one entry apart.
        // Streaming a const char * into a QString column is supported by Qt Test, which stores it
        // as a QString.
        QTest::addRow("information %s", kind) << Form::Information << kind << count;
        QTest::addRow("previous %s", kind) << Form::PreviousCalibration << kind << count;
    }
    // Plain labels only: the one MyElidedQLabel has its own entry above and is not part of the 79
    // or the 80.
    QTest::newRow("information QLabel") << Form::Information << "QLabel" << 79;
    QTest::newRow("previous QLabel") << Form::PreviousCalibration << "QLabel" << 80;
    QTest::newRow("information QCheckBox") << Form::Information << "QCheckBox" << 22;
    QTest::newRow("previous QCheckBox") << Form::PreviousCalibration << "QCheckBox" << 23;
    // A count of 0 states that the form must not contain that kind at all.
    QTest::newRow("information QSplitter") << Form::Information << "QSplitter" << 0;
    QTest::newRow("previous QSplitter") << Form::PreviousCalibration << "QSplitter" << 1;
    QTest::newRow("previous QTreeView") << Form::PreviousCalibration << "QTreeView" << 1;
    QTest::newRow("previous QDialogButtonBox")
        << Form::PreviousCalibration << "QDialogButtonBox" << 1;
    QTest::newRow("information QComboBox") << Form::Information << "QComboBox" << 0;
    QTest::newRow("information QLineEdit") << Form::Information << "QLineEdit" << 0;
}

void TestReportForms::widgetKinds()
{
    QFETCH(Form, form);
    QFETCH(QString, kind);
    QFETCH(int, count);
    BareDialog dialog(form);
    // Indexing the map with a kind the form lacks creates an entry of 0, which is what makes the
    // rows with count 0 work.
    QCOMPARE(kinds(dialog)[kind], count);
}

void TestReportForms::placeholders_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // Texts the form itself supplies before real values replace them. An empty string means the
    // label starts without text. These 22 entries give 44 rows, and a text changed in one form
    // alone fails only that form's row.
    const QList<std::pair<const char *, const char *>> rows = {
        {"summary_White_Point_Target_K", "K"},
        {"summary_White_Point_Calibrated_xy", "x,y"},
        {"summary_White_Point_DeltaE", "de"},
        {"summary_Display_Luminance_Black_Level_Target", "0.0"},
        {"summary_Display_Contrast_Ratio_Calibrated", "0.0"},
        {"summary_Display_Gamma_Curve_Target", "0.0"},
        {"summary_IC_Profile_File_Name", "TextLabel"},
        {"summary_IC_Profile_Description", "TextLabel"},
        {"summary_SixAxisColorTrim_label", "TextLabel"},
        {"summary_Primary_Color_Blue_xy", "x,y"},
        {"summary_Display_Calibration_Date", "TextLabel"},
        {"summary_Sensor_Serial_Number", "TextLabel"},
        {"color_tracking_DeltaE_Value_label", "TextLabel"},
        {"dicom_Graph_Contrast_Response_label_2", "TextLabel"},
        {"summary_Display_Luminance_AutoLuminance", ""},
        {"summary_Display_Gamma_Curve_CalibrationSteps", ""},
        {"summary_Primary_Color_source", ""},
        {"dicom_Graph_Contrast_Response_Error_Icon_label", ""},
        {"summary_White_Point_Black_Body_label", "<u>Black Body</u>"},
        {"label_31", "<u>CIE x,y</u>"},
        {"summary_Display_Last_Calibration_label", "Last Calibration:"},
        {"label_27", "Max Error:"},
    };
    for (const auto &[label, shown] : rows) {
        QTest::addRow("information %s", label) << Form::Information << label << shown;
        QTest::addRow("previous %s", label) << Form::PreviousCalibration << label << shown;
    }
}

void TestReportForms::placeholders()
{
    QFETCH(Form, form);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    BareDialog dialog(form);
    // text() returns the source string and not the rendered text, so the rows with underlining
    // must include the <u> tags. The lookup as QLabel also finds summary_IC_Profile_Description,
    // whose class derives from QLabel.
    QCOMPARE(child<QLabel>(dialog, label)->text(), shown);
}

void TestReportForms::tooltips_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("tip");
    // Tips are compared character by character, including the space before the closing tag in the
    // Plankian Locus entry. Adjacent literals join into one string, so a break inside a tip must
    // keep its spaces. An empty tip means the widget has none.
    const QList<std::pair<const char *, const char *>> rows = {
        {"summary_White_Point_DeltaE",
         "<html>Delta E (94) difference between the Target and Calibrated White Points.</html>"},
        {"summary_Display_Last_Calibration_label",
         "<html>Number of hours the monitor has been in use since it was last calibrated.</html>"},
        {"summary_Sensor_Serial_Number",
         "<html><head/><body><p>Calibration Sensor Serial Number</p></body></html>"},
        {"color_gamut_PlankianLocus_checkBox", "<html>Shows the Plankian Locus </html>"},
        {"curves_Show_type_Correction_checkBox",
         "<html>Shows the correction curves that are applied to the display monitor's LUTs (look "
         "Up Tables)<br>in order to achieve the Target response curve.</html>"},
        {"color_tracking_DeltaE_Show_Dark_Values_checkBox",
         "<html>Includes measurements taken near black (luminance below 5 cd/m2).</html>"},
        {"label_48",
         "<html>Average JND per DDL (Just Noticable Difference per Digital Driving Level)</html>"},
        {"dicom_Graph_Contrast_Response_label_1",
         "<html>Percentage error and JND Index location of the highest deviation from the Barten "
         "Model.</html>"},
        {"dicom_Graph_Contrast_Response_Show_20Percent_Limits_checkbox",
         "<html>Shows the Barten Model 20% limits used for secondary class displays</html>"},
        {"summary_Display_Model_Name", ""},
        {"summary_IC_Profile_Description", ""},
        {"color_gamut_sRGB_gamut_checkBox", ""},
    };
    for (const auto &[widget, tip] : rows) {
        QTest::addRow("information %s", widget) << Form::Information << widget << tip;
        QTest::addRow("previous %s", widget) << Form::PreviousCalibration << widget << tip;
    }
}

void TestReportForms::tooltips()
{
    QFETCH(Form, form);
    QFETCH(QString, widget);
    QFETCH(QString, tip);
    BareDialog dialog(form);
    // The rows mix labels and check boxes, so the lookup uses the QWidget default; toolTip()
    // belongs to that base class.
    QCOMPARE(child(dialog, widget)->toolTip(), tip);
}

void TestReportForms::tabs_data()
{
    // One row per form and no expected values. graphTypeSwitchesTheGroups_data() calls this
    // function for its own rows, so a column added here reaches that test too.
    QTest::addColumn<Form>("form");
    QTest::newRow("information") << Form::Information;
    QTest::newRow("previous") << Form::PreviousCalibration;
}

void TestReportForms::tabs()
{
    QFETCH(Form, form);
    BareDialog dialog(form);
    auto *tabs = child<QTabWidget>(dialog, QStringLiteral("tabWidget"));
    const QStringList pages = {"tab_Summary", "tab_Color_Gamut", "tab_Curves", "tab_Color_Tracking",
                               "tab_DICOM_Conformance"};
    const QStringList texts = {"Summary", "Color Gamut", "Curves", "Color Tracking",
                               "DICOM Conformance"};
    // Checked before the loop because QCOMPARE leaves the function on failure, so widget(i) is
    // valid for each index from 0 to 4.
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), pages[i]);
        QCOMPARE(tabs->tabText(i), texts[i]);
        // The expected value is itself a condition: for i = 0, 1 and 2 it is false, so Summary,
        // Color Gamut and Curves must have an icon; for 3 and 4 it is true, so Color Tracking and
        // DICOM Conformance must have none.
        QCOMPARE(tabs->tabIcon(i).isNull(), i >= 3);
    }
    QCOMPARE(tabs->currentIndex(), 0);
    // The Summary page's grid is named one higher in the form with the list.
    const QString grid =
        form == Form::Information ? QStringLiteral("gridLayout1") : QStringLiteral("gridLayout2");
    // In the form with the list, gridLayout1 is already the name of the list pane's grid, as
    // previousCalibrationWindow() checks, which leaves gridLayout2 for this page.
    QCOMPARE(tabs->widget(0)->layout()->objectName(), grid);
    // A QPixmap built from a resource that cannot be loaded is null, so this also fails when the
    // picture is absent from the test program's resources.
    QVERIFY(!child<QLabel>(dialog, QStringLiteral("label_sensor_icon"))->pixmap().isNull());
    QVERIFY(!child<QLabel>(dialog, QStringLiteral("summary_White_Point_DeltaE_Warning_Icon"))
                 ->pixmap()
                 .isNull());
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("color_gamut_Colorspace_CIExy_radioButton"))
                ->isChecked());
}

void TestReportForms::graphTypeSwitchesTheGroups_data()
{
    tabs_data();
}

void TestReportForms::graphTypeSwitchesTheGroups()
{
    QFETCH(Form, form);
    BareDialog dialog(form);
    // BareDialog makes no connections of its own, so the switching tested here comes entirely from
    // what setupUi() connects. The first three checks fix the starting state: JND per DDL
    // selected, its group enabled, the contrast group disabled.
    auto *jnd = child<QGroupBox>(dialog, QStringLiteral("dicom_Graph_JND_PER_DDL_groupBox"));
    auto *contrast =
        child<QGroupBox>(dialog, QStringLiteral("dicom_Graph_Contrast_Response_groupBox"));
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("dicom_Graph_JND_PER_DDL_radioButton"))
                ->isChecked());
    QVERIFY(jnd->isEnabled());
    QVERIFY(!contrast->isEnabled());
    // click() acts like a user's press and emits the button's signals, which setting the group
    // states directly would not. It needs an enabled button but not a visible one, so the dialog
    // is never shown.
    child<QRadioButton>(dialog, QStringLiteral("dicom_Graph_Contrast_Response_radioButton"))
        ->click();
    QVERIFY(!jnd->isEnabled());
    QVERIFY(contrast->isEnabled());
    // Radio buttons of other group boxes are left alone.
    child<QRadioButton>(dialog, QStringLiteral("curves_Show_color_Red_radioButton"))->click();
    // Without a button group, radio buttons exclude only others with the same parent widget. If
    // the curves buttons shared a parent with these, the click on Red would have cleared them.
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("dicom_Graph_Contrast_Response_radioButton"))
                ->isChecked());
    QVERIFY(child<QRadioButton>(dialog, QStringLiteral("color_gamut_Colorspace_CIExy_radioButton"))
                ->isChecked());
    // Switching back shows that the connections work in both directions and not just away from the
    // starting state.
    child<QRadioButton>(dialog, QStringLiteral("dicom_Graph_JND_PER_DDL_radioButton"))->click();
    QVERIFY(jnd->isEnabled());
    QVERIFY(!contrast->isEnabled());
    // Only the check boxes the form unchecks explicitly, and those not named
    // checked, start unchecked: none is checked.
    for (const QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        // The exempted box starts checked, which previousCalibrationWindow() verifies. QVERIFY2
        // prints the object name, since a failure inside the loop would not otherwise tell which
        // box it was.
        if (box->objectName() != QLatin1String("show_only_current_monitor_checkBox"))
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    }
}

void TestReportForms::gamutFocusOrder_data()
{
    // The lists hold only the middle part of the check box names, in the order the focus chain
    // reaches them. The forms differ: one starts at HDTV, the other at Display, and both end at
    // BT2020.
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("information") << Form::Information
                                 << QStringList {"HDTV",    "DigitalCinema", "Target",
                                                 "Display", "AdobeRGB",      "sRGB",
                                                 "NTSC",    "SMPTEC",        "BT2020"};
    QTest::newRow("previous") << Form::PreviousCalibration
                              << QStringList {"Display",       "AdobeRGB", "sRGB",
                                              "NTSC",          "SMPTEC",   "HDTV",
                                              "DigitalCinema", "Target",   "BT2020"};
}

void TestReportForms::gamutFocusOrder()
{
    QFETCH(Form, form);
    QFETCH(QStringList, order);
    BareDialog dialog(form);
    QStringList chain;
    // The focus chain is a ring, so the walk starts at the dialog and stops on coming back to it.
    // The test stands at the end of the loop because start and stop are the same widget.
    QWidget *widget = &dialog;
    do {
        const QString name = widget->objectName();
        // The prefix has 12 characters and the suffix 15, so color_gamut_HDTV_gamut_checkBox, 31
        // long, yields mid(12, 4), which is HDTV. Names such as color_gamut_PlankianLocus_checkBox
        // lack the suffix and are skipped.
        if (name.startsWith(QLatin1String("color_gamut_"))
            && name.endsWith(QLatin1String("_gamut_checkBox")))
            chain << name.mid(12, name.size() - 12 - 15);
        // nextInFocusChain() also returns widgets that take no focus, such as labels, which is why
        // the walk filters by name.
        widget = widget->nextInFocusChain();
    } while (widget != &dialog);
    QCOMPARE(chain, order);
    // Their rows in the group's grid are the same in both forms.
    auto *grid = qobject_cast<QGridLayout *>(
        child<QGroupBox>(dialog, QStringLiteral("groupBox_8"))->layout());
    // The cast gives null if the group box has no layout or one of another kind, so this has to
    // come before the grid is used.
    QVERIFY(grid);
    // The order on screen is separate from the focus order: HDTV is in row 6 here, yet it comes
    // first in the information form's focus order.
    const QStringList rows = {"Display", "Target", "AdobeRGB",      "sRGB",  "NTSC",
                              "SMPTEC",  "HDTV",   "DigitalCinema", "BT2020"};
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(grid->itemAtPosition(row, 0)->widget()->objectName(),
                 QStringLiteral("color_gamut_%1_gamut_checkBox").arg(rows[row]));
}

void TestReportForms::informationWindow()
{
    BareDialog dialog(Form::Information);
    QCOMPARE(dialog.objectName(), QStringLiteral("Information_Dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Information"));
    // The dialog is never shown, so this is the size set by setupUi(), before a window system or a
    // layout pass could change it.
    QCOMPARE(dialog.size(), QSize(704, 726));
    QCOMPARE(dialog.windowModality(), Qt::NonModal);
    QVERIFY(dialog.isSizeGripEnabled());
    QCOMPARE(dialog.layout()->objectName(), QStringLiteral("gridLayout"));
    auto *description =
        child<MyElidedQLabel>(dialog, QStringLiteral("summary_IC_Profile_Description"));
    // With the Ignored policy the label's text width does not influence the layout, so a long
    // description cannot widen the window. The stretch of 1 lets the label claim spare width
    // instead.
    QCOMPARE(description->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(description->sizePolicy().horizontalStretch(), 1);
    // Reads the text through the label's own accessor, while placeholders() checks what text()
    // returns for the same widget.
    QCOMPARE(description->fullText(), QStringLiteral("TextLabel"));
    QCOMPARE(
        child<QLabel>(dialog, QStringLiteral("summary_IC_Profile_File_Name_label"))->alignment(),
        Qt::AlignRight | Qt::AlignTop);
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("label_brightness"))->minimumSize(),
             QSize(32, 32));
}

void TestReportForms::previousCalibrationWindow()
{
    BareDialog dialog(Form::PreviousCalibration);
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_Open_MCS_File_DialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Open Previous Monitor Calibration"));
    QCOMPARE(dialog.size(), QSize(704, 911));
    QCOMPARE(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QVERIFY(!dialog.windowIcon().isNull());
    QVERIFY(dialog.isSizeGripEnabled());
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("label1"))->text(),
             QStringLiteral("Select the previous calibration to open and restore:"));

    auto *splitter = child<QSplitter>(dialog, QStringLiteral("splitter"));
    // A vertical splitter stacks its panes, so index 0 is the list pane on top and index 1 the
    // report's tabs below it.
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0)->objectName(), QStringLiteral("layoutWidget"));
    QCOMPARE(splitter->widget(1)->objectName(), QStringLiteral("tabWidget"));
    // A splitter holds widgets and not layouts, so the list pane is a plain container widget,
    // layoutWidget, with the grid set on it.
    auto *pane = qobject_cast<QGridLayout *>(splitter->widget(0)->layout());
    QVERIFY(pane);
    QCOMPARE(pane->objectName(), QStringLiteral("gridLayout1"));
    // This grid sits directly on a widget yet has margins of 0, unlike the page grid checked
    // further down with 11, so the pane's contents reach its edges.
    QCOMPARE(pane->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(pane->spacing(), 6);

    auto *tree = child<QTreeView>(dialog, QStringLiteral("treeView"));
    QVERIFY(tree->alternatingRowColors());
    // The stretch makes the list take the spare height when the pane grows.
    QCOMPARE(tree->sizePolicy().verticalStretch(), 1);
    auto *filter = child<QCheckBox>(dialog, QStringLiteral("show_only_current_monitor_checkBox"));
    QVERIFY(filter->isChecked());
    QCOMPARE(filter->text(), QStringLiteral("Show only calibrations for current monitor"));
    auto *buttons = child<QDialogButtonBox>(dialog, QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    // The list pane comes first in the focus chain.
    QList<QWidget *> chain;
    // The list leaves out the dialog itself and holds the other widgets in focus order, so a
    // smaller index means reached earlier by the Tab key.
    for (QWidget *w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain())
        chain << w;
    QVERIFY(chain.indexOf(tree) < chain.indexOf(filter));
    // button() returns null for a button the box does not have; the check of standardButtons()
    // above has already established that both exist.
    QWidget *open = buttons->button(QDialogButtonBox::Open);
    QWidget *cancel = buttons->button(QDialogButtonBox::Cancel);
    QVERIFY(chain.indexOf(filter) < chain.indexOf(open));
    // Open is compared with the filter box before it and Cancel with the tabs after it. The two
    // buttons are not compared with each other, so their own order is not fixed here.
    QVERIFY(chain.indexOf(cancel) < chain.indexOf(child(dialog, QStringLiteral("tabWidget"))));

    // Layouts on widgets: spacing 6, margins 11; nested ones: margins 0.
    const QLayout *page = child(dialog, QStringLiteral("tab_Curves"))->layout();
    QCOMPARE(page->objectName(), QStringLiteral("gridLayout21"));
    QCOMPARE(page->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(page->spacing(), 6);
    // Layouts are QObjects in the dialog's tree, so a nested one can be found by name like a
    // widget. The null check must precede its use.
    const QLayout *values = dialog.findChild<QLayout *>(QStringLiteral("gridLayout4"));
    QVERIFY(values);
    QCOMPARE(values->contentsMargins(), QMargins(0, 0, 0, 0));

    // The pictures and captions that differ from the information window.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("label_2")));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("label_brightness")));
    // QWIDGETSIZE_MAX is Qt's default maximum, so this states that label_3 has no upper size limit
    // in this form.
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("label_3"))->maximumSize(),
             QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // A minimum of 0 by 0 is Qt's default. Together with the next line it means that label_5 may
    // shrink freely but never exceeds 32 by 32.
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("label_5"))->minimumSize(), QSize(0, 0));
    QCOMPARE(child<QLabel>(dialog, QStringLiteral("label_5"))->maximumSize(), QSize(32, 32));
    // The information window aligns the same caption to the top, so this property cannot move into
    // rows shared by both forms.
    QCOMPARE(
        child<QLabel>(dialog, QStringLiteral("summary_IC_Profile_File_Name_label"))->alignment(),
        Qt::AlignRight | Qt::AlignVCenter);
    // The description has a horizontal stretch of 1 in the information window and 0 here.
    QCOMPARE(child(dialog, QStringLiteral("summary_IC_Profile_Description"))
                 ->sizePolicy()
                 .horizontalStretch(),
             0);
}

void TestReportForms::sensorPictureFitsItsSlot_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("picture"); // empty: the form's own
    // The second picture stands for a sensor set at run time, so the slot is tested with a picture
    // the form did not choose itself.
    const QString pr655 = QStringLiteral(":/images/Resources/sensor icon_pr655.png");
    QTest::newRow("information, form's picture") << Form::Information << QString();
    QTest::newRow("information, a result's sensor") << Form::Information << pr655;
    QTest::newRow("previous, form's picture") << Form::PreviousCalibration << QString();
    QTest::newRow("previous, a result's sensor") << Form::PreviousCalibration << pr655;
}

void TestReportForms::sensorPictureFitsItsSlot()
{
    QFETCH(Form, form);
    QFETCH(QString, picture);
    BareDialog dialog(form);
    auto *label = child<QLabel>(dialog, QStringLiteral("label_sensor_icon"));
    // With an empty picture the label keeps what setupUi() gave it, and the variable is set to the
    // file expected there. From here on, picture names the file the label should be showing in
    // either case.
    if (!picture.isEmpty())
        label->setPixmap(QPixmap(picture)); // as the report shows a result's sensor
    else
        picture = QStringLiteral(":/images/Resources/sensor icon_i1d3.png");
    const QImage drawing = QPixmap(picture).toImage();
    // The picture must be wider than the 32 pixel slot, or the test would not exercise the
    // shrinking. A file that fails to load has width 0 and stops here as well.
    QVERIFY(drawing.width() > 32);
    auto *tabs = child<QTabWidget>(dialog, QStringLiteral("tabWidget"));
    // A widget on a hidden tab page is not visible and may not have its final size. The page is
    // found by ancestry, so the test does not depend on the tab order.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(label))
            tabs->setCurrentIndex(i);
    }
    dialog.show();
    // Size, visibility and the grabbed picture are meaningful only once the window is laid out and
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(label->isVisible());
    QCOMPARE(label->size(), QSize(32, 32));

    // The whole drawing, made as small as the slot, over the slot's background.
    QImage expected(label->size(), QImage::Format_RGB32);
    // Transparent parts of the drawing let the label's background show through, so the expected
    // image starts from that colour.
    expected.fill(label->palette().color(label->backgroundRole()));
    {
        // The inner block ends the painter's life before the image is read. IgnoreAspectRatio
        // makes the scaled drawing exactly the size of the slot, so it covers the slot completely
        // from the corner.
        QPainter painter(&expected);
        painter.drawImage(
            0, 0, drawing.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Both images end up in the same format without alpha, which lets the pixels be compared
    // channel by channel.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Equal sizes are required before the loops, because they use the same coordinates in both
    // images. On a screen with a scale factor of 2 the grabbed image would be 64 by 64 and fail
    // here.
    QCOMPARE(shown.size(), expected.size());
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // Keeps the largest difference in a single channel over the whole picture. For
            // example, (200, 100, 50) against (198, 103, 50) gives 2, 3 and 0, so worst becomes 3,
            // which still passes; a difference of 4 fails.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    // Reached only when the checks above have passed. For "sensor icon_pr655.png" the base name is
    // split at the underscore and the part from index 1 on is "pr655", giving
    // "report-sensor-information-pr655" for the information form.
    picturefolder::save(
        *label->parentWidget(),
        QStringLiteral("report-sensor-%1-%2")
            .arg(form == Form::Information ? "information" : "previous",
                 QFileInfo(picture).completeBaseName().section(QLatin1Char('_'), 1)));
}

void TestReportForms::translationContexts_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("context");
    // The expected context is the same string as the form's object name, which the two window
    // tests check.
    QTest::newRow("information") << Form::Information << "Information_Dialog";
    QTest::newRow("previous") << Form::PreviousCalibration << "LW_Open_MCS_File_DialogClass";
}

void TestReportForms::translationContexts()
{
    QFETCH(Form, form);
    QFETCH(QString, context);
    BareDialog dialog(form);
    ContextRecorder recorder;
    // Installed after the dialog is built, so lookups made during setupUi() are not recorded. Qt
    // asks an installed translator for each text that retranslateUi() sets, and passes the context
    // along.
    QCoreApplication::installTranslator(&recorder);
    dialog.retranslate();
    // Lookups after this point no longer reach the recorder, so the set is final before it is
    // compared.
    QCoreApplication::removeTranslator(&recorder);
    // Every text of the form, the report's included, in its own context.
    // Installing a translator makes Qt look up its layout direction.
    recorder.contexts.erase(QStringLiteral("QGuiApplication"));
    // Comparing with a list of one entry checks two things: the form's context was used, and no
    // other was. A text translated under another class name would add a second entry and fail.
    QCOMPARE(QStringList(recorder.contexts.begin(), recorder.contexts.end()),
             QStringList {context});
}

// The macro creates the application object that widgets need before the first dialog is built. The
// moc file is included at the end because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestReportForms)
#include "tst_report_forms.moc"
