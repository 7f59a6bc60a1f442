/*
 * Declares a dialog whose about() signal relays the wizard's quickset.
 */
#pragma once

#include <QDialog>

// The about box.
class aboutDialog_1 : public QDialog {
    Q_OBJECT
public:
    explicit aboutDialog_1(QWidget *parent = nullptr);
    ~aboutDialog_1() override;

signals:
    void about();
};
