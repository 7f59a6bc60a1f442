#pragma once

#include <functional>

#include <QThread>

#include "battery/battestimator.h"
#include "core/stopflag.h"

// What the battery thread keeps from one pass to the next.
struct BattThreadState {
    static constexpr int kPublishPasses = 5;
    static constexpr int kStorePasses = 3000;
    static constexpr int kPassMs = 20;
    // A wake that finds more passes due than this follows a stall (a stopped or starved
    // process): the rest are dropped, as a loop that paused itself between passes would
    // have lost them, rather than run in one burst on the inputs of the moment. (The
    // monotonic clock stands still while the machine is suspended.)
    static constexpr int kMaxCatchUpPasses = 150;

    BattEstimator estimator;
    int publishCountdown = kPublishPasses;
    int storeCountdown = kStorePasses;
    // Passes accounted for on the thread's clock, run or dropped.
    qint64 clockPasses = 0;
};

// Start of the loop: the estimator starts from the saved state (whether or not
// estimation is on), the on-battery flag is cleared and the estimation switch copied.
void battThreadBegin(BattThreadState &state);
// One 20 ms pass: while estimation is on, steps the estimator, publishes every fifth
// pass and stores the estimator's state every 3000th. Returns whether estimation is on.
bool battThreadPass(BattThreadState &state);
// Runs in order the passes that fell due by elapsedMs on the thread's clock (pass n
// falls due at (n - 1) x 20 ms), at most kMaxCatchUpPasses of them; afterPass, when
// given, sees the number of each pass run. Once a pass finds estimation off, the rest
// are only counted: they would do nothing. Returns the number of passes run.
int battThreadCatchUp(BattThreadState &state, qint64 elapsedMs,
                      const std::function<void(qint64 pass)> &afterPass = {});
// Stores charge, health and counter in the battery settings and in param.ini.
void battStoreState(int soc, int soh, int counter);

// The battery thread: steps the estimator every 20 ms of its clock while estimation is
// on. The estimator's results depend only on the number of steps and their inputs, and
// the inputs change at most once a second, so the thread wakes once a second and runs
// the steps that fell due since, rather than waking for each. All steps of one wake see
// the inputs of that moment. While estimation is off it sleeps until wake() or a stop,
// and takes up the steps from then.
class BatteryThread : public QThread {
    Q_OBJECT
public:
    explicit BatteryThread(QObject *parent = nullptr);
    ~BatteryThread() override;
    void stop();
    // A running thread asleep while estimation was off looks again (any thread; call it
    // after turning estimation on).
    static void wake();
    // stop, then waits; does nothing while the thread is not running, so that a later
    // start is not ended by a stop left over.
    void stopAndWait();
    // How long it waits between wakes while estimation is on; before start (tests).
    void setWakeMs(int ms) { m_wakeMs = ms; }

protected:
    void run() override;

private:
    int m_wakeMs = 1000;
    StopFlag m_stop;   // its wait is cut short by stop
};
