// The preferences dialog over a settings record of its own, scripted
// instrument programs and scripted serial ports (the machine's ports are
// never listed or opened): the form, loading and storing every field, what
// takes effect at once and what only on OK, Defaults, the language notice,
// the sensor and serial-port controls, the profile folder, the controls a
// desk without such monitors disables, and the size.

#include "../dialogs/dialog_test_support.h"
#include "../dialogs/monitor_on_desk.h"
#include "context_recorder.h"
#include "display/multi_monitor.h"
#include "preferences_bench.h"
#include "services/language.h"
#include "services/string_resource.h"
#include "shown_text.h"
#include "ui/reports/lw_preferences_dialog.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

using Setup = std::function<void(CPreferences &)>;

// A one-byte setting of the record, read and written directly.
struct Field
{
    // Pointer to a data member, applied as `bench.prefs.get()->*field.member`. One test function
    // can so read and write whichever byte its data row names, without going through a setter that
    // might treat the value differently.
    unsigned char PrefRec::*member = nullptr;
};

// Answers every message box that opens while it lives: a question with
// `questionAnswer`, any other box with OK. Records what each said.
class MessageBoxes
{
public:
    // Polling is needed because a message box blocks its caller in a nested event loop, and a
    // timer still fires there. The lambda holds `this`, which stays valid because the connection
    // ends with m_timer, a member of the same object. m_timer is declared after `shown`, so it is
    // destroyed first and no tick can append to a list that is already gone.
    explicit MessageBoxes(QMessageBox::StandardButton questionAnswer = QMessageBox::Yes)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, questionAnswer] {
            // The preferences dialog is itself modal, so it is the active modal widget while no
            // box is open. The cast then gives null and the tick does nothing.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            SeenMessageBox seen;
            seen.seen = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.buttons = box->standardButtons();
            // A box may have no default button. The field then keeps the value it got when `seen`
            // was created, instead of a null button being looked up.
            if (box->defaultButton())
                seen.defaultButton = box->standardButton(box->defaultButton());
            // The entry is recorded before the button is pressed, because the press closes the box
            // and lets the code waiting behind it go on.
            shown.append(seen);
            // A Yes button marks a box as a question. The Defaults question offers Yes and No and
            // gets `questionAnswer`; the language notice has an OK button alone and gets OK.
            pressMessageBoxButton(box,
                                  box->button(QMessageBox::Yes) ? questionAnswer : QMessageBox::Ok);
        });
        m_timer.start();
    }
    QList<SeenMessageBox> shown;

private:
    QTimer m_timer;
};

// Runs the dialog as the main window does, with `act` inside its loop; the
// result of exec(). A dialog that `act` leaves open is rejected after a while.
int runModal(LW_Preferences_Dialog &dialog, const std::function<void()> &act)
{
    // A zero timeout queues `act` until exec() runs its event loop, so it works on a dialog that
    // is really open. The function object is copied into the timer, but what it captured by
    // reference must live until exec() returns.
    QTimer::singleShot(0, &dialog, act);
    // Ends the loop when `act` returns early, for instance after a failed check, or forgets to
    // close the dialog. exec() then returns Rejected after 15 seconds instead of blocking the
    // whole run. With the dialog as context object, the timer is dropped if the dialog is
    // destroyed earlier.
    QTimer::singleShot(15000, &dialog, &QDialog::reject);
    return dialog.exec();
}

// An empty `act` means nothing is touched before OK. The button is pressed in the same queued
// call, after `act`, so whatever `act` picked is in the controls when the dialog stores them.
int runAndAccept(LW_Preferences_Dialog &dialog, const std::function<void()> &act = {})
{
    return runModal(dialog, [&] {
        if (act)
            act();
        clickButtonBox(dialog, QDialogButtonBox::Ok);
    });
}

// A control's state as text: a combo box's current data ("" with no current
// entry), "1" or "0" for a button.
QString state(QWidget &dialog, const QString &name)
{
    QWidget *w = child<QWidget>(dialog, qPrintable(name));
    // The combo box is tried first, then any kind of button, so check boxes and radio buttons
    // share the second branch. An unselected combo box gives an empty string, which differs from
    // "0", the data of entries such as "None" or "Never".
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentIndex() < 0 ? QString() : box->currentData().toString();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // qFatal() ends the program, so a wrongly chosen control cannot pass as an empty state. The
    // return after it is there only for the compiler.
    qFatal("no state for %s", qPrintable(name));
    return {};
}

// "name=value;name=value": each control in the state given.
QString states(QWidget &dialog, const QString &controls)
{
    QStringList out;
    for (const QString &item : controls.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Whatever follows "=" is ignored, so an expected string can be passed in and compared
        // with the result directly. A bare name works too, since section() returns the whole item
        // when there is no "=": "ui_language_comboBox" comes back as "ui_language_comboBox=0" when
        // Auto is selected.
        const QString name = item.section(QLatin1Char('='), 0, 0);
        out << name + QLatin1Char('=') + state(dialog, name);
    }
    return out.join(QLatin1Char(';'));
}

// Sets each control of "name=value;..." as the user would: picks the combo
// entry with that data, clicks a button whose state differs.
void pick(QWidget &dialog, const QString &controls)
{
    // Items are applied from left to right, and an empty string has no items, so a row with an
    // empty choice changes nothing.
    for (const QString &item : controls.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const QString value = item.section(QLatin1Char('='), 1);
        QWidget *w = child<QWidget>(dialog, qPrintable(name));
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            // The entry data are numbers, hence toInt(). "preferences_CalibrationSteps_comboBox=8"
            // looks for the entry whose data is 8, not for the one at index 8.
            const int index = box->findData(value.toInt());
            // A failed check here leaves this helper only. The failure is recorded, while the
            // calling test goes on until its own next check.
            QVERIFY2(index >= 0, qPrintable(item));
            // Emits the change signal only when the index really changes. Picking an entry that is
            // already current needs the activated() signal instead, as unlistedPortPickedAsNone()
            // does it.
            box->setCurrentIndex(index);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A checked radio button in an exclusive group stays checked when clicked, so "=0"
            // alone does not clear it. For "first=0;second=1" the first click has no effect and
            // the second moves the check mark, which clears the first button. A disabled button
            // ignores click() altogether.
            if (button->isChecked() != (value == QLatin1String("1")))
                button->click();
        }
    }
}

QStringList entries(QComboBox *box)
{
    // Each entry becomes "text=data", in list order, so one comparison covers the wording, the
    // stored number and the position.
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << QStringLiteral("%1=%2").arg(box->itemText(i), box->itemData(i).toString());
    return out;
}

QByteArray recordBytes(const CPreferences &prefs)
{
    // Serializes the whole record into memory. Comparing two such arrays also catches a change in
    // a setting that the dialog does not show, which comparing single fields would miss.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // With the stream version pinned, the encoding of Qt types does not depend on the Qt release
    // the test is built with.
    stream.setVersion(QDataStream::Qt_4_8);
    if (prefs.WriteFile(stream) != 0)
        qFatal("record not written");
    return bytes;
}

QByteArray fileBytes(CPreferences &prefs)
{
    // Writes the record before reading the file back, so each call returns the present state of
    // the record, not what an earlier write left. The file stays on disk afterwards, and the
    // caller has to remove it.
    if (prefs.WritePreferencesData() != 0)
        qFatal("settings file not written");
    QFile file(prefs.GetPreferencesFileNameAndPath());
    if (!file.open(QIODevice::ReadOnly))
        qFatal("settings file not read");
    return file.readAll();
}

