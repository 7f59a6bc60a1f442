/*
 * Drives a GSM modem on a serial port from one thread and sends queued event records as text
 * messages. run repeats pass, which copies the settings, opens or closes the port and hands over
 * to runState. That climbs from the open port through the SIM, registration and set-up checks, and
 * only a ready modem reaches sendQueue. A message then goes through buildPdus, sendPdu and logSms.
 * smsConfig is shared and guarded by its own read-write lock, which is not held during modem
 * traffic; a separate counter and mutex let a disabled thread sleep without losing a wake.
 */
#include "notify/sms_thread.h"

#include "core/apppaths.h"
#include "core/debugmemory.h"
#include "core/events.h"
#include "core/languageindex.h"
#include "core/logging.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/vocabulary.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSerialPort>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWaitCondition>

namespace {

// Both limits come from 140 octets of user data: 1120 bits hold 160 septets or 70 UTF-16 units.
constexpr int Gsm7Limit = 160;
constexpr int Ucs2Limit = 70;
// A part of a concatenated message gives 6 octets to its header.
constexpr int Gsm7PartLimit = 153;
// (140 - 6) / 2 = 67 units.
constexpr int Ucs2PartLimit = 67;
// The longest single wait inside readReply, which bounds how late it notices a stop, and the gap
// between write attempts.
constexpr int PollMs = 100;

// The GSM default alphabet, by septet (0x1b is the escape to the extension table).
const char16_t gsmBasic[128] = {
    u'@',    u'\u00a3', u'$',    u'\u00a5', u'\u00e8', u'\u00e9', u'\u00f9', u'\u00ec',
    u'\u00f2', u'\u00c7', u'\n',   u'\u00d8', u'\u00f8', u'\r',   u'\u00c5', u'\u00e5',
    u'\u0394', u'_',    u'\u03a6', u'\u0393', u'\u039b', u'\u03a9', u'\u03a0', u'\u03a8',
    u'\u03a3', u'\u0398', u'\u039e', 0,       u'\u00c6', u'\u00e6', u'\u00df', u'\u00c9',
    u' ',    u'!',    u'"',    u'#',    u'\u00a4', u'%',    u'&',    u'\'',
    u'(',    u')',    u'*',    u'+',    u',',    u'-',    u'.',    u'/',
    u'0',    u'1',    u'2',    u'3',    u'4',    u'5',    u'6',    u'7',
    u'8',    u'9',    u':',    u';',    u'<',    u'=',    u'>',    u'?',
    u'\u00a1', u'A',    u'B',    u'C',    u'D',    u'E',    u'F',    u'G',
    u'H',    u'I',    u'J',    u'K',    u'L',    u'M',    u'N',    u'O',
    u'P',    u'Q',    u'R',    u'S',    u'T',    u'U',    u'V',    u'W',
    u'X',    u'Y',    u'Z',    u'\u00c4', u'\u00d6', u'\u00d1', u'\u00dc', u'\u00a7',
    u'\u00bf', u'a',    u'b',    u'c',    u'd',    u'e',    u'f',    u'g',
    u'h',    u'i',    u'j',    u'k',    u'l',    u'm',    u'n',    u'o',
    u'p',    u'q',    u'r',    u's',    u't',    u'u',    u'v',    u'w',
    u'x',    u'y',    u'z',    u'\u00e4', u'\u00f6', u'\u00f1', u'\u00fc', u'\u00e0',
};

// The extension table: the character and its septet after the escape.
struct GsmExtension {
    char16_t ch;
    quint8 septet;
};
// Each of these costs two septets, so 159 plain characters and one euro sign weigh 161 and no
// longer fit one message.
const GsmExtension gsmExtension[] = {
    {u'\f', 0x0a}, {u'^', 0x14}, {u'{', 0x28}, {u'}', 0x29}, {u'\\', 0x2f},
    {u'[', 0x3c}, {u'~', 0x3d}, {u']', 0x3e}, {u'|', 0x40}, {u'\u20ac', 0x65},
};

// The septets of one character: 1 or 2 (escape first), 0 when it has none.
int gsmSeptets(QChar ch, quint8 out[2])
{
    const char16_t u = ch.unicode();
    for (int i = 0; i < 128; ++i) {
        // Slot 0x1b holds 0 in the table. Without the index test a zero character would match it
        // and go out as a bare escape.
        if (i != 0x1b && gsmBasic[i] == u) {
            // The position in the table is the septet: 'A' stands at 65 and gives 0x41.
            out[0] = quint8(i);
            return 1;
        }
    }
    for (const GsmExtension &e : gsmExtension) {
        if (e.ch == u) {
            out[0] = 0x1b;
            out[1] = e.septet;
            return 2;
        }
    }
    // out stays unwritten here, so callers must use no more entries than the count returned.
    return 0;
}

// Packs the header octets, the fill bits up to a septet boundary and the septets, low bit first.
QString packSeptets(const QByteArray &header, const QByteArray &septets)
{
    QByteArray out;
    // Holds at most 7 waiting bits plus the 8 of a new value, so 32 bits are ample.
    quint32 acc = 0;
    int bits = 0;
    auto put = [&](quint32 value, int width) {
        acc |= value << bits;
        bits += width;
        while (bits >= 8) {
            out.append(char(acc & 0xff));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (const char c : header)
        put(uchar(c), 8);
    // The text must start on a septet boundary counted from the first header bit. Six header
    // octets are 48 bits, 48 % 7 is 6, so one fill bit follows; an empty header needs none.
    const int fill = (7 - (header.size() * 8) % 7) % 7;
    if (fill)
        put(0, fill);
    for (const char c : septets)
        put(uchar(c) & 0x7f, 7);
    // A last partial octet goes out with zeros in its high bits. "hi" is 0x68 and 0x69, 14 bits,
    // and gives e8 and then 34 from the six bits left.
    if (bits > 0)
        out.append(char(acc & 0xff));
    return QString::fromLatin1(out.toHex());
}

// Final result codes end a reply; the send prompt and the start-up notice end theirs.
bool replyComplete(const QByteArray &reply)
{
    // The prompt has no line end, so the line test below would not see it and the read would run
    // to its time limit.
    if (reply.endsWith("> ") || reply.endsWith(">"))
        return true;
    const QList<QByteArray> lines = reply.split('\n');
    // The last piece has no line end yet.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line == "OK" || line == "ERROR" || line.startsWith("+CMS ERROR:")
            || line.startsWith("+CME ERROR:") || line == "^SYSSTART")
            return true;
    }
    return false;
}

// Built at first use, so it is ready even for a call made during static initialisation.
QMutex &wakeMutex()
{
    static QMutex m;
    return m;
}

QWaitCondition &wakeCondition()
{
    static QWaitCondition c;
    return c;
}

// Only counts up: a sleeper compares it with the value it saw earlier, so a wake that came in
// between is still noticed.
quint64 wakes = 0;   // guarded by wakeMutex

// Pads with a zero: 11 gives "0b". A value above 255 would take a third digit and shift all that
// follows in the PDU, so lengths must fit one octet.
QString twoHex(int n)
{
    return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0'));
}

// Takes the whole array when it holds no zero octet.
QString latin1UpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

// Takes no lock itself: the caller must hold smsConfig.lock for writing. modemState and simState
// are left to the caller.
void clearModemInfo()
{
    smsConfig.maker.clear();
    smsConfig.model.clear();
    smsConfig.revision.clear();
    smsConfig.operatorName.clear();
    smsConfig.smsCentre.clear();
    smsConfig.signalQuality = 0;
}

} // namespace

