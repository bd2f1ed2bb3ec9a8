#include "measure/profile/x_connection.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace lumenvale {

namespace {

// Xlib's error handler is one per process, so connections that swap it are
// taken one at a time.
std::mutex s_handlerMutex;
// Only touched while s_handlerMutex is held: errors seen since the last sync,
// and the handler to put back.
int s_errorCount = 0;
XErrorHandler s_previousHandler = nullptr;

int recordError(Display *, XErrorEvent *)
{
    ++s_errorCount;
    return 0;
}

} // namespace

const char *xrandrDisplayName()
{
    const char *name = std::getenv("DISPLAY");
    return name != nullptr && name[0] != '\0' ? name : ":0.0";
}

XConnection::XConnection(const char *name)
    : m_lock(s_handlerMutex)
{
    s_errorCount = 0;
    s_previousHandler = XSetErrorHandler(recordError);
    m_display = XOpenDisplay(name);
}

XConnection::~XConnection()
{
    if (m_display != nullptr)
        XSync(m_display, False);
    // Only now, with every reply and error of this connection in, may the
    // previous handler take over again.
    XSetErrorHandler(s_previousHandler);
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

bool XConnection::sync()
{
    if (m_display == nullptr)
        return false;
    XSync(m_display, False);
    const bool clean = s_errorCount == 0;
    s_errorCount = 0;
    return clean;
}

} // namespace lumenvale
