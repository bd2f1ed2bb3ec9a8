#pragma once

// Answers modal windows in widget tests: waits, inside the modal's own event
// loop, for a modal window other than the ones already open, and hands it to
// the test, which reads it and presses a button.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Calls `answer` once with the next modal window that is shown. Gives up
// after `timeoutMs`, closing nothing; the test then fails on what it expected.
inline void answerNextModal(std::function<void(QWidget *)> answer, int timeoutMs = 20000)
{
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto *timer = new QTimer;
    const QDeadlineTimer deadline(timeoutMs);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, before, deadline] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal != before && modal->isVisible();
        if (!found && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (found)
            answer(modal);
    });
    timer->start();
}

// Presses `button` of a message box (no-op for another kind of window).
inline void pressMessageBoxButton(QWidget *modal, QMessageBox::StandardButton button)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (QAbstractButton *b = box->button(button))
            b->click();
    }
}

// What a test saw of an answered message box.
struct SeenMessageBox
{
    bool seen = false;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool hasCheckBox = false;
    QString checkBoxText;
    // Whether the box shows its text as markup (where a link would open).
    bool richText = false;
};

inline bool showsRichText(const QMessageBox *box)
{
    return box->textFormat() == Qt::RichText
        || (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()));
}

// What a message box shows, as a test sees it.
inline SeenMessageBox seenMessageBox(const QMessageBox *box)
{
    SeenMessageBox seen;
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.informativeText = box->informativeText();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    if (box->defaultButton())
        seen.defaultButton = box->standardButton(box->defaultButton());
    seen.richText = showsRichText(box);
    seen.hasCheckBox = box->checkBox() != nullptr;
    if (box->checkBox())
        seen.checkBoxText = box->checkBox()->text();
    return seen;
}

// Records the next message box and presses `button`; the record is filled
// when the box has been answered.
inline std::shared_ptr<SeenMessageBox> answerNextMessageBox(QMessageBox::StandardButton button,
                                                            bool tickCheckBox = false,
                                                            int timeoutMs = 20000)
{
    auto seen = std::make_shared<SeenMessageBox>();
    answerNextModal(
        [seen, button, tickCheckBox](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            *seen = seenMessageBox(box);
            if (box->checkBox() && tickCheckBox)
                box->checkBox()->setChecked(true);
            pressMessageBoxButton(box, button);
        },
        timeoutMs);
    return seen;
}

// Hands `answer` the active modal window every 5 ms while `goOn()` holds,
// for `timeoutMs` at the most; not while the window `answer` took last (the
// one it returned) is still shown, so that a window made later at the same
// address counts as a new one. The timer goes with the application at the
// latest.
inline void answerModalsWhile(std::function<bool()> goOn,
                              std::function<QWidget *(QWidget *)> answer, int timeoutMs)
{
    auto *timer = new QTimer(QCoreApplication::instance());
    const QDeadlineTimer deadline(timeoutMs);
    auto answered = std::make_shared<QPointer<QWidget>>();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, goOn, answer, deadline, answered] {
        if (!goOn() || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (*answered && (*answered)->isVisible())
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            *answered = answer(modal);
    });
    timer->start();
}

// The message boxes answerMessageBoxes has answered, in turn.
struct AnsweredMessageBoxes : std::vector<SeenMessageBox>
{
    // Stops answering: boxes that open later are left alone.
    void stop() { stopped = true; }
    bool stopped = false;
};

// Answers the message boxes that open from now on, one after the other, with
// `buttons` in turn (ticking a box's check box first where `tick` holds the
// same index); other modal windows, such as progress dialogs, are left to
// end by themselves. The records fill as the boxes are answered; boxes beyond
// the list stay open. Gives up after `timeoutMs`, or when stopped.
inline std::shared_ptr<AnsweredMessageBoxes>
answerMessageBoxes(const QList<QMessageBox::StandardButton> &buttons, const QList<int> &tick = {},
                   int timeoutMs = 60000)
{
    auto seen = std::make_shared<AnsweredMessageBoxes>();
    if (buttons.isEmpty())
        return seen;
    answerModalsWhile(
        [seen, buttons] { return !seen->stopped && int(seen->size()) < buttons.size(); },
        [seen, buttons, tick](QWidget *modal) -> QWidget * {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return nullptr;
            const int index = int(seen->size());
            seen->push_back(seenMessageBox(box));
            if (box->checkBox() && tick.contains(index))
                box->checkBox()->setChecked(true);
            // A box without that button is one the test did not expect: it
            // is closed, so the test fails on what it reads instead of
            // waiting.
            if (box->button(buttons.at(index)))
                pressMessageBoxButton(box, buttons.at(index));
            else
                box->done(0);
            return box;
        },
        timeoutMs);
    return seen;
}

