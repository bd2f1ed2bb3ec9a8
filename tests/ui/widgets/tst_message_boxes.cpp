/*
 * Tests the message boxes at three levels: the lookup from an error code to text and icon, the box
 * class with its countdown, check box and placement, and the calls that build and run a box in one
 * go. Because exec() blocks, a test that expects a button press arranges the answer first; it then
 * runs inside the box's own event loop, and what it recorded is checked after the box has closed.
 * Tests that build a box themselves set text, buttons and icon, call redoLayout(), and then
 * exec().
 */
#include "modal_answer.h"
#include "ui/widgets/my_custom_message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QtTest>

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void errorTable_data();
    void errorTable();
    void communicationCodesAreExactlyTheTransportSet();
    void displayErrorMessageShowsTheTableRow();
    void countdownAcceptsTheBoxAndReturnsOne();
    void boxWithoutCountdownReturnsTheButton();
    void checkBoxSurvivesTheIcon();
    void displayMessageReportsTheCheckBoxOnlyWhenAskedFor_data();
    void displayMessageReportsTheCheckBoxOnlyWhenAskedFor();
    void placementKeepsClearOfTheCentreOfTheParentsScreen();
};

void TestMessageBoxes::errorTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    // The icons travel as int because the column is declared int, and QFETCH needs the very type
    // the column was added with.
    const int critical = QMessageBox::Critical;
    const int warning = QMessageBox::Warning;
    QTest::newRow("cancelled") << -1005 << "The operation has been canceled." << warning;
    QTest::newRow("profile not saved")
        << -1013 << "Error: Unable to save the ICC profile." << warning;
    // The newline at the end belongs to the expected prefix, so this row also fails if the message
    // stops or runs on without a line break there.
    QTest::newRow("profile not made")
        << -1015 << "Error: An error occurred while creating the display profile.\n"
        << warning;
    QTest::newRow("profile not attached")
        << -1017 << "Error: Unable to associate ICC profile with display.\n"
        << warning;
    QTest::newRow("no sensor") << -1000 << "No calibration sensor was detected." << critical;
    QTest::newRow("no monitor") << -1001 << "Error: No supported monitor" << critical;
    QTest::newRow("restore failed")
        << -1025 << "An error occurred while restoring the monitor settings." << critical;
    // The text stops in mid-sentence on purpose of the prefix comparison in errorTable(): the rest
    // of a long message may change without touching this row.
    QTest::newRow("connect usb")
        << -1037 << "An error occurred while communicating with the display monitor.<br><br>This"
        << critical;
    QTest::newRow("no entry for its text") << -1028 << "Missing message text" << critical;
    QTest::newRow("open") << -1500 << "Error: Unable to open file." << critical;
    QTest::newRow("version") << -1501 << "Error: The file appears to be an invalid version."
                             << critical;
    QTest::newRow("magic") << -1502 << "Error: The file appears to be an invalid format."
                           << critical;
    QTest::newRow("write") << -1504 << "Error: Unable to save file." << critical;
    QTest::newRow("save") << -1505 << "Error: Unable to save file." << critical;
    QTest::newRow("transport length")
        << -24 << "Error -24: An error occurred while communicating with the display monitor."
        << critical;
    QTest::newRow("monitor refused")
        << -1023 << "Error -1023: An error occurred while communicating" << critical;
    QTest::newRow("not supported") << -1027 << "Unknown Error #-1027" << critical;
    // -3 lies between two communication codes, -2 and -10, but is not one itself, so it must get
    // the unknown text with its number and not the communication text.
    QTest::newRow("unused transport number") << -3 << "Unknown Error #-3" << critical;
    QTest::newRow("zero") << 0 << "Unknown Error #0" << critical;
}

void TestMessageBoxes::errorTable()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, icon);
    // Starting from NoIcon catches a lookup that leaves the icon unwritten, since the rows expect
    // either Warning or Critical.
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    const QString message = ErrorMessageText(code, &shown);
    // Compares the beginning only; on failure the whole message is printed, which shows where it
    // departs from the row.
    QVERIFY2(message.startsWith(text), qPrintable(message));
    QCOMPARE(int(shown), icon);
}

