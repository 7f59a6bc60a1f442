/*
 * Plays a UPS on the master side of a pseudo-terminal, with one thread serving the line while
 * other threads set up its behaviour and read its log. Bytes from the client are cut into frames
 * at carriage returns; a frame is recorded, shown to the observer, applied to the shutdown bit and
 * then answered. The answer becomes timed pieces in a queue sorted by due time, which the serving
 * loop writes out. Settings and the log are shared under one mutex, the loop's switches are
 * atomics, and a pipe wakes the loop when a change cannot wait.
 */
#include "tools/upssim/upssimulator.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "core/upsrecords.h"

namespace {

// The Q1 bit of shutdown active, b1 in the replies of both families.
constexpr int kQ1ShutdownActiveBit = SphStatus::ShutdownActive;

// A number with a fixed count of decimals, zero-padded on the left to width and
// clamped to what width can show.
QByteArray fixedField(double value, int width, int decimals)
{
    // The decimal point takes one column as well: width 5 with 1 decimal leaves 3 integer digits
    // and a maximum of 1000 - 0.1 = 999.9, while width 3 without decimals gives 1000 - 1 = 999.
    const int intDigits = decimals > 0 ? width - decimals - 1 : width;
    const double max = std::pow(10.0, intDigits) - std::pow(10.0, -decimals);
    // Negative values become zero, since the field has no room for a sign. Clamping before
    // formatting also keeps rounding from adding a digit that would shift the columns after it.
    value = std::clamp(value, 0.0, max);
    QByteArray text = QByteArray::number(value, 'f', decimals);
    while (text.size() < width)
        text.prepend('0');
    return text.left(width);
}

// Left-aligned and padded with spaces, the counterpart of fixedField for text; longer text is cut
// to width, so the columns that follow keep their place.
QByteArray textField(const QByteArray &text, int width)
{
    QByteArray out = text.left(width);
    while (out.size() < width)
        out.append(' ');
    return out;
}

// The four characters of the Q1 battery-voltage column.
QByteArray batteryField(double v)
{
    // The decimals shrink as the voltage grows, so the column stays four wide: 2.27 gives "2.27",
    // 27.2 gives "27.2" and 220 gives "0220". Just below a limit the clamp in fixedField holds the
    // width: 9.996 gives "9.99", not "10.00".
    if (v < 10.0)
        return fixedField(v, 4, 2);
    if (v < 100.0)
        return fixedField(v, 4, 1);
    return fixedField(v, 4, 0);
}

// Missing characters are filled in on the right, so a string that is too short leaves its low bits
// off, and an empty one gives eight zeros.
QByteArray bitsField(const QByteArray &bits)
{
    QByteArray out = bits.left(8);
    while (out.size() < 8)
        out.append('0');
    return out;
}

// Sets bit 0 (b0) to 7 (b7) of eight Q1 status bits.
void setQ1Bit(QByteArray *bits, int bit, bool on)
{
    *bits = bitsField(*bits);
    (*bits)[7 - bit] = on ? '1' : '0';
}

// The same rule as bitsField for the three G2 groups, kept here as 24 characters without the
// separators. Indexing up to 23 is valid on the result whatever length the caller had set.
QByteArray g2BitsField(const QByteArray &bits)
{
    QByteArray out = bits.left(24);
    while (out.size() < 24)
        out.append('0');
    return out;
}

// A signed temperature: the sign, then "dd.d".
QByteArray signedField(double value)
{
    // The magnitude is passed on because fixedField would turn a negative value into zero: -5.3
    // gives "-05.3", and zero gives "+00.0".
    return QByteArray(1, value < 0 ? '-' : '+') + fixedField(std::fabs(value), 4, 1);
}

// Which G2 column carries three-phase status items Rectifier to EmergencyPowerOff: each
// group of eight is written most significant bit first, the items counting up from its
// last column.
const int kG2ColumnOfItem[TphStatus::EmergencyPowerOff + 1] = {
    8, 7, 6, 5, 4, 3, 2,        // Rectifier .. RotationError
    17, 16, 15, 14, 13,         // Inverter .. BypassFrequencyFail
    26, 25, 24, 23, 22, 21, 20, // ShortCircuitShutdown .. EmergencyPowerOff
};

// Index into ThreePhaseState::g2Bits of a G2 reply column.
int g2BitIndex(int column)
{
    // Column 0 is the '!' and columns 9 and 18 are spaces, so one is taken off for the start and
    // one more for each space passed: column 8 gives 7, column 10 gives 8, column 17 gives 15 and
    // column 26 gives 23. A separator's own column must not be passed.
    return column - 1 - (column - 1) / 9;
}

// Widths of the GF rating fields 0 to 7, each followed by one separator.
const int kGFWidths[8] = {14, 3, 14, 3, 14, 3, 3, 10};

} // namespace

