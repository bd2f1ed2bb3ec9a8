// What the Kalvo, Pemra, Tursk, Sefna and Dravik Gelvar classes each do their
// own way with the same controls: the on-screen-menu lock, the known state
// before a calibration, the settle time after a luminance change, and what a
// stored result needs to be restored.

#include "model_test_support.h"

using namespace lumenvale::sim;
using namespace desktest;
using namespace modeltest;

namespace {

using Writes = std::vector<std::pair<unsigned, unsigned>>;

// Every VCP write, in order.
Writes allWrites(const std::vector<Bytes> &requests)
{
    Writes out;
    for (const Bytes &r : requests) {
        // A set request is five bytes: 0xC8, code high, code low, value high, value low. C8 02 68
        // 00 04 becomes {0x268, 4}. Reads are dropped, so the expected lists still hold when a
        // class reads a control before it writes it.
        if (r.size() == 5 && r[0] == 0xC8)
            out.emplace_back(r[1] * 256u + r[2], r[3] * 256u + r[4]);
    }
    return out;
}

// Any name not tested for, "Dravik" among them, falls through to dravik.json, so a new class needs
// its own line here or it would run against the Dravik model without any message.
const char *modelOf(const QString &cls)
{
    if (cls == QLatin1String("Kalvo"))
        return "kalvo.json";
    if (cls == QLatin1String("Pemra"))
        return "pemra.json";
    if (cls == QLatin1String("Tursk"))
        return "tursk.json";
    if (cls == QLatin1String("Sefna"))
        return "sefna.json";
    return "dravik.json";
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the anonymous namespace, and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Writes)

class TestModelControls : public QObject
{
    Q_OBJECT

private slots:
    void osdLock_data();
    void osdLock();
    void osdLockResultIsTheSecondWrite();
    void knownState_data();
    void knownState();
    void stabilisationTime_data();
    void stabilisationTime();
    void canCreateCalibration_data();
    void canCreateCalibration();
};

void TestModelControls::osdLock_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<unsigned>("level");
    QTest::addColumn<Writes>("writes");
    const Writes kalvo[] = {{{0xFB, 0}, {0xE3, 0}}, {{0xFB, 0}, {0xE3, 1}}, {{0xE3, 0}, {0xFB, 1}}};
    const Writes pemra[] = {{{0xFB, 1}, {0xE3, 0}}, {{0xFB, 1}, {0xE3, 1}}, {{0xE3, 0}, {0xFB, 0}}};
    // The arrays are indexed by lock level 0, 1 and 2. At level 1 the Sefna expects the same two
    // values as the Kalvo but with 0xE3 first, so the comparison has to keep the order.
    const Writes sefna[] = {{{0xFB, 0}, {0xE3, 0}}, {{0xE3, 1}, {0xFB, 0}}, {{0xE3, 0}, {0xFB, 1}}};
    const struct
    {
        const char *cls;
        const Writes *writes;
    } classes[] = {
        {"Kalvo", kalvo}, {"Tursk", kalvo}, {"Pemra", pemra}, {"Dravik", pemra}, {"Sefna", sefna}};
    for (const auto &c : classes) {
        for (unsigned level = 0; level <= 3; ++level) {
            // Any level above 2 unlocks as 0 does.
            QTest::addRow("%s %u", c.cls, level)
                << QString::fromLatin1(c.cls) << level << c.writes[level > 2 ? 0 : level];
        }
    }
}

void TestModelControls::osdLock()
{
    QFETCH(QString, cls);
    QFETCH(unsigned, level);
    QFETCH(Writes, writes);
    Bench b(loadModel(modelOf(cls)), cls);
    QCOMPARE(b.monitor->SetOSDLock(level), 0);
    QCOMPARE(allWrites(b.requests()), writes);
    // The request list shows only what was sent. This checks that the later of the two writes also
    // took effect in the monitor.
    QCOMPARE(b.vcp(writes[1].first), writes[1].second);
}

void TestModelControls::osdLockResultIsTheSecondWrite()
{
    Bench b(loadModel("pemra.json"), QStringLiteral("Pemra"));
    b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0xFB));
    // At level 0 the Pemra writes 0xFB first and 0xE3 second, so the refusal of 0xFB is not
    // reported. At level 2 0xFB comes second and its -1027 becomes the result.
    QCOMPARE(b.monitor->SetOSDLock(0), 0);
    QCOMPARE(b.monitor->SetOSDLock(2), -1027);
}

void TestModelControls::knownState_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<bool>("brightnessRefused");
    QTest::addColumn<Writes>("writes");
    const Writes mode4 = {{0x14, 8}, {0x10, 100}, {0x12, 50}, {0x268, 4}};
    QTest::newRow("Kalvo") << "Kalvo" << false << mode4;
    QTest::newRow("Pemra") << "Pemra" << false << mode4;
    QTest::newRow("Dravik") << "Dravik" << false << mode4;
    // The Tursk resets its colours instead of setting the contrast.
    QTest::newRow("Tursk") << "Tursk" << false
                           << Writes {{0x14, 8}, {0x10, 100}, {0x08, 1}, {0x268, 4}};
    // The Sefna's known state is gamma mode 1.
    QTest::newRow("Sefna") << "Sefna" << false
                           << Writes {{0x14, 8}, {0x10, 100}, {0x12, 50}, {0x268, 1}};
    // The first failure ends it.
    QTest::newRow("Kalvo, brightness refused") << "Kalvo" << true << Writes {{0x14, 8}};
    QTest::newRow("Tursk, brightness refused") << "Tursk" << true << Writes {{0x14, 8}};
}

