#pragma once

#include <array>

#include <QString>
#include <QStringList>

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
extern std::array<TextRow, 9> sphAnalogTexts;
extern std::array<TextRow, 8> sphStatusTexts;
extern std::array<TextRow, 4> sphRatingTexts;
extern std::array<TextRow, 3> sphInfoTexts;
extern std::array<TextRow, 20> tphAnalogTexts;
extern std::array<TextRow, 23> tphStatusTexts;
extern std::array<TextRow, 8> tphRatingTexts;
extern std::array<TextRow, 3> tphInfoTexts;
extern QStringList eventTexts;

// Fill the tables in the UI language (GUI thread, after the translators are installed).
void initAnalogTexts();
void initEventTexts();
