#pragma once

#include <memory>

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QThread;
class RecipientListEditor;

// The e-mail settings page of the settings dialog: edits the e-mail edit copy, and sends
// a test mail to the sender's own address on the GUI thread.
class EmailDialog : public QDialog {
    Q_OBJECT
public:
    explicit EmailDialog(QWidget *parent = nullptr);
    ~EmailDialog() override;
    // True when the port field holds 1..65535; otherwise says so and returns false.
    bool portFieldAcceptable();

private slots:
    void on_EventSet_clicked();
    void on_TestSend_clicked();
    void on_EnabledBox_clicked(bool checked);
    void on_timeEdit_editingFinished();
    void on_comboBox_date_currentIndexChanged(int index);
    void on_sAddressEdit_editingFinished();
    void on_serverAddrEdit_editingFinished();
    void on_authSetbutton_clicked();
    void on_authcheckBox_clicked(bool checked);
    void on_senderNameEdit_editingFinished();
    void on_serverPortEdit_editingFinished();
    void receiverSmtpSignal(QString str);

private:
    void buildForm();
    void initControls();
    void loadSettings();
    void sendTestMail();

    QCheckBox *EnabledBox = nullptr;
    QGroupBox *SendGroup = nullptr;
    QLineEdit *senderNameEdit = nullptr;
    QLineEdit *sAddressEdit = nullptr;
    QLineEdit *serverAddrEdit = nullptr;
    QLineEdit *serverPortEdit = nullptr;
    QCheckBox *authcheckBox = nullptr;
    QPushButton *authSetbutton = nullptr;
    QPushButton *TestSend = nullptr;
    QGroupBox *RecGroup = nullptr;
    RecipientListEditor *m_recipients = nullptr;
    QPushButton *EventSet = nullptr;
    QTimeEdit *timeEdit = nullptr;
    QComboBox *comboBox_date = nullptr;

    // The test mail's own thread: the window's thread runs the shutdown countdown and
    // never waits for a mail server.
    std::unique_ptr<QThread> m_testSend;
    // The live sender settings as the test mail uses them.
    bool m_authFlag = false;
    bool m_secureFlag = false;
    QString m_senderName;
    QString m_senderAddress;
    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
};
