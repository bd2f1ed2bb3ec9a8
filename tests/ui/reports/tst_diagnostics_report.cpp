// The parts of the diagnostics report, built from collected values: texts,
// number formats, the lines each failure gives, and escaping of every value
// that comes from a monitor, a record or the system.

#include "colour/colour_difference.h"
#include "colour/preferences.h"
#include "display/ddc/monapi2.h"
#include "ui/reports/diagnostics_report.h"
#include "ui/reports/lw_diagnostics_dialog.h"

#include <QtTest>

namespace {

// The dump of a colour that was never set; monitorData() expects it for the two primaries it
// leaves out.
const QString kZeroXyz = QStringLiteral("X=0.000 Y=0.000 Z=0.000 [x=0.0000 y=0.0000]");

// Value and maximum default to 0 so that readings which failed can be built from a code and a
// result alone.
DiagnosticsVcpReading reading(quint32 code, int result, quint32 value = 0, quint32 maximum = 0)
{
    DiagnosticsVcpReading r;
    r.code = code;
    r.result = result;
    r.value = value;
    r.maximum = maximum;
    return r;
}

// Takes the stated size and the three channels separately and does not check them against each
// other, so that rows can describe ramps whose lengths disagree.
DiagnosticsGammaRamps ramps(int maximum, int size, int result, QVector<unsigned int> red,
                            QVector<unsigned int> green, QVector<unsigned int> blue)
{
    DiagnosticsGammaRamps r;
    r.maximum = maximum;
    r.size = size;
    r.result = result;
    r.red = red;
    r.green = green;
    r.blue = blue;
    return r;
}

} // namespace

// Lets the struct travel as a test data column through addColumn and QFETCH. The macro has to
// stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(DiagnosticsGammaRamps)

class TestDiagnosticsReport : public QObject
{
    Q_OBJECT

private slots:
    void vcpCodes();
    void headings_data();
    void headings();
    void interfaceHeader_data();
    void interfaceHeader();
    void interfaceEdid();
    void capabilityString_data();
    void capabilityString();
    void vcpValues_data();
    void vcpValues();
    void portMap();
    void monitorData();
    void trackerRecordMissing();
    void trackerRecordStored();
    void gammaRamps_data();
    void gammaRamps();
    void sensor_data();
    void sensor();
    void correctionMatrix_data();
    void correctionMatrix();
    void preferences();
    void folders();
};

void TestDiagnosticsReport::vcpCodes()
{
    const QList<quint32> codes = DiagnosticsReport::vcpRequestCodes();
    // A failed QCOMPARE leaves the function, so the calls to first() and last() below are reached
    // only with a filled list.
    QCOMPARE(codes.size(), 70);
    QMap<quint32, int> perPage;
    // The high byte is the page: 0x106E >> 8 is 0x10, and a plain code such as 0x10 falls on page
    // 0x00.
    for (quint32 code : codes)
        ++perPage[code >> 8];
    // The pages add up to the total: 25 + 20 + 25 = 70. The extra parentheses keep the commas
    // inside the braces from being read as further macro arguments.
    QCOMPARE(perPage, (QMap<quint32, int> {{0x00, 25}, {0x02, 20}, {0x10, 25}}));
    // A set drops repeats, so an equal size means that no code is requested twice.
    QCOMPARE(QSet<quint32>(codes.begin(), codes.end()).size(), 70);
    QCOMPARE(codes.first(), 0x10u);
    QCOMPARE(codes.last(), 0x10F3u);
    // The list is not in numeric order here: 0x106D must come directly after 0x106E. If both were
    // absent, indexOf() would give -1 on the left and 0 on the right, and the check would still
    // fail.
    QCOMPARE(codes.indexOf(0x106D), codes.indexOf(0x106E) + 1);
}

