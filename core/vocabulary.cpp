/*
 * Turns fixed English source tables into the display texts that are read by index. A row's
 * position is its only link to a slot, status item or event code, so the order of the rows matters
 * as much as their wording. initAnalogTexts passes the value and status sources through fillValues
 * and fillStatus into the row tables, and initEventTexts appends the event texts to eventTexts.
 * Both look the strings up through translated and store the result, so the translators have to be
 * installed first, and a later change of language does not reach texts already stored.
 */
#include "core/vocabulary.h"

#include <QCoreApplication>

// Indexed by the SphAnalog enumerators. The rows exist from program start, but their texts stay
// empty until initAnalogTexts has run.
std::array<TextRow, SphUpsData::kAnalogCount> sphAnalogTexts;
// Indexed by the SphStatus constants. These rows use statusLabel and stateTexts; label and unit
// stay empty.
std::array<TextRow, SphUpsData::kStatusCount> sphStatusTexts;
std::array<TextRow, SphUpsData::kRatingCount> sphRatingTexts;
std::array<TextRow, SphUpsData::kInfoCount> sphInfoTexts;
std::array<TextRow, TphUpsData::kAnalogCount> tphAnalogTexts;
// Indexed by the TphStatus constants, with stateTexts indexed by the item's value: row
// StaticSwitch, value 0 gives "Bypass Mode".
std::array<TextRow, TphUpsData::kStatusCount> tphStatusTexts;
std::array<TextRow, TphUpsData::kRatingCount> tphRatingTexts;
std::array<TextRow, TphUpsData::kInfoCount> tphInfoTexts;
// Unlike the tables above this list has no fixed size: it is empty until initEventTexts has run,
// and an index by event code is valid only after that.
QStringList eventTexts;

namespace {

// The catalogue context of every table text, so that the texts stay where they are in
// the catalogues whoever fills the tables.
const char *const textContext = "MainWindow";

// Looks the text up in the installed translators at the moment of the call. Qt returns the source
// text itself when no translator has an entry, so a missing translation shows up as English, not
// as a blank.
QString translated(const char *text)
{
    return QCoreApplication::translate(textContext, text);
}

// A value row: the caption is translated, the unit only where unitTranslated is set.
struct ValueSource {
    // Untranslated source text; fillValues looks it up.
    const char *label;
    // nullptr for a row without a unit: fillValues then leaves the row's unit empty.
    const char *unit;
    // Set it only for a unit that is also marked with QT_TRANSLATE_NOOP, or the catalogues get no
    // entry for it and the lookup falls back to the source text.
    bool unitTranslated;
};

// A status row: caption and the names of values 0, 1 and 2 (nullptr: no name).
struct StatusSource {
    const char *label;
    // Indexed by the item's value. All three are nullptr where the caption alone names the
    // condition, as with "Battery Low".
    const char *states[3];
};

// N is deduced from the table and from the source at once, so a table paired with a source of
// another length does not compile.
template <size_t N>
void fillValues(std::array<TextRow, N> &table, const ValueSource (&rows)[N])
{
    for (size_t i = 0; i < N; ++i) {
        // A fresh row on each pass: a row without a unit cannot inherit the one before it, and the
        // status fields stay empty.
        TextRow row;
        row.label = translated(rows[i].label);
        if (rows[i].unit)
            row.unit = rows[i].unitTranslated ? translated(rows[i].unit) : QString::fromLatin1(rows[i].unit);
        // Replaces the whole row, so a second run overwrites the texts and adds nothing.
        table[i] = row;
    }
}

// The counterpart of fillValues for status rows, with the same check on the two lengths. It fills
// statusLabel where fillValues fills label, so a reader has to know which kind of table it holds.
template <size_t N>
void fillStatus(std::array<TextRow, N> &table, const StatusSource (&rows)[N])
{
    for (size_t i = 0; i < N; ++i) {
        TextRow row;
        row.statusLabel = translated(rows[i].label);
        // A missing name is skipped and its stateTexts entry stays an empty string, so the array
        // keeps three entries and value 2 can be used as an index on a two-state item too.
        for (size_t v = 0; v < 3; ++v)
            if (rows[i].states[v])
                row.stateTexts[v] = translated(rows[i].states[v]);
        table[i] = row;
    }
}

// Rows follow the SphAnalog enumerators: row 3 is SphLoad, "Load Level" in %. The array bound is
// given, so one row too many fails to compile, but one too few compiles and leaves a null caption
// at the end. QT_TRANSLATE_NOOP only marks a string for the catalogue tools and yields it
// unchanged; its context has to be the same as textContext, or the lookup in translated misses the
// entry.
const ValueSource sphAnalogSource[SphUpsData::kAnalogCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Input Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Input Abnormal Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Load Level"), "%", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Input Frequency"), "Hz", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Temperature"), "C", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Capacity"), "%", false},
    {QT_TRANSLATE_NOOP("MainWindow", "SurplusTime"), QT_TRANSLATE_NOOP("MainWindow", "min"), true},
};

