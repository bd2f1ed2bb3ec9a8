// The ICC display profile as written to disk, read back with Little CMS and
// byte by byte: header, tags and their order, the video-card and make-and-
// model tags, the file names, and the rules for writing the file.

#include "colour/preferences.h"
#include "file_write_conditions.h"
#include "measure/profile/icc_display_profile.h"
#include "measure/profile/icc_tags.h"
#include "measure/profile/profile_codes.h"
#include "measure/profile/profile_name_request.h"
#include "sample_calibration.h"
#include "services/string_resource.h"
#include "test_controller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <lcms2.h>

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ProfileCode;

namespace {

using sample::kLuminance;
using sample::scaled;

// The three helpers below build a new object on each call, so a test can alter its own copy
// without touching what other tests get.
CAdjustValue sampleResult()
{
    return sample::result();
}

CTargetValue sampleTarget()
{
    return sample::target();
}

_MonitorData sampleMonitor()
{
    return sample::monitor();
}

// Gives an empty array both for a file that cannot be opened and for an empty one. Tests that
// compare the old profile with what is on disk therefore first check that the old bytes are not
// empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// std::unique_ptr calls its deleter only for a non-null pointer, so a profile that failed to open
// never reaches cmsCloseProfile.
struct ProfileCloser
{
    void operator()(void *p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

// Little CMS copies the block when it opens a profile for reading, so a temporary such as
// writeSample()'s result may be passed. Empty or malformed bytes give a null Profile, which is how
// a failed write surfaces in the tests that check the pointer.
Profile openProfile(const QByteArray &bytes)
{
    return Profile(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
}

// Returns the whole tag element: 4 bytes of type signature, 4 reserved bytes, then the data from
// offset 8. The first call passes no buffer and only asks for the size; it is 0 for an absent tag,
// which gives an empty array.
QByteArray rawTag(void *profile, uint32_t signature)
{
    const cmsUInt32Number size = cmsReadRawTag(profile, cmsTagSignature(signature), nullptr, 0);
    QByteArray bytes(int(size), '\0');
    if (size > 0)
        cmsReadRawTag(profile, cmsTagSignature(signature), bytes.data(), size);
    return bytes;
}

// The structure cmsReadTag returns belongs to the profile, so it is copied out here;
// primariesSource() relies on that, because its profiles are temporaries that close at the end of
// the statement. An absent tag gives -1 in each coordinate, which no expected value matches.
cmsCIEXYZ xyzTag(void *profile, cmsTagSignature signature)
{
    const auto *xyz = static_cast<const cmsCIEXYZ *>(cmsReadTag(profile, signature));
    return xyz != nullptr ? *xyz : cmsCIEXYZ {-1, -1, -1};
}

// ICC files store numbers with the high byte first. Neither this nor be16() checks the length, so
// the caller must know that the bytes at the offset exist.
uint32_t be32(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<uint32_t>(bytes.constData() + offset);
}

uint16_t be16(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<uint16_t>(bytes.constData() + offset);
}

// Sets or clears the file system's immutable flag; false where the file
// system has none.
bool setImmutable(const QString &path, bool on)
{
    // Read access is enough for the two flag requests below, which act on the inode and not on the
    // content.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // The flags are read, changed in one bit and written back, so the file's other attributes
        // survive. Setting this bit needs a Linux capability that ordinary users lack; the request
        // then fails and the caller gets false.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

// Each test function, and each of its data rows, starts from an empty profile folder and the same
// preferences, set in init(). Most tests build a calibration, let writeSample() put it on disk,
// and examine the bytes read back. The tests on writing the file go on to provoke a second write
// over the first profile and look at the return code, the old bytes and what is left in the
// folder.
class TestIccDisplayProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void littleCmsTransformsItToSRGB();
    void headerBytes();
    void tagsInOrder();
    void colorantsAndWhiteAdaptedToD50();
    void textTags();
    void singleGammaOrTable_data();
    void singleGammaOrTable();
    void tablesAreClampedAtTheEnds();
    void vcgtFromTheVideoCardCurves();
    void mmodFromTheVendorProductCode();
    void primariesSource_data();
    void primariesSource();
    void profileDateAndID();

    void unchangedProfileIsLeftAlone();
    void changedProfileReplacesTheOld();
    void newFileTakesTheUmask();
    void failedWriteLeavesTheOldProfile();
    void failedReplaceLeavesTheOldProfile();
    void folderTakingNoNewFileKeepsTheOldProfile();
    void missingFolder();
    void measurementsWithoutAProfile_data();
    void measurementsWithoutAProfile();

    void defaultNames_data();
    void defaultNames();
    void askedNames_data();
    void askedNames();

private:
    // Where a profile made from sample::result() lands. The file name repeats the profileName set
    // there, so the two must change together.
    QString profilePath() const
    {
        return m_profiles.path() + QStringLiteral("/KV-2760 27A00123.icc");
    }
    QByteArray writeSample(bool singleGamma = false, const CAdjustValue &result = sampleResult(),
                           const CTargetValue &target = sampleTarget());

    QTemporaryDir m_home;
    // The folder the profiles are written to. init() empties it by deleting and recreating it
    // under the same path.
    QTemporaryDir m_profiles;
    std::unique_ptr<CPreferences> m_preferences;
    // Holds a raw pointer to m_preferences. Being declared after it, this member is destroyed
    // first, so the pointer does not outlive its target.
    TestController m_controller;
};

void TestIccDisplayProfile::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_profiles.isValid());
    // HOME must point at the temporary folder before CPreferences is constructed, so that anything
    // it looks up through HOME stays away from the real user's files.
    qputenv("HOME", m_home.path().toLocal8Bit());
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_controller.preferences = m_preferences.get();
}

void TestIccDisplayProfile::init()
{
    // Removing the whole folder also clears files a failed test left behind. The settings below
    // are set again because tests change them: missingFolder() the location, primariesSource() the
    // colour source, and the name tests the automatic saving.
    QDir(m_profiles.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_profiles.path()));
    m_preferences->SetICCProfileLocation(m_profiles.path());
    m_preferences->SetPrimaryColorSource(0);
    m_preferences->SetAutoSaveICC(true);
    SetProfileNameRequest({});
}

void TestIccDisplayProfile::cleanup()
{
    // askedNames() installs a callback that refers to its local variables. cleanup() runs even
    // when a failed check has ended the test early, so the callback cannot be called after those
    // variables are gone.
    SetProfileNameRequest({});
}

// Writes one profile and returns its bytes, read from the path the profile object itself reports.
// A failure is logged with its code and gives an empty array; the caller has to check for that,
// through isEmpty() or through openProfile() returning null.
QByteArray TestIccDisplayProfile::writeSample(bool singleGamma, const CAdjustValue &result,
                                              const CTargetValue &target)
{
    CICCDisplayProfile profile(target, result, sampleMonitor());
    const int code = profile.CreateProfileFile(singleGamma);
    if (code != kOk) {
        qWarning("CreateProfileFile: %d", code);
        return {};
    }
    return readAll(profile.GetProfileNameAndPath());
}

void TestIccDisplayProfile::littleCmsTransformsItToSRGB()
{
    const QByteArray bytes = writeSample();
    Profile profile = openProfile(bytes);
    QVERIFY(profile);
    QCOMPARE(cmsGetDeviceClass(profile.get()), cmsSigDisplayClass);
    QCOMPARE(cmsGetColorSpace(profile.get()), cmsSigRgbData);
    QCOMPARE(cmsGetPCS(profile.get()), cmsSigXYZData);
    // The version is encoded with the major number in the top byte and the minor one in the next
    // half byte, so 0x02100000 is 2.1, the same value headerBytes() expects at offset 8.
    QCOMPARE(cmsGetEncodedICCversion(profile.get()), 0x02100000u);

    Profile srgb(cmsCreate_sRGBProfile());
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    QVERIFY(transform != nullptr);
    // The display is sRGB-like: its colours land near the same sRGB values.
    const uint8_t in[5][3] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}};
    uint8_t out[5][3] = {};
    cmsDoTransform(transform, in, out, 5);
    // Released before the comparisons, because a failing QVERIFY2 returns from the test at once
    // and would skip anything placed after it.
    cmsDeleteTransform(transform);
    // Only channels at 0 and 255 are compared, where a gamma of 2.2 and the sRGB curve agree. In
    // between they part: a grey of 0.1 is 0.0063 in linear light under gamma 2.2, which sRGB
    // encodes as about 0.073, some 7 steps of 255 lower and beyond the tolerance of 3.
    for (int p = 0; p < 5; ++p)
        for (int c = 0; c < 3; ++c)
            QVERIFY2(
                qAbs(int(out[p][c]) - int(in[p][c])) <= 3,
                qPrintable(QStringLiteral("patch %1 channel %2: %3").arg(p).arg(c).arg(out[p][c])));
}

