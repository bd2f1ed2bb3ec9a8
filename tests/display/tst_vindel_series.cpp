// The Vindel series against its simulated models (channels of 1024 entries,
// a 256-entry table with 0x2F9, and a capability string that gives 341
// entries a channel): where the table lands, restore and check of a stored
// calibration, the linear table, the known state, the on-screen-menu lock,
// the hour counters and the settle times, with the waits on the virtual clock.

#include "vindel_bench.h"

#include "display/models/lcd_vindel_series.h"

#include <QTest>

using namespace lumenvale;
using namespace lumenvale::sim;
using namespace desktest;
using namespace vindeltest;

namespace {

using Vindel = CDDCMonitor_LCDVindelSeries;
// Distance between the start indexes of two channels on the wire. It is the same for all three
// models, so with 256 entries a channel green still starts at 0x400 and blue at 0x800, and the
// indexes between are left out.
constexpr unsigned kStride = 0x400;

// Start index and number of values of each table chunk written.
std::vector<std::pair<unsigned, unsigned>> tableChunks(const std::vector<Bytes> &requests)
{
    // A table write carries four bytes before its values: opcode, sub-code and the start index,
    // high byte first. Each value then takes two bytes, so a full chunk of 16 is 36 bytes long and
    // (36 - 4) / 2 gives 16 back. Retries are kept as separate items, which the mismatch test
    // counts on.
    std::vector<std::pair<unsigned, unsigned>> out;
    for (const Bytes &r : requests) {
        if (r.size() >= 4 && r[0] == 0xC2 && r[1] == kTableWrite)
            out.emplace_back(r[2] * 256u + r[3], unsigned(r.size() - 4) / 2);
    }
    return out;
}

// Fills a table with values that jump about but stay within 0 to 1023: 17, 630, 219 and so on. 613
// is odd, so no value comes twice within 1024 entries, and a chunk that lands at the wrong place
// in its channel shows up as wrong values.
std::vector<unsigned> pattern(std::size_t n)
{
    std::vector<unsigned> table(n);
    for (std::size_t i = 0; i < n; ++i)
        table[i] = unsigned((i * 613 + 17) % 1024);
    return table;
}

} // namespace

// QTest keeps the cells of a data table by their type, so the types used in addColumn() and
// QFETCH() have to be known to the meta-type system.
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(std::vector<Bytes>)

class TestVindelSeries : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs each private slot as a test and calls the slot of the same name with _data first
    // to fill its rows, so the two names of a pair must change together. Each test builds its own
    // bench or monitor and relies on nothing an earlier one left.
    void restoreThenCheck_data();
    void restoreThenCheck();
    void uploadLandsChannelByChannel_data();
    void uploadLandsChannelByChannel();
    void persistentMismatchEndsTheUpload();
    void restoreWithoutInverseResponses();
    void tooSmallATableTouchesNothing_data();
    void tooSmallATableTouchesNothing();
    void lutSize_data();
    void lutSize();
    void linearTable_data();
    void linearTable();
    void verifySamplesEachChannel();
    void knownStateAndCalibrationSetUp();
    void osdLock_data();
    void osdLock();
    void powerOnHours_data();
    void powerOnHours();
    void stabilisationTime_data();
    void stabilisationTime();
    void canCreateCalibration_data();
    void canCreateCalibration();
};

