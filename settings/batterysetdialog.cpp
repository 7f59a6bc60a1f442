#include "settings/batterysetdialog.h"

#include <QDialog>

#include "core/parameditbuffers.h"
#include "settings/constantpowerdischargetabledialog.h"

#include "ui_batterysetdialog.h"

namespace {
constexpr int maxChargeMinutes = 65535;

// A range rule always judges the whole text: "300" is one entry of 300, never its prefixes.
int wholeInt(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

float wholeFloat(const QString &text)
{
    bool ok = false;
    const float v = text.toFloat(&ok);
    return ok ? v : 0.0f;
}

float roundedTo(float v, int decimals)
{
    return QString::number(v, 'f', decimals).toFloat();
}
} // namespace

BatterySetDialog::BatterySetDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BatterySetDialog)
{
    ui->setupUi(this);
    connect(ui->lineEdit_battinstall, &DateField::returnDate, this, &BatterySetDialog::forShowDate);
    ui->checkBox->setChecked(editBuffers.battery.Battflag);
    ui->tab->setEnabled(editBuffers.battery.Battflag);
    fillingForm = true;
    loadFromParam();
    fillingForm = false;
}

BatterySetDialog::~BatterySetDialog()
{
    delete ui;
}

void BatterySetDialog::loadFromParam()
{
    const BatteryParam &p = editBuffers.battery;
    ui->lineEdit_numcell->setText(QString::number(p.CellCount));
    ui->lineEdit_groupcell->setText(QString::number(p.CellGroup));
    ui->lineEdit_upspower->setText(QString::number(p.UPSPower, 'g', 6));
    ui->lineEdit_ratedcapacity->setText(QString::number(p.CellCapacity));
    ui->lineEdit_chargevolt->setText(QString::number(p.FullVoltage, 'g', 6));
    ui->lineEdit_dischargevolt->setText(QString::number(p.EodVoltage, 'g', 6));
    ui->lineEdit_boosttime->setText(QString::number(p.BoostTime));
    ui->lineEdit_floattime->setText(QString::number(p.FloatTime));
    // An index outside the two items (hand-edited file) leaves no current item.
    const int flag = p.ConstPowerSelectFlag;
    ui->comboBox_table->setCurrentIndex(flag == 0 || flag == 1 ? flag : -1);
    ui->bt_set->setEnabled(editBuffers.battery.ConstPowerSelectFlag == 1);
    // An unset date shows today but stays unset until the user picks one.
    if (!p.ReplaceBatTime.isEmpty())
        ui->lineEdit_battinstall->setText(p.ReplaceBatTime);
    else
        ui->lineEdit_battinstall->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

void BatterySetDialog::markAccepted(QLabel *rangeLabel)
{
    rangeLabel->setStyleSheet(QStringLiteral("color: #666666;"));
}

void BatterySetDialog::reject(QLineEdit *edit, QLabel *rangeLabel)
{
    edit->clear();
    rangeLabel->setStyleSheet(QStringLiteral("color: red;"));
}

bool BatterySetDialog::readInt(QLineEdit *edit, QLabel *rangeLabel, int low, int high, int *value)
{
    const int v = wholeInt(edit->text());
    if (v < low || v > high) {
        reject(edit, rangeLabel);
        return false;
    }
    *value = v;
    markAccepted(rangeLabel);
    return true;
}

bool BatterySetDialog::readFloat(QLineEdit *edit, QLabel *rangeLabel, double low, double high, float *value)
{
    const float v = wholeFloat(edit->text());
    if (v < low || v > high) {
        reject(edit, rangeLabel);
        return false;
    }
    *value = v;
    markAccepted(rangeLabel);
    return true;
}

void BatterySetDialog::on_checkBox_clicked(bool checked)
{
    editBuffers.battery.Battflag = checked;
    ui->tab->setEnabled(checked);
}

void BatterySetDialog::on_lineEdit_numcell_editingFinished()
{
    readInt(ui->lineEdit_numcell, ui->lb_numcell, 1, 99, &editBuffers.battery.CellCount);
}

void BatterySetDialog::on_lineEdit_groupcell_editingFinished()
{
    readInt(ui->lineEdit_groupcell, ui->lb_groupcell, 1, 99, &editBuffers.battery.CellGroup);
}

void BatterySetDialog::on_lineEdit_upspower_editingFinished()
{
    float v = 0;
    if (readFloat(ui->lineEdit_upspower, ui->lb_upspower, 0.1, 1000.0, &v))
        editBuffers.battery.UPSPower = roundedTo(v, 1);
}

// The rated capacity is stored only for the finished text; while typing, text that can
// never become valid (0, a minus sign, above 250) is refused at once but nothing is stored,
// so a prefix such as the 30 of 300 never reaches the edit copy.
void BatterySetDialog::on_lineEdit_ratedcapacity_editingFinished()
{
    if (fillingForm)
        return;
    int v = 0;
    if (!readInt(ui->lineEdit_ratedcapacity, ui->lb_ratedcapacity, 1, 250, &v))
        return;
    editBuffers.battery.CellCapacity = v;
    editBuffers.battery.HighVoltage = 1.8f;
    editBuffers.battery.TerminateVoltage = 1.75f;
}

void BatterySetDialog::on_lineEdit_ratedcapacity_textChanged(QString arg1)
{
    if (fillingForm || arg1.isEmpty())
        return;
    const int v = wholeInt(arg1);
    if (v < 1 || v > 250)
        reject(ui->lineEdit_ratedcapacity, ui->lb_ratedcapacity);
}

void BatterySetDialog::forShowDate(QDate date)
{
    ui->lineEdit_battinstall->setText(date.toString(QStringLiteral("yyyy/MM/dd")));
    editBuffers.battery.ReplaceBatTime = ui->lineEdit_battinstall->text();
}

void BatterySetDialog::on_lineEdit_chargevolt_editingFinished()
{
    float v = 0;
    if (readFloat(ui->lineEdit_chargevolt, ui->label_chargevolt, 0.009, 99.99, &v))
        editBuffers.battery.FullVoltage = roundedTo(v, 2);
}

void BatterySetDialog::on_lineEdit_dischargevolt_editingFinished()
{
    float v = 0;
    if (readFloat(ui->lineEdit_dischargevolt, ui->label_dischargevolt, 0.009, 99.99, &v))
        editBuffers.battery.EodVoltage = roundedTo(v, 2);
}

// The times go to the estimator as 16-bit minutes and load back only from 0 to 65535:
// a time outside that is cleared and the copy keeps its value.
void BatterySetDialog::on_lineEdit_boosttime_editingFinished()
{
    const int v = wholeInt(ui->lineEdit_boosttime->text());
    if (v < 0 || v > maxChargeMinutes)
        ui->lineEdit_boosttime->clear();
    else
        editBuffers.battery.BoostTime = v;
}

void BatterySetDialog::on_lineEdit_floattime_editingFinished()
{
    const int v = wholeInt(ui->lineEdit_floattime->text());
    if (v < 0 || v > maxChargeMinutes)
        ui->lineEdit_floattime->clear();
    else
        editBuffers.battery.FloatTime = v;
}

void BatterySetDialog::on_comboBox_table_currentIndexChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    editBuffers.battery.ConstPowerSelectFlag = index;
    ui->bt_set->setEnabled(index == 1);
}

void BatterySetDialog::on_bt_set_clicked()
{
    ConstantPowerDischargeTableDialog dialog(this);
    dialog.setParam(editBuffers.battery);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const BatteryParam p = dialog.param();
    // The dialog accepts only counts its table holds; bound it again all the same.
    const int n = qBound(0, p.ParamEffectiveNum, BatteryParam::kTableRows);
    editBuffers.battery.ParamEffectiveNum = n;
    for (int i = 0; i < n; ++i) {
        editBuffers.battery.dischargetable_time[i] = p.dischargetable_time[i];
        editBuffers.battery.dischargetable_power[i] = p.dischargetable_power[i];
    }
}