void TestDiagnosticsReport::headings_data()
{
    QTest::addColumn<bool>("withOs");
    QTest::addColumn<QString>("expected");

    const QString version =
        QStringLiteral("<b><u>Lumenvale Version</u></b><br>Version 2.0.1 (Build 7)<br>");
    // Corners are inclusive, so the far one is origin plus size less one. The second screen gives
    // 1920 + 2560 - 1 = 4479 and -200 + 1440 - 1 = 1239; a negative origin is printed as it is.
    const QString rest = QStringLiteral(
        "Qt run version: 6.9.9<br>Qt compiled version: 6.4.2<br><b><u>Date and "
        "Time</u></b><br>2026-12-16T14:30:05<br><b><u>Desktop Geometry</u></b><br>Screen #0 "
        "Geometry (0,0)-(1919,1079) [1920x1080]<br>Screen #0 Available Geometry (0,0)-(1919,1039) "
        "[1920x1040]<br>Screen #1 Geometry (1920,-200)-(4479,1239) [2560x1440]<br>Screen #1 "
        "Available Geometry (1920,-200)-(4479,1239) [2560x1440]<br><b><u>Display "
        "Communications</u></b><br>");
    QTest::newRow("with system name") << true
                                      << version
            + QStringLiteral("<b><u>OS Version</u></b><br>Sysname=Linux nodename=desk&lt;1&gt; "
                             "release=6.1<br>")
            + rest;
    // Without a system name the whole section goes, its heading included, and the Qt lines follow
    // the version directly.
    QTest::newRow("system would not say") << false << version + rest;
}

void TestDiagnosticsReport::headings()
{
    QFETCH(bool, withOs);
    QFETCH(QString, expected);
    DiagnosticsHeadings h;
    h.versionString = QStringLiteral("Version 2.0.1 (Build 7)");
    if (withOs)
        h.osVersion = QStringLiteral("Sysname=Linux nodename=desk<1> release=6.1");
    h.qtRunVersion = QStringLiteral("6.9.9");
    h.qtCompiledVersion = QStringLiteral("6.4.2");
    // The time is passed in rather than read from the clock, which lets the whole text be compared
    // exactly.
    h.now = QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5));
    // Each pair is the full geometry followed by the available one. The first screen loses 40
    // rows, so mixing the two up would show.
    h.screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                 {QRect(1920, -200, 2560, 1440), QRect(1920, -200, 2560, 1440)}};
    QCOMPARE(DiagnosticsReport::headingsText(h), expected);
}

void TestDiagnosticsReport::interfaceHeader_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("transport");
    QTest::addColumn<QString>("expected");

    // The "%1" takes the product name as it should appear in the output, so a row must pass an
    // escaped name here while its product column holds the raw one.
    const QString i2cHead = QStringLiteral(
        "<u>Port #1:</u><br>&nbsp;Duplicate: 0<br>&nbsp;EDID valid:1<br>&nbsp;Model Name: "
        "%1<br>&nbsp;Serial Number: S&amp;N 1<br>&nbsp;Interface name: DEV_I2C<br>&nbsp;Interface "
        "type: 1<br>");
    QTest::newRow("supported") << QStringLiteral("KV-2420") << true << int(kTransportI2c)
                               << i2cHead.arg(QLatin1String("KV-2420"))
            + QStringLiteral("&nbsp;Supported model: 1e6d5b01</b><br>");
    QTest::newRow("unsupported") << QStringLiteral("Other") << false << int(kTransportI2c)
                                 << i2cHead.arg(QLatin1String("Other"))
            + QStringLiteral("&nbsp;<b>Unsupported model: 1e6d5b01</b><br>");
    QTest::newRow("markup in the name shows as written")
        << QStringLiteral("A<b>B") << true << int(kTransportI2c)
        << i2cHead.arg(QLatin1String("A&lt;b&gt;B"))
            + QStringLiteral("&nbsp;Supported model: 1e6d5b01</b><br>");
    // The expected type numbers, 9 here and 1 in the rows above, are written out, so renumbering
    // the transport constants fails this test even though the input uses their names.
    QTest::newRow("USB link")
        << QStringLiteral("KV-3210U") << true << int(kTransportUsb)
        << QStringLiteral("<u>Port #1:</u><br>&nbsp;Duplicate: 0<br>&nbsp;EDID valid:1<br>&nbsp;"
                          "Model Name: KV-3210U<br>&nbsp;Serial Number: S&amp;N 1<br>&nbsp;"
                          "Interface name: USB<br>&nbsp;Interface type: 9<br>&nbsp;Supported "
                          "model: 1e6d5b01</b><br>");
}

