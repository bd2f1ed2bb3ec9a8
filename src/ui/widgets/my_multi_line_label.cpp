/*
 * Ties a text edit's height to its document: when new text or a new wrap width changes the
 * document's size, its layout signals the slot, which pins the widget to it.
 */
#include "ui/widgets/my_multi_line_label.h"

#include <QAbstractTextDocumentLayout>

MyMultiLineLabel::MyMultiLineLabel(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameStyle(0);
    QPalette transparent = palette();
    transparent.setBrush(QPalette::Base, QBrush(Qt::transparent));
    setPalette(transparent);
    setTextInteractionFlags(Qt::NoTextInteraction);
    viewport()->setCursor(Qt::ArrowCursor);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // Bound to the layout of the present document; a document set later would not drive the
    // height.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MyMultiLineLabel::adjustMinimumSize);
    viewport()->setCursor(Qt::ArrowCursor);
}

void MyMultiLineLabel::adjustMinimumSize(const QSizeF &size)
{
    const int height = static_cast<int>(size.height() + 2 * frameWidth());
    setMaximumHeight(height);
    setMinimumHeight(height);
    viewport()->setCursor(Qt::ArrowCursor);
}
