#pragma once

#include <functional>

#include <QByteArray>

#include "link/linkexchange.h"

// The string-descriptor index a Reza(VUD) UPS answers each query at.
namespace RezaQueryIndex {
constexpr unsigned char Q1 = 3;
constexpr unsigned char I = 12;
constexpr unsigned char F = 13;
constexpr unsigned char BL = 243;
} // namespace RezaQueryIndex

// The query families of the link: each query goes out over the exchange, its reply is
// held to its length and columns, parsed and stored in the live record of its family
// and in the battery estimator's inputs. Single-phase (Q1, F, I, BL), three-phase (G1,
// G2, Q1, G3, GF, I) and the Reza(VUD) string replies.
//
// Used by the communication thread's worker only, or by tests while no thread runs.
class LinkQueries final {
public:
    // Told the shutdown-active bit of every accepted Q1 reply of either family, before
    // the reply is stored.
    using ShutdownActiveHandler = std::function<void(int bit)>;

    explicit LinkQueries(LinkExchange &exchange);

    void setShutdownActiveHandler(ShutdownActiveHandler handler);

    // Query operations: send, insist on the reply length, parse and store.
    bool GetQ1CommandData(ComType comType);
    bool GetFCommandData(ComType comType);
    bool GetICommandData(ComType comType, int family);
    bool GetBLCommandData(ComType comType);
    bool GetG1CommandData(ComType comType);
    bool GetG2CommandData(ComType comType);
    bool ThGetQ1CommandData(ComType comType);
    bool GetG3CommandData(ComType comType);
    bool GetGFCommandData(ComType comType);
    // index: a RezaQueryIndex.
    bool MegaUsbGetDataParsing(unsigned char index);

    // Reply parsers: true when the reply passed its checks and was stored.
    bool parseQ1Reply(const QByteArray &reply);
    bool parseFReply(const QByteArray &reply);
    bool parseIReply(const QByteArray &reply, int family);
    bool parseBLReply(const QByteArray &reply);
    bool parseG1Reply(const QByteArray &reply);
    bool parseG2Reply(const QByteArray &reply);
    bool parseG3Reply(const QByteArray &reply);
    bool parseGFReply(const QByteArray &reply);
    bool parseThreePhaseQ1Reply(const QByteArray &reply);

    // The three-phase status went out of date: it counts again once G2 and Q1 have both
    // been read after this.
    void forgetThreePhaseReads();
    // The low-battery bits of G2 and of the three-phase Q1 back to 0.
    void forgetLowBattery();

private:
    void reportShutdownActive(int bit);

    LinkExchange &m_exchange;
    ShutdownActiveHandler m_shutdownActive;
    int g2LowBattery = 0;
    int q1LowBattery = 0;
    // Three-phase status replies read since the status went out of date.
    bool m_tphG2Read = false;
    bool m_tphQ1Read = false;
};
