#pragma once

// Injected failures of one simulated monitor: which requests fail, how, and
// how often. Rules are matched in order against every request the monitor
// receives; the first rule that matches and still has uses left applies.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lumenvale::sim {

enum class FaultKind {
    NoReply, // request lost: a read is refused (I2C) or times out (USB)
    NullReply, // request carried out, answered with the null message
    Busy, // request carried out, the first reads get null messages
    BadChecksum,
    WrongSource, // reply starts with neither 0x6E nor 0x51
    WrongOpcode,
    WrongEcho, // echoed code, page, offset or sub-command differs
    WrongLength, // reply payload one byte short
    WriteFailure, // the write transfer itself fails
    ReadFailure, // the read transfer itself fails
    ReadbackMismatch, // a chunk write stores, or a chunk read returns, one wrong value
    StaleReply, // the reply comes late; the read before it sees the previous one
    ShortReport, // USB input report of only its 3 header bytes
    Unsupported, // a VCP reply with result byte 1; a set is not carried out
};

std::optional<FaultKind> faultKindFromName(const QString &name);
QString faultKindName(FaultKind kind);

// What a request is matched by. Unset fields match anything.
struct FaultMatch
{
    bool edid = false; // EDID transfers at 0xA0 instead of DDC/CI requests
    std::optional<std::uint8_t> opcode;
    std::optional<std::uint8_t> sub; // second payload byte (0xC0/0xC2 sub-command)
    std::optional<std::uint16_t> vcp; // page * 256 + code of a VCP get or set
    // Number of values of a gamma-table or curve chunk read or write.
    std::optional<std::uint8_t> values;
    // EEPROM chunk writes that touch this address range (first, last)
    std::optional<std::pair<int, int>> eeprom;

    // Reads {"opcode", "sub", "vcp", "values", "eeprom": [first, last], "edid"};
    // false on a bad value.
    bool readFromJson(const QJsonObject &match);

    bool matchesEdid() const { return edid; }
    bool matchesRequest(const std::uint8_t *payload, std::size_t length) const;
};

struct FaultRule
{
    static constexpr int kAlways = -1;

    FaultKind kind = FaultKind::NoReply;
    FaultMatch match;
    int times = 1; // matching requests to fail; kAlways for every one
    int skip = 0; // matching requests to let through first
    int busyReads = 2; // for Busy: null messages before the reply

    bool exhausted() const { return times == 0; }
};

class FaultTable
{
public:
    void add(const FaultRule &rule) { m_rules.push_back(rule); }
    void clear() { m_rules.clear(); }
    bool isEmpty() const { return m_rules.empty(); }
    const std::vector<FaultRule> &rules() const { return m_rules; }

    // The fault that hits this DDC/CI request, consuming one use of its rule.
    std::optional<FaultRule> takeForRequest(const std::uint8_t *payload, std::size_t length);
    // The fault that hits this EDID transfer, consuming one use of its rule.
    std::optional<FaultRule> takeForEdid();

    // Reads a list of rules: [{"fault": "busy", "match": {"opcode": "0xC8"},
    // "times": 2 | "always", "skip": 0, "busyReads": 2}, ...]. On error
    // returns false and sets the message; the table is left unchanged.
    bool addFromJson(const QJsonArray &rules, QString *error);

private:
    template<typename Predicate>
    std::optional<FaultRule> take(Predicate matches);

    std::vector<FaultRule> m_rules;
};

} // namespace lumenvale::sim
