#pragma once

// Answers the message boxes a test's code shows, for offscreen tests: while alive, every
// box that shows is noted (title, text, icon, buttons, look, parent) and closed with
// the chosen button, or rejected when it has no such button.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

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
    explicit BoxAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok) : m_standard(button) { start(); }
    // Answers with the button of this text.
    explicit BoxAnswerer(QString buttonText) : m_text(std::move(buttonText)) { start(); }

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
    void start()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { answer(); });
        m_poll.start();
    }

    QMessageBox *openBox() const
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            return box;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible())
                return box;
        }
        return nullptr;
    }

    void answer()
    {
        QMessageBox *box = openBox();
        if (!box || !box->isVisible())
            return;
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
    QTimer m_poll;
};
