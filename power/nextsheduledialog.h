/*
 * Declares a bare QDialog; a parent, when given, owns and deletes it.
 */
#pragma once

#include <QDialog>

// The schedule management dialog.
class NextSheduleDialog : public QDialog {
    Q_OBJECT
public:
    explicit NextSheduleDialog(QWidget *parent = nullptr);
    ~NextSheduleDialog() override;
};