// Builds the whole expected header field by field and compares it in one go. A field added or
// resized here shifts all those after it, so the pieces must keep adding up to 128 bytes.
void TestIccDisplayProfile::headerBytes()
{
    const QByteArray bytes = writeSample();
    QVERIFY(bytes.size() > 128);
    QByteArray expected;
    const auto put32 = [&expected](uint32_t v) {
        uchar b[4];
        qToBigEndian(v, b);
        expected.append(reinterpret_cast<const char *>(b), 4);
    };
    // Taken from the bytes read back, so the size field has to equal the real length of the file.
    put32(uint32_t(bytes.size())); // size
    put32(0); // preferred CMM
    put32(0x02100000); // version 2.1
    expected += "mntrRGB XYZ ";
    expected += QByteArray::fromHex("07E9 0003 000E 000F 0009 001A"); // 2025-03-14 15:09:26
    expected += "acsp";
    put32(0); // platform
    put32(0); // flags
    put32(0); // manufacturer
    put32(0); // model
    put32(1); // attributes, first word
    put32(0); // attributes, second word
    put32(0); // perceptual
    // Each coordinate is a signed number with 16 fraction bits: 0xF6D6 is 63190, and 63190 / 65536
    // is 0.9642; 0xD32D is 54061, giving 0.8249. Y is exactly 1.
    expected += QByteArray::fromHex("0000F6D6 00010000 0000D32D"); // D50
    expected += "Kyvd";
    expected += QByteArray(16, '\0'); // profile ID
    // The fields up to here take 100 bytes; these reserved zeros complete the 128.
    expected += QByteArray(28, '\0');
    // Compared as spaced hex so that a failure prints readable bytes.
    QCOMPARE(bytes.left(128).toHex(' '), expected.toHex(' '));
}

