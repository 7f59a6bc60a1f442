#pragma once

#include "logs/datedlogpage.h"

// The "Event Log" page: one month of the event log, newest first. GUI thread.
class EventLogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit EventLogPage(QWidget *parent = nullptr);
    ~EventLogPage() override;

private slots:
    void on_SphEventClearBtn_clicked();
    void on_SphEventPrintBtn_clicked();
    void on_SphEventSaveBtn_clicked();
    void on_pushButton_clicked();
    void on_SphEventDateEdit_dateChanged(QDate date);
    void RefreshSphEventInfo();
};
