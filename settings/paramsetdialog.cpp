/*
 * Shows the settings pages as tabs of one dialog and, on OK, checks the edited values and saves
 * them group by group. The constructor builds the frame, loads the settings and then replaces two
 * placeholder tabs with the real pages. Tab changes are recorded in settingsTabVisited, which
 * on_SettingOK_clicked uses to decide which groups to save, so the tab order and the indexes used
 * there belong together. A failed check returns early and leaves the dialog open. Cancel and
 * Escape both end in close() without saving.
 */
#include "settings/paramsetdialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/apppaths.h"
#include "core/autostart.h"
#include "core/logging.h"
#include "core/parameditbuffers.h"
#include "core/settingswrite.h"
#include "notify/emaildialog.h"
#include "notify/smsport.h"
#include "notify/smssetdialog.h"
#include "power/shutdownsettingspage.h"
#include "settings/batterysetdialog.h"
#include "settings/paramsave.h"
#include "settings/snmpdialog.h"
#include "settings/syssetdialog.h"

ParamSetDialog::ParamSetDialog(QWidget *parent)
    : QDialog(parent)
{
    // Must come first: createTabPages works on the tab widget and the two placeholder tabs made
    // here.
    setupForm();
    AllParamLoad();
    createTabPages();
    qCDebug(lcSettings) << "ParamSetDialog" << settingsImportedFlag;
}

ParamSetDialog::~ParamSetDialog() = default;

