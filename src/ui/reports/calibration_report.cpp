/*
 * Fills and drives a calibration report that two host windows share: a summary page and graphs of
 * the gamut, the tone curves, the tracking and the DICOM response. fill() takes the target, the
 * result and the host's display values, writes the labels and then redraws the graph data through
 * updateCurves(), updateTracking() and updateDicom(). The summary must be reset before it is
 * filled, because many fields are written only when a value exists. setUpGraphs() blocks the
 * graphs and unblockGraphs() lets them go. The widgets themselves hold the view options: the
 * update methods read the check boxes, and the settings are restored into and stored from them.
 * Where the two hosts differ, the code branches on m_host.
 */
#include "ui/reports/calibration_report.h"

#include "colour/adjust_value.h"
#include "colour/colour_difference.h"
#include "colour/preferences.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"
#include "colour/ui_units.h"
#include "colour/xyz_rgb_transform.h"
#include "services/folders.h"
#include "services/master_control_services.h"
#include "services/sensor_icons.h"
#include "services/string_resource.h"
#include "ui/calibration/lw_curves_graph.h"
#include "ui/calibration/lw_dicom_graph.h"
#include "ui/calibration/lw_gamut_graph.h"
#include "ui/calibration/lw_tracking_graph.h"
#include "ui/widgets/my_elided_label.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Entries of the string table the report shows.
constexpr unsigned int kHoursUsage = 600;
constexpr unsigned int kHoursUsageAgo = 601;

// Thresholds of the report.
constexpr unsigned short kLowestShownTemperature = 1000; // K, not shown at or below
// Compared with "greater than": a difference of exactly 3.0 shows no warning icon, 3.01 does.
constexpr double kWhitePointDeltaEWarning = 3.0;
constexpr double kDarkStepLuminance = 5.0; // cd/m2, left out unless dark values are included
// Also exclusive, so a deviation of exactly 10 percent still shows no error icon.
constexpr double kContrastResponseErrorLimit = 10.0; // percent

// The texts the report's own code sets, translated in the context of the
// window that hosts it; listed here so that the catalogues carry them under
// both hosts' contexts.
[[maybe_unused]] const char *const kHostTexts[][2] = {
    QT_TRANSLATE_NOOP3("LW_Information_Dialog", "Delta E (CIE94)", "graph x axis"),
    QT_TRANSLATE_NOOP3("LW_Information_Dialog", "Input Level", "graph x axis"),
    QT_TRANSLATE_NOOP3("LW_Information_Dialog", "Output Luminance", "graph y axis"),
    QT_TRANSLATE_NOOP3("LW_Information_Dialog", "at JND Index %1", nullptr),
    QT_TRANSLATE_NOOP3("LW_Open_MCS_File_Dialog", "Delta E (CIE94)", "graph x axis"),
    QT_TRANSLATE_NOOP3("LW_Open_MCS_File_Dialog", "Input Level", "graph x axis"),
    QT_TRANSLATE_NOOP3("LW_Open_MCS_File_Dialog", "Output Luminance", "graph y axis"),
    QT_TRANSLATE_NOOP3("LW_Open_MCS_File_Dialog", "at JND Index %1", nullptr),
    QT_TRANSLATE_NOOP3("LW_Open_MCS_File_Dialog", "%L1%", nullptr),
};

// Tabs of the report.
enum ReportTab { kSummaryTab = 0, kGamutTab, kCurvesTab, kTrackingTab, kDicomTab };

// Ids of the groups' buttons.
enum CurveColour { kAllColours = 0, kRed, kGreen, kBlue };

// Stands in for a value the report cannot give; resetSummary() writes it first and later steps
// replace it where they can.
QString notApplicable()
{
    return GetStringResource(StringResourceId::kNotApplicable);
}

// "%L1 K", the temperature right-aligned in ten characters.
QString kelvinText(unsigned short kelvin)
{
    // The L in %L1 groups the digits by the default locale. In an English one 6500 becomes
    // "6,500", padded with five blanks to ten characters.
    return QStringLiteral("%L1 K").arg(uint(kelvin), 10, 10, QLatin1Char(' '));
}

// Three decimals each: 0.3127 and 0.3290 give "( 0.313 , 0.329 )" with an English locale.
QString xyText(double x, double y)
{
    return QStringLiteral("( %L1 , %L2 )").arg(x, 0, 'f', 3).arg(y, 0, 'f', 3);
}

QString primaryText(const CCIEYxy &primary)
{
    // Written as a negated comparison so that 0, negative values and NaN all end in the dashes.
    if (!(primary.x > 0.0))
        return QStringLiteral(" - , - ");
    return QStringLiteral("%L1 , %L2").arg(primary.x, 0, 'f', 3).arg(primary.y, 0, 'f', 3);
}

QPen curvePen(QColor colour, double width)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

// May be null, and the callers in the report then fall back to a default of their own.
CPreferences *preferences()
{
    return pMasterControl ? pMasterControl->GetPreferences() : nullptr;
}

void clickButton(const QButtonGroup &group, unsigned char id)
{
    // The id comes from the settings, so it may belong to no button; the group then keeps its
    // present choice. click() acts as a user would, so the connected slots run if the state
    // changes.
    if (QAbstractButton *button = group.button(id))
        button->click();
}

unsigned char stored(const QButtonGroup &group)
{
    // checkedId() is -1 when no button is checked. Without the lower bound the cast would store
    // 255; with it the first id, 0, is stored.
    return static_cast<unsigned char>(std::max(0, group.checkedId()));
}

// A view option kept in the settings: its check box, the stored byte and the
// setter that stores it.
struct CheckOption
{
    // Pointers to members rather than to objects, so one constant table serves any form and any
    // settings object. An entry added to the table is both restored and stored.
    QCheckBox *CalibrationReportForm::*box;
    unsigned char PrefRec::*stored;
    void (CPreferences::*store)(unsigned char);
};

// The names of an option's byte and setter follow from the option.
#define LUMENVALE_VIEW_OPTION(box, option)                                                         \
    {                                                                                              \
        &CalibrationReportForm::box, &PrefRec::Information_Show_##option,                          \
            &CPreferences::SetInformation_Show_##option                                            \
    }

