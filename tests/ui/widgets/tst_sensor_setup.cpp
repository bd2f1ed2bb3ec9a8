// Getting the current sensor ready: when the preparation dialog and the
// display technology question are asked, what reaches the sensor, and the
// one-time preparation note.

#include "../../measure/sensors/stub_sensor.h"
#include "colour/preferences.h"
#include "display/target_display.h"
#include "measure/sensors/target_sensor.h"
#include "modal_answer.h"
#include "test_controller.h"
#include "ui/widgets/sensor_setup.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A sensor whose preparation answers the test sets, and that records what
// it was told of the screen.
class SetupSensor : public StubSensor
{
public:
    // The defaults describe a sensor that needs no preparation, so a test switches on just the
    // feature it is about.
    bool zeroCal = false;
    bool zeroCalibrated = false;
    bool selector = false;
    int position = kSelectorDisplay;
    bool gamutSelection = false;
    bool preparationWarning = false;
    QString preparationText = QStringLiteral("Take the cap off the lens.");

    // These start values mean that nothing was told. The cancelled row of displayTechnology
    // expects to find both of them unchanged.
    int screenTold = -1;
    int gamutTold = -2;

    // Takes the sensor's own screen enum but the display's gamut enum, so the caller has to
    // translate the screen type and can pass the gamut on as it is.
    int SetScreenType(typeSensorScreen screen,
                      CTargetDisplay::typeMonitorColorGamutType gamut) override
    {
        screenTold = screen;
        gamutTold = gamut;
        return 0;
    }
    // Fills in only the preparation text, which the note is expected to show word for word.
    int GetSensorPhyscalData(sensor_physical_data &data) override
    {
        data.preparation_message = preparationText;
        return 0;
    }
    bool SupportsZeroCal() override { return zeroCal; }
    bool IsZeroCalibrated() override { return zeroCalibrated; }
    bool DoesSensorSupportMeasurementSelector() override { return selector; }
    int GetSensorMeasurementSelectorPosition() override { return position; }
    bool GetSensorSupportsDisplayGamutSelection() override { return gamutSelection; }
    bool GetSensorSupportsUserPreparationWarning() override { return preparationWarning; }
};

// Records the dialogs' calls and gives the answers the test sets.
struct DialogCalls
{
    int preparations = 0;
    bool ambientAsked = false;
    bool zeroCalAgainAsked = false;
    bool preparationAccepted = true;
    int questions = 0;
    bool technologyAccepted = true;
    // The answers given to the technology question, in the display's enums; tests may change them
    // up to the moment the question is asked.
    CTargetDisplay::typeMonitorScreenType screenChosen = CTargetDisplay::kScreenLCD;
    CTargetDisplay::typeMonitorColorGamutType gamutChosen = CTargetDisplay::kGamutWideRGBLED;
};

} // namespace

class TestSensorSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void preparationDialog_data();
    void preparationDialog();
    void noSensorNoDialog();
    void withoutTheDialogsAStepThatNeedsOneEnds();
    void displayTechnology_data();
    void displayTechnology();
    void preparationNoteOncePerSensor();
    void preparationNoteSilencedForGood();

private:
    void installDialogs();

    QTemporaryDir m_home;
    std::unique_ptr<CPreferences> m_preferences;
    std::unique_ptr<CTargetDisplay> m_display;
    std::unique_ptr<CTargetSensor> m_owner;
    // A second pointer to the sensor that hangs on m_owner, kept to reach the stub's fields. It
    // has to be cleared whenever that sensor is deleted.
    SetupSensor *m_sensor = nullptr;
    std::unique_ptr<TestController> m_controller;
    DialogCalls m_calls;
};

void TestSensorSetup::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestSensorSetup::init()
{
    m_preferences = std::make_unique<CPreferences>();
    // Keeps a message silenced in one test from being saved and read back by the next.
    m_preferences->SetWritePreferencesOnClose(false);
    m_display = std::make_unique<CTargetDisplay>();
    m_owner = std::make_unique<CTargetSensor>();
    m_sensor = new SetupSensor;
    m_owner->sensor = m_sensor;
    // The sensor is reachable both through this global and through the controller, so both are
    // pointed at the same object.
    pTargetSensor = m_owner.get();
    m_controller = std::make_unique<TestController>();
    m_controller->preferences = m_preferences.get();
    m_controller->targetDisplay = m_display.get();
    m_controller->targetSensor = m_owner.get();
    // Clears the counters and restores the accepting answers, so that no test sees the calls of
    // the one before.
    m_calls = DialogCalls();
    installDialogs();
}

void TestSensorSetup::cleanup()
{
    // The order matters. The callbacks capture this test object and go first; the controller goes
    // before the objects it points to, and the global pointer is cleared before its target is
    // destroyed.
    SetSensorPreparationDialogs({});
    m_controller.reset();
    pTargetSensor = nullptr;
    m_owner.reset();
    m_display.reset();
    m_preferences.reset();
}

