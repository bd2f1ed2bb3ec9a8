/*
 * Formats calibration targets, colour measurements and adjustment results as HTML fragments for
 * the diagnostics report. Each converter takes its record by value and builds a string of
 * captioned lines ending in a break. Colours from targets and measurements pass through one XYZ
 * formatter, which yields bare text without a break, so the caller's template supplies caption and
 * line end. The converters keep no state between calls and can be used in any order.
 */
#include "ui/reports/diagnostics_format.h"
#include "ui/reports/lw_diagnostics_dialog.h"

using namespace DiagnosticsFormat;

QString lw_diagnostics_dialog::CCIEXYZ2Text(CCIEXYZ value)
{
    // The chromaticity is derived from the same XYZ value, so both halves of the text describe one
    // colour.
    const _CIExy xy = value.GetCIExy();
    return QStringLiteral("X=%1 Y=%2 Z=%3 [x=%4 y=%5]")
        .arg(fixed(value.X, 4, 3), fixed(value.Y, 4, 3), fixed(value.Z, 4, 3), fixed(xy.x, 4, 4),
             fixed(xy.y, 4, 4));
}

// The name is escaped here because it is free text; the other lines take the text that the
// target's own getters produce.
QString lw_diagnostics_dialog::CTargetValue2Text(CTargetValue target)
{
    QString text;
    text += tr("&nbsp;Name: %1<br>").arg(outside(target.name));
    text += tr("&nbsp;WhitePoint: %1<br>").arg(target.GetWhitePointString());
    text += tr("&nbsp;Intensity: %1<br>").arg(target.GetTargetIntensityString(true));
    text += tr("&nbsp;BlackLevel: %1<br>").arg(target.GetTargetBlackLevelString());
    text += tr("&nbsp;ContrastRatio: %1<br>").arg(target.GetContrastRatioString());
    text += tr("&nbsp;Gamut: %1<br>").arg(target.GetColorGamutString());
    // Primaries are listed only for a custom gamut; for other types the gamut line above stands
    // alone. The getter fills the three Yxy values by reference, and each is converted to XYZ to
    // share the common formatter.
    if (target.colorGamutType == CTargetValue::ColorGamutCustom) {
        CCIEYxy red, green, blue;
        target.GetCustomColorGamutValues(red, green, blue);
        text += tr("&nbsp;Gamut R: %1<br>").arg(CCIEXYZ2Text(CCIEXYZ(red)));
        text += tr("&nbsp;Gamut G: %1<br>").arg(CCIEXYZ2Text(CCIEXYZ(green)));
        text += tr("&nbsp;Gamut B: %1<br>").arg(CCIEXYZ2Text(CCIEXYZ(blue)));
    }
    text += tr("&nbsp;Gamma: %1<br>").arg(target.GetGammaCurveString(false));
    return text;
}

namespace {

// One line per step, the step's grey level from 0 to 1 first; nothing for a
// series of fewer than two steps.
QString greySeriesText(const QString &line, const QList<CCIEXYZ> &series)
{
    QString text;
    const qsizetype n = series.size();
    // Besides skipping an empty series, this keeps the division by n - 1 below from dividing by
    // zero when there is one step.
    if (n <= 1)
        return text;
    for (qsizetype i = 0; i < n; ++i) {
        // Steps are taken as evenly spaced, by position and not by measured value: with n = 5,
        // index 1 gives 0.250 and index 4 gives 1.000.
        const double level = double(i) / double(n - 1);
        // The caller's template must hold %1 for the level and %2 for the colour.
        text += line.arg(fixed(level, 4, 3), lw_diagnostics_dialog::CCIEXYZ2Text(series[i]));
    }
    return text;
}

} // namespace

