/*
 * Tests how a target value behaves in memory, as a binary record and as text. Helpers build one
 * target that fills the record and, separately, the bytes that target must have, written out by
 * hand, so writer and reader are each held against a fixed layout instead of against each other.
 * Streams are checked in memory first, then the same bytes go through real files in a temporary
 * directory. Because the target's own equality skips fields that have no effect, the round-trip
 * tests use a stricter comparison. Table-driven tests take their rows from the matching _data
 * slot, and the texts rely on a default locale fixed before the first test.
 */
#include "colour/file_errors.h"
#include "colour/target_value.h"
#include "record_bytes.h"
#include "target_numbers.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <sys/stat.h>

namespace {

// A target that uses every part of the record: a custom curve, the DICOM
// factor, a custom gamut, six-axis offsets and the reserved fields.
CTargetValue customTarget()
{
    // The values here and the literals in customTargetBytes() describe the same target twice.
    // Change one and the other has to follow, or the layout, read-back and file tests fail
    // together.
    CTargetValue t;
    t.whitePoint = CColorTemperature(static_cast<unsigned short>(6500));
    t.luminance = 120.5;
    t.gamma = 2.4;
    // IntensityValue and the custom modes below are what make the luminance, curve and primaries
    // count in operator==. With IntensityMaximum, for instance, a wrong luminance would pass
    // unnoticed there.
    t.intensityType = CTargetValue::IntensityValue;
    t.gammaType = CTargetValue::GammaCustom;
    t.customCurveType = CTargetValue::CustomCurveUser;
    (void)t.customCurve.InitSpline(SplineCatmullRom, 3, 0.0, 1.0);
    // Point 1 is the middle of the three points spread over 0.0 to 1.0, so it sits at x = 0.5.
    // Lifting it off the diagonal gives the record the point (0.5, 0.25), which a reader that
    // ignored the stored y values could not reproduce.
    t.customCurve.SetY(1, 0.25);
    t.customCurve.setValid(true);
    t.dicomScaleFactor = 1.5;
    t.useDicomScaleFactor = true;
    t.reservedFlag = true;
    // The accented letter takes the name outside ASCII, so the round trip also covers how the
    // string is encoded.
    t.name = QStringLiteral("Proof \u00e9");
    t.contrastRatio = 500;
    t.colorGamutType = CTargetValue::ColorGamutCustom;
    t.SetCustomColorGamutValues(CCIEYxy(20, 0.64, 0.33), CCIEYxy(60, 0.3, 0.6),
                                CCIEYxy(8, 0.15, 0.06));
    // The four reserved fields get different values, so two of them swapped in the writer or the
    // reader would show.
    t.reservedInt1 = 1;
    t.reservedInt2 = 2;
    t.reservedDouble1 = 3.5;
    t.reservedDouble2 = 4.5;
    // Each array has its non-zero entries at axes of its own: hue at 0 and 4, offset at 2,
    // saturation at 1 and 5. Mixing up two groups, or shifting an axis by one, therefore changes
    // the bytes.
    const int hue[6] = {5, 0, 0, 0, -3, 0};
    const int offset[6] = {0, 0, 2, 0, 0, 0};
    const int saturation[6] = {0, 1, 0, 0, 0, -1};
    for (unsigned int axis = 0; axis < 6; ++axis) {
        (void)t.SetSixAxisColorHueOffsetValue(axis, hue[axis]);
        (void)t.SetSixAxisColorOffsetOffsetValue(axis, offset[axis]);
        (void)t.SetSixAxisColorSaturationOffsetValue(axis, saturation[axis]);
    }
    return t;
}

// customTarget() as the file layout stores it, at the given version.
QByteArray customTargetBytes(qint32 version = 103)
{
    // The field order below is the file format. The version argument changes the number in the
    // header and also decides whether the six-axis block follows, so asking for 102 yields a
    // complete older record and not a cut one.
    RecordBytes b;
    b.i32(0x20746774).i32(version);
    b.whiteKelvin(6500);
    // Luminance, 0.3 and gamma. customTarget() never sets the 0.3, nor the 2 in the middle of the
    // next line, so both must be what a newly constructed target already holds.
    b.f64(120.5).f64(0.3).f64(2.4);
    b.i32(3).i32(2).i32(4);
    // The curve kind and the spline are in the record only because the tone curve type just before
    // them is 4, GammaCustom. defaultTargetBytes() has type 2 there and goes straight on to the
    // DICOM factor.
    b.i32(5).spline(4, {{0.0, 0.0}, {0.5, 0.25}, {1.0, 1.0}});
    b.f64(1.5).boolean(true).boolean(true);
    b.string(QStringLiteral("Proof \u00e9"));
    b.u32(500).i32(9);
    b.triple(20, 0.64, 0.33).triple(60, 0.3, 0.6).triple(8, 0.15, 0.06);
    b.u32(1).u32(2).f64(3.5).f64(4.5);
    // The six-axis block closes the record from version 103 on: six hue values, then six offset
    // values, then six saturation values, eighteen integers in all.
    if (version >= 103) {
        for (qint32 v : {5, 0, 0, 0, -3, 0})
            b.i32(v);
        for (qint32 v : {0, 0, 2, 0, 0, 0})
            b.i32(v);
        for (qint32 v : {0, 1, 0, 0, 0, -1})
            b.i32(v);
    }
    return b.data();
}

// The default target after CreateDefault: a chromaticity white point and no curve.
QByteArray defaultTargetBytes()
{
    RecordBytes b;
    b.i32(0x20746774).i32(103);
    // CreateDefault gives the white point as x and y, so this record uses the chromaticity form
    // where customTargetBytes() uses the kelvin form. Between them the two images cover both.
    b.whiteXy(0.3127, 0.3290);
    b.f64(200.0).f64(0.3).f64(2.2);
    b.i32(1).i32(2).i32(2);
    b.f64(1.0).boolean(false).boolean(false);
    b.string(QStringLiteral("Default"));
    b.u32(0).i32(0);
    b.triple(0, 0, 0).triple(0, 0, 0).triple(0, 0, 0);
    b.u32(0).u32(0).f64(0).f64(0);
    // Three groups of six axes, all zero: the block is written even when no offset is set.
    for (int i = 0; i < 18; ++i)
        b.i32(0);
    return b.data();
}

// Everything a target holds, the fields the comparison leaves out included.
bool identical(const CTargetValue &a, const CTargetValue &b)
{
    // operator== comes first because it covers the white point and the six-axis offsets, which are
    // not listed again below. The rest are fields it ignores always or in some modes. A NaN in a
    // compared number makes the result false even for a target and its own copy, so this helper
    // suits finite targets only.
    return a == b && a.name == b.name && a.version == b.version
        && a.reservedLevel == b.reservedLevel && a.reservedFlag == b.reservedFlag
        && a.reservedLevelType == b.reservedLevelType && a.reservedInt1 == b.reservedInt1
        && a.reservedInt2 == b.reservedInt2 && a.reservedDouble1 == b.reservedDouble1
        && a.reservedDouble2 == b.reservedDouble2 && a.luminance == b.luminance
        && a.gamma == b.gamma && a.dicomScaleFactor == b.dicomScaleFactor
        && a.useDicomScaleFactor == b.useDicomScaleFactor && a.contrastRatio == b.contrastRatio
        && a.customCurveType == b.customCurveType && a.customCurve == b.customCurve
        && a.customCurve.isValid() == b.customCurve.isValid() && a.customRed == b.customRed
        && a.customGreen == b.customGreen && a.customBlue == b.customBlue;
}

// What a comparison row changes in the copy of one target.
enum Change {
    Name,
    ContrastNative,
    ContrastGamma,
    LuminanceAtMaximum,
    LuminanceAtValue,
    DicomFactorUsed,
    DicomFactorUnused,
    CurveUnderCustom,
    CurveKindUnderCustom,
    CurveUnderGamma,
    DicomFlag,
    PrimaryUnderCustomGamut,
    PrimaryUnderPresetGamut,
    SixAxis,
    WhitePoint,
    NaNGamma,
    Reserved,
};

} // namespace

