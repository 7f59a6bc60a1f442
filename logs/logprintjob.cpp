#include "logs/logprintjob.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>

namespace {
// Rows measured for the column widths: enough to see every form the values take.
constexpr int kMeasuredRows = 400;
// The smallest share of its natural size that the font may shrink to for wide tables.
constexpr double kMinFontScale = 0.5;
}

LogPrintJob::LogPrintJob(std::unique_ptr<QPrinter> printer, const QString &caption,
                         const QVector<PrintColumn> &columns, const LogRows &rows, QWidget *parent)
    : QObject(parent)
    , m_printer(std::move(printer))
    , m_caption(caption)
    , m_columns(columns)
    , m_rows(rows)
{
}

LogPrintJob::~LogPrintJob()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    delete m_progress.data();
}

void LogPrintJob::start()
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        finish(false);
        return;
    }
    layOut();
    auto *parentWidget = qobject_cast<QWidget *>(parent());
    m_progress = new QProgressDialog(tr("Printing..."), tr("Cancel"), 0, m_sheets, parentWidget);
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(0);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setValue(0);
    connect(m_progress, &QProgressDialog::canceled, this, &LogPrintJob::cancel);
    QTimer::singleShot(0, this, &LogPrintJob::printNextSheet);
}

void LogPrintJob::cancel()
{
    if (m_done)
        return;
    // Whatever was painted is dropped: a cancelled print prints nothing.
    m_printer->abort();
    finish(false);
}

void LogPrintJob::layOut()
{
    const QRect page = m_printer->pageRect(QPrinter::DevicePixel).toRect();
    const int pageWidth = qMax(1, page.width());
    const int columns = m_columns.size();
    QFont font = m_painter->font();
    font.setPointSizeF(9);
    // Widths as the painter will draw them: the widest measured value, padded, and the
    // header too while the table fits; headers that do not fit wrap onto more lines.
    QVector<int> values;
    QVector<int> headers;
    auto measure = [&](const QFont &f) {
        QFont bold = f;
        bold.setBold(true);
        m_painter->setFont(bold);
        const QFontMetrics fmBold = m_painter->fontMetrics();
        m_painter->setFont(f);
        const QFontMetrics fm = m_painter->fontMetrics();
        const int pad = fm.averageCharWidth();
        values = QVector<int>(columns, 4 * pad);
        headers = QVector<int>(columns, 0);
        for (int c = 0; c < columns; ++c)
            headers[c] = fmBold.horizontalAdvance(m_columns.at(c).name) + 3 * pad;
        const int measured = qMin(m_rows.size(), kMeasuredRows);
        for (int r = 0; r < measured; ++r) {
            const QVector<QString> &row = m_rows.at(r);
            for (int c = 0; c < columns && c < row.size(); ++c)
                values[c] = qMax(values[c], fm.horizontalAdvance(row.at(c)) + 3 * pad);
        }
        int withHeaders = 0;
        int valuesOnly = 0;
        for (int c = 0; c < columns; ++c) {
            withHeaders += qMax(values[c], headers[c]);
            valuesOnly += values[c];
        }
        m_widths = values;
        if (withHeaders <= pageWidth) {
            for (int c = 0; c < columns; ++c)
                m_widths[c] = qMax(values[c], headers[c]);
            return withHeaders;
        }
        return valuesOnly;
    };
    int natural = measure(font);
    if (natural > pageWidth) {
        // A wide table (21 columns of three-phase readings) gets a smaller type.
        font.setPointSizeF(font.pointSizeF() * qMax(kMinFontScale, double(pageWidth) / natural));
        natural = measure(font);
        // What still does not fit is shared out and elided.
        if (natural > pageWidth) {
            for (int &w : m_widths)
                w = int(qint64(w) * pageWidth / natural);
            natural = pageWidth;
        }
    }
    if (natural < pageWidth && columns > 0) {
        // Headers that wrap get the room left first, up to their one-line width.
        int extra = pageWidth - natural;
        for (int c = 0; c < columns && extra > 0; ++c) {
            const int want = qMin(extra, qMax(0, headers[c] - m_widths[c]));
            m_widths[c] += want;
            extra -= want;
        }
        natural = pageWidth - extra;
    }
    if (natural < pageWidth && columns > 0) {
        // The room left goes to the columns by their share of the printout.
        int percent = 0;
        for (const PrintColumn &c : m_columns)
            percent += qMax(1, c.widthPercent);
        const int extra = pageWidth - natural;
        for (int c = 0; c < columns; ++c)
            m_widths[c] += extra * qMax(1, m_columns.at(c).widthPercent) / percent;
    }
    m_painter->setFont(font);
    const QFontMetrics fm = m_painter->fontMetrics();
    m_rowHeight = fm.height() * 3 / 2;
    m_headerHeight = m_rowHeight;
    QFont bold = font;
    bold.setBold(true);
    m_painter->setFont(bold);
    for (int c = 0; c < columns; ++c) {
        const QRect need = m_painter->fontMetrics().boundingRect(
            QRect(0, 0, qMax(1, m_widths[c] - 2 * fm.averageCharWidth()), page.height()), Qt::TextWrapAnywhere,
            m_columns.at(c).name);
        m_headerHeight = qMax(m_headerHeight, need.height() + m_rowHeight / 2);
    }
    m_painter->setFont(font);
    m_captionHeight = m_caption.isEmpty() ? 0 : m_rowHeight * 2;
    m_rowsPerSheet = qMax(1, (page.height() - m_captionHeight - m_headerHeight) / m_rowHeight);
    m_sheets = qMax(1, (m_rows.size() + m_rowsPerSheet - 1) / m_rowsPerSheet);
}

