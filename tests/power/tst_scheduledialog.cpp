// The schedule dialog offscreen with a fixed clock, zone and locale: weekly cells dated
// from the current moment (a time in the hour the clocks skip kept, and run after the
// gap), the task list's lines, adding and deleting tasks, OK writing the live schedule,
// param.ini and schedule.db (read back with the sqlite3 tool), closing without OK
// writing nothing, and OK neither bringing back a shutdown that the runner ran
// while the dialog was open nor skipping one that fell due but the runner has not reached.

#include <functional>
#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "power/scheduleclock.h"
#include "power/scheduledialog.h"
#include "power/schedulerunner.h"
#include "power/taskeditordialog.h"
#include "power/timedialog.h"
#include "tests/support/scheduletestsupport.h"

using namespace scheduletest;

// The tests edit a ScheduleDialog through its child widgets, found by object name, and then
// compare three places: scheduleWorkingCopy for pending edits, liveSchedule() for what was
// committed, and param.ini and schedule.db for what was stored. Before a test, init() gives it new
// paths, an empty live schedule, empty queues and a default moment in g_now. Modal pickers and
// editors are answered by a polling timer that has to be armed before the click that opens them.
// The runner is driven by hand through runScheduleCheck, which takes its own moment, so a test can
// let the runner's time and the dialog's clock differ.
Q_DECLARE_METATYPE(ScheduleEntry)

namespace {
// The installed clock reads this on every call, so changing it in the middle of a test moves the
// time for a dialog that is already open.
QDateTime g_now;

void setNow(const QString &text)
{
    g_now = at(text);
}

// Runs act on the first visible dialog of type D once a modal run has shown it.
template <class D>
void whenShown(std::function<void(D *)> act)
{
    // The timer has no parent and outlives this call, ending itself once a matching dialog is
    // visible. It must be started before the click that opens the dialog, because that click
    // returns only after the modal run ends, and the ticks arrive inside that run.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // The action is captured by value because it runs after whenShown has returned. Anything it
    // refers to by reference must still exist when the dialog appears.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<D *>(w);
            // A dialog can be constructed but not shown yet, so hidden ones are passed over and
            // looked for again 10 ms later.
            if (d && d->isVisible()) {
                // Stopping comes before the action, so that events processed inside it cannot tick
                // again and run it twice. The timer is inside its own signal here, hence
                // deleteLater instead of a plain delete.
                timer->stop();
                timer->deleteLater();
                act(d);
                return;
            }
        }
    });
    timer->start();
}

QTableWidget *table(ScheduleDialog &d)
{
    return d.findChild<QTableWidget *>("timeShedTableWidget");
}

void clickCell(ScheduleDialog &d, int row, int column)
{
    QTableWidget *t = table(d);
    // Emitting the signal directly needs no mouse position, so this also works on a dialog that
    // was never shown.
    emit t->itemClicked(t->item(row, column));
}

// Arms the answer first, then clicks. Callers check the result right after this returns, which
// relies on the picker having been confirmed and closed by then. The time is written with two
// digits each, as in 07:30, to match the format used below.
void pickTime(ScheduleDialog &d, int row, int column, const QString &hhmm)
{
    whenShown<TimeDialog>([hhmm](TimeDialog *picker) {
        picker->findChild<QTimeEdit *>("timeEdit")->setTime(QTime::fromString(hhmm, "hh:mm"));
        picker->findChild<QPushButton *>("pushButton")->click();
    });
    clickCell(d, row, column);
}

void clearCell(ScheduleDialog &d, int row, int column)
{
    whenShown<TimeDialog>([](TimeDialog *picker) {
        picker->findChild<QPushButton *>("clearButton")->click();
    });
    clickCell(d, row, column);
}

