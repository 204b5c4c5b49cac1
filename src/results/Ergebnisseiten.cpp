#include "results/Ergebnisseiten.h"

#include "model/DBedarf.h"
#include "model/Energiebilanz.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zeva {

std::string Werttext(double x)
{
    return Zahltext(x, 2, 3);
}

Einsparungstabelle Einsparungszeilen(const Gruppeneinsparungen& e, bool geld)
{
    // One place for every row, the interaction and the total: money in
    // whole euros, energy at the place where the existing state's figure
    // shows four digits. Each is its own figure rounded there; the
    // interaction too is computed, not what the rows shown leave.
    const int stelle = geld ? 0 : GemeinsameStelle({e.bestand, e.gesamt}, 2, SummenStellen);
    const auto zeige = [stelle](double x) {
        GezeigterWert z;
        z.text = TextAnStelle(x, stelle);
        if (!LeseGezeigteZahl(z.text, z.wert))
            z.wert = std::nan("");
        return z;
    };
    Einsparungstabelle t;
    for (std::size_t g = 0; g < t.gruppen.size(); ++g)
        t.gruppen[g] = zeige(e.gruppen[g]);
    t.wechselwirkung = zeige(e.Wechselwirkung());
    t.gesamt = zeige(e.gesamt);
    return t;
}

std::string_view Zeilenklasse(int zeile)
{
    return zeile % 2 != 0 ? std::string_view("oddLine") : std::string_view("evenLine");
}

void SchreibeZeile(std::string& seite, std::string_view name, std::string_view wert, int zeile)
{
    seite += "<tr class=\"";
    seite += Zeilenklasse(zeile);
    seite += "\"><td class=\"dataName\">";
    seite += name;
    seite += "</td><td class=\"dataValue\">";
    seite += wert;
    seite += "</td></tr>";
}

std::string HtmlText(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': ergebnis += "&amp;"; break;
        case '<': ergebnis += "&lt;"; break;
        case '>': ergebnis += "&gt;"; break;
        case '"': ergebnis += "&quot;"; break;
        default: ergebnis += c;
        }
    }
    return ergebnis;
}

namespace {

struct Zeile {
    const char* name;
    double wert;
    bool gueltig = true;
};

// The cells of a table's first row give the columns' shares of the width,
// the same in every table of the balance, so that the title's and each
// block's columns stand under one another.
constexpr std::string_view BreiteLinks = " width=\"75%\"";
constexpr std::string_view BreiteRechts = " width=\"25%\"";

// Each block of the balance (demand, gains, losses) is a table of its own
// with the block's name and unit as its header: a printed page that goes
// on with a block repeats them, as the report's tables repeat theirs. A
// block after another stands a line's height below it.
void SchreibeBlockkopf(std::string& seite, const char* name, bool erster)
{
    seite += erster ? "</table><table width=\"100%\">"
                    : "</tbody></table><table width=\"100%\" style=\"margin-top: 1em\">";
    seite += "<thead><tr><th class=\"headerRef\"";
    seite += BreiteLinks;
    seite += ">";
    seite += name;
    seite += "</th><th class=\"headerValue\"";
    seite += BreiteRechts;
    seite += ">kWh/m<sup>2</sup></th></tr></thead><tbody>";
}

void SchreibeBlock(std::string& seite, std::initializer_list<Zeile> zeilen)
{
    int nummer = 0;
    for (const Zeile& z : zeilen)
        SchreibeZeile(seite, z.name, z.gueltig ? Werttext(z.wert) : std::string(KeinWert), nummer++);
}

} // namespace

std::string Bilanzfussnote(int verfahren)
{
    switch (verfahren) {
    case BerechnungEnEV:
        return "<p>Nach der Energieeinsparverordnung (EnEV) ohne Ber&uuml;cksichtigung der Warmwasseranlage.</p>"
               "<p>W&auml;rmebr&uuml;cken (Zuschlag 0,1 W/(m&sup2;K) auf die H&uuml;llfl&auml;che) gehen nur in die "
               "Zeitkonstante ein, nicht in die W&auml;rmeverluste.</p>";
    case BerechnungSIA:
        return "<p>Nach der Norm SIA 380/1 ohne Ber&uuml;cksichtigung der Warmwasseranlage.</p>";
    case BerechnungWSVO95:
        return "<p>Nach der W&auml;rmeschutzverordnung (WSVO&acute;95) ohne Ber&uuml;cksichtigung der Heizungs- und "
               "Warmwasseranlage.</p>";
    default: return {};
    }
}

