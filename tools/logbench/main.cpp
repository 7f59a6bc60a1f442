// Opens a day of 1 s readings (86,400 rows) in the log window, single- and three-phase,
// and a month of 100,000 events, pages through the day and writes it as CSV, printing
// the time of each step and the memory held before, while and after the window is open.
// With --print it prints the day of the data page to PDF instead. With --idle it leaves the
// window open on the month of events for SECONDS, first with the file left alone, then
// with one event added a second, and prints the CPU share the open window costs.
// With --after-clock it leaves the window open on the data tab of a day whose last hour is
// dated after the clock (as after the clock went back an hour), single- and three-phase,
// first with the file left alone, then with a reading added each second at the clock's
// time, and prints the CPU share, the reads of the page, and whether its rows are those
// of a whole read.
// Goals: every first page (the window's and the data tab's) under 0.5 s, CSV under 2 s, the print under 30 s with a peak
// RSS under 300 MB, the window open on the month under 0.2 % of a core.
//
// usage: logbench [--print [single|three]] [--keep-pdf FILE] [--idle SECONDS]
//        [--after-clock SECONDS [single|three]]
//        (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include <atomic>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/vocabulary.h"
#include "logs/logfilereader.h"
#include "logs/logpageio.h"
#include "logs/logprintjob.h"
#include "logs/logwindow.h"
#include "logs/singlephaseanalogpage.h"
#include "logs/threephaseanalogpage.h"
#include "widgets/tablewidget.h"

