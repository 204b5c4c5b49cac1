#pragma once
// What every HTML result page is made of (the energy balance, the areas
// and volumes, the renovation details): the value text of a figure, the data
// row with its alternating row class, and the page of the energy balance.
// The pages are plain UTF-8 text without head or body element; the views put
// them into the style template.
#include "model/Kennzahlen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

class DBedarf;

// What a field shows for a figure that means nothing (a heating that turns
// no heat into fuel energy).
inline constexpr std::string_view KeinWert = "–";

// A figure as the pages show it: three significant digits and no decimal
// beyond them, two at most, German grouping whatever the locale (123.456 →
// "123", 1234.5 → "1.230", 45.67 → "45,7", 0.0123 → "0,01"). Not the fixed
// two decimals of a "%.2f" text ("123,00"): the figure holds three digits
// and no more, and zeros after them would claim what it does not know; so
// the page shows a figure as the panes, the charts and the report do, one
// text for one figure. A non-finite figure gives an empty text.
std::string Werttext(double x);

// The name of the losses through the roofs and the top floor's ceiling
// together, wherever a page row or a chart holds both in one figure: the
// annual balance's row and the charts' roof band and segment.
inline constexpr std::string_view DachUndDecke = "Dach/Decke";

// The name of the losses the annual balance (WSVO´95) does not count
// against the gains, wherever a chart shows them beside what comes in.
inline constexpr std::string_view NichtAngerechnet = "nicht angerechnet";

// A figure as a table shows it: its text, and its value as that text reads.
struct GezeigterWert {
    double wert = 0;
    std::string text;
};

// A table of savings by group as every page and the report show it: the six
// groups, the interaction of the measures and the whole, all rounded at one
// place (GemeinsameStelle): money in whole euros, energy at the fourth
// significant digit of what the existing state needs. Each row is its own
// figure rounded there, so the rows shown add up to the whole shown within
// the rounding of a few units of that place.
struct Einsparungstabelle {
    std::array<GezeigterWert, AnzahlEinsparungsgruppen> gruppen;
    GezeigterWert wechselwirkung;
    GezeigterWert gesamt;
};
Einsparungstabelle Einsparungszeilen(const Gruppeneinsparungen& einsparungen, bool geld);

// "evenLine" for an even row number, "oddLine" for an odd one.
std::string_view Zeilenklasse(int zeile);

// One row of a result table: label and value text (inserted as given).
void SchreibeZeile(std::string& seite, std::string_view name, std::string_view wert, int zeile);

// The text of a page's own HTML that stands for `text` (&, <, >, ").
std::string HtmlText(std::string_view text);

// The footnote of the energy balance: the regulation the method follows
// (EnEV, SIA 380/1 or WSVO´95); empty for an unknown code.
std::string Bilanzfussnote(int berechnungsverfahren);

// The energy balance of one building state for the house's method: the
// blocks Bedarf, Gewinnpfad and Verlustpfad of the demand record (methods 0
// and 1 one way, method 2 another, any other code the headings only), the
// subtitle "Bestand" or "Variante n", and the footnote. Without a valid
// heating the fuel energy and the losses of the heating show KeinWert.
// The annual balance (method 2) also shows the sum of its losses and the
// share of it that counts, so that its rows add up to its demand, and names
// the energy reference area its figures are per m² of (none when it is
// not above 0): the variant dialog relates the same demand to another area.
std::string Bilanzseite(const DBedarf& bedarf, int berechnungsverfahren, int variante, bool heizungGueltig = true,
                        double energiebezugsflaeche = 0);

// The state a balance page shows, as its heading names it: "Bestand" or
// "Variante n".
std::string Zustandsname(int variante);

} // namespace zeva
