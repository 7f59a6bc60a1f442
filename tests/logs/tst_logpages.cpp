/*
 * Drives the log window and its pages the way a user does, on fixture logs in a temporary program
 * folder, and checks what is shown, printed, saved and deleted. The first set-up writes logs for
 * the current month and day that the tests share, so a test that adds records or files there takes
 * them out again or uses a date of its own. Helpers above the class build pages by kind name,
 * write their logs and take snapshots of what they show. Modal dialogs are answered by objects or
 * timers set up before the click that opens them, since the click returns only after the dialog
 * has closed.
 */
#include <algorithm>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "core/apppaths.h"
#include "core/debugmemory.h"
#include "core/settingsrecords.h"
#include "core/vocabulary.h"
#include "link/commtrace.h"
#include "logs/cleardialog.h"
#include "logs/eventlogpage.h"
#include "logs/logfilereader.h"
#include "logs/logprintjob.h"
#include "logs/logwindow.h"
#include "logs/singlephaseanalogpage.h"
#include "logs/smslogpage.h"
#include "logs/threephaseanalogpage.h"
#include "logs/tracepage.h"
#include "platform/fakeplatform.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/logfixtures.h"
#include "tests/support/pdftext.h"
#include "tests/support/spoolprinter.h"
#include "tests/support/waitfor.h"
#include "widgets/tablewidget.h"

namespace {

// The "temp_data" lines of the debug output while a page saves.
QStringList &savedDebugLines()
{
    // Held in a function-local static so that the message handler, a plain function that can
    // capture nothing, and the test can both reach it. The test clears it before each save.
    static QStringList lines;
    return lines;
}

// Installed just around a save. While it is in place it swallows the other messages too, as it
// passes nothing on to the handler it replaced.
void keepTempData(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtDebugMsg && text.startsWith(QLatin1String("temp_data")))
        savedDebugLines() << text;
}

// A month of events every 20 s from the 1st, 00:00:00, codes 0 to 39 in turn, written
// in one transaction.
bool writeEventMonth(const QDate &month, int count)
{
    // The records lie 20 s apart on the first day of the month, so a day has room for 86400 / 20 =
    // 4320 before QTime wraps past midnight and times repeat. The 3000 used for the long month end
    // at 2999 * 20 = 59980 s, which is 16:39:40. Without the surrounding transaction SQLite would
    // commit each insert by itself, which makes thousands of them slow.
    const QString file = appPaths[alarmLogDir] + "/SphUPSAlarm" + month.toString(QStringLiteral("yyyyMM")) + ".db";
    const QString ym = month.toString(QStringLiteral("yyyy-MM"));
    QStringList statements{QStringLiteral("begin")};
    for (int i = 0; i < count; ++i)
        statements << QStringLiteral("insert into data values('%1-01 %2',%3)")
                          .arg(ym, QTime(0, 0).addSecs(i * 20).toString(QStringLiteral("hh:mm:ss")))
                          .arg(i % 40);
    statements << QStringLiteral("commit");
    // The first call, with no events, makes the table; the second fills it. The inserts are
    // skipped when the table could not be made.
    return writeEventLog(file, {}) && execAllOnLog(file, statements);
}

} // namespace

namespace {
// Sets the UPS type that decides which tabs the log window gets. Call it before the window is
// built. The configuration is guarded by a lock, so the write lock is taken here as well.
void setMode(int mode)
{
    QWriteLocker lock(&commConfig.lock);
    commConfig.DeviceComMode = mode;
}

// Sets the reload interval of the data pages in seconds: 10 gives a timer of 10000 ms. It is
// shared by the tests, so one that changes it puts it back to 10.
void setPInterval(int seconds)
{
    QWriteLocker lock(&sysConfig.lock);
    sysConfig.PInterval = seconds;
}

// Reads the text on screen, not the rows the page holds. The row counts within the page of the
// table shown, so row 0 is the first visible record. A cell without an item gives an empty text,
// the same as a cell with an empty text.
QString cell(QWidget *page, int row, int column)
{
    auto *t = page->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QTableWidgetItem *item = t ? t->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

// The names must be push buttons of the page, since the pointer found is used without a check.
// Object names are matched exactly, upper and lower case included.
bool buttonsEnabled(QWidget *page, const QStringList &names)
{
    for (const QString &n : names)
        if (!page->findChild<QPushButton *>(n)->isEnabled())
            return false;
    return true;
}

// Not the opposite of the function above: when some of the buttons are enabled and some are not,
// both return false, so neither test lets a mixed state pass.
bool buttonsDisabled(QWidget *page, const QStringList &names)
{
    for (const QString &n : names)
        if (page->findChild<QPushButton *>(n)->isEnabled())
            return false;
    return true;
}

// A dated page of one kind, its refresh slot, the table its file holds and a record of it
// at a given time (i numbers the record).
struct PageKind {
    QString name;
    // The bare slot name, without brackets or arguments, because it is called by name through the
    // meta-object.
    const char *refreshSlot;
    // An index into appPaths, not a path.
    int folder;
    QString prefix;
    QString dateFormat;
    QDate date;
    QString table;
    // Returns the SQL insert statement for the record, ready to run on the log; the number i keeps
    // records with the same time apart.
    std::function<QString(const QString &time, int i)> record;
};

// Any name but "event", "sms" and "single" gives the three-phase page, so a misspelt kind is not
// reported here.
std::unique_ptr<DatedLogPage> makePage(const QString &name)
{
    if (name == QLatin1String("event"))
        return std::make_unique<EventLogPage>();
    if (name == QLatin1String("sms"))
        return std::make_unique<SmsLogPage>();
    if (name == QLatin1String("single"))
        return std::make_unique<SinglePhaseAnalogPage>();
    return std::make_unique<ThreePhaseAnalogPage>();
}

// The controls of a dated page by their object names, and what its files look like.
struct DatedControls {
    const char *date;
    const char *clear;
    const char *print;
    const char *save;
    int folder;
    // A log's file name is the prefix, the date in the form below and ".db", such as
    // SphUPSAlarm202405.db.
    QString prefix;
    QString fileFormat;     // of the date in a file name
    QString captionFormat;  // of the date in the printed caption
    QString csvName;        // offered by Save As; %1 the date
    QDate other;            // a date with a file of its own
};

// Event and SMS logs are kept by month and the data logs by day, so the other date lies two months
// or two days back: far enough to need another file. It stays clear of the months three, four and
// seven back that other tests use. The object names are spelt as the widgets have them, which is
// why TPh and Tph both occur.
DatedControls controlsOf(const QString &kind)
{
    const QDate monthBack = QDate::currentDate().addMonths(-2);
    const QDate dayBack = QDate::currentDate().addDays(-2);
    if (kind == QLatin1String("event"))
        return {"SphEventDateEdit", "SphEventClearBtn", "SphEventPrintBtn", "SphEventSaveBtn", alarmLogDir,
                "SphUPSAlarm", "yyyyMM", "yyyy-MM", "SPhEventLog%1.csv", monthBack};
    if (kind == QLatin1String("sms"))
        return {"SphSMSDateTimeEdit", "SphSMSClearBtn", "SphSMSPrintBtn", "SphSMSSaveBtn", alarmLogDir,
                "sms_log_s", "yyyyMM", "yyyy-MM", "SPhSMSLog%1.csv", monthBack};
    if (kind == QLatin1String("single"))
        return {"SphAnalogDateTimeEdit", "SphAnalogClearBtn", "SphAnalogPrintBtn", "SphAnalogSaveBtn", analogLogDir,
                "SphUPSAnalog", "yyyyMMdd", "yyyy-MM-dd", "SPhAnalogLog%1.csv", dayBack};
    return {"TphAnalogDateTimeEdit", "TPhAnalogClearBtn", "TphAnalogPrintBtn", "TphAnalogSaveBtn", analogLogDir,
            "TphUPSAnalog", "yyyyMMdd", "yyyy-MM-dd", "TPhAnalogLog%1.csv", dayBack};
}

// The print names of the three-phase page's columns, in column order.
QStringList threePhasePrintNames()
{
    // There are 21 names, one for each column, and tests compare them by index, so the order must
    // follow the page's columns. They carry no units; those appear in the window's headers.
    return {"Date/Time",   "InputVoltR",      "InputVoltS",    "InputVoltT",      "BypassVoltR",
            "BypassVoltS", "BypassVoltT",     "OutputVoltR",   "OutputVoltS",     "OutputVoltT",
            "LoadR",       "LoadS",           "LoadT",         "BatteryVolt",     "BatteryCapacity",
            "BatRemainTime", "BatDisChargeCur", "Temperature", "InputFreq",       "BypassFreq",
            "OutputFreq"};
}

// Writes the page's file for the date with the given record times.
bool writePageFile(const QString &kind, const QString &file, const QStringList &times)
{
    // The records are written in the order given, so a caller can hand over times out of order to
    // see the page sort them. The index of a time serves as its event code. The data logs get 10
    // columns for the single-phase page and 21 for the three-phase one.
    if (kind == QLatin1String("event")) {
        QList<QPair<QString, QString>> events;
        for (int i = 0; i < times.size(); ++i)
            events.append({times.at(i), QString::number(i)});
        return writeEventLog(file, events);
    }
    if (kind == QLatin1String("sms")) {
        QList<QStringList> records;
        for (int i = 0; i < times.size(); ++i)
            records.append({times.at(i), QStringLiteral("+4917%1").arg(i), QString::number(i), "1"});
        return writeSmsLog(file, records);
    }
    return writeAnalogLog(file, kind == QLatin1String("single") ? 10 : 21, times);
}

// The lines of a text file, without the empty last one.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Empty lines are dropped wherever they stand, and a quoted line break would split its record
    // in two, so this suits texts without either. A file that cannot be opened gives an empty
    // list, which then fails the caller's check on the number of lines.
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Answers a Save As chooser with the path, noting the name it offered.
std::function<void(QFileDialog *)> saveTo(const QString &path, QString *offered)
{
    // The chooser is answered later, while the click that opened it is still running, so the
    // string behind the pointer must live until then. The offered name has to be read before the
    // path is selected, because the selection replaces it.
    return [path, offered](QFileDialog *dialog) {
        *offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(path);
        // QFileDialog's own accept, which is protected there.
        static_cast<QDialog *>(dialog)->accept();
    };
}

// What a page shows: every row, the cells on screen, the drop-down and the page shown.
struct PageView {
    LogRows rows;
    // The cells of the visible page, row by row, with "(none)" where no item exists.
    QStringList cells;
    int pages = 0;
    // The zero-based page on screen; -1 is what an empty drop-down reports.
    int current = -1;
    bool buttons = false;
};

PageView viewOf(DatedLogPage *page)
{
    // Takes rows and cells separately because they can differ: a refresh might update the rows
    // held and leave old texts on screen. An absent item is noted as "(none)", so it does not
    // compare equal to an item with an empty text.
    PageView v;
    v.rows = page->table()->rows;
    auto *t = page->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            v.cells << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("(none)"));
    auto *pages = page->table()->findChild<QComboBox *>();
    v.pages = pages->count();
    v.current = pages->currentIndex();
    const QList<QPushButton *> buttons = page->findChildren<QPushButton *>();
    // One disabled push button is enough to make this false. The arrow buttons of the table are
    // tool buttons and do not count.
    v.buttons = std::all_of(buttons.cbegin(), buttons.cend(), [](QPushButton *b) { return b->isEnabled(); });
    return v;
}
}

