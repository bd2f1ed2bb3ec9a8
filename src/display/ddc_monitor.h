/*
 * Declares the virtual interface through which a program reads and writes a monitor's controls,
 * plus the batch item and the capability-string cache functions used beside it. Requests name a
 * control by one packed number, page times 256 plus code, and results come back as int codes, with
 * data returned through pointers or references. An object holds its own control object, EDID
 * bytes, capability string and six-axis values, so what a method can answer depends on what has
 * been bound or read before. The protected helpers keep shared rules in one place: reading the
 * capability string on first need, waiting after a write, and checking the axis number.
 */
#pragma once

// CDDCMonitor is the program's interface to one physical monitor: identity,
// VCP access, the capability string, the monitor's look-up tables, picture
// controls, calibration hooks and feature operations. The base class drives a
// plain Kyv DDC/CI monitor; each monitor family's class overrides what its
// monitors do differently.

#include "colour/colour_values.h"
#include "colour/spline.h"
#include "display/ddc/decompile_edid.h"
#include "display/ddc/parse_capability_string.h"
#include "display/ddc/zov_factory_ddc_control.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class CAdjustValue;
// Both value types are only forward-declared. That is enough for the pointers below and even for
// the by-value parameter in a declaration, but code that defines, overrides or calls
// PostCalibrationConfigureMonitorControls needs the full CAdjustValue type.
class CTargetValue;

// One item of a VCP batch (SetGetVCPList).
struct set_get_vcp_list
{
    // false: read the control; true: write it.
    bool set = false;
    // With set: read first and write only when the current value differs.
    bool only_if_different = false;
    // page * 256 + code within the page.
    unsigned int code = 0;
    // Value to write, or the current value read.
    unsigned int value = 0;
    // Maximum read (reads only).
    unsigned int maximum = 0;
    // 0, -1027 (control not supported) or a transport error.
    int result = 0;
};

// The process-wide capability-string cache, keyed by vendor/product code and
// serial number (compared exactly). text holds CDDCMonitor::kCapabilityStringSize
// bytes. Get: 0 and the string, terminated, or -1 when not cached. Set: 0.
int GetCachedCapabilityString(unsigned long vendorProductCode, QString serialNumber, char *text);
// No length travels with text, so the buffer size is a contract resting on the class constant
// alone. If kCapabilityStringSize changes, each buffer handed to either function has to change
// with it.
int SetCachedCapabilityString(unsigned long vendorProductCode, QString serialNumber, char *text);

class CDDCMonitor : public QObject
{
    Q_OBJECT

public:
    // Values 1 and 2 are distinct although their names describe the same choice, so a test for
    // native and sRGB only has to accept both. The enum is unscoped, so a value also converts
    // silently to int.
    enum typeColorGamutAdjustability {
        kNoGamutChoice = 0,
        kNativeAndSRGBOnly = 1,
        kNativeAndSRGBOnly2 = 2,
        kAllGamutPresetsAndCustom = 3,
    };

    // Results beyond the transport's codes.
    static constexpr int kNoControlObject = -6;
    // The same number that a batch item carries in its result field, so a caller can tell an
    // absent control from a failed transfer.
    static constexpr int kNotSupported = -1027;
    // The number is not unique to bad arguments: the cache lookup also returns -1 for a string it
    // does not hold, so -1 has to be read in the light of the call that gave it.
    static constexpr int kBadArgument = -1;
    // A restore of a calibration through the table needs the inverse
    // responses of the stored result, and they are missing.
    static constexpr int kNoInverseResponses = -1019;

    // Room for two 128-byte EDID blocks, the base block and one extension.
    static constexpr unsigned int kEdidSize = 256;
    // The size counts the terminating zero, so the longest string that fits has 8191 characters.
    static constexpr unsigned int kCapabilityStringSize = 8192;
    static constexpr unsigned long kI2cSpeed = 10000;
    // Start value of the settle delays below; a model class that sets none of them waits one
    // second for each.
    static constexpr int kDefaultSettleDelayMs = 1000;
    // Sizes the per-axis arrays, so valid axis numbers run from 0 to 5.
    static constexpr unsigned int kSixAxisCount = 6;

