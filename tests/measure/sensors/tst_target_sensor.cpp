// Selecting the current sensor by type and automatically, detection on its
// thread, and the measurement worker, with scripted instrument programs.

#include "colour/preferences.h"
#include "i1d2_script.h"
#include "i1d3_script.h"
#include "measure/sensors/sensor_codes.h"
#include "measure/sensors/sensor_detect_thread.h"
#include "measure/sensors/sensor_measure_worker.h"
#include "measure/sensors/target_sensor.h"
#include "program_rig.h"
#include "scripted_serial_port.h"
#include "stub_sensor.h"
#include "test_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

// The first argument of each recorded signal, in the order of emission. Comparing the whole list
// checks the number of announcements along with the names.
QStringList announced(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

} // namespace

// Where scripted programs are used, the clock and the factory are declared before the owner.
// Locals are destroyed in reverse order, so both outlive the sensor that the owner holds.
class TestTargetSensor : public QObject
{
    Q_OBJECT

private slots:
    void autoSelect_data();
    void autoSelect();
    void selectingNoneAnnounces();
    void serialPortFlagFollowsTheLastRequest();
    void autoSelectFindsASerialInstrument();
    void replacingASensorLetsTheOldOneGo();
    void sensorListNames_data();
    void sensorListNames();
    void detectionThread();
    void worker_data();
    void worker();
    void workerOnItsOwnThread();
};

// The count of started programs shows the order of the search: an i1d2 is found with the first
// program, while an i1d3 takes a second one. A start that fails counts as well, so every
// unsuccessful search has 2.
void TestTargetSensor::autoSelect_data()
{
    QTest::addColumn<ScriptChange>("change");
    QTest::addColumn<bool>("i1d2");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("programsStarted");

    QTest::newRow("i1d2") << ScriptChange() << true << true << "Kyv iOne Display v2" << 1 << 1;
    QTest::newRow("i1d2 without a device")
        << ScriptChange([](InstrumentScript &s) { s.replies["i\n"] = {i1d2Answer("", 10, "-1")}; })
        << true << false << "-" << 0 << 2;
    QTest::newRow("i1d3 model 2") << ScriptChange() << false << true << "Kyv Lumenprobe Pro" << 2
                                  << 2;
    // The reply to the "n" command decides the announced name: 1 gives the X-Rite name, the
    // script's own reply the other.
    QTest::newRow("i1d3 model 1") << ScriptChange(
        [](InstrumentScript &s) { s.replies["n\n"] = {i1d3Answer("1\n")}; })
                                  << false << true << "X-Rite i1 Display Pro" << 2 << 2;
    QTest::newRow("no program") << ScriptChange([](InstrumentScript &s) { s.startFails = true; })
                                << false << false << "-" << 0 << 2;
    QTest::newRow("program without a device")
        << ScriptChange([](InstrumentScript &s) { s.replies["i\n"] = {i1d3Answer("", 10, "-1")}; })
        << false << false << "-" << 0 << 2;
}

void TestTargetSensor::autoSelect()
{
    QFETCH(ScriptChange, change);
    QFETCH(bool, i1d2);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, programsStarted);

    // One program is installed; the other family's program is missing.
    VirtualClock clock;
    // The factory builds a fresh script for each program started, so with i1d2 set the i1d3
    // attempt meets the same altered script.
    ScriptedInstrumentFactory factory(
        [&] { return changed(i1d2 ? i1d2Script() : i1d3Script(), change); }, clock);
    CTargetSensor owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    QSignalSpy complete(&owner, &CTargetSensor::sensorDetectionComplete);

    QCOMPARE(owner.AutoSelect(), found);
    // One announcement for the whole search, however many instruments were tried. A failed attempt
    // on the way adds none.
    QCOMPARE(announced(detected), QStringList {name});
    QCOMPARE(complete.size(), 1);
    QCOMPARE(owner.sensor != nullptr, found);
    QCOMPARE(int(owner.GetSensorType()), type);
    QString current;
    // The call succeeds without a sensor too and then gives an empty name, unlike the signal,
    // which says "-".
    QVERIFY(owner.GetSensorName(current));
    QCOMPARE(current, found ? name : QString());
    // The PR-655 has no port chosen here: it opens nothing and starts nothing.
    QCOMPARE(factory.made, programsStarted);
    // A found instrument must not be marked as serial here. After a search that found nothing the
    // flag may be either, since it follows the last request.
    QVERIFY(!owner.SensorUsesCOMPort() || !found);
    if (!found) {
        // A program that started but found no device is told to quit.
        QVERIFY(factory.last->commands.isEmpty()
                || factory.last->commands.last() == QByteArray("q\n"));
    }
}

void TestTargetSensor::selectingNoneAnnounces()
{
    CTargetSensor owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    QSignalSpy complete(&owner, &CTargetSensor::sensorDetectionComplete);
    // Selecting none returns kNoSensor although it did what was asked, so callers cannot take that
    // code alone as a failure.
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorNone), SensorCode::kNoSensor);
    QCOMPARE(announced(detected), QStringList {"-"});
    QCOMPARE(complete.size(), 1);
    // A value outside the enumeration is treated like none and is announced again, even though
    // nothing was selected before.
    QCOMPARE(owner.SelectType(CTargetSensor::typeTargetSensor(9)), SensorCode::kNoSensor);
    QCOMPARE(announced(detected), (QStringList {"-", "-"}));
}

