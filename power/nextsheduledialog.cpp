/*
 * Hands the parent to QDialog and adds no content of its own.
 */
#include "power/nextsheduledialog.h"

NextSheduleDialog::NextSheduleDialog(QWidget *parent)
    : QDialog(parent)
{
}

NextSheduleDialog::~NextSheduleDialog() = default;
