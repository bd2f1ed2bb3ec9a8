#pragma once

// Paints one of the eighteen full-screen test patterns for judging a display by
// eye, steps through them with wrap-around, and tells its window when to show
// or hide the navigation controls: on any input, and 4000 ms after the last.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;
class QTimer;

class LW_test_pattern_widget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPatternCount = 18;

    explicit LW_test_pattern_widget(QWidget *parent = nullptr);

    int testPattern() const { return m_pattern; }
    // "Pattern #n: name" in the text format of the current pattern.
    QString getPatternName() const;
    // HTML with one placeholder %1 that shows text in a colour readable on the
    // current pattern.
    QString getTextFormatting() const;

    // Fills the rectangle, corners included, with a solid colour.
    static void fill_rect(QPainter &painter, QRect rect, QColor color);

public slots:
    // Not range-checked: a number outside 0 to 17 shows the background only.
    void SetTestPattern(int in_pattern);
    void next_test_pattern();
    void previous_test_pattern();
    void reset_timer();
    void update_timer();

signals:
    void show_controls(bool show);
    void test_pattern_number_changed(int pattern_number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawDICOM(QPainter &painter);
    void drawRamps(QPainter &painter);
    void drawGreyRamp(QPainter &painter);
    void drawGreyRampReversed(QPainter &painter, int level);
    void drawTiledPart(QPainter &painter, QRect part);

    int m_pattern = 0;
    QPixmap m_captionPicture;
    QPixmap m_qualityControlText;
    QPixmap m_resolutionPicture;
    QTimer *m_controlsTimer = nullptr;
};
