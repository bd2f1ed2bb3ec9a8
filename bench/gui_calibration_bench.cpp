// A whole calibration from the GUI in real time on the simulated desk: the
// program runs as main runs it (controller, detection, main window), the
// benchmark presses Calibrate and answers the program's windows as a user
// would (Continue, the message at the end). The monitor is behind the
// stand-in, the i1Display 3 driver talks to the simulated instrument, which
// reads the patch the calibration window paints on the X test server.
//
// Reports the wall time of the command (Calibrate pressed to the message at
// its end) and of the job inside it, against what they must take at least:
// the waits the program asks for (counted at the sleeper), the waits of the
// desk's devices, and the instrument's measuring time for each reading
// (counted from the readings log); what the simulated desk cost of that
// wall time; then the accuracy measured afterwards through the program's
// sensor.
//
// Run it through bench/gui-calibration-bench.sh, which starts the X server
// and the stand-in.

#include "bench_support.h"
#include "calibration_run_support.h"

#include "app/lumenvale_main.h"
#include "display/ddc/sleeper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace calibrationrun;

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);

    if (qEnvironmentVariableIsEmpty("SIMDESK_READINGS_LOG"))
        return bench::fail("gui_calibration_bench",
                           "SIMDESK_READINGS_LOG must name the instrument's readings log");
    QString error;
    const auto instrument = deskInstrument(&error);
    if (!instrument)
        return bench::fail("gui_calibration_bench", qPrintable(error));
    const QString output = instrument->output;
    if (!screenNamed(output))
        return bench::fail("gui_calibration_bench", "the sensor's output is not on the X server");
    storeQuietSettings();

    bench::CountingSleeper sleeper;
    lumenvale::setSleeper(&sleeper);
    EngineWatch engines;

    enum class Phase { Start, Calibrating, Done };
    Phase phase = Phase::Start;
    CommandWatch command;
    QStringList messages;
    CTargetValue target;
    bool valid = false;
    QElapsedTimer wall;
    bench::DeskCost deskCost(instrument->stateDir);
    double commandMs = 0.0;
    long long waitsMs = 0;
    double deviceMs = 0.0;
    double deskMs = 0.0;
    int readingsBefore = 0;
    int readingsOfCommand = 0;
    enginetest::Accuracy accuracy;
    // A calibration takes minutes in real time; a run that hangs ends after
    // half an hour.
    driveRun(
        [&](LW_Main_Dialog *window) {
            switch (phase) {
            case Phase::Start:
                if (!pressWhenEnabled("main_Calibrate__pushButton"))
                    return false;
                target = window->currentTarget();
                readingsBefore = int(readings().size());
                sleeper.total = 0;
                deskCost.start();
                wall.start();
                phase = Phase::Calibrating;
                return false;
            case Phase::Calibrating: {
                if (!command.ended(messages))
                    return false;
                commandMs = double(wall.elapsed());
                waitsMs = sleeper.total;
                deviceMs = deskCost.deviceWaitMs();
                deskMs = deskCost.simulatorMs();
                readingsOfCommand = int(readings().size()) - readingsBefore;
                valid = window && window->currentResult().valid;
                if (valid)
                    accuracy = accuracyOnOutput(output, target);
                phase = Phase::Done;
                leaveRun(window);
                return true;
            }
            case Phase::Done:
                break;
            }
            return true;
        },
        30 * 60 * 1000);
    const int status = RunLumenvale({QStringLiteral("lumenvale")});
    lumenvale::setSleeper(nullptr);
    if (phase != Phase::Done)
        return bench::fail("gui_calibration_bench", "the run ended before the calibration did");

    const double measuringMs = double(readingsOfCommand) * instrument->sensor.measuringTimeMs;
    const double jobMs = double(engines.jobMs());
    const double required = double(waitsMs) + deviceMs + measuringMs;
    std::printf("calibration: %s; %d readings; message: %s\n", valid ? "valid" : "NOT valid",
                readingsOfCommand,
                qPrintable(messages.isEmpty() ? QStringLiteral("none") : messages.last()));
    std::printf("command wall %.0f ms (job %.0f ms); waits %lld ms + device waits %.0f ms + "
                "measuring %.0f ms = %.0f ms; ratio %.3f (job alone %.3f)\n",
                commandMs, jobMs, waitsMs, deviceMs, measuringMs, required, commandMs / required,
                jobMs / required);
    std::printf("simulated desk: %.0f ms of the command's wall time (%.1f %%)\n", deskMs,
                100.0 * deskMs / commandMs);
    if (!valid)
        return 1;
    std::printf("%s", qPrintable(enginetest::accuracyText(target, accuracy)));
    if (accuracy.greys.maximumDeltaE > 2.0)
        std::printf("%s", qPrintable(accuracy.greys.report));
    return status;
}
