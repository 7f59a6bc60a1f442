#pragma once

#include <QDialog>

// The SMS status page.
class SMSDialog : public QDialog {
    Q_OBJECT
public:
    explicit SMSDialog(QWidget *parent = nullptr);
    ~SMSDialog() override;
};
