// The mail text: Date line, header block, line ends, dot doubling and the Base64
// attachment lines.
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include "notify/attachment.h"
#include "notify/maillayout.h"

// Qt Test calls a slot's _data partner first and then runs the slot once for each row that partner
// added. The row name shows up in the failure report, so it states the case. The last slot has no
// partner and runs once.
class MailLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void dateHeader_data();
    void dateHeader();
    void headerBlock_data();
    void headerBlock();
    void foldsAtSeventyEight_data();
    void foldsAtSeventyEight();
    void lineEndsAndDots_data();
    void lineEndsAndDots();
    void attachmentLines_data();
    void attachmentLines();
    void reportMailWithoutAttachment();
};

void MailLayoutTest::dateHeader_data()
{
    // Column names tie the two halves together: QFETCH looks a column up by the same name and
    // type, so renaming one here means renaming it in the test as well.
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("line");
    const QDate d(2018, 3, 5);
    const QTime t(9, 7, 3);
    // The offset travels inside the QDateTime, so the expected text does not depend on the time
    // zone of the machine that runs the test. The day of the month is written without a leading
    // zero, the time with them.
    QTest::newRow("+0800") << QDateTime(d, t, Qt::OffsetFromUTC, 8 * 3600)
                           << "Date: Mon, 5 Mar 2018 09:07:03 +0800";
    QTest::newRow("-0500") << QDateTime(d, t, Qt::OffsetFromUTC, -5 * 3600)
                           << "Date: Mon, 5 Mar 2018 09:07:03 -0500";
    QTest::newRow("UTC") << QDateTime(d, t, Qt::UTC) << "Date: Mon, 5 Mar 2018 09:07:03 +0000";
    // 5 * 3600 + 45 * 60 is 20700 seconds, which must come out as hours and minutes, +0545. A zone
    // rounded to whole hours would fail here.
    QTest::newRow("+0545") << QDateTime(d, t, Qt::OffsetFromUTC, 5 * 3600 + 45 * 60)
                           << "Date: Mon, 5 Mar 2018 09:07:03 +0545";
    QTest::newRow("+1000 Sunday") << QDateTime(QDate(2021, 12, 26), QTime(23, 59, 59),
                                               Qt::OffsetFromUTC, 10 * 3600)
                                  << "Date: Sun, 26 Dec 2021 23:59:59 +1000";
    // In UTC this moment is 22:10 on 31 December 2019. A header that converted the time first
    // would show the wrong weekday, day, month and year.
    QTest::newRow("00:10 +0200") << QDateTime(QDate(2020, 1, 1), QTime(0, 10, 0),
                                              Qt::OffsetFromUTC, 2 * 3600)
                                 << "Date: Wed, 1 Jan 2020 00:10:00 +0200";
}

void MailLayoutTest::dateHeader()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, line);
    QCOMPARE(MailLayout::mailDateHeader(now), line);
}

void MailLayoutTest::headerBlock_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("receivers");
    QTest::addColumn<QString>("acceptLine");
    QTest::addColumn<QString>("toLine");
    QTest::newRow("English, one receiver")
        << 0 << QStringList{"a@x.org"} << "X-Accept-Language: en,en-us" << "To: <a@x.org>";
    QTest::newRow("Simplified Chinese") << 1 << QStringList{"a@x.org"}
                                        << "X-Accept-Language: zh,zh-cn,zh-sg" << "To: <a@x.org>";
    QTest::newRow("Traditional Chinese, three receivers")
        << 2 << QStringList{"a@x.org", "b@x.org", "c@x.org"}
        << "X-Accept-Language: zh-hk,zh-mo,zh-tw" << "To: <a@x.org>,<b@x.org>,<c@x.org>";
    // Language 5 gets the same line as language 0: English is what a language without a Chinese
    // variant falls back to here.
    QTest::newRow("Russian") << 5 << QStringList{"a@x.org"} << "X-Accept-Language: en,en-us"
                             << "To: <a@x.org>";
    // 78 characters without blanks: one line.
    const QString b62 = QString(56, QLatin1Char('b')) + QStringLiteral("@x.org");
    QTest::newRow("two receivers in 78 characters") << 0 << QStringList{"a@x.org", b62}
                                                    << "X-Accept-Language: en,en-us"
                                                    << "To: <a@x.org>,<" + b62 + ">";
    // Folded before the address that would pass 78 characters: the fold's blank starts
    // the next line.
    QStringList six;
    // Each address has 21 characters, 24 with its brackets and comma. Three of them after "To: "
    // fill 76 characters and a fourth would make 100, so the fold comes after the third.
    for (int i = 1; i <= 6; ++i)
        six << QStringLiteral("receiver%1@example.org").arg(i);
    QTest::newRow("six receivers folded")
        << 0 << six << "X-Accept-Language: en,en-us"
        << "To: <receiver1@example.org>,<receiver2@example.org>,<receiver3@example.org>,\n"
           " <receiver4@example.org>,<receiver5@example.org>,<receiver6@example.org>";
}

