// The diagnostics dialog over a scripted collector: the form, what a run
// collects and which part reaches the summary and the full report, the
// progress dialog through a whole run, cancelling, the sensor test, Copy and
// Save As; what a run looks up is in the catalogues.

#include "catalogue_texts.h"
#include "scripted_collector.h"
#include "ui/reports/diagnostics_report.h"
#include "ui/reports/lw_diagnostics_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

using R = DiagnosticsReport;

// form() compares this with the dialog after both are turned into plain text, so the wording has
// to match but differences in the markup do not show.
const QString kStartText = QStringLiteral(
    "<html>Click <b>Start</b> to begin collecting diagnostics information.<br>If requested by "
    "technical support personnel, save the information using <b>Save As...</b> when "
    "finished.</html>");

// A desk of two supported monitors, one on I2C and one on its USB link, with
// one stored screen, a sensor and the default settings.
std::unique_ptr<ScriptedCollector> plainDesk()
{
    auto c = std::make_unique<ScriptedCollector>();
    c->headingsValue.versionString = QStringLiteral("Version 2.0.1 (Build 7)");
    c->headingsValue.osVersion = QStringLiteral("Sysname=Linux nodename=desk release=6.1.0");
    c->headingsValue.qtRunVersion = QStringLiteral("6.4.2");
    c->headingsValue.qtCompiledVersion = QStringLiteral("6.4.2");
    // A fixed time keeps the expected headings the same in every run.
    c->headingsValue.now = QDateTime(QDate(2026, 12, 16), QTime(14, 30));
    c->headingsValue.screens = {{QRect(0, 0, 1920, 1200), QRect(0, 0, 1920, 1160)}};

    ScriptedInterface i2c = supportedInterface(0);
    i2c.edid.edid[0] = 0x00;
    i2c.edid.edid[1] = 0xFF;
    // One code answers that it is not supported, so a complete run also covers that answer. It
    // does not stop the list, unlike the transport error in interfaceKinds().
    i2c.vcpResults[0x212] = CDDCMonitor::kNotSupported;
    ScriptedInterface usb = supportedInterface(1);
    usb.header.transportName = QStringLiteral("USB");
    // The transport type, not the name, decides whether an EDID is expected from this interface.
    usb.header.transportType = kTransportUsb;
    usb.header.productName = QStringLiteral("KV-3210U");
    c->interfaces = QList<ScriptedInterface> {i2c, usb};

    DiagnosticsMonitorList monitors;
    // All entries are set to -1 first and then the one in use; the other order would wipe it.
    monitors.portMap.fill(-1);
    monitors.portMap[0] = 0;
    DiagnosticsScreenRecord screen;
    screen.monitor.modelName = QStringLiteral("KV-2420");
    screen.monitor.serialNumber = QStringLiteral("SN0");
    screen.monitor.desktopRect = QRect(0, 0, 1920, 1200);
    screen.ramps.maximum = 65535;
    // Has to match the number of values in each of the three ramps below.
    screen.ramps.size = 2;
    screen.ramps.red = screen.ramps.green = screen.ramps.blue = {0, 65535};
    monitors.screens = {screen};
    c->monitors = monitors;

    // The sensor, like the monitor list and the interface list, is optional in the script.
    // missingOwners() resets all three.
    c->sensorValue =
        DiagnosticsSensor {true, QStringLiteral("i1 Display Pro"), QStringLiteral("1234567")};
    c->foldersValue.preferences = QStringLiteral("/home/ann/Kyv/Lumenvale II");
    c->foldersValue.profilesUser = c->foldersValue.profilesShared = QStringLiteral("/home/ann");
    return c;
}

// The full text one interface adds to the full report.
QString interfaceFull(const ScriptedCollector &c, int index)
{
    const ScriptedInterface &s = c.interfaces->at(index);
    QString text = R::interfaceHeaderText(s.header);
    // The sections appear in the order in which the run asks for them. A USB interface has no EDID
    // section, and an unsupported one has neither capabilities nor VCP values.
    if (s.header.transportType != kTransportUsb)
        text += R::interfaceEdidText(s.edid);
    if (s.header.supported) {
        text += R::capabilityStringText(s.capabilities);
        // The answers are those the collector has on record for this interface, so the expected
        // text is built after the run and not before it.
        text += R::vcpValuesText(c.vcpAnswers.value(index));
    }
    return text + QStringLiteral("<br>");
}