void TestIccDisplayProfile::tagsInOrder()
{
    Profile profile = openProfile(writeSample());
    QVERIFY(profile);
    const char *expected[] = {"desc", "cprt", "rXYZ", "gXYZ", "bXYZ", "chad", "wtpt",
                              "lumi", "rTRC", "gTRC", "bTRC", "vcgt", "mmod"};
    // The count is checked first: it catches a tag added at the end, which the loop over the
    // expected names would not visit, and keeps the index within the profile's tags.
    QCOMPARE(cmsGetTagCount(profile.get()), cmsInt32Number(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const uint32_t sig = cmsGetTagSignature(profile.get(), cmsUInt32Number(i));
        // A signature is four characters packed into 32 bits with the first one in the top byte.
        // The fifth element ends the string.
        const char name[5] = {char(sig >> 24), char(sig >> 16), char(sig >> 8), char(sig), 0};
        QCOMPARE(QByteArray(name), QByteArray(expected[i]));
    }
}

void TestIccDisplayProfile::colorantsAndWhiteAdaptedToD50()
{
    Profile profile = openProfile(writeSample());
    QVERIFY(profile);
    const cmsCIEXYZ r = xyzTag(profile.get(), cmsSigRedColorantTag);
    const cmsCIEXYZ g = xyzTag(profile.get(), cmsSigGreenColorantTag);
    const cmsCIEXYZ b = xyzTag(profile.get(), cmsSigBlueColorantTag);
    const cmsCIEXYZ w = xyzTag(profile.get(), cmsSigMediaWhitePointTag);
    const cmsCIEXYZ d50 = *cmsD50_XYZ();
    // Colorants are stored in steps of 1/65536. Rounding three of them to the nearest step can
    // shift a sum by about 0.000023 at most, well inside this tolerance.
    const double tolerance = 2e-4;
    // The sample's primaries add up to its white, for example 0.4124 + 0.3576 + 0.1805 = 0.9505 in
    // X. Adaptation to D50 is linear, so the adapted primaries must add up to D50 as well, and the
    // 120 cd/m² scale must have been divided out.
    QVERIFY2(qAbs(r.X + g.X + b.X - d50.X) < tolerance,
             qPrintable(QString::number(r.X + g.X + b.X)));
    QVERIFY2(qAbs(r.Y + g.Y + b.Y - d50.Y) < tolerance,
             qPrintable(QString::number(r.Y + g.Y + b.Y)));
    QVERIFY2(qAbs(r.Z + g.Z + b.Z - d50.Z) < tolerance,
             qPrintable(QString::number(r.Z + g.Z + b.Z)));
    QVERIFY2(qAbs(w.X - d50.X) < tolerance, qPrintable(QString::number(w.X)));
    QVERIFY2(qAbs(w.Y - d50.Y) < tolerance, qPrintable(QString::number(w.Y)));
    QVERIFY2(qAbs(w.Z - d50.Z) < tolerance, qPrintable(QString::number(w.Z)));
    // Red of sRGB adapted to D50 (Bradford): about (0.4361, 0.2225, 0.0139).
    QVERIFY(qAbs(r.X - 0.4361) < 2e-3 && qAbs(r.Y - 0.2225) < 2e-3 && qAbs(r.Z - 0.0139) < 2e-3);

    // chad takes the display's white to D50.
    const auto *chad =
        static_cast<const double *>(cmsReadTag(profile.get(), cmsSigChromaticAdaptationTag));
    QVERIFY(chad != nullptr);
    const double white[3] = {0.9505, 1.0, 1.089};
    const double d50v[3] = {d50.X, d50.Y, d50.Z};
    // chad comes back as nine numbers row by row; each pass multiplies one row with the sample's
    // white, taken relative to Y = 1, and expects that coordinate of D50.
    for (int row = 0; row < 3; ++row) {
        const double v =
            chad[row * 3] * white[0] + chad[row * 3 + 1] * white[1] + chad[row * 3 + 2] * white[2];
        QVERIFY2(qAbs(v - d50v[row]) < 1e-3, qPrintable(QString::number(v)));
    }

    // The luminance tag carries the absolute white level in Y alone, here 1.0 * 120 from
    // correctedWhite.
    const cmsCIEXYZ lumi = xyzTag(profile.get(), cmsSigLuminanceTag);
    QCOMPARE(lumi.X, 0.0);
    QVERIFY(qAbs(lumi.Y - kLuminance) < 1e-3);
    QCOMPARE(lumi.Z, 0.0);
}

void TestIccDisplayProfile::textTags()
{
    CAdjustValue result = sampleResult();
    // Accented and symbol characters make the byte count of the 8-bit text differ from the count
    // of UTF-16 units, so a mix-up of the two lengths in the tag would show.
    result.profileDescription = QStringLiteral("Écran KV-2760 ✓");
    Profile profile = openProfile(writeSample(false, result));
    QVERIFY(profile);

    const QByteArray desc = rawTag(profile.get(), cmsSigProfileDescriptionTag);
    QCOMPARE(desc.left(4), QByteArray("desc"));
    const QByteArray local = result.profileDescription.toLocal8Bit();
    QCOMPARE(be32(desc, 8), uint32_t(local.size() + 1));
    QCOMPARE(desc.mid(12, local.size() + 1), local + '\0');
    // Everything after the 8-bit text moves with its length, so the remaining offsets are taken
    // from here. In a UTF-8 locale the text is 18 bytes, 19 with its terminator, which puts this
    // at 31.
    int at = 12 + local.size() + 1;
    QCOMPARE(be32(desc, at), 0u); // language code
    const QString text = result.profileDescription;
    QCOMPARE(be32(desc, at + 4), uint32_t(text.size() + 1));
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(be16(desc, at + 8 + 2 * i), text.at(i).unicode());
    QCOMPARE(be16(desc, at + 8 + 2 * text.size()), uint16_t(0));
    // After the UTF-16 text come a 2-byte script code, a 1-byte count and a fixed field of 67
    // bytes, present even when unused. With the 15 units of this text plus the terminator, in a
    // UTF-8 locale, that makes 31 + 8 + 32 + 70 = 141 bytes.
    QCOMPARE(desc.size(), at + 8 + 2 * (text.size() + 1) + 2 + 1 + 67);

    const QByteArray cprt = rawTag(profile.get(), cmsSigCopyrightTag);
    QCOMPARE(cprt,
             QByteArray("text") + QByteArray(4, '\0')
                 + GetStringResource(StringResourceId::kProfileCopyright).toLocal8Bit() + '\0');
}

// The single value is expected only when the caller allows it and the target is a plain gamma
// value; a DICOM target gets the full table even when a single value is allowed.
void TestIccDisplayProfile::singleGammaOrTable_data()
{
    QTest::addColumn<bool>("singleGamma");
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<int>("entries");
    QTest::addColumn<double>("gamma");
    // Read only for rows with one entry; the table rows leave it at 0. 2.2 * 256 is 563.2, so 563
    // or 0x0233 is expected.
    QTest::addColumn<int>("u8Fixed8"); // the nearest value with 8 fraction bits
    QTest::newRow("gamma value, single allowed")
        << true << int(CTargetValue::GammaValue) << 1 << 2.2 << 0x0233;
    QTest::newRow("gamma value, table asked")
        << false << int(CTargetValue::GammaValue) << 256 << 2.2 << 0;
    QTest::newRow("DICOM, single allowed")
        << true << int(CTargetValue::GammaDICOM) << 256 << 2.2 << 0;
    // 1.8 is 460.8 / 256 and 2.6 is 665.6 / 256: rounded, not cut off.
    QTest::newRow("gamma 1.8") << true << int(CTargetValue::GammaValue) << 1 << 1.8 << 0x01CD;
    // 2.4 * 256 is 614.4 and rounds down to 614, while 1.8 and 2.6 round up, so the rows cover
    // both directions.
    QTest::newRow("gamma 2.4") << true << int(CTargetValue::GammaValue) << 1 << 2.4 << 0x0266;
    QTest::newRow("gamma 2.6") << true << int(CTargetValue::GammaValue) << 1 << 2.6 << 0x029A;
}

void TestIccDisplayProfile::singleGammaOrTable()
{
    QFETCH(bool, singleGamma);
    QFETCH(int, gammaType);
    QFETCH(int, entries);
    QFETCH(double, gamma);
    QFETCH(int, u8Fixed8);
    CTargetValue target = sampleTarget();
    target.gammaType = CTargetValue::typeGammaCurve(gammaType);
    target.gamma = gamma;
    // The responses differ from the target's gamma, so the two forms differ.
    CAdjustValue result = sampleResult();
    for (int c = 0; c < 3; ++c)
        result.colorValue.curves[CColorValue::kCurveCorrected + c].SetSplineGamma(1.8 + 0.1 * c);
    Profile profile = openProfile(writeSample(singleGamma, result, target));
    QVERIFY(profile);
    const uint32_t trcs[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const QByteArray trc = rawTag(profile.get(), trcs[c]);
        QCOMPARE(trc.left(4), QByteArray("curv"));
        QCOMPARE(be32(trc, 8), uint32_t(entries));
        // The type signature, the reserved word and the count take 12 bytes, and each entry 2: 14
        // bytes for a single gamma, 524 for a table.
        QCOMPARE(trc.size(), 12 + 2 * entries);
        if (entries == 1) {
            // The single value comes from the target's gamma and is the same for the three
            // channels, although their responses here run from 1.8 to 2.0.
            QCOMPARE(be16(trc, 12), uint16_t(u8Fixed8));
        } else {
            const CSpline &response = result.colorValue.curves[CColorValue::kCurveCorrected + c];
            for (int i : {0, 1, 64, 128, 200, 255}) {
                // The expected value is narrowed to float before scaling and then compared
                // exactly. Without the narrowing, a value close to a half step could round to the
                // neighbouring number.
                const double v = double(float(response.GetYValX(i / 255.0)));
                QCOMPARE(be16(trc, 12 + 2 * i), uint16_t(int(v * 65535.0 + 0.5)));
            }
        }
    }
}

void TestIccDisplayProfile::tablesAreClampedAtTheEnds()
{
    // A response and a video-card curve that overshoot a little past 1 and
    // dip below 0 must end at full scale and start at 0, not wrap round.
    CAdjustValue result = sampleResult();
    for (int c = 0; c < 3; ++c) {
        for (int k : {CColorValue::kCurveCorrected, CColorValue::kCurveVideoCard}) {
            CSpline &curve = result.colorValue.curves[k + c];
            (void)curve.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
            // Entry 0 becomes -0.001 and entry 255 becomes 1.0011. Scaled to 16 bits without a
            // clamp, the last one would be 65607, which wraps round to 71 and turns full white
            // almost black.
            for (int i = 0; i < 256; ++i)
                curve.SetY(i, i / 255.0 * 1.0021 - 0.001);
            curve.setValid(true);
        }
    }
    Profile profile = openProfile(writeSample(false, result));
    QVERIFY(profile);
    const QByteArray trc = rawTag(profile.get(), cmsSigRedTRCTag);
    QCOMPARE(be16(trc, 12), uint16_t(0));
    QCOMPARE(be16(trc, 12 + 2 * 255), uint16_t(65535));
    // The tag and its type share the signature "vcgt", so the type constant also serves to look
    // the tag up.
    const QByteArray vcgt = rawTag(profile.get(), icSigVcgtType);
    // The table starts after 18 bytes of header, and red comes first, so these two checks read
    // red's first and last entries.
    QCOMPARE(uint8_t(vcgt[18]), uint8_t(0));
    QCOMPARE(uint8_t(vcgt[18 + 255]), uint8_t(255));
}

void TestIccDisplayProfile::vcgtFromTheVideoCardCurves()
{
    const CAdjustValue result = sampleResult();
    Profile profile = openProfile(writeSample(false, result));
    QVERIFY(profile);
    const QByteArray vcgt = rawTag(profile.get(), icSigVcgtType);
    // 18 bytes of header and three channels of 256 one-byte entries: 18 + 768 = 786.
    QCOMPARE(vcgt.size(), 786);
    // The signature and a reserved word, then 0 for the table form, 3 channels, 0x0100 entries in
    // each and 1 byte per entry.
    QCOMPARE(vcgt.left(18).toHex(), QByteArray("766367740000000000000000000301000001"));
    for (int c = 0; c < 3; ++c) {
        // The channels are stored one after the other, not interleaved, and values are rounded to
        // the nearest step. Red has a ramp of gamma 0.9, so its entry 128 is (128 / 255)^0.9 *
        // 255, about 137.1, stored as 137.
        const CSpline &ramp = result.colorValue.curves[CColorValue::kCurveVideoCard + c];
        for (int i = 0; i < 256; ++i)
            QCOMPARE(uint8_t(vcgt[18 + c * 256 + i]),
                     uint8_t(int(ramp.GetYValX(i / 255.0) * 255 + 0.5)));
    }
}

void TestIccDisplayProfile::mmodFromTheVendorProductCode()
{
    Profile profile = openProfile(writeSample());
    QVERIFY(profile);
    const QByteArray mmod = rawTag(profile.get(), icSigMmodType);
    // The sample's code is 0x12345678. Its upper half is written with the two bytes swapped,
    // 0x3412, and its lower half unchanged, 0x5678, each widened to 32 bits. With 24 zero bytes
    // after them the tag has 40.
    QCOMPARE(mmod.toHex(' '),
             QByteArray::fromHex("6D6D6F64 00000000 00003412 00005678")
                 .append(QByteArray(24, '\0'))
                 .toHex(' '));
}

// Setting 0 takes the measured primaries, 1 the factory ones, and 2 leaves the choice to the
// result's automatic source. In the first three rows the automatic source says the opposite of the
// setting, which shows that it counts only under setting 2. Factory primaries that were never
// filled in fall back to the measured ones.
void TestIccDisplayProfile::primariesSource_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("automaticSource");
    QTest::addColumn<bool>("factoryKnown");
    QTest::addColumn<bool>("factoryUsed");
    QTest::newRow("sensor") << 0 << 1 << true << false;
    QTest::newRow("factory") << 1 << 0 << true << true;
    QTest::newRow("factory, not measured") << 1 << 0 << false << false;
    QTest::newRow("automatic: factory") << 2 << 1 << true << true;
    QTest::newRow("automatic: sensor") << 2 << 0 << true << false;
}

