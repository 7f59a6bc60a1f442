#pragma once

// Small helpers of the offscreen page and dialog tests.

#include <QLineEdit>
#include <QTest>
#include <QWidget>

// The named child widget; a test cannot go on without it.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

template <typename T>
T *child(QWidget &parent, const char *name)
{
    return child<T>(&parent, name);
}

// Types the text into the field as keystrokes, then presses Return.
inline void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