UpsSimulator::UpsSimulator()
{
    // The steady clock is used so that a change of the system time cannot move due times or
    // elapsed times.
    m_startMs = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
}

UpsSimulator::~UpsSimulator()
{
    // A std::thread destroyed while still joinable ends the process, so the serving thread has to
    // be joined before the members go.
    stop();
}

qint64 UpsSimulator::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count() - m_startMs;
}

bool UpsSimulator::start(QString *error)
{
    // A second call while running keeps the present terminal and its name.
    if (m_running)
        return true;
    char name[256] = {};
    // The slave end is kept open beside the master. With no slave open, the master would report a
    // hang-up whenever the client closed its end.
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        if (error)
            *error = QStringLiteral("openpty failed: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // The cable carries bytes as they are: no echo, no line discipline.
    termios tio;
    // In the default terminal mode the carriage return that ends a reply would reach the client as
    // a newline, and echo would send the reply back to the simulator as if the client had written
    // it.
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    // Non-blocking at both ends: the loop that drains the pipe stops when it is empty, and wake()
    // cannot hang on a full one.
    if (::pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (error)
            *error = QStringLiteral("pipe failed");
        ::close(m_master);
        ::close(m_slave);
        // Set back to -1 so that a later stop() does not close these numbers again, which by then
        // may belong to another file of the process.
        m_master = m_slave = -1;
        return false;
    }
    // A real port is free again once its last user closed it. This terminal stays open
    // here, so a client's exclusive mode (QSerialPort sets it) would outlive a client that
    // ended without clearing it, and lock out every later one but root: each close of the
    // terminal by a client clears it, as the device's last close would.
    m_closeWatch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // The watch is optional. Without it the simulator still runs, and serve() polls two
    // descriptors instead of three.
    if (m_closeWatch >= 0 && ::inotify_add_watch(m_closeWatch, name, IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        ::close(m_closeWatch);
        m_closeWatch = -1;
    }
    // Clients get a name of our own for the terminal: it vanishes with the simulator, as
    // a device node does with its cable, so a client that keeps retrying cannot open the
    // next process's terminal when the kernel hands out the freed number again.
    static std::atomic<int> serial{0};
    // The process id keeps processes apart and the counter keeps simulators within one process
    // apart; process 4711 would get upssim-4711-1 and then upssim-4711-2. A restart without a path
    // of the caller's takes a new number too.
    const QString link = !m_ownLinkPath.isEmpty() ? m_ownLinkPath
                                                  : QStringLiteral("%1/upssim-%2-%3")
                                                        .arg(QDir::tempPath())
                                                        .arg(QCoreApplication::applicationPid())
                                                        .arg(++serial);
    // Creating a link fails when the name is already taken, so one left behind by an earlier run
    // has to go first.
    QFile::remove(link);
    if (QFile::link(QString::fromLocal8Bit(name), link)) {
        m_linkPath = link;
        m_slavePath = link;
    } else {
        // Without a link, clients get the kernel's own name. m_linkPath stays empty, so stop() has
        // nothing to remove.
        m_slavePath = QString::fromLocal8Bit(name);
    }
    // Set before the thread starts, because serve() tests it first and would otherwise return at
    // once.
    m_running = true;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void UpsSimulator::stop()
{
    // The order matters: clear the flag, wake the poll, join, and only then close the descriptors
    // that the loop uses. Must not be called from an observer or responder running on the serving
    // thread, which would then try to join itself.
    if (m_thread.joinable()) {
        m_running = false;
        wake();
        m_thread.join();
    }
    m_running = false;
    if (!m_linkPath.isEmpty()) {
        QFile::remove(m_linkPath);
        m_linkPath.clear();
    }
    // Each number is set to -1 after closing, so calling stop() again, as the destructor does,
    // finds nothing left to close.
    for (int *fd : {&m_master, &m_slave, &m_wakePipe[0], &m_wakePipe[1], &m_closeWatch}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool UpsSimulator::isRunning() const
{
    return m_running;
}

// The name is kept after stop(), although the link behind it is gone.
QString UpsSimulator::slavePath() const
{
    return m_slavePath;
}

void UpsSimulator::wake()
{
    if (m_wakePipe[1] >= 0) {
        const char c = 1;
        // The result can be ignored: if the pipe is full, the bytes waiting in it already wake the
        // loop.
        [[maybe_unused]] ssize_t n = ::write(m_wakePipe[1], &c, 1);
    }
}

void UpsSimulator::setProfile(Profile profile)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_profile = profile;
}

void UpsSimulator::setSinglePhase(const SinglePhaseState &state)
{
    // Replaces the whole state, including a shutdown-active bit set by a control command in the
    // meantime. To change one bit while a client is talking, setStatusBit does it in one step
    // under the lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_single = state;
}

SinglePhaseState UpsSimulator::singlePhase() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_single;
}

void UpsSimulator::setStatusBit(int bit, bool on)
{
    if (bit < 0 || bit > 7)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    setQ1Bit(&m_single.statusBits, bit, on);
}

void UpsSimulator::setThreePhase(const ThreePhaseState &state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_three = state;
}

ThreePhaseState UpsSimulator::threePhase() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_three;
}

void UpsSimulator::setThreePhaseItem(int item, bool on)
{
    // The range test also guards the table index. Rectifier, for example, is column 8, so index 7,
    // the last bit of the first group.
    if (item >= TphStatus::Rectifier && item <= TphStatus::EmergencyPowerOff) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_three.g2Bits = g2BitsField(m_three.g2Bits);
        m_three.g2Bits[g2BitIndex(kG2ColumnOfItem[item])] = on ? '1' : '0';
        return;
    }
    // The lock above has been released by here, as it must be: setThreePhaseQ1Bit takes the same
    // mutex, which one thread cannot lock twice.
    switch (item) {
    case TphStatus::UtilityFail: setThreePhaseQ1Bit(7, on); break;
    case TphStatus::TestInProgress: setThreePhaseQ1Bit(2, on); break;
    case TphStatus::ShutdownActive: setThreePhaseQ1Bit(kQ1ShutdownActiveBit, on); break;
    case TphStatus::OperatingMode: setThreePhaseQ1Bit(5, on); break;
    default: break;
    }
}

void UpsSimulator::setThreePhaseQ1Bit(int bit, bool on)
{
    if (bit < 0 || bit > 7)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    setQ1Bit(&m_three.q1Bits, bit, on);
}

void UpsSimulator::setFault(const SimFault &fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasDefaultFault = true;
    m_defaultFault = fault;
}

void UpsSimulator::setFault(const QByteArray &command, const SimFault &fault)
{
    // A command's own fault replaces the default one as a whole; the two are not merged.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.insert(command, fault);
}

// Replies already queued keep the bytes and timing they were given, and held ones still wait for
// releaseHeld().
void UpsSimulator::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasDefaultFault = false;
    m_defaultFault = SimFault();
    m_faults.clear();
}

