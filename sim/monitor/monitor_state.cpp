#include "sim/monitor/monitor_state.h"

#include "sim/monitor/engine_firmware.h"
#include "sim/monitor/sim_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace lumenvale::sim {

namespace {

constexpr std::uint16_t kFullScale = 0xFFFF;

std::vector<std::uint16_t> rampChannels(int entries, int channels)
{
    std::vector<std::uint16_t> table(std::size_t(std::max(entries, 0)));
    const int perChannel = channels > 0 ? entries / channels : 0;
    for (int i = 0; i < entries; ++i) {
        const int at = perChannel > 1 ? i % perChannel : 0;
        table[std::size_t(i)] =
            perChannel > 1 ? std::uint16_t(std::uint32_t(at) * kFullScale / (perChannel - 1)) : 0;
    }
    return table;
}

QString wordsToBase64(const std::vector<std::uint16_t> &words)
{
    QByteArray bytes;
    bytes.reserve(int(words.size() * 2));
    for (std::uint16_t w : words) {
        bytes.append(char(w >> 8));
        bytes.append(char(w & 0xFF));
    }
    return QString::fromLatin1(bytes.toBase64());
}

void wordsFromBase64(const QJsonValue &value, std::vector<std::uint16_t> &words)
{
    if (!value.isString())
        return;
    const QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
    if (std::size_t(bytes.size()) != words.size() * 2)
        return;
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint16_t(std::uint8_t(bytes[int(2 * i)]) << 8
                                 | std::uint8_t(bytes[int(2 * i + 1)]));
}

void bytesFromBase64(const QJsonValue &value, QByteArray &bytes)
{
    if (!value.isString())
        return;
    const QByteArray read = QByteArray::fromBase64(value.toString().toLatin1());
    if (read.size() == bytes.size())
        bytes = read;
}

template<std::size_t N>
QJsonArray arrayOf(const std::array<std::uint8_t, N> &bytes)
{
    QJsonArray array;
    for (std::uint8_t b : bytes)
        array.append(int(b));
    return array;
}

template<std::size_t N>
void arrayFrom(const QJsonValue &value, std::array<std::uint8_t, N> &bytes)
{
    const QJsonArray array = value.toArray();
    if (std::size_t(array.size()) != N)
        return;
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = std::uint8_t(array[int(i)].toInt());
}

QString vcpKey(std::uint16_t code)
{
    return QStringLiteral("0x%1").arg(code, 4, 16, QLatin1Char('0'));
}

} // namespace

int MonitorState::lutFullScale(const MonitorModel &model) const
{
    const LutGeometry &lut = model.lut;
    if (lut.fullScaleVcp) {
        const auto it = vcp.find(*lut.fullScaleVcp);
        if (it != vcp.end() && it->second > 0)
            return it->second;
    }
    return lut.fullScale;
}

std::vector<std::uint16_t> MonitorState::factoryGammaTable(const MonitorModel &model) const
{
    const LutGeometry &lut = model.lut;
    if (!lut.declared)
        return rampChannels(model.memory.gammaTable, 3);
    std::vector<std::uint16_t> table(std::size_t(lut.addressSpace()), 0);
    const std::uint32_t full = std::uint32_t(lutFullScale(model));
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < lut.entries; ++i)
            table[std::size_t(lut.address(c, i))] =
                std::uint16_t(std::uint32_t(i) * full / std::uint32_t(lut.entries - 1));
    }
    return table;
}

MonitorState MonitorState::fromModel(const MonitorModel &model)
{
    MonitorState s;
    for (const auto &[code, entry] : model.vcp)
        s.vcp[code] = entry.value;
    const MemorySizes &m = model.memory;
    s.gammaTable = s.factoryGammaTable(model);
    s.curve = rampChannels(m.curve, 1);
    const int n = m.lut3dSize;
    s.lut3d.resize(std::size_t(n * n * n * 3));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            for (int k = 0; k < n; ++k) {
                const std::size_t at = std::size_t(((i * n + j) * n + k) * 3);
                auto scale = [n](int v) {
                    return n > 1 ? std::uint16_t(std::uint32_t(v) * kFullScale / (n - 1)) : 0;
                };
                s.lut3d[at] = scale(i);
                s.lut3d[at + 1] = scale(j);
                s.lut3d[at + 2] = scale(k);
            }
        }
    }
    s.eeprom = QByteArray(m.eeprom, char(0xFF)); // erased cells
    for (const EepromInit &init : model.eepromInit)
        s.eeprom.replace(init.address, int(init.bytes.size()), init.bytes);
    s.ram = QByteArray(m.ram, char(0));
    s.asset = QByteArray(m.asset, char(0));
    s.asset.replace(0, model.assetString.size(), model.assetString);
    s.pictureModeNames.resize(std::size_t(m.pictureModes));
    for (int i = 0; i < m.pictureModes; ++i) {
        QByteArray name = i < model.pictureModeNames.size()
            ? model.pictureModeNames[i].toLatin1().left(kPictureModeNameLength)
            : QByteArray();
        s.pictureModeNames[std::size_t(i)] = name.leftJustified(kPictureModeNameLength, ' ');
    }
    s.schedules.resize(std::size_t(m.schedules));
    s.whiteBalance = QByteArray(m.whiteBalance * 4, char(0x80));
    s.edid = model.edid;
    s.modeNumber = model.modeNumber;
    if (model.colourEngine.present)
        s.believedNatives = factoryBelievedNatives(model, s);
    return s;
}

