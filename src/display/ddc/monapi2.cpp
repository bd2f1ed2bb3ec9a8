/*
 * Presents the I2C slots and the USB monitors as one numbered list of display interfaces.
 * EnumerateInterfaces rebuilds the list, and each entry records its transport and the device
 * number within that transport. I2C_WRITE and I2C_READ use the entry to route a transfer, and
 * ReadEDID and the DDC/CI layer are built on them. GetDisplayInterfaceInfo reports what
 * enumeration stored, so enumeration has to come first. The table is one global object shared by
 * its users.
 */
#include "display/ddc/monapi2.h"

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/decompile_edid.h"

#include <algorithm>
#include <cstring>

using namespace lumenvale;

CMONAPI2 g_CMONAPI2;
CMonAPIDummy *pCMonAPIDummy = nullptr;

namespace {

constexpr int kEdidBlock = 128;
constexpr unsigned char kEdidHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr unsigned char kExtensionCountByte = 126;
constexpr unsigned long kEdidSpeed = 10000;

bool blockSumsToZero(const unsigned char *block)
{
    // The sum wraps at 256 by design: an EDID block's last byte is chosen so that all 128 bytes
    // add up to 0 modulo 256.
    unsigned char sum = 0;
    for (int i = 0; i < kEdidBlock; ++i)
        sum += block[i];
    return sum == 0;
}

// Copies text into a fixed field, cut to fit and always terminated.
template<std::size_t N>
void copyText(char (&field)[N], const char *text)
{
    // strnlen stops at N - 1, which leaves room for the terminator when text is longer than the
    // field.
    const std::size_t n = strnlen(text, N - 1);
    std::memcpy(field, text, n);
    field[n] = '\0';
}

} // namespace

CMONAPI2::CMONAPI2()
{
    (void)InitInstance();
}

// The members' own destructors close the I2C slots and finalise the USB link.
CMONAPI2::~CMONAPI2() = default;

int CMONAPI2::InitInstance()
{
    // With present cleared, transfers return kInterfaceNotPresent until an enumeration has filled
    // the table.
    for (Entry &e : m_entries) {
        e.transportType = kTransportNone;
        e.edidValid = 0;
        e.transportIndex = 0;
        e.present = 0;
    }
    return 1;
}

int CMONAPI2::AreEDIDSame(const unsigned char *a, const unsigned char *b)
{
    return std::memcmp(a, b, kEdidSize) == 0 ? 1 : 0;
}

int CMONAPI2::EnumerateInterfaces(unsigned long flags, unsigned long verbosity)
{
    m_interfaceCount = 0;
    m_verbosity = static_cast<int>(verbosity);
    for (Entry &e : m_entries) {
        e.transportType = kTransportNone;
        e.edidValid = 0;
        e.transportIndex = 0;
        e.present = 0;
        e.duplicate = 0;
    }
    // Both transports are started once per object, whatever their result; later enumerations rely
    // on InitOK() to leave out one that failed.
    if (!m_transportsInitialised) {
        (void)m_i2c.Init();
        (void)m_usb.Init();
        m_transportsInitialised = true;
    }

    int count = 0;
    // I2C entries come first, which fixes the numbering: with two I2C slots and one USB monitor,
    // indexes 0 and 1 are I2C and index 2 is USB with transportIndex 0. A transport that fails to
    // enumerate adds no entries and does not fail the call.
    if (m_i2c.InitOK() && m_i2c.Enumerate() == ddc::kOk) {
        for (int k = 0; k < m_i2c.GetNumDevices() && count < kMaxInterfaces; ++k) {
            Entry &e = m_entries[count++];
            e.transportType = kTransportI2c;
            e.transportIndex = k;
            e.present = 1;
        }
    }
    if (m_usb.InitOK() && m_usb.Enumerate() == ddc::kOk) {
        for (int k = 0; k < m_usb.GetNumDevices() && count < kMaxInterfaces; ++k) {
            Entry &e = m_entries[count++];
            e.transportType = kTransportUsb;
            e.transportIndex = k;
            e.present = 1;
        }
    }
    m_interfaceCount = count;
    if (!(flags & kEnumerateReadEdid))
        return ddc::kOk;

    // Runs after the entries are marked present, because the transfers inside ReadEDID refuse an
    // absent one. A failed read only leaves edidValid at 0.
    for (int i = 0; i < count; ++i)
        m_entries[i].edidValid = ReadEDID(i, m_entries[i].edid) == ddc::kOk ? 1 : 0;

    // Only the later entry of an equal pair is marked. If entries 0, 2 and 3 hold equal valid
    // data, 2 and 3 become duplicates and 0 stays the representative.
    for (int i = 1; i < count; ++i) {
        Entry &e = m_entries[i];
        if (!e.edidValid)
            continue;
        for (int j = 0; j < i; ++j) {
            if (m_entries[j].edidValid && AreEDIDSame(m_entries[j].edid, e.edid)) {
                e.duplicate = 1;
                break;
            }
        }
    }
    return ddc::kOk;
}