    // VCP codes of this interface (page * 256 + code).
    static constexpr unsigned int kVcpColorReset = 0x08;
    // Codes below 0x100 lie on page 0, where 0x10 to 0x1A, 0x60 and 0x9B are standard MCCS
    // numbers.
    static constexpr unsigned int kVcpBrightness = 0x10;
    static constexpr unsigned int kVcpContrast = 0x12;
    static constexpr unsigned int kVcpColorPreset = 0x14;
    static constexpr unsigned int kVcpRedGain = 0x16;
    static constexpr unsigned int kVcpGreenGain = 0x18;
    static constexpr unsigned int kVcpBlueGain = 0x1A;
    static constexpr unsigned int kVcpInputSource = 0x60;
    // The first of six hue codes: MCCS numbers them 0x9B for red to 0xA0 for magenta, in the axis
    // order used by SixAxisControl.
    static constexpr unsigned int kVcpSixAxisHue = 0x9B;
    // MCCS leaves 0xE0 to 0xFF to the manufacturer, so this code, 0xFB and 0xFF carry these
    // meanings only on monitors that define them so.
    static constexpr unsigned int kVcpOsdLockA = 0xE3;
    static constexpr unsigned int kVcpOsdLockB = 0xFB;
    static constexpr unsigned int kVcpPowerOnTime = 0xFF;
    // A paged code: 0x212 is 2 * 256 + 0x12, so page 2, code 0x12. Dropping the page would address
    // 0x12, which is contrast.
    static constexpr unsigned int kVcpSixAxisSaturation = 0x212;
    static constexpr unsigned int kVcpAutoContrast = 0x237;
    static constexpr unsigned int kVcpGammaMode = 0x268;
    static constexpr unsigned int kVcpBacklightOnTime = 0x2A8;
    static constexpr unsigned int kVcpLuminanceTarget = 0x2B3;
    static constexpr unsigned int kVcpPowerLedBrightness = 0x2BE;
    static constexpr unsigned int kVcpPowerLedColor = 0x2BF;
    static constexpr unsigned int kVcpVeltronaOnOff = 0x2C2;
    static constexpr unsigned int kVcpCscGain = 0x2CA;
    // A second gamma-mode control beside 0x268. The mode values listed below are given for 0x268,
    // so do not assume that they fit here.
    static constexpr unsigned int kVcpGammaModeAlt = 0x2E8;
    static constexpr unsigned int kVcpVeltronaLevel = 0x2EE;
    static constexpr unsigned int kVcpSixAxisOffset = 0x2F1;
    static constexpr unsigned int kVcpResetProgrammableGamma = 0x2F8;
    static constexpr unsigned int kVcpUseTargetCurve = 0x2F9;
    static constexpr unsigned int kVcpGamutLimits = 0x1055;
    static constexpr unsigned int kVcpBacklightWarmup = 0x10A2;
    // Page 17, code 0x47: 17 * 256 + 71 = 4423 = 0x1147.
    static constexpr unsigned int kVcpEngineMode = 0x1147;

    // Gamma modes (VCP 0x268).
    static constexpr unsigned int kGammaModeNative = 1;
    static constexpr unsigned int kGammaModeProgrammable = 6;

    CDDCMonitor();
    // QObject's destructor is virtual, so deleting a family's object through a CDDCMonitor pointer
    // runs the family's destructor first.
    ~CDDCMonitor() override;
    // The object is the sole owner of its control object, and QObject has identity and cannot be
    // copied either. Pass monitors by pointer or reference.
    CDDCMonitor(const CDDCMonitor &) = delete;
    CDDCMonitor &operator=(const CDDCMonitor &) = delete;

