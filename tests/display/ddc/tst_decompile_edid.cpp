/*
 * Checks the EDID decoder in two ways: against blobs built byte by byte, and against real EDID
 * files whose decoding is compared with the edid-decode tool. The synthetic tests start from
 * baseEdid(), change the bytes they are about, call seal() to make the block sums valid again,
 * then decode and compare public fields. A byte changed after seal() makes the blob invalid, which
 * some tests do on purpose. The real-file test parses the tool's text report into a Reference and
 * compares it field by field; it is skipped when the data folder or the tool is absent.
 */
#include "display/ddc/decompile_edid.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Edid = std::array<unsigned char, kEdidSize>;

// Sets the last byte so that all 128 bytes sum to 0 modulo 256. If the first 127 sum to 0x1F3, the
// byte becomes 256 - 0xF3 = 0x0D; if their low byte is already 0, the final mask turns 256 into 0.
void fixChecksum(unsigned char *block)
{
    unsigned int sum = 0;
    for (std::size_t i = 0; i < kEdidBlockSize - 1; ++i)
        sum += block[i];
    block[kEdidBlockSize - 1] = static_cast<unsigned char>((256 - (sum & 0xFF)) & 0xFF);
}

// A plausible digital EDID 1.3 with no timings, no descriptors and no extension; tests set the
// bytes they are about and then call seal().
Edid baseEdid()
{
    Edid e {};
    const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::memcpy(e.data(), header, 8);
    // Three letters of five bits each, with A = 1, stored high byte first: 0x2F36 is 01011 11001
    // 10110, that is 11, 25, 22.
    e[8] = 0x2F; // "KYV"
    e[9] = 0x36;
    // The product code is stored low byte first, so these two bytes read as 0x1234.
    e[10] = 0x34;
    e[11] = 0x12;
    e[18] = 1;
    e[19] = 3;
    e[20] = 0x80;
    // The pair 01 01 marks a standard timing as unused. Left at zero, the pairs could be read as
    // real timings and disturb the maximum-resolution tests.
    for (int i = 0; i < 8; ++i) {
        e[38 + 2 * i] = 0x01;
        e[39 + 2 * i] = 0x01;
    }
    // Four dummy descriptors (tag 0x10).
    for (int i = 0; i < 4; ++i)
        e[54 + 18 * i + 3] = 0x10;
    return e;
}

// Must come after the last change to the blob. The extension is summed only when byte 126
// announces one, so a lone base block keeps whatever a test put behind it.
void seal(Edid &e)
{
    fixChecksum(e.data());
    if (e[126] != 0)
        fixChecksum(e.data() + kEdidBlockSize);
}

void setTextDescriptor(Edid &e, std::size_t at, unsigned char tag, const QByteArray &text)
{
    // Clearing the block also zeroes its first three bytes, which is what keeps the decoder from
    // taking it for a detailed timing.
    std::memset(e.data() + at, 0, 18);
    e[at + 3] = tag;
    // Text beyond 13 characters is dropped and shorter text is padded with spaces. No line feed is
    // added, so a test that wants the usual terminator puts it in the text.
    for (int i = 0; i < 13; ++i)
        e[at + 5 + i] = i < text.size() ? static_cast<unsigned char>(text[i]) : 0x20;
}

// 1920x1080 at 148.5 MHz, blanking 280/45, sync 88/44 and 4/5, 531x299 mm, digital separate.
const unsigned char kDtd1080p[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                     0x2C, 0x45, 0x00, 0x13, 0x2B, 0x21, 0x00, 0x00, 0x1E};

// The default timing decodes as follows: clock 0x3A02 = 14850 in units of 10 kHz, width 0x780 =
// 1920 and height 0x438 = 1080, the upper digits coming from the high nibbles of bytes 4 and 7.
void setDtd(Edid &e, std::size_t at, const unsigned char *dtd = kDtd1080p)
{
    std::memcpy(e.data() + at, dtd, 18);
}

// Runs the decoder on a heap copy of exactly `length` bytes, so that a read past the blob is an
// AddressSanitizer report rather than a silent read of neighbouring memory.
int decodeExact(CDecompile_EDID &decoder, const unsigned char *bytes, std::size_t length)
{
    auto copy = std::make_unique<unsigned char[]>(length);
    std::memcpy(copy.get(), bytes, length);
    return decoder.Decompile_EDID(copy.get(), length);
}

QString text(const char *field)
{
    return QString::fromLatin1(field);
}

} // namespace

class TestDecompileEdid : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void failureClearsEarlierDecode();
    void identity();
    void videoInput_data();
    void videoInput();
    void featureBitsByVersion_data();
    void featureBitsByVersion();
    void colourAndFeatures();
    void textDescriptors_data();
    void textDescriptors();
    void joinedTextsAreBounded();
    void detailedTiming();
    void rangeLimits();
    void rangeLimitOffsets_data();
    void rangeLimitOffsets();
    void frequencies_data();
    void frequencies();
    void maximumResolution_data();
    void maximumResolution();
    void preferredTiming_data();
    void preferredTiming();
    void ceaExtension_data();
    void ceaExtension();
    void realEdids_data();
    void realEdids();
};

void TestDecompileEdid::validity_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<int>("expected");

    Edid good = baseEdid();
    seal(good);
    // The optional length cuts the copy, which lets one sealed blob serve both as a complete and
    // as a truncated input.
    const auto bytes = [](const Edid &e, int n = int(kEdidSize)) {
        return QByteArray(reinterpret_cast<const char *>(e.data()), n);
    };
    QTest::newRow("valid base block") << bytes(good) << kEdidOk;
    QTest::newRow("valid base block, 128 bytes given") << bytes(good, 128) << kEdidOk;
    QTest::newRow("shorter than one block") << bytes(good, 127) << kEdidInvalid;

    // Sealed after the change, so the byte sum is right and the header alone is the reason for
    // rejection.
    Edid badHeader = baseEdid();
    badHeader[7] = 0xFF;
    seal(badHeader);
    QTest::newRow("header wrong") << bytes(badHeader) << kEdidInvalid;

    // Copied from the sealed blob and not sealed again, so one flipped bit in the checksum byte is
    // the only fault.
    Edid badSum = good;
    badSum[127] ^= 0x01;
    QTest::newRow("base byte sum wrong") << bytes(badSum) << kEdidInvalid;

    // Tag 0x02 and revision 0x03 make a CEA extension. Its timing offset stays 0, so the block is
    // valid without holding any timings.
    Edid ext = baseEdid();
    ext[126] = 1;
    ext[128] = 0x02;
    ext[129] = 0x03;
    seal(ext);
    QTest::newRow("valid extension") << bytes(ext) << kEdidOk;
    QTest::newRow("extension announced but absent") << bytes(ext, 128) << kEdidInvalid;
    // Byte 200 lies in the extension, so the base block still sums to 0 and the rejection must
    // come from the second block's own check.
    Edid badExt = ext;
    badExt[200] ^= 0x40;
    QTest::newRow("extension byte sum wrong") << bytes(badExt) << kEdidInvalid;
    // An unannounced extension is not looked at, whatever it holds.
    Edid stray = good;
    stray[200] = 0x55;
    QTest::newRow("stray bytes after a lone base block") << bytes(stray) << kEdidOk;
}

