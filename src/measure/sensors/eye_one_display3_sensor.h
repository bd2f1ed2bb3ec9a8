#pragma once

// The sensor of the i1Display 3 family (i1 Display Pro, the Kyv Lumenprobe
// Pro and OEM versions), reached through the instrument program "i1d3" in
// the program's folder. The program ends its banner and every reply with the
// prompt "Command:". The sensor's rotating housing is its measurement
// selector: lens exposed (display) or diffuser over the lens (ambient).

#include "measure/sensors/instrument_reply.h"
#include "measure/sensors/sensor.h"

#include <QList>

class CEyeOneDisplay3Sensor : public CSensor
{
    Q_OBJECT

public:
    // The values of the "n" reply.
    enum { kModelDisplayPro = 1, kModelLumenprobePro = 2, kModelOem = 3 };

    // Above these no reading is one of this family: the brightest displays
    // it is made for give a few thousand cd/m2, and direct sunlight on the
    // diffuser about 100000 lux.
    static constexpr double kHighestLuminance = 10000.0;
    static constexpr double kHighestIlluminance = 200000.0;

    // Starts the program and identifies the device; the connected flag tells
    // whether that worked.
    explicit CEyeOneDisplay3Sensor(QObject *parent = nullptr);
    // Switches the LED off and asks the program to quit.
    ~CEyeOneDisplay3Sensor() override;

    QString GetModelName() override;
    QString GetSerialNumber() override;
    void Settings() override { }
    bool IsValidSettings() override { return false; }
    void SetSync(double) override { }
    int DetectVerticalScanningFrequency() override { return 0; }
    bool DoesSupportAmbientLightMeasurement() override { return true; }
    [[nodiscard]] int MeasureAmbientLight() override;
    // Nothing is sent or stored: the selector decides what is measured.
    int SetSensorMeasurementMode(typeSensorMeasurementMode) override { return 0; }
    [[nodiscard]] int ZeroCal() override { return 0; }
    [[nodiscard]] int Measure(unsigned int count) override;
    [[nodiscard]] int GetXYZData(CCIEXYZ &reading) override;
    int SetScreenType(typeSensorScreen screen,
                      CTargetDisplay::typeMonitorColorGamutType gamut) override;
    int GetSensorPhyscalData(sensor_physical_data &data) override;
    bool SupportsZeroCal() override { return false; }

    bool DoesSensorSupportMeasurementSelector() override { return true; }
    int GetSensorMeasurementSelectorPosition() override;
    bool DoesSensorSupportMeasurementSelectorNeedPolling() override { return true; }
    QPixmap GetPixmapForCurrentPosition(int position) override;
    bool GetSensorPnPIDs(unsigned short &vendor, unsigned short &product) override;
    bool GetSensorSupportsCheckSensorPositionStatus() override { return true; }
    bool GetSensorSupportsDisplayGamutSelection() override { return true; }
    int FlashLED(int on) override;

    // The translated name of a model number of the "n" reply.
    static QString modelNameOf(int modelNumber);
    // The LED command for a level: below 0 flash, above 100 held at 100.
    static QByteArray ledCommand(int level);

private:
    int identify();
    // A replaced program's successor: identified, then given the screen
    // type set before.
    bool setUpFreshProgram();
    int setLed(int level);

    lumenvale::InstrumentSession m_session;
    // The t and g commands of the last screen type set.
    QList<QByteArray> m_screenCommands;
    QString m_serialNumber;
    bool m_freshReading = false;
};
