// The information window: the Summary of a calibration made by hand and its
// variations, the graph tabs with their view options, the window's position
// and options in the settings, and the copy to the clipboard.

#include "catalogue_texts.h"
#include "report_fixtures.h"

#include "colour/colour_difference.h"
#include "colour/dicom.h"
#include "ui/calibration/lw_curves_graph.h"
#include "ui/calibration/lw_dicom_graph.h"
#include "ui/calibration/lw_gamut_graph.h"
#include "ui/calibration/lw_tracking_graph.h"
#include "ui/reports/lw_information_dialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace reporttest;

namespace {

// What one variation of the sample calibration changes.
struct Setup
{
    // Both records start as the sample calibration, so a Change states just what differs from it.
    // The struct is built anew for each data row, and since the monitor is held by a unique_ptr it
    // can be moved but not copied.
    CTargetValue target = sampleTarget();
    CAdjustValue result = sampleResult();
    // Owned here while the window gets the raw pointer through refresh(). A Change may reset it,
    // and the window is then handed a null pointer, which is how the rows without a monitor are
    // made.
    std::unique_ptr<ScriptedMonitor> monitor = std::make_unique<ScriptedMonitor>();
    // Goes into the preferences, not into the calibration. 0 shows the sensor's primaries, 1 the
    // factory's, and 2 follows the choice kept in the result, as the source rows of
    // summaryVariants_data show.
    unsigned char primarySource = 0;
};
using Change = std::function<void(Setup &)>;

// Object names of the labels that read N/A before any refresh. freshWindow checks the whole list
// and refreshStartsFromReset checks it again after a refresh from empty records, apart from five
// names it skips. A name added here therefore has to satisfy both tests.
const char *const kResetLabels[] = {
    "summary_Display_Model_Name",
    "summary_Display_Serial_Number",
    "summary_Display_Firmware_Version",
    "summary_Display_Current_Usage",
    "summary_Display_Last_Calibration",
    "summary_Display_Calibration_Date",
    "summary_IC_Profile_File_Name",
    "summary_IC_Profile_Description",
    "summary_Display_Contrast_Ratio_Target",
    "summary_Display_Contrast_Ratio_Calibrated",
    "summary_Display_Luminance_Black_Level_Target",
    "summary_Display_Luminance_Intensity_Target",
    "summary_Display_Luminance_Black_Level_Calibrated",
    "summary_Display_Luminance_Intensity_Calibrated",
    "summary_Display_Gamma_Curve_Target",
    "summary_White_Point_Calibrated_K",
    "summary_White_Point_Calibrated_xy",
    "summary_White_Point_DeltaE",
    "summary_Sensor_Model_Name",
    "summary_Sensor_Serial_Number",
    "summary_Display_Gamma_Curve_CalibrationSteps",
    "summary_Display_Luminance_AutoLuminance",
    "summary_Primary_Color_source",
    "summary_SixAxisColorTrim_label",
};

// A DICOM grey series of n steps from 0.5 to 300 cd/m2, evenly spread in JNDs.
QList<CCIEXYZ> dicomSeries(int n)
{
    // n samples span n - 1 gaps, so the last offset is n - 1. With n = 18 the loop runs over
    // offsets 0 to 17, and dicomConformance expects 17 intervals from that series.
    const CDICOMCalc calc(0.5f, 300.0f, n - 1);
    QList<CCIEXYZ> series;
    // Each luminance is given the default chromaticity of d65(), so the greys differ in luminance
    // alone.
    for (int i = 0; i < n; ++i)
        series.append(d65(calc.GetLumAtLutOffset(i)));
    return series;
}

// The view options a fresh settings record shows.
const QStringList kCheckedByDefault = {
    "color_gamut_Display_gamut_checkBox",
    "color_gamut_sRGB_gamut_checkBox",
    "color_tracking_DeltaE_Show_Average_checkBox",
    "dicom_Graph_JND_PER_DDL_Show_Average_checkBox",
    "dicom_Graph_JND_PER_DDL_Show_Linear_Fit_checkBox",
    "dicom_Graph_Contrast_Response_Show_Barten_model_checkbox",
    "dicom_Graph_Contrast_Response_Show_10Percent_Limits_checkbox",
    "dicom_Graph_Contrast_Response_Show_20Percent_Limits_checkbox",
    "curves_Show_type_Target_checkBox",
    "curves_Show_type_Calibrated_checkBox",
    "color_gamut_Colorspace_CIExy_radioButton",
    "dicom_Graph_JND_PER_DDL_radioButton",
    "curves_Show_color_All_radioButton",
};

// A white point of 0 K is the display's native white.
constexpr unsigned short kNativeWhite = 0;

// The six-axis text of a target with one hue offset.
QString sixAxisText()
{
    // The expected text is made by the formatter of CTargetValue itself. The row that uses it thus
    // checks that the window shows that text for the same offset, and does not fix its wording.
    CTargetValue t;
    (void)t.SetSixAxisColorHueOffsetValue(0, 3);
    return t.GetSixAxisColorValuesString(true);
}

// The check boxes and radio buttons of the view options.
QList<QAbstractButton *> viewOptions(const QWidget &window)
{
    // findChildren searches the whole widget tree and returns each kind of abstract button.
    // Without the filter below, a push or tool button anywhere in the window would upset the count
    // of 22 + 8 and be looked up among the defaults.
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
            buttons << button;
    }
    return buttons;
}

// QPixmap has no comparison of its own, so both pictures are turned into QImage and compared by
// content. The resource path has to be given in its ":/" form.
bool samePicture(const QPixmap &a, const char *resource)
{
    return a.toImage() == QPixmap(QLatin1String(resource)).toImage();
}

} // namespace

// Lets a std::function be stored in a QVariant, which addColumn and QFETCH rely on. The type of a
// row's value must match its column exactly, so the rows wrap their lambdas in Change(...); a bare
// lambda has a type of its own and would not be accepted.
Q_DECLARE_METATYPE(Change)

class TestInformationDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, init and cleanup
    // run around each test function and around each row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void freshWindow();
    // A slot named like a test with _data added supplies its rows. The link is the name alone, so
    // renaming one of the two without the other leaves the test without data.
    void summaryOfACalibration_data();
    void summaryOfACalibration();
    void summaryVariants_data();
    void summaryVariants();
    void whitePointWarning_data();
    void whitePointWarning();
    void monitorQuestions_data();
    void monitorQuestions();
    void sensorPictureOfTheLastSensor();
    void refreshStartsFromReset();
    void longDescriptionIsElided();
    void keepsCopiesOfTheRecords();

    void gamutTab_data();
    void gamutTab();
    void colourSpaceNamesTheDiagram();
    void curveSets_data();
    void curveSets();
    void trackingThreshold_data();
    void trackingThreshold();
    void moreGreyStepsThanTheGraphHolds();
    void dicomConformance();
    void dicomGraphTypeFollowsTheButtons();

    void viewOptionsOfFreshSettings();
    void viewOptionsRestoredAndStored();
    void escapeStoresNothing();
    void storedPosition_data();
    void storedPosition();
    void closedAtTheEdgeKeepsThePosition();
    void withoutSettings();

    void copySummaryBeforeRefresh();
    void copySummaryWithFullDescription();
    void copyGraphs_data();
    void copyGraphs();
    void ctrlCPutsThePicture();
    void contextMenuHoldsCopy();
    void reportTextsAreInTheCatalogues();

private:
    // The window refreshed with the setup, as the main window does.
    void refresh(LW_Information_Dialog &window, Setup &setup);

    // Lives for one test row, from init() to cleanup(). The windows are locals of the test
    // functions, so they are destroyed before the settings they read from and write to.
    std::unique_ptr<ReportSettings> m_settings;
};

