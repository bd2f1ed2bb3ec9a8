// The open-previous-calibration dialog: which history files it lists and
// which it leaves out, the filter on the current monitor, the preview and the
// Open button, where its report differs from the information window's, and
// a chosen calibration restored to a simulated monitor.

#include "catalogue_texts.h"
#include "desk_fixture.h"
#include "mcs_fixtures.h"
#include "report_fixtures.h"
#include "shown_text.h"

#include "colour/mcs_file.h"
#include "display/ddc/monapi2.h"
#include "display/target_display.h"
#include "services/file_names.h"
#include "services/folders.h"
#include "ui/calibration/lw_gamut_graph.h"
#include "ui/reports/lw_open_mcs_file_dialog.h"
#include "ui/widgets/my_elided_label.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <functional>

using namespace reporttest;

namespace {

// These three values stand for the monitor the dialog is opened for by default, and History starts
// from the same ones. A file written with just a file name and a target name therefore counts as
// this monitor's own.
constexpr unsigned long kCurrentCode = 0x2F362420;
const QString kCurrentSerial = QStringLiteral("24C00789");
const QString kCurrentModel = QStringLiteral("KV-2420");

// A calibration of a monitor, under a target name.
struct History
{
    // Tests fill these members by position in braces, so their order is part of those calls: a new
    // member goes at the end, with a default. The name is given with its extension, and
    // writeHistory() adds none.
    QString file;
    QString targetName;
    QString model = kCurrentModel;
    QString serial = kCurrentSerial;
    quint64 code = kCurrentCode;
    QDateTime date = kCalibrated;
};

// The path is asked for at each call, not kept. Tests append a bare file name to it, so it has to
// end in a separator.
QString historyFolder()
{
    return GetMCSFolder(true);
}

// Starts from the sample records and replaces the target name, the monitor's identity and the
// date, so readings and recorded hours are the same whichever file is previewed. The result tells
// whether the file was written; callers check it so that a failed write is not taken for a file
// the dialog left out.
bool writeHistory(const History &h, qint32 targetVersion = 103, quint32 resultVersion = 114)
{
    CTargetValue target = sampleTarget();
    target.name = h.targetName;
    CAdjustValue result = sampleResult();
    result.monitorName = h.model;
    result.monitorSerial = h.serial;
    result.vendorProductCode = h.code;
    result.calibrationDateTime = h.date;
    // The name alone can make such a file unsuitable: notes.txt gets the same complete records as
    // a listed file.
    return mcsfixture::writeHistory(historyFolder() + h.file, target, result, targetVersion,
                                    resultVersion);
}

QTreeView *list(const QWidget &dialog)
{
    return child<QTreeView>(dialog, "treeView");
}

// The visible column texts of the list, in the view's order.
QStringList rows(const QWidget &dialog, int column = LW_Open_MCS_File_Dialog::kTargetNameColumn)
{
    // This is the model the view shows, after filter and sorting, so a row number is valid until
    // either changes. Hidden columns can be read as well, since hiding belongs to the view and not
    // to the model.
    const QAbstractItemModel *model = list(dialog)->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, column).data().toString();
    return names;
}

QPushButton *openButton(const QWidget &dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Open);
}

// Makes the row with this target name the current one.
bool choose(QWidget &dialog, const QString &targetName)
{
    // The first match wins when two rows share a target name; a second one has to be chosen by its
    // row number. A row that the filter has removed is not found, and the caller's check then
    // fails.
    const int row = rows(dialog).indexOf(targetName);
    if (row < 0)
        return false;
    // The preview and the Open button follow the change of the current index directly, so callers
    // can check them on the next line without running the event loop.
    list(dialog)->setCurrentIndex(list(dialog)->model()->index(row, 0));
    return true;
}

void setFilter(QWidget &dialog, bool on)
{
    // A new dialog starts with this box ticked, so setting it to true changes something just after
    // it has been cleared. A change refilters the list at once.
    child<QCheckBox>(dialog, "show_only_current_monitor_checkBox")->setChecked(on);
}

} // namespace

// QtTest runs the private slots in the order declared, with init() before and cleanup() after each
// test, and a slot ending in _data supplies the rows for its namesake. The dialog reads the folder
// once, when it is constructed, so a test writes its files, preferences and monitor values first
// and calls openDialog() after that. Helpers such as openDialog() stay outside the slots section,
// or they would be run as tests.
class TestOpenMcsFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsReadableHistoryFiles();
    void olderRecordVersions_data();
    void olderRecordVersions();
    void startsSortedByTargetName();
    void filterAndOpen_data();
    void filterAndOpen();
    void previewOfOwnAndOtherFiles();
    void withoutMonitorObject();
    void filterRemovesTheCurrentRow();
    void noHistoryFiles();
    void fileGoneWhenChosen();
    void dialogResult();
    void reportDiffersFromTheInformationWindow();
    void factoryPrimariesWithoutFallback();
    void viewOptionsAreNotStored();
    void copyNamesThisDialog();
    void markupInAFileIsShownAsText();
    void restoresTheChosenCalibration();
    void reportTextsAreInTheCatalogues();

private:
    // The defaults describe the monitor of the default History. Tests pass another serial number
    // or model to turn the same file into one of a different monitor.
    std::unique_ptr<LW_Open_MCS_File_Dialog> openDialog(unsigned long code = kCurrentCode,
                                                        const QString &serial = kCurrentSerial,
                                                        const QString &model = kCurrentModel);

    std::unique_ptr<ReportSettings> m_settings;
    std::unique_ptr<CTargetDisplay> m_display;
    // Kept beside m_display so that a test can set the hours the monitor reports and read which
    // questions it was asked. init() makes a new one, so the record of questions starts empty.
    ScriptedMonitor *m_monitor = nullptr;
};

