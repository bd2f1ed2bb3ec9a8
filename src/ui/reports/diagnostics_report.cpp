/*
 * Turns the plain values a collector gathered into HTML fragments, one function per section of the
 * report. The functions keep no state between calls, so a caller may ask for the sections in
 * whatever order it likes and join the results; databaseText is the one that combines others,
 * calling the monitor, tracker and gamma ramp sections for each screen. Strings from devices and
 * the system pass through outside(), and numbers through the small formatting helpers. Where a
 * read can fail, its result code is looked at first, and an error line takes the place of the
 * values.
 */
#include "ui/reports/diagnostics_report.h"

#include "colour/colour_difference.h"
#include "colour/preferences.h"
#include "ui/reports/diagnostics_format.h"
#include "ui/reports/lw_diagnostics_dialog.h"

#include <QDir>

using namespace DiagnosticsFormat;

namespace {

const QString kBr = QStringLiteral("<br>");

// Expects a line with seven places: the index, then left, top, right, bottom, width and height.
// QRect's right() and bottom() are the last pixel inside the rectangle, so a 1920 by 1080 screen
// at the origin prints (0,0)-(1919,1079) [1920x1080]. All seven values go into one arg() call,
// which fills the places in a single pass.
QString rectangleLine(const QString &line, int index, const QRect &r)
{
    return line.arg(dec(index), dec(r.left()), dec(r.top()), dec(r.right()), dec(r.bottom()),
                    dec(r.width()), dec(r.height()));
}

} // namespace

// The page sits above the low byte, so 0x212 is code 0x12 on page 2 (2 * 256 + 0x12) and 0x10A2 is
// code 0xA2 on page 0x10. The order of the list is the order in which the codes are requested and
// later printed, so a new entry belongs where it should be read, not simply where it sorts.
QList<quint32> DiagnosticsReport::vcpRequestCodes()
{
    // Page 0 is VESA MCCS; pages 2 and 0x10 are the maker's own. 0x106E is
    // read before 0x106D.
    return {
        0x10,   0x12,   0x14,   0x16,   0x18,   0x1A,   0x60,   0x66,   0x59,   0x5A,
        0x5B,   0x5C,   0x5D,   0x5E,   0x6C,   0x6E,   0x70,   0x9B,   0x9C,   0x9D,
        0x9E,   0x9F,   0xA0,   0xFA,   0xFF,

        0x212,  0x213,  0x214,  0x215,  0x216,  0x217,  0x21A,  0x233,  0x242,  0x254,
        0x257,  0x268,  0x29F,  0x2A2,  0x2A3,  0x2B3,  0x2C2,  0x2E8,  0x2EE,  0x2FA,

        0x1050, 0x1051, 0x1052, 0x1053, 0x1054, 0x1055, 0x1056, 0x1057, 0x1058, 0x1059,
        0x105A, 0x105B, 0x105C, 0x1067, 0x1068, 0x1069, 0x106B, 0x106C, 0x106E, 0x106D,
        0x106F, 0x10A2, 0x10D2, 0x10ED, 0x10F3,
    };
}

QString DiagnosticsReport::headingsText(const DiagnosticsHeadings &h)
{
    QString text;
    text += tr("<b><u>Lumenvale Version</u></b><br>");
    text += h.versionString + kBr;
    // Without a system name the whole section is left out, heading included, rather than printed
    // empty.
    if (h.osVersion) {
        text += tr("<b><u>OS Version</u></b><br>");
        text += outside(*h.osVersion) + kBr;
    }
    text += tr("Qt run version: ") + h.qtRunVersion + kBr;
    text += tr("Qt compiled version: ") + h.qtCompiledVersion + kBr;
    text += tr("<b><u>Date and Time</u></b><br>");
    text += h.now.toString(Qt::ISODate) + kBr;
    text += tr("<b><u>Desktop Geometry</u></b><br>");
    // Both texts are looked up once, before the loop. Every screen then prints two lines with the
    // same index, which counts from 0.
    const QString geometry = tr("Screen #%1 Geometry (%2,%3)-(%4,%5) [%6x%7]<br>");
    const QString available = tr("Screen #%1 Available Geometry (%2,%3)-(%4,%5) [%6x%7]<br>");
    for (int i = 0; i < h.screens.size(); ++i) {
        text += rectangleLine(geometry, i, h.screens[i].geometry);
        text += rectangleLine(available, i, h.screens[i].availableGeometry);
    }
    text += tr("<b><u>Display Communications</u></b><br>");
    return text;
}

