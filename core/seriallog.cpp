#include "core/seriallog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <mutex>

#include <sys/stat.h>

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
};

SerialLogState &state()
{
    static SerialLogState s;
    return s;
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

QString serialLogStamp(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    // The format string costs more to read than the rest of a line; where the digits
    // are ASCII and the year has four, the text is written digit by digit.
    if (!date.isValid() || !clock.isValid() || date.year() < 1000 || date.year() > 9999
        || QLocale::system().zeroDigit() != QLatin1Char('0'))
        return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    QChar text[23];
    QChar *at = text;
    const auto put = [&at](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            at[i] = QLatin1Char(char('0' + value % 10));
            value /= 10;
        }
        at += digits;
    };
    const auto sep = [&at](char c) { *at++ = QLatin1Char(c); };
    put(date.year(), 4);
    sep('-');
    put(date.month(), 2);
    sep('-');
    put(date.day(), 2);
    sep(' ');
    put(clock.hour(), 2);
    sep(':');
    put(clock.minute(), 2);
    sep(':');
    put(clock.second(), 2);
    sep('.');
    put(clock.msec(), 3);
    return QString(text, 23);
}

void setSerialLogPath(const QString &path)
{
    SerialLogState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.overridePath = path;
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
    const QString line = serialLogStamp(QDateTime::currentDateTime())
        + QLatin1Char(' ') + QStringLiteral(": %1\n").arg(text);
    s.file.write(line.toUtf8());
    s.file.flush();
}
