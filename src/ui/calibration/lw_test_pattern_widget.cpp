/*
 * Keeps one pattern number and computes the matching picture from the widget's size at each paint;
 * only three pixmaps are held ready. Number 0 is laid out on a fixed square field centred on the
 * widget, 1 to 11 are solid fills from a table, 12 to 15 are gradients over a centred span, and 16
 * and 17 tile a slice of a text picture. A change of number is signalled after it has been stored
 * and restarts a single-shot timer. Starting that timer and its running out both become
 * show_controls signals, which the window acts on.
 */
#include "ui/calibration/lw_test_pattern_widget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <array>

namespace {

// How long the navigation controls stay after the last input.
constexpr int kControlsShownMs = 4000;

// Side of the field the quality-control pattern is laid out on.
constexpr int kQcField = 1024;
// Spacing of the quality-control grid, centred on the widget.
constexpr int kGridStep = 102;
// Shared by the grid lines and the outline rectangles of the quality-control pattern, which use
// the same pen.
constexpr int kGridLevel = 191;

// Only patterns with drawing code of their own are named. The values are also indexes into
// kPatterns and cases in getTextFormatting, so moving a pattern means changing all three together.
enum Pattern {
    kQualityControl = 0,
    kColourWedges = 12,
    kGreyWedge = 13,
    kDoubleFullWedges = 14,
    kDoubleQuarterWedges = 15,
    kBlackQualityControl = 16,
    kWhiteQualityControl = 17,
};

struct PatternInfo
{
    // Holds the untranslated source text. QT_TRANSLATE_NOOP only marks it for translation; tr() in
    // getPatternName looks it up at run time.
    const char *name;
    QColor fill; // for the solid patterns 1 to 11
};

// clang-format off
const std::array<PatternInfo, LW_test_pattern_widget::kPatternCount> kPatterns = {{
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "TG18-QC Pattern"), {}},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Black"), QColor(0, 0, 0)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "25% Gray"), QColor(64, 64, 64)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "50% Gray"), QColor(128, 128, 128)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "75% Gray"), QColor(191, 191, 191)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "White"), QColor(255, 255, 255)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Red"), QColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Green"), QColor(0, 255, 0)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Blue"), QColor(0, 0, 255)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Yellow"), QColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Cyan"), QColor(0, 255, 255)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Magenta"), QColor(255, 0, 255)},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Color and Grayscale wedges"), {}},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Greyscale wedge"), {}},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Double 100% Grayscale wedges"), {}},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Double 25% Grayscale wedges"), {}},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "Black Quality Control"), {}},
    {QT_TRANSLATE_NOOP("LW_test_pattern_widget", "White Quality Control"), {}},
}};
// clang-format on

