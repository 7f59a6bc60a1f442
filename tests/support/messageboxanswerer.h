/*
 * A 10 ms timer keeps firing in the nested event loop of a modal box, so the box is answered while
 * the code that opened it still waits. Each tick takes the active modal box, if it is a visible
 * message box, and appends it to seen before closing it.
 */
#pragma once

// Answers the application's modal message boxes from a timer while a test clicks: every
// box is recorded (title, text, icon, buttons, parent) and closed with the chosen button.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool hasParent = false;
};

class MessageBoxAnswerer final : public QObject {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenBox(); });
        m_timer.start();
    }

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    QList<SeenBox> seen;

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        s.buttons = box->standardButtons();
        s.hasParent = box->parentWidget() != nullptr;
        seen.append(s);
        // A box without the chosen button gets its first one clicked; value(0) gives null when
        // there are no buttons, and then reject() closes the box.
        QAbstractButton *b = box->button(m_answer);
        if (!b)
            b = box->buttons().value(0);
        if (b)
            b->click();
        else
            box->reject();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};
