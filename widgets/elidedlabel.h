#pragma once

#include <QLabel>
#include <QPointer>

class QFrame;

// A one-line label that takes the room its layout gives it: the whole text where it fits,
// else the text cut short with an ellipsis and the whole text as tool tip. Its size hint
// is the whole text's, its least width a few characters, so a crowded layout shrinks it
// rather than pushing its neighbours out. Takes plain text, or plain text ending in one
// coloured <font color=...> part. Whatever the label cannot show (the cut part, or a tool
// tip that says more) is read whole in a wrapping tool tip, or in a pop-up box that a click
// on the label opens; both dark on pale. GUI thread.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The text to show; toolTip, when given, is the tool tip whether cut or not.
    void setFullText(const QString &text, const QString &toolTip = QString());
    QString fullText() const { return m_full; }
    // The whole text the tool tip and the pop-up box show: the tool tip given, else the text.
    QString wholeText() const;
    // Whether the label has more to say than it shows: then a click opens the box.
    bool hasMore() const;
    // Opens the box with the whole text above the label; it closes on Escape or a click
    // elsewhere. Null when there is nothing more to read.
    QFrame *showWholeText();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fit();
    void markMore();

    QString m_full;
    QString m_plain;
    QString m_prefix;   // the plain part before the coloured one
    QString m_colour;   // empty for plain text
    QString m_toolTip;
    QString m_shown;    // what this class last put into the label
    bool m_fitQueued = false;
    bool m_cut = false;
    bool m_pressed = false;
    QPointer<QFrame> m_box;
};

// The style sheet rule that paints tool tips dark on pale, for any sheet that colours a
// widget's text for a dark background (tool tips take their colours from the widget's sheets).
QString readableToolTipStyle();

// Gives labels side by side a room of width: each its whole text's width where all fit,
// else the narrow ones theirs and the wide ones an equal share of the rest, cut short.
// Fixes each label's width; a width that stays the same lays nothing out again.
void shareWidth(const QList<ElidedLabel *> &labels, int width);
