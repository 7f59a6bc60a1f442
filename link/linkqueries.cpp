/*
 * Turns fixed-width UPS replies into stored readings, in two layers. The query operations send a
 * request and compare the reply's length; the parsers check columns and store the values. The
 * parsers test the length again because the string-descriptor path reaches them directly. A
 * rejected reply never touches the live records, so the old readings stay, and stores into those
 * records happen under the record's write lock. Three-phase status is pieced together from two
 * replies, G2 and Q1, so two low-battery bits and two read flags are kept between calls and must
 * be cleared when the link changes.
 */
#include "link/linkqueries.h"

#include <cstdlib>

#include <QWriteLocker>

#include "battery/battbridge.h"
#include "core/seriallog.h"
#include "core/upsrecords.h"
#include "link/replytext.h"

namespace {

using Query = LinkExchange::Query;
using Outcome = LinkExchange::Outcome;

// Each length counts the whole reply with its first and last characters: Q1 ends in '\r' at column
// 46, hence 47, and G1 at column 40, hence 41. The same number goes to the exchange and to the
// length test, so it has to stay in step with the columns checked below.
constexpr int kQ1Length = 47;
constexpr int kFLength = 22;
constexpr int kILength = 39;
constexpr int kBLLength = 6;
constexpr int kG1Length = 41;
constexpr int kG2Length = 28;
constexpr int kG3Length = 73;
constexpr int kGFLength = 73;
// Every Reza(VUD) query asks for this length.
constexpr int kMegaQueryLength = 102;

// The battery voltage at 28-31: "d.dd", "dd.d" or "dddd"; never two points.
bool batteryVoltValid(const QByteArray &r)
{
    // Columns 28 and 31 are digits in all three layouts, so they are tested once. "2.27" then
    // matches the first alternative, "13.6" the second and "0220" the third; "1..5" matches none,
    // because a point in one middle column requires a digit in the other.
    if (!isDigitAt(r, 28) || !isDigitAt(r, 31))
        return false;
    return (charAt(r, 29, '.') && isDigitAt(r, 30)) || (isDigitAt(r, 29) && charAt(r, 30, '.'))
        || digitsAt(r, 29, 30);
}

// The fixed columns of a single-phase Q1 reply (column 0 is not checked).
bool q1FrameValid(const QByteArray &r)
{
    if (r.size() != kQ1Length)
        return false;
    const bool values = digitsAt(r, 1, 3) && charAt(r, 4, '.') && isDigitAt(r, 5)
        && digitsAt(r, 7, 9) && charAt(r, 10, '.') && isDigitAt(r, 11)
        && digitsAt(r, 13, 15) && charAt(r, 16, '.') && isDigitAt(r, 17)
        && digitsAt(r, 19, 21)
        && digitsAt(r, 23, 24) && charAt(r, 25, '.') && isDigitAt(r, 26)
        && batteryVoltValid(r)
        && digitsAt(r, 33, 34) && charAt(r, 35, '.') && isDigitAt(r, 36);
    if (!values)
        return false;
    // The separators catch a shifted reply whose digits might still look plausible in the wrong
    // columns.
    for (int pos : {6, 12, 18, 22, 27, 32, 37}) {
        if (!charAt(r, pos, ' '))
            return false;
    }
    for (int pos = 38; pos <= 45; ++pos) {
        if (!bitAt(r, pos))
            return false;
    }
    return charAt(r, 46, '\r');
}

// A level of 000 to 100 at columns 2-4; the other columns are not read.
bool blLevelValid(const QByteArray &r)
{
    // The digit test runs before toInt, so the conversion sees three digits and can neither fail
    // nor go negative: "100" passes, "101" fails on its range and "-05" on its first character.
    return r.size() == kBLLength && digitsAt(r, 2, 4) && r.mid(2, 3).toInt() <= 100;
}

// The battery capacity shown for a single-phase UPS: the UPS's own level, the
// estimate, or the level when the two disagree by 6 points or more.
int selectBatteryCapacity(bool estimateEnabled, bool blValid, int blLevel, int socEstimate)
{
    if (!estimateEnabled)
        return blLevel;
    if (!blValid)
        return socEstimate;
    // With a level of 80, an estimate of 76 differs by 4 and is shown; an estimate of 74 differs
    // by 6, so the level of 80 is shown instead.
    return std::abs(blLevel - socEstimate) >= 6 ? blLevel : socEstimate;
}

} // namespace