void TestTargetSensor::serialPortFlagFollowsTheLastRequest()
{
    VirtualClock clock;
    ScriptedInstrumentFactory factory([] { return i1d3Script(); }, clock);
    CTargetSensor owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    // No serial port is chosen, so this request cannot succeed.
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorPhotoResearch), SensorCode::kNoSensor);
    // The flag is set by asking for a serial instrument and stays set when that fails, until
    // another type is requested.
    QVERIFY(owner.SensorUsesCOMPort());
    // A failed selection announces nothing.
    QCOMPARE(detected.size(), 0);
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorEyeOneDisplay3), SensorCode::kOk);
    QVERIFY(!owner.SensorUsesCOMPort());
}

void TestTargetSensor::autoSelectFindsASerialInstrument()
{
    // Neither instrument program finds a device; a PR-670 answers on the
    // second serial port.
    VirtualClock clock;
    VirtualSleeper sleeper(clock);
    ScriptedInstrumentFactory programs(
        [] {
            InstrumentScript script = i1d3Script();
            // Both instrument families get this script, so each program starts but reports no
            // device, and the search goes on to the serial port.
            script.replies["i\n"] = {i1d3Answer("", 10, "-1")};
            return script;
        },
        clock);
    SerialScript instrument = pr655Script("PR-670");
    instrument.ports = {"ttyUSB0", "ttyUSB1"};
    ScriptedSerialAccess serial(instrument, clock);
    CPreferences preferences;
    // Keeps the test's port choice out of the stored preferences.
    preferences.SetWritePreferencesOnClose(false);
    // The index counts from 1: 2 picks the second entry of the list, ttyUSB1, as the opened port
    // below confirms.
    preferences.SetRS232COMPortIndex(2);
    TestController controller;
    controller.preferences = &preferences;

    CTargetSensor owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    QVERIFY(owner.AutoSelect());
    QCOMPARE(announced(detected), QStringList {"PR-670"});
    QCOMPARE(owner.GetSensorType(), CTargetSensor::kSensorPhotoResearch);
    QVERIFY(owner.SensorUsesCOMPort());
    QCOMPARE(serial.last->openedPort, QStringLiteral("ttyUSB1"));

    // Replaced, it leaves remote mode and lets the port go.
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorNone), SensorCode::kNoSensor);
    QVERIFY(serial.last->written.endsWith("Q"));
    QVERIFY(!serial.last->open);
}

void TestTargetSensor::replacingASensorLetsTheOldOneGo()
{
    VirtualClock clock;
    ScriptedInstrumentFactory factory([] { return i1d3Script(); }, clock);
    CTargetSensor owner;
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorEyeOneDisplay3), SensorCode::kOk);
    // Holds on to the first program's log, since factory.last points to another one after the next
    // start.
    const std::shared_ptr<InstrumentLog> first = factory.last;
    // Asking for the same type again does not reuse the sensor: the old one is shut down and a new
    // program is started.
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorEyeOneDisplay3), SensorCode::kOk);
    // The final two commands have to be f0 and then q. After q the program would no longer answer
    // anything.
    QCOMPARE(first->commands.mid(first->commands.size() - 2), (QList<QByteArray> {"f0\n", "q\n"}));
    QVERIFY(factory.last != first);
    // The shutdown must reach only the replaced program, not the one that took its place.
    QVERIFY(!factory.last->commands.contains("q\n"));
}

void TestTargetSensor::sensorListNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << true << "None";
    QTest::newRow("1") << 1 << true << "XRite iOne Display (i1D/i1D2)";
    QTest::newRow("2") << 2 << true << "XRite iOne Display Pro (i1D3)";
    QTest::newRow("3") << 3 << true << "Photo Research";
    // 4 and -1 are the nearest values outside the known types. They return false and leave the
    // caller's text alone.
    QTest::newRow("4") << 4 << false << "unchanged";
    QTest::newRow("-1") << -1 << false << "unchanged";
}

void TestTargetSensor::sensorListNames()
{
    QFETCH(int, type);
    QFETCH(bool, known);
    QFETCH(QString, name);

    QString text = QStringLiteral("unchanged");
    QCOMPARE(CTargetSensor::GetSensorListNames(CTargetSensor::typeTargetSensor(type), text), known);
    QCOMPARE(text, name);
}