// Rows follow the SphStatus constants, which are the Q1 bit numbers, and the names in a row follow
// the item's value. UtilityFail set to 1 therefore reads "Utility Fault", and UpsFault set to 0
// reads "UPS Normal". Only OperatingMode has a third name, because it alone can hold 2.
const StatusSource sphStatusSource[SphUpsData::kStatusCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Beeper Alarm"),
     {QT_TRANSLATE_NOOP("MainWindow", "Beeper Close"), QT_TRANSLATE_NOOP("MainWindow", "Beeper Turn On"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Shutdown Active"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Test in Progress"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "UPS Type"),
     {QT_TRANSLATE_NOOP("MainWindow", "Online"), QT_TRANSLATE_NOOP("MainWindow", "Backup"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "UPS Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "UPS Normal"), QT_TRANSLATE_NOOP("MainWindow", "UPS Fault"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "UPS Operating Mode"),
     {QT_TRANSLATE_NOOP("MainWindow", "Inverter Mode"), QT_TRANSLATE_NOOP("MainWindow", "Bypass Mode"),
      QT_TRANSLATE_NOOP("MainWindow", "Buck Active")}},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Low"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Utility Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "Utility Normal"), QT_TRANSLATE_NOOP("MainWindow", "Utility Fault"), nullptr}},
};

// The records header has no named indices for the ratings, so the order here has to match the
// order in which the values are stored in rating. These ratings are stored as plain numbers, hence
// a unit on every row.
const ValueSource sphRatingSource[SphUpsData::kRatingCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Rating Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Rating Current"), "A", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Frequency"), "Hz", false},
};

// Shared by both UPS families. The bound is the single-phase count, and filling tphInfoTexts from
// it compiles only while TphUpsData::kInfoCount is equal to it, 3 in both records. A text added
// for one family alone needs a source table of its own.
const ValueSource infoSource[SphUpsData::kInfoCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Manufacturer"), nullptr, false},
    {QT_TRANSLATE_NOOP("MainWindow", "UPS Model"), nullptr, false},
    {QT_TRANSLATE_NOOP("MainWindow", "Version"), nullptr, false},
};

// Rows follow the TphAnalog enumerators. The first twelve are four groups of three in the order R,
// S, T, so the load of phase S is 3 x 3 + 1 = row 10, "Loading Of S". The unit of the temperature
// goes through the catalogues here, while the single-phase table takes its "C" literally.
const ValueSource tphAnalogSource[TphUpsData::kAnalogCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "R Phase Input Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "S Phase Input Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "T Phase Input Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "R Phase Bypass Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "S Phase Bypass Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "T Phase Bypass Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "R Phase Output Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "S Phase Output Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "T Phase Output Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Loading Of R"), "%", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Loading Of S"), "%", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Loading Of T"), "%", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Capacity"), "%", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Time Remaining"), QT_TRANSLATE_NOOP("MainWindow", "min"), true},
    {QT_TRANSLATE_NOOP("MainWindow", "Charge Current"), "A", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Temperature"), QT_TRANSLATE_NOOP("MainWindow", "C"), true},
    {QT_TRANSLATE_NOOP("MainWindow", "Input Frequency"), "Hz", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass Frequency"), "Hz", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Frequency"), "Hz", false},
};

// Named once because the rectifier and inverter rows share both state names. The pointers still
// hold source text; fillStatus translates it for each row.
const char *const runStop = QT_TRANSLATE_NOOP("MainWindow", "Run Stop");
const char *const operating = QT_TRANSLATE_NOOP("MainWindow", "Operating");