void UpsSimulator::setFlood(bool on)
{
    m_flood = on;
    // Without the wake, a loop asleep in poll would notice the change only when its timeout ran
    // out.
    wake();
}

qint64 UpsSimulator::floodedBytes() const
{
    return m_floodedBytes;
}

void UpsSimulator::setReading(bool on)
{
    m_reading = on;
    wake();
}

void UpsSimulator::floodOnce()
{
    // Built once, on the first flood, by repeating the pattern until it reaches at least 64 KiB.
    // It has no carriage return, so a reader looking for the end of a reply does not find one.
    static const QByteArray chunk = [] {
        const QByteArray pattern("(230.0 BL100 #2..2 -99 ");
        QByteArray c;
        while (c.size() < 64 * 1024)
            c += pattern;
        return c;
    }();
    // Never block: the client may stop reading, and stop() must still get through.
    const int flags = ::fcntl(m_master, F_GETFL);
    ::fcntl(m_master, F_SETFL, flags | O_NONBLOCK);
    // The terminal may take just part of the chunk, so the count goes by what write() reports. The
    // old flags are put back afterwards because the reply writes in serve() share this descriptor.
    const ssize_t w = ::write(m_master, chunk.constData(), size_t(chunk.size()));
    ::fcntl(m_master, F_SETFL, flags);
    if (w > 0)
        m_floodedBytes += w;
}

