/*
 * Builds a MonitorModel from JSON, and does the address, gap and EDID arithmetic that goes with
 * it. fromFile follows the chain of "base" files through resolveModelFile, lays each file over its
 * base with mergeModelObjects, lays the overrides on top, and hands the result to fromJson.
 * fromJson fills the model section by section through the read helpers, which leave a default in
 * place where a number or code is absent and stop at the first bad value. The memory sizes have to
 * be read early, because the EEPROM entries and the colour engine are checked against them. A
 * failure gives no model at all, so a half-filled one does not reach the caller.
 */
#include "sim/monitor/monitor_model.h"

#include "sim/monitor/sim_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <map>
#include <set>

namespace lumenvale::sim {

namespace {

constexpr int kEdidBlock = 128;
constexpr int kDescriptorStart = 54;
constexpr int kDescriptorSize = 18;
constexpr int kDescriptorCount = 4;
constexpr std::uint8_t kSerialTag = 0xFF;
// The 18 bytes of a descriptor less the 5 that come before its text.
constexpr int kDescriptorTextLength = 13;
// Bounds the recursion of resolveModelFile, so that files naming each other as "base" end in an
// error instead of an endless descent.
constexpr int kMaxBaseDepth = 8;
constexpr int kEepromLimit = 0x10000; // 16-bit addresses
constexpr std::uint8_t kOpSaveSettings = 0x0C;
constexpr std::uint8_t kOpTables = 0xC2;
constexpr std::uint8_t kSubGammaSave = 0x07;
constexpr int kSaveGapMs = 200;

// An absent key counts as success and leaves out as it was, so the caller puts the default there
// first. Where a key is required, the caller has to test for it separately. Both limits are
// inclusive, and a refused value leaves out unchanged too.
bool readInt(const QJsonObject &object, const char *key, int minimum, int maximum, int &out,
             QString *error)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    const auto n = jsonInteger(v);
    if (!n || *n < minimum || *n > maximum) {
        if (error)
            *error = QStringLiteral("bad value of \"%1\"").arg(QLatin1String(key));
        return false;
    }
    out = int(*n);
    return true;
}

std::optional<std::uint16_t> readCode(const QJsonValue &v)
{
    const auto n = jsonInteger(v);
    if (!n || *n < 0 || *n > 0xFFFF)
        return std::nullopt;
    return std::uint16_t(*n);
}

// Appends to out without clearing it, and a bad item leaves the codes before it in place. An
// absent key is not an array and therefore fails, so callers with an optional list test for
// undefined first.
bool readCodes(const QJsonValue &v, std::vector<std::uint16_t> &out)
{
    if (!v.isArray())
        return false;
    for (const QJsonValue &item : v.toArray()) {
        const auto code = readCode(item);
        if (!code)
            return false;
        out.push_back(*code);
    }
    return true;
}

std::optional<std::uint16_t> codeOf(const QJsonValue &entry)
{
    return readCode(entry.toObject().value(QLatin1String("code")));
}

bool readLut(const QJsonObject &o, LutGeometry &lut, QString *error)
{
    auto fail = [&](const char *what) {
        if (error)
            *error = QStringLiteral("\"lut\": %1").arg(QLatin1String(what));
        return false;
    };
    lut.declared = true;
    const QString layout = o.value(QLatin1String("layout")).toString(QStringLiteral("flat"));
    if (layout == QLatin1String("flat"))
        lut.layout = LutGeometry::Layout::Flat;
    else if (layout == QLatin1String("channels"))
        lut.layout = LutGeometry::Layout::Channels;
    else
        return fail("\"layout\" is \"flat\" or \"channels\"");
    if (!readInt(o, "entries", 2, 0x4000, lut.entries, error)
        || !readInt(o, "stride", 1, 0x4000, lut.stride, error))
        return false;
    // readInt accepts an absent key, and a given count is at least 2, so 0 can only be the default
    // that stayed in place.
    if (lut.entries == 0)
        return fail("\"entries\" missing");
    // Channel c begins at c * stride. With a stride of 1024 and 1025 entries, the last entry of
    // channel 0 would share address 1024 with the first of channel 1.
    if (lut.layout == LutGeometry::Layout::Channels && lut.entries > lut.stride)
        return fail("more entries than the channel stride");
    const QJsonValue full = o.value(QLatin1String("fullScale"));
    // The full scale is either an object naming the VCP code that supplies it, or a fixed number
    // from 1 to 0xFFFF.
    if (full.isObject()) {
        const auto code = readCode(full.toObject().value(QLatin1String("vcp")));
        if (!code)
            return fail("bad \"fullScale\" code");
        lut.fullScaleVcp = *code;
    } else if (!full.isUndefined()) {
        const auto n = jsonInteger(full);
        if (!n || *n < 1 || *n > 0xFFFF)
            return fail("bad \"fullScale\"");
        lut.fullScale = int(*n);
    }
    if (const QJsonValue modes = o.value(QLatin1String("modes")); !modes.isUndefined()) {
        // A given list replaces the modes already set instead of adding to them. lightStateOf
        // takes the table as in use only in a listed mode, so an empty list means it is not used
        // in any.
        lut.modes.clear();
        if (!readCodes(modes, lut.modes))
            return fail("bad \"modes\"");
    }
    return true;
}

bool readControls(const QJsonObject &o, ControlCodes &c, QString *error)
{
    // An absent key keeps the default code and succeeds; a bad value also leaves the default but
    // returns false, which fails the whole section.
    auto code = [&](const char *key, std::uint16_t &out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const auto n = readCode(v);
        if (n)
            out = *n;
        return n.has_value();
    };
    bool ok = code("brightness", c.brightness) && code("contrast", c.contrast)
        && code("gammaMode", c.gammaMode);
    if (const QJsonValue gains = o.value(QLatin1String("gains")); ok && !gains.isUndefined()) {
        std::vector<std::uint16_t> codes;
        // The gains are collected in a temporary list first, so c.gains gets either all three
        // codes or none. The list goes in the order red, green, blue.
        ok = readCodes(gains, codes) && codes.size() == 3;
        if (ok)
            std::copy(codes.begin(), codes.end(), c.gains);
    }
    if (!ok && error)
        *error = QStringLiteral("bad \"controls\"");
    return ok;
}

bool readDdcTiming(const QJsonObject &o, DdcTiming &t, QString *error)
{
    if (!readInt(o, "replyMs", 0, 60000, t.replyMs, error)
        || !readInt(o, "gapMs", 0, 60000, t.gapMs, error))
        return false;
    if (const QJsonValue after = o.value(QLatin1String("after")); !after.isUndefined()) {
        // A given list replaces the rules t already holds, so a model that wants one of those as
        // well has to repeat it. An empty list leaves only the general gap.
        t.after.clear();
        for (const QJsonValue &v : after.toArray()) {
            DdcTiming::After a;
            const QJsonObject item = v.toObject();
            if (!a.match.readFromJson(item.value(QLatin1String("match")).toObject())
                || !readInt(item, "gapMs", 0, 600000, a.gapMs, error)) {
                // readFromJson has no way to return a message, while readInt sets its own. The
                // general text is therefore filled in only where nothing more exact is there yet.
                if (error && error->isEmpty())
                    *error = QStringLiteral("bad \"ddc\" \"after\" entry");
                return false;
            }
            t.after.push_back(a);
        }
    }
    return true;
}

// Reads one named behaviour and appends it to the list for its kind, so a model may have several
// of the same kind. The name serves only the error messages; "kind" alone decides how the other
// fields are read.
bool readBehaviour(const QString &name, const QJsonObject &o, Behaviours &b, QString *error)
{
    auto fail = [&](const QString &what) {
        if (error)
            *error = QStringLiteral("behaviour \"%1\": %2").arg(name, what);
        return false;
    };
    const QString kind = o.value(QLatin1String("kind")).toString();
    // Read once for all kinds, though not every kind uses it: "settle" works from its lists of
    // codes, so the test for a missing code is left to each branch.
    const auto code = readCode(o.value(QLatin1String("code")));
    auto codes = [&](const char *key, std::vector<std::uint16_t> &out) {
        return readCodes(o.value(QLatin1String(key)), out);
    };
    auto number = [&](const char *key, int minimum, int maximum, int &out) {
        // The message from readInt is dropped because fail writes one that names the behaviour.
        QString ignored;
        return readInt(o, key, minimum, maximum, out, &ignored);
    };
    if (kind == QLatin1String("restoreDefaults")) {
        RestoreDefaults r;
        if (!code || !codes("codes", r.codes))
            return fail(QStringLiteral("needs \"code\" and \"codes\""));
        r.code = *code;
        b.restoreDefaults.push_back(r);
    } else if (kind == QLatin1String("resetTable")) {
        if (!code)
            return fail(QStringLiteral("needs \"code\""));
        b.tableResets.push_back(TableReset {*code});
    } else if (kind == QLatin1String("settle")) {
        Settle s;
        if (!codes("codes", s.codes) || !codes("after", s.after) || !number("ms", 0, 3600000, s.ms)
            || !number("swing", 0, 0xFFFF, s.swing))
            return fail(QStringLiteral("needs \"codes\", \"after\" and \"ms\""));
        s.never = o.value(QLatin1String("never")).toBool(false);
        b.settles.push_back(s);
    } else if (kind == QLatin1String("busy")) {
        Busy s;
        // readInt writes to an int, so the 16-bit field goes through a local one. The limit of
        // 0xFFFF keeps the conversion back from cutting off bits.
        int value = s.value;
        if (!code || !codes("after", s.after) || !number("ms", 0, 3600000, s.ms)
            || !number("value", 1, 0xFFFF, value))
            return fail(QStringLiteral("needs \"code\", \"after\" and \"ms\""));
        s.code = *code;
        s.value = std::uint16_t(value);
        s.stuck = o.value(QLatin1String("stuck")).toBool(false);
        b.busies.push_back(s);
    } else if (kind == QLatin1String("countdown")) {
        Countdown c;
        if (!code || !number("seconds", 0, 0xFFFF, c.seconds))
            return fail(QStringLiteral("needs \"code\" and \"seconds\""));
        c.code = *code;
        b.countdowns.push_back(c);
    } else if (kind == QLatin1String("slots")) {
        Slots s;
        if (!code || !codes("codes", s.codes))
            return fail(QStringLiteral("needs \"code\" and \"codes\""));
        s.code = *code;
        b.slotSelectors.push_back(s);
    } else if (kind == QLatin1String("derived")) {
        Derived d;
        const auto source = readCode(o.value(QLatin1String("source")));
        // The lower limit of 1 keeps 0 out of the divisor, while the factor and the summand may be
        // negative.
        if (!code || !source || !number("multiply", -0xFFFF, 0xFFFF, d.multiply)
            || !number("divide", 1, 0xFFFF, d.divide) || !number("add", -0xFFFF, 0xFFFF, d.add))
            return fail(QStringLiteral("needs \"code\" and \"source\""));
        d.code = *code;
        d.source = *source;
        b.derived.push_back(d);
    } else if (kind == QLatin1String("factoryRestore")) {
        FactoryRestore f;
        int value = 0;
        // The key is tested for explicitly because readInt accepts an absent one, and 0 is a valid
        // value that could not be told apart from a missing one afterwards.
        if (!code || !o.contains(QLatin1String("value")) || !number("value", 0, 0xFFFF, value))
            return fail(QStringLiteral("needs \"code\" and \"value\""));
        f.code = *code;
        f.value = std::uint16_t(value);
        for (const QJsonValue &v : o.value(QLatin1String("copies")).toArray()) {
            const QJsonObject item = v.toObject();
            const auto from = readCode(item.value(QLatin1String("from")));
            const auto to = readCode(item.value(QLatin1String("to")));
            QString ignored;
            FactoryRestore::Copy copy;
            // A given size is at least 1, so a size of 0 here means that the key was absent and
            // the default was 0.
            if (!from || !to || !readInt(item, "size", 1, 0xFFFF, copy.size, &ignored)
                || copy.size == 0)
                return fail(QStringLiteral("each copy needs \"from\", \"to\" and \"size\""));
            copy.from = *from;
            copy.to = *to;
            f.copies.push_back(copy);
        }
        // An absent "copies" key reads as an empty array, skips the loop and is caught here
        // together with an empty list.
        if (f.copies.empty())
            return fail(QStringLiteral("needs \"copies\""));
        b.factoryRestores.push_back(f);
    } else {
        return fail(QStringLiteral("unknown kind"));
    }
    return true;
}

// Reads the colour engine's section. The model is needed for its EEPROM size, so its memory
// section must have been read before. Absent keys keep the defaults in e.
bool readEngine(const QJsonObject &o, const MonitorModel &model, ColourEngineModel &e,
                QString *error)
{
    auto fail = [&](const QString &what) {
        if (error)
            *error = QStringLiteral("\"colourEngine\": %1").arg(what);
        return false;
    };
    auto number = [&](const char *key, double &out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        if (!v.isDouble())
            return false;
        out = v.toDouble();
        return true;
    };
    auto code = [&](const char *key, std::uint16_t &out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            return true;
        const auto c = readCode(v);
        if (c)
            out = *c;
        return c.has_value();
    };
    e.present = true;
    const QString natives = o.value(QLatin1String("natives")).toString(QStringLiteral("eeprom"));
    // Only "vcp" changes the field; "eeprom" is accepted and leaves the default as it is, and any
    // other word is an error.
    if (natives == QLatin1String("vcp"))
        e.natives = ColourEngineModel::Natives::Vcp;
    else if (natives != QLatin1String("eeprom"))
        return fail(QStringLiteral("\"natives\" is \"eeprom\" or \"vcp\""));
    const int eeprom = model.memory.eeprom;
    QString ignored;
    if (!code("nativeCodes", e.nativeCodes) || !code("dutyCode", e.dutyCode)
        || !readInt(o, "nativeBlock", 0, eeprom - 48, e.nativeBlock, &ignored)
        || !readInt(o, "curveEntries", 2, 0x1000, e.curveEntries, &ignored)
        || !number("luminanceSensorError", e.sensorError) || !number("blackError", e.blackError))
        return fail(QStringLiteral("a value is out of range"));
    e.internalSensor = o.value(QLatin1String("internalSensor")).toBool(e.internalSensor);
    if (const QJsonValue offsets = o.value(QLatin1String("curveOffsets")); !offsets.isUndefined()) {
        std::vector<std::uint16_t> values;
        // All three offsets are checked before the first is stored, so a list of the wrong length
        // changes nothing in curveOffsets.
        if (!readCodes(offsets, values) || values.size() != 3)
            return fail(QStringLiteral("\"curveOffsets\" needs three offsets"));
        for (std::size_t c = 0; c < 3; ++c)
            e.curveOffsets[c] = values[c];
    }
    // An absent "warmUp" reads as an empty object, so each lookup below finds nothing and keeps
    // its default.
    const QJsonObject warmUp = o.value(QLatin1String("warmUp")).toObject();
    const QJsonValue excess = warmUp.value(QLatin1String("excess"));
    if (!excess.isUndefined() && !excess.isDouble())
        return fail(QStringLiteral("bad \"warmUp\" \"excess\""));
    e.warmUp.excess = excess.toDouble(e.warmUp.excess);
    if (!readInt(warmUp, "halfLifeMs", 0, 3600000, e.warmUp.halfLifeMs, &ignored))
        return fail(QStringLiteral("bad \"warmUp\" \"halfLifeMs\""));
    e.warmUp.never = warmUp.value(QLatin1String("never")).toBool(false);
    if (const QJsonValue after = warmUp.value(QLatin1String("after"));
        !after.isUndefined() && !readCodes(after, e.warmUp.after))
        return fail(QStringLiteral("bad \"warmUp\" \"after\""));
    return true;
}

} // namespace

