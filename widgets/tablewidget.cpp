#include "widgets/tablewidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace {

QToolButton *pageButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setEnabled(false);
    return button;
}

} // namespace

TableWidget::TableWidget(QWidget *parent)
    : QWidget(parent)
{
    m_first = pageButton(QStringLiteral("|<"), this);
    m_previous = pageButton(QStringLiteral("<"), this);
    auto *currentLabel = new QLabel(tr("Current page:"), this);
    m_pages = new QComboBox(this);
    m_pageCountLabel = new QLabel(tr("All pages:0"), this);
    m_next = pageButton(QStringLiteral(">"), this);
    m_last = pageButton(QStringLiteral(">|"), this);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setRowCount(10);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_first, 0, 0);
    grid->addWidget(m_previous, 0, 1);
    grid->addWidget(currentLabel, 0, 2);
    grid->addWidget(m_pages, 0, 3);
    grid->addWidget(m_pageCountLabel, 0, 4);
    grid->addWidget(m_next, 0, 5);
    grid->addWidget(m_last, 0, 6);
    grid->addWidget(m_table, 1, 0, 1, 7);
    for (int column : {0, 1, 3, 5})
        grid->setColumnStretch(column, 1);

    connect(m_first, &QToolButton::clicked, this, &TableWidget::firstpage);
    connect(m_previous, &QToolButton::clicked, this, &TableWidget::uppage);
    connect(m_next, &QToolButton::clicked, this, &TableWidget::nextpage);
    connect(m_last, &QToolButton::clicked, this, &TableWidget::lastpage);
    connect(m_pages, QOverload<int>::of(&QComboBox::activated), this, &TableWidget::jump_page);
}

void TableWidget::setHeaders(const QStringList &labels)
{
    m_table->setColumnCount(labels.size());
    m_table->setHorizontalHeaderLabels(labels);
    QHeaderView *header = m_table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setFixedHeight(20);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color:rgb(70,163,255);color:rgb(255,255,255);"
        "padding-left: 4px;border: 1px solid #6c6c6c;font: 12px;};"));
    m_table->verticalHeader()->setVisible(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TableWidget::setColumnWidth(int column, int width)
{
    // A column is never narrower than its caption: the table scrolls sideways instead.
    m_table->setColumnWidth(column, qMax(width, m_table->horizontalHeader()->sectionSizeHint(column)));
}

void TableWidget::updata_data(QVector<QVector<QString>> newRows)
{
    if (busy)
        return;
    rows = std::move(newRows);
    const int perPage = qMax(1, rowsPerPage);
    pageCount = (rows.size() + perPage - 1) / perPage;
    // A refresh keeps the page on screen while it still exists.
    if (currentPage >= pageCount)
        currentPage = 0;
    // "pages" in the plural form the count takes in the UI language.
    m_pageCountLabel->setText(tr("Total:") + QString::number(pageCount) + tr("pages", nullptr, pageCount));
    // The drop-down holds "1" up to the page count. A refresh mostly keeps the count or
    // adds a page: only the difference changes, not some thousand entries every second.
    const int listed = m_pages->count();
    if (pageCount == 0)
        m_pages->clear();
    else if (listed > pageCount)
        m_pages->model()->removeRows(pageCount, listed - pageCount);
    if (listed < pageCount) {
        QStringList numbers;
        numbers.reserve(pageCount - listed);
        for (int n = listed + 1; n <= pageCount; ++n)
            numbers << tr("%1").arg(n);
        m_pages->addItems(numbers);
    }
    insert_data(currentPage);
}

void TableWidget::insert_data(int page)
{
    m_table->clearContents();
    for (int r = 0; r < rowsPerPage && page * rowsPerPage + r < rows.size(); ++r) {
        const QVector<QString> &row = rows.at(page * rowsPerPage + r);
        for (int c = 0; c < row.size(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(tr("%1").arg(row.at(c))));
    }
    m_pages->setCurrentIndex(page);

    // With no pages at all there is nowhere to go either way.
    m_first->setEnabled(page > 0);
    m_previous->setEnabled(page > 0);
    m_next->setEnabled(page < pageCount - 1);
    m_last->setEnabled(page < pageCount - 1);
}

// The buttons' enabled states keep a page turn inside the pages; the clamp only guards
// against a direct call.
void TableWidget::turnTo(int page)
{
    busy = true;
    currentPage = qBound(0, page, qMax(0, pageCount - 1));
    insert_data(currentPage);
    busy = false;
}

void TableWidget::firstpage()
{
    turnTo(0);
}

void TableWidget::uppage()
{
    turnTo(currentPage - 1);
}

void TableWidget::nextpage()
{
    turnTo(currentPage + 1);
}

void TableWidget::lastpage()
{
    if (pageCount == 0)
        return;
    turnTo(pageCount - 1);
}

void TableWidget::jump_page(int index)
{
    turnTo(index);
}
