/*
 * Drives the sensor setup dialog through its steps (zero calibration, selector position, ready
 * message) against a scripted sensor, and checks the text, picture, OK button and poll timer it
 * shows. The dialog is given no sensor: it finds the one that init hangs on the controller, so a
 * test sets the script first and constructs the dialog after, because the first screen stands as
 * soon as the constructor returns. Later the tests change the scripted position and let an OK
 * press, the poll timer or an announced move make the dialog look again. What the dialog did to
 * the sensor is read back from the script's records, such as zeroCalCalls, positionReads and led.
 */
#include "dialog_test_support.h"
#include "measure/sensors/target_sensor.h"
#include "picture_folder.h"
#include "scripted_sensor.h"
#include "test_controller.h"
#include "ui/dialogs/lw_color_sensor_setup_dialog.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The longest wait for what a selector poll (every second) or the settling
// after a move (half a second) brings: it comes far sooner, also on a busy
// machine.
constexpr int kPollWaitMs = 10000;

// Widths of the two pictures the sensor's record names by path.
constexpr int kZeroCalPictureWidth = 101;
// Differs from the width above, so a width alone tells the pictures apart: 101 is the zero
// calibration, 106 the ready step, 0 no picture.
constexpr int kReadyPictureWidth = 106;

// The fixed end of the ready screen. The sensor's own ready_message comes directly before it, so
// most checks use endsWith; with no sensor this sentence is the whole text.
const QString kReadySentence =
    QStringLiteral("The calibration sensor is now ready to take measurements.");

// Asked of the button box by its standard role, so the lookup does not depend on the button's
// caption.
QPushButton *okButton(QDialog &dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Sends a real click, which a disabled button ignores, so a caller needs OK enabled for the press
// to count. The click is handled before this returns, including any message box it opens; whatever
// answers that box has to be set up before the press.
void pressOk(QDialog &dialog)
{
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
}

// Width of the picture shown, 0 for none.
int shownPicture(QDialog &dialog)
{
    const QPixmap picture = child<QLabel>(dialog, "sensor_zero_calibration_image_label")->pixmap();
    return picture.isNull() ? 0 : picture.width();
}

// The plain text drops markup: a message given as "Put the sensor <b>face down</b>." is compared
// as "Put the sensor face down."
QString shownText(QDialog &dialog)
{
    return child<MyMultiLineLabel>(dialog, "sensor_zero_calibration_message_label")->toPlainText();
}

// Finds the timer by its behaviour, since it repeats while single-shot timers are passed over.
// Only direct children of the dialog are searched, so a timer inside one of its widgets cannot be
// taken for it.
QTimer *pollTimer(QDialog &dialog)
{
    for (QTimer *timer : dialog.findChildren<QTimer *>(Qt::FindDirectChildrenOnly)) {
        if (!timer->isSingleShot())
            return timer;
    }
    // Ends the whole run: there is no timer to return, and every caller dereferences the result.
    qFatal("no poll timer");
}

} // namespace

// Qt Test calls init before and cleanup after each data row, so rows share nothing but the picture
// folder. A slot ending in _data fills the table for the slot of the same name without that
// ending.
class TestColorSensorSetupDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void firstScreen_data();
    void firstScreen();
    void withoutStepsOkShowsReadyThenCloses_data();
    void withoutStepsOkShowsReadyThenCloses();
    void readyPictureOfEachSensor_data();
    void readyPictureOfEachSensor();
    void failedZeroCalibrationIsShownAndTriedAgain_data();
    void failedZeroCalibrationIsShownAndTriedAgain();
    void zeroCalibrationThenSelectorOnAPolledSensor_data();
    void zeroCalibrationThenSelectorOnAPolledSensor();
    void ambientSelectorFlashesUntilTurned();
    void movedSelectorIsReadOnceSettled();
    void selectorIsCheckedOncePerPress();
    void failedSelectorReadStopsItsTimer_data();
    void failedSelectorReadStopsItsTimer();
    void closingRejectsWithoutTouchingTheSensor_data();
    void closingRejectsWithoutTouchingTheSensor();
    void closingTurnsTheLedOff();
    void sensorReplacedWhileOpen();

