#include "measure/profile/icc_display_profile.h"

#include "colour/bradford.h"
#include "colour/preferences.h"
#include "measure/profile/icc_file_io_qt.h"
#include "measure/profile/icc_tags.h"
#include "measure/profile/profile_codes.h"
#include "measure/profile/profile_name_request.h"
#include "measure/profile/x_connection.h"
#include "measure/profile/xrandr_outputs.h"
#include "services/folders.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <lcms2.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

using namespace ProfileCode;

namespace {

constexpr uint32_t signature(const char (&s)[5])
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16)
        | (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

// Header values.
constexpr uint32_t kVersion21 = 0x02100000;
constexpr uint32_t kCreator = signature("Kyvd");
constexpr double kD50[3] = {0.9642, 1.0, 0.8249};

// The profile's tables: 256 entries per channel.
constexpr int kTableEntries = 256;
constexpr int kVcgtChannels = 3;

constexpr char kIccProfileAtom[] = "_ICC_PROFILE";

// The header bytes the profile library writes its own way (CMM, date,
// platform, creator), put right after it has written the profile.
struct ByteRange
{
    int offset;
    int size;
};
constexpr ByteRange kPatchedHeaderBytes[] = {{4, 4}, {24, 12}, {40, 4}, {80, 4}};

// Every XYZ and fixed-point value goes through single precision first.
double single(double v)
{
    return double(float(v));
}

cmsCIEXYZ toXYZ(const CCIEXYZ &c)
{
    return {single(c.X), single(c.Y), single(c.Z)};
}

// A value of 0..1 as a table entry of 0..top; values outside (a curve that
// overshoots) are held at the ends instead of wrapping round when narrowed.
int tableEntry(double level, int top)
{
    if (!(level > 0.0))
        return 0;
    const double v = level * top + 0.5;
    return v >= top ? top : int(v);
}

void appendBigEndian32(QByteArray &bytes, uint32_t v)
{
    uchar b[4];
    qToBigEndian(v, b);
    bytes.append(reinterpret_cast<const char *>(b), 4);
}

void appendBigEndian16(QByteArray &bytes, uint16_t v)
{
    uchar b[2];
    qToBigEndian(v, b);
    bytes.append(reinterpret_cast<const char *>(b), 2);
}

// textDescriptionType: the 8-bit text in the local encoding, the same text in
// UTF-16, and an empty ScriptCode part.
QByteArray textDescriptionTag(const QString &text)
{
    QByteArray tag;
    appendBigEndian32(tag, signature("desc"));
    appendBigEndian32(tag, 0);
    const QByteArray local = text.toLocal8Bit();
    appendBigEndian32(tag, uint32_t(local.size() + 1));
    tag.append(local);
    tag.append('\0');
    appendBigEndian32(tag, 0); // Unicode language code
    appendBigEndian32(tag, uint32_t(text.size() + 1));
    for (QChar c : text)
        appendBigEndian16(tag, c.unicode());
    appendBigEndian16(tag, 0);
    appendBigEndian16(tag, 0); // ScriptCode code
    tag.append('\0'); // ScriptCode count
    tag.append(QByteArray(67, '\0'));
    return tag;
}

// textType: the text in the local 8-bit encoding, ended by a NUL.
QByteArray textTag(const QString &text)
{
    QByteArray tag;
    appendBigEndian32(tag, signature("text"));
    appendBigEndian32(tag, 0);
    tag.append(text.toLocal8Bit());
    tag.append('\0');
    return tag;
}

QByteArray tagBytes(CIccTag &tag)
{
    CIccMemIO io;
    return tag.Write(&io) ? io.bytes() : QByteArray();
}

// A file name made of outside text (the monitor's model and serial): no
// folder separators, NUL or control characters, which would make it another
// path or no path at all.
QString safeFileName(QString name)
{
    for (QChar &c : name) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F
            || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return name;
}

CPreferences *preferences()
{
    return pMasterControl != nullptr ? pMasterControl->GetPreferences() : nullptr;
}

struct ContextDeleter
{
    void operator()(cmsContext context) const { cmsDeleteContext(context); }
};
using ContextOwner = std::unique_ptr<std::remove_pointer_t<cmsContext>, ContextDeleter>;
struct ProfileDeleter
{
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
struct CurveDeleter
{
    void operator()(cmsToneCurve *curve) const { cmsFreeToneCurve(curve); }
};

void ignoreLibraryErrors(cmsContext, cmsUInt32Number, const char *) { }

// Whether the measurements make a profile: a white with light in it and
// three primaries that span a colour space, all of them numbers. A result
// without them (none measured, a reading that failed) would give colorants of
// zero and a white point that is not a number: a profile no colour management
// can use.
bool makesAProfile(const CCIEXYZ &red, const CCIEXYZ &green, const CCIEXYZ &blue,
                   const CCIEXYZ &white)
{
    for (const CCIEXYZ *c : {&red, &green, &blue, &white}) {
        if (!std::isfinite(c->X) || !std::isfinite(c->Y) || !std::isfinite(c->Z))
            return false;
    }
    const double primaries[9] = {red.X,  green.X, blue.X,  red.Y, green.Y,
                                 blue.Y, red.Z,   green.Z, blue.Z};
    return white.Y > 0.0 && CBradford::det(primaries) != 0.0;
}

} // namespace

void IccProfileHeader::InitHeader(const QDateTime &date)
{
    *this = IccProfileHeader();
    cmmId = signature("SICC");
    version = 0x04000000;
    pcs = signature("Lab ");
    const QDate d = date.date();
    const QTime t = date.time();
    year = uint16_t(d.isValid() ? d.year() : 0);
    month = uint16_t(d.isValid() ? d.month() : 0);
    day = uint16_t(d.isValid() ? d.day() : 0);
    hours = uint16_t(t.isValid() ? t.hour() : 0);
    minutes = uint16_t(t.isValid() ? t.minute() : 0);
    seconds = uint16_t(t.isValid() ? t.second() : 0);
    magic = signature("acsp");
    std::copy(std::begin(kD50), std::end(kD50), illuminant);
    creator = signature("SICC");
}

QByteArray IccProfileHeader::bytes() const
{
    QByteArray out;
    for (uint32_t v : {size, cmmId, version, deviceClass, colorSpace, pcs})
        appendBigEndian32(out, v);
    for (uint16_t v : {year, month, day, hours, minutes, seconds})
        appendBigEndian16(out, v);
    for (uint32_t v : {magic, platform, flags, manufacturer, model, attributes[0], attributes[1],
                       renderingIntent})
        appendBigEndian32(out, v);
    for (double v : illuminant)
        appendBigEndian32(out, uint32_t(int32_t(std::floor(v * 65536.0 + 0.5))));
    appendBigEndian32(out, creator);
    out.append(reinterpret_cast<const char *>(profileID.data()), int(profileID.size()));
    out.append(QByteArray(kSize - out.size(), '\0'));
    return out;
}

CICCDisplayProfile::CICCDisplayProfile(const CTargetValue &target, const CAdjustValue &result,
                                       const _MonitorData &monitor, QWidget *parent)
    : m_parent(parent)
    , m_target(target)
    , m_result(result)
    , m_monitor(monitor)
{
    m_header.InitHeader(m_result.calibrationDateTime);
    m_header.cmmId = 0;
    m_header.version = kVersion21;
    m_header.deviceClass = signature("mntr");
    m_header.colorSpace = signature("RGB ");
    m_header.pcs = signature("XYZ ");
    m_header.platform = 0;
    m_header.flags = 0;
    m_header.manufacturer = 0;
    m_header.model = 0;
    m_header.attributes[0] = 1;
    m_header.attributes[1] = 0;
    m_header.renderingIntent = 0;
    m_header.creator = kCreator;
}

int CICCDisplayProfile::GenerateDefaultFileNameandDescription()
{
    QString fileName =
        safeFileName(m_monitor.modelName + QLatin1Char(' ') + m_monitor.serialNumber);
    QString description = fileName + QLatin1Char(' ')
        + m_result.calibrationDateTime.toString(QStringLiteral("yyyy-MM-dd hh-mm "))
        + m_target.whitePoint.GetCaptionStr() + QLatin1Char(' ')
        + m_target.GetGammaCurveString(true);

    const CPreferences *settings = preferences();
    const bool automatic = settings == nullptr || settings->AutoSaveICC != 0;
    const ProfileNameRequest &request = GetProfileNameRequest();
    if (!automatic && request) {
        QString askedName = fileName;
        QString askedDescription = description;
        if (request(askedName, askedDescription)) {
            fileName = askedName;
            description = askedDescription;
        }
    }

    const QString extension = GetStringResource(StringResourceId::kIccFileExtension);
    if (!fileName.endsWith(extension, Qt::CaseInsensitive))
        fileName += extension;
    m_result.profileDescription = description;
    m_result.profileName = fileName;
    return kOk;
}

int CICCDisplayProfile::DisAssociateCurrentColorProfile()
{
    return kOk;
}

QString CICCDisplayProfile::GetProfileNameAndPath() const
{
    const CPreferences *settings = preferences();
    const QString folder =
        settings != nullptr ? settings->GetICCProfileLocation() : GetDefaultProfileLocationPath(1);
    return folder + QLatin1Char('/') + m_result.profileName;
}

QDateTime CICCDisplayProfile::GetProfileDate() const
{
    return QDateTime(QDate(m_header.year, m_header.month, m_header.day),
                     QTime(m_header.hours, m_header.minutes, m_header.seconds), Qt::LocalTime);
}

void CICCDisplayProfile::GetProfileID(unsigned char *id) const
{
    std::copy(m_header.profileID.begin(), m_header.profileID.end(), id);
}

QByteArray CICCDisplayProfile::buildProfile(bool singleGammaAllowed) const
{
    ContextOwner context(cmsCreateContext(nullptr, nullptr));
    if (!context)
        return {};
    cmsSetLogErrorHandlerTHR(context.get(), ignoreLibraryErrors);
    std::unique_ptr<void, ProfileDeleter> owner(cmsCreateProfilePlaceholder(context.get()));
    if (!owner)
        return {};
    cmsHPROFILE profile = owner.get();

    cmsSetProfileVersion(profile, 2.1);
    cmsSetDeviceClass(profile, cmsProfileClassSignature(m_header.deviceClass));
    cmsSetColorSpace(profile, cmsColorSpaceSignature(m_header.colorSpace));
    cmsSetPCS(profile, cmsColorSpaceSignature(m_header.pcs));
    cmsSetHeaderRenderingIntent(profile, m_header.renderingIntent);
    cmsSetHeaderFlags(profile, m_header.flags);
    cmsSetHeaderManufacturer(profile, m_header.manufacturer);
    cmsSetHeaderModel(profile, m_header.model);
    // The library stores the two words as one big-endian 64-bit number.
    cmsSetHeaderAttributes(
        profile, (cmsUInt64Number(m_header.attributes[0]) << 32) | m_header.attributes[1]);

    const CColorValue &measured = m_result.colorValue;

    // Primaries: the factory's when chosen and known, else the corrected
    // measurements; the white is always the corrected one.
    const CPreferences *settings = preferences();
    int source = settings != nullptr ? settings->PrimaryColorSource : 2;
    if (source == 2)
        source = m_result.automaticSensorColorPrimariesSource;
    const bool factory = source == 1 && measured.factoryRed.X > 0.0;
    CCIEXYZ red = factory ? measured.factoryRed : measured.correctedRed;
    CCIEXYZ green = factory ? measured.factoryGreen : measured.correctedGreen;
    CCIEXYZ blue = factory ? measured.factoryBlue : measured.correctedBlue;
    CCIEXYZ white = measured.correctedWhite;
    if (!makesAProfile(red, green, blue, white))
        return {};
    const double whiteLuminance = white.Y;

    CBradford bradford;
    CCIEXYZ whiteCopy = white;
    bradford.fill_in_c_matrix(&red, &green, &blue, &whiteCopy);
    CCIEXYZ adaptedRed, adaptedGreen, adaptedBlue;
    bradford.get_result_matrix(&adaptedRed, &adaptedGreen, &adaptedBlue);
    double chad[9];
    bradford.get_bradford_matrix(chad);

    // The white adapted to D50 from itself: D50 within rounding.
    cmsCIEXYZ sourceWhite = {white.X, white.Y, white.Z};
    if (white.Y != 0.0)
        sourceWhite = {white.X / white.Y, 1.0, white.Z / white.Y};
    cmsCIEXYZ adaptedWhite = sourceWhite;
    if (!cmsAdaptToIlluminant(&adaptedWhite, &sourceWhite, cmsD50_XYZ(), &sourceWhite))
        return {};

    const QByteArray description = textDescriptionTag(m_result.profileDescription);
    const QByteArray copyright = textTag(GetStringResource(StringResourceId::kProfileCopyright));
    const cmsCIEXYZ rXYZ = toXYZ(adaptedRed);
    const cmsCIEXYZ gXYZ = toXYZ(adaptedGreen);
    const cmsCIEXYZ bXYZ = toXYZ(adaptedBlue);
    // Nine numbers, row by row.
    cmsFloat64Number chadMatrix[9];
    for (int i = 0; i < 9; ++i)
        chadMatrix[i] = single(chad[i]);
    const cmsCIEXYZ wtpt = {single(adaptedWhite.X), single(adaptedWhite.Y), single(adaptedWhite.Z)};
    const cmsCIEXYZ lumi = {0.0, single(whiteLuminance), 0.0};

    bool ok = cmsWriteRawTag(profile, cmsSigProfileDescriptionTag, description.constData(),
                             cmsUInt32Number(description.size()))
        && cmsWriteRawTag(profile, cmsSigCopyrightTag, copyright.constData(),
                          cmsUInt32Number(copyright.size()))
        && cmsWriteTag(profile, cmsSigRedColorantTag, &rXYZ)
        && cmsWriteTag(profile, cmsSigGreenColorantTag, &gXYZ)
        && cmsWriteTag(profile, cmsSigBlueColorantTag, &bXYZ)
        && cmsWriteTag(profile, cmsSigChromaticAdaptationTag, chadMatrix)
        && cmsWriteTag(profile, cmsSigMediaWhitePointTag, &wtpt)
        && cmsWriteTag(profile, cmsSigLuminanceTag, &lumi);
    if (!ok)
        return {};

    // Tone curves: one gamma, or 256 entries from the corrected responses.
    // The 16-bit table builder keeps 256 entries (the floating-point one
    // would write 4096).
    const cmsTagSignature trcTags[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        std::unique_ptr<cmsToneCurve, CurveDeleter> curve;
        if (singleGammaAllowed && m_target.gammaType == CTargetValue::GammaValue) {
            // Stored with 8 fraction bits: the library cuts the value off
            // there, so it is handed the nearest such value (1.8 is 461/256,
            // not 460/256).
            curve.reset(
                cmsBuildGamma(context.get(), std::round(single(m_target.gamma) * 256.0) / 256.0));
        } else {
            const CSpline &response = measured.curves[CColorValue::kCurveCorrected + c];
            cmsUInt16Number entries[kTableEntries];
            for (int i = 0; i < kTableEntries; ++i)
                entries[i] = cmsUInt16Number(
                    tableEntry(single(response.GetYValX(double(i) / (kTableEntries - 1))), 0xFFFF));
            curve.reset(cmsBuildTabulatedToneCurve16(context.get(), kTableEntries, entries));
        }
        if (!curve || !cmsWriteTag(profile, trcTags[c], curve.get()))
            return {};
    }

    uint8_t table[kVcgtChannels * kTableEntries];
    for (int c = 0; c < kVcgtChannels; ++c) {
        const CSpline &ramp = measured.curves[CColorValue::kCurveVideoCard + c];
        for (int i = 0; i < kTableEntries; ++i)
            table[c * kTableEntries + i] =
                uint8_t(tableEntry(ramp.GetYValX(double(i) / (kTableEntries - 1)), 0xFF));
    }
    icvcgtstruct vcgtContents;
    vcgtContents.channels = kVcgtChannels;
    vcgtContents.entryCount = kTableEntries;
    vcgtContents.entrySize = 1;
    vcgtContents.table = table;
    CIccTagvcgt vcgt;
    vcgt.SetVCGT(vcgtContents);

    // The maker is the high 16 bits of the vendor/product code with their
    // two bytes exchanged, the model the low 16 bits.
    const uint64_t code = m_monitor.vendorProductCode;
    icmmodstruct mmodContents;
    mmodContents.manufacturer = uint32_t(((code >> 24) & 0xFF) + ((code >> 8) & 0xFF00));
    mmodContents.model = uint32_t(code & 0xFFFF);
    CIccTagmmod mmod;
    mmod.Setmmod(mmodContents);

    const QByteArray vcgtBytes = tagBytes(vcgt);
    const QByteArray mmodBytes = tagBytes(mmod);
    if (vcgtBytes.isEmpty() || mmodBytes.isEmpty()
        || !cmsWriteRawTag(profile, cmsTagSignature(icSigVcgtType), vcgtBytes.constData(),
                           cmsUInt32Number(vcgtBytes.size()))
        || !cmsWriteRawTag(profile, cmsTagSignature(icSigMmodType), mmodBytes.constData(),
                           cmsUInt32Number(mmodBytes.size())))
        return {};

    cmsUInt32Number length = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &length) || length < IccProfileHeader::kSize)
        return {};
    QByteArray bytes(int(length), '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &length))
        return {};
    bytes.resize(int(length));

    const QByteArray header = m_header.bytes();
    for (const ByteRange &range : kPatchedHeaderBytes)
        bytes.replace(range.offset, range.size, header.mid(range.offset, range.size));
    return bytes;
}

