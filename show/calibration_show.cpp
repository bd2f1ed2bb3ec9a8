// A calibration from the main window, as scripts/run shows it: the program
// runs as main runs it (controller, detection, main window) on the
// simulated desk, and this program plays the user. It presses Calibrate for
// the display the main window offers first, goes through the sensor
// placement step, lets the whole job run with its patches measured by the
// simulated instrument off the X screen, and answers the message at its end.
// On the way it takes pictures of the X screen: the sensor placement, the
// window while a patch is measured, the message at the end, each tab of the
// calibration report, the main window afterwards and the Open Previous
// Calibration window listing the new history file. Then it measures the
// calibrated display afresh through the program's own sensor and prints the
// target, the white and luminance reached and how far from the target's, the
// grey scale's ΔE00, the profile written and the output it was attached to.
//
//   calibration_show PICTURE_FOLDER [FIRST_PICTURE_NUMBER]
//
// Run it under the stand-in (sim/simdesk-run) with DISPLAY naming the X
// server laid out from the desk, SIMDESK_READINGS_LOG naming the
// instrument's log and, for a run of seconds, SIMDESK_CLOCK=virtual.

#include "bench_support.h"
#include "calibration_run_support.h"
#include "x_test_server.h"

#include "app/lumenvale_main.h"
#include "display/ddc/sleeper.h"
#include "services/folders.h"
#include "ui/reports/lw_information_dialog.h"
#include "ui/reports/lw_open_mcs_file_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QPixmap>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QThread>
#include <QWaitCondition>

#include <cstdio>
#include <functional>

using namespace calibrationrun;

namespace {

const char *const kProgram = "calibration_show";

// Ticks (10 ms each) a window is given to paint before its picture.
constexpr int kSettleTicks = 5;

// A message's text without its markup and pictures.
QString plainText(const QString &richText)
{
    QString text = QTextDocumentFragment::fromHtml(richText).toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified();
}

// Pictures of the X screen, numbered in the order they are taken.
class Pictures
{
public:
    Pictures(QString folder, int first)
        : m_folder(std::move(folder))
        , m_next(first)
    { }

    // The rectangle around the given windows, with a small margin.
    void take(const QString &name, const QList<QWidget *> &windows)
    {
        QRect area;
        for (QWidget *window : windows) {
            if (window && window->isVisible())
                area |= window->frameGeometry();
        }
        if (area.isEmpty())
            return;
        QCoreApplication::processEvents();
        // A margin, but nothing of the next output.
        QScreen *screen = QGuiApplication::screenAt(area.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        area = area.adjusted(-8, -8, 8, 8) & screen->geometry();
        // The screens of an X display share its root window: the rectangle
        // is taken from there in desktop coordinates.
        const QPixmap picture =
            screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const QString path = QStringLiteral("%1/%2-%3.png").arg(m_folder).arg(m_next++).arg(name);
        if (picture.save(path)) {
            std::printf("  picture: %s\n", qPrintable(path));
            ++m_taken;
        } else {
            std::printf("  no picture %s\n", qPrintable(path));
        }
    }
    // Every window of the program on the screen.
    void takeAll(const QString &name)
    {
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->width() > 1 && widget->height() > 1)
                windows << widget;
        }
        take(name, windows);
    }
    int taken() const { return m_taken; }

private:
    QString m_folder;
    int m_next;
    int m_taken = 0;
};

// A report tab's name in a picture's name: "tab_Color_Gamut" gives "colour-gamut".
QString tabPictureName(const QString &objectName)
{
    QString name = objectName.mid(objectName.indexOf(QLatin1Char('_')) + 1).toLower();
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    name.replace(QLatin1String("color"), QLatin1String("colour"));
    return QStringLiteral("report-") + name;
}

// The output whose profile property holds exactly the profile's bytes.
QString outputHolding(const QByteArray &profile, const QStringList &outputs)
{
    for (const QString &output : outputs) {
        bool found = false;
        const QByteArray held =
            xtest::outputProperty(output.toLatin1().constData(), "_ICC_PROFILE", &found);
        if (found && !profile.isEmpty() && held == profile)
            return output;
    }
    return {};
}

// Counts the program's waits as its base does and, once, holds the engine's
// thread in a wait it makes before reading the patch that `holdHere` picks,
// until the picture of the window has been taken: the picture no longer
// depends on catching a job of a second's real time at the right moment.
class HoldingSleeper : public bench::CountingSleeper
{
public:
    explicit HoldingSleeper(std::function<bool()> holdHere)
        : m_holdHere(std::move(holdHere))
    { }

