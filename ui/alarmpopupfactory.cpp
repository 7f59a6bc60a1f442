/*
 * Implements the countdown's pop-up interface with AlarmPopup, handing windows out as QObject
 * pointers and casting them back for use.
 */
#include "ui/alarmpopupfactory.h"

#include "ui/alarmpopup.h"

QObject *AlarmPopupFactory::createPopup(const QString &title)
{
    // Created without a parent, so the caller must delete it.
    return new AlarmPopup(title);
}

void AlarmPopupFactory::setCountdown(QObject *popup, const QString &text,
                                     const QTime &remaining, int days)
{
    if (auto *msg = qobject_cast<AlarmPopup *>(popup))
        msg->setCountdown(text, remaining, days);
}

void AlarmPopupFactory::showPopup(QObject *popup)
{
    if (auto *msg = qobject_cast<AlarmPopup *>(popup))
        msg->show();
}

void AlarmPopupFactory::onClose(QObject *popup, QObject *context, const std::function<void()> &closed)
{
    // The connection ends when msg or context is destroyed.
    if (auto *msg = qobject_cast<AlarmPopup *>(popup))
        QObject::connect(msg, &AlarmPopup::CloseBtn_clicked, context, closed);
}
