/*
 * Decides which request gets which fault. Rules are read from JSON as a batch and kept in order.
 * For a request or an EDID read, the table is walked from the front, and the first rule that
 * matches, has uses left and has no skips left is returned. The walk changes the counts in the
 * rules, so asking is not free of effect: call once for each real request. Matching works on the
 * raw payload, from which the small decoders pick the code, value count or address range.
 */
#include "sim/monitor/fault_table.h"

#include "sim/monitor/sim_json.h"

#include <array>
#include <utility>

namespace lumenvale::sim {

namespace {

constexpr std::uint8_t kOpGetVcp = 0x01;
constexpr std::uint8_t kOpSetVcp = 0x03;
constexpr std::uint8_t kOpGetPagedVcp = 0xC6;
constexpr std::uint8_t kOpSetPagedVcp = 0xC8;
constexpr std::uint8_t kOpSettings = 0xC0;
constexpr std::uint8_t kOpTables = 0xC2;
constexpr std::uint8_t kSubEepromWrite = 0x02;
constexpr std::uint8_t kSubGammaRead = 0x04;
constexpr std::uint8_t kSubGammaWrite = 0x05;
constexpr std::uint8_t kSubCurveRead = 0x0A;
constexpr std::uint8_t kSubCurveWrite = 0x0B;

// Searched in both directions, for parsing and for naming; a kind without an entry here could not
// be loaded from JSON and would have an empty name.
const std::array<std::pair<FaultKind, const char *>, 14> kNames = {{
    {FaultKind::NoReply, "no_reply"},
    {FaultKind::NullReply, "null_reply"},
    {FaultKind::Busy, "busy"},
    {FaultKind::BadChecksum, "bad_checksum"},
    {FaultKind::WrongSource, "wrong_source"},
    {FaultKind::WrongOpcode, "wrong_opcode"},
    {FaultKind::WrongEcho, "wrong_echo"},
    {FaultKind::WrongLength, "wrong_length"},
    {FaultKind::WriteFailure, "write_failure"},
    {FaultKind::ReadFailure, "read_failure"},
    {FaultKind::ReadbackMismatch, "readback_mismatch"},
    {FaultKind::StaleReply, "stale_reply"},
    {FaultKind::ShortReport, "short_report"},
    {FaultKind::Unsupported, "unsupported"},
}};

std::optional<std::uint16_t> requestedVcp(const std::uint8_t *payload, std::size_t length)
{
    if (length >= 2 && (payload[0] == kOpGetVcp || payload[0] == kOpSetVcp))
        return payload[1];
    // Paged requests carry the code high byte first: 10 52 is code 0x1052.
    if (length >= 3 && (payload[0] == kOpGetPagedVcp || payload[0] == kOpSetPagedVcp))
        return std::uint16_t(payload[1] << 8 | payload[2]);
    return std::nullopt;
}

// Values of a table chunk: the count byte of a read (C2 04/0A start count),
// the value pairs of a write (C2 05/0B start values...).
std::optional<std::uint8_t> chunkValues(const std::uint8_t *payload, std::size_t length)
{
    if (length < 5 || payload[0] != kOpTables)
        return std::nullopt;
    if (payload[1] == kSubGammaRead || payload[1] == kSubCurveRead)
        return payload[4];
    // Four bytes come before the values and each value takes two, so a write of 68 bytes carries
    // 32.
    if (payload[1] == kSubGammaWrite || payload[1] == kSubCurveWrite)
        return std::uint8_t((length - 4) / 2);
    return std::nullopt;
}

// First and last address of an EEPROM chunk write.
std::optional<std::pair<int, int>> eepromWriteRange(const std::uint8_t *payload, std::size_t length)
{
    // A count of 0 touches no address, and would put the last address before the first.
    if (length < 5 || payload[0] != kOpSettings || payload[1] != kSubEepromWrite || payload[2] == 0)
        return std::nullopt;
    const int first = payload[3] << 8 | payload[4];
    // Both ends are included: 16 bytes from address 0x0100 cover 256 to 271.
    return std::make_pair(first, first + payload[2] - 1);
}

} // namespace

std::optional<FaultKind> faultKindFromName(const QString &name)
{
    for (const auto &[kind, text] : kNames) {
        if (name == QLatin1String(text))
            return kind;
    }
    return std::nullopt;
}

QString faultKindName(FaultKind kind)
{
    for (const auto &[k, text] : kNames) {
        if (k == kind)
            return QString::fromLatin1(text);
    }
    return QString();
}

bool FaultMatch::readFromJson(const QJsonObject &match)
{
    edid = match.value(QLatin1String("edid")).toBool(false);
    // An absent field is accepted and leaves its condition unset; one that is present but not an
    // integer from 0 to 255 fails the whole match.
    auto byteField = [&](const char *name, std::optional<std::uint8_t> &out) {
        const QJsonValue v = match.value(QLatin1String(name));
        if (v.isUndefined())
            return true;
        const auto n = jsonInteger(v);
        if (!n || *n < 0 || *n > 0xFF)
            return false;
        out = std::uint8_t(*n);
        return true;
    };
    if (!byteField("opcode", opcode) || !byteField("sub", sub) || !byteField("values", values))
        return false;
    if (const QJsonValue v = match.value(QLatin1String("vcp")); !v.isUndefined()) {
        const auto n = jsonInteger(v);
        if (!n || *n < 0 || *n > 0xFFFF)
            return false;
        vcp = std::uint16_t(*n);
    }
    if (const QJsonValue v = match.value(QLatin1String("eeprom")); !v.isUndefined()) {
        const QJsonArray range = v.toArray();
        if (range.size() != 2)
            return false;
        const auto first = jsonInteger(range[0]);
        const auto last = jsonInteger(range[1]);
        if (!first || !last)
            return false;
        const long long from = *first;
        const long long to = *last;
        // The range is inclusive, so equal ends name a single address; a reversed one is refused.
        if (from < 0 || to < from || to > 0xFFFF)
            return false;
        eeprom = std::make_pair(int(from), int(to));
    }
    return true;
}

// The conditions that are set must hold together, and an unset one lets the request pass. A rule
// for EDID reads takes no part here.
bool FaultMatch::matchesRequest(const std::uint8_t *payload, std::size_t length) const
{
    if (edid)
        return false;
    if (opcode && (length < 1 || payload[0] != *opcode))
        return false;
    if (sub && (length < 2 || payload[1] != *sub))
        return false;
    // A payload that names no VCP code decodes to nullopt, which differs from the wanted code and
    // so fails. The values test below works in the same way.
    if (vcp && requestedVcp(payload, length) != vcp)
        return false;
    if (values && chunkValues(payload, length) != values)
        return false;
    if (eeprom) {
        const auto range = eepromWriteRange(payload, length);
        // An overlap is enough: a rule for 0x20 to 0x2F catches a write of 0x28 to 0x37, though
        // half of it lies outside.
        if (!range || range->second < eeprom->first || range->first > eeprom->second)
            return false;
    }
    return true;
}

template<typename Predicate>
std::optional<FaultRule> FaultTable::take(Predicate matches)
{
    for (FaultRule &rule : m_rules) {
        if (rule.exhausted() || !matches(rule.match))
            continue;
        // A skipped match uses up one skip and leaves the request to the rules further down. With
        // skip 2 and times 1, the first two matching requests pass this rule and the third gets
        // the fault.
        if (rule.skip > 0) {
            --rule.skip;
            continue;
        }
        if (rule.times > 0)
            --rule.times;
        // The first rule to fire ends the walk, so later rules that match too lose neither a skip
        // nor a use. The caller gets a copy, made after the count went down.
        return rule;
    }
    return std::nullopt;
}

std::optional<FaultRule> FaultTable::takeForRequest(const std::uint8_t *payload, std::size_t length)
{
    return take([&](const FaultMatch &m) { return m.matchesRequest(payload, length); });
}

std::optional<FaultRule> FaultTable::takeForEdid()
{
    return take([](const FaultMatch &m) { return m.matchesEdid(); });
}

bool FaultTable::addFromJson(const QJsonArray &rules, QString *error)
{
    // Rules are gathered here first and join the table after the last one has parsed, so a bad
    // rule leaves the table as it was.
    std::vector<FaultRule> parsed;
    auto fail = [&](int index, const QString &what) {
        if (error)
            *error = QStringLiteral("fault %1: %2").arg(index).arg(what);
        return false;
    };
    for (int i = 0; i < rules.size(); ++i) {
        const QJsonObject object = rules.at(i).toObject();
        FaultRule rule;
        // An entry that is not an object reads as an empty one, so it has no fault name and is
        // refused here.
        const auto kind = faultKindFromName(object.value(QLatin1String("fault")).toString());
        if (!kind)
            return fail(i, QStringLiteral("unknown fault kind"));
        rule.kind = *kind;

        if (!rule.match.readFromJson(object.value(QLatin1String("match")).toObject()))
            return fail(i, QStringLiteral("bad match"));

        const QJsonValue times = object.value(QLatin1String("times"));
        // For a number toString gives an empty string, so counts go on to the next branch. Without
        // the key, the rule keeps its default count.
        if (times.toString() == QLatin1String("always")) {
            rule.times = FaultRule::kAlways;
        } else if (!times.isUndefined()) {
            const auto n = jsonInteger(times);
            if (!n || *n < 1)
                return fail(i, QStringLiteral("times must be a positive count or \"always\""));
            rule.times = int(*n);
        }
        if (const QJsonValue v = object.value(QLatin1String("skip")); !v.isUndefined()) {
            const auto n = jsonInteger(v);
            if (!n || *n < 0)
                return fail(i, QStringLiteral("bad skip"));
            rule.skip = int(*n);
        }
        if (const QJsonValue v = object.value(QLatin1String("busyReads")); !v.isUndefined()) {
            const auto n = jsonInteger(v);
            if (!n || *n < 1)
                return fail(i, QStringLiteral("bad busyReads"));
            rule.busyReads = int(*n);
        }
        parsed.push_back(rule);
    }
    // Added at the end, so rules loaded earlier are tried first.
    m_rules.insert(m_rules.end(), parsed.begin(), parsed.end());
    return true;
}

} // namespace lumenvale::sim
