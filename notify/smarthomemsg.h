#pragma once

#include <QTime>
#include <QWidget>

// The slide-in alarm pop-up of the shutdown countdown.
class SmartHomeMsg : public QWidget {
    Q_OBJECT
public:
    SmartHomeMsg(const QString &title, const QString &unused, QWidget *parent = nullptr);
    ~SmartHomeMsg() override;
    void setCountdown(const QString &text, const QTime &remaining, int days);

signals:
    void CloseBtn_clicked();
};
