// The recipient list editor offscreen, for both kinds: rows clicked, the buttons, the entry
// box run modally with its title, parent and checks, and the list read back.

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "notify/recipientlisteditor.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/widgettestsupport.h"

namespace {

// Object names by which the test finds the widgets of one kind of list. They must match the names
// set in the editor and its entry box letter for letter.
struct Names {
    const char *table;
    const char *add;
    const char *modify;
    const char *remove;
    const char *box;
    const char *field;
    const char *ok;
    const char *cancel;
};

Names namesOf(RecipientKind kind)
{
    // The braces fill the fields of Names by position: table, the three buttons, the box, its
    // field, then OK and Cancel. Reordering the struct means reordering both lists.
    if (kind == RecipientKind::Email)
        return {"UserTable", "EmailADD", "EmailMod", "EmailDel", "EmailUserDialog", "AddrEdit", "EmailOk", "Cancel"};
    return {"PhoneTable", "SMSAdd", "SMSModify", "SMSDel", "SmsPhoneDialog", "SMSNumber", "SMSOk", "SMSCancel"};
}

// What the entry box showed, and what it held when the test let it go.
struct BoxRun {
    // Set on the first visit to the box. While it is false, the other members hold only their
    // defaults and say nothing about the editor.
    bool seen = false;
    QString title;
    QString startText;
    QWidget *parent = nullptr;
    // True when the box was still there on a visit after OK had been pressed, which is how a
    // refusal is recognised. The two strings below are filled in that case only.
    bool stayedOpen = false;
    QString fieldAfter;
    QString placeholder;
};

// Waits for the entry box, types into it and presses its OK button (or Cancel when typed
// is null); a box still open after OK is noted and cancelled. Gives up after 10 s.
class BoxDriver final {
public:
    // Create the driver before the click that opens the box. That click returns only once the
    // modal box has closed, so the work inside the box has to come from a timer that fires in the
    // box's own event loop.
    BoxDriver(RecipientKind kind, QString typed) : m_names(namesOf(kind)), m_typed(std::move(typed))
    {
        m_poll.setInterval(5);
        // The timer is also the context object, so the connection ends with it. The lambda holds
        // this, and the timer member keeps the driver from being copied away from under it.
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this] { step(); });
        m_poll.start();
    }

    BoxRun run;

private:
    void step()
    {
        // On most ticks there is no box, or another modal one such as a warning is on top.
        // Comparing the object name keeps the driver from touching a box that is not its own.
        QWidget *box = QApplication::activeModalWidget();
        if (!box || box->objectName() != QLatin1String(m_names.box))
            return;
        auto *field = child<QLineEdit>(box, m_names.field);
        if (!run.seen) {
            run.seen = true;
            run.title = box->windowTitle();
            run.startText = field->text();
            run.parent = box->parentWidget();
            // A null string asks for Cancel, while an empty one is a real entry: nothing is typed
            // and OK is pressed. The data rows therefore write QString() for the first and "" for
            // the second.
            if (m_typed.isNull()) {
                child<QPushButton>(box, m_names.cancel)->click();
                return;
            }
            field->clear();
            // The text goes in as key presses, so the field can turn characters away as it does
            // for a user. setText would bypass a validator.
            QTest::keyClicks(field, m_typed);
            // A warning box it raises runs its own loop, answered by a BoxAnswerer; this
            // timer does not fire again until the click has returned.
            child<QPushButton>(box, m_names.ok)->click();
            return;
        }
        // Still open after OK: the entry was refused.
        run.stayedOpen = true;
        run.fieldAfter = field->text();
        run.placeholder = field->placeholderText();
        child<QPushButton>(box, m_names.cancel)->click();
    }

    Names m_names;
    QString m_typed;
    QTimer m_poll;
};

void clickRow(QTableWidget *table, int row)
{
    // visualItemRect gives the cell in viewport coordinates, so the click goes to the viewport and
    // not to the table. The row needs an item in column 0, and the table should be shown first so
    // that the cell has its place.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
}

} // namespace

// Lets the enum be stored in a QVariant, which addColumn and QFETCH rely on. It has to stand
// outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(RecipientKind)

class RecipientListEditorTest : public QObject {
    Q_OBJECT
private slots:
    void edits_data();
    void edits();
    void buttonsWaitForARow_data();
    void buttonsWaitForARow();
    void deletedLastRowThenModifyAppends_data();
    void deletedLastRowThenModifyAppends();
};

