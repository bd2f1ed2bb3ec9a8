// The Dastel series against its simulated models in this process: the
// one-batch restore and its check, the known state, the set-up for a
// calibration, native primaries, the EEPROM blocks and the profile-identifier
// table inside the write protection, the backlight duty and the wait for the
// monitor's colour processing. The desk runs on the clock of the log, so a
// monitor sees exactly the time the program waited.

#include "../desk_fixture.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/models/lcd_dastel_series.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace lumenvale;
using namespace lumenvale::sim;
using namespace desktest;

namespace {

// Runs the Dastel class against simulated monitors and judges it by two things: the requests and
// waits left in the event log, and the state the monitor ends in. A test binds a model with
// bind(), which leaves the log empty, may bend the monitor's controls, EEPROM or replies, calls
// the class, and compares the log as condensed by trace() or codesRead(). This clock gives the
// desk the log's own time, so a wait of the program is also time passing for the monitor.
// cleanup() then fails a test whose monitor noted something, such as a wait that was too short.
class LogClock : public DeskClock
{
public:
    explicit LogClock(EventLog &log)
        : m_log(log)
    { }
    std::int64_t nowUs() override { return m_log.now; }
    void passUs(std::int64_t us) override
    {
        // Zero and negative amounts are dropped, so this clock can only move the log's time
        // forward.
        if (us > 0)
            m_log.now += us;
    }

private:
    EventLog &m_log;
};

// The class with a model name or a write-protection answer given by the test.
class TestDastel : public CDDCMonitor_LCDDastelSeries
{
public:
    // With the name left empty the class gives its own answer for the bound monitor. A name set by
    // a test needs no monitor at all, which is how modelNames() runs without bind().
    QString GetMonitorModelName() override
    {
        return name.isEmpty() ? CDDCMonitor_LCDDastelSeries::GetMonitorModelName() : name;
    }
    bool NeedsEEPROM_write_protect_enable() override
    {
        return writeProtect ? *writeProtect
                            : CDDCMonitor_LCDDastelSeries::NeedsEEPROM_write_protect_enable();
    }

    QString name;
    // Three states are needed: unset asks the real class, while true and false are both answers a
    // test may force. A plain bool could not tell "not forced" from "forced to false".
    std::optional<bool> writeProtect;
};

// Loads a model from the source tree, with overrides laid over the file's own values. A file that
// can't be loaded ends the whole program through qFatal, because no row that uses it could mean
// anything, and that also makes the dereference at the end valid.
MonitorModel model(const QString &file, const QJsonObject &overrides = QJsonObject())
{
    QString error;
    auto m = MonitorModel::fromFile(QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/") + file,
                                    &error, overrides);
    if (!m)
        qFatal("model %s: %s", qPrintable(file), qPrintable(error));
    return *m;
}

// Takes bytes written with or without spaces, so the tables below can group them by field: "00 ff
// 00ff" gives the four bytes 00 ff 00 ff.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Text with a space between bytes is compared instead of the raw array, so a failed comparison
// shows which byte of a block is off.
QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Upper case without prefix or leading zeros, the form used in the expected traces: 0x9D gives
// "9D" and 0x02B3 gives "2B3".
QString code(unsigned int c)
{
    return QString::number(c, 16).toUpper();
}

// What the program did, in order: "s<code>=<value>" for a VCP write,
// "w<ms>" for a wait other than the 50 ms of every exchange, "refresh",
// "save", "mode<n>" for a mode-change request and "e<address>:<bytes>" for
// an EEPROM chunk written. Reads and target-curve chunks are left out.
QString trace(const EventLog &log)
{
    QStringList out;
    for (const Event &e : log.events) {
        if (e.wait) {
            // The 50 ms that goes with an exchange is noise here, but a wait of exactly 50 ms made
            // for another reason is left out just the same, so a trace can't prove one.
            if (e.ms != 50)
                out << QStringLiteral("w%1").arg(e.ms);
            continue;
        }
        const Bytes &r = e.request;
        // Length and leading bytes together pick the kind of request. A write of C8 10 55 02 B2
        // becomes "s1055=690", as 0x02B2 is 690. For an EEPROM chunk the third byte is the data
        // size and the next two the address, so C0 02 20 88 00 followed by data becomes
        // "e8800:32".
        if (r.size() == 5 && r[0] == 0xC8)
            out << QStringLiteral("s%1=%2").arg(code(r[1] << 8 | r[2])).arg(r[3] << 8 | r[4]);
        else if (r.size() == 1 && r[0] == 0x0C)
            out << QStringLiteral("save");
        else if (r.size() == 2 && r[0] == 0xC2 && r[1] == 0x06)
            out << QStringLiteral("refresh");
        else if (r.size() == 3 && r[0] == 0xC0 && r[1] == 0x11)
            out << QStringLiteral("mode%1").arg(r[2]);
        else if (r.size() > 5 && r[0] == 0xC0 && r[1] == 0x02)
            out << QStringLiteral("e%1:%2").arg(code(r[3] << 8 | r[4])).arg(r[2]);
    }
    // Items are parted by exactly one space and an empty log gives an empty string. The tests rely
    // on both: " e" finds an EEPROM write that follows another item, and "" means nothing was
    // done.
    return out.join(QLatin1Char(' '));
}

// The VCP codes read (plain or paged gets), in order.
QList<unsigned int> codesRead(const EventLog &log)
{
    QList<unsigned int> out;
    for (const Bytes &r : log.requests()) {
        // Requests are counted whether or not the monitor answered them, so a refused or lost read
        // still appears in the list.
        if (r.size() == 3 && r[0] == 0xC6)
            out << (r[1] << 8 | r[2]);
    }
    return out;
}

// Counts the read requests themselves, so a later call that is expected to use a kept value must
// give 0.
int eepromReads(const EventLog &log)
{
    int n = 0;
    for (const Bytes &r : log.requests())
        n += r.size() >= 2 && r[0] == 0xC0 && r[1] == 0x09 ? 1 : 0;
    return n;
}

// "0x1050=3 0x1051=2" as code/value pairs.
QList<QPair<unsigned int, unsigned int>> settings(const QString &text)
{
    QList<QPair<unsigned int, unsigned int>> out;
    // Empty parts are skipped, so an empty string means no settings and a list may be put together
    // with extra spaces.
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        // The code is read as hexadecimal and the value as decimal: "0x1050=10" gives the pair
        // 0x1050 and 10, not 16. Each item needs its "=", since the second part is read without a
        // check.
        out.append({parts[0].toUInt(nullptr, 16), parts[1].toUInt()});
    }
    return out;
}

FaultRule fault(FaultKind kind)
{
    FaultRule rule;
    rule.kind = kind;
    // The rule does not wear off, so a request that is sent again fails again and the class can't
    // get past the fault by repeating it.
    rule.times = FaultRule::kAlways;
    return rule;
}

// The first skip matching reads go through before the fault sets in. With skip at 1 the profile
// table's header is still read and the read of its records fails.
FaultRule onEepromRead(FaultKind kind, int skip = 0)
{
    FaultRule rule = fault(kind);
    rule.match.opcode = 0xC0;
    rule.match.sub = 0x09;
    rule.skip = skip;
    return rule;
}

// Matches the chunk writes only, so the mode changes around them still work and a test can see
// whether the bracket is closed after a failed write.
FaultRule onEepromWrite(FaultKind kind)
{
    FaultRule rule = fault(kind);
    rule.match.opcode = 0xC0;
    rule.match.sub = 0x02;
    return rule;
}

// The mode number is not part of the match, so the request that opens the write protection and the
// one that closes it both go unanswered.
FaultRule onModeChange(FaultKind kind)
{
    FaultRule rule = fault(kind);
    rule.match.opcode = 0xC0;
    rule.match.sub = 0x11;
    return rule;
}

// The fixed values a restore writes, already in place.
const char *const kFixedInPlace = "0x1147=2 0x1050=5 0x1051=10 0x1067=3 0x106B=3 0x1069=1 0x66=1 "
                                  "0x105C=1 0x233=1 0x105D=31 0x254=0 0x1062=1";

// The finish of every restore: four steps a second apart, the refresh, four
// more, back to normal operation, four more and the save.
const char *const kRestoreFinish =
    "w1000 w1000 w1000 w1000 refresh w3000 w1000 w1000 w1000 w1000 s1067=1 "
    "w1000 w1000 w1000 w1000 save w200 w2000";

// A calibration the monitors of the fixture are restored to: the models'
// primaries except red x, a white y and black level of their own, 160 cd/m2.
CAdjustValue storedResult()
{
    // The values are chosen against what a fresh "Dastel 24" holds: white x 313 is already there
    // and causes no write, while red x 690, white y 330 and black level 2 differ and show up as
    // s1055=690, s1053=330 and s1054=2.
    CAdjustValue r;
    r.redX1000 = 690;
    r.redY1000 = 310;
    r.greenX1000 = 210;
    r.greenY1000 = 710;
    r.blueX1000 = 150;
    r.blueY1000 = 60;
    r.whiteX1000 = 313;
    r.whiteY1000 = 330;
    r.brightness = 160;
    r.blackLevelSetting = 2;
    r.SetCalibrationDateTime(QDateTime(QDate(2025, 3, 14), QTime(9, 30)));
    return r;
}

