#pragma once

// Small scripted stand-ins for the seams of the DDC/CI stack, for the unit
// tests of this folder: a recording clock, an I2C bus whose devices answer
// EDID reads and scripted DDC/CI replies, and a HID library with scripted
// devices and input reports.

#include "display/ddc/hid_access.h"
#include "display/ddc/i2c_device_access.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/sleeper.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ddctest {

using Bytes = std::vector<std::uint8_t>;

// Records every wait instead of sleeping; the clock advances by the waits
// unless times are scripted.
class RecordingSleeper : public lumenvale::Sleeper
{
public:
    void sleepMs(int ms) override
    {
        waits.push_back(ms);
        now += 1000LL * ms;
    }
    long long monotonicMicroseconds() override
    {
        if (!times.empty()) {
            const long long t = times.front();
            times.pop_front();
            return t;
        }
        return now;
    }

    std::vector<int> waits;
    std::deque<long long> times;
    long long now = 0;
};

// Appends element by element: GCC 12 at -O3 misreads a range insert into, or
// a resize of, a vector made from a braced list as out of bounds.
template<typename Iterator>
inline void append(Bytes &to, Iterator first, Iterator last)
{
    for (; first != last; ++first)
        to.push_back(static_cast<std::uint8_t>(*first));
}

inline void padTo(Bytes &to, std::size_t size, std::uint8_t value)
{
    while (to.size() < size)
        to.push_back(value);
}

// A DDC/CI reply frame from the display: source 0x6E, length, payload and
// the checksum over 0x50 and the frame.
inline Bytes replyFrame(const Bytes &payload)
{
    Bytes frame {0x6E, static_cast<std::uint8_t>(0x80 | payload.size())};
    append(frame, payload.begin(), payload.end());
    std::uint8_t check = 0x50;
    for (std::uint8_t b : frame)
        check ^= b;
    frame.push_back(check);
    return frame;
}

// The payload of a request frame written to the display (frame bytes 2..n+1).
inline Bytes requestPayload(const Bytes &frame)
{
    if (frame.size() < 3)
        return {};
    return Bytes(frame.begin() + 2, frame.end() - 1);
}

