/*
 * Shows the calibration report of one display in a tool window and leaves the graphs and summary
 * to a CalibrationReport that works with the window's own m_target and m_result. UpdateData is the
 * way in: it copies the given records into these members, clears the summary, gathers the
 * monitor's answers in a ReportDisplayValues and has the report filled. Position and view options
 * are taken from the preferences when the window is built and written back when it closes.
 */
#include "ui/reports/lw_information_dialog.h"

#include "colour/preferences.h"
#include "display/ddc_monitor.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/reports/calibration_report.h"
#include "ui_lw_information_dialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

LW_Information_Dialog *information_window = nullptr;

namespace {

constexpr unsigned int kInformationTitle = 501;

// Null without a master control; the callers test for that and then go without stored settings.
CPreferences *preferences()
{
    return pMasterControl ? pMasterControl->GetPreferences() : nullptr;
}

} // namespace

LW_Information_Dialog::LW_Information_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Information_Dialog>())
{
    ui->setupUi(this);
    // The report is tied to the two member records here, and fill() later gets only the display
    // values. New records therefore have to be assigned to m_target and m_result before a fill.
    m_report = std::make_unique<CalibrationReport>(calibrationReportFormOf(this, ui.get()),
                                                   CalibrationReport::Host::InformationWindow,
                                                   m_target, m_result);
    m_report->connectViewOptions(
        this, [this] { UpdateCurves(); }, [this] { UpdateTracking(); });
    m_report->fillButtonGroups(m_dicomGraphTypeGroup, m_colorspaceGroup, m_curveColourGroup);
    setWindowFlags(Qt::Tool);
    m_report->setUpGraphs();
    readPositionSettings();
    // The options are restored while the graphs are still blocked, so the stored choices are in
    // place before unblockGraphs().
    if (const CPreferences *p = preferences())
        m_report->restoreViewOptions(*p, m_dicomGraphTypeGroup, m_colorspaceGroup,
                                     m_curveColourGroup);
    m_report->unblockGraphs();

    m_copyAction = new QAction(tr("&Copy"), this);
    m_copyAction->setShortcut(QKeySequence(tr("Ctrl+C")));
    connect(m_copyAction, &QAction::triggered, this, &LW_Information_Dialog::copyToClipboard);
    // With the action added to the tab widget its shortcut works without a menu being open; the
    // context menu shows the same action.
    ui->tabWidget->addAction(m_copyAction);

    reset_ui();
    UpdateDICOM();
}

LW_Information_Dialog::~LW_Information_Dialog() = default;

void LW_Information_Dialog::UpdateData(QString title, CTargetValue *target, CAdjustValue *result,
                                       CDDCMonitor *monitor)
{
    // The callers always give both records; without them there is nothing to show.
    if (!target || !result)
        return;
    setWindowTitle(GetStringResource(kInformationTitle) + title + QStringLiteral(" / ")
                   + target->name);
    m_target = *target;
    m_result = *result;
    const bool factory = m_report->factoryPrimarySource();
    reset_ui();

    ReportDisplayValues display;
    if (monitor) {
        display.modelName = monitor->GetMonitorModelName();
        display.serialNumber = monitor->GetMonitorSerialNumber();
        // Starts at -1 so that a read that sets nothing cannot pass for zero hours. A successful
        // read of 1200.0 goes into both currentHours and currentUsage, one of 0.0 into
        // currentHours alone.
        double hours = -1.0;
        const int hoursResult = monitor->GetPowerOnHours(&hours);
        display.currentHours = hours;
        if (hoursResult == 0 && hours > 0.0)
            display.currentUsage = hours;
        // After a transport failure the monitor is not asked again.
        if (hoursResult == 0 || hoursResult == CDDCMonitor::kNotSupported)
            display.firmware = monitor->GetMonitorMPUVersion();
        if (factory) {
            // Read into a local array first, so a failed request leaves the fallback primaries in
            // display untouched.
            CCIEYxy edid[3];
            if (monitor->GetMonitorEDIDColorCoordinates(edid) == 0)
                std::copy(edid, edid + 3, display.fallbackPrimaries);
        }
        if (monitor->IsSixAxisColorSupported())
            display.sixAxis = m_target.GetSixAxisColorValuesString(true);
    }
    m_report->fill(display);
}

void LW_Information_Dialog::reset_ui()
{
    m_report->resetSummary();
}

void LW_Information_Dialog::readPositionSettings()
{
    const CPreferences *p = preferences();
    if (!p)
        return;
    const QPoint position = p->InformationWindowPosition;
    if (position.x() == PrefRec::kNoWindowPosition)
        return;
    // A position on a screen that is no longer connected lies in no available area, and the window
    // then stays where it is. With one screen offering 1920 x 1040 from (0, 0), a stored (2500,
    // 100) is ignored and (300, 100) is used.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(position)) {
            move(position);
            return;
        }
    }
}

void LW_Information_Dialog::closeEvent(QCloseEvent *event)
{
    if (CPreferences *p = preferences()) {
        // A window at x = 0 or y = 0 was most likely never placed; the stored
        // position stays.
        const QPoint position = pos();
        if (position.x() != 0 && position.y() != 0)
            p->SetInformationWindowPosition(position);
        // The view options are stored even when the position is not.
        m_report->storeViewOptions(*p, m_dicomGraphTypeGroup, m_colorspaceGroup,
                                   m_curveColourGroup);
    }
    event->accept();
}

void LW_Information_Dialog::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(m_copyAction);
    menu.exec(event->globalPos());
}

void LW_Information_Dialog::showEvent(QShowEvent *)
{
    // Not the dialog's own placement over its parent: the stored position.
    readPositionSettings();
}

void LW_Information_Dialog::UpdateCurves()
{
    m_report->updateCurves();
}

void LW_Information_Dialog::UpdateTracking()
{
    m_report->updateTracking();
}

void LW_Information_Dialog::UpdateDICOM()
{
    m_report->updateDicom();
}

void LW_Information_Dialog::copyToClipboard()
{
    m_report->copyToClipboard();
}
