// What the diagnostics collection reads without a monitor object: the headings
// of a run on a desktop of two screens, and interface-table records, whole,
// cut short or never filled.

#include "display/ddc/monapi2.h"
#include "ui/reports/diagnostics_system.h"

#include <QApplication>
#include <QtTest>

#include <cstring>

class TestDiagnosticsSystem : public QObject
{
    Q_OBJECT

private slots:
    void headingsOfThisRun();
    void recordTexts_data();
    void recordTexts();
    void unknownInterfaceGivesAnEmptyHeader();
};

void TestDiagnosticsSystem::headingsOfThisRun()
{
    // The time in the headings comes from the clock, so it can only be checked to lie between one
    // reading before the call and one after it.
    const QDateTime before = QDateTime::currentDateTime();
    const DiagnosticsHeadings h =
        currentSystemHeadings(QStringLiteral("Version 2 (Build 1)"), std::nullopt);
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(h.versionString, QStringLiteral("Version 2 (Build 1)"));
    // No system version was passed in, and it stays absent instead of becoming an empty text.
    QVERIFY(!h.osVersion);
    // qVersion() names the Qt library loaded at run time and QT_VERSION_STR the one compiled
    // against. The two can differ, so each has its own field.
    QCOMPARE(h.qtRunVersion, QString::fromLatin1(qVersion()));
    QCOMPARE(h.qtCompiledVersion, QStringLiteral(QT_VERSION_STR));
    QVERIFY(h.now >= before && h.now <= after);
    QCOMPARE(h.now.timeSpec(), Qt::LocalTime);
    // The two screens of the desktop this test runs on (see main below).
    QCOMPARE(h.screens.size(), 2);
    QCOMPARE(h.screens[0].geometry, QRect(0, 0, 1920, 1200));
    QCOMPARE(h.screens[1].geometry, QRect(1920, 0, 1280, 1024));
    QCOMPARE(h.screens[1].availableGeometry, QGuiApplication::screens()[1]->availableGeometry());
}

void TestDiagnosticsSystem::recordTexts_data()
{
    QTest::addColumn<int>("transport");
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QString>("expected");

    // The 40 bytes do not fit the field, so recordTexts() copies no terminator, and reading has to
    // stop at the field's size: 32 characters.
    QTest::newRow("unterminated name stops at the field's end")
        << int(kTransportI2c) << QByteArray(40, 'A') << QString(32, QLatin1Char('A'));
    // The same expected name comes from different bytes in this row and the next. Byte E9 is é in
    // Latin-1, while UTF-8 needs C3 A9, so the transport decides how the name is decoded.
    QTest::newRow("I2C name holds the EDID's bytes")
        << int(kTransportI2c) << QByteArray("Caf\xE9") << QStringLiteral("Caf\u00E9");
    QTest::newRow("USB name holds the device's string as UTF-8")
        << int(kTransportUsb) << QByteArray("Caf\xC3\xA9") << QStringLiteral("Caf\u00E9");
}

void TestDiagnosticsSystem::recordTexts()
{
    QFETCH(int, transport);
    QFETCH(QByteArray, product);
    QFETCH(QString, expected);

    // Filled with garbage first, as an unfilled record on the stack would be.
    INTERFACE_INFO info;
    std::memset(&info, 'Z', sizeof info);
    info.transportType = transport;
    info.duplicate = 1;
    info.edidValid = 0;
    info.vendorProductCode = 0x12345678;
    // The extra byte is the terminator that QByteArray keeps after its data. Without it a short
    // name would run on into the Z bytes. The minimum keeps a long name inside the field.
    std::memcpy(info.modelName, product.constData(),
                std::min<std::size_t>(product.size() + 1, sizeof info.modelName));
    // Four bytes, with the terminator. The name is USB in the I2C rows too, which shows that
    // transportName is taken from this field and not from transportType.
    std::memcpy(info.interfaceName, "USB", 4);

    const DiagnosticsInterfaceHeader h = interfaceHeaderFromInfo(3, info);
    QCOMPARE(h.index, 3);
    QCOMPARE(h.productName, expected);
    // The serial number was never set, so it is all Z with no terminator and must also end at the
    // field's size.
    QCOMPARE(h.serialNumber, QString(32, QLatin1Char('Z')));
    QCOMPARE(h.transportName, QStringLiteral("USB"));
    QCOMPARE(h.transportType, transport);
    QCOMPARE(h.duplicate, 1);
    QCOMPARE(h.edidValid, 0);
    QCOMPARE(h.vendorProductCode, quint64(0x12345678));
}

void TestDiagnosticsSystem::unknownInterfaceGivesAnEmptyHeader()
{
    // Nothing enumerated: the table refuses every index and fills nothing.
    CMonAPIDummy table;
    INTERFACE_INFO probe {};
    probe.size = int(sizeof probe);
    // Makes sure that the table refuses this index, so that the header read below really comes
    // from a failed query.
    QVERIFY(table.GetDisplayInterfaceInfo(5, &probe) != 0);

    // The index is still the one asked for; everything else is zero or empty, not leftover memory.
    const DiagnosticsInterfaceHeader h = readInterfaceHeader(table, 5);
    QCOMPARE(h.index, 5);
    QCOMPARE(h.duplicate, 0);
    QCOMPARE(h.edidValid, 0);
    QCOMPARE(h.productName, QString());
    QCOMPARE(h.serialNumber, QString());
    QCOMPARE(h.transportName, QString());
    QCOMPARE(h.transportType, 0);
    QCOMPARE(h.vendorProductCode, quint64(0));
}

// The test has its own main because the platform plugin reads its settings when QApplication is
// constructed, so the screens must be described before that.
int main(int argc, char **argv)
{
    // A desktop of two screens side by side.
    QTemporaryFile screens(QDir::tempPath() + QStringLiteral("/screens-XXXXXX.json"));
    // The real file name, with the X characters replaced, exists only after open().
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "dpr": 1},
        {"name": "right", "x": 1920, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}
    ]})");
    // Closing writes out the buffered text before the plugin reads it. The file itself is removed
    // only when the object is destroyed.
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    TestDiagnosticsSystem test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_diagnostics_system.moc"
