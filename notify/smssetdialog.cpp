/*
 * Edits the SMS settings in two ways. Ordinary changes go from the controls through their slots
 * into the edit copy, editBuffers.sms, and leave the running settings alone. The Send button
 * instead writes the port, type, switch and test number directly into smsConfig, stores part of
 * them in param.ini, queues a test message and wakes the SMS thread. The constructor builds the
 * form, fills the lists, connects the slots and then loads the values, and this order matters.
 */
#include "notify/smssetdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSettings>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/parameditbuffers.h"
#include "core/paramkeys.h"
#include "core/serialportentry.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"
#include "notify/eventsetdialog.h"
#include "notify/recipientlisteditor.h"
#include "notify/smspdu.h"
#include "notify/smsport.h"
#include "notify/smsthread.h"

namespace {

// Stored and compared as a name, so it stays untranslated and has to match the "None" that SmsPort
// takes as no port.
const QString noPort = QStringLiteral("None");

// The country code as the SMS thread accepts it: digits, after an optional "+" or "00".
class CountryCodeValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Rests on the difference between a null and an empty result. An empty field gives "", which
    // is not null, so the code can be cleared; "+86" and "0086" both reduce to "86" and pass; "8a"
    // gives null and the keystroke is refused.
    State validate(QString &input, int &) const override
    {
        return SmsPdu::normaliseCountryCode(input).isNull() ? Invalid : Acceptable;
    }
};

} // namespace

SmsSetDialog::SmsSetDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // Comes before connectControls because adding the first item to an empty combo box changes its
    // index; a connected slot would write that item into the edit copy before the settings are
    // loaded.
    initControls();
    connectControls();
    loadSettings();
}

SmsSetDialog::~SmsSetDialog() = default;

void SmsSetDialog::connectControls()
{
    // The object names match the on_ slots, but nothing here calls connectSlotsByName, so these
    // are the connections that count. Calling it as well would run matching slots twice.
    connect(SMSEnabled, &QCheckBox::clicked, this, &SmsSetDialog::on_SMSEnabled_clicked);
    // The port slot takes the item's text, as Qt's deprecated text-carrying index signal did.
    connect(ComPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_ComPort_currentIndexChanged(ComPort->itemText(index)); });
    connect(ComPort, &QComboBox::editTextChanged, this, &SmsSetDialog::on_ComPort_editTextChanged);
    connect(ModemType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmsSetDialog::on_ModemType_currentIndexChanged);
    connect(EventSel, &QPushButton::clicked, this, &SmsSetDialog::on_EventSel_clicked);
    connect(countrycode_lineedit, &QLineEdit::editingFinished, this,
            &SmsSetDialog::on_countrycode_lineedit_editingFinished);
    connect(TestNumber, &QLineEdit::editingFinished, this, &SmsSetDialog::on_TestNumber_editingFinished);
    connect(Sendbtn, &QPushButton::clicked, this, &SmsSetDialog::on_Sendbtn_clicked);
}

