/*
 * Keeps a separate guard process armed that asks for the power-off at a deadline even if the
 * monitor is gone, and lets the monitor ask itself when no guard can be had. arm starts a guard or
 * moves a live one's deadline, watch pings it and replaces a lost or silent one, askNow wants the
 * power-off at once, and cancelTaken stands the guard down. The guard's words change the state in
 * take, under m_mutex, which the methods ending in Locked expect to be held. Results gathered in
 * After go out through finish once the lock is released.
 */
#include "power/shutdownguard.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "core/seriallog.h"
#include "platform/guardchannel.h"
#include "platform/platform.h"

using guardprotocol::Message;
using guardprotocol::Word;

namespace {

Message word(Word w)
{
    Message m;
    m.word = w;
    return m;
}

QString fromStd(const std::string &text)
{
    return QString::fromLocal8Bit(text.data(), int(text.size()));
}

} // namespace

// An empty now or sleep is replaced by the boot-time clock or a real sleep. powerOff may be null:
// the monitor's own attempt then fails at once with a reason.
ShutdownGuard::ShutdownGuard(GuardChannel &channel, PowerOff *powerOff, const QString &program,
                             const QString &dataFolder, Clock now, Sleep sleep)
    : m_channel(channel)
    , m_powerOff(powerOff)
    , m_program(program)
    , m_dataFolder(dataFolder)
    , m_now(now ? std::move(now) : Clock(guardprotocol::bootTimeMs))
    , m_sleep(sleep ? std::move(sleep)
                    : Sleep([](qint64 ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }))
{
}

// The connection closes here: an armed guard then asks at once (its owner is gone).
ShutdownGuard::~ShutdownGuard() = default;

bool ShutdownGuard::earlierGuardListens() const
{
    return m_channel.listens(socketName());
}

