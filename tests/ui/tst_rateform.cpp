// The single-phase rating view: labels, the output source of online and backup UPSs,
// ratings that truncate to 0, identity strings as stored, and the no-link picture.

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/rateform.h"

// The tests share one global record, sphDisplaySnapshot: a test writes it, has the form read it,
// then compares what the form's widgets show. A value left by one row would reach the next, so
// init rewrites the record before each of them.
class RateFormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void labels();
    void outputSource_data();
    void outputSource();
    void ratings_data();
    void ratings();
    void identity_data();
    void identity();
    void noLink();

private:
    std::unique_ptr<RateForm> m_form;
    // Looks a value box up by its object name, at whatever depth it stands in the form. The result
    // is used at once, so the name must be one the form gives to a line edit.
    QString field(const char *name)
    {
        return m_form->findChild<QLineEdit *>(QLatin1String(name))->text();
    }
};

void RateFormTest::initTestCase()
{
    // The expected texts have a decimal point, as in "220.0 V". The C locale keeps the default
    // locale of the machine, perhaps one with a decimal comma, out of the comparison.
    QLocale::setDefault(QLocale::c());
    initAnalogTexts();
}

// Qt Test runs this before each data row as well as before each plain test, so every row starts
// from the same record and a new form.
void RateFormTest::init()
{
    SphDisplaySnapshot &s = sphDisplaySnapshot;
    s.commState = CommOk;
    // All status items at 0 mean an online UPS in line mode with no fault and no test;
    // outputSource then sets just the four it varies.
    for (StatusItem &item : s.status)
        item.setValue(0);
    const float ratings[4] = {220, 4.5f, 24, 50};
    for (int i = 0; i < 4; ++i)
        s.rating[i].setValue(ratings[i]);
    s.info[0].setValue("ACME");
    s.info[1].setValue("ZX-1000");
    s.info[2].setValue("V2.01");
    // The record is filled first, so the form is built over known values. The former form is
    // deleted once the new one exists.
    m_form = std::make_unique<RateForm>();
}

