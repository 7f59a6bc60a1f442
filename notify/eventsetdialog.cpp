/*
 * Shows status items as check boxes, where row i stands for bit i of an event mask in the edit
 * buffers. The mask follows the current settings tab and the number of rows follows the chosen UPS
 * type; both are looked up again on every action instead of being kept. Single ticks live in the
 * table until OK copies them to the mask, while the two "all" buttons change the mask at once and
 * redraw the table from it.
 */
#include "notify/eventsetdialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>

#include "core/devicemode.h"
#include "core/parameditbuffers.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"

namespace {

// The mask of the settings tab that is current, or none.
int *currentMask()
{
    if (currentSettingsTab == 2)
        return &editBuffers.email.EventFlag;
    if (currentSettingsTab == 3)
        return &editBuffers.sms.eventMask;
    return nullptr;
}

// The status items that post events, one row each, of the UPS type chosen in the settings
// dialog: every single-phase item, the three-phase ones before OperatingMode.
constexpr int singleRows = SphUpsData::kStatusCount;
// An enumerator serves as a count here: the rows are 0 to OperatingMode - 1, so an item placed
// before it gains a row and a mask bit.
constexpr int threeRows = TphStatus::OperatingMode;

int rowCount()
{
    switch (phaseFamilyOf(editBuffers.comm.DeviceComMode)) {
    case PhaseFamily::Single:
        return singleRows;
    case PhaseFamily::Three:
        return threeRows;
    case PhaseFamily::None:
        break;
    }
    // Zero rows makes fillTable stop early and leaves OK and "Select all" with no bits to change.
    return 0;
}

QString rowText(int row)
{
    // The family is told from the row count alone, so singleRows and threeRows must differ. The
    // row must be below rowCount().
    const bool single = rowCount() == singleRows;
    return single ? sphStatusTexts.at(row).statusLabel : tphStatusTexts.at(row).statusLabel;
}

} // namespace

EventSetDialog::EventSetDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EventSetDialog"));
    resize(532, 396);
    auto *grid = new QGridLayout(this);
    EventTable = new QTableWidget(this);
    EventTable->setObjectName(QStringLiteral("EventTable"));
    slectAllBtn = new QPushButton(tr("Select all"), this);
    slectAllBtn->setObjectName(QStringLiteral("slectAllBtn"));
    cancelAllBtn = new QPushButton(tr("Cancel all"), this);
    cancelAllBtn->setObjectName(QStringLiteral("cancelAllBtn"));
    EventOk = new QPushButton(tr("OK"), this);
    EventOk->setObjectName(QStringLiteral("EventOk"));
    grid->addWidget(EventTable, 0, 0, 1, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(slectAllBtn, 1, 1);
    grid->addWidget(cancelAllBtn, 1, 2);
    grid->addWidget(EventOk, 1, 3);
    connect(slectAllBtn, &QPushButton::clicked, this, &EventSetDialog::on_slectAllBtn_clicked);
    connect(cancelAllBtn, &QPushButton::clicked, this, &EventSetDialog::on_cancelAllBtn_clicked);
    connect(EventOk, &QPushButton::clicked, this, &EventSetDialog::on_EventOk_clicked);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Event Setting"));
    fillTable();
}

EventSetDialog::~EventSetDialog() = default;

void EventSetDialog::fillTable()
{
    const int *mask = currentMask();
    // Without a mask for the current tab, the boxes start unchecked.
    const int bits = mask ? *mask : 0;
    EventTable->verticalHeader()->hide();
    EventTable->horizontalHeader()->hide();
    EventTable->setColumnCount(1);
    EventTable->horizontalHeader()->setStretchLastSection(true);
    const int rows = rowCount();
    if (!rows)
        return;
    EventTable->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        auto *item = new QTableWidgetItem(rowText(i));
        // Leaving out Qt::ItemIsEditable keeps the label fixed while the box can still be ticked.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignVCenter);
        // With bits = 5, rows 0 and 2 start checked and row 1 does not.
        item->setCheckState((bits >> i) & 1 ? Qt::Checked : Qt::Unchecked);
        // The table owns the item and deletes the one it replaces, so a refill does not leak.
        EventTable->setItem(i, 0, item);
    }
}

void EventSetDialog::on_EventOk_clicked()
{
    int *mask = currentMask();
    const int rows = rowCount();
    if (mask) {
        // Only the bits that have a row are rewritten; higher ones keep their value. With three
        // rows, a mask of 5 and just row 1 ticked, the mask goes 4, 6, 2.
        for (int i = 0; i < rows; ++i) {
            const QTableWidgetItem *item = EventTable->item(i, 0);
            if (item && item->checkState() == Qt::Checked)
                *mask |= 1 << i;
            else
                *mask &= ~(1 << i);
        }
    }
    accept();
}

void EventSetDialog::on_slectAllBtn_clicked()
{
    int *mask = currentMask();
    const int rows = rowCount();
    // Four rows give 16 - 1 = 15, the lowest four bits. The shift is done in int, so rows must
    // stay below 31.
    if (mask && rows)
        *mask |= (1 << rows) - 1;
    fillTable();
}

void EventSetDialog::on_cancelAllBtn_clicked()
{
    int *mask = currentMask();
    const int mode = editBuffers.comm.DeviceComMode;
    // This clears the whole mask, including bits above the last row, which OK would have kept.
    if (mask && isDeviceMode(mode))
        *mask = 0;
    fillTable();
}
