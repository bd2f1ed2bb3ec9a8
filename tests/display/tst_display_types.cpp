// The model list: display types of USB and EDID codes, the four smaller
// tables keyed by the same codes, the predicates built on the type, and the
// simulated desk's models, which must be drivable.

#include "display/ddc/kyv_usb_products.h"
#include "display/display_types.h"
#include "display/target_display.h"
#include "sim/monitor/monitor_model.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace lumenvale;

namespace {

// The first listed code of a display type (EDID runs first), 0 when none.
unsigned long codeOfType(int type, bool usb = false)
{
    // The USB list stores bare product ids, so the full code has to be built with kyvUsbCode
    // before it is returned.
    if (usb) {
        for (const UsbModel &model : usbModels()) {
            if (model.displayType == type)
                return kyvUsbCode(model.productId);
        }
        // 0 can stand for "none" because code 0 itself has no display type, as the first row of
        // typeOfCode_data checks.
        return 0;
    }
    // Every code in a run shares the run's value, so its first code can stand for the type. When
    // several runs carry the same type, the earliest in the list decides which code the caller
    // gets.
    for (const CodeRun &run : edidDisplayTypeRuns()) {
        if (run.value == type)
            return run.first;
    }
    return 0;
}

// Tells the ids the USB link looks for from those that are merely listed in usbModels();
// usbCodesOnlyForUsbTypes counts the difference.
bool searched(std::uint16_t productId)
{
    return std::find(kKyvUsbProductIds.begin(), kKyvUsbProductIds.end(), productId)
        != kKyvUsbProductIds.end();
}

} // namespace

class TestDisplayTypes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these private slots through the meta-object and runs them in declaration
    // order. A slot whose name ends in _data is not a test; it supplies the rows for the slot of
    // the same name.
    void typeOfCode_data();
    void typeOfCode();
    void everySearchedUsbIdHasTypeAndSize();
    void usbCodesOnlyForUsbTypes();
    void screenSizeOnlyForUsbModels_data();
    void screenSizeOnlyForUsbModels();
    void predicatesByType_data();
    void predicatesByType();
    void usbLinkOfTypeSevenCodes_data();
    void usbLinkOfTypeSevenCodes();
    void colourGamutType_data();
    void colourGamutType();
    void srgbPresetSelection_data();
    void srgbPresetSelection();
    void emptyTargetDisplay();
    void simulatedModelsAreSupported_data();
    void simulatedModelsAreSupported();
};

void TestDisplayTypes::typeOfCode_data()
{
    // The column is 64 bits wide so that a row can carry a code with a bit set above the low 32.
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<int>("type");

    QTest::newRow("code 0") << 0ull << 0;
    // This row and the next three pin both ends of the run 0x2301 to 0x230E as inclusive: 0x2301
    // and 0x230E give 4, while the neighbours 0x2300 and 0x230F give 0.
    QTest::newRow("first of a run") << qulonglong(kyvEdidCode(0x2301)) << 4;
    QTest::newRow("last of a run") << qulonglong(kyvEdidCode(0x230E)) << 4;
    QTest::newRow("one past a run") << qulonglong(kyvEdidCode(0x230F)) << 0;
    QTest::newRow("one before a run") << qulonglong(kyvEdidCode(0x2300)) << 0;
    QTest::newRow("single code") << qulonglong(kyvEdidCode(0x2201)) << 3;
    QTest::newRow("Dravik Gelvar second run") << qulonglong(kyvEdidCode(0x1B25)) << 17;
    QTest::newRow("searched USB id") << qulonglong(kyvUsbCode(0x2623)) << 18;
    // 0x2408 has a type although the USB link does not search for it, while 0x2624 in the next row
    // is in no list and gives 0, even though it directly follows the listed 0x2623.
    QTest::newRow("USB id not searched") << qulonglong(kyvUsbCode(0x2408)) << 7;
    QTest::newRow("USB vendor, unknown product") << qulonglong(kyvUsbCode(0x2624)) << 0;
    // The halves of a code are never matched on their own.
    QTest::newRow("EDID product under the USB vendor") << qulonglong(kyvUsbCode(0x2301)) << 0;
    QTest::newRow("USB product under the EDID maker") << qulonglong(kyvEdidCode(0x2605)) << 0;
    // The product half 0x2301 gives type 4 under the maker's own EDID code, so only the different
    // upper half can turn the answer into 0.
    QTest::newRow("other manufacturer") << 0x10AC2301ull << 0;
    // The shift binds tighter than the OR, so this is the type 4 code 0x2301 with bit 32 added. A
    // lookup that cut the code to 32 bits would answer 4 instead of 0.
    QTest::newRow("bits above 32") << (1ull << 32 | kyvEdidCode(0x2301)) << 0;
}

