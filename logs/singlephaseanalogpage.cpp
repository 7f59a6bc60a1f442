/*
 * Describes the single-phase readings log to the shared dated page: where its files are, which
 * columns it has and how they are shown, printed and exported. The controls and the refresh timer
 * call slots here that pass straight on to DatedLogPage, except the close button, which emits
 * closeLog for the window to act on.
 */
#include "logs/singlephaseanalogpage.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/apppaths.h"

SinglePhaseAnalogPage::SinglePhaseAnalogPage(QWidget *parent)
    : DatedLogPage(parent, false)
{
    nameControls("SphAnalogDateTimeEdit", "SphAnalogClearBtn", "SphAnalogPrintBtn", "SphAnalogSaveBtn");
    connectControls(&SinglePhaseAnalogPage::on_SphAnalogDateTimeEdit_dateChanged,
                    &SinglePhaseAnalogPage::on_SphAnalogClearBtn_clicked,
                    &SinglePhaseAnalogPage::on_SphAnalogPrintBtn_clicked,
                    &SinglePhaseAnalogPage::on_SphAnalogSaveBtn_clicked,
                    &SinglePhaseAnalogPage::on_pushButton_clicked);
    m_save->setText(tr("Save as"));

    DatedLogPageSetup s;
    s.folderSlot = analogLogDir;
    s.filePrefix = QStringLiteral("SphUPSAnalog");
    // Dated to the day: 5 March 2024 formats as 20240305, so each day has its own name.
    s.fileDateFormat = QStringLiteral("yyyyMMdd");
    s.table = QStringLiteral("data");
    s.timeColumn = QStringLiteral("Time");
    // Must match the ten headers, widths and print columns below; a new column has to be added to
    // all of them at the same position.
    s.columns = 10;
    s.headers = QStringList{tr("Datetime"), tr("InputVolt(V)"), tr("InputUnnormalVolt(V)"),
                            tr("OutputVolt(V)"), tr("Load(%)"), tr("InputFreq(Hz)"),
                            tr("BatteryVolt(V)"), tr("Temperature(C)"), tr("BatteryCapacity(%)"),
                            tr("BatRemainingtime(M)")};
    s.columnWidths = QVector<int>(10, 160);
    s.captionDateFormat = QStringLiteral("yyyy-MM-dd");
    const QStringList names{tr("Date/Time"), tr("InputVolt"), tr("InputUnnormalVolt"),
                            tr("OutputVolt"), tr("Load"), tr("InputFreq"), tr("BatteryVolt"),
                            tr("Temperature"), tr("BatteryCapacity"), tr("BatRemainingtime")};
    // Every column gets an equal share: ten times 10 makes 100.
    for (const QString &n : names)
        s.printColumns.append({n, 10});
    s.csvName = QStringLiteral("SPhAnalogLog%1.csv");
    s.refreshFromSettings = true;
    setup(s);
    connect(refreshTimer(), &QTimer::timeout, this, &SinglePhaseAnalogPage::RefreshSphAnalogInfo);
}

SinglePhaseAnalogPage::~SinglePhaseAnalogPage() = default;

void SinglePhaseAnalogPage::on_SphAnalogDateTimeEdit_dateChanged(QDate date)
{
    dateChanged(date);
}

void SinglePhaseAnalogPage::on_SphAnalogPrintBtn_clicked()
{
    printLogs();
}

void SinglePhaseAnalogPage::on_SphAnalogSaveBtn_clicked()
{
    saveLogs();
}

void SinglePhaseAnalogPage::on_pushButton_clicked()
{
    // LogWindow closes during this emit, so code placed after it would run with the window already
    // closed.
    emit closeLog();
}

void SinglePhaseAnalogPage::on_SphAnalogClearBtn_clicked()
{
    clearLogs();
}

void SinglePhaseAnalogPage::RefreshSphAnalogInfo()
{
    refresh();
}
