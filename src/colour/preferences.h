#pragma once

// All user settings of the GUI program, with their defaults, stored in
// preferences.dat in the preferences folder. The controller owns the one
// instance of the run; it reads the file when built and writes it when destroyed.

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>

class QDataStream;

// When the internal calibration of one monitor was last updated.
struct last_update_internal_calibration_record
{
    qint32 displayID = 0; // the monitor's vendor/product code
    QString serialNumber;
    QDateTime lastUpdate;
    qint32 reserved = 0;
};

// The persisted settings with their defaults, in file order. The members are
// read directly by the dialogs and the calibration code and written through the
// CPreferences setter of the same name.
struct PrefRec
{
    static constexpr qint32 kFileVersion = 123;
    // "None stored" for the window positions.
    static constexpr int kNoWindowPosition = 99999;

    // One byte each unless noted; the on/off switches keep their stored byte,
    // so a file reads back and writes out unchanged.
    qint32 version = kFileVersion;
    unsigned char RecalibrationPeriod = 14; // days, 0 = never
    unsigned char PrimaryColorSource = 2; // 0 sensor, 1 factory, 2 automatic
    unsigned char ICCAfterCalibration = 1;
    unsigned char AutoSaveICC = 1;
    int SensorType = 1; // stored as its low byte
    unsigned char CalibrationSteps = 32;
    unsigned char CheckCalibrationStatusOnLaunch = 3; // 0x01 on start, 0x02 allow "-auto"
    unsigned char OSDLockLevel = 0;
    unsigned char AverageLowLightMeasurements = 1;
    unsigned char CalibrationPriority = 0;
    unsigned char ProfileStorageLocation = 1;
    unsigned char AutoLoadMCSOnTargetChange = 1;
    unsigned char LuminanceUnits = 0; // 1 = foot-lamberts
    unsigned char SetProfileAsDefault = 1;
    unsigned char UseAutoLuminanceIfAvailable = 1;
    QPoint MainWindowPosition {kNoWindowPosition, kNoWindowPosition};
    QPoint InformationWindowPosition {kNoWindowPosition, kNoWindowPosition};
    QString ICCProfileLocation;

    unsigned char Information_Show_Gamut_Colorspace_Type = 0;
    unsigned char Information_Show_Gamut_ShowBlackbodyCurve = 0;
    unsigned char Information_Show_Gamut_ShowDisplayGamut = 1;
    unsigned char Information_Show_Gamut_ShowAdobeRGBGamut = 0;
    unsigned char Information_Show_Gamut_ShowsRGBGamut = 1;
    unsigned char Information_Show_Gamut_ShowNTSCGamut = 0;
    unsigned char Information_Show_Gamut_ShowSMPTECGamut = 0;
    unsigned char Information_Show_Gamut_ShowHDTVGamut = 0;
    unsigned char Information_Show_Gamut_ShowDigitalCinemaGamut = 0;
    unsigned char Information_Show_ColorTracking_IncludeDarkValues = 0;
    unsigned char Information_Show_ColorTracking_ShowAverage = 1;
    unsigned char Information_Show_DICOM_GraphType = 0;
    unsigned char Information_Show_DICOM_JNDperDDL_ShowAverage = 1;
    unsigned char Information_Show_DICOM_JNDperDDL_ShowLinearFit = 1;
    unsigned char Information_Show_DICOM_ContrastResponse_ShowBartenModel = 1;
    unsigned char Information_Show_DICOM_ContrastResponse_ShowTenPercentLimits = 1;
    unsigned char Information_Show_DICOM_ContrastResponse_ShowTwentyPercentLimits = 1;
    unsigned char Information_Show_Curves_ShowTarget = 1;
    unsigned char Information_Show_Curves_ShowCalibrated = 1;
    unsigned char Information_Show_Curves_ShowUnCalibrated = 0;
    unsigned char Information_Show_Curves_ShowCorrection = 0;
    unsigned char Information_Show_Curves_ShowCurveColor = 0;
    unsigned char ProfileSetDescriptionToFileName = 0;
    unsigned char Information_Show_Gamut_Target_White_Point = 0;
    unsigned char UseExtendedLuminanceStabilizationTime = 0;
    unsigned char DelayGammaLoader = 0;
    unsigned char Information_Show_Gamut_ShowTargetGamut = 0;
    unsigned char UseColorSensorCorrection = 1;

