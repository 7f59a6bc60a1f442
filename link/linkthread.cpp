/*
 * Runs the polling thread: it opens the link, polls once a second and closes the port when the
 * event loop ends. Each tick lets the guard look first, follows a changed port name or device
 * mode, and then either executes a queued command or sends one query of a six-step cycle. The poll
 * methods return 1 for a good step, 0 for a failed one and -1 for one that does not count. Two
 * failures with no good step between them drop the link and restart the cycle.
 */
#include "link/linkthread.h"

#include <QReadLocker>
#include <QTimer>

#include "battery/battbridge.h"
#include "core/devicemode.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/upsrecords.h"
#include "power/shutdownguard.h"

LinkThread::LinkThread(ShutdownGuard *guard, QObject *parent)
    : QThread(parent)
    , m_commands(m_exchange, guard)
    , m_guard(guard)
{
    setObjectName(QStringLiteral("link"));
    BattEstimatorIo.phaseFamily = 0;
    BattEstimatorIo.blLevel = 0;
    BattEstimatorIo.blValid = false;
    buildCommandFrames();
    // The parts reach the thread's signals and one another through these alone.
    m_exchange.setComPortProblemHandler(
        [this](const QString &port, const QString &text) { emit comPortProblem(port, text); });
    // The handlers capture this and are called from the polling, so the signals are emitted on the
    // worker thread.
    m_commands.setLogIdHandler([this](int logId) { emit sigLogId(logId); });
    m_queries.setShutdownActiveHandler([this](int bit) { m_commands.noteShutdownActive(bit); });
    // The guard belongs to the UPS's port: only the monitor that opened it takes one over.
    m_exchange.setUpsOpenedHandler([this] {
        if (m_guard)
            m_guard->takeOver();
    });
}

LinkThread::~LinkThread()
{
    // Covers an object whose run never started. A QThread must not be destroyed while it runs, so
    // stopAndWait comes first.
    closeTransports();
}

void LinkThread::stopAndWait()
{
    // Has to be called from another thread. A tick in progress finishes before the loop ends, so
    // the wait can last as long as a running query.
    exit(0);
    wait();
}

void LinkThread::run()
{
    startLink();
    QTimer timer;
    timer.setInterval(1000);
    // The timer belongs to the worker, but this object lives in the thread that created it.
    // Without the direct connection the ticks would be queued to that thread and the port used
    // there.
    connect(&timer, &QTimer::timeout, this, &LinkThread::threadTimer, Qt::DirectConnection);
    // The first poll goes out at once, not a second late; the timer takes over from it.
    timer.start();
    threadTimer();
    exec();
    // The port's notifiers belong to this thread: close it here, not in the GUI thread.
    closeTransports();
}

void LinkThread::startLink()
{
    buildCommandFrames();
    const CommConfig comm = commConfig.snapshot();
    const QString name = comm.ComName;
    const int type = comm.DeviceComMode;
    // An unknown mode leaves the family as it was.
    if (isDeviceMode(type))
        BattEstimatorIo.phaseFamily = int(phaseFamilyOf(type));
    // The status items may come from another port or UPS: they count again once read.
    m_state.startConnecting(BattEstimatorIo.phaseFamily == int(PhaseFamily::Single));
    // A failed open is retried by the next send.
    if (usesComPort(type))
        m_exchange.openComPort();
    else if (usesUsbHid(type))
        m_exchange.openUsbHid();
    // Remembering mode and name here keeps the first tick from seeing a change and opening the
    // port again.
    lastDeviceComMode = type;
    lastComName = name;
}

void LinkThread::closeTransports()
{
    m_exchange.closeComPort();
    m_exchange.closeUsbHid();
}

void LinkThread::buildCommandFrames()
{
    m_exchange.buildCommandFrames();
    failureCount = 0;
}

