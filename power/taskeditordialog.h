#pragma once

#include <memory>

#include <QDialog>

namespace Ui { class TaskEditorDialog; }

// Defines one dated task (date and time, frequency, task) and appends it to the
// schedule dialog's working copy on OK. Touches neither the live schedule nor a file.
class TaskEditorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TaskEditorDialog(QWidget *parent = nullptr);
    ~TaskEditorDialog() override;

private slots:
    void TastGroupCheck();
    void on_TastClose_clicked();
    void on_TaskOK_clicked();

private:
    std::unique_ptr<Ui::TaskEditorDialog> m_ui;
};
