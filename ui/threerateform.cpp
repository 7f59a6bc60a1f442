/*
 * Shows the identity and rating strings of a three-phase UPS in two group boxes, as rows of
 * caption and field. The constructor creates the rows with placeholder captions and ends with
 * retranslate, which puts in the real ones. Refreshing copies strings from the shared snapshot by
 * array index, so an entry's index ties together its caption, value and unit.
 */
#include "ui/threerateform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "widgets/fittext.h"

namespace {

// A label (155 wide, or as wide as the widest caption) and its field, side by side in one grid row.
void addEntry(QGridLayout *grid, int row, const char *name, QLabel *&label, QLineEdit *&value)
{
    // The new widgets have no parent yet; adding the row to the grid hands them to the group box
    // that the grid belongs to, which then deletes them. label and value are references, so the
    // caller's Entry receives the pointers.
    auto *line = new QHBoxLayout;
    label = new QLabel(QStringLiteral("TextLabel"));
    label->setObjectName(QStringLiteral("lb_") + QLatin1String(name));
    label->setFixedWidth(155);
    value = new QLineEdit;
    value->setObjectName(QStringLiteral("val_") + QLatin1String(name));
    line->addWidget(label);
    line->addWidget(value);
    grid->addLayout(line, row, 0);
}

} // namespace

ThreeRateForm::ThreeRateForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ThreeRateForm"));
    resize(440, 412);
    setWindowTitle(tr("Form"));
    // The style sheet makes the fields read-only.
    setStyleSheet(QStringLiteral("QLineEdit{border: 1px solid #666666;height:20px;background-color:#f0f8ff;"
                                 "font: 12px ;color: #006699;qproperty-enabled:false;}"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto *deviceBox = new QGroupBox(tr("Device Information"), this);
    deviceBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *deviceGrid = new QGridLayout(deviceBox);
    // The row on screen differs from the array index: the model, string 1, stands above the
    // manufacturer, string 0.
    addEntry(deviceGrid, 2, "upsModel", m_info[1].label, m_info[1].value);
    addEntry(deviceGrid, 4, "manu", m_info[0].label, m_info[0].value);
    addEntry(deviceGrid, 5, "version", m_info[2].label, m_info[2].value);
    grid->addWidget(deviceBox, 0, 0);

    auto *rateBox = new QGroupBox(tr("Rate Information"), this);
    rateBox->setObjectName(QStringLiteral("groupBox"));
    auto *rateGrid = new QGridLayout(rateBox);
    // Used for object names. Position k is also the rating string shown in that row.
    const char *const names[8] = {"recVol", "recFre", "byVol", "byFreq", "opVol", "opFreq", "battVol", "power"};
    for (int k = 0; k < 8; ++k)
        addEntry(rateGrid, k, names[k], m_rating[k].label, m_rating[k].value);
    grid->addWidget(rateBox, 1, 0);
    // Takes up spare height, so the boxes stay together at the top.
    grid->addItem(new QSpacerItem(20, 96, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    retranslate();
}

ThreeRateForm::~ThreeRateForm() = default;

// Can be run again when the caption texts change. The fields are not touched, so a changed unit
// shows up with the next updateData.
void ThreeRateForm::retranslate()
{
    for (int i = 0; i < 3; ++i)
        m_info[i].label->setText(tphInfoTexts[i].label);
    for (int k = 0; k < 8; ++k)
        m_rating[k].label->setText(tphRatingTexts[k].label);
    // Labels of both boxes go into one list, so the eleven captions are fitted to a common width
    // and the fields line up across the boxes.
    QList<QLabel *> column;
    for (const Entry &e : m_info)
        column.append(e.label);
    for (const Entry &e : m_rating)
        column.append(e.label);
    fitColumn(column, 155);
}

void ThreeRateForm::updateData()
{
    for (int i = 0; i < 3; ++i)
        m_info[i].value->setText(tphDisplaySnapshot.info[i].value());
    // The space and unit are added even to an empty rating, unlike in clearData, which leaves the
    // field blank.
    for (int k = 0; k < 8; ++k)
        m_rating[k].value->setText(tphDisplaySnapshot.rating[k].value() + QLatin1Char(' ') + tphRatingTexts[k].unit);
}

void ThreeRateForm::clearData()
{
    for (Entry &e : m_info)
        e.value->setText(QString());
    for (Entry &e : m_rating)
        e.value->setText(QString());
}
