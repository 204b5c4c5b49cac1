/*
 * Works out the manual measure pages' figures without a window: the cell texts of a component row,
 * the measure a chosen data-base row gives a slot, the layers of a measure moved to the side where
 * it is used, µ and the layer text of a user-defined measure, and two tests on a variant.
 * Zeilentexte builds its number column from Zeilennummer and Tauwasserbefund. WendeAuswahlAn lets
 * SetzeOpakeSanierung fill the slot, then sets the picture, flags and price itself. Both tests
 * share templates over the component groups that count a missing slot as an empty measure. No
 * state is kept between calls.
 */
#include "renovation/ManuelleSanierung.h"

#include "model/Haus.h"
#include "model/Zahlentext.h"

#include <algorithm>
#include <cmath>

namespace zeva {

std::string Zeilennummer(int i, bool tauwasser)
{
    const int nr = i + 1;
    // Two spaces before a one-digit number, one before any other: i = 0 gives "  1", i = 11 gives
    // " 12".
    std::string text = (nr < 10 ? "  " : " ") + std::to_string(nr);
    if (tauwasser)
        text += " ##";
    return text;
}

double Tauwasserbefund(const DSBauteilOpaque* massnahme, double ohneMassnahme)
{
    // While the slot is null or empty, the row stands for the component's own build-up, so its
    // finding decides the mark.
    return massnahme != nullptr && !massnahme->IstLeer() ? massnahme->Tauwassermenge : ohneMassnahme;
}

std::array<std::string, 6> Zeilentexte(int i, const std::string& kurzname, const std::string& name,
                                       const DSBauteilOpaque* massnahme, bool mitTauwasser,
                                       double befundOhneMassnahme)
{
    std::array<std::string, 6> texte;
    // The mark needs both the group's Glaser check and a finding other than 0; a negative finding
    // marks the row too.
    texte[0] = Zeilennummer(i, mitTauwasser && Tauwasserbefund(massnahme, befundOhneMassnahme) != 0);
    texte[1] = kurzname;
    texte[2] = name;
    // An empty slot is no measure: no U-value of 0 and no price stand in
    // its row.
    if (massnahme != nullptr && !massnahme->IstLeer()) {
        texte[3] = massnahme->Name;
        texte[4] = UWerttext(massnahme->kWert);
        // In whole euros, as the variant's total counts it.
        texte[5] = Geldtext(massnahme->Preis);
    }
    return texte;
}

double Luftschichtdicke(const CDSchichtArray& schichten)
{
    double summe = 0;
    for (const DSchicht& s : schichten)
        if (s.IstLuftschicht())
            summe += s.Dicke;
    return summe;
}

void WendeAuswahlAn(DSBauteilOpaque& m, const SanZeileOpaque& zeile, std::int32_t verwendung, double flaeche,
                    std::int32_t schicht, const CDSchichtArray& schichtaufbau, bool nurGewaehlteVerwendung)
{
    // The picture is saved before the shared setter runs and put back after it, so the slot keeps
    // its picture whatever that setter writes.
    const std::string bild = m.Bitmappfad;
    // Names, texts, use, thickness and U-value with the core-fill rule that
    // every measure setting shares; prices and picture follow this dialog's
    // own rules below.
    SetzeOpakeSanierung(m, zeile, verwendung, flaeche, schicht, schichtaufbau);
    m.Bitmappfad = bild;

    // With nurGewaehlteVerwendung, only the flag of the slot's use is set to 1. The other flags
    // stay as the shared setter left them.
    if (nurGewaehlteVerwendung) {
        switch (m.Verwendung) {
        case DSBauteilOpaque::Innen: m.MoeglichInnen = 1; break;
        case DSBauteilOpaque::Aussen: m.MoeglichAussen = 1; break;
        case DSBauteilOpaque::Zwischen: m.MoeglichZwischen = 1; break;
        default: break;
        }
    } else {
        m.MoeglichInnen = zeile.Innen;
        m.MoeglichAussen = zeile.Aussen;
        m.MoeglichZwischen = zeile.Zwischen;
    }

    SanPreis preis;
    // When no price can be worked out, the measure costs 0. Otherwise, for example, 40 per m² on
    // 25 m² plus a fixed 200 gives 1200.
    if (!BerechneSanPreis(zeile, SanPreisWeg::Auswahldialog, verwendung, preis))
        preis = SanPreis{};
    m.Preisfix = preis.Preisfix;
    m.PreisProQm = preis.PreisProQm;
    m.Preis = preis.PreisProQm * flaeche + preis.Preisfix;
}

std::vector<SanierungsSchicht> SchichtenAmOrt(std::vector<SanierungsSchicht> schichten, std::int32_t verwendung)
{
    // Tells whether any layer has a position on the side that the given test accepts.
    auto hat = [&](auto seite) {
        return std::any_of(schichten.begin(), schichten.end(), [&](const SanierungsSchicht& s) { return seite(s.Position); });
    };
    // Codes 11 and up lie inside, −1 and below outside, and 0 is the fill. Codes 1 to 9 match none
    // of the three tests, so every move below leaves them as they are.
    auto innen = [](int c) { return c >= 11; };
    auto aussen = [](int c) { return c <= -1; };
    auto fuellung = [](int c) { return c == 0; };
    switch (verwendung) {
    case DSBauteilOpaque::Aussen:
        if (!hat(aussen))
            for (SanierungsSchicht& s : schichten)
                s.Position = innen(s.Position) ? 10 - s.Position : fuellung(s.Position) ? -1 : s.Position;
        break;
    case DSBauteilOpaque::Innen:
        if (!hat(innen))
            for (SanierungsSchicht& s : schichten)
                s.Position = aussen(s.Position) ? 10 - s.Position : fuellung(s.Position) ? 11 : s.Position;
        break;
    case DSBauteilOpaque::Zwischen:
        if (!hat(fuellung))
            for (SanierungsSchicht& s : schichten)
                if (s.Position == 11 || s.Position == -1) {
                    s.Position = 0;
                    break;
                }
        break;
    default: break;
    }
    return schichten;
}

std::string Ablehnungstext(const std::string& massnahme, const std::string& wort,
                           const std::vector<AbgelehnteMassnahme>& abgelehnt)
{
    const std::string text = Hindernistext(massnahme, wort, abgelehnt);
    // An empty text stays empty, so a caller can tell that nothing was refused.
    return text.empty() ? text : text + "; dort bleibt die bisherige Maßnahme.";
}

double MuAusSchichten(const std::string& schichten)
{
    // The layers as the Glaser check reads them, so that the page shows the
    // µ the check computes with.
    const std::vector<SanierungsSchicht> lagen = LeseSanierungsschichten(schichten);
    if (lagen.size() == 1)
        return lagen.front().Mu;
    // Several layers (an insulation with its vapour barrier and lining): the
    // µ of one layer of the measure's thickness that resists vapour as all
    // of them do, sd = Σ µ·d. The last layer's µ alone would give a measure
    // with a PE foil the µ of its mineral wool.
    double sd = 0;
    double dicke = 0;
    for (const SanierungsSchicht& s : lagen) {
        // Absolute values keep a negative thickness or µ from cancelling the other layers.
        // Example: a foil with µ 100 000 and d 0.0002 (sd 20) plus wool with µ 1 and d 0.2 gives
        // 20.2 / 0.2002 ≈ 100.9.
        sd += std::fabs(s.Mu * s.Dicke);
        dicke += std::fabs(s.Dicke);
    }
    const double mu = dicke > 0 ? sd / dicke : 0;
    // A result that is not finite, such as one from an infinite µ, is shown as 0.
    return std::isfinite(mu) ? mu : 0;
}

std::string EigeneSchichten(const std::string& name, int verwendungsort, double dickeCm, double uWert, double mu)
{
    // Use 0 (inside) gives code 11, use 1 (outside) gives −1, and every other value gives the fill
    // code 0.
    const int code = verwendungsort == 0 ? 11 : verwendungsort == 1 ? -1 : 0;
    const double d = dickeCm * 0.01;
    // Thickness goes from cm to m, and the conductivity is written as U·d: 12 cm at U 0.3 gives
    // 0.12 and 0.036.
    return name + "/ " + std::to_string(code) + "/ " + DoubleToKomma(d, 5) + "/ " + DoubleToKomma(uWert * d, 5) +
           "/ " + DoubleToKomma(mu, 5);
}

namespace {

template <class Gruppe>
bool GruppeWieBestand(const Gruppe& gruppe, int n)
{
    for (const auto& bauteil : gruppe) {
        const auto* neu = MassnahmeSlot(bauteil, n);
        const auto* alt = MassnahmeSlot(bauteil, 0);
        const bool neuLeer = neu == nullptr;
        const bool altLeer = alt == nullptr;
        // When one slot is missing, the other must be missing or empty to count as unchanged.
        if (neuLeer || altLeer) {
            // A slot that is missing is an empty measure.
            const auto* da = neuLeer ? alt : neu;
            if (da != nullptr && !da->IstLeer())
                return false;
            continue;
        }
        // Only the name and the price decide for opaque components; the U-value is not compared.
        if (neu->Name != alt->Name || neu->Preis != alt->Preis)
            return false;
    }
    return true;
}

template <class Gruppe>
bool GruppeGleich(const Gruppe& a, const Gruppe& b, int n)
{
    // Houses with different component counts never hold the same variant.
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto* ma = MassnahmeSlot(a[k], n);
        const auto* mb = MassnahmeSlot(b[k], n);
        // A missing slot is an empty measure.
        const bool leerA = ma == nullptr || ma->IstLeer();
        const bool leerB = mb == nullptr || mb->IstLeer();
        if (leerA != leerB)
            return false;
        // Two filled slots must be the same measure and show the same picture.
        if (!leerA && (!ma->GleicheMassnahme(*mb) || ma->Bitmappfad != mb->Bitmappfad))
            return false;
    }
    return true;
}

} // namespace

