#pragma once

#include <QWidget>

#include "ui/liveview.h"

class QLabel;
class QLineEdit;

// The single-phase "Rate View" page: the UPS's identity and output source, and its
// ratings, as read-only fields. GUI thread.
class RateForm final : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit RateForm(QWidget *parent = nullptr);
    ~RateForm() override;

    void retranslate();
    void updateData() override;
    void clearData() override;
    void showNoLink() override { clearData(); }

    // The output source text for the status items UPS Type, Utility Status, UPS
    // Operating Mode and Test in Progress.
    static QString outputSource(int upsType, int utilityFault, int operatingMode, int testing);

private:
    void setupForm();

    QLabel *lb_upsType = nullptr;
    QLabel *lb_opSource = nullptr;
    QLabel *lb_upsModel = nullptr;
    QLabel *lb_version = nullptr;
    QLabel *lb_manu = nullptr;
    QLabel *lb_rateVol = nullptr;
    QLabel *lb_rateCur = nullptr;
    QLabel *lb_battVol = nullptr;
    QLabel *lb_freq = nullptr;
    QLineEdit *val_upsType = nullptr;
    QLineEdit *val_opSource = nullptr;
    QLineEdit *val_upsModel = nullptr;
    QLineEdit *val_version = nullptr;
    QLineEdit *val_manu = nullptr;
    QLineEdit *val_rateVol = nullptr;
    QLineEdit *val_rateCur = nullptr;
    QLineEdit *val_battVol = nullptr;
    QLineEdit *val_freq = nullptr;
};
