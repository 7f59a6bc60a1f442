#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The "Shutdown" page of the settings dialog: the shutdown countdowns, the UPS output-off,
// document saving and the external program. Every edit goes straight into the system edit
// copy; the settings dialog commits it. GUI thread.
class ShutdownSettingsPage : public QDialog {
    Q_OBJECT
public:
    explicit ShutdownSettingsPage(QWidget *parent = nullptr);
    ~ShutdownSettingsPage() override;

    void loadValues();

private slots:
    void on_SS_External_clicked(bool checked);
    void on_SS_FileSave_clicked(bool checked);
    void on_SS_UPSDown_clicked(bool checked);
    void on_External_Btn_clicked();
    void on_External_File_textChanged(QString arg1);
    void on_SST_Mains_valueChanged(int arg1);
    void on_SST_BatLow_valueChanged(int arg1);
    void on_SS_ShutDown_clicked(bool checked);
    void on_SS_External_Time_valueChanged(int arg1);
    void on_saveFileBtn_clicked();
    void on_saveFileDirectory_textChanged(QString arg1);
    void on_comboBox_Delay_currentIndexChanged(QString arg1);

private:
    void setupForm();
    void showExternal(bool on);
    void showFileSave(bool on);

    QGroupBox *groupBox_sys = nullptr;
    QLabel *label_Mains = nullptr;
    QSpinBox *SST_Mains = nullptr;
    QLabel *label_Mains1 = nullptr;
    QLabel *label_battlow = nullptr;
    QSpinBox *SST_BatLow = nullptr;
    QLabel *label_battlow1 = nullptr;
    QCheckBox *SS_ShutDown = nullptr;
    QCheckBox *SS_UPSDown = nullptr;
    QGroupBox *groupBox_ups = nullptr;
    QLabel *label_Delay = nullptr;
    QComboBox *comboBox_Delay = nullptr;
    QLabel *label_Delay1 = nullptr;
    QCheckBox *SS_FileSave = nullptr;
    QLineEdit *saveFileDirectory = nullptr;
    QPushButton *saveFileBtn = nullptr;
    QCheckBox *SS_External = nullptr;
    QLineEdit *External_File = nullptr;
    QPushButton *External_Btn = nullptr;
    QLabel *Exeternal_txt1 = nullptr;
    QSpinBox *SS_External_Time = nullptr;
    QLabel *Exeternal_txt2 = nullptr;
};
