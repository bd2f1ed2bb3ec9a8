// The colorimeter window on Qt's offscreen platform with a sensor whose
// readings the test sets, measured on the window's worker thread.

#include "../dialogs/reading_sensor.h"
#include "display/target_display.h"
#include "modal_answer.h"
#include "picture_folder.h"
#include "services/calibration_codes.h"
#include "test_controller.h"
#include "ui/calibration/lw_colorimeter_dialog.h"
#include "ui/widgets/my_custom_message_box.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

// Finds a child widget by its object name and type. A missing name ends the whole test program
// through qFatal, so callers use the result without a null check.
template<typename W>
W *part(QWidget &window, const char *name)
{
    W *widget = window.findChild<W *>(QLatin1String(name));
    if (widget == nullptr)
        qFatal("no %s", name);
    return widget;
}

QString shown(LW_colorimeter_dialog &w, const char *name)
{
    return part<QLabel>(w, name)->text();
}

// The six values and the two temperature lines, in the order of the window.
QStringList values(LW_colorimeter_dialog &w)
{
    // The order here is the order of every expected list compared with this result: X, Y, Z, then
    // x, y, Y, then the temperature and the distance line. Changing one means changing the others.
    QStringList out;
    for (const char *name :
         {"colorimeter_XYZ_X_label", "colorimeter_XYZ_Y_label", "colorimeter_XYZ_Z_label",
          "colorimeter_xyY_x_label", "colorimeter_xyY_y_label", "colorimeter_xyY_Y_label",
          "colorimeter_ColorTemp_line1_label", "colorimeter_ColorTemp_line2_label"})
        out << shown(w, name);
    return out;
}

// A sensor whose measurements count across threads.
class CountingSensor : public ReadingSensor
{
public:
    // Called on the window's worker thread. The counter goes up before the reading is taken, so a
    // count of 3 means that the third measurement has begun, not that its values are already in
    // the labels.
    int Measure(unsigned int count) override
    {
        ++counted;
        return ReadingSensor::Measure(count);
    }
    // Atomic because the worker thread increments it while the test thread polls it during a
    // running series.
    std::atomic<int> counted {0};
};

// A window whose counting sensor reads D65 at 120 cd/m2, with a continuous
// series started.
struct SeriesWindow
{
    // attach() runs in the initializer list, before the window is built, so the window finds a
    // sensor from its first moment. The click then starts the series, which is already running
    // when the constructor returns.
    SeriesWindow()
        : sensor(attach())
        , window(nullptr)
    {
        window.show();
        QTest::mouseClick(continuous(), Qt::LeftButton);
    }
    // Hooks the sensor up in two steps, into owner and through owner into the controller. It is
    // called while the members are still being initialized and touches only control and owner,
    // which are declared before sensor.
    CountingSensor *attach()
    {
        auto *counting = new CountingSensor;
        counting->reading = CCIEXYZ(114.05, 120.0, 130.67);
        owner.sensor = counting;
        control.targetSensor = &owner;
        return counting;
    }
    QCheckBox *continuous()
    {
        return part<QCheckBox>(window, "colorimeter_Continuous_Measurment_checkBox");
    }

    // The declaration order matters. control and owner must exist before attach() fills them in,
    // and window comes last so that it is built after the sensor is in place and destroyed before
    // the objects it measures with.
    TestController control;
    CTargetSensor owner;
    CountingSensor *sensor;
    LW_colorimeter_dialog window;
};

} // namespace

// Each test sets up its own TestController, with whatever sensor or display it needs, before it
// creates the window. QtTest runs initTestCase first and calls a slot ending in _data to supply
// the rows for the test of the same name.
class TestColorimeterDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readingShown_data();
    void readingShown();
    void sensorErrorShowsZeros();
    void negativeLuminanceShowsZeros();
    void continuousStopsWhenUnchecked();
    void singleEndsASeries();
    void withoutSensorNothingIsMeasured();
    void copyGivesTheShownValues();
    void sampleColourPaintsThePatch();
    void centredOnTheTargetDisplay();
    void captionRightAboveThePatch_data();
    void captionRightAboveThePatch();

