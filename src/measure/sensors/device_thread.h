#pragma once

// A thread of its own for a device object of the toolkit (a serial port, a
// process). Such an object serves only the thread it lives on, and that
// thread's event loop services it; the drivers make it on the selecting
// thread, which may end or run a loop of its own, and use it with blocking
// calls from whichever thread measures. Every call is carried out here while
// the caller waits, so the device is never touched by two threads.

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>

#include <type_traits>

namespace lumenvale {

class DeviceThread
{
public:
    explicit DeviceThread(const QString &name);
    // Ends the thread; the objects made on it must be deleted before (with run()).
    ~DeviceThread();

    DeviceThread(const DeviceThread &) = delete;
    DeviceThread &operator=(const DeviceThread &) = delete;

    // Runs call on the device's thread and returns its result.
    template<typename Call>
    std::invoke_result_t<Call> run(Call call) const
    {
        using Result = std::invoke_result_t<Call>;
        if (QThread::currentThread() == &m_thread)
            return call();
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(&m_context, std::move(call), Qt::BlockingQueuedConnection);
        } else {
            Result result {};
            QMetaObject::invokeMethod(&m_context, std::move(call), Qt::BlockingQueuedConnection,
                                      &result);
            return result;
        }
    }

private:
    QThread m_thread;
    mutable QObject m_context;
};

} // namespace lumenvale
