// The main window's calibration history files on a simulated desk in this
// process: the target list's status pictures from the history files,
// loading a history file into the monitor (through the open-previous-
// calibration dialog and directly), the overdue question, the history file
// a six-axis change adds without touching the earlier one, and history files
// that never replace what holds their name nor stay behind empty when the
// disk is full.

#include "main_window_fixture.h"

#include "file_write_conditions.h"
#include "ui/widgets/calibration_helpers.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace mainwindowtest;

namespace {

// VCP code of the brightness control. Tests read it back with HistoryDesk::vcp() to tell whether a
// calibration really reached the monitor.
constexpr std::uint16_t kBrightness = 0x10;

const QString kBlank = QStringLiteral(":/images/Resources/blank circle icon.png");
const QString kGreen = QStringLiteral(":/images/Resources/green circle icon.png");
const QString kYellow = QStringLiteral(":/images/Resources/yellow circle icon.png");

// QIcon has no equality operator, so icons are compared by their pixels. The fixed size and format
// keep two equal pictures from differing only in how they were rendered.
QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The file has to be in the Targets folder already, so a test builds its MainWindow, which writes
// the presets, before calling this. A failed read ends the whole run with qFatal, because the
// QVERIFY macros cannot be used in a function that returns a value.
CTargetValue presetTarget(const QString &file)
{
    CTargetValue target;
    if (target.ReadFile(targetsFolder() + file) != 0)
        qFatal("no preset %s", qPrintable(file));
    return target;
}

// Every name in a folder: files, links (dangling ones too), folders.
QStringList everythingIn(const QString &folder)
{
    // QDir::System is what brings dangling links into the listing. Without it the link in
    // historyNameTakenByALink would go uncounted whenever its target does not exist.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                  | QDir::NoDotAndDotDot);
}

// The monitor records as config.dat would hold them.
QByteArray recordBytes(const CMonitorTracker &records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // A pinned stream version keeps the byte layout independent of the Qt release the test is
    // built with.
    stream.setVersion(QDataStream::Qt_4_8);
    stream << records;
    return bytes;
}

// A Vindel 27 on I2C and the window after start-up.
struct HistoryDesk
{
    // The monitor has to be on the desk before detect() runs, or the detection would not find it.
    // Tests that need a stored record or preference set it after this and before
    // startup_complete().
    explicit HistoryDesk(const char *model = "vindel.json")
        : monitor(shell.addI2c(model, QStringLiteral("only")))
    {
        shell.detect();
    }
    _MonitorData data() { return shell.monitors.GetMonitorData(0); }
    // Gives the value the simulated monitor holds now, read from its state and not through the
    // program. A code it does not hold gives -1, which no comparison here expects, so a missing
    // code fails the test.
    int vcp(std::uint16_t code) const
    {
        const auto found = monitor.state().vcp.find(code);
        return found == monitor.state().vcp.end() ? -1 : int(found->second);
    }

    // Declared before the reference below, because members are initialised in declaration order
    // and the reference comes from shell.addI2c().
    ShellDesk shell;
    lumenvale::sim::SimulatedMonitor &monitor;
};

} // namespace

// Qt Test runs the private slots: initTestCase() once, init() before each test function and again
// before each data row, and a _data() function ahead of the test it feeds. Each test builds its
// own desk and window, so what carries over between tests is the home folder, which init() clears.
class TestMainWindowHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void statusPictures_data();
    void statusPictures();
    void openPreviousCalibration();
    void pickingATargetLoadsItsCalibrationOnce();
    void loadCreatesTheMissingTarget_data();
    void loadCreatesTheMissingTarget();
    void loadKeepsATargetFileTheListLeavesOut();
    void decliningTheOverdueQuestionChangesNothing();
    void failedRestoreStillTakesTheFile();
    void historyFilesAreNeverOverwritten();
    void historyNameTakenByALink_data();
    void historyNameTakenByALink();
    void failedHistoryWriteLeavesNoFile();
    void sixAxisChange_data();
    void sixAxisChange();

