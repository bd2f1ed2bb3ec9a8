#pragma once

// Answering a modal window a test opens: the answer runs as soon as a window
// of the expected class tops the modal stack. A window that never comes, or
// one left open by the answer, is rejected after a few seconds so the test
// fails instead of hanging. The answer stops waiting when it is destroyed.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

class ModalAnswer : public QObject
{
public:
    bool answered = false;
    QString text; // a message box's text

    template<typename Window>
    static std::unique_ptr<ModalAnswer> expect(std::function<void(Window &)> answer)
    {
        auto result = std::make_unique<ModalAnswer>();
        ModalAnswer *self = result.get();
        connect(&self->m_timer, &QTimer::timeout, self, [self, answer] {
            auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
            if (window != nullptr) {
                self->m_timer.stop();
                self->answered = true;
                if (auto *box = qobject_cast<QMessageBox *>(window))
                    self->text = box->text();
                answer(*window);
                return;
            }
            if (++self->m_polls < kGiveUpPolls)
                return;
            self->m_timer.stop();
            if (auto *stuck = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                stuck->reject();
        });
        self->m_timer.start(kPollMs);
        return result;
    }

private:
    static constexpr int kPollMs = 10;
    static constexpr int kGiveUpPolls = 500;
    QTimer m_timer;
    int m_polls = 0;
};

template<typename Window>
std::unique_ptr<ModalAnswer> answerModal(std::function<void(Window &)> answer)
{
    return ModalAnswer::expect<Window>(std::move(answer));
}

// Clicks `button` of the next message box.
inline std::unique_ptr<ModalAnswer> answerMessageBox(QMessageBox::StandardButton button)
{
    return answerModal<QMessageBox>([button](QMessageBox &box) { box.button(button)->click(); });
}
