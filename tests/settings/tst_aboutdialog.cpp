/*
 * Drives the about box through its named child widgets, with a platform fake supplying the serial
 * ports and recording which manuals are opened. initTestCase prepares state that the whole run
 * shares: the version, the path of param.ini in a temporary folder and the live connection setup
 * in commConfig. Tests that change the fake's result or commConfig put them back, because later
 * ones depend on the starting values. The quick-set tests follow the Wizard that the box creates
 * as its child, through being replaced, finished and abandoned.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "platform/fakeplatform.h"
#include "settings/aboutdialog.h"
#include "settings/wizard.h"
#include "tests/support/dialoganswer.h"
#include "widgets/clickablelabel.h"

class AboutDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void contents();
    void helpFilePerLanguage_data();
    void helpFilePerLanguage();
    void missingManualIsReported();
    void helpLabelColours();
    void quickSetKeepsOneWizard();
    void finishedQuickSetEmitsAbout();
    void closingDestroysUnfinishedWizard();

private:
    QTemporaryDir m_dir;
    FakePlatform m_fakes;
};

namespace {
// Finds the wizards the box owns directly, which is how the tests count them and notice one left
// behind.
QList<Wizard *> wizardsOf(QWidget &box)
{
    return box.findChildren<Wizard *>(QString(), Qt::FindDirectChildrenOnly);
}
}

void AboutDialogTest::initTestCase()
{
    QCoreApplication::setApplicationVersion("V2.0(20181030)");
    // Points the settings file into the temporary folder, so that nothing a wizard saves reaches a
    // real configuration.
    appPaths[paramIniPath] = m_dir.path() + "/param.ini";
    m_fakes.serialPorts.list = {{"\\Device\\Serial0", "/dev/ttyS0"}};
    QWriteLocker lock(&commConfig.lock);
    commConfig.ComName = "/dev/ttyS0";
    // Mode 2 corresponds to index 1 in the wizard's mode list, and finishing with index 0 gives
    // mode 1. Later tests expect to find 2 here.
    commConfig.DeviceComMode = 2;
}

void AboutDialogTest::contents()
{
    AboutDialog box;
    QCOMPARE(box.findChild<QLabel *>("lb_verinfo")->text(), QStringLiteral("V2.0(20181030)"));
    auto *logo = box.findChild<QLabel *>("lb_logo");
    QCOMPARE(logo->size(), QSize(60, 60));
    QVERIFY(logo->hasScaledContents());
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!box.findChild<QLabel *>("label_2")->text().isEmpty());
    QCOMPARE(box.findChild<QPushButton *>("QuickSetButton")->text(), QStringLiteral("Quick Set"));
    QCOMPARE(box.findChild<QPushButton *>("QuickSetButton")->focusPolicy(), Qt::NoFocus);
    auto *ok = box.findChild<QPushButton *>("pushButton");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Shown first because a box that was never shown is not visible either, and the check after
    // the click would pass without the button doing anything.
    box.show();
    ok->click();
    QVERIFY(!box.isVisible());
}

void AboutDialogTest::helpFilePerLanguage_data()
{
    // Only the two Chinese languages have a manual of their own here; the other six rows expect
    // the English file.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("English") << 0 << "help_en.chm";
    QTest::newRow("Simplified Chinese") << 1 << "help_cn.chm";
    QTest::newRow("Traditional Chinese") << 2 << "help_tw.chm";
    QTest::newRow("Portuguese") << 3 << "help_en.chm";
    QTest::newRow("Italian") << 4 << "help_en.chm";
    QTest::newRow("Russian") << 5 << "help_en.chm";
    QTest::newRow("Spanish") << 6 << "help_en.chm";
    QTest::newRow("Polish") << 7 << "help_en.chm";
}

void AboutDialogTest::helpFilePerLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    languageIndex = language;
    // The fake lives as long as the test object, so the record still holds the clicks of the
    // previous row.
    m_fakes.help.opened.clear();
    AboutDialog box;
    box.show();
    auto *label = box.findChild<ClickableLabel *>("label_help");
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(label, Qt::LeftButton);
    // One viewer per click, on the file in the program folder.
    const QString expected = QCoreApplication::applicationDirPath() + "/" + file;
    QCOMPARE(m_fakes.help.opened, (QStringList{expected, expected}));
}

void AboutDialogTest::missingManualIsReported()
{
    languageIndex = 0;
    m_fakes.help.opened.clear();
    m_fakes.help.result = false;
    const QString file = QCoreApplication::applicationDirPath() + "/help_en.chm";
    // The expected message says the file was not found, so it must really be absent from the
    // program folder.
    QVERIFY(!QFile::exists(file));
    AboutDialog box;
    box.show();
    // Created before the click, so that it is already there to answer when the message comes up.
    BoxAnswerer boxes(QStringLiteral("OK"));
    QTest::mouseClick(box.findChild<ClickableLabel *>("label_help"), Qt::LeftButton);
    // Put back before the checks, because a failing comparison leaves the function at once and
    // later tests would still get the failure result.
    m_fakes.help.result = true;
    QCOMPARE(m_fakes.help.opened, QStringList{file});
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().title, QStringLiteral("User Manual"));
    QCOMPARE(boxes.seen.first().text,
             QStringLiteral("The user manual is not installed: %1 was not found.").arg(file));
    QVERIFY(box.isVisible());
}

void AboutDialogTest::helpLabelColours()
{
    AboutDialog box;
    auto *label = box.findChild<ClickableLabel *>("label_help");
    QCOMPARE(label->text(), QStringLiteral("<u>User Manual</u>"));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
    // Sent straight to the label, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    QCOMPARE(label->styleSheet(), QStringLiteral("color:red;"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    // The same blue as at the start, but written without spaces. The comparison is on the exact
    // text, so the two spellings are not interchangeable here.
    QCOMPARE(label->styleSheet(), QStringLiteral("color:rgb(0,0,255);"));
    // Makes the label red again, so that the check after the click shows the click itself
    // restoring the colour.
    QApplication::sendEvent(label, &enter);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(0, 0, 255);"));
}

void AboutDialogTest::quickSetKeepsOneWizard()
{
    AboutDialog box;
    box.show();
    auto *quickSet = box.findChild<QPushButton *>("QuickSetButton");
    quickSet->click();
    QCOMPARE(wizardsOf(box).size(), 1);
    // The guarded pointer becomes null when the wizard is destroyed. Nothing runs the event loop
    // between the second click and the check, so the old wizard has to be gone by the time the
    // click returns.
    QPointer<Wizard> first = wizardsOf(box).first();
    QVERIFY(first->isVisible());
    first->findChild<QComboBox *>("ModeCombox")->setCurrentIndex(4);
    quickSet->click();
    QVERIFY(first.isNull());
    const QList<Wizard *> now = wizardsOf(box);
    QCOMPARE(now.size(), 1);
    QVERIFY(now.first()->isVisible());
    QVERIFY(box.isVisible());
    // The fresh one starts again on the live setup, not on the abandoned choice.
    QCOMPARE(now.first()->findChild<QComboBox *>("ModeCombox")->currentIndex(), 1);
    QCOMPARE(now.first()->findChild<QComboBox *>("ComCombox")->currentText(), QStringLiteral("/dev/ttyS0"));
}

void AboutDialogTest::finishedQuickSetEmitsAbout()
{
    AboutDialog box;
    box.show();
    // Attached before the wizard is opened, so that a signal sent too early would be counted as
    // well.
    QSignalSpy about(&box, &AboutDialog::about);
    box.findChild<QPushButton *>("QuickSetButton")->click();
    Wizard *w = wizardsOf(box).first();
    // Index 0 stands for mode 1, which differs from the prepared mode 2, so the check at the end
    // shows that finishing really changed the setup.
    w->findChild<QComboBox *>("ModeCombox")->setCurrentIndex(0);
    w->next();
    w->next();
    w->next();
    w->button(QWizard::FinishButton)->click();
    QCOMPARE(about.count(), 1);
    QVERIFY(box.isVisible());
    QWriteLocker lock(&commConfig.lock);
    QCOMPARE(commConfig.DeviceComMode, 1);
    // Restores the starting mode, which closingDestroysUnfinishedWizard expects to find unchanged.
    commConfig.DeviceComMode = 2;
}

void AboutDialogTest::closingDestroysUnfinishedWizard()
{
    // An earlier test may have saved the file, and the check below is only meaningful if it is
    // absent at the start.
    QFile::remove(appPaths[paramIniPath]);
    QPointer<Wizard> w;
    {
        AboutDialog box;
        box.show();
        box.findChild<QPushButton *>("QuickSetButton")->click();
        w = wizardsOf(box).first();
        // A choice that differs from the live setup, so that saving it by mistake would show in
        // the mode.
        w->findChild<QComboBox *>("ModeCombox")->setCurrentIndex(3);
    }
    // The box went out of scope with the wizard still open. The wizard has to go with it, without
    // writing the file or touching commConfig.
    QVERIFY(w.isNull());
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    QReadLocker lock(&commConfig.lock);
    QCOMPARE(commConfig.DeviceComMode, 2);
}

QTEST_MAIN(AboutDialogTest)
#include "tst_aboutdialog.moc"