private:
    // Lives as long as the test object; its destructor deletes the folder with all that the tests
    // wrote there.
    QTemporaryDir m_home;
};

void TestMainWindowHistory::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before any test builds a window or asks for a folder, so that paths taken from the home
    // folder lead into the temporary one and not to the user's own files.
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestMainWindowHistory::init()
{
    // History and target files left by one row would change the pictures, names and file counts
    // the next row expects.
    clearFolders();
}

void TestMainWindowHistory::statusPictures_data()
{
    // History files of the Print Standard target: days ago each, "" for a
    // file of this monitor, else how it differs.
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("internalUpdate"); // an update of the display yesterday
    QTest::addColumn<QString>("picture");
    QTest::newRow("no file") << QList<int> {} << "" << false << kBlank;
    QTest::newRow("current") << QList<int> {3} << "" << false << kGreen;
    QTest::newRow("overdue") << QList<int> {20} << "" << false << kYellow;
    // The files are written in list order, so the overdue one is h1.mcs and the recent one h2.mcs.
    // Green shows that the 2-day-old file decides and the 20-day-old one does not.
    QTest::newRow("newest counts") << QList<int> {20, 2} << "" << false << kGreen;
    // Three days would be green by age alone. The internal update is one day old, so the
    // calibration predates it and the picture turns yellow; in the next row the calibration is
    // from today, after the update, and stays green.
    QTest::newRow("older than an internal calibration update")
        << QList<int> {3} << "" << true << kYellow;
    QTest::newRow("made after the internal update") << QList<int> {0} << "" << true << kGreen;
    QTest::newRow("serial in other letter case") << QList<int> {3} << "case" << false << kGreen;
    QTest::newRow("another monitor's") << QList<int> {3} << "other" << false << kBlank;
    QTest::newRow("another target") << QList<int> {3} << "target" << false << kBlank;
    // Files that do not hold both records are left out.
    QTest::newRow("garbage") << QList<int> {} << "garbage" << false << kBlank;
    // The unreadable file must neither hide the good one nor stop the search through the folder.
    QTest::newRow("garbage beside a current one") << QList<int> {3} << "garbage" << false << kGreen;
}

void TestMainWindowHistory::statusPictures()
{
    QFETCH(QList<int>, daysAgo);
    QFETCH(QString, kind);
    QFETCH(bool, internalUpdate);
    QFETCH(QString, picture);
    HistoryDesk desk;
    MainWindow window;
    window.startup_complete();
    // Read only now, since the window's constructor is what puts the preset files in place.
    const CTargetValue print = presetTarget(QStringLiteral("Print Standard.tgt"));
    int n = 0;
    for (const int days : daysAgo) {
        // Starts as a calibration that fits this monitor; the kind then changes one thing, so a
        // different picture can only come from that one difference.
        Calibration c = calibrationOf(desk.data(), days);
        c.target = kind == QLatin1String("target") ? presetTarget(QStringLiteral("DICOM Blue.tgt"))
                                                   : print;
        if (kind == QLatin1String("case"))
            c.result.monitorSerial = c.result.monitorSerial.toLower();
        // One more character makes it a different serial, unlike the lower-case one above, which
        // still has to match.
        if (kind == QLatin1String("other"))
            c.result.monitorSerial += QLatin1Char('9');
        writeHistoryFile(QStringLiteral("h%1.mcs").arg(++n), c);
    }
    if (kind == QLatin1String("garbage")) {
        // In the row with garbage alone no history file has been written, so the folder may not
        // exist yet and opening the file would fail.
        QVERIFY(QDir().mkpath(historyFolder()));
        QFile file(historyFolder() + QStringLiteral("big garbage.mcs"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, '\x55'));
    }
    // The update is filed under product code and serial number, so it applies to this display
    // alone.
    if (internalUpdate)
        desk.shell.preferences.SetLastUpdateInternalCalibratioForDisplay(
            static_cast<unsigned long>(desk.data().vendorProductCode), desk.data().serialNumber,
            QDateTime::currentDateTime().addDays(-1));

    // The list was filled during start-up, before these files existed. Building it again makes the
    // window look at the history folder now.
    window.onCreateTargetList();
    const int item = window.targets()->findData(QStringLiteral("Print Standard.tgt"));
    QVERIFY(item >= 0);
    QCOMPARE(pictureOf(window.targets()->itemIcon(item)), pictureOf(QIcon(picture)));
    // Every other target has no calibration.
    const int other = window.targets()->findData(QStringLiteral("Broadcast Video.tgt"));
    QCOMPARE(pictureOf(window.targets()->itemIcon(other)), pictureOf(QIcon(kBlank)));
}

