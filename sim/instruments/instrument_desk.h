#pragma once

// The desk as a simulated instrument sees it: the desk file named by
// SIMDESK_FILE (state files where the stand-in keeps them), its first sensor
// of the instrument's type, and the light at that sensor's place: the
// average of a small disc at the centre of the X output that shows the
// sensor's monitor, each pixel through the output's CRTC ramps, the
// monitor's current state (from its state file) and the optical model.
// Problems are reported on standard error under the program's name.

#include "sim/monitor/simulated_desk.h"
#include "sim/optics/optical_model.h"
#include "sim/sensor/desk_sensor.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumenvale::sim {

struct InstrumentDesk
{
    std::unique_ptr<SimulatedDesk> monitors;
    std::vector<DeskSensor> sensors;
    QString stateDir;
};

// The desk of SIMDESK_FILE; an empty desk when there is none or it does not load.
InstrumentDesk loadInstrumentDesk(const char *program);

// The light at a sensor's place; nullopt when there is nothing to see.
std::optional<optics::Tristimulus> lightAtSensor(InstrumentDesk &desk, const DeskSensor &sensor,
                                                 const char *program);

} // namespace lumenvale::sim
