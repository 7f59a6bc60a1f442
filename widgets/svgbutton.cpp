#include "widgets/svgbutton.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// Records the SVG into a unit square; a file that does not load leaves the face empty.
void recordFace(QSvgRenderer &renderer, const QString &path, QPicture *face)
{
    if (!renderer.load(path))
        return;
    QPainter painter;
    painter.begin(face);
    renderer.render(&painter, QRectF(0, 0, 1, 1));
    painter.end();
}

} // namespace

SvgButton::SvgButton(QWidget *parent)
    : QAbstractButton(parent)
{
    QSvgRenderer renderer;
    recordFace(renderer, QStringLiteral(":/svg/btn/pressed.svg"), &pressedFace);
    recordFace(renderer, QStringLiteral(":/svg/btn/normal.svg"), &normalFace);
    pressed = false;
    updateGeometry();
    update();
}

void SvgButton::setPressed(bool value)
{
    pressed = value;
    updateGeometry();
    update();
}

QSize SvgButton::sizeHint() const
{
    if (faceSize.width() > 0 && faceSize.height() > 0)
        return faceSize;
    return QSize(100, 24);
}

// The face's square, as large as fits and centred across the width.
QRect SvgButton::targetRect() const
{
    const QSize s = faceSize.scaled(size(), Qt::KeepAspectRatio);
    return QRect(qMax(0, (width() - s.width()) / 2), 0, s.width(), s.height());
}

void SvgButton::paintEvent(QPaintEvent *)
{
    const QRect target = targetRect();
    QPainter painter(this);
    painter.translate(target.left(), 0);
    painter.scale(target.width(), target.height());
    painter.drawPicture(0, 0, pressed ? pressedFace : normalFace);
}
