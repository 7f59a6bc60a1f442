#include "power/closedialog.h"

CloseDialog::CloseDialog(QWidget *parent)
    : QDialog(parent)
{
}

CloseDialog::~CloseDialog() = default;