// The log window and its pages on fixture log files in a temporary program folder.
class TestLogPages : public QObject {
    Q_OBJECT
private:
    // The program folder for the whole run, deleted with the test object. The logs written into it
    // by initTestCase serve many tests.
    QTemporaryDir m_dir;
    // Stands in for the system. Its free and total disk space are plain fields that a test sets
    // before it opens a window.
    std::unique_ptr<FakePlatform> m_platform;
    QString m_month;   // this month as yyyyMM
    QString m_today;   // yyyyMMdd

private slots:
    // The order matters: derivePaths fills appPaths from the temporary folder, and the folders and
    // logs made afterwards are addressed through it. The event texts come before any page is
    // opened, since the pages show them in place of the codes.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        derivePaths(m_dir.path());
        QVERIFY(QDir().mkpath(appPaths[alarmLogDir]));
        QVERIFY(QDir().mkpath(appPaths[analogLogDir]));
        QVERIFY(QDir().mkpath(appPaths[dataFolder]));
        eventTexts = fixtureEventTexts();
        m_platform = std::make_unique<FakePlatform>();
        // A shift by 30 turns the number into GiB: 1 GiB free of 100, well above the limit at
        // which the window warns.
        m_platform->diskSpace.availableBytes = quint64(1) << 30;
        m_platform->diskSpace.totalBytes = quint64(100) << 30;
        m_month = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
        m_today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        setPInterval(10);

