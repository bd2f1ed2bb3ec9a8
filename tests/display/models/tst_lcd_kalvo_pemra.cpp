// The Kalvo and Pemra monitors against their simulated models: a stored
// calibration restored and checked, the table written while the gains stand
// at their maxima, the Kalvo's native response through a table for low gains,
// and tables the monitor's block size cannot hold.

#include "model_test_support.h"

using namespace lumenvale::sim;
using namespace desktest;
using namespace modeltest;

namespace {

constexpr unsigned kEntries = 256;
constexpr unsigned kGainMaximum = 255;

// The Kalvo's table entry, worked out from the inverse responses: the target
// curve lifted by the black the contrast ratio asks for, through the inverse
// response, at 1023 for full gains or four times the gain below 192 (the
// low channel's part ending at entry gain * 1020 / 768 and a straight line
// to 768 above it).
unsigned kalvoEntry(const CAdjustValue &r, const CTargetValue &t, const unsigned gains[3],
                    unsigned c, unsigned i)
{
    const CColorValue &m = r.colorValue;
    const double white = m.uncorrectedWhite.Y;
    const double black = m.uncorrectedBlack.Y;
    const double offset = (white / t.contrastRatio - black) / (white - black);
    auto correction = [&](double x) {
        const double y = m.curves[CColorValue::kCurveTarget].GetYValX(x) * (1 - offset) + offset;
        return m.curves[CColorValue::kCurveInverse + int(c)].GetYValX(y);
    };
    const bool anyLow = gains[0] < 192 || gains[1] < 192 || gains[2] < 192;
    if (!anyLow)
        return rounded(1023 * correction(i / 255.0));
    const unsigned count = gains[c] < 192 ? gains[c] * 1020 / 768 : 255;
    if (i > count)
        return (gains[c] < 192 ? 768u : 1023u) * i / 255;
    return rounded(4.0 * gains[c] * correction(double(i) / count));
}

CTargetValue kalvoTarget(TargetKind kind)
{
    CTargetValue t = targetOf(kind);
    t.contrastRatio = 400; // black at 0.5 cd/m2, above the measured 0.1
    return t;
}

} // namespace

class TestKalvoPemra : public QObject
{
    Q_OBJECT

private slots:
    void restoreThenCheck_data();
    void restoreThenCheck();
    void restoreWithoutResponses_data();
    void restoreWithoutResponses();
    void kalvoNativeResponse_data();
    void kalvoNativeResponse();
    void tablesTheBlocksCannotHold_data();
    void tablesTheBlocksCannotHold();
    void unreadableSize_data();
    void unreadableSize();
    void pemraCalibrationSetup();
};

void TestKalvoPemra::restoreThenCheck_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("file");
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<unsigned>("redGain");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("reported");

    // Steps: begin, six controls, then gamma mode 1, or the upload (mode,
    // 48 chunks, refresh, save), then the end's three, its step and the save.
    QTest::newRow("Kalvo native") << "Kalvo"
                                  << "kalvo.json" << TargetKind::Native << 200u << 10 << 13;
    QTest::newRow("Kalvo gamma") << "Kalvo"
                                 << "kalvo.json" << TargetKind::Gamma << 200u << 60 << 63;
    QTest::newRow("Kalvo gamma, red gain 150")
        << "Kalvo"
        << "kalvo.json" << TargetKind::Gamma << 150u << 60 << 63;
    QTest::newRow("Pemra native") << "Pemra"
                                  << "pemra.json" << TargetKind::Native << 200u << 10 << 13;
    QTest::newRow("Pemra gamma") << "Pemra"
                                 << "pemra.json" << TargetKind::Gamma << 150u << 60 << 63;
}

