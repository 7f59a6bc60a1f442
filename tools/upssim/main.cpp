// upssim: serves a simulated UPS on a pseudo-terminal until SIGINT or SIGTERM.
// The first line of its output is the path of the terminal to open. SIGUSR1 sets the
// utility-fail bit of the Q1 reply (of the single-phase or, with --three-phase, the
// three-phase UPS), SIGUSR2 clears it; with --shutdown-bit, output-off commands set
// b1 and C clears it. With --trace each change prints "status" and the new bits.

#include <csignal>
#include <cstdio>
#include <pthread.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include "core/upsrecords.h"
#include "tools/upssim/upssimulator.h"

namespace {

// Returns false only for a value given but not a number. An absent option counts as success and
// leaves *out alone, so the value the state was constructed with stands and calls can be chained
// with &&.
bool readDouble(const QCommandLineParser &p, const QString &name, double *out)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const double v = p.value(name).toDouble(&ok);
    if (ok)
        *out = v;
    return ok;
}

// Same contract as readDouble, but for whole numbers: "5.5" or a value beyond the range of int
// fails and leaves *out as it was.
bool readInt(const QCommandLineParser &p, const QString &name, int *out)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (ok)
        *out = v;
    return ok;
}

// "a,b,c": the three phases R, S, T.
bool readPhases(const QCommandLineParser &p, const QString &name, std::array<double, 3> *out)
{
    if (!p.isSet(name))
        return true;
    // Empty parts are kept by split, so "230,,230" has three parts and fails on the empty one
    // below, while "230,230" already fails on the count.
    const QStringList parts = p.value(name).split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    // Filled apart from *out, so that a bad third number can't leave the phases half replaced.
    std::array<double, 3> v;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Trimmed, so a quoted "230, 231, 229" is accepted as well.
        v[size_t(i)] = parts.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return false;
    }
    *out = v;
    return true;
}

// With the length right, the zeros and ones add up to count only if there is no other character:
// "1000000x" has 6 + 1 = 7 of 8 and is refused.
bool isBits(const QByteArray &bits, int count)
{
    return bits.size() == count && bits.count('0') + bits.count('1') == count;
}

// The three-phase options on top of the shared ones; false for a bad value.
bool readThreePhase(const QCommandLineParser &p, ThreePhaseState *t)
{
    // The option is shared with the single-phase UPS and may carry a fraction, so it is read as a
    // double and cut to a whole number afterwards: 13.7 becomes 13.
    double batteryVolt = t->batteryVolt;
    // The && chain stops at the first bad value, leaving *t partly filled. The caller must
    // therefore drop *t when this function returns false, as main does by exiting.
    bool ok = readDouble(p, QStringLiteral("battery-volt"), &batteryVolt)
        && readDouble(p, QStringLiteral("temperature"), &t->temperature)
        && readDouble(p, QStringLiteral("input-freq"), &t->inputFreq)
        && readInt(p, QStringLiteral("battery-capacity"), &t->batteryCapacity)
        && readInt(p, QStringLiteral("remain-time"), &t->remainTime)
        && readDouble(p, QStringLiteral("battery-current"), &t->batteryCurrent)
        && readDouble(p, QStringLiteral("bypass-freq"), &t->bypassFreq)
        && readDouble(p, QStringLiteral("output-freq"), &t->outputFreq)
        && readPhases(p, QStringLiteral("phase-input-volt"), &t->inputVolt)
        && readPhases(p, QStringLiteral("phase-bypass-volt"), &t->bypassVolt)
        && readPhases(p, QStringLiteral("phase-output-volt"), &t->outputVolt)
        && readPhases(p, QStringLiteral("phase-load"), &t->load);
    t->batteryVolt = int(batteryVolt);
    if (p.isSet(QStringLiteral("status"))) {
        // Stored before it is checked; a wrong length or character shows only in the result.
        t->q1Bits = p.value(QStringLiteral("status")).toLatin1();
        ok = ok && isBits(t->q1Bits, 8);
    }
    if (p.isSet(QStringLiteral("g2-status"))) {
        // The spaces go before the count is checked, so three groups of eight with blanks between
        // them pass as 24 bits.
        t->g2Bits = p.value(QStringLiteral("g2-status")).toLatin1().replace(' ', QByteArray());
        ok = ok && isBits(t->g2Bits, 24);
    }
    // The option may be repeated, once for each text. Values come in command-line order, so the
    // last one given for an index wins.
    for (const QString &rating : p.values(QStringLiteral("rating"))) {
        const int eq = rating.indexOf(QLatin1Char('='));
        bool isIndex = false;
        // Without a '=', eq is -1 and left(-1) gives the whole string, so a bare "7" would parse
        // as index 7; the eq < 0 test below is what refuses it.
        const int index = rating.left(eq).toInt(&isIndex);
        if (eq < 0 || !isIndex || index < 0 || index > 7)
            return false;
        // Just the first '=' separates: "7=20KVA" puts "20KVA" in slot 7, and any later '='
        // belongs to the text.
        t->ratings[size_t(index)] = rating.mid(eq + 1).toLatin1();
    }
    if (p.isSet(QStringLiteral("manufacturer")))
        t->manufacturer = p.value(QStringLiteral("manufacturer")).toLatin1();
    if (p.isSet(QStringLiteral("model")))
        t->model = p.value(QStringLiteral("model")).toLatin1();
    if (p.isSet(QStringLiteral("ups-version")))
        t->version = p.value(QStringLiteral("ups-version")).toLatin1();
    return ok;
}

} // namespace