void TestOpenMcsFileDialog::initTestCase()
{
    // Keeps the default locale of the machine out of the expected texts. QLocale::system() is not
    // affected by it, which is why olderRecordVersions() builds its expected date through that
    // locale instead of writing it out.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestOpenMcsFileDialog::init()
{
    m_settings = std::make_unique<ReportSettings>();
    m_display = std::make_unique<CTargetDisplay>();
    m_monitor = new ScriptedMonitor;
    m_display->pDDCMonitor = m_monitor;
    // The settings hold a plain pointer to the display. A test that wants no monitor object sets
    // it to null before it opens the dialog.
    m_settings->control.targetDisplay = m_display.get();
    // With an empty folder name the test files would be written relative to the working directory.
    // A failure here keeps the test function from running.
    QVERIFY(!historyFolder().isEmpty());
}

void TestOpenMcsFileDialog::cleanup()
{
    // The settings go first because they point at the display; in the other order they would hold
    // a dangling pointer for a moment.
    m_settings.reset();
    m_display.reset();
}

std::unique_ptr<LW_Open_MCS_File_Dialog>
TestOpenMcsFileDialog::openDialog(unsigned long code, const QString &serial, const QString &model)
{
    return std::make_unique<LW_Open_MCS_File_Dialog>(code, serial, model);
}

void TestOpenMcsFileDialog::listsReadableHistoryFiles()
{
    QVERIFY(writeHistory({"a.mcs", "Alpha"}));
    // The extension counts in capitals too, and in the next line a name that starts with a dot is
    // listed although such files are hidden on Unix.
    QVERIFY(writeHistory({"b.MCS", "Bravo"}));
    QVERIFY(writeHistory({".hidden.mcs", "Hidden"}));
    QVERIFY(writeHistory({"other.mcs", "Other", "KV-3210U", "99X0001", 0x7C2B3210}));
    // Left out: another extension, a link, a newer result, damaged files.
    QVERIFY(writeHistory({"notes.txt", "Text"}));
    // The link leads to a good file, so following it would show Alpha twice, and the comparison
    // with the exact list would fail.
    QVERIFY(QFile::link(historyFolder() + "a.mcs", historyFolder() + "link.mcs"));
    // One above 114, the result version writeHistory() uses by default, with a target version that
    // is accepted elsewhere: the result record alone is the reason to leave the file out.
    QVERIFY(writeHistory({"newer.mcs", "Newer"}, 103, 115));
    // A history file is the target record followed directly by the result record. The damaged
    // files below are made from these bytes: one loses its last 20, the next has no result record
    // at all.
    const QByteArray whole =
        mcsfixture::targetBytes(sampleTarget()) + mcsfixture::resultBytes(sampleResult());
    QVERIFY(mcsfixture::writeFile(historyFolder() + "cut.mcs", whole.left(whole.size() - 20)));
    QVERIFY(mcsfixture::writeFile(historyFolder() + "target-only.mcs",
                                  mcsfixture::targetBytes(sampleTarget())));
    QVERIFY(mcsfixture::writeFile(historyFolder() + "noise.mcs", QByteArray(3000, '\x5a')));
    QVERIFY(mcsfixture::writeFile(historyFolder() + "empty.mcs", QByteArray()));
    // A directory whose name ends in the right extension must not become a row.
    QVERIFY(QDir().mkpath(historyFolder() + "folder.mcs"));

    auto dialog = openDialog();
    QStringList shown = rows(*dialog);
    // This test is about which files are listed, so the names are sorted before comparing;
    // startsSortedByTargetName() checks the order.
    shown.sort();
    QCOMPARE(shown, (QStringList {"Alpha", "Bravo", "Hidden"}));
    setFilter(*dialog, false);
    shown = rows(*dialog);
    shown.sort();
    QCOMPARE(shown, (QStringList {"Alpha", "Bravo", "Hidden", "Other"}));
    // The hidden columns hold the monitor and the path.
    const int other = rows(*dialog).indexOf("Other");
    // Model and serial number are joined without a separator: "KV-3210U" and "99X0001" give
    // "KV-3210U99X0001". The cases in filterAndOpen_data() follow from this joined text.
    QCOMPARE(rows(*dialog, LW_Open_MCS_File_Dialog::kMonitorColumn)[other],
             QStringLiteral("KV-3210U99X0001"));
    // The path is absolute, so the chosen file can be opened whatever the working directory is.
    QCOMPARE(rows(*dialog, LW_Open_MCS_File_Dialog::kPathColumn)[other],
             QFileInfo(historyFolder() + "other.mcs").absoluteFilePath());
    QVERIFY(list(*dialog)->isColumnHidden(LW_Open_MCS_File_Dialog::kMonitorColumn));
    QVERIFY(list(*dialog)->isColumnHidden(LW_Open_MCS_File_Dialog::kPathColumn));
    QCOMPARE(list(*dialog)->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Target Name"));
    QCOMPARE(list(*dialog)->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Calibration Date"));
}

void TestOpenMcsFileDialog::olderRecordVersions_data()
{
    QTest::addColumn<qint32>("targetVersion");
    QTest::addColumn<quint32>("resultVersion");
    // The literals have to match the column types exactly, since QtTest checks them at run time:
    // 100 is an int for qint32, and 113u is unsigned for quint32.
    QTest::newRow("target 100, result 113") << 100 << 113u;
    QTest::newRow("target 101, result 113") << 101 << 113u;
    QTest::newRow("target 102, result 114") << 102 << 114u;
}

void TestOpenMcsFileDialog::olderRecordVersions()
{
    QFETCH(qint32, targetVersion);
    QFETCH(quint32, resultVersion);
    // The older file first in the listing (smallest), a current one after it:
    // each file is read into records of its own.
    QVERIFY(writeHistory({"old.mcs", "Old"}, targetVersion, resultVersion));
    // Written through the fixture directly because History has no member for the sensor's serial
    // number, which is what makes this file the larger one.
    CTargetValue target = sampleTarget();
    target.name = QStringLiteral("New");
    CAdjustValue result = sampleResult();
    result.sensorSerial = QStringLiteral("a longer serial number, so this file is larger");
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "new.mcs", target, result));

    auto dialog = openDialog();
    QCOMPARE(rows(*dialog), (QStringList {"Old", "New"}));
    QVERIFY(choose(*dialog, "Old"));
    QCOMPARE(dialog->previewTarget().name, QStringLiteral("Old"));
    // The version stays as it was read: a 113 record is still 113 in the preview and is not raised
    // to 114. Open is enabled for it all the same.
    QCOMPARE(dialog->previewResult().version, resultVersion);
    QCOMPARE(text(*dialog, "summary_Display_Calibration_Date"),
             QLocale::system().toString(kCalibrated, QLocale::ShortFormat));
    QCOMPARE(text(*dialog, "summary_Display_Gamma_Curve_Target"), QStringLiteral("2.20"));
    QVERIFY(openButton(*dialog)->isEnabled());
    QVERIFY(choose(*dialog, "New"));
    QCOMPARE(dialog->previewResult().version, 114u);
    QVERIFY(openButton(*dialog)->isEnabled());
}

void TestOpenMcsFileDialog::startsSortedByTargetName()
{
    // File names, target names and dates are in different orders. By file name the rows would be
    // Mike, Alpha, Zulu, so the expected order cannot come from the folder listing.
    QVERIFY(writeHistory({"1.mcs", "Mike", kCurrentModel, kCurrentSerial, kCurrentCode,
                          QDateTime(QDate(2023, 5, 1), QTime(9, 0))}));
    QVERIFY(writeHistory({"2.mcs", "Alpha", kCurrentModel, kCurrentSerial, kCurrentCode,
                          QDateTime(QDate(2024, 1, 2), QTime(9, 0))}));
    QVERIFY(writeHistory({"3.mcs", "Zulu", kCurrentModel, kCurrentSerial, kCurrentCode,
                          QDateTime(QDate(2022, 12, 24), QTime(9, 0))}));
    auto dialog = openDialog();
    // The starting order is descending by target name. Other tests depend on it: with Alpha and
    // Bravo, Bravo is the row previewed first.
    QCOMPARE(rows(*dialog), (QStringList {"Zulu", "Mike", "Alpha"}));
    // The first row of that order is current and previewed.
    QCOMPARE(list(*dialog)->currentIndex().row(), 0);
    QCOMPARE(dialog->previewTarget().name, QStringLiteral("Zulu"));
    // The slash makes the whole file name count, so a name that merely ends in 3.mcs would not
    // pass.
    QVERIFY(dialog->GetSelectedMCSFileName().endsWith(QStringLiteral("/3.mcs")));

    // The date column sorts by time, not by its text.
    list(*dialog)->sortByColumn(LW_Open_MCS_File_Dialog::kDateColumn, Qt::AscendingOrder);
    // In a month-first short form the texts would be 12/24/22, 5/1/23 and 1/2/24, and sorting
    // those as text would give Alpha, Zulu, Mike. By time, 2022 comes before 2023 and 2024.
    QCOMPARE(rows(*dialog), (QStringList {"Zulu", "Mike", "Alpha"}));
    list(*dialog)->sortByColumn(LW_Open_MCS_File_Dialog::kDateColumn, Qt::DescendingOrder);
    QCOMPARE(rows(*dialog), (QStringList {"Alpha", "Mike", "Zulu"}));
    QCOMPARE(list(*dialog)->header()->sectionResizeMode(0), QHeaderView::Stretch);
}

// Two separate rules are covered. The filter looks for the current model and serial number, joined
// to "Xab12", in the joined text of the file, ignoring case and the product code. Open needs the
// same code and the same whole serial number, again ignoring case, and does not look at the model
// name.
void TestOpenMcsFileDialog::filterAndOpen_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<quint64>("code");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("opens");
    // The current monitor is "X" with serial number "ab12".
    const quint64 current = kCurrentCode;
    QTest::newRow("the current monitor") << "X"
                                         << "ab12" << current << true << true;
    QTest::newRow("serial in capitals") << "X"
                                        << "AB12" << current << true << true;
    QTest::newRow("model in small letters") << "x"
                                            << "ab12" << current << true << true;
    // "Xab123" contains "Xab12", so the row is listed, but the serial number ab123 is not equal to
    // ab12 and Open stays disabled.
    QTest::newRow("a longer serial number") << "X"
                                            << "ab123" << current << true << false;
    // "X2ab12" does not contain "Xab12", because the 2 stands between model and serial number.
    // Code and serial number still match, so the file can be opened once the filter is off.
    QTest::newRow("another model name") << "X2"
                                        << "ab12" << current << false << true;
    // The code is not part of the joined text, so the filter lets this file through and Open alone
    // refuses it.
    QTest::newRow("another code") << "X"
                                  << "ab12" << quint64(0x10AC0001) << true << false;
    QTest::newRow("another monitor") << "Y"
                                     << "zz" << current << false << false;
}

