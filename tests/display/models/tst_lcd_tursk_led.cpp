// The Tursk LED monitor against its simulated models: capped 16-bit gains,
// the wait for the monitor's readings to settle, a stored calibration
// restored through the controls or through the monitor-specific EEPROM data,
// and the restore's service mode, EEPROM writes and MPU reset when the
// monitor refuses some of them.

#include "model_test_support.h"

#include <numeric>

using namespace lumenvale::sim;
using namespace desktest;
using namespace modeltest;

namespace {

constexpr unsigned kEntries = 1024; // size(C00)
constexpr unsigned kSettingsAddress = 3050;
constexpr unsigned kFactoryAddress = 4864;

// The model's factory EEPROM bytes at 3050 (its gains 52000, 60000, 61000
// little-endian) and 4864.
QByteArray factoryEeprom(const SimulatedMonitor &sim)
{
    const QByteArray &eeprom = sim.state().eeprom;
    return eeprom.mid(kSettingsAddress, 6) + eeprom.mid(kFactoryAddress, 256);
}

Bytes modeChange(std::uint8_t mode)
{
    return {0xC0, 0x11, mode};
}

const Bytes kMpuReset = {0xC0, 0x00};

bool isEepromWrite(const Bytes &r)
{
    return r.size() > 5 && r[0] == 0xC0 && r[1] == 0x02;
}

// Milliseconds the program waited between the first request matching from
// and the first after it matching to.
template<typename From, typename To>
long long waitedBetween(const EventLog &log, From from, To to)
{
    long long ms = 0;
    bool counting = false;
    for (const Event &e : log.events) {
        if (!e.wait && !counting && from(e.request)) {
            counting = true;
        } else if (!e.wait && counting && to(e.request)) {
            return ms;
        } else if (e.wait && counting) {
            ms += e.ms;
        }
    }
    return -1;
}

// The two waits right before the request, and the waits other than the
// transport's 50 ms after it.
std::pair<std::vector<int>, std::vector<int>> settleWaitsAround(const EventLog &log,
                                                                const Bytes &request)
{
    const auto at = std::find_if(log.events.begin(), log.events.end(),
                                 [&](const Event &e) { return !e.wait && e.request == request; });
    std::pair<std::vector<int>, std::vector<int>> out;
    if (at == log.events.end() || at - log.events.begin() < 2)
        return out;
    for (auto it = at - 2; it != at; ++it)
        out.first.push_back(it->wait ? it->ms : -1);
    for (auto it = at + 1; it != log.events.end() && it->wait; ++it) {
        if (it->ms != 50)
            out.second.push_back(it->ms);
    }
    return out;
}

// The last wait before the occurrence-th (from 0) request equal to request.
int waitBefore(const EventLog &log, const Bytes &request, int occurrence)
{
    int lastWait = -1;
    for (const Event &e : log.events) {
        if (e.wait)
            lastWait = e.ms;
        else if (e.request == request && occurrence-- == 0)
            return lastWait;
    }
    return -1;
}

int count(const std::vector<int> &waits, int ms)
{
    return int(std::count(waits.begin(), waits.end(), ms));
}

} // namespace

class TestTurskLed : public QObject
{
    Q_OBJECT

private slots:
    void gainMaximaCapped_data();
    void gainMaximaCapped();
    void readingsSettle_data();
    void readingsSettle();
    void readingThatFails_data();
    void readingThatFails();
    void restoreThroughControls_data();
    void restoreThroughControls();
    void restoreStoppedByAWrite_data();
    void restoreStoppedByAWrite();
    void monitorSpecificDataKeptAndRestored();
    void otherFirmwareKeepsNoData();
    void collectThatFails();
    void restoreWhenTheMonitorRefuses_data();
    void restoreWhenTheMonitorRefuses();
};

void TestTurskLed::gainMaximaCapped_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<unsigned>("cap");
    QTest::addColumn<bool>("readFails");
    QTest::newRow("red") << 0 << 0x27Eu << 56986u << false;
    QTest::newRow("green") << 1 << 0x27Fu << 62414u << false;
    QTest::newRow("blue") << 2 << 0x280u << 64566u << false;
    // The cap holds also when the read fails.
    QTest::newRow("red unread") << 0 << 0x27Eu << 56986u << true;
    QTest::newRow("blue unread") << 2 << 0x280u << 64566u << true;
}

