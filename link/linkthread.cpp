#include "link/linkthread.h"

#include <QReadLocker>
#include <QTimer>
#include <QWriteLocker>

#include "battery/battbridge.h"
#include "core/devicemode.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/upsrecords.h"
#include "link/comport.h"

LinkThread::LinkThread(QObject *parent)
    : QThread(parent)
    , m_comLockFolder(QString::fromLatin1(ComPort::kLockFolder))
{
    setObjectName(QStringLiteral("link"));
    BattEstimatorIo.phaseFamily = 0;
    BattEstimatorIo.blLevel = 0;
    BattEstimatorIo.blValid = false;
    buildCommandFrames();
}

LinkThread::~LinkThread()
{
    closeComPort();
    closeUsbHid();
}

void LinkThread::stopAndWait()
{
    exit(0);
    wait();
}

void LinkThread::run()
{
    startLink();
    QTimer timer;
    timer.setInterval(1000);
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
    if (isDeviceMode(type))
        BattEstimatorIo.phaseFamily = int(phaseFamilyOf(type));
    // The status items may come from another port or UPS: they count again once read.
    if (BattEstimatorIo.phaseFamily == int(PhaseFamily::Single)) {
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.setCommState(CommConnecting);
        sphUpsData.statusCurrent = false;
        sphUpsData.readingsCurrent = false;
    } else {
        m_tphG2Read = false;
        m_tphQ1Read = false;
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.setCommState(CommConnecting);
        tphUpsData.statusCurrent = false;
        tphUpsData.readingsCurrent = false;
        tphUpsData.phasesCurrent = false;
    }
    // A failed open is retried by the next send.
    if (usesComPort(type))
        openComPort();
    else if (usesUsbHid(type))
        openUsbHid();
    lastDeviceComMode = type;
    lastComName = name;
}

void LinkThread::closeTransports()
{
    closeComPort();
    closeUsbHid();
}

void LinkThread::setReplyWindow(int ms)
{
    m_replyWindowMs = ms;
}

void LinkThread::buildCommandFrames()
{
    comFrames = {QByteArray("Q1\r"), QByteArray("F\r"), QByteArray("I\r"), QByteArray("G1\r"),
                 QByteArray("G2\r"), QByteArray("G3\r"), QByteArray("GF\r"), QByteArray("BL\r")};
    failureCount = 0;
}

void LinkThread::threadTimer()
{
    const CommConfig comm = commConfig.snapshot();
    const QString name = comm.ComName;
    const int type = comm.DeviceComMode;

    if (name != lastComName) {
        if (usesComPort(type))
            openComPort();
        lastComName = name;
        if (isSinglePhase(type))
            resetSinglePhaseData();
        else
            resetThreePhaseData();
        step = 0;
        failureCount = 0;
    }

    if (type != lastDeviceComMode) {
        if (isDeviceMode(type))
            BattEstimatorIo.phaseFamily = int(phaseFamilyOf(type));
        if (usesComPort(type)) {
            closeUsbHid();
            openComPort();
        } else if (usesUsbHid(type)) {
            closeComPort();
            openUsbHid();
        }
        const PhaseFamily family = PhaseFamily(BattEstimatorIo.phaseFamily.load());
        if (family == PhaseFamily::Single)
            resetSinglePhaseData();
        else if (family == PhaseFamily::Three)
            resetThreePhaseData();
        lastDeviceComMode = type;
        step = 0;
        failureCount = 0;
    }

    bool commandWaiting;
    {
        QReadLocker lock(&UpsCommandQueue.lock);
        commandWaiting = !UpsCommandQueue.items.isEmpty();
    }
    if (commandWaiting) {
        executeQueuedCommand(type);
        return;
    }

    battUpdateInputs();
    bool ran = true;
    int result = -1;
    switch (DeviceMode(type)) {
    case DeviceMode::SinglePhaseCom: result = pollSinglePhaseStep(step, ComTypeCom); break;
    case DeviceMode::ThreePhaseCom: result = pollThreePhaseStep(step, ComTypeCom); break;
    case DeviceMode::SinglePhaseUsb: result = pollSinglePhaseStep(step, ComTypeUsb); break;
    case DeviceMode::ThreePhaseUsb: result = pollThreePhaseStep(step, ComTypeUsb); break;
    case DeviceMode::RezaVud: result = pollMegaStep(step); break;
    default: ran = false; break;
    }

    if (ran) {
        if (result == 1) {
            failureCount = 0;
        } else if (result == 0) {
            if (failureCount + 1 <= 1) {
                failureCount = 1;
            } else {
                failureCount = 0;
                step = -1;
                const PhaseFamily family = PhaseFamily(BattEstimatorIo.phaseFamily.load());
                if (family == PhaseFamily::Single) {
                    setSphCommState(CommLost);
                    resetSinglePhaseData();
                } else if (family == PhaseFamily::Three) {
                    setTphCommState(CommLost);
                    resetThreePhaseData();
                } else {
                    step = 0;
                    return;
                }
            }
        }
    }

    step = step + 1;
    if (step > 5)
        step = 0;
}

