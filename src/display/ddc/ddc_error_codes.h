#pragma once

// The small negative result codes of the DDC/CI stack (interface table,
// transports, framing and the command sets), named once, with their texts.
// Several conditions share one number; each gets its own name.

namespace lumenvale::ddc {

inline constexpr int kOk = 0;

// -1
inline constexpr int kUnknownTransport = -1;
inline constexpr int kInterfaceIndexOutOfRange = -1;
inline constexpr int kI2cPermissionDenied = -1;
// -2
inline constexpr int kInterfaceNotPresent = -2;
inline constexpr int kI2cSlotOutOfRange = -2;
inline constexpr int kI2cDeviceMissing = -2;
inline constexpr int kUsbDeviceUnavailable = -2;
// -3
inline constexpr int kInfoSizeWrong = -3;
inline constexpr int kI2cOpenFailed = -3;

inline constexpr int kI2cCloseFailed = -5;
inline constexpr int kI2cSlotBusy = -8;
inline constexpr int kReadFailed = -11;
inline constexpr int kWriteFailed = -12;

inline constexpr int kReplyChecksum = -20;
inline constexpr int kEdidChecksum = -21;
inline constexpr int kEdidHeader = -22;
inline constexpr int kNullReply = -23;
inline constexpr int kReplyLength = -24;
inline constexpr int kVcpCodeMismatch = -25;
inline constexpr int kReplyMismatch = -26;
inline constexpr int kReplyAddress = -27;
inline constexpr int kMessageTooLong = -28;
inline constexpr int kVcpCodeTooLarge = -29;
inline constexpr int kCapabilityBufferFull = -30;
inline constexpr int kChunkTooLarge = -31;
inline constexpr int kChunkVerifyFailed = -32;
inline constexpr int kAssetStringLength = -40;
inline constexpr int kClockMeasureImpossible = -50;

// A one-line English text for a code of this stack; "unknown error" for a
// number it does not use.
const char *errorText(int code);

} // namespace lumenvale::ddc