void TestTurskLed::gainMaximaCapped()
{
    QFETCH(int, channel);
    QFETCH(unsigned, code);
    QFETCH(unsigned, cap);
    QFETCH(bool, readFails);
    Bench b(loadModel("tursk.json"), QStringLiteral("Tursk"));
    if (readFails)
        b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, std::uint16_t(code)));
    unsigned current = 1;
    unsigned maximum = 65535;
    const int rc = readGain(*b.monitor, channel, &current, &maximum);
    QCOMPARE(rc != 0, readFails);
    QCOMPARE(maximum, cap);
    if (readFails)
        return;
    QCOMPARE(current, b.vcp(std::uint16_t(code)));

    // The gains are the page-2 controls, written without a wait.
    b.clear();
    unsigned value = 40000;
    QCOMPARE(writeGain(*b.monitor, channel, value), 0);
    QCOMPARE(b.vcp(std::uint16_t(code)), 40000u);
    QVERIFY(b.waits().empty());
    QVERIFY(b.monitor->MonitorUsesRGBGainsForIntensity());
}

void TestTurskLed::readingsSettle_data()
{
    QTest::addColumn<bool>("never");
    QTest::addColumn<int>("sinceGainChangeMs");
    QTest::addColumn<int>("polls");
    // Readings that never settle: fifty polls, then on all the same.
    QTest::newRow("never settling") << true << 0 << 50;
    // Settled long ago: the sixth poll is the first that may count.
    QTest::newRow("settled") << false << 10000 << 6;
    // Unsteady for 4 s after a gain change: polled until five in a row agree.
    QTest::newRow("just after a gain change") << false << 0 << -1;
}

void TestTurskLed::readingsSettle()
{
    QFETCH(bool, never);
    QFETCH(int, sinceGainChangeMs);
    QFETCH(int, polls);
    auto model = loadModel("tursk.json");
    QCOMPARE(model.behaviours.settles.size(), std::size_t(1));
    model.behaviours.settles[0].never = never;
    Bench b(std::move(model), QStringLiteral("Tursk"));
    unsigned gain = 50000;
    QCOMPARE(b.monitor->SetRedGain(&gain), 0);
    b.fx.log.now += 1000LL * sinceGainChangeMs;
    b.clear();

    QCOMPARE(b.monitor->EndColorAdjustment(), 0);
    const std::vector<int> waits = b.waits();
    const int polled = count(waits, 500);
    if (polls > 0) {
        // Each poll waits 500 ms; then two waits of 1000 ms, and 1000 ms after
        // the feedback goes back on.
        std::vector<int> expected(std::size_t(polls), 500);
        expected.insert(expected.end(), {1000, 1000, 1000});
        QCOMPARE(waits, expected);
    } else {
        QVERIFY2(polled > 6 && polled < 50, qPrintable(QString::number(polled)));
        // The readings jump for 4 s after the gain write; five polls in a row
        // then agree.
        const long long settledAfter = waitedBetween(
            b.fx.log, [](const Bytes &) { return true; },
            [](const Bytes &r) { return r == pagedSet(0x2C7, 1); });
        QVERIFY2(settledAfter >= 4000 + 4 * 500, qPrintable(QString::number(settledAfter)));
    }
    QCOMPARE(countReadsOf(b.requests(), 0x28E), polled);
    QCOMPARE(b.vcp(0x2C7), 1u);
    QCOMPARE(writesOf(b.requests(), 0x2A3), (std::vector<unsigned> {1}));
    QCOMPARE(b.reported(), 3);
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));
}

void TestTurskLed::readingThatFails_data()
{
    QTest::addColumn<unsigned>("failing");
    QTest::addColumn<bool>("polled");
    // A reading lost at the first poll ends the polls there.
    QTest::newRow("reading lost") << 0x292u << false;
    // The feedback does not go back on after the readings settled.
    QTest::newRow("feedback refused") << 0x2A3u << true;
}

void TestTurskLed::readingThatFails()
{
    QFETCH(unsigned, failing);
    QFETCH(bool, polled);
    Bench b(loadModel("tursk.json"), QStringLiteral("Tursk"));
    b.sim->mutableState().vcp[0x2A3] = 2; // off, as during a colour adjustment
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, std::uint16_t(failing)));
    const int rc = b.monitor->EndColorAdjustment();
    // The failure is returned, not a success with the feedback left off.
    QVERIFY2(rc < 0, qPrintable(QString::number(rc)));
    const auto requests = b.requests();
    // The feedback is asked back on whatever failed, so the monitor does not
    // stay with its colour loop switched off.
    const std::vector<unsigned> feedback = writesOf(requests, 0x2A3);
    QVERIFY(!feedback.empty());
    QVERIFY(std::all_of(feedback.begin(), feedback.end(), [](unsigned v) { return v == 1; }));
    if (polled) {
        QCOMPARE(b.vcp(0x2C7), 1u);
        return;
    }
    // Stopped at the first poll: no settled readings reported.
    QCOMPARE(countReadsOf(requests, 0x296), 0);
    QVERIFY(writesOf(requests, 0x2C7).empty());
    QCOMPARE(b.vcp(0x2A3), 1u);
    // No poll wait; the 1000 ms after switching the feedback comes last.
    const std::vector<int> waits = b.waits();
    QCOMPARE(count(waits, 500), 0);
    QVERIFY(!waits.empty());
    QCOMPARE(waits.back(), 1000);
}

