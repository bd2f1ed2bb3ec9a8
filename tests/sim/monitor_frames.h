#pragma once

// Talking to a simulated monitor at the byte level, for the tests of this
// folder: the models of sim/models, request frames as the host writes them
// to 0x6E, reply frames read back and checked, and the output reports of the
// USB link.

#include "sim/monitor/simulated_monitor.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <vector>

namespace simtest {

using Bytes = std::vector<std::uint8_t>;
using lumenvale::sim::MonitorModel;
using lumenvale::sim::SimulatedMonitor;

inline const QString kModels = QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/");

// A model file of sim/models, with overrides (JSON) merged over it as a desk
// entry's are.
inline MonitorModel loadModel(const QString &file, const QByteArray &overrides = QByteArray())
{
    QString error;
    const QJsonObject over = QJsonDocument::fromJson(overrides).object();
    auto model = MonitorModel::fromFile(kModels + file, &error, over);
    if (!model)
        qFatal("%s", qPrintable(error));
    return *model;
}

constexpr std::uint16_t kDdc = SimulatedMonitor::kDdcAddress7;

// Element by element: GCC 12 at -O3 misreads a range insert after a braced
// initialiser as out of bounds.
inline void append(Bytes &to, const Bytes &from)
{
    to.reserve(to.size() + from.size());
    for (std::uint8_t b : from)
        to.push_back(b);
}

// A request frame as the host writes it to 0x6E.
inline Bytes requestFrame(const Bytes &payload)
{
    Bytes frame {0x51, std::uint8_t(0x80 | payload.size())};
    append(frame, payload);
    std::uint8_t check = 0x6E;
    for (std::uint8_t b : frame)
        check ^= b;
    frame.push_back(check);
    return frame;
}

struct Reply
{
    int result = 0; // of the read transfer
    Bytes raw;
    bool checksumOk = false;
    Bytes payload;
};

inline Reply readReply(SimulatedMonitor &monitor, std::size_t maxPayload = 40)
{
    Reply r;
    r.raw.assign(maxPayload + 3, 0xEE);
    r.result = monitor.i2cRead(kDdc, r.raw.data(), std::uint16_t(r.raw.size()));
    if (r.result != 0)
        return r;
    const std::size_t k = r.raw[1] & 0x7F;
    if (k + 3 > r.raw.size())
        return r;
    std::uint8_t check = 0x50;
    for (std::size_t i = 0; i < k + 3; ++i)
        check ^= r.raw[i];
    r.checksumOk = check == 0;
    r.payload.assign(r.raw.begin() + 2, r.raw.begin() + 2 + std::ptrdiff_t(k));
    return r;
}

inline int send(SimulatedMonitor &monitor, const Bytes &payload)
{
    const Bytes frame = requestFrame(payload);
    return monitor.i2cWrite(kDdc, frame.data(), std::uint16_t(frame.size()));
}

inline Bytes talk(SimulatedMonitor &monitor, const Bytes &payload)
{
    if (send(monitor, payload) != 0)
        return {0xFF, 0xFF, 0xFF};
    const Reply r = readReply(monitor);
    if (r.result != 0 || !r.checksumOk || r.raw[0] != 0x6E)
        return {0xFF, 0xFF, 0xFE};
    return r.payload;
}

// An output report of the USB link carrying bytes for bus address a.
inline Bytes outputReport(std::uint8_t address, const Bytes &data)
{
    Bytes report(65, 0);
    report[1] = 0x01;
    report[3] = std::uint8_t(data.size() + 2);
    report[4] = address;
    std::uint8_t check = address ^ report[3];
    for (std::size_t i = 0; i < data.size(); ++i) {
        report[5 + i] = data[i];
        check ^= data[i];
    }
    report[5 + data.size()] = check;
    return report;
}

} // namespace simtest
