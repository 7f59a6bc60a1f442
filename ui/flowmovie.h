#pragma once

#include <QMovie>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QVector>

class QLabel;

// A power-flow animation on a label: its frames are decoded once and kept, and each
// new frame repaints only the pixels of the label that differ from the frame before
// (in small squares). GUI thread.
class FlowMovie final : public QMovie {
    Q_OBJECT
public:
    explicit FlowMovie(const QString &fileName, QObject *parent = nullptr);

    // Shows the movie on label, which then repaints only the changed part per frame.
    void showOn(QLabel *label);

    // The part of the picture that differs between frame and the frame before it in
    // play order (the last one before frame 0); the whole picture when unknown.
    QRegion changedRegion(int frame) const;
    // Its bounding rectangle.
    QRect changedRect(int frame) const;

protected:
    // Paints the label's picture straight from the kept frame, clipped to the part
    // asked for, where the label would paint nothing else.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void frameUpdated();
    void checkSheets();

    QPointer<QLabel> m_label;
    QVector<QRegion> m_changed;   // by frame number
    QSize m_size;
    bool m_opaque = true;       // no frame has an alpha channel
    int m_shownFrame = -1;      // the frame the label last painted
    bool m_sheetFree = false;   // no style sheet on or above the label can style it
};