void TestTurskLed::restoreThroughControls_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<bool>("scaleUnread");
    QTest::addColumn<int>("announced");
    QTest::newRow("firmware 1.0.02, native")
        << "tursk-fw102.json" << TargetKind::Native << false << 16;
    QTest::newRow("firmware 1.0.02, gamma")
        << "tursk-fw102.json" << TargetKind::Gamma << false << 3072 / 16 + 19;
    // A result without monitor-specific data on the firmware that keeps it.
    QTest::newRow("firmware 1.0.01, no data")
        << "tursk.json" << TargetKind::Gamma << false << 3072 / 16 + 19;
    QTest::newRow("0x2CA unreadable")
        << "tursk-fw102.json" << TargetKind::Gamma << true << 3072 / 16 + 19;
}

void TestTurskLed::restoreThroughControls()
{
    QFETCH(QString, file);
    QFETCH(TargetKind, kind);
    QFETCH(bool, scaleUnread);
    QFETCH(int, announced);
    Bench b(loadModel(qPrintable(file)), QStringLiteral("Tursk"));
    if (scaleUnread)
        b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0x2CA));
    CTargetValue target = targetOf(kind);
    Controls controls;
    controls.gains[0] = 50000;
    controls.gains[1] = 55000;
    controls.gains[2] = 58000;
    CAdjustValue result = storedResult(controls, target);
    QVERIFY(b.monitor->CanCreateCalibration(&result, &target));
    QVERIFY(!b.monitor->CanRestoreMonitorSpecificData(&result));
    b.clear();

    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    QCOMPARE(b.announced(), announced);
    QCOMPARE(b.vcp(0x14), controls.preset);
    QCOMPARE(b.vcp(0x10), controls.brightness);
    QCOMPARE(b.vcp(0x27E), controls.gains[0]);
    QCOMPARE(b.vcp(0x27F), controls.gains[1]);
    QCOMPARE(b.vcp(0x280), controls.gains[2]);
    // The feedback is off while the controls change and on again after the
    // readings settled.
    const auto requests = b.requests();
    QCOMPARE(writesOf(requests, 0x2A3), (std::vector<unsigned> {2, 1}));
    QVERIFY(indexOf(requests, pagedSet(0x2A3, 2)) < indexOf(requests, pagedSet(0x27E, 50000)));
    QVERIFY(writesOf(requests, 0x12).empty());
    QVERIFY(std::none_of(requests.begin(), requests.end(),
                         [](const Bytes &r) { return r.size() >= 2 && r[0] == 0xC0; }));

    const bool native = kind == TargetKind::Native;
    QCOMPARE(b.vcp(0x268), native ? 1u : 6u);
    if (!native) {
        const double scale = scaleUnread ? 1023 : 4095;
        QString mismatch;
        QVERIFY2(tableMatches(
                     *b.sim, kEntries,
                     [](unsigned c, unsigned i) { return flatAddress(kEntries, c, i); },
                     [&](unsigned c, unsigned i) {
                         return rounded(scale * correctionAt(result, int(c), i / 1023.0));
                     },
                     &mismatch),
                 qPrintable(mismatch));
    }
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    auto later = b.bindNew(QStringLiteral("Tursk"));
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);
    // Contrast is no part of the check.
    b.sim->mutableState().vcp[0x12] = 3;
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);
    b.sim->mutableState().vcp[0x27F] = quint16(controls.gains[1] + 1);
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
}

void TestTurskLed::restoreStoppedByAWrite_data()
{
    QTest::addColumn<unsigned>("refused");
    QTest::newRow("colour preset") << 0x14u;
    QTest::newRow("brightness") << 0x10u;
    QTest::newRow("green gain") << 0x27Fu;
}

