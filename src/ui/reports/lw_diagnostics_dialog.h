#pragma once

// The dialog in which the user collects a diagnostics report for technical
// support: a summary in its view, the full report saved as a compressed .lvd
// file. What it asks of the monitors, the sensor and the shell goes through a
// DiagnosticsCollector.

#include "colour/adjust_value.h"
#include "colour/color_value.h"
#include "colour/colour_values.h"
#include "colour/target_value.h"
#include "ui/reports/diagnostics_collector.h"

#include <QDialog>
#include <QString>

#include <memory>

class QProgressDialog;

namespace Ui {
class lw_diagnostics_dialogClass;
}

class lw_diagnostics_dialog : public QDialog
{
    Q_OBJECT

public:
    // Progress steps each display interface is given (a supported one takes 72).
    static constexpr int kProgressStepsPerInterface = 67;

    // Collects from the running program's monitors, sensor and shell.
    explicit lw_diagnostics_dialog(QWidget *parent = nullptr);
    explicit lw_diagnostics_dialog(std::unique_ptr<DiagnosticsCollector> collector,
                                   QWidget *parent = nullptr);
    ~lw_diagnostics_dialog() override;

    // Everything collected since the dialog was built: one HTML document per
    // run, complete or cancelled.
    QString fullReport() const { return m_fullReport; }
    // The result of the last accepted sensor test; a fresh record after Start.
    const CAdjustValue &sensorTestResult() const { return m_sensorTestResult; }

    // Record dumps: the fields of a record one per line, as HTML.
    static QString CCIEXYZ2Text(CCIEXYZ value);
    static QString CTargetValue2Text(CTargetValue target);
    static QString CColorValue2Text(CColorValue measurements);
    static QString CAdjustValue2Text(CAdjustValue result);
    // The 256 bytes in hex, 16 to a row, then a short decoded summary.
    static QString dump_edid(unsigned char *edid);

public slots:
    void on_copy_pushButton_clicked();
    void start();
    void Receive_Message(uint message, uint value);
    void on_saveas_pushButton_clicked();
    void on_start_pushButton_clicked();

private:
    // Appends the chunk to the full report, and to the summary when asked;
    // empties the chunk.
    void flush(QString &chunk, QString *summary);
    // Advances the progress bar by one step; true when the user cancelled.
    bool stepAndCheckCancel();
    bool canceled() const;

    std::unique_ptr<Ui::lw_diagnostics_dialogClass> ui;
    QProgressDialog *m_progress = nullptr;
    QString m_fullReport;
    CAdjustValue m_sensorTestResult;
    std::unique_ptr<DiagnosticsCollector> m_collector;
};
