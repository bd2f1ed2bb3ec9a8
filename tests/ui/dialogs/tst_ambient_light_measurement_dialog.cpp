// The ambient light measurement dialog with a scripted sensor read on the
// dialog's worker thread: the instructions page, the black test patterns on
// every screen, placement beside the target display, the readings as shown
// (warnings, colour temperature), the series and its Stop and Start, errors,
// and the end of the thread and patterns with the dialog.

#include "../../measure/sensors/stub_sensor.h"
#include "colour/colour_temperature.h"
#include "colour/colour_values.h"
#include "dialog_test_support.h"
#include "display/target_display.h"
#include "measure/sensors/target_sensor.h"
#include "scripted_dialog_services.h"
#include "test_controller.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/calibration/lw_test_pattern_widget.h"
#include "ui/dialogs/lw_ambient_light_measurement_dialog.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QLabel>
#include <QMutex>
#include <QSemaphore>
#include <QStackedWidget>
#include <QtTest>

#include <cmath>
#include <deque>

namespace {

// One scripted answer of the sensor: the code the measurement returns and the XYZ values handed
// over after it. A default Reading is a successful measurement of no light.
struct Reading
{
    int code = 0;
    double X = 0, Y = 0, Z = 0;
};

// A sensor whose ambient readings the test queues (the last one repeats);
// measured on the dialog's worker thread, optionally held until the test
// lets the reading finish.
class AmbientSensor : public StubSensor
{
public:
    // Runs on the dialog's worker thread. With one reading left the queue is no longer popped, so
    // 10, 20, 30 gives 10, 20, 30, 30 and so on; with nothing queued it returns the default
    // reading.
    int MeasureAmbientLight() override
    {
        // The wait comes before the mutex is taken. Waiting with the mutex held would block the
        // test thread in count() or queue() while the reading is held back.
        if (hold)
            m_gate.acquire();
        const QMutexLocker lock(&m_mutex);
        // Counted only after the gate, so a reading still being held does not show in count().
        ++measurements;
        if (m_queue.size() > 1) {
            m_last = m_queue.front();
            m_queue.pop_front();
        } else if (!m_queue.empty()) {
            m_last = m_queue.front();
        }
        return m_last.code;
    }
    // Hands over the values of the latest measurement, whatever code it returned; a failure is
    // scripted only through the code of MeasureAmbientLight.
    int GetXYZData(CCIEXYZ &out) override
    {
        const QMutexLocker lock(&m_mutex);
        out = CCIEXYZ(m_last.X, m_last.Y, m_last.Z);
        return 0;
    }
    int GetSensorPhyscalData(sensor_physical_data &data) override
    {
        // The picture has to exist among the program's resources, because the instructions test
        // checks that the label's pixmap is not null.
        data.ambient_picture = QStringLiteral(":/images/Resources/i1d3 placement ambient.png");
        data.ambient_message = QStringLiteral("Turn the sensor to its ambient position.");
        return 0;
    }
    void queue(Reading r)
    {
        const QMutexLocker lock(&m_mutex);
        m_queue.push_back(r);
    }
    int count()
    {
        const QMutexLocker lock(&m_mutex);
        return measurements;
    }
    // Lets exactly one held reading through. A release made before the worker reaches the gate is
    // kept by the semaphore, so the order of the two does not matter.
    void letOneFinish() { m_gate.release(); }

