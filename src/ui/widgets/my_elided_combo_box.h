#pragma once

// A list box whose size does not follow its items: the chosen item's text is
// cut with an ellipsis to the box, the rows of the open list to the list's
// width, and a text cut short is offered whole as a tool tip.

#include <QComboBox>
#include <QString>

class MyElidedComboBox : public QComboBox
{
    Q_OBJECT

public:
    // As wide as minimumContentsLength asks, whatever its items hold; the
    // rows of its list are plain rows beside their icons.
    explicit MyElidedComboBox(QWidget *parent = nullptr);

    // The current item's text as the box draws it.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
