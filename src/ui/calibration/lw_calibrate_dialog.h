#pragma once

// The full-screen calibration window: it covers the display being calibrated
// while one calibration job runs. First it tells the user where to put the
// sensor (with the sensor's zero calibration and selector check where the
// sensor needs them); Continue then starts the job. During the job it paints
// each measurement patch the engine asks for and answers once the patch is
// on the screen, shows the engine's progress, and handles cancel and errors,
// starting the restore job when a failed job had already changed the
// monitor. The window owns its engine.

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "measure/calibration/calibrate_thread.h"
#include "measure/sensors/sensor.h"

#include <QColor>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

class CTargetDisplay;
class QLabel;
class colorimeterMeasurementTarget;

namespace Ui {
class CalibrateDialog;
}

class LW_Calibrate_Dialog : public QDialog
{
    Q_OBJECT

public:
    // Makes the engine for a target on a display (the display may be null).
    // The window takes the engine, without a parent, and deletes it.
    using EngineFactory =
        std::function<CalibrateThread *(const CTargetValue &target, CTargetDisplay *display)>;
    // Replaces the factory of the windows made from now on; an empty one
    // brings back the default. Returns the previous one (empty for the
    // default).
    static EngineFactory setEngineFactory(EngineFactory factory);
    // The engine class the display's model and the target call for.
    static CalibrateThread *createEngine(const CTargetValue &target, CTargetDisplay *display);

    // Builds the window over the target display and shows it; the engine
    // gets its own copy of the target.
    LW_Calibrate_Dialog(CTargetValue target, QWidget *parent = nullptr);
    ~LW_Calibrate_Dialog() override;

    // The job Continue starts (CalibrateThread::typeOperationType), with the
    // title of the information group that goes with it.
    void SetOperationType(unsigned int operation);
    unsigned int operationType() const { return m_operationType; }
    // The engine's result; valid until the window goes. Accepted also after a
    // restore job, so callers check the result's valid flag.
    CAdjustValue *GetCalibratedAdjustValue();

    // Instruction message 0 to 4 in the instruction label.
    void ShowSetAttachMessage(int message);
    // The sensor's zero calibration; a failure is shown and returned.
    int PerformSensorZeroCal();

    // For the window's owners and tests.
    CalibrateThread *engine() const { return m_engine; }
    QColor patchColor() const { return m_patchColor; }
    bool restoreStarted() const { return m_restoreStarted; }
    bool runCompleted() const { return m_runCompleted; }
    QTimer *selectorPollTimer() const { return m_selectorPollTimer; }
    QTimer *selectorUpdateTimer() const { return m_selectorUpdateTimer; }
    QTimer *screenSaverPreventerTimer() const { return m_screenSaverTimer; }

    // Instruction messages.
    enum {
        kMessageNone = 0,
        kMessageAttach = 1,
        kMessageZeroCalibration = 2,
        kMessageZeroCalibrationRunning = 3,
        kMessageTurnSelector = 4,
    };

signals:
    // The measurement patch now shows the colour last asked for.
    void patchChanged();

public slots:
    void on_cancel_pushButton_clicked();
    void on_continue_pushButton_clicked();
    void ShowColorAdjustmentWidgets(bool show);
    void SetBlackLevelMeasuredValue(double value);
    void SetWhitePointTargetxy(double x, double y);
    void SetWhitePointMeasuredValue(double x, double y, double Y);
    void SetMeasurementAreaPatchColor(QColor color);
    void ShowMeasurementAreaPatch(bool show);
    void HandleCalibrationError(int code);
    void CalibrationComplete();
    void CalibrationStartingTask(int task);
    void CalibrationStartingSubTask(int subtask);
    void CalibrationStepTaskCounter();
    void CalibrationSetNumberOfTasks(int tasks);
    void CalibrationSetNumberOfSubtasks(int subtasks);
    void CalibrationStepSubTaskCounter();
    void ShowTestPattern(int pattern);
    void ShowWindow(bool show);
    void reject() override;
    void SleepTime(int ms);
    void update_screen_saver_preventer_timer();
    void ShowSensorPlacementTargetImage(bool show);
    void SensorMeasurementSelectorPositionChanged(int position);
    void update_sensor_selector_timer();
    void poll_sensor_selector_timer();

private:
    void connectEngine();
    void buildPlacementPicture(double pixelsPerCm);
    void buildZeroCalibrationPicture();
    void buildInstructionLabel();
    void showFirstInstruction();
    void sizeInstructionLabel();
    void enableContinue();
    void disableContinue();
    // The selector position, or the error already handed to
    // HandleCalibrationError (both selector timers stopped).
    bool readSelector(int &position);
    void startJob();
    int screenWidth() const { return m_x2 - m_x1 + 1; }
    int screenHeight() const { return m_y2 - m_y1 + 1; }
    CDDCMonitor *monitor() const;

    std::unique_ptr<Ui::CalibrateDialog> ui;
    CalibrateThread *m_engine = nullptr;
    CTargetDisplay *m_targetDisplay = nullptr;
    CSensor *m_sensor = nullptr;
    sensor_physical_data m_sensorData;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = -1;
    int m_y2 = -1;
    double m_physicalScreenHeight = 20.0;
    unsigned int m_operationType = CalibrateThread::OperationCalibrate;
    int m_completedTasks = 0;
    bool m_restoreStarted = false;
    bool m_runCompleted = false;
    bool m_preConfigured = false;
    QColor m_patchColor;

    // The instructions before the job.
    bool m_zeroCalPending = false;
    int m_requiredSelectorPosition = CSensor::kSelectorDisplay;
    bool m_hasSelector = false;
    bool m_selectorOffAtStart = false;
    bool m_selectorConfirmed = false;
    bool m_postZeroCalPending = false;

    QTimer *m_screenSaverTimer = nullptr;
    QTimer *m_selectorUpdateTimer = nullptr;
    QTimer *m_selectorPollTimer = nullptr;

    colorimeterMeasurementTarget *m_patch = nullptr;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_placementLabel = nullptr;
    QLabel *m_zeroCalLabel = nullptr;
    QLabel *m_instructionLabel = nullptr;
    // The zero-calibration picture as loaded, for the instruction label's width.
    QSize m_zeroCalPictureSize;
};
