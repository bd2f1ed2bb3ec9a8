// The diagnostics dialog as the program builds it, collecting from the
// simulated desk in this process: every display interface with its EDID,
// capability string and VCP values as the monitors answer them, the progress
// dialog up until the last read, the screens' stored calibrations and
// video-card ramps, the sensor and the settings of the controller.

#include "../dialogs/scripted_sensor.h"
#include "measure/profile/video_card_gamma.h"
#include "measure/profile/video_card_ramps.h"
#include "measure/sensors/target_sensor.h"
#include "modal_answer.h"
#include "offscreen_screens.h"
#include "scripted_engine.h"
#include "services/folders.h"
#include "shell_desk.h"
#include "ui/reports/diagnostics_report.h"
#include "ui/reports/diagnostics_system.h"
#include "ui/reports/lw_diagnostics_dialog.h"
#include "ui/widgets/sensor_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

using R = DiagnosticsReport;

// The two screens of the desktop this test runs on (see main below).
const QRect kLeftScreen(0, 0, 1920, 1200);
const QRect kRightScreen(1920, 0, 1280, 1024);

const QString kStartText = QStringLiteral(
    "<html>Click <b>Start</b> to begin collecting diagnostics information.<br>If requested by "
    "technical support personnel, save the information using <b>Save As...</b> when "
    "finished.</html>");

// The report's text of one interface: from its header to the next
// interface's header, or to the port map after the last one.
QString interfaceSection(const QString &report, int index)
{
    const qsizetype from = report.indexOf(QStringLiteral("<u>Port #%1:</u>").arg(index));
    if (from < 0)
        return {};
    qsizetype to = report.indexOf(QStringLiteral("<u>Port #%1:</u>").arg(index + 1), from);
    if (to < 0)
        to = report.indexOf(QStringLiteral("<br><u>PortMap "), from);
    return report.mid(from, to < 0 ? -1 : to - from);
}

// The text of one screen of the database, up to the next screen's or to the
// sensor part.
QString screenSection(const QString &report, int index)
{
    const QString start = QStringLiteral("<u>Display #%1 ").arg(index + 1);
    const qsizetype from = report.indexOf(start);
    if (from < 0)
        return {};
    qsizetype to = report.indexOf(QStringLiteral("<u>Display #%1 ").arg(index + 2), from);
    if (to < 0)
        to = report.indexOf(QStringLiteral("<b><u>Sensor"), from);
    if (to < 0)
        to = report.indexOf(QStringLiteral("CorMtx:"), from);
    return report.mid(from, to < 0 ? -1 : to - from);
}

// The VCP lines the monitor's registers give: each code it has with its
// value and maximum, "N/A" for the others.
QString expectedVcpLines(lumenvale::sim::SimulatedMonitor &monitor)
{
    DiagnosticsVcpRead read;
    for (const quint32 code : R::vcpRequestCodes()) {
        DiagnosticsVcpReading reading;
        reading.code = code;
        if (const std::optional<std::uint16_t> value = monitor.vcpValue(std::uint16_t(code))) {
            reading.value = *value;
            reading.maximum = monitor.model().vcp.at(std::uint16_t(code)).maximum;
        } else {
            reading.result = CDDCMonitor::kNotSupported;
        }
        read.readings.append(reading);
    }
    return R::vcpValuesText(read);
}

// The EDID the interface table read from the interface's monitor.
DiagnosticsEdidRead tableEdid(unsigned int port)
{
    INTERFACE_INFO info {};
    info.size = sizeof info;
    DiagnosticsEdidRead read;
    if (g_CMONAPI2.GetDisplayInterfaceInfo(port, &info) == 0)
        std::copy(std::begin(info.edid), std::end(info.edid), read.edid.begin());
    return read;
}

QString text(const QByteArray &latin1)
{
    return QString::fromLatin1(latin1);
}

// The ramps of a screen, answered without an X server: three entries per
// channel for the screen on the left, no ramp for any other.
class LeftScreenRamps : public lumenvale::VideoCardRamps
{
public:
    LeftScreenRamps()
        : m_previous(lumenvale::setVideoCardRamps(this))
    { }
    ~LeftScreenRamps() override { lumenvale::setVideoCardRamps(m_previous); }

