#pragma once

// The fixed description of one kind of simulated Kyv monitor, read from a
// model file under sim/models/: EDID, capability string, VCP table, memory
// sizes and the reports the monitor sends. What changes at run time lives in
// MonitorState.

#include "sim/monitor/fault_table.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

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

// How the monitor's internal look-up table sits in its table memory. A
// model file that names no "lut" keeps the plain table of memory.gammaTable
// entries at 16-bit full scale.
struct LutGeometry
{
    enum class Layout {
        Flat, // channel c at c * entries, one run
        Channels, // channel c at c * stride (0x000, 0x400, 0x800)
    };
    bool declared = false;
    Layout layout = Layout::Flat;
    int entries = 0; // per channel
    int stride = 0x400;
    int fullScale = 0xFFFF; // value of a full entry, unless read from a VCP code
    std::optional<std::uint16_t> fullScaleVcp;
    std::vector<std::uint16_t> modes {6}; // gamma modes that use the table

    // Table memory, in entries: every address a chunk may reach.
    int addressSpace() const;
    // Address of entry i of channel c.
    int address(int channel, int i) const;
    // Whether count entries from start all lie in the table.
    bool holds(int start, int count) const;
};

// The VCP codes of the controls that change the light, for the optical model.
struct ControlCodes
{
    std::uint16_t gains[3] = {0x16, 0x18, 0x1A};
    std::uint16_t brightness = 0x10;
    std::uint16_t contrast = 0x12;
    std::uint16_t gammaMode = 0x268;
};

// The DDC/CI timing the monitor enforces: a reply is ready replyMs after its
// request, and a request within gapMs of the previous accepted one is not
// heard. Some requests need a longer pause after them.
struct DdcTiming
{
    struct After
    {
        FaultMatch match;
        int gapMs = 0;
    };
    int replyMs = 40;
    int gapMs = 40;
    std::vector<After> after;

    static DdcTiming defaults(); // saves of settings and of the gamma table: 200 ms
    // The pause the monitor needs after this request.
    int gapAfter(const std::uint8_t *payload, std::size_t length) const;
};

// Bytes the factory wrote into the EEPROM.
struct EepromInit
{
    int address = 0;
    QByteArray bytes;
};

// A VCP value the monitor keeps in its EEPROM: written there by a settings
// save, read back after an MPU reset.
struct EepromValue
{
    std::uint16_t code = 0;
    int address = 0;
    int size = 2; // 1 or 2 bytes
    bool littleEndian = false;
};

// Behaviours of single VCP codes, each keyed in the model file.
struct RestoreDefaults // writing code (non-zero) restores codes to their defaults
{
    std::uint16_t code = 0;
    std::vector<std::uint16_t> codes;
};
struct TableReset // writing code := 1 fills the factory table
{
    std::uint16_t code = 0;
};
struct Settle // codes read unsteady until ms after a write of one of after
{
    std::vector<std::uint16_t> codes;
    std::vector<std::uint16_t> after;
    int ms = 0;
    int swing = 40; // readings jump this far either side while unsteady
    bool never = false;
};
struct Busy // code reads value until ms after a write of one of after
{
    std::uint16_t code = 0;
    std::vector<std::uint16_t> after;
    int ms = 0;
    std::uint16_t value = 1;
    bool stuck = false; // never finishes
};
struct Countdown // code counts down from seconds since the monitor came up
{
    std::uint16_t code = 0;
    int seconds = 0;
};
struct Slots // code selects a slot that keeps its own values of codes
{
    std::uint16_t code = 0;
    std::vector<std::uint16_t> codes;
};
struct Derived // read-only code := source * multiply / divide + add
{
    std::uint16_t code = 0;
    std::uint16_t source = 0;
    int multiply = 1;
    int divide = 1;
    int add = 0;
};

