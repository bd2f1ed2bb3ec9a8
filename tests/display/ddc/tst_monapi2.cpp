// The display-interface table: scanning I2C nodes and USB monitors, EDID
// reads and duplicates, interface descriptions, transfer routing and the I2C
// device slots.

#include "ddc_test_fakes.h"

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/monapi2.h"

#include <QTest>

using namespace lumenvale;
using namespace ddctest;

// Runs the interface table against fakes for the I2C bus, the HID library and the clock. Each test
// builds its CMONAPI2 or DEV_I2C as a local object, which is therefore destroyed before cleanup()
// deletes the fakes it uses.
class TestMonApi2 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanFollowsDirectoryOrderUsbLast();
    void eleventhNodeIgnoredUnopenableSkipped();
    void emptyDesk();
    void transportsInitialisedOnFirstScanOnly();
    void failedUsbLinkLeavesI2cInPlace();
    void rescanReplacesTheList();
    void duplicates_data();
    void duplicates();
    void readEdid_data();
    void readEdid();
    void usbInterfaceHasNoEdidTraffic();
    void interfaceInfoCodes();
    void interfaceInfoI2c();
    void interfaceInfoUsbTruncatesLongStrings();
    void transferRouting();
    void transferOutOfRange();
    void openErrors_data();
    void openErrors();
    void slotChecks();

private:
    // Owned by the fixture and replaced for every test. Tests change the fakes between calls to
    // imitate monitors that move, vanish or fail.
    FakeI2cBus *m_bus = nullptr;
    FakeHid *m_hid = nullptr;
    RecordingSleeper *m_clock = nullptr;
    SeamGuard *m_guard = nullptr;
};

void TestMonApi2::init()
{
    m_bus = new FakeI2cBus;
    m_hid = new FakeHid;
    m_clock = new RecordingSleeper;
    // Puts all three fakes in place; tables have to be created after this point.
    m_guard = new SeamGuard(m_bus, m_hid, m_clock);
}

void TestMonApi2::cleanup()
{
    // The guard goes before the fakes it was given, in the reverse order of init().
    delete m_guard;
    delete m_clock;
    delete m_hid;
    delete m_bus;
}

void TestMonApi2::scanFollowsDirectoryOrderUsbLast()
{
    // Names must start with "i2c-": "xi2c-2" merely contains it and is passed over. The order 5,
    // 1, 10 is neither numeric nor alphabetical, so a sorted scan would fail.
    m_bus->directory = {"null", "i2c-5", "tty0", "i2c-1", "xi2c-2", "i2c-10"};
    // Indexing creates a default device under that path and leaves the hand-written directory list
    // alone.
    m_bus->devices["/dev/i2c-5"];
    m_bus->devices["/dev/i2c-1"];
    m_bus->devices["/dev/i2c-10"];
    m_hid->add(0x2605, "usb-a");

    CMONAPI2 table;
    QCOMPARE(table.EnumerateInterfaces(0, 0), ddc::kOk);
    QCOMPARE(table.GetNumDisplayInterfaces(), 4);
    QCOMPARE(table.i2cTransport().devicePath(0), std::string("/dev/i2c-5"));
    QCOMPARE(table.i2cTransport().devicePath(1), std::string("/dev/i2c-1"));
    QCOMPARE(table.i2cTransport().devicePath(2), std::string("/dev/i2c-10"));
    // USB monitors follow the I2C nodes, so the USB monitor gets index 3 here.
    const int types[] = {kTransportI2c, kTransportI2c, kTransportI2c, kTransportUsb};
    for (int i = 0; i < 4; ++i) {
        INTERFACE_INFO info {};
        // The caller has to fill in size before the call; interfaceInfoCodes shows the refusal
        // when it is wrong.
        info.size = sizeof info;
        QCOMPARE(table.GetDisplayInterfaceInfo(i, &info), ddc::kOk);
        QCOMPARE(info.transportType, types[i]);
    }
    // The probe opens are closed again; nothing stays open after a scan.
    QVERIFY(m_bus->openFds.empty());
}