// One past the highest address in use. The last channel needs only its entries, not a whole
// stride: 256 entries at a stride of 1024 give 2 * 1024 + 256 = 2304, and the flat layout gives
// 768.
int LutGeometry::addressSpace() const
{
    return layout == Layout::Channels ? 2 * stride + entries : 3 * entries;
}

// Entry 5 of channel 2 with 256 entries is at 517 in the flat layout and at 2053 with a stride of
// 1024. Neither argument is checked, so the caller keeps them in range.
int LutGeometry::address(int channel, int i) const
{
    return channel * (layout == Layout::Channels ? stride : entries) + i;
}

// Tells whether a run of count entries from start lies wholly on table entries. An empty run or a
// negative start does not.
bool LutGeometry::holds(int start, int count) const
{
    if (start < 0 || count <= 0)
        return false;
    // The flat layout has no gaps, so a run may cross from one channel into the next.
    if (layout == Layout::Flat)
        return start + count <= 3 * entries;
    // Here a run has to end within the channel it starts in. With 256 entries and a stride of
    // 1024, start 1270 is entry 246 of channel 1: 10 values just fit, while 11 would reach into
    // the gap and are refused.
    const int channel = start / stride;
    return channel < 3 && start % stride + count <= entries;
}

// The timing with two rules for the requests that save: opcode 0x0C, and opcode 0xC2 with
// sub-command 0x07. Other 0xC2 requests do not match and get the general gap.
DdcTiming DdcTiming::defaults()
{
    DdcTiming t;
    After save;
    save.match.opcode = kOpSaveSettings;
    save.gapMs = kSaveGapMs;
    After gammaSave;
    gammaSave.match.opcode = kOpTables;
    gammaSave.match.sub = kSubGammaSave;
    gammaSave.gapMs = kSaveGapMs;
    t.after = {save, gammaSave};
    return t;
}

