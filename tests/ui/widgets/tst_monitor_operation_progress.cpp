/*
 * Drives the progress dialog by hand, with no worker behind it: a test makes the dialog for one
 * operation, feeds it message and value pairs, and reads the bar and the two text rows back. The
 * order of messages matters, because the stage count (4) sets up the range and the step count (2)
 * sets the worth of the steps (1) that follow, while 5 ends a stage and 3 shows a text. The rest
 * checks that monitor names are shown letter for letter and that done(), not the user, ends the
 * dialog.
 */
#include "shown_text.h"
#include "ui/widgets/monitor_operation_progress_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QtTest>

namespace {

using Dialog = MonitorOperationProgressDialog;
using Message = QPair<unsigned int, unsigned int>;

// The dialog with its three rows found by their object names.
class ProbeDialog : public Dialog
{
public:
    using Dialog::Dialog;
    // The rows are reached through their object names, so those names must stay the same in the
    // dialog's form.
    QProgressBar *bar() const
    {
        return findChild<QProgressBar *>(QStringLiteral("restore_settings_progressBar"));
    }
    // Gives the label's stored text with any markup or escaping still in it; operationShown()
    // passes the label through shownText() instead.
    QString operationText() const { return label("restore_settings_progress_text_label"); }
    QString taskText() const { return label("restore_settings_progress_text_percentage_label"); }
    // What a person reads in the operation and task rows.
    QString operationShown() const { return shown("restore_settings_progress_text_label"); }
    QString taskShown() const { return shown("restore_settings_progress_text_percentage_label"); }

private:
    QString label(const char *name) const
    {
        return findChild<QLabel *>(QLatin1String(name))->text();
    }
    QString shown(const char *name) const
    {
        return shownText(findChild<QLabel *>(QLatin1String(name)));
    }
};

} // namespace

class TestMonitorOperationProgress : public QObject
{
    Q_OBJECT

private slots:
    void operationTextAndBar_data();
    void operationTextAndBar();
    void progressMessages_data();
    void progressMessages();
    void taskTextFromTheStringTable();
    void monitorNamesAreShownAsText();
    void cannotBeClosedByTheUser();
    void endsWithTheOperationsCode();
};

void TestMonitorOperationProgress::monitorNamesAreShownAsText()
{
    // Monitors name themselves; a rich label would load the pictures their
    // names named.
    ProbeDialog verify(nullptr, Dialog::VerifySettings, QStringLiteral("<img src=\"x\">M"));
    // Taken as rich text, the tag would vanish from the sentence and a picture would be looked
    // for; here it has to be readable as typed.
    QCOMPARE(verify.operationShown(), QStringLiteral("Verifying settings for <img src=\"x\">M..."));

    ProbeDialog redetect(nullptr, Dialog::RedetectDisplays, QString());
    // Both the tags and the bare ampersand must come through. Read as markup, this name would show
    // as "N & Co" in part bold.
    redetect.detectedMonitor(QStringLiteral("<b>N</b> & Co"));
    QCOMPARE(redetect.taskShown(), QStringLiteral("<b>N</b> & Co"));
    // A text of the string table keeps its own markup.
    redetect.Broadcast_MessageIn(Dialog::kShowString, 172);
    // The same row has just shown a name as plain text, so this also checks that one kind of text
    // does not change how the next is treated.
    QVERIFY(redetect.taskShown().contains(QStringLiteral("selecting Display Configuration")));
}

void TestMonitorOperationProgress::operationTextAndBar_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    // A maximum of 0 together with the minimum of 0 makes QProgressBar show a busy bar. Restoring
    // and re-detecting start that way, verifying and reading start with a range of 100.
    QTest::newRow("restore") << 0 << "Restoring settings for Display 1 - CG279X..." << 0;
    QTest::newRow("verify") << 1 << "Verifying settings for Display 1 - CG279X..." << 100;
    QTest::newRow("re-detect") << 2 << "Re-detecting displays..." << 0;
    QTest::newRow("read") << 3 << "Reading settings for Display 1 - CG279X..." << 100;
}

void TestMonitorOperationProgress::operationTextAndBar()
{
    QFETCH(int, function);
    QFETCH(QString, text);
    QFETCH(int, maximum);
    // The cast ties the numbers 0 to 3 to their operations, so reordering the enum fails these
    // rows. The name is passed every time, though the re-detect text leaves it out.
    ProbeDialog dialog(nullptr, Dialog::typeRestoreFunction(function),
                       QStringLiteral("Display 1 - CG279X"));
    QCOMPARE(dialog.operationText(), text);
    QCOMPARE(dialog.bar()->minimum(), 0);
    QCOMPARE(dialog.bar()->maximum(), maximum);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lumenvale II"));
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_restore_monitor_settings_dialogClass"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    // SetFixedSize makes the window follow its layout's size hint, so the user cannot resize it
    // and a longer text still gets room.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QVERIFY(!dialog.windowIcon().isNull());
}