void TestVindelSeries::restoreThenCheck_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Target>("kind");
    QTest::addColumn<unsigned>("entries"); // a channel, as the program sees it
    QTest::addColumn<int>("steps");
    QTest::addColumn<std::vector<int>>("waits");

    // Native: preset, three gains, gamma mode 1, the settings saved (200 ms
    // are the save command's own wait).
    const std::vector<int> native = {2000, 500, 500, 500, 2000, 200, 2000};
    // Otherwise: preset, the gains to their maxima, gamma mode 6, (0x2F9,)
    // refresh, table saved, settings saved by the upload and by the restore.
    const std::vector<int> table = {2000, 500,  500, 500,  2000, 1500,
                                    200,  3000, 200, 2000, 200,  2000};
    // The model with 0x2F9 waits 500 ms more, between the gamma mode and the refresh. Index 5 is
    // the 1500 ms of the refresh, so the insertion goes right in front of it and the later waits
    // move up by one.
    std::vector<int> smallTable = table;
    smallTable.insert(smallTable.begin() + 5, 500);
    // Steps: three of the set-up, begin, preset, brightness, contrast, the
    // three of EndColorAdjustment, one after it and one after the save; native
    // three gains and the gamma mode; a table four of the upload and one per
    // chunk.
    for (auto [file, n] : {std::pair {"vindel.json", 1024u}, std::pair {"vindel-768.json", 256u},
                           std::pair {"vindel-341.json", 341u}}) {
        // Chunks hold up to 16 entries and never cross a channel, so the rounding up is done per
        // channel and then multiplied: 1024 entries give 3 * 64 = 192, 256 give 48, and 341 give 3
        // * 22 = 66. Rounding the total of 1023 entries instead would give 64.
        const int chunks = 3 * int((n + 15) / 16);
        QTest::addRow("%s native", file) << file << Target::Native << n << 16 << native;
        QTest::addRow("%s gamma 2.2", file)
            << file << Target::Gamma22 << n << 16 + chunks << (n == 256 ? smallTable : table);
        QTest::addRow("%s sRGB gamut", file)
            << file << Target::SRGB << n << 16 + chunks << (n == 256 ? smallTable : table);
    }
}

void TestVindelSeries::restoreThenCheck()
{
    QFETCH(QString, file);
    QFETCH(Target, kind);
    QFETCH(unsigned, entries);
    QFETCH(int, steps);
    QFETCH(std::vector<int>, waits);

    Bench<Vindel> b(qPrintable(file), freshSerial("23R"), true);
    // Kept to prove later that table entries past the channel's end still hold what they held
    // before the restore.
    const LightState before = b.light();
    CAdjustValue result = storedResult();
    CTargetValue t = target(kind);
    const bool native = kind == Target::Native;

    // Drops what the bench has recorded so far, so that the steps, waits and requests compared
    // below belong to the next call alone.
    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    QCOMPARE(b.announced, std::vector<unsigned> {14});
    QCOMPARE(b.steps, steps);
    QCOMPARE(b.settleWaits(), waits);
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    const LightState light = b.light();
    QCOMPARE(b.vcp(0x14), 5u);
    QCOMPARE(light.brightness.value, 64u);
    QCOMPARE(light.contrast.value, 45u);
    QCOMPARE(light.gammaMode, native ? 1u : 6u);
    // These are the same three values ConfigureMonitorControlsForCalibration() sets in
    // knownStateAndCalibrationSetUp(), and they have to hold after a restore of either kind.
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x257), 50u);
    // The stored gains end up in one of two places. A native restore writes them to the gain
    // controls; with a table the controls go to their maxima and the gains enter the expected
    // table entries as a scale. Doing both would apply them twice.
    const unsigned stored[3] = {128, 200, 180};
    for (int c = 0; c < 3; ++c)
        QCOMPARE(light.gains[c].value, native ? stored[c] : light.gains[c].maximum);
    QCOMPARE(b.sim->state().settingsSaves, native ? 1 : 2);
    QCOMPARE(b.sim->state().gammaTableSaves, native ? 0 : 1);
    QCOMPARE(b.sim->state().gammaTableRefreshes, native ? 0 : 1);
    // 0x2F9 must be written only where a table is uploaded and the model has 256 entries a
    // channel. On the other models, and for native on this one, the code must not appear.
    QCOMPARE(b.written(0x2F9).has_value(), !native && entries == 256);
    if (native) {
        QVERIFY(!result.colorValue.curves[CColorValue::kCurveCorrection].isValid());
        QCOMPARE(b.tableWrites(), 0);
    } else {
        // The restore receives the result by pointer, and the target curve has to be valid in it
        // afterwards. expectedEntry() is given this same result, so the comparison must come after
        // the restore.
        QVERIFY(result.colorValue.curves[CColorValue::kCurveTarget].isValid());
        for (int c = 0; c < 3; ++c) {
            const double scale = gainScale(stored[c], 255, 1023);
            for (unsigned i : sampleIndexes(entries))
                QCOMPARE(unsigned(light.lut[c][i]), expectedEntry(result, c, i, entries, scale));
            // Nothing beyond the channel's entries was written.
            for (int i = int(entries); i < light.lutEntries; ++i)
                QCOMPARE(light.lut[c][i], before.lut[c][i]);
        }
    }

    // The check answers 1 for a match, 0 for a difference and -1 when it cannot read the monitor.
    // It takes 10 steps for native and table alike, so its cost does not grow with the number of
    // chunks.
    b.clear();
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);
    QCOMPARE(b.announced, std::vector<unsigned> {10});
    QCOMPARE(b.steps, 10);

    // Another program turns the contrast.
    b.changeInStateFile(0x12, 46);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    b.changeInStateFile(0x12, 45);
    // With the contrast back at 45 the answer is 1 again, so an earlier 0 does not stick: the
    // check reads the monitor anew.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);

    // A control that does not reply must not be taken for a changed one: the caller has to see -1
    // here, not 0.
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x268));
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), -1);
}

