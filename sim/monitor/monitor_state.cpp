/*
 * Builds the run-time state of a simulated monitor from its model, and stores and restores it in
 * two forms. fromModel gives the factory state; toJsonText and save write it as JSON, toBytes as a
 * compact stream. load with mergeJson, and mergeBytes, lay a stored state over an existing one
 * rather than creating one. The state being merged into therefore has to come from fromModel
 * first: its VCP codes and the sizes of its tables and memories decide which stored items are
 * accepted. A new field has to be added to both writers and both readers.
 */
#include "sim/monitor/monitor_state.h"

#include "sim/monitor/engine_firmware.h"
#include "sim/monitor/sim_json.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace lumenvale::sim {

namespace {

constexpr std::uint16_t kFullScale = 0xFFFF;

// Splits entries evenly into channels and gives each its own ramp from 0 to full scale. With
// 0x0C00 entries and 3 channels, each ramp has 1024 entries: entry 512 becomes 512 * 65535 / 1023
// = 32799, entry 1023 becomes 65535, and entry 1024 starts again at 0. A ramp of one entry or none
// would divide by zero, so such tables stay all zero.
std::vector<std::uint16_t> rampChannels(int entries, int channels)
{
    // A negative count is raised to 0 first; cast straight to size_t it would ask for an enormous
    // table.
    std::vector<std::uint16_t> table(std::size_t(std::max(entries, 0)));
    const int perChannel = channels > 0 ? entries / channels : 0;
    for (int i = 0; i < entries; ++i) {
        const int at = perChannel > 1 ? i % perChannel : 0;
        table[std::size_t(i)] =
            perChannel > 1 ? std::uint16_t(std::uint32_t(at) * kFullScale / (perChannel - 1)) : 0;
    }
    return table;
}

// Reads words stored high byte first, as wordsInBase64 writes them. The table's present size is
// the rule: a value that is no string, or decodes to another length, leaves the table as it was.
void wordsFromBase64(const QJsonValue &value, std::vector<std::uint16_t> &words)
{
    if (!value.isString())
        return;
    const QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
    if (std::size_t(bytes.size()) != words.size() * 2)
        return;
    // The casts to uint8_t matter where char is signed: in the pair 0x12 0x80 the low byte would
    // otherwise extend its sign over the high one and give 0xFF80 instead of 0x1280.
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint16_t(std::uint8_t(bytes[int(2 * i)]) << 8
                                 | std::uint8_t(bytes[int(2 * i + 1)]));
}

void bytesFromBase64(const QJsonValue &value, QByteArray &bytes)
{
    if (!value.isString())
        return;
    const QByteArray read = QByteArray::fromBase64(value.toString().toLatin1());
    if (read.size() == bytes.size())
        bytes = read;
}

// A missing key yields an empty array, which fails the length test, so the bytes keep their
// values. Elements are cut to their low eight bits.
template<std::size_t N>
void arrayFrom(const QJsonValue &value, std::array<std::uint8_t, N> &bytes)
{
    const QJsonArray array = value.toArray();
    if (std::size_t(array.size()) != N)
        return;
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = std::uint8_t(array[int(i)].toInt());
}

} // namespace

// Takes the full scale from this state's current VCP value, not from the model's default, so a
// table built later follows a changed setting. A code that is absent or reads 0 falls back to the
// model's fixed value, which keeps the ramp from collapsing to zero.
int MonitorState::lutFullScale(const MonitorModel &model) const
{
    const LutGeometry &lut = model.lut;
    if (lut.fullScaleVcp) {
        const auto it = vcp.find(*lut.fullScaleVcp);
        if (it != vcp.end() && it->second > 0)
            return it->second;
    }
    return lut.fullScale;
}