void TestDisplayTypes::typeOfCode()
{
    QFETCH(qulonglong, code);
    QFETCH(int, type);
    QCOMPARE(GetDisplayTypeFromVendorProductDigit(code), type);
    // The static member must agree with the free function, since callers may ask either one.
    QCOMPARE(CTargetDisplay::GetDisplayType(code), type);
}

void TestDisplayTypes::everySearchedUsbIdHasTypeAndSize()
{
    for (std::uint16_t productId : kKyvUsbProductIds) {
        const unsigned long code = kyvUsbCode(productId);
        const int type = GetDisplayTypeFromVendorProductDigit(code);
        // Type 0 fails here as well, so an id that is searched for but missing from the type table
        // is caught. The message gives the product id in hexadecimal, the form the tables are
        // written in.
        QVERIFY2((type >= 7 && type <= 11) || (type >= 14 && type <= 16) || type == 18,
                 qPrintable(QString::number(productId, 16)));
        unsigned int width = 0;
        unsigned int height = 0;
        QVERIFY2(CTargetDisplay::GetPhysicalScreenSizeCm(code, width, height),
                 qPrintable(QString::number(productId, 16)));
        // The widths 43 and 216 and the height 121 are those of the smallest and largest rows of
        // screenSizeOnlyForUsbModels_data, so a new model outside that span needs these limits
        // widened. Width must exceed height, which catches a swapped pair.
        QVERIFY(width >= 43 && width <= 216);
        QVERIFY(height >= 30 && height <= 121);
        QVERIFY(width > height);
    }
}

void TestDisplayTypes::usbCodesOnlyForUsbTypes()
{
    int unsearched = 0;
    for (const UsbModel &model : usbModels()) {
        const int t = model.displayType;
        // These are the types for which predicatesByType expects no USB link, so a USB model
        // carrying one of them would contradict that table.
        QVERIFY2(!((t >= 1 && t <= 6) || t == 17),
                 qPrintable(QString::number(model.productId, 16)));
        QVERIFY(CTargetDisplay::GetDoesDisplaySupportUSBConnection(kyvUsbCode(model.productId)));
        // 0x2408 is one of the two counted: it has no screen size, and
        // everySearchedUsbIdHasTypeAndSize demands one of every searched id. Adding a listed model
        // without searching for it changes the expected total.
        unsearched += searched(model.productId) ? 0 : 1;
    }
    // Listed models the USB link does not look for still have a type.
    QCOMPARE(unsearched, 2);
}

void TestDisplayTypes::screenSizeOnlyForUsbModels_data()
{
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");

    QTest::newRow("smallest") << qulonglong(kyvUsbCode(0x2404)) << true << 43u << 32u;
    QTest::newRow("largest") << qulonglong(kyvUsbCode(0x2623)) << true << 216u << 121u;
    // Having a display type does not imply having a size: 0x2408 is type 7 in typeOfCode_data, yet
    // the size lookup refuses it.
    QTest::newRow("listed without a size") << qulonglong(kyvUsbCode(0x2408)) << false << 0u << 0u;
    // Sizes are keyed by USB code alone, so the EDID code of a model that does have a USB link
    // still finds nothing.
    QTest::newRow("EDID code of a USB-capable model")
        << qulonglong(kyvEdidCode(0x2420)) << false << 0u << 0u;
    QTest::newRow("unlisted") << 0x7C2B9999ull << false << 0u << 0u;
}

void TestDisplayTypes::screenSizeOnlyForUsbModels()
{
    QFETCH(qulonglong, code);
    QFETCH(bool, listed);
    QFETCH(uint, width);
    QFETCH(uint, height);
    // 77 appears in no row, so a refused lookup passes only if it sets both outputs to 0 rather
    // than leaving them untouched.
    unsigned int w = 77;
    unsigned int h = 77;
    QCOMPARE(CTargetDisplay::GetPhysicalScreenSizeCm(code, w, h), listed);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
}

