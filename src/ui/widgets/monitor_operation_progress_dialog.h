#pragma once

// The window of the monitor operation progress dialog: the operation's text,
// a progress bar driven by the monitor's progress messages, and the text of
// the current task. It has no buttons and cannot be closed by the user; it
// ends with done(code) when its operation finishes.
//
// LW_restore_monitor_settings_dialog derives from it and adds the worker
// thread that runs the operation on one display.

#include <QDialog>

#include <memory>

class Ui_LW_restore_monitor_settings_dialogClass;

class MonitorOperationProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // The operation number of the check-and-restore worker.
    enum typeRestoreFunction {
        RestoreSettings = 0,
        VerifySettings = 1,
        RedetectDisplays = 2,
        ReadSettings = 3,
    };

    // Sets the title, the operation text naming `displayName` and the bar.
    MonitorOperationProgressDialog(QWidget *parent, typeRestoreFunction function,
                                   const QString &displayName);
    ~MonitorOperationProgressDialog() override;

    // Progress messages of the monitor (CDDCMonitor::Broadcast_MessageOut).
    enum ProgressMessage : unsigned int {
        kStepDone = 1,
        kStepCount = 2,
        kShowString = 3,
        kStageCount = 4,
        kNextStage = 5,
    };

public slots:
    // One progress message; numbers other than 1 to 5 are ignored.
    void Broadcast_MessageIn(unsigned int message, unsigned int value);
    // A display found while re-detecting.
    void detectedMonitor(const QString &name);
    // Escape and the window's close request do not end the operation.
    void reject() override;

protected:
    std::unique_ptr<Ui_LW_restore_monitor_settings_dialogClass> m_ui;

private:
    bool inStageMode() const { return m_stageCount > 1; }

    int m_stageCount = 1;
    int m_stageSteps = 0;
    int m_currentStage = 0;
    int m_stepsCounted = 0;
};
