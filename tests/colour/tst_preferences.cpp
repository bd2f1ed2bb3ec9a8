/*
 * Checks how CPreferences keeps its settings: the byte layout it writes, the format versions it
 * accepts, the defaults it falls back to, and the load and save tied to its lifetime. Expected
 * files are assembled byte by byte from a PrefRec and compared with what the class writes, or
 * placed on disk for it to read. The tests run under a temporary HOME that is emptied before each
 * of them. A CPreferences object saves itself on destruction, so tests that must leave the disk
 * alone switch that off right after construction.
 */
#include "colour/file_errors.h"
#include "colour/preferences.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Builds the bytes of a settings file by hand, field by field, in the order
// and widths of the file layout; independent of the record's own stream code.
class Bytes
{
public:
    // Like the other writers here it returns the object itself, so fields can be chained in file
    // order.
    Bytes &u8(unsigned char v)
    {
        m_data.append(static_cast<char>(v));
        return *this;
    }
    Bytes &u32(quint32 v)
    {
        // Most significant byte first, as QDataStream does by default: 65195 is 0xFEAB and becomes
        // 00 00 FE AB.
        for (int shift = 24; shift >= 0; shift -= 8)
            u8(static_cast<unsigned char>(v >> shift));
        return *this;
    }
    Bytes &point(QPoint p)
    {
        // Coordinates are signed, and the cast keeps their two's complement bits: -12 becomes FF
        // FF FF F4.
        return u32(static_cast<quint32>(p.x())).u32(static_cast<quint32>(p.y()));
    }
    Bytes &string(const QString &s)
    {
        // A null string is stored as the marker 0xFFFFFFFF, while an empty one gets the length 0,
        // so the two stay distinct in the file.
        if (s.isNull())
            return u32(0xFFFFFFFF);
        u32(static_cast<quint32>(s.size() * 2));
        for (QChar c : s)
            u8(static_cast<unsigned char>(c.unicode() >> 8))
                .u8(static_cast<unsigned char>(c.unicode()));
        return *this;
    }
    // Julian day, milliseconds since midnight, Qt::TimeSpec (local).
    Bytes &dateTime(const QDateTime &d)
    {
        // An invalid date takes the same nine bytes as a valid one, so the fields after it do not
        // move.
        if (!d.isValid())
            return u32(0).u32(0xFFFFFFFF).u8(0xFF);
        return u32(static_cast<quint32>(d.date().toJulianDay()))
            .u32(static_cast<quint32>(d.time().msecsSinceStartOfDay()))
            .u8(d.timeSpec() == Qt::UTC ? 0x02 : 0xFF);
    }
    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
};

// The 28 view and option bytes in file order.
std::array<unsigned char, 28> viewBytes(const PrefRec &r)
{
    // The order here is the file order and must not be rearranged. sample() numbers its options in
    // the same order, so two swapped bytes show up as a difference.
    return {r.Information_Show_Gamut_Colorspace_Type,
            r.Information_Show_Gamut_ShowBlackbodyCurve,
            r.Information_Show_Gamut_ShowDisplayGamut,
            r.Information_Show_Gamut_ShowAdobeRGBGamut,
            r.Information_Show_Gamut_ShowsRGBGamut,
            r.Information_Show_Gamut_ShowNTSCGamut,
            r.Information_Show_Gamut_ShowSMPTECGamut,
            r.Information_Show_Gamut_ShowHDTVGamut,
            r.Information_Show_Gamut_ShowDigitalCinemaGamut,
            r.Information_Show_ColorTracking_IncludeDarkValues,
            r.Information_Show_ColorTracking_ShowAverage,
            r.Information_Show_DICOM_GraphType,
            r.Information_Show_DICOM_JNDperDDL_ShowAverage,
            r.Information_Show_DICOM_JNDperDDL_ShowLinearFit,
            r.Information_Show_DICOM_ContrastResponse_ShowBartenModel,
            r.Information_Show_DICOM_ContrastResponse_ShowTenPercentLimits,
            r.Information_Show_DICOM_ContrastResponse_ShowTwentyPercentLimits,
            r.Information_Show_Curves_ShowTarget,
            r.Information_Show_Curves_ShowCalibrated,
            r.Information_Show_Curves_ShowUnCalibrated,
            r.Information_Show_Curves_ShowCorrection,
            r.Information_Show_Curves_ShowCurveColor,
            r.ProfileSetDescriptionToFileName,
            r.Information_Show_Gamut_Target_White_Point,
            r.UseExtendedLuminanceStabilizationTime,
            r.DelayGammaLoader,
            r.Information_Show_Gamut_ShowTargetGamut,
            r.UseColorSensorCorrection};
}