// Depends on this state's VCP values through lutFullScale, so they must be filled in before it is
// called.
std::vector<std::uint16_t> MonitorState::factoryGammaTable(const MonitorModel &model) const
{
    const LutGeometry &lut = model.lut;
    if (!lut.declared)
        return rampChannels(model.memory.gammaTable, 3);
    // The whole address space starts at zero, so addresses between channels, where the stride is
    // larger than the number of entries, read 0.
    std::vector<std::uint16_t> table(std::size_t(lut.addressSpace()), 0);
    const std::uint32_t full = std::uint32_t(lutFullScale(model));
    for (int c = 0; c < 3; ++c) {
        // The last entry reaches exactly full scale. With 256 entries and a full scale of 1023,
        // entry 128 becomes 128 * 1023 / 255 = 513 and entry 255 becomes 1023. The addresses come
        // from the geometry, so the same loop serves both layouts.
        for (int i = 0; i < lut.entries; ++i)
            table[std::size_t(lut.address(c, i))] =
                std::uint16_t(std::uint32_t(i) * full / std::uint32_t(lut.entries - 1));
    }
    return table;
}

// The order of steps counts: the VCP values come first because the gamma table may take its full
// scale from one of them, and the believed primaries come last because they are worked out from
// the state built so far.
MonitorState MonitorState::fromModel(const MonitorModel &model)
{
    MonitorState s;
    for (const auto &[code, entry] : model.vcp)
        s.vcp[code] = entry.value;
    const MemorySizes &m = model.memory;
    s.gammaTable = s.factoryGammaTable(model);
    s.curve = rampChannels(m.curve, 1);
    const int n = m.lut3dSize;
    // Three words for each grid point: 9 points per axis make 9 * 9 * 9 * 3 = 2187 words.
    s.lut3d.resize(std::size_t(n * n * n * 3));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) {
                // The first axis moves slowest and the third fastest. Each point holds its own
                // coordinates, so the table changes nothing. For n = 9, the point (1, 2, 3) starts
                // at ((1 * 9 + 2) * 9 + 3) * 3 = 306 and holds 8191, 16383 and 24575.
                const std::size_t at = std::size_t(((i * n + j) * n + k) * 3);
                auto scale = [n](int v) {
                    // A single point per axis has no step to divide by, so it gets 0.
                    return n > 1 ? std::uint16_t(std::uint32_t(v) * kFullScale / (n - 1)) : 0;
                };
                s.lut3d[at] = scale(i);
                s.lut3d[at + 1] = scale(j);
                s.lut3d[at + 2] = scale(k);
            }
        }
    }
    s.eeprom = QByteArray(m.eeprom, char(0xFF)); // erased cells
    // Replacing a run by one of equal length overwrites in place, so the memory keeps its size as
    // long as the block lies inside it. Where blocks overlap, the later one wins; a model's own
    // blocks are appended after those of its base.
    for (const EepromInit &init : model.eepromInit)
        s.eeprom.replace(init.address, int(init.bytes.size()), init.bytes);
    s.ram = QByteArray(m.ram, char(0));
    s.asset = QByteArray(m.asset, char(0));
    s.asset.replace(0, model.assetString.size(), model.assetString);
    s.pictureModeNames.resize(std::size_t(m.pictureModes));
    // Names are cut or padded with spaces to one fixed length, and both merge functions take only
    // names of that length. Modes the model does not name get a blank name.
    for (int i = 0; i < m.pictureModes; ++i) {
        QByteArray name = i < model.pictureModeNames.size()
            ? model.pictureModeNames[i].toLatin1().left(kPictureModeNameLength)
            : QByteArray();
        s.pictureModeNames[std::size_t(i)] = name.leftJustified(kPictureModeNameLength, ' ');
    }
    s.schedules.resize(std::size_t(m.schedules));
    s.whiteBalance = QByteArray(m.whiteBalance * 4, char(0x80));
    s.edid = model.edid;
    s.modeNumber = model.modeNumber;
    // The natives may come from the EEPROM or from VCP codes, and both are already in place here.
    // Without a colour engine the field stays empty, which toJsonText uses to leave its key out.
    if (model.colourEngine.present)
        s.believedNatives = factoryBelievedNatives(model, s);
    return s;
}

