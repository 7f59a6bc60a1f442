/*
 * Keeps one warning current from logind's answers and from three reports made by other code. ask()
 * sends the question, on start and on each timer tick, and take() turns the answer into text and
 * emits it. The reports rank above logind: a failed power-off comes first, then a missing guard,
 * then a pending power-off of the previous run. Only the last of these can be withdrawn.
 */
#include "power/poweroffreadiness.h"

#include <QPointer>

#include "core/seriallog.h"

PowerOffReadiness::PowerOffReadiness(PowerOffPermission *permission, QObject *parent)
    : QObject(parent)
    , m_permission(permission)
    , m_timer(this)
{
    // A child, so that a test can find it.
    m_timer.setObjectName(QStringLiteral("recheck"));
    m_timer.setInterval(kRecheckMs);
    connect(&m_timer, &QTimer::timeout, this, &PowerOffReadiness::ask);
}

bool PowerOffReadiness::start()
{
    if (!qEnvironmentVariableIsEmpty("CORVANE_SHUTDOWN_COMMAND"))
        return false;
    // The timer first fires after a full interval, so the first question is sent by hand.
    ask();
    m_timer.start();
    return true;
}

void PowerOffReadiness::ask()
{
    // A missing service goes through take() as an answer with asked left unset, so it gets its
    // warning text the same way as logind's answers.
    if (!m_permission) {
        PowerOffAnswer none;
        none.error = QStringLiteral("no power-off service");
        take(none);
        return;
    }
    // The answer may come after this object is gone.
    QPointer<PowerOffReadiness> self(this);
    m_permission->ask([self](const PowerOffAnswer &answer) {
        if (self)
            self->take(answer);
    });
}

QString PowerOffReadiness::warningFor(const PowerOffAnswer &answer, bool detailed)
{
    if (answer.asked && answer.answer == QLatin1String("yes"))
        return QString();
    QString why;
    if (!answer.asked)
        why = detailed ? tr("systemd-logind cannot be asked (%1)").arg(answer.error.left(200))
                       : tr("systemd-logind cannot be asked");
    else if (answer.answer == QLatin1String("no"))
        why = tr("this user may not power the machine off");
    else if (answer.answer == QLatin1String("challenge"))
        why = tr("this user may power off only after typing a password");
    else if (answer.answer == QLatin1String("na"))
        why = tr("this system cannot power off");
    else
        why = tr("systemd-logind answers \"%1\"").arg(answer.answer.left(40));
    return tr("A power-off would fail: %1").arg(why);
}

void PowerOffReadiness::take(const PowerOffAnswer &answer)
{
    const QString text = warningFor(answer, false);
    const QString detail = warningFor(answer, true);
    // The detail is compared, not the short text, so a changed error is logged even when the
    // status bar text stays the same. m_answered lets a first "yes" through, whose empty detail
    // equals the initial m_detail.
    if (m_answered && detail == m_detail)
        return;
    m_answered = true;
    if (!detail.isEmpty())
        serialLog(detail);
    // Comes after the logging: logind's reason still reaches the log while a higher-ranking
    // warning keeps its place on display.
    if (m_failed || m_guardMissing || m_previousPending)
        return;
    m_warning = text;
    m_detail = detail;
    emit warningChanged(text, detail);
}

void PowerOffReadiness::powerOffFailed(const QString &reason)
{
    // Set without looking at the other flags, since a failure replaces whatever is shown; the
    // other methods then leave its text alone.
    m_failed = true;
    m_warning = tr("The power-off failed");
    m_detail = tr("The power-off failed: %1").arg(reason.left(200));
    emit warningChanged(m_warning, m_detail);
}

void PowerOffReadiness::previousPowerOffPending(const QDateTime &at)
{
    // An invalid time counts only as the end of a pending power-off; otherwise it would wipe out a
    // warning that came from logind.
    if (m_failed || m_guardMissing || (!at.isValid() && !m_previousPending))
        return;
    m_previousPending = at.isValid();
    m_warning = at.isValid() ? tr("A power-off of the previous run is pending at %1")
                                   .arg(at.toString(QStringLiteral("hh:mm:ss")))
                             : QString();
    // Standing down leaves m_detail empty, so if logind still answers "no", the next answer
    // differs from it and brings that warning back.
    m_detail = at.isValid() ? tr("A power-off of the previous run is pending at %1; Cancel Shutdown stops it once "
                                 "the UPS takes the cancel")
                                  .arg(at.toString(QStringLiteral("hh:mm:ss")))
                            : QString();
    emit warningChanged(m_warning, m_detail);
}

void PowerOffReadiness::guardUnavailable(const QString &reason)
{
    if (m_failed)
        return;
    m_guardMissing = true;
    m_warning = tr("The shutdown guard cannot run");
    m_detail = tr("The shutdown guard cannot run: %1").arg(reason.left(200));
    emit warningChanged(m_warning, m_detail);
}
