// The Sefna series against its simulated models (plain, Orvel, Orvelmira):
// a stored calibration restored into the fixed 768-entry table and checked,
// software gains in the last 16 entries of each channel, the full scale read
// once, the fallback to 4-entry chunks, the mode code around a calibration
// and the Orvelmira's mode slots.

#include "model_test_support.h"

using namespace lumenvale::sim;
using namespace desktest;
using namespace modeltest;

namespace {

// Entries per channel. The channels lie one after another in the table, so channel 1 starts at 256
// and its entry 240 has address 496.
constexpr unsigned kEntries = 256;
// 1020 is 4 * 255, so a straight line to it rises by exactly 4 an entry and integer division loses
// nothing: entry 239 is 956, entry 128 is 512.
constexpr unsigned kFullScale = 1020; // the models' 0x2CA

unsigned flat(unsigned c, unsigned i)
{
    return flatAddress(kEntries, c, i);
}

CDDCMonitor_LCDSefnaSeries &sefna(Bench &b)
{
    return b.as<CDDCMonitor_LCDSefnaSeries>();
}

// Three different gains, all below the full scale of 1020, so that swapped channels or a table
// scaled to 1020 instead of the gain would fail the comparison.
Controls sefnaControls()
{
    return controlsWithGains(900, 950, 1000);
}

} // namespace

// QFETCH takes these vectors out of a QVariant, which needs the type declared to Qt. The
// declaration has to stand at global scope and before the first use.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<unsigned>)

class TestSefnaSeries : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the function with the _data suffix first and then runs the slot once for each
    // row, so the two names must stay matched. A slot without such a partner runs once.
    void restoreThenCheck_data();
    void restoreThenCheck();
    void orvelF9InTheCheck_data();
    void orvelF9InTheCheck();
    void softwareGains_data();
    void softwareGains();
    void fullScaleReadOnce_data();
    void fullScaleReadOnce();
    void smallChunksAfterRejectedSixteens();
    void linearTable_data();
    void linearTable();
    void calibrationSetup_data();
    void calibrationSetup();
    void modeCodeAroundACalibration_data();
    void modeCodeAroundACalibration();
    void orvelmiraSlots_data();
    void orvelmiraSlots();
};

void TestSefnaSeries::restoreThenCheck_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("reported");
    // Steps: begin, preset, one more, 0x233, 0x254, brightness, contrast;
    // the table (its mode, 48 chunks, two more; a native one a step for its
    // mode and one after); the end's three, its step and the save.
    QTest::newRow("native") << "sefna.json" << TargetKind::Native << 64 << 65;
    // 7 steps up to contrast, 51 for the table (1 + 48 + 2) and 5 at the end make 63. The sRGB row
    // leaves out the table: 7 + 5 = 12. A native table adds two steps, which gives 65.
    QTest::newRow("gamma") << "sefna.json" << TargetKind::Gamma << 64 << 63;
    QTest::newRow("sRGB") << "sefna.json" << TargetKind::SRGB << 13 << 12;
    QTest::newRow("Orvel gamma") << "sefna-orvel.json" << TargetKind::Gamma << 64 << 63;
    QTest::newRow("Orvel native") << "sefna-orvel.json" << TargetKind::Native << 64 << 65;
}

