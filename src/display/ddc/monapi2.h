#pragma once

// The process-wide display-interface table: every I2C device and USB-linked
// monitor numbered 0..31 (I2C first), with its EDID, and the routing of I2C
// transfers to the right transport. CMonAPIDummy is the facade the rest of
// the program uses for scanning and describing interfaces.

#include "display/ddc/dev_i2c.h"
#include "display/ddc/linux_usb.h"

#include <cstdint>

inline constexpr int kTransportNone = 0;
inline constexpr int kTransportI2c = 1;
inline constexpr int kTransportUsb = 9;

// One display interface as GetDisplayInterfaceInfo describes it. The caller
// sets size to sizeof(INTERFACE_INFO) before asking.
struct INTERFACE_INFO
{
    int size;
    int transportType;
    unsigned char edidValid;
    char modelName[32];
    char interfaceName[32];
    std::uint64_t reserved[4];
    unsigned char i2cDevice;
    unsigned char duplicate;
    unsigned char edid[256];
    char serialNumber[32];
    std::uint64_t vendorProductCode;
};
static_assert(sizeof(INTERFACE_INFO) == 416);

class CMONAPI2
{
public:
    static constexpr int kMaxInterfaces = 32;
    static constexpr int kEdidSize = 256;
    // Bus clock limits of I2C_WRITE and I2C_READ, Hz.
    static constexpr unsigned long kMinSpeed = 5000;
    static constexpr unsigned long kMaxSpeed = 100000;
    // Flag bit of EnumerateInterfaces: read every interface's EDID.
    static constexpr unsigned long kEnumerateReadEdid = 0x1;

    CMONAPI2();
    ~CMONAPI2();
    CMONAPI2(const CMONAPI2 &) = delete;
    CMONAPI2 &operator=(const CMONAPI2 &) = delete;

    int EnumerateInterfaces(unsigned long flags, unsigned long verbosity);
    int GetNumDisplayInterfaces() const;
    [[nodiscard]] int GetDisplayInterfaceInfo(unsigned int index, INTERFACE_INFO *info);
    [[nodiscard]] int ReadEDID(unsigned int index, unsigned char *buffer);
    [[nodiscard]] int I2C_WRITE(unsigned int index, unsigned char address,
                                const unsigned char *data, unsigned int length,
                                unsigned long speed);
    [[nodiscard]] int I2C_READ(unsigned int index, unsigned char address, unsigned char *data,
                               unsigned int length, unsigned long speed);
    int InitInstance();
    static int AreEDIDSame(const unsigned char *a, const unsigned char *b);

    // The transports, for the few callers that need them directly.
    DEV_I2C &i2cTransport() { return m_i2c; }
    linux_usb &usbTransport() { return m_usb; }

private:
    struct Entry
    {
        int transportType = kTransportNone;
        unsigned char edidValid = 0;
        int transportIndex = 0;
        unsigned char present = 0;
        unsigned char edid[kEdidSize] = {};
        unsigned char duplicate = 0;
    };

    Entry m_entries[kMaxInterfaces];
    int m_interfaceCount = 0;
    int m_verbosity = 3;
    bool m_transportsInitialised = false;
    DEV_I2C m_i2c;
    linux_usb m_usb;
};

// The single table of the process.
extern CMONAPI2 g_CMONAPI2;

class CMonAPIDummy
{
public:
    CMonAPIDummy() = default;
    int EnumerateInterfaces(unsigned long flags, unsigned long verbosity);
    int GetNumDisplayInterfaces();
    [[nodiscard]] int GetDisplayInterfaceInfo(unsigned int index, INTERFACE_INFO *info);
};

// Set by whoever owns the facade (the application controller, or the
// command-line tool); null until then.
extern CMonAPIDummy *pCMonAPIDummy;
