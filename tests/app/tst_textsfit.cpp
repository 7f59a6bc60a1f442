#include <functional>
#include <memory>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QWriteLocker>
#include <QtTest>

#include "app/language.h"
#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "logs/cleardialog.h"
#include "logs/logwindow.h"
#include "logs/tracepage.h"
#include "notify/authdialog.h"
#include "notify/eventsetdialog.h"
#include "notify/recipiententrydialog.h"
#include "platform/fakeplatform.h"
#include "power/closedialog.h"
#include "power/controldialog.h"
#include "power/poweroffreadiness.h"
#include "power/scheduledialog.h"
#include "power/taskeditordialog.h"
#include "power/timedialog.h"
#include "settings/aboutdialog.h"
#include "settings/constantpowerdischargetabledialog.h"
#include "settings/paramsetdialog.h"
#include "settings/snmpdialog.h"
#include "settings/wizard.h"
#include "tests/support/windowsupport.h"
#include "ui/alarmpopup.h"
#include "ui/singlephasedataview.h"
#include "ui/threephasedataview.h"
#include "ui/threephasestateview.h"
#include "ui/windowtexts.h"

// Every window and dialog in each of the eight languages, with the catalogues, style
// sheet and font loaded as a start loads them: no caption, check box, radio button, push
// button or tab shows less than its whole text. Each language runs in a child process,
// since a start installs its language once.
class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void textsFit_data();
    void textsFit();
};

namespace {

// A wrapped or multi-line text may lose a pixel or two of its last line's descent.
const int heightSlack = 2;

// The least room between two captions side by side.
const int gap = 6;

const char *const childVar = "CORVANE_TEXTSFIT_LANGUAGE";

QString plainText(const QString &text, const QFont &font, int *width)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        *width = int(doc.idealWidth() + 0.999);
        return doc.toPlainText();
    }
    QFontMetrics fm(font);
    *width = 0;
    for (const QString &line : text.split('\n'))
        *width = qMax(*width, fm.horizontalAdvance(line));
    return text;
}

QString mnemonicFree(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove('&');
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString describe(const QWidget *w, const QString &text, int needed, int room)
{
    return QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             text.simplified())
        .arg(needed)
        .arg(room);
}

void checkLabel(QLabel *label, QStringList *out)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
        return;
    // A text shortened to its room with an ellipsis is cut all the same.
    if (label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty()) {
        out->append(describe(label, label->toolTip(), label->fontMetrics().horizontalAdvance(label->toolTip()),
                             label->contentsRect().width()) + " (elided)");
        return;
    }
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // A framed label with no indent set keeps half an "x" beside a text aligned to a side.
    const Qt::Alignment align = label->alignment();
    if (!(align & Qt::AlignHCenter)) {
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        room.adjust(0, 0, -indent, 0);
    }
    int width = 0;
    const QString text = plainText(label->text(), label->font(), &width);
    if (label->wordWrap() && !Qt::mightBeRichText(label->text())) {
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, room.width(), 100000), int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.height() > room.height() + heightSlack)
            out->append(describe(label, text, needed.height(), room.height()) + " (height)");
        if (needed.width() > room.width())
            out->append(describe(label, text, needed.width(), room.width()));
        return;
    }
    if (label->wordWrap()) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        doc.setTextWidth(room.width());
        if (doc.size().height() > room.height() + heightSlack)
            out->append(describe(label, text, int(doc.size().height()), room.height()) + " (height)");
        return;
    }
    if (width > room.width())
        out->append(describe(label, text, width, room.width()));
    // The lines must fit in height as well.
    const int lines = text.count('\n') + 1;
    const int height = label->fontMetrics().height() * lines;
    if (!Qt::mightBeRichText(label->text()) && height > room.height() + heightSlack)
        out->append(describe(label, text, height, room.height()) + " (height)");
}

