#include "display/ddc/decompile_edid.h"
#include "tools/monquery/edid_text_dump.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <cmath>

// Checks the text dump of real monitors' EDIDs field by field against the
// independent decoder edid-decode, for every field that both print.
namespace {

// One detailed timing in pixels, lines, MHz, kHz and millimetres. The image size stays -1 when
// none was printed, which tells it apart from a printed 0.
struct Timing
{
    int width = 0;
    int height = 0;
    double clockMHz = 0;
    double hfreqKHz = 0;
    int hfront = 0, hsync = 0, vfront = 0, vsync = 0;
    int widthMm = -1, heightMm = -1;
    bool interlaced = false;
};

// A -1 or an empty list means the text had no such line, and the test uses this to pass over
// optional reference values such as the week or the image size. A new field has to be filled by
// both parsers and compared in againstReferenceDecoder.
struct Fields
{
    QString manufacturer;
    int model = -1;
    qint64 serial = -1;
    int week = -1, year = -1;
    QString version;
    int widthCm = -1, heightCm = -1;
    double gamma = -1;
    QList<double> chroma;
    QStringList established; // "WxH", sorted
    QList<QList<int>> standard; // width, height, refresh
    QList<Timing> timings;
    QStringList names, serials, texts;
    // The list is flat: block n starts at index 5 * n, so two range blocks give ten numbers.
    QList<int> ranges; // minV, maxV, minH, maxH, clock, per range block
    // Video input and colour type or encodings, as neutral tokens.
    QStringList video;
};

// The tokens of the reference's basic display parameters.
QString referenceVideoToken(const QString &body)
{
    // Keys are whole trimmed lines, and the values spell exactly what dumpVideoToken builds. The
    // undefined colour type maps to "type " with nothing after it, which equals the token of a
    // dump line that ends right after its "Display Type: " caption.
    static const QHash<QString, QString> fixed = {
        {QStringLiteral("Digital display"), QStringLiteral("digital")},
        {QStringLiteral("Analog display"), QStringLiteral("analog")},
        {QStringLiteral("DFP 1.x compatible TMDS"), QStringLiteral("dfp")},
        {QStringLiteral("Color depth is undefined"), QStringLiteral("depth Undefined")},
        {QStringLiteral("Digital interface is not defined"), QStringLiteral("interface Undefined")},
        {QStringLiteral("DVI interface"), QStringLiteral("interface DVI")},
        {QStringLiteral("HDMIa interface"), QStringLiteral("interface HDMI-a")},
        {QStringLiteral("HDMIb interface"), QStringLiteral("interface HDMI-b")},
        {QStringLiteral("MDDI interface"), QStringLiteral("interface MDDI")},
        {QStringLiteral("DisplayPort interface"), QStringLiteral("interface DisplayPort")},
        {QStringLiteral("RGB color display"), QStringLiteral("type RGB Color")},
        {QStringLiteral("Monochrome or grayscale display"),
         QStringLiteral("type Monochrome/Gray Scale")},
        {QStringLiteral("Non-RGB color display"), QStringLiteral("type Non-RGB multicolor")},
        {QStringLiteral("Undefined display color type"), QStringLiteral("type ")},
    };
    if (const auto it = fixed.find(body); it != fixed.end())
        return *it;
    // The offset passed to mid is the caption's length, 32 here and 25 below, so "Bits per primary
    // color channel: 8" becomes "depth 8". If a caption changes, its offset must change with it.
    if (body.startsWith(QStringLiteral("Bits per primary color channel: ")))
        return QStringLiteral("depth ") + body.mid(32);
    if (body.startsWith(QStringLiteral("Supported color formats: ")))
        return QStringLiteral("formats ") + body.mid(25);
    // An empty result tells the caller that the line holds no known video property, and nothing is
    // added to the list.
    return QString();
}

// The same tokens from the dump's lines.
QString dumpVideoToken(const QString &line)
{
    if (line == QStringLiteral("   Input Signal: DIGITAL"))
        return QStringLiteral("digital");
    if (line == QStringLiteral("   Input Signal: ANALOG"))
        return QStringLiteral("analog");
    if (line == QStringLiteral("   DFP Compatible: YES"))
        return QStringLiteral("dfp");
    // Only the first word after the caption is kept, so a unit behind the number is cut off: "8
    // bits" gives "depth 8", the same token as the reference's bare "8".
    if (line.startsWith(QStringLiteral("   Color Bit Depth: ")))
        return QStringLiteral("depth ") + line.mid(20).section(QLatin1Char(' '), 0, 0);
    if (line.startsWith(QStringLiteral("   Digital Interface: ")))
        return QStringLiteral("interface ") + line.mid(22);
    if (line.startsWith(QStringLiteral("Display Type: ")))
        return QStringLiteral("type ") + line.mid(14);
    if (line.startsWith(QStringLiteral("Supported Color Formats: ")))
        return QStringLiteral("formats ") + line.mid(25);
    return QString();
}

// A group that took no part in the match yields an empty string and so 0. Optional groups are
// therefore tested for emptiness before this is called.
int toInt(const QRegularExpressionMatch &m, int group)
{
    return m.captured(group).toInt();
}

// Works as a small state machine: block and section headings set the state, and the other lines
// are matched according to it. Indentation matters, because a section heading has exactly two
// leading spaces, while the chromaticity and text patterns expect four.
Fields parseReference(const QString &text)
{
    Fields f;
    const QRegularExpression block(QStringLiteral("^Block (\\d+), (.*):$"));
    const QRegularExpression section(QStringLiteral("^  (\\S.*):$"));
    // White space must follow the size, so an identifier such as "0x04:" ahead of it cannot match,
    // and "640x480   59.940 Hz" gives 640, 480 and 59.940.
    const QRegularExpression resolution(QStringLiteral("(\\d+)x(\\d+)(i?)\\s+([\\d.]+) Hz"));
    // For example, "DTD 1: 1920x1080 60.000 Hz 16:9 67.500 kHz 148.500 MHz (531 mm x 299 mm)"
    // captures 1920, 1080, an empty interlace mark, 67.500, 148.500, 531 and 299. The vertical
    // rate and the aspect ratio are matched but not captured.
    const QRegularExpression dtd(QStringLiteral(
        "DTD\\s+\\d+:\\s+(\\d+)x(\\d+)(i?)\\s+[\\d.]+ Hz\\s+\\S+\\s+([\\d.]+) kHz\\s+([\\d.]+) MHz"
        "(?: \\((\\d+) mm x (\\d+) mm\\))?"));
    // "Hfront 88 Hsync 44" captures H, 88 and 44; the leading letter decides which pair of members
    // is set.
    const QRegularExpression porch(QStringLiteral("(H|V)front\\s+(\\d+) (?:H|V)sync\\s+(\\d+)"));
    const QRegularExpression quoted(
        QStringLiteral("^    (Display Product Name|Display Product "
                       "Serial Number|Alphanumeric Data String): '(.*)'$"));
    const QRegularExpression range(QStringLiteral("Monitor ranges \\(.*\\): (\\d+)-(\\d+) Hz V, "
                                                  "(\\d+)-(\\d+) kHz H, max dotclock (\\d+) MHz"));
    const QRegularExpression chroma(
        QStringLiteral("^    (Red|Green|Blue|White)\\s*: ([\\d.]+), ([\\d.]+)$"));

    // Stays -1 until the first block heading, so anything printed ahead of it is dropped by the
    // block test below.
    int blockNumber = -1;
    bool ceaBlock = false;
    QString currentSection;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (auto m = block.match(line); m.hasMatch()) {
            blockNumber = toInt(m, 1);
            ceaBlock = m.captured(2).startsWith(QStringLiteral("CTA-861"));
            // A section belongs to its block. Without the reset, lines ahead of the new block's
            // first section would be read under the old heading.
            currentSection.clear();
            continue;
        }
        // Only what our decoder reads: the base block and a CTA-861 extension in block 1.
        if (blockNumber != 0 && !(blockNumber == 1 && ceaBlock))
            continue;
        if (auto m = section.match(line); m.hasMatch()) {
            currentSection = m.captured(1);
            continue;
        }
        const QString body = line.trimmed();
        if (blockNumber == 0
            && currentSection == QStringLiteral("Basic Display Parameters & Features")) {
            if (const QString token = referenceVideoToken(body); !token.isEmpty())
                f.video << token;
        }
        // This chain is for the base block alone; the timing, text and range matches after it also
        // run for an accepted extension block.
        if (blockNumber == 0) {
            if (body.startsWith(QStringLiteral("Manufacturer: ")))
                f.manufacturer = body.mid(14);
            else if (body.startsWith(QStringLiteral("Model: ")))
                f.model = body.mid(7).toInt();
            else if (body.startsWith(QStringLiteral("Serial Number: ")))
                f.serial = body.mid(15).section(QLatin1Char(' '), 0, 0).toLongLong();
            else if (auto m = QRegularExpression(QStringLiteral("^Made in: week (\\d+) of (\\d+)$"))
                                  .match(body);
                     m.hasMatch()) {
                // A line in another form, such as a year without a week, does not match and leaves
                // both at -1, and the test then compares neither.
                f.week = toInt(m, 1);
                f.year = toInt(m, 2);
            } else if (body.startsWith(QStringLiteral("EDID Structure Version & Revision: ")))
                f.version = body.mid(35);
            else if (auto m = QRegularExpression(
                                  QStringLiteral("^Maximum image size: (\\d+) cm x (\\d+) cm$"))
                                  .match(body);
                     m.hasMatch()) {
                f.widthCm = toInt(m, 1);
                f.heightCm = toInt(m, 2);
            } else if (body.startsWith(QStringLiteral("Gamma: ")))
                f.gamma = body.mid(7).toDouble();
            else if (auto m = chroma.match(line); m.hasMatch())
                f.chroma << m.captured(2).toDouble() << m.captured(3).toDouble();
            else if (currentSection == QStringLiteral("Established Timings I & II")) {
                // The interlace mark and the rate are dropped, so 1024x768i at 87 Hz is stored as
                // "1024x768", the form parseDump takes from the first word of its line.
                if (auto r = resolution.match(body); r.hasMatch())
                    f.established << r.captured(1) + QLatin1Char('x') + r.captured(2);
            } else if (currentSection == QStringLiteral("Standard Timings")) {
                // The dump's rate is read as an integer, so the fractional one is rounded here:
                // 59.940 becomes 60 and 75.025 becomes 75.
                if (auto r = resolution.match(body); r.hasMatch())
                    f.standard << QList<int> {toInt(r, 1), toInt(r, 2),
                                              int(std::lround(r.captured(4).toDouble()))};
            }
        }
        if (auto m = dtd.match(body); m.hasMatch()) {
            Timing t;
            t.width = toInt(m, 1);
            t.height = toInt(m, 2);
            t.interlaced = !m.captured(3).isEmpty();
            t.hfreqKHz = m.captured(4).toDouble();
            t.clockMHz = m.captured(5).toDouble();
            // These groups are filled only when a size in millimetres follows the clock. Otherwise
            // the -1 defaults stay and the test leaves the size out.
            if (!m.captured(6).isEmpty()) {
                t.widthMm = toInt(m, 6);
                t.heightMm = toInt(m, 7);
            }
            // The timing is appended before its porch lines are read, because those lines do not
            // say which timing they belong to and are stored in last(). The isEmpty test below
            // keeps last() from being called on an empty list.
            f.timings << t;
        } else if (auto p = porch.match(body); p.hasMatch() && !f.timings.isEmpty()) {
            if (p.captured(1) == QLatin1String("H")) {
                f.timings.last().hfront = toInt(p, 2);
                f.timings.last().hsync = toInt(p, 3);
            } else {
                f.timings.last().vfront = toInt(p, 2);
                f.timings.last().vsync = toInt(p, 3);
            }
        } else if (auto q = quoted.match(line); q.hasMatch()) {
            // This binds a reference to one of the lists inside f, so the append below changes f
            // itself. Both parsers trim the text, which keeps padding out of the comparison.
            QStringList &list = q.captured(1) == QLatin1String("Display Product Name") ? f.names
                : q.captured(1).startsWith(QLatin1String("Display Product Serial"))    ? f.serials
                                                                                       : f.texts;
            list << q.captured(2).trimmed();
        } else if (auto r = range.match(body); r.hasMatch()) {
            // The groups already stand in the order of Fields::ranges: "56-75 Hz V, 30-83 kHz H,
            // max dotclock 170 MHz" adds 56, 75, 30, 83 and 170.
            for (int i = 1; i <= 5; ++i)
                f.ranges << toInt(r, i);
        }
    }
    // Sorting in both parsers makes the comparison independent of print order. Duplicates stay, so
    // 640x480 at two rates must appear twice on both sides.
    f.established.sort();
    f.video.sort();
    return f;
}

