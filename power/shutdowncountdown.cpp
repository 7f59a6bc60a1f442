/*
 * Turns the UPS state, the next scheduled shutdown and the settings into a countdown that is
 * shown, warns, starts a program and queues the output-off command. sDeskAlarm_Parsing takes one
 * set of inputs, keeps the clock reading and the held settings for the rest of the check, and
 * counts the conditions that hold. evaluateShutdownCountdown then picks the shortest remaining
 * time and passes it to showShutdownCountdown, or to expireShutdownCountdown once a delay is used
 * up. The elapsed counters in the shared countdownState move one step per check, so checks must
 * come once a second.
 */
#include "power/shutdowncountdown.h"

#include <algorithm>
#include <limits>

#include <QProcess>
#include <QReadLocker>

#include "core/countdownstate.h"
#include "core/devicemode.h"
#include "core/events.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/upsrecords.h"
#include "power/schedulestate.h"

namespace {

// A scheduled shutdown counts down from this many seconds ahead.
constexpr int scheduleWindowSecs = 1800;

// Posted as a pair around scheduleCountdownAnnounced: the start once when the schedule comes
// within the window, the cancel once when it moves out again or can no longer be read.
constexpr int eventScheduleCountdownStart = 81;
constexpr int eventScheduleCountdownCancel = 82;

// An item past the end of the list reads as 0, so a family without status items shows no failure.
// The item must not be negative.
short statusAt(const FamilyStatus &family, int item)
{
    return item < family.status.size() ? family.status.at(item) : short(0);
}

// Minutes held to 0..maxSettingMinutes, a negative value counting as its default.
int heldMinutes(int minutes, int def)
{
    // A delay of 0 stays 0: the first check then shows 0 seconds left and the second one expires.
    return minutes < 0 ? def : std::min(minutes, maxSettingMinutes);
}

// Widened before the product so that it is not computed in int; callers cast the difference back
// after heldMinutes has bounded the minutes.
qint64 secondsOf(int minutes)
{
    return qint64(minutes) * 60;
}

// Reads one snapshot, so that the link state, the statusCurrent flag and the items belong
// together. deviceType is left to the caller.
template<typename Record>
void copyFamily(const Record &live, FamilyStatus &family)
{
    const Record record = live.snapshot();
    family.commState = record.commState;
    family.statusCurrent = record.statusCurrent;
    family.status.resize(int(record.status.size()));
    for (int i = 0; i < family.status.size(); ++i)
        family.status[i] = record.status[size_t(i)].value();
}

} // namespace

ShutdownCountdown::ShutdownCountdown(int popupInterval, CountdownPopupFactory *popups,
                                     QObject *parent)
    : QObject(parent)
    // UTC takes no lock, and the link and recording threads wake in the same instant: the
    // local time is worked out only for an event's time stamp.
    , m_clock([] { return QDateTime::currentDateTimeUtc(); })
    , m_startProgram([](const QString &program) { QProcess::startDetached(program, {}); })
    , m_popups(popups)
{
    // The value that showShutdownCountdown compares with PInterval: a different setting on the
    // first check already counts as a change.
    m_vars.popupInterval = popupInterval;
}

ShutdownCountdown::~ShutdownCountdown()
{
    // The pop-up is held in countdownState, which outlives this object, so it has to be released
    // here.
    deletePopup();
}

// Must not be given an empty function, since each check calls it unchecked. UTC and local clocks
// both work: the code uses epoch seconds and converts to local time itself.
void ShutdownCountdown::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

// An empty starter is allowed and means that no program is started.
void ShutdownCountdown::setProgramStarter(ProgramStarter starter)
{
    m_startProgram = std::move(starter);
}

CountdownSettings ShutdownCountdown::readSettings()
{
    const SysConfig sys = sysConfig.snapshot();
    CountdownSettings s;
    s.MainFaileTime = sys.MainFaileTime;
    s.BatLowTime = sys.BatLowTime;
    s.PopupAlarmFlag = sys.PopupAlarmFlag;
    s.PInterval = sys.PInterval;
    s.ShutDownFlag = sys.ShutDownFlag;
    s.ExternalFlag = sys.ExternalFlag;
    s.ExternalTime = sys.ExternalTime;
    s.ExternalParam = sys.ExternalParam;
    return s;
}

