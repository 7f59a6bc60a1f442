#pragma once

// Answers the message boxes a dialog runs modally, for offscreen tests: while alive, every
// box that becomes the active modal widget is noted and closed with the button of the
// given text.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
    QString styleSheet;
    Qt::WindowFlags flags;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class BoxAnswerer final {
public:
    explicit BoxAnswerer(QString button) : m_button(std::move(button))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start();
    }

    QList<SeenBox> seen;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.styleSheet = box->styleSheet();
        s.flags = box->windowFlags();
        s.icon = box->icon();
        QAbstractButton *target = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            s.buttons << b->text();
            if (b->text() == m_button)
                target = b;
        }
        seen << s;
        m_last = box;
        if (target)
            target->click();
        else
            box->reject();
    }

    QString m_button;
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
};