// Picks the field by the caption at the start of a line, with section and timing as context for
// indented lines. The order of the tests counts: under an Established heading, an indented line
// that reaches that test is taken as a mode before the later captions are tried.
Fields parseDump(const QString &text)
{
    Fields f;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    auto valueAfter = [](const QString &line, const QString &caption) {
        return line.mid(caption.size());
    };
    // Matches the first run of digits and dots, so a caption read through num must not contain a
    // number ahead of the value. With no match the result is 0.
    const QRegularExpression number(QStringLiteral("(-?[\\d.]+)"));
    auto num = [&](const QString &line) { return number.match(line).captured(1).toDouble(); };
    // Takes the first number after the caption, not the last one in the line.
    auto lastNum = [&](const QString &line, const QString &caption) {
        return number.match(line, caption.size()).captured(1).toDouble();
    };

    QString section;
    QList<int> standardEntry;
    // Points into f.timings while the lines of a detailed timing are read, and is null elsewhere,
    // so the timing captions are ignored outside such a block.
    Timing *timing = nullptr;
    QList<int> rangeEntry;
    for (const QString &line : lines) {
        if (const QString token = dumpVideoToken(line); !token.isEmpty())
            f.video << token;
        if (line.startsWith(QStringLiteral("Manufacturer Code: ")))
            f.manufacturer = valueAfter(line, QStringLiteral("Manufacturer Code: "));
        else if (line.startsWith(QStringLiteral("Product Code (DEC): ")))
            f.model = int(lastNum(line, QStringLiteral("Product Code (DEC): ")));
        else if (line.startsWith(QStringLiteral("Serial Number (DEC): ")))
            f.serial = valueAfter(line, QStringLiteral("Serial Number (DEC): ")).toLongLong();
        else if (line.startsWith(QStringLiteral("Week of Manufacture: ")))
            f.week = int(num(line));
        else if (line.startsWith(QStringLiteral("Year of Manufacture: ")))
            f.year = int(num(line));
        else if (line.startsWith(QStringLiteral("EDID Version: ")))
            f.version = valueAfter(line, QStringLiteral("EDID Version: "));
        else if (line.startsWith(QStringLiteral("EDID Revision: ")))
            f.version += QLatin1Char('.') + valueAfter(line, QStringLiteral("EDID Revision: "));
        else if (line.startsWith(QStringLiteral("Max Image Size H: ")))
            f.widthCm = int(num(line));
        else if (line.startsWith(QStringLiteral("Max Image Size V: ")))
            f.heightCm = int(num(line));
        else if (line.startsWith(QStringLiteral("   Gamma: ")))
            f.gamma = num(line);
        else if (section == QStringLiteral("Color:") && line.contains(QStringLiteral(" x: ")))
            f.chroma << num(line);
        else if (section == QStringLiteral("Color:") && line.contains(QStringLiteral(" y: ")))
            f.chroma << num(line);
        else if (line.startsWith(QStringLiteral("Established Timings")))
            section = line;
        else if (section.startsWith(QStringLiteral("Established"))
                 && line.startsWith(QStringLiteral("   ")))
            f.established << line.trimmed().section(QLatin1Char(' '), 0, 0);
        else if (line.startsWith(QStringLiteral("   Horizontal Active Pixels: ")))
            standardEntry = {int(num(line))};
        else if (line.startsWith(QStringLiteral("   ("))
                 && line.endsWith(QStringLiteral("active lines)")))
            standardEntry << int(num(line));
        else if (line.startsWith(QStringLiteral("   Refresh Rate: "))) {
            // The rate line completes a standard timing. Width and active lines must have come
            // before it, since the test reads the three numbers by index.
            standardEntry << int(num(line));
            f.standard << standardEntry;
        } else if (line.startsWith(QStringLiteral("Detailed Timing (block #"))) {
            // Appending may move the list's elements, so the pointer is taken again after each
            // append and must not be kept across one.
            f.timings << Timing();
            timing = &f.timings.last();
        } else if (timing && line.startsWith(QStringLiteral("   Pixel Clock: ")))
            timing->clockMHz = num(line);
        else if (timing && line.startsWith(QStringLiteral("   Horizontal Active: ")))
            timing->width = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Vertical Active: ")))
            timing->height = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   (Horizontal Frequency: ")))
            timing->hfreqKHz = num(line);
        else if (timing && line.startsWith(QStringLiteral("   Horizontal Sync Offset: ")))
            timing->hfront = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Horizontal Sync Width: ")))
            timing->hsync = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Vertical Sync Offset: ")))
            timing->vfront = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Vertical Sync Width: ")))
            timing->vsync = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Horizontal Image Size: ")))
            timing->widthMm = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Vertical Image Size: ")))
            timing->heightMm = int(num(line));
        else if (timing && line.startsWith(QStringLiteral("   Interlaced: ")))
            timing->interlaced = line.endsWith(QStringLiteral("YES"));
        else if (line.startsWith(QStringLiteral("Monitor Name (block #")))
            f.names << line.section(QStringLiteral("): "), 1).trimmed();
        else if (line.startsWith(QStringLiteral("Monitor Serial Number (block #")))
            f.serials << line.section(QStringLiteral("): "), 1).trimmed();
        else if (line.startsWith(QStringLiteral("ASCII String (block #")))
            f.texts << line.section(QStringLiteral("): "), 1).trimmed();
        else if (line.startsWith(QStringLiteral("   M"))
                 && line.contains(QStringLiteral(" Rate: ")))
            rangeEntry << int(num(line));
        else if (line.startsWith(QStringLiteral("   Maximum Pixel Clock: "))) {
            // The clock line closes a range block, after the minimum and maximum rate lines have
            // been collected in print order. An unspecified clock is stored as 0 to keep five
            // numbers per block.
            rangeEntry << (line.contains(QStringLiteral("Not Specified")) ? 0 : int(num(line)));
            f.ranges << rangeEntry;
            // Without this the next block would start with the numbers of the previous one.
            rangeEntry.clear();
        }
        // A blank line ends the current group, so indented lines further down are not taken for
        // established modes or for parts of the last timing.
        if (line.isEmpty()) {
            section.clear();
            timing = nullptr;
        } else if (line == QStringLiteral("Color:")) {
            section = line;
        }
    }
    f.established.sort();
    f.video.sort();
    return f;
}

// Blobs whose descriptor blocks the two decoders read differently by design.
const QHash<QString, QString> kDescriptorDifferences = {
    {QStringLiteral("0013824bb9b8"),
     QStringLiteral(
         "a descriptor starts at extension byte 236, past the last start the decoder reads")},
    {QStringLiteral("5d697f596b02"),
     QStringLiteral(
         "a block with a non-zero first byte and no active size is a detailed timing here")},
    {QStringLiteral("75f6c837e4af"),
     QStringLiteral(
         "an extension block whose third byte alone is non-zero is a detailed timing here")},
    {QStringLiteral("a9cf20cb1f33"),
     QStringLiteral("laptop-panel text descriptors: the reference decodes their binary fields")},
    {QStringLiteral("c4c706ac5e95"),
     QStringLiteral("laptop-panel text descriptors: the reference decodes their binary fields")},
    {QStringLiteral("b69333a170b0"),
     QStringLiteral(
         "a detailed timing starts at extension byte 236, past the last start the decoder reads")},
};

// True when the text holds only characters from 0x20 to 0x7E and no backslash. An empty text
// counts as printable and is therefore compared.
bool printable(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return !text.contains(QLatin1Char('\\'));
}

} // namespace

