// The main window's target list and target files on a simulated desk in this
// process: what the list shows and leaves out, Open Target (never over
// another target's file), saving under a reserved name, the Edit command
// with the target editor, which of two files holding one target stays
// selected, and the gamut row of the Target Settings by the display's gamut
// choice, with the six-axis picture.

#include "main_window_fixture.h"
#include "picture_folder.h"
#include "target_numbers.h"
#include "ui/widgets/my_elided_combo_box.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <limits>
#include <optional>

using namespace mainwindowtest;

namespace {

CTargetValue presetTarget(const QString &file)
{
    CTargetValue target;
    if (target.ReadFile(targetsFolder() + file) != 0)
        qFatal("no preset %s", qPrintable(file));
    return target;
}

CTargetValue withGamma(CTargetValue target, double gamma, const QString &name)
{
    target.gammaType = CTargetValue::GammaValue;
    target.gamma = gamma;
    target.name = name;
    return target;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What the window's size is made of.
struct WindowSize
{
    QSize size;
    QSize hint;
    QSize minimum;
};

WindowSize sizeOf(const QWidget &window)
{
    return {window.size(), window.sizeHint(), window.minimumSize()};
}

// The text of the tool tip a pointer resting on the middle of `widget`
// brings up; empty when none shows.
QString toolTipOf(QWidget *widget)
{
    const QPoint centre = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A desk of one Vindel 27 and the window after start-up.
struct TargetDesk
{
    TargetDesk()
    {
        shell.addI2c("vindel.json", QStringLiteral("vindel"));
        shell.detect();
        window.startup_complete();
    }
    ShellDesk shell;
    MainWindow window;
};

} // namespace

class TestMainWindowTargets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listInNameOrderWithoutUnreadableFiles();
    void openTarget_data();
    void openTarget();
    void openTargetCancelled();
    void nonFiniteTargetFileIsUnreadable_data();
    void nonFiniteTargetFileIsUnreadable();
    void nativeWhiteWithALuminanceTakesMaximum_data();
    void nativeWhiteWithALuminanceTakesMaximum();
    void reservedNameIsRefusedAndAskedAgain();
    void editTarget_data();
    void editTarget();
    void everyTargetNameShownWhole();
    void veryLongTargetNameLeavesTheWindowAsItIs();
    void equalTargetsTheNameDecides_data();
    void equalTargetsTheNameDecides();
    void gamutRow_data();
    void gamutRow();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_outside;
};

void TestMainWindowTargets::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_outside.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestMainWindowTargets::init()
{
    clearFolders();
    QDir(m_outside.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_outside.path()));
}

void TestMainWindowTargets::listInNameOrderWithoutUnreadableFiles()
{
    TargetDesk desk;
    writeTargetFile(
        QStringLiteral("Aardvark.tgt"),
        withGamma(presetTarget(QStringLiteral("Photo Editing.tgt")), 2.4, QStringLiteral("Zebra")));
    writeFile(targetsFolder() + QStringLiteral("Garbage.tgt"), QByteArray(40, '\x7f'));
    writeFile(targetsFolder() + QStringLiteral("Empty.tgt"), QByteArray());
    desk.window.onCreateTargetList();
    const QStringList names = desk.window.targetNames();
    // By file name, each with its target's own name; the unreadable files
    // are left out without a message.
    QCOMPARE(names.first(), QStringLiteral("Zebra"));
    QVERIFY(!names.contains(QStringLiteral("Garbage")));
    QVERIFY(!names.contains(QStringLiteral("Empty")));
    QStringList files;
    for (int i = 0; i < desk.window.targets()->count(); ++i)
        files << desk.window.targets()->itemData(i).toString();
    QStringList sorted = files;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(files, sorted);
    QVERIFY(!files.contains(QStringLiteral("Garbage.tgt")));
    // The current target (Photo Editing) stays selected.
    QCOMPARE(desk.window.selectedTargetFile(), QStringLiteral("Photo Editing.tgt"));
}