int CMONAPI2::GetNumDisplayInterfaces() const
{
    return m_interfaceCount;
}

int CMONAPI2::ReadEDID(unsigned int index, unsigned char *buffer)
{
    if (index < kMaxInterfaces && m_entries[index].transportType == kTransportUsb)
        return ddc::kOk;

    // Data is gathered locally and copied out at the end, so a failed transfer or check leaves the
    // caller's buffer untouched. The zero fill also gives a display without an extension a defined
    // second half, which AreEDIDSame compares too.
    unsigned char edid[kEdidSize] = {};
    unsigned char offset = 0x00;
    // Sets the read position to the start of the EDID; the read that follows continues from there.
    int rc = I2C_WRITE(index, 0xA0, &offset, 1, kEdidSpeed);
    if (rc < 0)
        return rc;
    rc = I2C_READ(index, 0xA0, edid, kEdidBlock, kEdidSpeed);
    if (rc < 0)
        return rc;
    const bool sumOk = blockSumsToZero(edid);
    if (!sumOk)
        return ddc::kEdidChecksum;
    // Needed besides the sum, since a block of 128 zero bytes also adds up to 0.
    if (std::memcmp(edid, kEdidHeader, sizeof kEdidHeader) != 0)
        return ddc::kEdidHeader;

    // A non-zero count means at least one extension block follows. Only the first is read, at
    // offset 0x80 = 128, and it has to pass the sum check but has no fixed header to compare.
    if (edid[kExtensionCountByte] != 0) {
        offset = 0x80;
        rc = I2C_WRITE(index, 0xA0, &offset, 1, kEdidSpeed);
        if (rc < 0)
            return rc;
        rc = I2C_READ(index, 0xA0, edid + kEdidBlock, kEdidBlock, kEdidSpeed);
        if (rc < 0)
            return rc;
        if (!blockSumsToZero(edid + kEdidBlock))
            return ddc::kEdidChecksum;
    }
    std::memcpy(buffer, edid, kEdidSize);
    return ddc::kOk;
}

int CMONAPI2::I2C_WRITE(unsigned int index, unsigned char address, const unsigned char *data,
                        unsigned int length, unsigned long speed)
{
    // The index limit is tested first so that the table is not read out of bounds.
    if (index >= kMaxInterfaces || !m_entries[index].present)
        return ddc::kInterfaceNotPresent;
    // Callers may pass a speed outside the supported range; it is pulled to the nearest limit. The
    // USB branch does not use it.
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    const Entry &e = m_entries[index];
    switch (e.transportType) {
    case kTransportI2c:
        return m_i2c.i2c_write(e.transportIndex, address, data, length, speed);
    case kTransportUsb:
        return m_usb.i2c_write(e.transportIndex, address, data, length);
    default:
        return ddc::kUnknownTransport;
    }
}

