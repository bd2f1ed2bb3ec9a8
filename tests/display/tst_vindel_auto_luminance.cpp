// The two auto-luminance generations of the Vindel series against their
// simulated models: restore and check of stored calibrations for native,
// gamma 2.2 and sRGB targets, software gains in the top of each table channel,
// the serial-number and brightness rules, analog inputs, the set-ups for sRGB
// and calibration, and the mode code of the second generation.

#include "vindel_bench.h"

#include "display/models/lcd_vindel_series_auto_luminance.h"
#include "display/models/lcd_vindel_series_auto_luminance_2nd_gen.h"

#include <QTest>

using namespace lumenvale;
using namespace lumenvale::sim;
using namespace desktest;
using namespace vindeltest;

namespace {

using AutoLuminance = CDDCMonitor_LCDVindelSeriesAutoLuminance;
using SecondGen = CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen;
// Distance between the first entries of two channels in the table's index space. It stays 0x400
// even when a channel has fewer entries: with 256 entries, green still starts at 1024 and blue at
// 2048.
constexpr unsigned kStride = 0x400;

// The capability string of the model with another table size named.
QByteArray withTableSize(const QByteArray &caps, const char *size)
{
    // Replaces everything from "size(" through the next closing bracket, so the string must
    // contain such an entry. The size is written in hexadecimal and counts all three channels:
    // "400" is 1024 entries, which leaves 341 for each channel, and "F" is 15, which leaves 5.
    QByteArray out = caps;
    const qsizetype at = out.indexOf("size(");
    const qsizetype end = out.indexOf(')', at);
    return out.replace(at, end - at + 1, QByteArray("size(") + size + ")");
}

// Start indexes of the table chunks written.
std::vector<unsigned> chunkStarts(const std::vector<Bytes> &requests)
{
    std::vector<unsigned> out;
    for (const Bytes &r : requests) {
        // The length is tested first because shorter requests have no start index. The index is
        // sent high byte first: 0x07 and 0xF0 give 2032, the start of green's top chunk in a table
        // of 1024 entries a channel.
        if (r.size() >= 4 && r[0] == 0xC2 && r[1] == kTableWrite)
            out.push_back(r[2] * 256u + r[3]);
    }
    return out;
}

// Waits of a restore, the save command's own 200 ms included: the preset;
// unless sRGB the gains (or their maxima) and gamma mode 1 or the upload's
// gamma mode 6, (0x2F9,) refresh and saves; the settings saved at the end.
std::vector<int> restoreWaits(Target kind, bool smallTable)
{
    // For sRGB the list is just 2000, 200, 2000. Native adds three gain waits and one for the
    // gamma mode, which comes to 7700 ms in all. Gamma 2.2 adds the upload to that, with one more
    // 500 ms wait on the small table. The order matters, since the tests compare whole lists.
    std::vector<int> w = {2000};
    if (kind != Target::SRGB)
        w.insert(w.end(), {500, 500, 500, 2000});
    if (kind == Target::Gamma22) {
        if (smallTable)
            w.push_back(500);
        w.insert(w.end(), {1500, 200, 3000, 200, 2000});
    }
    w.insert(w.end(), {200, 2000});
    return w;
}

} // namespace

// Lets the Target enum travel through test columns and QFETCH. The macro specializes a Qt
// template, so it has to stand outside every namespace.
Q_DECLARE_METATYPE(Target)

class TestVindelAutoLuminance : public QObject
{
    Q_OBJECT

private slots:
    // There is no init or cleanup here: each test builds its own Bench, and most call clear() just
    // before the action under test so that steps, waits and requests cover that action alone.
    void restoreThenCheck_data();
    void restoreThenCheck();
    void autoLuminanceOnABrightnessRuleModel();
    void checkRewritesTheGamutMode();
    void serialNumberRule_data();
    void serialNumberRule();
    void analogInput();
    void softwareGains_data();
    void softwareGains();
    void softwareGainWithoutATable_data();
    void softwareGainWithoutATable();
    void linearTableFromSoftwareGains_data();
    void linearTableFromSoftwareGains();
    void setUps_data();
    void setUps();
    void autoLuminanceUnsupported();
    void autoContrast();
    void gamutChoice_data();
    void gamutChoice();
    void canCreateCalibration();

    void secondGenRestoreThenCheck_data();
    void secondGenRestoreThenCheck();
    void secondGenSetUps_data();
    void secondGenSetUps();
    void secondGenNativeIsALinearTable();
};

void TestVindelAutoLuminance::restoreThenCheck_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("size"); // named in the capability string instead
    QTest::addColumn<unsigned>("entries");
    QTest::addColumn<Target>("kind");
    QTest::addColumn<int>("gainMode");
    QTest::addColumn<int>("steps");

    // Steps: begin, preset, gamut mode, brightness, contrast; gains two
    // (software gains three) and one more; native gamma mode one, a table
    // four and one per chunk; EndColorAdjustment three and one after it; the
    // end seven.
    struct Model
    {
        const char *file;
        const char *size;
        unsigned entries;
    };
    // The third entry is the first model with a smaller table named in its capability string. It
    // gives a channel length that is not a multiple of 16, so the last chunk of each channel is
    // only partly filled.
    for (Model m : {Model {"vindel-al.json", "", 1024}, Model {"vindel-al-65501.json", "", 256},
                    Model {"vindel-al.json", "400", 341}}) {
        // Chunks hold 16 entries and are counted per channel, rounded up: 1024 entries make 64
        // chunks a channel and 192 in all, 256 make 48, and 341 make 22 a channel and 66 in all.
        const int chunks = 3 * int((m.entries + 15) / 16);
        for (int mode : {0, 1}) {
            // The 20 steps are five up to the contrast, three for the gains, one for the gamma
            // mode, four around EndColorAdjustment and seven at the end. Software gains add one.
            QTest::addRow("%s %u native mode %d", m.file, m.entries, mode)
                << m.file << QByteArray(m.size) << m.entries << Target::Native << mode << 20 + mode;
            // The table's four steps take the place of the single gamma mode step, which turns 20
            // into 23 before the chunks are added: 215 for 1024 entries in gain mode 0.
            QTest::addRow("%s %u gamma 2.2 mode %d", m.file, m.entries, mode)
                << m.file << QByteArray(m.size) << m.entries << Target::Gamma22 << mode
                << 23 + mode + chunks;
        }
        // sRGB has neither gain nor gamma steps, so 5 + 4 + 7 = 16 remain. It needs no row for
        // gain mode 1.
        QTest::addRow("%s %u sRGB", m.file, m.entries)
            << m.file << QByteArray(m.size) << m.entries << Target::SRGB << 0 << 16;
    }
}