// Gives the texts in list order. A line's index need not be the index of its task, since entries
// that fit no line rule have no line.
QStringList lines(ScheduleDialog &d)
{
    QStringList out;
    auto *list = d.findChild<QListWidget *>("SpecialShedlistWidget");
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The name must belong to a QLineEdit of the dialog, as the search result is used without a null
// check.
QString shown(ScheduleDialog &d, const char *edit)
{
    return d.findChild<QLineEdit *>(edit)->text();
}

QPushButton *button(QWidget &d, const char *name)
{
    return d.findChild<QPushButton *>(name);
}

QString ini(const QString &key)
{
    QSettings s(appPaths[paramIniPath], QSettings::IniFormat);
    // The fallback text tells a missing key from one stored empty: okPersists expects NextST_Time
    // to be present with an empty value.
    return s.value(key, "<none>").toString();
}
} // namespace

// Qt Test calls initTestCase once, and init and cleanup around each data row as well as each plain
// test. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class ScheduleDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void weeklyCellDated_data();
    void weeklyCellDated();
    void weeklyShutdownInTheSkippedHourRuns();
    void weeklyOrderAndClear();
    void clearTakesTheCellsEntry();
    void taskLines_data();
    void taskLines();
    void addAndDelete();
    void deleteTakesTheLinesEntry();
    void okPersists();
    void closingPersistsNothing();
    void okDoesNotRerunAShutdownThatRan();
    void okKeepsADueShutdownForTheRunner_data();
    void okKeepsADueShutdownForTheRunner();

private:
    // Holds the directory of the current test. Assigning a new one in init() deletes the previous
    // directory together with its files, so no ini or database file carries over.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ScheduleDialogTest::initTestCase()
{
    fixZoneAndLocale();
    // The lambda reads g_now when it is called and keeps no value of its own, so installing it
    // once serves all the tests.
    setScheduleClock([] { return g_now; });
}

void ScheduleDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    derivePaths(m_dir->path());
    setSerialLogPath(m_dir->path() + "/serial.log");
    setLiveSchedule({});
    clearQueues();
    // With this default, row 3 is today, while row 0 is Sunday the 12th and row 1 Monday the 13th.
    setNow("2024-05-08 10:00:00");   // a Wednesday
}

void ScheduleDialogTest::cleanup()
{
    // whenShown takes the first visible dialog of its type, so one left open here could be picked
    // up by a later test.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w))
            w->close();
}

void ScheduleDialogTest::weeklyCellDated_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");

    // Rows 0 to 6 run from Sunday to Saturday; column 0 is the shutdown and column 1 the start-up.
    // The date is the nearest one with that weekday whose time is still ahead of now.
    QTest::newRow("Wednesday, later today") << "2024-05-08 10:00:00" << 3 << 0 << "11:00"
                                            << "2024-05-08 11:00 Wednesday";
    QTest::newRow("Wednesday, earlier today") << "2024-05-08 10:00:00" << 3 << 0 << "09:00"
                                              << "2024-05-15 09:00 Wednesday";
    // A time equal to now counts as passed: 10:00 picked at 10:00:00 goes seven days on, from the
    // 8th to the 15th.
    QTest::newRow("Wednesday, this minute") << "2024-05-08 10:00:00" << 3 << 0 << "10:00"
                                            << "2024-05-15 10:00 Wednesday";
    // The week wraps here. Saturday is row 6 and Sunday row 0, so the distance is one day forward,
    // not six days back.
    QTest::newRow("Saturday: Sunday row tomorrow") << "2024-05-11 12:00:00" << 0 << 1 << "08:00"
                                                   << "2024-05-12 08:00 Sunday";
    QTest::newRow("Sunday: Monday row tomorrow") << "2024-05-12 12:00:00" << 1 << 0 << "08:00"
                                                 << "2024-05-13 08:00 Monday";
    QTest::newRow("Sunday before the time") << "2024-05-12 07:00:00" << 0 << 0 << "08:00"
                                            << "2024-05-12 08:00 Sunday";
    // Half a minute into 08:00 the time has passed, so the cell moves from the 12th to the 19th.
    QTest::newRow("Sunday after the time") << "2024-05-12 08:00:30" << 0 << 1 << "08:00"
                                           << "2024-05-19 08:00 Sunday";
    QTest::newRow("Thursday from Wednesday") << "2024-05-08 10:00:00" << 4 << 1 << "06:15"
                                             << "2024-05-09 06:15 Thursday";
    // Berlin's clocks skip from 02:00 to 03:00 that Sunday: the cell's time is kept.
    QTest::newRow("Sunday in the skipped hour") << "2027-03-22 12:00:00" << 0 << 0 << "02:30"
                                                << "2027-03-28 02:30 Sunday";
}