void TestMainWindowHistory::openPreviousCalibration()
{
    HistoryDesk desk;
    Calibration c = calibrationOf(desk.data(), 2, QStringLiteral("Studio"));
    writeHistoryFile(QStringLiteral("studio.mcs"), c);
    MainWindow window;
    window.startup_complete();
    // Moves the monitor away from the calibrated 64, so that finding 64 afterwards proves the load
    // wrote it.
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);
    const int saves = desk.monitor.state().settingsSaves;

    // The answers are set up before the call that opens the dialog, since a modal dialog does not
    // return until it is closed. Each entry pairs a dialog's name with what to do in it, and the
    // names met are collected in order.
    auto seen = answerModalsInTurn(
        {{"LW_Open_MCS_File_Dialog", [](QWidget *dialog) {
              auto *list = dialog->findChild<QTreeView *>();
              // One history file was written, so the first row is the Studio calibration.
              list->setCurrentIndex(list->model()->index(0, 0));
              dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open)->click();
          }}});
    window.onOpenMCSFile();
    seen->stop();
    QCOMPARE(*seen, QStringList {"LW_Open_MCS_File_Dialog"});
    // The monitor holds the calibration again.
    QCOMPARE(desk.vcp(kBrightness), 64);
    // A higher count shows the values were also saved in the monitor, not just set.
    QVERIFY(desk.monitor.state().settingsSaves > saves);
    QCOMPARE(window.currentTarget().name, QStringLiteral("Studio"));
    QVERIFY(window.calibratedTarget() == c.target);
    QVERIFY(window.currentResult().calibrationOn);
    QCOMPARE(window.selectedTargetFile(), QStringLiteral("Studio.tgt"));
    QCOMPARE(window.text("main_Calibration_Status_Text"),
             QStringLiteral("<font COLOR=green>Calibrated</font>"));
    // The window's own state is checked above; this checks that the stored record was updated as
    // well.
    _MonitorTrackerRecord record;
    QVERIFY(desk.shell.storedRecord(0, record));
    QVERIFY(record.result.calibrationOn);
    QCOMPARE(record.target.name, QStringLiteral("Studio"));
}