sms_thread::sms_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("sms"));
}

sms_thread::~sms_thread() = default;

// Asks for the stop but does not wait for it. A running QThread must not be destroyed, so the
// owner has to wait for the thread before deleting the object.
void sms_thread::stopThread()
{
    stopFlag.stop();
    QMutexLocker lock(&wakeMutex());
    wakeCondition().wakeAll();
}

void sms_thread::wake()
{
    // The count changes under the mutex that the sleeper holds while testing it, so the signal
    // cannot fall between its test and its wait.
    QMutexLocker lock(&wakeMutex());
    ++wakes;
    wakeCondition().wakeAll();
}

quint64 sms_thread::wakeCount()
{
    QMutexLocker lock(&wakeMutex());
    return wakes;
}

// Returns at once when the count has moved on: with seen 4 and wakes 5 there is no wait. The loop
// also sends a spurious wake-up back to sleep.
void sms_thread::sleepUntilWoken(quint64 seen)
{
    QMutexLocker lock(&wakeMutex());
    // stopThread sets the flag before it takes the mutex: no stop is missed.
    while (wakes == seen && !stopFlag.stopped())
        wakeCondition().wait(&wakeMutex());
}

// Callers that look at the result take true as a stop request and leave their work.
bool sms_thread::pause(int ms)
{
    return stopFlag.wait(ms);
}

// ---- the loop ----

void sms_thread::run()
{
    for (;;) {
        // The count is read before pass copies the settings. A wake that follows a later change
        // raises it, so the sleep in pass ends at once instead of missing the change.
        if (!pass(wakeCount()))
            break;
    }
    // The port object was made in this thread by openPort, and a QSerialPort belongs to the thread
    // that created it, so it is freed here and not in the destructor.
    closePort();
}

