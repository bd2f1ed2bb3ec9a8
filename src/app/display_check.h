#pragma once

// Keeping the attached displays in their calibrated state between sessions:
// installing a stored calibration's profile again, and the check of every
// supported display that runs when the main window opens and is the whole of
// the login-time run.

#include "colour/adjust_value.h"
#include "colour/target_value.h"

class CTargetDisplay;
class QWidget;

// Writes the profile of `result` for `display` (unless the same file is
// already there) and attaches it to the display's X outputs. 0, or the code
// of the writer or of the attachment. The parent has no effect.
int InstallDisplayProfile(QWidget *parent, CTargetDisplay *display, CTargetValue target,
                          CAdjustValue result);

// Checks every supported, communicating display against its stored
// calibration: a display whose monitor no longer holds it is restored or,
// when the user declines or the restore fails, has its calibration switched
// off in its record; the profile is installed again; displays that are not
// calibrated, switched off or overdue are listed in one summary box. When no
// supported display answers, the displays are detected once more first
// (displaysRedetected then becomes true). Returns 1 when some display's
// calibration was switched off, else 0.
int CheckAllSupportedDisplaySettings(QWidget *parent, bool &displaysRedetected);