void TestMainWindowHistory::pickingATargetLoadsItsCalibrationOnce()
{
    HistoryDesk desk;
    desk.shell.preferences.SetAutoLoadMCSOnTargetChange(true);
    // Two calibrations of the Studio target: the newer one counts.
    Calibration older = calibrationOf(desk.data(), 5, QStringLiteral("Studio"));
    // The two files differ in brightness, 30 here and 64 in the newer one, so the value on the
    // monitor tells which of them was loaded.
    older.result.brightness = 30;
    writeHistoryFile(QStringLiteral("older.mcs"), older);
    Calibration newer = calibrationOf(desk.data(), 2, QStringLiteral("Studio"));
    writeHistoryFile(QStringLiteral("newer.mcs"), newer);
    // Written before the window starts, so that Studio is in the list and can be picked.
    writeTargetFile(QStringLiteral("Studio.tgt"), newer.target);
    MainWindow window;
    window.startup_complete();
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);
    const int saves = desk.monitor.state().settingsSaves;
    // Calls the slot directly with the index of the file's entry, as the list would on a user's
    // choice.
    auto pick = [&window](const char *file) {
        const int index = window.targets()->findData(QLatin1String(file));
        QVERIFY(index >= 0);
        window.onTargetSelectionChanged(index);
    };

    // No answers are given because no dialog is expected; one that appeared would show up in the
    // collected names.
    auto seen = answerModalsInTurn({});
    pick("Studio.tgt");
    seen->stop();
    QCOMPARE(*seen, QStringList());
    // The monitor holds the newer calibration again.
    QCOMPARE(desk.vcp(kBrightness), 64);
    const int savesAfterLoad = desk.monitor.state().settingsSaves;
    QVERIFY(savesAfterLoad > saves);
    QCOMPARE(window.currentResult().calibrationDateTime, newer.result.calibrationDateTime);
    QVERIFY(window.currentResult().calibrationOn);

    // Another target without a calibration, then Studio again: the
    // calibration in use is not loaded a second time.
    QCOMPARE(desk.shell.setBrightness(0, 20), 0);
    seen = answerModalsInTurn({});
    pick("Photo Editing.tgt");
    QCOMPARE(window.currentTarget().name, QStringLiteral("Photo Editing"));
    pick("Studio.tgt");
    seen->stop();
    QCOMPARE(*seen, QStringList());
    QCOMPARE(window.currentTarget().name, QStringLiteral("Studio"));
    QCOMPARE(desk.vcp(kBrightness), 20);
    QCOMPARE(desk.monitor.state().settingsSaves, savesAfterLoad);
}

void TestMainWindowHistory::loadCreatesTheMissingTarget_data()
{
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("listed"); // the target's name in the list
    QTest::newRow("plain") << "Studio"
                           << "Studio.tgt"
                           << "Studio";
    // A name from the file cannot lead out of the Targets folder.
    QTest::newRow("path in the name") << "../x"
                                      << ".._x.tgt"
                                      << ".._x";
    // A preset's name with another target: the preset stays.
    QTest::newRow("a preset's name") << "Photo Editing"
                                     << "Photo Editing (2).tgt"
                                     << "Photo Editing (2)";
}

void TestMainWindowHistory::loadCreatesTheMissingTarget()
{
    QFETCH(QString, targetName);
    QFETCH(QString, file);
    QFETCH(QString, listed);
    HistoryDesk desk;
    MainWindow window;
    window.startup_complete();
    // Taken after the window has written the presets, so whatever differs later comes from the
    // load.
    const QMap<QString, QByteArray> presets = filesIn(targetsFolder());
    Calibration c = calibrationOf(desk.data(), 1, targetName);
    writeHistoryFile(QStringLiteral("f.mcs"), c);

    auto seen = answerModalsInTurn({});
    const int loaded = window.LoadMCSFile(historyFolder() + QStringLiteral("f.mcs"));
    seen->stop();
    QCOMPARE(*seen, QStringList());
    // A negative result goes with a target that was not in the list and had to be added. The
    // second load below finds it there and returns zero or more.
    QVERIFY(loaded < 0);
    QMap<QString, QByteArray> after = filesIn(targetsFolder());
    QVERIFY2(after.contains(file), qPrintable(after.keys().join(", ")));
    CTargetValue written;
    QCOMPARE(written.ReadFile(targetsFolder() + file), 0);
    // This holds even where the target was renamed, as from "../x" to ".._x", so the comparison
    // does not take the name into account. That is why the name is checked on its own here and in
    // other tests.
    QVERIFY(written == c.target);
    QCOMPARE(written.name, listed);
    // With the new file taken out, the rest must match the earlier snapshot byte for byte: no
    // preset changed and no other file appeared.
    after.remove(file);
    QCOMPARE(after, presets);
    QVERIFY(QDir(settingsFolder()).entryList({QStringLiteral("*.tgt")}, QDir::Files).isEmpty());
    // Where "../x" would have landed had the name been used as a path from the Targets folder.
    QVERIFY(!QFile::exists(settingsFolder() + QStringLiteral("x.tgt")));
    QCOMPARE(window.selectedTargetFile(), file);
    QCOMPARE(window.currentTarget().name, listed);
    QVERIFY(window.DoesCurrentTargetMatchCalibratedTarget());

    // Loaded again, it is found in the list: no second copy.
    seen = answerModalsInTurn({});
    const int again = window.LoadMCSFile(historyFolder() + QStringLiteral("f.mcs"));
    seen->stop();
    QCOMPARE(*seen, QStringList());
    QVERIFY(again >= 0);
    // Exactly one file more than the presets, even after two loads.
    QCOMPARE(filesIn(targetsFolder()).size(), presets.size() + 1);
}

