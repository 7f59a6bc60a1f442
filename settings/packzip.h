#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Packs a folder into one zip file: every file below it, deflated, one entry per file
// named by its path relative to the folder. Made for one export on the GUI thread and
// destroyed right after it.
class PackZip final : public QObject {
    Q_OBJECT
public:
    // Why a packing failed.
    enum class Failure {
        None,
        NoFiles,   // the folder holds no file to pack
        Read,      // failedPath() could not be read (systemError())
        NotFile,   // failedPath() is a link that names no plain file
        Write,     // the zip could not be written at failedPath() (systemError())
        Zip        // the zip library failed
    };

    explicit PackZip(QObject *parent = nullptr);

    // Packs sourceDir into zipPath. The zip is written whole beside the target and takes
    // the target's place only once it is complete and synced, so a failure leaves whatever
    // stood there before. False on failure, with failure() and errorString() telling why.
    bool zipFolder();
    // Appends the files below folder (depth first, names in case-blind order) to fileList.
    // Left out: hidden entries, zip files (earlier exports and the one being written) and
    // SQLite's journals (-journal, -wal, -shm), which are no settings. A link is listed by
    // its own path and packed as the file it names.
    void collectFiles(const QString &folder);

    QString errorString() const { return m_error; }
    Failure failure() const { return m_failure; }
    QString failedPath() const { return m_failedPath; }
    int systemError() const { return m_systemError; }

    QStringList fileList;   // absolute paths of the files to pack
    QString sourceDir;      // the folder to pack; ends in "/"
    QString targetDir;      // the folder that receives the zip; ends in "/"
    QString zipPath;        // the zip written; targetFile, or targetDir + zipName without one
    QString zipName;        // the packed folder's name + ".zip"
    QString targetFile;     // the file the user chose; may be empty

signals:
    void ZipEnd(QString fileresult);
    void ZipError();
    void Status(int o);

private:
    bool fail(Failure failure, const QString &why, const QString &path = QString(), int error = 0);
    bool writeZip(const QByteArray &bytes);

    QString m_error;
    Failure m_failure = Failure::None;
    QString m_failedPath;
    int m_systemError = 0;
};