void TestOpenMcsFileDialog::filterAndOpen()
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(quint64, code);
    QFETCH(bool, listed);
    QFETCH(bool, opens);
    QVERIFY(writeHistory({"f.mcs", "File", model, serial, code}));
    auto dialog = openDialog(kCurrentCode, QStringLiteral("ab12"), QStringLiteral("X"));
    // With a single file in the folder, the row count directly tells whether the filter let it
    // through.
    QCOMPARE(rows(*dialog).size(), listed ? 1 : 0);
    // Without the filter every file is listed; Open depends on the code and
    // the serial number alone.
    setFilter(*dialog, false);
    QVERIFY(choose(*dialog, "File"));
    QCOMPARE(openButton(*dialog)->isEnabled(), opens);
    // The preview shows the file's own spelling: "x" stays small although the dialog was opened
    // for "X".
    QCOMPARE(text(*dialog, "summary_Display_Model_Name"), model);
    QCOMPARE(text(*dialog, "summary_Display_Serial_Number"), serial);
}

void TestOpenMcsFileDialog::previewOfOwnAndOtherFiles()
{
    QVERIFY(writeHistory({"own.mcs", "Own", kCurrentModel, kCurrentSerial.toLower()}));
    QVERIFY(writeHistory({"other.mcs", "Other", "KV-3210U", "99X0001", 0x7C2B3210}));
    // Must be set before the dialog opens, as the hours are read then. 1250.25 is shown with one
    // decimal as 1250.3; the sample's recorded hours are about 1200, which leaves 50.25, shown as
    // 50.3.
    m_monitor->hours = 1250.25;
    auto dialog = openDialog();
    // The monitor was asked once, at the start, whatever the hours read gave.
    QCOMPARE(m_monitor->asked, (QStringList {"hours", "firmware"}));
    setFilter(*dialog, false);

    QVERIFY(choose(*dialog, "Own"));
    QVERIFY(openButton(*dialog)->isEnabled());
    QCOMPARE(text(*dialog, "summary_Display_Serial_Number"), kCurrentSerial.toLower());
    QCOMPARE(text(*dialog, "summary_Display_Firmware_Version"), QStringLiteral("1.02"));
    QCOMPARE(text(*dialog, "summary_Display_Current_Usage"), QStringLiteral("1250.3 hours usage"));
    QCOMPARE(text(*dialog, "summary_Display_Last_Calibration"),
             QStringLiteral("50.3 hours usage ago"));

    QVERIFY(choose(*dialog, "Other"));
    QVERIFY(!openButton(*dialog)->isEnabled());
    QCOMPARE(text(*dialog, "summary_Display_Model_Name"), QStringLiteral("KV-3210U"));
    QCOMPARE(text(*dialog, "summary_Display_Serial_Number"), QStringLiteral("99X0001"));
    // Firmware and hours are known, but they belong to the connected monitor and say nothing about
    // the one this file came from, so the preview shows N/A for them.
    QCOMPARE(text(*dialog, "summary_Display_Firmware_Version"), QStringLiteral("N/A"));
    QCOMPARE(text(*dialog, "summary_Display_Current_Usage"), QStringLiteral("N/A"));
    QCOMPARE(text(*dialog, "summary_Display_Last_Calibration"), QStringLiteral("N/A"));
    // Still the two questions from the start: choosing rows uses the values already read and does
    // not ask the monitor again.
    QCOMPARE(m_monitor->asked.size(), 2);
    // The title stays the dialog's own.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Open Previous Monitor Calibration"));

    // Recorded hours above the current ones: nothing since.
    m_monitor->hours = 1100.0;
    // A second dialog is needed because the first keeps the hours it read. With 1100 now and about
    // 1200 recorded the difference would be negative, so N/A is shown in place of a negative
    // usage.
    auto later = openDialog();
    QCOMPARE(text(*later, "summary_Display_Last_Calibration"), QStringLiteral("N/A"));
    QCOMPARE(text(*later, "summary_Display_Current_Usage"), QStringLiteral("1100.0 hours usage"));
}