// The exchange is held by reference and not owned, so it has to outlive this object.
LinkQueries::LinkQueries(LinkExchange &exchange)
    : m_exchange(exchange)
{
}

void LinkQueries::setShutdownActiveHandler(ShutdownActiveHandler handler)
{
    m_shutdownActive = std::move(handler);
}

void LinkQueries::reportShutdownActive(int bit)
{
    // Calling an empty std::function throws, so this test lets the parsers run with no handler
    // set.
    if (m_shutdownActive)
        m_shutdownActive(bit);
}

void LinkQueries::forgetThreePhaseReads()
{
    // Both flags fall together. If one stayed set, a single new reply would be enough to mark the
    // status current while the other reply's items were still old.
    m_tphG2Read = false;
    m_tphQ1Read = false;
}

void LinkQueries::forgetLowBattery()
{
    // A bit left over from an earlier UPS would be merged into the next G2 reply: an old Q1 bit of
    // 1 would show a low battery although the new G2 reply says 0.
    g2LowBattery = 0;
    q1LowBattery = 0;
}

bool LinkQueries::GetQ1CommandData(ComType comType)
{
    QByteArray reply;
    const Outcome e = m_exchange.exchange(comType, Query::Q1, kQ1Length, &reply);
    if (e == Outcome::NoTransport)
        return false;
    if (e == Outcome::SendFailed) {
        if (comType == ComTypeCom)
            serialLog(QStringLiteral("GetQ1CommandData SendData  failure"));
        return false;
    }
    // Any outcome other than the two above is judged by the reply itself, so an empty, short or
    // garbled one ends in the log line below.
    if (reply.size() == kQ1Length && parseQ1Reply(reply))
        return true;
    serialLog(QStringLiteral("Q1RecDataFrame  failure:%1").arg(replyText(reply)));
    return false;
}

bool LinkQueries::GetFCommandData(ComType comType)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::F, kFLength, &reply) != Outcome::Replied)
        return false;
    if (reply.size() != kFLength || !parseFReply(reply))
        return false;
    serialLog(QStringLiteral("GetFCommandData:%1").arg(replyText(reply)));
    return true;
}

bool LinkQueries::GetICommandData(ComType comType, int family)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::I, kILength, &reply) != Outcome::Replied)
        return false;
    return reply.size() == kILength && parseIReply(reply, family);
}

bool LinkQueries::GetBLCommandData(ComType comType)
{
    QByteArray reply;
    const Outcome e = m_exchange.exchange(comType, Query::BL, kBLLength, &reply);
    if (e == Outcome::NoTransport)
        return false;
    if (e == Outcome::SendFailed) {
        if (comType == ComTypeCom)
            BattEstimatorIo.blLevel = 0;
        return false;
    }
    // A reply of another length leaves the last level and its validity as they were; one of the
    // right length that fails its check clears both further down.
    if (reply.size() != kBLLength)
        return false;
    if (parseBLReply(reply)) {
        BattEstimatorIo.blValid = true;
        return true;
    }
    BattEstimatorIo.blLevel = 0;
    BattEstimatorIo.blValid = false;
    return false;
}

bool LinkQueries::GetG1CommandData(ComType comType)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::G1, kG1Length, &reply) != Outcome::Replied)
        return false;
    return reply.size() == kG1Length && parseG1Reply(reply);
}

bool LinkQueries::GetG2CommandData(ComType comType)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::G2, kG2Length, &reply) != Outcome::Replied)
        return false;
    return reply.size() == kG2Length && parseG2Reply(reply);
}