// Every setting the dialog shows, away from its default.
void everySettingChanged(CPreferences &p)
{
    // The numbers here each have an entry or button in the dialog: 91 days and 16 steps are in the
    // lists, and lock level 2 has the third button. An untouched OK therefore has to read them
    // back from the controls.
    p.SetRecalibrationPeriod(91);
    p.SetCalibrationSteps(16);
    p.SetUILanguageIndex(3);
    p.SetOSDLockLevel(2);
    p.SetCalibrationPriority(1);
    p.SetPrimaryColorSource(0);
    p.SetLuminanceUnits(1);
    p.SetAutoSaveICC(false);
    p.SetUseLinuxXRR_LUT_API(0);
    p.SetAverageLowLightMeasurements(false);
    // The two check boxes share this one byte: 1 stands for the check at launch and 2 for the one
    // at login. The value 2 is login alone, and 3 would be both.
    p.SetCheckCalibrationStatusOnLaunch(2);
    p.SetAutoLoadMCSOnTargetChange(false);
    p.SetICCAfterCalibration(false);
    p.SetSetProfileAsDefault(false);
    p.SetUseAutoLuminanceIfAvailable(false);
    p.SetUseExtendedLuminanceStabilizationTime(1);
    p.SetDelayGammaLoader(1);
    p.SetAutoCheckForUpdates(false);
    // Port 2 is the second scripted port, "ttyUSB1"; 0 is "None".
    p.SetRS232COMPortIndex(2);
    p.SetICCProfileLocation(QStringLiteral("/srv/profiles"));
}

// Stored values that no entry or button of the dialog carries.
void valuesWithoutAnEntry(CPreferences &p)
{
    // The lists and groups end below or skip these numbers. Steps are 52, 32, 16 or 8, so 20 has
    // no entry; languages run from 0 to 7, so 9 has none; lock levels run from 0 to 2, so 7 has no
    // button.
    p.SetCalibrationSteps(20);
    p.SetRecalibrationPeriod(5);
    p.SetUILanguageIndex(9);
    p.SetOSDLockLevel(7);
    p.SetCalibrationPriority(4);
    p.SetPrimaryColorSource(5);
    p.SetLuminanceUnits(3);
    p.SetUseLinuxXRR_LUT_API(2);
    p.SetRS232COMPortIndex(7);
}

// The monitors of the last desktop enumeration: one of a model file on an
// in-process desk (none without a file), handed out by the controller.
struct MonitorsOnDesk
{
    explicit MonitorsOnDesk(const QString &modelFile)
    {
        // The monitor has to be on the desk before scan() and the enumeration below, which work on
        // what is there at that moment. An empty file name leaves the desk bare, and the same
        // calls then run with nothing to find.
        if (!modelFile.isEmpty())
            fx.addI2c(desktest::loadModel(qPrintable(modelFile)), QStringLiteral("m"),
                      desktest::freshSerial("PREF"));
        fx.scan();
        // The three calls build on one another: the desktop's displays first, then the automatic
        // enumeration, then the data read from the monitors.
        monitors.EnumerateDesktop();
        monitors.AutoEnumerate();
        monitors.RepopulateWithDDCCIData();
    }
    // Members are built in this order and destroyed in reverse, so the desk and the interface
    // table exist before `monitors` is made and are still there when it goes.
    desktest::DeskFixture fx;
    monitortest::InterfaceTable table;
    CMultiMonitor monitors;
};

const QString kI1d3Icon = QStringLiteral(":/images/Resources/sensor icon_i1d3.png");
const QString kPr655Icon = QStringLiteral(":/images/Resources/sensor icon_pr655.png");

bool showsPicture(QWidget &dialog, const QString &path)
{
    // An empty path asks for no picture at all. Otherwise the images are compared, as QPixmap has
    // no comparison of its own. If the expected resource cannot be loaded, its null image differs
    // from the shown one and the answer is false.
    const QPixmap shown = child<QLabel>(dialog, "label_sensor_icon")->pixmap();
    if (path.isEmpty())
        return shown.isNull();
    return !shown.isNull() && shown.toImage() == QPixmap(path).toImage();
}

QString sensorLabels(QWidget &dialog)
{
    // Joined as "model|serial", so one comparison checks both labels. "N/A|N/A" is the text with
    // no sensor.
    return child<QLabel>(dialog, "preferences_SensorModelName_label")->text() + QLatin1Char('|')
        + child<QLabel>(dialog, "preferences_SensorSerialNumber_label")->text();
}

bool portRowVisible(QWidget &dialog)
{
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for both
    // in the tests that do not show the dialog, and on a tab page that is not in front.
    const bool label = !child<QLabel>(dialog, "preferences_com_port_label")->isHidden();
    const bool box = !child<QComboBox>(dialog, "preferences_com_port_comboBox")->isHidden();
    if (label != box)
        qFatal("the serial-port caption and box differ");
    return box;
}

void chooseSensor(QWidget &dialog, int type)
{
    // The entries are not sorted by type number, so the index is looked up by data: type 3 is the
    // first entry. The dialog reacts to the change of index, which means that choosing the type
    // already shown does nothing.
    QComboBox *types = child<QComboBox>(dialog, "preferences_SensorType_comboBox");
    types->setCurrentIndex(types->findData(type));
}

} // namespace

// QTest::addColumn() and QFETCH need both types known to the meta-type system. The macro
// specializes a template of Qt's, so it has to stand outside the unnamed namespace and after the
// type definitions.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Field)

class TestLwPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this slot once before the tests and then calls the others in the order declared.
    // A slot ending in _data fills the table for the test of the same name, which runs once per
    // row.
    void initTestCase();
    void form();
    void focusChain();
    void translationContexts();
    void listEntries_data();
    void listEntries();
    void fieldThroughTheDialog_data();
    void fieldThroughTheDialog();
    void untouchedOkKeepsTheFile_data();
    void untouchedOkKeepsTheFile();
    void leavingStoresNothing_data();
    void leavingStoresNothing();
    void defaultsAnsweredNo();
    void defaultsStayAfterCancel();
    void defaultsMoveThePortToNone();
    void languageNotice_data();
    void languageNotice();
    void portListIsTheProgramsList_data();
    void portListIsTheProgramsList();
    void choosingAPortTakesEffectAtOnce();
    void openingReselectsOnAStoredPort_data();
    void openingReselectsOnAStoredPort();
    void unlistedPortPickedAsNone();
    void choosingASensor_data();
    void choosingASensor();
    void sensorTextIsShownAsItReads_data();
    void sensorTextIsShownAsItReads();
    void autoDetect_data();
    void autoDetect();
    void withoutASensorOwner();
    void profileFolder_data();
    void profileFolder();
    void controlsForMonitorsOnTheDesk_data();
    void controlsForMonitorsOnTheDesk();
    void defaultsReachDisabledControls();
    void opensSmallestOnTheFirstTab();
};

void TestLwPreferencesDialog::initTestCase()
{
    // Set before any settings record reads its file.
    testHome();
}

void TestLwPreferencesDialog::form()
{
    // The dialog takes no arguments and finds its settings, sensors and monitors through what the
    // bench sets up. The bench must therefore be made first, and being declared first it also
    // outlives the dialog. The same order is kept in the other tests.
    PreferencesBench bench;
    LW_Preferences_Dialog dialog;

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lumenvale II Preferences"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QStringList pages;
    // The object names say nothing about the order or topic of the pages ("tab_4" comes first), so
    // each is checked together with its title.
    for (int i = 0; i < tabs->count(); ++i)
        pages << tabs->widget(i)->objectName() + QLatin1Char('=') + tabs->tabText(i);
    QCOMPARE(pages,
             (QStringList {"tab_4=Calibration Sensor", "CalibrationOptions=Calibration",
                           "tab_2=ICC Profile", "tab=Interface", "tab_3=Display"}));

    // Storage location and gamma loader exist but are never shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *name :
         {"preferences_ProfileStorageLocation_label",
          "preferences_ProfileStorageLocation_PerUser_radioButton",
          "preferences_ProfileStorageLocation_AllUsers_radioButton",
          "preferences_DelayGammaLoader_checkBox", "preferences_DelayGammaLoader_label"})
        QVERIFY2(!child<QWidget>(dialog, name)->isVisibleTo(&dialog), name);

    // Only two controls explain themselves in a tool tip.
    QStringList tipped;
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        if (!w->toolTip().isEmpty())
            tipped << w->objectName();
    }
    // findChildren() follows the object tree. Sorting keeps the comparison independent of where in
    // the form the two controls stand.
    tipped.sort();
    QCOMPARE(tipped,
             (QStringList {"preferences_AutoLoadOnTargetChange_checkBox",
                           "preferences_SensorAutoDetect_pushButton"}));

    // Rich descriptions are rendered, not shown as markup.
    const QList<MyMultiLineLabel *> descriptions = dialog.findChildren<MyMultiLineLabel *>();
    // With an empty list the loop below would check nothing and still pass.
    QVERIFY(!descriptions.isEmpty());
    for (MyMultiLineLabel *d : descriptions) {
        QVERIFY2(!d->toPlainText().isEmpty(), qPrintable(d->objectName()));
        // toPlainText() gives the text after rendering. A "<" left in it means the markup was
        // taken as literal text.
        QVERIFY2(!d->toPlainText().contains(QLatin1Char('<')), qPrintable(d->objectName()));
    }
    // The placeholders are replaced while the dialog is built.
    QCOMPARE(sensorLabels(dialog), QStringLiteral("N/A|N/A"));
}