void TestIccDisplayProfile::primariesSource()
{
    QFETCH(int, setting);
    QFETCH(int, automaticSource);
    QFETCH(bool, factoryKnown);
    QFETCH(bool, factoryUsed);
    // Factory primaries of a wide-gamut display, as a profile of their own.
    const CCIEXYZ wideRed = scaled(0.5767, 0.2974, 0.0270);
    const CCIEXYZ wideGreen = scaled(0.1856, 0.6273, 0.0707);
    const CCIEXYZ wideBlue = scaled(0.1882, 0.0753, 0.9911);
    CAdjustValue wide = sampleResult();
    wide.colorValue.correctedRed = wideRed;
    wide.colorValue.correctedGreen = wideGreen;
    wide.colorValue.correctedBlue = wideBlue;
    // The two reference profiles are written while the setting is still 0 from init(), so both use
    // the corrected primaries. They go to the same file as the one under test, hence each red is
    // read out before the next write.
    const cmsCIEXYZ wideR =
        xyzTag(openProfile(writeSample(false, wide)).get(), cmsSigRedColorantTag);
    const cmsCIEXYZ plainR = xyzTag(openProfile(writeSample()).get(), cmsSigRedColorantTag);

    m_preferences->SetPrimaryColorSource(uchar(setting));
    CAdjustValue result = sampleResult();
    result.SetAutomaticSensorColorPrimariesSource(static_cast<signed char>(automaticSource));
    if (factoryKnown) {
        result.colorValue.factoryRed = wideRed;
        result.colorValue.factoryGreen = wideGreen;
        result.colorValue.factoryBlue = wideBlue;
    }
    const cmsCIEXYZ r = xyzTag(openProfile(writeSample(false, result)).get(), cmsSigRedColorantTag);
    const cmsCIEXYZ expected = factoryUsed ? wideR : plainR;
    QCOMPARE(r.X, expected.X);
    QCOMPARE(r.Y, expected.Y);
    QCOMPARE(r.Z, expected.Z);
    // Guards the test itself: if the two references were alike, or both tags were missing, the
    // comparisons above would pass whichever primaries had been used.
    QVERIFY(qAbs(wideR.X - plainR.X) > 0.05);
}

