#include "settings/snmpdialog.h"

SnmpDialog::SnmpDialog(QWidget *parent)
    : QDialog(parent)
{
}

SnmpDialog::~SnmpDialog() = default;
