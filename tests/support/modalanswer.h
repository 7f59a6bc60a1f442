#pragma once

// Answers the modal dialogs of one class that a test's code runs, for offscreen tests:
// while alive, each such dialog that becomes the active modal window is handed once to
// the answer, which ends its run (clicks a button, accepts it, picks a file). A dialog
// the answer left open is rejected at the next look and counted in leftOpen(), so that a
// button that does nothing fails the test instead of hanging it.

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

template <typename T>
class ModalAnswerer final {
public:
    explicit ModalAnswerer(std::function<void(T *)> answer) : m_answer(std::move(answer))
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { look(); });
        m_poll.start();
    }

    // Dialogs handed to the answer.
    int answered() const { return m_answered; }
    // Dialogs still open after their answer.
    int leftOpen() const { return m_leftOpen; }

private:
    void look()
    {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog == m_last) {
            ++m_leftOpen;
            dialog->reject();
            return;
        }
        m_last = dialog;
        ++m_answered;
        m_answer(dialog);
    }

    std::function<void(T *)> m_answer;
    QPointer<T> m_last;
    QTimer m_poll;
    int m_answered = 0;
    int m_leftOpen = 0;
};