// Sends the same request as GetQ1CommandData and expects the same length, but checks other columns
// and fills the three-phase record, so the two are not interchangeable.
bool LinkQueries::ThGetQ1CommandData(ComType comType)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::Q1, kQ1Length, &reply) != Outcome::Replied)
        return false;
    if (reply.size() != kQ1Length)
        return false;
    if (!parseThreePhaseQ1Reply(reply)) {
        // A rejected reply may hold unprintable bytes, so it is logged in hex; an accepted one is
        // logged as text.
        serialLog(QStringLiteral("%1:%2")
                      .arg(QStringLiteral("bool serial::ThGetQ1CommandData(ComType)"), hexText(reply)));
        return false;
    }
    serialLog(QStringLiteral("ThGetQ1CommandData:%1").arg(replyText(reply)));
    return true;
}

bool LinkQueries::GetG3CommandData(ComType comType)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::G3, kG3Length, &reply) != Outcome::Replied)
        return false;
    return reply.size() == kG3Length && parseG3Reply(reply);
}

bool LinkQueries::GetGFCommandData(ComType comType)
{
    QByteArray reply;
    if (m_exchange.exchange(comType, Query::GF, kGFLength, &reply) != Outcome::Replied)
        return false;
    return reply.size() == kGFLength && parseGFReply(reply);
}

bool LinkQueries::parseQ1Reply(const QByteArray &reply)
{
    if (!q1FrameValid(reply))
        return false;
    // Only a reply that passed its checks moves the estimator's battery voltage.
    const float batteryVolt = battUpdateVoltage(reply.mid(28, 4));
    const int capacity = selectBatteryCapacity(BattEstimatorIo.estimateEnabled, BattEstimatorIo.blValid,
                                               BattEstimatorIo.blLevel, BattEstimatorIo.socEstimate);
    const int remaining = BattEstimatorIo.remainEstimate;
    // The handler is called before the record is locked: one that took the same lock would
    // otherwise risk a deadlock.
    reportShutdownActive(midToShort(reply, 44));

    // One lock spans the values, the status bits and the two flags, so a reader that takes it
    // cannot see new readings beside old status.
    QWriteLocker lock(&sphUpsData.lock);
    sphUpsData.analog[SphInputVolt].setValue(midToFloat(reply, 1, 5));
    sphUpsData.analog[SphInputUnnormalVolt].setValue(midToFloat(reply, 7, 5));
    sphUpsData.analog[SphOutputVolt].setValue(midToFloat(reply, 13, 5));
    sphUpsData.analog[SphLoad].setValue(midToFloat(reply, 19, 3));
    sphUpsData.analog[SphInputFreq].setValue(midToFloat(reply, 23, 4));
    sphUpsData.analog[SphBatteryVolt].setValue(batteryVolt);
    sphUpsData.analog[SphTemperature].setValue(midToFloat(reply, 33, 4));
    sphUpsData.analog[SphBatteryCapacity].setValue(float(capacity));
    sphUpsData.analog[SphBatteryRemainingtime].setValue(float(remaining));
    // Bits b7 (column 38) down to b0 (column 45).
    for (int column = 38; column <= 45; ++column)
        sphUpsData.status[size_t(SphStatus::UtilityFail - (column - 38))].setValue(midToShort(reply, column));
    // A single-phase Q1 reply carries both readings and status, so both flags rise at once. In the
    // three-phase record G1 raises the readings flag, and G2 and Q1 together raise the status
    // flag.
    sphUpsData.statusCurrent = true;
    sphUpsData.readingsCurrent = true;
    return true;
}

bool LinkQueries::parseFReply(const QByteArray &reply)
{
    // Only the "#" is checked: a rating that does not convert reads 0.
    if (reply.size() != kFLength || !charAt(reply, 0, '#'))
        return false;
    QWriteLocker lock(&sphUpsData.lock);
    // The ratings sit at columns 1-5, 7-9, 11-15 and 17-20; the columns between them and the last
    // one are skipped.
    sphUpsData.rating[0].setValue(midToFloat(reply, 1, 5));
    sphUpsData.rating[1].setValue(midToFloat(reply, 7, 3));
    sphUpsData.rating[2].setValue(midToFloat(reply, 11, 5));
    sphUpsData.rating[3].setValue(midToFloat(reply, 17, 4));
    return true;
}

