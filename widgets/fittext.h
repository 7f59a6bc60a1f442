#pragma once

class QLabel;
class QString;
template <typename T> class QList;

// Puts a plain text into a label whose room is fixed: on one line when it fits, else
// wrapped when the wrapped lines fit the label's height; only a text that fits neither
// way is elided, with the whole text as the label's tool tip. Call it after the label
// has its geometry and font.
void fitText(QLabel *label, const QString &text);

// Gives a column of labels beside their fields one width: the given minimum, or the
// widest text where that is wider. Call it after the texts are set.
void fitColumn(const QList<QLabel *> &labels, int minimum);
