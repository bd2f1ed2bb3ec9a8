#pragma once

// Reaching a dialog's controls by their form names, as the user would find
// them: a missing name stops the test at once.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QWidget>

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
