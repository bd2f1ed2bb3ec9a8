#pragma once

// The attached displays seen two ways, joined: the desktop screens of the X
// display (where patches are painted and ramps are set) and the DDC/CI
// monitors on the display interfaces (what is calibrated). One record per
// desktop screen, and the map of the first ten screens to the interfaces
// that drive their monitors, stored in config.dat.

#include "display/enum_ddcci_monitors.h"
#include "display/linux_enum_monitors.h"
#include "display/monitor_records.h"

#include <QList>
#include <QObject>

#include <array>

class QDataStream;

class CMultiMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 kStreamMagic = 57003; // 0xDEAB
    static constexpr qint32 kStreamVersion = 11;
    // Screens the map holds; screens from here on are never mapped.
    static constexpr int kMapSize = 10;

    // Enumerates the desktop screens (only here: later detections reuse
    // them); no records, nothing mapped.
    explicit CMultiMonitor(QObject *parent = nullptr);
    ~CMultiMonitor() override;

    // The number of screen records.
    int GetDisplayCount() const { return int(m_records.size()); }
    // The interface shown on screen i; -1 for none and for i outside the map.
    int GetMonitorToPortMap(int i) const;
    // -1 for i outside the map, else stores it and returns 0.
    int SetMonitorToPortMap(int i, int port);
    // Screen i's record with its map entry and index written in; an empty
    // record for an i outside the list.
    _MonitorData GetMonitorData(unsigned int i);

    // Blank records of the desktop screens, read afresh on the GUI thread;
    // elsewhere the screens read there last.
    int EnumerateDesktop();
    // Maps the j-th DDC/CI monitor to screen j (used when no map is stored).
    int AutoEnumerate();
    // Fills each screen's record from the DDC/CI monitor its map entry names.
    int RepopulateWithDDCCIData();

    // Desktop screens found when this object was made.
    int screenCount = 0;
    // Screens of the map last read from config.dat (-1 before any).
    int storedScreenCount = -1;
    // DDC/CI monitors found by the last enumeration.
    int ddcMonitorCount = 0;
    const int version = kStreamVersion;

signals:
    void monitorDetectionComplete();
    // The name of each display found, from whichever thread enumerates.
    void detectedMonitor(QString name);

public slots:
    void detectedMonitorIn(QString name);

private:
    friend QDataStream &operator<<(QDataStream &stream, const CMultiMonitor &monitors);
    friend QDataStream &operator>>(QDataStream &stream, CMultiMonitor &monitors);

    void fillFromMonitor(_MonitorData &record, const ddcci_monitor_info &monitor) const;

    CEnumDDCCI_Monitors m_ddcci;
    LinuxEnumMonitors m_desktop;
    QList<_MonitorData> m_records;
    std::array<int, kMapSize> m_map;
};

// Magic, version, the current screen count and the ten map entries.
QDataStream &operator<<(QDataStream &stream, const CMultiMonitor &monitors);
// A foreign magic or version sets ReadCorruptData; a record that ends early
// leaves the stream status other than Ok; neither changes the map. The map
// read is applied only when it was written for as many screens as there are.
QDataStream &operator>>(QDataStream &stream, CMultiMonitor &monitors);
