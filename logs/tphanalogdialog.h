#pragma once

#include "logs/datedlogpage.h"

// The three-phase "Data Log" page: one day of readings, newest first. GUI thread.
class TphAnalogDialog final : public DatedLogPage {
    Q_OBJECT
public:
    explicit TphAnalogDialog(QWidget *parent = nullptr);
    ~TphAnalogDialog() override;

private slots:
    void on_TPhAnalogClearBtn_clicked();
    void on_TphAnalogPrintBtn_clicked();
    void on_TphAnalogSaveBtn_clicked();
    void on_pushButton_clicked();
    void on_TphAnalogDateTimeEdit_dateChanged(QDate date);
    void RefreshTphAnalogInfo();
};