int CICCDisplayProfile::CreateProfileFile(bool singleGammaAllowed)
{
    const QByteArray profile = buildProfile(singleGammaAllowed);
    if (profile.isEmpty())
        return kCannotWrite;
    const QString path = GetProfileNameAndPath();
    const bool existed = QFileInfo::exists(path);
    if (existed) {
        CIccFileIOQt current;
        if (current.Open(path, "r")) {
            QByteArray bytes(current.GetLength(), '\0');
            if (current.Read8(bytes.data(), int(bytes.size())) == bytes.size()
                && QCryptographicHash::hash(bytes, QCryptographicHash::Md5)
                    == QCryptographicHash::hash(profile, QCryptographicHash::Md5))
                return kOk;
        }
    }

    // A temporary file beside the old profile, renamed over it once complete:
    // whatever fails, the old file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // An old file that is not writable, or a folder that takes no new
        // file (and so lets the old one be neither removed nor replaced).
        return existed ? kCannotReplace : kCannotOpen;
    }
    // Flushed here, not in commit(): a write that fails in commit's own flush
    // would not stop the rename, and a truncated profile would replace the old.
    if (file.write(profile) != profile.size() || !file.flush()) {
        file.cancelWriting();
        return kCannotWrite;
    }
    if (!file.commit())
        return existed ? kCannotReplace : kCannotWrite;
    return kOk;
}

