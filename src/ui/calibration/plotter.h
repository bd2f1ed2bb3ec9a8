#pragma once

// The zoomable two-dimensional plot every graph is built on: a stack of axis
// ranges (the owner's full range first, then each rubber-band zoom), panning in
// whole tick steps within the full range, and a cached picture rebuilt before
// each paint. Subclasses replace the mapping, the grid and the curves.

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

#include <optional>

class QPainter;
class QToolButton;

// One entry of the range stack; a plain value, copied freely.
class PlotSettings
{
public:
    PlotSettings() = default;

    // Pans by dx and dy tick steps; an axis whose new range would pass its
    // limits by more than half a step stays where it is.
    void scroll(int dx, int dy);
    // Rounds both ranges outward to 1-2-5 steps with at least 4 intervals.
    void adjust();
    static void adjustAxis(double &min, double &max, int &ticks);

    // The entry a rubber band selects. The band is in plot-area pixels (origin
    // at the plot's top-left corner), already normalised; the result keeps this
    // entry's limits. Nothing when the band or the plot area is empty.
    std::optional<PlotSettings> zoomedTo(QRect band, int plotWidth, int plotHeight) const;

    double xMin = 0.0;
    double xMax = 1.0;
    int xTicks = 5;
    double yMin = 0.0;
    double yMax = 1.0;
    double xLimitMin = 0.0;
    double xLimitMax = 1.0;
    double yLimitMin = 0.0;
    double yLimitMax = 1.0;
    int yTicks = 5;
};

class Plotter : public QWidget
{
    Q_OBJECT

public:
    explicit Plotter(QWidget *parent = nullptr);
    ~Plotter() override;

    void setPlotSettings(const PlotSettings &settings);
    void setCurveData(int id, const QVector<QPointF> &data);
    void clearCurve(int id);

    void SetGradientColor(QColor low, QColor high);
    void SetYAxisLabelString(QString label);
    void SetXAxisLabelString(QString label);
    void SetGraphLabelString(QString label);
    QString GetGraphLabelString() const;
    bool GetShowGraphLabel() const;
    void SetShowGraphLabel(bool show);
    void SetShowYAxisLabel(bool show);
    void SetShowXAxisLabel(bool show);
    void SetShowUnitLabels(bool show);
    void SetShowXGradient(bool show);
    void SetShowYGradient(bool show);
    void ShowZoomButtons(bool show);
    void WhiteBackground(bool white);
    void SetBlockUpdates(bool block);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Data point to pixel within the plot rectangle r (corners inclusive); no
    // rounding, no clamping. An axis whose range has zero width maps to the
    // rectangle's left or bottom edge.
    virtual QPointF DataToDrawPoint(double x, double y, QRect r) const;

    // The plot area in widget pixels, both corners inclusive.
    QRect plotRect() const;
    // The range entry shown.
    const PlotSettings &plotSettings() const { return rangeStack[currentRange]; }
    int zoomLevel() const { return currentRange; }
    int zoomLevelCount() const { return int(rangeStack.size()); }
    QToolButton *zoomInButton() const { return zoomInTool; }
    QToolButton *zoomOutButton() const { return zoomOutTool; }
    bool isWhiteBackground() const { return whiteBackground; }

    // Decimals of the tick labels of a linear axis spanning range.
    static int linearDecimals(double range);
    // A tick label: the value in fixed notation with the locale's separators.
    static QString tickLabel(double value, int decimals);

public slots:
    void refreshPixmap(bool force_update);
    void refreshPixmap();
    void zoomIn();
    void zoomOut();

protected:
    virtual void drawGrid(QPainter *painter);
    virtual void drawCurves(QPainter *painter);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    void calculate_margins();
    // The linear mapping of the current entry, without the logarithmic branch.
    QPointF linearDataToDrawPoint(double x, double y, QRect r) const;
    // True when the current entry has finite ranges of non-zero width.
    bool hasDrawableRange() const;
    // Clips the painter to the plot rectangle inset by one pixel; false (and
    // nothing to draw) when there is no range or no plot area.
    bool clipToPlotArea(QPainter *painter) const;

    QVector<PlotSettings> rangeStack;
    int currentRange = 0;
    int leftMargin = 35;
    int rightMargin = 10;
    int topMargin = 22;
    int bottomMargin = 30;
    int halfCharWidth = 0;
    QMap<int, QVector<QPointF>> curves;
    bool whiteBackground = false;
    QToolButton *zoomInTool = nullptr;
    QToolButton *zoomOutTool = nullptr;
    bool bandActive = false;
    bool logYAxis = false;
    bool blockUpdates = false;
    QRect bandRect;
    bool showUnitLabels = true;
    bool showYAxisLabel = true;
    bool showXAxisLabel = true;
    bool showGraphLabel = false;
    QString yAxisLabel;
    QString xAxisLabel;
    QString graphLabel;
    bool showXGradient = false;
    bool showYGradient = false;
    QColor gradientLowColor = QColor(0, 0, 0);
    QColor gradientHighColor = QColor(255, 0, 0);
    QColor backgroundColor = QColor(0, 0, 0);
    QPixmap picture;

private:
    void updateBandRegion();
    void drawLogYRows(QPainter *painter, const QRect &r, const QPen &gridPen, const QPen &tickPen);
};
