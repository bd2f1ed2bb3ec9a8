/*
 * Turns text from outside into one legal file name in two steps: characters are replaced first,
 * then the length is cut. The order matters, because the byte count has to be taken on the
 * characters that end up in the name. The cut falls on the stem, so the extension survives unless
 * the suffix fills the limit by itself.
 */
#include "services/file_names.h"

#include <QStringView>

QString SafeFileNamePart(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const bool unsafe =
            c == QLatin1Char('/') || c.unicode() == 0 || c.category() == QChar::Other_Control;
        safe.append(unsafe ? QLatin1Char('_') : c);
    }
    return safe;
}

namespace {

int utf8Bytes(char32_t codePoint)
{
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    if (codePoint < 0x10000)
        return 3;
    return 4;
}

// The longest start of `text` whose UTF-8 form takes at most `budget` bytes,
// never splitting a character (a surrogate pair counts as one).
QString leadingBytes(const QString &text, int budget)
{
    qsizetype end = 0;
    int used = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        qsizetype length = 1;
        char32_t codePoint = c.unicode();
        // Both halves must be present to count as one four-byte character; a high half at the very
        // end of the text falls through to the lone case.
        if (c.isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text.at(end + 1));
            length = 2;
        } else if (c.isSurrogate()) {
            codePoint = 0xFFFD; // a lone surrogate is written as the replacement character
        }
        const int bytes = utf8Bytes(codePoint);
        if (used + bytes > budget)
            break;
        used += bytes;
        end += length;
    }
    return text.left(end);
}

} // namespace

QString MakeFileName(const QString &stem, const QString &suffix)
{
    QString safeStem = SafeFileNamePart(stem);
    const QString safeSuffix = SafeFileNamePart(suffix);
    const QString whole = safeStem + safeSuffix;
    // The joined name is tested, not the stem, since an empty stem with the suffix "." also gives
    // "."; that becomes "_.".
    if (whole.isEmpty() || whole == QLatin1String(".") || whole == QLatin1String(".."))
        safeStem.prepend(QLatin1Char('_'));
    const int suffixBytes = static_cast<int>(safeSuffix.toUtf8().size());
    if (suffixBytes >= kMaxFileNameBytes)
        return leadingBytes(safeSuffix, kMaxFileNameBytes);
    // 300 letters "a" with ".icc" leave 255 - 4 = 251 bytes, so 251 letters stay; of 200 two-byte
    // letters 125 stay, giving 254 bytes.
    return leadingBytes(safeStem, kMaxFileNameBytes - suffixBytes) + safeSuffix;
}