QJsonObject MonitorState::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("format"), kFormat);
    QJsonObject values;
    for (const auto &[code, value] : vcp)
        values.insert(vcpKey(code), int(value));
    o.insert(QLatin1String("vcp"), values);
    o.insert(QLatin1String("gammaTable"), wordsToBase64(gammaTable));
    o.insert(QLatin1String("curve"), wordsToBase64(curve));
    o.insert(QLatin1String("lut3d"), wordsToBase64(lut3d));
    o.insert(QLatin1String("eeprom"), QString::fromLatin1(eeprom.toBase64()));
    o.insert(QLatin1String("ram"), QString::fromLatin1(ram.toBase64()));
    o.insert(QLatin1String("asset"), QString::fromLatin1(asset.toBase64()));
    QJsonArray names;
    for (const QByteArray &name : pictureModeNames)
        names.append(QString::fromLatin1(name));
    o.insert(QLatin1String("pictureModeNames"), names);
    QJsonArray scheduleArray;
    for (const auto &schedule : schedules)
        scheduleArray.append(arrayOf(schedule));
    o.insert(QLatin1String("schedules"), scheduleArray);
    o.insert(QLatin1String("dateTime"), arrayOf(dateTime));
    o.insert(QLatin1String("scheduleEnable"), arrayOf(scheduleEnable));
    o.insert(QLatin1String("whiteBalance"), hexFromBytes(whiteBalance));
    if (edidWritten)
        o.insert(QLatin1String("edid"), hexFromBytes(edid));
    if (!believedNatives.isEmpty())
        o.insert(QLatin1String("believedNatives"), hexFromBytes(believedNatives));
    o.insert(QLatin1String("modeNumber"), int(modeNumber));
    o.insert(QLatin1String("serviceMode"), int(serviceMode));
    o.insert(QLatin1String("magneticCompensationOff"), int(magneticCompensationOff));
    o.insert(QLatin1String("ablOff"), int(ablOff));
    o.insert(QLatin1String("settingsSaves"), settingsSaves);
    o.insert(QLatin1String("gammaTableSaves"), gammaTableSaves);
    o.insert(QLatin1String("gammaTableRefreshes"), gammaTableRefreshes);
    o.insert(QLatin1String("mpuResets"), mpuResets);
    o.insert(QLatin1String("refusedWrites"), refusedWrites);
    o.insert(QLatin1String("ignoredEepromWrites"), ignoredEepromWrites);
    QJsonObject eventTimes;
    for (const auto &[name, us] : events)
        eventTimes.insert(name, double(us));
    o.insert(QLatin1String("events"), eventTimes);
    QJsonObject slotObject;
    for (const auto &[selector, bySlot] : slotValues) {
        QJsonObject perSlot;
        for (const auto &[slot, values] : bySlot) {
            QJsonObject codes;
            for (const auto &[code, value] : values)
                codes.insert(vcpKey(code), int(value));
            perSlot.insert(QString::number(slot), codes);
        }
        slotObject.insert(vcpKey(selector), perSlot);
    }
    o.insert(QLatin1String("slots"), slotObject);
    return o;
}