void TestDecompileEdid::validity()
{
    QFETCH(QByteArray, blob);
    QFETCH(int, expected);
    CDecompile_EDID decoder;
    QCOMPARE(decodeExact(decoder, reinterpret_cast<const unsigned char *>(blob.constData()),
                         std::size_t(blob.size())),
             expected);
    // On success one decoded field is checked too, so a decoder that returned kEdidOk without
    // decoding would fail.
    if (expected == kEdidOk)
        QCOMPARE(text(decoder.identifierText), QStringLiteral("KYV1234"));
}

void TestDecompileEdid::failureClearsEarlierDecode()
{
    Edid e = baseEdid();
    setTextDescriptor(e, 54, 0xFC, "NAME\n");
    setTextDescriptor(e, 72, 0xFF, "SER\n");
    setDtd(e, 90);
    // The preferred-timing flag is set so that the first decode fills preferredWidth; otherwise
    // the zero checked after the failure would prove nothing.
    e[24] = 0x02;
    seal(e);
    CDecompile_EDID decoder;
    QCOMPARE(decoder.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(text(decoder.modelNameText), QStringLiteral("NAME"));

    // Inverting the checksum breaks the sum while the header stays valid. The same decoder object
    // is used again, so fields left over from the first decode would be seen.
    e[127] ^= 0xFF;
    QCOMPARE(decoder.Decompile_EDID(e.data()), kEdidInvalid);
    QCOMPARE(text(decoder.modelNameText), QString());
    QCOMPARE(text(decoder.serialNumberText), QString());
    QCOMPARE(text(decoder.identifierText), QString());
    QCOMPARE(decoder.vendorProductCode, 0u);
    QCOMPARE(decoder.descriptorCount, 0);
    QCOMPARE(decoder.maxWidth, 0);
    QCOMPARE(decoder.preferredWidth, 0);
    QVERIFY(!decoder.digitalInput);

    // A null pointer is answered with the normal error code, not dereferenced.
    QCOMPARE(decoder.Decompile_EDID(nullptr), kEdidInvalid);
}

void TestDecompileEdid::identity()
{
    Edid e = baseEdid();
    e[12] = 0x78;
    e[13] = 0x56;
    e[14] = 0x34;
    e[15] = 0x12;
    e[16] = 45;
    e[17] = 28;
    e[18] = 1;
    e[19] = 4;
    seal(e);
    CDecompile_EDID decoder;
    QCOMPARE(decoder.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(text(decoder.manufacturer), QStringLiteral("KYV"));
    QCOMPARE(text(decoder.identifierText), QStringLiteral("KYV1234"));
    // Bytes 8-9 and 10-11 are each read little-endian for the monitor identity.
    QCOMPARE(decoder.vendorProductCode, 0x362F1234u);
    QCOMPARE(int(decoder.productCodeLow), 0x34);
    QCOMPARE(int(decoder.productCodeHigh), 0x12);
    QCOMPARE(decoder.serialNumber, 0x12345678u);
    // No serial-number descriptor: the number itself, in decimal.
    QCOMPARE(text(decoder.serialNumberText), QStringLiteral("305419896"));
    QCOMPARE(text(decoder.modelNameText), QString());
    QCOMPARE(decoder.week, 45);
    // The year byte counts from 1990: 28 + 1990 = 2018.
    QCOMPARE(decoder.year, 2018);
    QCOMPARE(decoder.version, 1);
    QCOMPARE(decoder.revision, 4);
    QCOMPARE(decoder.extensionCount, 0);
}

void TestDecompileEdid::videoInput_data()
{
    QTest::addColumn<int>("byte20");
    QTest::addColumn<bool>("digital");
    QTest::addColumn<bool>("dfp");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<bool>>("analogFlags"); // setup, separate, composite, green, serration
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("interface");

    // The analog bits of a digital input are ignored.
    QTest::newRow("digital, DFP") << 0xFF << true << true << 0 << QList<bool>(5, false) << 3 << 0
                                  << 0;
    QTest::newRow("digital, not DFP")
        << 0x80 << true << false << 0 << QList<bool>(5, false) << 3 << 0 << 0;
    // 0x59 is 0 10 1 1 0 0 1: analog, level 2, setup, separate sync, no composite sync, no sync on
    // green, serration. 0x66 in the next row is level 3 with only composite sync and sync on green
    // set.
    QTest::newRow("analog, level 2, setup, separate, serration")
        << 0x59 << false << false << 2 << QList<bool> {true, true, false, false, true} << 3 << 0
        << 0;
    QTest::newRow("analog, level 3, composite, green")
        << 0x66 << false << false << 3 << QList<bool> {false, false, true, true, false} << 3 << 0
        << 0;
    // EDID 1.4: bits 6-4 the colour depth, 3-0 the interface; no DFP flag.
    QTest::newRow("EDID 1.4, 8 bits, DisplayPort")
        << 0xA5 << true << false << 0 << QList<bool>(5, false) << 4 << 8 << 5;
    QTest::newRow("EDID 1.4, bit 0 is the interface, not DFP")
        << 0x81 << true << false << 0 << QList<bool>(5, false) << 4 << 0 << 1;
    QTest::newRow("EDID 1.4, 16 bits, HDMI-a")
        << 0xE2 << true << false << 0 << QList<bool>(5, false) << 4 << 16 << 2;
    // Depth code 7 is reported as -1, which keeps it apart from code 0, an undefined depth
    // reported as 0.
    QTest::newRow("EDID 1.4, reserved depth")
        << 0xF0 << true << false << 0 << QList<bool>(5, false) << 4 << -1 << 0;
    QTest::newRow("EDID 1.4, analog as before")
        << 0x59 << false << false << 2 << QList<bool> {true, true, false, false, true} << 4 << 0
        << 0;
}

void TestDecompileEdid::videoInput()
{
    QFETCH(int, byte20);
    QFETCH(bool, digital);
    QFETCH(bool, dfp);
    QFETCH(int, level);
    QFETCH(QList<bool>, analogFlags);
    QFETCH(int, revision);
    QFETCH(int, depth);
    QFETCH(int, interface);
    Edid e = baseEdid();
    // The revision decides how byte 20 is read, so it is varied together with that byte.
    e[19] = static_cast<unsigned char>(revision);
    e[20] = static_cast<unsigned char>(byte20);
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.digitalInput, digital);
    QCOMPARE(d.dfpCompatible, dfp);
    QCOMPARE(d.signalLevel, level);
    QCOMPARE(
        (QList<bool> {d.setup, d.separateSync, d.compositeSync, d.syncOnGreen, d.vsyncSerration}),
        analogFlags);
    // For analog inputs and for revisions before 1.4 both fields must stay 0, even when the
    // matching bits of byte 20 are set.
    QCOMPARE(d.colorBitDepth, depth);
    QCOMPARE(d.digitalInterface, interface);
}

void TestDecompileEdid::featureBitsByVersion_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("byte20");
    QTest::addColumn<int>("byte24");
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("encodings");

    // For these rows bits 4-3 of byte 24 are the display type: 0x18 gives 3 and 0x08 gives 1. For
    // a digital EDID 1.4 the same bits go to the encodings and the display type becomes -1.
    QTest::newRow("EDID 1.3 digital, monochrome") << 3 << 0x80 << 0x00 << 0 << 0;
    QTest::newRow("EDID 1.3 digital, code 3") << 3 << 0x80 << 0x18 << 3 << 0;
    // Bits 4-3 of a digital EDID 1.4 are its colour encodings.
    QTest::newRow("EDID 1.4 digital, RGB 4:4:4 only") << 4 << 0xA5 << 0x00 << -1 << 0;
    QTest::newRow("EDID 1.4 digital, both YCrCb") << 4 << 0xA5 << 0x18 << -1 << 3;
    QTest::newRow("EDID 1.4 analog, colour type as before") << 4 << 0x00 << 0x08 << 1 << 0;
}