// Restores a stored result, compares the simulated monitor with it, then lets a new object check
// the same result. After that single values are changed behind the object's back to see the check
// give 0 for a difference and -1 for a failed read.
void TestVindelAutoLuminance::restoreThenCheck()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, size);
    QFETCH(unsigned, entries);
    QFETCH(Target, kind);
    QFETCH(int, gainMode);
    QFETCH(int, steps);

    Bench<AutoLuminance> b(qPrintable(file), freshSerial("23L"), true);
    // The table size is taken from the capability string, so the altered string has to be set
    // before the restore.
    if (!size.isEmpty()) {
        const QByteArray caps = withTableSize(b.sim->model().capabilities, size.constData());
        QCOMPARE(b.monitor->SetCapabilityString(caps.constData()), 0);
    }
    // Kept to tell the controls a restore must leave alone from those it sets.
    const LightState before = b.light();
    CAdjustValue result = storedResult();
    result.autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
    unsigned gains[3] = {128, 200, 180};
    // In operation mode 1 the gains are table values up to 1023 and no longer settings of the gain
    // controls. The copy in gains serves as the expectation further down.
    if (gainMode == 1) {
        // Software gains, in table units.
        result.SetRGBGainOperationMode(1);
        result.gainRed = gains[0] = 1000;
        result.gainGreen = gains[1] = 950;
        result.gainBlue = gains[2] = 900;
    }
    CTargetValue t = target(kind);
    const bool sRGB = kind == Target::SRGB;
    const bool native = kind == Target::Native;

    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    // A restore announces one number, which here depends on the target alone. The chunks of a
    // table show up in b.steps but not in it.
    QCOMPARE(b.announced, std::vector<unsigned> {sRGB ? 17u : native ? 18u : 21u});
    QCOMPARE(b.steps, steps);
    QCOMPARE(b.settleWaits(), restoreWaits(kind, entries == 256));
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));
    QCOMPARE(b.monitor->GetRGBGainOperationMode(), unsigned(gainMode));

    const LightState light = b.light();
    QCOMPARE(b.vcp(0x14), 5u);
    QCOMPARE(light.brightness.value, 64u);
    QCOMPARE(light.contrast.value, 45u);
    // Gamut mode is 1 for sRGB and 2 for the other targets. Code 0x2A3 holds the auto-luminance
    // mode, where 2 goes with a result that does not use it and 3 with one that does.
    QCOMPARE(b.vcp(0x2A2), sRGB ? 1u : 2u);
    QCOMPARE(b.vcp(0x2A3), 2u);
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x257), 50u);
    for (unsigned code : {0x6C, 0x6E, 0x70})
        QCOMPARE(b.vcp(code), 0u);
    // An sRGB restore leaves the gamma mode as it found it; native selects mode 1, and an uploaded
    // table needs mode 6 to take effect.
    QCOMPARE(light.gammaMode, sRGB ? before.gammaMode : native ? 1u : 6u);
    for (int c = 0; c < 3; ++c) {
        // Three cases: sRGB does not touch the gain controls, software gains need them at their
        // maximum because the table does the scaling, and otherwise they take the stored gains.
        const unsigned want = sRGB ? before.gains[c].value
            : gainMode == 1        ? light.gains[c].maximum
                                   : gains[c];
        QCOMPARE(light.gains[c].value, want);
    }
    const bool table = !sRGB && !native;
    QCOMPARE(b.sim->state().gammaTableSaves, table ? 1 : 0);
    // A table restore saves the settings twice, once after the table was saved and once at the
    // end. These are the two pairs of 200 and 2000 ms in restoreWaits; the pair of 200 and 3000 ms
    // is the table's own save.
    QCOMPARE(b.sim->state().settingsSaves, table ? 2 : 1);
    if (table) {
        for (int c = 0; c < 3; ++c) {
            // Software gains scale their channel, else the full scale does.
            const double scale = gainMode == 1 ? gains[c] : 1023.0;
            for (unsigned i : sampleIndexes(entries))
                QCOMPARE(unsigned(light.lut[c][i]), expectedEntry(result, c, i, entries, scale));
            // A table that is shorter than the monitor's must not spill over: with 341 entries
            // named, everything from entry 341 to the end of each simulated channel keeps its old
            // content.
            for (int i = int(entries); i < light.lutEntries; ++i)
                QCOMPARE(light.lut[c][i], before.lut[c][i]);
        }
    } else {
        QCOMPARE(b.tableWrites(), 0);
    }

    // A fresh object, as the check-and-restore thread has, checks the result.
    b.freshMonitor();
    // The new object knows nothing of the altered capability string, so it is set again.
    if (!size.isEmpty()) {
        const QByteArray caps = withTableSize(b.sim->model().capabilities, size.constData());
        QCOMPARE(b.monitor->SetCapabilityString(caps.constData()), 0);
    }
    b.clear();
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);
    QCOMPARE(b.announced, std::vector<unsigned> {11});
    QCOMPARE(b.steps, sRGB ? 6 : 11);
    // The check takes the gain operation mode over from the result, since the new object had not
    // been told it.
    QCOMPARE(b.monitor->GetRGBGainOperationMode(), unsigned(gainMode));
    // The green gain now reads 950 from the object, although the monitor's own control stands at
    // its maximum. The check thus also brings the software gains back.
    if (gainMode == 1) {
        unsigned current = 0, maximum = 0;
        QCOMPARE(b.monitor->GetGreenGain(&current, &maximum), 0);
        QCOMPARE(current, 950u);
    }

    // A difference of one is enough to fail. Each change is undone before the next, so that every
    // 0 has a single cause, and the final 1 proves that nothing was left altered.
    b.changeInStateFile(0x12, 46);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    b.changeInStateFile(0x12, 45);
    b.changeInStateFile(0x6E, 3);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    b.changeInStateFile(0x6E, 0);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);

    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x14));
    // A monitor that does not answer gives -1, which callers can tell from 0, a monitor that
    // answered with other settings.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), -1);
}

