#pragma once

// The target display of a monitor dialog test: one monitor of a model file
// on an in-process simulated desk, bound the way the program binds it (the
// model class of its display type), and the test controller handing the
// display out. The monitor's state shows every write the dialog makes; the
// desk's log has the requests and waits in order.

#include "../../display/desk_fixture.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "test_controller.h"

#include <QRect>

#include <vector>

namespace monitortest {

// A VCP write seen on the link: page * 256 + code, and the value.
struct VcpWrite
{
    unsigned int code;
    unsigned int value;
    bool operator==(const VcpWrite &o) const { return code == o.code && value == o.value; }
};

// The VCP writes among the requests, in order: the standard set (0x03) and
// the paged set (0xC8).
inline std::vector<VcpWrite> vcpWrites(const std::vector<desktest::Bytes> &requests)
{
    std::vector<VcpWrite> out;
    for (const desktest::Bytes &r : requests) {
        if (r.size() == 4 && r[0] == 0x03)
            out.push_back({r[1], unsigned(r[2] << 8 | r[3])});
        else if (r.size() == 5 && r[0] == 0xC8)
            out.push_back({unsigned(r[1] << 8 | r[2]), unsigned(r[3] << 8 | r[4])});
    }
    return out;
}

// Every write of the code fails on the link, standard or paged (its reads
// still answer).
inline void refuseWrites(lumenvale::sim::SimulatedMonitor &monitor, std::uint16_t code)
{
    for (std::uint8_t opcode : {std::uint8_t(0x03), std::uint8_t(0xC8)}) {
        lumenvale::sim::FaultRule rule =
            desktest::alwaysOnVcp(lumenvale::sim::FaultKind::WriteFailure, code);
        rule.match.opcode = opcode;
        monitor.faults().add(rule);
    }
}

using desktest::InterfaceTable;

class MonitorOnDesk
{
public:
    MonitorOnDesk(const MonitorOnDesk &) = delete;
    MonitorOnDesk &operator=(const MonitorOnDesk &) = delete;

    // The monitor is the target display's, shown on `screen` at `area`.
    explicit MonitorOnDesk(lumenvale::sim::MonitorModel model, int screen = 0,
                           QRect area = QRect(0, 0, 1920, 1080))
    {
        sim = &fx.addI2c(std::move(model), QStringLiteral("m"), desktest::freshSerial("MD"));
        fx.scan();
        _MonitorData record = desktest::recordOf(0, false);
        record.screenIndex = screen;
        record.desktopRect = area;
        if (display.SetMonitorData(record) != 0 || display.pDDCMonitor == nullptr)
            qFatal("the monitor on the desk could not be bound");
        control.targetDisplay = &display;
        fx.log.clear();
    }

    unsigned int vcp(unsigned int code) const { return sim->state().vcp.at(std::uint16_t(code)); }
    int saves() const { return sim->state().settingsSaves; }
    std::vector<VcpWrite> writes() const { return vcpWrites(fx.log.requests()); }
    void setVcp(unsigned int code, unsigned int value)
    {
        sim->mutableState().vcp[std::uint16_t(code)] = std::uint16_t(value);
    }

    desktest::DeskFixture fx;
    InterfaceTable table;
    TestController control;
    CTargetDisplay display;
    lumenvale::sim::SimulatedMonitor *sim = nullptr;
};

} // namespace monitortest
