#pragma once

// The X outputs that show one desktop screen: connected, driven by a CRTC,
// and that CRTC's rectangle holding the screen's centre. Mirrored displays
// give several.

#include <QRect>

#include <vector>

typedef struct _XDisplay Display;
typedef unsigned long XID;

namespace lumenvale {

struct QualifyingOutput
{
    XID output = 0;
    XID crtc = 0;
};

// The centre of a desktop rectangle whose right and bottom are the last pixel
// inside, in integers.
int desktopCentreX(const QRect &rect);
int desktopCentreY(const QRect &rect);

// The outputs of the default root window's screen whose CRTC contains (x, y),
// edges included, in the order the server lists them. False (and no outputs)
// when the server has no XRandR 1.2 or gives no screen resources.
bool qualifyingOutputs(Display *display, int x, int y, std::vector<QualifyingOutput> &outputs);

} // namespace lumenvale
