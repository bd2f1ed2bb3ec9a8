#pragma once

// The dialog in which the user picks one of the stored calibrations
// (calibration history files, .mcs) of the current monitor, previews it in the
// calibration report and opens it. The caller restores the chosen file; the
// dialog itself changes nothing.

#include "colour/adjust_value.h"
#include "colour/target_value.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDialog>
#include <QModelIndex>
#include <QString>

#include <memory>

class CalibrationReport;
class QAction;
class QSortFilterProxyModel;

namespace Ui {
class LW_Open_MCS_File_DialogClass;
}

class LW_Open_MCS_File_Dialog : public QDialog
{
    Q_OBJECT

public:
    // Columns of the list; the last two are hidden.
    enum Column { kTargetNameColumn = 0, kDateColumn, kMonitorColumn, kPathColumn, kColumnCount };

    // The current monitor's identity: its vendor/product code, serial number
    // and model name. Reads the monitor of the target display once (usage
    // hours, firmware), lists the history folder and previews the first row.
    LW_Open_MCS_File_Dialog(unsigned long vendorProductCode, QString serialNumber,
                            QString modelName, QWidget *parent = nullptr);
    ~LW_Open_MCS_File_Dialog() override;

    // The path of the current row; empty without one.
    QString GetSelectedMCSFileName();
    // Refreshes the report from the preview target and result.
    void UpdateData();

    // Builds the list's models (children of parent) and fills them.
    QSortFilterProxyModel *createModel(QObject *parent);
    // One row for every history file that reads.
    void populate(QSortFilterProxyModel *model);
    void addData(QSortFilterProxyModel *model, const QString &targetName, const QString &path,
                 const QDateTime &calibrationDate, const QString &monitorName,
                 const QString &monitorSerial);

    // The records of the row previewed.
    const CTargetValue &previewTarget() const { return m_target; }
    const CAdjustValue &previewResult() const { return m_result; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void currentChanged(QModelIndex current, QModelIndex previous);
    void show_only_current_monitor(bool value);
    void UpdateCurves();
    void UpdateTracking();
    void UpdateDICOM();
    void copyToClipboard();

private:
    // The result was recorded for the current monitor: same code, same serial
    // number ignoring case.
    bool isCurrentMonitor(const CAdjustValue &result) const;

    std::unique_ptr<Ui::LW_Open_MCS_File_DialogClass> ui;
    QSortFilterProxyModel *m_proxy = nullptr;
    QString m_serialNumber;
    QString m_modelName;
    quint64 m_vendorProductCode = 0;
    CTargetValue m_target;
    CAdjustValue m_result;
    QButtonGroup m_dicomGraphTypeGroup;
    QButtonGroup m_colorspaceGroup;
    QButtonGroup m_curveColourGroup;
    double m_powerOnHours = -1.0;
    QString m_firmware;
    QAction *m_copyAction = nullptr;
    std::unique_ptr<CalibrationReport> m_report;
};
