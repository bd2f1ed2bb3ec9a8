#pragma once

// The message box used where a countdown, a placement clear of the
// measurement patch or a "Don't show this again" check box is needed, and the
// functions that show texts and error codes with it.

#include <QMessageBox>
#include <QTimer>

class QCheckBox;

class MyCustomMessageBox : public QMessageBox
{
    Q_OBJECT
    Q_PROPERTY(int counter READ counter WRITE setCounter)

public:
    // seconds: 0 for no countdown, else the box accepts itself after that
    // many seconds. placement: not 0 puts the box left of the centre of the
    // parent's screen, away from a centred measurement patch. dontShowBox:
    // adds the "Don't show this again" check box.
    MyCustomMessageBox(QWidget *parent, unsigned int seconds, int placement, bool dontShowBox);

    int counter() const { return m_counter; }
    void setCounter(int seconds) { m_counter = seconds; }
    // The state of the check box; false when there is none.
    bool GetDontShowAgainValue() const;

public slots:
    // Starts the countdown, then runs the box modally: the standard button
    // that closed it, or 1 (accepted) when the countdown closed it.
    int exec() override;
    // One countdown step.
    void on_timeout();
    // Callers call it after setting text, buttons and icon. The countdown
    // line and the check box are the box's own informative text and check
    // box, which keep their places however often the box rebuilds its grid,
    // so nothing is left to put back.
    void redoLayout();

private:
    QTimer m_timer;
    QCheckBox *m_checkBox = nullptr;
    int m_counter = 0;
    bool m_countdownShown = false;
};

// Shows `text` with the application name as title, an Ok button and `icon`;
// a 60-second countdown when `countdown` is set. Returns the check box's state
// when `dontShowBox` asked for one, else false.
bool DisplayMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon, bool countdown,
                    int placement, bool dontShowBox);

// Shows the text and icon of the error table for `code`.
void DisplayErrorMessage(QWidget *parent, int code, bool countdown, int placement);

// The text and icon DisplayErrorMessage shows for `code`: "Unknown Error #%1"
// for a code the table does not list, the monitor communication text naming
// the code for a transport failure.
QString ErrorMessageText(int code, QMessageBox::Icon *icon = nullptr);

// True exactly for the transport codes of a failed exchange with a monitor.
bool IsErrorCommunicaitonsError(int code);