private:
    void waitForReadings(CountingSensor *sensor, int count);
};

// The expected texts contain a decimal point and a thousands comma, as in "6,505 K". Fixing the
// default locale keeps them the same on a machine with other regional settings.
void TestColorimeterDialog::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Polls while events keep being processed, so the window can receive results and ask for the next
// reading. The comparison is "at least" because more measurements may begin between two polls.
void TestColorimeterDialog::waitForReadings(CountingSensor *sensor, int count)
{
    QTRY_VERIFY(sensor->counted >= count);
}

void TestColorimeterDialog::readingShown_data()
{
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("Z");
    // The texts in the order that values() returns them. For the D65 row X + Y + Z is 364.72, so x
    // = 114.05 / 364.72 = 0.313 and y = 120 / 364.72 = 0.329. The black row has a sum of zero and
    // must still give 0.000.
    QTest::addColumn<QStringList>("expected");
    // D65 at 120 cd/m2: on the daylight locus.
    QTest::newRow("D65") << 114.05 << 120.0 << 130.67
                         << QStringList {"114.05", "120.00",       "130.67",  "0.313",
                                         "0.329",  "120.00 cd/m2", "6,505 K", "0.0000 \u0394uv"};
    // Greener than daylight: the distance without its sign.
    QTest::newRow("green") << 92.24 << 100.0 << 102.74
                           << QStringList {"92.24", "100.00",       "102.74",  "0.313",
                                           "0.339", "100.00 cd/m2", "6,435 K", "0.0050 \u0394uv"};
    // Warm light below 2500 K: no temperature.
    QTest::newRow("2000 K") << 52.7 << 43.6 << 12.1
                            << QStringList {"52.70", "43.60",       "12.10", "0.486",
                                            "0.402", "43.60 cd/m2", "- K",   "-"};
    // Black: nothing to tell the colour by.
    QTest::newRow("black") << 0.0 << 0.0 << 0.0
                           << QStringList {"0.00",  "0.00",       "0.00", "0.000",
                                           "0.000", "0.00 cd/m2", "- K",  "-"};
}

void TestColorimeterDialog::readingShown()
{
    QFETCH(double, X);
    QFETCH(double, Y);
    QFETCH(double, Z);
    QFETCH(QStringList, expected);
    TestController control;
    SensorOnDesk desk(control);
    desk.sensor->reading = CCIEXYZ(X, Y, Z);
    LW_colorimeter_dialog window(nullptr);
    window.show();
    // Only the first six lines are plain dashes before a reading; the temperature line already
    // carries its unit then, as "- K".
    QCOMPARE(values(window).mid(0, 6), QStringList(6, QStringLiteral("-")));
    QTest::mouseClick(part<QPushButton>(window, "colorimeter_Single_Measurment_pushButton"),
                      Qt::LeftButton);
    // The click returns while the measurement is still pending on the worker. The busy state and
    // its text are therefore checked at once, before the wait below lets the event loop deliver
    // the result.
    QVERIFY(window.isBusy());
    QVERIFY(shown(window, "colorimeter_action_text_label").contains("Taking Measurement..."));
    QTRY_VERIFY(!window.isBusy());
    QCOMPARE(values(window), expected);
    // Looked at only when the window is idle again. One click must lead to exactly one call of
    // Measure, asking for a single reading.
    QCOMPARE(desk.sensor->measurements, 1);
    QCOMPARE(desk.sensor->lastCount, 1u);
}

