/*
 * Evaluates a curve given as a list of points, from x to y or from y to x, using one of five
 * spline formulas. Both directions go through interpolate(), which finds the segment, blends four
 * neighbouring values with weights() and limits the result to m_min..m_max. It expects the points
 * in ascending order, which no method here enforces. InitSpline picks the formula and lays out a
 * straight line, the editing methods change points afterwards, and the stream operators store and
 * restore the curve.
 */
#include "colour/spline.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>

namespace {

// Largest number of points reserved ahead of reading them; a damaged count may
// promise far more than the stream holds.
constexpr qint32 kMaxPointsReservedAhead = 4096;

// Difference() samples 0..1 in steps of this size.
constexpr double kDifferenceStep = 0.1;
constexpr double kDifferenceSamplesDivisor = 10.0;

bool isKnownKind(qint32 kind)
{
    // SplineNotSet counts as known, so an unset curve can be loaded again. The range test has to
    // come before the number is cast to the enum.
    return kind >= SplineBezier && kind <= SplineNotSet;
}

// Weights of the four values around a segment at parameter t.
bool weights(SplineType kind, double t, double bias, double tension, double w[4])
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    switch (kind) {
    case SplineBezier: {
        const double s = 1.0 - t;
        w[0] = s * s * s;
        w[1] = 3.0 * t * s * s;
        w[2] = 3.0 * t2 * s;
        w[3] = t3;
        return true;
    }
    case SplineUniformBSpline:
        // The stored curves were made with these rounded constants.
        w[0] = -0.1666 * t3 + 0.5 * t2 - 0.5 * t + 0.1666;
        // The four weights add up to 0.9998 at every t, so a flat curve at 0.5 evaluates to
        // 0.4999; exact sixths would shift the results of stored curves.
        w[1] = 0.5 * t3 - t2 + 0.6666;
        w[2] = -0.5 * t3 + 0.5 * t2 + 0.5 * t + 0.1666;
        w[3] = 0.1666 * t3;
        return true;
    case SplineBeta: {
        const double b1 = bias;
        const double b2 = tension;
        const double b1_2 = b1 * b1;
        const double b1_3 = b1_2 * b1;
        const double s = 1.0 - t;
        // Dividing by delta makes the weights add up to 1. With bias 1 and tension 0 it is 12,
        // giving 2/12, 8/12, 2/12 and 0 at t = 0. It stays at 2 or above while neither parameter
        // is negative.
        const double delta = 2.0 * b1_3 + 4.0 * b1_2 + 4.0 * b1 + b2 + 2.0;
        w[0] = 2.0 * b1_3 * s * s * s / delta;
        w[1] = (2.0 * b1_3 * t * (t2 - 3.0 * t + 3.0) + 2.0 * b1_2 * (t3 - 3.0 * t2 + 2.0)
                + 2.0 * b1 * (t3 - 3.0 * t + 2.0) + b2 * (2.0 * t3 - 3.0 * t2 + 1.0))
            / delta;
        w[2] = (2.0 * b1_2 * t2 * (3.0 - t) + 2.0 * b1 * t * (3.0 - t2) + b2 * t2 * (3.0 - 2.0 * t)
                + 2.0 * (1.0 - t3))
            / delta;
        w[3] = 2.0 * t3 / delta;
        return true;
    }
    // The tangent terms multiply none of the four values, so interpolate() adds them afterwards.
    case SplineHermite:
        w[0] = 2.0 * t3 - 3.0 * t2 + 1.0;
        w[1] = 0.0;
        w[2] = 0.0;
        w[3] = -2.0 * t3 + 3.0 * t2;
        return true;
    // At t = 0 the weights are 0, 1, 0, 0, so the curve runs through its points. In between, the
    // outer two are negative, -0.0625 at t = 0.5, and the result can overshoot.
    case SplineCatmullRom:
        w[0] = -0.5 * t3 + t2 - 0.5 * t;
        w[1] = 1.5 * t3 - 2.5 * t2 + 1.0;
        w[2] = -1.5 * t3 + 2.0 * t2 + 0.5 * t;
        w[3] = 0.5 * t3 - 0.5 * t2;
        return true;
    case SplineNotSet:
        break;
    }
    return false;
}

} // namespace

CSpline &CSpline::operator=(const CSpline &other)
{
    if (this == &other)
        return *this;
    // The source's points replace the diagonal at once, so none is made here.
    InitSpline(other.m_kind, 0, other.m_min, other.m_max);
    // Has to follow InitSpline, which resets both values for a Beta-spline.
    SetBiasAndTension(other.m_bias, other.m_tension);
    m_points = other.m_points;
    m_valid = other.m_valid;
    return *this;
}