void TestSefnaSeries::restoreThenCheck()
{
    QFETCH(QString, file);
    QFETCH(TargetKind, kind);
    QFETCH(int, announced);
    QFETCH(int, reported);
    Bench b(loadModel(qPrintable(file)), QStringLiteral("Sefna"));
    const bool orvel = file.contains(QLatin1String("orvel"));
    CTargetValue target = targetOf(kind);
    const Controls controls = sefnaControls();
    CAdjustValue result = storedResult(controls, target);
    // Asked before the clear, so that whatever it sends to the monitor stays out of the counts
    // taken from the restore.
    QVERIFY(b.monitor->CanCreateCalibration(&result, &target));
    b.clear();

    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    QCOMPARE(b.announced(), announced);
    QCOMPARE(b.reported(), reported);
    QCOMPARE(b.vcp(0x14), controls.preset);
    QCOMPARE(b.vcp(0x10), controls.brightness);
    QCOMPARE(b.vcp(0x12), controls.contrast);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x257), 50u);
    if (orvel) {
        QCOMPARE(b.vcp(0xF9), 0u);
        QCOMPARE(b.vcp(0x1075), 1u);
        QCOMPARE(b.vcp(0x2B7), 1u);
    }
    // The gain controls are never used: white balance lives in the table.
    const auto requests = b.requests();
    for (unsigned code : {0x16u, 0x18u, 0x1Au})
        QVERIFY(writesOf(requests, code).empty());

    // An sRGB target relies on the monitor's own curve: gamma mode 1 and not a single table chunk.
    if (kind == TargetKind::SRGB) {
        QVERIFY(tableChunks(requests).empty());
        QCOMPARE(b.vcp(0x268), 1u);
    } else {
        // Every table in gamma mode 6, a native one too: straight lines to
        // the stored gains.
        QCOMPARE(b.vcp(0x268), 6u);
        // One save for the whole table, not one for each chunk.
        QCOMPARE(b.sim->state().gammaTableSaves, 1);
        QCOMPARE(b.sim->state().gammaTableRefreshes, orvel ? 1 : 0);
        // The native line is integer division and rounds down: entry 128 with gain 900 is 115200 /
        // 255 = 451. A gamma entry is the gain times the stored correction, rounded to nearest.
        // The two must not be exchanged, as the table is compared entry by entry.
        auto expected = [&](unsigned c, unsigned i) {
            return kind == TargetKind::Native
                ? i * controls.gains[c] / 255
                : rounded(controls.gains[c] * correctionAt(result, int(c), i / 255.0));
        };
        QString mismatch;
        QVERIFY2(tableMatches(*b.sim, kEntries, flat, expected, &mismatch), qPrintable(mismatch));
        if (orvel) { // each chunk waits 200 ms before its read-back
            const auto waits = b.fx.log.waits();
            // 768 entries in chunks of 16 make 48 waits. The test asks for at least that many, so
            // 200 ms waits elsewhere in the restore do no harm.
            QVERIFY(std::count(waits.begin(), waits.end(), 200) >= 48);
        }
    }
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    // A newly bound object has no memory of the restore, so its answers have to come from what the
    // monitor holds.
    auto later = b.bindNew(QStringLiteral("Sefna"));
    // The check answers 1 for a match, 0 for a difference and -1 for a failed read. The changes
    // below are made in the monitor's state directly, behind the object's back.
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);
    b.sim->mutableState().vcp[0x233] = 0;
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
    // Put back, so that the next difference is tested alone.
    b.sim->mutableState().vcp[0x233] = 1;
    // Only a gamma target goes through the table part here. Address 256 + 128 + 5 = 389 is entry
    // 133 of channel 1, in the 16-entry chunk that starts at 384. Flipping the lowest bit changes
    // the entry by 1, and flipping it again restores it.
    if (kind == TargetKind::Gamma) {
        // An entry of a sampled chunk changed by another program.
        b.sim->mutableState().gammaTable[kEntries + 128 + 5] ^= 1;
        QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
        // Another gamma mode.
        b.sim->mutableState().gammaTable[kEntries + 128 + 5] ^= 1;
        b.sim->mutableState().vcp[0x268] = 1;
        QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
    }
    // In the gamma row 0x268 still holds the wrong mode 1 at this point, so a failed read of 0x254
    // has to win over a known difference.
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x254));
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), -1);
}

void TestSefnaSeries::orvelF9InTheCheck_data()
{
    QTest::addColumn<int>("f9");
    QTest::addColumn<bool>("unsupported");
    QTest::addColumn<bool>("noReply");
    QTest::addColumn<int>("check");
    QTest::newRow("0") << 0 << false << false << 1;
    QTest::newRow("1") << 1 << false << false << 0;
    // A monitor without 0xF9 counts as holding 0; any other failed read
    // is a failed check.
    QTest::newRow("unsupported") << 1 << true << false << 1;
    QTest::newRow("no reply") << 0 << false << true << -1;
}

