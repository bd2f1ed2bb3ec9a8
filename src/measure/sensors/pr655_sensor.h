#pragma once

// The Photo Research spectroradiometers (PR-655 and its relatives PR-670,
// PR-680, PR-730, PR-740) on a serial port, driven with the instrument's
// remote-mode commands: "PHOTO" enters remote mode, "D111" asks the model,
// "D110" the serial number, "M2" measures CIE X, Y, Z, "Q" leaves remote
// mode. Every byte sent is followed by a 50 ms pause; replies end with a
// line feed. The instrument is aimed at the screen from a distance: no zero
// calibration, no ambient mode, no screen-type setting.

#include "measure/sensors/sensor.h"
#include "measure/sensors/serial_port_access.h"

#include <memory>

class CPR655 : public CSensor
{
    Q_OBJECT

public:
    // Above this no reading is one of this family: with its attenuating
    // filters it measures light sources of a few million cd/m2.
    static constexpr double kHighestLuminance = 1.0e7;

    // Opens the port the setting RS232COMPortIndex names (1-based, in the
    // order of lumenvale::serialPortNames(); 0: none) and enters remote
    // mode; the connected flag tells whether the instrument answered.
    explicit CPR655(QObject *parent = nullptr);
    // Leaves remote mode and closes the port.
    ~CPR655() override;

    // Asks the instrument ("D111"); empty when it does not answer properly.
    QString GetModelName() override;
    // Asks the instrument ("D110"); a reply whose first field is not the
    // five-character code closes the port.
    QString GetSerialNumber() override;
    void Settings() override { }
    bool IsValidSettings() override { return true; }
    void SetSync(double) override { }
    int DetectVerticalScanningFrequency() override { return -1; }
    bool DoesSupportAmbientLightMeasurement() override { return false; }
    [[nodiscard]] int MeasureAmbientLight() override { return -1; }
    int SetSensorMeasurementMode(typeSensorMeasurementMode) override { return -1; }
    [[nodiscard]] int ZeroCal() override { return -1; }
    [[nodiscard]] int Measure(unsigned int count) override;
    [[nodiscard]] int GetXYZData(CCIEXYZ &reading) override;
    int SetScreenType(typeSensorScreen, CTargetDisplay::typeMonitorColorGamutType) override
    {
        return 0;
    }
    int GetSensorPhyscalData(sensor_physical_data &data) override;
    bool SupportsZeroCal() override { return false; }
    bool SensorIsNonContactAimType() override { return true; }

    // How long a measurement may take before its reply begins, by the end of
    // the model name: the slow models integrate longer.
    static int measurementWaitFor(const QString &modelName);

private:
    int open();
    void closePort();
    bool isOpen() const;
    // Each byte with a 50 ms pause after it; -1 as soon as one is not written.
    int send(const QByteArray &bytes);
    // Single-byte reads of up to 100 ms each until a byte comes or the wait
    // is used up; -1 then.
    int readOneByte(char &byte, int waitMs);
    // Up to and including a line feed: the first byte within waitMs, each
    // further one within a second, the whole reply within waitMs plus a few
    // seconds (on the sleeper seam's clock). -1 when a byte does not come in
    // time, or the reply grows past 1 KiB without a line feed.
    int readReply(QByteArray &reply, int waitMs);
    void flush();
    // The fields of a reply: blanks collapsed, split on ",".
    static QStringList fieldsOf(const QByteArray &reply);
    // The first field is the instrument's five-character error code.
    static bool hasErrorCode(const QStringList &fields);
    // Sends a query and returns its fields; empty when it failed.
    QStringList query(const QByteArray &command);

    std::unique_ptr<lumenvale::SerialLink> m_port;
    QString m_modelName;
    int m_measurementWaitMs = 0;
    bool m_freshReading = false;
};
