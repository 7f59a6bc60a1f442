#pragma once

#include <memory>

#include <QDialog>

namespace Ui { class CloseDialog; }

// Shows what the last closing pass before a shutdown recorded in close_file.db: its
// time, the windows it closed and those whose documents it saved. Read once when built.
class CloseDialog final : public QDialog {
    Q_OBJECT
public:
    explicit CloseDialog(QWidget *parent = nullptr);
    ~CloseDialog() override;

private slots:
    void on_pushButton_clicked();

private:
    void loadLastShutdownReport();

    std::unique_ptr<Ui::CloseDialog> m_ui;
};
