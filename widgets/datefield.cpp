/*
 * Shows a pop-up calendar under a read-only field and passes the clicked day on as a signal. One
 * calendar serves every press, so it reopens with the last clicked day selected.
 */
#include "widgets/datefield.h"

#include <QCalendarWidget>

DateField::DateField(QWidget *parent)
    : QLineEdit(parent)
{
    setText(tr("Binary data"));
    setReadOnly(true);

    // Without a parent: a pop-up window of its own, closed by Qt on a click elsewhere.
    calendar = new QCalendarWidget;
    calendar->setWindowFlags(Qt::Popup);
    calendar->resize(300, 180);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    calendar->setSelectedDate(QDate::currentDate());
    connect(calendar, &QCalendarWidget::clicked, this, &DateField::on_clicked);
}

DateField::~DateField()
{
    // It has no parent that would delete it.
    delete calendar;
}

void DateField::mousePressEvent(QMouseEvent *)
{
    if (!calendar)
        return;
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}

void DateField::on_clicked(QDate date)
{
    // Hidden first, so the pop-up is closed before receivers of returnDate run.
    calendar->hide();
    emit returnDate(date);
}