// A device type of neither family leaves the status list empty and commState at its default.
FamilyStatus ShutdownCountdown::readFamilyStatus()
{
    FamilyStatus family;
    {
        // The block releases this lock before copyFamily reads a record, so that the two are not
        // held together.
        QReadLocker lock(&commConfig.lock);
        family.deviceType = commConfig.DeviceComMode;
    }
    // Only the configured family counts: the other family's record keeps whatever it
    // held when the UPS type was changed.
    if (isSinglePhase(family.deviceType))
        copyFamily(sphUpsData, family);
    else if (isThreePhase(family.deviceType))
        copyFamily(tphUpsData, family);
    return family;
}

// Works on its arguments alone. A type of neither family leaves linkUp false, and the check then
// ends as it does for a lost link.
CountdownInputs ShutdownCountdown::inputsFrom(const FamilyStatus &family,
                                              const QString &nextShutdownTime,
                                              const CountdownSettings &settings)
{
    CountdownInputs in;
    in.nextShutdownTime = nextShutdownTime;
    in.settings = settings;
    // Status items from before a lost link describe a UPS that may have recovered since:
    // until they are read again the link counts as not up.
    const bool linkUp = family.commState == CommOk && family.statusCurrent;
    if (isSinglePhase(family.deviceType)) {
        in.linkUp = linkUp;
        in.mainsFail = statusAt(family, SphStatus::UtilityFail) == 1;
        in.battLow = statusAt(family, SphStatus::BatteryLow) == 1;
    } else if (isThreePhase(family.deviceType)) {
        in.linkUp = linkUp;
        // Either item runs the one mains countdown; when both are set it still counts as a single
        // condition with a single delay.
        in.mainsFail = statusAt(family, TphStatus::UtilityFail) == 1
            || statusAt(family, TphStatus::RotationError) == 1;
        in.battLow = statusAt(family, TphStatus::LowBatteryShutdown) == 1
            || statusAt(family, TphStatus::LowBattery) == 1;
    }
    return in;
}

CountdownInputs ShutdownCountdown::readInputs()
{
    const FamilyStatus family = readFamilyStatus();
    const QString next = nextScheduledShutdownText();
    return inputsFrom(family, next, readSettings());
}

// For single-phase units the type and the mode decide whether a utility failure counts. With
// UpsType 0 and OperatingMode 2, UtilityFail 1 alone gives false and a test in progress gives
// true; with UpsType 1 either of them is enough in any mode.
bool ShutdownCountdown::dischargeCounts(const FamilyStatus &family)
{
    if (family.commState != CommOk)
        return false;
    if (isSinglePhase(family.deviceType)) {
        const short test = statusAt(family, SphStatus::TestInProgress);
        const short upsType = statusAt(family, SphStatus::UpsType);
        const short mode = statusAt(family, SphStatus::OperatingMode);
        const short utility = statusAt(family, SphStatus::UtilityFail);
        if (upsType == 0 && mode == 0)   // online, on inverter
            return utility == 1 || test == 1;
        if (upsType == 0)
            return test == 1;
        if (upsType == 1)                // backup
            return utility == 1 || test == 1;
        return false;
    }
    if (isThreePhase(family.deviceType))
        return statusAt(family, TphStatus::OnBattery) == 1 || statusAt(family, TphStatus::TestInProgress) == 1;
    return false;
}

void ShutdownCountdown::sDeskAlarm_Parsing()
{
    sDeskAlarm_Parsing(readInputs());
}