struct FactoryRestore // the table-reset command, while code reads value, copies the
                      // factory copies of EEPROM blocks over the blocks in use
{
    struct Copy
    {
        int from = 0;
        int to = 0;
        int size = 0;
    };
    std::uint16_t code = 0;
    std::uint16_t value = 0;
    std::vector<Copy> copies;
};

struct Behaviours
{
    std::vector<RestoreDefaults> restoreDefaults;
    std::vector<TableReset> tableResets;
    std::vector<Settle> settles;
    std::vector<Busy> busies;
    std::vector<Countdown> countdowns;
    std::vector<Slots> slotSelectors;
    std::vector<Derived> derived;
    std::vector<FactoryRestore> factoryRestores;
};

// The professional series' own colour engine (sim/monitor/engine_firmware.h):
// where the firmware takes the primaries it believes its panel has, and how
// far its own luminance sensor and black control are off.
struct ColourEngineModel
{
    enum class Natives {
        Eeprom, // the native colour block
        Vcp, // six read-only codes, red x to blue y in thousandths, from nativeCodes
    };
    struct WarmUp
    {
        // The backlight gives (1 + excess) times its setting at power-on and
        // after a write of a code of after, halving the excess every halfLifeMs;
        // with never it keeps losing light at that rate instead.
        double excess = 0.0;
        int halfLifeMs = 0;
        bool never = false;
        std::vector<std::uint16_t> after;
    };
    bool present = false;
    Natives natives = Natives::Eeprom;
    std::uint16_t nativeCodes = 0x10FA;
    int nativeBlock = 0x8800;
    double sensorError = -0.03;
    double blackError = 0.12;
    bool internalSensor = true;
    // The code that reports the backlight's duty (0: none).
    std::uint16_t dutyCode = 0;
    // The target curve's channel blocks in the curve memory.
    std::array<int, 3> curveOffsets {0, 0x100, 0x200};
    int curveEntries = 0x100;
    WarmUp warmUp;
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

    QString defaultSerial; // used when the desk gives none
    QString about; // what the model stands for
    QJsonObject expect; // what the program should make of it, e.g. {"displayType": 8}
    LutGeometry lut;
    ControlCodes controls;
    DdcTiming ddc = DdcTiming::defaults();
    std::vector<EepromInit> eepromInit;
    // Service modes (mode-change requests) in which EEPROM writes are taken;
    // empty: always.
    std::vector<std::uint8_t> eepromWriteModes;
    std::vector<EepromValue> eepromValues;
    int restartMs = 0; // an MPU reset leaves the monitor silent this long
    Behaviours behaviours;
    ColourEngineModel colourEngine;

    // Reads a model file; nullopt with a message on error. A file may name
    // another as its "base" (relative to its own folder) and give only what
    // differs; overrides are merged in the same way.
    static std::optional<MonitorModel> fromJson(const QJsonObject &object, QString *error);
    static std::optional<MonitorModel> fromFile(const QString &path, QString *error,
                                                const QJsonObject &overrides = QJsonObject());
    // The model file with its bases merged in; an empty object on error.
    static QJsonObject resolvedObject(const QString &path, QString *error);

    // Adds or replaces VCP entries: [{"code": "0x10", "value": 50, "max": 100,
    // "type": 0, "readOnly": false}, ...].
    bool mergeVcp(const class QJsonArray &entries, QString *error);
};

// Merges over onto base: objects key by key (a null value removes the key),
// "vcp" entries by code ("vcpRemove" lists codes to drop), "eepromInit"
// appended; every other value replaced.
QJsonObject mergeModelObjects(QJsonObject base, const QJsonObject &over);

// Puts a serial-number text into a base EDID block: the serial descriptor
// (tag 0xFF) when there is one, and the checksum is made right again.
QByteArray edidWithSerial(QByteArray edid, const QString &serial);

// Sets byte 127 (and 255 for an extension) so each block sums to 0.
void fixEdidChecksums(QByteArray &edid);

} // namespace lumenvale::sim
