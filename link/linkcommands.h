#pragma once

#include <functional>

#include <QtGlobal>

class LinkExchange;
class ShutdownClock;
class ShutdownGuard;

// The UPS control commands of the link: takes the oldest queued command and sends it
// over the transport of the configured UPS type, posts its event, runs the computer's
// shutdown for the output-off commands (one per minute), and follows a cancel until the
// UPS shows that it took it.
//
// Used by the communication thread's worker only, or by tests while no thread runs.
class LinkCommands final {
public:
    // Told the result event (83..94) of an auto start-up/shutdown setting.
    using LogIdHandler = std::function<void(int logId)>;

    // guard: the shutdown guard the power-off shutdowns arm and the cancels tell; none
    // (tests) leaves the power-off to the monitor alone.
    explicit LinkCommands(LinkExchange &exchange, ShutdownGuard *guard = nullptr);

    void setLogIdHandler(LogIdHandler handler);

    // Takes the oldest queued command and executes it; true when one was taken.
    bool executeQueuedCommand(int deviceComMode);
    // The clock of the one-shutdown-per-minute rule and of the closing pass the link runs
    // (none: the system's). Tests put in one that moves on without sleeping; it must
    // outlive every pass run with it.
    void setShutdownClock(ShutdownClock *clock) { m_shutdownClock = clock; }
    // Control command senders, one per transport; each takes the six command fields and
    // tells whether the command's bytes went out.
    bool sendComControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime, int enable);
    bool sendUsbControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime, int enable);
    bool sendMegaControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime, int enable);
    // The shutdown-active bit of an accepted Q1 reply: after a cancel went out, the first
    // 0 until the guard's last second tells that the UPS took it and the guard stands down.
    void noteShutdownActive(int bit);
    // An auto start-up/shutdown setting over COM; its result goes out as event and logId.
    void sendOutletCommand(int subtype, int loadpercent, int delaytime, int enable);

private:
    LinkExchange &m_exchange;
    ShutdownGuard *m_guard = nullptr;
    LogIdHandler m_logId;
    ShutdownClock *m_shutdownClock = nullptr;
    // When the last shutdown was on that clock (its output-off frame, or its power-off
    // when it asked for one); none before any.
    bool m_shutdownRan = false;
    qint64 m_shutdownAtMs = 0;
    // The UPS's replies after a cancel said "shutdown active", and that was logged.
    bool m_stillActiveLogged = false;
};
