#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

// A read-only date field: a press pops up a calendar under it, and the day clicked there
// comes back as returnDate. The owner writes the field's text.
class DateField final : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);
    ~DateField() override;

signals:
    void returnDate(QDate date);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void on_clicked(QDate date);

private:
    QCalendarWidget *calendar = nullptr;
};