void TestSefnaSeries::orvelF9InTheCheck()
{
    QFETCH(int, f9);
    QFETCH(bool, unsupported);
    QFETCH(bool, noReply);
    QFETCH(int, check);
    Bench b(loadModel("sefna-orvel.json"), QStringLiteral("Sefna"));
    CTargetValue target = sRGBTarget();
    const Controls controls = sefnaControls();
    CAdjustValue result = storedResult(controls, target);
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    // Set after the restore, which leaves 0xF9 at 0, so this is the one thing that differs. In the
    // "unsupported" row it holds 1, which would fail the check if it were read, so the expected 1
    // shows that the reply itself is taken as 0.
    b.sim->mutableState().vcp[0xF9] = quint16(f9);
    if (unsupported)
        b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0xF9));
    // This row holds the matching value 0, so the -1 can come only from the lost reply.
    if (noReply)
        b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0xF9));
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &target), check);

    // The restore itself takes an unsupported 0xF9.
    if (unsupported)
        QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
}

void TestSefnaSeries::softwareGains_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Sefna") << "sefna.json";
    QTest::newRow("Orvel") << "sefna-orvel.json";
}

void TestSefnaSeries::softwareGains()
{
    QFETCH(QString, file);
    const bool orvel = file.contains(QLatin1String("orvel"));
    Bench b(loadModel(qPrintable(file)), QStringLiteral("Sefna"));
    unsigned current = 0;
    unsigned maximum = 0;
    // Before gamma mode 6 the gains read as the full scale.
    QCOMPARE(b.monitor->GetGreenGain(&current, &maximum), 0);
    QCOMPARE(current, kFullScale);
    QCOMPARE(maximum, kFullScale);
    b.clear();

    // Neighbouring values, so that a gain written to the wrong channel or off by one shows up.
    const unsigned values[3] = {900, 901, 902};
    for (int c = 0; c < 3; ++c)
        QCOMPARE(writeGain(*b.monitor, c, values[c]), 0);
    // The last 16 entries of each channel: 240, 496, 752.
    const auto chunks = tableChunks(b.requests());
    // One chunk for each gain, at 256 * c + 240. The write touches its own channel's last 16
    // entries and leaves the rest of the table unsent.
    QCOMPARE(chunks,
             (std::vector<std::pair<unsigned, unsigned>> {{240, 16}, {496, 16}, {752, 16}}));
    const auto &table = b.sim->state().gammaTable;
    for (unsigned c = 0; c < 3; ++c) {
        // The entry just below the block keeps its place on the straight line, 1020 * 239 / 255 =
        // 956: a gain change flattens the top of the curve and does not rescale it.
        QCOMPARE(unsigned(table[flat(c, 239)]), kFullScale * 239 / 255);
        for (unsigned i = 240; i < 256; ++i)
            QCOMPARE(unsigned(table[flat(c, i)]), values[c]);
    }
    // The Orvel series waits 200 ms before each read-back and refreshes the
    // table after each gain.
    const auto waits = b.fx.log.waits();
    QCOMPARE(int(std::count(waits.begin(), waits.end(), 200)), orvel ? 3 : 0);
    QCOMPARE(b.sim->state().gammaTableRefreshes, orvel ? 3 : 0);
    QVERIFY(writesOf(b.requests(), 0x16).empty());

    // Needed before reading the gains back: in another mode the monitor's table is not in use and
    // the reads give the full scale, as at the start of this test.
    unsigned mode = 6;
    QCOMPARE(b.monitor->SetGammaMode(&mode), 0);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(readGain(*b.monitor, c, &current, &maximum), 0);
        QCOMPARE(current, values[c]);
        QCOMPARE(maximum, kFullScale);
    }
    // Back to the full scale.
    QCOMPARE(b.monitor->InitLUTUsingRGBGainValues(), 0);
    QCOMPARE(readGain(*b.monitor, 1, &current, &maximum), 0);
    QCOMPARE(current, kFullScale);
}

void TestSefnaSeries::fullScaleReadOnce_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<unsigned>("held"); // what 0x2CA holds
    QTest::addColumn<unsigned>("fullScale");
    QTest::newRow("0x2CA") << false << kFullScale << kFullScale;
    QTest::newRow("unsupported") << true << kFullScale << 1023u;
    // A full scale of 0 would make every table black.
    QTest::newRow("0x2CA reads 0") << false << 0u << 1023u;
}

