#pragma once
// Rounding and number text, as the whole program shows and reads numbers.
//
// Rounding is always half away from zero, computed in double arithmetic.
// Number text for people is German whatever the system locale: decimal comma,
// "." as thousands separator. No function here depends on the C runtime
// locale; files of ours use their own locale-free readers and writers.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

// The separators of number text for people. They are fixed, not taken from
// the system: the program speaks German on every machine.
inline constexpr char DezimalTrenner = ',';
inline constexpr char TausenderTrenner = '.';

// Rounds x to n significant digits (n > 30: x unchanged; n <= 0 or x == 0: 0).
double RundeSignifikant(double x, int n);

// Rounds x to n decimals (n > 30: x unchanged; a negative n counts as 0).
double RundeNachkomma(double x, int n);

// Thermal resistance (m²K/W) of an air layer of thickness d (m);
// fall 0 wall, 1 roof / flat roof / ceiling, 2 floor; any other fall gives 0.
double LuftschichtWert(double d, int fall);

// Divides |x| by powers of 10^a for a unit prefix (steps = number of decimal
// powers taken off) and rounds to b digits; see the value field.
double SkaliereEinheit(double x, int& steps, int a, int b, bool limited);

// Reads a whole field as a number with a decimal comma. Leading blanks are
// skipped; an empty text gives 0 and true; anything left over (trailing text,
// blanks, "inf", "nan", hexadecimal, a non-finite result) gives false, with
// value set to what the digits before it give (0 when there are none).
bool LeseZahl(std::string_view text, double& value);

// The same strict reader with another decimal separator, for number text
// that does not come from a person (data files of ours use ".").
bool LeseZahl(std::string_view text, double& value, char dezimalTrenner);

// Reads one token of a data file of ours as a decimal whole number: an
// optional sign, then digits only (leading zeros are plain digits); false
// for anything else or a number out of range.
bool LeseGanzzahlToken(std::string_view token, long long& wert);

// A figure as every page, chart and the report show it: rounded once, half
// away from zero on the decimal digits, at the place that comes first of the
// `signifikant`-th significant digit (0: no such cut) and the `nachkomma`-th
// decimal; no decimal stands beyond the significant digits (1234.5 with 2
// and 3: "1.230"; 12.345 with 2 and 3: "12,3"; 0.0049999 with 2 and 3:
// "0,00"). Decimal comma and, with tausender, "." grouping. Zero shows its
// `nachkomma` decimals; a non-finite figure gives an empty text.
std::string Zahltext(double x, int nachkomma, int signifikant = 0, bool tausender = true);

// Money is shown in whole euros (half away from zero), and counted exactly: a
// total is the sum of its exact rows, rounded once where it is shown, so
// the rows shown may leave a euro or two against the total shown.
double GanzeEuro(double betrag);
// An amount of money as every page, pane, dialog and the report show it:
// whole euros with "." grouping (12141.87 → "12.142"); Zahltext's rule.
std::string Geldtext(double betrag);
// Money per m² and year (EUR/(m²a)), wherever it is shown: two decimals,
// no cut to significant digits (49.864 → "49,86").
std::string GeldProQmText(double betrag);

// The decimal place at which Zahltext(x, nachkomma, signifikant) rounds x:
// 2 for hundredths, 0 for whole units, -2 for hundreds (a carry into a new
// place counted as Zahltext counts it). A figure without a significant
// digit (0, not finite) or a rule without a cut to significant digits gives
// `nachkomma`.
int Rundungsstelle(double x, int nachkomma, int signifikant);

// x rounded once at the decimal place `stelle` (half away from zero on its
// digits, as Zahltext), with as many decimals as that place has and none for
// a place before the comma (1234.5 at -1: "1.230"; at 1: "1.234,5"). German
// separators, with `tausender` "." grouping. Empty for a non-finite figure.
std::string TextAnStelle(double x, int stelle, bool tausender = true);