void TestMainWindowTargets::openTarget_data()
{
    // The file chosen outside the Targets folder, what the folder holds
    // before, and what Open Target leaves.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<double>("gamma"); // 0: garbage
    QTest::addColumn<QString>("userFile"); // a user's own target already there
    QTest::addColumn<QString>("written"); // the new file in Targets; "" none
    QTest::addColumn<QString>("selected");
    QTest::newRow("new name") << "Studio.tgt" << 2.4 << ""
                              << "Studio.tgt"
                              << "Studio.tgt";
    // A preset's name: the preset stays as it is.
    QTest::newRow("a preset's name, another target") << "Photo Editing.tgt" << 2.4 << ""
                                                     << "Photo Editing (2).tgt"
                                                     << "Photo Editing (2).tgt";
    // A user's target of the same name is not lost.
    QTest::newRow("a user's target of the same name") << "Mine.tgt" << 2.4 << "Mine.tgt"
                                                      << "Mine (2).tgt"
                                                      << "Mine (2).tgt";
    // The folder holds this target already: nothing written, that file
    // picked.
    QTest::newRow("equal to a preset") << "Copy.tgt" << 2.2 << ""
                                       << ""
                                       << "Photo Editing.tgt";
    QTest::newRow("garbage") << "Broken.tgt" << 0.0 << ""
                             << ""
                             << "Photo Editing.tgt";
}

void TestMainWindowTargets::openTarget()
{
    QFETCH(QString, chosen);
    QFETCH(double, gamma);
    QFETCH(QString, userFile);
    QFETCH(QString, written);
    QFETCH(QString, selected);
    TargetDesk desk;
    const CTargetValue photo = presetTarget(QStringLiteral("Photo Editing.tgt"));
    if (!userFile.isEmpty())
        writeTargetFile(userFile, withGamma(photo, 1.9, QStringLiteral("Mine")));
    const QString path = m_outside.filePath(chosen);
    const CTargetValue opened = withGamma(photo, gamma, QFileInfo(chosen).completeBaseName());
    if (gamma == 0.0)
        writeFile(path, QByteArray("not a target at all"));
    else
        QCOMPARE(opened.WriteFile(path), 0);
    const QMap<QString, QByteArray> before = filesIn(targetsFolder());

    auto dialog = std::make_shared<SeenFileDialog>();
    auto error = std::make_shared<SeenMessageBox>();
    QList<ModalAnswer> answers {chooseFile(path, dialog)};
    if (gamma == 0.0)
        answers << pressButton(QMessageBox::Ok, error);
    auto seen = answerModalsInTurn(answers);
    desk.window.on_main_Target_Open_pushButton_clicked();
    seen->stop();
    QCOMPARE(seen->size(), answers.size());
    QCOMPARE(dialog->title, QStringLiteral("Open Target File"));
    QCOMPARE(dialog->proposal, QDir(targetsFolder()).absolutePath());
    QCOMPARE(dialog->nameFilters, QStringList {QStringLiteral("Target Files (*.tgt)")});

    QMap<QString, QByteArray> after = filesIn(targetsFolder());
    if (!written.isEmpty()) {
        QVERIFY2(after.contains(written), qPrintable(after.keys().join(", ")));
        // Kept as it came, name included.
        CTargetValue stored;
        QCOMPARE(stored.ReadFile(targetsFolder() + written), 0);
        QVERIFY(stored == opened);
        QCOMPARE(stored.name, opened.name);
        after.remove(written);
    }
    // Every other file as it was.
    QCOMPARE(after, before);
    QCOMPARE(desk.window.selectedTargetFile(), selected);
    if (gamma == 0.0) {
        QVERIFY2(error->text.contains(QStringLiteral("invalid format")), qPrintable(error->text));
        QVERIFY(desk.window.currentTarget() == photo);
    } else {
        QVERIFY(desk.window.currentTarget() == opened);
        QCOMPARE(desk.window.text("main_Target_Gamma_Text"), opened.GetGammaCurveString(false));
    }
}