bool GleicheVariante(const Haus& a, const Haus& b, int n)
{
    // n below 1 is never a variant, and a heating slot missing in either house makes the variants
    // differ.
    if (n < 1 || static_cast<std::size_t>(n) >= a.m_aHeizung.size() ||
        static_cast<std::size_t>(n) >= b.m_aHeizung.size())
        return false;
    const DHeizung& ha = a.m_aHeizung[static_cast<std::size_t>(n)];
    const DHeizung& hb = b.m_aHeizung[static_cast<std::size_t>(n)];
    return GruppeGleich(a.m_aFlachdach, b.m_aFlachdach, n) && GruppeGleich(a.m_aSteildach, b.m_aSteildach, n) &&
           GruppeGleich(a.m_aDecke, b.m_aDecke, n) && GruppeGleich(a.m_aWand, b.m_aWand, n) &&
           GruppeGleich(a.m_aBoden, b.m_aBoden, n) && GruppeGleich(a.m_aFenster, b.m_aFenster, n) &&
           ha.IstGleich(hb) && ha.Bitmappfad == hb.Bitmappfad;
}

bool IstWieBestand(const Haus& haus, int n)
{
    // Windows are checked separately below, because for them both U-values count as well.
    if (!GruppeWieBestand(haus.m_aWand, n) || !GruppeWieBestand(haus.m_aBoden, n) ||
        !GruppeWieBestand(haus.m_aDecke, n) || !GruppeWieBestand(haus.m_aFlachdach, n) ||
        !GruppeWieBestand(haus.m_aSteildach, n))
        return false;
    for (const DFenster& fenster : haus.m_aFenster) {
        const auto* neu = MassnahmeSlot(fenster, n);
        const auto* alt = MassnahmeSlot(fenster, 0);
        if (neu == nullptr || alt == nullptr) {
            const auto* da = neu == nullptr ? alt : neu;
            if (da != nullptr && !da->IstLeer())
                return false;
            continue;
        }
        if (neu->Name != alt->Name || neu->Preis != alt->Preis || neu->kWertGlas != alt->kWertGlas ||
            neu->kWertRahmen != alt->kWertRahmen)
            return false;
    }
    // Without heating slot n, the heating is not compared, and the components decide alone.
    if (n < 0 || static_cast<std::size_t>(n) >= haus.m_aHeizung.size() || haus.m_aHeizung.size() == 0)
        return true;
    const DHeizung& h = haus.m_aHeizung[static_cast<std::size_t>(n)];
    const DHeizung& b = haus.m_aHeizung[0];
    // The annual efficiency counts as equal within 1e-12, so tiny rounding differences do not make
    // a variant differ.
    return h.Name == b.Name && h.Preis == b.Preis && std::fabs(h.Jahresnutzungsgrad - b.Jahresnutzungsgrad) < 1e-12;
}

} // namespace zeva