void ShutdownCountdown::sDeskAlarm_Parsing(const CountdownInputs &in)
{
    // Read once per check, so that the seconds to the schedule and the time stamp of a posted
    // event come from the same instant.
    m_now = m_clock();
    m_settings = in.settings;
    // Whatever a settings file or dialog left in them, the delays stay countable.
    m_settings.MainFaileTime = heldMinutes(m_settings.MainFaileTime, defaultMainFaileTime);
    m_settings.BatLowTime = heldMinutes(m_settings.BatLowTime, defaultBatLowTime);
    m_settings.ExternalTime = heldMinutes(m_settings.ExternalTime, defaultExternalTime);

    if (!in.linkUp) {
        // scheduleCountdownAnnounced keeps its value here: a schedule still within the window when
        // the link returns posts no second start event.
        closeAlarmPopup();
        // A countdown after the link returns starts from the full delay: a new one, whose
        // pop-up shows at once.
        countdownState.popupClosedByUser = false;
        countdownState.popupReshowCounter = 0;
        return;
    }

    // The number of condition flags set below; evaluateShutdownCountdown relies on the two
    // agreeing.
    int count = 0;
    if (in.mainsFail) {
        ++count;
        m_vars.mainsFailCondition = true;
    } else {
        m_vars.mainsFailCondition = false;
        // Mains that return even for one check give the next failure its full delay again. The
        // battery counter below works the same way.
        countdownState.mainsFailElapsed = 0;
    }
    if (in.battLow) {
        ++count;
        m_vars.battLowCondition = true;
    } else {
        m_vars.battLowCondition = false;
        countdownState.battLowElapsed = 0;
    }

    // Unreadable text counts as no scheduled shutdown.
    const QDateTime next = parseScheduleTime(in.nextShutdownTime);
    if (!next.isValid()) {
        if (m_vars.scheduleCountdownAnnounced)
            postAlarmEvent(eventScheduleCountdownCancel);
        m_vars.scheduleCountdownAnnounced = false;
        m_vars.scheduleCondition = false;
    } else {
        const qint64 secs = next.toSecsSinceEpoch() - m_now.toSecsSinceEpoch();
        // A schedule far ahead or long past is held to the int range; the window test below uses
        // the unbounded value.
        m_vars.scheduleSecsLeft = int(qBound<qint64>(std::numeric_limits<int>::min(), secs,
                                                     std::numeric_limits<int>::max()));
        // A schedule of 1800 seconds ahead is inside the window and one of 1801 is not. A time
        // already past gives a negative value and is inside too.
        if (secs <= scheduleWindowSecs) {
            ++count;
            m_vars.scheduleCondition = true;
            if (!m_vars.scheduleCountdownAnnounced) {
                m_vars.scheduleCountdownAnnounced = true;
                postAlarmEvent(eventScheduleCountdownStart);
            }
        } else {
            m_vars.scheduleCondition = false;
            // The schedule was within the window at an earlier check and now lies further ahead,
            // so its announced countdown is taken back.
            if (m_vars.scheduleCountdownAnnounced) {
                m_vars.scheduleCountdownAnnounced = false;
                postAlarmEvent(eventScheduleCountdownCancel);
            }
        }
    }

    if (count == 0) {
        shutdownCountdownTime = QTime(0, 0, 0, 0);
        closeAlarmPopup();
        // The next countdown is a new one: its pop-up shows at once, whatever the user
        // did with the pop-up of the last one.
        countdownState.popupClosedByUser = false;
        countdownState.popupReshowCounter = 0;
        return;
    }
    evaluateShutdownCountdown(count);
}

// The remaining time is worked out before the elapsed counter moves, so the first check shows the
// full delay. With MainFaileTime 5, check 1 shows 300, check 301 shows 0 and check 302 finds -1
// and expires. n must be the number of condition flags set, since each branch takes the flags it
// tests as the complete set.
void ShutdownCountdown::evaluateShutdownCountdown(int n)
{
    CountdownState &cs = countdownState;
    cs.mainsFailRemaining = int(secondsOf(m_settings.MainFaileTime) - cs.mainsFailElapsed);
    cs.battLowRemaining = int(secondsOf(m_settings.BatLowTime) - cs.battLowElapsed);
    const int rm = cs.mainsFailRemaining;
    const int rb = cs.battLowRemaining;
    const int s = m_vars.scheduleSecsLeft;
    const bool mains = m_vars.mainsFailCondition;
    const bool batt = m_vars.battLowCondition;
    const bool sched = m_vars.scheduleCondition;

    if (n == 1) {
        if (mains) {
            ++cs.mainsFailElapsed;
            if (rm < 0) {
                expireShutdownCountdown();
                return;
            }
            // Armed anew on each running second. With ShutDownFlag set, showShutdownCountdown
            // disarms it when it queues the command at zero, so the expiry one second later does
            // not queue a second one.
            m_vars.shutdownCommandArmed = true;
            showShutdownCountdown(tr("Utility supply fault"), rm, false);
        } else if (batt) {
            ++cs.battLowElapsed;
            if (rb < 0) {
                expireShutdownCountdown();
                return;
            }
            m_vars.shutdownCommandArmed = true;
            showShutdownCountdown(tr("Battery voltage low"), rb, false);
        } else if (sched && s <= scheduleWindowSecs) {
            // A schedule alone arms no command and moves no elapsed counter: its seconds come from
            // the clock.
            showShutdownCountdown(tr("Schedule shutdown"), s, true);
        }
        return;
    }

    if (n == 2) {
        if (mains && batt) {
            ++cs.mainsFailElapsed;
            ++cs.battLowElapsed;
            if (rb < 0 || rm < 0) {
                expireShutdownCountdown();
                return;
            }
            m_vars.shutdownCommandArmed = true;
            // Equal times go to the battery text; the number shown is the same either way.
            if (rm < rb)
                showShutdownCountdown(tr("Utility supply fault\nBattery voltage low"), rm, false);
            else
                showShutdownCountdown(tr("Battery voltage low\nUtility supply fault"), rb, false);
        } else if (batt && sched) {
            ++cs.battLowElapsed;
            if (rb < 0) {
                expireShutdownCountdown();
                return;
            }
            m_vars.shutdownCommandArmed = true;
            // On a tie the battery heads the text, which passes scheduleFirst as false and so lets
            // the command be queued at zero. The mains branch below treats its tie alike.
            if (rb <= s)
                showShutdownCountdown(tr("Battery voltage low\nSchedule shutdown"), rb, false);
            else if (s <= scheduleWindowSecs)
                showShutdownCountdown(tr("Schedule shutdown\nBattery voltage low"), s, true);
        } else if (mains && sched) {
            ++cs.mainsFailElapsed;
            if (rm < 0) {
                expireShutdownCountdown();
                return;
            }
            m_vars.shutdownCommandArmed = true;
            if (rm <= s)
                showShutdownCountdown(tr("Utility supply fault\nSchedule shutdown"), rm, false);
            else if (s <= scheduleWindowSecs)
                showShutdownCountdown(tr("Schedule shutdown\nUtility supply fault"), s, true);
        }
        return;
    }

    if (n == 3) {
        ++cs.mainsFailElapsed;
        ++cs.battLowElapsed;
        if (rm < 0 || rb < 0) {
            expireShutdownCountdown();
            return;
        }
        m_vars.shutdownCommandArmed = true;
        QString text;
        bool scheduleFirst = false;
        // The lowest of the three values heads the text. With rm 600, rb 300 and s 900 the
        // battery's 300 is shown; with 600, 700 and 200 the last branch takes the schedule's 200.
        if (rm < s) {
            if (rm > rb) {
                m_vars.countdownRemaining = rb;
                text = tr("Battery voltage low\nUtility supply fault\nSchedule shutdown");
            } else {
                m_vars.countdownRemaining = rm;
                text = tr("Utility supply fault\nBattery voltage low\nSchedule shutdown");
            }
        } else if (rb < s) {
            m_vars.countdownRemaining = rb;
            text = tr("Battery voltage low\nUtility supply\nSchedule shutdown");
        } else {
            m_vars.countdownRemaining = s;
            scheduleFirst = true;
            if (s <= scheduleWindowSecs)
                text = tr("Schedule shutdown\nUtility supply\nBattery voltage low");
        }
        if (!text.isEmpty())
            showShutdownCountdown(text, m_vars.countdownRemaining, scheduleFirst);
    }
}

