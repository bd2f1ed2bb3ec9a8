// The monitor USB HID link: finding supported monitors, the output report,
// the input drain, reads of short and long reports, and handle life.

#include "ddc_test_fakes.h"

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/kyv_usb_products.h"
#include "display/ddc/linux_usb.h"

#include <QTest>

using namespace lumenvale;
using namespace ddctest;

namespace {

// Builds a report as the HID fake delivers it: three fixed leading bytes, then the data.
// inputReport({0x6E, 0x80, 0xBE}) is six bytes long, and readCopiesWhatArrived shows that i2c_read
// hands back what follows the first three.
Bytes inputReport(const Bytes &data)
{
    // Element by element: GCC 12 at -O3 misreads a range insert after a
    // braced initialiser as out of bounds.
    Bytes report;
    report.reserve(3 + data.size());
    for (std::uint8_t b : {0x01, 0x02, 0x03})
        report.push_back(b);
    for (std::uint8_t b : data)
        report.push_back(b);
    return report;
}

} // namespace

class TestLinuxUsb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enumerateInListOrder();
    void enumerateSkipsIncompleteAndStopsAtTen();
    void identityQueries();
    void writeSendsReportAfterDrain();
    void drainIsBounded();
    void writeTooLongSendsNothing();
    void readCopiesWhatArrived_data();
    void readCopiesWhatArrived();
    void shortReportKeepsHandle();
    void failuresCloseAndReopen_data();
    void failuresCloseAndReopen();
    void openFailure();
    void rescanClosesHandles();
    void reinitRestartsLibrary();
    void destructionDrainsAndCloses();

private:
    // These raw pointers belong to the fixture. init() creates them before each test and cleanup()
    // deletes them, so no queue or counter carries over from one test to the next.
    FakeHid *m_hid = nullptr;
    RecordingSleeper *m_clock = nullptr;
    SeamGuard *m_guard = nullptr;
    linux_usb *m_usb = nullptr;
};

void TestLinuxUsb::init()
{
    m_hid = new FakeHid;
    m_clock = new RecordingSleeper;
    // The null stands where TestMonApi2 passes its I2C bus; this link needs the HID fake and the
    // clock alone. The guard comes before linux_usb so that the link is built with the fakes in
    // place.
    m_guard = new SeamGuard(nullptr, m_hid, m_clock);
    m_usb = new linux_usb;
}

void TestLinuxUsb::cleanup()
{
    // The link goes first, because its destructor still reads from and shuts down the HID fake.
    // After destructionDrainsAndCloses the pointer is null and this delete does nothing.
    delete m_usb;
    delete m_guard;
    delete m_clock;
    delete m_hid;
}

void TestLinuxUsb::enumerateInListOrder()
{
    // Added against the list order; found in list order.
    m_hid->add(kKyvUsbProductIds[5], "p5");
    m_hid->add(0x9999, "not-ours");
    m_hid->add(kKyvUsbProductIds[0], "p0-a");
    m_hid->add(kKyvUsbProductIds[40], "p40");
    m_hid->add(kKyvUsbProductIds[0], "p0-b");
    QCOMPARE(m_usb->Init(), ddc::kOk);
    QCOMPARE(m_usb->InitOK(), 1);
    QCOMPARE(m_usb->Enumerate(), ddc::kOk);
    QCOMPARE(m_usb->GetNumDevices(), 4);
    // Product 0 was added twice and appears twice, ahead of products 5 and 40. The unsupported
    // 0x9999 takes no index.
    const std::uint16_t expected[] = {kKyvUsbProductIds[0], kKyvUsbProductIds[0],
                                      kKyvUsbProductIds[5], kKyvUsbProductIds[40]};
    for (int k = 0; k < 4; ++k) {
        unsigned long code = 0;
        QCOMPARE(m_usb->GetVendorProductDigit(k, &code), ddc::kOk);
        // The vendor id fills the upper 16 bits and the product id the lower 16, so product 0x2605
        // would give 0x7C2B2605.
        QCOMPARE(code, (0x7C2Bul << 16) | expected[k]);
    }
    // Handles are opened by the first transfer, not by the scan.
    QVERIFY(m_hid->openedPaths.empty());
}