bool LinkQueries::parseIReply(const QByteArray &reply, int family)
{
    if (reply.size() != kILength)
        return false;
    // The texts are cut from columns 1-15, 17-26 and 28-37 with no look at their content, so a
    // reply of the right length is always accepted.
    const QString manufacturer = midToText(reply, 1, 15);
    const QString model = midToText(reply, 17, 10);
    const QString version = midToText(reply, 28, 10);
    // Only 1 selects the three-phase record; any other value, such as the 0 of the single-phase
    // polls, selects the other.
    if (family == 1) {
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.info[0].setValue(manufacturer);
        tphUpsData.info[1].setValue(model);
        tphUpsData.info[2].setValue(version);
    } else {
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.info[0].setValue(manufacturer);
        sphUpsData.info[1].setValue(model);
        sphUpsData.info[2].setValue(version);
    }
    return true;
}

bool LinkQueries::parseBLReply(const QByteArray &reply)
{
    if (reply.size() != kBLLength)
        return false;
    // An empty text, or a level that is no number from 0 to 100: no level. A garbled level
    // read as 0 would be shown as the battery's charge.
    if (reply.at(0) == '\0' || !blLevelValid(reply)) {
        BattEstimatorIo.blLevel = 0;
        return false;
    }
    BattEstimatorIo.blLevel = reply.mid(2, 3).toInt();
    BattEstimatorIo.blValid = true;
    return true;
}

namespace {

// Column checks of the three-phase replies. Each states exactly the columns it
// looks at; the others are read without a check or not at all.

// intDigits digits, a point and one digit, from pos on.
bool tenthsAt(const QByteArray &r, int pos, int intDigits)
{
    // With pos 14 and intDigits 3, columns 14-16 must be digits, 17 the point and 18 a digit.
    return digitsAt(r, pos, pos + intDigits - 1) && charAt(r, pos + intDigits, '.')
        && isDigitAt(r, pos + intDigits + 1);
}

bool g1FrameValid(const QByteArray &r)
{
    if (r.size() != kG1Length || !charAt(r, 0, '!'))
        return false;
    for (int pos : {4, 8, 13, 19, 25, 30, 35}) {
        if (!charAt(r, pos, ' '))
            return false;
    }
    // Column 20 holds the temperature's sign, apart from its digits at 21-24, and has to be '+' or
    // '-'; a blank there fails the whole reply.
    return digitsAt(r, 1, 3) && digitsAt(r, 5, 7) && digitsAt(r, 9, 12)
        && tenthsAt(r, 14, 3)
        && (charAt(r, 20, '+') || charAt(r, 20, '-')) && tenthsAt(r, 21, 2)
        && tenthsAt(r, 26, 2) && tenthsAt(r, 31, 2) && tenthsAt(r, 36, 2)
        && charAt(r, 40, '\r');
}

bool g2FrameValid(const QByteArray &r)
{
    if (r.size() != kG2Length || !charAt(r, 0, '!'))
        return false;
    // Three groups of eight bits fill columns 1-8, 10-17 and 19-26, which leaves 9, 18 and 27 for
    // the separators and the final '\r'.
    for (int group : {1, 10, 19}) {
        for (int pos = group; pos < group + 8; ++pos) {
            if (!bitAt(r, pos))
                return false;
        }
    }
    return charAt(r, 9, ' ') && charAt(r, 18, ' ') && charAt(r, 27, '\r');
}

// G3: twelve values "ddd.d" at 6i+1; spaces between the groups of three only.
bool g3FrameValid(const QByteArray &r)
{
    if (r.size() != kG3Length || !charAt(r, 0, '!'))
        return false;
    for (int i = 0; i < 12; ++i) {
        // Value 3 starts at column 19 and ends at 23; the last, value 11, starts at 67 and ends at
        // 71, right before the '\r'.
        if (!tenthsAt(r, 6 * i + 1, 3))
            return false;
    }
    return charAt(r, 18, ' ') && charAt(r, 36, ' ') && charAt(r, 54, ' ') && charAt(r, 72, '\r');
}

bool threePhaseQ1FrameValid(const QByteArray &r)
{
    if (r.size() != kQ1Length || !charAt(r, 0, '('))
        return false;
    for (int pos : {38, 39, 40, 41, 43, 44}) {
        if (!bitAt(r, pos))
            return false;
    }
    return true;
}

// The status item of each G2 column; -1 for the columns that carry none. Each group
// counts its items down from its first column. Column 4 (TphStatus::LowBattery) is
// combined with the three-phase Q1's bit before it is stored.
int g2ItemOfColumn(int column)
{
    // Column 2 gives RotationError itself and column 8 the item six below it, so the result
    // depends on the items being numbered without gaps in the reverse order of the columns.
    if (column >= 2 && column <= 8)
        return TphStatus::RotationError - (column - 2);        // .. Rectifier
    if (column >= 13 && column <= 17)
        return TphStatus::BypassFrequencyFail - (column - 13); // .. Inverter
    if (column >= 20 && column <= 26)
        return TphStatus::EmergencyPowerOff - (column - 20);   // .. ShortCircuitShutdown
    return -1;
}

// The text fields of a GF reply: first column and width of ratings 0 to 7.
struct TextField {
    int pos;
    int len;
};
// The order of the entries is the order of the ratings. The last field ends at column 71, inside
// the 73 of the reply; an entry left out would be zero-filled without a compile error.
const TextField kGFFields[TphUpsData::kRatingCount] = {
    {1, 14}, {16, 3}, {20, 14}, {35, 3}, {39, 14}, {54, 3}, {58, 3}, {62, 10},
};

} // namespace

