#pragma once
// The energy balance of one building state as its method counts it: the
// gains, the demand and the losses, their sums and what the method leaves
// out. The three methods keep their results in the same demand record but
// mean different things by its fields (the monthly balances store the gross
// losses and the usable share of the gains beside them, the annual balance
// its demand after gains and every gain whole); this is the one place that
// reads the record by its method. The energy-balance page, the report and
// the charts all show what it gives.
#include <array>
#include <optional>

namespace zeva {

class DBedarf;
class Haus;

// The annual balance (WSVO´95) counts this share of the transmission and
// ventilation losses against the gains: Q = 0,9 · (Q_T + Q_L) − (Q_S + Q_I).
inline constexpr double WsvoVerlustanteil = 0.9;

// All figures in kWh per m² of the energy reference area and year.
struct Energiebilanz {
    int verfahren = -1;
    // A method with a balance: "EnEV", "SIA 380/1" and "WSVO´95", and a
    // code below the annual balance, read as a monthly balance; a code
    // above it has none.
    bool bekannt = false;
    // The monthly balances count the heating: its fuel energy and its
    // losses. The annual balance ends at the heat demand.
    bool mitHeizung = false;
    // A heating that turns heat into fuel energy; without one the fuel
    // energy and the heating's losses mean nothing (the pages show "–").
    bool heizungGueltig = true;

    // Gains: what falls in, and what the method counts of it.
    double interneGewinne = 0;
    double interneGewinneNutzbar = 0;
    double solareGewinne = 0;
    double solareGewinneNutzbar = 0;

    // "Heizwärmebedarf": the losses the method counts less the gains it
    // counts; below 0 when the gains exceed them (the annual balance).
    double heizwaermebedarf = 0;
    // "Heizenergiebedarf": what the heating takes in to cover the demand
    // and its own losses (the monthly balances; 0 for the annual one).
    double heizenergiebedarf = 0;
    // The heating's losses (the monthly balances); below 0 a condensing
    // heating gains.
    double heizungsverlust = 0;

    // Transmission by group and ventilation.
    double dach = 0;  // flat and pitched roofs
    double decke = 0; // ceilings under an unheated roof space
    double wand = 0;
    double fenster = 0;
    double boden = 0;
    double lueftung = 0;

    // The share of its losses the method counts against the gains: the
    // annual balance 0,9, the monthly ones all of them.
    double verlustanteil = 1;

    double DachUndDecke() const { return dach + decke; }
    double Transmission() const { return dach + decke + wand + fenster + boden; }
    // "Summe der Wärmeverluste": transmission and ventilation.
    double Verluste() const { return Transmission() + lueftung; }
    // "davon angerechnet": what the method counts of them.
    double AngerechneteVerluste() const { return verlustanteil * Verluste(); }
    // The losses the method does not count (the annual balance's tenth).
    double NichtAngerechneteVerluste() const { return Verluste() - AngerechneteVerluste(); }

    // What the heating has to bring in: the monthly balances' fuel energy,
    // the annual balance's heat demand.
    double Heizung() const { return mitHeizung ? heizenergiebedarf : heizwaermebedarf; }

    // The part of the demand each saving group stands for, as the method
    // counts it, in the order of the renovation details: roofs, ceilings,
    // walls, windows, floors, the heating's losses. The annual balance
    // counts its share of each loss, the monthly balances the losses whole.
    // The windows' solar gains are not in it: what a window's change of
    // them saves depends on the share of them both states use
    // (SolareNutzung).
    std::array<double, 6> Gruppenbedarf() const;

    // The share of its solar gains the balance uses: the annual balance all
    // of them, the monthly ones what their utilisation leaves; none without
    // solar gains.
    std::optional<double> SolareNutzung() const;
};

// Whether a method balances a heating, with a fuel energy, its costs and
// their savings: the monthly balances (and a code below the annual
// balance, read as one); "WSVO´95" ends at the heat demand.
bool VerfahrenMitHeizung(int verfahren);

// The balance of a demand record computed by the method `verfahren`;
// `heizungGueltig` whether its heating gives a fuel figure.
Energiebilanz BilanzNachVerfahren(const DBedarf& bedarf, int verfahren, bool heizungGueltig = true);
// The balance of state n of the house by the house's method, as its demand
// record holds it (nothing is computed); an empty balance for a state the
// house does not have.
Energiebilanz BilanzDesZustands(const Haus& haus, int n);

} // namespace zeva
