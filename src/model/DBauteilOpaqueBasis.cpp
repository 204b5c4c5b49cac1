#include "model/DBauteilOpaqueBasis.h"

namespace zeva {

bool SetzeOpakeSanierung(DSBauteilOpaque& m, const SanZeileOpaque& zeile, std::int32_t verwendung, double flaeche,
                         std::int32_t schicht, const CDSchichtArray& schichtaufbau)
{
    m.Name = zeile.Name;
    m.Langtext = zeile.Langtext;
    m.Lebensdauer = zeile.Lebensdauer;
    m.Bitmappfad = zeile.Bitmappfad;
    m.Schichten = zeile.Schichten;

    // No use keeps the use and price the slot had.
    SanPreis preis;
    if (BerechneSanPreis(zeile, SanPreisWeg::Optimierer, verwendung, preis)) {
        m.Verwendung = preis.Verwendung;
        m.PreisProQm = preis.PreisProQm;
    }
    m.Preis = m.PreisProQm * flaeche;

    bool ergebnis = true;
    // A core fill fills the component's own cavities: the thickness is that
    // of its air layers, and the fill material's conductivity (row U-value
    // times row thickness) is spread over it. A row made for the core and
    // another place that is used at the other place is no fill there.
    if (verwendung == DSBauteilOpaque::Zwischen && schicht == 1) {
        double hohlraum = 0;
        for (const DSchicht& s : schichtaufbau)
            if (s.IstLuftschicht())
                hohlraum += s.Dicke;
        m.Dicke = hohlraum;
        if (hohlraum > 1e-8) {
            m.kWert = zeile.kWert * zeile.Dicke / hohlraum;
        } else {
            // No cavity: as if it were 1e-8 m thick. Applying a measure
            // without thickness changes nothing, so the value does no harm.
            m.kWert = zeile.Dicke * zeile.kWert * 1e8;
            ergebnis = false;
        }
    } else {
        m.Dicke = zeile.Dicke;
        m.kWert = zeile.kWert;
    }

    m.Kea = zeile.KEA;
    m.Co2 = zeile.CO2;
    return ergebnis;
}

} // namespace zeva
