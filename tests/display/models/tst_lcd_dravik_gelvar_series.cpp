// The Dravik Gelvar series against its simulated models (3072 entries when
// the capability string names no size, 768 at the channel bases, old
// firmware): a stored calibration restored and checked where the class
// addresses its table, a table of any other size written as one run that
// ends with a short chunk, software gains in the last 64 entries of each
// channel, the firmware rule of the table reset, the set-up before a
// calibration, and sizes the table cannot have.

#include "model_test_support.h"

using namespace lumenvale::sim;
using namespace desktest;
using namespace modeltest;

namespace {

constexpr unsigned kFullScale = 4080;
constexpr unsigned kStride = 0x400;

unsigned channelAddress(unsigned c, unsigned i)
{
    return c * kStride + i;
}

Controls dravikControls()
{
    return controlsWithGains(3900, 4000, 4080);
}

} // namespace

Q_DECLARE_METATYPE(std::vector<unsigned>)

class TestDravikGelvarSeries : public QObject
{
    Q_OBJECT

private slots:
    void restoreThenCheck_data();
    void restoreThenCheck();
    void oneRunEndsWithAShortChunk_data();
    void oneRunEndsWithAShortChunk();
    void softwareGainTails_data();
    void softwareGainTails();
    void firmwareRuleOfTheReset_data();
    void firmwareRuleOfTheReset();
    void calibrationSetup_data();
    void calibrationSetup();
    void sizesTheTableCannotHave_data();
    void sizesTheTableCannotHave();
};

void TestDravikGelvarSeries::restoreThenCheck_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<unsigned>("entries");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("reported");
    QTest::addColumn<std::vector<unsigned>>("samples");
    // Steps: 0x254, 0x92, 0x8A; begin, preset, brightness, contrast; the
    // table (a native one a step for its mode first; then its mode, a step
    // per chunk, refresh, save); the end's three, its step and the save.
    QTest::newRow("3072 native") << "dravik.json" << TargetKind::Native << 1024u << 13 << 208
                                 << std::vector<unsigned> {0x200, 0x600, 0xA00};
    QTest::newRow("3072 gamma") << "dravik.json" << TargetKind::Gamma << 1024u << 207 << 207
                                << std::vector<unsigned> {0x200, 0x600, 0xA00};
    QTest::newRow("768 native") << "dravik-768.json" << TargetKind::Native << 256u << 13 << 64
                                << std::vector<unsigned> {0x080, 0x480, 0x880};
    QTest::newRow("768 gamma") << "dravik-768.json" << TargetKind::Gamma << 256u << 63 << 63
                               << std::vector<unsigned> {0x080, 0x480, 0x880};
    QTest::newRow("768 sRGB gamut") << "dravik-768.json" << TargetKind::SRGB << 256u << 63 << 63
                                    << std::vector<unsigned> {0x080, 0x480, 0x880};
}