void TestSefnaSeries::fullScaleReadOnce()
{
    QFETCH(bool, unreadable);
    QFETCH(unsigned, held);
    QFETCH(unsigned, fullScale);
    Bench b(loadModel("sefna.json"), QStringLiteral("Sefna"));
    // Has to be set before the first use of the object, since the full scale is read once and then
    // kept.
    b.sim->mutableState().vcp[0x2CA] = quint16(held);
    if (unreadable)
        b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0x2CA));
    // The first use, and so the one read of 0x2CA. The restore, the straight table and the gain
    // read below all work from the kept value.
    QCOMPARE(sefna(b).GetLUTHeight(), fullScale);
    unsigned size = 0;
    QCOMPARE(b.monitor->GetLUTSize(&size), 0);
    QCOMPARE(size, 768u);
    CTargetValue target = gammaTarget();
    CAdjustValue result = storedResult(sefnaControls(), target);
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    QCOMPARE(b.monitor->SetGammaToNative(), 0);
    unsigned current = 0;
    unsigned maximum = 0;
    QCOMPARE(b.monitor->GetRedGain(&current, &maximum), 0);
    QCOMPARE(maximum, fullScale);
    // The straight table replaces the restored one, so its last entry is the full scale itself:
    // 255 * 1023 / 255 = 1023 in the fallback rows.
    QCOMPARE(unsigned(b.sim->state().gammaTable[flat(2, 255)]), fullScale);
    // Nothing is cleared in this test, so the count covers the whole life of the object. It is 1
    // in the fallback rows too: 1023 is kept like a value that was read, and 0x2CA is not asked
    // again.
    QCOMPARE(countReadsOf(b.requests(), 0x2CA), 1);
}

void TestSefnaSeries::smallChunksAfterRejectedSixteens()
{
    Bench b(loadModel("sefna.json"), QStringLiteral("Sefna"));
    FaultMatch sixteen;
    // The rule matches writes of exactly 16 values, so chunks of 4 get through and the fallback
    // can succeed.
    sixteen.values = 16;
    b.sim->faults().add(faultOn(FaultKind::ReadbackMismatch, sixteen, FaultRule::kAlways));
    b.clear();

    // The caller sees success: the rejected 16-entry write is replaced by four writes at 240, 244,
    // 248 and 252.
    QCOMPARE(writeGain(*b.monitor, 0, 777), 0);
    const auto &table = b.sim->state().gammaTable;
    for (unsigned i = 240; i < 256; ++i)
        QCOMPARE(unsigned(table[i]), 777u);
    // Rejected chunks of 16 are in this list as well, so only the last chunk is compared.
    auto chunks = tableChunks(b.requests());
    QCOMPARE(chunks.back(), (std::pair<unsigned, unsigned>(252, 4)));

    // From then on every write of this object goes in chunks of 4.
    b.clear();
    QCOMPARE(writeGain(*b.monitor, 2, 555), 0);
    QCOMPARE(b.monitor->SetGammaToNative(), 0);
    chunks = tableChunks(b.requests());
    // 16 / 4 = 4 chunks for the gain and 768 / 4 = 192 for the whole table. One more attempt with
    // 16 entries would change the count.
    QCOMPARE(chunks.size(), std::size_t(4 + 768 / 4));
    QVERIFY(std::all_of(chunks.begin(), chunks.end(), [](auto c) { return c.second == 4; }));
    QCOMPARE(unsigned(table[flat(1, 128)]), 128u * kFullScale / 255);
}

void TestSefnaSeries::linearTable_data()
{
    QTest::addColumn<bool>("resetOffered");
    QTest::addColumn<int>("steps");
    // 48 chunks of 16 entries and 8 further steps, 56 in all.
    QTest::newRow("written") << false << 768 / 16 + 8;
    // A monitor that offers the table reset (0x2F8) is reset instead.
    QTest::newRow("reset") << true << 2;
}