void ScheduleDialogTest::weeklyCellDated()
{
    QFETCH(QString, now);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    setNow(now);

    ScheduleDialog d(nullptr);
    pickTime(d, row, column, time);

    QCOMPARE(table(d)->item(row, column)->text(), time);
    QCOMPARE(scheduleWorkingCopy.weeklyList.size(), 1);
    // Only one of the two next times may be filled, chosen by the column. Frequency 2 is the
    // weekly step, and SchelTast is 1 for the shutdown column and 0 for the start-up column.
    const ScheduleEntry e = scheduleWorkingCopy.weeklyList.first();
    QCOMPARE(e.nowtime, time);
    QCOMPARE(e.weekday, row);
    QCOMPARE(e.Frequency, 2);
    QCOMPARE(e.SchelTast, column == 0 ? 1 : 0);
    QCOMPARE(column == 0 ? e.nextShutdownTime : e.nextStartupTime, expected);
    // This matters most for the skipped hour: 02:30 on 2027-03-28 is no real local time, yet its
    // text must still be readable, or the entry would never fall due.
    QVERIFY(parseScheduleTime(expected).isValid());
    QCOMPARE(column == 0 ? e.nextStartupTime : e.nextShutdownTime, QString());
    QCOMPARE(shown(d, column == 0 ? "nShutdownEdit" : "nStartupEdit"), expected);
    QCOMPARE(shown(d, column == 0 ? "nStartupEdit" : "nShutdownEdit"), QString());
    // Nothing is stored before OK.
    QVERIFY(!QFile::exists(appPaths[scheduleDbPath]));
    QCOMPARE(liveSchedule().weeklyList.size(), 0);
}

void ScheduleDialogTest::weeklyShutdownInTheSkippedHourRuns()
{
    setNow("2027-03-22 12:00:00");   // a Monday; Berlin springs forward on Sunday the 28th
    {
        // The inner block destroys the dialog before the runner is called, so what follows depends
        // on the committed schedule alone.
        ScheduleDialog d(nullptr);
        d.show();
        pickTime(d, 0, 0, "02:30");
        button(d, "OKButton")->click();
    }
    QCOMPARE(liveSchedule().NextSD_Time, "2027-03-28 02:30 Sunday");
    QCOMPARE(ini("NextSD_Time"), "2027-03-28 02:30 Sunday");
    QCOMPARE(sqlite(appPaths[scheduleDbPath], "select nextShutdownTime from schedule where weekday=0"),
             "2027-03-28 02:30 Sunday\n");

    // Before the gap nothing is due; the first minute after it runs the shutdown, and the
    // entry moves on a week with its own clock time.
    runScheduleCheck(at("2027-03-28 01:59:30"));
    QCOMPARE(queuedCommands(), QStringList());
    // The stored 02:30 is read as 03:00, the first minute after the gap, so five seconds past
    // three it is due.
    runScheduleCheck(at("2027-03-28 03:00:05"));
    QCOMPARE(queuedCommands(), QStringList{"6/0"});
    // The next date is made from the stored text, not from the moment of the run; otherwise the
    // entry would stay at 03:00 from now on.
    QCOMPARE(liveSchedule().NextSD_Time, "2027-04-04 02:30 Sunday");
}

