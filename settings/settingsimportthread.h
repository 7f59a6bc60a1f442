#pragma once

#include <QString>
#include <QThread>

#include "settings/settingsfolder.h"

// Runs one import of a settings archive off the window's thread, so that a large or
// stalled archive never holds up the window (and the shutdown countdown it runs). Made by
// the system settings page for one import; the page reads the result once it finished.
class SettingsImportThread final : public QThread {
    Q_OBJECT
public:
    SettingsImportThread(const QString &zipFile, const QString &folder, QObject *parent = nullptr);

    // Stops the import before its next step. True when it will move no file, even should
    // it still be waiting on the archive; false when its files are moving, and then it
    // completes.
    bool cancel();

    ImportResult result() const { return m_result; }
    const ImportOutcome &outcome() const { return m_outcome; }
    QString detail() const { return m_detail; }

signals:
    // After each entry; from the import's thread.
    void progressed(int done, int total);

protected:
    void run() override;

private:
    QString m_zipFile;
    QString m_folder;
    ImportControl m_control;
    ImportResult m_result = ImportResult::NothingWritten;
    ImportOutcome m_outcome;
    QString m_detail;
};