void TestOpenMcsFileDialog::withoutMonitorObject()
{
    QVERIFY(writeHistory({"own.mcs", "Own"}));
    // The dialog has to work with no monitor object at all. Open is still enabled, because it
    // compares the file with the code and serial number passed to the constructor.
    m_settings->control.targetDisplay = nullptr;
    auto dialog = openDialog();
    QVERIFY(openButton(*dialog)->isEnabled());
    QCOMPARE(text(*dialog, "summary_Display_Firmware_Version"), QStringLiteral("N/A"));
    QCOMPARE(text(*dialog, "summary_Display_Current_Usage"), QStringLiteral("N/A"));
    QCOMPARE(text(*dialog, "summary_Display_Last_Calibration"), QStringLiteral("N/A"));
    QCOMPARE(text(*dialog, "summary_Display_Model_Name"), kCurrentModel);
}

void TestOpenMcsFileDialog::filterRemovesTheCurrentRow()
{
    QVERIFY(writeHistory({"own.mcs", "Own"}));
    QVERIFY(writeHistory({"other.mcs", "Other", "KV-3210U", "99X0001", 0x7C2B3210}));
    auto dialog = openDialog();
    setFilter(*dialog, false);
    QVERIFY(choose(*dialog, "Other"));
    QCOMPARE(dialog->previewTarget().name, QStringLiteral("Other"));
    // Ticking the box takes the current row out of the list. The remaining row becomes current,
    // and preview, button and path all have to move to it together.
    setFilter(*dialog, true);
    QCOMPARE(rows(*dialog), QStringList {"Own"});
    QCOMPARE(dialog->previewTarget().name, QStringLiteral("Own"));
    QVERIFY(openButton(*dialog)->isEnabled());
    QVERIFY(dialog->GetSelectedMCSFileName().endsWith(QStringLiteral("/own.mcs")));

    // A filter that leaves no row: nothing previewed, nothing to open.
    auto stranger = openDialog(kCurrentCode, QStringLiteral("0000"));
    setFilter(*stranger, false);
    QVERIFY(choose(*stranger, "Own"));
    QCOMPARE(stranger->previewTarget().name, QStringLiteral("Own"));
    setFilter(*stranger, true);
    QCOMPARE(rows(*stranger), QStringList());
    // Compared with a newly made target, not with an empty text: the preview goes back to default
    // records, whatever name those carry.
    QCOMPARE(stranger->previewTarget().name, CTargetValue().name);
    QCOMPARE(stranger->previewResult().monitorName, QString());
    QVERIFY(!openButton(*stranger)->isEnabled());
    QCOMPARE(stranger->GetSelectedMCSFileName(), QString());
}

