/*
 * Lists the stored calibrations in a sortable, filtered tree, previews the current row and gives
 * its path to the caller. The rows sit in a QStandardItemModel behind a proxy, with the file path
 * and the text for the filter in hidden columns. Moving to another row runs currentChanged, which
 * reads that file again into m_target and m_result, has UpdateData refill the report and enables
 * Open only for a result of the current monitor. The constructor relies on its order: identity and
 * model first, then the report, then the selection signal, and the first row last.
 */
#include "ui/reports/lw_open_mcs_file_dialog.h"

#include "colour/mcs_file.h"
#include "colour/preferences.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "services/folders.h"
#include "services/master_control_services.h"
#include "ui/reports/calibration_report.h"
#include "ui_lw_open_mcs_file_dialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

// Rows of the file list the tree view shows at least.
constexpr int kVisibleListLines = 10;

} // namespace

LW_Open_MCS_File_Dialog::LW_Open_MCS_File_Dialog(unsigned long vendorProductCode,
                                                 QString serialNumber, QString modelName,
                                                 QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Open_MCS_File_DialogClass>())
{
    ui->setupUi(this);

    // The model classes may clear the hours before a read fails; the status
    // is of no use here.
    CTargetDisplay *display = pMasterControl ? pMasterControl->GetTargetDisplay() : nullptr;
    // Hours and firmware are kept for the life of the dialog, so stepping through the list sends
    // the monitor no further requests. Without a monitor m_powerOnHours stays at -1.0 and
    // m_firmware empty, which UpdateData tests for.
    if (CDDCMonitor *monitor = display ? display->pDDCMonitor : nullptr) {
        (void)monitor->GetPowerOnHours(&m_powerOnHours);
        m_firmware = monitor->GetMonitorMPUVersion();
    }

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The identity has to be set before the list is filtered and the first row previewed further
    // down, as both compare against it.
    m_vendorProductCode = vendorProductCode;
    m_serialNumber = serialNumber;
    m_modelName = modelName;

    ui->treeView->setRootIsDecorated(false);
    ui->treeView->setAlternatingRowColors(true);
    ui->treeView->setSortingEnabled(true);
    ui->treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_proxy = createModel(this);
    ui->treeView->setModel(m_proxy);
    ui->treeView->hideColumn(kPathColumn);
    ui->treeView->hideColumn(kMonitorColumn);

    m_report = std::make_unique<CalibrationReport>(calibrationReportFormOf(this, ui.get()),
                                                   CalibrationReport::Host::PreviousCalibration,
                                                   m_target, m_result);
    m_report->connectViewOptions(
        this, [this] { UpdateCurves(); }, [this] { UpdateTracking(); });
    connect(ui->show_only_current_monitor_checkBox, &QCheckBox::toggled, this,
            &LW_Open_MCS_File_Dialog::show_only_current_monitor);
    m_report->fillButtonGroups(m_dicomGraphTypeGroup, m_colorspaceGroup, m_curveColourGroup);

    m_report->setUpGraphs();
    if (const CPreferences *p = pMasterControl ? pMasterControl->GetPreferences() : nullptr)
        m_report->restoreViewOptions(*p, m_dicomGraphTypeGroup, m_colorspaceGroup,
                                     m_curveColourGroup);
    m_report->unblockGraphs();

    ui->treeView->header()->setSectionResizeMode(QHeaderView::Stretch);
    // setModel gives the view a new selection model, so this connection has to come after it; made
    // earlier, it would not hear the row changes of this list.
    connect(ui->treeView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LW_Open_MCS_File_Dialog::currentChanged);

    // Open stays off until currentChanged meets a result of the current monitor; an empty list
    // leaves it off.
    ui->buttonBox->button(QDialogButtonBox::Open)->setEnabled(false);
    // The form checks the box before anything listens to it.
    show_only_current_monitor(ui->show_only_current_monitor_checkBox->isChecked());

    m_copyAction = new QAction(tr("&Copy"), this);
    m_copyAction->setShortcut(QKeySequence(tr("Ctrl+C")));
    connect(m_copyAction, &QAction::triggered, this, &LW_Open_MCS_File_Dialog::copyToClipboard);
    ui->tabWidget->addAction(m_copyAction);

    m_target = CTargetValue();
    m_result = CAdjustValue();
    UpdateData();

    // With rows in the list this runs currentChanged, which previews the first row in view order.
    // With none, index(0, 0) is invalid, nothing becomes current and the blank report from above
    // stays.
    ui->treeView->setCurrentIndex(m_proxy->index(0, 0));

    // In Qt 6 a dialog has no help button unless the hint is set, so the
    // hint is cleared rather than toggled.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Header height plus ten text lines: a 24 pixel header and a line spacing of 16 give 24 + 10 *
    // 16 = 184 pixels.
    ui->treeView->setMinimumHeight(ui->treeView->header()->sizeHint().height()
                                   + kVisibleListLines * fontMetrics().lineSpacing());
}