void UpsSimulator::setReply(const QByteArray &command, const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The bytes go out as given, so the caller supplies the carriage return. An empty reply
    // silences the command: replyFor() stops at this entry and answer() queues nothing.
    m_replies.insert(command, reply);
}

void UpsSimulator::clearReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.clear();
}

void UpsSimulator::addResponder(const Responder &responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responders.append(responder);
}

QList<SimFrame> UpsSimulator::frames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
}

QList<QByteArray> UpsSimulator::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<QByteArray> out;
    for (const SimFrame &f : m_frames)
        out.append(f.command);
    return out;
}

// Clears the log but not the frame serials, so held replies can still be released; waitForFrames()
// then counts from zero again.
void UpsSimulator::clearFrames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
}

bool UpsSimulator::waitForFrames(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts the frames in the log, hence those since the last clearFrames(). The result is false
    // when the time runs out first.
    return m_framesChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_frames.size() >= count; });
}

bool UpsSimulator::waitForRepliesSent(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_framesChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_unsent == 0; });
}

void UpsSimulator::releaseHeld()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_frameSerial is the serial the next frame will get. After frames 0, 1 and 2 it is 3, so
        // their replies are released and one held for frame 3 stays back.
        m_releasedBelow = m_frameSerial;
    }
    wake();
}

qint64 UpsSimulator::lastReplyWrittenMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastWrittenMs;
}

void UpsSimulator::sortPending()
{
    // The sort must be stable: pieces of one reply without a gap share a due time and have to
    // leave in the order they were queued. Held pieces have the largest possible due time and
    // gather at the end.
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Pending &a, const Pending &b) { return a.dueMs < b.dueMs; });
}

void UpsSimulator::takeReleased(qint64 now)
{
    // The serving loop passes here on every turn: no lock while nothing is held.
    if (m_heldPieces == 0)
        return;
    qint64 releasedBelow;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        releasedBelow = m_releasedBelow;
    }
    bool any = false;
    for (Pending &p : m_pending) {
        if (p.heldFrame >= 0 && p.heldFrame < releasedBelow) {
            // The fault's delay and gaps now count from the release rather than from the frame's
            // arrival: three pieces 10 ms apart, released at 500, fall due at 500, 510 and 520.
            p.dueMs = now + p.offsetMs;
            p.heldFrame = -1;
            --m_heldPieces;
            any = true;
        }
    }
    if (any)
        sortPending();
}

// The serving thread copies the observer under the lock and calls it after unlocking, so it may
// use the locking getters and setters here. A call already under way can still reach the old
// observer after this returns.
void UpsSimulator::setFrameObserver(const std::function<void(const SimFrame &)> &observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = observer;
}

void UpsSimulator::setOutletAnswer(SimOutletAnswer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outletAnswer = answer;
}

SimOutletAnswer UpsSimulator::outletAnswer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outletAnswer;
}

void UpsSimulator::setShutdownBit(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Switching this off leaves the Q1 bit as it stands, and a later C no longer clears it.
    m_shutdownBit = on;
}

bool UpsSimulator::shutdownBit() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_shutdownBit;
}

void UpsSimulator::setDroppedCommands(const QList<QByteArray> &frames)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropped = frames;
}

void UpsSimulator::setCancelClearDelay(int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Applies to cancels taken from now on; one already waiting keeps its due time.
    m_cancelClearMs = std::max(0, ms);
}

QList<QByteArray> UpsSimulator::droppedCommands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dropped;
}

