#include "logs/singlephaseanalogpage.h"

#include "core/apppaths.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

SinglePhaseAnalogPage::SinglePhaseAnalogPage(QWidget *parent)
    : DatedLogPage(parent, false)
{
    m_label->setText(tr("Select Date:"));
    m_date->setObjectName(QStringLiteral("SphAnalogDateTimeEdit"));
    m_clear->setObjectName(QStringLiteral("SphAnalogClearBtn"));
    m_clear->setText(tr("Clear "));
    m_print->setObjectName(QStringLiteral("SphAnalogPrintBtn"));
    m_print->setText(tr("Print"));
    m_save->setObjectName(QStringLiteral("SphAnalogSaveBtn"));
    m_save->setText(tr("Save as"));
    m_ok->setText(tr("OK"));
    m_captionText = tr("Date/Time");
    m_saveCaption = tr("Save As");
    m_openFailed = tr("file open failed");
    m_okText = tr("OK");

    DatedLogPageSetup s;
    s.folderSlot = analogLogDir;
    s.filePrefix = QStringLiteral("SphUPSAnalog");
    s.fileDateFormat = QStringLiteral("yyyyMMdd");
    s.query = QStringLiteral("select * from data order by Time desc");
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
