// Whole runs of the program, as main makes them, on the X test server with
// the simulated desk under the stand-in (sim/desks/default.json: a KV-2760 on
// I2C with an i1d3 on it, a KV-3210U on USB; outputs DUMMY0 and DUMMY1).
// Each test is one run with a home folder of its own.

#include "app/lumenvale_main.h"
#include "app/lw_main_dialog.h"
#include "colour/preferences.h"
#include "display/monitor_database.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "measure/profile/video_card_gamma.h"
#include "modal_answer.h"
#include "sample_calibration.h"
#include "x_test_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Buttons = QList<QMessageBox::StandardButton>;

const QString kKyvModel = QStringLiteral("KV-2760");
const QString kKyvSerial = QStringLiteral("27A00123");
constexpr quint64 kKyvCode = 0x362F2760;
const QString kProfile = QStringLiteral("lumenvale-run.icc");

QString folder()
{
    return QDir::homePath() + QStringLiteral("/Kyv/Lumenvale II/");
}

// The settings a run begins with: no update check, the launch check as given.
void storeSettings(unsigned char checkOnLaunch)
{
    CPreferences prefs;
    prefs.SetAutoCheckForUpdates(false);
    prefs.SetCheckCalibrationStatusOnLaunch(checkOnLaunch);
}

LW_Main_Dialog *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<LW_Main_Dialog *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Calls `step` every 10 ms while the run's event loop runs, until it returns
// true.
void whileRunning(std::function<bool()> step)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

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

// The stored calibration of the desk's KV-2760 in config.dat, with the
// screens mapped to the desk's monitors as a first run would.
void storeKyvCalibration()
{
    CMultiMonitor monitors;
    QCOMPARE(monitors.EnumerateDesktop(), 0);
    QCOMPARE(monitors.SetMonitorToPortMap(0, 0), 0);
    QCOMPARE(monitors.SetMonitorToPortMap(1, 1), 0);
    CMonitorTracker records;
    _MonitorTrackerRecord record;
    record.vendorProductCode = kKyvCode;
    record.serialNumber = kKyvSerial;
    record.target = sample::target();
    record.result = sample::result();
    record.result.SetIsCalibrationOn(true);
    record.result.SetCalibrationDateTime(QDateTime::currentDateTime());
    record.result.SetProfileName(kProfile);
    (void)records.UpdateMonitorTrackerRecord(record);
    QVERIFY(QDir().mkpath(folder()));
    QCOMPARE(WriteMonitorDatabase(folder() + QStringLiteral("config.dat"), monitors, records), 0);
}

bool storedCalibrationOn()
{
    CMultiMonitor monitors;
    CMonitorTracker records;
    if (ReadMonitorDatabase(folder() + QStringLiteral("config.dat"), monitors, records) != 0)
        return false;
    _MonitorTrackerRecord record;
    record.vendorProductCode = kKyvCode;
    record.serialNumber = kKyvSerial;
    return records.GetMonitorTrackerRecord(record) >= 0 && record.result.calibrationOn;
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
    const CAdjustValue result = sample::result();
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
    QVERIFY(mapped);
    QCOMPARE(seen->size(), std::size_t(2));
    QVERIFY(seen->at(0).text.contains(QStringLiteral("KV-2760 is not calibrated")));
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
    QCOMPARE(fileMenu, QStringLiteral("&Datei"));
    QCOMPARE(seen->size(), std::size_t(2));
    QVERIFY2(seen->at(0).text.startsWith(QStringLiteral("Bildschirm 1 - KV-2760 ist nicht "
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
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale"), QStringLiteral("-auto")}), 0);
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!mainWindow());
    // The controller was made and went: both files written again.
    QVERIFY(QFile::exists(folder() + QStringLiteral("config.dat")));
    QVERIFY(QFileInfo(preferences).lastModified() > longAgo.addDays(1));
}

void TestLumenvaleRun::loginTimeRun_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("calibrationOn");
    QTest::newRow("reload") << QMessageBox::Yes << true;
    QTest::newRow("decline") << QMessageBox::No << false;
}

void TestLumenvaleRun::loginTimeRun()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, calibrationOn);
    storeSettings(3);
    storeKyvCalibration();
    xtest::deleteOutputProperty("DUMMY0", "_ICC_PROFILE");
    QVERIFY(xtest::setCrtcGamma("DUMMY0", xtest::pattern(256, 256, 0)));

    // The monitor interface of the KV-2760 does not hold the stored settings,
    // so the check asks; the other monitor has no calibration stored.
    auto seen = answerMessageBoxes({answer, QMessageBox::Ok});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(RunLumenvale({QStringLiteral("lumenvale"), QStringLiteral("-auto")}), 0);
    QVERIFY(clock.elapsed() < 60000); // ended by itself, not by the countdown
    QVERIFY(!mainWindow());
    QCOMPARE(seen->size(), std::size_t(2));
    QVERIFY(seen->at(0).text.startsWith(QStringLiteral("Settings for Display 1 - KV-2760")));
    QCOMPARE(seen->at(1).text, QStringLiteral("Display 2 - KV-3210U is not calibrated.<br>"));

    QCOMPARE(storedCalibrationOn(), calibrationOn);
    // The stored ramps are on the KV-2760's output, and its profile.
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
