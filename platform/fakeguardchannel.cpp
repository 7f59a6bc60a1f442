/*
 * Plays the guard's side of a connection inside the test process, with no real guard and no
 * socket. A successful spawn or connect puts a shared peer in peers and returns a connection onto
 * it; send appends to that peer's sent list, and receive empties its toReceive queue. The test's
 * hooks run synchronously inside these calls, so what answer queues is there at the owner's next
 * receive.
 */
#include "platform/fakeguardchannel.h"

using guardprotocol::Message;
using guardprotocol::Word;

std::vector<Word> FakeGuardPeer::words() const
{
    std::vector<Word> w;
    for (const Message &m : sent)
        w.push_back(m.word);
    return w;
}

std::unique_ptr<GuardConnection> FakeGuardChannel::spawn(const std::string &program, long long dueMs,
                                                         long long cutMs, const std::string &logFile,
                                                         const std::string &dataFolder, std::string *why)
{
    spawns.push_back({program, dueMs, cutMs, logFile, dataFolder});
    if (spawnFails) {
        *why = spawnWhy;
        return nullptr;
    }
    // Shared with peers, so the test can still read sent and ownerClosed after the owner has
    // destroyed its connection.
    auto peer = std::make_shared<FakeGuardPeer>();
    if (helloOnSpawn) {
        Message hello;
        hello.word = Word::Hello;
        hello.pid = nextPid++;
        hello.dueMs = dueMs;
        hello.cutMs = cutMs;
        peer->say(hello);
    }
    peers.push_back(peer);
    // Runs after the hello is queued, so a message the hook adds to the queue is received second.
    if (spawned)
        spawned(*peer, spawns.back());
    return std::make_unique<FakeGuardConnection>(*this, peer);
}

std::unique_ptr<GuardConnection> FakeGuardChannel::connect(const std::string &name, std::string *why)
{
    connects.push_back(name);
    if (!connectWhy.empty()) {
        *why = connectWhy;
        return nullptr;
    }
    if (!listener)
        return nullptr;
    peers.push_back(listener);
    return std::make_unique<FakeGuardConnection>(*this, listener);
}

bool FakeGuardChannel::listens(const std::string &)
{
    return listening;
}

bool FakeGuardChannel::kill(int pid)
{
    kills.push_back(pid);
    return killResult;
}

FakeGuardConnection::FakeGuardConnection(FakeGuardChannel &channel, std::shared_ptr<FakeGuardPeer> peer)
    : m_channel(channel)
    , m_peer(std::move(peer))
{
}

FakeGuardConnection::~FakeGuardConnection()
{
    m_peer->ownerClosed = true;
}

bool FakeGuardConnection::send(const Message &message)
{
    if (m_peer->sendFails || m_peer->guardClosed)
        return false;
    m_peer->sent.push_back(message);
    if (m_channel.answer)
        m_channel.answer(*m_peer, message);
    return true;
}

bool FakeGuardConnection::receive(std::vector<Message> *messages, int waitMs, int *ignored)
{
    // The hook may queue messages or close the guard's end; the loop below picks up such messages
    // in this same call.
    if (m_peer->toReceive.empty() && !m_peer->guardClosed && waitMs > 0 && m_channel.waited)
        m_channel.waited(waitMs);
    while (!m_peer->toReceive.empty()) {
        messages->push_back(m_peer->toReceive.front());
        m_peer->toReceive.pop_front();
    }
    if (ignored)
        *ignored += m_peer->ignoredLines;
    m_peer->ignoredLines = 0;
    // A closed guard still delivers its queue first, so the caller must handle the messages even
    // on false.
    return !m_peer->guardClosed;
}