// Rows follow the TphStatus constants, and 1 does not mean the same kind of thing in each row. For
// BypassAc 1 is "Normal", for UtilityFail 1 is "Fail". StaticSwitch has bypass at 0 and inverter
// at 1, while OperatingMode in the last row has them the other way round, so names cannot be
// copied from one row to the other. OperatingMode also has no event texts: by the formula of the
// other items its codes would start at 20 + 2 x 22 = 64, where the command texts begin.
const StatusSource tphStatusSource[TphUpsData::kStatusCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Rectifier Status"), {runStop, operating, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Charging Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "Float Charge"), QT_TRANSLATE_NOOP("MainWindow", "Boost Charge"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "System Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "AC Normal"), QT_TRANSLATE_NOOP("MainWindow", "Back Up"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "UPS Type"),
     {QT_TRANSLATE_NOOP("MainWindow", "Three in Three out"), QT_TRANSLATE_NOOP("MainWindow", "Three in One out"),
      nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Low Battery"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Low Battery Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Rectifier Rotation Error"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Inverter Status"), {runStop, operating, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Static Switch Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "Bypass Mode"), QT_TRANSLATE_NOOP("MainWindow", "Inverter Mode"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass AC Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "Abnormal"), QT_TRANSLATE_NOOP("MainWindow", "Normal"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass Breaker Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "Open"), QT_TRANSLATE_NOOP("MainWindow", "On"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass Frequency Fail"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Short Circuit Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Over Temperature Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Fail Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Over Load Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass Breaker on Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "High DC Shutdown"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "EPO"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Utility Status"),
     {QT_TRANSLATE_NOOP("MainWindow", "Normal"), QT_TRANSLATE_NOOP("MainWindow", "Fail"), nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Test in Progress"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "Shutdown Active"), {nullptr, nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("MainWindow", "UPS Operating Mode"),
     {QT_TRANSLATE_NOOP("MainWindow", "Inverter Mode"), QT_TRANSLATE_NOOP("MainWindow", "Bypass Mode"), nullptr}},
};