void TestTurskLed::restoreStoppedByAWrite()
{
    QFETCH(unsigned, refused);
    Bench b(loadModel("tursk-fw102.json"), QStringLiteral("Tursk"));
    b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, std::uint16_t(refused)));
    CTargetValue target = targetOf(TargetKind::Gamma);
    Controls controls;
    controls.gains[0] = 50000;
    controls.gains[1] = 55000;
    controls.gains[2] = 58000;
    CAdjustValue result = storedResult(controls, target);
    b.clear();

    // The refused write ends the restore with its code, and the colour
    // feedback switched off for the control writes is on again.
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), -1027);
    QCOMPARE(writesOf(b.requests(), 0x2A3), (std::vector<unsigned> {2, 1}));
    QCOMPARE(b.vcp(0x2A3), 1u);
    QVERIFY(tableChunks(b.requests()).empty());
}

void TestTurskLed::monitorSpecificDataKeptAndRestored()
{
    Bench b(loadModel("tursk.json"), QStringLiteral("Tursk"));
    const QByteArray factory = factoryEeprom(*b.sim);
    CTargetValue target = gammaTarget();
    Controls controls;
    controls.gains[0] = 52000; // as the EEPROM block holds them
    controls.gains[1] = 60000;
    controls.gains[2] = 61000;
    CAdjustValue result = storedResult(controls, target);
    QCOMPARE(b.monitor->CollectMonitorSpecificData(&result), 0);
    QCOMPARE(result.monitorSpecificData, factory);
    QVERIFY(b.monitor->CanRestoreMonitorSpecificData(&result));

    // Since then the gains changed and were saved, and the factory block
    // was overwritten.
    auto &state = b.sim->mutableState();
    state.vcp[0x27E] = 30000;
    state.vcp[0x27F] = 31000;
    state.vcp[0x280] = 32000;
    state.eeprom.replace(int(kFactoryAddress), 256, QByteArray(256, '\0'));
    state.eeprom.replace(int(kSettingsAddress), 6, QByteArray(6, '\x11'));
    b.clear();

    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    const auto requests = b.requests();
    // No colour adjustment and no gain writes: the EEPROM block carries them.
    QVERIFY(writesOf(requests, 0x2A3).empty());
    QVERIFY(writesOf(requests, 0x27E).empty());
    QCOMPARE(writesOf(requests, 0x14), (std::vector<unsigned> {controls.preset}));
    QCOMPARE(writesOf(requests, 0x10), (std::vector<unsigned> {controls.brightness}));
    QCOMPARE(tableChunks(requests).size(), std::size_t(192));
    // Service mode, the EEPROM blocks, two waits of 1000 ms, the reset, 10 s.
    const int service = indexOf(requests, modeChange(3));
    QVERIFY(service >= 0);
    QCOMPARE(int(std::count_if(requests.begin() + service, requests.end(), isEepromWrite)), 9);
    QVERIFY(indexOf(requests, kMpuReset) > service);
    // Two waits of 1000 ms before the reset, 10 s after it.
    QCOMPARE(settleWaitsAround(b.fx.log, kMpuReset),
             (std::pair<std::vector<int>, std::vector<int>>({1000, 1000}, {10000})));
    bool noticeShown = false;
    for (const QList<QVariant> &args : *b.steps)
        noticeShown |= args.at(0).toUInt() == 3 && args.at(1).toUInt() == 171;
    QVERIFY(noticeShown);

    // The monitor came back from its reset with the kept data: EEPROM and
    // the gains read from it, out of service mode.
    QCOMPARE(factoryEeprom(*b.sim), factory);
    QCOMPARE(b.sim->state().mpuResets, 1);
    QCOMPARE(b.sim->state().serviceMode, 0);
    QCOMPARE(b.vcp(0x27E), 52000u);
    QCOMPARE(b.vcp(0x280), 61000u);
    QCOMPARE(b.sim->state().ignoredEepromWrites, 0);
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    // Back in time for the check.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &target), 1);
}

void TestTurskLed::otherFirmwareKeepsNoData()
{
    Bench b(loadModel("tursk-fw102.json"), QStringLiteral("Tursk"));
    CTargetValue target = gammaTarget();
    CAdjustValue result = storedResult(Controls(), target);
    result.monitorSpecificData = QByteArray(262, 'x');
    QCOMPARE(b.monitor->CollectMonitorSpecificData(&result), 0);
    QVERIFY(result.monitorSpecificData.isEmpty());
    result.monitorSpecificData = QByteArray(262, 'x');
    QVERIFY(!b.monitor->CanRestoreMonitorSpecificData(&result));
    b.clear();
    QCOMPARE(b.monitor->RestoreMonitorSpecificData(&result), 0);
    QVERIFY(b.requests().empty());
}