// The thread takes no sensor owner as an argument and works on the global pTargetSensor, so a
// local owner is put in its place while the thread lives. The previous pointer is back before the
// results are compared.
void TestTargetSensor::detectionThread()
{
    VirtualClock clock;
    ScriptedInstrumentFactory factory([] { return i1d3Script(); }, clock);
    CTargetSensor owner;
    CTargetSensor *previous = pTargetSensor;
    pTargetSensor = &owner;
    QSignalSpy detected(&owner, &CTargetSensor::detectedSensor);
    QSignalSpy complete(&owner, &CTargetSensor::sensorDetectionComplete);
    {
        SensorDetectThread thread;
        // The spy is connected before the thread begins, or a quick detection could finish unseen
        // and the wait would run its full five seconds.
        QSignalSpy finished(&thread, &QThread::finished);
        thread.begin();
        QVERIFY(finished.wait(5000));
    }
    pTargetSensor = previous;
    QCOMPARE(announced(detected), QStringList {"Kyv Lumenprobe Pro"});
    QCOMPARE(complete.size(), 1);
    QVERIFY(owner.sensor);
    // The program started on the ended thread answers this one.
    QCOMPARE(owner.sensor->Measure(1), SensorCode::kOk);
}

// Whatever goes wrong, the worker reports zeros for X, Y and Z. When a measurement succeeds but
// its reading cannot be fetched, the error stays 0, so receivers cannot tell that case from black
// by the code alone.
void TestTargetSensor::worker_data()
{
    QTest::addColumn<int>("sensorKind"); // 0 none, 1 scripted i1d3, 2 empty-handed
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<int>("error");
    QTest::addColumn<QList<double>>("xyz");

    QTest::newRow("no sensor") << 0 << false << SensorCode::kNoSensor << QList<double> {0, 0, 0};
    QTest::newRow("display reading") << 1 << false << 0 << QList<double> {12.5, 40.1, 8.0};
    QTest::newRow("ambient with the lens exposed")
        << 1 << true << SensorCode::kSelectorPosition << QList<double> {0, 0, 0};
    QTest::newRow("nothing handed over") << 2 << false << 0 << QList<double> {0, 0, 0};
    // -7 comes from the stub, to show that the worker hands on the sensor's own code without
    // translating it.
    QTest::newRow("ambient failure passed on") << 2 << true << -7 << QList<double> {0, 0, 0};
}

void TestTargetSensor::worker()
{
    QFETCH(int, sensorKind);
    QFETCH(bool, ambient);
    QFETCH(int, error);
    QFETCH(QList<double>, xyz);

    VirtualClock clock;
    ScriptedInstrumentFactory factory([] { return i1d3Script(); }, clock);
    CTargetSensor owner;
    TestController controller;
    // The worker is given no sensor and reaches it through the controller, so this has to be set
    // before process() runs.
    controller.targetSensor = &owner;
    if (sensorKind == 1)
        QCOMPARE(owner.SelectType(CTargetSensor::kSensorEyeOneDisplay3), 0);
    else if (sensorKind == 2) {
        // Its measurement succeeds but it hands over nothing.
        auto *stub = new StubSensor;
        stub->measureResult = 0;
        stub->ambientResult = -7;
        stub->handOverResult = SensorCode::kFailed;
        owner.sensor = stub;
    }

    CSensorMeasureWorker worker;
    QSignalSpy results(&worker, &CSensorMeasureWorker::results);
    // Called directly, process() runs on this thread and has emitted its signal by the time it
    // returns, so no waiting is needed.
    worker.process(ambient);
    // Exactly one result per request, on failure too, or a receiver waiting for the answer would
    // wait forever.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0][0].toInt(), error);
    QCOMPARE(results[0][1].toDouble(), xyz[0]);
    QCOMPARE(results[0][2].toDouble(), xyz[1]);
    QCOMPARE(results[0][3].toDouble(), xyz[2]);
}

void TestTargetSensor::workerOnItsOwnThread()
{
    VirtualClock clock;
    ScriptedInstrumentFactory factory([] { return i1d3Script(); }, clock);
    CTargetSensor owner;
    TestController controller;
    controller.targetSensor = &owner;
    QCOMPARE(owner.SelectType(CTargetSensor::kSensorEyeOneDisplay3), 0);

    QThread thread;
    auto *worker = new CSensorMeasureWorker(&thread);
    // The thread passed in must not become the worker's parent, because Qt refuses to move an
    // object that has one to another thread.
    QVERIFY(!worker->parent());
    worker->moveToThread(&thread);
    // The worker now belongs to the other thread, so its deletion is left to that thread as it
    // ends instead of being done from here.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    QSignalSpy results(worker, &CSensorMeasureWorker::results);
    thread.start();
    // The queued call is what makes process() run on the worker's thread. A direct call would run
    // it on this one. It looks the method up by name, so a renamed slot fails only at run time.
    QMetaObject::invokeMethod(worker, "process", Qt::QueuedConnection, Q_ARG(bool, false));
    QVERIFY(results.wait(5000));
    thread.quit();
    // Destroying a QThread that is still running aborts the program, so the end has to be awaited
    // before the local goes out of scope.
    thread.wait();
    // Argument 0 is the error, followed by X, Y and Z, so index 2 is Y.
    QCOMPARE(results[0][2].toDouble(), 40.1);
}

QTEST_GUILESS_MAIN(TestTargetSensor)
#include "tst_target_sensor.moc"