LW_Open_MCS_File_Dialog::~LW_Open_MCS_File_Dialog() = default;

QString LW_Open_MCS_File_Dialog::GetSelectedMCSFileName()
{
    // Row and column are positions in the proxy, the view's model. The path has to be fetched
    // through that same model, since a proxy row can be another row in the source once the list is
    // sorted or filtered.
    const QModelIndex current = ui->treeView->currentIndex();
    if (!current.isValid())
        return {};
    const QAbstractItemModel *model = ui->treeView->model();
    return model->data(model->index(current.row(), kPathColumn, current.parent())).toString();
}

QSortFilterProxyModel *LW_Open_MCS_File_Dialog::createModel(QObject *parent)
{
    auto *source = new QStandardItemModel(0, kColumnCount, parent);
    source->setHeaderData(kTargetNameColumn, Qt::Horizontal,
                          QCoreApplication::translate("QObject", "Target Name"));
    source->setHeaderData(kDateColumn, Qt::Horizontal,
                          QCoreApplication::translate("QObject", "Calibration Date"));
    source->setHeaderData(kMonitorColumn, Qt::Horizontal, QString());
    source->setHeaderData(kPathColumn, Qt::Horizontal, QString());

    auto *proxy = new QSortFilterProxyModel(parent);
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(source);
    proxy->setFilterKeyColumn(kMonitorColumn);
    // The rows are inserted through the proxy, so its source model must be set by now. No filter
    // text is set yet, so no row is held back.
    populate(proxy);
    return proxy;
}

void LW_Open_MCS_File_Dialog::populate(QSortFilterProxyModel *model)
{
    const QString folder = GetMCSFolder(true);
    // An empty path would list the working folder.
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.mcs")});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    // Size alone puts the largest file first, and Reversed turns that round. As addData inserts
    // each file at row 0, the last one, the largest, ends up on top of the source model.
    dir.setSorting(QDir::Size | QDir::Reversed);
    for (const QFileInfo &file : dir.entryInfoList()) {
        CTargetValue target;
        CAdjustValue result;
        // A file that does not read gets no row, and the others are still listed.
        if (ReadMCSFile(file.absoluteFilePath(), target, result) != 0)
            continue;
        addData(model, target.name, file.absoluteFilePath(), result.calibrationDateTime,
                result.GetMonitorName(), result.GetMonitorSerial());
    }
}