    // Atomic because the test thread sets it while the worker reads it outside the mutex.
    std::atomic<bool> hold {false};

private:
    // Guards m_queue, m_last and measurements, which both the test thread and the worker touch.
    QMutex m_mutex;
    QSemaphore m_gate;
    std::deque<Reading> m_queue;
    Reading m_last;
    int measurements = 0;
};

// Everything the dialog reaches through the controller, plus the scripted services. Tests declare
// the Room before the dialog, so the dialog is destroyed first, while the sensor, the pattern
// manager and the display it uses still exist.
struct Room
{
    explicit Room(bool withSensor = true)
    {
        if (withSensor) {
            sensor = new AmbientSensor;
            owner.sensor = sensor;
            control.targetSensor = &owner;
        }
        // Two made-up screens side by side, so the number of pattern windows does not depend on
        // the machine running the test.
        manager.setDesktopScreens([] {
            return QList<QRect> {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
        });
        control.testPatternManager = &manager;
        _MonitorData record;
        record.port = -1;
        // The target display is the right-hand screen. Its left edge at 1920 tells placement
        // beside the target apart from placement on the first screen.
        record.desktopRect = QRect(1920, 0, 1920, 1080);
        (void)display.SetMonitorData(record);
        control.targetDisplay = &display;
    }
    ~Room()
    {
        if (sensor != nullptr)
            sensor->letOneFinish(); // a held reading never stays held
    }

    TestController control;
    CTargetSensor owner; // deletes the sensor
    // Stays null in a Room built without a sensor, so such a test must not use it.
    AmbientSensor *sensor = nullptr;
    CTestPatternManager manager;
    CTargetDisplay display;
    ScriptedDialogServices services;
};

QLabel *label(QWidget &d, const char *name)
{
    return child<QLabel>(d, name);
}
// Returns the label's raw text with its markup, which is why the expected strings carry the font
// and image tags.
QString illuminance(QWidget &d)
{
    return label(d, "ambient_light_luminance_label")->text();
}
QString temperature(QWidget &d)
{
    return label(d, "ambient_light_color_temperature_label")->text();
}
// The same button throughout: it reads "Next" on the instructions page, "Stop" while the series
// runs and "Start" once it has ended, so what a click does depends on the moment.
QPushButton *startButton(QWidget &d)
{
    return child<QPushButton>(d, "ambient_light_start_pushButton");
}

// An empty font element that is part of the expected text. It follows the number and precedes any
// warning, as in "32 Lux" + kRed + kHigh, but stands before the dash when there is no light or an
// error.
const QString kRed = QStringLiteral("<font COLOR=\"#ff0000\"></font>");
const QString kHigh = QStringLiteral(
    " (&nbsp;<img src=\":/images/Resources/alerts_yellow_icon_12.png\">&nbsp;High )");
const QString kVeryHigh = QStringLiteral(
    " (&nbsp;<img src=\":/images/Resources/alerts_yellow_icon_12.png\">&nbsp;Very high )");

// A reading of Y lux whose chromaticity lies on the daylight locus at the
// colour temperature `kelvin` as the colour model computes it back.
Reading onTheLocus(double Y, unsigned int kelvin)
{
    // The locus point whose temperature reads back as wanted: search along
    // it, the temperature falls as x grows.
    double low = 0.25;
    double high = 0.40;
    // Bisection on x. The first try is x = 0.325 with y = 0.3409; if that reads above a wanted
    // 5000 K, the lower bound moves up and the next try is 0.3625. It ends on an exact match of
    // the whole-number temperature.
    for (int i = 0; i < 200; ++i) {
        const double x = (low + high) / 2;
        const double y = -3 * x * x + 2.87 * x - 0.275;
        const unsigned int t = CCIEXYZ(x / y, 1.0, (1 - x - y) / y).GetTemperature();
        // The search used Y = 1; scaling all three values by the wanted Y keeps the chromaticity
        // and sets the illuminance.
        if (t == kelvin)
            return Reading {0, x / y * Y, Y, (1 - x - y) / y * Y};
        if (t > kelvin)
            low = x;
        else
            high = x;
    }
    qFatal("no locus point reads %u K", kelvin);
}

} // namespace

// Lets QTest carry a Reading in a data column. It has to stand outside the namespace and before
// the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(Reading)

class TestAmbientLightMeasurementDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheInstructionsWithBlackScreens();
    void placedBesideTheTargetDisplay();
    void readingsAsShown_data();
    void readingsAsShown();
    void seriesRepeatsUntilStopped();
    void stopLetsTheReadingInFlightFinish();
    void errorStopsTheSeries();
    void withoutSensorNothingIsMeasured();
    void closingEndsThreadAndPatterns();
};

