#include "power/scheduledialog.h"

#include <QHeaderView>
#include <QListWidgetItem>
#include <QTableWidgetItem>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "power/schedulecatchup.h"
#include "power/scheduleclock.h"
#include "power/schedulestore.h"
#include "power/taskeditordialog.h"
#include "power/timedialog.h"

#include "ui_scheduledialog.h"

ScheduleState scheduleWorkingCopy;

namespace {
constexpr int weekdayRows = 7;
constexpr int weeklyColumns = 2;
// The index in taskList of the entry a line of the task list stands for.
constexpr int entryRole = Qt::UserRole;

QString &timeOf(ScheduleEntry &e, int kind)
{
    return kind == 0 ? e.nextShutdownTime : kind == 1 ? e.nextStartupTime : e.nextSelftestTime;
}

const QString &timeOf(const ScheduleEntry &e, int kind)
{
    return kind == 0 ? e.nextShutdownTime : kind == 1 ? e.nextStartupTime : e.nextSelftestTime;
}

// Brings the edited list's times up to the current minute against the live list of the
// same kind. Past times move on as at start-up, but no further than the current minute.
// A time of the current minute is kept only while the live list still holds it (the
// runner has not reached it yet; it runs it then) and as often as the live list holds
// it; the others the runner has already run, so they move past the current minute. The
// runner moves the first of equal times on, so the last ones are kept.
void settleDueTimes(QList<ScheduleEntry> &edited, const QList<ScheduleEntry> &live, const QDateTime &now)
{
    for (ScheduleEntry &e : edited)
        catchUpEntry(e, now.addSecs(-60));
    const QString nowKey = scheduleMinuteKey(formatScheduleTime(now));
    for (int kind = 0; kind < 3; ++kind) {
        int pending = 0;
        for (const ScheduleEntry &e : live)
            if (scheduleMinuteKey(timeOf(e, kind)) == nowKey)
                ++pending;
        for (int i = edited.size() - 1; i >= 0; --i) {
            QString &time = timeOf(edited[i], kind);
            if (scheduleMinuteKey(time) != nowKey)
                continue;
            if (pending > 0) {
                --pending;
                continue;
            }
            ScheduleEntry ran;
            ran.Frequency = edited.at(i).Frequency;
            timeOf(ran, kind) = time;
            catchUpEntry(ran, now);
            time = timeOf(ran, kind);
        }
    }
}

const char *const headerStyle =
    "QHeaderView::section {background-color:rgb(70,163,255);color:rgb(255,255,255);"
    "padding-left: 1px;border: 1px solid #6c6c6c;font: 12px;};";
} // namespace

ScheduleDialog::ScheduleDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ScheduleDialog>())
{
    m_ui->setupUi(this);
    m_ui->label_4->setText(tr("Tip:can't alone setup time of startup UPS,and make sure that you had\n"
                            "setup shutdown parameters in Settings before schedule manager")
                             .simplified());
    m_ui->tabWidget->setCurrentIndex(0);
    m_ui->nShutdownEdit->setEnabled(false);
    m_ui->nStartupEdit->setEnabled(false);
    m_ui->nSelftestEdit->setEnabled(false);

    QTableWidget *table = m_ui->timeShedTableWidget;
    table->setRowCount(weekdayRows);
    table->setColumnCount(weeklyColumns);
    table->setHorizontalHeaderLabels({tr("Time of shutdown"), tr("Time of startup")});
    table->setVerticalHeaderLabels({tr("Sun."), tr("Mon."), tr("Tues."), tr("Wed."), tr("Thur."),
                                    tr("Fri."), tr("Sat.")});
    // An item in every cell, so that a click on an empty one reaches the picker.
    for (int row = 0; row < weekdayRows; ++row)
        for (int column = 0; column < weeklyColumns; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString()));
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setStyleSheet(QLatin1String(headerStyle));
    table->verticalHeader()->setStyleSheet(QLatin1String(headerStyle));
    table->verticalHeader()->setFixedWidth(60);
    table->horizontalHeader()->setFixedHeight(20);
    // All seven days fit without scrolling, and both header texts show in full.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setColumnWidth(0, 180);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->SpecialShedDelete->setEnabled(false);

    loadWorkingCopy();
    refreshAll();
}

ScheduleDialog::~ScheduleDialog() = default;

