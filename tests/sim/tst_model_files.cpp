// Every monitor model file under sim/models: it loads (with the file it is
// based on), its EDID decodes to a Kyv monitor of the name it claims, its
// capability string names the same model and exactly the VCP codes the
// monitor answers (but those it declares to differ), its table fits the table
// address space, and what it declares it stands for is a display type of the
// program.

#include "display/ddc/decompile_edid.h"
#include "display/ddc/parse_capability_string.h"
#include "sim/monitor/monitor_model.h"
#include "sim/monitor/monitor_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace lumenvale::sim;

namespace {

const QString kModels = QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/");

// Codes a model lists in its capability string without answering them, or
// answers without listing them, on purpose ("capabilitiesDiffer").
std::set<int> deliberateDifferences(const QString &path)
{
    std::set<int> codes;
    QString error;
    const QJsonObject object = MonitorModel::resolvedObject(path, &error);
    for (const QJsonValue &v : object.value(QLatin1String("capabilitiesDiffer")).toArray())
        codes.insert(v.toString().toInt(nullptr, 16));
    return codes;
}

} // namespace

class TestModelFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyFileLoads_data();
    void everyFileLoads();
    void everyModelDeclaresWhatItStandsFor();
    void variantsMergeOverTheirBase();
    void badBaseFilesAreRefused_data();
    void badBaseFilesAreRefused();
};

void TestModelFiles::everyFileLoads_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(kModels).entryList({QStringLiteral("*.json")}, QDir::Files);
    QVERIFY(files.size() > 3);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestModelFiles::everyFileLoads()
{
    QFETCH(QString, file);
    QString error;
    const auto model = MonitorModel::fromFile(kModels + file, &error);
    QVERIFY2(model, qPrintable(error));

    QByteArray edid = model->edid.leftJustified(256, '\0');
    CDecompile_EDID decoded;
    QCOMPARE(decoded.Decompile_EDID(reinterpret_cast<const unsigned char *>(edid.constData())), 0);
    QCOMPARE(QString::fromLatin1(decoded.modelNameText), model->name);
    // A desk may also hold another maker's monitor, declared as display type
    // 0; what follows holds for the Kyv monitors.
    if (model->expect.value(QLatin1String("displayType")).toInt(-1) == 0)
        return;
    QCOMPARE(QByteArray(decoded.manufacturer), QByteArray("KYV"));

    // Where the capability string parses, it names the model and exactly the
    // codes the monitor answers (a string without a VCP list is a model of a
    // faulty monitor).
    CParseCapabilityString caps;
    if (caps.ParseString(model->capabilities.constData()) == 0) {
        QVERIFY2(model->capabilities.contains("model(" + model->name.toLatin1() + ")"),
                 "the capability string names another model");
        std::set<int> listed;
        const int *codes = nullptr;
        for (int i = 0, n = caps.GetArrayOfVCPsFound(&codes); i < n; ++i)
            listed.insert(codes[i]);
        for (const auto &[code, entry] : model->vcp) {
            if (!listed.erase(code))
                listed.insert(code);
        }
        QCOMPARE(listed, deliberateDifferences(kModels + file));
    } else {
        QVERIFY2(!model->capabilities.contains("vcp("), "the capability string does not parse");
    }

    if (model->lut.declared) {
        const LutGeometry &lut = model->lut;
        QVERIFY(lut.addressSpace() <= 0x10000);
        QCOMPARE(model->memory.gammaTable, lut.addressSpace());
        // The last entry of the last channel is in the table, one past it not.
        QVERIFY(lut.holds(lut.address(2, lut.entries - 1), 1));
        QVERIFY(!lut.holds(lut.address(2, lut.entries - 1), 2));
        if (lut.fullScaleVcp)
            QVERIFY2(model->vcp.count(*lut.fullScaleVcp), "full scale read from a missing code");
        if (caps.hasGammaTable() && caps.gammaTableSize() > 0 && !model->vcp.count(0x2F9))
            QVERIFY2(caps.gammaTableSize() / 3 <= lut.entries,
                     "the capability string promises more entries than the table holds");
    }
    for (const EepromValue &e : model->eepromValues)
        QVERIFY2(model->vcp.count(e.code), "EEPROM value of a missing code");
}

