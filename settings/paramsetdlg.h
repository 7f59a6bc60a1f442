/*
 * Declares a bare QDialog subclass; a parent, when given, deletes it.
 */
#pragma once

#include <QDialog>

// The settings dialog.
class ParamSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit ParamSetDlg(QWidget *parent = nullptr);
    ~ParamSetDlg() override;
};
