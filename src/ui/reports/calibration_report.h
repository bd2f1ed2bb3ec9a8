#pragma once

// The calibration report of one target and its result, as both report windows
// show it (the information window and the open-previous-calibration dialog):
// the Summary values, the four graph tabs with their view options, and the
// copy to the clipboard. The host owns the form, the records and the button
// groups; this works on them and keeps nothing else.

#include "colour/colour_values.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class CAdjustValue;
class CPreferences;
class CTargetValue;
class LW_curves_graph;
class LW_dicom_graph;
class LW_gamut_graph;
class LW_tracking_graph;
class MyElidedQLabel;
class Plotter;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QObject;
class QRadioButton;
class QTabWidget;
class QWidget;

// The widgets of the report, by their names in the two forms.
struct CalibrationReportForm
{
    QWidget *host = nullptr;
    QTabWidget *tabWidget = nullptr;

    // Summary: group boxes, captions and values.
    QGroupBox *summary_white_point_groupBox = nullptr;
    QGroupBox *summary_luminance_groupBox = nullptr;
    QGroupBox *summary_gamma_curve_groupBox = nullptr;
    QGroupBox *summary_icc_profile_groupBox = nullptr;
    QGroupBox *summary_primary_colors_groupBox = nullptr;
    QGroupBox *summary_contrast_ratio_groupBox = nullptr;
    QGroupBox *summary_display_monitor_groupBox = nullptr;
    QGroupBox *summary_calibration_sensor_groupBox = nullptr;
    QLabel *summary_White_Point_Black_Body_label = nullptr;
    QLabel *summary_White_Point_CIE_xy_label = nullptr;
    QLabel *summary_White_Point_Target_label = nullptr;
    QLabel *summary_White_Point_Target_K = nullptr;
    QLabel *summary_White_Point_Target_xy = nullptr;
    QLabel *summary_White_Point_Calibrated_label = nullptr;
    QLabel *summary_White_Point_Calibrated_K = nullptr;
    QLabel *summary_White_Point_Calibrated_xy = nullptr;
    QLabel *summary_White_Point_Delta_E_label = nullptr;
    QLabel *summary_White_Point_DeltaE = nullptr;
    QLabel *summary_White_Point_DeltaE_Warning_Icon = nullptr;
    QLabel *summary_Display_Luminance_Black_Level_label = nullptr;
    QLabel *summary_Display_Luminance_Intensity_label = nullptr;
    QLabel *summary_Display_Luminance_Target_label = nullptr;
    QLabel *summary_Display_Luminance_Black_Level_Target = nullptr;
    QLabel *summary_Display_Luminance_Intensity_Target = nullptr;
    QLabel *summary_Display_Luminance_Calibrated_label = nullptr;
    QLabel *summary_Display_Luminance_Black_Level_Calibrated = nullptr;
    QLabel *summary_Display_Luminance_Intensity_Calibrated = nullptr;
    QLabel *summary_Display_Luminance_Auto_Luminance_label = nullptr;
    QLabel *summary_Display_Luminance_AutoLuminance = nullptr;
    QLabel *summary_Display_Gamma_Curve_Target_label = nullptr;
    QLabel *summary_Display_Gamma_Curve_Target = nullptr;
    QLabel *summary_Display_Gamma_Curve_CalibrationSteps_label = nullptr;
    QLabel *summary_Display_Gamma_Curve_CalibrationSteps = nullptr;
    QLabel *summary_IC_Profile_File_Name_label = nullptr;
    QLabel *summary_IC_Profile_File_Name = nullptr;
    QLabel *summary_IC_Profile_Description_label = nullptr;
    MyElidedQLabel *summary_IC_Profile_Description = nullptr;
    QLabel *summary_SixAxisColorTrim_label = nullptr;
    QLabel *summary_Primary_Color_Red_xy_label = nullptr;
    QLabel *summary_Primary_Color_Red_xy = nullptr;
    QLabel *summary_Primary_Color_Green_xy_label = nullptr;
    QLabel *summary_Primary_Color_Green_xy = nullptr;
    QLabel *summary_Primary_Color_Blue_xy_label = nullptr;
    QLabel *summary_Primary_Color_Blue_xy = nullptr;
    QLabel *summary_Primary_Color_source = nullptr;
    QLabel *summary_Display_Contrast_Ratio_Target_label = nullptr;
    QLabel *summary_Display_Contrast_Ratio_Target = nullptr;
    QLabel *summary_Display_Contrast_Ratio_Calibrated_label = nullptr;
    QLabel *summary_Display_Contrast_Ratio_Calibrated = nullptr;
    QLabel *summary_Display_Model_Name_label = nullptr;
    QLabel *summary_Display_Model_Name = nullptr;
    QLabel *summary_Display_Serial_Number_label = nullptr;
    QLabel *summary_Display_Serial_Number = nullptr;
    QLabel *summary_Display_Firmware_Version_label = nullptr;
    QLabel *summary_Display_Firmware_Version = nullptr;
    QLabel *summary_Display_Current_Usage_label = nullptr;
    QLabel *summary_Display_Current_Usage = nullptr;
    QLabel *summary_Display_Last_Calibration_label = nullptr;
    QLabel *summary_Display_Last_Calibration = nullptr;
    QLabel *summary_Display_Calibration_Date_label = nullptr;
    QLabel *summary_Display_Calibration_Date = nullptr;
    QLabel *label_sensor_icon = nullptr;
    QLabel *summary_Sensor_Model_Name_label = nullptr;
    QLabel *summary_Sensor_Model_Name = nullptr;
    QLabel *summary_Sensor_Serial_Number_label = nullptr;
    QLabel *summary_Sensor_Serial_Number = nullptr;

