// The task editor offscreen with a fixed clock, zone and locale: the entry it appends to
// the working copy for each frequency and task, the roll of a time that is no longer
// ahead when OK is pressed, the minutes field following the task, and the date field
// running in local time.

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "core/uilanguage.h"
#include "power/scheduleclock.h"
#include "power/scheduledialog.h"
#include "power/taskeditordialog.h"
#include "tests/support/scheduletestsupport.h"

using namespace scheduletest;

namespace {
// The schedule clock reads this at each call, so a test moves time by assigning to it: once before
// the dialog is built, and again before OK is clicked if time should pass while it is open.
QDateTime g_now;
}

// Qt Test runs the private slots in declaration order, and a slot with a _data partner once per
// row. The tests share g_now, the working copy and languageIndex, so each must set or restore what
// it relies on.
class TaskEditorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void entry_data();
    void entry();
    void minutesFieldFollowsTask();
    void fieldRunsInLocalTime();
    void cancelAddsNothing();
    void dayNamesInUiLanguage_data();
    void dayNamesInUiLanguage();
};

void TaskEditorDialogTest::initTestCase()
{
    fixZoneAndLocale();
    // The lambda returns the current value of g_now, not a copy taken here, so one installation
    // serves all tests.
    setScheduleClock([] { return g_now; });
}

// Runs before every test and every data row. Without the empty working copy, the list size of 2 in
// entry() and the first() lookups elsewhere would meet entries left by an earlier run.
void TaskEditorDialogTest::init()
{
    scheduleWorkingCopy = ScheduleState();
}

void TaskEditorDialogTest::entry_data()
{
    QTest::addColumn<QString>("opened");     // clock when the editor is built
    QTest::addColumn<QString>("picked");     // field value; empty leaves the default
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("taskId");
    QTest::addColumn<int>("minutes");        // shown in Tast_4_Time
    QTest::addColumn<QString>("confirmed");  // clock when OK is pressed
    QTest::addColumn<QString>("nowtime");
    QTest::addColumn<QString>("startup");
    QTest::addColumn<QString>("shutdown");
    QTest::addColumn<QString>("selftest");
    QTest::addColumn<int>("testTime");

    // Once only, and 10:00 is already behind 10:00:40 at OK: there is nothing to roll to, so all
    // three next times stay empty while nowtime keeps the minute.
    QTest::newRow("defaults in the opening minute")
        << "2024-05-08 10:00:20" << "" << 0 << 1 << 1 << "2024-05-08 10:00:40"
        << "2024-05-08 10:00 Wednesday" << "" << "" << "" << 0;
    // The same clock with a daily repeat: 10:00 is no longer ahead, so the shutdown moves one day,
    // to Thursday the 9th. nowtime is not rolled.
    QTest::newRow("every day, this minute")
        << "2024-05-08 10:00:20" << "" << 1 << 1 << 1 << "2024-05-08 10:00:40"
        << "2024-05-08 10:00 Wednesday" << "" << "2024-05-09 10:00 Thursday" << "" << 0;
    // 08:00:00 was ahead at opening but has passed by 08:00:30. A month after 31 January has no
    // 31st, so the roll ends on 28 February.
    QTest::newRow("every month, passed while open")
        << "2019-01-31 07:59:10" << "2019-01-31 08:00:00" << 3 << 1 << 1 << "2019-01-31 08:00:30"
        << "2019-01-31 08:00 Thursday" << "" << "2019-02-28 08:00 Thursday" << "" << 0;
    // 10:01 is still ahead at 10:00:40, so the weekly entry keeps its first date instead of moving
    // to the 15th.
    QTest::newRow("every week, ahead")
        << "2024-05-08 10:00:20" << "2024-05-08 10:01:00" << 2 << 1 << 1 << "2024-05-08 10:00:40"
        << "2024-05-08 10:01 Wednesday" << "" << "2024-05-08 10:01 Wednesday" << "" << 0;
    QTest::newRow("30-minute test, once, later today")
        << "2024-05-08 10:00:20" << "2024-05-08 16:45:00" << 0 << 4 << 30 << "2024-05-08 10:00:40"
        << "2024-05-08 16:45 Wednesday" << "" << "" << "2024-05-08 16:45 Wednesday" << 30;
    // Only task 4 stores the minutes: the field holds 30 here, yet testTime must be 0.
    QTest::newRow("10 s test ignores the minutes")
        << "2024-05-08 10:00:20" << "2024-05-09 16:45:00" << 1 << 3 << 30 << "2024-05-08 10:00:40"
        << "2024-05-09 16:45 Thursday" << "" << "" << "2024-05-09 16:45 Thursday" << 0;
    QTest::newRow("low test")
        << "2024-05-08 10:00:20" << "2024-05-09 16:45:00" << 3 << 2 << 1 << "2024-05-08 10:00:40"
        << "2024-05-09 16:45 Thursday" << "" << "" << "2024-05-09 16:45 Thursday" << 0;
    QTest::newRow("start-up")
        << "2024-05-08 10:00:20" << "2024-05-10 06:30:00" << 1 << 0 << 1 << "2024-05-08 10:00:40"
        << "2024-05-10 06:30 Friday" << "2024-05-10 06:30 Friday" << "" << "" << 0;
}

