/*
 * Passes the parent on to QDialog and builds no widgets here.
 */
#include "power/offsetdlg.h"

OFFSetDlg::OFFSetDlg(QWidget *parent)
    : QDialog(parent)
{
}

OFFSetDlg::~OFFSetDlg() = default;
