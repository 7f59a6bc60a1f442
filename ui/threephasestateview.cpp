/*
 * Lays out the three-phase status page and turns the integer status values of the shared display
 * snapshot into texts and coloured lamps. Lists of status items are filled first, and building and
 * refreshing walk the same lists, so an item's position in its list fixes its row. With a working
 * link the lamps are coloured by rules that depend on the item; without one the state texts are
 * blanked and the lamps go gray, apart from the link row. Lamps and fitted captions remember what
 * they last showed, which keeps the refresh, run every second, from repainting them needlessly.
 */
#include "ui/threephasestateview.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextDocument>
#include <QVariant>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "widgets/fittext.h"

namespace {

// Shared by the lamps and the captions of the first panel, so their cells draw the same frame.
const QString lampSheet = QStringLiteral("border: 1px solid #ffffff;border-color:#006699;");

// A panel caption too long for one line takes a smaller font (11 px, or 10 px where two
// lines of 11 px do not fit the cell), on two lines if need be.
void fitCaption(QLabel *caption, const QString &text)
{
    // The summary caption is set every second: restyle only when its text changes.
    if (caption->property("fittedText").toString() == text)
        return;
    caption->setProperty("fittedText", text);
    // Puts the style sheet's font in force now. A label that has not been shown yet may still have
    // the unstyled font, and the widths measured below would be wrong.
    caption->ensurePolished();
    // The sheet is stored once, before the first shrinking. Later texts start from it again, so
    // font sizes do not pile up in the sheet.
    if (!caption->property("designSheet").isValid())
        caption->setProperty("designSheet", caption->styleSheet());
    const QString design = caption->property("designSheet").toString();
    // Measures inside the contents rectangle, so margins and borders must be set before fitCaption
    // is called. The height of 100000 lets wrapped text grow freely and so report its real need:
    // in a cell 28 high, two lines of 13 need 26 and fit, three need 39 and do not. The width is
    // tested as well because a single long word cannot be wrapped.
    const auto fits = [caption, &text](bool wrapped) {
        const QRect room = caption->contentsRect();
        const QFontMetrics fm = caption->fontMetrics();
        if (!wrapped)
            return fm.horizontalAdvance(text) <= room.width();
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // An earlier, longer text may have left a smaller font, so the designed one is restored before
    // measuring.
    if (caption->styleSheet() != design)
        caption->setStyleSheet(design);
    if (!fits(false)) {
        // The size is appended to the design, where it overrides an earlier font size. If neither
        // size fits, the 10 px sheet stays in place.
        for (const char *size : {"font-size:11px;", "font-size:10px;"}) {
            caption->setStyleSheet(design + QLatin1String(size));
            if (fits(true))
                break;
        }
    }
    fitText(caption, text);
}

// The link value cell holds each link text whole: on one line, or else on two in the
// smallest of 12, 11 and 10 px that holds them all. Set once; the texts are markup.
void fitLinkValue(QLabel *value, const QStringList &texts)
{
    value->ensurePolished();
    // Measured as they stand, the texts would count their markup as width. The document reduces
    // each to its visible words, so the red "Failed" is measured as six letters.
    QStringList plain;
    for (const QString &text : texts) {
        QTextDocument doc;
        doc.setHtml(text);
        plain.append(doc.toPlainText());
    }
    // One text that does not fit rejects the size for the whole list, so the font stays the same
    // when the link state changes.
    const auto allFit = [value, &plain](bool wrapped) {
        const QRect room = value->contentsRect();
        const QFontMetrics fm = value->fontMetrics();
        for (const QString &text : plain) {
            const QRect needed = wrapped
                ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                : QRect(0, 0, fm.horizontalAdvance(text), fm.height());
            if (needed.width() > room.width() || needed.height() > room.height())
                return false;
        }
        return true;
    };
    if (allFit(false))
        return;
    value->setWordWrap(true);
    const QString design = value->styleSheet();
    // If no size holds the whole list, the loop ends with the 10 px sheet in place.
    for (const char *size : {"", "font-size:11px;", "font-size:10px;"}) {
        value->setStyleSheet(design + QLatin1String(size));
        if (allFit(true))
            return;
    }
}

// The value is an index into a pair of texts, so just 0 and 1 are let through. Another value, such
// as 2, gives a null string and leaves the cell blank.
QString stateText(int item)
{
    const int v = tphDisplaySnapshot.status[item].value();
    if (v == 0 || v == 1)
        return tphStatusTexts[item].stateTexts[v];
    return QString();
}

int itemValue(int item)
{
    return tphDisplaySnapshot.status[item].value();
}

} // namespace

ThreePhaseStateView::ThreePhaseStateView(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ThreePhaseStateView"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    // Indexed by commState, so the order here must follow the numbering of the link states. The
    // list has to be filled before buildWidgets, which measures these texts to fit the link cell.
    commStateTexts = QStringList{
        QStringLiteral("<font color=red>") + tr("No Communication") + QStringLiteral("</font>"),
        QStringLiteral("<font color='#FFCC00'>") + tr("Connecting") + QStringLiteral("</font>"),
        QStringLiteral("<font color=green>") + tr("Successful") + QStringLiteral("</font>"),
        QStringLiteral("<font color=red>") + tr("Failed") + QStringLiteral("</font>"),
        QStringLiteral("<font color=red>") + tr("Disconnecting") + QStringLiteral("</font>")};
    initGeometry();
    buildWidgets();
}

ThreePhaseStateView::~ThreePhaseStateView() = default;

// updateData asks for the group of the items in commPanelItems, which belong to groups 1 and 2. An
// item of another group added to that list would get no lamp colour from the refresh and keep its
// last one.
int ThreePhaseStateView::statusItemGroup(int item)
{
    switch (item) {
    case TphStatus::BatteryCharging:
    case TphStatus::OnBattery:
    case TphStatus::UpsType:
    case TphStatus::StaticSwitch:
        return 0;
    case TphStatus::Rectifier:
    case TphStatus::Inverter:
    case TphStatus::BypassAc:
    case TphStatus::BypassBreaker:
        return 1;
    case TphStatus::BypassFrequencyFail:
    case TphStatus::UtilityFail:
    case TphStatus::TestInProgress:
        return 2;
    default:
        return 3;
    }
}

// These are page coordinates. Status rows start at y 27, 54, 81 and 108; the last ends at 133,
// inside the box that ends at 140.
void ThreePhaseStateView::initGeometry()
{
    m_statusBoxRect = QRect(20, 5, 645, 135);
    m_alarmBoxRect = QRect(20, 140, 645, 250);
    // The first row clear of the group frame's top edge and title.
    m_statusCaptionColumn = QRect(33, 27, 190, 25);
    m_statusValueColumn = QRect(230, 27, 420, 25);
    m_statusRowPitch = 27;
    m_panelOrigin = QPoint(27, 185);
}

void ThreePhaseStateView::setLamp(QLabel *lamp, Lamp colour)
{
    // Indexed by Lamp, so the pictures must stay in the order Green, Red, Gray, Yellow.
    static const char *const pictures[] = {":/image/green_small.png", ":/image/red_small.png",
                                           ":/image/gray_small.png", ":/image/yellow_small.png"};
    // Set every second: a new picture repaints the lamp, so only a change is set.
    const QVariant shown = lamp->property("lampColour");
    // A new lamp has no stored colour. Without the isValid test toInt would return 0, which is
    // Green, and a lamp set to green first would be left without a picture.
    if (shown.isValid() && shown.toInt() == int(colour))
        return;
    lamp->setProperty("lampColour", int(colour));
    lamp->setPixmap(QPixmap(QLatin1String(pictures[colour])));
}

void ThreePhaseStateView::buildWidgets()
{
    using namespace TphStatus;
    // The order within a list is the order of rows on the page. The first two panel lists hold
    // five items because row 0 of those panels is the link row or the battery summary, hence the
    // index r - 1 wherever they are read; the shutdown list fills all six rows and is read with r.
    statusBoxItems = {BatteryCharging, OnBattery, UpsType, StaticSwitch};
    commPanelItems = {UtilityFail, Rectifier, Inverter, BypassAc, BypassBreaker};
    batteryPanelItems = {BypassFrequencyFail, TestInProgress, ShutdownActive, RotationError, OverloadShutdown};
    shutdownPanelItems = {HighDcShutdown, FailShutdown, ShortCircuitShutdown, OverTemperatureShutdown,
                          EmergencyPowerOff, BypassBreakerShutdown};

    QFont small = font();
    small.setPixelSize(11);
    const QString boxSheet = QStringLiteral("border-image: url(:/image/bg1.png);");

    m_statusBox = new QGroupBox(tr("Status"), this);
    m_statusBox->setGeometry(m_statusBoxRect);
    m_statusBox->setFont(small);
    m_statusBox->setStyleSheet(boxSheet);
    m_alarmBox = new QGroupBox(tr("Alarm"), this);
    m_alarmBox->setGeometry(m_alarmBoxRect);
    m_alarmBox->setFont(small);
    m_alarmBox->setStyleSheet(boxSheet);

    // Caption, field and item share the index i, which updateData relies on. The widgets are
    // children of the page and not of the box, so they must be created after it to lie on top.
    for (int i = 0; i < statusBoxItems.size(); ++i) {
        auto *caption = new QLabel(this);
        caption->setGeometry(m_statusCaptionColumn.translated(0, m_statusRowPitch * i));
        caption->setFont(small);
        fitCaption(caption, tphStatusTexts[statusBoxItems[i]].statusLabel + QLatin1Char(':'));
        auto *value = new QLineEdit(this);
        value->setGeometry(m_statusValueColumn.translated(0, m_statusRowPitch * i));
        value->setEnabled(false);
        value->setStyleSheet(QStringLiteral(
            "QLineEdit{border: 1px solid #666666;background-color:#f0f8ff;font: 12px ;color: #006699;}"));
        m_statusCaptions.append(caption);
        m_statusValues.append(value);
    }

    const QRect panelRects[3] = {QRect(24, 162, 260, 220), QRect(286, 162, 178, 220),
                                 QRect(466, 162, 192, 220)};
    for (int p = 0; p < 3; ++p) {
        m_panels[p] = new QWidget(this);
        m_panels[p]->setGeometry(panelRects[p]);
        m_panels[p]->setProperty("state", true);
        // Sized here because the loops below assign to the rows by index.
        m_panelRows[p].resize(6);
    }

    // In the second and third panels the lamp label spans the whole row, so its border frames the
    // caption too: in the second it runs from 4 to 175 and the caption from 28 to 171. In the
    // first panel the lamp is a narrow cell of its own, followed by a caption from 27 to 161 and
    // the value cell from 161.
    const int lampWidths[3] = {24, 171, 183};
    const int captionX[3] = {27, 28, 28};
    // The link captions end where their value cell's border starts.
    const int captionWidths[3] = {134, 143, 155};
    for (int r = 0; r < 6; ++r) {
        const int y = 8 + 35 * r;
        // Lamps come before captions because a sibling created later is drawn on top; the other
        // way round, the wide lamps would cover their captions.
        for (int p = 0; p < 3; ++p) {
            auto *lamp = new QLabel(m_panels[p]);
            lamp->setGeometry(4, y, lampWidths[p], 28);
            lamp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            lamp->setStyleSheet(lampSheet);
            setLamp(lamp, Gray);
            m_panelRows[p][r].lamp = lamp;
        }
        for (int p = 0; p < 3; ++p) {
            QString text;
            if (p == 0)
                text = r == 0 ? tr("Communication status") : tphStatusTexts[commPanelItems[r - 1]].statusLabel;
            else if (p == 1)
                text = r == 0 ? tr("Battery Status") : tphStatusTexts[batteryPanelItems[r - 1]].statusLabel;
            else
                text = tphStatusTexts[shutdownPanelItems[r]].statusLabel;
            auto *caption = new QLabel(m_panels[p]);
            caption->setGeometry(captionX[p], y, captionWidths[p], 28);
            // A bordered cell keeps its text a few pixels off the border: as contents
            // margins, which the fitting below measures, not as style padding.
            // Without an indent of 0 the border would add half an "x" beside the text.
            if (p == 0) {
                caption->setStyleSheet(lampSheet);
                caption->setContentsMargins(2, 0, 3, 0);
                caption->setIndent(0);
            }
            // The first call stores the caption's current sheet as its design, so the border must
            // already be set.
            fitCaption(caption, text);
            m_panelRows[p][r].caption = caption;
        }
        auto *value = new QLabel(r == 0 ? QStringLiteral("DisConnect")
                                        : tphStatusTexts[commPanelItems[r - 1]].stateTexts[0],
                                 m_panels[0]);
        value->setGeometry(161, y, 94, 28);
        value->setStyleSheet(QStringLiteral("border: 1px solid #ffffff;color:#006699;border-color:#006699;"));
        // The text a fixed two pixels off the left border, none added beside it.
        value->setContentsMargins(2, 0, 1, 0);
        value->setIndent(0);
        m_panelRows[0][r].value = value;
    }
    // Done once and last, after the sheet and margins of the cell are set. Refreshes then change
    // the link cell with a plain setText, whereas the other value cells go through fitText on each
    // refresh.
    fitLinkValue(m_panelRows[0][0].value, commStateTexts);
}

// Meant for a working link: the link lamp goes green without a look at commState, which chooses
// just the text. showNoComm covers the other states.
void ThreePhaseStateView::updateData()
{
    const int comm = tphDisplaySnapshot.commState;
    m_panelRows[0][0].value->setText(commStateTexts.value(comm));
    setLamp(m_panelRows[0][0].lamp, Green);

    for (int i = 0; i < statusBoxItems.size(); ++i) {
        const int item = statusBoxItems[i];
        if (item != TphStatus::OnBattery) {
            m_statusValues[i]->setText(stateText(item));
            continue;
        }
        // The order of the tests is the priority. StaticSwitch at 0 or OperatingMode at 1 means
        // bypass even if OnBattery is 1; with StaticSwitch 1, OperatingMode 0 and OnBattery 1 the
        // text is "Battery Mode", and what is left is line mode.
        QString mode;
        if (itemValue(TphStatus::StaticSwitch) == 0)
            mode = tr("Bypass Mode");
        else if (itemValue(TphStatus::OperatingMode) == 1)
            mode = tr("Bypass Mode");
        else if (itemValue(TphStatus::OnBattery) == 1)
            mode = tr("Battery Mode");
        else
            mode = tr("Line Mode");
        m_statusValues[i]->setText(mode);
    }

    for (int r = 1; r < 6; ++r) {
        const int item = commPanelItems[r - 1];
        fitText(m_panelRows[0][r].value, stateText(item));
        // The two groups read a 1 in opposite ways: it turns UtilityFail red but Rectifier green.
        const int group = statusItemGroup(item);
        if (group == 1)
            setLamp(m_panelRows[0][r].lamp, itemValue(item) == 0 ? Red : Green);
        else if (group == 2)
            setLamp(m_panelRows[0][r].lamp, itemValue(item) == 1 ? Red : Green);
    }

    // The shutdown is tested first because it outranks the warning: with both values at 1 the row
    // names the shutdown.
    Row &summary = m_panelRows[1][0];
    if (itemValue(TphStatus::LowBatteryShutdown) == 1) {
        setLamp(summary.lamp, Red);
        fitCaption(summary.caption, tphStatusTexts[TphStatus::LowBatteryShutdown].statusLabel);
    } else if (itemValue(TphStatus::LowBattery) == 1) {
        setLamp(summary.lamp, Red);
        fitCaption(summary.caption, tphStatusTexts[TphStatus::LowBattery].statusLabel);
    } else {
        setLamp(summary.lamp, Green);
        fitCaption(summary.caption, tr("Battery Normal"));
    }

    // These rows report events, so a quiet one is gray and not green. A value other than 1 counts
    // as quiet.
    for (int r = 1; r < 6; ++r)
        setLamp(m_panelRows[1][r].lamp, itemValue(batteryPanelItems[r - 1]) == 1 ? Red : Gray);
    for (int r = 0; r < 6; ++r)
        setLamp(m_panelRows[2][r].lamp, itemValue(shutdownPanelItems[r]) == 1 ? Red : Gray);
}

// Captions are left alone, so the battery summary keeps its last wording under a gray lamp until
// the next updateData.
void ThreePhaseStateView::showNoComm()
{
    const int comm = tphDisplaySnapshot.commState;
    m_panelRows[0][0].value->setText(commStateTexts.value(comm));
    // Yellow marks an attempt in progress; the other link states shown here are red.
    setLamp(m_panelRows[0][0].lamp, comm == CommConnecting ? Yellow : Red);
    for (int r = 1; r < 6; ++r) {
        m_panelRows[0][r].value->setText(QString());
        setLamp(m_panelRows[0][r].lamp, Gray);
    }
    for (int p = 1; p < 3; ++p)
        for (Row &row : m_panelRows[p])
            setLamp(row.lamp, Gray);
    for (QLineEdit *value : m_statusValues)
        value->clear();
}