    QList<quint32> DontShowAgainMessages;
    QDateTime LastCheckForUpdatesDateTime;
    unsigned char AutoCheckForUpdates = 1;
    QList<last_update_internal_calibration_record> LastUpdateInternalCalibrationRecords;

    unsigned char UseLinuxXRR_LUT_API = 1; // 1 XRandR CRTC gamma, 0 XF86VidMode
    unsigned char RS232COMPortIndex = 0;
    unsigned char UILanguageIndex = 0;
    unsigned char Information_Show_Gamut_ShowBT2020Gamut = 0;
};

class CPreferences : public PrefRec
{
public:
    static constexpr qint32 kFileMagic = 65195;
    // Versions up to this one are too old to read.
    static constexpr quint32 kLastRejectedVersion = 118;
    // Defaults, then the settings file; any failure leaves the defaults.
    CPreferences();
    // Writes the settings file unless writing on close was switched off.
    ~CPreferences();
    CPreferences(const CPreferences &) = delete;
    CPreferences &operator=(const CPreferences &) = delete;

    // Every persisted setting to its default, both lists emptied, the last
    // update check null. Always 0.
    [[nodiscard]] int InitPreferences();
    // 0, or a file error; on any error every setting is back at its default.
    [[nodiscard]] int ReadPreferencesData();
    // 0, or a file error; the file is replaced atomically.
    [[nodiscard]] int WritePreferencesData();
    // The stream form; 0, or the magic, version or read error. Members the
    // stored version does not carry keep their values.
    [[nodiscard]] int ReadFile(QDataStream &stream);
    // Writes the current version; 0, or the write error when the stream failed.
    [[nodiscard]] int WriteFile(QDataStream &stream) const;
    QString GetPreferencesFileNameAndPath() const;

    bool IsDontShowAgainMessageSet(unsigned int id) const;
    void SetDontShowAgainMessageSet(unsigned int id);
    QDateTime GetLastUpdateInternalCalibratioForDisplay(unsigned long displayID,
                                                        QString serial) const;
    void SetLastUpdateInternalCalibratioForDisplay(unsigned long displayID, QString serial,
                                                   QDateTime when);

    QString GetICCProfileLocation() const { return ICCProfileLocation; }
    unsigned char GetProfileStorageLocation() const { return ProfileStorageLocation; }
    unsigned char GetUseLinuxXRR_LUT_API() const { return UseLinuxXRR_LUT_API; }

    void SetRecalibrationPeriod(unsigned char v) { RecalibrationPeriod = v; }
    void SetPrimaryColorSource(unsigned char v) { PrimaryColorSource = v; }
    void SetICCAfterCalibration(bool v) { ICCAfterCalibration = v; }
    void SetAutoSaveICC(bool v) { AutoSaveICC = v; }
    void SetSensorType(int v) { SensorType = v; }
    void SetCalibrationSteps(unsigned char v) { CalibrationSteps = v; }
    void SetCheckCalibrationStatusOnLaunch(unsigned char v) { CheckCalibrationStatusOnLaunch = v; }
    void SetOSDLockLevel(unsigned char v) { OSDLockLevel = v; }
    void SetAverageLowLightMeasurements(bool v) { AverageLowLightMeasurements = v; }
    void SetCalibrationPriority(unsigned char v) { CalibrationPriority = v; }
    void SetProfileStorageLocation(unsigned char v) { ProfileStorageLocation = v; }
    void SetAutoLoadMCSOnTargetChange(bool v) { AutoLoadMCSOnTargetChange = v; }
    void SetLuminanceUnits(unsigned char v) { LuminanceUnits = v; }
    void SetSetProfileAsDefault(bool v) { SetProfileAsDefault = v; }
    void SetUseAutoLuminanceIfAvailable(bool v) { UseAutoLuminanceIfAvailable = v; }
    void SetMainWindowPosition(QPoint v) { MainWindowPosition = v; }
    void SetInformationWindowPosition(QPoint v) { InformationWindowPosition = v; }
    void SetICCProfileLocation(const QString &v) { ICCProfileLocation = v; }