void UpsSimulator::setStatusObserver(const std::function<void(const QByteArray &bits)> &observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statusObserver = observer;
}

QList<SimCommand> UpsSimulator::controlCommands() const
{
    QList<SimCommand> out;
    for (const QByteArray &command : commands()) {
        const SimCommand c = parseSimCommand(command);
        if (c.kind != SimCommand::Kind::Unknown)
            out.append(c);
    }
    return out;
}

// The default state gives "(230.0 230.0 230.0 023 50.0 27.2 25.0 00000000" and a carriage return,
// 47 bytes. The clamped and padded fields keep that length for other values too.
QByteArray UpsSimulator::q1Reply(const SinglePhaseState &s)
{
    QByteArray r;
    r += '(';
    r += fixedField(s.inputVolt, 5, 1) + ' ';
    r += fixedField(s.inputFaultVolt, 5, 1) + ' ';
    r += fixedField(s.outputVolt, 5, 1) + ' ';
    r += fixedField(s.load, 3, 0) + ' ';
    r += fixedField(s.inputFreq, 4, 1) + ' ';
    r += batteryField(s.batteryVolt) + ' ';
    r += fixedField(s.temperature, 4, 1) + ' ';
    r += bitsField(s.statusBits);
    r += '\r';
    return r;
}

// The default state gives "#230.0 005 24.00 50.0" and a carriage return. The battery column has
// two integer digits, so a rating of 110 V goes out as 99.99.
QByteArray UpsSimulator::fReply(const SinglePhaseState &s)
{
    QByteArray r;
    r += '#';
    r += fixedField(s.ratedVolt, 5, 1) + ' ';
    r += fixedField(s.ratedCurrent, 3, 0) + ' ';
    r += fixedField(s.ratedBatteryVolt, 5, 2) + ' ';
    r += fixedField(s.ratedFreq, 4, 1);
    r += '\r';
    return r;
}

QByteArray UpsSimulator::iReply(const SinglePhaseState &s)
{
    QByteArray r;
    r += '#';
    r += textField(s.manufacturer, 15) + ' ';
    r += textField(s.model, 10) + ' ';
    r += textField(s.version, 10);
    r += '\r';
    return r;
}

QByteArray UpsSimulator::blReply(const SinglePhaseState &s)
{
    return QByteArray("BL") + fixedField(s.batteryLevel, 3, 0) + '\r';
}

// The default state gives "!220 100 0060 000.0 +25.0 50.0 50.0 50.0". Temperature is the one
// signed column; a negative battery current goes out as 000.0.
QByteArray UpsSimulator::g1Reply(const ThreePhaseState &s)
{
    QByteArray r;
    r += '!';
    r += fixedField(s.batteryVolt, 3, 0) + ' ';
    r += fixedField(s.batteryCapacity, 3, 0) + ' ';
    r += fixedField(s.remainTime, 4, 0) + ' ';
    r += fixedField(s.batteryCurrent, 5, 1) + ' ';
    r += signedField(s.temperature) + ' ';
    r += fixedField(s.inputFreq, 4, 1) + ' ';
    r += fixedField(s.bypassFreq, 4, 1) + ' ';
    r += fixedField(s.outputFreq, 4, 1);
    r += '\r';
    return r;
}

QByteArray UpsSimulator::g2Reply(const ThreePhaseState &s)
{
    const QByteArray bits = g2BitsField(s.g2Bits);
    return '!' + bits.mid(0, 8) + ' ' + bits.mid(8, 8) + ' ' + bits.mid(16, 8) + '\r';
}

QByteArray UpsSimulator::g3Reply(const ThreePhaseState &s)
{
    QByteArray r;
    r += '!';
    for (const std::array<double, 3> *group : {&s.inputVolt, &s.bypassVolt, &s.outputVolt, &s.load}) {
        for (double v : *group)
            r += fixedField(v, 5, 1) + ' ';
    }
    // The loop leaves a space after the last value too, and the carriage return takes its place:
    // '!' and twelve values of six bytes make 73 bytes.
    r[r.size() - 1] = '\r';
    return r;
}