// Qt Test calls the private slots in the order they are declared, initTestCase() ahead of the
// rest. A slot named like a test with _data added fills that test's table, and the test then runs
// once for each row, so the two names must stay in step.
class TestTargetValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void defaultsAndCreateDefault();
    void validity_data();
    void validity();
    void nonFiniteNumbers_data();
    void nonFiniteNumbers();
    void nativeWhiteTakesMaximumIntensity_data();
    void nativeWhiteTakesMaximumIntensity();
    void copyKeepsEveryField();

    void writesTheRecordLayout_data();
    void writesTheRecordLayout();
    void readsBackWhatItWrote();
    void noCurveUnlessCustom();
    void olderVersionKeepsSixAxis();
    void rejectsForeignRecords_data();
    void rejectsForeignRecords();
    void truncatedAtEveryByte();

    void files();

    void comparison_data();
    void comparison();

    void texts_data();
    void texts();
    void gammaTextFollowsLocale();
    void gamutNames_data();
    void gamutNames();
    void sixAxisText();
    void sixAxisIndexRange();

private:
    // Shared by the tests that write files and deleted with its contents when the test object
    // goes. File names must not clash between tests: nonFiniteNumbers() names its files after its
    // rows, files() uses fixed names.
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the remaining tests, which could not write their files anyway.
// Fixing the default locale keeps expected texts such as "2.20" independent of the machine's
// settings.
void TestTargetValue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Looks at a target straight from the constructor, which is not yet valid, and then at what
// CreateDefault makes of it. The contrast ratio and the DICOM flag are changed in between to show
// that CreateDefault does not reset the whole object: only a newly constructed target ends up as
// the plain default record.
void TestTargetValue::defaultsAndCreateDefault()
{
    CTargetValue t;
    QCOMPARE(t.version, 103);
    QCOMPARE(t.intensityType, CTargetValue::IntensityValue);
    QCOMPARE(t.luminance, 0.0);
    QCOMPARE(t.gammaType, CTargetValue::GammaValue);
    QCOMPARE(t.name, QStringLiteral("blank"));
    QCOMPARE(t.customCurve.kind(), SplineCatmullRom);
    QCOMPARE(t.customCurve.GetNumberOfPoints(), 256);
    QVERIFY(t.customCurve.isValid());
    QVERIFY(!t.IsValidValue()); // gamma 0

    t.contrastRatio = 300;
    t.useDicomScaleFactor = true;
    QCOMPARE(t.CreateDefault(), 0);
    QVERIFY(t.IsValidValue());
    QCOMPARE(t.GetWhitePointString(), QStringLiteral("D65"));
    // The text says D65, yet the point is held as chromaticity coordinates, which is why
    // defaultTargetBytes() starts with an x, y pair.
    QVERIFY(!t.whitePoint.isGivenInKelvin());
    QCOMPARE(t.intensityType, CTargetValue::IntensityMaximum);
    QCOMPARE(t.luminance, 200.0);
    QCOMPARE(t.gamma, 2.2);
    QCOMPARE(t.name, QStringLiteral("Default"));
    // Left as they were.
    QCOMPARE(t.contrastRatio, 300u);
    QVERIFY(t.useDicomScaleFactor);
}

