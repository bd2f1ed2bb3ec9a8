#pragma once

// What a person reads where a widget shows a text: the characters themselves
// when the widget shows it as plain text, the text the markup renders to when
// it shows it as rich text. Labels, message boxes and tool tips decide the
// same way (a tool tip is always in the automatic format).

#include <QLabel>
#include <QString>
#include <QTextDocument>

inline QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

inline QString shownText(const QLabel *label)
{
    return shownText(label->text(), label->textFormat());
}
