/*
 * Builds the log dialog: placeholder tabs and the disk line first, then, if the configured device
 * mode is single-phase or three-phase, the pages of that family in their place. With any other
 * mode the constructor returns early, so the page pointers stay null and later code has to allow
 * for that. A page asks to be closed through its closeLog signal, which leads through
 * closeFromPage and QDialog's close handling to done, where rows are released. The destructor
 * deletes the pages themselves.
 */
#include "logs/logwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/apppaths.h"
#include "core/devicemode.h"
#include "core/diskspace.h"
#include "core/settingsrecords.h"
#include "logs/eventlogpage.h"
#include "logs/singlephaseanalogpage.h"
#include "logs/smslogpage.h"
#include "logs/threephaseanalogpage.h"
#include "logs/tracepage.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// The object name lets style sheets and findChild reach the label; the parent owns it.
QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// GiB to the hundredth (10 MiB, finer than the warning needs), written as the interface
// language writes numbers (its locale is the default one): "69.65" in English, "69,65" in
// Polish.
QString gibText(float gib)
{
    return QLocale().toString(double(gib), 'f', 2);
}
}

LogWindow::LogWindow(QWidget *parent)
    : QDialog(parent)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("DAStabWidget"));
    // These empty tabs stay on view when the mode fits neither family; otherwise they are removed
    // further down.
    auto *tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("tab"));
    auto *tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tab_2"));
    m_tabs->addTab(tab1, tr("Tab 1"));
    m_tabs->addTab(tab2, tr("Tab 2"));
    m_tabs->setCurrentIndex(1);
    m_availableName = namedLabel("availableLabelName", tr("TextLabel"), this);
    m_available = namedLabel("availableLabel", tr("TextLabel"), this);
    auto *gb1 = namedLabel("label_3", tr("GB"), this);
    m_totalName = namedLabel("totalLabelName", tr("TextLabel"), this);
    m_total = namedLabel("totalLabel", tr("TextLabel"), this);
    auto *gb2 = namedLabel("label_6", tr("GB"), this);
    m_warning = namedLabel("warningLabel", tr("TextLabel"), this);

    auto *disk = new QHBoxLayout;
    disk->addWidget(m_availableName);
    disk->addWidget(m_available);
    disk->addWidget(gb1);
    disk->addStretch(1);
    disk->addWidget(m_totalName);
    disk->addWidget(m_total);
    disk->addWidget(gb2);
    disk->addStretch(1);
    disk->addWidget(m_warning);
    disk->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(disk);
    // The dialog keeps to its size hint and cannot be resized, so the minimum size of the tabs
    // below largely decides how big the window is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_tabs->setMinimumSize(1000, 520);

    int mode = 0;
    {
        // The lock is held only while the mode is copied, not while the pages are built.
        QReadLocker lock(&commConfig.lock);
        mode = commConfig.DeviceComMode;
    }
    // Comes before the early return below, so the disk line replaces its "TextLabel" texts even
    // when no log page is made.
    updateDiskSpace();

    const bool single = isSinglePhase(mode);
    const bool three = isThreePhase(mode);
    if (!single && !three)
        return;
    m_event = new EventLogPage(this);
    QWidget *dataPage = nullptr;
    if (single) {
        m_sphAnalog = new SinglePhaseAnalogPage(this);
        dataPage = m_sphAnalog;
        // With a direct connection closeFromPage runs inside the page's emit, so the window has
        // been closed by the time the emit returns.
        connect(m_sphAnalog, &SinglePhaseAnalogPage::closeLog, this, &LogWindow::closeFromPage, Qt::DirectConnection);
    } else {
        m_tphAnalog = new ThreePhaseAnalogPage(this);
        dataPage = m_tphAnalog;
        connect(m_tphAnalog, &ThreePhaseAnalogPage::closeLog, this, &LogWindow::closeFromPage, Qt::DirectConnection);
    }
    m_sms = new SmsLogPage(this);
    m_debug = new TracePage(this);
    connect(m_event, &EventLogPage::closeLog, this, &LogWindow::closeFromPage, Qt::DirectConnection);
    connect(m_sms, &SmsLogPage::closeLog, this, &LogWindow::closeFromPage, Qt::DirectConnection);
    connect(m_debug, &TracePage::closeLog, this, &LogWindow::closeFromPage, Qt::DirectConnection);

    // Dropping the form's placeholder tabs deletes them with their pages.
    while (m_tabs->count() > 0) {
        // removeTab takes the page out of the tab widget without deleting it, so the pointer is
        // fetched first and deleted afterwards.
        QWidget *w = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete w;
    }
    m_tabs->insertTab(0, m_event, tr("Event Log"));
    m_tabs->insertTab(1, dataPage, tr("Data Log"));
    m_tabs->insertTab(2, m_sms, tr("SMS Log"));
    m_tabs->insertTab(3, m_debug, tr("Debug Log"));
    m_tabs->setCurrentIndex(0);
}

LogWindow::~LogWindow()
{
    // At least one analog pointer is null, and deleting null does nothing. A deleted page leaves
    // its parent's child list, so the tab widget does not delete it again.
    delete m_event;
    delete m_sphAnalog;
    delete m_tphAnalog;
    delete m_sms;
    delete m_debug;
}

void LogWindow::done(int result)
{
    // The casts give the list one element type and keep null pointers null, so pages that were not
    // built are skipped.
    for (DatedLogPage *page : {static_cast<DatedLogPage *>(m_event), static_cast<DatedLogPage *>(m_sphAnalog),
                               static_cast<DatedLogPage *>(m_tphAnalog), static_cast<DatedLogPage *>(m_sms)}) {
        if (page)
            page->releaseRows();
    }
#if defined(__GLIBC__)
    // The rows were many small blocks: hand the freed pages back to the system, or the
    // monitor keeps a day's worth of memory for the rest of the run.
    malloc_trim(0);
#endif
    QDialog::done(result);
}

// While the window is visible, close makes QDialog call reject and so done, the same route Escape
// takes.
void LogWindow::closeFromPage()
{
    close();
}

void LogWindow::updateDiskSpace()
{
    // The data's own volume (on Linux a drive letter means nothing).
    const QString folder = appPaths[dataRoot];
    const float total = diskSpace.totalGB(folder);
    const float available = diskSpace.availableGB(folder);
    m_availableName->setText(tr("Available space:"));
    m_available->setText(gibText(available));
    m_totalName->setText(tr("Total space:"));
    m_total->setText(gibText(total));
    // 0.0488 GiB is 49.97 MiB (0.0488 * 1024), just under the 50M in the text: 0.04 GiB warns,
    // 0.05 does not.
    if (available < 0.0488f) {
        m_warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        m_warning->setText(tr("Available space is less than 50M!"));
    } else {
        m_warning->setText(QString());
    }
}
