/*
 * Sets up a frameless tool window, 280 by 172 pixels at first, that carries the given title.
 */
#include "notify/smarthomemsg.h"

SmartHomeMsg::SmartHomeMsg(const QString &title, const QString &, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setWindowTitle(title);
    resize(280, 172);
}

SmartHomeMsg::~SmartHomeMsg() = default;

void SmartHomeMsg::setCountdown(const QString &, const QTime &, int)
{
}
