/*
 * Keeps a recipient list and shows it in a table that is rebuilt from the list after each change.
 * A click on a row records which entry "Modify" and "Delete" act on. Adding and modifying run a
 * modal RecipientEntryDialog on a copy of the list and take the copy back if it was accepted;
 * deleting works on the list directly. Each of these edits ends by refreshing the table and then
 * emitting listEdited, while setList only shows what it is given and emits nothing.
 */
#include "notify/recipientlisteditor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RecipientListEditor::RecipientListEditor(RecipientKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    // Each kind keeps the object names and the translation context of its page.
    const bool email = kind == RecipientKind::Email;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(this);
    m_table->setObjectName(email ? QStringLiteral("UserTable") : QStringLiteral("PhoneTable"));
    if (!email)
        m_table->setMaximumHeight(160);
    m_table->setColumnCount(1);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    // Cells cannot be edited in place, so a changed entry has to go through the dialog and its
    // checks.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->setDefaultSectionSize(18);
    m_table->horizontalHeader()->setStretchLastSection(true);
    row->addWidget(m_table);

    m_add = new QPushButton(email ? QCoreApplication::translate("EmailDialog", "Add")
                                  : QCoreApplication::translate("SmsSetDialog", "Add"),
                            this);
    m_add->setObjectName(email ? QStringLiteral("EmailADD") : QStringLiteral("SMSAdd"));
    m_modifyButton = new QPushButton(email ? QCoreApplication::translate("EmailDialog", "Modify")
                                           : QCoreApplication::translate("SmsSetDialog", "Modify"),
                                     this);
    m_modifyButton->setObjectName(email ? QStringLiteral("EmailMod") : QStringLiteral("SMSModify"));
    m_delete = new QPushButton(email ? QCoreApplication::translate("EmailDialog", "Delete")
                                     : QCoreApplication::translate("SmsSetDialog", "Delete"),
                               this);
    m_delete->setObjectName(email ? QStringLiteral("EmailDel") : QStringLiteral("SMSDel"));
    m_buttons = new QVBoxLayout;
    m_buttons->addWidget(m_add);
    m_buttons->addWidget(m_modifyButton);
    m_buttons->addWidget(m_delete);
    m_buttons->addStretch();
    row->addLayout(m_buttons);

    connect(m_table, &QTableWidget::clicked, this, &RecipientListEditor::rowClicked);
    connect(m_add, &QPushButton::clicked, this, &RecipientListEditor::addEntry);
    connect(m_modifyButton, &QPushButton::clicked, this, &RecipientListEditor::modifyEntry);
    connect(m_delete, &QPushButton::clicked, this, &RecipientListEditor::deleteEntry);
    // The list is still empty here, so this leaves "Modify" and "Delete" disabled from the start.
    refresh();
}

RecipientListEditor::~RecipientListEditor() = default;

// m_row keeps its old value, but the two buttons that use it are disabled until rowClicked sets a
// new one.
void RecipientListEditor::setList(const QStringList &list)
{
    m_list = list;
    m_modify = false;
    refresh();
}

void RecipientListEditor::addFootButton(QPushButton *button)
{
    m_buttons->addWidget(button);
}

void RecipientListEditor::rowClicked(const QModelIndex &index)
{
    m_row = index.row();
    if (!m_list.isEmpty()) {
        m_modifyButton->setEnabled(true);
        m_delete->setEnabled(true);
    }
}

void RecipientListEditor::addEntry()
{
    // After an accepted add, refresh finds the flag false and disables "Modify" and "Delete" until
    // a row is clicked again.
    m_modify = false;
    runBox(m_kind == RecipientKind::Email ? QCoreApplication::translate("EmailDialog", "Add Email Address")
                                          : QCoreApplication::translate("SmsSetDialog", "Add Phone Number"));
}

void RecipientListEditor::modifyEntry()
{
    // A row that no longer names an entry turns the run into an append.
    m_modify = m_row >= 0 && m_row < m_list.size();
    runBox(m_kind == RecipientKind::Email ? QCoreApplication::translate("EmailDialog", "Modify Email Address")
                                          : QCoreApplication::translate("SmsSetDialog", "Modify Phone Number"));
}

// Deletes can follow one another without a new click. With A, B, C and row 1, the first delete
// removes B and the second removes C; row 1 then lies past the one entry left, and a third delete
// does nothing.
void RecipientListEditor::deleteEntry()
{
    // The row stays: it now names the entry that followed, or the end of the list.
    if (m_row < 0 || m_row >= m_list.size())
        return;
    // Set before refresh, which reads it to keep the buttons enabled as long as entries remain.
    m_modify = true;
    m_list.removeAt(m_row);
    refresh();
    emit listEdited(m_list);
}

// m_modify must be set before the call, because it decides whether the box gets the clicked row or
// -1 for an append. A cancelled run leaves the list and the table alone and emits nothing.
void RecipientListEditor::runBox(const QString &title)
{
    RecipientEntryDialog box(m_kind, m_list, m_modify ? m_row : -1, this);
    box.setWindowTitle(title);
    // Wide enough for the window manager to show the whole title beside its buttons.
    box.resize(qMax(box.width(), box.fontMetrics().horizontalAdvance(title) + 160), box.height());
    if (box.exec() != QDialog::Accepted)
        return;
    m_list = box.list();
    refresh();
    // The signal goes out last, when list and table agree, so a slot may read list() or call
    // setList() at once.
    emit listEdited(m_list);
}

// The table takes ownership of the new items, and clearContents deletes the old ones. An empty
// list disables both buttons whatever m_modify says, since there is no entry to act on.
void RecipientListEditor::refresh()
{
    m_table->clearContents();
    m_table->setRowCount(m_list.size());
    for (int i = 0; i < m_list.size(); ++i)
        m_table->setItem(i, 0, new QTableWidgetItem(m_list.at(i)));
    const bool enable = !m_list.isEmpty() && m_modify;
    m_modifyButton->setEnabled(enable);
    m_delete->setEnabled(enable);
}
