#include "link/linkcommands.h"

#include <algorithm>

#include <QReadLocker>
#include <QWriteLocker>

#include "core/devicemode.h"
#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "link/commandframes.h"
#include "link/linkexchange.h"
#include "power/shutdownclock.h"
#include "power/shutdownguard.h"
#include "power/shutdownwindows.h"

namespace {

// The commands that turn the UPS output off, and may shut the computer down with it.
// OFFOutputFlag and DelayOFFTime as they are now; read only for the output-off
// commands, so that a change made after queuing takes effect.
ControlCommandPlan planWithSettings(int type, int minutes)
{
    bool offOutput = false;
    int delayOff = 0;
    if (isOutputOffCommand(type)) {
        const SysConfig sys = sysConfig.snapshot();
        offOutput = sys.OFFOutputFlag;
        delayOff = sys.DelayOFFTime;
    }
    return planControlCommand(type, minutes, offOutput, delayOff);
}

} // namespace

LinkCommands::LinkCommands(LinkExchange &exchange, ShutdownGuard *guard)
    : m_exchange(exchange)
    , m_guard(guard)
{
}

void LinkCommands::setLogIdHandler(LogIdHandler handler)
{
    m_logId = std::move(handler);
}

bool LinkCommands::executeQueuedCommand(int deviceComMode)
{
    UpsCommand c;
    {
        QWriteLocker lock(&UpsCommandQueue.lock);
        if (UpsCommandQueue.items.isEmpty())
            return false;
        c = UpsCommandQueue.items.takeFirst();
    }

    ShutdownClock &clock = m_shutdownClock ? *m_shutdownClock : systemShutdownClock();
    const bool shutdownCommand = isOutputOffCommand(c.type);
    int upsDelayMinutes = 0;   // the delay of the output-off frame sent, 0 for none
    bool shutDown = false;
    if (shutdownCommand) {
        {
            QReadLocker lock(&sysConfig.lock);
            shutDown = sysConfig.ShutDownFlag;
        }
        const ControlCommandPlan plan = planWithSettings(c.type, c.minutes);
        if (plan.send || shutDown) {
            // One shutdown per minute: a second one due meanwhile (two schedule entries of
            // one minute, a schedule and a mains failure) would send a second frame and
            // run a second pass over the first one's record.
            const qint64 sinceMs = clock.elapsedMs() - m_shutdownAtMs;
            if (m_shutdownRan && sinceMs < 60000) {
                serialLog(QStringLiteral("shutdown command (type %1) dropped: another shutdown ran %2 s ago")
                              .arg(c.type)
                              .arg(sinceMs / 1000));
                return true;
            }
            m_shutdownRan = true;
            m_shutdownAtMs = clock.elapsedMs();
        }
        if (plan.send && isDeviceMode(deviceComMode))
            upsDelayMinutes = plan.delayOff;
        // From here on the computer is to power off whatever becomes of this process: the
        // guard asks for it in time (before the UPS cuts the power after a frame, or its
        // battery runs down) if nobody else has.
        if (shutDown && m_guard) {
            m_guard->arm(powerOffDueMs(upsDelayMinutes), powerOffLastTryMs(upsDelayMinutes),
                         upsDelayMinutes > 0 ? ShutdownGuard::Deadline::Replace : ShutdownGuard::Deadline::Sooner);
        }
    }

    // The guard hears of a cancel before it goes out: whoever sees the frame on the wire
    // and ends the monitor then finds the verdict awaited.
    const bool cancel = c.type == int(UpsCommandType::CancelShutdown) && isDeviceMode(deviceComMode)
        && DeviceMode(deviceComMode) != DeviceMode::RezaVud;
    if (cancel && m_guard)
        m_guard->cancelSent();
    bool sent = false;
    switch (DeviceMode(deviceComMode)) {
    case DeviceMode::SinglePhaseCom:
    case DeviceMode::ThreePhaseCom:
        sent = sendComControlCommand(c.type, c.minutes, c.subtype, c.loadpercent, c.delaytime, c.enable);
        break;
    case DeviceMode::SinglePhaseUsb:
    case DeviceMode::ThreePhaseUsb:
        sent = sendUsbControlCommand(c.type, c.minutes, c.subtype, c.loadpercent, c.delaytime, c.enable);
        break;
    case DeviceMode::RezaVud:
        sent = sendMegaControlCommand(c.type, c.minutes, c.subtype, c.loadpercent, c.delaytime, c.enable);
        break;
    default:
        break;
    }

    // A cancel that went out takes back the output-off: a shutdown asked after it is a new
    // one, not a repeat within the minute. The guard stands down only once the UPS's next
    // status shows it took the cancel.
    if (c.type == int(UpsCommandType::CancelShutdown)) {
        if (sent)
            m_shutdownRan = false;
        else if (cancel && m_guard)
            m_guard->cancelUnsent();
        if (!sent && m_guard && m_guard->isArmed()) {
            serialLog(DeviceMode(deviceComMode) == DeviceMode::RezaVud
                          ? QStringLiteral("cancel not sent: this link has no cancel command; the shutdown guard "
                                           "stays armed")
                          : QStringLiteral("cancel not sent to the UPS; the shutdown guard stays armed"));
        }
    }

    // Whether or not the UPS was told anything: the computer goes down when asked to.
    if (shutdownCommand && shutDown) {
        PostEvent(ShutdownOsEventCode);
        // Blocks this tick until the windows are closed and the power-off is asked for;
        // after an output-off frame the pass ends in time for the UPS's delay.
        shutdownWindows(clock, isDeviceMode(deviceComMode) ? upsDelayMinutes : 0, m_guard);
        // The minute counts from the power-off: commands queued while the pass ran are
        // the ones to drop.
        m_shutdownRan = true;
        m_shutdownAtMs = clock.elapsedMs();
    }
    return true;
}

