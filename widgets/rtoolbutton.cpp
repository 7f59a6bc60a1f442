/*
 * Only forwards parent; id is -1 until a creator sets it.
 */
#include "widgets/rtoolbutton.h"

RToolButton::RToolButton(QWidget *parent)
    : QToolButton(parent)
{
}