void TestDisplayTypes::predicatesByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lutPriority");
    QTest::addColumn<bool>("autoLuminance");
    QTest::addColumn<bool>("usbLink");

    // An unlisted code answers true for the USB link: the predicate rules out particular types
    // instead of naming those that have one.
    QTest::newRow("unlisted") << 0 << false << false << true;
    QTest::newRow("1") << 1 << true << false << false;
    QTest::newRow("2") << 2 << true << false << false;
    QTest::newRow("3") << 3 << true << false << false;
    QTest::newRow("4") << 4 << true << false << false;
    QTest::newRow("5") << 5 << true << true << false;
    QTest::newRow("6") << 6 << true << true << false;
    // codeOfType returns the first EDID run of type 7, and this row expects a link, so that run
    // must not be one of noUsbLinkRuns(). Reordering the runs can break this row without any
    // predicate having changed.
    QTest::newRow("7 with a USB link") << 7 << true << false << true;
    // Types 12 and 13 are left out of the rows, just as everySearchedUsbIdHasTypeAndSize does not
    // accept them.
    for (int t : {8, 9, 10, 11, 14, 15, 16, 18})
        QTest::addRow("%d", t) << t << false << false << true;
    QTest::newRow("17") << 17 << true << false << false;
}

void TestDisplayTypes::predicatesByType()
{
    QFETCH(int, type);
    QFETCH(bool, lutPriority);
    QFETCH(bool, autoLuminance);
    QFETCH(bool, usbLink);

    // Type 0 has no table entry to look up, so a code of another manufacturer stands in for every
    // unlisted monitor.
    const unsigned long code = type == 0 ? 0x10AC0001ul : codeOfType(type);
    // A type without an EDID run would yield code 0; stopping here names that cause before the
    // comparisons below fail on it.
    QVERIFY(type == 0 || code != 0);
    // Confirms that the code really leads back to the type under test, so the three predicates are
    // asked about the intended type.
    QCOMPARE(GetDisplayTypeFromVendorProductDigit(code), type);
    QCOMPARE(CTargetDisplay::DoesDisplaySupportLUTCalibrationPriority(code), lutPriority);
    QCOMPARE(CTargetDisplay::DoesDisplaySupportAutoLuminance(code), autoLuminance);
    QCOMPARE(CTargetDisplay::GetDoesDisplaySupportUSBConnection(code), usbLink);
}

void TestDisplayTypes::usbLinkOfTypeSevenCodes_data()
{
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<bool>("usbLink");

    // Both ends of each run are tested, so a run that is shortened or shifted in the type table
    // alone shows up here.
    for (const CodeRun &run : noUsbLinkRuns()) {
        QTest::addRow("no link %x", run.first) << qulonglong(run.first) << false;
        QTest::addRow("no link %x", run.last) << qulonglong(run.last) << false;
    }
    // Same type 7 as the rows above but the opposite answer, which shows that the type alone does
    // not settle the link.
    QTest::newRow("with link") << qulonglong(kyvEdidCode(0x2420)) << true;
    QTest::newRow("USB code") << qulonglong(kyvUsbCode(0x2401)) << true;
}

void TestDisplayTypes::usbLinkOfTypeSevenCodes()
{
    QFETCH(qulonglong, code);
    QFETCH(bool, usbLink);
    // Each code without a link must still be of type 7, so noUsbLinkRuns() only makes exceptions
    // within that type.
    QCOMPARE(GetDisplayTypeFromVendorProductDigit(code), 7);
    QCOMPARE(CTargetDisplay::GetDoesDisplaySupportUSBConnection(code), usbLink);
}

void TestDisplayTypes::colourGamutType_data()
{
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<int>("gamut");

    QTest::newRow("code 0") << 0ull << -1;
    QTest::newRow("unlisted, no type") << 0x10AC0001ull << -1;
    // 0 and -1 are different answers: 0 is for a monitor whose type is known but which has no
    // gamut entry, -1 for a code without any type.
    QTest::newRow("type without a gamut entry") << qulonglong(kyvEdidCode(0x3210)) << 0;
    QTest::newRow("wide CCFL") << qulonglong(kyvEdidCode(0x1901)) << 1;
    QTest::newRow("RGB LED") << qulonglong(kyvEdidCode(0x2201)) << 2;
    QTest::newRow("white LED, USB") << qulonglong(kyvUsbCode(0x2402)) << 3;
    QTest::newRow("further wide gamut") << qulonglong(kyvEdidCode(0x2760)) << 4;
}

void TestDisplayTypes::colourGamutType()
{
    QFETCH(qulonglong, code);
    QFETCH(int, gamut);
    // QCOMPARE wants both sides of one type, hence the cast to the column's int.
    QCOMPARE(int(CTargetDisplay::GetMonitorColorGamutType(code)), gamut);
}

