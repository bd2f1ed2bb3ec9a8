#pragma once

// The per-monitor records: for every monitor ever calibrated, the last
// calibration target and result, keyed by the monitor's vendor/product code
// and serial number. Stored in config.dat after the desktop-to-port map.

#include "display/monitor_records.h"

#include <QList>

#include <functional>

class QDataStream;

class CMonitorTracker
{
public:
    static constexpr qint32 kStreamMagic = 43962; // 0xABBA
    static constexpr qint32 kStreamVersion = 100;

    CMonitorTracker();
    virtual ~CMonitorTracker();

    // No records; the default record rebuilt. Returns 0.
    int InitializeMonitorTracker();

    // Index of the first record with this code and this serial number
    // (ignoring case); -1 when there is none.
    int FindMonitorTrackerRecord(const QString &serialNumber, quint64 vendorProductCode) const;
    // Looks up the record's code and serial number. Found: copies the stored
    // record into `record` and returns its index. Not found: copies the
    // default record (code 0, no serial number) and returns -1.
    int GetMonitorTrackerRecord(_MonitorTrackerRecord &record) const;
    // Overwrites the record with the same code and serial number, or appends
    // a copy; then tells the hook. Returns 0.
    int UpdateMonitorTrackerRecord(const _MonitorTrackerRecord &record);

    int GetRecordCount() const { return m_count; }
    const _MonitorTrackerRecord &GetDefaultRecord() const { return m_default; }

    // Called after every update, so that the owner can store the records at
    // once rather than only at exit.
    void SetRecordUpdatedHook(std::function<void()> hook) { m_updated = std::move(hook); }

private:
    friend QDataStream &operator<<(QDataStream &stream, const CMonitorTracker &tracker);
    friend QDataStream &operator>>(QDataStream &stream, CMonitorTracker &tracker);

    int m_count = 0;
    _MonitorTrackerRecord m_default;
    QList<_MonitorTrackerRecord> m_records;
    std::function<void()> m_updated;
};

// Magic, version, count, then per record its code (32 bits), serial number,
// result and target.
QDataStream &operator<<(QDataStream &stream, const CMonitorTracker &tracker);
// A foreign magic or version sets ReadCorruptData and changes nothing. Else
// the records are replaced by those read; a record that ends early sets
// ReadCorruptData and the records before it stay.
QDataStream &operator>>(QDataStream &stream, CMonitorTracker &tracker);
