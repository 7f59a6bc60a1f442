#pragma once

#include <QDateTime>
#include <QtGlobal>

// The clock and the waits of the closing pass before a shutdown, shared by the pass and
// the save-prompt thread; tests put a clock in its place that moves on without sleeping.
class ShutdownClock {
public:
    virtual ~ShutdownClock() = default;
    // Monotonic milliseconds from an arbitrary start.
    virtual qint64 elapsedMs() = 0;
    virtual void sleepMs(qint64 ms) = 0;
    virtual QDateTime localNow() = 0;
};

class SystemShutdownClock final : public ShutdownClock {
public:
    SystemShutdownClock();
    qint64 elapsedMs() override;
    void sleepMs(qint64 ms) override;
    QDateTime localNow() override;

private:
    qint64 m_start;
};

// The system's clock of the shutdown road, one for the program: the link's one-shutdown-
// per-minute rule and the closing pass read it. Never destroyed: a save-prompt run that
// outlasted its wait may still read it while the program ends.
ShutdownClock &systemShutdownClock();