void TestVindelAutoLuminance::autoLuminanceOnABrightnessRuleModel()
{
    // Its brightness reads 65501 at most: with auto luminance on it says
    // nothing, and the check leaves it at 0.
    Bench<AutoLuminance> b("vindel-al-65501.json", freshSerial("23B"), true);
    CAdjustValue result = storedResult();
    result.autoLuminanceState = CAdjustValue::AutoLuminanceUsed;
    CTargetValue t = target(Target::Native);
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    QCOMPARE(b.vcp(0x2A3), 3u);
    // A brightness far from the stored 64 must not fail the check while auto luminance is on.
    b.changeInStateFile(0x10, 41000);
    b.clear();
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);
    QCOMPARE(b.written(0x10), std::optional<unsigned>(0));
    QCOMPARE(b.light().brightness.value, 0u);

    // Without auto luminance in the result the mode must read off.
    result.autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
    // The monitor is still in mode 3 from the restore, which contradicts a result that does not
    // use auto luminance.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);

    // Another model: its brightness is compared and never written.
    Bench<AutoLuminance> other("vindel-al.json", freshSerial("23C"), true);
    result.autoLuminanceState = CAdjustValue::AutoLuminanceUsed;
    QCOMPARE(other.monitor->SetToAdjustValue(&result, &t), 0);
    other.clear();
    QCOMPARE(other.monitor->IsAdjustedToSettings(&result, &t), 1);
    QVERIFY(!other.written(0x10));
    // On this model the brightness counts even with auto luminance on, so 63 in place of 64 fails.
    other.changeInStateFile(0x10, 63);
    QCOMPARE(other.monitor->IsAdjustedToSettings(&result, &t), 0);
}

// The check is not purely a reading operation. It writes the gamut mode that belongs to the
// target, and does so even in a run that ends with 0.
void TestVindelAutoLuminance::checkRewritesTheGamutMode()
{
    Bench<AutoLuminance> b("vindel-al.json", freshSerial("23G"), true);
    CAdjustValue result = storedResult();
    result.autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
    CTargetValue t = target(Target::Gamma22);
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    b.changeInStateFile(0x2A2, 1);
    // The wrong preset makes the check fail. The gamut mode alone would not, because it is put
    // right on the way.
    b.changeInStateFile(0x14, 3);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    QCOMPARE(b.vcp(0x2A2), 2u);
}

void TestVindelAutoLuminance::serialNumberRule_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("supported");
    // The rule needs both the model's code and a serial number ending in J, in either case. The
    // last two rows each drop one half of it and keep auto luminance.
    QTest::newRow("rule code, J") << "vindel-al-j.json"
                                  << "23A0014J" << false;
    QTest::newRow("rule code, j") << "vindel-al-j.json"
                                  << "23A0015j" << false;
    QTest::newRow("rule code, K") << "vindel-al-j.json"
                                  << "23A0016K" << true;
    QTest::newRow("other code, J") << "vindel-al.json"
                                   << "23A0017J" << true;
}

void TestVindelAutoLuminance::serialNumberRule()
{
    QFETCH(QString, file);
    QFETCH(QString, serial);
    QFETCH(bool, supported);
    Bench<AutoLuminance> b(qPrintable(file), serial);
    QCOMPARE(b.monitor->IsAutoLumianceModeSupported(), supported);
    QCOMPARE(b.monitor->GetMonitorSerialNumber(), serial);

    // A monitor without auto luminance keeps its mode through a restore, and
    // its check does not look at it.
    CAdjustValue result = storedResult();
    result.autoLuminanceState = CAdjustValue::AutoLuminanceUsed;
    CTargetValue t = target(Target::Native);
    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    // The mode is written exactly where it is supported; elsewhere the request to use auto
    // luminance is passed over without an error.
    QCOMPARE(b.written(0x2A3).has_value(), supported);
    // With auto luminance marked as not applicable, a supporting monitor, left in mode 3 by the
    // restore, fails the check, while one under the serial-number rule passes because its mode is
    // not compared.
    result.autoLuminanceState = CAdjustValue::AutoLuminanceNotApplicable;
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), supported ? 0 : 1);
}