void TestDiagnosticsReport::interfaceHeader()
{
    QFETCH(QString, product);
    QFETCH(bool, supported);
    QFETCH(int, transport);
    QFETCH(QString, expected);
    DiagnosticsInterfaceHeader h;
    h.index = 1;
    h.edidValid = 1;
    h.productName = product;
    h.serialNumber = QStringLiteral("S&N 1");
    // The formatter gets the transport's name and its type as separate fields; the pairing is made
    // here.
    h.transportName =
        transport == kTransportUsb ? QStringLiteral("USB") : QStringLiteral("DEV_I2C");
    h.transportType = transport;
    // Printed as lower-case hexadecimal without a prefix, both for supported and for unsupported
    // models.
    h.vendorProductCode = 0x1e6d5b01;
    h.supported = supported;
    QCOMPARE(DiagnosticsReport::interfaceHeaderText(h), expected);
}

void TestDiagnosticsReport::interfaceEdid()
{
    DiagnosticsEdidRead read;
    // A failed read gives one line without the code, and the bytes are not dumped.
    read.result = -21;
    QCOMPARE(DiagnosticsReport::interfaceEdidText(read), QStringLiteral("Error reading EDID<br>"));

    read.result = 0;
    // An EDID block must begin with the bytes 00 FF FF FF FF FF FF 00. With 7F in front the read
    // counts as successful but cannot be decoded.
    read.edid[0] = 0x7F;
    const QString text = DiagnosticsReport::interfaceEdidText(read);
    // The raw bytes are shown even when decoding fails, so the report still holds what the monitor
    // sent.
    QVERIFY(text.startsWith(QLatin1String("EDID Data:<br>&nbsp;00:7f 00 ")));
    QVERIFY(text.endsWith(QLatin1String("Error decoding EDID<br><br>")));
}

void TestDiagnosticsReport::capabilityString_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("capabilities");
    QTest::addColumn<QString>("expected");
    // The lone byte E9 before "<" is not valid UTF-8, yet it has to come out as U+00E9, which is
    // how Latin-1 reads it. In the literal the "<" also ends the hex escape, since it is not a hex
    // digit.
    QTest::newRow("read")
        << 0 << QByteArray("(prot(monitor)type(lcd)model(K\xE9<1>))")
        << QStringLiteral("&nbsp;CapStr: (prot(monitor)type(lcd)model(K\u00E9&lt;1&gt;))<br>");
    // Here the error code is part of the text, unlike in the EDID read.
    QTest::newRow("read error") << -24 << QByteArray()
                                << QStringLiteral("&nbsp;CapStr error: -24<br>");
}

void TestDiagnosticsReport::capabilityString()
{
    QFETCH(int, result);
    QFETCH(QByteArray, capabilities);
    QFETCH(QString, expected);
    DiagnosticsCapabilityRead read;
    read.result = result;
    read.capabilityString = capabilities;
    QCOMPARE(DiagnosticsReport::capabilityStringText(read), expected);
}

void TestDiagnosticsReport::vcpValues_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected");
    // A single failed code does not end the list: an unsupported one shows "N/A", another failure
    // shows its number, and the reading after them is still printed. Codes are padded to four hex
    // digits, and 0xFFFFFFFF must appear as 4294967295, not -1.
    QTest::newRow("every kind of answer")
        << 0
        << QStringLiteral("VCP Values:<br>&nbsp;0010: 80 (100)<br>&nbsp;0212: N/A<br>&nbsp;106e: "
                          "err -26<br>&nbsp;10f3: 4294967295 (4294967295)<br>");
    // The same four readings are passed in this row too, so the single line shows that a failure
    // of the whole read hides whatever was collected.
    QTest::newRow("list stopped by a transport error")
        << -24 << QStringLiteral("Settings: Error -24<br>");
}

void TestDiagnosticsReport::vcpValues()
{
    QFETCH(int, result);
    QFETCH(QString, expected);
    DiagnosticsVcpRead read;
    read.result = result;
    read.readings = {reading(0x10, 0, 80, 100), reading(0x212, CDDCMonitor::kNotSupported),
                     reading(0x106E, -26), reading(0x10F3, 0, 0xFFFFFFFF, 0xFFFFFFFF)};
    QCOMPARE(DiagnosticsReport::vcpValuesText(read), expected);
}

