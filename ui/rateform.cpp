/*
 * Fills a page of disabled fields with a single-phase UPS's identity, output source and ratings.
 * The constructor creates the captions and fields and then puts in the translated captions, so
 * retranslate() can rely on the labels. updateData() copies the shared display snapshot into the
 * fields, deriving the output source from four status items, and clearData() empties the same
 * fields but keeps the captions.
 */
#include "ui/rateform.h"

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
// Hands the new label and field back through the reference parameters, which are the form's
// members. The grid must already be installed on its group box, because parentWidget() supplies
// the owner of both widgets. The name "freq" gives the object names lb_freq and val_freq.
void addEntry(QGridLayout *grid, int row, const char *name, QLabel *&label, QLineEdit *&field)
{
    auto *entry = new QHBoxLayout();
    label = new QLabel(grid->parentWidget());
    label->setObjectName(QLatin1String("lb_") + QLatin1String(name));
    label->setFixedWidth(110);
    label->setText(QStringLiteral("TextLabel"));
    entry->addWidget(label);
    field = new QLineEdit(grid->parentWidget());
    field->setObjectName(QLatin1String("val_") + QLatin1String(name));
    field->setEnabled(false);
    entry->addWidget(field);
    grid->addLayout(entry, row, 0);
}

// Empty while the rating truncates to 0 (no rating reply yet).
QString ratingText(int index)
{
    // The cast cuts towards zero, so 0.9 and -0.5 both give an empty text, while 1.0 is shown. A
    // rating of 230 becomes 230.0, a space and the unit of that entry.
    const float v = sphDisplaySnapshot.rating[index].value();
    if (int(v) == 0)
        return QString();
    return QString::number(double(v), 'f', 1) + QLatin1Char(' ') + sphRatingTexts[index].unit;
}
}

RateForm::RateForm(QWidget *parent)
    : QWidget(parent)
{
    // The order matters: retranslate() writes to labels that setupForm() creates.
    setupForm();
    retranslate();
}

RateForm::~RateForm() = default;

void RateForm::setupForm()
{
    setObjectName(QStringLiteral("RateForm"));
    resize(417, 359);
    setWindowTitle(tr("Form"));
    setStyleSheet(QStringLiteral("QLineEdit{border: 1px solid #666666;height:20px;"
                                 "background-color:#f0f8ff;font: 12px ;color: #006699;"
                                 "qproperty-enabled:false;}"));
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto *deviceBox = new QGroupBox(this);
    deviceBox->setObjectName(QStringLiteral("groupBox_2"));
    deviceBox->setTitle(tr("Device Information"));
    auto *deviceGrid = new QGridLayout(deviceBox);
    addEntry(deviceGrid, 2, "upsType", lb_upsType, val_upsType);
    addEntry(deviceGrid, 3, "opSource", lb_opSource, val_opSource);
    addEntry(deviceGrid, 4, "upsModel", lb_upsModel, val_upsModel);
    addEntry(deviceGrid, 7, "version", lb_version, val_version);
    addEntry(deviceGrid, 8, "manu", lb_manu, val_manu);
    gridLayout->addWidget(deviceBox, 0, 0);

    auto *rateBox = new QGroupBox(this);
    rateBox->setObjectName(QStringLiteral("groupBox"));
    rateBox->setTitle(tr("Rate Information"));
    auto *rateGrid = new QGridLayout(rateBox);
    addEntry(rateGrid, 0, "rateVol", lb_rateVol, val_rateVol);
    addEntry(rateGrid, 1, "rateCur", lb_rateCur, val_rateCur);
    addEntry(rateGrid, 2, "battVol", lb_battVol, val_battVol);
    addEntry(rateGrid, 3, "freq", lb_freq, val_freq);
    gridLayout->addWidget(rateBox, 1, 0);

    // The expanding spacer in the last row takes the spare height, which keeps the two boxes
    // together at the top.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
}

void RateForm::retranslate()
{
    lb_upsType->setText(sphStatusTexts[SphStatus::UpsType].statusLabel);
    lb_opSource->setText(tr("Output Source"));
    // The info indices have to match those in updateData(): 0 manufacturer, 1 model, 2 version.
    lb_upsModel->setText(sphInfoTexts[1].label);
    lb_version->setText(sphInfoTexts[2].label);
    lb_manu->setText(sphInfoTexts[0].label);
    lb_rateVol->setText(sphRatingTexts[0].label);
    lb_rateCur->setText(sphRatingTexts[1].label);
    lb_battVol->setText(sphRatingTexts[2].label);
    lb_freq->setText(sphRatingTexts[3].label);
    // The two boxes are fitted as separate columns, after their captions have been set.
    fitColumn({lb_upsType, lb_opSource, lb_upsModel, lb_version, lb_manu}, 110);
    fitColumn({lb_rateVol, lb_rateCur, lb_battVol, lb_freq}, 110);
}

QString RateForm::outputSource(int upsType, int utilityFault, int operatingMode, int testing)
{
    const TextRow &modes = sphStatusTexts[SphStatus::OperatingMode];
    // For type 0 the operating mode comes before battery operation; for other types it is the
    // reverse. With utility fault 1 and mode 1, type 0 gives state text 1, but type 1 gives
    // Battery Mode.
    if (upsType == 0) {
        if (operatingMode == 1)
            return modes.stateTexts[1];
        if (utilityFault == 1 || testing == 1)
            return tr("Battery Mode");
        return tr("Line Mode");
    }
    if (utilityFault == 1 || testing == 1)
        return tr("Battery Mode");
    // Reached only without a utility fault or test. The same mode value 1 is named by state text 2
    // here, not by text 1 as for type 0.
    if (operatingMode == 1)
        return modes.stateTexts[2];
    return tr("Line Mode");
}

void RateForm::updateData()
{
    const SphDisplaySnapshot &snap = sphDisplaySnapshot;
    const int upsType = snap.status[SphStatus::UpsType].value();
    // The range check guards the state text look-up: a type of -1 or 3 leaves the field empty.
    // outputSource() still gets the raw value and treats it like any nonzero type.
    val_upsType->setText(upsType >= 0 && upsType < 3
                             ? sphStatusTexts[SphStatus::UpsType].stateTexts[upsType] : QString());
    val_opSource->setText(outputSource(upsType, snap.status[SphStatus::UtilityFail].value(),
                                       snap.status[SphStatus::OperatingMode].value(),
                                       snap.status[SphStatus::TestInProgress].value()));
    val_manu->setText(snap.info[0].value());
    val_upsModel->setText(snap.info[1].value());
    val_version->setText(snap.info[2].value());
    // A rating that is still zero empties its field, as ratingText() returns no text for it.
    val_rateVol->setText(ratingText(0));
    val_rateCur->setText(ratingText(1));
    val_battVol->setText(ratingText(2));
    val_freq->setText(ratingText(3));
}

void RateForm::clearData()
{
    for (QLineEdit *field : {val_upsType, val_opSource, val_upsModel, val_version, val_manu,
                             val_rateVol, val_rateCur, val_battVol, val_freq})
        field->setText(QString());
}