void TaskEditorDialogTest::entry()
{
    QFETCH(QString, opened);
    QFETCH(QString, picked);
    QFETCH(int, frequency);
    QFETCH(int, taskId);
    QFETCH(int, minutes);
    QFETCH(QString, confirmed);

    scheduleWorkingCopy.taskList << task(1, 0, "2024-01-01 00:00 Monday");   // kept in front
    // Must precede the constructor, which takes the default and the earliest time from the clock.
    g_now = at(opened);
    TaskEditorDialog d(nullptr);
    d.show();
    if (!picked.isEmpty())
        d.findChild<QDateTimeEdit *>("dateTimeEdit")->setDateTime(at(picked));
    // click() acts as a user would and emits clicked() as well as toggled(), so it reaches slots
    // on either signal.
    d.findChild<QRadioButton *>(QString("Freq_%1").arg(frequency))->click();
    d.findChild<QRadioButton *>(QString("Tast_%1").arg(taskId))->click();
    // setValue() works on a disabled spin box too, so a row can leave a number there for a task
    // that does not use it.
    d.findChild<QSpinBox *>("Tast_4_Time")->setValue(minutes);
    // Time passes only after all fields are set, so the roll is decided by the clock at OK, not at
    // opening.
    g_now = at(confirmed);
    d.findChild<QPushButton *>("TaskOK")->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());

    // The seeded entry plus the new one: the editor must append, leaving index 0 alone.
    QCOMPARE(scheduleWorkingCopy.taskList.size(), 2);
    const ScheduleEntry e = scheduleWorkingCopy.taskList.at(1);
    QTEST(e.nowtime, "nowtime");
    QTEST(e.nextStartupTime, "startup");
    QTEST(e.nextShutdownTime, "shutdown");
    QTEST(e.nextSelftestTime, "selftest");
    QTEST(e.testTime, "testTime");
    QCOMPARE(e.Frequency, frequency);
    QCOMPARE(e.SchelTast, taskId);
    // Stays -1 in every row, the weekly one included.
    QCOMPARE(e.weekday, -1);
}

void TaskEditorDialogTest::minutesFieldFollowsTask()
{
    g_now = at("2024-05-08 10:00:20");
    TaskEditorDialog d(nullptr);
    auto *minutes = d.findChild<QSpinBox *>("Tast_4_Time");
    QVERIFY(d.findChild<QRadioButton *>("Tast_1")->isChecked());
    QVERIFY(d.findChild<QRadioButton *>("Freq_0")->isChecked());
    // Task 1 is the default, so the field must start disabled, before any click.
    QVERIFY(!minutes->isEnabled());
    QCOMPARE(minutes->minimum(), 1);
    QCOMPARE(minutes->maximum(), 99);
    d.findChild<QRadioButton *>("Tast_4")->click();
    QVERIFY(minutes->isEnabled());
    d.findChild<QRadioButton *>("Tast_3")->click();
    QVERIFY(!minutes->isEnabled());
    QCOMPARE(d.windowTitle(), "Task management");
}