// The check boxes of the view options, in the order they are restored.
const CheckOption kCheckOptions[] = {
    LUMENVALE_VIEW_OPTION(color_gamut_PlankianLocus_checkBox, Gamut_ShowBlackbodyCurve),
    LUMENVALE_VIEW_OPTION(color_gamut_Target_White_Point_checkBox, Gamut_Target_White_Point),
    LUMENVALE_VIEW_OPTION(color_gamut_Display_gamut_checkBox, Gamut_ShowDisplayGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_AdobeRGB_gamut_checkBox, Gamut_ShowAdobeRGBGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_sRGB_gamut_checkBox, Gamut_ShowsRGBGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_NTSC_gamut_checkBox, Gamut_ShowNTSCGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_SMPTEC_gamut_checkBox, Gamut_ShowSMPTECGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_HDTV_gamut_checkBox, Gamut_ShowHDTVGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_Target_gamut_checkBox, Gamut_ShowTargetGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_DigitalCinema_gamut_checkBox, Gamut_ShowDigitalCinemaGamut),
    LUMENVALE_VIEW_OPTION(color_gamut_BT2020_gamut_checkBox, Gamut_ShowBT2020Gamut),
    LUMENVALE_VIEW_OPTION(color_tracking_DeltaE_Show_Dark_Values_checkBox,
                          ColorTracking_IncludeDarkValues),
    LUMENVALE_VIEW_OPTION(color_tracking_DeltaE_Show_Average_checkBox, ColorTracking_ShowAverage),
    LUMENVALE_VIEW_OPTION(dicom_Graph_JND_PER_DDL_Show_Average_checkBox,
                          DICOM_JNDperDDL_ShowAverage),
    LUMENVALE_VIEW_OPTION(dicom_Graph_JND_PER_DDL_Show_Linear_Fit_checkBox,
                          DICOM_JNDperDDL_ShowLinearFit),
    LUMENVALE_VIEW_OPTION(dicom_Graph_Contrast_Response_Show_Barten_model_checkbox,
                          DICOM_ContrastResponse_ShowBartenModel),
    LUMENVALE_VIEW_OPTION(dicom_Graph_Contrast_Response_Show_10Percent_Limits_checkbox,
                          DICOM_ContrastResponse_ShowTenPercentLimits),
    LUMENVALE_VIEW_OPTION(dicom_Graph_Contrast_Response_Show_20Percent_Limits_checkbox,
                          DICOM_ContrastResponse_ShowTwentyPercentLimits),
    LUMENVALE_VIEW_OPTION(curves_Show_type_Target_checkBox, Curves_ShowTarget),
    LUMENVALE_VIEW_OPTION(curves_Show_type_Calibrated_checkBox, Curves_ShowCalibrated),
    LUMENVALE_VIEW_OPTION(curves_Show_type_Uncalibrated_checkBox, Curves_ShowUnCalibrated),
    LUMENVALE_VIEW_OPTION(curves_Show_type_Correction_checkBox, Curves_ShowCorrection),
};

#undef LUMENVALE_VIEW_OPTION

} // namespace

CalibrationReport::CalibrationReport(const CalibrationReportForm &form, Host host,
                                     CTargetValue &target, CAdjustValue &result)
    : m_form(form)
    , m_host(host)
    , m_target(target)
    , m_result(result)
{
    // Texts the monitor answers or a history file holds are shown as they
    // read: a rich label would follow the markup in them, loading the
    // pictures it names.
    for (QLabel *label : {form.summary_Display_Model_Name, form.summary_Display_Serial_Number,
                          form.summary_Display_Firmware_Version, form.summary_Sensor_Model_Name,
                          form.summary_Sensor_Serial_Number, form.summary_IC_Profile_File_Name})
        label->setTextFormat(Qt::PlainText);
}

// setUpGraphs() and unblockGraphs() both walk this list, so a graph added here is blocked and
// released alike.
std::array<Plotter *, 4> CalibrationReport::graphs() const
{
    // The order in which they are blocked and let go.
    return {m_form.widget_Color_Tracking_Graph, m_form.widget_Curves_Graph,
            m_form.widget_Color_Gamut_Graph, m_form.widget_DICOM_Graph};
}

QString CalibrationReport::hostText(const char *text, const char *disambiguation) const
{
    // The context is chosen at run time, where the translation tools cannot see it. A text passed
    // to this method therefore needs its entries in kHostTexts for the hosts that use it; without
    // a translation the source text itself comes back.
    const char *context =
        m_host == Host::InformationWindow ? "LW_Information_Dialog" : "LW_Open_MCS_File_Dialog";
    return QCoreApplication::translate(context, text, disambiguation);
}

// --- view options -------------------------------------------------------------

void CalibrationReport::connectViewOptions(QObject *receiver,
                                           const std::function<void()> &updateCurves,
                                           const std::function<void()> &updateTracking)
{
    // Two kinds of option are connected here. Those of the gamut and DICOM graphs go straight to a
    // setter of the graph, while the curve and tracking options change which data is computed, so
    // they call back into the host.
    const CalibrationReportForm &f = m_form;
    LW_gamut_graph *gamut = f.widget_Color_Gamut_Graph;
    LW_dicom_graph *dicom = f.widget_DICOM_Graph;
    const std::pair<QAbstractButton *, void (LW_gamut_graph::*)(bool)> gamutOptions[] = {
        {f.color_gamut_Display_gamut_checkBox, &LW_gamut_graph::SetShowGamutDisplay},
        {f.color_gamut_Target_White_Point_checkBox, &LW_gamut_graph::SetShowTargetWhitePoint},
        {f.color_gamut_AdobeRGB_gamut_checkBox, &LW_gamut_graph::SetShowGamutAdobeRGB},
        {f.color_gamut_sRGB_gamut_checkBox, &LW_gamut_graph::SetShowGamutsRGB},
        {f.color_gamut_NTSC_gamut_checkBox, &LW_gamut_graph::SetShowGamutNTSC},
        {f.color_gamut_SMPTEC_gamut_checkBox, &LW_gamut_graph::SetShowGamutSMPTE},
        {f.color_gamut_HDTV_gamut_checkBox, &LW_gamut_graph::SetShowGamutHDTV},
        {f.color_gamut_DigitalCinema_gamut_checkBox, &LW_gamut_graph::SetShowGamutDigitalCinema},
        {f.color_gamut_BT2020_gamut_checkBox, &LW_gamut_graph::SetShowGamutBT2020},
        {f.color_gamut_Target_gamut_checkBox, &LW_gamut_graph::SetShowGamutTarget},
        {f.color_gamut_PlankianLocus_checkBox, &LW_gamut_graph::SetShowPlankianLocus},
    };
    // toggled carries the new state, which becomes the setter's bool argument.
    for (const auto &[control, slot] : gamutOptions)
        QObject::connect(control, &QAbstractButton::toggled, gamut, slot);
    // The casts give check boxes and radio buttons one common type, which the braced list needs.
    // Changing the colour toggles two radio buttons, the old and the new, so updateCurves runs
    // twice for one click.
    for (QAbstractButton *control :
         {static_cast<QAbstractButton *>(f.curves_Show_type_Target_checkBox),
          static_cast<QAbstractButton *>(f.curves_Show_type_Uncalibrated_checkBox),
          static_cast<QAbstractButton *>(f.curves_Show_type_Correction_checkBox),
          static_cast<QAbstractButton *>(f.curves_Show_type_Calibrated_checkBox),
          static_cast<QAbstractButton *>(f.curves_Show_color_All_radioButton),
          static_cast<QAbstractButton *>(f.curves_Show_color_Red_radioButton),
          static_cast<QAbstractButton *>(f.curves_Show_color_Green_radioButton),
          static_cast<QAbstractButton *>(f.curves_Show_color_Blue_radioButton)})
        QObject::connect(control, &QAbstractButton::toggled, receiver, updateCurves);
    // The receiver is the context object of these connections: they end when it is destroyed, so
    // the callbacks are not called after that.
    for (QCheckBox *control : {f.color_tracking_DeltaE_Show_Dark_Values_checkBox,
                               f.color_tracking_DeltaE_Show_Average_checkBox})
        QObject::connect(control, &QAbstractButton::toggled, receiver, updateTracking);
    // The last entry is a radio button. Its one signal serves both graph types, since it sends
    // true when JND per DDL is chosen and false when the contrast response takes over.
    const std::pair<QAbstractButton *, void (LW_dicom_graph::*)(bool)> dicomOptions[] = {
        {f.dicom_Graph_JND_PER_DDL_Show_Average_checkBox,
         &LW_dicom_graph::SetShow_Average_JND_PER_DDL},
        {f.dicom_Graph_JND_PER_DDL_Show_Linear_Fit_checkBox,
         &LW_dicom_graph::SetShow_Linear_Fit_JND_PER_DDL},
        {f.dicom_Graph_Contrast_Response_Show_10Percent_Limits_checkbox,
         &LW_dicom_graph::SetShow_10Percent_Limits},
        {f.dicom_Graph_Contrast_Response_Show_20Percent_Limits_checkbox,
         &LW_dicom_graph::SetShow_20Percent_Limits},
        {f.dicom_Graph_Contrast_Response_Show_Barten_model_checkbox,
         &LW_dicom_graph::SetShow_Barten_model},
        {f.dicom_Graph_JND_PER_DDL_radioButton, &LW_dicom_graph::SetGraphTypeJND_PER_DDL},
    };
    for (const auto &[control, slot] : dicomOptions)
        QObject::connect(control, &QAbstractButton::toggled, dicom, slot);
    // One connection is enough for the pair of radio buttons: true selects CIE uv and false, sent
    // when this button is released, selects CIE xy.
    QObject::connect(f.color_gamut_Colorspace_CIEuv_radioButton, &QAbstractButton::toggled, gamut,
                     &LW_gamut_graph::SetColorspace);
}