void TestIccDisplayProfile::profileDateAndID()
{
    CAdjustValue result = sampleResult();
    // The date is taken as held, in whatever time the value holds.
    result.calibrationDateTime = QDateTime(QDate(2024, 12, 31), QTime(23, 58, 7, 450), Qt::UTC);
    CICCDisplayProfile profile(sampleTarget(), result, sampleMonitor());
    // The clock reading is kept but the milliseconds are dropped, and the UTC value comes back
    // labelled as local time without being converted.
    QCOMPARE(profile.GetProfileDate(),
             QDateTime(QDate(2024, 12, 31), QTime(23, 58, 7), Qt::LocalTime));
    QCOMPARE(profile.CreateProfileFile(false), kOk);
    const QByteArray bytes = readAll(profile.GetProfileNameAndPath());
    // Six 16-bit numbers at offset 24 of the header: 0x07e8 is 2024, 0x0c is 12, 0x1f is 31, 0x17
    // is 23, 0x3a is 58, then 7.
    QCOMPARE(bytes.mid(24, 12).toHex(), QByteArray("07e8000c001f0017003a0007"));
    unsigned char id[16];
    // Filled with a non-zero pattern first, so that zeros afterwards prove all 16 bytes were
    // written.
    std::fill(std::begin(id), std::end(id), 0xAA);
    profile.GetProfileID(id);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(id), 16), QByteArray(16, '\0'));
}