void TestOpenMcsFileDialog::noHistoryFiles()
{
    auto dialog = openDialog();
    QCOMPARE(rows(*dialog), QStringList());
    QVERIFY(!openButton(*dialog)->isEnabled());
    QCOMPARE(dialog->GetSelectedMCSFileName(), QString());
    // The model passed to the constructor is not used to fill the gap; with no file chosen the
    // label stays empty.
    QCOMPARE(text(*dialog, "summary_Display_Model_Name"), QString());
    QCOMPARE(text(*dialog, "summary_Display_Calibration_Date"), QStringLiteral("N/A"));
    QCOMPARE(text(*dialog, "summary_Primary_Color_Red_xy"), QStringLiteral(" - , - "));
    // The folder was made for the files to come.
    QVERIFY(QFileInfo(historyFolder()).isDir());
}

void TestOpenMcsFileDialog::fileGoneWhenChosen()
{
    QVERIFY(writeHistory({"a.mcs", "Alpha"}));
    QVERIFY(writeHistory({"b.mcs", "Bravo"}));
    auto dialog = openDialog();
    QCOMPARE(dialog->previewTarget().name, QStringLiteral("Bravo"));
    // Removed after the list was read but before the row is chosen. Bravo is the row current at
    // the start, so Alpha is read when choose() reaches it.
    QVERIFY(QFile::remove(historyFolder() + "a.mcs"));
    QVERIFY(choose(*dialog, "Alpha"));
    QCOMPARE(dialog->previewTarget().name, CTargetValue().name);
    // Code and serial number would match, but a file that can no longer be read must not be
    // offered for opening.
    QVERIFY(!openButton(*dialog)->isEnabled());
    // The row stays: the list is read once.
    QCOMPARE(rows(*dialog).size(), 2);
}

void TestOpenMcsFileDialog::dialogResult()
{
    QVERIFY(writeHistory({"a.mcs", "Alpha"}));
    {
        auto dialog = openDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // A double click only makes the row current.
        const QModelIndex row = list(*dialog)->model()->index(0, 0);
        // An item view takes mouse events on its viewport, and visualRect() is in viewport
        // coordinates, so the click has to be sent there and not to the view itself.
        QTest::mouseDClick(list(*dialog)->viewport(), Qt::LeftButton, {},
                           list(*dialog)->visualRect(row).center());
        // Accepting the dialog would have hidden it, so being visible shows that the double click
        // did not open the file.
        QVERIFY(dialog->isVisible());
        openButton(*dialog)->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->GetSelectedMCSFileName(),
                 QFileInfo(historyFolder() + "a.mcs").absoluteFilePath());
    }
    // A new dialog for each way of leaving, so that the result of the first round cannot carry
    // over to the second.
    for (const bool escape : {false, true}) {
        auto dialog = openDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            child<QDialogButtonBox>(*dialog, "buttonBox")
                ->button(QDialogButtonBox::Cancel)
                ->click();
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    auto dialog = openDialog();
    // Qt 5 gives dialogs a context help button by default on Windows, so the flag has to be
    // cleared.
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    // Room for ten lines in the list.
    QVERIFY(list(*dialog)->minimumHeight() >= 10 * dialog->fontMetrics().height());
}