void TestVindelAutoLuminance::analogInput()
{
    Bench<AutoLuminance> b("vindel-al-analog.json", freshSerial("23D"), true);
    // The EDID is read first so that the object knows its input is analog before the restore has
    // to choose its writes.
    QCOMPARE(b.monitor->ReadEDID(), 0);
    QCOMPARE(b.monitor->GetIsDigitalVideoInterface(), 0);
    CAdjustValue result = storedResult();
    result.autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
    CTargetValue t = target(Target::Native);
    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    // The same number of steps as on a digital input, without its writes.
    QCOMPARE(b.steps, 20);
    QVERIFY(!b.written(0x257));
    QVERIFY(!b.written(0x6C));
    QCOMPARE(b.vcp(0x254), 0u);
    // On a digital input a value other than 0 in these codes fails the check, as restoreThenCheck
    // shows with 0x6E. Here the 12 must go unnoticed.
    b.changeInStateFile(0x6C, 12);
    b.clear();
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);
    // Four steps stand for what a digital input checks in two.
    QCOMPARE(b.steps, 13);
}

void TestVindelAutoLuminance::softwareGains_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<unsigned>("top"); // first of the channel's top 16 entries
    // The top chunk always ends with the channel, so it starts at entries minus 16: 1024 gives
    // 1008, 256 gives 240 and 341 gives 325, which is not on a multiple of 16.
    QTest::newRow("3 x 1024") << "vindel-al.json" << QByteArray() << 1008u;
    QTest::newRow("3 x 256") << "vindel-al-65501.json" << QByteArray() << 240u;
    QTest::newRow("3 x 341") << "vindel-al.json" << QByteArray("400") << 325u;
}

void TestVindelAutoLuminance::softwareGains()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, size);
    QFETCH(unsigned, top);
    Bench<AutoLuminance> b(qPrintable(file));
    if (!size.isEmpty()) {
        const QByteArray caps = withTableSize(b.sim->model().capabilities, size.constData());
        QCOMPARE(b.monitor->SetCapabilityString(caps.constData()), 0);
    }
    // Fills the table from the gain controls before the copy in before is taken, so that the
    // comparison below sees only what the three software gains change.
    QCOMPARE(b.monitor->InitLUTUsingRGBGainValues(), 0);
    QCOMPARE(b.monitor->SetRGBGainOperationMode(1), 0);
    const LightState before = b.light();
    b.clear();
    unsigned values[3] = {1001, 902, 803};
    QCOMPARE(b.monitor->SetRedGain(&values[0]), 0);
    QCOMPARE(b.monitor->SetGreenGain(&values[1]), 0);
    QCOMPARE(b.monitor->SetBlueGain(&values[2]), 0);
    // Each gain costs one chunk and no more. With 1024 entries the starts are 1008, 2032 and 3056;
    // with 256 they are 240, 1264 and 2288.
    QCOMPARE(chunkStarts(b.requests()),
             (std::vector<unsigned> {top, kStride + top, 2 * kStride + top}));
    // Every gain refreshes the table on its own and waits 1500 ms, and nothing goes to the red
    // gain control at 0x16.
    QCOMPARE(b.sim->state().gammaTableRefreshes, 3);
    QCOMPARE(b.settleWaits(), (std::vector<int> {1500, 1500, 1500}));
    QVERIFY(!b.written(0x16));
    const LightState light = b.light();
    for (int c = 0; c < 3; ++c) {
        // All 16 top entries take the gain as a flat value, while the entry just below keeps its
        // content.
        for (unsigned i = top; i < top + 16; ++i)
            QCOMPARE(unsigned(light.lut[c][i]), values[c]);
        QCOMPARE(light.lut[c][top - 1], before.lut[c][top - 1]);
        // The entry above the chunk exists only where the simulated channel is longer than the
        // table in use; with 1024 entries, top + 16 is already past the end.
        if (int(top) + 16 < light.lutEntries)
            QCOMPARE(light.lut[c][top + 16], before.lut[c][top + 16]);
        QCOMPARE(light.gains[c].value, before.gains[c].value);
    }
    unsigned current = 0, maximum = 0;
    QCOMPARE(b.monitor->GetBlueGain(&current, &maximum), 0);
    QCOMPARE(current, 803u);
    // Software gains are measured in table units, so the maximum is 1023. In mode 0 below, the
    // same getter family reports the control's 255.
    QCOMPARE(maximum, 1023u);

    // Operation mode 0: the gain control and its wait.
    QCOMPARE(b.monitor->SetRGBGainOperationMode(0), 0);
    b.clear();
    unsigned value = 99;
    QCOMPARE(b.monitor->SetRedGain(&value), 0);
    QCOMPARE(b.written(0x16), std::optional<unsigned>(99));
    QCOMPARE(b.settleWaits(), std::vector<int> {500});
    QCOMPARE(b.monitor->GetRedGain(&current, &maximum), 0);
    QCOMPARE(current, 99u);
    QCOMPARE(maximum, 255u);
}

void TestVindelAutoLuminance::softwareGainWithoutATable_data()
{
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<int>("rc");
    // The 0 in this row is not a return value to expect. It marks the case where the test wants a
    // negative error other than -1, because the failure came from the link and not from the table
    // size.
    QTest::newRow("capability string unreadable") << true << QByteArray() << 0;
    QTest::newRow("no table named") << false << QByteArray() << -1;
    // The hexadecimal F names 15 entries, 5 for each channel, too few for a chunk of 16.
    QTest::newRow("5 entries a channel") << false << QByteArray("F") << -1;
}