void TestIccDisplayProfile::unchangedProfileIsLeftAlone()
{
    const QByteArray first = writeSample();
    QVERIFY(!first.isEmpty());
    // Back-date the file, so that a rewrite would show in its time too.
    QFile file(profilePath());
    // ReadWrite opens the file without truncating it, and setFileTime() needs an open file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QDateTime past(QDate(2001, 2, 3), QTime(4, 5, 6));
    QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    file.close();
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(profilePath()).constData(), &before), 0);

    CICCDisplayProfile again(sampleTarget(), sampleResult(), sampleMonitor());
    QCOMPARE(again.CreateProfileFile(false), kOk);

    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(profilePath()).constData(), &after), 0);
    // A file put in place by a rename would have another inode number, and one rewritten in place
    // a newer time. Together the two checks rule out both ways of writing.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(readAll(profilePath()), first);
    // Hidden files are counted too, so a temporary file left beside the profile would make this
    // fail.
    QCOMPARE(QDir(m_profiles.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestIccDisplayProfile::changedProfileReplacesTheOld()
{
    const QByteArray first = writeSample();
    CAdjustValue brighter = sampleResult();
    // The white moves from 120 to 150 cd/m², which changes at least the luminance tag and so the
    // bytes of the profile.
    brighter.colorValue.correctedWhite = scaled(0.9505, 1.0, 1.089, 150.0);
    const QByteArray second = writeSample(false, brighter);
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
    QCOMPARE(QDir(m_profiles.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestIccDisplayProfile::newFileTakesTheUmask()
{
    // The mask applies to the whole process, so it is put back right after the write, before a
    // failing check can leave the test.
    const mode_t previous = ::umask(027);
    const QByteArray bytes = writeSample();
    ::umask(previous);
    QVERIFY(!bytes.isEmpty());
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(profilePath()).constData(), &st), 0);
    // A new file asks for 0666, and the mask 027 takes away group write and all access for others:
    // 0640. A temporary file created as 0600 and merely renamed would fail here.
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
}

void TestIccDisplayProfile::failedWriteLeavesTheOldProfile()
{
    const QByteArray old = writeSample();
    QVERIFY(!old.isEmpty());
    CAdjustValue brighter = sampleResult();
    brighter.colorValue.correctedWhite = scaled(0.9505, 1.0, 1.089, 150.0);
    CICCDisplayProfile profile(sampleTarget(), brighter, sampleMonitor());

    // Files of this process may not grow past 100 bytes for a moment: the
    // new profile cannot be written out.
    struct rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error instead, and CreateProfileFile() can report it.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; with the hard limit untouched, the process may raise it
    // again without special rights. 100 bytes is less than the 128-byte header alone.
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int code = profile.CreateProfileFile(false);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler are both back in place before the first check, which might return
    // early.
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(code, kCannotWrite);
    QCOMPARE(readAll(profilePath()), old);
    QCOMPARE(QDir(m_profiles.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestIccDisplayProfile::failedReplaceLeavesTheOldProfile()
{
    const QByteArray old = writeSample();
    QVERIFY(!old.isEmpty());
    // An immutable file can be neither written nor renamed over, yet its folder still takes new
    // files. The new profile can therefore be written out, and the failure comes at the replacing
    // step: kCannotReplace, not kCannotWrite.
    if (!setImmutable(profilePath(), true))
        QSKIP("the file system here cannot make a file immutable (or no rights to)");
    CAdjustValue brighter = sampleResult();
    brighter.colorValue.correctedWhite = scaled(0.9505, 1.0, 1.089, 150.0);
    CICCDisplayProfile profile(sampleTarget(), brighter, sampleMonitor());
    const int code = profile.CreateProfileFile(false);
    // The flag must be off before the checks below can end the test, since init() could not delete
    // an immutable file for the next one.
    QVERIFY(setImmutable(profilePath(), false));

    QCOMPARE(code, kCannotReplace);
    QCOMPARE(readAll(profilePath()), old);
    QCOMPARE(QDir(m_profiles.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestIccDisplayProfile::folderTakingNoNewFileKeepsTheOldProfile()
{
    const QByteArray old = writeSample();
    QVERIFY(!old.isEmpty());
    // The old profile may be written, but its folder takes no new file: the
    // old one cannot be replaced.
    QVERIFY(QFile::setPermissions(m_profiles.path(), QFile::ReadOwner | QFile::ExeOwner));
    CAdjustValue brighter = sampleResult();
    brighter.colorValue.correctedWhite = scaled(0.9505, 1.0, 1.089, 150.0);
    CICCDisplayProfile profile(sampleTarget(), brighter, sampleMonitor());
    int code = 0;
    {
        // The block limits this object to the one call, so it is gone before the permissions are
        // given back. Permission bits alone do not hold back a process running as root.
        ObeyFilePermissions obey;
        code = profile.CreateProfileFile(false);
    }
    // Write access has to return before the checks: without it init() could not empty the folder
    // for the next test.
    QVERIFY(QFile::setPermissions(m_profiles.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(code, kCannotReplace);
    QCOMPARE(readAll(profilePath()), old);
}

void TestIccDisplayProfile::measurementsWithoutAProfile_data()
{
    QTest::addColumn<CCIEXYZ>("red");
    QTest::addColumn<CCIEXYZ>("white");
    const CCIEXYZ red = sampleResult().colorValue.correctedRed;
    const CCIEXYZ white = sampleResult().colorValue.correctedWhite;
    // Comparisons with a NaN are false, so a test such as "Y <= 0" alone does not catch it; these
    // rows need a check of their own. The white without light has X and Z but no Y, which a check
    // for an all-zero colour would let through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("no white") << red << CCIEXYZ(0, 0, 0);
    QTest::newRow("white without light") << red << CCIEXYZ(0.95, 0.0, 1.09);
    QTest::newRow("white not a number") << red << CCIEXYZ(nan, nan, nan);
    QTest::newRow("no red") << CCIEXYZ(0, 0, 0) << white;
    QTest::newRow("red not a number") << CCIEXYZ(nan, 30.0, 2.0) << white;
}

void TestIccDisplayProfile::measurementsWithoutAProfile()
{
    QFETCH(CCIEXYZ, red);
    QFETCH(CCIEXYZ, white);
    // A result whose measurements give no colorants or no white point makes
    // no usable profile; the old one stays.
    const QByteArray old = writeSample();
    QVERIFY(!old.isEmpty());
    CAdjustValue result = sampleResult();
    result.colorValue.correctedRed = red;
    result.colorValue.correctedWhite = white;
    CICCDisplayProfile profile(sampleTarget(), result, sampleMonitor());
    QCOMPARE(profile.CreateProfileFile(false), kCannotWrite);
    QCOMPARE(readAll(profilePath()), old);

    // Nor from a result that holds no measurements at all.
    QFile::remove(profilePath());
    // The result keeps its default values except for the name, which makes profilePath() the place
    // where a file would have appeared.
    CAdjustValue empty;
    empty.profileName = sampleResult().profileName;
    CICCDisplayProfile nothing(sampleTarget(), empty, sampleMonitor());
    QCOMPARE(nothing.CreateProfileFile(false), kCannotWrite);
    QVERIFY(!QFileInfo::exists(profilePath()));
}

void TestIccDisplayProfile::missingFolder()
{
    // Two levels are missing. The check below looks at the upper one, so it also fails if any part
    // of the path were created.
    m_preferences->SetICCProfileLocation(m_profiles.path() + QStringLiteral("/not/there"));
    CICCDisplayProfile profile(sampleTarget(), sampleResult(), sampleMonitor());
    QCOMPARE(profile.CreateProfileFile(false), kCannotOpen);
    QVERIFY(!QFileInfo::exists(m_profiles.path() + QStringLiteral("/not")));
}

void TestIccDisplayProfile::defaultNames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "KV-2760"
                           << "27A00123"
                           << "KV-2760 27A00123.icc";
    // Each slash and backslash becomes one underscore while dots are kept, so a serial number of
    // "../x" stays part of the file name and cannot lead out of the folder.
    QTest::newRow("separators") << "KV/27\\60"
                                << "../x"
                                << "KV_27_60 .._x.icc";
    // Newline, tab, NUL and escape are each replaced by one underscore, and neighbours are not
    // merged: "A", NUL, escape, "B" gives "A__B".
    QTest::newRow("control characters")
        << QString::fromUtf8("KV\n2760\t")
        << (QStringLiteral("A") + QChar(0) + QChar(0x1B) + QStringLiteral("B"))
        << "KV_2760_ A__B.icc";
    // The extension is recognised in any case, so no second one is added.
    QTest::newRow("extension already there") << "KV-2760"
                                             << "x.ICC"
                                             << "KV-2760 x.ICC";
}

void TestIccDisplayProfile::defaultNames()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QString, fileName);
    _MonitorData monitor = sampleMonitor();
    monitor.modelName = model;
    monitor.serialNumber = serial;
    // Names are not chosen automatically, but nobody installed the dialog:
    // the default names stand.
    m_preferences->SetAutoSaveICC(false);
    CICCDisplayProfile profile(sampleTarget(), sampleResult(), monitor);
    QCOMPARE(profile.GenerateDefaultFileNameandDescription(), kOk);
    const CAdjustValue result = profile.GetAdjustValue();
    QCOMPARE(result.profileName, fileName);
    // This comparison is case-sensitive on purpose of the last row: "KV-2760 x.ICC" is left whole,
    // so the expected description keeps the extension that came with the serial number.
    const QString stem = fileName.endsWith(QStringLiteral(".icc")) ? fileName.chopped(4) : fileName;
    // The name, the calibration time to the minute with a dash in place of the colon, the white
    // point and the gamma, separated by spaces.
    QCOMPARE(result.profileDescription,
             stem + QStringLiteral(" 2025-03-14 15-09 ") + sampleTarget().whitePoint.GetCaptionStr()
                 + QStringLiteral(" ") + sampleTarget().GetGammaCurveString(true));
    QCOMPARE(profile.GetProfileNameAndPath(), m_profiles.path() + QLatin1Char('/') + fileName);
}

// Default names have their separators replaced, but a name accepted from the request keeps them,
// and only a missing extension is added. Declining brings back the default name, and with
// automatic names the request is not called.
void TestIccDisplayProfile::askedNames_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("asked");
    QTest::newRow("accepted") << false << true << "Left screen"
                              << "Left screen.icc" << true;
    QTest::newRow("typed with extension") << false << true << "mine.Icc"
                                          << "mine.Icc" << true;
    QTest::newRow("typed stays as typed") << false << true << "a/b\\c"
                                          << "a/b\\c.icc" << true;
    QTest::newRow("declined") << false << false << "ignored"
                              << "KV-2760 27A00123.icc" << true;
    QTest::newRow("automatic names") << true << true << "ignored"
                                     << "KV-2760 27A00123.icc" << false;
}

void TestIccDisplayProfile::askedNames()
{
    QFETCH(bool, automatic);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(bool, asked);
    m_preferences->SetAutoSaveICC(automatic);
    QString shownName;
    bool called = false;
    // The two strings come in holding the defaults and go out holding the answer. They are
    // overwritten even when the request is declined, so the test shows that a declined answer is
    // dropped and not just that it was never given.
    SetProfileNameRequest([&](QString &name, QString &description) {
        called = true;
        shownName = name;
        name = typed;
        description = QStringLiteral("typed description");
        return accept;
    });
    CICCDisplayProfile profile(sampleTarget(), sampleResult(), sampleMonitor());
    QCOMPARE(profile.GenerateDefaultFileNameandDescription(), kOk);
    QCOMPARE(called, asked);
    // The name offered for editing has no extension; it is added after the answer.
    if (asked)
        QCOMPARE(shownName, QStringLiteral("KV-2760 27A00123"));
    QCOMPARE(profile.GetAdjustValue().profileName, fileName);
    QCOMPARE(profile.GetAdjustValue().profileDescription == QStringLiteral("typed description"),
             asked && accept);
}

// Starts only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestIccDisplayProfile)
#include "tst_icc_display_profile.moc"