    // --- binding and identity ---
    virtual int InitInterface(unsigned int interfaceIndex);
    virtual void SetVerbosity(int level);
    virtual int ReadEDID();
    virtual int GetEDID(unsigned char *buffer, unsigned int length);
    virtual int SetEDID(unsigned char *buffer, unsigned int length);
    virtual bool GetIsUSBConnection();
    // -6 (flag unchanged) without a control object.
    virtual int SetIsUSBConnection(bool flag);
    virtual void SetUSBMonitorSerialNumber(QString serialNumber);
    virtual void SetUSBMonitorModelName(QString modelName);
    virtual void SetUSBVendorProductDigit(unsigned long vendorProductCode);
    virtual int ReadCapabilityString();
    virtual int SetCapabilityString(const char *text);
    // A buffer of kCapabilityStringSize bytes has room for any string the object can hold,
    // terminator included.
    virtual int GetCapabilityString(char *text, unsigned int length);
    virtual CParseCapabilityString *GetpParseCapabilityString();
    virtual int GetLUTSize(unsigned int *size);
    virtual int SaveCurrentSettings();
    virtual int SaveGammaTable();
    virtual int RefreshGammaTable();
    virtual int GetMonitorVendorProductID(unsigned long *vendorProductCode);
    virtual QString GetMonitorSerialNumber();
    virtual QString GetMonitorModelName();
    virtual int GetMonitorEDIDColorCoordinates(CCIEYxy *primaries);
    // Copies the firmware text into `text`, cut to `size` - 1 characters and
    // always terminated; kBadArgument for no buffer or a size of 0.
    virtual int GetMonitorMPUVersion(char *text, unsigned int size);
    // Returns only text, so a caller that needs an error code has to use one of the overloads
    // returning int.
    virtual QString GetMonitorMPUVersion();
    virtual int GetMonitorMPUVersion(unsigned int *first, unsigned int *second, unsigned int *third,
                                     unsigned int *fourth);

