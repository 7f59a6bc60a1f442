#pragma once

#include <QDialog>

// The shutdown settings page of the settings dialog.
class OFFSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit OFFSetDlg(QWidget *parent = nullptr);
    ~OFFSetDlg() override;
};
