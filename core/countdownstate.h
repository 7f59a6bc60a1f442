#pragma once

#include <QObject>
#include <QPointer>
#include <QTime>

// The shutdown countdown's variables, owned by the GUI thread (no lock).
struct CountdownState {
    // The slide-in pop-up while one is shown; cleared wherever it is deleted.
    QPointer<QObject> alarmPopup;
    int popupReshowCounter = 0;
    int battLowRemaining = 0;
    int mainsFailRemaining = 0;
    int battLowElapsed = 0;
    int mainsFailElapsed = 0;
    bool popupClosedByUser = false;
};

extern CountdownState countdownState;

// Deletes the pop-up when one exists; a deleted pop-up is never deleted again.
// GUI thread only.
void deleteAlarmPopup();

// Deletes the pop-up when one exists and zeroes the countdown. GUI thread only.
void resetAlarmState();

// Display values written by the main window once a second and shown by the data views.
// GUI thread only. Invalid until the recording thread object is built.
extern QTime shutdownCountdownTime;
extern int shutdownCountdownDays;
extern QTime batteryDischargeTime;
