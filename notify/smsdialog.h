#pragma once

#include <QDialog>

namespace Ui {
class SMSDialog;
}
class QTimer;

// The SMS tab: the modem's state, information and signal quality, refreshed once a
// second from a copy of smsConfig while it is shown. GUI thread only; it changes nothing.
class SMSDialog : public QDialog {
    Q_OBJECT
public:
    explicit SMSDialog(QWidget *parent = nullptr);
    ~SMSDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void forTimer();

private:
    Ui::SMSDialog *ui;
    QTimer *refreshTimer;
};
