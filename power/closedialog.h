#pragma once

#include <QDialog>

// Lists the windows that the last shutdown closed and saved.
class CloseDialog : public QDialog {
    Q_OBJECT
public:
    explicit CloseDialog(QWidget *parent = nullptr);
    ~CloseDialog() override;
};
