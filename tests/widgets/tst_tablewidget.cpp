// The paged table offscreen: page count, page label, drop-down and the rows of each page
// for 0, 10, 20 and 21 rows; which page buttons are enabled; turning pages with the
// buttons and the drop-down; a refresh that keeps the page or goes back to the first.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "widgets/tablewidget.h"

namespace {

// Numbers the cells by row, so the first cell of a page tells which page it is: with ten rows a
// page, the third starts at "r20".
QVector<QVector<QString>> makeRows(int count)
{
    QVector<QVector<QString>> rows;
    for (int n = 0; n < count; ++n)
        rows.append({QStringLiteral("r%1").arg(n), QStringLiteral("c%1").arg(n)});
    return rows;
}

// The page widgets, found the way a user sees them.
struct Page {
    // Looks the widgets up once and keeps plain pointers, so the TableWidget must outlive the
    // Page. The buttons are keyed by their text, which therefore has to be different for each.
    explicit Page(TableWidget &w)
        : table(w.findChild<QTableWidget *>(QStringLiteral("tableWidget")))
        , pages(w.findChild<QComboBox *>())
    {
        for (QToolButton *b : w.findChildren<QToolButton *>())
            buttons[b->text()] = b;
        // The count label is whichever label does not carry the English caption. Under a
        // translator the caption may read differently; then both labels pass and the last one
        // found is kept.
        for (QLabel *l : w.findChildren<QLabel *>())
            if (l->text() != QLatin1String("Current page:"))
                countLabel = l;
    }
    // Counts rows with an item in column 0 rather than using rowCount(), because the table has its
    // ten rows even when they are empty.
    int filledRows() const
    {
        int n = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0))
                ++n;
        return n;
    }
    // Gives a null string for an empty page instead of following a null item.
    QString firstCell() const { return table->item(0, 0) ? table->item(0, 0)->text() : QString(); }
    // The drop-down's entries; "1" up to the page count is what a refill gives.
    QStringList entries() const
    {
        QStringList e;
        for (int i = 0; i < pages->count(); ++i)
            e << pages->itemText(i);
        return e;
    }
    static QStringList numbersTo(int count)
    {
        QStringList n;
        for (int i = 1; i <= count; ++i)
            n << QString::number(i);
        return n;
    }
    // "|<", "<", ">", ">|": enabled ones as 1.
    QString enabled() const
    {
        // The first page of several gives "0011", the last "1100" and one in between "1111". A
        // missing button would give a null pointer here, which is why construction() checks that
        // there are four.
        QString s;
        for (const char *t : {"|<", "<", ">", ">|"})
            s += buttons.value(QLatin1String(t))->isEnabled() ? '1' : '0';
        return s;
    }
    void click(const char *text) const { QTest::mouseClick(buttons.value(QLatin1String(text)), Qt::LeftButton); }

    QTableWidget *table;
    QComboBox *pages;
    QLabel *countLabel = nullptr;
    QMap<QString, QToolButton *> buttons;
};

} // namespace

class TstTableWidget : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void pages_data();
    void pages();
    void refreshKeepsPage();
    void jumpWithDropDown();
    void pluralPages_data();
    void pluralPages();
};

void TstTableWidget::construction()
{
    TableWidget w;
    Page page(w);
    QVERIFY(page.table);
    QVERIFY(page.pages);
    QCOMPARE(page.buttons.size(), 4);
    QCOMPARE(page.enabled(), QStringLiteral("0000"));
    // The text before any data arrives; updata_data() with no rows gives "Total:0pages" instead.
    QCOMPARE(page.countLabel->text(), QStringLiteral("All pages:0"));
    QCOMPARE(page.table->rowCount(), 10);

    w.setHeaders({"Time", "Event"});
    QCOMPARE(page.table->columnCount(), 2);
    QCOMPARE(page.table->horizontalHeaderItem(1)->text(), QStringLiteral("Event"));
    QVERIFY(page.table->horizontalHeader()->stretchLastSection());
    QCOMPARE(page.table->horizontalHeader()->height(), 20);
    QVERIFY(page.table->horizontalHeader()->styleSheet().contains("rgb(70,163,255)"));
    QVERIFY(page.table->verticalHeader()->isHidden());
    QCOMPARE(page.table->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(page.table->editTriggers(), QAbstractItemView::NoEditTriggers);
    w.setColumnWidth(0, 140);
    QCOMPARE(page.table->columnWidth(0), 140);
}

// The page count is the row count divided by ten, rounded up: 20 rows fill two pages exactly, and
// 21 need a third that holds one row. No rows means no pages, not one empty page.
void TstTableWidget::pages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::addColumn<QString>("buttonsOnFirst");
    QTest::addColumn<QString>("buttonsOnLast");
    QTest::newRow("no rows") << 0 << "Total:0pages" << 0 << 0 << "0000" << "0000";
    QTest::newRow("10 rows") << 10 << "Total:1pages" << 1 << 10 << "0000" << "0000";
    QTest::newRow("20 rows") << 20 << "Total:2pages" << 2 << 10 << "0011" << "1100";
    QTest::newRow("21 rows") << 21 << "Total:3pages" << 3 << 1 << "0011" << "1100";
}