// Intensity type 3 is a luminance value and 1 is maximum; tone curve type 2 is a gamma and 3 is
// DICOM. Out-of-range numbers count only in a mode that uses them, while numbers that are not
// finite count in each mode tried here.
void TestTargetValue::validity_data()
{
    QTest::addColumn<int>("intensityType");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<bool>("valid");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The gamma range 1 to 3 has a tolerance of 0.00001 at both ends, and the ends belong to it:
    // 3.00001 and 0.99999 pass, 3.00002 and 0.99998 do not.
    QTest::newRow("gamma at upper bound") << 3 << 100.0 << 2 << 3.00001 << true;
    QTest::newRow("gamma at lower bound") << 3 << 100.0 << 2 << 0.99999 << true;
    QTest::newRow("gamma above") << 3 << 100.0 << 2 << 3.00002 << false;
    QTest::newRow("gamma below") << 3 << 100.0 << 2 << 0.99998 << false;
    QTest::newRow("gamma unused for DICOM") << 3 << 100.0 << 3 << 0.0 << true;
    QTest::newRow("negative luminance") << 3 << -0.1 << 2 << 2.2 << false;
    // A luminance of -5 is accepted because maximum intensity does not use it, while the same mode
    // with NaN further down is refused.
    QTest::newRow("luminance unused at maximum") << 1 << -5.0 << 2 << 2.2 << true;
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN luminance") << 3 << nan << 2 << 2.2 << false;
    QTest::newRow("infinite luminance") << 3 << inf << 2 << 2.2 << false;
    QTest::newRow("NaN gamma") << 3 << 100.0 << 2 << nan << false;
    // Not finite is refused wherever it stands, used or not.
    QTest::newRow("NaN luminance at maximum") << 1 << nan << 2 << 2.2 << false;
    QTest::newRow("infinite gamma unused for DICOM") << 3 << 100.0 << 3 << -inf << false;
}

void TestTargetValue::validity()
{
    QFETCH(int, intensityType);
    QFETCH(double, luminance);
    QFETCH(int, gammaType);
    QFETCH(double, gamma);
    QFETCH(bool, valid);

    CTargetValue t;
    t.intensityType = static_cast<CTargetValue::typeIntensity>(intensityType);
    t.luminance = luminance;
    t.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    t.gamma = gamma;
    QCOMPARE(t.IsValidValue(), valid);
}

// Each row names one number inside the target and the value to put there. The columns are int and
// double, and Qt Test requires the streamed type to match the column exactly, hence the int()
// around the enumerators.
void TestTargetValue::nonFiniteNumbers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using namespace targetnumbers;
    QTest::newRow("luminance NaN") << int(Luminance) << nan;
    QTest::newRow("luminance +inf") << int(Luminance) << inf;
    QTest::newRow("luminance -inf") << int(Luminance) << -inf;
    QTest::newRow("gamma NaN") << int(Gamma) << nan;
    QTest::newRow("gamma +inf") << int(Gamma) << inf;
    QTest::newRow("DICOM factor NaN") << int(DicomFactor) << nan;
    QTest::newRow("DICOM factor -inf") << int(DicomFactor) << -inf;
    QTest::newRow("white x NaN") << int(WhiteX) << nan;
    QTest::newRow("white y +inf") << int(WhiteY) << inf;
    QTest::newRow("red primary's Y NaN") << int(RedLuminance) << nan;
    QTest::newRow("green primary's x +inf") << int(GreenX) << inf;
    QTest::newRow("blue primary's y -inf") << int(BlueY) << -inf;
    QTest::newRow("curve point x NaN") << int(CurvePointX) << nan;
    QTest::newRow("curve point y +inf") << int(CurvePointY) << inf;
}

