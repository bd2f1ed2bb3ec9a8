#pragma once

// Where the test patterns find the desktop screens: their desktop rectangles
// (corners included) in the program's screen order, so that screen i is the
// same screen everywhere. The shell binds it to its desktop-to-port map.

#include <QList>
#include <QRect>

#include <functional>

using DesktopScreenSource = std::function<QList<QRect>()>;

// The screens as Qt lists them, for use before the shell has a map of its own.
QList<QRect> qtDesktopScreens();