// A settings file of the given version holding the record's values; the parts a
// version does not carry are left out.
QByteArray settingsFile(quint32 version, const PrefRec &r, quint32 magic = 65195)
{
    // The fixed part is 8 header bytes, 15 single-byte settings and two points of 8 bytes, so the
    // folder name starts at offset 39. Tests that patch bytes by offset depend on these sizes.
    Bytes b;
    b.u32(magic).u32(version);
    b.u8(r.RecalibrationPeriod).u8(r.PrimaryColorSource).u8(r.ICCAfterCalibration);
    b.u8(r.AutoSaveICC).u8(static_cast<unsigned char>(r.SensorType));
    b.u8(r.CalibrationSteps).u8(r.CheckCalibrationStatusOnLaunch).u8(r.OSDLockLevel);
    b.u8(r.AverageLowLightMeasurements).u8(r.CalibrationPriority).u8(r.ProfileStorageLocation);
    b.u8(r.AutoLoadMCSOnTargetChange).u8(r.LuminanceUnits).u8(r.SetProfileAsDefault);
    b.u8(r.UseAutoLuminanceIfAvailable);
    b.point(r.MainWindowPosition).point(r.InformationWindowPosition);
    b.string(r.ICCProfileLocation);
    for (unsigned char v : viewBytes(r))
        b.u8(v);
    // Versions 119 to 122 carry only part of the tail; other numbers get the complete one. That
    // covers 123, the higher numbers read like it, and the refused low ones, whose tail is
    // irrelevant.
    const bool all = version < 119 || version > 122;
    // The parts build on one another: 120 adds the id list, 121 the update check and 122 the
    // calibration records. A version 121 file therefore still holds the id list.
    if (version >= 120 || all) {
        b.u32(static_cast<quint32>(r.DontShowAgainMessages.size()));
        for (quint32 id : r.DontShowAgainMessages)
            b.u32(id);
    }
    if (version >= 121 || all)
        b.dateTime(r.LastCheckForUpdatesDateTime).u8(r.AutoCheckForUpdates);
    if (version >= 122 || all) {
        // The count comes first and the entries follow without padding. Strings make their length
        // vary, so a misread entry shifts everything behind it.
        b.u32(static_cast<quint32>(r.LastUpdateInternalCalibrationRecords.size()));
        for (const auto &rec : r.LastUpdateInternalCalibrationRecords) {
            b.u32(static_cast<quint32>(rec.reserved)).u32(static_cast<quint32>(rec.displayID));
            b.string(rec.serialNumber).dateTime(rec.lastUpdate);
        }
    }
    if (all) {
        b.u8(r.UseLinuxXRR_LUT_API).u8(r.RS232COMPortIndex).u8(r.UILanguageIndex);
        b.u8(r.Information_Show_Gamut_ShowBT2020Gamut);
    }
    return b.data();
}

// A new settings file as the field table gives it, written out value by value
// rather than taken from the record's own defaults.
QByteArray defaultSettingsFile(const QString &home)
{
    // Spelling the numbers out is deliberate: if a default in the record changes by accident, a
    // file built from the record would change with it and hide the mistake.
    Bytes b;
    b.u32(65195).u32(123);
    // These five bytes and the ten in the next loop are the 15 single-byte settings in front of
    // the window positions.
    for (unsigned char v : {14, 2, 1, 1, 1})
        b.u8(v);
    for (unsigned char v : {32, 3, 0, 1, 0, 1, 1, 0, 1, 1})
        b.u8(v);
    b.point(QPoint(99999, 99999)).point(QPoint(99999, 99999));
    // The folder is the one default that depends on the environment, so the caller passes it in.
    b.string(home);
    for (unsigned char v :
         {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1})
        b.u8(v);
    b.u32(0); // no don't-show-again ids
    b.dateTime(QDateTime()).u8(1);
    b.u32(0); // no internal-calibration records
    for (unsigned char v : {1, 0, 0, 0})
        b.u8(v);
    return b.data();
}