void checkButton(QAbstractButton *button, QStyle::SubElement contents, QStringList *out)
{
    const QString text = mnemonicFree(button->text());
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    int width = button->fontMetrics().horizontalAdvance(text);
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    if (width > room.width())
        out->append(describe(button, text, width, room.width()));
}

// A field that only shows a text (a caption or a value) must show it whole, and so must
// an empty field its placeholder.
void checkField(QLineEdit *field, QStringList *out)
{
    const bool showsText = !field->text().isEmpty() && (!field->isEnabled() || field->isReadOnly());
    const bool showsPlaceholder = field->text().isEmpty() && !field->placeholderText().isEmpty();
    if (!showsText && !showsPlaceholder)
        return;
    const QString shown = showsText ? field->text() : field->placeholderText();
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QMargins margins = field->textMargins();
    // QLineEdit keeps two pixels on each side beside the style's contents rectangle.
    const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(margins)
                           .adjusted(2, 0, -2, 0);
    const int needed = field->fontMetrics().horizontalAdvance(shown);
    if (needed > room.width())
        out->append(describe(field, shown, needed, room.width()) + (showsText ? "" : " (placeholder)"));
}

void checkTabs(QTabBar *bar, QStringList *out)
{
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = mnemonicFree(bar->tabText(i));
        const QRect tab = bar->tabRect(i);
        const int needed = bar->fontMetrics().horizontalAdvance(text);
        if (needed > tab.width() || tab.right() > bar->width() - 1 || tab.left() < 0)
            out->append(describe(bar, text, needed, qMin(tab.width(), bar->width() - tab.left())));
    }
}

// Every choice of a combo box shows whole in its field when chosen.
void checkCombo(QComboBox *box, QStringList *out)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.iconSize = box->iconSize();
    // The style draws the chosen text one pixel in from each side of the edit field.
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        if (text.trimmed().isEmpty())
            continue;
        int needed = box->fontMetrics().horizontalAdvance(text);
        if (!box->itemIcon(i).isNull())
            needed += box->iconSize().width() + 4;
        if (needed > room)
            out->append(describe(box, text, needed, room));
    }
}

// Every column caption of a table shows whole; the last column may stretch.
void checkHeader(QHeaderView *header, QStringList *out)
{
    if (header->orientation() != Qt::Horizontal)
        return;
    const QAbstractItemModel *model = header->model();
    if (!model)
        return;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = model->headerData(i, Qt::Horizontal).toString();
        if (text.trimmed().isEmpty())
            continue;
        const int needed = header->sectionSizeHint(i);
        if (needed > header->sectionSize(i))
            out->append(describe(header, text, needed, header->sectionSize(i)));
    }
}

// Where a one-line plain text is drawn, in the label's parent's coordinates.
QRect drawnText(const QLabel *label)
{
    const QFontMetrics fm = label->fontMetrics();
    QSize size(0, fm.height());
    for (const QString &line : label->text().split('\n'))
        size.setWidth(qMax(size.width(), fm.horizontalAdvance(line)));
    size.setHeight(fm.height() * (label->text().count('\n') + 1));
    const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                                             label->contentsRect());
    return inside.translated(label->pos());
}

// A field or a button: two of them never share more than a border line.
bool isField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// Captions side by side must not draw into each other, nor past their parent's edge.
void checkNeighbours(const QList<QLabel *> &labels, QStringList *out)
{
    for (QLabel *label : labels) {
        const QWidget *parent = label->parentWidget();
        const QRect drawn = drawnText(label);
        if (parent && !parent->rect().contains(drawn))
            out->append(QStringLiteral("%1 \"%2\" runs past its parent's edge: %3..%4 of 0..%5")
                            .arg(label->objectName(), label->text().simplified())
                            .arg(drawn.left())
                            .arg(drawn.right())
                            .arg(parent->width() - 1));
    }
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            QLabel *a = labels[i];
            QLabel *b = labels[j];
            if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry()))
                continue;
            // Where the rooms overlap the texts keep a few pixels apart, or the two read as one.
            const int apart = a->geometry().intersected(b->geometry()).width() > 2 ? gap : 0;
            if (drawnText(a).adjusted(-apart, 0, apart, 0).intersects(drawnText(b)))
                out->append(QStringLiteral("%1 \"%2\" runs into %3 \"%4\"")
                                .arg(a->objectName(), a->text().simplified(), b->objectName(),
                                     b->text().simplified()));
        }
    }
}

