/*
 * Picks between a shell command from the environment and systemctl, spawns it with clean signals
 * and descriptors, and turns its fate into text. A caller either starts the command and does its
 * own waiting, using the text functions for the outcome, or lets runPowerOffCommand do it all by
 * polling. An empty text means success. The environment is read anew on each call, so the program
 * named in a message is the one chosen at that moment.
 */
#include "platform/poweroffcommand.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const char *customCommand()
{
    const char *command = getenv("CORVANE_SHUTDOWN_COMMAND");
    // A variable that is set but empty counts as unset.
    return command && *command ? command : nullptr;
}

// The monotonic clock keeps a wait at its length when the system time is changed.
long long monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace

void initDefaultSignals(posix_spawnattr_t *attr, short flags)
{
    posix_spawnattr_init(attr);
    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    // Ignored signals and the blocked mask both survive exec, so the child would otherwise inherit
    // the caller's.
    posix_spawnattr_setsigdefault(attr, &all);
    posix_spawnattr_setsigmask(attr, &none);
    posix_spawnattr_setflags(attr, short(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | flags));
}

std::string powerOffProgram()
{
    return customCommand() ? "/bin/sh" : "systemctl";
}

std::string powerOffCommandText()
{
    const char *command = customCommand();
    return command ? command : "systemctl poweroff";
}

pid_t startPowerOffCommand(std::string *why)
{
    const char *command = customCommand();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sockets and files of the caller stay with the caller: a command that outlived it
    // would otherwise hold them open.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attr;
    initDefaultSignals(&attr);
    pid_t pid = -1;
    int rc = 0;
    if (command) {
        char *argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"), const_cast<char *>(command), nullptr};
        rc = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
    } else {
        char *argv[] = {const_cast<char *>("systemctl"), const_cast<char *>("poweroff"), nullptr};
        rc = posix_spawnp(&pid, "systemctl", &actions, &attr, argv, environ);
    }
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself rather than setting errno.
    if (rc != 0) {
        if (why)
            *why = powerOffProgram() + " could not start: " + strerror(rc);
        return -1;
    }
    return pid;
}

std::string waitStatusText(int status)
{
    if (WIFEXITED(status))
        return "ended with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const char *name = sigabbrev_np(WTERMSIG(status));
        return "was ended by signal " + std::to_string(WTERMSIG(status))
            + (name ? std::string(" (SIG") + name + ")" : std::string());
    }
    return "ended in an unknown way";
}

std::string powerOffExitText(int status)
{
    if (WIFEXITED(status)) {
        if (WEXITSTATUS(status) == 0)
            return std::string();
        return powerOffProgram() + " exited with " + std::to_string(WEXITSTATUS(status));
    }
    return powerOffProgram() + ' ' + waitStatusText(status);
}

std::string powerOffTimeoutText(int waitMs)
{
    // Whole seconds, rounded down: 2500 ms reads as 2 s.
    return powerOffProgram() + " did not finish within " + std::to_string(waitMs / 1000) + " s";
}

std::string runPowerOffCommand(int waitMs)
{
    std::string why;
    const pid_t child = startPowerOffCommand(&why);
    if (child < 0)
        return why;
    const long long until = monotonicMs() + waitMs;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child runs; that and an interrupted call both go on to the
        // deadline check.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return powerOffExitText(status);
        if (done < 0 && errno != EINTR)
            return std::string("waitpid: ") + strerror(errno);
        // Checked after the poll, so even a waitMs of 0 looks at the child once.
        if (monotonicMs() >= until)
            return powerOffTimeoutText(waitMs);
        usleep(50000);
    }
}
