#include "ui/flowmovie.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QVariant>

namespace {
// Side of the squares in which two frames are compared: small enough that a frame's
// pixels and requests fit in one write to the X server, large enough to keep the
// squares few.
constexpr int tileSide = 4;

// The pixels in which a and b differ (same size and format), as the squares of tileSide
// that hold any, cut to the bounding rectangle of the differing pixels.
QRegion differingRegion(const QImage &a, const QImage &b)
{
    int left = a.width();
    int right = -1;
    int top = a.height();
    int bottom = -1;
    QRegion squares;
    for (int y0 = 0; y0 < a.height(); y0 += tileSide) {
        const int y1 = qMin(y0 + tileSide, a.height());
        QRegion band;
        for (int x0 = 0; x0 < a.width(); x0 += tileSide) {
            const int x1 = qMin(x0 + tileSide, a.width());
            bool differs = false;
            for (int y = y0; y < y1; ++y) {
                const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
                const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    if (rowA[x] == rowB[x])
                        continue;
                    differs = true;
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
            if (differs)
                band += QRect(x0, y0, x1 - x0, y1 - y0);
        }
        squares += band;
    }
    if (right < 0)
        return QRegion();
    return squares & QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether the last part of a selector may match widget: its class, when named, is one
// the widget is, and each [name="value"] test holds. Pseudo-states are taken as met.
bool selectorMayMatch(const QString &selector, const QWidget *widget)
{
    static const QRegularExpression parts(QStringLiteral("[\\s>+~]+"));
    static const QRegularExpression tests(QStringLiteral("\\[\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*\"([^\"]*)\"\\s*\\]"));
    const QString last = selector.trimmed().section(parts, -1);
    int end = 0;
    while (end < last.size() && (last.at(end).isLetterOrNumber() || last.at(end) == QLatin1Char('_')))
        ++end;
    if (end > 0 && !widget->inherits(last.left(end).toLatin1().constData()))
        return false;
    static const QRegularExpression name(QStringLiteral("#([A-Za-z0-9_-]+)"));
    const QRegularExpressionMatch named = name.match(last);
    if (named.hasMatch() && named.captured(1) != widget->objectName())
        return false;
    auto test = tests.globalMatch(last);
    while (test.hasNext()) {
        const QRegularExpressionMatch match = test.next();
        const QVariant value = widget->property(match.captured(1).toLatin1().constData());
        if (value.toString() != match.captured(2))
            return false;
    }
    return true;
}

// Whether sheet may draw on widget beside its contents: a border or an image set by a
// rule that may apply. Colours and fonts leave a picture as it is, and a background
// is painted before the widget's own painting.
bool sheetMayStyle(const QString &sheet, const QWidget *widget)
{
    const QStringList blocks = sheet.split(QLatin1Char('}'));
    for (const QString &block : blocks) {
        if (block.trimmed().isEmpty())
            continue;
        const int open = block.indexOf(QLatin1Char('{'));
        const QString body = block.mid(open + 1);
        const QStringList declarations = body.split(QLatin1Char(';'));
        bool draws = false;
        for (const QString &declaration : declarations) {
            const QString property = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
            draws = draws || property.startsWith(QLatin1String("border")) || property.startsWith(QLatin1String("image"));
        }
        if (!draws)
            continue;
        if (open < 0)
            return true;
        const QStringList selectors = block.left(open).split(QLatin1Char(','));
        for (const QString &selector : selectors) {
            if (selectorMayMatch(selector, widget))
                return true;
        }
    }
    return false;
}
} // namespace

FlowMovie::FlowMovie(const QString &fileName, QObject *parent)
    : QMovie(fileName, QByteArray(), parent)
{
    // The loop plays for as long as the window is seen: decode each frame only once.
    setCacheMode(QMovie::CacheAll);

    QImageReader reader(fileName);
    QVector<QImage> frames;
    for (;;) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        m_opaque = m_opaque && !frame.hasAlphaChannel();
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        if (!reader.jumpToNextImage() && reader.imageCount() > 0 && frames.size() >= reader.imageCount())
            break;
    }
    if (frames.isEmpty())
        return;
    m_size = frames.first().size();
    for (const QImage &f : frames) {
        if (f.size() != m_size)
            return;   // frames of unlike sizes: paint whole frames
    }
    m_changed.resize(frames.size());
    for (int i = 0; i < frames.size(); ++i)
        m_changed[i] = differingRegion(frames.at(i > 0 ? i - 1 : frames.size() - 1), frames.at(i));
}

QRegion FlowMovie::changedRegion(int frame) const
{
    if (frame < 0 || frame >= m_changed.size())
        return QRect(QPoint(0, 0), m_size.isValid() ? m_size : currentPixmap().size());
    return m_changed.at(frame);
}

QRect FlowMovie::changedRect(int frame) const
{
    return changedRegion(frame).boundingRect();
}

void FlowMovie::showOn(QLabel *label)
{
    label->setMovie(this);
    // The label's own handler repaints the whole picture for every frame.
    disconnect(this, &QMovie::updated, label, nullptr);
    // Opaque frames that fill the label hide whatever lies behind: nothing there is
    // painted for a frame.
    label->setAttribute(Qt::WA_OpaquePaintEvent, m_opaque && !m_changed.isEmpty() && label->size() == m_size);
    if (m_label && m_label != label)
        m_label->removeEventFilter(this);
    label->installEventFilter(this);
    m_label = label;
    m_shownFrame = -1;
    checkSheets();
    connect(this, &QMovie::updated, this, &FlowMovie::frameUpdated, Qt::UniqueConnection);
}

void FlowMovie::frameUpdated()
{
    QLabel *label = m_label;
    if (!label || label->movie() != this)
        return;
    const int frame = currentFrameNumber();
    const int count = m_changed.size();
    const bool next = count > 0 && m_shownFrame >= 0 && frame == (m_shownFrame + 1) % count;
    const QRect whole(QPoint(0, 0), currentPixmap().size());
    const QRegion changed = next ? m_changed.at(frame) : QRegion(whole);
    m_shownFrame = frame;
    if (changed.isEmpty())
        return;
    const Qt::LayoutDirection direction = label->layoutDirection();
    const QRect at = QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()),
                                         whole.size(), label->contentsRect());
    // Painted at once, on the movie's own tick: no update request is posted and
    // dispatched a second time for it.
    label->repaint(changed.translated(at.topLeft()));
}

