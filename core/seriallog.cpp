#include "core/seriallog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>

#include "core/systemio.h"

namespace {
// The file stays open between lines; every member is guarded by the mutex.
struct SerialLogState {
    std::mutex mutex;
    bool appendFlag = false;
    QString overridePath;
    QFile file;
    // The open file's identity, taken once when it is opened.
    dev_t device = 0;
    ino_t inode = 0;
    // overridePath in the file system's encoding, for the last line, which may come while
    // exit() tears Qt's codecs down.
    std::string overrideName;
};

SerialLogState &state()
{
    // Never destroyed: worker threads may still log while exit() runs the destructors.
    static SerialLogState *s = new SerialLogState;
    return *s;
}

// Opens the file for appending and takes its identity; false when it cannot be opened.
bool openLog(SerialLogState &s, const QString &path, QIODevice::OpenMode mode)
{
    s.file.close();
    s.file.setFileName(path);
    struct stat info;
    if (!s.file.open(mode) || ::fstat(s.file.handle(), &info) != 0)
        return false;
    s.device = info.st_dev;
    s.inode = info.st_ino;
    return true;
}

// One look at the name per line: whether it still leads to the open file (not removed
// or replaced), and then that file's size. -1 when it does not.
qint64 sizeUnderName(const SerialLogState &s, const QString &path)
{
    struct stat byName;
    if (::stat(QFile::encodeName(path).constData(), &byName) != 0 || byName.st_dev != s.device
        || byName.st_ino != s.inode)
        return -1;
    return qint64(byName.st_size);
}
}

namespace {
bool asciiDigits()
{
    return QLocale::system().zeroDigit() == QLatin1Char('0');
}

// Writes value in digits decimal digits at text and returns the end.
QChar *putDigits(QChar *text, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        text[i] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    return text + digits;
}

// The stamp from local calendar fields; year has four digits.
QString stampText(int year, int month, int day, int hour, int minute, int second, int msec)
{
    QChar text[23];
    QChar *at = text;
    const auto sep = [&at](char c) { *at++ = QLatin1Char(c); };
    at = putDigits(at, year, 4);
    sep('-');
    at = putDigits(at, month, 2);
    sep('-');
    at = putDigits(at, day, 2);
    sep(' ');
    at = putDigits(at, hour, 2);
    sep(':');
    at = putDigits(at, minute, 2);
    sep(':');
    at = putDigits(at, second, 2);
    sep('.');
    putDigits(at, msec, 3);
    return QString(text, 23);
}
}

QString serialLogStamp(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    // The format string costs more to read than the rest of a line; where the digits
    // are ASCII and the year has four, the text is written digit by digit.
    if (!date.isValid() || !clock.isValid() || date.year() < 1000 || date.year() > 9999 || !asciiDigits())
        return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    return stampText(date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second(),
                     clock.msec());
}

QString serialLogStampAt(qint64 msecsSinceEpoch)
{
    // The C library's local time, as QDateTime takes it, without building a QDateTime:
    // that also converts back to find the zone's offset, which costs more than the line.
    // QDateTime treats times before 1970 and past 32-bit time_t in ways of its own.
    constexpr qint64 kLastFastMsecs = qint64(0x7fffffff) * 1000;
    struct tm local;
    const time_t secs = time_t(msecsSinceEpoch / 1000);
    if (msecsSinceEpoch >= 0 && msecsSinceEpoch < kLastFastMsecs && localtime_r(&secs, &local)
        && local.tm_year + 1900 >= 1000 && local.tm_year + 1900 <= 9999 && asciiDigits())
        return stampText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec, int(msecsSinceEpoch % 1000));
    return serialLogStamp(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime));
}

void setSerialLogPath(const QString &path)
{
    SerialLogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overridePath = path;
    s.overrideName = QFile::encodeName(path).toStdString();
}

namespace {
QString pathOf(const SerialLogState &s)
{
    return s.overridePath.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/serial.log")
                                    : s.overridePath;
}
}

QString serialLogPath()
{
    SerialLogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return pathOf(s);
}

void resetSerialLog()
{
    SerialLogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.appendFlag = false;
}

void keepSerialLog()
{
    SerialLogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.appendFlag)
        return;
    s.appendFlag = true;
    s.file.close();
}

void serialLog(const QString &text)
{
    SerialLogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const QString path = pathOf(s);
    qint64 size = 0;
    if (!s.appendFlag) {
        s.appendFlag = true;
        // Append as well: the handle stays open and must write at the end whatever else
        // has grown the file meanwhile.
        if (!openLog(s, path, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate))
            return;
    } else if (!s.file.isOpen() || s.file.fileName() != path || (size = sizeUnderName(s, path)) < 0) {
        if (!openLog(s, path, QIODevice::WriteOnly | QIODevice::Append))
            return;
        size = s.file.size();
    }
    if (size > 1048576)
        s.appendFlag = false;
    const QString stamp = serialLogStampAt(QDateTime::currentMSecsSinceEpoch());
    QString line;
    line.reserve(stamp.size() + 4 + text.size());
    line += stamp;
    line += QLatin1String(" : ");
    line += text;
    line += QLatin1Char('\n');
    s.file.write(line.toUtf8());
    s.file.flush();
}

namespace {
// serial.log beside the program, from /proc/self/exe, into name: no Qt and no allocation
// (the line may come from a fault's handler). False when it cannot be told.
bool defaultLogName(char *name, size_t size)
{
    static const char file[] = "serial.log";
    const ssize_t n = ::readlink("/proc/self/exe", name, size);
    if (n <= 0 || size_t(n) >= size)
        return false;
    size_t slash = size_t(n);
    while (slash > 0 && name[slash - 1] != '/')
        --slash;
    if (slash == 0 || slash + sizeof file > size)
        return false;
    std::memcpy(name + slash, file, sizeof file);
    return true;
}
}

void prepareSerialLogLastLine()
{
    state();
    ::tzset();
}

void serialLogLastLine(const char *text)
{
    SerialLogState &s = state();
    // The lock stays taken: no thread writes after this line. A holder that never lets go
    // (it cannot, short of a fault) leaves the line unwritten rather than interleaved.
    bool locked = false;
    for (int i = 0; i < 200 && !(locked = s.mutex.try_lock()); ++i) {
        const timespec pause{0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    if (!locked)
        return;
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const time_t secs = time_t(nowMs / 1000);
    struct tm local;
    char line[1024];
    if (!localtime_r(&secs, &local))
        return;
    const int n = std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d:%02d.%03d : %s\n", local.tm_year + 1900,
                                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                                int(nowMs % 1000), text);
    if (n <= 0)
        return;
    const size_t size = std::min(size_t(n), sizeof line - 1);
    // Every line before was flushed: the open file takes this one at its end.
    if (s.appendFlag && s.file.isOpen() && s.file.handle() >= 0) {
        writeAll(s.file.handle(), line, size);
        return;
    }
    char program[4096];
    const char *name = s.overrideName.c_str();
    if (s.overrideName.empty()) {
        if (!defaultLogName(program, sizeof program))
            return;
        name = program;
    }
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (s.appendFlag ? 0 : O_TRUNC), 0644);
    if (fd < 0)
        return;
    writeAll(fd, line, size);
    ::close(fd);
}