void TstTableWidget::pages()
{
    QFETCH(int, rows);
    QFETCH(QString, label);
    QFETCH(int, pageCount);
    QFETCH(int, rowsOnLastPage);
    QFETCH(QString, buttonsOnFirst);
    QFETCH(QString, buttonsOnLast);

    TableWidget w;
    w.setHeaders({"A", "B"});
    w.show();
    Page page(w);
    w.updata_data(makeRows(rows));
    // The widget keeps all the rows, not just those of the page on show.
    QCOMPARE(w.rows.size(), rows);
    QCOMPARE(page.countLabel->text(), label);
    QCOMPARE(page.pages->count(), pageCount);
    if (pageCount > 0)
        QCOMPARE(page.pages->itemText(pageCount - 1), QString::number(pageCount));
    QCOMPARE(page.filledRows(), qMin(rows, 10));
    QCOMPARE(page.enabled(), buttonsOnFirst);

    // To the last page and back, by the buttons where they are enabled.
    if (pageCount > 1)
        page.click(">|");
    // With no page or one page nothing was clicked, so the first page is checked as the last one
    // too.
    QCOMPARE(page.filledRows(), rowsOnLastPage);
    QCOMPARE(page.enabled(), buttonsOnLast);
    if (rows > 0)
        QCOMPARE(page.firstCell(), QStringLiteral("r%1").arg((pageCount - 1) * 10));
    // For no rows this expects -1, which is the current index of an empty combo box.
    QCOMPARE(page.pages->currentIndex(), pageCount - 1);
    if (pageCount > 1) {
        page.click("<");
        QCOMPARE(page.pages->currentIndex(), pageCount - 2);
        QCOMPARE(page.firstCell(), QStringLiteral("r%1").arg((pageCount - 2) * 10));
        // With 21 rows this goes from the second page to the first. With 20, "<" has already
        // reached the first page, so the click must change nothing.
        page.click("|<");
        QCOMPARE(page.firstCell(), QStringLiteral("r0"));
        page.click(">");
        QCOMPARE(page.firstCell(), QStringLiteral("r10"));
        QCOMPARE(page.pages->currentIndex(), 1);
    }

    // Called directly with nothing to show, the last-page slot does nothing.
    if (rows == 0) {
        w.lastpage();
        QCOMPARE(page.filledRows(), 0);
        QCOMPARE(page.enabled(), QStringLiteral("0000"));
    }
}

// Feeds one widget a series of row counts while it stands on the third page. The page is kept as
// long as it still exists; otherwise the table returns to the first page, not to the new last one.
void TstTableWidget::refreshKeepsPage()
{
    TableWidget w;
    w.setHeaders({"A", "B"});
    w.show();
    Page page(w);
    w.updata_data(makeRows(21));
    page.click(">|");
    QCOMPARE(page.firstCell(), QStringLiteral("r20"));

    // The same or more rows: the third page stays, with what it holds now.
    w.updata_data(makeRows(21));
    QCOMPARE(page.pages->currentIndex(), 2);
    QCOMPARE(page.firstCell(), QStringLiteral("r20"));
    // Comparing all the entries shows that a refill replaces the drop-down's list rather than
    // adding to it.
    QCOMPARE(page.entries(), Page::numbersTo(3));
    w.updata_data(makeRows(35));
    QCOMPARE(page.entries(), Page::numbersTo(4));
    QCOMPARE(page.pages->currentIndex(), 2);
    // The third page held only r20 before; with 35 rows it holds r20 to r29, and a fourth page
    // follows, so all four buttons are enabled.
    QCOMPARE(page.filledRows(), 10);
    QCOMPARE(page.countLabel->text(), QStringLiteral("Total:4pages"));
    QCOMPARE(page.enabled(), QStringLiteral("1111"));

    // Two pages left: back to the first.
    w.updata_data(makeRows(15));
    QCOMPARE(page.entries(), Page::numbersTo(2));
    // 15 rows make two pages, so index 2 is gone.
    QCOMPARE(page.pages->currentIndex(), 0);
    QCOMPARE(page.firstCell(), QStringLiteral("r0"));
    QCOMPARE(page.enabled(), QStringLiteral("0011"));

    // Emptied: nothing shown and nowhere to go.
    w.updata_data({});
    QCOMPARE(page.filledRows(), 0);
    QCOMPARE(page.pages->count(), 0);
    QCOMPARE(page.enabled(), QStringLiteral("0000"));
}

