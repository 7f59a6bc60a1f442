#include "notify/emaildialog.h"

EmailDialog::EmailDialog(QWidget *parent)
    : QDialog(parent)
{
}

EmailDialog::~EmailDialog() = default;
