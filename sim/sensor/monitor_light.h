#pragma once

// From a simulated monitor's model and state to what the optical model
// needs: the panel's parameters (the model file's "optical" object) and the
// light-relevant controls and tables. The video-card ramps belong to the X
// output, not the monitor; callers fill them in.

#include "sim/monitor/light_state.h"
#include "sim/monitor/monitor_model.h"
#include "sim/monitor/monitor_state.h"
#include "sim/monitor/simulated_monitor.h"
#include "sim/optics/optical_model.h"

#include <QJsonObject>

namespace lumenvale::sim {

// Keys of the "optical" object, each optional (defaults: PanelParameters):
// "red", "green", "blue", "white" ([x, y]), "whiteShift" ([dx, dy]),
// "peakLuminance", "minimumLuminance", "contrastRatio", "gamma" ([r, g, b]),
// "curveDeviation", "neutralContrast".
optics::PanelParameters panelParametersFromJson(const QJsonObject &optical);

// The monitor's light state with its model's panel; the table goes over as
// one flat run of the three channels.
optics::MonitorLight monitorLight(const MonitorModel &model, const LightState &state);
optics::MonitorLight monitorLight(const MonitorModel &model, const MonitorState &state);
optics::MonitorLight monitorLight(const SimulatedMonitor &monitor);

} // namespace lumenvale::sim
