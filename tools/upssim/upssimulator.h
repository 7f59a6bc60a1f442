#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "tools/upssim/simcommands.h"

// Readings, status bits, ratings and identity of a simulated single-phase UPS.
struct SinglePhaseState {
    double inputVolt = 230.0;
    double inputFaultVolt = 230.0;
    double outputVolt = 230.0;
    int load = 23;
    double inputFreq = 50.0;
    double batteryVolt = 27.2;
    double temperature = 25.0;
    // Q1 status bits b7 down to b0: utility fail, battery low, bypass, UPS fault,
    // backup UPS, test in progress, shutdown active, beeper on.
    QByteArray statusBits = "00000000";

    double ratedVolt = 230.0;
    int ratedCurrent = 5;
    double ratedBatteryVolt = 24.0;
    double ratedFreq = 50.0;

    QByteArray manufacturer = "Corvane Sim";
    QByteArray model = "SIM-1000";
    QByteArray version = "V1.0";

    int batteryLevel = 100;
};

// Readings, status bits, ratings and identity of a simulated three-phase UPS.
struct ThreePhaseState {
    // G1: battery, temperature, frequencies.
    int batteryVolt = 220;          // V, three digits
    int batteryCapacity = 100;      // %, three digits
    int remainTime = 60;            // min, four digits
    double batteryCurrent = 0.0;    // A
    double temperature = 25.0;      // C, signed
    double inputFreq = 50.0;
    double bypassFreq = 50.0;
    double outputFreq = 50.0;

    // G3: phases R, S, T.
    std::array<double, 3> inputVolt{{220.0, 220.0, 220.0}};
    std::array<double, 3> bypassVolt{{220.0, 220.0, 220.0}};
    std::array<double, 3> outputVolt{{220.0, 220.0, 220.0}};
    std::array<double, 3> load{{30.0, 30.0, 30.0}};

    // G2: the 24 bit columns (1-8, 10-17, 19-26) in reply order. The default is a
    // healthy UPS: rectifier and inverter running, boost charge, static switch on
    // the inverter, bypass AC normal, bypass breaker on.
    QByteArray g2Bits = "00000011" "00001111" "00000000";
    // Q1 status bits b7 to b0: utility fail, battery low, bypass, UPS fault,
    // backup UPS, test in progress, shutdown active, beeper on.
    QByteArray q1Bits = "00000000";

    // GF ratings: rectifier voltage and frequency, bypass voltage and frequency,
    // output voltage and frequency, battery voltage, power rating.
    std::array<QByteArray, 8> ratings{{"220/380V", "50", "220/380V", "50", "220/380V", "50", "220",
                                       "10KVA"}};

    QByteArray manufacturer = "Corvane Sim";
    QByteArray model = "SIM-3310";
    QByteArray version = "V2.0";
};

// How the simulator mistreats the replies to one command (or to all).
struct SimFault {
    bool silent = false;        // no reply at all
    int delayMs = 0;            // reply this late
    int lengthDelta = 0;        // < 0 drops bytes before the carriage return, > 0 adds spaces
    int damageColumn = -1;      // column whose byte is replaced
    char damageByte = 'X';
    int pieces = 1;             // reply sent in this many pieces
    int pieceGapMs = 0;         // pause between two pieces
    bool held = false;          // reply kept back until releaseHeld()
};

// One frame the simulator received: the command without its carriage return.
struct SimFrame {
    QByteArray command;
    qint64 elapsedMs = 0;       // since the simulator was created
    qint64 wallMs = 0;          // milliseconds since 1970
};

// A UPS at the far end of a pseudo-terminal. The program under test opens
// slavePath() (a name of its own that links to the terminal and vanishes on stop);
// the simulator reads the master side on its own thread, records each
// frame ended by a carriage return and answers it.
//
// Replies come from, in this order: fixed replies set with setReply, responders
// added with addResponder (how three-phase queries are added), the control command
// frames, then the built-in replies of the profile. Faults are applied to whatever reply
// results; a command that nothing answers gets no reply.
class UpsSimulator final {
public:
    enum class Profile { SinglePhase, ThreePhase };
    // Returns true when it answered the command; reply may be left empty for a
    // command that is accepted silently.
    using Responder = std::function<bool(const QByteArray &command, QByteArray *reply)>;