// Gamma 1.8 to a D65-like white, hue of the green axis three steps on.
CTargetValue storedTarget()
{
    // Two settings here show up in the expected traces. Gamma 1.8 becomes 0x2E8=130, and hue
    // offset 3 on axis 2 becomes 0x9D=53, since the hue controls start at 0x9B and have their zero
    // point at 50.
    CTargetValue t;
    (void)t.CreateDefault();
    t.gammaType = CTargetValue::GammaValue;
    t.gamma = 1.8;
    (void)t.SetSixAxisColorHueOffsetValue(2, 3);
    return t;
}

// The curve y = x, which makes the expected table entries easy to work out: entry 51 of 0 to 255
// is 0.2 of the way and so 0.2 * 65535 = 13107.
CSpline straightLine()
{
    CSpline s;
    s.InitSpline(SplineCatmullRom, 0, -1.0, 2.0);
    for (Point2D p : {Point2D {0, 0}, Point2D {1, 1}})
        s.AddPoint(p);
    s.setValid(true);
    return s;
}

} // namespace

// Lets a test table hold a std::vector<int>, which colourProcessing() uses for its list of waits.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<int>)

class TestLcdDastelSeries : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init() before and cleanup() after each row of each test, so a row starts with a
    // desk, a clock and a monitor of its own and can't be affected by what an earlier row wrote.
    void init();
    void cleanup();

    // QTest pairs a test with the function of the same name plus "_data", so the two have to be
    // renamed together.
    void restoreWritesOnlyWhatDiffers_data();
    void restoreWritesOnlyWhatDiffers();
    void restoreThenCheck_data();
    void restoreThenCheck();
    void restoreToneCurve_data();
    void restoreToneCurve();
    void restoreFinishAndProgress();
    void restoreStopsAtBatchFailure();
    void checkAgainstMonitor_data();
    void checkAgainstMonitor();
    void checkIsZeroWhenTheReadsFail();

    void resetToKnownState_data();
    void resetToKnownState();
    void configureForCalibrationWritesEveryItem();
    void configureForCalibrationPrimaries_data();
    void configureForCalibrationPrimaries();
    void configureStopsWhenNativePrimariesFail();
    void preAndPostCalibration_data();
    void preAndPostCalibration();

    void nativePrimaries_data();
    void nativePrimaries();
    void edidCoordinatesAreTheNativePrimaries();

    void nativeColourBlocks_data();
    void nativeColourBlocks();
    void writeProtectBracket_data();
    void writeProtectBracket();
    void profileIdTable_data();
    void profileIdTable();
    void factoryCalibrationUpdated_data();
    void factoryCalibrationUpdated();

    void backlightDuty_data();
    void backlightDuty();
    void backlightDutyReadFailure_data();
    void backlightDutyReadFailure();
    void colourProcessing_data();
    void colourProcessing();

    void modelNames_data();
    void modelNames();
    void modelAnswers_data();
    void modelAnswers();

private:
    // Puts one monitor of a model on the desk (on USB with usb) and binds an
    // object to it, its capability string read; the log is empty after.
    TestDastel &bind(const QString &file, bool usb = false,
                     const QJsonObject &overrides = QJsonObject());
    // Usable only after bind(), because the pointer is null until then.
    SimulatedMonitor &monitor() { return *m_monitor; }
    void preset(const QString &values);
    // Reads the simulated memory directly. No request is sent, so looking at the result does not
    // add to the log under test.
    QByteArray eeprom(int address, int size) const
    {
        return m_monitor->state().eeprom.mid(address, size);
    }
    void patchEeprom(int address, const QByteArray &bytes)
    {
        // As many bytes are taken out as are put in, so the addresses behind the patch do not
        // shift.
        m_monitor->mutableState().eeprom.replace(address, bytes.size(), bytes);
    }

    std::unique_ptr<DeskFixture> m_fx;
    std::unique_ptr<LogClock> m_clock;
    std::unique_ptr<TestDastel> m_dastel;
    // Not owned: the monitor belongs to the fixture. It is null until bind() and again after
    // cleanup(), which uses that to skip the check of the notes for tests that bound no monitor.
    SimulatedMonitor *m_monitor = nullptr;
};

void TestLcdDastelSeries::init()
{
    m_fx = std::make_unique<DeskFixture>();
    m_clock = std::make_unique<LogClock>(m_fx->log);
    // The desk gets its clock before a monitor is added, so the monitor runs on the log's time
    // from its start. The desk holds a plain pointer, and cleanup() has to take it back.
    m_fx->desk->setClock(m_clock.get());
}

// A test that provokes notes on purpose must clear them itself before it ends, as
// writeProtectBracket() does. A test that has already failed is not checked, so the notes do not
// bury the first error.
void TestLcdDastelSeries::cleanup()
{
    // No wait of the program was too short for the monitor.
    if (m_monitor && !QTest::currentTestFailed()) {
        QStringList notes;
        for (const QString &note : m_monitor->notes())
            notes << note;
        QVERIFY2(notes.isEmpty(), qPrintable(notes.join(QLatin1String("; "))));
    }
    // The order matters: the bound object goes while its port still exists, and the desk lets go
    // of the clock before either of the two is destroyed.
    m_dastel.reset();
    m_monitor = nullptr;
    m_fx->desk->setClock(nullptr);
    m_fx.reset();
    m_clock.reset();
}

TestDastel &TestLcdDastelSeries::bind(const QString &file, bool usb, const QJsonObject &overrides)
{
    MonitorModel m = model(file, overrides);
    const QString serial = freshSerial("DS");
    m_monitor = usb ? &m_fx->addUsb(std::move(m), QStringLiteral("dastel"), serial)
                    : &m_fx->addI2c(std::move(m), QStringLiteral("dastel"), serial);
    // The scan has to follow the adding of the monitor, since the port asked for below is looked
    // up by the monitor's name on the desk.
    m_fx->scan();
    m_dastel = std::make_unique<TestDastel>();
    const unsigned int port = m_fx->port(QStringLiteral("dastel"));
    if (m_dastel->InitInterface(port) != 0)
        qFatal("InitInterface");
    if (usb) {
        (void)m_dastel->SetIsUSBConnection(true);
        INTERFACE_INFO info {};
        info.size = sizeof info;
        // Over USB the serial number, model name and product code come from the interface
        // information, and the all-zero EDID set below makes sure that none of them can come from
        // an EDID.
        if (g_CMONAPI2.GetDisplayInterfaceInfo(port, &info) != 0)
            qFatal("interface");
        // As the program binds it: the USB link gives no EDID.
        unsigned char noEdid[256] = {};
        (void)m_dastel->SetEDID(noEdid, sizeof noEdid);
        m_dastel->SetUSBMonitorSerialNumber(QString::fromLatin1(info.serialNumber));
        m_dastel->SetUSBMonitorModelName(QString::fromLatin1(info.modelName));
        m_dastel->SetUSBVendorProductDigit(static_cast<unsigned long>(info.vendorProductCode));
    }
    if (m_dastel->ReadCapabilityString() != 0)
        qFatal("capability string");
    // Binding and reading the capability string cause traffic of their own. It is dropped here so
    // that a trace starts with the first request of the call under test.
    m_fx->log.clear();
    return *m_dastel;
}

void TestLcdDastelSeries::preset(const QString &values)
{
    // The values go straight into the monitor's state without a request, so they do not appear in
    // the log and the class has no way of knowing about the change.
    for (const auto &[c, v] : settings(values))
        m_monitor->mutableState().vcp[std::uint16_t(c)] = std::uint16_t(v);
}

// --- restore -------------------------------------------------------------------

void TestLcdDastelSeries::restoreWritesOnlyWhatDiffers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("nativeWhite");
    // What comes before the common finish. One w2000 is a pause of its own and not part of a
    // write: it is there even in the rows that start without one. That is why the first row has it
    // twice after s1147=2.
    QTest::addColumn<QString>("expected");

    // Fresh "Dastel 24": engine mode off, 0x1067 at 1 and the fixed values
    // at their defaults; white x and the gamma mode already right.
    QTest::newRow("Dastel 24, fresh")
        << "dastel.json"
        << "" << false
        << "s1147=2 w2000 w2000 s1067=3 w2000 s106B=3 w300 s1069=1 w2000 s66=1 w300 "
           "s105C=1 w2000 s233=1 w300 s105D=31 w300 s254=0 w300 s1062=1 w300 "
           "s1055=690 w300 s1053=330 w300 s2B3=160 w1000 s1054=2 w2000 s9D=53 w300 "
           "s2E8=130 w2000";
    // The fixed values hold colour space 5 and mode 10, but this model is restored to 1 and 8, so
    // exactly these two are written ahead of the values from the stored result.
    QTest::newRow("Tamsk, colour space of another mode")
        << "dastel-tamsk.json" << kFixedInPlace << false
        << "s1050=1 w3500 s1051=8 w2000 w2000 s1055=690 w300 s1053=330 w300 s2B3=160 w1000 "
           "s1054=2 w2000 s9D=53 w300 s2E8=130 w2000";
    // Both white co-ordinates start at 300, away from the stored 313 and 330. Their absence from
    // the trace therefore shows that they were skipped and not merely equal, with 0x14=2 written
    // in their place.
    QTest::newRow("native white: preset 2, no white x, y")
        << "dastel.json" << QString(kFixedInPlace) + " 0x1052=300 0x1053=300" << true
        << "w2000 s1055=690 w300 s14=2 w2000 s2B3=160 w1000 s1054=2 w2000 s9D=53 w300 "
           "s2E8=130 w2000";
    // The values put in place are the stored ones in the monitor's terms: red x 690, white y 330,
    // black level 2, hue 50 + 3 and 130 for gamma 1.8. White x needs no entry because a fresh
    // monitor already has 313.
    QTest::newRow("everything in place: the luminance is written all the same")
        << "dastel-4k2k.json"
        << QString(kFixedInPlace) + " 0x1055=690 0x1053=330 0x1054=2 0x9D=53 0x2E8=130" << false
        << "w2000 s2B3=160 w1000";
}

