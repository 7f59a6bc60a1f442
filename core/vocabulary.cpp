#include "core/vocabulary.h"

std::array<TextRow, 9> sphAnalogTexts;
std::array<TextRow, 8> sphStatusTexts;
std::array<TextRow, 4> sphRatingTexts;
std::array<TextRow, 3> sphInfoTexts;
std::array<TextRow, 20> tphAnalogTexts;
std::array<TextRow, 23> tphStatusTexts;
std::array<TextRow, 8> tphRatingTexts;
std::array<TextRow, 3> tphInfoTexts;
QStringList eventTexts;

void initAnalogTexts()
{
}

void initEventTexts()
{
}
