// Query operations and the single-phase replies of the communication thread.

#include "link/serial.h"

#include "core/seriallog.h"
#include "core/upsrecords.h"
#include "link/battbridge.h"
#include "link/replytext.h"

#include <QWriteLocker>

#include <cstdlib>

namespace {

// The USB output report of each query, in the order of the query enumeration.
const serial::HidReport kQueryReports[] = {
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x51, 0x31, 0x00, 0x2F}, // Q1
    {0x00, 0x80, 0x06, 0x02, 0x03, 0x46, 0x00, 0x00, 0x16}, // F
    {0x00, 0x80, 0x06, 0x02, 0x03, 0x49, 0x00, 0x00, 0x27}, // I
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x31, 0x00, 0x29}, // G1
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x32, 0x00, 0x1C}, // G2
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x33, 0x00, 0x49}, // G3
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x46, 0x00, 0x49}, // GF
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x42, 0x4C, 0x00, 0x06}, // BL
};

// Whole reply lengths in bytes. A COM read asks for this many, and the Get functions refuse any
// other size, which also catches a longer USB reply.
constexpr int kQ1Length = 47;
constexpr int kFLength = 22;
constexpr int kILength = 39;
constexpr int kBLLength = 6;
constexpr int kG1Length = 41;
constexpr int kG2Length = 28;
constexpr int kG3Length = 73;
constexpr int kGFLength = 73;

// The fixed columns of a single-phase Q1 reply (column 0 is not checked).
bool q1FrameValid(const QByteArray &r)
{
    // The battery voltage may have its point in either middle column: 13.5 and 2.25 both pass.
    auto pointOrDigit = [&r](int pos) { return isDigitAt(r, pos) || charAt(r, pos, '.'); };
    if (r.size() != kQ1Length)
        return false;
    // A reply that passes: "(220.0 220.0 220.0 050 50.0 13.5 25.0 00001001", then a carriage
    // return. The columns are fixed, so parseQ1Reply can cut them without looking for separators.
    const bool values = digitsAt(r, 1, 3) && charAt(r, 4, '.') && isDigitAt(r, 5)
        && digitsAt(r, 7, 9) && charAt(r, 10, '.') && isDigitAt(r, 11)
        && digitsAt(r, 13, 15) && charAt(r, 16, '.') && isDigitAt(r, 17)
        && digitsAt(r, 19, 21)
        && digitsAt(r, 23, 24) && charAt(r, 25, '.') && isDigitAt(r, 26)
        && isDigitAt(r, 28) && pointOrDigit(29) && pointOrDigit(30) && isDigitAt(r, 31)
        && digitsAt(r, 33, 34) && charAt(r, 35, '.') && isDigitAt(r, 36);
    if (!values)
        return false;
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

// The battery capacity shown for a single-phase UPS: the UPS's own level, the
// estimate, or the level when the two disagree by 6 points or more.
int selectBatteryCapacity(bool estimateEnabled, bool blValid, int blLevel, int socEstimate)
{
    // With the estimate on and a valid level of 80, an estimate of 75 is shown as 75, but 74
    // differs by 6 and gives way to 80.
    if (!estimateEnabled)
        return blLevel;
    if (!blValid)
        return socEstimate;
    return std::abs(blLevel - socEstimate) >= 6 ? blLevel : socEstimate;
}

} // namespace

// Sends one query over the chosen transport and waits for the answer. Replied says only that the
// sending worked: *reply may be empty or short, so callers check its size. The other two results
// leave *reply untouched.
serial::Exchange serial::exchange(ComType comType, Query query, int length, QByteArray *reply)
{
    // One index serves comFrames and kQueryReports, so both tables must keep the order of Query.
    const int index = int(query);
    if (comType == ComTypeCom) {
        if (!comSend(comFrames[size_t(index)]))
            return Exchange::SendFailed;
        *reply = comReceive(length);
        return Exchange::Replied;
    }
    // length is not used for USB: hidReadReply reads until a read brings nothing or its buffer is
    // full.
    if (comType == ComTypeUsb) {
        if (!hidWriteReport(kQueryReports[index]))
            return Exchange::SendFailed;
        *reply = hidReadReply();
        return Exchange::Replied;
    }
    return Exchange::NoTransport;
}