void TestOpenMcsFileDialog::reportDiffersFromTheInformationWindow()
{
    // A DICOM calibration 19.45 % off the model at its worst.
    CTargetValue target = sampleTarget();
    target.name = QStringLiteral("Dicom");
    target.gammaType = CTargetValue::GammaDICOM;
    (void)target.SetSixAxisColorHueOffsetValue(0, 3);
    CAdjustValue result = sampleResult();
    result.colorValue.correctedGreySeries = greySeries(18, 300.0, 0.5);
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "d.mcs", target, result));
    // The monitor has no six-axis controls; the file's values show anyway.
    m_monitor->sixAxis = false;

    auto dialog = openDialog();
    QCOMPARE(text(*dialog, "dicom_Graph_Contrast_Response_label_1"), QStringLiteral("19.45%"));
    QCOMPARE(text(*dialog, "dicom_Graph_Contrast_Response_label_2"),
             QStringLiteral("at JND Index 166.8"));
    QVERIFY(!child<QLabel>(*dialog, "dicom_Graph_Contrast_Response_Error_Icon_label")->isHidden());
    QCOMPARE(text(*dialog, "summary_SixAxisColorTrim_label"),
             target.GetSixAxisColorValuesString(true));
    // On screen the graph carries no caption. It is switched on just while the picture is copied,
    // as copyNamesThisDialog() checks.
    QVERIFY(!child<LW_gamut_graph>(*dialog, "widget_Color_Gamut_Graph")->GetShowGraphLabel());
    QCOMPARE(child<QLabel>(*dialog, "summary_IC_Profile_File_Name")->toolTip(), QString());
    QCOMPARE(text(*dialog, "summary_IC_Profile_File_Name"), QStringLiteral("KV-2420 Office.icc"));

    // The JND index line is emptied at each refresh but never hidden.
    result.colorValue.correctedGreySeries.clear();
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "e.mcs", target, result));
    auto second = openDialog();
    setFilter(*second, false);
    // Both files carry the name Dicom, and choose() takes the first, which has readings. Going
    // from it to the row without readings is what shows that the old JND text does not linger.
    QVERIFY(choose(*second, "Dicom"));
    QCOMPARE(rows(*second).size(), 2);
    list(*second)->setCurrentIndex(list(*second)->model()->index(1, 0));
    QCOMPARE(text(*second, "dicom_Graph_Contrast_Response_label_1"), QStringLiteral("N/A"));
    QCOMPARE(text(*second, "dicom_Graph_Contrast_Response_label_2"), QString());
    QVERIFY(!child<QLabel>(*second, "dicom_Graph_Contrast_Response_label_2")->isHidden());
}

void TestOpenMcsFileDialog::factoryPrimariesWithoutFallback()
{
    m_settings->preferences->SetPrimaryColorSource(1);
    CTargetValue target = sampleTarget();
    CAdjustValue result = sampleResult();
    // One of the three factory readings is empty. Red still shows its stored value, so a gap in
    // one primary does not blank the others.
    result.colorValue.factoryGreen = CCIEXYZ();
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "f.mcs", target, result));
    auto dialog = openDialog();
    // No EDID stand-in here: the stored factory readings, empty or not.
    QCOMPARE(text(*dialog, "summary_Primary_Color_Red_xy"), QStringLiteral("0.680 , 0.310"));
    QCOMPARE(text(*dialog, "summary_Primary_Color_Green_xy"), QStringLiteral(" - , - "));
    // The display's gamut needs all three corners, so one empty reading is enough to disable its
    // box.
    QVERIFY(!child<QCheckBox>(*dialog, "color_gamut_Display_gamut_checkBox")->isEnabled());
    QVERIFY(!m_monitor->asked.contains(QStringLiteral("edid")));
}

void TestOpenMcsFileDialog::viewOptionsAreNotStored()
{
    CPreferences &p = *m_settings->preferences;
    p.SetInformation_Show_Curves_ShowCurveColor(3);
    p.SetInformation_Show_Gamut_ShowHDTVGamut(1);
    p.SetInformation_Show_DICOM_GraphType(1);
    {
        // The block ends the first dialog's life before the preferences are compared, so a change
        // written on closing or in the destructor would be noticed as well.
        auto dialog = openDialog();
        QVERIFY(checked(*dialog, "curves_Show_color_Blue_radioButton"));
        QVERIFY(checked(*dialog, "color_gamut_HDTV_gamut_checkBox"));
        QVERIFY(checked(*dialog, "dicom_Graph_Contrast_Response_radioButton"));
        child<QRadioButton>(*dialog, "curves_Show_color_Red_radioButton")->click();
        child<QCheckBox>(*dialog, "color_gamut_HDTV_gamut_checkBox")->setChecked(false);
        dialog->show();
        QVERIFY(dialog->close());
    }
    QCOMPARE(p.Information_Show_Curves_ShowCurveColor, 3);
    QCOMPARE(p.Information_Show_Gamut_ShowHDTVGamut, 1);
    // Red was chosen in the first dialog, yet a new one starts from the stored 3, which is Blue.
    auto again = openDialog();
    QVERIFY(checked(*again, "curves_Show_color_Blue_radioButton"));
}

void TestOpenMcsFileDialog::copyNamesThisDialog()
{
    QVERIFY(writeHistory({"a.mcs", "Alpha"}));
    auto dialog = openDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The slot is called by name, so a wrong name shows up at run time and not when compiling. In
    // the same thread the call is direct, and the clipboard is filled when it returns.
    QMetaObject::invokeMethod(dialog.get(), "copyToClipboard");
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("---- Open Previous Monitor Calibration ----"));
    // The position is fixed by the layout of the copied report: a line added above the model line
    // moves it.
    QCOMPARE(lines[28], QStringLiteral("Model: KV-2420"));

    // The colour-space caption of the picture comes from the radio button.
    child<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(1);
    child<QRadioButton>(*dialog, "color_gamut_Colorspace_CIEuv_radioButton")->click();
    auto *graph = child<LW_gamut_graph>(*dialog, "widget_Color_Gamut_Graph");
    QString labelInPicture;
    // The caption exists only while the copy is being made, so it cannot be checked afterwards.
    // The clipboard's signal arrives during the copy, when the caption is still on, and the lambda
    // notes its text then.
    QMetaObject::Connection watch =
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [&] {
            labelInPicture = graph->GetShowGraphLabel() ? graph->GetGraphLabelString() : QString();
        });
    QMetaObject::invokeMethod(dialog.get(), "copyToClipboard");
    // The lambda refers to local variables, so it must not stay connected beyond this test.
    disconnect(watch);
    QCOMPARE(labelInPicture, QStringLiteral("Color Gamut - CIE u'v'"));
    QVERIFY(!graph->GetShowGraphLabel());
    // Both the visibility and the text of the caption are put back: the picture says "Color Gamut
    // - CIE u'v'", the graph on screen "CIE 1976 u'v'" again.
    QCOMPARE(graph->GetGraphLabelString(), QStringLiteral("CIE 1976 u'v'"));
}