void TestDiagnosticsReport::portMap()
{
    DiagnosticsReport::PortMap map;
    // Ports that are not mapped hold -1 and are still listed, so the text has one line for each of
    // the ten entries whatever was found.
    map.fill(-1);
    map[0] = 1;
    map[1] = 0;
    QCOMPARE(DiagnosticsReport::portMapText(map),
             QStringLiteral("<br><u>PortMap </u><br>&nbsp;0 -> 1<br>&nbsp;1 -> 0<br>&nbsp;2 -> "
                            "-1<br>&nbsp;3 -> -1<br>&nbsp;4 -> -1<br>&nbsp;5 -> -1<br>&nbsp;6 -> "
                            "-1<br>&nbsp;7 -> -1<br>&nbsp;8 -> -1<br>&nbsp;9 -> -1<br>"));
}

void TestDiagnosticsReport::monitorData()
{
    _MonitorData m;
    // Placeholders in a monitor's texts are written as they are.
    m.modelName = QStringLiteral("Desk %2 <b>");
    m.serialNumber = QStringLiteral("S%1");
    m.vendorProductCode = 0x1e6d5b01;
    // Shown as "EnumNum", while the number in the heading comes from the index argument below.
    m.port = 2;
    // The right edge is inclusive: 1920 + 1920 - 1 = 3839.
    m.desktopRect = QRect(1920, 0, 1920, 1080);
    // The sum is 4, giving x = 1 / 4 = 0.2500 and y = 2 / 4 = 0.5000.
    m.edidRed = CCIEXYZ(1, 2, 1);
    m.supported = true;
    m.communicating = true;
    m.monitorPresent = false;
    m.usb = false;
    m.capabilityString = QStringLiteral("(type(lcd)&)");
    m.widthCm = 60;
    m.heightCm = 34;
    m.screenNumber = 1;

    // The record's EDID is left at its default, which is expected to dump just like 256 zero
    // bytes.
    unsigned char edid[256] = {};
    // The EDID part is built with dump_edid() itself, so this test fixes its place at the end of
    // the text and not its own format.
    const QString expected =
        QStringLiteral("<u>Display #4 Desk %2 &lt;b&gt; S/N: S%1 PnPID: 1e6d5b01</u><br>EnumNum: "
                       "2<br>Location: (1920,0)-(3839,1079)<br>EDID Pri R: X=1.000 Y=2.000 "
                       "Z=1.000 [x=0.2500 y=0.5000]<br>EDID Pri G: ")
        + kZeroXyz + QStringLiteral("<br>EDID Pri B: ") + kZeroXyz
        + QStringLiteral("<br>Supported: 1<br>DDC Available: 1<br>Read DDC: 0<br>USB Conn: "
                         "0<br>CapStr: (type(lcd)&amp;)<br>Size: 60x34cm<br>Screen Number: 1<br>")
        + lw_diagnostics_dialog::dump_edid(edid) + QStringLiteral("<br>");
    // The index counts from zero and the heading from one, so 3 is shown as "Display #4".
    QCOMPARE(DiagnosticsReport::monitorDataText(3, m), expected);
}

void TestDiagnosticsReport::trackerRecordMissing()
{
    // An absent record gives this one line, without the target, measurement and adjustment
    // headings.
    QCOMPARE(DiagnosticsReport::trackerRecordText(std::nullopt), QStringLiteral("No Record<br>"));
}

