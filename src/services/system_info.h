#pragma once

// What the program tells about the machine it runs on, and the screen saver
// it leaves alone.

#include <QString>

// "Sysname=%1 nodename=%2 release=%3" from the kernel's identification; on
// failure `out` is empty and the result false.
bool GetOSVersionName(QString &out);

// This platform offers no screen-saver control: both answer 0 and do nothing.
int IsScreenSaverEnabled();
int EnableScreenSaver(int enable);