void CalibrationReport::fillButtonGroups(QButtonGroup &dicomGraphType, QButtonGroup &colorspace,
                                         QButtonGroup &curveColour) const
{
    // These ids are the bytes that storeViewOptions() writes and restoreViewOptions() clicks
    // again. Renumbering them would make settings already stored select a different button.
    const CalibrationReportForm &f = m_form;
    dicomGraphType.addButton(f.dicom_Graph_JND_PER_DDL_radioButton, 0);
    dicomGraphType.addButton(f.dicom_Graph_Contrast_Response_radioButton, 1);
    colorspace.addButton(f.color_gamut_Colorspace_CIExy_radioButton, 0);
    colorspace.addButton(f.color_gamut_Colorspace_CIEuv_radioButton, 1);
    curveColour.addButton(f.curves_Show_color_All_radioButton, kAllColours);
    curveColour.addButton(f.curves_Show_color_Red_radioButton, kRed);
    curveColour.addButton(f.curves_Show_color_Green_radioButton, kGreen);
    curveColour.addButton(f.curves_Show_color_Blue_radioButton, kBlue);
}

void CalibrationReport::setUpGraphs() const
{
    const CalibrationReportForm &f = m_form;
    // The graphs are still blocked when this method returns; unblockGraphs() has to be called to
    // end it.
    for (Plotter *graph : graphs())
        graph->SetBlockUpdates(true);

    // Just the x axis is named here. The y axis text contains the luminance unit, so
    // updateTracking() sets it on every run.
    f.widget_Color_Tracking_Graph->SetXAxisLabelString(hostText("Delta E (CIE94)", "graph x axis"));

    LW_curves_graph *curves = f.widget_Curves_Graph;
    // Both axis labels are off while the graph is set up and come on again below, after the x axis
    // has its text. The text of the y axis comes from updateCurves().
    curves->SetShowYAxisLabel(false);
    curves->SetShowXAxisLabel(false);
    curves->SetShowXGradient(true);
    curves->SetShowYGradient(true);
    // A neutral start; updateCurves() replaces the white end with the colour of the chosen
    // channel.
    curves->SetGradientColor(QColor(0, 0, 0), QColor(255, 255, 255));
    curves->SetXAxisLabelString(hostText("Input Level", "graph x axis"));
    curves->SetShowXAxisLabel(true);
    curves->SetShowYAxisLabel(true);
    curves->SetShowUnitLabels(false);
    curves->SetShowGraphLabel(false);
}

void CalibrationReport::restoreViewOptions(const CPreferences &p,
                                           const QButtonGroup &dicomGraphType,
                                           const QButtonGroup &colorspace,
                                           const QButtonGroup &curveColour) const
{
    // The order of the groups and the check boxes depends on the host: the information window
    // clicks the groups before the boxes are set, the other host after them.
    auto clickGroups = [&] {
        clickButton(colorspace, p.Information_Show_Gamut_Colorspace_Type);
        clickButton(dicomGraphType, p.Information_Show_DICOM_GraphType);
        clickButton(curveColour, p.Information_Show_Curves_ShowCurveColor);
    };
    if (m_host == Host::InformationWindow)
        clickGroups();
    // setChecked() emits toggled only on a change, so a box that already agrees with its stored
    // byte tells its graph nothing. Any byte other than 0 counts as checked.
    for (const CheckOption &option : kCheckOptions)
        (m_form.*option.box)->setChecked(p.*option.stored != 0);
    if (m_host == Host::PreviousCalibration)
        clickGroups();
    // A button that was checked already emits nothing, so the graph is told.
    m_form.widget_DICOM_Graph->SetGraphTypeJND_PER_DDL(
        m_form.dicom_Graph_JND_PER_DDL_radioButton->isChecked());
}

void CalibrationReport::storeViewOptions(CPreferences &p, const QButtonGroup &dicomGraphType,
                                         const QButtonGroup &colorspace,
                                         const QButtonGroup &curveColour) const
{
    // The counterpart of restoreViewOptions(): group ids as bytes first, then each check box as 1
    // or 0 through the same table, so both directions cover the same options.
    p.SetInformation_Show_Gamut_Colorspace_Type(stored(colorspace));
    p.SetInformation_Show_DICOM_GraphType(stored(dicomGraphType));
    p.SetInformation_Show_Curves_ShowCurveColor(stored(curveColour));
    for (const CheckOption &option : kCheckOptions)
        (p.*option.store)((m_form.*option.box)->isChecked() ? 1 : 0);
}

void CalibrationReport::unblockGraphs() const
{
    const CalibrationReportForm &f = m_form;
    // Ends the blocking that setUpGraphs() began.
    for (Plotter *graph : graphs())
        graph->SetBlockUpdates(false);
    // The other host leaves the diagram without its colour-space caption.
    if (m_host == Host::InformationWindow)
        f.widget_Color_Gamut_Graph->SetShowGraphLabel(true);
}

// --- Summary ------------------------------------------------------------------