// A picture, field or button stacked above a caption must not cover its text.
void checkCovered(const QList<QLabel *> &labels, QStringList *out)
{
    for (QLabel *label : labels) {
        QWidget *parent = label->parentWidget();
        if (!parent)
            continue;
        const QRect drawn = drawnText(label);
        const QObjectList &siblings = parent->children();
        for (int i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings.at(i));
            if (!above || !above->isVisible())
                continue;
            auto *picture = qobject_cast<QLabel *>(above);
            const bool covers = picture ? !picture->pixmap(Qt::ReturnByValue).isNull() || picture->movie()
                                        : isField(above);
            if (!covers)
                continue;
            if (above->geometry().intersects(drawn))
                out->append(QStringLiteral("%1 \"%2\" lies under %3 %4")
                                .arg(label->objectName(), label->text().simplified(),
                                     QString::fromLatin1(above->metaObject()->className()), above->objectName()));
        }
    }
}

// A widget that shows something of its own: a field, a button, a box or a picture. The
// tool buttons of the main window reach above its top by design (tst_toolbuttons checks
// their row).
bool isPlacedPart(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    // The inner parts of a compound widget place themselves.
    if (!parent || qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent)
        || qobject_cast<const QAbstractScrollArea *>(parent)
        || qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) || qobject_cast<const QToolButton *>(w))
        return false;
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->pixmap(Qt::ReturnByValue).isNull() || label->movie();
    return isField(w) || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabWidget *>(w);
}

// Fields, buttons, boxes and pictures lie inside their parent, fields and buttons clear
// of each other.
void checkPlaced(const QList<QWidget *> &parts, QStringList *out)
{
    for (QWidget *w : parts) {
        const QWidget *parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            out->append(QStringLiteral("%1 %2 lies at %3,%4 %5x%6, outside its parent %7 (%8x%9)")
                            .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(parent->objectName())
                            .arg(parent->width())
                            .arg(parent->height()));
    }
    for (int i = 0; i < parts.size(); ++i) {
        for (int j = i + 1; j < parts.size(); ++j) {
            QWidget *a = parts[i];
            QWidget *b = parts[j];
            if (a->parentWidget() != b->parentWidget() || !isField(a) || !isField(b))
                continue;
            const QRect common = a->geometry().intersected(b->geometry());
            if (common.width() > 1 && common.height() > 1)
                out->append(QStringLiteral("%1 %2 overlaps %3 %4")
                                .arg(QString::fromLatin1(a->metaObject()->className()), a->objectName(),
                                     QString::fromLatin1(b->metaObject()->className()), b->objectName()));
        }
    }
}

