/*
 * Carries one settings import through its own thread: run() writes the result, detail and outcome
 * without a lock, so they may be read only once the thread has finished.
 */
#include "settings/settingsimportthread.h"

SettingsImportThread::SettingsImportThread(const QString &zipFile, const QString &folder, QObject *parent)
    : QThread(parent)
    , m_zipFile(zipFile)
    , m_folder(folder)
{
    setObjectName(QStringLiteral("settings import"));
    m_control.progress = [this](int done, int total) { emit progressed(done, total); };
}

bool SettingsImportThread::cancel()
{
    return m_control.cancel();
}

void SettingsImportThread::run()
{
    m_result = importSettingsZip(m_zipFile, m_folder, &m_detail, &m_outcome, &m_control);
}
