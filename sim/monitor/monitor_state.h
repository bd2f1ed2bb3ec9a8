#pragma once

// Everything a simulated monitor remembers between program runs: VCP values,
// look-up tables, EEPROM and RAM, asset string, picture-mode names, clock and
// schedules. Kept in one JSON state file that is replaced atomically, and
// passed between the programs on a desk in a compact form through memory.

#include "sim/monitor/monitor_model.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace lumenvale::sim {

struct MonitorState
{
    static constexpr int kFormat = 1;
    static constexpr int kPictureModeNameLength = 13;
    static constexpr int kScheduleBytes = 7; // word B, byte B, word A, byte A, C, D, E
    static constexpr int kDateTimeBytes = 7; // A, B, C, D, E, F, flag
    static constexpr int kNativeBlockSize = 48; // red, green, blue rows of 16 bytes

    std::map<std::uint16_t, std::uint16_t> vcp;
    std::vector<std::uint16_t> gammaTable;
    std::vector<std::uint16_t> curve;
    std::vector<std::uint16_t> lut3d; // size^3 points of three components
    QByteArray eeprom;
    QByteArray ram;
    QByteArray asset;
    std::vector<QByteArray> pictureModeNames;
    std::vector<std::array<std::uint8_t, kScheduleBytes>> schedules;
    std::array<std::uint8_t, kDateTimeBytes> dateTime = {};
    std::array<std::uint8_t, 2> scheduleEnable = {};
    QByteArray whiteBalance;
    QByteArray edid;
    // The EDID memory is kept only once written, so a model's new EDID shows otherwise.
    bool edidWritten = false;
    std::uint8_t modeNumber = 0;
    std::uint8_t serviceMode = 0;
    std::uint8_t magneticCompensationOff = 0;
    std::uint8_t ablOff = 0;
    // How often the monitor was told to save or reset, for tests and the optical model.
    int settingsSaves = 0;
    int gammaTableSaves = 0;
    int gammaTableRefreshes = 0;
    int mpuResets = 0;
    // Table chunks and EEPROM chunks that fell outside the memory, and EEPROM
    // writes that came outside the model's service mode: not carried out.
    int refusedWrites = 0;
    int ignoredEepromWrites = 0;
    // When things happened, in desk microseconds, by name ("powerOn",
    // "mpuReset", "settle:0x028E", "busy:0x1097"); timed behaviours read them.
    std::map<QString, std::int64_t> events;
    // The native colour block the colour engine loaded (professional series):
    // what the firmware believes its panel's primaries are, until the next
    // table initialisation or reset.
    QByteArray believedNatives;
    // Values kept by the slots of a slot-selecting code: selector -> slot -> code -> value.
    std::map<std::uint16_t, std::map<int, std::map<std::uint16_t, std::uint16_t>>> slotValues;

    // Factory state of a monitor of this model.
    static MonitorState fromModel(const MonitorModel &model);
    // The factory gamma table of the model, in its layout (a straight line
    // from 0 to full scale in every channel), with the full scale as this
    // state reads it.
    std::vector<std::uint16_t> factoryGammaTable(const MonitorModel &model) const;
    // The full-scale value of a table entry.
    int lutFullScale(const MonitorModel &model) const;

    // The state file's text: JSON, one item a line, four spaces a level.
    QByteArray toJsonText() const;
    // Takes every item the object holds over a factory state; items of the
    // wrong size are ignored, so a state file of an older model still loads.
    void mergeJson(const QJsonObject &object);

    // The whole state in a compact form for the memory the programs on a desk
    // share (sim/monitor/shared_monitor_memory.h), and back: as with a state
    // file, items of the wrong size are ignored.
    QByteArray toBytes() const;
    void mergeBytes(const QByteArray &bytes);

    // Writes the state file atomically (temporary file and rename).
    bool save(const QString &path, QString *error) const;
    // Reads a state file over this state; false when there is none or it is unreadable.
    bool load(const QString &path);
};

} // namespace lumenvale::sim
