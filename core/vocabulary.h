#pragma once

#include <array>

#include <QString>
#include <QStringList>

#include "core/upsrecords.h"

// One row of a label table: value rows fill label and unit, status rows fill
// statusLabel and the names of values 0, 1 and 2.
struct TextRow {
    QString label;
    QString unit;
    QString statusLabel;
    std::array<QString, 3> stateTexts;
};

// Texts indexed by slot, item or event code, translated once when the main window
// initialises; read-only afterwards.
extern std::array<TextRow, SphUpsData::kAnalogCount> sphAnalogTexts;
extern std::array<TextRow, SphUpsData::kStatusCount> sphStatusTexts;
extern std::array<TextRow, SphUpsData::kRatingCount> sphRatingTexts;
extern std::array<TextRow, SphUpsData::kInfoCount> sphInfoTexts;
extern std::array<TextRow, TphUpsData::kAnalogCount> tphAnalogTexts;
extern std::array<TextRow, TphUpsData::kStatusCount> tphStatusTexts;
extern std::array<TextRow, TphUpsData::kRatingCount> tphRatingTexts;
extern std::array<TextRow, TphUpsData::kInfoCount> tphInfoTexts;
extern QStringList eventTexts;

// Fill the tables in the UI language (GUI thread, after the translators are installed).
void initAnalogTexts();
void initEventTexts();
