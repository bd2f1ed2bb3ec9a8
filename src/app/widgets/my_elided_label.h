#pragma once

// A one-line label that cuts its text with an ellipsis when it is too narrow
// and then offers the whole text as its tooltip.

#include <QLabel>

class MyElidedQLabel : public QLabel
{
    Q_OBJECT

public:
    // The horizontal size policy is Ignored, so a layout may make the label
    // narrower than its text.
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