void ScheduleDialogTest::weeklyOrderAndClear()
{
    ScheduleDialog d(nullptr);
    pickTime(d, 1, 0, "22:00");   // Monday shutdown
    pickTime(d, 0, 1, "07:30");   // Sunday start-up
    // Writes an entry as weekday, shutdown, bar, start-up. Nothing before the bar means the entry
    // has no shutdown, nothing after it means no start-up.
    auto summary = [] {
        QStringList out;
        for (const ScheduleEntry &e : qAsConst(scheduleWorkingCopy.weeklyList))
            out << QString("%1 %2|%3").arg(e.weekday).arg(e.nextShutdownTime, e.nextStartupTime);
        return out;
    };
    // Monday was picked first, yet Sunday comes first: the list follows the table's rows, not the
    // order of the picks.
    QCOMPARE(summary(), QStringList({"0 |2024-05-12 07:30 Sunday", "1 2024-05-13 22:00 Monday|"}));

    // A later pick re-dates every entry from the new moment.
    setNow("2024-05-13 23:00:00");   // Monday, after 22:00
    pickTime(d, 5, 0, "18:00");       // Friday shutdown
    // At 23:00 on Monday the 13th, both older entries have passed and move on a week, from the
    // 12th to the 19th and from the 13th to the 20th. Friday the 17th is still ahead in the
    // current week.
    QCOMPARE(summary(), QStringList({"0 |2024-05-19 07:30 Sunday", "1 2024-05-20 22:00 Monday|",
                                     "5 2024-05-17 18:00 Friday|"}));
    // The next shutdown is the earliest by date, here the last entry of the list, not the first
    // one that has a shutdown.
    QCOMPARE(shown(d, "nShutdownEdit"), "2024-05-17 18:00 Friday");

    // Clearing the middle one keeps the other two, with their dates.
    setNow("2024-05-14 09:00:00");
    clearCell(d, 1, 0);
    QCOMPARE(table(d)->item(1, 0)->text(), QString());
    QCOMPARE(summary(), QStringList({"0 |2024-05-19 07:30 Sunday", "5 2024-05-17 18:00 Friday|"}));
    QCOMPARE(shown(d, "nShutdownEdit"), "2024-05-17 18:00 Friday");
    QCOMPARE(shown(d, "nStartupEdit"), "2024-05-19 07:30 Sunday");

    // Clear on an empty cell only closes the picker.
    clearCell(d, 6, 1);
    QCOMPARE(scheduleWorkingCopy.weeklyList.size(), 2);
}

void ScheduleDialogTest::clearTakesTheCellsEntry()
{
    // A hand-edited table: Monday's shutdown stored before Sunday's start-up.
    const ScheduleEntry monday = weekly(1, "2024-05-13 22:00 Monday", "");
    // The cleared cell belongs to the second stored entry. Counting filled cells in table order
    // would point at the first one and remove Monday's shutdown instead.
    const ScheduleEntry sunday = weekly(0, "", "2024-05-12 07:30 Sunday");
    setLiveSchedule({}, {monday, sunday});
    ScheduleDialog d(nullptr);
    QCOMPARE(table(d)->item(0, 1)->text(), "07:30");
    QCOMPARE(table(d)->item(1, 0)->text(), "22:00");

    clearCell(d, 0, 1);
    // The remaining entry is compared whole, so its date and other fields must come through the
    // clearing unchanged.
    QCOMPARE(scheduleWorkingCopy.weeklyList, QList<ScheduleEntry>{monday});
    QCOMPARE(shown(d, "nShutdownEdit"), "2024-05-13 22:00 Monday");
    QCOMPARE(shown(d, "nStartupEdit"), QString());
}

