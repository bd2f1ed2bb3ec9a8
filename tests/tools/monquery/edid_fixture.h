#pragma once

// Builds EDIDs for the tool's tests: a typical digital EDID 1.3 of a 27-inch
// monitor, changed byte by byte, with the byte sums fixed on output.

#include <QByteArray>
#include <QString>

#include <initializer_list>

class EdidFixture
{
public:
    // 1920x1080 preferred timing (block 1), range limits (2), name "LV2790" (3),
    // serial "SER1" (4); KYV product 0x1234, serial number 305419896, week 12 of
    // 2016, 60 x 34 cm, gamma 2.20, white x and y 0.312.
    static EdidFixture typical()
    {
        EdidFixture f;
        f.set(0, {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
        f.set(8, {0x2F, 0x36, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 12, 26, 1, 3});
        f.set(20, {0x80, 60, 34, 120, 0xEA});
        // Chromaticity: red 0.640/0.330, green 0.300/0.600, blue 0.150/0.060,
        // white 0.3125/0.3125 (high eight bits; the low bits stay zero).
        f.set(25, {0x00, 0x00, 164, 84, 77, 154, 38, 15, 80, 80});
        f.set(35, {0x21, 0x08, 0x00});
        f.set(38, {0xD1, 0xC0, 0x01, 0x80});
        for (int i = 42; i < 54; ++i)
            f.m_base[i] = 0x01;
        f.descriptor(0,
                     {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58, 0x2C, 0x45, 0x00, 0x58,
                      0x54, 0x21, 0x00, 0x00, 0x1E});
        f.descriptor(1,
                     {0x00, 0x00, 0x00, 0xFD, 0x00, 56, 76, 30, 83, 0x11, 0x00, 0x0A, 0x20, 0x20,
                      0x20, 0x20, 0x20, 0x20});
        f.textDescriptor(2, 0xFC, "LV2790\n");
        f.textDescriptor(3, 0xFF, "SER1\n");
        return f;
    }

    EdidFixture &set(int offset, std::initializer_list<int> bytes)
    {
        QByteArray &target = offset < 128 ? m_base : extension();
        int at = offset % 128;
        for (int b : bytes)
            target[at++] = static_cast<char>(b);
        return *this;
    }

    // One of the four 18-byte blocks of the base block.
    EdidFixture &descriptor(int index, std::initializer_list<int> bytes)
    {
        return set(54 + 18 * index, bytes);
    }

    // A text descriptor; the text is padded with blanks to 13 bytes.
    EdidFixture &textDescriptor(int index, int tag, const QByteArray &text)
    {
        const int at = 54 + 18 * index;
        set(at, {0x00, 0x00, 0x00, tag, 0x00});
        QByteArray padded = text.left(13);
        padded.append(QByteArray(13 - padded.size(), ' '));
        for (int i = 0; i < 13; ++i)
            m_base[at + 5 + i] = padded[i];
        return *this;
    }

    // A CEA-861 extension whose detailed timings start at the given offset.
    EdidFixture &ceaExtension(int timingOffset)
    {
        m_base[126] = 1;
        extension();
        m_extension[0] = 0x02;
        m_extension[1] = 0x03;
        m_extension[2] = static_cast<char>(timingOffset);
        return *this;
    }

    // 256 bytes with both byte sums fixed.
    QByteArray bytes() const
    {
        QByteArray base = m_base;
        fixSum(base);
        QByteArray ext = m_extension.isEmpty() ? QByteArray(128, 0) : m_extension;
        if (!m_extension.isEmpty())
            fixSum(ext);
        return base + ext;
    }

private:
    EdidFixture()
        : m_base(128, 0)
    { }

    QByteArray &extension()
    {
        if (m_extension.isEmpty())
            m_extension = QByteArray(128, 0);
        return m_extension;
    }

    static void fixSum(QByteArray &block)
    {
        unsigned int sum = 0;
        for (int i = 0; i < 127; ++i)
            sum += static_cast<unsigned char>(block[i]);
        block[127] = static_cast<char>((256 - sum % 256) % 256);
    }

    QByteArray m_base;
    QByteArray m_extension;
};
