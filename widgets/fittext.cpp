/*
 * Fits label texts by measuring them in each label's own font before setting them. fitText tries
 * one line, then wrapping, then elision, and fitColumn widens a whole column to its widest text.
 */
#include "widgets/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QString>

namespace {
// QLabel repaints on every setWordWrap, changed or not; views fit their texts every second.
void setWrapped(QLabel *label, bool wrapped)
{
    if (label->wordWrap() != wrapped)
        label->setWordWrap(wrapped);
}
} // namespace

void fitText(QLabel *label, const QString &text)
{
    // The style sheet's font must be applied first, or the text is measured in the wrong one.
    label->ensurePolished();
    const QFontMetrics fm = label->fontMetrics();
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    label->setToolTip(QString());
    if (fm.horizontalAdvance(text) <= room.width() || text.contains(QLatin1Char('\n'))) {
        setWrapped(label, false);
        label->setText(text);
        return;
    }
    // The huge height lets the lines run on, so the real height is compared below. A single word
    // wider than the room still fails on width and is elided.
    const QRect wrapped = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                          Qt::TextWordWrap | int(label->alignment()), text);
    if (wrapped.width() <= room.width() && wrapped.height() <= room.height()) {
        setWrapped(label, true);
        label->setText(text);
        return;
    }
    setWrapped(label, false);
    label->setText(fm.elidedText(text, Qt::ElideRight, room.width()));
    label->setToolTip(text);
}

void fitColumn(const QList<QLabel *> &labels, int minimum)
{
    int width = minimum;
    for (QLabel *label : labels) {
        label->ensurePolished();
        // What the label needs besides its text: width 100, contents 96 and margin 2 give 8.
        const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
        width = qMax(width, label->fontMetrics().horizontalAdvance(label->text()) + frame);
    }
    for (QLabel *label : labels)
        label->setFixedWidth(width);
}
