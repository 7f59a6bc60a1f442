#include "power/closedialog.h"

#include <QLabel>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "core/apppaths.h"
#include "core/dbscope.h"

#include "ui_closedialog.h"

namespace {
// The first column of every row of the table, in table order; none for a missing table.
QStringList firstColumn(QSqlDatabase &db, const QString &table)
{
    QStringList rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("select * from %1").arg(table)))
        while (query.next())
            rows << query.value(0).toString();
    return rows;
}

void showTitles(QLabel *count, QListWidget *list, const QStringList &titles)
{
    count->setText(QStringLiteral("%1").arg(titles.size()));
    for (int i = 0; i < titles.size(); ++i)
        list->insertItem(i, titles.at(i));
}
} // namespace

CloseDialog::CloseDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CloseDialog>())
{
    m_ui->setupUi(this);
    m_ui->numberofclosedfile->setText(QStringLiteral("0"));
    m_ui->numberofsavedfile->setText(QStringLiteral("0"));
    m_ui->time->setText(QString());
    // The time comes from a file: markup in it is shown, never rendered (an image tag
    // would make the label read whatever file it names).
    m_ui->time->setTextFormat(Qt::PlainText);
    loadLastShutdownReport();
}

CloseDialog::~CloseDialog() = default;

void CloseDialog::on_pushButton_clicked()
{
    close();
}

void CloseDialog::loadLastShutdownReport()
{
    withDb(appPaths[closeFileDbPath], QStringLiteral("closedlg"), QString(), [&](QSqlDatabase &db) {
        // One row per pass; should there be more, the last one is the latest.
        const QStringList times = firstColumn(db, QStringLiteral("time"));
        if (!times.isEmpty())
            m_ui->time->setText(times.last());
        showTitles(m_ui->numberofclosedfile, m_ui->closedfileListWidget,
                   firstColumn(db, QStringLiteral("closedfile")));
        showTitles(m_ui->numberofsavedfile, m_ui->savedfileListWidget,
                   firstColumn(db, QStringLiteral("savedfile")));
        return true;
    });
}
