/*
 * Edits the SNMP start flag and the trap receivers straight in the shared snmpSettings, with no
 * copy of its own. The constructor builds the form and then shows the stored entries in their
 * rows. An edit in a row goes through its slot to rowEdited, which checks the address with
 * checkTrapIp and hands the whole row to updateTrapEntry. That method adds, replaces or removes
 * the row's entry and sets trapListChanged when the list really changed.
 */
#include "settings/snmpdialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStringList>

#include "core/settingsrecords.h"

#include "ui_snmpdialog.h"

namespace {
// What a masked IP edit returns when no digit was typed.
const QString emptyIp = QStringLiteral("...");

// A part of the masked text: its digits, zeros in front allowed. A part left without a
// digit is refused rather than read as 0, so that "1..." is not taken for 1.0.0.0.
bool readIpPart(const QString &part, int *value)
{
    // Base 10 reads a part such as 010 as ten; base 0 would take it as octal eight. An empty part
    // leaves ok false.
    bool ok = false;
    *value = part.toInt(&ok, 10);
    return ok;
}
} // namespace

// A unicast host address: first part 1..223, the other three 0..255 (10.0.0.1 is fine).
bool checkTrapIp(const QString &ip)
{
    // While the start flag is off even a blank address passes, so updateTrapEntry has to test for
    // one itself.
    if (!snmpSettings.snmpStartupFlagEdit)
        return true;
    if (ip == emptyIp)
        return false;
    // Keeping empty parts makes "1..." split into "1" and three empty strings: the count of four
    // passes and readIpPart then refuses the second part.
    const QStringList parts = ip.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        if (!readIpPart(parts.at(i), &v[i]))
            return false;
    }
    if (v[0] < 1 || v[0] > 223)
        return false;
    for (int i = 1; i < 4; ++i) {
        if (v[i] < 0 || v[i] > 255)
            return false;
    }
    return true;
}

SnmpDialog::SnmpDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_ui(new Ui::SnmpDialog)
{
    m_ui->setupUi(this);
    // Cleared before loading, so that a change the combo slots make to the list while the rows
    // fill stays marked.
    snmpSettings.trapListChanged = false;
    initForm();
    loadTrapList();
}

SnmpDialog::~SnmpDialog()
{
    delete m_ui;
}

// The widget numbers do not follow the rows, so this table is the one place that ties them
// together; the row numbers in the slots at the end must agree with it. Row 8 is the default case,
// and a row out of range would land there too.
SnmpDialog::RowWidgets SnmpDialog::rowWidgets(int row) const
{
    switch (row) {
    case 1: return {m_ui->lineEdit_2, m_ui->lineEdit_9, m_ui->comboBox};
    case 2: return {m_ui->lineEdit_3, m_ui->lineEdit_10, m_ui->comboBox_8};
    case 3: return {m_ui->lineEdit_4, m_ui->lineEdit_11, m_ui->comboBox_2};
    case 4: return {m_ui->lineEdit_5, m_ui->lineEdit_12, m_ui->comboBox_3};
    case 5: return {m_ui->lineEdit_6, m_ui->lineEdit_13, m_ui->comboBox_4};
    case 6: return {m_ui->lineEdit_7, m_ui->lineEdit_14, m_ui->comboBox_5};
    case 7: return {m_ui->lineEdit_8, m_ui->lineEdit_15, m_ui->comboBox_6};
    default: return {m_ui->lineEdit, m_ui->lineEdit_16, m_ui->comboBox_7};
    }
}

void SnmpDialog::initForm()
{
    m_ui->tipLabel->setWordWrap(true);
    m_ui->tipLabel->setAlignment(Qt::AlignTop);
    m_ui->tipLabel->setText(tr("<font color=red>Tip: Community must be the same as with the host computer,or can't communicate</font>"));
    // setChecked does not emit clicked, so on_checkBox_clicked does not run here and the group box
    // is enabled by hand.
    m_ui->checkBox->setChecked(snmpSettings.snmpStartupFlagEdit);
    m_ui->trapNofiyGroupBox->setEnabled(snmpSettings.snmpStartupFlagEdit);
    m_communityValidator =
        new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z]+$"), Qt::CaseSensitive), this);
    for (int row = 1; row <= 8; ++row) {
        const RowWidgets w = rowWidgets(row);
        w.community->setValidator(m_communityValidator);
        // The mask makes digits optional, so a field may stay blank and then reads "...". It also
        // lets 999 through, which leaves the range to checkTrapIp.
        w.ip->setInputMask(QStringLiteral("000.000.000.000"));
    }
}

// Setting a row's combo runs its slot, which may change the list: index afresh each pass.
void SnmpDialog::loadTrapList()
{
    for (int i = 0; i < snmpSettings.trapsEdit.size(); ++i) {
        // A copy, because the slot run by the combo below may remove or append list items and
        // leave a reference dangling.
        const SnmpTrapEntry entry = snmpSettings.trapsEdit.at(i);
        if (entry.row < 1 || entry.row > 8)
            continue;
        const RowWidgets w = rowWidgets(entry.row);
        // Both texts go in before the combo, whose slot compares the row with the stored entry.
        // With the community still blank, the entry would look changed and be replaced.
        w.ip->setText(entry.ip);
        w.community->setText(entry.community);
        w.receive->setCurrentIndex(1);
    }
}