void TestSefnaSeries::linearTable()
{
    QFETCH(bool, resetOffered);
    QFETCH(int, steps);
    auto model = loadModel("sefna.json");
    if (resetOffered) {
        model.vcp[0x2F8] = VcpEntry {0, 1, 1, false};
        // Tells the simulated monitor to reset its table on a write of 0x2F8. The entry in the
        // line above only makes the control available.
        model.behaviours.tableResets.push_back({0x2F8});
    }
    Bench b(std::move(model), QStringLiteral("Sefna"));
    // Every entry starts at 3, so a table that was straight from the beginning cannot pass for one
    // that was written or reset.
    b.sim->mutableState().gammaTable.assign(b.sim->state().gammaTable.size(), 3);
    QCOMPARE(b.monitor->GetSetMonitorToLinearLUTSteps(false), steps);
    b.clear();

    QCOMPARE(b.monitor->SetGammaToNative(), 0);
    QCOMPARE(b.vcp(0x268), 6u);
    QCOMPARE(writesOf(b.requests(), 0x2F8).size(), std::size_t(resetOffered ? 1 : 0));
    // The two ways exclude each other: with the reset no chunk is sent, without it the table goes
    // out in chunks.
    QCOMPARE(tableChunks(b.requests()).empty(), resetOffered);
    QString mismatch;
    QVERIFY2(tableMatches(
                 *b.sim, kEntries, flat, [](unsigned, unsigned i) { return i * kFullScale / 255; },
                 &mismatch),
             qPrintable(mismatch));
}

void TestSefnaSeries::calibrationSetup_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::vector<int>>("waits");
    // 200 ms around the writes, the transport's 200 ms after the save
    // command, then the save's 2500 ms.
    QTest::newRow("Sefna") << "sefna.json" << std::vector<int> {200, 200, 200, 200, 2500};
    // The Orvel series first: 0x1075, 0x2B7, 0x105F, colour preset 1 (its
    // 1000 ms) as 0x233 reads 0, and 0xF9.
    QTest::newRow("Orvel") << "sefna-orvel.json"
                           << std::vector<int> {200, 200, 1000, 200, 200, 200, 200, 200, 2500};
}

void TestSefnaSeries::calibrationSetup()
{
    QFETCH(QString, file);
    QFETCH(std::vector<int>, waits);
    const bool orvel = file.contains(QLatin1String("orvel"));
    Bench b(loadModel(qPrintable(file)), QStringLiteral("Sefna"));
    // Both controls start at the opposite of what the set-up leaves behind, so it has to write
    // them. On the Orvel the 0 is also what brings in colour preset 1 and its 1000 ms wait.
    b.sim->mutableState().vcp[0x233] = 0;
    b.sim->mutableState().vcp[0x254] = 1;
    CTargetValue target = gammaTarget();
    b.clear();

    QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&target), 0);
    QCOMPARE(b.reported(), 3);
    // The whole list is compared in order, so a wait that is added, dropped or moved fails the
    // test.
    QCOMPARE(b.waits(), waits);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x257), 50u);
    QCOMPARE(b.sim->state().settingsSaves, 1);
    const auto requests = b.requests();
    QCOMPARE(writesOf(requests, 0x105F).size(), std::size_t(orvel ? 1 : 0));
    QCOMPARE(writesOf(requests, 0xF9).size(), std::size_t(orvel ? 1 : 0));
    // 0x233 read 0 on the Orvel: colour preset 1 first.
    QCOMPARE(writesOf(requests, 0x14),
             orvel ? std::vector<unsigned> {1} : std::vector<unsigned> {});

    // The sRGB set-up: colour preset 1, 0x254, 0x233, 0x257.
    b.clear();
    QCOMPARE(b.monitor->ConfigureMonitorControlsForsRGBMode(), 0);
    QCOMPARE(b.reported(), 3);
    QCOMPARE(b.vcp(0x14), 1u);
    // The sRGB gamut choice is the plain series'.
    QCOMPARE(b.monitor->GetSupportedColorGamutMode(),
             orvel ? CDDCMonitor::kNoGamutChoice : CDDCMonitor::kNativeAndSRGBOnly);
}