void MonitorState::mergeJson(const QJsonObject &o)
{
    const QJsonObject values = o.value(QLatin1String("vcp")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const auto code = jsonInteger(QJsonValue(it.key()));
        const auto value = jsonInteger(it.value());
        if (code && value && vcp.count(std::uint16_t(*code)) && *value >= 0 && *value <= 0xFFFF)
            vcp[std::uint16_t(*code)] = std::uint16_t(*value);
    }
    wordsFromBase64(o.value(QLatin1String("gammaTable")), gammaTable);
    wordsFromBase64(o.value(QLatin1String("curve")), curve);
    wordsFromBase64(o.value(QLatin1String("lut3d")), lut3d);
    bytesFromBase64(o.value(QLatin1String("eeprom")), eeprom);
    bytesFromBase64(o.value(QLatin1String("ram")), ram);
    bytesFromBase64(o.value(QLatin1String("asset")), asset);
    const QJsonArray names = o.value(QLatin1String("pictureModeNames")).toArray();
    if (std::size_t(names.size()) == pictureModeNames.size()) {
        for (int i = 0; i < names.size(); ++i) {
            const QByteArray name = names[i].toString().toLatin1();
            if (name.size() == kPictureModeNameLength)
                pictureModeNames[std::size_t(i)] = name;
        }
    }
    const QJsonArray scheduleArray = o.value(QLatin1String("schedules")).toArray();
    if (std::size_t(scheduleArray.size()) == schedules.size()) {
        for (int i = 0; i < scheduleArray.size(); ++i)
            arrayFrom(scheduleArray[i], schedules[std::size_t(i)]);
    }
    arrayFrom(o.value(QLatin1String("dateTime")), dateTime);
    arrayFrom(o.value(QLatin1String("scheduleEnable")), scheduleEnable);
    if (const auto wb = bytesFromHex(o.value(QLatin1String("whiteBalance")).toString());
        wb && wb->size() == whiteBalance.size())
        whiteBalance = *wb;
    if (const auto e = bytesFromHex(o.value(QLatin1String("edid")).toString());
        e && e->size() == edid.size()) {
        edid = *e;
        edidWritten = true;
    }
    if (const auto b = bytesFromHex(o.value(QLatin1String("believedNatives")).toString());
        b && b->size() == believedNatives.size())
        believedNatives = *b;
    auto byteField = [&](const char *key, std::uint8_t &out) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isDouble())
            out = std::uint8_t(v.toInt());
    };
    byteField("modeNumber", modeNumber);
    byteField("serviceMode", serviceMode);
    byteField("magneticCompensationOff", magneticCompensationOff);
    byteField("ablOff", ablOff);
    settingsSaves = o.value(QLatin1String("settingsSaves")).toInt(settingsSaves);
    gammaTableSaves = o.value(QLatin1String("gammaTableSaves")).toInt(gammaTableSaves);
    gammaTableRefreshes = o.value(QLatin1String("gammaTableRefreshes")).toInt(gammaTableRefreshes);
    mpuResets = o.value(QLatin1String("mpuResets")).toInt(mpuResets);
    refusedWrites = o.value(QLatin1String("refusedWrites")).toInt(refusedWrites);
    ignoredEepromWrites = o.value(QLatin1String("ignoredEepromWrites")).toInt(ignoredEepromWrites);
    if (const QJsonValue e = o.value(QLatin1String("events")); e.isObject()) {
        events.clear();
        const QJsonObject times = e.toObject();
        for (auto it = times.begin(); it != times.end(); ++it) {
            if (it.value().isDouble())
                events[it.key()] = std::int64_t(it.value().toDouble());
        }
    }
    if (const QJsonValue v = o.value(QLatin1String("slots")); v.isObject()) {
        slotValues.clear();
        const QJsonObject bySelector = v.toObject();
        for (auto s = bySelector.begin(); s != bySelector.end(); ++s) {
            const auto selector = jsonInteger(QJsonValue(s.key()));
            if (!selector || *selector < 0 || *selector > 0xFFFF)
                continue;
            const QJsonObject bySlot = s.value().toObject();
            for (auto slot = bySlot.begin(); slot != bySlot.end(); ++slot) {
                bool ok = false;
                const int number = slot.key().toInt(&ok);
                if (!ok)
                    continue;
                auto &values = slotValues[std::uint16_t(*selector)][number];
                const QJsonObject codes = slot.value().toObject();
                for (auto c = codes.begin(); c != codes.end(); ++c) {
                    const auto code = jsonInteger(QJsonValue(c.key()));
                    const auto value = jsonInteger(c.value());
                    if (code && value && *code >= 0 && *code <= 0xFFFF && *value >= 0
                        && *value <= 0xFFFF)
                        values[std::uint16_t(*code)] = std::uint16_t(*value);
                }
            }
        }
    }
}

bool MonitorState::save(const QString &path, QString *error) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool MonitorState::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    mergeJson(document.object());
    return true;
}

} // namespace lumenvale::sim
