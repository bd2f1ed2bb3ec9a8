/*
 * Turns the engine's task, sub-task and remaining wait into one square picture with an optional
 * countdown. The three setters store their value and go through updatePicture, which picks a
 * resource, loads it into m_picture and asks for a repaint; paintEvent then draws from the stored
 * state alone. The settling task must be set before its seconds, because updatePicture clears the
 * wait during every other task.
 */
#include "ui/calibration/lw_calibration_step_display_widget.h"

#include <QPainter>

#include <algorithm>

namespace {
// The engine's task numbers this widget tells apart.
constexpr int kTaskSetUpMonitor = 1;
constexpr int kTaskMeasureNative = 2;
constexpr int kTaskMeasureAdjusted = 3;
constexpr int kTaskWhitePoint = 4;
constexpr int kTaskMeasureCorrected = 5;
constexpr int kTaskMeasureResponse = 6;
constexpr int kTaskToneCorrection = 7;
constexpr int kTaskSettleWait = 8;
constexpr int kTaskLuminance = 9;
constexpr int kTaskRestoreMonitor = 10;

QString picturePath(const char *name)
{
    return QStringLiteral(":/images/Resources/") + QLatin1String(name);
}

// The picture of a measuring task's sub-task, or nullptr to keep the current one.
const char *subTaskPicture(int subTask)
{
    switch (subTask) {
    case 1:
        return "cie gamut red128.png";
    case 2:
        return "cie gamut green128.png";
    case 3:
        return "cie gamut blue128.png";
    case 4:
        return "cie gamut black128.png";
    case 5:
        return "cie gamut white128.png";
    case 6:
        return "gamma blue 128.png";
    default:
        return nullptr;
    }
}
} // namespace

LW_calibration_step_display_widget::LW_calibration_step_display_widget(QWidget *parent)
    : QWidget(parent)
{
    // The size hint is a floor: a layout may make the widget larger, and paintEvent scales the
    // picture to the shorter side.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

QSize LW_calibration_step_display_widget::sizeHint() const
{
    return {128, 128};
}

QSize LW_calibration_step_display_widget::minimumSizeHint() const
{
    return {128, 128};
}

void LW_calibration_step_display_widget::set_calibration_task(int in_task)
{
    m_task = in_task;
    updatePicture();
}

void LW_calibration_step_display_widget::set_calibration_sub_task(int in_task)
{
    m_subTask = in_task;
    updatePicture();
}

void LW_calibration_step_display_widget::set_wait_time(int in_time)
{
    m_wait = in_time;
    updatePicture();
}

void LW_calibration_step_display_widget::updatePicture()
{
    const char *name = nullptr;
    if (m_task == kTaskSettleWait) {
        name = "brightness wait128.png";
    } else {
        // Seconds left from an earlier wait must not reappear in the next one. With task 7
        // current, set_wait_time(30) ends with m_wait at 0, so a following switch to task 8 shows
        // no number until the seconds are set again.
        m_wait = 0;
        switch (m_task) {
        case kTaskSetUpMonitor:
        case kTaskRestoreMonitor:
            name = "monitor adjust 128.png";
            break;
        case kTaskMeasureNative:
        case kTaskMeasureAdjusted:
        case kTaskMeasureCorrected:
            // m_subTask survives a change of task: going from task 2, sub-task 5, to task 3 shows
            // the white picture until a new sub-task arrives.
            name = subTaskPicture(m_subTask);
            break;
        case kTaskWhitePoint:
            name = "rgb gain adjust128.png";
            break;
        case kTaskMeasureResponse:
            name = "gamma uncorrected 128.png";
            break;
        case kTaskToneCorrection:
            name = "gamma adjust 128.png";
            break;
        case kTaskLuminance:
            name = "brightness adjust128.png";
            break;
        default: // cancelling and unknown tasks keep the last picture
            break;
        }
    }
    // A null name leaves m_picture untouched, so the previous picture stays up.
    if (name)
        m_picture.load(picturePath(name));
    update();
}

void LW_calibration_step_display_widget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = std::min(width(), height());
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(0, 0, side, side), m_picture);

    if (m_task != kTaskSettleWait || m_wait <= 0)
        return;
    QFont font = this->font();
    font.setPixelSize(30);
    painter.setFont(font);
    const QString seconds = QStringLiteral("%1").arg(m_wait);
    // A black shadow one pixel right of and below the number.
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(9, 26), QPoint(128, 85)), Qt::AlignCenter, seconds);
    painter.setPen(QColor(255, 128, 128));
    // Drawn last to lie over the shadow. QRect includes both corners, so each box is 120 by 60
    // pixels.
    painter.drawText(QRect(QPoint(8, 25), QPoint(127, 84)), Qt::AlignCenter, seconds);
}