// Different spellings of one folder, such as a symbolic link, give the same path and so the same
// socket name. A folder that does not exist has no canonical path, so its absolute path is used.
QString ShutdownGuard::canonicalDataFolder() const
{
    const QFileInfo info(m_dataFolder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Built from the effective user and the data folder, so a later run of the same user on the same
// folder looks for its guard under the same name.
std::string ShutdownGuard::socketName() const
{
    return guardprotocol::socketName(unsigned(::geteuid()), QFile::encodeName(canonicalDataFolder()).toStdString());
}

// On failure why gets the untranslated text and shown, which may be null, the translated one. Both
// stay untouched when the program is ready.
bool ShutdownGuard::programReady(QString *why, QString *shown) const
{
    const QFileInfo info(m_program);
    const char *text = nullptr;
    if (!info.exists())
        text = QT_TR_NOOP("%1 is missing");
    else if (!info.isFile() || !info.isExecutable())
        text = QT_TR_NOOP("%1 is not an executable file");
    else
        return true;
    *why = QString::fromLatin1(text).arg(m_program);
    if (shown)
        *shown = tr(text).arg(m_program);
    return false;
}

// Must run after m_mutex is released: a directly connected slot may call back into this object,
// and the mutex cannot be locked twice by one thread.
void ShutdownGuard::finish(const After &after)
{
    for (const QString &line : after.lines)
        serialLog(line);
    for (const QString &reason : after.failed)
        emit powerOffFailed(reason);
    if (!after.unavailable.isEmpty())
        emit guardUnavailable(after.unavailable);
    if (after.pending)
        emit previousPowerOffPending(after.pendingAt);
}

bool ShutdownGuard::send(const Message &m)
{
    return m_connection && m_connection->send(m);
}

// Applies one word of the guard to the state. The connection is not dropped here but marked with
// m_finished, because the callers are still working through the received messages.
void ShutdownGuard::take(const Message &m, After *after)
{
    switch (m.word) {
    case Word::Hello:
        // Only a pid that can be the guard's is ever signalled.
        if (m.pid > 1 && m.pid != int(::getpid()))
            m_pid = m.pid;
        break;
    case Word::Pong:
        m_pingAt = -1;
        break;
    case Word::Asked:
        // The one word that marks the power-off as accepted; Down and Asking below end the guard's
        // service without it.
        m_accepted = true;
        m_armed = false;
        m_shutdown = false;
        m_finished = true;
        break;
    case Word::Failed:
        // The guard stays connected and tries again by itself. The flag is for a replacement: the
        // deadline has been reached, so a new guard must ask at once.
        m_askDue = true;
        after->lines.push_back(QStringLiteral("power-off failed: %1; the shutdown guard asks again in %2 s")
                                   .arg(fromStd(m.reason))
                                   .arg(guardprotocol::kRetryMs / 1000));
        after->failed.push_back(fromStd(m.reason));
        break;
    case Word::Down:
    case Word::Asking:
        m_armed = false;
        m_shutdown = false;
        m_finished = true;
        break;
    default:
        // The owner's words, or busy after a hello: nothing for an owner to act on.
        break;
    }
}

// Needs a connection. Messages that came with the end of the connection are still applied, so a
// last word is not lost when the result is false.
bool ShutdownGuard::receiveLocked(int waitMs, std::vector<Message> *messages, After *after)
{
    int ignored = 0;
    const bool alive = m_connection->receive(messages, waitMs, &ignored);
    if (ignored > 0)
        after->lines.push_back(
            QStringLiteral("the shutdown guard sent %1 line(s) that are no words; ignored").arg(ignored));
    for (const Message &m : *messages)
        take(m, after);
    return alive;
}

// A finished guard is reported as such even if its connection closed with the same read, so that
// an orderly end is not taken for a loss. On Lost the connection is left for the caller to drop.
ShutdownGuard::Read ShutdownGuard::readGuard(int waitMs, After *after)
{
    if (!m_connection)
        return Read::Lost;
    std::vector<Message> messages;
    const bool alive = receiveLocked(waitMs, &messages, after);
    if (m_finished) {
        dropConnection();
        return Read::Finished;
    }
    return alive ? Read::Alive : Read::Lost;
}

// Waits for the first of the given words, while take applies whatever else arrives meanwhile.
// Needs m_mutex held, as it may drop the connection.
ShutdownGuard::Await ShutdownGuard::awaitWord(std::initializer_list<Word> words, qint64 ms, Message *got,
                                               After *after)
{
    // A fixed end, so that other words arriving in between do not lengthen the wait.
    const qint64 until = m_now() + ms;
    while (m_connection) {
        const qint64 before = m_now();
        const qint64 left = until - before;
        if (left <= 0)
            return Await::Timeout;
        std::vector<Message> messages;
        const bool alive = receiveLocked(int(std::min<qint64>(left, INT_MAX)), &messages, after);
        bool found = false;
        for (const Message &m : messages) {
            if (std::find(words.begin(), words.end(), m.word) != words.end()) {
                *got = m;
                found = true;
                break;
            }
        }
        if (m_finished)
            dropConnection();
        // Tested before the end of the connection: a guard may send its answer and close right
        // after it.
        if (found)
            return Await::Word;
        if (!alive || !m_connection)
            return Await::Ended;
        // A clock that does not move while nothing comes: nothing more will.
        if (messages.empty() && m_now() == before)
            return Await::Timeout;
    }
    return Await::Ended;
}

// Forgets the guard but not the shutdown: the due time, the cut, m_askDue and a pending cancel
// stay, so that a replacement can take over the same deadline.
void ShutdownGuard::dropConnection()
{
    m_connection.reset();
    m_pid = 0;
    m_pingAt = -1;
    m_finished = false;
    m_armed = false;
}

// With m_dueAt at 90000 and now at 60000 this gives 30000, and from 90000 on it gives 0. Once
// asking is due it gives 0 whatever the time.
qint64 ShutdownGuard::dueLeft(qint64 now) const
{
    return m_askDue ? 0 : std::max<qint64>(0, m_dueAt - now);
}

bool ShutdownGuard::spawnLocked(qint64 dueMs, qint64 cutMs, After *after)
{
    dueMs = std::clamp<qint64>(dueMs, 0, guardprotocol::kMaxMs);
    // A cut earlier than the due time is raised to it: due 50000 with cut 40000 starts the guard
    // with 50000 for both.
    cutMs = std::clamp<qint64>(cutMs, dueMs, guardprotocol::kMaxMs);
    std::string why;
    std::unique_ptr<GuardConnection> c =
        m_channel.spawn(QFile::encodeName(m_program).toStdString(), dueMs, cutMs,
                        QFile::encodeName(serialLogPath()).toStdString(),
                        QFile::encodeName(canonicalDataFolder()).toStdString(), &why);
    if (!c) {
        const QString reason = why.empty() ? QStringLiteral("%1 could not be started").arg(m_program) : fromStd(why);
        // Tells watch and askNow that no guard could be started, so that the monitor asks for the
        // power-off itself.
        m_noGuard = true;
        m_armed = false;
        after->lines.push_back(
            QStringLiteral("shutdown guard not armed: %1; only the monitor itself can ask for the power-off")
                .arg(reason));
        after->unavailable = reason;
        return false;
    }
    m_connection = std::move(c);
    // Unknown until the new guard's hello is read; up to then endGuardLocked cannot signal it and
    // sets its connection aside.
    m_pid = 0;
    m_pingAt = -1;
    m_finished = false;
    m_noGuard = false;
    m_armed = true;
    // A replacement hears of a cancel that still awaits its verdict.
    if (m_cancelPending)
        send(word(Word::CancelSent));
    return true;
}

// Returns true only when a new guard is armed. The replacement keeps the cut and what is left of
// the deadline, or asks at once when asking is already due.
bool ShutdownGuard::replaceLocked(const QString &why, After *after)
{
    after->lines.push_back(QStringLiteral("%1; it is ended and a new one armed").arg(why));
    after->unavailable = why;
    endGuardLocked();
    const qint64 now = m_now();
    // From the cut on a new guard would come too late, so the shutdown is closed instead and
    // nothing further is asked for it.
    if (now >= m_cutAt) {
        m_shutdown = false;
        return false;
    }
    return spawnLocked(dueLeft(now), m_cutAt - now, after);
}

// Ends the guard by signal before its connection closes. Moving the connection aside empties
// m_connection, so the drop that follows resets just the remaining fields.
void ShutdownGuard::endGuardLocked()
{
    // One that cannot be signalled keeps its channel open, since a close would make it ask.
    if (m_pid <= 0 || !m_channel.kill(m_pid))
        m_setAside.push_back(std::move(m_connection));
    dropConnection();
}

// The shutdown counts as closed afterwards even on failure, since askItself has by then used its
// tries up to the cut or had no service to ask.
bool ShutdownGuard::askItselfLocked(After *after)
{
    const bool ok = askItself(m_powerOff, m_cutAt, m_now, m_sleep,
                              [after](const QString &reason) { after->failed.push_back(reason); });
    m_accepted = ok;
    m_shutdown = false;
    return ok;
}

// Makes at least one attempt, even past the cut, and calls failed for each refusal. It logs
// directly instead of through After, so the lines appear while the retries are still going on.
bool ShutdownGuard::askItself(PowerOff *powerOff, qint64 cutAt, const Clock &now, const Sleep &sleep,
                              const std::function<void(const QString &)> &failed)
{
    if (!powerOff) {
        serialLog(QStringLiteral("power-off failed: no power-off service"));
        failed(QStringLiteral("no power-off service"));
        return false;
    }
    serialLog(QStringLiteral("no shutdown guard is armed: the monitor asks for the power-off itself"));
    for (;;) {
        QString error;
        if (powerOff->powerOff(&error)) {
            serialLog(QStringLiteral("the monitor's power-off was accepted"));
            return true;
        }
        serialLog(QStringLiteral("power-off failed: %1").arg(error));
        failed(error);
        // The next try would fall after the cut, so it is given up without sleeping. A try landing
        // exactly on the cut is still made.
        if (now() + guardprotocol::kRetryMs > cutAt)
            return false;
        sleep(guardprotocol::kRetryMs);
        serialLog(QStringLiteral("no shutdown guard is armed: the monitor asks for the power-off again"));
    }
}

bool ShutdownGuard::arm(qint64 dueMs, qint64 cutMs, Deadline deadline)
{
    dueMs = std::clamp<qint64>(dueMs, 0, guardprotocol::kMaxMs);
    cutMs = std::clamp<qint64>(cutMs, dueMs, guardprotocol::kMaxMs);
    After after;
    bool armed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        armed = armLocked(dueMs, cutMs, deadline, &after);
    }
    finish(after);
    return armed;
}

bool ShutdownGuard::armLocked(qint64 dueMs, qint64 cutMs, Deadline deadline, After *after)
{
    const qint64 now = m_now();
    // Read and cleared in one step: a new shutdown ends the wait for an earlier cancel, but the
    // old value still decides below whether the guard must be told.
    const bool cancelWasPending = m_cancelPending.exchange(false);
    m_accepted = false;
    m_shutdown = true;
    if (m_connection && readGuard(0, after) == Read::Alive) {
        // A guard of an earlier shutdown is still alive: it gets the deadline of the UPS's
        // cut as the latest frame set it, or a sooner one. A deadline also clears a cancel
        // it was told of.
        if (deadline == Deadline::Sooner && m_dueAt <= now + dueMs && !cancelWasPending) {
            // The guard is already due no later than asked and has no cancel to clear, so it needs
            // no word and its deadline stays.
            m_armed = true;
            return true;
        }
        qint64 due = dueMs;
        qint64 cut = cutMs;
        if (deadline == Deadline::Sooner) {
            // Neither time is put off. With 40000 ms left and a request for 60000, which gets here
            // when a cancel was pending, the guard is sent 40000. The cut keeps its instant but
            // not below the due time.
            due = std::min(dueMs, dueLeft(now));
            cut = std::clamp<qint64>(m_cutAt - now, due, guardprotocol::kMaxMs);
        }
        Message m = word(Word::Deadline);
        m.dueMs = due;
        m.cutMs = cut;
        if (send(m)) {
            // The stored deadline changes only after the word went out, so that the fields match
            // what the guard was told.
            m_askDue = false;
            m_dueAt = now + due;
            m_cutAt = now + cut;
            // The copy is for cancelPending, which reads it without the lock, so it must follow
            // each change of m_cutAt.
            m_cutAtAtomic = m_cutAt;
            m_armed = true;
            return true;
        }
        after->lines.push_back(
            QStringLiteral("the shutdown guard took no new deadline; it is ended and a new one armed"));
        endGuardLocked();
    }
    dropConnection();
    m_askDue = false;
    // Set before the spawn, because they are needed if it fails too: watch then asks for the
    // power-off itself once m_dueAt is reached.
    m_dueAt = now + dueMs;
    m_cutAt = now + cutMs;
    m_cutAtAtomic = m_cutAt;
    return spawnLocked(dueMs, cutMs, after);
}

// True only for an accepted power-off. After a refusal the guard goes on trying by itself, and
// after a timeout a replacement is started without waiting for its verdict. The callers set
// m_askDue first, which makes that replacement ask at once.
bool ShutdownGuard::awaitVerdictLocked(After *after)
{
    Message got;
    const Await a = awaitWord({Word::Asked, Word::Failed}, guardprotocol::kCommandWaitMs + guardprotocol::kAnswerMs,
                              &got, after);
    if (a == Await::Word)
        return got.word == Word::Asked;
    if (a == Await::Timeout)
        replaceLocked(QStringLiteral("the shutdown guard did not answer within %1 s")
                          .arg((guardprotocol::kCommandWaitMs + guardprotocol::kAnswerMs) / 1000),
                      after);
    // Ended: the next watch arms a new one, asking at once.
    return false;
}

// Returns whether the power-off was accepted. It tries the live guard first, then a new guard,
// then the monitor's own service. A guard that has just finished without acceptance, as after a
// cancel, leads to no request and gives false.
bool ShutdownGuard::askNow()
{
    After after;
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Words that are already waiting are read first: the guard may have asked by itself in the
        // meantime, and a second request would then be needless.
        const Read r = m_connection ? readGuard(0, &after) : Read::Lost;
        if (m_accepted) {
            ok = true;
        } else if (r == Read::Alive) {
            // Set before anything can fail below, so that any replacement gets a deadline of 0.
            m_askDue = true;
            m_pingAt = m_now();
            Message got;
            // The ping shows within the short answer time whether the guard still reads its
            // channel, before the longer wait for the power-off's verdict begins.
            const Await pong = send(word(Word::Ping))
                ? awaitWord({Word::Pong}, guardprotocol::kAnswerMs, &got, &after)
                : Await::Timeout;
            // The guard may have reached its deadline during the wait and reported Asked instead
            // of the pong, so acceptance is tested before the pong.
            if (m_accepted) {
                ok = true;
            } else if (pong == Await::Word && send(word(Word::Ask))) {
                ok = awaitVerdictLocked(&after);
            } else {
                // A stopped guard is ended for good; the new one asks at once.
                const QString why = pong == Await::Ended
                    ? QStringLiteral("the shutdown guard ended before a power-off was accepted")
                    : QStringLiteral("the shutdown guard did not answer within %1 s").arg(guardprotocol::kAnswerMs / 1000);
                if (replaceLocked(why, &after))
                    ok = awaitVerdictLocked(&after);
                else if (m_cutAt > m_now())
                    ok = askItselfLocked(&after);
            }
        } else if (m_shutdown && !m_noGuard && m_cutAt > m_now()) {
            // The guard ended on the way (Lost): a new one asks at once.
            m_askDue = true;
            after.lines.push_back(QStringLiteral("the shutdown guard ended before a power-off was accepted; a new "
                                                 "one asks now"));
            after.unavailable = QStringLiteral("the shutdown guard ended before a power-off was accepted");
            // Read again, because the cut handed to the new guard is a remaining time and the
            // earlier steps may have waited.
            const qint64 now = m_now();
            if (spawnLocked(0, m_cutAt - now, &after))
                ok = awaitVerdictLocked(&after);
            else
                ok = askItselfLocked(&after);
        } else if (r != Read::Finished) {
            // No guard could be started (or none was armed): the monitor asks itself.
            ok = askItselfLocked(&after);
        }
        if (ok)
            m_accepted = true;
    }
    finish(after);
    return ok;
}