QByteArray UpsSimulator::gfReply(const ThreePhaseState &s)
{
    QByteArray r;
    r += '!';
    for (int i = 0; i < 8; ++i)
        r += textField(s.ratings[size_t(i)], kGFWidths[i]) + ' ';
    r[r.size() - 1] = '\r';
    return r;
}

QByteArray UpsSimulator::q1Reply(const ThreePhaseState &s)
{
    // The analog columns are those of a single-phase line; only the bits matter.
    SinglePhaseState line;
    line.statusBits = bitsField(s.q1Bits);
    return q1Reply(line);
}

QByteArray UpsSimulator::iReply(const ThreePhaseState &s)
{
    SinglePhaseState identity;
    identity.manufacturer = s.manufacturer;
    identity.model = s.model;
    identity.version = s.version;
    return iReply(identity);
}

QByteArray UpsSimulator::applyFault(const QByteArray &reply, const SimFault &fault)
{
    QByteArray out = reply;
    // The carriage return is set aside so that the length changes in front of it: "BL100\r" with
    // -2 becomes "BL1\r". Dropping more than there is leaves just the carriage return.
    if (fault.lengthDelta != 0) {
        const bool hasCr = out.endsWith('\r');
        if (hasCr)
            out.chop(1);
        if (fault.lengthDelta < 0)
            out.chop(std::min<int>(-fault.lengthDelta, out.size()));
        else
            out.append(QByteArray(fault.lengthDelta, ' '));
        if (hasCr)
            out.append('\r');
    }
    // Applied last, so the column counts in the reply as already shortened or lengthened, and it
    // can hit the carriage return: column 5 of "BL100\r" leaves a reply without an end. A column
    // past the end changes nothing.
    if (fault.damageColumn >= 0 && fault.damageColumn < out.size())
        out[fault.damageColumn] = fault.damageByte;
    return out;
}

QByteArray UpsSimulator::replyFor(const QByteArray &command) const
{
    QList<Responder> responders;
    SinglePhaseState single;
    ThreePhaseState three;
    Profile profile;
    SimOutletAnswer outlet;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Tested first, so a dropped frame gets no reply even when a fixed reply is set for it.
        if (m_dropped.contains(command))
            return QByteArray();
        const auto fixed = m_replies.constFind(command);
        if (fixed != m_replies.constEnd())
            return fixed.value();
        responders = m_responders;
        single = m_single;
        three = m_three;
        profile = m_profile;
        outlet = m_outletAnswer;
    }
    // Asked in the order they were added, and the first to return true decides, even with an empty
    // reply. They run unlocked, on copies, so they may call back into the simulator. They also run
    // for answersInFull() and answersInPart(), on the caller's thread and without a frame
    // received.
    for (const Responder &r : responders) {
        QByteArray reply;
        if (r(command, &reply))
            return reply;
    }
    QByteArray commandReply;
    // A control command accepted silently ends here with an empty reply, which answer() treats as
    // nothing to send.
    if (answerSimCommand(command, outlet, &commandReply))
        return commandReply;
    return profileReply(profile, single, three, command);
}

QByteArray UpsSimulator::profileReply(Profile profile, const SinglePhaseState &single,
                                      const ThreePhaseState &three, const QByteArray &command)
{
    // Commands are compared as a whole and with case; one that the profile does not list gives an
    // empty array.
    switch (profile) {
    case Profile::SinglePhase:
        if (command == "Q1")
            return q1Reply(single);
        if (command == "F")
            return fReply(single);
        if (command == "I")
            return iReply(single);
        if (command == "BL")
            return blReply(single);
        break;
    case Profile::ThreePhase:
        if (command == "G1")
            return g1Reply(three);
        if (command == "G2")
            return g2Reply(three);
        if (command == "G3")
            return g3Reply(three);
        if (command == "GF")
            return gfReply(three);
        if (command == "Q1")
            return q1Reply(three);
        if (command == "I")
            return iReply(three);
        break;
    }
    return QByteArray();
}

SimFault UpsSimulator::faultFor(const QByteArray &command) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_faults.contains(command))
        return m_faults.value(command);
    return m_hasDefaultFault ? m_defaultFault : SimFault();
}