void SmsSetDialog::buildForm()
{
    setObjectName(QStringLiteral("SmsSetDialog"));
    resize(452, 402);
    auto *grid = new QGridLayout(this);
    // Returns the same pointer with its own type, so that a widget can be created, named and
    // assigned in one expression.
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };

    SMSEnabled = named(new QCheckBox(tr("SMS-enabled"), this), "SMSEnabled");
    grid->addWidget(SMSEnabled, 0, 0);

    SmsTab = named(new QGroupBox(tr("SMS Setting"), this), "SmsTab");
    auto *smsGrid = new QGridLayout(SmsTab);
    smsGrid->addWidget(new QLabel(tr("Communication Port:"), SmsTab), 0, 0);
    ComPort = named(new QComboBox(SmsTab), "ComPort");
    smsGrid->addWidget(ComPort, 0, 1);
    smsGrid->addWidget(new QLabel(tr("Modem Type:"), SmsTab), 1, 0);
    ModemType = named(new QComboBox(SmsTab), "ModemType");
    smsGrid->addWidget(ModemType, 1, 1);
    grid->addWidget(SmsTab, 1, 0);

    PhoneTab = named(new QGroupBox(tr("Phone No"), this), "PhoneTab");
    auto *phoneRow = new QHBoxLayout(PhoneTab);
    m_phones = new RecipientListEditor(RecipientKind::Phone, PhoneTab);
    EventSel = named(new QPushButton(tr("Events Setting"), PhoneTab), "EventSel");
    m_phones->addFootButton(EventSel);
    phoneRow->addWidget(m_phones);
    grid->addWidget(PhoneTab, 2, 0);

    auto *testRow = new QHBoxLayout;
    TestTxt = named(new QLabel(tr("Test Phone No.:"), this), "TestTxt");
    countrycode_lineedit = named(new QLineEdit(this), "countrycode_lineedit");
    countrycode_lineedit->setPlaceholderText(tr("86"));
    countrycode_lineedit->setMaximumWidth(60);
    TestNumber = named(new QLineEdit(this), "TestNumber");
    Sendbtn = named(new QPushButton(tr("Send"), this), "Sendbtn");
    testRow->addWidget(TestTxt);
    testRow->addWidget(countrycode_lineedit);
    testRow->addWidget(TestNumber);
    testRow->addWidget(Sendbtn);
    grid->addLayout(testRow, 3, 0);
    auto *tip = named(new QLabel(tr("(Tip:Add country code before the phone number!)"), this), "label_3");
    tip->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    grid->addWidget(tip, 4, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    setWindowTitle(QStringLiteral("Dialog"));
}

void SmsSetDialog::initControls()
{
    // Each item carries the name the SMS thread opens; the first one shows translated.
    ComPort->setEditable(false);
    // Must stay the first item: loadSettings falls back to index 0 when the stored port is not
    // listed.
    ComPort->addItem(tr("None"), noPort);
    comPortCount = countComPorts();
    for (int i = 0; i < comPortCount; ++i) {
        const QString port = readSerialCommEntry(i, QStringLiteral("value"));
        ComPort->addItem(port, port);
    }
    // The position in the list is what gets stored as modemType, and here it equals the item data.
    // Inserting or reordering items would change the meaning of saved settings.
    ModemType->addItem(QStringLiteral("9600"), 0);
    ModemType->addItem(QStringLiteral("115200"), 1);
    ModemType->addItem(QStringLiteral("CDMA"), 2);
    TestNumber->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[0-9]{1,15}$"), Qt::CaseSensitive), TestNumber));
    countrycode_lineedit->setValidator(new CountryCodeValidator(countrycode_lineedit));
    // The editor hands over its complete list, which replaces the one in the edit copy; no single
    // row is merged.
    connect(m_phones, &RecipientListEditor::listEdited, this,
            [](const QStringList &list) { editBuffers.sms.phones = list; });
}

void SmsSetDialog::loadSettings()
{
    SmsParamLoad();
    // A reference, so the assignments below change the edit copy itself.
    SmsConfig &copy = editBuffers.sms;
    // As for the same name: another name of the device the UPS uses on a COM link shows
    // as free.
    const CommConfig comm = commConfig.snapshot();
    if (SmsPort::isUpsPort(copy.port, comm))
        copy.port = noPort;
    SMSEnabled->setChecked(copy.enabled);
    // Called directly because setChecked() does not emit clicked(), the only signal connected to
    // the slot that does this.
    applyEnabled(SMSEnabled->isChecked());
    // A stored port that is no longer listed keeps its name in the copy while the box
    // shows "None".
    const QString stored = copy.port;
    const int index = ComPort->findData(stored);
    ComPort->setCurrentIndex(index >= 0 ? index : 0);
    // When the index changes, the port slot writes the shown item's name into the copy, so the
    // stored name is put back. If "ttyUSB3" is stored but not listed, findData gives -1, the box
    // shows item 0 and the copy still holds "ttyUSB3".
    copy.port = stored;
    ModemType->setCurrentIndex(copy.modemType);
    TestNumber->setText(copy.testNumber);
    countrycode_lineedit->setText(copy.countryCode);
    m_phones->setList(copy.phones);
}