void TestLwPreferencesDialog::focusChain()
{
    PreferencesBench bench;
    LW_Preferences_Dialog dialog;
    const QStringList chain = {
        "preferences_ProfileGenerateAfterCalibration_checkBox",
        "preferences_ProfileSetAsDefault_checkBox",
        "preferences_ProfileName_Automatic_radioButton",
        "preferences_ProfileName_Manual_radioButton",
        "preferences_ProfileStorageLocation_PerUser_radioButton",
        "preferences_ProfileStorageLocation_AllUsers_radioButton",
        "preferences_ProfilePrimaryColorsSource_Automatic_radioButton",
        "preferences_ProfilePrimaryColorsSource_Sensor_radioButton",
        "preferences_ProfilePrimaryColorsSource_EDID_radioButton",
        "preferences_LuminanceUnits_Candelas_radioButton",
        "preferences_LuminanceUnits_FootLamberts_radioButton",
        "preferences_AutoLoadOnTargetChange_checkBox",
        "preferences_CheckCalibrationStatusOnLaunch_checkBox",
        "preferences_OSDLock_DontLock_radioButton",
        "preferences_OSDLock_DontLockBRTCNT_radioButton",
        "preferences_OSDLock_LockAll_radioButton",
        "preferences_UseAutoLuminance_checkBox",
        "preferences_SensorType_comboBox",
        "preferences_SensorAutoDetect_pushButton",
        "preferences_SensorAverageMeasurements_checkBox",
        "preferences_CalibrationSteps_comboBox",
        "preferences_RecalibrationPeriod_comboBox",
        "preferences_Priority_BestContrast_radioButton",
        "preferences_Priority_BestGreyscale_radioButton",
        "preferences_Defaults_pushButton",
        "buttonBox",
        "tabWidget",
    };
    // The named controls follow each other in this order along the chain
    // (hidden ones included; moving the focus skips them).
    QStringList seen;
    // The focus chain is a ring, so the walk can begin at the first expected control, wherever
    // that stands in the dialog. Widgets that are not in `chain` are passed over.
    QWidget *w = child<QWidget>(dialog, qPrintable(chain.first()));
    // The walk stops when the names are all found. If one is missing it would circle for ever, so
    // 1000 steps is the limit; `seen` is then shorter than `chain` and the comparison shows which
    // name is absent.
    for (int steps = 0; steps < 1000 && seen.size() < chain.size(); ++steps) {
        // The first meeting with a name counts. A control out of place is thus recorded at its
        // actual position and makes the two lists differ.
        if (chain.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    }
    QCOMPARE(seen, chain);
}

void TestLwPreferencesDialog::translationContexts()
{
    PreferencesBench bench;
    // Installed before the dialog is built, so the recorder is asked for the texts looked up
    // during construction and notes the context of each.
    ContextRecorder recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        // The inner block destroys the dialog before the translator is removed. Removing one sends
        // a language-change event to the open windows, which could cause further lookups.
        LW_Preferences_Dialog dialog;
    }
    QCoreApplication::removeTranslator(&recorder);
    // Translations are found by context name, and the dialog's texts use two of them. If either
    // class name changed, its existing translations would no longer be found.
    QVERIFY(recorder.contexts.count(QStringLiteral("LW_Preferences_DialogClass")));
    QVERIFY(recorder.contexts.count(QStringLiteral("LW_Preferences_Dialog")));
}

void TestLwPreferencesDialog::listEntries_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("expected");
    // The order expected is the order shown, and the number after "=" is what the record stores.
    // For the recalibration period that number is in days: "2 Weeks=14", "6 Months=182", with 0
    // for "Never". The languages are in an order of their own, so their numbers jump.
    QTest::newRow("steps") << "preferences_CalibrationSteps_comboBox"
                           << QStringList {"52 (Highest Quality)=52", "32 (Default)=32", "16=16",
                                           "8=8"};
    QTest::newRow("recalibration period")
        << "preferences_RecalibrationPeriod_comboBox"
        << QStringList {"6 Months=182", "3 Months=91", "4 Weeks=28", "2 Weeks=14",
                        "1 Week=7",     "3 Days=3",    "2 Days=2",   "Never=0"};
    QTest::newRow("language") << "ui_language_comboBox"
                              << QStringList {"Auto (System Language)=0",
                                              "English=1",
                                              "German=4",
                                              "Spanish=3",
                                              "French=7",
                                              "Italian=2",
                                              "Russian=5",
                                              "Chinese=6"};
    QTest::newRow("sensor types") << "preferences_SensorType_comboBox"
                                  << QStringList {"Photo Research=3",
                                                  "XRite iOne Display Pro (i1D3)=2",
                                                  "XRite iOne Display (i1D/i1D2)=1", "None=0"};
}

void TestLwPreferencesDialog::listEntries()
{
    QFETCH(QString, box);
    QFETCH(QStringList, expected);
    PreferencesBench bench;
    LW_Preferences_Dialog dialog;
    QCOMPARE(entries(child<QComboBox>(dialog, qPrintable(box))), expected);
}

