// The last-shutdown report offscreen on real close_file.db files: no file, a pass that
// closed and saved windows, a pass that found none, tables missing, and titles with
// quotes and non-Latin letters shown as stored.

#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "core/apppaths.h"
#include "power/closedialog.h"

namespace {
// Writes the tables as the closing pass does; a table given as null is left out.
void writeCloseFile(const QStringList &time, const QStringList &closed, const QStringList &saved)
{
    {
        // The inner block ends the life of db and q before removeDatabase() runs below. Qt warns
        // that a connection is still in use, and its queries stop working, when handles outlive
        // the removal. The connection has its own name, so it stays apart from the dialog's
        // "closedlg".
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(appPaths[closeFileDbPath]);
        QVERIFY(db.open());
        QSqlQuery q(db);
        auto table = [&](const QString &name, const QString &column, const QStringList &rows) {
            // A list holding just "<no table>" skips the create, while an empty list still makes a
            // table without rows, so the two cases give the dialog different files to read.
            if (rows.size() == 1 && rows.first() == "<no table>")
                return;
            // SQL cannot bind table or column names, so those go into the statement text. The rows
            // are bound, which stores a title such as Bob's "final" draft.odt unchanged, with no
            // escaping of its quotes.
            QVERIFY(q.exec(QString("create table %1(%2 varchar)").arg(name, column)));
            for (const QString &r : rows) {
                QVERIFY(q.prepare(QString("insert into %1 values (?)").arg(name)));
                q.addBindValue(r);
                QVERIFY(q.exec());
            }
        };
        table("time", "time", time);
        table("closedfile", "name", closed);
        table("savedfile", "name", saved);
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
}

// Returns the row texts from top to bottom, so comparing the result with a list checks the order
// as well as the content. The name must belong to an existing list widget, as the pointer is used
// directly.
QStringList items(CloseDialog &d, const char *name)
{
    QStringList out;
    auto *list = d.findChild<QListWidget *>(name);
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QString label(CloseDialog &d, const char *name)
{
    return d.findChild<QLabel *>(name)->text();
}
} // namespace

class CloseDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void noFile();
    void report_data();
    void report();
    void okCloses();

private:
    // Replaced by init() before each test, which deletes the previous directory with its database,
    // so no test sees the file of another.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void CloseDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The paths have to be derived first, because the next line takes the folder from appPaths.
    // SQLite creates a missing database file but not a missing folder, hence the mkpath().
    derivePaths(m_dir->path());
    QVERIFY(QDir().mkpath(QFileInfo(appPaths[closeFileDbPath]).absolutePath()));
}

void CloseDialogTest::noFile()
{
    QVERIFY(!QFile::exists(appPaths[closeFileDbPath]));
    CloseDialog d(nullptr);
    QCOMPARE(label(d, "time"), QString());
    QCOMPARE(label(d, "numberofclosedfile"), "0");
    QCOMPARE(label(d, "numberofsavedfile"), "0");
    QCOMPARE(items(d, "closedfileListWidget"), QStringList());
    QCOMPARE(items(d, "savedfileListWidget"), QStringList());
    // The dialog is still alive here, so it must have dropped its connection once it had read the
    // file and not just on destruction.
    QVERIFY(!QSqlDatabase::contains("closedlg"));
    // The driver leaves an empty file behind.
    QVERIFY(QFile::exists(appPaths[closeFileDbPath]));
}

void CloseDialogTest::report_data()
{
    QTest::addColumn<QStringList>("time");
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QString>("shownTime");

    const QStringList none{"<no table>"};
    QTest::newRow("three closed, one saved")
        << QStringList{"2024-05-08 22:00:03"}
        << QStringList{"notes.txt - gedit", "Budget 2024.ods - LibreOffice Calc", "Terminal"}
        << QStringList{"notes.txt - gedit"} << "2024-05-08 22:00:03";
    QTest::newRow("quotes and non-Latin titles")
        << QStringList{"2024-05-09 07:15:00"}
        << QStringList{"Bob's \"final\" draft.odt", "Отчёт за май.odt", "报告.txt — 编辑器"}
        << QStringList{"Bob's \"final\" draft.odt", "報告.txt"} << "2024-05-09 07:15:00";
    QTest::newRow("nothing to close") << QStringList{"2024-05-10 18:00:00"} << QStringList()
                                      << QStringList() << "2024-05-10 18:00:00";
    // Two rows in insertion order: the label has to show 2024-05-02 09:00:00, the later one.
    QTest::newRow("last time row wins")
        << QStringList{"2024-05-01 08:00:00", "2024-05-02 09:00:00"} << QStringList{"A"}
        << QStringList() << "2024-05-02 09:00:00";
    QTest::newRow("no tables yet") << none << none << none << "";
    QTest::newRow("markup in a damaged file")
        << QStringList{"<img src=\"missing.png\">"} << QStringList{"<b>A</b>"} << QStringList()
        << "<img src=\"missing.png\">";
}

void CloseDialogTest::report()
{
    QFETCH(QStringList, time);
    QFETCH(QStringList, closed);
    QFETCH(QStringList, saved);
    writeCloseFile(time, closed, saved);

    CloseDialog d(nullptr);
    QTEST(label(d, "time"), "shownTime");
    // QLabel::text() returns the string as it was set, whatever the format, so the comparison
    // above would pass even if the tags were rendered. The format check covers that.
    QCOMPARE(d.findChild<QLabel *>("time")->textFormat(), Qt::PlainText);
    // A missing table has to look like an empty one: count 0 and no rows. value(0) gives an empty
    // string for an empty list, so a row without titles passes through here without an index
    // error.
    const QStringList closedShown = closed.value(0) == "<no table>" ? QStringList() : closed;
    const QStringList savedShown = saved.value(0) == "<no table>" ? QStringList() : saved;
    QCOMPARE(label(d, "numberofclosedfile"), QString::number(closedShown.size()));
    QCOMPARE(label(d, "numberofsavedfile"), QString::number(savedShown.size()));
    QCOMPARE(items(d, "closedfileListWidget"), closedShown);
    QCOMPARE(items(d, "savedfileListWidget"), savedShown);
    QVERIFY(!QSqlDatabase::contains("closedlg"));
}

// OK ends the modal run that the main window starts, and only that: the report is read,
// never written, so the file stays byte for byte as the closing pass left it and the next
// look shows the same pass.
void CloseDialogTest::okCloses()
{
    writeCloseFile({"2024-05-08 22:00:03"}, {"notes.txt - gedit", "Terminal"}, {"notes.txt - gedit"});
    QFile file(appPaths[closeFileDbPath]);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(!before.isEmpty());
    const QDir folder = QFileInfo(file).absoluteDir();
    // The folder is listed as well as the file read, so that a journal or other file left beside
    // the database would show up.
    const QStringList filesBefore = folder.entryList(QDir::Files);

    {
        CloseDialog d(nullptr);
        auto *ok = d.findChild<QPushButton *>("pushButton");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        bool clicked = false;
        bool wasVisible = false;
        // exec() blocks, so the click is queued beforehand and runs once the dialog's event loop
        // has started. The captured locals outlive it, because exec() returns within this block.
        QTimer::singleShot(0, &d, [&] {
            wasVisible = d.isVisible();
            clicked = true;
            ok->click();
        });
        // Should OK not end the run, this ends it with a result OK never gives.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &d, [&d] { d.done(-7); });
        watchdog.start(10000);
        const int result = d.exec();
        QVERIFY(clicked);
        QVERIFY(wasVisible);
        QVERIFY(result != -7);
        QVERIFY(!d.isVisible());
        // Still showing what it read.
        QCOMPARE(label(d, "time"), QStringLiteral("2024-05-08 22:00:03"));
        // The outer parentheses keep the preprocessor from splitting the list at its comma into
        // extra macro arguments.
        QCOMPARE(items(d, "closedfileListWidget"), (QStringList{"notes.txt - gedit", "Terminal"}));
    }

    QVERIFY(!QSqlDatabase::contains("closedlg"));
    QCOMPARE(folder.entryList(QDir::Files), filesBefore);
    // Opened and read anew after the dialog is gone, so the bytes compared are those on disk now.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();

    CloseDialog again(nullptr);
    QCOMPARE(label(again, "time"), QStringLiteral("2024-05-08 22:00:03"));
    QCOMPARE(label(again, "numberofclosedfile"), QStringLiteral("2"));
    QCOMPARE(label(again, "numberofsavedfile"), QStringLiteral("1"));
    QCOMPARE(items(again, "closedfileListWidget"), (QStringList{"notes.txt - gedit", "Terminal"}));
    QCOMPARE(items(again, "savedfileListWidget"), QStringList{"notes.txt - gedit"});
}

QTEST_MAIN(CloseDialogTest)
#include "tst_closedialog.moc"