void TestDecompileEdid::featureBitsByVersion()
{
    QFETCH(int, revision);
    QFETCH(int, byte20);
    QFETCH(int, byte24);
    QFETCH(int, displayType);
    QFETCH(int, encodings);
    Edid e = baseEdid();
    e[19] = static_cast<unsigned char>(revision);
    // Bit 7 of byte 20 tells digital from analog, so the meaning of byte 24 depends on this byte
    // as well as on the revision.
    e[20] = static_cast<unsigned char>(byte20);
    e[24] = static_cast<unsigned char>(byte24);
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.displayType, displayType);
    QCOMPARE(d.colorEncodingFormats, encodings);
}

void TestDecompileEdid::colourAndFeatures()
{
    Edid e = baseEdid();
    e[21] = 60;
    e[22] = 34;
    // The stored byte is gamma * 100 - 100, so 120 gives (120 + 100) / 100.
    e[23] = 120; // gamma 2.20
    e[24] = 0xAE; // standby, active-off, type 1, sRGB, preferred; not suspend, not GTF
    const unsigned char chroma[10] = {0xEE, 0x91, 0xA3, 0x54, 0x4C, 0x99, 0x26, 0x0F, 0x50, 0x54};
    std::memcpy(e.data() + 25, chroma, 10);
    e[35] = 0x21; // 640x480@60 and 800x600@60
    e[36] = 0x01; // 1280x1024@75
    // Bit 7 is the 1152x870 timing; bits 6 down to 1 fill manufacturerTimings[0] to [5], so 0xC2
    // sets the first and the last of them.
    e[37] = 0xC2; // 1152x870@75, manufacturer bits 6 and 1
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(int(d.maxImageWidthCm), 60);
    QCOMPARE(int(d.maxImageHeightCm), 34);
    QCOMPARE(d.gamma, 2.2f);
    QVERIFY(d.dpmsStandby);
    QVERIFY(!d.dpmsSuspend);
    QVERIFY(d.dpmsActiveOff);
    QCOMPARE(d.displayType, 1);
    QVERIFY(d.defaultColorSpaceSrgb);
    QVERIFY(d.preferredTimingMode);
    QVERIFY(!d.gtfSupported);

    // High bytes from 27 on, low bit pairs from bytes 25 and 26.
    QCOMPARE(d.redX, 655.0f / 1024.0f);
    QCOMPARE(d.redY, 338.0f / 1024.0f);
    QCOMPARE(d.greenX, 307.0f / 1024.0f);
    QCOMPARE(d.greenY, 614.0f / 1024.0f);
    QCOMPARE(d.blueX, 154.0f / 1024.0f);
    QCOMPARE(d.blueY, 61.0f / 1024.0f);
    QCOMPARE(d.whiteX, 320.0f / 1024.0f);
    QCOMPARE(d.whiteY, 337.0f / 1024.0f);
    // 320 / 1024 is exactly representable as a float, so the comparison has no rounding in it.
    QCOMPARE(CDecompile_EDID::decompile_chroma(320), 0.3125f);

    // Collecting the indices of all set flags also catches a timing that is reported without its
    // bit being set.
    QList<int> set;
    for (int i = 0; i < kEstablishedTimingCount; ++i) {
        if (d.establishedTimings[i])
            set << i;
    }
    QCOMPARE(set,
             (QList<int> {kEst640x480at60, kEst800x600at60, kEst1280x1024at75, kEst1152x870at75}));
    QCOMPARE((QList<bool>(std::begin(d.manufacturerTimings), std::end(d.manufacturerTimings))),
             (QList<bool> {true, false, false, false, false, true}));
}

void TestDecompileEdid::textDescriptors_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ten characters, line feed, padding")
        << QByteArray("ABCDEFGHIJ\n  ") << QStringLiteral("ABCDEFGHIJ");
    // The format has no room for a terminator here, so the decoder must stop after 13 characters
    // by itself.
    QTest::newRow("thirteen characters, no line feed")
        << QByteArray("ABCDEFGHIJKLM") << QStringLiteral("ABCDEFGHIJKLM");
    QTest::newRow("line feed first") << QByteArray("\nXYZ") << QString();
    QTest::newRow("text after a line feed is cut off")
        << QByteArray("AB\nCD\nEF") << QStringLiteral("AB");
}

void TestDecompileEdid::textDescriptors()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    Edid e = baseEdid();
    // The same text goes into a name descriptor and a plain-text descriptor, since both must
    // follow the same rules for the line feed and the padding.
    setTextDescriptor(e, 54, 0xFC, name);
    setTextDescriptor(e, 72, 0xFF, "SER1\n");
    setTextDescriptor(e, 90, 0xFE, name);
    setTextDescriptor(e, 108, 0xFF, "SER2\n");
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.descriptorCount, 4);
    QCOMPARE(d.descriptors[0].type, kEdidDescriptorMonitorName);
    QCOMPARE(d.descriptors[1].type, kEdidDescriptorSerialNumber);
    QCOMPARE(d.descriptors[2].type, kEdidDescriptorAsciiText);
    QCOMPARE(d.descriptors[3].type, kEdidDescriptorSerialNumber);
    QCOMPARE(text(d.descriptors[0].text), expected);
    QCOMPARE(text(d.descriptors[2].text), expected);
    QCOMPARE(text(d.modelNameText), expected);
    // Texts from several serial-number descriptors are joined in block order without a separator,
    // even with another descriptor between them.
    QCOMPARE(text(d.serialNumberText), QStringLiteral("SER1SER2"));
}