    // Graphs.
    LW_gamut_graph *widget_Color_Gamut_Graph = nullptr;
    LW_curves_graph *widget_Curves_Graph = nullptr;
    LW_tracking_graph *widget_Color_Tracking_Graph = nullptr;
    LW_dicom_graph *widget_DICOM_Graph = nullptr;

    // Color Gamut options.
    QCheckBox *color_gamut_Display_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_Target_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_AdobeRGB_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_sRGB_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_NTSC_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_SMPTEC_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_HDTV_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_DigitalCinema_gamut_checkBox = nullptr;
    QCheckBox *color_gamut_BT2020_gamut_checkBox = nullptr;
    QRadioButton *color_gamut_Colorspace_CIExy_radioButton = nullptr;
    QRadioButton *color_gamut_Colorspace_CIEuv_radioButton = nullptr;
    QCheckBox *color_gamut_PlankianLocus_checkBox = nullptr;
    QCheckBox *color_gamut_Target_White_Point_checkBox = nullptr;

    // Curves options.
    QCheckBox *curves_Show_type_Target_checkBox = nullptr;
    QCheckBox *curves_Show_type_Calibrated_checkBox = nullptr;
    QCheckBox *curves_Show_type_Uncalibrated_checkBox = nullptr;
    QCheckBox *curves_Show_type_Correction_checkBox = nullptr;
    QRadioButton *curves_Show_color_All_radioButton = nullptr;
    QRadioButton *curves_Show_color_Red_radioButton = nullptr;
    QRadioButton *curves_Show_color_Green_radioButton = nullptr;
    QRadioButton *curves_Show_color_Blue_radioButton = nullptr;

    // Color Tracking options and results.
    QCheckBox *color_tracking_DeltaE_Show_Dark_Values_checkBox = nullptr;
    QCheckBox *color_tracking_DeltaE_Show_Average_checkBox = nullptr;
    QLabel *color_tracking_DeltaE_Value_label = nullptr;
    QLabel *color_tracking_DeltaE_Maximum_Value_label = nullptr;

    // DICOM Conformance options and results.
    QRadioButton *dicom_Graph_JND_PER_DDL_radioButton = nullptr;
    QRadioButton *dicom_Graph_Contrast_Response_radioButton = nullptr;
    QCheckBox *dicom_Graph_JND_PER_DDL_Show_Average_checkBox = nullptr;
    QCheckBox *dicom_Graph_JND_PER_DDL_Show_Linear_Fit_checkBox = nullptr;
    QCheckBox *dicom_Graph_Contrast_Response_Show_Barten_model_checkbox = nullptr;
    QCheckBox *dicom_Graph_Contrast_Response_Show_10Percent_Limits_checkbox = nullptr;
    QCheckBox *dicom_Graph_Contrast_Response_Show_20Percent_Limits_checkbox = nullptr;
    QLabel *dicom_Graph_JND_PER_DDL_Average_label = nullptr;
    QLabel *dicom_Graph_JND_PER_DDL_STDDEV_label = nullptr;
    QLabel *dicom_Graph_Contrast_Response_label_1 = nullptr;
    QLabel *dicom_Graph_Contrast_Response_label_2 = nullptr;
    QLabel *dicom_Graph_Contrast_Response_Error_Icon_label = nullptr;
};