void ShutdownGuard::cancelSent()
{
    bool told = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set whether or not the word can be sent: a guard spawned later is told of the cancel by
        // spawnLocked, and cancelPending makes the exit wait for the verdict.
        m_cancelPending = true;
        told = send(word(Word::CancelSent));
    }
    if (told)
        serialLog(QStringLiteral("the shutdown guard waits for the cancel's verdict"));
}

// Withdraws what cancelSent announced, so that the exit no longer waits for a verdict. The result
// of the send is not needed: a lost guard is noticed by the next watch.
void ShutdownGuard::cancelUnsent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelPending = false;
    send(word(Word::CancelUnsent));
}

void ShutdownGuard::cancelTaken()
{
    After after;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Cleared before the guard is told, so that neither watch nor askNow asks for a shutdown
        // that the UPS has called off. Without a connection this is all there is to do.
        m_shutdown = false;
        m_noGuard = false;
        m_askDue = false;
        if (!m_connection) {
            m_cancelPending = false;
            return;
        }
        QString said;
        const bool told = send(word(Word::CancelTaken));
        // Cleared once the word is out: an exit hook that waits for it may end the process.
        m_cancelPending = false;
        if (!told) {
            // A close would read as "ask now": the guard keeps its channel and its
            // deadline, and the next shutdown or cancel finds it.
            m_shutdown = true;
            after.lines.push_back(
                QStringLiteral("the shutdown guard could not be told of the cancel; it stays armed"));
        } else {
            Message got;
            // Remembered before the wait, since a power-off accepted earlier must not be reported
            // as disarmed just because the guard now answers Down.
            const bool acceptedBefore = m_accepted;
            const Await a =
                awaitWord({Word::Down, Word::Asking, Word::Asked}, guardprotocol::kAnswerMs, &got, &after);
            if (a == Await::Word && got.word == Word::Down && !acceptedBefore)
                said = QStringLiteral("shutdown guard disarmed: the UPS took the cancel");
            else if (a == Await::Word || m_accepted)
                said = QStringLiteral("the UPS took the cancel, but the shutdown guard had already asked for the "
                                      "power-off");
            else if (a == Await::Ended)
                said = QStringLiteral("the UPS took the cancel; the shutdown guard had already ended");
            else
                said = QStringLiteral("shutdown guard told of the cancel; it did not answer within %1 s and stands "
                                      "down when it reads it")
                           .arg(guardprotocol::kAnswerMs / 1000);
            // The word is ahead of the close: the guard reads it first.
            dropConnection();
            after.lines.push_back(said);
            // Announced without a time, unlike in takeOver, which gives the instant the guard is
            // due.
            after.pending = true;
        }
    }
    finish(after);
}

