#pragma once

#include <QLabel>

// A label that reports clicks and the pointer entering and leaving it. A click is a press
// followed by its release, wherever the pointer is at the release.
class ClickableLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

signals:
    void clicked();
    void entered();
    void leaved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool pressed = false;
};
