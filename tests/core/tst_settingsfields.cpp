#include <type_traits>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include "core/settingsfields.h"

// The key tables of the settings groups: every key of a group in exactly one table, every
// field behind at most one key.
class SettingsFieldsTest : public QObject {
    Q_OBJECT
private slots:
    void everyGroupKeyInOneTable();
    void eachFieldBehindOneKey();
};

namespace {
// Table name of every key, one entry per table the key stands in.
template <class R, std::size_t N>
void collectKeys(QMultiMap<QString, QString> &keys, const char *name, const ParamField<R> (&table)[N])
{
    for (const ParamField<R> &field : table)
        keys.insert(QString::fromLatin1(field.key), QString::fromLatin1(name));
}

template <class R, std::size_t N>
QString sharedMembers(const ParamField<R> (&table)[N])
{
    QStringList shared;
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            const bool same = std::visit(
                [](const auto &a, const auto &b) {
                    if constexpr (std::is_same_v<decltype(a.member), decltype(b.member)>)
                        return a.member == b.member;
                    else
                        return false;
                },
                table[i].spec, table[j].spec);
            if (same)
                shared << QStringLiteral("%1/%2").arg(QLatin1String(table[i].key), QLatin1String(table[j].key));
        }
    }
    return shared.join(QLatin1Char(' '));
}
} // namespace

void SettingsFieldsTest::everyGroupKeyInOneTable()
{
    QMultiMap<QString, QString> tables;
    collectKeys(tables, "comm", commConfigFields);
    collectKeys(tables, "battery", batteryParamFields);
    collectKeys(tables, "sys", sysConfigFields);
    collectKeys(tables, "snmp", snmpSettingsFields);
    collectKeys(tables, "sms", smsConfigFields);
    collectKeys(tables, "email", emailConfigFields);

    // Every key the header names, read from the header itself so that a key added there
    // without a table entry shows here.
    QFile header(qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/core/paramkeys.h"));
    QVERIFY2(header.open(QIODevice::ReadOnly), qPrintable(header.fileName()));
    const QString text = QString::fromUtf8(header.readAll());
    QStringList declared;
    QRegularExpression declaration(QStringLiteral("inline constexpr char \\w+\\[\\] = \"([^\"]+)\";"));
    for (auto it = declaration.globalMatch(text); it.hasNext();)
        declared << it.next().captured(1);
    QVERIFY(declared.size() > 60);

    // Keys outside the settings groups: the control dialog's lone value and the schedule's
    // state, each written by its own owner.
    const QStringList outside{"controlTime", "NextSD_Time", "NextSU_Time", "NextST_Time", "NextTType",
                              "TestTime", "listorlist1ShutdownFlag", "listorlist1StartupFlag"};
    for (const QString &key : declared) {
        const QStringList in = tables.values(key);
        if (outside.contains(key))
            QVERIFY2(in.isEmpty(), qPrintable(key + " in " + in.join(',')));
        else
            QVERIFY2(in.size() == 1, qPrintable(key + " in tables: " + in.join(QLatin1Char(','))));
    }
    for (const QString &key : tables.uniqueKeys())
        QVERIFY2(declared.contains(key), qPrintable(key));
}

void SettingsFieldsTest::eachFieldBehindOneKey()
{
    QCOMPARE(sharedMembers(commConfigFields), QString());
    QCOMPARE(sharedMembers(batteryParamFields), QString());
    QCOMPARE(sharedMembers(sysConfigFields), QString());
    QCOMPARE(sharedMembers(snmpSettingsFields), QString());
    QCOMPARE(sharedMembers(smsConfigFields), QString());
    QCOMPARE(sharedMembers(emailConfigFields), QString());
}

QTEST_GUILESS_MAIN(SettingsFieldsTest)
#include "tst_settingsfields.moc"
