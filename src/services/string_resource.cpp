/*
 * Turns a numeric id into the text shown to the user, or into a fixed name used for files and
 * folders. The texts sit in one constant table sorted by id, whose order is checked while
 * compiling, so that the lookup can halve the table instead of walking it. A row that is found is
 * either returned as it stands or passed to Qt's translation, depending on whether it has a key.
 * An id without a row gives a visible placeholder text. Nothing is cached or changed between
 * calls, so the result depends on the id and on the translations installed at that moment.
 */
#include "services/string_resource.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// A source text and its disambiguation key, as lupdate extracts them.
struct SourceText
{
    // The English text, which is also part of the key under which Qt finds the translation.
    // Changing even a space or a "<br>" here makes the existing translation miss, and the English
    // text is shown until the translation files are updated. Markers such as %1 or %L1 stay in the
    // text for the caller to fill in, and a translation has to keep the same markers. Since arg()
    // replaces the lowest number first, the numbers and not the positions decide which value goes
    // where: entry 159 has %4 standing before %3.
    const char *source;
    // The second half of the translation key, passed to Qt exactly as written, remarks in brackets
    // included, so tidying up its wording loses the translation just as editing the text does. It
    // need not be unique: entries 152 and 181 have the same key and are told apart by their source
    // texts. A null pointer here is a switch and not an absent remark, because GetStringResource
    // tests it to decide whether to translate at all.
    const char *comment;
};

// One row of the table. A null key marks a fixed text (the settings file name,
// the preset targets' file names) that is returned untranslated.
struct StringEntry
{
    // The number callers ask for. Gaps are allowed, as between 5 and 7, but the ids must rise from
    // row to row and none may appear twice. A row goes to the place its id gives it, not to the
    // end of the table. Renumbering a row means changing the constants that callers use as well;
    // an id that then hits another row returns the wrong text without any error.
    unsigned int id;
    // Filled by QT_TRANSLATE_NOOP3, which expands to a braced pair of text and key, or by a pair
    // written out by hand with a null key. The macro does not translate anything; it marks the
    // text so that lupdate collects it. Its first argument, "QObject", is dropped in the
    // expansion, which is why the translate calls below have to name the same context again. The
    // preset targets appear in both forms, 50 ids apart: 200 is the "Digital Cinema" that follows
    // the interface language, 250 the one that stays the same in each language.
    SourceText text;
};