void TestMainWindowTargets::openTargetCancelled()
{
    TargetDesk desk;
    const QMap<QString, QByteArray> before = filesIn(targetsFolder());
    auto seen = answerModalsInTurn({chooseFile(QString())});
    desk.window.on_main_Target_Open_pushButton_clicked();
    seen->stop();
    QCOMPARE(*seen, QStringList {"QFileDialog"});
    QCOMPARE(filesIn(targetsFolder()), before);
    QCOMPARE(desk.window.currentTarget().name, QStringLiteral("Photo Editing"));
}

void TestMainWindowTargets::nonFiniteTargetFileIsUnreadable_data()
{
    // A number no editor makes, in a target file otherwise whole.
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("luminance NaN") << int(targetnumbers::Luminance) << nan;
    QTest::newRow("gamma +inf") << int(targetnumbers::Gamma) << inf;
    QTest::newRow("DICOM factor -inf") << int(targetnumbers::DicomFactor) << -inf;
    QTest::newRow("custom primary NaN") << int(targetnumbers::RedLuminance) << nan;
}

void TestMainWindowTargets::nonFiniteTargetFileIsUnreadable()
{
    QFETCH(int, number);
    QFETCH(double, value);
    TargetDesk desk;
    const CTargetValue photo = presetTarget(QStringLiteral("Photo Editing.tgt"));
    const CTargetValue whole = withGamma(photo, 2.4, QStringLiteral("Hostile"));
    CTargetValue hostile = whole;
    targetnumbers::set(hostile, static_cast<targetnumbers::Number>(number), value);
    const QString file = QStringLiteral("Hostile.tgt");

    // In the Targets folder it is left out of the list without a message, as
    // a damaged file is.
    writeTargetFile(file, hostile);
    auto listed = answerModalsInTurn({});
    desk.window.onCreateTargetList();
    listed->stop();
    QCOMPARE(*listed, QStringList());
    QCOMPARE(desk.window.targets()->findData(file), -1);
    QVERIFY(!desk.window.targetNames().contains(QStringLiteral("Hostile")));

    // Opened from elsewhere: the message of a damaged file; nothing is taken
    // or kept.
    QVERIFY(QFile::remove(targetsFolder() + file));
    const QString outside = m_outside.filePath(file);
    QCOMPARE(hostile.WriteFile(outside), 0);
    const QMap<QString, QByteArray> before = filesIn(targetsFolder());
    auto error = std::make_shared<SeenMessageBox>();
    auto opened = answerModalsInTurn({chooseFile(outside), pressButton(QMessageBox::Ok, error)});
    desk.window.on_main_Target_Open_pushButton_clicked();
    opened->stop();
    QCOMPARE(opened->size(), 2);
    QVERIFY2(error->text.contains(QStringLiteral("invalid format")), qPrintable(error->text));
    QVERIFY(desk.window.currentTarget() == photo);
    QCOMPARE(filesIn(targetsFolder()), before);

    // Listed while whole, damaged before it is picked: the same message, and
    // the current target stays.
    writeTargetFile(file, whole);
    desk.window.onCreateTargetList();
    const int item = desk.window.targets()->findData(file);
    QVERIFY(item >= 0);
    writeTargetFile(file, hostile);
    auto picked = std::make_shared<SeenMessageBox>();
    auto seen = answerModalsInTurn({pressButton(QMessageBox::Ok, picked)});
    desk.window.targets()->setCurrentIndex(item);
    seen->stop();
    QCOMPARE(seen->size(), 1);
    QCOMPARE(picked->text, error->text);
    QVERIFY(desk.window.currentTarget() == photo);
    QCOMPARE(desk.window.currentTarget().name, photo.name);
}

void TestMainWindowTargets::nativeWhiteWithALuminanceTakesMaximum_data()
{
    // How a target file with the native white point and 120 cd/m2 reaches
    // the window. The target editor makes no such file: a native white point
    // always has the Maximum intensity.
    QTest::addColumn<bool>("inTargetsFolder");
    QTest::addColumn<bool>("open"); // else picked in the list
    QTest::newRow("opened from elsewhere") << false << true;
    QTest::newRow("opened from the Targets folder") << true << true;
    QTest::newRow("picked in the list") << true << false;
}

