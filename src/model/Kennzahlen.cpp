#include "model/Kennzahlen.h"

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Notifier.h"
#include "model/Zahlentext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace zeva {

namespace {

// Quantity per kWh of fuel energy; fuels without a factor count in kWh, the
// unit the pane names for them.
double Mengenfaktor(const DHeizung& heizung)
{
    const double f = heizung.Brennstoffeinheit();
    return f > 0 ? f : 1.0;
}

// The fuel's CO2 per kWh of fuel energy; none when the fuel has no factor.
std::optional<double> Co2Faktor(const DHeizung& heizung)
{
    const double f = heizung.Co2Faktor();
    if (f > 0)
        return f;
    return std::nullopt;
}

std::string Einsetzen(std::string muster, const std::string& wert)
{
    const std::size_t p = muster.find("%s");
    if (p != std::string::npos)
        muster.replace(p, 2, wert);
    return muster;
}

} // namespace

// The limit in German number text, shortened as the figure panes shorten:
// no decimals from three integer digits on, else up to three digits.
std::string GrenzeText(double grenze)
{
    if (!std::isfinite(grenze))
        return {};
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, grenze, std::chars_format::fixed, 3);
    if (fehler != std::errc())
        return {};
    std::string text(puffer, ende);
    if (!FormatiereTausender(text, true, 3))
        return {};
    return text;
}

double Heizwaermebedarf(const DBedarf& bedarf, int berechnungsverfahren)
{
    return BilanzNachVerfahren(bedarf, berechnungsverfahren).heizwaermebedarf;
}

double Heizenergiebedarf(const DBedarf& bedarf, int berechnungsverfahren)
{
    return BilanzNachVerfahren(bedarf, berechnungsverfahren).heizenergiebedarf;
}

double Endbedarf(const DBedarf& bedarf, int berechnungsverfahren)
{
    return BilanzNachVerfahren(bedarf, berechnungsverfahren).Heizung();
}

double NutzbareInterneGewinne(const DBedarf& bedarf, int berechnungsverfahren)
{
    return BilanzNachVerfahren(bedarf, berechnungsverfahren).interneGewinneNutzbar;
}

double NutzbareSolareGewinne(const DBedarf& bedarf, int berechnungsverfahren)
{
    return BilanzNachVerfahren(bedarf, berechnungsverfahren).solareGewinneNutzbar;
}

double WsvoVerluste(const DBedarf& b)
{
    return BilanzNachVerfahren(b, BerechnungWSVO95).Verluste();
}

Monatsheizung MonatlicheHeizung(const Haus& tabellen, double brennstoffenergiebedarf)
{
    const Haus& t = tabellen;
    Monatsheizung r;
    Klimadaten::Monatsreihe verluste{};
    double verlustSumme = 0;
    double gewinnSumme = 0;
    for (std::size_t m = 0; m < 12; ++m) {
        verluste[m] = t.MonatWand[m] + t.MonatDecke[m] + t.MonatBoden[m] + t.MonatFenster[m] + t.MonatSteildach[m] +
                      t.MonatFlachdach[m] + t.MonatLueftung[m];
        verlustSumme += verluste[m];
        gewinnSumme += t.MonatSolarNutzbar[m] + t.MonatInternNutzbar[m];
    }
    if (!(verlustSumme > 0))
        return r;
    const double faktor = (brennstoffenergiebedarf + gewinnSumme) / verlustSumme;
    if (!std::isfinite(faktor))
        return r;
    for (std::size_t m = 0; m < 12; ++m) {
        r.Heizenergie[m] = faktor * verluste[m] - t.MonatSolarNutzbar[m] - t.MonatInternNutzbar[m];
        r.Heizungsverlust[m] = faktor * verluste[m] - verluste[m];
    }
    return r;
}

std::string Verfahrensname(int berechnungsverfahren)
{
    switch (berechnungsverfahren) {
    case BerechnungEnEV: return "EnEV";
    case BerechnungSIA: return "SIA 380/1";
    case BerechnungWSVO95: return "WSVO´95";
    default: return {};
    }
}

double Gruppeneinsparungen::Gruppensumme() const
{
    return std::accumulate(gruppen.begin(), gruppen.end(), 0.0);
}

