/*
 * Runs one check per locale row against a model that shows file sizes and dates in Qt's default
 * locale. A real file and folder are made in a temporary directory, the default locale is
 * switched, and only then are the source model and LocaleFileModel built and read. Expected texts
 * come from the same QLocale, so no formatted string is hard-coded.
 */
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/localefilemodel.h"

// Sizes and dates of the file list in Qt's default locale, whatever the system's.
class TstLocaleFileModel : public QObject {
    Q_OBJECT
private slots:
    // Runs after every data row, even a failed one, so a row's default locale does not reach the
    // next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void columns_data();
    void columns();
};

void TstLocaleFileModel::columns_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Portuguese") << QLocale(QLocale::Portuguese, QLocale::Portugal);
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
}

void TstLocaleFileModel::columns()
{
    QFETCH(QLocale, locale);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("log.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 2350 bytes is above 1024, so the size gets a fraction (2350 / 1024 = 2.29) and the locale's
    // decimal sign shows.
    file.write(QByteArray(2350, 'x'));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir("sub"));

    QLocale::setDefault(locale);
    QFileSystemModel files;
    files.setRootPath(dir.path());
    LocaleFileModel model;
    model.setSourceModel(&files);
    const QModelIndex fileIndex = model.mapFromSource(files.index(file.fileName()));
    const QModelIndex dirIndex = model.mapFromSource(files.index(dir.filePath("sub")));
    QVERIFY(fileIndex.isValid());

    const QString size = model.index(fileIndex.row(), 1, fileIndex.parent()).data().toString();
    QCOMPARE(size, locale.formattedDataSize(2350));
    const QString date = model.index(fileIndex.row(), 3, fileIndex.parent()).data().toString();
    QCOMPARE(date, locale.toString(QFileInfo(file.fileName()).lastModified(), QLocale::ShortFormat));
    // Needs a system locale whose short date differs from the row's.
    QVERIFY(date != QLocale::system().toString(QFileInfo(file.fileName()).lastModified(), QLocale::ShortFormat));
    // The name, and a folder's empty size, as Qt's model gives them.
    QCOMPARE(fileIndex.data().toString(), QStringLiteral("log.csv"));
    QCOMPARE(model.index(dirIndex.row(), 1, dirIndex.parent()).data(), files.index(dir.filePath("sub"), 1).data());
}

QTEST_MAIN(TstLocaleFileModel)
#include "tst_localefilemodel.moc"