void TestModelControls::knownState()
{
    QFETCH(QString, cls);
    QFETCH(bool, brightnessRefused);
    QFETCH(Writes, writes);
    Bench b(loadModel(modelOf(cls)), cls);
    if (brightnessRefused)
        b.sim->faults().add(alwaysOnVcp(FaultKind::Unsupported, 0x10));
    // With brightness refused, the error of that step is returned, and the expected list holds
    // nothing after the 0x14 write: no contrast, no colour reset, no gamma mode.
    QCOMPARE(b.monitor->ResetMonitorToKnownState(), brightnessRefused ? -1027 : 0);
    QCOMPARE(allWrites(b.requests()), writes);
}

void TestModelControls::stabilisationTime_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("ms");
    // Each step down is taken only below its bound (80 is not above 80).
    QTest::newRow("Kalvo 100.5") << "Kalvo" << 100.5 << 2000;
    QTest::newRow("Kalvo 100") << "Kalvo" << 100.0 << 4000;
    QTest::newRow("Kalvo 80") << "Kalvo" << 80.0 << 8000;
    QTest::newRow("Kalvo 60") << "Kalvo" << 60.0 << 12000;
    QTest::newRow("Pemra 80") << "Pemra" << 80.0 << 12000;
    QTest::newRow("Pemra 60") << "Pemra" << 60.0 << 16000;
    QTest::newRow("Sefna 100") << "Sefna" << 100.0 << 12000;
    QTest::newRow("Sefna 60") << "Sefna" << 60.0 << 20000;
    // The Dravik has a bound at 150: 150.5 is above it and waits 8000 ms, while 150 itself already
    // takes the next step of 10000 ms.
    QTest::newRow("Dravik 150.5") << "Dravik" << 150.5 << 8000;
    QTest::newRow("Dravik 150") << "Dravik" << 150.0 << 10000;
    QTest::newRow("Dravik 60") << "Dravik" << 60.0 << 25000;
    QTest::newRow("Tursk") << "Tursk" << 20.0 << 0;
}

void TestModelControls::stabilisationTime()
{
    QFETCH(QString, cls);
    QFETCH(double, luminance);
    QFETCH(int, ms);
    // No model file or simulated monitor is involved, only the class and the luminance passed in.
    QCOMPARE(makeMonitor(cls)->GetDisplayStablizationTime(luminance), ms);
}

void TestModelControls::canCreateCalibration_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<int>("missingCurve");
    QTest::addColumn<bool>("dated");
    QTest::addColumn<bool>("can");
    const int none = -1;
    // The three response curves lie one after the other from kCurveInverse, so an offset of 2
    // picks blue, the third channel. The value -1 serves as "none" because it cannot be a curve
    // index.
    const int inverse = CColorValue::kCurveInverse + 2;
    const int target = CColorValue::kCurveTarget;
    for (const char *cls : {"Kalvo", "Pemra", "Tursk", "Sefna", "Dravik"}) {
        QTest::addRow("%s gamma", cls) << cls << TargetKind::Gamma << none << true << true;
        QTest::addRow("%s gamma, no blue response", cls)
            << cls << TargetKind::Gamma << inverse << true << false;
        QTest::addRow("%s gamma, no target curve", cls)
            << cls << TargetKind::Gamma << target << true << false;
        // A native target does without the response curves, but the next row shows that it still
        // needs the date.
        QTest::addRow("%s native, no response", cls)
            << cls << TargetKind::Native << inverse << true << true;
        QTest::addRow("%s native, no date", cls)
            << cls << TargetKind::Native << none << false << false;
        // Only the Sefna restores an sRGB target without the curves.
        QTest::addRow("%s sRGB, no response", cls)
            << cls << TargetKind::SRGB << inverse << true << (QByteArray(cls) == "Sefna");
    }
}

void TestModelControls::canCreateCalibration()
{
    QFETCH(QString, cls);
    QFETCH(TargetKind, kind);
    QFETCH(int, missingCurve);
    QFETCH(bool, dated);
    QFETCH(bool, can);
    CTargetValue target = targetOf(kind);
    // The stored result starts complete and then loses at most a curve or its date, so a refusal
    // can be traced to the one thing that the row took away.
    CAdjustValue result = storedResult(Controls(), target);
    if (missingCurve >= 0)
        result.colorValue.curves[missingCurve].setValid(false);
    if (!dated)
        result.calibrationDateTime = QDateTime();
    // The result is changed before this call because the class judges the stored data as it
    // stands, together with the target kind.
    QCOMPARE(makeMonitor(cls)->CanCreateCalibration(&result, &target), can);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestModelControls)
#include "tst_model_controls.moc"
