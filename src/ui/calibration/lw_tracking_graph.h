#pragma once

// Grey-scale colour tracking: one horizontal bar per measured grey step at the
// step's luminance, from delta E 0 to the step's delta E, filled with a fixed
// green-yellow-red scale laid along the delta E axis; optionally a thin
// upright bar at the average delta E.

#include "ui/calibration/plotter.h"

#include <QLinearGradient>

class LW_tracking_graph : public Plotter
{
    Q_OBJECT

public:
    static constexpr unsigned int kMaxSteps = 257;

    explicit LW_tracking_graph(QWidget *parent = nullptr);

    // The colour scale over the current x axis: delta E 0 to 10 in pixels.
    QLinearGradient colourScale() const;
    // The steps drawn, with their delta E and luminance in the user's units.
    unsigned int stepsShown() const { return stepCount; }
    double stepDeltaEAt(unsigned int i) const { return i < stepCount ? stepDeltaE[i] : 0.0; }
    double averageShown() const { return showAverage ? averageDeltaE : -1.0; }

public slots:
    // Luminances in cd/m2, shown in the user's units; steps beyond kMaxSteps
    // are left out. Sets the ranges, which redraws.
    void SetColorTrackingGraphData(double in_delta_e[], double in_luminance[],
                                   unsigned int in_numPoints);
    // Both take effect at the next redraw.
    void SetAverage(double in_average);
    void SetShowAverage(bool in_show_average);

protected:
    void drawCurves(QPainter *painter) override;

private:
    double stepDeltaE[kMaxSteps] = {};
    double stepLuminance[kMaxSteps] = {};
    double averageDeltaE = 0.0;
    unsigned int stepCount = 0;
    bool showAverage = false;
};