void TestMonitorOperationProgress::progressMessages_data()
{
    QTest::addColumn<QList<Message>>("messages");
    QTest::addColumn<QList<int>>("values"); // the bar's value after each message
    QTest::addColumn<int>("maximum");

    // With a single stage the range is the step count itself, 0 to 50, and each step adds 1. The
    // end of the stage leaves the bar at 2 and does not fill it up.
    QTest::newRow("one stage keeps simple mode")
        << QList<Message> {{4, 1}, {2, 50}, {1, 0}, {1, 0}, {5, 0}} << QList<int> {0, 0, 1, 2, 2}
        << 50;
    // With several stages each is worth 1000. Four steps make 250 apiece, up to 1000; the next
    // stage has two steps, so its first one goes to 1000 + 500 = 1500.
    QTest::newRow("three stages") << QList<Message> {{4, 3}, {2, 4}, {1, 0}, {1, 0}, {1, 0},
                                                     {1, 0}, {5, 0}, {2, 2}, {1, 0}}
                                  << QList<int> {0, 0, 250, 500, 750, 1000, 1000, 1000, 1500}
                                  << 3000;
    QTest::newRow("a step before any step count does nothing")
        << QList<Message> {{4, 2}, {1, 0}, {1, 0}} << QList<int> {0, 0, 0} << 2000;
    // Two steps of 500 fill the first stage at 1000. A third is still let through to 1500, and the
    // fourth changes nothing.
    QTest::newRow("one step past the count goes one step beyond the stage")
        << QList<Message> {{4, 2}, {2, 2}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}
        << QList<int> {0, 0, 500, 1000, 1500, 1500} << 2000;
    QTest::newRow("messages 0 and 6 do nothing")
        << QList<Message> {{4, 1}, {2, 10}, {1, 0}, {0, 7}, {6, 9}} << QList<int> {0, 0, 1, 1, 1}
        << 10;
    // One step of three is 333 and two are 666, not 667: the fractions are dropped, not rounded.
    QTest::newRow("thirds truncate")
        << QList<Message> {{4, 2}, {2, 3}, {1, 0}, {1, 0}} << QList<int> {0, 0, 333, 666} << 2000;
}

void TestMonitorOperationProgress::progressMessages()
{
    QFETCH(QList<Message>, messages);
    QFETCH(QList<int>, values);
    QFETCH(int, maximum);
    ProbeDialog dialog(nullptr, Dialog::RestoreSettings, QStringLiteral("Display 1 - X"));
    QList<int> seen;
    for (const Message &m : messages) {
        dialog.Broadcast_MessageIn(m.first, m.second);
        // Taking the value after every message, and not just at the end, shows which message moved
        // the bar.
        seen << dialog.bar()->value();
    }
    QCOMPARE(seen, values);
    QCOMPARE(dialog.bar()->maximum(), maximum);
    QCOMPARE(dialog.bar()->minimum(), 0);
}

void TestMonitorOperationProgress::taskTextFromTheStringTable()
{
    ProbeDialog dialog(nullptr, Dialog::RestoreSettings, QStringLiteral("Display 1 - X"));
    dialog.Broadcast_MessageIn(4, 1);
    dialog.Broadcast_MessageIn(2, 10);
    dialog.Broadcast_MessageIn(1, 0);
    dialog.Broadcast_MessageIn(3, 171);
    QCOMPARE(dialog.taskText(),
             QStringLiteral("Monitor is about to be reset. The screen will go "
                            "blank for a few seconds."));
    // Showing a text must leave the bar where the single step put it.
    QCOMPARE(dialog.bar()->value(), 1);
    dialog.detectedMonitor(QStringLiteral("CG279X"));
    QCOMPARE(dialog.taskText(), QStringLiteral("CG279X"));
}

void TestMonitorOperationProgress::cannotBeClosedByTheUser()
{
    ProbeDialog dialog(nullptr, Dialog::RedetectDisplays, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape reaches a QDialog through reject() and close() through the close event. These are
    // separate ways out, so both are tried.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    QVERIFY(dialog.isVisible());
    // The end of the operation closes the dialog through done(), so this way has to stay open;
    // otherwise exec() would not return.
    dialog.done(0);
    QVERIFY(!dialog.isVisible());
}

void TestMonitorOperationProgress::endsWithTheOperationsCode()
{
    ProbeDialog dialog(nullptr, Dialog::VerifySettings, QStringLiteral("Display 2 - Y"));
    // The worker's Finished(int) reaches done(int): exec returns the code,
    // also -1 for a verify that could not read a setting.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(-1); });
    // The zero timer fires once exec() runs its loop. Calling done() before exec() would not do,
    // since exec() resets the result when it starts.
    QCOMPARE(dialog.exec(), -1);
}

QTEST_MAIN(TestMonitorOperationProgress)
#include "tst_monitor_operation_progress.moc"