void ScheduleDialog::loadWorkingCopy()
{
    scheduleWorkingCopy = scheduleState.snapshot();
}

void ScheduleDialog::refreshAll()
{
    fillTaskListText();
    fillWeeklyTable();
    showNextTimes();
}

void ScheduleDialog::showNextTimes()
{
    m_ui->nShutdownEdit->setText(scheduleWorkingCopy.NextSD_Time);
    m_ui->nStartupEdit->setText(scheduleWorkingCopy.NextSU_Time);
    m_ui->nSelftestEdit->setText(scheduleWorkingCopy.NextST_Time);
}

void ScheduleDialog::recomputeAndShow()
{
    computeNextScheduleTimes(scheduleWorkingCopy);
    showNextTimes();
}

void ScheduleDialog::fillWeeklyTable()
{
    for (const ScheduleEntry &e : qAsConst(scheduleWorkingCopy.weeklyList)) {
        if (e.weekday < 0 || e.weekday >= weekdayRows)
            continue;
        if (e.SchelTast == 1)
            m_ui->timeShedTableWidget->setItem(e.weekday, 0, new QTableWidgetItem(e.nowtime));
        else if (e.SchelTast == 0)
            m_ui->timeShedTableWidget->setItem(e.weekday, 1, new QTableWidgetItem(e.nowtime));
    }
}

void ScheduleDialog::fillTaskListText()
{
    m_ui->SpecialShedDelete->setEnabled(!scheduleWorkingCopy.taskList.isEmpty());

    auto frequencyWord = [](int frequency) {
        switch (frequency) {
        case 0: return tr("Once");
        case 1: return tr("Every day");
        case 2: return tr("Every week");
        case 3: return tr("Every month");
        default: return QString();
        }
    };
    auto minutesTest = [](const ScheduleEntry &e) {
        return tr("<<UPS selftest ") + QStringLiteral("%1").arg(e.testTime) + tr("minute(s)>> ");
    };

    for (int i = 0; i < scheduleWorkingCopy.taskList.size(); ++i) {
        const ScheduleEntry &e = scheduleWorkingCopy.taskList.at(i);
        QStringList lines;
        if (!e.nextStartupTime.isEmpty() || !e.nextShutdownTime.isEmpty()
            || !e.nextSelftestTime.isEmpty()) {
            const QString frequency = frequencyWord(e.Frequency);
            if (!frequency.isEmpty()) {
                if (!e.nextStartupTime.isEmpty())
                    lines << e.nowtime + tr("<<Start up UPS >>") + frequency;
                if (!e.nextShutdownTime.isEmpty())
                    lines << e.nowtime + tr("<<Shutdown UPS >>") + frequency;
                if (!e.nextSelftestTime.isEmpty()) {
                    if (e.SchelTast == 2)
                        lines << e.nowtime + tr("<<Low test >>") + frequency;
                    else if (e.SchelTast == 3)
                        lines << e.nowtime + tr("<<UPS selftest 10s>>") + frequency;
                    else if (e.SchelTast == 4 && e.testTime != 0)
                        lines << e.nowtime + minutesTest(e) + frequency;
                }
            }
        } else {
            // A one-time task whose moment has passed.
            QString task;
            switch (e.SchelTast) {
            case 0: task = tr("<<Start up UPS >>"); break;
            case 1: task = tr("<<Shut down UPS >>"); break;
            case 2: task = tr("<<Low test >>"); break;
            case 3: task = tr("<<UPS selftest 10s>> "); break;
            case 4:
                if (e.testTime != 0)
                    task = minutesTest(e);
                break;
            default: break;
            }
            if (!task.isEmpty())
                lines << e.nowtime + task + tr("Once");
        }
        // An entry that fits no rule shows no line, so lines and entries need not pair
        // up by position: each line carries the index of its entry.
        for (const QString &text : qAsConst(lines)) {
            auto *item = new QListWidgetItem(text);
            item->setData(entryRole, i);
            m_ui->SpecialShedlistWidget->addItem(item);
        }
    }
}

void ScheduleDialog::on_timeShedTableWidget_itemClicked(QTableWidgetItem *item)
{
    auto *picker = new TimeDialog(this);
    clickedRow = item->row();
    clickedColumn = item->column();
    clickedText = item->text();
    if (!clickedText.isEmpty())
        connect(picker, &TimeDialog::clearItem, this, &ScheduleDialog::clearTime);
    if (picker->exec() == QDialog::Accepted) {
        pickedTime = picker->selectedTime;
        item->setText(pickedTime.toString(QStringLiteral("hh:mm")));
        buildWeeklyList();
    }
    delete picker;
}

