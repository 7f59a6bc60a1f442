#include "widgets/qmylabel.h"

// None of the handlers passes the event on: the label is a button, not a text selector.

QMyLabel::QMyLabel(QWidget *parent)
    : QLabel(parent)
{
}

void QMyLabel::mousePressEvent(QMouseEvent *)
{
    pressed = true;
}

void QMyLabel::mouseReleaseEvent(QMouseEvent *)
{
    if (!pressed)
        return;
    pressed = false;
    emit clicked();
}

void QMyLabel::enterEvent(QEvent *)
{
    emit entered();
}

void QMyLabel::leaveEvent(QEvent *)
{
    emit leaved();
}