void TestDecompileEdid::joinedTextsAreBounded()
{
    // Ten serial-number descriptors of 13 characters (four in the base block, six in the CEA
    // timing area) join to 130 characters: the field keeps 127 and its terminator.
    Edid e = baseEdid();
    for (int i = 0; i < 4; ++i)
        setTextDescriptor(e, 54 + 18 * i, 0xFF, QByteArray(13, char('A' + i)));
    e[126] = 1;
    e[128] = 0x02;
    e[129] = 0x03;
    // The offset counts from the start of the extension, so the first block sits at 128 + 4 = 132.
    // Six blocks of 18 bytes end at byte 239, before the checksum at 255.
    e[130] = 4;
    for (int i = 0; i < 6; ++i)
        setTextDescriptor(e, 132 + 18 * i, 0xFF, QByteArray(13, char('E' + i)));
    seal(e);
    CDecompile_EDID d;
    // The joined text is longer than its field, and the exact-size heap copy also exposes reads
    // past the input in the extension loop.
    QCOMPARE(decodeExact(d, e.data(), e.size()), kEdidOk);
    QCOMPARE(d.descriptorCount, 10);
    QByteArray all;
    for (int i = 0; i < 10; ++i)
        all += QByteArray(13, char('A' + i));
    // The cut falls inside the tenth text: nine full texts make 117 characters, and 10 of its 13
    // still fit.
    QCOMPARE(QByteArray(d.serialNumberText), all.left(127));
    QCOMPARE(d.serialNumberText[CDecompile_EDID::kTextFieldSize - 1], '\0');
}

void TestDecompileEdid::detailedTiming()
{
    // Every high-bit nibble set, so that a wrong shift or mask shows.
    const unsigned char dtd[18] = {0x34, 0x12, 0x11, 0x22, 0xAB, 0x33, 0x44, 0xCD, 0x55,
                                   0x66, 0x78, 0xE4, 0x77, 0x88, 0x9A, 0x05, 0x06, 0xD6};
    EdidDescriptor d;
    // The decoder for a single block is static and can be tested without a valid EDID around it.
    CDecompile_EDID::decode_detailed_timing_block(dtd, &d);
    QCOMPARE(d.type, kEdidDescriptorDetailedTiming);
    // Bytes 0 and 1 form 0x1234 = 4660, low byte first, in units of 10 kHz.
    QCOMPARE(d.pixelClockMHz, 46.60f);
    // Byte 4 is 0xAB: its high nibble goes above the active width 0x11 and its low nibble above
    // the blanking 0x22. Byte 7, 0xCD, does the same for the vertical pair.
    QCOMPARE(d.horizontalActive, 0xA11u);
    QCOMPARE(d.horizontalBlanking, 0xB22u);
    QCOMPARE(d.verticalActive, 0xC33u);
    QCOMPARE(d.verticalBlanking, 0xD44u);
    QCOMPARE(d.horizontalSyncOffset, 0x355u); // bits 7-6 of byte 11 = 3
    QCOMPARE(d.horizontalSyncWidth, 0x266u); // bits 5-4 = 2
    // The vertical sync values have four low bits, not eight, so their two high bits are shifted
    // by 4: (1 << 4) + 7 = 0x17.
    QCOMPARE(d.verticalSyncOffset, 0x17u); // bits 3-2 = 1, upper nibble of byte 10 = 7
    QCOMPARE(d.verticalSyncWidth, 0x08u); // bits 1-0 = 0, lower nibble = 8
    // Byte 14 is 0x9A, the high nibbles of the width and height in millimetres.
    QCOMPARE(d.horizontalImageSizeMm, 0x977u);
    QCOMPARE(d.verticalImageSizeMm, 0xA88u);
    QCOMPARE(int(d.horizontalBorder), 5);
    QCOMPARE(int(d.verticalBorder), 6);
    // Byte 17 is 0xD6, binary 1 10 10 1 1 0: interlaced, stereo bits 2, sync type 2, then the two
    // sync flags; bit 0 is clear.
    QVERIFY(d.interlaced);
    QCOMPARE(d.stereoMode, 2);
    QCOMPARE(d.syncType, 2);
    QVERIFY(d.syncFlagBit2);
    QVERIFY(d.syncFlagBit1);

    // A block with any of its first three bytes set is a timing, even with a zero clock.
    Edid e = baseEdid();
    std::memset(e.data() + 54, 0, 18);
    // Only the third byte is non-zero, and the fourth holds the tag of a monitor name. The block
    // must still be taken as a timing, with the third byte as the low part of its width.
    e[54 + 2] = 0x01;
    e[54 + 3] = 0xFC;
    seal(e);
    CDecompile_EDID decoder;
    QCOMPARE(decoder.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(decoder.descriptors[0].type, kEdidDescriptorDetailedTiming);
    QCOMPARE(decoder.descriptors[0].horizontalActive, 1u);
}

void TestDecompileEdid::rangeLimits()
{
    Edid e = baseEdid();
    // Bytes 5 to 8 are minimum and maximum vertical rate, then minimum and maximum horizontal
    // rate. Byte 9 is the clock in tens of MHz, so 0x0F means 150.
    const unsigned char first[18] = {0, 0, 0, 0xFD, 0, 50, 75, 30, 83, 0x0F, 0, 0x0A, 0x20};
    const unsigned char second[18] = {0,    0, 0, 0xFD, 0, 48, 144, 255, 160,
                                      0xFF, 1, 2, 3,    4, 5,  6,   7,   8};
    std::memcpy(e.data() + 54, first, 18);
    std::memcpy(e.data() + 90, second, 18);
    // The blocks between and after the two range limits hold other tags, so the test also covers a
    // later range-limits block that is not adjacent to the first.
    e[72 + 3] = 0xFB;
    e[108 + 3] = 0xFA;
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.descriptors[0].type, kEdidDescriptorRangeLimits);
    QCOMPARE(d.descriptors[1].type, kEdidDescriptorColorPoint);
    QCOMPARE(d.descriptors[2].type, kEdidDescriptorRangeLimits);
    QCOMPARE(d.descriptors[3].type, kEdidDescriptorStandardTimings);
    // The last range-limits descriptor wins; a clock byte of 255 means unknown.
    QCOMPARE(int(d.minVerticalRateHz), 48);
    QCOMPARE(int(d.maxVerticalRateHz), 144);
    // The special meaning of 255 applies to the clock byte alone; as a rate it is kept as it is.
    QCOMPARE(int(d.minHorizontalRateKHz), 255);
    QCOMPARE(int(d.maxHorizontalRateKHz), 160);
    QCOMPARE(d.maxPixelClockMHz, 0);
    // These are bytes 10 to 17 of the winning descriptor, copied without interpretation.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.secondaryTiming), 8),
             QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8));

    // Now both range-limits blocks are the same, so the clock and rate of the earlier decode must
    // be replaced by 150 and 75.
    std::memcpy(e.data() + 90, first, 18);
    seal(e);
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.maxPixelClockMHz, 150);
    QCOMPARE(int(d.maxVerticalRateHz), 75);
}