std::string Zustandsname(int variante)
{
    return variante == 0 ? std::string("Bestand") : "Variante " + std::to_string(variante);
}

std::string Bilanzseite(const DBedarf& bedarf, int verfahren, int variante, bool heizungGueltig,
                        double energiebezugsflaeche)
{
    const Energiebilanz b = BilanzNachVerfahren(bedarf, verfahren, heizungGueltig);
    // The rows as the balance of the method gives them; a code no method
    // has shows the headings only.
    const bool monatlich = b.mitHeizung;
    const bool jaehrlich = b.bekannt && !b.mitHeizung;
    const std::string anteil = "davon angerechnet (× " + Zahltext(b.verlustanteil, 1) + ")";
    // The annual balance holds the roofs and the ceiling under an unheated
    // roof space in one row, and says so, as the charts do.
    const std::string dachUndDecke = "Transmissionswärmeverluste " + std::string(DachUndDecke);

    std::string seite = "<table width=\"100%\"><tr><th class=\"pageTitle\"";
    seite += BreiteLinks;
    seite += ">Berechnung der Energiebilanz</th><th";
    seite += BreiteRechts;
    seite += ">&nbsp;</th></tr><tr><th class=\"pageSubTitle\">";
    seite += Zustandsname(variante);
    seite += "</th><th>&nbsp;</th></tr>";
    SchreibeBlockkopf(seite, "Bedarf", true);
    if (monatlich)
        SchreibeBlock(seite, {{"Heizenergiebedarf", b.heizenergiebedarf, b.heizungGueltig},
                              {"Heizwärmebedarf", b.heizwaermebedarf}});
    else if (jaehrlich)
        SchreibeBlock(seite, {{"Heizwärmebedarf", b.heizwaermebedarf}});

    SchreibeBlockkopf(seite, "Gewinnpfad", false);
    if (monatlich)
        SchreibeBlock(seite, {{"Nutzbare interne Gewinne", b.interneGewinneNutzbar},
                              {"Nutzbare solare Gewinne", b.solareGewinneNutzbar}});
    else if (jaehrlich)
        SchreibeBlock(seite, {{"Nutzbare solare Wärmegewinne", b.solareGewinneNutzbar},
                              {"Nutzbare interne Wärmegewinne", b.interneGewinneNutzbar}});

    SchreibeBlockkopf(seite, "Verlustpfad", false);
    if (monatlich)
        SchreibeBlock(seite, {{"Verluste im Heizungssystem", b.heizungsverlust, b.heizungGueltig},
                              {"Lüftungsverluste", b.lueftung},
                              {"Wärmeverluste Dach", b.dach},
                              {"Wärmeverluste Decke", b.decke},
                              {"Wärmeverluste Wand", b.wand},
                              {"Wärmeverluste Boden", b.boden},
                              {"Wärmeverluste Fenster", b.fenster}});
    else if (jaehrlich)
        SchreibeBlock(seite, {{"Transmissionswärmeverluste Boden", b.boden},
                              {dachUndDecke.c_str(), b.DachUndDecke()},
                              {"Transmissionswärmeverluste Fenster", b.fenster},
                              {"Transmissionswärmeverluste Wand", b.wand},
                              {"Lüftungswärmeverluste", b.lueftung},
                              // The ordinance counts a share of the losses
                              // against the gains: shown, the rows add up.
                              {"Summe der Wärmeverluste", b.Verluste()},
                              {anteil.c_str(), b.AngerechneteVerluste()}});
    seite += "</tbody></table>";
    if (jaehrlich) {
        seite += "<p>Heizw&auml;rmebedarf = " + Zahltext(b.verlustanteil, 1) +
                 " &middot; W&auml;rmeverluste &minus; W&auml;rmegewinne.</p>";
        if (energiebezugsflaeche > 0)
            seite += "<p>Alle Werte bezogen auf die Energiebezugsfl&auml;che A = " +
                     Zahltext(energiebezugsflaeche, 2) + " m&sup2;.</p>";
    }
    seite += Bilanzfussnote(verfahren);
    return seite;
}

} // namespace zeva
