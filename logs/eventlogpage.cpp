/*
 * Presents an alarm database as a dated log page, with the shared work left to DatedLogPage. The
 * constructor names and connects the controls, describes the files, table, columns and export
 * names in one setup struct, and hands that to the base before the refresh timer is connected.
 * After that the slots only pass user and timer events on to base calls, or emit closeLog.
 */
#include "logs/eventlogpage.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/apppaths.h"

EventLogPage::EventLogPage(QWidget *parent)
    : DatedLogPage(parent, true)
{
    nameControls("SphEventDateEdit", "SphEventClearBtn", "SphEventPrintBtn", "SphEventSaveBtn");
    connectControls(&EventLogPage::on_SphEventDateEdit_dateChanged,
                    &EventLogPage::on_SphEventClearBtn_clicked,
                    &EventLogPage::on_SphEventPrintBtn_clicked,
                    &EventLogPage::on_SphEventSaveBtn_clicked,
                    &EventLogPage::on_pushButton_clicked);
    m_save->setDefault(false);

    DatedLogPageSetup s;
    s.folderSlot = alarmLogDir;
    s.filePrefix = QStringLiteral("SphUPSAlarm");
    // One file per month: a date in May 2024 formats as 202405, a form that clearLogsByAge also
    // matches after the prefix.
    s.fileDateFormat = QStringLiteral("yyyyMM");
    s.table = QStringLiteral("data");
    s.timeColumn = QStringLiteral("Time");
    s.columns = 2;
    // Counted from 0, so this is the second column, the one headed "Event description".
    s.eventColumn = 1;
    s.headers = QStringList{tr("Datetime"), tr("Event description")};
    s.columnWidths = {180};
    s.captionDateFormat = QStringLiteral("yyyy-MM");
    // Percentages of the page width in the order of the columns; 40 and 60 add up to the full
    // width.
    s.printColumns = {{tr("Date/Time"), 40}, {tr("Event"), 60}};
    s.csvName = QStringLiteral("SPhEventLog%1.csv");
    s.savedRowsToDebug = true;
    s.emptyBeforeClear = false;
    s.refreshFromSettings = false;
    setup(s);
    connect(refreshTimer(), &QTimer::timeout, this, &EventLogPage::RefreshSphEventInfo);
}

EventLogPage::~EventLogPage() = default;

void EventLogPage::on_SphEventClearBtn_clicked()
{
    clearLogs();
}

void EventLogPage::on_SphEventPrintBtn_clicked()
{
    printLogs();
}

void EventLogPage::on_SphEventSaveBtn_clicked()
{
    saveLogs();
}

void EventLogPage::on_pushButton_clicked()
{
    emit closeLog();
}

void EventLogPage::on_SphEventDateEdit_dateChanged(QDate date)
{
    dateChanged(date);
}

void EventLogPage::RefreshSphEventInfo()
{
    refresh();
}