void TestMainWindowHistory::loadKeepsATargetFileTheListLeavesOut()
{
    // The Vindel cannot select an sRGB preset: the sRGB Emulation target is
    // not listed, but its file is there; loading its calibration uses it.
    HistoryDesk desk;
    MainWindow window;
    window.startup_complete();
    // Makes sure the case is real: the target has a file but no entry in the list.
    QCOMPARE(window.targets()->findData(QStringLiteral("sRGB Emulation.tgt")), -1);
    const QMap<QString, QByteArray> presets = filesIn(targetsFolder());
    Calibration c = calibrationOf(desk.data(), 1);
    c.target = presetTarget(QStringLiteral("sRGB Emulation.tgt"));
    writeHistoryFile(QStringLiteral("srgb.mcs"), c);
    auto seen = answerModalsInTurn({});
    (void)window.LoadMCSFile(historyFolder() + QStringLiteral("srgb.mcs"));
    (void)window.LoadMCSFile(historyFolder() + QStringLiteral("srgb.mcs"));
    seen->stop();
    QCOMPARE(*seen, QStringList());
    // Equal names and contents after two loads mean the preset was neither rewritten nor copied
    // under a numbered name.
    QCOMPARE(filesIn(targetsFolder()), presets);
    QCOMPARE(window.currentTarget().name, QStringLiteral("sRGB Emulation"));
}

void TestMainWindowHistory::decliningTheOverdueQuestionChangesNothing()
{
    HistoryDesk desk;
    // With a period of 14 days, a calibration made 20 days ago was due 20 - 14 = 6 days ago, the
    // two numbers the question's text has to show.
    desk.shell.preferences.SetRecalibrationPeriod(14);
    // The display's own calibration, and an old one of another target.
    Calibration held = calibrationOf(desk.data(), 1);
    // Stored before the window exists, so that start-up finds the display calibrated and there is
    // a state to preserve.
    storeRecord(desk.shell, held);
    Calibration old = calibrationOf(desk.data(), 20, QStringLiteral("Old"));
    old.result.brightness = 30;
    writeHistoryFile(QStringLiteral("old.mcs"), old);
    MainWindow window;
    window.startup_complete();
    // The snapshots from here on are taken after start-up, which may write files and records
    // itself, and before the load, so a difference can only come from the declined load.
    const QMap<QString, QByteArray> targets = filesIn(targetsFolder());
    const QMap<QString, QByteArray> history = filesIn(historyFolder());
    const Held monitor = heldBy(desk.monitor);
    const QByteArray records = recordBytes(desk.shell.records);
    const CTargetValue current = window.currentTarget();
    const QString status = window.text("main_Calibration_Status_Text");

    auto question = std::make_shared<SeenMessageBox>();
    auto seen = answerModalsInTurn({pressButton(QMessageBox::No, question)});
    const int declined = window.LoadMCSFile(historyFolder() + QStringLiteral("old.mcs"));
    seen->stop();
    // Declining returns 0, unlike the negative value the accepted load gives below.
    QCOMPARE(declined, 0);
    QCOMPARE(*seen, QStringList {"QMessageBox"});
    QCOMPARE(question->title, QStringLiteral("Lumenvale II"));
    QCOMPARE(question->buttons, QMessageBox::Yes | QMessageBox::No);
    // Pressing Enter without reading must not load an overdue calibration.
    QCOMPARE(question->defaultButton, QMessageBox::No);
    QVERIFY2(question->text.startsWith(
                 QStringLiteral("The last calibration for this Target was performed 20 days ago.\n"
                                "The recommended re-calibration date was 6 days ago.")),
             qPrintable(question->text));
    QCOMPARE(filesIn(targetsFolder()), targets);
    QCOMPARE(filesIn(historyFolder()), history);
    QVERIFY(heldBy(desk.monitor) == monitor);
    QCOMPARE(recordBytes(desk.shell.records), records);
    QVERIFY(window.currentTarget() == current);
    // Needed besides the comparison above, which does not look at the name.
    QCOMPARE(window.currentTarget().name, current.name);
    QCOMPARE(window.text("main_Calibration_Status_Text"), status);

    // Yes loads it.
    seen = answerModalsInTurn({pressButton(QMessageBox::Yes)});
    const int accepted = window.LoadMCSFile(historyFolder() + QStringLiteral("old.mcs"));
    seen->stop();
    QVERIFY(accepted < 0);
    // The old file's own brightness, which shows that the file was loaded and not the display's
    // held calibration.
    QCOMPARE(desk.vcp(kBrightness), 30);
    QCOMPARE(window.currentTarget().name, QStringLiteral("Old"));
}