void TestMessageBoxes::communicationCodesAreExactlyTheTransportSet()
{
    // Having a text about communication is not enough to belong here: -1037 has one in the table
    // above and is still not in this set.
    const QList<int> expected = {-1023, -32, -27, -26, -25, -24, -23, -20, -12, -11, -10, -2, -1};
    QList<int> found;
    // The scan runs from below the lowest code of the table, -1505, to a few positive numbers, so
    // a code wrongly added to the set within that range is found as well as one that is lacking.
    for (int code = -1600; code <= 10; ++code) {
        if (IsErrorCommunicaitonsError(code))
            found.prepend(code);
    }
    // Prepending during an upward scan leaves the codes in falling order. QCOMPARE on lists goes
    // element by element, so both sides are sorted first.
    std::sort(found.begin(), found.end());
    QList<int> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    QCOMPARE(found, sortedExpected);
}

void TestMessageBoxes::displayErrorMessageShowsTheTableRow()
{
    // Must come before the call below, which does not return until the box has been answered.
    auto seen = answerNextMessageBox(QMessageBox::Ok);
    DisplayErrorMessage(nullptr, -1005, false, 0);
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QStringLiteral("Lumenvale II"));
    QCOMPARE(seen->text, QStringLiteral("The operation has been canceled."));
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!seen->hasCheckBox);
    // No countdown asked for: no countdown line.
    QCOMPARE(seen->informativeText, QString());
}

