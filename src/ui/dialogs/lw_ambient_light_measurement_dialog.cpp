/*
 * Runs a chain of ambient light readings on a worker thread and shows each as lux and colour
 * temperature. takeReading emits measure to the worker, its results signal comes back to the
 * results slot, and that slot schedules the next takeReading, so a new reading is asked for only
 * after the last one was answered. running says whether the chain goes on, busy whether a reading
 * is in flight; both belong to the dialog's thread and need no lock. The destructor has to end the
 * worker thread before the members go.
 */
#include "ui/dialogs/lw_ambient_light_measurement_dialog.h"

#include "colour/colour_values.h"
#include "display/target_display.h"
#include "measure/sensors/sensor_measure_worker.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/dialogs/dialog_services.h"
#include "ui_lw_ambient_light_measurement_dialog.h"

#include <QPixmap>
#include <QTimer>

namespace {

constexpr unsigned int kClickNextText = 804;
constexpr int kBlackPattern = 1;
// The next reading is asked for this long after each result.
constexpr int kReadingIntervalMs = 200;
// The dialog sits this far right of the target display's left edge.
constexpr int kLeftOffset = 20;
// Error boxes on the dialog's screen, without a countdown.
constexpr int kPlacementOnDialogScreen = 1;
// Colour temperatures shown, in kelvin.
constexpr unsigned int kLowestKelvin = 1;
constexpr unsigned int kHighestKelvin = 19999;

const QString kNoValue = QStringLiteral("-");
const QString kNoIlluminance = QStringLiteral("<font COLOR=\"#ff0000\"></font>-");

CTestPatternManager *testPatternManager()
{
    return pMasterControl != nullptr ? pMasterControl->GetTestPatternManager() : nullptr;
}

} // namespace

LW_Ambient_Light_Measurement_Dialog::LW_Ambient_Light_Measurement_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Ambient_Light_Measurement_DialogClass>())
{
    ui->setupUi(this);
    // Page 1 holds the sensor's instructions, page 0 the readings; the first click on the start
    // button switches over.
    ui->stackedWidget->setCurrentIndex(1);

    CTargetSensor *owner = pMasterControl != nullptr ? pMasterControl->GetTargetSensor() : nullptr;
    if (owner != nullptr && owner->sensor != nullptr) {
        sensor = owner->sensor;
        (void)sensor->GetSensorPhyscalData(physicalData);
        ui->sensor_zero_calibration_image_label->setPixmap(QPixmap(physicalData.ambient_picture));
        ui->sensor_zero_calibration_message_label->setText(physicalData.ambient_message
                                                           + GetStringResource(kClickNextText));
    }

    if (CTestPatternManager *manager = testPatternManager())
        manager->show_display(-1, false, kBlackPattern, parent);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    if (pMasterControl != nullptr && pMasterControl->GetTargetDisplay() != nullptr)
        targetMonitor = pMasterControl->GetTargetDisplay()->GetMonitorData();
    placeBesideTargetDisplay();

    busy = false;
    // Created without a parent, since Qt refuses to move an object that has one to another thread.
    worker = new CSensorMeasureWorker;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // The worker lives in the other thread, so this connection and the next are queued: process
    // runs there, and results is called in the dialog's thread, where widgets may be touched.
    connect(this, &LW_Ambient_Light_Measurement_Dialog::measure, worker,
            &CSensorMeasureWorker::process);
    connect(worker, &CSensorMeasureWorker::results, this,
            &LW_Ambient_Light_Measurement_Dialog::results);
    connect(this, &QDialog::finished, worker, &QObject::deleteLater);
    thread.start();
}

LW_Ambient_Light_Measurement_Dialog::~LW_Ambient_Light_Measurement_Dialog()
{
    thread.quit();
    // Blocks until a reading in flight has ended, because quit takes effect only when the worker
    // is back in its event loop. Destroying a QThread that still runs would abort the program.
    thread.wait();
    if (CTestPatternManager *manager = testPatternManager(); manager && manager->isVisible())
        manager->close();
}