void TestDecompileEdid::rangeLimitOffsets_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("flags"); // descriptor byte 4
    QTest::addColumn<QList<uint>>("rates"); // min V, max V, min H, max H

    QTest::newRow("EDID 1.3 has no offset flags") << 3 << 0x0F << QList<uint> {48, 144, 1, 9};
    QTest::newRow("EDID 1.4 without flags") << 4 << 0x00 << QList<uint> {48, 144, 1, 9};
    // Bits 3-2 belong to the horizontal rates and bits 1-0 to the vertical ones. The pattern 10
    // raises the maximum only, 9 + 255 = 264; the pattern 11 raises both, so 1 becomes 256 too.
    QTest::newRow("EDID 1.4, maximum horizontal + 255")
        << 4 << 0x08 << QList<uint> {48, 144, 1, 264};
    QTest::newRow("EDID 1.4, both horizontal + 255")
        << 4 << 0x0C << QList<uint> {48, 144, 256, 264};
    // The vertical pair works alike: 144 + 255 = 399, and in the next row 48 + 255 = 303.
    QTest::newRow("EDID 1.4, maximum vertical + 255") << 4 << 0x02 << QList<uint> {48, 399, 1, 9};
    QTest::newRow("EDID 1.4, both vertical + 255") << 4 << 0x03 << QList<uint> {303, 399, 1, 9};
    // 0x05 puts the pattern 01 in both pairs, so neither the horizontal nor the vertical rates may
    // change.
    QTest::newRow("EDID 1.4, reserved pattern 01 adds nothing")
        << 4 << 0x05 << QList<uint> {48, 144, 1, 9};
}

void TestDecompileEdid::rangeLimitOffsets()
{
    QFETCH(int, revision);
    QFETCH(int, flags);
    QFETCH(QList<uint>, rates);
    Edid e = baseEdid();
    e[19] = static_cast<unsigned char>(revision);
    const unsigned char range[18] = {0,    0,    0,    0xFD, static_cast<unsigned char>(flags),
                                     48,   144,  1,    9,    0x3C,
                                     0,    0x0A, 0x20, 0x20, 0x20,
                                     0x20, 0x20, 0x20};
    std::memcpy(e.data() + 54, range, 18);
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE((QList<uint> {d.minVerticalRateHz, d.maxVerticalRateHz, d.minHorizontalRateKHz,
                           d.maxHorizontalRateKHz}),
             rates);
    // The clock byte 0x3C is 60 tens of MHz and is not touched by the offset flags, so it is the
    // same for all rows.
    QCOMPARE(d.maxPixelClockMHz, 600);
}

void TestDecompileEdid::frequencies_data()
{
    QTest::addColumn<float>("clockMHz");
    QTest::addColumn<uint>("hActive");
    QTest::addColumn<uint>("hBlank");
    QTest::addColumn<uint>("vActive");
    QTest::addColumn<uint>("vBlank");
    // The line rate in Hz is the clock over the total width: 148500000 / (1920 + 280) = 67500. The
    // frame rate in tenths is ten times that over the total height: 675000 / 1125 = 600.
    QTest::addColumn<uint>("hz");
    QTest::addColumn<uint>("tenths");

    QTest::newRow("1080p60") << 148.5f << 1920u << 280u << 1080u << 45u << 67500u << 600u;
    // 59.94 Hz is truncated to 59.9, not rounded to 60.0.
    QTest::newRow("59.94 Hz") << 148.35f << 1920u << 280u << 1080u << 45u << 67431u << 599u;
    QTest::newRow("horizontal frequency truncated")
        << 85.5f << 1366u << 426u << 768u << 30u << 47712u << 597u;
    // A zero total must give 0 and not divide by zero; the next row has only the vertical total at
    // zero, so the line rate is still computed.
    QTest::newRow("zero totals") << 148.5f << 0u << 0u << 0u << 0u << 0u << 0u;
    QTest::newRow("zero vertical total") << 148.5f << 1920u << 280u << 0u << 0u << 67500u << 0u;
    // Ten times a line rate of 655 MHz over one line does not fit 32 bits.
    QTest::newRow("largest clock, one pixel, one line")
        << 655.35f << 1u << 0u << 1u << 0u << 655349952u << 4294967295u;
}

void TestDecompileEdid::frequencies()
{
    QFETCH(float, clockMHz);
    QFETCH(uint, hActive);
    QFETCH(uint, hBlank);
    QFETCH(uint, vActive);
    QFETCH(uint, vBlank);
    QFETCH(uint, hz);
    QFETCH(uint, tenths);
    // The truncated line rate is the input for the frame rate, so the two are checked as a chain.
    const unsigned int h = CDecompile_EDID::calc_hfreq(hActive, hBlank, clockMHz);
    QCOMPARE(h, hz);
    QCOMPARE(CDecompile_EDID::calc_vfreq(vActive, vBlank, h), tenths);
}

void TestDecompileEdid::maximumResolution_data()
{
    QTest::addColumn<QByteArray>("established"); // bytes 35, 36, 37
    QTest::addColumn<QByteArray>("standard"); // pairs from byte 38
    QTest::addColumn<bool>("withDtd"); // a 1920x1080 detailed timing in the first descriptor
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("revision");

    const QByteArray none("\x00\x00\x00", 3);
    QTest::newRow("nothing") << none << QByteArray() << false << 0 << 0 << 3;
    QTest::newRow("640x480 at 60 only")
        << QByteArray("\x20\x00\x00", 3) << QByteArray() << false << 640 << 480 << 3;
    // 640x480 comes after 720x400 and only raises the width.
    QTest::newRow("720x400 and 640x480")
        << QByteArray("\xA0\x00\x00", 3) << QByteArray() << false << 720 << 480 << 3;
    // The established timings are evaluated in a fixed order, and the larger mode must survive
    // whichever of the two comes later.
    QTest::newRow("1280x1024 wins over 1152x870")
        << QByteArray("\x00\x01\x80", 3) << QByteArray() << false << 1280 << 1024 << 3;
    QTest::newRow("1152x870 alone")
        << QByteArray("\x00\x00\x80", 3) << QByteArray() << false << 1152 << 870 << 3;
    // (0xD1 + 31) * 8 = 1920.
    QTest::newRow("standard 1920, 16:9")
        << none << QByteArray("\xD1\xC0", 2) << false << 1920 << 1080 << 3;
    // Aspect code 0 is 16:10 from EDID 1.3 on, 1:1 before.
    QTest::newRow("standard 1920, aspect code 0 in EDID 1.3 is 16:10")
        << none << QByteArray("\xD1\x00", 2) << false << 1920 << 1200 << 3;
    QTest::newRow("standard 1920, aspect code 0 in EDID 1.4 is 16:10")
        << none << QByteArray("\xD1\x00", 2) << false << 1920 << 1200 << 4;
    QTest::newRow("standard 1920, aspect code 0 in EDID 1.2 is 1:1")
        << none << QByteArray("\xD1\x00", 2) << false << 1920 << 1920 << 2;
    QTest::newRow("standard 1000, 16:10 truncates")
        << none << QByteArray("\x5C\x00", 2) << false << 984 << 615 << 3;
    // (0x01 + 31) * 8 = 256 is the smallest width used here. Code 2 is 5:4, and 256 * 4 / 5 =
    // 204.8 is cut to 204. The first byte equals that of an unused pair, but the second differs,
    // so the timing counts.
    QTest::newRow("standard 256, 5:4 truncates")
        << none << QByteArray("\x01\x80", 2) << false << 256 << 204 << 3;
    QTest::newRow("standard 1280, 4:3")
        << none << QByteArray("\x81\x40", 2) << false << 1280 << 960 << 3;
    // Width and height are raised separately.
    QTest::newRow("widest and tallest come from different timings")
        << none << QByteArray("\xD1\xC0\x81\x80", 4) << false << 1920 << 1080 << 3;
    // 0xA9 gives 1600 wide and 900 high, 0x81 with code 2 gives 1280x1024; the width comes from
    // the first and the height from the second.
    QTest::newRow("tall 5:4 beside wide 16:9")
        << none << QByteArray("\xA9\xC0\x81\x80", 4) << false << 1600 << 1024 << 3;
    QTest::newRow("detailed timing raises")
        << QByteArray("\x00\x01\x00", 3) << QByteArray() << true << 1920 << 1080 << 3;
    // 0x31 with code 1 is 640x480, smaller than the established 1280x1024 in both directions.
    QTest::newRow("standard timings never lower an established one")
        << QByteArray("\x00\x01\x00", 3) << QByteArray("\x31\x40", 2) << false << 1280 << 1024 << 3;
}

