#pragma once

#include <QDialog>

// The log window.
class DASDialog : public QDialog {
    Q_OBJECT
public:
    explicit DASDialog(QWidget *parent = nullptr);
    ~DASDialog() override;
};