// The first matching rule decides, so a narrow rule has to stand before a wider one. A rule can
// only lengthen the gap: with a general gap of 50 ms, a rule of 200 gives 200 and a rule of 20
// still gives 50.
int DdcTiming::gapAfter(const std::uint8_t *payload, std::size_t length) const
{
    for (const After &a : after) {
        if (a.match.matchesRequest(payload, length))
            return std::max(a.gapMs, gapMs);
    }
    return gapMs;
}

// Lays over on top of base, key by key, and returns the result. Most values simply replace those
// of the base, but objects are merged recursively, and three list keys have rules of their own.
// base is a copy, so the caller's object stays as it was.
QJsonObject mergeModelObjects(QJsonObject base, const QJsonObject &over)
{
    for (auto it = over.begin(); it != over.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        // A null in the upper object takes the key out, which lets a file go back to the built-in
        // default of something its base sets.
        if (value.isNull()) {
            // The test for an array matters in nested objects too: the "vcp" inside the
            // "fullScale" of "lut" is a single code and must be replaced like any plain value.
            base.remove(key);
        } else if (key == QLatin1String("vcp") && value.isArray()) {
            QJsonArray merged = base.value(key).toArray();
            // The first entry of each code, found once rather than at every entry.
            std::map<std::uint16_t, qsizetype> first;
            for (qsizetype i = 0; i < merged.size(); ++i) {
                // emplace does not overwrite, so where the base lists a code twice the index stays
                // at its first entry.
                if (const auto code = codeOf(merged[i]))
                    first.emplace(*code, i);
            }
            for (const QJsonValue &entry : value.toArray()) {
                const auto code = codeOf(entry);
                const auto found = code ? first.find(*code) : first.end();
                // An entry without a readable code matches nothing and is appended as it is, which
                // leaves it for mergeVcp to refuse with a message.
                if (found == first.end()) {
                    merged.append(entry);
                    // The new entry is indexed as well, so a second entry for the same code in
                    // this list is merged into it instead of being appended again.
                    if (code)
                        first.emplace(*code, merged.size() - 1);
                    continue;
                }
                // Merges field by field: a base entry with value 50 and max 100, overlaid by one
                // with only value 70, ends up with value 70 and max 100.
                QJsonObject combined = merged[found->second].toObject();
                const QJsonObject fields = entry.toObject();
                for (auto f = fields.begin(); f != fields.end(); ++f)
                    combined.insert(f.key(), f.value());
                merged[found->second] = combined;
            }
            base.insert(key, merged);
        } else if (key == QLatin1String("vcpRemove") && value.isArray()) {
            // QJsonObject iterates in key order, so "vcp" has already been merged when this runs.
            // A code that stands in both lists of the same object is therefore removed.
            std::set<std::uint16_t> drop;
            for (const QJsonValue &v : value.toArray()) {
                if (const auto code = readCode(v))
                    drop.insert(*code);
            }
            QJsonArray kept;
            for (const QJsonValue &entry : base.value(QLatin1String("vcp")).toArray()) {
                const auto code = codeOf(entry);
                if (!code || !drop.count(*code))
                    kept.append(entry);
            }
            base.insert(QLatin1String("vcp"), kept);
        } else if (key == QLatin1String("eepromInit") && value.isArray()) {
            // The upper entries go after those of the base, whose own entries are all kept.
            QJsonArray joined = base.value(key).toArray();
            for (const QJsonValue &v : value.toArray())
                joined.append(v);
            base.insert(key, joined);
        } else if (value.isObject() && base.value(key).isObject()) {
            base.insert(key, mergeModelObjects(base.value(key).toObject(), value.toObject()));
        } else {
            // Arrays without a rule above, such as the "modes" of "lut", are replaced as a whole
            // and not joined.
            base.insert(key, value);
        }
    }
    return base;
}