bool isValidPattern(int pattern)
{
    // Guards each index into kPatterns, since SetTestPattern stores whatever number it is given.
    return pattern >= 0 && pattern < LW_test_pattern_widget::kPatternCount;
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

// A rectangle given by its two corners, both included.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// The wedges span 256 n pixels centred on the widget, n = floor(w / 256).
struct WedgeSpan
{
    int n;
    int left;
    int right;
};

// At width 1920, n is 7, left is 960 - 896 = 64 and right is 64 + 1792 - 1 = 1855, so each of 256
// levels gets about seven columns. Below 256 pixels n is 0 and right falls one short of left,
// which makes an empty rectangle.
WedgeSpan wedgeSpan(int width)
{
    const int n = width / 256;
    const int left = width / 2 - 128 * n;
    return {n, left, left + 256 * n - 1};
}

void fillGradient(QPainter &painter, QRect rect, int fromX, QColor from, int toX, QColor to)
{
    // Reached with an empty rectangle when the widget is too narrow for a wedge or too low for a
    // row; the black background then stays as it is.
    if (rect.isEmpty())
        return;
    // Both ends have y 0, so the colour changes along x only. The coordinates are the painter's,
    // not relative to the rectangle.
    QLinearGradient gradient(fromX, 0, toX, 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(rect, gradient);
}

// The greatest position not above 0 that differs from `centre` by a multiple
// of the grid step.
int firstGridLine(int centre)
{
    // For centre 960 the rounded-up quotient is 1061 / 102 = 10, giving 960 - 1020 = -60; stepping
    // by 102 from there meets 960 again. Centre 102 gives 0.
    return centre - kGridStep * ((centre + kGridStep - 1) / kGridStep);
}

} // namespace

LW_test_pattern_widget::LW_test_pattern_widget(QWidget *parent)
    : QWidget(parent)
    // A translation may name a caption picture of its own.
    , m_captionPicture(tr(":/images/Resources/it8-6.png"))
    , m_qualityControlText(QStringLiteral(":/images/Resources/it8-3.png"))
    , m_resolutionPicture(QStringLiteral(":/images/Resources/it8-4.png"))
    , m_controlsTimer(new QTimer(this))
{
    setBackgroundRole(QPalette::Base);
    // The filled background is what remains visible when the pattern number is out of range and
    // paintEvent draws nothing.
    setAutoFillBackground(true);
    // Without tracking, move events arrive only while a button is held, and merely moving the
    // mouse would not bring the controls back.
    setMouseTracking(true);
    m_controlsTimer->setSingleShot(true);
    connect(m_controlsTimer, &QTimer::timeout, this, &LW_test_pattern_widget::update_timer);
    reset_timer();
}

QString LW_test_pattern_widget::getTextFormatting() const
{
    // The colour is picked for contrast with the pattern: white text on black, red or blue, black
    // text on the greys, white and green. A new pattern needs a case here, or it gets the plain
    // yellow default.
    switch (m_pattern) {
    case 0:
    case 1:
    case 6:
    case 8:
    case 16:
        return tr("<html><b><font COLOR=white>%1</font></b></html>");
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 17:
        return tr("<html><b><font COLOR=black>%1</font></b></html>");
    case 9:
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
        return tr("<html><b><font COLOR=red>%1</font></b></html>");
    case 11:
        return tr("<html><b><font COLOR=yellow>%1</font></b></html>");
    default:
        return tr("<html><font COLOR=yellow>%1</font></html>");
    }
}

QString LW_test_pattern_widget::getPatternName() const
{
    // An out-of-range number gets an empty name, so the caption still shows its number. Numbers
    // are shown from 1: pattern 0 reads as #1.
    const QString name = isValidPattern(m_pattern) ? tr(kPatterns[m_pattern].name) : QString();
    // One multi-argument fill: a name such as "25% Gray" must not be read as
    // a placeholder.
    const QString caption = tr("Pattern #%1: %2").arg(QString::number(m_pattern + 1), name);
    return getTextFormatting().arg(caption);
}

void LW_test_pattern_widget::fill_rect(QPainter &painter, QRect rect, QColor color)
{
    painter.fillRect(rect, QBrush(color));
}

void LW_test_pattern_widget::SetTestPattern(int in_pattern)
{
    // Setting the current number again only repaints. A listener that sends the number straight
    // back therefore causes no second signal.
    if (in_pattern != m_pattern) {
        m_pattern = in_pattern;
        emit test_pattern_number_changed(m_pattern);
        reset_timer();
    }
    update();
}

void LW_test_pattern_widget::next_test_pattern()
{
    // From 17 the next is 0; a number set above the range also comes back to 0 here.
    m_pattern = m_pattern + 1 < kPatternCount ? m_pattern + 1 : 0;
    update();
    emit test_pattern_number_changed(m_pattern);
    reset_timer();
}

void LW_test_pattern_widget::previous_test_pattern()
{
    // From 0 the previous is 17, the last table entry.
    m_pattern = m_pattern - 1 >= 0 ? m_pattern - 1 : kPatternCount - 1;
    update();
    emit test_pattern_number_changed(m_pattern);
    reset_timer();
}

void LW_test_pattern_widget::reset_timer()
{
    if (m_controlsTimer->isActive())
        m_controlsTimer->stop();
    // Sent on each call, even when the controls are already visible, so a receiver must put up
    // with repeated true values at the rate of mouse moves.
    emit show_controls(true);
    m_controlsTimer->start(kControlsShownMs);
}

void LW_test_pattern_widget::update_timer()
{
    emit show_controls(false);
}

void LW_test_pattern_widget::mousePressEvent(QMouseEvent *event)
{
    reset_timer();
    QWidget::mousePressEvent(event);
}

void LW_test_pattern_widget::mouseMoveEvent(QMouseEvent *event)
{
    reset_timer();
    QWidget::mouseMoveEvent(event);
}

void LW_test_pattern_widget::mouseReleaseEvent(QMouseEvent *event)
{
    // Other buttons do not restart the timer on release, though pressing them did.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        reset_timer();
}

void LW_test_pattern_widget::keyPressEvent(QKeyEvent *event)
{
    reset_timer();
    // The window acts on the keys.
    event->ignore();
}

void LW_test_pattern_widget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    switch (m_pattern) {
    case kQualityControl:
        drawDICOM(painter);
        break;
    case kColourWedges:
        drawRamps(painter);
        break;
    case kGreyWedge:
        drawGreyRamp(painter);
        break;
    case kDoubleFullWedges:
        drawGreyRampReversed(painter, 255);
        break;
    case kDoubleQuarterWedges:
        drawGreyRampReversed(painter, 64);
        break;
    // Tiles the left third of the text picture over the widget. Corners are inclusive, hence the -
    // 1. If the picture failed to load, W is 0 and the part is empty.
    case kBlackQualityControl: {
        const int W = m_qualityControlText.width();
        const int H = m_qualityControlText.height();
        drawTiledPart(painter, corners(0, 0, W / 3 - 1, H - 1));
        break;
    }
    // Tiles the right third without its first and last column: a picture 300 wide gives columns
    // 201 to 298.
    case kWhiteQualityControl: {
        const int W = m_qualityControlText.width();
        const int H = m_qualityControlText.height();
        const int left = 2 * W / 3 + 1;
        drawTiledPart(painter, corners(left, 0, 2 * W / 3 + W / 3 - 2, H - 1));
        break;
    }
    default:
        // Anything outside the table draws nothing, leaving the filled background.
        if (isValidPattern(m_pattern))
            fill_rect(painter, corners(0, 0, w - 1, h - 1), kPatterns[m_pattern].fill);
        break;
    }
}