// One round of the loop; false ends the thread. seenWakes must be a count taken before the call.
bool sms_thread::pass(quint64 seenWakes)
{
    if (stopFlag.stopped())
        return false;
    QString port;
    bool enabled;
    int modemType;
    {
        // The settings are copied so that the lock is free again during the slow port work.
        QReadLocker lock(&smsConfig.lock);
        port = smsConfig.port;
        enabled = smsConfig.enabled;
        modemType = smsConfig.modemType;
    }
    if (!enabled) {
        // Only the first round after switching off finds a port object and clears the shared
        // state; later rounds go straight to sleep.
        if (modemPort) {
            // openPortName keeps its value. Without the port object portUsable is false, so the
            // next enabled round opens the port even under the same name.
            closePort();
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.modemState = SmsPortClosed;
            smsConfig.SmsEventQueue.clear();
            clearModemInfo();
        }
        sleepUntilWoken(seenWakes);
        return true;
    }
    // A port that failed under us (the device went away) is opened again too.
    if (port != openPortName || modemType != openModemType || currentModemState() <= SmsPortFailed
        || !portUsable()) {
        const bool ok = openPort(port, modemType);
        setModemState(ok ? SmsPortOpen : SmsPortFailed);
        // Noted after a failed open too: the failed state, not a changed name, makes the next
        // round try again.
        openPortName = port;
        openModemType = modemType;
    }
    qCDebug(lcNotify) << " sms.connect sms.connect" << currentModemState();
    // runState clears this when the next round should follow without the extra second.
    bool pauseAfter = true;
    runState(&pauseAfter);
    if (stopFlag.stopped())
        return false;
    if (pauseAfter)
        pause(1000);
    return !stopFlag.stopped();
}

// The states are tested in rising order and the local copy moves along with the shared one, so a
// single call can go from a fresh port to sending. On a failure the shared state tells where the
// next round resumes.
void sms_thread::runState(bool *pauseAfter)
{
    int state = currentModemState();
    if (state == SmsPortFailed) {
        clearAfterFailure();
        return;
    }
    if (state == SmsPortOpen) {
        // modemState stays at SmsPortOpen when this fails, so the next round asks for the SIM
        // again without reopening the port.
        if (!checkSim()) {
            {
                // The inner block gives the lock back before clearAfterFailure asks for it.
                QWriteLocker lock(&smsConfig.lock);
                smsConfig.simState = SmsNoSim;
            }
            clearAfterFailure();
            return;
        }
        {
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.simState = SmsSimNotRegistered;
        }
        // The queue is kept here, unlike after a missing SIM: the events wait until the modem has
        // found a network.
        if (!checkRegistration()) {
            *pauseAfter = false;
            return;
        }
        {
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.simState = SmsSimRegistered;
        }
        if (!initModem()) {
            clearAfterFailure();
            return;
        }
        setModemState(SmsModemSetUp);
        state = SmsModemSetUp;
    }
    if (state == SmsModemSetUp) {
        if (pause(1000))
            return;
        // One missing detail is enough to fall back to the open port and repeat the SIM check and
        // the set-up.
        if (!readModemInfo()) {
            setModemState(SmsPortOpen);
            clearAfterFailure();
            return;
        }
        setModemState(SmsModemReady);
        if (stopFlag.stopped())
            return;
        state = SmsModemReady;
    }
    if (state == SmsModemReady) {
        if (stopFlag.stopped())
            return;
        // Without a usable signal nothing is sent, but the queue stays. The state drops one step,
        // so the next round reads the modem details again first.
        if (!readSignalQuality()) {
            setModemState(SmsModemSetUp);
            *pauseAfter = false;
            return;
        }
        sendQueue();
    }
}