    int lutSize(const _MonitorData &screen, int &maximum, int &size) override
    {
        const bool left = screen.desktopRect.topLeft() == kLeftScreen.topLeft();
        maximum = left ? 65535 : 0;
        size = left ? 3 : 0;
        return left ? 0 : VideoCardGammaCode::kNoRamp;
    }
    int readEntries(const _MonitorData &screen, QVector<unsigned int> &red,
                    QVector<unsigned int> &green, QVector<unsigned int> &blue) override
    {
        if (screen.desktopRect.topLeft() != kLeftScreen.topLeft())
            return VideoCardGammaCode::kNoRamp;
        red = {0, 30000, 65535};
        green = {0, 31000, 65535};
        blue = {0, 32000, 65000};
        return 0;
    }

private:
    lumenvale::VideoCardRamps *m_previous;
};

// A desk of three supported monitors on I2C, one unsupported monitor on
// I2C (unless left out) and a supported one on its USB link, detected as the
// program does at start-up.
struct Desk : ShellDesk
{
    explicit Desk(bool withUnsupported = true)
    {
        kalvo = &addI2c("kalvo.json", QStringLiteral("kalvo"));
        vindel = &addI2c("vindel.json", QStringLiteral("vindel"));
        if (withUnsupported)
            unknown = &addI2c("det-zqx-2200.json", QStringLiteral("unknown"));
        tursk = &addI2c("tursk.json", QStringLiteral("tursk"));
        sefna = &addUsb("sefna.json", QStringLiteral("sefna"));
        (void)table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0);
        detect();
    }

    lumenvale::sim::SimulatedMonitor *kalvo = nullptr;
    lumenvale::sim::SimulatedMonitor *vindel = nullptr;
    lumenvale::sim::SimulatedMonitor *unknown = nullptr;
    lumenvale::sim::SimulatedMonitor *tursk = nullptr;
    lumenvale::sim::SimulatedMonitor *sefna = nullptr;
};

struct Dialog
{
    QPushButton *button(const char *name) const
    {
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }
    QString view() const
    {
        return dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
    }
    QCheckBox *sensorTestBox() const
    {
        return dialog.findChild<QCheckBox *>(QStringLiteral("perform_color_sensor_test_checkBox"));
    }
    void start() { button("start_pushButton")->click(); }

    lw_diagnostics_dialog dialog;
};

// Notes the progress dialog's hide events, for the order of what happened.
class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QStringList &events)
        : m_events(events)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_events << QStringLiteral("hide");
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList &m_events;
};

} // namespace

class TestDiagnosticsOnDesk : public QObject
{
    Q_OBJECT

private slots:
    void collectsEveryInterface();
    void transportErrorReplacesTheVcpValues();
    void progressStaysUpUntilTheLastRead();
    void screensWithStoredCalibrationAndRamps();
    void sensorAndSettingsOfTheController_data();
    void sensorAndSettingsOfTheController();
    void sensorTest_data();
    void sensorTest();
};

