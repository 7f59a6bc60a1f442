#include "battery/batterythread.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QWriteLocker>

#include "battery/battbridge.h"
#include "core/apppaths.h"
#include "core/logging.h"
#include "core/paramkeys.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"
#include "core/wakesignal.h"

namespace {
// wake() and stop() rouse a thread asleep while estimation is off.
WakeSignal &wakeSignal()
{
    // Never destroyed: an exit() off the orderly end must not tear it down under a
    // waiting thread.
    static WakeSignal *w = new WakeSignal;
    return *w;
}
} // namespace

void battThreadBegin(BattThreadState &state)
{
    const BatteryParam settings = batteryParamSnapshot();
    state.estimator.battEstimatorInit(battSettingsInputs(settings));
    state.publishCountdown = BattThreadState::kPublishPasses;
    state.storeCountdown = BattThreadState::kStorePasses;
    state.clockPasses = 0;
    BattEstimatorIo.onBattery = 0;
    BattEstimatorIo.estimateEnabled = settings.Battflag;
}

bool battThreadPass(BattThreadState &state)
{
    const BatteryParam settings = batteryParamSnapshot();
    BattEstimatorIo.estimateEnabled = settings.Battflag;
    if (!settings.Battflag)
        return false;

    --state.publishCountdown;
    --state.storeCountdown;

    state.estimator.battEstimatorTick(battCollectInputs(settings));

    if (state.publishCountdown <= 0) {
        state.estimator.battEstimatorPeriodic();
        BattEstimatorIo.socEstimate = state.estimator.battGetSoc();
        BattEstimatorIo.remainEstimate = state.estimator.battGetRemainTime();
        state.publishCountdown = BattThreadState::kPublishPasses;
    }
    if (state.storeCountdown <= 0) {
        battStoreState(state.estimator.battGetSoc(), state.estimator.battGetSoh(), int(state.estimator.battGetCounter()));
        state.storeCountdown = BattThreadState::kStorePasses;
    }
    return true;
}

int battThreadCatchUp(BattThreadState &state, qint64 elapsedMs, const std::function<void(qint64)> &afterPass)
{
    const qint64 due = elapsedMs / BattThreadState::kPassMs + 1;
    const qint64 toRun = qBound<qint64>(0, due - state.clockPasses, BattThreadState::kMaxCatchUpPasses);
    const qint64 first = state.clockPasses + 1;
    state.clockPasses = qMax(state.clockPasses, due);
    int run = 0;
    for (qint64 pass = first; pass < first + toRun; ++pass) {
        const bool enabled = battThreadPass(state);
        ++run;
        if (afterPass)
            afterPass(pass);
        if (!enabled)
            break;
    }
    return run;
}

void battStoreState(int soc, int soh, int counter)
{
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam.SaveSoc = soc;
        batteryParam.SaveSoh = soh;
        batteryParam.SavePt = counter;
    }
    // Only these three keys: the other writers of the file keep theirs. None after an
    // import: its merged copy would carry the old settings over the imported file.
    const SettingsFileWrite writing;
    if (!writing.allowed("param.ini"))
        return;
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    ini.setValue(QLatin1String(ParamKey::SaveSoc), soc);
    ini.setValue(QLatin1String(ParamKey::SaveSoh), soh);
    ini.setValue(QLatin1String(ParamKey::SavePt), counter);
    ini.sync();
    if (ini.status() != QSettings::NoError)
        qCWarning(lcBattery) << "could not store the battery state in" << appPaths[paramIniPath];
}

BatteryThread::BatteryThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("battery"));
}

BatteryThread::~BatteryThread() = default;

void BatteryThread::stop()
{
    m_stop.stop();
    wakeSignal().rouse();
}

void BatteryThread::wake()
{
    wakeSignal().wake();
}

void BatteryThread::stopAndWait()
{
    if (!isRunning())
        return;
    stop();
    exit(0);
    wait();
}

void BatteryThread::run()
{
    BattThreadState state;
    battThreadBegin(state);
    if (m_stop.stopped())
        return;
    // Monotonic: a change of the wall clock neither adds nor loses passes.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const quint64 seen = wakeSignal().count();
        battThreadCatchUp(state, clock.elapsed());
        if (BattEstimatorIo.estimateEnabled) {
            if (m_stop.wait(m_wakeMs))
                return;
            continue;
        }
        // Off, a pass does nothing: sleep until estimation may be on again. The time
        // asleep is not caught up; the next pass falls due at once.
        wakeSignal().sleep(seen, m_stop);
        if (m_stop.stopped())
            return;
        state.clockPasses = clock.elapsed() / BattThreadState::kPassMs;
    }
}
