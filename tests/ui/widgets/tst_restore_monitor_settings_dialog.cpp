// The monitor operation progress dialog with its worker: the operation runs
// on its thread as the dialog is made, the monitor's progress reaches the bar
// queued, and exec() returns the operation's code.

#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "services/string_resource.h"
#include "shell_desk.h"
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

using Function = MonitorOperationProgressDialog::typeRestoreFunction;

// A monitor interface whose answers the test sets; it sends its progress
// messages from the worker thread, as a model class does.
class ScriptedMonitor : public CDDCMonitor
{
public:
    int code = 0;
    // Pairs of message and value, sent in this order before the operation returns its code.
    QList<QPair<unsigned int, unsigned int>> progress;
    QString modelName = QStringLiteral("KV-Scripted");
    // Atomic because the worker thread writes it and the test's thread reads it.
    std::atomic<bool> ranOffGuiThread {false};

    // The three operations share one scripted answer and ignore their arguments, so a test can run
    // any function of the dialog with the same monitor.
    int SetToAdjustValue(CAdjustValue *, CTargetValue *) override { return answer(); }
    int IsAdjustedToSettings(CAdjustValue *, CTargetValue *) override { return answer(); }
    int ReadSixAxisColorSettings(bool) override { return answer(); }
    QString GetMonitorModelName() override { return modelName; }

private:
    int answer()
    {
        // The application object lives on the GUI thread, so a different current thread means that
        // the dialog did hand the work to its worker.
        ranOffGuiThread = QThread::currentThread() != QCoreApplication::instance()->thread();
        for (const auto &[message, value] : progress)
            Broadcast_Message(message, value);
        return code;
    }
};

QProgressBar *barOf(QDialog &dialog)
{
    return dialog.findChild<QProgressBar *>(QStringLiteral("restore_settings_progressBar"));
}

QString labelText(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name))->text();
}

} // namespace

class TestRestoreMonitorSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void execReturnsTheOperationsCode_data();
    void execReturnsTheOperationsCode();
    void progressOfTheMonitorReachesTheBar();
    void operationTextNamesTheMonitorWhenNoNameIsGiven();
    void withoutAMonitorObjectNothingIsAsked();
    void redetectionShowsTheDisplaysFound();

private:
    QTemporaryDir m_home;
};

void TestRestoreMonitorSettingsDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the first test runs, so that code looking for the home folder finds the temporary
    // one and not the user's own.
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestRestoreMonitorSettingsDialog::execReturnsTheOperationsCode_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("code");
    QTest::newRow("restore done") << int(Function::RestoreSettings) << 0;
    QTest::newRow("restore refused") << int(Function::RestoreSettings) << -1027;
    // Verifying turns the usual meaning round: 1 says that the settings hold and 0 that they
    // differ, while 0 is success for a restore. The dialog must therefore pass the code on without
    // reading it as good or bad.
    QTest::newRow("verify holds") << int(Function::VerifySettings) << 1;
    QTest::newRow("verify differs") << int(Function::VerifySettings) << 0;
    QTest::newRow("verify unread") << int(Function::VerifySettings) << -1;
    QTest::newRow("read failed") << int(Function::ReadSettings) << -23;
}

void TestRestoreMonitorSettingsDialog::execReturnsTheOperationsCode()
{
    QFETCH(int, function);
    QFETCH(int, code);
    CTargetDisplay display;
    auto *monitor = new ScriptedMonitor;
    // The script must be complete before the dialog is made, because making the dialog starts the
    // worker that reads it.
    monitor->code = code;
    display.pDDCMonitor = monitor;
    // Declared before the dialog and so destroyed after it, which keeps the objects behind the
    // pointers alive for as long as the dialog exists.
    CTargetValue target;
    CAdjustValue result;
    LW_restore_monitor_settings_dialog dialog(nullptr, &display, &target, &result,
                                              Function(function), QStringLiteral("Display 1"));
    QCOMPARE(dialog.exec(), code);
    QVERIFY(monitor->ranOffGuiThread);
}

