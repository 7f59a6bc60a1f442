/*
 * Edits the e-mail notification settings and sends a test mail with them. The constructor builds
 * the form, connects it and then fills it from editBuffers.email; from there the slots write
 * finished edits straight back to that copy. The test mail takes its values from the fields and
 * the login from the copy, and runs on a thread of its own. That thread touches no widget: its
 * result word returns through a queued call to receiverSmtpSignal(), on the dialog's thread.
 */
#include "notify/emaildialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QReadLocker>
#include <QRegExp>
#include <QSettings>
#include <QThread>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QValidator>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/parameditbuffers.h"
#include "core/vocabulary.h"
#include "notify/authdialog.h"
#include "notify/eventsetdialog.h"
#include "notify/recipientlisteditor.h"
#include "notify/smtp.h"

namespace {

// One to five digits naming a TCP port, 1 to 65535. Zero or a larger number is left
// intermediate, so the field never finishes an edit with it.
class PortValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // An empty text is intermediate so that the field can be cleared and retyped. A letter or a
    // sixth digit is invalid, and the line edit refuses the keystroke. 70000 has five digits and
    // passes the pattern, but the range test then holds it at intermediate.
    State validate(QString &input, int &) const override
    {
        static const QRegExp digits(QStringLiteral("^[0-9]{1,5}$"), Qt::CaseSensitive);
        if (input.isEmpty())
            return Intermediate;
        if (!digits.exactMatch(input))
            return Invalid;
        const int value = input.toInt();
        return value >= 1 && value <= 65535 ? Acceptable : Intermediate;
    }
};

QString eventText(int code)
{
    // A code past the end of the list gives an empty text. The code must not be negative, as only
    // the upper end is checked.
    return code < eventTexts.size() ? eventTexts.at(code) : QString();
}

} // namespace

EmailDialog::EmailDialog(QWidget *parent)
    : QDialog(parent)
{
    // The order matters: the other two calls use the widgets made here, and the recipient list is
    // connected before loadSettings() fills it.
    buildForm();
    initControls();
    loadSettings();
}

EmailDialog::~EmailDialog()
{
    // A test mail still under way gives up at its next wait (every 50 ms at most).
    if (m_testSend) {
        m_testSend->requestInterruption();
        // The wait has to come before the members go: destroying a QThread that still runs aborts
        // the program, and the thread's function holds a pointer to this dialog.
        m_testSend->wait();
    }
    setCursor(Qt::ArrowCursor);
}

