/*
 * Turns the "sensors" list of a desk's JSON into DeskSensor records and keeps each sensor's
 * changeable state in a small JSON file. Parsing is all or nothing: the first entry that fails a
 * check discards the whole list and leaves a message. The checked name later becomes part of the
 * state file's path, which is why its form and uniqueness matter. Saving and loading go through
 * one pair of JSON conversions, whose keys must stay in step.
 */
#include "sim/sensor/desk_sensor.h"

#include "sim/monitor/sim_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <set>

namespace lumenvale::sim {

// Each output component is one matrix row times (X, Y, Z). With the default identity the light
// passes unchanged; with 1.02 as the middle element instead, a Y of 100 is reported as 102.
optics::Tristimulus throughErrorMatrix(const DeskSensor &sensor, const optics::Tristimulus &light)
{
    const auto &e = sensor.errorMatrix;
    return {e[0] * light.X + e[1] * light.Y + e[2] * light.Z,
            e[3] * light.X + e[4] * light.Y + e[5] * light.Z,
            e[6] * light.X + e[7] * light.Y + e[8] * light.Z};
}

// A desk without the list gives an empty vector, not a failure, so callers must tell that apart
// from nullopt. The error pointer may be null.
std::optional<std::vector<DeskSensor>> sensorsOfDesk(const QJsonObject &desk, QString *error)
{
    auto fail = [&](const QString &message) -> std::optional<std::vector<DeskSensor>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    std::vector<DeskSensor> sensors;
    std::set<QString> names;
    for (const QJsonValue &entry : desk.value(QLatin1String("sensors")).toArray()) {
        const QJsonObject o = entry.toObject();
        DeskSensor s;
        s.name = o.value(QLatin1String("name")).toString();
        // The name is joined into a file path, so a slash would lead into another directory and a
        // duplicate would make two sensors share one state. An entry that is not an object has an
        // empty name and is refused here too. The insert comes last, so it records only names that
        // passed the other tests.
        if (s.name.isEmpty() || s.name.contains(QLatin1Char('/')) || !names.insert(s.name).second)
            return fail(QStringLiteral("a sensor needs a name of its own without '/'"));
        s.type = o.value(QLatin1String("type")).toString();
        s.serial = o.value(QLatin1String("serial")).toString();
        s.monitor = o.value(QLatin1String("monitor")).toString();
        // A model number that is present but not accepted is an error, while the integers further
        // down fall back to a default.
        if (o.contains(QLatin1String("modelNumber"))) {
            const auto model = jsonInteger(o.value(QLatin1String("modelNumber")));
            if (!model)
                return fail(QStringLiteral("sensor %1: bad \"modelNumber\"").arg(s.name));
            s.modelNumber = int(*model);
        }
        // A value that is not an array reads as an empty one and fails the size check. Inside a
        // list of nine, an element that is not a number becomes 0.
        if (o.contains(QLatin1String("errorMatrix"))) {
            const QJsonArray m = o.value(QLatin1String("errorMatrix")).toArray();
            if (m.size() != 9)
                return fail(
                    QStringLiteral("sensor %1: \"errorMatrix\" needs nine numbers").arg(s.name));
            for (int i = 0; i < 9; ++i)
                s.errorMatrix[std::size_t(i)] = m[i].toDouble();
        }
        const QJsonObject noise = o.value(QLatin1String("noise")).toObject();
        s.noiseSigma = noise.value(QLatin1String("sigma")).toDouble(0.0);
        s.noiseSeed = std::uint64_t(jsonInteger(noise.value(QLatin1String("seed"))).value_or(1));
        const QJsonObject ambient = o.value(QLatin1String("ambient")).toObject();
        s.ambientLux = ambient.value(QLatin1String("lux")).toDouble(s.ambientLux);
        s.ambientX = ambient.value(QLatin1String("x")).toDouble(s.ambientX);
        s.ambientY = ambient.value(QLatin1String("y")).toDouble(s.ambientY);
        s.measuringTimeMs =
            int(jsonInteger(o.value(QLatin1String("measuringTimeMs"))).value_or(s.measuringTimeMs));
        s.discRadius =
            int(jsonInteger(o.value(QLatin1String("discRadius"))).value_or(s.discRadius));
        s.selector = int(jsonInteger(o.value(QLatin1String("selector"))).value_or(s.selector));
        s.model = o.value(QLatin1String("model")).toString(s.model);
        const QJsonObject replies = o.value(QLatin1String("replies")).toObject();
        // Null is stored as an entry holding nullopt, which means no answer at all; a command
        // missing from the map keeps the instrument's own answer. Strings become Latin-1 bytes.
        for (auto it = replies.begin(); it != replies.end(); ++it) {
            if (it.value().isNull())
                s.replies[it.key()] = std::nullopt;
            else if (it.value().isString())
                s.replies[it.key()] = it.value().toString().toLatin1();
            else
                return fail(QStringLiteral("sensor %1: a reply is a string or null").arg(s.name));
        }
        s.streamsAfter = o.value(QLatin1String("streamsAfter")).toString();
        // Checked after the defaults have been filled in; 0 is allowed for both.
        if (s.measuringTimeMs < 0 || s.discRadius < 0)
            return fail(QStringLiteral("sensor %1: negative time or radius").arg(s.name));
        sensors.push_back(s);
    }
    return sensors;
}

// List order decides between several sensors of one type. The result is a copy, so it stays valid
// after the vector is gone.
std::optional<DeskSensor> firstSensorOfType(const std::vector<DeskSensor> &sensors,
                                            const QString &type)
{
    for (const DeskSensor &s : sensors) {
        if (s.type == type)
            return s;
    }
    return std::nullopt;
}

QJsonObject SensorState::toJson() const
{
    return QJsonObject {{QStringLiteral("selector"), selector},
                        {QStringLiteral("led"), led},
                        {QStringLiteral("t"), t},
                        {QStringLiteral("g"), g},
                        {QStringLiteral("mode"), mode},
                        {QStringLiteral("screen"), screen}};
}

// A key that is missing or of the wrong type keeps the member's default, so a hand-written file
// holding only a selector of 1 still loads with mode 1 and LED level 0.
SensorState SensorState::fromJson(const QJsonObject &object)
{
    SensorState s;
    s.selector = object.value(QLatin1String("selector")).toInt(s.selector);
    s.led = object.value(QLatin1String("led")).toInt(s.led);
    s.t = object.value(QLatin1String("t")).toInt(s.t);
    s.g = object.value(QLatin1String("g")).toDouble(s.g);
    s.mode = object.value(QLatin1String("mode")).toInt(s.mode);
    s.screen = object.value(QLatin1String("screen")).toString(s.screen);
    return s;
}

// Text that is not a JSON object counts as unreadable, but an empty object loads as the default
// state.
std::optional<SensorState> SensorState::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

// Creates the directory first, since the file cannot be opened without it. The old state stays in
// place until commit renames the new file over it, and an earlier write error makes commit return
// false.
bool SensorState::save(const QString &path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented));
    return file.commit();
}

QString sensorStatePath(const QString &stateDir, const QString &sensorName)
{
    return stateDir + QLatin1Char('/') + sensorName + QStringLiteral(".sensor.json");
}

} // namespace lumenvale::sim
