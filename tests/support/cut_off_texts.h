/*
 * Estimates from font and style metrics how many pixels each text in one window needs and compares
 * that with what its widget has. cutOffTexts() walks the window's descendants and picks a check by
 * widget class; each check appends a line built by describe() to the one list they share, so an
 * empty list means nothing was found. The window must be shown and laid out first, because hidden
 * widgets are skipped and sizes are read as they stand.
 */
#pragma once

// The texts a shown window cuts off: labels, buttons, check boxes, group box
// titles and tabs narrower (or, for wrapped labels, lower) than their text
// needs. Labels that cut their text on purpose (MyElidedQLabel) and combo
// boxes (their lists show the whole text) are left out.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace cutoff {

// Mnemonic markers are not drawn.
inline QString shownText(QString text)
{
    // Escaped ampersands are parked as \x01 while the markers go: "Cut && &Paste" ends as "Cut &
    // Paste". Without the parking, both kinds would vanish.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// `need` and `have` are widths, except for wrapped labels, where both are heights.
inline QString describe(const QWidget *widget, const QString &text, int need, int have)
{
    return QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text.left(60))
        .arg(need)
        .arg(have);
}

// Widest line of a plain or rich text in the widget's font.
inline int textWidth(const QWidget *widget, const QString &text, bool rich)
{
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(widget->font());
        // The caller adds the label's own margin, so the document's default one must not count
        // too.
        document.setDocumentMargin(0);
        document.setHtml(text);
        // Rounds up to whole pixels: 80.2 gives 81, while 80.0 stays 80.
        return int(document.idealWidth() + 0.999);
    }
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline void checkLabel(const QLabel *label, QStringList &found)
{
    if (label->text().isEmpty() || label->inherits("MyElidedQLabel"))
        return;
    const QRect room = label->contentsRect();
    // A negative indent, the default, leaves the choice to the label and counts as 0 here.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (label->wordWrap()) {
        // Wrapping fits the text to the width, so only the height can run short. One pixel is
        // tolerated: needing 41 in 40 passes, 42 is reported.
        const int need = label->heightForWidth(label->width());
        if (need > label->height() + 1)
            found << describe(label, label->text(), need, label->height());
        return;
    }
    // contentsRect() leaves out the frame but not the label's margin, which therefore counts on
    // both sides.
    const int need = textWidth(label, label->text(), rich) + indent + 2 * label->margin();
    if (need > room.width() + 1)
        found << describe(label, label->text(), need, room.width());
}

inline void checkButton(const QAbstractButton *button, QStringList &found)
{
    const QString text = shownText(button->text());
    if (text.isEmpty())
        return;
    // An icon-only tool button does not draw its text; without an icon it is still checked.
    if (const auto *tool = qobject_cast<const QToolButton *>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return;
    const QStyle *style = button->style();
    int need = button->fontMetrics().horizontalAdvance(text);
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(button))
        need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else if (qobject_cast<const QRadioButton *>(button))
        need += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    else
        need += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2;
    if (need > button->width() + 1)
        found << describe(button, text, need, button->width());
}

inline void checkGroupBox(const QGroupBox *box, QStringList &found)
{
    const QString title = shownText(box->title());
    if (title.isEmpty())
        return;
    int need = box->fontMetrics().horizontalAdvance(title) + 8;
    if (box->isCheckable())
        need += box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) + 4;
    // No pixel of tolerance here, unlike the other checks.
    if (need > box->width())
        found << describe(box, title, need, box->width());
}

inline void checkTabs(const QTabBar *tabs, QStringList &found)
{
    const int frame = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        int need = tabs->fontMetrics().horizontalAdvance(shownText(tabs->tabText(i))) + frame;
        if (!tabs->tabIcon(i).isNull())
            need += tabs->iconSize().width() + 4;
        const int have = tabs->tabRect(i).width();
        // The second condition catches tabs wide enough for their text that run past the bar's
        // right edge; their line may then show less needed than there is.
        if (need > have + 1 || tabs->tabRect(i).right() > tabs->width())
            found << describe(tabs, tabs->tabText(i), need, have);
    }
}

// Every text of the window's shown widgets that does not fit.
inline QStringList cutOffTexts(const QWidget &window)
{
    QStringList found;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // findChildren() also returns the contents of child dialogs, which are windows of their
        // own and are left out.
        if (!widget->isVisible() || widget->window() != &window)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, found);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, found);
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            checkGroupBox(box, found);
        else if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
            checkTabs(tabs, found);
    }
    return found;
}

} // namespace cutoff
