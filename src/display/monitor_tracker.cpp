/*
 * Keeps the last calibration of each monitor in a list and moves that list to and from a data
 * stream. Lookups go through FindMonitorTrackerRecord, which the get and update methods share.
 * m_count is streamed ahead of the records, so it has to stay equal to the length of m_records
 * wherever the list changes.
 */
#include "display/monitor_tracker.h"

#include <QDataStream>

namespace {

// The target a monitor without a record of its own is shown with.
CTargetValue defaultTarget()
{
    CTargetValue target;
    // These are the chromaticity coordinates of the D65 white point.
    target.whitePoint = CColorTemperature(_CIExy {0.3127, 0.329});
    target.luminance = 100.0;
    target.reservedLevel = 0.3;
    target.gamma = 2.2;
    target.intensityType = CTargetValue::IntensityMaximum;
    target.reservedLevelType = 2;
    target.gammaType = CTargetValue::GammaValue;
    target.name = QStringLiteral("Broadcast Video.tgt");
    return target;
}

} // namespace

CMonitorTracker::CMonitorTracker()
{
    (void)InitializeMonitorTracker();
}

CMonitorTracker::~CMonitorTracker() = default;

int CMonitorTracker::InitializeMonitorTracker()
{
    m_count = 0;
    m_default = _MonitorTrackerRecord();
    m_default.target = defaultTarget();
    m_records.clear();
    return 0;
}

int CMonitorTracker::FindMonitorTrackerRecord(const QString &serialNumber,
                                              quint64 vendorProductCode) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        const _MonitorTrackerRecord &r = m_records[i];
        if (r.vendorProductCode == vendorProductCode
            && r.serialNumber.compare(serialNumber, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int CMonitorTracker::GetMonitorTrackerRecord(_MonitorTrackerRecord &record) const
{
    const int i = FindMonitorTrackerRecord(record.serialNumber, record.vendorProductCode);
    // The whole record is replaced, its two key fields included. After a miss the caller's code
    // and serial number are gone, so a caller that needs them keeps its own copy.
    record = i < 0 ? m_default : m_records[i];
    return i;
}

int CMonitorTracker::UpdateMonitorTrackerRecord(const _MonitorTrackerRecord &record)
{
    const int i = FindMonitorTrackerRecord(record.serialNumber, record.vendorProductCode);
    if (i < 0) {
        m_records.append(record);
        ++m_count;
    } else {
        m_records[i] = record;
    }
    // Called once the list holds the new record, so a hook that writes the file stores the new
    // state. An empty hook is skipped.
    if (m_updated)
        m_updated();
    return 0;
}

QDataStream &operator<<(QDataStream &stream, const CMonitorTracker &tracker)
{
    stream << CMonitorTracker::kStreamMagic << CMonitorTracker::kStreamVersion
           << qint32(tracker.m_count);
    for (const _MonitorTrackerRecord &r : tracker.m_records) {
        // The file holds the 32-bit monitor identity.
        stream << quint32(r.vendorProductCode) << r.serialNumber << r.result << r.target;
    }
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CMonitorTracker &tracker)
{
    // Whatever went wrong (a record that ends early, corrupt data in a nested
    // record) is reported as the one status the owner looks for.
    const auto failed = [&stream] {
        if (stream.status() == QDataStream::Ok)
            return false;
        // setStatus() keeps an error that is already set, so a ReadPastEnd has to be cleared
        // before ReadCorruptData can take its place.
        stream.resetStatus();
        stream.setStatus(QDataStream::ReadCorruptData);
        return true;
    };

    qint32 magic = 0;
    qint32 version = 0;
    stream >> magic >> version;
    if (failed())
        return stream;
    if (magic != CMonitorTracker::kStreamMagic || version != CMonitorTracker::kStreamVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    tracker.m_records.clear();
    tracker.m_count = 0;
    qint32 count = 0;
    stream >> count;
    if (failed())
        return stream;
    // A count of 0 or below leaves the list empty. A record is appended after its last field was
    // read: with a count of 5 and data that ends inside the third record, two records stay.
    for (qint32 i = 0; i < count; ++i) {
        _MonitorTrackerRecord r;
        // Read unsigned: identities with bit 31 set must come back unchanged.
        quint32 code = 0;
        stream >> code >> r.serialNumber >> r.result;
        if (failed())
            break;
        stream >> r.target;
        if (failed())
            break;
        r.vendorProductCode = code;
        tracker.m_records.append(r);
        ++tracker.m_count;
    }
    return stream;
}