void TestMainWindowTargets::nativeWhiteWithALuminanceTakesMaximum()
{
    QFETCH(bool, inTargetsFolder);
    QFETCH(bool, open);
    TargetDesk desk;
    CTargetValue crafted = presetTarget(QStringLiteral("Photo Editing.tgt"));
    crafted.name = QStringLiteral("Native 120");
    crafted.whitePoint = CColorTemperature(0);
    crafted.intensityType = CTargetValue::IntensityValue;
    crafted.luminance = 120.0;
    CTargetValue expected = crafted;
    expected.intensityType = CTargetValue::IntensityMaximum;
    const QString file = QStringLiteral("Native 120.tgt");
    const QString path = inTargetsFolder ? targetsFolder() + file : m_outside.filePath(file);
    QCOMPARE(crafted.WriteFile(path), 0);
    const QByteArray craftedBytes = bytesOf(path);
    desk.window.onCreateTargetList();

    auto notice = std::make_shared<SeenMessageBox>();
    QList<ModalAnswer> answers;
    if (open)
        answers << chooseFile(path);
    answers << pressButton(QMessageBox::Ok, notice);
    auto seen = answerModalsInTurn(answers);
    if (open)
        desk.window.on_main_Target_Open_pushButton_clicked();
    else
        desk.window.targets()->setCurrentIndex(desk.window.targets()->findData(file));
    // Told once, also when Open goes on to pick the file in the list.
    seen->stop();
    QCOMPARE(seen->size(), answers.size());
    QVERIFY2(notice->text.contains(QStringLiteral("Native white point"))
                 && notice->text.contains(QStringLiteral("120.0 cd/m2"))
                 && notice->text.contains(QStringLiteral("replaced by Maximum")),
             qPrintable(notice->text));
    QCOMPARE(notice->icon, QMessageBox::Information);

    // The window holds what the editor would have made, and shows it.
    QVERIFY(desk.window.currentTarget() == expected);
    QCOMPARE(desk.window.currentTarget().name, crafted.name);
    QCOMPARE(desk.window.text("main_Target_Intensity_Text"), QStringLiteral("Maximum"));
    QCOMPARE(desk.window.selectedTargetFile(), file);
    // A file the user put in the Targets folder is left as it is; one opened
    // from elsewhere is kept there as the window took it.
    CTargetValue stored;
    QCOMPARE(stored.ReadFile(targetsFolder() + file), 0);
    if (inTargetsFolder) {
        QCOMPARE(bytesOf(targetsFolder() + file), craftedBytes);
    } else {
        QCOMPARE(int(stored.intensityType), int(CTargetValue::IntensityMaximum));
        QCOMPARE(stored.luminance, 120.0);
    }

    // Picked again: nothing more to tell.
    auto again = answerModalsInTurn({});
    desk.window.onTargetSelectionChanged(desk.window.targets()->findData(file));
    again->stop();
    QCOMPARE(*again, QStringList());
    QVERIFY(desk.window.currentTarget() == expected);
}

