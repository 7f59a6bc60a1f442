#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/guardprotocol.h"

// One open connection to a shutdown guard: the owner's end of the socket.
class GuardConnection {
public:
    virtual ~GuardConnection() = default;
    // Sends one message, waiting at most a second for room on a full socket; false when
    // the guard is gone or the socket stayed full (the connection stays open: a close
    // would read as the owner's end).
    virtual bool send(const guardprotocol::Message &message) = 0;
    // Appends the messages that came, waiting up to waitMs for the first when none is
    // there. False once the guard's end closed (after the messages sent before it); lines
    // that do not parse are dropped and counted in *ignored when given.
    virtual bool receive(std::vector<guardprotocol::Message> *messages, int waitMs, int *ignored = nullptr) = 0;
};

// How the monitor reaches shutdown guards: starts one, connects to one of an earlier
// run, ends one that stopped answering. Plain C++, no Qt. The Linux side in
// linuxguardchannel, a fake for tests in fakeguardchannel.
class GuardChannel {
public:
    virtual ~GuardChannel() = default;
    // Starts program in a session of its own with every signal at its default, its
    // standard descriptors on /dev/null and its end of a new socket pair on
    // guardprotocol::kOwnerFd: "program DUE_MS CUT_MS LOGFILE DATAFOLDER". The environment
    // is the monitor's without DISPLAY, XAUTHORITY, WAYLAND_DISPLAY and SESSION_MANAGER.
    // The connection once the first process ended with 0 (the guard runs on in a child);
    // null with the reason in why otherwise (what the guard wrote before it ended, when
    // anything).
    virtual std::unique_ptr<GuardConnection> spawn(const std::string &program, long long dueMs, long long cutMs,
                                                   const std::string &logFile, const std::string &dataFolder,
                                                   std::string *why) = 0;
    // Connects to the guard listening at the abstract name (guardprotocol::socketName).
    // Null when nothing listens there (why empty) or the listener is another user's (why
    // says so).
    virtual std::unique_ptr<GuardConnection> connect(const std::string &name, std::string *why) = 0;
    // Ends the guard with this pid for good (SIGKILL works on a stopped one too); false
    // when it could not be signalled.
    virtual bool kill(int pid) = 0;
    // Whether a guard listens at the abstract name, found without connecting to it (a
    // connect would be an owner's).
    virtual bool listens(const std::string &name) = 0;
};
