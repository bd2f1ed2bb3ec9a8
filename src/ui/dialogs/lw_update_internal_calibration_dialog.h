#pragma once

// The internal reference calibration of a professional-series monitor:
// Update measures the monitor with the connected sensor through the
// calibration window (the internal recalibration) and writes new reference
// data into it; Reset brings back the data set during production. Both
// record the time in the settings and advise calibrating the targets again.

#include "colour/target_value.h"

#include <QDialog>

#include <memory>

class CDDCMonitor_LCDDastelSeries;

namespace Ui {
class lw_update_internal_calibration_dialogClass;
}

class lw_update_internal_calibration_dialog : public QDialog
{
    Q_OBJECT

public:
    // `target` is the target of the measurement job. The caller runs exec().
    explicit lw_update_internal_calibration_dialog(CTargetValue target, QWidget *parent = nullptr);
    ~lw_update_internal_calibration_dialog() override;

    // Seconds of backlight warm-up still to go on the target display's
    // monitor; -1 without a monitor object, -3 when the read fails.
    int checkRemainingBacklightWarmupTime();

    // The warm-up still left (seconds) that blocks an Update.
    static constexpr int kLongestWarmUpLeft = 5;

private slots:
    void on_ok_pushButton_clicked();
    void on_limited_pushButton_clicked();
    void on_reset_pushButton_clicked();

private:
    void update_ui();
    // The target display's monitor when it is exactly of the professional
    // series' class (a derived class does not count), else null.
    static CDDCMonitor_LCDDastelSeries *professionalMonitor();
    void recordUpdateTime(CDDCMonitor_LCDDastelSeries *monitor);

    std::unique_ptr<Ui::lw_update_internal_calibration_dialogClass> ui;
    CTargetValue target;
};