void TestMainWindowTargets::reservedNameIsRefusedAndAskedAgain()
{
    TargetDesk desk;
    const QByteArray preset = bytesOf(targetsFolder() + QStringLiteral("Photo Editing.tgt"));
    auto first = std::make_shared<SeenFileDialog>();
    auto refused = std::make_shared<SeenMessageBox>();
    auto seen = answerModalsInTurn(
        {chooseFile(targetsFolder() + QStringLiteral("photo editing.tgt"), first),
         pressButton(QMessageBox::Ok, refused),
         chooseFile(targetsFolder() + QStringLiteral("Proof"))});
    QVERIFY(desk.window.onSaveTarget());
    seen->stop();
    QCOMPARE(seen->size(), 3);
    QCOMPARE(first->title, QStringLiteral("Save Target File"));
    QCOMPARE(first->proposal, QDir(targetsFolder()).absoluteFilePath("Photo Editing.tgt"));
    QCOMPARE(refused->icon, QMessageBox::Critical);
    QVERIFY2(refused->text.contains(QStringLiteral("<b>photo editing.tgt</b> is reserved")),
             qPrintable(refused->text));
    QCOMPARE(bytesOf(targetsFolder() + QStringLiteral("Photo Editing.tgt")), preset);
    QVERIFY(!QFile::exists(targetsFolder() + QStringLiteral("photo editing.tgt")));
    // Stored under the name of its file.
    CTargetValue proof;
    QCOMPARE(proof.ReadFile(targetsFolder() + QStringLiteral("Proof.tgt")), 0);
    QCOMPARE(proof.name, QStringLiteral("Proof"));
    QCOMPARE(desk.window.currentTarget().name, QStringLiteral("Proof"));
}

void TestMainWindowTargets::editTarget_data()
{
    QTest::addColumn<double>("gamma");
    QTest::addColumn<QString>("saveAs"); // "" cancels the save dialog
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("selected");
    // A new target: saved under the name the user gives.
    QTest::newRow("saved") << 2.4 << "Gamma 2.4"
                           << "Gamma 2.4"
                           << "Gamma 2.4.tgt";
    // The save cancelled: the old target back.
    QTest::newRow("not saved") << 2.4 << ""
                               << "Photo Editing"
                               << "Photo Editing.tgt";
    // Edited into a target a file holds: that file is picked, no dialog.
    QTest::newRow("equal to a file") << 2.2 << "-"
                                     << "Photo Editing"
                                     << "Photo Editing.tgt";
}

void TestMainWindowTargets::editTarget()
{
    QFETCH(double, gamma);
    QFETCH(QString, saveAs);
    QFETCH(QString, current);
    QFETCH(QString, selected);
    TargetDesk desk;
    QList<ModalAnswer> answers {
        {"LW_edit_target_dialog", [gamma](QWidget *dialog) {
             dialog->findChild<QDoubleSpinBox *>(QStringLiteral("target_gamma_doubleSpinBox"))
                 ->setValue(gamma);
             dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
         }}};
    if (saveAs != QLatin1String("-"))
        answers << chooseFile(saveAs.isEmpty() ? QString() : targetsFolder() + saveAs);
    auto seen = answerModalsInTurn(answers);
    desk.window.on_main_Target_Edit_pushButton_clicked();
    seen->stop();
    QCOMPARE(seen->size(), answers.size());
    QCOMPARE(desk.window.currentTarget().name, current);
    QCOMPARE(desk.window.selectedTargetFile(), selected);
    if (current == QLatin1String("Photo Editing")) {
        QCOMPARE(desk.window.currentTarget().gamma, 2.2);
    } else {
        CTargetValue saved;
        QCOMPARE(saved.ReadFile(targetsFolder() + selected), 0);
        QCOMPARE(saved.gamma, gamma);
        QCOMPARE(desk.window.text("main_Target_Gamma_Text"), saved.GetGammaCurveString(false));
    }
}

