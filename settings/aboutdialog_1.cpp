#include "settings/aboutdialog_1.h"

aboutDialog_1::aboutDialog_1(QWidget *parent)
    : QDialog(parent)
{
}

aboutDialog_1::~aboutDialog_1() = default;
