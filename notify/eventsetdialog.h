#pragma once

#include <QDialog>

class QTableWidget;
class QPushButton;

// Picks which status events go out by e-mail or SMS: one check box per status item of
// the UPS type chosen in the settings dialog. It edits the event mask of the tab that is
// current in the settings dialog (2 the e-mail copy, 3 the SMS copy).
class EventSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit EventSetDialog(QWidget *parent = nullptr);
    ~EventSetDialog() override;

private slots:
    void on_EventOk_clicked();
    void on_slectAllBtn_clicked();
    void on_cancelAllBtn_clicked();

private:
    void fillTable();

    QTableWidget *EventTable = nullptr;
    QPushButton *slectAllBtn = nullptr;
    QPushButton *cancelAllBtn = nullptr;
    QPushButton *EventOk = nullptr;
};
