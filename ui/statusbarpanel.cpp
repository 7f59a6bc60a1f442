#include "ui/statusbarpanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include "core/devicemode.h"
#include "ui/mainwindow.h"
#include "ui/windowtexts.h"
#include "widgets/elidedlabel.h"

namespace {
const QString statusTextColour = QStringLiteral("rgb(255, 255, 255)");
const QString warningTextColour = QStringLiteral("rgb(255, 200, 0)");
// Plain red on the bar's dark band (#1F2B38) is 3.6:1, less as thin glyphs render; this
// light red is 6.3:1.
const QString alertTextColour = QStringLiteral("#ff8a80");

// The red part of a text, as the catalogues give it, in the red that reads on the bar.
QString alertOnBar(QString text)
{
    static const QString onBar = QStringLiteral("<font color=%1>").arg(alertTextColour);
    return text.replace(QLatin1String("<font color=red>"), onBar);
}

// Sets the label's text (which also puts back a text cleared from outside); true when it
// changed, so that the bar is shared out again.
bool setIfChanged(ElidedLabel *label, const QString &text)
{
    if (!label)
        return false;
    const bool changed = label->fullText() != text;
    label->setFullText(text);
    return changed;
}

// The bar's light colours for the label itself only: its tool tip and its pop-up box take
// their colours from the label's sheet too, and are dark on pale.
QString statusLabelStyle(const QString &name, const QString &colour)
{
    return QStringLiteral("#%1 { color: %2; font: 11; }").arg(name, colour) + readableToolTipStyle();
}

template <typename Label = QLabel>
Label *newStatusLabel(QWidget *parent, const char *name)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(statusLabelStyle(label->objectName(), statusTextColour));
    return label;
}

}

StatusBarPanel::StatusBarPanel(QStatusBar &bar)
    : QObject(&bar)
    , m_bar(bar)
{
}

void StatusBarPanel::build(int commState)
{
    if (isBuilt())
        return;
    m_commStateTexts = {
        alertOnBar(QCoreApplication::translate("MainWindow", "<font color=red>No Communication</font>")),
        QCoreApplication::translate("MainWindow", "<font color=yellow>Connecting</font>"),
        QCoreApplication::translate("MainWindow", "Successful"),
        alertOnBar(QCoreApplication::translate("MainWindow", "<font color=red>Failure</font>")),
        alertOnBar(QCoreApplication::translate("MainWindow", "<font color=red>Open Failed</font>"))};

    QWidget *window = m_bar.window();
    m_runTime = newStatusLabel(window, "runTimeLabel");
    // Sized once for either caption and a three-digit day count: a label whose size
    // follows its text would lay the whole bar out and repaint it every second.
    m_runTime->ensurePolished();
    QSize room;
    for (const QString &caption : {QCoreApplication::translate("MainWindow", "Run Time:"),
                                   QCoreApplication::translate("MainWindow", "Run time:")}) {
        m_runTime->setText(caption + formatRunTime(999u * 86400u + 86399u));
        room = room.expandedTo(m_runTime->sizeHint());
    }
    m_runTime->setFixedSize(room);
    m_runTime->setText(QCoreApplication::translate("MainWindow", "Run Time:") + formatRunTime(unsigned(runSeconds)));
    m_state = newStatusLabel<ElidedLabel>(window, "stateLabel");
    m_port = newStatusLabel<ElidedLabel>(window, "portLabel");
    m_sms = newStatusLabel<ElidedLabel>(window, "smsLabel");

    if (commState >= 0 && commState < int(m_commStateTexts.size()))
        m_state->setFullText(stateCaption + QStringLiteral(":") + m_commStateTexts[size_t(commState)]);

    m_bar.setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    m_bar.addPermanentWidget(m_runTime);
    m_bar.addWidget(m_port);
    m_bar.addWidget(m_state);
    m_bar.addWidget(m_sms);
    m_bar.setSizeGripEnabled(false);
    fit();
}

QString StatusBarPanel::portText(int deviceType, const QString &comName) const
{
    const QString caption = QCoreApplication::translate("MainWindow", "Port:");
    switch (DeviceMode(deviceType)) {
    case DeviceMode::SinglePhaseCom:
    case DeviceMode::ThreePhaseCom:
        // The reason names the port; the label shows it whole as its tool tip when cut.
        if (!m_comProblem.isEmpty() && m_comProblemPort == comName)
            return caption
                + QStringLiteral("<font color=%1>%2</font>").arg(alertTextColour, m_comProblem.toHtmlEscaped());
        return caption + comName;
    case DeviceMode::SinglePhaseUsb:
    case DeviceMode::ThreePhaseUsb:
        return caption + QStringLiteral("USB");
    case DeviceMode::RezaVud:
        return caption + QStringLiteral("Reza(VUD)");
    }
    return QString();
}

