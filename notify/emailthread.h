#pragma once

#include <memory>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>

class QTimer;
class Smtp;

// The e-mail notification thread. A one-second tick, in this thread, that does nothing
// while e-mail is off but bound the queue to its newest events, so the running thread
// then sleeps until wake(); while it is on: the daily data report
// on the tick that reads DataTime (or the next tick of the run, when the second fell
// between two enabled ticks), the monthly event report on
// ReportDay, then one mail per queued event that EventFlag selects. Every send's result
// goes to the alarm-log queue as event 79 or 80.
class EmailThread : public QThread {
    Q_OBJECT
public:
    explicit EmailThread(QObject *parent = nullptr);
    ~EmailThread() override;

    // Ends the event loop and waits; a drain in progress ends after its current mail.
    void stopAndWait();

    // One tick's work at local time now.
    void tick(const QDateTime &now);

    // A running thread asleep while e-mail was off ticks again (any thread; call it
    // after turning e-mail on).
    static void wake();

    void loadSettings();
    void sendReport(int kind);
    void sendEventMails();

public slots:
    void threadTimer();
    void receiverSmtpSignal(QString str);

protected:
    void run() override;

private:
    void makeClient();
    void tickWork(const QDateTime &now);

    std::unique_ptr<Smtp> currentClient;
    bool monthlyReportArmed = true;
    QStringList receivers;
    bool auth = false;
    bool secure = false;
    QString senderName;
    QString senderAddress;
    QString host;
    int port = 25;
    QString user;
    QString password;

    // The day whose data report has gone out.
    QDate m_dailyReportDate;
    // The last tick of this run with e-mail on; none after a tick with it off.
    QDateTime m_lastEnabledTick;
    bool m_inTick = false;
    QTimer *m_timer = nullptr;   // the running thread's tick, this thread only
};
