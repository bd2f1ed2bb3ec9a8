#pragma once

// The Kyv monitors' extended command set on top of the standard DDC/CI
// layer: paged VCP access for codes above 255, gamma table and target curve
// in verified chunks, asset string, picture-mode names, 3D LUT, schedules,
// clock, mode number, settings saves and power management.

#include "display/ddc/ddc_control.h"

#include <cstdint>

struct ThreeD_LUT_Point
{
    std::uint32_t c1 = 0;
    std::uint32_t c2 = 0;
    std::uint32_t c3 = 0;
};

// Passed through unchanged; the meaning of the values belongs to the monitor.
struct schedule
{
    std::uint32_t status = 0;
    std::uint32_t wordA = 0;
    unsigned char byteA = 0;
    std::uint32_t wordB = 0;
    unsigned char byteB = 0;
    unsigned char byteC = 0;
    unsigned char byteD = 0;
    unsigned char byteE = 0;
};

struct date_time
{
    std::uint32_t status = 0;
    std::uint32_t wordA = 0;
    unsigned char byteB = 0;
    unsigned char byteC = 0;
    unsigned char byteD = 0;
    unsigned char byteE = 0;
    unsigned char byteF = 0;
    bool flag = false;
};

class Zov_ddc_control : public ddc_control
{
public:
    // Values per gamma-table or curve chunk, and points per 3D-LUT chunk.
    static constexpr unsigned int kMaxTableChunk = 16;
    static constexpr unsigned int kMaxLutPoints = 8;
    static constexpr unsigned int kAssetBlock = 32;
    static constexpr unsigned int kPictureModeNameLength = 13;

    using ddc_control::ddc_control;
    ~Zov_ddc_control() override;

    // Codes up to 255 are standard requests, larger ones paged.
    [[nodiscard]] virtual int GetVCP(unsigned int code, unsigned int *current,
                                     unsigned int *maximum, unsigned char *result,
                                     unsigned char *type);
    [[nodiscard]] virtual int SetVCP(unsigned int code, unsigned int value);