void TestVindelAutoLuminance::softwareGainWithoutATable()
{
    QFETCH(bool, readFails);
    QFETCH(QByteArray, size);
    QFETCH(int, rc);
    Bench<AutoLuminance> b("vindel-al.json");
    if (readFails) {
        FaultRule rule;
        rule.kind = FaultKind::NoReply;
        // Opcode 0xF3 asks for the capability string. With no reply to it at any time, the table
        // size cannot be learned.
        rule.match.opcode = 0xF3;
        rule.times = FaultRule::kAlways;
        b.sim->faults().add(rule);
    } else {
        QByteArray caps = b.sim->model().capabilities;
        // For a string without a table, everything from "gamma_table(" on is cut off and one
        // bracket is added to close the string again.
        if (size.isEmpty())
            caps = caps.left(caps.indexOf("gamma_table(")) + ")";
        else
            caps = withTableSize(caps, size.constData());
        QCOMPARE(b.monitor->SetCapabilityString(caps.constData()), 0);
    }
    QCOMPARE(b.monitor->SetRGBGainOperationMode(1), 0);
    b.clear();
    unsigned value = 700;
    const int got = b.monitor->SetGreenGain(&value);
    if (rc == 0)
        QVERIFY(got < 0 && got != -1);
    else
        QCOMPARE(got, rc);
    // The size has to be known before anything is sent, so in all three rows the monitor's table
    // is neither written nor refreshed.
    QCOMPARE(b.tableWrites(), 0);
    QCOMPARE(b.sim->state().gammaTableRefreshes, 0);
    // The value is kept as the current software gain all the same.
    unsigned current = 0, maximum = 0;
    QCOMPARE(b.monitor->GetGreenGain(&current, &maximum), 0);
    QCOMPARE(current, 700u);

    // The same holds for an object bound to no monitor: setting the gain fails, yet the getter
    // afterwards succeeds with the value kept in the object.
    AutoLuminance unbound;
    QCOMPARE(unbound.SetRGBGainOperationMode(1), 0);
    QCOMPARE(unbound.SetBlueGain(&value), CDDCMonitor::kNoControlObject);
    QCOMPARE(unbound.GetBlueGain(&current, &maximum), 0);
    QCOMPARE(current, 700u);
}

void TestVindelAutoLuminance::linearTableFromSoftwareGains_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned>("entries");
    QTest::addColumn<std::vector<int>>("waits");
    // 768 entries: gamma mode 6 and 0x2F9 here, and again by the upload.
    QTest::newRow("3 x 256") << "vindel-al-65501.json" << 256u
                             << std::vector<int> {2000, 500, 2000, 500, 1500, 200, 3000, 200, 2000};
    QTest::newRow("3 x 1024") << "vindel-al.json" << 1024u
                              << std::vector<int> {2000, 1500, 200, 3000, 200, 2000};
}

// Sets three software gains, then asks for a straight line in each channel that ends at that
// channel's gain. The line replaces the flat top chunks which the gains themselves had written.
void TestVindelAutoLuminance::linearTableFromSoftwareGains()
{
    QFETCH(QString, file);
    QFETCH(unsigned, entries);
    QFETCH(std::vector<int>, waits);
    Bench<AutoLuminance> b(qPrintable(file));
    QCOMPARE(b.monitor->InitLUTUsingRGBGainValues(), 0);
    QCOMPARE(b.monitor->SetRGBGainOperationMode(1), 0);
    unsigned values[3] = {1000, 950, 900};
    QCOMPARE(b.monitor->SetRedGain(&values[0]), 0);
    QCOMPARE(b.monitor->SetGreenGain(&values[1]), 0);
    QCOMPARE(b.monitor->SetBlueGain(&values[2]), 0);
    // Setting the gains has already refreshed the table three times; clearing here keeps those
    // waits out of the list.
    b.clear();
    QCOMPARE(b.monitor->SetMonitorToLinearLUTUsingRGBGains(), 0);
    QCOMPARE(b.settleWaits(), waits);
    const LightState light = b.light();
    QCOMPARE(light.gammaMode, 6u);
    const unsigned gains[3] = {1000, 950, 900};
    for (int c = 0; c < 3; ++c) {
        for (unsigned i : sampleIndexes(entries))
            QCOMPARE(unsigned(light.lut[c][i]), i * gains[c] / (entries - 1));
    }
}

void TestVindelAutoLuminance::setUps_data()
{
    QTest::addColumn<bool>("sRGB");
    QTest::addColumn<unsigned>("modeBefore");
    QTest::addColumn<unsigned>("modeAfter");
    QTest::addColumn<int>("steps");
    // Modes 4 and 5 are brought to 3, while 2 and 3 stay as they were. The two set-ups also differ
    // in their steps, seven for sRGB and three for calibration.
    QTest::newRow("sRGB, mode 4") << true << 4u << 3u << 7;
    QTest::newRow("sRGB, mode 2") << true << 2u << 2u << 7;
    QTest::newRow("calibration, mode 5") << false << 5u << 3u << 3;
    QTest::newRow("calibration, mode 3") << false << 3u << 3u << 3;
}

// Both set-ups leave the same values in most controls and differ in preset and gamut mode: preset
// 1 with gamut 1 for sRGB, preset 11 with gamut 2 for calibration.
void TestVindelAutoLuminance::setUps()
{
    QFETCH(bool, sRGB);
    QFETCH(unsigned, modeBefore);
    QFETCH(unsigned, modeAfter);
    QFETCH(int, steps);
    Bench<AutoLuminance> b("vindel-al.json", freshSerial("23S"), true);
    b.changeInStateFile(0x2A3, modeBefore);
    CTargetValue t = target(Target::Gamma22);
    b.clear();
    QCOMPARE(sRGB ? b.monitor->ConfigureMonitorControlsForsRGBMode()
                  : b.monitor->ConfigureMonitorControlsForCalibration(&t),
             0);
    QCOMPARE(b.steps, steps);
    QCOMPARE(b.vcp(0x2A3), modeAfter);
    QCOMPARE(b.vcp(0x2A2), sRGB ? 1u : 2u);
    QCOMPARE(b.vcp(0x14), sRGB ? 1u : 11u);
    QCOMPARE(b.vcp(0x254), 0u);
    QCOMPARE(b.vcp(0x233), 1u);
    QCOMPARE(b.vcp(0x257), 50u);
    for (unsigned code : {0x6C, 0x6E, 0x70})
        QCOMPARE(b.vcp(code), 0u);

    // A preset the monitor rejects ends the sRGB set-up at once.
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x14));
    b.clear();
    if (sRGB) {
        QVERIFY(b.monitor->ConfigureMonitorControlsForsRGBMode() < 0);
        // No gamut mode was sent, so the preset comes before it and its failure stops the rest.
        // The calibration set-up below goes on after the same failure and still returns 0.
        QVERIFY(!b.written(0x2A2));
    } else {
        QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&t), 0);
    }
}