namespace {

// The index of the windows and of the heating among the saving groups.
constexpr std::size_t GruppeFenster = 3;
constexpr std::size_t GruppeHeizung = AnzahlEinsparungsgruppen - 1;

// The share of the solar gains a change of them is counted at: the mean of
// what the two states use (the annual balance all of them); one state's
// alone when the other has none.
double MittlereSolareNutzung(const Energiebilanz& b0, const Energiebilanz& bn)
{
    const std::optional<double> n0 = b0.SolareNutzung();
    const std::optional<double> nn = bn.SolareNutzung();
    if (n0 && nn)
        return (*n0 + *nn) / 2;
    return n0 ? *n0 : nn.value_or(0.0);
}

// Savings with the existing state at price p0 and the variant at pn (1 and 1
// for energy).
Gruppeneinsparungen Einsparungen(const Haus& haus, int n, double p0, double pn)
{
    Gruppeneinsparungen e;
    if (n < 1 || !haus.IstZustand(n) || !haus.IstZustand(0))
        return e;
    const double f = haus.Energiebezugsflaeche;
    const Energiebilanz b0 = BilanzDesZustands(haus, 0);
    const Energiebilanz bn = BilanzDesZustands(haus, n);
    // Each group saves its own change: the share of its losses the method
    // counts, the windows also the solar gain their new glazing lets in less,
    // used at the share of the gains both states use. What the measures
    // change together, the share of the gains that can be used, is the
    // interaction.
    const auto v0 = b0.Gruppenbedarf();
    const auto vn = bn.Gruppenbedarf();
    std::array<double, AnzahlEinsparungsgruppen> energie{};
    for (std::size_t g = 0; g < energie.size(); ++g)
        energie[g] = v0[g] - vn[g];
    energie[GruppeFenster] -= MittlereSolareNutzung(b0, bn) * (b0.solareGewinne - bn.solareGewinne);
    // Money: an envelope measure saves its energy at the mean price of the
    // two fuels; what another fuel's price changes is the heating's own, as
    // the rest of the identity p0·B0 − pn·Bn = p̄·(B0 − Bn) + (p0 − pn)·B̄.
    const double preis = (p0 + pn) / 2;
    for (std::size_t g = 0; g < e.gruppen.size(); ++g)
        e.gruppen[g] = f * preis * energie[g];
    e.gruppen[GruppeHeizung] += f * (p0 - pn) * (b0.Heizung() + bn.Heizung()) / 2;
    e.gesamt = f * (p0 * b0.Heizung() - pn * bn.Heizung());
    e.bestand = f * p0 * b0.Heizung();
    // A heating that turns no heat into fuel energy has no fuel figure (the
    // pages show "–"): its losses and the fuel it would save count as no
    // saving, and the whole is what the components save.
    if (!haus.EndenergieBerechenbar(0) || !haus.EndenergieBerechenbar(n)) {
        e.gruppen[GruppeHeizung] = 0;
        e.gesamt = e.Gruppensumme();
        if (!haus.EndenergieBerechenbar(0))
            e.bestand = 0;
    }
    return e;
}

} // namespace

void BerechneZustaende(Haus& haus, int n, const DOptionen& optionen)
{
    StillerNotifier still;
    haus.BerechneBedarf(0, still);
    haus.BerechneBedarf(n, still);
    haus.BerechneKosten(0, optionen);
    haus.BerechneKosten(n, optionen);
    haus.BerechneCo2(0);
    haus.BerechneCo2(n);
    haus.BerechneKea(0);
    haus.BerechneKea(n);
}

Gruppeneinsparungen Energieeinsparungen(const Haus& haus, int n)
{
    return Einsparungen(haus, n, 1.0, 1.0);
}

std::optional<Gruppeneinsparungen> Heizkosteneinsparungen(const Haus& haus, int n, const DOptionen& optionen)
{
    if (!VerfahrenMitHeizung(haus.Berechnungsverfahren))
        return std::nullopt;
    if (n < 1 || !haus.IstZustand(n) || !haus.IstZustand(0))
        return Gruppeneinsparungen{};
    return Einsparungen(haus, n, optionen.Brennstoffpreis(haus.m_aHeizung[0].Brennstoff),
                        optionen.Brennstoffpreis(haus.m_aHeizung[static_cast<std::size_t>(n)].Brennstoff));
}

std::string OhneBrennstoffGrund(int berechnungsverfahren)
{
    if (VerfahrenMitHeizung(berechnungsverfahren))
        return {};
    const std::string name = Verfahrensname(berechnungsverfahren);
    return "Nach " + (name.empty() ? std::string("diesem Verfahren") : name) +
           " wird der Heizwärmebedarf ohne die Heizungsanlage berechnet: Es gibt keinen Brennstoffbedarf, "
           "keine Heizkosten und keine Heizkosteneinsparung.";
}

std::string BrennstoffMengeneinheit(int brennstoff)
{
    switch (brennstoff) {
    case BrennstoffGas: return "m³";
    case BrennstoffOel: return "l";
    case BrennstoffHolz: return "kg";
    default: return "kWh";
    }
}

