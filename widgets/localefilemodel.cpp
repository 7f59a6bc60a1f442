/*
 * Runs file dialogs whose list passes through a proxy that rewrites the size and date texts. Each
 * static function sets up a dialog on its stack and hands it to runDialog, which installs the
 * proxy, blocks until the dialog closes and returns one path.
 */
#include "widgets/localefilemodel.h"

#include <QDateTime>
#include <QFileSystemModel>
#include <QLocale>

namespace {

// Qt's file model's columns.
constexpr int sizeColumn = 1;
constexpr int dateColumn = 3;

QString runDialog(QFileDialog &dialog)
{
    // The dialog owns the proxy, so both go when the caller returns.
    dialog.setProxyModel(new LocaleFileModel(&dialog));
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // A cancelled dialog has returned an empty string above; value(0) gives the same for an empty
    // selection.
    const QStringList files = dialog.selectedFiles();
    return files.value(0);
}

} // namespace

QVariant LocaleFileModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != sizeColumn && index.column() != dateColumn))
        return QIdentityProxyModel::data(index, role);
    // The file model knows only its own indexes, so the proxy's must be mapped before asking for
    // size or date. In an English locale 1536 bytes reads 1.50 KiB.
    const QModelIndex source = mapToSource(index);
    // Folders show no size.
    if (index.column() == sizeColumn)
        return files->isDir(source) ? QIdentityProxyModel::data(index, role)
                                    : QVariant(QLocale().formattedDataSize(files->size(source)));
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}

QString LocaleFileModel::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runDialog(dialog);
}

QString LocaleFileModel::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    return runDialog(dialog);
}

QString LocaleFileModel::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                              QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(options | QFileDialog::ShowDirsOnly);
    return runDialog(dialog);
}
