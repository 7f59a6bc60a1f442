#pragma once

#include "power/countdownpopupfactory.h"

// The shutdown countdown's pop-ups as the user sees them: top-level AlarmPopup windows.
// GUI thread.
class AlarmPopupFactory final : public CountdownPopupFactory {
public:
    QObject *createPopup(const QString &title) override;
    void setCountdown(QObject *popup, const QString &text, const QTime &remaining,
                      int days) override;
    void showPopup(QObject *popup) override;
    void onClose(QObject *popup, QObject *context, const std::function<void()> &closed) override;
};