void TestVindelAutoLuminance::autoLuminanceUnsupported()
{
    // A plain Vindel has no 0x2A2 or 0x2A3.
    Bench<AutoLuminance> b("vindel.json");
    unsigned mode = 7;
    // Both generations answer -1 on a monitor without the code, and report the mode as
    // unsupported.
    QCOMPARE(b.monitor->GetAutoLumianceMode(&mode), -1);
    QVERIFY(!b.monitor->IsAutoLumianceModeSupported());
    b.clear();
    CTargetValue t = target(Target::Gamma22);
    // The missing codes do not make the set-up fail; the gamut mode is simply not sent.
    QCOMPARE(b.monitor->ConfigureMonitorControlsForCalibration(&t), 0);
    QVERIFY(!b.written(0x2A2));

    Bench<SecondGen> second("vindel.json");
    QCOMPARE(second.monitor->GetAutoLumianceMode(&mode), -1);
    QVERIFY(!second.monitor->IsAutoLumianceModeSupported());
}

void TestVindelAutoLuminance::autoContrast()
{
    Bench<AutoLuminance> b("vindel-al.json");
    b.clear();
    QCOMPARE(b.monitor->PerformAutoContrast(), 0);
    // Each request carries a two-byte code and a two-byte value, high byte first: code 0x263 set
    // to 1, then 0x237 set to 1. The pair shares a single wait of 1000 ms.
    const std::vector<Bytes> wanted = {{0xC8, 0x02, 0x63, 0x00, 0x01},
                                       {0xC8, 0x02, 0x37, 0x00, 0x01}};
    QCOMPARE(b.requests(), wanted);
    QCOMPARE(b.settleWaits(), std::vector<int> {1000});

    Bench<SecondGen> second("vindel-al2.json");
    second.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x263));
    second.clear();
    // The second write depends on the first, so a failure at 0x263 ends the call with an error
    // before 0x237 is sent.
    QVERIFY(second.monitor->PerformAutoContrast() < 0);
    QVERIFY(!second.written(0x237));
}

void TestVindelAutoLuminance::gamutChoice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("secondGen");
    QTest::addColumn<int>("mode");
    // The gamut mode differs between models of one class, so it follows from the monitor and not
    // from the generation.
    QTest::newRow("0x2317") << "vindel-al.json" << false << 1;
    QTest::newRow("0x2318") << "vindel-al-analog.json" << false << 1;
    QTest::newRow("0x2319") << "vindel-al-65501.json" << false << 1;
    QTest::newRow("0x2314") << "vindel-al-j.json" << false << 0;
    QTest::newRow("0x2321") << "vindel-al2.json" << true << 2;
    QTest::newRow("0x2323") << "vindel-al2-no21a.json" << true << 0;
}

void TestVindelAutoLuminance::gamutChoice()
{
    QFETCH(QString, file);
    QFETCH(bool, secondGen);
    QFETCH(int, mode);
    if (secondGen) {
        Bench<SecondGen> b(qPrintable(file));
        QCOMPARE(int(b.monitor->GetSupportedColorGamutMode()), mode);
        // These three answers belong to the generation: the first generation gives the opposite to
        // each of them, whatever the model.
        QVERIFY(b.monitor->MonitorSupportsAutoLuminanceInNativeGammaMode());
        QVERIFY(b.monitor->MonitorSupportsColorAdjustmentInsRGBGamutMode());
        QVERIFY(!b.monitor->MonitorNeedsLinearLUTsSendingInAutoLuminanceMode());
    } else {
        Bench<AutoLuminance> b(qPrintable(file));
        QCOMPARE(int(b.monitor->GetSupportedColorGamutMode()), mode);
        QVERIFY(b.monitor->MonitorNeedsLinearLUTsSendingInAutoLuminanceMode());
        QVERIFY(!b.monitor->MonitorSupportsAutoLuminanceInNativeGammaMode());
        QVERIFY(!b.monitor->MonitorSupportsColorAdjustmentInsRGBGamutMode());
    }
}

void TestVindelAutoLuminance::canCreateCalibration()
{
    CAdjustValue result = storedResult();
    // Only the inverse curves are made invalid. sRGB and native targets do without a table
    // computed from them, so they can still be created, whereas gamma 2.2 cannot.
    for (int c = 0; c < 3; ++c)
        result.colorValue.curves[CColorValue::kCurveInverse + c].setValid(false);
    AutoLuminance first;
    SecondGen second;
    // The casts give both list entries one pointer type, without which the loop's list could not
    // be deduced.
    for (CDDCMonitor *monitor :
         {static_cast<CDDCMonitor *>(&first), static_cast<CDDCMonitor *>(&second)}) {
        CTargetValue sRGB = target(Target::SRGB);
        CTargetValue native = target(Target::Native);
        CTargetValue gamma = target(Target::Gamma22);
        QVERIFY(monitor->CanCreateCalibration(&result, &sRGB));
        QVERIFY(monitor->CanCreateCalibration(&result, &native));
        QVERIFY(!monitor->CanCreateCalibration(&result, &gamma));
    }
}

// --- second generation -------------------------------------------------------------