void TestSensorSetup::installDialogs()
{
    SensorPreparationDialogs dialogs;
    // The callbacks read m_calls when they are called, not when they are installed, so a test can
    // still set its answers after init().
    dialogs.prepareSensor = [this](bool ambient, bool zeroCalAgain, QWidget *) {
        ++m_calls.preparations;
        m_calls.ambientAsked = ambient;
        m_calls.zeroCalAgainAsked = zeroCalAgain;
        return m_calls.preparationAccepted;
    };
    dialogs.selectDisplayTechnology = [this](QWidget *,
                                             CTargetDisplay::typeMonitorScreenType &screen,
                                             CTargetDisplay::typeMonitorColorGamutType &gamut) {
        ++m_calls.questions;
        // The choice is written even when the answer is a refusal. The cancelled row can thus show
        // that the caller drops it and does not pass it to the sensor.
        screen = m_calls.screenChosen;
        gamut = m_calls.gamutChosen;
        return m_calls.technologyAccepted;
    };
    SetSensorPreparationDialogs(dialogs);
}

void TestSensorSetup::preparationDialog_data()
{
    QTest::addColumn<bool>("zeroCal");
    QTest::addColumn<bool>("zeroCalibrated");
    QTest::addColumn<bool>("zeroCalAgain");
    QTest::addColumn<bool>("selector");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("result");

    // Without a selector the position has no say and is left at 0. With one, 0 is the place for
    // the display and 3 the place for ambient light.
    QTest::newRow("nothing to prepare")
        << false << false << false << false << 0 << false << true << false << 0;
    QTest::newRow("zero calibration needed")
        << true << false << false << false << 0 << false << true << true << 0;
    QTest::newRow("zero calibrated already")
        << true << true << false << false << 0 << false << true << false << 0;
    // Differs from the row above only in zeroCalAgain: asking for it again opens the dialog
    // although the sensor is calibrated already.
    QTest::newRow("zero calibration again")
        << true << true << true << false << 0 << false << true << true << 0;
    QTest::newRow("selector at the display")
        << false << false << false << true << 0 << false << true << false << 0;
    QTest::newRow("selector wrong for the display")
        << false << false << false << true << 3 << false << true << true << 0;
    // Position 0, right for the display two rows above, is wrong as soon as ambient light is to be
    // measured.
    QTest::newRow("selector wrong for ambient light")
        << false << false << false << true << 0 << true << true << true << 0;
    QTest::newRow("selector at ambient")
        << false << false << false << true << 3 << true << true << false << 0;
    // The dialog is opened once and refused, so the call counts as asked and still gives -1.
    QTest::newRow("cancelled") << true << false << false << false << 0 << false << false << true
                               << -1;
}

void TestSensorSetup::preparationDialog()
{
    QFETCH(bool, zeroCal);
    QFETCH(bool, zeroCalibrated);
    QFETCH(bool, zeroCalAgain);
    QFETCH(bool, selector);
    QFETCH(int, position);
    QFETCH(bool, ambient);
    QFETCH(bool, accepted);
    QFETCH(bool, asked);
    QFETCH(int, result);
    m_sensor->zeroCal = zeroCal;
    m_sensor->zeroCalibrated = zeroCalibrated;
    m_sensor->selector = selector;
    m_sensor->position = position;
    m_calls.preparationAccepted = accepted;

    QCOMPARE(DoSensorSetupDialog(ambient, zeroCalAgain, nullptr), result);
    // An exact count, so a dialog opened twice fails as well as one that is not opened.
    QCOMPARE(m_calls.preparations, asked ? 1 : 0);
    // If no dialog was opened the recorded arguments are just their start values, and comparing
    // them would say nothing.
    if (asked) {
        QCOMPARE(m_calls.ambientAsked, ambient);
        QCOMPARE(m_calls.zeroCalAgainAsked, zeroCalAgain);
    }
}

void TestSensorSetup::noSensorNoDialog()
{
    // Taken off its owner before it is deleted, so the owner is not left pointing at a dead sensor
    // when cleanup() runs.
    m_owner->sensor = nullptr;
    delete m_sensor;
    m_sensor = nullptr;
    // Asks for a new zero calibration, which would open the dialog if there were a sensor; the
    // missing sensor has to be noticed first.
    QCOMPARE(DoSensorSetupDialog(false, true, nullptr), -1);
    QCOMPARE(SetupSensorToCurrentDisplayTypeAndColorGamut(nullptr), -1);
    QCOMPARE(m_calls.preparations, 0);
    QCOMPARE(m_calls.questions, 0);
}

void TestSensorSetup::withoutTheDialogsAStepThatNeedsOneEnds()
{
    // Replaces the callbacks that init() installed with empty ones.
    SetSensorPreparationDialogs({});
    m_sensor->zeroCal = true;
    // A dialog that is needed but not installed gives the same -1 as one the user cancelled, so
    // the caller does not go on with an unprepared sensor.
    QCOMPARE(DoSensorSetupDialog(false, false, nullptr), -1);
    m_sensor->gamutSelection = true;
    // -2 is also the code for a cancelled question; -1 from this function means that there is no
    // sensor.
    QCOMPARE(SetupSensorToCurrentDisplayTypeAndColorGamut(nullptr), -2);
    QCOMPARE(m_sensor->screenTold, -1); // the sensor was told nothing
}