void MailLayoutTest::headerBlock()
{
    QFETCH(int, language);
    QFETCH(QStringList, receivers);
    QFETCH(QString, acceptLine);
    QFETCH(QString, toLine);
    const QDateTime now(QDate(2018, 3, 5), QTime(9, 7, 3), Qt::OffsetFromUTC, 8 * 3600);
    // "Zoë" is 5A 6F C3 AB in UTF-8.
    const QString block = MailLayout::headerBlock(now, language, receivers, QStringLiteral("Zoë"),
                                                  QStringLiteral("ups@x.org"),
                                                  QStringLiteral("Corvane:Test"), QStringLiteral("1@x.org"));
    // The block uses bare line feeds; eventMail and reportMail turn them into CR LF later. The
    // empty string at the end of the expected list stands for the closing line feed. A folded To
    // line covers two entries, which is why toLine is split before it is joined in. The outer
    // parentheses keep the commas inside the braces from being read as macro arguments.
    QCOMPARE(block.split('\n'),
             (QStringList{"Date: Mon, 5 Mar 2018 09:07:03 +0800",
                          "User-Agent: Mozilla Thunderbird 1.0.6 (Macintosh/20050716)",
                          acceptLine, "MIME-Version: 1.0", "Message-ID: <1@x.org>"}
              + toLine.split('\n')
              + QStringList{"From: =?utf-8?B?Wm/Dqw==?= <ups@x.org>",
                            "Subject: =?utf-8?B?Q29ydmFuZTpUZXN0?=", ""}));
}

void MailLayoutTest::foldsAtSeventyEight_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("lines");   // without their line ends

    // The pairs around the limit: 14 + 1 + 63 is 78 and stays on one line, while 14 + 1 + 64 is 79
    // and folds.
    const QString a63(63, QLatin1Char('a'));
    const QString a64(64, QLatin1Char('a'));
    const QString a70(70, QLatin1Char('b'));
    const QString a80(80, QLatin1Char('c'));
    // "To: <a@x.org>," is 14 characters; a piece adds a blank and itself.
    QTest::newRow("78 characters: one line") << QStringList{"<a@x.org>,", a63}
                                             << QStringList{"To: <a@x.org>, " + a63};
    QTest::newRow("79 characters: folded") << QStringList{"<a@x.org>,", a64}
                                           << QStringList{"To: <a@x.org>,", " " + a64};
    QTest::newRow("a continuation line of 78 stays, of 80 folds")
        << QStringList{"<a@x.org>,", a70, "b@x.o,", "c"}
        << QStringList{"To: <a@x.org>,", " " + a70 + " b@x.o,", " c"};
    // "To: " and the 80 letters make 84 characters, yet folding before them would leave a line
    // with nothing but the field name. The limit applies again from the next piece on.
    QTest::newRow("a first piece longer than a line is not folded before")
        << QStringList{a80, "d"} << QStringList{"To: " + a80, " d"};
}

void MailLayoutTest::foldsAtSeventyEight()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, lines);
    const QString folded = MailLayout::foldHeader(QStringLiteral("To"), pieces);
    QVERIFY(folded.endsWith(QLatin1Char('\n')));
    // The last line feed is cut off first, otherwise split would add an empty entry to the list.
    QCOMPARE(folded.chopped(1).split(QLatin1Char('\n')), lines);
}

void MailLayoutTest::lineEndsAndDots_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("sent");
    QTest::newRow("LF") << "a\nb" << "a\r\nb";
    QTest::newRow("CR LF stays one line end") << "a\r\nb" << "a\r\nb";
    QTest::newRow("lone CR") << "a\rb" << "a\r\nb";
    // SMTP ends a message at a line holding a single dot, so a dot that starts a line is doubled
    // and the receiving server takes one away again.
    QTest::newRow("lone dot") << "a\n.\nb" << "a\r\n..\r\nb";
    QTest::newRow("dot and text") << "a\n.x" << "a\r\n..x";
    // The two dot lines share the line end between them. A replacement that used it up for the
    // first line would miss the second.
    QTest::newRow("two dot lines") << "a\n.\n.\nb" << "a\r\n..\r\n..\r\nb";
    // A line that already starts with two dots gets a third, since the receiver removes exactly
    // one.
    QTest::newRow("dot after CR LF") << "a\r\n..y" << "a\r\n...y";
    QTest::newRow("dot inside a line") << "a.b" << "a.b";
}