void SnmpDialog::on_checkBox_clicked(bool checked)
{
    m_ui->trapNofiyGroupBox->setEnabled(checked);
    snmpSettings.snmpStartupFlagEdit = checked;
}

// A row with a refused address leaves the list as it is. Only the address field warns about it, so
// changing the community or the combo beside a half-typed address stays quiet.
void SnmpDialog::rowEdited(int row, bool fromIpEdit)
{
    const RowWidgets w = rowWidgets(row);
    const QString ip = w.ip->text();
    if (checkTrapIp(ip)) {
        updateTrapEntry(ip, w.community->text(), w.receive->currentText(), row);
        return;
    }
    if (fromIpEdit && ip != emptyIp)
        QMessageBox::warning(this, tr("Tip"), tr("Ip input error,Please input again!"), QMessageBox::Ok,
                             QMessageBox::NoButton);
}

void SnmpDialog::updateTrapEntry(const QString &ip, const QString &community, const QString &receive,
                                 const int &row)
{
    QList<SnmpTrapEntry> &list = snmpSettings.trapsEdit;
    int own = -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).row == row) {
            own = i;
            break;
        }
    }
    // The combo's shown text is compared, so its item must carry the same translation as "Yes"
    // here.
    if (receive != tr("Yes")) {
        if (own >= 0) {
            list.removeAt(own);
            snmpSettings.trapListChanged = true;
        }
        return;
    }
    if (ip == emptyIp)
        return;
    // The row's own entry is skipped, or a change of community alone would count as a repeat. The
    // test comes before the removal below, so a refused address leaves the old entry in place.
    for (const SnmpTrapEntry &e : list) {
        if (e.row != row && e.ip == ip) {
            QMessageBox::warning(this, tr("Tip"), tr("IP repeat,Please input again!"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
            return;
        }
    }
    // An unchanged row must not set trapListChanged; filling the page from the stored list relies
    // on this.
    if (own >= 0 && list.at(own).ip == ip && list.at(own).community == community)
        return;
    if (own >= 0)
        list.removeAt(own);
    SnmpTrapEntry entry;
    entry.row = static_cast<qint16>(row);
    entry.ip = ip;
    entry.community = community;
    list.append(entry);
    snmpSettings.trapListChanged = true;
}

// Qt connects these slots by their names, so a renamed widget needs its slot renamed too.
void SnmpDialog::on_lineEdit_2_editingFinished() { rowEdited(1, true); }
void SnmpDialog::on_lineEdit_9_editingFinished() { rowEdited(1, false); }
void SnmpDialog::on_comboBox_currentIndexChanged(const QString &) { rowEdited(1, false); }
void SnmpDialog::on_lineEdit_3_editingFinished() { rowEdited(2, true); }
void SnmpDialog::on_lineEdit_10_editingFinished() { rowEdited(2, false); }
void SnmpDialog::on_comboBox_8_currentIndexChanged(const QString &) { rowEdited(2, false); }
void SnmpDialog::on_lineEdit_4_editingFinished() { rowEdited(3, true); }
void SnmpDialog::on_lineEdit_11_editingFinished() { rowEdited(3, false); }
void SnmpDialog::on_comboBox_2_currentIndexChanged(const QString &) { rowEdited(3, false); }
void SnmpDialog::on_lineEdit_5_editingFinished() { rowEdited(4, true); }
void SnmpDialog::on_lineEdit_12_editingFinished() { rowEdited(4, false); }
void SnmpDialog::on_comboBox_3_currentIndexChanged(const QString &) { rowEdited(4, false); }
void SnmpDialog::on_lineEdit_6_editingFinished() { rowEdited(5, true); }
void SnmpDialog::on_lineEdit_13_editingFinished() { rowEdited(5, false); }
void SnmpDialog::on_comboBox_4_currentIndexChanged(const QString &) { rowEdited(5, false); }
void SnmpDialog::on_lineEdit_7_editingFinished() { rowEdited(6, true); }
void SnmpDialog::on_lineEdit_14_editingFinished() { rowEdited(6, false); }
void SnmpDialog::on_comboBox_5_currentIndexChanged(const QString &) { rowEdited(6, false); }
void SnmpDialog::on_lineEdit_8_editingFinished() { rowEdited(7, true); }
void SnmpDialog::on_lineEdit_15_editingFinished() { rowEdited(7, false); }
void SnmpDialog::on_comboBox_6_currentIndexChanged(const QString &) { rowEdited(7, false); }
void SnmpDialog::on_lineEdit_editingFinished() { rowEdited(8, true); }
void SnmpDialog::on_lineEdit_16_editingFinished() { rowEdited(8, false); }
void SnmpDialog::on_comboBox_7_currentIndexChanged(const QString &) { rowEdited(8, false); }