bool FlowMovie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_label)
        return QMovie::eventFilter(watched, event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::ParentChange)
        checkSheets();
    if (event->type() != QEvent::Paint)
        return false;
    QLabel *label = m_label;
    // Anything the label adds to the bare picture (frame, margin, style sheet, scaling,
    // the greyed look when disabled) is left to the label's own painting.
    if (!m_sheetFree || label->movie() != this || label->frameWidth() != 0 || label->margin() != 0
        || label->indent() > 0 || label->hasScaledContents() || !label->isEnabled())
        return false;
    const QPixmap pixmap = currentPixmap();
    if (pixmap.isNull() || pixmap.devicePixelRatio() != 1.0)
        return false;
    const Qt::LayoutDirection direction = label->layoutDirection();
    const QRect at = QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()),
                                         pixmap.size(), label->contentsRect());
    const QRegion area = static_cast<QPaintEvent *>(event)->region() & at;
    if (!area.isEmpty()) {
        QPainter painter(label);
        for (const QRect &part : area)
            painter.drawPixmap(part, pixmap, part.translated(-at.topLeft()));
    }
    return true;
}

void FlowMovie::checkSheets()
{
    m_sheetFree = false;
    QLabel *label = m_label;
    if (!label || !label->styleSheet().isEmpty())
        return;
    if (qApp && sheetMayStyle(qApp->styleSheet(), label))
        return;
    for (const QWidget *above = label->parentWidget(); above; above = above->parentWidget()) {
        if (sheetMayStyle(above->styleSheet(), label))
            return;
    }
    m_sheetFree = true;
}
