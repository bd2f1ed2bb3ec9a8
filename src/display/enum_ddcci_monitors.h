#pragma once

// The monitors that answer on the display interfaces: for each, its
// interface number, EDID, model name, serial number, vendor/product code,
// optionally its capability string, and whether it answers a brightness
// query.

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

struct ddcci_monitor_info
{
    int interface = 0;
    // As read over DDC/CI; all zero for a monitor on its USB link.
    std::array<std::uint8_t, 256> edid {};
    // From the EDID, or the USB product string (never with " (USB)").
    QString modelName;
    // From the EDID, or the USB serial-number string.
    QString serialNumber;
    // Empty unless capability strings were asked for and read.
    QString capabilityString;
    quint64 vendorProductCode = 0;
    // The four reserved values of the interface's description.
    std::array<quint64, 4> interfaceValues {};
    bool usb = false;
    // A brightness query returned success or "not supported".
    bool brightnessAnswers = false;
};

class CEnumDDCCI_Monitors : public QObject
{
    Q_OBJECT

public:
    CEnumDDCCI_Monitors();
    ~CEnumDDCCI_Monitors() override;

public slots:
    // Rescans every display interface and rebuilds the list: USB monitors
    // from their USB strings, I2C monitors with a readable EDID that no
    // earlier interface has; capability strings of supported I2C monitors
    // when asked; the brightness test of supported I2C and of every USB
    // monitor when asked. Announces every interface it examines. Returns the
    // number listed; 0 without the interface facade.
    virtual int Enumerate(bool readCapabilities, bool testBrightness);
    // Copies entry i; 0, or -1 for an i outside the list.
    virtual int GetDisplayInfoByEnum(int i, ddcci_monitor_info *info);
    virtual int GetNumEnumerated();

signals:
    // The name of each interface as it is examined: the model name, the model
    // name and " (USB)", or "Unknown Display".
    void detectedMonitor2(QString name);

private:
    QList<ddcci_monitor_info> m_monitors;
};