void TestColorimeterDialog::sensorErrorShowsZeros()
{
    TestController control;
    SensorOnDesk desk(control);
    // A good reading comes first, so that the zeros checked later must have replaced real values
    // and cannot be mistaken for a window that was never updated.
    desk.sensor->reading = CCIEXYZ(114.05, 120.0, 130.67);
    LW_colorimeter_dialog window(nullptr);
    window.show();
    window.onSingle_Measurment_pushButton();
    QTRY_VERIFY(!window.isBusy());
    QCOMPARE(shown(window, "colorimeter_XYZ_Y_label"), QStringLiteral("120.00"));

    // Switched while no measurement is running; the next one, started by the checkbox, is the
    // first to fail.
    desk.sensor->measureResult = CalibrationCode::kSelectorPosition;
    auto *continuous = part<QCheckBox>(window, "colorimeter_Continuous_Measurment_checkBox");
    // Arranged before the click, because the error box is modal and has to be answered while the
    // test is waiting further down.
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    QTest::mouseClick(continuous, Qt::LeftButton);
    // The click itself leaves the box checked. It is the failed measurement, reported later, that
    // clears it again.
    QVERIFY(continuous->isChecked());
    QTRY_VERIFY(seen->seen);
    QCOMPARE(seen->text, ErrorMessageText(CalibrationCode::kSelectorPosition));
    // No countdown.
    QVERIFY(seen->informativeText.isEmpty());
    QTRY_VERIFY(!window.isBusy());
    QVERIFY(!continuous->isChecked());
    QCOMPARE(values(window),
             (QStringList {"0.00", "0.00", "0.00", "0.000", "0.000", "0.00 cd/m2", "- K", "-"}));
    // Three intervals are long enough for a series that was still alive to measure again, so an
    // unchanged count shows that the error really ended it.
    const int measured = desk.sensor->measurements;
    QTest::qWait(3 * LW_colorimeter_dialog::kContinuousIntervalMs);
    QCOMPARE(desk.sensor->measurements, measured);
}

void TestColorimeterDialog::negativeLuminanceShowsZeros()
{
    TestController control;
    SensorOnDesk desk(control);
    // Only Y is negative, yet all values must go to zero, not just the luminance. The result is
    // the same as after a sensor error.
    desk.sensor->reading = CCIEXYZ(0.01, -0.02, 0.03);
    LW_colorimeter_dialog window(nullptr);
    window.onSingle_Measurment_pushButton();
    QTRY_VERIFY(!window.isBusy());
    QCOMPARE(values(window),
             (QStringList {"0.00", "0.00", "0.00", "0.000", "0.000", "0.00 cd/m2", "- K", "-"}));
}

void TestColorimeterDialog::continuousStopsWhenUnchecked()
{
    SeriesWindow series;
    CountingSensor *sensor = series.sensor;
    LW_colorimeter_dialog &window = series.window;
    QCheckBox *continuous = series.continuous();
    // One click started the series, so a third measurement can only come from the window repeating
    // by itself.
    waitForReadings(sensor, 3);
    QTest::mouseClick(continuous, Qt::LeftButton);
    QVERIFY(!continuous->isChecked());
    // A reading in flight or the one the click asks for still comes; after
    // that the series has ended.
    QTRY_VERIFY(!window.isBusy());
    // The count is taken only after this first pause, when late readings have come in. The second
    // pause of the same length must then add nothing.
    QTest::qWait(3 * LW_colorimeter_dialog::kContinuousIntervalMs);
    QTRY_VERIFY(!window.isBusy());
    const int after = sensor->counted;
    QTest::qWait(3 * LW_colorimeter_dialog::kContinuousIntervalMs);
    // The atomic is converted to a plain int because QCOMPARE wants both sides to have the same
    // type.
    QCOMPARE(int(sensor->counted), after);
    QCOMPARE(shown(window, "colorimeter_XYZ_Y_label"), QStringLiteral("120.00"));
}

void TestColorimeterDialog::singleEndsASeries()
{
    SeriesWindow series;
    CountingSensor *sensor = series.sensor;
    LW_colorimeter_dialog &window = series.window;
    QCheckBox *continuous = series.continuous();
    waitForReadings(sensor, 2);
    QTest::mouseClick(part<QPushButton>(window, "colorimeter_Single_Measurment_pushButton"),
                      Qt::LeftButton);
    // The single measurement clears the checkbox right in the click, without waiting for a reading
    // to finish.
    QVERIFY(!continuous->isChecked());
    QTRY_VERIFY(!window.isBusy());
    QTest::qWait(3 * LW_colorimeter_dialog::kContinuousIntervalMs);
    const int after = sensor->counted;
    QTest::qWait(3 * LW_colorimeter_dialog::kContinuousIntervalMs);
    QCOMPARE(int(sensor->counted), after);
}

