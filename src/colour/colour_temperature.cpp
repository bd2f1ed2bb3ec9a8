/*
 * Converts a white point from kelvin to chromaticity and back, and compares, captions and streams
 * it. Kelvin goes through the locus polynomials of CalcCIExy; a chromaticity goes through
 * CalcColorTemperature, which finds the two isotemperature lines around it in u, v and
 * interpolates between them in mired. A record stores only the form in which the point was given,
 * and reading rebuilds the other form through the constructors. Both readers share readBody, which
 * must follow the magic and version, and differ in how they report a bad header.
 */
#include "colour/colour_temperature.h"

#include "colour/file_errors.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cmath>
#include <limits>

// GetCaptionStr compares with these numbers exactly, so changing a digit here takes the name away
// from white points stored with the old value.
const DaylightIlluminant gDaylightIlluminant_tbl[kDaylightIlluminantCount] = {
    {0.3457, 0.3585, "D50"},
    {0.3324, 0.3474, "D55"},
    {0.3127, 0.3290, "D65"},
    {0.2990, 0.3149, "D75"},
};

namespace {

struct IsotemperatureLine
{
    double u;
    double v;
    double t; // du/dv along the line
};

// Row i belongs to 10 * i mired; Robertson's isotemperature lines in CIE 1960 u, v.
constexpr int kLineCount = 65;
// The search in CalcColorTemperature is laid out for exactly 65 rows in rising mired. A row left
// out would not fail to compile: the array would be filled up with zeros at its end.
constexpr IsotemperatureLine kLines[kLineCount] = {
    {0.180046, 0.263577, -4.09562},  {0.180638, 0.265948, -3.9133},
    {0.181309, 0.268506, -3.71055},  {0.182067, 0.271236, -3.49513},
    {0.182919, 0.274118, -3.2742},   {0.183872, 0.277131, -3.05386},
    {0.184932, 0.280251, -2.8389},   {0.186103, 0.283452, -2.63279},
    {0.187389, 0.286709, -2.43778},  {0.188792, 0.289997, -2.25517},
    {0.190312, 0.293293, -2.08544},  {0.191949, 0.296575, -1.92856},
    {0.193701, 0.299825, -1.78409},  {0.195566, 0.303025, -1.65136},
    {0.19754, 0.306162, -1.52956},   {0.199619, 0.309223, -1.41784},
    {0.201799, 0.312199, -1.31534},  {0.204074, 0.315083, -1.22121},
    {0.20644, 0.317868, -1.13468},   {0.208891, 0.32055, -1.05503},
    {0.211423, 0.323126, -0.981592}, {0.21403, 0.325595, -0.913771},
    {0.216706, 0.327956, -0.851035}, {0.219449, 0.330208, -0.792904},
    {0.222251, 0.332354, -0.738952}, {0.22511, 0.334393, -0.688801},
    {0.22802, 0.336329, -0.642113},  {0.230978, 0.338163, -0.598586},
    {0.233979, 0.339897, -0.557953}, {0.23702, 0.341536, -0.519975},
    {0.240097, 0.34308, -0.484439},  {0.243206, 0.344534, -0.451151},
    {0.246345, 0.345901, -0.419941}, {0.249511, 0.347183, -0.390652},
    {0.252699, 0.348384, -0.363145}, {0.255909, 0.349508, -0.337292},
    {0.259136, 0.350557, -0.312978}, {0.262379, 0.351534, -0.290097},
    {0.265635, 0.352443, -0.268554}, {0.268902, 0.353287, -0.248261},
    {0.272179, 0.354069, -0.229137}, {0.275462, 0.354791, -0.211108},
    {0.27875, 0.355457, -0.194104},  {0.282042, 0.35607, -0.178063},
    {0.285335, 0.356631, -0.162926}, {0.288629, 0.357144, -0.148638},
    {0.291922, 0.357611, -0.135149}, {0.295211, 0.358034, -0.122412},
    {0.298497, 0.358417, -0.110382}, {0.301778, 0.35876, -0.099019},
    {0.305053, 0.359066, -0.088284}, {0.30832, 0.359338, -0.078141},
    {0.311579, 0.359577, -0.068557}, {0.314829, 0.359785, -0.059499},
    {0.318068, 0.359964, -0.050939}, {0.321297, 0.360115, -0.042848},
    {0.324514, 0.36024, -0.0352},    {0.327718, 0.360342, -0.02797},
    {0.330909, 0.36042, -0.021135},  {0.334087, 0.360477, -0.014673},
    {0.33725, 0.360513, -0.008564},  {0.340397, 0.360531, -0.002787},
    {0.34353, 0.360531, 0.002674},   {0.346646, 0.360515, 0.007839},
    {0.349746, 0.360483, 0.012722},
};

// Row 20 is 200 mired, or 1e6 / 200 = 5000 K; the last row, 64, is 640 mired, or about 1562 K.
constexpr double kMiredPerLine = 10.0;
constexpr double kMicroReciprocal = 1.0e6;
// The 16-bit kelvin field cannot hold more; chromaticities near the top of the
// table (between lines 0 and 2) would otherwise wrap to a low temperature.
constexpr double kLargestStoredKelvin = 65535.0;

// Accepted chromaticities of the temperature search.
constexpr double kMinSearchX = 0.2;
constexpr double kMaxSearchX = 0.6;
constexpr double kMinSearchY = 0.2;
constexpr double kMaxSearchY = 0.5;

// Each limit belongs to one side only: 2222 K already uses the second Planckian cubic, 4000 K the
// daylight locus, and 7000 K still the lower daylight polynomial.
constexpr unsigned short kFirstPlanckianSplitKelvin = 2222;
constexpr unsigned short kFirstDaylightKelvin = 4000;
constexpr unsigned short kLastLowDaylightKelvin = 7000;

// Thousandths used when comparing white points given by chromaticity: 1000 v
// + 0.5 truncated, kept as a double so that no value converts out of range;
// a value that is not a number equals nothing.
double thousandths(double v)
{
    // For example 0.3127 gives 313.2 and so 313, the same as 0.3130, while 0.3124 gives 312.
    return std::trunc(1000.0 * v + 0.5);
}

// What a stored white point may hold: a finite chromaticity whose thousandths
// fit an int.
bool storableChromaticity(double v)
{
    if (!std::isfinite(v))
        return false;
    const double t = thousandths(v);
    return t >= double(std::numeric_limits<int>::min())
        && t <= double(std::numeric_limits<int>::max());
}

void toUv(double x, double y, double &u, double &v)
{
    // Within the accepted search range d is at least 6 * 0.2 - 0.6 + 1.5 = 2.1, so the divisions
    // below cannot meet a zero.
    const double d = 6.0 * y - x + 1.5;
    u = 2.0 * x / d;
    v = 3.0 * y / d;
}

unsigned short kelvinOfMired(double mired)
{
    // Written as a negation so that a value that is not a number takes this branch too and never
    // reaches the integer conversion.
    if (!(mired > 0.0))
        return static_cast<unsigned short>(kLargestStoredKelvin);
    const double kelvin = kMicroReciprocal / mired;
    // Reached below about 15.26 mired. Other values lose their fraction: 330 mired is 3030.3 K and
    // is stored as 3030.
    if (kelvin >= kLargestStoredKelvin)
        return static_cast<unsigned short>(kLargestStoredKelvin);
    return static_cast<unsigned short>(int(kelvin));
}

} // namespace

