/*
 * Edits a single receiver address and stores it in editBuffers.email.recipients, the edit copy,
 * leaving live settings alone. The caller sets selectedReceiverRow and modifyReceiver before
 * construction, since the constructor reads them to decide whether to prefill the field. Ok then
 * checks the text against a pattern and the list before it replaces that row or appends.
 */
#include "notify/emailuserdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>

#include "core/parameditbuffers.h"

int selectedReceiverRow = 0;
bool modifyReceiver = false;

EmailUserDialog::EmailUserDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EmailUserDialog"));
    resize(279, 79);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(tr("Address:"), this);
    label->setObjectName(QStringLiteral("label"));
    AddrEdit = new QLineEdit(this);
    AddrEdit->setObjectName(QStringLiteral("AddrEdit"));
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("EmailOk"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(AddrEdit, 0, 1);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 2);
    setWindowTitle(QStringLiteral("Dialog"));
    // The slots are connected by hand although their names match the object names; running
    // QMetaObject::connectSlotsByName as well would call each of them twice per click.
    connect(ok, &QPushButton::clicked, this, &EmailUserDialog::on_EmailOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &EmailUserDialog::on_Cancel_clicked);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QStringList &list = editBuffers.email.recipients;
    // A row that no longer exists turns a "Modify" run into an append.
    if (selectedReceiverRow < 0 || selectedReceiverRow >= list.size())
        modifyReceiver = false;
    else if (modifyReceiver)
        AddrEdit->setText(list.at(selectedReceiverRow));
}

EmailUserDialog::~EmailUserDialog() = default;

void EmailUserDialog::on_EmailOk_clicked()
{
    QStringList &list = editBuffers.email.recipients;
    const QString text = AddrEdit->text();
    const QRegExp pattern(QStringLiteral("^\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*$"),
                          Qt::CaseSensitive);
    const bool replace = modifyReceiver && selectedReceiverRow >= 0
                         && selectedReceiverRow < list.size();
    if (pattern.exactMatch(text)) {
        if (list.contains(text)) {
            QMessageBox::warning(this, tr("Warning"), tr(" Repeat address!"), QMessageBox::Ok);
            return;
        }
        if (replace)
            list[selectedReceiverRow] = text;
        else
            list.append(text);
        accept();
        return;
    }
    // An empty field closes the dialog as accepted with the list unchanged, so an Accepted result
    // does not prove that an address was stored.
    if (text.isEmpty()) {
        accept();
        return;
    }
    QMessageBox::warning(this, tr("Tip"), tr("The form of address is error !"), QMessageBox::Yes);
    // The dialog stays open, with the rejected text replaced by the stored address or by nothing.
    AddrEdit->setText(replace ? list.at(selectedReceiverRow) : QString());
}

void EmailUserDialog::on_Cancel_clicked()
{
    close();
}