void TestVindelAutoLuminance::secondGenRestoreThenCheck_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned>("entries");
    QTest::addColumn<Target>("kind");
    QTest::addColumn<bool>("modeCode"); // the monitor offers 0x21A
    QTest::addColumn<int>("steps");
    QTest::addColumn<unsigned>("announced");
    QTest::addColumn<std::vector<int>>("waits");

    // An sRGB restore of this generation has no preset step, so its waits begin with the gains and
    // not with the 2000 ms of a preset.
    const std::vector<int> sRGBWaits = {500, 500, 500, 200, 2000};
    const std::vector<int> resetWaits = {2000, 500, 500, 500, 2000, 1500, 200, 2000};
    const std::vector<int> tableWaits = {2000, 500,  500, 500,  2000, 1500,
                                         200,  3000, 200, 2000, 200,  2000};
    std::vector<int> smallTableWaits = tableWaits;
    // Position 5 lies between the 2000 ms of gamma mode 6 and the 1500 ms of the refresh, which is
    // where the small table has its extra 500 ms wait.
    smallTableWaits.insert(smallTableWaits.begin() + 5, 500);
    // A native line on 768 entries: gamma mode 6 before the line and again
    // by its upload.
    std::vector<int> smallLineWaits = smallTableWaits;
    // Inserted at position 4, directly after the three gain waits, so two waits of 2000 ms stand
    // in a row. The list is copied from the small table's, so any change to tableWaits reaches it
    // as well.
    smallLineWaits.insert(smallLineWaits.begin() + 4, 2000);

    // Steps: sRGB mode code, auto luminance, gamut mode, brightness,
    // contrast, red, green; otherwise mode code, begin, preset, gamut mode and
    // five controls, then the native line (2 for the table reset) and one,
    // or a table of four and one per chunk; EndColorAdjustment three; the end
    // eight.
    QTest::newRow("3 x 1024 native (table reset)")
        << "vindel-al2.json" << 1024u << Target::Native << true << 23 << 19u << resetWaits;
    // Here the announced number does grow with the table: 3072 / 16 + 22 = 214 for the large one
    // and 70 for the small one. The native rows announce 19 both with a table reset and with a
    // full line.
    QTest::newRow("3 x 1024 gamma 2.2") << "vindel-al2.json" << 1024u << Target::Gamma22 << true
                                        << 24 + 192 << 3072u / 16 + 22 << tableWaits;
    QTest::newRow("3 x 1024 sRGB")
        << "vindel-al2.json" << 1024u << Target::SRGB << true << 15 << 16u << sRGBWaits;
    // Nine steps up to the controls, five and one per chunk for the line, one after it, three for
    // EndColorAdjustment and eight at the end make 74.
    QTest::newRow("3 x 256 native (line)")
        << "vindel-al2-768.json" << 256u << Target::Native << true << 9 + 5 + 48 + 1 + 3 + 8 << 19u
        << smallLineWaits;
    QTest::newRow("3 x 256 gamma 2.2") << "vindel-al2-768.json" << 256u << Target::Gamma22 << true
                                       << 24 + 48 << 768u / 16 + 22 << smallTableWaits;
    QTest::newRow("3 x 256 sRGB") << "vindel-al2-768.json" << 256u << Target::SRGB << true << 15
                                  << 16u << sRGBWaits;
    QTest::newRow("no mode code, gamma 2.2") << "vindel-al2-no21a.json" << 1024u << Target::Gamma22
                                             << false << 24 + 192 << 3072u / 16 + 22 << tableWaits;
    QTest::newRow("no mode code, sRGB")
        << "vindel-al2-no21a.json" << 1024u << Target::SRGB << false << 15 << 16u << sRGBWaits;
}