void TestInformationDialog::initTestCase()
{
    // The expected texts hold US separators, such as the comma in "6,505 K" and the point in
    // "120.0 cd/m2". Without a fixed default locale they would depend on the machine that runs the
    // tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestInformationDialog::init()
{
    // A new record for each row, so an option or position stored by one test cannot reach the
    // next.
    m_settings = std::make_unique<ReportSettings>();
}

void TestInformationDialog::cleanup()
{
    // Destroyed here and not left to the assignment in init(): make_unique would build the new
    // record first and only then release the old one, so two would exist at the same time.
    m_settings.reset();
}

void TestInformationDialog::refresh(LW_Information_Dialog &window, Setup &setup)
{
    // Written before UpdateData because the source takes effect during the refresh; the tests
    // build their window earlier than this and still see the new source. This also means that
    // refresh() needs a preferences record, so withoutSettings calls UpdateData itself.
    m_settings->preferences->SetPrimaryColorSource(setup.primarySource);
    // The first argument is the display's name as it appears in the window title. The monitor may
    // be null, the target and the result are passed by address, and keepsCopiesOfTheRecords
    // requires that the window does not need them after the call.
    window.UpdateData(QStringLiteral("Display 1 - KV-2420"), &setup.target, &setup.result,
                      setup.monitor.get());
}

void TestInformationDialog::freshWindow()
{
    LW_Information_Dialog window;
    // The window has had no UpdateData yet, so these texts come from its construction alone.
    for (const char *name : kResetLabels)
        QCOMPARE(text(window, name), QStringLiteral("N/A"));
    // What no reset reaches keeps the form's placeholders.
    QCOMPARE(text(window, "summary_White_Point_Target_K"), QStringLiteral("K"));
    QCOMPARE(text(window, "summary_White_Point_Target_xy"), QStringLiteral("x,y"));
    QCOMPARE(text(window, "summary_Primary_Color_Red_xy"), QStringLiteral("x,y"));
    // isHidden() reads the widget's own flag. isVisible() would be false for each child here,
    // because the window itself is never shown, and the check would prove nothing.
    QVERIFY(child<QLabel>(window, "summary_White_Point_DeltaE_Warning_Icon")->isHidden());
    QVERIFY(samePicture(child<QLabel>(window, "label_sensor_icon")->pixmap(),
                        ":/images/Resources/sensor icon_i1d3.png"));
    // The DICOM tab was computed once, from nothing.
    QCOMPARE(text(window, "dicom_Graph_JND_PER_DDL_Average_label"), QStringLiteral("N/A"));
    QCOMPARE(text(window, "dicom_Graph_Contrast_Response_label_1"), QStringLiteral("N/A"));
    QVERIFY(child<QLabel>(window, "dicom_Graph_Contrast_Response_label_2")->isHidden());
    QCOMPARE(window.windowTitle(), QStringLiteral("Information"));
    // The mask keeps the window type and drops the hint bits, which would otherwise make the
    // comparison depend on the frame buttons in use.
    QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!window.isModal());
}

void TestInformationDialog::summaryOfACalibration_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // The date is the one expected text built with the system locale and not with the default one
    // set in initTestCase, so it is computed here and follows the machine's own short format.
    const QString date = QLocale::system().toString(kCalibrated, QLocale::ShortFormat);
    // Several figures depend on each other: 120.0 over 0.30 cd/m2 gives 400:1, and 1234.5 hours
    // now less the 1200.0 stored gives 34.5 hours ago. The temperature is padded on the left to
    // ten characters, five spaces before "6,505". The target has no contrast ratio, so its black
    // level reads N/A.
    const QList<std::pair<const char *, QString>> rows = {
        {"summary_White_Point_Target_K", QStringLiteral("     6,505 K")},
        {"summary_White_Point_Target_xy", QStringLiteral("( 0.313 , 0.329 )")},
        {"summary_White_Point_Calibrated_K", QStringLiteral("     6,505 K")},
        {"summary_White_Point_Calibrated_xy", QStringLiteral("( 0.313 , 0.329 )")},
        {"summary_White_Point_DeltaE", QStringLiteral("0.00")},
        {"summary_Display_Luminance_Intensity_Target", QStringLiteral("120.0 cd/m2")},
        {"summary_Display_Luminance_Black_Level_Target", QStringLiteral("N/A")},
        {"summary_Display_Luminance_Intensity_Calibrated", QStringLiteral("120.0 cd/m2")},
        {"summary_Display_Luminance_Black_Level_Calibrated", QStringLiteral("0.30 cd/m2")},
        {"summary_Display_Luminance_AutoLuminance", QStringLiteral("On")},
        {"summary_Display_Gamma_Curve_Target", QStringLiteral("2.20")},
        {"summary_Display_Gamma_Curve_CalibrationSteps", QStringLiteral("32")},
        {"summary_IC_Profile_File_Name", QStringLiteral("KV-2420 Office.icc")},
        {"summary_IC_Profile_Description", QStringLiteral("Office D65")},
        {"summary_SixAxisColorTrim_label", QStringLiteral("N/A")},
        {"summary_Primary_Color_Red_xy", QStringLiteral("0.640 , 0.330")},
        {"summary_Primary_Color_Green_xy", QStringLiteral("0.300 , 0.600")},
        {"summary_Primary_Color_Blue_xy", QStringLiteral("0.150 , 0.060")},
        {"summary_Primary_Color_source", QStringLiteral("Calibration Sensor")},
        {"summary_Display_Contrast_Ratio_Target", QStringLiteral("Monitor Default")},
        {"summary_Display_Contrast_Ratio_Calibrated", QStringLiteral("400:1")},
        {"summary_Display_Model_Name", QStringLiteral("KV-2420")},
        {"summary_Display_Serial_Number", QStringLiteral("24C00789")},
        {"summary_Display_Firmware_Version", QStringLiteral("1.02")},
        {"summary_Display_Current_Usage", QStringLiteral("1234.5 hours usage")},
        {"summary_Display_Last_Calibration", QStringLiteral("34.5 hours usage ago")},
        {"summary_Display_Calibration_Date", date},
        {"summary_Sensor_Model_Name", QStringLiteral("X-Rite i1 Display Pro")},
        {"summary_Sensor_Serial_Number", QStringLiteral("1234567")},
    };
    // The label's name also names the row, so a failure tells at once which field is wrong. Each
    // row builds a window and refreshes it.
    for (const auto &[label, shown] : rows)
        QTest::newRow(label) << QString::fromLatin1(label) << shown;
}

void TestInformationDialog::summaryOfACalibration()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    LW_Information_Dialog window;
    Setup setup;
    refresh(window, setup);
    QCOMPARE(text(window, qPrintable(label)), shown);
    QCOMPARE(window.windowTitle(), QStringLiteral("Information: Display 1 - KV-2420 / Office"));
    QVERIFY(child<QLabel>(window, "summary_White_Point_DeltaE_Warning_Icon")->isHidden());
    // The label shows the bare file name and the tooltip the full path, which lies in the
    // temporary home folder of this row's settings.
    QCOMPARE(child<QLabel>(window, "summary_IC_Profile_File_Name")->toolTip(),
             m_settings->m_home.path() + QStringLiteral("/KV-2420 Office.icc"));
}