void TestLcdDastelSeries::restoreWritesOnlyWhatDiffers()
{
    QFETCH(QString, file);
    QFETCH(QString, before);
    QFETCH(bool, nativeWhite);
    QFETCH(QString, expected);
    TestDastel &d = bind(file);
    preset(before);
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    // A colour temperature of 0 makes the target's white the native one, which the restore selects
    // through 0x14 instead of writing white x and y.
    if (nativeWhite)
        target.whitePoint = CColorTemperature(0);

    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);
    // The whole trace is compared, so an additional write, a changed order or a wait of another
    // length fails as well as a missing item.
    QCOMPARE(trace(m_fx->log), expected + QLatin1Char(' ') + QLatin1String(kRestoreFinish));
}

void TestLcdDastelSeries::restoreThenCheck_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usb");
    // The values expected in 0x1050 and 0x1051 after the restore: 5 and 10, except for the Tamsk
    // model with 1 and 8.
    QTest::addColumn<unsigned int>("colourSpace");
    QTest::addColumn<unsigned int>("colourSpaceMode");

    QTest::newRow("Dastel 24") << "dastel.json" << false << 5u << 10u;
    QTest::newRow("Dastel 24 on USB") << "dastel.json" << true << 5u << 10u;
    QTest::newRow("Tamsk 21") << "dastel-tamsk.json" << false << 1u << 8u;
    QTest::newRow("Molvart 32") << "dastel-4k2k.json" << false << 5u << 10u;
    QTest::newRow("Dastel 27 (0x272)") << "dastel-272.json" << false << 5u << 10u;
    QTest::newRow("type 10") << "dastel-t10.json" << false << 5u << 10u;
    QTest::newRow("type 15") << "dastel-t15.json" << false << 5u << 10u;
    QTest::newRow("type 16") << "dastel-t16.json" << false << 5u << 10u;
    QTest::newRow("type 18 on USB") << "dastel-18.json" << true << 5u << 10u;
}

void TestLcdDastelSeries::restoreThenCheck()
{
    QFETCH(QString, file);
    QFETCH(bool, usb);
    QFETCH(unsigned int, colourSpace);
    QFETCH(unsigned int, colourSpaceMode);
    TestDastel &d = bind(file, usb);
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();

    // The check has to say no before the restore. Otherwise the yes that follows would prove
    // nothing.
    QCOMPARE(d.IsAdjustedToSettings(&result, &target), 0);
    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);
    QCOMPARE(d.IsAdjustedToSettings(&result, &target), 1);
    QCOMPARE(*monitor().vcpValue(0x1050), colourSpace);
    QCOMPARE(*monitor().vcpValue(0x1051), colourSpaceMode);
    // The restore works with 0x1067 at 3 and its finish sets it back to 1, so 1 shows that the
    // finish was reached.
    QCOMPARE(*monitor().vcpValue(0x1067), 1u);
    QCOMPARE(*monitor().vcpValue(0x105D), 31u);
    QCOMPARE(*monitor().vcpValue(0x1147), 2u);
    QCOMPARE(monitor().state().settingsSaves, 1);

    // Once restored, a second restore writes only the luminance and the
    // calibration mode the finish switched back.
    m_fx->log.clear();
    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);
    QStringList sets;
    for (const QString &item : trace(m_fx->log).split(QLatin1Char(' '))) {
        // The "=" is needed as well as the "s", because "save" starts with the same letter and is
        // not a value written.
        if (item.startsWith(QLatin1Char('s')) && item.contains(QLatin1Char('=')))
            sets << item;
    }
    QCOMPARE(sets, (QStringList {"s1067=3", "s2B3=160", "s1067=1"}));
}

void TestLcdDastelSeries::restoreToneCurve_data()
{
    // The enum values travel as int, since a table column needs a type QTest can store, and are
    // cast back in the test.
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<double>("gamma");
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned int>("gammaMode");
    QTest::addColumn<unsigned int>("gammaValue"); // 77: left as it was
    QTest::addColumn<bool>("table");

    using T = CTargetValue;
    // The native curve expects the same mode and value as gamma 2.2: mode 9 with 170.
    QTest::newRow("native") << int(T::GammaNative) << 0.0 << 0 << 9u << 170u << false;
    QTest::newRow("gamma 2.2") << int(T::GammaValue) << 2.2 << 0 << 9u << 170u << false;
    QTest::newRow("gamma 1.8") << int(T::GammaValue) << 1.8 << 0 << 9u << 130u << false;
    // The values for 2.2 and 1.8 are the gamma times 100 less 50: 170 and 130. The same sum gives
    // 195 for 2.45, but 200 is expected, so this row pins the rounding to a step of ten.
    QTest::newRow("gamma 2.45") << int(T::GammaValue) << 2.45 << 0 << 9u << 200u << false;
    // From here on the curve is not described by a gamma value, so 0x2E8 must keep the 77 it was
    // given before the restore.
    QTest::newRow("DICOM") << int(T::GammaDICOM) << 0.0 << 0 << 5u << 77u << false;
    QTest::newRow("curve sRGB") << int(T::GammaCustom) << 0.0 << int(T::CustomCurveSRGB) << 11u
                                << 77u << false;
    QTest::newRow("curve L*") << int(T::GammaCustom) << 0.0 << int(T::CustomCurveLStar) << 12u
                              << 77u << false;
    QTest::newRow("curve of the user")
        << int(T::GammaCustom) << 0.0 << int(T::CustomCurveUser) << 6u << 77u << true;
    // A curve with no mode of its own in the monitor is sent as a table under mode 6, just like
    // the user's curve.
    QTest::newRow("curve SMPTE 240M")
        << int(T::GammaCustom) << 0.0 << int(T::CustomCurveSMPTE240M) << 6u << 77u << true;
    // The curve kind counts only for a custom gamma type. If it were looked at here, the result
    // would be mode 11 and no table.
    QTest::newRow("BT.1886, an sRGB kind stored beside it")
        << int(T::GammaBT1886) << 0.0 << int(T::CustomCurveSRGB) << 6u << 77u << true;
}

void TestLcdDastelSeries::restoreToneCurve()
{
    QFETCH(int, gammaType);
    QFETCH(double, gamma);
    QFETCH(int, kind);
    QFETCH(unsigned int, gammaMode);
    QFETCH(unsigned int, gammaValue);
    QFETCH(bool, table);
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    // Mode 1 and value 77 occur in none of the expected results as something written, so a control
    // that should change and did not is noticed, and so is one that should have been left alone.
    preset(QStringLiteral("0x268=1 0x2E8=77"));
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    target.gammaType = CTargetValue::typeGammaCurve(gammaType);
    target.gamma = gamma;
    target.customCurveType = CTargetValue::typeCustomCurve(kind);
    // Set in each row, also where the gamma type makes no use of it. A table loaded by mistake
    // then shows up in the chunk count.
    target.customCurve = straightLine();

    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);
    QCOMPARE(*monitor().vcpValue(0x268), gammaMode);
    QCOMPARE(*monitor().vcpValue(0x2E8), gammaValue);
    int curveChunks = 0;
    for (const Bytes &r : m_fx->log.requests())
        curveChunks += r.size() > 2 && r[0] == 0xC2 && r[1] == 0x0B ? 1 : 0;
    // Three blocks of 256 entries, in chunks of four on its DisplayPort input.
    QCOMPARE(curveChunks, table ? 192 : 0);
    if (table) {
        const LightState light = monitor().lightState();
        if (gammaType == CTargetValue::GammaBT1886) {
            // The restore works this curve out itself and leaves it in the caller's result, where
            // the check at the end of the test can find it.
            QVERIFY(result.colorValue.curves[CColorValue::kCurveTarget].isValid());
            QCOMPARE(light.targetCurve[255], 65535u);
            // A straight line would give 128 / 255 * 65535 = 32896 here, so a value below 32768
            // shows that the table holds a curve that sags and not the target's straight line.
            QVERIFY(light.targetCurve[128] < 32768u);
        } else {
            // The straight line of the target, in each block.
            for (int block : {0, 0x100, 0x200}) {
                QCOMPARE(light.targetCurve[block + 0], 0u);
                QCOMPARE(light.targetCurve[block + 51], 13107u);
                QCOMPARE(light.targetCurve[block + 255], 65535u);
            }
        }
    }
    // The check must accept what the restore chose for each curve, including the rows that send a
    // table.
    QCOMPARE(d.IsAdjustedToSettings(&result, &target), 1);
}