// Reads atomics and takes no lock, so it does not wait while another thread holds m_mutex for an
// answer or a retry. Past the cut it is false, which keeps an exit from waiting for a verdict that
// no longer matters.
bool ShutdownGuard::cancelPending() const
{
    return m_cancelPending.load() && m_armed.load() && m_now() < m_cutAtAtomic.load();
}

// One step of the supervision, to be called repeatedly: an answer is looked for on a later call
// instead of being waited for. It waits only when the monitor has to ask for the power-off itself.
void ShutdownGuard::watch()
{
    After after;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = m_now();
        if (!m_connection) {
            // No guard could be armed: at the deadline the monitor asks itself.
            if (m_noGuard && m_shutdown && !m_accepted && now >= m_dueAt)
                askItselfLocked(&after);
        } else {
            const Read r = readGuard(0, &after);
            if (r == Read::Lost) {
                dropConnection();
                // One that gave up at its last try before the cut is not replaced.
                if (now + guardprotocol::kRetryMs > m_cutAt) {
                    // Closes the shutdown, so that askNow does not start a guard for it either.
                    m_shutdown = false;
                } else {
                    after.lines.push_back(QStringLiteral("the shutdown guard ended before a power-off was "
                                                         "accepted; a new one is armed for the same deadline"));
                    after.unavailable = QStringLiteral("the shutdown guard ended before a power-off was accepted");
                    // If no new guard starts and asking is already due, the monitor asks now. If
                    // it is not yet due, m_noGuard is set and a later call asks at m_dueAt.
                    if (!spawnLocked(dueLeft(now), m_cutAt - now, &after) && m_askDue)
                        askItselfLocked(&after);
                }
            } else if (r == Read::Alive) {
                if (m_pingAt < 0) {
                    // A ping that cannot go out counts as one unanswered.
                    send(word(Word::Ping));
                    // Holds the time of the one ping under way; take sets it back to -1 on the
                    // pong. A guard is replaced once more than kAnswerMs has passed, so exactly
                    // kAnswerMs still counts as in time.
                    m_pingAt = now;
                } else if (now - m_pingAt > guardprotocol::kAnswerMs) {
                    if (!replaceLocked(QStringLiteral("the shutdown guard did not answer within %1 s")
                                           .arg(guardprotocol::kAnswerMs / 1000),
                                       &after)
                        && m_noGuard && m_askDue) {
                        // Reached when the replacement could not be started and the deadline has
                        // come; past the cut replaceLocked fails without setting m_noGuard, and
                        // nothing is asked.
                        askItselfLocked(&after);
                    }
                }
            }
        }
    }
    finish(after);
}

