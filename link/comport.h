#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

class QSerialPort;

// The UPS's COM port, used by the communication thread between the ticks of its event
// loop: a read waits for the bytes with a deadline (QSerialPort takes them in only inside
// its wait calls), a write goes straight to the handle. A read, write or resource error
// (the far end vanished) closes the port; the owner then finds it closed and opens it
// anew.
class ComPort final {
public:
    // The most bytes held on our side: the longest reply (73 bytes) with room to spare.
    // A line that streams without end is cut here instead of filling the memory.
    static constexpr qint64 ReadLimit = 512;

    explicit ComPort(const QString &name);
    ~ComPort();
    ComPort(const ComPort &) = delete;
    ComPort &operator=(const ComPort &) = delete;

    // Why the last open failed.
    enum class OpenFailure {
        None,      // it opened
        NoPort,    // no port chosen ("None" or no name)
        Missing,   // no device of that name
        Busy,      // another program holds it (its lock file, or an exclusive open)
        Refused,   // this user has no right to read and write it
        Other      // see openError()
    };

    // Opens for reading and writing and applies 2400 baud, 8N1, no flow control,
    // RTS and DTR raised. Only the open decides: a pseudo-terminal refuses RTS/DTR.
    bool open();
    OpenFailure openFailure() const { return m_failure; }
    // The system's text for an Other failure.
    QString openError() const { return m_error; }
    // For a Busy port whose lock file names its holder: "name (process pid)", else empty.
    QString holder() const { return m_holder; }
    bool isOpen() const;
    void close();
    QString name() const;

    // The bytes held on our side, without taking in more.
    qint64 buffered() const;
    // Waits at most ms for more bytes to arrive and takes them in (one poll and one read
    // when they come); returns at once when some do.
    void waitForInput(int ms);
    // At most ReadLimit bytes.
    QByteArray readAll();
    // Discards what the driver and our side hold.
    void drain();
    // Writes the whole of data within timeoutMs, however many pieces the driver takes it
    // in; false on any error (which closes the port) or when the time runs out.
    bool write(const QByteArray &data, int timeoutMs = 500);

private:
    // Closes the port after an error that makes it unusable.
    void checkError();

    QString m_name;
    std::unique_ptr<QSerialPort> m_port;
    OpenFailure m_failure = OpenFailure::None;
    QString m_error;
    QString m_holder;
};
