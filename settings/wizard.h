#pragma once

#include <QWizard>

// The first-start setup wizard.
class Wizard : public QWizard {
    Q_OBJECT
public:
    explicit Wizard(QWidget *parent = nullptr);
    ~Wizard() override;

signals:
    void quickset();
};