bool UpsSimulator::answersInFull(const QByteArray &command) const
{
    if (m_flood)
        return false;
    const QByteArray reply = replyFor(command);
    const SimFault fault = faultFor(command);
    if (reply.isEmpty() || fault.silent || fault.held || fault.delayMs > 0)
        return false;
    // The yardstick is the profile's own reply, even when a fixed reply or a responder answers:
    // "BL1\r" has 4 bytes against 6 and is not full. For a command the profile does not know the
    // yardstick is 0 bytes, so a reply to it counts as full.
    Profile profile;
    SinglePhaseState single;
    ThreePhaseState three;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        profile = m_profile;
        single = m_single;
        three = m_three;
    }
    // Shorter than the UPS's own reply: the reader waits for the rest.
    return applyFault(reply, fault).size() >= profileReply(profile, single, three, command).size();
}

bool UpsSimulator::answersInPart(const QByteArray &command) const
{
    if (m_flood || replyFor(command).isEmpty())
        return false;
    const SimFault fault = faultFor(command);
    return !fault.silent && !fault.held && !answersInFull(command);
}

int UpsSimulator::answer(const QByteArray &command, qint64 now, qint64 frameSerial)
{
    if (m_flood)
        return 0;
    const QByteArray reply = replyFor(command);
    if (reply.isEmpty())
        return 0;
    const SimFault fault = faultFor(command);
    if (fault.silent)
        return 0;
    const QByteArray bytes = applyFault(reply, fault);
    // At least one piece, and no more than there are bytes, so no piece is empty. The last one
    // takes the remainder: "BL100\r" in 4 pieces is "B", "L", "1" and "00\r".
    const int pieces = std::clamp(fault.pieces, 1, std::max(1, int(bytes.size())));
    const int size = bytes.size() / pieces;
    for (int k = 0; k < pieces; ++k) {
        const int from = k * size;
        const int len = k == pieces - 1 ? bytes.size() - from : size;
        // With a delay of 100 and a gap of 20, the pieces are due 100, 120 and 140 ms after the
        // frame arrived.
        const qint64 offset = fault.delayMs + qint64(k) * fault.pieceGapMs;
        if (fault.held) {
            // The largest due time keeps a held piece from being sent until takeReleased() gives
            // it a real one from the offset stored with it.
            m_pending.append({std::numeric_limits<qint64>::max(), bytes.mid(from, len), frameSerial, offset});
            ++m_heldPieces;
        } else {
            m_pending.append({now + offset, bytes.mid(from, len), -1, 0});
        }
    }
    sortPending();
    return pieces;
}

void UpsSimulator::takeCommand(const QByteArray &command)
{
    const SimCommand c = parseSimCommand(command);
    bool on = false;
    switch (c.kind) {
    case SimCommand::Kind::ShutDown:
    case SimCommand::Kind::ShutDownRestore: on = true; break;
    case SimCommand::Kind::CancelShutdown: on = false; break;
    default: return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_shutdownBit || m_dropped.contains(command))
            return;
        // A new shutdown or cancel replaces a clear still waiting; otherwise an old cancel would
        // later wipe the bit of a shutdown ordered after it.
        m_clearDueMs = 0;
        if (!on && m_cancelClearMs > 0) {
            m_clearDueMs = nowMs() + m_cancelClearMs;
            return;
        }
    }
    // Called with the lock released, since it takes the same mutex. The observer is told even when
    // the bit already had this value.
    setBitAndTell(on);
}

void UpsSimulator::setBitAndTell(bool on)
{
    QByteArray bits;
    std::function<void(const QByteArray &)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The bit goes into the state of the profile in use at this moment, so a delayed clear
        // follows a change of profile.
        QByteArray *q1 = m_profile == Profile::ThreePhase ? &m_three.q1Bits : &m_single.statusBits;
        setQ1Bit(q1, kQ1ShutdownActiveBit, on);
        bits = *q1;
        observer = m_statusObserver;
    }
    if (observer)
        observer(bits);
}

// Runs when a frame comes in, not on a timer: a Q1 arriving after the due time is answered with
// the bit cleared, and the status observer hears of it then.
void UpsSimulator::clearWhenDue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_clearDueMs == 0 || nowMs() < m_clearDueMs)
            return;
        m_clearDueMs = 0;
    }
    setBitAndTell(false);
}