// Sorted by id: the lookup is a binary search. Entries that only name another
// platform's paths and tools (20, 133, 173, 704-706, 709, 812) are left out and
// read as missing.
// clang-format off
constexpr StringEntry kStringTable[] = {
    {1, QT_TRANSLATE_NOOP3("QObject", "Lumenvale II", "STR_RES_ID_APPLICATION_NAME")},
    {2, QT_TRANSLATE_NOOP3("QObject", "Target Files (*.tgt)", "STR_RES_ID_TARGET_FILE_FILTER")},
    {3, QT_TRANSLATE_NOOP3("QObject", ".tgt", "STR_RES_ID_TARGET_FILE_EXTENSION")},
    {4, QT_TRANSLATE_NOOP3("QObject", "Open Target File", "STR_RES_ID_OPEN_TARGET_FILE_DIALOG_TITLE")},
    {5, QT_TRANSLATE_NOOP3("QObject", "Save Target File", "STR_RES_ID_SAVE_TARGET_FILE_DIALOG_TITLE")},
    {7, QT_TRANSLATE_NOOP3("QObject", ".mcs", "STR_RES_ID_MCS_FILE_EXTENSION")},
    {9, QT_TRANSLATE_NOOP3("QObject", "/Targets/", "STR_RES_ID_DEFAULT_TARGET_FILE_FOLDER_NAME")},
    {10, QT_TRANSLATE_NOOP3("QObject", "/Calibration Settings/", "STR_RES_ID_DEFAULT_MCS_FILE_FOLDER_NAME")},
    {11, QT_TRANSLATE_NOOP3("QObject", "Kyv", "STR_RES_ID_COMPANY_NAME")},
    {12, {"preferences.dat", nullptr}},
    {13, QT_TRANSLATE_NOOP3("QObject", "config.dat", "STR_RES_ID_SETTINGS_FILE_NAME")},
    {14, QT_TRANSLATE_NOOP3("QObject", ":/images/Resources/splashlw.png", "STR_RES_ID_SPLASHSCREEN_FILE_NAME")},
    {15, QT_TRANSLATE_NOOP3("QObject", "Copyright (c) Lumenvale contributors", "STR_RES_ID_ICC_PROFILE_COPYRIGHT_TEXT")},
    {16, QT_TRANSLATE_NOOP3("QObject", "None", "STR_RES_ID_MONITOR_CONFIGURATION_MONITORS_NONE")},
    {17, QT_TRANSLATE_NOOP3("QObject", ".icc", "STR_RES_ID_ICC_FILE_EXTENSION")},
    {18, QT_TRANSLATE_NOOP3("QObject", "Unknown", "STR_RES_ID_UNKNOWN_DISPLAY_NAME")},
    {19, QT_TRANSLATE_NOOP3("QObject", "Unknown Display", "STR_RES_ID_UNKNOWN_DISPLAY_NAME_AND_DISPLAY")},
    {100, QT_TRANSLATE_NOOP3("QObject", "Unknown Error #%1", "STR_RES_ID_ERROR_UNKNOWN_ERROR")},
    {101, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to open file.", "STR_RES_ID_ERROR_UNABLE_TO_OPEN_FILE")},
    {102, QT_TRANSLATE_NOOP3("QObject", "Error: The file appears to be an invalid format.", "STR_RES_ID_ERROR_INVALID_FILE_DATA")},
    {103, QT_TRANSLATE_NOOP3("QObject", "Error: The file appears to be an invalid version.", "STR_RES_ID_ERROR_INVALID_FILE_VERSION")},
    {104, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to save file.", "STR_RES_ID_ERROR_UNABLE_TO_SAVE_FILE")},
    {105, QT_TRANSLATE_NOOP3("QObject", "No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.<br><br>Click the Auto-Detect button in the Preferences dialog to try and detect the device again.<br><br>If the device is still not detected, try closing and restarting this application.", "STR_RES_ID_ERROR_NO_SENSOR")},
    {106, QT_TRANSLATE_NOOP3("QObject", "No calibration sensor was detected. Please check that the device is properly connected and close any other application that may be currently using the device.<br><br>Also try reconnecting the USB cable. If the sensor is still not detected try closing and restarting this application.<br><br>Do you want to try and re-detect the calibration sensor?", "STR_RES_ID_ERROR_NO_SENSOR_RETRY_DETECT")},
    {107, QT_TRANSLATE_NOOP3("QObject", "Error: No supported monitor", "STR_RES_ID_ERROR_NO_MONITOR")},
    {111, QT_TRANSLATE_NOOP3("QObject", "An error occurred while communicating with the calibration sensor.  Please make sure the device is properly connected and try again. It may be necessary to restart this application if the sensor was disconnected.", "STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SENSOR")},
    {113, QT_TRANSLATE_NOOP3("QObject", "Error: The color measured appears to be invalid. Please make sure the calibration sensor is properly located on the screen and try again.", "STR_RES_ID_ERROR_INVALID_COLOR_MEASUREMENT")},
    {115, QT_TRANSLATE_NOOP3("QObject", "The operation has been canceled.", "STR_RES_ID_ERROR_OPERATION_CANCELED_BY_USER")},
    {117, QT_TRANSLATE_NOOP3("QObject", "Error: An error occurred while zero calibrating the calibration sensor. Make sure no light is reaching the sensor and try again.", "STR_RES_ID_ERROR_ERROR_ZERO_CALIBRATING_SENSOR")},
    {119, QT_TRANSLATE_NOOP3("QObject", "Error: An error occurred while adjusting the white point.", "STR_RES_ID_ERROR_WHITE_POINT_ADJUSTMENT_FAILED")},
    {121, QT_TRANSLATE_NOOP3("QObject", "Error: An error occurred while adjusting the display intensity.", "STR_RES_ID_ERROR_LUMINANCE_ADJUSTMENT_FAILED")},
    {123, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to save the ICC profile.", "STR_RES_ID_ERROR_UNABLE_TO_CREATE_ICC_PROFILE")},
    {125, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to calculate the display correction LUT.", "STR_RES_ID_ERROR_UNABLE_TO_CREATE_CORRECTION_CURVES (should never see)")},
    {127, QT_TRANSLATE_NOOP3("QObject", "Error: An error occurred while creating the display profile.\n", "STR_RES_ID_ERROR_UNABLE_TO_SAVE_ICC_PROFILE")},
    {131, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to associate ICC profile with display.\n", "STR_RES_ID_ERROR_UNABLE_TO_SET_SYSTEM_PROFILE")},
    {143, QT_TRANSLATE_NOOP3("QObject", "Error %1: An error occurred while communicating with the display monitor.<br><br>Please retry the last operation.<br><br>If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.", "STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR")},
    {144, QT_TRANSLATE_NOOP3("QObject", "An error occurred while restoring the monitor settings.", "STR_RES_ID_ERROR_RESTORING_SETTINGS")},
    {145, QT_TRANSLATE_NOOP3("QObject", "One or more displays are currently not calibrated. Click OK to Exit or Cancel to return.", "STR_RES_ID_ERROR_NOT_ALL_DISPLAYS_CALIBRATED")},
    {146, QT_TRANSLATE_NOOP3("QObject", "Error: File contains more than 256 data points.", "STR_RES_ID_ERROR_FILE_CONTAINS_TOO_MANY_POINTS")},
    {147, QT_TRANSLATE_NOOP3("QObject", "Error: File contains invalid data.", "STR_RES_ID_ERROR_FILE_CONTAINS_INVALID_DATA")},
    {148, QT_TRANSLATE_NOOP3("QObject", "Error: File does not contain enough data points.", "STR_RES_ID_ERROR_FILE_DOESNT_CONTAIN_ENOUGH_POINTS")},
    {149, QT_TRANSLATE_NOOP3("QObject", "Error: Data points are not monotonic.", "STR_RES_ID_ERROR_FILE_DATA_IS_NOT_MONOTONIC")},
    {150, QT_TRANSLATE_NOOP3("QObject", "Warning! The display is not currently in a calibrated state.", "STR_RES_ID_ERROR_DISPLAY_NOT_CALIBRATED")},
    {151, QT_TRANSLATE_NOOP3("QObject", "The instrument dial is not set to the correct position. Please check the dial position.\n", "STR_RES_ID_ERROR_SENSOR_SET_TO_WRONG_SETTING")},
    {152, QT_TRANSLATE_NOOP3("QObject", "The current user does not have file write permissions to the default ICC Color Profile storage location:<br><tt>%1</tt><br><br>The ICC Color Profile will not be generated. <br><br>The default ICC Color Profile storage location can be changed in the Preferences dialog.<br><br>Do you want to proceed anyway?", "STR_RES_ICC_PROFILE_PERMISSIONS_WARNING")},
    {153, QT_TRANSLATE_NOOP3("QObject", "The Visual Match patch color has been adjusted but has not yet been measured. Do you want to measure it now so the custom White Point will be updated?", "STR_RES_ID_CUSTOM_WHITE_POINT_NOT_MEASURED_QUESTION")},
    {154, QT_TRANSLATE_NOOP3("QObject", "The white point coordinates entered are outside the normal range of values and may <u>cause the calibration to fail</u>. Are you sure you want to use these values?", "STR_RES_ID_CUSTOM_WHITE_POINT_OUT_OF_RANGE")},
    {155, QT_TRANSLATE_NOOP3("QObject", "Would you like use the measured intensity of %L1 as the Intensity value for this Target?", "STR_RES_ID_CUSTOM_WHITE_POINT_USE_MEASURED_LUMINANCE_VALUE")},
    {156, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to retrieve latest version information. %1.", "STR_RES_ID_ERROR_CANT_GET_UPDATE_INFORMATION")},
    {157, QT_TRANSLATE_NOOP3("QObject", "No newer updates are available. You are using the latest version.", "STR_RES_ID_UPDATE_INFORMATION_NO_NEWER_VERSION_AVAILABLE")},
    {158, QT_TRANSLATE_NOOP3("QObject", "https://updates.lumenvale.example/lumenvale/updates.txt", "STR_RES_ID_UPDATES_WEB_SERVER_URL")},
    {159, QT_TRANSLATE_NOOP3("QObject", "<html>A newer version %1 is <a href=\"%2\">available for download</a>. %4See the <a href=\"%3\">README file</a> for more information.</html>", "STR_RES_ID_UPDATE_INFORMATION_AVAILABLE")},
    {160, QT_TRANSLATE_NOOP3("QObject", "This will reset all Preferences to default values. Continue?", "STR_RES_ID_WILL_RESET_ALL_PREFERENCES_WARNING")},
    {162, QT_TRANSLATE_NOOP3("QObject", "White Point Delta E: %L1<br>", "STR_RES_ID_VERIFICATION_WHITEPOINT_DELTA_E")},
    {163, QT_TRANSLATE_NOOP3("QObject", "Average Grayscale Delta E: %L1<br>", "STR_RES_ID_VERIFICATION_AVERAGE_DELTA_E")},
    {164, QT_TRANSLATE_NOOP3("QObject", "Maximum Grayscale Delta E: %L1<br>", "STR_RES_ID_VERIFICATION_MAXIMUM_DELTA_E")},
    {165, QT_TRANSLATE_NOOP3("QObject", "<br>Recalibration is not necessary", "STR_RES_ID_VERIFICATION_RECALIBRATION_NOT_NECESSARY")},
    {166, QT_TRANSLATE_NOOP3("QObject", "<br>Recalibration may be necessary<br>", "STR_RES_ID_VERIFICATION_RECALIBRATION_RECOMMENDED")},
    {167, QT_TRANSLATE_NOOP3("QObject", "<br><b>Recalibration is highly recommended</b><br>", "STR_RES_ID_VERIFICATION_RECALIBRATION_IS_NECESSARY")},
    {168, QT_TRANSLATE_NOOP3("QObject", "Error: Verification failed.<br>", "STR_RES_ID_VERIFICATION_FAILED_ERROR")},
    {169, QT_TRANSLATE_NOOP3("QObject", "<br><br>Note: Many factors such as sensor positioning, measurement tolerances and repeatability can contribute to the validation result being out of tolerance compared to the current Target.<br>", "STR_RES_ID_VERIFICATION_CAUTION_MESSAGE")},
    {170, QT_TRANSLATE_NOOP3("QObject", "Maximum DICOM Contrast Response error: %L1% at JND index %2<br>", "STR_RES_ID_VERIFICATION_DICOM_MAXIMUM_ERROR")},
    {171, QT_TRANSLATE_NOOP3("QObject", "Monitor is about to be reset. The screen will go blank for a few seconds.", "STR_RES_ID_MONITOR_ABOUT_TO_BE_RESET_WARNING")},
    {172, QT_TRANSLATE_NOOP3("QObject", "Unable to communicate with any supported display monitors. Please verify that your system is supported and confirm that Display Configuration is correct by selecting <i><b>Display Configuration</b></i> from the <i><b>Edit</b></i> menu. See the README file and Users Guide for more information.<br>", "STR_RES_ID_ERROR_CANT_COMMUNICATE_WITH_SUPPORTED_MONITOR_WINDOWS")},
    {174, QT_TRANSLATE_NOOP3("QObject", "<br>The following changes have been made in this version:<br><br>%1<br>", "STR_RES_ID_UPDATE_CHANGES_LIST")},
    {175, QT_TRANSLATE_NOOP3("QObject", "https://updates-backup.lumenvale.example/lumenvale/updates.txt", "STR_RES_ID_UPDATES_WEB_SERVER_BACKUP_URL")},
    {176, QT_TRANSLATE_NOOP3("QObject", "Error: The file name <b>%1</b> is reserved. Please enter a different file name.", "STR_RES_ID_ERROR_RESERVED_FILE_NAME")},
    {179, QT_TRANSLATE_NOOP3("QObject", "Error: Unable to locate the Calibration Sensor definition files", "STR_RES_ID_ERROR_UNABLE_TO_LOCATE_SENSOR_DEFINITION_FILES")},
    {180, QT_TRANSLATE_NOOP3("QObject", "Error: The level of the video being input to the display is not correct and the calibration is unable to continue. The video signal appears to be configured for an HDTV and not for a display monitor. Please check the video adapter settings and make sure that they are not configured for an HDTV.", "STR_RES_ID_ERROR_RGB_GAIN_LUT_RANGE_NOT_WITHIN_VIDEO")},
    {181, QT_TRANSLATE_NOOP3("QObject", "Open in Explorer", "STR_RES_ICC_PROFILE_PERMISSIONS_WARNING")},
    {182, QT_TRANSLATE_NOOP3("QObject", "An error occurred while communicating with the display monitor.<br><br>This display supports USB as an alternate method of communications. Please connect a USB cable between the display and this computer, then retry the last operation.<br><br>If this problem continues, please check the README file included with the software and Kyv website for any specific compatibility issues with your hardware configuration.", "STR_RES_ID_ERROR_COMMUNICATING_WITH_MONITOR_PLEASE_CONNECT_USB")},
    {200, QT_TRANSLATE_NOOP3("QObject", "Digital Cinema", "STR_RES_ID_PRESET_TARGET_NAME_DIGITAL_CINEMA")},
    {201, QT_TRANSLATE_NOOP3("QObject", "DICOM Clear", "STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR")},
    {202, QT_TRANSLATE_NOOP3("QObject", "DICOM Blue", "STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE")},
    {203, QT_TRANSLATE_NOOP3("QObject", "Broadcast Video", "STR_RES_ID_PRESET_TARGET_NAME_BROADCAST_VIDEO")},
    {205, QT_TRANSLATE_NOOP3("QObject", "Print Standard", "STR_RES_ID_PRESET_TARGET_NAME_PRINT_STANDARD")},
    {206, QT_TRANSLATE_NOOP3("QObject", "Photo Editing", "STR_RES_ID_PRESET_TARGET_NAME_PHOTO_EDITING")},
    {207, QT_TRANSLATE_NOOP3("QObject", "sRGB Emulation", "STR_RES_ID_PRESET_TARGET_NAME_sRGB_EMULATION")},
    {208, QT_TRANSLATE_NOOP3("QObject", "DICOM Clear (2009)", "STR_RES_ID_PRESET_TARGET_NAME_DICOM_CLEAR_2009")},
    {209, QT_TRANSLATE_NOOP3("QObject", "DICOM Blue (2009)", "STR_RES_ID_PRESET_TARGET_NAME_DICOM_BLUE_2009")},
    {250, {"Digital Cinema", nullptr}},
    {251, {"DICOM Clear", nullptr}},
    {252, {"DICOM Blue", nullptr}},
    {253, {"Broadcast Video", nullptr}},
    {255, {"Print Standard", nullptr}},
    {256, {"Photo Editing", nullptr}},
    {257, {"sRGB Emulation", nullptr}},
    {258, {"DICOM Clear (2009)", nullptr}},
    {259, {"DICOM Blue (2009)", nullptr}},
    {300, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=red>Uncalibrated</font>", "STR_RES_ID_CALIBRATION_STATUS_NOT_CALIBRATED")},
    {301, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=green>Calibrated</font>", "STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON")},
    {302, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=red>Calibration Off</font>", "STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_OFF")},
    {303, QT_TRANSLATE_NOOP3("QObject", " (Unsupported)", "added to monitor name if not supported model")},
    {304, QT_TRANSLATE_NOOP3("QObject", " (No Communications)", "added to monitor name if no DDC/CI (no capability string read)")},
    {305, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=red>Calibrated (with prior Internal Calibration)</font>", "STR_RES_ID_CALIBRATION_STATUS_CALIBRATION_ON_BUT_INTERNAL_CALIBRATION_CHANGED")},
    {306, QT_TRANSLATE_NOOP3("QObject", " (Connect a USB cable)", "added to monitor name if no communications and model supports USB but isn't connected")},
    {400, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=red>Unknown</font>", "STR_RES_ID_CALIBRATION_LAST_CALIBRATED_UNKNOWN")},
    {404, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=green>Tomorrow</font>", "STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TOMORROW")},
    {405, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=red>Today</font>", "STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_TODAY")},
    {406, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=red>Now</font>", "STR_RES_ID_CALIBRATION_NEXT_CALIBRATION_DUE_NOW")},
    {500, QT_TRANSLATE_NOOP3("QObject", "N/A", "STR_RES_ID_NA")},
    {501, QT_TRANSLATE_NOOP3("QObject", "Information: ", "title of information window")},
    {502, QT_TRANSLATE_NOOP3("QObject", "Display %1 - %2", "display list string. %1 is display number, %2 is model name")},
    {503, QT_TRANSLATE_NOOP3("QObject", "Yes", "STR_RES_ID_YES")},
    {504, QT_TRANSLATE_NOOP3("QObject", "No", "STR_RES_ID_NO")},
    {600, QT_TRANSLATE_NOOP3("QObject", "%1 hours usage", "STR_RES_ID_CURRENT_MONITOR_HOURS")},
    {601, QT_TRANSLATE_NOOP3("QObject", "%1 hours usage ago", "STR_RES_ID_CURRENT_MONITOR_HOURS_SINCE_CALIBRATION")},
    {602, QT_TRANSLATE_NOOP3("QObject", "%1 is %2 past calibration. Recalibration is recommended.<br>", "%1=display name %2='x days(s)' STR_RES_ID_WARNING_DISPLAY_IS_PAST_CALIBRATION_DATE")},
    {606, QT_TRANSLATE_NOOP3("QObject", "The new language selection will be applied the next time Lumenvale II is restarted.", "STR_RES_ID_LANGUAGE_SETTINGS_APPLIED_ON_NEXT_RESTART")},
    {700, QT_TRANSLATE_NOOP3("QObject", "The last calibration for this Target was performed %1 days ago.\nThe recommended re-calibration date was %2 days ago.\nThe monitor calibration may have changed since this file was created.\nDo you want to continue to load it?", "STR_RES_ID_ASK_LOAD_OLD_MCS_FILE")},
    {701, QT_TRANSLATE_NOOP3("QObject", "Restoring settings for %1...", "STR_PROGRESS_RESTORING_SETTINGS")},
    {702, QT_TRANSLATE_NOOP3("QObject", "Verifying settings for %1...", "STR_RES_ID_PROGRESS_VERIFYING_SETTINGS")},
    {703, QT_TRANSLATE_NOOP3("QObject", "<font COLOR=\"#ff0000\">Taking Measurement...</font>", "STR_RES_ID_MESSAGE_SENSOR_TAKING_MEASUREMENT")},
    {707, QT_TRANSLATE_NOOP3("QObject", "Re-detecting displays...", "STR_RES_ID_PROGRESS_REDETECTING_DISPLAYS")},
    {708, QT_TRANSLATE_NOOP3("QObject", "Reading settings for %1...", "STR_RES_ID_PROGRESS_READING_SETTINGS")},
    {800, QT_TRANSLATE_NOOP3("QObject", "Calibration complete", "STR_RES_ID_MESSAGE_CALIBRATION_COMPLETE")},
    {801, QT_TRANSLATE_NOOP3("QObject", "ICC profile created", "STR_RES_ID_MESSAGE_ICC_PROFILE_CREATED")},
    {802, QT_TRANSLATE_NOOP3("QObject", "ICC profile selected in Color Management System", "STR_RES_ID_MESSAGE_ICC_PROFILE_ASSIGNED")},
    {803, QT_TRANSLATE_NOOP3("QObject", "The calibration sensor needs to be zero calibrated.<br><br>", "STR_RES_ID_MESSAGE_SENSOR_NEEDS_ZERO_CALIBRATION")},
    {804, QT_TRANSLATE_NOOP3("QObject", "<br><br>Click <b>Next</b> when complete.", "STR_RES_ID_MESSAGE_CLICK_NEXT_WHEN_COMPLETE")},
    {805, QT_TRANSLATE_NOOP3("QObject", "<br><br>Click <b>OK</b> when complete.", "STR_RES_ID_MESSAGE_CLICK_OK_WHEN_COMPLETE")},
    {806, QT_TRANSLATE_NOOP3("QObject", "Target Intensity of %L1 could not be achieved with the current settings. Choose an Intensity value below %2.", "STR_RES_ID_MESSAGE_TARGET_INTENSITY_NOT_ACHIEVED")},
    {807, QT_TRANSLATE_NOOP3("QObject", "The display monitor has not yet been powered on continuously for at least 30 minutes and may not yet be fully warmed up and stabilized. The accuracy of the calibration may be reduced.", "STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP")},
    {808, QT_TRANSLATE_NOOP3("QObject", "The display monitor may not yet be fully warmed up and stabilized. It is recommended to leave the display powered on continuously and wait another %1 minutes, otherwise the accuracy of the calibration may be reduced.", "STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_WITH_REMAINING_MINUTES")},
    {809, QT_TRANSLATE_NOOP3("QObject", "The display has not fully warmed up and the Update Internal Calibration can not be started yet. Please wait at least %1 minutes and try again. <br><br>Do not turn off the display or change Picture Modes while waiting.", "STR_RES_ID_MESSAGE_MONITOR_NOT_WARMED_UP_INTERNAL_CALIBRATION")},
    {810, QT_TRANSLATE_NOOP3("QObject", "The original internal reference calibration settings have been restored.<br>It is recommended that any calibrated Targets being used should be recalibrated.", "STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_RESET")},
    {811, QT_TRANSLATE_NOOP3("QObject", "The internal reference calibration settings have been updated using measurements from the currently connected color sensor.<br>It is recommended that any calibrated Targets being used should be recalibrated.", "STR_RES_ID_MESSAGE_FACTORY_INTERNAL_REFERENCE_CALIBRATION_UPDATED")},
    {900, QT_TRANSLATE_NOOP3("QObject", "Off", "STR_RES_ID_AUTO_LUMINANCE_NOT_USED")},
    {901, QT_TRANSLATE_NOOP3("QObject", "On", "STR_RES_ID_AUTO_LUMINANCE_USED")},
    {902, QT_TRANSLATE_NOOP3("QObject", "Calibration Sensor", "STR_RES_ID_PRIMARY_COLOR_SOURCE_SENSOR")},
    {903, QT_TRANSLATE_NOOP3("QObject", "Factory Measurements", "STR_RES_ID_PRIMARY_COLOR_SOURCE_FACTORY")},
    {1000, QT_TRANSLATE_NOOP3("QObject", "Native (Full)", "STR_RES_ID_PRESET_COLOR_GAMUT_NATIVE")},
    {1001, QT_TRANSLATE_NOOP3("QObject", "Custom", "STR_RES_ID_PRESET_COLOR_GAMUT_CUSTOM")},
    {1002, QT_TRANSLATE_NOOP3("QObject", "sRGB", "STR_RES_ID_PRESET_COLOR_GAMUT_sRGB")},
    {1003, QT_TRANSLATE_NOOP3("QObject", "AdobeRGB", "STR_RES_ID_PRESET_COLOR_GAMUT_AdobeRGB")},
    {1004, QT_TRANSLATE_NOOP3("QObject", "EBU/ITU (PAL/SECAM)", "STR_RES_ID_PRESET_COLOR_GAMUT_EBU_ITU")},
    {1005, QT_TRANSLATE_NOOP3("QObject", "SMPTE-C", "STR_RES_ID_PRESET_COLOR_GAMUT_SMPTE_C")},
    {1006, QT_TRANSLATE_NOOP3("QObject", "DCI", "STR_RES_ID_PRESET_COLOR_GAMUT_DCI")},
    {1007, QT_TRANSLATE_NOOP3("QObject", "ECI/NTSC(1953)", "STR_RES_ID_PRESET_COLOR_GAMUT_ECI_NTSC")},
    {1008, QT_TRANSLATE_NOOP3("QObject", "ColorMatch (P22-EBU)", "STR_RES_ID_PRESET_COLOR_GAMUT_ColorMatch")},
    {1009, QT_TRANSLATE_NOOP3("QObject", "CRT Display", "STR_RES_ID_PRESET_COLOR_GAMUT_CRT")},
};
// clang-format on

constexpr SourceText kMissingText =
    QT_TRANSLATE_NOOP3("QObject", "Missing message text", "default text should never see this");

// Checks the order that the binary search relies on. As a constexpr function it can run inside the
// static_assert below, so the check costs nothing when the program runs, and a misplaced row stops
// the build instead of making some ids impossible to find. It looks at neighbours only, which is
// enough: if each id is greater than the one before it, the whole table is in order.
constexpr bool isSortedById()
{
    // Starts at the second row because each step looks back at the row before it; starting at 0
    // would read in front of the table, which the compiler rejects in a constant expression. The
    // bound comes from the array itself, so added rows are covered without a count to maintain.
    for (std::size_t i = 1; i < std::size(kStringTable); ++i) {
        // Equal ids fail as well as falling ones. The rows 19 and 100 pass, since 19 >= 100 is
        // false; a second row with id 100 would give 100 >= 100 and fail. With a plain > the
        // duplicate would get through, and the lookup would return the first of the two rows,
        // leaving the other unreachable.
        if (kStringTable[i - 1].id >= kStringTable[i].id)
            return false;
    }
    // Reached when no pair was out of order. A table with a single row would also end here,
    // because the loop would have nothing to compare.
    return true;
}
// Has to stand after both the table and the function body, as the compiler needs the full
// definitions of both to evaluate the call. If a newly added row triggers this message, move the
// row to its place by id; removing the check would let the search below skip over rows that do
// exist.
static_assert(isSortedById(), "string table rows must be in ascending id order");

} // namespace

// Finds the row by binary search, then takes one of three ways out: the placeholder for an unknown
// id, the bare source text for a row with a null key, or the translation. It does not report
// failure, and the placeholder is not empty, so a caller cannot detect an unknown id with
// isEmpty(); one that builds a path would get the placeholder as part of it. Markers and HTML tags
// are returned as they are, and filling in or displaying them is the caller's part. A caller that
// keeps the returned string also keeps the language of that moment.
QString GetStringResource(unsigned int id)
{
    // One past the last row. It serves both as the limit of the search and as its "nothing found"
    // result, so it is kept in a variable for the test that follows.
    const auto *end = std::end(kStringTable);
    // Gives the first row whose id is not less than the wanted one, which is not yet a match. For
    // 100 it stops at row 100; for 6 it stops at row 7, the next one up; for 2000 it returns the
    // end. The comparison takes the row first and the number second because lower_bound calls it
    // that way round, which lets the search run on a bare id without building a StringEntry for
    // it. With the table's present size this takes about eight comparisons.
    const auto *entry = std::lower_bound(
        std::begin(kStringTable), end, id,
        [](const StringEntry &row, unsigned int wanted) { return row.id < wanted; });
    // Both tests are needed, and in this order. An id above the last row, such as 2000, leaves
    // entry at the end, where reading its id would go past the table. An id that falls in a gap
    // gives a valid row with a different id: 6 arrives here with row 7, and without the second
    // test the caller would receive ".mcs" for it. The placeholder goes through translation like
    // an ordinary message, with its own text and key.
    if (entry == end || entry->id != id)
        return QCoreApplication::translate("QObject", kMissingText.source, kMissingText.comment);
    // Fixed names leave here before Qt's translation is asked. They serve as file names, so they
    // have to stay the same when the user changes the interface language; otherwise a file stored
    // under one language would not be found under another. This is also why giving such a row a
    // key is more than a cosmetic change. The text is decoded as UTF-8, so a fixed name may hold
    // characters beyond ASCII.
    if (!entry->text.comment)
        return QString::fromUtf8(entry->text.source);
    // The context, the source and the key must together equal what lupdate extracted from the
    // table, or Qt finds no entry and returns the English source text. The lookup is repeated on
    // each call, so a translator installed later takes effect for the calls after it, while
    // strings fetched earlier stay in English. Entries used as parts of paths, such as "/Targets/"
    // in row 9, also pass through here because they have a key, so their translations need to keep
    // the slashes at both ends.
    return QCoreApplication::translate("QObject", entry->text.source, entry->text.comment);
}
