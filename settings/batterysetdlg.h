#pragma once

#include <QDialog>

// The battery settings page of the settings dialog.
class BatterySetDlg : public QDialog {
    Q_OBJECT
public:
    explicit BatterySetDlg(QWidget *parent = nullptr);
    ~BatterySetDlg() override;
};