void TestDiagnosticsReport::trackerRecordStored()
{
    _MonitorTrackerRecord record;
    record.target.name = QStringLiteral("Print <proof>");
    record.target.gammaType = CTargetValue::GammaValue;
    record.target.gamma = 2.2;
    record.target.whitePoint = CColorTemperature(6500);
    record.target.intensityType = CTargetValue::IntensityMaximum;
    record.target.colorGamutType = CTargetValue::ColorGamutSRGB;
    // A reference into the record: everything written through m below lands in the record that is
    // dumped.
    CColorValue &m = record.result.colorValue;
    const QList<double> greys {0.004, 0.6, 21.9, 100.0};
    // X and Z scale with Y, so the steps share one chromaticity and differ in luminance only.
    for (double y : greys)
        m.correctedGreySeries << CCIEXYZ(0.9505 * y, y, 1.089 * y);
    // The ends of the series serve as white and black, which ties last() and first() to the
    // ascending order of the list above.
    m.correctedWhite = m.correctedGreySeries.last();
    m.correctedBlack = m.correctedGreySeries.first();
    record.result.SetProfileName(QStringLiteral("proof.icc"));

    const QString text = DiagnosticsReport::trackerRecordText(record);
    QVERIFY(text.startsWith(QLatin1String("Target:<br>&nbsp;Name: Print &lt;proof&gt;<br>")));
    // indexOf() gives -1 for missing text, so the two checks below prove that both headings exist
    // and that the measurements come first.
    const qsizetype measurements = text.indexOf(QLatin1String("Measurements:<br>&nbsp;Native R: "));
    const qsizetype adjust = text.indexOf(QLatin1String("Adjust:<br>&nbsp;Sensor: "));
    QVERIFY(measurements > 0);
    QVERIFY(adjust > measurements);
    QVERIFY(text.endsWith(QLatin1String("&nbsp;InternalTemp: 0<br>")));
    QVERIFY(text.contains(QLatin1String("&nbsp;Profile Name: proof.icc<br>")));

    // One accuracy line per grey step, the darkest included.
    static const QRegularExpression step(
        QStringLiteral("Y=( *[0-9.]+): DeltaE1976=( *[0-9.]+) ,DeltaE94=( *[0-9.]+), "
                       "DeltaE2000=( *[0-9.]+)<br>"));
    QStringList shownY;
    for (auto it = step.globalMatch(text); it.hasNext();)
        shownY << it.next().captured(1);
    // Two decimals turn 0.004 into "0.00", so the darkest step is identified by its place at the
    // front, not by its value.
    QCOMPARE(shownY,
             (QStringList {QStringLiteral("0.00"), QStringLiteral("0.60"), QStringLiteral("21.90"),
                           QStringLiteral("100.00")}));

    // The summary lines come after the steps, averages first.
    CColorCalcUtils calc;
    // The text has already been built, so nothing the calculation does to this copy or to m can
    // change what is checked.
    CTargetValue target = record.target;
    QList<delta_e_point> points;
    // The expected figures come from the same calculator, so the comparison covers which values
    // are shown, their order and their format, not the colour arithmetic itself.
    QCOMPARE(calc.CalculateAllDeltaEResults(&m, &target, points, 0.0), 0);
    delta_e_max_avg_results summary;
    QCOMPARE(calc.CalculateAvgMaxValues(points, summary), 0);
    // Ending the text with the "Adjust:" heading also checks that nothing stands between the
    // summary and the next section.
    const QString averages =
        QStringLiteral("Average DeltaE1976=%1, DeltaE94=%2, DeltaE2000=%3<br>Maximum "
                       "DeltaE1976=%4, DeltaE94=%5, DeltaE2000=%6<br>Adjust:<br>")
            .arg(summary.avgDeltaEab, 4, 'f', 2)
            .arg(summary.avgDeltaE94, 4, 'f', 2)
            .arg(summary.avgDeltaE2000, 4, 'f', 2)
            .arg(summary.maxDeltaEab, 4, 'f', 2)
            .arg(summary.maxDeltaE94, 4, 'f', 2)
            .arg(summary.maxDeltaE2000, 4, 'f', 2);
    // On failure the whole dump is printed, since a bare "contains" would not show which number
    // differs.
    QVERIFY2(text.contains(averages), qPrintable(text));
}