void TestLinuxUsb::enumerateSkipsIncompleteAndStopsAtTen()
{
    // Three entries of a supported product, each lacking one of the serial, product and maker
    // strings. They come first, so accepting one would shift the serial expected at index 0.
    m_hid->add(kKyvUsbProductIds[1], "no-serial", nullptr);
    m_hid->add(kKyvUsbProductIds[1], "no-product").product.reset();
    m_hid->add(kKyvUsbProductIds[1], "no-maker").manufacturer.reset();
    // Eleven complete devices, S0 to S10, are one more than the table takes. S9 at index 9 shows
    // that the last one is dropped, not an earlier one.
    for (int i = 0; i < 11; ++i)
        m_hid->add(kKyvUsbProductIds[2], "dev" + std::to_string(i),
                   (L"S" + std::to_wstring(i)).c_str());
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    QCOMPARE(m_usb->GetNumDevices(), linux_usb::kMaxDevices);
    char text[linux_usb::kMaxStringBytes + 1];
    QCOMPARE(m_usb->GetSerialNumber(0, text), ddc::kOk);
    QCOMPARE(QByteArray(text), QByteArray("S0"));
    QCOMPARE(m_usb->GetSerialNumber(9, text), ddc::kOk);
    QCOMPARE(QByteArray(text), QByteArray("S9"));
}

void TestLinuxUsb::identityQueries()
{
    // add() returns a reference to the stored entry, so the strings are changed before the scan
    // reads them. They are wide here and come back as narrow text.
    HidDeviceEntry &entry = m_hid->add(kKyvUsbProductIds[3], "p3", L"SN-77");
    entry.product = L"KV-31";
    entry.manufacturer = L"Kyv";
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    char text[linux_usb::kMaxStringBytes + 1];
    QCOMPARE(m_usb->GetProductName(0, text), ddc::kOk);
    QCOMPARE(QByteArray(text), QByteArray("KV-31"));
    QCOMPARE(m_usb->GetManufacturer(0, text), ddc::kOk);
    QCOMPARE(QByteArray(text), QByteArray("Kyv"));
    unsigned long code = 0;
    QCOMPARE(m_usb->GetVendorProductDigit(10, &code), ddc::kUsbDeviceUnavailable);
    // Index 1 is the first one past the single device found. It gets the same code as 10 and -1,
    // so callers can't tell an empty index from an impossible one.
    QCOMPARE(m_usb->GetVendorProductDigit(1, &code), ddc::kUsbDeviceUnavailable);
    QCOMPARE(m_usb->GetSerialNumber(-1, text), ddc::kUsbDeviceUnavailable);
    QCOMPARE(m_usb->GetProductName(10, text), ddc::kUsbDeviceUnavailable);
}

void TestLinuxUsb::writeSendsReportAfterDrain()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    // Two stale reports, a time-out (nullopt), then a report that must survive: the drain stops at
    // the first time-out and leaves the fourth entry queued.
    m_hid->input = {{inputReport({0x6E, 0x80, 0xBE})},
                    {inputReport({0x6E, 0x80, 0xBE})},
                    {std::nullopt},
                    {inputReport({0x6E})}};

    const unsigned char frame[] = {0x51, 0x82, 0x01, 0x10, 0xAC};
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 5), ddc::kOk);
    // Two stale reports and the time-out that ends the drain.
    QCOMPARE(m_hid->readTimeouts, (std::vector<int> {5, 5, 5}));
    QCOMPARE(m_hid->input.size(), std::size_t(1));

    // The frame's own checksum cancels 0x6E, leaving the count as check byte.
    Bytes expected {0x00, 0x01, 0x00, 0x07, 0x6E, 0x51, 0x82, 0x01, 0x10, 0xAC, 0x07};
    // Eleven bytes carry meaning and 54 zeros fill the report to 65. The count 0x07 covers the
    // address, five frame bytes and the check byte.
    padTo(expected, 65, 0);
    QCOMPARE(m_hid->writes.size(), std::size_t(1));
    QCOMPARE(m_hid->writes[0], expected);
    // The drain and the write share one handle, so the path is opened once.
    QCOMPARE(m_hid->openedPaths, (std::vector<std::string> {"p0"}));
}