void ScheduleDialogTest::taskLines_data()
{
    QTest::addColumn<ScheduleEntry>("entry");
    QTest::addColumn<QStringList>("expected");

    // The first argument of task() picks the action: 0 start-up, 1 shutdown, 2 low test, 3 the 10
    // s test, 4 a test of the given minutes. The second is the frequency: 0 once, 1 daily, 2
    // weekly, 3 monthly.
    QTest::newRow("daily start-up")
        << task(0, 1, "2024-05-13 07:30 Monday")
        << QStringList{"2024-05-13 07:30 Monday<<Start up UPS >>Every day"};
    QTest::newRow("once shutdown ahead")
        << task(1, 0, "2024-05-09 20:00 Thursday")
        << QStringList{"2024-05-09 20:00 Thursday<<Shutdown UPS >>Once"};
    ScheduleEntry passed = task(1, 0, "2024-05-07 20:00 Tuesday");
    // A one-time task that has run keeps its entry with an empty next time. Its line then shows
    // the entry's own time, and the wording differs from that of a task still ahead. Lines are
    // compared to the character, including where the spaces stand around the arrows.
    passed.nextShutdownTime.clear();
    QTest::newRow("once shutdown passed")
        << passed << QStringList{"2024-05-07 20:00 Tuesday<<Shut down UPS >>Once"};
    QTest::newRow("weekly 30-minute test")
        << task(4, 2, "2024-05-10 12:00 Friday", 30)
        << QStringList{"2024-05-10 12:00 Friday<<UPS selftest 30minute(s)>> Every week"};
    QTest::newRow("monthly low test")
        << task(2, 3, "2024-05-31 12:00 Friday")
        << QStringList{"2024-05-31 12:00 Friday<<Low test >>Every month"};
    QTest::newRow("10 s test ahead")
        << task(3, 0, "2024-05-10 12:00 Friday")
        << QStringList{"2024-05-10 12:00 Friday<<UPS selftest 10s>>Once"};
    ScheduleEntry tenPassed = task(3, 0, "2024-05-01 12:00 Wednesday");
    tenPassed.nextSelftestTime.clear();
    QTest::newRow("10 s test passed")
        << tenPassed << QStringList{"2024-05-01 12:00 Wednesday<<UPS selftest 10s>> Once"};
    // An entry with a frequency outside 0 to 3, or a timed test of 0 minutes as in the next row,
    // gets no line at all.
    QTest::newRow("frequency out of range")
        << task(1, 7, "2024-05-10 12:00 Friday") << QStringList();
    QTest::newRow("timed test of 0 minutes")
        << task(4, 1, "2024-05-10 12:00 Friday", 0) << QStringList();
}

void ScheduleDialogTest::taskLines()
{
    QFETCH(ScheduleEntry, entry);
    QFETCH(QStringList, expected);
    // The dialog fills its list while it is being constructed, so the live schedule has to be set
    // before that.
    setLiveSchedule({entry});
    ScheduleDialog d(nullptr);
    QCOMPARE(lines(d), expected);
    // The times shown at opening are the live ones.
    QCOMPARE(shown(d, "nShutdownEdit"), liveSchedule().NextSD_Time);
    QCOMPARE(shown(d, "nSelftestEdit"), liveSchedule().NextST_Time);
}