void TestDiagnosticsReport::gammaRamps_data()
{
    QTest::addColumn<DiagnosticsGammaRamps>("ramps");
    QTest::addColumn<QString>("expected");

    // The line with maximum (H) and size (W) is expected even when the read failed; the error
    // follows it.
    QTest::newRow("ramps unreadable")
        << ramps(0, 0, -4, {}, {}, {}) << QStringLiteral("VCG LUT H=0 W=0<br>VCG LUT error -4<br>");
    // The message lists the actual channel lengths 3, 2 and 3, not the stated size.
    QTest::newRow("lengths differ")
        << ramps(65535, 3, 0, {0, 1, 2}, {0, 1}, {0, 1, 2})
        << QStringLiteral("VCG LUT H=65535 W=3<br>VCG LUT sizes unequal or zero 3 2 3<br>");
    // A stated size of 256 does not help when the channels are empty: their own lengths decide.
    QTest::newRow("no entries") << ramps(
        65535, 256, 0, {}, {},
        {}) << QStringLiteral("VCG LUT H=65535 W=256<br>VCG LUT sizes unequal or zero 0 0 0<br>");
    // The maximum is the divisor for the scaled values, so 0 is refused with the same message
    // although the lengths agree.
    QTest::newRow("no maximum") << ramps(
        0, 2, 0, {0, 1}, {0, 1},
        {0, 1}) << QStringLiteral("VCG LUT H=0 W=2<br>VCG LUT sizes unequal or zero 2 2 2<br>");
    // The bracketed level is index / (size - 1), so entry 1 of 3 has 0.5. The channels are divided
    // by the maximum: 32768 / 65535 = 0.500008 and 16384 / 65535 = 0.250004.
    QTest::newRow("three entries")
        << ramps(65535, 3, 0, {0, 32768, 65535}, {0, 16384, 65535}, {0, 0, 65535})
        << QStringLiteral(
               "VCG LUT H=65535 W=3<br>VCG LUT [0] R=0 G=0 B=0 ([0.000000] R=0.000000 G=0.000000 "
               "B=0.000000)<br>VCG LUT [1] R=32768 G=16384 B=0 ([0.500000] R=0.500008 G=0.250004 "
               "B=0.000000)<br>VCG LUT [2] R=65535 G=65535 B=65535 ([1.000000] R=1.000000 "
               "G=1.000000 B=1.000000)<br>");
    // With one entry, size - 1 is 0 and the level would be 0 / 0, so 0 is expected instead. The
    // channels scale as usual: 128 / 255 = 0.501961.
    QTest::newRow("one entry has level 0")
        << ramps(255, 1, 0, {255}, {128}, {0})
        << QStringLiteral("VCG LUT H=255 W=1<br>VCG LUT [0] R=255 G=128 B=0 ([0.000000] "
                          "R=1.000000 G=0.501961 B=0.000000)<br>");
}

void TestDiagnosticsReport::gammaRamps()
{
    // This local variable hides the helper function of the same name, which therefore cannot be
    // called in this function.
    QFETCH(DiagnosticsGammaRamps, ramps);
    QFETCH(QString, expected);
    QCOMPARE(DiagnosticsReport::gammaRampsText(ramps), expected);
}

void TestDiagnosticsReport::sensor_data()
{
    QTest::addColumn<bool>("object");
    QTest::addColumn<bool>("tested");
    QTest::addColumn<QString>("expected");

    const QString identity =
        QStringLiteral("<b><u>Sensor</b></u><br>Model: i1 &lt;Pro&gt;<br>S/N: 12&amp;34<br>");
    // The result is marked valid in this row, yet "None" is all that appears: without a sensor
    // object the readings are not shown.
    QTest::newRow("no sensor object")
        << false << true << QStringLiteral("<b><u>Sensor: </b></u>None<br>");
    QTest::newRow("no completed test") << true << false << identity;
    // Red gives x = 41.24 / 64.43 = 0.6401 and y = 21.26 / 64.43 = 0.3300. Black is never set
    // below, so it must show zeros and not a failed division.
    QTest::newRow("completed test") << true << true
                                    << identity
            + QStringLiteral("Measured White: Y=100.000 x=0.3127 y=0.3290<br>Measured Black: "
                             "Y=0.000 x=0.0000 y=0.0000<br>Measured Red: Y=21.260 x=0.6401 "
                             "y=0.3300<br>Measured Green: Y=71.520 x=0.3000 y=0.6000<br>Measured "
                             "Blue: Y=7.220 x=0.1500 y=0.0600<br>");
}

