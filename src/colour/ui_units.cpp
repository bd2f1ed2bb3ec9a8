/*
 * Converts luminance between cd/m2 and the unit chosen in the preferences and formats it for
 * display. The conversions and the unit text all ask IsFootLambertsUnits at each call, so a
 * changed preference takes effect at once.
 */
#include "colour/ui_units.h"

#include "colour/preferences.h"
#include "services/master_control_services.h"

#include <QCoreApplication>

#include <cmath>

namespace {
constexpr unsigned char kLuminanceUnitsFootLamberts = 1;
}

bool IsFootLambertsUnits()
{
    // Until the settings exist the answer is false, so values pass through in cd/m2.
    return pMasterControl && pMasterControl->GetPreferences()
        && pMasterControl->GetPreferences()->LuminanceUnits == kLuminanceUnitsFootLamberts;
}

double UIUnitsToCandelas(double value)
{
    return IsFootLambertsUnits() ? value * kCandelasPerFootLambert : value;
}

double CandelasToUIUnits(double candelas)
{
    return IsFootLambertsUnits() ? candelas / kCandelasPerFootLambert : candelas;
}

QString UILuminanceUnitsText()
{
    if (IsFootLambertsUnits())
        return QCoreApplication::translate("QObject", "fL", "foot Lamberts units");
    return QCoreApplication::translate("QObject", "cd/m2", "candelas units");
}

QString CandelasToDisplayText(double candelas, int minDecimals, bool withUnits)
{
    const double value = CandelasToUIUnits(candelas);
    int decimals = 0;
    // A non-finite value would make the decimal count undefined; it gets none.
    if (value > 0.0 && std::isfinite(value)) {
        // This gives at least two significant digits: 0.05 has a floor of -2 and gets 3 decimals,
        // 5.2 gets 1, and 120 comes out at -1 and is cut to 0.
        const double wanted = 1.0 - std::floor(std::log10(value));
        decimals = wanted < 1.0 ? 0 : static_cast<int>(wanted);
    }
    if (minDecimals >= 0 && minDecimals > decimals)
        decimals = minDecimals;
    if (withUnits)
        return QStringLiteral("%L1 %2").arg(value, 0, 'f', decimals).arg(UILuminanceUnitsText());
    return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}
