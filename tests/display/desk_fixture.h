#pragma once

// A simulated desk in this process for the monitor-interface tests: monitors
// from the model files under sim/models/, the desk behind both transport
// seams, and one log of the DDC/CI requests sent and the waits asked for, in
// the order they happened (the log is the sleeper, so nothing sleeps).

#include "display/ddc/hid_access.h"
#include "display/ddc/i2c_device_access.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/sleeper.h"
#include "display/monitor_records.h"
#include "sim/monitor/simulated_desk.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <iterator>

#include <memory>
#include <optional>
#include <vector>

namespace desktest {

using Bytes = std::vector<std::uint8_t>;

struct Event
{
    bool wait = false;
    int ms = 0;
    Bytes request; // the payload of a DDC/CI request
};

class EventLog : public lumenvale::Sleeper
{
public:
    void sleepMs(int ms) override
    {
        events.push_back({true, ms, {}});
        now += 1000LL * ms;
    }
    long long monotonicMicroseconds() override { return now; }

    std::vector<Bytes> requests() const
    {
        std::vector<Bytes> out;
        for (const Event &e : events) {
            if (!e.wait)
                out.push_back(e.request);
        }
        return out;
    }
    std::vector<int> waits() const
    {
        std::vector<int> out;
        for (const Event &e : events) {
            if (e.wait)
                out.push_back(e.ms);
        }
        return out;
    }
    // The waits that are not the 50 ms of every successful exchange: what the
    // monitor interface itself waits when nothing fails on the link.
    std::vector<int> settleWaits() const
    {
        std::vector<int> out;
        for (int ms : waits()) {
            if (ms != 50)
                out.push_back(ms);
        }
        return out;
    }
    void clear() { events.clear(); }

    std::vector<Event> events;
    long long now = 0;
};

// The payload of the DDC/CI request a transfer carries to the display, from
// the I2C message to 0x37 or from the HID output report.
inline std::optional<Bytes> requestOf(const lumenvale::sim::SimulatedDesk::Transfer &t)
{
    if (!t.write || t.result < 0)
        return std::nullopt;
    const std::uint8_t *frame = t.data;
    std::size_t length = t.length;
    if (t.channel.startsWith(QLatin1String("i2c-"))) {
        if (t.address7 != 0x37)
            return std::nullopt;
    } else {
        // 00 01 00 count address data... check
        if (length < 6 || t.data[4] != 0x6E)
            return std::nullopt;
        frame = t.data + 5;
        length = std::size_t(t.data[3]) - 2;
    }
    if (length < 3)
        return std::nullopt;
    const std::size_t payload = frame[1] & 0x7F;
    if (payload + 3 > length)
        return std::nullopt;
    return Bytes(frame + 2, frame + 2 + payload);
}

inline lumenvale::sim::MonitorModel loadModel(const char *file)
{
    QString error;
    auto model = lumenvale::sim::MonitorModel::fromFile(
        QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/") + QLatin1String(file), &error);
    if (!model)
        qFatal("model %s: %s", file, qPrintable(error));
    return *model;
}

// A serial number no earlier monitor of this process had, so the process-wide
// capability cache knows none of a fixture's monitors.
inline QString freshSerial(const char *prefix)
{
    static int counter = 0;
    return QStringLiteral("%1%2")
        .arg(QLatin1String(prefix))
        .arg(++counter, 5, 10, QLatin1Char('0'));
}

// A fault that hits every request of one VCP code.
inline lumenvale::sim::FaultRule alwaysOnVcp(lumenvale::sim::FaultKind kind, std::uint16_t code)
{
    lumenvale::sim::FaultRule rule;
    rule.kind = kind;
    rule.match.vcp = code;
    rule.times = lumenvale::sim::FaultRule::kAlways;
    return rule;
}

// The record detection would make of the monitor on interface `port`: a
// screen with a supported monitor that answers (an empty record when the
// interface table does not describe the port).
inline _MonitorData recordOf(unsigned int port, bool usb)
{
    INTERFACE_INFO info {};
    info.size = sizeof info;
    _MonitorData record;
    if (g_CMONAPI2.GetDisplayInterfaceInfo(port, &info) != 0)
        return record;
    record.port = int(port);
    record.monitorPresent = true;
    // As detection keeps it: no EDID unless one was read, and none for USB
    // (the table's EDID of a USB interface is not the monitor's).
    if (info.edidValid && !usb)
        std::copy(std::begin(info.edid), std::end(info.edid), record.edid.begin());
    record.modelName = QString::fromLatin1(info.modelName);
    record.serialNumber = QString::fromLatin1(info.serialNumber);
    record.vendorProductCode = info.vendorProductCode;
    record.usb = usb;
    record.supported = true;
    record.communicating = true;
    return record;
}

// The display-interface table the program's objects reach the desk through,
// installed for its lifetime.
class InterfaceTable
{
public:
    InterfaceTable() { pCMonAPIDummy = &m_table; }
    ~InterfaceTable() { pCMonAPIDummy = nullptr; }
    InterfaceTable(const InterfaceTable &) = delete;
    InterfaceTable &operator=(const InterfaceTable &) = delete;

private:
    CMonAPIDummy m_table;
};

class DeskFixture
{
public:
    DeskFixture()
        : desk(std::make_unique<lumenvale::sim::SimulatedDesk>())
    {
        desk->setTransferLogger([this](const lumenvale::sim::SimulatedDesk::Transfer &t) {
            if (auto request = requestOf(t))
                log.events.push_back({false, 0, *request});
        });
        lumenvale::setI2cDeviceAccess(desk.get());
        lumenvale::setHidAccess(desk.get());
        lumenvale::setSleeper(&log);
    }
    ~DeskFixture()
    {
        // Let the USB link drop the desk's handles before the desk goes.
        (void)g_CMONAPI2.usbTransport().Enumerate();
        lumenvale::setI2cDeviceAccess(nullptr);
        lumenvale::setHidAccess(nullptr);
        lumenvale::setSleeper(nullptr);
    }
    DeskFixture(const DeskFixture &) = delete;
    DeskFixture &operator=(const DeskFixture &) = delete;

    // With a state path the monitor keeps its state in that file, where
    // another program may change it.
    lumenvale::sim::SimulatedMonitor &addI2c(lumenvale::sim::MonitorModel model,
                                             const QString &name, const QString &serial,
                                             const QString &statePath = QString())
    {
        m_i2cNames.push_back(name);
        return desk->addI2cMonitor(m_nextBus++, std::move(model), name, statePath, serial);
    }
    lumenvale::sim::SimulatedMonitor &addUsb(lumenvale::sim::MonitorModel model,
                                             const QString &name, const QString &serial)
    {
        m_usbNames.push_back(name);
        const std::uint16_t productId = model.usbProductId;
        return desk->addUsbMonitor(productId, std::move(model), name, QString(), serial);
    }
    // Scans the interfaces (I2C first, then USB, in the order added) and
    // empties the log.
    void scan()
    {
        QCOMPARE(g_CMONAPI2.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), 0);
        log.clear();
    }
    unsigned int port(const QString &name) const
    {
        for (std::size_t i = 0; i < m_i2cNames.size(); ++i) {
            if (m_i2cNames[i] == name)
                return unsigned(i);
        }
        for (std::size_t i = 0; i < m_usbNames.size(); ++i) {
            if (m_usbNames[i] == name)
                return unsigned(m_i2cNames.size() + i);
        }
        return 99;
    }
    lumenvale::sim::SimulatedMonitor &monitor(const QString &name) { return *desk->monitor(name); }

    std::unique_ptr<lumenvale::sim::SimulatedDesk> desk;
    EventLog log;

private:
    int m_nextBus = 4;
    std::vector<QString> m_i2cNames;
    std::vector<QString> m_usbNames;
};

} // namespace desktest
