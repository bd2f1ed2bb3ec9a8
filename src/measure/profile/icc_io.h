#pragma once

// The IO the profile tags read and write themselves through: byte reads and
// writes, length and position, with big-endian 16- and 32-bit numbers built
// on the byte operations (ICC profiles store every number big-endian).

#include <QByteArray>

#include <cstdint>

enum icSeekVal : int {
    icSeekSet = 0, // from the start
    icSeekCur = 1, // from the current position
    icSeekEnd = 2, // from the end
};

class CIccIO
{
public:
    virtual ~CIccIO() = default;

    virtual void Close() { }
    // Bytes transferred, or a negative value on an error.
    virtual int Read8(void *buffer, int count) = 0;
    virtual int Write8(const void *buffer, int count) = 0;
    virtual int GetLength() = 0;
    // The new position, or -1.
    virtual int Seek(int offset, icSeekVal origin) = 0;
    virtual int Tell() = 0;

    // Numbers transferred (not bytes); the buffers hold host-order values.
    int Read16(uint16_t *buffer, int count = 1);
    int Write16(const uint16_t *buffer, int count = 1);
    int Read32(uint32_t *buffer, int count = 1);
    int Write32(const uint32_t *buffer, int count = 1);
};

// IO on bytes in memory: tags are written here and handed to the profile
// library as they are.
class CIccMemIO : public CIccIO
{
public:
    CIccMemIO() = default;
    explicit CIccMemIO(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    int Read8(void *buffer, int count) override;
    int Write8(const void *buffer, int count) override;
    int GetLength() override { return int(m_bytes.size()); }
    int Seek(int offset, icSeekVal origin) override;
    int Tell() override { return m_position; }

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    int m_position = 0;
};