namespace {

// Writes JSON text as QJsonDocument lays it out indented (four spaces a
// level, one item a line), straight into one buffer: building a document
// first costs many times more, and a desk writes a state file for every
// monitor a program changed as that program ends.
class JsonText
{
public:
    // The reserve only spares reallocations; the text may grow past it.
    explicit JsonText(qsizetype reserve) { m_text.reserve(reserve); }

    void key(QByteArrayView name)
    {
        item();
        m_text += '"';
        escaped(name);
        m_text += "\": ";
    }
    // An element of an array.
    void element() { item(); }

    // Writes the bracket where the text stands, so inside another container key or element has to
    // be called first.
    void open(char bracket)
    {
        m_text += bracket;
        m_text += '\n';
        m_empty.push_back(true);
    }
    // The newline ends the last item's line; an empty container already has one from open. The
    // level is removed before indenting so that the closing bracket lines up with the line that
    // opened it.
    void close(char bracket)
    {
        if (!m_empty.back())
            m_text += '\n';
        m_empty.pop_back();
        indent();
        m_text += bracket;
    }

    void number(qint64 value) { m_text += QByteArray::number(value); }
    void string(QByteArrayView utf8)
    {
        m_text += '"';
        escaped(utf8);
        m_text += '"';
    }
    // Data that needs no escaping (base64, hex).
    void plain(const QByteArray &ascii)
    {
        m_text += '"';
        m_text += ascii;
        m_text += '"';
    }

    // Moves the buffer out, so it is the last call on the object.
    QByteArray take()
    {
        m_text += '\n';
        return std::move(m_text);
    }

private:
    // Commas go before an item rather than after it, since only the next item shows that the
    // previous one was not the last. The first item of a level gets none.
    void item()
    {
        if (!m_empty.back())
            m_text += ",\n";
        m_empty.back() = false;
        indent();
    }
    void indent() { m_text.append(qsizetype(4 * m_empty.size()), ' '); }
    void escaped(QByteArrayView utf8)
    {
        for (const char c : utf8) {
            switch (c) {
            case '"':
                m_text += "\\\"";
                break;
            case '\\':
                m_text += "\\\\";
                break;
            case '\b':
                m_text += "\\b";
                break;
            case '\f':
                m_text += "\\f";
                break;
            case '\n':
                m_text += "\\n";
                break;
            case '\r':
                m_text += "\\r";
                break;
            case '\t':
                m_text += "\\t";
                break;
            default:
                if (std::uint8_t(c) >= 0x20) {
                    m_text += c;
                } else {
                    m_text += "\\u00";
                    m_text += QByteArray::number(std::uint8_t(c), 16).rightJustified(2, '0');
                }
            }
        }
    }

    QByteArray m_text;
    // One entry for each open bracket, true until that level has its first item. Its size is also
    // the nesting depth that indent uses.
    std::vector<bool> m_empty;
};

// Always puts the high byte first, whatever the machine's own order, so the JSON file does not
// depend on it; putWords keeps the machine's order instead.
QByteArray wordsInBase64(const std::vector<std::uint16_t> &words)
{
    QByteArray bytes(qsizetype(words.size() * 2), Qt::Uninitialized);
    char *out = bytes.data();
    for (std::uint16_t w : words) {
        *out++ = char(w >> 8);
        *out++ = char(w & 0xFF);
    }
    return bytes.toBase64();
}

// Always four lower-case digits, so 0x10 becomes "0x0010" and 0x268 becomes "0x0268". With a fixed
// width, text order equals numeric order, and walking a map by code gives the keys sorted as a
// JSON object sorts them.
QByteArray vcpKeyText(std::uint16_t code)
{
    static const char digits[] = "0123456789abcdef";
    const char text[] = {'0',
                         'x',
                         digits[code >> 12],
                         digits[(code >> 8) & 0xF],
                         digits[(code >> 4) & 0xF],
                         digits[code & 0xF]};
    // The array has no terminating zero, so the length has to be given.
    return QByteArray(text, sizeof text);
}

template<std::size_t N>
void byteArray(JsonText &json, const std::array<std::uint8_t, N> &bytes)
{
    json.open('[');
    for (std::uint8_t b : bytes) {
        json.element();
        json.number(b);
    }
    json.close(']');
}

void vcpValues(JsonText &json, const std::map<std::uint16_t, std::uint16_t> &values)
{
    json.open('{');
    for (const auto &[code, value] : values) {
        json.key(vcpKeyText(code));
        json.number(value);
    }
    json.close('}');
}

} // namespace

