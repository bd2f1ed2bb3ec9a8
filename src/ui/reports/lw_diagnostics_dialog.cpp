/*
 * Runs the diagnostics collection from the dialog's buttons, shows a short summary and saves the
 * longer report. Start optionally runs the sensor test, then start() asks the collector for each
 * section in turn and has DiagnosticsReport format it. Text gathers in a chunk that flush() moves
 * to the full report and, for selected sections, to the summary on screen. The collection blocks
 * the GUI thread, so pending events are handled between steps to keep the progress dialog and its
 * Cancel button responsive.
 */
#include "ui/reports/lw_diagnostics_dialog.h"

#include "display/ddc/monapi2.h"
#include "services/folders.h"
#include "ui/reports/diagnostics_report.h"
#include "ui/reports/diagnostics_report_file.h"
#include "ui/reports/live_diagnostics_collector.h"
#include "ui_lw_diagnostics_dialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTextDocument>

namespace {

// How long each look at pending events may take while the collection blocks
// the GUI thread, in milliseconds.
constexpr int kEventProcessingMs = 100;
// Stands in until the number of interfaces is known; start() then sets the real maximum.
constexpr int kProgressInitialMaximum = 100;

void processEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags, kEventProcessingMs);
}

} // namespace

lw_diagnostics_dialog::lw_diagnostics_dialog(QWidget *parent)
    : lw_diagnostics_dialog(std::make_unique<LiveDiagnosticsCollector>(), parent)
{ }

// Takes ownership of the collector, so another source of values can stand in for the live one.
lw_diagnostics_dialog::lw_diagnostics_dialog(std::unique_ptr<DiagnosticsCollector> collector,
                                             QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::lw_diagnostics_dialogClass>())
    , m_collector(std::move(collector))
{
    ui->setupUi(this);
    // Qt 6 adds the context-help button when the hint is set, so clearing it
    // is what keeps the title bar without one.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->textEdit->setText(
        tr("<html>Click <b>Start</b> to begin collecting diagnostics information.<br>If requested "
           "by technical support personnel, save the information using <b>Save As...</b> when "
           "finished.</html>"));
    if (!m_collector->hasSensorObject())
        ui->perform_color_sensor_test_checkBox->setEnabled(false);
    ui->copy_pushButton->setVisible(false);
}

lw_diagnostics_dialog::~lw_diagnostics_dialog() = default;

// Copies what the text box shows, which after a run is the summary and not the full report.
void lw_diagnostics_dialog::on_copy_pushButton_clicked()
{
    QGuiApplication::clipboard()->setText(ui->textEdit->document()->toPlainText(),
                                          QClipboard::Clipboard);
}

// Appends the chunk to the full report, and to the summary when one is given. Clearing it
// afterwards keeps the same text from being added twice, so callers can go on appending to the
// same string.
void lw_diagnostics_dialog::flush(QString &chunk, QString *summary)
{
    m_fullReport += chunk;
    if (summary)
        *summary += chunk;
    chunk.clear();
}

// Needs a live progress dialog, so it may be called only between its creation and deletion in
// start().
bool lw_diagnostics_dialog::canceled() const
{
    return m_progress->wasCanceled();
}

// For a modal progress dialog setValue() also handles pending events, so a click on Cancel can
// arrive before the check that follows.
bool lw_diagnostics_dialog::stepAndCheckCancel()
{
    m_progress->setValue(m_progress->value() + 1);
    return canceled();
}