// Two records hold the same settings when they make the same current file.
bool sameSettings(const PrefRec &a, const PrefRec &b)
{
    // Version 123 is used because it writes the whole tail. Members that settingsFile() does not
    // write are ignored, and list order counts.
    return settingsFile(123, a) == settingsFile(123, b);
}

// Every persisted setting away from its default, each value distinct.
PrefRec sample()
{
    PrefRec r;
    r.RecalibrationPeriod = 91;
    r.PrimaryColorSource = 1;
    r.ICCAfterCalibration = 0;
    r.AutoSaveICC = 0;
    r.SensorType = 3;
    r.CalibrationSteps = 52;
    r.CheckCalibrationStatusOnLaunch = 2;
    r.OSDLockLevel = 2;
    r.AverageLowLightMeasurements = 0;
    r.CalibrationPriority = 1;
    r.ProfileStorageLocation = 4;
    r.AutoLoadMCSOnTargetChange = 0;
    r.LuminanceUnits = 1;
    r.SetProfileAsDefault = 0;
    r.UseAutoLuminanceIfAvailable = 0;
    // The negative coordinate makes sure that positions are read back as signed numbers.
    r.MainWindowPosition = QPoint(-12, 340);
    r.InformationWindowPosition = QPoint(1920, 7);
    r.ICCProfileLocation = QStringLiteral("/srv/profiles \u00e9");
    // The 28 options receive 2 to 29 in turn, so no two of them are alike and none can be mistaken
    // for a default of 0 or 1.
    unsigned char v = 2;
    for (unsigned char *option :
         {&r.Information_Show_Gamut_Colorspace_Type,
          &r.Information_Show_Gamut_ShowBlackbodyCurve,
          &r.Information_Show_Gamut_ShowDisplayGamut,
          &r.Information_Show_Gamut_ShowAdobeRGBGamut,
          &r.Information_Show_Gamut_ShowsRGBGamut,
          &r.Information_Show_Gamut_ShowNTSCGamut,
          &r.Information_Show_Gamut_ShowSMPTECGamut,
          &r.Information_Show_Gamut_ShowHDTVGamut,
          &r.Information_Show_Gamut_ShowDigitalCinemaGamut,
          &r.Information_Show_ColorTracking_IncludeDarkValues,
          &r.Information_Show_ColorTracking_ShowAverage,
          &r.Information_Show_DICOM_GraphType,
          &r.Information_Show_DICOM_JNDperDDL_ShowAverage,
          &r.Information_Show_DICOM_JNDperDDL_ShowLinearFit,
          &r.Information_Show_DICOM_ContrastResponse_ShowBartenModel,
          &r.Information_Show_DICOM_ContrastResponse_ShowTenPercentLimits,
          &r.Information_Show_DICOM_ContrastResponse_ShowTwentyPercentLimits,
          &r.Information_Show_Curves_ShowTarget,
          &r.Information_Show_Curves_ShowCalibrated,
          &r.Information_Show_Curves_ShowUnCalibrated,
          &r.Information_Show_Curves_ShowCorrection,
          &r.Information_Show_Curves_ShowCurveColor,
          &r.ProfileSetDescriptionToFileName,
          &r.Information_Show_Gamut_Target_White_Point,
          &r.UseExtendedLuminanceStabilizationTime,
          &r.DelayGammaLoader,
          &r.Information_Show_Gamut_ShowTargetGamut,
          &r.UseColorSensorCorrection})
        *option = v++;
    // Unsorted on purpose, so that sorting the ids anywhere on the way would change the bytes.
    r.DontShowAgainMessages = {3, 1};
    r.LastCheckForUpdatesDateTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
    r.AutoCheckForUpdates = 0;
    last_update_internal_calibration_record rec;
    rec.displayID = static_cast<qint32>(0x4D10A2B3u);
    rec.serialNumber = QStringLiteral("AB1234");
    // UTC here and local time in the update check above, so both time-specification bytes are
    // written.
    rec.lastUpdate = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
    r.LastUpdateInternalCalibrationRecords = {rec};
    // The second entry covers the special forms: a negative id, a null serial number and an
    // invalid date.
    rec.displayID = -1;
    rec.serialNumber = QString();
    rec.lastUpdate = QDateTime();
    r.LastUpdateInternalCalibrationRecords.append(rec);
    r.UseLinuxXRR_LUT_API = 0;
    r.RS232COMPortIndex = 2;
    r.UILanguageIndex = 7;
    r.Information_Show_Gamut_ShowBT2020Gamut = 1;
    return r;
}