void TaskEditorDialogTest::fieldRunsInLocalTime()
{
    // Berlin is UTC+2 in May: a field in UTC would show and limit to 08:00.
    g_now = at("2024-05-08 10:00:20");
    TaskEditorDialog d(nullptr);
    auto *field = d.findChild<QDateTimeEdit *>("dateTimeEdit");
    QCOMPARE(field->timeSpec(), Qt::LocalTime);
    QCOMPARE(field->text(), "2024-05-08 10:00 Wednesday");
    // With a UTC minimum of 08:00, 09:30 would be accepted; the local minimum of 10:00 pulls it
    // back.
    field->setDateTime(at("2024-05-08 09:30:00"));   // before the opening minute
    QCOMPARE(field->text(), "2024-05-08 10:00 Wednesday");
    field->setDateTime(at("2024-05-08 11:15:00"));
    d.findChild<QPushButton *>("TaskOK")->click();
    QCOMPARE(scheduleWorkingCopy.taskList.first().nextShutdownTime, "2024-05-08 11:15 Wednesday");
}

void TaskEditorDialogTest::cancelAddsNothing()
{
    g_now = at("2024-05-08 10:00:20");
    TaskEditorDialog d(nullptr);
    // Shown first, because a dialog that was never shown would pass the isVisible() check below
    // anyway.
    d.show();
    d.findChild<QPushButton *>("TastClose")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(scheduleWorkingCopy.taskList.isEmpty());
}

void TaskEditorDialogTest::dayNamesInUiLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("weekday");
    QTest::newRow("en") << 0 << "Wednesday";
    QTest::newRow("zh") << 1 << QStringLiteral("星期三");
    QTest::newRow("zh_tw") << 2 << QStringLiteral("星期三");
    QTest::newRow("pt") << 3 << QStringLiteral("quarta-feira");
    QTest::newRow("it") << 4 << QStringLiteral("mercoledì");
    QTest::newRow("ru") << 5 << QStringLiteral("среда");
    QTest::newRow("sp") << 6 << QStringLiteral("miércoles");
    QTest::newRow("pl") << 7 << QStringLiteral("środa");
}

// The field and its calendar speak the UI language whatever the system's; the stored
// time keeps its fixed form.
void TaskEditorDialogTest::dayNamesInUiLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, weekday);
    const int before = languageIndex;
    languageIndex = language;
    g_now = at("2024-05-08 10:00:20");
    TaskEditorDialog d(nullptr);
    // Restored straight after construction: a failing check returns from the function at once and
    // would otherwise leave the language changed for later rows. The checks below thus also need
    // the dialog to keep the language it was built with.
    languageIndex = before;
    auto *field = d.findChild<QDateTimeEdit *>("dateTimeEdit");
    QCOMPARE(field->text(), "2024-05-08 10:00 " + weekday);
    // Qt counts days from Monday as 1, so 3 is Wednesday, the weekday of 8 May 2024.
    QCOMPARE(field->calendarWidget()->locale().dayName(3), weekday);
    // Every day of the week fits the field, not only the one shown.
    d.show();
    auto *edit = field->findChild<QLineEdit *>();
    QVERIFY(edit);
    for (int day = 1; day <= 7; ++day) {
        const QString text = "2024-05-08 10:00 " + field->locale().dayName(day);
        // The date stays the same while the day name changes, since only the width matters. The
        // text must leave 4 pixels of the line edit free, and the edit has its laid-out width only
        // once the dialog is shown.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(text) <= edit->width() - 4, qPrintable(text));
    }
    field->setDateTime(at("2024-05-08 11:15:00"));
    d.findChild<QPushButton *>("TaskOK")->click();
    // English in every row, whatever language the field displayed.
    QCOMPARE(scheduleWorkingCopy.taskList.first().nextShutdownTime, "2024-05-08 11:15 Wednesday");
}

// Widgets need the application object this macro creates; the guiless variant would not provide
// one.
QTEST_MAIN(TaskEditorDialogTest)
#include "tst_taskeditordialog.moc"