void TestModelFiles::everyModelDeclaresWhatItStandsFor()
{
    const QStringList files = QDir(kModels).entryList({QStringLiteral("*.json")}, QDir::Files);
    std::set<int> types;
    for (const QString &file : files) {
        QString error;
        const auto model = MonitorModel::fromFile(kModels + file, &error);
        QVERIFY2(model, qPrintable(error));
        QVERIFY2(model->expect.contains(QLatin1String("displayType")),
                 qPrintable(file + QStringLiteral(": no display type declared")));
        // 0: a monitor the program does not support.
        const int type = model->expect.value(QLatin1String("displayType")).toInt(-1);
        QVERIFY2(type >= 0 && type <= 18 && type != 12 && type != 13,
                 qPrintable(file + QStringLiteral(": no display type of the program")));
        types.insert(type);
    }
    // A simulated monitor of every model class: Kalvo, Pemra, Tursk, the
    // Vindel series and its two auto-luminance kinds, Sefna, Dravik Gelvar
    // and the Dastel series.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 17})
        QVERIFY2(types.count(type), qPrintable(QStringLiteral("no model of type %1").arg(type)));
}

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

void TestModelFiles::variantsMergeOverTheirBase()
{
    QTemporaryDir dir;
    // A chain of two, the variant in a folder of its own.
    const QByteArray edid = QByteArray(QFile::encodeName(kModels + QStringLiteral("kalvo.json")));
    writeFile(dir.filePath(QStringLiteral("root.json")),
              R"({
        "base": ")"
                  + edid + R"(",
        "vcp": [{"code": "0x10", "value": 11}, {"code": "0x1234", "value": 5, "max": 9}],
        "eepromInit": [{"address": "0x10", "hex": "aa bb"}],
        "lut": {"entries": 200}})");
    QDir().mkpath(dir.filePath(QStringLiteral("variants")));
    writeFile(dir.filePath(QStringLiteral("variants/leaf.json")), R"({
        "base": "../root.json",
        "vcp": [{"code": "0x10", "max": 50}],
        "vcpRemove": ["0x1234", "0x16"],
        "eepromInit": [{"address": "0x11", "hex": "cc"}],
        "lut": {"layout": "channels", "stride": 256},
        "behaviours": {"colourReset": null}})");
    QString error;
    const auto model =
        MonitorModel::fromFile(dir.filePath(QStringLiteral("variants/leaf.json")), &error,
                               QJsonDocument::fromJson(R"({"lut": {"entries": 100}})").object());
    QVERIFY2(model, qPrintable(error));
    // A VCP entry takes the fields given and keeps the others.
    QCOMPARE(model->vcp.at(0x10).value, std::uint16_t(11));
    QCOMPARE(model->vcp.at(0x10).maximum, std::uint16_t(50));
    QVERIFY(!model->vcp.count(0x1234));
    QVERIFY(!model->vcp.count(0x16));
    QVERIFY(model->vcp.count(0x18)); // from the first file
    // Objects merge key by key, the overrides last; null removes.
    QCOMPARE(model->lut.layout, LutGeometry::Layout::Channels);
    QCOMPARE(model->lut.stride, 256);
    QCOMPARE(model->lut.entries, 100);
    QCOMPARE(model->lut.fullScale, 1023);
    QVERIFY(model->behaviours.restoreDefaults.empty());
    // EEPROM contents add up, the later over the earlier.
    QCOMPARE(model->eepromInit.size(), std::size_t(2));
    const MonitorState state = MonitorState::fromModel(*model);
    QCOMPARE(state.eeprom.mid(0x10, 3), QByteArray::fromHex("aaccff"));
    QCOMPARE(model->name, QStringLiteral("Kalvo 21"));
}

void TestModelFiles::badBaseFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing base") << QByteArray(R"({"base": "nowhere.json"})")
                                  << QStringLiteral("cannot read");
    QTest::newRow("a file based on itself")
        << QByteArray(R"({"base": "model.json"})") << QStringLiteral("nest too deep");
    QTest::newRow("table wider than its stride")
        << QByteArray(R"({"base": "KALVO", "lut": {"layout": "channels", "stride": 64}})")
        << QStringLiteral("more entries than the channel stride");
    QTest::newRow("unknown behaviour")
        << QByteArray(R"({"base": "KALVO", "behaviours": {"x": {"kind": "teleport"}}})")
        << QStringLiteral("unknown kind");
    QTest::newRow("EEPROM contents past its end")
        << QByteArray(R"({"base": "KALVO", "eepromInit": [{"address": 8191, "hex": "0102"}]})")
        << QStringLiteral("outside the EEPROM");
}

void TestModelFiles::badBaseFilesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.json"));
    writeFile(path,
              text.replace("KALVO", QFile::encodeName(kModels + QStringLiteral("kalvo.json"))));
    QString error;
    QVERIFY(!MonitorModel::fromFile(path, &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestModelFiles)
#include "tst_model_files.moc"
