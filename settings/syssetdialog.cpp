#include "settings/syssetdialog.h"

SysSetDialog::SysSetDialog(QWidget *parent)
    : QDialog(parent)
{
}

SysSetDialog::~SysSetDialog() = default;