private:
    // Lives as long as the test object, because the sensor records name files in it by path; the
    // folder is deleted with it.
    QTemporaryDir m_pictures;
    // Holds a raw pointer to m_owner in targetSensor, so it is released before m_owner.
    std::unique_ptr<TestController> m_controller;
    std::unique_ptr<CTargetSensor> m_owner;
    // A second pointer to m_owner->sensor, kept in its own type so that tests can reach the
    // script. Nothing is deleted through it, and it is null once that sensor is gone.
    ScriptedSensor *m_sensor = nullptr;
};

// Writes the pictures once for all rows. Their pixels are left unset, as the tests read only the
// width. If a check fails here, Qt Test skips the test functions, which could not tell the
// pictures apart.
void TestColorSensorSetupDialog::initTestCase()
{
    QVERIFY(m_pictures.isValid());
    QVERIFY(QImage(kZeroCalPictureWidth, 20, QImage::Format_RGB32)
                .save(m_pictures.filePath(QStringLiteral("zero.png"))));
    QVERIFY(QImage(kReadyPictureWidth, 20, QImage::Format_RGB32)
                .save(m_pictures.filePath(QStringLiteral("ready.png"))));
}

// Builds a fresh controller, owner and sensor for each row, then links them from the inside out.
// The messages and pictures are set here for all tests; abilities and positions are left to each
// test.
void TestColorSensorSetupDialog::init()
{
    m_controller = std::make_unique<TestController>();
    m_owner = std::make_unique<CTargetSensor>();
    m_sensor = new ScriptedSensor;
    m_owner->sensor = m_sensor;
    m_controller->targetSensor = m_owner.get();

    // A reference, so the assignments change the sensor's own record. A test may still replace
    // single fields afterwards, as readyPictureOfEachSensor does.
    sensor_physical_data &data = m_sensor->physicalData;
    data.zero_cal_picture = m_pictures.filePath(QStringLiteral("zero.png"));
    data.post_zero_cal_picture = m_pictures.filePath(QStringLiteral("ready.png"));
    // The tags show whether the message is treated as rich text: firstScreen expects the words
    // without them.
    data.zero_cal_message = QStringLiteral("Put the sensor <b>face down</b>.");
    data.selector_display_message = QStringLiteral("Turn the ring to the lens.");
    data.selector_ambient_message = QStringLiteral("Turn the ring to the diffuser.");
    // The space at the end matters: the dialog adds its ready sentence with no separator, giving
    // "All set. The calibration sensor is now ready...".
    data.ready_message = QStringLiteral("All set. ");
    // Fields the dialog does not show.
    data.placement_picture = m_pictures.filePath(QStringLiteral("zero.png"));
    // The odd wording makes a mix-up visible: a screen compared as a whole, such as the ready
    // text, would no longer match if one of these slipped in.
    data.preparation_message = QStringLiteral("unused preparation");
    data.ambient_message = QStringLiteral("unused ambient");
}

// Runs after a failed row too. The controller goes first because it points at the owner, and
// m_sensor is cleared so that no pointer to the last row's sensor is left.
void TestColorSensorSetupDialog::cleanup()
{
    m_controller.reset();
    m_owner.reset();
    m_sensor = nullptr;
}