// The report's widgets of a generated form; both forms name them alike.
template<typename Form>
CalibrationReportForm calibrationReportFormOf(QWidget *host, Form *ui)
{
    CalibrationReportForm f;
    f.host = host;
#define LUMENVALE_REPORT_WIDGET(name) f.name = ui->name
    LUMENVALE_REPORT_WIDGET(tabWidget);
    LUMENVALE_REPORT_WIDGET(summary_white_point_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_luminance_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_gamma_curve_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_icc_profile_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_primary_colors_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_contrast_ratio_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_display_monitor_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_calibration_sensor_groupBox);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Black_Body_label);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_CIE_xy_label);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Target_label);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Target_K);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Target_xy);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Calibrated_label);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Calibrated_K);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Calibrated_xy);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_Delta_E_label);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_DeltaE);
    LUMENVALE_REPORT_WIDGET(summary_White_Point_DeltaE_Warning_Icon);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Black_Level_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Intensity_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Target_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Black_Level_Target);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Intensity_Target);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Calibrated_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Black_Level_Calibrated);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Intensity_Calibrated);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_Auto_Luminance_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Luminance_AutoLuminance);
    LUMENVALE_REPORT_WIDGET(summary_Display_Gamma_Curve_Target_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Gamma_Curve_Target);
    LUMENVALE_REPORT_WIDGET(summary_Display_Gamma_Curve_CalibrationSteps_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Gamma_Curve_CalibrationSteps);
    LUMENVALE_REPORT_WIDGET(summary_IC_Profile_File_Name_label);
    LUMENVALE_REPORT_WIDGET(summary_IC_Profile_File_Name);
    LUMENVALE_REPORT_WIDGET(summary_IC_Profile_Description_label);
    LUMENVALE_REPORT_WIDGET(summary_IC_Profile_Description);
    LUMENVALE_REPORT_WIDGET(summary_SixAxisColorTrim_label);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_Red_xy_label);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_Red_xy);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_Green_xy_label);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_Green_xy);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_Blue_xy_label);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_Blue_xy);
    LUMENVALE_REPORT_WIDGET(summary_Primary_Color_source);
    LUMENVALE_REPORT_WIDGET(summary_Display_Contrast_Ratio_Target_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Contrast_Ratio_Target);
    LUMENVALE_REPORT_WIDGET(summary_Display_Contrast_Ratio_Calibrated_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Contrast_Ratio_Calibrated);
    LUMENVALE_REPORT_WIDGET(summary_Display_Model_Name_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Model_Name);
    LUMENVALE_REPORT_WIDGET(summary_Display_Serial_Number_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Serial_Number);
    LUMENVALE_REPORT_WIDGET(summary_Display_Firmware_Version_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Firmware_Version);
    LUMENVALE_REPORT_WIDGET(summary_Display_Current_Usage_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Current_Usage);
    LUMENVALE_REPORT_WIDGET(summary_Display_Last_Calibration_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Last_Calibration);
    LUMENVALE_REPORT_WIDGET(summary_Display_Calibration_Date_label);
    LUMENVALE_REPORT_WIDGET(summary_Display_Calibration_Date);
    LUMENVALE_REPORT_WIDGET(label_sensor_icon);
    LUMENVALE_REPORT_WIDGET(summary_Sensor_Model_Name_label);
    LUMENVALE_REPORT_WIDGET(summary_Sensor_Model_Name);
    LUMENVALE_REPORT_WIDGET(summary_Sensor_Serial_Number_label);
    LUMENVALE_REPORT_WIDGET(summary_Sensor_Serial_Number);
    LUMENVALE_REPORT_WIDGET(widget_Color_Gamut_Graph);
    LUMENVALE_REPORT_WIDGET(widget_Curves_Graph);
    LUMENVALE_REPORT_WIDGET(widget_Color_Tracking_Graph);
    LUMENVALE_REPORT_WIDGET(widget_DICOM_Graph);
    LUMENVALE_REPORT_WIDGET(color_gamut_Display_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_Target_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_AdobeRGB_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_sRGB_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_NTSC_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_SMPTEC_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_HDTV_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_DigitalCinema_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_BT2020_gamut_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_Colorspace_CIExy_radioButton);
    LUMENVALE_REPORT_WIDGET(color_gamut_Colorspace_CIEuv_radioButton);
    LUMENVALE_REPORT_WIDGET(color_gamut_PlankianLocus_checkBox);
    LUMENVALE_REPORT_WIDGET(color_gamut_Target_White_Point_checkBox);
    LUMENVALE_REPORT_WIDGET(curves_Show_type_Target_checkBox);
    LUMENVALE_REPORT_WIDGET(curves_Show_type_Calibrated_checkBox);
    LUMENVALE_REPORT_WIDGET(curves_Show_type_Uncalibrated_checkBox);
    LUMENVALE_REPORT_WIDGET(curves_Show_type_Correction_checkBox);
    LUMENVALE_REPORT_WIDGET(curves_Show_color_All_radioButton);
    LUMENVALE_REPORT_WIDGET(curves_Show_color_Red_radioButton);
    LUMENVALE_REPORT_WIDGET(curves_Show_color_Green_radioButton);
    LUMENVALE_REPORT_WIDGET(curves_Show_color_Blue_radioButton);
    LUMENVALE_REPORT_WIDGET(color_tracking_DeltaE_Show_Dark_Values_checkBox);
    LUMENVALE_REPORT_WIDGET(color_tracking_DeltaE_Show_Average_checkBox);
    LUMENVALE_REPORT_WIDGET(color_tracking_DeltaE_Value_label);
    LUMENVALE_REPORT_WIDGET(color_tracking_DeltaE_Maximum_Value_label);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_JND_PER_DDL_radioButton);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_radioButton);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_JND_PER_DDL_Show_Average_checkBox);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_JND_PER_DDL_Show_Linear_Fit_checkBox);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_Show_Barten_model_checkbox);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_Show_10Percent_Limits_checkbox);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_Show_20Percent_Limits_checkbox);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_JND_PER_DDL_Average_label);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_JND_PER_DDL_STDDEV_label);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_label_1);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_label_2);
    LUMENVALE_REPORT_WIDGET(dicom_Graph_Contrast_Response_Error_Icon_label);