void TestDravikGelvarSeries::restoreThenCheck()
{
    QFETCH(QString, file);
    QFETCH(TargetKind, kind);
    QFETCH(unsigned, entries);
    QFETCH(int, announced);
    QFETCH(int, reported);
    QFETCH(std::vector<unsigned>, samples);
    Bench b(loadModel(qPrintable(file)), QStringLiteral("Dravik"));
    CTargetValue target = targetOf(kind);
    const Controls controls = dravikControls();
    CAdjustValue result = storedResult(controls, target);
    QVERIFY(b.monitor->CanCreateCalibration(&result, &target));
    b.clear();

    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    QCOMPARE(b.announced(), announced);
    QCOMPARE(b.reported(), reported);
    QCOMPARE(b.vcp(0x14), controls.preset);
    QCOMPARE(b.vcp(0x10), controls.brightness);
    QCOMPARE(b.vcp(0x12), controls.contrast);
    // The gain controls at their maxima, the white balance in the table.
    for (unsigned code : {0x16u, 0x18u, 0x1Au})
        QCOMPARE(b.vcp(std::uint16_t(code)), 255u);
    QCOMPARE(b.monitor->GetRGBGainOperationMode(), 1u);
    QCOMPARE(b.vcp(0x21A), 4u);
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x92), 50u);
    QCOMPARE(b.vcp(0x8A), 50u);
    QCOMPARE(b.vcp(0x268), 6u);
    QCOMPARE(b.sim->state().gammaTableSaves, 1);
    QCOMPARE(b.sim->state().gammaTableRefreshes, 1);

    // Every chunk lies in one channel, at 0x000, 0x400 or 0x800 onwards.
    const auto chunks = tableChunks(b.requests());
    QCOMPARE(chunks.size(), std::size_t(3 * entries / 16));
    for (const auto &[start, count] : chunks)
        QVERIFY2(start % kStride + count <= entries, qPrintable(QString::number(start)));
    auto expected = [&](unsigned c, unsigned i) {
        return kind == TargetKind::Native
            ? i * controls.gains[c] / (entries - 1)
            : rounded(controls.gains[c] * correctionAt(result, int(c), double(i) / (entries - 1)));
    };
    QString mismatch;
    QVERIFY2(tableMatches(*b.sim, entries, channelAddress, expected, &mismatch),
             qPrintable(mismatch));
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    // Checked right after the restore (operation mode 1) and by a new object
    // at the next start (mode 0), sampling where the table was written.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &target), 1);
    auto later = b.bindNew(QStringLiteral("Dravik"));
    b.clear();
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);
    std::vector<unsigned> read;
    for (const auto &chunk : tableChunks(b.requests(), kTableRead))
        read.push_back(chunk.first);
    QCOMPARE(read, samples);

    // Changed by another program: an entry of a sampled chunk, a gain control.
    auto &state = b.sim->mutableState();
    state.gammaTable[samples[1] + 3] ^= 1;
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
    state.gammaTable[samples[1] + 3] ^= 1;
    state.vcp[0x18] = 254;
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
    state.vcp[0x18] = 255;
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x1A));
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), -1);
}

void TestDravikGelvarSeries::oneRunEndsWithAShortChunk_data()
{
    QTest::addColumn<unsigned>("size");
    QTest::addColumn<unsigned>("lastStart");
    QTest::addColumn<unsigned>("lastCount");
    // Any size but 768 is one run from index 0; what is left after the
    // whole chunks goes in one short chunk.
    QTest::newRow("3000") << 3000u << 2992u << 8u;
    QTest::newRow("1020") << 1020u << 1008u << 12u;
    QTest::newRow("3072, whole chunks") << 3072u << 3056u << 16u;
}

void TestDravikGelvarSeries::oneRunEndsWithAShortChunk()
{
    QFETCH(unsigned, size);
    QFETCH(unsigned, lastStart);
    QFETCH(unsigned, lastCount);
    Bench b(loadModel("dravik.json"), QStringLiteral("Dravik"));
    auto &dravik = b.as<CDDCMonitor_LCDDravikGelvarSeries>();
    const std::vector<std::uint16_t> before = b.sim->state().gammaTable;
    std::vector<unsigned int> table(size);
    for (unsigned i = 0; i < size; ++i)
        table[i] = (i * 37 + 5) % 4081;
    b.clear();

    QCOMPARE(dravik.WriteGammaTableData(table), 0);
    const auto chunks = tableChunks(b.requests());
    QCOMPARE(chunks.size(), std::size_t((size + 15) / 16));
    for (std::size_t k = 0; k + 1 < chunks.size(); ++k)
        QCOMPARE(chunks[k], (std::pair<unsigned, unsigned>(unsigned(k) * 16, 16)));
    QCOMPARE(chunks.back(), (std::pair<unsigned, unsigned>(lastStart, lastCount)));
    QCOMPARE(b.reported(), int(chunks.size()));
    // Every value at its own index, nothing written past the table.
    const auto &memory = b.sim->state().gammaTable;
    for (unsigned i = 0; i < memory.size(); ++i)
        QCOMPARE(unsigned(memory[i]), i < size ? table[i] : unsigned(before[i]));
    QCOMPARE(b.sim->state().refusedWrites, 0);
    QCOMPARE(dravik.VerifyGammaTableData(table), 1);
}

void TestDravikGelvarSeries::softwareGainTails_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::vector<unsigned>>("starts");
    QTest::newRow("3072") << "dravik.json" << std::vector<unsigned> {960, 1984, 3008};
    QTest::newRow("768") << "dravik-768.json" << std::vector<unsigned> {192, 1216, 2240};
}

