#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

namespace Ui { class BatterySetDialog; }
class QLabel;
class QLineEdit;

// The battery settings page of the settings dialog. It reads the battery edit copy once
// when built and writes every accepted entry straight back into it; GUI thread only.
class BatterySetDialog : public QDialog {
    Q_OBJECT
public:
    explicit BatterySetDialog(QWidget *parent = nullptr);
    ~BatterySetDialog() override;

private slots:
    void on_checkBox_clicked(bool checked);
    void on_lineEdit_numcell_editingFinished();
    void on_lineEdit_groupcell_editingFinished();
    void on_lineEdit_upspower_editingFinished();
    void on_lineEdit_ratedcapacity_editingFinished();
    void forShowDate(QDate date);
    void on_lineEdit_chargevolt_editingFinished();
    void on_lineEdit_dischargevolt_editingFinished();
    void on_bt_set_clicked();
    void on_comboBox_table_currentIndexChanged(int index);
    void on_lineEdit_ratedcapacity_textChanged(QString arg1);
    void on_lineEdit_boosttime_editingFinished();
    void on_lineEdit_floattime_editingFinished();

private:
    void loadFromParam();
    bool readInt(QLineEdit *edit, QLabel *rangeLabel, int low, int high, int *value);
    bool readFloat(QLineEdit *edit, QLabel *rangeLabel, double low, double high, float *value);
    static void markAccepted(QLabel *rangeLabel);
    static void reject(QLineEdit *edit, QLabel *rangeLabel);

    Ui::BatterySetDialog *ui = nullptr;
    bool fillingForm = false;
};