bool LinkCommands::sendComControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime,
                                         int enable)
{
    if (type == int(UpsCommandType::OutletSetting)) {
        sendOutletCommand(subtype, loadpercent, delaytime, enable);
        return true;
    }
    const ControlCommandPlan plan = planWithSettings(type, minutes);
    if (!plan.send)
        return false;
    // No reply is awaited; the event records that the command was issued.
    const bool sent = m_exchange.comSend(comControlFrame(plan));
    PostEvent(plan.event);
    return sent;
}

void LinkCommands::noteShutdownActive(int bit)
{
    // A UPS may clear the bit some replies after it took the cancel: each reply is read
    // until the guard's last second.
    if (!m_guard || !m_guard->cancelPending()) {
        m_stillActiveLogged = false;
        return;
    }
    if (bit == 0) {
        m_stillActiveLogged = false;
        m_guard->cancelTaken();
    } else if (!m_stillActiveLogged) {
        m_stillActiveLogged = true;
        serialLog(QStringLiteral("the UPS still reports shutdown active after the cancel; the shutdown guard stays "
                                 "armed and the next replies are watched"));
    }
}

void LinkCommands::sendOutletCommand(int subtype, int loadpercent, int delaytime, int enable)
{
    if (subtype < int(OutletSubtype::StartupSwitch) || subtype > int(OutletSubtype::ShutdownDelay))
        return;
    const QByteArray frame = outletFrame(subtype, loadpercent, delaytime, enable);
    bool acknowledged = false;
    if (frame.isEmpty()) {
        // A value the digits cannot carry would set the UPS to something nobody asked for.
        serialLog(QStringLiteral("auto setting %1 refused: value out of range (load %2, delay %3, enable %4)")
                      .arg(subtype)
                      .arg(loadpercent)
                      .arg(delaytime)
                      .arg(enable));
    } else if (m_exchange.comSend(frame)) {
        acknowledged = m_exchange.comReceive(4).contains("ACK");
    }
    const int code = outletResultEvent(subtype, acknowledged);
    PostEvent(code);
    if (m_logId)
        m_logId(code);
}

// The USB senders build their bytes here; hidWriteReport and megaGetString carry them.

bool LinkCommands::sendUsbControlCommand(int type, int minutes, int, int, int, int)
{
    // Auto settings are not carried over USB: dropped without an event.
    if (type == int(UpsCommandType::OutletSetting))
        return false;
    const ControlCommandPlan plan = planWithSettings(type, minutes);
    if (!plan.send)
        return false;
    const ControlReport bytes = usbControlReport(plan);
    LinkExchange::HidReport report;
    std::copy(bytes.begin(), bytes.end(), report.begin());
    const bool sent = m_exchange.hidWriteReport(report);
    PostEvent(plan.event);
    return sent;
}

bool LinkCommands::sendMegaControlCommand(int type, int minutes, int, int, int, int)
{
    if (type == int(UpsCommandType::OutletSetting))
        return false;
    const ControlCommandPlan plan = planWithSettings(type, minutes);
    const MegaControlRequest request = megaControlRequest(plan);
    if (!request.send)
        return false;
    // The request carries the command; its answer tells nothing of it.
    m_exchange.megaGetString(request.index, request.length);
    PostEvent(plan.event);
    return true;
}