void TestColorimeterDialog::withoutSensorNothingIsMeasured()
{
    TestController control;
    // The owner is registered but its sensor is never set, so the window finds a sensor holder
    // with nothing in it.
    CTargetSensor owner;
    control.targetSensor = &owner;
    LW_colorimeter_dialog window(nullptr);
    window.onSingle_Measurment_pushButton();
    QVERIFY(!window.isBusy());
    // Gives the event loop time to deliver a result that should not exist; the labels must still
    // show their initial dashes.
    QTest::qWait(50);
    QCOMPARE(values(window), (QStringList {"-", "-", "-", "-", "-", "-", "- K", "-"}));
}

void TestColorimeterDialog::copyGivesTheShownValues()
{
    TestController control;
    SensorOnDesk desk(control);
    desk.sensor->reading = CCIEXYZ(114.05, 120.0, 130.67);
    LW_colorimeter_dialog window(nullptr);
    window.show();
    // The shortcut only reaches the active window, so Ctrl+C is sent after activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    // Copying works before the first reading too and gives the dashes. Lines end in CR LF, and the
    // two temperature labels are joined by a space into one line.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("CIE XYZ\r\nX: -\r\nY: -\r\nZ: -\r\nCIE xyY\r\nx: -\r\ny: -\r\nY: -\r\n"
                            "Color Temperature\r\n- K -\r\n"));
    window.onSingle_Measurment_pushButton();
    QTRY_VERIFY(!window.isBusy());
    // The second copy goes through the action directly, which does not depend on keyboard focus.
    window.copyAction()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("CIE XYZ\r\nX: 114.05\r\nY: 120.00\r\nZ: 130.67\r\nCIE xyY\r\n"
                            "x: 0.313\r\ny: 0.329\r\nY: 120.00 cd/m2\r\nColor Temperature\r\n"
                            "6,505 K 0.0000 \u0394uv\r\n"));
}

void TestColorimeterDialog::sampleColourPaintsThePatch()
{
    TestController control;
    LW_colorimeter_dialog window(nullptr);
    window.show();
    auto *group = part<QGroupBox>(window, "groupBox_sample_color");
    auto *frame = part<QWidget>(window, "sample_color_frame");
    // The patch starts hidden with its group unchecked, but the sample colour is already defined
    // as white.
    QVERIFY(!group->isChecked());
    QVERIFY(!frame->isVisible());
    QCOMPARE(window.sampleColor().rgb(), QColor(Qt::white).rgb());
    group->setChecked(true);
    QVERIFY(frame->isVisible());
    // Taking red away leaves green and blue at 255. The brightness is the largest channel, so the
    // slider checked below stays at 255.
    part<QSpinBox>(window, "colorimeter_rgb_Red_level_spinbox")->setValue(0);
    QCOMPARE(window.sampleColor().rgb(), QColor(0, 255, 255).rgb());
    // The brightness slider follows the colour's value, the colour follows it.
    auto *slider = part<QSlider>(window, "custom_white_point_brightness_verticalSlider");
    QCOMPARE(slider->value(), 255);
    // Scales the channels together: green and blue go from 255 to 128, while red stays 0 and the
    // hue is kept. The spin boxes must follow as well.
    slider->setValue(128);
    QCOMPARE(window.sampleColor().rgb(), QColor(0, 128, 128).rgb());
    QCOMPARE(part<QSpinBox>(window, "colorimeter_rgb_Green_level_spinbox")->value(), 128);
    QTest::mouseClick(part<QPushButton>(window, "custom_white_point_reset_rgb_pushButton"),
                      Qt::LeftButton);
    QCOMPARE(window.sampleColor().rgb(), QColor(Qt::white).rgb());
    QCOMPARE(part<QSpinBox>(window, "colorimeter_rgb_Red_level_spinbox")->value(), 255);
}

