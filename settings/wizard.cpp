#include "settings/wizard.h"

Wizard::Wizard(QWidget *parent)
    : QWizard(parent)
{
}

Wizard::~Wizard() = default;
