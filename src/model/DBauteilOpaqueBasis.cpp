#include "model/DBauteilOpaqueBasis.h"

#include <algorithm>
#include <utility>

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

std::string Nummernfolge(std::vector<int> nummern)
{
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    std::string text;
    for (std::size_t i = 0; i < nummern.size();) {
        std::size_t j = i;
        while (j + 1 < nummern.size() && nummern[j + 1] == nummern[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        if (j - i >= 2) {
            text += std::to_string(nummern[i]) + " - " + std::to_string(nummern[j]);
            i = j + 1;
        } else {
            text += std::to_string(nummern[i]);
            ++i;
        }
    }
    return text;
}

std::string Hindernistext(const std::string& massnahme, const std::string& wort,
                          const std::vector<AbgelehnteMassnahme>& abgelehnt)
{
    // One clause per reason, in the order of the reasons.
    const std::pair<Massnahmenhindernis, const char*> gruende[] = {
        {Massnahmenhindernis::Grenzen, "ist nach den Angaben „Sanierung möglich“ nicht erlaubt für %w Nr. %n"},
        {Massnahmenhindernis::Kaltdach,
         "ist eine Maßnahme für Warmdächer und nicht für %w Nr. %n (Kaltdach: außerhalb der belüfteten Luftschicht "
         "bringt keine Schicht etwas)"},
        {Massnahmenhindernis::Warmdach, "ist eine Maßnahme für Kaltdächer und nicht für %w Nr. %n (Warmdach)"},
        {Massnahmenhindernis::Erdreich, "wird von unten aufgebracht und ist nicht möglich für %w Nr. %n (auf dem Erdreich)"},
        {Massnahmenhindernis::Nachbargebaeude,
         "wird außen aufgebracht und ist nicht möglich für %w Nr. %n (an einem beheizten Nachbargebäude)"},
        {Massnahmenhindernis::KeinePerimeterdaemmung,
         "ist keine Perimeterdämmung und außen nicht möglich für %w Nr. %n (am Erdreich)"},
        {Massnahmenhindernis::Perimeterdaemmung,
         "ist eine Perimeterdämmung für Bauteile am Erdreich und nicht für %w Nr. %n"},
    };
    std::string text;
    for (const auto& [grund, satz] : gruende) {
        std::vector<int> nummern;
        for (const AbgelehnteMassnahme& a : abgelehnt)
            if (a.grund == grund)
                nummern.push_back(a.nummer);
        if (nummern.empty())
            continue;
        std::string teil = satz;
        teil.replace(teil.find("%w"), 2, wort);
        teil.replace(teil.find("%n"), 2, Nummernfolge(nummern));
        text += (text.empty() ? "" : "; ") + ("„" + massnahme + "“ ") + teil;
    }
    return text;
}

} // namespace zeva