QString StatusBarPanel::stateText(int commState) const
{
    const QString text = commState >= 0 && commState < int(m_commStateTexts.size())
        ? m_commStateTexts[size_t(commState)] : QString();
    return stateCaption + QStringLiteral(": ") + text;
}

QString StatusBarPanel::smsText(bool enabled, int modemState, int simState, bool upsPort)
{
    if (!enabled)
        return QString();
    const QString caption = QCoreApplication::translate("MainWindow", "SMS:");
    if (modemState == 0)
        return caption + QCoreApplication::translate("MainWindow", "Serial port close");
    if (modemState == 1 && upsPort)
        return caption
            + QStringLiteral("<font color=%1>%2</font>")
                  .arg(alertTextColour, QCoreApplication::translate("MainWindow", "Serial port is the UPS's port"));
    if (modemState == 1)
        return caption
            + alertOnBar(QCoreApplication::translate("MainWindow", "<font color=red>Serial port open failure</font>"));
    if (modemState == 2) {
        if (simState == 0)
            return caption + QCoreApplication::translate("MainWindow", "No SIM");
        if (simState == 1)
            return caption + QCoreApplication::translate("MainWindow", "SIM not register");
        if (simState == 2)
            return caption + QCoreApplication::translate("MainWindow", "Modem connection failure");
        return QString();
    }
    if (modemState >= 3)
        return caption + QCoreApplication::translate("MainWindow", "Modem connection successful");
    return QString();
}

void StatusBarPanel::showPort(int deviceType, const QString &comName)
{
    const QString text = portText(deviceType, comName);
    if (!text.isNull() && setIfChanged(m_port, text))
        fit();
}

void StatusBarPanel::showState(int commState)
{
    if (commState != -1 && setIfChanged(m_state, stateText(commState)))
        fit();
}

void StatusBarPanel::showSms(bool enabled, int modemState, int simState, bool upsPort)
{
    // A state with no text of its own leaves the last one.
    const QString text = smsText(enabled, modemState, simState, upsPort);
    if ((!enabled || !text.isNull()) && setIfChanged(m_sms, text))
        fit();
}

void StatusBarPanel::showRunTime(unsigned seconds)
{
    if (!m_runTime)
        return;
    m_runTime->setText(QCoreApplication::translate("MainWindow", "Run time:") + formatRunTime(seconds));
    if (seconds >= 1000u * 86400u && m_runTime->sizeHint().width() > m_runTime->width()) {
        m_runTime->setFixedSize(m_runTime->sizeHint().expandedTo(m_runTime->size()));
        fit();
    }
}

void StatusBarPanel::setSmsEnabled(bool enabled)
{
    if (m_sms)
        m_sms->setEnabled(enabled);
}

void StatusBarPanel::setComPortProblem(const QString &port, const QString &text)
{
    m_comProblemPort = port;
    m_comProblem = text;
}

void StatusBarPanel::setPowerOffWarning(const QString &text, const QString &detail)
{
    if (!m_powerOff) {
        if (text.isEmpty())
            return;
        m_powerOff = newStatusLabel<ElidedLabel>(m_bar.window(), "powerOffLabel");
        m_powerOff->setStyleSheet(statusLabelStyle(m_powerOff->objectName(), warningTextColour));
        m_bar.addWidget(m_powerOff);
    }
    m_powerOff->setFullText(text, detail);
    m_powerOff->setVisible(!text.isEmpty());
    fit();
}

void StatusBarPanel::fit()
{
    if (!m_runTime)
        return;
    // The run time keeps its room; the texts left of it share the rest of the window's
    // width, less the bar's margins and the spacing beside each item.
    QList<ElidedLabel *> texts;
    for (ElidedLabel *label : {m_port, m_state, m_sms, m_powerOff}) {
        if (label && !label->isHidden())
            texts.append(label);
    }
    const int spacing = 6;
    const int margins = 2 + 2 + 2;
    shareWidth(texts, m_bar.window()->width() - m_runTime->width() - margins - spacing * texts.size());
}