void TestDravikGelvarSeries::softwareGainTails()
{
    QFETCH(QString, file);
    QFETCH(std::vector<unsigned>, starts);
    Bench b(loadModel(qPrintable(file)), QStringLiteral("Dravik"));

    // Operation mode 0: the gain controls, with the gain delay.
    unsigned current = 0;
    unsigned maximum = 0;
    QCOMPARE(writeGain(*b.monitor, 0, 200), 0);
    QCOMPARE(b.vcp(0x16), 200u);
    QCOMPARE(b.waits(), (std::vector<int> {1000}));
    QCOMPARE(readGain(*b.monitor, 0, &current, &maximum), 0);
    QCOMPARE(maximum, 255u);

    // Operation mode 1: software gains of full scale 4080, each the last 64
    // entries of its channel, written in four chunks and refreshed.
    QCOMPARE(b.monitor->SetRGBGainOperationMode(1), 0);
    QCOMPARE(readGain(*b.monitor, 2, &current, &maximum), 0);
    QCOMPARE(current, kFullScale);
    QCOMPARE(maximum, kFullScale);
    b.clear();
    const unsigned values[3] = {3001, 3002, 3003};
    for (int c = 0; c < 3; ++c)
        QCOMPARE(writeGain(*b.monitor, c, values[c]), 0);
    std::vector<std::pair<unsigned, unsigned>> expectedChunks;
    for (unsigned start : starts) {
        for (unsigned k = 0; k < 64; k += 16)
            expectedChunks.emplace_back(start + k, 16);
    }
    QCOMPARE(tableChunks(b.requests()), expectedChunks);
    const auto &table = b.sim->state().gammaTable;
    for (unsigned c = 0; c < 3; ++c) {
        QCOMPARE(unsigned(table[starts[c]]), values[c]);
        QCOMPARE(unsigned(table[starts[c] + 63]), values[c]);
        QVERIFY(table[starts[c] - 1] != values[c]);
        QCOMPARE(readGain(*b.monitor, int(c), &current, &maximum), 0);
        QCOMPARE(current, values[c]);
    }
    QCOMPARE(b.sim->state().gammaTableRefreshes, 3);
    QCOMPARE(b.vcp(0x16), 200u);
    QCOMPARE(b.monitor->InitLUTUsingRGBGainValues(), 0);
    QCOMPARE(readGain(*b.monitor, 0, &current, &maximum), 0);
    QCOMPARE(current, kFullScale);
}

void TestDravikGelvarSeries::firmwareRuleOfTheReset_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("reset");
    // A code of the rule (0x1B01): the reset is refused up to firmware 1.2.
    QTest::newRow("rule, 1.2.3") << "dravik-oldfw.json"
                                 << "1.2.3" << false;
    QTest::newRow("rule, 1.1") << "dravik-oldfw.json"
                               << "1.1" << false;
    QTest::newRow("rule, 1.3") << "dravik-oldfw.json"
                               << "1.3" << true;
    QTest::newRow("rule, 2.0") << "dravik-oldfw.json"
                               << "2.0" << true;
    // Read literally, major at most 1 and minor at most 2: 0.9 keeps it.
    QTest::newRow("rule, 0.9") << "dravik-oldfw.json"
                               << "0.9" << true;
    // Another code of the series with the same old firmware keeps the reset.
    QTest::newRow("other code, 1.2.3") << "dravik.json"
                                       << "1.2.3" << true;
}

void TestDravikGelvarSeries::firmwareRuleOfTheReset()
{
    QFETCH(QString, file);
    QFETCH(QString, firmware);
    QFETCH(bool, reset);
    auto model = loadModel(qPrintable(file));
    const QByteArray from =
        file.contains(QLatin1String("oldfw")) ? "mpu_ver(1.2.3)" : "mpu_ver(2.0.1)";
    model = withCapability(std::move(model), from.constData(),
                           qPrintable(QStringLiteral("mpu_ver(%1)").arg(firmware)));
    model.vcp[0x2F8] = VcpEntry {0, 1, 1, false};
    model.behaviours.tableResets.clear();
    model.behaviours.tableResets.push_back({0x2F8});
    Bench b(std::move(model), QStringLiteral("Dravik"));
    b.sim->mutableState().gammaTable.assign(b.sim->state().gammaTable.size(), 7);

    QCOMPARE(b.monitor->IsResetProgrammableGammaSupported(), reset);
    QCOMPARE(b.monitor->GetSetMonitorToLinearLUTSteps(false), reset ? 2 : 3072 / 16 + 8);
    b.clear();
    QCOMPARE(b.monitor->SetGammaToNative(), 0);
    QCOMPARE(b.vcp(0x268), 6u);
    QCOMPARE(writesOf(b.requests(), 0x2F8).size(), std::size_t(reset ? 1 : 0));
    QCOMPARE(tableChunks(b.requests()).size(), std::size_t(reset ? 0 : 192));
    // Either way a straight line to 4080 in every channel.
    QString mismatch;
    QVERIFY2(tableMatches(
                 *b.sim, 1024, channelAddress,
                 [](unsigned, unsigned i) { return i * kFullScale / 1023; }, &mismatch),
             qPrintable(mismatch));
}