    // --- VCP access (every code through the paged commands) ---
    virtual int GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                       unsigned char *result, unsigned char *type);
    virtual int GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum);
    // The overloads share one name, so a derived class that overrides just one hides the others
    // for calls through the derived type unless it adds a using declaration. The same holds for
    // SetVCP, SetMaximumRGBGain and GetMonitorMPUVersion.
    virtual int GetVCP(unsigned int code, unsigned int *current);
    virtual int SetVCP(unsigned int code, unsigned int *value, unsigned int *maximum,
                       unsigned char *result, unsigned char *type);
    // The value is passed by pointer and may be changed by the call. A caller that needs its
    // number afterwards should keep a copy, which is what setVCPValue is for.
    virtual int SetVCP(unsigned int code, unsigned int *value);

    // --- calibration hooks ---
    virtual int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target);
    virtual bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target);
    virtual int SetToAdjustValue(CAdjustValue *result, CTargetValue *target);
    virtual int CollectMonitorSpecificData(CAdjustValue *result);
    virtual bool CanRestoreMonitorSpecificData(CAdjustValue *result);
    virtual int RestoreMonitorSpecificData(CAdjustValue *result);
    virtual int ResetMonitorToKnownState();
    virtual int BeginColorAdjustment();
    virtual int EndColorAdjustment();
    virtual int ConfigureMonitorControlsForsRGBMode();
    virtual int ConfigureMonitorControlsForCalibration(CTargetValue *target);
    virtual int PreConfigureMonitorControlsForCalibration();
    // The result arrives by value, so changes an override makes to it are lost on return, unlike
    // in the hooks above that take a pointer.
    virtual int PostCalibrationConfigureMonitorControls(bool calibrated, CAdjustValue result);

    // --- picture controls ---
    virtual int GetBrightness(unsigned int *current, unsigned int *maximum);
    virtual int GetContrast(unsigned int *current, unsigned int *maximum);
    virtual int GetRedGain(unsigned int *current, unsigned int *maximum);
    virtual int GetGreenGain(unsigned int *current, unsigned int *maximum);
    virtual int GetBlueGain(unsigned int *current, unsigned int *maximum);
    // This and the other setters taking a pointer follow SetVCP: the variable may hold something
    // else after the call, so do not pass one whose old value is still needed.
    virtual int SetBrightness(unsigned int *value);
    virtual int SetContrast(unsigned int *value);
    virtual int SetRedGain(unsigned int *value);
    virtual int SetGreenGain(unsigned int *value);
    virtual int SetBlueGain(unsigned int *value);
    virtual int GetColorPreset(unsigned int *current, unsigned int *maximum);
    virtual int SetColorPreset(unsigned int *value);
    virtual int GetGammaMode(unsigned int *current, unsigned int *maximum);
    virtual int SetGammaMode(unsigned int *value);
    virtual int ResetColor();
    virtual int SetOSDLock(unsigned int level);
    virtual int SetInternalColorFeedback(bool on);
    virtual int GetCSCGain(unsigned int *value);
    virtual bool IsResetProgrammableGammaSupported();
    virtual int ResetProgrammableGamma();
    virtual int GetPowerOnHours(double *hours);

    // --- look-up tables ---
    virtual int WriteGammaTableData(std::vector<unsigned int> &table, unsigned int retryDelay);
    // The table is a non-const reference, so an override is free to alter or resize the caller's
    // vector.
    virtual int SetGammaTable(std::vector<unsigned int> &table);
    // Takes its own copy of the table, so the caller's entries stay as they were whatever the
    // comparison does to them.
    virtual int VerifyGammaTableData(std::vector<unsigned int> table);

    virtual void WaitMS(int ms);
    // The overridable counterpart of the signal Broadcast_MessageOut, which has the same
    // arguments. A signal's body is generated by moc, so a family that wants to change what is
    // reported overrides this method instead.
    virtual void Broadcast_Message(unsigned int message, unsigned int value);

    virtual int SetGammaToNative();
    virtual int SetMonitorToLinearLUT(bool useRGBGains);
    virtual bool NeedUpdateLinearLUTonGainChange();
    virtual int SetMaximumRGBGain(unsigned int *redMaximum, unsigned int *greenMaximum,
                                  unsigned int *blueMaximum);
    virtual int SetMaximumRGBGain();
    virtual int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                                       std::vector<unsigned int> &table);
    virtual bool MonitorUsesRGBGainsForIntensity();
    // Gives out a raw pointer, while ownership of the class's control object stays with the
    // unique_ptr m_ddcControl. Callers must not delete it or keep it beyond the monitor's life.
    virtual Zov_ddc_control *GetDDCCIControlObject();
    virtual int GetDisplayStablizationTime(double luminance);
    virtual int SetPowerLEDColor(unsigned int *value);
    virtual int GetPowerLEDColor(unsigned int *value);
    virtual int SetPowerLEDBrightness(unsigned int *value);
    virtual int GetPowerLEDBrightness(unsigned int *value, unsigned int *maximum);
    virtual int SetVeltronaOnOff(unsigned int *value);
    virtual int GetVeltronaOnOff(unsigned int *value);
    virtual int SetVeltronaLevel(unsigned int *value);
    virtual int GetVeltronaLevel(unsigned int *value, unsigned int *maximum);
    virtual int SetAutoLumianceMode(unsigned int mode);
    virtual int GetAutoLumianceMode(unsigned int *mode);
    virtual bool IsAutoLumianceModeSupported();
    virtual int SetMonitorToLinearLUTUsingRGBGains();
    virtual int GetSetGammaToNativeSteps();
    // Takes the same flag as SetMonitorToLinearLUT because the two ways of linearising may need
    // different numbers of steps; pass the same value to both.
    virtual int GetSetMonitorToLinearLUTSteps(bool useRGBGains);
    virtual int GetIsDigitalVideoInterface();
    virtual bool IsAutoContrastSupported();
    virtual int PerformAutoContrast();
    virtual int SetRGBGainOperationMode(unsigned int mode);
    virtual int InitLUTUsingRGBGainValues();
    virtual bool MonitorNeedsLinearLUTsSendingInAutoLuminanceMode();
    virtual bool MonitorHasRGBGainControlsInNativeGammaMode();
    virtual bool MonitorSupportsAutoLuminanceInNativeGammaMode();
    virtual bool MonitorAlwaysUsesLUTs();
    virtual bool MonitorSupportsColorAdjustmentInNativeGammaMode();
    virtual bool MonitorSupportsColorAdjustmentInsRGBGamutMode();
    // Outcomes are written into the items themselves, so check each item's result as well as the
    // return value. For an item with set and only_if_different true and value 50, a current value
    // of 50 means no write, while 40 means a write of 50 followed by the wait for a differing
    // read.
    virtual int SetGetVCPList(QList<set_get_vcp_list> *items, bool reportProgress);
    virtual int SetLuminanceTargetValue(unsigned int *value);
    virtual int GetLuminanceTargetValue(unsigned int *value, unsigned int *maximum);
    // The three curves are passed by value, so evaluating them cannot disturb the caller's
    // splines; only table carries data back.
    virtual int CalculateTargetGammaTable(CSpline red, CSpline green, CSpline blue,
                                          std::vector<unsigned int> &table);
    virtual int SetTargetGammaTable(std::vector<unsigned int> &table);
    virtual int WriteTargetGammaLUTData(std::vector<unsigned int> &table);
    virtual int get_picture_mode_programmable_name(unsigned char mode, char *name);
    // Neither name method takes a length, so caller and override have to agree on the buffer size.
    virtual int set_picture_mode_programmable_name(unsigned char mode, char *name);
    // An unsigned 32-bit count of seconds from 1970 lasts until 2106, whereas a signed one would
    // end in 2038.
    virtual int UpdateEEPROMProfileID(unsigned int secondsSince1970);
    virtual bool NoInternalLuminanceSensor();
    virtual int GetBacklightOnTime30Min(unsigned int *value);
    virtual bool IsBacklightOnTime30MinSupported();
    virtual typeColorGamutAdjustability GetSupportedColorGamutMode();
    virtual int ReadSensorCorrectionBackupData();
    virtual int GetColorSensorCorrectionMatrix(unsigned short sensorType,
                                               unsigned short sensorVariant, QString sensorSerial,
                                               double *matrix);
    virtual bool IsUpdateFactoryCalibrationSupported();
    virtual bool IsCreateSensorCorrectionMatrixSupported();
    virtual bool IsSixAxisColorSupported();
    virtual int ReadSixAxisColorSettings(bool reportProgress);
    virtual int RestoreSixAxisColorSettings();
    // Unlike the picture controls, the six-axis methods use references, so there is no null case
    // to handle, but the axis still has to be 0 to 5.
    virtual int GetSixAxisColorHueValue(unsigned int axis, unsigned int &value,
                                        unsigned int &maximum);
    virtual int GetSixAxisColorSaturationValue(unsigned int axis, unsigned int &value,
                                               unsigned int &maximum);
    virtual int GetSixAxisColorOffsetValue(unsigned int axis, unsigned int &value,
                                           unsigned int &maximum);
    virtual int SetSixAxisColorHueValue(unsigned int axis, unsigned int &value);
    virtual int SetSixAxisColorSaturationValue(unsigned int axis, unsigned int &value);
    virtual int SetSixAxisColorOffsetValue(unsigned int axis, unsigned int &value);
    virtual int GetSixAxisControlOffsetValues(int &hue, int &offset, int &saturation);
    virtual int ReadSixAxisControlDefaultAndMaxValues(bool reportProgress);
    virtual int WaitForColorProcessingFinished();
    virtual int InitGammaTable();
    virtual int ModeChangeRequest(unsigned char mode);
    virtual int GetRemainingBacklightWarmupTimeSeconds(unsigned int *seconds);
    virtual bool MonitorHasCorrectedGamutLimits();
    virtual int GetBacklightPWMDuty(unsigned int *duty, unsigned int *maximum);
    virtual int EnableLumenvaleEngineModeIfNecessary();
    virtual unsigned int GetTotalRestoreSettingsMainSteps();
    virtual int GetDisplayType();
    virtual void ResetData();

    // Not virtual and does not ask the monitor: it returns the stored mode. An override of
    // SetRGBGainOperationMode therefore has to keep m_rgbGainOperationMode in step, or callers see
    // the old mode.
    unsigned int GetRGBGainOperationMode() const { return m_rgbGainOperationMode; }

