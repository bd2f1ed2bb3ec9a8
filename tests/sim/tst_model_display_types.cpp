// What each simulated model declares it stands for ("expect":
// {"displayType": N}) against the program's own display-type table: the
// vendor/product code of its EDID, and of its USB link where it has one,
// must give that display type, so the program drives it with the model class
// it is meant to exercise. Built against the table once src/display has it.

#include "display/ddc/kyv_usb_products.h"
#include "sim/monitor/monitor_model.h"

#ifdef LUMENVALE_DISPLAY_TYPE_HEADER
#include LUMENVALE_DISPLAY_TYPE_HEADER
#endif

#include <QDir>
#include <QTest>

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

} // namespace

class TestModelDisplayTypes : public QObject
{
    Q_OBJECT

private slots:
    void declaredTypeIsTheTablesType_data();
    void declaredTypeIsTheTablesType();
};

void TestModelDisplayTypes::declaredTypeIsTheTablesType_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<int>("type");
    for (const QString &file : QDir(kModels).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QString error;
        const auto model = MonitorModel::fromFile(kModels + file, &error);
        QVERIFY2(model, qPrintable(error));
        if (!model->expect.contains(QLatin1String("displayType")))
            continue;
        const int type = model->expect.value(QLatin1String("displayType")).toInt(-1);
        QTest::addRow("%s EDID", qPrintable(file))
            << file << qulonglong(edidCode(model->edid)) << type;
        if (model->usbProductId != 0)
            QTest::addRow("%s USB", qPrintable(file))
                << file << qulonglong(kyvUsbCode(model->usbProductId)) << type;
    }
}

void TestModelDisplayTypes::declaredTypeIsTheTablesType()
{
#ifndef LUMENVALE_DISPLAY_TYPE_HEADER
    QSKIP("the program's display-type table (GetDisplayTypeFromVendorProductDigit) is not built "
          "yet");
#else
    QFETCH(qulonglong, code);
    QFETCH(int, type);
    QCOMPARE(int(GetDisplayTypeFromVendorProductDigit((unsigned long)code)), type);
#endif
}

QTEST_GUILESS_MAIN(TestModelDisplayTypes)
#include "tst_model_display_types.moc"