void TestDiagnosticsOnDesk::collectsEveryInterface()
{
    Desk desk;
    Dialog d;
    d.start();
    const QString report = d.dialog.fullReport();

    QVERIFY(report.startsWith(QLatin1String("<html>")));
    QVERIFY(report.endsWith(QLatin1String("</html>")));
    QVERIFY(report.contains(QLatin1String("Enumerated 5 displays<br>")));
    QVERIFY(d.button("saveas_pushButton")->isEnabled());

    struct Expected
    {
        lumenvale::sim::SimulatedMonitor *monitor;
        QString code; // the supported-model line's code; empty when unsupported
        bool usb;
    };
    const QList<Expected> expected {
        {desk.kalvo, QStringLiteral("362f1901"), false},
        {desk.vindel, QStringLiteral("362f2301"), false},
        {desk.unknown, QString(), false},
        {desk.tursk, QStringLiteral("362f2201"), false},
        {desk.sefna, QStringLiteral("7c2b2401"), true},
    };
    for (int i = 0; i < expected.size(); ++i) {
        const Expected &e = expected[i];
        const QString section = interfaceSection(report, i);
        QVERIFY2(!section.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(section.contains(QStringLiteral("Serial Number: %1<br>").arg(e.monitor->serial())),
                 qPrintable(section.left(400)));
        QCOMPARE(section.contains(QLatin1String("Interface type: 9<br>")), e.usb);
        // The summary has the header lines and never the dumps.
        QVERIFY(d.view().contains(QStringLiteral("Port #%1:").arg(i)));

        if (e.usb) {
            QVERIFY(!section.contains(QLatin1String("EDID Data:")));
            QVERIFY(!section.contains(QLatin1String("Error reading EDID")));
        } else {
            QVERIFY2(section.contains(R::interfaceEdidText(tableEdid(unsigned(i)))),
                     qPrintable(section.left(600)));
        }
        if (e.code.isEmpty()) {
            QVERIFY(section.contains(QLatin1String("&nbsp;<b>Unsupported model: ")));
            QVERIFY(!section.contains(QLatin1String("CapStr")));
            QVERIFY(!section.contains(QLatin1String("VCP Values:")));
        } else {
            QVERIFY2(
                section.contains(QStringLiteral("&nbsp;Supported model: %1</b><br>").arg(e.code)),
                qPrintable(section.left(400)));
            QVERIFY(d.view().contains(QStringLiteral("Supported model: %1").arg(e.code)));
            QVERIFY(
                section.contains(QStringLiteral("&nbsp;CapStr: %1<br>")
                                     .arg(text(e.monitor->model().capabilities).toHtmlEscaped())));
            QVERIFY2(section.contains(expectedVcpLines(*e.monitor) + QStringLiteral("<br>")),
                     qPrintable(section.mid(section.indexOf(QLatin1String("VCP Values")))));
        }
    }
    QVERIFY(!d.view().contains(QLatin1String("EDID Data:")));
    QVERIFY(!d.view().contains(QLatin1String("VCP Values:")));
    // Each monitor object let go of its interface at the end of its turn: the
    // monitors heard nothing they could not carry out.
    for (const Expected &e : expected)
        QVERIFY(e.monitor->notes().empty());
}

void TestDiagnosticsOnDesk::transportErrorReplacesTheVcpValues()
{
    Desk desk;
    // Every read of the contrast is lost on the way.
    desk.vindel->faults().add(desktest::alwaysOnVcp(lumenvale::sim::FaultKind::NoReply, 0x12));
    Dialog d;
    d.start();
    const QString report = d.dialog.fullReport();

    const QString vindel = interfaceSection(report, 1);
    QVERIFY(!vindel.contains(QLatin1String("VCP Values:")));
    const QRegularExpression error(QStringLiteral("Settings: Error (-?\\d+)<br><br>$"));
    const QRegularExpressionMatch match = error.match(vindel);
    QVERIFY2(match.hasMatch(), qPrintable(vindel.right(200)));
    QVERIFY(match.captured(1).toInt() < 0);
    QVERIFY(match.captured(1).toInt() != CDDCMonitor::kNotSupported);
    // The monitors after it are read as usual.
    QVERIFY(interfaceSection(report, 3).contains(expectedVcpLines(*desk.tursk)));
}

void TestDiagnosticsOnDesk::progressStaysUpUntilTheLastRead()
{
    // Only supported monitors, whose steps add up to more than the maximum.
    Desk desk(false);
    Dialog d;
    // What happened, in order: the monitors' transfers with the state of the
    // progress dialog at each, and the progress dialog's hide and end.
    QStringList events;
    int maximum = -1;
    int lastValue = -1;
    desk.desk.setTransferLogger([&](const lumenvale::sim::SimulatedDesk::Transfer &) {
        auto *progress = d.dialog.findChild<QProgressDialog *>();
        if (!progress) {
            events << "transfer without progress dialog";
            return;
        }
        if (maximum < 0)
            maximum = progress->maximum();
        lastValue = progress->value();
        events << (progress->isVisible() ? "transfer" : "transfer while hidden");
    });
    HideWatcher watcher(events);
    // Runs at the first look at pending events, once the progress dialog is
    // there; it would show itself only after some seconds.
    QTimer::singleShot(0, &d.dialog, [&] {
        auto *progress = d.dialog.findChild<QProgressDialog *>();
        QVERIFY(progress);
        progress->show();
        events << "shown";
        progress->installEventFilter(&watcher);
        connect(progress, &QObject::destroyed, [&events] { events << "destroyed"; });
        connect(progress, &QProgressDialog::canceled, [&events] { events << "canceled"; });
    });
    d.start();

    QCOMPARE(maximum, lw_diagnostics_dialog::kProgressStepsPerInterface * 4);
    QCOMPARE(events.first(), QStringLiteral("shown"));
    QVERIFY(events.count(QStringLiteral("transfer")) > 4 * 70);
    QVERIFY(!events.contains(QStringLiteral("transfer while hidden")));
    QVERIFY(!events.contains(QStringLiteral("transfer without progress dialog")));
    QVERIFY(!events.contains(QStringLiteral("canceled")));
    // Four supported monitors take 4 × 72 steps, more than the maximum: the
    // bar rests there, and the dialog hides only when the run deletes it.
    QCOMPARE(lastValue, maximum);
    QCOMPARE(events.mid(events.size() - 2), QStringList({"hide", "destroyed"}));
    QCOMPARE(events.count(QStringLiteral("hide")), 1);
    QVERIFY(d.button("saveas_pushButton")->isEnabled());
}

void TestDiagnosticsOnDesk::screensWithStoredCalibrationAndRamps()
{
    Desk desk;
    LeftScreenRamps ramps;
    const _MonitorTrackerRecord stored = desk.storeCalibration(0, true, 3, QStringLiteral("p.icc"));
    Dialog d;
    d.start();
    const QString report = d.dialog.fullReport();

    // Detection mapped the first two monitors to the two screens.
    QVERIFY2(report.contains(QLatin1String(
                 "<br><u>PortMap </u><br>&nbsp;0 -> 0<br>&nbsp;1 -> 1<br>&nbsp;2 -> -1<br>")),
             qPrintable(report.mid(report.indexOf(QLatin1String("PortMap")), 200)));

    const QString left = screenSection(report, 0);
    QVERIFY(left.contains(R::monitorDataText(0, desk.monitors.GetMonitorData(0))));
    QVERIFY(left.contains(R::trackerRecordText(stored)));
    DiagnosticsGammaRamps leftRamps;
    leftRamps.maximum = 65535;
    leftRamps.size = 3;
    leftRamps.red = {0, 30000, 65535};
    leftRamps.green = {0, 31000, 65535};
    leftRamps.blue = {0, 32000, 65000};
    QVERIFY2(left.contains(R::gammaRampsText(leftRamps)), qPrintable(left.right(600)));

    const QString right = screenSection(report, 1);
    QVERIFY(right.contains(desk.monitors.GetMonitorData(1).serialNumber));
    QVERIFY(right.contains(QLatin1String("No Record<br>VCG LUT H=0 W=0<br>VCG LUT error -4<br>")));
}

void TestDiagnosticsOnDesk::sensorAndSettingsOfTheController_data()
{
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("sensorObject");
    QTest::addColumn<QString>("sensorPart");
    QTest::newRow("no sensor owner") << false << false << QString();
    QTest::newRow("no sensor") << true << false << QStringLiteral("<b><u>Sensor: </b></u>None<br>");
    QTest::newRow("sensor") << true << true
                            << QStringLiteral(
                                   "<b><u>Sensor</b></u><br>Model: i1 &lt;Pro&gt;<br>S/N: "
                                   "<br>");
}

void TestDiagnosticsOnDesk::sensorAndSettingsOfTheController()
{
    QFETCH(bool, owner);
    QFETCH(bool, sensorObject);
    QFETCH(QString, sensorPart);
    Desk desk;
    CTargetSensor targetSensor;
    if (owner)
        desk.controller.targetSensor = &targetSensor;
    if (sensorObject) {
        auto *sensor = new StubSensor;
        sensor->modelName = QStringLiteral("i1 <Pro>");
        targetSensor.sensor = sensor;
    }
    desk.preferences.CalibrationSteps = 17;
    desk.preferences.UseColorSensorCorrection = true;
    Dialog d;
    QCOMPARE(d.sensorTestBox()->isEnabled(), sensorObject);
    d.start();
    const QString report = d.dialog.fullReport();

    if (sensorPart.isEmpty()) {
        QVERIFY(!report.contains(QLatin1String("<u>Sensor")));
    } else {
        QVERIFY2(report.contains(sensorPart + QLatin1String("CorMtx:<br>")),
                 qPrintable(report.right(1500)));
        QVERIFY(d.view().contains(QTextDocumentFragment::fromHtml(sensorPart).toPlainText()));
    }
    QVERIFY(report.contains(R::correctionMatrixText({1, 0, 0, 0, 1, 0, 0, 0, 1})));
    QVERIFY(report.contains(QLatin1String("Cal Steps: 17<br>")));
    QVERIFY(report.contains(QLatin1String("Cal SensCorr: 1<br>")));
    QVERIFY(report.contains(QStringLiteral("Preferences Folder: %1<br>")
                                .arg(QDir::toNativeSeparators(GetPreferencesFolder()))));
}

void TestDiagnosticsOnDesk::sensorTest_data()
{
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<QString>("window");
    QTest::newRow("accepted") << true << QStringLiteral("accept");
    QTest::newRow("window cancelled") << true << QStringLiteral("cancel");
    QTest::newRow("preparation cancelled") << false << QString();
}

void TestDiagnosticsOnDesk::sensorTest()
{
    QFETCH(bool, prepared);
    QFETCH(QString, window);
    Desk desk;
    CTargetSensor owner;
    auto *sensor = new ScriptedSensor;
    sensor->modelName = QStringLiteral("i1d3");
    // Its selector is away from the display, so the preparation dialog
    // comes up.
    sensor->selectorSupported = true;
    sensor->position = CSensor::kSelectorAmbient;
    owner.sensor = sensor;
    desk.controller.targetSensor = &owner;
    CTargetSensor *previousOwner = std::exchange(pTargetSensor, &owner);
    const auto restoreOwner = qScopeGuard([&] { pTargetSensor = previousOwner; });
    QStringList asked;
    SetSensorPreparationDialogs(
        {[&asked](QWidget *, CTargetDisplay::typeMonitorScreenType &,
                  CTargetDisplay::typeMonitorColorGamutType &) {
             asked << "display technology";
             return true;
         },
         [&asked, prepared, sensor](bool ambient, bool zeroCalAgain, QWidget *) {
             asked << QStringLiteral("prepare %1 %2").arg(ambient).arg(zeroCalAgain);
             // The user turned the selector to the display.
             if (prepared)
                 sensor->position = CSensor::kSelectorDisplay;
             return prepared;
         }});
    const auto removeDialogs = qScopeGuard([] { SetSensorPreparationDialogs({}); });

    // The sensor test measures the five colours.
    CAdjustValue measured;
    measured.valid = true;
    measured.colorValue.correctedWhite = CCIEXYZ(95.0, 100.0, 108.9);
    measured.colorValue.correctedBlack = CCIEXYZ(0.1, 0.11, 0.12);
    measured.colorValue.correctedRed = CCIEXYZ(41.2, 21.3, 1.9);
    measured.colorValue.correctedGreen = CCIEXYZ(35.8, 71.5, 11.9);
    measured.colorValue.correctedBlue = CCIEXYZ(18.0, 7.2, 95.0);
    ScriptedEngineFactory engines([measured](ScriptedEngine &e, unsigned int) {
        e.adjustValue = measured;
        emit e.CalibrationComplete();
    });

    Dialog d;
    d.sensorTestBox()->setChecked(true);
    auto seen = answerModalsInTurn({{"LW_Calibrate_Dialog", [window](QWidget *w) {
                                         auto *calibration = static_cast<LW_Calibrate_Dialog *>(w);
                                         if (window == QLatin1String("accept"))
                                             calibration->on_continue_pushButton_clicked();
                                         else
                                             calibration->reject();
                                     }}});
    d.start();
    seen->stop();

    QVERIFY(asked.contains(QStringLiteral("prepare 0 0")));
    if (!prepared) {
        QVERIFY(seen->isEmpty());
        QCOMPARE(engines.made, 0);
    } else {
        QCOMPARE(*seen, QStringList {"LW_Calibrate_Dialog"});
        QCOMPARE(engines.made, 1);
    }
    if (window != QLatin1String("accept")) {
        // Nothing collected; the view keeps its text.
        QCOMPARE(d.dialog.fullReport(), QString());
        QCOMPARE(d.view(), QTextDocumentFragment::fromHtml(kStartText).toPlainText());
        QVERIFY(!d.dialog.sensorTestResult().valid);
        return;
    }
    QCOMPARE(engines.operations(), QList<unsigned int> {CalibrateThread::OperationSensorTest});
    QVERIFY(d.dialog.sensorTestResult().valid);
    const QString sensorPart = R::sensorText({true, QStringLiteral("i1d3"), QString()}, measured);
    QVERIFY(sensorPart.contains(QLatin1String("Measured Blue: Y=")));
    QVERIFY2(d.dialog.fullReport().contains(sensorPart),
             qPrintable(d.dialog.fullReport().right(800)));
    QVERIFY(d.view().contains(QLatin1String("Measured White: Y=100.000")));
}

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !useOffscreenScreens({kLeftScreen, kRightScreen}, folder.path()))
        return 1;
    QApplication app(argc, argv);
    TestDiagnosticsOnDesk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnostics_on_desk.moc"