void checkShown(QWidget *scope, QSet<QString> *seen, QStringList *out, const QString &where)
{
    QList<QWidget *> all = scope->findChildren<QWidget *>();
    all.prepend(scope);
    QStringList found;
    QList<QLabel *> plainLabels;
    QList<QWidget *> placed;
    for (QWidget *w : all) {
        // The status bar has a walk of its own, where a text may be cut short with care.
        if (!w->isVisible() || qobject_cast<QStatusBar *>(w->parentWidget()))
            continue;
        if (w != scope && isPlacedPart(w))
            placed.append(w);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            checkLabel(label, &found);
            if (!label->text().trimmed().isEmpty() && !label->wordWrap() && !Qt::mightBeRichText(label->text()))
                plainLabels.append(label);
        }
        else if (auto *box = qobject_cast<QCheckBox *>(w))
            checkButton(box, QStyle::SE_CheckBoxContents, &found);
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
            checkButton(radio, QStyle::SE_RadioButtonContents, &found);
        else if (auto *push = qobject_cast<QPushButton *>(w))
            checkButton(push, QStyle::SE_PushButtonContents, &found);
        else if (auto *field = qobject_cast<QLineEdit *>(w))
            checkField(field, &found);
        else if (auto *bar = qobject_cast<QTabBar *>(w))
            checkTabs(bar, &found);
        else if (auto *header = qobject_cast<QHeaderView *>(w))
            checkHeader(header, &found);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkCombo(combo, &found);
    }
    checkNeighbours(plainLabels, &found);
    checkCovered(plainLabels, &found);
    checkPlaced(placed, &found);
    for (const QString &line : found) {
        const QString entry = where + ": " + line;
        if (!seen->contains(entry)) {
            seen->insert(entry);
            out->append(entry);
        }
    }
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The shown widgets under scope, then every page of every tab widget under it.
void walk(QWidget *scope, QSet<QString> *seen, QStringList *out, const QString &where)
{
    checkShown(scope, seen, out, where);
    for (QTabWidget *tabs : scope->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current)
                continue;
            tabs->setCurrentIndex(i);
            settle();
            walk(tabs->widget(i), seen, out, where);
        }
        tabs->setCurrentIndex(current);
        settle();
    }
}

void walkWindow(QWidget *w, QStringList *out, const std::function<void()> &shown = {})
{
    QSet<QString> seen;
    w->show();
    settle();
    if (shown)
        shown();
    walk(w, &seen, out, QString::fromLatin1(w->metaObject()->className()));
    w->hide();
}

template <typename T>
void walkDialog(QStringList *out)
{
    T dialog;
    walkWindow(&dialog, out);
}

// The views as a linked UPS fills them, with every status item at each of its states.
void walkLinkedViews(QWidget *window, int type, QStringList *out)
{
    QSet<QString> seen;
    window->show();
    settle();
    const QList<LiveView *> views = {window->findChild<SinglePhaseDataView *>(), window->findChild<ThreePhaseDataView *>(),
                                     window->findChild<ThreePhaseStateView *>()};
    for (short state = 0; state < 3; ++state) {
        sphDisplaySnapshot.commState = CommOk;
        tphDisplaySnapshot.commState = CommOk;
        for (auto &item : sphDisplaySnapshot.status)
            item.setValue(state);
        for (auto &item : tphDisplaySnapshot.status)
            item.setValue(state);
        for (LiveView *view : views) {
            if (view)
                view->updateData();
        }
        settle();
        walk(window, &seen, out, QStringLiteral("MainWindow(%1, states %2)").arg(type).arg(state));
    }
    // Every link state the views show without a link, 0 to 4.
    for (int comm : {0, 1, 3, 4}) {
        sphDisplaySnapshot.commState = comm;
        tphDisplaySnapshot.commState = comm;
        for (LiveView *view : views) {
            if (view)
                view->showNoLink();
        }
        settle();
        walk(window, &seen, out, QStringLiteral("MainWindow(%1, link %2)").arg(type).arg(comm));
    }
    window->hide();
}

