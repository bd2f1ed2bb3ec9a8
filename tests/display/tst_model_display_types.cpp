// Every simulated monitor model against the program's own tables: the
// vendor/product code of its EDID, and of its USB link where it has one,
// gives the display type the file declares; the target display makes the
// model class of that type for it; and the controls that class cannot
// calibrate without answer on that monitor, over each of its links.

#include "desk_fixture.h"

#include "display/ddc/kyv_usb_products.h"
#include "display/ddc_monitor.h"
#include "display/display_types.h"
#include "display/target_display.h"
#include "sim/monitor/monitor_model.h"

#include <QDir>
#include <QTest>

#include <vector>

using namespace lumenvale;
using namespace lumenvale::sim;

namespace {

const QString kModels = QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/");

// 0x362F (the maker's EDID manufacturer code) << 16 | the product code, both
// read little-endian from the EDID.
unsigned long edidCode(const QByteArray &edid)
{
    const auto byte = [&](int i) { return unsigned(std::uint8_t(edid[i])); };
    return (unsigned long)(byte(8) | byte(9) << 8) << 16 | (byte(10) | byte(11) << 8);
}

using Codes = std::vector<unsigned int>;

Codes operator+(Codes a, const Codes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Codes range(unsigned int first, unsigned int last)
{
    Codes out;
    for (unsigned int c = first; c <= last; ++c)
        out.push_back(c);
    return out;
}

struct ModelClass
{
    QString name;
    // Controls a calibration or the check of a stored one writes or reads
    // and fails on when the monitor answers "unsupported".
    Codes controls;
};

// The model class of each display type, with the controls it drives.
ModelClass modelClassOf(int type)
{
    const Codes picture {0x10, 0x12, 0x14, 0x268};
    const Codes gains {0x16, 0x18, 0x1A};
    const Codes vindel = picture + gains + Codes {0x233, 0x254};
    // Auto luminance and the black levels held at 0.
    const Codes autoLuminance = vindel + Codes {0x2A3, 0x6C, 0x6E, 0x70};
    // The batch that programs the monitor's colour engine and the one that
    // reads it back, and the calibration mode switched around a calibration.
    const Codes dastel = Codes {0x14, 0x268, 0x2E8, 0x2B3, 0x66, 0x233, 0x254}
        + range(0x1050, 0x105D) + Codes {0x1062, 0x1067, 0x1069, 0x106B};
    switch (type) {
    case 1:
        return {QStringLiteral("CDDCMonitor_LCDKalvo"), picture + gains};
    case 2:
        return {QStringLiteral("CDDCMonitor_LCDPemra"), picture + gains + Codes {0x254}};
    case 3:
        // 16-bit gains, the colour feedback and its three readings; the
        // colour reset of the known state.
        return {QStringLiteral("CDDCMonitor_LCDTursk_LED"),
                Codes {0x08, 0x10, 0x14, 0x268, 0x27E, 0x27F, 0x280, 0x28E, 0x292, 0x296, 0x2A3}};
    case 4:
        return {QStringLiteral("CDDCMonitor_LCDVindelSeries"), vindel};
    case 5:
        return {QStringLiteral("CDDCMonitor_LCDVindelSeriesAutoLuminance"), autoLuminance};
    case 6:
        return {QStringLiteral("CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen"), autoLuminance};
    case 7:
        // No gain controls: the white balance lives in the table.
        return {QStringLiteral("CDDCMonitor_LCDSefnaSeries"), picture + Codes {0x233, 0x254}};
    case 17:
        return {QStringLiteral("CDDCMonitor_LCDDravikGelvarSeries"),
                picture + gains + Codes {0x254}};
    case 18:
        // The native primaries come over VCP.
        return {QStringLiteral("CDDCMonitor_LCDDastelSeries"), dastel + range(0x10FA, 0x10FF)};
    default:
        if (type >= 8 && type <= 16)
            return {QStringLiteral("CDDCMonitor_LCDDastelSeries"), dastel};
        return {};
    }
}

} // namespace

class TestModelDisplayTypes : public QObject
{
    Q_OBJECT

private slots:
    void declaredTypeIsTheTablesType_data();
    void declaredTypeIsTheTablesType();
    void theClassOfTheTypeDrivesTheModel_data();
    void theClassOfTheTypeDrivesTheModel();
};

void TestModelDisplayTypes::declaredTypeIsTheTablesType_data()
{
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<int>("type");
    const QStringList files = QDir(kModels).entryList({QStringLiteral("*.json")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        QString error;
        const auto model = MonitorModel::fromFile(kModels + file, &error);
        QVERIFY2(model, qPrintable(error));
        // Every model says what it stands for, so a code that drifts into
        // another type's range is caught here.
        const int type = model->expect.value(QLatin1String("displayType")).toInt(-1);
        QVERIFY2(type >= 0, qPrintable(file + QStringLiteral(" declares no display type")));
        QTest::addRow("%s EDID", qPrintable(file)) << qulonglong(edidCode(model->edid)) << type;
        if (model->usbProductId != 0)
            QTest::addRow("%s USB", qPrintable(file))
                << qulonglong(kyvUsbCode(model->usbProductId)) << type;
    }
}

void TestModelDisplayTypes::declaredTypeIsTheTablesType()
{
    QFETCH(qulonglong, code);
    QFETCH(int, type);
    QCOMPARE(int(GetDisplayTypeFromVendorProductDigit((unsigned long)code)), type);
}

void TestModelDisplayTypes::theClassOfTheTypeDrivesTheModel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("usb");
    for (const QString &file : QDir(kModels).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QString error;
        const auto model = MonitorModel::fromFile(kModels + file, &error);
        QVERIFY2(model, qPrintable(error));
        QTest::addRow("%s on I2C", qPrintable(file)) << file << false;
        if (model->usbProductId != 0)
            QTest::addRow("%s on USB", qPrintable(file)) << file << true;
    }
}

void TestModelDisplayTypes::theClassOfTheTypeDrivesTheModel()
{
    QFETCH(QString, file);
    QFETCH(bool, usb);
    desktest::DeskFixture fx;
    MonitorModel model = desktest::loadModel(file.toLatin1().constData());
    const int type = model.expect.value(QLatin1String("displayType")).toInt(-1);
    QVERIFY2(type >= 0, "no display type declared");
    const QString serial = desktest::freshSerial("MT");
    SimulatedMonitor &sim = usb ? fx.addUsb(std::move(model), QStringLiteral("m"), serial)
                                : fx.addI2c(std::move(model), QStringLiteral("m"), serial);
    fx.scan();
    desktest::InterfaceTable interfaces;
    CTargetDisplay display;
    const int bound = display.SetMonitorData(desktest::recordOf(0, usb));

    const ModelClass expected = modelClassOf(type);
    if (expected.name.isEmpty()) {
        // Another maker's monitor: no model class, nothing to drive.
        QCOMPARE(bound, -1);
        QVERIFY(display.pDDCMonitor == nullptr);
        return;
    }
    QCOMPARE(bound, 0);
    QVERIFY(display.pDDCMonitor != nullptr);
    QCOMPARE(QString::fromLatin1(display.pDDCMonitor->metaObject()->className()), expected.name);
    QCOMPARE(display.pDDCMonitor->GetDisplayType(), type);

    QStringList unanswered;
    for (unsigned int code : expected.controls) {
        unsigned int value = 0;
        unsigned int maximum = 0;
        if (const int rc = display.pDDCMonitor->GetVCP(code, &value, &maximum); rc != 0)
            unanswered << QStringLiteral("0x%1 (%2)").arg(code, 0, 16).arg(rc);
    }
    QVERIFY2(unanswered.isEmpty(), qPrintable(unanswered.join(QLatin1String(", "))));
    QVERIFY2(
        sim.notes().empty(),
        qPrintable(QStringList(sim.notes().begin(), sim.notes().end()).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestModelDisplayTypes)
#include "tst_model_display_types.moc"
