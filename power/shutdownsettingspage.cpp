/*
 * Builds the form for the shutdown parameters and keeps it in step with editBuffers.sys, the edit
 * copy of the settings. The widgets are created and connected first and filled from the buffer
 * afterwards, so filling the spin boxes and text fields already runs their slots and writes back
 * to the same buffer. From then on each change by the user goes into the buffer at once, and
 * nothing here copies it to the live settings. The live sysConfig is only read, as the fallback
 * when the typed save folder does not exist.
 */
#include "power/shutdownsettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "widgets/localefilemodel.h"

namespace {
QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The start value 1 lies inside every range used below. It also means that loading a 1 later emits
// no valueChanged, which loadValues allows for by reading the boxes back.
QSpinBox *spinBox(const char *name, int min, int max, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setValue(1);
    return box;
}

// Hands back the same pointer with its own type, so a widget can be created, named and stored in
// its member in one expression.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The layout is returned without a parent: the caller must add it to another layout or set it on a
// widget, which then owns it. The trailing stretch packs the widgets to the left; without it a
// line edit takes the free width.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, bool spacer = true)
{
    auto *layout = new QHBoxLayout;
    for (QWidget *w : widgets)
        layout->addWidget(w);
    if (spacer)
        layout->addStretch();
    return layout;
}
} // namespace

// setupForm must come first, since loadValues and the property loop use the widgets it creates.
ShutdownSettingsPage::ShutdownSettingsPage(QWidget *parent)
    : QDialog(parent)
{
    setupForm();
    loadValues();
    // A dynamic property that style sheets can select on. It is set whatever the loaded settings
    // are, and a change after the label has been styled would need a re-polish to show.
    for (QLabel *label : {label_Mains, label_Mains1, label_battlow, label_battlow1, label_Delay, label_Delay1})
        label->setProperty("off", true);
}

ShutdownSettingsPage::~ShutdownSettingsPage() = default;