void TestLcdDastelSeries::restoreFinishAndProgress()
{
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    QSignalSpy spy(&d, &CDDCMonitor::Broadcast_MessageOut);
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);

    // The finish announces 15 steps after a next stage and reports 16.
    int announced = -1;
    // The loop keeps the last match, so an earlier announcement of 15 steps would not be mistaken
    // for the one of the finish.
    for (int i = 0; i < spy.size(); ++i) {
        if (spy[i][0].toUInt() == 2 && spy[i][1].toUInt() == 15)
            announced = i;
    }
    // More than 0 and not just 0, because the message before the announcement is read next.
    QVERIFY(announced > 0);
    QCOMPARE(spy[announced - 1][0].toUInt(), 5u);
    QCOMPARE(spy.size() - announced - 1, 16);
    // After the announcement only step messages may follow. A second announcement or a next stage
    // in between would fail here.
    for (int i = announced + 1; i < spy.size(); ++i)
        QCOMPARE(spy[i][0].toUInt(), 1u);
    QVERIFY(trace(m_fx->log).endsWith(QLatin1String(kRestoreFinish)));
    QCOMPARE(d.GetTotalRestoreSettingsMainSteps(), 3u);
}

void TestLcdDastelSeries::restoreStopsAtBatchFailure()
{
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    monitor().faults().add(alwaysOnVcp(FaultKind::NoReply, 0x1055));
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    const int rc = d.SetToAdjustValue(&result, &target);
    // The error has to be a real failure and not kNotSupported. The class treats an unsupported
    // control as one it can leave out, while a lost reply must end the restore.
    QVERIFY(rc < 0 && rc != CDDCMonitor::kNotSupported);
    // Nothing after the failing item: no luminance, no refresh, no save.
    const QString t = trace(m_fx->log);
    QVERIFY(!t.contains(QLatin1String("s2B3")));
    QVERIFY(!t.contains(QLatin1String("refresh")));
    QCOMPARE(monitor().state().settingsSaves, 0);
}

void TestLcdDastelSeries::checkAgainstMonitor_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("unsupported"); // a code the monitor refuses, or 0
    QTest::addColumn<int>("expected");

    QTest::newRow("as restored") << "" << 0 << 1;
    // One thousandth off the stored 690 is enough, so the comparison has no tolerance.
    QTest::newRow("red x") << "0x1055=691" << 0 << 0;
    QTest::newRow("blue y") << "0x105A=61" << 0 << 0;
    QTest::newRow("white y") << "0x1053=329" << 0 << 0;
    // The stored target has a white of its own, so a monitor switched to the native white does not
    // match even though its white x and y are unchanged.
    QTest::newRow("preset of the native white") << "0x14=2" << 0 << 0;
    QTest::newRow("luminance") << "0x2B3=161" << 0 << 0;
    QTest::newRow("black level") << "0x1054=3" << 0 << 0;
    QTest::newRow("gamma mode") << "0x268=6" << 0 << 0;
    QTest::newRow("gamma value") << "0x2E8=170" << 0 << 0;
    QTest::newRow("0x1069") << "0x1069=0" << 0 << 0;
    QTest::newRow("0x233") << "0x233=0" << 0 << 0;
    QTest::newRow("0x254") << "0x254=1" << 0 << 0;
    QTest::newRow("0x106B is not compared") << "0x106B=0" << 0 << 1;
    QTest::newRow("hue of the green axis") << "0x9D=50" << 0 << 0;
    QTest::newRow("saturation of magenta") << "0x217=1" << 0 << 0;
    QTest::newRow("offset of red") << "0x2F1=49" << 0 << 0;
    // The value is wrong and the code is refused too. The expected 1 shows that a control the
    // monitor does not have is left out of the verdict.
    QTest::newRow("0x233 refused: not compared") << "0x233=0" << 0x233 << 1;
    QTest::newRow("hue refused: not compared") << "0x9D=50" << 0x9D << 1;
    // Here nothing was changed and the check still says no: a primary that can't be read counts as
    // a mismatch, unlike the controls in the two rows above.
    QTest::newRow("a primary refused") << "" << 0x1057 << 0;
}

void TestLcdDastelSeries::checkAgainstMonitor()
{
    QFETCH(QString, changed);
    QFETCH(int, unsupported);
    QFETCH(int, expected);
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);
    // Changed behind the program's back after the restore. The refusal is also added only now, so
    // the restore itself ran undisturbed and only the check meets it.
    preset(changed);
    if (unsupported)
        monitor().faults().add(alwaysOnVcp(FaultKind::Unsupported, std::uint16_t(unsupported)));
    m_fx->log.clear();
    QSignalSpy spy(&d, &CDDCMonitor::Broadcast_MessageOut);

    QCOMPARE(d.IsAdjustedToSettings(&result, &target), expected);
    // One batch of 35 reads, and nothing written.
    QCOMPARE(codesRead(m_fx->log).size(), 35);
    QCOMPARE(spy.first()[0].toUInt(), 2u);
    QCOMPARE(spy.first()[1].toUInt(), 35u);
    // One letter covers three kinds of action, since value writes begin with "s" and "save" and
    // "refresh" both contain it.
    QVERIFY(!trace(m_fx->log).contains(QLatin1Char('s')));
}

void TestLcdDastelSeries::checkIsZeroWhenTheReadsFail()
{
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    QCOMPARE(d.SetToAdjustValue(&result, &target), 0);
    monitor().faults().add(alwaysOnVcp(FaultKind::NoReply, 0x2B3));
    // The restore has read codes as well, 0x1054 among them. Without the clear, the count of 0
    // below would pick those up.
    m_fx->log.clear();

    // A monitor that stops answering holds no calibration the check can confirm.
    QCOMPARE(d.IsAdjustedToSettings(&result, &target), 0);
    // The reads stop at the one that failed.
    QCOMPARE(codesRead(m_fx->log).count(0x1054), 0);
}

// --- known state, set-up for a calibration ----------------------------------------

void TestLcdDastelSeries::resetToKnownState_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");

    // The luminance is written although it already matches. The w500 and w2000 are a pause that
    // comes whether or not there is something to write.
    QTest::newRow("already there") << ""
                                   << "s2B3=160 w1000 w500 w2000";
    // The pause of 500 and 2000 ms lies between the first five items and 0x1067, which comes last
    // with a wait of 5000 ms.
    QTest::newRow("everything differs")
        << "0x2B3=120 0x268=6 0x2E8=130 0x1052=300 0x1053=310 0x1067=3"
        << "s2B3=160 w1000 s268=9 w2000 s2E8=170 w2000 s1052=313 w300 s1053=329 w300 "
           "w500 w2000 s1067=1 w5000";
}

void TestLcdDastelSeries::resetToKnownState()
{
    QFETCH(QString, before);
    QFETCH(QString, expected);
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    preset(before);
    QSignalSpy spy(&d, &CDDCMonitor::Broadcast_MessageOut);
    QCOMPARE(d.ResetMonitorToKnownState(), 0);
    QCOMPARE(trace(m_fx->log), expected);
    // Six items announced, six steps.
    QCOMPARE(spy.size(), 7);
    QCOMPARE(spy.first()[1].toUInt(), 6u);
    // Read from the monitor's state, so this also holds for the row in which five of the six
    // values were in place beforehand and not written.
    for (const auto &[c, v] :
         settings("0x2B3=160 0x268=9 0x2E8=170 0x1052=313 0x1053=329 0x1067=1"))
        QCOMPARE(*monitor().vcpValue(std::uint16_t(c)), v);
}

void TestLcdDastelSeries::configureForCalibrationWritesEveryItem()
{
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    // One control from each group of the six-axis set is moved off its zero point: 40 instead of
    // 50, 7 instead of 0 and 20 instead of 50.
    preset(QStringLiteral("0x9B=40 0x213=7 0x2F6=20"));
    CTargetValue target = storedTarget();
    QSignalSpy spy(&d, &CDDCMonitor::Broadcast_MessageOut);
    QCOMPARE(d.ConfigureMonitorControlsForCalibration(&target), 0);

    // Every item written, equal or not, each with the wait of an
    // unconditional write; the six-axis controls at their zero points.
    QString sixAxis;
    // Three controls per axis, at the same offset from three start codes. For axis 2 this gives
    // s9D=50 s214=0 s2F3=50. The hue offset of 3 in the target must not appear, since a
    // calibration starts from neutral.
    for (unsigned int axis = 0; axis < 6; ++axis)
        sixAxis += QStringLiteral(" s%1=50 s%2=0 s%3=50")
                       .arg(code(0x9B + axis), code(0x212 + axis), code(0x2F1 + axis));
    // The primaries are the monitor's native ones, read from its EEPROM, and not the 690 and 310
    // of the stored result. The trace ends with the six-axis writes: no refresh and no save.
    QCOMPARE(trace(m_fx->log),
             "s1147=2 w2000 s105B=1 w2000 s1050=5 w3500 s1051=10 w2000 s106B=3 s1069=1 w2000 "
             "s66=1 s105C=1 w2000 s233=1 s254=0 s1055=642 s1056=331 s1057=263 s1058=642 "
             "s1059=150 s105A=66 s1062=1"
                 + sixAxis);
    // A next stage before and after.
    QCOMPARE(spy.first()[0].toUInt(), 5u);
    QCOMPARE(spy.last()[0].toUInt(), 5u);
}

