// Whole runs of the program, as main makes them, on the X test server with
// the simulated desk under the stand-in (desks/shell.json: a Vindel 27 on I2C
// with an i1d3 on it, a KV-3210U on USB; outputs DUMMY0 and DUMMY1). Each test
// is one run with a home folder of its own.

#include "app/lumenvale_main.h"
#include "app/lw_main_dialog.h"
#include "colour/preferences.h"
#include "display/ddc/monapi2.h"
#include "display/monitor_database.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/video_card_gamma.h"
#include "modal_answer.h"
#include "run_support.h"
#include "shell_desk.h"
#include "x_test_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <QCryptographicHash>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace runtest;

namespace {

using Buttons = QList<QMessageBox::StandardButton>;

const QString kProfile = QStringLiteral("lumenvale-run.icc");

// Leaves through File -> Exit with the keyboard once the main window is shown
// and the message boxes before it have been answered; records whether the
// window was on the screen.
void exitThroughTheFileMenu(bool *mapped)
{
    whileRunning([mapped] {
        LW_Main_Dialog *window = mainWindow();
        if (!window || QApplication::activeModalWidget())
            return false;
        *mapped = QTest::qWaitForWindowExposed(window);
        QMenuBar *bar = window->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(bar->actions().at(0)).center());
        whileRunning([] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return false;
            QTest::keyClick(menu, Qt::Key_X);
            return true;
        });
        return true;
    });
}

QHash<QString, QByteArray> targetFiles()
{
    QHash<QString, QByteArray> digests;
    const QDir targets(folder() + QStringLiteral("Targets"));
    for (const QString &name : targets.entryList(QDir::Files)) {
        QFile file(targets.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            digests[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    return digests;
}

// What the stored calibration's ramps look like on an output, loaded the way
// the program loads them.
XRamps storedRampsAsLoadedOn(const char *output)
{
    _MonitorData screen;
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == QLatin1String(output))
            screen.desktopRect = s->geometry();
    }
    CVideoCardGamma gamma(screen);
    const CAdjustValue result = restorableResult();
    const CSpline *ramps = result.colorValue.curves + CColorValue::kCurveVideoCard;
    (void)gamma.SetVideoCardGamma(ramps[0], ramps[1], ramps[2]);
    return xtest::crtcGamma(output);
}

} // namespace

class TestLumenvaleRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindowMapsAndExitWritesTheFiles();
    void germanTexts();
    void loginTimeRunNotAllowed();
    void loginTimeRun_data();
    void loginTimeRun();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestLumenvaleRun::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("runs on the X test server (QT_QPA_PLATFORM=xcb)");
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestLumenvaleRun::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void TestLumenvaleRun::cleanup()
{
    m_home.reset();
}

void TestLumenvaleRun::mainWindowMapsAndExitWritesTheFiles()
{
    storeSettings(3);
    // The launch check lists both monitors as not calibrated; the exit asks
    // because of them, and the answer is not to ask again.
    auto seen = answerMessageBoxes({QMessageBox::Ok, QMessageBox::Ok}, {1});
    bool mapped = false;
    exitThroughTheFileMenu(&mapped);
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    seen->stop();
    QVERIFY(mapped);
    QCOMPARE(seen->size(), std::size_t(2));
    QVERIFY(seen->at(0).text.contains(QStringLiteral("Vindel 27 is not calibrated")));
    QVERIFY(seen->at(1).text.startsWith(QStringLiteral("One or more displays")));

    // config.dat holds the map of the first start: monitor j on screen j.
    CMultiMonitor monitors;
    CMonitorTracker records;
    QCOMPARE(ReadMonitorDatabase(folder() + QStringLiteral("config.dat"), monitors, records), 0);
    QCOMPARE(monitors.GetMonitorToPortMap(0), 0);
    QCOMPARE(monitors.GetMonitorToPortMap(1), 1);
    // preferences.dat holds what was answered at the exit.
    {
        CPreferences prefs;
        prefs.SetWritePreferencesOnClose(false);
        QVERIFY(prefs.IsDontShowAgainMessageSet(3));
    }

    // The seven preset targets, left as they are by the next start.
    const QHash<QString, QByteArray> presets = targetFiles();
    QCOMPARE(presets.size(), 7);
    seen = answerMessageBoxes({QMessageBox::Ok});
    exitThroughTheFileMenu(&mapped);
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale")}), 0);
    seen->stop();
    QCOMPARE(seen->size(), std::size_t(1)); // not asked at the exit any more
    QCOMPARE(targetFiles(), presets);
}

