#pragma once

#include <QDialog>
#include <QString>

#include "core/settingsrecords.h"

namespace Ui { class ConstantPowerDischargeTableDialog; }
class QLineEdit;

// Edits the user's constant-power discharge table on a working copy of the battery record;
// the battery page copies the count and the rows in use back when it is accepted. GUI thread.
class ConstantPowerDischargeTableDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConstantPowerDischargeTableDialog(QWidget *parent = nullptr);
    ~ConstantPowerDischargeTableDialog() override;

    void setParam(const BatteryParam &p);
    BatteryParam param() const;
    void fillTableRows(BatteryParam p);

private slots:
    void on_bt_ok_clicked();
    void on_bt_cancel_clicked();
    void on_parameffectivenumber_edit_textChanged(QString);

private:
    QLineEdit *rowEdit(const char *pattern, int row) const;
    int countText() const;
    void showCountTip();

    Ui::ConstantPowerDischargeTableDialog *ui = nullptr;
    BatteryParam batt_tmp;
};