void TestDravikGelvarSeries::calibrationSetup_data()
{
    QTest::addColumn<int>("modeCode");
    QTest::addColumn<unsigned>("modeCodeAfter");
    QTest::addColumn<unsigned>("maximum92");
    QTest::addColumn<unsigned>("middle92");
    QTest::newRow("11") << 11 << 4u << 100u << 50u;
    QTest::newRow("1") << 1 << 4u << 100u << 50u;
    QTest::newRow("12") << 12 << 4u << 100u << 50u;
    QTest::newRow("2 left alone") << 2 << 2u << 100u << 50u;
    // The middle rounds: 101 * 0.5 + 0.5.
    QTest::newRow("odd maximum") << 4 << 4u << 101u << 51u;
}

void TestDravikGelvarSeries::calibrationSetup()
{
    QFETCH(int, modeCode);
    QFETCH(unsigned, modeCodeAfter);
    QFETCH(unsigned, maximum92);
    QFETCH(unsigned, middle92);
    auto model = loadModel("dravik.json");
    model.vcp[0x92].maximum = std::uint16_t(maximum92);
    Bench b(std::move(model), QStringLiteral("Dravik"));
    b.sim->mutableState().vcp[0x21A] = quint16(modeCode);
    CTargetValue target = gammaTarget();
    b.clear();

    QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&target), 0);
    QCOMPARE(b.reported(), 3);
    QCOMPARE(b.vcp(0x21A), modeCodeAfter);
    QCOMPARE(writesOf(b.requests(), 0x21A).size(),
             std::size_t(modeCodeAfter != unsigned(modeCode)));
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x92), middle92);
    QCOMPARE(b.vcp(0x8A), 50u);
}

void TestDravikGelvarSeries::sizesTheTableCannotHave_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("softwareGain");
    QTest::addColumn<int>("tables");
    // 96 entries: channels of 32 hold no 64-entry software gain.
    QTest::newRow("96") << "size(60)" << -1 << 0;
    // 3 entries: one a channel, no line and no correction.
    QTest::newRow("3") << "size(3)" << -1 << -1;
}

void TestDravikGelvarSeries::sizesTheTableCannotHave()
{
    QFETCH(QString, size);
    QFETCH(int, softwareGain);
    QFETCH(int, tables);
    Bench b(withCapability(loadModel("dravik-768.json"), "size(300)", qPrintable(size)),
            QStringLiteral("Dravik"));
    QCOMPARE(b.monitor->SetRGBGainOperationMode(1), 0);
    CTargetValue target = gammaTarget();
    CAdjustValue result = storedResult(dravikControls(), target);
    b.clear();
    auto nothingWritten = [&b]() {
        const auto requests = b.requests();
        return tableChunks(requests).empty()
            && std::none_of(requests.begin(), requests.end(),
                            [](const Bytes &r) { return r.size() == 5 && r[0] == 0xC8; });
    };

    QCOMPARE(writeGain(*b.monitor, 0, 3000), softwareGain);
    QVERIFY(nothingWritten());
    std::vector<unsigned int> table {9};
    QCOMPARE(b.monitor->CalculateCorrectionLUT(&result, &target, table), tables);
    if (tables != 0) {
        QCOMPARE(table, (std::vector<unsigned int> {9}));
        QCOMPARE(b.monitor->SetMonitorToLinearLUT(false), tables);
        QCOMPARE(b.monitor->SetMonitorToLinearLUTUsingRGBGains(), tables);
        QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), tables);
        QVERIFY(tableChunks(b.requests()).empty());
        QVERIFY(writesOf(b.requests(), 0x268).empty());
    }
}

QTEST_MAIN(TestDravikGelvarSeries)
#include "tst_lcd_dravik_gelvar_series.moc"