QByteArray MonitorState::toJsonText() const
{
    // An estimate of the final length: base64 turns three bytes into four characters, hence 4/3
    // for each byte and 8/3 for each 16-bit word.
    JsonText json(eeprom.size() * 4 / 3 + ram.size() * 4 / 3 + asset.size() * 4 / 3
                  + qsizetype(gammaTable.size() + curve.size() + lut3d.size()) * 8 / 3
                  + 16 * qsizetype(vcp.size()) + 4096);
    // Keys in the order a JSON object keeps them.
    json.open('{');
    json.key("ablOff");
    json.number(ablOff);
    json.key("asset");
    json.plain(asset.toBase64());
    if (!believedNatives.isEmpty()) {
        json.key("believedNatives");
        json.plain(believedNatives.toHex());
    }
    json.key("curve");
    json.plain(wordsInBase64(curve));
    json.key("dateTime");
    byteArray(json, dateTime);
    // Written only when the EDID was changed at run time. mergeJson marks any EDID it accepts as
    // written, so storing the factory one too would pin it in the file and hide later changes to
    // the model's EDID.
    if (edidWritten) {
        json.key("edid");
        json.plain(edid.toHex());
    }
    json.key("eeprom");
    json.plain(eeprom.toBase64());
    json.key("events");
    json.open('{');
    for (const auto &[name, us] : events) {
        json.key(name.toUtf8());
        json.number(us);
    }
    json.close('}');
    json.key("format");
    json.number(kFormat);
    json.key("gammaTable");
    json.plain(wordsInBase64(gammaTable));
    json.key("gammaTableRefreshes");
    json.number(gammaTableRefreshes);
    json.key("gammaTableSaves");
    json.number(gammaTableSaves);
    json.key("ignoredEepromWrites");
    json.number(ignoredEepromWrites);
    json.key("lut3d");
    json.plain(wordsInBase64(lut3d));
    json.key("magneticCompensationOff");
    json.number(magneticCompensationOff);
    json.key("modeNumber");
    json.number(modeNumber);
    json.key("mpuResets");
    json.number(mpuResets);
    json.key("pictureModeNames");
    json.open('[');
    for (const QByteArray &name : pictureModeNames) {
        json.element();
        // The names are held as Latin-1 bytes while JSON is UTF-8, so 0xE9 becomes two bytes here.
        // mergeJson turns them back, which restores the fixed length it tests for.
        json.string(QString::fromLatin1(name).toUtf8());
    }
    json.close(']');
    json.key("ram");
    json.plain(ram.toBase64());
    json.key("refusedWrites");
    json.number(refusedWrites);
    json.key("scheduleEnable");
    byteArray(json, scheduleEnable);
    json.key("schedules");
    json.open('[');
    for (const auto &schedule : schedules) {
        json.element();
        byteArray(json, schedule);
    }
    json.close(']');
    json.key("serviceMode");
    json.number(serviceMode);
    json.key("settingsSaves");
    json.number(settingsSaves);
    json.key("slots");
    json.open('{');
    for (const auto &[selector, bySlot] : slotValues) {
        json.key(vcpKeyText(selector));
        json.open('{');
        for (const auto &[slot, values] : bySlot) {
            json.key(QByteArray::number(slot));
            vcpValues(json, values);
        }
        json.close('}');
    }
    json.close('}');
    json.key("vcp");
    vcpValues(json, vcp);
    json.key("whiteBalance");
    json.plain(whiteBalance.toHex());
    json.close('}');
    return json.take();
}

