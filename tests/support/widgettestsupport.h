#pragma once

// Small helpers of the offscreen page and dialog tests.

#include <cmath>

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPair>
#include <QRect>
#include <QTest>
#include <QWidget>

// The named child widget; a test cannot go on without it.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

template <typename T>
T *child(QWidget &parent, const char *name)
{
    return child<T>(&parent, name);
}

// Types the text into the field as keystrokes, then presses Return.
inline void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The opaque colour most pixels of image have inside area.
inline QRgb commonestColour(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// WCAG relative luminance of a colour, and the contrast ratio of two.
inline double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Where `text` holds ink (pixels well apart from its most common colour inside `area`):
// the mean lightness of `text` there, and of `other`, the same text drawn another way.
inline QPair<int, int> inkLightness(const QImage &text, const QImage &other, const QRect &area)
{
    const int paper = QColor(commonestColour(text, area)).lightness();
    int n = 0;
    int sumText = 0;
    int sumOther = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int l = QColor(text.pixel(x, y)).lightness();
            if (qAbs(l - paper) < 96)
                continue;
            ++n;
            sumText += l;
            sumOther += QColor(other.pixel(x, y)).lightness();
        }
    }
    return n ? qMakePair(sumText / n, sumOther / n) : qMakePair(-1, -1);
}