void TestDecompileEdid::maximumResolution()
{
    QFETCH(QByteArray, established);
    QFETCH(QByteArray, standard);
    QFETCH(bool, withDtd);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, revision);
    Edid e = baseEdid();
    e[19] = static_cast<unsigned char>(revision);
    for (int i = 0; i < 3; ++i)
        e[35 + i] = static_cast<unsigned char>(established[i]);
    // Pairs that a row does not supply keep the unused marker from baseEdid().
    for (int i = 0; i < standard.size(); ++i)
        e[38 + i] = static_cast<unsigned char>(standard[i]);
    if (withDtd)
        setDtd(e, 54);
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.maxWidth, width);
    QCOMPARE(d.maxHeight, height);
}

void TestDecompileEdid::preferredTiming_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("dtdSlot"); // -1 none
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("flag set, first block") << true << 0 << 0 << 1920 << 1080;
    QTest::newRow("flag set, timing in the third block") << true << 2 << 0 << 1920 << 1080;
    QTest::newRow("flag clear") << false << 0 << kEdidNoPreferredTiming << 0 << 0;
    QTest::newRow("flag set, no timing") << true << -1 << kEdidNoPreferredTiming << 0 << 0;
}

void TestDecompileEdid::preferredTiming()
{
    QFETCH(bool, flag);
    QFETCH(int, dtdSlot);
    QFETCH(int, result);
    QFETCH(int, width);
    QFETCH(int, height);
    Edid e = baseEdid();
    e[24] = flag ? 0x02 : 0x00;
    // Puts a text block in the first slot, so that the decoder has to search for the timing; the
    // row with slot 0 overwrites it again.
    setTextDescriptor(e, 54, 0xFC, "NAME\n");
    if (dtdSlot >= 0) {
        setDtd(e, 54 + 18 * std::size_t(dtdSlot));
        // A second, smaller timing later on must not be taken.
        unsigned char small[18];
        std::memcpy(small, kDtd1080p, 18);
        // Clearing the low byte and setting the high nibble to 5 makes the width 0x500 = 1280. The
        // height stays 1080, so the width is what tells the two timings apart.
        small[2] = 0x00;
        small[4] = 0x51;
        setDtd(e, 108, small);
    }
    seal(e);
    CDecompile_EDID d;
    // A missing preferred timing is not a decoding error: the blob is accepted, and the search
    // function reports kEdidNoPreferredTiming on its own.
    QCOMPARE(d.Decompile_EDID(e.data()), kEdidOk);
    QCOMPARE(d.preferredWidth, width);
    QCOMPARE(d.preferredHeight, height);
    QCOMPARE(d.find_preferred_timing_from_EDID(), result);
}

void TestDecompileEdid::ceaExtension_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QList<int>>("extensionTypes");

    const int dtd = kEdidDescriptorDetailedTiming;
    const int other = kEdidDescriptorOther;
    // Blocks are read from 132 in steps of 18 while they fit, which gives six starts, 132 to 222.
    // Zero padding is not treated as an end mark and counts as descriptors of type other.
    QTest::newRow("two timings, zero padding after them")
        << 0x02 << 4 << QList<int> {dtd, dtd, other, other, other, other};
    QTest::newRow("offset 3 still decodes")
        << 0x02 << 3 << QList<int> {dtd, dtd, dtd, dtd, dtd, dtd};
    // Offsets below 3 yield nothing, although valid timings are written into the extension for
    // these rows too.
    QTest::newRow("offset 2 means no timings") << 0x02 << 2 << QList<int> {};
    QTest::newRow("offset 0 means no timings") << 0x02 << 0 << QList<int> {};
    // 128 + 107 = 235. One byte later the decoder reads nothing, so this pair of rows pins the
    // limit exactly.
    QTest::newRow("last allowed start, byte 235") << 0x02 << 107 << QList<int> {dtd};
    QTest::newRow("start 236 is past the timing area") << 0x02 << 108 << QList<int> {};
    QTest::newRow("offset at the checksum byte") << 0x02 << 127 << QList<int> {};
    // 128 + 255 = 383 lies outside the 256-byte copy, so an unchecked offset would show up as a
    // read past the heap block.
    QTest::newRow("offset 255 runs past the extension") << 0x02 << 255 << QList<int> {};
    QTest::newRow("not a CEA extension") << 0xF0 << 4 << QList<int> {};
}

void TestDecompileEdid::ceaExtension()
{
    QFETCH(int, tag);
    QFETCH(int, offset);
    QFETCH(QList<int>, extensionTypes);
    Edid e = baseEdid();
    e[126] = 1;
    e[128] = static_cast<unsigned char>(tag);
    e[129] = 0x03;
    e[130] = static_cast<unsigned char>(offset);
    // Timings wherever a block may start, so that the offset decides what is read.
    for (std::size_t at = 128 + 3; at + 18 <= 255; at += 18)
        setDtd(e, at);
    if (offset == 4) {
        // Clears bytes 132 to 254, up to the checksum, so that only the two timings written next
        // remain in the area being read.
        std::memset(e.data() + 132, 0, 123);
        setDtd(e, 132);
        setDtd(e, 150);
    } else if (offset == 107) {
        setDtd(e, 235);
    }
    seal(e);
    CDecompile_EDID d;
    QCOMPARE(decodeExact(d, e.data(), e.size()), kEdidOk);
    QCOMPARE(d.extensionCount, 1);
    QList<int> types;
    // The first four descriptors are the dummies of the base block; those of the extension follow
    // from index 4.
    for (int i = 4; i < d.descriptorCount; ++i)
        types << d.descriptors[i].type;
    QCOMPARE(types, extensionTypes);
    // Four base blocks and at most six in the extension.
    QVERIFY(d.descriptorCount <= 10);
}

// ---------------------------------------------------------------------------------------------
// Real EDIDs against the independent decoder.