void LW_Ambient_Light_Measurement_Dialog::placeBesideTargetDisplay()
{
    const QRect area = targetMonitor.desktopRect;
    // A null QRect has right() one less than left().
    if (area.right() < area.left())
        return;
    // Brings the size up to date, as height() is used next. With a display at top 0 and 1080 high
    // and a dialog 400 high, y becomes 540 - 200 = 340.
    layout()->activate();
    move(area.left() + kLeftOffset, area.top() + area.height() / 2 - height() / 2);
}

void LW_Ambient_Light_Measurement_Dialog::on_ambient_light_start_pushButton_clicked()
{
    if (started) {
        StartTimer(!running);
        return;
    }
    ui->stackedWidget->setCurrentIndex(0);
    started = true;
    ui->ambient_light_done_pushButton->setText(tr("Done", "measurement DONE button"));
    placeBesideTargetDisplay();
    StartTimer(true);
}

void LW_Ambient_Light_Measurement_Dialog::on_ambient_light_done_pushButton_clicked()
{
    accept();
}

void LW_Ambient_Light_Measurement_Dialog::StartTimer(bool on)
{
    if (!on) {
        // A reading in flight still completes and is shown.
        running = false;
        ui->ambient_light_start_pushButton->setText(tr("Start", "measurement START button"));
        return;
    }
    ui->ambient_light_start_pushButton->setText(tr("Stop", "measurement STOP button"));
    ui->ambient_light_luminance_label->setText(kNoValue);
    ui->ambient_light_color_temperature_label->setText(kNoValue);
    running = true;
    // If a reading from before a quick Stop is still in flight, this returns at once and that
    // reading's results carry the chain on.
    takeReading();
}

void LW_Ambient_Light_Measurement_Dialog::takeReading()
{
    if (sensor == nullptr || busy)
        return;
    ui->ambient_light_measuring_status_label->setText(tr("Taking Measurement..."));
    busy = true;
    emit measure(true);
}

void LW_Ambient_Light_Measurement_Dialog::showNoReading()
{
    ui->ambient_light_luminance_label->setText(kNoIlluminance);
    ui->ambient_light_color_temperature_label->setText(kNoValue);
}

void LW_Ambient_Light_Measurement_Dialog::results(int error, double X, double Y, double Z)
{
    ui->ambient_light_measuring_status_label->clear();
    if (error != 0) {
        // Ends the chain before the error box opens; busy is still true then, so a takeReading in
        // the meantime does nothing.
        StartTimer(false);
        dialogServices().showError(this, error, false, kPlacementOnDialogScreen);
        showNoReading();
    } else if (Y > 0) {
        // Rounded for display but compared unrounded: 64.3 shows as 64 and counts as very high,
        // while exactly 64 is just high.
        QString illuminance =
            QStringLiteral("%L1 Lux<font COLOR=\"#ff0000\"></font>").arg(Y, 0, 'f', 0);
        if (Y > kVeryHighLux)
            illuminance +=
                tr(" (&nbsp;<img "
                   "src=\":/images/Resources/alerts_yellow_icon_12.png\">&nbsp;Very high )");
        else if (Y > kHighLux)
            illuminance += tr(" (&nbsp;<img "
                              "src=\":/images/Resources/alerts_yellow_icon_12.png\">&nbsp;High )");
        ui->ambient_light_luminance_label->setText(illuminance);
        const unsigned int kelvin = CCIEXYZ(X, Y, Z).GetTemperature();
        // Rounds to the nearest hundred: 6549 gives 6500 K, 6550 gives 6600 K. The range is tested
        // before rounding, so 19999 appears as 20000 K.
        if (kelvin >= kLowestKelvin && kelvin <= kHighestKelvin && X > 0)
            ui->ambient_light_color_temperature_label->setText(
                QStringLiteral("%1 K").arg(int(kelvin / 100.0 + 0.5) * 100));
        else
            ui->ambient_light_color_temperature_label->setText(kNoValue);
    } else {
        showNoReading();
    }
    ui->ambient_light_measuring_status_label->clear();
    // A Stop pressed before the next reading is due cancels it too.
    if (running)
        QTimer::singleShot(kReadingIntervalMs, this, [this] {
            if (running)
                takeReading();
        });
    // Clearing this last is soon enough: the timer fires from the event loop, after this call has
    // returned, so takeReading finds busy false.
    busy = false;
}
