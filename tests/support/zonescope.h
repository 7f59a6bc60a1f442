#pragma once

// A time zone for one scope: TZ set and the former value put back at its end.

#include <ctime>

#include <QByteArray>
#include <QtGlobal>

namespace zonetest {

class ZoneScope final {
public:
    explicit ZoneScope(const char *zone)
        : m_former(qgetenv("TZ"))
        , m_wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_wasSet)
            qputenv("TZ", m_former);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope &) = delete;
    ZoneScope &operator=(const ZoneScope &) = delete;

private:
    QByteArray m_former;
    bool m_wasSet;
};

// Five and a half hours east of UTC all year: a UTC time written as it is shows, and a
// little after local midnight UTC is still on the day before.
inline constexpr char kFarZone[] = "Asia/Kolkata";

} // namespace zonetest