void TestTargetValue::nonFiniteNumbers()
{
    QFETCH(int, number);
    QFETCH(double, value);

    // This target stores every number: its custom curve, the DICOM factor
    // and the custom gamut's primaries.
    CTargetValue t = customTarget();
    // The target is shown to be finite and valid first, so the single number changed next is the
    // only possible cause of the refusals that follow.
    QVERIFY(t.HasFiniteValues());
    QVERIFY(t.IsValidValue());
    targetnumbers::set(t, static_cast<targetnumbers::Number>(number), value);
    QVERIFY(!t.HasFiniteValues());
    QVERIFY(!t.IsValidValue());

    // Written as the record writer writes it, the file reads as a damaged
    // one and the target reading it stays as it was.
    const QString path = m_dir.filePath(QStringLiteral("%1.tgt").arg(QTest::currentDataTag()));
    // Writing succeeds: WriteFile does not check for finite numbers, so the refusal has to come
    // from ReadFile.
    QCOMPARE(t.WriteFile(path), 0);
    CTargetValue kept;
    QCOMPARE(kept.CreateDefault(), 0);
    // Taken after CreateDefault, so the target differs from a newly constructed one. A failed read
    // that reset the target instead of leaving it alone would be caught as well.
    const CTargetValue before = kept;
    QCOMPARE(kept.ReadFile(path), FileError::kRead);
    QVERIFY(identical(kept, before));
}

// Only the first row changes anything: a native white point with a luminance value, type 3,
// becomes maximum intensity, type 1. A native target already at maximum and both D65 rows stay as
// they are and report no change.
void TestTargetValue::nativeWhiteTakesMaximumIntensity_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<int>("intensityType");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("intensityAfter");

    QTest::newRow("native, 120 cd/m2") << true << 3 << true << 1;
    QTest::newRow("native at maximum") << true << 1 << false << 1;
    QTest::newRow("D65, 120 cd/m2") << false << 3 << false << 3;
    QTest::newRow("D65 at maximum") << false << 1 << false << 1;
}

void TestTargetValue::nativeWhiteTakesMaximumIntensity()
{
    QFETCH(bool, native);
    QFETCH(int, intensityType);
    QFETCH(bool, changed);
    QFETCH(int, intensityAfter);

    CTargetValue t;
    // A colour temperature of 0 stands for the native white point; the next line confirms it, so
    // the rows do not rest on that assumption.
    t.whitePoint = native ? CColorTemperature(0) : CColorTemperature(6504);
    QCOMPARE(t.whitePoint.isNative(), native);
    t.intensityType = static_cast<CTargetValue::typeIntensity>(intensityType);
    t.luminance = 120.0;
    CTargetValue expected = t;
    expected.intensityType = static_cast<CTargetValue::typeIntensity>(intensityAfter);

    QCOMPARE(t.TakeMaximumIntensityForNativeWhite(), changed);
    QCOMPARE(int(t.intensityType), intensityAfter);
    // Nothing else moves: the luminance stays for an editor to offer again.
    QCOMPARE(t.luminance, 120.0);
    // At maximum intensity operator== ignores the luminance, and it ignores the name in every
    // mode, so those two are compared on their own around this line.
    QVERIFY(t == expected);
    QCOMPARE(t.name, expected.name);
    // Once is enough.
    QVERIFY(!t.TakeMaximumIntensityForNativeWhite());
}

// Covers copy construction and assignment separately, with identical() because operator== would
// not notice a lost name or reserved field.
void TestTargetValue::copyKeepsEveryField()
{
    const CTargetValue source = customTarget();
    const CTargetValue copied(source);
    QVERIFY(identical(copied, source));
    CTargetValue assigned;
    assigned = source;
    QVERIFY(identical(assigned, source));
    QCOMPARE(assigned.reservedDouble2, 4.5);
}

void TestTargetValue::writesTheRecordLayout_data()
{
    QTest::addColumn<bool>("custom");
    QTest::newRow("custom curve and every field") << true;
    QTest::newRow("default target") << false;
}

// Compares the streamed bytes with the hand-written image. Hex text with a space between bytes
// lets a failure show which byte differs.
void TestTargetValue::writesTheRecordLayout()
{
    QFETCH(bool, custom);
    CTargetValue t = custom ? customTarget() : CTargetValue();
    if (!custom)
        QCOMPARE(t.CreateDefault(), 0);
    const QByteArray expected = custom ? customTargetBytes() : defaultTargetBytes();
    QCOMPARE(streamed(t).toHex(' '), expected.toHex(' '));
}

// The input is the hand-written record, not the writer's output, so an error made the same way in
// writer and reader cannot cancel out.
void TestTargetValue::readsBackWhatItWrote()
{
    CTargetValue back;
    QCOMPARE(readInto(back, customTargetBytes()), QDataStream::Ok);
    QVERIFY(identical(back, customTarget()));
    QCOMPARE(back.GetSixAxisColorValuesString(false),
             customTarget().GetSixAxisColorValuesString(false));
}