        // 23 events of this month, written out of order; codes 95 and up have no text.
        const QString ym = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        QList<QPair<QString, QString>> events;
        for (int i = 0; i < 23; ++i) {
            // As 7 and 23 share no factor, the 23 events fall on 23 different days: i = 0 on day
            // 1, i = 1 on day 8, i = 13 on day 23, since 91 % 23 = 22. The file order is therefore
            // not the date order. Day 23 is the highest, so the dates exist in every month.
            const int day = 1 + (i * 7) % 23;
            events.append({QStringLiteral("%1-%2 10:00:00").arg(ym).arg(day, 2, 10, QLatin1Char('0')),
                           QString::number(i == 5 ? 120 : i)});
        }
        QVERIFY(writeEventLog(appPaths[alarmLogDir] + "/SphUPSAlarm" + m_month + ".db", events));
        QVERIFY(writeSmsLog(appPaths[alarmLogDir] + "/sms_log_s" + m_month + ".db",
                            {{ym + "-02 09:00:00", "+491701234567", "3", "1"},
                             {ym + "-04 18:30:00", "+491709999999", "75", "0"}}));
        const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // The middle time comes first and the oldest last, so a page that showed the file order
        // would not be newest first.
        QVERIFY(writeAnalogLog(appPaths[analogLogDir] + "/SphUPSAnalog" + m_today + ".db", 10,
                               {day + " 00:00:30", day + " 00:01:00", day + " 00:00:00"}));
        QVERIFY(writeAnalogLog(appPaths[analogLogDir] + "/TphUPSAnalog" + m_today + ".db", 21,
                               {day + " 08:00:00", day + " 09:00:00"}));
        // A long month for the prints stopped part-way: they stop after a few of its sheets.
        QVERIFY(writeEventMonth(QDate::currentDate().addMonths(-3), 3000));
    }

    void eventPageNewestFirstAndPages()
    {
        EventLogPage page;
        TableWidget *table = page.table();
        // Nothing is read before the page is first shown.
        QVERIFY(table->rows.isEmpty());
        // Showing the page loads the rows at once: the size is checked on the next line without a
        // turn of the event loop.
        page.show();
        QCOMPARE(table->rows.size(), 23);
        const QString ym = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        // Day 23 was written with i = 13 and day 1 with i = 0, hence E13 at the top and E0 at the
        // bottom.
        QCOMPARE(table->rows.first(), QVector<QString>({ym + "-23 10:00:00", "E13"}));
        QCOMPARE(table->rows.last(), QVector<QString>({ym + "-01 10:00:00", "E0"}));
        for (int i = 1; i < table->rows.size(); ++i)
            QVERIFY(table->rows.at(i - 1).at(0) > table->rows.at(i).at(0));
        // The code without a text shows an empty text: day 1 + 35 % 23 = 13.
        QCOMPARE(table->rows.at(10), QVector<QString>({ym + "-13 10:00:00", QString()}));
        QVERIFY(buttonsEnabled(&page, {"SphEventClearBtn", "SphEventPrintBtn", "SphEventSaveBtn"}));

        QCOMPARE(cell(&page, 0, 0), ym + "-23 10:00:00");
        // 23 rows at ten to a page make three pages. They start at rows 0, 10 and 20, which are
        // days 23, 13 and 3, and the last holds just days 3, 2 and 1; the row below them must be
        // blank and not keep a text of the page before.
        QCOMPARE(table->findChild<QComboBox *>()->count(), 3);
        table->findChildren<QToolButton *>().at(2)->click();   // ">"
        QCOMPARE(cell(&page, 0, 0), ym + "-13 10:00:00");
        table->findChildren<QToolButton *>().at(3)->click();   // ">|"
        QCOMPARE(cell(&page, 0, 0), ym + "-03 10:00:00");
        QCOMPARE(cell(&page, 2, 0), ym + "-01 10:00:00");
        QCOMPARE(cell(&page, 3, 0), QString());

        // A month without a file empties the table; going back fills it again.
        auto *field = page.findChild<QDateEdit *>(QStringLiteral("SphEventDateEdit"));
        // Next month has no log. The new date takes effect at once, and with no rows there is
        // nothing to clear, print or save, so the three buttons go off with them.
        field->setDate(QDate::currentDate().addMonths(1));
        QVERIFY(table->rows.isEmpty());
        QVERIFY(buttonsDisabled(&page, {"SphEventClearBtn", "SphEventPrintBtn", "SphEventSaveBtn"}));
        field->setDate(QDate::currentDate());
        QCOMPARE(table->rows.size(), 23);
        QVERIFY(buttonsEnabled(&page, {"SphEventClearBtn", "SphEventPrintBtn", "SphEventSaveBtn"}));
    }

    void dataAndSmsPages()
    {
        // Set before the page is made and shown, so that its timer starts with this value.
        setPInterval(0);
        SinglePhaseAnalogPage sph;
        sph.show();
        QCOMPARE(sph.table()->rows.size(), 3);
        QCOMPARE(sph.table()->rows.first().size(), 10);
        QVERIFY(sph.table()->rows.at(0).at(0).endsWith(" 00:01:00"));
        QVERIFY(sph.table()->rows.at(2).at(0).endsWith(" 00:00:00"));
        // A hand-edited interval below a second still waits a second between reloads.
        QCOMPARE(sph.refreshTimer()->interval(), 1000);
        QVERIFY(sph.refreshTimer()->isActive());
        sph.hide();
        QVERIFY(!sph.refreshTimer()->isActive());
        // Back to the value the other tests expect; the three-phase page below turns it into 10000
        // ms.
        setPInterval(10);

        ThreePhaseAnalogPage tph;
        tph.show();
        QCOMPARE(tph.table()->rows.size(), 2);
        QCOMPARE(tph.table()->rows.first().size(), 21);
        QVERIFY(tph.table()->rows.first().at(0).endsWith(" 09:00:00"));
        QCOMPARE(tph.refreshTimer()->interval(), 10000);
        auto *field = tph.findChild<QDateTimeEdit *>(QStringLiteral("TphAnalogDateTimeEdit"));
        // No log was written for yesterday, so a data page, which goes by day and not by month,
        // comes up empty.
        field->setDate(QDate::currentDate().addDays(-1));
        QVERIFY(tph.table()->rows.isEmpty());
        QVERIFY(buttonsDisabled(&tph, {"TPhAnalogClearBtn", "TphAnalogPrintBtn", "TphAnalogSaveBtn"}));

        SmsLogPage sms;
        sms.show();
        const QString ym = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        // The fourth stored field, 1 or 0 in the fixture, is not shown: the rows have time, number
        // and the text for the event code, 75 as E75.
        QCOMPARE(sms.table()->rows, QVector<QVector<QString>>({{ym + "-04 18:30:00", "+491709999999", "E75"},
                                                               {ym + "-02 09:00:00", "+491701234567", "E3"}}));
        QVERIFY(buttonsEnabled(&sms, {"SphSMSClearBtn", "SphSMSPrintBtn", "SphSMSSaveBtn"}));
    }

    // Here the page's own timer does the reload, once a second, while the test waits in the event
    // loop. The new record is dated the 28th, later than the fixture's last day 23 and a day that
    // exists in every month, so it must come out on top.
    void pageReloadsNewRowsWhileShown()
    {
        const QString file = appPaths[alarmLogDir] + "/SphUPSAlarm" + m_month + ".db";
        EventLogPage page;
        page.show();
        QVERIFY(page.refreshTimer()->isActive());
        QCOMPARE(page.refreshTimer()->interval(), 1000);
        const QString ym = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
        QVERIFY(execOnLog(file, QStringLiteral("insert into data values('%1-28 23:00:00',7)").arg(ym)));
        WAIT_COMPARE(page.table()->rows.size(), 24, 10000);
        QCOMPARE(page.table()->rows.first(), QVector<QString>({ym + "-28 23:00:00", "E7"}));
        // The log is shared, and other tests count 23 rows in it.
        QVERIFY(execOnLog(file, QStringLiteral("delete from data where Time like '%-28 23:00:00'")));
    }

    // A refresh shows what a page opened afresh on the file shows, whatever was done to
    // the file; it reads nothing while the file is left alone, and only the added records
    // when they are newer than every row or dated before the newest.
    void refreshShowsWhatAFreshPageShows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("event page") << "event";
        QTest::newRow("three-phase data page") << "three";
        QTest::newRow("SMS page") << "sms";
    }

    void refreshShowsWhatAFreshPageShows()
    {
        QFETCH(QString, kind);
        // Seven months back, or 40 days for the data page, is a log that no other test touches, so
        // it can be changed, replaced and deleted here at will.
        const QDate month = QDate::currentDate().addMonths(-7);
        PageKind k;
        if (kind == QLatin1String("event")) {
            k = {kind, "RefreshSphEventInfo", alarmLogDir, "SphUPSAlarm", "yyyyMM", month, "data",
                 [](const QString &t, int i) { return QStringLiteral("insert into data values('%1',%2)").arg(t).arg(i % 99); }};
        } else if (kind == QLatin1String("sms")) {
            k = {kind, "RefreshSphSMSInfo", alarmLogDir, "sms_log_s", "yyyyMM", month, "sms",
                 [](const QString &t, int i) {
                     return QStringLiteral("insert into sms values('%1','+4917%2',%3,1)").arg(t).arg(i).arg(i % 99);
                 }};
        } else {
            k = {kind, "RefreshTphAnalogInfo", analogLogDir, "TphUPSAnalog", "yyyyMMdd", QDate::currentDate().addDays(-40), "data",
                 [](const QString &t, int i) {
                     // A record of the three-phase page is its time and 20 values; for i = 0 they
                     // begin with 200.1 and 200.2.
                     QStringList values{QLatin1Char('\'') + t + QLatin1Char('\'')};
                     for (int c = 1; c < 21; ++c)
                         values << QStringLiteral("'%1.%2'").arg(200 + i % 7).arg(c % 10);
                     return QStringLiteral("insert into data values(%1)").arg(values.join(','));
                 }};
        }
        const QString file = appPaths[k.folder] + QLatin1Char('/') + k.prefix + k.date.toString(k.dateFormat) + ".db";
        const QString day = k.date.toString(QStringLiteral("yyyy-MM-")) + QStringLiteral("05 ");
        auto at = [&](int second) { return day + QTime(0, 0).addSecs(second).toString(QStringLiteral("hh:mm:ss")); };
        // 25 records, two of them at one time.
        auto records = [&](int from, int count, int second) {
            QStringList sql{QStringLiteral("begin")};
            for (int i = 0; i < count; ++i)
                sql << k.record(at(second + i - (i == 3 ? 1 : 0)), from + i);
            sql << QStringLiteral("commit");
            return sql;
        };
        // The table is made by hand, so its column names and their number must match what the page
        // of this kind reads.
        QStringList columns{QStringLiteral("Time varchar"), QStringLiteral("AlarmString INTEGER")};
        if (kind == QLatin1String("sms")) {
            columns = QStringList{"time varchar", "user varchar", "event INTEGER", "flag INTEGER"};
        } else if (kind == QLatin1String("three")) {
            columns = QStringList{QStringLiteral("Time varchar")};
            for (int c = 1; c < 21; ++c)
                columns << QStringLiteral("V%1 varchar").arg(c);
        }
        QFile::remove(file);
        QVERIFY(execOnLog(file, QStringLiteral("create table %1(%2)").arg(k.table, columns.join(','))));
        QVERIFY(execAllOnLog(file, records(0, 25, 3600)));

        // The page opens on the current date first and is then sent to the date under test.
        std::unique_ptr<DatedLogPage> page = makePage(kind);
        page->show();
        page->findChild<QDateTimeEdit *>()->setDate(k.date);
        QCOMPARE(page->table()->rows.size(), 25);
        // The reader counts its reads, which tells how a refresh got its rows and not just what
        // they are. The counts go on growing, so the checks below compare with the value noted
        // before the first refresh.
        const LogFileReader &reader = page->fileReader();
        // Calls the slot by name, on the same thread, so it has run when the call returns. The
        // refresh thus comes exactly where the test wants it and does not wait for the timer.
        auto refresh = [&] { QVERIFY(QMetaObject::invokeMethod(page.get(), k.refreshSlot)); };
        // Opens a second page on the same log and compares everything visible. A failed comparison
        // returns from this lambda only: the test counts as failed, but the steps after the call
        // still run.
        auto sameAsFresh = [&] {
            std::unique_ptr<DatedLogPage> fresh = makePage(kind);
            fresh->show();
            fresh->findChild<QDateTimeEdit *>()->setDate(k.date);
            const PageView shown = viewOf(page.get());
            // A fresh page opens on its first page, so it is sent to the one the refreshed page
            // shows before the cells are compared.
            if (shown.current > 0)
                fresh->table()->jump_page(shown.current);
            const PageView afresh = viewOf(fresh.get());
            QCOMPARE(shown.rows, afresh.rows);
            QCOMPARE(shown.cells, afresh.cells);
            QCOMPARE(shown.pages, afresh.pages);
            QCOMPARE(shown.current, afresh.current);
            QCOMPARE(shown.buttons, afresh.buttons);
        };

        // Left alone: nothing read, the rows are the ones held.
        const int whole = reader.wholeReads();
        // The address of the held rows: if it is the same after three refreshes, the rows were not
        // replaced by an equal copy. constData is used because it does not detach the vector.
        const QVector<QString> *held = page->table()->rows.constData();
        for (int i = 0; i < 3; ++i)
            refresh();
        QCOMPARE(reader.wholeReads(), whole);
        QCOMPARE(reader.appendReads(), 0);
        QCOMPARE(reader.changeChecks(), 0);
        QCOMPARE(page->table()->rows.constData(), held);

        // Newer records, two at one time, while the second page is on screen.
        page->table()->jump_page(1);
        // Starting at 02:00:00, the 12 records are newer than the last one held, 01:00:24, so 25 +
        // 12 = 37 rows come from a single append read.
        QVERIFY(execAllOnLog(file, records(25, 12, 7200)));
        refresh();
        QCOMPARE(reader.appendReads(), 1);
        QCOMPARE(reader.wholeReads(), whole);
        QCOMPARE(page->table()->rows.size(), 37);
        sameAsFresh();
        QCOMPARE(viewOf(page.get()).current, 1);

        // A record deleted: read whole.
        QVERIFY(execOnLog(file, QStringLiteral("delete from %1 where rowid = 7").arg(k.table)));
        refresh();
        QCOMPARE(reader.wholeReads(), whole + 1);
        QCOMPARE(page->table()->rows.size(), 36);
        sameAsFresh();

        // Records dated before the newest (the clock went back), one at a time, the first
        // at a time held twice: only they are read.
        for (int i = 0; i < 2; ++i) {
            // The first pass adds a record at 3602 s, 01:00:02, where two are held already, the
            // second one at 3607 s, 01:00:07, where there is one. Both belong in the middle of the
            // list, so the reader has to place them by time and not just put them on top. The
            // count goes from 36 to 37 and then to 38.
            QVERIFY(execAllOnLog(file, records(37 + i, 1, 3602 + 5 * i)));
            refresh();
            QCOMPARE(reader.appendReads(), 2 + i);
            QCOMPARE(reader.wholeReads(), whole + 1);
            QCOMPARE(page->table()->rows.size(), 37 + i);
            sameAsFresh();
        }

        // Another file moved over it: read whole.
        const QString other = file + QStringLiteral(".new");
        QVERIFY(QFile::copy(file, other));
        // The copy keeps the row numbers up to 30 without the deleted 7, which makes 29 records.
        QVERIFY(execAllOnLog(other, {QStringLiteral("delete from %1 where rowid > 30").arg(k.table)}));
        // std::rename puts the new file in place of the old one in a single step; QFile::rename
        // refuses when the target exists.
        QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
        refresh();
        QCOMPARE(reader.wholeReads(), whole + 2);
        QCOMPARE(page->table()->rows.size(), 29);
        sameAsFresh();

        // Deleted: nothing shown; written again: shown.
        QVERIFY(QFile::remove(file));
        // The rows must go with the file, and so must the pages in the drop-down and the use of
        // the buttons.
        refresh();
        QVERIFY(page->table()->rows.isEmpty());
        QCOMPARE(viewOf(page.get()).pages, 0);
        QVERIFY(!viewOf(page.get()).buttons);
        // The log that comes back is a copy of the shared one for this month or day. QFile::copy
        // does not overwrite, so it relies on the removal above.
        QVERIFY(QFile::copy(appPaths[k.folder] + QLatin1Char('/') + k.prefix
                                + (kind == QLatin1String("three") ? m_today : m_month) + ".db",
                            file));
        refresh();
        sameAsFresh();
        QVERIFY(!page->table()->rows.isEmpty());

        // To another date and back.
        page->findChild<QDateTimeEdit *>()->setDate(k.date.addDays(-62));
        QVERIFY(page->table()->rows.isEmpty());
        page->findChild<QDateTimeEdit *>()->setDate(k.date);
        sameAsFresh();
        QVERIFY(QFile::remove(file));
    }

    void windowTabsByUpsType_data()
    {
        // Modes 5 and 1 give the single-phase data page, 4 and 2 the three-phase one. Mode 0 has
        // no UPS type, and the empty page name stands for a window without log pages.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("dataPage");
        QTest::newRow("single-phase 5") << 5 << "SinglePhaseAnalogPage";
        QTest::newRow("single-phase 1") << 1 << "SinglePhaseAnalogPage";
        QTest::newRow("three-phase 4") << 4 << "ThreePhaseAnalogPage";
        QTest::newRow("three-phase 2") << 2 << "ThreePhaseAnalogPage";
        QTest::newRow("none") << 0 << "";
    }
    void windowTabsByUpsType()
    {
        QFETCH(int, mode);
        QFETCH(QString, dataPage);
        // The tabs are made in the window's constructor, so the mode has to be set first.
        setMode(mode);
        LogWindow window;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
        QVERIFY(tabs);
        // Without a type the window keeps two plain tabs with the second in front, and no event
        // page exists at all, not even a hidden one.
        if (dataPage.isEmpty()) {
            QCOMPARE(tabs->count(), 2);
            QCOMPARE(tabs->tabText(0), QStringLiteral("Tab 1"));
            QCOMPARE(tabs->currentIndex(), 1);
            QVERIFY(!window.findChild<EventLogPage *>());
        } else {
            QCOMPARE(tabs->count(), 4);
            QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
                     QStringList({"Event Log", "Data Log", "SMS Log", "Debug Log"}));
            QCOMPARE(tabs->currentIndex(), 0);
            QCOMPARE(tabs->widget(1)->metaObject()->className(), dataPage.toLatin1());
            QVERIFY(qobject_cast<EventLogPage *>(tabs->widget(0)));
            QVERIFY(qobject_cast<SmsLogPage *>(tabs->widget(2)));
            QVERIFY(qobject_cast<TracePage *>(tabs->widget(3)));
        }
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("availableLabelName"))->text(),
                 QStringLiteral("Available space:"));
    }

    void diskLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<QString>("availableText");
        QTest::addColumn<QString>("totalText");
        QTest::addColumn<bool>("warning");
        const quint64 twelve = 13256070814;          // 12.3457 GiB
        const quint64 fourHundred = 499963174912;    // 465.627 GiB
        const quint64 twoTerabytes = 2000398934016;  // 1863.02 GiB
        // The last three rows circle the warning limit. 60 MiB is 60 / 1024 = 0.0586 GiB, shown as
        // 0.06 without a warning; 40 MiB is 0.0391, shown as 0.04 with one. Space that cannot be
        // read shows as zero and warns as well. The decision rests on the bytes, not on the
        // rounded text.
        QTest::newRow("plenty") << "en_US" << true << (quint64(1) << 30) << (quint64(100) << 30) << "1.00"
                                << "100.00" << false;
        QTest::newRow("fraction, English") << "en_US" << true << twelve << fourHundred << "12.35" << "465.63"
                                           << false;
        QTest::newRow("fraction, Polish") << "pl_PL" << true << twelve << fourHundred << "12,35" << "465,63"
                                          << false;
        QTest::newRow("fraction, Russian") << "ru_RU" << true << twelve << fourHundred << "12,35" << "465,63"
                                           << false;
        QTest::newRow("thousands, English") << "en_US" << true << twelve << twoTerabytes << "12.35" << "1,863.02"
                                            << false;
        // Polish separates thousands with a no-break space, so an ordinary blank in the expected
        // text would not match.
        QTest::newRow("thousands, Polish") << "pl_PL" << true << twelve << twoTerabytes << "12,35"
                                           << QStringLiteral("1\u00a0863,02") << false;
        QTest::newRow("60 MiB") << "en_US" << true << (quint64(60) << 20) << (quint64(8) << 30) << "0.06" << "8.00"
                                << false;
        QTest::newRow("40 MiB") << "pl_PL" << true << (quint64(40) << 20) << (quint64(8) << 30) << "0,04" << "8,00"
                                << true;
        QTest::newRow("unreadable") << "en_US" << false << quint64(0) << quint64(0) << "0.00" << "0.00" << true;
    }
    // The sizes in the interface language's number format (the program makes its locale
    // the default one), to the hundredth of a GiB.
    void diskLine()
    {
        QFETCH(QString, locale);
        QFETCH(bool, ok);
        QFETCH(quint64, available);
        QFETCH(quint64, total);
        QFETCH(QString, availableText);
        QFETCH(QString, totalText);
        QFETCH(bool, warning);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // A failed comparison leaves the test function early, so the default locale and the
        // readable state are put back by a guard that runs on every way out. Otherwise the tests
        // after this one would see a foreign number format or an unreadable disk.
        const auto restore = qScopeGuard([&] {
            QLocale::setDefault(before);
            m_platform->diskSpace.ok = true;
        });
        m_platform->diskSpace.ok = ok;
        m_platform->diskSpace.availableBytes = available;
        m_platform->diskSpace.totalBytes = total;
        // Forgets the paths asked for by earlier windows. What is listed afterwards comes from the
        // window below, and each entry must be the data root, since the space is that of the place
        // where the logs are kept.
        m_platform->diskSpace.paths.clear();
        setMode(5);
        LogWindow window;
        QVERIFY(!m_platform->diskSpace.paths.isEmpty());
        for (const QString &p : m_platform->diskSpace.paths)
            QCOMPARE(p, appPaths[dataRoot]);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("availableLabel"))->text(), availableText);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("totalLabel"))->text(), totalText);
        auto *w = window.findChild<QLabel *>(QStringLiteral("warningLabel"));
        QCOMPARE(w->text(), warning ? QStringLiteral("Available space is less than 50M!") : QString());
        // The red style is compared just in the rows that warn; without a warning the empty text
        // is enough.
        if (warning)
            QCOMPARE(w->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    }

    void okOfEveryPageClosesWindow()
    {
        setMode(5);
        // Each round gets a new window, because the click closes the one before. The OK buttons of
        // the pages share the name "pushButton", so the search starts at the page and not at the
        // window, where it could find another page's button.
        for (int tab = 0; tab < 4; ++tab) {
            LogWindow window;
            window.show();
            auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
            tabs->setCurrentIndex(tab);
            QPushButton *ok = tabs->widget(tab)->findChild<QPushButton *>(QStringLiteral("pushButton"));
            QVERIFY(ok);
            ok->click();
            QVERIFY(!window.isVisible());
        }
    }

    void timersRunOnlyWhileShown()
    {
        setMode(5);
        LogWindow window;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
        auto *event = qobject_cast<EventLogPage *>(tabs->widget(0));
        auto *data = qobject_cast<SinglePhaseAnalogPage *>(tabs->widget(1));
        auto *sms = qobject_cast<SmsLogPage *>(tabs->widget(2));
        auto *debug = qobject_cast<TracePage *>(tabs->widget(3));
        // Counts the running timers of the whole window, not just those of the pages, so a timer
        // added elsewhere in it would show up in the zero checks too.
        auto active = [&] {
            int n = 0;
            for (QTimer *t : window.findChildren<QTimer *>())
                n += t->isActive() ? 1 : 0;
            return n;
        };
        QCOMPARE(active(), 0);
        window.show();
        QVERIFY(event->refreshTimer()->isActive());
        QVERIFY(!data->refreshTimer()->isActive());
        // Changing the tab hides one page and shows the other, and the timers follow: the event
        // page stops as the data page starts.
        tabs->setCurrentIndex(1);
        QVERIFY(!event->refreshTimer()->isActive());
        QVERIFY(data->refreshTimer()->isActive());
        tabs->setCurrentIndex(3);
        // The debug page reloads by itself only in its play mode, entry 1 of this box. Being shown
        // is not enough for it, unlike the other pages. The Refresh button is of no use meanwhile
        // and is disabled.
        debug->findChild<QComboBox *>(QStringLiteral("comboBox_2"))->setCurrentIndex(1);
        QVERIFY(debug->refreshTimer()->isActive());
        QVERIFY(!debug->findChild<QPushButton *>(QStringLiteral("bt_update"))->isEnabled());
        QVERIFY(!sms->refreshTimer()->isActive());
        window.hide();
        QCOMPARE(active(), 0);
        // The play mode outlasts hiding, so the timer has to start again when the window returns.
        window.show();
        QVERIFY(debug->refreshTimer()->isActive());
        window.close();
        QCOMPARE(active(), 0);
    }

    void windowLoadsOnlyTheShownTab()
    {
        setMode(5);
        LogWindow window;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
        auto *event = qobject_cast<EventLogPage *>(tabs->widget(0));
        auto *data = qobject_cast<SinglePhaseAnalogPage *>(tabs->widget(1));
        auto *sms = qobject_cast<SmsLogPage *>(tabs->widget(2));
        // A built window has read nothing yet. Each page reads its log when its tab first comes to
        // the front, so opening the window costs one read and not three.
        QVERIFY(event->table()->rows.isEmpty());
        window.show();
        QCOMPARE(event->table()->rows.size(), 23);
        QVERIFY(data->table()->rows.isEmpty());
        QVERIFY(sms->table()->rows.isEmpty());
        tabs->setCurrentIndex(1);
        QCOMPARE(data->table()->rows.size(), 3);
        QVERIFY(sms->table()->rows.isEmpty());
    }

    // Closing the window lets go of the rows of every page, the shown one and the others.
    void closingFreesEveryPagesRows()
    {
        setMode(5);
        LogWindow window;
        window.show();
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
        // Passing through tabs 1 and 2 makes their pages load; the event page loaded when the
        // window opened. Together they hold 23 + 3 + 2 = 28 rows, which shows that there is
        // something to free. The debug page has no table of this type, hence three tables.
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(2);
        const QList<TableWidget *> tables = window.findChildren<TableWidget *>();
        QCOMPARE(tables.size(), 3);
        int loaded = 0;
        for (TableWidget *t : tables)
            loaded += t->rows.size();
        QCOMPARE(loaded, 23 + 3 + 2);
        tabs->widget(2)->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QVERIFY(!window.isVisible());
        for (TableWidget *t : tables) {
            QVERIFY(t->rows.isEmpty());
            // Capacity 0 means the memory was given back: a cleared vector can be empty and still
            // hold its block. The cell on screen is checked too, as the table widget keeps texts
            // of its own.
            QCOMPARE(t->rows.capacity(), 0);
            QVERIFY(!t->findChild<QTableWidget *>()->item(0, 0));
        }
    }

    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("event page") << 0;
        QTest::newRow("data page") << 1;
        QTest::newRow("SMS page") << 2;
        QTest::newRow("debug page") << 3;
    }
    void escapeClosesTheWindow()
    {
        QFETCH(int, tab);
        setMode(5);
        LogWindow window;
        window.show();
        // The window must be up before it is sent keys, or focus and key handling may not work as
        // they do for a user.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
        tabs->setCurrentIndex(tab);
        QWidget *page = tabs->widget(tab);
        QPushButton *ok = page->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(ok);
        // The key starts at a button inside the page. A push button does not use Escape, so the
        // key travels up through the page to the window, and the page must not take it as a wish
        // to close itself.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // The window closed; no page hid itself inside it.
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY2(!tabs->widget(i)->isHidden() || i != tabs->currentIndex(), qPrintable(tabs->tabText(i)));
        // Shown again, the window must bring its page back. A page that had hidden itself would
        // stay hidden inside it.
        window.show();
        QVERIFY(page->isVisible());
    }

    void printDialogIsAWindow()
    {
        EventLogPage page;
        page.show();
        bool seen = false;
        bool window = false;
        Qt::WindowType type = Qt::Widget;
        Qt::WindowFlags flags;
        // The click below does not return while the print dialog is open, so the look at it is
        // scheduled beforehand and runs in the dialog's own event loop. The findings are stored
        // and checked after the dialog has been rejected; a check that failed in here could leave
        // it open and the click waiting.
        QTimer::singleShot(50, [&] {
            // A child of the page either way; drawn inside it when it lost its window type.
            for (QPrintDialog *dialog : page.findChildren<QPrintDialog *>()) {
                if (!dialog->isVisible())
                    continue;
                seen = true;
                window = dialog->isWindow();
                type = dialog->windowType();
                flags = dialog->windowFlags();
                dialog->reject();
            }
        });
        page.findChild<QPushButton *>(QStringLiteral("SphEventPrintBtn"))->click();
        QVERIFY(seen);
        QVERIFY(window);
        // The page is the dialog's parent, so without its window type it would be laid out as an
        // ordinary child. It keeps a close button and has no context help button.
        QCOMPARE(type, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        // A rejected dialog starts no print.
        QVERIFY(page.findChildren<LogPrintJob *>().isEmpty());
    }

    // A print of many sheets paints one sheet per turn of the event loop: a timer of the
    // window fires between the sheets, and the PDF holds every row. A prime number of rows
    // leaves the last sheet part-filled whatever fits on one.
    void printPaintsSheetBySheet()
    {
        constexpr int kRows = 331;
        // A month of its own, so that the 331 rows are exactly those written here.
        const QDate month = QDate::currentDate().addMonths(-4);
        const QString ym = month.toString(QStringLiteral("yyyy-MM"));
        QVERIFY(writeEventMonth(month, kRows));

        EventLogPage page;
        page.show();
        page.findChild<QDateEdit *>(QStringLiteral("SphEventDateEdit"))->setDate(month);
        QCOMPARE(page.table()->rows.size(), kRows);
        const QString pdf = m_dir.filePath("events.pdf");
        // Takes the place of the print dialog: it sets up the printer as the user would and
        // returns true for "accepted". With a PDF file as output the result can be read back.
        page.setPrinterChooser([&](QWidget *, QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        });
        int ticks = 0;
        int ticksAtEnd = -1;
        int sheets = 0;
        QTimer tick;
        // An interval of zero makes the timer fire once in each turn of the event loop, so the
        // ticks count the turns the print leaves to the rest of the program.
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, &tick, [&] { ++ticks; });
        tick.start();
        page.findChild<QPushButton *>(QStringLiteral("SphEventPrintBtn"))->click();
        auto *job = page.findChild<LogPrintJob *>();
        QVERIFY(job);
        // When the click returns the job exists and knows its number of sheets, but has painted
        // none. That leaves time to connect to its signal before the event loop gets going.
        QCOMPARE(job->sheetsPrinted(), 0);
        sheets = job->sheetCount();
        bool complete = false;
        // The ticks are noted at the moment the print ends; the counter itself runs on while the
        // test waits. The -1 it started with tells the wait below that the signal has not come
        // yet.
        connect(job, &LogPrintJob::finished, job, [&](bool ok) {
            complete = ok;
            ticksAtEnd = ticks;
        });
        WAIT_VERIFY(ticksAtEnd >= 0, 60000);
        QVERIFY(complete);
        // Enough sheets that a print painted in one go, or a few sheets a turn, falls short
        // of the ticks.
        QVERIFY2(sheets >= 5, qPrintable(QString::number(sheets)));
        // At least one tick between each pair of sheets.
        QVERIFY2(ticksAtEnd >= sheets - 1, qPrintable(QStringLiteral("%1 ticks").arg(ticksAtEnd)));

        QProcess info;
        // pdfinfo gives the number of pages in the file, to be compared with the number the job
        // announced. The line break in the pattern keeps a count of 7 from matching 70.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(sheets))));
        const QString out = pdfText(pdf);
        QVERIFY(out.contains(QStringLiteral("Date/Time:") + ym));
        // Newest first: 01:50:00 (event 330, code 10) opens, 00:00:00 (E0) closes.
        QVERIFY(out.contains(QRegularExpression(ym + QStringLiteral("-01 01:50:00\\s+E10"))));
        QVERIFY(out.contains(QRegularExpression(ym + QStringLiteral("-01 00:00:00\\s+E0"))));
        // Counting the time stamps finds rows lost or printed twice where one sheet ends and the
        // next begins, which a search for the first and last row would miss.
        QCOMPARE(out.count(QRegularExpression(ym + QStringLiteral("-01 \\d\\d:\\d\\d:\\d\\d"))), kRows);
    }

    // Cancel in the progress dialog stops the print between two sheets.
    void printCanBeCancelled()
    {
        EventLogPage page;
        page.show();
        const QDate month = QDate::currentDate().addMonths(-3);
        page.findChild<QDateEdit *>(QStringLiteral("SphEventDateEdit"))->setDate(month);
        QCOMPARE(page.table()->rows.size(), 3000);
        page.setPrinterChooser([&](QWidget *, QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_dir.filePath("cancelled.pdf"));
            return true;
        });
        page.findChild<QPushButton *>(QStringLiteral("SphEventPrintBtn"))->click();
        // The job deletes itself when it is done, so it is held by a QPointer that turns null by
        // itself; the waits below use that as the sign that the job is gone.
        QPointer<LogPrintJob> job = page.findChild<LogPrintJob *>();
        QVERIFY(job);
        const int sheets = job->sheetCount();
        int printed = -1;
        bool complete = true;
        // The number of sheets has to be read inside the signal, while the job still exists.
        connect(job, &LogPrintJob::finished, job, [&](bool ok) {
            complete = ok;
            printed = job->sheetsPrinted();
        });
        // At least two sheets are painted first, so the cancel comes in the middle of a print and
        // not before it.
        WAIT_VERIFY(job->sheetsPrinted() >= 2, 5000);
        auto *progress = page.findChild<QProgressDialog *>();
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        cancel->click();
        WAIT_VERIFY(!job, 5000);
        QVERIFY(!complete);
        // Fewer sheets than planned shows that the print really stopped; with the 3000 rows of the
        // long month there are enough left to stop before.
        QVERIFY2(printed >= 2 && printed < sheets, qPrintable(QStringLiteral("%1 of %2").arg(printed).arg(sheets)));
        WAIT_VERIFY(page.findChildren<QProgressDialog *>().isEmpty(), 5000);
        // The PDF begun for the first sheets is removed with the job, so no partial printout is
        // left to be taken for a full one.
        QVERIFY(!QFile::exists(m_dir.filePath("cancelled.pdf")));
    }

    // A print that ends before its last sheet leaves no file: cancelled, or stopped by the
    // program's exit, which takes down the page and its job half-way.
    void unfinishedPrintLeavesNoFile_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("cancel") << false;
        QTest::newRow("exit") << true;
    }

    void unfinishedPrintLeavesNoFile()
    {
        QFETCH(bool, byExit);
        const QString pdf = m_dir.filePath(byExit ? "exited.pdf" : "cancelled-whole.pdf");
        // Held by a pointer so that the exit case can destroy it at a chosen moment.
        auto page = std::make_unique<EventLogPage>();
        page->show();
        page->findChild<QDateEdit *>(QStringLiteral("SphEventDateEdit"))->setDate(QDate::currentDate().addMonths(-3));
        QCOMPARE(page->table()->rows.size(), 3000);
        page->setPrinterChooser([&](QWidget *, QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        });
        page->findChild<QPushButton *>(QStringLiteral("SphEventPrintBtn"))->click();
        QPointer<LogPrintJob> job = page->findChild<LogPrintJob *>();
        QVERIFY(job);
        WAIT_VERIFY(job->sheetsPrinted() >= 2, 5000);
        // The case is worth something only while sheets are still to come; a finished print would
        // rightly leave its file.
        QVERIFY(job->sheetsPrinted() < job->sheetCount());
        if (byExit) {
            // The job is a child of the page and goes with it at once, so this branch needs no
            // wait. A cancel is carried out in a later turn of the event loop, which the other
            // branch waits for.
            page.reset();
        } else {
            job->cancel();
            WAIT_VERIFY(!job, 5000);
        }
        QVERIFY(!job);
        QVERIFY2(!QFile::exists(pdf), qPrintable(pdf));
    }

    // Headers break between whole words only, and a unit stays with its word.
    void headerWrapping_data()
    {
        // A word ends before a capital that starts the next one, after a slash, after a blank and
        // between ideographs. The blank stays at the end of its word, so the words joined give the
        // header back unchanged. A unit in brackets is no word of its own: "entrada (Hz)" stays
        // together although it has a blank inside, and a lone phase letter takes its unit along,
        // as R(V) does.
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("joined words, unit") << "BatteryVolt(V)" << QStringList{"Battery", "Volt(V)"};
        QTest::newRow("four joined words") << "BatDisChargeCur(A)" << QStringList{"Bat", "Dis", "Charge", "Cur(A)"};
        QTest::newRow("phase letter") << "InputVoltR(V)" << QStringList{"Input", "Volt", "R(V)"};
        QTest::newRow("slash") << "Date/Time" << QStringList{"Date/", "Time"};
        QTest::newRow("spaced unit") << QStringLiteral("Frecuencia de entrada (Hz)")
                                     << QStringList{"Frecuencia ", "de ", "entrada (Hz)"};
        QTest::newRow("long word") << QStringLiteral("Corriente de descarga de batería (A)")
                                   << QStringList{"Corriente ", "de ", "descarga ", "de ", QStringLiteral("batería (A)")};
        QTest::newRow("cyrillic") << QStringLiteral("Напряжение батареи (В)")
                                  << QStringList{QStringLiteral("Напряжение "), QStringLiteral("батареи (В)")};
        QTest::newRow("polish") << QStringLiteral("Pojemność baterii (%)")
                                << QStringList{QStringLiteral("Pojemność "), QStringLiteral("baterii (%)")};
        QTest::newRow("ideographs") << QStringLiteral("电池电压 (V)")
                                    << QStringList{QStringLiteral("电"), QStringLiteral("池"), QStringLiteral("电"),
                                                   QStringLiteral("压 (V)")};
    }

    void headerWrapping()
    {
        QFETCH(QString, header);
        QFETCH(QStringList, words);
        QCOMPARE(headerWords(header), words);
        // The widths are measured in bold, and the same metrics serve all three functions under
        // test, so their results can be compared.
        QFont font;
        font.setBold(true);
        const QFontMetrics fm(font);
        const int widest = widestHeaderWord(header, fm);
        // Trimmed, because the blank at the end of a word falls away when a line breaks there and
        // needs no room.
        for (const QString &w : words)
            QVERIFY(fm.horizontalAdvance(w.trimmed()) <= widest);
        // At every width from the widest word to the whole header: each line is a run of
        // whole words, within the width, and the lines in turn give back the header.
        for (int width = widest; width <= fm.horizontalAdvance(header) + 1; ++width) {
            const QStringList lines = wrapHeader(header, fm, width);
            int next = 0;
            for (const QString &line : lines) {
                QVERIFY2(fm.horizontalAdvance(line) <= width, qPrintable(line));
                QString run;
                // Adds words until they make up the line. If they never do, because a word was cut
                // or moved, the words run out and the check after the loop fails. Example:
                // BatteryVolt(V) at a narrow width gives the lines "Battery" and "Volt(V)", which
                // use one word each.
                while (next < words.size() && run.trimmed() != line)
                    run += words.at(next++);
                QVERIFY2(run.trimmed() == line, qPrintable(QStringLiteral("%1 at %2").arg(line).arg(width)));
            }
            // No word may be left over, or the header would have lost its end.
            QCOMPARE(next, words.size());
        }
    }

    // The printed three-phase day on a sheet of ordinary size: each header is the column's
    // print name, without the window's unit, on lines of whole words within its column.
    void printedHeadersKeepWords()
    {
        ThreePhaseAnalogPage page;
        page.show();
        QCOMPARE(page.table()->rows.size(), 2);
        const QString pdf = m_dir.filePath("headers.pdf");
        page.setPrinterChooser([&](QWidget *, QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return true;
        });
        page.findChild<QPushButton *>(QStringLiteral("TphAnalogPrintBtn"))->click();
        QPointer<LogPrintJob> job = page.findChild<LogPrintJob *>();
        QVERIFY(job);
        auto *table = page.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        // The headers in the window carry units, InputVoltR(V) for example. Looking at them first
        // shows that the printed names without units are a real difference.
        QStringList shown;
        for (int c = 0; c < table->columnCount(); ++c)
            shown << table->horizontalHeaderItem(c)->text();
        QCOMPARE(shown.size(), 21);
        QVERIFY(shown.contains(QStringLiteral("InputVoltR(V)")));
        const QStringList names = threePhasePrintNames();
        // The layout is fixed before the first sheet is painted, so lines, widths and needs are
        // read now, while the job surely still exists. There is one entry for each column.
        const QVector<QStringList> lines = job->headerLines();
        const QVector<int> widths = job->columnWidths();
        const QVector<int> needs = job->headerNeeds();
        QCOMPARE(lines.size(), names.size());
        for (int c = 0; c < names.size(); ++c) {
            // Joined without a separator, the lines must give the print name exactly, so no letter
            // is lost or added at a break.
            QCOMPARE(lines.at(c).join(QString()), names.at(c));
            QStringList whole;
            for (const QString &w : headerWords(names.at(c)))
                whole << w.trimmed();
            for (const QString &line : lines.at(c)) {
                // A line starts and ends on a word's edge.
                QVERIFY2(std::any_of(whole.cbegin(), whole.cend(), [&](const QString &w) { return line.startsWith(w); }),
                         qPrintable(line));
                QVERIFY2(std::any_of(whole.cbegin(), whole.cend(), [&](const QString &w) { return line.endsWith(w); }),
                         qPrintable(line));
            }
            // What a heading needs must not exceed the width its column got, even with 21 columns
            // sharing an ordinary sheet.
            QVERIFY2(needs.at(c) <= widths.at(c),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(names.at(c)).arg(needs.at(c)).arg(widths.at(c))));
        }
        bool complete = false;
        connect(job, &LogPrintJob::finished, job, [&](bool ok) { complete = ok; });
        WAIT_VERIFY(!job, 5000);
        QVERIFY(complete);
        const QString out = pdfText(pdf, false);
        QVERIFY2(out.contains(QLatin1String("Bypass")), qPrintable(out));
        // The units are searched for in the finished PDF as well, in case they come in somewhere
        // else than through the headings.
        for (const char *unit : {"(V)", "(A)", "(Hz)", "(%)", "(M)", "(C)"})
            QVERIFY2(!out.contains(QLatin1String(unit)), unit);
    }

    // Each dated page prints its caption, the date in its own form, and over its columns
    // their print names in column order, not the window's headers; caption and names are
    // translated in the page's own context. On a sheet wide enough for every column at its
    // share of the printout, each column gets its share.
    void printedHeadingsAreThePrintNames_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("headings");
        // The shares count in proportion to each other: the 21 columns of the three-phase page
        // have 10 each, 210 together, and simply come out equally wide.
        QTest::addColumn<QVector<int>>("percents");
        const QDate today = QDate::currentDate();
        const QString month = today.toString(QStringLiteral("yyyy-MM"));
        const QString day = today.toString(QStringLiteral("yyyy-MM-dd"));
        const QStringList single{"Date/Time", "InputVolt", "InputUnnormalVolt", "OutputVolt", "Load",
                                 "InputFreq", "BatteryVolt", "Temperature", "BatteryCapacity", "BatRemainingtime"};
        const QStringList three = threePhasePrintNames();
        struct Page {
            const char *kind;
            QString date;
            QStringList headings;
            QVector<int> percents;
        };
        const QList<Page> pages{{"event", month, {"Date/Time", "Event"}, {40, 60}},
                                {"sms", month, {"Date/Time", "User", "Event"}, {40, 10, 50}},
                                {"single", day, single, QVector<int>(10, 10)},
                                {"three", day, three, QVector<int>(21, 10)}};
        for (const Page &p : pages) {
            QTest::newRow(p.kind) << p.kind << false << "Date/Time:" + p.date << p.headings << p.percents;
            // In German just the first heading and the caption change; the other names are
            // expected as they stand.
            QStringList german = p.headings;
            german.first() = QStringLiteral("Datum/Uhrzeit");
            QTest::newRow(qPrintable(QStringLiteral("%1 in German").arg(p.kind)))
                << p.kind << true << "Datum/Uhrzeit:" + p.date << german << p.percents;
        }
    }

    void printedHeadingsAreThePrintNames()
    {
        QFETCH(QString, kind);
        QFETCH(bool, german);
        QFETCH(QString, caption);
        QFETCH(QStringList, headings);
        QFETCH(QVector<int>, percents);
        QTranslator translator;
        if (german) {
            // Installed before the page is made, so that whatever it translates, then or when
            // printing, is translated in German.
            QVERIFY(translator.load(QStringLiteral(LOGPAGES_QM)));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        // The guard is declared after the translator, so it takes it out before the translator is
        // destroyed, also when a check fails half-way.
        const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        std::unique_ptr<DatedLogPage> page = makePage(kind);
        page->show();
        QVERIFY(!page->table()->rows.isEmpty());
        const QString pdf = m_dir.filePath(QStringLiteral("headings-%1%2.pdf").arg(kind, german ? "-de" : ""));
        page->setPrinterChooser([&](QWidget *, QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            // A banner sheet: every column fits at its share, each heading on one line.
            printer->setPageSize(QPageSize(QSizeF(1500, 300), QPageSize::Millimeter));
            return true;
        });
        page->findChild<QPushButton *>(QLatin1String(controlsOf(kind).print))->click();
        QPointer<LogPrintJob> job = page->findChild<LogPrintJob *>();
        QVERIFY(job);
        const QVector<int> widths = job->columnWidths();
        QCOMPARE(widths.size(), percents.size());
        for (int c = 1; c < widths.size(); ++c) {
            // widths[c] : widths[0] as percents[c] : percents[0], but for rounding.
            const qint64 off = qAbs(qint64(widths.at(c)) * percents.at(0) - qint64(widths.at(0)) * percents.at(c));
            QVERIFY2(off <= percents.at(0) + percents.at(c),
                     qPrintable(QStringLiteral("column %1: %2 against %3").arg(c).arg(widths.at(c)).arg(widths.at(0))));
        }
        bool complete = false;
        connect(job, &LogPrintJob::finished, job, [&](bool ok) { complete = ok; });
        WAIT_VERIFY(!job, 60000);
        QVERIFY(complete);
        QStringList lines;
        for (const QString &line : pdfText(pdf).split('\n'))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.at(0), caption);
        // Columns are told apart by two or more blanks. The wide sheet leaves such gaps and keeps
        // each heading on one line; on a narrow one the headings would spread over several.
        QCOMPARE(lines.at(1).split(QRegularExpression(QStringLiteral("\\s{2,}"))), headings);
    }

    // Escape in the progress dialog cancels the print: it never goes on unseen.
    void escapeCancelsThePrint()
    {
        EventLogPage page;
        page.show();
        page.findChild<QDateEdit *>(QStringLiteral("SphEventDateEdit"))->setDate(QDate::currentDate().addMonths(-3));
        QCOMPARE(page.table()->rows.size(), 3000);
        page.setPrinterChooser([&](QWidget *, QPrinter *printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_dir.filePath("escaped.pdf"));
            return true;
        });
        page.findChild<QPushButton *>(QStringLiteral("SphEventPrintBtn"))->click();
        QPointer<LogPrintJob> job = page.findChild<LogPrintJob *>();
        QVERIFY(job);
        const int sheets = job->sheetCount();
        int printed = -1;
        bool complete = true;
        connect(job, &LogPrintJob::finished, job, [&](bool ok) {
            complete = ok;
            printed = job->sheetsPrinted();
        });
        WAIT_VERIFY(job->sheetsPrinted() >= 1, 5000);
        auto *progress = page.findChild<QProgressDialog *>();
        QVERIFY(progress && progress->isVisible());
        // The key goes to the progress dialog itself. Closing it must count as a cancel, because
        // otherwise the print would run on with nothing left to stop it by.
        QTest::keyClick(progress, Qt::Key_Escape);
        WAIT_VERIFY(!job, 5000);
        QVERIFY(!complete);
        QVERIFY2(printed < sheets, qPrintable(QStringLiteral("%1 of %2").arg(printed).arg(sheets)));
        // Escape must end with the dialog and not reach the page behind it.
        QVERIFY(page.isVisible());
        QVERIFY(!QFile::exists(m_dir.filePath("escaped.pdf")));
    }

    // A cancelled print aborts the printer: the sheets already painted are dropped from
    // its queue, none reaches the printer. So does a print stopped by the monitor's exit,
    // which takes down the window and its job. A print left to finish delivers every sheet.
    void cancelledPrintReachesNoPrinter_data()
    {
        QTest::addColumn<QString>("stop");   // empty: left to finish
        QTest::newRow("cancelled after two sheets") << "cancel";
        QTest::newRow("stopped by exit after two sheets") << "exit";
        QTest::newRow("left to finish") << "";
    }

    void cancelledPrintReachesNoPrinter()
    {
        QFETCH(QString, stop);
        LogRows rows;
        // 600 rows, so that more than the two sheets painted before a stop are needed; the check
        // for at least four sheets makes sure of it.
        for (int i = 0; i < 600; ++i)
            rows.append({QStringLiteral("2024-05-06 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                         QStringLiteral("E%1").arg(i % 95), QStringLiteral("Utility supply fault")});
        const QVector<PrintColumn> columns{{QStringLiteral("Date/Time"), 30}, {QStringLiteral("Code"), 10},
                                           {QStringLiteral("Event"), 60}};
        // A plain widget is enough as the job's parent, since the job is given its rows and
        // columns directly. It is held by a pointer so that the exit case can destroy it.
        auto window = std::make_unique<QWidget>();
        window->show();
        // The printer is handed over to the job and dies with it, so it writes what happened into
        // this record, which is declared before the job and can be read after both are gone.
        SpoolRecord record;
        QPointer<LogPrintJob> job = new LogPrintJob(std::make_unique<SpoolPrinter>(&record), QStringLiteral("Events"),
                                                    columns, rows, window.get());
        bool complete = stop.isEmpty();
        connect(job, &LogPrintJob::finished, job, [&](bool ok) { complete = ok; });
        job->start();
        const int sheets = job->sheetCount();
        QVERIFY2(sheets >= 4, qPrintable(QString::number(sheets)));
        auto *progress = window->findChild<QProgressDialog *>();
        QVERIFY(progress);
        QPushButton *button = progress->findChild<QPushButton *>();
        auto *bar = progress->findChild<QProgressBar *>();
        QVERIFY(button && bar);
        if (stop == QLatin1String("cancel")) {
            // Cancel is clicked once the second sheet shows in the bar, before the job's
            // turn for the third comes: queued events run in order.
            connect(bar, &QProgressBar::valueChanged, button, [button](int value) {
                if (value == 2)
                    QTimer::singleShot(0, button, &QPushButton::click);
            });
        } else if (stop == QLatin1String("exit")) {
            // The exit ends the window's own loop (its dialog's exec) while the second sheet
            // shows; the window and the job go as that loop returns.
            QEventLoop windowLoop;
            connect(bar, &QProgressBar::valueChanged, &windowLoop, [&windowLoop](int value) {
                if (value == 2)
                    windowLoop.quit();
            });
            // Ends the loop after a minute if the second sheet is never reached, so that the test
            // fails instead of hanging.
            QTimer::singleShot(60000, &windowLoop, &QEventLoop::quit);
            windowLoop.exec();
            // Destroys the job with the window, without a cancel, so the printer has to be aborted
            // on the job's way out.
            window.reset();
        }
        WAIT_VERIFY(!job, 60000);
        QCOMPARE(complete, stop.isEmpty());
        if (!stop.isEmpty()) {
            // Exactly two sheets painted, one abort, and -1 for the sheets delivered, which means
            // that nothing reached the printer. A print left alone has no abort and delivers as
            // many sheets as it planned.
            QCOMPARE(record.sheetsPainted, 2);
            QCOMPARE(record.aborts, 1);
            QCOMPARE(record.sheetsDelivered, -1);
        } else {
            QCOMPARE(record.sheetsPainted, sheets);
            QCOMPARE(record.aborts, 0);
            QCOMPARE(record.sheetsDelivered, sheets);
        }
    }

    void debugPageFromTwoWriters()
    {
        QVERIFY(DebugMemory::create());
        // Two threads write 70 frames each into the same table at the same time, and none may be
        // lost or mixed up. The frames alternate between Send and Receive through i % 2. Their
        // leading blanks and final carriage return should be gone when they are read back, and the
        // comma in the tag "B, C" must not split a text in two.
        auto writer = [](int table, const QString &tag) {
            return QThread::create([table, tag] {
                for (int i = 0; i < 70; ++i)
                    logCommTrace(table, i % 2, QStringLiteral("  %1 frame %2\r").arg(tag).arg(i));
            });
        };
        std::unique_ptr<QThread> a(writer(0, QStringLiteral("A")));
        std::unique_ptr<QThread> b(writer(0, QStringLiteral("B, C")));
        a->start();
        b->start();
        QVERIFY(a->wait(30000));
        QVERIFY(b->wait(30000));
        // A record of the other kind, which must not turn up among the 140 of the first one.
        QVERIFY(DebugMemory::insert(QStringLiteral("sms"), QStringLiteral("Send"), QStringLiteral("AT+CSQ"),
                                    QDateTime::currentSecsSinceEpoch()));

        // This page reads the trace as soon as it is made; it is not shown in this test.
        TracePage page;
        const LogRows &rows = page.loadedRows();
        QCOMPARE(rows.size(), 140);
        QSet<QString> texts;
        for (const QVector<QString> &r : rows) {
            QCOMPARE(r.size(), 3);
            QVERIFY(r.at(2).startsWith(QLatin1String("A frame ")) || r.at(2).startsWith(QLatin1String("B, C frame ")));
            QVERIFY(r.at(1) == QLatin1String("Send") || r.at(1) == QLatin1String("Receive"));
            QVERIFY(QDateTime::fromString(r.at(0), QStringLiteral("yyyy.MM.dd hh:mm:ss")).isValid());
            texts.insert(r.at(2));
        }
        // As each text was written once, 140 different ones mean that none is missing and none is
        // doubled.
        QCOMPARE(texts.size(), 140);
        // Each writer's own frames appear newest first.
        int lastA = 1000;
        for (const QVector<QString> &r : rows) {
            if (!r.at(2).startsWith(QLatin1String("A frame ")))
                continue;
            const int n = r.at(2).mid(8).toInt();
            QVERIFY(n < lastA);
            lastA = n;
        }
        auto *table = page.findChild<QTableWidget *>(QStringLiteral("QdebugTableWidget"));
        // The table on screen stops at 100 rows, though the page holds all 140.
        QCOMPARE(table->rowCount(), 100);
        QCOMPARE(table->item(99, 2)->text(), rows.at(99).at(2));
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("QdebugPrintBtn"))->isEnabled());
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("QdebugSaveBtn"))->isEnabled());

        auto *type = page.findChild<QComboBox *>(QStringLiteral("comboBox"));
        type->setCurrentIndex(2);
        // The time of the record is taken from the result itself, as it is not known in advance.
        // value() gives an empty text if nothing was loaded, so the comparison fails cleanly and
        // does not read past the end.
        QCOMPARE(page.loadedRows(), LogRows({{page.loadedRows().value(0).value(0), "Send", "AT+CSQ"}}));
        type->setCurrentIndex(1);
        // A type without records empties the table on screen too and disables printing.
        QVERIFY(page.loadedRows().isEmpty());
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("QdebugPrintBtn"))->isEnabled());
        QVERIFY(!table->item(0, 0));
        DebugMemory::destroy();
    }
    // Each control of the four dated pages, clicked or set as the user does, reaches the
    // page's own slot: Clear runs the clear dialog and deletes by age, Save As writes the
    // CSV it offers, Print prints, OK closes the log, a new date loads its file.
    void datedPageControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        // Four kinds times five controls make 20 rows, so a control that is not connected on one
        // page fails under its own name.
        for (const char *kind : {"event", "sms", "single", "three"})
            for (const char *control : {"clear", "save", "print", "ok", "date"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(kind, control))) << kind << control;
    }

    void datedPageControls()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        const DatedControls c = controlsOf(kind);
        const QDate today = QDate::currentDate();
        const QString folder = appPaths[c.folder] + QLatin1Char('/');
        const QString todays = folder + c.prefix + today.toString(c.fileFormat) + ".db";
        QVERIFY(QFile::exists(todays));
        std::unique_ptr<DatedLogPage> page = makePage(kind);
        page->show();
        // Kept for comparison after the action: clearing old logs or looking at another date must
        // bring back exactly these rows.
        const LogRows shown = page->table()->rows;
        QVERIFY(!shown.isEmpty());
        auto *date = page->findChild<QDateTimeEdit *>(QLatin1String(c.date));
        QVERIFY2(date, c.date);
        QPushButton *button = nullptr;
        // The date field is no push button and is dealt with in the last branch.
        if (control != QLatin1String("date")) {
            const QString name = control == QLatin1String("clear")   ? QLatin1String(c.clear)
                                 : control == QLatin1String("save")  ? QLatin1String(c.save)
                                 : control == QLatin1String("print") ? QLatin1String(c.print)
                                                                     : QStringLiteral("pushButton");
            button = page->findChild<QPushButton *>(name);
            QVERIFY2(button && button->isEnabled(), qPrintable(name));
        }

        if (control == QLatin1String("clear")) {
            // "One Year Ago", confirmed: a file two years old goes, this one stays.
            const QString old = folder + c.prefix + today.addYears(-2).toString(c.fileFormat) + ".db";
            // The one record in it does not matter: which files go is decided by the date in the
            // name.
            QVERIFY(writePageFile(kind, old, {QStringLiteral("2000-01-01 00:00:00")}));
            // Both answerers must exist before the click, which runs the clear dialog and the
            // question after it and comes back when both are closed. Entry 3 of the box is one
            // year.
            DialogAnswerer<ClearDialog> clear([](ClearDialog *dialog) {
                dialog->findChild<QComboBox *>(QStringLiteral("clearComboBox"))->setCurrentIndex(3);
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton")), Qt::LeftButton);
            });
            BoxAnswerer boxes(QMessageBox::Yes);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(clear.answered(), 1);
            QCOMPARE(clear.leftOpen(), 0);
            QCOMPARE(boxes.texts(), QStringList{"Are you sure to delete one year ago record?"});
            QVERIFY(!QFile::exists(old));
            QVERIFY(QFile::exists(todays));
            // The rows shown belong to a log that stays, so the clearing must not change them, and
            // the reload must be running once the dialogs are gone.
            QCOMPARE(page->table()->rows, shown);
            QVERIFY(button->isEnabled());
            QVERIFY(page->refreshTimer()->isActive());
        } else if (control == QLatin1String("save")) {
            const QString csv = m_dir.filePath(kind + "-saved.csv");
            QFile::remove(csv);
            QString offered;
            DialogAnswerer<QFileDialog> chooser(saveTo(csv, &offered));
            // The event page also writes each saved row to the debug output.
            QLoggingCategory::setFilterRules(QStringLiteral("ups.logs.debug=true"));
            savedDebugLines().clear();
            const QtMessageHandler previous = qInstallMessageHandler(keepTempData);
            QTest::mouseClick(button, Qt::LeftButton);
            qInstallMessageHandler(previous);
            QLoggingCategory::setFilterRules(QString());
            QStringList expected;
            if (kind == QLatin1String("event")) {
                for (const QVector<QString> &row : shown)
                    expected << QStringLiteral("temp_data ") + QStringList(row.toList()).join(',');
            }
            // For the other three pages the expected list is empty, so they must write nothing of
            // the kind.
            QCOMPARE(savedDebugLines(), expected);
            QCOMPARE(chooser.answered(), 1);
            // The name offered carries the date in the form of the log's own file name, for
            // example SPhEventLog202405.csv for a month.
            QCOMPARE(offered, c.csvName.arg(today.toString(c.fileFormat)));
            const QStringList lines = fileLines(csv);
            QCOMPARE(lines.size(), shown.size() + 1);
            QVERIFY2(lines.first().startsWith(QLatin1String("Date/Time,")), qPrintable(lines.first()));
            // A plain join is enough because none of the fixture's values needs quotes. The one
            // line more than there are rows is the header.
            QCOMPARE(lines.at(1), QStringList(shown.first().toList()).join(','));
            QVERIFY(page->refreshTimer()->isActive());
        } else if (control == QLatin1String("print")) {
            const QString pdf = m_dir.filePath(kind + "-printed.pdf");
            QFile::remove(pdf);
            int asked = 0;
            page->setPrinterChooser([&](QWidget *parent, QPrinter *printer) {
                // Counts one for the right parent and 100 for a wrong one, so the single check for
                // 1 covers both that the chooser was called once and that it was given the page.
                asked += parent == page.get() ? 1 : 100;
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(pdf);
                return true;
            });
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(asked, 1);
            QPointer<LogPrintJob> job = page->findChild<LogPrintJob *>();
            QVERIFY(job);
            bool complete = false;
            connect(job, &LogPrintJob::finished, job, [&](bool ok) { complete = ok; });
            WAIT_VERIFY(!job, 60000);
            QVERIFY(complete);
            const QString caption = QStringLiteral("Date/Time:") + today.toString(c.captionFormat);
            QVERIFY2(pdfText(pdf).contains(caption), qPrintable(caption));
        } else if (control == QLatin1String("ok")) {
            // The page does not close the window itself: it sends a signal, once, and leaves the
            // rest to whoever listens.
            QSignalSpy closed(page.get(), &DatedLogPage::closeLog);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(closed.count(), 1);
        } else {
            const QString other = folder + c.prefix + c.other.toString(c.fileFormat) + ".db";
            const QString day = c.other.toString(QStringLiteral("yyyy-MM-dd "));
            QFile::remove(other);
            // The newest record stands in the middle, so taking the first or the last one of the
            // file would not put 03:00:00 on top.
            QVERIFY(writePageFile(kind, other, {day + "01:00:00", day + "03:00:00", day + "02:00:00"}));
            date->setDate(c.other);
            QCOMPARE(page->table()->rows.size(), 3);
            QCOMPARE(page->table()->rows.first().first(), day + "03:00:00");
            date->setDate(today);
            QCOMPARE(page->table()->rows, shown);
            // The folder is shared, so the extra log goes again.
            QVERIFY(QFile::remove(other));
        }
    }

    // The clear dialog's own controls: the range follows the combo box, Cancel rejects,
    // OK closes the dialog and asks once more, and only Yes accepts.
    void clearDialogControls_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("button");
        // In the Cancel row this value is not used, because no question comes up; the empty
        // question text checks exactly that.
        QTest::addColumn<int>("answer");      // to the question
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("question");  // empty: none asked
        QTest::newRow("one month, OK, Yes") << 0 << "pushButton" << int(QMessageBox::Yes) << int(QDialog::Accepted)
                                            << "Are you sure to delete one month ago record?";
        QTest::newRow("three months, OK, Yes") << 1 << "pushButton" << int(QMessageBox::Yes) << int(QDialog::Accepted)
                                               << "Are you sure to delete three month ago record?";
        QTest::newRow("all, OK, Yes") << 4 << "pushButton" << int(QMessageBox::Yes) << int(QDialog::Accepted)
                                      << "Are you sure to delete all record?";
        QTest::newRow("one year, OK, No") << 3 << "pushButton" << int(QMessageBox::No) << int(QDialog::Rejected)
                                          << "Are you sure to delete one year ago record?";
        QTest::newRow("six months, Cancel") << 2 << "cancelButton" << int(QMessageBox::Yes) << int(QDialog::Rejected)
                                            << "";
    }

    void clearDialogControls()
    {
        QFETCH(int, index);
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(QString, question);
        ClearDialog dialog;
        QCOMPARE(dialog.range, 0);
        int rangeChosen = -1;
        // Called while exec runs the dialog. The keys go down from the first entry, so the number
        // of presses equals the index wanted, and the range is read before the button is clicked
        // to show that it follows the box at once.
        DialogAnswerer<ClearDialog> choose([&](ClearDialog *d) {
            auto *combo = d->findChild<QComboBox *>(QStringLiteral("clearComboBox"));
            for (int i = 0; i < index; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            rangeChosen = d->range;
            QTest::mouseClick(d->findChild<QPushButton *>(button), Qt::LeftButton);
        });
        QStringList asked;
        bool dialogShownAtQuestion = false;
        // Answers the question that OK brings up. No is the default button, so pressing Enter
        // without reading deletes nothing. The box has no parent, as the dialog that asked is
        // closed by then.
        DialogAnswerer<QMessageBox> reply([&](QMessageBox *box) {
            asked << box->text();
            dialogShownAtQuestion = dialog.isVisible();
            QCOMPARE(box->windowTitle(), QStringLiteral("Tip"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QVERIFY(!box->parentWidget());
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(choose.answered(), 1);
        QCOMPARE(choose.leftOpen(), 0);
        QCOMPARE(reply.leftOpen(), 0);
        QCOMPARE(rangeChosen, index);
        // The range stays as chosen even after Cancel or No, so a caller has to go by the result
        // of exec and not by the range.
        QCOMPARE(dialog.range, index);
        QCOMPARE(asked, question.isEmpty() ? QStringList() : QStringList{question});
        // The dialog must be gone before the question appears, so that the two do not stand on the
        // screen together.
        QVERIFY(!dialogShownAtQuestion);
        QVERIFY(!dialog.isVisible());
    }

    // The debug page's controls reach its slots: Refresh and the type reload, the play
    // mode starts and stops the reload, Print asks for a printer on the page, Save As
    // writes the rows, OK closes the log.
    void traceControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("Refresh") << "bt_update";
        QTest::newRow("type") << "comboBox";
        QTest::newRow("play mode") << "comboBox_2";
        QTest::newRow("Print") << "QdebugPrintBtn";
        QTest::newRow("Save As") << "QdebugSaveBtn";
        QTest::newRow("OK") << "pushButton";
    }

    void traceControls()
    {
        QFETCH(QString, control);
        QVERIFY(DebugMemory::create());
        // The trace memory is released on every way out, so that a failed check does not leave its
        // records to the next row.
        const auto dropTrace = qScopeGuard([] { DebugMemory::destroy(); });
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The times differ by a second, which makes the order certain: Receive is newer than Send.
        // Two records belong to the type shown first and one to the SMS type.
        QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("Q1"), now - 2));
        QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Receive"), QStringLiteral("(230.0"), now - 1));
        QVERIFY(DebugMemory::insert(QStringLiteral("sms"), QStringLiteral("Send"), QStringLiteral("AT+CSQ"), now));
        TracePage page;
        page.show();
        QCOMPARE(page.loadedRows().size(), 2);
        QWidget *widget = page.findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        auto *update = page.findChild<QPushButton *>(QStringLiteral("bt_update"));

        if (control == QLatin1String("bt_update")) {
            QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("F"), now));
            // A new record does not appear by itself while the play mode is off; it takes the
            // click on Refresh.
            QCOMPARE(page.loadedRows().size(), 2);
            QTest::mouseClick(widget, Qt::LeftButton);
            QCOMPARE(page.loadedRows().size(), 3);
            QCOMPARE(page.loadedRows().first().at(2), QStringLiteral("F"));
        } else if (control == QLatin1String("comboBox")) {
            // Each press moves one entry on and reloads; the second reaches the SMS type with its
            // single record.
            QTest::keyClick(widget, Qt::Key_Down);
            QTest::keyClick(widget, Qt::Key_Down);
            QCOMPARE(page.loadedRows().size(), 1);
            QCOMPARE(page.loadedRows().first().at(2), QStringLiteral("AT+CSQ"));
        } else if (control == QLatin1String("comboBox_2")) {
            QTest::keyClick(widget, Qt::Key_Down);
            QVERIFY(page.refreshTimer()->isActive());
            QVERIFY(!update->isEnabled());
            // Back in the first entry the reload stops, and the button for doing it by hand
            // returns.
            QTest::keyClick(widget, Qt::Key_Up);
            QVERIFY(!page.refreshTimer()->isActive());
            QVERIFY(update->isEnabled());
        } else if (control == QLatin1String("QdebugPrintBtn")) {
            QWidget *parent = nullptr;
            // The dialog is rejected, so nothing is printed; what counts is that it opened once
            // and belongs to the page.
            DialogAnswerer<QPrintDialog> printer([&](QPrintDialog *dialog) {
                parent = dialog->parentWidget();
                dialog->reject();
            });
            QTest::mouseClick(widget, Qt::LeftButton);
            QCOMPARE(printer.answered(), 1);
            QCOMPARE(parent, &page);
        } else if (control == QLatin1String("QdebugSaveBtn")) {
            const QString csv = m_dir.filePath("trace-saved.csv");
            QFile::remove(csv);
            QString offered;
            DialogAnswerer<QFileDialog> chooser(saveTo(csv, &offered));
            QTest::mouseClick(widget, Qt::LeftButton);
            QCOMPARE(chooser.answered(), 1);
            // The name holds the current day and the type shown, here UART.
            QCOMPARE(offered, QStringLiteral("DebugLog%1_UART.csv")
                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
            const QStringList lines = fileLines(csv);
            // A heading and two records, the newer Receive first. The open bracket in the text
            // needs no quotes.
            QCOMPARE(lines.size(), 3);
            QCOMPARE(lines.at(0), QStringLiteral("Date/Time,State,Command"));
            QVERIFY2(lines.at(1).endsWith(QLatin1String(",Receive,(230.0")), qPrintable(lines.at(1)));
        } else {
            QSignalSpy closed(&page, &TracePage::closeLog);
            QTest::mouseClick(widget, Qt::LeftButton);
            QCOMPARE(closed.count(), 1);
        }
    }
};

// The tests need widgets, printing and an event loop, so QTEST_MAIN sets up the application before
// it runs them. The .moc include after it completes the Q_OBJECT class defined above.
QTEST_MAIN(TestLogPages)
#include "tst_logpages.moc"