void TestInformationDialog::summaryVariants_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");

    // Shared by four rows, which together show that a native target blanks its own temperature,
    // its x,y and the delta E, but leaves the measured white in place.
    auto nativeWhite = [](Setup &s) { s.target.whitePoint = CColorTemperature(kNativeWhite); };
    QTest::newRow("native white: target K") << Change(nativeWhite) << "summary_White_Point_Target_K"
                                            << "N/A";
    QTest::newRow("native white: target xy")
        << Change(nativeWhite) << "summary_White_Point_Target_xy"
        << "N/A";
    QTest::newRow("native white: no delta E") << Change(nativeWhite) << "summary_White_Point_DeltaE"
                                              << "N/A";
    QTest::newRow("native white: measured still shown")
        << Change(nativeWhite) << "summary_White_Point_Calibrated_xy"
        << "( 0.313 , 0.329 )";
    // 6500 differs from the sample's 6,505 K, so the row fails if the text is still that of the
    // sample's white point.
    QTest::newRow("kelvin target") << Change([](Setup &s) {
        s.target.whitePoint = CColorTemperature(static_cast<unsigned short>(6500));
    }) << "summary_White_Point_Target_K"
                                   << "     6,500 K";
    // This chromaticity is a deep red, far from the colours of a black body, so no colour
    // temperature can be given for it. The reading itself is present, with 100 cd/m2, which sets
    // this case apart from the empty white of the next two rows.
    QTest::newRow("white without a colour temperature")
        << Change([](Setup &s) { s.result.colorValue.correctedWhite = d65(100.0, 0.62, 0.33); })
        << "summary_White_Point_Calibrated_K"
        << "N/A";
    // A default CCIEXYZ stands for a reading that was not taken. The luminance and the x,y both
    // come from the same white, so each has a row.
    QTest::newRow("no measured white: no luminance")
        << Change([](Setup &s) { s.result.colorValue.correctedWhite = CCIEXYZ(); })
        << "summary_Display_Luminance_Intensity_Calibrated"
        << "N/A";
    QTest::newRow("no measured white: no xy")
        << Change([](Setup &s) { s.result.colorValue.correctedWhite = CCIEXYZ(); })
        << "summary_White_Point_Calibrated_xy"
        << "N/A";
    // With no black there is nothing to divide the white by. The ratio must then read N/A, and so
    // must the black level in the row after it.
    QTest::newRow("no measured black: no contrast")
        << Change([](Setup &s) { s.result.colorValue.correctedBlack = CCIEXYZ(); })
        << "summary_Display_Contrast_Ratio_Calibrated"
        << "N/A";
    QTest::newRow("no measured black: no black level")
        << Change([](Setup &s) { s.result.colorValue.correctedBlack = CCIEXYZ(); })
        << "summary_Display_Luminance_Black_Level_Calibrated"
        << "N/A";
    QTest::newRow("contrast target: ratio")
        << Change([](Setup &s) { s.target.contrastRatio = 1000; })
        << "summary_Display_Contrast_Ratio_Target"
        << "1000:1";
    // The black level follows from the two other targets: 120 cd/m2 over 1000 is 0.12 cd/m2.
    QTest::newRow("contrast target: black level")
        << Change([](Setup &s) { s.target.contrastRatio = 1000; })
        << "summary_Display_Luminance_Black_Level_Target"
        << "0.12 cd/m2";
    QTest::newRow("auto luminance off") << Change([](Setup &s) {
        s.result.autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
    }) << "summary_Display_Luminance_AutoLuminance"
                                        << "Off";
    // A third state besides on and off, which must not be shown as "Off".
    QTest::newRow("auto luminance not set") << Change([](Setup &s) {
        s.result.autoLuminanceState = CAdjustValue::AutoLuminanceNotApplicable;
    }) << "summary_Display_Luminance_AutoLuminance"
                                            << "N/A";
    QTest::newRow("no date") << Change([](Setup &s) { s.result.calibrationDateTime = QDateTime(); })
                             << "summary_Display_Calibration_Date"
                             << "N/A";
    QTest::newRow("no uncorrected grey series")
        << Change([](Setup &s) { s.result.colorValue.uncorrectedGreySeries.clear(); })
        << "summary_Display_Gamma_Curve_CalibrationSteps"
        << "N/A";
    QTest::newRow("no sensor") << Change([](Setup &s) { s.result.sensorModelName.clear(); })
                               << "summary_Sensor_Serial_Number"
                               << "N/A";
    QTest::newRow("no profile") << Change([](Setup &s) { s.result.profileName.clear(); })
                                << "summary_IC_Profile_File_Name"
                                << "N/A";
    // 1200.0 now less 1200.0 stored is 0.0, which counts as a real answer. Together with the next
    // row it fixes the limit: equal is shown, and 0.1 hours less is not.
    QTest::newRow("hours equal: none since")
        << Change([](Setup &s) { s.monitor->hours = 1200.0; }) << "summary_Display_Last_Calibration"
        << "0.0 hours usage ago";
    // The difference would be -0.1 hours. A counter that stands below the stored value gives no
    // usable age, so the label stays at N/A.
    QTest::newRow("hours below the stored ones")
        << Change([](Setup &s) { s.monitor->hours = 1199.9; }) << "summary_Display_Last_Calibration"
        << "N/A";
    // Stored hours of 0.0 mean that none were recorded. Taken as a number they would give the
    // display's whole 1234.5 hours as the time since the calibration.
    QTest::newRow("no stored hours")
        << Change([](Setup &s) { s.result.hoursOnWhenCalibrated = 0.0; })
        << "summary_Display_Last_Calibration"
        << "N/A";
    QTest::newRow("no monitor: model")
        << Change([](Setup &s) { s.monitor.reset(); }) << "summary_Display_Model_Name"
        << "N/A";
    QTest::newRow("no monitor: usage")
        << Change([](Setup &s) { s.monitor.reset(); }) << "summary_Display_Current_Usage"
        << "N/A";
    QTest::newRow("no monitor: last calibration")
        << Change([](Setup &s) { s.monitor.reset(); }) << "summary_Display_Last_Calibration"
        << "N/A";
    // The row sets both the monitor's six-axis flag and an offset in the target. The unchanged
    // sample shows N/A in this label.
    QTest::newRow("six-axis monitor") << Change([](Setup &s) {
        s.monitor->sixAxis = true;
        (void)s.target.SetSixAxisColorHueOffsetValue(0, 3);
    }) << "summary_SixAxisColorTrim_label"
                                      << sixAxisText();
    // The factory's red is 0.680 where the sensor's is 0.640, so the text tells which set was
    // used.
    QTest::newRow("factory source")
        << Change([](Setup &s) { s.primarySource = 1; }) << "summary_Primary_Color_Red_xy"
        << "0.680 , 0.310";
    QTest::newRow("factory source: caption")
        << Change([](Setup &s) { s.primarySource = 1; }) << "summary_Primary_Color_source"
        << "Factory Measurements";
    // With source 2 the result decides: the value 1 stored in it leads to the factory's blue at
    // 0.050. The row after this leaves the result alone and gets the sensor's 0.060.
    QTest::newRow("automatic source resolving to factory") << Change([](Setup &s) {
        s.primarySource = 2;
        s.result.SetAutomaticSensorColorPrimariesSource(1);
    }) << "summary_Primary_Color_Blue_xy"
                                                           << "0.150 , 0.050";
    QTest::newRow("automatic source resolving to the sensor")
        << Change([](Setup &s) { s.primarySource = 2; }) << "summary_Primary_Color_Blue_xy"
        << "0.150 , 0.060";
    // Green is emptied but red is what the row looks at. Red becomes the EDID's 0.655 although the
    // factory's 0.680 is still there, so one missing reading replaces the whole set and the two
    // sources are not mixed.
    QTest::newRow("factory source, one factory reading empty: EDID") << Change([](Setup &s) {
        s.primarySource = 1;
        s.result.colorValue.factoryGreen = CCIEXYZ();
    }) << "summary_Primary_Color_Red_xy"
                                                                     << "0.655 , 0.335";
    // With the factory set incomplete and no monitor to ask for an EDID there is no source left.
    // Red shows dashes even though its own factory reading is present.
    QTest::newRow("factory source, one empty, no monitor") << Change([](Setup &s) {
        s.primarySource = 1;
        s.result.colorValue.factoryGreen = CCIEXYZ();
        s.monitor.reset();
    }) << "summary_Primary_Color_Red_xy"
                                                           << " - , - ";
    // The same outcome with a monitor that fails to deliver its EDID. This time red is the empty
    // reading and green the label checked, so the rule does not hang on one particular primary.
    QTest::newRow("factory source, one empty, EDID unreadable") << Change([](Setup &s) {
        s.primarySource = 1;
        s.result.colorValue.factoryRed = CCIEXYZ();
        s.monitor->edidResult = -1;
    }) << "summary_Primary_Color_Green_xy"
                                                                << " - , - ";
    QTest::newRow("sensor source with factory readings")
        << Change([](Setup &s) { s.primarySource = 0; }) << "summary_Primary_Color_Green_xy"
        << "0.300 , 0.600";
}

void TestInformationDialog::summaryVariants()
{
    QFETCH(Change, change);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    LW_Information_Dialog window;
    Setup setup;
    // The change is applied to a new Setup before the window sees it, so rows cannot affect each
    // other and their order does not matter.
    change(setup);
    refresh(window, setup);
    QCOMPARE(text(window, qPrintable(label)), shown);
}

void TestInformationDialog::whitePointWarning_data()
{
    QTest::addColumn<double>("shiftX");
    QTest::addColumn<QString>("deltaE");
    QTest::addColumn<bool>("warning");
    QTest::newRow("on target") << 0.0 << "0.00" << false;
    // The two shifts lie on either side of the limit: 2.25 raises no warning and 3.37 does. The
    // exact limit of 3 is not itself tested.
    QTest::newRow("below 3") << 0.004 << "2.25" << false;
    QTest::newRow("above 3") << 0.006 << "3.37" << true;
}

void TestInformationDialog::whitePointWarning()
{
    QFETCH(double, shiftX);
    QFETCH(QString, deltaE);
    QFETCH(bool, warning);
    LW_Information_Dialog window;
    Setup setup;
    // Only x moves, by 0.006 at most from 0.3127. The luminance stays at the target's 120 cd/m2,
    // so the delta E comes from the colour alone.
    setup.result.colorValue.correctedWhite = d65(120.0, 0.3127 + shiftX, 0.3290);
    refresh(window, setup);
    QCOMPARE(text(window, "summary_White_Point_DeltaE"), deltaE);
    QLabel *icon = child<QLabel>(window, "summary_White_Point_DeltaE_Warning_Icon");
    QCOMPARE(!icon->isHidden(), warning);
    QVERIFY(samePicture(icon->pixmap(), ":/images/Resources/alerts_red_icon_20.png"));

    // A native target has no white point to miss, whatever was measured.
    setup.target.whitePoint = CColorTemperature(kNativeWhite);
    // Same window and same measured white as before. In the "above 3" row the icon is showing at
    // this point, so the refresh has to hide it again and not merely leave it hidden.
    refresh(window, setup);
    QVERIFY(icon->isHidden());
    QCOMPARE(text(window, "summary_White_Point_DeltaE"), QStringLiteral("N/A"));
}

