#pragma once

#include <QDialog>

#include <memory>

namespace Ui { class TastSchelDialog; }

// Defines one dated task (date and time, frequency, task) and appends it to the
// schedule dialog's working copy on OK. Touches neither the live schedule nor a file.
class TastSchelDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TastSchelDialog(QWidget *parent = nullptr);
    ~TastSchelDialog() override;

private slots:
    void TastGroupCheck();
    void on_TastClose_clicked();
    void on_TaskOK_clicked();

private:
    std::unique_ptr<Ui::TastSchelDialog> ui;
};
