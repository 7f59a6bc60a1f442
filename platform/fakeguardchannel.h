#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/guardchannel.h"
#include "platform/guardprotocol.h"

// The guard's end of one fake connection, shared by the connection and the test: what the
// owner sent, what the guard is to say next, whether either end closed.
struct FakeGuardPeer {
    std::vector<guardprotocol::Message> sent;        // by the owner, in order
    std::deque<guardprotocol::Message> toReceive;    // what the guard says next
    bool guardClosed = false;   // the guard's end closed: receive says so after the queue
    bool ownerClosed = false;   // the owner let the connection go
    bool sendFails = false;     // the owner's sends fail (a stopped guard's full socket)
    int ignoredLines = 0;       // lines that did not parse, told at the next receive
    // The words the owner sent, in order ("ping", "ask", ...).
    std::vector<guardprotocol::Word> words() const;
    void say(const guardprotocol::Message &m) { toReceive.push_back(m); }
};

// A GuardChannel for tests: records spawns, connects and kills; each connection's peer is
// reachable through peers. Single thread.
class FakeGuardChannel final : public GuardChannel {
public:
    struct Spawn {
        std::string program;
        long long dueMs = 0;
        long long cutMs = 0;
        std::string logFile;
        std::string dataFolder;
    };

    std::unique_ptr<GuardConnection> spawn(const std::string &program, long long dueMs, long long cutMs,
                                           const std::string &logFile, const std::string &dataFolder,
                                           std::string *why) override;
    std::unique_ptr<GuardConnection> connect(const std::string &name, std::string *why) override;
    bool kill(int pid) override;
    bool listens(const std::string &name) override;

    // Preset results.
    bool spawnFails = false;
    std::string spawnWhy = "the guard could not start";
    // A spawned guard says "hello" first with the next pid (nextPid, counting up).
    bool helloOnSpawn = true;
    int nextPid = 4000;
    // What listens at a connect: null for nothing (why empty), or a peer; connectWhy
    // non-empty makes it another user's.
    std::shared_ptr<FakeGuardPeer> listener;
    std::string connectWhy;
    bool killResult = true;
    // What listens() says.
    bool listening = false;
    // Called with each message the owner sends, to answer it (queue on the peer).
    std::function<void(FakeGuardPeer &, const guardprotocol::Message &)> answer;
    // Called with each new guard's peer once spawned (after its hello), to script it.
    std::function<void(FakeGuardPeer &, const Spawn &)> spawned;
    // Called when a receive found nothing and would wait waitMs: a fake clock moves on here.
    std::function<void(int waitMs)> waited;

    // Records.
    std::vector<Spawn> spawns;
    std::vector<std::string> connects;
    std::vector<int> kills;
    std::vector<std::shared_ptr<FakeGuardPeer>> peers;   // one per connection made
};

class FakeGuardConnection final : public GuardConnection {
public:
    FakeGuardConnection(FakeGuardChannel &channel, std::shared_ptr<FakeGuardPeer> peer);
    ~FakeGuardConnection() override;
    bool send(const guardprotocol::Message &message) override;
    bool receive(std::vector<guardprotocol::Message> *messages, int waitMs, int *ignored = nullptr) override;

private:
    FakeGuardChannel &m_channel;
    std::shared_ptr<FakeGuardPeer> m_peer;
};