void CalibrationReport::resetSummary() const
{
    // Must run before fill(), which leaves a field alone when it has no value for it; the text of
    // an earlier calibration would otherwise remain. The target white point and the three
    // primaries are missing from these lists because fill() writes them in either case.
    const CalibrationReportForm &f = m_form;
    const QString na = notApplicable();
    for (QLabel *label : {f.summary_Display_Model_Name, f.summary_Display_Serial_Number,
                          f.summary_Display_Firmware_Version, f.summary_Display_Current_Usage,
                          f.summary_Display_Last_Calibration, f.summary_Display_Calibration_Date,
                          f.summary_IC_Profile_File_Name})
        label->setText(na);
    f.summary_IC_Profile_Description->setText(na);
    for (QLabel *label :
         {f.summary_Display_Contrast_Ratio_Target, f.summary_Display_Contrast_Ratio_Calibrated,
          f.summary_Display_Luminance_Black_Level_Target,
          f.summary_Display_Luminance_Intensity_Target,
          f.summary_Display_Luminance_Black_Level_Calibrated,
          f.summary_Display_Luminance_Intensity_Calibrated, f.summary_Display_Gamma_Curve_Target,
          f.summary_White_Point_Calibrated_K, f.summary_White_Point_Calibrated_xy,
          f.summary_White_Point_DeltaE, f.summary_Sensor_Model_Name, f.summary_Sensor_Serial_Number,
          f.summary_Display_Gamma_Curve_CalibrationSteps, f.summary_Display_Luminance_AutoLuminance,
          f.summary_Primary_Color_source})
        label->setText(na);
    // fillResult() can switch this icon on but not off, so a warning from an earlier result has to
    // be cleared here.
    f.summary_White_Point_DeltaE_Warning_Icon->setVisible(false);
    f.summary_SixAxisColorTrim_label->setText(na);
}

bool CalibrationReport::factoryPrimarySource() const
{
    // Without a settings object the default, automatic, applies.
    const CPreferences *p = preferences();
    // 2 means automatic and hands the choice to the result; 1 means the factory primaries, and
    // whatever else remains means the sensor. With a setting of 2 and an answer of 1 from the
    // result, this returns true.
    int source = p ? p->PrimaryColorSource : 2;
    if (source == 2)
        source = m_result.GetAutomaticSensorColorPrimariesSource();
    return source == 1;
}

void CalibrationReport::fill(const ReportDisplayValues &display)
{
    // The host supplies the display values it knows. One that is not set keeps the text from
    // resetSummary().
    const CalibrationReportForm &f = m_form;
    if (display.modelName)
        f.summary_Display_Model_Name->setText(*display.modelName);
    if (display.serialNumber)
        f.summary_Display_Serial_Number->setText(*display.serialNumber);
    if (display.currentUsage)
        f.summary_Display_Current_Usage->setText(
            GetStringResource(kHoursUsage).arg(*display.currentUsage, 0, 'f', 1));
    if (display.firmware)
        f.summary_Display_Firmware_Version->setText(*display.firmware);
    if (display.sixAxis)
        f.summary_SixAxisColorTrim_label->setText(*display.sixAxis);

    // The same decision picks the colours in fillPrimariesAndGamut(), so this caption and the
    // values shown agree.
    f.summary_Primary_Color_source->setText(
        GetStringResource(factoryPrimarySource() ? StringResourceId::kPrimarySourceFactory
                                                 : StringResourceId::kPrimarySourceSensor));

    // The target gamut.
    LW_gamut_graph *gamut = f.widget_Color_Gamut_Graph;
    // The type selects one of three sources: the preset table, the custom values of the target, or
    // no gamut at all.
    const int gamutType = m_target.colorGamutType;
    if (gamutType >= CTargetValue::ColorGamutSRGB && gamutType <= CTargetValue::ColorGamutCRT) {
        // The table has no row for the native gamut, so type 1 reads row 0. A row holds x and y of
        // the three primaries in turn. The range test above keeps the index inside the presets.
        const double *row = presets_gamuts[gamutType - 1];
        CIExy primaries[3] = {{row[0], row[1]}, {row[2], row[3]}, {row[4], row[5]}};
        gamut->SetTargetGamutData(true, primaries);
    } else if (gamutType == CTargetValue::ColorGamutCustom) {
        // A custom gamut comes as xyY colours; the graph needs just their x and y.
        CCIEYxy red, green, blue;
        m_target.GetCustomColorGamutValues(red, green, blue);
        CIExy primaries[3] = {{red.x, red.y}, {green.x, green.y}, {blue.x, blue.y}};
        gamut->SetTargetGamutData(true, primaries);
    } else {
        // There is no target gamut to draw. The array is passed because the setter takes one, with
        // false to say that it does not count.
        CIExy none[3];
        gamut->SetTargetGamutData(false, none);
    }
    // With a native gamut there is nothing to compare with, so the option is greyed out. Disabling
    // a box does not uncheck it.
    f.color_gamut_Target_gamut_checkBox->setEnabled(gamutType != CTargetValue::ColorGamutNative);

    // These three write the labels and the gamut data; the graph tabs that depend on check boxes
    // follow at the end.
    fillTarget();
    fillResult(display);
    fillPrimariesAndGamut(display);

    // Each type of curve takes three neighbouring places, one per channel, and the constant names
    // the first. That first curve decides whether the option is offered.
    const CColorValue &m = m_result.colorValue;
    f.curves_Show_type_Target_checkBox->setEnabled(m_target.gammaType != CTargetValue::GammaNative);
    f.curves_Show_type_Uncalibrated_checkBox->setEnabled(
        m.curves[CColorValue::kCurveMeasured].isValid());
    f.curves_Show_type_Calibrated_checkBox->setEnabled(
        m.curves[CColorValue::kCurveCorrected].isValid());
    f.curves_Show_type_Correction_checkBox->setEnabled(
        m.curves[CColorValue::kCurveCorrection].isValid());

    // Called directly, since new data need not change any check box and then no signal would start
    // a redraw.
    updateCurves();
    updateTracking();
    updateDicom();
}

void CalibrationReport::fillTarget() const
{
    const CalibrationReportForm &f = m_form;
    f.summary_Display_Gamma_Curve_Target->setText(m_target.GetGammaCurveString(false));
    f.summary_Display_Luminance_Intensity_Target->setText(m_target.GetTargetIntensityString(true));
    f.summary_Display_Contrast_Ratio_Target->setText(m_target.GetContrastRatioString());
    // The target may give an empty text here; the field then keeps the one set by resetSummary().
    const QString blackLevel = m_target.GetTargetBlackLevelString();
    if (!blackLevel.isEmpty())
        f.summary_Display_Luminance_Black_Level_Target->setText(blackLevel);
    const CColorTemperature &white = m_target.whitePoint;
    // A native white point means the display's own white, so there is no temperature or
    // chromaticity to aim for.
    if (white.isNative()) {
        f.summary_White_Point_Target_K->setText(notApplicable());
        f.summary_White_Point_Target_xy->setText(notApplicable());
    } else {
        f.summary_White_Point_Target_K->setText(kelvinText(white.colorTemperature()));
        f.summary_White_Point_Target_xy->setText(xyText(white.x(), white.y()));
    }
}

