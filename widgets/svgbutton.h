#pragma once

#include <QAbstractButton>
#include <QPicture>
#include <QRect>
#include <QSize>

// A push button drawn from two SVG faces, normal and pressed, as a square that fits its
// height or width. Only setPressed switches the face; clicks still signal as usual.
class SvgButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit SvgButton(QWidget *parent = nullptr);

    void setPressed(bool pressed);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect targetRect() const;

    QSize faceSize{-1, -1};
    QPicture pressedFace;
    QPicture normalFace;
    bool pressed = false;
};