void EmailDialog::buildForm()
{
    setObjectName(QStringLiteral("EmailDialog"));
    resize(482, 476);
    auto *grid = new QGridLayout(this);
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    EnabledBox = new QCheckBox(tr("Email-enabled"), this);
    named(EnabledBox, "EnabledBox");
    grid->addWidget(EnabledBox, 0, 0);

    SendGroup = new QGroupBox(tr("Sender Set"), this);
    named(SendGroup, "SendGroup");
    auto *send = new QVBoxLayout(SendGroup);
    // Adds one labelled line edit to the sender group and returns it, so that the caller can keep
    // the pointer. The common minimum label width lines the fields up.
    auto fieldRow = [&](const QString &label, const char *name) {
        auto *row = new QHBoxLayout;
        auto *l = new QLabel(label, SendGroup);
        l->setMinimumWidth(130);
        auto *edit = new QLineEdit(SendGroup);
        named(edit, name);
        row->addWidget(l);
        row->addWidget(edit);
        send->addLayout(row);
        return edit;
    };
    senderNameEdit = fieldRow(tr("Sender Display Name:"), "senderNameEdit");
    sAddressEdit = fieldRow(tr("Sender Email Address:"), "sAddressEdit");
    serverAddrEdit = fieldRow(tr("SMTP Server Address:"), "serverAddrEdit");
    serverPortEdit = fieldRow(tr("SMTP Server Port:"), "serverPortEdit");
    auto *authRow = new QHBoxLayout;
    authcheckBox = new QCheckBox(tr("Server Requires Password Authentication"), SendGroup);
    named(authcheckBox, "authcheckBox");
    authSetbutton = new QPushButton(tr("Settings"), SendGroup);
    named(authSetbutton, "authSetbutton");
    TestSend = new QPushButton(tr("Test"), SendGroup);
    named(TestSend, "TestSend");
    authRow->addWidget(authcheckBox);
    authRow->addWidget(authSetbutton);
    authRow->addWidget(TestSend);
    send->addLayout(authRow);
    grid->addWidget(SendGroup, 1, 0);

    RecGroup = new QGroupBox(tr("Email Address"), this);
    named(RecGroup, "RecGroup");
    auto *rec = new QGridLayout(RecGroup);
    m_recipients = new RecipientListEditor(RecipientKind::Email, RecGroup);
    EventSet = new QPushButton(tr("Events Setting"), RecGroup);
    named(EventSet, "EventSet");
    m_recipients->addFootButton(EventSet);
    rec->addWidget(m_recipients, 0, 0, 1, 2);
    auto *timeLabel = new QLabel(tr("Sending Daily Data Report Time(HH:MM:SS)"), RecGroup);
    timeLabel->setMaximumWidth(360);
    timeEdit = new QTimeEdit(RecGroup);
    named(timeEdit, "timeEdit");
    timeEdit->setDisplayFormat(tr("HH:mm:ss"));
    timeEdit->setTimeRange(QTime(0, 0, 0), QTime(23, 59, 59));
    timeEdit->setCalendarPopup(false);
    timeEdit->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(timeEdit);
    rec->addLayout(timeRow, 1, 0, 1, 2);
    auto *dayLabel = new QLabel(tr("Sending Monthly Event Report Date"), RecGroup);
    dayLabel->setMaximumWidth(360);
    comboBox_date = new QComboBox(RecGroup);
    named(comboBox_date, "comboBox_date");
    // The items exist before the box is connected: filling it reports nothing.
    for (int day = 1; day <= 31; ++day)
        comboBox_date->addItem(QString::number(day));
    auto *dayRow = new QHBoxLayout;
    dayRow->addWidget(dayLabel);
    dayRow->addWidget(comboBox_date);
    rec->addLayout(dayRow, 2, 0, 1, 2);
    grid->addWidget(RecGroup, 2, 0);
    setWindowTitle(QStringLiteral("Dialog"));

    // clicked and editingFinished come from the user, so filling the form in loadSettings() does
    // not trigger those slots. The day box is different: currentIndexChanged also fires when code
    // changes the index.
    connect(EnabledBox, &QCheckBox::clicked, this, &EmailDialog::on_EnabledBox_clicked);
    connect(senderNameEdit, &QLineEdit::editingFinished, this, &EmailDialog::on_senderNameEdit_editingFinished);
    connect(sAddressEdit, &QLineEdit::editingFinished, this, &EmailDialog::on_sAddressEdit_editingFinished);
    connect(serverAddrEdit, &QLineEdit::editingFinished, this, &EmailDialog::on_serverAddrEdit_editingFinished);
    connect(serverPortEdit, &QLineEdit::editingFinished, this, &EmailDialog::on_serverPortEdit_editingFinished);
    connect(authcheckBox, &QCheckBox::clicked, this, &EmailDialog::on_authcheckBox_clicked);
    connect(authSetbutton, &QPushButton::clicked, this, &EmailDialog::on_authSetbutton_clicked);
    connect(TestSend, &QPushButton::clicked, this, &EmailDialog::on_TestSend_clicked);
    connect(EventSet, &QPushButton::clicked, this, &EmailDialog::on_EventSet_clicked);
    connect(timeEdit, &QTimeEdit::editingFinished, this, &EmailDialog::on_timeEdit_editingFinished);
    connect(comboBox_date, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EmailDialog::on_comboBox_date_currentIndexChanged);
}

void EmailDialog::initControls()
{
    // The line edit is the validator's parent and deletes it.
    serverPortEdit->setValidator(new PortValidator(serverPortEdit));
    // The editor reports its whole list, which replaces the one in the edit copy.
    connect(m_recipients, &RecipientListEditor::listEdited, this,
            [](const QStringList &list) { editBuffers.email.recipients = list; });
}

