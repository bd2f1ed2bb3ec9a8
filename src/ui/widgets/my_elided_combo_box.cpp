#include "ui/widgets/my_elided_combo_box.h"

#include "ui/widgets/my_elided_label.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace {

// The style draws the text one pixel in from the edit field's left edge, and
// an icon with a gap of this many pixels before it.
constexpr int kTextInset = 1;
constexpr int kIconGap = 4;

// The toolkit's menu-like rows keep room for a check mark and cut a name
// short even where the list is wide enough; plain rows show a name whole
// beside its icon, and one the list cuts short whole in its tool tip.
class ElidedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip || !view)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        const QStyle *style = view->style();
        // The style keeps this margin on both sides of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int room =
            style->subElementRect(QStyle::SE_ItemViewItemText, &row, view).width() - 2 * margin;
        if (row.fontMetrics.elidedText(row.text, row.textElideMode, std::max(room, 0)) == row.text)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), PlainTextToolTip(row.text), view->viewport(),
                           option.rect);
        return true;
    }
};

} // namespace

MyElidedComboBox::MyElidedComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setItemDelegate(new ElidedRowDelegate(this));
}

QString MyElidedComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int room = field.width() - 2 * kTextInset;
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + kIconGap;
    // Cut as the list cuts its rows.
    return fontMetrics().elidedText(option.currentText, view()->textElideMode(), std::max(room, 0));
}

bool MyElidedComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString text = currentText();
        if (shownText() != text) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                               PlainTextToolTip(text), this);
            return true;
        }
    }
    return QComboBox::event(event);
}

void MyElidedComboBox::paintEvent(QPaintEvent *)
{
    // As the toolkit paints a list box, with the text cut to the box.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