void TestVindelSeries::uploadLandsChannelByChannel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned>("entries");
    QTest::newRow("3 x 1024") << "vindel.json" << 1024u;
    QTest::newRow("3 x 256") << "vindel-768.json" << 256u;
    // The last chunk of each channel carries the 5 entries left of 341.
    QTest::newRow("3 x 341") << "vindel-341.json" << 341u;
}

void TestVindelSeries::uploadLandsChannelByChannel()
{
    QFETCH(QString, file);
    QFETCH(unsigned, entries);
    Bench<Vindel> b(qPrintable(file));
    const LightState before = b.light();
    std::vector<unsigned> table = pattern(3 * entries);
    b.clear();
    QCOMPARE(b.monitor->WriteGammaTableData(table), 0);

    std::vector<std::pair<unsigned, unsigned>> expected;
    // The table handed in is packed, channel after channel, while the monitor's indexes are
    // kStride apart. With 341 entries, green's first value is table[341] but goes to index 0x400.
    // The last chunk of a channel starts at offset 336 and holds min(16, 341 - 336) = 5 values.
    for (unsigned c = 0; c < 3; ++c) {
        for (unsigned o = 0; o < entries; o += 16)
            expected.emplace_back(c * kStride + o, std::min(16u, entries - o));
    }
    QCOMPARE(tableChunks(b.requests()), expected);
    QCOMPARE(b.steps, int(expected.size()));
    const LightState light = b.light();
    // Walks the monitor's whole channel, not just the entries written, so a chunk that runs past
    // the end is caught too.
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < light.lutEntries; ++i) {
            const unsigned want =
                unsigned(i) < entries ? table[c * entries + unsigned(i)] : before.lut[c][i];
            QCOMPARE(unsigned(light.lut[c][i]), want);
        }
    }
    QCOMPARE(b.monitor->VerifyGammaTableData(table), 1);
    // The simulated monitor counts the writes it turns down; none may have been sent, even if the
    // table came out right.
    QCOMPARE(b.sim->state().refusedWrites, 0);
}

