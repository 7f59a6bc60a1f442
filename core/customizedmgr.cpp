/*
 * Keeps the title and the logo's path in two unlocked variables; the picture is not held here but
 * requested from that path on each call.
 */
#include "core/customizedmgr.h"

#include <QPainter>
#include <QPen>

namespace {
QString storedTitle = QStringLiteral("Corvane");
QString logoPath = QStringLiteral(":/image/logo/logo.png");
}

void CustomizedMgr::setTitle(const QString &title)
{
    storedTitle = title.isEmpty() ? QStringLiteral("Corvane") : title;
}

QString CustomizedMgr::title()
{
    return storedTitle;
}

bool CustomizedMgr::setLogo(const QString &path)
{
    // A trial load: the path is stored only if it gives a picture.
    const QPixmap picture(path);
    if (!picture.isNull()) {
        logoPath = path;
        return true;
    }
    logoPath = QStringLiteral(":/image/logo/logo.png");
    return false;
}

QPixmap CustomizedMgr::logo()
{
    return QPixmap(logoPath);
}

QPixmap CustomizedMgr::crossedLogo()
{
    QPixmap picture(logoPath);
    // A null pixmap cannot be painted on.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    // The pale lines are 6 wide and the red ones on top 4, which leaves a pale rim of about 1 on
    // each side.
    painter.setPen(QPen(QColor(249, 180, 180), 6));
    painter.drawLine(0, 0, right, bottom);
    painter.drawLine(right, 0, 0, bottom);
    painter.setPen(QPen(QColor(233, 13, 13), 4));
    painter.drawLine(0, 0, right, bottom);
    painter.drawLine(right, 0, 0, bottom);
    painter.end();
    return picture;
}
