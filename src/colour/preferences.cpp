/*
 * Keeps the program's settings in memory and moves them to and from one binary file. Construction
 * sets the defaults and then lays the stored file over them; destruction writes the members back
 * unless that was switched off. ReadFile and WriteFile must agree on order and width, since the
 * file holds no field names. How many blocks are read depends on the stored version. Lookups over
 * the two lists serve dismissed messages and calibration times per display.
 */
#include "colour/preferences.h"

#include "colour/file_errors.h"
#include "colour/record_file.h"
#include "services/folders.h"
#include "services/string_resource.h"

#include <QDataStream>

#include <array>

namespace {

// The profile-location choice the default profile folder is looked up with.
constexpr unsigned char kDefaultProfileLocationChoice = 1;

// Versions that carry less than the current layout; every other accepted
// version is read with the current one.
constexpr quint32 kVersionWithoutLists = 119;
// Each step adds a block at the end: 120 has the message list, 121 also the update check, 122 also
// the calibration records, and 123 also the interface bytes.
constexpr quint32 kVersionWithoutUpdateCheck = 120;
constexpr quint32 kVersionWithoutCalibrationRecords = 121;
constexpr quint32 kVersionWithoutInterfaceBytes = 122;

// The bits survive the signed type: 200 is stored as -56 and comes back as 200. A failed read
// leaves 0 in value, and only the stream status tells it from a stored 0.
void readByte(QDataStream &stream, unsigned char &value)
{
    qint8 byte = 0;
    stream >> byte;
    value = static_cast<unsigned char>(byte);
}

void writeByte(QDataStream &stream, unsigned char value)
{
    stream << static_cast<qint8>(value);
}

// The 28 view and option bytes in file order.
template<typename Record>
auto viewOptions(Record &r)
{
    using Byte = decltype(&r.UseColorSensorCorrection);
    // Reading and writing both walk this array, so its order is the file layout; moving an entry
    // would load existing files into the wrong settings. A const record yields pointers to const,
    // which lets WriteFile use it too.
    return std::array<Byte, 28> {&r.Information_Show_Gamut_Colorspace_Type,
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
                                 &r.UseColorSensorCorrection};
}

} // namespace

// Defaults must be in place first, because an older file fills only some of the members. Both
// results can be dropped: a failed read has already put the defaults back.
CPreferences::CPreferences()
{
    (void)InitPreferences();
    (void)ReadPreferencesData();
}

CPreferences::~CPreferences()
{
    // A failed save goes unreported here; call WritePreferencesData directly to learn of an error.
    if (WritePreferencesOnClose)
        (void)WritePreferencesData();
}

int CPreferences::InitPreferences()
{
    // Assigning only the PrefRec part resets the stored settings and both lists but leaves
    // WritePreferencesOnClose as it is.
    static_cast<PrefRec &>(*this) = PrefRec();
    ICCProfileLocation = GetDefaultProfileLocationPath(kDefaultProfileLocationChoice);
    return 0;
}

QString CPreferences::GetPreferencesFileNameAndPath() const
{
    return GetPreferencesFolder() + QLatin1Char('/')
        + GetStringResource(StringResourceId::kPreferencesFileName);
}

int CPreferences::ReadPreferencesData()
{
    const int result = ReadRecordFile(GetPreferencesFileNameAndPath(),
                                      [this](QDataStream &stream) { return ReadFile(stream); });
    // ReadFile writes straight into the members, so a file cut off halfway leaves a mix of old and
    // new values, which this clears.
    if (result != 0)
        (void)InitPreferences();
    return result;
}

int CPreferences::WritePreferencesData()
{
    // Nothing else creates the preferences folder, and settings changed on a
    // first run would otherwise be lost.
    return WriteRecordFile(
        GetPreferencesFileNameAndPath(), [this](QDataStream &stream) { return WriteFile(stream); },
        RecordFolder::kCreate);
}

