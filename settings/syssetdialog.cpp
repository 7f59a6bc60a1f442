/*
 * Shows and edits the communication and system settings, and exports, imports or restores the
 * settings folder. Loading fills the widgets from editBuffers, and the widgets' slots write
 * changes straight back there; the slots save nothing themselves. Export packs the data folder
 * into a zip. Import runs on a SettingsImportThread while runImport keeps an event loop and a
 * progress dialog going, and its result then picks the message shown. A completed import or a
 * restore sets settingsImportedFlag, which guards the new files from being overwritten by the old
 * settings.
 */
#include "settings/syssetdialog.h"

#include <cerrno>

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QStandardPaths>

#include "core/apppaths.h"
#include "core/devicemode.h"
#include "core/logging.h"
#include "core/parameditbuffers.h"
#include "core/serialportentry.h"
#include "core/systemio.h"
#include "core/uilanguage.h"
#include "settings/packzip.h"
#include "settings/settingsfolder.h"
#include "settings/settingsimportthread.h"
#include "widgets/localefilemodel.h"

#include "ui_syssetdialog.h"

namespace {

// What the port list stores for its first item, whatever the item shows.
const QString noPort = QStringLiteral("None");

// The values set aside that the import's message names; the rest are in its details.
constexpr int kSetAsideShown = 5;

} // namespace

// Turns an errno value into a clause without a full stop, since the callers set it inside a longer
// sentence. A code without wording of its own falls back to the path and the system's text.
QString SysSetDialog::writeReason(int error, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("there is no space left on the disk of %1").arg(shown);
    case EROFS:
        return tr("%1 is on a read-only disk").arg(shown);
    case EACCES:
    case EPERM:
        return tr("this user is not allowed to change %1").arg(shown);
    default:
        return QStringLiteral("%1: %2").arg(shown, systemText(error));
    }
}

// The counterpart for reading: a refused permission is worded as reading, and a full or read-only
// disk has no case here because it stops writes.
QString SysSetDialog::readReason(int error, const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (error == EACCES || error == EPERM)
        return tr("this user is not allowed to read %1").arg(shown);
    return QStringLiteral("%1: %2").arg(shown, systemText(error));
}

SysSetDialog::SysSetDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::SysSetDialog)
    , m_askSave([](QWidget *p, const QString &caption, const QString &start, const QString &filter) {
        // The file dialogs sit behind functions so that setFileNameAskers can put others in their
        // place; an empty answer means that nothing was chosen.
        return LocaleFileModel::getSaveFileName(p, caption, start, filter);
    })
    , m_askOpen([](QWidget *p, const QString &caption, const QString &start, const QString &filter) {
        return LocaleFileModel::getOpenFileName(p, caption, start, filter);
    })
{
    m_ui->setupUi(this);
    // The lists must be filled before the values load, since loading selects items in them. Adding
    // the first item to an empty combo also makes it current and runs its slot, which writes to
    // editBuffers; loading afterwards works on complete lists.
    fillLists();
    loadValues();
}

SysSetDialog::~SysSetDialog() = default;

// The buttons call both functions without checking them, so neither may be empty.
void SysSetDialog::setFileNameAskers(FileNameAsker save, FileNameAsker open)
{
    m_askSave = std::move(save);
    m_askOpen = std::move(open);
}

