#pragma once

#include <QFileDialog>
#include <QIdentityProxyModel>

// The file list of Qt's file dialog with sizes and dates in Qt's default locale, the UI
// language's: Qt's own file model writes them in the system locale.
class LocaleFileModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // QFileDialog's static functions, with this model in the file list.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                        QFileDialog::Options options);
};