int CICCDisplayProfile::AssociateColorProfile()
{
    QByteArray data;
    {
        CIccFileIOQt file;
        if (!file.Open(GetProfileNameAndPath(), "r"))
            return kCannotRead;
        data.resize(file.GetLength());
        if (file.Read8(data.data(), int(data.size())) != data.size())
            return kCannotRead;
    }

    lumenvale::XConnection connection(lumenvale::xrandrDisplayName());
    if (!connection.isOpen())
        return kNoDisplay;
    Display *display = connection.display();
    const Atom atom = XInternAtom(display, kIccProfileAtom, False);
    if (atom == None)
        return kNoAtom;
    std::vector<lumenvale::QualifyingOutput> outputs;
    if (!lumenvale::qualifyingOutputs(display, lumenvale::desktopCentreX(m_monitor.desktopRect),
                                      lumenvale::desktopCentreY(m_monitor.desktopRect), outputs))
        return kNoOutput;

    int done = 0;
    for (const auto &output : outputs) {
        XRRChangeOutputProperty(display, output.output, atom, XA_CARDINAL, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(data.constData()),
                                int(data.size()));
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *readBack = nullptr;
        // The length is counted in 32-bit units.
        if (XRRGetOutputProperty(display, output.output, atom, 0, (data.size() + 3) / 4, False,
                                 False, AnyPropertyType, &type, &format, &items, &after, &readBack)
                == Success
            && items == static_cast<unsigned long>(data.size()))
            ++done;
        if (readBack != nullptr)
            XFree(readBack);
    }
    return done > 0 ? kOk : kNoOutput;
}
