#pragma once

// A main window offscreen for the tests of its views: built and initialised for given
// link settings, with the communication and SMS threads and the window's timers stopped,
// so that only the test writes the live records and drives the refresh.

#include <memory>

#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWriteLocker>

#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "notify/smsthread.h"
#include "ui/liveview.h"
#include "ui/mainwindow.h"

inline void setWindowLink(int type, const QString &port = QStringLiteral("COM3"))
{
    QWriteLocker lock(&commConfig.lock);
    commConfig.DeviceComMode = type;
    commConfig.ComName = port;
}

inline void setSmsEnabled(bool enabled)
{
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.enabled = enabled;
}

inline std::unique_ptr<MainWindow> makeQuietWindow(int type, const QString &port = QStringLiteral("COM3"))
{
    setWindowLink(type, port);
    auto w = std::make_unique<MainWindow>();
    w->init();
    QThread *link = w->workerThreads().at(1);
    link->exit(0);
    link->wait();
    // The SMS thread too: a first pass that came after a test switched SMS on would open
    // the port and write the modem state the test is reading.
    static_cast<SmsThread *>(w->workerThreads().at(2))->stopAndWait();
    for (QTimer *t : w->findChildren<QTimer *>())
        t->stop();
    // The link's word on its port before it stopped (COM3 does not exist here) is not the
    // test's: the port shows by its name.
    QCoreApplication::sendPostedEvents();
    w->setComPortProblem(port, QString());
    return w;
}

// Records the calls the window makes on its views.
class RecordingView final : public LiveView {
public:
    RecordingView(QString name, QStringList *log) : m_name(std::move(name)), m_log(log) {}
    void updateData() override { m_log->append(m_name + ":fill"); }
    void showNoLink() override { m_log->append(m_name + ":empty"); }
    void clearData() override
    {
        if (m_keepsDefaultClear)
            LiveView::clearData();
        else
            m_log->append(m_name + ":clear");
    }
    // A curve view: its clearing is its no-link reset.
    RecordingView &asCurve()
    {
        m_keepsDefaultClear = true;
        return *this;
    }

private:
    QString m_name;
    QStringList *m_log;
    bool m_keepsDefaultClear = false;
};