void TestColorimeterDialog::centredOnTheTargetDisplay()
{
    TestController control;
    CTargetDisplay display;
    _MonitorData record;
    record.desktopRect = QRect(0, 0, 800, 600);
    record.widthCm = 40;
    record.heightCm = 30;
    (void)display.SetMonitorData(record);
    // Set before the window is created, because the patch width is checked below before the window
    // is even shown.
    control.targetDisplay = &display;
    LW_colorimeter_dialog window(nullptr);
    // 800 px over 40 cm: the patch is at least 10 cm (200 px) wide.
    const QWidget *patch = part<QWidget>(window, "measurement_target_widget");
    QCOMPARE(patch->minimumWidth(), 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is placed by its frame; the platform's frame margin moves
    // the patch with it.
    const int frame = window.geometry().x() - window.x();
    const QPoint centre = patch->mapToGlobal(QPoint(patch->width() / 2, 0));
    QCOMPARE(centre.x(), 400 + frame);
}

void TestColorimeterDialog::captionRightAboveThePatch_data()
{
    QTest::addColumn<QRect>("area"); // empty: no target display
    QTest::addColumn<int>("widthCm");
    QTest::addColumn<int>("patch"); // the patch's least width
    QTest::newRow("no display") << QRect() << 0 << 200;
    QTest::newRow("10 cm smaller than the form's patch") << QRect(0, 0, 800, 600) << 40 << 200;
    // 1920 pixels over 48 cm are 40 pixels per cm, so 10 cm take 400 pixels. The row before has
    // 800 / 40 = 20 pixels per cm and needs only 200.
    QTest::newRow("10 cm larger than the form's patch") << QRect(0, 0, 1920, 1080) << 48 << 400;
}

void TestColorimeterDialog::captionRightAboveThePatch()
{
    QFETCH(QRect, area);
    QFETCH(int, widthCm);
    QFETCH(int, patch);
    TestController control;
    CTargetDisplay display;
    if (!area.isEmpty()) {
        _MonitorData record;
        record.desktopRect = area;
        record.widthCm = widthCm;
        // Derived from the width so that pixels stay square: 40 * 600 / 800 = 30 cm and 48 * 1080
        // / 1920 = 27 cm.
        record.heightCm = widthCm * area.height() / area.width();
        (void)display.SetMonitorData(record);
        control.targetDisplay = &display;
    }
    LW_colorimeter_dialog window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The caption's line, centred in its label, and the round patch, the
    // largest circle in its widget.
    const auto *caption = part<QLabel>(window, "colorimeter_measurement_area_label");
    const int lineHeight = caption->fontMetrics().height();
    const QRect label(caption->mapTo(&window, QPoint(0, 0)), caption->size());
    // The label may be taller than its text, so the line's position is worked out from the font
    // height. Measuring from the label's edge would count empty space as part of the caption.
    const int textTop = label.top() + (label.height() - lineHeight) / 2;
    const int textBottom = textTop + lineHeight;
    const QWidget *target = part<QWidget>(window, "measurement_target_widget");
    // The circle is limited by the shorter side of its widget; the rest of the longer side is
    // empty and must not count as patch.
    const int side = std::min(target->width(), target->height());
    const QRect widget(target->mapTo(&window, QPoint(0, 0)), target->size());
    const int circleTop = widget.top() + (widget.height() - side) / 2;
    const int circleBottom = circleTop + side;

    QVERIFY2(side >= patch, qPrintable(QString::number(side)));
    const QString where = QStringLiteral("text %1..%2, circle %3..%4, window %5")
                              .arg(textTop)
                              .arg(textBottom)
                              .arg(circleTop)
                              .arg(circleBottom)
                              .arg(window.height());
    // The circle may touch the caption's line but not overlap it, and the gap between them may be
    // at most 12 pixels.
    QVERIFY2(circleTop >= textBottom && circleTop - textBottom <= 12, qPrintable(where));
    // Caption and patch together in the middle of their column, clear of the
    // window's bottom edge.
    QVERIFY2(std::abs(textTop - (window.height() - circleBottom)) <= 4, qPrintable(where));
    picturefolder::save(window, QStringLiteral("colorimeter-%1").arg(patch));
}

// The test class is defined in this source file, so the generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestColorimeterDialog)
#include "tst_colorimeter_dialog.moc"