void TestKalvoPemra::restoreThenCheck()
{
    QFETCH(QString, cls);
    QFETCH(QString, file);
    QFETCH(TargetKind, kind);
    QFETCH(unsigned, redGain);
    QFETCH(int, announced);
    QFETCH(int, reported);

    Bench b(loadModel(qPrintable(file)), cls);
    CTargetValue target = kalvoTarget(kind);
    Controls controls;
    controls.gains[0] = redGain;
    CAdjustValue result = storedResult(controls, target);
    QVERIFY(b.monitor->CanCreateCalibration(&result, &target));
    b.clear();

    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), 0);
    QCOMPARE(b.announced(), announced);
    QCOMPARE(b.reported(), reported);
    QCOMPARE(b.vcp(0x14), controls.preset);
    QCOMPARE(b.vcp(0x10), controls.brightness);
    QCOMPARE(b.vcp(0x12), controls.contrast);
    QCOMPARE(b.vcp(0x16), controls.gains[0]);
    QCOMPARE(b.vcp(0x18), controls.gains[1]);
    QCOMPARE(b.vcp(0x1A), controls.gains[2]);
    const auto requests = b.requests();
    if (cls == QLatin1String("Pemra")) {
        QCOMPARE(requests.front(), pagedSet(0x254, 0));
        QCOMPARE(b.vcp(0x254), 0u);
    }

    const bool native = kind == TargetKind::Native;
    QCOMPARE(b.vcp(0x268), native ? 1u : 6u);
    const auto chunks = tableChunks(requests);
    if (native) {
        QVERIFY(chunks.empty());
        for (int c = 0; c < 3; ++c)
            QVERIFY(!result.colorValue.curves[CColorValue::kCurveCorrection + c].isValid());
    } else {
        QCOMPARE(chunks.size(), std::size_t(48));
        QCOMPARE(b.sim->state().gammaTableSaves, 1);
        QCOMPARE(b.sim->state().gammaTableRefreshes, 1);
        // The table goes in while every gain stands at its maximum; the
        // calibrated gains come back after it.
        QCOMPARE(writesOf(requests, 0x16),
                 (std::vector<unsigned> {redGain, kGainMaximum, redGain}));
        int firstMaximum = indexOf(requests, pagedSet(0x1A, kGainMaximum));
        int firstChunk = int(std::find_if(requests.begin(), requests.end(),
                                          [](const Bytes &r) {
                                              return r.size() > 4 && r[0] == 0xC2 && r[1] == 0x05;
                                          })
                             - requests.begin());
        QVERIFY(firstMaximum >= 0 && firstMaximum < firstChunk);
        QVERIFY(indexOf(requests, pagedSet(0x16, redGain), firstChunk) > firstChunk);

        QString mismatch;
        const unsigned *gains = controls.gains;
        auto expected = [&](unsigned c, unsigned i) {
            return cls == QLatin1String("Kalvo")
                ? kalvoEntry(result, target, gains, c, i)
                : rounded(1023 * correctionAt(result, int(c), i / 255.0));
        };
        QVERIFY2(tableMatches(
                     *b.sim, kEntries,
                     [](unsigned c, unsigned i) { return flatAddress(kEntries, c, i); }, expected,
                     &mismatch),
                 qPrintable(mismatch));
    }
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    // Checked by this object and by a new one, as at the next start.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &target), 1);
    auto later = b.bindNew(cls);
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);

    // Another program changes a gain: the check finds it.
    b.sim->mutableState().vcp[0x1A] = quint16(controls.gains[2] - 1);
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 0);
    b.sim->mutableState().vcp[0x1A] = quint16(controls.gains[2]);
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), 1);
    // The other tone curve's gamma mode differs.
    CTargetValue other = kalvoTarget(native ? TargetKind::Gamma : TargetKind::Native);
    QCOMPARE(later->IsAdjustedToSettings(&result, &other), 0);

    // A read that fails is not a difference.
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x268));
    QCOMPARE(later->IsAdjustedToSettings(&result, &target), -1);
}

void TestKalvoPemra::restoreWithoutResponses_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("targetCurveRebuilt");
    // The Kalvo builds the target curve before it looks for the responses.
    QTest::newRow("Kalvo") << "Kalvo"
                           << "kalvo.json" << true;
    QTest::newRow("Pemra") << "Pemra"
                           << "pemra.json" << false;
}

