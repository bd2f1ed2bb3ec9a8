#pragma once

// Turns one calibration into an ICC version 2.1 monitor profile, writes it
// into the user's profile folder (only when its contents changed) and
// attaches it to the X outputs that show the monitor as "_ICC_PROFILE".

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/monitor_records.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

class QWidget;

// The 128-byte profile header, held as its fields.
struct IccProfileHeader
{
    static constexpr int kSize = 128;

    // The whole header at the profile library's defaults, dated `date` (its
    // date and time as held, no time-zone conversion): size 0, CMM 'SICC',
    // version 4.0, class and colour space 0, connection space 'Lab ',
    // 'acsp', platform, flags, maker, model, attributes and intent 0,
    // illuminant D50, creator 'SICC', profile ID and reserved bytes 0.
    void InitHeader(const QDateTime &date);
    // Big-endian, as stored in a profile.
    QByteArray bytes() const;

    uint32_t size = 0;
    uint32_t cmmId = 0;
    uint32_t version = 0;
    uint32_t deviceClass = 0;
    uint32_t colorSpace = 0;
    uint32_t pcs = 0;
    uint16_t year = 0, month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    uint32_t magic = 0;
    uint32_t platform = 0;
    uint32_t flags = 0;
    uint32_t manufacturer = 0;
    uint32_t model = 0;
    uint32_t attributes[2] = {0, 0};
    uint32_t renderingIntent = 0;
    double illuminant[3] = {0, 0, 0};
    uint32_t creator = 0;
    std::array<uint8_t, 16> profileID {};
};

class CICCDisplayProfile
{
public:
    // Copies the target, the result and the monitor record. The parent is
    // kept for the caller's sake; the name dialog opens without one.
    CICCDisplayProfile(const CTargetValue &target, const CAdjustValue &result,
                       const _MonitorData &monitor, QWidget *parent = nullptr);
    CICCDisplayProfile(const CICCDisplayProfile &) = delete;
    CICCDisplayProfile &operator=(const CICCDisplayProfile &) = delete;

    // Sets the profile's file name (model and serial; '/', '\', NUL and
    // control characters become '_') and description in the held result;
    // asks the user through the installed request when names are not chosen
    // automatically (what the user gives is taken as given). Always 0.
    [[nodiscard]] int GenerateDefaultFileNameandDescription();
    // Does nothing; 0.
    [[nodiscard]] int DisAssociateCurrentColorProfile();
    // Builds the profile and writes it, unless a file of the same contents is
    // already there (then nothing is touched). The new file replaces an old
    // one by a rename, so a failure leaves the old one whole. 0, or a
    // ProfileCode.
    [[nodiscard]] int CreateProfileFile(bool singleGammaAllowed);
    // Puts the written file on every X output that shows the monitor. 0, or a
    // ProfileCode.
    [[nodiscard]] int AssociateColorProfile();

    CAdjustValue GetAdjustValue() const { return m_result; }
    // The header's date as local time, milliseconds 0.
    QDateTime GetProfileDate() const;
    // Copies the header's 16-byte profile ID.
    void GetProfileID(unsigned char *id) const;
    // The settings' profile folder + "/" + the profile name.
    QString GetProfileNameAndPath() const;

private:
    // The profile as it is written; empty when the profile library failed.
    QByteArray buildProfile(bool singleGammaAllowed) const;

    QWidget *m_parent;
    CTargetValue m_target;
    CAdjustValue m_result;
    _MonitorData m_monitor;
    IccProfileHeader m_header;
};