void EmailDialog::loadSettings()
{
    EmailParamLoad();
    // A reference, not a snapshot: what a slot writes to the edit copy while the form is being
    // filled shows through it.
    const EmailConfig &copy = editBuffers.email;
    EnabledBox->setChecked(copy.Emailflag);
    authcheckBox->setChecked(copy.Emailauthflag);
    authSetbutton->setEnabled(copy.Emailauthflag);
    // Both groups follow the enable box, here and in on_EnabledBox_clicked(), so a disabled
    // notification cannot be edited.
    SendGroup->setEnabled(EnabledBox->isChecked());
    RecGroup->setEnabled(EnabledBox->isChecked());
    serverAddrEdit->setText(copy.ServerHostaddr);
    senderNameEdit->setText(copy.SenderName);
    sAddressEdit->setText(copy.SenderAdr);
    serverPortEdit->setText(QString::number(copy.ServerHostPort));
    // A stored time that does not parse leaves the field at its initial time. The copy keeps its
    // old text until the user finishes an edit there.
    const QTime time = QTime::fromString(copy.DataTime, QStringLiteral("HH:mm:ss"));
    if (time.isValid())
        timeEdit->setTime(time);
    // A day outside 1..31 leaves no item current, which stores 0 in the copy.
    comboBox_date->setCurrentIndex(copy.ReportDay - 1 >= 0 && copy.ReportDay <= 31 ? copy.ReportDay - 1
                                                                                     : -1);
    m_recipients->setList(copy.recipients);
}

void EmailDialog::on_EnabledBox_clicked(bool checked)
{
    editBuffers.email.Emailflag = checked;
    SendGroup->setEnabled(checked);
    RecGroup->setEnabled(checked);
}

void EmailDialog::on_authcheckBox_clicked(bool checked)
{
    editBuffers.email.Emailauthflag = checked;
    authSetbutton->setEnabled(checked);
}

void EmailDialog::on_senderNameEdit_editingFinished()
{
    editBuffers.email.SenderName = senderNameEdit->text();
}

void EmailDialog::on_sAddressEdit_editingFinished()
{
    const QString text = sAddressEdit->text();
    // The address is stored before it is checked. A malformed one brings up a warning but stays in
    // the field and in the copy.
    editBuffers.email.SenderAdr = text;
    // Accepts word characters and hyphens, with single dots between the parts, on both sides of
    // the @. The domain needs at least one dot, so a bare host name is refused, as is a plus sign
    // before the @. An empty field gives no warning.
    const QRegExp pattern(QStringLiteral("^[\\w-]+(\\.[\\w-]+)*@[\\w-]+(\\.[\\w-]+)+$"),
                          Qt::CaseSensitive);
    if (!text.isEmpty() && !pattern.exactMatch(text))
        QMessageBox::warning(this, tr("Tip"), tr("The form of email user is error !"),
                             QMessageBox::Yes);
}

void EmailDialog::on_serverAddrEdit_editingFinished()
{
    editBuffers.email.ServerHostaddr = serverAddrEdit->text();
}

void EmailDialog::on_serverPortEdit_editingFinished()
{
    // The validator lets editingFinished through only for 1 to 65535, so toInt() cannot fail here.
    // After an unfinished edit the copy keeps the previous port.
    editBuffers.email.ServerHostPort = serverPortEdit->text().toInt();
}

void EmailDialog::on_timeEdit_editingFinished()
{
    // Without an AM/PM mark, hh counts 0 to 23, so the text reads back through the HH:mm:ss format
    // in loadSettings(): five past one in the afternoon is stored as 13:05:00.
    editBuffers.email.DataTime = timeEdit->time().toString(QStringLiteral("hh:mm:ss"));
}

void EmailDialog::on_comboBox_date_currentIndexChanged(int index)
{
    // Item texts are the day numbers, one more than their index: index 14 stores 15. An index of
    // -1 means no item and stores 0.
    editBuffers.email.ReportDay = index < 0 ? 0 : comboBox_date->itemText(index).toInt();
}

void EmailDialog::on_authSetbutton_clicked()
{
    AuthDialog dialog(this);
    dialog.setWindowTitle(tr("Login Information"));
    // Any end other than OK leaves the login in the edit copy as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    editBuffers.email.SenderUsername = dialog.userName;
    editBuffers.email.SenderPassword = dialog.password;
    editBuffers.email.Emailsecureflag = dialog.secure;
}

void EmailDialog::on_EventSet_clicked()
{
    EventSetDialog dialog(this);
    dialog.exec();
}

