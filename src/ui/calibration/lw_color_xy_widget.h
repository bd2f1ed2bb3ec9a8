#pragma once

// The white-point indicator of the calibration window: the target white point
// sits at the centre under a red cross, the measured one is a pair of black
// cross-hair lines 1 pixel away per 0.001 of x or y.

#include <QPixmap>
#include <QWidget>

class LW_color_xy_widget : public QWidget
{
    Q_OBJECT

public:
    explicit LW_color_xy_widget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void SetMeasured_xy(double in_x, double in_y);
    void SetTarget_xy(double in_x, double in_y);
    void SetFinalMeasurement(bool in_final);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    double m_targetX = 0;
    double m_targetY = 0;
    double m_measuredX = 0;
    double m_measuredY = 0;
    bool m_finalMeasurement = false;
};