// Zero kelvin is the code for the native white.
CColorTemperature::CColorTemperature(unsigned short kelvin)
    : m_colorTemperature(kelvin)
    , m_givenInKelvin(true)
    , m_native(kelvin == 0)
{
    _CIExy xy;
    // The result is not needed: outside the range of CalcCIExy, xy is (0, 0) and the object keeps
    // its kelvin value with that empty chromaticity.
    CalcCIExy(kelvin, xy);
    m_x = xy.x;
    m_y = xy.y;
}

// The luminance is dropped; only x and y define a white point.
CColorTemperature::CColorTemperature(const CCIEYxy &colour)
    : CColorTemperature(_CIExy {colour.x, colour.y})
{ }

CColorTemperature::CColorTemperature(const _CIExy &xy)
    : m_x(xy.x)
    , m_y(xy.y)
{
    // A rejected chromaticity keeps its x and y but gets 0 K and distance 0. It does not become
    // native, because that flag is set only from a kelvin value or a stored record.
    CalcColorTemperature(xy, m_colorTemperature, m_locusDistance);
}

bool CColorTemperature::operator==(const CColorTemperature &other) const
{
    // A native white matches another native white whatever kelvin or chromaticity the two hold.
    if (m_native)
        return other.m_native;
    // The form counts, not just the colour: 6500 K differs from a point given by the very
    // chromaticity that CalcCIExy computes for 6500 K.
    if (m_givenInKelvin != other.m_givenInKelvin)
        return false;
    if (m_givenInKelvin)
        return m_colorTemperature == other.m_colorTemperature;
    return thousandths(m_x) == thousandths(other.m_x) && thousandths(m_y) == thousandths(other.m_y);
}