void TestInformationDialog::monitorQuestions_data()
{
    QTest::addColumn<int>("hoursResult");
    QTest::addColumn<unsigned char>("primarySource");
    QTest::addColumn<bool>("sixAxis");
    // The monitor notes each question it is asked. The lists are compared whole, so an extra
    // question, a missing one or a changed order fails the row.
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("usage");
    QTest::newRow("all answered") << 0 << (unsigned char)0 << false
                                  << QStringList {"model", "serial", "hours", "firmware",
                                                  "six axis"}
                                  << "1.02"
                                  << "1234.5 hours usage";
    // Source 1 adds one question, "edid", between the firmware and the six-axis one. It is asked
    // although the sample's factory readings are complete; the rows with source 0 do not ask for
    // it.
    QTest::newRow("factory source reads the EDID")
        << 0 << (unsigned char)1 << true
        << QStringList {"model", "serial", "hours", "firmware", "edid", "six axis"} << "1.02"
        << "1234.5 hours usage";
    // A display that does not keep hours still answers the rest, so the firmware is asked for and
    // shown and only the usage is missing.
    QTest::newRow("hours not supported")
        << int(CDDCMonitor::kNotSupported) << (unsigned char)0 << false
        << QStringList {"model", "serial", "hours", "firmware", "six axis"} << "1.02"
        << "N/A";
    // Any other failure of the hours is treated differently from kNotSupported: the firmware
    // question is left out and its label reads N/A, while the six-axis question is still asked.
    QTest::newRow("hours failed on the link")
        << -23 << (unsigned char)0 << false << QStringList {"model", "serial", "hours", "six axis"}
        << "N/A"
        << "N/A";
}

void TestInformationDialog::monitorQuestions()
{
    QFETCH(int, hoursResult);
    QFETCH(unsigned char, primarySource);
    QFETCH(bool, sixAxis);
    QFETCH(QStringList, asked);
    QFETCH(QString, firmware);
    QFETCH(QString, usage);
    LW_Information_Dialog window;
    Setup setup;
    setup.monitor->hoursResult = hoursResult;
    setup.monitor->sixAxis = sixAxis;
    // A failed read leaves the names the monitor object gave.
    setup.monitor->serialNumber.clear();
    setup.primarySource = primarySource;
    refresh(window, setup);
    QCOMPARE(setup.monitor->asked, asked);
    QCOMPARE(text(window, "summary_Display_Firmware_Version"), firmware);
    QCOMPARE(text(window, "summary_Display_Current_Usage"), usage);
    // An empty serial number from the monitor is shown as empty text and not as N/A, which is kept
    // for the case where there is no monitor at all.
    QCOMPARE(text(window, "summary_Display_Serial_Number"), QString());
    QCOMPARE(text(window, "summary_Display_Model_Name"), QStringLiteral("KV-2420"));
    // The time since the last calibration is worked out from the current hours, so either kind of
    // failure blanks it as well.
    if (hoursResult != 0)
        QCOMPARE(text(window, "summary_Display_Last_Calibration"), QStringLiteral("N/A"));
}

void TestInformationDialog::sensorPictureOfTheLastSensor()
{
    LW_Information_Dialog window;
    QLabel *picture = child<QLabel>(window, "label_sensor_icon");
    Setup setup;
    // Its picture is not the one a fresh window starts with, so falling back to the starting
    // picture in the steps below would be noticed.
    setup.result.sensorModelName = QStringLiteral("PR-655");
    refresh(window, setup);
    QVERIFY(samePicture(picture->pixmap(), ":/images/Resources/sensor icon_pr655.png"));
    // Without a sensor the picture of the last one stays; only the texts reset.
    setup.result.sensorModelName.clear();
    refresh(window, setup);
    QVERIFY(samePicture(picture->pixmap(), ":/images/Resources/sensor icon_pr655.png"));
    QCOMPARE(text(window, "summary_Sensor_Model_Name"), QStringLiteral("N/A"));
    // A sensor without a picture of its own keeps it too.
    setup.result.sensorModelName = QStringLiteral("Unheard-of 3000");
    refresh(window, setup);
    QVERIFY(samePicture(picture->pixmap(), ":/images/Resources/sensor icon_pr655.png"));
    QCOMPARE(text(window, "summary_Sensor_Model_Name"), QStringLiteral("Unheard-of 3000"));
}

void TestInformationDialog::refreshStartsFromReset()
{
    LW_Information_Dialog window;
    Setup full;
    refresh(window, full);
    Setup sparse;
    // Empty records and no monitor, refreshed on a window that still shows the full calibration.
    // Anything a refresh failed to clear would remain from the first call.
    sparse.target = CTargetValue();
    sparse.result = CAdjustValue();
    sparse.monitor.reset();
    refresh(window, sparse);
    for (const char *name : kResetLabels) {
        // The names are char pointers, so they are compared by content; a plain == would compare
        // addresses.
        if (qstrcmp(name, "summary_Display_Gamma_Curve_Target") == 0
            || qstrcmp(name, "summary_Display_Contrast_Ratio_Target") == 0
            || qstrcmp(name, "summary_Display_Luminance_Intensity_Target") == 0
            || qstrcmp(name, "summary_Display_Luminance_AutoLuminance") == 0
            || qstrcmp(name, "summary_Primary_Color_source") == 0)
            continue; // always set from the target or the settings
        QCOMPARE(text(window, name), QStringLiteral("N/A"));
    }
    // The primaries have a blank of their own, dashes in place of N/A, which is why they are not
    // in kResetLabels.
    QCOMPARE(text(window, "summary_Primary_Color_Red_xy"), QStringLiteral(" - , - "));
    QCOMPARE(window.windowTitle(), QStringLiteral("Information: Display 1 - KV-2420 / blank"));
    // The file name's tooltip is left as the last profile set it.
    QCOMPARE(child<QLabel>(window, "summary_IC_Profile_File_Name")->toolTip(),
             m_settings->m_home.path() + QStringLiteral("/KV-2420 Office.icc"));
}

void TestInformationDialog::longDescriptionIsElided()
{
    LW_Information_Dialog window;
    // Shown before the refresh so that the layout has given the label its real width, which the
    // shortening of the text depends on.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *description = child<QLabel>(window, "summary_IC_Profile_Description");
    Setup setup;
    const QString longText = QStringLiteral("A profile description far longer than the column "
                                            "it has on the Summary page of this window");
    setup.result.profileDescription = longText;
    refresh(window, setup);
    QVERIFY(description->text() != longText);
    // U+2026 is the ellipsis character. The shortened text must end with it, and the full text
    // moves to the tooltip.
    QVERIFY(description->text().endsWith(QChar(0x2026)));
    QCOMPARE(description->toolTip(), longText);

    // A text that fits must also remove the tooltip, or the previous profile's description would
    // stay on the label.
    setup.result.profileDescription = QStringLiteral("Short");
    refresh(window, setup);
    QCOMPARE(description->text(), QStringLiteral("Short"));
    QCOMPARE(description->toolTip(), QString());
}

void TestInformationDialog::keepsCopiesOfTheRecords()
{
    LW_Information_Dialog window;
    // Held by pointer so that target, result and monitor can be destroyed while the window lives
    // on. If the window had kept their addresses, the clicks below would read freed memory.
    auto setup = std::make_unique<Setup>();
    refresh(window, *setup);
    setup.reset();
    // The options recompute from the window's own copies.
    child<QCheckBox>(window, "curves_Show_type_Uncalibrated_checkBox")->setChecked(true);
    child<QCheckBox>(window, "color_tracking_DeltaE_Show_Dark_Values_checkBox")->setChecked(true);
    auto *curves = child<LW_curves_graph>(window, "widget_Curves_Graph");
    // One target curve, three calibrated and three uncalibrated, one for each colour, since All is
    // the default colour choice.
    QCOMPARE(curves->splines().size(), 1 + 3 + 3);
    auto *tracking = child<LW_tracking_graph>(window, "widget_Color_Tracking_Graph");
    // All 32 steps of the sample series count once the dark values are included.
    QCOMPARE(tracking->stepsShown(), 32u);
}

void TestInformationDialog::gamutTab_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("targetGamut");
    QTest::addColumn<bool>("displayGamut");
    QTest::addColumn<bool>("targetWhite");
    QTest::newRow("sample") << Change([](Setup &) {}) << true << true << true;
    // A native gamut has no target triangle to draw, so only that box is disabled. A custom one,
    // in the next row, keeps it.
    QTest::newRow("native gamut") << Change([](Setup &s) {
        s.target.colorGamutType = CTargetValue::ColorGamutNative;
    }) << false << true << true;
    QTest::newRow("custom gamut") << Change([](Setup &s) {
        s.target.colorGamutType = CTargetValue::ColorGamutCustom;
    }) << true << true << true;
    QTest::newRow("native white") << Change([](Setup &s) {
        s.target.whitePoint = CColorTemperature(kNativeWhite);
    }) << true << true << false;
    // One missing primary is enough to make the display's triangle invalid, and the target's gamut
    // and white are not affected.
    QTest::newRow("no measured blue")
        << Change([](Setup &s) { s.result.colorValue.correctedBlue = CCIEXYZ(); }) << true << false
        << true;
}

