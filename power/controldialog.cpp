/*
 * Turns clicks in the dialog into UpsCommand records for the queue. Manual commands go through
 * confirmAndQueue, which asks first; the automatic start-up and shutdown settings go through
 * queueSetting, which checks a range instead. Settings go out one at a time: queueing one clears
 * autoSettingArmed, and the set buttons stay idle until onLogId brings the result. The starting up
 * power moves from sent to given only on the UPS's acknowledgement, and the given percentage
 * bounds the shutdown power. The timed test's minutes are shared with other code under
 * controlTimeLock and kept in param.ini.
 */
#include "power/controldialog.h"

#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QReadLocker>
#include <QSettings>
#include <QTabBar>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/devicemode.h"
#include "core/logging.h"
#include "core/paramkeys.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"
#include "core/upscommand.h"
#include "core/vocabulary.h"

#include "ui_controldialog.h"

namespace {

// Powers in whole watts, kept in integers so that range ends and percentages come out
// exact: 261 W of 900 W is 29 %, and 891 W at 1 kVA is inside 54~891.
constexpr qint64 wattsPerKva = 900; // active power; the power factor is fixed at 0.9

qint64 activePower(int kva) { return wattsPerKva * kva; }
// 6 % of the active power: 54 W at 1 kVA, 108 W at 2 kVA.
qint64 startingUpLow(int kva) { return activePower(kva) * 6 / 100; }
qint64 startingUpHigh(int kva) { return activePower(kva) * 99 / 100; }
// 1 % of the apparent power, not of the active power: 10 W at 1 kVA.
qint64 shutdownLow(int kva) { return qint64(kva) * 1000 / 100; }
// The starting up power the UPS was given (in percent of the active power, as it takes it)
// less 5 % of the active power; never below the lower end, never above what the UPS takes.
qint64 shutdownHigh(int kva, int startingUpPercent)
{
    // At 1 kVA a starting up power of 30 % gives 900 * 25 / 100 = 225 W; one of 6 % gives 9 W,
    // which the lower end lifts to 10 W.
    const qint64 high = activePower(kva) * (startingUpPercent - 5) / 100;
    return qMin(startingUpHigh(kva), qMax(shutdownLow(kva), high));
}
// Rounds down, so neighbouring powers share a percentage: 261 W and 269 W of 900 W both become 29
// %.
int percentOf(qint64 watts, int kva) { return int(watts * 100 / activePower(kva)); }

// A power field in whole watts; anything else (empty, a fraction, letters) counts as 0.
qint64 powerValue(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    return ok ? v : 0;
}

// Text that is no whole number counts as 0, which lies below the shortest delay of 2, so
// queueSetting turns it down with the range message.
int delayValue(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

// Six significant digits show whole numbers below 1000000 in full, with no exponent.
QString number(qint64 v) { return QString::number(double(v), 'g', 6); }

// Blocks in an event loop of its own until the user closes the box, so other slots can run
// meanwhile.
void inform(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Corvane"), text, QMessageBox::Ok);
    box.exec();
}

} // namespace

ControlDialog::ControlDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ControlDialog)
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/image/1.png")));
    // The tabs, the tip, the OK button and the dialog grow wider where a language's texts
    // need more than the designed room.
    // A page has the tab widget's width less its frame.
    const int pageWidth = m_ui->CtrlTab->width() - 4;
    // The largest shortfall of any page or of the tab bar, in pixels; it stays 0 when everything
    // fits, and the designed layout is then left alone.
    int extra = 0;
    for (int i = 0; i < m_ui->CtrlTab->count(); ++i) {
        if (QLayout *pageLayout = m_ui->CtrlTab->widget(i)->layout())
            extra = qMax(extra, pageLayout->minimumSize().width() - pageWidth);
    }
    extra = qMax(extra, m_ui->CtrlTab->tabBar()->sizeHint().width() - m_ui->CtrlTab->width());
    if (extra > 0) {
        m_ui->CtrlTab->resize(m_ui->CtrlTab->width() + extra, m_ui->CtrlTab->height());
        m_ui->label_tip->resize(m_ui->label_tip->width() + extra, m_ui->label_tip->height());
        m_ui->CtrlOK->move(m_ui->CtrlOK->x() + extra, m_ui->CtrlOK->y());
        // Taken before the minimum width is raised: that can widen the dialog by itself, and extra
        // would then be added twice.
        const QSize grown(width() + extra, height());
        setMinimumWidth(minimumWidth() + extra);
        resize(grown);
    }
    {
        QReadLocker lock(&controlTimeLock);
        m_ui->Ctrl_5_Time->setValue(controlTime);
    }
    // Called by hand so that the tip, the proposed powers and their ranges match the initial tab
    // and rating without waiting for a change signal.
    on_CtrlTab_currentChanged(m_ui->CtrlTab->currentIndex());
    on_spinBox_valueChanged(m_ui->spinBox->value());
    autoSettingArmed = true;
}

ControlDialog::~ControlDialog()
{
    delete m_ui;
}