bool EmailDialog::portFieldAcceptable()
{
    // The validator holds back only the editingFinished signal, and the field can still show 0 or
    // 70000 when Test is clicked. The text is therefore checked again here; ok is false when it is
    // no number.
    bool ok = false;
    const int value = serverPortEdit->text().toInt(&ok);
    if (ok && value >= 1 && value <= 65535)
        return true;
    QMessageBox::warning(this, tr("Tip"), tr("The SMTP server port must be a number from 1 to 65535."),
                         QMessageBox::Ok);
    return false;
}

void EmailDialog::on_TestSend_clicked()
{
    // This comes before the port check so that an empty port gets the message about empty fields
    // and not the one about the range.
    if (serverAddrEdit->text().isEmpty() || serverPortEdit->text().isEmpty()
        || sAddressEdit->text().isEmpty()) {
        QMessageBox::warning(this, tr("Tip"), tr("The \"Sender Set\" tab can't be empty!"),
                             QMessageBox::Ok);
        return;
    }
    if (!portFieldAcceptable())
        return;
    // The test uses the fields as they stand; the live settings and param.ini change only
    // with OK.
    const EmailConfig &copy = editBuffers.email;
    m_authFlag = copy.Emailauthflag;
    m_secureFlag = copy.Emailsecureflag;
    m_senderName = senderNameEdit->text();
    m_senderAddress = sAddressEdit->text();
    m_host = serverAddrEdit->text();
    m_port = serverPortEdit->text().toInt();
    m_user = copy.SenderUsername;
    m_password = copy.SenderPassword;
    // receiverSmtpSignal() sets the arrow again once the thread has reported. If a test is already
    // running, sendTestMail() returns at once and that test's answer resets the cursor.
    setCursor(Qt::BusyCursor);
    sendTestMail();
}

void EmailDialog::sendTestMail()
{
    if (m_testSend && m_testSend->isRunning())
        return;   // one test mail at a time; its answer is still to come
    // The values go in by position, with text fields side by side, so a swapped pair would still
    // compile. The thread gets its own copy and later edits in the form do not affect a mail under
    // way.
    const SmtpAuthConfig config{m_senderName, m_senderAddress, m_host, m_port,
                                m_user, m_password, m_authFlag, m_secureFlag};
    const QString event = eventText(EmailTestEventCode);
    const QString body = tr("Time:")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         + QStringLiteral("<br/>") + tr("Log Event:") + event;
    // The test mail goes to the sender's own address.
    const QStringList receivers{m_senderAddress};
    const QString subject = QStringLiteral("%1:%2").arg(QStringLiteral("Corvane"), event);
    const QString name = m_senderName;
    // The check above has shown that an earlier thread is no longer running, so reset() may delete
    // it. The texts are captured by value, because this function returns long before the thread is
    // done.
    m_testSend.reset(QThread::create([this, config, name, receivers, subject, body] {
        // Created inside the thread's function, so the client belongs to the thread that uses it
        // and is destroyed there when the function ends.
        const std::unique_ptr<Smtp> client = Smtp::create(config);
        QString result;   // the client's first word only
        // A direct connection runs the lambda inside the emit. This thread has no event loop to
        // deliver a queued call, and result is read as soon as sendMail() returns.
        connect(client.get(), &Smtp::ErrorCloseAll, client.get(), [&result](const QString &word) {
            if (result.isEmpty())
                result = word;
        }, Qt::DirectConnection);
        client->sendMail(name, receivers, subject, body);
        // The answer (or none) also gives the cursor back.
        if (!QThread::currentThread()->isInterruptionRequested())
            QMetaObject::invokeMethod(this, [this, result] { receiverSmtpSignal(result); }, Qt::QueuedConnection);
    }));
    m_testSend->start();
}

void EmailDialog::receiverSmtpSignal(QString str)
{
    // The cursor is reset before the word is looked at. An empty result, or a word other than the
    // two below, therefore ends the test without a message but does not leave the busy cursor
    // behind.
    setCursor(Qt::ArrowCursor);
    if (str == QLatin1String("success"))
        QMessageBox::warning(this, tr("Email"), tr("Successfully send email !"), QMessageBox::Ok);
    else if (str == QLatin1String("error"))
        QMessageBox::warning(this, tr("Email"),
                             tr("Send email failed,network error or configure error!"),
                             QMessageBox::Ok);
}