void TestInformationDialog::gamutTab()
{
    QFETCH(Change, change);
    QFETCH(bool, targetGamut);
    QFETCH(bool, displayGamut);
    QFETCH(bool, targetWhite);
    LW_Information_Dialog window;
    window.resize(704, 726);
    // The graph needs its final size before its picture can be examined, so the window is shown
    // and the gamut tab, index 1, is brought to the front before the refresh.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
    Setup setup;
    change(setup);
    refresh(window, setup);
    QCOMPARE(child<QCheckBox>(window, "color_gamut_Target_gamut_checkBox")->isEnabled(),
             targetGamut);
    QCOMPARE(child<QCheckBox>(window, "color_gamut_Display_gamut_checkBox")->isEnabled(),
             displayGamut);
    QCOMPARE(child<QCheckBox>(window, "color_gamut_Target_White_Point_checkBox")->isEnabled(),
             targetWhite);

    // The display gamut (shown by default) fills its triangle; the middle of
    // the measured primaries is coloured only when the gamut is valid.
    auto *graph = child<LW_gamut_graph>(window, "widget_Color_Gamut_Graph");
    graph->refreshPixmap(true);
    const QImage picture = graph->grab().toImage();
    // The mean of the three sample primaries, about (0.363, 0.330), lies inside the triangle
    // whatever its scale on screen. DataToDrawPoint converts it to a pixel with the plot rectangle
    // of the same widget that was grabbed.
    const QPointF middle = graph->DataToDrawPoint((0.64 + 0.30 + 0.15) / 3.0,
                                                  (0.33 + 0.60 + 0.06) / 3.0, graph->plotRect());
    const QColor colour = picture.pixelColor(middle.toPoint());
    // The fill may be almost without colour near the white point, so brightness above 200 counts
    // as well as saturation. The black background satisfies neither, which is the expected result
    // when the gamut is invalid.
    QCOMPARE(colour.saturation() > 0 || colour.value() > 200, displayGamut);
}

void TestInformationDialog::colourSpaceNamesTheDiagram()
{
    LW_Information_Dialog window;
    auto *graph = child<LW_gamut_graph>(window, "widget_Color_Gamut_Graph");
    QVERIFY(graph->GetShowGraphLabel());
    QCOMPARE(graph->GetGraphLabelString(), QStringLiteral("CIE 1931 xy"));
    child<QRadioButton>(window, "color_gamut_Colorspace_CIEuv_radioButton")->click();
    QCOMPARE(graph->GetGraphLabelString(), QStringLiteral("CIE 1976 u'v'"));
    // Index 1 is u'v' and 0 is xy, the same numbers that the colour space option has in the
    // settings.
    QCOMPARE(graph->colorspaceIndex(), 1);
    child<QRadioButton>(window, "color_gamut_Colorspace_CIExy_radioButton")->click();
    QCOMPARE(graph->GetGraphLabelString(), QStringLiteral("CIE 1931 xy"));
}

void TestInformationDialog::curveSets_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<Change>("change");
    // Each curve as "target" or the curve's index in the measurements, with
    // its pen's colour name.
    QTest::addColumn<QStringList>("curves");
    // The expected lists also fix the drawing order: target, calibrated, uncalibrated, correction.
    // In the measurements the indices 0 to 2 are uncalibrated, 6 to 8 calibrated and 9 to 11 the
    // correction, each in the order red, green, blue; blue correction is thus 11.
    const QStringList all = {"Target", "Calibrated", "Uncalibrated", "Correction"};
    const Change none = [](Setup &) {};
    QTest::newRow("red, every type")
        << "Red" << all << none
        << QStringList {"target #ffffff", "6 #ff0000", "0 #ff0000", "9 #ff0000"};
    QTest::newRow("all colours, the defaults")
        << "All" << QStringList {"Target", "Calibrated"} << none
        << QStringList {"target #ffffff", "6 #ff0000", "7 #00ff00", "8 #0000ff"};
    QTest::newRow("blue correction")
        << "Blue" << QStringList {"Correction"} << none << QStringList {"11 #0000ff"};
    // The target box is checked in this row, yet no target curve is expected, because a native
    // tone curve has no formula to draw.
    QTest::newRow("native tone curve: no target curve") << "Green" << all << Change([](Setup &s) {
        s.target.gammaType = CTargetValue::GammaNative;
    }) << QStringList {"7 #00ff00", "1 #00ff00", "10 #00ff00"};
}

void TestInformationDialog::curveSets()
{
    QFETCH(QString, colour);
    QFETCH(QStringList, types);
    QFETCH(Change, change);
    QFETCH(QStringList, curves);
    LW_Information_Dialog window;
    Setup setup;
    change(setup);
    refresh(window, setup);
    // Each of the four boxes is set explicitly, including those that must be off, because a fresh
    // record already has Target and Calibrated checked.
    for (const QString &type : {QStringLiteral("Target"), QStringLiteral("Calibrated"),
                                QStringLiteral("Uncalibrated"), QStringLiteral("Correction")})
        child<QCheckBox>(window,
                         qPrintable(QStringLiteral("curves_Show_type_%1_checkBox").arg(type)))
            ->setChecked(types.contains(type));
    child<QRadioButton>(window,
                        qPrintable(QStringLiteral("curves_Show_color_%1_radioButton").arg(colour)))
        ->click();

    auto *graph = child<LW_curves_graph>(window, "widget_Curves_Graph");
    QCOMPARE(graph->splines().size(), curves.size());
    QCOMPARE(graph->pens().size(), curves.size());
    // Curves and pens are two parallel lists: the pen at an index belongs to the curve at the same
    // index, and the sizes were compared above so neither access can run past its end.
    for (int i = 0; i < curves.size(); ++i) {
        const QStringList expected = curves[i].split(QLatin1Char(' '));
        const QPen pen = graph->pens()[i];
        QCOMPARE(pen.color().name(), expected[1]);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
        QCOMPARE(pen.style(), Qt::SolidLine);
        const CSpline &curve = graph->splines()[i];
        if (expected[0] == QLatin1String("target")) {
            QCOMPARE(pen.widthF(), 2.0);
            // The target is an ideal 2.2 curve held as a spline, so a small error is allowed. At
            // 0.5 the formula gives about 0.218.
            QVERIFY(qAbs(curve.GetYValX(0.5) - std::pow(0.5, 2.2)) < 0.01);
        } else {
            QCOMPARE(pen.widthF(), 1.0);
            const CSpline &stored = setup.result.colorValue.curves[expected[0].toInt()];
            // One sample point suffices to recognise the stored curve, since the window should
            // draw the same spline and not a recalculated one.
            QCOMPARE(curve.GetYValX(0.35), stored.GetYValX(0.35));
        }
    }
    QCOMPARE(child<QCheckBox>(window, "curves_Show_type_Target_checkBox")->isEnabled(),
             setup.target.gammaType != CTargetValue::GammaNative);
}

void TestInformationDialog::trackingThreshold_data()
{
    QTest::addColumn<double>("darkStep");
    QTest::addColumn<bool>("includeDark");
    QTest::addColumn<unsigned int>("steps");
    // Steps 3 to 10 of the series are above 5 cd/m2; step 2 is set.
    QTest::newRow("at 5 cd/m2") << 5.0 << false << 9u;
    QTest::newRow("just below") << 4.99 << false << 8u;
    QTest::newRow("dark values included") << 4.99 << true << 11u;
}

void TestInformationDialog::trackingThreshold()
{
    QFETCH(double, darkStep);
    QFETCH(bool, includeDark);
    QFETCH(unsigned int, steps);
    // Set before the window is built, because the constructor is what reads the stored options.
    m_settings->preferences->SetInformation_Show_ColorTracking_IncludeDarkValues(includeDark);
    LW_Information_Dialog window;
    Setup setup;
    QList<CCIEXYZ> &grey = setup.result.colorValue.correctedGreySeries;
    grey = greySeries(11, 120.0, 0.3);
    // Index 2 is the one the rows are about. Replacing it puts its luminance exactly at or just
    // under the limit, whatever the series held there.
    grey[2] = d65(darkStep);
    // Black at nothing at all counts as well when dark values are included.
    grey[0] = CCIEXYZ();
    refresh(window, setup);
    auto *graph = child<LW_tracking_graph>(window, "widget_Color_Tracking_Graph");
    QCOMPARE(graph->stepsShown(), steps);

    // The figures are those of the same steps.
    QList<delta_e_point> points;
    (void)CColorCalcUtils().CalculateAllDeltaEResults(&setup.result.colorValue, &setup.target,
                                                      points, includeDark ? 0.0 : 5.0);
    delta_e_max_avg_results figures;
    (void)CColorCalcUtils().CalculateAvgMaxValues(points, figures);
    QCOMPARE(text(window, "color_tracking_DeltaE_Value_label"),
             QLocale().toString(figures.avgDeltaE94, 'f', 2));
    QCOMPARE(text(window, "color_tracking_DeltaE_Maximum_Value_label"),
             QLocale().toString(figures.maxDeltaE94, 'f', 2));
    QCOMPARE(graph->averageShown(), figures.avgDeltaE94);

    // Changing the option recomputes at once.
    child<QCheckBox>(window, "color_tracking_DeltaE_Show_Dark_Values_checkBox")->toggle();
    // The toggle inverts the row's option. With dark values first on, the count falls to 8, plus
    // one if the dark step reaches 5 cd/m2; with them first off it rises to all 11.
    QCOMPARE(graph->stepsShown(), includeDark ? 8u + (darkStep >= 5.0) : 11u);
    child<QCheckBox>(window, "color_tracking_DeltaE_Show_Average_checkBox")->setChecked(false);
    // The graph reports -1.0 when no average line is to be drawn. A real average cannot be
    // negative, so the two cannot be confused.
    QCOMPARE(graph->averageShown(), -1.0);
}