// The source still has a user curve and its kind, but its tone curve is DICOM, so neither goes
// into the record. The reader must then leave the curve and kind of the receiving target untouched
// and carry on with the DICOM factor at the right position, which the factor and the name confirm.
void TestTargetValue::noCurveUnlessCustom()
{
    CTargetValue written = customTarget();
    written.gammaType = CTargetValue::GammaDICOM;

    CTargetValue back;
    const CSpline curveBefore = back.customCurve;
    QCOMPARE(readInto(back, streamed(written)), QDataStream::Ok);
    QCOMPARE(back.gammaType, CTargetValue::GammaDICOM);
    QCOMPARE(back.customCurveType, CTargetValue::CustomCurveNone);
    QVERIFY(back.customCurve == curveBefore);
    QCOMPARE(back.dicomScaleFactor, 1.5);
    QCOMPARE(back.name, written.name);
}

// A version 102 record ends after the reserved numbers. Reading one must succeed and leave the
// six-axis offsets already in the target alone: the 9 set on axis 1 survives, and axis 0 stays 0
// instead of taking the 5 that a version 103 record would bring.
void TestTargetValue::olderVersionKeepsSixAxis()
{
    CTargetValue back;
    (void)back.SetSixAxisColorHueOffsetValue(1, 9);
    QCOMPARE(readInto(back, customTargetBytes(102)), QDataStream::Ok);
    int value = 0;
    QCOMPARE(back.GetSixAxisColorHueOffsetValue(1, value), 0);
    QCOMPARE(value, 9);
    QCOMPARE(back.GetSixAxisColorHueOffsetValue(0, value), 0);
    QCOMPARE(value, 0);
    QCOMPARE(back.reservedDouble2, 4.5);
    QCOMPARE(back.version, 103); // the record's own version is not the stored one
}

void TestTargetValue::rejectsForeignRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray magic = customTargetBytes();
    // One changed byte within the four-byte magic is enough for a refusal.
    magic[3] = 'u';
    QTest::newRow("magic") << magic;
    // Versions 102 and 103 are read by other tests; these rows lie outside them on both sides. The
    // sign matters too, as -103 must not pass for 103.
    QTest::newRow("version 99") << customTargetBytes(99);
    QTest::newRow("version 104") << customTargetBytes(104);
    QTest::newRow("negative version") << customTargetBytes(-103);
    QByteArray curve = customTargetBytes();
    // The offset adds up the fields ahead of the spline: 8 for magic and version, 12 for the white
    // point, 24 for three doubles, 12 for three integers and 4 for the curve kind, 60 in all. The
    // four bytes replaced are therefore the first of the spline, and a change to the fields before
    // it has to be reflected here.
    curve.replace(8 + 12 + 3 * 8 + 3 * 4 + 4, 4, QByteArray::fromHex("0000fadf"));
    QTest::newRow("damaged curve") << curve;
}

void TestTargetValue::rejectsForeignRecords()
{
    QFETCH(QByteArray, bytes);
    CTargetValue back;
    QCOMPARE(readInto(back, bytes), QDataStream::ReadCorruptData);
    // A bad magic or version must leave the target untouched. Damage in the curve is met only
    // after earlier fields have been read, so streaming makes no such promise for that row;
    // ReadFile does, as files() checks. Comparing with a QByteArray compares the text of the tag,
    // not two pointers.
    if (QTest::currentDataTag() != QByteArrayLiteral("damaged curve"))
        QVERIFY(identical(back, CTargetValue()));
}

void TestTargetValue::truncatedAtEveryByte()
{
    const QByteArray full = customTargetBytes();
    // Starts at 0, so empty input must fail too, and stops one byte short of the full record,
    // which is the first length that may read as complete. A new target per cut keeps one failed
    // read from affecting the next.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        CTargetValue back;
        QVERIFY2(readInto(back, full.left(cut)) != QDataStream::Ok,
                 qPrintable(QStringLiteral("cut at %1 read as complete").arg(cut)));
    }
}

