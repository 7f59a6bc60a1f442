#pragma once

// Answers the dialogs a test's code shows, for offscreen tests.
//
// DialogAnswerer<T>: while alive, each dialog of class T that shows (the active modal
// window, or else a visible top-level one) is handed once to the answer, which ends it
// (clicks a button, accepts it, picks a file). A dialog the answer left open is rejected
// at the next look and counted in leftOpen(), so that a button that does nothing fails
// the test instead of hanging it.
//
// BoxAnswerer: a DialogAnswerer of message boxes that notes each box (title, text, icon,
// buttons, look, parent) and closes it with the chosen button, or rejects it when it has
// no such button.

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

template <typename T>
class DialogAnswerer final {
public:
    explicit DialogAnswerer(std::function<void(T *)> answer) : m_answer(std::move(answer))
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
    static T *shownDialog()
    {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()))
            return dialog->isVisible() ? dialog : nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<T *>(w);
            if (dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    void look()
    {
        T *dialog = shownDialog();
        if (!dialog)
            return;
        if (dialog == m_last) {
            ++m_leftOpen;
            dialog->reject();
            m_last = nullptr;
            return;
        }
        m_last = dialog;
        ++m_answered;
        // An answer that waits turns the event loop: no second look meanwhile.
        m_poll.stop();
        m_answer(dialog);
        m_poll.start();
        // A dialog the answer closed may be shown again, and is answered again then.
        if (m_last && !m_last->isVisible())
            m_last = nullptr;
    }

    std::function<void(T *)> m_answer;
    QPointer<T> m_last;
    QTimer m_poll;
    int m_answered = 0;
    int m_leftOpen = 0;
};

struct SeenBox {
    QString title;
    QString text;
    QString detailedText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;                          // the buttons' texts, in order
    QMessageBox::StandardButtons standardButtons;
    QString styleSheet;
    Qt::WindowFlags flags;
    bool hasParent = false;
};

class BoxAnswerer final {
public:
    // Answers with this standard button, or the first button when the box has none such.
    explicit BoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok) : m_standard(button) {}
    // Answers with the button of this text.
    explicit BoxAnswerer(QString buttonText) : m_text(std::move(buttonText)) {}

    void setAnswer(QMessageBox::StandardButton button)
    {
        m_standard = button;
        m_text.clear();
    }

    QStringList texts() const
    {
        QStringList all;
        for (const SeenBox &box : seen)
            all << box.text;
        return all;
    }

    QList<SeenBox> seen;

private:
    void answer(QMessageBox *box)
    {
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.detailedText = box->detailedText();
        s.icon = box->icon();
        s.standardButtons = box->standardButtons();
        s.styleSheet = box->styleSheet();
        s.flags = box->windowFlags();
        s.hasParent = box->parentWidget() != nullptr;
        QAbstractButton *target = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            s.buttons << b->text();
            if (!m_text.isEmpty() && b->text() == m_text)
                target = b;
        }
        if (m_text.isEmpty()) {
            target = box->button(m_standard);
            if (!target)
                target = box->buttons().value(0);
        }
        seen << s;
        if (target)
            target->click();
        else
            box->reject();
    }

    QString m_text;
    QMessageBox::StandardButton m_standard = QMessageBox::Ok;
    DialogAnswerer<QMessageBox> m_answerer{[this](QMessageBox *box) { answer(box); }};
};