// The shown text of a label without markup.
QString shownPlain(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// The status bar as it stands: every text inside the bar and clear of the others, the run
// time whole, every other text whole or cut short with its whole text as tool tip.
void checkStatusBar(QMainWindow *window, const QString &port, const QString &warning, const QString &where,
                    QSet<QString> *seen, QStringList *out)
{
    QStatusBar *bar = window->statusBar();
    QStringList found;
    if (!window->rect().contains(bar->geometry()))
        found.append(QStringLiteral("the status bar runs past the window"));
    // What of the bar the window shows.
    const int seenWidth = qMin(bar->width(), window->width() - bar->x());
    QList<QLabel *> shown;
    for (QLabel *label : bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && !label->text().isEmpty())
            shown.append(label);
    }
    const QChar ellipsis(0x2026);
    bool runTimeSeen = false;
    for (QLabel *label : shown) {
        const QString text = shownPlain(label);
        const QString name = label->objectName();
        const int room = label->contentsRect().width() - 2 * label->margin();
        const int needed = label->fontMetrics().horizontalAdvance(text);
        if (label->geometry().left() < 0 || label->geometry().right() > seenWidth - 1)
            found.append(QStringLiteral("%1 \"%2\" lies at %3..%4 of 0..%5")
                             .arg(name, text)
                             .arg(label->geometry().left())
                             .arg(label->geometry().right())
                             .arg(seenWidth - 1));
        if (needed > room)
            found.append(describe(label, text, needed, room));
        const bool cut = text.endsWith(ellipsis);
        if (name == QLatin1String("runTimeLabel")) {
            runTimeSeen = true;
            if (cut || !text.endsWith(formatRunTime(unsigned(runSeconds))))
                found.append(QStringLiteral("the run time shows as \"%1\"").arg(text));
            continue;
        }
        QString whole = text;
        if (cut) {
            const QString tip = label->toolTip();
            if (!tip.startsWith(text.chopped(1)))
                found.append(QStringLiteral("%1 \"%2\" is cut, its tool tip is \"%3\"").arg(name, text, tip));
            whole = tip;
        }
        if (name == QLatin1String("portLabel") && !whole.contains(port))
            found.append(QStringLiteral("the port shows as \"%1\"").arg(whole));
        if (name == QLatin1String("powerOffLabel") && !whole.contains(warning))
            found.append(QStringLiteral("the warning shows as \"%1\"").arg(whole));
    }
    if (!runTimeSeen)
        found.append(QStringLiteral("no run time shown"));
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                found.append(QStringLiteral("%1 overlaps %2").arg(shown[i]->objectName(), shown[j]->objectName()));
        }
    }
    for (const QString &line : found) {
        const QString entry = where + ": " + line;
        if (!seen->contains(entry)) {
            seen->insert(entry);
            out->append(entry);
        }
    }
}

// The status bar with the longest port name a user can pick, the longest power-off
// warning, a run time of 999 days and every link and modem state.
void walkStatusBar(int type, QStringList *out)
{
    const QString port = QStringLiteral("/dev/serial/by-id/usb-Prolific_Technology_Inc._USB-Serial_Controller_D-if00-port0");
    QString warning;
    QString detail;
    for (const char *answer : {"", "no", "challenge", "na", "maybe-later"}) {
        PowerOffAnswer a;
        a.asked = *answer != 0;
        a.answer = QString::fromLatin1(answer);
        a.error = QStringLiteral("The name org.freedesktop.login1 was not provided by any .service files");
        const QString text = PowerOffReadiness::warningFor(a, false);
        if (text.size() > warning.size()) {
            warning = text;
            detail = PowerOffReadiness::warningFor(a, true);
        }
    }
    auto w = makeQuietWindow(type, port);
    // The window's size is its picture's, as a start sets it: the bar cannot grow it.
    const QString picture = QStringLiteral(":/image/bg.png");
    w->setBackgroundPicture(picture);
    w->show();
    settle();
    if (w->size() != QImageReader(picture).size())
        out->append(QStringLiteral("MainWindow(%1) is %2x%3, not its picture's size")
                        .arg(type)
                        .arg(w->width())
                        .arg(w->height()));
    w->setPowerOffWarning(warning, detail);
    runSeconds = 999 * 86400 + 80000;
    QSet<QString> seen;
    const QList<QPair<int, int>> modem = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 0}};
    for (int comm = 0; comm <= 4; ++comm) {
        {
            QWriteLocker lock(&sphUpsData.lock);
            sphUpsData.commState = comm;
        }
        {
            QWriteLocker lock(&tphUpsData.lock);
            tphUpsData.commState = comm;
        }
        for (const auto &sms : modem) {
            {
                QWriteLocker lock(&smsConfig.lock);
                smsConfig.modemState = sms.first;
                smsConfig.simState = sms.second;
            }
            w->mainTimer();
            settle();
            checkStatusBar(w.get(), port, warning, QStringLiteral("MainWindow(%1) status bar").arg(type), &seen, out);
        }
    }
    w->hide();
}