void RecipientListEditorTest::edits_data()
{
    QTest::addColumn<RecipientKind>("kind");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("action");   // add, modify, delete
    QTest::addColumn<int>("row");          // clicked before the action; -1 none
    QTest::addColumn<QString>("typed");    // null: the box is cancelled
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("warning");  // the refusal's box text, if any
    QTest::addColumn<bool>("modifyOnAfter");

    const RecipientKind mail = RecipientKind::Email;
    const RecipientKind phone = RecipientKind::Phone;
    const QStringList mails{"a@example.com", "b@example.com"};
    const QStringList phones{"111", "2222"};
    const QString none;
    // The add rows click no row beforehand, so Modify and Delete are off before the action and
    // must still be off after it.
    QTest::newRow("e-mail add") << mail << mails << "add" << -1 << "c@example.com"
                                << QStringList{"a@example.com", "b@example.com", "c@example.com"}
                                << "Add Email Address" << none << false;
    QTest::newRow("e-mail modify") << mail << mails << "modify" << 1 << "z@example.org"
                                   << QStringList{"a@example.com", "z@example.org"} << "Modify Email Address" << none
                                   << true;
    QTest::newRow("e-mail delete") << mail << mails << "delete" << 0 << "" << QStringList{"b@example.com"} << ""
                                   << none << true;
    // The domain has no dot, which is enough for the address to be refused.
    QTest::newRow("e-mail bad address refused") << mail << mails << "add" << -1 << "c@localhost" << mails
                                                << "Add Email Address" << "The form of address is error !" << false;
    QTest::newRow("e-mail duplicate refused") << mail << mails << "add" << -1 << "b@example.com" << mails
                                              << "Add Email Address" << " Repeat address!" << false;
    QTest::newRow("e-mail modify into a duplicate refused") << mail << mails << "modify" << 0 << "b@example.com"
                                                            << mails << "Modify Email Address" << " Repeat address!"
                                                            << true;
    QTest::newRow("e-mail add cancelled") << mail << mails << "add" << -1 << QString() << mails
                                          << "Add Email Address" << none << false;
    QTest::newRow("phone add") << phone << phones << "add" << -1 << "333" << QStringList{"111", "2222", "333"}
                               << "Add Phone Number" << none << false;
    QTest::newRow("phone modify") << phone << phones << "modify" << 0 << "444" << QStringList{"444", "2222"}
                                  << "Modify Phone Number" << none << true;
    // Row 1 was the last one. Modify stays on although the remembered row now lies past the end;
    // deletedLastRowThenModifyAppends follows that state further.
    QTest::newRow("phone delete") << phone << phones << "delete" << 1 << "" << QStringList{"111"} << "" << none
                                  << true;
    // The letter is dropped while typing, so "6a6" leaves "66" in the field, and OK accepts that.
    QTest::newRow("phone letters never typed") << phone << phones << "add" << -1 << "6a6"
                                               << QStringList{"111", "2222", "66"} << "Add Phone Number" << none
                                               << false;
    // The field stops at 15 digits. The last "6" is lost and the number without it is accepted,
    // with no warning.
    QTest::newRow("phone sixteenth digit never typed") << phone << phones << "add" << -1 << "1234567890123456"
                                                       << QStringList{"111", "2222", "123456789012345"}
                                                       << "Add Phone Number" << none << false;
    // An empty number is refused without a warning box. The message appears as the field's
    // placeholder instead, which edits() checks near its end.
    QTest::newRow("phone empty refused") << phone << phones << "add" << -1 << "" << phones << "Add Phone Number"
                                         << none << false;
    QTest::newRow("phone duplicate refused") << phone << phones << "add" << -1 << "2222" << phones
                                             << "Add Phone Number" << "The telephone number repeat!" << false;
    QTest::newRow("phone modify cancelled") << phone << phones << "modify" << 1 << QString() << phones
                                            << "Modify Phone Number" << none << true;
}

void RecipientListEditorTest::edits()
{
    QFETCH(RecipientKind, kind);
    QFETCH(QStringList, start);
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, title);
    QFETCH(QString, warning);
    QFETCH(bool, modifyOnAfter);
    const Names names = namesOf(kind);

    QWidget page;
    // The page is declared first, so the editor is destroyed before its parent and takes itself
    // off the page. The other way round, the page would delete an object that lives on the stack.
    RecipientListEditor editor(kind, &page);
    editor.setList(start);
    // The spy starts after setList, so that filling the list cannot count as an edit.
    QSignalSpy edited(&editor, &RecipientListEditor::listEdited);
    page.show();
    auto *table = child<QTableWidget>(&editor, names.table);
    if (row >= 0)
        clickRow(table, row);
    auto *modify = child<QPushButton>(&editor, names.modify);
    // Modify is on exactly when a row was clicked. This matters for the action too, since click()
    // does nothing on a disabled button.
    QCOMPARE(modify->isEnabled(), row >= 0);

    // Both helpers must exist before the button is pressed, because the press does not return
    // until the boxes are closed. The warning about the form of an address is answered with Yes,
    // the others with OK.
    BoxAnswerer boxes(warning.startsWith("The form") ? QStringLiteral("&Yes") : QStringLiteral("OK"));
    BoxDriver driver(kind, typed);
    const char *button = action == "add" ? names.add : action == "modify" ? names.modify : names.remove;
    child<QPushButton>(&editor, button)->click();

    QCOMPARE(editor.list(), after);
    QCOMPARE(table->rowCount(), after.size());
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(table->item(i, 0)->text(), after.at(i));
    // An edit that changes the list signals once and carries the whole new list. A refused or
    // cancelled one leaves the list equal to start and signals nothing.
    QCOMPARE(edited.size(), after == start ? 0 : 1);
    if (!edited.isEmpty())
        QCOMPARE(edited.at(0).at(0).toStringList(), after);
    QCOMPARE(modify->isEnabled(), modifyOnAfter);
    QCOMPARE(child<QPushButton>(&editor, names.remove)->isEnabled(), modifyOnAfter);

    if (action == "delete") {
        QVERIFY(!driver.run.seen);
        return;
    }
    QVERIFY2(driver.run.seen, "the entry box never showed");
    QCOMPARE(driver.run.title, title);
    // Both boxes, "Modify" included, sit on the page's window.
    QCOMPARE(driver.run.parent, &editor);
    QCOMPARE(driver.run.parent->window(), &page);
    // Modify opens with the text of the clicked row, Add with an empty field.
    QCOMPARE(driver.run.startText, action == "modify" ? start.at(row) : QString());
    // An unchanged list alone could also mean Cancel, which is the null typed. Both conditions
    // together single out the refusals, and for those alone the box must have stayed open.
    const bool refused = !typed.isNull() && after == start;
    QCOMPARE(driver.run.stayedOpen, refused);
    if (warning.isEmpty()) {
        QVERIFY(boxes.seen.isEmpty());
    } else {
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).text, warning);
    }
    if (refused && kind == RecipientKind::Phone && typed.isEmpty())
        QCOMPARE(driver.run.placeholder, QStringLiteral("Please input the phone number!"));
    // A refused address leaves the field as the run began it.
    if (refused && warning.startsWith("The form"))
        QCOMPARE(driver.run.fieldAfter, driver.run.startText);
}

