// The power-flow picture on its own, on two bare data pages: the movie runs only while
// the window is said to be seen and the family's page shows, and setting the picture
// back tells whether another animation was replaced.

#include <QLabel>
#include <QMovie>
#include <QtTest>

#include "core/devicemode.h"
#include "core/upsrecords.h"
#include "ui/powerflowpicture.h"

namespace {
// Backup UPS on mains: the normal backup animation, read from the display copy alone.
SphDisplaySnapshot backupOnMains()
{
    SphDisplaySnapshot s;
    s.commState = CommOk;
    s.status[SphStatus::UpsType].setValue(1);
    return s;
}

QLabel *label(QWidget &page, const char *name)
{
    return page.findChild<QLabel *>(QLatin1String(name));
}
} // namespace

class PowerFlowPictureTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnlyWhileSeen_data();
    void runsOnlyWhileSeen();
    void resetTellsReplacedAnimation_data();
    void resetTellsReplacedAnimation();
};

void PowerFlowPictureTest::runsOnlyWhileSeen_data()
{
    QTest::addColumn<bool>("windowSeen");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<int>("state");
    QTest::newRow("seen, page shown") << true << true << int(QMovie::Running);
    QTest::newRow("window unseen") << false << true << int(QMovie::Paused);
    QTest::newRow("other page shown") << true << false << int(QMovie::Paused);
    QTest::newRow("neither") << false << false << int(QMovie::Paused);
}

void PowerFlowPictureTest::runsOnlyWhileSeen()
{
    QFETCH(bool, windowSeen);
    QFETCH(bool, pageShown);
    QFETCH(int, state);
    QWidget host;
    auto *single = new QWidget(&host);
    auto *three = new QWidget(&host);
    bool seen = true;
    PowerFlowPicture picture([&seen] { return seen; });
    picture.setDeviceType(int(DeviceMode::SinglePhaseCom));
    picture.build(single, three);
    host.show();
    picture.load();
    picture.showSingle(backupOnMains());
    QMovie *movie = label(*single, "singleFlowLabel")->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), QStringLiteral(":/image/gif/BU_norm.gif"));
    QCOMPARE(movie->state(), QMovie::Running);

    seen = windowSeen;
    single->setVisible(pageShown);
    picture.sync();
    QCOMPARE(int(movie->state()), state);
    // Seen again: it goes on from where it stopped.
    seen = true;
    single->setVisible(true);
    picture.sync();
    QCOMPARE(movie->state(), QMovie::Running);
    // A pause holds whatever the window is said to be.
    picture.pause();
    QCOMPARE(movie->state(), QMovie::Paused);
}

void PowerFlowPictureTest::resetTellsReplacedAnimation_data()
{
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("chooseBackup");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("battery");
    const QString gray = QStringLiteral("border-image: url(:/image/batt/gray.png)");
    QTest::newRow("never shown") << false << false << false << gray;
    QTest::newRow("start-up picture") << true << false << false << gray;
    QTest::newRow("backup animation") << true << true << true << gray;
    // An animation chosen before the first frame was loaded is set back all the same.
    QTest::newRow("chosen before loading") << false << true << true << gray;
}

void PowerFlowPictureTest::resetTellsReplacedAnimation()
{
    QFETCH(bool, load);
    QFETCH(bool, chooseBackup);
    QFETCH(bool, replaced);
    QFETCH(QString, battery);
    QWidget single;
    QWidget three;
    PowerFlowPicture picture([] { return false; });
    picture.setDeviceType(int(DeviceMode::SinglePhaseCom));
    picture.build(&single, &three);
    if (load)
        picture.load();
    if (chooseBackup)
        picture.showSingle(backupOnMains());

    QCOMPARE(picture.reset(), replaced);
    QCOMPARE(label(single, "singleBatteryLabel")->styleSheet(), battery);
    QMovie *movie = label(single, "singleFlowLabel")->movie();
    QCOMPARE(movie != nullptr, load || chooseBackup);
    if (movie && (load || replaced)) {
        // The start-up picture's first frame, standing still.
        QCOMPARE(movie->fileName(), QStringLiteral(":/image/gif/On_init.gif"));
        QCOMPARE(movie->state(), QMovie::NotRunning);
    }
}

QTEST_MAIN(PowerFlowPictureTest)
#include "tst_powerflowpicture.moc"