    void sleepMs(int ms) override
    {
        if (m_armed && QThread::currentThread() != QCoreApplication::instance()->thread()
            && m_holdHere()) {
            QMutexLocker lock(&m_mutex);
            m_armed = false;
            m_held = true;
            while (m_held)
                m_released.wait(&m_mutex);
        }
        CountingSleeper::sleepMs(ms);
    }
    bool held()
    {
        QMutexLocker lock(&m_mutex);
        return m_held;
    }
    void release()
    {
        QMutexLocker lock(&m_mutex);
        m_held = false;
        m_released.wakeAll();
    }

private:
    std::function<bool()> m_holdHere;
    std::atomic<bool> m_armed {true};
    QMutex m_mutex;
    QWaitCondition m_released;
    bool m_held = false;
};

QString duration(double ms)
{
    const long long seconds = (long long)(ms / 1000.0 + 0.5);
    return seconds >= 60 ? QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60)
                         : QStringLiteral("%1 s").arg(ms / 1000.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s PICTURE_FOLDER [FIRST_PICTURE_NUMBER]\n", kProgram);
        return 2;
    }
    PrepareToolkit(true);
    QApplication app(argc, argv);
    Pictures pictures(QString::fromLocal8Bit(argv[1]), argc > 2 ? std::atoi(argv[2]) : 1);

    QString error;
    const auto instrument = deskInstrument(&error);
    if (!instrument)
        return bench::fail(kProgram, qPrintable(error));
    if (!screenNamed(instrument->output))
        return bench::fail(kProgram, "the sensor's output is not on the X server");
    if (qEnvironmentVariableIsEmpty("SIMDESK_READINGS_LOG"))
        return bench::fail(kProgram, "SIMDESK_READINGS_LOG must name the instrument's log");
    QFile::remove(qEnvironmentVariable("SIMDESK_READINGS_LOG"));
    storeQuietSettings();

    // Counts the waits the program asks for; each is still slept (on the
    // desk's clock under SIMDESK_CLOCK=virtual). The engine is held once,
    // before it reads the first coloured patch, for the picture of it.
    EngineWatch engines;
    HoldingSleeper sleeper([&engines] {
        const QList<PatchRequest> requests = engines.requests();
        return !requests.isEmpty() && requests.last().color.hsvSaturation() > 128
            && readings().size() == requests.last().readingsBefore;
    });
    lumenvale::setSleeper(&sleeper);

    enum class Phase { Start, Calibrating, Report, MainWindow, History, Measure, Done };
    Phase phase = Phase::Start;
    QString display;
    CTargetValue target;
    CAdjustValue result;
    QStringList messages;
    QStringList historyBefore;
    bool calibrationOpened = false;
    bool placementShown = false;
    bool measuringShown = false;
    bool endShown = false;
    int settle = 0;
    int tab = 0;
    int readingsOfJob = 0;
    QElapsedTimer wall;
    double jobWallMs = 0.0;
    long long jobWaitsMs = 0;
    enginetest::Accuracy accuracy;

    // True once a window has had its ticks to paint (and then counts afresh).
    auto settled = [&settle] { return ++settle > kSettleTicks ? (settle = 0, true) : false; };

    driveRun(
        [&](LW_Main_Dialog *window) {
            QWidget *modal = QApplication::activeModalWidget();
            switch (phase) {
            case Phase::Start:
                if (modal) {
                    answerModal(messages);
                    return false;
                }
                if (!pressWhenEnabled("main_Calibrate__pushButton"))
                    return false;
                display = window->findChild<QComboBox *>(QStringLiteral("main_Display_comboBox"))
                              ->currentText();
                target = window->currentTarget();
                historyBefore = QDir(GetMCSFolder(false)).entryList({QStringLiteral("*.mcs")});
                messages.clear();
                sleeper.total = 0;
                wall.start();
                std::printf("Calibrate: %s to the target \"%s\"\n", qPrintable(display),
                            qPrintable(target.name));
                phase = Phase::Calibrating;
                return false;
            case Phase::Calibrating: {
                if (auto *calibration = qobject_cast<LW_Calibrate_Dialog *>(modal)) {
                    calibrationOpened = true;
                    const bool running = calibration->engine()->isRunning();
                    if (!running && !placementShown) {
                        if (settled()) {
                            pictures.take(QStringLiteral("calibration-sensor-placement"),
                                          {calibration});
                            placementShown = true;
                        }
                        return false;
                    }
                    if (!measuringShown && sleeper.held()) {
                        // A coloured patch about to be read, with the job's
                        // progress and step beside it.
                        if (!settled())
                            return false;
                        pictures.take(QStringLiteral("calibration-measuring"), {calibration});
                        measuringShown = true;
                        sleeper.release();
                    }
                    answerModal(messages);
                    return false;
                }
                if (modal && calibrationOpened && !endShown) {
                    // The message at the end, over the report and the main window.
                    if (!settled())
                        return false;
                    pictures.takeAll(QStringLiteral("calibration-complete"));
                    endShown = true;
                }
                if (answerModal(messages) || !calibrationOpened || calibrationWindowOpen())
                    return false;
                jobWallMs = double(wall.elapsed());
                jobWaitsMs = sleeper.total;
                readingsOfJob = int(readings().size());
                result = window->currentResult();
                for (const QString &message : std::as_const(messages))
                    std::printf("  message: %s\n", qPrintable(plainText(message)));
                phase = Phase::Report;
                return false;
            }
            case Phase::Report: {
                auto *tabs = information_window
                    ? information_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"))
                    : nullptr;
                if (!tabs || !information_window->isVisible()) {
                    phase = Phase::MainWindow;
                    return false;
                }
                while (tab < tabs->count() && !(tabs->isTabEnabled(tab) && tabs->isTabVisible(tab)))
                    ++tab;
                if (tab >= tabs->count()) {
                    // Out of the way of the main window, as a user closes it.
                    tabs->setCurrentIndex(0);
                    information_window->close();
                    phase = Phase::MainWindow;
                    return false;
                }
                if (tabs->currentIndex() != tab) {
                    tabs->setCurrentIndex(tab);
                    return false;
                }
                if (!settled())
                    return false;
                pictures.take(tabPictureName(tabs->widget(tab)->objectName()),
                              {information_window});
                ++tab;
                return false;
            }
            case Phase::MainWindow:
                if (!settled())
                    return false;
                pictures.take(QStringLiteral("main-window-calibrated"), {window});
                if (auto *open = window->findChild<QAction *>(
                        QStringLiteral("actionOpen_Previous_Calibration")))
                    QMetaObject::invokeMethod(
                        open, [open] { open->trigger(); }, Qt::QueuedConnection);
                phase = Phase::History;
                return false;
            case Phase::History: {
                auto *history = qobject_cast<LW_Open_MCS_File_Dialog *>(modal);
                if (!history)
                    return false;
                if (!settled())
                    return false;
                pictures.take(QStringLiteral("open-previous-calibration"), {history});
                history->reject();
                phase = Phase::Measure;
                return false;
            }
            case Phase::Measure:
                if (modal)
                    return false;
                // As a person checking the calibration would: the calibrated
                // display measured afresh, through the program's own sensor.
                if (result.valid)
                    accuracy = accuracyOnOutput(instrument->output, target);
                phase = Phase::Done;
                leaveRun(window);
                return true;
            case Phase::Done:
                break;
            }
            return true;
        },
        10 * 60 * 1000);
    const int status = RunLumenvale({QStringLiteral("lumenvale")});
    lumenvale::setSleeper(nullptr);
    if (phase != Phase::Done)
        return bench::fail(kProgram, "the run ended before the calibration had been shown");
    if (!result.valid) {
        std::printf("The calibration did not complete.\n");
        return 1;
    }

    std::printf("\n%s", qPrintable(enginetest::accuracyText(target, accuracy)));
    CPreferences prefs;
    prefs.SetWritePreferencesOnClose(false);
    const QString profilePath =
        prefs.GetICCProfileLocation() + QLatin1Char('/') + result.GetProfileName();
    QFile profileFile(profilePath);
    const QByteArray profile =
        profileFile.open(QIODevice::ReadOnly) ? profileFile.readAll() : QByteArray();
    QStringList outputs;
    for (QScreen *screen : QGuiApplication::screens())
        outputs << screen->name();
    const QString attachedTo = outputHolding(profile, outputs);
    std::printf("profile: %s (%lld bytes), attached to output %s\n", qPrintable(profilePath),
                (long long)profile.size(), attachedTo.isEmpty() ? "none" : qPrintable(attachedTo));
    QStringList added = QDir(GetMCSFolder(false)).entryList({QStringLiteral("*.mcs")});
    for (const QString &before : std::as_const(historyBefore))
        added.removeAll(before);
    for (const QString &file : std::as_const(added))
        std::printf("history file: %s\n", qPrintable(QDir(GetMCSFolder(false)).filePath(file)));
    const double measuringMs = double(readingsOfJob) * instrument->sensor.measuringTimeMs;
    std::printf("The job took %d readings; on a real desk its waits and the instrument's "
                "measuring time come to %s, here it took %s of real time.\n",
                readingsOfJob, qPrintable(duration(double(jobWaitsMs) + measuringMs)),
                qPrintable(duration(jobWallMs)));
    return status == 0 && !profile.isEmpty() && !attachedTo.isEmpty() && added.size() == 1 ? 0 : 1;
}