// Each item is judged by itself: one that is missing or does not fit leaves the present value, and
// the rest are still merged. mergeBytes, by contrast, takes nothing from a stream that fails to
// read.
void MonitorState::mergeJson(const QJsonObject &o)
{
    const QJsonObject values = o.value(QLatin1String("vcp")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto code = jsonInteger(QJsonValue(it.key()));
        const auto value = jsonInteger(it.value());
        // Only codes this state already has are updated, so a file saved for another model cannot
        // add controls. A value outside 16 bits is skipped, not cut.
        if (code && value && vcp.count(std::uint16_t(*code)) && *value >= 0 && *value <= 0xFFFF)
            vcp[std::uint16_t(*code)] = std::uint16_t(*value);
    }
    wordsFromBase64(o.value(QLatin1String("gammaTable")), gammaTable);
    wordsFromBase64(o.value(QLatin1String("curve")), curve);
    wordsFromBase64(o.value(QLatin1String("lut3d")), lut3d);
    bytesFromBase64(o.value(QLatin1String("eeprom")), eeprom);
    bytesFromBase64(o.value(QLatin1String("ram")), ram);
    bytesFromBase64(o.value(QLatin1String("asset")), asset);
    const QJsonArray names = o.value(QLatin1String("pictureModeNames")).toArray();
    // A different number of names means a different set of modes, so none is taken. With the right
    // number, each name is still checked for its length.
    if (std::size_t(names.size()) == pictureModeNames.size()) {
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray name = names[i].toString().toLatin1();
            if (name.size() == kPictureModeNameLength)
                pictureModeNames[std::size_t(i)] = name;
        }
    }
    const QJsonArray scheduleArray = o.value(QLatin1String("schedules")).toArray();
    if (std::size_t(scheduleArray.size()) == schedules.size()) {
        for (int i = 0; i < scheduleArray.size(); ++i)
            arrayFrom(scheduleArray[i], schedules[std::size_t(i)]);
    }
    arrayFrom(o.value(QLatin1String("dateTime")), dateTime);
    arrayFrom(o.value(QLatin1String("scheduleEnable")), scheduleEnable);
    if (const auto wb = bytesFromHex(o.value(QLatin1String("whiteBalance")).toString());
        wb && wb->size() == whiteBalance.size())
        whiteBalance = *wb;
    // Setting the flag makes the next save write the EDID again; without it the change would be
    // lost after one load and save.
    if (const auto e = bytesFromHex(o.value(QLatin1String("edid")).toString());
        e && e->size() == edid.size()) {
        edid = *e;
        edidWritten = true;
    }
    // The sizes must agree, so a state without a colour engine, whose natives are empty, does not
    // pick up any.
    if (const auto b = bytesFromHex(o.value(QLatin1String("believedNatives")).toString());
        b && b->size() == believedNatives.size())
        believedNatives = *b;
    // Takes only JSON numbers, so a missing key keeps the present value. The low eight bits are
    // stored.
    auto byteField = [&](const char *key, std::uint8_t &out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isDouble())
            out = std::uint8_t(v.toInt());
    };
    byteField("modeNumber", modeNumber);
    byteField("serviceMode", serviceMode);
    byteField("magneticCompensationOff", magneticCompensationOff);
    byteField("ablOff", ablOff);
    // Passing the present value as the default keeps a counter whose key is missing.
    settingsSaves = o.value(QLatin1String("settingsSaves")).toInt(settingsSaves);
    gammaTableSaves = o.value(QLatin1String("gammaTableSaves")).toInt(gammaTableSaves);
    gammaTableRefreshes = o.value(QLatin1String("gammaTableRefreshes")).toInt(gammaTableRefreshes);
    mpuResets = o.value(QLatin1String("mpuResets")).toInt(mpuResets);
    refusedWrites = o.value(QLatin1String("refusedWrites")).toInt(refusedWrites);
    ignoredEepromWrites = o.value(QLatin1String("ignoredEepromWrites")).toInt(ignoredEepromWrites);
    // Stored events replace the present ones as a whole; merging them would keep events that the
    // stored state never had. A file without the key leaves them alone.
    if (const QJsonValue e = o.value(QLatin1String("events")); e.isObject()) {
        events.clear();
        const QJsonObject times = e.toObject();
        for (auto it = times.begin(); it != times.end(); ++it) {
            // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53.
            if (it.value().isDouble())
                events[it.key()] = std::int64_t(it.value().toDouble());
        }
    }
    // Three levels: selector code, slot number in decimal, then code and value. {"0x0268": {"2":
    // {"0x0010": 50}}} sets slotValues[0x268][2][0x10] to 50. Keys that are no valid number are
    // passed over and their neighbours still read.
    if (const QJsonValue v = o.value(QLatin1String("slots")); v.isObject()) {
        slotValues.clear();
        const QJsonObject bySelector = v.toObject();
        for (auto s = bySelector.begin(); s != bySelector.end(); ++s) {
            const auto selector = jsonInteger(QJsonValue(s.key()));
            if (!selector || *selector < 0 || *selector > 0xFFFF)
                continue;
            const QJsonObject bySlot = s.value().toObject();
            for (auto slot = bySlot.begin(); slot != bySlot.end(); ++slot) {
                bool ok = false;
                const int number = slot.key().toInt(&ok);
                if (!ok)
                    continue;
                // Creates the slot even when it holds no codes, so an empty slot survives a save
                // and load.
                auto &values = slotValues[std::uint16_t(*selector)][number];
                const QJsonObject codes = slot.value().toObject();
                for (auto c = codes.begin(); c != codes.end(); ++c) {
                    const auto code = jsonInteger(QJsonValue(c.key()));
                    const auto value = jsonInteger(c.value());
                    if (code && value && *code >= 0 && *code <= 0xFFFF && *value >= 0
                        && *value <= 0xFFFF)
                        values[std::uint16_t(*code)] = std::uint16_t(*value);
                }
            }
        }
    }
}

