#include "notify/smsdialog.h"

SMSDialog::SMSDialog(QWidget *parent)
    : QDialog(parent)
{
}

SMSDialog::~SMSDialog() = default;
