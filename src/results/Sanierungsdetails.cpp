#include "results/Sanierungsdetails.h"

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"

#include <cstdio>
#include <optional>

namespace zeva::sandetail {

namespace {

constexpr std::array<const char*, AnzahlKriterien> Titel{"Sanierungskosten", "KEA", "CO<sub>2</sub>",
                                                         "Energieeinsparung", "Heizkosteneinsparung"};
constexpr std::array<const char*, AnzahlKriterien> Einheiten{"EUR", "kWh", "t", "kWh/a", "EUR/a"};
constexpr std::array<const char*, AnzahlGruppen> Gruppen{"Dach", "Decke", "Wand", "Fenster", "Boden", "Heizung"};
constexpr std::array<unsigned, AnzahlGruppen> Farben{0x0000f0, 0xf0f000, 0xf000f0, 0x00f0f0, 0xf00000, 0x00f000};

template <class B>
const auto* Massnahme(const B& bauteil, int v)
{
    using Zeiger = decltype(&bauteil.m_aSan[0]);
    if (v < 0 || static_cast<std::size_t>(v) >= bauteil.m_aSan.size())
        return Zeiger{nullptr};
    const auto* m = &bauteil.m_aSan[static_cast<std::size_t>(v)];
    return m->IstLeer() ? Zeiger{nullptr} : m;
}

// Σ (per m² figure of the measure) · area over the components with a measure.
template <class A, class F>
double SummeProFlaeche(const A& bauteile, int v, F feld)
{
    double summe = 0;
    for (const auto& b : bauteile)
        if (const auto* m = Massnahme(b, v))
            summe += feld(*m) * b.Flaeche;
    return summe;
}

template <class F>
double GruppeProFlaeche(const Haus& h, int v, int g, F feld)
{
    switch (g) {
    case 0:
        return SummeProFlaeche(h.m_aFlachdach, v, feld) + SummeProFlaeche(h.m_aSteildach, v, feld);
    case 1:
        return SummeProFlaeche(h.m_aDecke, v, feld);
    case 2:
        return SummeProFlaeche(h.m_aWand, v, feld);
    case 3:
        return SummeProFlaeche(h.m_aFenster, v, feld);
    case 4:
        return SummeProFlaeche(h.m_aBoden, v, feld);
    default:
        return 0;
    }
}

// The detail page's group of a cost row: both kinds of roof are one group.
int Detailgruppe(Kostengruppe gruppe)
{
    switch (gruppe) {
    case Kostengruppe::Flachdach:
    case Kostengruppe::Steildach: return 0;
    case Kostengruppe::Decke: return 1;
    case Kostengruppe::Wand: return 2;
    case Kostengruppe::Fenster: return 3;
    case Kostengruppe::Boden: return 4;
    case Kostengruppe::Heizung: return 5;
    }
    return -1;
}

// The group's part of the variant's costs: the exact sum of its rows, as
// Gesamtkosten is the exact sum of all of them.
double Kosten(const Haus& h, const DOptionen& o, int v, int g)
{
    if (g < 0 || g >= AnzahlGruppen)
        return 0;
    double summe = 0;
    for (const Haus::Kostenposten& p : h.Kostenzeilen(v, o)) {
        if (Detailgruppe(p.gruppe) == g)
            summe += p.preis;
    }
    return summe;
}

} // namespace

std::string KriteriumTitel(int k)
{
    return k >= 0 && k < AnzahlKriterien ? Titel[static_cast<std::size_t>(k)] : "";
}

std::string Einheit(int k)
{
    return k >= 0 && k < AnzahlKriterien ? Einheiten[static_cast<std::size_t>(k)] : "";
}

std::string GruppenName(int g)
{
    return g >= 0 && g < AnzahlGruppen ? Gruppen[static_cast<std::size_t>(g)] : "";
}

unsigned GruppenFarbe(int g)
{
    return g >= 0 && g < AnzahlGruppen ? Farben[static_cast<std::size_t>(g)] : 0;
}

int GruppenTab(int g)
{
    // The variant dialog has the floor's tab before the window's.
    if (g == 3)
        return 5;
    if (g == 4)
        return 4;
    return g + 1;
}

double Wert(const Haus& h, const DOptionen& o, int k, int v, int g)
{
    if (g < 0 || g >= AnzahlGruppen || !h.IstZustand(v) || v < 1)
        return 0;
    const auto iv = static_cast<std::size_t>(v);
    switch (k) {
    case 0:
        return Kosten(h, o, v, g);
    case 1:
        if (g == 5)
            return h.m_aHeizung[iv].Kea;
        return GruppeProFlaeche(h, v, g, [](const DSBauteil& m) { return m.Kea; });
    case 2:
        if (g == 5)
            return h.m_aHeizung[iv].Co2 * 0.001;
        return GruppeProFlaeche(h, v, g, [](const DSBauteil& m) { return m.Co2; }) * 0.001;
    case 3:
        return Energieeinsparungen(h, v).gruppen[static_cast<std::size_t>(g)];
    case 4: {
        const std::optional<Gruppeneinsparungen> e = Heizkosteneinsparungen(h, v, o);
        return e ? e->gruppen[static_cast<std::size_t>(g)] : 0.0;
    }
    default:
        return 0;
    }
}

std::string Seite(const Haus& h, const DOptionen& o, int k, int v, std::array<double, 7>& werte)
{
    std::string s;
    // The costs say what they hold, as the variant's other pages do.
    const Kostentexte kosten = BeschreibeKosten(h, v, o);
    s += "<table cellspacing=\"0px\" cellpadding=\"0px\" width=\"100%\"><tr><td class=\"pageTitle\">";
    s += k == 0 ? HtmlText(kosten.titel) : KriteriumTitel(k);
    s += "</td><td class=\"navLink\" align=\"right\"><a href=\"#close\">Schließen</a></td></tr>"
         "<tr><td class=\"pageSubTitle\">Variante ";
    s += std::to_string(v);
    s += "</td><td class=\"oddLine\" align=\"center\"><a class=\"navLink\" href=\"#prev\">&lt; Vorherige</a>"
         "&nbsp;&nbsp;<a class=\"navLink\" href=\"#next\">N&auml;chste &gt;</a></td></tr></table>";
    // A method without a heating has no heating costs to save: the page
    // says why instead of a table.
    const std::optional<Gruppeneinsparungen> heizkosten = k == 4 ? Heizkosteneinsparungen(h, v, o) : std::nullopt;
    if (k == 4 && !heizkosten) {
        s += "<p>" + HtmlText(OhneBrennstoffGrund(h.Berechnungsverfahren)) + "</p>";
        return s;
    }
    // The header repeats on a printed page that goes on with the table.
    s += "<p><table cellspacing=\"0px\" cellpadding=\"4px\" align=\"center\" width=\"100%\" class=\"report\">"
         "<thead><tr><td class=\"headerRef\">&nbsp;</td><td class=\"headerName\">Bauteilgruppe</td><td class=\"headerValue\">";
    s += Einheit(k);
    s += "</td></tr></thead><tbody>";
    // The savings add up to what the variant really saves: how the measures
    // act together stands in a row of its own.
    const bool einsparung = k == 3 || k == 4;
    // The rows and the total at one place, each its own figure rounded
    // there: money in whole euros, the savings as the report's table has
    // them, KEA and CO2 at the fourth digit of their total.
    std::array<double, AnzahlGruppen> x{};
    double summe = 0;
    for (int g = 0; g < AnzahlGruppen; ++g) {
        x[static_cast<std::size_t>(g)] = Wert(h, o, k, v, g);
        summe += x[static_cast<std::size_t>(g)];
    }
    const int stelle = k == 0 ? 0 : GemeinsameStelle({summe}, 2, SummenStellen);
    Einsparungstabelle tabelle;
    if (einsparung)
        tabelle = Einsparungszeilen(k == 3 ? Energieeinsparungen(h, v) : *heizkosten, k == 4);
    for (int g = 0; g < AnzahlGruppen; ++g) {
        const auto ig = static_cast<std::size_t>(g);
        const std::string wert = einsparung ? tabelle.gruppen[ig].text : TextAnStelle(x[ig], stelle);
        double gezeigt = 0;
        werte[ig] = LeseGezeigteZahl(wert, gezeigt) ? gezeigt : 0.0;
        const unsigned farbe = GruppenFarbe(g);
        char zeile[512];
        std::snprintf(zeile, sizeof zeile,
                      "<tr class=\"%s\"><td class=\"dataRef\" style=\"color : #%02x%02x%02x\">&#x2588;&#x2588;</td>"
                      "<td class=\"dataName\"><a href=\"#%d\">%s</a></td><td class=\"dataValue\">%s</td></tr>",
                      std::string(Zeilenklasse(g)).c_str(), (farbe >> 16) & 0xff, (farbe >> 8) & 0xff, farbe & 0xff,
                      g, GruppenName(g).c_str(), wert.c_str());
        s += zeile;
    }
    const std::string gesamt = einsparung ? tabelle.gesamt.text : TextAnStelle(summe, stelle);
    double gezeigt = 0;
    werte[6] = LeseGezeigteZahl(gesamt, gezeigt) ? gezeigt : 0.0;
    if (einsparung) {
        s += "<tr class=\"";
        s += Zeilenklasse(AnzahlGruppen);
        s += "\"><td class=\"dataRef\">&nbsp;</td><td class=\"dataName\">Wechselwirkung der Ma&szlig;nahmen</td>"
             "<td class=\"dataValue\">";
        s += tabelle.wechselwirkung.text;
        s += "</td></tr>";
    }
    // A rule, not a filled row: the view gives an empty cell a full line's
    // height whatever its CSS height says.
    s += "<tr><td colspan=\"3\" class=\"sumDiv\"><hr></td></tr><tr><td class=\"sumRef\">&nbsp;</td>"
         "<td class=\"sumName\">Gesamt</td><td class=\"sumValue\">";
    s += gesamt;
    s += "</td></tr>";
    s += "</tbody></table></p>";
    if (k == 0 && !kosten.hinweis.empty())
        s += "<p>" + HtmlText(kosten.hinweis) + "</p>";
    return s;
}

} // namespace zeva::sandetail