// The three-phase ratings arrive as text with their units, so several units are empty.
const ValueSource tphRatingSource[TphUpsData::kRatingCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Rect. Voltage"), nullptr, false},
    {QT_TRANSLATE_NOOP("MainWindow", "Rect. Frequency"), "Hz", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass Voltage"), nullptr, false},
    {QT_TRANSLATE_NOOP("MainWindow", "Bypass Frequency"), "Hz", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Voltage"), nullptr, false},
    {QT_TRANSLATE_NOOP("MainWindow", "Output Frequency"), "Hz", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Battery Voltage"), "V", false},
    {QT_TRANSLATE_NOOP("MainWindow", "Power Rating"), nullptr, false},
};

// Index = event code. 16 to 19 are posted by nothing and hold a single blank.
const char *const eventSource[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Buzzer alarm close"), // 0
    QT_TRANSLATE_NOOP("MainWindow", "Buzzer alarm turn on"), // 1
    QT_TRANSLATE_NOOP("MainWindow", "Shutdown mode inactive"), // 2
    QT_TRANSLATE_NOOP("MainWindow", "Shutdown mode active"), // 3
    QT_TRANSLATE_NOOP("MainWindow", "Test in progress disappeared"), // 4
    QT_TRANSLATE_NOOP("MainWindow", "Test in progress happen"), // 5
    QT_TRANSLATE_NOOP("MainWindow", "Online UPS"), // 6
    QT_TRANSLATE_NOOP("MainWindow", "Backup UPS"), // 7
    QT_TRANSLATE_NOOP("MainWindow", "UPS normal"), // 8
    QT_TRANSLATE_NOOP("MainWindow", "UPS fault"), // 9
    QT_TRANSLATE_NOOP("MainWindow", "UPS inverter mode"), // 10
    QT_TRANSLATE_NOOP("MainWindow", "UPS bypass mode"), // 11
    QT_TRANSLATE_NOOP("MainWindow", "Battery voltage normal"), // 12
    QT_TRANSLATE_NOOP("MainWindow", "Battery voltage low"), // 13
    QT_TRANSLATE_NOOP("MainWindow", "Utility supply normal"), // 14
    QT_TRANSLATE_NOOP("MainWindow", "Utility supply fault"), // 15
    QT_TRANSLATE_NOOP("MainWindow", " "), // 16
    QT_TRANSLATE_NOOP("MainWindow", " "), // 17
    QT_TRANSLATE_NOOP("MainWindow", " "), // 18
    QT_TRANSLATE_NOOP("MainWindow", " "), // 19
    QT_TRANSLATE_NOOP("MainWindow", "Rectifier run stop"), // 20
    QT_TRANSLATE_NOOP("MainWindow", "Rectifier operating"), // 21
    QT_TRANSLATE_NOOP("MainWindow", "Battery float charge"), // 22
    QT_TRANSLATE_NOOP("MainWindow", "Battery boost charge"), // 23
    QT_TRANSLATE_NOOP("MainWindow", "Systen AC normal"), // 24
    QT_TRANSLATE_NOOP("MainWindow", "System backup up"), // 25
    QT_TRANSLATE_NOOP("MainWindow", "Three in three out"), // 26
    QT_TRANSLATE_NOOP("MainWindow", "Three in one out"), // 27
    QT_TRANSLATE_NOOP("MainWindow", "Battery normal"), // 28
    QT_TRANSLATE_NOOP("MainWindow", "Low battery"), // 29
    QT_TRANSLATE_NOOP("MainWindow", "Low battery shutdown disappeared"), // 30
    QT_TRANSLATE_NOOP("MainWindow", "Low battery shutdown happen"), // 31
    QT_TRANSLATE_NOOP("MainWindow", "Rectifier rotation error disappeared"), // 32
    QT_TRANSLATE_NOOP("MainWindow", "Rectifier rotation error happen"), // 33
    QT_TRANSLATE_NOOP("MainWindow", "Inverter run stop"), // 34
    QT_TRANSLATE_NOOP("MainWindow", "Inverter operating"), // 35
    QT_TRANSLATE_NOOP("MainWindow", "Static switch in bypass mode"), // 36
    QT_TRANSLATE_NOOP("MainWindow", "Static switch in inverter mode"), // 37
    QT_TRANSLATE_NOOP("MainWindow", "Bypass AC abnormal"), // 38
    QT_TRANSLATE_NOOP("MainWindow", "Bypass AC normal"), // 39
    QT_TRANSLATE_NOOP("MainWindow", "Bypass breaker open"), // 40
    QT_TRANSLATE_NOOP("MainWindow", "Bypass breaker on"), // 41
    QT_TRANSLATE_NOOP("MainWindow", "Bypass frequency normal"), // 42
    QT_TRANSLATE_NOOP("MainWindow", "Bypass frequency abnormal"), // 43
    QT_TRANSLATE_NOOP("MainWindow", "Short circuit shutdown disappeared"), // 44
    QT_TRANSLATE_NOOP("MainWindow", "Short circuit shutdown happen"), // 45
    QT_TRANSLATE_NOOP("MainWindow", "Over temperature shutdown disappeared"), // 46
    QT_TRANSLATE_NOOP("MainWindow", "Over temperature shutdown happen"), // 47
    QT_TRANSLATE_NOOP("MainWindow", "Fail shutdown disappeared"), // 48
    QT_TRANSLATE_NOOP("MainWindow", "Fail shutdown happen"), // 49
    QT_TRANSLATE_NOOP("MainWindow", "Over load shutdown disappeared"), // 50
    QT_TRANSLATE_NOOP("MainWindow", "Over load shutdown happen"), // 51
    QT_TRANSLATE_NOOP("MainWindow", "Bypass breaker on shutdown disappeared"), // 52
    QT_TRANSLATE_NOOP("MainWindow", "Bypass breaker on shutdown happen"), // 53
    QT_TRANSLATE_NOOP("MainWindow", "High DC disappeared"), // 54
    QT_TRANSLATE_NOOP("MainWindow", "High DC happen"), // 55
    QT_TRANSLATE_NOOP("MainWindow", "EPO disappeared"), // 56
    QT_TRANSLATE_NOOP("MainWindow", "EPO happen"), // 57
    QT_TRANSLATE_NOOP("MainWindow", "Utility normal"), // 58
    QT_TRANSLATE_NOOP("MainWindow", "Utility fail"), // 59
    QT_TRANSLATE_NOOP("MainWindow", "Test in progress disappeared"), // 60
    QT_TRANSLATE_NOOP("MainWindow", "Test in progress happen"), // 61
    QT_TRANSLATE_NOOP("MainWindow", "Shutdown inactive"), // 62
    QT_TRANSLATE_NOOP("MainWindow", "Shutdown active"), // 63
    QT_TRANSLATE_NOOP("MainWindow", "Battery test command"), // 64
    QT_TRANSLATE_NOOP("MainWindow", "Buzzer close command"), // 65
    QT_TRANSLATE_NOOP("MainWindow", "Cancel test command"), // 66
    QT_TRANSLATE_NOOP("MainWindow", "Cancel shutdown command"), // 67
    QT_TRANSLATE_NOOP("MainWindow", "UPS shutdown command"), // 68
    QT_TRANSLATE_NOOP("MainWindow", "UPS standby command"), // 69
    QT_TRANSLATE_NOOP("MainWindow", "Schedule start UPS command"), // 70
    QT_TRANSLATE_NOOP("MainWindow", "Schedule shutdown UPS command"), // 71
    QT_TRANSLATE_NOOP("MainWindow", "Schedule test command"), // 72
    QT_TRANSLATE_NOOP("MainWindow", "UPS connected"), // 73
    QT_TRANSLATE_NOOP("MainWindow", "UPS unconnected"), // 74
    QT_TRANSLATE_NOOP("MainWindow", "This is test SMS!"), // 75
    QT_TRANSLATE_NOOP("MainWindow", "This is test Email"), // 76
    QT_TRANSLATE_NOOP("MainWindow", "Shutdown OS"), // 77
    QT_TRANSLATE_NOOP("MainWindow", "Open Failed"), // 78
    QT_TRANSLATE_NOOP("MainWindow", "Email send success"), // 79
    QT_TRANSLATE_NOOP("MainWindow", "Email send failed"), // 80
    QT_TRANSLATE_NOOP("MainWindow", "Schedule countdown start"), // 81
    QT_TRANSLATE_NOOP("MainWindow", "Schedule countdown cancel"), // 82
    QT_TRANSLATE_NOOP("MainWindow", "Auto startingup set success"), // 83
    QT_TRANSLATE_NOOP("MainWindow", "Auto startingup set failed"), // 84
    QT_TRANSLATE_NOOP("MainWindow", "Auto startingup power set success"), // 85
    QT_TRANSLATE_NOOP("MainWindow", "Auto startingup power set failed"), // 86
    QT_TRANSLATE_NOOP("MainWindow", "Auto startingup delaytime set success"), // 87
    QT_TRANSLATE_NOOP("MainWindow", "Auto startingup delaytime set failed"), // 88
    QT_TRANSLATE_NOOP("MainWindow", "Auto shutdown set success"), // 89
    QT_TRANSLATE_NOOP("MainWindow", "Auto shutdown set failed"), // 90
    QT_TRANSLATE_NOOP("MainWindow", "Auto shutdown power set success"), // 91
    QT_TRANSLATE_NOOP("MainWindow", "Auto shutdown power set failed"), // 92
    QT_TRANSLATE_NOOP("MainWindow", "Auto shutdown delaytime set success"), // 93
    QT_TRANSLATE_NOOP("MainWindow", "Auto shutdown delaytime set failed"), // 94
};

// eventSource takes its length from its rows, so this catches a row added or dropped. It does not
// catch two rows swapped; for that, check against the formulas: single-phase BatteryLow going to 1
// gives 1 + 2 x 6 = 13, "Battery voltage low", and three-phase UtilityFail going to 1 gives 20 + 1
// + 2 x 19 = 59, "Utility fail".
static_assert(sizeof(eventSource) / sizeof(eventSource[0]) == 95, "one text per event code 0 to 94");

} // namespace

// Fills the eight row tables; the order of the calls does not matter, since no table depends on
// another. Rows are replaced, so the function can run again after a change of translator.
void initAnalogTexts()
{
    fillValues(sphAnalogTexts, sphAnalogSource);
    fillStatus(sphStatusTexts, sphStatusSource);
    fillValues(sphRatingTexts, sphRatingSource);
    // The same source serves this table and tphInfoTexts below, so a changed caption shows for
    // both families.
    fillValues(sphInfoTexts, infoSource);
    fillValues(tphAnalogTexts, tphAnalogSource);
    fillStatus(tphStatusTexts, tphStatusSource);
    fillValues(tphRatingTexts, tphRatingSource);
    fillValues(tphInfoTexts, infoSource);
}

// Appends to a list that has to be empty for position and event code to agree. It does not clear
// the list, so it is meant to run once: after a second run the first 95 entries would still be the
// old texts.
void initEventTexts()
{
    // Array order is code order, and the blanks at 16 to 19 are appended as well: without them the
    // three-phase texts would move down and code 20 would no longer give "Rectifier run stop".
    for (const char *text : eventSource)
        eventTexts.append(translated(text));
}