// Checks what does not depend on a sensor's abilities. With SetFixedSize the layout sets the
// dialog's size, so the window follows its content and cannot be resized by hand.
void TestColorSensorSetupDialog::form()
{
    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("lw_color_sensor_setup_dialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Calibration Sensor Preparation"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    auto *buttons = child<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// The first seven columns describe the sensor and the request, the last four the screen expected
// from them. Positions are raw numbers: 1 satisfies the zero calibration step and 3 an ambient
// reading.
void TestColorSensorSetupDialog::firstScreen_data()
{
    QTest::addColumn<bool>("zeroCalSupported");
    QTest::addColumn<bool>("zeroCalibrated");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("selector");
    QTest::addColumn<bool>("polling");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("pollRunning");

    // Parts of the message rather than the whole, so that wording between them can change without
    // touching the table.
    const QStringList zeroCalText {QStringLiteral("needs to be zero calibrated"),
                                   QStringLiteral("Put the sensor face down."),
                                   QStringLiteral("Click OK when complete.")};
    // Each selector position has a picture of its own width in the scripted sensor, so the width
    // shown tells which position the dialog asks for.
    const int zeroPosition = ScriptedSensor::pictureWidth(CSensor::kSelectorZeroCalibration);
    const int displayPosition = ScriptedSensor::pictureWidth(CSensor::kSelectorDisplay);
    const int ambientPosition = ScriptedSensor::pictureWidth(CSensor::kSelectorAmbient);

    // With a selector, the picture is the one for its zero calibration position, not the 101 wide
    // one from the record. OK is on at once because the selector is already there.
    QTest::newRow("zero calibration, selector already at zero calibration")
        << true << false << false << true << false << 1 << false << zeroPosition << zeroCalText
        << true << false;
    // The same screen as the row above, but OK is off until the selector is turned.
    QTest::newRow("zero calibration, selector elsewhere")
        << true << false << false << true << false << 0 << false << zeroPosition << zeroCalText
        << false << false;
    // Without a selector, the picture comes from the record's path, and there is no position to
    // wait for, so OK is on.
    QTest::newRow("zero calibration without selector")
        << true << false << false << false << false << 0 << false << kZeroCalPictureWidth
        << zeroCalText << true << false;
    // force brings the zero calibration step back although the sensor is already calibrated; the
    // next row is the same sensor without it.
    QTest::newRow("calibrated sensor calibrated again when forced")
        << true << true << true << false << false << 0 << false << kZeroCalPictureWidth
        << zeroCalText << true << false;
    // No step is left, so the screen is empty and OK is on.
    QTest::newRow("calibrated sensor not forced") << true << true << false << false << false << 0
                                                  << false << 0 << QStringList() << true << false;
    // force cannot add a step the sensor does not support, so this row looks like a sensor with
    // nothing to do.
    QTest::newRow("forced on a sensor that has no zero calibration")
        << false << false << true << false << false << 0 << false << 0 << QStringList() << true
        << false;
    // Position 3 is wrong for a display reading, so the display picture is shown, OK is off and
    // the poll timer runs to notice the turn.
    QTest::newRow("selector at ambient for a display reading, polled")
        << false << false << false << true << true << 3 << false << displayPosition
        << QStringList {QStringLiteral("Turn the ring to the lens."),
                        QStringLiteral("Click OK when complete.")}
        << false << true;
    // The position is wrong here too, but this sensor is not polled: the timer stays off and the
    // dialog depends on announced moves.
    QTest::newRow("selector at display for an ambient reading, not polled")
        << false << false << false << true << false << 0 << true << ambientPosition
        << QStringList {QStringLiteral("Turn the ring to the diffuser."),
                        QStringLiteral("Click OK when complete.")}
        << false << false;
    // A polled sensor whose selector is already right gets no selector screen, and its timer does
    // not run.
    QTest::newRow("selector already right") << false << false << false << true << true << 3 << true
                                            << 0 << QStringList() << true << false;
}

void TestColorSensorSetupDialog::firstScreen()
{
    QFETCH(bool, zeroCalSupported);
    QFETCH(bool, zeroCalibrated);
    QFETCH(bool, force);
    QFETCH(bool, selector);
    QFETCH(bool, polling);
    QFETCH(int, position);
    QFETCH(bool, ambient);
    QFETCH(int, picture);
    QFETCH(QStringList, text);
    QFETCH(bool, okEnabled);
    QFETCH(bool, pollRunning);
    // The script must be complete before the constructor below, as the checks follow it with no
    // event loop in between.
    m_sensor->zeroCalSupported = zeroCalSupported;
    m_sensor->zeroCalibrated = zeroCalibrated;
    m_sensor->selectorSupported = selector;
    m_sensor->polling = polling;
    m_sensor->position = position;

    lw_color_sensor_setup_dialog dialog(ambient, force, nullptr);
    QCOMPARE(shownPicture(dialog), picture);
    const QString shown = shownText(dialog);
    // An empty list would make the loop below pass without checking anything, so it is taken to
    // mean that no text may be shown.
    if (text.isEmpty())
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    for (const QString &part : text)
        QVERIFY2(shown.contains(part), qPrintable(shown));
    QCOMPARE(okButton(dialog)->isEnabled(), okEnabled);
    // The timer has to exist even in rows where it does not run, since pollTimer aborts when it
    // finds none.
    QCOMPARE(pollTimer(dialog)->isActive(), pollRunning);
    if (pollRunning)
        QCOMPARE(pollTimer(dialog)->interval(), 1000);
    // Opening calibrates nothing.
    QCOMPARE(m_sensor->zeroCalCalls, 0);
}

// Without a sensor there is neither a ready message nor a picture, so the expected text shrinks to
// the fixed sentence and the width to 0.
void TestColorSensorSetupDialog::withoutStepsOkShowsReadyThenCloses_data()
{
    QTest::addColumn<bool>("withSensor");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("text");
    QTest::newRow("sensor without zero calibration or selector")
        << true << kReadyPictureWidth << QStringLiteral("All set. ") + kReadySentence;
    QTest::newRow("no sensor") << false << 0 << kReadySentence;
}

// Two presses are needed even with nothing to do: the first turns the empty screen into the ready
// screen, the second accepts.
void TestColorSensorSetupDialog::withoutStepsOkShowsReadyThenCloses()
{
    QFETCH(bool, withSensor);
    QFETCH(int, picture);
    QFETCH(QString, text);
    // Only the controller's pointer is cleared. The sensor itself lives on in m_owner, so its call
    // count can still be read at the end.
    if (!withSensor)
        m_controller->targetSensor = nullptr;

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    QCOMPARE(shownPicture(dialog), 0);
    QCOMPARE(shownText(dialog), QString());

    pressOk(dialog);
    QVERIFY(dialog.isVisible());
    QCOMPARE(shownText(dialog), text);
    QCOMPARE(shownPicture(dialog), picture);

    pressOk(dialog);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_sensor->zeroCalCalls, 0);
}

// The icon path is the input here: the dialog has to pick the ready picture from it. An icon it
// has no picture for must give an empty label, not another sensor's picture.
void TestColorSensorSetupDialog::readyPictureOfEachSensor_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("picture"); // empty: none
    const QString images = QStringLiteral(":/images/Resources/");
    QTest::newRow("i1Display 3") << images + "sensor icon_i1d3.png" << images + "i1d3 ready.png";
    QTest::newRow("i1Display") << images + "sensor icon_i1d2.png"
                               << images + "ione display ready.png";
    QTest::newRow("PR-655") << images + "sensor icon_pr655.png" << images + "pr655 ready.png";
    QTest::newRow("a sensor we have no picture of")
        << images + "sensor icon_spyder5.png" << QString();
}

