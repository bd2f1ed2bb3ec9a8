// The target display takes a screen's record and makes, binds and hands over
// the monitor object; each result of SetMonitorData, against simulated
// monitors on I2C and USB.

#include "desk_fixture.h"

#include "display/ddc_monitor.h"
#include "display/display_types.h"
#include "display/models/lcd_vindel_series.h"
#include "display/target_display.h"

#include <QDir>
#include <QTest>

using namespace lumenvale;
using namespace desktest;

namespace {

// Searches the EDID code runs first and the USB models only after them, and returns the first code
// that fits. A USB code is put together from the vendor half 0x7C2B and the product ID, so product
// 0x261C gives 0x7C2B261C. Zero means that neither table knows the type, and
// everyTypeGetsAMonitorObject_data then makes no row for it.
unsigned long firstCodeOfType(int type)
{
    for (const CodeRun &run : edidDisplayTypeRuns()) {
        if (run.value == type)
            return run.first;
    }
    for (const UsbModel &model : usbModels()) {
        if (model.displayType == type)
            return (0x7C2Bul << 16) | model.productId;
    }
    return 0;
}

// The model class of each display type, as the program names it.
const char *classOfType(int type)
{
    // Types 8 to 16 and 18 have no case of their own and share the Dastel class, so a new type
    // with its own class needs a case here or its rows will expect the Dastel name.
    switch (type) {
    case 1:
        return "CDDCMonitor_LCDKalvo";
    case 2:
        return "CDDCMonitor_LCDPemra";
    case 3:
        return "CDDCMonitor_LCDTursk_LED";
    case 4:
        return "CDDCMonitor_LCDVindelSeries";
    case 5:
        return "CDDCMonitor_LCDVindelSeriesAutoLuminance";
    case 6:
        return "CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen";
    case 7:
        return "CDDCMonitor_LCDSefnaSeries";
    case 17:
        return "CDDCMonitor_LCDDravikGelvarSeries";
    default:
        return "CDDCMonitor_LCDDastelSeries";
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared, takes a slot ending in _data as
// the source of rows for its namesake, and calls init and cleanup around every row. Each row
// therefore starts with fresh simulated monitors and an empty log.
class TestTargetDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noMonitorOnTheScreen_data();
    void noMonitorOnTheScreen();
    void unsupportedThenSupported();
    void everyTypeGetsAMonitorObject_data();
    void everyTypeGetsAMonitorObject();
    void everyModelFileGetsItsClass_data();
    void everyModelFileGetsItsClass();
    void withoutInterfaceTable();
    void interfaceNotDescribed();
    void i2cMonitorIsBound();
    void usbMonitorAnswersFromTheRecord();

private:
    // Both objects are rebuilt for each row; pCMonAPIDummy is a plain pointer into m_facade and
    // owns nothing.
    std::unique_ptr<DeskFixture> m_fx;
    std::unique_ptr<CMonAPIDummy> m_facade;
};

// Puts the same model on both links. The order counts: tests take the I2C monitor with recordOf(0,
// false) and the USB one with recordOf(1, true).
void TestTargetDisplay::init()
{
    m_fx = std::make_unique<DeskFixture>();
    m_fx->addI2c(loadModel("base-full.json"), "full", freshSerial("32T"));
    m_fx->addUsb(loadModel("base-full.json"), "full-usb", freshSerial("32V"));
    m_fx->scan();
    m_facade = std::make_unique<CMonAPIDummy>();
    pCMonAPIDummy = m_facade.get();
}

void TestTargetDisplay::cleanup()
{
    // The global pointer is cleared before the object it points to is destroyed, so it never
    // dangles between rows.
    pCMonAPIDummy = nullptr;
    m_facade.reset();
    m_fx.reset();
}

void TestTargetDisplay::noMonitorOnTheScreen_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("present");
    // Each row breaks one condition and keeps the other, which shows that either alone is enough
    // to leave the screen without a monitor object.
    QTest::newRow("no DDC/CI port") << -1 << true;
    QTest::newRow("no monitor found") << 0 << false;
}

// A screen without a usable monitor is not an error: the result is 0 and the screen type is still
// LCD, but no object is made. The width of 60 is set only to be found again in the stored record,
// and type 18 shows that the code in the record is still looked up.
void TestTargetDisplay::noMonitorOnTheScreen()
{
    QFETCH(int, port);
    QFETCH(bool, present);
    CTargetDisplay display;
    _MonitorData record = recordOf(0, false);
    record.port = port;
    record.monitorPresent = present;
    record.widthCm = 60;
    QCOMPARE(display.SetMonitorData(record), 0);
    QVERIFY(display.pDDCMonitor == nullptr);
    QCOMPARE(display.GetMonitorScreenType(), CTargetDisplay::kScreenLCD);
    // The record is taken whole all the same.
    QCOMPARE(display.GetMonitorData().widthCm, 60);
    QCOMPARE(display.GetDisplayType(), 18);
}

// Uses one display object twice. A code without a display type must leave no monitor object, type
// 0 and an undetermined screen, and none of that may stand in the way of a supported record that
// follows.
void TestTargetDisplay::unsupportedThenSupported()
{
    CTargetDisplay display;
    _MonitorData record = recordOf(0, false);
    record.vendorProductCode = 0x10AC0001;
    QCOMPARE(display.SetMonitorData(record), CTargetDisplay::kUnsupportedDisplay);
    QVERIFY(display.pDDCMonitor == nullptr);
    QCOMPARE(display.GetMonitorScreenType(), CTargetDisplay::kScreenUndetermined);
    QCOMPARE(display.GetDisplayType(), 0);

    QCOMPARE(display.SetMonitorData(recordOf(0, false)), 0);
    QVERIFY(display.pDDCMonitor != nullptr);
    QCOMPARE(display.GetMonitorScreenType(), CTargetDisplay::kScreenLCD);
}

void TestTargetDisplay::everyTypeGetsAMonitorObject_data()
{
    QTest::addColumn<int>("type");
    for (int type = 1; type <= 18; ++type) {
        // A type with no known code gets no row instead of a failing one.
        if (firstCodeOfType(type) != 0)
            QTest::addRow("%d", type) << type;
    }
}

void TestTargetDisplay::everyTypeGetsAMonitorObject()
{
    QFETCH(int, type);
    CTargetDisplay display;
    _MonitorData record = recordOf(0, false);
    // Only the code is exchanged; the rest of the record still describes the I2C monitor from
    // init. The class is thus chosen by the code alone, even where that code was built from a USB
    // product ID.
    record.vendorProductCode = firstCodeOfType(type);
    QCOMPARE(display.SetMonitorData(record), 0);
    QVERIFY(display.pDDCMonitor != nullptr);
    QCOMPARE(display.GetDisplayType(), type);
    // The name comes from Qt's meta-object, so a model class without its own Q_OBJECT would report
    // its base class here. QCOMPARE compares the characters of two C strings, not their addresses.
    QCOMPARE(display.pDDCMonitor->metaObject()->className(), classOfType(type));
}

void TestTargetDisplay::everyModelFileGetsItsClass_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("type");
    const QDir models(QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models"));
    // Rows come from the model directory, so a new model file is tested without a change here. A
    // file whose displayType is missing or 0 is left out, since toInt gives 0 for both, and one
    // with a USB product ID gets a second row for that link.
    for (const QString &file : models.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const auto model = loadModel(qPrintable(file));
        const int type = model.expect.value(QLatin1String("displayType")).toInt();
        if (type == 0)
            continue;
        QTest::addRow("%s", qPrintable(file)) << file << false << type;
        if (model.usbProductId != 0)
            QTest::addRow("%s USB", qPrintable(file)) << file << true << type;
    }
}

void TestTargetDisplay::everyModelFileGetsItsClass()
{
    QFETCH(QString, file);
    QFETCH(bool, usb);
    QFETCH(int, type);
    // The monitors from init are dropped so that the one under test has index 0 on either link.
    // Without this reset the assignment below would build the new fixture while the old one still
    // existed.
    m_fx.reset();
    m_fx = std::make_unique<DeskFixture>();
    const QString serial = freshSerial("MF");
    if (usb)
        m_fx->addUsb(loadModel(qPrintable(file)), "m", serial);
    else
        m_fx->addI2c(loadModel(qPrintable(file)), "m", serial);
    m_fx->scan();

    CTargetDisplay display;
    _MonitorData record = recordOf(0, usb);
    QCOMPARE(display.SetMonitorData(record), 0);
    QCOMPARE(display.GetDisplayType(), type);
    CDDCMonitor *monitor = display.pDDCMonitor;
    QVERIFY(monitor != nullptr);
    QCOMPARE(monitor->metaObject()->className(), classOfType(type));
    // The professional series builds on the Vindel series.
    if (type >= 8 && type != 17)
        QVERIFY(dynamic_cast<CDDCMonitor_LCDVindelSeries *>(monitor) != nullptr);

    // The object is bound and knows the monitor; a USB one from the record
    // alone, without a frame on the link.
    QVERIFY(monitor->GetDDCCIControlObject() != nullptr);
    QCOMPARE(monitor->GetIsUSBConnection(), usb);
    if (usb) {
        QCOMPARE(monitor->GetDisplayType(), type);
        QCOMPARE(monitor->GetMonitorSerialNumber(), record.serialNumber);
        QCOMPARE(monitor->GetMonitorModelName(), record.modelName);
        // This has to stand before the contrast read below, which does send a request.
        QVERIFY(m_fx->log.requests().empty());
    }
    unsigned value = 0, maximum = 0;
    // A real read at the end proves that the object is bound to the right monitor: the answer must
    // equal the simulated value of code 0x12.
    QCOMPARE(monitor->GetContrast(&value, &maximum), 0);
    QCOMPARE(value, m_fx->monitor("m").state().vcp.at(0x12));
}

// The monitor object is made before it is bound, so a missing interface table costs only the
// binding. A call on that object then reports the missing control object and sends nothing.
void TestTargetDisplay::withoutInterfaceTable()
{
    pCMonAPIDummy = nullptr;
    CTargetDisplay display;
    QCOMPARE(display.SetMonitorData(recordOf(0, false)), CTargetDisplay::kNoInterfaceTable);
    // The object stays, unbound.
    QVERIFY(display.pDDCMonitor != nullptr);
    unsigned value = 0;
    QCOMPARE(display.pDDCMonitor->GetVCP(0x10, &value), CDDCMonitor::kNoControlObject);
    QVERIFY(m_fx->log.events.empty());
}

void TestTargetDisplay::interfaceNotDescribed()
{
    CTargetDisplay display;
    _MonitorData record = recordOf(0, false);
    // Unlike port -1, which means no DDC/CI port and gives 0 without an object, a port number that
    // has no interface behind it is an error, and the object stays without a control object.
    record.port = 7;
    QCOMPARE(display.SetMonitorData(record), CTargetDisplay::kInterfaceNotDescribed);
    QVERIFY(display.pDDCMonitor != nullptr);
    QVERIFY(display.pDDCMonitor->GetDDCCIControlObject() == nullptr);
}

void TestTargetDisplay::i2cMonitorIsBound()
{
    CTargetDisplay display;
    _MonitorData record = recordOf(0, false);
    // Capability strings carry bytes; Latin-1 keeps 0xFF as it came.
    record.capabilityString =
        QString::fromLatin1(m_fx->monitor("full").model().capabilities + "\xFF");
    QCOMPARE(display.SetMonitorData(record), 0);
    CDDCMonitor *monitor = display.pDDCMonitor;
    QVERIFY(monitor != nullptr);
    QVERIFY(!monitor->GetIsUSBConnection());
    // Parsing and returning the string must both work from the record, which the empty request log
    // below confirms. The trailing 0xFF has to survive the way through QString as a single byte.
    QVERIFY(monitor->GetpParseCapabilityString()->ParsedOK());
    char text[8192];
    QCOMPARE(monitor->GetCapabilityString(text, sizeof text), 0);
    QCOMPARE(QByteArray(text).right(1), QByteArray("\xFF"));
    QVERIFY(m_fx->log.requests().empty());

    QCOMPARE(monitor->GetMonitorModelName(), QStringLiteral("KV-3220"));
    unsigned value = 0, maximum = 0;
    QCOMPARE(monitor->GetBrightness(&value, &maximum), 0);
    QCOMPARE(value, 60u);
    // A capability string known from discovery is not read again: the size
    // it names (the model class may answer another for its monitors).
    unsigned size = 0;
    // The qualified call goes past any override in the model class and asks the base class, whose
    // answer comes from the capability string.
    QCOMPARE(monitor->CDDCMonitor::GetLUTSize(&size), 0);
    QCOMPARE(size, 0x400u);
    // 0xF3 is the opcode of a capabilities request; none may have been sent, although the
    // brightness read did use the link.
    for (const Bytes &r : m_fx->log.requests())
        QVERIFY(r[0] != 0xF3);
}

void TestTargetDisplay::usbMonitorAnswersFromTheRecord()
{
    CTargetDisplay display;
    _MonitorData record = recordOf(1, true);
    // Both texts differ from what the simulated monitor holds, so an answer fetched over the link
    // could not pass for one from the record.
    record.serialNumber = QStringLiteral("FROM-RECORD");
    record.modelName = QStringLiteral("KV-3220 (record)");
    // Discovery may hold no EDID of a USB monitor: its own code stands in.
    record.edid.fill(0);
    QCOMPARE(display.SetMonitorData(record), 0);
    unsigned long code = 0;
    QCOMPARE(display.pDDCMonitor->GetMonitorVendorProductID(&code), 0);
    // With an all-zero EDID the code is 0x7C2B in the upper half and the USB product ID 0x261C in
    // the lower.
    QCOMPARE(code, 0x7C2B261Cul);
    QCOMPARE(display.GetDisplayType(), 18);

    const QByteArray edid = m_fx->monitor("full-usb").model().edid;
    // The copy checks no length, so the model's EDID must fit into the record's array. The same
    // display then takes the completed record, which replaces the first monitor object's data.
    std::copy(edid.begin(), edid.end(), record.edid.begin());
    QCOMPARE(display.SetMonitorData(record), 0);
    CDDCMonitor *monitor = display.pDDCMonitor;
    QVERIFY(monitor != nullptr);
    QVERIFY(monitor->GetIsUSBConnection());
    QVERIFY(monitor->GetDDCCIControlObject()->is_usb_connection());
    QCOMPARE(monitor->ReadEDID(), 0);
    QCOMPARE(monitor->GetMonitorSerialNumber(), QStringLiteral("FROM-RECORD"));
    QCOMPARE(monitor->GetMonitorModelName(), QStringLiteral("KV-3220 (record)"));
    QCOMPARE(monitor->GetMonitorVendorProductID(&code), 0);
    // The EDID from the record is valid, so its code counts.
    QCOMPARE(code, 0x362F3220ul);
    QVERIFY(m_fx->log.events.empty());
    // Type 18 is of the Dastel series, which asks the monitor for its native
    // primaries; without them it gives the record's EDID ones.
    CCIEYxy primaries[3];
    QCOMPARE(monitor->GetMonitorEDIDColorCoordinates(primaries), 0);
    // The link works: a read goes out over USB.
    unsigned value = 0, maximum = 0;
    QCOMPARE(monitor->GetContrast(&value, &maximum), 0);
    QCOMPARE(value, 70u);
}

QTEST_GUILESS_MAIN(TestTargetDisplay)
#include "tst_target_display.moc"