// The last column lists the values written to 0x105F, in order. The code is forced to 1 for the
// calibration and then returned to what it was, also when the calibration failed. No write is
// expected when it is 1 already or cannot be read.
void TestSefnaSeries::modeCodeAroundACalibration_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("unsupported");
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<std::vector<unsigned>>("writes");
    QTest::newRow("forced and put back") << 2 << false << true << std::vector<unsigned> {1, 2};
    QTest::newRow("put back after a failure")
        << 3 << false << false << std::vector<unsigned> {1, 3};
    QTest::newRow("already 1") << 1 << false << true << std::vector<unsigned> {};
    QTest::newRow("unsupported") << 0 << true << true << std::vector<unsigned> {};
}

void TestSefnaSeries::modeCodeAroundACalibration()
{
    QFETCH(int, code);
    QFETCH(bool, unsupported);
    QFETCH(bool, calibrated);
    QFETCH(std::vector<unsigned>, writes);
    Bench b(loadModel("sefna.json"), QStringLiteral("Sefna"));
    b.sim->mutableState().vcp[0x105F] = quint16(code);
    if (unsupported)
        b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0x105F));
    b.clear();

    // The first call notes the code that the second puts back, so both have to go to the same
    // monitor object and in this order.
    QCOMPARE(b.monitor->PreConfigureMonitorControlsForCalibration(), 0);
    if (!writes.empty())
        QCOMPARE(b.vcp(0x105F), 1u);
    CAdjustValue result = storedResult(sefnaControls(), gammaTarget());
    QCOMPARE(b.monitor->PostCalibrationConfigureMonitorControls(calibrated, result), 0);
    QCOMPARE(writesOf(b.requests(), 0x105F), writes);
    // One save covers the pair of writes, and nothing is saved when nothing was written.
    QCOMPARE(b.sim->state().settingsSaves, writes.empty() ? 0 : 1);
    if (!unsupported)
        QCOMPARE(b.vcp(0x105F), unsigned(code));
}

void TestSefnaSeries::orvelmiraSlots_data()
{
    QTest::addColumn<bool>("calibrated");
    QTest::newRow("calibrated") << true;
    QTest::newRow("failed") << false;
}

void TestSefnaSeries::orvelmiraSlots()
{
    QFETCH(bool, calibrated);
    Bench b(loadModel("sefna-orvelmira.json"), QStringLiteral("Sefna"));
    QCOMPARE(b.monitor->PreConfigureMonitorControlsForCalibration(), 0);
    const Controls controls = sefnaControls();
    // No restore runs in this test: the controls expected in the slots come from this result,
    // which is handed to the second call.
    CAdjustValue result = storedResult(controls, gammaTarget());
    QCOMPARE(b.monitor->PostCalibrationConfigureMonitorControls(calibrated, result), 0);

    // Slot 1 selected again, the mode code back.
    QCOMPARE(b.vcp(0x1061), 1u);
    QCOMPARE(b.vcp(0x105F), 0u);
    const auto &slotValues = b.sim->state().slotValues;
    const auto kept = slotValues.find(0x1061);
    if (!calibrated) {
        // After a failure the values must not be spread: at most one slot may have any recorded.
        QVERIFY(kept == slotValues.end() || kept->second.size() <= 1);
        return;
    }
    // Slots 2 to the maximum (4) hold the calibrated controls.
    QVERIFY(kept != slotValues.end());
    // Slot 1 is left out of the comparison, as it is the one selected again at the end.
    for (int slot = 2; slot <= 4; ++slot) {
        const auto &values = kept->second.at(slot);
        QCOMPARE(unsigned(values.at(0x14)), controls.preset);
        QCOMPARE(unsigned(values.at(0x10)), controls.brightness);
        QCOMPARE(unsigned(values.at(0x12)), controls.contrast);
        // 50 is no part of the stored controls. It is the fixed value that the series' restore and
        // set-up also leave in 0x257.
        QCOMPARE(unsigned(values.at(0x257)), 50u);
    }
}

// Supplies main() and runs the slots. The class with Q_OBJECT is declared in a .cpp file, so its
// generated .moc has to be included after it.
QTEST_MAIN(TestSefnaSeries)
#include "tst_lcd_sefna_series.moc"
