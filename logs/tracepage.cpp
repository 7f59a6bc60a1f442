/*
 * Shows the trace rows of the chosen type in a table, and prints them or saves them as CSV. The
 * type box, the refresh button, the timer and showEvent() all lead to loadTable(), which refills
 * m_rows from DebugMemory and has showRows() copy them to the table. Printing and saving take
 * m_rows as last loaded, without reading the trace again. The mode slot and the show and hide
 * events together start and stop the timer.
 */
#include "logs/tracepage.h"

#include <algorithm>

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/debugmemory.h"
#include "widgets/localefilemodel.h"

TracePage::TracePage(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Form"));
    m_timer = new QTimer(this);
    // Only the interval is set here. The timer stays stopped, since the mode box starts on its
    // first item, Manual.
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &TracePage::forUpdateQdebug);
    auto *modeLabel = new QLabel(tr("Play Mode:"), this);
    modeLabel->setObjectName(QStringLiteral("label_2"));
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("comboBox_2"));
    m_mode->addItem(tr("Manual"));
    m_mode->addItem(tr("Automatic"));
    auto *typeLabel = new QLabel(tr("Select Type:"), this);
    typeLabel->setObjectName(QStringLiteral("label"));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("comboBox"));
    // The item texts name the trace tables; SQLite ignores their case.
    m_type->addItem(tr("UART"));
    m_type->addItem(tr("USB"));
    m_type->addItem(tr("SMS"));
    m_update = new QPushButton(tr("Refresh"), this);
    m_update->setObjectName(QStringLiteral("bt_update"));
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("QdebugTableWidget"));
    m_print = new QPushButton(tr("Print"), this);
    m_print->setObjectName(QStringLiteral("QdebugPrintBtn"));
    m_print->setAutoDefault(false);
    m_save = new QPushButton(tr("Save As"), this);
    m_save->setObjectName(QStringLiteral("QdebugSaveBtn"));
    m_save->setAutoDefault(false);
    m_save->setDefault(false);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("pushButton"));
    m_ok->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(modeLabel);
    top->addWidget(m_mode);
    top->addWidget(typeLabel);
    top->addWidget(m_type);
    top->addWidget(m_update);
    top->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_print);
    bottom->addWidget(m_save);
    bottom->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);
    // The combo boxes hold their items before they are connected. The type slot takes the
    // item's text, which Qt's text-carrying index signal (deprecated) would have passed.
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_comboBox_currentIndexChanged(m_type->itemText(index)); });
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TracePage::on_comboBox_2_currentIndexChanged);
    connect(m_update, &QPushButton::clicked, this, &TracePage::on_bt_update_clicked);
    connect(m_print, &QPushButton::clicked, this, &TracePage::on_QdebugPrintBtn_clicked);
    connect(m_save, &QPushButton::clicked, this, &TracePage::on_QdebugSaveBtn_clicked);
    connect(m_ok, &QPushButton::clicked, this, &TracePage::on_pushButton_clicked);

    m_table->verticalHeader()->setVisible(false);
    // The row count is fixed, so a short trace leaves blank rows below it, and showRows() uses
    // this count as its upper limit.
    m_table->setRowCount(100);
    m_table->setColumnCount(3);
    m_table->setColumnWidth(0, 180);
    m_table->setHorizontalHeaderLabels({tr("Date/Time"), tr("State"), tr("Command")});
    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color:rgb(70,163,255);color:rgb(255,255,255);"
        "padding-left: 1px;border: 1px solid #6c6c6c;font: 12px;};"));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    header->setFixedHeight(20);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Export stays off until a load finds rows; the load below may turn it on at once.
    setExportEnabled(false);
    loadTable(m_type->currentText());
}

TracePage::~TracePage() = default;

QVector<PrintColumn> TracePage::columns() const
{
    // The three shares add up to 100: 30 + 30 + 40.
    return {{tr("Date/Time"), 30}, {tr("State"), 30}, {tr("Command"), 40}};
}

