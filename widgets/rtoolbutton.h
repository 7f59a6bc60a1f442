#pragma once

#include <QToolButton>

// A tool button that carries a number: its creator sets id right after construction and
// reads it back from the sender of the click.
class RToolButton final : public QToolButton {
public:
    explicit RToolButton(QWidget *parent = nullptr);

    int id = -1;
};