void SmsSetDialog::applyEnabled(bool on)
{
    // The SMS check box is left out so that SMS can be switched on again. Disabling the two group
    // boxes also disables the widgets inside them.
    for (QWidget *w : {static_cast<QWidget *>(SmsTab), static_cast<QWidget *>(PhoneTab),
                       static_cast<QWidget *>(TestTxt), static_cast<QWidget *>(countrycode_lineedit),
                       static_cast<QWidget *>(TestNumber), static_cast<QWidget *>(Sendbtn)})
        w->setEnabled(on);
}

QString SmsSetDialog::currentPortName() const
{
    // The data comes first because the "None" item shows a translated text, which is not a port
    // name.
    const QVariant data = ComPort->currentData();
    return data.isValid() ? data.toString() : ComPort->currentText();
}

void SmsSetDialog::on_SMSEnabled_clicked(bool checked)
{
    editBuffers.sms.enabled = checked;
    applyEnabled(checked);
}

void SmsSetDialog::on_ComPort_currentIndexChanged(QString)
{
    // The signal's text is ignored for the data of the current item, which is the untranslated
    // name.
    editBuffers.sms.port = currentPortName();
}

void SmsSetDialog::on_ComPort_editTextChanged(QString arg1)
{
    editBuffers.sms.port = arg1;
}

void SmsSetDialog::on_ModemType_currentIndexChanged(int index)
{
    editBuffers.sms.modemType = index;
}

void SmsSetDialog::on_TestNumber_editingFinished()
{
    editBuffers.sms.testNumber = TestNumber->text();
}

void SmsSetDialog::on_countrycode_lineedit_editingFinished()
{
    editBuffers.sms.countryCode = countrycode_lineedit->text();
}

void SmsSetDialog::on_EventSel_clicked()
{
    EventSetDialog dialog(this);
    dialog.exec();
}

void SmsSetDialog::on_Sendbtn_clicked()
{
    // Read from the fields themselves, since the edit copy follows them only when editing
    // finishes. Both are checked before anything is written, so a refused test leaves smsConfig
    // and param.ini as they were.
    const QString code = countrycode_lineedit->text();
    const QString number = TestNumber->text();
    if (code.isEmpty()) {
        QMessageBox::warning(this, tr("Tip"), tr("Please input country code before test phone NO.!"),
                             QMessageBox::Ok);
        return;
    }
    if (number.isEmpty()) {
        QMessageBox::warning(this, tr("Tip"), tr("Please input the test phone NO.!"),
                             QMessageBox::Ok);
        return;
    }
    const QString port = currentPortName();
    {
        // Held for the five assignments only, so that a reader taking the lock sees them together
        // and does not wait for the file access below.
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.enabled = SMSEnabled->isChecked();
        smsConfig.port = port;
        smsConfig.modemType = ModemType->currentIndex();
        smsConfig.testNumber = number;
        smsConfig.countryCode = code;
    }
    {
        // Not over settings imported in this run, which apply at the next start.
        const SettingsFileWrite writing;
        // When writing is refused only the file is skipped: smsConfig has already changed and the
        // test is still queued.
        if (writing.allowed("param.ini")) {
            QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
            ini.setValue(QLatin1String(ParamKey::SMScomName), port);
            // Qt::Unchecked is 0 and Qt::Checked is 2, so the switch is stored as 0 or 2, not as 0
            // or 1.
            ini.setValue(QLatin1String(ParamKey::SMSflag), int(SMSEnabled->checkState()));
            ini.setValue(QLatin1String(ParamKey::smsType), ModemType->currentIndex());
        }
    }
    // Queued after smsConfig is set and before the wake, so the woken thread can find both. The
    // code is passed as typed, with any leading "+" or "00".
    PostTestSms(code, number);
    // A thread that sleeps while SMS was off has to see the switch and the queued test.
    SmsThread::wake();
}