QString DiagnosticsReport::interfaceCountText(int count)
{
    return tr("Enumerated %1 displays<br>").arg(dec(count));
}

// The port index is printed as it comes, counting from 0, while monitorDataText adds 1 to its
// index. The device's three texts are escaped; the flags and the transport type are shown as bare
// numbers. The product code is written the same way in monitorDataText, so the two sections can be
// matched by eye.
QString DiagnosticsReport::interfaceHeaderText(const DiagnosticsInterfaceHeader &h)
{
    QString text =
        tr("<u>Port #%1:</u><br>&nbsp;Duplicate: %2<br>&nbsp;EDID valid:%3<br>&nbsp;"
           "Model Name: %4<br>&nbsp;Serial Number: %5<br>&nbsp;Interface name: "
           "%6<br>&nbsp;Interface type: %7<br>")
            .arg(dec(h.index), dec(h.duplicate), dec(h.edidValid), outside(h.productName),
                 outside(h.serialNumber), outside(h.transportName), dec(h.transportType));
    // The supported line closes a bold it never opened; kept as it always read.
    text += (h.supported ? tr("&nbsp;Supported model: %1</b><br>")
                         : tr("&nbsp;<b>Unsupported model: %1</b><br>"))
                .arg(hex(h.vendorProductCode, 8));
    return text;
}

// A nonzero result means the bytes must not be shown, so the error text returns before the dump.
QString DiagnosticsReport::interfaceEdidText(const DiagnosticsEdidRead &edid)
{
    if (edid.result != 0)
        return QStringLiteral("Error reading EDID<br>");
    // The argument is const, so the dump works on a local copy whose data() gives a writable
    // pointer.
    auto bytes = edid.edid;
    return lw_diagnostics_dialog::dump_edid(bytes.data()) + kBr;
}

// An error line carries the result code itself. On success Latin-1 turns each byte into exactly
// one character, so bytes outside ASCII cannot make the decoding fail, and the text is escaped
// only after that.
QString DiagnosticsReport::capabilityStringText(const DiagnosticsCapabilityRead &capabilities)
{
    if (capabilities.result != 0)
        return tr("&nbsp;CapStr error: %1<br>").arg(dec(capabilities.result));
    return tr("&nbsp;CapStr: %1<br>")
        .arg(outside(QString::fromLatin1(capabilities.capabilityString)));
}

// There are two levels of failure. A nonzero result for the whole list gives one error line and
// drops the readings; otherwise each code gets its own line. For a single code, 0 prints the value
// with the maximum in brackets, kNotSupported prints N/A, and another result prints err with its
// number, so one refused code does not hide the rest.
QString DiagnosticsReport::vcpValuesText(const DiagnosticsVcpRead &values)
{
    if (values.result != 0)
        return tr("Settings: Error %1<br>").arg(dec(values.result));
    QString text = tr("VCP Values:<br>");
    for (const DiagnosticsVcpReading &r : values.readings) {
        const QString code = hex(r.code, 4);
        if (r.result == 0)
            text += tr("&nbsp;%1: %2 (%3)<br>").arg(code, dec(r.value), dec(r.maximum));
        else if (r.result == CDDCMonitor::kNotSupported)
            text += tr("&nbsp;%1: N/A<br>").arg(code);
        else
            text += tr("&nbsp;%1: err %2<br>").arg(code, dec(r.result));
    }
    return text;
}