// Qt Test finds the data slot by its _data suffix and runs it first; the other slot is then called
// once for each row.
class TestEdidTextDumpReal : public QObject
{
    Q_OBJECT

private slots:
    void againstReferenceDecoder_data();
    void againstReferenceDecoder();
};

void TestEdidTextDumpReal::againstReferenceDecoder_data()
{
    QTest::addColumn<QString>("path");
    // The macro has to expand to a string literal, because it is joined to "/edid" by literal
    // concatenation.
    const QDir dir(QStringLiteral(LUMENVALE_SHARED_DATA_DIR "/edid"));
    const QStringList files = dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    // A skip in the data function skips the whole test, so a machine without the files or the
    // program reports a skip and not a failure.
    if (files.isEmpty())
        QSKIP("the real-device EDID folder is absent");
    if (QStandardPaths::findExecutable(QStringLiteral("edid-decode")).isEmpty())
        QSKIP("edid-decode is not installed");
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestEdidTextDumpReal::againstReferenceDecoder()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The buffer is brought to exactly 256 bytes: longer files are cut first, which keeps the
    // padding count from going negative, and a 128-byte file gets 128 zero bytes as its second
    // block.
    QByteArray edid = file.readAll().left(256);
    edid.append(QByteArray(256 - edid.size(), 0));

    CDecompile_EDID decoder;
    QCOMPARE(decoder.Decompile_EDID(reinterpret_cast<const unsigned char *>(edid.constData())),
             kEdidOk);
    Fields ours = parseDump(QString::fromLatin1(dump_edid_text(decoder, 0)));

    QProcess process;
    // The program reads the file itself, not the padded buffer. The path is passed as its own
    // argument without a shell, so spaces in it do no harm. The wait below also fails when the
    // program cannot be started.
    process.start(QStringLiteral("edid-decode"), {path});
    QVERIFY(process.waitForFinished(30000));
    const Fields ref = parseReference(QString::fromUtf8(process.readAllStandardOutput()));

    QCOMPARE(ours.manufacturer, ref.manufacturer);
    QCOMPARE(ours.model, ref.model);
    // A reference without a serial line leaves -1, and the dump is then expected to show 0.
    QCOMPARE(ours.serial, ref.serial < 0 ? 0 : ref.serial);
    if (ref.week >= 0) {
        QCOMPARE(ours.week, ref.week);
        QCOMPARE(ours.year, ref.year);
    }
    QCOMPARE(ours.version, ref.version);
    if (ref.widthCm >= 0) {
        QCOMPARE(ours.widthCm, ref.widthCm);
        QCOMPARE(ours.heightCm, ref.heightCm);
    }
    // The tolerance admits rounding but not a step of 0.01: 2.2 against 2.204 passes, 2.2 against
    // 2.21 fails.
    if (ref.gamma > 0)
        QVERIFY2(std::abs(ours.gamma - ref.gamma) < 0.006,
                 qPrintable(QStringLiteral("%1 %2").arg(ours.gamma).arg(ref.gamma)));
    QCOMPARE(ours.chroma.size(), 8);
    QCOMPARE(ref.chroma.size(), 8);
    // Values are paired by position, so both texts must list the colours in the same order, x
    // before y. A printed 0.640 agrees with 0.6396 but not with 0.641.
    for (int i = 0; i < 8; ++i)
        QVERIFY2(std::abs(ours.chroma[i] - ref.chroma[i]) < 0.0006,
                 qPrintable(QStringLiteral("chromaticity %1: %2 against %3")
                                .arg(i)
                                .arg(ours.chroma[i])
                                .arg(ref.chroma[i])));
    QCOMPARE(ours.established, ref.established);
    QCOMPARE(ours.video, ref.video);

    // The reference also passes over entries whose first byte is 00 or 01;
    // the decoder takes only 01 01 as unused.
    QList<QList<int>> comparable;
    // Walks the eight two-byte entries from byte 38 on, with used as the index into the dump's
    // list. For 81 80, 01 01, 00 40, the first is kept as entry 0, the second has no entry, and
    // the third is entry 1 and is dropped.
    for (int i = 0, used = 0; i < 8; ++i) {
        const auto first = static_cast<unsigned char>(edid[38 + 2 * i]);
        const auto second = static_cast<unsigned char>(edid[39 + 2 * i]);
        if (first == 0x01 && second == 0x01)
            continue;
        if (first > 0x01)
            comparable << ours.standard[used];
        // Advances for dropped entries too, because the dump lists them; otherwise later entries
        // would be paired with the wrong bytes.
        ++used;
    }
    ours.standard = comparable;
    QCOMPARE(ours.standard.size(), ref.standard.size());
    for (qsizetype i = 0; i < ours.standard.size(); ++i) {
        QCOMPARE(ours.standard[i][0], ref.standard[i][0]);
        QCOMPARE(ours.standard[i][1], ref.standard[i][1]);
        // The reference names the nearest standard mode's exact rate.
        QVERIFY(std::abs(ours.standard[i][2] - ref.standard[i][2]) <= 2);
    }

    // The table is keyed by the file name up to its first dot. For a listed file the fields above
    // are still checked, but the return below leaves out the timings, texts, ranges and the
    // decoder's maximum sizes.
    const QString knownDifference = kDescriptorDifferences.value(QFileInfo(path).baseName());
    if (!knownDifference.isEmpty()) {
        qInfo("descriptor blocks not compared: %s", qPrintable(knownDifference));
        return;
    }
    QCOMPARE(ours.timings.size(), ref.timings.size());
    for (qsizetype i = 0; i < ours.timings.size(); ++i) {
        const Timing &a = ours.timings[i];
        const Timing &b = ref.timings[i];
        QCOMPARE(a.width, b.width);
        QCOMPARE(a.interlaced, b.interlaced);
        // Heights are compared for progressive timings only, since the reference gives an
        // interlaced one in frame lines while the decoder's maximum counts a field.
        if (!a.interlaced)
            QCOMPARE(a.height, b.height);
        QVERIFY(std::abs(a.clockMHz - b.clockMHz) < 0.006);
        QVERIFY2(std::abs(a.hfreqKHz - b.hfreqKHz) < 0.011,
                 qPrintable(QStringLiteral("%1 against %2").arg(a.hfreqKHz).arg(b.hfreqKHz)));
        QCOMPARE(a.hfront, b.hfront);
        QCOMPARE(a.hsync, b.hsync);
        QCOMPARE(a.vfront, b.vfront);
        QCOMPARE(a.vsync, b.vsync);
        if (b.widthMm >= 0) {
            QCOMPARE(a.widthMm, b.widthMm);
            QCOMPARE(a.heightMm, b.heightMm);
        }
    }

    // The counts must agree even when a text is not compared. An entry is compared only if the
    // reference's text is printable, so one with a backslash or a control character is merely
    // counted.
    auto comparePrintable = [](const QStringList &a, const QStringList &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (printable(b[i]) && a[i] != b[i])
                return false;
        }
        return true;
    };
    QVERIFY2(comparePrintable(ours.names, ref.names),
             qPrintable(ours.names.join('|') + QStringLiteral(" / ") + ref.names.join('|')));
    QVERIFY2(comparePrintable(ours.serials, ref.serials),
             qPrintable(ours.serials.join('|') + QStringLiteral(" / ") + ref.serials.join('|')));
    QVERIFY2(comparePrintable(ours.texts, ref.texts),
             qPrintable(ours.texts.join('|') + QStringLiteral(" / ") + ref.texts.join('|')));

    // Every range block shows the record's one set, so compare with the last.
    if (!ref.ranges.isEmpty()) {
        QVERIFY(ours.ranges.size() >= 5);
        // With ten numbers in the list this takes indices 5 to 9. The fifth value, the clock,
        // stays out of the comparison below.
        const QList<int> oursLast = ours.ranges.mid(ours.ranges.size() - 5);
        const QList<int> last = ref.ranges.mid(ref.ranges.size() - 5);
        QCOMPARE(oursLast.mid(0, 4), last.mid(0, 4));
    }

    // The largest width and the largest height among the established,
    // standard and detailed timings (an interlaced one counts its field).
    int width = 0;
    int height = 0;
    // Width and height are maximised separately and may come from different modes: 1600x900 and
    // 1280x1024 give 1600 and 1024.
    for (const QString &mode : ref.established) {
        width = std::max(width, mode.section(QLatin1Char('x'), 0, 0).toInt());
        height = std::max(height, mode.section(QLatin1Char('x'), 1, 1).toInt());
    }
    for (const QList<int> &mode : ref.standard) {
        width = std::max(width, mode[0]);
        height = std::max(height, mode[1]);
    }
    for (const Timing &t : ref.timings) {
        width = std::max(width, t.width);
        // A 1920x1080 interlaced timing counts as 540 lines, so next to a 1280x1024 mode the
        // expected height is 1024.
        height = std::max(height, t.interlaced ? t.height / 2 : t.height);
    }
    QCOMPARE(decoder.maxWidth, width);
    QCOMPARE(decoder.maxHeight, height);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc include after
// it is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestEdidTextDumpReal)
#include "tst_edid_text_dump_real.moc"