void TestLwPreferencesDialog::fieldThroughTheDialog_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("expected");

    // One row reads: with `stored` in the record the dialog must open in the state `shown`; after
    // `choice` is picked and OK pressed, the record must hold `expected`.
    const auto row = [](const char *name, unsigned char PrefRec::*member, int stored,
                        const QString &shown, const QString &choice, int expected) {
        QTest::newRow(name) << Field {member} << stored << shown << choice << expected;
    };
    const QString period = QStringLiteral("preferences_RecalibrationPeriod_comboBox=");
    const QString steps = QStringLiteral("preferences_CalibrationSteps_comboBox=");
    const QString language = QStringLiteral("ui_language_comboBox=");
    // Each arg() fills the lowest-numbered marker left. osdLock.arg(0).arg(0).arg(1) therefore
    // means the first two buttons are off and "LockAll" is on, which is how the stored level 2 is
    // shown.
    const QString osdLock = QStringLiteral("preferences_OSDLock_DontLock_radioButton=%1;"
                                           "preferences_OSDLock_DontLockBRTCNT_radioButton=%2;"
                                           "preferences_OSDLock_LockAll_radioButton=%3");
    const QString priority = QStringLiteral("preferences_Priority_BestContrast_radioButton=%1;"
                                            "preferences_Priority_BestGreyscale_radioButton=%2");
    // The order in this template follows the stored numbers: 0 is Sensor, 1 is EDID and 2 is
    // Automatic.
    const QString primary =
        QStringLiteral("preferences_ProfilePrimaryColorsSource_Sensor_radioButton=%1;"
                       "preferences_ProfilePrimaryColorsSource_EDID_radioButton=%2;"
                       "preferences_ProfilePrimaryColorsSource_Automatic_radioButton=%3");
    const QString units = QStringLiteral("preferences_LuminanceUnits_Candelas_radioButton=%1;"
                                         "preferences_LuminanceUnits_FootLamberts_radioButton=%2");
    const QString naming = QStringLiteral("preferences_ProfileName_Automatic_radioButton=%1;"
                                          "preferences_ProfileName_Manual_radioButton=%2");
    const QString gamma = QStringLiteral("preferences_linux_use_xrandr_radioButton=%1;"
                                         "preferences_linux_use_x86_radioButton=%2");
    // The launch box counts 1 and the login box 2, and the sum is stored. A stored 1 shows "1, 0";
    // ticking login as well gives 1 + 2 = 3.
    const QString checks = QStringLiteral("preferences_CheckCalibrationStatusOnLaunch_checkBox=%1;"
                                          "preferences_CheckCalibrationStatusOnLogin_checkBox=%2");
    const QString port = QStringLiteral("preferences_com_port_comboBox=");
    const auto box = [](const char *name, int state) {
        return QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(state);
    };

    row("recalibration period", &PrefRec::RecalibrationPeriod, 91, period + "91", period + "0", 0);
    row("calibration steps", &PrefRec::CalibrationSteps, 16, steps + "16", steps + "52", 52);
    row("language", &PrefRec::UILanguageIndex, 4, language + "4", language + "6", 6);
    row("OSD lock", &PrefRec::OSDLockLevel, 2, osdLock.arg(0).arg(0).arg(1),
        osdLock.arg(0).arg(1).arg(0), 1);
    row("calibration priority", &PrefRec::CalibrationPriority, 1, priority.arg(0).arg(1),
        priority.arg(1).arg(0), 0);
    row("primary colours: sensor, then factory", &PrefRec::PrimaryColorSource, 0,
        primary.arg(1).arg(0).arg(0), primary.arg(0).arg(1).arg(0), 1);
    row("primary colours: factory, then automatic", &PrefRec::PrimaryColorSource, 1,
        primary.arg(0).arg(1).arg(0), primary.arg(0).arg(0).arg(1), 2);
    row("luminance units", &PrefRec::LuminanceUnits, 1, units.arg(0).arg(1), units.arg(1).arg(0),
        0);
    row("profile naming: manual, then automatic", &PrefRec::AutoSaveICC, 0, naming.arg(0).arg(1),
        naming.arg(1).arg(0), 1);
    row("profile naming: automatic, then manual", &PrefRec::AutoSaveICC, 1, naming.arg(1).arg(0),
        naming.arg(0).arg(1), 0);
    row("gamma-ramp interface", &PrefRec::UseLinuxXRR_LUT_API, 0, gamma.arg(0).arg(1),
        gamma.arg(1).arg(0), 1);
    row("launch check, login added", &PrefRec::CheckCalibrationStatusOnLaunch, 1,
        checks.arg(1).arg(0), checks.arg(1).arg(1), 3);
    row("login check, launch instead", &PrefRec::CheckCalibrationStatusOnLaunch, 2,
        checks.arg(0).arg(1), checks.arg(1).arg(0), 1);
    row("both checks unticked", &PrefRec::CheckCalibrationStatusOnLaunch, 3, checks.arg(1).arg(1),
        checks.arg(0).arg(0), 0);
    // On/off settings with one check box each. The loop below makes two rows per entry, 0 to 1 and
    // 1 to 0, so a box that is not loaded or not stored fails in at least one of them.
    const std::pair<const char *, unsigned char PrefRec::*> boxes[] = {
        {"preferences_SensorAverageMeasurements_checkBox", &PrefRec::AverageLowLightMeasurements},
        {"preferences_AutoLoadOnTargetChange_checkBox", &PrefRec::AutoLoadMCSOnTargetChange},
        {"preferences_ProfileGenerateAfterCalibration_checkBox", &PrefRec::ICCAfterCalibration},
        {"preferences_ProfileSetAsDefault_checkBox", &PrefRec::SetProfileAsDefault},
        {"preferences_UseAutoLuminance_checkBox", &PrefRec::UseAutoLuminanceIfAvailable},
        {"preferences_ExtendedLuminanceStabilizationTime_checkBox",
         &PrefRec::UseExtendedLuminanceStabilizationTime},
        {"preferences_AutoCheckForUpdates_checkBox", &PrefRec::AutoCheckForUpdates},
    };
    for (const auto &[name, member] : boxes) {
        QTest::addRow("%s ticked", name)
            << Field {member} << 0 << box(name, 0) << box(name, 1) << 1;
        QTest::addRow("%s unticked", name)
            << Field {member} << 1 << box(name, 1) << box(name, 0) << 0;
    }
    // Hidden, so nobody changes it: it passes through.
    row("gamma-loader delay", &PrefRec::DelayGammaLoader, 1,
        box("preferences_DelayGammaLoader_checkBox", 1), QString(), 1);
    // The number is the entry's data, not the port's name: 2 is loaded as "ttyUSB1" and 1 is
    // stored for "ttyUSB0".
    row("serial port", &PrefRec::RS232COMPortIndex, 2, port + "2", port + "1", 1);

    // Stored values that no entry or button carries: the box stays empty,
    // the group unchecked, and OK keeps the value until the user picks one.
    row("steps without an entry", &PrefRec::CalibrationSteps, 20, steps, QString(), 20);
    // `steps` with nothing after the "=" is the expected state here, because state() returns an
    // empty string for a combo box with no current entry. Once the entry 8 is picked, the 20 that
    // was kept gives way to 8.
    row("steps without an entry, then chosen", &PrefRec::CalibrationSteps, 20, steps, steps + "8",
        8);
    row("period without an entry", &PrefRec::RecalibrationPeriod, 5, period, QString(), 5);
    row("language without an entry", &PrefRec::UILanguageIndex, 9, language, QString(), 9);
    row("OSD lock without a button", &PrefRec::OSDLockLevel, 7, osdLock.arg(0).arg(0).arg(0),
        QString(), 7);
    row("OSD lock without a button, then chosen", &PrefRec::OSDLockLevel, 7,
        osdLock.arg(0).arg(0).arg(0), osdLock.arg(0).arg(0).arg(1), 2);
    row("priority without a button", &PrefRec::CalibrationPriority, 4, priority.arg(0).arg(0),
        QString(), 4);
    row("primary colours without a button", &PrefRec::PrimaryColorSource, 5,
        primary.arg(0).arg(0).arg(0), QString(), 5);
    row("units without a button", &PrefRec::LuminanceUnits, 3, units.arg(0).arg(0), QString(), 3);
    row("gamma-ramp interface without a button", &PrefRec::UseLinuxXRR_LUT_API, 2,
        gamma.arg(0).arg(0), QString(), 2);
    // The serial adapter is not plugged in: the box shows "None".
    row("serial port not listed", &PrefRec::RS232COMPortIndex, 5, port + "0", QString(), 5);
    // Data 0 is what the box shows for the stored 5, yet 5 is replaced only by a real choice. The
    // row before this one proves that OK alone does not write the 0.
    row("serial port not listed, then another chosen", &PrefRec::RS232COMPortIndex, 5, port + "0",
        port + "2", 2);
}

void TestLwPreferencesDialog::fieldThroughTheDialog()
{
    QFETCH(Field, field);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, choice);
    QFETCH(int, expected);

    // A monitor with calibration priority and automatic luminance, so that
    // every control can be changed.
    MonitorsOnDesk desk(QStringLiteral("vindel-al.json"));
    PreferencesBench bench;
    // The dialog reads this pointer when it is built, so it is set first. `desk` is declared
    // before the bench, so the monitors outlive both the bench and the dialog.
    bench.control.multiMonitor = &desk.monitors;
    // Writing the byte directly puts values such as 20 steps or lock level 7 into the record
    // exactly as the row gives them. It has to happen before the dialog is built, since the
    // constructor loads the controls.
    bench.prefs.get()->*field.member = (unsigned char)stored;
    // Needed for the language rows: going from 4 to another language and pressing OK can bring up
    // the notice, which would block until somebody answers it.
    MessageBoxes boxes;
    LW_Preferences_Dialog dialog;
    // Checks loading on its own, before anything is picked, so that a fault in loading is not
    // mistaken for one in storing.
    QCOMPARE(states(dialog, shown), shown);
    QCOMPARE(runAndAccept(dialog, [&] { pick(dialog, choice); }), int(QDialog::Accepted));
    QCOMPARE(int(bench.prefs.get()->*field.member), expected);
}

