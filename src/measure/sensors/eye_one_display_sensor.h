#pragma once

// The sensor of the i1Display family (i1Display and i1Display 2, with the
// maker's branded versions), reached through the instrument program "i1d2"
// in the program's folder. The program has no prompt: a reply is complete
// once it has been silent for 100 ms. Every identified device counts as one
// of the maker's i1Display 2 versions; its serial number says which.

#include "measure/sensors/instrument_reply.h"
#include "measure/sensors/sensor.h"

class CEyeOneDisplaySensor : public CSensor
{
    Q_OBJECT

public:
    // The sensor type: 1 until identified, then one of the three versions.
    enum {
        kTypeUnidentified = 1,
        kTypeDisplay2 = 3,
        kTypeDisplay2WideGamut = 4,
        kTypeDisplay2Custom = 5,
    };

    // Above these no reading is one of this family: the displays it is made
    // for give a few hundred cd/m2, and direct sunlight on the diffuser about
    // 100000 lux.
    static constexpr double kHighestLuminance = 5000.0;
    static constexpr double kHighestIlluminance = 200000.0;

    // Starts the program and identifies the device; the connected flag tells
    // whether that worked.
    explicit CEyeOneDisplaySensor(QObject *parent = nullptr);
    // Asks the program to quit.
    ~CEyeOneDisplaySensor() override;

    // The version's name and the serial number read at identification;
    // nothing is sent.
    QString GetModelName() override;
    QString GetSerialNumber() override;
    void Settings() override { }
    bool IsValidSettings() override { return false; }
    void SetSync(double) override { }
    int DetectVerticalScanningFrequency() override { return 0; }
    bool DoesSupportAmbientLightMeasurement() override { return m_supportsAmbient; }
    // Measures with the mode the last SetSensorMeasurementMode chose.
    [[nodiscard]] int MeasureAmbientLight() override;
    int SetSensorMeasurementMode(typeSensorMeasurementMode mode) override;
    // Nothing is sent; the zero-calibrated flag stays false.
    [[nodiscard]] int ZeroCal() override;
    [[nodiscard]] int Measure(unsigned int count) override;
    [[nodiscard]] int GetXYZData(CCIEXYZ &reading) override;
    int SetScreenType(typeSensorScreen screen,
                      CTargetDisplay::typeMonitorColorGamutType gamut) override;
    int GetSensorPhyscalData(sensor_physical_data &data) override;
    bool SupportsZeroCal() override { return false; }

    // The version a serial number stands for: the ranges of the maker's
    // branded sensors, tested in order, the last that holds it deciding.
    static int typeOfSerialNumber(const QString &serialNumber);
    // The translated name of a version.
    static QString modelNameOf(int type);

private:
    int identify();
    // A replaced program's successor: identified, then given the
    // measurement mode and screen type set before.
    bool setUpFreshProgram();
    int measure(int firstWaitMs, double highestY);

    lumenvale::InstrumentSession m_session;
    // The commands of the last mode and screen type set (empty: none yet).
    QByteArray m_modeCommand;
    QByteArray m_screenCommand;
    QString m_serialNumber;
    int m_type = kTypeUnidentified;
    bool m_supportsAmbient = false;
    bool m_freshReading = false;
};