bool CColorTemperature::CalcCIExy(unsigned short kelvin, _CIExy &xy)
{
    // Cleared before the range check, so a refused kelvin leaves (0, 0) rather than the caller's
    // old value.
    xy = {};
    if (kelvin < kMinKelvin || kelvin > kMaxKelvin)
        return false;
    // The powers need double: 25000 cubed is about 1.6e13, far beyond a 32-bit int.
    const double t = kelvin;
    const double t2 = t * t;
    const double t3 = t2 * t;
    double x;
    double y;
    if (kelvin < kFirstDaylightKelvin) {
        // Kim et al.'s cubic spline of the Planckian locus.
        x = -2.661239e8 / t3 - 234358.9 / t2 + 877.6956 / t + 0.17991;
        const double x2 = x * x;
        const double x3 = x2 * x;
        if (kelvin < kFirstPlanckianSplitKelvin)
            y = -1.1063814 * x3 - 1.3481102 * x2 + 2.18555832 * x - 0.20219683;
        else
            y = -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867;
    } else {
        // CIE daylight locus.
        if (kelvin <= kLastLowDaylightKelvin)
            x = -4.607e9 / t3 + 2.9678e6 / t2 + 99.11 / t + 0.244063;
        else
            x = -2.0064e9 / t3 + 1.9018e6 / t2 + 247.48 / t + 0.23704;
        // y follows from x on this branch. For 6500 K, x is about 0.3128 and y about 0.3292, close
        // to the D65 row but not equal to it.
        y = -3.0 * x * x + 2.87 * x - 0.275;
    }
    xy = {x, y};
    return true;
}

// Compares the point's u with the u of the line at the same v; zero means that the point lies on
// the line. The value is not yet a distance, since the line is slanted.
double CColorTemperature::DLTU(double u, double v, int line)
{
    if (line < 0 || line >= kLineCount)
        return 0.0;
    const IsotemperatureLine &l = kLines[line];
    return (u - l.u) - (v - l.v) * l.t;
}

double CColorTemperature::DIST(double u, double v, int line)
{
    if (line < 0 || line >= kLineCount)
        return 0.0;
    // Dividing by the length of the normal (1, -t) makes values from lines of different slope
    // comparable, which the interpolation between two neighbours relies on.
    return DLTU(u, v, line) / std::sqrt(1.0 + kLines[line].t * kLines[line].t);
}

bool CColorTemperature::CalcColorTemperatureOnLine(double u, double v, int line,
                                                   unsigned short &kelvin, double &distance)
{
    if (line <= 0 || line >= kLineCount)
        return false;
    const IsotemperatureLine &l = kLines[line];
    distance = std::hypot(u - l.u, v - l.v);
    if (v < l.v)
        distance = -distance;
    kelvin = kelvinOfMired(kMiredPerLine * line);
    return true;
}

bool CColorTemperature::CalcColorTemperature(const _CIExy &xy, unsigned short &kelvin,
                                             double &distance)
{
    // Set first so that each early return of false leaves 0 and 0.
    kelvin = 0;
    distance = 0.0;
    // The negated form also rejects coordinates that are not numbers, as each comparison with them
    // is false.
    if (!(xy.x >= kMinSearchX && xy.x <= kMaxSearchX && xy.y >= kMinSearchY && xy.y <= kMaxSearchY))
        return false;

    double u;
    double v;
    toUv(xy.x, xy.y, u, v);

    constexpr int kLastLine = kLineCount - 1;
    const double first = DLTU(u, v, 0);
    if (first < 0.0)
        return false;
    if (first == 0.0)
        return CalcColorTemperatureOnLine(u, v, 0, kelvin, distance);
    const double last = DLTU(u, v, kLastLine);
    if (last > 0.0)
        return false;
    if (last == 0.0)
        return CalcColorTemperatureOnLine(u, v, kLastLine, kelvin, distance);

    int i = 33;
    for (int step = 16; step >= 1; step /= 2) {
        const double s = DLTU(u, v, i);
        if (s == 0.0)
            return CalcColorTemperatureOnLine(u, v, i, kelvin, distance);
        i += s > 0.0 ? step : -step;
    }
    // The last move has not been tested yet. A negative sign means the point lies before line i,
    // so the lower neighbour is the row before it: 42 becomes 41 in the example above.
    const double s = DLTU(u, v, i);
    if (s == 0.0)
        return CalcColorTemperatureOnLine(u, v, i, kelvin, distance);
    if (s < 0.0)
        --i;
    const int l = i;

    const double d1 = DIST(u, v, l);
    const double d2 = DIST(u, v, l + 1);
    // Between two lines d1 is positive and d2 negative, so f is the share of the gap already
    // crossed. With l = 20, d1 = 0.003 and d2 = -0.001, f is 0.75, giving 207.5 mired and 4819 K.
    const double f = d1 / (d1 - d2);
    kelvin = kelvinOfMired((l + f) * kMiredPerLine);

    // Locus point on a parabola through three rows; past the last row the
    // parabola through the last three rows is used.
    int m = f > 0.5 ? l + 1 : l;
    // p is the offset from the nearer row m, in rows: f = 0.75 gives m = l + 1 and p = -0.25.
    double p = f > 0.5 ? f - 1.0 : f;
    if (m >= kLastLine) {
        m = kLastLine - 1;
        p = f;
    }
    // Passes through its three arguments at p = -1, 0 and 1, so it meets the table exactly at the
    // rows.
    auto parabola = [p](double before, double centre, double after) {
        return ((after + before) * 0.5 - centre) * p * p + (after - before) * 0.5 * p + centre;
    };
    const double up = parabola(kLines[m - 1].u, kLines[m].u, kLines[m + 1].u);
    const double vp = parabola(kLines[m - 1].v, kLines[m].v, kLines[m + 1].v);
    distance = std::hypot(u - up, v - vp);
    if (v < vp)
        distance = -distance;

    _CIExy locus;
    if (CalcCIExy(kelvin, locus)) {
        double ul;
        double vl;
        toUv(locus.x, locus.y, ul, vl);
        distance = std::hypot(u - ul, v - vl);
    }
    return true;
}

