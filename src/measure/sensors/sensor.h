#pragma once

// The interface every colour sensor driver implements, and the record of
// pictures, texts and sizes the user interface shows for the current sensor.
// A measurement is two calls: Measure (or MeasureAmbientLight) keeps the
// reading inside the driver, GetXYZData hands it over once.

#include "colour/colour_values.h"
#include "display/target_display.h"

#include <QObject>
#include <QPixmap>
#include <QString>

// What the windows need to show the user how to place and prepare the sensor.
// Pictures are resource paths under ":/images/Resources/"; texts are rich
// text, translated. A field a driver does not fill stays empty or 0.
struct sensor_physical_data
{
    QString zero_cal_picture;
    QString placement_picture;
    // Selector turned to ambient (position 3), and to display (position 0).
    QString selector_ambient_picture;
    QString selector_display_picture;
    QString ambient_picture;
    QString sensor_icon;
    QString post_zero_cal_picture;
    QString ambient_message;
    QString selector_display_message;
    QString zero_cal_message;
    QString preparation_message;
    QString selector_ambient_message;
    QString ready_message;
    // Height of the placement picture on the screen, in centimetres.
    double picture_height = 0.0;
    // Fraction of the picture's height above the centre of the screen.
    double picture_anchor = 0.0;
    // Diameter of the measurement patch, in centimetres.
    double patch_size = 0.0;
};

class CSensor : public QObject
{
    Q_OBJECT

public:
    enum typeSensorMeasurementMode { kModeDisplay = 1, kModeAmbientLight = 2 };
    // 0 a CRT-type screen; any other value an LCD-type screen.
    enum typeSensorScreen { kScreenCRT = 0, kScreenLCD = 1 };

    // Selector positions: lens exposed, zero calibration, diffuser over the lens.
    static constexpr int kSelectorDisplay = 0;
    static constexpr int kSelectorZeroCalibration = 1;
    static constexpr int kSelectorAmbient = 3;

    // validate_phopshor_colors kinds.
    enum { kPatchRed = 1, kPatchGreen = 2, kPatchBlue = 3, kPatchBlack = 4, kPatchWhite = 5 };

    explicit CSensor(QObject *parent = nullptr);
    ~CSensor() override;

    bool IsDeviceConnected() const { return connected; }
    // The mode the last successful SetSensorMeasurementMode set.
    typeSensorMeasurementMode GetSensorMeasurementMode() const { return m_measurementMode; }

    // In slot order.
    virtual bool IsZeroCalibrated();
    virtual bool DoesSensorSupportMeasurementSelector();
    virtual int GetSensorMeasurementSelectorPosition();
    virtual bool DoesSensorSupportMeasurementSelectorNeedPolling();
    virtual bool DoesSensorSupportMeasurementButtonStatus();
    virtual int GetSensorMeasurementButtonStatus();
    virtual QString GetModelName() = 0;
    virtual QString GetSerialNumber() = 0;
    virtual void Settings() = 0;
    virtual bool IsValidSettings() = 0;
    virtual void SetSync(double frequency) = 0;
    virtual int DetectVerticalScanningFrequency() = 0;
    virtual bool DoesSupportAmbientLightMeasurement() = 0;
    [[nodiscard]] virtual int MeasureAmbientLight() = 0;
    virtual int SetSensorMeasurementMode(typeSensorMeasurementMode mode);
    [[nodiscard]] virtual int ZeroCal() = 0;
    [[nodiscard]] virtual int Measure(unsigned int count) = 0;
    [[nodiscard]] virtual int GetXYZData(CCIEXYZ &reading) = 0;
    // 0 plausible, -1 implausible, -2 for a kind outside 1 to 5.
    virtual int validate_phopshor_colors(CCIEXYZ reading, int kind);
    virtual bool IsSensorAccurateOnWideGamutDisplays();
    virtual int SetScreenType(typeSensorScreen screen,
                              CTargetDisplay::typeMonitorColorGamutType gamut) = 0;
    virtual int GetSensorPhyscalData(sensor_physical_data &data) = 0;
    virtual bool SupportsDetectVerticalScanningFrequency();
    virtual bool SupportsZeroCal();
    virtual QPixmap GetPixmapForCurrentPosition(int position);
    virtual bool GetSensorSupportsUserPreparationWarning();
    virtual bool GetSensorNeedsUserPreparationWarning();
    virtual void SetSensorNeedsUserPreparationWarningCompleted(bool needed);
    virtual bool GetSensorPnPIDs(unsigned short &vendor, unsigned short &product);
    virtual bool GetSensorSupportsCheckSensorPositionStatus();
    virtual bool GetSensorSupportsDisplayGamutSelection();
    // On when not 0; -1 when the sensor has no LED.
    virtual int FlashLED(int on);
    virtual bool GetSensorNeedsPostZeroCalSetupMessage();
    virtual bool SensorIsNonContactAimType();

    // Set by each driver at the end of its constructor from identifying its
    // device; a sensor whose flag is false is never kept.
    bool connected = false;

signals:
    // Declared for sensors that report selector moves; the drivers are polled.
    void SensorMeasurementSelectorPositionChanged(int position);

protected:
    // What every driver's GetXYZData does: -1003 when not connected or with
    // no fresh reading; otherwise the reading, handed over once (the flag
    // is cleared), and 0.
    int handOverReading(CCIEXYZ &reading, bool &fresh) const;
    // Whether a sensor whose luminance (or illuminance) range ends well below
    // highestY can have given a reading: finite; Y at most highestY, X and Z
    // at most kChromaticFactor times that (no light has X or Z much above 170
    // times its Y, deep violet the most); no component further below zero
    // than noise and the sensor's matrix take a black or a deep primary.
    static bool isPossibleReading(const CCIEXYZ &reading, double highestY);
    static constexpr double kChromaticFactor = 200.0;
    static constexpr double kLowestComponent = -10.0;

    bool m_zeroCalibrated = false;
    bool m_userPreparationNeeded = true;
    CCIEXYZ m_reading;
    typeSensorMeasurementMode m_measurementMode = kModeDisplay;
};
