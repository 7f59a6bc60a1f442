#include "logs/datedlogpage.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/apppaths.h"
#include "core/logging.h"
#include "core/settingsrecords.h"
#include "logs/cleardialog.h"
#include "logs/logfilereader.h"
#include "logs/logprintjob.h"
#include "widgets/localefilemodel.h"
#include "widgets/tablewidget.h"

DatedLogPage::DatedLogPage(QWidget *parent, bool monthField)
    : QDialog(parent)
{
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_date = monthField ? new QDateEdit(this) : new QDateTimeEdit(this);
    m_date->setDisplayFormat(monthField ? QStringLiteral("yyyy-MM") : QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(!monthField);
    m_table = new TableWidget(this);
    m_table->setObjectName(QStringLiteral("widget"));
    m_clear = new QPushButton(this);
    m_print = new QPushButton(this);
    m_save = new QPushButton(this);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("pushButton"));
    for (QPushButton *b : {m_clear, m_print, m_save})
        b->setAutoDefault(false);
    m_ok->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(m_label);
    top->addWidget(m_date);
    top->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *b : {m_clear, m_print, m_save, m_ok})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    m_label->setText(tr("Select Date:"));
    m_clear->setText(tr("Clear "));
    m_print->setText(tr("Print"));
    m_save->setText(tr("Save As"));
    m_ok->setText(tr("OK"));
    m_saveCaption = tr("Save As");
    m_openFailed = tr("file open failed");
    m_okText = tr("OK");
}

void DatedLogPage::nameControls(const char *date, const char *clear, const char *print, const char *save)
{
    m_date->setObjectName(QLatin1String(date));
    m_clear->setObjectName(QLatin1String(clear));
    m_print->setObjectName(QLatin1String(print));
    m_save->setObjectName(QLatin1String(save));
}

DatedLogPage::~DatedLogPage() = default;

void DatedLogPage::setup(const DatedLogPageSetup &s)
{
    m_setup = s;
    m_reader = std::make_unique<LogFileReader>(LogFileQuery{s.table, s.timeColumn, s.columns, s.eventColumn});
    setButtonsEnabled(false);
    initTable();
    m_timer = new QTimer(this);
    m_choosePrinter = choosePrinter;
    m_date->setDate(QDate::currentDate());
    m_ok->setFocus();
}

void DatedLogPage::initTable()
{
    m_table->setHeaders(m_setup.headers);
    m_table->setRowsPerPage(10);
    for (int c = 0; c < m_setup.columnWidths.size(); ++c)
        m_table->setColumnWidth(c, m_setup.columnWidths.at(c));
}

void DatedLogPage::setButtonsEnabled(bool on)
{
    m_clear->setEnabled(on);
    m_print->setEnabled(on);
    m_save->setEnabled(on);
}

void DatedLogPage::clearTable()
{
    m_table->rows.clear();
    m_table->updata_data(LogRows());
    setButtonsEnabled(false);
}

void DatedLogPage::loadLogFile(const QString &file)
{
    m_noFileShown = false;
    // The reader brings the rows shown up to date: as they are while the file is
    // unchanged, the added records on top, or the file read whole once the rows have gone
    // (a day of readings held twice, old and new, would double the monitor's memory).
    // Nothing is drawn in between; the page on screen stays where it is. A print keeps
    // its own reference.
    LogRows rows;
    rows.swap(m_table->rows);
    if (m_reader->update(file, &rows) == LogFileReader::Outcome::Unchanged) {
        // The table already shows these rows, an empty file's none too: nothing to redraw.
        m_table->rows.swap(rows);
        setButtonsEnabled(!m_table->rows.isEmpty());
        return;
    }
    if (rows.isEmpty()) {
        clearTable();
        return;
    }
    m_table->updata_data(std::move(rows));
    setButtonsEnabled(true);
}

