/*
 * Turns the numbers and hex text of the JSON files into integers and bytes, giving nullopt when
 * the text does not parse.
 */
#include "sim/monitor/sim_json.h"

#include <cctype>
#include <cmath>

namespace lumenvale::sim {

std::optional<qint64> jsonInteger(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // A fraction is refused, not rounded: 2.0 gives 2, 2.5 gives nullopt.
        if (std::floor(d) != d)
            return std::nullopt;
        return qint64(d);
    }
    if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        // "0x10" gives 16 and "10" gives 10; hex digits without the prefix, as in "1F", fail.
        const qint64 n = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
            ? text.mid(2).toLongLong(&ok, 16)
            : text.toLongLong(&ok, 10);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<QByteArray> bytesFromHex(const QString &text)
{
    QByteArray digits;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (!isxdigit(c.toLatin1()))
            return std::nullopt;
        digits.append(c.toLatin1());
    }
    // White space is gone by now, so "1 2" is one byte, 0x12.
    if (digits.size() % 2 != 0)
        return std::nullopt;
    return QByteArray::fromHex(digits);
}

QString hexFromBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace lumenvale::sim
