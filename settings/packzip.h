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
    explicit PackZip(QObject *parent = nullptr);

    // Packs sourceDir into zipPath. The zip is written to a temporary file beside the
    // target and takes the target's place only once it is complete, so a failure leaves
    // whatever stood there before. False on failure, with errorString() telling why.
    bool zipFolder();
    // Appends the files below folder (depth first, names in case-blind order, hidden
    // entries left out, files named zipName skipped) to fileList.
    void collectFiles(const QString &folder);

    QString errorString() const { return m_error; }
    // The system's words for the failure, in the user's language where Qt has them;
    // empty where there are none.
    QString reason() const { return m_reason; }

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
    bool fail(const QString &why, const QString &reason = QString());

    QString m_error;
    QString m_reason;
};