void TestInformationDialog::moreGreyStepsThanTheGraphHolds()
{
    m_settings->preferences->SetInformation_Show_ColorTracking_IncludeDarkValues(1);
    LW_Information_Dialog window;
    Setup setup;
    // 300 steps: the first 257 on target, the rest off it, so the figures show
    // whether the last ones were counted.
    QList<CCIEXYZ> &grey = setup.result.colorValue.correctedGreySeries;
    grey = greySeries(300, 120.0, 0.3);
    // The 43 steps from index 257 to 299 keep their luminance and change only their chromaticity,
    // so a larger maximum can be traced to them.
    for (int i = 257; i < 300; ++i)
        grey[i] = d65(grey[i].Y, 0.3250, 0.3400);
    // With a DICOM target the DICOM tab would normally have figures. The zeros checked below are
    // then due to the length of the series and not to the kind of target.
    setup.target.gammaType = CTargetValue::GammaDICOM;
    refresh(window, setup);

    auto *graph = child<LW_tracking_graph>(window, "widget_Color_Tracking_Graph");
    QCOMPARE(graph->stepsShown(), LW_tracking_graph::kMaxSteps);
    QList<delta_e_point> points;
    (void)CColorCalcUtils().CalculateAllDeltaEResults(&setup.result.colorValue, &setup.target,
                                                      points, 0.0);
    delta_e_max_avg_results figures;
    (void)CColorCalcUtils().CalculateAvgMaxValues(points, figures);
    // The calculator takes all 300 steps, while the graph stops at kMaxSteps. The label must show
    // the maximum over the full series, even where the step that causes it is not drawn.
    QCOMPARE(points.size(), 300);
    QCOMPARE(text(window, "color_tracking_DeltaE_Maximum_Value_label"),
             QLocale().toString(figures.maxDeltaE94, 'f', 2));
    QVERIFY(graph->stepDeltaEAt(0) < figures.maxDeltaE94);

    // The DICOM figures refuse a series this long.
    auto *dicom = child<LW_dicom_graph>(window, "widget_DICOM_Graph");
    QCOMPARE(dicom->jndIntervals(), 0);
    QCOMPARE(dicom->contrastIntervals(), 0);
    QCOMPARE(text(window, "dicom_Graph_JND_PER_DDL_Average_label"), QStringLiteral("N/A"));
    QCOMPARE(text(window, "dicom_Graph_Contrast_Response_label_1"), QStringLiteral("N/A"));
}

void TestInformationDialog::dicomConformance()
{
    LW_Information_Dialog window;
    auto *dicom = child<LW_dicom_graph>(window, "widget_DICOM_Graph");
    QLabel *icon = child<QLabel>(window, "dicom_Graph_Contrast_Response_Error_Icon_label");
    QLabel *jndIndex = child<QLabel>(window, "dicom_Graph_Contrast_Response_label_2");

    Setup setup;
    setup.target.gammaType = CTargetValue::GammaDICOM;
    // 18 steps give 17 intervals. The series follows the DICOM curve itself, so it must stay
    // within the limits and the error icon stays hidden.
    setup.result.colorValue.correctedGreySeries = dicomSeries(18);
    refresh(window, setup);
    QCOMPARE(dicom->jndIntervals(), 17);
    QCOMPARE(dicom->contrastIntervals(), 17);
    QVERIFY(text(window, "dicom_Graph_JND_PER_DDL_Average_label") != QStringLiteral("N/A"));
    // Counts the characters after the decimal point, so the deviation must be shown with three
    // decimals whatever its value.
    QCOMPARE(
        text(window, "dicom_Graph_JND_PER_DDL_STDDEV_label").section(QLatin1Char('.'), 1).size(),
        3);
    QVERIFY(icon->isHidden());
    QVERIFY(!jndIndex->isHidden());
    QVERIFY(jndIndex->text().startsWith(QStringLiteral("at JND Index ")));
    QVERIFY(!text(window, "dicom_Graph_Contrast_Response_label_1").endsWith(QLatin1Char('%')));

    // Gamma 2.2 over the same range is far outside the 10 % limit.
    setup.result.colorValue.correctedGreySeries = greySeries(18, 300.0, 0.5);
    refresh(window, setup);
    QVERIFY(!icon->isHidden());
    // 19.45 is the largest deviation in percent, well above 10, and it is shown without a percent
    // sign. The second label names the JND index where it occurs.
    QCOMPARE(text(window, "dicom_Graph_Contrast_Response_label_1"), QStringLiteral("19.45"));
    QCOMPARE(jndIndex->text(), QStringLiteral("at JND Index 166.8"));

    // The longest series the figures take fills every interval.
    setup.result.colorValue.correctedGreySeries = dicomSeries(256);
    refresh(window, setup);
    QCOMPARE(dicom->jndIntervals(), 255);
    QCOMPARE(dicom->contrastIntervals(), 255);

    // Not a DICOM target: nothing to show.
    setup.target.gammaType = CTargetValue::GammaValue;
    refresh(window, setup);
    QCOMPARE(dicom->jndIntervals(), 0);
    QCOMPARE(dicom->contrastIntervals(), 0);
    QCOMPARE(text(window, "dicom_Graph_JND_PER_DDL_Average_label"), QStringLiteral("N/A"));
    QCOMPARE(text(window, "dicom_Graph_JND_PER_DDL_STDDEV_label"), QStringLiteral("N/A"));
    QCOMPARE(text(window, "dicom_Graph_Contrast_Response_label_1"), QStringLiteral("N/A"));
    QVERIFY(icon->isHidden());
    QVERIFY(jndIndex->isHidden());
    QCOMPARE(jndIndex->text(), QString());
}

void TestInformationDialog::dicomGraphTypeFollowsTheButtons()
{
    LW_Information_Dialog window;
    auto *dicom = child<LW_dicom_graph>(window, "widget_DICOM_Graph");
    auto *jndBox = child<QGroupBox>(window, "dicom_Graph_JND_PER_DDL_groupBox");
    auto *contrastBox = child<QGroupBox>(window, "dicom_Graph_Contrast_Response_groupBox");
    QVERIFY(dicom->isJndPerDdlView());
    QVERIFY(jndBox->isEnabled());
    QVERIFY(!contrastBox->isEnabled());
    // click() acts as a user would. The view changes at once, and the group of options belonging
    // to the other view is disabled.
    child<QRadioButton>(window, "dicom_Graph_Contrast_Response_radioButton")->click();
    QVERIFY(!dicom->isJndPerDdlView());
    QVERIFY(!jndBox->isEnabled());
    QVERIFY(contrastBox->isEnabled());
    // A refresh keeps the view the buttons choose.
    Setup setup;
    refresh(window, setup);
    QVERIFY(!dicom->isJndPerDdlView());
}

void TestInformationDialog::viewOptionsOfFreshSettings()
{
    LW_Information_Dialog window;
    const QList<QAbstractButton *> buttons = viewOptions(window);
    // 22 check boxes and 8 radio buttons: two for the colour space, two for the DICOM graph and
    // four for the curve colour. A new option in the form makes this fail until the number and, if
    // it is on by default, kCheckedByDefault are updated.
    QCOMPARE(buttons.size(), 22 + 8);
    for (const QAbstractButton *button : buttons)
        QVERIFY2(button->isChecked() == kCheckedByDefault.contains(button->objectName()),
                 qPrintable(button->objectName()));
}