void LogPrintJob::printNextSheet()
{
    if (m_done)
        return;
    if (m_printed > 0 && !m_printer->newPage()) {
        finish(false);
        return;
    }
    paintSheet(m_printed * m_rowsPerSheet);
    ++m_printed;
    if (m_progress)
        m_progress->setValue(m_printed);
    if (m_printed >= m_sheets) {
        finish(true);
        return;
    }
    QTimer::singleShot(0, this, &LogPrintJob::printNextSheet);
}

void LogPrintJob::paintSheet(int first)
{
    QPainter &p = *m_painter;
    const int columns = m_columns.size();
    QFont font = p.font();
    QFont bold = font;
    bold.setBold(true);
    int totalWidth = 0;
    for (int w : m_widths)
        totalWidth += w;
    const QFontMetrics fm = p.fontMetrics();
    const int pad = fm.averageCharWidth();
    int y = 0;
    if (!m_caption.isEmpty()) {
        p.setFont(bold);
        p.drawText(QRect(0, 0, totalWidth, m_rowHeight), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
        y = m_captionHeight;
    }
    p.setFont(bold);
    int x = 0;
    for (int c = 0; c < columns; ++c) {
        const QRect cell(x, y, m_widths[c], m_headerHeight);
        p.drawRect(cell);
        p.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | Qt::TextWrapAnywhere, m_columns.at(c).name);
        x += m_widths[c];
    }
    y += m_headerHeight;
    p.setFont(font);
    const int last = qMin(m_rows.size(), first + m_rowsPerSheet);
    const int top = y;
    // The grid as whole lines per sheet, the texts cell by cell: a cell painted as its own
    // rectangle doubles the drawing work and the size of the file.
    for (int r = first; r < last; ++r) {
        const QVector<QString> &row = m_rows.at(r);
        x = 0;
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const QRect text(x + pad, y, m_widths[c] - 2 * pad, m_rowHeight);
            const QString &value = row.at(c);
            if (fm.horizontalAdvance(value) <= text.width())
                p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, value);
            else
                p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(value, Qt::ElideRight, text.width()));
            x += m_widths[c];
        }
        y += m_rowHeight;
        p.drawLine(0, y, totalWidth, y);
    }
    x = 0;
    for (int c = 0; c <= columns; ++c) {
        p.drawLine(x, top, x, y);
        if (c < columns)
            x += m_widths[c];
    }
}

void LogPrintJob::finish(bool complete)
{
    if (m_done)
        return;
    m_done = true;
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_rows = LogRows();
    if (m_progress) {
        m_progress->disconnect(this);
        m_progress->hide();
        m_progress->deleteLater();
    }
    emit finished(complete);
    deleteLater();
}

bool choosePrinter(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    // Keeps the window type: a parented dialog without Qt::Dialog is drawn inside its parent.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setStyleSheet(QStringLiteral("background-color: rgb(205, 240, 255);"));
    return dialog.exec() == QDialog::Accepted;
}
