#pragma once

#include "logs/datedlogpage.h"

// The "Event Log" page: one month of the event log, newest first. GUI thread.
class EventLogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit EventLogPage(QWidget *parent = nullptr);
    ~EventLogPage() override;

private slots:
    void RefreshSphEventInfo();
};