void TestLcdDastelSeries::configureForCalibrationPrimaries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("gamut");
    QTest::addColumn<QString>("expected"); // 0x1055-0x105A, then 0x1050 and 0x1051

    using T = CTargetValue;
    // The same target on two models that keep their native primaries in different places: here the
    // EEPROM, in the next row VCP codes.
    QTest::newRow("native, from the EEPROM")
        << "dastel.json" << false << int(T::ColorGamutNative) << "642 331 263 642 150 66 5 10";
    QTest::newRow("native over VCP (type 18)")
        << "dastel-18.json" << true << int(T::ColorGamutNative) << "685 305 205 715 150 55 5 10";
    QTest::newRow("sRGB") << "dastel.json" << false << int(T::ColorGamutSRGB)
                          << "640 330 300 600 150 60 5 10";
    QTest::newRow("SMPTE-C, rounded")
        << "dastel.json" << false << int(T::ColorGamutSMPTEC) << "630 340 310 595 155 70 5 10";
    // Each co-ordinate goes to the nearest thousandth: 0.6814 becomes 681, while 0.3186, 0.2646
    // and 0.0606 go up to 319, 265 and 61. Cutting off the digits would fail on these.
    QTest::newRow("custom") << "dastel.json" << false << int(T::ColorGamutCustom)
                            << "681 319 265 690 149 61 5 10";
    QTest::newRow("Tamsk, DCI") << "dastel-tamsk.json" << false << int(T::ColorGamutDCI)
                                << "680 320 265 690 150 60 1 8";
}

void TestLcdDastelSeries::configureForCalibrationPrimaries()
{
    QFETCH(QString, file);
    QFETCH(bool, usb);
    QFETCH(int, gamut);
    QFETCH(QString, expected);
    TestDastel &d = bind(file, usb);
    CTargetValue target = storedTarget();
    target.colorGamutType = CTargetValue::typeColorGamutType(gamut);
    // Given to the target in each row. Only the row with the custom gamut may use the values, so
    // they would show if another gamut picked them up.
    target.SetCustomColorGamutValues(CCIEYxy(1, 0.6814, 0.3186), CCIEYxy(1, 0.2646, 0.6904),
                                     CCIEYxy(1, 0.1494, 0.0606));
    QCOMPARE(d.ConfigureMonitorControlsForCalibration(&target), 0);
    QStringList values;
    // The order has to match the strings in the table: red, green and blue as x, y pairs, then the
    // colour space and its mode.
    for (unsigned int c : {0x1055, 0x1056, 0x1057, 0x1058, 0x1059, 0x105A, 0x1050, 0x1051})
        values << QString::number(*monitor().vcpValue(std::uint16_t(c)));
    QCOMPARE(values.join(QLatin1Char(' ')), expected);
}

void TestLcdDastelSeries::configureStopsWhenNativePrimariesFail()
{
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    monitor().faults().add(onEepromRead(FaultKind::NoReply));
    CTargetValue target = storedTarget();
    const int rc = d.ConfigureMonitorControlsForCalibration(&target);
    QVERIFY(rc < 0 && rc != CDDCMonitor::kNotSupported);
    // The native primaries are fetched before the first write, so a failure there leaves the
    // monitor's controls as they were.
    QVERIFY(!trace(m_fx->log).contains(QLatin1Char('s')));
}

void TestLcdDastelSeries::preAndPostCalibration_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned int>("control");
    QTest::addColumn<unsigned int>("before");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("preTrace");
    QTest::addColumn<QString>("postTrace");

    QTest::newRow("0x105F off") << "dastel.json" << 0x105Fu << 0u << false << "s105F=1"
                                << "s105F=0 save w200 w2000";
    // What comes back is the value that was found, here 2, and not a fixed "off" of 0.
    QTest::newRow("0x272 at 2") << "dastel-272.json" << 0x272u << 2u << false << "s272=1"
                                << "s272=2 save w200 w2000";
    // Nothing was changed beforehand, so there is nothing to put back and also no save.
    QTest::newRow("already on: nothing kept") << "dastel.json" << 0x105Fu << 1u << false << ""
                                              << "";
    // A monitor without the control is no error: both calls return 0 and write nothing.
    QTest::newRow("refused by the monitor") << "dastel.json" << 0x105Fu << 0u << true << ""
                                            << "";
}

void TestLcdDastelSeries::preAndPostCalibration()
{
    QFETCH(QString, file);
    QFETCH(unsigned int, control);
    QFETCH(unsigned int, before);
    QFETCH(bool, refused);
    QFETCH(QString, preTrace);
    QFETCH(QString, postTrace);
    TestDastel &d = bind(file);
    monitor().mutableState().vcp[std::uint16_t(control)] = std::uint16_t(before);
    if (refused)
        monitor().faults().add(alwaysOnVcp(FaultKind::Unsupported, std::uint16_t(control)));

    QCOMPARE(d.PreConfigureMonitorControlsForCalibration(), 0);
    QCOMPARE(trace(m_fx->log), preTrace);
    m_fx->log.clear();
    QCOMPARE(d.PostCalibrationConfigureMonitorControls(true, CAdjustValue()), 0);
    QCOMPARE(trace(m_fx->log), postTrace);
    QCOMPARE(*monitor().vcpValue(std::uint16_t(control)), before);

    // The value stays kept: every later call writes it back again.
    m_fx->log.clear();
    // Called with false this time, and the same trace is expected, so the value is written back
    // whether or not the calibration went well.
    QCOMPARE(d.PostCalibrationConfigureMonitorControls(false, CAdjustValue()), 0);
    QCOMPARE(trace(m_fx->log), postTrace);
}

// --- native primaries ------------------------------------------------------------

void TestLcdDastelSeries::nativePrimaries_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("address"); // EEPROM bytes put in before, or -1
    QTest::addColumn<QByteArray>("bytes");
    // One column for two kinds of fault: 0 is none, 1 makes the EEPROM reads fail, and a larger
    // number is the VCP code the monitor refuses.
    QTest::addColumn<int>("failing"); // 1: EEPROM read fails; else a code refused
    // The capability string lists the six native co-ordinates 0x10FA-0x10FF.
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("expected");

    // The numbers the test puts into the structure before the call. A failed call must leave all
    // six of them there.
    const QString untouched = QStringLiteral("111 222 333 444 555 666");
    QTest::newRow("seeded EEPROM rows, rounded") << "dastel.json" << false << -1 << QByteArray()
                                                 << 0 << false << true << "642 331 263 642 150 66";
    // A row of the block is four marker bytes and then X, Y and Z as 32-bit numbers, low byte
    // first. With all three zero there is no sum to divide by, so green keeps the 333 and 444 it
    // came with and the call still succeeds.
    QTest::newRow("an all-zero row keeps its x, y")
        << "dastel.json" << false << 0x8810 << hex("00 ff 00 ff 00000000 00000000 00000000") << 0
        << false << true << "642 331 333 444 150 66";
    // X = 2, Y = 1 and Z = 0 give x = 2/3 and y = 1/3, which must come out as 667 and 333.
    QTest::newRow("two thirds round up")
        << "dastel.json" << false << 0x8800 << hex("ff 00 00 ff 02000000 01000000 00000000") << 0
        << false << true << "667 333 263 642 150 66";
    // X is 0xF0000000 and Y is 0x10000000. Their sum is 2 to the power of 32 and would wrap to 0
    // in 32 bits. Added up in a wider type, x is 0.9375 and y 0.0625, rounded to 938 and 63.
    QTest::newRow("a sum past 32 bits")
        << "dastel.json" << false << 0x8800 << hex("ff 00 00 ff 000000f0 00000010 00000000") << 0
        << false << true << "938 63 263 642 150 66";
    QTest::newRow("EEPROM unreadable")
        << "dastel.json" << false << -1 << QByteArray() << 1 << false << false << untouched;
    QTest::newRow("type 18 over VCP") << "dastel-18.json" << true << -1 << QByteArray() << 0 << true
                                      << true << "685 305 205 715 150 55";
    // The type alone says where its primaries are: its EEPROM holds the
    // series' rows all the same.
    QTest::newRow("type 18 over VCP, not in its capabilities")
        << "dastel-18.json" << true << -1 << QByteArray() << 0 << false << true
        << "685 305 205 715 150 55";
    // One refused co-ordinate spoils the whole set. The others must not be handed out beside stale
    // values.
    QTest::newRow("type 18, a co-ordinate refused")
        << "dastel-18.json" << true << -1 << QByteArray() << 0x10FC << true << false << untouched;
}

void TestLcdDastelSeries::nativePrimaries()
{
    QFETCH(QString, file);
    QFETCH(bool, usb);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    QFETCH(int, failing);
    QFETCH(bool, listed);
    QFETCH(bool, valid);
    QFETCH(QString, expected);
    const QLatin1String codes(" FA FB FC FD FE FF");
    // The model is loaded here once more just for its capability string, which is edited and then
    // passed to bind() as an override.
    QString capabilities = QString::fromLatin1(model(file).capabilities);
    if (!listed)
        capabilities.remove(codes);
    // Guards the table itself: a model file that lists its codes in another way would otherwise
    // let a row pass without testing what its name says.
    QCOMPARE(capabilities.contains(codes), listed);
    TestDastel &d = bind(file, usb, QJsonObject {{"capabilities", capabilities}});
    if (address >= 0)
        patchEeprom(address, bytes);
    if (failing == 1)
        monitor().faults().add(onEepromRead(FaultKind::NoReply));
    else if (failing)
        monitor().faults().add(alwaysOnVcp(FaultKind::Unsupported, std::uint16_t(failing)));

    color_primaries p;
    // Starts as true so that a failed call has to clear it.
    p.valid = true;
    p.redX = 111, p.redY = 222, p.greenX = 333, p.greenY = 444, p.blueX = 555, p.blueY = 666;
    const int rc = d.GetNativePrimaries(&p);
    QCOMPARE(rc == 0, valid);
    QCOMPARE(p.valid, valid);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(p.redX)
                 .arg(p.redY)
                 .arg(p.greenX)
                 .arg(p.greenY)
                 .arg(p.blueX)
                 .arg(p.blueY),
             expected);
    if (usb) {
        // The monitor is asked for its native values first.
        QCOMPARE(*monitor().vcpValue(0x105C), 1u);
        QVERIFY(trace(m_fx->log).startsWith(QLatin1String("s105C=1 w2000")));
    } else {
        // Where the EEPROM holds the primaries, reading them must not change a control of the
        // monitor.
        QVERIFY(!trace(m_fx->log).contains(QLatin1Char('s')));
    }
}

