#include "display/ddc/decompile_edid.h"
#include "tools/monquery/edid_text_dump.h"

#include "edid_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The typical fixture, decoded and dumped in full.
const char *const kTypicalDump = R"( -- EDID DATA DUMP TEXT --
Manufacturer Code: KYV
Product Code (HEX): 1234
Product Code (DEC): 4660
(Microsoft INF ID: KYV1234)
Serial Number (DEC): 305419896
Serial Number (HEX): 12345678
Week of Manufacture: 12
Year of Manufacture: 2016

EDID Version: 1
EDID Revision: 3
Extension Flag: 0

Video:
   Input Signal: DIGITAL
   DFP Compatible: NO

Max Image Size H: 60 cm
Max Image Size V: 34 cm
DPMS Stand By: YES
DPMS Suspend: YES
DPMS Active Off: YES
GTF Support: NO
Standard Default Color Space: NO
Preferred Timing Mode: YES
Display Type: RGB Color

Color:
   Gamma: 2.20
   Red x: 0.641
   Red y: 0.328
   Green x: 0.301
   Green y: 0.602
   Blue x: 0.148
   Blue y: 0.059
   White x: 0.312
   White y: 0.312

Established Timings: 
   640x480 @ 60 Hz
   800x600 @ 60 Hz
   1024x768 @ 60 Hz

Standard Timing #1:
   Horizontal Active Pixels: 1920
   Aspect Ratio: 16:9
   (1080 active lines)
   Refresh Rate: 60 Hz

Standard Timing #2:
   Horizontal Active Pixels: 256
   Aspect Ratio: 5:4
   (204 active lines)
   Refresh Rate: 60 Hz

Standard Timing #3:
   NOT USED

Standard Timing #4:
   NOT USED

Standard Timing #5:
   NOT USED

Standard Timing #6:
   NOT USED

Standard Timing #7:
   NOT USED

Standard Timing #8:
   NOT USED

