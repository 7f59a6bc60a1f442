/*
 * Runs the real settings dialog against a data folder in a temporary directory and judges it by
 * the bytes of param.ini, the live sysConfig and the message boxes shown. The paths and the
 * platform's autostart object are set once, before any dialog exists; the folder and live values
 * are rebuilt before each test. One test sends Escape from a control on each page and from the OK
 * button. The other feeds the page's browse button three archives in turn, then edits a value and
 * presses OK. That one has to run last, because its import affects every later save in the
 * process.
 */
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "platform/linuxplatform.h"
#include "platform/platform.h"
#include "settings/paramsetdialog.h"
#include "settings/syssetdialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/settingstestsupport.h"

// The settings dialog as a window: Escape from any page is Cancel and never hides a
// page in its tab; an import that wrote the folder keeps OK from saving for the rest of
// the run, whatever later imports do.
class SettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void escapeIsCancel_data();
    void escapeIsCancel();
    // Last: an import is remembered until the program ends.
    void goodThenBadImportsKeepTheImportedFile();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    LinuxAutoStart m_autoStart;
};

namespace {
// The write lock is held until the function returns. MainFaileTime 5 is the value the import test
// expects to find untouched at its end.
void setLive()
{
    QWriteLocker lock(&sysConfig.lock);
    sysConfig.MainFaileTime = 5;
    sysConfig.BatLowTime = 2;
    sysConfig.RInterval = 30;
    sysConfig.PInterval = 10;
}

// A missing file reads as empty, so a comparison with non-empty expected bytes also fails when the
// file is gone.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entry name goes into the archive as given, which allows a name such as ../escaped.ini. The
// content travels as a command-line argument, so it has to be text without null bytes.
bool makeZip(const QString &path, const QString &entry, const QByteArray &content)
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, zipfile\n"
                             "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                             "    z.writestr(sys.argv[2], sys.argv[3])\n"),
              path, entry, QString::fromUtf8(content)});
    return py.waitForFinished(30000) && py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0;
}
} // namespace

void SettingsWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // The platform keeps a plain pointer to a member of this test object, which outlives every
    // dialog the tests open.
    platform().autoStart = &m_autoStart;
    derivePaths(m_dir.path());
}

void SettingsWindowTest::init()
{
    // Emptying the folder first keeps files of one test or data row out of the next; the new
    // param.ini holds none of the keys set live.
    QDir(appPaths[dataFolder]).removeRecursively();
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    writeIni({{"Other", "1"}});
    setLive();
}

void SettingsWindowTest::escapeIsCancel_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Public Param") << 0;
    QTest::newRow("Shutdown") << 1;
    QTest::newRow("Email") << 2;
    QTest::newRow("SMS") << 3;
    QTest::newRow("Battery") << 4;
    // -1 leaves the opening tab as it is and sends the key to the OK button.
    QTest::newRow("OK button") << -1;
}

void SettingsWindowTest::escapeIsCancel()
{
    QFETCH(int, tab);
    const QByteArray before = readAll(appPaths[paramIniPath]);
    ParamSetDialog dlg(nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("SetTab"));
    QWidget *target = dlg.findChild<QPushButton *>(QStringLiteral("SettingOK"));
    if (tab >= 0) {
        tabs->setCurrentIndex(tab);
        // The page's first control that takes the focus.
        target = nullptr;
        // Only controls of the current tab are visible, so the tab is switched before this search.
        // The focus test is a bit test: StrongFocus passes because it contains TabFocus,
        // ClickFocus does not.
        for (QWidget *w : tabs->widget(tab)->findChildren<QWidget *>()) {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
        }
    }
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    // The closed dialog makes isVisible false for every page, so isHidden is asked instead. The
    // tab widget itself hides the pages that are not current; only a hidden current page is an
    // error.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY2(!tabs->widget(i)->isHidden() || i != tabs->currentIndex(), qPrintable(tabs->tabText(i)));
    QCOMPARE(readAll(appPaths[paramIniPath]), before);
    // Opened again, the page is there.
    dlg.show();
    QVERIFY(tabs->currentWidget()->isVisible());
}

void SettingsWindowTest::goodThenBadImportsKeepTheImportedFile()
{
    // RInterval 999 differs from the live 30, and Marker is a key of this file alone, so a save
    // over it would show in the byte comparison.
    const QByteArray imported("[General]\nRInterval=999\nMarker=imported\n");
    const QString good = m_dir.filePath("good.zip");
    const QString hostile = m_dir.filePath("hostile.zip");
    const QString notZip = m_dir.filePath("notzip.zip");
    QVERIFY(makeZip(good, QStringLiteral("param.ini"), imported));
    QVERIFY(makeZip(hostile, QStringLiteral("../escaped.ini"), "x"));
    {
        QFile f(notZip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nRInterval=1\n");
    }

    // The link as the loader leaves it without those keys: the import changes neither.
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = 5;
        commConfig.ComName = QStringLiteral("None");
    }
    ParamSetDialog dlg(nullptr);
    dlg.show();
    auto *page = dlg.findChild<SysSetDialog *>();
    QVERIFY(page);
    QStringList chosen{good, notZip, hostile};
    // Each call takes the next path: good, then notZip, then hostile. An empty string follows once
    // the list is used up.
    auto ask = [&chosen](QWidget *, const QString &, const QString &, const QString &) {
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    };
    page->setFileNameAskers(ask, ask);
    BoxAnswerer boxes(QStringLiteral("OK"));
    for (int i = 0; i < 3; ++i)
        page->findChild<QPushButton *>(QStringLiteral("bt_browse"))->click();
    QCOMPARE(readAll(appPaths[paramIniPath]), imported);
    // Each import: the confirmation, then what became of it.
    QCOMPARE(boxes.seen.size(), 6);
    // Odd positions hold the outcomes and even ones the confirmations, so 1, 3 and 5 belong to the
    // first, second and third import.
    QCOMPARE(boxes.seen.at(1).text,
             QStringLiteral("The settings of %1 were imported. They take effect when the program starts again.")
                 .arg(good));
    QCOMPARE(boxes.seen.at(3).text,
             QStringLiteral("%1 is not a settings archive or holds no files; nothing was imported.").arg(notZip));
    QCOMPARE(boxes.seen.at(5).text,
             QStringLiteral("%1 holds entries outside the settings folder; nothing was imported.").arg(hostile));

    // 44 differs from the live 5, so a save by OK would be seen both in the file and in memory.
    dlg.findChild<QSpinBox *>(QStringLiteral("SST_Mains"))->setValue(44);
    dlg.findChild<QPushButton *>(QStringLiteral("SettingOK"))->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(readAll(appPaths[paramIniPath]), imported);
    QVERIFY(!QFile::exists(m_dir.filePath("Corvane/escaped.ini")));
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.MainFaileTime, 5);
}

QTEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