void TestMainWindowTargets::everyTargetNameShownWhole()
{
    TargetDesk desk;
    desk.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
    QComboBox *list = desk.window.targets();
    QVERIFY(list->findText(QStringLiteral("Broadcast Video")) >= 0);
    // Each preset's name whole in the closed list too.
    auto *box = qobject_cast<MyElidedComboBox *>(list);
    QVERIFY(box);
    for (int row = 0; row < list->count(); ++row) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(row);
        QCOMPARE(box->shownText(), list->itemText(row));
    }
    list->showPopup();
    QAbstractItemView *rows = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(rows->window()));
    const QImage shown = rows->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QFontMetrics metrics(rows->font());
    for (int row = 0; row < list->count(); ++row) {
        const QString name = list->itemText(row);
        const QRect r = rows->visualRect(list->model()->index(row, 0)) & shown.rect();
        // Ink: what stands out from the row's own background, taken at its
        // right end.
        const QRgb background = shown.pixel(r.right() - 1, r.center().y());
        const auto ink = [&](int x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb p = shown.pixel(x, y);
                if (std::abs(qRed(p) - qRed(background)) > 60
                    || std::abs(qGreen(p) - qGreen(background)) > 60
                    || std::abs(qBlue(p) - qBlue(background)) > 60)
                    return true;
            }
            return false;
        };
        // The status picture is the first run of ink; the name begins at the
        // next one.
        int x = r.left();
        while (x < r.right() && !ink(x))
            ++x;
        while (x < r.right() && ink(x))
            ++x;
        int first = -1;
        int last = -1;
        for (; x < r.right(); ++x) {
            if (ink(x)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        // A name cut short with an ellipsis is narrower than the whole name.
        const int width = last - first + 1;
        QVERIFY2(first >= 0 && width >= metrics.horizontalAdvance(name) - 3,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels")
                                .arg(name)
                                .arg(width)
                                .arg(metrics.horizontalAdvance(name))));
    }
    picturefolder::save(*rows->window(), QStringLiteral("target-list"));
    list->hidePopup();
}

void TestMainWindowTargets::veryLongTargetNameLeavesTheWindowAsItIs()
{
    // Two starts with a target file of the user's in the Targets folder: one
    // with a short name, one with a name of 200 000 characters.
    const QString longName =
        QStringLiteral("Long ") + QString(200000 - 9, QLatin1Char('m')) + QStringLiteral(" end");
    const QString file = QStringLiteral("Mine.tgt");
    std::optional<TargetDesk> desk;
    const auto startWith = [&](const QString &name) {
        desk.reset();
        clearFolders();
        CTargetValue target;
        QCOMPARE(target.CreateDefault(), 0);
        target.name = name;
        writeTargetFile(file, target);
        desk.emplace();
        desk->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk->window));
        // The window takes its size from the layout its showing asks for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(desk->window.targetNames().count(name), 1);
        desk->window.targets()->setCurrentIndex(desk->window.targets()->findData(file));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(desk->window.currentTarget().name, name);
    };

    startWith(QStringLiteral("Mine"));
    if (QTest::currentTestFailed())
        return;
    const WindowSize shortName = sizeOf(desk->window);
    auto *list = qobject_cast<MyElidedComboBox *>(desk->window.targets());
    QVERIFY(list);
    QCOMPARE(list->shownText(), QStringLiteral("Mine"));
    QCOMPARE(toolTipOf(list), list->toolTip());

    startWith(longName);
    if (QTest::currentTestFailed())
        return;
    const WindowSize longOne = sizeOf(desk->window);
    QCOMPARE(longOne.size, shortName.size);
    QCOMPARE(longOne.hint, shortName.hint);
    QCOMPARE(longOne.minimum, shortName.minimum);
    // The name is cut to its place, and whole in the tool tip.
    list = qobject_cast<MyElidedComboBox *>(desk->window.targets());
    QVERIFY(list);
    const QString shown = list->shownText();
    QVERIFY2(shown.contains(QChar(0x2026)) && shown.startsWith(QStringLiteral("Long ")),
             qPrintable(shown.left(80)));
    QVERIFY(list->fontMetrics().horizontalAdvance(shown) < list->width());
    QCOMPARE(toolTipOf(list), longName);
    picturefolder::save(desk->window, QStringLiteral("main-window-long-target-name"));
}

void TestMainWindowTargets::equalTargetsTheNameDecides_data()
{
    // The name of the display's stored target; Alpha.tgt and Beta.tgt hold
    // that target under the names Alpha and Beta.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("selected");
    QTest::newRow("Beta") << "Beta"
                          << "Beta.tgt";
    QTest::newRow("letter case aside") << "BETA"
                                       << "Beta.tgt";
    QTest::newRow("Alpha") << "Alpha"
                           << "Alpha.tgt";
    // No file of that name: the first equal one by file name.
    QTest::newRow("neither") << "Gamma"
                             << "Alpha.tgt";
}