// minutes matters to the timed test; the other callers pass 0. Nothing is queued on No or when the
// box is closed.
void ControlDialog::confirmAndQueue(SvgButton *button, const QString &question, UpsCommandType type, int minutes)
{
    button->setPressed(true);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Corvane"), question,
                    QMessageBox::Yes | QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) {
        UpsCommand command;
        command.type = int(type);
        command.minutes = minutes;
        queueUpsCommand(command);
    }
    button->setPressed(false);
}

void ControlDialog::on_Ctrl_0_clicked()
{
    confirmAndQueue(m_ui->Ctrl_0, tr("Battery test 10 seconds ?"), UpsCommandType::Test10s, 0);
}

void ControlDialog::on_Ctrl_1_clicked()
{
    confirmAndQueue(m_ui->Ctrl_1, tr("Battery low voltage test ?"), UpsCommandType::TestUntilLow, 0);
}

void ControlDialog::on_Ctrl_2_clicked()
{
    confirmAndQueue(m_ui->Ctrl_2, tr("Switch buzzer?"), UpsCommandType::BuzzerToggle, 0);
}

void ControlDialog::on_Ctrl_3_clicked()
{
    confirmAndQueue(m_ui->Ctrl_3, tr("Cancel test ?"), UpsCommandType::CancelTest, 0);
}

void ControlDialog::on_Ctrl_4_clicked()
{
    int mode;
    {
        // The mode is copied and the lock released before any box opens, so the configuration is
        // not held locked while the user thinks.
        QReadLocker lock(&commConfig.lock);
        mode = commConfig.DeviceComMode;
    }
    if (mode == int(DeviceMode::RezaVud)) {
        // This link carries no cancel: the output-off stands, and so does the power-off.
        m_ui->Ctrl_4->setPressed(true);
        inform(tr("This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, "
                  "and a power-off that has begun still comes before that."));
        m_ui->Ctrl_4->setPressed(false);
        return;
    }
    confirmAndQueue(m_ui->Ctrl_4, tr("Cancel shutdown ?"), UpsCommandType::CancelShutdown, 0);
}

void ControlDialog::on_Ctrl_5_clicked()
{
    // Read once, before the question, so that the minutes the user agrees to are the minutes
    // queued.
    const QString minutes = m_ui->Ctrl_5_Time->text();
    confirmAndQueue(m_ui->Ctrl_5,
                    QStringLiteral("%1 %2 %3 ?").arg(tr("Battery test"), minutes, tr("minutes")),
                    UpsCommandType::TimedTest, minutes.toInt(nullptr, 10));
}

void ControlDialog::on_Ctrl_6_clicked()
{
    confirmAndQueue(m_ui->Ctrl_6,
                    tr("Shutdown OS and UPS ?\nTip:you had checked shutdown parameters \n"
                       "in 'Settings' before execute the command "),
                    UpsCommandType::OutputOff, 0);
}

void ControlDialog::on_CtrlOK_clicked()
{
    const int minutes = m_ui->Ctrl_5_Time->value();
    {
        // The running value changes first and the lock is dropped before the file is touched;
        // where writing is not allowed, the new time still holds in memory.
        QWriteLocker lock(&controlTimeLock);
        controlTime = minutes;
    }
    {
        // Declared outside the inner block, so it outlives the QSettings object and covers the
        // write made when that is destroyed.
        const SettingsFileWrite writing;
        if (writing.allowed("param.ini")) {
            // Released at the end of the block, which writes the file at once.
            QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
            ini.setValue(QLatin1String(ParamKey::controlTime), minutes);
        }
    }
    accept();
}

void ControlDialog::on_CtrlTab_currentChanged(int)
{
    switch (m_ui->CtrlTab->currentIndex()) {
    case 0:
        m_ui->label_tip->setText(tr("Tip:some machines don't support for those command!"));
        break;
    case 1:
        m_ui->label_tip->setText(
            tr("Tip:The function support for high frequency series only and work on Bypass or Standby mode!"));
        break;
    default:
        break;
    }
}

void ControlDialog::on_spinBox_valueChanged(int arg1)
{
    // For 2 kVA p is 1800 W: the fields propose 540 W and 180 W, and the starting up range reads
    // 108~1782.
    const qint64 p = activePower(arg1);
    // Setting the starting up power also refreshes the shutdown power's tooltip.
    m_ui->startinguppower->setText(number(p * 30 / 100));
    m_ui->shutdownpower->setText(number(p * 10 / 100));
    m_ui->startinguppower->setToolTip(
        QStringLiteral("%1~%2").arg(number(startingUpLow(arg1)), number(startingUpHigh(arg1))));
    // textChanged does not come when the new text equals the old, so the tip is refreshed here as
    // well.
    updateShutdownPowerTip();
}

void ControlDialog::on_startinguppower_textChanged(const QString &)
{
    updateShutdownPowerTip();
}

