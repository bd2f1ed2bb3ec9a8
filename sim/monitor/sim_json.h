#pragma once

// Small readers shared by the model, desk and state files: numbers written
// as JSON numbers or as "0x.." strings, and byte blobs written as hex text.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace lumenvale::sim {

// A JSON number, or a string in decimal or with a 0x prefix.
std::optional<qint64> jsonInteger(const QJsonValue &value);

// Hex digits with any white space between the bytes; nullopt on odd or bad digits.
std::optional<QByteArray> bytesFromHex(const QString &text);
QString hexFromBytes(const QByteArray &bytes);

} // namespace lumenvale::sim
