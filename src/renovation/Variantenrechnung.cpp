#include "renovation/Variantenrechnung.h"

#include "model/DOptionen.h"
#include "model/Heizungsgrenzen.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Notifier.h"
#include "model/Zahlentext.h"
#include "renovation/ManuelleSanierung.h"
#include "results/Ergebnisseiten.h"

#include <cmath>

namespace zeva {

// ----- windows ------------------------------------------------------------------

std::array<std::string, 6> Fensterzeilentexte(int i, const DFenster& fenster, const DSFenster* massnahme)
{
    std::array<std::string, 6> texte;
    texte[0] = Zeilennummer(i, false);
    texte[1] = fenster.Kurzname.str();
    texte[2] = fenster.NameGlas;
    // An empty slot is no measure: no U-value of 0 and no price stand in
    // its row.
    if (massnahme != nullptr && !massnahme->IstLeer()) {
        const double r = massnahme->Rahmenanteil;
        texte[3] = massnahme->Name;
        texte[4] = UWerttext((1 - r) * massnahme->kWertGlas + r * massnahme->kWertRahmen);
        // In whole euros, as every amount of money is shown.
        texte[5] = Geldtext(massnahme->Preis);
    }
    return texte;
}

void WendeFensterauswahlAn(DSFenster& m, const SanZeileFenster& zeile, double preisfix, double preisProQm,
                           const DFenster& fenster, bool rahmenAustauschen)
{
    m.Name = zeile.Name;
    m.Langtext = zeile.Langtext;
    m.kWertGlas = zeile.kWertGlas;
    m.gWert = zeile.gWert;
    // A measure that keeps the frame keeps the window's own frame U-value.
    m.kWertRahmen = rahmenAustauschen ? zeile.kWertRahmen : fenster.kWertRahmen;
    m.Lebensdauer = zeile.Lebensdauer;
    m.Preis = preisProQm * fenster.Flaeche + preisfix;
    m.Preisfix = preisfix;
    m.PreisProQm = preisProQm;
    m.Co2 = zeile.CO2;
    m.Kea = zeile.KEA;
}

// ----- heating ------------------------------------------------------------------------

const std::vector<Auswahlwert>& Verteilungsarten()
{
    static const std::vector<Auswahlwert> arten{
        {"Stockwerksheizung mit (mehreren) Wärmeerzeugern in den Räumen", 100},
        {"Stockwerksheizung mit einem Wärmeerzeuger innerhalb der Wohnung", 98},
        {"Zentralheizung (Wärmeerzeugung im Gebäude)", 96},
        {"Blockheizung (Wärmeerzeugung für mehrere Gebäude)", 93},
    };
    return arten;
}

const std::vector<Auswahlwert>& Waermeerzeuger(int brennstoff)
{
    static const std::vector<Auswahlwert> gas{{"Raumheizstrahler", 88},
                                              {"Gasheizstrahler", 73},
                                              {"Gasraumheizer", 83},
                                              {"Außenwand-Gasraumheizer", 83},
                                              {"Flüssiggasheizgerät", 83}};
    static const std::vector<Auswahlwert> oel{{"Ölofen mit Schornsteinanschluß", 75}};
    static const std::vector<Auswahlwert> holz{{"offener Kamin", 18},  {"Kamineinsatzofen", 70},
                                               {"Kachelofen", 70},     {"Durchbrandofen", 68},
                                               {"Unterbrandofen", 73}, {"Universal-Dauerbrandofen", 70}};
    static const std::vector<Auswahlwert> strom{{"Direktheizgerät", 98},
                                                {"Direkt-Flächenheizung", 98},
                                                {"Speicherheizgerät", 98},
                                                {"Speicher-Flächenheizung", 98}};
    static const std::vector<Auswahlwert> keine;
    switch (brennstoff) {
    case BrennstoffGas: return gas;
    case BrennstoffOel: return oel;
    case BrennstoffHolz: return holz;
    case BrennstoffStrom: return strom;
    default: return keine;
    }
}

double WirkungsgradDesErzeugers(int brennstoff, const std::string& text, double bisher)
{
    if (text.empty())
        return 0;
    for (const Auswahlwert& w : Waermeerzeuger(brennstoff))
        if (text == w.text)
            return w.prozent;
    return bisher;
}

bool DecktWaermebedarf(double nennleistung, double einschaltdauer, double d)
{
    // kW · h · 3.6 = MJ, the unit of the heat balance.
    return nennleistung * einschaltdauer * 3.6 >= d;
}

bool KesselnutzungsgradBerechenbar(const Kesselfelder& k, double d)
{
    return KesselfelderBrauchbar(k.nennleistung, k.einschaltdauer, k.abgas, k.strahlung, k.bereitschaft,
                                 k.verteilung) &&
           k.nennleistung * k.einschaltdauer * 3.6 > d &&
           (k.abgas != 0 || k.strahlung != 0 || k.bereitschaft != 0);
}

// ----- calculation page -----------------------------------------------------------------

std::string Berechnungstext(double x, Feldart art)
{
    // What the page cannot show: a figure rounded to more than ten digits,
    // no number. A negative figure (a variant that needs or costs more than
    // the existing state) is shown with its sign: it is what the user must
    // see.
    if (!std::isfinite(x))
        return "###";
    const double gezeigt = art == Feldart::Geld   ? GanzeEuro(x)
                           : art == Feldart::Satz ? RundeNachkomma(x, 2)
                                                         : RundeSignifikant(x, 3);
    if (std::fabs(gezeigt) >= 9999999999.5)
        return "###";
    switch (art) {
    case Feldart::Geld: return Geldtext(x);
    case Feldart::Satz: return Zahltext(x, 2);
    default: return Kennwerttext(x);
    }
}

std::string Verhaeltnistext(double zaehler, double nenner, Feldart art)
{
    if (nenner == 0)
        return KeinVerhaeltnis;
    return Berechnungstext(zaehler / nenner, art);
}

namespace {

// The ordinance's reference area A_N = 0,4 · V, m².
double WsvoBezugsflaeche(const Berechnungswerte& w)
{
    return 0.4 * w.V;
}

} // namespace

std::string Bezugstext(const Berechnungswerte& w, int verfahren)
{
    if (verfahren != 2)
        return {};
    return "bezogen auf A_N = 0,4 · V = " + Zahltext(WsvoBezugsflaeche(w), 2) + " m²";
}

Vergleichstexte Vergleichszeilen(double vorher, double nachher, Feldart art)
{
    // Money and rates stand at one place whatever the figure (whole euros,
    // cents): each as every page shows it. What the page cannot show stays
    // by the rule of a single figure.
    Vergleichstexte t{Berechnungstext(vorher, art), Berechnungstext(nachher, art), Berechnungstext(vorher - nachher, art)};
    if (art != Feldart::Energie || t.vorher == "###" || t.nachher == "###" || t.differenz == "###")
        return t;
    return GleichGerundeteEnergien(vorher, nachher);
}

std::vector<std::pair<int, std::string>> Berechnungstexte(const Berechnungswerte& w, int verfahren)
{
    std::vector<std::pair<int, std::string>> texte;
    // Every figure by the rule of its kind: money in whole euros, rates with
    // their cents.
    auto setze = [&](int id, double x, Feldart art = Feldart::Energie) {
        texte.emplace_back(id, Berechnungstext(x, art));
    };
    // A figure related to another one by the one rule of every quotient.
    auto teile = [&](int id, double zaehler, double nenner, Feldart art = Feldart::Energie) {
        texte.emplace_back(id, Verhaeltnistext(zaehler, nenner, art));
    };
    // "vorher", "nachher" and "eingespart" of one column: the reader
    // subtracts them, so they stand at one place, each its own figure
    // rounded there.
    auto vergleiche = [&](int idVorher, int idNachher, int idDifferenz, double vorher, double nachher,
                          Feldart art = Feldart::Energie) {
        const Vergleichstexte t = Vergleichszeilen(vorher, nachher, art);
        texte.emplace_back(idVorher, t.vorher);
        texte.emplace_back(idNachher, t.nachher);
        texte.emplace_back(idDifferenz, t.differenz);
    };
    using A = Feldart;
    // The renovation costs are the measures' prices, the same under every
    // method.
    const auto sanierungskosten = [&] {
        setze(1222, w.Gn, A::Geld);
        setze(1000, w.Sowieso, A::Geld);
        setze(1247, w.Jn, A::Geld);
    };
    if (verfahren == 0 || verfahren == 1) {
        vergleiche(1220, 1225, 1221, w.B0 * w.A, w.Bn * w.A);
        vergleiche(1224, 1226, 1227, w.B0, w.Bn);
        vergleiche(1240, 1243, 1241, w.P0 * w.B0 * w.A, w.Pn * w.Bn * w.A, A::Geld);
        vergleiche(1242, 1244, 1245, w.P0 * w.B0, w.Pn * w.Bn, A::Satz);
        // The heating costs saved, each state's fuel at its own price; the
        // specific figure is that saving per 1000 EUR of the variant's cost.
        const double ersparnis = (w.P0 * w.B0 - w.Pn * w.Bn) * w.A;
        sanierungskosten();
        teile(1223, ersparnis, w.Gn * 0.001, A::Satz);
    } else if (verfahren == 2) {
        const double bezug = WsvoBezugsflaeche(w);
        vergleiche(1220, 1225, 1221, w.A * w.Q0, w.A * w.Qn);
        if (bezug == 0) {
            for (const int id : {1224, 1226, 1227})
                texte.emplace_back(id, KeinVerhaeltnis);
        } else {
            vergleiche(1224, 1226, 1227, w.A * w.Q0 / bezug, w.A * w.Qn / bezug);
        }
        // No fuel and no heating costs: no saving of them per 1000 EUR.
        sanierungskosten();
        texte.emplace_back(1223, KeinVerhaeltnis);
    }
    return texte;
}

Berechnungswerte LeseBerechnungswerte(const Haus& haus, int n, const DOptionen& optionen)
{
    Berechnungswerte w;
    w.A = haus.Energiebezugsflaeche;
    w.V = haus.Volumen;
    w.Sowieso = haus.SowiesoKosten(optionen);
    if (haus.IstZustand(0)) {
        w.B0 = haus.m_aBedarf[0].Brennstoffenergiebedarf;
        w.Q0 = haus.m_aBedarf[0].Waermebedarf;
        w.P0 = optionen.Brennstoffpreis(haus.m_aHeizung[0].Brennstoff);
    }
    if (haus.IstZustand(n)) {
        const auto i = static_cast<std::size_t>(n);
        w.Bn = haus.m_aBedarf[i].Brennstoffenergiebedarf;
        w.Qn = haus.m_aBedarf[i].Waermebedarf;
        w.Pn = optionen.Brennstoffpreis(haus.m_aHeizung[i].Brennstoff);
        w.Gn = haus.m_aBedarf[i].Gesamtkosten;
        w.Jn = haus.m_aBedarf[i].GesamtkostenProJahr;
    }
    return w;
}

// ----- variant pane --------------------------------------------------------------------

std::array<std::optional<std::pair<double, double>>, 5> SanKenndaten(const Haus& haus, int n,
                                                                      const DOptionen& optionen)
{
    std::array<std::optional<std::pair<double, double>>, 5> werte{};
    if (!haus.IstZustand(n) || !haus.IstZustand(0)) {
        werte.fill(std::pair{0.0, 0.0});
        return werte;
    }
    const double a = haus.Energiebezugsflaeche;
    const DBedarf& dn = haus.m_aBedarf[static_cast<std::size_t>(n)];
    // The energy saved stands where the renovation details, the calculation
    // page and the report round it: at the place of the fourth digit of
    // what the existing state needs, the whole house's as the details'
    // total, the figure per m² as the calculation page's. The pane shows
    // that figure in its own form, so it reads as they do ("270", not the
    // "267" of its own three digits).
    const Gruppeneinsparungen einsparung = Energieeinsparungen(haus, n);
    Gruppeneinsparungen jeQm;
    jeQm.gesamt = ProQm(einsparung.gesamt, a);
    jeQm.bestand = ProQm(einsparung.bestand, a);
    werte[0] = {dn.Gesamtkosten, ProQm(dn.Gesamtkosten, a)};
    werte[1] = {dn.GetKeaSanierung(), ProQm(dn.GetKeaSanierung(), a)};
    werte[2] = {Co2SanierungTonnen(dn), ProQm(dn.GetCo2Sanierung(), a)};
    werte[3] = {Einsparungszeilen(einsparung, false).gesamt.wert, Einsparungszeilen(jeQm, false).gesamt.wert};
    if (const std::optional<Gruppeneinsparungen> kosten = Heizkosteneinsparungen(haus, n, optionen))
        werte[4] = {kosten->gesamt, ProQm(kosten->gesamt, a)};
    return werte;
}

namespace {

template <class Gruppe>
bool HatMassnahme(const Gruppe& gruppe, int n)
{
    for (const auto& bauteil : gruppe)
        if (const auto* m = MassnahmeSlot(bauteil, n); m != nullptr && !m->IstLeer())
            return true;
    return false;
}

} // namespace

std::array<bool, 6> SanierteGruppen(const Haus& haus, int n)
{
    std::array<bool, 6> gruppen{};
    gruppen[MarkeDach] = HatMassnahme(haus.m_aFlachdach, n) || HatMassnahme(haus.m_aSteildach, n);
    gruppen[MarkeDecke] = HatMassnahme(haus.m_aDecke, n);
    gruppen[MarkeWand] = HatMassnahme(haus.m_aWand, n);
    gruppen[MarkeFenster] = HatMassnahme(haus.m_aFenster, n);
    gruppen[MarkeBoden] = HatMassnahme(haus.m_aBoden, n);
    gruppen[MarkeHeizung] = haus.IstZustand(n) && n > 0 &&
                             haus.m_aHeizung[static_cast<std::size_t>(n)] != haus.m_aHeizung[0];
    return gruppen;
}

int TabDerGruppe(int gruppe)
{
    // Tabs of the variant dialog: 1 pitched roof, 2 ceiling, 3 wall, 4 floor,
    // 5 window, 6 heating.
    switch (gruppe) {
    case MarkeDach: return 1;
    case MarkeDecke: return 2;
    case MarkeWand: return 3;
    case MarkeFenster: return 5;
    case MarkeBoden: return 4;
    case MarkeHeizung: return 6;
    default: return -1;
    }
}

} // namespace zeva