double BrennstoffmengeProQm(const DBedarf& bedarf, const DHeizung& heizung)
{
    return bedarf.Brennstoffenergiebedarf * Mengenfaktor(heizung);
}

double BrennstoffmengeGesamt(const DBedarf& bedarf, const DHeizung& heizung, double energiebezugsflaeche)
{
    return BrennstoffmengeProQm(bedarf, heizung) * energiebezugsflaeche;
}

std::optional<double> Co2ProQm(const DBedarf& bedarf, const DHeizung& heizung)
{
    const std::optional<double> faktor = Co2Faktor(heizung);
    if (!faktor)
        return std::nullopt;
    return bedarf.Brennstoffenergiebedarf * *faktor;
}

std::optional<double> Co2Gesamt(const DBedarf& bedarf, const DHeizung& heizung, double energiebezugsflaeche)
{
    const std::optional<double> proQm = Co2ProQm(bedarf, heizung);
    if (!proQm)
        return std::nullopt;
    return *proQm * energiebezugsflaeche * 0.001;
}

double HeizkostenProQm(const DBedarf& bedarf, const DHeizung& heizung, const DOptionen& optionen)
{
    return bedarf.Brennstoffenergiebedarf * optionen.Brennstoffpreis(heizung.Brennstoff);
}

double HeizkostenGesamt(const DBedarf& bedarf, const DHeizung& heizung, const DOptionen& optionen,
                        double energiebezugsflaeche)
{
    return HeizkostenProQm(bedarf, heizung, optionen) * energiebezugsflaeche;
}

double Co2SanierungTonnen(const DBedarf& bedarf)
{
    return bedarf.GetCo2Sanierung() * 0.001;
}

double ProQm(double wert, double energiebezugsflaeche)
{
    return energiebezugsflaeche > 0 ? wert / energiebezugsflaeche : 0.0;
}

Kostentexte BeschreibeKosten(const Haus& haus, int n, const DOptionen& optionen)
{
    const std::vector<Haus::Kostenposten> zeilen = haus.Kostenzeilen(n, optionen);
    switch (Haus::ArtDerKosten(zeilen)) {
    case Kostenart::Vollkosten:
        return {"Sanierungskosten",     "Sanierungskosten",           "investierter Sanierungskosten",
                "Kosten der Sanierung", "Gesamtkosten der Sanierung", ""};
    case Kostenart::Mehrkosten:
        return {"Mehrkosten",
                "Mehrkosten (ohne Ohnehin-Kosten)",
                "Mehrkosten",
                "Mehrkosten der Sanierung",
                "Mehrkosten der Sanierung gesamt",
                "Nur Mehrkosten: ohne die Kosten, die ohnehin anfallen."};
    case Kostenart::Gemischt: break;
    }
    // The groups whose rows are extra costs, each once, in the rows' order.
    std::string gruppen;
    std::vector<Kostengruppe> genannt;
    for (const Haus::Kostenposten& p : zeilen) {
        if (!p.mehrkosten || std::find(genannt.begin(), genannt.end(), p.gruppe) != genannt.end())
            continue;
        genannt.push_back(p.gruppe);
        gruppen += (gruppen.empty() ? "" : ", ") + std::string(Kostengruppenname(p.gruppe));
    }
    return {"Sanierungskosten, teils Mehrkosten",
            "Kosten, teils Mehrkosten",
            "Sanierungskosten (teils Mehrkosten)",
            "Kosten der Sanierung, teils Mehrkosten",
            "Kosten der Sanierung gesamt, teils Mehrkosten",
            "Nur Mehrkosten, ohne die Kosten, die ohnehin anfallen: " + gruppen +
                ". Alle anderen Posten zum vollen Preis."};
}

ZielfunktionText BeschreibeZielfunktion(int zielfunktion, double grenze, int verfahren)
{
    std::string text;
    switch (zielfunktion) {
    case -1: return {"Manuell", ""};
    case 0: text = "des maximalen jährlichen Gewinns pro 1.000 EUR Mehrkosten"; break;
    case 1: text = Einsetzen("der maximalen Einsparung bei %s EUR Mehrkosten", GrenzeText(grenze)); break;
    case 2:
        text = Einsetzen("minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von %s kWh/m²a", GrenzeText(grenze));
        break;
    default: return {"Automatisch", "Unbekannt"};
    }
    const std::string name = Verfahrensname(verfahren);
    if (!name.empty())
        text += ", berechnet nach " + name;
    return {"Automatisch", text};
}

double JahresGradtage(const Klimadaten& klima)
{
    return std::accumulate(klima.Gradtage.begin(), klima.Gradtage.end(), 0.0);
}

} // namespace zeva