// Prints the whole fixed-size map, one line per entry, with no entry skipped for its value.
QString DiagnosticsReport::portMapText(const PortMap &portMap)
{
    QString text = QStringLiteral("<br><u>PortMap </u><br>");
    const QString line = tr("&nbsp;%1 -> %2<br>");
    for (int i = 0; i < DiagnosticsMonitorList::kPortMapSize; ++i)
        text += line.arg(dec(i), dec(portMap[i]));
    return text;
}

// One screen's record, starting with a heading that counts from 1: index 0 prints as Display #1.
// EnumNum below it is the stored port number and is printed unchanged.
QString DiagnosticsReport::monitorDataText(int index, const _MonitorData &m)
{
    QString text;
    text += tr("<u>Display #%1 %2 S/N: %3 PnPID: %4</u><br>")
                .arg(dec(index + 1), outside(m.modelName), outside(m.serialNumber),
                     hex(m.vendorProductCode, 8));
    // As in the geometry lines, the right and bottom edges are the last pixels inside the
    // rectangle, not one past them.
    const QRect &r = m.desktopRect;
    text += tr("EnumNum: %1<br>Location: (%2,%3)-(%4,%5)<br>")
                .arg(dec(m.port), dec(r.left()), dec(r.top()), dec(r.right()), dec(r.bottom()));
    text += tr("EDID Pri R: %1<br>EDID Pri G: %2<br>EDID Pri B: %3<br>")
                .arg(lw_diagnostics_dialog::CCIEXYZ2Text(m.edidRed),
                     lw_diagnostics_dialog::CCIEXYZ2Text(m.edidGreen),
                     lw_diagnostics_dialog::CCIEXYZ2Text(m.edidBlue));
    text += tr("Supported: %1<br>DDC Available: %2<br>Read DDC: %3<br>USB Conn: %4<br>CapStr: "
               "%5<br>Size: %6x%7cm<br>")
                .arg(flag(m.supported), flag(m.communicating), flag(m.monitorPresent), flag(m.usb),
                     outside(m.capabilityString), dec(m.widthCm), dec(m.heightCm));
    text += tr("Screen Number: %1<br>").arg(dec(m.screenNumber));
    // The copy gives the dump a writable buffer while the monitor record stays const.
    auto edid = m.edid;
    text += lw_diagnostics_dialog::dump_edid(edid.data()) + kBr;
    return text;
}

// Without a stored record only the No Record line appears. Otherwise the order is target,
// measurements, one line per grey step, averages, maxima and adjustment. The colour differences
// are not stored; they are worked out here from the stored measurement and target, so the figures
// follow the current calculation code.
QString DiagnosticsReport::trackerRecordText(const std::optional<_MonitorTrackerRecord> &stored)
{
    if (!stored)
        return tr("No Record<br>");
    QString text;
    text += tr("Target:<br>%1").arg(lw_diagnostics_dialog::CTargetValue2Text(stored->target));
    const CColorValue &measured = stored->result.colorValue;
    text += tr("Measurements:<br>%1").arg(lw_diagnostics_dialog::CColorValue2Text(measured));

    // Every grey step counts, the darkest included.
    const CColorCalcUtils calc;
    // The stored record is const, so the calculation is handed its own copy of the target through
    // a plain pointer.
    CTargetValue target = stored->target;
    QList<delta_e_point> points;
    (void)calc.CalculateAllDeltaEResults(&measured, &target, points, 0.0);
    const QString line = tr("Y=%1: DeltaE1976=%2 ,DeltaE94=%3, DeltaE2000=%4<br>");
    for (const delta_e_point &p : points)
        text += line.arg(fixed(p.Y, 4, 2), fixed(p.deltaEab, 4, 2), fixed(p.deltaE94, 4, 2),
                         fixed(p.deltaE2000, 4, 2));
    // The averages and maxima come from the same list of points as the lines above, so the summary
    // always covers exactly the steps that were printed.
    delta_e_max_avg_results summary;
    (void)calc.CalculateAvgMaxValues(points, summary);
    text += tr("Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3<br>")
                .arg(fixed(summary.avgDeltaEab, 4, 2), fixed(summary.avgDeltaE94, 4, 2),
                     fixed(summary.avgDeltaE2000, 4, 2));
    text += tr("Maximum DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3<br>")
                .arg(fixed(summary.maxDeltaEab, 4, 2), fixed(summary.maxDeltaE94, 4, 2),
                     fixed(summary.maxDeltaE2000, 4, 2));
    text += tr("Adjust:<br>%1").arg(lw_diagnostics_dialog::CAdjustValue2Text(stored->result));
    return text;
}