int CMONAPI2::I2C_READ(unsigned int index, unsigned char address, unsigned char *data,
                       unsigned int length, unsigned long speed)
{
    if (index >= kMaxInterfaces || !m_entries[index].present)
        return ddc::kInterfaceNotPresent;
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    // Sets the read direction bit, so ReadEDID can pass 0xA0 and have 0xA1 sent on. An address
    // that already has the bit is unchanged.
    address |= 0x01;
    const Entry &e = m_entries[index];
    switch (e.transportType) {
    case kTransportI2c:
        return m_i2c.i2c_read(e.transportIndex, address, data, length, speed);
    case kTransportUsb:
        return m_usb.i2c_read(e.transportIndex, address, data, length);
    default:
        return ddc::kUnknownTransport;
    }
}

int CMONAPI2::GetDisplayInterfaceInfo(unsigned int index, INTERFACE_INFO *info)
{
    if (index >= static_cast<unsigned int>(m_interfaceCount))
        return ddc::kInterfaceIndexOutOfRange;
    const Entry &e = m_entries[index];
    if (!e.present)
        return ddc::kInterfaceNotPresent;
    // The caller must set size before the call. A mismatch means it was built with another
    // structure layout, so nothing is written to it.
    if (info->size != static_cast<int>(sizeof(INTERFACE_INFO)))
        return ddc::kInfoSizeWrong;

    info->transportType = e.transportType;
    std::fill(std::begin(info->reserved), std::end(info->reserved), 0);
    info->modelName[0] = '\0';
    switch (e.transportType) {
    case kTransportI2c:
        copyText(info->interfaceName, "DEV_I2C");
        info->i2cDevice = 1;
        break;
    case kTransportNone:
        copyText(info->interfaceName, "NONE");
        info->i2cDevice = 0;
        break;
    case kTransportUsb:
        copyText(info->interfaceName, "USB");
        info->i2cDevice = 0;
        break;
    default:
        copyText(info->interfaceName, "UNKNOWN");
        break;
    }
    info->edidValid = e.edidValid;
    info->duplicate = e.duplicate;
    std::memcpy(info->edid, e.edid, kEdidSize);

    // USB monitors are described by the identity strings and codes saved during enumeration, while
    // other interfaces get the same fields decoded from the EDID.
    if (e.transportType == kTransportUsb) {
        // The getters copy without a length argument, so the buffer must have this full size;
        // copyText then cuts the text to the field.
        char text[linux_usb::kMaxStringBytes + 1];
        if (m_usb.GetSerialNumber(e.transportIndex, text) == ddc::kOk)
            copyText(info->serialNumber, text);
        if (m_usb.GetProductName(e.transportIndex, text) == ddc::kOk)
            copyText(info->modelName, text);
        unsigned long code = 0;
        if (m_usb.GetVendorProductDigit(e.transportIndex, &code) == ddc::kOk)
            info->vendorProductCode = code;
    } else {
        CDecompile_EDID decoder;
        // Zero means the EDID was decoded. Otherwise the identity fields are emptied, so the
        // caller does not see leftovers in its structure, and the call still returns kOk.
        if (decoder.Decompile_EDID(e.edid) == 0) {
            copyText(info->serialNumber, decoder.serialNumberText);
            copyText(info->modelName, decoder.modelNameText);
            info->vendorProductCode = decoder.vendorProductCode;
        } else {
            info->serialNumber[0] = '\0';
            info->modelName[0] = '\0';
            info->vendorProductCode = 0;
        }
    }
    return ddc::kOk;
}

int CMonAPIDummy::EnumerateInterfaces(unsigned long flags, unsigned long verbosity)
{
    // The forwarding object keeps no table of its own, so an enumeration through one instance
    // renumbers the interfaces for every user of g_CMONAPI2.
    return g_CMONAPI2.EnumerateInterfaces(flags, verbosity);
}

int CMonAPIDummy::GetNumDisplayInterfaces()
{
    return g_CMONAPI2.GetNumDisplayInterfaces();
}

int CMonAPIDummy::GetDisplayInterfaceInfo(unsigned int index, INTERFACE_INFO *info)
{
    return g_CMONAPI2.GetDisplayInterfaceInfo(index, info);
}