    void SetInformation_Show_Gamut_Colorspace_Type(unsigned char v)
    {
        Information_Show_Gamut_Colorspace_Type = v;
    }
    void SetInformation_Show_Gamut_ShowBlackbodyCurve(unsigned char v)
    {
        Information_Show_Gamut_ShowBlackbodyCurve = v;
    }
    void SetInformation_Show_Gamut_ShowDisplayGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowDisplayGamut = v;
    }
    void SetInformation_Show_Gamut_ShowAdobeRGBGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowAdobeRGBGamut = v;
    }
    void SetInformation_Show_Gamut_ShowsRGBGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowsRGBGamut = v;
    }
    void SetInformation_Show_Gamut_ShowNTSCGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowNTSCGamut = v;
    }
    void SetInformation_Show_Gamut_ShowSMPTECGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowSMPTECGamut = v;
    }
    void SetInformation_Show_Gamut_ShowHDTVGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowHDTVGamut = v;
    }
    void SetInformation_Show_Gamut_ShowDigitalCinemaGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowDigitalCinemaGamut = v;
    }
    void SetInformation_Show_ColorTracking_IncludeDarkValues(unsigned char v)
    {
        Information_Show_ColorTracking_IncludeDarkValues = v;
    }
    void SetInformation_Show_ColorTracking_ShowAverage(unsigned char v)
    {
        Information_Show_ColorTracking_ShowAverage = v;
    }
    void SetInformation_Show_DICOM_GraphType(unsigned char v)
    {
        Information_Show_DICOM_GraphType = v;
    }
    void SetInformation_Show_DICOM_JNDperDDL_ShowAverage(unsigned char v)
    {
        Information_Show_DICOM_JNDperDDL_ShowAverage = v;
    }
    void SetInformation_Show_DICOM_JNDperDDL_ShowLinearFit(unsigned char v)
    {
        Information_Show_DICOM_JNDperDDL_ShowLinearFit = v;
    }
    void SetInformation_Show_DICOM_ContrastResponse_ShowBartenModel(unsigned char v)
    {
        Information_Show_DICOM_ContrastResponse_ShowBartenModel = v;
    }
    void SetInformation_Show_DICOM_ContrastResponse_ShowTenPercentLimits(unsigned char v)
    {
        Information_Show_DICOM_ContrastResponse_ShowTenPercentLimits = v;
    }
    void SetInformation_Show_DICOM_ContrastResponse_ShowTwentyPercentLimits(unsigned char v)
    {
        Information_Show_DICOM_ContrastResponse_ShowTwentyPercentLimits = v;
    }
    void SetInformation_Show_Curves_ShowTarget(unsigned char v)
    {
        Information_Show_Curves_ShowTarget = v;
    }
    void SetInformation_Show_Curves_ShowCalibrated(unsigned char v)
    {
        Information_Show_Curves_ShowCalibrated = v;
    }
    void SetInformation_Show_Curves_ShowUnCalibrated(unsigned char v)
    {
        Information_Show_Curves_ShowUnCalibrated = v;
    }
    void SetInformation_Show_Curves_ShowCorrection(unsigned char v)
    {
        Information_Show_Curves_ShowCorrection = v;
    }
    void SetInformation_Show_Curves_ShowCurveColor(unsigned char v)
    {
        Information_Show_Curves_ShowCurveColor = v;
    }
    void SetProfileSetDescriptionToFileName(unsigned char v)
    {
        ProfileSetDescriptionToFileName = v;
    }
    void SetInformation_Show_Gamut_Target_White_Point(unsigned char v)
    {
        Information_Show_Gamut_Target_White_Point = v;
    }
    void SetUseExtendedLuminanceStabilizationTime(unsigned char v)
    {
        UseExtendedLuminanceStabilizationTime = v;
    }
    void SetDelayGammaLoader(unsigned char v) { DelayGammaLoader = v; }
    void SetInformation_Show_Gamut_ShowTargetGamut(unsigned char v)
    {
        Information_Show_Gamut_ShowTargetGamut = v;
    }
    void SetUseColorSensorCorrection(bool v) { UseColorSensorCorrection = v; }

    void SetLastCheckForUpdatesDateTime(const QDateTime &v) { LastCheckForUpdatesDateTime = v; }
    void SetAutoCheckForUpdates(bool v) { AutoCheckForUpdates = v; }
    void SetUseLinuxXRR_LUT_API(unsigned char v) { UseLinuxXRR_LUT_API = v; }
    void SetRS232COMPortIndex(unsigned char v) { RS232COMPortIndex = v; }
    void SetUILanguageIndex(unsigned char v) { UILanguageIndex = v; }
    void SetInformation_Show_Gamut_ShowBT2020Gamut(unsigned char v)
    {
        Information_Show_Gamut_ShowBT2020Gamut = v;
    }
    void SetWritePreferencesOnClose(bool v) { WritePreferencesOnClose = v; }

    // Whether the destructor writes the file; not stored.
    bool WritePreferencesOnClose = true;
};