void TestMainWindowTargets::equalTargetsTheNameDecides()
{
    QFETCH(QString, name);
    QFETCH(QString, selected);
    ShellDesk shell;
    shell.addI2c("vindel.json", QStringLiteral("vindel"));
    shell.detect();
    Calibration c = calibrationOf(shell.monitors.GetMonitorData(0), 1, name);
    c.target.gamma = 2.4;
    storeRecord(shell, c);
    writeTargetFile(QStringLiteral("Alpha.tgt"), withGamma(c.target, 2.4, QStringLiteral("Alpha")));
    writeTargetFile(QStringLiteral("Beta.tgt"), withGamma(c.target, 2.4, QStringLiteral("Beta")));
    MainWindow window;
    window.startup_complete();
    QCOMPARE(window.currentTarget().name, name);
    QCOMPARE(window.selectedTargetFile(), selected);
    // The list made again keeps it.
    window.onCreateTargetList();
    QCOMPARE(window.selectedTargetFile(), selected);
}

void TestMainWindowTargets::gamutRow_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("gamut"); // the target's gamut type
    QTest::addColumn<bool>("sixAxis");
    QTest::addColumn<bool>("enabled");
    const int native = CTargetValue::ColorGamutNative;
    const int sRGB = CTargetValue::ColorGamutSRGB;
    const int dci = CTargetValue::ColorGamutDCI;
    // By the display's gamut choice: none (Vindel), native and sRGB (the
    // two auto-luminance generations), every preset (Dastel).
    QTest::newRow("no choice, native") << "vindel.json" << native << false << true;
    QTest::newRow("no choice, sRGB") << "vindel.json" << sRGB << false << false;
    QTest::newRow("no choice, native with six-axis offsets")
        << "vindel.json" << native << true << true;
    QTest::newRow("native and sRGB, sRGB") << "vindel-al.json" << sRGB << false << true;
    QTest::newRow("native and sRGB, DCI") << "vindel-al.json" << dci << false << false;
    QTest::newRow("native and sRGB (2), sRGB") << "vindel-al2.json" << sRGB << false << true;
    QTest::newRow("native and sRGB (2), DCI") << "vindel-al2.json" << dci << false << false;
    QTest::newRow("every preset, DCI") << "dastel.json" << dci << false << true;
    QTest::newRow("every preset, DCI with six-axis offsets")
        << "dastel.json" << dci << true << true;
}

void TestMainWindowTargets::gamutRow()
{
    QFETCH(QString, model);
    QFETCH(int, gamut);
    QFETCH(bool, sixAxis);
    QFETCH(bool, enabled);
    ShellDesk shell;
    shell.addI2c(model.toLatin1().constData(), QStringLiteral("only"));
    shell.detect();
    Calibration c = calibrationOf(shell.monitors.GetMonitorData(0), 1, QStringLiteral("Trim"));
    c.target.colorGamutType = CTargetValue::typeColorGamutType(gamut);
    if (sixAxis) {
        c.target.sixAxisHue[1] = 4;
        c.target.sixAxisOffset[3] = -2;
    }
    storeRecord(shell, c);
    MainWindow window;
    window.startup_complete();
    QVERIFY(window.currentTarget() == c.target);
    window.UpdateTargetUI();

    for (const char *name : {"main_Target_Color_Gamut_Text", "main_Target_Color_Gamut_label",
                             "main_Target_Color_Gamut_icon"})
        QVERIFY2(window.control(name)->isEnabled() == enabled, name);
    const QString text = window.text("main_Target_Color_Gamut_Text");
    QVERIFY(text.startsWith(c.target.GetColorGamutString()));
    QCOMPARE(text.contains(QLatin1String("<img src=\":/images/Resources/6axis_small.png\">")),
             sixAxis);
}

QTEST_MAIN(TestMainWindowTargets)
#include "tst_main_window_targets.moc"