void TestLumenvaleRun::germanTexts()
{
    storeSettings(3);
    auto seen = answerMessageBoxes({QMessageBox::Ok, QMessageBox::Ok});
    QString fileMenu;
    whileRunning([&fileMenu] {
        LW_Main_Dialog *window = mainWindow();
        if (!window || QApplication::activeModalWidget())
            return false;
        fileMenu = window->menuBar()->actions().at(0)->text();
        window->close();
        return true;
    });
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale"), QStringLiteral("-de")}), 0);
    seen->stop();
    QCOMPARE(fileMenu, QStringLiteral("&Datei"));
    QCOMPARE(seen->size(), std::size_t(2));
    QVERIFY2(seen->at(0).text.startsWith(QStringLiteral("Bildschirm 1 - Vindel 27 ist nicht "
                                                        "kalibriert.")),
             qPrintable(seen->at(0).text));
}

void TestLumenvaleRun::loginTimeRunNotAllowed()
{
    storeSettings(1); // the launch check only
    const QString preferences = folder() + QStringLiteral("preferences.dat");
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(preferences);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    CountdownWatch countdowns;
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale"), QStringLiteral("-auto")}), 0);
    // Ended at once: no summary to count down.
    QCOMPARE(countdowns.shown, 0);
    QVERIFY(!mainWindow());
    // The controller was made and went: both files written again.
    QVERIFY(QFile::exists(folder() + QStringLiteral("config.dat")));
    QVERIFY(QFileInfo(preferences).lastModified() > longAgo.addDays(1));
}

void TestLumenvaleRun::loginTimeRun_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("calibrationOn");
    QTest::addColumn<int>("brightnessAfter");
    QTest::addColumn<QStringList>("progress");
    const QString verify = QStringLiteral("Verifying settings for Display 1 - Vindel 27...");
    const QString restore = QStringLiteral("Restoring settings for Display 1 - Vindel 27...");
    // The monitor holds its calibration: one verify, no question.
    QTest::newRow("held") << false << QMessageBox::NoButton << true << 64 << QStringList {verify};
    // Someone turned the brightness down: asked, and reloaded or not.
    QTest::newRow("reload") << true << QMessageBox::Yes << true << 64
                            << QStringList {verify, restore};
    QTest::newRow("decline") << true << QMessageBox::No << false << 20 << QStringList {verify};
}

void TestLumenvaleRun::loginTimeRun()
{
    QFETCH(bool, changed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, calibrationOn);
    QFETCH(int, brightnessAfter);
    QFETCH(QStringList, progress);
    storeSettings(3);
    storeAndLoadVindelCalibration(kProfile);
    if (changed)
        turnVindelBrightness(20);
    xtest::deleteOutputProperty("DUMMY0", "_ICC_PROFILE");
    QVERIFY(xtest::setCrtcGamma("DUMMY0", xtest::pattern(256, 256, 0)));
    const QByteArray stateBefore = vindelState();

    // The other monitor has no calibration stored: the summary says so.
    const Buttons answers = changed ? Buttons {answer, QMessageBox::Ok} : Buttons {QMessageBox::Ok};
    auto seen = answerMessageBoxes(answers);
    ShownProgressDialogs shown;
    CountdownWatch countdowns;
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale"), QStringLiteral("-auto")}), 0);
    seen->stop();
    QCOMPARE(shown.texts, progress);
    // The summary was answered: the run ended by itself, not by its countdown.
    QCOMPARE(countdowns.shown, 1);
    QCOMPARE(countdowns.expired, 0);
    QVERIFY(!mainWindow());
    QCOMPARE(int(seen->size()), int(answers.size()));
    if (changed)
        QVERIFY(seen->at(0).text.startsWith(QStringLiteral("Settings for Display 1 - Vindel 27")));
    QCOMPARE(seen->back().text, QStringLiteral("Display 2 - KV-3210U is not calibrated.<br>"));

    QCOMPARE(storedCalibrationOn(), calibrationOn);
    QCOMPARE(vindelVcp(0x10), brightnessAfter);
    if (!changed)
        QCOMPARE(vindelState(), stateBefore); // the monitor was only read
    // The stored ramps are on the Vindel's output, and its profile.
    const XRamps loaded = xtest::crtcGamma("DUMMY0");
    QVERIFY(!(loaded == xtest::pattern(256, 256, 0)));
    QCOMPARE(loaded, storedRampsAsLoadedOn("DUMMY1"));
    bool found = false;
    const QByteArray property = xtest::outputProperty("DUMMY0", "_ICC_PROFILE", &found);
    QVERIFY(found);
    QFile profile(QDir::homePath() + QLatin1Char('/') + kProfile);
    QVERIFY(profile.open(QIODevice::ReadOnly));
    QCOMPARE(property, profile.readAll());
}

QTEST_MAIN(TestLumenvaleRun)
#include "tst_lumenvale_run.moc"
