/*
 * Shows one input field and checks the entry before it goes into the dialog's own copy of the
 * list. The kind given at construction selects texts, layout and the check to run. The OK button
 * leads to confirm, which passes the text to the address or the number check; a text that passes
 * goes on to store, which changes the copy and accepts the dialog. A refused entry leaves the box
 * open, so the caller needs to read the list only after an accepted run.
 */
#include "notify/recipiententrydialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>

// A row outside the list is turned into -1 here. From then on m_row >= 0 alone means "replace",
// and reading or writing the list at m_row stays in range, since the list keeps its size until
// store.
RecipientEntryDialog::RecipientEntryDialog(RecipientKind kind, const QStringList &list, int row, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_list(list)
    , m_row(row >= 0 && row < list.size() ? row : -1)
{
    // Each kind keeps the object names and the translation context of its own box.
    const bool email = kind == RecipientKind::Email;
    setObjectName(email ? QStringLiteral("EmailUserDialog") : QStringLiteral("SmsPhoneDialog"));
    resize(279, 79);
    auto *grid = new QGridLayout(this);
    auto *label = new QLabel(email ? QCoreApplication::translate("EmailUserDialog", "Address:")
                                   : QCoreApplication::translate("SmsPhoneDialog", "Phone No:"),
                             this);
    if (email)
        label->setObjectName(QStringLiteral("label"));
    m_field = new QLineEdit(this);
    m_field->setObjectName(email ? QStringLiteral("AddrEdit") : QStringLiteral("SMSNumber"));
    auto *ok = new QPushButton(email ? QCoreApplication::translate("EmailUserDialog", "Ok")
                                     : QCoreApplication::translate("SmsPhoneDialog", "OK"),
                               this);
    ok->setObjectName(email ? QStringLiteral("EmailOk") : QStringLiteral("SMSOk"));
    auto *cancel = new QPushButton(email ? QCoreApplication::translate("EmailUserDialog", "Cancel")
                                         : QCoreApplication::translate("SmsPhoneDialog", "Cancel"),
                                   this);
    cancel->setObjectName(email ? QStringLiteral("Cancel") : QStringLiteral("SMSCancel"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_field, 0, 1);
    // The stretching spacer takes grid row 1 in the e-mail box, which is why its buttons sit in
    // row 2 and those of the phone box in row 1.
    if (email)
        grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, email ? 2 : 1, 0, 1, 2);
    // A placeholder title; RecipientListEditor sets its own after constructing the box.
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // A phone number is digits only: the field takes nothing else.
    if (!email)
        m_field->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]{1,15}$"), Qt::CaseSensitive),
                                                   m_field));
    if (m_row >= 0)
        m_field->setText(m_list.at(m_row));

    // OK is not tied to accept directly, so that a failed check can keep the box open.
    connect(ok, &QPushButton::clicked, this, &RecipientEntryDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

RecipientEntryDialog::~RecipientEntryDialog() = default;

void RecipientEntryDialog::confirm()
{
    const QString text = m_field->text();
    if (m_kind == RecipientKind::Email)
        confirmAddress(text);
    else
        confirmNumber(text);
}

void RecipientEntryDialog::confirmAddress(const QString &text)
{
    static const QRegExp pattern(QStringLiteral("^\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*$"),
                                 Qt::CaseSensitive);
    // An empty address leaves the list as it was.
    if (text.isEmpty()) {
        // The run counts as accepted, so RecipientListEditor still reports an edit although the
        // list is the same.
        accept();
        return;
    }
    if (!pattern.exactMatch(text)) {
        QMessageBox::warning(this, QCoreApplication::translate("EmailUserDialog", "Tip"), QCoreApplication::translate("EmailUserDialog", "The form of address is error !"), QMessageBox::Yes);
        // A malformed address is thrown away: the field returns to the entry being replaced, or to
        // empty for a new one. A repeated address, in contrast, stays in the field to be
        // corrected.
        m_field->setText(m_row >= 0 ? m_list.at(m_row) : QString());
        return;
    }
    // The entry being replaced counts too: an unchanged address is a repeat.
    if (m_list.contains(text)) {
        QMessageBox::warning(this, QCoreApplication::translate("EmailUserDialog", "Warning"), QCoreApplication::translate("EmailUserDialog", " Repeat address!"), QMessageBox::Ok);
        return;
    }
    store(text);
}

// Unlike an empty address, an empty number does not close the box; the hint is visible because the
// field is empty. Numbers are compared as text, so "0123" and "123" are two entries, and an
// unchanged number is refused as a repeat.
void RecipientEntryDialog::confirmNumber(const QString &text)
{
    // The validator keeps out anything but 1 to 15 digits.
    if (text.isEmpty()) {
        m_field->setPlaceholderText(QCoreApplication::translate("SmsPhoneDialog", "Please input the phone number!"));
        return;
    }
    if (m_list.contains(text)) {
        QMessageBox::warning(this, QCoreApplication::translate("SmsPhoneDialog", "Warning"), QCoreApplication::translate("SmsPhoneDialog", "The telephone number repeat!"), QMessageBox::Ok);
        return;
    }
    store(text);
}

// The one place that changes m_list, reached only after the checks. The dialog is accepted last,
// when the copy is already up to date.
void RecipientEntryDialog::store(const QString &text)
{
    if (m_row >= 0)
        m_list[m_row] = text;
    else
        m_list.append(text);
    accept();
}
