#include "model/Energiebilanz.h"

#include "model/DBedarf.h"
#include "model/Haus.h"

namespace zeva {

std::array<double, 6> Energiebilanz::Gruppenbedarf() const
{
    const double f = verlustanteil;
    return {f * dach, f * decke, f * wand, f * fenster, f * boden, heizungsverlust};
}

std::optional<double> Energiebilanz::SolareNutzung() const
{
    if (!(solareGewinne > 0))
        return std::nullopt;
    return solareGewinneNutzbar / solareGewinne;
}

bool VerfahrenMitHeizung(int verfahren)
{
    return verfahren < BerechnungWSVO95;
}

Energiebilanz BilanzNachVerfahren(const DBedarf& b, int verfahren, bool heizungGueltig)
{
    Energiebilanz e;
    e.verfahren = verfahren;
    // A code below the annual balance reads as a monthly balance; a code
    // above it has none.
    e.bekannt = verfahren <= BerechnungWSVO95;
    e.mitHeizung = VerfahrenMitHeizung(verfahren);
    e.heizungGueltig = !e.mitHeizung || heizungGueltig;

    e.dach = b.Flachdachsumme + b.Steildachsumme;
    e.decke = b.Deckesumme;
    e.wand = b.Wandsumme;
    e.fenster = b.Fensterverlustsumme;
    e.boden = b.Bodensumme;
    e.lueftung = b.Lueftung;
    e.interneGewinne = b.Personen + b.Elektrizitaet;
    e.solareGewinne = b.Fenstergewinnsumme;

    if (verfahren == BerechnungWSVO95) {
        // Q = 0,9 · (Q_T + Q_L) − (Q_S + Q_I): every gain counts whole, and
        // the record holds the demand after them.
        e.verlustanteil = WsvoVerlustanteil;
        e.interneGewinneNutzbar = b.Elektrizitaet;
        e.solareGewinneNutzbar = b.Fenstergewinnsumme;
        e.heizwaermebedarf = b.Waermebedarf;
        return e;
    }
    // The monthly balances (and a code no method has, read as they are
    // stored): the gross losses, from which the usable gains come off.
    e.interneGewinneNutzbar = b.PersonenNutzbar + b.ElektrizitaetNutzbar;
    e.solareGewinneNutzbar = b.Fenstergewinnnutzbarsumme;
    if (!e.mitHeizung) {
        e.heizwaermebedarf = b.Waermebedarf;
        return e;
    }
    e.heizwaermebedarf = b.Waermebedarf - (b.Fenstergewinnnutzbarsumme + b.PersonenNutzbar + b.ElektrizitaetNutzbar);
    e.heizenergiebedarf = b.Brennstoffenergiebedarf;
    e.heizungsverlust = b.Heizungsverlust;
    return e;
}

Energiebilanz BilanzDesZustands(const Haus& haus, int n)
{
    if (!haus.IstZustand(n))
        return {};
    return BilanzNachVerfahren(haus.m_aBedarf[static_cast<std::size_t>(n)], haus.Berechnungsverfahren,
                               haus.EndenergieBerechenbar(n));
}

} // namespace zeva
