#pragma once

#include <QByteArray>

// The control command frames a simulated UPS understands. Commands are accepted
// without a reply; the auto start-up/shutdown settings are answered by the outlet
// answer in force.

struct SimCommand {
    enum class Kind {
        Unknown,         // not a control command (a query, or a malformed frame)
        Test10s,         // T
        TestUntilLow,    // TL
        BuzzerToggle,    // Q
        CancelTest,      // CT
        CancelShutdown,  // C
        TimedTest,       // Tnn
        ShutDown,        // Snn
        ShutDownRestore, // SnnRmmmm
        OutletSetting,   // ZTONn, ZLON<nn>, ZLTONT<nn>, ZTOFFn, ZLOFF<nn>, ZLTOFFT<nn>
    };
    Kind kind = Kind::Unknown;
    int minutes = 0;  // timed test, restore delay
    int delay = 0;    // output-off delay
    int setting = -1; // an OutletSubtype: 0 ZTON, 1 ZLON, 2 ZLTONT, 3 ZTOFF, 4 ZLOFF, 5 ZLTOFFT
    int value = 0;    // the setting's digit(s)
};

// How the simulated UPS answers an auto setting.
enum class SimOutletAnswer {
    Ack,    // "ACK\r"
    Refuse, // "NAK\r"
    Silent, // nothing
};

// Parses one frame without its carriage return.
SimCommand parseSimCommand(const QByteArray &frame);

// The reply to a control command frame: true when the frame is one, with reply left
// empty for a command that is accepted silently.
bool answerSimCommand(const QByteArray &frame, SimOutletAnswer outlet, QByteArray *reply);
