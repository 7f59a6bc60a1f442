#pragma once

#include <QLabel>

// A one-line label that takes the room its layout gives it: the whole text where it fits,
// else the text cut short with an ellipsis and the whole text as tool tip. Its size hint
// is the whole text's, its least width a few characters, so a crowded layout shrinks it
// rather than pushing its neighbours out. Takes plain text, or plain text ending in one
// coloured <font color=...> part. GUI thread.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text to show; toolTip, when given, is the tool tip whether cut or not.
    void setFullText(const QString &text, const QString &toolTip = QString());
    QString fullText() const { return m_full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fit();

    QString m_full;
    QString m_plain;
    QString m_prefix;   // the plain part before the coloured one
    QString m_colour;   // empty for plain text
    QString m_toolTip;
    QString m_shown;    // what this class last put into the label
    bool m_fitQueued = false;
};

// Gives labels side by side a room of width: each its whole text's width where all fit,
// else the narrow ones theirs and the wide ones an equal share of the rest, cut short.
// Fixes each label's width; a width that stays the same lays nothing out again.
void shareWidth(const QList<ElidedLabel *> &labels, int width);