// Stores the time for the pop-up first, then creates, refreshes or removes the pop-up, and last
// acts on the value: the command at zero, the external program above zero. A negative s does
// neither.
void ShutdownCountdown::showShutdownCountdown(const QString &text, int s, bool scheduleFirst)
{
    CountdownState &cs = countdownState;
    m_vars.lastAlarmText = text;

    int h = s / 3600;
    const int m = (s - 3600 * h) / 60;
    const int sec = s - 3600 * h - 60 * m;
    // QTime holds less than a day, so whole days are split off: 90061 seconds give h 25, which
    // becomes 1 day and 01:01:01.
    if (h > 23) {
        shutdownCountdownDays = h / 24;
        h -= 24 * shutdownCountdownDays;
    } else {
        shutdownCountdownDays = 0;
    }
    // Negative parts (a schedule whose minute has begun) give an invalid time.
    shutdownCountdownTime = QTime(h, m, sec, 0);

    if (m_settings.PopupAlarmFlag) {
        // A changed PInterval takes effect at once: the reshow count starts over, and when no
        // pop-up is open one is shown without waiting.
        if (m_vars.popupInterval != m_settings.PInterval) {
            m_vars.popupInterval = m_settings.PInterval;
            cs.popupReshowCounter = 0;
            if (cs.alarmPopup)
                deletePopup();
            else
                createPopup();
        }
        if (cs.alarmPopup) {
            updatePopup();
            cs.popupReshowCounter = 0;
        } else if (!cs.popupClosedByUser) {
            createPopup();
        } else if (++cs.popupReshowCounter == m_settings.PInterval) {
            // Reached while the pop-up stays closed by the user, one count per check: with
            // PInterval 60 it returns on the 60th check after the close. The count starts at 1, so
            // an interval of 0 does not bring it back.
            createPopup();
        }
    } else {
        deletePopup();
    }

    if (s == 0) {
        if (cs.alarmPopup)
            updatePopup();
        if (m_settings.ShutDownFlag && !scheduleFirst) {
            m_vars.shutdownCommandArmed = false;
            queueOutputOff();
        }
    } else if (s > 0) {
        // Starts on the first check at or below the limit, so ExternalTime 2 starts the program at
        // 120 seconds left. If the whole delay is shorter than that, it starts on the first check.
        if (m_settings.ExternalFlag && s <= secondsOf(m_settings.ExternalTime)
            && m_vars.externalProgramArmed) {
            // Cleared before the start, so that the following seconds below the limit do not start
            // the program again.
            m_vars.externalProgramArmed = false;
            // Started as a program of its own, without arguments: quotes or blanks in its
            // path are part of the path.
            if (!m_settings.ExternalParam.isEmpty() && m_startProgram)
                m_startProgram(m_settings.ExternalParam);
        }
    }
}