void TestMonApi2::eleventhNodeIgnoredUnopenableSkipped()
{
    for (int i = 0; i < 12; ++i)
        m_bus->add("i2c-" + std::to_string(i));
    // Node 2 exists but can't be opened, so it must not use up one of the ten places.
    m_bus->devices["/dev/i2c-2"].openError = EACCES;

    CMONAPI2 table;
    QCOMPARE(table.EnumerateInterfaces(0, 0), ddc::kOk);
    QCOMPARE(table.GetNumDisplayInterfaces(), 10);
    // Nodes 0 to 10 without 2 make ten, and i2c-11 finds no place left. Indices are therefore not
    // node numbers: index 2 is i2c-3.
    const char *expected[] = {"i2c-0", "i2c-1", "i2c-3", "i2c-4", "i2c-5",
                              "i2c-6", "i2c-7", "i2c-8", "i2c-9", "i2c-10"};
    for (int k = 0; k < 10; ++k)
        QCOMPARE(table.i2cTransport().devicePath(k), std::string("/dev/") + expected[k]);
    // An index past the last slot yields an empty path.
    QCOMPARE(table.i2cTransport().devicePath(10), std::string());
}

void TestMonApi2::emptyDesk()
{
    m_bus->directory = {"null", "zero"};
    CMONAPI2 table;
    // Finding no display is no error, even when EDIDs are asked for; callers have to look at the
    // count.
    QCOMPARE(table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), ddc::kOk);
    QCOMPARE(table.GetNumDisplayInterfaces(), 0);
}

void TestMonApi2::transportsInitialisedOnFirstScanOnly()
{
    m_bus->add("i2c-0");
    {
        // The inner scope ends the table's life before the exit count is checked.
        CMONAPI2 table;
        (void)table.EnumerateInterfaces(0, 0);
        (void)table.EnumerateInterfaces(0, 0);
        // Two scans, one library start: the second scan reuses the transports.
        QCOMPARE(m_hid->inits, 1);
        QCOMPARE(table.GetNumDisplayInterfaces(), 1);
    }
    // Destroying the table finalises the USB link.
    QCOMPARE(m_hid->exits, 1);
}

void TestMonApi2::failedUsbLinkLeavesI2cInPlace()
{
    m_bus->add("i2c-0");
    m_hid->add(0x2605, "usb-a");
    // A supported monitor is attached but the HID library doesn't start. The scan still succeeds
    // and lists the I2C node alone.
    m_hid->initResult = -1;
    CMONAPI2 table;
    QCOMPARE(table.EnumerateInterfaces(0, 0), ddc::kOk);
    QCOMPARE(table.GetNumDisplayInterfaces(), 1);
    INTERFACE_INFO info {};
    info.size = sizeof info;
    QCOMPARE(table.GetDisplayInterfaceInfo(0, &info), ddc::kOk);
    QCOMPARE(info.transportType, kTransportI2c);
}

void TestMonApi2::rescanReplacesTheList()
{
    const Bytes a = makeEdid("KV-24", "A0001");
    // Both ports return the same EDID, so the first scan marks the second port as a duplicate.
    // That flag is what the rescan has to clear.
    m_bus->add("i2c-0").edid = a;
    m_bus->add("i2c-1").edid = a;
    m_hid->add(0x2605, "usb-a");
    CMONAPI2 table;
    QCOMPARE(table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), ddc::kOk);
    INTERFACE_INFO info {};
    info.size = sizeof info;
    QCOMPARE(table.GetDisplayInterfaceInfo(1, &info), ddc::kOk);
    QCOMPARE(info.duplicate, 1);

    // The second port now shows another monitor, the USB one is gone: no
    // flag and no entry of the first scan survives.
    m_bus->devices["/dev/i2c-1"].edid = makeEdid("KV-27", "B0002");
    m_hid->devices.clear();
    QCOMPARE(table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), ddc::kOk);
    QCOMPARE(table.GetNumDisplayInterfaces(), 2);
    QCOMPARE(table.GetDisplayInterfaceInfo(1, &info), ddc::kOk);
    QCOMPARE(info.duplicate, 0);
    QCOMPARE(QByteArray(info.modelName), QByteArray("KV-27"));
    // Index 2 was the USB monitor in the first scan. The description call and the transfer call
    // report the missing entry with different codes.
    QCOMPARE(table.GetDisplayInterfaceInfo(2, &info), ddc::kInterfaceIndexOutOfRange);
    unsigned char data[3] = {};
    QCOMPARE(table.I2C_WRITE(2, 0x6E, data, 3, 10000), ddc::kInterfaceNotPresent);
}

