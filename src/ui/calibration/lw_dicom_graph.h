#pragma once

// How well a calibrated display follows the DICOM greyscale standard display
// function: either the JNDs one driving-level step spans, or the measured
// contrast per JND against the expected one on a logarithmic axis. The owner
// computes the statistics, stores them here, then picks the view.

#include "ui/calibration/plotter.h"

class LW_dicom_graph : public Plotter
{
    Q_OBJECT

public:
    // Room per series; the calculator delivers at most 256 intervals.
    static constexpr int kMaxEntries = 257;

    explicit LW_dicom_graph(QWidget *parent = nullptr);

    // A count of 0 (or less) clears; counts above kMaxEntries keep the first
    // kMaxEntries values. No redraw.
    virtual void SetDICOMGraphData(double *values, int count, double average, double deviation,
                                   double intercept, double slope);
    virtual void SetDICOMContrastGraphData(double *expectedJnd, double *expectedContrast,
                                           double *measuredJnd, double *measuredContrast,
                                           double *deviationPercent, int count);

    // Intervals held for each view, and the view shown.
    int jndIntervals() const { return jndCount; }
    int contrastIntervals() const { return contrastCount; }
    bool isJndPerDdlView() const { return jndView; }

public slots:
    void SetShow_Average_JND_PER_DDL(bool value);
    void SetShow_Linear_Fit_JND_PER_DDL(bool value);
    void SetShow_10Percent_Limits(bool value);
    void SetShow_20Percent_Limits(bool value);
    void SetShow_Barten_model(bool value);
    void SetGraphTypeJND_PER_DDL(bool value);

protected:
    void drawCurves(QPainter *painter) override;

private:
    void drawJndPerDdl(QPainter *painter, const QRect &r);
    void drawContrastResponse(QPainter *painter, const QRect &r);

    double jndPerDdl[kMaxEntries] = {};
    int jndCount = 0;
    int contrastCount = 0;
    double jndAverage = 0.0;
    double jndDeviation = 0.0;
    double fitIntercept = 0.0;
    double fitSlope = 0.0;
    int contrastXMax = 0;
    double expectedContrast[kMaxEntries] = {};
    double expectedJnd[kMaxEntries] = {};
    double measuredContrast[kMaxEntries] = {};
    double measuredJnd[kMaxEntries] = {};
    double deviationPercent[kMaxEntries] = {};
    bool showAverage = false;
    bool showLinearFit = false;
    bool showBartenModel = false;
    bool showTenPercentLimits = false;
    bool showTwentyPercentLimits = false;
    bool jndView = false;
    int decadeCount = 0;
    int firstDecade = 0;
    int jndYMax = 4;
};