// Uses the percentage the UPS has, not the text in the field, so the tip shows the same range that
// on_shutdownpowerset_clicked enforces. At 1 kVA and 30 % it reads 10~225.
void ControlDialog::updateShutdownPowerTip()
{
    const int kva = m_ui->spinBox->value();
    const qint64 high = shutdownHigh(kva, m_givenStartingUpPercent);
    m_ui->shutdownpower->setToolTip(QStringLiteral("%1~%2").arg(number(shutdownLow(kva)), number(high)));
}

// value is checked in the unit the user sees, while field is what goes to the UPS: for a load, 261
// W is checked against 54~891 and 29 is sent. The subtype decides which member of the command
// carries field.
bool ControlDialog::queueSetting(qint64 value, qint64 low, qint64 high, OutletSubtype subtype, int field)
{
    if (value < low || value > high) {
        inform(tr("the value out of range %1~%2 ").arg(number(low), number(high)));
        return false;
    }
    UpsCommand command;
    command.type = int(UpsCommandType::OutletSetting);
    command.subtype = int(subtype);
    switch (subtype) {
    case OutletSubtype::StartupSwitch:
    case OutletSubtype::ShutdownSwitch:
        command.enable = field;
        break;
    case OutletSubtype::StartupLoad:
    case OutletSubtype::ShutdownLoad:
        command.loadpercent = field;
        break;
    case OutletSubtype::StartupDelay:
    case OutletSubtype::ShutdownDelay:
        command.delaytime = field;
        break;
    }
    queueUpsCommand(command);
    // Disarmed only once a command is queued; after a range error no result would come to arm the
    // buttons again.
    autoSettingArmed = false;
    return true;
}

void ControlDialog::on_startingupset_clicked()
{
    if (!autoSettingArmed)
        return;
    // The first entry of the list means 0, any other 1, so the range check passes by itself.
    const int enable = m_ui->comboBox_startingup->currentIndex() != 0 ? 1 : 0;
    queueSetting(enable, 0, 1, OutletSubtype::StartupSwitch, enable);
}

void ControlDialog::on_startinguppowerset_clicked()
{
    if (!autoSettingArmed)
        return;
    const int kva = m_ui->spinBox->value();
    const qint64 v = powerValue(m_ui->startinguppower->text());
    const qint64 low = startingUpLow(kva);
    const qint64 high = startingUpHigh(kva);
    // The 0 for a power out of range is not sent, as queueSetting rejects the same value against
    // the same ends.
    const int percent = v >= low && v <= high ? percentOf(v, kva) : 0;
    // Remembered only when queued, so that a rejected entry cannot be taken for the one the UPS
    // later acknowledges.
    if (queueSetting(v, low, high, OutletSubtype::StartupLoad, percent))
        m_sentStartingUpPercent = percent;
}

void ControlDialog::on_startingupdelayset_clicked()
{
    if (!autoSettingArmed)
        return;
    const int d = delayValue(m_ui->startingupdelay->text());
    queueSetting(d, 2, 99, OutletSubtype::StartupDelay, d);
}

void ControlDialog::on_shutdownset_clicked()
{
    if (!autoSettingArmed)
        return;
    const int enable = m_ui->comboBox_shutdown->currentIndex() != 0 ? 1 : 0;
    queueSetting(enable, 0, 1, OutletSubtype::ShutdownSwitch, enable);
}

void ControlDialog::on_shutdownpowerset_clicked()
{
    if (!autoSettingArmed)
        return;
    const int kva = m_ui->spinBox->value();
    const qint64 v = powerValue(m_ui->shutdownpower->text());
    const qint64 low = shutdownLow(kva);
    // From the starting up power the UPS has, not from text that was never sent.
    const qint64 high = shutdownHigh(kva, m_givenStartingUpPercent);
    // With 30 % given at 1 kVA, 90 W lies within 10~225 and goes out as 10 %.
    const int percent = v >= low && v <= high ? percentOf(v, kva) : 0;
    qCDebug(lcPower) << "shutdownpowerset: loadpercent" << percent;
    queueSetting(v, low, high, OutletSubtype::ShutdownLoad, percent);
}

void ControlDialog::on_shutdowndelayset_clicked()
{
    if (!autoSettingArmed)
        return;
    const int d = delayValue(m_ui->shutdowndelay->text());
    queueSetting(d, 2, 99, OutletSubtype::ShutdownDelay, d);
}

void ControlDialog::onLogId(int logId)
{
    // Done before the message box, which blocks, and for any id, so a refused setting can be tried
    // again too.
    autoSettingArmed = true;
    // The UPS took the starting up power: the shutdown power is bounded by it from now on.
    if (logId == 85 && m_sentStartingUpPercent > 0) {
        m_givenStartingUpPercent = m_sentStartingUpPercent;
        updateShutdownPowerTip();
    }
    // Cleared whatever the result: after a refusal the given percentage stays as it was, and a
    // later 85 for nothing sent changes nothing.
    m_sentStartingUpPercent = 0;
    // An id outside the table, negative ones included, gives an empty text and so no box.
    const QString text = logId >= 0 && logId < eventTexts.size() ? eventTexts.at(logId) : QString();
    if (!text.isEmpty())
        inform(text);
}