// Compares the label with the resource pixel by pixel, because these pictures are not told apart
// by a chosen width.
void TestColorSensorSetupDialog::readyPictureOfEachSensor()
{
    QFETCH(QString, icon);
    QFETCH(QString, picture);
    // The drivers give no picture of their own for the ready step.
    m_sensor->physicalData.post_zero_cal_picture.clear();
    // With the record's own ready picture cleared, the icon is what remains to choose by.
    m_sensor->physicalData.sensor_icon = icon;

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    pressOk(dialog);
    QVERIFY(shownText(dialog).endsWith(kReadySentence));
    auto *label = child<QLabel>(dialog, "sensor_zero_calibration_image_label");
    if (picture.isEmpty()) {
        QVERIFY(label->pixmap().isNull());
        // Nothing to compare or save without a picture.
        return;
    }
    const QImage expected(picture);
    // A missing resource loads as a null image, and two null images compare equal, so without this
    // check a lost file would go unnoticed.
    QVERIFY(!expected.isNull());
    // Image equality includes the pixel format, and the label's pixmap may use another one than
    // the file, so it is converted first.
    QCOMPARE(label->pixmap().toImage().convertToFormat(expected.format()), expected);
    // Drawn for the picture's place in the dialog.
    QVERIFY(expected.width() <= label->minimumWidth());
    QVERIFY(expected.height() <= label->minimumHeight());
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The name keeps what follows the first underscore of the icon's base name: "sensor icon_i1d3"
    // is saved as "sensor-ready-i1d3".
    picturefolder::save(dialog,
                        QStringLiteral("sensor-ready-")
                            + QFileInfo(icon).completeBaseName().section(QLatin1Char('_'), 1));
}