namespace {

// The compact form: a version, then every item, with counts, in the order
// below. It never leaves the machine, so numbers keep its byte order.
constexpr quint32 kBytesVersion = 1;

// The count goes through the stream, but the words are copied raw from memory, so the stream's
// byte order has no effect on them.
void putWords(QDataStream &out, const std::vector<std::uint16_t> &words)
{
    out << quint32(words.size());
    out.writeRawData(reinterpret_cast<const char *>(words.data()), int(words.size() * 2));
}

std::optional<std::vector<std::uint16_t>> takeWords(QDataStream &in)
{
    quint32 n = 0;
    in >> n;
    // The count is checked before the allocation, so a damaged one cannot ask for gigabytes. At
    // most 2^24 words also keeps n * 2 within an int.
    if (in.status() != QDataStream::Ok || n > (1u << 24))
        return std::nullopt;
    std::vector<std::uint16_t> words(n);
    if (in.readRawData(reinterpret_cast<char *>(words.data()), int(n * 2)) != int(n * 2))
        return std::nullopt;
    return words;
}

template<std::size_t N>
void putArray(QDataStream &out, const std::array<std::uint8_t, N> &bytes)
{
    out.writeRawData(reinterpret_cast<const char *>(bytes.data()), int(N));
}

// The length is not in the stream, so writer and reader must agree on N; changing it calls for a
// new kBytesVersion.
template<std::size_t N>
bool takeArray(QDataStream &in, std::array<std::uint8_t, N> &bytes)
{
    return in.readRawData(reinterpret_cast<char *>(bytes.data()), int(N)) == int(N);
}

// Takes read over into when it has the same size.
template<class T>
void takeSameSize(T &into, const T &read)
{
    // The size already there comes from the model, so a stored item of another size belongs to a
    // different layout and is dropped.
    if (read.size() == into.size())
        into = read;
}

} // namespace