void DatedLogPage::dateChanged(const QDate &date)
{
    // A page not on screen reads nothing: opening the window loads only the tab shown.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    const QString folder = appPaths[m_setup.folderSlot];
    if (!QFileInfo(folder).isDir())
        return;
    const QString file = folder + QLatin1Char('/') + m_setup.filePrefix
        + date.toString(m_setup.fileDateFormat) + QLatin1String(".db");
    if (QFileInfo::exists(file)) {
        loadLogFile(file);
    } else if (!m_noFileShown) {
        // No file for the date: the empty table is drawn once, not at every refresh.
        m_reader->forget();
        clearTable();
        m_noFileShown = true;
    }
}

void DatedLogPage::refresh()
{
    // A print holds the rows it started with; a second copy of a day would double the
    // memory. The page catches up when the print ends.
    if (m_printJob)
        return;
    dateChanged(m_date->date());
}

void DatedLogPage::startTimer()
{
    int ms = 1000;
    if (m_setup.refreshFromSettings) {
        int seconds = 0;
        {
            QReadLocker lock(&sysConfig.lock);
            seconds = sysConfig.PInterval;
        }
        // A hand-edited interval below a second would reload without pause.
        ms = qBound(1, seconds, 24 * 3600) * 1000;
    }
    m_timer->setInterval(ms);
    if (isVisible())
        m_timer->start();
}

void DatedLogPage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A hidden page does not refresh: catch up on what was written meanwhile.
    if (m_stale)
        refresh();
    m_stale = false;
    startTimer();
}

void DatedLogPage::releaseRows()
{
    m_timer->stop();
    m_reader->forget();
    // The table keeps no other copy; swapping with an empty vector frees the rows now.
    LogRows none;
    m_table->rows.swap(none);
    m_table->updata_data(LogRows());
    setButtonsEnabled(false);
    m_stale = true;
    m_noFileShown = false;
}

void DatedLogPage::reject()
{
    // Escape inside a tab: the window closes, the page never hides on its own.
    if (isWindow())
        QDialog::reject();
    else
        emit closeLog();
}

void DatedLogPage::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    m_stale = true;
    QDialog::hideEvent(event);
}

void DatedLogPage::clearLogs()
{
    m_timer->stop();
    ClearDialog dialog;
    if (dialog.exec() == QDialog::Accepted) {
        if (m_setup.emptyBeforeClear)
            clearTable();
        else
            setButtonsEnabled(false);
        clearLogsByAge(appPaths[m_setup.folderSlot], m_setup.filePrefix, dialog.range,
                       QDate::currentDate());
        refresh();
    }
    startTimer();
}

void DatedLogPage::printLogs()
{
    m_timer->stop();
    // The caption is the first column's print name.
    const QString caption = m_setup.printColumns.value(0).name + QLatin1Char(':')
        + m_date->date().toString(m_setup.captionDateFormat);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QString());
    const bool chosen = m_choosePrinter && m_choosePrinter(this, printer.get());
    startTimer();
    if (!chosen)
        return;
    // Sheet by sheet from the event loop: the refresh and every other timer keep running.
    auto *job = new LogPrintJob(std::move(printer), caption, m_setup.printColumns, m_table->rows, this);
    m_printJob = job;
    connect(job, &LogPrintJob::finished, this, [this] {
        m_printJob = nullptr;
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                refresh();
        });
    });
    job->start();
}

void DatedLogPage::saveLogs()
{
    m_timer->stop();
    const QString name = m_setup.csvName.arg(m_date->date().toString(m_setup.fileDateFormat));
    const QString path = LocaleFileModel::getSaveFileName(this, m_saveCaption, name, QString());
    if (!path.isEmpty()) {
        QStringList headers;
        for (const PrintColumn &c : m_setup.printColumns)
            headers << c.name;
        QString error;
        if (!writeCsvFile(path, headers, m_table->rows, &error)) {
            QMessageBox box(QMessageBox::Information, m_openFailed, error, QMessageBox::NoButton, this);
            box.addButton(m_okText, QMessageBox::AcceptRole);
            box.exec();
        } else if (m_setup.savedRowsToDebug) {
            for (const QVector<QString> &row : qAsConst(m_table->rows))
                qCDebug(lcLogs).noquote() << "temp_data" << QStringList(row.toList()).join(QLatin1Char(','));
        }
    }
    startTimer();
}