void SysSetDialog::fillLists()
{
    // The order is part of the stored format: the item's index plus firstDeviceMode is the saved
    // mode, and the first two items are the ones that use a serial port. An item put in between
    // would shift the meaning of saved modes.
    m_ui->SP_Mode->addItem(tr("Single-phase UPS(COM)"));
    m_ui->SP_Mode->addItem(tr("Three-Phase UPS(COM)"));
    m_ui->SP_Mode->addItem(tr("Single-phase UPS(USB)"));
    m_ui->SP_Mode->addItem(tr("Three-phase UPS(USB)"));
    m_ui->SP_Mode->addItem(QStringLiteral("Reza(VUD)"));

    // Each item carries the name the link opens; the first one shows translated.
    m_ui->SP_Port->addItem(tr("None"), noPort);
    comPortCount = countComPorts();
    for (int i = 0; i < comPortCount; ++i) {
        const QString port = readSerialCommEntry(i, QStringLiteral("value"));
        m_ui->SP_Port->addItem(port, port);
    }
    m_ui->SP_Port->setEditable(false);

    // Filled before the values load, as a form's own items would be: no change is reported.
    const QSignalBlocker quiet(m_ui->comboBox_lang);
    // An item's position is what gets stored as Language, so this list has to keep the order of
    // uiLanguages.
    for (const UiLanguage &language : uiLanguages)
        m_ui->comboBox_lang->addItem(tr(language.name));
}

void SysSetDialog::loadValues()
{
    ComParamLoad();
    SysParamLoad();

    // A snapshot, because setting the combos below runs slots that write to editBuffers.comm while
    // its values are still needed.
    const CommConfig comm = editBuffers.comm.snapshot();
    const QString port = comm.ComName;
    m_ui->SP_Mode->setCurrentIndex(comm.DeviceComMode - firstDeviceMode);
    // Searched by item data, not by text, so the stored "None" finds the first item in whichever
    // language it is shown.
    int shown = m_ui->SP_Port->findData(port);
    if (shown < 0 && !port.isEmpty()) {
        // A port the system does not list now (unplugged, or a link by another name)
        // stays shown as what the monitor uses.
        m_ui->SP_Port->addItem(port, port);
        // addItem appends, so the new port is the last item.
        shown = m_ui->SP_Port->count() - 1;
    }
    if (shown >= 0)
        m_ui->SP_Port->setCurrentIndex(shown);

    // This is a reference to the live buffer, and setting the spin boxes runs slots that write to
    // it. The values are therefore taken into locals before the widgets change.
    const SysConfig &sys = editBuffers.sys;
    const bool popup = sys.PopupAlarmFlag;
    const bool autoStart = sys.AutoStart;
    const bool tray = sys.trayAuto;
    const bool langFlag = sys.LangFlag;
    const int pInterval = sys.PInterval;
    const int alarmTime = sys.AlarmTime;
    m_ui->SP_Record_Time->setValue(sys.RInterval);
    m_ui->SP_Alarm_Time->setValue(pInterval);
    m_ui->SP_Alarm->setChecked(popup);
    // setChecked does not emit clicked, so the click handlers that enable dependent fields do not
    // run while loading. Their rules are repeated here: the popup interval follows the popup flag,
    // the tray box follows autostart, and the language list follows its checkbox. A change to one
    // of these handlers needs the same change here.
    m_ui->SP_Alarm_Time->setEnabled(popup);
    m_ui->Alarm_Time->setValue(alarmTime);
    m_ui->Auto_Start->setChecked(autoStart);
    m_ui->trayAutoCheck->setChecked(tray);
    m_ui->trayAutoCheck->setEnabled(autoStart);
    m_ui->checkBox_en_lang->setChecked(langFlag);
    m_ui->comboBox_lang->setEnabled(langFlag);
    // Selects the language by languageIndex, not by the Language value in the buffer; if that
    // changes the current item, the slot copies the index into the buffer.
    m_ui->comboBox_lang->setCurrentIndex(languageIndex);
}

void SysSetDialog::on_SP_Mode_currentIndexChanged(int index)
{
    // The reverse of the subtraction in loadValues: index 3 is stored as firstDeviceMode + 3 and
    // comes back as index 3.
    editBuffers.comm.DeviceComMode = index + firstDeviceMode;
    const bool com = index == 0 || index == 1;
    m_ui->SP_Port->setEnabled(com);
    // The label is not disabled along with the list, so its colour is set by hand.
    m_ui->label_Port->setStyleSheet(com ? QStringLiteral("color:#000000;")
                                        : QStringLiteral("color:#666666;"));
}

