#pragma once

// A diagnostics collector that answers from a script: fixed headings, a list of
// display interfaces whose monitors answer VCP reads the way the monitor
// object does (a step-count message, then one message per request, stopping at
// the first transport error), and fixed monitor list, sensor and settings. It
// logs every call, so tests see what the dialog asked and when a probe ended.

#include "colour/preferences.h"
#include "display/ddc/monapi2.h"
#include "ui/reports/diagnostics_collector.h"

#include <QMap>
#include <QStringList>

#include <functional>

struct ScriptedInterface
{
    DiagnosticsInterfaceHeader header;
    DiagnosticsEdidRead edid;
    DiagnosticsCapabilityRead capabilities;
    // VCP code -> result of reading it; codes not listed read fine.
    QMap<quint32, int> vcpResults;
};

// A supported I2C monitor with a readable EDID and capability string.
inline ScriptedInterface supportedInterface(int index)
{
    ScriptedInterface s;
    s.header.index = index;
    s.header.edidValid = 1;
    s.header.productName = QStringLiteral("KV-2420");
    s.header.serialNumber = QStringLiteral("SN%1").arg(index);
    s.header.transportName = QStringLiteral("DEV_I2C");
    s.header.transportType = kTransportI2c;
    s.header.vendorProductCode = 0x1e6d5b01;
    s.header.supported = true;
    s.capabilities.capabilityString = QByteArrayLiteral("(prot(monitor)type(lcd)vcp(10 12))");
    return s;
}

class ScriptedCollector : public DiagnosticsCollector
{
public:
    // The value every readable VCP code answers: the code's low byte, of 255.
    static quint32 valueOf(quint32 code) { return code & 0xFF; }
    static constexpr quint32 kMaximum = 255;

    bool sensorObject = true;
    // Unset: the sensor test is cancelled.
    std::function<std::optional<CAdjustValue>(QWidget *)> sensorTest;
    DiagnosticsHeadings headingsValue;
    std::optional<QList<ScriptedInterface>> interfaces = QList<ScriptedInterface>();
    std::optional<DiagnosticsMonitorList> monitors = DiagnosticsMonitorList();
    std::optional<DiagnosticsSensor> sensorValue = DiagnosticsSensor();
    std::array<double, 9> matrix {1, 0, 0, 0, 1, 0, 0, 0, 1};
    PrefRec prefs;
    DiagnosticsFolders foldersValue;

    // Every call, in order: "open 0", "edid 0", "progress 0", "close 0", ...
    QStringList log;
    // What each interface's monitor answered to the VCP reads.
    QMap<int, DiagnosticsVcpRead> vcpAnswers;
    // Called after each logged event, with the event.
    std::function<void(const QString &)> onEvent;

    bool hasSensorObject() override
    {
        note(QStringLiteral("sensor object"));
        return sensorObject;
    }
    std::optional<CAdjustValue> runSensorTest(QWidget *parent) override
    {
        note(QStringLiteral("sensor test"));
        if (!sensorTest)
            return std::nullopt;
        return sensorTest(parent);
    }
    DiagnosticsHeadings headings() override
    {
        note(QStringLiteral("headings"));
        return headingsValue;
    }
    std::optional<int> interfaceCount() override
    {
        note(QStringLiteral("count"));
        if (!interfaces)
            return std::nullopt;
        return int(interfaces->size());
    }
    std::unique_ptr<DiagnosticsInterfaceProbe> openInterface(int index) override
    {
        note(QStringLiteral("open %1").arg(index));
        return std::make_unique<Probe>(*this, index);
    }
    std::optional<DiagnosticsMonitorList> monitorList() override
    {
        note(QStringLiteral("monitors"));
        return monitors;
    }
    std::optional<DiagnosticsSensor> sensor() override
    {
        note(QStringLiteral("sensor"));
        return sensorValue;
    }
    std::array<double, 9> correctionMatrix() override
    {
        note(QStringLiteral("matrix"));
        return matrix;
    }
    const PrefRec &preferences() override
    {
        note(QStringLiteral("prefs"));
        return prefs;
    }
    DiagnosticsFolders folders() override
    {
        note(QStringLiteral("folders"));
        return foldersValue;
    }

private:
    class Probe : public DiagnosticsInterfaceProbe
    {
    public:
        Probe(ScriptedCollector &owner, int index)
            : m_owner(owner)
            , m_index(index)
        { }
        ~Probe() override { event(QStringLiteral("close")); }

        DiagnosticsInterfaceHeader header() override
        {
            event(QStringLiteral("header"));
            return script().header;
        }
        DiagnosticsEdidRead readEdid() override
        {
            event(QStringLiteral("edid"));
            return script().edid;
        }
        DiagnosticsCapabilityRead readCapabilityString() override
        {
            event(QStringLiteral("caps"));
            return script().capabilities;
        }
        DiagnosticsVcpRead readVcpValues(const QList<quint32> &codes,
                                         const ProgressMessage &progress) override
        {
            event(QStringLiteral("vcp"));
            DiagnosticsVcpRead read;
            progress(2, unsigned(codes.size()));
            event(QStringLiteral("progress"));
            for (quint32 code : codes) {
                DiagnosticsVcpReading r;
                r.code = code;
                r.result = script().vcpResults.value(code, 0);
                if (r.result == 0) {
                    r.value = valueOf(code);
                    r.maximum = kMaximum;
                }
                read.readings << r;
                progress(1, 0);
                event(QStringLiteral("progress"));
                if (r.result != 0 && r.result != CDDCMonitor::kNotSupported) {
                    read.result = r.result;
                    break;
                }
            }
            m_owner.vcpAnswers[m_index] = read;
            return read;
        }

    private:
        const ScriptedInterface &script() const { return m_owner.interfaces->at(m_index); }
        void event(const QString &what)
        {
            m_owner.note(QStringLiteral("%1 %2").arg(what).arg(m_index));
        }

        ScriptedCollector &m_owner;
        int m_index;
    };

    void note(const QString &event)
    {
        log << event;
        if (onEvent)
            onEvent(event);
    }
};