// Follows a target through the file functions: written, checked, read back and written again, then
// read from damaged, missing and very short files. The steps build on each other, since the
// damaged copy is made from the first file and the short one from the damaged copy.
void TestTargetValue::files()
{
    ::umask(022);
    const QString path = m_dir.filePath(QStringLiteral("proof.tgt"));
    const CTargetValue t = customTarget();
    QCOMPARE(t.WriteFile(path), 0);
    QVERIFY(CTargetValue::IsValidFile(path));
    QFile file(path);
    // The process umask was set to 022 above, so a file created with mode 0666 ends up as 0644.
    // Without that, the outcome would depend on the environment the test is started from.
    QCOMPARE(file.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), customTargetBytes());
    file.close();

    CTargetValue back;
    QCOMPARE(back.ReadFile(path), 0);
    QVERIFY(identical(back, t));
    // Read and written again, bit for bit.
    const QString again = m_dir.filePath(QStringLiteral("again.tgt"));
    QCOMPARE(back.WriteFile(again), 0);
    QFile rewritten(again);
    QVERIFY(rewritten.open(QIODevice::ReadOnly));
    QCOMPARE(rewritten.readAll(), customTargetBytes());

    // A damaged file reports a read error and leaves the target as it was.
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.tgt"));
    QVERIFY(file.copy(damaged));
    // The first 100 bytes keep the magic and version whole but not the full record. IsValidFile
    // therefore still accepts the file while ReadFile fails: a positive answer from IsValidFile
    // does not mean that the file can be read to its end.
    QVERIFY(QFile::resize(damaged, 100));
    QVERIFY(CTargetValue::IsValidFile(damaged));
    CTargetValue kept;
    QCOMPARE(kept.CreateDefault(), 0);
    QCOMPARE(kept.ReadFile(damaged), FileError::kRead);
    // CreateDefault fills an existing object and returns a status, so the lambda is needed to get
    // a default target as a value inside the expression.
    QVERIFY(identical(kept, [] {
        CTargetValue d;
        (void)d.CreateDefault();
        return d;
    }()));

    const QString missing = m_dir.filePath(QStringLiteral("missing.tgt"));
    QCOMPARE(kept.ReadFile(missing), FileError::kOpen);
    QVERIFY(!CTargetValue::IsValidFile(missing));
    // Missing folders are not created; the write fails with the same code as opening a file that
    // does not exist.
    QCOMPARE(t.WriteFile(m_dir.filePath(QStringLiteral("no/such/folder.tgt"))), FileError::kOpen);

    const QString shortFile = m_dir.filePath(QStringLiteral("short.tgt"));
    QVERIFY(QFile(damaged).copy(shortFile));
    // Three bytes are fewer than the magic alone, so not even the header can be checked.
    QVERIFY(QFile::resize(shortFile, 3));
    QVERIFY(!CTargetValue::IsValidFile(shortFile));
}

// The second column is the result of operator==, the third that of the comparison without six-axis
// offsets. They differ in the six-axis row only. Most fields come in pairs of rows, one in a mode
// that uses the field and one in a mode that does not, and the difference counts only in the
// first.
void TestTargetValue::comparison_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("equalIgnoringSixAxis");

    QTest::newRow("name") << int(Name) << true << true;
    QTest::newRow("contrast, Native") << int(ContrastNative) << true << true;
    QTest::newRow("contrast, gamma") << int(ContrastGamma) << false << false;
    QTest::newRow("luminance at maximum") << int(LuminanceAtMaximum) << true << true;
    QTest::newRow("luminance at a value") << int(LuminanceAtValue) << false << false;
    QTest::newRow("DICOM factor used") << int(DicomFactorUsed) << false << false;
    QTest::newRow("DICOM factor unused") << int(DicomFactorUnused) << true << true;
    QTest::newRow("curve of a custom curve") << int(CurveUnderCustom) << false << false;
    QTest::newRow("curve kind of a custom curve") << int(CurveKindUnderCustom) << false << false;
    QTest::newRow("curve under a gamma") << int(CurveUnderGamma) << true << true;
    QTest::newRow("DICOM factor switched on") << int(DicomFlag) << false << false;
    QTest::newRow("primary of a custom gamut") << int(PrimaryUnderCustomGamut) << false << false;
    QTest::newRow("primary under a preset") << int(PrimaryUnderPresetGamut) << true << true;
    QTest::newRow("six-axis") << int(SixAxis) << false << true;
    QTest::newRow("white point") << int(WhitePoint) << false << false;
    QTest::newRow("NaN gamma") << int(NaNGamma) << false << false;
    QTest::newRow("reserved fields") << int(Reserved) << true << true;
}