void TestMainWindowHistory::failedRestoreStillTakesTheFile()
{
    HistoryDesk desk;
    Calibration c = calibrationOf(desk.data(), 1, QStringLiteral("Studio"));
    writeHistoryFile(QStringLiteral("f.mcs"), c);
    lumenvale::sim::FaultRule refuse;
    refuse.kind = lumenvale::sim::FaultKind::WriteFailure;
    refuse.match.opcode = 0x0C; // the save every restore ends with
    // Refused every time, so that repeated attempts cannot get the save through. Only this opcode
    // is matched; other commands still work, and the failure comes at the end of the restore.
    refuse.times = lumenvale::sim::FaultRule::kAlways;
    desk.monitor.faults().add(refuse);
    MainWindow window;
    window.startup_complete();
    auto error = std::make_shared<SeenMessageBox>();
    auto seen = answerModalsInTurn({pressButton(QMessageBox::Ok, error)});
    const int loaded = window.LoadMCSFile(historyFolder() + QStringLiteral("f.mcs"));
    seen->stop();
    // The same negative result as a successful load of a new target: the file is taken over
    // although the monitor refused. The failure shows in the message and in calibrationOn being
    // false, both in the window and in the stored record.
    QVERIFY(loaded < 0);
    QCOMPARE(error->text,
             QStringLiteral("An error occurred while restoring the monitor settings."));
    QCOMPARE(window.currentTarget().name, QStringLiteral("Studio"));
    QVERIFY(!window.currentResult().calibrationOn);
    _MonitorTrackerRecord record;
    QVERIFY(desk.shell.storedRecord(0, record));
    QVERIFY(!record.result.calibrationOn);
    QCOMPARE(window.text("main_Calibration_Status_Text"),
             QStringLiteral("<font COLOR=red>Calibration Off</font>"));
}

void TestMainWindowHistory::historyFilesAreNeverOverwritten()
{
    HistoryDesk desk;
    MainWindow window;
    Calibration c = calibrationOf(desk.data(), 0);
    QCOMPARE(window.CreateMCSFile(&c.target, &c.result), 0);
    const QMap<QString, QByteArray> first = filesIn(historyFolder());
    QCOMPARE(first.size(), 1);
    const QString name = first.firstKey();
    QVERIFY(name.endsWith(QLatin1String(".mcs")));
    // The same calibration again, in the same minute: a second file.
    c.target.name = QStringLiteral("Another name");
    // The changed target name does not enter the file name, so this call meets the name already in
    // use and moves on to " (2)", and the next one to " (3)".
    QCOMPARE(window.CreateMCSFile(&c.target, &c.result), 0);
    QCOMPARE(window.CreateMCSFile(&c.target, &c.result), 0);
    const QMap<QString, QByteArray> all = filesIn(historyFolder());
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.value(name), first.value(name));
    QString stem = name;
    // Removes ".mcs", so the number can be put between the stem and the ending.
    stem.chop(4);
    QVERIFY(all.contains(stem + QStringLiteral(" (2).mcs")));
    QVERIFY(all.contains(stem + QStringLiteral(" (3).mcs")));
    CTargetValue target;
    CAdjustValue result;
    // The second file holds what the second call passed, so the new content went there and not
    // into the first file.
    QCOMPARE(ReadMCSFile(historyFolder() + stem + QStringLiteral(" (2).mcs"), target, result), 0);
    QCOMPARE(target.name, QStringLiteral("Another name"));
}

