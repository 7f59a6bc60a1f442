#pragma once

#include <QToolButton>

// A tool button that carries a number: its creator sets id right after construction and
// reads it back from the sender of the click.
class NumberedToolButton final : public QToolButton {
public:
    explicit NumberedToolButton(QWidget *parent = nullptr);

    int id = -1;
};
