#pragma once

#include <QDialog>

namespace Ui {
class SMSDialog;
}
class QTimer;

// The SMS tab: the modem's state, information and signal quality, refreshed once a
// second from a copy of smsConfig. GUI thread only; it changes nothing.
class SMSDialog : public QDialog {
    Q_OBJECT
public:
    explicit SMSDialog(QWidget *parent = nullptr);
    ~SMSDialog() override;

private slots:
    void forTimer();

private:
    Ui::SMSDialog *ui;
    QTimer *refreshTimer;
};