void TestLinuxUsb::drainIsBounded()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    // Far more stale reports than a drain may take. Without a bound, a monitor that keeps sending
    // would hold up the write for good.
    for (int i = 0; i < 500; ++i)
        m_hid->input.push_back({inputReport({0x6E, 0x80, 0xBE})});
    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 3), ddc::kOk);
    QVERIFY(m_hid->readTimeouts.size() < 500);
    // The two limits leave the exact bound open: at least 16 reads, but fewer than the 500 queued,
    // after which the write goes out regardless.
    QVERIFY(m_hid->readTimeouts.size() >= 16);
    QCOMPARE(m_hid->writes.size(), std::size_t(1));
}

void TestLinuxUsb::writeTooLongSendsNothing()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    // One byte over the limit must be refused before anything reaches the device; after pop_back()
    // the same frame just fits.
    std::vector<unsigned char> frame(linux_usb::kMaxWriteLength + 1, 0x11);
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame.data(), unsigned(frame.size())), ddc::kMessageTooLong);
    QVERIFY(m_hid->writes.empty());
    frame.pop_back();
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame.data(), unsigned(frame.size())), ddc::kOk);
    // The longest frame puts the check byte at the report's last index, 64. It follows five
    // leading bytes, so the frame has 59 bytes and the count is 59 + 2 = 61. Equal frame bytes
    // cancel in pairs, and an odd length leaves one 0x11: 0x6E ^ 0x3D ^ 0x11 = 0x42.
    QCOMPARE(m_hid->writes.back()[64], 0x6E ^ 61 ^ (frame.size() % 2 ? 0x11 : 0));
}

void TestLinuxUsb::readCopiesWhatArrived_data()
{
    QTest::addColumn<int>("carried");
    QTest::addColumn<int>("requested");
    QTest::newRow("report carries less than asked") << 5 << 11;
    QTest::newRow("report carries exactly the request") << 11 << 11;
    QTest::newRow("report carries more") << 60 << 11;
    // The widest gap: one byte arrives and the other 122 requested have to be zero.
    QTest::newRow("one data byte") << 1 << 123;
}

void TestLinuxUsb::readCopiesWhatArrived()
{
    QFETCH(int, carried);
    QFETCH(int, requested);
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    Bytes data;
    for (int i = 0; i < carried; ++i)
        data.push_back(static_cast<std::uint8_t>(0x40 + i));
    m_hid->input = {{inputReport(data)}};

    // The 0xEE fill proves that the tail is written as zero by the read and was not zero
    // beforehand.
    std::vector<unsigned char> buffer(std::size_t(requested), 0xEE);
    QCOMPARE(m_usb->i2c_read(0, 0x6F, buffer.data(), unsigned(requested)), ddc::kOk);
    // A read waits once with time-out 45 and runs no drain first; a drain would show up here as
    // reads with time-out 5 and would swallow the reply.
    QCOMPARE(m_hid->readTimeouts, std::vector<int> {45});
    for (int i = 0; i < requested; ++i)
        QCOMPARE(buffer[std::size_t(i)], i < carried ? 0x40 + i : 0);
}

void TestLinuxUsb::shortReportKeepsHandle()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    // The first report holds just the three leading bytes and no data, so the read fails. The
    // device did answer, though, and the handle stays open for the next read, unlike after a
    // time-out.
    m_hid->input = {{Bytes {0x01, 0x02, 0x03}}, {inputReport({0x6E, 0x80, 0xBE})}};
    unsigned char buffer[3];
    QCOMPARE(m_usb->i2c_read(0, 0x6F, buffer, 3), ddc::kReadFailed);
    QCOMPARE(m_hid->closes, 0);
    QCOMPARE(m_usb->i2c_read(0, 0x6F, buffer, 3), ddc::kOk);
    QCOMPARE(m_hid->openedPaths.size(), std::size_t(1));
}

void TestLinuxUsb::failuresCloseAndReopen_data()
{
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<bool>("readError");
    QTest::addColumn<int>("expected");
    QTest::newRow("write fails") << true << false << ddc::kWriteFailed;
    QTest::newRow("read times out") << false << false << ddc::kReadFailed;
    QTest::newRow("read error") << false << true << ddc::kReadFailed;
}