void TestMainWindowHistory::historyNameTakenByALink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("dangling link") << true;
    QTest::newRow("link to a file elsewhere") << false;
}

void TestMainWindowHistory::historyNameTakenByALink()
{
    QFETCH(bool, dangling);
    HistoryDesk desk;
    MainWindow window;
    Calibration c = calibrationOf(desk.data(), 0);
    // A folder of its own outside the history folder, so that writing through the link would show
    // up there.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString pointedAt = elsewhere.filePath(QStringLiteral("someone else's.mcs"));
    if (!dangling) {
        QFile kept(pointedAt);
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
    }
    // No history file has been written yet in this test, and the link needs an existing folder.
    QVERIFY(QDir().mkpath(historyFolder()));
    // Number 1 gives the plain name without a suffix, the one CreateMCSFile would choose first.
    const QString first = CreateMCSFileName(&c.target, &c.result, 1);
    QVERIFY(QFile::link(pointedAt, historyFolder() + first));

    // The calibration's history is kept under the next number; the link and
    // what it points at (or does not) stay as they were.
    QCOMPARE(window.CreateMCSFile(&c.target, &c.result), 0);
    const QString second = CreateMCSFileName(&c.target, &c.result, 2);
    CTargetValue target;
    CAdjustValue result;
    QCOMPARE(ReadMCSFile(historyFolder() + second, target, result), 0);
    QVERIFY(target == c.target);
    QCOMPARE(result.calibrationDateTime, c.result.calibrationDateTime);
    // The link is still a link to the same place, not replaced by a regular file.
    QCOMPARE(QFileInfo(historyFolder() + first).symLinkTarget(), pointedAt);
    // For the dangling link, creating a file through it would bring the target into being; for the
    // other one, it would change the four bytes.
    if (dangling)
        QVERIFY(!QFileInfo::exists(pointedAt));
    else
        QCOMPARE(bytesOf(pointedAt), QByteArray("kept"));
    // The link and the new file, and no leftover besides them. Links and hidden names are counted
    // too.
    QCOMPARE(everythingIn(historyFolder()).size(), 2);
}

void TestMainWindowHistory::failedHistoryWriteLeavesNoFile()
{
    HistoryDesk desk;
    MainWindow window;
    Calibration c = calibrationOf(desk.data(), 0);
    {
        // The disk fills up after the name was claimed.
        FileSizeLimit full(64);
        // The limit ends with the enclosing block, so it applies to this call alone and the later
        // one can write in full.
        QCOMPARE(window.CreateMCSFile(&c.target, &c.result), FileError::kWrite);
    }
    // Looks at hidden names as well, so a partly written file under another name would be noticed
    // too.
    QCOMPARE(everythingIn(historyFolder()), QStringList());
    // With room again, the calibration gets the plain name: no empty file
    // took it.
    QCOMPARE(window.CreateMCSFile(&c.target, &c.result), 0);
    QCOMPARE(filesIn(historyFolder()).keys(),
             QStringList {CreateMCSFileName(&c.target, &c.result, 1)});
}

void TestMainWindowHistory::sixAxisChange_data()
{
    QTest::addColumn<bool>("calibrated");
    QTest::newRow("calibrated display") << true;
    // Without a valid calibration result no history file is written.
    QTest::newRow("no calibration") << false;
}