void ShutdownSettingsPage::setupForm()
{
    setWindowTitle(QStringLiteral("Dialog"));
    resize(510, 388);
    auto *page = new QVBoxLayout(this);

    auto *groupBox = named(new QGroupBox(tr("Shutdown Parameters"), this), "groupBox");
    auto *shutdownRows = new QVBoxLayout(groupBox);
    groupBox_sys = named(new QGroupBox(groupBox), "groupBox_sys");
    auto *sysRows = new QVBoxLayout(groupBox_sys);
    label_Mains = namedLabel("label_Mains", tr("When Mains Failure,Shut down OS in:"), groupBox_sys);
    label_Mains->setMinimumWidth(250);
    // Minutes, so up to 48 hours. The range is repeated in the label at the end of the row; change
    // both together.
    SST_Mains = spinBox("SST_Mains", 0, 2880, groupBox_sys);
    SST_Mains->setFixedWidth(50);
    label_Mains1 = namedLabel("label_Mains1", tr("Min(s)"), groupBox_sys);
    sysRows->addLayout(row({label_Mains, SST_Mains, label_Mains1, namedLabel("label", tr("(0-2880)"), groupBox_sys)}));
    label_battlow = namedLabel("label_battlow", tr("When Battery Low Voltage,Shut down OS in:"), groupBox_sys);
    label_battlow->setMinimumWidth(250);
    SST_BatLow = spinBox("SST_BatLow", 0, 600, groupBox_sys);
    SST_BatLow->setMinimumWidth(50);
    label_battlow1 = namedLabel("label_battlow1", tr("Min(s)"), groupBox_sys);
    sysRows->addLayout(
        row({label_battlow, SST_BatLow, label_battlow1, namedLabel("label_2", tr("(0-600)"), groupBox_sys)}));
    shutdownRows->addWidget(groupBox_sys);
    SS_ShutDown = named(new QCheckBox(tr("Shutdown Operation System"), groupBox), "SS_ShutDown");
    shutdownRows->addLayout(row({SS_ShutDown}));
    SS_UPSDown = named(new QCheckBox(tr("Shutdown UPS Output"), groupBox), "SS_UPSDown");
    shutdownRows->addLayout(row({SS_UPSDown}));
    groupBox_ups = named(new QGroupBox(groupBox), "groupBox_ups");
    label_Delay = namedLabel("label_Delay", tr("Time to Shut down OS before UPS Turns off:"), groupBox_ups);
    comboBox_Delay = named(new QComboBox(groupBox_ups), "comboBox_Delay");
    // Index i stands for i + 1 minutes. loadValues relies on this when it picks the index.
    for (int minutes = 1; minutes <= 10; ++minutes)
        comboBox_Delay->addItem(QString::number(minutes));
    label_Delay1 = namedLabel("label_Delay1", tr("Min(s)"), groupBox_ups);
    auto *upsRow = row({label_Delay, comboBox_Delay, label_Delay1});
    groupBox_ups->setLayout(upsRow);
    shutdownRows->addWidget(groupBox_ups);
    page->addWidget(groupBox);

    auto *groupBox_2 = named(new QGroupBox(tr("Additional Parameters"), this), "groupBox_2");
    auto *extraRows = new QVBoxLayout(groupBox_2);
    SS_FileSave = named(new QCheckBox(tr("Select Path to Save All Open Documents"), groupBox_2), "SS_FileSave");
    extraRows->addWidget(SS_FileSave);
    saveFileDirectory = named(new QLineEdit(groupBox_2), "saveFileDirectory");
    saveFileBtn = named(new QPushButton(tr("Browse"), groupBox_2), "saveFileBtn");
    saveFileBtn->setMaximumWidth(70);
    extraRows->addLayout(row({saveFileDirectory, saveFileBtn}, false));
    SS_External = named(new QCheckBox(tr("Execute External Program"), groupBox_2), "SS_External");
    extraRows->addWidget(SS_External);
    External_File = named(new QLineEdit(groupBox_2), "External_File");
    External_Btn = named(new QPushButton(tr("Browse"), groupBox_2), "External_Btn");
    External_Btn->setMaximumWidth(70);
    extraRows->addLayout(row({External_File, External_Btn}, false));
    Exeternal_txt1 = namedLabel("Exeternal_txt1", tr("Max Running Time:"), groupBox_2);
    SS_External_Time = spinBox("SS_External_Time", 1, 30, groupBox_2);
    SS_External_Time->setMaximumWidth(42);
    Exeternal_txt2 = namedLabel("Exeternal_txt2", tr("Min(s)"), groupBox_2);
    extraRows->addLayout(row({Exeternal_txt1, SS_External_Time, Exeternal_txt2}));
    page->addWidget(groupBox_2);
    page->addStretch();

    connect(SST_Mains, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ShutdownSettingsPage::on_SST_Mains_valueChanged);
    connect(SST_BatLow, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ShutdownSettingsPage::on_SST_BatLow_valueChanged);
    // The check boxes use clicked, which setChecked does not emit: loading them runs no slot, so
    // loadValues sets the dependent widgets' enabled state itself.
    connect(SS_ShutDown, &QCheckBox::clicked, this, &ShutdownSettingsPage::on_SS_ShutDown_clicked);
    connect(SS_UPSDown, &QCheckBox::clicked, this, &ShutdownSettingsPage::on_SS_UPSDown_clicked);
    // The delay slot takes the item's text, as Qt's deprecated text-carrying index signal did.
    connect(comboBox_Delay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_comboBox_Delay_currentIndexChanged(comboBox_Delay->itemText(index)); });
    connect(SS_FileSave, &QCheckBox::clicked, this, &ShutdownSettingsPage::on_SS_FileSave_clicked);
    connect(saveFileDirectory, &QLineEdit::textChanged, this,
            &ShutdownSettingsPage::on_saveFileDirectory_textChanged);
    connect(saveFileBtn, &QPushButton::clicked, this, &ShutdownSettingsPage::on_saveFileBtn_clicked);
    connect(SS_External, &QCheckBox::clicked, this, &ShutdownSettingsPage::on_SS_External_clicked);
    connect(External_File, &QLineEdit::textChanged, this, &ShutdownSettingsPage::on_External_File_textChanged);
    connect(External_Btn, &QPushButton::clicked, this, &ShutdownSettingsPage::on_External_Btn_clicked);
    connect(SS_External_Time, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ShutdownSettingsPage::on_SS_External_Time_valueChanged);
}

// sys refers to the buffer itself, not a copy, so the slots fired by setValue and setText change
// the very fields being read here.
void ShutdownSettingsPage::loadValues()
{
    SysConfig &sys = editBuffers.sys;
    SS_External->setChecked(sys.ExternalFlag);
    SS_ShutDown->setChecked(sys.ShutDownFlag);
    SS_FileSave->setChecked(sys.SaveFlag);
    SS_UPSDown->setChecked(sys.OFFOutputFlag);
    External_File->setText(sys.ExternalParam);
    SST_Mains->setValue(sys.MainFaileTime);
    SST_BatLow->setValue(sys.BatLowTime);
    // A stored 3 selects index 2, the item "3". A value outside 1 to 10, such as 0 or 15, selects
    // index 9, and the buffer then gets 10.
    const bool delayInRange = sys.DelayOFFTime >= 1 && sys.DelayOFFTime <= 10;
    comboBox_Delay->setCurrentIndex(delayInRange ? sys.DelayOFFTime - 1 : 9);
    SS_External_Time->setValue(sys.ExternalTime);
    // Runs the folder slot when the text changes: if the stored folder no longer exists, the field
    // still shows it while the buffer takes the live one.
    saveFileDirectory->setText(sys.SavedfileDir);
    // A value the widget could not hold arrives as the widget shows it, also when the
    // clamped value equals the widget's start value and no change signal came.
    sys.MainFaileTime = SST_Mains->value();
    sys.BatLowTime = SST_BatLow->value();
    sys.DelayOFFTime = comboBox_Delay->currentText().toInt();
    // For example, a stored 0 is clamped to 1, which the box already held, so no signal came and
    // only this line brings the 1 into the buffer.
    sys.ExternalTime = SS_External_Time->value();
    // The two OS delays stay editable whether or not SS_ShutDown is ticked, unlike the UPS delay,
    // which follows its check box.
    groupBox_sys->setEnabled(true);
    groupBox_ups->setEnabled(sys.OFFOutputFlag);
    showExternal(sys.ExternalFlag);
    showFileSave(sys.SaveFlag);
}

