#pragma once

// The simulated desk: the monitors a desk file describes, reachable as I2C
// buses ("/dev/i2c-N") and as USB HID devices of the maker. It is the
// in-process stand-in behind both transport seams, and the core that the
// preloaded stand-in library drives. Calls are serialised by one lock.

#include "display/ddc/hid_access.h"
#include "display/ddc/i2c_device_access.h"
#include "sim/monitor/simulated_monitor.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace lumenvale::sim {

class SimulatedDesk : public lumenvale::I2cDeviceAccess, public lumenvale::HidAccess
{
public:
    struct Placement
    {
        QString name;
        std::optional<int> i2cBus;
        bool usb = false;
        std::uint16_t usbVendorId = 0;
        std::uint16_t usbProductId = 0;
        QString hidPath;
        QString output; // the X output that shows this monitor
        std::unique_ptr<SimulatedMonitor> monitor;
    };

    // One exchanged transfer, for logs: channel "i2c-N" or the HID path,
    // direction, 7-bit address (I2C) or 0 (HID), the bytes and the result.
    struct Transfer
    {
        QString channel;
        bool write = false;
        std::uint16_t address7 = 0;
        const std::uint8_t *data = nullptr;
        std::size_t length = 0;
        int result = 0;
    };
    using TransferLogger = std::function<void(const Transfer &)>;
    // What a monitor noticed and did not carry out (SimulatedMonitor::notes),
    // with the channel it came on.
    using NoteLogger = std::function<void(const QString &channel, const QString &note)>;

    SimulatedDesk() = default;
    ~SimulatedDesk() override;
    SimulatedDesk(const SimulatedDesk &) = delete;
    SimulatedDesk &operator=(const SimulatedDesk &) = delete;

    // Reads a desk file. stateDir, when not empty, overrides where the state
    // files live. nullptr with a message on error.
    static std::unique_ptr<SimulatedDesk> fromFile(const QString &path, const QString &stateDir,
                                                   QString *error);
    // baseDir resolves relative model paths and the desk's own "stateDir".
    static std::unique_ptr<SimulatedDesk> fromJson(const QJsonObject &desk, const QString &baseDir,
                                                   const QString &deskName, const QString &stateDir,
                                                   QString *error);
    // Where state files go when neither the desk nor the caller names a folder.
    static QString defaultStateDir(const QString &deskName);

    // Building a desk in code (tests). statePath empty: nothing persisted.
    SimulatedMonitor &addI2cMonitor(int bus, MonitorModel model, const QString &name,
                                    const QString &statePath = QString(),
                                    const QString &serial = QString());
    SimulatedMonitor &addUsbMonitor(std::uint16_t productId, MonitorModel model,
                                    const QString &name, const QString &statePath = QString(),
                                    const QString &serial = QString());
    // A bus with no monitor on it: it lists and opens but nothing answers.
    void addEmptyI2cBus(int bus);

    SimulatedMonitor *monitor(const QString &name);
    SimulatedMonitor *monitorOnBus(int bus);
    const std::vector<Placement> &placements() const { return m_placements; }
    bool hasI2cBus(int bus) const;
    // Bus numbers in the order "/dev/" lists them.
    std::vector<int> i2cBuses() const { return m_buses; }
    bool hasUsbMonitors() const;

    void setTransferLogger(TransferLogger logger) { m_logger = std::move(logger); }
    void setNoteLogger(NoteLogger logger);

    // The clock of every monitor on the desk (also those added later);
    // nullptr: no clock (no timing enforced, timed behaviours over at once).
    void setClock(DeskClock *clock);
    DeskClock *clock() const { return m_clock; }
    // The folder of the state files, when the desk was read from a file.
    const QString &stateDir() const { return m_stateDir; }

    // When the monitors write their state files (also those added later);
    // at every change by default.
    void setStateFileWrites(SimulatedMonitor::StateFileWrites writes);
    // Writes every state file that does not hold its monitor's latest state.
    void writeStateFiles();
    // The same for the monitor whose state file this is; false for a path
    // that is no state file of this desk.
    bool writeStateFileAt(const QString &path);

    // One I2C message on a bus: 0 or -errno.
    int i2cTransfer(int bus, std::uint16_t address7, bool read, std::uint8_t *data,
                    std::uint16_t length);
    // True for handles this desk gave out.
    bool ownsHandle(Handle handle) const;

    // lumenvale::I2cDeviceAccess
    std::vector<std::string> listDeviceDirectory() override;
    int openDevice(const std::string &path) override;
    int transfer(int fd, std::uint16_t address7, bool read, std::uint8_t *data,
                 std::uint16_t length) override;
    int closeDevice(int fd) override;

    // lumenvale::HidAccess. Without a clock reads never wait: a simulated
    // report is there or not. With one, a read waits (on the desk clock) for
    // a report that is on its way, up to its time-out, and a read that finds
    // nothing lets the whole time-out pass.
    int init() override;
    int exit() override;
    std::vector<HidDeviceEntry> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    Handle openPath(const std::string &path) override;
    void close(Handle handle) override;
    int write(Handle handle, const std::uint8_t *data, std::size_t length) override;
    int readTimeout(Handle handle, std::uint8_t *data, std::size_t length,
                    int milliseconds) override;

    // Parses "/dev/i2c-N"; nullopt for any other path.
    static std::optional<int> busOfPath(const std::string &path);

private:
    struct HidHandle
    {
        std::size_t placement = 0;
    };

    Placement *placementOnBus(int bus);
    void attach(Placement &p);
    int i2cTransferLocked(int bus, std::uint16_t address7, bool read, std::uint8_t *data,
                          std::uint16_t length);
    void log(const QString &channel, bool write, std::uint16_t address7, const std::uint8_t *data,
             std::size_t length, int result);

    std::vector<Placement> m_placements;
    std::vector<int> m_buses;
    std::map<int, int> m_openFds; // descriptor -> bus
    int m_nextFd = 1000;
    std::map<Handle, std::unique_ptr<HidHandle>> m_handles;
    TransferLogger m_logger;
    NoteLogger m_noteLogger;
    DeskClock *m_clock = nullptr;
    SimulatedMonitor::StateFileWrites m_stateFileWrites =
        SimulatedMonitor::StateFileWrites::AtEveryChange;
    QString m_stateDir;
    mutable std::recursive_mutex m_mutex;
};

} // namespace lumenvale::sim