int CPreferences::ReadFile(QDataStream &stream)
{
    qint32 magic = 0;
    stream >> magic;
    // A failed read yields 0, so an empty file is reported as a wrong magic, not as a read error.
    if (magic != kFileMagic)
        return FileError::kMagic;
    qint32 storedVersion = 0;
    stream >> storedVersion;
    const auto v = static_cast<quint32>(storedVersion);
    // Accepts 119 but not 118. No member has been touched up to here, unlike at a later failure.
    if (v <= kLastRejectedVersion)
        return FileError::kVersion;

    readByte(stream, RecalibrationPeriod);
    readByte(stream, PrimaryColorSource);
    readByte(stream, ICCAfterCalibration);
    readByte(stream, AutoSaveICC);
    unsigned char sensorType = 0;
    readByte(stream, sensorType);
    SensorType = sensorType;

    readByte(stream, CalibrationSteps);
    readByte(stream, CheckCalibrationStatusOnLaunch);
    readByte(stream, OSDLockLevel);
    readByte(stream, AverageLowLightMeasurements);
    readByte(stream, CalibrationPriority);
    readByte(stream, ProfileStorageLocation);
    readByte(stream, AutoLoadMCSOnTargetChange);
    readByte(stream, LuminanceUnits);
    readByte(stream, SetProfileAsDefault);
    readByte(stream, UseAutoLuminanceIfAvailable);

    stream >> MainWindowPosition >> InformationWindowPosition >> ICCProfileLocation;

    for (unsigned char *option : viewOptions(*this))
        readByte(stream, *option);

    // A version 121 file passes this test and the next, then skips the calibration records and the
    // interface bytes.
    if (v != kVersionWithoutLists) {
        DontShowAgainMessages.clear();
        quint32 count = 0;
        stream >> count;
        // The count comes from the file: entries are taken one at a time while
        // the stream still has data, never reserved up front.
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            quint32 id = 0;
            stream >> id;
            // An id cut off by the end of the file is not kept; the loop ends and the final status
            // check reports the failure.
            if (stream.status() == QDataStream::Ok)
                DontShowAgainMessages.append(id);
        }
    }

    if (v != kVersionWithoutLists && v != kVersionWithoutUpdateCheck) {
        stream >> LastCheckForUpdatesDateTime;
        readByte(stream, AutoCheckForUpdates);
    }

    if (v != kVersionWithoutLists && v != kVersionWithoutUpdateCheck
        && v != kVersionWithoutCalibrationRecords) {
        LastUpdateInternalCalibrationRecords.clear();
        quint32 count = 0;
        stream >> count;
        for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            last_update_internal_calibration_record record;
            // The file holds reserved first, unlike the struct; WriteFile uses the same sequence.
            stream >> record.reserved >> record.displayID >> record.serialNumber
                >> record.lastUpdate;
            if (stream.status() == QDataStream::Ok)
                LastUpdateInternalCalibrationRecords.append(record);
        }
    }

    if (v != kVersionWithoutLists && v != kVersionWithoutUpdateCheck
        && v != kVersionWithoutCalibrationRecords && v != kVersionWithoutInterfaceBytes) {
        readByte(stream, UseLinuxXRR_LUT_API);
        readByte(stream, RS232COMPortIndex);
        readByte(stream, UILanguageIndex);
        readByte(stream, Information_Show_Gamut_ShowBT2020Gamut);
    }

    // QDataStream keeps its first error status, so this one test covers the unchecked reads above.
    return stream.status() == QDataStream::Ok ? 0 : FileError::kRead;
}