void TestLinuxUsb::failuresCloseAndReopen()
{
    QFETCH(bool, failWrite);
    QFETCH(bool, readError);
    QFETCH(int, expected);
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    unsigned char buffer[3];
    if (failWrite) {
        // One failing result is queued, so the write at the end of the test goes through.
        m_hid->writeResults = {-1};
        QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 3), expected);
    } else {
        // The second member turns the empty entry into a read error. Without it the input queue
        // stays empty and the read times out.
        if (readError)
            m_hid->input = {{std::nullopt, true}};
        QCOMPARE(m_usb->i2c_read(0, 0x6F, buffer, 3), expected);
    }
    // All three failures end with the handle closed, so a monitor that was unplugged and came back
    // is not addressed through a dead handle.
    QCOMPARE(m_hid->closes, 1);
    QVERIFY(m_hid->openHandles.empty());

    // The next transfer opens the device again by its path.
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 3), ddc::kOk);
    QCOMPARE(m_hid->openedPaths, (std::vector<std::string> {"p0", "p0"}));
}

void TestLinuxUsb::openFailure()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    // The scan opens nothing, so a device that can't be opened shows its fault at the first
    // transfer.
    m_hid->failOpen.insert("p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    unsigned char buffer[3];
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 3), ddc::kUsbDeviceUnavailable);
    QCOMPARE(m_usb->i2c_read(0, 0x6F, buffer, 3), ddc::kUsbDeviceUnavailable);
    // Index 1 has no device and 10 lies further out; both give the code of a failed open.
    QCOMPARE(m_usb->i2c_write(1, 0x6E, frame, 3), ddc::kUsbDeviceUnavailable);
    QCOMPARE(m_usb->i2c_write(10, 0x6E, frame, 3), ddc::kUsbDeviceUnavailable);
    QVERIFY(m_hid->writes.empty());
}

void TestLinuxUsb::rescanClosesHandles()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    // This write is what opens the handle that the rescan must then close.
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 3), ddc::kOk);
    QCOMPARE(m_hid->openHandles.size(), std::size_t(1));

    // The device moved to another path: the rescan drops the old handle and
    // the next transfer opens the new path.
    m_hid->devices.front().path = "p0-new";
    QCOMPARE(m_usb->Enumerate(), ddc::kOk);
    QVERIFY(m_hid->openHandles.empty());
    QCOMPARE(m_usb->i2c_write(0, 0x6E, frame, 3), ddc::kOk);
    QCOMPARE(m_hid->openedPaths, (std::vector<std::string> {"p0", "p0-new"}));
}

void TestLinuxUsb::reinitRestartsLibrary()
{
    QCOMPARE(m_usb->Init(), ddc::kOk);
    QCOMPARE(m_usb->Init(), ddc::kOk);
    // The second Init() shuts the library down before starting it again, hence two inits and one
    // exit.
    QCOMPARE(m_hid->inits, 2);
    QCOMPARE(m_hid->exits, 1);
    m_hid->initResult = -1;
    // Init() reports success even when the library fails to start. InitOK() is the call that
    // tells.
    QCOMPARE(m_usb->Init(), ddc::kOk);
    QCOMPARE(m_usb->InitOK(), 0);
}

void TestLinuxUsb::destructionDrainsAndCloses()
{
    m_hid->add(kKyvUsbProductIds[0], "p0");
    m_hid->add(kKyvUsbProductIds[0], "p1");
    (void)m_usb->Init();
    (void)m_usb->Enumerate();
    const unsigned char frame[] = {0x51, 0x80, 0xBF};
    QCOMPARE(m_usb->i2c_write(1, 0x6E, frame, 3), ddc::kOk);
    // Forgets the reads of the write's own drain, so that what follows counts the destructor's
    // reads alone.
    m_hid->readTimeouts.clear();
    delete m_usb;
    m_usb = nullptr;
    // One read, though two devices are listed: p0 was never opened and is not drained, and p1
    // times out at once.
    QCOMPARE(m_hid->readTimeouts, std::vector<int> {5});
    QVERIFY(m_hid->openHandles.empty());
    QCOMPARE(m_hid->exits, 1);
}

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included at the end of
// that same file.
QTEST_GUILESS_MAIN(TestLinuxUsb)
#include "tst_linux_usb.moc"
