#include "sim/monitor/monitor_model.h"

#include "sim/monitor/sim_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace lumenvale::sim {

namespace {

constexpr int kEdidBlock = 128;
constexpr int kDescriptorStart = 54;
constexpr int kDescriptorSize = 18;
constexpr int kDescriptorCount = 4;
constexpr std::uint8_t kSerialTag = 0xFF;
constexpr int kDescriptorTextLength = 13;

bool readInt(const QJsonObject &object, const char *key, int minimum, int maximum, int &out,
             QString *error)
{
    const QJsonValue v = object.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    const auto n = jsonInteger(v);
    if (!n || *n < minimum || *n > maximum) {
        if (error)
            *error = QStringLiteral("bad value of \"%1\"").arg(QLatin1String(key));
        return false;
    }
    out = int(*n);
    return true;
}

} // namespace

void fixEdidChecksums(QByteArray &edid)
{
    for (int block = 0; block + kEdidBlock <= edid.size(); block += kEdidBlock) {
        std::uint8_t sum = 0;
        for (int i = block; i < block + kEdidBlock - 1; ++i)
            sum += std::uint8_t(edid[i]);
        edid[block + kEdidBlock - 1] = char(std::uint8_t(0x100 - sum));
    }
}

QByteArray edidWithSerial(QByteArray edid, const QString &serial)
{
    if (edid.size() < kEdidBlock || serial.isEmpty())
        return edid;
    for (int d = 0; d < kDescriptorCount; ++d) {
        const int at = kDescriptorStart + d * kDescriptorSize;
        if (edid[at] != 0 || edid[at + 1] != 0 || edid[at + 2] != 0
            || std::uint8_t(edid[at + 3]) != kSerialTag)
            continue;
        // A descriptor text ends with a line feed and is padded with spaces.
        QByteArray text = serial.toLatin1().left(kDescriptorTextLength);
        if (text.size() < kDescriptorTextLength)
            text.append('\n');
        while (text.size() < kDescriptorTextLength)
            text.append(' ');
        edid.replace(at + 5, kDescriptorTextLength, text);
    }
    // The 32-bit serial number follows the text where the text is a number.
    bool numeric = false;
    const quint32 number = serial.toUInt(&numeric);
    if (numeric) {
        for (int i = 0; i < 4; ++i)
            edid[12 + i] = char((number >> (8 * i)) & 0xFF);
    }
    fixEdidChecksums(edid);
    return edid;
}

bool MonitorModel::mergeVcp(const QJsonArray &entries, QString *error)
{
    std::map<std::uint16_t, VcpEntry> merged = vcp;
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject e = entries.at(i).toObject();
        const auto code = jsonInteger(e.value(QLatin1String("code")));
        if (!code || *code < 0 || *code > 0xFFFF) {
            if (error)
                *error = QStringLiteral("vcp entry %1: bad code").arg(i);
            return false;
        }
        VcpEntry entry =
            merged.count(std::uint16_t(*code)) ? merged[std::uint16_t(*code)] : VcpEntry {};
        int value = entry.value, maximum = entry.maximum, type = entry.type;
        if (!readInt(e, "value", 0, 0xFFFF, value, error)
            || !readInt(e, "max", 0, 0xFFFF, maximum, error)
            || !readInt(e, "type", 0, 0xFF, type, error))
            return false;
        entry.value = std::uint16_t(value);
        entry.maximum = std::uint16_t(maximum);
        entry.type = std::uint8_t(type);
        entry.readOnly = e.value(QLatin1String("readOnly")).toBool(entry.readOnly);
        merged[std::uint16_t(*code)] = entry;
    }
    vcp = std::move(merged);
    return true;
}

