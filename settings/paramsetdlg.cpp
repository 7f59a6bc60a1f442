/*
 * Passes the parent on to QDialog and adds no widgets or state.
 */
#include "settings/paramsetdlg.h"

ParamSetDlg::ParamSetDlg(QWidget *parent)
    : QDialog(parent)
{
}

ParamSetDlg::~ParamSetDlg() = default;