void TestVindelSeries::persistentMismatchEndsTheUpload()
{
    Bench<Vindel> b("vindel-768.json");
    // Lets the first five table writes through and spoils the readback of each one from the sixth
    // on, so that no retry can succeed.
    FaultRule rule;
    rule.kind = FaultKind::ReadbackMismatch;
    rule.match.opcode = 0xC2;
    rule.match.sub = kTableWrite;
    rule.skip = 5;
    rule.times = FaultRule::kAlways;
    b.sim->faults().add(rule);
    CAdjustValue result = storedResult();
    CTargetValue t = target(Target::Gamma22);
    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), -32);
    // A failed upload must end before the refresh and before both kinds of save, so that a
    // half-written table is not stored as the monitor's own.
    QCOMPARE(b.sim->state().gammaTableSaves, 0);
    QCOMPARE(b.sim->state().gammaTableRefreshes, 0);
    QCOMPARE(b.sim->state().settingsSaves, 0);
    // The five chunks before stay written; the sixth was tried again.
    const LightState light = b.light();
    const double scale = gainScale(128, 255, 1023);
    // Five chunks of 16 cover entries 0 to 79 of red, the only channel reached. Hence the scale
    // from red's stored gain of 128.
    for (unsigned i = 0; i < 80; ++i)
        QCOMPARE(unsigned(light.lut[0][i]), expectedEntry(result, 0, i, 256, scale));
    const auto chunks = tableChunks(b.requests());
    // Five chunks that were accepted plus five tries of the sixth, which starts at entry 80. The
    // last request is still that chunk, so the upload did not move on after giving up.
    QCOMPARE(chunks.size(), std::size_t(5 + 5));
    QCOMPARE(chunks.back(), std::make_pair(80u, 16u));
}

void TestVindelSeries::restoreWithoutInverseResponses()
{
    Bench<Vindel> b("vindel.json");
    CAdjustValue result = storedResult();
    // One invalid inverse curve out of the three is enough: CanCreateCalibration() says no, and a
    // restore tried all the same fails with its own code before a table is written.
    result.colorValue.curves[CColorValue::kCurveInverse + 1].setValid(false);
    CTargetValue t = target(Target::Gamma22);
    QVERIFY(!b.monitor->CanCreateCalibration(&result, &t));
    const LightState before = b.light();
    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), CDDCMonitor::kNoInverseResponses);
    QCOMPARE(b.tableWrites(), 0);
    // The controls before the table are written; the gains are not touched.
    QCOMPARE(b.light().brightness.value, 64u);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(b.light().gains[c].value, before.gains[c].value);
    QCOMPARE(b.sim->state().settingsSaves, 0);
}

void TestVindelSeries::tooSmallATableTouchesNothing_data()
{
    QTest::addColumn<QByteArray>("gammaTable");
    // Numbers in this string are hexadecimal: the offsets 400 and 800 are the starts 0x400 and
    // 0x800. size(3) shared by three channels leaves one entry each, and a line cannot be laid
    // over one entry, since its step divides by entries - 1.
    QTest::newRow("one entry a channel") << QByteArray("gamma_table(size(3) r_ofs(0) g_ofs(400) "
                                                       "b_ofs(800))");
    QTest::newRow("no table named") << QByteArray();
}

void TestVindelSeries::tooSmallATableTouchesNothing()
{
    QFETCH(QByteArray, gammaTable);
    Bench<Vindel> b("vindel-341.json");
    QByteArray caps = b.sim->model().capabilities;
    // Cuts the model's string at its gamma table and puts the row's text there instead. The added
    // parenthesis closes the outer one, which was cut off with the rest. The empty row leaves a
    // string that names no table at all.
    const qsizetype at = caps.indexOf("gamma_table(");
    caps = caps.left(at) + gammaTable + ")";
    QCOMPARE(b.monitor->SetCapabilityString(caps.constData()), 0);
    const LightState before = b.light();

    CAdjustValue result = storedResult();
    CTargetValue t = target(Target::Gamma22);
    // Recognisable contents, to show that a failed calculation leaves the caller's table as it
    // was, neither resized nor cleared.
    std::vector<unsigned> table = {1, 2, 3};
    b.clear();
    QCOMPARE(b.monitor->CalculateCorrectionLUT(&result, &t, table), -1);
    QCOMPARE(table, (std::vector<unsigned> {1, 2, 3}));
    QCOMPARE(b.monitor->SetMonitorToLinearLUT(true), -1);
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), -1);
    QCOMPARE(b.tableWrites(), 0);
    // The gains and gamma mode belong to the table path: raising the gains to their maxima without
    // a table to make up for it would change the picture, so the size has to be checked before
    // they are written.
    for (int c = 0; c < 3; ++c)
        QCOMPARE(b.light().gains[c].value, before.gains[c].value);
    QCOMPARE(b.light().gammaMode, before.gammaMode);
    QCOMPARE(b.sim->state().gammaTableSaves, 0);
}