Detailed Timing (block #1):  ---Preferred Timing Mode---
   Pixel Clock: 148.50 MHz
   Horizontal Active: 1920 pixels
   Horizontal Blanking: 280 pixels
   Vertical Active: 1080 lines
   Vertical Blanking: 45 lines
   (Horizontal Frequency: 67.50 kHz)
   (Vertical Frequency: 60.0 Hz)
   Horizontal Sync Offset: 88 pixels
   Horizontal Sync Width: 44 pixels
   Vertical Sync Offset: 4 lines
   Vertical Sync Width: 5 lines
   Horizontal Border: 0 pixels
   Vertical Border: 0 lines
   Horizontal Image Size: 600 mm
   Vertical Image Size: 340 mm
   Interlaced: NO
   Image: Normal Display
   Sync: Digital Separate
   Positive H Sync Polarity
   Positive V Sync Polarity

Monitor Range Limits (block #2):
   Minimum Vertical Rate: 56 Hz
   Maximum Vertical Rate: 76 Hz
   Minimum Horizontal Rate: 30 kHz
   Maximum Horizontal Rate: 83 kHz
   Maximum Pixel Clock: 170 MHz
   GTF Data: 00 0a 20 20 20 20 20 20

Monitor Name (block #3): LV2790

Monitor Serial Number (block #4): SER1

Full serial number: SER1
Full model name: LV2790
)";

// Returns a marker text for a refused EDID, because QVERIFY cannot be used in a function that
// returns a value. The marker has no line end, so linesOf() turns it into an empty list and the
// size check in variants() fails.
QString dump(const QByteArray &edid, int mask = 0)
{
    CDecompile_EDID decoder;
    if (decoder.Decompile_EDID(reinterpret_cast<const unsigned char *>(edid.constData()))
        != kEdidOk)
        return QStringLiteral("<EDID refused>");
    return QString::fromLatin1(dump_edid_text(decoder, mask));
}

// Expects text that ends with CR LF: "a\r\nb\r\n" splits into a, b and an empty rest, which is
// dropped. Without the final line end a real line would be lost instead.
QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the final line end
    return lines;
}

// True when the lines of part appear one after another in lines.
bool containsRun(const QStringList &lines, const QStringList &part)
{
    // The last start tried is the one where part just fits: two lines within five are tried at 0
    // to 3. A part longer than lines never enters the loop and gives false, while an empty part
    // matches at once.
    for (qsizetype start = 0; start + part.size() <= lines.size(); ++start) {
        if (lines.mid(start, part.size()) == part)
            return true;
    }
    return false;
}

} // namespace

class TestEdidTextDump : public QObject
{
    Q_OBJECT

private slots:
    void typicalEdidInFull();
    void variants_data();
    void variants();
    void maskedText();
    void longestTextIsNotCut();
    void randomEdidsDumpWhole();
};

void TestEdidTextDump::typicalEdidInFull()
{
    const QString text = dump(EdidFixture::typical().bytes());
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // Once all CR LF pairs are removed, a line feed that is still there had no carriage return
    // before it.
    QVERIFY2(!QString(text).remove(QStringLiteral("\r\n")).contains(QLatin1Char('\n')),
             "every line ends with CR LF");
    // The expected text is a raw string with plain line feeds, so it is converted before the
    // comparison.
    QCOMPARE(
        text,
        QString::fromLatin1(kTypicalDump).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
}

namespace {

// The braces' backing array lives as long as this namespace-scope list, so the data rows can pass
// it on freely. The same 18 bytes serve as a base-block descriptor and, through set(), as an
// extension timing.
const std::initializer_list<int> kDtd1080p = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                              0x2C, 0x45, 0x00, 0x58, 0x54, 0x21, 0x00, 0x00, 0x1E};
// The decimal entries are the minimum and maximum vertical rate, then the minimum and maximum
// horizontal rate. They differ from the 56, 76, 30 and 83 of the typical fixture, so a dump shows
// which range it came from.
const std::initializer_list<int> kRange = {0x00, 0x00, 0x00, 0xFD, 0x00, 40,   90,   31,   99,
                                           0x11, 0x00, 0x0A, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
// Can stand between expected lines because the dump has no line consisting of just these two
// characters, and lines are compared whole.
const QString kRunBreak = QStringLiteral("--");

} // namespace

// Each row starts from a new typical fixture. Lines are matched exactly, including their
// indentation and a blank after an empty caption. Descriptors are counted from 0 in the fixture
// but from 1 in the dump, so descriptor(3) is block #4.
void TestEdidTextDump::variants_data()
{
    QTest::addColumn<QByteArray>("edid");
    // Runs of consecutive lines that must appear, separated by "--".
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The first of four 18-byte descriptors starts at byte 54. In the typical fixture they hold a
    // timing, the range limits, the name and the serial number, in that order.
    const int dtd0 = 54;
    const int range1 = 54 + 18;

    // 0x5A is 0101 1010 in binary. Bit 7 clear means analog, bits 6-5 = 10 select the
    // 1.000V/0.400V level, and bits 4, 3 and 1 give setup, separate sync and sync on green. Bits 2
    // and 0 are clear, hence the two NO lines.
    QTest::newRow("analog input") << EdidFixture::typical().set(20, {0x5A}).bytes()
                                  << QStringList {"   Input Signal: ANALOG",
                                                  "   Setup: YES",
                                                  "   Sync on Green: YES",
                                                  "   Composite Sync: NO",
                                                  "   Separate Sync: YES",
                                                  "   V Sync Serration: NO",
                                                  "   V Signal Level: 1.000V/0.400V (1.4V p-p)",
                                                  ""}
                                  << QStringList {"   DFP Compatible: NO",
                                                  "   DFP Compatible: YES"};
    // Bit 7 makes the input digital and bit 0 reports DFP. The typical fixture is EDID 1.3, where
    // the bits between carry no colour depth.
    QTest::newRow("DFP compatible")
        << EdidFixture::typical().set(20, {0x81}).bytes()
        << QStringList {"   Input Signal: DIGITAL", "   DFP Compatible: YES", ""}
        << QStringList {"   Setup: NO"};
    // EDID 1.4 gives a digital input a colour depth and an interface, and
    // its feature bits 4-3 the colour encodings.
    QTest::newRow("EDID 1.4 digital: depth and interface in place of DFP")
        << EdidFixture::typical().set(18, {1, 4}).set(20, {0xA5}).bytes()
        << QStringList {"   Input Signal: DIGITAL", "   Color Bit Depth: 8 Bits per Primary Color",
                        "   Digital Interface: DisplayPort", ""}
        << QStringList {"   DFP Compatible: NO", "   DFP Compatible: YES"};
    // The same 0x81 as in the DFP row above, so only the version decides between the two readings:
    // depth code 000 is undefined and interface code 0001 is DVI.
    QTest::newRow("EDID 1.4 digital: bit 0 alone is DVI")
        << EdidFixture::typical().set(18, {1, 4}).set(20, {0x81}).bytes()
        << QStringList {"   Color Bit Depth: Undefined", "   Digital Interface: DVI", ""}
        << QStringList {"   DFP Compatible: YES"};
    QTest::newRow("EDID 1.4 digital: colour formats in place of the display type")
        << EdidFixture::typical().set(18, {1, 4}).set(20, {0xA5}).bytes()
        << QStringList {"Preferred Timing Mode: YES",
                        "Supported Color Formats: RGB 4:4:4, YCrCb 4:4:4", ""}
        << QStringList {"Display Type: RGB Color"};
    // 0xE2 clears bits 4-3 of the feature byte and keeps the preferred-timing bit. Read as a
    // display type the code 00 would mean monochrome.
    QTest::newRow("EDID 1.4 digital: bits 4-3 clear are RGB, not monochrome")
        << EdidFixture::typical().set(18, {1, 4}).set(20, {0xA5}).set(24, {0xE2}).bytes()
        << QStringList {"Supported Color Formats: RGB 4:4:4"}
        << QStringList {"Display Type: Monochrome/Gray Scale"};
    // The colour formats depend on the input as well as on the version: with bit 7 of byte 20
    // clear, the older meaning of the feature bits applies even in 1.4.
    QTest::newRow("EDID 1.4 analog keeps the display type")
        << EdidFixture::typical().set(18, {1, 4}).set(20, {0x5A}).bytes()
        << QStringList {"Display Type: RGB Color"} << QStringList {};
    // 0x0E is 1110: bits 1-0 = 10 add 255 to the maximum vertical rate only, and bits 3-2 = 11 add
    // it to both horizontal rates. So 76 becomes 331, 30 becomes 285, 83 becomes 338, and 56
    // stays.
    QTest::newRow("EDID 1.4 range offsets")
        << EdidFixture::typical().set(18, {1, 4}).set(range1 + 4, {0x0E}).bytes()
        << QStringList {"   Minimum Vertical Rate: 56 Hz", "   Maximum Vertical Rate: 331 Hz",
                        "   Minimum Horizontal Rate: 285 kHz",
                        "   Maximum Horizontal Rate: 338 kHz"}
        << QStringList {};
    // The same byte 0x0E must have no effect before 1.4, so all four rates stay as stored.
    QTest::newRow("EDID 1.3 range without offsets")
        << EdidFixture::typical().set(range1 + 4, {0x0E}).bytes()
        << QStringList {"   Minimum Vertical Rate: 56 Hz", "   Maximum Vertical Rate: 76 Hz",
                        "   Minimum Horizontal Rate: 30 kHz", "   Maximum Horizontal Rate: 83 kHz"}
        << QStringList {};
    // Width is (0xD1 + 31) * 8 = (209 + 31) * 8 = 1920. The second byte is 0, which gives aspect
    // code 0 and a rate of 0 + 60 Hz. At 1:1 the line count equals the width.
    QTest::newRow("aspect code 0 in EDID 1.2 is 1:1")
        << EdidFixture::typical().set(18, {1, 2}).set(38, {0xD1, 0x00}).bytes()
        << QStringList {"   Horizontal Active Pixels: 1920", "   Aspect Ratio: 1:1",
                        "   (1920 active lines)", "   Refresh Rate: 60 Hz"}
        << QStringList {};
    // 0x05 keeps aspect code 0 and gives 5 + 60 = 65 Hz. At 16:10 the lines are 1920 * 10 / 16 =
    // 1200.
    QTest::newRow("aspect code 0 in EDID 1.4 is 16:10")
        << EdidFixture::typical().set(18, {1, 4}).set(38, {0xD1, 0x05}).bytes()
        << QStringList {"   Horizontal Active Pixels: 1920", "   Aspect Ratio: 16:10",
                        "   (1200 active lines)", "   Refresh Rate: 65 Hz"}
        << QStringList {};
    // Covers a higher version with revision 0, which a check of the revision alone would treat as
    // older than 1.3. The width is (169 + 31) * 8 = 1600, and 1600 * 10 / 16 = 1000 lines.
    QTest::newRow("aspect code 0 in EDID 2.0 is 16:10")
        << EdidFixture::typical().set(18, {2, 0}).set(38, {0xA9, 0x00}).bytes()
        << QStringList {"   Horizontal Active Pixels: 1600", "   Aspect Ratio: 16:10",
                        "   (1000 active lines)"}
        << QStringList {};
    // The parts are joined in block order with nothing between them. The first one replaces the
    // name descriptor, which is why the model name at the end is empty.
    QTest::newRow("two serial descriptors are joined")
        << EdidFixture::typical()
               .textDescriptor(2, 0xFF, "SER1\n")
               .textDescriptor(3, 0xFF, "SER2\n")
               .bytes()
        << QStringList {"Monitor Serial Number (block #3): SER1", "",
                        "Monitor Serial Number (block #4): SER2", "",
                        "Full serial number: SER1SER2",           "Full model name: "}
        << QStringList {};
    // The string descriptor replaces the only serial descriptor, so the closing line falls back to
    // the numeric serial number in decimal.
    QTest::newRow("no serial descriptor shows the number")
        << EdidFixture::typical().textDescriptor(3, 0xFE, "hello\n").bytes()
        << QStringList {"ASCII String (block #4): hello", "", "Full serial number: 305419896"}
        << QStringList {};
    // An 18-byte descriptor has room for 13 characters after its 5 leading bytes. A text that
    // fills them all has no terminator, so reading must stop at the descriptor's end.
    QTest::newRow("13 characters without a line feed")
        << EdidFixture::typical().textDescriptor(2, 0xFC, "ABCDEFGHIJKLM").bytes()
        << QStringList {"Monitor Name (block #3): ABCDEFGHIJKLM", kRunBreak,
                        "Full model name: ABCDEFGHIJKLM"}
        << QStringList {};
    // Only the first four bytes change, which is enough to alter the descriptor type. Name and
    // serial descriptor are both gone, so the closing lines show the number and an empty name.
    QTest::newRow("colour point and standard timing descriptors")
        << EdidFixture::typical()
               .set(54 + 36, {0, 0, 0, 0xFB})
               .set(54 + 54, {0, 0, 0, 0xFA})
               .bytes()
        << QStringList {"Unable to decode additional color points (block #3)",
                        "",
                        "Unable to decode additional standard timings (block #4)",
                        "",
                        "Full serial number: 305419896",
                        "Full model name: "}
        << QStringList {};
    // 0xFA sets bits 4-3 of the feature byte to 3, and 0x7E sets bits 6-5 of the timing flags to
    // 3. The caption must still be printed, with nothing after its blank.
    QTest::newRow("display type 3 and stereo code 3 show no text")
        << EdidFixture::typical().set(24, {0xFA}).set(dtd0 + 17, {0x7E}).bytes()
        << QStringList {"Display Type: ", kRunBreak, "   Interlaced: NO",
                        "   Image: ", "   Sync: Digital Separate"}
        << QStringList {};
    // 0xA2 is 1010 0010: bit 7 is interlaced, bits 6-5 = 01 choose the stereo mode, bits 4-3 = 00
    // analog composite sync. There bit 2 means serration and bit 1 sync on RGB instead of green
    // only.
    QTest::newRow("interlaced, stereo, analog sync on RGB")
        << EdidFixture::typical().set(dtd0 + 17, {0xA2}).bytes()
        << QStringList {"   Interlaced: YES", "   Image: Stereo R High",
                        "   Sync: Analog Composite", "   Sync on RGB", "   No Serrated H Sync"}
        << QStringList {};
    // 0x4C is 0100 1100: stereo code 10, sync code 01, bit 2 set for serration, and bit 1 clear
    // for sync on green.
    QTest::newRow("bipolar analog, serrated")
        << EdidFixture::typical().set(dtd0 + 17, {0x4C}).bytes()
        << QStringList {"   Image: Stereo L High", "   Sync: Bipolar Analog Composite",
                        "   Sync on Green", "   Serrated H Sync"}
        << QStringList {};
    // 0x10 leaves sync code 10 with bits 2 and 1 clear. For this sync type bit 1 is the polarity
    // and bit 2 the serration; the next row sets both with 0x16.
    QTest::newRow("digital composite, negative")
        << EdidFixture::typical().set(dtd0 + 17, {0x10}).bytes()
        << QStringList {"   Sync: Digital Composite", "   Nagative Composite H Sync Polarity",
                        "   No Serrated H Sync"}
        << QStringList {};
    QTest::newRow("digital composite, positive, serrated")
        << EdidFixture::typical().set(dtd0 + 17, {0x16}).bytes()
        << QStringList {"   Sync: Digital Composite", "   Positive Composite H Sync Polarity",
                        "   Serrated H Sync"}
        << QStringList {};
    // With sync code 11 bits 2 and 1 are the polarities of V and H sync, so 0x18 makes both
    // negative. The typical fixture has both positive.
    QTest::newRow("digital separate, negative")
        << EdidFixture::typical().set(dtd0 + 17, {0x18}).bytes()
        << QStringList {"   Sync: Digital Separate", "   Negative H Sync Polarity",
                        "   Negative V Sync Polarity"}
        << QStringList {};
    // The clock byte counts steps of 10 MHz, so plain arithmetic would print 2550 MHz. The value
    // 255 needs its own text, and the GTF bytes after it must stay unaffected.
    QTest::newRow("clock byte 255 is not specified")
        << EdidFixture::typical().set(range1 + 9, {0xFF}).bytes()
        << QStringList {"   Maximum Horizontal Rate: 83 kHz",
                        "   Maximum Pixel Clock: Not Specified (FFh)",
                        "   GTF Data: 00 0a 20 20 20 20 20 20"}
        << QStringList {};
    // Block #2 still holds 56 to 76 Hz in its bytes, but both blocks print the values of the range
    // decoded last, so 56 Hz must not appear at all.
    QTest::newRow("every range block shows the last range")
        << EdidFixture::typical().descriptor(3, kRange).bytes()
        << QStringList {"Monitor Range Limits (block #2):",   "   Minimum Vertical Rate: 40 Hz",
                        "   Maximum Vertical Rate: 90 Hz",    kRunBreak,
                        "Monitor Range Limits (block #4):",   "   Minimum Vertical Rate: 40 Hz",
                        "   Maximum Vertical Rate: 90 Hz",    "   Minimum Horizontal Rate: 31 kHz",
                        "   Maximum Horizontal Rate: 99 kHz", "   Maximum Pixel Clock: 170 MHz"}
        << QStringList {"   Minimum Vertical Rate: 56 Hz"};
    QTest::newRow("59.94 Hz shows 59.9")
        << EdidFixture::typical().set(dtd0, {0xF3, 0x39}).bytes()
        << QStringList {"   Pixel Clock: 148.35 MHz", kRunBreak,
                        "   (Horizontal Frequency: 67.43 kHz)", "   (Vertical Frequency: 59.9 Hz)"}
        << QStringList {};
    // The clock is valid but active and blanking sizes are all zero, so both frequencies would
    // divide by zero. The extra blank before 0.0 comes from padding the number to four characters,
    // the width of 59.9.
    QTest::newRow("zero totals give zero frequencies")
        << EdidFixture::typical()
               .descriptor(0, {0x02, 0x3A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1E})
               .bytes()
        << QStringList {"   Vertical Blanking: 0 lines", "   (Horizontal Frequency: 0.00 kHz)",
                        "   (Vertical Frequency:  0.0 Hz)"}
        << QStringList {};
    // The marker belongs to the first detailed timing found, not to the first descriptor. Block #3
    // holds the same timing and must show its caption without the marker.
    QTest::newRow("marker on the first detailed timing, which is not block 1")
        << EdidFixture::typical()
               .textDescriptor(0, 0xFC, "LV\n")
               .descriptor(1, kDtd1080p)
               .descriptor(2, kDtd1080p)
               .descriptor(3, kRange)
               .bytes()
        << QStringList {"Monitor Name (block #1): LV",
                        "",
                        "Detailed Timing (block #2):  ---Preferred Timing Mode---",
                        kRunBreak,
                        "Detailed Timing (block #3):",
                        "   Pixel Clock: 148.50 MHz"}
        << QStringList {"Detailed Timing (block #3):  ---Preferred Timing Mode---"};
    // 0xE8 has bit 1 clear, which is the preferred-timing flag.
    QTest::newRow("no marker without the preferred-timing flag")
        << EdidFixture::typical().set(24, {0xE8}).bytes()
        << QStringList {"Preferred Timing Mode: NO", kRunBreak, "Detailed Timing (block #1):"}
        << QStringList {"Detailed Timing (block #1):  ---Preferred Timing Mode---"};
    // The timings start at offset 4 of the extension and the second follows 18 bytes later, at 22.
    // Numbering continues after the four base blocks. Six timings fit, ending at offset 112, so
    // the unused ones are listed up to block #10 and there is no block #11.
    QTest::newRow("CEA extension with two detailed timings")
        << EdidFixture::typical()
               .ceaExtension(4)
               .set(128 + 4, kDtd1080p)
               .set(128 + 22, kDtd1080p)
               .bytes()
        << QStringList {"Extension Flag: 1",
                        kRunBreak,
                        "Detailed Timing (block #5):",
                        "   Pixel Clock: 148.50 MHz",
                        kRunBreak,
                        "Detailed Timing (block #6):",
                        kRunBreak,
                        "   Positive V Sync Polarity",
                        "",
                        "Unsupported Data Type Flag (block #7)",
                        "",
                        "Unsupported Data Type Flag (block #8)",
                        "",
                        "Unsupported Data Type Flag (block #9)",
                        "",
                        "Unsupported Data Type Flag (block #10)",
                        "",
                        "Full serial number: SER1"}
        << QStringList {"Detailed Timing (block #5):  ---Preferred Timing Mode---",
                        "Unsupported Data Type Flag (block #11)"};
    // The three bytes hold 24 bits, but only 17 of them are timings. The empty line straight after
    // the last timing shows that the other seven add no lines.
    QTest::newRow("every established timing, reserved bits not listed")
        << EdidFixture::typical().set(35, {0xFF, 0xFF, 0xFF}).bytes()
        << QStringList {"Established Timings: ",
                        "   720x400 @ 70 Hz",
                        "   720x400 @ 88 Hz",
                        "   640x480 @ 60 Hz",
                        "   640x480 @ 67 Hz",
                        "   640x480 @ 72 Hz",
                        "   640x480 @ 75 Hz",
                        "   800x600 @ 56 Hz",
                        "   800x600 @ 60 Hz",
                        "   800x600 @ 72 Hz",
                        "   800x600 @ 75 Hz",
                        "   832x624 @ 75 Hz",
                        "   1024x768 @ 87 Hz (I)",
                        "   1024x768 @ 60 Hz",
                        "   1024x768 @ 70 Hz",
                        "   1024x768 @ 75 Hz",
                        "   1152x870 @ 75 Hz",
                        "   1280x1024 @ 75 Hz",
                        "",
                        "Standard Timing #1:"}
        << QStringList {};
    // 0x7F sets just the reserved bits of the third byte, so the caption is followed directly by
    // the empty line.
    QTest::newRow("no established timing leaves the caption alone")
        << EdidFixture::typical().set(35, {0x00, 0x00, 0x7F}).bytes()
        << QStringList {"   White y: 0.312", "", "Established Timings: ", "", "Standard Timing #1:"}
        << QStringList {};
}

void TestEdidTextDump::variants()
{
    QFETCH(QByteArray, edid);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const QStringList lines = linesOf(dump(edid));
    // Needed for the absent lines too: an empty list contains none of them, so a refused EDID
    // would otherwise pass those checks.
    QVERIFY2(lines.size() > 10, "decoded");
    QStringList run;
    // Runs one step past the end so that the last run, which no separator follows, is checked as
    // well. {"A", "B", "--", "C"} checks A and B together, then C. The size test comes first in
    // the condition and keeps present[i] within bounds.
    for (qsizetype i = 0; i <= present.size(); ++i) {
        if (i < present.size() && present[i] != kRunBreak) {
            run << present[i];
            continue;
        }
        // Every run is searched from the top of the dump, so the order of separate runs is not
        // checked.
        QVERIFY2(containsRun(lines, run), qPrintable(run.join(QLatin1Char('|'))));
        run.clear();
    }
    // Compares whole lines: a longer line that merely contains the text does not count as present.
    for (const QString &line : absent)
        QVERIFY2(!lines.contains(line), qPrintable(line));
}

void TestEdidTextDump::maskedText()
{
    const QString text = dump(EdidFixture::typical().bytes(), 1);
    const QStringList lines = linesOf(text);
    // The hexadecimal line follows the INF ID directly, which shows that masking drops the decimal
    // serial line instead of replacing its value.
    QVERIFY(containsRun(lines,
                        {"(Microsoft INF ID: KYV1234)", "Serial Number (HEX): SN",
                         "Week of Manuf: WW", "Year of Manuf: YY", "", "EDID Version: 1"}));
    QVERIFY(containsRun(lines, {"Monitor Serial Number (block #4): S2"}));
    QVERIFY(!text.contains(QStringLiteral("12345678")));
    QVERIFY(!text.contains(QStringLiteral("Serial Number (DEC)")));
    // The value has to be part of the searched text, because the legend at the end contains "Week
    // of Manufacture" even in a masked dump.
    QVERIFY(!text.contains(QStringLiteral("Week of Manufacture: 12")));
    QVERIFY(text.endsWith(QStringLiteral("Full serial number: SER1\r\n"
                                         "Full model name: LV2790\r\n"
                                         "\r\n"
                                         "SN: Serial number\r\n"
                                         "WW: Week of Manufacture\r\n"
                                         "YY: Year of Manufacture\r\n"
                                         "S2: ASCII Serial Number\r\n")));
}

void TestEdidTextDump::longestTextIsNotCut()
{
    // Ten detailed timings of wide values, an analog input and every
    // established timing: far beyond the few kilobytes a typical dump needs.
    const std::initializer_list<int> widest = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E};
    EdidFixture f = EdidFixture::typical();
    // 0x7F keeps bit 7 clear, so the input is analog and prints its longer list of lines.
    f.set(20, {0x7F}).set(35, {0xFF, 0xFF, 0xFF});
    // Overwrites the name and serial descriptors too, so the text ends with the numeric serial
    // number and an empty model name.
    for (int i = 0; i < 4; ++i)
        f.descriptor(i, widest);
    f.ceaExtension(4);
    // The sixth timing occupies extension bytes 94 to 111 and so stays clear of the checksum at
    // byte 127.
    for (int i = 0; i < 6; ++i)
        f.set(128 + 4 + 18 * i, widest);

    const QString text = dump(f.bytes());
    // Makes sure the input really is long enough to test the limit; on failure the message shows
    // the size reached.
    QVERIFY2(text.size() > 8000, qPrintable(QString::number(text.size())));
    QCOMPARE(text.count(QStringLiteral("Detailed Timing (block #")), 10);
    QVERIFY(text.contains(QStringLiteral("Detailed Timing (block #10):")));
    // The closing lines are written last, so finding them at the very end shows that nothing was
    // cut off.
    QVERIFY(
        text.endsWith(QStringLiteral("Full serial number: 305419896\r\nFull model name: \r\n")));
}

void TestEdidTextDump::randomEdidsDumpWhole()
{
    // Any bytes behind a valid header and byte sums: every field at its
    // extremes, so a table indexed by a decoded code would show here.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 2000; ++round) {
        EdidFixture f = EdidFixture::typical();
        // Leaves out the 8 header bytes and the checksum at byte 127, without which the decoder
        // would not get as far as the fields under test.
        for (int i = 8; i < 127; ++i)
            f.set(i, {int(random.bounded(256))});
        const bool extension = random.bounded(2) == 1;
        // The loop above has also filled byte 126, the extension count. It is set again so that it
        // agrees with whether an extension is added.
        f.set(126, {extension ? 1 : 0});
        if (extension) {
            // The offset of the timings may be any byte value, including ones inside the
            // extension's own header or too close to its end for a whole timing.
            f.ceaExtension(int(random.bounded(256)));
            // Starts after the three leading bytes, so the chosen offset survives, and stops
            // before the extension's checksum.
            for (int i = 131; i < 255; ++i)
                f.set(i, {int(random.bounded(256))});
        }
        // A new decoder for each round keeps values of the previous EDID from hiding or causing a
        // failure.
        CDecompile_EDID decoder;
        const QByteArray edid = f.bytes();
        QCOMPARE(decoder.Decompile_EDID(reinterpret_cast<const unsigned char *>(edid.constData())),
                 kEdidOk);
        // Odd rounds use the masked form, so both forms meet random content.
        const std::string text = dump_edid_text(decoder, round % 2);
        // rfind with start position 0 can match only at the beginning, which makes this a test for
        // the title as prefix.
        QVERIFY(text.rfind(" -- EDID DATA DUMP TEXT --\r\n", 0) == 0);
        QVERIFY(text.find("\r\nFull model name: ") != std::string::npos);
        // The size is tested first because size() - 2 is unsigned and would wrap around for a
        // shorter text.
        QVERIFY(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
    }
}

QTEST_GUILESS_MAIN(TestEdidTextDump)
#include "tst_edid_text_dump.moc"
