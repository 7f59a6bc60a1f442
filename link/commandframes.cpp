/*
 * Encodes UPS commands for the serial, HID and string-descriptor transports. planControlCommand
 * first settles whether a command goes out and brings its fields into range; the three encoders
 * then rely on those ranges and check none themselves. The serial and HID forms share one command
 * text, while the descriptor form packs the same fields into an index and a length. Outlet
 * settings bypass the plan and are built straight from their values.
 */
#include "link/commandframes.h"

#include <algorithm>

#include "core/events.h"
#include "core/upscommand.h"

namespace {

QByteArray digits(int value, int count)
{
    // Fills from the right and keeps only the lowest digits: 30 in four places is 0030, but 123 in
    // two is 23. A negative value gives zeros, so callers must bound the value first.
    QByteArray out(count, '0');
    for (int i = count - 1; i >= 0 && value > 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out;
}

// The command's characters without the carriage return.
QByteArray commandText(const ControlCommandPlan &plan)
{
    switch (UpsCommandType(plan.type)) {
    case UpsCommandType::Test10s: return "T";
    case UpsCommandType::TestUntilLow: return "TL";
    case UpsCommandType::BuzzerToggle: return "Q";
    case UpsCommandType::CancelTest: return "CT";
    case UpsCommandType::CancelShutdown: return "C";
    case UpsCommandType::TimedTest: return "T" + digits(plan.minutes, 2);
    case UpsCommandType::OutputOff: return "S" + digits(plan.delayOff, 2);
    case UpsCommandType::OutputOffRestore:
        return "S" + digits(plan.delayOff, 2) + "R" + digits(plan.minutes, 4);
    default: return QByteArray();
    }
}

// The event posted after a command of the types Test10s to OutputOffRestore.
int commandEvent(UpsCommandType type)
{
    switch (type) {
    case UpsCommandType::Test10s:
    case UpsCommandType::TestUntilLow:
    case UpsCommandType::TimedTest: return BatteryTestEventCode;
    case UpsCommandType::BuzzerToggle: return BuzzerEventCode;
    case UpsCommandType::CancelTest: return CancelTestEventCode;
    case UpsCommandType::CancelShutdown: return CancelShutdownEventCode;
    case UpsCommandType::OutputOff: return OutputOffEventCode;
    case UpsCommandType::OutputOffRestore: return OutputOffRestoreEventCode;
    default: return -1;
    }
}

} // namespace

ControlCommandPlan planControlCommand(int type, int minutes, bool offOutput, int delayOff)
{
    ControlCommandPlan plan;
    // An unknown type leaves the default plan, whose type -1 yields an empty frame in every
    // encoder.
    if (type < int(UpsCommandType::Test10s) || type > int(UpsCommandType::OutputOffRestore))
        return plan;
    // Type, event and delay are filled in even when the command is then held back, so a caller
    // must test send before using them.
    plan.type = type;
    plan.event = commandEvent(UpsCommandType(type));
    // The UPS takes 1 to 10 minutes; anything else is the default minute, never S00 (off at
    // once) nor a delay the shutdown pass was not bounded by.
    plan.delayOff = delayOff >= minOutputOffDelay && delayOff <= maxOutputOffDelay ? delayOff : defaultOutputOffDelay;
    switch (UpsCommandType(type)) {
    case UpsCommandType::TimedTest:
        // A test of no time is no test.
        plan.minutes = std::clamp(minutes, 0, 99);
        // A negative time was clamped to 0 and is held back too.
        plan.send = plan.minutes > 0;
        break;
    case UpsCommandType::OutputOff:
        plan.send = offOutput;
        break;
    case UpsCommandType::OutputOffRestore:
        plan.minutes = std::clamp(minutes, 0, 9999);
        plan.send = offOutput;
        break;
    default:
        plan.send = true;
        break;
    }
    return plan;
}

QByteArray comControlFrame(const ControlCommandPlan &plan)
{
    // Looks only at the type and fields, not at send: a plan that is held back still gives a frame
    // here.
    const QByteArray text = commandText(plan);
    return text.isEmpty() ? QByteArray() : text + '\r';
}

ControlReport usbControlReport(const ControlCommandPlan &plan)
{
    // Starts all zero, so byte 0 and the bytes not written below stay 0.
    ControlReport report{};
    const QByteArray text = commandText(plan);
    if (text.isEmpty())
        return report;
    report[1] = 0x80;
    if (plan.type == int(UpsCommandType::OutputOffRestore)) {
        // The restore command has its own layout: "S" right after 0x80, no length byte.
        const QByteArray fields = text.mid(1, 2) + text.mid(4, 4);
        report[2] = 'S';
        for (int i = 0; i < fields.size(); ++i)
            report[size_t(3 + i)] = static_cast<unsigned char>(fields.at(i));
        return report;
    }
    report[2] = 0x06;
    // One more than the text length: T05 gives 4.
    report[3] = static_cast<unsigned char>(text.size() + 1);
    report[4] = 0x03;
    // Texts reaching this point have at most three characters, so the limit cuts nothing and byte
    // 8 stays free.
    for (int i = 0; i < text.size() && i < 3; ++i)
        report[size_t(5 + i)] = static_cast<unsigned char>(text.at(i));
    report[8] = 0; // commands expect no reply
    return report;
}

MegaControlRequest megaControlRequest(const ControlCommandPlan &plan)
{
    MegaControlRequest r;
    r.length = 102;
    // Both are used as the plan bounded them: the delay is 1 to 10, so neither index below passes
    // 255.
    const int d = plan.delayOff;
    const int m = plan.minutes;
    switch (UpsCommandType(plan.type)) {
    case UpsCommandType::Test10s: r.index = 4; break;
    case UpsCommandType::TestUntilLow: r.index = 5; break;
    case UpsCommandType::BuzzerToggle: r.index = 7; break;
    case UpsCommandType::CancelTest: r.index = 11; break;
    case UpsCommandType::TimedTest:
        // The minutes as two BCD digits.
        r.index = 6;
        // 25 minutes become 2 × 16 + 5 + 100 = 137.
        r.length = (m / 10) * 16 + m % 10 + 100;
        break;
    // A delay of 2 gives 120. The restore command uses 112 to 114 for the same delay, so the two
    // never share an index.
    case UpsCommandType::OutputOff: r.index = static_cast<unsigned char>((16 * d + 88) % 256); break;
    case UpsCommandType::OutputOffRestore:
        // Each 4000 minutes of the restore delay move the index on by one.
        r.index = static_cast<unsigned char>((16 * d + 80 + m / 4000) % 256);
        // The rest of the delay goes into the length: with a delay of 2, 30 minutes give index 112
        // and length 34, and 9999 minutes give index 114 and length 2003.
        r.length = m % 4000 + 4;
        break;
    default:
        return MegaControlRequest(); // cancel shutdown has no request
    }
    r.send = plan.send;
    return r;
}

QByteArray outletFrame(int subtype, int loadpercent, int delaytime, int enable)
{
    // Unlike the control commands, a value out of range is refused with an empty frame, not
    // clamped.
    auto oneDigit = [](const char *name, int v) {
        return v >= 0 && v <= 9 ? QByteArray(name) + char('0' + v) + '\r' : QByteArray();
    };
    auto twoDigits = [](const char *name, int v) {
        return v >= 0 && v <= 99 ? QByteArray(name) + '<' + digits(v, 2) + ">\r" : QByteArray();
    };
    // The subtype decides which one argument is read; the others are ignored. A start-up load of 5
    // gives ZLON<05> and the carriage return.
    switch (OutletSubtype(subtype)) {
    case OutletSubtype::StartupSwitch: return oneDigit("ZTON", enable);
    case OutletSubtype::StartupLoad: return twoDigits("ZLON", loadpercent);
    case OutletSubtype::StartupDelay: return twoDigits("ZLTONT", delaytime);
    case OutletSubtype::ShutdownSwitch: return oneDigit("ZTOFF", enable);
    case OutletSubtype::ShutdownLoad: return twoDigits("ZLOFF", loadpercent);
    case OutletSubtype::ShutdownDelay: return twoDigits("ZLTOFFT", delaytime);
    default: return QByteArray();
    }
}

int outletResultEvent(int subtype, bool success)
{
    if (subtype < int(OutletSubtype::StartupSwitch) || subtype > int(OutletSubtype::ShutdownDelay))
        return -1;
    // Each subtype owns two codes in a row, success first: subtype 2 has offsets 4 and 5.
    return FirstOutletResultEventCode + 2 * subtype + (success ? 0 : 1);
}