namespace {
template <typename Record>
bool readingsCurrentOf(Record &record)
{
    QReadLocker lock(&record.lock);
    return record.readingsCurrent;
}
} // namespace

// A UPS that answers only the side queries (or a line that echoes garbage of the right
// length) must not look connected: the link is up only once the main status reply has
// been read on it. The side steps still count as good.
void LinkThread::raiseSphLink(bool withEdges)
{
    if (!readingsCurrentOf(sphUpsData))
        return;
    if (withEdges)
        GetAndSaveSphUPSAlarm(CommOk);
    else
        setSphCommState(CommOk);
}

void LinkThread::raiseTphLink(bool withEdges)
{
    if (!readingsCurrentOf(tphUpsData))
        return;
    if (withEdges)
        setTphCommStateAndEvents(CommOk);
    else
        setTphCommState(CommOk);
}

int LinkThread::pollSinglePhaseStep(int stepIndex, ComType comType)
{
    switch (stepIndex) {
    case 1:
        GetFCommandData(comType);
        return -1;
    case 2:
        if (GetBLCommandData(comType)) {
            raiseSphLink(false);
            return 1;
        }
        serialLog(QStringLiteral("GetBLCommandData battery failure"));
        return 0;
    case 3:
        GetICommandData(comType, 0);
        return -1;
    default:
        if (GetQ1CommandData(comType)) {
            raiseSphLink(true);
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
        if (GetG2CommandData(comType)) {
            raiseTphLink(true);
            return 1;
        }
        return 0;
    case 2:
        // Without G1 on this link the status items wait: their edges are found by the
        // first scan after the link is up.
        if (ThGetQ1CommandData(comType)) {
            if (readingsCurrentOf(tphUpsData)) {
                setTphCommState(CommOk);
                saveTphStatusEvents();
            }
            return 1;
        }
        return 0;
    case 3:
        if (GetG3CommandData(comType)) {
            raiseTphLink(false);
            return 1;
        }
        return 0;
    case 4:
        GetGFCommandData(comType);
        return -1;
    case 5:
        GetICommandData(comType, 1);
        return -1;
    default:
        if (GetG1CommandData(comType)) {
            raiseTphLink(false);
            return 1;
        }
        return 0;
    }
}

int LinkThread::pollMegaStep(int stepIndex)
{
    switch (stepIndex) {
    case 1:
        MegaUsbGetDataParsing(13);
        return -1;
    case 2:
        if (MegaUsbGetDataParsing(243)) {
            raiseSphLink(false);
            return 1;
        }
        return 0;
    case 3:
        MegaUsbGetDataParsing(12);
        return -1;
    default:
        if (MegaUsbGetDataParsing(3)) {
            raiseSphLink(true);
            return 1;
        }
        return 0;
    }
}