namespace {
bool withBenchDb(const QString &file, const std::function<bool(QSqlDatabase &)> &work)
{
    return withDb(file, QStringLiteral("bench"), QString(), work);
}

// A day of readings: the time and columns - 1 values per second.
bool writeDay(const QString &file, const QDate &day, int columns)
{
    return withBenchDb(file, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        QStringList defs{QStringLiteral("Time varchar")};
        for (int c = 1; c < columns; ++c)
            defs << QStringLiteral("C%1 varchar").arg(c);
        q.exec(QStringLiteral("create table data(%1)").arg(defs.join(QLatin1Char(','))));
        db.transaction();
        q.prepare(QStringLiteral("insert into data values(?%1)").arg(QStringLiteral(",?").repeated(columns - 1)));
        const QDateTime start(day, QTime(0, 0));
        for (int s = 0; s < 86400; ++s) {
            q.addBindValue(start.addSecs(s).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            for (int c = 1; c < columns; ++c)
                q.addBindValue(QString::asprintf("%.1f", 200.0 + (s % 300) * 0.1 + c));
            q.exec();
        }
        return db.commit();
    });
}

// The month of events: kMonthEvents from its first midnight, one every kEventGapS.
constexpr int kMonthEvents = 100000;
constexpr qint64 kEventGapS = 26;

QDateTime monthEvent(const QDate &month, int i)
{
    return QDateTime(QDate(month.year(), month.month(), 1), QTime(0, 0)).addSecs(i * kEventGapS);
}

bool writeMonth(const QString &file, const QDate &month, int count)
{
    return withBenchDb(file, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("create table data(Time varchar,Event varchar)"));
        db.transaction();
        q.prepare(QStringLiteral("insert into data values(?,?)"));
        for (int i = 0; i < count; ++i) {
            q.addBindValue(monthEvent(month, i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            q.addBindValue(QString::number(i % 90));
            q.exec();
        }
        return db.commit();
    });
}

// VmRSS and VmHWM of this process in MB.
double procStatus(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
double rssMB() { return procStatus("VmRSS:"); }
double peakMB() { return procStatus("VmHWM:"); }

void setMode(DeviceMode mode)
{
    QWriteLocker lock(&commConfig.lock);
    commConfig.DeviceComMode = int(mode);
}

// CPU seconds of the whole process and of the calling thread.
double processCpu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
double threadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Adds one record a second to a log of columns columns, each a second after the one
// before, from a thread of its own as the recording thread does; counts its own CPU time
// so that it can be told apart.
class RowWriter final : public QThread {
public:
    RowWriter(const QString &file, const QDateTime &after, int columns)
        : m_file(file), m_next(after), m_columns(columns) {}
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::atomic<qint64> cpuNs{0};

protected:
    void run() override
    {
        while (!stop) {
            const double before = threadCpu();
            m_next = m_next.addSecs(1);
            const QString value = QStringLiteral(",%1").arg(written % 90);
            const bool added = withDb(m_file, QStringLiteral("bench-writer"), QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"),
                                      [&](QSqlDatabase &db) {
                                          return QSqlQuery(db).exec(
                                              QStringLiteral("insert into data values('%1'%2)")
                                                  .arg(m_next.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                                       value.repeated(m_columns - 1)));
                                      });
            if (added)
                ++written;
            cpuNs += qint64((threadCpu() - before) * 1e9);
            for (int i = 0; i < 10 && !stop; ++i)
                msleep(100);
        }
    }

private:
    QString m_file;
    QDateTime m_next;
    int m_columns;
};

void waitSeconds(int s)
{
    QEventLoop loop;
    QTimer::singleShot(s * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Leaves the window open on the month's event page for seconds, with the file left alone
// and then with an event added each second, and prints the CPU share of each.
// Shows the window with its data tab, the day's readings, open.
DatedLogPage *showDataTab(QApplication &app, LogWindow &window)
{
    window.show();
    app.processEvents();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
    tabs->setCurrentIndex(1);
    app.processEvents();
    return qobject_cast<DatedLogPage *>(tabs->currentWidget());
}

// The window thread's and the whole process's share of a core over some seconds of the
// event loop, in percent, and the seconds they took.
struct CpuShares {
    double gui = 0;
    double process = 0;
    double elapsed = 0;
};

CpuShares measureShares(int seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double process = processCpu();
    const double gui = threadCpu();
    waitSeconds(seconds);
    CpuShares shares;
    shares.elapsed = wall.nsecsElapsed() / 1e9;
    shares.gui = (threadCpu() - gui) / shares.elapsed * 100;
    shares.process = (processCpu() - process) / shares.elapsed * 100;
    return shares;
}

int runIdle(QApplication &app, int seconds, const QString &events, const QDateTime &newest)
{
    setMode(DeviceMode::RezaVud);
    LogWindow window;
    window.show();
    app.processEvents();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
    auto *page = qobject_cast<DatedLogPage *>(tabs->widget(0));
    const int loaded = page->table()->rows.size();
    std::printf("window open on the month:  %d events, RSS %.0f MB\n", loaded, rssMB());
    waitSeconds(2);   // past the first refreshes
    {
        const double before = threadCpu();
        for (int i = 0; i < 1000; ++i)
            QMetaObject::invokeMethod(page, "RefreshSphEventInfo");
        std::printf("one refresh, file unchanged: %.1f us of CPU\n", (threadCpu() - before) * 1000);
    }
    bool ok = loaded == kMonthEvents;
    for (const bool writing : {false, true}) {
        RowWriter writer(events, newest, 2);
        if (writing)
            writer.start();
        const CpuShares shares = measureShares(seconds);
        writer.stop = true;
        writer.wait();
        app.processEvents();
        if (!writing) {
            std::printf("file unchanged, %d s:      window %.3f %% of a core, process %.3f %% (goal <= 0.2 %%)\n",
                        seconds, shares.gui, shares.process);
            ok = ok && shares.gui <= 0.2;
        } else {
            std::printf("an event a second, %d s:   window %.3f %% of a core, process %.3f %%, writer %.3f %%\n",
                        seconds, shares.gui, shares.process, writer.cpuNs / 1e9 / shares.elapsed * 100);
            std::printf("events added:              %d, shown %d of %d\n", int(writer.written),
                        page->table()->rows.size(), loaded + int(writer.written));
        }
    }
    std::printf("RSS with the window open:  %.0f MB\n", rssMB());
    window.close();
    app.processEvents();
    return ok ? 0 : 1;
}

// Leaves the window open on the data tab of a day of one-second readings (columns values
// a record) whose last hour is dated after the clock, with the file left alone and then
// with a reading added each second in that hour, and prints the CPU share, the reads of
// the page and whether the rows it shows are those of a whole read.
int runAfterClock(QApplication &app, int seconds, const QString &file, DeviceMode mode, int columns)
{
    setMode(mode);
    const char *family = isSinglePhase(int(mode)) ? "single-phase" : "three-phase";
    LogWindow window;
    DatedLogPage *page = showDataTab(app, window);
    const LogFileReader &reader = page->fileReader();
    const int loaded = page->table()->rows.size();
    std::printf("%s day open:        %d rows, RSS %.0f MB\n", family, loaded, rssMB());
    waitSeconds(2);   // past the first refreshes
    // The clock went back an hour: the readings come at the times of the day's last hour again.
    const QDateTime clock(QDate::currentDate(), QTime(22, 59, 59));
    int written = 0;
    for (const bool writing : {false, true}) {
        RowWriter writer(file, clock, columns);
        const int whole = reader.wholeReads();
        const int added = reader.appendReads();
        if (writing)
            writer.start();
        const CpuShares shares = measureShares(seconds);
        writer.stop = true;
        writer.wait();
        written = writer.written;
        if (!writing)
            std::printf("%s file unchanged, %d s: window %.3f %% of a core, process %.3f %%\n", family, seconds,
                        shares.gui, shares.process);
        else
            std::printf("%s a reading a second, %d s: window %.3f %% of a core, process %.3f %%, writer %.3f %%\n",
                        family, seconds, shares.gui, shares.process, writer.cpuNs / 1e9 / shares.elapsed * 100);
        std::printf("%s reads of the page:  %d whole, %d of added records\n", family, reader.wholeReads() - whole,
                    reader.appendReads() - added);
    }
    // The page catches up on the last reading, then is held against a whole read.
    QMetaObject::invokeMethod(page, isSinglePhase(int(mode)) ? "RefreshSphAnalogInfo" : "RefreshTphAnalogInfo");
    app.processEvents();
    const LogRows &shown = page->table()->rows;
    LogRows fresh;
    loadLogRows(file, QStringLiteral("select * from data order by Time desc"), shown.value(0).size(), -1, &fresh);
    const bool same = shown == fresh;
    std::printf("%s rows shown:         %d of %d, %s a whole read\n", family, shown.size(), loaded + written,
                same ? "the same as" : "NOT the same as");
    const bool ok = loaded == 86400 && shown.size() == loaded + written && same;
    window.close();
    app.processEvents();
    return ok ? 0 : 1;
}

int runPrint(QApplication &app, bool three, const QString &keep, const QTemporaryDir &dir)
{
    setMode(three ? DeviceMode::ThreePhaseUsb : DeviceMode::RezaVud);
    QElapsedTimer t;
    t.start();
    LogWindow window;
    DatedLogPage *page = showDataTab(app, window);
    const int rows = page->table()->rows.size();
    std::printf("%s day loaded:      %d rows, %.3f s, RSS %.0f MB\n", three ? "three-phase" : "single-phase",
                rows, t.nsecsElapsed() / 1e9, rssMB());
    const QString pdf = keep.isEmpty() ? dir.filePath(QStringLiteral("day.pdf")) : keep;
    page->setPrinterChooser([&](QWidget *, QPrinter *printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
    // A 1 s timer of the window, as the countdown is: how late does it fire during the print?
    QElapsedTimer sinceTick;
    qint64 worstGap = 0;
    QTimer tick;
    tick.setInterval(1000);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        worstGap = qMax(worstGap, sinceTick.restart());
    });
    bool done = false;
    bool complete = false;
    double peakPrinting = 0;
    int sheets = 0;
    t.restart();
    sinceTick.start();
    tick.start();
    QMetaObject::invokeMethod(page->findChild<QWidget *>(three ? QStringLiteral("TphAnalogPrintBtn")
                                                             : QStringLiteral("SphAnalogPrintBtn")),
                              "click");
    auto *job = page->findChild<LogPrintJob *>();
    if (!job) {
        std::fprintf(stderr, "logbench: the print did not start\n");
        return 1;
    }
    sheets = job->sheetCount();
    QObject::connect(job, &LogPrintJob::finished, job, [&](bool ok) {
        complete = ok;
        done = true;
        peakPrinting = peakMB();
    });
    while (!done)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const double printed = t.nsecsElapsed() / 1e9;
    std::printf("printed to PDF:           %d sheets, %.1f s (goal <= 30 s)%s\n", sheets, printed,
                complete ? "" : " FAILED");
    std::printf("PDF size:                 %.1f MB\n", QFileInfo(pdf).size() / 1e6);
    std::printf("1 s timer, longest gap:   %lld ms\n", static_cast<long long>(worstGap));
    std::printf("peak RSS while printing:  %.0f MB (goal < 300 MB)\n", peakPrinting);
    return complete ? 0 : 1;
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool print = args.contains(QStringLiteral("--print"));
    const bool printThree = args.contains(QStringLiteral("three"));
    const int keepAt = args.indexOf(QStringLiteral("--keep-pdf"));
    const QString keep = keepAt > 0 ? args.value(keepAt + 1) : QString();
    const int idleAt = args.indexOf(QStringLiteral("--idle"));
    const int idleSeconds = idleAt > 0 ? qBound(1, args.value(idleAt + 1).toInt(), 3600) : 0;
    const int afterAt = args.indexOf(QStringLiteral("--after-clock"));
    const int afterSeconds = afterAt > 0 ? qBound(1, args.value(afterAt + 1).toInt(), 3600) : 0;

    QTemporaryDir dir;
    derivePaths(dir.path());
    QDir().mkpath(appPaths[analogLogDir]);
    QDir().mkpath(appPaths[alarmLogDir]);
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.PInterval = 10;
    }
    for (int i = 0; i < 100; ++i)
        eventTexts << QStringLiteral("Event %1").arg(i);
    const QDate today = QDate::currentDate();
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    const QString singleDay = appPaths[analogLogDir] + "/SphUPSAnalog" + day + ".db";
    const QString threeDay = appPaths[analogLogDir] + "/TphUPSAnalog" + day + ".db";
    const QString events = appPaths[alarmLogDir] + "/SphUPSAlarm" + today.toString(QStringLiteral("yyyyMM")) + ".db";
    if (idleSeconds > 0) {
        if (!writeMonth(events, today, kMonthEvents)) {
            std::fprintf(stderr, "logbench: cannot write the month of events\n");
            return 1;
        }
        return runIdle(app, idleSeconds, events, monthEvent(today, kMonthEvents - 1));
    }
    if (afterSeconds > 0) {
        const bool single = !args.contains(QStringLiteral("three"));
        const bool three = !args.contains(QStringLiteral("single"));
        if ((single && !writeDay(singleDay, today, 10)) || (three && !writeDay(threeDay, today, 21))) {
            std::fprintf(stderr, "logbench: cannot write the day's file\n");
            return 1;
        }
        int rc = 0;
        if (single)
            rc |= runAfterClock(app, afterSeconds, singleDay, DeviceMode::RezaVud, 10);
        if (three)
            rc |= runAfterClock(app, afterSeconds, threeDay, DeviceMode::ThreePhaseUsb, 21);
        return rc;
    }
    if ((!print || !printThree) && !writeDay(singleDay, today, 10)) {
        std::fprintf(stderr, "logbench: cannot write the day's file\n");
        return 1;
    }
    if ((!print || printThree) && !writeDay(threeDay, today, 21)) {
        std::fprintf(stderr, "logbench: cannot write the three-phase day's file\n");
        return 1;
    }
    if (!print && !writeMonth(events, today, kMonthEvents)) {
        std::fprintf(stderr, "logbench: cannot write the month of events\n");
        return 1;
    }
    if (print)
        return runPrint(app, printThree, keep, dir);

    const double baseline = rssMB();
    std::printf("RSS before the window:    %.0f MB\n", baseline);
    QElapsedTimer t;
    bool ok = true;
    for (const DeviceMode mode : {DeviceMode::RezaVud, DeviceMode::ThreePhaseUsb}) {
        setMode(mode);
        const bool single = isSinglePhase(int(mode));
        const char *family = single ? "single-phase" : "three-phase";
        t.start();
        double cpu = threadCpu();
        LogWindow window;
        window.show();
        app.processEvents();
        const double open = t.nsecsElapsed() / 1e9;
        const double openCpu = threadCpu() - cpu;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("DAStabWidget"));
        const int eventRows = qobject_cast<DatedLogPage *>(tabs->widget(0))->table()->rows.size();
        t.restart();
        cpu = threadCpu();
        tabs->setCurrentIndex(1);
        app.processEvents();
        const double dataTab = t.nsecsElapsed() / 1e9;
        const double dataTabCpu = threadCpu() - cpu;
        auto *page = qobject_cast<DatedLogPage *>(tabs->widget(1));
        const int rows = page->table()->rows.size();
        std::printf("%s window, first page (month of %d events): %.3f s, CPU %.3f s (goal < 0.5 s)\n", family,
                    eventRows, open, openCpu);
        std::printf("%s data tab, first page (%d rows): %.3f s, CPU %.3f s (goal < 0.5 s)\n", family, rows, dataTab,
                    dataTabCpu);
        std::printf("%s RSS while open:        %.0f MB\n", family, rssMB());
        ok = ok && eventRows == kMonthEvents && rows == 86400 && open < 0.5 && dataTab < 0.5;

        if (single) {
            // A refresh of the day: left alone, one reading added after the last, one deleted.
            const char *refresh = "RefreshSphAnalogInfo";
            t.restart();
            QMetaObject::invokeMethod(page, refresh);
            app.processEvents();
            std::printf("refresh, day unchanged:   %.4f s\n", t.nsecsElapsed() / 1e9);
            const QString after = QDateTime(today.addDays(1), QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            withBenchDb(singleDay, [&](QSqlDatabase &db) {
                return QSqlQuery(db).exec(QStringLiteral("insert into data values('%1'%2)")
                                              .arg(after, QStringLiteral(",'230.0'").repeated(9)));
            });
            t.restart();
            QMetaObject::invokeMethod(page, refresh);
            app.processEvents();
            std::printf("refresh, a reading added: %.4f s (%d rows)\n", t.nsecsElapsed() / 1e9,
                        page->table()->rows.size());
            withBenchDb(singleDay, [&](QSqlDatabase &db) {
                return QSqlQuery(db).exec(QStringLiteral("delete from data where Time = '%1'").arg(after));
            });
            t.restart();
            QMetaObject::invokeMethod(page, refresh);
            app.processEvents();
            std::printf("reload, a reading deleted: %.3f s (%d rows)\n", t.nsecsElapsed() / 1e9,
                        page->table()->rows.size());
            const QList<QToolButton *> buttons = page->table()->findChildren<QToolButton *>();
            t.restart();
            for (int i = 0; i < 100; ++i) {
                buttons.at(2)->click();
                app.processEvents();
            }
            buttons.at(3)->click();
            app.processEvents();
            std::printf("101 page turns:           %.3f s\n", t.nsecsElapsed() / 1e9);
            QStringList headers;
            for (int c = 0; c < 10; ++c)
                headers << QStringLiteral("C%1").arg(c);
            t.restart();
            QString error;
            const bool written = writeCsvFile(dir.filePath("day.csv"), headers, page->table()->rows, &error);
            std::printf("CSV written:              %.3f s (goal < 2 s)%s\n", t.nsecsElapsed() / 1e9,
                        written ? "" : " FAILED");
            ok = ok && written;
        }
        window.close();
        app.processEvents();
        std::printf("%s RSS after closing:     %.0f MB\n", family, rssMB());
    }
    t.restart();
    LogRows loaded;
    loadLogRows(singleDay, QStringLiteral("select * from data order by Time desc"), 10, -1, &loaded);
    std::printf("file read alone:          %.3f s\n", t.nsecsElapsed() / 1e9);
    return ok ? 0 : 1;
}
