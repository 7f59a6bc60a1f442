/*
 * Keeps the window title and the path of the logo for the whole process, with built-in values as
 * fallback. Only the path is stored; logo and crossedLogo load the picture when asked.
 */
#include "widgets/branding.h"

#include <QPainter>
#include <QPen>

namespace {
const char *const productName = "Corvane";
const char *const builtInLogo = ":/image/logo/logo.png";
}

QString Branding::titleText = QString::fromLatin1(productName);
QString Branding::logoPath = QString::fromLatin1(builtInLogo);

void Branding::setTitle(const QString &title)
{
    titleText = title.isEmpty() ? QString::fromLatin1(productName) : title;
}

QString Branding::title()
{
    return titleText;
}

// The picture is loaded only as a test. A failure also drops a custom logo set earlier.
bool Branding::setLogo(const QString &path)
{
    const QPixmap picture(path);
    if (!picture.isNull()) {
        logoPath = path;
        return true;
    }
    logoPath = QString::fromLatin1(builtInLogo);
    return false;
}

QPixmap Branding::logo()
{
    return QPixmap(logoPath);
}

QPixmap Branding::crossedLogo()
{
    QPixmap picture(logoPath);
    // The file may have gone since setLogo tested it, and a null pixmap cannot be painted on.
    if (picture.isNull())
        return picture;
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    QPainter painter(&picture);
    // A pale border first, then the red line over it.
    painter.setPen(QPen(QColor(249, 180, 180), 6));
    painter.drawLine(0, 0, right, bottom);
    painter.drawLine(right, 0, 0, bottom);
    // Width 4 over width 6 leaves about one pale pixel along either side.
    painter.setPen(QPen(QColor(233, 13, 13), 4));
    painter.drawLine(0, 0, right, bottom);
    painter.drawLine(right, 0, 0, bottom);
    painter.end();
    return picture;
}
