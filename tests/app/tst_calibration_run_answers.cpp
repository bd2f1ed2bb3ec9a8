// How the whole calibration runs (tst_calibration_run, and the calibration
// scripts/run shows) answer the program's dialogs that are neither the
// calibration window nor a message box: as a user, through the dialog's own
// OK button, so that its own handler runs step by step, and only while the
// button can be pressed. The sensor preparation is such a dialog: its OK
// zero-calibrates the sensor, then shows that it is ready, and stays
// disabled while the selector is off the display position. A progress
// dialog has no OK button and is left to end by itself.

#include "calibration_run_support.h"
#include "scripted_sensor.h"
#include "test_controller.h"

#include "measure/sensors/target_sensor.h"
#include "ui/dialogs/lw_color_sensor_setup_dialog.h"
#include "ui/widgets/monitor_operation_progress_dialog.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QTimer>
#include <QtTest>

#include <memory>

using namespace calibrationrun;

namespace {

// A dialog left unanswered is closed after this long, so that the test fails
// on what it expected instead of waiting.
constexpr int kGiveUpMs = 20000;

// Calls answerModal every 10 ms, as the runs do, with `before` first on
// each tick (the user's own doing between two answers), while it exists.
class Answering
{
public:
    explicit Answering(std::function<void(int tick)> before = nullptr)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, before] {
            ++m_ticks;
            if (before)
                before(m_ticks);
            (void)answerModal(messages);
        });
        m_timer.start();
    }
    QStringList messages;

private:
    QTimer m_timer;
    int m_ticks = 0;
};

} // namespace

class TestCalibrationRunAnswers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sensorPreparationThroughItsOwnOk_data();
    void sensorPreparationThroughItsOwnOk();
    void progressDialogEndsByItself();

private:
    std::unique_ptr<TestController> m_controller;
    std::unique_ptr<CTargetSensor> m_owner;
    ScriptedSensor *m_sensor = nullptr;
};

void TestCalibrationRunAnswers::init()
{
    m_controller = std::make_unique<TestController>();
    m_owner = std::make_unique<CTargetSensor>();
    m_sensor = new ScriptedSensor;
    m_owner->sensor = m_sensor;
    m_controller->targetSensor = m_owner.get();
}

void TestCalibrationRunAnswers::cleanup()
{
    m_controller.reset();
    m_owner.reset();
    m_sensor = nullptr;
}

void TestCalibrationRunAnswers::sensorPreparationThroughItsOwnOk_data()
{
    QTest::addColumn<bool>("zeroCalibration");
    // What the zero calibrations return in turn (then 0).
    QTest::addColumn<QList<int>>("zeroCalResults");
    QTest::addColumn<bool>("selector");
    // The tick at which the user turns the selector to the display (0: it
    // is there from the start).
    QTest::addColumn<int>("turnedAt");
    QTest::addColumn<int>("zeroCalCalls");
    QTest::addColumn<int>("errorsShown");

    QTest::newRow("zero calibration") << true << QList<int> {} << false << 0 << 1 << 0;
    // The error box its handler shows is answered, and the next OK tries
    // again.
    QTest::newRow("zero calibration failing once")
        << true << QList<int> {-2001} << false << 0 << 2 << 1;
    // OK can be pressed once the selector is at the display.
    QTest::newRow("selector turned to the display")
        << false << QList<int> {} << true << 20 << 0 << 0;
    QTest::newRow("zero calibration, then the selector")
        << true << QList<int> {} << true << 20 << 1 << 0;
}

void TestCalibrationRunAnswers::sensorPreparationThroughItsOwnOk()
{
    QFETCH(bool, zeroCalibration);
    QFETCH(QList<int>, zeroCalResults);
    QFETCH(bool, selector);
    QFETCH(int, turnedAt);
    QFETCH(int, zeroCalCalls);
    QFETCH(int, errorsShown);

    m_sensor->zeroCalSupported = zeroCalibration;
    m_sensor->zeroCalResults = zeroCalResults;
    m_sensor->selectorSupported = selector;
    m_sensor->physicalData.ready_message = QStringLiteral("All set. ");
    // The selector starts at the zero calibration, or off the display.
    if (selector)
        m_sensor->position =
            zeroCalibration ? CSensor::kSelectorZeroCalibration : CSensor::kSelectorAmbient;
    ScriptedSensor *sensor = m_sensor;
    Answering answering([sensor, zeroCalibration, turnedAt](int tick) {
        // The user turns the selector where the dialog asks: to the display,
        // after the zero calibration where there is one.
        if (turnedAt > 0 && tick >= turnedAt && sensor->position != CSensor::kSelectorDisplay
            && (!zeroCalibration || sensor->zeroCalCalls > 0)) {
            sensor->position = CSensor::kSelectorDisplay;
            sensor->announceSelectorMove();
        }
    });

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    QStringList shownTexts;
    int positionAtTheEnd = -1;
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [&] { positionAtTheEnd = m_sensor->position; });
    QTimer::singleShot(kGiveUpMs, &dialog, &QDialog::reject);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    QCOMPARE(m_sensor->zeroCalCalls, zeroCalCalls);
    QCOMPARE(int(answering.messages.size()), errorsShown);
    // Not past the selector before it was at the display.
    if (selector)
        QCOMPARE(positionAtTheEnd, int(CSensor::kSelectorDisplay));
    // Closed from its last step, which says that the sensor is ready.
    auto *text = dialog.findChild<MyMultiLineLabel *>(
        QStringLiteral("sensor_zero_calibration_message_label"));
    QVERIFY(text);
    QVERIFY2(text->toPlainText().startsWith(QStringLiteral("All set.")),
             qPrintable(text->toPlainText()));
}

void TestCalibrationRunAnswers::progressDialogEndsByItself()
{
    // It has nothing to press: it stays until its operation ends it.
    MonitorOperationProgressDialog progress(nullptr, MonitorOperationProgressDialog::VerifySettings,
                                            QStringLiteral("Display 1"));
    bool stillOpen = false;
    // Ten rounds of answers, then the operation ends.
    Answering answering([&](int tick) {
        if (tick == 11 && progress.isVisible()) {
            stillOpen = true;
            progress.done(QDialog::Accepted);
        }
    });
    QTimer::singleShot(kGiveUpMs, &progress, &QDialog::reject);
    QCOMPARE(progress.exec(), int(QDialog::Accepted));
    QVERIFY(stillOpen);
    QVERIFY(answering.messages.isEmpty());
}

QTEST_MAIN(TestCalibrationRunAnswers)
#include "tst_calibration_run_answers.moc"
