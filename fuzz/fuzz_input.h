#pragma once

// How the fuzz targets read their input, shared with the seed writer: the
// first byte chooses what is read, the rest is what it reads.

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace fuzzinput {

// fuzz_records: the record the bytes after the first are read as.
enum Record : std::uint8_t {
    kTarget,
    kResult,
    kMeasurements,
    kCurve,
    kWhitePoint,
    kSettings,
    kMonitorMap,
    kMonitorRecords,
    kHistoryFile, // a target, then a result
    kConfigFile, // the monitor map, then the monitor records
    kVcgtTag,
    kMmodTag,
    kRecordCount
};

// fuzz_instrument_replies: what answers.
enum Instrument : std::uint8_t {
    kReplyParser, // the rest is one reply, read and parsed
    kI1d3Program,
    kI1d2Program,
    kPr655Port,
    kInstrumentCount
};

// For the drivers the rest is the instrument's output: reply after reply,
// each given out after the next command (the first at once, as a banner or
// what a port holds), each in pieces that arrive one wait after another.
constexpr char kReplySeparator = '\x1e';
constexpr char kPieceSeparator = '\x1f';

inline QByteArray input(std::uint8_t kind, const QByteArray &rest)
{
    return QByteArray(1, char(kind)) + rest;
}

inline QByteArray joinedReplies(const QList<QByteArray> &replies)
{
    QByteArray out;
    for (int i = 0; i < replies.size(); ++i) {
        if (i > 0)
            out += kReplySeparator;
        out += replies[i];
    }
    return out;
}

// The replies of an instrument's output, each a list of pieces.
inline QList<QList<QByteArray>> replies(const QByteArray &output)
{
    QList<QList<QByteArray>> out;
    for (const QByteArray &reply : output.split(kReplySeparator))
        out.append(reply.split(kPieceSeparator));
    return out;
}

} // namespace fuzzinput
