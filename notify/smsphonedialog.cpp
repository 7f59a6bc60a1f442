/*
 * Takes one phone number and puts it straight into editBuffers.sms.phones. The shared
 * selectedPhoneRow and modifyPhone decide between replacing a row and appending: the constructor
 * clears modifyPhone when the row does not exist and otherwise prefills the field for a change,
 * and OK acts on both after refusing an empty or repeated number.
 */
#include "notify/smsphonedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>

#include "core/parameditbuffers.h"
#include "notify/smssetdialog.h"

SmsPhoneDialog::SmsPhoneDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SmsPhoneDialog"));
    resize(279, 79);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(tr("Phone No:"), this);
    SMSNumber = new QLineEdit(this);
    SMSNumber->setObjectName(QStringLiteral("SMSNumber"));
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("SMSOk"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("SMSCancel"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(SMSNumber, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 2);
    setWindowTitle(QStringLiteral("Dialog"));
    // Connected by hand: nothing here calls connectSlotsByName, which would match these object and
    // slot names and make each click run its slot twice.
    connect(ok, &QPushButton::clicked, this, &SmsPhoneDialog::on_SMSOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &SmsPhoneDialog::on_SMSCancel_clicked);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SMSNumber->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[0-9]{1,15}$"), Qt::CaseSensitive), SMSNumber));
    const QStringList &phones = editBuffers.sms.phones;
    // A row that no longer exists turns a "Modify" run into an append.
    if (selectedPhoneRow < 0 || selectedPhoneRow >= phones.size())
        modifyPhone = false;
    else if (modifyPhone)
        SMSNumber->setText(phones.at(selectedPhoneRow));
}

SmsPhoneDialog::~SmsPhoneDialog() = default;

void SmsPhoneDialog::on_SMSOk_clicked()
{
    QStringList &phones = editBuffers.sms.phones;
    const QString text = SMSNumber->text();
    // The validator limits what can be typed, but it takes an empty field as unfinished input, so
    // OK can still arrive here with no text.
    if (text.isEmpty()) {
        SMSNumber->setPlaceholderText(tr("Please input the phone number!"));
        return;
    }
    // Whole strings are compared, so 0123 and 123 count as two numbers.
    if (phones.contains(text)) {
        QMessageBox::warning(this, tr("Warning"), tr("The telephone number repeat!"),
                             QMessageBox::Ok);
        return;
    }
    // The range is tested again at the moment of writing, because indexing outside the list is
    // undefined.
    if (modifyPhone && selectedPhoneRow >= 0 && selectedPhoneRow < phones.size())
        phones[selectedPhoneRow] = text;
    else
        phones.append(text);
    accept();
}

void SmsPhoneDialog::on_SMSCancel_clicked()
{
    close();
}