// The rows differ in what follows a zero calibration that worked at last: the selector step when
// there is a selector, otherwise the ready screen.
void TestColorSensorSetupDialog::failedZeroCalibrationIsShownAndTriedAgain_data()
{
    QTest::addColumn<bool>("selector");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okEnabled");
    // The selector still sits at zero calibration after it: the next step
    // asks to turn it, with OK off until it is turned.
    QTest::newRow("then the selector")
        << true << ScriptedSensor::pictureWidth(CSensor::kSelectorDisplay)
        << QStringLiteral("Turn the ring to the lens.") << false;
    QTest::newRow("then ready") << false << kReadyPictureWidth
                                << QStringLiteral("All set. ") + kReadySentence << true;
}

// Two presses fail and must leave the dialog on the same screen, each with its own error box; the
// third succeeds and moves on.
void TestColorSensorSetupDialog::failedZeroCalibrationIsShownAndTriedAgain()
{
    QFETCH(bool, selector);
    QFETCH(int, picture);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);
    m_sensor->zeroCalSupported = true;
    m_sensor->selectorSupported = selector;
    // Puts the selector where the calibration needs it, so OK is on from the start in the row that
    // has one.
    m_sensor->position = CSensor::kSelectorZeroCalibration;
    // Used up one per call, in this order. The third call finds the list empty and succeeds.
    m_sensor->zeroCalResults = {-1003, -1000};

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    const QString zeroCalScreen = shownText(dialog);
    for (int code : {-1003, -1000}) {
        // Set up before the press, because the error box holds up the click until it is answered;
        // the result can therefore be checked right after.
        auto seen = answerNextMessageBox(QMessageBox::Ok);
        pressOk(dialog);
        QVERIFY(seen->seen);
        QCOMPARE(seen->text, ErrorMessageText(code));
        // An unchanged text shows that the step was not left, so the next press tries the
        // calibration again.
        QCOMPARE(shownText(dialog), zeroCalScreen);
        QVERIFY(dialog.isVisible());
    }
    QCOMPARE(m_sensor->zeroCalCalls, 2);

    pressOk(dialog);
    QCOMPARE(m_sensor->zeroCalCalls, 3);
    QVERIFY(dialog.isVisible());
    // Only the start is compared, as the selector screen goes on with a line about clicking OK.
    QVERIFY2(shownText(dialog).startsWith(text), qPrintable(shownText(dialog)));
    QCOMPARE(shownPicture(dialog), picture);
    QCOMPARE(okButton(dialog)->isEnabled(), okEnabled);
}