void TestLcdDastelSeries::edidCoordinatesAreTheNativePrimaries()
{
    TestDastel &d = bind(QStringLiteral("dastel.json"));
    CCIEYxy xy[3];
    QCOMPARE(d.GetMonitorEDIDColorCoordinates(xy), 0);
    QCOMPARE(xy[0].Y, 1.0);
    QCOMPARE(xy[0].x, 0.642);
    QCOMPARE(xy[1].y, 0.642);
    QCOMPARE(xy[2].x, 0.150);

    // Without the EEPROM, the EDID's chromaticities.
    monitor().faults().add(onEepromRead(FaultKind::NoReply));
    // An object of the base class on the same port gives the chromaticities of the EDID, which are
    // the expected values once the Dastel class can't read its EEPROM.
    CDDCMonitor plain;
    QCOMPARE(plain.InitInterface(m_fx->port(QStringLiteral("dastel"))), 0);
    CCIEYxy edid[3];
    QCOMPARE(plain.GetMonitorEDIDColorCoordinates(edid), 0);
    QCOMPARE(d.GetMonitorEDIDColorCoordinates(xy), 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(xy[i].x, edid[i].x);
        QCOMPARE(xy[i].y, edid[i].y);
    }
}

// --- EEPROM ------------------------------------------------------------------------

void TestLcdDastelSeries::nativeColourBlocks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned int>("w0");
    QTest::addColumn<QString>("expectedTrace");
    QTest::addColumn<int>("secondAddress");
    QTest::addColumn<QByteArray>("second");

    // The block of 48 bytes goes out as chunks of 32 and 16. In the second block w0 takes one byte
    // as tenths, 1755 giving 176 or b0, and the white X, Y and Z keep their low 16 bits: 950500 is
    // 0x0E80E4 and is stored as e4 80.
    QTest::newRow("standard layout")
        << "dastel.json" << 1755u << "e8800:32 e8820:16 w200 e8E40:16 w200" << 0x8E40
        << hex("b0 0d 03 0f 58 02 bc 02 20 03 e4 80 40 42 20 9d");
    // 3000 in tenths is 300, more than a byte can hold. It must stop at ff and not wrap round to
    // 2c.
    QTest::newRow("standard layout, w0 beyond its byte held at 255")
        << "dastel.json" << 3000u << "e8800:32 e8820:16 w200 e8E40:16 w200" << 0x8E40
        << hex("ff 0d 03 0f 58 02 bc 02 20 03 e4 80 40 42 20 9d");
    // This layout has room for whole numbers: 1755 is stored as db 06 and the white X as the four
    // bytes e4 80 0e 00. The mode changes stand around both blocks together, not around each one.
    QTest::newRow("4K2K layout, write-protected")
        << "dastel-4k2k.json" << 1755u << "mode2 e8800:32 e8820:16 w200 e8DE0:32 w200 mode0"
        << 0x8DE0
        << hex("db 06 82 00 e4 80 0e 00 40 42 0f 00 20 9d 10 00 00 00 00 00 58 02 bc 02 20 03 "
               "e8 03 fa 00 0d 06");
}

void TestLcdDastelSeries::nativeColourBlocks()
{
    QFETCH(QString, file);
    QFETCH(unsigned int, w0);
    QFETCH(QString, expectedTrace);
    QFETCH(int, secondAddress);
    QFETCH(QByteArray, second);
    TestDastel &d = bind(file);
    const QByteArray factoryNative = eeprom(0x8A40, 48);
    const QByteArray factorySecond = eeprom(0x8E80, 32) + eeprom(0x8E90, 16);
    // The block is wiped first. On a fresh monitor it already equals the factory copy, and the
    // comparison below would pass without a single write.
    patchEeprom(0x8800, QByteArray(48, '\0'));

    eeprom_native_color_update_data data;
    const quint16 w[8] = {quint16(w0), 130, 1000, 250, 1549, 600, 700, 800};
    std::copy(std::begin(w), std::end(w), data.w);
    // These are the values behind the factory rows. Red adds up to 6415400, so x is 0.6421 and y
    // 0.3308, the 642 and 331 that the tests of the native primaries expect.
    data.redX = 4119500, data.redY = 2121900, data.redZ = 174000;
    data.greenX = 2796700, data.greenY = 6837600, data.greenZ = 1017100;
    data.blueX = 1817300, data.blueY = 799100, data.blueZ = 9531700;
    data.whiteX = 950500, data.whiteY = 1000000, data.whiteZ = 1088800;

    QCOMPARE(d.WriteNativeGammaGamutTable(data), 0);
    QCOMPARE(trace(m_fx->log), expectedTrace);
    // The rows with their markers: what the factory put there for the same values.
    QCOMPARE(hexOf(eeprom(0x8800, 48)), hexOf(factoryNative));
    QCOMPARE(hexOf(eeprom(secondAddress, second.size())), hexOf(second));
    // The factory copies stay as they were, and the blocks read back.
    QCOMPARE(eeprom(0x8A40, 48), factoryNative);
    QCOMPARE(eeprom(0x8E80, 32) + eeprom(0x8E90, 16), factorySecond);
    // A write made outside the write-protect bracket still reports success, so the monitor is
    // asked whether it dropped one.
    QCOMPARE(monitor().state().ignoredEepromWrites, 0);
}

void TestLcdDastelSeries::writeProtectBracket_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("bracket");
    QTest::addColumn<QString>("failure"); // "", "write", "open"
    QTest::addColumn<bool>("succeeds");
    // Kept apart from "succeeds" because the two can differ: without the bracket the call reports
    // success and yet nothing is stored.
    QTest::addColumn<bool>("written");

    // Three operations in four situations each, so whatever writes to the EEPROM is held to the
    // same rules.
    for (const char *op : {"profile id", "last calibrated", "native colour"}) {
        const QString o = QLatin1String(op);
        QTest::addRow("%s in the bracket", op) << o << true << "" << true << true;
        // The monitor takes the writes without a word and keeps nothing.
        QTest::addRow("%s without it: ignored", op) << o << false << "" << true << false;
        QTest::addRow("%s, a failed write is not hidden by the close", op)
            << o << true << "write" << false << false;
        QTest::addRow("%s, bracket not opened: nothing written", op)
            << o << true << "open" << false << false;
    }
}

void TestLcdDastelSeries::writeProtectBracket()
{
    QFETCH(QString, operation);
    QFETCH(bool, bracket);
    QFETCH(QString, failure);
    QFETCH(bool, succeeds);
    QFETCH(bool, written);
    TestDastel &d = bind(QStringLiteral("dastel-4k2k.json"));
    // Forced in both directions. With false, the class skips the bracket on a monitor that does
    // need it.
    d.writeProtect = bracket;
    if (failure == QLatin1String("write"))
        monitor().faults().add(onEepromWrite(FaultKind::WriteFailure));
    else if (failure == QLatin1String("open"))
        monitor().faults().add(onModeChange(FaultKind::NoReply));
    // The whole memory is kept, so a write that lands at a wrong address counts as a change too.
    const QByteArray before = monitor().state().eeprom;

    int rc = 0;
    if (operation == QLatin1String("profile id")) {
        rc = d.UpdateEEPROMProfileID(0x12345678);
    } else if (operation == QLatin1String("last calibrated")) {
        rc = d.WriteLastCalibrated();
    } else {
        eeprom_native_color_update_data data;
        // One field is enough, as the test only asks whether the memory changed and not what it
        // holds.
        data.redX = 1;
        rc = d.WriteNativeGammaGamutTable(data);
    }
    QCOMPARE(rc == 0, succeeds);
    QCOMPARE(monitor().state().eeprom != before, written);
    const QString t = trace(m_fx->log);
    if (bracket) {
        // Opened first and always closed.
        QVERIFY(t.startsWith(QLatin1String("mode2")));
        // This also covers the bracket that could not be opened: there is no " e", so its position
        // is -1, and the closing request must still have been sent.
        QVERIFY(t.lastIndexOf(QLatin1String("mode0")) > t.lastIndexOf(QLatin1String(" e")));
    }
    if (failure == QLatin1String("open"))
        QVERIFY(!t.contains(QLatin1String(" e")));
    if (!bracket)
        QVERIFY(monitor().state().ignoredEepromWrites > 0);
    // The ignored and failed writes of these rows are intended. Left in place, their notes would
    // make cleanup() fail the test.
    monitor().clearNotes();
}

