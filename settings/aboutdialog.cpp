/*
 * Fills the form once at construction, then only answers clicks and the pointer passing over the
 * help label. The label turns red on entry and blue again on leaving or clicking; a click looks
 * for the manual of the current language and falls back to a message box. Quick Set opens a wizard
 * whose quickset signal is passed on as about(), so an owner need only listen to this dialog.
 */
#include "settings/aboutdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "core/uilanguage.h"
#include "platform/platform.h"
#include "settings/wizard.h"
#include "widgets/branding.h"

#include "ui_aboutdialog.h"

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AboutDialog)
{
    // Must come first: it creates the widgets used below and connects the on_..._clicked slots by
    // name, so renaming such a slot drops its connection without a compile error.
    m_ui->setupUi(this);
    m_ui->lb_verinfo->setText(QCoreApplication::applicationVersion());
    m_ui->label_2->setText(tr("Shows the UPS's readings and events, keeps their logs and runs the "
                            "shutdown settings of the monitor."));
    connect(m_ui->label_help, &ClickableLabel::entered, this, &AboutDialog::for_label_enter);
    connect(m_ui->label_help, &ClickableLabel::clicked, this, &AboutDialog::for_label_click);
    connect(m_ui->label_help, &ClickableLabel::leaved, this, &AboutDialog::recoverColorLabelHelp);
    m_ui->lb_logo->setPixmap(Branding::logo());
    m_ui->lb_logo->setScaledContents(true);
    // The buttons keep their right edge and grow leftwards where a language needs it.
    int right = m_ui->pushButton->geometry().right();
    for (QPushButton *button : {m_ui->pushButton, m_ui->QuickSetButton}) {
        const QRect place = button->geometry();
        const int width = qMax(place.width(), button->sizeHint().width());
        button->setGeometry(right + 1 - width, place.y(), width, place.height());
        // QRect::right() is x + width - 1, hence the + 1 above. With right 389 and two widths of
        // 80, the first button starts at 310, right becomes 299 and the second starts at 220,
        // leaving a 10 pixel gap.
        right -= width + 10;
    }
}

AboutDialog::~AboutDialog()
{
    delete m_wizard;
}

QString AboutDialog::helpFile(const QString &programDir, int language)
{
    return programDir + QStringLiteral("/help_") + QLatin1String(uiLanguageAt(language).helpSuffix)
        + QStringLiteral(".chm");
}

void AboutDialog::on_pushButton_clicked()
{
    close();
}

void AboutDialog::for_label_click()
{
    m_ui->label_help->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    const QString file = helpFile(QCoreApplication::applicationDirPath(), languageIndex);
    HelpViewer *viewer = platform().help;
    // A null viewer and a failed open both end in the message below.
    if (viewer && viewer->open(file))
        return;
    const QString text = QFileInfo::exists(file)
        ? tr("The user manual %1 could not be opened.").arg(QDir::toNativeSeparators(file))
        : tr("The user manual is not installed: %1 was not found.").arg(QDir::toNativeSeparators(file));
    QMessageBox box(QMessageBox::Information, tr("User Manual"), text, QMessageBox::NoButton, this);
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void AboutDialog::for_label_enter()
{
    m_ui->label_help->setStyleSheet(QStringLiteral("color:red;"));
}

void AboutDialog::on_QuickSetButton_clicked()
{
    delete m_wizard;
    m_wizard = new Wizard(this);
    connect(m_wizard, &Wizard::quickset, this, &AboutDialog::handlequickset);
    m_wizard->show();
}

void AboutDialog::handlequickset()
{
    emit about();
}

void AboutDialog::recoverColorLabelHelp()
{
    m_ui->label_help->setStyleSheet(QStringLiteral("color:rgb(0,0,255);"));
}