void TestMonApi2::duplicates_data()
{
    // One letter per I2C port: A and B are two monitors, - a port whose EDID
    // cannot be read. Expected: valid and duplicate flag per interface.
    QTest::addColumn<QString>("ports");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("duplicate");
    // The first port showing a monitor keeps flag 0 and later ones with the same EDID get 1.
    QTest::newRow("same monitor on two ports") << "AAB"
                                               << "111"
                                               << "010";
    QTest::newRow("repeat after another") << "ABA"
                                          << "111"
                                          << "001";
    QTest::newRow("three of one") << "AAA"
                                  << "111"
                                  << "011";
    // Two failed reads look alike, so comparing without a validity check would flag the second
    // port.
    QTest::newRow("unreadable ports are never duplicates") << "--A"
                                                           << "001"
                                                           << "000";
    // The comparison has to reach past the unreadable port in the middle; looking at the neighbour
    // alone would miss the match.
    QTest::newRow("gap between equals") << "A-A"
                                        << "101"
                                        << "001";
    QTest::newRow("single port") << "A"
                                 << "1"
                                 << "0";
}

void TestMonApi2::duplicates()
{
    QFETCH(QString, ports);
    QFETCH(QString, valid);
    QFETCH(QString, duplicate);
    const Bytes a = makeEdid("KV-24", "A0001");
    const Bytes b = makeEdid("KV-27", "B0002");
    for (int i = 0; i < ports.size(); ++i) {
        // For '-' the device keeps the fake's default, which gives no EDID.
        FakeI2cDevice &device = m_bus->add("i2c-" + std::to_string(i));
        if (ports[i] == 'A')
            device.edid = a;
        else if (ports[i] == 'B')
            device.edid = b;
    }
    CMONAPI2 table;
    QCOMPARE(table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), ddc::kOk);
    QString gotValid;
    QString gotDuplicate;
    for (int i = 0; i < ports.size(); ++i) {
        INTERFACE_INFO info {};
        info.size = sizeof info;
        QCOMPARE(table.GetDisplayInterfaceInfo(i, &info), ddc::kOk);
        // Flags are joined into one string, a digit per interface, so a failure shows the whole
        // pattern at once.
        gotValid += QString::number(info.edidValid);
        gotDuplicate += QString::number(info.duplicate);
    }
    QCOMPARE(gotValid, valid);
    QCOMPARE(gotDuplicate, duplicate);
}

void TestMonApi2::readEdid_data()
{
    QTest::addColumn<QByteArray>("edid");
    QTest::addColumn<int>("expected");

    auto raw = [](const Bytes &b) {
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    };
    const Bytes base = makeEdid("KV-24", "A0001");
    const Bytes extended = makeEdid("KV-24", "A0001", 0x34, true);

    Bytes badSum = base;
    // Flipping one bit outside the header breaks the byte sum and nothing else.
    badSum[20] ^= 0x01;
    Bytes badHeader = base;
    badHeader[0] = 0x01;
    // Byte 0 went up by one, so the last byte goes down by one. The sum stays 0 modulo 256 and the
    // header alone is wrong.
    badHeader[127] = static_cast<std::uint8_t>(badHeader[127] - 1);
    Bytes badBoth = base;
    // No compensation this time: header and sum are both wrong, and the expected code shows that
    // the sum is judged first.
    badBoth[1] = 0x00;
    Bytes badExtension = extended;
    // Byte 200 lies in the second block (128 to 255), so the base block still passes and the
    // extension's own sum must be checked.
    badExtension[200] ^= 0x10;

    QTest::newRow("base block only") << raw(base) << ddc::kOk;
    QTest::newRow("with extension") << raw(extended) << ddc::kOk;
    QTest::newRow("byte sum wrong") << raw(badSum) << ddc::kEdidChecksum;
    QTest::newRow("header wrong") << raw(badHeader) << ddc::kEdidHeader;
    QTest::newRow("header and sum wrong") << raw(badBoth) << ddc::kEdidChecksum;
    QTest::newRow("extension sum wrong") << raw(badExtension) << ddc::kEdidChecksum;
    // The empty array leaves the device without an EDID. The offset write is the first message, so
    // its failure is the one reported.
    QTest::newRow("no answer") << QByteArray() << ddc::kWriteFailed;
}