// Writes the full current layout, so settings loaded from an older file are upgraded at the next
// save. A new block needs a higher kFileVersion and a constant for 123 tested in ReadFile, which
// reads unlisted versions with the full layout.
int CPreferences::WriteFile(QDataStream &stream) const
{
    stream << kFileMagic << kFileVersion;

    writeByte(stream, RecalibrationPeriod);
    writeByte(stream, PrimaryColorSource);
    writeByte(stream, ICCAfterCalibration);
    writeByte(stream, AutoSaveICC);
    writeByte(stream, static_cast<unsigned char>(SensorType & 0xff));

    writeByte(stream, CalibrationSteps);
    writeByte(stream, CheckCalibrationStatusOnLaunch);
    writeByte(stream, OSDLockLevel);
    writeByte(stream, AverageLowLightMeasurements);
    writeByte(stream, CalibrationPriority);
    writeByte(stream, ProfileStorageLocation);
    writeByte(stream, AutoLoadMCSOnTargetChange);
    writeByte(stream, LuminanceUnits);
    writeByte(stream, SetProfileAsDefault);
    writeByte(stream, UseAutoLuminanceIfAvailable);

    stream << MainWindowPosition << InformationWindowPosition << ICCProfileLocation;

    for (const unsigned char *option : viewOptions(*this))
        writeByte(stream, *option);

    // The cast fixes the count at four bytes, as ReadFile expects, whatever the width of the
    // list's size type.
    stream << static_cast<quint32>(DontShowAgainMessages.size());
    for (quint32 id : DontShowAgainMessages)
        stream << id;

    stream << LastCheckForUpdatesDateTime;
    writeByte(stream, AutoCheckForUpdates);

    stream << static_cast<quint32>(LastUpdateInternalCalibrationRecords.size());
    for (const auto &record : LastUpdateInternalCalibrationRecords)
        stream << record.reserved << record.displayID << record.serialNumber << record.lastUpdate;

    writeByte(stream, UseLinuxXRR_LUT_API);
    writeByte(stream, RS232COMPortIndex);
    writeByte(stream, UILanguageIndex);
    writeByte(stream, Information_Show_Gamut_ShowBT2020Gamut);

    return stream.status() == QDataStream::Ok ? 0 : FileError::kWrite;
}

bool CPreferences::IsDontShowAgainMessageSet(unsigned int id) const
{
    return DontShowAgainMessages.contains(id);
}

void CPreferences::SetDontShowAgainMessageSet(unsigned int id)
{
    if (!DontShowAgainMessages.contains(id))
        DontShowAgainMessages.append(id);
}

namespace {

bool matches(const last_update_internal_calibration_record &record, unsigned long displayID,
             const QString &serial)
{
    // The cast to unsigned matters where unsigned long has 64 bits: a negative stored id would
    // otherwise be sign-extended and miss the caller's value. Serial numbers compare without case,
    // so ab12 finds AB12.
    return static_cast<quint32>(record.displayID) == displayID
        && record.serialNumber.compare(serial, Qt::CaseInsensitive) == 0;
}

} // namespace

// Returns the time of the first matching record, or a null QDateTime when there is none.
QDateTime CPreferences::GetLastUpdateInternalCalibratioForDisplay(unsigned long displayID,
                                                                  QString serial) const
{
    for (const auto &record : LastUpdateInternalCalibrationRecords) {
        if (matches(record, displayID, serial))
            return record.lastUpdate;
    }
    return {};
}

// Updates a matching record in place instead of adding a second one; the record keeps its first
// spelling of the serial number.
void CPreferences::SetLastUpdateInternalCalibratioForDisplay(unsigned long displayID,
                                                             QString serial, QDateTime when)
{
    for (auto &record : LastUpdateInternalCalibrationRecords) {
        if (matches(record, displayID, serial)) {
            record.lastUpdate = when;
            return;
        }
    }
    last_update_internal_calibration_record record;
    // Ids with the top bit set turn negative here, 0x80000001 becoming -2147483647; matches()
    // undoes this.
    record.displayID = static_cast<qint32>(static_cast<quint32>(displayID));
    record.serialNumber = serial;
    record.lastUpdate = when;
    LastUpdateInternalCalibrationRecords.append(record);
}
