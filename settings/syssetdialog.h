#pragma once

#include <functional>
#include <memory>

#include <QDialog>

namespace Ui { class SysSetDialog; }
class SettingsImportThread;
struct SettingsPreview;

// The settings dialog's first page: UPS type and port, the general settings and the
// export, import and restore of the settings folder. Edits only the link and system
// edit copies; GUI thread.
class SysSetDialog : public QDialog {
    Q_OBJECT
public:
    // Asks for a file name: parent, caption, start name, filter; empty when cancelled.
    using FileNameAsker = std::function<QString(QWidget *, const QString &, const QString &,
                                                const QString &)>;

    explicit SysSetDialog(QWidget *parent = nullptr);
    ~SysSetDialog() override;

    void fillLists();
    void loadValues();

    // Replaces the platform's save and open dialogs (tests answer them this way).
    void setFileNameAskers(FileNameAsker save, FileNameAsker open);

private slots:
    void on_SP_Mode_currentIndexChanged(int index);
    void on_SP_Port_currentIndexChanged(QString arg1);
    void on_SP_Record_Time_valueChanged(int arg1);
    void on_SP_Alarm_Time_valueChanged(int arg1);
    void on_Alarm_Time_valueChanged(int arg1);
    void on_SP_Alarm_clicked();
    void on_Auto_Start_clicked(bool checked);
    void on_trayAutoCheck_clicked(bool checked);
    void on_checkBox_en_lang_clicked(bool checked);
    void on_comboBox_lang_currentIndexChanged(int index);
    void on_bt_save_clicked();
    void on_bt_browse_clicked();
    void on_bt_restore_clicked();

private:
    bool confirm(const QString &text);
    // details, when not empty, go in the box's details.
    void inform(const QString &text, const QString &details = QString());
    // What an imported param.ini changes at the next start: the port and link mode where
    // they differ from the current ones, and the values set aside for their defaults (the
    // first few; *details lists them all when there are more).
    QString importChanges(const SettingsPreview &imported, QString *details) const;
    // Runs the import in its thread under a progress dialog with Cancel, the window's
    // event loop turning, until it ends (true) or is cancelled before any file moved
    // (false: the thread runs on, and the page no longer owns it).
    bool runImport(SettingsImportThread &import, const QString &shown);
    void warn(const QString &text);
    // Why path could not be written or read, from the system's error number.
    static QString writeReason(int error, const QString &path);
    static QString readReason(int error, const QString &path);

    std::unique_ptr<Ui::SysSetDialog> m_ui;
    FileNameAsker m_askSave;
    FileNameAsker m_askOpen;
};