void TestMonApi2::readEdid()
{
    QFETCH(QByteArray, edid);
    QFETCH(int, expected);
    m_bus->add("i2c-0").edid = Bytes(edid.begin(), edid.end());
    CMONAPI2 table;
    (void)table.EnumerateInterfaces(0, 0);

    unsigned char buffer[256];
    // The fill makes it visible which bytes ReadEDID writes.
    std::memset(buffer, 0xEE, sizeof buffer);
    QCOMPARE(table.ReadEDID(0, buffer), expected);
    if (expected != ddc::kOk) {
        // A failing read leaves the caller's buffer alone.
        QCOMPARE(buffer[0], 0xEE);
        QCOMPARE(buffer[255], 0xEE);
        return;
    }
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), edid.size()), edid);
    // After a base block alone, bytes 128 to 255 are zeroed, so nothing stale can pass for an
    // extension.
    for (qsizetype i = edid.size(); i < 256; ++i)
        QCOMPARE(buffer[i], 0);
    // Offset 0 then 128 bytes, and offset 0x80 for an extension, at 0x50.
    QCOMPARE(m_bus->transfers.front().address7, 0x50);
    QCOMPARE(m_bus->transfers.front().data, Bytes {0x00});
    // Each 128-byte block costs an offset write and a read: two transfers for 128 bytes, four for
    // 256.
    QCOMPARE(m_bus->transfers.size(), std::size_t(edid.size() == 256 ? 4 : 2));
    if (edid.size() == 256)
        QCOMPARE(m_bus->transfers[2].data, Bytes {0x80});
}

void TestMonApi2::usbInterfaceHasNoEdidTraffic()
{
    m_hid->add(0x2401, "usb-a");
    CMONAPI2 table;
    QCOMPARE(table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), ddc::kOk);
    unsigned char buffer[256];
    std::memset(buffer, 0xEE, sizeof buffer);
    QCOMPARE(table.ReadEDID(0, buffer), ddc::kOk);
    // ReadEDID succeeds on a USB interface without touching the buffer, so kOk does not mean the
    // caller now holds an EDID.
    QCOMPARE(buffer[0], 0xEE);
    QVERIFY(m_hid->writes.empty());
    INTERFACE_INFO info {};
    info.size = sizeof info;
    QCOMPARE(table.GetDisplayInterfaceInfo(0, &info), ddc::kOk);
    // A USB interface counts as valid although its EDID bytes are zero; edidValid alone does not
    // promise EDID content.
    QCOMPARE(info.edidValid, 1);
    QCOMPARE(info.edid[0], 0);
}

void TestMonApi2::interfaceInfoCodes()
{
    m_bus->add("i2c-0");
    CMONAPI2 table;
    (void)table.EnumerateInterfaces(0, 0);

    INTERFACE_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    // One byte short is enough for a refusal, and the 0x5A pattern checked below shows that
    // nothing was written.
    info.size = sizeof info - 1;
    QCOMPARE(table.GetDisplayInterfaceInfo(0, &info), ddc::kInfoSizeWrong);
    QCOMPARE(info.transportType, 0x5A5A5A5A);
    QCOMPARE(info.modelName[0], char(0x5A));

    info.size = sizeof info;
    // Index 1 is the first one past the single interface; 40 lies far outside.
    QCOMPARE(table.GetDisplayInterfaceInfo(1, &info), ddc::kInterfaceIndexOutOfRange);
    QCOMPARE(table.GetDisplayInterfaceInfo(40, &info), ddc::kInterfaceIndexOutOfRange);
    QCOMPARE(table.GetDisplayInterfaceInfo(0, &info), ddc::kOk);
}

