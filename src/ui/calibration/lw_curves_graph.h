#pragma once

// The tone-curve plot: a list of curves, each sampled across the visible x
// range (one sample per two plot pixels) and drawn with its own pen.

#include "colour/spline.h"
#include "ui/calibration/plotter.h"

#include <QPen>
#include <QVector>

class LW_curves_graph : public Plotter
{
    Q_OBJECT

public:
    explicit LW_curves_graph(QWidget *parent = nullptr);

    // One pen per curve, in the same order; redraws.
    void SetSplines(const QVector<CSpline> &splines, const QVector<QPen> &pens);
    const QVector<CSpline> &splines() const { return curveSplines; }
    const QVector<QPen> &pens() const { return curvePens; }

protected:
    void drawCurves(QPainter *painter) override;

private:
    QVector<CSpline> curveSplines;
    QVector<QPen> curvePens;
};
