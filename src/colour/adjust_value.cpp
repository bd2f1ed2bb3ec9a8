/*
 * Stores a calibration record in a QDataStream and reads it back. Both operators go through the
 * fields in the same fixed order, without names or tags, so a change to one needs the same change
 * in the other. The magic and the version come first and decide whether the rest is read at all. A
 * field added later needs a version test in the reader, as the chromaticities have, or older
 * records would be read out of step.
 */
#include "colour/adjust_value.h"

#include <QDataStream>

#include <algorithm>

namespace {

// The control values are stored as int32 and held in 16 bits.
quint16 low16(qint32 v)
{
    // Keeps the low half of the bits: 65535 comes back unchanged, 65536 becomes 0 and -1 becomes
    // 65535.
    return static_cast<quint16>(static_cast<quint32>(v) & 0xFFFF);
}

} // namespace

CAdjustValue::~CAdjustValue() = default;

void CAdjustValue::SetCalibrationDateTime()
{
    calibrationDateTime = QDateTime::currentDateTime();
}

QDataStream &operator<<(QDataStream &stream, const CAdjustValue &r)
{
    // The current version is written, not r.version, because the layout below is the current one
    // even for a record read from an older stream.
    stream << CAdjustValue::kStreamMagic << CAdjustValue::kCurrentVersion;
    for (quint16 control : {r.brightness, r.contrast, r.gainRed, r.gainGreen, r.gainBlue, r.biasRed,
                            r.biasGreen, r.biasBlue, r.lutSize})
        stream << static_cast<qint32>(control);
    stream << r.calibrationOn << r.hoursOnWhenCalibrated;
    stream << static_cast<qint32>(r.colorPresetNumber);
    stream << r.monitorName << r.monitorSerial;
    stream << static_cast<qint8>(r.automaticSensorColorPrimariesSource)
           << static_cast<qint8>(r.rgbGainOperationMode);
    stream << r.calibrationLength << r.reservedShort1 << r.reservedShort2 << r.reservedShort3;
    stream << r.sensorModelName << r.sensorSerial;
    // Only the low 32 bits are stored, the same width the reader takes.
    stream << static_cast<qint32>(static_cast<quint32>(r.vendorProductCode & 0xFFFFFFFFu));
    stream << r.profileName << r.profileDescription;
    stream << static_cast<qint8>(r.autoLuminanceState);
    stream << r.calibrationDateTime;
    // The count is stored in 16 bits; more bytes than that cannot be read back,
    // so only as many as the count can say are written.
    const auto size = static_cast<int>(
        std::min<qsizetype>(r.monitorSpecificData.size(), CAdjustValue::kMaxMonitorSpecificData));
    // Without the limit, 70000 bytes would be read back as 70000 - 65536 = 4464 and everything
    // after them would be out of step. With it, the first 65535 are kept.
    stream << static_cast<qint32>(size);
    stream.writeRawData(r.monitorSpecificData.constData(), size);
    for (qint16 v : {r.redX1000, r.redY1000, r.greenX1000, r.greenY1000, r.blueX1000, r.blueY1000,
                     r.whiteX1000, r.whiteY1000, r.blackLevelSetting, r.internalTemperature,
                     r.backlightPwm, r.reservedShort4, r.reservedShort5, r.reservedShort6})
        stream << v;
    stream << r.colorValue;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CAdjustValue &r)
{
    // Cleared before anything is read, so that each early return leaves the record marked as not
    // valid.
    r.valid = false;
    quint32 magic = 0;
    stream >> magic;
    // An empty stream ends here too, as the magic stays 0. Its status remains ReadPastEnd, since
    // setStatus does not replace an earlier error.
    if (magic != CAdjustValue::kStreamMagic) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    quint32 storedVersion = 0;
    stream >> storedVersion;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // The record's own version is the limit, and the next step overwrites it with the stored one.
    // A record that has read version 113 would then refuse 114, so read into a fresh record.
    if (storedVersion > r.version) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    r.version = storedVersion;

    for (quint16 *control : {&r.brightness, &r.contrast, &r.gainRed, &r.gainGreen, &r.gainBlue,
                             &r.biasRed, &r.biasGreen, &r.biasBlue, &r.lutSize}) {
        qint32 v = 0;
        stream >> v;
        *control = low16(v);
    }
    stream >> r.calibrationOn >> r.hoursOnWhenCalibrated;
    qint32 preset = 0;
    stream >> preset;
    r.colorPresetNumber = low16(preset);
    stream >> r.monitorName >> r.monitorSerial;
    qint8 source = 0;
    qint8 gainMode = 0;
    stream >> source >> gainMode;
    r.automaticSensorColorPrimariesSource = static_cast<signed char>(source);
    r.rgbGainOperationMode = static_cast<signed char>(gainMode);
    stream >> r.calibrationLength >> r.reservedShort1 >> r.reservedShort2 >> r.reservedShort3;
    stream >> r.sensorModelName >> r.sensorSerial;
    // Read as unsigned so that a code with its top bit set is not sign-extended in the 64-bit
    // field.
    quint32 code = 0;
    stream >> code;
    r.vendorProductCode = code;
    stream >> r.profileName >> r.profileDescription;
    qint8 autoLuminance = 0;
    stream >> autoLuminance;
    r.autoLuminanceState = static_cast<CAdjustValue::typeAutoLuminanceState>(autoLuminance);
    stream >> r.calibrationDateTime;

    // Past a damaged part the bytes mean nothing; the caller discards the record.
    if (stream.status() != QDataStream::Ok)
        return stream;
    qint32 storedCount = 0;
    stream >> storedCount;
    // The mask also bounds the allocation: whatever a damaged count says, at most 65535 bytes are
    // reserved.
    const int count = low16(storedCount);
    r.monitorSpecificData.resize(count);
    // A short read drops the partial bytes rather than leaving a block padded to the expected
    // size.
    if (stream.readRawData(r.monitorSpecificData.data(), count) != count) {
        r.monitorSpecificData.clear();
        stream.setStatus(QDataStream::ReadPastEnd);
        return stream;
    }

    // In older streams the colour value follows the monitor data directly. The fields here then
    // keep what the record held before, which is 0 in a fresh one.
    if (r.version >= CAdjustValue::kChromaticityVersion) {
        for (qint16 *v :
             {&r.redX1000, &r.redY1000, &r.greenX1000, &r.greenY1000, &r.blueX1000, &r.blueY1000,
              &r.whiteX1000, &r.whiteY1000, &r.blackLevelSetting, &r.internalTemperature,
              &r.backlightPwm, &r.reservedShort4, &r.reservedShort5, &r.reservedShort6})
            stream >> *v;
    }
    stream >> r.colorValue;
    // A stream error stays set through later reads, so this one test covers all the fields above.
    r.valid = stream.status() == QDataStream::Ok;
    return stream;
}