// Gives the part of the full report that follows the interfaces, in the order of the run. Monitors
// or a sensor that are not there add nothing. The default sensorTest stands for a run in which no
// test was made.
QString tail(const ScriptedCollector &c, const CAdjustValue &sensorTest = CAdjustValue())
{
    QString text;
    if (c.monitors)
        text += R::portMapText(c.monitors->portMap) + R::databaseText(c.monitors->screens);
    if (c.sensorValue)
        text += R::sensorText(*c.sensorValue, sensorTest);
    text += R::correctionMatrixText(c.matrix);
    text += R::preferencesText(c.prefs);
    text += R::foldersText(c.foldersValue);
    return text;
}

// Passes expected HTML through the same kind of document the view uses, so that line breaks and
// entities come out alike on both sides of a comparison.
QString plainText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// The collector's calls without the progress messages.
QStringList calls(const ScriptedCollector &c)
{
    // Progress messages come in large numbers and have a test of their own; without them a whole
    // run can be compared as a short list.
    QStringList out;
    for (const QString &event : c.log) {
        if (!event.startsWith(QLatin1String("progress")))
            out << event;
    }
    return out;
}

// Holds the dialog under test together with a pointer to its collector, so that a test can change
// the script and read the log after ownership has passed to the dialog.
struct Dialog
{
    explicit Dialog(std::unique_ptr<ScriptedCollector> scripted)
        : collector(scripted.get())
        , dialog(std::move(scripted))
    { }

    // Finds a button by its object name. The result is null if there is none, and callers use it
    // unchecked, so the names are part of what these tests rely on.
    QPushButton *button(const char *name) const
    {
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }
    QTextEdit *view() const { return dialog.findChild<QTextEdit *>(QStringLiteral("textEdit")); }
    QCheckBox *sensorTestBox() const
    {
        return dialog.findChild<QCheckBox *>(QStringLiteral("perform_color_sensor_test_checkBox"));
    }
    // Null when no progress dialog exists. Tests use this to check that a finished run has deleted
    // it and not just hidden it.
    QProgressDialog *progress() const { return dialog.findChild<QProgressDialog *>(); }
    // click() calls the connected slots directly, so the whole run is over when this returns. On a
    // disabled button it does nothing.
    void start() { button("start_pushButton")->click(); }

    // Must stay declared before dialog. Members are initialised in this order, and the pointer has
    // to be taken before the unique_ptr is moved into the dialog, which leaves it null. The dialog
    // owns the collector, so this pointer must not be deleted.
    ScriptedCollector *collector;
    lw_diagnostics_dialog dialog;
};

} // namespace

// Each test builds its own dialog and script, so reports and logs do not carry over from one test
// to the next.
class TestLwDiagnosticsDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void sensorTestBoxFollowsSensorObject_data();
    void sensorTestBoxFollowsSensorObject();
    void completeRun();
    void interfaceKinds_data();
    void interfaceKinds();
    void secondRunAppendsToFullReport();
    void progressStaysUpThroughEveryInterface_data();
    void progressStaysUpThroughEveryInterface();
    void cancel_data();
    void cancel();
    void noInterfaces();
    void missingOwners();
    void outsideTextShowsAsWritten();
    void sensorTest_data();
    void sensorTest();
    void copyTakesTheViewsText();
    void saveAsWritesUnderTheChosenName();
    void saveAsCancelledWritesNothing();
    void reportTextsAreInTheCatalogues();
};