void LW_test_pattern_widget::drawTiledPart(QPainter &painter, QRect part)
{
    // The check on the part matters because QPixmap::copy takes an empty rectangle to mean the
    // whole picture.
    if (part.isEmpty() || m_qualityControlText.isNull())
        return;
    painter.drawTiledPixmap(rect(), m_qualityControlText.copy(part), QPoint(0, 0));
}

void LW_test_pattern_widget::drawGreyRamp(QPainter &painter)
{
    const int w = width();
    const int h = height();
    // The black fill covers the columns left and right of the wedge, which are not part of a whole
    // multiple of 256.
    fill_rect(painter, corners(0, 0, w - 1, h - 1), Qt::black);
    const WedgeSpan span = wedgeSpan(w);
    fillGradient(painter, corners(span.left, 0, span.right, h - 1), span.left, Qt::white,
                 span.right, Qt::black);
}

// Two wedges mirror each other and meet in black at the middle; level is the grey at both outer
// edges. At width 1920 they cover columns 64 to 959 and 960 to 1855.
void LW_test_pattern_widget::drawGreyRampReversed(QPainter &painter, int level)
{
    const int w = width();
    const int h = height();
    fill_rect(painter, corners(0, 0, w - 1, h - 1), Qt::black);
    const WedgeSpan span = wedgeSpan(w);
    const int middle = w / 2;
    const int rightEdge = middle + 128 * span.n - 1;
    fillGradient(painter, corners(span.left, 0, middle - 1, h - 1), span.left, grey(level),
                 middle - 1, Qt::black);
    fillGradient(painter, corners(middle, 0, rightEdge, h - 1), middle, Qt::black, rightEdge,
                 grey(level));
}

