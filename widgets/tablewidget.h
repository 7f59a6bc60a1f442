#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

// A table that shows a list of text rows one page at a time, with first, previous, next
// and last buttons and a drop-down to jump to a page. The log pages fill rows themselves,
// hand a copy to updata_data and read rows for printing and export. GUI thread.
class TableWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TableWidget(QWidget *parent = nullptr);

    void setHeaders(const QStringList &labels);
    // Takes effect at the next hand-over of rows.
    void setRowsPerPage(int n) { rowsPerPage = n; }
    void setColumnWidth(int column, int width);

    // Every row of the last hand-over, not only the page on screen.
    QVector<QVector<QString>> rows;

public slots:
    void updata_data(QVector<QVector<QString>> newRows);
    void insert_data(int page);
    void firstpage();
    void uppage();
    void nextpage();
    void lastpage();
    void jump_page(int index);

private:
    void turnTo(int page);

    int rowsPerPage = 10;
    int pageCount = 0;
    int currentPage = 0;
    bool busy = false;

    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QComboBox *m_pages = nullptr;
    QLabel *m_pageCountLabel = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
    QTableWidget *m_table = nullptr;
};