namespace {

// The folder comes from a macro that must be defined as a string literal at compile time.
QString edidDataDir()
{
    return QStringLiteral(LUMENVALE_SHARED_DATA_DIR) + QStringLiteral("/edid");
}

// Where the decoder deliberately reports something else than the reference for one blob.
enum Deviation {
    // Each value other than the first changes an expectation in realEdids(): the missing extension
    // changes the expected decode result, the unread serial descriptor changes the expected serial
    // text.
    NoDeviation,
    ExtensionMissing,
    SerialDescriptorUnread,
};

struct Reference
{
    // Values are kept as text, partly under the report's own labels and partly under short keys. A
    // label the report does not contain is simply absent, which the comparisons use.
    QMap<QString, QString> values;
    QStringList names;
    QStringList serials;
};

// Reads the fields this test compares from the independent decoder's report.
Reference parseReference(const QString &report)
{
    Reference r;
    const QStringList lines = report.split(QLatin1Char('\n'));
    bool inBase = false;
    bool inDtd1 = false;
    // The patterns are anchored at both ends and include the indentation, so they follow the
    // tool's output format closely; a change in that format shows up as missing values.
    static const QRegularExpression version(
        QStringLiteral("^  EDID Structure Version & Revision: (\\d+)\\.(\\d+)$"));
    static const QRegularExpression keyValue(
        QStringLiteral("^    (Manufacturer|Model|Serial Number|Made in|Model year): (.*)$"));
    static const QRegularExpression size(
        QStringLiteral("^    Maximum image size: (\\d+) cm x (\\d+) cm$"));
    static const QRegularExpression gamma(QStringLiteral("^    Gamma: ([0-9.]+)$"));
    static const QRegularExpression chroma(
        QStringLiteral("^    (Red|Green|Blue|White) *: ([0-9.]+), ([0-9.]+)$"));
    // Only the first detailed timing is matched. The image size in millimetres is optional, and
    // the i after the height marks an interlaced timing.
    static const QRegularExpression dtd(QStringLiteral(
        "^    DTD +1: +(\\d+)x(\\d+)(i?) .* ([0-9.]+) MHz(?: \\((\\d+) mm x (\\d+) mm\\))?$"));
    static const QRegularExpression porch(
        QStringLiteral("^ +([HV])front +(\\d+) [HV]sync +(\\d+) [HV]back +(\\d+)"));
    static const QRegularExpression name(QStringLiteral("^ +Display Product Name: '(.*)'$"));
    static const QRegularExpression serial(
        QStringLiteral("^ +Display Product Serial Number: '(.*)'$"));

    for (const QString &line : lines) {
        // Most fields are taken from the base block alone. Any other line that starts with a block
        // heading ends it, so similar lines from an extension cannot overwrite the values.
        if (line.startsWith(QLatin1String("Block 0,")))
            inBase = true;
        else if (line.startsWith(QLatin1String("Block ")))
            inBase = false;
        // Names and serials are collected before the base-block filter, because the decoder joins
        // such texts from the extension as well.
        if (auto m = name.match(line); m.hasMatch())
            r.names << m.captured(1);
        if (auto m = serial.match(line); m.hasMatch())
            r.serials << m.captured(1);
        if (!inBase)
            continue;
        if (auto m = version.match(line); m.hasMatch()) {
            r.values[QStringLiteral("version")] = m.captured(1);
            r.values[QStringLiteral("revision")] = m.captured(2);
        } else if (auto m = keyValue.match(line); m.hasMatch()) {
            // The label is used as the key, so the names asked for in realEdids() must match the
            // alternatives in the pattern.
            r.values[m.captured(1)] = m.captured(2);
        } else if (line == QLatin1String("    Digital display")) {
            r.values[QStringLiteral("digital")] = QStringLiteral("1");
        } else if (line == QLatin1String("    Analog display")) {
            r.values[QStringLiteral("digital")] = QStringLiteral("0");
        } else if (line == QLatin1String("    Image size is variable")) {
            r.values[QStringLiteral("size")] = QStringLiteral("0x0");
        } else if (auto m = size.match(line); m.hasMatch()) {
            r.values[QStringLiteral("size")] = m.captured(1) + QLatin1Char('x') + m.captured(2);
        } else if (auto m = gamma.match(line); m.hasMatch()) {
            r.values[QStringLiteral("gamma")] = m.captured(1);
        } else if (auto m = chroma.match(line); m.hasMatch()) {
            r.values[m.captured(1)] = m.captured(2) + QLatin1Char(',') + m.captured(3);
        } else if (auto m = dtd.match(line); m.hasMatch()) {
            inDtd1 = true;
            r.values[QStringLiteral("dtd.h")] = m.captured(1);
            r.values[QStringLiteral("dtd.v")] = m.captured(2);
            r.values[QStringLiteral("dtd.interlaced")] = m.captured(3);
            // Rewritten with two decimals, so that 148.500 and the decoder's 148.50 compare equal
            // as text.
            r.values[QStringLiteral("dtd.clock")] =
                QString::number(m.captured(4).toDouble(), 'f', 2);
            r.values[QStringLiteral("dtd.mm")] = m.captured(5).isEmpty()
                ? QStringLiteral("0x0")
                : m.captured(5) + QLatin1Char('x') + m.captured(6);
            // Without this the timing line itself would reach the porch check below, fail it and
            // clear inDtd1 before the porch lines are seen.
            continue;
        }
        if (inDtd1) {
            if (auto m = porch.match(line); m.hasMatch()) {
                const QString axis = m.captured(1);
                // Keeps the first horizontal and the first vertical line, in case an axis is
                // listed again for the same timing.
                if (!r.values.contains(QStringLiteral("dtd.blank.") + axis)) {
                    // The report gives front porch, sync and back porch separately while the EDID
                    // stores their sum: 88 + 44 + 148 = 280 for the 1080p timing.
                    int blank =
                        m.captured(2).toInt() + m.captured(3).toInt() + m.captured(4).toInt();
                    r.values[QStringLiteral("dtd.blank.") + axis] = QString::number(blank);
                }
                continue;
            }
            // The first line that is not a porch line ends the timing, so porch lines of later
            // timings are not picked up.
            inDtd1 = false;
        }
    }
    return r;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The reference cuts a chromaticity to four decimals where printf would round (0.65625 shows as
// 0.6562, 339/1024 as 0.3310); the decoder's value is the exact n / 1024.
QString chromaPair(float x, float y)
{
    const auto cut = [](float value) {
        // Rounding recovers the stored 10-bit number, and integer division then cuts: 672 * 10000
        // / 1024 = 6562. Padding to four digits matters for small values, where 61 gives 595 and
        // must read 0.0595.
        const long n = std::lround(double(value) * 1024.0);
        return QStringLiteral("0.%1").arg(n * 10000 / 1024, 4, 10, QLatin1Char('0'));
    };
    return cut(x) + QLatin1Char(',') + cut(y);
}

} // namespace

void TestDecompileEdid::realEdids_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("deviation");
    QTest::addColumn<QString>("note");

    const QDir dir(edidDataDir());
    const QStringList files = dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    // Real EDIDs are optional data, so a missing folder skips the test instead of failing it.
    if (files.isEmpty())
        QSKIP("Real EDID data folder is absent (LUMENVALE_SHARED_DATA_DIR/edid)");
    for (const QString &file : files) {
        // A file has no deviation unless it is named here, so a new file that differs from the
        // reference fails until its reason is recorded.
        int deviation = NoDeviation;
        QString note;
        if (file == QLatin1String("546a75a80e1d.bin")) {
            deviation = ExtensionMissing;
            note = QStringLiteral("extension announced, the file holds the base block only");
        } else if (file == QLatin1String("0013824bb9b8.bin")) {
            deviation = SerialDescriptorUnread;
            note = QStringLiteral("serial-number descriptor starts at byte 236, past the last "
                                  "start the decoder reads (235): serial text is the number");
        }
        QTest::newRow(qPrintable(file)) << dir.filePath(file) << deviation << note;
    }
}

void TestDecompileEdid::realEdids()
{
    QFETCH(QString, file);
    QFETCH(int, deviation);
    QFETCH(QString, note);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("edid-decode"));
    // Checked before the file is opened: without the tool there is nothing to compare with.
    if (tool.isEmpty())
        QSKIP("edid-decode is not installed");

    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray blob = in.readAll();
    QVERIFY(blob.size() >= 128);
    const auto *bytes = reinterpret_cast<const unsigned char *>(blob.constData());

