#pragma once

#include <array>
#include <memory>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include "core/eventrecord.h"

class ComPort;
class ShutdownClock;
struct hid_device_;

// Transport of one query: the COM port or USB HID reports. Any other value sends
// nothing and fails.
enum ComType { ComTypeCom = 0, ComTypeUsb = 1 };

// The communication thread: once a second it sends the oldest queued UPS command or
// one step of the query cycle of the configured UPS type, checks and stores the
// reply, keeps the link state and posts the status-change events.
//
// The object lives in the GUI thread; run(), its timer and every tick run in the
// worker thread. The public operations below the slot are the tick's work: they are
// called by the worker thread only, or by tests directly while the thread is not
// running.
class LinkThread : public QThread {
    Q_OBJECT
public:
    using HidReport = std::array<unsigned char, 9>;

    explicit LinkThread(QObject *parent = nullptr);
    ~LinkThread() override;

    // Ends the event loop and waits, without a time limit, for the step in progress.
    void stopAndWait();

    // The start sequence of run(), before its event loop: frames, phase family,
    // "connecting" state, transport open.
    void startLink();
    // Closes the transports; run() calls it after its event loop, in the thread
    // that opened them.
    void closeTransports();

    // Where the cycle stands: the next step (0..5) and the failed counted steps
    // since the last good one.
    int nextStep() const { return step; }
    int failedSteps() const { return failureCount; }
    // How long a COM reply is waited for, in ms; tests shorten it.
    void setReplyWindow(int ms);
    // Where the COM port's lock files are looked for; tests use their own folder.
    void setComLockFolder(const QString &folder) { m_comLockFolder = folder; }

    // Cycle steps: 1 good, 0 failed, -1 not counted.
    int pollSinglePhaseStep(int stepIndex, ComType comType);
    int pollThreePhaseStep(int stepIndex, ComType comType);
    int pollMegaStep(int stepIndex);

    void buildCommandFrames();

    // COM transport.
    bool openComPort();
    void closeComPort();
    bool comSend(const QByteArray &frame);
    QByteArray comReceive(int length);
    // Bytes the COM port holds on our side; 0 without a port.
    qint64 comBuffered() const;

    // USB HID and string-descriptor transports.
    bool openUsbHid();
    void closeUsbHid();
    bool hidWriteReport(const HidReport &report);
    QByteArray hidReadReply();
    QString megaGetString(unsigned char index, int length);

    // Query operations: send, insist on the reply length, parse and store.
    bool GetQ1CommandData(ComType comType);
    bool GetFCommandData(ComType comType);
    bool GetICommandData(ComType comType, int family);
    bool GetBLCommandData(ComType comType);
    bool GetG1CommandData(ComType comType);
    bool GetG2CommandData(ComType comType);
    bool ThGetQ1CommandData(ComType comType);
    bool GetG3CommandData(ComType comType);
    bool GetGFCommandData(ComType comType);
    bool MegaUsbGetDataParsing(unsigned char index);

    // Reply parsers: true when the reply passed its checks and was stored.
    bool parseQ1Reply(const QByteArray &reply);
    bool parseFReply(const QByteArray &reply);
    bool parseIReply(const QByteArray &reply, int family);
    bool parseBLReply(const QByteArray &reply);
    bool parseG1Reply(const QByteArray &reply);
    bool parseG2Reply(const QByteArray &reply);
    bool parseG3Reply(const QByteArray &reply);
    bool parseGFReply(const QByteArray &reply);
    bool parseThreePhaseQ1Reply(const QByteArray &reply);

    // Link state, status edges and events.
    void setSphCommState(int state);
    void GetAndSaveSphUPSAlarm(int state);
    void setTphCommState(int state);
    void setTphCommStateAndEvents(int state);
    void saveTphStatusEvents();
    void publishEvents(const QList<EventRecord> &events);
    void resetSinglePhaseData();
    void resetThreePhaseData();
    // The state setters of a good step: they raise the link only once the family's
    // main status reply has been read on it.
    void raiseSphLink(bool withEdges);
    void raiseTphLink(bool withEdges);

    // Takes the oldest queued command and executes it; true when one was taken.
    bool executeQueuedCommand(int deviceComMode);
    // The clock of the one-shutdown-per-minute rule and of the closing pass the link runs
    // (none: the system's). Tests put in one that moves on without sleeping; it must
    // outlive every pass run with it.
    void setShutdownClock(ShutdownClock *clock) { m_shutdownClock = clock; }
    // Control command senders, one per transport; each takes the six command fields and
    // tells whether the command's bytes went out.
    bool sendComControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime, int enable);
    bool sendUsbControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime, int enable);
    bool sendMegaControlCommand(int type, int minutes, int subtype, int loadpercent, int delaytime, int enable);
    // The shutdown-active bit of an accepted Q1 reply: after a cancel went out, 0 tells
    // that the UPS took it and the shutdown guard stands down.
    void noteShutdownActive(int bit);
    // An auto start-up/shutdown setting over COM; its result goes out as event and sigLogId.
    void sendOutletCommand(int subtype, int loadpercent, int delaytime, int enable);

signals:
    // Result event (83..94) of an auto start-up/shutdown setting.
    void sigLogId(int logId);
    // Why the COM port named port did not open, in the user's language for the status
    // bar; empty once it opened or no port is chosen. Sent from the worker thread when
    // the reason changes.
    void comPortProblem(const QString &port, const QString &text);

public slots:
    void threadTimer();

protected:
    void run() override;

private:
    enum class Query { Q1, F, I, G1, G2, G3, GF, BL };
    // Outcome of sending one query and reading its reply.
    enum class Exchange { SendFailed, Replied, NoTransport };

    Exchange exchange(ComType comType, Query query, int length, QByteArray *reply);
    // The comm state setter shared by both families; prepends the link event.
    template <typename Record>
    void setCommStateOf(Record &record, int state, QList<EventRecord> *batch);
    void scanSinglePhaseEdges(QList<EventRecord> *batch);
    void scanThreePhaseEdges(QList<EventRecord> *batch);

    std::unique_ptr<ComPort> port;
    hid_device_ *hidDevice = nullptr;
    int lastDeviceComMode = 0;
    std::array<QByteArray, 8> comFrames;
    QString lastComName;
    int failureCount = 0;
    int step = 0;
    int g2LowBattery = 0;
    int q1LowBattery = 0;
    // Three-phase status replies read since the status went out of date.
    bool m_tphG2Read = false;
    bool m_tphQ1Read = false;

    int m_replyWindowMs = 550;
    // The last open failure's reason as logged; empty once the port opened.
    QString m_openFailureText;
    // The system's, ComPort::kLockFolder, unless a test set its own.
    QString m_comLockFolder;
    // A USB open failure was logged; cleared when the UPS opens.
    bool m_usbMissingLogged = false;
    ShutdownClock *m_shutdownClock = nullptr;
    // When the last shutdown was on that clock (its output-off frame, or its power-off
    // when it asked for one); none before any.
    bool m_shutdownRan = false;
    qint64 m_shutdownAtMs = 0;
    // A cancel went out; the next Q1 reply tells whether the UPS took it.
    bool m_cancelAwaited = false;
};
