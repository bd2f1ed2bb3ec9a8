#pragma once

// Shell helpers about calibrations and the attached displays that the main
// window and the dialogs share: the recalibration countdown, the name of a
// calibration history file, and two questions about the monitors found.

#include <QString>

class CAdjustValue;
class CTargetValue;
class QDateTime;

// Days left until the calibration made at `calibrated` is due again by the
// settings' recalibration period: period - (days from then to now),
// negative when overdue; 0 when no period is set (or no settings exist).
int GetDaysUntilNextCalibration(const QDateTime &calibrated);

// The file name (without folder) of the history file of `result`: model,
// serial, date and time to the minute and, for a calibration that is on,
// the target's white point and tone curve, then ".mcs"; a `copy` above 1
// puts its number before the extension (" (2).mcs"). Text from the monitor and the target
// cannot leave the folder and the whole name stays within 255 bytes.
QString CreateMCSFileName(const CTargetValue *target, const CAdjustValue *result, int copy = 1);

// Some desktop screen shows a monitor with automatic luminance.
bool isDisplaySupportingAutoLuminancePresent();
// Some desktop screen shows a supported monitor with the LUT calibration
// priority setting.
bool isDisplaySupportingLUTCalibrationPriorityPresent();
