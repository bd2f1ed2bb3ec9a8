/*
 * Draws the desktop screens to scale and turns a left click on one of them into clicked_display
 * with its index. SetDisplayLayoutInfo() supplies the records and extends the bounds; placed()
 * maps desktop to widget coordinates from those bounds and the current widget size, and both
 * painting and hit testing go through it, so the two agree. Painting also leaves the text
 * rectangles in m_drawnRects, where event() looks up its tool tips, so tips depend on an earlier
 * paint. minimumSizeHint() works the other way round, from the label sizes to a widget size.
 */
#include "ui/dialogs/lw_display_configuration_widget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Pixels kept free around the picture of all screens.
constexpr int kMargin = 5;
// A screen's frame and its text lie inside its rectangle.
constexpr int kFrameInset = 4;
constexpr int kTextInset = 5;
constexpr int kBorderWidth = 3;
// The white border is drawn over the middle of this one, which leaves about 3 pixels of highlight
// on either side.
constexpr int kSelectedBorderWidth = 9;
const QColor kScreenFill(96, 96, 96);
// Texts are drawn no smaller than this (points).
constexpr int kSmallestPointSize = 3;
// The box in which a text's natural size is measured.
const QRect kMeasureBox(0, 0, 1000, 1000);
const QString kSampleText = QStringLiteral("ABC\nZZZ ZZZZZZZZZZZZ");

// The text is laid out at its newline, so a display name with a monitor below it is measured as
// two lines.
QRect measured(const QFontMetrics &metrics, const QString &text)
{
    return metrics.boundingRect(kMeasureBox, Qt::AlignCenter, text);
}

QRect primaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

} // namespace

LW_display_configuration_widget::LW_display_configuration_widget(QWidget *parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

LW_display_configuration_widget::~LW_display_configuration_widget() = default;

void LW_display_configuration_widget::SetDisplayLayoutInfo(std::vector<DisplayLayoutInfo> info)
{
    m_layoutInfo = std::move(info);
    for (const DisplayLayoutInfo &record : m_layoutInfo)
        m_bounds = m_bounds.united(record.rect);
    update();
    updateGeometry();
}

QString LW_display_configuration_widget::getDisplayTextString(unsigned int i) const
{
    if (i >= m_layoutInfo.size())
        return QString();
    const DisplayLayoutInfo &record = m_layoutInfo[i];
    if (record.monitorText.isEmpty())
        return record.displayText;
    return record.displayText + QLatin1Char('\n') + record.monitorText;
}

// One scale serves both axes, the smaller of the two, so the picture keeps its proportions and is
// centred. For two 1920x1080 screens side by side in a 490x210 widget it is min(480/3840,
// 200/1080) = 0.125: the left screen goes to (5, 38) and measures 240x135, the right one starts at
// x 245. Callers check hasBounds() first, since empty bounds would mean a division by zero.
QRect LW_display_configuration_widget::placed(const QRect &desktop) const
{
    const int w = width();
    const int h = height();
    const int bw = m_bounds.width();
    const int bh = m_bounds.height();
    const double s = std::min(double(w - 2 * kMargin) / bw, double(h - 2 * kMargin) / bh);
    const int cx = m_bounds.left() + bw / 2;
    const int cy = m_bounds.top() + bh / 2;
    return QRect(int(std::trunc((desktop.left() - cx) * s)) + w / 2,
                 int(std::trunc((desktop.top() - cy) * s)) + h / 2,
                 int(std::trunc(desktop.width() * s)), int(std::trunc(desktop.height() * s)));
}

void LW_display_configuration_widget::paintEvent(QPaintEvent *)
{
    m_drawnRects.clear();
    if (!hasBounds())
        return;
    QPainter painter(this);
    const int pointSize = font().pointSize();
    const QPen border(QBrush(Qt::white), kBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen highlight(palette().brush(QPalette::Highlight), kSelectedBorderWidth, Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin);

    // The selected screen comes last so that its border lies on top.
    for (const bool selectedPass : {false, true}) {
        for (std::size_t i = 0; i < m_layoutInfo.size(); ++i) {
            const DisplayLayoutInfo &record = m_layoutInfo[i];
            const QRect r = placed(record.rect);
            const QRect frame = r.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
            const QRect textRect = r.adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
            if (!selectedPass && !record.selected) {
                painter.fillRect(frame, kScreenFill);
                painter.setPen(border);
                painter.drawRect(frame);
            } else if (selectedPass && record.selected) {
                painter.fillRect(frame, palette().brush(QPalette::Highlight));
                painter.setPen(highlight);
                painter.drawRect(frame);
                painter.setPen(border);
                painter.drawRect(frame);
            }

            const QString text = getDisplayTextString(unsigned(i));
            if (measured(painter.fontMetrics(), text).width() <= textRect.width() + 1) {
                painter.drawText(textRect, Qt::AlignCenter, text);
            } else {
                // Smaller until the wrapped text fits across its rectangle.
                QFont smaller = font();
                // From a 9 point font the sizes 8 down to 3 are tried. Only the width is tested,
                // and 3 points stays when nothing fits. A font set in pixels reports -1 here, so
                // the loop is skipped and only the wrapping helps.
                for (int size = pointSize; size > kSmallestPointSize;) {
                    smaller.setPointSize(--size);
                    const QRect fitted =
                        QFontMetrics(smaller, this)
                            .boundingRect(textRect, Qt::AlignCenter | Qt::TextWordWrap, text);
                    if (fitted.width() <= textRect.width())
                        break;
                }
                const QFont before = painter.font();
                painter.setFont(smaller);
                painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text);
                // The next record is measured with the painter's own metrics, so the normal font
                // has to be back by then.
                painter.setFont(before);
            }
            m_drawnRects.append({textRect, text});
        }
    }
}

void LW_display_configuration_widget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (!hasBounds() || m_layoutInfo.empty())
        return;
    const QPoint at = event->position().toPoint();
    // Where mirrored screens share a rectangle the first record wins. A click in the margins emits
    // nothing.
    for (std::size_t i = 0; i < m_layoutInfo.size(); ++i) {
        if (placed(m_layoutInfo[i].rect).contains(at)) {
            emit clicked_display(int(i));
            return;
        }
    }
}

