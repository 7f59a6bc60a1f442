#pragma once

#include <QDialog>

// The UPS control dialog.
class ControlDialog : public QDialog {
    Q_OBJECT
public:
    explicit ControlDialog(QWidget *parent = nullptr);
    ~ControlDialog() override;

public slots:
    // Result of an auto start-up/shutdown setting (event 83..94).
    void onLogId(int logId);
};
