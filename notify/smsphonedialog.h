#pragma once

#include <QDialog>

class QLineEdit;

// Adds one phone number to the SMS edit copy, or replaces the selected one.
class SmsPhoneDialog : public QDialog {
    Q_OBJECT
public:
    explicit SmsPhoneDialog(QWidget *parent = nullptr);
    ~SmsPhoneDialog() override;

private slots:
    void on_SMSCancel_clicked();
    void on_SMSOk_clicked();

private:
    QLineEdit *SMSNumber = nullptr;
};