void TestLwPreferencesDialog::untouchedOkKeepsTheFile_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::newRow("defaults") << Setup([](CPreferences &) {});
    QTest::newRow("every setting changed") << Setup(everySettingChanged);
    // These values are the hard case for an untouched OK: the controls cannot show them, so
    // storing what the controls hold would lose them.
    QTest::newRow("values without an entry") << Setup(valuesWithoutAnEntry);
}

void TestLwPreferencesDialog::untouchedOkKeepsTheFile()
{
    QFETCH(Setup, setup);
    PreferencesBench bench;
    setup(*bench.prefs);
    // Taken before the dialog exists, so anything the dialog alters while loading counts as a
    // difference too.
    const QByteArray before = fileBytes(*bench.prefs);
    MessageBoxes boxes;
    {
        // The block ends the dialog before the second reading, so a change made while it is
        // destroyed would also be noticed.
        LW_Preferences_Dialog dialog;
        QCOMPARE(runAndAccept(dialog), int(QDialog::Accepted));
    }
    QCOMPARE(fileBytes(*bench.prefs), before);
    QVERIFY(boxes.shown.isEmpty());
    // The bench's settings file would otherwise stay for the next row or test, which should start
    // from the defaults.
    QFile::remove(bench.prefs->GetPreferencesFileNameAndPath());
}

void TestLwPreferencesDialog::leavingStoresNothing_data()
{
    // Adds the `how` column, with one row for each way of closing the dialog without accepting it;
    // closeWithoutAccepting() carries the named one out.
    addClosingRows();
}