// Reads all options, sets up the simulator, starts it, then waits for signals until one of them
// asks it to stop. Returns 2 for a bad option value, 1 when the terminal or its link can't be
// made, and 0 after a stop signal.
int main(int argc, char *argv[])
{
    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A hangup, such as the controlling terminal closing, ends the program in the same orderly way
    // as SIGINT, so the link is removed then too.
    sigaddset(&stopSignals, SIGHUP);
    // The stop signals stay in a set of their own, so that the loop at the end can tell them from
    // the two that change the status bit.
    sigset_t waited = stopSignals;
    sigaddset(&waited, SIGUSR1);
    sigaddset(&waited, SIGUSR2);
    // Threads inherit this mask. Unblocked, SIGUSR1 or SIGUSR2 would kill the process by default;
    // blocked, one that arrives during start-up stays pending until sigwait takes it. Several
    // pending signals of the same number may merge into one.
    pthread_sigmask(SIG_BLOCK, &waited, nullptr);

    // Needed by the parser for the argument list. exec() is not called: the main thread spends its
    // time in sigwait, not in an event loop.
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated UPS on a pseudo-terminal. Prints the terminal's path on the first line. "
        "SIGUSR1 sets the utility-fail status bit, SIGUSR2 clears it."));
    p.addHelpOption();
    // An entry with a third text takes a value, one without is a plain switch. No defaults are
    // given here, since an option that is not set leaves the simulator's own value in place.
    const QList<QCommandLineOption> options = {
        {QStringLiteral("input-volt"), QStringLiteral("Input voltage (V)."), QStringLiteral("v")},
        {QStringLiteral("fault-volt"), QStringLiteral("Input fault voltage (V)."), QStringLiteral("v")},
        {QStringLiteral("output-volt"), QStringLiteral("Output voltage (V)."), QStringLiteral("v")},
        {QStringLiteral("load"), QStringLiteral("Load (%)."), QStringLiteral("n")},
        {QStringLiteral("input-freq"), QStringLiteral("Input frequency (Hz)."), QStringLiteral("v")},
        {QStringLiteral("battery-volt"), QStringLiteral("Battery voltage (V)."), QStringLiteral("v")},
        {QStringLiteral("temperature"), QStringLiteral("Temperature (C)."), QStringLiteral("v")},
        {QStringLiteral("status"), QStringLiteral("Q1 status bits b7..b0, e.g. 10000000 for utility fail."),
         QStringLiteral("bits")},
        {QStringLiteral("rated-volt"), QStringLiteral("Rated voltage (V)."), QStringLiteral("v")},
        {QStringLiteral("rated-current"), QStringLiteral("Rated current (A)."), QStringLiteral("n")},
        {QStringLiteral("rated-battery-volt"), QStringLiteral("Rated battery voltage (V)."), QStringLiteral("v")},
        {QStringLiteral("rated-freq"), QStringLiteral("Rated frequency (Hz)."), QStringLiteral("v")},
        {QStringLiteral("manufacturer"), QStringLiteral("Manufacturer text."), QStringLiteral("text")},
        {QStringLiteral("model"), QStringLiteral("Model text."), QStringLiteral("text")},
        {QStringLiteral("ups-version"), QStringLiteral("Version text."), QStringLiteral("text")},
        {QStringLiteral("battery-level"), QStringLiteral("BL battery level (%)."), QStringLiteral("n")},
        {QStringLiteral("three-phase"),
         QStringLiteral("Play a three-phase UPS (G1, G2, Q1, G3, GF, I). The battery voltage, temperature, "
                        "input frequency, identity and --status (its Q1 bits) apply to it.")},
        {QStringLiteral("battery-capacity"), QStringLiteral("Three-phase: battery capacity (%)."),
         QStringLiteral("n")},
        {QStringLiteral("remain-time"), QStringLiteral("Three-phase: remaining time (min)."), QStringLiteral("n")},
        {QStringLiteral("battery-current"), QStringLiteral("Three-phase: battery current (A)."),
         QStringLiteral("v")},
        {QStringLiteral("bypass-freq"), QStringLiteral("Three-phase: bypass frequency (Hz)."), QStringLiteral("v")},
        {QStringLiteral("output-freq"), QStringLiteral("Three-phase: output frequency (Hz)."), QStringLiteral("v")},
        {QStringLiteral("phase-input-volt"), QStringLiteral("Three-phase: input voltages R,S,T (V)."),
         QStringLiteral("r,s,t")},
        {QStringLiteral("phase-bypass-volt"), QStringLiteral("Three-phase: bypass voltages R,S,T (V)."),
         QStringLiteral("r,s,t")},
        {QStringLiteral("phase-output-volt"), QStringLiteral("Three-phase: output voltages R,S,T (V)."),
         QStringLiteral("r,s,t")},
        {QStringLiteral("phase-load"), QStringLiteral("Three-phase: loads R,S,T (%)."), QStringLiteral("r,s,t")},
        {QStringLiteral("g2-status"),
         QStringLiteral("Three-phase: the 24 G2 bits (columns 1-8, 10-17, 19-26), spaces allowed."),
         QStringLiteral("bits")},
        {QStringLiteral("rating"), QStringLiteral("Three-phase: GF rating text number 0 to 7, e.g. 7=20KVA."),
         QStringLiteral("n=text")},
        {QStringLiteral("silent"), QStringLiteral("Answer nothing.")},
        {QStringLiteral("flood"), QStringLiteral("Answer nothing; stream bytes without a carriage return "
                                                 "as fast as the terminal takes them.")},
        {QStringLiteral("delay"), QStringLiteral("Answer this many ms late."), QStringLiteral("ms")},
        {QStringLiteral("length-delta"), QStringLiteral("Drop (<0) or add (>0) bytes in each reply."),
         QStringLiteral("n")},
        {QStringLiteral("damage"), QStringLiteral("Replace the byte at this column with 'X'."),
         QStringLiteral("column")},
        {QStringLiteral("pieces"), QStringLiteral("Send each reply in this many pieces."), QStringLiteral("n")},
        {QStringLiteral("piece-gap"), QStringLiteral("Pause between pieces (ms)."), QStringLiteral("ms")},
        {QStringLiteral("fault-command"),
         QStringLiteral("Apply the faults only to this command (e.g. Q1); default all."), QStringLiteral("cmd")},
        {QStringLiteral("link"), QStringLiteral("Also make a symbolic link to the terminal here."),
         QStringLiteral("path")},
        {QStringLiteral("trace"), QStringLiteral("Print each received frame: elapsed ms and command.")},
        {QStringLiteral("outlet-answer"),
         QStringLiteral("Answer to the auto start-up/shutdown settings: ack (default), refuse or silent."),
         QStringLiteral("answer")},
        {QStringLiteral("shutdown-bit"),
         QStringLiteral("Report the output-off timer: S<nn> and S<nn>R<mmmm> set Q1 status bit b1 "
                        "(shutdown active), C clears it. With --trace each change prints a status line.")},
        {QStringLiteral("cancel-clear-ms"),
         QStringLiteral("With --shutdown-bit: a C taken clears the bit only this many ms later, at the "
                        "first frame after that."),
         QStringLiteral("ms")},
        {QStringLiteral("drop"),
         QStringLiteral("Take no notice of this frame (e.g. C), as if lost on the wire: it shows in the "
                        "trace but gets no reply and changes nothing. May be repeated."),
         QStringLiteral("cmd")},
    };
    p.addOptions(options);
    // Ends the process itself for --help, an unknown option or a missing value, so the code below
    // has to check only the values.
    p.process(app);

    SinglePhaseState s;
    // Read and checked in three-phase mode too, so a bad --load, for instance, is refused there as
    // well.
    bool ok = readDouble(p, QStringLiteral("input-volt"), &s.inputVolt)
        && readDouble(p, QStringLiteral("fault-volt"), &s.inputFaultVolt)
        && readDouble(p, QStringLiteral("output-volt"), &s.outputVolt)
        && readInt(p, QStringLiteral("load"), &s.load)
        && readDouble(p, QStringLiteral("input-freq"), &s.inputFreq)
        && readDouble(p, QStringLiteral("battery-volt"), &s.batteryVolt)
        && readDouble(p, QStringLiteral("temperature"), &s.temperature)
        && readDouble(p, QStringLiteral("rated-volt"), &s.ratedVolt)
        && readInt(p, QStringLiteral("rated-current"), &s.ratedCurrent)
        && readDouble(p, QStringLiteral("rated-battery-volt"), &s.ratedBatteryVolt)
        && readDouble(p, QStringLiteral("rated-freq"), &s.ratedFreq)
        && readInt(p, QStringLiteral("battery-level"), &s.batteryLevel);
    if (p.isSet(QStringLiteral("status"))) {
        const QByteArray bits = p.value(QStringLiteral("status")).toLatin1();
        // The same rule as isBits(bits, 8). The bits are stored either way, but a false ok ends
        // the program before they are used.
        ok = ok && bits.size() == 8 && bits.count('0') + bits.count('1') == 8;
        s.statusBits = bits;
    }
    if (p.isSet(QStringLiteral("manufacturer")))
        s.manufacturer = p.value(QStringLiteral("manufacturer")).toLatin1();
    if (p.isSet(QStringLiteral("model")))
        s.model = p.value(QStringLiteral("model")).toLatin1();
    if (p.isSet(QStringLiteral("ups-version")))
        s.version = p.value(QStringLiteral("ups-version")).toLatin1();

    SimFault fault;
    fault.silent = p.isSet(QStringLiteral("silent"));
    // Signs are accepted, which length-delta needs: -2 drops two bytes from each reply and 2 adds
    // two.
    ok = ok && readInt(p, QStringLiteral("delay"), &fault.delayMs)
        && readInt(p, QStringLiteral("length-delta"), &fault.lengthDelta)
        && readInt(p, QStringLiteral("damage"), &fault.damageColumn)
        && readInt(p, QStringLiteral("pieces"), &fault.pieces)
        && readInt(p, QStringLiteral("piece-gap"), &fault.pieceGapMs);
    // Ack holds when the option is absent. The word "ack" is accepted below without changing
    // anything, and any other unknown word, or one in capitals, is a bad value.
    SimOutletAnswer outletAnswer = SimOutletAnswer::Ack;
    if (p.isSet(QStringLiteral("outlet-answer"))) {
        const QString a = p.value(QStringLiteral("outlet-answer"));
        if (a == QLatin1String("refuse"))
            outletAnswer = SimOutletAnswer::Refuse;
        else if (a == QLatin1String("silent"))
            outletAnswer = SimOutletAnswer::Silent;
        else if (a != QLatin1String("ack"))
            ok = false;
    }
    // One check for all values read so far, made before the simulator exists, so nothing has to be
    // undone.
    if (!ok) {
        std::fprintf(stderr, "upssim: bad option value\n");
        return 2;
    }

    ThreePhaseState three;
    const bool threePhase = p.isSet(QStringLiteral("three-phase"));
    // Without --three-phase, the options that belong only to that UPS are neither read nor
    // checked.
    if (threePhase && !readThreePhase(p, &three)) {
        std::fprintf(stderr, "upssim: bad option value\n");
        return 2;
    }

    UpsSimulator sim;
    // The single-phase state is set in both modes; the profile chosen further down decides which
    // UPS is played.
    sim.setSinglePhase(s);
    sim.setOutletAnswer(outletAnswer);
    sim.setShutdownBit(p.isSet(QStringLiteral("shutdown-bit")));
    QList<QByteArray> dropped;
    for (const QString &frame : p.values(QStringLiteral("drop")))
        dropped.append(frame.toLatin1());
    sim.setDroppedCommands(dropped);
    if (p.isSet(QStringLiteral("cancel-clear-ms"))) {
        bool okDelay = false;
        const int delay = p.value(QStringLiteral("cancel-clear-ms")).toInt(&okDelay);
        // Up to one hour (3600000 ms = 60 min). Zero is allowed, and a number too large for int
        // fails through okDelay. The check has its own message because the range is part of it.
        if (!okDelay || delay < 0 || delay > 3600000) {
            fprintf(stderr, "upssim: --cancel-clear-ms takes 0 to 3600000\n");
            return 2;
        }
        sim.setCancelClearDelay(delay);
    }
    if (threePhase) {
        sim.setThreePhase(three);
        sim.setProfile(UpsSimulator::Profile::ThreePhase);
    }
    // Given a command, the fault applies to that one alone; the overload without a name applies it
    // to all commands.
    if (p.isSet(QStringLiteral("fault-command")))
        sim.setFault(p.value(QStringLiteral("fault-command")).toLatin1(), fault);
    else
        sim.setFault(fault);
    if (p.isSet(QStringLiteral("trace"))) {
        sim.setFrameObserver([](const SimFrame &f) {
            // Prints for example "1500 Q1".
            std::printf("%lld %s\n", static_cast<long long>(f.elapsedMs), f.command.constData());
            // Output to a pipe or file is buffered in blocks, so without the flush a script
            // reading the trace would get its lines late.
            std::fflush(stdout);
        });
        // On the serving thread; one printf per line keeps it whole beside the main thread's.
        sim.setStatusObserver([](const QByteArray &bits) {
            std::printf("status %s\n", bits.constData());
            std::fflush(stdout);
        });
    }
    // The link given is the terminal's only name: nothing is left in the temporary folder
    // when this process is killed.
    const QString link = p.value(QStringLiteral("link"));
    // Must come before start(), because right after it slavePath() is expected to be the link.
    // Without --link the string is empty, and the later steps for the link are skipped.
    sim.setLinkPath(link);
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "upssim: %s\n", qPrintable(error));
        return 1;
    }
    // The simulator can start without having made the link. That counts as failure here, since a
    // client told to open that path would not find this terminal.
    if (!link.isEmpty() && sim.slavePath() != link) {
        std::fprintf(stderr, "upssim: cannot link %s\n", qPrintable(link));
        return 1;
    }
    // Set before the path is printed, so a client that waits for that line finds the flood already
    // requested.
    sim.setFlood(p.isSet(QStringLiteral("flood")));
    std::printf("%s\n", qPrintable(sim.slavePath()));
    // The main thread is about to block in sigwait, so an unflushed path could leave a waiting
    // script stuck.
    std::fflush(stdout);

    const bool trace = p.isSet(QStringLiteral("trace"));
    int sig = 0;
    for (;;) {
        // Sleeps until one of the five blocked signals is pending, takes it and stores its number
        // in sig. Signals are thus handled one at a time in ordinary code, where locks and printf
        // may be used, unlike in a signal handler.
        sigwait(&waited, &sig);
        // Past this test sig can only be SIGUSR1 or SIGUSR2, so sig == SIGUSR1 below is true for
        // setting the bit and false for clearing it.
        if (sigismember(&stopSignals, sig))
            break;
        // b7 of the Q1 reply, the utility-fail bit of either UPS.
        if (threePhase)
            sim.setThreePhaseItem(TphStatus::UtilityFail, sig == SIGUSR1);
        else
            sim.setStatusBit(SphStatus::UtilityFail, sig == SIGUSR1);
        if (trace) {
            // Read back from the simulator to show the other bits as well: started with --status
            // 00000010, SIGUSR1 gives "status 10000010". This line is printed for each signal,
            // even if the bit already had that value.
            const QByteArray bits = threePhase ? sim.threePhase().q1Bits : sim.singlePhase().statusBits;
            std::printf("status %s\n", bits.constData());
            std::fflush(stdout);
        }
    }
    sim.stop();
    // The total goes to stderr, so stdout holds only the path and the trace lines.
    if (p.isSet(QStringLiteral("flood")))
        std::fprintf(stderr, "%lld bytes streamed\n", static_cast<long long>(sim.floodedBytes()));
    // Removes the symbolic link itself, not what it points to. The result is ignored, so a link
    // that is already gone does no harm.
    if (!link.isEmpty())
        QFile::remove(link);
    return 0;
}