// wanted is an int column, hence the casts. It serves both as the selector's place at the start
// and as the one the second step asks for.
void TestColorSensorSetupDialog::zeroCalibrationThenSelectorOnAPolledSensor_data()
{
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("display reading")
        << false << int(CSensor::kSelectorDisplay) << QStringLiteral("Turn the ring to the lens.");
    QTest::newRow("ambient reading") << true << int(CSensor::kSelectorAmbient)
                                     << QStringLiteral("Turn the ring to the diffuser.");
}

void TestColorSensorSetupDialog::zeroCalibrationThenSelectorOnAPolledSensor()
{
    QFETCH(bool, ambient);
    QFETCH(int, wanted);
    QFETCH(QString, instruction);
    // A sensor with both a zero calibration and a polled selector: the
    // selector is watched through both steps, so OK follows it.
    m_sensor->zeroCalSupported = true;
    m_sensor->selectorSupported = true;
    m_sensor->polling = true;
    // Right for the reading but wrong for the calibration that comes first, so OK must be off at
    // the start.
    m_sensor->position = wanted;

    lw_color_sensor_setup_dialog dialog(ambient, false, nullptr);
    dialog.open();
    QVERIFY(!okButton(dialog)->isEnabled());
    // Changed without an announcement: only the poll can notice it and switch OK on.
    m_sensor->position = CSensor::kSelectorZeroCalibration;
    QTRY_VERIFY_WITH_TIMEOUT(okButton(dialog)->isEnabled(), kPollWaitMs);

    pressOk(dialog);
    QCOMPARE(m_sensor->zeroCalCalls, 1);
    QVERIFY2(shownText(dialog).startsWith(instruction), qPrintable(shownText(dialog)));
    QCOMPARE(shownPicture(dialog), ScriptedSensor::pictureWidth(wanted));
    // The selector still sits at zero calibration, which was right for the last step and is wrong
    // for this one.
    QVERIFY(!okButton(dialog)->isEnabled());
    m_sensor->position = wanted;
    QTRY_VERIFY_WITH_TIMEOUT(okButton(dialog)->isEnabled(), kPollWaitMs);

    pressOk(dialog);
    QVERIFY(shownText(dialog).endsWith(kReadySentence));
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Neither the selector step nor the ready step calibrated a second time.
    QCOMPARE(m_sensor->zeroCalCalls, 1);
}

