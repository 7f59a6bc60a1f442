#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QSerialPort;

// The UPS's COM port, used by the communication thread between the ticks of its event
// loop: a read waits for the bytes with a deadline (QSerialPort takes them in only inside
// its wait calls), a write goes straight to the handle. A read, write or resource error
// (the far end vanished) closes the port; the owner then finds it closed and opens it
// anew.
//
// An open port holds an exclusive flock on the device, whatever name led to it and
// whoever runs the program, so a second monitor is refused even where the names' lock
// files differ or root passes the exclusive mode. The flock ends with the process.
class ComPort final {
public:
    // The most bytes held on our side: the longest reply (73 bytes) with room to spare.
    // A line that streams without end is cut here instead of filling the memory.
    static constexpr qint64 kReadLimit = 512;
    // Where QSerialPort keeps its lock files "LCK..<name>".
    static constexpr const char *kLockFolder = "/var/lock";

    // lockFolder: where the lock files of port names are looked for; tests use their own.
    explicit ComPort(const QString &name, const QString &lockFolder = QString::fromLatin1(kLockFolder));
    ~ComPort();
    ComPort(const ComPort &) = delete;
    ComPort &operator=(const ComPort &) = delete;

    // Why the last open failed.
    enum class OpenFailure {
        None,       // it opened
        NoPort,     // no port chosen ("None" or no name)
        Missing,    // no device of that name
        Busy,       // another program holds it (its flock, lock file or exclusive open)
        StaleLock,  // a lock file of an ended process that this user may not remove
        BadLock,    // a lock file that names no process, that this user cannot read, or
                    // that is no regular file (a folder, a FIFO, a link)
        Refused,    // this user has no right to read and write it
        Other       // see openError(): the system's text, or why no lock file can be
                    // written (the lock folder full, read-only or not this user's)
    };

    // A process that holds the port or left a lock file: pid 0 and an empty program
    // where they cannot be told. The program and a lock file's owner are printable.
    struct Process {
        qint64 pid = 0;
        QString program;
    };
    // A lock file whose process has ended, or that names none.
    struct StaleLock {
        QString file;    // empty: none was found
        QString owner;   // the user who owns the file, or its uid
        Process process;
        bool removed = false;
        bool readable = true;
        bool regular = true;   // false: a folder, FIFO, link or device, never read
    };

    // The line speed the next open applies; 2400 baud, the UPS's, unless set.
    void setBaudRate(qint32 baudRate) { m_baudRate = baudRate; }

    // True when both names lead to one device: the same character device number, or the
    // same file. False when either cannot be looked at. A bare name is one under /dev.
    static bool sameDevice(const QString &a, const QString &b);
    // The device a port name leads to, as QSerialPort takes it: a path ("/...", "./...",
    // "../...") as it stands, any other name under /dev ("ttyS0", "pts/1").
    static QString devicePath(const QString &name);
    // The name fit for a log line or a window: control and other unprintable characters
    // as \n, \r, \t, \xHH or \uHHHH, and a backslash doubled.
    static QString printableName(const QString &name);

    // Opens for reading and writing and applies the line speed, 8N1, no flow control,
    // RTS and DTR raised. Only the open decides: a pseudo-terminal refuses RTS/DTR.
    // The lock files of the name and of the device a link leads to are judged first; a
    // stale one is removed where this user may.
    bool open();
    OpenFailure openFailure() const { return m_failure; }
    // The system's text for an Other failure.
    QString openError() const { return m_error; }
    // Who holds a Busy port, as far as it can be told.
    Process holder() const { return m_holder; }
    // The stale lock file the last open found: left for a StaleLock or BadLock failure,
    // else the first it removed.
    const StaleLock &staleLock() const { return m_lock; }
    // Every stale lock file the last open removed (one per name of the device and lock
    // folder at most), even where the open then failed.
    const QList<StaleLock> &removedLocks() const { return m_removed; }
    bool isOpen() const;
    void close();
    QString name() const;

    // The bytes held on our side, without taking in more.
    qint64 buffered() const;
    // Waits at most ms for more bytes to arrive and takes them in (one poll and one read
    // when they come); returns at once when some do.
    void waitForInput(int ms);
    // At most kReadLimit bytes.
    QByteArray readAll();
    // Discards what the driver and our side hold.
    void drain();
    // Writes the whole of data within timeoutMs, however many pieces the driver takes it
    // in; false on any error (which closes the port) or when the time runs out.
    bool write(const QByteArray &data, int timeoutMs = 500);
    // Why the port closed itself after an error, in English for serial.log: "the device
    // <path> is gone", "the device hung up", "the device reports an error", "the port's
    // descriptor is no longer valid", "the port cannot be polled: <system text>", "the
    // port does not answer: <system text>", "read error: <system text>" or "write error:
    // <system text>". Empty until it does; open() clears it.
    QString closeReason() const { return m_closeReason; }

private:
    // Closes the port after an error that makes it unusable.
    void checkError();
    // Closes the port after a failed read or write, keeping why: what the device and the
    // descriptor show now, else fallback (the failed call's own text).
    void closeOnError(const QString &fallback);
    // An empty lock file younger than this is still being written.
    static constexpr int kFreshLockSeconds = 5;
    // The lock file of the device path in folder, named as QSerialPort names it.
    static QString lockFilePath(const QString &folder, const QString &device);
    // The folder QSerialPort takes its lock file in for the device; empty when none fits.
    QString qtLockFolder() const;
    // The folder given and the one QSerialPort takes its lock in, where it differs.
    QStringList lockFolders() const;
    // Judges the lock file: none, or a stale one removed, lets the open go on; a live
    // process's, a flocked one, one naming no process or one that stays sets the failure.
    bool judgeLockFile(const QString &file);
    // After QSerialPort refused the port as locked: the holder, or why its lock folder
    // took no lock file.
    void explainLockRefusal();

    QString m_name;
    QString m_device;   // devicePath(m_name)
    QString m_lockFolder;
    qint32 m_baudRate = 2400;
    std::unique_ptr<QSerialPort> m_port;
    OpenFailure m_failure = OpenFailure::None;
    QString m_error;
    Process m_holder;
    StaleLock m_lock;
    QList<StaleLock> m_removed;
    QString m_closeReason;
};
