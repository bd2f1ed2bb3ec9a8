/*
 * Turns a numeric result code of the DDC stack into English text by searching one constant table
 * from top to bottom. The texts are string literals, so the returned pointer stays valid and must
 * not be freed.
 */
#include "display/ddc/ddc_error_codes.h"

namespace lumenvale::ddc {

namespace {

struct CodeText
{
    int code;
    const char *text;
};

// Each code may have one row only, because the search stops at the first match. The values -1, -2
// and -3 are written as plain numbers since several named conditions share each of them, and their
// texts list the alternatives.
constexpr CodeText kTexts[] = {
    {kOk, "no error"},
    {-1, "unknown transport, interface index out of range, or I2C device access denied"},
    {-2, "interface or device not present, or index out of range"},
    {-3, "interface description size wrong, or I2C device could not be opened"},
    {kI2cCloseFailed, "closing the I2C device failed"},
    {kI2cSlotBusy, "I2C device slot absent or busy"},
    {kReadFailed, "reading from the display failed"},
    {kWriteFailed, "writing to the display failed"},
    {kReplyChecksum, "reply checksum wrong"},
    {kEdidChecksum, "EDID checksum wrong"},
    {kEdidHeader, "EDID header wrong"},
    {kNullReply, "the display answered with a null message"},
    {kReplyLength, "reply missing or of the wrong length"},
    {kVcpCodeMismatch, "reply for another VCP code"},
    {kReplyMismatch, "reply with the wrong opcode, page, offset or echo"},
    {kReplyAddress, "reply from an unexpected address"},
    {kMessageTooLong, "message too long"},
    {kVcpCodeTooLarge, "VCP code out of range"},
    {kCapabilityBufferFull, "capability string longer than the buffer"},
    {kChunkTooLarge, "chunk too large"},
    {kChunkVerifyFailed, "table chunk still differs after verification"},
    {kAssetStringLength, "asset string length out of range"},
    {kClockMeasureImpossible, "bus clock measurement impossible"},
};

} // namespace

const char *errorText(int code)
{
    for (const CodeText &entry : kTexts) {
        if (entry.code == code)
            return entry.text;
    }
    // A code without a row still yields a printable string, so callers need no null check.
    return "unknown error";
}

} // namespace lumenvale::ddc
