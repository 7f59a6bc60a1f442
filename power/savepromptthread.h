#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

class ShutdownClock;

// What one run of the save-prompt thread works on, handed over by the closing pass.
struct SavePromptTarget {
    qint64 pid = 0;
    QString title;                   // of the top-level window being closed
    ShutdownClock *clock = nullptr;
    qint64 deadlineMs = 0;           // on clock: no wait reaches past it
};

// Answers a program's prompt to save its changes and fills in the Save-As dialog that
// follows with a backup path in SavedfileDir, then records the save in close_file.db.
// Started by the closing pass on the communication thread, which waits for it.
class SavePromptThread final : public QThread {
    Q_OBJECT
public:
    SavePromptThread();
    void setTarget(const SavePromptTarget &target);

protected:
    void run() override;

private:
    QMutex m_mutex;
    SavePromptTarget m_target;
};
