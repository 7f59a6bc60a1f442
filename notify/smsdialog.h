#pragma once

#include <QDialog>

namespace Ui {
class SmsDialog;
}
class QTimer;

// The SMS tab: the modem's state, information and signal quality, refreshed once a
// second from a copy of smsConfig while it is shown. GUI thread only; it changes nothing.
class SmsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SmsDialog(QWidget *parent = nullptr);
    ~SmsDialog() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void forTimer();

private:
    Ui::SmsDialog *ui;
    QTimer *refreshTimer;
};
