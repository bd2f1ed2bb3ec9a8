#pragma once

// The desktop screens of the X display: where each lies on the desktop (in X
// pixels, as the video-card ramps and the patches need it), which one is
// primary and which X screen shows it.

#include <QByteArray>
#include <QList>
#include <QRect>

struct monitor_info
{
    // Position in the desktop's screen list.
    int screenNumber = 0;
    // Desktop coordinates in X pixels; (0, 0)-(-1, -1) when unknown.
    QRect geometry;
    bool primary = false;
    // The X screen (of the display) that shows this desktop screen.
    int xScreen = 0;
};

class LinuxEnumMonitors
{
public:
    // Enumerates at once; the flag is not used.
    explicit LinuxEnumMonitors(bool flag = false);
    virtual ~LinuxEnumMonitors();

    // Rebuilds the list from the application's screens, primary first as Qt
    // lists them. Reads the screens only on the GUI thread (elsewhere the list
    // stays as it was); without a GUI application the list is empty. Returns
    // the screen count.
    virtual int Enumerate(bool flag);
    // -1 when the list is empty or i is above the count; a blank record and 0
    // for i equal to the count or negative; else a copy of entry i and 0.
    virtual int GetDisplayInfoByEnum(int i, monitor_info *info);
    virtual int GetNumEnumerated();

private:
    QList<monitor_info> m_screens;
};

// Qt scales screen geometry on high-density screens; the desktop rectangles
// must stay in X pixels. Call before the application object is made.
void UseDevicePixelsForDesktopGeometry();

// The X screen a display name ([host]:display[.screen], as in DISPLAY)
// selects; 0 when it names none or cannot be read.
int XScreenOfDisplayName(const QByteArray &displayName);
