#pragma once

// Calibration history files (.mcs) for tests: a target and a result as the
// stream stores them, at the current record versions or at older ones, and
// written whole or cut short. The writers always write the current versions;
// the older layouts are derived from them by the fields those versions lack.

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "record_bytes.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace mcsfixture {

// Bytes of the six-axis offsets (three groups of six int32) that target
// versions below 103 lack, and of the fourteen 16-bit values of the result
// that versions below 114 lack.
inline constexpr int kSixAxisBytes = 18 * 4;
inline constexpr int kChromaticityBytes = 14 * 2;

inline void putVersion(QByteArray &bytes, quint32 version)
{
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = char((version >> (24 - 8 * i)) & 0xFF);
}

// The target record at `version` (100 to 103, or any other number for a
// record the reader must refuse).
inline QByteArray targetBytes(const CTargetValue &target, qint32 version = 103)
{
    QByteArray bytes = streamed(target);
    if (version < CTargetValue::kSixAxisVersion)
        bytes.chop(kSixAxisBytes);
    putVersion(bytes, quint32(version));
    return bytes;
}

// The result record at `version`; 113 and older lack the 16-bit values
// stored just before the measurements.
inline QByteArray resultBytes(const CAdjustValue &result, quint32 version = 114)
{
    QByteArray bytes = streamed(result);
    if (version < CAdjustValue::kChromaticityVersion) {
        const qsizetype measurements = streamed(result.colorValue).size();
        bytes.remove(bytes.size() - measurements - kChromaticityBytes, kChromaticityBytes);
    }
    putVersion(bytes, version);
    return bytes;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A history file: the target, then the result.
inline bool writeHistory(const QString &path, const CTargetValue &target,
                         const CAdjustValue &result, qint32 targetVersion = 103,
                         quint32 resultVersion = 114)
{
    return writeFile(path, targetBytes(target, targetVersion) + resultBytes(result, resultVersion));
}

} // namespace mcsfixture
