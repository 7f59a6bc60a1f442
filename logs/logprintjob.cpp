#include "logs/logprintjob.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace {
// Rows measured for the column widths: enough to see every form the values take.
constexpr int kMeasuredRows = 400;
// The smallest share of its natural size that the font may shrink to for wide tables.
constexpr double kMinFontScale = 0.5;
// The least it may shrink to where header words would not fit otherwise.
constexpr double kLeastFontScale = 0.3;
}

QStringList headerWords(const QString &header)
{
    // Where the line-break rules allow a break, plus the joints of words run together.
    QVector<bool> breakBefore(header.size() + 1, false);
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, header);
    for (int at = lines.toNextBoundary(); at > 0 && at < header.size(); at = lines.toNextBoundary())
        breakBefore[at] = true;
    for (int i = 1; i < header.size(); ++i) {
        const QChar before = header.at(i - 1);
        const QChar here = header.at(i);
        if (before.isLower() && here.isUpper())
            breakBefore[i] = true;
        // A unit stays with its word: "Volt(V)", "Napięcie (V)".
        if (here == QLatin1Char('(') || here == QChar(0xFF08))
            breakBefore[i] = false;
    }
    QStringList words;
    int start = 0;
    for (int i = 1; i <= header.size(); ++i) {
        if (i == header.size() || breakBefore[i]) {
            words.append(header.mid(start, i - start));
            start = i;
        }
    }
    return words;
}

QStringList wrapHeader(const QString &header, const QFontMetrics &fm, int width)
{
    QStringList out;
    QString line;
    for (const QString &word : headerWords(header)) {
        const QString longer = line + word;
        if (line.isEmpty() || fm.horizontalAdvance(longer.trimmed()) <= width) {
            line = longer;
            continue;
        }
        out.append(line.trimmed());
        line = word;
    }
    if (!line.trimmed().isEmpty())
        out.append(line.trimmed());
    return out;
}

int widestHeaderWord(const QString &header, const QFontMetrics &fm)
{
    int widest = 0;
    for (const QString &word : headerWords(header))
        widest = qMax(widest, fm.horizontalAdvance(word.trimmed()));
    return widest;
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
    // A print stopped part-way (the monitor ends) leaves nothing behind, as a cancel.
    if (m_painter && m_painter->isActive()) {
        m_printer->abort();
        m_painter->end();
    }
    if (!m_done && m_begun)
        dropOutput();
    delete m_progress.data();
}

void LogPrintJob::dropOutput()
{
    // Ending the painter writes the sheets so far to the file: a cancelled print removes it.
    const QString file = m_printer->outputFileName();
    if (!file.isEmpty() && QFile::exists(file) && !QFile::remove(file))
        qWarning("could not remove the cancelled print %s", qPrintable(file));
}

void LogPrintJob::start()
{
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        finish(false);
        return;
    }
    m_begun = true;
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
    // Widths as the painter will draw them: the widest measured value or the widest word
    // of the header, padded; the whole header on one line while the table fits.
    QVector<int> least;
    QVector<int> headers;
    auto measure = [&](const QFont &f) {
        QFont bold = f;
        bold.setBold(true);
        m_painter->setFont(bold);
        const QFontMetrics fmBold = m_painter->fontMetrics();
        m_painter->setFont(f);
        const QFontMetrics fm = m_painter->fontMetrics();
        const int pad = fm.averageCharWidth();
        least = QVector<int>(columns, 4 * pad);
        headers = QVector<int>(columns, 0);
        for (int c = 0; c < columns; ++c) {
            headers[c] = fmBold.horizontalAdvance(m_columns.at(c).name) + 3 * pad;
            least[c] = qMax(least[c], widestHeaderWord(m_columns.at(c).name, fmBold) + 3 * pad);
        }
        const int measured = qMin(m_rows.size(), kMeasuredRows);
        for (int r = 0; r < measured; ++r) {
            const QVector<QString> &row = m_rows.at(r);
            for (int c = 0; c < columns && c < row.size(); ++c)
                least[c] = qMax(least[c], fm.horizontalAdvance(row.at(c)) + 3 * pad);
        }
        int withHeaders = 0;
        int leastTotal = 0;
        for (int c = 0; c < columns; ++c) {
            withHeaders += qMax(least[c], headers[c]);
            leastTotal += least[c];
        }
        m_widths = least;
        if (withHeaders <= pageWidth) {
            for (int c = 0; c < columns; ++c)
                m_widths[c] = qMax(least[c], headers[c]);
            return withHeaders;
        }
        return leastTotal;
    };
    int natural = measure(font);
    const qreal fullSize = font.pointSizeF();
    // A wide table (21 columns of three-phase readings) gets a smaller type, no smaller
    // than half its size while that lets every value and header word fit.
    for (int tries = 0; natural > pageWidth && tries < 4; ++tries) {
        const qreal floor = fullSize * (tries == 0 ? kMinFontScale : kLeastFontScale);
        const qreal size = qMax(floor, font.pointSizeF() * double(pageWidth) / natural * 0.98);
        if (size >= font.pointSizeF())
            break;
        font.setPointSizeF(size);
        natural = measure(font);
    }
    // What still does not fit is shared out and elided.
    if (natural > pageWidth) {
        for (int &w : m_widths)
            w = int(qint64(w) * pageWidth / natural);
        natural = pageWidth;
    }
    int percent = 0;
    for (const PrintColumn &c : m_columns)
        percent += qMax(1, c.widthPercent);
    // Each column takes its share of the page when that leaves every value and header
    // word its room; otherwise the room left is shared out below.
    const int whole = qMax(100, percent);
    auto share = [&](int c) { return int(qint64(pageWidth) * qMax(1, m_columns.at(c).widthPercent) / whole); };
    bool sharesFit = columns > 0;
    for (int c = 0; c < columns && sharesFit; ++c)
        sharesFit = share(c) >= least[c];
    if (sharesFit) {
        for (int c = 0; c < columns; ++c)
            m_widths[c] = share(c);
        natural = pageWidth;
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
        const int extra = pageWidth - natural;
        for (int c = 0; c < columns; ++c)
            m_widths[c] += extra * qMax(1, m_columns.at(c).widthPercent) / percent;
    }
    m_painter->setFont(font);
    const QFontMetrics fm = m_painter->fontMetrics();
    const int pad = fm.averageCharWidth();
    m_rowHeight = fm.height() * 3 / 2;
    m_headerHeight = m_rowHeight;
    QFont bold = font;
    bold.setBold(true);
    m_painter->setFont(bold);
    const QFontMetrics fmBold = m_painter->fontMetrics();
    m_headerLines.clear();
    m_headerNeeds.clear();
    for (int c = 0; c < columns; ++c) {
        m_headerLines.append(wrapHeader(m_columns.at(c).name, fmBold, qMax(1, m_widths[c] - 2 * pad)));
        int widest = 0;
        for (const QString &line : m_headerLines.last())
            widest = qMax(widest, fmBold.horizontalAdvance(line));
        m_headerNeeds.append(widest + 2 * pad);
        m_headerHeight = qMax(m_headerHeight, m_headerLines.last().size() * fmBold.height() + m_rowHeight / 2);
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
        p.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   m_headerLines.value(c).join(QLatin1Char('\n')));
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
    if (!complete && m_begun)
        dropOutput();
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