    UpsSimulator();
    ~UpsSimulator();
    UpsSimulator(const UpsSimulator &) = delete;
    UpsSimulator &operator=(const UpsSimulator &) = delete;

    // Where start() puts the terminal's name: a path of the caller's, in place of one of
    // its own in the temporary folder. Set before start().
    void setLinkPath(const QString &path) { m_ownLinkPath = path; }
    // Creates the pseudo-terminal pair and starts serving it.
    bool start(QString *error = nullptr);
    // Stops serving and closes both ends: the client then sees a vanished port.
    void stop();
    bool isRunning() const;
    QString slavePath() const;

    void setProfile(Profile profile);
    void setSinglePhase(const SinglePhaseState &state);
    SinglePhaseState singlePhase() const;
    // Sets one Q1 status bit, 0 (b0, beeper) to 7 (b7, utility fail): bit n carries the
    // single-phase status item n (SphStatus).
    void setStatusBit(int bit, bool on);

    // The three-phase UPS, answered under Profile::ThreePhase.
    void setThreePhase(const ThreePhaseState &state);
    ThreePhaseState threePhase() const;
    // Sets the bit that carries a three-phase status item (TphStatus): the G2 columns
    // for Rectifier to EmergencyPowerOff (LowBattery is the G2 low-battery column), the
    // Q1 bits for UtilityFail (b7), TestInProgress (b2), ShutdownActive (b1) and
    // OperatingMode (b5).
    void setThreePhaseItem(int item, bool on);
    // Sets one bit of the three-phase UPS's Q1 reply, 0 (b0) to 7 (b7); b6 is its
    // low-battery bit.
    void setThreePhaseQ1Bit(int bit, bool on);

    void setFault(const SimFault &fault);                             // every command
    void setFault(const QByteArray &command, const SimFault &fault);  // one command
    void clearFaults();
    // A line gone mad: while on, the UPS answers nothing and streams bytes without a
    // carriage return as fast as the terminal takes them.
    void setFlood(bool on);
    // The bytes streamed by floods so far.
    qint64 floodedBytes() const;
    // A UPS that stops taking bytes from the line: while off, what the program writes stays
    // in the terminal, which holds only so much before a write must wait.
    void setReading(bool on);
    void setReply(const QByteArray &command, const QByteArray &reply);
    void clearReplies();
    void addResponder(const Responder &responder);

    QList<SimFrame> frames() const;
    QList<QByteArray> commands() const;
    void clearFrames();
    // Waits until at least count frames have been received.
    bool waitForFrames(int count, int timeoutMs) const;
    // Waits until every frame received so far has its reply written to the terminal, late
    // and split replies included; a held reply only once released.
    bool waitForRepliesSent(int timeoutMs) const;
    // Lets the held replies to the frames received so far go out, in order.
    void releaseHeld();
    // The simulator's clock: milliseconds since it was created, as in SimFrame::elapsedMs.
    qint64 nowMs() const;
    // When the last piece of a reply went to the terminal (just before its write), on that
    // clock; -1 before any.
    qint64 lastReplyWrittenMs() const;
    // Called on the serving thread for every frame received.
    void setFrameObserver(const std::function<void(const SimFrame &)> &observer);

    // Control commands: accepted silently; auto settings answered as set here
    // (default "ACK").
    void setOutletAnswer(SimOutletAnswer answer);
    SimOutletAnswer outletAnswer() const;
    // The received frames that were control commands, parsed, in order; dropped ones too.
    QList<SimCommand> controlCommands() const;
    // A UPS that reports its output-off timer: while on, S<nn> and S<nn>R<mmmm> set Q1 bit
    // b1 (shutdown active) of the profile in use and C clears it. Off by default.
    void setShutdownBit(bool on);
    bool shutdownBit() const;
    // Frames lost on the wire: one equal to any of these is still recorded and shown to the
    // frame observer, but gets no reply and changes nothing.
    void setDroppedCommands(const QList<QByteArray> &frames);
    QList<QByteArray> droppedCommands() const;
    // A UPS slow to show that it took a cancel: the shutdown-active bit clears only ms
    // after C (0: at once).
    void setCancelClearDelay(int ms);
    // Called on the serving thread with the new Q1 bits each time a control command sets
    // or clears one.
    void setStatusObserver(const std::function<void(const QByteArray &bits)> &observer);