void TestAmbientLightMeasurementDialog::opensOnTheInstructionsWithBlackScreens()
{
    Room room;
    QWidget parent;
    LW_Ambient_Light_Measurement_Dialog dialog(&parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_Ambient_Light_Measurement_DialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Ambient Light Measurement"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 1);
    QCOMPARE(label(dialog, "sensor_zero_calibration_message_label")->text(),
             QStringLiteral("Turn the sensor to its ambient position.<br><br>Click <b>Next</b> "
                            "when complete."));
    QVERIFY(!label(dialog, "sensor_zero_calibration_image_label")->pixmap().isNull());
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Next"));
    QCOMPARE(child<QPushButton>(dialog, "ambient_light_done_pushButton")->text(),
             QStringLiteral("Cancel"));
    QVERIFY(child<MyMultiLineLabel>(dialog, "label")
                ->toPlainText()
                .startsWith(QLatin1String("ISO 12646 makes the following recommendations")));

    // One pattern window for each screen given by Room.
    QCOMPARE(room.manager.windows().size(), 2);
    for (lw_test_pattern_dialog *window : room.manager.windows()) {
        QCOMPARE(window->patternWidget()->testPattern(), 1);
        QCOMPARE(window->parentWidget(), &parent);
    }
    // Opening the dialog alone must not start the sensor; measuring waits for the click on "Next".
    QTest::qWait(250);
    QCOMPARE(room.sensor->count(), 0);
}

void TestAmbientLightMeasurementDialog::placedBesideTheTargetDisplay()
{
    Room room;
    {
        LW_Ambient_Light_Measurement_Dialog dialog;
        // 20 pixels in from the target's left edge and centred on its height: 540 is half of 1080.
        // The second check shows that changing the page does not move the dialog.
        QCOMPARE(dialog.pos(), QPoint(1920 + 20, 540 - dialog.height() / 2));
        startButton(dialog)->click();
        QCOMPARE(dialog.pos(), QPoint(1920 + 20, 540 - dialog.height() / 2));
    }
    // Without a rectangle it stays where the system puts it.
    _MonitorData none;
    // The right edge lies left of the left edge, which gives a width of 50 - 100 + 1 = -49 and so
    // an invalid rectangle.
    none.desktopRect = QRect(QPoint(100, 0), QPoint(50, 10));
    (void)room.display.SetMonitorData(none);
    LW_Ambient_Light_Measurement_Dialog dialog;
    QCOMPARE(dialog.pos(), QPoint(0, 0));
}

void TestAmbientLightMeasurementDialog::readingsAsShown_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("lux");
    QTest::addColumn<QString>("kelvin");
    // Scales the D65 white point, x 0.3127 and y 0.3290, to the wanted Y: for 32 lux X is about
    // 30.4 and Z about 34.9.
    const auto d65 = [](double Y) {
        return Reading {0, 0.3127 / 0.3290 * Y, Y, (1 - 0.3127 - 0.3290) / 0.3290 * Y};
    };
    QTest::newRow("32 lux: no warning") << d65(32) << "32 Lux" + kRed << "6500 K";
    // The warning goes by the unrounded value: 32.4 is displayed as 32 and still counts as high.
    // Likewise 64.1 is displayed as 64 but is very high, while 64 itself is only high.
    QTest::newRow("32.4 lux: high") << d65(32.4) << "32 Lux" + kRed + kHigh << "6500 K";
    QTest::newRow("64 lux: high") << onTheLocus(64, 5000) << "64 Lux" + kRed + kHigh << "5000 K";
    QTest::newRow("64.1 lux: very high")
        << onTheLocus(64.1, 5000) << "64 Lux" + kRed + kVeryHigh << "5000 K";
    QTest::newRow("1234.6 lux") << onTheLocus(1234.6, 5000) << "1,235 Lux" + kRed + kVeryHigh
                                << "5000 K";
    // Temperatures are shown to the nearest hundred, with a half going up; this row and the next
    // sit on either side of that limit.
    QTest::newRow("6549 K rounds down") << onTheLocus(10, 6549) << "10 Lux" + kRed << "6500 K";
    QTest::newRow("6550 K rounds up") << onTheLocus(10, 6550) << "10 Lux" + kRed << "6600 K";
    QTest::newRow("20000 K and more: no temperature")
        << onTheLocus(10, 20000) << "10 Lux" + kRed << "-";
    QTest::newRow("no temperature for the chromaticity")
        << Reading {0, 2, 7, 1} << "7 Lux" + kRed << "-";
    QTest::newRow("no light") << Reading {0, 0, 0, 0} << kRed + "-"
                              << "-";
    // A negative Y is shown like no light at all, not as a negative number.
    QTest::newRow("below zero") << Reading {0, 0.1, -0.2, 0.1} << kRed + "-"
                                << "-";
}

void TestAmbientLightMeasurementDialog::readingsAsShown()
{
    QFETCH(Reading, reading);
    QFETCH(QString, lux);
    QFETCH(QString, kelvin);
    // The thousands separator in "1,235 Lux" depends on the default locale, so it is set before
    // the dialog is made.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Room room;
    room.sensor->queue(reading);
    LW_Ambient_Light_Measurement_Dialog dialog;
    startButton(dialog)->click();
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Stop"));
    QCOMPARE(child<QPushButton>(dialog, "ambient_light_done_pushButton")->text(),
             QStringLiteral("Done"));
    // Checked before the first QTRY macro starts processing events, so this is the state the click
    // itself leaves behind.
    QCOMPARE(label(dialog, "ambient_light_measuring_status_label")->text(),
             QStringLiteral("Taking Measurement..."));
    QTRY_COMPARE(illuminance(dialog), lux);
    // No waiting here: the temperature and the cleared status have to be in place by the time the
    // lux text appears.
    QCOMPARE(temperature(dialog), kelvin);
    QCOMPARE(label(dialog, "ambient_light_measuring_status_label")->text(), QString());
    QVERIFY(room.services.errors.isEmpty());
}