void TestVindelSeries::lutSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned>("size");
    QTest::newRow("capability string") << "vindel.json" << 3072u;
    QTest::newRow("0x2F9 offered") << "vindel-768.json" << 768u;
    // The size is the total the string names, 0x400 = 1024, and not 3 * 341 = 1023. Code that
    // needs the entries of a channel has to divide by three and drop the remainder.
    QTest::newRow("size(400)") << "vindel-341.json" << 1024u;
}

void TestVindelSeries::lutSize()
{
    QFETCH(QString, file);
    QFETCH(unsigned, size);
    Bench<Vindel> b(qPrintable(file));
    unsigned got = 1;
    QCOMPARE(b.monitor->GetLUTSize(&got), 0);
    QCOMPARE(got, size);

    // Without a control object the call fails and also sets the size to 0, so the value from the
    // call before cannot be mistaken for a fresh one.
    Vindel unbound;
    QCOMPARE(unbound.GetLUTSize(&got), CDDCMonitor::kNoControlObject);
    QCOMPARE(got, 0u);
}

void TestVindelSeries::linearTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<unsigned>("entries");
    QTest::addColumn<int>("steps");
    // A reset by 0x2F8 takes 2 steps whatever the table's size. Writing a line takes one step per
    // chunk and 5 more: 192 + 5 = 197, 48 + 5 = 53 and 66 + 5 = 71. Only the first model resets,
    // and only when not forced; the other two write the line without being asked to.
    QTest::newRow("table reset") << "vindel.json" << false << true << 1024u << 2;
    QTest::newRow("forced line 3 x 1024") << "vindel.json" << true << false << 1024u << 197;
    QTest::newRow("line 3 x 256") << "vindel-768.json" << false << false << 256u << 53;
    QTest::newRow("line 3 x 341") << "vindel-341.json" << false << false << 341u << 71;
}

void TestVindelSeries::linearTable()
{
    QFETCH(QString, file);
    QFETCH(bool, force);
    QFETCH(bool, reset);
    QFETCH(unsigned, entries);
    QFETCH(int, steps);
    Bench<Vindel> b(qPrintable(file));
    // Something other than a line first.
    std::vector<unsigned> table = pattern(3 * entries);
    QCOMPARE(b.monitor->WriteGammaTableData(table), 0);

    // The number given in advance has to equal the steps then taken, with the same force flag, or
    // a progress display built on it would end early or late.
    QCOMPARE(b.monitor->GetSetMonitorToLinearLUTSteps(force), steps);
    b.clear();
    QCOMPARE(b.monitor->SetMonitorToLinearLUT(force), 0);
    QCOMPARE(b.steps, steps);
    QCOMPARE(b.light().gammaMode, 6u);
    QCOMPARE(b.written(0x2F8).has_value(), reset);
    QCOMPARE(b.tableWrites() > 0, !reset);
    const LightState light = b.light();
    for (int c = 0; c < 3; ++c) {
        // The line runs from 0 to 1023 and is rounded down. With 256 entries, entry 128 is 128 *
        // 1023 / 255 = 513; with 1024 the value is the index itself. The reset table has to meet
        // the same formula.
        for (unsigned i : sampleIndexes(entries))
            QCOMPARE(unsigned(light.lut[c][i]), i * 1023u / (entries - 1));
    }
}

void TestVindelSeries::verifySamplesEachChannel()
{
    Bench<Vindel> b("vindel.json");
    std::vector<unsigned> table = pattern(3 * 1024);
    QCOMPARE(b.monitor->WriteGammaTableData(table), 0);
    b.clear();
    QCOMPARE(b.monitor->VerifyGammaTableData(table), 1);
    QCOMPARE(b.steps, 3);
    std::vector<unsigned> reads;
    for (const Bytes &r : b.requests()) {
        if (r.size() >= 4 && r[0] == 0xC2 && r[1] == kTableRead)
            reads.push_back(r[2] * 256u + r[3]);
    }
    // One read per channel, at entry 160 of each, is the whole check, so it costs 3 steps where
    // the upload took 192. Entries outside these samples have no say in the result.
    QCOMPARE(reads, (std::vector<unsigned> {160, 0x400 + 160, 0x800 + 160}));
    // Another program changes one entry of the blue sample.
    table[2 * 1024 + 170] ^= 1;
    // The flipped bit is in the table passed for comparison, which looks the same to the check as
    // a changed entry in the monitor. Entry 170 lies within the sample that starts at 160, and a
    // difference of 1 is already enough.
    QCOMPARE(b.monitor->VerifyGammaTableData(table), 0);
}

