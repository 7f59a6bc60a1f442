#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecipientListEditor;

// The SMS settings page of the settings dialog: edits the SMS edit copy, and queues a
// test message for the SMS thread.
class SmsSetDialog : public QDialog {
    Q_OBJECT
public:
    explicit SmsSetDialog(QWidget *parent = nullptr);
    ~SmsSetDialog() override;

private slots:
    void on_SMSEnabled_clicked(bool checked);
    void on_ModemType_currentIndexChanged(int index);
    void on_EventSel_clicked();
    void on_TestNumber_editingFinished();
    void on_Sendbtn_clicked();
    void on_ComPort_currentIndexChanged(QString arg1);
    void on_ComPort_editTextChanged(QString arg1);
    void on_countrycode_lineedit_editingFinished();

private:
    void buildForm();
    void initControls();
    void connectControls();
    void loadSettings();
    void applyEnabled(bool on);
    // The port name the current ComPort item stands for ("None" untranslated).
    QString currentPortName() const;

    QCheckBox *SMSEnabled = nullptr;
    QGroupBox *SmsTab = nullptr;
    QComboBox *ComPort = nullptr;
    QComboBox *ModemType = nullptr;
    QGroupBox *PhoneTab = nullptr;
    RecipientListEditor *m_phones = nullptr;
    QPushButton *EventSel = nullptr;
    QLabel *TestTxt = nullptr;
    QLineEdit *countrycode_lineedit = nullptr;
    QLineEdit *TestNumber = nullptr;
    QPushButton *Sendbtn = nullptr;
};