// One language's walk; prints each text that does not fit, one a line.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    derivePaths(dir.path());
    FakePlatform fakes;
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.Language = qEnvironmentVariableIntValue(childVar);
        sysConfig.LangFlag = true;
        sysConfig.AutoStart = false;
        sysConfig.trayAuto = false;
    }
    selectUiLanguage();
    setSmsEnabled(true);

    QStringList out;
    for (int type : {1, 2}) {
        auto w = makeQuietWindow(type);
        walkLinkedViews(w.get(), type, &out);
        walkWindow(w.get(), &out, [&w] {
            // The battery captions as a linked UPS fills them, with a two-digit count.
            const QRegularExpression names(QStringLiteral("Cell(Count|Group)Label$"));
            for (QLabel *label : w->findChildren<QLabel *>(names)) {
                label->setText(label->text() + QStringLiteral(": <span style=\"color:#006699;\">12</span>"));
                label->show();
            }
        });
    }
    for (int type : {1, 2})
        walkStatusBar(type, &out);
    // The settings pages show as tabs of the settings dialog, the SMS page as a tab of the
    // main window.
    walkDialog<ParamSetDialog>(&out);
    walkDialog<ConstantPowerDischargeTableDialog>(&out);
    walkDialog<SnmpDialog>(&out);
    walkDialog<AboutDialog>(&out);
    walkDialog<Wizard>(&out);
    walkDialog<ScheduleDialog>(&out);
    walkDialog<TaskEditorDialog>(&out);
    walkDialog<TimeDialog>(&out);
    walkDialog<CloseDialog>(&out);
    walkDialog<ControlDialog>(&out);
    walkDialog<EventSetDialog>(&out);
    walkDialog<AuthDialog>(&out);
    for (RecipientKind kind : {RecipientKind::Email, RecipientKind::Phone}) {
        RecipientEntryDialog box(kind, {}, -1);
        walkWindow(&box, &out);
        // An empty phone number asks for one in the field's placeholder.
        if (kind == RecipientKind::Phone) {
            walkWindow(&box, &out, [&box] {
                box.findChild<QPushButton *>(QStringLiteral("SMSOk"))->click();
                settle();
            });
        }
    }
    walkDialog<LogWindow>(&out);
    walkDialog<ClearDialog>(&out);
    walkDialog<TracePage>(&out);
    // The countdown pop-up with its longest texts.
    for (const char *text : {"Utility supply fault\nBattery voltage low\nSchedule shutdown",
                             "Battery voltage low\nUtility supply\nSchedule shutdown",
                             "Schedule shutdown\nBattery voltage low"}) {
        AlarmPopup popup(QCoreApplication::translate("ShutdownCountdown", "Alarm Dialog"));
        popup.setCountdown(QCoreApplication::translate("ShutdownCountdown", text), QTime(23, 59, 59), 3);
        walkWindow(&popup, &out);
    }

    QTextStream stream(stdout);
    stream.setCodec("UTF-8");
    for (const QString &line : out)
        stream << line << '\n';
    return 0;
}

} // namespace

void TextsFitTest::textsFit_data()
{
    QTest::addColumn<int>("language");
    for (int i = 0; i < uiLanguageCount; ++i)
        QTest::newRow(uiLanguages[i].catalogue ? uiLanguages[i].catalogue : "en") << i;
}

void TextsFitTest::textsFit()
{
    QFETCH(int, language);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVar), QString::number(language));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(100000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QString cut = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    QVERIFY2(cut.isEmpty(), qPrintable("texts cut:\n" + cut));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childVar))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TextsFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_textsfit.moc"