// The parts of a file that arrived with later format versions.
enum class Part { Lists, UpdateCheck, CalibrationRecords, InterfaceBytes };

// Copies one version-dependent part from one record to another. The members of a part arrived
// together, so they have to move together; a field added to the format needs a case here, or the
// expected record will be wrong for older versions.
void takePart(PrefRec &to, const PrefRec &from, Part part)
{
    switch (part) {
    case Part::Lists:
        to.DontShowAgainMessages = from.DontShowAgainMessages;
        break;
    case Part::UpdateCheck:
        to.LastCheckForUpdatesDateTime = from.LastCheckForUpdatesDateTime;
        to.AutoCheckForUpdates = from.AutoCheckForUpdates;
        break;
    case Part::CalibrationRecords:
        to.LastUpdateInternalCalibrationRecords = from.LastUpdateInternalCalibrationRecords;
        break;
    case Part::InterfaceBytes:
        to.UseLinuxXRR_LUT_API = from.UseLinuxXRR_LUT_API;
        to.RS232COMPortIndex = from.RS232COMPortIndex;
        to.UILanguageIndex = from.UILanguageIndex;
        to.Information_Show_Gamut_ShowBT2020Gamut = from.Information_Show_Gamut_ShowBT2020Gamut;
        break;
    }
}

QByteArray written(const CPreferences &prefs)
{
    // Writes to memory instead of the settings file. A failed write gives an empty array, which
    // cannot equal an expected file, so callers need no separate error check.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    if (prefs.WriteFile(stream) != 0)
        return {};
    return bytes;
}

int readFrom(CPreferences &prefs, const QByteArray &bytes)
{
    // Reads from memory and hands back the error code; the stream version has to match the one
    // used in written().
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    return prefs.ReadFile(stream);
}

} // namespace

// The temporary home belongs to the object and lasts for the whole run, while its contents are
// cleared between tests.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaults();
    void writesTheFileLayout_data();
    void writesTheFileLayout();
    void readsEveryAcceptedVersion_data();
    void readsEveryAcceptedVersion();
    void rejectsForeignFiles_data();
    void rejectsForeignFiles();
    void truncatedFileRestoresDefaults();
    void hostileCountsStopAtTheEnd_data();
    void hostileCountsStopAtTheEnd();
    void storedOnDestructionAndReadOnConstruction();
    void writeOnCloseSwitchedOff();
    void dontShowAgainIdsAreUnique();
    void internalCalibrationRecords();

private:
    QString fileName() const;
    void putFile(const QByteArray &bytes) const;
    PrefRec defaultRecord() const;

    QTemporaryDir m_home;
};

void TestPreferences::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to happen before the first CPreferences is built, because both its file path and its
    // default profile folder come from the home folder.
    qputenv("HOME", m_home.path().toLocal8Bit());
    ::umask(022);
}

void TestPreferences::init()
{
    // A constructor reads any settings file it finds, so one left by an earlier test or data row
    // would change the starting values. The home folder itself is deleted as well and has to be
    // made again.
    QDir(m_home.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_home.path()));
}

QString TestPreferences::fileName() const
{
    // Spelled out here instead of asking the class, so that defaults() can check the path the
    // class reports.
    return m_home.path() + QStringLiteral("/Kyv/Lumenvale II/preferences.dat");
}

