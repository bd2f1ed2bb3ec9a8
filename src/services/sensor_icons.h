#pragma once

// The picture the windows show for a sensor model.

#include <QString>

// The resource path of the picture for a sensor model name (the first rule
// whose names occur in it, ignoring case), or "" for an unknown sensor.
QString GetSensorIconFileName(const QString &modelName);