int CSpline::InitSpline(SplineType kind, int count, double min, double max)
{
    m_min = min;
    m_max = max;
    m_points.clear();
    switch (kind) {
    case SplineBezier:
    case SplineUniformBSpline:
    case SplineHermite:
    case SplineCatmullRom:
        m_kind = kind;
        break;
    case SplineBeta:
        // Bias 1 and tension 0 make the Beta-spline the uniform B-spline.
        m_kind = kind;
        m_tension = 0.0;
        m_bias = 1.0;
        break;
    default:
        m_kind = SplineCatmullRom;
        break;
    }
    // Counts below 2 leave the curve empty. Five points over 0..1 land on 0, 0.25, 0.5, 0.75 and
    // 1.
    if (count > 1) {
        m_points.reserve(count);
        for (int i = 0; i < count; ++i) {
            const double v = i * (max - min) / (count - 1);
            m_points.append({v, v});
        }
    }
    return 0;
}

void CSpline::SetBiasAndTension(double bias, double tension)
{
    m_bias = bias;
    m_tension = tension;
}

void CSpline::SplineRange(double &min, double &max)
{
    m_min = min;
    m_max = max;
}

int CSpline::GetNumberOfPoints() const
{
    return int(m_points.size());
}

void CSpline::Reset()
{
    const int n = GetNumberOfPoints();
    if (n < 2)
        return;
    for (int i = 0; i < n; ++i) {
        const double v = i * (m_max - m_min) / (n - 1);
        // v is a double, so this calls the SetY that looks a point up by x, not by index. A point
        // whose x is not exactly one of these even steps keeps its y.
        SetY(v, v);
    }
}

void CSpline::SetSplineGamma(const double &gamma)
{
    const int n = GetNumberOfPoints();
    if (n >= 2) {
        // The position in the list, not x, sets y: three points and gamma 2 give 0, 0.25 and 1.
        for (int i = 0; i < n; ++i)
            m_points[i].y = std::pow(double(i) / (n - 1), gamma);
    }
    m_valid = true;
}

int CSpline::SetNumberOfPoints(int count)
{
    // GetYValX still reads the old points while sampling, so the new ones gather in a separate
    // list that replaces them at the end. A count of 0 or less empties the curve.
    QList<Point2D> resampled;
    if (count == 1) {
        // One point cannot spread over 0..1; it keeps the curve's start.
        resampled.append({0.0, GetYValX(0.0)});
    } else if (count > 1) {
        resampled.reserve(count);
        for (int i = 0; i < count; ++i) {
            const double x = double(i) / (count - 1);
            resampled.append({x, GetYValX(x)});
        }
    }
    m_points = resampled;
    return 0;
}

void CSpline::AddPoint(Point2D &point)
{
    m_points.append(point);
}

Point2D CSpline::GetPoint(int index) const
{
    if (index < 0 || index >= GetNumberOfPoints())
        return {};
    return m_points.at(index);
}

void CSpline::InsertPoint(Point2D &point, int index)
{
    if (index < 0 || index > GetNumberOfPoints())
        return;
    m_points.insert(index, point);
}

double CSpline::GetX(int index) const
{
    return GetPoint(index).x;
}

double CSpline::GetY(int index) const
{
    return GetPoint(index).y;
}

double CSpline::GetYValX(const double &x) const
{
    return interpolate(x, false);
}

// Runs the same spline over the points with x and y swapped, so y must ascend as well, and between
// points the answer need not be the exact inverse of GetYValX.
double CSpline::GetXValY(const double &y) const
{
    return interpolate(y, true);
}

