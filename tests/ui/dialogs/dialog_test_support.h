#pragma once

// Reaching a dialog's controls by their form names, as the user would find
// them (a missing name stops the test at once), and answering the modal
// windows a dialog opens.

#include "modal_answer.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

template<typename W>
W *child(QWidget &dialog, const char *name)
{
    W *widget = dialog.findChild<W *>(QLatin1String(name));
    if (widget == nullptr)
        qFatal("no control %s", name);
    return widget;
}

// Clicks OK or Cancel of the dialog's "buttonBox".
inline void clickButtonBox(QWidget &dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

// The ways the user leaves a dialog without accepting it, as rows of a
// column "how" for closeWithoutAccepting.
inline void addClosingRows()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"Cancel", "Escape", "close"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

// "Cancel" clicks the Cancel button of the dialog's "buttonBox", "Escape"
// presses Escape where the focus is, "close" closes the window.
inline void closeWithoutAccepting(QDialog &dialog, const QString &how)
{
    if (how == QLatin1String("Cancel")) {
        QTest::mouseClick(
            child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
            Qt::LeftButton);
    } else if (how == QLatin1String("Escape")) {
        QWidget *focus = dialog.focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &dialog, Qt::Key_Escape);
    } else {
        dialog.close();
    }
}

// Hands the next modal window to `answer` when it is a W (tests/support's
// answerNextModal); the flag turns true once it was.
template<typename W>
std::shared_ptr<bool> answerNext(std::function<void(W &)> answer)
{
    auto answered = std::make_shared<bool>(false);
    answerNextModal([answered, answer](QWidget *modal) {
        if (auto *window = qobject_cast<W *>(modal)) {
            *answered = true;
            answer(*window);
        }
    });
    return answered;
}
