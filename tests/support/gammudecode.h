#pragma once

// SMS PDUs read back by python3-gammu.

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "tests/support/commandrun.h"

// What a python3 script prints for args; empty when it did not end within 30 s.
inline QByteArray pythonOutput(const QString &script, const QStringList &args)
{
    return commandOutput(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
}

// Number, text, coding and validity as gammu reads the PDU (with its centre octet). gammu
// pads the text of escaped characters with zeros (GSM "@" decodes as "@", never as zero).
inline QJsonObject gammuDecode(const QString &pdu)
{
    return QJsonDocument::fromJson(
               pythonOutput(QStringLiteral("import gammu,json,sys\n"
                                           "d=gammu.DecodePDU(bytes.fromhex(sys.argv[1]),SMSC=True)\n"
                                           "print(json.dumps({'number':d['Number'],'text':d['Text'].split('\\x00')[0],"
                                           "'coding':d['Coding'],'validity':d['SMSC']['Validity'],"
                                           "'type':d['Type']}))"),
                            {pdu}))
        .object();
}

// The parts decoded and linked by gammu: how many messages they made and the joined text.
inline QJsonObject gammuJoin(const QStringList &pdus)
{
    return QJsonDocument::fromJson(
               pythonOutput(QStringLiteral("import gammu,json,sys\n"
                                           "m=[[gammu.DecodePDU(bytes.fromhex(x),SMSC=True)] for x in sys.argv[1:]]\n"
                                           "l=gammu.LinkSMS(m)\n"
                                           "d=gammu.DecodeSMS(l[0])\n"
                                           "print(json.dumps({'messages':len(l),'parts':len(l[0]),"
                                           "'text':''.join(e['Buffer'] or '' for e in d['Entries']).split('\\x00')[0],"
                                           "'number':l[0][0]['Number'],'coding':l[0][0]['Coding']}))"),
                            pdus))
        .object();
}
