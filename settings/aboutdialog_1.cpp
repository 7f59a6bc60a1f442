/*
 * Sets up the form, then opens the manual or a wizard on request. The manual's path is built from
 * the program folder and the shared languageIndex, read at each click, so a language change
 * applies to the next click. The wizard's quickset signal leaves the dialog as about().
 */
#include "settings/aboutdialog_1.h"

#include "ui_aboutdialog_1.h"

#include "core/languageindex.h"
#include "platform/platform.h"
#include "settings/wizard.h"
#include "widgets/customizedmgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

aboutDialog_1::aboutDialog_1(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::aboutDialog_1)
{
    ui->setupUi(this);
    ui->lb_verinfo->setText(QCoreApplication::applicationVersion());
    ui->label_2->setText(tr("Shows the UPS's readings and events, keeps their logs and runs the "
                            "shutdown settings of the monitor."));
    connect(ui->label_help, &QMyLabel::entered, this, &aboutDialog_1::for_label_enter);
    connect(ui->label_help, &QMyLabel::clicked, this, &aboutDialog_1::for_label_click);
    connect(ui->label_help, &QMyLabel::leaved, this, &aboutDialog_1::recoverColorLabelHelp);
    ui->lb_logo->setPixmap(CustomizedMgr::logo());
    ui->lb_logo->setScaledContents(true);
    // The buttons keep their right edge and grow leftwards where a language needs it.
    int right = ui->pushButton->geometry().right();
    for (QPushButton *button : {ui->pushButton, ui->QuickSetButton}) {
        const QRect place = button->geometry();
        // The designed width is the minimum: a button 80 wide whose text needs 110 becomes 110 and
        // starts 30 further left, which also moves the next button by 30.
        const int width = qMax(place.width(), button->sizeHint().width());
        button->setGeometry(right + 1 - width, place.y(), width, place.height());
        right -= width + 10;
    }
}

aboutDialog_1::~aboutDialog_1()
{
    delete wizard;
}

QString aboutDialog_1::helpFile(const QString &programDir, int language)
{
    // Any index other than 1 or 2, negative ones included, gets the English manual: 2 gives
    // help_tw.chm, 7 gives help_en.chm.
    const char *suffix = language == 1 ? "cn" : language == 2 ? "tw" : "en";
    return programDir + QStringLiteral("/help_") + QLatin1String(suffix) + QStringLiteral(".chm");
}

void aboutDialog_1::on_pushButton_clicked()
{
    close();
}

void aboutDialog_1::for_label_click()
{
    ui->label_help->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    const QString file = helpFile(QCoreApplication::applicationDirPath(), languageIndex);
    HelpViewer *viewer = platform().help;
    if (viewer && viewer->open(file))
        return;
    // Reached only when nothing was opened; the file check just picks the wording, telling a
    // missing manual from one that would not open.
    const QString text = QFileInfo::exists(file)
        ? tr("The user manual %1 could not be opened.").arg(QDir::toNativeSeparators(file))
        : tr("The user manual is not installed: %1 was not found.").arg(QDir::toNativeSeparators(file));
    QMessageBox box(QMessageBox::Information, tr("User Manual"), text, QMessageBox::NoButton, this);
    // Added by hand, with NoButton above, so that its text comes from this dialog's own
    // translations.
    box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void aboutDialog_1::for_label_enter()
{
    ui->label_help->setStyleSheet(QStringLiteral("color:red;"));
}

void aboutDialog_1::on_QuickSetButton_clicked()
{
    // At most one wizard exists per dialog: a second click discards the earlier one, even if still
    // open. Deleting null on the first click does nothing.
    delete wizard;
    wizard = new Wizard(this);
    connect(wizard, &Wizard::quickset, this, &aboutDialog_1::handlequickset);
    wizard->show();
}

void aboutDialog_1::handlequickset()
{
    emit about();
}

void aboutDialog_1::recoverColorLabelHelp()
{
    ui->label_help->setStyleSheet(QStringLiteral("color:rgb(0,0,255);"));
}