    [[nodiscard]] int GetPagedVCP(unsigned int page, unsigned int code, unsigned int *current,
                                  unsigned int *maximum, unsigned char *result,
                                  unsigned char *type);
    [[nodiscard]] int GetPagedVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                                  unsigned char *result, unsigned char *type);
    // value is in and out: the monitor's value after the write.
    [[nodiscard]] int SetPagedVCP(unsigned int page, unsigned int code, unsigned int *value,
                                  unsigned int *maximum, unsigned char *result,
                                  unsigned char *type);
    [[nodiscard]] int SetPagedVCP(unsigned int code, unsigned int *value, unsigned int *maximum,
                                  unsigned char *result, unsigned char *type);
    [[nodiscard]] int GetVCPPage(unsigned char *first, unsigned char *second);

    // Gamma table and target curve: unsigned 16-bit values held in 32 bits,
    // at most kMaxTableChunk per chunk, start = index of the first value.
    [[nodiscard]] int GammaTableWriteChunk(const std::uint32_t *values, unsigned int start,
                                           unsigned int count);
    [[nodiscard]] int GammaTableReadChunk(std::uint32_t *values, unsigned int start,
                                          unsigned int count);
    [[nodiscard]] int GammaTableWriteChunkVerifyAndRetry(const std::uint32_t *values,
                                                         unsigned int start, unsigned int count,
                                                         unsigned int delay);
    [[nodiscard]] int TheoreticalCurveWriteChunk(const std::uint32_t *values, unsigned int start,
                                                 unsigned int count);
    [[nodiscard]] int TheoreticalCurveReadChunk(std::uint32_t *values, unsigned int start,
                                                unsigned int count);
    [[nodiscard]] int TheoreticalCurveWriteChunkVerifyAndRetry(const std::uint32_t *values,
                                                               unsigned int start,
                                                               unsigned int count);
    // Byte level: count values as big-endian byte pairs.
    [[nodiscard]] int gamma_table_write_raw__chunk(const unsigned char *bytes, unsigned int start,
                                                   unsigned int count);
    [[nodiscard]] int gamma_table_read_raw__chunk(unsigned char *bytes, unsigned int start,
                                                  unsigned int count);
    [[nodiscard]] int theoretical_curve_write_raw_chunk(const unsigned char *bytes,
                                                        unsigned int start, unsigned int count);
    [[nodiscard]] int theoretical_curve_read_raw_chunk(unsigned char *bytes, unsigned int start,
                                                       unsigned int count);
    [[nodiscard]] int InitGammaTable();
    [[nodiscard]] int SaveGammaTable();
    [[nodiscard]] int ResetGammaTable();
    [[nodiscard]] int RefreshGammaTable();

    // Returns the length read into text (size bytes, zero-terminated).
    [[nodiscard]] int GetAssetString(char *text, unsigned int size);
    [[nodiscard]] int SetAssetString(const char *text, unsigned int length);
    // One block read: the reply payload length, or a code.
    [[nodiscard]] int raw_get_asset_string_block(unsigned int offset, unsigned char *reply,
                                                 unsigned int length);
    [[nodiscard]] int raw_set_asset_string_block(unsigned int offset, const unsigned char *data,
                                                 unsigned int length);

    // name holds 13 characters to write; a read fills 13 and a zero byte.
    [[nodiscard]] int set_picture_mode_programmable_name(unsigned char mode, const char *name);
    [[nodiscard]] int get_picture_mode_programmable_name(unsigned char mode, char *name);

    [[nodiscard]] int ThreeD_LUT_write_chunk(const ThreeD_LUT_Point *points, unsigned char index1,
                                             unsigned char index2, unsigned char index3,
                                             unsigned int count);
    [[nodiscard]] int ThreeD_LUT_read_chunk(ThreeD_LUT_Point *points, unsigned char index1,
                                            unsigned char index2, unsigned char index3,
                                            unsigned int count);

    [[nodiscard]] int GetSchedule(unsigned char *number, schedule *entry);
    [[nodiscard]] int SetSchedule(unsigned char number, schedule *entry);
    [[nodiscard]] int SetScheduleEnable(unsigned char *first, unsigned char second,
                                        unsigned char *out);
    [[nodiscard]] int GetDateTime(date_time *value);
    [[nodiscard]] int SetDateTime(date_time *value);

    [[nodiscard]] int GetCurrentModeNumber(unsigned char *mode);
    [[nodiscard]] int SaveCommonSettings(unsigned char *status);
    [[nodiscard]] int SaveTimingSettings(unsigned char *status);
    // 1 on, 4 off.
    [[nodiscard]] int SetPowerManagement(unsigned char mode);

    int GetSerialNumber();
    int GetModelName();
    int GetSelfDiagnosis();

protected:
    // Sends an extension request and reads its reply; a reply of another
    // length than expected is retried up to the retry limit, then
    // kReplyLength; the reply must begin with the given bytes (kReplyMismatch).
    [[nodiscard]] int exchangeExpecting(const unsigned char *request, unsigned int length,
                                        unsigned char *reply, unsigned int expectedLength,
                                        const unsigned char *prefix, unsigned int prefixLength,
                                        unsigned int delay, bool retryWrongLength = true);

private:
    // The gamma table and the target curve share one chunk layout and differ
    // only in their sub-commands.
    [[nodiscard]] int tableChunkWrite(unsigned char sub, const unsigned char *bytes,
                                      unsigned int start, unsigned int count);
    [[nodiscard]] int tableChunkRead(unsigned char sub, unsigned char *bytes, unsigned int start,
                                     unsigned int count);
    [[nodiscard]] int tableValuesWrite(unsigned char sub, const std::uint32_t *values,
                                       unsigned int start, unsigned int count);
    [[nodiscard]] int tableValuesRead(unsigned char sub, std::uint32_t *values, unsigned int start,
                                      unsigned int count);
};
