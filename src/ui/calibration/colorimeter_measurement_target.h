#pragma once

// The round measurement patch under the sensor, filled with the colour being
// measured; the mouse pointer disappears over it so it does not spoil the
// reading.

#include <QColor>
#include <QWidget>

class colorimeterMeasurementTarget : public QWidget
{
    Q_OBJECT

public:
    explicit colorimeterMeasurementTarget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setPatchColor(QColor &in_color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Invalid until the first setPatchColor.
    QColor m_patchColor;
};
