/*
 * Moves 16- and 32-bit numbers through an IO object one at a time, swapping between host and
 * big-endian order around its Read8 and Write8, and implements those calls on a byte array in
 * memory. Memory reads, writes and seeks share one position, which stays within the array's
 * length.
 */
#include "measure/profile/icc_io.h"

#include <QtEndian>

#include <cstring>

namespace {

// Big-endian numbers on top of the byte reads and writes; the count of whole
// numbers transferred.
template<typename T>
int readNumbers(CIccIO &io, T *buffer, int count)
{
    int done = 0;
    for (; done < count; ++done) {
        uchar bytes[sizeof(T)];
        // A number cut short ends the loop with its bytes already consumed: with 6 bytes left in a
        // CIccMemIO, reading two 32-bit numbers returns 1 and leaves the position at the end.
        if (io.Read8(bytes, int(sizeof(T))) != int(sizeof(T)))
            break;
        buffer[done] = qFromBigEndian<T>(bytes);
    }
    return done;
}

template<typename T>
int writeNumbers(CIccIO &io, const T *buffer, int count)
{
    int done = 0;
    for (; done < count; ++done) {
        uchar bytes[sizeof(T)];
        qToBigEndian<T>(buffer[done], bytes);
        if (io.Write8(bytes, int(sizeof(T))) != int(sizeof(T)))
            break;
    }
    return done;
}

} // namespace

int CIccIO::Read16(uint16_t *buffer, int count)
{
    return readNumbers(*this, buffer, count);
}

int CIccIO::Write16(const uint16_t *buffer, int count)
{
    return writeNumbers(*this, buffer, count);
}

int CIccIO::Read32(uint32_t *buffer, int count)
{
    return readNumbers(*this, buffer, count);
}

int CIccIO::Write32(const uint32_t *buffer, int count)
{
    return writeNumbers(*this, buffer, count);
}

int CIccMemIO::Read8(void *buffer, int count)
{
    if (count <= 0)
        return 0;
    const int available = int(m_bytes.size()) - m_position;
    const int n = available < count ? available : count;
    if (n <= 0)
        return 0;
    std::memcpy(buffer, m_bytes.constData() + m_position, size_t(n));
    m_position += n;
    return n;
}

int CIccMemIO::Write8(const void *buffer, int count)
{
    if (count <= 0)
        return 0;
    const int end = m_position + count;
    // Grows only for the part past the end: 4 bytes written at position 8 of 10 make the array 12
    // long.
    if (end > m_bytes.size())
        m_bytes.resize(end);
    std::memcpy(m_bytes.data() + m_position, buffer, size_t(count));
    m_position = end;
    return count;
}

int CIccMemIO::Seek(int offset, icSeekVal origin)
{
    long base = 0;
    switch (origin) {
    case icSeekSet:
        base = 0;
        break;
    case icSeekCur:
        base = m_position;
        break;
    case icSeekEnd:
        base = long(m_bytes.size());
        break;
    default:
        return -1;
    }
    const long target = base + offset;
    // The end itself is allowed, so that writes can append. Beyond it, Write8 would leave a gap of
    // uninitialised bytes.
    if (target < 0 || target > long(m_bytes.size()))
        return -1;
    m_position = int(target);
    return m_position;
}
