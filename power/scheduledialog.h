#pragma once

#include <memory>

#include <QDialog>
#include <QTime>

#include "power/schedulestate.h"

class QTableWidgetItem;
namespace Ui { class ScheduleDialog; }

// The schedule being edited in the schedule dialog, filled from the live schedule at
// each opening; the task editor appends to its task list. GUI thread only.
extern ScheduleState scheduleWorkingCopy;

// Edits the weekly table and the dated tasks on scheduleWorkingCopy; OK commits it to
// the live schedule, param.ini and schedule.db. GUI thread.
class ScheduleDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ScheduleDialog(QWidget *parent = nullptr);
    ~ScheduleDialog() override;

private slots:
    void on_timeShedTableWidget_itemClicked(QTableWidgetItem *item);
    void on_SpecialShedAdd_clicked();
    void on_SpecialShedDelete_clicked();
    void on_OKButton_clicked();
    void clearTime();

private:
    void loadWorkingCopy();
    void refreshAll();
    void fillWeeklyTable();
    void fillTaskListText();
    void buildWeeklyList();
    void saveSchedule();
    void showNextTimes();
    void recomputeAndShow();

    std::unique_ptr<Ui::ScheduleDialog> m_ui;
    int clickedRow = 0;
    int clickedColumn = 0;
    QString clickedText;
    QTime pickedTime;
};