void TestLcdDastelSeries::profileIdTable_data()
{
    QTest::addColumn<QString>("file");
    // The table is a marker 01 01, a count and records of six bytes: the colour space, its mode
    // and the identifier with its high byte first. 05 0a are the 5 and 10 of most models and 01 08
    // the 1 and 8 of the Tamsk.
    QTest::addColumn<QByteArray>("before"); // at 0xFF10, or empty for the erased table
    QTest::addColumn<bool>("recordsUnreadable");
    QTest::addColumn<QByteArray>("expected");

    // Only the header and one record are written. The bytes behind them stay at ff.
    QTest::newRow("never initialised")
        << "dastel.json" << QByteArray() << false << hex("01 01 01 05 0a 12 34 56 78 ff ff ff");
    QTest::newRow("marker 0") << "dastel.json" << hex("00 00 00") << false
                              << hex("01 01 01 05 0a 12 34 56 78");
    QTest::newRow("count 0") << "dastel.json" << hex("01 01 00") << false
                             << hex("01 01 01 05 0a 12 34 56 78");
    QTest::newRow("the record of these values")
        << "dastel.json" << hex("01 01 03 01 08 00 00 00 01 05 0a 00 00 00 02 02 03 00 00 00 03")
        << false << hex("01 01 03 01 08 00 00 00 01 05 0a 12 34 56 78 02 03 00 00 00 03");
    QTest::newRow("Tamsk's values")
        << "dastel-tamsk.json"
        << hex("01 01 03 01 08 00 00 00 01 05 0a 00 00 00 02 02 03 00 00 00 03") << false
        << hex("01 01 03 01 08 12 34 56 78 05 0a 00 00 00 02 02 03 00 00 00 03");
    // A record with all six bytes zero is free and is used before the count is raised, so the
    // count stays at 3.
    QTest::newRow("a free record")
        << "dastel.json" << hex("01 01 03 01 08 00 00 00 01 00 00 00 00 00 00 02 03 00 00 00 03")
        << false << hex("01 01 03 01 08 00 00 00 01 05 0a 12 34 56 78 02 03 00 00 00 03");
    // The search must not stop at the first free record. Taking it here would leave two records
    // for 5 and 10 in the table.
    QTest::newRow("the match wins over an earlier free record")
        << "dastel.json" << hex("01 01 03 00 00 00 00 00 00 01 08 00 00 00 01 05 0a 00 00 00 02")
        << false << hex("01 01 03 00 00 00 00 00 00 01 08 00 00 00 01 05 0a 12 34 56 78");
    // The free record is one of the two already counted, so the count remains 2 even though a
    // record was filled.
    QTest::newRow("the first record free: the count is kept")
        << "dastel.json" << hex("01 01 02 00 00 00 00 00 00 02 03 00 00 00 03") << false
        << hex("01 01 02 05 0a 12 34 56 78 02 03 00 00 00 03");
    QByteArray ten = hex("01 01 0a");
    // No record matches 5 and 10. The fifth comes closest with 5 and 24, which also shows that
    // both bytes have to agree.
    for (int i = 0; i < 10; ++i) {
        const char record[] = {char(i + 1), char(i + 20), 0, 0, 0, char(i)};
        ten += QByteArray(record, sizeof record);
    }
    QByteArray lastReplaced = ten;
    // The tenth record starts at 3 + 9 * 6 = 57, behind the three bytes of the header.
    lastReplaced.replace(3 + 9 * 6, 6, hex("05 0a 12 34 56 78"));
    QTest::newRow("ten full, none matching: the last replaced")
        << "dastel.json" << ten << false << lastReplaced;
    // A count of 11 is more than the table can have, so its contents are not believed. The count
    // starts again at 1 and the first record is overwritten, while the old bytes behind it stay.
    QTest::newRow("count above ten: a new table")
        << "dastel.json" << hex("01 01 0b 01 08 00 00 00 01 02 03 00 00 00 03") << false
        << hex("01 01 01 05 0a 12 34 56 78 02 03 00 00 00 03");
    // The header says two records but they can't be read, so the result is the same as for a count
    // that is not believed.
    QTest::newRow("records unreadable: a new table")
        << "dastel.json" << hex("01 01 02 01 08 00 00 00 01 02 03 00 00 00 03") << true
        << hex("01 01 01 05 0a 12 34 56 78 02 03 00 00 00 03");
    // The call succeeds without touching the memory.
    QTest::newRow("type 18 has no table")
        << "dastel-18.json" << QByteArray() << false << QByteArray(12, char(0xFF));
}

void TestLcdDastelSeries::profileIdTable()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(bool, recordsUnreadable);
    QFETCH(QByteArray, expected);
    TestDastel &d = bind(file);
    if (!before.isEmpty())
        patchEeprom(0xFF10, before);
    // One read is let through so that the header arrives and the fault hits the records.
    if (recordsUnreadable)
        monitor().faults().add(onEepromRead(FaultKind::NoReply, 1));

    QCOMPARE(d.UpdateEEPROMProfileID(0x12345678), 0);
    QCOMPARE(hexOf(eeprom(0xFF10, expected.size())), hexOf(expected));
}

void TestLcdDastelSeries::factoryCalibrationUpdated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("address"); // a byte changed, or -1
    QTest::addColumn<int>("expected");

    QTest::newRow("as from the factory") << "dastel.json" << -1 << 0;
    QTest::newRow("native block") << "dastel.json" << 0x8800 + 20 << 1;
    // The last of the 16 bytes, so a comparison that stops one byte short would miss it.
    QTest::newRow("second block, last byte") << "dastel.json" << 0x8E40 + 15 << 1;
    QTest::newRow("4K2K as from the factory") << "dastel-4k2k.json" << -1 << 0;
    QTest::newRow("4K2K second block, first half") << "dastel-4k2k.json" << 0x8DE0 + 3 << 1;
    // Byte 20 lies beyond the first 16 of the 32, and a change there is not reported as an update.
    QTest::newRow("4K2K second block, second half not compared")
        << "dastel-4k2k.json" << 0x8DE0 + 20 << 0;
}

void TestLcdDastelSeries::factoryCalibrationUpdated()
{
    QFETCH(QString, file);
    QFETCH(int, address);
    QFETCH(int, expected);
    TestDastel &d = bind(file);
    // Flipping some of the bits guarantees a byte that differs from the one before, whatever the
    // model file holds.
    if (address >= 0)
        patchEeprom(address, QByteArray(1, char(eeprom(address, 1)[0] ^ 0x5A)));
    QCOMPARE(d.DoesUserUpdateFactoryCalibrationExist(), expected);
}

// --- backlight duty, colour processing -------------------------------------------

void TestLcdDastelSeries::backlightDuty_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("before");
    QTest::addColumn<unsigned int>("duty"); // 0: what the monitor's colour engine reports
    QTest::addColumn<unsigned int>("maximum");
    QTest::addColumn<unsigned int>("source"); // the one code read by a later call

    QTest::newRow("0x10F3") << "dastel.json"
                            << "" << 0u << 1000u << 0x10F3u;
    // 1000 less one percent gives the maximum of 990.
    QTest::newRow("0x27F, top percent left out") << "dastel-t15.json"
                                                 << "" << 700u << 990u << 0x27Fu;
    QTest::newRow("EEPROM, board 2") << "dastel-t16.json"
                                     << "" << 450u << 1200u << 0x1068u;
    // The board number is read from 0xAA and decides the maximum: boards 2 and 4 give 1200, board
    // 1 gives 1000.
    QTest::newRow("EEPROM, board 4") << "dastel-t16.json"
                                     << "0xAA=4" << 450u << 1200u << 0x1068u;
    QTest::newRow("EEPROM, board 1") << "dastel-t16.json"
                                     << "0xAA=1" << 450u << 1000u << 0x1068u;
}

void TestLcdDastelSeries::backlightDuty()
{
    QFETCH(QString, file);
    QFETCH(QString, before);
    QFETCH(unsigned int, duty);
    QFETCH(unsigned int, maximum);
    QFETCH(unsigned int, source);
    TestDastel &d = bind(file);
    preset(before);
    if (duty == 0) {
        duty = *monitor().vcpValue(std::uint16_t(source));
        // A duty of 0 or one at the maximum would be too easy to hit by accident, so such a model
        // value is refused as an expectation.
        QVERIFY(duty > 0 && duty < maximum);
    }
    unsigned int current = 0;
    unsigned int max = 0;
    QCOMPARE(d.GetBacklightPWMDuty(&current, &max), 0);
    QCOMPARE(current, duty);
    QCOMPARE(max, maximum);

    // The source is remembered and the EEPROM maximum kept.
    m_fx->log.clear();
    // Cleared so that the second call has to fill both values itself.
    current = max = 0;
    QCOMPARE(d.GetBacklightPWMDuty(&current, &max), 0);
    QCOMPARE(current, duty);
    QCOMPARE(max, maximum);
    // The first call may try several sources. From then on one read has to do, with no search and
    // no EEPROM access.
    QCOMPARE(codesRead(m_fx->log), QList<unsigned int> {source});
    QCOMPARE(eepromReads(m_fx->log), 0);
}

void TestLcdDastelSeries::backlightDutyReadFailure_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<unsigned int>("failing"); // the code that gives no reply at first
    QTest::addColumn<QList<unsigned int>>("reread"); // codes read once it answers again
    QTest::addColumn<unsigned int>("source"); // the one code read by a later call

    using L = QList<unsigned int>;
    // A lost reply is no answer about the source: the next call asks again.
    QTest::newRow("0x10F3") << "dastel.json" << 0x10F3u << L {0x10F3} << 0x10F3u;
    // 0x10F3 is asked again before 0x27F, because the lost reply left the search undecided and it
    // starts from the beginning.
    QTest::newRow("0x27F") << "dastel-t15.json" << 0x27Fu << L {0x10F3, 0x27F} << 0x27Fu;
    // The EEPROM source is known; its duty read fails and is not a success.
    QTest::newRow("0x1068") << "dastel-t16.json" << 0x1068u << L {0x1068} << 0x1068u;
}

