#pragma once

#include <QDialog>

class QLineEdit;

// Row of the receiver table clicked last, and whether the receiver dialog replaces that
// entry (true) or appends (false). Shared with the e-mail page; kept for the whole run.
extern int selectedReceiverRow;
extern bool modifyReceiver;

// Adds one receiver address to the e-mail edit copy, or replaces the selected one.
class EmailUserDialog : public QDialog {
    Q_OBJECT
public:
    explicit EmailUserDialog(QWidget *parent = nullptr);
    ~EmailUserDialog() override;

private slots:
    void on_EmailOk_clicked();
    void on_Cancel_clicked();

private:
    QLineEdit *AddrEdit = nullptr;
};