void TestPreferences::putFile(const QByteArray &bytes) const
{
    // A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test
    // carries on.
    QVERIFY(QDir().mkpath(QFileInfo(fileName()).path()));
    QFile file(fileName());
    // The file is closed when the function returns, so the bytes are on disk before the caller
    // builds a CPreferences.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

PrefRec TestPreferences::defaultRecord() const
{
    PrefRec r;
    // The profile folder has to be filled in to match the default that CPreferences reports for a
    // new user.
    r.ICCProfileLocation = m_home.path();
    return r;
}

void TestPreferences::defaults()
{
    CPreferences prefs;
    // Without this the destructor would write a settings file into the temporary home.
    prefs.SetWritePreferencesOnClose(false);
    QCOMPARE(prefs.GetPreferencesFileNameAndPath(), fileName());
    QCOMPARE(prefs.GetICCProfileLocation(), m_home.path());
    QCOMPARE(prefs.version, 123);
    QCOMPARE(prefs.RecalibrationPeriod, 14);
    QCOMPARE(prefs.SensorType, 1);
    QCOMPARE(prefs.CalibrationSteps, 32);
    QCOMPARE(prefs.CheckCalibrationStatusOnLaunch, 3);
    QCOMPARE(prefs.MainWindowPosition, QPoint(99999, 99999));
    QCOMPARE(prefs.UseColorSensorCorrection, 1);
    QCOMPARE(prefs.GetUseLinuxXRR_LUT_API(), 1);
    QVERIFY(prefs.LastCheckForUpdatesDateTime.isNull());
    QVERIFY(prefs.DontShowAgainMessages.isEmpty());

    // Comparing hex text with spaces keeps a failure readable and shows which byte differs.
    QCOMPARE(written(prefs).toHex(' '), defaultSettingsFile(m_home.path()).toHex(' '));

    // The Defaults button brings back every setting, lists included.
    static_cast<PrefRec &>(prefs) = sample();
    // The record was just filled with sample values, so a setting that InitPreferences() forgets
    // to reset shows in the next comparison.
    QCOMPARE(prefs.InitPreferences(), 0);
    QCOMPARE(written(prefs).toHex(' '), defaultSettingsFile(m_home.path()).toHex(' '));
}

void TestPreferences::writesTheFileLayout_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("defaults") << false;
    QTest::newRow("every setting changed") << true;
}

void TestPreferences::writesTheFileLayout()
{
    QFETCH(bool, changed);
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    const PrefRec record = changed ? sample() : defaultRecord();
    // Assigns only the PrefRec part; whatever CPreferences itself holds is not touched by the
    // cast.
    static_cast<PrefRec &>(prefs) = record;

    const QByteArray bytes = written(prefs);
    QCOMPARE(bytes.toHex(' '), settingsFile(123, record).toHex(' '));
    if (changed) {
        // Sensor type 3 is the single byte at offset 12.
        QCOMPARE(bytes.at(12), char(3));
    }

    // Nothing has been saved to disk, so this object starts from the defaults and can only get the
    // changed values from the bytes read next.
    CPreferences back;
    back.SetWritePreferencesOnClose(false);
    QCOMPARE(readFrom(back, bytes), 0);
    QVERIFY(sameSettings(back, record));
    // Compared separately because settingsFile() narrows the sensor type to one byte. A wrong
    // value such as 259 would shrink to 3 and look the same there.
    QCOMPARE(back.SensorType, record.SensorType);
}

void TestPreferences::readsEveryAcceptedVersion_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QList<int>>("parts"); // of Part

    const QList<int> all = {int(Part::Lists), int(Part::UpdateCheck), int(Part::CalibrationRecords),
                            int(Part::InterfaceBytes)};
    // Version 119 is the oldest accepted one and carries none of the later parts.
    QTest::newRow("119") << 119u << QList<int>();
    QTest::newRow("120") << 120u << QList<int> {int(Part::Lists)};
    QTest::newRow("121") << 121u << QList<int> {int(Part::Lists), int(Part::UpdateCheck)};
    QTest::newRow("122") << 122u
                         << QList<int> {int(Part::Lists), int(Part::UpdateCheck),
                                        int(Part::CalibrationRecords)};
    QTest::newRow("123") << 123u << all;
    QTest::newRow("124 reads as 123") << 124u << all;
    // 0xFFFFFFFE is -2 as a signed number. It is expected to be accepted like 124, so the version
    // has to be compared as unsigned.
    QTest::newRow("negative reads as 123") << 0xFFFFFFFEu << all;
}

void TestPreferences::readsEveryAcceptedVersion()
{
    QFETCH(quint32, version);
    QFETCH(QList<int>, parts);

    const PrefRec stored = sample();
    // Starts from the full sample and puts defaults back for each part the version lacks; what
    // remains is what a reader should end up with.
    PrefRec expected = stored;
    // What a version does not carry keeps its default.
    const PrefRec defaults = defaultRecord();
    for (Part part :
         {Part::Lists, Part::UpdateCheck, Part::CalibrationRecords, Part::InterfaceBytes}) {
        if (!parts.contains(int(part)))
            takePart(expected, defaults, part);
    }

    putFile(settingsFile(version, stored));
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    QCOMPARE(prefs.ReadPreferencesData(), 0);
    QVERIFY(sameSettings(prefs, expected));
}