QString CColorTemperature::GetCaptionStr() const
{
    // Must come before the kelvin test: a native white built from 0 K is also marked as given in
    // kelvin and would read "0K".
    if (m_native)
        return QCoreApplication::translate("QObject", "Native");
    if (m_givenInKelvin)
        return QStringLiteral("%1K").arg(m_colorTemperature);
    // A default-constructed white point ends here, with an empty caption.
    if (m_x == 0.0)
        return QString();
    for (const DaylightIlluminant &row : gDaylightIlluminant_tbl) {
        if (row.x == m_x && row.y == m_y)
            return QString::fromLatin1(row.name);
    }
    return QCoreApplication::translate("QObject", "x=%L1 y=%L2")
        .arg(m_x, 0, 'f', 3)
        .arg(m_y, 0, 'f', 3);
}

QDataStream &operator<<(QDataStream &stream, const CColorTemperature &t)
{
    stream << qint32(CColorTemperature::kStreamMagic) << qint32(CColorTemperature::kStreamVersion)
           << t.m_givenInKelvin;
    // Values above 32767 are written as negative numbers, 40000 as -25536; the cast to unsigned
    // short in readBody restores them.
    if (t.m_givenInKelvin)
        stream << qint16(t.m_colorTemperature);
    else
        stream << t.m_x << t.m_y;
    // The flag comes last, after a body whose length depends on the form, and readBody must read
    // in the same order.
    return stream << t.m_native;
}

int CColorTemperature::WriteToFile(QDataStream &stream) const
{
    stream << *this;
    // A stream keeps its first error, so a failure from before this call is reported here as well.
    return stream.status() == QDataStream::Ok ? 0 : FileError::kWrite;
}

void CColorTemperature::readBody(QDataStream &stream)
{
    bool givenInKelvin = false;
    bool native = false;
    stream >> givenInKelvin;
    // Everything is read into this local object, so a record that breaks off halfway leaves the
    // current white point as it was.
    CColorTemperature read;
    if (givenInKelvin) {
        qint16 kelvin = 0;
        stream >> kelvin;
        read = CColorTemperature(static_cast<unsigned short>(kelvin));
    } else {
        _CIExy xy;
        stream >> xy.x >> xy.y;
        // A damaged record: refuse it before anything computes with it.
        if (stream.status() == QDataStream::Ok
            && (!storableChromaticity(xy.x) || !storableChromaticity(xy.y))) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        read = CColorTemperature(xy);
    }
    stream >> native;
    if (stream.status() != QDataStream::Ok)
        return;
    // The stored flag replaces the one the constructor derived from the kelvin value, so a native
    // white can also be restored from a chromaticity record.
    read.m_native = native;
    *this = read;
}

// Reports only through the stream status. A header cut short keeps the stream's own status, while
// a foreign magic or version is marked as corrupt data; in both cases t is unchanged.
QDataStream &operator>>(QDataStream &stream, CColorTemperature &t)
{
    qint32 magic = 0;
    qint32 version = 0;
    stream >> magic >> version;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (magic != CColorTemperature::kStreamMagic || version != CColorTemperature::kStreamVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    t.readBody(stream);
    return stream;
}

int CColorTemperature::ReadFromFile(QDataStream &stream)
{
    qint32 magic = 0;
    qint32 version = 0;
    // A record that ends inside its header reads as zeros there, so it is
    // reported as the foreign magic or version it then shows.
    stream >> magic >> version;
    if (magic != kStreamMagic) {
        // setStatus has no effect once an error is set, so a header cut short still shows as read
        // past the end in the stream, although the return value names the magic.
        stream.setStatus(QDataStream::ReadCorruptData);
        return FileError::kMagic;
    }
    if (version != kStreamVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return FileError::kVersion;
    }
    readBody(stream);
    // The body has one code for both truncated data and a refused chromaticity; the stream status
    // tells them apart.
    return stream.status() == QDataStream::Ok ? 0 : FileError::kRead;
}
