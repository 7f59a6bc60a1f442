#include "settings/constantpowerdischargetabledialog.h"

#include <cmath>

#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "core/logging.h"

#include "ui_constantpowerdischargetabledialog.h"

namespace {
constexpr int minRows = 2;
constexpr int maxRows = BatteryParam::kTableRows;

bool countFits(int n)
{
    return n >= minRows && n <= maxRows;
}

// A row value the settings file would not load back (infinite, or beyond what the
// estimator can truncate to a whole number) counts as text that does not convert.
float rowValue(const QLineEdit *edit)
{
    const float v = edit->text().toFloat();
    return std::isfinite(v) && std::fabs(v) <= 1e9f ? v : 0.0f;
}
} // namespace

ConstantPowerDischargeTableDialog::ConstantPowerDischargeTableDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ConstantPowerDischargeTableDialog)
{
    ui->setupUi(this);
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/image/dcurve.png"))));
    setPalette(pal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Constant Power Discharge Table"));
}

ConstantPowerDischargeTableDialog::~ConstantPowerDischargeTableDialog()
{
    delete ui;
}

QLineEdit *ConstantPowerDischargeTableDialog::rowEdit(const char *pattern, int row) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(pattern).arg(row));
}

int ConstantPowerDischargeTableDialog::countText() const
{
    bool ok = false;
    const int n = ui->parameffectivenumber_edit->text().toInt(&ok, 10);
    return ok ? n : 0;
}

void ConstantPowerDischargeTableDialog::showCountTip()
{
    QMessageBox box(QMessageBox::Information, tr("Tip"), tr("The set num beyond 2-20,please change it!"),
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(tr("Ok"));
    box.exec();
}

void ConstantPowerDischargeTableDialog::fillTableRows(BatteryParam p)
{
    // A count from a hand-edited file may lie outside the table: show only rows that exist.
    const int n = qBound(0, p.ParamEffectiveNum, maxRows);
    for (int r = 1; r <= maxRows; ++r) {
        QLineEdit *time = rowEdit("time%1_edit", r);
        QLineEdit *power = rowEdit("power%1_edit", r);
        const bool used = r <= n;
        time->setText(used ? QString::number(p.dischargetable_time[r - 1], 'g', 6) : QStringLiteral("0"));
        power->setText(used ? QString::number(p.dischargetable_power[r - 1], 'g', 6) : QStringLiteral("0"));
        time->setEnabled(used);
        power->setEnabled(used);
    }
}

void ConstantPowerDischargeTableDialog::setParam(const BatteryParam &p)
{
    batt_tmp = p;
    fillTableRows(p);
    ui->parameffectivenumber_edit->setText(QString::number(p.ParamEffectiveNum));
}

BatteryParam ConstantPowerDischargeTableDialog::param() const
{
    return batt_tmp;
}

// Only a count the table can hold reaches the working copy; any other is reported and
// left in the field for the user to change. The field is read through countText, so the
// text the signal carries goes unused.
void ConstantPowerDischargeTableDialog::on_parameffectivenumber_edit_textChanged(QString)
{
    const int n = countText();
    if (!countFits(n)) {
        showCountTip();
        return;
    }
    batt_tmp.ParamEffectiveNum = n;
    fillTableRows(batt_tmp);
}

void ConstantPowerDischargeTableDialog::on_bt_ok_clicked()
{
    const int n = countText();
    if (!countFits(n)) {
        showCountTip();
        return;
    }
    batt_tmp.ParamEffectiveNum = n;
    for (int r = 1; r <= n; ++r) {
        batt_tmp.dischargetable_time[r - 1] = rowValue(rowEdit("time%1_edit", r));
        qCDebug(lcSettings) << "batt_tmp.dischargetable_time[i]" << batt_tmp.dischargetable_time[r - 1];
        batt_tmp.dischargetable_power[r - 1] = rowValue(rowEdit("power%1_edit", r));
    }
    accept();
}

void ConstantPowerDischargeTableDialog::on_bt_cancel_clicked()
{
    close();
}