// Nothing in the stream names its items, so mergeBytes must read exactly these items, in this
// order and with these widths. Any change here needs the same change there and a new
// kBytesVersion.
QByteArray MonitorState::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(int(eeprom.size() + ram.size() + 2 * (gammaTable.size() + curve.size())
                      + 2 * lut3d.size() + 4096));
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream is big-endian unless told otherwise; the reader sets the same order.
    out.setByteOrder(QDataStream::ByteOrder(QSysInfo::ByteOrder));
    out << kBytesVersion << quint32(vcp.size());
    for (const auto &[code, value] : vcp)
        out << quint16(code) << quint16(value);
    putWords(out, gammaTable);
    putWords(out, curve);
    putWords(out, lut3d);
    out << eeprom << ram << asset << whiteBalance << edid << believedNatives;
    out << quint32(pictureModeNames.size());
    for (const QByteArray &name : pictureModeNames)
        out << name;
    out << quint32(schedules.size());
    for (const auto &schedule : schedules)
        putArray(out, schedule);
    putArray(out, dateTime);
    putArray(out, scheduleEnable);
    // The EDID above is always in the stream, unlike in the JSON, so this flag is what tells the
    // reader whether to use it.
    out << quint8(edidWritten) << quint8(modeNumber) << quint8(serviceMode)
        << quint8(magneticCompensationOff) << quint8(ablOff);
    out << qint32(settingsSaves) << qint32(gammaTableSaves) << qint32(gammaTableRefreshes)
        << qint32(mpuResets) << qint32(refusedWrites) << qint32(ignoredEepromWrites);
    out << quint32(events.size());
    for (const auto &[name, us] : events)
        out << name << qint64(us);
    out << quint32(slotValues.size());
    for (const auto &[selector, bySlot] : slotValues) {
        out << quint16(selector) << quint32(bySlot.size());
        for (const auto &[slot, values] : bySlot) {
            out << qint32(slot) << quint32(values.size());
            for (const auto &[code, value] : values)
                out << quint16(code) << quint16(value);
        }
    }
    return bytes;
}