void TestInformationDialog::viewOptionsRestoredAndStored()
{
    // A reference to the record the window works on, so values the window stores on closing can be
    // read through it without loading anything again.
    CPreferences &p = *m_settings->preferences;
    // Every option the other way round from its default.
    p.SetInformation_Show_Gamut_Colorspace_Type(1);
    p.SetInformation_Show_Gamut_ShowBlackbodyCurve(1);
    p.SetInformation_Show_Gamut_Target_White_Point(1);
    p.SetInformation_Show_Gamut_ShowDisplayGamut(0);
    p.SetInformation_Show_Gamut_ShowAdobeRGBGamut(1);
    p.SetInformation_Show_Gamut_ShowsRGBGamut(0);
    p.SetInformation_Show_Gamut_ShowNTSCGamut(1);
    p.SetInformation_Show_Gamut_ShowSMPTECGamut(1);
    p.SetInformation_Show_Gamut_ShowHDTVGamut(1);
    p.SetInformation_Show_Gamut_ShowTargetGamut(1);
    p.SetInformation_Show_Gamut_ShowDigitalCinemaGamut(1);
    p.SetInformation_Show_Gamut_ShowBT2020Gamut(7); // any value but 0 is on
    p.SetInformation_Show_ColorTracking_IncludeDarkValues(1);
    p.SetInformation_Show_ColorTracking_ShowAverage(0);
    p.SetInformation_Show_DICOM_GraphType(1);
    p.SetInformation_Show_DICOM_JNDperDDL_ShowAverage(0);
    p.SetInformation_Show_DICOM_JNDperDDL_ShowLinearFit(0);
    p.SetInformation_Show_DICOM_ContrastResponse_ShowBartenModel(0);
    p.SetInformation_Show_DICOM_ContrastResponse_ShowTenPercentLimits(0);
    p.SetInformation_Show_DICOM_ContrastResponse_ShowTwentyPercentLimits(0);
    p.SetInformation_Show_Curves_ShowTarget(0);
    p.SetInformation_Show_Curves_ShowCalibrated(0);
    p.SetInformation_Show_Curves_ShowUnCalibrated(1);
    p.SetInformation_Show_Curves_ShowCorrection(1);
    // 2 selects Green. The curve colour is a choice out of four, so it has no opposite, and Blue
    // is 3, as the check after closing shows.
    p.SetInformation_Show_Curves_ShowCurveColor(2);

    LW_Information_Dialog window;
    // Every default option off, and Green chosen of the curve colours.
    const QStringList off = kCheckedByDefault
        + QStringList {"curves_Show_color_Red_radioButton", "curves_Show_color_Blue_radioButton"};
    for (const QAbstractButton *button : viewOptions(window))
        QVERIFY2(button->isChecked() != off.contains(button->objectName()),
                 qPrintable(button->objectName()));
    // The graphs took the restored state.
    QCOMPARE(child<LW_gamut_graph>(window, "widget_Color_Gamut_Graph")->colorspaceIndex(), 1);
    QVERIFY(!child<LW_dicom_graph>(window, "widget_DICOM_Graph")->isJndPerDdlView());

    // Changed options reach the settings (in memory) when the window closes.
    child<QRadioButton>(window, "curves_Show_color_Blue_radioButton")->click();
    child<QCheckBox>(window, "color_gamut_NTSC_gamut_checkBox")->setChecked(false);
    child<QRadioButton>(window, "color_gamut_Colorspace_CIExy_radioButton")->click();
    window.show();
    // Closing is what writes the options back. The clicks above change the window and its graphs,
    // and the record is compared only after this call.
    QVERIFY(window.close());
    QCOMPARE(p.Information_Show_Curves_ShowCurveColor, 3);
    QCOMPARE(p.Information_Show_Gamut_ShowNTSCGamut, 0);
    QCOMPARE(p.Information_Show_Gamut_Colorspace_Type, 0);
    // It was stored as 7 and comes back as 1: the window writes the state of the box, not the
    // number it read.
    QCOMPARE(p.Information_Show_Gamut_ShowBT2020Gamut, 1);
    // This option and the two after it were not touched in the window, and must be written back
    // unchanged.
    QCOMPARE(p.Information_Show_DICOM_GraphType, 1);
    QCOMPARE(p.Information_Show_Curves_ShowCorrection, 1);
    QCOMPARE(p.Information_Show_Gamut_ShowDisplayGamut, 0);

    // Reopened in the same run it comes back as it was closed.
    LW_Information_Dialog again;
    QVERIFY(checked(again, "curves_Show_color_Blue_radioButton"));
    QVERIFY(!checked(again, "color_gamut_NTSC_gamut_checkBox"));
    QVERIFY(checked(again, "color_gamut_Colorspace_CIExy_radioButton"));
}

void TestInformationDialog::escapeStoresNothing()
{
    CPreferences &p = *m_settings->preferences;
    p.SetInformationWindowPosition(QPoint(40, 50));
    LW_Information_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is moved and an option changed so that there is something to store. Escape must
    // leave both as they were in the record, unlike close().
    window.move(200, 210);
    child<QCheckBox>(window, "color_gamut_HDTV_gamut_checkBox")->setChecked(true);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(p.InformationWindowPosition, QPoint(40, 50));
    QCOMPARE(p.Information_Show_Gamut_ShowHDTVGamut, 0);
}

void TestInformationDialog::storedPosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("shownAt");
    QTest::newRow("on the screen") << QPoint(120, 130) << QPoint(120, 130);
    // QRect::bottomRight() is the last point inside the rectangle, so the corner is still on the
    // screen and one pixel further right is not.
    const QPoint corner = QGuiApplication::primaryScreen()->availableGeometry().bottomRight();
    QTest::newRow("on the screen's edge") << corner << corner;
    QTest::newRow("just past the edge") << corner + QPoint(1, 0) << QPoint(33, 44);
    // An x of 99999 is on no screen, so a record holding it is treated like one with an unusable
    // position and the window stays where it was put.
    QTest::newRow("none stored") << QPoint(99999, 130) << QPoint(33, 44);
    QTest::newRow("off every screen") << QPoint(5000, 4000) << QPoint(33, 44);
}

void TestInformationDialog::storedPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, shownAt);
    // The rows assume a single screen. A second one could contain the points that are meant to be
    // off the screen.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    m_settings->preferences->SetInformationWindowPosition(stored);
    LW_Information_Dialog window;
    // Gives the window a known place before it is shown. A refused position must leave it there,
    // and an accepted one must move it away.
    window.move(33, 44);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), shownAt);
    // Each show goes back to the stored position.
    window.hide();
    window.move(60, 70);
    window.show();
    // If the stored position was refused, the second show leaves the window at (60, 70) where it
    // was just moved. Otherwise it returns to the stored point, since hiding does not store the
    // new place.
    QCOMPARE(window.pos(), shownAt == QPoint(33, 44) ? QPoint(60, 70) : shownAt);
}

void TestInformationDialog::closedAtTheEdgeKeepsThePosition()
{
    CPreferences &p = *m_settings->preferences;
    p.SetInformationWindowPosition(QPoint(300, 310));
    LW_Information_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With x at 0 the window touches the screen's left edge, and such a position is not stored on
    // closing. The earlier (300, 310) survives.
    window.move(0, 250);
    QVERIFY(window.close());
    QCOMPARE(p.InformationWindowPosition, QPoint(300, 310));
    // The next show moves it there.
    window.show();
    QCOMPARE(window.pos(), QPoint(300, 310));
    // Well inside the screen, so this time closing does replace the stored position. It also shows
    // that the refusal above concerned that one place and not the window for good.
    window.move(150, 160);
    QVERIFY(window.close());
    QCOMPARE(p.InformationWindowPosition, QPoint(150, 160));
}

void TestInformationDialog::withoutSettings()
{
    // Only the pointer the window goes by is cleared, and before the window is built. The record
    // itself remains in m_settings, so cleanup() still works as usual.
    m_settings->control.preferences = nullptr;
    LW_Information_Dialog window;
    // The form's own initial states stay.
    QVERIFY(!checked(window, "color_gamut_Display_gamut_checkBox"));
    QVERIFY(!checked(window, "curves_Show_type_Calibrated_checkBox"));
    QVERIFY(checked(window, "curves_Show_color_All_radioButton"));
    Setup setup;
    window.UpdateData(QStringLiteral("Display 1"), &setup.target, &setup.result,
                      setup.monitor.get());
    QCOMPARE(text(window, "summary_Display_Luminance_Intensity_Calibrated"),
             QStringLiteral("120.0 cd/m2"));
    window.show();
    // Closing normally stores the options and the position. With no record it must still be
    // accepted.
    QVERIFY(window.close());
}

void TestInformationDialog::copySummaryBeforeRefresh()
{
    LW_Information_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Emptied first, so that the text found afterwards can only come from this key press.
    QApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // The first tab is copied as text, with the markup of the linked captions left in. The lone
    // "N/A" after the primaries is their source, which has no caption.
    const QStringList lines = {
        "---- Information ----",
        "--- White Point ---",
        "Target: K <u>Black Body</u>",
        "Target: x,y <u>(CIE x,y)</u>",
        "Calibrated: N/A <u>Black Body</u>",
        "Calibrated: N/A <u>(CIE x,y)</u>",
        "Delta E: N/A",
        "--- Display Luminance ---",
        "Target: <u>Intensity</u> N/A",
        "Calibrated: <u>Intensity</u> N/A",
        "Target: <u>Black Level</u> N/A",
        "Calibrated: <u>Black Level</u> N/A",
        "Auto Luminance: N/A",
        "--- Gamma Curve ---",
        "Target: N/A",
        "Calibration Steps: N/A",
        "--- ICC Profile ---",
        "File Name: N/A",
        "Description: N/A",
        "--- Primary Colors ---",
        "Red: x,y",
        "Green: x,y",
        "Blue: x,y",
        "N/A",
        "--- Contrast Ratio ---",
        "Target: N/A",
        "Calibrated: N/A",
        "--- Display Monitor ---",
        "Model: N/A",
        "Serial #: N/A",
        "Firmware: N/A",
        "Current Usage: N/A",
        "Last Calibration: N/A",
        "Calibration Date: N/A",
        "--- Calibration Sensor ---",
        "Model: N/A",
        "Serial #: N/A",
    };
    // Lines are separated by CR LF, and the last one is ended as well.
    QCOMPARE(QApplication::clipboard()->text(), lines.join(QStringLiteral("\r\n")) + "\r\n");
}

