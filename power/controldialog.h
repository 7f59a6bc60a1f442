#pragma once

#include <QDialog>

#include "core/upscommand.h"

namespace Ui { class ControlDialog; }

class SvgButton;

// The UPS control dialog: the manual commands and the UPS's automatic start-up and
// shutdown settings, each queued as one UpsCommand for the communication thread.
class ControlDialog : public QDialog {
    Q_OBJECT
public:
    explicit ControlDialog(QWidget *parent = nullptr);
    ~ControlDialog() override;

public slots:
    // Result of an auto start-up/shutdown setting (event 83..94); re-arms the set buttons.
    void onLogId(int logId);

private slots:
    void on_Ctrl_0_clicked();
    void on_Ctrl_1_clicked();
    void on_Ctrl_2_clicked();
    void on_Ctrl_3_clicked();
    void on_Ctrl_4_clicked();
    void on_Ctrl_5_clicked();
    void on_Ctrl_6_clicked();
    void on_CtrlOK_clicked();
    void on_CtrlTab_currentChanged(int index);
    void on_spinBox_valueChanged(int arg1);
    void on_startinguppowerset_clicked();
    void on_startingupdelayset_clicked();
    void on_shutdownpowerset_clicked();
    void on_shutdowndelayset_clicked();
    void on_startinguppower_textChanged(const QString &arg1);
    void on_startingupset_clicked();
    void on_shutdownset_clicked();

private:
    // Asks the user and, on Yes, queues the command; the button looks pressed meanwhile.
    void confirmAndQueue(SvgButton *button, const QString &question, UpsCommandType type, int minutes);
    // Queues an OutletSetting command and disarms the set buttons when value lies within
    // [low, high] (true); otherwise shows the range and leaves everything as it was.
    bool queueSetting(qint64 value, qint64 low, qint64 high, OutletSubtype subtype, int field);
    void updateShutdownPowerTip();

    Ui::ControlDialog *m_ui;
    // False from a queued setting until its result arrives: the set buttons do nothing.
    bool autoSettingArmed = false;
    // The starting up power in percent: the one the UPS last acknowledged (before any, the
    // one the dialog proposes), and the one sent and not yet answered (0 for none).
    int m_givenStartingUpPercent = 30;
    int m_sentStartingUpPercent = 0;
};
