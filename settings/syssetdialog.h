#pragma once

#include <QDialog>

// The system settings page of the settings dialog.
class SysSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit SysSetDialog(QWidget *parent = nullptr);
    ~SysSetDialog() override;
};