std::optional<MonitorModel> MonitorModel::fromJson(const QJsonObject &object, QString *error)
{
    MonitorModel model;
    auto fail = [&](const QString &message) -> std::optional<MonitorModel> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    model.name = object.value(QLatin1String("model")).toString();
    const auto edid = bytesFromHex(object.value(QLatin1String("edid")).toString());
    if (!edid || (edid->size() != kEdidBlock && edid->size() != 2 * kEdidBlock))
        return fail(QStringLiteral("\"edid\" must be 128 or 256 bytes of hex"));
    model.edid = *edid;
    model.capabilities = object.value(QLatin1String("capabilities")).toString().toLatin1();
    if (!model.mergeVcp(object.value(QLatin1String("vcp")).toArray(), error))
        return std::nullopt;

    const QJsonObject memory = object.value(QLatin1String("memory")).toObject();
    MemorySizes &m = model.memory;
    if (!readInt(memory, "gammaTable", 0, 0x10000, m.gammaTable, error)
        || !readInt(memory, "curve", 0, 0x10000, m.curve, error)
        || !readInt(memory, "eeprom", 0, 0x10000, m.eeprom, error)
        || !readInt(memory, "ram", 0, 0x10000, m.ram, error)
        || !readInt(memory, "asset", 0, 0xFF, m.asset, error)
        || !readInt(memory, "lut3dSize", 0, 33, m.lut3dSize, error)
        || !readInt(memory, "pictureModes", 0, 0x100, m.pictureModes, error)
        || !readInt(memory, "schedules", 0, 0x100, m.schedules, error)
        || !readInt(memory, "whiteBalance", 0, 0x100, m.whiteBalance, error))
        return std::nullopt;

    const QJsonObject timing = object.value(QLatin1String("timing")).toObject();
    int status = model.timingStatus;
    if (!readInt(timing, "status", 0, 0xFF, status, error))
        return std::nullopt;
    model.timingStatus = std::uint8_t(status);
    if (timing.contains(QLatin1String("horizontalKHz")))
        model.horizontalFrequency =
            std::uint16_t(qRound(timing.value(QLatin1String("horizontalKHz")).toDouble() * 100));
    if (timing.contains(QLatin1String("verticalHz")))
        model.verticalFrequency =
            std::uint16_t(qRound(timing.value(QLatin1String("verticalHz")).toDouble() * 100));

    if (const QJsonValue v = object.value(QLatin1String("applicationTest")); !v.isUndefined()) {
        const auto bytes = bytesFromHex(v.toString());
        if (!bytes || bytes->size() > 9)
            return fail(QStringLiteral("\"applicationTest\" must be at most 9 bytes of hex"));
        model.applicationTest = *bytes;
    }
    model.assetString = object.value(QLatin1String("assetString")).toString().toLatin1();
    if (model.assetString.size() > model.memory.asset)
        return fail(QStringLiteral("\"assetString\" is longer than the asset memory"));
    const QJsonArray page = object.value(QLatin1String("vcpPage")).toArray();
    if (page.size() == 2) {
        model.vcpPage[0] = std::uint8_t(jsonInteger(page[0]).value_or(0));
        model.vcpPage[1] = std::uint8_t(jsonInteger(page[1]).value_or(0));
    }
    int mode = model.modeNumber;
    if (!readInt(object, "modeNumber", 0, 0xFF, mode, error))
        return std::nullopt;
    model.modeNumber = std::uint8_t(mode);
    for (const QJsonValue &v : object.value(QLatin1String("pictureModeNames")).toArray())
        model.pictureModeNames.append(v.toString());

    const QJsonObject usb = object.value(QLatin1String("usb")).toObject();
    model.usbManufacturer = usb.value(QLatin1String("manufacturer")).toString();
    model.usbProduct = usb.value(QLatin1String("product")).toString(model.name);
    int productId = 0;
    if (!readInt(usb, "productId", 0, 0xFFFF, productId, error))
        return std::nullopt;
    model.usbProductId = std::uint16_t(productId);
    model.optical = object.value(QLatin1String("optical")).toObject();
    return model;
}

std::optional<MonitorModel> MonitorModel::fromFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return std::nullopt;
    }
    QString message;
    auto model = fromJson(document.object(), &message);
    if (!model && error)
        *error = QStringLiteral("%1: %2").arg(path, message);
    return model;
}

} // namespace lumenvale::sim
