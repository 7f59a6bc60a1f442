#pragma once

#include <spawn.h>
#include <string>
#include <sys/types.h>

// The power-off command as a plain process, shared by the monitor and the shutdown guard
// (which links nothing of Qt): CORVANE_SHUTDOWN_COMMAND through /bin/sh when it is set,
// otherwise "systemctl poweroff". The command gets descriptors 0, 1 and 2 only, every
// signal at its default and none blocked. POSIX spawn plus two glibc extensions (2.34 on):
// posix_spawn_file_actions_addclosefrom_np and sigabbrev_np.

// Spawn attributes for a child that starts with every signal at its default and none
// blocked, plus the given POSIX_SPAWN_* flags; destroy them with posix_spawnattr_destroy.
void initDefaultSignals(posix_spawnattr_t *attr, short flags = 0);

// The program that runs the command: "/bin/sh" or "systemctl".
std::string powerOffProgram();

// The command that runs: the text of CORVANE_SHUTDOWN_COMMAND that /bin/sh runs, or
// "systemctl poweroff".
std::string powerOffCommandText();

// Starts the command; its pid, or -1 with the reason in why.
pid_t startPowerOffCommand(std::string *why);

// How a process with this wait status ended: "ended with status N", "was ended by signal
// N (SIGNAME)" or "ended in an unknown way".
std::string waitStatusText(int status);

// Why a command that ended with this wait status failed; empty when it exited with 0.
std::string powerOffExitText(int status);

// "<program> did not finish within N s", for a command still running after waitMs.
std::string powerOffTimeoutText(int waitMs);

// Starts the command and waits up to waitMs for it. Empty when it exited with 0, otherwise
// what happened. A command still running then is left to run.
std::string runPowerOffCommand(int waitMs);