    CDecompile_EDID d;
    const bool extensionMissing = bytes[126] != 0 && blob.size() < int(kEdidSize);
    // Checked both ways: a truncated file must be listed as such, and a listed file must really be
    // truncated.
    QCOMPARE(extensionMissing, deviation == ExtensionMissing);
    if (deviation != NoDeviation)
        qInfo("%s", qPrintable(note));
    if (extensionMissing) {
        // The decoder's rule: an announced extension must be there and sum to 0. The transport
        // hands over 256 bytes; decode as it would, with the missing block zero.
        QCOMPARE(decodeExact(d, bytes, std::size_t(blob.size())), kEdidInvalid);
        // A block of zeros sums to 0, so the padded copy passes the extension check and the base
        // fields can still be compared with the tool.
        QByteArray padded = blob;
        padded.append(QByteArray(int(kEdidSize) - blob.size(), '\0'));
        QCOMPARE(
            decodeExact(d, reinterpret_cast<const unsigned char *>(padded.constData()), kEdidSize),
            kEdidOk);
    } else {
        QCOMPARE(decodeExact(d, bytes, std::size_t(blob.size())), kEdidOk);
    }

    QProcess process;
    process.start(tool, {file});
    // Bounded to 30 seconds, so a tool that hangs or fails to start fails the test instead of
    // blocking it.
    QVERIFY(process.waitForFinished(30000));
    const Reference ref = parseReference(QString::fromUtf8(process.readAllStandardOutput()));
    const auto &v = ref.values;

    QCOMPARE(QString::number(d.version), v.value(QStringLiteral("version")));
    QCOMPARE(QString::number(d.revision), v.value(QStringLiteral("revision")));
    QCOMPARE(text(d.manufacturer), v.value(QStringLiteral("Manufacturer")));
    // The report shows the product code as one decimal number, so 0x12 and 0x34 become 4660.
    QCOMPARE(QString::number(d.productCodeHigh * 256 + d.productCodeLow),
             v.value(QStringLiteral("Model")));
    // The reference leaves the number out when it is 0.
    QCOMPARE(QString::number(d.serialNumber),
             v.value(QStringLiteral("Serial Number"), QStringLiteral("0")));

    const QString madeIn = v.value(QStringLiteral("Made in"));
    // Three forms are possible: a week byte of 255 turns the year into a model year, an ordinary
    // week is printed with the year, and week 0 leaves the year alone.
    if (v.contains(QStringLiteral("Model year"))) {
        QCOMPARE(d.week, 255);
        QCOMPARE(QString::number(d.year), v.value(QStringLiteral("Model year")));
    } else if (madeIn.startsWith(QLatin1String("week "))) {
        QCOMPARE(QStringLiteral("week %1 of %2").arg(d.week).arg(d.year), madeIn);
    } else {
        QCOMPARE(d.week, 0);
        QCOMPARE(QString::number(d.year), madeIn);
    }

    QCOMPARE(QString::number(d.digitalInput ? 1 : 0), v.value(QStringLiteral("digital")));
    // An undefined image size is 0x0 here, and parseReference() stores the same text for the
    // report's variable size.
    QCOMPARE(QStringLiteral("%1x%2").arg(d.maxImageWidthCm).arg(d.maxImageHeightCm),
             v.value(QStringLiteral("size")));
    QCOMPARE(fixed(d.gamma, 2), v.value(QStringLiteral("gamma")));
    QCOMPARE(chromaPair(d.redX, d.redY), v.value(QStringLiteral("Red")));
    QCOMPARE(chromaPair(d.greenX, d.greenY), v.value(QStringLiteral("Green")));
    QCOMPARE(chromaPair(d.blueX, d.blueY), v.value(QStringLiteral("Blue")));
    QCOMPARE(chromaPair(d.whiteX, d.whiteY), v.value(QStringLiteral("White")));

    QCOMPARE(text(d.modelNameText), ref.names.join(QString()));
    // Without a serial-number descriptor that it reads, the decoder falls back to the numeric
    // serial in decimal; the listed deviation ends up in the same branch although the report does
    // show a text.
    if (ref.serials.isEmpty() || deviation == SerialDescriptorUnread)
        QCOMPARE(text(d.serialNumberText), QString::number(d.serialNumber));
    else
        QCOMPARE(text(d.serialNumberText), ref.serials.join(QString()));

    const EdidDescriptor *first = nullptr;
    // Searches the four base descriptors only, to match the first timing of the report, which is
    // also taken from the base block.
    for (int i = 0; i < 4 && first == nullptr; ++i) {
        if (d.descriptors[i].type == kEdidDescriptorDetailedTiming)
            first = &d.descriptors[i];
    }
    // Either both sides found a timing or neither did; only then is it right to stop here without
    // comparing its fields.
    QCOMPARE(first != nullptr, v.contains(QStringLiteral("dtd.h")));
    if (first == nullptr)
        return;
    QCOMPARE(first->interlaced, !v.value(QStringLiteral("dtd.interlaced")).isEmpty());
    QCOMPARE(QString::number(first->horizontalActive), v.value(QStringLiteral("dtd.h")));
    // The reference shows an interlaced timing by its frame; the EDID holds one field.
    QCOMPARE(QString::number(first->verticalActive * (first->interlaced ? 2 : 1)),
             v.value(QStringLiteral("dtd.v")));
    QCOMPARE(fixed(first->pixelClockMHz, 2), v.value(QStringLiteral("dtd.clock")));
    QCOMPARE(QString::number(first->horizontalBlanking), v.value(QStringLiteral("dtd.blank.H")));
    QCOMPARE(QString::number(first->verticalBlanking), v.value(QStringLiteral("dtd.blank.V")));
    QCOMPARE(
        QStringLiteral("%1x%2").arg(first->horizontalImageSizeMm).arg(first->verticalImageSizeMm),
        v.value(QStringLiteral("dtd.mm")));
    if (d.preferredTimingMode) {
        // The preferred size must equal the first timing as stored, so for an interlaced timing
        // the height is that of one field and is not doubled.
        QCOMPARE(d.preferredWidth, int(first->horizontalActive));
        QCOMPARE(d.preferredHeight, int(first->verticalActive));
    }
}

QTEST_GUILESS_MAIN(TestDecompileEdid)
#include "tst_decompile_edid.moc"