void SysSetDialog::on_SP_Port_currentIndexChanged(QString arg1)
{
    // The stored name is the item's own, never the translated text of "None".
    const int index = m_ui->SP_Port->currentIndex();
    // With the first item shown translated, its text differs from its data and the data "None" is
    // stored. A text that is not the current item's is stored as it came.
    if (index >= 0 && m_ui->SP_Port->itemText(index) == arg1)
        editBuffers.comm.ComName = m_ui->SP_Port->itemData(index).toString();
    else
        editBuffers.comm.ComName = arg1;
}

void SysSetDialog::on_SP_Record_Time_valueChanged(int arg1)
{
    editBuffers.sys.RInterval = arg1;
}

void SysSetDialog::on_SP_Alarm_Time_valueChanged(int arg1)
{
    // The widget names mislead here: SP_Alarm_Time feeds PInterval, while Alarm_Time feeds
    // AlarmTime.
    editBuffers.sys.PInterval = arg1;
}

void SysSetDialog::on_Alarm_Time_valueChanged(int arg1)
{
    editBuffers.sys.AlarmTime = arg1;
}

void SysSetDialog::on_SP_Alarm_clicked()
{
    const bool checked = m_ui->SP_Alarm->isChecked();
    m_ui->SP_Alarm_Time->setEnabled(checked);
    editBuffers.sys.PopupAlarmFlag = checked;
}

void SysSetDialog::on_Auto_Start_clicked(bool checked)
{
    editBuffers.sys.AutoStart = checked;
    // Switching autostart off greys the tray box but keeps trayAuto, so the earlier choice is
    // still there when autostart comes back on.
    m_ui->trayAutoCheck->setEnabled(checked);
}

void SysSetDialog::on_trayAutoCheck_clicked(bool checked)
{
    editBuffers.sys.trayAuto = checked;
}

void SysSetDialog::on_checkBox_en_lang_clicked(bool checked)
{
    editBuffers.sys.LangFlag = checked;
    // The chosen language stays in the buffer when the list is disabled; LangFlag is what changes.
    m_ui->comboBox_lang->setEnabled(checked);
}

void SysSetDialog::on_comboBox_lang_currentIndexChanged(int index)
{
    editBuffers.sys.Language = index;
}