void TestMessageBoxes::countdownAcceptsTheBoxAndReturnsOne()
{
    // A count of 2 runs like this: construction takes one off and shows a blank line, the first
    // timer step shows the line for one second, and the second step accepts the box.
    MyCustomMessageBox box(nullptr, 2, 0, false);
    box.setText(QStringLiteral("Going"));
    box.setWindowTitle(QStringLiteral("t"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setIcon(QMessageBox::Information);
    box.redoLayout();
    // The first second shows a blank line; the constructor's step took it off.
    QCOMPARE(box.informativeText(), QStringLiteral(" "));
    QCOMPARE(box.counter(), 1);

    QStringList lines;
    QTimer watcher;
    // Samples the countdown line every 20 ms while exec() runs its loop and keeps a line only when
    // it differs from the last one. The text changes about once a second, so sampling does not
    // miss a step.
    QObject::connect(&watcher, &QTimer::timeout, &box, [&] {
        if (lines.isEmpty() || lines.constLast() != box.informativeText())
            lines << box.informativeText();
    });
    watcher.start(20);
    QElapsedTimer clock;
    clock.start();
    const int result = box.exec();
    // Accepted by the countdown: 1, which is not the code of any button.
    QCOMPARE(result, 1);
    QVERIFY(result != QMessageBox::Ok && result != QMessageBox::Cancel);
    // Two steps of a second; the box's timer may fire each up to 5 % early,
    // and the millisecond clock rounds. A busy machine only makes it later:
    // the bound above is far from two seconds, and from a busy machine too.
    const qint64 elapsed = clock.elapsed();
    // Two steps at 5 % early take 1900 ms, and the lower bound leaves another 50 ms for rounding.
    // A box that closed after a single step would stay well below it.
    QVERIFY2(elapsed >= 1850 && elapsed < 20000, qPrintable(QString::number(elapsed)));
    QVERIFY2(lines.contains(QStringLiteral("Closes in 1 second(s)"))
                 || lines.contains(QStringLiteral("Closes in 1 second")),
             qPrintable(lines.join(QLatin1Char('|'))));
    // The countdown line is the box's own informative label, named as the
    // toolkit names it.
    QVERIFY(box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")));
}

void TestMessageBoxes::boxWithoutCountdownReturnsTheButton()
{
    MyCustomMessageBox box(nullptr, 0, 0, false);
    box.setText(QStringLiteral("Stay"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setIcon(QMessageBox::Question);
    box.redoLayout();
    // qWait() keeps handling events inside the callback, so a timer step of one second would still
    // fire during these 1200 ms and close the box before Cancel is pressed.
    answerNextModal([](QWidget *modal) {
        // Well past where a countdown would have closed it... it waits.
        QTest::qWait(1200);
        pressMessageBoxButton(modal, QMessageBox::Cancel);
    });
    QCOMPARE(box.exec(), int(QMessageBox::Cancel));
    QCOMPARE(box.informativeText(), QString());
    // Without a check box the value must read as false, whichever button closed the box.
    QVERIFY(!box.GetDontShowAgainValue());
}

void TestMessageBoxes::checkBoxSurvivesTheIcon()
{
    // Setting the icon rebuilds the box's grid; the check box must stay in it,
    // visible and readable.
    MyCustomMessageBox box(nullptr, 60, 0, true);
    // The count of 60 keeps a countdown line on show next to the check box, yet leaves ample time
    // for the callback to close the box by its button.
    box.setText(QStringLiteral("Note"));
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(QMessageBox::Information);
    box.redoLayout();
    answerNextModal([](QWidget *modal) {
        auto *check = qobject_cast<QMessageBox *>(modal)->checkBox();
        // A failing check leaves only the callback, before the button is pressed. The countdown
        // then ends exec() with 1, so the comparison with Ok below fails too.
        QVERIFY(check);
        QVERIFY(check->isVisible());
        QCOMPARE(check->text(), QStringLiteral("Don't show this again"));
        auto *countdown = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(countdown && countdown->isVisible());
        check->setChecked(true);
        pressMessageBoxButton(modal, QMessageBox::Ok);
    });
    QCOMPARE(box.exec(), int(QMessageBox::Ok));
    // The tick is read after exec() has returned, so the box must still know it once it is closed.
    QVERIFY(box.GetDontShowAgainValue());
}

void TestMessageBoxes::displayMessageReportsTheCheckBoxOnlyWhenAskedFor_data()
{
    QTest::addColumn<bool>("askForCheckBox");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("expected");
    QTest::newRow("ticked") << true << true << true;
    QTest::newRow("left clear") << true << false << false;
    // Here the helper is told to tick although the box has nothing to tick; the result must stay
    // false and not echo the request.
    QTest::newRow("no check box") << false << true << false;
}

void TestMessageBoxes::displayMessageReportsTheCheckBoxOnlyWhenAskedFor()
{
    QFETCH(bool, askForCheckBox);
    QFETCH(bool, tick);
    QFETCH(bool, expected);
    auto seen = answerNextMessageBox(QMessageBox::Ok, tick);
    const bool result = DisplayMessage(nullptr, QStringLiteral("<b>Text</b>"),
                                       QMessageBox::Information, false, 0, askForCheckBox);
    QCOMPARE(result, expected);
    QVERIFY(seen->seen);
    QCOMPARE(seen->hasCheckBox, askForCheckBox);
    QCOMPARE(seen->defaultButton, QMessageBox::Ok);
    QCOMPARE(seen->icon, QMessageBox::Information);
    QCOMPARE(seen->title, QStringLiteral("Lumenvale II"));
}

void TestMessageBoxes::placementKeepsClearOfTheCentreOfTheParentsScreen()
{
    // The test needs a desktop of two 1920 x 1080 screens, one above the other. The point lies 10
    // pixels inside the lower one, which starts at y = 1080.
    QScreen *below = QGuiApplication::screenAt(QPoint(10, 1090));
    QVERIFY(below);
    QCOMPARE(below->geometry(), QRect(0, 1080, 1920, 1080));

    QWidget parent;
    // From y = 1300 to 1500 the parent lies wholly on the lower screen, so there is no doubt which
    // screen it belongs to.
    parent.setGeometry(200, 1300, 300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCOMPARE(parent.screen(), below);

    MyCustomMessageBox box(&parent, 0, 1, false);
    // Centred on the first quarter of the screen's width (by the frame width
    // the box had while it was being built), its top at half the height.
    const int frameWidth = box.frameGeometry().width();
    // A quarter of the width is 480, so a frame 400 wide would start at 480 - 200 = 280. The
    // tolerance of 2 absorbs the halving of odd widths.
    QVERIFY(qAbs(box.pos().x() - (1920 / 4 - frameWidth / 2)) <= 2);
    // The screen's own top counts: 1080 + 540 = 1620. Measured on the upper screen the box would
    // land at 540.
    QCOMPARE(box.pos().y(), 1080 + 1080 / 2);
    box.setText(QStringLiteral("Placed"));
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(QMessageBox::Information);
    box.redoLayout();
    // Filled from inside exec() while the box is on show. It starts as (0, 0), so a callback that
    // did not run fails the last comparison.
    QPoint shownAt;
    answerNextModal([&shownAt](QWidget *modal) {
        shownAt = modal->frameGeometry().topLeft();
        pressMessageBoxButton(modal, QMessageBox::Ok);
    });
    box.exec();
    // Shown where it was put, not centred over the parent.
    QCOMPARE(shownAt.y(), 1620);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
