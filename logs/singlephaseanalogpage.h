#pragma once

#include "logs/datedlogpage.h"

// The single-phase "Data Log" page: one day of readings, newest first. GUI thread.
class SinglePhaseAnalogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit SinglePhaseAnalogPage(QWidget *parent = nullptr);
    ~SinglePhaseAnalogPage() override;

private slots:
    void RefreshSphAnalogInfo();
};