void UpsSimulator::handleInput(const QByteArray &bytes)
{
    m_input += bytes;
    int cr;
    // One read may bring several frames or part of one: "Q1\rF\rG" yields Q1 and F, and G waits in
    // m_input for the rest. A lone carriage return counts as a frame with an empty command.
    while ((cr = m_input.indexOf('\r')) >= 0) {
        SimFrame frame;
        frame.command = m_input.left(cr);
        frame.elapsedMs = nowMs();
        frame.wallMs = QDateTime::currentMSecsSinceEpoch();
        m_input.remove(0, cr + 1);
        std::function<void(const SimFrame &)> observer;
        qint64 serial;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_frames.append(frame);
            // Counted together with the log entry, so a thread that has just seen the frame
            // through waitForFrames() cannot find waitForRepliesSent() already satisfied.
            ++m_unsent;
            serial = m_frameSerial++;
            observer = m_observer;
        }
        m_framesChanged.notify_all();
        if (observer)
            observer(frame);
        // A clear that is due goes before the new command, which would otherwise discard it. The
        // command then takes effect before its own reply is made.
        clearWhenDue();
        takeCommand(frame.command);
        const int pieces = answer(frame.command, frame.elapsedMs, serial);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The frame's one placeholder is exchanged for its pieces: three pieces turn 1 into 3,
            // and no reply turns it into 0.
            m_unsent += pieces - 1;
        }
        m_framesChanged.notify_all();
    }
    // Garbage without a carriage return must not pile up forever.
    if (m_input.size() > 4096)
        m_input.clear();
}

void UpsSimulator::serve()
{
    char buf[4096];
    while (m_running) {
        int timeout = 200;
        // The queue is sorted, so its first piece sets the wait. Held pieces alone leave it at the
        // 200 ms limit.
        if (!m_pending.isEmpty())
            timeout = int(std::clamp<qint64>(m_pending.first().dueMs - nowMs(), 0, 200));
        // Read once per turn, so that the events asked for and the test after the poll agree even
        // if the switch changes in between.
        const bool flood = m_flood;
        short masterEvents = m_reading ? short(POLLIN) : short(0);
        // Asked for only during a flood: a terminal with room is ready for writing, and the poll
        // would return at once on every turn.
        if (flood)
            masterEvents |= POLLOUT;
        pollfd fds[3] = {{m_master, masterEvents, 0}, {m_wakePipe[0], POLLIN, 0}, {m_closeWatch, POLLIN, 0}};
        const int ready = ::poll(fds, m_closeWatch >= 0 ? 3 : 2, timeout);
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            // The bytes carry no meaning, but left in the pipe they would make each following poll
            // return immediately.
            while (::read(m_wakePipe[0], buf, sizeof buf) > 0) {
            }
        }
        if (m_closeWatch >= 0 && (fds[2].revents & POLLIN)) {
            while (::read(m_closeWatch, buf, sizeof buf) > 0) {
            }
            ::ioctl(m_slave, TIOCNXCL);
        }
        if (flood && (fds[0].revents & POLLOUT))
            floodOnce();
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0)
                handleInput(QByteArray(buf, int(n)));
        } else if (fds[0].revents & (POLLERR | POLLHUP)) {
            ::usleep(10000);
        }
        // Taken after the input was handled, so a reply without a delay goes out in the same turn
        // as its frame.
        const qint64 now = nowMs();
        takeReleased(now);
        while (!m_pending.isEmpty() && m_pending.first().dueMs <= now) {
            const QByteArray piece = m_pending.takeFirst().bytes;
            {
                // Stamped before the write, so that a reader that has the bytes finds it.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_lastWrittenMs = nowMs();
            }
            qint64 done = 0;
            while (done < piece.size()) {
                // The terminal may take fewer bytes than offered, so the rest is offered again
                // from where the write stopped.
                const ssize_t w = ::write(m_master, piece.constData() + done, size_t(piece.size() - done));
                if (w <= 0)
                    break;
                done += w;
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                --m_unsent;
            }
            m_framesChanged.notify_all();
        }
    }
}