void TestLwPreferencesDialog::leavingStoresNothing()
{
    QFETCH(QString, how);
    PreferencesBench bench;
    // Starts away from the defaults, so that the picks below are real changes and an accidental
    // store would show in the bytes.
    everySettingChanged(*bench.prefs);
    const QByteArray before = recordBytes(*bench.prefs);
    MessageBoxes boxes;
    LW_Preferences_Dialog dialog;
    const int result = runModal(dialog, [&] {
        // The serial port and the profile folder are missing from this list because the dialog
        // stores them at once, whichever way it is left.
        pick(dialog,
             QStringLiteral("preferences_RecalibrationPeriod_comboBox=0;"
                            "preferences_CalibrationSteps_comboBox=52;"
                            "ui_language_comboBox=6;"
                            "preferences_OSDLock_DontLock_radioButton=1;"
                            "preferences_ProfilePrimaryColorsSource_EDID_radioButton=1;"
                            "preferences_LuminanceUnits_Candelas_radioButton=1;"
                            "preferences_ProfileName_Automatic_radioButton=1;"
                            "preferences_linux_use_xrandr_radioButton=1;"
                            "preferences_SensorAverageMeasurements_checkBox=1;"
                            "preferences_CheckCalibrationStatusOnLaunch_checkBox=1;"
                            "preferences_AutoLoadOnTargetChange_checkBox=1;"
                            "preferences_ProfileGenerateAfterCalibration_checkBox=1;"
                            "preferences_ProfileSetAsDefault_checkBox=1;"
                            "preferences_ExtendedLuminanceStabilizationTime_checkBox=0;"
                            "preferences_AutoCheckForUpdates_checkBox=1"));
        closeWithoutAccepting(dialog, how);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(recordBytes(*bench.prefs), before);
    // A different language was picked, but the notice belongs to OK, so leaving without accepting
    // brings up no box.
    QVERIFY(boxes.shown.isEmpty());
}

void TestLwPreferencesDialog::defaultsAnsweredNo()
{
    PreferencesBench bench;
    everySettingChanged(*bench.prefs);
    const QByteArray before = recordBytes(*bench.prefs);
    MessageBoxes boxes(QMessageBox::No);
    LW_Preferences_Dialog dialog;
    // OK follows the refused question on purpose: were the controls reset despite the "No", the
    // default values would now be stored and the comparison at the end would fail.
    QCOMPARE(runAndAccept(
                 dialog,
                 [&] { child<QPushButton>(dialog, "preferences_Defaults_pushButton")->click(); }),
             int(QDialog::Accepted));
    QCOMPARE(boxes.shown.size(), 1);
    const SeenMessageBox &question = boxes.shown.first();
    QCOMPARE(question.title, QStringLiteral("Lumenvale II"));
    QCOMPARE(question.text,
             QStringLiteral("This will reset all Preferences to default values. Continue?"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    // With No as the default button, pressing Enter at the question keeps the settings.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(recordBytes(*bench.prefs), before);
}

void TestLwPreferencesDialog::defaultsStayAfterCancel()
{
    PreferencesBench bench;
    // A second record, set up with its own defaults, is the reference for the comparisons below.
    // It is told not to write on close, so that it leaves no settings file of its own behind.
    CPreferences defaults;
    defaults.SetWritePreferencesOnClose(false);
    (void)defaults.InitPreferences();
    everySettingChanged(*bench.prefs);
    // Two settings that everySettingChanged() leaves alone. Moving them away from their defaults
    // as well makes the final comparison prove that Defaults resets them too.
    bench.prefs->SetSensorType(2);
    bench.prefs->SetDontShowAgainMessageSet(42);
    MessageBoxes boxes(QMessageBox::Yes);
    LW_Preferences_Dialog dialog;
    QString shownAfterDefaults;
    const int result = runModal(dialog, [&] {
        // The click returns only after the question has been answered, because the box runs its
        // own event loop, in which the MessageBoxes timer presses Yes. The controls can be read
        // straight afterwards.
        child<QPushButton>(dialog, "preferences_Defaults_pushButton")->click();
        shownAfterDefaults =
            states(dialog,
                   QStringLiteral("preferences_RecalibrationPeriod_comboBox;"
                                  "preferences_CalibrationSteps_comboBox;ui_language_comboBox;"
                                  "preferences_OSDLock_DontLock_radioButton;"
                                  "preferences_ProfilePrimaryColorsSource_Automatic_radioButton;"
                                  "preferences_CheckCalibrationStatusOnLaunch_checkBox;"
                                  "preferences_CheckCalibrationStatusOnLogin_checkBox;"
                                  "preferences_linux_use_xrandr_radioButton;"
                                  "preferences_com_port_comboBox"));
        clickButtonBox(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    // Both status boxes are ticked because the default of their shared byte is 3, that is 1 for
    // launch plus 2 for login.
    QCOMPARE(shownAfterDefaults,
             QStringLiteral("preferences_RecalibrationPeriod_comboBox=14;"
                            "preferences_CalibrationSteps_comboBox=32;ui_language_comboBox=0;"
                            "preferences_OSDLock_DontLock_radioButton=1;"
                            "preferences_ProfilePrimaryColorsSource_Automatic_radioButton=1;"
                            "preferences_CheckCalibrationStatusOnLaunch_checkBox=1;"
                            "preferences_CheckCalibrationStatusOnLogin_checkBox=1;"
                            "preferences_linux_use_xrandr_radioButton=1;"
                            "preferences_com_port_comboBox=0"));
    // The default folder depends on the environment, so it is taken from the reference record and
    // not written out here.
    QCOMPARE(child<QLineEdit>(dialog, "preferences_ProfileSaveToLocation_lineEdit")->text(),
             defaults.GetICCProfileLocation());
    // Every setting, the ones the dialog does not show included.
    QCOMPARE(recordBytes(*bench.prefs), recordBytes(defaults));
}

void TestLwPreferencesDialog::defaultsMoveThePortToNone()
{
    PreferencesBench bench;
    // The port is stored before the sensor type is selected, because the serial instrument is
    // looked for on the stored port.
    bench.prefs->SetRS232COMPortIndex(2);
    QCOMPARE(bench.sensors.SelectType(CTargetSensor::kSensorPhotoResearch), 0);
    MessageBoxes boxes(QMessageBox::Yes);
    LW_Preferences_Dialog dialog;
    // The dialog shows a sensor that was connected before it opened. This is the starting point
    // from which the labels must fall back to "N/A".
    QCOMPARE(sensorLabels(dialog), QStringLiteral("PR-655|65512345"));
    QCOMPARE(runModal(dialog,
                      [&] {
                          child<QPushButton>(dialog, "preferences_Defaults_pushButton")->click();
                          clickButtonBox(dialog, QDialogButtonBox::Cancel);
                      }),
             int(QDialog::Rejected));
    QCOMPARE(state(dialog, QStringLiteral("preferences_com_port_comboBox")), QStringLiteral("0"));
    QCOMPARE(bench.prefs->RS232COMPortIndex, 0);
    // The sensor type is selected again, on no port: nothing answers, and
    // the row stays for choosing one.
    QCOMPARE(bench.sensors.sensor, nullptr);
    QVERIFY(portRowVisible(dialog));
    QCOMPARE(sensorLabels(dialog), QStringLiteral("N/A|N/A"));
    QCOMPARE(state(dialog, QStringLiteral("preferences_SensorType_comboBox")), QStringLiteral("3"));
}

void TestLwPreferencesDialog::languageNotice_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("defaultsFirst");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("notice");

    // The expected notices depend on the language of the machine the test runs on, so the rows are
    // built from it and not from fixed numbers.
    const int system = uiLanguageStringToIndex(getSystemUILanguageString());
    // Index 0 is "Auto". The rows need the system language under its own number, so that "Auto"
    // and the same language by name can be told apart.
    QVERIFY(system != 0);
    // Takes 4, or 7 when the system language is 4 itself, so `other` is certain to differ from it.
    // With a system index of 1 it is 4.
    const int other = system == 4 ? 7 : 4;
    // The notice depends on the language that results, with 0 standing for the system's. Going
    // from the system language by name to Auto changes the number but not the language, so no
    // notice is due.
    QTest::newRow("system language by name, then Auto") << system << false << 0 << false;
    QTest::newRow("Auto, then the system language") << 0 << false << system << false;
    QTest::newRow("Auto, then another language") << 0 << false << other << true;
    QTest::newRow("system language, then another") << system << false << other << true;
    QTest::newRow("another language, then Auto") << other << false << 0 << true;
    QTest::newRow("another language, then the system's") << other << false << system << true;
    QTest::newRow("unchanged") << other << false << other << false;
    // Defaults sets the stored language to Auto at once, so OK compares with that and not with the
    // value the dialog opened with. Choosing the system language then changes nothing, while any
    // other one brings the notice, as in the next row.
    QTest::newRow("after Defaults, the system language") << other << true << system << false;
    QTest::newRow("after Defaults, another language") << system << true << other << true;
}

void TestLwPreferencesDialog::languageNotice()
{
    QFETCH(int, stored);
    QFETCH(bool, defaultsFirst);
    QFETCH(int, chosen);
    QFETCH(bool, notice);

    PreferencesBench bench;
    bench.prefs->SetUILanguageIndex((unsigned char)stored);
    MessageBoxes boxes(QMessageBox::Yes);
    LW_Preferences_Dialog dialog;
    QCOMPARE(
        runAndAccept(dialog,
                     [&] {
                         if (defaultsFirst)
                             child<QPushButton>(dialog, "preferences_Defaults_pushButton")->click();
                         pick(dialog, QStringLiteral("ui_language_comboBox=%1").arg(chosen));
                     }),
        int(QDialog::Accepted));
    QCOMPARE(bench.prefs->UILanguageIndex, chosen);
    QList<SeenMessageBox> notices;
    for (const SeenMessageBox &box : std::as_const(boxes.shown)) {
        // The Defaults question is recorded as well. Its Yes button tells it apart from the
        // notice, which has OK alone.
        if (!(box.buttons & QMessageBox::Yes))
            notices << box;
    }
    QCOMPARE(notices.size(), notice ? 1 : 0);
    if (notice) {
        QCOMPARE(notices.first().title, QStringLiteral("Lumenvale II"));
        // The expected text comes from the same string resource, so rewording the notice does not
        // break the test.
        QCOMPARE(notices.first().text, GetStringResource(606));
        QCOMPARE(notices.first().buttons, QMessageBox::Ok);
    }
}

void TestLwPreferencesDialog::portListIsTheProgramsList_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("expected");
    // "None" takes 0 and the ports are numbered from 1 in list order. The record stores this
    // number, so 2 means the second port listed.
    QTest::newRow("two ports") << QStringList {"ttyUSB0", "ttyUSB1"}
                               << QStringList {"None=0", "ttyUSB0=1", "ttyUSB1=2"};
    QTest::newRow("no port") << QStringList() << QStringList {"None=0"};
}

void TestLwPreferencesDialog::portListIsTheProgramsList()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, expected);
    PreferencesBench bench(portScript(ports));
    LW_Preferences_Dialog dialog;
    QCOMPARE(entries(child<QComboBox>(dialog, "preferences_com_port_comboBox")), expected);
    // Shows that the list came from the scripted ports, and that the dialog asked for it through
    // them.
    QVERIFY(bench.serialPorts.listed > 0);
}

void TestLwPreferencesDialog::choosingAPortTakesEffectAtOnce()
{
    PreferencesBench bench;
    LW_Preferences_Dialog dialog;
    QVERIFY(!portRowVisible(dialog));
    const int result = runModal(dialog, [&] {
        // No instrument on no port: the row is shown so that one can be chosen.
        chooseSensor(dialog, CTargetSensor::kSensorPhotoResearch);
        // A failed check in this lambda leaves the lambda before Cancel is pressed. The time limit
        // in runModal() then closes the dialog, so the test still ends.
        QVERIFY(portRowVisible(dialog));
        QCOMPARE(sensorLabels(dialog), QStringLiteral("N/A|N/A"));
        QVERIFY(showsPicture(dialog, QString()));
        pick(dialog, QStringLiteral("preferences_com_port_comboBox=2"));
        // Checked while the dialog is still open: the port must be in the record before any OK.
        QCOMPARE(bench.prefs->RS232COMPortIndex, 2);
        QCOMPARE(bench.serialPorts.last->openedPort, QStringLiteral("ttyUSB1"));
        QCOMPARE(sensorLabels(dialog), QStringLiteral("PR-655|65512345"));
        QVERIFY(showsPicture(dialog, kPr655Icon));
        // overrideCursor() is null when no override is set. A wait cursor left behind after the
        // search would stay over the whole program.
        QVERIFY(!QApplication::overrideCursor());
        clickButtonBox(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    // Cancel undoes neither.
    QCOMPARE(bench.prefs->RS232COMPortIndex, 2);
    QCOMPARE(bench.sensors.GetSensorType(), CTargetSensor::kSensorPhotoResearch);
    QVERIFY(bench.sensors.sensor && bench.sensors.sensor->connected);
}

void TestLwPreferencesDialog::openingReselectsOnAStoredPort_data()
{
    QTest::addColumn<int>("port");
    // The number of instrument programs that opening the dialog may start. Only a stored port that
    // is in the list makes it select the sensor again, so port 1 gives one start, while 0 ("None")
    // and the unlisted 5 give none.
    QTest::addColumn<int>("programsStarted");
    QTest::newRow("no port") << 0 << 0;
    QTest::newRow("a listed port") << 1 << 1;
    QTest::newRow("a port not listed") << 5 << 0;
}

void TestLwPreferencesDialog::openingReselectsOnAStoredPort()
{
    QFETCH(int, port);
    QFETCH(int, programsStarted);
    PreferencesBench bench;
    QCOMPARE(bench.sensors.SelectType(CTargetSensor::kSensorEyeOneDisplay3), 0);
    bench.prefs->SetRS232COMPortIndex((unsigned char)port);
    // Selecting the sensor above started a program as well. Counting from here leaves the starts
    // made by the dialog itself.
    const int before = bench.programs.made;
    LW_Preferences_Dialog dialog;
    QCOMPARE(bench.programs.made - before, programsStarted);
    QCOMPARE(bench.sensors.GetSensorType(), CTargetSensor::kSensorEyeOneDisplay3);
    QCOMPARE(sensorLabels(dialog), QStringLiteral("Kyv Lumenprobe Pro|J0123456"));
    QVERIFY(showsPicture(dialog, kI1d3Icon));
    // The serial-port row belongs to the serial instrument, so it stays hidden for this sensor
    // even with a port stored.
    QVERIFY(!portRowVisible(dialog));
}

void TestLwPreferencesDialog::unlistedPortPickedAsNone()
{
    PreferencesBench bench;
    bench.prefs->SetRS232COMPortIndex(5);
    LW_Preferences_Dialog dialog;
    // The record says 5, but the list has no such port and shows "None" at index 0. Setting index
    // 0 again would emit no change, so the test emits activated(), the signal a user's pick sends
    // even for the current entry.
    QComboBox *ports = child<QComboBox>(dialog, "preferences_com_port_comboBox");
    QCOMPARE(ports->currentIndex(), 0);
    // The user picks the "None" that is already shown.
    emit ports->activated(0);
    QCOMPARE(bench.prefs->RS232COMPortIndex, 0);
    // OK must not bring back the 5. An unlisted port is kept only until the user picks something,
    // and "None" counts as a pick.
    QCOMPARE(runAndAccept(dialog), int(QDialog::Accepted));
    QCOMPARE(bench.prefs->RS232COMPortIndex, 0);
}

void TestLwPreferencesDialog::choosingASensor_data()
{
    QTest::addColumn<int>("startWith");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("portRow");
    QTest::addColumn<int>("selected");

    QTest::newRow("i1D3") << 0 << false << 0 << 2 << "Kyv Lumenprobe Pro|J0123456" << kI1d3Icon
                          << false << 2;
    // Starts with a working sensor and picks one that does not answer. The earlier sensor is given
    // up, not kept: the type ends as 0 and labels and picture are empty.
    QTest::newRow("i1D2 not installed")
        << 2 << false << 0 << 1 << "N/A|N/A" << QString() << false << 0;
    QTest::newRow("Photo Research on its port")
        << 0 << false << 1 << 3 << "PR-655|65512345" << kPr655Icon << true << 3;
    // The port row follows the type chosen in the box and not the sensor found. Nothing answers
    // here and the type is 0, yet the row stays so that another port can be tried.
    QTest::newRow("Photo Research, silent")
        << 0 << true << 2 << 3 << "N/A|N/A" << QString() << true << 0;
    QTest::newRow("None") << 2 << false << 1 << 0 << "N/A|N/A" << QString() << false << 0;
}

void TestLwPreferencesDialog::choosingASensor()
{
    QFETCH(int, startWith);
    QFETCH(bool, silent);
    QFETCH(int, port);
    QFETCH(int, chosen);
    QFETCH(QString, labels);
    QFETCH(QString, picture);
    QFETCH(bool, portRow);
    QFETCH(int, selected);

    PreferencesBench bench(portScript({"ttyUSB0", "ttyUSB1"}, silent));
    // Type 0 means no sensor to start with, so there is nothing to select. For the others, 0 is
    // the return value of a successful selection.
    if (startWith != 0)
        QCOMPARE(bench.sensors.SelectType(CTargetSensor::typeTargetSensor(startWith)), 0);
    bench.prefs->SetRS232COMPortIndex((unsigned char)port);
    LW_Preferences_Dialog dialog;
    chooseSensor(dialog, chosen);
    QCOMPARE(sensorLabels(dialog), labels);
    QVERIFY(showsPicture(dialog, picture));
    QCOMPARE(portRowVisible(dialog), portRow);
    QCOMPARE(int(bench.sensors.GetSensorType()), selected);
    QVERIFY(!QApplication::overrideCursor());
}

void TestLwPreferencesDialog::sensorTextIsShownAsItReads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("shown");

    // The instrument names itself: whatever it answers is a name, never
    // markup (a rich label would load the picture it names).
    QTest::newRow("PR-655 model in bold")
        << 3 << QByteArray("<b>PR</b>-655") << QByteArray() << "<b>PR</b>-655|65512345";
    QTest::newRow("i1d3 serial naming a picture")
        << 2 << QByteArray() << QByteArray("<img src=\"/path/x.png\">")
        << "Kyv Lumenprobe Pro|<img src=\"/path/x.png\">";
    // Rendered as rich text, "&lt;" would turn into "<" and the link tags would vanish. The label
    // has to show each character as it was sent.
    QTest::newRow("i1d3 serial with an entity and a link")
        << 2 << QByteArray() << QByteArray("&lt;<a href=\"x\">J1</a>")
        << "Kyv Lumenprobe Pro|&lt;<a href=\"x\">J1</a>";
}

void TestLwPreferencesDialog::sensorTextIsShownAsItReads()
{
    QFETCH(int, type);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, serial);
    QFETCH(QString, shown);

    InstrumentScript program = i1d3Script();
    // Replaces the scripted reply to the command "s" with the row's text. With an empty `serial`
    // the usual answer stays, and likewise an empty `model` below leaves the port script's own
    // model name.
    if (!serial.isEmpty())
        program.replies[QByteArrayLiteral("s\n")] = {i1d3Answer(serial + "\n")};
    SerialScript port = model.isEmpty() ? pr655Script() : pr655Script(model);
    port.ports = {QStringLiteral("ttyUSB0")};
    PreferencesBench bench(port, program);
    bench.prefs->SetRS232COMPortIndex(1);
    LW_Preferences_Dialog dialog;
    chooseSensor(dialog, type);
    QCOMPARE(int(bench.sensors.GetSensorType()), type);
    // QLabel::text() returns the string as it was set, whether it is rendered as markup or not, so
    // it could not tell the two apart. shownText() is used to compare what the reader sees.
    QCOMPARE(shownText(child<QLabel>(dialog, "preferences_SensorModelName_label"))
                 + QLatin1Char('|')
                 + shownText(child<QLabel>(dialog, "preferences_SensorSerialNumber_label")),
             shown);
}

void TestLwPreferencesDialog::autoDetect_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("i1d3Answers");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("programsStarted");
    QTest::addColumn<bool>("portRow");

    // The type left chosen is tried first; only when it does not answer are
    // the i1Display families, the PR-655 and none tried in turn.
    QTest::newRow("the chosen type answers") << 2 << true << 2 << 1 << false;
    QTest::newRow("the chosen type is silent") << 3 << true << 2 << 2 << false;
    QTest::newRow("none chosen") << 0 << true << 2 << 2 << false;
    QTest::newRow("nothing answers") << 3 << false << 0 << 2 << false;
}

void TestLwPreferencesDialog::autoDetect()
{
    QFETCH(int, chosen);
    QFETCH(bool, i1d3Answers);
    QFETCH(int, found);
    QFETCH(int, programsStarted);
    QFETCH(bool, portRow);

    InstrumentScript program = i1d3Script();
    // A failing start stands for an instrument program that cannot be run. The serial port is
    // silent in all rows, so no instrument is left to be found in the last one.
    program.startFails = !i1d3Answers;
    PreferencesBench bench(portScript({"ttyUSB0"}, true), program);
    bench.prefs->SetRS232COMPortIndex(1);
    LW_Preferences_Dialog dialog;
    chooseSensor(dialog, chosen);
    // Choosing the sensor may already have started a program, so the count begins after it and
    // covers the search alone.
    const int before = bench.programs.made;
    child<QPushButton>(dialog, "preferences_SensorAutoDetect_pushButton")->click();
    // The box follows the search without selecting the sensor once more.
    QCOMPARE(bench.programs.made - before, programsStarted);
    QCOMPARE(state(dialog, QStringLiteral("preferences_SensorType_comboBox")),
             QString::number(found));
    QCOMPARE(int(bench.sensors.GetSensorType()), found);
    QCOMPARE(sensorLabels(dialog),
             found == 2 ? QStringLiteral("Kyv Lumenprobe Pro|J0123456")
                        : QStringLiteral("N/A|N/A"));
    // In the last row type 3 was chosen, which shows the port row, but the search ends at "None",
    // so the row must be hidden again.
    QCOMPARE(portRowVisible(dialog), portRow);
    QVERIFY(!QApplication::overrideCursor());
}

void TestLwPreferencesDialog::withoutASensorOwner()
{
    PreferencesBench bench;
    // Removed before the dialog is built, which then has to cope without a sensor owner from its
    // constructor on.
    bench.control.targetSensor = nullptr;
    bench.prefs->SetRS232COMPortIndex(1);
    LW_Preferences_Dialog dialog;
    QCOMPARE(child<QComboBox>(dialog, "preferences_SensorType_comboBox")->count(), 0);
    QVERIFY(!portRowVisible(dialog));
    QCOMPARE(sensorLabels(dialog), QStringLiteral("N/A|N/A"));
    // With no owner there is nothing to search, so the button must have no effect: no row appears,
    // no program starts and nothing crashes.
    child<QPushButton>(dialog, "preferences_SensorAutoDetect_pushButton")->click();
    QVERIFY(!portRowVisible(dialog));
    QCOMPARE(bench.programs.made, 0);
    QCOMPARE(runAndAccept(
                 dialog,
                 [&] { pick(dialog, QStringLiteral("preferences_CalibrationSteps_comboBox=8")); }),
             int(QDialog::Accepted));
    QCOMPARE(bench.prefs->CalibrationSteps, 8);
    // The other settings are still stored without a sensor owner, and the port keeps its value
    // because nobody picked one.
    QCOMPARE(bench.prefs->RS232COMPortIndex, 1);
}

void TestLwPreferencesDialog::profileFolder_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("a folder chosen") << true;
    QTest::newRow("chooser cancelled") << false;
}

void TestLwPreferencesDialog::profileFolder()
{
    QFETCH(bool, chosen);
    PreferencesBench bench;
    QTemporaryDir start;
    QTemporaryDir target;
    // Real directories are used because the chooser has to open in the stored one, which is
    // checked through `startedIn`.
    bench.prefs->SetICCProfileLocation(start.path());
    LW_Preferences_Dialog dialog;
    QLineEdit *field = child<QLineEdit>(dialog, "preferences_ProfileSaveToLocation_lineEdit");
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), start.path());
    QString caption;
    QString startedIn;
    const int result = runModal(dialog, [&] {
        // The answer must be arranged before the click, because the click does not return until
        // the chooser has closed.
        answerNext<QFileDialog>([&](QFileDialog &chooser) {
            caption = chooser.windowTitle();
            startedIn = chooser.directory().path();
            if (chosen) {
                chooser.setDirectory(target.path());
                // accept() is protected in QFileDialog but public in QDialog, so it is called
                // through the base class. As it is virtual, QFileDialog's own version still runs.
                static_cast<QDialog &>(chooser).accept();
            } else {
                chooser.reject();
            }
        });
        child<QPushButton>(dialog, "preferences_ProfileSaveToLocationEdit_pushButton")->click();
        clickButtonBox(dialog, QDialogButtonBox::Cancel);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(caption, QStringLiteral("Select location to store ICC Profile"));
    QCOMPARE(startedIn, start.path());
    const QString expected = chosen ? target.path() : start.path();
    // Stored at once: Cancel keeps it.
    QCOMPARE(QDir::cleanPath(bench.prefs->GetICCProfileLocation()), expected);
    QCOMPARE(QDir::cleanPath(field->text()), expected);
}

void TestLwPreferencesDialog::controlsForMonitorsOnTheDesk_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("priority");
    QTest::addColumn<bool>("autoLuminance");
    // The two abilities are independent of each other: "kalvo.json" has priority without automatic
    // luminance, "vindel-al.json" has both and "dastel.json" has neither. The last shows that a
    // monitor on the desk is not enough by itself.
    QTest::newRow("no monitor") << QString() << false << false;
    QTest::newRow("type 1") << "kalvo.json" << true << false;
    QTest::newRow("type 5") << "vindel-al.json" << true << true;
    QTest::newRow("type 8") << "dastel.json" << false << false;
}

void TestLwPreferencesDialog::controlsForMonitorsOnTheDesk()
{
    QFETCH(QString, model);
    QFETCH(bool, priority);
    QFETCH(bool, autoLuminance);

    MonitorsOnDesk desk(model);
    PreferencesBench bench;
    bench.control.multiMonitor = &desk.monitors;
    // Both values differ from the defaults, 0 and 1. If a disabled control were reset while
    // loading or skipped while storing, the checks at the end would show it.
    bench.prefs->SetCalibrationPriority(1);
    bench.prefs->SetUseAutoLuminanceIfAvailable(false);
    LW_Preferences_Dialog dialog;
    for (const char *name :
         {"preferences_Priority_BestContrast_radioButton", "preferences_max_contrast_ratio_label",
          "preferences_Priority_BestGreyscale_radioButton", "preferences_best_grayscale_label"})
        QVERIFY2(child<QWidget>(dialog, name)->isEnabled() == priority, name);
    // This label must stay enabled in each row, whatever becomes of the controls checked around
    // it.
    QVERIFY(child<QWidget>(dialog, "label_5")->isEnabled());
    for (const char *name :
         {"preferences_UseAutoLuminance_checkBox", "preferences_UseAutoLuminance_label"})
        QVERIFY2(child<QWidget>(dialog, name)->isEnabled() == autoLuminance, name);
    // Disabled or not, the loaded values go back as they were.
    QCOMPARE(runAndAccept(dialog), int(QDialog::Accepted));
    QCOMPARE(bench.prefs->CalibrationPriority, 1);
    QCOMPARE(bench.prefs->UseAutoLuminanceIfAvailable, 0);
}

void TestLwPreferencesDialog::defaultsReachDisabledControls()
{
    PreferencesBench bench;
    bench.prefs->SetCalibrationPriority(1);
    bench.prefs->SetUseAutoLuminanceIfAvailable(false);
    MessageBoxes boxes(QMessageBox::Yes);
    LW_Preferences_Dialog dialog;
    // States the condition the test rests on: with no monitors on the bench these controls are
    // disabled, so a user could not change them by hand.
    QVERIFY(!child<QWidget>(dialog, "preferences_Priority_BestContrast_radioButton")->isEnabled());
    QCOMPARE(runAndAccept(
                 dialog,
                 [&] { child<QPushButton>(dialog, "preferences_Defaults_pushButton")->click(); }),
             int(QDialog::Accepted));
    // Defaults and OK still bring both settings back, from 1 to 0 and from 0 to 1, because being
    // disabled stops the user's input and not what the program sets.
    QCOMPARE(bench.prefs->CalibrationPriority, 0);
    QCOMPARE(bench.prefs->UseAutoLuminanceIfAvailable, 1);
}

void TestLwPreferencesDialog::opensSmallestOnTheFirstTab()
{
    PreferencesBench bench;
    LW_Preferences_Dialog dialog;
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    // Another tab is brought to the front before the dialog is shown, so the check below proves
    // that opening returns to the first one and does not merely find it there.
    tabs->setCurrentIndex(3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(tabs->currentIndex(), 0);
    // Once settled, the dialog cannot be made larger than it opened.
    QTRY_COMPARE(dialog.maximumSize(), dialog.size());
    // The height is the smallest the layout allows, while the width is only held to a lower limit
    // of 600 pixels.
    QCOMPARE(dialog.height(), dialog.minimumSizeHint().height());
    QVERIFY(dialog.width() >= 600);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestLwPreferencesDialog)
#include "tst_lw_preferences_dialog.moc"