void ShutdownCountdown::expireShutdownCountdown()
{
    shutdownCountdownTime = QTime(0, 0, 0, 0);
    // Both counters are pinned one second past their delays. The next check then finds -1 left and
    // expires again while the condition holds, and the counters do not grow further.
    countdownState.mainsFailElapsed = int(secondsOf(m_settings.MainFaileTime) + 1);
    countdownState.battLowElapsed = int(secondsOf(m_settings.BatLowTime) + 1);
    // Cleared before queueing, so that the repeated expiries of the following seconds add no
    // further command.
    if (m_vars.shutdownCommandArmed) {
        m_vars.shutdownCommandArmed = false;
        queueOutputOff();
    }
    deletePopup();
}

// Besides the pop-up it zeroes the counters and the shown time, which makes the next countdown
// start afresh. The user's close and the reshow count are left to the caller.
void ShutdownCountdown::closeAlarmPopup()
{
    deletePopup();
    CountdownState &cs = countdownState;
    cs.battLowRemaining = 0;
    cs.battLowElapsed = 0;
    cs.mainsFailRemaining = 0;
    cs.mainsFailElapsed = 0;
    m_vars.scheduleSecsLeft = 0;
    m_vars.countdownRemaining = 0;
    shutdownCountdownDays = 0;
    shutdownCountdownTime = QTime(0, 0, 0, 0);
}

void ShutdownCountdown::ShowMessageClicked()
{
    CountdownState &cs = countdownState;
    // Called from inside the pop-up's own close handling: it may only be released later.
    if (QObject *popup = cs.alarmPopup) {
        // Cleared at once, so that a check running before the deferred delete treats the pop-up as
        // gone and neither updates nor deletes it.
        cs.alarmPopup = nullptr;
        popup->deleteLater();
    }
    cs.popupReshowCounter = 0;
    cs.popupClosedByUser = true;
}

int ShutdownCountdown::handleBCountdown()
{
    const FamilyStatus family = readFamilyStatus();
    handleBCountdown(family);
    return family.deviceType;
}

// Adds one second per call and does not start over between two discharges. 3725 counted seconds
// are shown as 01:02:05.
void ShutdownCountdown::handleBCountdown(const FamilyStatus &family)
{
    if (dischargeCounts(family))
        ++m_vars.batteryDischargeSeconds;
    const int secs = m_vars.batteryDischargeSeconds;
    batteryDischargeTime = QTime(secs / 3600, secs % 3600 / 60, secs % 60);
}

void ShutdownCountdown::createPopup()
{
    QObject *popup = m_popups->createPopup(tr("Alarm Dialog"));
    if (!popup)
        return;
    // Stored before the pop-up is filled and shown, so that ShowMessageClicked finds it however
    // soon the close comes. When the factory returns nothing, the pointer stays empty and a later
    // check tries again.
    countdownState.alarmPopup = popup;
    m_popups->setCountdown(popup, m_vars.lastAlarmText, shutdownCountdownTime,
                           shutdownCountdownDays);
    m_popups->onClose(popup, this, [this] { ShowMessageClicked(); });
    m_popups->showPopup(popup);
}

void ShutdownCountdown::updatePopup()
{
    if (QObject *popup = countdownState.alarmPopup)
        m_popups->setCountdown(popup, m_vars.lastAlarmText, shutdownCountdownTime,
                               shutdownCountdownDays);
}

void ShutdownCountdown::deletePopup()
{
    deleteAlarmPopup();
}

void ShutdownCountdown::queueOutputOff()
{
    UpsCommand command;
    command.type = int(UpsCommandType::OutputOff);
    command.minutes = 0;
    queueUpsCommand(command);
}

// Uses the instant stored by sDeskAlarm_Parsing, so it may be called only after m_now is set.
void ShutdownCountdown::postAlarmEvent(int code)
{
    EventRecord record;
    record.code = code;
    record.time = m_now.toLocalTime();
    queueAlarmEvents({record});
}