void TestDisplayTypes::srgbPresetSelection_data()
{
    QTest::addColumn<qulonglong>("code");
    QTest::addColumn<bool>("listed");

    QTest::newRow("USB") << qulonglong(kyvUsbCode(0x2605)) << true;
    QTest::newRow("EDID") << qulonglong(kyvEdidCode(0x2760)) << true;
    // Neither being a USB code nor being an EDID code decides the answer: 0x2605 is listed and
    // 0x2601 is not, and likewise 0x2760 and 0x2420.
    QTest::newRow("first USB id is not") << qulonglong(kyvUsbCode(0x2601)) << false;
    QTest::newRow("Sefna") << qulonglong(kyvEdidCode(0x2420)) << false;
    QTest::newRow("unlisted") << 0x10AC0001ull << false;
}

void TestDisplayTypes::srgbPresetSelection()
{
    QFETCH(qulonglong, code);
    QFETCH(bool, listed);
    QCOMPARE(CTargetDisplay::GetWideGamutMonitorSupportssRGBPresetSelection(code), listed);
}

void TestDisplayTypes::emptyTargetDisplay()
{
    // Nothing has been bound to this object, so each getter has to fall back to its undetermined
    // value.
    const CTargetDisplay display;
    QCOMPARE(display.GetDisplayType(), 0);
    QCOMPARE(display.GetMonitorScreenType(), CTargetDisplay::kScreenUndetermined);
    QCOMPARE(display.GetMonitorColorGamutType(), CTargetDisplay::kGamutUndetermined);
    QVERIFY(!display.GetWideGamutMonitorSupportssRGBPresetSelection());
    const _MonitorData record = display.GetMonitorData();
    QCOMPARE(record.vendorProductCode, 0u);
    QVERIFY(record.modelName.isEmpty());
    QVERIFY(record.desktopRect.isEmpty());
}

void TestDisplayTypes::simulatedModelsAreSupported_data()
{
    QTest::addColumn<QString>("path");
    const QDir models(LUMENVALE_SOURCE_DIR "/sim/models");
    const QStringList files = models.entryList({"*.json"}, QDir::Files, QDir::Name);
    // Without files there would be no rows, and a wrong source folder would leave the models
    // unchecked.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << models.filePath(file);
}

void TestDisplayTypes::simulatedModelsAreSupported()
{
    QFETCH(QString, path);
    QString error;
    const auto model = sim::MonitorModel::fromFile(path, &error);
    QVERIFY2(model, qPrintable(error));
    // Bytes 8 to 11 are read below, so at least 12 must be present.
    QVERIFY(model->edid.size() >= 12);
    // QByteArray holds plain char, which may be signed. Going through quint8 keeps a byte of 0x80
    // or more from spreading its sign over the upper bits of the code.
    const auto byteAt = [&](int i) { return static_cast<unsigned long>(quint8(model->edid[i])); };
    // Maker and product are each read low byte first, the maker forming the upper half. Bytes 8 to
    // 11 of 2F 36 20 24 give 0x362F2420.
    const unsigned long edidCode =
        (byteAt(9) << 24) | (byteAt(8) << 16) | (byteAt(11) << 8) | byteAt(10);
    const int edidType = GetDisplayTypeFromVendorProductDigit(edidCode);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file without an "expect" object yields an empty one, so it takes the strict branch and
    // must have a type.
    const QJsonObject expect =
        QJsonDocument::fromJson(file.readAll()).object()["expect"].toObject();
    // A model declared as another maker's stays unsupported; every other one
    // must be drivable.
    if (expect.contains("displayType"))
        QCOMPARE(edidType, expect["displayType"].toInt());
    else
        QVERIFY2(edidType != 0, qPrintable(QString::number(edidCode, 16)));

    // A product id of 0 means the model has no USB link.
    if (model->usbProductId != 0) {
        // One model, one type, whichever link reaches it.
        const unsigned long usbCode = kyvUsbCode(model->usbProductId);
        QCOMPARE(GetDisplayTypeFromVendorProductDigit(usbCode), edidType);
        // The question is put with the EDID code on purpose: a monitor first met over its video
        // cable must still be known to have a USB link.
        QVERIFY(CTargetDisplay::GetDoesDisplaySupportUSBConnection(edidCode));
    }
}

QTEST_GUILESS_MAIN(TestDisplayTypes)
#include "tst_display_types.moc"
