#pragma once

// A one-line label that cuts its text with an ellipsis when it is too narrow
// and then offers the whole text as its tooltip.

#include <QLabel>
#include <QString>

// A tool tip that shows `text` as it reads. Qt shows a tool tip as rich text
// when it looks like markup; such a text is escaped, any other is kept as it is.
QString PlainTextToolTip(const QString &text);

class MyElidedQLabel : public QLabel
{
    Q_OBJECT

public:
    // The horizontal size policy is Ignored, so a layout may make the label
    // narrower than its text. The text is plain: it is cut by its characters.
    explicit MyElidedQLabel(QWidget *parent = nullptr);

    // Hides QLabel::setText: keeps the whole text and shows it elided.
    void setText(const QString &text);
    QString fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
};
