#include "notify/smsdialog.h"

#include "core/settingsrecords.h"
#include "notify/sms_thread.h"

#include "ui_smsdialog.h"

#include <QTimer>

namespace {

const QString lineLook = QStringLiteral("background-image: url(:/image/sms-line.png);");
const QString lineLookRed = QStringLiteral("background-image: url(:/image/sms-line.png);color:red");

} // namespace

SMSDialog::SMSDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SMSDialog)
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
    state->ensurePolished();
    int widest = 0;
    for (const QString &text : {tr("Serial port close"), tr("Serial port open failure"), tr("No SIM"),
                                tr("SIM not register"), tr("Communication OK")})
        widest = qMax(widest, state->fontMetrics().horizontalAdvance(text));
    state->setMinimumWidth(widest + 16);
    // Runs only while the page is seen: a monitor hidden in the tray has nothing to show.
    refreshTimer = new QTimer(this);
    refreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    refreshTimer->setInterval(1000);
    connect(refreshTimer, &QTimer::timeout, this, &SMSDialog::forTimer);
}

SMSDialog::~SMSDialog()
{
    delete ui;
}

void SMSDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    forTimer();
    refreshTimer->start();
}

void SMSDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    refreshTimer->stop();
}

void SMSDialog::forTimer()
{
    bool enabled;
    int modemState;
    int simState;
    QString centre;
    QString model;
    QString revision;
    QString maker;
    QString operatorName;
    int quality;
    {
        QReadLocker lock(&smsConfig.lock);
        enabled = smsConfig.enabled;
        modemState = smsConfig.modemState;
        simState = smsConfig.simState;
        centre = smsConfig.smsCentre;
        model = smsConfig.model;
        revision = smsConfig.revision;
        maker = smsConfig.maker;
        operatorName = smsConfig.operatorName;
        quality = smsConfig.signalQuality;
    }
    QLineEdit *status = ui->cStatelineEdit;
    if (!enabled) {
        status->setText(QString());
        status->setStyleSheet(lineLook);
    } else if (modemState == SmsPortClosed) {
        status->setText(tr("Serial port close"));
        status->setStyleSheet(lineLookRed);
    } else if (modemState == SmsPortFailed) {
        status->setText(tr("Serial port open failure"));
        status->setStyleSheet(lineLookRed);
    } else if (modemState == SmsPortOpen) {
        // While set-up runs with the SIM registered the line keeps what it showed.
        if (simState == SmsNoSim) {
            status->setText(tr("No SIM"));
            status->setStyleSheet(QStringLiteral("color:red"));
        } else if (simState == SmsSimNotRegistered) {
            status->setText(tr("SIM not register"));
            status->setStyleSheet(QStringLiteral("color:red"));
        }
    } else if (modemState == SmsModemSetUp || modemState == SmsModemReady) {
        status->setText(tr("Communication OK"));
        status->setStyleSheet(lineLook);
        ui->sQulitylineEdit->setText(QString::number(quality));
    }
    ui->smcAddresslineEdit->setText(centre);
    ui->mTypelineEdit->setText(model);
    ui->sVersionlineEdit->setText(revision);
    ui->mmNamelineEdit->setText(maker);
    ui->operatorlineEdit->setText(operatorName);
    if (quality <= 20)
        ui->sQulitylineEdit->setStyleSheet(lineLookRed);
    else if (quality <= 60)
        ui->sQulitylineEdit->setStyleSheet(QStringLiteral("background-image: url(:/image/sms-line.png);color:#f49c14"));
    else
        ui->sQulitylineEdit->setStyleSheet(QString());
}
