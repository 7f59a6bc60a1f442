#include "power/timedialog.h"

#include "power/scheduleclock.h"

#include "ui_timedialog.h"

TimeDialog::TimeDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TimeDialog>())
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Time Setting"));
    m_ui->timeEdit->setDisplayFormat(tr("HH:mm"));
    m_ui->timeEdit->setTime(scheduleNow().time());
    // Made before any connection of the caller's, so the picker is closed first.
    connect(this, &TimeDialog::clearItem, this, &TimeDialog::handleClear);
}

TimeDialog::~TimeDialog() = default;

void TimeDialog::on_pushButton_clicked()
{
    selectedTime = m_ui->timeEdit->time();
    accept();
}

void TimeDialog::on_cancelButton_clicked()
{
    close();
}

void TimeDialog::on_clearButton_clicked()
{
    emit clearItem();
}

void TimeDialog::handleClear()
{
    close();
}
