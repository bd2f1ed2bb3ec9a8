#pragma once

// A read-only rich-text label that wraps at word boundaries and always takes
// exactly the height of its text, so that a dialog's layout follows the
// length of the translated text.

#include <QTextEdit>

class MyMultiLineLabel : public QTextEdit
{
    Q_OBJECT

public:
    explicit MyMultiLineLabel(QWidget *parent = nullptr);

public slots:
    // Fixes the height to the document's height plus the frame on both sides.
    void adjustMinimumSize(const QSizeF &size);
};