void TestVindelAutoLuminance::secondGenRestoreThenCheck()
{
    QFETCH(QString, file);
    QFETCH(unsigned, entries);
    QFETCH(Target, kind);
    QFETCH(bool, modeCode);
    QFETCH(int, steps);
    QFETCH(unsigned, announced);
    QFETCH(std::vector<int>, waits);

    Bench<SecondGen> b(qPrintable(file), freshSerial("23N"), true);
    const LightState before = b.light();
    CAdjustValue result = storedResult();
    result.autoLuminanceState = CAdjustValue::AutoLuminanceUsed;
    // The operation mode of the result changes nothing here.
    result.SetRGBGainOperationMode(1);
    CTargetValue t = target(kind);
    const bool sRGB = kind == Target::SRGB;
    const bool native = kind == Target::Native;

    b.clear();
    QCOMPARE(b.monitor->SetToAdjustValue(&result, &t), 0);
    QCOMPARE(b.announced, std::vector<unsigned> {announced});
    QCOMPARE(b.steps, steps);
    QCOMPARE(b.settleWaits(), waits);
    QVERIFY2(b.notes().isEmpty(), qPrintable(b.notes()));

    const LightState light = b.light();
    // The mode code is 1 for sRGB and 8 for the other targets. A monitor that does not offer it
    // must not be sent it, and the restore succeeds all the same.
    QCOMPARE(b.written(0x21A), modeCode ? std::optional<unsigned>(sRGB ? 1 : 8) : std::nullopt);
    QCOMPARE(b.vcp(0x2A2), sRGB ? 1u : 2u);
    QCOMPARE(b.vcp(0x2A3), 3u);
    // The steps of an sRGB restore contain no preset, so 11 is not a value it sets; the other
    // targets select preset 5.
    QCOMPARE(b.vcp(0x14), sRGB ? 11u : 5u);
    QCOMPARE(light.brightness.value, 64u);
    QCOMPARE(light.contrast.value, 45u);
    // The gains stay in their controls, also for sRGB.
    const unsigned gains[3] = {128, 200, 180};
    for (int c = 0; c < 3; ++c)
        QCOMPARE(light.gains[c].value, gains[c]);
    // Native also ends in gamma mode 6, unlike the first generation's mode 1, because here it is a
    // straight line in the table.
    QCOMPARE(light.gammaMode, sRGB ? before.gammaMode : 6u);
    QCOMPARE(b.vcp(0x257), 50u);
    for (unsigned code : {0x6C, 0x6E, 0x70})
        QCOMPARE(b.vcp(code), 0u);
    if (sRGB) {
        QCOMPARE(b.tableWrites(), 0);
        QCOMPARE(b.sim->state().settingsSaves, 1);
    } else {
        for (int c = 0; c < 3; ++c) {
            for (unsigned i : sampleIndexes(entries)) {
                // The line runs from 0 to 1023: with 256 entries, entry 128 is 128 * 1023 / 255 =
                // 513. With 1024 entries it gives each entry its own index, which is what the
                // table reset must leave behind.
                const unsigned want = native ? i * 1023u / (entries - 1)
                                             : expectedEntry(result, c, i, entries, 1023.0);
                QCOMPARE(unsigned(light.lut[c][i]), want);
            }
        }
    }

    b.clear();
    // The sRGB check has to read the mode code, so on a monitor without it the result is -1
    // although the restore before returned 0. Nothing is left to compare in that case, and the
    // test ends below.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), sRGB && !modeCode ? -1 : 1);
    QCOMPARE(b.announced, std::vector<unsigned> {sRGB ? 12u : 14u});
    if (sRGB && !modeCode)
        return;
    QCOMPARE(b.steps, sRGB ? 12 : 14);
    // Even with operation mode 1 in the result, the blue gain control is compared, and a
    // difference of one fails.
    b.changeInStateFile(0x1A, 181);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    b.changeInStateFile(0x1A, 180);
    b.changeInStateFile(0x2A3, 2);
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
    b.changeInStateFile(0x2A3, 3);
    // Each kind of target has its own telling value: sRGB is recognized by the mode code, the
    // others by gamma mode 6 at 0x268.
    if (sRGB) {
        b.changeInStateFile(0x21A, 8);
        QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
        b.changeInStateFile(0x21A, 1);
    } else {
        b.changeInStateFile(0x268, 1);
        QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 0);
        b.changeInStateFile(0x268, 6);
    }
    // Passes only if every change above was undone, which confirms that each 0 came from one
    // change alone.
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), 1);
    b.sim->faults().add(alwaysOnVcp(FaultKind::NoReply, 0x12));
    QCOMPARE(b.monitor->IsAdjustedToSettings(&result, &t), -1);
}

void TestVindelAutoLuminance::secondGenSetUps_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("sRGB");
    QTest::newRow("sRGB") << "vindel-al2.json" << true;
    QTest::newRow("calibration") << "vindel-al2.json" << false;
    QTest::newRow("sRGB, no mode code") << "vindel-al2-no21a.json" << true;
    QTest::newRow("calibration, no mode code") << "vindel-al2-no21a.json" << false;
}

void TestVindelAutoLuminance::secondGenSetUps()
{
    QFETCH(QString, file);
    QFETCH(bool, sRGB);
    Bench<SecondGen> b(qPrintable(file), freshSerial("23U"), true);
    // Read from the simulated monitor's own codes, so the rows need no column for it.
    const bool modeCode = b.sim->state().vcp.count(0x21A) != 0;
    b.changeInStateFile(0x2A3, 5);
    CTargetValue t = target(Target::Gamma22);
    b.clear();
    QCOMPARE(sRGB ? b.monitor->ConfigureMonitorControlsForsRGBMode()
                  : b.monitor->ConfigureMonitorControlsForCalibration(&t),
             0);
    // The count is nine for both set-ups, and also when the mode code is left out.
    QCOMPARE(b.steps, 9);
    QCOMPARE(b.written(0x21A), modeCode ? std::optional<unsigned>(sRGB ? 1 : 8) : std::nullopt);
    QCOMPARE(b.vcp(0x2A2), sRGB ? 1u : 2u);
    // The 5 put in beforehand must be brought to 3. In contrast to the first generation, neither
    // set-up touches the preset.
    QCOMPARE(b.vcp(0x2A3), 3u);
    QVERIFY(!b.written(0x14));
    for (unsigned code : {0x6C, 0x6E, 0x70})
        QCOMPARE(b.vcp(code), 0u);
}

void TestVindelAutoLuminance::secondGenNativeIsALinearTable()
{
    Bench<SecondGen> b("vindel-al2-768.json");
    // A flat table of fives for all 3 x 256 entries, so that any entry the line failed to
    // overwrite would stand out.
    std::vector<unsigned> table(768, 5);
    QCOMPARE(b.monitor->SetGammaTable(table), 0);
    b.clear();
    QCOMPARE(b.monitor->SetGammaToNative(), 0);
    QCOMPARE(b.light().gammaMode, 6u);
    const LightState light = b.light();
    for (int c = 0; c < 3; ++c) {
        // The line reaches full scale whatever the gains: entry 1 is 1023 / 255 = 4 and entry 255
        // is 1023.
        for (unsigned i : sampleIndexes(256))
            QCOMPARE(unsigned(light.lut[c][i]), i * 1023u / 255u);
    }
    QVERIFY(!b.written(0x16));

    // Where the table can be reset, that is the native response.
    Bench<SecondGen> reset("vindel-al2.json");
    reset.clear();
    QCOMPARE(reset.monitor->SetGammaToNative(), 0);
    // One write to 0x2F8 does the work of the whole upload, in two steps and without a single
    // chunk.
    QCOMPARE(reset.written(0x2F8), std::optional<unsigned>(1));
    QCOMPARE(reset.tableWrites(), 0);
    QCOMPARE(reset.steps, 2);
}

QTEST_GUILESS_MAIN(TestVindelAutoLuminance)
#include "tst_vindel_auto_luminance.moc"
