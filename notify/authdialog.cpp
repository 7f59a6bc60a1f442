/*
 * Asks for the SMTP account name, password and secure flag in a fixed-size dialog. The fields are
 * filled from the e-mail edit copy when the dialog is built, and nothing here writes back to that
 * copy. OK checks both texts, puts the values in the public members and accepts; the caller reads
 * them only after an accepted run.
 */
#include "notify/authdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/parameditbuffers.h"

AuthDialog::AuthDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AuthDialog"));
    auto *outer = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Login Information"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *grid = new QGridLayout(group);
    auto *nameLabel = new QLabel(tr("Account Name:"), group);
    nameLabel->setObjectName(QStringLiteral("AccountNameLabel"));
    AccountNameEdit = new QLineEdit(group);
    AccountNameEdit->setObjectName(QStringLiteral("AccountNameEdit"));
    // The limits of 100 here and 32 for the password are the ones the warnings in
    // on_OKButton_clicked() quote. They also cut a longer stored value when loadSettings() sets
    // the text.
    AccountNameEdit->setMaxLength(100);
    auto *passwordLabel = new QLabel(tr("Password:"), group);
    passwordLabel->setObjectName(QStringLiteral("PasswordLabel"));
    PasswordEdit = new QLineEdit(group);
    PasswordEdit->setObjectName(QStringLiteral("PasswordEdit"));
    PasswordEdit->setMaxLength(32);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    QFont font(QStringLiteral("Aharoni"), 6);
    font.setBold(true);
    PasswordEdit->setFont(font);
    secureCheckBox = new QCheckBox(tr("Use a Secure Password Authentication"), group);
    secureCheckBox->setObjectName(QStringLiteral("secureCheckBox"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(AccountNameEdit, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(PasswordEdit, 1, 1);
    grid->addWidget(secureCheckBox, 2, 0, 1, 2);
    outer->addWidget(group);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    outer->addLayout(buttons);
    setWindowTitle(QStringLiteral("Dialog"));
    // clicked reports user action only, so the setChecked() in loadSettings() does not reach this
    // slot.
    connect(secureCheckBox, &QCheckBox::clicked, this, &AuthDialog::on_secureCheckBox_clicked);
    connect(ok, &QPushButton::clicked, this, &AuthDialog::on_OKButton_clicked);
    connect(cancel, &QPushButton::clicked, this, &AuthDialog::on_cancelButton_clicked);

    loadSettings();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint
                   & ~Qt::WindowMinimizeButtonHint);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(QPixmap(QStringLiteral(":/image/dcurve.png"))));
    setPalette(palette);
    // Wider where a language's texts need it.
    setFixedSize(sizeHint().expandedTo(QSize(281, 164)));
}

AuthDialog::~AuthDialog() = default;

void AuthDialog::loadSettings()
{
    AccountNameEdit->setText(editBuffers.email.SenderUsername);
    PasswordEdit->setText(editBuffers.email.SenderPassword);
    secureCheckBox->setChecked(editBuffers.email.Emailsecureflag);
    // setChecked() emits no clicked signal, so the member is set here to match the box from the
    // start.
    secure = editBuffers.email.Emailsecureflag;
}

void AuthDialog::on_secureCheckBox_clicked(bool checked)
{
    secure = checked;
}

void AuthDialog::on_OKButton_clicked()
{
    // Only an empty text is refused; blanks count as content. The return leaves the dialog open
    // with the focus on the field to fill.
    if (AccountNameEdit->text().isEmpty()) {
        QMessageBox::warning(this, tr("Tip"),
                             tr("The content can't be empty,the length is not more than 100."),
                             QMessageBox::Ok);
        AccountNameEdit->setFocus();
        return;
    }
    if (PasswordEdit->text().isEmpty()) {
        QMessageBox::warning(this, tr("Tip"),
                             tr("The content can't be empty,the length is not more than 32."),
                             QMessageBox::Ok);
        PasswordEdit->setFocus();
        return;
    }
    // userName and password are filled only here and stay empty after a cancel. secure already
    // follows each click on the box, so its value alone does not tell that OK was pressed.
    userName = AccountNameEdit->text();
    password = PasswordEdit->text();
    secure = secureCheckBox->isChecked();
    accept();
}

void AuthDialog::on_cancelButton_clicked()
{
    // Closing a visible QDialog rejects it, so exec() does not return Accepted and the caller
    // drops the input.
    close();
}