void TestAmbientLightMeasurementDialog::seriesRepeatsUntilStopped()
{
    Room room;
    room.sensor->queue({0, 10, 10, 10});
    room.sensor->queue({0, 20, 20, 20});
    room.sensor->queue({0, 30, 30, 30});
    LW_Ambient_Light_Measurement_Dialog dialog;
    startButton(dialog)->click();
    QTRY_COMPARE(illuminance(dialog), "30 Lux" + kRed);
    // More measurements than the three queued readings, so the series goes on by itself.
    QTRY_VERIFY(room.sensor->count() >= 4);
    // Stop between two readings: the next one is not taken.
    QTRY_VERIFY(!dialog.isBusy());
    // Taken right before the click, with no event processing between, so that the half second
    // afterwards can be held against it.
    const int stoppedAt = room.sensor->count();
    startButton(dialog)->click();
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
    QVERIFY(!dialog.isRunning());
    QTest::qWait(500);
    QCOMPARE(room.sensor->count(), stoppedAt);
}

void TestAmbientLightMeasurementDialog::stopLetsTheReadingInFlightFinish()
{
    Room room;
    room.sensor->hold = true;
    room.sensor->queue({0, 10, 10, 10});
    room.sensor->queue({0, 20, 20, 20});
    LW_Ambient_Light_Measurement_Dialog dialog;
    startButton(dialog)->click();
    // The dialog is busy from the click on, even though the sensor cannot finish yet.
    QVERIFY(dialog.isBusy());
    startButton(dialog)->click(); // Stop while the reading is held
    room.sensor->letOneFinish();
    QTRY_COMPARE(illuminance(dialog), "10 Lux" + kRed);
    QVERIFY(!dialog.isBusy());
    QTest::qWait(400);
    // The reading in flight was finished and shown, but the stopped series took no second one.
    QCOMPARE(room.sensor->count(), 1);

    // Start again: both values go back to "-" before the new reading.
    startButton(dialog)->click();
    // The gate is still closed, so the second reading cannot overwrite the dashes before they are
    // checked.
    QCOMPARE(illuminance(dialog), QStringLiteral("-"));
    QCOMPARE(temperature(dialog), QStringLiteral("-"));
    room.sensor->letOneFinish();
    QTRY_COMPARE(illuminance(dialog), "20 Lux" + kRed);
}

void TestAmbientLightMeasurementDialog::errorStopsTheSeries()
{
    Room room;
    room.sensor->queue({-1026, 0, 0, 0});
    LW_Ambient_Light_Measurement_Dialog dialog;
    startButton(dialog)->click();
    // The only queued reading would repeat, so a series that went on would report the error again
    // and raise the count checked at the end.
    QTRY_COMPARE(room.services.errors.size(), 1);
    QCOMPARE(room.services.errors[0].code, -1026);
    QVERIFY(!room.services.errors[0].countdown);
    QCOMPARE(room.services.errors[0].placement, 1);
    QCOMPARE(illuminance(dialog), kRed + "-");
    QCOMPARE(temperature(dialog), QStringLiteral("-"));
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
    QVERIFY(!dialog.isRunning());
    QTest::qWait(400);
    QCOMPARE(room.sensor->count(), 1);
}

void TestAmbientLightMeasurementDialog::withoutSensorNothingIsMeasured()
{
    Room room(false);
    LW_Ambient_Light_Measurement_Dialog dialog;
    QVERIFY(label(dialog, "sensor_zero_calibration_message_label")->text().isEmpty());
    QVERIFY(label(dialog, "sensor_zero_calibration_image_label")->pixmap().isNull());
    startButton(dialog)->click();
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Stop"));
    QVERIFY(!dialog.isBusy());
    QTest::qWait(300);
    // A bare dash without the font element, unlike the text after a reading of no light: no result
    // was ever shown here.
    QCOMPARE(illuminance(dialog), QStringLiteral("-"));
    QCOMPARE(label(dialog, "ambient_light_measuring_status_label")->text(), QStringLiteral("-"));
    startButton(dialog)->click();
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
}

void TestAmbientLightMeasurementDialog::closingEndsThreadAndPatterns()
{
    Room room;
    room.sensor->queue({0, 10, 10, 10});
    {
        LW_Ambient_Light_Measurement_Dialog dialog;
        QVERIFY(room.manager.isVisible());
        startButton(dialog)->click();
        // The second measurement proves that the series is running when "Done" is clicked.
        QTRY_VERIFY(room.sensor->count() >= 2);
        child<QPushButton>(dialog, "ambient_light_done_pushButton")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(!room.manager.isVisible());
    // Read after the dialog is destroyed; a worker that outlived it would push the count further
    // during the wait.
    const int measured = room.sensor->count();
    QTest::qWait(400);
    QCOMPARE(room.sensor->count(), measured);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAmbientLightMeasurementDialog)
#include "tst_ambient_light_measurement_dialog.moc"