// Sets the last byte of each 128-byte block so that the block sums to 0 modulo 256: a sum of 0x34
// gives 0xCC, and a sum of 0 wraps to 0. Bytes after the last whole block are left alone.
void fixEdidChecksums(QByteArray &edid)
{
    for (int block = 0; block + kEdidBlock <= edid.size(); block += kEdidBlock) {
        std::uint8_t sum = 0;
        for (int i = block; i < block + kEdidBlock - 1; ++i)
            sum += std::uint8_t(edid[i]);
        edid[block + kEdidBlock - 1] = char(std::uint8_t(0x100 - sum));
    }
}

// Returns the EDID with this serial in its text descriptor and, for a decimal number, in the
// binary field too. An empty serial or an EDID shorter than one block comes back unchanged, with
// its checksums untouched.
QByteArray edidWithSerial(QByteArray edid, const QString &serial)
{
    if (edid.size() < kEdidBlock || serial.isEmpty())
        return edid;
    for (int d = 0; d < kDescriptorCount; ++d) {
        const int at = kDescriptorStart + d * kDescriptorSize;
        // Three zero bytes and the tag mark a serial text. Other descriptors, detailed timings
        // among them, must keep their bytes.
        if (edid[at] != 0 || edid[at + 1] != 0 || edid[at + 2] != 0
            || std::uint8_t(edid[at + 3]) != kSerialTag)
            continue;
        // A descriptor text ends with a line feed and is padded with spaces.
        QByteArray text = serial.toLatin1().left(kDescriptorTextLength);
        // A text of the full 13 characters has no room for the line feed and goes without it.
        // "ABC123" becomes 6 characters, a line feed and 6 spaces.
        if (text.size() < kDescriptorTextLength)
            text.append('\n');
        while (text.size() < kDescriptorTextLength)
            text.append(' ');
        edid.replace(at + 5, kDescriptorTextLength, text);
    }
    // The 32-bit serial number follows the text where the text is a number.
    bool numeric = false;
    const quint32 number = serial.toUInt(&numeric);
    if (numeric) {
        // Least significant byte first, in bytes 12 to 15: 1000 is 0x3E8 and is stored as E8 03 00
        // 00.
        for (int i = 0; i < 4; ++i)
            edid[12 + i] = char((number >> (8 * i)) & 0xFF);
    }
    // Has to come after both edits, since each changes bytes that the checksum of the first block
    // covers.
    fixEdidChecksums(edid);
    return edid;
}