void TestSensorSetup::displayTechnology_data()
{
    QTest::addColumn<bool>("gamutSelection");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("chosenScreen");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("screenTold");
    QTest::addColumn<int>("gamutTold");

    // The target display's gamut is unknown (no monitor): a sensor that can
    // tell gamuts apart asks the user.
    QTest::newRow("asked, LCD") << true << true << int(CTargetDisplay::kScreenLCD) << 0 << 1
                                << int(CSensor::kScreenLCD)
                                << int(CTargetDisplay::kGamutWideRGBLED);
    // The user's choice comes in the display's enum and must reach the sensor as the matching
    // value of the sensor's own enum.
    QTest::newRow("asked, CRT") << true << true << int(CTargetDisplay::kScreenCRT) << 0 << 1
                                << int(CSensor::kScreenCRT)
                                << int(CTargetDisplay::kGamutWideRGBLED);
    // The chosen screen of 0 plays no part here: after a refusal the sensor must keep its start
    // values of -1 and -2.
    QTest::newRow("asked, cancelled") << true << false << 0 << -2 << 1 << -1 << -2;
    // Undetermined screen type counts as LCD for the sensor.
    QTest::newRow("not asked") << false << true << 0 << 0 << 0 << int(CSensor::kScreenLCD)
                               << int(CTargetDisplay::kGamutUndetermined);
}

void TestSensorSetup::displayTechnology()
{
    QFETCH(bool, gamutSelection);
    QFETCH(bool, accepted);
    QFETCH(int, chosenScreen);
    QFETCH(int, result);
    QFETCH(int, questions);
    QFETCH(int, screenTold);
    QFETCH(int, gamutTold);
    m_sensor->gamutSelection = gamutSelection;
    m_calls.technologyAccepted = accepted;
    m_calls.screenChosen = CTargetDisplay::typeMonitorScreenType(chosenScreen);

    QCOMPARE(SetupSensorToCurrentDisplayTypeAndColorGamut(nullptr), result);
    QCOMPARE(m_calls.questions, questions);
    QCOMPARE(m_sensor->screenTold, screenTold);
    QCOMPARE(m_sensor->gamutTold, gamutTold);
}

void TestSensorSetup::preparationNoteOncePerSensor()
{
    m_sensor->preparationWarning = true;
    // Presses Ok without ticking the check box, so the note counts as read for this sensor but not
    // as silenced for good.
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    DoSensorNeedsUserPreparationWarning(nullptr);
    QVERIFY(seen->seen);
    QCOMPARE(seen->text, m_sensor->preparationText);
    QCOMPARE(seen->icon, QMessageBox::Information);
    QVERIFY(seen->hasCheckBox);
    // 1 is the number under which the preferences keep this note; preparationNoteSilencedForGood()
    // finds the same one set after a tick.
    QVERIFY(!m_preferences->IsDontShowAgainMessageSet(1));

    // The same sensor object does not ask again.
    seen = answerNextMessageBox(QMessageBox::Ok, false, 300);
    DoSensorNeedsUserPreparationWarning(nullptr);
    // 350 ms outlast the 300 ms given to the helper, so it is no longer waiting for a box when the
    // next one is set up.
    QTest::qWait(350);
    QVERIFY(!seen->seen);

    // Nor does a sensor without a note.
    m_sensor->preparationWarning = false;
    m_sensor->SetSensorNeedsUserPreparationWarningCompleted(true);
    seen = answerNextMessageBox(QMessageBox::Ok, false, 300);
    DoSensorNeedsUserPreparationWarning(nullptr);
    QTest::qWait(350);
    QVERIFY(!seen->seen);
}

void TestSensorSetup::preparationNoteSilencedForGood()
{
    m_sensor->preparationWarning = true;
    // The second argument ticks the check box before Ok is pressed, the one difference from the
    // first note in preparationNoteOncePerSensor().
    auto seen = answerNextMessageBox(QMessageBox::Ok, true);
    DoSensorNeedsUserPreparationWarning(nullptr);
    QVERIFY(seen->seen);
    // The tick must be in the preferences as soon as the call returns, because the next call is
    // decided by it.
    QVERIFY(m_preferences->IsDontShowAgainMessageSet(1));

    // A new sensor object would ask, but the user said no more.
    m_sensor->SetSensorNeedsUserPreparationWarningCompleted(true);
    seen = answerNextMessageBox(QMessageBox::Ok, false, 300);
    DoSensorNeedsUserPreparationWarning(nullptr);
    QTest::qWait(350);
    QVERIFY(!seen->seen);
}

QTEST_MAIN(TestSensorSetup)
#include "tst_sensor_setup.moc"