void ScheduleDialogTest::addAndDelete()
{
    ScheduleDialog d(nullptr);
    QVERIFY(!button(d, "SpecialShedDelete")->isEnabled());

    whenShown<TaskEditorDialog>([](TaskEditorDialog *editor) {
        editor->findChild<QDateTimeEdit *>("dateTimeEdit")->setDateTime(at("2024-05-09 21:30:00"));
        // Only the date and the frequency are set here. The expected line is a shutdown, so that
        // is the action the editor starts with.
        editor->findChild<QRadioButton *>("Freq_1")->click();
        button(*editor, "TaskOK")->click();
    });
    button(d, "SpecialShedAdd")->click();
    QCOMPARE(lines(d), QStringList{"2024-05-09 21:30 Thursday<<Shutdown UPS >>Every day"});
    QVERIFY(button(d, "SpecialShedDelete")->isEnabled());
    QCOMPARE(shown(d, "nShutdownEdit"), "2024-05-09 21:30 Thursday");

    // A cancelled editor adds nothing.
    whenShown<TaskEditorDialog>([](TaskEditorDialog *editor) { button(*editor, "TastClose")->click(); });
    button(d, "SpecialShedAdd")->click();
    QCOMPARE(scheduleWorkingCopy.taskList.size(), 1);

    // Delete without a current line removes nothing.
    d.findChild<QListWidget *>("SpecialShedlistWidget")->setCurrentRow(-1);
    button(d, "SpecialShedDelete")->click();
    QCOMPARE(scheduleWorkingCopy.taskList.size(), 1);

    d.findChild<QListWidget *>("SpecialShedlistWidget")->setCurrentRow(0);
    button(d, "SpecialShedDelete")->click();
    QCOMPARE(lines(d), QStringList());
    QCOMPARE(scheduleWorkingCopy.taskList.size(), 0);
    // Removing the last task also disables Delete again and empties the next shutdown, as no entry
    // supplies one any more.
    QVERIFY(!button(d, "SpecialShedDelete")->isEnabled());
    QCOMPARE(shown(d, "nShutdownEdit"), QString());
}

void ScheduleDialogTest::deleteTakesTheLinesEntry()
{
    // The first entry fits no line rule, so line 0 stands for entry 1.
    const ScheduleEntry damaged = task(1, 7, "2024-05-10 12:00 Friday");
    const ScheduleEntry first = task(0, 1, "2024-05-11 07:00 Saturday");
    const ScheduleEntry second = task(1, 0, "2024-05-11 23:00 Saturday");
    setLiveSchedule({damaged, first, second});
    ScheduleDialog d(nullptr);
    QCOMPARE(lines(d), QStringList({"2024-05-11 07:00 Saturday<<Start up UPS >>Every day",
                                    "2024-05-11 23:00 Saturday<<Shutdown UPS >>Once"}));
    d.findChild<QListWidget *>("SpecialShedlistWidget")->setCurrentRow(0);
    button(d, "SpecialShedDelete")->click();
    // The damaged entry has no line, but it stays in the working copy.
    QCOMPARE(scheduleWorkingCopy.taskList, QList<ScheduleEntry>({damaged, second}));
    QCOMPARE(lines(d), QStringList{"2024-05-11 23:00 Saturday<<Shutdown UPS >>Once"});
}

void ScheduleDialogTest::okPersists()
{
    setLiveSchedule({task(0, 1, "2024-05-09 06:00 Thursday")});
    ScheduleDialog d(nullptr);
    d.show();
    pickTime(d, 1, 0, "22:00");
    pickTime(d, 0, 1, "07:30");
    button(d, "OKButton")->click();
    QVERIFY(!d.isVisible());

    // Tasks come first with weekday -1, then the weekly entries by row, with only the clock time
    // in their first column. Since all columns are selected, a change in the table's column order
    // or number breaks this comparison.
    QCOMPARE(sqlite(appPaths[scheduleDbPath], "select * from schedule"),
             "2024-05-09 06:00 Thursday|2024-05-09 06:00 Thursday|||1|0|0|-1\n"
             "07:30|2024-05-12 07:30 Sunday|||2|0|0|0\n"
             "22:00||2024-05-13 22:00 Monday||2|1|0|1\n");
    // The two next times come from different lists. The only shutdown is weekly, so its flag is 1;
    // the task's start-up on the 9th is earlier than the weekly one on the 12th, so that flag is
    // 0. With no self-test, the type is -1 and the minutes are 0.
    QCOMPARE(ini("NextSD_Time"), "2024-05-13 22:00 Monday");
    QCOMPARE(ini("NextSU_Time"), "2024-05-09 06:00 Thursday");
    QCOMPARE(ini("NextST_Time"), QString());
    QCOMPARE(ini("NextTType"), "-1");
    QCOMPARE(ini("TestTime"), "0");
    QCOMPARE(ini("listorlist1ShutdownFlag"), "1");
    QCOMPARE(ini("listorlist1StartupFlag"), "0");

    const ScheduleState live = liveSchedule();
    QCOMPARE(live.NextSD_Time, "2024-05-13 22:00 Monday");
    QCOMPARE(live.listorlist1ShutdownFlag, 1);
    QCOMPARE(live.taskList.size(), 1);
    QCOMPARE(live.weeklyList.size(), 2);

    // The next opening shows what was committed.
    ScheduleDialog again(nullptr);
    QCOMPARE(table(again)->item(1, 0)->text(), "22:00");
    QCOMPARE(table(again)->item(0, 1)->text(), "07:30");
    QCOMPARE(lines(again), QStringList{"2024-05-09 06:00 Thursday<<Start up UPS >>Every day"});
}