// Adopts a guard that an earlier run left behind, with its deadline and any cancel it was told of.
// Does nothing while a connection is held, so the present guard is not displaced.
void ShutdownGuard::takeOver()
{
    After after;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_connection)
            return;
        std::string why;
        std::unique_ptr<GuardConnection> c = m_channel.connect(socketName(), &why);
        if (!c) {
            if (!why.empty() && !m_busyLogged)
                after.lines.push_back(QStringLiteral("a shutdown guard of this folder is not taken over: %1")
                                          .arg(fromStd(why)));
            // Keeps a repeated call from logging the same obstacle again. An empty reason clears
            // it, so a later obstacle is logged anew.
            m_busyLogged = !why.empty();
        } else {
            m_connection = std::move(c);
            Message hello;
            const Await a = awaitWord({Word::Hello, Word::Busy}, guardprotocol::kAnswerMs, &hello, &after);
            if (a == Await::Word && hello.word == Word::Busy) {
                if (!m_busyLogged)
                    after.lines.push_back(QStringLiteral("a shutdown guard of this folder is owned by another "
                                                         "monitor; it is left alone"));
                m_busyLogged = true;
                dropConnection();
            } else if (a == Await::Word && m_pid > 0 && hello.dueMs >= 0 && hello.dueMs <= hello.cutMs
                       && hello.cutMs <= guardprotocol::kMaxMs) {
                m_busyLogged = false;
                const qint64 now = m_now();
                // The hello carries remaining times, which are put on this monitor's clock: 45000
                // received at 200000 sets m_dueAt to 245000. They are accepted only when the due
                // time is not negative, not after the cut, and the cut is within kMaxMs.
                m_dueAt = now + hello.dueMs;
                m_cutAt = now + hello.cutMs;
                m_cutAtAtomic = m_cutAt;
                m_cancelPending = hello.cancelPending;
                m_askDue = false;
                m_noGuard = false;
                m_accepted = false;
                m_shutdown = true;
                m_armed = true;
                // Wall-clock time for the log and the signal only; the supervision keeps to
                // m_dueAt.
                const QDateTime at = QDateTime::currentDateTime().addMSecs(hello.dueMs);
                after.lines.push_back(QStringLiteral("a shutdown guard of an earlier run (pid %1) is taken over: it "
                                                     "asks for the power-off at %2 unless the UPS takes a cancel%3")
                                          .arg(m_pid)
                                          .arg(at.toString(QStringLiteral("hh:mm:ss")),
                                               hello.cancelPending
                                                   ? QStringLiteral("; a cancel it was told of awaits its verdict")
                                                   : QString()));
                after.pending = true;
                after.pendingAt = at;
            } else {
                // A connection that ended without an answer is dropped silently; a wrong or absent
                // answer on an open one is logged.
                if (a != Await::Ended)
                    after.lines.push_back(QStringLiteral("a shutdown guard of an earlier run answered what is no "
                                                         "state; it is not taken over"));
                dropConnection();
            }
        }
    }
    finish(after);
}