void TestPreferences::rejectsForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    const PrefRec r = sample();
    // A null array stands for no file at all. The empty-file row passes a non-null array of length
    // 0, which does create a file and fails at the magic number instead.
    QTest::newRow("no file") << QByteArray() << FileError::kOpen;
    // 0xFEAC is one more than the real 65195 = 0xFEAB, so a nearly right number is refused too.
    QTest::newRow("other magic") << settingsFile(123, r, 0xFEAC) << FileError::kMagic;
    QTest::newRow("target file") << settingsFile(123, r, 0x20746774) << FileError::kMagic;
    // One below the oldest accepted version.
    QTest::newRow("version 118") << settingsFile(118, r) << FileError::kVersion;
    QTest::newRow("version 0") << settingsFile(0, r) << FileError::kVersion;
    QTest::newRow("empty file") << QByteArray("", 0) << FileError::kMagic;
}

void TestPreferences::rejectsForeignFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);

    // isNull() rather than isEmpty(), because the latter is also true for the empty-file row.
    if (!bytes.isNull())
        putFile(bytes);
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    // Starting from non-default values proves that a refused file resets the settings; otherwise
    // unchanged defaults would pass as well.
    static_cast<PrefRec &>(prefs) = sample();
    QCOMPARE(prefs.ReadPreferencesData(), result);
    QVERIFY(sameSettings(prefs, defaultRecord()));
}

void TestPreferences::truncatedFileRestoresDefaults()
{
    const QByteArray full = settingsFile(123, sample());
    // Tries every shorter length, from 0 up to one byte less than the whole file.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        putFile(full.left(cut));
        CPreferences prefs;
        prefs.SetWritePreferencesOnClose(false);
        static_cast<PrefRec &>(prefs) = sample();
        const int result = prefs.ReadPreferencesData();
        // The code tells how far the reader got: a cut at 3 leaves the magic number incomplete,
        // one at 6 the version, and from 8 on the header is whole and the body is short.
        const int expected = cut < 4 ? FileError::kMagic
            : cut < 8                ? FileError::kVersion
                                     : FileError::kRead;
        QVERIFY2(result == expected,
                 qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(result)));
        // Later cuts leave many settings readable, but none may survive: a file is taken whole or
        // not at all.
        QVERIFY2(sameSettings(prefs, defaultRecord()),
                 qPrintable(QStringLiteral("cut at %1 kept a setting").arg(cut)));
    }
}

void TestPreferences::hostileCountsStopAtTheEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");

    PrefRec r = defaultRecord();
    r.DontShowAgainMessages = {7};
    QByteArray lists = settingsFile(123, r);
    // The list count sits after the 28 view bytes; make it claim 4 billion ids.
    const qsizetype listCount = 8 + 15 + 16 + 4 + 2 * r.ICCProfileLocation.size() + 28;
    // The sum above is the fixed 39 bytes, the folder's length field and text, and the 28 options.
    // With a one-character folder that would be 39 + 4 + 2 + 28 = 73.
    lists.replace(listCount, 4, QByteArray::fromHex("ffffffff"));
    QTest::newRow("don't-show-again count") << lists;

    r = defaultRecord();
    QByteArray records = settingsFile(122, r);
    // A version 122 file ends with the record count, and the default record has no entries, so the
    // last four bytes are that count. The replacement claims 2147483647 records but supplies just
    // the first four bytes of one.
    records.chop(4);
    records.append(QByteArray::fromHex("7fffffff00000000"));
    QTest::newRow("calibration record count") << records;

    r.ICCProfileLocation = QStringLiteral("x");
    QByteArray folder = settingsFile(123, r);
    // Offset 39 is the folder's length field. The claimed 2147483646 bytes is even, as UTF-16 text
    // requires, so an odd length cannot be the reason for the refusal; only the missing data can.
    folder.replace(39, 4, QByteArray::fromHex("7ffffffe"));
    QTest::newRow("folder name length") << folder;
}

void TestPreferences::hostileCountsStopAtTheEnd()
{
    QFETCH(QByteArray, bytes);
    putFile(bytes);
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    // The reader has to notice the end of the data and not trust the count; the partly read values
    // are dropped in favour of the defaults.
    QCOMPARE(prefs.ReadPreferencesData(), FileError::kRead);
    QVERIFY(sameSettings(prefs, defaultRecord()));
}