void RecipientListEditorTest::buttonsWaitForARow_data()
{
    QTest::addColumn<RecipientKind>("kind");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("e-mail") << RecipientKind::Email << QStringList{"a@example.com"};
    QTest::newRow("phone") << RecipientKind::Phone << QStringList{"111"};
    QTest::newRow("e-mail, empty list") << RecipientKind::Email << QStringList{};
    QTest::newRow("phone, empty list") << RecipientKind::Phone << QStringList{};
}

void RecipientListEditorTest::buttonsWaitForARow()
{
    QFETCH(RecipientKind, kind);
    QFETCH(QStringList, list);
    const Names names = namesOf(kind);
    RecipientListEditor editor(kind);
    editor.setList(list);
    editor.show();
    auto *modify = child<QPushButton>(&editor, names.modify);
    auto *remove = child<QPushButton>(&editor, names.remove);
    QVERIFY(!modify->isEnabled());
    QVERIFY(!remove->isEnabled());
    // The rows with an empty list have nothing to click, so they check only that the buttons stay
    // off.
    if (!list.isEmpty()) {
        clickRow(child<QTableWidget>(&editor, names.table), 0);
        QVERIFY(modify->isEnabled());
        QVERIFY(remove->isEnabled());
    }
    // A fresh list turns them off again.
    editor.setList(list);
    QVERIFY(!modify->isEnabled());
    QVERIFY(!remove->isEnabled());
}

void RecipientListEditorTest::deletedLastRowThenModifyAppends_data()
{
    QTest::addColumn<RecipientKind>("kind");
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("typed");
    QTest::newRow("e-mail") << RecipientKind::Email << QStringList{"a@example.com", "b@example.com"}
                            << "c@example.com";
    QTest::newRow("phone") << RecipientKind::Phone << QStringList{"111", "2222"} << "333";
}

void RecipientListEditorTest::deletedLastRowThenModifyAppends()
{
    QFETCH(RecipientKind, kind);
    QFETCH(QStringList, start);
    QFETCH(QString, typed);
    const Names names = namesOf(kind);
    RecipientListEditor editor(kind);
    editor.setList(start);
    editor.show();
    // Row 1 is the last of the two, so the deletion leaves one entry while the editor still
    // remembers row 1.
    clickRow(child<QTableWidget>(&editor, names.table), 1);
    auto *remove = child<QPushButton>(&editor, names.remove);
    remove->click();
    QCOMPARE(editor.list(), QStringList{start.at(0)});
    // The row now lies past the end: Delete does nothing, Modify starts empty and appends.
    remove->click();
    QCOMPARE(editor.list(), QStringList{start.at(0)});
    BoxDriver driver(kind, typed);
    child<QPushButton>(&editor, names.modify)->click();
    // A disabled button would ignore the click and no box would open, so this also shows that
    // Modify was still on after both deletions.
    QVERIFY(driver.run.seen);
    QCOMPARE(driver.run.startText, QString());
    // With "111" and "2222" at the start, "2222" is deleted and "333" entered through Modify,
    // which gives "111", "333": the entry is added at the end and no other row is replaced.
    QCOMPARE(editor.list(), (QStringList{start.at(0), typed}));
    // An append leaves Modify waiting for a row again.
    QVERIFY(!child<QPushButton>(&editor, names.modify)->isEnabled());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(RecipientListEditorTest)
#include "tst_recipientlisteditor.moc"
