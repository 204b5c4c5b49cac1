#pragma once
// The figures that the result panes, the variant pane and the report derive
// from a building state, computed in one place so that all of them show the
// same numbers.
#include "model/DBedarf.h"
#include "model/DHeizung.h"
#include "model/Energiebilanz.h"
#include "model/Klimadaten.h"

#include <array>
#include <optional>
#include <string>

namespace zeva {

class DOptionen;
class Haus;

// ---- Heat-demand view (kWh/m²a)
//
// Single figures of the balance (Energiebilanz) of a demand record by its
// method, for the places that need one of them.

// "Heizwärmebedarf": methods 0 and 1 store the gross losses, from which the
// usable gains come off; method 2 stores the demand after gains.
double Heizwaermebedarf(const DBedarf& bedarf, int berechnungsverfahren);
// "Heizenergiebedarf": the fuel energy of methods 0 and 1; method 2 has none
// (0).
double Heizenergiebedarf(const DBedarf& bedarf, int berechnungsverfahren);
// The figure a variant saves on: the fuel energy of methods 0 and 1, the
// heat demand of method 2, which has no fuel balance.
double Endbedarf(const DBedarf& bedarf, int berechnungsverfahren);
// The usable internal and solar gains as the energy balance counts them:
// method 2 counts every gain, the monthly methods their usable share.
double NutzbareInterneGewinne(const DBedarf& bedarf, int berechnungsverfahren);
double NutzbareSolareGewinne(const DBedarf& bedarf, int berechnungsverfahren);
// The losses of the annual balance before that share, kWh/m²a: the
// transmission of every component and the ventilation.
double WsvoVerluste(const DBedarf& bedarf);
// "EnEV", "SIA 380/1", "WSVO´95"; empty for any other code.
std::string Verfahrensname(int berechnungsverfahren);

// ---- Month by month (kWh/m² per month)

// The heating energy and the heating losses of each month by the rule of
// the annual figures: the month's losses, raised as the heating raises the
// year's (by the ratio of fuel energy plus usable gains to the losses),
// less the month's usable gains; the heating losses are what the raise
// adds. The twelve months of heating energy add up to the state's annual
// figure. `tabellen` holds the state's monthly tables (a variant's come from
// a copy of the house with its measures applied, computed as the existing
// state); all zero without losses or without a finite annual figure.
struct Monatsheizung {
    Klimadaten::Monatsreihe Heizenergie{};
    Klimadaten::Monatsreihe Heizungsverlust{};
};
Monatsheizung MonatlicheHeizung(const Haus& tabellen, double brennstoffenergiebedarf);

// ---- Fuel of a heating record, as the heating pane shows it

// (The fuel's name: Brennstoffname of model/DHeizung.h.)
// "m³", "l", "kg", "kWh"; every other code "kWh".
std::string BrennstoffMengeneinheit(int brennstoff);
// Fuel quantity per m² and year in the unit of BrennstoffMengeneinheit; a
// fuel the heating record knows no factor for counts in kWh.
double BrennstoffmengeProQm(const DBedarf& bedarf, const DHeizung& heizung);
// The same for the whole house.
double BrennstoffmengeGesamt(const DBedarf& bedarf, const DHeizung& heizung, double energiebezugsflaeche);
// CO2 of the heating in kg per m² and year. A fuel without a CO2 factor
// (district heat and the other fuels of "(sonstige)", codes the program does
// not know) gives none: its CO2 is unknown, not zero, and every view shows
// "–" for it.
std::optional<double> Co2ProQm(const DBedarf& bedarf, const DHeizung& heizung);
// CO2 of the heating of the whole house in t per year; none as above.
std::optional<double> Co2Gesamt(const DBedarf& bedarf, const DHeizung& heizung, double energiebezugsflaeche);
// Heating costs in EUR per m² and year, with the options' price of the fuel.
double HeizkostenProQm(const DBedarf& bedarf, const DHeizung& heizung, const DOptionen& optionen);
// Heating costs of the whole house in EUR per year.
double HeizkostenGesamt(const DBedarf& bedarf, const DHeizung& heizung, const DOptionen& optionen,
                        double energiebezugsflaeche);

// ---- Key figures of a variant

// The CO2 of a variant's measures in t (the record holds kg).
double Co2SanierungTonnen(const DBedarf& bedarf);
// A figure of the whole house per m² of the heated area; 0 without an area.
double ProQm(double wert, double energiebezugsflaeche);

// ---- Savings of a variant by component group

// The groups in the order of the renovation details: Dach (flat and pitched
// roofs), Decke, Wand, Fenster, Boden, Heizung (the losses of the heating).
inline constexpr int AnzahlEinsparungsgruppen = 6;
static_assert(std::tuple_size_v<decltype(Energiebilanz{}.Gruppenbedarf())> == AnzahlEinsparungsgruppen);

struct Gruppeneinsparungen {
    // Each group's own change as the method counts it: the share of its
    // transmission, the windows' solar gains they let in less (used at the
    // mean share the two states use of them), the heating's losses and, in
    // money, its fuel's price; the envelope's savings of money at the mean
    // price of the two fuels.
    std::array<double, AnzahlEinsparungsgruppen> gruppen{};
    // What the variant saves as a whole.
    double gesamt = 0;
    // What the existing state needs, the figure the savings come off (0
    // where its heating gives none): the place a table rounds them at.
    double bestand = 0;
    double Gruppensumme() const;
    // What the measures change together and no group alone: the share of
    // the gains the monthly balances can use, which every measure moves.
    double Wechselwirkung() const { return gesamt - Gruppensumme(); }
};

// Computes states 0 and n of the house: demand, costs, CO2, KEA, each for 0
// then n (the heat demand as the house's method gives it). Every view of a
// variant computes it so, on a copy of the document's house, before it shows
// a figure: the stored records may belong to another method or options.
void BerechneZustaende(Haus& haus, int n, const DOptionen& optionen);

// Energy saved per year (kWh/a) of variant n against the existing state, by
// the house's method; all zero for a state the house does not have or n < 1.
Gruppeneinsparungen Energieeinsparungen(const Haus& haus, int n);
// Heating costs saved per year (EUR/a), each state at its own fuel's price;
// none under a method that gives no fuel energy ("WSVO´95"): there are no
// heating costs to save.
std::optional<Gruppeneinsparungen> Heizkosteneinsparungen(const Haus& haus, int n, const DOptionen& optionen);

// Why a method shows no fuel, no heating costs and no saving of them, in
// every place that leaves them out; empty for a method that has them.
std::string OhneBrennstoffGrund(int berechnungsverfahren);

// ---- What a variant's costs hold

// The names every page, pane and the report give the costs of variant n by
// what its cost rows hold (Haus::ArtDerKosten): full amounts keep the
// program's names; the optimiser's extra costs say so, with a note that what
// falls due anyway is not in them; a variant of both kinds says which of its
// groups hold extra costs. The figures are the same whatever the names.
struct Kostentexte {
    std::string titel;        // the figure: the calculation page's group, the detail page
    std::string kurz;         // the variant pane's field, its note in short
    std::string proTausend;   // what the saving per 1000 EUR is set against
    std::string berichtTitel; // the report's heading over the cost rows
    std::string berichtSumme; // the report's total row
    std::string hinweis;      // the note; empty for full amounts
};
Kostentexte BeschreibeKosten(const Haus& haus, int n, const DOptionen& optionen);

// ---- How a variant was made

struct ZielfunktionText {
    std::string art;          // "Manuell" or "Automatisch"
    // The criterion of an automatic variant ("Unbekannt" for a code the
    // program does not know: still a variant it did not make by hand), empty
    // for a manual one.
    std::string beschreibung;
};
// The limit is shown with German grouping, e.g. 10000 as "10.000" and 45.5
// as "45,5". A known criterion names the method its figures were worked out
// under (", berechnet nach EnEV"), since a limit of one method means another
// demand under the next; an unknown method (-1) is not named.
ZielfunktionText BeschreibeZielfunktion(int zielfunktion, double grenze, int verfahren = -1);
// The optimiser's limit (EUR or kWh/m²a) in that German number text, as the
// variant's criterion and the optimiser's messages name it.
std::string GrenzeText(double grenze);

// ---- Report

// Sum of the twelve monthly degree days of the climate tables.
double JahresGradtage(const Klimadaten& klima);

} // namespace zeva