bool MonitorModel::mergeVcp(const QJsonArray &entries, QString *error)
{
    // The entries are worked into a copy that replaces vcp only at the end, so a bad entry
    // anywhere in the list leaves the model's codes as they were.
    std::map<std::uint16_t, VcpEntry> merged = vcp;
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject e = entries.at(i).toObject();
        const auto code = jsonInteger(e.value(QLatin1String("code")));
        if (!code || *code < 0 || *code > 0xFFFF) {
            if (error)
                *error = QStringLiteral("vcp entry %1: bad code").arg(i);
            return false;
        }
        // An entry for a known code starts from what is already there, so fields it does not give
        // keep their values. This also holds for a code that occurs twice in the same list.
        VcpEntry entry =
            merged.count(std::uint16_t(*code)) ? merged[std::uint16_t(*code)] : VcpEntry {};
        int value = entry.value, maximum = entry.maximum, type = entry.type;
        if (!readInt(e, "value", 0, 0xFFFF, value, error)
            || !readInt(e, "max", 0, 0xFFFF, maximum, error)
            || !readInt(e, "type", 0, 0xFF, type, error))
            return false;
        entry.value = std::uint16_t(value);
        entry.maximum = std::uint16_t(maximum);
        entry.type = std::uint8_t(type);
        entry.readOnly = e.value(QLatin1String("readOnly")).toBool(entry.readOnly);
        merged[std::uint16_t(*code)] = entry;
    }
    vcp = std::move(merged);
    return true;
}