void TestVindelSeries::knownStateAndCalibrationSetUp()
{
    Bench<Vindel> b("vindel.json");
    b.clear();
    QCOMPARE(b.monitor->ResetMonitorToKnownState(), 0);
    QCOMPARE(b.vcp(0x14), 8u);
    QCOMPARE(b.light().brightness.value, 100u);
    QCOMPARE(b.light().contrast.value, 50u);
    QCOMPARE(b.light().gammaMode, 10u);
    // Four controls change but only two waits follow. They match the 2000 ms that the preset and
    // the gamma mode take in the restore; brightness and contrast add none.
    QCOMPARE(b.settleWaits(), (std::vector<int> {2000, 2000}));

    CTargetValue t = target(Target::Gamma22);
    b.clear();
    QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&t), 0);
    QCOMPARE(b.steps, 3);
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x257), 50u);

    // A rejected code does not stop the set-up.
    b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0x254));
    b.clear();
    // A return of 0 therefore means that the set-up ran through, not that the monitor took each
    // code. The rejected one still counts as a step, which keeps the total at 3.
    QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&t), 0);
    QCOMPARE(b.steps, 3);
}

void TestVindelSeries::osdLock_data()
{
    QTest::addColumn<unsigned>("level");
    QTest::addColumn<std::vector<Bytes>>("writes");
    // Builds the request that sets a control: opcode, then code and value with two bytes each,
    // high byte first. Both high bytes are fixed at 0, which is enough for the codes and values
    // used here.
    auto set = [](unsigned code, unsigned value) {
        return Bytes {0xC8, 0x00, std::uint8_t(code), 0x00, std::uint8_t(value)};
    };
    QTest::newRow("unlocked") << 0u << std::vector<Bytes> {set(0xFB, 0), set(0xE3, 0)};
    QTest::newRow("all but brightness and contrast")
        << 1u << std::vector<Bytes> {set(0xE3, 1), set(0xFB, 0)};
    QTest::newRow("all") << 2u << std::vector<Bytes> {set(0xE3, 0), set(0xFB, 1)};
    // A level out of range is handled like 0 and unlocks the menu; it is not refused, and
    // SetOSDLock() still returns 0.
    QTest::newRow("above 2") << 3u << std::vector<Bytes> {set(0xFB, 0), set(0xE3, 0)};
}

void TestVindelSeries::osdLock()
{
    QFETCH(unsigned, level);
    QFETCH(std::vector<Bytes>, writes);
    Bench<Vindel> b("vindel.json");
    b.clear();
    QCOMPARE(b.monitor->SetOSDLock(level), 0);
    // Compares the full list, so the order of the two writes counts and no other request may come
    // between them.
    QCOMPARE(b.requests(), writes);
}

void TestVindelSeries::powerOnHours_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("hours");
    QTest::addColumn<int>("eepromReads");
    // 123456 minutes at 0x308.
    QTest::newRow("one counter") << "vindel.json" << 123456 / 60.0 << 1;
    // 60000 minutes at 0x308 and 7200 at 0x3F8.
    QTest::newRow("two counters") << "vindel-768.json" << 1120.0 << 2;
    // VCP 0xFF: 8642 half hours.
    QTest::newRow("half hours") << "vindel-341.json" << 4321.0 << 0;
}

void TestVindelSeries::powerOnHours()
{
    QFETCH(QString, file);
    QFETCH(double, hours);
    QFETCH(int, eepromReads);
    Bench<Vindel> b(qPrintable(file));
    b.clear();
    double got = -1;
    QCOMPARE(b.monitor->GetPowerOnHours(&got), 0);
    QCOMPARE(got, hours);
    int reads = 0;
    for (const Bytes &r : b.requests())
        reads += r.size() >= 2 && r[0] == 0xC0 ? 1 : 0;
    // A model that counts half hours must not touch the EEPROM at all. For the others the number
    // is a lower limit, as one counter may take more than one request.
    QVERIFY(eepromReads == 0 ? reads == 0 : reads >= eepromReads);

    if (eepromReads == 0)
        return;
    // A counter that cannot be read: nothing from one counter, the other
    // counter alone from two, with the second read's status.
    FaultRule rule;
    rule.kind = FaultKind::NoReply;
    rule.match.opcode = 0xC0;
    rule.times = FaultRule::kAlways;
    // The rule hits all 0xC0 requests, so on the model with two counters both reads fail. Starting
    // from -1 shows that the method writes 0 hours on failure and does not leave the old value.
    b.sim->faults().add(rule);
    got = -1;
    QVERIFY(b.monitor->GetPowerOnHours(&got) != 0);
    QCOMPARE(got, 0.0);
}

void TestVindelSeries::stabilisationTime_data()
{
    // The rows sit on the edges of the bands: darker settings settle more slowly, and an edge
    // belongs to the darker band. 100.01 gives 4000 ms but 100 gives 8000, and 80.5 gives 8000 but
    // 80 gives 16000.
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("ms");
    QTest::newRow("100.01") << 100.01 << 4000;
    QTest::newRow("100") << 100.0 << 8000;
    QTest::newRow("80.5") << 80.5 << 8000;
    QTest::newRow("80") << 80.0 << 16000;
    QTest::newRow("60") << 60.0 << 20000;
    QTest::newRow("0") << 0.0 << 20000;
}

void TestVindelSeries::stabilisationTime()
{
    QFETCH(double, luminance);
    QFETCH(int, ms);
    // No bench is needed, as the time follows from the luminance alone.
    Vindel monitor;
    QCOMPARE(monitor.GetDisplayStablizationTime(luminance), ms);
}

void TestVindelSeries::canCreateCalibration_data()
{
    QTest::addColumn<Target>("kind");
    QTest::addColumn<int>("dropCurve"); // -1 none
    QTest::addColumn<bool>("dated");
    QTest::addColumn<bool>("can");
    QTest::newRow("native without curves") << Target::Native << 3 << true << true;
    // The date is required even where the curves are not: here all curves are left in place and
    // the answer is still no.
    QTest::newRow("native undated") << Target::Native << -1 << false << false;
    QTest::newRow("gamma 2.2 with curves") << Target::Gamma22 << -1 << true << true;
    QTest::newRow("gamma 2.2 without blue inverse") << Target::Gamma22 << 5 << true << false;
    QTest::newRow("gamma 2.2 without target curve") << Target::Gamma22 << 15 << true << false;
    // The series has no sRGB mode of its own: an sRGB gamut needs the curves.
    QTest::newRow("sRGB without inverse") << Target::SRGB << 4 << true << false;
}

void TestVindelSeries::canCreateCalibration()
{
    QFETCH(Target, kind);
    QFETCH(int, dropCurve);
    QFETCH(bool, dated);
    QFETCH(bool, can);
    CAdjustValue result = storedResult();
    // The target curve has to be put in before a curve is dropped. The other way round, the row
    // that drops curve 15 would get it back and no longer test anything.
    result.colorValue.curves[CColorValue::kCurveTarget] = powerCurve(2.2);
    if (dropCurve >= 0)
        result.colorValue.curves[dropCurve].setValid(false);
    if (!dated)
        result.calibrationDateTime = QDateTime();
    CTargetValue t = target(kind);
    Vindel monitor;
    QCOMPARE(monitor.CanCreateCalibration(&result, &t), can);
}

// Runs with a QCoreApplication, so no screen is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestVindelSeries)
#include "tst_vindel_series.moc"
