/*
 * Recognises the command frames that carry out an action or a setting, and makes the simulator's
 * answer to them. A frame, without its carriage return, is matched whole and turned into a kind
 * with its numbers; a frame that fits no form stays Unknown. The answering function parses the
 * frame first and reports whether it was recognised. Only outlet settings can get a reply text,
 * and nothing is kept between calls.
 */
#include "tools/upssim/simcommands.h"

#include "core/upscommand.h"

namespace {

// The number in frame[from, from + count) when every byte there is a digit, else -1.
int digitsAt(const QByteArray &frame, int from, int count)
{
    // Keeps at() below within the frame. Since real values are never negative, -1 can't be
    // mistaken for one.
    if (from < 0 || from + count > frame.size())
        return -1;
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const char c = frame.at(i);
        if (c < '0' || c > '9')
            return -1;
        // "05" gives 0, then 0 * 10 + 5 = 5. The longest field read here has four digits, so int
        // can't overflow.
        v = v * 10 + (c - '0');
    }
    return v;
}

// name followed by exactly one digit.
bool oneDigit(const QByteArray &frame, const char *name, int *value)
{
    const QByteArray n(name);
    // The exact length rejects trailing bytes: "ZTON1" fits, "ZTON12" does not.
    if (!frame.startsWith(n) || frame.size() != n.size() + 1)
        return false;
    *value = digitsAt(frame, n.size(), 1);
    return *value >= 0;
}

// name followed by "<", two digits and ">".
bool bracketedDigits(const QByteArray &frame, const char *name, int *value)
{
    const QByteArray n(name);
    // "ZLON<30>" has 4 + 4 bytes, with '<' at 4, the digits at 5 and 6, and '>' at 7.
    if (!frame.startsWith(n) || frame.size() != n.size() + 4)
        return false;
    if (frame.at(n.size()) != '<' || frame.at(n.size() + 3) != '>')
        return false;
    *value = digitsAt(frame, n.size() + 1, 2);
    return *value >= 0;
}

} // namespace

SimCommand parseSimCommand(const QByteArray &frame)
{
    SimCommand c;
    using K = SimCommand::Kind;
    if (frame == "T")
        c.kind = K::Test10s;
    else if (frame == "TL")
        c.kind = K::TestUntilLow;
    else if (frame == "Q")
        c.kind = K::BuzzerToggle;
    else if (frame == "CT")
        c.kind = K::CancelTest;
    else if (frame == "C")
        c.kind = K::CancelShutdown;
    else if (frame.size() == 3 && frame.at(0) == 'T' && digitsAt(frame, 1, 2) >= 0) {
        // Both digits are required: "T05" gives 5 minutes, while "T5" stays Unknown.
        c.kind = K::TimedTest;
        c.minutes = digitsAt(frame, 1, 2);
    } else if (frame.size() == 3 && frame.at(0) == 'S' && digitsAt(frame, 1, 2) >= 0) {
        c.kind = K::ShutDown;
        c.delay = digitsAt(frame, 1, 2);
    } else if (frame.size() == 8 && frame.at(0) == 'S' && frame.at(3) == 'R' && digitsAt(frame, 1, 2) >= 0
               && digitsAt(frame, 4, 4) >= 0) {
        // "S02R0010" gives delay 2 and minutes 10.
        c.kind = K::ShutDownRestore;
        c.delay = digitsAt(frame, 1, 2);
        c.minutes = digitsAt(frame, 4, 4);
    } else {
        // Each name is followed by exactly its digit field, nothing more.
        struct Setting {
            const char *name;
            bool bracketed;
            OutletSubtype subtype;
        };
        static const Setting settings[] = {
            {"ZTON", false, OutletSubtype::StartupSwitch},   {"ZLON", true, OutletSubtype::StartupLoad},
            {"ZLTONT", true, OutletSubtype::StartupDelay},   {"ZTOFF", false, OutletSubtype::ShutdownSwitch},
            {"ZLOFF", true, OutletSubtype::ShutdownLoad},    {"ZLTOFFT", true, OutletSubtype::ShutdownDelay},
        };
        for (const Setting &setting : settings) {
            int v = -1;
            const bool ok = setting.bracketed ? bracketedDigits(frame, setting.name, &v)
                                              : oneDigit(frame, setting.name, &v);
            if (ok) {
                c.kind = K::OutletSetting;
                c.setting = int(setting.subtype);
                c.value = v;
                break;
            }
        }
    }
    return c;
}

bool answerSimCommand(const QByteArray &frame, SimOutletAnswer outlet, QByteArray *reply)
{
    const SimCommand c = parseSimCommand(frame);
    // The reply is left untouched here, so the caller can try the frame as something else.
    if (c.kind == SimCommand::Kind::Unknown)
        return false;
    // Returning true with an empty reply means the command was recognised but nothing is sent
    // back.
    reply->clear();
    if (c.kind == SimCommand::Kind::OutletSetting) {
        switch (outlet) {
        case SimOutletAnswer::Ack: *reply = "ACK\r"; break;
        case SimOutletAnswer::Refuse: *reply = "NAK\r"; break;
        case SimOutletAnswer::Silent: break;
        }
    }
    return true;
}
