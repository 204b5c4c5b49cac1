#include "model/SanierungsZeile.h"

#include "model/DSBauteilOpaque.h"

namespace zeva {

SanZeileOpaque SanZeileFlachdach::AlsOpaque() const
{
    SanZeileOpaque z;
    z.ID = ID;
    z.Kategorie = Kategorie;
    z.Name = Name;
    z.Langtext = Langtext;
    z.Innen = Innen;
    z.Zwischen = Zwischen;
    z.Aussen = Aussen;
    z.Schichten = Schichten;
    z.kWert = kWert;
    z.Dicke = Dicke;
    z.Lebensdauer = Lebensdauer;
    z.Sowiesokostenfix = Sowiesokostenfix;
    z.Sowiesokosten = Sowiesokosten;
    z.Zusatzkostenfix = Zusatzkostenfix;
    z.Zusatzkosten = Zusatzkosten;
    z.KEA = KEA;
    z.CO2 = CO2;
    z.Bitmappfad = Bitmappfad;
    return z;
}

std::int32_t ErsteVerwendung(std::int32_t innen, std::int32_t zwischen, std::int32_t aussen, const Sanierungsorte& orte)
{
    if (innen != 0 && orte.Innen)
        return DSBauteilOpaque::Innen;
    if (aussen != 0 && orte.Aussen)
        return DSBauteilOpaque::Aussen;
    if (zwischen != 0 && orte.Zwischen)
        return DSBauteilOpaque::Zwischen;
    return DSBauteilOpaque::Keine;
}

bool BerechneSanPreis(const SanZeileOpaque& z, SanPreisWeg weg, std::int32_t verwendung, SanPreis& preis)
{
    if (verwendung != DSBauteilOpaque::Innen && verwendung != DSBauteilOpaque::Aussen &&
        verwendung != DSBauteilOpaque::Zwischen)
        return false;
    const double summeProQm = z.Zusatzkosten + z.Sowiesokosten;
    const double summeFix = z.Zusatzkostenfix + z.Sowiesokostenfix;

    if (weg == SanPreisWeg::Optimierer) {
        // Per m² only; an outside measure is charged without the costs that
        // arise anyway.
        preis = {verwendung, OptimiererNurMehrkosten(verwendung) ? z.Zusatzkosten : summeProQm, 0};
        return true;
    }
    // The browse dialogs: a core fill is charged without the costs that
    // arise anyway.
    if (verwendung == DSBauteilOpaque::Zwischen)
        preis = {verwendung, z.Zusatzkosten, z.Zusatzkostenfix};
    else
        preis = {verwendung, summeProQm, summeFix};
    return true;
}

bool OptimiererNurMehrkosten(std::int32_t verwendung)
{
    return verwendung == DSBauteilOpaque::Aussen;
}

double BerechneHeizkesselPreis(const SanZeileHeizkessel& zeile, bool einzelraumheizung, double zentralheizung,
                               double energiebezugsflaeche, double heizkesselTauschen)
{
    if (einzelraumheizung)
        return zeile.Preis + zentralheizung * energiebezugsflaeche;
    return zeile.Preis + heizkesselTauschen;
}

} // namespace zeva
