#pragma once

// Builds record bytes by hand, field by field, big-endian as the data files
// store them; the golden fixtures of the record tests are made with it, so they
// do not depend on the stream code under test.

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>

#include <bit>
#include <utility>

class RecordBytes
{
public:
    RecordBytes &u8(unsigned char v)
    {
        m_data.append(static_cast<char>(v));
        return *this;
    }
    RecordBytes &boolean(bool v) { return u8(v ? 1 : 0); }
    RecordBytes &u16(quint16 v)
    {
        return u8(static_cast<unsigned char>(v >> 8)).u8(static_cast<unsigned char>(v));
    }
    RecordBytes &u32(quint32 v)
    {
        return u16(static_cast<quint16>(v >> 16)).u16(static_cast<quint16>(v));
    }
    RecordBytes &i32(qint32 v) { return u32(static_cast<quint32>(v)); }
    RecordBytes &f64(double v)
    {
        const auto bits = std::bit_cast<quint64>(v);
        return u32(static_cast<quint32>(bits >> 32)).u32(static_cast<quint32>(bits));
    }
    // Three doubles, in the order given (X, Y, Z or Y, x, y).
    RecordBytes &triple(double a, double b, double c) { return f64(a).f64(b).f64(c); }
    RecordBytes &string(const QString &s)
    {
        if (s.isNull())
            return u32(0xFFFFFFFF);
        u32(static_cast<quint32>(s.size() * 2));
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    // Julian day, milliseconds since midnight, Qt::TimeSpec.
    RecordBytes &dateTime(const QDateTime &d)
    {
        if (!d.isValid())
            return u32(0).u32(0xFFFFFFFF).u8(0xFF);
        return u32(static_cast<quint32>(d.date().toJulianDay()))
            .u32(static_cast<quint32>(d.time().msecsSinceStartOfDay()))
            .u8(d.timeSpec() == Qt::UTC ? 0x02 : 0xFF);
    }
    // A white point given in kelvin.
    RecordBytes &whiteKelvin(quint16 kelvin, bool native = false)
    {
        return i32(64223).i32(101).boolean(true).u16(kelvin).boolean(native);
    }
    // A white point given by chromaticity.
    RecordBytes &whiteXy(double x, double y, bool native = false)
    {
        return i32(64223).i32(101).boolean(false).f64(x).f64(y).boolean(native);
    }
    RecordBytes &spline(qint32 kind, const QList<std::pair<double, double>> &points,
                        bool valid = true, double min = 0.0, double max = 1.0, double tension = 1.0,
                        double bias = 0.0)
    {
        i32(64222).i32(101).i32(kind).f64(min).f64(max).f64(tension).f64(bias).boolean(valid);
        i32(static_cast<qint32>(points.size()));
        for (const auto &p : points)
            f64(p.first).f64(p.second);
        return *this;
    }
    RecordBytes &bytes(const QByteArray &raw)
    {
        m_data.append(raw);
        return *this;
    }
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
};

// What a record writes at stream version 12, big-endian.
template<typename Record>
QByteArray streamed(const Record &record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << record;
    return bytes;
}

// Reads one record; returns the stream status.
template<typename Record>
QDataStream::Status readInto(Record &record, const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    stream >> record;
    return stream.status();
}
