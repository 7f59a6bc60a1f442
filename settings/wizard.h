#pragma once

#include <memory>

#include <QWizard>

namespace Ui { class Wizard; }

// The setup wizard: monitor mode, COM port and battery count. It edits the settings
// dialog's edit copies and, on Finish, commits the three values to the live groups,
// announces them with quickset() and saves them to param.ini.
class Wizard : public QWizard {
    Q_OBJECT
public:
    explicit Wizard(QWidget *parent = nullptr);
    ~Wizard() override;

    void accept() override;
    void setVisible(bool visible) override;

signals:
    void quickset();

private slots:
    void on_ModeCombox_currentIndexChanged(int index);
    void on_ComCombox_currentIndexChanged(QString arg1);
    void on_BNlineEdit_editingFinished();
    void on_ComCombox_editTextChanged(QString arg1);

private:
    void buildForm();
    void preselectLiveValues();

    std::unique_ptr<Ui::Wizard> m_ui;
};