void TestOpenMcsFileDialog::markupInAFileIsShownAsText()
{
    // A history file is outside input: text in it that looks like markup is
    // shown as it reads (a rich label would load the pictures it names).
    CTargetValue target = sampleTarget();
    target.name = QStringLiteral("Crafted");
    // The six-axis text breaks its lines with markup of its own.
    QCOMPARE(target.SetSixAxisColorHueOffsetValue(0, 3), 0);
    QCOMPARE(target.SetSixAxisColorSaturationOffsetValue(1, -2), 0);
    CAdjustValue result = sampleResult();
    result.monitorName = QStringLiteral("<img src=\"x\">M");
    result.monitorSerial = QStringLiteral("<b>1</b>");
    result.sensorModelName = QStringLiteral("<a href=\"x\">S</a>");
    result.sensorSerial = QStringLiteral("<i>2</i>");
    result.profileName = QStringLiteral("<u>p</u>.icc");
    // 89 characters with the tags (4 + 80 + 5), long enough not to fit the label, so the elided
    // form is tested together with the markup.
    result.profileDescription = QStringLiteral("<h1>%1</h1>").arg(QString(80, QLatin1Char('d')));
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "crafted.mcs", target, result, 103, 114));
    auto dialog = openDialog();
    // The model and serial number are now the markup texts, which do not match the current
    // monitor, so the filter would hide this file.
    setFilter(*dialog, false);
    QVERIFY(choose(*dialog, "Crafted"));
    // The label is cut to its real width, which it has once the window is laid out.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    const std::pair<const char *, QString> shown[] = {
        {"summary_Display_Model_Name", result.monitorName},
        {"summary_Display_Serial_Number", result.monitorSerial},
        {"summary_Sensor_Model_Name", result.sensorModelName},
        {"summary_Sensor_Serial_Number", result.sensorSerial},
        {"summary_IC_Profile_File_Name", result.profileName},
    };
    for (const auto &[name, expected] : shown) {
        const QLabel *label = child<QLabel>(*dialog, name);
        // Compares what the user reads, not the string set on the label, since a label may hold
        // escaped text whose raw form differs from what it shows.
        QCOMPARE(shownText(label), expected);
    }
    const QLabel *sixAxis = child<QLabel>(*dialog, "summary_SixAxisColorTrim_label");
    QVERIFY(sixAxis->text().contains(QStringLiteral("<br>")));
    QVERIFY(!shownText(sixAxis).contains(QStringLiteral("<br>")));
    // The description is cut to the label's width; its tool tip is the whole.
    const auto *description = child<MyElidedQLabel>(*dialog, "summary_IC_Profile_Description");
    QVERIFY(description->text() != result.profileDescription);
    QVERIFY(description->text().size() > 10);
    // The last character shown is the ellipsis. Without it, what remains must be the start of the
    // description, tags included.
    QVERIFY(result.profileDescription.startsWith(shownText(description).chopped(1)));
    QCOMPARE(shownText(description->toolTip()), result.profileDescription);
}