// Works in two stages: everything is read into a separate state, and this one is touched only
// after the last read succeeded. A stream that is cut short or has another version therefore
// changes nothing.
void MonitorState::mergeBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::ByteOrder(QSysInfo::ByteOrder));
    quint32 version = 0;
    quint32 count = 0;
    in >> version >> count;
    if (version != kBytesVersion || in.status() != QDataStream::Ok)
        return;
    // Read whole, taken over only once it read without a fault.
    MonitorState read;
    // The status is tested on every turn so that a damaged count stops at the end of the data
    // instead of running on. An entry made from a failed read does no harm, since the whole of
    // read is then thrown away.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint16 code = 0;
        quint16 value = 0;
        in >> code >> value;
        read.vcp[code] = value;
    }
    for (std::vector<std::uint16_t> *words : {&read.gammaTable, &read.curve, &read.lut3d}) {
        auto taken = takeWords(in);
        if (!taken)
            return;
        *words = std::move(*taken);
    }
    in >> read.eeprom >> read.ram >> read.asset >> read.whiteBalance >> read.edid
        >> read.believedNatives;
    in >> count;
    // The limit of 65536 bounds the memory a wrong count could use.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok && i < (1u << 16); ++i) {
        QByteArray name;
        in >> name;
        read.pictureModeNames.push_back(name);
    }
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok && i < (1u << 16); ++i) {
        std::array<std::uint8_t, kScheduleBytes> schedule {};
        if (!takeArray(in, schedule))
            return;
        read.schedules.push_back(schedule);
    }
    if (!takeArray(in, read.dateTime) || !takeArray(in, read.scheduleEnable))
        return;
    quint8 written = 0;
    in >> written >> read.modeNumber >> read.serviceMode >> read.magneticCompensationOff
        >> read.ablOff;
    // In the order toBytes writes them; the assignments at the end pick them out by index.
    qint32 counters[6] = {};
    for (qint32 &c : counters)
        in >> c;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        qint64 us = 0;
        in >> name >> us;
        read.events[name] = us;
    }
    in >> count;
    for (quint32 s = 0; s < count && in.status() == QDataStream::Ok; ++s) {
        quint16 selector = 0;
        quint32 slotCount = 0;
        in >> selector >> slotCount;
        for (quint32 t = 0; t < slotCount && in.status() == QDataStream::Ok; ++t) {
            qint32 slot = 0;
            quint32 codes = 0;
            in >> slot >> codes;
            auto &values = read.slotValues[selector][slot];
            for (quint32 c = 0; c < codes && in.status() == QDataStream::Ok; ++c) {
                quint16 code = 0;
                quint16 value = 0;
                in >> code >> value;
                values[code] = value;
            }
        }
    }
    // A QDataStream keeps its first error until it is reset, so this one test covers the stream
    // reads before it.
    if (in.status() != QDataStream::Ok)
        return;

    for (const auto &[code, value] : read.vcp) {
        if (vcp.count(code))
            vcp[code] = value;
    }
    takeSameSize(gammaTable, read.gammaTable);
    takeSameSize(curve, read.curve);
    takeSameSize(lut3d, read.lut3d);
    takeSameSize(eeprom, read.eeprom);
    takeSameSize(ram, read.ram);
    takeSameSize(asset, read.asset);
    takeSameSize(whiteBalance, read.whiteBalance);
    takeSameSize(believedNatives, read.believedNatives);
    // Without the flag the stored EDID is only the one the model gave when the bytes were made, so
    // the present one stays.
    if (written && read.edid.size() == edid.size()) {
        edid = read.edid;
        edidWritten = true;
    }
    if (read.pictureModeNames.size() == pictureModeNames.size()) {
        for (std::size_t i = 0; i < pictureModeNames.size(); ++i) {
            if (read.pictureModeNames[i].size() == kPictureModeNameLength)
                pictureModeNames[i] = read.pictureModeNames[i];
        }
    }
    takeSameSize(schedules, read.schedules);
    // These have a fixed size or are single bytes, so there is nothing to compare and they are
    // taken as read.
    dateTime = read.dateTime;
    scheduleEnable = read.scheduleEnable;
    modeNumber = read.modeNumber;
    serviceMode = read.serviceMode;
    magneticCompensationOff = read.magneticCompensationOff;
    ablOff = read.ablOff;
    settingsSaves = counters[0];
    gammaTableSaves = counters[1];
    gammaTableRefreshes = counters[2];
    mpuResets = counters[3];
    refusedWrites = counters[4];
    ignoredEepromWrites = counters[5];
    // Replaced as a whole, as in mergeJson, so nothing from before the merge remains.
    events = std::move(read.events);
    slotValues = std::move(read.slotValues);
}

// Returns false with the system's message in error, which may be null, and removes the temporary
// file on either failure. The old file stays as it was until the rename succeeds.
bool MonitorState::save(const QString &path, QString *error) const
{
    // The result is not needed: if the folder cannot be made, opening the file below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A temporary file renamed over the old one, so a reader finds one or
    // the other whole. Not synced: a simulated monitor's state is not worth
    // waiting for the disk.
    const QString temporary = path + QStringLiteral(".%1.new").arg(::getpid());
    // The process id in the name keeps two programs saving the same path from writing into one
    // temporary file. It lies in the same folder as the target because a rename cannot cross file
    // systems.
    QFile file(temporary);
    const QByteArray text = toJsonText();
    // write may only fill QFile's buffer, so flush is needed for an error such as a full disk to
    // show before the old file is replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()
        || !file.flush()) {
        if (error)
            *error = file.errorString();
        file.remove();
        return false;
    }
    file.close();
    // std::rename replaces an existing target on POSIX systems, whereas QFile::rename refuses to.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData())
        != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// Returns false, with the state unchanged, when the file cannot be opened or does not hold a JSON
// object. True means only that an object was merged; items that did not fit were skipped silently.
bool MonitorState::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    mergeJson(document.object());
    return true;
}

} // namespace lumenvale::sim
