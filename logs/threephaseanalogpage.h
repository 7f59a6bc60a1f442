#pragma once

#include "logs/datedlogpage.h"

// The three-phase "Data Log" page: one day of readings, newest first. GUI thread.
class ThreePhaseAnalogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit ThreePhaseAnalogPage(QWidget *parent = nullptr);
    ~ThreePhaseAnalogPage() override;

private slots:
    void RefreshTphAnalogInfo();
};
