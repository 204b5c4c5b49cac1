/*
 * Turns what the project, heating and window pages hold into what the house stores: electricity
 * gains per area, a climate zone from a list entry, checks of the boiler against the demand, a new
 * house's heating, a boiler's annual efficiency from its losses, and the planes of a carrier's
 * windows. The functions share no state; only KesselnutzungsgradAusVerlusten and
 * SetzeFensterPlanes write into the records they are given.
 */
#include "model/Eingabehilfen.h"

#include "model/Einheiten.h"
#include "model/Klimadaten.h"
#include "model/Zahlentext.h"

#include <vector>

namespace zeva {

double ElektrizitaetAusStromverbrauch(double stromverbrauchKWh, double nutzflaeche)
{
    // Example: 4500 kWh on 150 m² are 30 kWh/m², times MJProKWh (3.6) 108 MJ/m².
    return nutzflaeche >= 1 ? stromverbrauchKWh / nutzflaeche * MJProKWh : 0.0;
}

int KlimazoneAusAuswahl(int eintrag)
{
    return eintrag == 0 ? KlimazoneDIN4108 : eintrag;
}

bool KesselDecktWaermebedarf(double waermebilanzMJ, const DHeizung& heizung)
{
    // Written as a negation so that a NaN on either side counts as covered and the page asks
    // nothing.
    return !(waermebilanzMJ > heizung.Nennwaermeleistung * heizung.Bereitschaftszeit * MJProKWh);
}

bool KesselDecktNormwaermebedarf(double normwaermebedarfKW, const DHeizung& heizung)
{
    return !(normwaermebedarfKW > heizung.Nennwaermeleistung);
}

void SetzeNeubauheizung(DHeizung& heizung)
{
    const Verteilungsart& art = Verteilungsarten[VerteilungZentralheizung];
    heizung.Einzelheiz = 0;
    heizung.Heizungsverteilung = art.text;
    heizung.Verteilungsnutzungsgrad = art.prozent * 0.01;
}

bool KesselkennwerteBrauchbar(const Kesselkennwerte& k)
{
    return KesselfelderBrauchbar(k.nennleistung, k.einschaltdauer, k.abgasverlust, k.strahlungsverlust,
                                 k.bereitschaftsverlust, k.verteilungsnutzungsgrad);
}

std::optional<double> KesselnutzungsgradAusVerlusten(double q, const Kesselkennwerte& k, DHeizung& heizung)
{
    if (!KesselkennwerteBrauchbar(k))
        return std::nullopt;
    // As a negation, a NaN product or q also gives nothing.
    if (!(k.nennleistung * k.einschaltdauer * MJProKWh > q))
        return std::nullopt;
    if (k.abgasverlust == 0 && k.strahlungsverlust == 0 && k.bereitschaftsverlust == 0)
        return std::nullopt;
    // The heating is written only once every check has passed, so a result of nothing leaves it as
    // it was.
    heizung.Abgasverlust = k.abgasverlust * 0.01;
    heizung.Strahlungsverlust = k.strahlungsverlust * 0.01;
    heizung.Bereitschaftsverlust = k.bereitschaftsverlust * 0.01;
    heizung.Nennwaermeleistung = k.nennleistung;
    heizung.Bereitschaftszeit = k.einschaltdauer;
    heizung.Einzelheiz = 0;
    heizung.Verteilungsnutzungsgrad = k.verteilungsnutzungsgrad * 0.01;
    return RundeSignifikant(heizung.BerechneEndenergie(q) * 100, 4);
}

bool SetzeFensterPlanes(const Plane& traeger, std::span<DFenster* const> fenster,
                        std::span<const std::int32_t> belegteIDs)
{
    bool alle = true;
    // The IDs taken in this loop are added here, so no two windows of the call share one.
    std::vector<std::int32_t> vergeben(belegteIDs.begin(), belegteIDs.end());
    for (std::size_t n = 0; n < fenster.size(); ++n) {
        Plane& p = fenster[n]->m_plane;
        p.SetzeRechteck(fenster[n]->Flaeche);
        p.Traeger1ID = traeger.Traeger1ID;
        p.Traeger2ID = traeger.ID;
        p.GaubenID = traeger.GaubenID;
        p.FassadenID = traeger.FassadenID;
        if (const auto id = FensterPlaneID(traeger.ID, static_cast<int>(n), vergeben)) {
            p.ID = *id;
            vergeben.push_back(*id);
        } else {
            // This window already has its new rectangle and carrier IDs; only its ID stays the old
            // one, and the loop goes on.
            alle = false;
        }
    }
    return alle;
}

} // namespace zeva
