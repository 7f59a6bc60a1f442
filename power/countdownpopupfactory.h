#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTime>

// Makes, fills and shows the countdown pop-ups for the shutdown countdown, which decides
// when. A pop-up is any QObject; the countdown deletes it. GUI thread.
class CountdownPopupFactory {
public:
    virtual ~CountdownPopupFactory() = default;
    virtual QObject *createPopup(const QString &title) = 0;
    virtual void setCountdown(QObject *popup, const QString &text, const QTime &remaining,
                              int days) = 0;
    virtual void showPopup(QObject *popup) = 0;
    // Calls closed, in context's thread, each time the user closes the pop-up.
    virtual void onClose(QObject *popup, QObject *context, const std::function<void()> &closed) = 0;
};
