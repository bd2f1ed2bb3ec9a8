#pragma once

// The one curve type: points x 0..1 to y 0..1 with an interpolation kind, read as
// y for x or x for y; target curves, responses, corrections and ramps are all curves.

#include <QList>

class QDataStream;

struct Point2D
{
    double x = 0.0;
    double y = 0.0;
};

// Interpolation kind; stored as an int32.
enum SplineType : int {
    SplineBezier = 0,
    SplineUniformBSpline = 1,
    SplineBeta = 2,
    SplineHermite = 3,
    SplineCatmullRom = 4,
    SplineNotSet = 5,
};

class CSpline
{
public:
    static constexpr int kStreamMagic = 64222;
    static constexpr int kCurrentVersion = 101;

    CSpline() = default;
    // An exact copy, kind and version included.
    CSpline(const CSpline &other) = default;
    // Rebuilds through InitSpline, so a kind outside 0..4 arrives as 4; keeps this
    // curve's own version.
    CSpline &operator=(const CSpline &other);
    virtual ~CSpline() = default;

    virtual int InitSpline(SplineType kind, int count, double min, double max);
    virtual void SetBiasAndTension(double bias, double tension);
    virtual void SplineRange(double &min, double &max);
    virtual int GetNumberOfPoints() const;
    virtual void Reset();
    virtual void SetSplineGamma(const double &gamma);
    virtual int SetNumberOfPoints(int count);
    virtual void AddPoint(Point2D &point);
    virtual Point2D GetPoint(int index) const;
    virtual void InsertPoint(Point2D &point, int index);
    virtual double GetX(int index) const;
    virtual double GetY(int index) const;
    virtual double GetYValX(const double &x) const;
    virtual double GetXValY(const double &y) const;
    virtual void SetY(const double &x, const double &y);
    virtual void SetY(int index, const double &y);
    virtual void SetXY(int index, const double &x, const double &y);
    virtual void ClampPoint(Point2D &point) const;

    bool operator==(const CSpline &other) const;
    bool operator!=(const CSpline &other) const { return !(*this == other); }

    // Mean absolute difference of the two curves over 11 samples of 0..1.
    static double Difference(CSpline *a, CSpline *b);

    int version() const { return m_version; }
    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    SplineType kind() const { return m_kind; }
    double rangeMin() const { return m_min; }
    double rangeMax() const { return m_max; }
    double tension() const { return m_tension; }
    double bias() const { return m_bias; }
    const QList<Point2D> &points() const { return m_points; }

    friend QDataStream &operator<<(QDataStream &stream, const CSpline &spline);
    friend QDataStream &operator>>(QDataStream &stream, CSpline &spline);

private:
    // y for x (byY false) or x for y (byY true).
    double interpolate(double value, bool byY) const;

    int m_version = kCurrentVersion;
    bool m_valid = false;
    SplineType m_kind = SplineNotSet;
    double m_min = 0.0;
    double m_max = 1.0;
    double m_tension = 1.0;
    double m_bias = 0.0;
    QList<Point2D> m_points;
};

QDataStream &operator<<(QDataStream &stream, const CSpline &spline);
// Rejects (ReadCorruptData, curve unchanged) a foreign magic, another version, an
// unknown kind, a negative point count or a record that ends early.
QDataStream &operator>>(QDataStream &stream, CSpline &spline);
