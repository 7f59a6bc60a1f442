#pragma once

#include "logs/datedlogpage.h"

// The "SMS Log" page: one month of SMS send attempts, newest first. GUI thread.
class SmsLogPage final : public DatedLogPage {
    Q_OBJECT
public:
    explicit SmsLogPage(QWidget *parent = nullptr);
    ~SmsLogPage() override;

private slots:
    void on_SphSMSClearBtn_clicked();
    void on_SphSMSPrintBtn_clicked();
    void on_pushButton_clicked();
    void on_SphSMSSaveBtn_clicked();
    void on_SphSMSDateTimeEdit_dateChanged(QDate date);
    void RefreshSphSMSInfo();
};
