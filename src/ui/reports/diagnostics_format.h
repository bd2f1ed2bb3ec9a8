#pragma once

// Number and text formats of the diagnostics report. The report fills its
// templates in one pass (QString::arg with all values at once), so a value that
// itself holds "%1" is written as it is and never filled again.

#include <QString>

namespace DiagnosticsFormat {

// Plain decimal.
template<typename Integer>
inline QString dec(Integer value)
{
    return QString::number(value);
}

// Fixed point, `decimals` places, right-aligned in at least `width` characters.
inline QString fixed(double value, int width, int decimals)
{
    return QStringLiteral("%1").arg(value, width, 'f', decimals);
}

// Six significant digits, fixed or exponent form, whichever is shorter,
// right-aligned in at least `width` characters.
inline QString general(double value, int width)
{
    return QStringLiteral("%1").arg(value, width, 'g', 6);
}

// Lower-case hex, zero-padded to `digits`.
inline QString hex(unsigned long long value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

inline QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A value from outside the program, safe to place in the report's HTML.
inline QString outside(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace DiagnosticsFormat
