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
constexpr unsigned kStride = 0x400;

// Start index and number of values of each table chunk written.
[[maybe_unused]] std::vector<std::pair<unsigned, unsigned>>
tableChunks(const std::vector<Bytes> &requests)
{
    std::vector<std::pair<unsigned, unsigned>> out;
    for (const Bytes &r : requests) {
        if (r.size() >= 4 && r[0] == 0xC2 && r[1] == kTableWrite)
            out.emplace_back(r[2] * 256u + r[3], unsigned(r.size() - 4) / 2);
    }
    return out;
}

[[maybe_unused]] std::vector<unsigned> pattern(std::size_t n)
{
    std::vector<unsigned> table(n);
    for (std::size_t i = 0; i < n; ++i)
        table[i] = unsigned((i * 613 + 17) % 1024);
    return table;
}

} // namespace

Q_DECLARE_METATYPE(Target)

class TestVindelSeries : public QObject
{
    Q_OBJECT

private slots:
    void restoreThenCheck_data();
    void restoreThenCheck();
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
    std::vector<int> smallTable = table;
    smallTable.insert(smallTable.begin() + 5, 500);
    // Steps: three of the set-up, begin, preset, brightness, contrast, the
    // three of EndColorAdjustment, one after it and one after the save; native
    // three gains and the gamma mode; a table four of the upload and one per
    // chunk.
    for (auto [file, n] : {std::pair {"vindel.json", 1024u}, std::pair {"vindel-768.json", 256u},
                           std::pair {"vindel-341.json", 341u}}) {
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
    const LightState before = b.light();
    CAdjustValue result = storedResult();
    CTargetValue t = target(kind);
    const bool native = kind == Target::Native;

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
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x257), 50u);
    const unsigned stored[3] = {128, 200, 180};
    for (int c = 0; c < 3; ++c)
        QCOMPARE(light.gains[c].value, native ? stored[c] : light.gains[c].maximum);
    QCOMPARE(b.sim->state().settingsSaves, native ? 1 : 2);
    QCOMPARE(b.sim->state().gammaTableSaves, native ? 0 : 1);
    QCOMPARE(b.sim->state().gammaTableRefreshes, native ? 0 : 1);
    QCOMPARE(b.written(0x2F9).has_value(), !native && entries == 256);
    if (native) {
        QVERIFY(!result.colorValue.curves[CColorValue::kCurveCorrection].isValid());
        QCOMPARE(b.tableWrites(), 0);
    } else {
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

    b.clear();
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);
    QCOMPARE(b.announced, std::vector<unsigned> {10});
    QCOMPARE(b.steps, 10);

    // Another program turns the contrast.
    b.changeInStateFile(0x12, 46);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    b.changeInStateFile(0x12, 45);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);

    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x268));
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), -1);
}

QTEST_GUILESS_MAIN(TestVindelSeries)
#include "tst_vindel_series.moc"