void LinkThread::threadTimer()
{
    // Comes before every early return, so a queued command does not hold up the guard.
    if (m_guard)
        m_guard->watch();
    const CommConfig comm = commConfig.snapshot();
    const QString name = comm.ComName;
    const int type = comm.DeviceComMode;

    if (name != lastComName) {
        if (usesComPort(type))
            m_exchange.openComPort();
        lastComName = name;
        if (isSinglePhase(type))
            m_state.resetSinglePhaseData();
        else
            m_state.resetThreePhaseData();
        // Old values are gone, so the cycle starts again at the status or readings query, and
        // failures of the old port do not count against the new one.
        step = 0;
        failureCount = 0;
    }

    if (type != lastDeviceComMode) {
        if (isDeviceMode(type))
            BattEstimatorIo.phaseFamily = int(phaseFamilyOf(type));
        if (usesComPort(type)) {
            // The other transport is closed before the new one is opened.
            m_exchange.closeUsbHid();
            m_exchange.openComPort();
        } else if (usesUsbHid(type)) {
            m_exchange.closeComPort();
            m_exchange.openUsbHid();
        }
        const PhaseFamily family = PhaseFamily(BattEstimatorIo.phaseFamily.load());
        // The family is read back rather than derived from the mode, so an unknown mode clears the
        // record of the family used last.
        if (family == PhaseFamily::Single)
            m_state.resetSinglePhaseData();
        else if (family == PhaseFamily::Three)
            m_state.resetThreePhaseData();
        lastDeviceComMode = type;
        step = 0;
        failureCount = 0;
    }

    bool commandWaiting;
    {
        // The lock covers only the look at the queue; it is released before the command runs.
        QReadLocker lock(&UpsCommandQueue.lock);
        commandWaiting = !UpsCommandQueue.items.isEmpty();
    }
    if (commandWaiting) {
        m_commands.executeQueuedCommand(type);
        // The step does not advance, so the query that was due is postponed to a later tick, not
        // skipped.
        return;
    }

    battUpdateInputs();
    // While a cancel's verdict is awaited every tick reads the status (Q1), so that the
    // guard stands down at the first reply that shows the cancel taken.
    const bool verdictAwaited = m_guard && m_guard->cancelPending();
    // Step 0 is the single-phase Q1 and step 2 the three-phase one, the replies that carry the
    // shutdown bit. The step counter itself keeps advancing meanwhile.
    const int sphStep = verdictAwaited ? 0 : step;
    const int tphStep = verdictAwaited ? 2 : step;
    bool ran = true;
    int result = -1;
    switch (DeviceMode(type)) {
    case DeviceMode::SinglePhaseCom: result = pollSinglePhaseStep(sphStep, ComTypeCom); break;
    case DeviceMode::ThreePhaseCom: result = pollThreePhaseStep(tphStep, ComTypeCom); break;
    case DeviceMode::SinglePhaseUsb: result = pollSinglePhaseStep(sphStep, ComTypeUsb); break;
    case DeviceMode::ThreePhaseUsb: result = pollThreePhaseStep(tphStep, ComTypeUsb); break;
    case DeviceMode::RezaVud: result = pollMegaStep(step); break;
    default: ran = false; break;
    }

    if (ran) {
        if (result == 1) {
            failureCount = 0;
        } else if (result == 0) {
            // Uncounted steps neither add to nor clear the count. In the single-phase cycle a
            // failed Q1 at step 0 sets it to 1, F at step 1 changes nothing, and a failed BL at
            // step 2 drops the link.
            if (failureCount + 1 <= 1) {
                failureCount = 1;
            } else {
                failureCount = 0;
                // The increment at the end turns -1 into 0, so the next poll begins the cycle
                // anew.
                step = -1;
                const PhaseFamily family = PhaseFamily(BattEstimatorIo.phaseFamily.load());
                if (family == PhaseFamily::Single) {
                    // The loss is recorded before the values are cleared. The reset also withdraws
                    // the readings flag, so a good BL reply alone cannot raise the link again.
                    m_state.setSphCommState(CommLost);
                    m_state.resetSinglePhaseData();
                } else if (family == PhaseFamily::Three) {
                    m_state.setTphCommState(CommLost);
                    m_state.resetThreePhaseData();
                } else {
                    step = 0;
                    return;
                }
            }
        }
    }

    step = step + 1;
    // The counter runs from 0 to 5 for every mode, also those with fewer distinct queries.
    if (step > 5)
        step = 0;
}

int LinkThread::pollSinglePhaseStep(int stepIndex, ComType comType)
{
    switch (stepIndex) {
    case 1:
        m_queries.GetFCommandData(comType);
        return -1;
    case 2:
        if (m_queries.GetBLCommandData(comType)) {
            m_state.raiseSphLink(false);
            return 1;
        }
        serialLog(QStringLiteral("GetBLCommandData battery failure"));
        return 0;
    case 3:
        m_queries.GetICommandData(comType, 0);
        return -1;
    default:
        if (m_queries.GetQ1CommandData(comType)) {
            m_state.raiseSphLink(true);
            return 1;
        }
        serialLog(QStringLiteral("GetAndSaveSphUPSAlarm battery failure"));
        return 0;
    }
}

int LinkThread::pollThreePhaseStep(int stepIndex, ComType comType)
{
    switch (stepIndex) {
    case 1:
        if (m_queries.GetG2CommandData(comType)) {
            // Edges are scanned here because G2 brings most of the status items; G1 and G3 raise
            // the link without a scan.
            m_state.raiseTphLink(true);
            return 1;
        }
        return 0;
    case 2:
        // Without G1 on this link the status items wait: their edges are found by the
        // first scan after the link is up.
        if (m_queries.ThGetQ1CommandData(comType)) {
            if (m_state.raiseTphLink(false))
                m_state.saveTphStatusEvents();
            return 1;
        }
        return 0;
    case 3:
        if (m_queries.GetG3CommandData(comType)) {
            m_state.raiseTphLink(false);
            return 1;
        }
        return 0;
    case 4:
        m_queries.GetGFCommandData(comType);
        return -1;
    case 5:
        m_queries.GetICommandData(comType, 1);
        return -1;
    // Step 0 is G1, the reply that makes the three-phase readings current; until it has been read,
    // the other steps count as good but do not raise the link.
    default:
        if (m_queries.GetG1CommandData(comType)) {
            m_state.raiseTphLink(false);
            return 1;
        }
        return 0;
    }
}

int LinkThread::pollMegaStep(int stepIndex)
{
    switch (stepIndex) {
    case 1:
        m_queries.MegaUsbGetDataParsing(RezaQueryIndex::F);
        return -1;
    case 2:
        if (m_queries.MegaUsbGetDataParsing(RezaQueryIndex::BL)) {
            m_state.raiseSphLink(false);
            return 1;
        }
        return 0;
    case 3:
        m_queries.MegaUsbGetDataParsing(RezaQueryIndex::I);
        return -1;
    default:
        // Follows the single-phase cycle and fills the same record, but reads each reply as a
        // string at a fixed index.
        if (m_queries.MegaUsbGetDataParsing(RezaQueryIndex::Q1)) {
            m_state.raiseSphLink(true);
            return 1;
        }
        return 0;
    }
}