bool serial::GetQ1CommandData(ComType comType)
{
    QByteArray reply;
    const Exchange e = exchange(comType, Query::Q1, kQ1Length, &reply);
    if (e == Exchange::NoTransport)
        return false;
    if (e == Exchange::SendFailed) {
        // Only a failed COM send is logged here; a failed USB send just returns false.
        if (comType == ComTypeCom)
            serialLog(QStringLiteral("GetQ1CommandData SendData  failure"));
        return false;
    }
    if (reply.size() == kQ1Length && parseQ1Reply(reply))
        return true;
    // Reached for an empty reply, a wrong size and a failed column check alike.
    serialLog(QStringLiteral("Q1RecDataFrame  failure:%1").arg(replyText(reply)));
    return false;
}

bool serial::GetFCommandData(ComType comType)
{
    QByteArray reply;
    if (exchange(comType, Query::F, kFLength, &reply) != Exchange::Replied)
        return false;
    if (reply.size() != kFLength || !parseFReply(reply))
        return false;
    serialLog(QStringLiteral("GetFCommandData:%1").arg(replyText(reply)));
    return true;
}

// family only picks the record parseIReply stores into; the query is the same.
bool serial::GetICommandData(ComType comType, int family)
{
    QByteArray reply;
    if (exchange(comType, Query::I, kILength, &reply) != Exchange::Replied)
        return false;
    return reply.size() == kILength && parseIReply(reply, family);
}

bool serial::GetBLCommandData(ComType comType)
{
    QByteArray reply;
    const Exchange e = exchange(comType, Query::BL, kBLLength, &reply);
    if (e == Exchange::NoTransport)
        return false;
    if (e == Exchange::SendFailed) {
        if (comType == ComTypeCom)
            BattEstimatorIo.blLevel = 0;
        return false;
    }
    if (reply.size() != kBLLength)
        return false;
    // Of the 6-byte replies the parser refuses only one that starts with a NUL. Clearing blValid
    // then makes selectBatteryCapacity show the estimate, if that is enabled.
    if (parseBLReply(reply)) {
        BattEstimatorIo.blValid = true;
        return true;
    }
    BattEstimatorIo.blLevel = 0;
    BattEstimatorIo.blValid = false;
    return false;
}

bool serial::GetG1CommandData(ComType comType)
{
    QByteArray reply;
    if (exchange(comType, Query::G1, kG1Length, &reply) != Exchange::Replied)
        return false;
    return reply.size() == kG1Length && parseG1Reply(reply);
}

bool serial::GetG2CommandData(ComType comType)
{
    QByteArray reply;
    if (exchange(comType, Query::G2, kG2Length, &reply) != Exchange::Replied)
        return false;
    return reply.size() == kG2Length && parseG2Reply(reply);
}

bool serial::ThGetQ1CommandData(ComType comType)
{
    QByteArray reply;
    if (exchange(comType, Query::Q1, kQ1Length, &reply) != Exchange::Replied)
        return false;
    if (reply.size() != kQ1Length)
        return false;
    if (!parseThreePhaseQ1Reply(reply)) {
        // Logged as hexadecimal because replyText would stop at the first NUL and hide the bytes
        // after it.
        serialLog(QStringLiteral("%1:%2")
                      .arg(QStringLiteral("bool serial::ThGetQ1CommandData(ComType)"), hexText(reply)));
        return false;
    }
    serialLog(QStringLiteral("ThGetQ1CommandData:%1").arg(replyText(reply)));
    return true;
}

bool serial::GetG3CommandData(ComType comType)
{
    QByteArray reply;
    if (exchange(comType, Query::G3, kG3Length, &reply) != Exchange::Replied)
        return false;
    return reply.size() == kG3Length && parseG3Reply(reply);
}