void TestLcdDastelSeries::backlightDutyReadFailure()
{
    QFETCH(QString, file);
    QFETCH(unsigned int, failing);
    QFETCH(QList<unsigned int>, reread);
    QFETCH(unsigned int, source);
    TestDastel &d = bind(file);
    monitor().faults().add(alwaysOnVcp(FaultKind::NoReply, std::uint16_t(failing)));
    unsigned int current = 0;
    unsigned int max = 0;
    const int rc = d.GetBacklightPWMDuty(&current, &max);
    // As with the restore, a lost reply must not be reported as kNotSupported, which would say
    // that the monitor has no such value.
    QVERIFY2(rc < 0 && rc != CDDCMonitor::kNotSupported, qPrintable(QString::number(rc)));

    monitor().faults().clear();
    m_fx->log.clear();
    QCOMPARE(d.GetBacklightPWMDuty(&current, &max), 0);
    QCOMPARE(codesRead(m_fx->log), reread);
    QCOMPARE(current, unsigned(*monitor().vcpValue(std::uint16_t(source))));
    // Shows that the maximum was filled in on this call too and was not left at the 0 it started
    // with.
    QVERIFY(max > current);

    m_fx->log.clear();
    QCOMPARE(d.GetBacklightPWMDuty(&current, &max), 0);
    QCOMPARE(codesRead(m_fx->log), QList<unsigned int> {source});
    QCOMPARE(eepromReads(m_fx->log), 0);
}

void TestLcdDastelSeries::colourProcessing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<std::vector<int>>("waits");

    QTest::newRow("done") << "" << std::vector<int> {7000};
    // The status is asked after 7 s, when the monitor is still busy, and again 4 s later at 11 s,
    // past the 9 s it needs.
    QTest::newRow("busy 9 s after a change") << "changed" << std::vector<int> {7000, 4000};
    // Ten more waits of 4 s after the first 7 s make 47 s. Then the class gives up, so a monitor
    // that stays busy can't hold the program for good.
    QTest::newRow("stays busy") << "stuck" << std::vector<int> {7000, 4000, 4000, 4000, 4000, 4000,
                                                                4000, 4000, 4000, 4000, 4000};
    // Without a status to ask for, one fixed wait of 3 s takes the place of the polling.
    QTest::newRow("no status code") << "absent" << std::vector<int> {3000};
}

void TestLcdDastelSeries::colourProcessing()
{
    QFETCH(QString, situation);
    QFETCH(std::vector<int>, waits);
    QJsonObject overrides;
    if (situation == QLatin1String("stuck"))
        overrides = QJsonDocument::fromJson(R"({"behaviours": {"colourProcessing":
                                                {"stuck": true}}})")
                        .object();
    TestDastel &d = bind(QStringLiteral("dastel.json"), false, overrides);
    if (situation == QLatin1String("absent"))
        monitor().faults().add(alwaysOnVcp(FaultKind::Unsupported, 0x1097));
    // A changed luminance sets the monitor's colour processing off. Only the "done" row leaves it
    // out, so there the first look at the status finds it idle.
    if (situation != QLatin1String("")) {
        unsigned int luminance = 150;
        QCOMPARE(d.SetLuminanceTargetValue(&luminance), 0);
    }
    m_fx->log.clear();
    // Giving up is not reported as an error: the monitor that stays busy is expected to return 0
    // as well.
    QCOMPARE(d.WaitForColorProcessingFinished(), 0);
    QCOMPARE(m_fx->log.settleWaits(), waits);

    // Whether the code is readable is asked once.
    if (situation == QLatin1String("absent")) {
        m_fx->log.clear();
        QCOMPARE(d.WaitForColorProcessingFinished(), 0);
        QCOMPARE(m_fx->log.settleWaits(), waits);
        // The waits alone could not show this, since an unanswered question about the status would
        // leave them the same.
        QVERIFY(m_fx->log.requests().empty());
    }
}

// --- model answers ---------------------------------------------------------------

void TestLcdDastelSeries::modelNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writeProtect");
    QTest::addColumn<bool>("layout4K2K");
    QTest::addColumn<bool>("noSensor");

    QTest::newRow("Dastel 24") << "Dastel 24" << false << false << false;
    QTest::newRow("Molvart 32") << "Molvart 32" << true << true << true;
    QTest::newRow("jessomir in lower case") << "jessomir 27" << true << true << true;
    // The three answers are independent of each other: this name uses the 4K2K layout but needs no
    // write protection and has its sensor.
    QTest::newRow("dastelwick in lower case") << "dastelwick 31" << false << true << false;
    QTest::newRow("Calbrun") << "Calbrun 24" << false << true << true;
    QTest::newRow("Nolbrast") << "NOLBRAST" << false << true << false;
    QTest::newRow("Dastelbrun") << "Dastelbrun 27" << false << false << true;
    QTest::newRow("Elvaster") << "Elvaster" << false << false << true;
    // The name has to start with a known one. Finding it further on does not count.
    QTest::newRow("a name only containing one") << "New Molvart" << false << false << false;
}

void TestLcdDastelSeries::modelNames()
{
    QFETCH(QString, name);
    QFETCH(bool, writeProtect);
    QFETCH(bool, layout4K2K);
    QFETCH(bool, noSensor);
    // No monitor is bound, so the answers can come from the name alone.
    TestDastel d;
    d.name = name;
    QCOMPARE(d.NeedsEEPROM_write_protect_enable(), writeProtect);
    QCOMPARE(d.Uses4K2KEEPROM_layout(), layout4K2K);
    QCOMPARE(d.NoInternalLuminanceSensor(), noSensor);
}

void TestLcdDastelSeries::modelAnswers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("tamsk");
    QTest::addColumn<bool>("factoryUpdate");
    QTest::addColumn<bool>("profileIds");

    QTest::newRow("Dastel 24") << "dastel.json" << false << 8 << false << false << true;
    QTest::newRow("Molvart 32") << "dastel-4k2k.json" << false << 9 << false << false << true;
    QTest::newRow("type 10") << "dastel-t10.json" << false << 10 << false << true << true;
    QTest::newRow("Tamsk 21") << "dastel-tamsk.json" << false << 14 << true << false << true;
    QTest::newRow("type 15") << "dastel-t15.json" << false << 15 << false << true << true;
    QTest::newRow("type 16") << "dastel-t16.json" << false << 16 << false << true << true;
    // The only model here without a table of profile identifiers, and the same flag decides below
    // whether the last-calibrated field is written.
    QTest::newRow("type 18") << "dastel-18.json" << true << 18 << false << false << false;
}

void TestLcdDastelSeries::modelAnswers()
{
    QFETCH(QString, file);
    QFETCH(bool, usb);
    QFETCH(int, type);
    QFETCH(bool, tamsk);
    QFETCH(bool, factoryUpdate);
    QFETCH(bool, profileIds);
    TestDastel &d = bind(file, usb);
    QCOMPARE(d.GetDisplayType(), type);
    QCOMPARE(d.IsTamskSeries(), tamsk);
    QCOMPARE(d.IsUpdateFactoryCalibrationSupported(), factoryUpdate);
    QCOMPARE(d.IsUpdateUpdateEEPROMProfileIDSupported(), profileIds);
    QVERIFY(d.IsSixAxisColorSupported());
    QCOMPARE(d.GetSupportedColorGamutMode(), CDDCMonitor::kAllGamutPresetsAndCustom);
    // The limit belongs to the longer time: exactly 100.0 waits 8000 ms and anything above it 4000
    // ms. Darker screens get more time, 20000 ms at 60.
    QCOMPARE(d.GetDisplayStablizationTime(100.0), 8000);
    QCOMPARE(d.GetDisplayStablizationTime(100.01), 4000);
    QCOMPARE(d.GetDisplayStablizationTime(60.0), 20000);
    CAdjustValue result = storedResult();
    CTargetValue target = storedTarget();
    QVERIFY(d.CanCreateCalibration(&result, &target));
    // A result without a date does not come from a finished calibration, and the same values that
    // were accepted above must now be turned down.
    result.calibrationDateTime = QDateTime();
    QVERIFY(!d.CanCreateCalibration(&result, &target));
    // The call succeeds and leaves the table as it is, so the three values put in beforehand must
    // still be there.
    std::vector<unsigned int> table {1, 2, 3};
    QCOMPARE(d.CalculateCorrectionLUT(&result, &target, table), 0);
    QCOMPARE(table, (std::vector<unsigned int> {1, 2, 3}));
    // The last-calibrated field: four zero bytes, none on type 18.
    QCOMPARE(d.WriteLastCalibrated(), 0);
    QCOMPARE(hexOf(eeprom(0x1F80, 4)),
             hexOf(profileIds ? QByteArray(4, '\0') : hex("20 25 03 14")));
}

// Runs on QCoreApplication without a window system, so the tests also work on a machine that has
// no display.
QTEST_GUILESS_MAIN(TestLcdDastelSeries)
#include "tst_lcd_dastel_series.moc"