void TestMainWindowHistory::sixAxisChange()
{
    QFETCH(bool, calibrated);
    // The six-axis test runs on this model instead of the default one; the changed hue is read
    // back from its VCP code 0x9B further down.
    HistoryDesk desk("dastel.json");
    MainWindow window; // writes the presets
    Calibration c = calibrationOf(desk.data(), 1);
    c.target = presetTarget(QStringLiteral("Photo Editing.tgt"));
    if (calibrated)
        storeRecord(desk.shell, c);
    window.startup_complete();
    // Confirms the starting point of the row: the stored record was picked up at start-up, or
    // there is none.
    QCOMPARE(window.currentResult().valid, calibrated);
    if (calibrated) {
        // Gives the calibrated row an earlier history file, which the six-axis change must then
        // leave alone.
        QCOMPARE(window.CreateMCSFile(&c.target, &c.result), 0);
    }
    const QMap<QString, QByteArray> before = filesIn(historyFolder());

    int moved = 0;
    // Two dialogs are expected in this order: the six-axis one, where the first slider is moved by
    // 3, then the file dialog, which is given the name for the changed target.
    auto seen = answerModalsInTurn(
        {{"lw_six_axis_color_adjust_dialog",
          [&moved](QWidget *dialog) {
              auto *hue = dialog->findChild<QSlider *>(QStringLiteral("horizontalSlider_1"));
              moved = hue->value() + 3;
              hue->setValue(moved);
              dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
          }},
         chooseFile(targetsFolder() + QStringLiteral("Trimmed.tgt"))});
    window.six_axis_color_dlg();
    seen->stop();
    QCOMPARE(*seen, (QStringList {"lw_six_axis_color_adjust_dialog", "QFileDialog"}));
    // The variable starts at 0 and is set to the slider's value plus 3, so more than 3 shows that
    // the handler ran and that the slider did not start at 0.
    QVERIFY(moved > 3);
    QCOMPARE(desk.vcp(0x9B), moved);

    CTargetValue trimmed;
    QCOMPARE(trimmed.ReadFile(targetsFolder() + QStringLiteral("Trimmed.tgt")), 0);
    QVERIFY(trimmed.HasSixAxisColorOffsetValue());
    int hue = 0;
    QCOMPARE(trimmed.GetSixAxisColorHueOffsetValue(0, hue), 0);
    // The target keeps the distance from the starting position, while the monitor gets the
    // position itself: a slider going from 50 to 53 would store 3 and send 53.
    QCOMPARE(hue, 3);
    QCOMPARE(window.currentTarget().name, QStringLiteral("Trimmed"));
    QVERIFY(window.currentTarget() == trimmed);
    QVERIFY(window.text("main_Target_Color_Gamut_Text").contains(QLatin1String("6axis_small.png")));

    QMap<QString, QByteArray> after = filesIn(historyFolder());
    if (!calibrated) {
        QVERIFY(after.isEmpty());
        return;
    }
    // The first history file is as it was; the change is a file of its own.
    QCOMPARE(after.size(), 2);
    const QString first = before.firstKey();
    QCOMPARE(after.value(first), before.value(first));
    // Leaves one entry, so firstKey() below is the file that the change added.
    after.remove(first);
    CTargetValue target;
    CAdjustValue result;
    QCOMPARE(ReadMCSFile(historyFolder() + after.firstKey(), target, result), 0);
    QVERIFY(target == trimmed);
    // The new file keeps the original calibration time: changing the six-axis colours does not
    // count as a new calibration, so it does not put off the next one.
    QCOMPARE(result.calibrationDateTime, c.result.calibrationDateTime);
    _MonitorTrackerRecord record;
    QVERIFY(desk.shell.storedRecord(0, record));
    // The record, the window's calibrated target and the history file must all agree on the
    // changed target, or the status below would not stay "Calibrated".
    QVERIFY(record.target == trimmed);
    QVERIFY(window.calibratedTarget() == trimmed);
    QCOMPARE(window.text("main_Calibration_Status_Text"),
             QStringLiteral("<font COLOR=green>Calibrated</font>"));
}

// Supplies main() with an application object for the widgets. The .moc include after it is needed
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindowHistory)
#include "tst_main_window_history.moc"
