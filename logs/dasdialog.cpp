/*
 * Hands the parent to QDialog and sets up nothing further.
 */
#include "logs/dasdialog.h"

DASDialog::DASDialog(QWidget *parent)
    : QDialog(parent)
{
}

DASDialog::~DASDialog() = default;
