#include "ui/flowmovie.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QStyle>

namespace {
// The bounding rectangle of the pixels in which a and b differ (same size and format).
QRect differingRect(const QImage &a, const QImage &b)
{
    int left = a.width();
    int right = -1;
    int top = a.height();
    int bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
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
        m_changed[i] = differingRect(frames.at(i > 0 ? i - 1 : frames.size() - 1), frames.at(i));
}

QRect FlowMovie::changedRect(int frame) const
{
    if (frame < 0 || frame >= m_changed.size())
        return QRect(QPoint(0, 0), m_size.isValid() ? m_size : currentPixmap().size());
    return m_changed.at(frame);
}

void FlowMovie::showOn(QLabel *label)
{
    label->setMovie(this);
    // The label's own handler repaints the whole picture for every frame.
    disconnect(this, SIGNAL(updated(QRect)), label, SLOT(_q_movieUpdated(QRect)));
    // Opaque frames that fill the label hide whatever lies behind: nothing there is
    // painted for a frame.
    label->setAttribute(Qt::WA_OpaquePaintEvent, m_opaque && !m_changed.isEmpty() && label->size() == m_size);
    m_label = label;
    m_shownFrame = -1;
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
    const QRect changed = next ? m_changed.at(frame) : whole;
    m_shownFrame = frame;
    if (changed.isEmpty())
        return;
    const Qt::LayoutDirection direction = label->layoutDirection();
    const QRect at = QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()),
                                         whole.size(), label->contentsRect());
    label->update(changed.translated(at.topLeft()));
}