// A valid 128-byte EDID base block (plus extension when asked), with a
// monitor-name and a serial-number descriptor.
inline Bytes makeEdid(const char *name, const char *serial, std::uint8_t productLow = 0x34,
                      bool withExtension = false)
{
    Bytes e(withExtension ? 256 : 128, 0);
    const std::uint8_t header[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::memcpy(e.data(), header, 8);
    // "KYV": K=11, Y=25, V=22.
    e[8] = static_cast<std::uint8_t>((11 << 2) | (25 >> 3));
    e[9] = static_cast<std::uint8_t>(((25 & 7) << 5) | 22);
    e[10] = productLow;
    e[11] = 0x12;
    e[18] = 1;
    e[19] = 3;
    auto text = [&](int at, std::uint8_t tag, const char *value) {
        e[at + 3] = tag;
        int i = 0;
        for (; value[i] && i < 13; ++i)
            e[at + 5 + i] = static_cast<std::uint8_t>(value[i]);
        if (i < 13)
            e[at + 5 + i++] = 0x0A;
        for (; i < 13; ++i)
            e[at + 5 + i] = 0x20;
    };
    text(72, 0xFC, name);
    text(90, 0xFF, serial);
    e[126] = withExtension ? 1 : 0;
    std::uint8_t sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += e[i];
    e[127] = static_cast<std::uint8_t>(-sum);
    if (withExtension) {
        e[128] = 0x02;
        e[129] = 0x03;
        std::uint8_t s = 0;
        for (int i = 128; i < 255; ++i)
            s += e[i];
        e[255] = static_cast<std::uint8_t>(-s);
    }
    return e;
}

struct I2cTransfer
{
    std::string path;
    std::uint16_t address7;
    bool read;
    Bytes data; // what was written, or the length read as zeros
};

// One scripted read of the display's DDC/CI address: bytes to return (the
// rest of the read zero), or an errno to fail with.
struct ScriptedRead
{
    Bytes bytes;
    int error = 0;
};

struct FakeI2cDevice
{
    int openError = 0; // errno of every open, 0 = opens
    Bytes edid; // answered at 0x50; empty = no answer
    std::deque<ScriptedRead> ddcReplies; // answered at 0x37, in order
    std::deque<int> writeErrors; // errno per write to 0x37, 0 = fine
    std::size_t edidOffset = 0;
};

class FakeI2cBus : public lumenvale::I2cDeviceAccess
{
public:
    std::vector<std::string> listDeviceDirectory() override { return directory; }

    int openDevice(const std::string &path) override
    {
        ++opens;
        auto it = devices.find(path);
        if (it == devices.end())
            return -ENOENT;
        if (it->second.openError)
            return -it->second.openError;
        const int fd = nextFd++;
        openFds[fd] = path;
        return fd;
    }

    int transfer(int fd, std::uint16_t address7, bool read, std::uint8_t *data,
                 std::uint16_t length) override
    {
        auto open = openFds.find(fd);
        if (open == openFds.end())
            return -EBADF;
        const std::string path = open->second;
        FakeI2cDevice &device = devices[path];
        transfers.push_back(
            {path, address7, read, read ? Bytes(length, 0) : Bytes(data, data + length)});
        if (address7 == 0x50) {
            if (device.edid.empty())
                return -EIO;
            if (!read) {
                device.edidOffset = length > 0 ? data[0] : 0;
                return 0;
            }
            for (std::uint16_t i = 0; i < length; ++i) {
                const std::size_t at = device.edidOffset + i;
                data[i] = at < device.edid.size() ? device.edid[at] : 0;
            }
            return 0;
        }
        if (!read) {
            ddcWrites.push_back(Bytes(data, data + length));
            if (!device.writeErrors.empty()) {
                const int error = device.writeErrors.front();
                device.writeErrors.pop_front();
                if (error)
                    return -error;
            }
            return 0;
        }
        if (device.ddcReplies.empty())
            return -EIO;
        ScriptedRead reply = device.ddcReplies.front();
        device.ddcReplies.pop_front();
        if (reply.error)
            return -reply.error;
        std::memset(data, 0, length);
        if (!reply.bytes.empty())
            std::memcpy(data, reply.bytes.data(),
                        std::min<std::size_t>(length, reply.bytes.size()));
        return 0;
    }

    int closeDevice(int fd) override
    {
        ++closes;
        openFds.erase(fd);
        return closeError ? -closeError : 0;
    }

    // Adds a device node "/dev/<name>" to the directory and the bus.
    FakeI2cDevice &add(const std::string &name)
    {
        directory.push_back(name);
        return devices["/dev/" + name];
    }

    std::vector<std::string> directory;
    std::map<std::string, FakeI2cDevice> devices;
    std::map<int, std::string> openFds;
    std::vector<I2cTransfer> transfers;
    std::vector<Bytes> ddcWrites;
    int nextFd = 3;
    int opens = 0;
    int closes = 0;
    int closeError = 0;
};

// One scripted answer of hid_read_timeout: a report, a time-out (nullopt),
// or an error (-1).
struct ScriptedReport
{
    std::optional<Bytes> report;
    bool error = false;
};

class FakeHid : public lumenvale::HidAccess
{
public:
    int init() override
    {
        ++inits;
        return initResult;
    }
    int exit() override
    {
        ++exits;
        return 0;
    }

    std::vector<lumenvale::HidDeviceEntry> enumerate(std::uint16_t vendorId,
                                                     std::uint16_t productId) override
    {
        std::vector<lumenvale::HidDeviceEntry> found;
        for (const auto &entry : devices) {
            if (entry.vendorId == vendorId && entry.productId == productId)
                found.push_back(entry);
        }
        return found;
    }

    Handle openPath(const std::string &path) override
    {
        openedPaths.push_back(path);
        if (failOpen.count(path))
            return nullptr;
        handles.push_back(std::make_unique<std::string>(path));
        openHandles.push_back(handles.back().get());
        return handles.back().get();
    }

    void close(Handle handle) override
    {
        ++closes;
        std::erase(openHandles, handle);
    }

    int write(Handle, const std::uint8_t *data, std::size_t length) override
    {
        writes.push_back(Bytes(data, data + length));
        if (!writeResults.empty()) {
            const int rc = writeResults.front();
            writeResults.pop_front();
            return rc;
        }
        return static_cast<int>(length);
    }

    int readTimeout(Handle, std::uint8_t *data, std::size_t length, int milliseconds) override
    {
        readTimeouts.push_back(milliseconds);
        if (input.empty())
            return 0;
        // Taken in place: GCC 12 at -O3 misreads a copy of the optional as
        // uninitialised.
        int result = 0;
        const ScriptedReport &next = input.front();
        if (next.error) {
            result = -1;
        } else if (next.report) {
            const std::size_t n = std::min(length, next.report->size());
            if (n > 0)
                std::memcpy(data, next.report->data(), n);
            result = static_cast<int>(n);
        }
        input.pop_front();
        return result;
    }

    lumenvale::HidDeviceEntry &add(std::uint16_t productId, const std::string &path,
                                   const wchar_t *serial = L"SN1")
    {
        lumenvale::HidDeviceEntry entry;
        entry.path = path;
        entry.vendorId = 0x7C2B;
        entry.productId = productId;
        entry.manufacturer = L"Kyv";
        entry.product = L"Kyv Monitor";
        if (serial)
            entry.serialNumber = std::wstring(serial);
        devices.push_back(entry);
        return devices.back();
    }

    std::vector<lumenvale::HidDeviceEntry> devices;
    std::vector<std::unique_ptr<std::string>> handles;
    std::vector<Handle> openHandles;
    std::vector<std::string> openedPaths;
    std::set<std::string> failOpen;
    std::vector<Bytes> writes;
    std::deque<int> writeResults;
    std::deque<ScriptedReport> input;
    std::vector<int> readTimeouts;
    int initResult = 0;
    int inits = 0;
    int exits = 0;
    int closes = 0;
};

// Installs the fakes for the lifetime of the object and restores the system
// seams afterwards.
class SeamGuard
{
public:
    SeamGuard(FakeI2cBus *bus, FakeHid *hid, RecordingSleeper *clock)
    {
        lumenvale::setI2cDeviceAccess(bus);
        lumenvale::setHidAccess(hid);
        lumenvale::setSleeper(clock);
    }
    ~SeamGuard()
    {
        lumenvale::setI2cDeviceAccess(nullptr);
        lumenvale::setHidAccess(nullptr);
        lumenvale::setSleeper(nullptr);
    }
    SeamGuard(const SeamGuard &) = delete;
    SeamGuard &operator=(const SeamGuard &) = delete;
};

// One I2C node scanned as interface 0 with a command object of type Control
// on it; the fakes stand behind the seams for the fixture's lifetime.
template<class Control>
struct OnePortFixture
{
    FakeI2cBus bus;
    FakeHid hid;
    RecordingSleeper clock;
    SeamGuard guard {&bus, &hid, &clock};
    std::unique_ptr<Control> ddc;

    OnePortFixture()
    {
        bus.add("i2c-0");
        (void)g_CMONAPI2.EnumerateInterfaces(0, 0);
        ddc = std::make_unique<Control>(0, 10000, 0);
    }

    FakeI2cDevice &device() { return bus.devices["/dev/i2c-0"]; }

    // The payloads of the DDC/CI requests written so far.
    std::vector<Bytes> writtenPayloads() const
    {
        std::vector<Bytes> payloads;
        for (const Bytes &frame : bus.ddcWrites)
            payloads.push_back(requestPayload(frame));
        return payloads;
    }
};

} // namespace ddctest
