/*
 * Describes the monthly SMS log to the shared dated page and passes its controls and refresh timer
 * on to DatedLogPage. Closing is left to the window, which listens for closeLog.
 */
#include "logs/smslogpage.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/apppaths.h"

SmsLogPage::SmsLogPage(QWidget *parent)
    : DatedLogPage(parent, true)
{
    nameControls("SphSMSDateTimeEdit", "SphSMSClearBtn", "SphSMSPrintBtn", "SphSMSSaveBtn");
    connectControls(&SmsLogPage::on_SphSMSDateTimeEdit_dateChanged,
                    &SmsLogPage::on_SphSMSClearBtn_clicked,
                    &SmsLogPage::on_SphSMSPrintBtn_clicked,
                    &SmsLogPage::on_SphSMSSaveBtn_clicked,
                    &SmsLogPage::on_pushButton_clicked);

    DatedLogPageSetup s;
    s.folderSlot = alarmLogDir;
    s.filePrefix = QStringLiteral("sms_log_s");
    // No day in the format: every date in March 2024 gives 202403, so a month shares one name.
    s.fileDateFormat = QStringLiteral("yyyyMM");
    s.table = QStringLiteral("sms");
    s.timeColumn = QStringLiteral("Time");
    s.columns = 3;
    // Counted from zero: the last of the three columns, headed "Event description".
    s.eventColumn = 2;
    s.headers = QStringList{tr("Datetime"), tr("User"), tr("Event description")};
    s.columnWidths = {180};
    s.captionDateFormat = QStringLiteral("yyyy-MM");
    // The shares 40, 10 and 50 add up to 100, in the order of the headers above.
    s.printColumns = {{tr("Date/Time"), 40}, {tr("User"), 10}, {tr("Event"), 50}};
    s.csvName = QStringLiteral("SPhSMSLog%1.csv");
    s.emptyBeforeClear = true;
    setup(s);
    connect(refreshTimer(), &QTimer::timeout, this, &SmsLogPage::RefreshSphSMSInfo);
}

SmsLogPage::~SmsLogPage() = default;

void SmsLogPage::on_SphSMSClearBtn_clicked()
{
    clearLogs();
}

void SmsLogPage::on_SphSMSPrintBtn_clicked()
{
    printLogs();
}

void SmsLogPage::on_pushButton_clicked()
{
    emit closeLog();
}

void SmsLogPage::on_SphSMSSaveBtn_clicked()
{
    saveLogs();
}

void SmsLogPage::on_SphSMSDateTimeEdit_dateChanged(QDate date)
{
    dateChanged(date);
}

// Reached from the timer connected in the constructor, not from a control.
void SmsLogPage::RefreshSphSMSInfo()
{
    refresh();
}
