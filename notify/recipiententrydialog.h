#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;

// The two recipient lists of the notifications: e-mail receiver addresses and SMS phone
// numbers. Each keeps its own object names, texts and checks.
enum class RecipientKind { Email, Phone };

// The box that adds one entry to a recipient list or replaces one: it works on a copy of
// the list, which the caller reads back after an accepted run. GUI thread.
class RecipientEntryDialog final : public QDialog {
    Q_OBJECT
public:
    // A row inside the list is replaced; any other row appends.
    RecipientEntryDialog(RecipientKind kind, const QStringList &list, int row, QWidget *parent = nullptr);
    ~RecipientEntryDialog() override;

    // The list as the run left it: changed only by an accepted run.
    QStringList list() const { return m_list; }
    // True when the run replaces an entry, false when it appends.
    bool replaces() const { return m_row >= 0; }

private:
    void confirm();
    void confirmAddress(const QString &text);
    void confirmNumber(const QString &text);
    void store(const QString &text);

    RecipientKind m_kind;
    QStringList m_list;
    int m_row = -1;
    QLineEdit *m_field = nullptr;
};