signals:
    // Both arguments are plain integers, so a queued connection to a receiver in another thread
    // copies them without registering a type.
    void Broadcast_MessageOut(unsigned int message, unsigned int value);

protected:
    // One six-axis control: current value and maximum per axis (red, yellow,
    // green, cyan, blue, magenta).
    struct SixAxisControl
    {
        // Value and maximum share the axis index: index 2 in both arrays is green. Both start at
        // zero, which is indistinguishable from a real reading of 0, so the arrays alone do not
        // show whether a read took place.
        std::array<unsigned int, kSixAxisCount> value {};
        std::array<unsigned int, kSixAxisCount> maximum {};
    };

    // False on a new object, since a unique_ptr starts empty; methods that need the link test this
    // and can answer with kNoControlObject.
    bool hasControl() const { return m_ddcControl != nullptr; }
    // Looks at the first byte only, so putting a zero there is enough to make the string count as
    // not held, and ensureCapabilityString will then read it again.
    bool capabilityStringEmpty() const { return m_capabilityString[0] == '\0'; }
    // Reads the capability string when none is held yet; its error otherwise 0.
    int ensureCapabilityString();
    // Writes a control and waits the given settle time whatever the result.
    int setVCPAndWait(unsigned int code, unsigned int *value, int settleMs);
    // Writes a control from a copy, so the caller's value stays as given.
    int setVCPValue(unsigned int code, unsigned int value);
    // One six-axis control's stored value and maximum, or its write; -1 for
    // an axis above 5.
    int storedSixAxisValue(const SixAxisControl &control, unsigned int axis, unsigned int &value,
                           unsigned int &maximum) const;
    // The axis is unsigned, so one upper check covers bad input: a negative number converted to it
    // becomes huge and is refused. For hue, firstCode 0x9B and axis 2 mean green, code 0x9D.
    int writeSixAxisValue(unsigned int firstCode, unsigned int axis, unsigned int &value);
    // The wait after a batch write of code with value: the first column of
    // the batch table, or the second after a read that differed.
    int batchWriteWait(unsigned int code, unsigned int value, bool afterDifferingRead) const;

    unsigned int m_rgbGainOperationMode = 0;
    // Sole owner of the connection object, which is destroyed with the monitor.
    std::unique_ptr<Zov_factory_ddc_control> m_ddcControl;
    // Raw bytes, zero until something fills them; m_edidValid tells whether they are to be used.
    unsigned char m_edid[kEdidSize] = {};
    // Zero-filled at construction, so capabilityStringEmpty is true until a string is stored.
    char m_capabilityString[kCapabilityStringSize] = {};
    CDecompile_EDID m_edidDecoder;
    CParseCapabilityString m_capabilityParser;
    int m_verbosity = 3;

    // Settle delays in milliseconds, set by the model classes.
    int m_saveSettingsDelay = kDefaultSettleDelayMs;
    // Delays are kept per kind of operation so that a model can shorten one without touching the
    // rest. setVCPAndWait spends its delay on failure too, so with the default a failed write
    // still costs a full second.
    int m_saveGammaDelay = kDefaultSettleDelayMs;
    int m_refreshGammaDelay = kDefaultSettleDelayMs;
    int m_gainDelay = kDefaultSettleDelayMs;
    int m_presetDelay = kDefaultSettleDelayMs;
    int m_gammaModeDelay = kDefaultSettleDelayMs;
    int m_colorResetDelay = kDefaultSettleDelayMs;

    bool m_edidValid = false;
    // One flag covers all three controls below, so set it only once hue, saturation and offset are
    // all filled.
    bool m_sixAxisValid = false;
    SixAxisControl m_sixAxisHue;
    SixAxisControl m_sixAxisSaturation;
    SixAxisControl m_sixAxisOffset;
    // The three zero positions start at -1, meaning not known. They are signed while the stored
    // values are unsigned: in a direct comparison -1 turns into 4294967295, so test for -1 before
    // mixing them.
    int m_sixAxisHueZero = -1;
    int m_sixAxisOffsetZero = -1;
    int m_sixAxisSaturationZero = -1;

    // The USB identity is kept in fields of its own, apart from the decoded EDID, and is empty or
    // zero until set.
    bool m_isUSBConnection = false;
    QString m_usbSerialNumber;
    QString m_usbModelName;
    unsigned long m_usbVendorProductDigit = 0;
    bool m_reducedLUTChunks = false;
};