// The summary gets the headings, the interface headers and the sensor section. EDID dumps,
// capability strings, VCP values, the database and the settings go to the full report alone.
void lw_diagnostics_dialog::start()
{
    using R = DiagnosticsReport;
    QString summary;
    QString chunk = QStringLiteral("<html>");

    m_progress = new QProgressDialog(tr("Querying displays..."), tr("Cancel"), 0,
                                     kProgressInitialMaximum, this, Qt::WindowFlags());
    m_progress->setWindowModality(Qt::WindowModal);
    // A supported interface takes more steps than its share of the maximum;
    // Qt's defaults would reset and hide the dialog, with its Cancel button,
    // before the last interface is done.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    // Lets the progress dialog appear before the first blocking read, while leaving clicks and
    // keys for later.
    processEvents(QEventLoop::ExcludeUserInputEvents);

    chunk += R::headingsText(m_collector->headings());

    bool aborted = false;
    // Without an interface table only this part is skipped; the database, sensor and settings are
    // still collected.
    if (const std::optional<int> count = m_collector->interfaceCount()) {
        chunk += R::interfaceCountText(*count);
        flush(chunk, &summary);
        m_progress->setMaximum(kProgressStepsPerInterface * *count);
        processEvents(QEventLoop::AllEvents);

        const QList<quint32> codes = R::vcpRequestCodes();
        for (int i = 0; i < *count; ++i) {
            // The probe lives for one pass of the loop, so its monitor object is gone before the
            // next interface is opened, also when the loop is left early.
            const std::unique_ptr<DiagnosticsInterfaceProbe> probe = m_collector->openInterface(i);
            const DiagnosticsInterfaceHeader header = probe->header();
            chunk += R::interfaceHeaderText(header);
            flush(chunk, &summary);

            // An interface on USB gets no EDID section, because its identity comes from the table.
            if (header.transportType != kTransportUsb)
                chunk += R::interfaceEdidText(probe->readEdid());
            if (header.supported) {
                chunk += R::capabilityStringText(probe->readCapabilityString());
                flush(chunk, nullptr);
                if (stepAndCheckCancel()) {
                    aborted = true;
                    break;
                }
                // Cancel does not interrupt this read. The callback only moves the bar and handles
                // events; the request is noticed after the whole list returns, and the values read
                // are flushed before the loop ends.
                chunk += R::vcpValuesText(
                    probe->readVcpValues(codes, [this](unsigned int message, unsigned int value) {
                        Receive_Message(message, value);
                    }));
                flush(chunk, nullptr);
                if (canceled()) {
                    aborted = true;
                    break;
                }
            }
            chunk += QStringLiteral("<br>");
            flush(chunk, nullptr);
        }
    }

    // A cancelled run skips all remaining sections and does not enable the buttons, but what was
    // gathered so far is still closed and shown below.
    if (!aborted) {
        if (const std::optional<DiagnosticsMonitorList> monitors = m_collector->monitorList()) {
            chunk += R::portMapText(monitors->portMap);
            chunk += R::databaseText(monitors->screens);
        }
        flush(chunk, nullptr);

        if (const std::optional<DiagnosticsSensor> sensor = m_collector->sensor()) {
            chunk += R::sensorText(*sensor, m_sensorTestResult);
            flush(chunk, &summary);
        }

        chunk += R::correctionMatrixText(m_collector->correctionMatrix());
        chunk += R::preferencesText(m_collector->preferences());
        chunk += R::foldersText(m_collector->folders());
        flush(chunk, nullptr);

        ui->copy_pushButton->setEnabled(true);
        ui->saveas_pushButton->setEnabled(true);
    }

    // Deleted by hand rather than left to the parent, so dialogs do not pile up over several runs.
    // The null pointer is what Receive_Message tests before it moves the bar.
    delete m_progress;
    m_progress = nullptr;
    chunk += QStringLiteral("</html>");
    // Both exits from the loop flush first, so only the closing tag is left here, and it goes to
    // both texts.
    flush(chunk, &summary);
    ui->textEdit->setText(summary);
}

// Called back during the VCP read. Handling events here is what lets a click on Cancel register
// while the monitor is busy.
void lw_diagnostics_dialog::Receive_Message(uint message, uint value)
{
    // Every message of the monitor counts as one step, whatever it says.
    Q_UNUSED(message);
    Q_UNUSED(value);
    if (m_progress)
        m_progress->setValue(m_progress->value() + 1);
    processEvents(QEventLoop::AllEvents);
}

void lw_diagnostics_dialog::on_saveas_pushButton_clicked()
{
    const QString proposed =
        defaultDiagnosticsFileName(GetDesktopFolderPath(), QDateTime::currentDateTime());
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save Diagnostics Information File"), proposed,
                                     tr("Diagnostics Information File (*.lvd)"));
    // An empty path means the user dismissed the file dialog, so nothing is written.
    if (path.isEmpty())
        return;
    (void)writeDiagnosticsReportFile(path, m_fullReport);
}

void lw_diagnostics_dialog::on_start_pushButton_clicked()
{
    // Reset on each run, so an earlier test's measurements are not reported when the box is now
    // unchecked.
    m_sensorTestResult = CAdjustValue();
    if (ui->perform_color_sensor_test_checkBox->isChecked()) {
        std::optional<CAdjustValue> result = m_collector->runSensorTest(this);
        // A test that was cancelled or failed ends the click here, with the Start button still
        // enabled and the text unchanged.
        if (!result)
            return;
        m_sensorTestResult = *result;
    }
    // Disabled because start() handles events while it works, and a second click could otherwise
    // enter it again.
    ui->start_pushButton->setEnabled(false);
    ui->textEdit->setText(tr("<html>Collecting information. Please wait...</html>"));
    start();
    ui->start_pushButton->setEnabled(true);
}
