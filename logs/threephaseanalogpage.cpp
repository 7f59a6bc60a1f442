/*
 * Sets up the shared dated-log page for three-phase readings and passes its controls' signals on.
 * The constructor names the controls, hands over this page's slots, fills a DatedLogPageSetup and
 * gives it to setup(); the refresh timer is connected last. The slots hold no logic of their own:
 * they call the base class or emit closeLog.
 */
#include "logs/threephaseanalogpage.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/apppaths.h"

ThreePhaseAnalogPage::ThreePhaseAnalogPage(QWidget *parent)
    : DatedLogPage(parent, false)
{
    nameControls("TphAnalogDateTimeEdit", "TPhAnalogClearBtn", "TphAnalogPrintBtn", "TphAnalogSaveBtn");
    // The slots go in by position: date, clear, print, save, close. The last four share one
    // signature, so a swapped pair is easy to miss.
    connectControls(&ThreePhaseAnalogPage::on_TphAnalogDateTimeEdit_dateChanged,
                    &ThreePhaseAnalogPage::on_TPhAnalogClearBtn_clicked,
                    &ThreePhaseAnalogPage::on_TphAnalogPrintBtn_clicked,
                    &ThreePhaseAnalogPage::on_TphAnalogSaveBtn_clicked,
                    &ThreePhaseAnalogPage::on_pushButton_clicked);

    DatedLogPageSetup s;
    s.folderSlot = analogLogDir;
    s.filePrefix = QStringLiteral("TphUPSAnalog");
    s.fileDateFormat = QStringLiteral("yyyyMMdd");
    s.table = QStringLiteral("data");
    s.timeColumn = QStringLiteral("Time");
    // One time column and 20 readings make 21. The headers, the widths and the print names below
    // each hold 21 entries, the two text lists in the same order; a column added or removed has to
    // change all of them.
    s.columns = 21;
    s.headers = QStringList{
        tr("Datetime"), tr("InputVoltR(V)"), tr("InputVoltS(V)"), tr("InputVoltT(V)"),
        tr("BypassVoltR(V)"), tr("BypassVoltS(V)"), tr("BypassVoltT(V)"), tr("OutputVoltR(V)"),
        tr("OutputVoltS(V)"), tr("OutputVoltT(V)"), tr("LoadR(%)"), tr("LoadS(%)"), tr("LoadT(%)"),
        tr("BatteryVolt(V)"), tr("BatteryCapacity(%)"), tr("BatRemainTime(M)"),
        tr("BatDisChargeCur(A)"), tr("Temperature(C)"), tr("InputFreq(Hz)"), tr("BypassFreq(Hz)"),
        tr("OutputFreq(Hz)")};
    s.columnWidths = QVector<int>(21, 150);
    s.captionDateFormat = QStringLiteral("yyyy-MM-dd");
    const QStringList names{
        tr("Date/Time"), tr("InputVoltR"), tr("InputVoltS"), tr("InputVoltT"), tr("BypassVoltR"),
        tr("BypassVoltS"), tr("BypassVoltT"), tr("OutputVoltR"), tr("OutputVoltS"),
        tr("OutputVoltT"), tr("LoadR"), tr("LoadS"), tr("LoadT"), tr("BatteryVolt"),
        tr("BatteryCapacity"), tr("BatRemainTime"), tr("BatDisChargeCur"), tr("Temperature"),
        tr("InputFreq"), tr("BypassFreq"), tr("OutputFreq")};
    for (const QString &n : names)
        s.printColumns.append({n, 10});
    s.csvName = QStringLiteral("TPhAnalogLog%1.csv");
    s.refreshFromSettings = true;
    // Fill the struct completely before this call: a field assigned to s afterwards would not
    // reach the page.
    setup(s);
    connect(refreshTimer(), &QTimer::timeout, this, &ThreePhaseAnalogPage::RefreshTphAnalogInfo);
}

ThreePhaseAnalogPage::~ThreePhaseAnalogPage() = default;

void ThreePhaseAnalogPage::on_TPhAnalogClearBtn_clicked()
{
    clearLogs();
}

void ThreePhaseAnalogPage::on_TphAnalogPrintBtn_clicked()
{
    printLogs();
}

void ThreePhaseAnalogPage::on_TphAnalogSaveBtn_clicked()
{
    saveLogs();
}

void ThreePhaseAnalogPage::on_pushButton_clicked()
{
    emit closeLog();
}

void ThreePhaseAnalogPage::on_TphAnalogDateTimeEdit_dateChanged(QDate date)
{
    dateChanged(date);
}

void ThreePhaseAnalogPage::RefreshTphAnalogInfo()
{
    refresh();
}
