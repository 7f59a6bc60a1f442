/*
 * Shows the state of the SMS modem as text and colour, from one copy of smsConfig per refresh. The
 * constructor sets the labels, sizes the state field and makes a stopped timer; showing the page
 * refreshes it at once and starts the timer, and hiding it stops the timer. In forTimer the SMS
 * switch, then the modem state and last the SIM state decide the status line, while the
 * information fields are filled in every state.
 */
#include "notify/smsdialog.h"

#include <QTimer>

#include "core/settingsrecords.h"
#include "notify/smsthread.h"

#include "ui_smsdialog.h"

namespace {

const QString lineLook = QStringLiteral("background-image: url(:/image/sms-line.png);");
const QString lineLookRed = QStringLiteral("background-image: url(:/image/sms-line.png);color:red");

} // namespace

SmsDialog::SmsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SmsDialog)
{
    ui->setupUi(this);
    ui->cStatelabel->setText(tr("Communication Status"));
    ui->mTypelabel->setText(tr("Module Type"));
    ui->operatorlabel->setText(tr("Operators"));
    ui->mmNamelabel->setText(tr("Module Manufacturers"));
    ui->sQuqlitylabel->setText(tr("The Signal Quality"));
    ui->sVersionlabel->setText(tr("Software Version"));
    ui->smcAddresslabel->setText(tr("Short Message Center Address"));
    // The modem state field is as wide as its longest text.
    QLineEdit *state = ui->cStatelineEdit;
    // A style sheet's font takes effect when the widget is polished, which otherwise happens on
    // the first show. Without this call the texts below could be measured in another font than the
    // one they are drawn in.
    state->ensurePolished();
    int widest = 0;
    for (const QString &text : {tr("Serial port close"), tr("Serial port open failure"),
                                tr("Serial port is the UPS's port"), tr("No SIM"), tr("SIM not register"),
                                tr("Communication OK")})
        widest = qMax(widest, state->fontMetrics().horizontalAdvance(text));
    state->setMinimumWidth(widest + 16);
    // Runs only while the page is seen: a monitor hidden in the tray has nothing to show.
    refreshTimer = new QTimer(this);
    refreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    refreshTimer->setInterval(1000);
    connect(refreshTimer, &QTimer::timeout, this, &SmsDialog::forTimer);
}

SmsDialog::~SmsDialog()
{
    delete ui;
}

void SmsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first tick comes a full second after start(), so without this call the page would show
    // old values until then.
    forTimer();
    refreshTimer->start();
}

void SmsDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    refreshTimer->stop();
}

void SmsDialog::forTimer()
{
    // One copy serves the whole refresh, so the state tested below and the values shown beside it
    // belong to the same snapshot.
    const SmsConfig sms = smsConfig.snapshot();
    QLineEdit *status = ui->cStatelineEdit;
    if (!sms.enabled) {
        status->setText(QString());
        status->setStyleSheet(lineLook);
    } else if (sms.modemState == SmsPortClosed) {
        status->setText(tr("Serial port close"));
        status->setStyleSheet(lineLookRed);
    } else if (sms.modemState == SmsPortFailed) {
        status->setText(SmsThread::modemPortIsUpsPort() ? tr("Serial port is the UPS's port")
                                                        : tr("Serial port open failure"));
        status->setStyleSheet(lineLookRed);
    } else if (sms.modemState == SmsPortOpen) {
        // While set-up runs with the SIM registered the line keeps what it showed.
        if (sms.simState == SmsNoSim) {
            status->setText(tr("No SIM"));
            status->setStyleSheet(QStringLiteral("color:red"));
        } else if (sms.simState == SmsSimNotRegistered) {
            status->setText(tr("SIM not register"));
            status->setStyleSheet(QStringLiteral("color:red"));
        }
    } else if (sms.modemState == SmsModemSetUp || sms.modemState == SmsModemReady) {
        status->setText(tr("Communication OK"));
        status->setStyleSheet(lineLook);
        ui->sQulitylineEdit->setText(QString::number(sms.signalQuality));
    }
    ui->smcAddresslineEdit->setText(sms.smsCentre);
    ui->mTypelineEdit->setText(sms.model);
    ui->sVersionlineEdit->setText(sms.revision);
    ui->mmNamelineEdit->setText(sms.maker);
    ui->operatorlineEdit->setText(sms.operatorName);
    // Each limit belongs to the lower band: 20 is red, 21 and 60 are orange, and 61 drops the
    // style sheet together with its line image.
    if (sms.signalQuality <= 20)
        ui->sQulitylineEdit->setStyleSheet(lineLookRed);
    else if (sms.signalQuality <= 60)
        ui->sQulitylineEdit->setStyleSheet(QStringLiteral("background-image: url(:/image/sms-line.png);color:#f49c14"));
    else
        ui->sQulitylineEdit->setStyleSheet(QString());
}
