/*
 * Keeps the whole text apart from the shown one and cuts it afresh for each new text or resize, so
 * widening the label brings cut characters back.
 */
#include "ui/widgets/my_elided_label.h"

#include <QFontMetrics>
#include <QTextDocument>

QString PlainTextToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Rich text would collapse line breaks and runs of spaces; pre-wrap keeps them as typed.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>").arg(text.toHtmlEscaped());
}

MyElidedQLabel::MyElidedQLabel(QWidget *parent)
    : QLabel(parent)
{
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    setSizePolicy(policy);
    setTextFormat(Qt::PlainText);
}

void MyElidedQLabel::setText(const QString &text)
{
    m_fullText = text;
    elide();
}

void MyElidedQLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void MyElidedQLabel::elide()
{
    const QString elided = fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
    QLabel::setText(elided);
    setToolTip(elided == m_fullText ? QString() : PlainTextToolTip(m_fullText));
}
