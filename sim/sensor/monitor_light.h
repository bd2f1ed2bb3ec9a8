#pragma once

// From a simulated monitor's model and state to what the optical model
// needs: the panel's parameters (the model file's "optical" object) and the
// light-relevant controls and tables. The video-card ramps belong to the X
// output, not the monitor; callers fill them in.

#include "sim/monitor/engine_firmware.h"
#include "sim/monitor/light_state.h"
#include "sim/monitor/monitor_model.h"
#include "sim/monitor/monitor_state.h"
#include "sim/monitor/simulated_monitor.h"
#include "sim/optics/optical_model.h"

#include <QJsonObject>

namespace lumenvale::sim {

// panelParametersFromJson (the model file's "optical" object) is in
// sim/monitor/engine_firmware.h, since the professional series' firmware
// needs its panel too.

// The monitor's light state with its model's panel; the table goes over as
// one flat run of the three channels, and a colour engine as it stands.
optics::MonitorLight monitorLight(const MonitorModel &model, const LightState &state);
optics::MonitorLight monitorLight(const MonitorModel &model, const MonitorState &state);
optics::MonitorLight monitorLight(const SimulatedMonitor &monitor);

} // namespace lumenvale::sim
