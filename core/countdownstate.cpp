/*
 * Holds the shutdown countdown's values and clears them, either the pop-up alone or together with
 * its counters.
 */
#include "core/countdownstate.h"

CountdownState countdownState;
QTime shutdownCountdownTime;
int shutdownCountdownDays = 0;
QTime batteryDischargeTime;

void deleteAlarmPopup()
{
    if (QObject *popup = countdownState.alarmPopup) {
        // Cleared before the delete, so code run by the pop-up's destructor finds none to delete
        // again.
        countdownState.alarmPopup = nullptr;
        delete popup;
    }
}

void resetAlarmState()
{
    deleteAlarmPopup();
    countdownState.popupReshowCounter = 0;
    countdownState.battLowRemaining = 0;
    countdownState.mainsFailRemaining = 0;
    countdownState.battLowElapsed = 0;
    countdownState.mainsFailElapsed = 0;
    countdownState.popupClosedByUser = false;
}
