#pragma once

#include <QStringList>
#include <QWidget>

#include "notify/recipiententrydialog.h"

class QModelIndex;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

// A recipient list of a notification page: the one-column table with "Add", "Modify" and
// "Delete" beside it, each entry edited in a RecipientEntryDialog. The page passes the
// list in and takes every edit back through listEdited. GUI thread.
class RecipientListEditor final : public QWidget {
    Q_OBJECT
public:
    explicit RecipientListEditor(RecipientKind kind, QWidget *parent = nullptr);
    ~RecipientListEditor() override;

    // Shows a freshly loaded list: "Modify" and "Delete" wait for a click on a row.
    void setList(const QStringList &list);
    QStringList list() const { return m_list; }
    // Puts a button at the foot of the button column, below the spacer.
    void addFootButton(QPushButton *button);

signals:
    // An entry was added, replaced or deleted.
    void listEdited(const QStringList &list);

private:
    void rowClicked(const QModelIndex &index);
    void addEntry();
    void modifyEntry();
    void deleteEntry();
    void runBox(const QString &title);
    void refresh();

    RecipientKind m_kind;
    QStringList m_list;
    // The row clicked last; it may lie past the end after a delete.
    int m_row = -1;
    // Whether the last edit replaced or deleted: it keeps "Modify" and "Delete" enabled.
    bool m_modify = false;
    QTableWidget *m_table = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_modifyButton = nullptr;
    QPushButton *m_delete = nullptr;
    QVBoxLayout *m_buttons = nullptr;
};