// While a polled selector is in the wrong place, each poll sends a 1 to the LED; once it is right,
// a 0 follows. The test goes wrong, right, wrong, right to show that the dialog reacts in both
// directions before OK is pressed.
void TestColorSensorSetupDialog::ambientSelectorFlashesUntilTurned()
{
    m_sensor->selectorSupported = true;
    m_sensor->polling = true;
    m_sensor->position = CSensor::kSelectorDisplay;

    lw_color_sensor_setup_dialog dialog(true, false, nullptr);
    dialog.open();
    QTRY_VERIFY_WITH_TIMEOUT(m_sensor->led.size() >= 2, kPollWaitMs);
    // The wait above looks far more often than the one-second poll adds an entry, so the list is
    // met with exactly two.
    QCOMPARE(m_sensor->led, QList<int>({1, 1}));
    QVERIFY(!okButton(dialog)->isEnabled());

    m_sensor->position = CSensor::kSelectorAmbient;
    QTRY_VERIFY_WITH_TIMEOUT(okButton(dialog)->isEnabled(), kPollWaitMs);
    QCOMPARE(m_sensor->led.last(), 0);
    // The focus moves to OK with the turn, so the keyboard can confirm it.
    QVERIFY(okButton(dialog)->hasFocus());

    // Turned away again, OK goes off and the LED flashes again.
    m_sensor->position = CSensor::kSelectorDisplay;
    QTRY_VERIFY_WITH_TIMEOUT(!okButton(dialog)->isEnabled(), kPollWaitMs);
    QCOMPARE(m_sensor->led.last(), 1);

    m_sensor->position = CSensor::kSelectorAmbient;
    QTRY_VERIFY_WITH_TIMEOUT(okButton(dialog)->isEnabled(), kPollWaitMs);
    pressOk(dialog);
    QVERIFY(shownText(dialog).endsWith(kReadySentence));
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Covers a sensor that reports moves instead of being polled. A report does not read the position
// at once; it starts a wait, and the position is read when that has run out.
void TestColorSensorSetupDialog::movedSelectorIsReadOnceSettled()
{
    m_sensor->selectorSupported = true;
    m_sensor->position = CSensor::kSelectorAmbient;

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    QVERIFY(!okButton(dialog)->isEnabled());
    m_sensor->position = CSensor::kSelectorDisplay;
    // Opening the dialog may have read the position already, so only the difference is counted.
    const int readsBefore = m_sensor->positionReads;
    // Several moves in a row give one look once the last has settled (the
    // first one handled before the second comes).
    m_sensor->announceSelectorMove();
    QCoreApplication::processEvents();
    m_sensor->announceSelectorMove();
    QTRY_VERIFY_WITH_TIMEOUT(okButton(dialog)->isEnabled(), kPollWaitMs);
    // Longer than the half second of settling, so a second read started by either move would have
    // happened before the count.
    QTest::qWait(700);
    QCOMPARE(m_sensor->positionReads - readsBefore, 1);
    QCOMPARE(shownPicture(dialog), ScriptedSensor::pictureWidth(CSensor::kSelectorDisplay));

    // The way back works alike: after the selector settles in the wrong place, OK goes off again.
    m_sensor->position = CSensor::kSelectorAmbient;
    m_sensor->announceSelectorMove();
    QTRY_VERIFY_WITH_TIMEOUT(!okButton(dialog)->isEnabled(), kPollWaitMs);
}

// OK being on is not proof enough: the press reads the position once more before it leaves the
// selector step.
void TestColorSensorSetupDialog::selectorIsCheckedOncePerPress()
{
    m_sensor->selectorSupported = true;
    m_sensor->position = CSensor::kSelectorAmbient;

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    m_sensor->position = CSensor::kSelectorDisplay;
    m_sensor->announceSelectorMove();
    QTRY_VERIFY_WITH_TIMEOUT(okButton(dialog)->isEnabled(), kPollWaitMs);

    // Turned away unannounced: the press reads it and stays on this step.
    m_sensor->position = CSensor::kSelectorAmbient;
    // Kept to compare with, as staying on the step must leave the text unchanged.
    const QString selectorScreen = shownText(dialog);
    pressOk(dialog);
    QCOMPARE(shownText(dialog), selectorScreen);
    QVERIFY(dialog.isVisible());

    m_sensor->position = CSensor::kSelectorDisplay;
    pressOk(dialog);
    QVERIFY(shownText(dialog).endsWith(kReadySentence));
    // Once confirmed, the selector is not asked again.
    m_sensor->position = CSensor::kSelectorAmbient;
    // Closes the dialog although the selector is now in the wrong place, because the ready step
    // does not look at it.
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// A position can be read by either of two timers, the repeating poll or the one started by a move;
// a failed read has to end both.
void TestColorSensorSetupDialog::failedSelectorReadStopsItsTimer_data()
{
    QTest::addColumn<bool>("polling");
    QTest::newRow("poll timer") << true;
    QTest::newRow("update timer") << false;
}

void TestColorSensorSetupDialog::failedSelectorReadStopsItsTimer()
{
    QFETCH(bool, polling);
    m_sensor->selectorSupported = true;
    m_sensor->polling = polling;
    m_sensor->position = CSensor::kSelectorAmbient;

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    // A negative position stands for a failed read: its value is the error code whose text the box
    // must show.
    m_sensor->position = -1003;
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    // A polled sensor meets the failure on its own, the other one reads only after a move is
    // announced.
    if (!polling)
        m_sensor->announceSelectorMove();
    QTRY_VERIFY_WITH_TIMEOUT(seen->seen, kPollWaitMs);
    QCOMPARE(seen->text, ErrorMessageText(-1003));
    QVERIFY(!pollTimer(dialog)->isActive());
    // One box only: the timer does not come back on its own.
    auto another = answerNextMessageBox(QMessageBox::Ok, false, 2500);
    // Outlasts the 2500 given above and two poll periods, so a timer still running would have met
    // the failing position again and raised another box.
    QTest::qWait(2600);
    QVERIFY(!another->seen);
    // With no position read, the dialog cannot tell that the selector is right, so OK stays off.
    QVERIFY(!okButton(dialog)->isEnabled());
    QVERIFY(dialog.isVisible());
}

// Three ways to close times two steps gives six rows. One press is enough to reach the ready step,
// as the sensor has no selector in this test.
void TestColorSensorSetupDialog::closingRejectsWithoutTouchingTheSensor_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("presses");
    for (const char *how : {"Cancel", "Escape", "close"}) {
        QTest::addRow("%s on the zero calibration step", how) << QString::fromLatin1(how) << 0;
        QTest::addRow("%s on the ready step", how) << QString::fromLatin1(how) << 1;
    }
}

void TestColorSensorSetupDialog::closingRejectsWithoutTouchingTheSensor()
{
    QFETCH(QString, how);
    QFETCH(int, presses);
    m_sensor->zeroCalSupported = true;

    lw_color_sensor_setup_dialog dialog(false, false, nullptr);
    dialog.open();
    for (int i = 0; i < presses; ++i)
        pressOk(dialog);
    // Taken before closing: 0 on the first step, 1 on the ready step. Closing must leave it there.
    const int calls = m_sensor->zeroCalCalls;
    closeWithoutAccepting(dialog, how);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_sensor->zeroCalCalls, calls);
    // A rejected dialog does not undo a calibration: after one press the sensor stays calibrated.
    QCOMPARE(m_sensor->zeroCalibrated, presses > 0);
}

