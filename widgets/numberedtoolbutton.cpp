/*
 * Hands parent to QToolButton; id stays -1 until set.
 */
#include "widgets/numberedtoolbutton.h"

NumberedToolButton::NumberedToolButton(QWidget *parent)
    : QToolButton(parent)
{
}
