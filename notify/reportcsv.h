#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// The CSV files of the report mails, written beside the log files they come from:
// one header line, then the log's rows newest first. UTF-8 without a byte-order mark,
// every line ended by CR LF, fields quoted where RFC 4180 asks for it.
// Runs in the e-mail thread, under the connection names "Report_S", "Report_T" and
// "Report_E", which nothing else uses.
class ReportCsv final {
public:
    // The day's analog readings of the UPS type. False, with path left empty, when the
    // type has no analog log or the log cannot be read; path names the CSV otherwise,
    // even when it could not be written.
    static bool writeDataReport(int deviceComMode, const QDate &day, QString *path);
    // The month's events with their texts.
    static bool writeEventReport(const QDate &month, QString *path);

    // The text of an event code, or its number when it has none.
    static QString eventText(const QVariant &code);
};
