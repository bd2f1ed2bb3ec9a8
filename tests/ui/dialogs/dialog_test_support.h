#pragma once

// Reaching a dialog's controls by their form names, as the user would find
// them (a missing name stops the test at once), and answering the modal
// windows a dialog opens.

#include "modal_answer.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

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