// One answer of answerModalsInTurn: the class of modal window it is for
// (others are left to end by themselves, such as progress dialogs) and what
// to do with it.
struct ModalAnswer
{
    const char *className;
    std::function<void(QWidget *)> answer;
};

// The modal windows answerModalsInTurn has answered, by class name, in turn;
// a message box or file dialog that no answer was for is listed as
// "unexpected <class>: <text>".
struct AnsweredModals : QStringList
{
    // Stops answering (and closing what is unexpected).
    void stop() { stopped = true; }
    bool stopped = false;
    int answered = 0;
};

// Answers the modal windows that open from now on with `answers` in turn:
// each answer takes the first modal window of its class that opens after the
// window answered before it has gone. Other modal windows (progress dialogs)
// are left to end by themselves, except message boxes and file dialogs,
// which are closed and listed as unexpected, so that a test fails instead of
// waiting. Goes on until `timeoutMs` have passed, or until stopped.
inline std::shared_ptr<AnsweredModals> answerModalsInTurn(const QList<ModalAnswer> &answers,
                                                          int timeoutMs = 60000)
{
    auto seen = std::make_shared<AnsweredModals>();
    answerModalsWhile(
        [seen] { return !seen->stopped; },
        [seen, answers](QWidget *modal) -> QWidget * {
            if (seen->answered < answers.size()
                && modal->inherits(answers.at(seen->answered).className)) {
                seen->append(QString::fromLatin1(modal->metaObject()->className()));
                answers.at(seen->answered++).answer(modal);
                return modal;
            }
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen->append(QStringLiteral("unexpected QMessageBox: ") + box->text());
                box->done(0);
                return modal;
            }
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                seen->append(QStringLiteral("unexpected QFileDialog: ") + files->windowTitle());
                files->reject();
                return modal;
            }
            return nullptr;
        },
        timeoutMs);
    return seen;
}

// What a test saw of an answered file dialog.
struct SeenFileDialog
{
    QString title;
    // The file the dialog proposed, or the folder it opened in.
    QString proposal;
    QStringList nameFilters;
};

// An answer for a file dialog: chooses `path` and accepts, or cancels when
// `path` is empty; records the dialog in `seen` when given.
inline ModalAnswer chooseFile(const QString &path, std::shared_ptr<SeenFileDialog> seen = {})
{
    return {"QFileDialog", [path, seen](QWidget *modal) {
                auto *dialog = static_cast<QFileDialog *>(modal);
                if (seen) {
                    seen->title = dialog->windowTitle();
                    seen->proposal = dialog->acceptMode() == QFileDialog::AcceptSave
                        ? dialog->selectedFiles().value(0)
                        : dialog->directory().absolutePath();
                    seen->nameFilters = dialog->nameFilters();
                }
                if (path.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // Typed as the user would: selectFile() alone leaves the name
                // field empty until the folder has been read, and accepting
                // an empty name opens the folder instead.
                const QFileInfo file(path);
                dialog->setDirectory(file.absolutePath());
                dialog->selectFile(file.fileName());
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(file.fileName());
                static_cast<QDialog *>(dialog)->accept();
            }};
}

// An answer for a message box: presses `button`; records the box in `seen`
// when given.
inline ModalAnswer pressButton(QMessageBox::StandardButton button,
                               std::shared_ptr<SeenMessageBox> seen = {})
{
    return {"QMessageBox", [button, seen](QWidget *modal) {
                auto *box = static_cast<QMessageBox *>(modal);
                if (seen)
                    *seen = seenMessageBox(box);
                if (box->button(button))
                    pressMessageBoxButton(box, button);
                else
                    box->done(0);
            }};
}