void TestKalvoPemra::restoreWithoutResponses()
{
    QFETCH(QString, cls);
    QFETCH(QString, file);
    QFETCH(bool, targetCurveRebuilt);
    Bench b(loadModel(qPrintable(file)), cls);
    CTargetValue target = kalvoTarget(TargetKind::Gamma);
    Controls controls;
    CAdjustValue result = storedResult(controls, target);
    result.colorValue.curves[CColorValue::kCurveInverse + 1].setValid(false);
    result.colorValue.curves[CColorValue::kCurveTarget] = CSpline();
    QVERIFY(!b.monitor->CanCreateCalibration(&result, &target));

    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), -1019);
    QCOMPARE(result.colorValue.curves[CColorValue::kCurveTarget].isValid(), targetCurveRebuilt);
    // The controls before it stay written; no table went in.
    QCOMPARE(b.vcp(0x10), controls.brightness);
    QCOMPARE(b.vcp(0x16), controls.gains[0]);
    QVERIFY(tableChunks(b.requests()).empty());
    QCOMPARE(b.sim->state().gammaTableSaves, 0);

    // A native target needs no responses, only a date.
    CTargetValue native = kalvoTarget(TargetKind::Native);
    QVERIFY(b.monitor->CanCreateCalibration(&result, &native));
    result.calibrationDateTime = QDateTime();
    QVERIFY(!b.monitor->CanCreateCalibration(&result, &native));
}

void TestKalvoPemra::kalvoNativeResponse_data()
{
    QTest::addColumn<unsigned>("red");
    QTest::addColumn<unsigned>("green");
    QTest::addColumn<unsigned>("blue");
    QTest::addColumn<bool>("table");
    QTest::newRow("all above 191") << 200u << 192u << 255u << false;
    QTest::newRow("green 100") << 200u << 100u << 220u << true;
    QTest::newRow("red 191") << 191u << 250u << 220u << true;
}

void TestKalvoPemra::kalvoNativeResponse()
{
    QFETCH(unsigned, red);
    QFETCH(unsigned, green);
    QFETCH(unsigned, blue);
    QFETCH(bool, table);
    Bench b(loadModel("kalvo.json"), QStringLiteral("Kalvo"));
    const unsigned gains[3] = {red, green, blue};
    for (unsigned c = 0; c < 3; ++c)
        b.sim->mutableState().vcp[std::uint16_t(0x16 + 2 * c)] = quint16(gains[c]);
    QCOMPARE(b.monitor->GetSetGammaToNativeSteps(), 768 / 16 + 7);
    b.clear();

    QCOMPARE(b.monitor->SetGammaToNative(), 0);
    const auto requests = b.requests();
    if (!table) {
        QCOMPARE(writesOf(requests, 0x268), (std::vector<unsigned> {1}));
        QVERIFY(tableChunks(requests).empty());
        return;
    }
    // A straight table to four times each gain, 768 for a gain of 191 or
    // less, in gamma mode 6, with the gains as they were.
    QCOMPARE(writesOf(requests, 0x268), (std::vector<unsigned> {6}));
    QString mismatch;
    QVERIFY2(tableMatches(
                 *b.sim, kEntries,
                 [](unsigned c, unsigned i) { return flatAddress(kEntries, c, i); },
                 [&](unsigned c, unsigned i) {
                     const double top = gains[c] <= 191 ? 768.0 : 4.0 * gains[c];
                     return rounded(i * top / 255);
                 },
                 &mismatch),
             qPrintable(mismatch));
    for (unsigned c = 0; c < 3; ++c)
        QCOMPARE(b.vcp(std::uint16_t(0x16 + 2 * c)), gains[c]);
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));
}

void TestKalvoPemra::tablesTheBlocksCannotHold_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("capability");
    QTest::addColumn<unsigned>("redGain");
    QTest::addColumn<int>("correction");
    QTest::addColumn<int>("native");

    // 96 entries: blocks of 32 hold no 256-entry low-gain table, but a
    // table for full gains.
    QTest::newRow("Kalvo 96, low gain") << "Kalvo"
                                        << "size(60)" << 150u << -1 << -1;
    QTest::newRow("Kalvo 96, full gains") << "Kalvo"
                                          << "size(60)" << 200u << 0 << 0;
    // No size named: the read gives 0.
    QTest::newRow("Kalvo without size") << "Kalvo"
                                        << "" << 150u << -1 << -1;
    // One entry a channel.
    QTest::newRow("Kalvo 3, full gains") << "Kalvo"
                                         << "size(3)" << 200u << -1 << 0;
    QTest::newRow("Pemra 3") << "Pemra"
                             << "size(3)" << 200u << -1 << 0;
    QTest::newRow("Pemra without size") << "Pemra"
                                        << "" << 200u << -1 << 0;
}

