#pragma once

#include "logs/datedlogpage.h"

// The single-phase "Data Log" page: one day of readings, newest first. GUI thread.
class SinglePhaseAnalogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit SinglePhaseAnalogPage(QWidget *parent = nullptr);
    ~SinglePhaseAnalogPage() override;

private slots:
    void on_SphAnalogDateTimeEdit_dateChanged(QDate date);
    void on_SphAnalogPrintBtn_clicked();
    void on_SphAnalogSaveBtn_clicked();
    void on_pushButton_clicked();
    void on_SphAnalogClearBtn_clicked();
    void RefreshSphAnalogInfo();
};