void ScheduleDialogTest::closingPersistsNothing()
{
    const ScheduleEntry kept = task(1, 2, "2024-05-10 22:00 Friday");
    setLiveSchedule({kept});
    {
        ScheduleDialog d(nullptr);
        d.show();
        whenShown<TaskEditorDialog>([](TaskEditorDialog *editor) {
            editor->findChild<QDateTimeEdit *>("dateTimeEdit")->setDateTime(at("2024-05-09 21:30:00"));
            button(*editor, "TaskOK")->click();
        });
        button(d, "SpecialShedAdd")->click();
        pickTime(d, 2, 0, "23:00");
        // Confirms that both kinds of edit are pending before Escape; without them the checks
        // below would pass with nothing to discard.
        QCOMPARE(lines(d).size(), 2);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    }
    QVERIFY(!QFile::exists(appPaths[scheduleDbPath]));
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    const ScheduleState live = liveSchedule();
    QCOMPARE(live.taskList, QList<ScheduleEntry>{kept});
    QCOMPARE(live.weeklyList.size(), 0);

    // The working copy is shared between dialogs, so a new dialog must load it afresh from the
    // live schedule. Otherwise the discarded task and Tuesday's 23:00 would show up again.
    ScheduleDialog again(nullptr);
    QCOMPARE(lines(again), QStringList{"2024-05-10 22:00 Friday<<Shutdown UPS >>Every week"});
    QCOMPARE(table(again)->item(2, 0)->text(), QString());
}

void ScheduleDialogTest::okDoesNotRerunAShutdownThatRan()
{
    // A one-time shutdown at 10:00, due while the dialog is open.
    setLiveSchedule({task(1, 0, "2024-05-08 10:00 Wednesday"), task(0, 1, "2024-05-08 18:00 Wednesday")});
    setNow("2024-05-08 09:59:30");
    ScheduleDialog d(nullptr);
    d.show();
    QCOMPARE(shown(d, "nShutdownEdit"), "2024-05-08 10:00 Wednesday");

    // The runner runs the shutdown while the dialog is open.
    runScheduleCheck(at("2024-05-08 10:00:05"));
    QCOMPARE(queuedCommands().size(), 1);
    // Only the beginning of the command is compared. With a start-up still ahead it begins with
    // 7/, whereas the shutdowns without a start-up in this file queue 6/0.
    QVERIFY(queuedCommands().first().startsWith("7/"));
    QCOMPARE(liveSchedule().NextSD_Time, QString());

    // OK falls in the same minute as the run, while the dialog's copy still holds the 10:00
    // shutdown. Writing that copy back as it is would make the shutdown due a second time.
    setNow("2024-05-08 10:00:15");
    pickTime(d, 3, 0, "21:00");   // the user's own change is kept
    button(d, "OKButton")->click();

    const ScheduleState live = liveSchedule();
    QCOMPARE(live.taskList.size(), 2);
    // The finished shutdown stays in the list with no next time, while the start-up task beside it
    // keeps its own.
    QCOMPARE(live.taskList.at(0).nextShutdownTime, QString());
    QCOMPARE(live.taskList.at(1).nextStartupTime, "2024-05-08 18:00 Wednesday");
    QCOMPARE(live.NextSD_Time, "2024-05-08 21:00 Wednesday");
    QCOMPARE(live.listorlist1ShutdownFlag, 1);
    QCOMPARE(ini("NextSD_Time"), "2024-05-08 21:00 Wednesday");
    // There are two task rows, neither with a next shutdown, so the output is two empty lines.
    QCOMPARE(sqlite(appPaths[scheduleDbPath], "select nextShutdownTime from schedule where weekday=-1"),
             "\n\n");

    // This check is still within 10:00, the minute in which a shutdown brought back by OK would
    // run again. The count has to stay at one.
    runScheduleCheck(at("2024-05-08 10:00:25"));
    QCOMPARE(queuedCommands().size(), 1);
}