void TestTargetValue::comparison()
{
    QFETCH(int, change);
    QFETCH(bool, equal);
    QFETCH(bool, equalIgnoringSixAxis);

    CTargetValue a;
    QCOMPARE(a.CreateDefault(), 0);
    // CreateDefault leaves the target at maximum intensity, where the luminance is ignored, so the
    // common starting point switches to a luminance value. Both targets start equal, and where a
    // case needs another mode it sets that mode on both, so the field under test is the only
    // difference.
    a.intensityType = CTargetValue::IntensityValue;
    a.luminance = 120.0;
    a.contrastRatio = 400;
    CTargetValue b = a;
    switch (static_cast<Change>(change)) {
    case Name:
        b.name = QStringLiteral("other");
        break;
    case ContrastNative:
        a.gammaType = b.gammaType = CTargetValue::GammaNative;
        b.contrastRatio = 500;
        break;
    case ContrastGamma:
        b.contrastRatio = 500;
        break;
    case LuminanceAtMaximum:
        a.intensityType = b.intensityType = CTargetValue::IntensityMaximum;
        b.luminance = 80.0;
        break;
    case LuminanceAtValue:
        b.luminance = 80.0;
        break;
    case DicomFactorUsed:
        a.gammaType = b.gammaType = CTargetValue::GammaDICOM;
        a.useDicomScaleFactor = b.useDicomScaleFactor = true;
        b.dicomScaleFactor = 0.8;
        break;
    case DicomFactorUnused:
        a.gammaType = b.gammaType = CTargetValue::GammaDICOM;
        b.dicomScaleFactor = 0.8;
        break;
    case CurveUnderCustom:
        a.gammaType = b.gammaType = CTargetValue::GammaCustom;
        b.customCurve.SetY(10, 0.5);
        break;
    case CurveKindUnderCustom:
        a.gammaType = b.gammaType = CTargetValue::GammaCustom;
        b.customCurveType = CTargetValue::CustomCurveLStar;
        break;
    case CurveUnderGamma:
        b.customCurve.SetY(10, 0.5);
        break;
    case DicomFlag:
        a.gammaType = b.gammaType = CTargetValue::GammaDICOM;
        // The flag counts by itself: with the factor still 1.0 the scaling would come out the
        // same, yet the two targets compare as different.
        b.useDicomScaleFactor = true; // the factor itself stays 1.0
        break;
    case PrimaryUnderCustomGamut:
        a.colorGamutType = b.colorGamutType = CTargetValue::ColorGamutCustom;
        b.customGreen = CCIEYxy(0, 0.21, 0.71);
        break;
    case PrimaryUnderPresetGamut:
        a.colorGamutType = b.colorGamutType = CTargetValue::ColorGamutAdobeRGB;
        b.customGreen = CCIEYxy(0, 0.21, 0.71);
        break;
    case SixAxis:
        (void)b.SetSixAxisColorSaturationOffsetValue(5, -2);
        break;
    case WhitePoint:
        b.whitePoint = CColorTemperature(static_cast<unsigned short>(5000));
        break;
    case NaNGamma:
        // Both get the same NaN, and since NaN is unequal to itself the targets differ although
        // one is a copy of the other.
        a.gamma = b.gamma = std::numeric_limits<double>::quiet_NaN();
        break;
    case Reserved:
        b.reservedInt1 = 7;
        b.reservedDouble2 = 1.0;
        b.reservedFlag = true;
        break;
    }
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
    // Takes the same pair, so each row also shows that dropping the six-axis offsets relaxes
    // nothing else.
    QCOMPARE(a.IsEqual_ignore_six_axis(b), equalIgnoringSixAxis);
}

// The black level is the luminance divided by the contrast ratio, 120 / 400 = 0.30. It is empty
// when either is unavailable: at maximum or unknown intensity, with a contrast of 0, or with the
// Native tone curve. Contrast values carry the u suffix because the column is unsigned int and Qt
// Test accepts no other type for it.
void TestTargetValue::texts_data()
{
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<int>("curveType");
    QTest::addColumn<int>("intensityType");
    QTest::addColumn<unsigned int>("contrast");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("curveFileName");
    QTest::addColumn<QString>("intensity");
    QTest::addColumn<QString>("blackLevel");
    QTest::addColumn<QString>("contrastText");

    // Luminance 120 cd/m2 and gamma 2.2 throughout.
    QTest::newRow("gamma with contrast") << 2 << 0 << 3 << 400u << "2.20"
                                         << "2.20"
                                         << "120.0 cd/m2"
                                         << "0.30 cd/m2"
                                         << "400:1";
    QTest::newRow("Native ignores contrast") << 1 << 0 << 3 << 500u << "Native"
                                             << "Native"
                                             << "120.0 cd/m2"
                                             << ""
                                             << "Monitor Default";
    QTest::newRow("no contrast") << 2 << 0 << 3 << 0u << "2.20"
                                 << "2.20"
                                 << "120.0 cd/m2"
                                 << ""
                                 << "Monitor Default";
    QTest::newRow("maximum intensity") << 3 << 0 << 1 << 400u << "DICOM"
                                       << "DICOM"
                                       << "Maximum"
                                       << ""
                                       << "400:1";
    QTest::newRow("unknown intensity") << 5 << 0 << 2 << 400u << "BT.1886"
                                       << "BT.1886"
                                       << ""
                                       << ""
                                       << "400:1";
    // Tone curve type 4 is the custom curve, so the text comes from the curve kind in the second
    // column. The file name form avoids characters that are awkward in file names: "L*" becomes
    // "Lstar", and the slash in the NTSC name becomes a space.
    QTest::newRow("L*") << 4 << 4 << 3 << 0u << "L*"
                        << "Lstar"
                        << "120.0 cd/m2"
                        << ""
                        << "Monitor Default";
    QTest::newRow("NTSC") << 4 << 2 << 3 << 0u << "NTSC/SMPTE-170M"
                          << "NTSC SMPTE-170M"
                          << "120.0 cd/m2"
                          << ""
                          << "Monitor Default";
    QTest::newRow("user curve") << 4 << 5 << 3 << 0u << "Custom Curve"
                                << "Custom Curve"
                                << "120.0 cd/m2"
                                << ""
                                << "Monitor Default";
    QTest::newRow("unknown curve kind") << 4 << 6 << 3 << 0u << ""
                                        << ""
                                        << "120.0 cd/m2"
                                        << ""
                                        << "Monitor Default";
    // An unknown tone curve has no text of its own but does not count as Native, so black level
    // and contrast are still given.
    QTest::newRow("unknown tone curve") << 9 << 0 << 3 << 400u << ""
                                        << ""
                                        << "120.0 cd/m2"
                                        << "0.30 cd/m2"
                                        << "400:1";
}

