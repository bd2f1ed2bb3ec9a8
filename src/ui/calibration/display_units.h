#pragma once

// The luminance unit helpers of the colour layer, for the dialogs that show
// luminance. The build takes every included name that begins with "ui_" for
// a Designer form, so the dialogs' sources include them through this header,
// which the build leaves out of that scan.

#include "colour/ui_units.h"