// Empties the queue event by event until it is empty or a stop comes. An event leaves the queue
// before it is sent, so a failed send is not queued again; its result is found in the log.
void sms_thread::sendQueue()
{
    for (;;) {
        if (stopFlag.stopped())
            return;
        EventRecord event;
        {
            // A write lock, since takeFirst changes the queue. It ends before the send, which can
            // take many seconds.
            QWriteLocker lock(&smsConfig.lock);
            if (smsConfig.SmsEventQueue.isEmpty())
                return;
            event = smsConfig.SmsEventQueue.takeFirst();
        }
        // The code indexes eventTexts below, so it must be tested first.
        if (event.code < 0 || event.code >= eventTexts.size()) {
            serialLog(QStringLiteral("SMS: event code %1 has no text; not sent").arg(event.code));
            continue;
        }
        const QString text = QStringLiteral("%1,%2")
                                 .arg(event.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                      eventTexts.at(event.code));
        // This event goes to the test number alone and passes by the event mask and the phone
        // list.
        if (event.code == 75) {
            QString code;
            QString number;
            {
                QReadLocker lock(&smsConfig.lock);
                code = smsConfig.countryCode;
                number = smsConfig.testNumber;
            }
            const QString digits = normaliseCountryCode(code);
            // Null marks a bad country code, while an empty one is allowed. "+49" and "1701" give
            // "491701"; with a bad code the raw text is joined just for the log lines.
            const QString destination = digits.isNull() ? code + number : digits + number;
            if (digits.isNull() || !isValidNumber(destination)) {
                serialLog(QStringLiteral("SMS: test destination \"%1\" is not 1 to 15 digits; not sent")
                              .arg(destination));
                logSms(destination, 75, 0);
            } else {
                sendSms(destination, text, 75);
            }
            continue;
        }
        int mask;
        int count;
        {
            // Read afresh for each event, so a changed selection takes effect with the next event.
            QReadLocker lock(&smsConfig.lock);
            mask = smsConfig.eventMask;
            count = smsConfig.phones.size();
        }
        if (!IsEventSelected(mask, event.code))
            continue;
        for (int i = 0; i < count; ++i) {
            QString number;
            {
                // Locked for each number in turn, because sendSms is slow and can take the same
                // lock through setModemState.
                QReadLocker lock(&smsConfig.lock);
                // A settings commit may have shortened the list meanwhile.
                if (i >= smsConfig.phones.size())
                    break;
                number = smsConfig.phones.at(i);
            }
            sendSms(number, text, event.code);
        }
    }
}

// Must not be called by a thread that already holds smsConfig.lock.
void sms_thread::setModemState(int state)
{
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.modemState = state;
}

int sms_thread::currentModemState() const
{
    QReadLocker lock(&smsConfig.lock);
    return smsConfig.modemState;
}

// Drops the waiting events together with the modem details, so they are not sent once the modem
// works again. The state fields are left to the caller.
void sms_thread::clearAfterFailure()
{
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.SmsEventQueue.clear();
    clearModemInfo();
}

// ---- the port ----

bool sms_thread::openPort(const QString &name, int modemType)
{
    // The old port goes first: QSerialPort opens a device exclusively, and both objects may name
    // the same one.
    if (modemPort)
        closePort();
    modemPort = std::make_unique<QSerialPort>();
    modemPort->setPortName(name);
    // On failure the object remains but is not open, which portUsable reports as unusable.
    if (name.isEmpty() || name == QLatin1String("None") || !modemPort->open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal refuses some of these; only open decides whether the port serves.
    modemPort->setBaudRate(modemType == 0 ? QSerialPort::Baud9600 : QSerialPort::Baud115200);
    modemPort->setDataBits(QSerialPort::Data8);
    modemPort->setParity(QSerialPort::NoParity);
    modemPort->setStopBits(QSerialPort::OneStop);
    modemPort->setFlowControl(QSerialPort::NoFlowControl);
    // Clears the error of a refused setting, because readReply looks at error() to decide whether
    // the port has failed.
    modemPort->clearError();
    modemPort->setRequestToSend(true);
    modemPort->clearError();
    modemPort->setDataTerminalReady(true);
    modemPort->clearError();
    return true;
}

// Does nothing without a port, so it can be called in any state.
void sms_thread::closePort()
{
    if (modemPort && modemPort->isOpen())
        modemPort->close();
    modemPort.reset();
}

// readReply closes a failed port without freeing it, so the pointer alone does not tell.
bool sms_thread::portUsable() const
{
    return modemPort && modemPort->isOpen();
}

// True means that the port took the bytes, not that the modem answered. There are up to three
// attempts, 100 ms apart; a stop during the gap gives false. The command is logged before the
// first attempt, whatever comes of it.
bool sms_thread::writeCommand(const QString &command)
{
    logModemTraffic(false, command);
    const QByteArray bytes = command.toLatin1();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (portUsable() && modemPort->write(bytes) != -1) {
            // The thread runs no event loop that would push the bytes out, so the wait has to do
            // it.
            modemPort->waitForBytesWritten(1000);
            return true;
        }
        if (pause(PollMs))
            return false;
    }
    return false;
}

// Returns whatever has arrived, which may be nothing or half a reply after a time-out, a stop or a
// port failure. Callers therefore judge the text itself.
QByteArray sms_thread::readReply(int timeoutMs)
{
    replyTimedOut = false;
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // A reply runs to its final result code, however long the modem pauses inside it.
    while (portUsable() && !stopFlag.stopped() && !replyComplete(reply)) {
        // The limit runs from the start of the call and is not extended by arriving bytes.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            replyTimedOut = true;
            break;
        }
        // With 40 ms left the wait is 40 ms, not 100, so the limit is not overrun.
        const int slice = int(qMin<qint64>(PollMs, left));
        QElapsedTimer poll;
        poll.start();
        if (modemPort->waitForReadyRead(slice)) {
            reply += modemPort->readAll();
            continue;
        }
        const QSerialPort::SerialPortError e = modemPort->error();
        // Other errors, such as the time-out of the wait itself, are ordinary here and are cleared
        // below.
        if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError) {
            serialLog(QStringLiteral("SMS: modem port failed: %1").arg(modemPort->errorString()));
            // Closing ends this loop and makes portUsable false, so the next pass opens the port
            // again.
            modemPort->close();
            break;
        }
        modemPort->clearError();
        // Never spin when the wait returns early without bytes.
        const qint64 rest = slice - poll.elapsed();
        if (rest > 0)
            pause(int(rest));
    }
    logModemTraffic(true, latin1UpToZero(reply));
    return reply;
}