double CSpline::interpolate(double value, bool byY) const
{
    const int n = GetNumberOfPoints();
    if (n == 0)
        return 0.0;
    auto key = [this, byY](int i) { return byY ? GetY(i) : GetX(i); };
    auto val = [this, byY](int i) { return byY ? GetX(i) : GetY(i); };

    // Values at or beyond either end get the end point itself, without the m_min..m_max limit
    // below.
    if (value <= key(0))
        return val(0);
    if (value >= key(n - 1) || value == 1.0)
        return val(n - 1);

    // Finds the first key above value. With keys 0, 0.25, 0.5, 0.75, 1 and value 0.3, i is 2, the
    // segment starts at o = 1 and t is 0.2.
    int i = 1;
    while (i < n && !(key(i) > value))
        ++i;
    const int o = i == n ? n - 2 : i - 1;

    // An end segment lacks one neighbour, so it is extended in a straight line: values 0 and 0.25
    // give -0.25 before them.
    const double p0 = o == 0 ? 2.0 * val(0) - val(1) : val(o - 1);
    const double p1 = val(o);
    const double p2 = val(o + 1);
    const double p3 = o == n - 2 ? 2.0 * val(n - 1) - val(n - 2) : val(o + 2);

    // Points out of order can make a segment of no width.
    const double width = key(o + 1) - key(o);
    const double t = width == 0.0 ? 0.0 : (value - key(o)) * (1.0 / width);

    double w[4];
    double result = 0.0;
    if (weights(m_kind, t, m_bias, m_tension, w)) {
        result = w[0] * p0 + w[1] * p1 + w[2] * p2 + w[3] * p3;
        if (m_kind == SplineHermite)
            result += 2.0 * t * t * t - 3.0 * t * t + t; // the two unit tangents
    }
    // Cuts off overshoot; for SplineNotSet the value limited here is 0.
    if (result < m_min)
        return m_min;
    if (result > m_max)
        return m_max;
    return result;
}

// Needs an exact match with a stored x and changes only the first such point; without a match
// nothing happens.
void CSpline::SetY(const double &x, const double &y)
{
    for (Point2D &p : m_points) {
        if (p.x == x) {
            p.y = y;
            return;
        }
    }
}

void CSpline::SetY(int index, const double &y)
{
    if (index < 0 || index >= GetNumberOfPoints())
        return;
    m_points[index].y = y;
}

void CSpline::SetXY(int index, const double &x, const double &y)
{
    if (index < 0 || index >= GetNumberOfPoints())
        return;
    m_points[index] = {x, y};
}

void CSpline::ClampPoint(Point2D &point) const
{
    point.y = point.y < m_min ? m_min : (point.y > m_max ? m_max : point.y);
    point.x = point.x < m_min ? m_min : (point.x > m_max ? m_max : point.x);
}

// Compares doubles exactly; bias, tension and m_valid take no part.
bool CSpline::operator==(const CSpline &other) const
{
    if (m_kind != other.m_kind || m_min != other.m_min || m_max != other.m_max
        || m_points.size() != other.m_points.size())
        return false;
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        if (m_points[i].x != other.m_points[i].x || m_points[i].y != other.m_points[i].y)
            return false;
    }
    return true;
}

// Sums absolute differences so that deviations in opposite directions do not cancel; neither
// pointer may be null.
double CSpline::Difference(CSpline *a, CSpline *b)
{
    double sum = 0.0;
    for (double x = 0.0; x <= 1.0; x += kDifferenceStep)
        sum += std::fabs(a->GetYValX(x) - b->GetYValX(x));
    return sum / kDifferenceSamplesDivisor;
}

QDataStream &operator<<(QDataStream &stream, const CSpline &spline)
{
    stream << qint32(CSpline::kStreamMagic) << qint32(spline.m_version) << qint32(spline.m_kind)
           << spline.m_min << spline.m_max << spline.m_tension << spline.m_bias << spline.m_valid
           << qint32(spline.m_points.size());
    for (const Point2D &p : spline.m_points)
        stream << p.x << p.y;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CSpline &spline)
{
    qint32 magic = 0;
    qint32 version = 0;
    stream >> magic >> version;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // The version must equal the receiving spline's own, and callers learn of a refusal only
    // through the stream status.
    if (magic != CSpline::kStreamMagic || version != spline.m_version) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    qint32 kind = 0;
    double min = 0.0;
    double max = 0.0;
    double tension = 0.0;
    double bias = 0.0;
    bool valid = false;
    qint32 count = 0;
    stream >> kind >> min >> max >> tension >> bias >> valid >> count;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (!isKnownKind(kind) || count < 0) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    // Only points actually present are kept, so a count far beyond the data
    // costs no more memory than the data itself.
    QList<Point2D> points;
    points.reserve(std::min(count, kMaxPointsReservedAhead));
    for (qint32 i = 0; i < count; ++i) {
        Point2D p;
        stream >> p.x >> p.y;
        if (stream.status() != QDataStream::Ok)
            return stream;
        points.append(p);
    }

    // Reached only after every point was read, so a failed read leaves the spline as it was.
    spline.m_kind = static_cast<SplineType>(kind);
    spline.m_min = min;
    spline.m_max = max;
    spline.m_tension = tension;
    spline.m_bias = bias;
    spline.m_valid = valid;
    spline.m_points = points;
    return stream;
}