void TstTableWidget::jumpWithDropDown()
{
    TableWidget w;
    w.setHeaders({"A", "B"});
    w.show();
    Page page(w);
    w.updata_data(makeRows(45));
    page.pages->setFocus();
    // A key press goes through the combo box's own handling and emits the signals of a user's
    // choice; setCurrentIndex() would not emit activated(). 45 rows make five pages, the last with
    // r40 to r44.
    QTest::keyClick(page.pages, Qt::Key_End);   // chooses the last entry, as a user does
    QCOMPARE(page.firstCell(), QStringLiteral("r40"));
    QCOMPARE(page.filledRows(), 5);
    QCOMPARE(page.enabled(), QStringLiteral("1100"));
    QTest::keyClick(page.pages, Qt::Key_Up);
    QCOMPARE(page.firstCell(), QStringLiteral("r30"));
    QCOMPARE(page.enabled(), QStringLiteral("1111"));
    // The button continues from the page chosen in the drop-down, so both must share one current
    // page.
    page.click(">");
    QCOMPARE(page.firstCell(), QStringLiteral("r40"));
}

// The row counts are picked for the page numbers they give, and those for the plural forms. 210
// rows make 21 pages, which takes the Russian singular as 1 does; in Polish 22 takes the form of
// 4, but 12 does not. The catalogue column is the base name of the .qm file, hence "sp" for the
// Spanish texts.
void TstTableWidget::pluralPages_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("label");

    QTest::newRow("pt 0") << "pt" << 0 << "Total: 0 páginas";
    QTest::newRow("pt 1") << "pt" << 10 << "Total: 1 página";
    QTest::newRow("pt 2") << "pt" << 11 << "Total: 2 páginas";
    QTest::newRow("ru 1") << "ru" << 1 << "Всего: 1 страница";
    QTest::newRow("ru 3") << "ru" << 21 << "Всего: 3 страницы";
    QTest::newRow("ru 5") << "ru" << 50 << "Всего: 5 страниц";
    QTest::newRow("ru 21") << "ru" << 210 << "Всего: 21 страница";
    QTest::newRow("pl 1") << "pl" << 1 << "Razem: 1 strona";
    QTest::newRow("pl 4") << "pl" << 40 << "Razem: 4 strony";
    QTest::newRow("pl 12") << "pl" << 120 << "Razem: 12 stron";
    QTest::newRow("pl 22") << "pl" << 220 << "Razem: 22 strony";
    QTest::newRow("it 1") << "it" << 1 << "Totale: 1 pagina";
    QTest::newRow("sp 3") << "sp" << 30 << "Total: 3 páginas";
    QTest::newRow("zh 2") << "zh" << 20 << "共2页";
}

void TstTableWidget::pluralPages()
{
    QFETCH(QString, catalogue);
    QFETCH(int, rows);
    QFETCH(QString, label);

    QTranslator translator;
    // The catalogues are read from the program's resources, so they must be built into the test; a
    // failed load reports which one.
    QVERIFY2(translator.load(":/language/" + catalogue + ".qm"), qPrintable(catalogue));
    // Installed before the widget is made, so that texts set in its constructor are translated as
    // well as those set by updata_data().
    QCoreApplication::installTranslator(&translator);
    TableWidget w;
    Page page(w);
    w.updata_data(makeRows(rows));
    // A failing QCOMPARE returns from the function at once, so the translator is removed before
    // it. The label got its text while the translator was in place.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(page.countLabel->text(), label);
}

// Creates the QApplication that widgets need and runs the slots. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TstTableWidget)
#include "tst_tablewidget.moc"