bool LW_display_configuration_widget::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // Tips only when the picture is near its size cap, where texts may be
    // drawn small.
    const QRect primary = primaryScreen();
    // With a 1920x1080 primary screen the limits are 1275 and 715, 5 pixels below the 1280x720 cap
    // of minimumSizeHint(). Reaching one of them is enough to go on to the tips.
    if (width() < 2 * primary.width() / 3 - 5 && height() < 2 * primary.height() / 3 - 5) {
        event->accept();
        return true;
    }
    auto *help = static_cast<QHelpEvent *>(event);
    for (const WidgetRectInfo &drawn : std::as_const(m_drawnRects)) {
        if (drawn.rect.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), drawn.text);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

QSize LW_display_configuration_widget::sizeHint() const
{
    return minimumSizeHint();
}

QSize LW_display_configuration_widget::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QRect sample = measured(metrics, kSampleText);
    double textWidth = std::max(sample.width(), 0);
    double textHeight = std::max(sample.height(), 0);
    double smallestWidth = 99999;
    double smallestHeight = 99999;
    QRect all;
    for (std::size_t i = 0; i < m_layoutInfo.size(); ++i) {
        const QRect r = m_layoutInfo[i].rect;
        smallestWidth = std::min(smallestWidth, double(r.width()));
        smallestHeight = std::min(smallestHeight, double(r.height()));
        const QRect text = measured(metrics, getDisplayTextString(unsigned(i)));
        // The 10 extra pixels match kTextInset on both sides of a screen's text rectangle.
        textWidth = std::max(textWidth, double(text.width() + 10));
        textHeight = std::max(textHeight, double(text.height() + 10));
        all = all.united(r);
    }
    // Infinite with no records (the union is empty): the picture shrinks to
    // its margins.
    const auto ratio = [](double part, int whole) {
        return whole != 0 ? part / whole
                          : (part > 0 ? std::numeric_limits<double>::infinity()
                                      : std::numeric_limits<double>::quiet_NaN());
    };
    const double heightShare = ratio(smallestHeight, all.height());
    const double widthShare = ratio(smallestWidth, all.width());
    // The negated tests also catch NaN, which comes from 0/0 when the union has no width or
    // height. A single screen of zero size leads here too.
    if (!(heightShare > 0) || !(widthShare > 0))
        return QSize(80, std::min(4 * metrics.lineSpacing(), 60));

    // The scale at which the smallest screen still holds the largest label. With labels needing
    // 120x40 and two 1920x1080 screens side by side it is max(40/1080, 120/1920) = 0.0625, so the
    // width is 3840 * 0.0625 + 10 = 250 and the height 77. The added 10 matches the two margins of
    // placed().
    const double s = std::max(textHeight / smallestHeight, textWidth / smallestWidth);
    const double wantedWidth = std::trunc(all.width() * s + 10);
    const double wantedHeight = std::trunc(all.height() * s + 10);
    const QRect primary = primaryScreen();
    // Caps the picture at two thirds of the primary screen and shrinks both sides alike: 2560x720
    // on a 1920x1080 screen gives max(2, 1) = 2 and so 1280x360.
    const double over = std::max(wantedWidth / (2.0 * primary.width() / 3),
                                 wantedHeight / (2.0 * primary.height() / 3));
    if (over > 1)
        return QSize(int(std::lround(wantedWidth / over)), int(std::lround(wantedHeight / over)));
    return QSize(int(wantedWidth), int(wantedHeight));
}