void TestLwDiagnosticsDialog::form()
{
    Dialog d(plainDesk());
    lw_diagnostics_dialog &w = d.dialog;
    QCOMPARE(w.objectName(), QStringLiteral("lw_diagnostics_dialogClass"));
    QCOMPARE(w.size(), QSize(512, 390));
    QCOMPARE(w.windowTitle(), QStringLiteral("Diagnostics Information"));
    QVERIFY(!(w.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(w.parent() == nullptr);

    auto *grid = qobject_cast<QGridLayout *>(w.layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 6);
    QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(grid->itemAtPosition(0, 0)->widget(), d.view());
    QCOMPARE(grid->itemAtPosition(1, 0)->widget(), d.sensorTestBox());
    auto *row = qobject_cast<QHBoxLayout *>(grid->itemAtPosition(2, 0)->layout());
    QVERIFY(row);
    QCOMPARE(row->count(), 5);
    // Position 0 holds the spacer, so the four buttons sit at positions 1 to 4. This is where the
    // i + 1 in the loop below comes from.
    QVERIFY(row->itemAt(0)->spacerItem());
    const char *buttons[] = {"start_pushButton", "saveas_pushButton", "copy_pushButton",
                             "ok_pushButton"};
    const char *texts[] = {"Start", "Save As...", "Copy", "Close"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(row->itemAt(i + 1)->widget(), d.button(buttons[i]));
        QCOMPARE(d.button(buttons[i])->text(), QLatin1String(texts[i]));
    }

    QVERIFY(d.view()->isReadOnly());
    QVERIFY(!d.view()->acceptRichText());
    QCOMPARE(d.view()->toPlainText(), plainText(kStartText));
    QVERIFY(d.button("start_pushButton")->isEnabled());
    QVERIFY(!d.button("saveas_pushButton")->isEnabled());
    QVERIFY(!d.button("copy_pushButton")->isEnabled());
    // This asks about the button's own state. isVisible() would say nothing here, as it is false
    // for every child of a dialog that is not shown.
    QVERIFY(d.button("copy_pushButton")->isHidden());
    QVERIFY(!d.sensorTestBox()->isChecked());
    QVERIFY(w.fullReport().isEmpty());

    // Close accepts the dialog, so its result is Accepted and not Rejected.
    d.button("ok_pushButton")->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void TestLwDiagnosticsDialog::sensorTestBoxFollowsSensorObject_data()
{
    QTest::addColumn<bool>("sensorObject");
    QTest::newRow("sensor") << true;
    QTest::newRow("no sensor") << false;
}

void TestLwDiagnosticsDialog::sensorTestBoxFollowsSensorObject()
{
    QFETCH(bool, sensorObject);
    auto c = plainDesk();
    // Has to be set before the dialog is built, since the constructor asks for it and a later
    // change would go unnoticed.
    c->sensorObject = sensorObject;
    Dialog d(std::move(c));
    QCOMPARE(d.sensorTestBox()->isEnabled(), sensorObject);
    // Asked once, when the dialog is built.
    d.start();
    QCOMPARE(d.collector->log.count(QStringLiteral("sensor object")), 1);
}

void TestLwDiagnosticsDialog::completeRun()
{
    Dialog d(plainDesk());
    const ScriptedCollector &c = *d.collector;
    bool startDisabledWhileCollecting = false;
    QString viewWhileCollecting;
    // The collector calls this during the run. It is the only way to see states that are gone
    // again when start() returns, such as the disabled button and the waiting text.
    d.collector->onEvent = [&](const QString &event) {
        if (event == QLatin1String("headings")) {
            startDisabledWhileCollecting = !d.button("start_pushButton")->isEnabled();
            viewWhileCollecting = d.view()->toPlainText();
        }
    };
    d.start();

    QVERIFY(startDisabledWhileCollecting);
    QCOMPARE(viewWhileCollecting, QStringLiteral("Collecting information. Please wait..."));
    // The first entry comes from building the dialog, the rest from the run. Each interface is
    // closed before the next one is opened, and there is no "edid 1" because interface 1 is on
    // USB.
    QCOMPARE(calls(c),
             (QStringList {"sensor object", "headings", "count", "open 0", "header 0", "edid 0",
                           "caps 0", "vcp 0", "close 0", "open 1", "header 1", "caps 1", "vcp 1",
                           "close 1", "monitors", "sensor", "matrix", "prefs", "folders"}));

    const QString headings = R::headingsText(c.headingsValue);
    const QString count = R::interfaceCountText(2);
    // The expected text is put together by the report's own functions, so this checks which parts
    // are there and in what order, not their wording.
    const QString expectedFull = QStringLiteral("<html>") + headings + count + interfaceFull(c, 0)
        + interfaceFull(c, 1) + tail(c) + QStringLiteral("</html>");
    QCOMPARE(d.dialog.fullReport(), expectedFull);

    // The summary takes only the headings, the count, the interface headers and the sensor. EDIDs,
    // capabilities, VCP values, monitors, matrix, preferences and folders go to the full report
    // alone.
    const QString expectedSummary = QStringLiteral("<html>") + headings + count
        + R::interfaceHeaderText(c.interfaces->at(0).header)
        + R::interfaceHeaderText(c.interfaces->at(1).header)
        + R::sensorText(*c.sensorValue, CAdjustValue()) + QStringLiteral("</html>");
    QCOMPARE(d.view()->toPlainText(), plainText(expectedSummary));

    QVERIFY(d.button("start_pushButton")->isEnabled());
    QVERIFY(d.button("saveas_pushButton")->isEnabled());
    QVERIFY(d.button("copy_pushButton")->isEnabled());
    // A run enables the Copy button but does not show it.
    QVERIFY(d.button("copy_pushButton")->isHidden());
    QVERIFY(!d.progress());
}

void TestLwDiagnosticsDialog::interfaceKinds_data()
{
    // The calls column lists what follows "open 0". It ends with "close 0", so an additional read
    // in between fails the comparison. A vcpError of 0 means that no error is scripted.
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("transport");
    QTest::addColumn<int>("vcpError");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("unsupported I2C: EDID only")
        << false << int(kTransportI2c) << 0 << QStringList {"header 0", "edid 0", "close 0"};
    QTest::newRow("unsupported USB: nothing read")
        << false << int(kTransportUsb) << 0 << QStringList {"header 0", "close 0"};
    QTest::newRow("transport error stops the VCP list")
        << true << int(kTransportI2c) << -24
        << QStringList {"header 0", "edid 0", "caps 0", "vcp 0", "close 0"};
}

void TestLwDiagnosticsDialog::interfaceKinds()
{
    QFETCH(bool, supported);
    QFETCH(int, transport);
    QFETCH(int, vcpError);
    QFETCH(QStringList, calls);

    auto scripted = plainDesk();
    ScriptedInterface s = supportedInterface(0);
    s.header.supported = supported;
    s.header.transportType = transport;
    // The error is given to a single code, and it is enough to replace the whole list of values
    // with one error line.
    if (vcpError)
        s.vcpResults[0x14] = vcpError;
    scripted->interfaces = QList<ScriptedInterface> {s};
    Dialog d(std::move(scripted));
    d.start();

    // The local variable named calls hides the helper function, so the function needs the leading
    // colons.
    const QStringList all = ::calls(*d.collector);
    const qsizetype open = all.indexOf(QStringLiteral("open 0"));
    QCOMPARE(all.mid(open + 1, calls.size()), calls);
    // Only this interface's part is looked for; completeRun() compares the whole report.
    QVERIFY(d.dialog.fullReport().contains(interfaceFull(*d.collector, 0)));
    if (vcpError) {
        // With an error of -24 the text is "Settings: Error -24", and the heading of the value
        // list does not appear.
        QVERIFY(d.dialog.fullReport().contains(
            QStringLiteral("Settings: Error %1<br><br>").arg(vcpError)));
        QVERIFY(!d.dialog.fullReport().contains(QLatin1String("VCP Values:")));
    }
}

void TestLwDiagnosticsDialog::secondRunAppendsToFullReport()
{
    Dialog d(plainDesk());
    d.start();
    const QString first = d.dialog.fullReport();
    // The new time and the shorter interface list make the second run's text differ from the
    // first, so each can be recognised in the report and in the view.
    d.collector->headingsValue.now = QDateTime(QDate(2026, 12, 16), QTime(15, 0));
    d.collector->interfaces->removeLast();
    d.start();

    // What comes after the first report's length is the second run only if the first text is still
    // in front unchanged, which the next line checks.
    const QString second = d.dialog.fullReport().mid(first.size());
    QVERIFY(d.dialog.fullReport().startsWith(first));
    QVERIFY(second.startsWith(QLatin1String("<html>")));
    QVERIFY(second.endsWith(QLatin1String("</html>")));
    QVERIFY(second.contains(QLatin1String("2026-12-16T15:00:00")));
    QVERIFY(!second.contains(QLatin1String("2026-12-16T14:30:00")));
    // The view shows the second run's summary only.
    const QString view = d.view()->toPlainText();
    QVERIFY(view.contains(QLatin1String("Enumerated 1 displays")));
    QVERIFY(!view.contains(QLatin1String("Enumerated 2 displays")));
    QCOMPARE(view.count(QLatin1String("Lumenvale Version")), 1);
}

void TestLwDiagnosticsDialog::progressStaysUpThroughEveryInterface_data()
{
    QTest::addColumn<int>("interfaces");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TestLwDiagnosticsDialog::progressStaysUpThroughEveryInterface()
{
    QFETCH(int, interfaces);
    auto scripted = plainDesk();
    scripted->interfaces = QList<ScriptedInterface>();
    for (int i = 0; i < interfaces; ++i)
        scripted->interfaces->append(supportedInterface(i));
    Dialog d(std::move(scripted));

    int messages = 0;
    // Stays at -1 as long as the dialog is visible; otherwise it keeps the number of the first
    // message at which it was hidden.
    int hiddenAt = -1;
    int lastValue = 0;
    QString lastEvent;
    d.collector->onEvent = [&](const QString &event) {
        // Looked up anew at each event, because the progress dialog is created by the run and does
        // not exist when this handler is installed.
        QProgressDialog *p = d.progress();
        if (event == QLatin1String("headings")) {
            QVERIFY(p);
            QCOMPARE(p->labelText(), QStringLiteral("Querying displays..."));
            QCOMPARE(p->windowModality(), Qt::WindowModal);
            QCOMPARE(p->minimum(), 0);
            QCOMPARE(p->maximum(), 100);
            QVERIFY(p->parent() == &d.dialog);
            // It would show itself only after some seconds; the run is faster.
            p->show();
        }
        // The maximum is 100 until the interfaces are counted. It has its final value by the time
        // the first one is opened.
        if (event == QLatin1String("open 0"))
            QCOMPARE(p->maximum(), lw_diagnostics_dialog::kProgressStepsPerInterface * interfaces);
        if (event.startsWith(QLatin1String("progress"))) {
            ++messages;
            if (!p->isVisible() && hiddenAt < 0)
                hiddenAt = messages;
            // Checks that the dialog is not marked as cancelled by its own progress, which would
            // end the run early.
            QVERIFY(!p->wasCanceled());
            lastValue = p->value();
        }
        lastEvent = event;
    };
    d.start();

    // Each supported interface: one step after its capability string, one for
    // the step count, one per VCP code; more than its share of the maximum.
    QCOMPARE(messages, 71 * interfaces);
    // By default a QProgressDialog resets and hides itself when its value reaches the maximum. As
    // there are more messages than steps, that would happen before the last interface is done.
    QCOMPARE(hiddenAt, -1);
    // The value ends exactly at the maximum although more messages than that were sent.
    QCOMPARE(lastValue, lw_diagnostics_dialog::kProgressStepsPerInterface * interfaces);
    QVERIFY(d.button("saveas_pushButton")->isEnabled());
    QVERIFY(!d.progress());
}

void TestLwDiagnosticsDialog::cancel_data()
{
    // cancelAt names the event at which the user cancels. vcpInReport tells whether the VCP values
    // were already being read by then, since what was read still goes into the full report.
    QTest::addColumn<QString>("cancelAt");
    QTest::addColumn<bool>("earlierRun");
    QTest::addColumn<bool>("vcpInReport");
    QTest::newRow("after the capability string") << "caps 0" << false << false;
    QTest::newRow("during the VCP reads") << "vcp 0" << false << true;
    QTest::newRow("after an earlier complete run") << "caps 0" << true << false;
}

void TestLwDiagnosticsDialog::cancel()
{
    QFETCH(QString, cancelAt);
    QFETCH(bool, earlierRun);
    QFETCH(bool, vcpInReport);

    Dialog d(plainDesk());
    if (earlierRun)
        d.start();
    // Empty without an earlier run, so the same mid() below works for all rows.
    const QString earlier = d.dialog.fullReport();
    // Leaves only this run's calls in the log. The handler is also set only now, so the earlier
    // run is not cancelled.
    d.collector->log.clear();
    d.collector->onEvent = [&](const QString &event) {
        if (event == cancelAt)
            d.progress()->cancel();
    };
    d.start();
    const ScriptedCollector &c = *d.collector;

    // The turn of the interface ends; nothing after it is asked.
    const QStringList all = calls(c);
    // The interface that was open is still closed after the cancel.
    QCOMPARE(all.last(), QStringLiteral("close 0"));
    QVERIFY(!all.contains(QStringLiteral("open 1")));
    QCOMPARE(all.contains(QStringLiteral("vcp 0")), vcpInReport);

    const ScriptedInterface &s = c.interfaces->at(0);
    const QString head = QStringLiteral("<html>") + R::headingsText(c.headingsValue)
        + R::interfaceCountText(2) + R::interfaceHeaderText(s.header);
    QString full = head + R::interfaceEdidText(s.edid) + R::capabilityStringText(s.capabilities);
    if (vcpInReport)
        full += R::vcpValuesText(c.vcpAnswers.value(0));
    // A cancelled run still ends its document with the closing tag. The line break that
    // interfaceFull() puts after a finished interface is missing, and so is everything in tail().
    QCOMPARE(d.dialog.fullReport().mid(earlier.size()), full + QStringLiteral("</html>"));
    // The view shows the cancelled run up to the interface's header, even when an earlier run had
    // been complete.
    QCOMPARE(d.view()->toPlainText(), plainText(head + QStringLiteral("</html>")));

    // A cancelled run does not enable the buttons, but it does not take them away either when an
    // earlier run left something to save.
    QCOMPARE(d.button("saveas_pushButton")->isEnabled(), earlierRun);
    QCOMPARE(d.button("copy_pushButton")->isEnabled(), earlierRun);
    QVERIFY(d.button("start_pushButton")->isEnabled());
    QVERIFY(!d.progress());
}

void TestLwDiagnosticsDialog::noInterfaces()
{
    auto scripted = plainDesk();
    // An empty list is not the same as no list: it is counted and reported as 0 displays, while
    // missingOwners() expects no count at all.
    scripted->interfaces = QList<ScriptedInterface>();
    Dialog d(std::move(scripted));
    // Starts at a value that differs from the expected one, so the check fails if the handler
    // never sees the event.
    int maximumAtPortMap = -1;
    d.collector->onEvent = [&](const QString &event) {
        if (event == QLatin1String("monitors"))
            maximumAtPortMap = d.progress()->maximum();
    };
    d.start();
    // The maximum is the steps per interface times the number of interfaces, here 0, and the run
    // must still go on to the end.
    QCOMPARE(maximumAtPortMap, 0);
    const ScriptedCollector &c = *d.collector;
    QCOMPARE(d.dialog.fullReport(),
             QStringLiteral("<html>") + R::headingsText(c.headingsValue) + R::interfaceCountText(0)
                 + tail(c) + QStringLiteral("</html>"));
    QVERIFY(d.button("saveas_pushButton")->isEnabled());
}

void TestLwDiagnosticsDialog::missingOwners()
{
    // No interface table, no monitor list, no sensor owner: the headings reach
    // the full report only, and the rest of the run goes on.
    auto scripted = plainDesk();
    scripted->interfaces.reset();
    scripted->monitors.reset();
    scripted->sensorValue.reset();
    Dialog d(std::move(scripted));
    d.start();
    const ScriptedCollector &c = *d.collector;
    QVERIFY(!calls(c).contains(QStringLiteral("open 0")));
    // No interface count is expected, and tail() leaves out the monitors and the sensor because
    // their values were reset.
    QCOMPARE(d.dialog.fullReport(),
             QStringLiteral("<html>") + R::headingsText(c.headingsValue) + tail(c)
                 + QStringLiteral("</html>"));
    QVERIFY(!d.view()->toPlainText().contains(QLatin1String("Lumenvale Version")));
    QVERIFY(d.button("saveas_pushButton")->isEnabled());
}

void TestLwDiagnosticsDialog::outsideTextShowsAsWritten()
{
    auto scripted = plainDesk();
    (*scripted->interfaces)[0].header.productName = QStringLiteral("A<b>B");
    // The name holds tags and an ampersand, which have to be escaped on their way into the HTML.
    // Unescaped, the tags would be taken as formatting: "A<b>B" would show as "AB".
    scripted->sensorValue->modelName = QStringLiteral("i1 <i>Pro</i> & co");
    Dialog d(std::move(scripted));
    d.start();
    // toPlainText() gives the characters as the user sees them, after the HTML has been read.
    const QString view = d.view()->toPlainText();
    QVERIFY2(view.contains(QLatin1String("Model Name: A<b>B")), qPrintable(view));
    QVERIFY2(view.contains(QLatin1String("Model: i1 <i>Pro</i> & co")), qPrintable(view));
}

void TestLwDiagnosticsDialog::sensorTest_data()
{
    // collected tells whether the run goes on after the test: cancelling the sensor test cancels
    // the collection too. In the first row accepted has no effect, because the test is not asked
    // for.
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("collected");
    QTest::addColumn<bool>("measuredLines");
    QTest::newRow("not asked for") << false << true << true << false;
    QTest::newRow("accepted") << true << true << true << true;
    QTest::newRow("cancelled") << true << false << false << false;
}

void TestLwDiagnosticsDialog::sensorTest()
{
    QFETCH(bool, ticked);
    QFETCH(bool, accepted);
    QFETCH(bool, collected);
    QFETCH(bool, measuredLines);

    Dialog d(plainDesk());
    CAdjustValue measured;
    measured.valid = true;
    measured.colorValue.correctedWhite = CCIEXYZ(95.047, 100, 108.883);
    // Remembers which window the test was given as its parent, which has to be the dialog.
    QWidget *testParent = nullptr;
    d.collector->sensorTest = [&](QWidget *parent) -> std::optional<CAdjustValue> {
        testParent = parent;
        return measured;
    };
    // An earlier accepted test, so that a later Start shows it is dropped.
    d.sensorTestBox()->setChecked(true);
    d.start();
    QVERIFY(d.dialog.sensorTestResult().valid);
    const QString reportBefore = d.dialog.fullReport();
    const QString viewBefore = d.view()->toPlainText();

    // Replaced only after the first run, which needs an accepted test. An empty optional stands
    // for a test the user cancelled.
    if (!accepted)
        d.collector->sensorTest = [&](QWidget *parent) {
            testParent = parent;
            return std::optional<CAdjustValue>();
        };
    d.sensorTestBox()->setChecked(ticked);
    // Cleared, like the log below, so that what the first run left cannot satisfy the checks on
    // the second.
    testParent = nullptr;
    d.collector->log.clear();
    d.start();

    QCOMPARE(d.collector->log.contains(QStringLiteral("sensor test")), ticked);
    if (ticked)
        QCOMPARE(testParent, &d.dialog);
    // The earlier result is dropped at each Start: without the tick, or after a cancel, no valid
    // result remains.
    QCOMPARE(d.dialog.sensorTestResult().valid, accepted && ticked);
    QCOMPARE(d.collector->log.contains(QStringLiteral("headings")), collected);
    const QString added = d.dialog.fullReport().mid(reportBefore.size());
    // After a cancelled test both texts are as the earlier run left them. The checks further down
    // need a second report, so the row ends here.
    if (!collected) {
        QVERIFY(added.isEmpty());
        QCOMPARE(d.view()->toPlainText(), viewBefore);
        return;
    }
    // The sum of the measured X, Y and Z is 95.047 + 100 + 108.883 = 303.93, so x is 95.047 /
    // 303.93 = 0.3127 and y is 100 / 303.93 = 0.3290.
    QCOMPARE(added.contains(QLatin1String("Measured White: Y=100.000 x=0.3127 y=0.3290<br>")),
             measuredLines);
    QCOMPARE(d.view()->toPlainText().contains(QLatin1String("Measured White")), measuredLines);
}

void TestLwDiagnosticsDialog::copyTakesTheViewsText()
{
    Dialog d(plainDesk());
    d.start();
    // Cleared so that text already on the clipboard cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    // click() works on a hidden button as long as it is enabled, which the run before has seen to.
    d.button("copy_pushButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), d.view()->toPlainText());
    QVERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("Enumerated 2 displays")));
}

void TestLwDiagnosticsDialog::saveAsWritesUnderTheChosenName()
{
    QTemporaryDir dir;
    // The chosen name has no extension; none is added.
    const QString path = dir.filePath(QStringLiteral("for support"));
    Dialog d(plainDesk());
    d.start();
    // The second run shows that the whole collected report is saved and not just the latest run:
    // the count of opening tags below is 2.
    d.start();

    QString title, proposed, filter;
    // The click on Save As does not return until the file dialog closes, so the answer is queued
    // first and runs in the file dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *fileDialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!fileDialog)
            return;
        title = fileDialog->windowTitle();
        // Read before selectFile() below replaces the proposed name.
        proposed = fileDialog->selectedFiles().value(0);
        filter = fileDialog->selectedNameFilter();
        fileDialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog *>(fileDialog)->accept();
    });
    d.button("saveas_pushButton")->click();

    QCOMPARE(title, QStringLiteral("Save Diagnostics Information File"));
    QCOMPARE(filter, QStringLiteral("Diagnostics Information File (*.lvd)"));
    // The name holds the current time, which the test does not control, so only its form is
    // checked.
    static const QRegularExpression name(QStringLiteral("/kyv diagnostics \\d{6}-\\d{4}\\.lvd$"));
    QVERIFY2(proposed.startsWith(QDir::homePath() + QLatin1Char('/')), qPrintable(proposed));
    QVERIFY2(name.match(proposed).hasMatch(), qPrintable(proposed));

    QFile file(path);
    // Opened under exactly the chosen name, so an added extension would make this fail.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_8);
    QByteArray packed;
    in >> packed;
    // The saved file holds the full report, not the shorter summary in the view.
    QCOMPARE(QString::fromUtf8(qUncompress(packed)), d.dialog.fullReport());
    QCOMPARE(d.dialog.fullReport().count(QLatin1String("<html>")), 2);
    QVERIFY(d.button("saveas_pushButton")->isEnabled());
}

void TestLwDiagnosticsDialog::saveAsCancelledWritesNothing()
{
    // The file dialog starts in the home folder.
    QTemporaryDir dir;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    // Restores the variable even when a failed check returns early, so later tests see the real
    // home folder.
    const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    Dialog d(plainDesk());
    d.start();
    // An empty folder proves something only if the file dialog did open, so that is recorded and
    // checked first.
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        auto *fileDialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!fileDialog)
            return;
        seen = true;
        fileDialog->reject();
    });
    d.button("saveas_pushButton")->click();
    QVERIFY(seen);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The report's texts are looked up in the window's context, which its class
// names in its header: every text a whole run looks up is one every shipped
// catalogue holds.
void TestLwDiagnosticsDialog::reportTextsAreInTheCatalogues()
{
#ifndef LUMENVALE_LUPDATE_PROJECT
    QSKIP("lupdate was not found when the tests were configured");
#else
    const QStringList missing =
        cataloguetexts::lookupsNotInCatalogues(cataloguetexts::thisProject(), [] {
            // The dialog is built inside the function, so the lookups made while it is constructed
            // are covered as well as those of the run.
            Dialog d(plainDesk());
            d.start();
            // Shows that the run got as far as the VCP values, since texts that were never looked
            // up could not be reported as missing.
            QVERIFY(d.dialog.fullReport().contains(QLatin1String("VCP Values:")));
        });
    // On failure the message lists each missing text on its own line.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
#endif
}

QTEST_MAIN(TestLwDiagnosticsDialog)
#include "tst_lw_diagnostics_dialog.moc"