void MailLayoutTest::lineEndsAndDots()
{
    QFETCH(QString, body);
    QFETCH(QString, sent);
    const QString head = QStringLiteral("Subject: x\n");
    // The header lines are given with a line feed and come out with CR LF, like the body. The dots
    // are doubled in the body after its line ends have been made uniform, so the expected text
    // holds for each way of ending a line.
    QCOMPARE(MailLayout::eventMail(head, body),
             QStringLiteral("Subject: x\r\nContent-Type: text/html; charset=UTF-8;\r\n"
                            "Content-transfer-encoding: 7BIT\r\n\r\n\r\n\r\n")
                 + sent);
}

void MailLayoutTest::attachmentLines_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QList<int>>("lineLengths");
    // Base64 turns 3 bytes into 4 characters, so 54 bytes give 72, which fit on the first line.
    QTest::newRow("54 bytes") << 54 << QList<int>{72};
    // 57 bytes give 76 characters. The first line holds 75, so one character is left for the
    // second.
    QTest::newRow("57 bytes") << 57 << QList<int>{75, 1};
    QTest::newRow("empty") << 0 << QList<int>{0};
    // The first line takes 75 characters and the later ones 74: 75 + 4 * 74 is 371, and the
    // remaining 29 make up the 400.
    QTest::newRow("300 bytes, 400 characters") << 300 << QList<int>{75, 74, 74, 74, 74, 29};
}

void MailLayoutTest::attachmentLines()
{
    QFETCH(int, bytes);
    QFETCH(QList<int>, lineLengths);
    QTemporaryDir dir;
    QFile file(dir.filePath("SphUPSAlarm201803.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray data;
    // The step of 7 runs through all 256 byte values before it repeats, so the 300 bytes include
    // zeros and values above 127, and a swapped or lost piece shows up after decoding.
    for (int i = 0; i < bytes; ++i)
        data += char(i * 7 + 1);
    file.write(data);
    file.close();

    Attachment part(&file);
    const QString text = part.content();
    const QString head = QStringLiteral(
        "Content-transfer-encoding:Base64\r\n"
        "Content-type:application/octet-stream;name=\"SphUPSAlarm201803.csv\"\r\n"
        "Content-disposition:attachment;filename=\"SphUPSAlarm201803.csv\"\r\n\r\n\r\n");
    QVERIFY(text.startsWith(head));
    QVERIFY(text.endsWith("\r\n"));
    // What is left after the head and the final CR LF is the Base64 text with its inner line
    // breaks. For an empty file this is an empty string, which split returns as one entry of
    // length 0.
    QString body = text.mid(head.size(), text.size() - head.size() - 2);
    QList<int> lengths;
    for (const QString &line : body.split("\r\n"))
        lengths << line.size();
    QCOMPARE(lengths, lineLengths);
    // The line breaks are taken out only now, after the lengths were measured, because remove
    // changes body itself.
    QCOMPARE(QByteArray::fromBase64(body.remove("\r\n").toLatin1()), data);
}

void MailLayoutTest::reportMailWithoutAttachment()
{
    // With an empty attachment path the mail is still multipart: one HTML part, then the closing
    // boundary, which differs from the opening one by the two dashes after it.
    QCOMPARE(MailLayout::reportMail(QStringLiteral("Subject: x\n"), QStringLiteral("UPS Report"),
                                    QString()),
             QStringLiteral("Subject: x\r\n"
                            "Content-type:multipart/mixed;boundary=\"===qeltestformail\"\r\n\r\n\r\n"
                            "--===qeltestformail\r\n"
                            "Content-Type: text/html; charset=UTF-8;\r\n"
                            "Content-transfer-encoding: 7BIT\r\n\r\n\r\n\r\n"
                            "UPS Report\r\n\r\n"
                            "--===qeltestformail--\r\n"));
}

QTEST_GUILESS_MAIN(MailLayoutTest)
#include "tst_maillayout.moc"
