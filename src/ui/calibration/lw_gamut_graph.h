#pragma once

// The chromaticity diagram (CIE 1931 xy or CIE 1976 u'v'): the spectral locus,
// reference gamuts, the target gamut and white, the monitor's native gamut,
// the measured display gamut filled with a colour triangle, and the daylight
// white-point curve. Data always enter as xy; the u'v' diagram converts each
// point just before it is drawn. The display primaries can be dragged: the
// graph reports the position, the owner answers with new data.

#include "colour/colour_values.h"
#include "ui/calibration/plotter.h"

#include <QPixmap>
#include <QPolygonF>
#include <QVector>

class QColor;
class QImage;
class QPainterPath;

using CIExy = _CIExy;

class LW_gamut_graph : public Plotter
{
    Q_OBJECT

public:
    explicit LW_gamut_graph(QWidget *parent = nullptr);

    // xy to the coordinates of the diagram shown: unchanged for xy, u'v' else
    // ((0, 0) where the conversion's denominator is 0).
    QPointF CIExy_to_Screen_CIE(QPointF xy) const;
    QPolygonF CIExy_to_Screen_CIE(const QPolygonF &xy) const;

    QPointF DataToDrawPoint(double x, double y, QRect r) const override;
    QPointF DataToDrawPoint(QPointF point, QRect r) const;
    // Pixel to diagram coordinates; (0, 0) for a degenerate rectangle.
    QPointF DrawPointToData(QPointF pixel, QRect r) const;

    // The white-point cross (and, with draggable points, the handle picture)
    // at a point in diagram coordinates.
    void DrawWhitePointCheck(QPointF point, QRect r, QPainter *painter) const;
    // The cross alone, at data coordinates.
    void DrawWhitePointCheck(double x, double y, QRect r, QPainter *painter) const;
    // Absolute area by the shoelace formula; a closing vertex is ignored.
    static double CalcArea(QPolygonF polygon);

    // Fills the triangle red, green, blue (diagram coordinates, points 0-2)
    // with a colour wheel blending to white at point 3, within r.
    void DrawColorTriangle(QVector<QPointF> points, QRect r, QPainter *painter) const;
    // Colours the pixels of one triangle into image, whose top-left pixel is at
    // (originX, originY); clipped to r.
    static void DrawColorSubTriangles(QPoint *corners, QRect r, QColor *colors, QImage *image,
                                      int originX, int originY);
    // Barycentric weights of pixel (x, y): s of corner 1, t of corner 2, u of
    // corner 0; true when the pixel lies inside (edges included).
    static bool CaclulateST(QPoint *corners, int x, int y, double *s, double *t, double *u);

    // Pixel positions of the display red, green and blue at the last drawing.
    const QVector<QPointF> &handles() const { return handlePositions; }
    int colorspaceIndex() const { return colorspace; }

signals:
    void dragging_point(int type, QPointF xy);

public slots:
    void SetShowGamutDisplay(bool bShow);
    void SetShowTargetWhitePoint(bool bShow);
    void SetShowGamutAdobeRGB(bool bShow);
    void SetShowGamutsRGB(bool bShow);
    void SetShowGamutNTSC(bool bShow);
    void SetShowGamutSMPTE(bool bShow);
    void SetShowGamutHDTV(bool bShow);
    void SetShowGamutDigitalCinema(bool bShow);
    void SetShowGamutBT2020(bool bShow);
    void SetShowGamutTarget(bool bShow);
    void SetShowPlankianLocus(bool bShow);
    void SetShowMonitorNativeGamut(bool bShow);
    void SetShowFixedWhiteDiagram(bool bShow);
    void SetOnlyAdjustRGB(bool in_only_adjust_rgb);
    void SetFixedWhiteDiagramWhitePoint(CCIEYxy in_fixed_white_point_color_data);
    void SetTargetData(bool valid, CIExy in_target_color_data);
    void SetTargetGamutData(bool valid, CIExy in_target_gamut_data[]);
    void SetMonitorNativeGamutData(bool valid, CCIEYxy monitor_color_data[]);
    // Red, green, blue and white; a white whose x is not above 0 becomes the
    // mean of the primaries and gets no mark.
    void SetMonitorData(bool valid, CCIEYxy monitor_color_data[]);
    void SetColorspace(bool in_colorspace);
    void SetUseClipboardColors(bool bUse);
    void SetHasAdjustablePoints(bool in_adjustable_points);

protected:
    void drawCurves(QPainter *painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The pixel of a chromaticity: converted to the diagram shown, then mapped.
    QPointF pixelOf(double x, double y, QRect r) const;
    QPolygonF closedTriangle(const double *gamut, QRect r) const;
    bool displayGamutShown() const { return showGamutDisplay && monitorDataValid; }
    void drawDisplayGamut(QPainter *painter, QRect r, const QPainterPath &nativePath);
    void drawWhiteCurve(QPainter *painter, QRect r);
    int handleAt(QPointF pos) const;

    CIExy targetWhite;
    bool showGamutDisplay = false;
    bool showTargetWhitePoint = false;
    bool showAdobeRGB = false;
    bool showsRGB = false;
    bool showNTSC = false;
    bool showSMPTE = false;
    bool showHDTV = false;
    bool showTargetGamut = false;
    bool showBT2020 = false;
    bool showNativeGamut = false;
    bool nativeGamutValid = false;
    bool showDigitalCinema = false;
    bool monitorDataValid = false;
    bool monitorWhiteMeasured = false;
    bool targetWhiteValid = false;
    bool targetGamutValid = false;
    bool showWhiteCurve = false;
    bool onlyAdjustRGB = false;
    bool hasAdjustablePoints = false;
    int colorspace = 0;
    bool useClipboardColors = false;
    CCIEYxy monitorColor[4];
    CCIEYxy nativeColor[3];
    CIExy targetGamut[3];
    CCIEYxy fixedWhite;
    int dragIndex = 0;
    bool showFixedWhiteDiagram = false;
    QPixmap handlePicture;
    QVector<QPointF> handlePositions;
};