#undef LUMENVALE_REPORT_WIDGET
    return f;
}

// What the Summary shows of the display itself. Each host gathers it its own
// way: the information window from the live monitor, the open-previous-
// calibration dialog from the file and what it read of the monitor at start.
// A value left empty shows "N/A".
struct ReportDisplayValues
{
    std::optional<QString> modelName;
    std::optional<QString> serialNumber;
    std::optional<QString> firmware;
    // The usage hours to show as "Current Usage".
    std::optional<double> currentUsage;
    // The usage hours "Last Calibration" counts from; -1 when unknown.
    double currentHours = -1.0;
    std::optional<QString> sixAxis;
    // The primaries shown with the factory source when the stored factory
    // readings do not all hold a colour (the monitor's EDID primaries).
    CCIEYxy fallbackPrimaries[3];
    // With the factory source, the stored factory readings even when one of
    // them is empty.
    bool factoryPrimariesAlways = false;
    // Whether the profile file name gets the profile's full path as tooltip.
    bool profilePathToolTip = true;
};

class CalibrationReport
{
public:
    enum class Host {
        InformationWindow,
        PreviousCalibration,
    };

    // The records are the host's copies; the report reads only them.
    CalibrationReport(const CalibrationReportForm &form, Host host, CTargetValue &target,
                      CAdjustValue &result);

    // Connects every view option to its graph or to the host's refresh (the
    // curve and tracking options), then fills the three groups with their ids.
    void connectViewOptions(QObject *receiver, const std::function<void()> &updateCurves,
                            const std::function<void()> &updateTracking);
    void fillButtonGroups(QButtonGroup &dicomGraphType, QButtonGroup &colorspace,
                          QButtonGroup &curveColour) const;

    // Blocks the graphs' redrawing and sets up the tracking and curves graphs.
    void setUpGraphs() const;
    // Sets the 25 view options from the settings; each change reaches its
    // graph. The information window clicks the group buttons first, the other
    // host last. A stored id that names no button leaves its group as it is.
    void restoreViewOptions(const CPreferences &preferences, const QButtonGroup &dicomGraphType,
                            const QButtonGroup &colorspace, const QButtonGroup &curveColour) const;
    // Stores the 25 view options in the settings (in memory).
    void storeViewOptions(CPreferences &preferences, const QButtonGroup &dicomGraphType,
                          const QButtonGroup &colorspace, const QButtonGroup &curveColour) const;
    // Lets the graphs redraw; the information window shows the gamut graph's
    // own label too.
    void unblockGraphs() const;

    // Every Summary value that a refresh sets to "N/A", and the warning icon hidden.
    void resetSummary() const;
    // The rest of a refresh once the Summary was reset: display values, target
    // and result values, primaries, the gamut data, the curve options, then the
    // Curves, Color Tracking and DICOM tabs.
    void fill(const ReportDisplayValues &display);
    // Whether the primaries come from the factory readings (else the sensor's).
    bool factoryPrimarySource() const;

    void updateCurves() const;
    void updateTracking() const;
    void updateDicom() const;

    // Puts the current tab on the clipboard: the Summary as text, a graph as
    // its picture on white.
    void copyToClipboard() const;
    // The Summary as the copy gives it.
    QString summaryText() const;

private:
    // A text of the report's own, translated in its host window's context.
    QString hostText(const char *text, const char *disambiguation = nullptr) const;
    std::array<Plotter *, 4> graphs() const;
    void fillTarget() const;
    void fillResult(const ReportDisplayValues &display) const;
    void fillPrimariesAndGamut(const ReportDisplayValues &display) const;
    void copyGraph(int tab) const;

    CalibrationReportForm m_form;
    Host m_host;
    CTargetValue &m_target;
    CAdjustValue &m_result;
};