// Expects an object whose "base" files are already merged in; a "base" key is not followed here.
// Only the EDID is required throughout, while most other sections may be absent and then keep
// their defaults.
std::optional<MonitorModel> MonitorModel::fromJson(const QJsonObject &object, QString *error)
{
    MonitorModel model;
    auto fail = [&](const QString &message) -> std::optional<MonitorModel> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    model.name = object.value(QLatin1String("model")).toString();
    const auto edid = bytesFromHex(object.value(QLatin1String("edid")).toString());
    if (!edid || (edid->size() != kEdidBlock && edid->size() != 2 * kEdidBlock))
        return fail(QStringLiteral("\"edid\" must be 128 or 256 bytes of hex"));
    model.edid = *edid;
    model.capabilities = object.value(QLatin1String("capabilities")).toString().toLatin1();
    if (!model.mergeVcp(object.value(QLatin1String("vcp")).toArray(), error))
        return std::nullopt;

    // These sizes are the limits for the asset string, the EEPROM entries and the colour engine,
    // so this section has to stay ahead of them.
    const QJsonObject memory = object.value(QLatin1String("memory")).toObject();
    MemorySizes &m = model.memory;
    if (!readInt(memory, "gammaTable", 0, 0x10000, m.gammaTable, error)
        || !readInt(memory, "curve", 0, 0x10000, m.curve, error)
        || !readInt(memory, "eeprom", 0, kEepromLimit, m.eeprom, error)
        || !readInt(memory, "ram", 0, 0x10000, m.ram, error)
        || !readInt(memory, "asset", 0, 0xFF, m.asset, error)
        || !readInt(memory, "lut3dSize", 0, 33, m.lut3dSize, error)
        || !readInt(memory, "pictureModes", 0, 0x100, m.pictureModes, error)
        || !readInt(memory, "schedules", 0, 0x100, m.schedules, error)
        || !readInt(memory, "whiteBalance", 0, 0x100, m.whiteBalance, error))
        return std::nullopt;

    const QJsonObject timing = object.value(QLatin1String("timing")).toObject();
    int status = model.timingStatus;
    if (!readInt(timing, "status", 0, 0xFF, status, error))
        return std::nullopt;
    model.timingStatus = std::uint8_t(status);
    // Frequencies are held in hundredths of the unit in the file, so 67.5 kHz becomes 6750 and,
    // below, 59.95 Hz becomes 5995. Rounding keeps a value that floating point puts just under a
    // whole number from losing one.
    if (timing.contains(QLatin1String("horizontalKHz")))
        model.horizontalFrequency =
            std::uint16_t(qRound(timing.value(QLatin1String("horizontalKHz")).toDouble() * 100));
    if (timing.contains(QLatin1String("verticalHz")))
        model.verticalFrequency =
            std::uint16_t(qRound(timing.value(QLatin1String("verticalHz")).toDouble() * 100));

    if (const QJsonValue v = object.value(QLatin1String("applicationTest")); !v.isUndefined()) {
        const auto bytes = bytesFromHex(v.toString());
        if (!bytes || bytes->size() > 9)
            return fail(QStringLiteral("\"applicationTest\" must be at most 9 bytes of hex"));
        model.applicationTest = *bytes;
    }
    model.assetString = object.value(QLatin1String("assetString")).toString().toLatin1();
    if (model.assetString.size() > model.memory.asset)
        return fail(QStringLiteral("\"assetString\" is longer than the asset memory"));
    const QJsonArray page = object.value(QLatin1String("vcpPage")).toArray();
    if (page.size() == 2) {
        model.vcpPage[0] = std::uint8_t(jsonInteger(page[0]).value_or(0));
        model.vcpPage[1] = std::uint8_t(jsonInteger(page[1]).value_or(0));
    }
    int mode = model.modeNumber;
    if (!readInt(object, "modeNumber", 0, 0xFF, mode, error))
        return std::nullopt;
    model.modeNumber = std::uint8_t(mode);
    for (const QJsonValue &v : object.value(QLatin1String("pictureModeNames")).toArray())
        model.pictureModeNames.append(v.toString());

    const QJsonObject usb = object.value(QLatin1String("usb")).toObject();
    model.usbManufacturer = usb.value(QLatin1String("manufacturer")).toString();
    model.usbProduct = usb.value(QLatin1String("product")).toString(model.name);
    int productId = 0;
    if (!readInt(usb, "productId", 0, 0xFFFF, productId, error))
        return std::nullopt;
    model.usbProductId = std::uint16_t(productId);
    model.optical = object.value(QLatin1String("optical")).toObject();

    model.defaultSerial = object.value(QLatin1String("serial")).toString();
    model.about = object.value(QLatin1String("about")).toString();
    model.expect = object.value(QLatin1String("expect")).toObject();
    if (const QJsonValue lut = object.value(QLatin1String("lut")); lut.isObject()) {
        if (!readLut(lut.toObject(), model.lut, error))
            return std::nullopt;
        if (model.lut.addressSpace() > 0x10000)
            return fail(QStringLiteral("\"lut\" is larger than the table address space"));
        // A declared layout decides the size of the table and overrides "gammaTable" from the
        // memory section, so that every address the layout can give exists.
        model.memory.gammaTable = model.lut.addressSpace();
    }
    if (!readControls(object.value(QLatin1String("controls")).toObject(), model.controls, error)
        || !readDdcTiming(object.value(QLatin1String("ddc")).toObject(), model.ddc, error))
        return std::nullopt;
    for (const QJsonValue &v : object.value(QLatin1String("eepromInit")).toArray()) {
        const QJsonObject item = v.toObject();
        const auto address = jsonInteger(item.value(QLatin1String("address")));
        const auto bytes = bytesFromHex(item.value(QLatin1String("hex")).toString());
        // The end is exclusive: in an EEPROM of 256 bytes, 6 bytes at address 250 fit and 7 do
        // not.
        if (!address || !bytes || *address < 0 || *address + bytes->size() > model.memory.eeprom)
            return fail(QStringLiteral("\"eepromInit\" entry outside the EEPROM"));
        model.eepromInit.push_back(EepromInit {int(*address), *bytes});
    }
    if (const QJsonValue modes = object.value(QLatin1String("eepromWriteModes"));
        !modes.isUndefined()) {
        std::vector<std::uint16_t> values;
        // The codes are read as 16-bit values, so those above 0xFF are refused here before the
        // conversion to bytes could cut them down to some other mode.
        if (!readCodes(modes, values)
            || std::any_of(values.begin(), values.end(), [](std::uint16_t m) { return m > 0xFF; }))
            return fail(QStringLiteral("bad \"eepromWriteModes\""));
        for (std::uint16_t m : values)
            model.eepromWriteModes.push_back(std::uint8_t(m));
    }
    for (const QJsonValue &v : object.value(QLatin1String("eepromValues")).toArray()) {
        const QJsonObject item = v.toObject();
        EepromValue e;
        const auto code = readCode(item.value(QLatin1String("code")));
        const auto address = jsonInteger(item.value(QLatin1String("address")));
        int size = e.size;
        QString ignored;
        // The whole value has to lie inside the EEPROM, so a 2-byte value cannot start at its last
        // address.
        if (!code || !address || !readInt(item, "size", 1, 2, size, &ignored) || *address < 0
            || *address + size > model.memory.eeprom)
            return fail(QStringLiteral("bad \"eepromValues\" entry"));
        e.code = *code;
        e.address = int(*address);
        e.size = size;
        e.littleEndian = item.value(QLatin1String("littleEndian")).toBool(false);
        model.eepromValues.push_back(e);
    }
    if (!readInt(object.value(QLatin1String("mpuReset")).toObject(), "restartMs", 0, 600000,
                 model.restartMs, error))
        return std::nullopt;
    const QJsonObject behaviours = object.value(QLatin1String("behaviours")).toObject();
    // QJsonObject iterates in key order, so behaviours of the same kind are stored by name and not
    // in the order of the file.
    for (auto it = behaviours.begin(); it != behaviours.end(); ++it) {
        if (!readBehaviour(it.key(), it.value().toObject(), model.behaviours, error))
            return std::nullopt;
    }
    // Comes after the memory section, whose EEPROM size limits the engine's native block. Without
    // an object here the engine's defaults stay.
    if (const QJsonValue engine = object.value(QLatin1String("colourEngine")); engine.isObject()) {
        if (!readEngine(engine.toObject(), model, model.colourEngine, error))
            return std::nullopt;
    }
    return model;
}