void TestMonApi2::interfaceInfoI2c()
{
    const Bytes edid = makeEdid("KV-27 Pro", "S12345", 0x34);
    m_bus->add("i2c-0").edid = edid;
    m_bus->add("i2c-1"); // no monitor

    CMONAPI2 table;
    (void)table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0);
    INTERFACE_INFO info;
    // Old bytes in the structure must not survive, so it starts filled with 0x5A instead of zeros.
    std::memset(&info, 0x5A, sizeof info);
    info.size = sizeof info;
    QCOMPARE(table.GetDisplayInterfaceInfo(0, &info), ddc::kOk);
    QCOMPARE(info.transportType, kTransportI2c);
    QCOMPARE(QByteArray(info.interfaceName), QByteArray("DEV_I2C"));
    QCOMPARE(info.i2cDevice, 1);
    QCOMPARE(info.edidValid, 1);
    QCOMPARE(info.duplicate, 0);
    QCOMPARE(QByteArray(info.modelName), QByteArray("KV-27 Pro"));
    QCOMPARE(QByteArray(info.serialNumber), QByteArray("S12345"));
    // EDID bytes 8-9 and 10-11, each read little-endian.
    const quint64 code = quint64(edid[9] << 8 | edid[8]) << 16 | quint64(edid[11] << 8 | edid[10]);
    // Bytes 8 to 11 are 2F 36 34 12. Each pair read low byte first gives 0x362F and 0x1234, joined
    // as 0x362F1234.
    QCOMPARE(code, quint64(0x362F1234u));
    QCOMPARE(info.vendorProductCode, code);
    for (std::uint64_t reserved : info.reserved)
        QCOMPARE(reserved, 0u);

    // Filled again, so the zeros expected for the empty port can't be left over from the first
    // call.
    std::memset(&info, 0x5A, sizeof info);
    info.size = sizeof info;
    QCOMPARE(table.GetDisplayInterfaceInfo(1, &info), ddc::kOk);
    QCOMPARE(info.edidValid, 0);
    QCOMPARE(info.modelName[0], '\0');
    QCOMPARE(info.serialNumber[0], '\0');
    QCOMPARE(info.vendorProductCode, 0u);
}

void TestMonApi2::interfaceInfoUsbTruncatesLongStrings()
{
    HidDeviceEntry &entry = m_hid->add(0x2603, "usb-a", L"SERIAL-0123456789-0123456789-0123456789");
    entry.product = L"Kyv Dastel Professional Reference 32";

    CMONAPI2 table;
    (void)table.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0);
    INTERFACE_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    info.size = sizeof info;
    QCOMPARE(table.GetDisplayInterfaceInfo(0, &info), ddc::kOk);
    QCOMPARE(QByteArray(info.interfaceName), QByteArray("USB"));
    QCOMPARE(info.i2cDevice, 0);
    // Cut after 31 characters, which leaves room for the terminator in a 32-byte field. The serial
    // number below is cut at the same length.
    QCOMPARE(QByteArray(info.modelName), QByteArray("Kyv Dastel Professional Referen"));
    QCOMPARE(QByteArray(info.serialNumber), QByteArray("SERIAL-0123456789-0123456789-01"));
    // USB monitors have no EDID to take the code from; vendor 0x7C2B and product 0x2603 are joined
    // instead.
    QCOMPARE(info.vendorProductCode, quint64(0x7C2B2603u));
}

void TestMonApi2::transferRouting()
{
    // The queued reply is what I2C_READ gets below. The I2C node takes index 0 and the USB monitor
    // index 1.
    m_bus->add("i2c-0").ddcReplies.push_back({Bytes {0x6E, 0x80, 0xBE}});
    m_hid->add(0x2601, "usb-a");
    CMONAPI2 table;
    (void)table.EnumerateInterfaces(0, 0);

    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    QCOMPARE(table.I2C_WRITE(0, 0x6E, frame, 3, 10000), ddc::kOk);
    unsigned char reply[3] = {};
    QCOMPARE(table.I2C_READ(0, 0x6E, reply, 3, 10000), ddc::kOk);
    QCOMPARE(m_bus->transfers.size(), std::size_t(2));
    // The caller passes the 8-bit address 0x6E and the bus sees 0x6E >> 1 = 0x37. The direction
    // travels in the read flag, not in the address.
    QCOMPARE(m_bus->transfers[0].address7, 0x37);
    QCOMPARE(m_bus->transfers[0].read, false);
    QCOMPARE(m_bus->transfers[0].data, Bytes(frame, frame + 3));
    QCOMPARE(m_bus->transfers[1].address7, 0x37);
    QCOMPARE(m_bus->transfers[1].read, true);
    QCOMPARE(reply[1], 0x80);
    // Every message opens and closes the node.
    QCOMPARE(m_bus->opens, 2 + 1);
    QVERIFY(m_bus->openFds.empty());

    QCOMPARE(table.I2C_WRITE(1, 0x6E, frame, 3, 10000), ddc::kOk);
    QCOMPARE(m_hid->writes.size(), std::size_t(1));
    // The same call with index 1 goes out as a USB report, which carries the unshifted address at
    // byte 4.
    QCOMPARE(m_hid->writes[0][4], 0x6E);
}