void LW_test_pattern_widget::drawRamps(QPainter &painter)
{
    static const std::array<QColor, 7> kColours = {
        QColor(255, 255, 255), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
        QColor(255, 255, 0),   QColor(0, 255, 255), QColor(255, 0, 255),
    };
    const int w = width();
    const int h = height();
    fill_rect(painter, corners(0, 0, w - 1, h - 1), Qt::black);
    const WedgeSpan span = wedgeSpan(w);
    // Seven colours take two rows each. At height 1080 a row is 77 pixels and the rows cover 1 to
    // 1078; the rounding rest stays black above and below.
    const int rowHeight = h / 14;
    for (int k = 0; k < static_cast<int>(kColours.size()); ++k) {
        // Each colour fades to black rightwards in its upper row and leftwards in its lower row,
        // so full colour at one end always faces black in the row beside it.
        const int upper = h / 2 - 7 * rowHeight + 2 * k * rowHeight;
        const int lower = h / 2 - 6 * rowHeight + 2 * k * rowHeight;
        fillGradient(painter, corners(span.left, upper, span.right, upper + rowHeight - 1),
                     span.left, kColours[k], span.right, Qt::black);
        fillGradient(painter, corners(span.left, lower, span.right, lower + rowHeight - 1),
                     span.left, Qt::black, span.right, kColours[k]);
    }
}

