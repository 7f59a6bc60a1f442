#pragma once

#include "link/battestimator.h"

#include <QThread>

#include <atomic>

// What the battery thread keeps from one pass to the next.
struct BattThreadState {
    static constexpr int PublishPasses = 5;
    static constexpr int StorePasses = 3000;

    BattEstimator estimator;
    int publishCountdown = PublishPasses;
    int storeCountdown = StorePasses;
};

// Start of the loop: the estimator starts from the saved state (whether or not
// estimation is on), the on-battery flag is cleared and the estimation switch copied.
void battThreadBegin(BattThreadState &state);
// One 20 ms pass: while estimation is on, steps the estimator, publishes every fifth
// pass and stores the estimator's state every 3000th. Returns whether estimation is on.
bool battThreadPass(BattThreadState &state);
// Stores charge, health and counter in the battery settings and in param.ini.
void battStoreState(int soc, int soh, int counter);

// The battery thread: steps the estimator every 20 ms while estimation is on.
class batt_thread : public QThread {
    Q_OBJECT
public:
    explicit batt_thread(QObject *parent = nullptr);
    ~batt_thread() override;
    void stop();

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
};