void TestKalvoPemra::tablesTheBlocksCannotHold()
{
    QFETCH(QString, cls);
    QFETCH(QString, capability);
    QFETCH(unsigned, redGain);
    QFETCH(int, correction);
    QFETCH(int, native);
    auto model = loadModel(cls == QLatin1String("Kalvo") ? "kalvo.json" : "pemra.json");
    model = capability.isEmpty()
        ? withCapability(model, "gamma_table(size(300) r_ofs(0) g_ofs(0) b_ofs(0))", "")
        : withCapability(model, "size(300)", qPrintable(capability));
    Bench b(std::move(model), cls);
    b.sim->mutableState().vcp[0x16] = quint16(redGain);
    CTargetValue target = kalvoTarget(TargetKind::Gamma);
    Controls controls;
    controls.gains[0] = redGain;
    CAdjustValue result = storedResult(controls, target);
    b.clear();

    // Nothing is written to the monitor for a table it cannot hold.
    auto nothingWritten = [&b]() {
        const auto requests = b.requests();
        return tableChunks(requests).empty()
            && std::none_of(requests.begin(), requests.end(),
                            [](const Bytes &r) { return r.size() == 5 && r[0] == 0xC8; });
    };
    std::vector<unsigned int> table {7, 7};
    QCOMPARE(b.monitor->CalculateCorrectionLUT(&result, &target, table), correction);
    if (correction != 0)
        QCOMPARE(table, (std::vector<unsigned int> {7, 7}));
    QVERIFY(nothingWritten());
    if (cls == QLatin1String("Kalvo")) {
        b.clear();
        QCOMPARE(b.monitor->SetGammaToNative(), native);
        if (native != 0)
            QVERIFY(nothingWritten());
    }
}

void TestKalvoPemra::unreadableSize_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("file");
    QTest::newRow("Kalvo") << "Kalvo"
                           << "kalvo.json";
    QTest::newRow("Pemra") << "Pemra"
                           << "pemra.json";
}

void TestKalvoPemra::unreadableSize()
{
    QFETCH(QString, cls);
    QFETCH(QString, file);
    Bench b(loadModel(qPrintable(file)), cls);
    FaultMatch capabilities;
    capabilities.opcode = 0xF3;
    b.sim->faults().add(faultOn(FaultKind::NoReply, capabilities, FaultRule::kAlways));
    CTargetValue target = kalvoTarget(TargetKind::Gamma);
    CAdjustValue result = storedResult(Controls(), target);
    std::vector<unsigned int> table {7};

    // The capability string's read error, not a table of no entries.
    const int error = b.monitor->CalculateCorrectionLUT(&result, &target, table);
    QVERIFY2(error < -1 && error > -100, qPrintable(QString::number(error)));
    QCOMPARE(table, (std::vector<unsigned int> {7}));
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &target), error);
    QVERIFY(tableChunks(b.requests()).empty());
}

void TestKalvoPemra::pemraCalibrationSetup()
{
    CTargetValue target = gammaTarget();
    {
        Bench b(loadModel("pemra.json"), QStringLiteral("Pemra"));
        QCOMPARE(b.vcp(0x254), 1u);
        QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&target), 0);
        QCOMPARE(b.vcp(0x254), 0u);
        QCOMPARE(b.reported(), 3);
    }
    // The Kalvo has no such code and writes nothing.
    Bench k(loadModel("kalvo.json"), QStringLiteral("Kalvo"));
    QCOMPARE(k.monitor->ConfigureMonitorControlsForCalibration(&target), 0);
    QCOMPARE(k.reported(), 3);
    QVERIFY(k.requests().empty());
}

QTEST_MAIN(TestKalvoPemra)
#include "tst_lcd_kalvo_pemra.moc"