// The line with H and W is written before the checks, so it also appears above an error. After
// that come the read error, the size check and one line per entry, each with the raw values
// followed by the same values as fractions.
QString DiagnosticsReport::gammaRampsText(const DiagnosticsGammaRamps &ramps)
{
    QString text = tr("VCG LUT H=%1 W=%2<br>").arg(dec(ramps.maximum), dec(ramps.size));
    if (ramps.result != 0)
        return text + tr("VCG LUT error %1<br>").arg(dec(ramps.result));
    // The loop below indexes all three channels with one counter, so their lengths must match. The
    // maximum must be at least 1 because it divides every entry. When the check fails, the three
    // lengths are printed, and the line above already shows the maximum and the size.
    const auto length = ramps.red.size();
    if (ramps.maximum < 1 || ramps.size < 1 || length != ramps.green.size()
        || length != ramps.blue.size() || length == 0) {
        return text
            + tr("VCG LUT sizes unequal or zero %1 %2 %3<br>")
                  .arg(dec(ramps.red.size()), dec(ramps.green.size()), dec(ramps.blue.size()));
    }
    const QString line = tr("VCG LUT [%1] R=%2 G=%3 B=%4 ([%5] R=%6 G=%7 B=%8)<br>");
    // Held as a double so that the divisions below keep their fractions; dividing two integers
    // would give 0 for every entry below the maximum.
    const double maximum = ramps.maximum;
    // A one-entry ramp has only level 0.
    const double lastIndex = ramps.size > 1 ? double(ramps.size - 1) : 1.0;
    // With size 256 and maximum 65535, entry 128 is at position 128 / 255, about 0.501961. A red
    // value of 32896 there is 32896 / 65535, also about 0.501961, so an unchanged ramp shows the
    // same number in both places.
    for (qsizetype j = 0; j < length; ++j) {
        const unsigned int r = ramps.red[j], g = ramps.green[j], b = ramps.blue[j];
        text +=
            line.arg(dec(j), dec(r), dec(g), dec(b), fixed(double(j) / lastIndex, 5, 6),
                     fixed(r / maximum, 5, 6), fixed(g / maximum, 5, 6), fixed(b / maximum, 5, 6));
    }
    return text;
}

// The heading is written even when the list is empty. A screen's position in the list becomes its
// display number, so the order of the list matters.
QString DiagnosticsReport::databaseText(const QList<DiagnosticsScreenRecord> &screens)
{
    QString text = QStringLiteral("<br><b><u>Database</u></b><br>");
    for (int i = 0; i < screens.size(); ++i) {
        const DiagnosticsScreenRecord &s = screens[i];
        text += monitorDataText(i, s.monitor);
        text += trackerRecordText(s.stored);
        text += gammaRampsText(s.ramps);
        text += kBr;
    }
    return text;
}