void TestMonApi2::transferOutOfRange()
{
    m_bus->add("i2c-0");
    CMONAPI2 table;
    (void)table.EnumerateInterfaces(0, 0);
    const int opensAfterScan = m_bus->opens;
    unsigned char data[4] = {};
    QCOMPARE(table.I2C_READ(32, 0x6E, data, 4, 10000), ddc::kInterfaceNotPresent);
    QCOMPARE(table.I2C_WRITE(1, 0x6E, data, 4, 10000), ddc::kInterfaceNotPresent);
    // The largest unsigned value would become -1 as a signed index and pass a plain upper-bound
    // check.
    QCOMPARE(table.I2C_WRITE(0xFFFFFFFFu, 0x6E, data, 4, 10000), ddc::kInterfaceNotPresent);
    // Bad indices are turned away before a node is opened.
    QCOMPARE(m_bus->opens, opensAfterScan);
}

void TestMonApi2::openErrors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("expected");
    QTest::newRow("permission denied") << EACCES << ddc::kI2cPermissionDenied;
    QTest::newRow("node vanished") << ENOENT << ddc::kI2cDeviceMissing;
    QTest::newRow("other") << EIO << ddc::kI2cOpenFailed;
}

void TestMonApi2::openErrors()
{
    QFETCH(int, error);
    QFETCH(int, expected);
    m_bus->add("i2c-0");
    CMONAPI2 table;
    (void)table.EnumerateInterfaces(0, 0);
    // The error is set after the scan, because a node that fails its probe open would get no
    // interface at all.
    m_bus->devices["/dev/i2c-0"].openError = error;
    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    QCOMPARE(table.I2C_WRITE(0, 0x6E, frame, 3, 10000), expected);
    unsigned char reply[3];
    QCOMPARE(table.I2C_READ(0, 0x6E, reply, 3, 10000), expected);
}

void TestMonApi2::slotChecks()
{
    // One write error is queued. The write refused as busy further down never reaches the bus, so
    // the error is still waiting for the write after the close.
    m_bus->add("i2c-0").writeErrors = {EIO};
    DEV_I2C i2c;
    QCOMPARE(i2c.Init(), ddc::kOk);
    QCOMPARE(i2c.Enumerate(), ddc::kOk);
    QCOMPARE(i2c.GetNumDevices(), 1);

    QCOMPARE(i2c.OpenDEV_I2CInterfacePort(10, 10000), ddc::kI2cSlotOutOfRange);
    // Slot 1 is within range but has no node behind it, and reports busy instead of out of range.
    QCOMPARE(i2c.OpenDEV_I2CInterfacePort(1, 10000), ddc::kI2cSlotBusy);
    QCOMPARE(i2c.OpenDEV_I2CInterfacePort(0, 10000), ddc::kOk);
    // A transfer while the slot is held is refused, not queued.
    unsigned char data[3] = {0x51, 0x80, 0xBF};
    QCOMPARE(i2c.i2c_write(0, 0x6E, data, 3, 10000), ddc::kI2cSlotBusy);
    m_bus->closeError = EIO;
    // A failed close is reported, yet the slot is given up: closing again returns kOk and the next
    // write is no longer refused as busy.
    QCOMPARE(i2c.CloseDEV_I2CInterfacePort(0), ddc::kI2cCloseFailed);
    m_bus->closeError = 0;
    QCOMPARE(i2c.CloseDEV_I2CInterfacePort(0), ddc::kOk); // already closed

    QCOMPARE(i2c.i2c_write(0, 0x6E, data, 3, 10000), ddc::kWriteFailed);
    QCOMPARE(i2c.i2c_read(0, 0x6E, data, 3, 10000), ddc::kReadFailed); // nothing to read
    QVERIFY(m_bus->openFds.empty());
}

QTEST_GUILESS_MAIN(TestMonApi2)
#include "tst_monapi2.moc"
