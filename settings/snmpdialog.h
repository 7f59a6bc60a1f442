#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class SnmpDialog; }
class QComboBox;
class QLineEdit;
class QRegExpValidator;

// The IP rule of a trap receiver; anything goes while the agent is not to be started.
bool checkTrapIp(const QString &ip);

// The SNMP settings page: the agent's start flag and up to eight trap receivers, edited in
// snmpSettings' edit copies. Built with the settings dialog though not shown among its tabs,
// so it must leave a consistent list untouched. GUI thread only.
class SnmpDialog : public QDialog {
    Q_OBJECT
public:
    explicit SnmpDialog(QWidget *parent = nullptr);
    ~SnmpDialog() override;

    void updateTrapEntry(const QString &ip, const QString &community, const QString &receive, const int &row);

private slots:
    void on_checkBox_clicked(bool checked);
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_9_editingFinished();
    void on_comboBox_currentIndexChanged(const QString &arg1);
    void on_lineEdit_3_editingFinished();
    void on_lineEdit_10_editingFinished();
    void on_comboBox_8_currentIndexChanged(const QString &arg1);
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_comboBox_2_currentIndexChanged(const QString &arg1);
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_12_editingFinished();
    void on_comboBox_3_currentIndexChanged(const QString &arg1);
    void on_lineEdit_6_editingFinished();
    void on_lineEdit_13_editingFinished();
    void on_comboBox_4_currentIndexChanged(const QString &arg1);
    void on_lineEdit_7_editingFinished();
    void on_lineEdit_14_editingFinished();
    void on_comboBox_5_currentIndexChanged(const QString &arg1);
    void on_lineEdit_8_editingFinished();
    void on_lineEdit_15_editingFinished();
    void on_comboBox_6_currentIndexChanged(const QString &arg1);
    void on_lineEdit_editingFinished();
    void on_lineEdit_16_editingFinished();
    void on_comboBox_7_currentIndexChanged(const QString &arg1);

private:
    struct RowWidgets {
        QLineEdit *ip;
        QLineEdit *community;
        QComboBox *receive;
    };

    void initForm();
    void loadTrapList();
    RowWidgets rowWidgets(int row) const;
    void rowEdited(int row, bool fromIpEdit);

    Ui::SnmpDialog *m_ui = nullptr;
    QRegExpValidator *m_communityValidator = nullptr;
};
