#pragma once

// The fixed description of one kind of simulated Kyv monitor, read from a
// model file under sim/models/: EDID, capability string, VCP table, memory
// sizes and the reports the monitor sends. What changes at run time lives in
// MonitorState.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>

namespace lumenvale::sim {

struct VcpEntry
{
    std::uint16_t value = 0; // factory default
    std::uint16_t maximum = 0;
    std::uint8_t type = 0; // 0 set parameter, 1 momentary
    bool readOnly = false;
};

struct MemorySizes
{
    int gammaTable = 0x0C00; // 16-bit entries
    int curve = 0x0400; // 16-bit entries of the theoretical curve
    int eeprom = 0x2000; // bytes
    int ram = 0x1000; // bytes
    int asset = 64; // bytes
    int lut3dSize = 9; // points per axis
    int pictureModes = 8;
    int schedules = 8;
    int whiteBalance = 16; // entries of four bytes
};

struct MonitorModel
{
    QString name;
    QByteArray edid; // 128 or 256 bytes as read at 0xA0
    QByteArray capabilities;
    // page * 256 + code
    std::map<std::uint16_t, VcpEntry> vcp;
    MemorySizes memory;
    std::uint8_t timingStatus = 0x03;
    std::uint16_t horizontalFrequency = 6750; // kHz * 100
    std::uint16_t verticalFrequency = 6000; // Hz * 100
    QByteArray applicationTest; // report bytes after 0xA1
    QByteArray assetString; // factory contents of the asset memory
    std::uint8_t vcpPage[2] = {0x00, 0x02}; // bytes of the 0xC5 reply
    std::uint8_t modeNumber = 0;
    QStringList pictureModeNames;
    QString usbManufacturer;
    QString usbProduct;
    std::uint16_t usbProductId = 0;
    // Reserved for the light the monitor emits; read by the optical model.
    QJsonObject optical;

    // Reads a model file; nullopt with a message on error.
    static std::optional<MonitorModel> fromJson(const QJsonObject &object, QString *error);
    static std::optional<MonitorModel> fromFile(const QString &path, QString *error);

    // Adds or replaces VCP entries: [{"code": "0x10", "value": 50, "max": 100,
    // "type": 0, "readOnly": false}, ...].
    bool mergeVcp(const class QJsonArray &entries, QString *error);
};

// Puts a serial-number text into a base EDID block: the serial descriptor
// (tag 0xFF) when there is one, and the checksum is made right again.
QByteArray edidWithSerial(QByteArray edid, const QString &serial);

// Sets byte 127 (and 255 for an extension) so each block sums to 0.
void fixEdidChecksums(QByteArray &edid);

} // namespace lumenvale::sim
