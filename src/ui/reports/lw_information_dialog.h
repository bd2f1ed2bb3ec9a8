#pragma once

// The information window: a tool window beside the main window with the
// calibration report of the selected display (summary, gamut, curves, colour
// tracking, DICOM conformance). One instance lives for the whole run; the
// main window refreshes it whenever its display, target or result changes.
// The window keeps its position and view options in the settings.

#include "colour/adjust_value.h"
#include "colour/target_value.h"

#include <QButtonGroup>
#include <QDialog>
#include <QString>

#include <memory>

class CDDCMonitor;
class CalibrationReport;
class QAction;

namespace Ui {
class Information_Dialog;
}

class LW_Information_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit LW_Information_Dialog(QWidget *parent = nullptr);
    ~LW_Information_Dialog() override;

    // Refreshes the whole report: the title, copies of the target and the
    // result (the caller may drop its own afterwards), and what the monitor
    // says of itself, read now with blocking DDC/CI requests. Both records
    // must be given; the monitor may be null.
    void UpdateData(QString title, CTargetValue *target, CAdjustValue *result,
                    CDDCMonitor *monitor);
    // The Summary values back to "N/A".
    void reset_ui();
    // Moves the window to the stored position when a desktop screen holds it.
    void readPositionSettings();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void UpdateCurves();
    void UpdateTracking();
    void UpdateDICOM();
    void copyToClipboard();

private:
    std::unique_ptr<Ui::Information_Dialog> ui;
    CTargetValue m_target;
    CAdjustValue m_result;
    QButtonGroup m_dicomGraphTypeGroup;
    QButtonGroup m_colorspaceGroup;
    QButtonGroup m_curveColourGroup;
    QAction *m_copyAction = nullptr;
    std::unique_ptr<CalibrationReport> m_report;
};

// The one information window of the run; the shell creates it at start-up,
// with the main window as parent, and it goes with the main window.
extern LW_Information_Dialog *information_window;
