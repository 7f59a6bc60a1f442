// The shutdown countdown with its real pop-up windows: each way the user closes one
// releases it after its close signal, and the countdown runs on without it.

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include "core/countdownstate.h"
#include "power/shutdowncountdown.h"
#include "ui/alarmpopup.h"
#include "ui/alarmpopupfactory.h"

namespace {

const QDateTime startTime(QDate(2024, 3, 5), QTime(10, 0, 0));

CountdownInputs inputs(bool mains, bool batt, const QString &next,
                       const CountdownSettings &settings)
{
    CountdownInputs in;
    in.linkUp = true;
    in.mainsFail = mains;
    in.battLow = batt;
    in.nextShutdownTime = next;
    in.settings = settings;
    return in;
}

} // namespace

class AlarmPopupFactoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void realPopupReleasedAfterItsSignal();
};

void AlarmPopupFactoryTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void AlarmPopupFactoryTest::init()
{
    resetAlarmState();
}

void AlarmPopupFactoryTest::cleanup()
{
    resetAlarmState();
}

void AlarmPopupFactoryTest::realPopupReleasedAfterItsSignal()
{
    CountdownSettings settings;
    settings.MainFaileTime = 5;
    settings.PopupAlarmFlag = true;
    AlarmPopupFactory popups;
    ShutdownCountdown countdown(0, &popups);
    countdown.setClock([] { return startTime; });

    // By its close button, by the window system, then by Escape: each the same close.
    for (int round = 0; round < 3; ++round) {
        countdown.sDeskAlarm_Parsing(inputs(true, false, QString(), settings));
        countdown.sDeskAlarm_Parsing(inputs(true, false, QString(), settings));
        QPointer<AlarmPopup> popup = qobject_cast<AlarmPopup *>(countdownState.alarmPopup);
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->findChild<QLabel *>(QStringLiteral("textBrowser"))->text(),
                 QStringLiteral("Utility supply fault"));
        QSignalSpy closed(popup.data(), &AlarmPopup::CloseBtn_clicked);
        if (round == 0) {
            auto *close = popup->findChild<QToolButton *>(QStringLiteral("m_pButtonClose"));
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        } else if (round == 1) {
            QVERIFY(popup->close());
        } else {
            QTest::keyClick(popup.data(), Qt::Key_Escape);
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(!countdownState.alarmPopup);
        QVERIFY(countdownState.popupClosedByUser);
        QCOMPARE(countdownState.popupReshowCounter, 0);
        QCOMPARE(countdownState.mainsFailElapsed, 2);
        QVERIFY(popup);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup);
        // The countdown runs on without a pop-up until the re-show interval is up.
        countdown.sDeskAlarm_Parsing(inputs(true, false, QString(), settings));
        QVERIFY(!countdownState.alarmPopup);
        QCOMPARE(countdownState.popupReshowCounter, 1);
        QCOMPARE(countdownState.mainsFailElapsed, 3);
        // Let a new countdown show a pop-up again.
        countdown.sDeskAlarm_Parsing(inputs(false, false, QString(), settings));
    }
}

QTEST_MAIN(AlarmPopupFactoryTest)
#include "tst_alarmpopupfactory.moc"