// Writes three groups in a fixed order: native, uncorrected and corrected. Only the last two have
// a grey series, which adds no lines when it has fewer than two steps.
QString lw_diagnostics_dialog::CColorValue2Text(CColorValue m)
{
    QString text;
    // The black reading is captioned "B" like blue, in every group.
    text += tr("&nbsp;Native R: %1<br>").arg(CCIEXYZ2Text(m.nativeRed));
    text += tr("&nbsp;Native G: %1<br>").arg(CCIEXYZ2Text(m.nativeGreen));
    text += tr("&nbsp;Native B: %1<br>").arg(CCIEXYZ2Text(m.nativeBlue));
    text += tr("&nbsp;Native W: %1<br>").arg(CCIEXYZ2Text(m.nativeWhite));
    text += tr("&nbsp;Native B: %1<br>").arg(CCIEXYZ2Text(m.nativeBlack));

    text += tr("&nbsp;Uncorr R: %1<br>").arg(CCIEXYZ2Text(m.uncorrectedRed));
    text += tr("&nbsp;Uncorr G: %1<br>").arg(CCIEXYZ2Text(m.uncorrectedGreen));
    text += tr("&nbsp;Uncorr B: %1<br>").arg(CCIEXYZ2Text(m.uncorrectedBlue));
    text += tr("&nbsp;Uncorr W: %1<br>").arg(CCIEXYZ2Text(m.uncorrectedWhite));
    text += tr("&nbsp;Uncorr B: %1<br>").arg(CCIEXYZ2Text(m.uncorrectedBlack));
    // The translated template is passed with its placeholders unfilled, because it is filled once
    // for each grey step.
    text += greySeriesText(tr("&nbsp;Uncorr GR[%1]: %2<br>"), m.uncorrectedGreySeries);

    text += tr("&nbsp;Corr R: %1<br>").arg(CCIEXYZ2Text(m.correctedRed));
    text += tr("&nbsp;Corr G: %1<br>").arg(CCIEXYZ2Text(m.correctedGreen));
    text += tr("&nbsp;Corr B: %1<br>").arg(CCIEXYZ2Text(m.correctedBlue));
    text += tr("&nbsp;Corr W: %1<br>").arg(CCIEXYZ2Text(m.correctedWhite));
    text += tr("&nbsp;Corr B: %1<br>").arg(CCIEXYZ2Text(m.correctedBlack));
    text += greySeriesText(tr("&nbsp;Corr GR[%1]: %2<br>"), m.correctedGreySeries);

    // The matrix appears only when the measurement is flagged as having used it, so a missing
    // section means no correction matrix was applied. Its nine values are printed in storage
    // order, three to a line.
    if (m.sensorCorrectionMatrixUsed) {
        const double *c = m.sensorCorrectionMatrix;
        text += tr("&nbsp;CorMtx:<br>");
        text += QStringLiteral("%1 %2 %3<br>%4 %5 %6<br>%7 %8 %9<br>")
                    .arg(general(c[0], 4), general(c[1], 4), general(c[2], 4), general(c[3], 4),
                         general(c[4], 4), general(c[5], 4), general(c[6], 4), general(c[7], 4),
                         general(c[8], 4));
    }
    return text;
}

// Sensor and profile texts are escaped, while numbers are printed as stored, without scaling: a
// chromaticity word of 640 under a "*1K" caption reads 640, not 0.640. Fields that go through the
// helper below are the ones whose sign bit must count as part of the value; a stored -25536 is
// shown as 40000.
QString lw_diagnostics_dialog::CAdjustValue2Text(CAdjustValue r)
{
    // The chromaticities, length, backlight and temperature are stored as
    // 16-bit words; the monitor and the report treat them as unsigned.
    const auto word = [](qint16 value) { return dec(quint16(value)); };

    QString text;
    text += tr("&nbsp;Sensor: %1 S/N: %2<br>")
                .arg(outside(r.GetSensorModelName()), outside(r.GetSensorSerial()));
    text += tr("&nbsp;Profile Name: %1<br>").arg(outside(r.GetProfileName()));
    text += tr("&nbsp;Profile Desc: %1<br>").arg(outside(r.GetProfileDescription()));
    // Width 0 means no padding, and six significant digits are kept, so 12345.67 hours reads
    // 12345.7.
    text += tr("&nbsp;HoursCal: %1<br>").arg(general(r.hoursOnWhenCalibrated, 0));
    text += tr("&nbsp;CalLength: %1 sec<br>").arg(word(r.calibrationLength));
    text += tr("&nbsp;CalDate: %1<br>").arg(r.calibrationDateTime.toString(Qt::ISODate));
    text += tr("&nbsp;CalOn: %1<br>").arg(flag(r.calibrationOn));
    // The mode is shown as its underlying number, not a name, so renumbering the enumeration would
    // change what a report means.
    text += tr("&nbsp;RGBMode: %1<br>").arg(dec(int(r.GetRGBGainOperationMode())));
    text += tr("&nbsp;brt: %1<br>").arg(dec(r.brightness));
    text += tr("&nbsp;cnt: %1<br>").arg(dec(r.contrast));
    text += tr("&nbsp;gainR: %1<br>").arg(dec(r.gainRed));
    text += tr("&nbsp;gainG: %1<br>").arg(dec(r.gainGreen));
    text += tr("&nbsp;gainB: %1<br>").arg(dec(r.gainBlue));
    text += tr("&nbsp;biasR: %1<br>").arg(dec(r.biasRed));
    text += tr("&nbsp;biasG: %1<br>").arg(dec(r.biasGreen));
    text += tr("&nbsp;biasB: %1<br>").arg(dec(r.biasBlue));
    text += tr("&nbsp;LUTsz: %1<br>").arg(dec(r.lutSize));
    text += tr("&nbsp;ColNo: %1<br>").arg(dec(r.colorPresetNumber));
    text += tr("&nbsp;Rxy*1K: %1 %2<br>").arg(word(r.redX1000), word(r.redY1000));
    text += tr("&nbsp;Gxy*1K: %1 %2<br>").arg(word(r.greenX1000), word(r.greenY1000));
    text += tr("&nbsp;Bxy*1K: %1 %2<br>").arg(word(r.blueX1000), word(r.blueY1000));
    text += tr("&nbsp;Wxy*1K: %1 %2<br>").arg(word(r.whiteX1000), word(r.whiteY1000));
    text += tr("&nbsp;AutoLum: %1<br>").arg(dec(int(r.autoLuminanceState)));
    text += tr("&nbsp;BacklightPWM: %1<br>").arg(word(r.backlightPwm));
    text += tr("&nbsp;InternalTemp: %1<br>").arg(word(r.internalTemperature));
    return text;
}