void CalibrationReport::fillResult(const ReportDisplayValues &display) const
{
    const CalibrationReportForm &f = m_form;
    const CAdjustValue &r = m_result;
    const CColorValue &m = r.colorValue;

    // There are three outcomes: not used, used, and any other state, which is shown as not
    // applicable rather than as off.
    if (r.autoLuminanceState == CAdjustValue::AutoLuminanceNotUsed)
        f.summary_Display_Luminance_AutoLuminance->setText(
            GetStringResource(StringResourceId::kAutoLuminanceOff));
    else if (r.autoLuminanceState == CAdjustValue::AutoLuminanceUsed)
        f.summary_Display_Luminance_AutoLuminance->setText(
            GetStringResource(StringResourceId::kAutoLuminanceOn));
    else
        f.summary_Display_Luminance_AutoLuminance->setText(notApplicable());

    // A result without a valid date keeps the text from resetSummary(). The format is the short
    // one of the system's locale.
    if (r.calibrationDateTime.isValid())
        f.summary_Display_Calibration_Date->setText(
            QLocale::system().toString(r.calibrationDateTime, QLocale::ShortFormat));

    const QString sensor = r.GetSensorModelName();
    // The model name decides for the whole sensor block: without it the serial number and the icon
    // are not touched either.
    if (!sensor.isEmpty()) {
        f.summary_Sensor_Model_Name->setText(sensor);
        f.summary_Sensor_Serial_Number->setText(r.GetSensorSerial());
        const QString icon = GetSensorIconFileName(sensor);
        // A sensor model without an icon file leaves the picture as it is.
        if (!icon.isEmpty())
            f.label_sensor_icon->setPixmap(QPixmap(icon));
    }

    // The number of calibration steps is the length of the grey series measured before correction;
    // an empty series keeps the text from resetSummary().
    if (!m.uncorrectedGreySeries.isEmpty())
        f.summary_Display_Gamma_Curve_CalibrationSteps->setText(
            QString::number(m.uncorrectedGreySeries.size()));

    const QString profile = r.GetProfileName();
    if (!profile.isEmpty()) {
        f.summary_IC_Profile_File_Name->setText(profile);
        // Set by the host when the file name should show its full path as a tool tip.
        if (display.profilePathToolTip) {
            const CPreferences *p = preferences();
            // The folder follows from the present settings and is not read from the result.
            // Without a settings object location 0 is used. The path is joined with "/" and then
            // turned to the platform's separators.
            const QString folder =
                GetDefaultProfileLocationPath(p ? p->GetProfileStorageLocation() : 0);
            f.summary_IC_Profile_File_Name->setToolTip(
                PlainTextToolTip(QDir::toNativeSeparators(folder + QLatin1Char('/') + profile)));
        }
    }
    if (!r.GetProfileDescription().isEmpty())
        f.summary_IC_Profile_Description->setText(r.GetProfileDescription());

    // The age is shown when the result holds an hour count and the display's count has not fallen
    // below it, which rules out a negative age. With 1200 stored and 1250.5 now, the text gets
    // 50.5.
    const double storedHours = r.hoursOnWhenCalibrated;
    if (storedHours > 0.0 && display.currentHours >= storedHours)
        f.summary_Display_Last_Calibration->setText(
            GetStringResource(kHoursUsageAgo).arg(display.currentHours - storedHours, 0, 'f', 1));

    const CCIEXYZ &white = m.correctedWhite;
    const CCIEXYZ &black = m.correctedBlack;
    // The black level is the divisor of the contrast ratio, so a value of 0 leaves both fields
    // alone. A white of 120 and a black of 0.1 give "1200:1"; %1 without the L keeps the digits
    // ungrouped.
    if (black.Y > 0.0) {
        f.summary_Display_Contrast_Ratio_Calibrated->setText(
            QStringLiteral("%1:1").arg(white.Y / black.Y, 0, 'f', 0));
        f.summary_Display_Luminance_Black_Level_Calibrated->setText(
            CandelasToDisplayText(black.Y, 2, true));
    }
    // Tested apart from the black level, so the white luminance appears even when no usable black
    // was measured.
    if (white.Y > 0.0)
        f.summary_Display_Luminance_Intensity_Calibrated->setText(
            CandelasToDisplayText(white.Y, 1, true));
    // A temperature of 1000 K or less keeps the text from resetSummary(); the xy values below have
    // their own test and may still appear.
    const unsigned short kelvin = white.GetTemperature();
    if (kelvin > kLowestShownTemperature)
        f.summary_White_Point_Calibrated_K->setText(kelvinText(kelvin));
    const CCIEYxy whiteYxy = white.GetCIEYxy();
    if (whiteYxy.x > 0.0)
        f.summary_White_Point_Calibrated_xy->setText(xyText(whiteYxy.x, whiteYxy.y));

    // A native target has no white to differ from, and the order of the conditions skips the
    // calculation for it. A return code other than 0 also leaves the field and the icon as
    // resetSummary() set them.
    double deltaE = 0.0;
    if (!m_target.whitePoint.isNative()
        && CColorCalcUtils().CalculateWhitePointDeltaE(&m, &m_target, &deltaE) == 0) {
        f.summary_White_Point_DeltaE->setText(QStringLiteral("%L1").arg(deltaE, 0, 'f', 2));
        if (deltaE > kWhitePointDeltaEWarning)
            f.summary_White_Point_DeltaE_Warning_Icon->setVisible(true);
    }
}

void CalibrationReport::fillPrimariesAndGamut(const ReportDisplayValues &display) const
{
    const CalibrationReportForm &f = m_form;
    const CColorValue &m = m_result.colorValue;
    // Starts with the host's fallback colours, which the branches below replace when there is
    // something better. Places 0 to 2 are red, green and blue; place 3 is the white point.
    CCIEYxy colours[4] = {display.fallbackPrimaries[0], display.fallbackPrimaries[1],
                          display.fallbackPrimaries[2], CCIEYxy()};
    // Factory values replace the fallback when all three have a positive X or when the host asks
    // for them regardless. A single missing colour keeps the whole fallback, so factory and
    // fallback values are not mixed.
    if (factoryPrimarySource()) {
        if (display.factoryPrimariesAlways
            || (m.factoryRed.X > 0.0 && m.factoryGreen.X > 0.0 && m.factoryBlue.X > 0.0)) {
            colours[0] = m.factoryRed.GetCIEYxy();
            colours[1] = m.factoryGreen.GetCIEYxy();
            colours[2] = m.factoryBlue.GetCIEYxy();
        }
    } else {
        // With the sensor as the source, the measured primaries replace the fallback without a
        // test; a colour with no positive x then shows as dashes.
        colours[0] = m.correctedRed.GetCIEYxy();
        colours[1] = m.correctedGreen.GetCIEYxy();
        colours[2] = m.correctedBlue.GetCIEYxy();
    }
    f.summary_Primary_Color_Red_xy->setText(primaryText(colours[0]));
    f.summary_Primary_Color_Green_xy->setText(primaryText(colours[1]));
    f.summary_Primary_Color_Blue_xy->setText(primaryText(colours[2]));

    // A triangle needs all three corners, so one missing primary makes the set invalid, although
    // the labels above still show the others.
    const bool valid = colours[0].x > 0.0 && colours[1].x > 0.0 && colours[2].x > 0.0;
    const CCIEYxy white = m.correctedWhite.GetCIEYxy();
    // The white point is optional: when it is missing, place 3 keeps its default value and the
    // gamut stays valid.
    if (valid && white.x > 0.0 && white.y > 0.0)
        colours[3] = white;
    f.widget_Color_Gamut_Graph->SetMonitorData(valid, colours);
    f.color_gamut_Display_gamut_checkBox->setEnabled(valid);

    const CColorTemperature &target = m_target.whitePoint;
    // The flag tells the graph whether the coordinates count; for a native white point they are
    // passed along with false.
    f.widget_Color_Gamut_Graph->SetTargetData(!target.isNative(), CIExy {target.x(), target.y()});
    f.color_gamut_Target_White_Point_checkBox->setEnabled(!target.isNative());
}

// --- graph tabs ---------------------------------------------------------------

void CalibrationReport::updateCurves() const
{
    const CalibrationReportForm &f = m_form;
    // "All" switches on the three channels together; otherwise the one checked radio button leaves
    // a single channel.
    const bool all = f.curves_Show_color_All_radioButton->isChecked();
    const bool red = all || f.curves_Show_color_Red_radioButton->isChecked();
    const bool green = all || f.curves_Show_color_Green_radioButton->isChecked();
    const bool blue = all || f.curves_Show_color_Blue_radioButton->isChecked();

    LW_curves_graph *graph = f.widget_Curves_Graph;
    // Built anew on each run because the unit text is part of it, so a change of unit shows at the
    // next update.
    graph->SetYAxisLabelString(hostText("Output Luminance", "graph y axis")
                               + QStringLiteral(" (%1)").arg(UILuminanceUnitsText()));
    // The bright end of the gradient: white for all channels, or the pure colour of the chosen
    // one.
    QColor channel(255, 255, 255);
    if (f.curves_Show_color_Red_radioButton->isChecked())
        channel = QColor(255, 0, 0);
    else if (f.curves_Show_color_Green_radioButton->isChecked())
        channel = QColor(0, 255, 0);
    else if (f.curves_Show_color_Blue_radioButton->isChecked())
        channel = QColor(0, 0, 255);
    graph->SetGradientColor(QColor(0, 0, 0), channel);

    // The two lists run in parallel: the pen at a position draws the curve at the same position,
    // so every append to one needs an append to the other.
    QVector<CSpline> curves;
    QVector<QPen> pens;
    const CColorValue &m = m_result.colorValue;
    // The gamma type is tested again because a disabled check box can still be checked. The target
    // is one curve for all channels, in white and twice as wide as the others.
    if (f.curves_Show_type_Target_checkBox->isChecked()
        && m_target.gammaType != CTargetValue::GammaNative) {
        CSpline target;
        (void)CreateTargetSpline(&m, &m_target, &target);
        curves.append(target);
        pens.append(curvePen(QColor(255, 255, 255), 2.0));
    }
    // The int is the place of the group's red curve; green and blue follow it.
    const std::pair<QCheckBox *, int> groups[] = {
        {f.curves_Show_type_Calibrated_checkBox, CColorValue::kCurveCorrected},
        {f.curves_Show_type_Uncalibrated_checkBox, CColorValue::kCurveMeasured},
        {f.curves_Show_type_Correction_checkBox, CColorValue::kCurveCorrection},
    };
    // In the order in which the curves of a group are stored, so the index c below serves both for
    // this table and for the curve.
    const std::pair<bool, QColor> channels[3] = {
        {red, QColor(255, 0, 0)}, {green, QColor(0, 255, 0)}, {blue, QColor(0, 0, 255)}};
    for (const auto &[box, first] : groups) {
        if (!box->isChecked())
            continue;
        for (int c = 0; c < 3; ++c) {
            if (!channels[c].first)
                continue;
            // With red, green and blue all on, one group adds the places first, first + 1 and
            // first + 2; with green alone just first + 1.
            curves.append(m.curves[first + c]);
            pens.append(curvePen(channels[c].second, 1.0));
        }
    }
    // Also called with empty lists, so unchecking the last option clears the graph.
    graph->SetSplines(curves, pens);
}

void CalibrationReport::updateTracking() const
{
    const CalibrationReportForm &f = m_form;
    LW_tracking_graph *graph = f.widget_Color_Tracking_Graph;
    graph->SetYAxisLabelString(hostText("Output Luminance", "graph y axis")
                               + QStringLiteral(" (%1)").arg(UILuminanceUnitsText()));
    // The limit for the grey steps. At 5 cd/m2 a step of 3 cd/m2 drops out of the bars, the
    // average and the maximum alike; at 0 it counts in all of them.
    const double threshold =
        f.color_tracking_DeltaE_Show_Dark_Values_checkBox->isChecked() ? 0.0 : kDarkStepLuminance;

    const CColorCalcUtils calc;
    QList<delta_e_point> points;
    (void)calc.CalculateAllDeltaEResults(&m_result.colorValue, &m_target, points, threshold);
    // The average and the maximum come from the filtered points, so the dark values option changes
    // the figures and not just the picture.
    delta_e_max_avg_results figures;
    (void)calc.CalculateAvgMaxValues(points, figures);

    // Without points there is no average, so its line is switched off whatever the check box says;
    // the next run with points reads the box again.
    if (points.isEmpty()) {
        f.color_tracking_DeltaE_Value_label->setText(notApplicable());
        f.color_tracking_DeltaE_Maximum_Value_label->setText(notApplicable());
        graph->SetShowAverage(false);
    } else {
        f.color_tracking_DeltaE_Value_label->setText(
            QStringLiteral("%L1").arg(figures.avgDeltaE94, 0, 'f', 2));
        // The graph gets the unrounded average, while the label shows two decimals.
        graph->SetAverage(figures.avgDeltaE94);
        graph->SetShowAverage(f.color_tracking_DeltaE_Show_Average_checkBox->isChecked());
        f.color_tracking_DeltaE_Maximum_Value_label->setText(
            QStringLiteral("%L1").arg(figures.maxDeltaE94, 0, 'f', 2));
    }

    // The graph holds at most kMaxSteps bars; a file may carry more grey
    // steps than that, and the figures above count them all.
    const auto count =
        static_cast<unsigned int>(std::min<qsizetype>(points.size(), LW_tracking_graph::kMaxSteps));
    // Two parallel arrays, as the graph takes plain pointers: position i holds the difference and
    // the luminance of the same grey step.
    std::vector<double> deltaE(count);
    std::vector<double> luminance(count);
    for (unsigned int i = 0; i < count; ++i) {
        deltaE[i] = points[i].deltaE94;
        luminance[i] = points[i].Y;
    }
    // With no points the count is 0, which hands the graph an empty set in place of the earlier
    // bars.
    graph->SetColorTrackingGraphData(deltaE.data(), luminance.data(), count);
}