void TracePage::loadTable(const QString &table)
{
    m_rows.clear();
    QList<TraceRow> trace = DebugMemory::rows(table.toLower());
    // Newest first; rows of the same second keep their newest-first order.
    std::reverse(trace.begin(), trace.end());
    // Rows a and b of second 5 followed by c of second 6 are reversed to c, b, a, and the sort
    // leaves them so. An unstable sort could swap a and b, as their ids compare equal.
    std::stable_sort(trace.begin(), trace.end(),
                     [](const TraceRow &a, const TraceRow &b) { return a.id > b.id; });
    m_rows.reserve(trace.size());
    for (const TraceRow &r : trace) {
        // The id is a time in seconds since the epoch, written out in local time. The three cells
        // follow the order of the table's columns and of the CSV headings.
        m_rows.append({QDateTime::fromSecsSinceEpoch(r.id).toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")),
                       r.type.trimmed(), r.string.trimmed()});
    }
    showRows();
}

void TracePage::showRows()
{
    // Removes the old cells but keeps the headings and the row count, so a shorter trace leaves no
    // stale rows from the load before.
    m_table->clearContents();
    if (m_rows.isEmpty()) {
        setExportEnabled(false);
        return;
    }
    // With 130 rows loaded the table shows the newest 100, while printing and saving still take
    // all 130.
    const int shown = qMin(m_rows.size(), m_table->rowCount());
    for (int i = 0; i < shown; ++i)
        for (int j = 0; j < 3; ++j)
            m_table->setItem(i, j, new QTableWidgetItem(m_rows.at(i).at(j)));
    setExportEnabled(true);
}

void TracePage::setExportEnabled(bool on)
{
    m_print->setEnabled(on);
    m_save->setEnabled(on);
}

void TracePage::forUpdateQdebug()
{
    loadTable(m_type->currentText());
}

void TracePage::on_comboBox_currentIndexChanged(const QString &arg1)
{
    loadTable(arg1);
}

void TracePage::on_comboBox_2_currentIndexChanged(int index)
{
    // Manual stops the timer and gives the refresh button back; Automatic does the reverse, as the
    // timer then does the button's work.
    if (index == 0) {
        m_timer->stop();
        m_update->setEnabled(true);
    } else if (index == 1) {
        // On a hidden page the timer is not started here. showEvent() finds the mode set to
        // Automatic and starts it then.
        if (isVisible())
            m_timer->start(2000);
        m_update->setEnabled(false);
    }
}

void TracePage::on_bt_update_clicked()
{
    loadTable(m_type->currentText());
}

void TracePage::on_QdebugPrintBtn_clicked()
{
    // Prints the rows already loaded, so the paper matches the last load even if the trace has
    // grown since.
    printHtml(traceTableHtml(columns(), m_rows));
}

void TracePage::printHtml(const QString &html)
{
    printHtmlWithDialog(this, html);
}

void TracePage::on_QdebugSaveBtn_clicked()
{
    // The suggested name joins today's date and the type's item text; for USB it ends in _USB.csv.
    const QString name = QStringLiteral("DebugLog%1_%2.csv")
                             .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                  m_type->currentText());
    const QString path = LocaleFileModel::getSaveFileName(this, tr("Save As"), name, QString());
    // An empty path ends the save without a message.
    if (path.isEmpty())
        return;
    QString error;
    if (!writeCsvFile(path, {tr("Date/Time"), tr("State"), tr("Command")}, m_rows, &error)) {
        // The box is built without a standard button, so that the OK added below carries this
        // page's own translated text.
        QMessageBox box(QMessageBox::Information, tr("file open failed"), error,
                        QMessageBox::NoButton, this);
        box.addButton(tr("OK"), QMessageBox::AcceptRole);
        box.exec();
    }
}

void TracePage::on_pushButton_clicked()
{
    emit closeLog();
}

void TracePage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reloads at once, as the first tick comes only after two seconds and the rows may date from
    // before the page was hidden.
    if (m_mode->currentIndex() == 1) {
        loadTable(m_type->currentText());
        m_timer->start(2000);
    }
}

void TracePage::hideEvent(QHideEvent *event)
{
    // The mode box keeps its choice, which is how showEvent() knows to start the timer again.
    m_timer->stop();
    QWidget::hideEvent(event);
}
