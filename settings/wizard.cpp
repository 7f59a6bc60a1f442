#include "settings/wizard.h"

#include <QReadLocker>
#include <QSettings>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/devicemode.h"
#include "core/parameditbuffers.h"
#include "core/paramkeys.h"
#include "core/serialportentry.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"

#include "ui_wizard.h"

Wizard::Wizard(QWidget *parent)
    : QWizard(parent)
{
    // The form is built when the wizard is first shown: one exists from start-up, but
    // it is seen only on the first start or through a quick set.
}

void Wizard::setVisible(bool visible)
{
    if (visible)
        buildForm();
    QWizard::setVisible(visible);
}

void Wizard::buildForm()
{
    if (m_ui)
        return;
    m_ui = std::make_unique<Ui::Wizard>();

    m_ui->setupUi(this);

    const QString back = tr("< Back");
    const QString next = tr("Next >");
    m_ui->wizardPage->setButtonText(QWizard::BackButton, back);
    m_ui->wizardPage->setButtonText(QWizard::NextButton, next);
    m_ui->wizardPage1->setButtonText(QWizard::BackButton, back);
    m_ui->wizardPage1->setButtonText(QWizard::NextButton, next);
    m_ui->wizardPage2->setButtonText(QWizard::BackButton, back);
    m_ui->wizardPage2->setButtonText(QWizard::FinishButton, tr("Finish >"));
    setWindowTitle(tr("Setup Wizard"));
    setStyleSheet(QStringLiteral("background-image: url(:/image/dcurve.png);"));
    m_ui->label_desc->setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinimizeButtonHint);
    setButtonLayout({QWizard::Stretch, QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton});

    {
        QReadLocker lock(&batteryParamLock);
        editBuffers.battery.CellCount = batteryParam.CellCount;
    }

    // Adding the first entry makes it current, which runs the slot and sets the mode.
    m_ui->ModeCombox->addItem(tr("Single-phase UPS(COM)"));
    m_ui->ModeCombox->addItem(tr("Three-Phase UPS(COM)"));
    m_ui->ModeCombox->addItem(tr("Single-phase UPS(USB)"));
    m_ui->ModeCombox->addItem(tr("Three-phase UPS(USB)"));
    m_ui->ModeCombox->addItem(QStringLiteral("Reza(VUD)"));

    m_ui->desLabel->setText(tr("This wizard is used to configure parameters of the communication and the "
                             "number of cells, click Next to continue."));
    m_ui->desLabel_1->setText(tr("To set a specific function or parameters in detail, please click the "
                               "button above the relevant section."));
    m_ui->CommunicationLabel->setText(
        tr("Supported communication protocols: single-phase UPS over a serial port, three-phase UPS "
           "over a serial port, our own single-phase USB protocol, our own three-phase USB protocol "
           "and the Reza (VUD) single-phase USB protocol."));
    m_ui->BatManLabel->setText(tr("For on-line machine, you need to set the number of batteries to get "
                                "the total battery voltage section."));

    const int ports = countComPorts();
    // Each item holds the name stored; "None" is shown translated but stored as is.
    m_ui->ComCombox->addItem(tr("None"), QStringLiteral("None"));
    for (int i = 0; i < ports; ++i) {
        const QString name = readSerialCommEntry(i, QStringLiteral("value"));
        m_ui->ComCombox->addItem(name, name);
    }
    m_ui->ComCombox->setEditable(false);

    preselectLiveValues();
}

Wizard::~Wizard() = default;

// Clicking through a wizard opened on a working setup must leave that setup as it is, so
// the lists and the field start on the live values rather than on the first entries.
void Wizard::preselectLiveValues()
{
    const CommConfig comm = commConfig.snapshot();
    const QString comName = comm.ComName;
    const int mode = comm.DeviceComMode;
    if (isDeviceMode(mode))
        m_ui->ModeCombox->setCurrentIndex(mode - firstDeviceMode);

    if (!comName.isEmpty()) {
        int index = m_ui->ComCombox->findData(comName);
        // A port the list does not know (a link name, an unplugged adapter) is still the
        // configured one: offer it rather than fall back to "None".
        if (index < 0) {
            m_ui->ComCombox->addItem(comName, comName);
            index = m_ui->ComCombox->count() - 1;
        }
        m_ui->ComCombox->setCurrentIndex(index);
    }

    const int cells = editBuffers.battery.CellCount;
    if (cells >= 1 && cells <= 99)
        m_ui->BNlineEdit->setText(QString::number(cells));
}

void Wizard::on_ModeCombox_currentIndexChanged(int index)
{
    const bool com = index == 0 || index == 1;
    m_ui->ComCombox->setEnabled(com);
    m_ui->ComLabel->setStyleSheet(com ? QStringLiteral("color:#000000;") : QStringLiteral("color:#666666;"));
    editBuffers.comm.DeviceComMode = index + firstDeviceMode;
}

void Wizard::on_ComCombox_currentIndexChanged(QString arg1)
{
    const int index = m_ui->ComCombox->currentIndex();
    if (index >= 0 && m_ui->ComCombox->itemText(index) == arg1)
        editBuffers.comm.ComName = m_ui->ComCombox->itemData(index).toString();
    else
        editBuffers.comm.ComName = arg1;
}

void Wizard::on_BNlineEdit_editingFinished()
{
    bool ok = false;
    int value = m_ui->BNlineEdit->text().toInt(&ok, 10);
    if (!ok)
        value = 0;
    if (value >= 1 && value <= 99) {
        editBuffers.battery.CellCount = value;
        m_ui->label_desc->setStyleSheet(QStringLiteral("color: #666666;"));
    } else {
        m_ui->BNlineEdit->clear();
        m_ui->label_desc->setStyleSheet(QStringLiteral("color: red;"));
    }
}

void Wizard::on_ComCombox_editTextChanged(QString arg1)
{
    editBuffers.comm.ComName = arg1;
}

void Wizard::accept()
{
    const QString comName = editBuffers.comm.ComName;
    const int mode = editBuffers.comm.DeviceComMode;
    const int cells = editBuffers.battery.CellCount;
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.ComName = comName;
        commConfig.DeviceComMode = mode;
    }
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam.CellCount = cells;
    }
    emit quickset();

    {
        const SettingsFileWrite writing;
        if (writing.allowed("param.ini")) {
            QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
            ini.setValue(QLatin1String(ParamKey::ComName), comName);
            ini.setValue(QLatin1String(ParamKey::DeviceComMode), mode);
            ini.setValue(QLatin1String(ParamKey::CellCount), cells);
        }
    }
    QWizard::accept();
}