// Three outcomes are possible: None without a sensor object, model and serial number alone when
// the test result is not marked valid, or both followed by the five measured colours.
QString DiagnosticsReport::sensorText(const DiagnosticsSensor &sensor,
                                      const CAdjustValue &testResult)
{
    // The tags close in the wrong order; kept as the report always read.
    if (!sensor.hasSensorObject)
        return tr("<b><u>Sensor: </b></u>None<br>");
    QString text = tr("<b><u>Sensor</b></u><br>Model: %1<br>S/N: %2<br>")
                       .arg(outside(sensor.modelName), outside(sensor.serialNumber));
    if (!testResult.valid)
        return text;
    const CColorValue &m = testResult.colorValue;
    // Each caption takes luminance Y first and then the chromaticity x and y. The XYZ reading is
    // converted here, so the caller passes the stored value as it is.
    const auto line = [](const QString &caption, const CCIEXYZ &reading) {
        const CCIEYxy yxy = reading.GetCIEYxy();
        return caption.arg(fixed(yxy.Y, 4, 3), fixed(yxy.x, 4, 4), fixed(yxy.y, 4, 4));
    };
    text += line(tr("Measured White: Y=%1 x=%2 y=%3<br>"), m.correctedWhite);
    text += line(tr("Measured Black: Y=%1 x=%2 y=%3<br>"), m.correctedBlack);
    text += line(tr("Measured Red: Y=%1 x=%2 y=%3<br>"), m.correctedRed);
    text += line(tr("Measured Green: Y=%1 x=%2 y=%3<br>"), m.correctedGreen);
    text += line(tr("Measured Blue: Y=%1 x=%2 y=%3<br>"), m.correctedBlue);
    return text;
}

// The nine values are printed row by row: c[0] to c[2] make the first line and c[6] to c[8] the
// last.
QString DiagnosticsReport::correctionMatrixText(const std::array<double, 9> &c)
{
    return tr("CorMtx:<br>")
        + QStringLiteral("%1 %2 %3<br>%4 %5 %6<br>%7 %8 %9<br><br>")
              .arg(general(c[0], 4), general(c[1], 4), general(c[2], 4), general(c[3], 4),
                   general(c[4], 4), general(c[5], 4), general(c[6], 4), general(c[7], 4),
                   general(c[8], 4));
}

QString DiagnosticsReport::preferencesText(const PrefRec &p)
{
    // The setting lines stay untranslated so support reads them alike.
    QString text = tr("<b><u>Prefs</u></b><br>");
    text += QStringLiteral("Cal Steps: %1<br>").arg(dec(p.CalibrationSteps));
    text += QStringLiteral("Cal Priority: %1<br>").arg(dec(p.CalibrationPriority));
    text += QStringLiteral("Cal PriSource: %1<br>").arg(dec(p.PrimaryColorSource));
    text += QStringLiteral("Cal Avg: %1<br>").arg(dec(p.AverageLowLightMeasurements));
    // The two switches are stored as numbers, so a nonzero value counts as on.
    text += QStringLiteral("Cal AutoLum: %1<br>").arg(flag(p.UseAutoLuminanceIfAvailable != 0));
    text += QStringLiteral("Cal SensCorr: %1<br>").arg(flag(p.UseColorSensorCorrection != 0));
    return text;
}

QString DiagnosticsReport::foldersText(const DiagnosticsFolders &f)
{
    // Separators are changed to the platform's own form first and the result is escaped
    // afterwards, so the escaping covers the exact text that is shown.
    const auto path = [](const QString &folder) {
        return outside(QDir::toNativeSeparators(folder));
    };
    QString text;
    text += tr("Preferences Folder: %1<br>").arg(path(f.preferences));
    text += tr("Targets Folder: %1<br>").arg(path(f.targets));
    text += tr("MCS Folder: %1<br>").arg(path(f.mcs));
    text += tr("Color Profile Folder (User): %1<br>").arg(path(f.profilesUser));
    text += tr("Color Profile Folder (Shared): %1<br>").arg(path(f.profilesShared));
    return text;
}