void TestRestoreMonitorSettingsDialog::progressOfTheMonitorReachesTheBar()
{
    CTargetDisplay display;
    auto *monitor = new ScriptedMonitor;
    // Three stages; the first of four steps, then the next stage, and a task
    // text from the string table.
    monitor->progress = {{4, 3}, {2, 4}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {5, 0}, {3, 171}};
    display.pDDCMonitor = monitor;
    CTargetValue target;
    CAdjustValue result;
    LW_restore_monitor_settings_dialog dialog(nullptr, &display, &target, &result,
                                              Function::RestoreSettings,
                                              QStringLiteral("Display 2 - KV-2760"));
    // Checked before exec(), as the constructor already fills in this row.
    QCOMPARE(labelText(dialog, "restore_settings_progress_text_label"),
             QStringLiteral("Restoring settings for Display 2 - KV-2760..."));
    QCOMPARE(dialog.exec(), 0);
    // Three stages of 1000 make 3000. The four steps of the first stage add 250 each and reach
    // 1000, and the end of the stage adds nothing.
    QCOMPARE(barOf(dialog)->maximum(), 3000);
    QCOMPARE(barOf(dialog)->value(), 1000);
    // This text is the last message sent before the operation ends. Finding it after exec() shows
    // that the queued messages are handled before the dialog closes.
    QCOMPARE(labelText(dialog, "restore_settings_progress_text_percentage_label"),
             GetStringResource(171));
}

void TestRestoreMonitorSettingsDialog::operationTextNamesTheMonitorWhenNoNameIsGiven()
{
    CTargetDisplay display;
    display.pDDCMonitor = new ScriptedMonitor;
    CTargetValue target;
    CAdjustValue result;
    LW_restore_monitor_settings_dialog dialog(nullptr, &display, &target, &result,
                                              Function::VerifySettings, QString());
    // With an empty name the dialog falls back on the model name the monitor object reports.
    QCOMPARE(labelText(dialog, "restore_settings_progress_text_label"),
             QStringLiteral("Verifying settings for KV-Scripted..."));
    (void)dialog.exec();
}

void TestRestoreMonitorSettingsDialog::withoutAMonitorObjectNothingIsAsked()
{
    CTargetDisplay display;
    CTargetValue target;
    CAdjustValue result;
    LW_restore_monitor_settings_dialog dialog(
        nullptr, &display, &target, &result, Function::VerifySettings, QStringLiteral("Display 1"));
    // 0 is also the code of a verify that found differences, so the code alone does not show that
    // nothing ran; the untouched bar below does.
    QCOMPARE(dialog.exec(), 0);
    QCOMPARE(barOf(dialog)->value(), 24); // the form's own value: no progress came
}

void TestRestoreMonitorSettingsDialog::redetectionShowsTheDisplaysFound()
{
    // The simulated monitors must be in place before the dialog is made, since detection starts
    // with it.
    ShellDesk shell;
    shell.addI2c("kv-2760.json", QStringLiteral("left"));
    shell.addUsb("kv-3210u.json", QStringLiteral("right"));
    shell.unmappedDesktop();

    CTargetDisplay display;
    CTargetValue target;
    CAdjustValue result;
    LW_restore_monitor_settings_dialog dialog(nullptr, &display, &target, &result,
                                              Function::RedetectDisplays, QString());
    QCOMPARE(labelText(dialog, "restore_settings_progress_text_label"),
             QStringLiteral("Re-detecting displays..."));
    QCOMPARE(barOf(dialog)->maximum(), 0); // busy
    QCOMPARE(dialog.exec(), 0);
    // The last display the worker found is the last one announced.
    QCOMPARE(labelText(dialog, "restore_settings_progress_text_percentage_label"),
             QStringLiteral("KV-3210U (USB)"));
    // Besides the names on show, the run has to leave its findings in the monitor list: the first
    // display at port 0 and the second, the USB one, at port 1.
    QCOMPARE(shell.monitors.GetMonitorToPortMap(0), 0);
    QCOMPARE(shell.monitors.GetMonitorToPortMap(1), 1);
    QCOMPARE(shell.monitors.GetMonitorData(1).modelName, QStringLiteral("KV-3210U"));
}

QTEST_MAIN(TestRestoreMonitorSettingsDialog)
#include "tst_restore_monitor_settings_dialog.moc"