void SysSetDialog::on_bt_save_clicked()
{
    // The user's documents folder, else home: never the working folder, which may be "/".
    QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::homePath();
    const QString chosen = m_askSave(this, tr("Save As"), start + QStringLiteral("/config.zip"),
                                     tr("Configuration File(*.zip)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo target(chosen);
    PackZip pack;
    pack.targetDir = target.absolutePath();
    // A folder path has no slash at its end except for the root, so the test gives "/home/u/" for
    // the one and avoids "//" for the other.
    if (!pack.targetDir.endsWith(QLatin1Char('/')))
        pack.targetDir += QLatin1Char('/');
    pack.sourceDir = QFileInfo(appPaths[dataFolder]).absoluteFilePath() + QLatin1Char('/');
    pack.targetFile = target.absoluteFilePath();
    // A successful export ends without a message.
    if (pack.zipFolder())
        return;
    const QString shown = QDir::toNativeSeparators(chosen);
    switch (pack.failure()) {
    case PackZip::Failure::NoFiles:
        warn(tr("The settings could not be exported to %1: there are no settings files to export yet.").arg(shown));
        break;
    case PackZip::Failure::Read:
        warn(tr("The settings could not be exported to %1: %2").arg(shown, readReason(pack.systemError(), pack.failedPath())));
        break;
    case PackZip::Failure::Write:
        warn(tr("The settings could not be exported to %1: %2").arg(shown, writeReason(pack.systemError(), pack.failedPath())));
        break;
    case PackZip::Failure::NotFile:
        warn(tr("The settings could not be exported to %1: %2 is a link to something that is not a file.")
                 .arg(shown, QDir::toNativeSeparators(pack.failedPath())));
        break;
    // These two share the plain message, which gives no reason. There is no default case, so a
    // compiler that checks switches can point out a newly added failure.
    case PackZip::Failure::None:
    case PackZip::Failure::Zip:
        warn(tr("The settings could not be exported to %1.").arg(shown));
        break;
    }
}

void SysSetDialog::on_bt_browse_clicked()
{
    if (!confirm(tr("The current configuration will be lost  if use this configuration file,confirm to continue?")))
        return;
    const QString chosen = m_askOpen(this, tr("Open"), QStringLiteral("/*.zip"),
                                     tr("Configuration File(*.zip)"));
    if (chosen.isEmpty())
        return;
    // Once an import has written the folder the latch stays set for the run, whatever
    // later imports do: OK must not write the old settings over the imported files.
    const QString shown = QDir::toNativeSeparators(chosen);
    // Made without a parent, because a cancelled import may still be waiting on its archive when
    // this dialog is destroyed, and a parent would delete the running thread with it.
    auto *import = new SettingsImportThread(chosen, appPaths[dataFolder]);
    if (!runImport(*import, shown)) {
        // Cancelled while it waited on the archive: it moves nothing, and ends (and goes)
        // whenever the archive lets it.
        qCInfo(lcSettings, "settings import of %s cancelled", qPrintable(chosen));
        // Connected before isFinished is asked, so an end that falls between the two is not
        // missed. A thread that had already finished will not emit the signal again and is deleted
        // directly; deleting it also drops a deleteLater still in the queue.
        connect(import, &QThread::finished, import, &QObject::deleteLater);
        if (import->isFinished())
            delete import;
        return;
    }
    // The results are copied out before the thread is deleted. outcome() returns a reference into
    // the thread object, so keeping that reference would leave it dangling in the messages below.
    const ImportResult result = import->result();
    const QString detail = import->detail();
    const ImportOutcome outcome = import->outcome();
    delete import;
    switch (result) {
    case ImportResult::Written: {
        // Set for this result alone: the refusals and failures below leave the flag as it was, so
        // OK can still save the edited settings after them.
        settingsImportedFlag = true;
        if (!detail.isEmpty())
            qCInfo(lcSettings, "settings import: %s", qPrintable(detail));
        QString more;
        const QString text = tr("The settings of %1 were imported. They take effect when the program starts again.")
                                 .arg(shown)
            + importChanges(outcome.settings, &more);
        inform(text, more);
        break;
    }
    case ImportResult::NotSideTable:
        qCWarning(lcSettings, "settings import refused: %s", qPrintable(detail));
        warn(tr("%1 is not a settings archive: its %2 is not a table this program can read. "
                "Nothing was imported.").arg(shown, outcome.file));
        break;
    case ImportResult::NotReplaced:
        qCWarning(lcSettings, "settings import failed: %s", qPrintable(detail));
        // Two names are used here: outcome.file says which settings file was not replaced, and
        // outcome.path is the place the system error belongs to.
        warn(tr("The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). "
                "The settings folder was left as it was.")
                 .arg(shown, QDir::toNativeSeparators(outcome.file), writeReason(outcome.error, outcome.path)));
        break;
    case ImportResult::NothingWritten:
        qCWarning(lcSettings, "settings import wrote nothing: %s", qPrintable(detail));
        warn(tr("%1 is not a settings archive or holds no files; nothing was imported.").arg(shown));
        break;
    case ImportResult::Refused:
        qCWarning(lcSettings, "settings import refused: %s", qPrintable(detail));
        warn(tr("%1 holds entries outside the settings folder; nothing was imported.").arg(shown));
        break;
    case ImportResult::NoSettingsFile:
        qCWarning(lcSettings, "settings import refused: %s", qPrintable(detail));
        warn(tr("%1 is not a settings archive: it holds no param.ini at its top level. "
                "Nothing was imported.").arg(shown));
        break;
    case ImportResult::NotSettingsText:
        qCWarning(lcSettings, "settings import refused: %s", qPrintable(detail));
        warn(tr("%1 is not a settings archive: its param.ini does not hold this program's settings. "
                "Nothing was imported.").arg(shown));
        break;
    case ImportResult::TooManyEntries:
        qCWarning(lcSettings, "settings import refused: %s", qPrintable(detail));
        warn(tr("%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. "
                "Nothing was imported.").arg(shown).arg(outcome.entries).arg(kMaxImportEntries));
        break;
    case ImportResult::CannotRead:
        qCWarning(lcSettings, "settings import failed: %s", qPrintable(detail));
        warn(tr("%1 could not be read: %2. Nothing was imported.").arg(shown, readReason(outcome.error, outcome.path)));
        break;
    case ImportResult::CannotWrite:
        qCWarning(lcSettings, "settings import failed: %s", qPrintable(detail));
        warn(tr("The settings of %1 could not be imported: %2. Nothing was imported.")
                 .arg(shown, writeReason(outcome.error, outcome.path)));
        break;
    case ImportResult::Failed:
        qCWarning(lcSettings, "settings import failed: %s", qPrintable(detail));
        warn(tr("%1 could not be unpacked: it is damaged or larger than a settings folder can be. "
                "Nothing was imported.").arg(shown));
        break;
    // No box appears, as with the early return above: a cancelled import leaves just a log line.
    case ImportResult::Cancelled:
        qCInfo(lcSettings, "settings import of %s cancelled", qPrintable(chosen));
        break;
    }
}

// Starts the import and returns true once it has ended, when its results may be read. False means
// that it will move no file but may still be running, so the caller must neither read its results
// nor simply delete it. The import must not have been started before.
bool SysSetDialog::runImport(SettingsImportThread &import, const QString &shown)
{
    // The window's thread goes on turning (the shutdown countdown runs on it) while the
    // import runs; the progress dialog keeps the settings dialog from being used meanwhile.
    // A long path is cut in its middle, so the dialog stays narrower than any screen.
    const QString name = fontMetrics().elidedText(shown, Qt::ElideMiddle, 480);
    // A range of 0 to 0 shows a busy bar, since the number of entries is unknown until the first
    // progress signal.
    QProgressDialog progress(tr("Importing the settings of %1...").arg(name), tr("Cancel"), 0, 0, this);
    progress.setWindowTitle(tr("Parameter Settings"));
    progress.setWindowModality(Qt::WindowModal);
    // Up at once: until it shows, nothing keeps a click on the settings dialog's OK (which
    // would close the page under this loop) from getting through.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    // The signal is emitted on the import's thread, while the dialog lives on the window's, so Qt
    // queues the call and the widgets are touched on their own thread. With the dialog as
    // receiver, the connection ends with it, and late signals from an abandoned import reach
    // nothing.
    connect(&import, &SettingsImportThread::progressed, &progress, [&progress](int done, int total) {
        progress.setMaximum(total);
        // Kept one below the maximum, because a progress dialog resets and hides itself on
        // reaching it. After 10 of 10 entries it shows 9 and stays up until the import has
        // finished.
        progress.setValue(qMin(done, total - 1));
    });
    // Cancel ends the dialog at once when the import will move nothing; once its files
    // move, the dialog stays up (a cancelled one hides) until they are all in.
    QEventLoop loop;
    // Tells the two ways out of the loop apart: a finished import, or a quit that came first. It
    // is written and read on the window's thread, so it needs no lock.
    bool ended = false;
    connect(&progress, &QProgressDialog::canceled, &progress, [&] {
        if (import.cancel()) {
            loop.quit();
            return;
        }
        progress.setLabelText(tr("Stopping the import..."));
        progress.show();
    });
    // Connected before the start, so even a very quick import cannot end unnoticed: its signal
    // waits in the queue until the loop runs.
    connect(&import, &QThread::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    import.start();
    // If the loop is ended from outside while files are moving, cancel() returns false and the
    // wait below holds the window's thread until they are in, so the folder is not left half
    // replaced.
    loop.exec();
    // Cancelled, or the program is quitting: an import that moves nothing is not waited for.
    if (!ended && import.cancel())
        return false;
    import.wait();
    return true;
}

// Builds the paragraphs added to the success message, or an empty text when the connection stays
// the same and no value was set aside. The details are written only when the list is cut, so the
// caller passes in an empty string.
QString SysSetDialog::importChanges(const SettingsPreview &imported, QString *details) const
{
    QString text;
    // Compared with commConfig, not with editBuffers, whose values may hold edits on this page
    // that were not saved.
    const CommConfig comm = commConfig.snapshot();
    if (imported.ComName != comm.ComName || imported.DeviceComMode != comm.DeviceComMode) {
        const auto port = [](const QString &name) {
            return name.isEmpty() || name == noPort ? tr("None") : name;
        };
        const auto mode = [this](int m) {
            // itemText gives an empty string for an index outside the list, so an unknown mode is
            // shown as its bare number.
            const QString name = m_ui->SP_Mode->itemText(m - firstDeviceMode);
            return name.isEmpty() ? QString::number(m) : name;
        };
        text += QStringLiteral("\n\n")
            + tr("The program will then use port %1 in mode %2 (now port %3 in mode %4).")
                  .arg(port(imported.ComName), mode(imported.DeviceComMode), port(comm.ComName),
                       mode(comm.DeviceComMode));
    }
    if (!imported.setAside.isEmpty()) {
        // A few named, every one in the details: an archive may set dozens aside.
        text += QStringLiteral("\n\n") + tr("These values of the archive are not valid; their defaults will be used:");
        QStringList all;
        for (const SetAsideValue &v : imported.setAside)
            all << tr("%1=%2 (default %3)").arg(v.key, v.value, v.used);
        text += QLatin1Char('\n') + QStringList(all.mid(0, kSetAsideShown)).join(QLatin1Char('\n'));
        // With 7 values set aside, the message lists 5 and then says "and 2 more", while the
        // details hold all 7. With 5 or fewer the message is complete and the details stay empty.
        if (all.size() > kSetAsideShown) {
            text += QLatin1Char('\n') + tr("and %1 more (all of them are listed in the details)").arg(all.size() - kSetAsideShown);
            *details = all.join(QLatin1Char('\n'));
        }
    }
    return text;
}

void SysSetDialog::on_bt_restore_clicked()
{
    if (!confirm(tr("The current configuration will be lost if restore default configuration,confirm to continue?")))
        return;
    restoreSettingsFolder(appPaths[dataFolder]);
    // As after an import, this keeps OK from writing the values still held by the page over the
    // restored folder.
    settingsImportedFlag = true;
}

// Blocks until the user answers. The box has no parent, so it is kept on top by a window flag
// instead of by its place over this dialog.
bool SysSetDialog::confirm(const QString &text)
{
    QMessageBox box(QMessageBox::Information, tr("Parameter Settings"), text, QMessageBox::NoButton, nullptr);
    box.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    QAbstractButton *ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setWindowFlags((box.windowFlags() | Qt::WindowStaysOnTopHint)
                       & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint));
    box.exec();
    // Compared by button, so Cancel, Escape and closing the window all count as a refusal.
    return box.clickedButton() == ok;
}

void SysSetDialog::inform(const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::Information, tr("Parameter Settings"), text, QMessageBox::NoButton, this);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    // An empty text adds no details button, so a short message stays a plain box.
    box.setDetailedText(details);
    box.exec();
}

void SysSetDialog::warn(const QString &text)
{
    // Parented to this dialog, so exec() keeps the box in front of the page until it is closed.
    QMessageBox box(QMessageBox::Warning, tr("Parameter Settings"), text, QMessageBox::NoButton, this);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}
