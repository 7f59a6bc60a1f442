/*
 * A plain QDialog that adds no widgets or handling of its own.
 */
#include "notify/smssetdlg.h"

SMSSetDlg::SMSSetDlg(QWidget *parent)
    : QDialog(parent)
{
}

SMSSetDlg::~SMSSetDlg() = default;
