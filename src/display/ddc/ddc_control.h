#pragma once

// The DDC/CI command layer for one display interface: the standard VESA
// DDC/CI and MCCS commands and EDID reads, each exchange wrapped in the
// stack's fixed schedule of retries and waits.

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/low_level_ddc.h"

#include <chrono>
#include <memory>

class ddc_control
{
public:
    static constexpr int kDefaultRetryLimit = 4;

    // Flag bits of ProbePort.
    static constexpr unsigned int kProbeReadEdid = 0x1;
    static constexpr unsigned int kProbeGetVcp = 0x2;

    ddc_control(unsigned int interfaceIndex, unsigned long speed, int verbosity);
    virtual ~ddc_control();
    ddc_control(const ddc_control &) = delete;
    ddc_control &operator=(const ddc_control &) = delete;

    void set_verbosity(int level);
    void set_retry_limit(int count);
    void set_is_usb_connection(bool flag);
    bool is_usb_connection() const { return m_isUsbConnection; }
    int retry_limit() const { return m_retryLimit; }

    // One request without reply; delay in ms after it.
    [[nodiscard]] int SendPacket(const unsigned char *payload, unsigned int length,
                                 unsigned int delay);
    // One request and its reply. replyLength gives the largest reply payload
    // accepted (1..120) and returns the length received.
    [[nodiscard]] int SendPacketGetReply(const unsigned char *payload, unsigned int length,
                                         unsigned char *reply, unsigned int *replyLength,
                                         bool needReply, unsigned int delay);
    [[nodiscard]] int GetReplyOnly(unsigned char *reply, unsigned int *replyLength,
                                   unsigned int delay);

    [[nodiscard]] int GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                             unsigned char *result, unsigned char *type);
    [[nodiscard]] int SetVCP(unsigned int code, unsigned int value);
    [[nodiscard]] int SaveCurrentSettings();
    // Returns the length of the string read into text (size bytes).
    [[nodiscard]] int GetCapabilityString(char *text, unsigned int size);
    // One capabilities request; returns the reply payload length.
    [[nodiscard]] int ddcci_raw_capability_strings(unsigned int offset, unsigned char *reply,
                                                   unsigned int maximum);
    [[nodiscard]] int GetTimingReport(unsigned char *status, float *horizontalKHz,
                                      float *verticalHz);
    // Returns the number of report bytes.
    [[nodiscard]] int GetApplicationTestReport(unsigned char *buffer, unsigned int size);
    // buffer holds 256 bytes. Without check: 1 on success (the raw read's
    // result); with check: 0.
    [[nodiscard]] int ReadEDID(unsigned char *buffer, bool check);
    [[nodiscard]] int ProbePort(unsigned int flags, unsigned char *buffer);
    // The measured bus clock in Hz, or a negative code.
    [[nodiscard]] int MeasureI2CClockFrequency(unsigned int count);

protected:
    low_level_ddc &lowLevel() { return *m_lowLevel; }
    // Waits through the stack's sleeper.
    static void wait(std::chrono::milliseconds ms);

    int m_verbosity = 0;
    int m_retryLimit = kDefaultRetryLimit;
    std::unique_ptr<low_level_ddc> m_lowLevel;
    bool m_isUsbConnection = false;
};