// ---- the modem dialogue ----

bool sms_thread::checkSim()
{
    // The write result is not needed: without an answer the reply is empty, and simReady counts
    // that as no SIM.
    writeCommand(QStringLiteral("AT+CPIN?\r"));
    return simReady(readReply(1000));
}

bool sms_thread::checkRegistration()
{
    writeCommand(QStringLiteral("AT+CREG?\r"));
    return isRegistered(readReply(1000));
}

// Runs every step even after one has failed and reports the failure at the end; only an unknown
// model returns early.
bool sms_thread::initModem()
{
    struct Step {
        const char *command;
        int timeoutMs;
    };
    // Later code relies on these. ATE0 turns the echo off, and with an echo isWellFormed would
    // reject replies because they would begin with the command. CMGF=0 selects the PDU mode that
    // sendPdu writes in.
    static const Step steps[] = {
        {"AT\r", 1000},
        {"ATE0\r", 2000},
        {"AT+CMGF=0\r", 2000},
        {"AT+CPMS=\"SM\",\"SM\",\"SM\"\r", 2000},
    };
    bool ok = true;
    for (const Step &s : steps) {
        writeCommand(QString::fromLatin1(s.command));
        if (!readReply(s.timeoutMs).contains("OK"))
            ok = false;
        pause(1000);
    }
    // The model decides which CNMI parameters are sent, so it has to be asked before that command.
    writeCommand(QStringLiteral("AT+CGMM\r"));
    const QByteArray model = readReply(2000);
    QString indication;
    if (model.contains("MG301"))
        indication = QStringLiteral("AT+CNMI=3,1,0,0,1\r");
    else if (model.contains("MG323"))
        indication = QStringLiteral("AT+CNMI=0,1,0,0,1\r");
    else if (model.contains("Quectel_M26"))
        indication = QStringLiteral("AT+CNMI=2,1,0,0,0\r");
    else
        return false;
    writeCommand(indication);
    if (!readReply(1000).contains("OK"))
        ok = false;
    return ok;
}

// Asks for five details and the signal, and succeeds only when none is empty and the signal is not
// 0.
bool sms_thread::readModemInfo()
{
    static const char *const commands[] = {"AT+GMI\r", "AT+GMM\r", "AT+GMR\r", "AT+COPS?\r",
                                           "AT+CSCA?\r"};
    QByteArray replies[5];
    for (int i = 0; i < 5; ++i) {
        writeCommand(QString::fromLatin1(commands[i]));
        replies[i] = readReply(2000);
        pause(1000);
    }
    writeCommand(QStringLiteral("AT+CSQ\r"));
    const int quality = signalQuality(readReply(2000));
    const QString maker = lineField(replies[0]);
    const QString model = lineField(replies[1]);
    const QString revision = lineField(replies[2]);
    const QString operatorName = quotedField(replies[3]);
    const QString centre = quotedField(replies[4]);
    {
        // Stored in one locked step so that no reader sees a mix of old and new, and stored even
        // when some are empty.
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.maker = maker;
        smsConfig.model = model;
        smsConfig.revision = revision;
        smsConfig.operatorName = operatorName;
        smsConfig.smsCentre = centre;
        smsConfig.signalQuality = quality;
    }
    return !maker.isEmpty() && !model.isEmpty() && !revision.isEmpty() && !operatorName.isEmpty()
        && !centre.isEmpty() && quality != 0;
}

// An unreadable reply and a reading of 0 both give false.
bool sms_thread::readSignalQuality()
{
    pause(500);
    writeCommand(QStringLiteral("AT+CSQ\r"));
    const int quality = signalQuality(readReply(2000));
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.signalQuality = quality;
    }
    return quality != 0;
}

void sms_thread::sendSms(const QString &number, const QString &text, int code)
{
    if (!isValidNumber(number)) {
        serialLog(QStringLiteral("SMS: number \"%1\" is not 1 to 15 digits; not sent").arg(number));
        logSms(number, code, 0);
        return;
    }
    // All parts of one text share a reference, by which the receiver joins them. The counter rises
    // with each text, and only its low 8 bits are sent: 256 goes out as 0.
    const QStringList pdus = buildPdus(number, text, m_reference++);
    for (const QString &pdu : pdus) {
        if (stopFlag.stopped())
            return;
        // Each part gets its own row, so a text of three parts gives three. A failed part does not
        // hold back the next.
        logSms(number, code, sendPdu(pdu) ? 1 : 0);
    }
}