void TestInformationDialog::copySummaryWithFullDescription()
{
    LW_Information_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Setup setup;
    const QString longText = QStringLiteral("A profile description far longer than the column "
                                            "it has on the Summary page of this window");
    setup.result.profileDescription = longText;
    refresh(window, setup);
    // Called by name through the meta-object, as in copyGraphs. The compiler does not check the
    // string, so after a rename the call fails at run time and the clipboard is not updated.
    QMetaObject::invokeMethod(&window, "copyToClipboard");
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The line end after the last line gives an empty 38th entry when the text is split. The
    // indices below count from 0, so lines[18] is the 19th line.
    QCOMPARE(lines.size(), 38); // 37 lines, each ended
    QCOMPARE(lines[0], QStringLiteral("---- Information: Display 1 - KV-2420 / Office ----"));
    QCOMPARE(lines[2], QStringLiteral("Target:      6,505 K <u>Black Body</u>"));
    QCOMPARE(lines[9], QStringLiteral("Calibrated: <u>Intensity</u> 120.0 cd/m2"));
    // The label itself may be showing a shortened text at this point; the copy must hold the whole
    // description.
    QCOMPARE(lines[18], QStringLiteral("Description: ") + longText);
    QCOMPARE(lines[23], QStringLiteral("Calibration Sensor"));
    QCOMPARE(lines[31], QStringLiteral("Current Usage: 1234.5 hours usage"));
}

// Tabs 1 to 4 are the graphs, and tab 0 is the Summary, which is copied as text. Gamut and DICOM
// add the current diagram or view to the label, so DICOM has a row for each view.
void TestInformationDialog::copyGraphs_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<bool>("contrastView");
    QTest::addColumn<QString>("label");
    QTest::newRow("gamut") << 1 << "widget_Color_Gamut_Graph" << false
                           << "Color Gamut - CIE 1931 xy";
    QTest::newRow("curves") << 2 << "widget_Curves_Graph" << false << "Curves";
    QTest::newRow("tracking") << 3 << "widget_Color_Tracking_Graph" << false << "Color Tracking";
    QTest::newRow("dicom, JND per DDL")
        << 4 << "widget_DICOM_Graph" << false << "DICOM Conformance - JND per DDL";
    QTest::newRow("dicom, contrast response")
        << 4 << "widget_DICOM_Graph" << true << "DICOM Conformance - Contrast Response";
}

void TestInformationDialog::copyGraphs()
{
    QFETCH(int, tab);
    QFETCH(QString, graph);
    QFETCH(bool, contrastView);
    QFETCH(QString, label);
    LW_Information_Dialog window;
    window.resize(704, 726);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Setup setup;
    setup.target.gammaType = CTargetValue::GammaDICOM;
    setup.result.colorValue.correctedGreySeries = dicomSeries(18);
    refresh(window, setup);
    // Clicked after the refresh and before the copy, since the label in the picture names the view
    // that is active at that moment.
    if (contrastView)
        child<QRadioButton>(window, "dicom_Graph_Contrast_Response_radioButton")->click();
    child<QTabWidget>(window, "tabWidget")->setCurrentIndex(tab);
    auto *plot = child<Plotter>(window, qPrintable(graph));
    // Taken before the copy as the reference for the last check, together with the label's state
    // and text.
    const QImage onScreen = plot->grab().toImage();
    const bool labelShown = plot->GetShowGraphLabel();
    const QString labelText = plot->GetGraphLabelString();

    // What the graph shows while the picture is taken.
    QString labelInPicture;
    // The starting values are the opposite of what is expected, so the test fails if the clipboard
    // signal never comes.
    bool whiteInPicture = false;
    bool zoomButtonsInPicture = true;
    QMetaObject::Connection watch =
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [&] {
            labelInPicture = plot->GetShowGraphLabel() ? plot->GetGraphLabelString() : QString();
            whiteInPicture = plot->isWhiteBackground();
            zoomButtonsInPicture = plot->zoomInButton()->isVisible();
        });
    QApplication::clipboard()->setText(QStringLiteral("text before"));
    QMetaObject::invokeMethod(&window, "copyToClipboard");
    // The lambda holds references to locals, while its context object, the test itself, lives on.
    // Left connected, it would write to dead variables when a later row changes the clipboard.
    disconnect(watch);

    QCOMPARE(labelInPicture, label);
    QVERIFY(whiteInPicture);
    QVERIFY(!zoomButtonsInPicture);
    // Inside the plot, near its top, the background.
    const QPoint background = plot->plotRect().topLeft() + QPoint(plot->plotRect().width() / 4, 3);
    const QImage picture = QApplication::clipboard()->image();
    QCOMPARE(picture.size(), plot->size());
    QCOMPARE(QColor(picture.pixel(background)), QColor(Qt::white));
    // The picture replaces the earlier text; both must not be on the clipboard together.
    QVERIFY(QApplication::clipboard()->text().isEmpty());

    // The graph on screen is as it was.
    QVERIFY(!plot->isWhiteBackground());
    QVERIFY(plot->zoomInButton()->isVisible());
    QCOMPARE(plot->GetShowGraphLabel(), labelShown);
    QCOMPARE(plot->GetGraphLabelString(), labelText);
    QCOMPARE(QColor(onScreen.pixel(background)), QColor(Qt::black));
    // Compares the whole widget pixel by pixel, which also covers details that the single checks
    // above do not name.
    QVERIFY(plot->grab().toImage() == onScreen);
}

void TestInformationDialog::ctrlCPutsThePicture()
{
    LW_Information_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Keyboard shortcuts belong to the active window, so it is activated before the key is sent.
    QApplication::setActiveWindow(&window);
    child<QTabWidget>(window, "tabWidget")->setCurrentIndex(2);
    QApplication::clipboard()->setText(QStringLiteral("text before"));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // The same shortcut that copies text on the Summary tab puts an image on the clipboard from a
    // graph tab, and the text placed before is gone.
    QVERIFY(!QApplication::clipboard()->image().isNull());
    QVERIFY(QApplication::clipboard()->text().isEmpty());
}

void TestInformationDialog::contextMenuHoldsCopy()
{
    LW_Information_Dialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList entries;
    // The menu runs an event loop of its own and holds up the code that opened it. The timer has
    // to be started beforehand so that it fires inside that loop, reads the entries and closes the
    // menu; without it the sendEvent below would not return.
    QTimer::singleShot(0, this, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // Text and shortcut are joined into one string for each entry. The portable form of
            // the key sequence is the same on each platform.
            for (const QAction *action : menu->actions())
                entries << action->text() + QLatin1Char('|')
                        + action->shortcut().toString(QKeySequence::PortableText);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            window.mapToGlobal(QPoint(10, 10)));
    // Delivered directly, so the menu has been opened, read and closed by the time the next line
    // runs. If no menu had appeared, the list would be empty and the comparison would fail.
    QApplication::sendEvent(&window, &event);
    QCOMPARE(entries, QStringList {QStringLiteral("&Copy|Ctrl+C")});
    // The menu is gone, the action stays.
    QCOMPARE(window.findChildren<QMenu *>().size(), 0);
    // The copy action belongs to the tab widget and not to the menu, so deleting the menu does not
    // take the shortcut away.
    QCOMPARE(child<QTabWidget>(window, "tabWidget")->actions().size(), 1);
}

// Every text the window looks up, whatever its context, driven through a
// DICOM calibration with every graph, is one every shipped catalogue holds.
void TestInformationDialog::reportTextsAreInTheCatalogues()
{
#ifndef LUMENVALE_LUPDATE_PROJECT
    // Reported as skipped and not as passed, so a build without lupdate does not look as if the
    // catalogues had been checked.
    QSKIP("lupdate was not found when the tests were configured");
#else
    // The window is built inside the callback, so that the texts it looks up on construction are
    // recorded along with those of the refresh.
    const QStringList missing =
        cataloguetexts::lookupsNotInCatalogues(cataloguetexts::thisProject(), [&] {
            LW_Information_Dialog window;
            Setup setup;
            setup.target.gammaType = CTargetValue::GammaDICOM;
            // The series that dicomConformance finds outside the limit, so the texts for a failed
            // conformance are looked up too.
            setup.result.colorValue.correctedGreySeries = greySeries(18, 300.0, 0.5);
            refresh(window, setup);
        });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
#endif
}

// Supplies main() with an application object and runs the slots. The class is declared in this
// source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(TestInformationDialog)
#include "tst_lw_information_dialog.moc"