// Painted from back to front: grey ground, grid, patches and bars, pictures, then outlines. Later
// steps cover earlier ones, so the order is part of the pattern.
void LW_test_pattern_widget::drawDICOM(QPainter &painter)
{
    const int w = width();
    const int h = height();
    // Negative on screens smaller than the field, which clips it evenly.
    const int X0 = (w - kQcField) / 2;
    // At 1920 by 1080 the field starts at (448, 28); at 720 rows Y0 is -152, and 152 rows are cut
    // off at top and bottom alike.
    const int Y0 = (h - kQcField) / 2;
    // A rectangle of the field, corners included.
    const auto at = [X0, Y0](int x1, int y1, int x2, int y2) {
        return corners(X0 + x1, Y0 + y1, X0 + x2, Y0 + y2);
    };
    const auto fill = [&painter, &at](int x1, int y1, int x2, int y2, int level) {
        fill_rect(painter, at(x1, y1, x2, y2), grey(level));
    };

    fill_rect(painter, corners(0, 0, w - 1, h - 1), grey(128));

    // Width 0 makes a cosmetic pen, one pixel wide whatever the painter's scale.
    const QPen gridPen(grey(kGridLevel), 0);
    painter.setPen(gridPen);
    // The grid covers the whole widget, not just the field, and always has a line through the
    // centre.
    for (int x = firstGridLine(w / 2); x <= w - 1; x += kGridStep)
        painter.drawLine(x, 0, x, h);
    for (int y = firstGridLine(h / 2); y <= h - 1; y += kGridStep)
        painter.drawLine(0, y, w, y);

    // Sixteen luminance patches up the left side, along the top and down the
    // right side of the central square, each with darker and lighter corners.
    for (int i = 0; i < 16; ++i) {
        // Levels run from 8 to 248 in steps of 16. The corners differ by 4, so they span 4 to 252
        // and stay within 0 to 255.
        const int level = 8 + 16 * i;
        int x;
        int y;
        if (i <= 5) {
            x = 207;
            y = 717 - 102 * i;
        } else if (i <= 10) {
            x = 309 + 102 * (i - 6);
            y = 207;
        } else {
            x = 717;
            y = 309 + 102 * (i - 11);
        }
        // For an even width, field column 512 is the widget's centre, which puts grid lines at 206
        // and 308. A patch from 207 to 307 fills the cell between them and leaves the lines
        // visible.
        fill(x, y, x + 100, y + 100, level);
        fill(x, y, x + 9, y + 9, level - 4);
        fill(x + 91, y + 91, x + 100, y + 100, level - 4);
        fill(x + 91, y, x + 100, y + 9, level + 4);
        fill(x, y + 91, x + 9, y + 100, level + 4);
    }

    // Dark and light squares with a barely different centre.
    fill(309, 717, 409, 817, 0);
    // The centres are 13 levels away from their surroundings in both squares, 13 on 0 and 242 on
    // 255, with a 25 pixel border.
    fill(334, 742, 384, 792, 13);
    fill(615, 717, 715, 817, 255);
    fill(640, 742, 690, 792, 242);

    // Bar pair.
    fill(105, 155, 919, 179, 255);
    fill(105, 180, 919, 204, 0);
    // In the middle stretch the two bars swap colours next to their common edge at row 180.
    fill(309, 164, 715, 179, 0);
    fill(309, 180, 715, 195, 255);

    // Top bar pair with its narrow near-white and near-black stripe.
    fill(224, 15, 799, 57, 255);
    fill(224, 58, 799, 100, 0);
    fill(509, 15, 514, 57, 248);
    fill(509, 58, 514, 100, 6);

    // Marks doubling in width each step, either side of the stripe.
    for (int k = 0; k <= 8; ++k) {
        // Widths go from 1 at k = 0 to 256 at k = 8. Each mark is three rows high and the next one
        // starts right beside it: rows 48 to 50, then 45 to 47, up to 24 to 26 in the white bar.
        const int markWidth = 1 << k;
        const int whiteBarRow = 48 - 3 * k;
        const int blackBarRow = 67 + 3 * k;
        fill(527, whiteBarRow, 526 + markWidth, whiteBarRow + 2, 0);
        fill(496 - markWidth, whiteBarRow, 495, whiteBarRow + 2, 0);
        fill(527, blackBarRow, 526 + markWidth, blackBarRow + 2, 255);
        fill(496 - markWidth, blackBarRow, 495, blackBarRow + 2, 255);
    }

    // Grey ramps of 256 steps, two rows each.
    for (int v = 0; v <= 255; ++v) {
        // The left ramp climbs from black at rows 768 and 769 to white at 258 and 259, while the
        // right one goes from black at the top to white at the bottom.
        fill(26, 768 - 2 * v, 89, 769 - 2 * v, v);
        fill(934, 256 + 2 * v, 997, 257 + 2 * v, v);
    }

    painter.drawPixmap(X0 + 309, Y0 + 309, m_resolutionPicture);
    // Unlike corners(), this QRect constructor takes a width and a height: a crop 188 by 142.
    // Placed at 824 and 870 it ends at 1011, where the innermost frame is later drawn over its
    // edge.
    const QRect resolutionCorner(109, 132, 188, 142);
    for (const QPoint place : {QPoint(13, 13), QPoint(824, 13), QPoint(13, 870), QPoint(824, 870)})
        painter.drawPixmap(QPoint(X0, Y0) + place, m_resolutionPicture, resolutionCorner);
    painter.drawPixmap(X0 + 207, Y0 + 820, m_qualityControlText);
    painter.drawPixmap(X0 + 411, Y0 + 717, m_captionPicture);

    // Outlines: an outline rectangle of width n covers n + 1 pixels.
    painter.setPen(gridPen);
    // The rectangles must stay hollow, because they enclose everything painted before them.
    painter.setBrush(Qt::NoBrush);
    const auto outline = [&painter, X0, Y0](int x1, int y1, int x2, int y2) {
        painter.drawRect(X0 + x1, Y0 + y1, x2 - x1, y2 - y1);
    };
    outline(10, 10, 1013, 1013);
    outline(11, 11, 1012, 1012);
    outline(12, 12, 1011, 1011);
    outline(205, 205, 818, 818);
    outline(207, 207, 816, 816);
}