bool serial::GetGFCommandData(ComType comType)
{
    QByteArray reply;
    if (exchange(comType, Query::GF, kGFLength, &reply) != Exchange::Replied)
        return false;
    return reply.size() == kGFLength && parseGFReply(reply);
}

bool serial::parseQ1Reply(const QByteArray &reply)
{
    // The whole frame is checked before anything is stored, so a damaged reply leaves the last
    // good values in place.
    if (!q1FrameValid(reply))
        return false;
    // Only a reply that passed its checks moves the estimator's battery voltage.
    const float batteryVolt = battUpdateVoltage(reply.mid(28, 4));
    // Read after battUpdateVoltage, so whatever that call changes in BattEstimatorIo counts for
    // this reply, and before the lock, which then covers only the storing.
    const int capacity = selectBatteryCapacity(BattEstimatorIo.estimateEnabled, BattEstimatorIo.blValid,
                                               BattEstimatorIo.blLevel, BattEstimatorIo.socEstimate);
    const int remaining = BattEstimatorIo.remainEstimate;

    // Held to the end, so a reader that takes the same lock never sees the values of two replies
    // mixed.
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
    // Column 38 goes to status[7] and column 45 to status[0]: with 00001001, status[3] and
    // status[0] are 1.
    for (int column = 38; column <= 45; ++column)
        sphUpsData.status[size_t(45 - column)].setValue(midToShort(reply, column));
    return true;
}

bool serial::parseFReply(const QByteArray &reply)
{
    // Only the size and the leading # decide. A reply such as "#220.0 045 192.0 50.0" with a
    // carriage return fits the columns; a field that is no number is stored as 0.
    if (reply.size() != kFLength || !charAt(reply, 0, '#'))
        return false;
    QWriteLocker lock(&sphUpsData.lock);
    sphUpsData.rating[0].setValue(midToFloat(reply, 1, 5));
    sphUpsData.rating[1].setValue(midToFloat(reply, 7, 3));
    sphUpsData.rating[2].setValue(midToFloat(reply, 11, 5));
    sphUpsData.rating[3].setValue(midToFloat(reply, 17, 4));
    return true;
}

bool serial::parseIReply(const QByteArray &reply, int family)
{
    // The size is the only check. The texts keep their padding spaces.
    if (reply.size() != kILength)
        return false;
    const QString manufacturer = midToText(reply, 1, 15);
    const QString model = midToText(reply, 17, 10);
    const QString version = midToText(reply, 28, 10);
    // Family 1 is stored as three-phase; any other value goes to the single-phase record, each
    // under its own lock.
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

bool serial::parseBLReply(const QByteArray &reply)
{
    if (reply.size() != kBLLength)
        return false;
    if (reply.at(0) == '\0') {
        BattEstimatorIo.blLevel = 0;
        return false;
    }
    // For "BL080" and a carriage return, columns 2 to 4 give 080, and dropping one zero leaves 80.
    QByteArray field = reply.mid(2, 3);
    if (field.startsWith('0'))
        field.remove(0, 1);
    bool ok = false;
    int level = QString::fromLatin1(field).toInt(&ok, 10);
    // Text that is no number becomes level 0; the reply still counts as valid.
    if (!ok)
        level = 0;
    BattEstimatorIo.blLevel = level;
    BattEstimatorIo.blValid = true;
    return true;
}

// The three-phase replies are not read yet: every one is refused, so the counted
// three-phase steps fail and an unsupported UPS shows as lost rather than as silent.
bool serial::parseG1Reply(const QByteArray &)
{
    return false;
}

bool serial::parseG2Reply(const QByteArray &)
{
    return false;
}

bool serial::parseG3Reply(const QByteArray &)
{
    return false;
}

bool serial::parseGFReply(const QByteArray &)
{
    return false;
}

// Returning false makes ThGetQ1CommandData log a 47-byte reply as hexadecimal and fail.
bool serial::parseThreePhaseQ1Reply(const QByteArray &)
{
    return false;
}
