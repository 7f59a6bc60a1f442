#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// The SMTP login: account name, password and the secure-connection flag. Filled from the
// e-mail edit copy; the caller copies the three values back after an accepted run.
class AuthDialog : public QDialog {
    Q_OBJECT
public:
    explicit AuthDialog(QWidget *parent = nullptr);
    ~AuthDialog() override;

    QString userName;
    QString password;
    bool secure = false;

private slots:
    void on_secureCheckBox_clicked(bool checked);
    void on_OKButton_clicked();
    void on_cancelButton_clicked();

private:
    void loadSettings();

    QLineEdit *AccountNameEdit = nullptr;
    QLineEdit *PasswordEdit = nullptr;
    QCheckBox *secureCheckBox = nullptr;
};