void RateFormTest::labels()
{
    QCOMPARE(m_form->objectName(), QString("RateForm"));
    const QList<QPair<const char *, QString>> expected{
        {"lb_upsType", "UPS Type"}, {"lb_opSource", "Output Source"},
        {"lb_upsModel", "UPS Model"}, {"lb_version", "Version"},
        {"lb_manu", "Manufacturer"}, {"lb_rateVol", "Rating Voltage"},
        {"lb_rateCur", "Rating Current"}, {"lb_battVol", "Battery Voltage"},
        {"lb_freq", "Frequency"}};
    for (const auto &e : expected) {
        QLabel *label = m_form->findChild<QLabel *>(QLatin1String(e.first));
        QCOMPARE(label->text(), e.second);
        // 110 wide, or as wide as the widest caption of its group where the font needs more.
        QVERIFY(label->width() >= 110);
        // The caption's drawn width has to fit inside the label's contents, which leaves out
        // margins, so the text is not cut.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    }
    // Each string lists the labels of one group, parted by a bar sign. Their widths go into a set,
    // and equal widths leave just one member in it.
    for (const char *group : {"lb_upsType|lb_opSource|lb_upsModel|lb_version|lb_manu",
                              "lb_rateVol|lb_rateCur|lb_battVol|lb_freq"}) {
        QSet<int> widths;
        for (const QString &name : QString::fromLatin1(group).split('|'))
            widths.insert(m_form->findChild<QLabel *>(name)->width());
        QCOMPARE(widths.size(), 1);
    }
    // The boxes only show values and take no input, so all of them are disabled; the count also
    // catches one added or lost.
    for (QLineEdit *f : m_form->findChildren<QLineEdit *>())
        QVERIFY(!f->isEnabled());
    QCOMPARE(m_form->findChildren<QLineEdit *>().size(), 9);
}

// Each row gives four status items and the two texts they must lead to. The order of precedence
// differs by type: in an online UPS the mode bit wins over a utility failure, while in a backup
// UPS a utility failure or a test wins over the mode bit.
void RateFormTest::outputSource_data()
{
    QTest::addColumn<int>("upsType");
    QTest::addColumn<int>("utilityFault");
    QTest::addColumn<int>("operatingMode");
    QTest::addColumn<int>("testing");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("source");
    QTest::newRow("online, line") << 0 << 0 << 0 << 0 << "Online" << "Line Mode";
    QTest::newRow("online, bypass and utility fail") << 0 << 1 << 1 << 0 << "Online" << "Bypass Mode";
    QTest::newRow("online, utility fail") << 0 << 1 << 0 << 0 << "Online" << "Battery Mode";
    QTest::newRow("online, test") << 0 << 0 << 0 << 1 << "Online" << "Battery Mode";
    QTest::newRow("online, mode bit") << 0 << 0 << 1 << 0 << "Online" << "Bypass Mode";
    QTest::newRow("backup, line") << 1 << 0 << 0 << 0 << "Backup" << "Line Mode";
    QTest::newRow("backup, mode bit") << 1 << 0 << 1 << 0 << "Backup" << "Buck Active";
    // The same fault and mode bits read "Bypass Mode" in the online row above; here the failure
    // decides and the text is "Battery Mode".
    QTest::newRow("backup, utility fail") << 1 << 1 << 1 << 0 << "Backup" << "Battery Mode";
    QTest::newRow("backup, test") << 1 << 0 << 1 << 1 << "Backup" << "Battery Mode";
}

void RateFormTest::outputSource()
{
    QFETCH(int, upsType);
    QFETCH(int, utilityFault);
    QFETCH(int, operatingMode);
    QFETCH(int, testing);
    sphDisplaySnapshot.status[SphStatus::UpsType].setValue(upsType);
    sphDisplaySnapshot.status[SphStatus::UtilityFail].setValue(utilityFault);
    sphDisplaySnapshot.status[SphStatus::OperatingMode].setValue(operatingMode);
    sphDisplaySnapshot.status[SphStatus::TestInProgress].setValue(testing);
    m_form->updateData();
    // QTEST compares with the current row's column of that name, so these two columns need no
    // fetching.
    QTEST(field("val_upsType"), "typeText");
    QTEST(field("val_opSource"), "source");
}

// Whether a rating is shown depends on its whole part, but the text keeps one decimal: 4.5 has the
// whole part 4 and gives "4.5 A", while 0.9 has 0 and gives an empty box.
void RateFormTest::ratings_data()
{
    QTest::addColumn<QList<double>>("ratings");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("full") << QList<double>{220, 4.5, 24, 50}
                          << QStringList{"220.0 V", "4.5 A", "24.0 V", "50.0 Hz"};
    QTest::newRow("no rating reply") << QList<double>{0, 0, 0, 0} << QStringList{"", "", "", ""};
    QTest::newRow("below one") << QList<double>{0.9, 0.5, 1, 60}
                               << QStringList{"", "", "1.0 V", "60.0 Hz"};
}

void RateFormTest::ratings()
{
    QFETCH(QList<double>, ratings);
    QFETCH(QStringList, texts);
    // The rating order is voltage, current, battery voltage, frequency, the same as that of the
    // expected texts.
    for (int i = 0; i < 4; ++i)
        sphDisplaySnapshot.rating[i].setValue(float(ratings.at(i)));
    m_form->updateData();
    QCOMPARE(field("val_rateVol"), texts.at(0));
    QCOMPARE(field("val_rateCur"), texts.at(1));
    QCOMPARE(field("val_battVol"), texts.at(2));
    QCOMPARE(field("val_freq"), texts.at(3));
}

void RateFormTest::identity_data()
{
    QTest::addColumn<QStringList>("info");
    // The spaces around the model name must come out as they went in, so the form may not trim
    // identity strings.
    QTest::newRow("filled") << QStringList{"ACME", " ZX-1000  ", "V2.01"};
    QTest::newRow("empty") << QStringList{"", "", ""};
}

void RateFormTest::identity()
{
    QFETCH(QStringList, info);
    for (int i = 0; i < 3; ++i)
        sphDisplaySnapshot.info[i].setValue(info.at(i));
    m_form->updateData();
    QCOMPARE(field("val_manu"), info.at(0));
    QCOMPARE(field("val_upsModel"), info.at(1));
    QCOMPARE(field("val_version"), info.at(2));
}

// The form is filled first and one box checked, so that the empty boxes afterwards show that
// showNoLink cleared them and were not empty from the start.
void RateFormTest::noLink()
{
    m_form->updateData();
    QCOMPARE(field("val_manu"), QString("ACME"));
    sphDisplaySnapshot.commState = CommLost;
    m_form->showNoLink();
    for (QLineEdit *f : m_form->findChildren<QLineEdit *>())
        QCOMPARE(f->text(), QString());
    // Only the values go; the captions stay readable without a link.
    QCOMPARE(m_form->findChild<QLabel *>("lb_version")->text(), QString("Version"));
}

// Widgets need a QApplication, which this macro creates. The moc file is included after it because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(RateFormTest)
#include "tst_rateform.moc"
