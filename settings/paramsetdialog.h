#pragma once

#include <QDialog>

class BatterySetDialog;
class EmailDialog;
class ShutdownSettingsPage;
class QCloseEvent;
class QPushButton;
class QTabWidget;
class SmsSetDialog;
class SnmpDialog;
class SysSetDialog;

// The modal settings dialog: five pages in tabs (the SNMP page built but not shown), all
// editing the edit copies; OK checks the cross-page rules, then commits and saves the
// groups whose tabs were shown. Escape anywhere in it is Cancel. GUI thread.
class ParamSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit ParamSetDialog(QWidget *parent = nullptr);
    ~ParamSetDialog() override;

    // Escape and the window's close are Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape inside a page: the pages are dialogs and would hide themselves in their tab.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_Cancel_clicked();
    void on_SettingOK_clicked();
    void on_SetTab_currentChanged(int index);

private:
    void setupForm();
    void createTabPages();
    // After an import or restore: true when the user lets OK close without saving.
    bool editsMayBeDropped();
    // The checks of OK; false when one failed and its box was shown.
    bool countdownsAgree();
    bool portsDiffer();
    bool mailAccountComplete();

    QTabWidget *SetTab = nullptr;
    QPushButton *SettingOK = nullptr;
    QPushButton *Cancel = nullptr;
    SysSetDialog *m_sysPage = nullptr;
    ShutdownSettingsPage *m_offPage = nullptr;
    EmailDialog *m_emailPage = nullptr;
    SmsSetDialog *m_smsPage = nullptr;
    BatterySetDialog *m_batteryPage = nullptr;
    SnmpDialog *m_snmpPage = nullptr;
};