void ShutdownGuard::passBegins(const QDateTime &latestEnd)
{
    // Stored before the pass is marked as running, so that a reader who sees the mark finds this
    // pass's end. An invalid time is kept as 0, which passLatestEnd turns back into an invalid
    // one.
    m_latestEndMs = latestEnd.isValid() ? latestEnd.toMSecsSinceEpoch() : 0;
    m_passRunning = true;
}

void ShutdownGuard::passEnds()
{
    m_passRunning = false;
}

QDateTime ShutdownGuard::passLatestEnd() const
{
    const qint64 ms = m_latestEndMs.load();
    return ms ? QDateTime::fromMSecsSinceEpoch(ms) : QDateTime();
}

// A pending verdict comes first, since the guard must still hear how the cancel ended. With a pass
// running, no guard armed and nothing accepted, the monitor has to ask itself. With a guard armed
// it can just end, because the closing connection makes the guard ask.
ShutdownGuard::ExitStep ShutdownGuard::decideExit(bool verdictPending, bool passRunning, bool guardArmed,
                                                   bool accepted)
{
    if (verdictPending)
        return ExitStep::AwaitVerdict;
    if (passRunning && !guardArmed && !accepted)
        return ExitStep::AskItself;
    return ExitStep::JustEnd;
}

ShutdownGuard::ExitStep ShutdownGuard::exitStep() const
{
    return decideExit(cancelPending(), passRunning(), isArmed(), m_accepted.load());
}

// A single attempt for the exit path, without the lock, retries or signals. An empty result means
// accepted, so a refusal without a text is given one.
QString ShutdownGuard::askOnceAtExit()
{
    if (!m_powerOff)
        return QStringLiteral("no power-off service");
    QString error;
    if (m_powerOff->powerOff(&error)) {
        m_accepted = true;
        return QString();
    }
    return error.isEmpty() ? QStringLiteral("refused") : error;
}
