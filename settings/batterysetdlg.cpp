/*
 * Adds nothing to QDialog beyond passing on the parent widget.
 */
#include "settings/batterysetdlg.h"

BatterySetDlg::BatterySetDlg(QWidget *parent)
    : QDialog(parent)
{
}

BatterySetDlg::~BatterySetDlg() = default;
