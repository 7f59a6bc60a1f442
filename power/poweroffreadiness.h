#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include "platform/platform.h"

// Whether a power-off would work, as systemd-logind answers for this user: asked at start
// and once a minute after, without waiting on the answer. A new answer that would make a
// power-off fail writes its reason to serial.log; warning() is the status bar's text, empty
// while a power-off would work. GUI thread.
class PowerOffReadiness final : public QObject {
    Q_OBJECT
public:
    static constexpr int kRecheckMs = 60000;

    explicit PowerOffReadiness(PowerOffPermission *permission, QObject *parent = nullptr);

    // Asks now, then every kRecheckMs; asks nothing while CORVANE_SHUTDOWN_COMMAND names
    // the power-off, which then needs no leave from logind. False when it asks nothing.
    bool start();
    // Asks once; the answer arrives through take().
    void ask();
    // The status bar's text, empty while a power-off would work.
    QString warning() const { return m_warning; }

    // The text for an answer, empty for "yes"; detailed adds why logind could not be asked.
    static QString warningFor(const PowerOffAnswer &answer, bool detailed);

public slots:
    // A power-off that was asked for failed: shown until the program ends, whatever
    // logind answers later.
    void powerOffFailed(const QString &reason);
    // The shutdown guard cannot run (missing beside the program, or it could not start):
    // shown until the program ends, unless a failed power-off is shown.
    void guardUnavailable(const QString &reason);
    // A shutdown guard of an earlier run, taken over at start, asks for the power-off at
    // `at`: shown until it stands down (at invalid), unless a failure is shown.
    void previousPowerOffPending(const QDateTime &at);

signals:
    // The status bar's text, and the same with its detail for a tooltip.
    void warningChanged(const QString &text, const QString &detail);

private:
    void take(const PowerOffAnswer &answer);

    PowerOffPermission *m_permission;
    QTimer m_timer;
    QString m_warning;
    QString m_detail;
    bool m_answered = false;
    bool m_failed = false;
    bool m_guardMissing = false;
    bool m_previousPending = false;
};