void ParamSetDialog::setupForm()
{
    setWindowTitle(QStringLiteral("Dialog"));
    setMinimumWidth(590);
    setMaximumWidth(590);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    SetTab = new QTabWidget(this);
    SetTab->setObjectName(QStringLiteral("SetTab"));
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    SetTab->addTab(tab, QStringLiteral("Tab 1"));
    auto *tab_2 = new QWidget;
    tab_2->setObjectName(QStringLiteral("tab_2"));
    SetTab->addTab(tab_2, QStringLiteral("Tab 2"));
    verticalLayout->addWidget(SetTab);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    SettingOK = new QPushButton(tr("OK"), this);
    SettingOK->setObjectName(QStringLiteral("SettingOK"));
    horizontalLayout->addWidget(SettingOK);
    Cancel = new QPushButton(tr("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    horizontalLayout->addWidget(Cancel);
    verticalLayout->addLayout(horizontalLayout);
    SetTab->setCurrentIndex(0);
    // Connected before createTabPages runs, so the slot also hears the tab changes made while the
    // pages are swapped in. Inserting the first page makes it current, which marks tab 0 as
    // visited without a click by the user.
    connect(SetTab, &QTabWidget::currentChanged, this, &ParamSetDialog::on_SetTab_currentChanged);
    connect(SettingOK, &QPushButton::clicked, this, &ParamSetDialog::on_SettingOK_clicked);
    connect(Cancel, &QPushButton::clicked, this, &ParamSetDialog::on_Cancel_clicked);
}

// Creates the pages and puts them into the tab widget, which reparents them, so that these dialogs
// are shown as embedded widgets and not as windows of their own. The SNMP page gets no tab and
// stays a child of this dialog.
void ParamSetDialog::createTabPages()
{
    m_sysPage = new SysSetDialog(this);
    m_offPage = new ShutdownSettingsPage(this);
    m_emailPage = new EmailDialog(this);
    m_smsPage = new SmsSetDialog(this);
    m_batteryPage = new BatterySetDialog(this);
    m_snmpPage = new SnmpDialog(this);
    // The placeholders are deleted with the clear's pages; the clear itself only removes them.
    const QList<QWidget *> placeholders = {SetTab->widget(0), SetTab->widget(1)};
    SetTab->clear();
    qDeleteAll(placeholders);
    // These positions are the indexes tested in on_SettingOK_clicked: 0 and 1 lead to the system
    // and communication groups, 2 to e-mail, 3 to SMS. Moving a tab means changing the tests there
    // too.
    SetTab->insertTab(0, m_sysPage, tr("Public Param"));
    SetTab->insertTab(1, m_offPage, tr("Shutdown"));
    SetTab->insertTab(2, m_emailPage, tr("Email"));
    SetTab->insertTab(3, m_smsPage, tr("SMS"));
    SetTab->insertTab(4, m_batteryPage, tr("Battery Remain Time Estimate"));
    // The pages are dialogs themselves: an Escape reaching one would make it reject and hide
    // itself inside its tab. The filter turns that key into a click on Cancel.
    for (QDialog *page : std::initializer_list<QDialog *>{m_sysPage, m_offPage, m_emailPage, m_smsPage,
                                                          m_batteryPage, m_snmpPage})
        page->installEventFilter(this);
    currentSettingsTab = 0;
    // Wider than designed where a language's tab captions or page texts need it.
    SetTab->ensurePolished();
    // Size hints depend on the style and font, which may not be applied before the first show;
    // polishing first makes the measurements below match what is displayed.
    SetTab->tabBar()->ensurePolished();
    const QMargins margins = layout()->contentsMargins();
    const int tabsWidth = qMax(SetTab->tabBar()->sizeHint().width() + 4, SetTab->minimumSizeHint().width());
    // With margins of 9 on each side, tabs needing 640 give 658, while tabs needing 500 give 518
    // and the width stays 590. Minimum and maximum are then set alike, which fixes the width.
    const int width = qMax(590, tabsWidth + margins.left() + margins.right());
    setMinimumWidth(width);
    setMaximumWidth(width);
}

void ParamSetDialog::closeEvent(QCloseEvent *event)
{
    close();
    event->accept();
}

bool ParamSetDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only a plain Escape is taken; with a modifier held, or for another key, the event goes on to
    // the page. Returning true stops the page from seeing it.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            Cancel->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// QDialog calls this for an Escape pressed outside the pages, so that key takes the same way out
// as the Cancel button.
void ParamSetDialog::reject()
{
    on_Cancel_clicked();
}

void ParamSetDialog::on_Cancel_clicked()
{
    close();
}

void ParamSetDialog::on_SetTab_currentChanged(int index)
{
    currentSettingsTab = index;
    // The index is -1 while the tab widget is empty, as happens when createTabPages clears it; the
    // range check keeps that out of the array.
    if (index >= 0 && index < settingsTabCount)
        settingsTabVisited[index] = true;
}

bool ParamSetDialog::editsMayBeDropped()
{
    QMessageBox box(QMessageBox::Warning, tr("Settings"),
                    tr("The settings were imported or restored and take effect when the program starts "
                       "again. Until then nothing set in this dialog can be saved: OK closes it without "
                       "saving, Cancel returns to it."),
                    QMessageBox::NoButton, this);
    QAbstractButton *ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.exec();
    // Closing the box with Escape counts as its Cancel button, the only one with the reject role,
    // so the edits are dropped only on an explicit OK.
    return box.clickedButton() == ok;
}

bool ParamSetDialog::countdownsAgree()
{
    const SysConfig &sys = editBuffers.sys;
    // Equal values pass. With MainFaileTime at 60, a BatLowTime of 60 is accepted and 61 is
    // refused with a message naming 60 as the limit.
    if (sys.BatLowTime <= sys.MainFaileTime)
        return true;
    QMessageBox::information(this, tr("Tip"),
                             tr("The value of battery low voltage countdown not more than %1").arg(sys.MainFaileTime),
                             QMessageBox::Ok);
    return false;
}

bool ParamSetDialog::portsDiffer()
{
    // A shared port matters only while SMS is enabled; with SMS off the same port may stand in
    // both groups.
    const CommConfig &comm = editBuffers.comm;
    const SmsConfig &sms = editBuffers.sms;
    // By device: another name of the UPS's device (a link in /dev/serial/by-id) is its port.
    if (!(sms.enabled && SmsPort::isUpsPort(sms.port, comm)))
        return true;
    QMessageBox::warning(this, tr("Tip"), tr("The SMS communication port and the UPS communication port can't be same !"),
                         QMessageBox::Ok);
    return false;
}

bool ParamSetDialog::mailAccountComplete()
{
    const EmailConfig &email = editBuffers.email;
    // Blocks only when e-mail and its authentication are both switched on and the password or user
    // name is empty. With authentication off, empty fields are accepted.
    if (!(email.Emailflag && email.Emailauthflag && (email.SenderPassword.isEmpty() || email.SenderUsername.isEmpty())))
        return true;
    QMessageBox::warning(this, tr("Settings"), tr("The account and password of mail can not be empty!"),
                         QMessageBox::Yes);
    return false;
}

void ParamSetDialog::on_SettingOK_clicked()
{
    qCDebug(lcSettings) << "on_SettingOK_clicked";
    // After an import or restore in this run nothing is saved, not even the SNMP flag: the
    // live settings are older than the files on disk, which the next start loads, and
    // saving them would undo the import. The user hears so before the dialog's edits go,
    // and may go back to them.
    if (settingsFolderReplaced()) {
        qCDebug(lcSettings) << "on_SettingOK_clicked" << settingsImportedFlag;
        if (!editsMayBeDropped())
            return;
        // Reached only after the user agreed to drop the edits. The dialog then ends through
        // close(), not accept(), so exec() does not report it as accepted.
        settingsImportedFlag = false;
        close();
        return;
    }
    // Checked before the first save, so a refusal here leaves the settings untouched.
    if (!countdownsAgree())
        return;
    // Called whether or not any tab was visited, since it finds out for itself what changed. It
    // runs ahead of the port and mail checks: if one of those sends the user back, the SNMP values
    // are already committed.
    bool saved = SnmpParamSave();
    qCDebug(lcSettings) << "on_SettingOK_clicked" << settingsImportedFlag;
    if (!portsDiffer())
        return;
    if (settingsTabVisited[2]) {
        // The port field is asked only once the account is found complete. Both checks are skipped
        // when the e-mail tab was not opened, because nothing of that group is saved then.
        if (!mailAccountComplete() || !m_emailPage->portFieldAcceptable())
            return;
        // The save stands left of &&, here and below, so that it runs even when an earlier one
        // failed; the other way round, one failed file would keep the later groups from being
        // committed.
        saved = EmailParamSave() && saved;
    }
    // Either of the first two tabs leads to both groups being saved. applyAutoStart follows once
    // both are committed.
    if (settingsTabVisited[0] || settingsTabVisited[1]) {
        saved = SysParamSave() && saved;
        saved = ComParamSave() && saved;
        applyAutoStart();
    }
    if (settingsTabVisited[3])
        saved = SmsParamSave() && saved;
    // Saved on each OK that gets this far, with no test for a visit to the battery tab.
    saved = BatteryParamSave() && saved;
    // One message covers all failed writes, and the dialog still closes as accepted: the values
    // are already live, so only storing them failed.
    if (!saved) {
        QMessageBox::warning(this, tr("Settings"),
                             tr("The settings could not be written to the folder %1. They are in use now, "
                                "but the next start will not have them.")
                                 .arg(QDir::toNativeSeparators(appPaths[dataFolder])),
                             QMessageBox::Ok);
    }
    accept();
    qCDebug(lcSettings) << "on_SettingOK_clicked" << settingsImportedFlag;
}
