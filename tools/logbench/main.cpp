// Opens a day of 1 s single-phase readings (86,400 rows) in the data log page, pages
// through it and writes it as CSV, printing the time of each step. Goals: first page
// under 0.5 s, CSV under 2 s.
//
// usage: logbench   (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "logs/logpageio.h"
#include "logs/sphanalogdialog.h"
#include "widgets/tablewidget.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include <cstdio>

namespace {
bool writeDay(const QString &file, const QDate &day)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("create table data(Time varchar,InputVolt varchar,InputUnnormalVolt varchar,"
                                  "OutputVolt varchar,Load varchar,InputFreq varchar,BatteryVolt varchar,"
                                  "Temperature varchar,BatteryCapacity varchar,BatteryRemainingtime varchar)"));
            db.transaction();
            q.prepare(QStringLiteral("insert into data values(?,?,?,?,?,?,?,?,?,?)"));
            const QDateTime start(day, QTime(0, 0));
            for (int s = 0; s < 86400; ++s) {
                q.addBindValue(start.addSecs(s).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
                for (int c = 1; c < 10; ++c)
                    q.addBindValue(QString::asprintf("%.1f", 200.0 + (s % 300) * 0.1 + c));
                q.exec();
            }
            ok = db.commit();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    derivePaths(dir.path());
    QDir().mkpath(appPaths[analogLogDir]);
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.PInterval = 10;
    }
    const QDate today = QDate::currentDate();
    if (!writeDay(appPaths[analogLogDir] + "/SphUPSAnalog" + today.toString("yyyyMMdd") + ".db", today)) {
        std::fprintf(stderr, "logbench: cannot write the day's file\n");
        return 1;
    }

    QElapsedTimer t;
    t.start();
    SphAnalogDialog page;
    page.show();
    app.processEvents();
    const double open = t.nsecsElapsed() / 1e9;
    const int rows = page.table()->rows.size();

    t.restart();
    QMetaObject::invokeMethod(&page, "RefreshSphAnalogInfo");
    app.processEvents();
    const double reload = t.nsecsElapsed() / 1e9;

    const QList<QToolButton *> buttons = page.table()->findChildren<QToolButton *>();
    t.restart();
    for (int i = 0; i < 100; ++i) {
        buttons.at(2)->click();
        app.processEvents();
    }
    buttons.at(3)->click();
    app.processEvents();
    const double paging = t.nsecsElapsed() / 1e9;

    t.restart();
    LogRows loaded;
    loadLogRows(appPaths[analogLogDir] + "/SphUPSAnalog" + today.toString("yyyyMMdd") + ".db",
                QStringLiteral("select * from data order by Time desc"), 10, -1, &loaded);
    std::printf("file read alone:          %.3f s\n", t.nsecsElapsed() / 1e9);

    QStringList headers;
    for (int c = 0; c < 10; ++c)
        headers << QStringLiteral("C%1").arg(c);
    t.restart();
    QString error;
    const bool written = writeCsvFile(dir.filePath("day.csv"), headers, page.table()->rows, &error);
    const double csv = t.nsecsElapsed() / 1e9;

    std::printf("rows loaded:              %d\n", rows);
    std::printf("open, first page shown:   %.3f s (goal < 0.5 s)\n", open);
    std::printf("one reload of the day:    %.3f s\n", reload);
    std::printf("101 page turns:           %.3f s\n", paging);
    std::printf("CSV written:              %.3f s (goal < 2 s)%s\n", csv, written ? "" : " FAILED");
    return written && rows == 86400 ? 0 : 1;
}