    // The reply to one command before faults, or an empty array for none.
    QByteArray replyFor(const QByteArray &command) const;
    // True when the reply to command, as things are set now, comes in full and without a
    // delay: a reply at all, no fault that silences, delays or shortens it, no flood. A
    // split reply counts: its pieces follow one another. Tests keep a reader's wait short
    // only for the others.
    bool answersInFull(const QByteArray &command) const;
    // True when the simulator writes a reply to command, but not in full at once: shortened,
    // late or split. Held replies and silence write nothing by themselves.
    bool answersInPart(const QByteArray &command) const;
    // The built-in single-phase replies.
    static QByteArray q1Reply(const SinglePhaseState &s);
    static QByteArray fReply(const SinglePhaseState &s);
    static QByteArray iReply(const SinglePhaseState &s);
    static QByteArray blReply(const SinglePhaseState &s);
    // The built-in three-phase replies.
    static QByteArray g1Reply(const ThreePhaseState &s);
    static QByteArray g2Reply(const ThreePhaseState &s);
    static QByteArray g3Reply(const ThreePhaseState &s);
    static QByteArray gfReply(const ThreePhaseState &s);
    static QByteArray q1Reply(const ThreePhaseState &s);
    static QByteArray iReply(const ThreePhaseState &s);
    static QByteArray applyFault(const QByteArray &reply, const SimFault &fault);

private:
    struct Pending {
        qint64 dueMs;
        QByteArray bytes;
        qint64 heldFrame;   // the frame's serial while held, else -1
        qint64 offsetMs;    // after the release, for a held piece
    };

    void serve();
    void handleInput(const QByteArray &bytes);
    // The state a control command changes, before it is answered.
    void takeCommand(const QByteArray &command);
    // Clears the bit of a cancel taken earlier once its delay has passed.
    void clearWhenDue();
    void setBitAndTell(bool on);
    SimFault faultFor(const QByteArray &command) const;
    static QByteArray profileReply(Profile profile, const SinglePhaseState &single,
                                   const ThreePhaseState &three, const QByteArray &command);
    // Queues the reply to one frame; returns the pieces queued.
    int answer(const QByteArray &command, qint64 nowMs, qint64 frameSerial);
    // Makes the released held pieces due.
    void takeReleased(qint64 now);
    void sortPending();
    void wake();
    void floodOnce();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_framesChanged;
    Profile m_profile = Profile::SinglePhase;
    SinglePhaseState m_single;
    ThreePhaseState m_three;
    bool m_hasDefaultFault = false;
    SimFault m_defaultFault;
    QMap<QByteArray, SimFault> m_faults;
    QMap<QByteArray, QByteArray> m_replies;
    QList<Responder> m_responders;
    QList<SimFrame> m_frames;
    int m_unsent = 0;           // frames not yet answered, and reply pieces not yet written
    qint64 m_frameSerial = 0;   // frames received since start, never reset
    qint64 m_releasedBelow = 0; // held replies to frames below this serial may go
    qint64 m_lastWrittenMs = -1;
    std::function<void(const SimFrame &)> m_observer;
    SimOutletAnswer m_outletAnswer = SimOutletAnswer::Ack;
    bool m_shutdownBit = false;
    QList<QByteArray> m_dropped;
    int m_cancelClearMs = 0;
    qint64 m_clearDueMs = 0;   // when a cancel taken clears the bit, 0 for none
    std::function<void(const QByteArray &)> m_statusObserver;

    // Serving thread only.
    QByteArray m_input;
    QList<Pending> m_pending;
    int m_heldPieces = 0;   // pieces in m_pending still held

    int m_master = -1;
    int m_slave = -1;
    int m_wakePipe[2] = {-1, -1};
    int m_closeWatch = -1;   // inotify: a client closed the terminal
    QString m_slavePath;
    QString m_linkPath;
    QString m_ownLinkPath;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_flood{false};
    std::atomic<bool> m_reading{true};
    std::atomic<qint64> m_floodedBytes{0};
    qint64 m_startMs = 0;
};
