#pragma once

#include <QDialog>

// The e-mail settings page of the settings dialog.
class EmailDialog : public QDialog {
    Q_OBJECT
public:
    explicit EmailDialog(QWidget *parent = nullptr);
    ~EmailDialog() override;
};