void ScheduleDialogTest::okKeepsADueShutdownForTheRunner_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("shutdown");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("earlierTick");   // empty: none while the dialog is open
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<QString>("nextAfterOk");
    QTest::addColumn<QString>("nextAfterTick");
    // Counts the commands queued over the whole test, including the one from the earlier tick.
    QTest::addColumn<int>("commands");

    // OK comes two seconds into the due minute and the runner three seconds later. Treating 10:00
    // as passed at OK would clear the time, and the shutdown would never run.
    QTest::newRow("once, OK in its minute before the tick")
        << 0 << "2024-05-08 10:00 Wednesday" << "2024-05-08 09:59:30" << ""
        << "2024-05-08 10:00:02" << "2024-05-08 10:00:05"
        << "2024-05-08 10:00 Wednesday" << "" << 1;
    // The copy still holds yesterday's time, which the runner ran and moved on.
    QTest::newRow("daily, opened the day before, OK in today's minute before the tick")
        << 1 << "2024-05-07 10:00 Tuesday" << "2024-05-07 09:59:30" << "2024-05-07 10:00:05"
        << "2024-05-08 10:00:02" << "2024-05-08 10:00:05"
        << "2024-05-08 10:00 Wednesday" << "2024-05-09 10:00 Thursday" << 2;
}

void ScheduleDialogTest::okKeepsADueShutdownForTheRunner()
{
    QFETCH(int, frequency);
    QFETCH(QString, shutdown);
    QFETCH(QString, opened);
    QFETCH(QString, earlierTick);
    QFETCH(QString, ok);
    QFETCH(QString, tick);
    QFETCH(QString, nextAfterOk);
    QFETCH(QString, nextAfterTick);
    QFETCH(int, commands);

    setLiveSchedule({task(1, frequency, shutdown)});
    setNow(opened);
    ScheduleDialog d(nullptr);
    d.show();
    // Here the runner moves the live entry on a day, from the 7th to the 8th, while the dialog's
    // copy stays at the 7th.
    if (!earlierTick.isEmpty()) {
        runScheduleCheck(at(earlierTick));
        QCOMPARE(queuedCommands(), QStringList{"6/0"});
    }

    setNow(ok);
    button(d, "OKButton")->click();
    // At 10:00:02 the daily entry must still say 10:00 on the 8th. Rolling the old copy forward
    // past now would give the 9th and lose that day's shutdown.
    QCOMPARE(liveSchedule().NextSD_Time, nextAfterOk);
    QCOMPARE(ini("NextSD_Time"), nextAfterOk);

    runScheduleCheck(at(tick));
    // A second check in the same minute shows that the shutdown runs once and not at each tick.
    runScheduleCheck(at(tick).addSecs(20));
    QStringList expected;
    for (int i = 0; i < commands; ++i)
        expected << "6/0";
    QCOMPARE(queuedCommands(), expected);
    QCOMPARE(liveSchedule().NextSD_Time, nextAfterTick);
}

QTEST_MAIN(ScheduleDialogTest)
#include "tst_scheduledialog.moc"