void CalibrationReport::updateDicom() const
{
    const CalibrationReportForm &f = m_form;
    const bool informationWindow = m_host == Host::InformationWindow;
    // The hosts treat the line with the JND index differently: the information window hides the
    // label, the other keeps it in place and empties its text.
    if (informationWindow)
        f.dicom_Graph_Contrast_Response_label_2->setVisible(false);
    else
        f.dicom_Graph_Contrast_Response_label_2->setText(QString());
    // Hidden at the start of each run and shown again below if the new deviation is over the
    // limit.
    f.dicom_Graph_Contrast_Response_Error_Icon_label->setVisible(false);

    // The calculations refuse longer grey series before they write anything.
    constexpr int kIntervals = CColorCalcUtils::kMaxDicomIntervals;
    // All arrays start at zero because they are passed to the graph even when nothing was
    // calculated, then with a count of 0.
    double jndPerDdl[kIntervals] = {};
    double jndPositions[kIntervals] = {};
    double measuredContrast[kIntervals] = {};
    double deviation[kIntervals] = {};
    double expectedPositions[kIntervals] = {};
    double expectedContrast[kIntervals] = {};
    int jndCount = 0;
    int contrastCount = 0;
    double mean = 0.0;
    double standardDeviation = 0.0;
    double intercept = 0.0;
    double slope = 0.0;
    double largestDeviation = 0.0;
    double largestDeviationJnd = 0.0;
    // Anything but 0 means no result. Starting at -1 sends a target without the DICOM curve down
    // the same paths as a failed calculation.
    int jndResult = -1;
    int contrastResult = -1;
    // The DICOM figures are worked out just for a target with that curve. The two calculations are
    // independent: one may fail while the other still fills its half of the tab.
    if (m_target.gammaType == CTargetValue::GammaDICOM) {
        const CColorCalcUtils calc;
        const CColorValue *m = &m_result.colorValue;
        jndResult = calc.CalculateDICOMResults(m, jndPerDdl, &jndCount, &mean, &standardDeviation,
                                               &intercept, &slope);
        contrastResult = calc.CalculateDICOMContrastResponse(
            m, jndPositions, measuredContrast, deviation, expectedPositions, expectedContrast,
            &contrastCount, &largestDeviation, &largestDeviationJnd);
    }

    LW_dicom_graph *graph = f.widget_DICOM_Graph;
    if (jndResult == 0) {
        graph->SetDICOMGraphData(jndPerDdl, jndCount, mean, standardDeviation, intercept, slope);
        f.dicom_Graph_JND_PER_DDL_Average_label->setText(
            QStringLiteral("%L1").arg(mean, 0, 'f', 3));
        f.dicom_Graph_JND_PER_DDL_STDDEV_label->setText(
            QStringLiteral("%L1").arg(standardDeviation, 0, 'f', 3));
    } else {
        // A count of 0 takes the earlier data off the graph; the labels next to it lose their
        // figures as well.
        graph->SetDICOMGraphData(jndPerDdl, 0, 0.0, 0.0, 0.0, 0.0);
        f.dicom_Graph_JND_PER_DDL_Average_label->setText(notApplicable());
        f.dicom_Graph_JND_PER_DDL_STDDEV_label->setText(notApplicable());
    }

    if (contrastResult == 0) {
        graph->SetDICOMContrastGraphData(expectedPositions, expectedContrast, jndPositions,
                                         measuredContrast, deviation, contrastCount);
        // The second host adds the percent sign to the number itself. With an English locale a
        // deviation of 12.5 reads "12.50" in the information window and "12.50%" in the other.
        const QString format = informationWindow ? QStringLiteral("%L1") : hostText("%L1%");
        f.dicom_Graph_Contrast_Response_label_1->setText(format.arg(largestDeviation, 0, 'f', 2));
        if (largestDeviation > kContrastResponseErrorLimit)
            f.dicom_Graph_Contrast_Response_Error_Icon_label->setVisible(true);
        // The place of the largest deviation, as a JND index with one decimal.
        f.dicom_Graph_Contrast_Response_label_2->setText(
            hostText("at JND Index %1").arg(largestDeviationJnd, 0, 'f', 1));
        // Undoes the hiding at the top of this method; the other host did not hide the label.
        if (informationWindow)
            f.dicom_Graph_Contrast_Response_label_2->setVisible(true);
    } else {
        // As with the JND data above, a count of 0 means that there is nothing to draw.
        graph->SetDICOMContrastGraphData(expectedPositions, expectedContrast, jndPositions,
                                         measuredContrast, deviation, 0);
        f.dicom_Graph_Contrast_Response_label_1->setText(notApplicable());
        if (informationWindow)
            f.dicom_Graph_Contrast_Response_label_2->setText(QString());
    }

    // Given to the graph again after the data, so the view matches the radio button after each
    // fill.
    graph->SetGraphTypeJND_PER_DDL(f.dicom_Graph_JND_PER_DDL_radioButton->isChecked());
}

// --- copy ---------------------------------------------------------------------

