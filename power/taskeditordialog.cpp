#include "power/taskeditordialog.h"

#include <climits>

#include "core/languageindex.h"
#include "power/scheduledialog.h"
#include "power/scheduleclock.h"
#include "power/schedulestate.h"
#include "ui_taskeditordialog.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmap>

TaskEditorDialog::TaskEditorDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TaskEditorDialog>())
{
    ui->setupUi(this);
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/image/dcurve.png"))));
    setPalette(pal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Task management"));

    ui->TaskGroup->setId(ui->Tast_0, 0);
    ui->TaskGroup->setId(ui->Tast_1, 1);
    ui->TaskGroup->setId(ui->Tast_2, 2);
    ui->TaskGroup->setId(ui->Tast_3, 3);
    ui->TaskGroup->setId(ui->Tast_4, 4);
    ui->FreqGroup->setId(ui->Freq_0, 0);
    ui->FreqGroup->setId(ui->Freq_1, 1);
    ui->FreqGroup->setId(ui->Freq_2, 2);
    ui->FreqGroup->setId(ui->Freq_3, 3);

    // Local time throughout: the minimum, the value and the stored text all read the
    // same clock, so the field never lets a past local minute through.
    ui->dateTimeEdit->setTimeSpec(Qt::LocalTime);
    // The field and its calendar name the days in the UI language, not the system's.
    ui->dateTimeEdit->setLocale(uiLocale());
    const QDateTime now = scheduleNow();
    ui->dateTimeEdit->setMinimumDateTime(now);
    ui->dateTimeEdit->setDateTime(now);
    ui->Tast_1->setChecked(true);
    ui->Freq_0->setChecked(true);
    ui->dateTimeEdit->setCalendarPopup(true);
    ui->dateTimeEdit->calendarWidget()->setLocale(uiLocale());
    // Room for the language's longest day name, whichever day is shown.
    const QFontMetrics fm = ui->dateTimeEdit->fontMetrics();
    int longest = 0;
    int shortest = INT_MAX;
    for (int day = 1; day <= 7; ++day) {
        const int width = fm.horizontalAdvance(uiLocale().dayName(day));
        longest = qMax(longest, width);
        shortest = qMin(shortest, width);
    }
    ui->dateTimeEdit->setMinimumWidth(ui->dateTimeEdit->sizeHint().width() + longest - shortest);
    TastGroupCheck();
    connect(ui->TaskGroup, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TaskEditorDialog::TastGroupCheck);
}

TaskEditorDialog::~TaskEditorDialog() = default;

void TaskEditorDialog::TastGroupCheck()
{
    ui->Tast_4_Time->setEnabled(ui->TaskGroup->checkedId() == 4);
}

void TaskEditorDialog::on_TastClose_clicked()
{
    close();
}

void TaskEditorDialog::on_TaskOK_clicked()
{
    ScheduleEntry entry;
    const QString nowText = formatScheduleTime(scheduleNow());
    // The field's minute in the schedule format (its display format): readable whatever
    // digits the locale would show.
    QDateTime picked = ui->dateTimeEdit->dateTime();
    picked.setTime(QTime(picked.time().hour(), picked.time().minute()));
    const QString pickedText = formatScheduleTime(picked);

    entry.nowtime = pickedText;
    entry.Frequency = ui->FreqGroup->checkedId();
    entry.SchelTast = ui->TaskGroup->checkedId();
    QString &target = entry.SchelTast == 0   ? entry.nextStartupTime
                      : entry.SchelTast == 1 ? entry.nextShutdownTime
                                             : entry.nextSelftestTime;
    target = scheduleTimeEarlier(nowText, pickedText) ? pickedText
                                                      : rollScheduleTime(pickedText, entry.Frequency);
    if (entry.SchelTast >= 2)
        entry.testTime = entry.SchelTast == 4 ? ui->Tast_4_Time->value() : 0;

    scheduleWorkingCopy.taskList.append(entry);
    accept();
}