// The one place of figures that a page adds up or subtracts: where the
// first of `bezug` that is a figure other than 0 shows `signifikant`
// significant digits, at most the `nachkomma`-th decimal. Each of them is
// then its own value rounded there (TextAnStelle), so that what the rows
// shown leave against the total shown is the rounding of a few units of
// that place. Nothing but zeros: whole units (`nachkomma` decimals when no
// significant digits are asked for).
int GemeinsameStelle(std::initializer_list<double> bezug, int nachkomma, int signifikant);

// Two figures that the reader subtracts (a state before and after a
// variant) and their difference: all three at one place, where the first
// figure shows `signifikant` significant digits, or at the `nachkomma`-th
// decimal, whichever comes first (0 significant digits: no such cut; a
// first figure of 0: the place of the larger other one). Each is its own
// value rounded there, so that the same first figure shows the same text
// beside any second one and the rows shown subtract within a unit of that
// place (40.213 and 39.163 with 2 and 4: "40.210", "39.160", "1.050").
// Two zeros with significant digits asked for show "0". Empty texts for a
// non-finite figure.
struct Vergleichstexte {
    std::string vorher;
    std::string nachher;
    std::string differenz;
};
Vergleichstexte GleichGerundet(double vorher, double nachher, int nachkomma, int signifikant, bool tausender = true);

// Figures that a page adds up or subtracts (a state before and after, a
// saving and its groups) stand one place finer than the three digits of a
// single figure: at the fourth significant digit of the figure they are
// taken from, so that a saving of a tenth of it keeps its three.
inline constexpr int SummenStellen = 4;
// Energies as every page and the report show them side by side: the fourth
// significant digit of the state before, two decimals at most.
inline Vergleichstexte GleichGerundeteEnergien(double vorher, double nachher)
{
    return GleichGerundet(vorher, nachher, 2, SummenStellen);
}

// Reads a figure as the texts above show it (decimal comma, "." grouping);
// false for anything else.
bool LeseGezeigteZahl(const std::string& text, double& wert);

// The decimals a figure's text shows: the digits after its decimal comma.
int Nachkommastellen(const std::string& text);

// A key figure as the panes show it: three significant digits, decimals
// only as far as those digits reach, "." grouping (27040 → "27.000",
// 946.45 → "946", 12.345 → "12,3"); Zahltext's rule.
std::string Kennwerttext(double x);

// The figure Zahltext(x, nachkomma) shows, as a number: rounded half away
// from zero on the decimal digits, so that two figures are equal here
// exactly when their texts are. Not a number for a non-finite x.
double GerundetWieGezeigt(double x, int nachkomma);

// A U-value as every list, field, page and the report show it, as a number
// (GerundetWieGezeigt to three decimals); UWerttext shows this value.
double GezeigterUWert(double u);

// A U-value (W/m²K) wherever it is shown, in a list, a field, a page or
// the report: three decimals (0.2499875 → "0,250"); Zahltext's rule, no
// grouping, so that a field can read back what it shows. A value below 0 or
// no number is no U-value: the empty text.
std::string UWerttext(double u);

// Formats a number text (decimal "," or ".") with German grouping and two
// decimals; with shorten, keeps fewer decimals as the figure panes need them
// (none from n places before the comma on), rounding as Zahltext does.
// On failure the text becomes empty and the result is false.
bool FormatiereTausender(std::string& text, bool shorten, int n);

// n significant digits, decimal comma, trailing zeros removed.
// Fails (text unchanged) for n < 1, x < 0 or x >= 10^n - 0.5.
bool FormatiereStellen(const double& x, std::string& text, int n);

// About n decimals for values from 0.01 to below 1000 (see the digit rule),
// decimal comma, zeros kept. Fails (text unchanged) like FormatiereStellen.
bool FormatiereNachkomma(const double& x, std::string& text, int n);

// Text with a decimal comma from n significant digits, as written into the
// data bases ("12,3450", "0,05", "0,").
std::string DoubleToKomma(double x, int n);

// The decimal digits of value; returns text.
std::string& IntToString(std::string& text, const int& value);

// The folder of the program file, without a trailing separator; empty when
// it cannot be found.
std::string ProgrammOrdner();

} // namespace zeva
