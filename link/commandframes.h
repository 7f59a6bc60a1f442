#pragma once

#include <array>

#include <QByteArray>

// The bytes of the UPS control commands on the three transports, kept apart from the
// sending so that every encoding can be checked without a UPS.
//
// Fields are written as fixed decimal digits; a value that does not fit its field is
// brought into range before the frame is built, so no frame ever carries a character
// that is not a digit.

// The output-off delay in minutes the frames carry.
constexpr int minOutputOffDelay = 1;
constexpr int maxOutputOffDelay = 10;
constexpr int defaultOutputOffDelay = 1;

// One command of the types Test10s to OutputOffRestore (UpsCommandType) as it will go out.
struct ControlCommandPlan {
    bool send = false;  // false: nothing goes out and no event follows
    int type = -1;
    int minutes = 0;    // timed test 1..99, restore delay 0..9999
    int delayOff = 0;   // output-off delay 1..10
    int event = -1;     // posted after the send
};

// Decides whether a command of the types Test10s to OutputOffRestore is sent and with
// which fields.
// offOutput and delayOff are OFFOutputFlag and DelayOFFTime at execution time.
ControlCommandPlan planControlCommand(int type, int minutes, bool offOutput, int delayOff);

// COM frame with its carriage return, e.g. "S02R0030\r".
QByteArray comControlFrame(const ControlCommandPlan &plan);

// Nine-byte HID output report.
using ControlReport = std::array<unsigned char, 9>;
ControlReport usbControlReport(const ControlCommandPlan &plan);

// String-descriptor request that carries a command. Cancel shutdown has none.
struct MegaControlRequest {
    bool send = false;
    unsigned char index = 0;
    int length = 0;
};
MegaControlRequest megaControlRequest(const ControlCommandPlan &plan);

// Frame of an auto start-up/shutdown setting (an OutletSubtype) with its carriage
// return; empty when the subtype is unknown or the value does not fit its digits.
QByteArray outletFrame(int subtype, int loadpercent, int delaytime, int enable);
// Result event of a setting: FirstOutletResultEventCode and the one after for
// StartupSwitch, on up to ShutdownDelay; -1 for an unknown subtype.
int outletResultEvent(int subtype, bool success);