// One attempt is the whole dialogue: command, prompt, PDU, receipt. A missing step ends the
// attempt, and the modem is restarted before the next.
bool sms_thread::sendPdu(const QString &pdu)
{
    const QString command = cmgsCommand(pdu);
    // The octet 0x1A (Ctrl-Z) tells the modem that the PDU is complete; it is not counted in the
    // length given by cmgsCommand.
    const QByteArray bytes = pdu.toLatin1() + char(0x1A);
    for (int attempts = 3; attempts > 0; --attempts) {
        if (writeCommand(command)) {
            // The PDU may only follow the prompt; before it the modem would read the digits as a
            // command.
            if (readReply(10000).contains(">")) {
                const qint64 written = portUsable() ? modemPort->write(bytes) : -1;
                if (written != -1) {
                    modemPort->waitForBytesWritten(1000);
                    if (isSendConfirmed(readReply(10000)))
                        return true;
                }
            }
        } else {
            setModemState(SmsPortFailed);
        }
        if (stopFlag.stopped())
            return false;
        restartModem();
    }
    return false;
}

QString sms_thread::cmgsCommand(const QString &pdu)
{
    // The octets after the service-centre field, whose first octet gives its length.
    bool ok = false;
    const int centre = pdu.left(2).toInt(&ok, 16);
    // For "hi" to an 11-digit number the PDU has 17 octets. The first gives a centre length of 0,
    // so 17 - 1 - 0 = 16 and the command ends in "=016".
    return QString::asprintf("AT+CMGS=%03d\r", pdu.size() / 2 - 1 - (ok ? centre : 0));
}

bool sms_thread::isSendConfirmed(const QByteArray &reply)
{
    // "+CMGS: <mr>" is the modem's receipt; an error after it is no failure of the send.
    for (const QByteArray &line : reply.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith("+CMGS:")) {
            bool ok = false;
            // Six is the length of "+CMGS:". The rest must be a plain number: "+CMGS: 12"
            // confirms, an empty rest does not.
            l.mid(6).trimmed().toInt(&ok);
            if (ok)
                return true;
        }
    }
    return false;
}

// Resets the modem and sets it up anew, which can take well over twenty seconds.
void sms_thread::restartModem()
{
    writeCommand(QStringLiteral("AT+CFUN=1,1\r"));
    // The OK to the reset command already ends one reply, so the start-up notice usually needs a
    // further read. After ten reads the set-up is tried anyway.
    for (int i = 0; i < 10 && !stopFlag.stopped(); ++i) {
        if (readReply(2000).contains("^SYSSTART"))
            break;
    }
    pause(1000);
    // A reset can drop the echo and PDU settings, so initModem has to run again. The state shows
    // how far it got.
    setModemState(initModem() ? SmsModemSetUp : SmsPortOpen);
}

// ---- the logs ----

void sms_thread::logSms(const QString &number, int code, int flag)
{
    // One clock reading serves both the file name and the row, so a row written at the turn of the
    // month cannot land in the wrong file.
    logSmsAt(appPaths[alarmLogDir], QDateTime::currentDateTime(), number, code, flag);
}

