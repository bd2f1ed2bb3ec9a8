#pragma once

// The arrangement of the desktop screens as the display configuration
// dialog sees it: one rectangle per screen, placed and sized in proportion
// to the screens' desktop rectangles, labelled with the screen's name and
// the monitor mapped to it, the selected screen highlighted. A left click on
// a rectangle reports its screen, and a tool tip shows a rectangle's whole
// text when the picture had to be drawn small.

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

// One desktop screen as the dialog hands it over.
struct DisplayLayoutInfo
{
    QRect rect; // desktop rectangle, in desktop coordinates
    QString monitorText; // the mapped monitor, or empty
    QString displayText; // "Display %1"
    bool selected = false;
};

// One text as the last paint drew it: its rectangle in widget coordinates.
struct WidgetRectInfo
{
    QRect rect;
    QString text;
};

class LW_display_configuration_widget : public QWidget
{
    Q_OBJECT

public:
    explicit LW_display_configuration_widget(QWidget *parent = nullptr);
    ~LW_display_configuration_widget() override;

    // Replaces the records, takes their rectangles into the bounds, repaints
    // and tells the layout that the size hints changed.
    void SetDisplayLayoutInfo(std::vector<DisplayLayoutInfo> info);
    // The display text of record i, then a newline and its monitor text when
    // there is one; empty for an i beyond the list.
    QString getDisplayTextString(unsigned int i) const;

    // The texts the last paint drew, where it drew them.
    const QList<WidgetRectInfo> &drawnRects() const { return m_drawnRects; }
    // The union of every record's rectangle given so far.
    QRect bounds() const { return m_bounds; }

    bool event(QEvent *event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked_display(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where a desktop rectangle lies in the widget.
    QRect placed(const QRect &desktop) const;
    bool hasBounds() const { return m_bounds.width() != 0 && m_bounds.height() != 0; }

    QRect m_bounds;
    std::vector<DisplayLayoutInfo> m_layoutInfo;
    QList<WidgetRectInfo> m_drawnRects;
};