void TestTargetValue::texts()
{
    QFETCH(int, gammaType);
    QFETCH(int, curveType);
    QFETCH(int, intensityType);
    QFETCH(unsigned int, contrast);
    QFETCH(QString, curve);
    QFETCH(QString, curveFileName);
    QFETCH(QString, intensity);
    QFETCH(QString, blackLevel);
    QFETCH(QString, contrastText);

    CTargetValue t;
    t.luminance = 120.0;
    t.gamma = 2.2;
    t.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    t.customCurveType = static_cast<CTargetValue::typeCustomCurve>(curveType);
    t.intensityType = static_cast<CTargetValue::typeIntensity>(intensityType);
    t.contrastRatio = contrast;
    QCOMPARE(t.GetGammaCurveString(false), curve);
    QCOMPARE(t.GetGammaCurveString(true), curveFileName);
    QCOMPARE(t.GetTargetIntensityString(true), intensity);
    QCOMPARE(t.GetTargetBlackLevelString(), blackLevel);
    QCOMPARE(t.GetContrastRatioString(), contrastText);
}

void TestTargetValue::gammaTextFollowsLocale()
{
    CTargetValue t;
    t.gamma = 2.2;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = t.GetGammaCurveString(false);
    // The locale goes back before the comparison, because a failing QCOMPARE returns from the
    // function at once and would leave the later tests running with German number formats.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(text, QStringLiteral("2,20"));
}

void TestTargetValue::gamutNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("native") << 0 << "Native (Full)";
    QTest::newRow("sRGB") << 1 << "sRGB";
    QTest::newRow("DCI") << 5 << "DCI";
    QTest::newRow("CRT") << 8 << "CRT Display";
    QTest::newRow("custom") << 9 << "Custom";
    // Values just outside the range on either side, 10 and -1, fall back to the native name
    // instead of giving an empty text.
    QTest::newRow("above") << 10 << "Native (Full)";
    QTest::newRow("negative") << -1 << "Native (Full)";
}

void TestTargetValue::gamutNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    CTargetValue t;
    t.colorGamutType = static_cast<CTargetValue::typeColorGamutType>(type);
    QCOMPARE(t.GetColorGamutString(), name);
}

// Axes with a value of 0 are left out, the others carry an explicit sign and a trailing space. The
// argument decides whether a line break tag separates the groups. Axes 0, 2, 4 and 5 appear as R,
// G, B and M.
void TestTargetValue::sixAxisText()
{
    CTargetValue t;
    QVERIFY(!t.HasSixAxisColorOffsetValue());
    QCOMPARE(t.GetSixAxisColorValuesString(true), QStringLiteral("None"));

    QCOMPARE(t.SetSixAxisColorHueOffsetValue(0, 5), 0);
    QCOMPARE(t.SetSixAxisColorHueOffsetValue(4, -3), 0);
    QCOMPARE(t.SetSixAxisColorOffsetOffsetValue(2, 2), 0);
    QVERIFY(t.HasSixAxisColorOffsetValue());
    QCOMPARE(t.GetSixAxisColorValuesString(true),
             QStringLiteral("Hue: R=+5 B=-3 <br>Offset: G=+2 "));
    QCOMPARE(t.GetSixAxisColorValuesString(false), QStringLiteral("Hue: R=+5 B=-3 Offset: G=+2 "));

    // A group that starts the text gets no line break before it.
    CTargetValue s;
    QCOMPARE(s.SetSixAxisColorSaturationOffsetValue(5, 1), 0);
    QCOMPARE(s.GetSixAxisColorValuesString(true), QStringLiteral("Saturation: M=+1 "));
}

// Valid axes are 0 to 5. Index 6 is the first one refused, and 0xFFFFFFFF is what -1 turns into as
// an unsigned int. A refused read leaves the caller's variable at 42, and a refused write leaves
// the target without offsets. Axis 5 then works in both directions.
void TestTargetValue::sixAxisIndexRange()
{
    CTargetValue t;
    int value = 42;
    QCOMPARE(t.GetSixAxisColorHueOffsetValue(6, value), -1);
    QCOMPARE(t.GetSixAxisColorSaturationOffsetValue(6, value), -1);
    QCOMPARE(t.GetSixAxisColorOffsetOffsetValue(0xFFFFFFFFu, value), -1);
    QCOMPARE(value, 42);
    QCOMPARE(t.SetSixAxisColorHueOffsetValue(6, 1), -1);
    QCOMPARE(t.SetSixAxisColorOffsetOffsetValue(6, 1), -1);
    QVERIFY(!t.HasSixAxisColorOffsetValue());
    QCOMPARE(t.SetSixAxisColorOffsetOffsetValue(5, -7), 0);
    QCOMPARE(t.GetSixAxisColorOffsetOffsetValue(5, value), 0);
    QCOMPARE(value, -7);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc output
// is included below it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestTargetValue)
#include "tst_target_value.moc"