bool LinkQueries::parseG1Reply(const QByteArray &reply)
{
    if (!g1FrameValid(reply))
        return false;
    // With estimation on, the estimator's figures replace the UPS's own, whose
    // columns are then only checked.
    const bool estimate = BattEstimatorIo.estimateEnabled;
    const int soc = BattEstimatorIo.socEstimate;
    const int remain = BattEstimatorIo.remainEstimate;
    // Capacity and remaining time both follow the one copied flag, so a switch of the setting
    // during the parse cannot mix the two sources. With "085" in columns 5-7 and an estimate of
    // 80, the stored capacity is 85 with estimation off and 80 with it on.
    const float capacity = estimate ? float(soc) : midToFloat(reply, 5, 3);
    const float remaining = estimate ? float(remain) : midToFloat(reply, 9, 4);
    // "-00.0" keeps its sign, as any other reading below zero.
    float temperature = midToFloat(reply, 21, 4);
    // For "-05.5" the digits give 5.5 and the sign makes it -5.5.
    if (reply.at(20) == '-')
        temperature = -temperature;

    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.readingsCurrent = true;
    tphUpsData.analog[TphBatteryVolt].setValue(midToFloat(reply, 1, 3));
    tphUpsData.analog[TphBatteryCapacity].setValue(capacity);
    tphUpsData.analog[TphBatRemainTime].setValue(remaining);
    tphUpsData.analog[TphBatDisChargeCur].setValue(midToFloat(reply, 14, 5));
    tphUpsData.analog[TphTemperature].setValue(temperature);
    tphUpsData.analog[TphInputFreq].setValue(midToFloat(reply, 26, 4));
    tphUpsData.analog[TphBypassFreq].setValue(midToFloat(reply, 31, 4));
    tphUpsData.analog[TphOutputFreq].setValue(midToFloat(reply, 36, 4));
    return true;
}