void ScheduleDialog::buildWeeklyList()
{
    const QDateTime now = scheduleNow();
    const QDate today = now.date();
    const int dow = today.dayOfWeek();
    scheduleWorkingCopy.weeklyList.clear();
    for (int row = 0; row < weekdayRows; ++row) {
        for (int column = 0; column < weeklyColumns; ++column) {
            const QTableWidgetItem *cell = m_ui->timeShedTableWidget->item(row, column);
            const QString text = cell ? cell->text() : QString();
            if (text.isEmpty())
                continue;
            const QTime t = QTime::fromString(text, QStringLiteral("hh:mm"));
            const int w = row == 0 ? 7 : row;
            QDate d;
            if (w != dow)
                d = today.addDays((w - dow + 7) % 7);
            else
                d = now.time() < t ? today : today.addDays(7);
            // Written from date and clock time: a time the clocks skip that day is no
            // valid local QDateTime, yet it stays a time (run just after the gap).
            const QString next = scheduleTimeText(d, t);

            ScheduleEntry e;
            e.nowtime = text;
            if (column == 0)
                e.nextShutdownTime = next;
            else
                e.nextStartupTime = next;
            e.Frequency = 2;
            e.SchelTast = column == 0 ? 1 : 0;
            e.testTime = 0;
            e.weekday = row;
            scheduleWorkingCopy.weeklyList.append(e);
        }
    }
    recomputeAndShow();
}

void ScheduleDialog::clearTime()
{
    // The cell's entries are found by day and kind, not by counting cells: a list read
    // from a hand-edited table need not follow the table's order, nor hold one entry per
    // cell. For a list the table built, that is the one entry at the cell's place.
    const int task = clickedColumn == 0 ? 1 : 0;
    QList<ScheduleEntry> &weeks = scheduleWorkingCopy.weeklyList;
    for (int i = weeks.size() - 1; i >= 0; --i)
        if (weeks.at(i).weekday == clickedRow && weeks.at(i).SchelTast == task)
            weeks.removeAt(i);
    m_ui->timeShedTableWidget->setItem(clickedRow, clickedColumn, new QTableWidgetItem(QString()));
    recomputeAndShow();
}

void ScheduleDialog::on_SpecialShedAdd_clicked()
{
    TaskEditorDialog editor(this);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_ui->SpecialShedlistWidget->clear();
    fillTaskListText();
    recomputeAndShow();
}

void ScheduleDialog::on_SpecialShedDelete_clicked()
{
    const QListWidgetItem *current = m_ui->SpecialShedlistWidget->currentItem();
    if (current) {
        bool ok = false;
        const int entry = current->data(entryRole).toInt(&ok);
        if (ok && entry >= 0 && entry < scheduleWorkingCopy.taskList.size())
            scheduleWorkingCopy.taskList.removeAt(entry);
    }
    m_ui->SpecialShedlistWidget->clear();
    fillTaskListText();
    recomputeAndShow();
}

void ScheduleDialog::on_OKButton_clicked()
{
    saveSchedule();
    close();
}

void ScheduleDialog::saveSchedule()
{
    const QDateTime now = scheduleNow();
    QWriteLocker lock(&scheduleState.lock);
    // Only the user's lists go back: the next times are derived again from them. The
    // copy may hold times that fell due while the dialog was open; those the runner has
    // already run and moved on in the live state must not run a second time, those it
    // has not yet reached must not be skipped.
    QList<ScheduleEntry> tasks = scheduleWorkingCopy.taskList;
    QList<ScheduleEntry> weeks = scheduleWorkingCopy.weeklyList;
    settleDueTimes(tasks, scheduleState.taskList, now);
    settleDueTimes(weeks, scheduleState.weeklyList, now);
    scheduleState.taskList = tasks;
    scheduleState.weeklyList = weeks;
    computeNextScheduleTimes(scheduleState);
    ::saveSchedule(scheduleState, appPaths[paramIniPath], appPaths[scheduleDbPath],
                   QStringLiteral("schedule_next"));
    scheduleWorkingCopy = scheduleState;
}