void TestOpenMcsFileDialog::restoresTheChosenCalibration()
{
    using namespace desktest;
    // The settings let go of the fixture's display before it is destroyed; this test uses a real
    // target display on a simulated desk instead.
    m_settings->control.targetDisplay = nullptr;
    m_display.reset();
    DeskFixture desk;
    desk.addI2c(loadModel("vindel-768.json"), QStringLiteral("left"), freshSerial("24R"));
    desk.scan();
    // A reference to the simulator's live state, so later reads see what the restore wrote. Values
    // needed for comparison have to be copied beforehand.
    const lumenvale::sim::MonitorState &state = desk.monitor(QStringLiteral("left")).state();
    CMonAPIDummy facade;
    pCMonAPIDummy = &facade;
    // Sets the global pointer back to null at the end of the scope, also when a failed check
    // returns early. Declared after the facade and before the display, it runs once the display is
    // gone and while the facade still exists.
    const std::unique_ptr<CMonAPIDummy *, void (*)(CMonAPIDummy **)> unset(
        &pCMonAPIDummy, [](CMonAPIDummy **p) { *p = nullptr; });
    // The target display makes the monitor object of the model's family.
    CTargetDisplay display;
    QCOMPARE(display.SetMonitorData(recordOf(desk.port(QStringLiteral("left")), false)), 0);
    CDDCMonitor *monitor = display.pDDCMonitor;
    QVERIFY(monitor);
    QCOMPARE(monitor->metaObject()->className(), "CDDCMonitor_LCDVindelSeries");
    m_settings->control.targetDisplay = &display;

    // What the main window's command does before it runs the dialog.
    QCOMPARE(monitor->ReadEDID(), 0);
    unsigned long code = 0;
    QCOMPARE(monitor->GetMonitorVendorProductID(&code), 0);
    const QString model = monitor->GetMonitorModelName();
    const QString serial = monitor->GetMonitorSerialNumber();
    QVERIFY(code != 0);
    QVERIFY(!serial.isEmpty());

    // Two calibrations of this monitor and one of another.
    CTargetValue warm = sampleTarget();
    warm.name = QStringLiteral("Warm");
    warm.whitePoint = CColorTemperature(static_cast<unsigned short>(5000));
    CAdjustValue warmResult = sampleResult();
    // The identity is taken from the monitor itself, so the file passes the filter and Open is
    // enabled without repeating the model's values here.
    warmResult.monitorName = model;
    warmResult.monitorSerial = serial;
    warmResult.vendorProductCode = code;
    warmResult.brightness = 41;
    warmResult.contrast = 47;
    // The restore writes the correction through the inverse responses.
    fillCurves(warmResult.colorValue, CColorValue::kCurveInverse, 1.0 / 2.4);
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "warm.mcs", warm, warmResult));
    CTargetValue cool = sampleTarget();
    cool.name = QStringLiteral("Cool");
    // Copied after warmResult is complete, so contrast, curves and identity are equal and
    // brightness alone tells the two results apart: 41 for Warm, 66 for Cool.
    CAdjustValue coolResult = warmResult;
    coolResult.brightness = 66;
    QVERIFY(mcsfixture::writeHistory(historyFolder() + "cool.mcs", cool, coolResult));
    QVERIFY(writeHistory({"other.mcs", "Other", "KV-3210U", "99X0001", 0x7C2B3210}));

    LW_Open_MCS_File_Dialog dialog(code, serial, model);
    // Read from the monitor itself, as its model file has them.
    QCOMPARE(text(dialog, "summary_Display_Current_Usage"), QStringLiteral("1120.0 hours usage"));
    QCOMPARE(text(dialog, "summary_Display_Firmware_Version"), QStringLiteral("2.01"));
    // Other is filtered out, and the rest are in the starting order, descending by name.
    QCOMPARE(rows(dialog), (QStringList {"Warm", "Cool"}));
    QVERIFY(choose(dialog, "Warm"));
    QVERIFY(openButton(dialog)->isEnabled());
    dialog.show();
    openButton(dialog)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString path = dialog.GetSelectedMCSFileName();

    // What the loader does with the chosen file: the monitor takes the
    // result, the target is kept as a target file.
    CTargetValue target;
    CAdjustValue result;
    // The records are read again from the returned path and not taken from the preview, so the
    // path is shown to be enough for the restore.
    QCOMPARE(ReadMCSFile(path, target, result), 0);
    // The copy is needed because state changes during the restore; a reference would compare the
    // table with itself.
    const std::vector<std::uint16_t> tableBefore = state.gammaTable;
    const int settingsSavesBefore = state.settingsSaves;
    QCOMPARE(monitor->SetToAdjustValue(&result, &target), 0);
    const QString targetFile =
        GetTargetsFolder(true) + MakeFileName(target.name, QStringLiteral(".tgt"));
    QCOMPARE(target.WriteFile(targetFile), 0);

    // The chosen calibration's controls (the other one has brightness 66),
    // its table written and saved, the settings saved.
    QCOMPARE(state.vcp.at(CDDCMonitor::kVcpBrightness), 41);
    QCOMPARE(state.vcp.at(CDDCMonitor::kVcpContrast), 47);
    QVERIFY(state.gammaTable != tableBefore);
    QCOMPARE(state.gammaTableSaves, 1);
    // Compared with the count taken just before the restore, so saves made earlier in the test do
    // not count.
    QVERIFY(state.settingsSaves > settingsSavesBefore);
    CTargetValue stored;
    QCOMPARE(stored.ReadFile(targetFile), 0);
    QCOMPARE(stored.name, QStringLiteral("Warm"));
    // The target read back equals the whole record written at the start, so neither the history
    // file nor the target file lost any of it.
    QVERIFY(stored == warm);
    // The display is a local object, so the settings must not keep its address once the test has
    // returned.
    m_settings->control.targetDisplay = nullptr;
}

// Every text the window looks up, whatever its context, driven through a
// DICOM calibration with every graph, is one every shipped catalogue holds.
void TestOpenMcsFileDialog::reportTextsAreInTheCatalogues()
{
#ifndef LUMENVALE_LUPDATE_PROJECT
    QSKIP("lupdate was not found when the tests were configured");
#else
    // The lookups are gathered while the lambda runs, so the dialog has to be built inside it;
    // texts looked up before or after would not be counted.
    const QStringList missing =
        cataloguetexts::lookupsNotInCatalogues(cataloguetexts::thisProject(), [&] {
            CTargetValue target = sampleTarget();
            target.gammaType = CTargetValue::GammaDICOM;
            CAdjustValue result = sampleResult();
            result.colorValue.correctedGreySeries = greySeries(18, 300.0, 0.5);
            // A failed check inside the lambda returns from the lambda alone. The test is marked
            // as failed, but the line after the call still runs.
            QVERIFY(mcsfixture::writeHistory(historyFolder() + "d.mcs", target, result));
            auto dialog = openDialog();
            // Makes sure the DICOM part was really filled in. Without it the list of missing texts
            // could be empty simply because those texts were not looked up.
            QVERIFY(!text(*dialog, "dicom_Graph_Contrast_Response_label_2").isEmpty());
        });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
#endif
}

// With Qt Widgets in use this creates a QApplication, which the dialogs and the clipboard need.
// The class is declared in a .cpp file, so the generated moc code has to be included below it.
QTEST_MAIN(TestOpenMcsFileDialog)
#include "tst_lw_open_mcs_file_dialog.moc"