bool LinkQueries::parseG2Reply(const QByteArray &reply)
{
    if (!g2FrameValid(reply))
        return false;
    g2LowBattery = midToShort(reply, 4);
    // Either reply alone can raise low battery, and it takes both to lower it: if G2 now says 0
    // but the last Q1 said 1, 1 is stored.
    const short lowBattery = (g2LowBattery == 1 || q1LowBattery == 1) ? 1 : 0;
    m_tphG2Read = true;

    QWriteLocker lock(&tphUpsData.lock);
    // The Q1 parser holds the mirror image of this test, so the status becomes current at
    // whichever of the two replies comes second.
    if (m_tphQ1Read)
        tphUpsData.statusCurrent = true;
    for (int column = 1; column <= 26; ++column) {
        const int item = g2ItemOfColumn(column);
        if (item < 0)
            continue;
        const short value = item == TphStatus::LowBattery ? lowBattery : midToShort(reply, column);
        tphUpsData.status[size_t(item)].setValue(value);
    }
    return true;
}

bool LinkQueries::parseG3Reply(const QByteArray &reply)
{
    if (!g3FrameValid(reply))
        return false;
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.phasesCurrent = true;
    // The twelve analog items must stay consecutive from TphInputVoltR, in the order of the reply;
    // an item inserted among them would shift every later value.
    for (int i = 0; i < 12; ++i)
        tphUpsData.analog[size_t(TphInputVoltR + i)].setValue(midToFloat(reply, 6 * i + 1, 5));
    return true;
}

bool LinkQueries::parseGFReply(const QByteArray &reply)
{
    // Any reply of the right length is taken as it is.
    if (reply.size() != kGFLength)
        return false;
    QWriteLocker lock(&tphUpsData.lock);
    for (int i = 0; i < TphUpsData::kRatingCount; ++i)
        tphUpsData.rating[size_t(i)].setValue(midToText(reply, kGFFields[i].pos, kGFFields[i].len));
    return true;
}

bool LinkQueries::parseThreePhaseQ1Reply(const QByteArray &reply)
{
    if (!threePhaseQ1FrameValid(reply))
        return false;
    // Low battery joins its item at the next accepted G2 reply.
    q1LowBattery = midToShort(reply, 39);
    // The read flags and low-battery bits belong to the worker alone, so they are set outside the
    // record's lock.
    m_tphQ1Read = true;
    reportShutdownActive(midToShort(reply, 44));
    QWriteLocker lock(&tphUpsData.lock);
    if (m_tphG2Read)
        tphUpsData.statusCurrent = true;
    // Four of the six checked bits are stored here. Column 39 was kept aside above, and column 41
    // is only required to be a bit.
    tphUpsData.status[TphStatus::UtilityFail].setValue(midToShort(reply, 38));
    tphUpsData.status[TphStatus::OperatingMode].setValue(midToShort(reply, 40));
    tphUpsData.status[TphStatus::TestInProgress].setValue(midToShort(reply, 43));
    tphUpsData.status[TphStatus::ShutdownActive].setValue(midToShort(reply, 44));
    return true;
}

bool LinkQueries::MegaUsbGetDataParsing(unsigned char index)
{
    const QString text = m_exchange.megaGetString(index, kMegaQueryLength);
    // Latin-1 gives one byte per character, so the byte positions match the columns the parsers
    // expect.
    const QByteArray reply = text.toLatin1();
    // The reply's length tells which answer it is, whatever the index asked for.
    switch (reply.size()) {
    // A Q1 text that arrives for a BL request is therefore stored as Q1 and counts as a success.
    case kQ1Length:
        if (parseQ1Reply(reply))
            return true;
        serialLog(QStringLiteral("%1:%2 q1 read file failure")
                      .arg(QStringLiteral("bool serial::MegaUsbGetDataParsing(unsigned char)"), text));
        return false;
    case kILength:
        return parseIReply(reply, 0);
    case kFLength:
        return parseFReply(reply);
    case kBLLength:
        return parseBLReply(reply);
    default:
        return false;
    }
}
