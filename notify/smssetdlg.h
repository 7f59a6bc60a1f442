#pragma once

#include <QDialog>

// The SMS settings page of the settings dialog.
class SMSSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit SMSSetDlg(QWidget *parent = nullptr);
    ~SMSSetDlg() override;
};
