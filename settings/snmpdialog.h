#pragma once

#include <QDialog>

// The SNMP settings page, built with the settings dialog but not shown.
class SnmpDialog : public QDialog {
    Q_OBJECT
public:
    explicit SnmpDialog(QWidget *parent = nullptr);
    ~SnmpDialog() override;
};