void TestPreferences::storedOnDestructionAndReadOnConstruction()
{
    // First run: no folder yet; the settings are still kept.
    QVERIFY(!QFile::exists(fileName()));
    {
        // The inner scope matters: the destructor at its end does the saving, and write-on-close
        // is left on here.
        CPreferences prefs;
        static_cast<PrefRec &>(prefs) = sample();
    }
    QFile file(fileName());
    QVERIFY(file.exists());
    // With the mask 022 set in initTestCase() the group and others get no write permission but may
    // still read. Another mask would make these two checks depend on the user's shell.
    QCOMPARE(file.permissions() & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());
    QVERIFY(file.permissions() & QFile::ReadOther);

    // No read is requested here; the constructor alone has to bring the stored values back.
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    QVERIFY(sameSettings(prefs, sample()));
}

void TestPreferences::writeOnCloseSwitchedOff()
{
    putFile(settingsFile(123, sample()));
    {
        CPreferences temporary;
        temporary.SetWritePreferencesOnClose(false);
        // Shows that the stored file was loaded, so the change to 3 really differs from what is on
        // disk.
        QCOMPARE(temporary.UILanguageIndex, 7);
        temporary.SetUILanguageIndex(3);
    }
    QFile file(fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file must be unchanged, not just the language byte.
    QCOMPARE(file.readAll(), settingsFile(123, sample()));
}

void TestPreferences::dontShowAgainIdsAreUnique()
{
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    QVERIFY(!prefs.IsDontShowAgainMessageSet(2));
    prefs.SetDontShowAgainMessageSet(2);
    prefs.SetDontShowAgainMessageSet(2);
    prefs.SetDontShowAgainMessageSet(3);
    // The second call with 2 must not add another entry, and the ids stay in the order in which
    // they were set.
    QCOMPARE(prefs.DontShowAgainMessages, QList<quint32>({2, 3}));
    QVERIFY(prefs.IsDontShowAgainMessageSet(2));
    QVERIFY(!prefs.IsDontShowAgainMessageSet(1));
}

void TestPreferences::internalCalibrationRecords()
{
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    const QDateTime second(QDate(2026, 6, 1), QTime(9, 0));

    // An unknown monitor gives a null date, which callers can tell from a real time.
    QVERIFY(prefs.GetLastUpdateInternalCalibratioForDisplay(0x4D10A2B3, "abc").isNull());
    prefs.SetLastUpdateInternalCalibratioForDisplay(0x4D10A2B3, "ABC12", first);
    // Serial numbers match regardless of case, but both the code and the complete serial number
    // must agree: the next two checks change one digit of the code and drop the last character.
    QCOMPARE(prefs.GetLastUpdateInternalCalibratioForDisplay(0x4D10A2B3, "abc12"), first);
    QVERIFY(prefs.GetLastUpdateInternalCalibratioForDisplay(0x4D10A2B4, "ABC12").isNull());
    QVERIFY(prefs.GetLastUpdateInternalCalibratioForDisplay(0x4D10A2B3, "ABC1").isNull());

    // The same monitor again replaces its time.
    prefs.SetLastUpdateInternalCalibratioForDisplay(0x4D10A2B3, "abc12", second);
    // Different letter case must not create a second entry for the same monitor.
    QCOMPARE(prefs.LastUpdateInternalCalibrationRecords.size(), 1);
    QCOMPARE(prefs.GetLastUpdateInternalCalibratioForDisplay(0x4D10A2B3, "ABC12"), second);
    QCOMPARE(prefs.LastUpdateInternalCalibrationRecords.first().reserved, 0);

    // Codes with the top bit set are stored as a negative int32 and still found.
    prefs.SetLastUpdateInternalCalibratioForDisplay(0xFFFF0001ul, "S", first);
    // 0xFFFF0001 is stored as -65535. Where unsigned long has 64 bits, comparing it with the
    // stored value without narrowing first would never match.
    QCOMPARE(prefs.LastUpdateInternalCalibrationRecords.size(), 2);
    QCOMPARE(prefs.GetLastUpdateInternalCalibratioForDisplay(0xFFFF0001ul, "s"), first);
}

// The guiless variant creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