void TestTurskLed::collectThatFails()
{
    Bench b(loadModel("tursk.json"), QStringLiteral("Tursk"));
    FaultMatch eepromRead;
    eepromRead.opcode = 0xC0;
    eepromRead.sub = 0x09;
    b.sim->faults().add(faultOn(FaultKind::NoReply, eepromRead, FaultRule::kAlways));
    CAdjustValue result;
    result.monitorSpecificData = "old";
    QCOMPARE(b.monitor->CollectMonitorSpecificData(&result), -1);
    QVERIFY(result.monitorSpecificData.isEmpty());
    // A result of another size is not restored from.
    result.monitorSpecificData = QByteArray(261, 'x');
    QVERIFY(!b.monitor->CanRestoreMonitorSpecificData(&result));
}

void TestTurskLed::restoreWhenTheMonitorRefuses_data()
{
    QTest::addColumn<int>("modeChangeFailures");
    QTest::addColumn<bool>("eepromWriteFails");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("written");
    // The first request refused: asked once more after 200 ms.
    QTest::newRow("mode change refused once") << 1 << false << false << true;
    // Refused twice: the monitor takes no EEPROM write outside service mode.
    QTest::newRow("mode change refused twice") << 2 << false << true << false;
    QTest::newRow("EEPROM write fails") << 0 << true << true << false;
}

void TestTurskLed::restoreWhenTheMonitorRefuses()
{
    QFETCH(int, modeChangeFailures);
    QFETCH(bool, eepromWriteFails);
    QFETCH(bool, fails);
    QFETCH(bool, written);
    Bench b(loadModel("tursk.json"), QStringLiteral("Tursk"));
    CTargetValue target = gammaTarget();
    CAdjustValue result = storedResult(Controls(), target);
    QCOMPARE(b.monitor->CollectMonitorSpecificData(&result), 0);
    result.monitorSpecificData[7] = '\x5A'; // differs from the monitor's byte

    // How many requests one refused mode change makes, so that a rule can
    // refuse exactly one or two of them.
    FaultMatch modeRequest;
    modeRequest.opcode = 0xC0;
    modeRequest.sub = 0x11;
    int perRequest = 0;
    {
        b.sim->faults().add(faultOn(FaultKind::NoReply, modeRequest, FaultRule::kAlways));
        b.clear();
        QVERIFY(b.monitor->ModeChangeRequest(1) != 0);
        const auto probe = b.requests();
        perRequest = int(std::count(probe.begin(), probe.end(), modeChange(1)));
        b.sim->faults().clear();
    }
    if (modeChangeFailures > 0)
        b.sim->faults().add(
            faultOn(FaultKind::NoReply, modeRequest, modeChangeFailures * perRequest));
    if (eepromWriteFails) {
        FaultMatch factoryBlock;
        factoryBlock.eeprom = std::make_pair(int(kFactoryAddress), int(kFactoryAddress) + 255);
        b.sim->faults().add(faultOn(FaultKind::WriteFailure, factoryBlock, FaultRule::kAlways));
    }
    b.clear();

    const int rc = b.monitor->RestoreMonitorSpecificData(&result);
    QCOMPARE(rc != 0, fails);
    if (fails)
        QVERIFY(rc < 0);
    // A refused mode change is asked again after 200 ms.
    if (modeChangeFailures > 0)
        QCOMPARE(waitBefore(b.fx.log, modeChange(3), perRequest), 200);
    const int modeRequests[] = {1, perRequest + 1, 2 * perRequest};
    const auto requests = b.requests();
    QCOMPARE(int(std::count(requests.begin(), requests.end(), modeChange(3))),
             modeRequests[modeChangeFailures]);
    // Whatever failed, the monitor is reset and given its 10 s, and it
    // leaves service mode.
    QCOMPARE(settleWaitsAround(b.fx.log, kMpuReset),
             (std::pair<std::vector<int>, std::vector<int>>({1000, 1000}, {10000})));
    QCOMPARE(b.sim->state().mpuResets, 1);
    QCOMPARE(b.sim->state().serviceMode, 0);
    QCOMPARE(b.sim->state().eeprom.at(int(kFactoryAddress) + 1) == '\x5A', written);
    QCOMPARE(b.sim->state().ignoredEepromWrites, modeChangeFailures == 2 ? 9 : 0);
}

QTEST_MAIN(TestTurskLed)
#include "tst_lcd_tursk_led.moc"
