#pragma once

// One short-lived connection to an X display with X errors trapped: every
// operation on video-card ramps or output properties opens its own and closes
// it before returning, so no two threads ever share one.

#include <mutex>

typedef struct _XDisplay Display;

namespace lumenvale {

// The display the XRandR work talks to: DISPLAY, or ":0.0" when it is unset
// or empty.
const char *xrandrDisplayName();

class XConnection
{
public:
    // Opens `name`; isOpen() tells whether it worked. While the object lives,
    // X errors on any connection of this process go to a handler that only
    // records them (Xlib's default handler would end the program). Only one
    // connection of this kind is open at a time in the process.
    explicit XConnection(const char *name);
    // Synchronises with the server, puts the handler that was in force back,
    // then closes the connection.
    ~XConnection();
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    bool isOpen() const { return m_display != nullptr; }
    Display *display() const { return m_display; }

    // Waits for the server to have handled every request sent so far; true
    // when none of them raised an X error since the last call.
    bool sync();

private:
    std::unique_lock<std::mutex> m_lock;
    Display *m_display = nullptr;
};

} // namespace lumenvale
