#include "power/taskeditordialog.h"

#include <climits>

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QPalette>
#include <QPixmap>

#include "core/uilanguage.h"
#include "power/scheduleclock.h"
#include "power/scheduledialog.h"
#include "power/schedulestate.h"

#include "ui_taskeditordialog.h"

TaskEditorDialog::TaskEditorDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TaskEditorDialog>())
{
    m_ui->setupUi(this);
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/image/dcurve.png"))));
    setPalette(pal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Task management"));

    m_ui->TaskGroup->setId(m_ui->Tast_0, 0);
    m_ui->TaskGroup->setId(m_ui->Tast_1, 1);
    m_ui->TaskGroup->setId(m_ui->Tast_2, 2);
    m_ui->TaskGroup->setId(m_ui->Tast_3, 3);
    m_ui->TaskGroup->setId(m_ui->Tast_4, 4);
    m_ui->FreqGroup->setId(m_ui->Freq_0, 0);
    m_ui->FreqGroup->setId(m_ui->Freq_1, 1);
    m_ui->FreqGroup->setId(m_ui->Freq_2, 2);
    m_ui->FreqGroup->setId(m_ui->Freq_3, 3);

    // Local time throughout: the minimum, the value and the stored text all read the
    // same clock, so the field never lets a past local minute through.
    m_ui->dateTimeEdit->setTimeSpec(Qt::LocalTime);
    // The field and its calendar name the days in the UI language, not the system's.
    m_ui->dateTimeEdit->setLocale(uiLocale());
    const QDateTime now = scheduleNow();
    m_ui->dateTimeEdit->setMinimumDateTime(now);
    m_ui->dateTimeEdit->setDateTime(now);
    m_ui->Tast_1->setChecked(true);
    m_ui->Freq_0->setChecked(true);
    m_ui->dateTimeEdit->setCalendarPopup(true);
    m_ui->dateTimeEdit->calendarWidget()->setLocale(uiLocale());
    // Room for the language's longest day name, whichever day is shown.
    const QFontMetrics fm = m_ui->dateTimeEdit->fontMetrics();
    int longest = 0;
    int shortest = INT_MAX;
    for (int day = 1; day <= 7; ++day) {
        const int width = fm.horizontalAdvance(uiLocale().dayName(day));
        longest = qMax(longest, width);
        shortest = qMin(shortest, width);
    }
    m_ui->dateTimeEdit->setMinimumWidth(m_ui->dateTimeEdit->sizeHint().width() + longest - shortest);
    TastGroupCheck();
    connect(m_ui->TaskGroup, &QButtonGroup::idClicked, this,
            &TaskEditorDialog::TastGroupCheck);
}

TaskEditorDialog::~TaskEditorDialog() = default;

void TaskEditorDialog::TastGroupCheck()
{
    m_ui->Tast_4_Time->setEnabled(m_ui->TaskGroup->checkedId() == 4);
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
    QDateTime picked = m_ui->dateTimeEdit->dateTime();
    picked.setTime(QTime(picked.time().hour(), picked.time().minute()));
    const QString pickedText = formatScheduleTime(picked);

    entry.nowtime = pickedText;
    entry.Frequency = m_ui->FreqGroup->checkedId();
    entry.SchelTast = m_ui->TaskGroup->checkedId();
    QString &target = entry.SchelTast == 0   ? entry.nextStartupTime
                      : entry.SchelTast == 1 ? entry.nextShutdownTime
                                             : entry.nextSelftestTime;
    target = scheduleTimeEarlier(nowText, pickedText) ? pickedText
                                                      : rollScheduleTime(pickedText, entry.Frequency);
    if (entry.SchelTast >= 2)
        entry.testTime = entry.SchelTast == 4 ? m_ui->Tast_4_Time->value() : 0;

    scheduleWorkingCopy.taskList.append(entry);
    accept();
}
