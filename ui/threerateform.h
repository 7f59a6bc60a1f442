#pragma once

#include <QWidget>

#include "ui/liveview.h"

class QLabel;
class QLineEdit;

// The three-phase "Rate View": the UPS's information strings and its eight rating
// strings as label and read-only field pairs. The main window drives it. GUI thread.
class ThreeRateForm : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit ThreeRateForm(QWidget *parent = nullptr);
    ~ThreeRateForm() override;

    void retranslate();
    void updateData() override;
    void clearData() override;
    void showNoLink() override { clearData(); }

private:
    struct Entry {
        QLabel *label = nullptr;
        QLineEdit *value = nullptr;
    };
    Entry m_info[3];     // manufacturer, model, version (information strings 0 to 2)
    Entry m_rating[8];   // rating strings 0 to 7
};