// Adds one row to the month's file and returns whether the insert worked. A code outside
// eventTexts is refused before any file is touched.
bool sms_thread::logSmsAt(const QString &dir, const QDateTime &now, const QString &number, int code,
                          int flag)
{
    if (code < 0 || code >= eventTexts.size())
        return false;
    const QString connection = QStringLiteral("sms_log_s");
    const QString path = QStringLiteral("%1/sms_log_s%2.db").arg(dir, now.toString(QStringLiteral("yyyyMM")));
    bool ok = false;
    {
        // The handle and the query live in this block so that both are gone before removeDatabase,
        // which warns about a connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // SQLite creates a missing file on opening, but not a missing directory.
        if (db.open()) {
            QSqlQuery q(db);
            // Fails harmlessly when the month's table is there already.
            q.exec(QStringLiteral("create table sms(time varchar,user varchar,event INTEGER,flag INTEGER)"));
            q.prepare(QStringLiteral("insert into sms values(?,?,?,?)"));
            q.addBindValue(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            q.addBindValue(number);
            q.addBindValue(code);
            q.addBindValue(flag ? 1 : 0);
            ok = q.exec();
            // Releases the statement, which would otherwise still hold the connection at close.
            q.clear();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

void sms_thread::logModemTraffic(bool receive, const QString &text)
{
    DebugMemory::insert(QStringLiteral("sms"), receive ? tr("Receive") : tr("Send"), text,
                        QDateTime::currentSecsSinceEpoch());
}

// ---- PDU and replies ----

bool sms_thread::isValidNumber(const QString &number)
{
    // An empty number fails, and so does one with a plus sign, which must be removed beforehand.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    return digits.match(number).hasMatch();
}

// "+49" and "0049" both give "49", "+" alone gives an empty string and "4a" gives null. Callers
// must test isNull, since isEmpty is true for both of the last two.
QString sms_thread::normaliseCountryCode(const QString &code)
{
    QString c = code.trimmed();
    if (c.startsWith(QLatin1Char('+')))
        c.remove(0, 1);
    else if (c.startsWith(QLatin1String("00")))
        c.remove(0, 2);
    for (const QChar ch : c) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return QString();
    }
    // A null input is turned into an empty string here, because null is the mark of an error.
    return c.isNull() ? QStringLiteral("") : c;
}

// Builds all that stands before the user data. number must have passed isValidNumber, and both
// flags must match the user data that is appended.
QString sms_thread::buildPduHeader(const QString &number, bool ucs2, bool userDataHeader)
{
    QString digits = number;
    // Digits go in pairs, one octet each, so an odd count is padded with F.
    if (digits.size() % 2)
        digits += QLatin1Char('F');
    // Each pair is sent with its digits swapped: "12345" is padded to "12345F" and becomes
    // "2143F5".
    for (int i = 0; i + 1 < digits.size(); i += 2) {
        const QChar low = digits.at(i);
        digits[i] = digits.at(i + 1);
        digits[i + 1] = low;
    }
    // 51 is 11 with the 0x40 bit set, which announces a user data header. The length counts the
    // digits without the padding F. 91 marks the number as international, so it has to begin with
    // the country code. 08 selects UCS-2 and 00 the 7-bit alphabet.
    return QStringLiteral("00") + (userDataHeader ? QStringLiteral("51") : QStringLiteral("11"))
        + QStringLiteral("00") + twoHex(number.size()) + QStringLiteral("91") + digits
        + (ucs2 ? QStringLiteral("000801") : QStringLiteral("000001"));
}

// The length octet counts octets in UCS-2 but septets in the 7-bit alphabet: "hi" gives
// "0400680069" or "02e834".
QString sms_thread::buildUserData(const QString &text, bool ucs2)
{
    if (ucs2) {
        const QString data = encodeUcs2(text);
        return twoHex(data.size() / 2) + data;
    }
    return twoHex(gsm7Septets(text).size()) + encode7Bit(text);
}

// Works on UTF-16 units, so a character outside the basic plane becomes two groups of four digits.
QString sms_thread::encodeUcs2(const QString &text)
{
    QString out;
    for (const QChar ch : text)
        out += QStringLiteral("%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

// Gives one septet per octet, still unpacked. A character without a septet adds nothing, which is
// why buildPdus asks fitsGsm7 first.
QByteArray sms_thread::gsm7Septets(const QString &text)
{
    QByteArray out;
    for (const QChar ch : text) {
        quint8 s[2];
        const int n = gsmSeptets(ch, s);
        out.append(reinterpret_cast<const char *>(s), n);
    }
    return out;
}

QString sms_thread::encode7Bit(const QString &text)
{
    return packSeptets(QByteArray(), gsm7Septets(text));
}

// A single character outside the alphabet is enough for false and puts the whole text into UCS-2.
// An empty text fits.
bool sms_thread::fitsGsm7(const QString &text)
{
    quint8 s[2];
    for (const QChar ch : text) {
        if (gsmSeptets(ch, s) == 0)
            return false;
    }
    return true;
}

QStringList sms_thread::splitText(const QString &text, bool ucs2)
{
    // The length of each character in its coding: an escaped one takes two septets.
    auto weight = [ucs2](QChar ch) {
        quint8 s[2];
        return ucs2 ? 1 : gsmSeptets(ch, s);
    };
    int total = 0;
    for (const QChar ch : text)
        total += weight(ch);
    // The whole text may use the larger limit, as one message has no header. 161 plain characters
    // are over it and become parts of 153 and 8.
    if (total <= (ucs2 ? Ucs2Limit : Gsm7Limit))
        return {text};
    const int limit = ucs2 ? Ucs2PartLimit : Gsm7PartLimit;
    QStringList parts;
    int i = 0;
    // buildPdus writes the number of parts into one octet, so MaxParts must not exceed 255.
    while (i < text.size() && parts.size() < MaxParts) {
        int used = 0;
        int end = i;
        // A character is taken whole or not at all: with 152 septets used, a euro sign moves to
        // the next part, so its escape is not cut off.
        while (end < text.size() && used + weight(text.at(end)) <= limit) {
            used += weight(text.at(end));
            ++end;
        }
        // Makes sure that i moves on in each round, without which the loop would not end.
        if (end == i)
            ++end;
        // Never split a surrogate pair.
        if (end < text.size() && end > i + 1 && text.at(end - 1).isHighSurrogate())
            --end;
        parts << text.mid(i, end - i);
        i = end;
    }
    return parts;
}

QStringList sms_thread::buildPdus(const QString &number, const QString &text, int reference)
{
    // The coding is chosen once for the whole text, so all its parts agree.
    const bool ucs2 = !fitsGsm7(text);
    const QStringList parts = splitText(text, ucs2);
    if (parts.size() == 1)
        return {buildPduHeader(number, ucs2, false) + buildUserData(parts.first(), ucs2)};
    QStringList pdus;
    for (int i = 0; i < parts.size(); ++i) {
        // Concatenation, 8-bit reference: IEI 00, length 3, reference, parts, this part.
        QByteArray header;
        // The first octet counts those after it: five follow, six in all.
        header.append(char(5));
        header.append(char(0));
        header.append(char(3));
        header.append(char(reference & 0xff));
        header.append(char(parts.size()));
        header.append(char(i + 1));
        QString userData;
        if (ucs2) {
            const QString data = encodeUcs2(parts.at(i));
            // The length includes the header: 6 + 2 * 67 = 140 octets for a full part.
            userData = twoHex(header.size() + data.size() / 2) + QString::fromLatin1(header.toHex()) + data;
        } else {
            // A full part of 153 septets gives a length of 7 + 153 = 160.
            const QByteArray septets = gsm7Septets(parts.at(i));
            // The header fills 7 septets (48 bits and one fill bit).
            userData = twoHex(7 + septets.size()) + packSeptets(header, septets);
        }
        pdus << buildPduHeader(number, ucs2, true) + userData;
    }
    return pdus;
}

// An error reply fails at its end, and a reply with an echoed command or one cut short by a
// time-out fails too.
bool sms_thread::isWellFormed(const QByteArray &reply)
{
    return reply.startsWith("\r\n") && reply.endsWith("OK\r\n");
}

bool sms_thread::simReady(const QByteArray &reply)
{
    return reply.contains("+CPIN: READY");
}

bool sms_thread::isRegistered(const QByteArray &reply)
{
    // +CREG: <n>,<stat>[,<lac>,<ci>[,<act>]] and nothing else on the line.
    static const QRegularExpression creg(QStringLiteral(
        "^\\+CREG: ?\\d,(\\d)(,\"?[0-9A-Fa-f]{1,4}\"?,\"?[0-9A-Fa-f]{1,8}\"?(,\\d)?)?$"));
    for (const QByteArray &line : reply.split('\n')) {
        const QRegularExpressionMatch m = creg.match(QString::fromLatin1(line).remove(QLatin1Char('\r')));
        if (m.hasMatch()) {
            // The first line that matches decides. 1 is the home network and 5 is roaming, so
            // "+CREG: 0,1" is true and "+CREG: 0,2" is false.
            const int stat = m.captured(1).toInt();
            return stat == 1 || stat == 5;
        }
    }
    return false;
}

QString sms_thread::lineField(const QByteArray &reply)
{
    if (!isWellFormed(reply))
        return QString();
    // A reply begins with CR LF, so piece 0 is just the CR and the answer stands in piece 1.
    const QList<QByteArray> pieces = reply.split('\n');
    return pieces.size() > 2 ? latin1UpToZero(pieces.at(1)) : QString();
}

QString sms_thread::quotedField(const QByteArray &reply)
{
    if (!isWellFormed(reply))
        return QString();
    // The text between the first two quotation marks is piece 1. Without a pair of marks, as when
    // no operator is selected, the result is empty and readModemInfo fails.
    const QList<QByteArray> pieces = reply.split('"');
    return pieces.size() > 2 ? QString::fromLatin1(pieces.at(1)) : QString();
}

// Returns a percentage, where 0 also stands for an unreadable or unknown reading.
int sms_thread::signalQuality(const QByteArray &reply)
{
    if (!isWellFormed(reply))
        return 0;
    const QList<QByteArray> pieces = reply.split(' ');
    // Only a signal reply carries a signal.
    if (pieces.size() != 2 || !pieces.at(0).endsWith("+CSQ:"))
        return 0;
    bool ok = false;
    const int rssi = pieces.at(1).split(',').first().toInt(&ok);
    // 99 is "not known"; anything outside 0..31 is no reading either.
    if (!ok || rssi < 0 || rssi > 31)
        return 0;
    // Whole-number division: "+CSQ: 20,0" gives 2000 / 31 = 64, and 31 gives 100.
    return rssi * 100 / 31;
}
