#include "widgets/clickablelabel.h"

// None of the handlers passes the event on: the label is a button, not a text selector.

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ClickableLabel::mousePressEvent(QMouseEvent *)
{
    pressed = true;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *)
{
    if (!pressed)
        return;
    pressed = false;
    emit clicked();
}

void ClickableLabel::enterEvent(QEvent *)
{
    emit entered();
}

void ClickableLabel::leaveEvent(QEvent *)
{
    emit leaved();
}
