/*
 * Turns a raw EDID block into report HTML: first a hex dump of the bytes, then the fields a
 * decoder finds in them. The dump is built before decoding, so a block the decoder rejects still
 * shows its bytes, followed by an error line. Text fields are cut at their terminator and
 * HTML-escaped before they enter the template.
 */
#include "display/ddc/decompile_edid.h"
#include "ui/reports/diagnostics_format.h"
#include "ui/reports/lw_diagnostics_dialog.h"

#include <cstring>

using namespace DiagnosticsFormat;

namespace {

constexpr int kBytesPerRow = 16;

// A decoder text field: the monitor's bytes up to the field's terminator.
QString decoderText(const char *field, std::size_t size)
{
    // strnlen stops at the array's size, so a field filled to its last byte without a terminator
    // is not read past its end.
    return outside(QString::fromLatin1(field, qsizetype(strnlen(field, size))));
}

} // namespace

// The pointer carries no length, so the caller must supply at least kEdidSize readable bytes.
QString lw_diagnostics_dialog::dump_edid(unsigned char *edid)
{
    QString text = QStringLiteral("EDID Data:");
    for (std::size_t i = 0; i < kEdidSize; ++i) {
        // A new row opens at every multiple of 16 with its offset in hex; i = 16 starts the second
        // row as "10:".
        if (i % kBytesPerRow == 0)
            text += QStringLiteral("<br>&nbsp;%1:").arg(hex(i, 2));
        text += QStringLiteral("%1 ").arg(hex(edid[i], 2));
    }
    text += QStringLiteral("<br>");

    CDecompile_EDID decoder;
    if (decoder.Decompile_EDID(edid) != kEdidOk) {
        text += QStringLiteral("Error decoding EDID<br>");
        return text;
    }
    text += tr("EDID:<br>&nbsp;Model Name: %1<br>&nbsp;Serial Number: %2<br>&nbsp;DOM: %3 wk "
               "%4<br>&nbsp;PnP ID: %5<br>&nbsp;Max Size: %6x%7cm<br>&nbsp;Preferred Resolution: "
               "%8 x %9")
                .arg(decoderText(decoder.modelNameText, sizeof decoder.modelNameText),
                     decoderText(decoder.serialNumberText, sizeof decoder.serialNumberText),
                     dec(decoder.year), dec(decoder.week),
                     decoderText(decoder.identifierText, sizeof decoder.identifierText),
                     dec(decoder.maxImageWidthCm), dec(decoder.maxImageHeightCm),
                     dec(decoder.preferredWidth), dec(decoder.preferredHeight));
    text += tr("<br>&nbsp;Red: x=%1 y=%2<br>&nbsp;Green: x=%3 y=%4<br>&nbsp;Blue: x=%5 y=%6<br>"
               "&nbsp;White: x=%7 y=%8")
                .arg(fixed(decoder.redX, 4, 4), fixed(decoder.redY, 4, 4),
                     fixed(decoder.greenX, 4, 4), fixed(decoder.greenY, 4, 4),
                     fixed(decoder.blueX, 4, 4), fixed(decoder.blueY, 4, 4),
                     fixed(decoder.whiteX, 4, 4), fixed(decoder.whiteY, 4, 4));
    return text;
}
