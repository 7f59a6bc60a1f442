#pragma once

#include <memory>

#include <QDialog>

class Wizard;
namespace Ui { class AboutDialog; }

// The about box: logo, version, the product text, the user manual and a Quick Set wizard.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // The user manual of a UI language: <programDir>/help_<its helpSuffix>.chm.
    static QString helpFile(const QString &programDir, int language);

signals:
    void about();

private slots:
    void on_pushButton_clicked();
    void for_label_click();
    void for_label_enter();
    void on_QuickSetButton_clicked();
    void handlequickset();
    void recoverColorLabelHelp();

private:
    Wizard *m_wizard = nullptr;
    std::unique_ptr<Ui::AboutDialog> m_ui;
};