void LW_Open_MCS_File_Dialog::addData(QSortFilterProxyModel *model, const QString &targetName,
                                      const QString &path, const QDateTime &calibrationDate,
                                      const QString &monitorName, const QString &monitorSerial)
{
    // While the list is filled the proxy neither sorts nor filters, so its
    // row 0 is the source's row 0.
    model->insertRow(0);
    model->setData(model->index(0, kTargetNameColumn), targetName);
    // Stored as a date and not as text, so the column sorts by time instead of by the letters of a
    // formatted date.
    model->setData(model->index(0, kDateColumn), calibrationDate);
    model->setData(model->index(0, kPathColumn), path);
    // Name and serial number are joined without a separator, and show_only_current_monitor must
    // build its text the same way: model "AB" with serial "12" gives "AB12" on both sides.
    model->setData(model->index(0, kMonitorColumn), monitorName + monitorSerial);
}

void LW_Open_MCS_File_Dialog::show_only_current_monitor(bool value)
{
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // An empty filter text matches every row, so clearing the box brings the whole list back. The
    // filter only decides what is shown; isCurrentMonitor decides what may be opened.
    m_proxy->setFilterFixedString(value ? m_modelName + m_serialNumber : QString());
}

// Compares the product code and the whole serial number rather than the joined text of the list
// filter, because Open and the monitor's own readings in the report depend on it.
bool LW_Open_MCS_File_Dialog::isCurrentMonitor(const CAdjustValue &result) const
{
    return result.vendorProductCode == m_vendorProductCode
        && result.GetMonitorSerial().compare(m_serialNumber, Qt::CaseInsensitive) == 0;
}

void LW_Open_MCS_File_Dialog::currentChanged(QModelIndex current, QModelIndex previous)
{
    Q_UNUSED(previous);
    QString path;
    if (current.isValid()) {
        const QAbstractItemModel *model = ui->treeView->model();
        path = model->data(model->index(current.row(), kPathColumn, current.parent())).toString();
    }
    QPushButton *open = ui->buttonBox->button(QDialogButtonBox::Open);
    // Fresh records for every file: ReadMCSFile leaves them as they are when
    // the file does not read.
    CTargetValue target;
    CAdjustValue result;
    if (!path.isEmpty() && ReadMCSFile(path, target, result) == 0) {
        m_target = target;
        m_result = result;
        UpdateData();
        // A calibration of another monitor can be previewed but not opened.
        open->setEnabled(isCurrentMonitor(m_result));
    } else {
        // Blank records replace the former preview, so a row that does not read is not shown with
        // the report of the row before it.
        m_target = CTargetValue();
        m_result = CAdjustValue();
        UpdateData();
        open->setEnabled(false);
    }
}

void LW_Open_MCS_File_Dialog::UpdateData()
{
    m_report->resetSummary();
    ReportDisplayValues display;
    display.modelName = m_result.GetMonitorName();
    display.serialNumber = m_result.GetMonitorSerial();
    // Hours and firmware come from the monitor connected now, so they are added only to results of
    // that monitor. With m_powerOnHours at 850.0 both fields get 850.0; at -1.0 currentUsage keeps
    // its default and currentHours gets -1.0.
    if (isCurrentMonitor(m_result)) {
        if (!m_firmware.isEmpty())
            display.firmware = m_firmware;
        if (m_powerOnHours > 0.0)
            display.currentUsage = m_powerOnHours;
        display.currentHours = m_powerOnHours;
    }
    display.sixAxis = m_target.GetSixAxisColorValuesString(true);
    display.factoryPrimariesAlways = true;
    display.profilePathToolTip = false;
    m_report->fill(display);
}

void LW_Open_MCS_File_Dialog::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    // The menu only borrows the action, which belongs to the dialog and outlives this local menu.
    menu.addAction(m_copyAction);
    menu.exec(event->globalPos());
}

void LW_Open_MCS_File_Dialog::UpdateCurves()
{
    m_report->updateCurves();
}

void LW_Open_MCS_File_Dialog::UpdateTracking()
{
    m_report->updateTracking();
}

void LW_Open_MCS_File_Dialog::UpdateDICOM()
{
    m_report->updateDicom();
}

void LW_Open_MCS_File_Dialog::copyToClipboard()
{
    m_report->copyToClipboard();
}
