#pragma once

// The result of one calibration of one monitor: the control values it left in
// the monitor, who and what was calibrated, the profile made for it, when and
// how, and all its measurements.

#include "colour/color_value.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QDataStream;

class CAdjustValue
{
public:
    static constexpr quint32 kStreamMagic = 0xDEADFADE;
    static constexpr quint32 kCurrentVersion = 114;
    // The first version that stores the chromaticities and readings of the
    // professional-series calibration.
    static constexpr quint32 kChromaticityVersion = 114;
    // The stream stores the byte count of monitorSpecificData in 16 bits.
    static constexpr int kMaxMonitorSpecificData = 0xFFFF;

    enum typeAutoLuminanceState : signed char {
        AutoLuminanceNotApplicable = 0,
        AutoLuminanceNotUsed = 1,
        AutoLuminanceUsed = 2,
    };

    CAdjustValue() = default;
    CAdjustValue(const CAdjustValue &other) = default;
    CAdjustValue &operator=(const CAdjustValue &other) = default;
    virtual ~CAdjustValue();

    QString GetProfileName() const { return profileName; }
    void SetProfileName(const QString &v) { profileName = v; }
    QString GetProfileDescription() const { return profileDescription; }
    void SetProfileDescription(const QString &v) { profileDescription = v; }
    QString GetMonitorName() const { return monitorName; }
    void SetMonitorName(const QString &v) { monitorName = v; }
    QString GetMonitorSerial() const { return monitorSerial; }
    void SetMonitorSerial(const QString &v) { monitorSerial = v; }
    QString GetSensorModelName() const { return sensorModelName; }
    void SetSensorModelName(const QString &v) { sensorModelName = v; }
    QString GetSensorSerial() const { return sensorSerial; }
    void SetSensorSerial(const QString &v) { sensorSerial = v; }
    signed char GetAutomaticSensorColorPrimariesSource() const
    {
        return automaticSensorColorPrimariesSource;
    }
    void SetAutomaticSensorColorPrimariesSource(signed char v)
    {
        automaticSensorColorPrimariesSource = v;
    }
    signed char GetRGBGainOperationMode() const { return rgbGainOperationMode; }
    void SetRGBGainOperationMode(signed char v) { rgbGainOperationMode = v; }
    void SetIsCalibrationOn(bool v) { calibrationOn = v; }
    void SetIsHoursOnWhenCalibrated(double v) { hoursOnWhenCalibrated = v; }
    void SetAutoLuminanceState(typeAutoLuminanceState v) { autoLuminanceState = v; }
    void SetCalibrationDateTime(const QDateTime &v) { calibrationDateTime = v; }
    // Now, in local time.
    void SetCalibrationDateTime();
    void SetColorValue(const CColorValue &v) { colorValue = v; }

    bool valid = false; // filled by a calibration or a successful read; not streamed
    quint32 version = kCurrentVersion;
    quint16 brightness = 127;
    quint16 contrast = 127;
    quint16 gainRed = 127;
    quint16 gainGreen = 127;
    quint16 gainBlue = 127;
    quint16 biasRed = 127;
    quint16 biasGreen = 127;
    quint16 biasBlue = 127;
    quint16 lutSize = 0;
    quint16 colorPresetNumber = 0;
    QString monitorName;
    QString monitorSerial;
    QString profileName;
    QString profileDescription;
    quint64 vendorProductCode = 0; // the 32-bit monitor identity
    typeAutoLuminanceState autoLuminanceState = AutoLuminanceNotApplicable;
    QDateTime calibrationDateTime;
    CColorValue colorValue;
    bool calibrationOn = false;
    double hoursOnWhenCalibrated = 0.0;
    QByteArray monitorSpecificData; // at most kMaxMonitorSpecificData bytes are stored
    QString sensorModelName;
    QString sensorSerial;
    signed char automaticSensorColorPrimariesSource = 0; // 1 factory, 0 sensor
    signed char rgbGainOperationMode = 0;
    qint16 calibrationLength = 0; // seconds
    qint16 reservedShort1 = 0;
    qint16 reservedShort2 = 0;
    qint16 reservedShort3 = 0;
    qint16 redX1000 = 0;
    qint16 redY1000 = 0;
    qint16 greenX1000 = 0;
    qint16 greenY1000 = 0;
    qint16 blueX1000 = 0;
    qint16 blueY1000 = 0;
    qint16 whiteX1000 = 0;
    qint16 whiteY1000 = 0;
    qint16 blackLevelSetting = 0;
    qint16 internalTemperature = 0;
    qint16 backlightPwm = 0;
    qint16 reservedShort4 = 0;
    qint16 reservedShort5 = 0;
    qint16 reservedShort6 = 0;
};

QDataStream &operator<<(QDataStream &stream, const CAdjustValue &result);
// Clears `valid`, and sets it again only when the whole record was read. A
// foreign magic, or a version newer than the record's own, sets ReadCorruptData
// and changes nothing else.
QDataStream &operator>>(QDataStream &stream, CAdjustValue &result);