void TestDiagnosticsReport::sensor()
{
    QFETCH(bool, object);
    QFETCH(bool, tested);
    QFETCH(QString, expected);
    DiagnosticsSensor s;
    s.hasSensorObject = object;
    if (object) {
        s.modelName = QStringLiteral("i1 <Pro>");
        s.serialNumber = QStringLiteral("12&34");
    }
    CAdjustValue result;
    // This flag alone separates the last two rows. The readings are filled in either way, so their
    // absence in the untested row comes from the flag.
    result.valid = tested;
    CColorValue &m = result.colorValue;
    m.correctedWhite = CCIEXYZ(95.047, 100, 108.883);
    m.correctedRed = CCIEXYZ(41.24, 21.26, 1.93);
    m.correctedGreen = CCIEXYZ(35.76, 71.52, 11.92);
    m.correctedBlue = CCIEXYZ(18.05, 7.22, 95.05);
    // The uncorrected readings are not the ones shown.
    m.uncorrectedWhite = CCIEXYZ(1, 1, 1);
    QCOMPARE(DiagnosticsReport::sensorText(s, result), expected);
}

void TestDiagnosticsReport::correctionMatrix_data()
{
    QTest::addColumn<QVector<double>>("matrix");
    QTest::addColumn<QString>("expected");
    // Each number is padded to at least four characters and joined to the next by a space, three
    // to a row.
    QTest::newRow("identity") << QVector<double> {1, 0, 0, 0, 1, 0, 0, 0, 1}
                              << QStringLiteral("CorMtx:<br>   1    0    0<br>   0    1    0<br>  "
                                                " 0    0    1<br><br>");
    // Longer numbers are not cut to the column width, so the rows lose their alignment. 0.0001
    // stays in plain notation while 1e-7 and 12345678 switch to an exponent, as the "g" format
    // does.
    QTest::newRow("six significant digits")
        << QVector<double> {1.23456789, -0.5, 0.0001, 1e-7, 12345678, 0.25, 2, 3, 4}
        << QStringLiteral("CorMtx:<br>1.23457 -0.5 0.0001<br>1e-07 1.23457e+07 0.25<br>   2    3 "
                          "   4<br><br>");
}

void TestDiagnosticsReport::correctionMatrix()
{
    QFETCH(QVector<double>, matrix);
    QFETCH(QString, expected);
    std::array<double, 9> m {};
    // Copies as many values as the row holds, with no bound check, so a row must never have more
    // than nine.
    std::copy(matrix.begin(), matrix.end(), m.begin());
    QCOMPARE(DiagnosticsReport::correctionMatrixText(m), expected);
}

void TestDiagnosticsReport::preferences()
{
    PrefRec p;
    p.CalibrationSteps = 52;
    p.CalibrationPriority = 1;
    p.PrimaryColorSource = 2;
    p.AverageLowLightMeasurements = 3; // written as stored
    p.UseAutoLuminanceIfAvailable = 5; // a switch: written as 0 or 1
    p.UseColorSensorCorrection = 0;
    QCOMPARE(DiagnosticsReport::preferencesText(p),
             QStringLiteral("<b><u>Prefs</u></b><br>Cal Steps: 52<br>Cal Priority: 1<br>Cal "
                            "PriSource: 2<br>Cal Avg: 3<br>Cal AutoLum: 1<br>Cal SensCorr: 0<br>"));
}

void TestDiagnosticsReport::folders()
{
    // The targets folder is not set; its caption must still appear, followed by nothing.
    DiagnosticsFolders f;
    f.preferences = QStringLiteral("/home/a&b/Kyv/Lumenvale II");
    // The closing slash is kept in the output, and the first path gets none added: paths are shown
    // as given apart from escaping.
    f.mcs = QStringLiteral("/home/a&b/Kyv/Lumenvale II/Calibration Settings/");
    f.profilesUser = QStringLiteral("/home/a&b");
    f.profilesShared = QStringLiteral("/home/a&b");
    QCOMPARE(DiagnosticsReport::foldersText(f),
             QStringLiteral("Preferences Folder: /home/a&amp;b/Kyv/Lumenvale II<br>Targets Folder: "
                            "<br>MCS Folder: /home/a&amp;b/Kyv/Lumenvale II/Calibration "
                            "Settings/<br>Color Profile Folder (User): /home/a&amp;b<br>Color "
                            "Profile Folder (Shared): /home/a&amp;b<br>"));
}

QTEST_MAIN(TestDiagnosticsReport)
#include "tst_diagnostics_report.moc"
