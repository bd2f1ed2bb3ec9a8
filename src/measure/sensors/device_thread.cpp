#include "measure/sensors/device_thread.h"

namespace lumenvale {

DeviceThread::DeviceThread(const QString &name)
{
    m_thread.setObjectName(name);
    m_context.moveToThread(&m_thread);
    m_thread.start();
}

DeviceThread::~DeviceThread()
{
    // The context goes back to no thread, so it may be destroyed from here.
    run([this] { m_context.moveToThread(nullptr); });
    m_thread.quit();
    m_thread.wait();
}

} // namespace lumenvale
