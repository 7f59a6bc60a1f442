#include "power/controldialog.h"

ControlDialog::ControlDialog(QWidget *parent)
    : QDialog(parent)
{
}

ControlDialog::~ControlDialog() = default;

void ControlDialog::onLogId(int)
{
}
