#pragma once

#include "logs/datedlogpage.h"

// The three-phase "Data Log" page: one day of readings, newest first. GUI thread.
class ThreePhaseAnalogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit ThreePhaseAnalogPage(QWidget *parent = nullptr);
    ~ThreePhaseAnalogPage() override;

private slots:
    void on_TPhAnalogClearBtn_clicked();
    void on_TphAnalogPrintBtn_clicked();
    void on_TphAnalogSaveBtn_clicked();
    void on_pushButton_clicked();
    void on_TphAnalogDateTimeEdit_dateChanged(QDate date);
    void RefreshTphAnalogInfo();
};