namespace {

// Reads one file and, if it names a base, resolves that first and lays this file over it, so the
// file nearest to the starting one wins. An empty object stands for failure.
QJsonObject resolveModelFile(const QString &path, int depth, QString *error)
{
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return QJsonObject();
    };
    if (depth > kMaxBaseDepth)
        return fail(QStringLiteral("%1: \"base\" files nest too deep").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(path));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject())
        return fail(QStringLiteral("%1: %2").arg(path, parseError.errorString()));
    QJsonObject object = document.object();
    const QString base = object.value(QLatin1String("base")).toString();
    // Taken out so that the merged object does not carry a reference that has already been
    // followed.
    object.remove(QLatin1String("base"));
    if (base.isEmpty())
        return object;
    // A relative name is taken from the directory of the file that contains it, not from the
    // working directory, so a chain may span several directories.
    const QString basePath = QFileInfo(path).absoluteDir().absoluteFilePath(base);
    const QJsonObject resolved = resolveModelFile(basePath, depth + 1, error);
    // The deeper call has already set the message, which names the file that failed, so it is
    // passed up unchanged.
    if (resolved.isEmpty())
        return resolved;
    return mergeModelObjects(resolved, object);
}

} // namespace

QJsonObject MonitorModel::resolvedObject(const QString &path, QString *error)
{
    return resolveModelFile(path, 0, error);
}

std::optional<MonitorModel> MonitorModel::fromFile(const QString &path, QString *error,
                                                   const QJsonObject &overrides)
{
    // A local message is used so that the helpers have somewhere to write even when the caller
    // passes no error pointer, and so that the path can be put in front of it.
    QString message;
    QJsonObject object = resolvedObject(path, &message);
    if (object.isEmpty()) {
        if (error)
            *error = message;
        return std::nullopt;
    }
    // The overrides go on after the whole base chain and so win over each file. They follow the
    // same merge rules: a null removes a key, and a "vcp" list changes single codes.
    if (!overrides.isEmpty())
        object = mergeModelObjects(object, overrides);
    auto model = fromJson(object, &message);
    // Errors from fromJson name only the field, so the path is added here. Those from reading the
    // files carry their path already and are passed on as they are above.
    if (!model && error)
        *error = QStringLiteral("%1: %2").arg(path, message);
    return model;
}

} // namespace lumenvale::sim