// Only greys the widgets out; the path and time keep their values, so ticking the box again brings
// them back.
void ShutdownSettingsPage::showExternal(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{External_File, External_Btn, SS_External_Time,
                                                       Exeternal_txt1, Exeternal_txt2})
        w->setEnabled(on);
    const QString colour = on ? QStringLiteral("color:#000000;") : QStringLiteral("color:#666666;");
    Exeternal_txt1->setStyleSheet(colour);
    Exeternal_txt2->setStyleSheet(colour);
}

void ShutdownSettingsPage::showFileSave(bool on)
{
    saveFileDirectory->setEnabled(on);
    saveFileBtn->setEnabled(on);
}

void ShutdownSettingsPage::on_SS_External_clicked(bool checked)
{
    editBuffers.sys.ExternalFlag = checked;
    showExternal(checked);
}

void ShutdownSettingsPage::on_SS_FileSave_clicked(bool checked)
{
    editBuffers.sys.SaveFlag = checked;
    showFileSave(checked);
}

void ShutdownSettingsPage::on_SS_UPSDown_clicked(bool checked)
{
    editBuffers.sys.OFFOutputFlag = checked;
    groupBox_ups->setEnabled(checked);
}

// A cancelled dialog returns an empty name and leaves the earlier program in place.
void ShutdownSettingsPage::on_External_Btn_clicked()
{
    const QString file = LocaleFileModel::getOpenFileName(this, tr("Open"));
    if (file.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(file);
    editBuffers.sys.ExternalParam = path;
    External_File->setText(path);
}

// Takes the text as typed, on every edit, without checking that such a file exists.
void ShutdownSettingsPage::on_External_File_textChanged(QString arg1)
{
    editBuffers.sys.ExternalParam = arg1;
}

void ShutdownSettingsPage::on_SST_Mains_valueChanged(int arg1)
{
    editBuffers.sys.MainFaileTime = arg1;
}

void ShutdownSettingsPage::on_SST_BatLow_valueChanged(int arg1)
{
    editBuffers.sys.BatLowTime = arg1;
}

void ShutdownSettingsPage::on_SS_ShutDown_clicked(bool checked)
{
    editBuffers.sys.ShutDownFlag = checked;
}

void ShutdownSettingsPage::on_SS_External_Time_valueChanged(int arg1)
{
    editBuffers.sys.ExternalTime = arg1;
}

void ShutdownSettingsPage::on_saveFileBtn_clicked()
{
    // The dialog opens at the process's working directory, not at the folder chosen earlier.
    const QString folder = LocaleFileModel::getExistingDirectory(
        this, tr("Select the path to save"), QDir::currentPath(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(folder);
    editBuffers.sys.SavedfileDir = path;
    // When this changes the text, the slot below checks the folder again and stores the same path.
    saveFileDirectory->setText(path);
}

// Runs on each edit, so half-typed paths pass through here. With /data/docs live, typing /data/do
// stores /data/docs as long as /data/do is no folder, while typing /data stores /data if that
// exists. The field itself is not corrected, so it can differ from the buffer.
void ShutdownSettingsPage::on_saveFileDirectory_textChanged(QString arg1)
{
    // Only the GUI thread writes the live folder, so it is read here without the lock.
    if (QFileInfo(arg1).isDir())
        editBuffers.sys.SavedfileDir = QDir::toNativeSeparators(arg1);
    else
        editBuffers.sys.SavedfileDir = sysConfig.SavedfileDir;
}

// The items are the plain numbers 1 to 10, so toInt gives the minutes directly, with no index
// offset.
void ShutdownSettingsPage::on_comboBox_Delay_currentIndexChanged(QString arg1)
{
    editBuffers.sys.DelayOFFTime = arg1.toInt();
}