QString CalibrationReport::summaryText() const
{
    // The text is collected from the labels themselves, so it has the same wording, language,
    // rounding and "not applicable" entries as the window. It has to be extended by hand when the
    // summary gets a new field.
    const CalibrationReportForm &f = m_form;
    QString text;
    // Joins the parts with one blank and ends with a carriage return and line feed, so {"---",
    // "Luminance", "---"} becomes "--- Luminance ---" on a line of its own.
    auto line = [&text](std::initializer_list<QString> parts) {
        text += QStringList(parts).join(QLatin1Char(' ')) + QStringLiteral("\r\n");
    };
    auto heading = [&line](const QGroupBox *group) {
        line({QStringLiteral("---"), group->title(), QStringLiteral("---")});
    };
    line({QStringLiteral("----"), f.host->windowTitle(), QStringLiteral("----")});
    heading(f.summary_white_point_groupBox);
    // The values come in front of their unit or kind, as in the window: caption, value, then the
    // black body or CIE xy label.
    line({f.summary_White_Point_Target_label->text(), f.summary_White_Point_Target_K->text(),
          f.summary_White_Point_Black_Body_label->text()});
    line({f.summary_White_Point_Target_label->text(), f.summary_White_Point_Target_xy->text(),
          f.summary_White_Point_CIE_xy_label->text()});
    line({f.summary_White_Point_Calibrated_label->text(),
          f.summary_White_Point_Calibrated_K->text(),
          f.summary_White_Point_Black_Body_label->text()});
    line({f.summary_White_Point_Calibrated_label->text(),
          f.summary_White_Point_Calibrated_xy->text(), f.summary_White_Point_CIE_xy_label->text()});
    line({f.summary_White_Point_Delta_E_label->text(), f.summary_White_Point_DeltaE->text()});
    heading(f.summary_luminance_groupBox);
    line({f.summary_Display_Luminance_Target_label->text(),
          f.summary_Display_Luminance_Intensity_label->text(),
          f.summary_Display_Luminance_Intensity_Target->text()});
    // Each luminance line is put together from two shared labels, target or calibrated and
    // intensity or black level, since the window shows them as a table.
    line({f.summary_Display_Luminance_Calibrated_label->text(),
          f.summary_Display_Luminance_Intensity_label->text(),
          f.summary_Display_Luminance_Intensity_Calibrated->text()});
    line({f.summary_Display_Luminance_Target_label->text(),
          f.summary_Display_Luminance_Black_Level_label->text(),
          f.summary_Display_Luminance_Black_Level_Target->text()});
    line({f.summary_Display_Luminance_Calibrated_label->text(),
          f.summary_Display_Luminance_Black_Level_label->text(),
          f.summary_Display_Luminance_Black_Level_Calibrated->text()});
    line({f.summary_Display_Luminance_Auto_Luminance_label->text(),
          f.summary_Display_Luminance_AutoLuminance->text()});
    heading(f.summary_gamma_curve_groupBox);
    line({f.summary_Display_Gamma_Curve_Target_label->text(),
          f.summary_Display_Gamma_Curve_Target->text()});
    line({f.summary_Display_Gamma_Curve_CalibrationSteps_label->text(),
          f.summary_Display_Gamma_Curve_CalibrationSteps->text()});
    heading(f.summary_icc_profile_groupBox);
    line({f.summary_IC_Profile_File_Name_label->text(), f.summary_IC_Profile_File_Name->text()});
    // fullText() is used because the label may show a shortened text; text() could copy the
    // ellipsis instead of the whole description.
    line({f.summary_IC_Profile_Description_label->text(),
          f.summary_IC_Profile_Description->fullText()});
    heading(f.summary_primary_colors_groupBox);
    line({f.summary_Primary_Color_Red_xy_label->text(), f.summary_Primary_Color_Red_xy->text()});
    line(
        {f.summary_Primary_Color_Green_xy_label->text(), f.summary_Primary_Color_Green_xy->text()});
    line({f.summary_Primary_Color_Blue_xy_label->text(), f.summary_Primary_Color_Blue_xy->text()});
    // The source has no caption of its own, so the line holds just the value.
    line({f.summary_Primary_Color_source->text()});
    heading(f.summary_contrast_ratio_groupBox);
    line({f.summary_Display_Contrast_Ratio_Target_label->text(),
          f.summary_Display_Contrast_Ratio_Target->text()});
    line({f.summary_Display_Contrast_Ratio_Calibrated_label->text(),
          f.summary_Display_Contrast_Ratio_Calibrated->text()});
    heading(f.summary_display_monitor_groupBox);
    line({f.summary_Display_Model_Name_label->text(), f.summary_Display_Model_Name->text()});
    line({f.summary_Display_Serial_Number_label->text(), f.summary_Display_Serial_Number->text()});
    line({f.summary_Display_Firmware_Version_label->text(),
          f.summary_Display_Firmware_Version->text()});
    line({f.summary_Display_Current_Usage_label->text(), f.summary_Display_Current_Usage->text()});
    line({f.summary_Display_Last_Calibration_label->text(),
          f.summary_Display_Last_Calibration->text()});
    line({f.summary_Display_Calibration_Date_label->text(),
          f.summary_Display_Calibration_Date->text()});
    heading(f.summary_calibration_sensor_groupBox);
    line({f.summary_Sensor_Model_Name_label->text(), f.summary_Sensor_Model_Name->text()});
    line({f.summary_Sensor_Serial_Number_label->text(), f.summary_Sensor_Serial_Number->text()});
    return text;
}

void CalibrationReport::copyToClipboard() const
{
    // currentIndex() is -1 when there is no tab, and then neither branch applies. The pages must
    // stand in the order of ReportTab.
    const int tab = m_form.tabWidget->currentIndex();
    if (tab == kSummaryTab)
        QGuiApplication::clipboard()->setText(summaryText(), QClipboard::Clipboard);
    else if (tab >= kGamutTab && tab <= kDicomTab)
        copyGraph(tab);
}

void CalibrationReport::copyGraph(int tab) const
{
    // Copies a graph as a picture by restyling the live widget, grabbing it and putting it back. A
    // setting changed before the grab therefore needs its counterpart after it.
    const CalibrationReportForm &f = m_form;
    Plotter *graph = nullptr;
    // The tab's name becomes the caption of the picture, which has no tab beside it to say what it
    // shows.
    QString label = f.tabWidget->tabText(tab);
    switch (tab) {
    case kGamutTab:
        graph = f.widget_Color_Gamut_Graph;
        // The information window shows the graph's own caption, so that text is added, read here
        // before it is replaced below. The other host leaves that caption off, so the chosen radio
        // button supplies the colour space.
        if (m_host == Host::InformationWindow) {
            label += QStringLiteral(" - ") + graph->GetGraphLabelString();
        } else {
            const QRadioButton *space = f.color_gamut_Colorspace_CIEuv_radioButton->isChecked()
                ? f.color_gamut_Colorspace_CIEuv_radioButton
                : f.color_gamut_Colorspace_CIExy_radioButton;
            label += QStringLiteral(" - ") + space->text();
        }
        break;
    case kCurvesTab:
        graph = f.widget_Curves_Graph;
        break;
    case kTrackingTab:
        graph = f.widget_Color_Tracking_Graph;
        break;
    // copyToClipboard() passes on gamut to DICOM only, so what is left here is the DICOM tab. The
    // caption names which of its two graphs is on view.
    default: {
        graph = f.widget_DICOM_Graph;
        const QRadioButton *type = f.dicom_Graph_JND_PER_DDL_radioButton->isChecked()
            ? f.dicom_Graph_JND_PER_DDL_radioButton
            : f.dicom_Graph_Contrast_Response_radioButton;
        label += QStringLiteral(" - ") + type->text();
        break;
    }
    }

    // The zoom buttons are child widgets and would be part of the grabbed picture.
    graph->ShowZoomButtons(false);
    graph->WhiteBackground(true);
    // The present caption is kept so that it can be put back; it may be hidden, and the copy needs
    // it shown.
    const bool labelShown = graph->GetShowGraphLabel();
    const QString labelText = graph->GetGraphLabelString();
    graph->SetGraphLabelString(label);
    graph->SetShowGraphLabel(true);
    // Called through the form, because this setter belongs to the gamut graph while the pointer
    // here is of the common base type.
    if (tab == kGamutTab)
        f.widget_Color_Gamut_Graph->SetUseClipboardColors(true);
    // Redrawn before the grab, so that the picture holds the caption and colours set above.
    graph->refreshPixmap(true);
    QGuiApplication::clipboard()->setPixmap(graph->grab(), QClipboard::Clipboard);

    // From here on the widget goes back to its look on screen; the caption and its visibility
    // return to the saved state.
    graph->SetShowGraphLabel(labelShown);
    graph->SetGraphLabelString(labelText);
    graph->WhiteBackground(false);
    graph->ShowZoomButtons(true);
    if (tab == kGamutTab)
        f.widget_Color_Gamut_Graph->SetUseClipboardColors(false);
    // The tracking graph is redrawn by the change of background.
    if (tab != kTrackingTab)
        graph->refreshPixmap(true);
}