// Leaves the dialog while the LED is flashing. The inner block ends the dialog's life before the
// last check, so both closing and destruction have had their turn at the LED.
void TestColorSensorSetupDialog::closingTurnsTheLedOff()
{
    m_sensor->selectorSupported = true;
    m_sensor->polling = true;
    m_sensor->position = CSensor::kSelectorAmbient;
    {
        lw_color_sensor_setup_dialog dialog(false, false, nullptr);
        dialog.open();
        // Waits for a first flash; without one, the 0 expected at the end would not show that an
        // LED that was on is switched off.
        QTRY_VERIFY_WITH_TIMEOUT(!m_sensor->led.isEmpty(), kPollWaitMs);
        QCOMPARE(m_sensor->led.last(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    QCOMPARE(m_sensor->led.last(), 0);
}

// The dialog must ask the controller's owner for the sensor each time rather than keep a pointer.
// Use of the deleted sensor would show as a crash or a memory checker's report, not as a failed
// comparison.
void TestColorSensorSetupDialog::sensorReplacedWhileOpen()
{
    m_sensor->selectorSupported = true;
    m_sensor->polling = true;
    m_sensor->position = CSensor::kSelectorAmbient;
    {
        lw_color_sensor_setup_dialog dialog(false, false, nullptr);
        dialog.open();
        // A new detection replaces the sensor under the open dialog; its
        // timers and its end must not reach the old one.
        delete m_owner->sensor;
        // Cleared along with the deletion, so that both the dialog and cleanup find no sensor
        // instead of a dangling pointer.
        m_owner->sensor = nullptr;
        m_sensor = nullptr;
        // Longer than one poll period, so the timer fires at least once with the sensor gone.
        QTest::qWait(1200);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
}

// Creates the QApplication that widgets need. The include after it brings in the meta-object code,
// necessary because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestColorSensorSetupDialog)
#include "tst_color_sensor_setup_dialog.moc"
