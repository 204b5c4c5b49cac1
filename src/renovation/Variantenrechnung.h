#pragma once
// What the window, heating and calculation pages of a variant and the
// variant pane work out without a window: the row texts of a window with its
// measure, the measure a chosen window row gives, the distribution types and
// single-room generators of the heating page with their efficiencies, the
// test for the automatic boiler efficiency, the figures of the calculation
// page, the key figures of a variant and which groups carry measures. Plain
// C++, no Qt.
#include "model/DFenster.h"
#include "model/Kennzahlen.h"
#include "model/SanierungsZeile.h"
#include "model/Zahlentext.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zeva {

class DOptionen;
class Haus;

// ----- windows ------------------------------------------------------------------

// The six cell texts of window i with its measure (none: empty measure
// texts): number, short name, glazing, measure name, the measure's overall
// U-value (1 − r)·Ug + r·Uf (UWerttext) and its price in whole euros (Geldtext).
std::array<std::string, 6> Fensterzeilentexte(int i, const DFenster& fenster, const DSFenster* massnahme);

// Gives measure m the chosen window row: name, texts, glass U and g, life,
// CO2 and KEA from the row; the frame U of the row only when the frame is
// replaced, else the window's own; the price on the window's area. The frame
// share and the picture stay.
void WendeFensterauswahlAn(DSFenster& m, const SanZeileFenster& zeile, double preisfix, double preisProQm,
                           const DFenster& fenster, bool rahmenAustauschen);

// ----- heating ------------------------------------------------------------------------

struct Auswahlwert {
    const char* text;
    double prozent;
};

// The four distribution types and the distribution efficiency (per cent)
// each one sets.
const std::vector<Auswahlwert>& Verteilungsarten();
// The single-room generators of a fuel with their efficiency (per cent), in
// the order of the table; fuels 4 to 7 and unknown codes have none.
const std::vector<Auswahlwert>& Waermeerzeuger(int brennstoff);
// The efficiency a generator text sets: 0 for an empty text, the table's
// value for a known one, else `bisher`.
double WirkungsgradDesErzeugers(int brennstoff, const std::string& text, double bisher);

// The boiler fields of the heating page, as the user typed them (per cent
// where the page shows per cent).
struct Kesselfelder {
    double nennleistung = 0;  // kW
    double einschaltdauer = 0; // h/a
    double abgas = 0;
    double strahlung = 0;
    double bereitschaft = 0;
    double verteilung = 0; // distribution efficiency, per cent
};

// Whether the fields give a boiler whose annual efficiency can be worked out
// for the heat demand d (MJ per year): usable by the existing heating's rule
// (KesselfelderBrauchbar), one loss not 0 and power·time enough for d.
bool KesselnutzungsgradBerechenbar(const Kesselfelder& k, double d);
// Whether a boiler of that power and switch-on time covers d (MJ per year).
bool DecktWaermebedarf(double nennleistung, double einschaltdauer, double d);

// ----- calculation page -----------------------------------------------------------------

struct Berechnungswerte {
    double A = 0;       // Energiebezugsflaeche, m²
    double V = 0;       // Volumen, m³
    double B0 = 0, Bn = 0; // Brennstoffenergiebedarf of states 0 and n, kWh/m²a
    double Q0 = 0, Qn = 0; // Waermebedarf of states 0 and n
    double P0 = 0, Pn = 0; // fuel prices of the two heatings, EUR/kWh
    double Gn = 0;      // Gesamtkosten of the variant, EUR
    double Jn = 0;      // GesamtkostenProJahr of the variant, EUR/a
    double Sowieso = 0; // costs that arise anyway, EUR
};

// The kinds of figure on the calculation page (Berechnungstext).
enum class Feldart {
    Energie, // three significant digits (Kennwerttext)
    Geld,    // whole euros (Geldtext)
    Satz,    // a rate per m² or per 1000 EUR: two decimals
};
// A figure of the calculation page by the rule of its kind, a negative one
// with its sign; "###" for a too large (ten digits) or non-finite value.
std::string Berechnungstext(double x, Feldart art = Feldart::Energie);
// What the page shows for a figure that is related to another one (a saving
// per 1000 EUR of costs, a demand per m² of the ordinance's area): the
// quotient by Berechnungstext, or KeinVerhaeltnis when there is nothing to
// relate it to (the divisor is 0: a variant without costs, a house without
// volume). A quotient by 0 is no figure, neither 0 nor "too large".
std::string Verhaeltnistext(double zaehler, double nenner, Feldart art = Feldart::Energie);
inline constexpr const char* KeinVerhaeltnis = "–";
// A figure before and after the variant and what the variant saves, as the
// page shows them side by side, each its own value rounded at one place:
// energies by GleichGerundeteEnergien (the fourth digit of the state
// before, so that the state before reads the same beside every variant),
// money in whole euros and rates with their cents as every page shows
// them; by Berechnungstext each where one of them cannot be shown.
Vergleichstexte Vergleichszeilen(double vorher, double nachher, Feldart art = Feldart::Energie);
// The texts of the calculation page by control id for a method: all sixteen
// for methods 0 and 1; for method 2, which has no fuel, the six of the first
// group and the renovation costs, the specific figure (a saving of heating
// costs) KeinVerhaeltnis; none for any other code.
std::vector<std::pair<int, std::string>> Berechnungstexte(const Berechnungswerte& w, int verfahren);
// The values of states 0 and n of a computed house, with the options' prices.
Berechnungswerte LeseBerechnungswerte(const Haus& haus, int n, const DOptionen& optionen);
// The area the page relates the annual heat demand of "WSVO´95" to: the
// ordinance's A_N = 0,4 · V, not the energy reference area of the result
// page and the panes, so the page names it ("bezogen auf A_N = 0,4 · V =
// 141,60 m²"); empty for the other methods, whose figures per m² are those
// of the energy reference area everywhere.
std::string Bezugstext(const Berechnungswerte& w, int verfahren);

// ----- variant pane --------------------------------------------------------------------

// The key figures of variant n as the pane shows them: per field (costs,
// KEA, CO2, energy saving, heating-cost saving) the whole-house value and
// the value per m² of the heated area; no heating-cost saving under a
// method without a heating ("WSVO´95"). The energy saving is rounded where
// the renovation details and the calculation page round it, so that the
// pane's text of it reads as theirs.
std::array<std::optional<std::pair<double, double>>, 5> SanKenndaten(const Haus& haus, int n,
                                                                      const DOptionen& optionen);

// Which groups carry a measure in variant n: roof (flat or pitched), ceiling,
// wall, window, floor, and the heating when it differs from the existing one.
enum Massnahmengruppe { MarkeDach, MarkeDecke, MarkeWand, MarkeFenster, MarkeBoden, MarkeHeizung };
std::array<bool, 6> SanierteGruppen(const Haus& haus, int n);
// The tab of the variant dialog a group's button opens ("Dach": pitched roof).
int TabDerGruppe(int gruppe);

} // namespace zeva
