#pragma once
// What the manual measure pages of a renovation variant work out without a
// window: the texts of a component row, the measure a chosen data-base row
// gives a component, µ of a measure's layer text, the layer text of a measure
// the user defines, the test whether a variant still equals the existing
// building, and the layer source the Glaser check reads for the three groups
// that have one. Plain C++, no Qt.
#include "model/DBauteilOpaqueBasis.h"
#include "model/DFlachdach.h"
#include "model/DSteildach.h"
#include "model/DWand.h"
#include "model/SanierungsZeile.h"
#include "results/CSchichtquelle.h"

#include <array>
#include <string>
#include <vector>

namespace zeva {

class Haus;

// The measure of state n of a component, or null when the component has no
// such slot (a damaged document).
template <class B>
auto* MassnahmeSlot(B& bauteil, int n)
{
    using Zeiger = decltype(&bauteil.m_aSan[0]);
    if (n < 0 || static_cast<std::size_t>(n) >= bauteil.m_aSan.size())
        return Zeiger{nullptr};
    return &bauteil.m_aSan[static_cast<std::size_t>(n)];
}

// Column "Nr." of row i (0-based): the number right-aligned in three places,
// " ##" after it when the measure lets condensate form.
std::string Zeilennummer(int i, bool tauwasser);

// The Glaser result a component row stands for: its measure's stored
// result, or, while the slot holds no measure, what the check found for the
// component's own build-up (`ohneMassnahme`). Every value but 0 marks the
// row, and the tab of a group with a marked row.
double Tauwasserbefund(const DSBauteilOpaque* massnahme, double ohneMassnahme);

// The six cell texts of a component row with its measure (none: empty
// measure texts): number, short name, name, the measure's name, U-value (UWerttext) and
// price in whole euros (Geldtext); the condensate mark (Tauwasserbefund)
// only where the group has a Glaser check.
std::array<std::string, 6> Zeilentexte(int i, const std::string& kurzname, const std::string& name,
                                       const DSBauteilOpaque* massnahme, bool mitTauwasser,
                                       double befundOhneMassnahme = 0);

// The summed thickness of the layers named exactly "Luftschicht".
double Luftschichtdicke(const CDSchichtArray& schichten);

// Gives measure m the chosen row used at `verwendung` (the component's
// OrtDerMassnahme): name, texts, life, layers, use, the row's flags (or,
// with nurGewaehlteVerwendung, only the use's), the browse dialog's price of
// that use on the area, thickness and U-value with the core-fill rule, CO2
// and KEA. The condensate of the last Glaser check and the picture stay. No
// use (-1) keeps the use the slot had, at no price.
void WendeAuswahlAn(DSBauteilOpaque& m, const SanZeileOpaque& zeile, std::int32_t verwendung, double flaeche,
                    std::int32_t schicht, const CDSchichtArray& schichtaufbau, bool nurGewaehlteVerwendung);

// The layers of a measure where it is used: a layer text written for one
// side of the build-up goes to the side of the use when it has no layer
// there. Used outside, the inside codes 11, 12, … become −1, −2, … (the
// same distance from the existing layers) and a fill (0) −1; used inside,
// the other way round and a fill 11; used as a core fill, the layer next to
// the existing ones (11 or −1) becomes the fill (0). Codes 1 to 9 and any
// other use leave the layers as they are.
std::vector<SanierungsSchicht> SchichtenAmOrt(std::vector<SanierungsSchicht> schichten, std::int32_t verwendung);

// The text that names the components a measure chosen by hand did not go
// onto and why (Hindernistext), then "; dort bleibt die bisherige
// Maßnahme.". Empty when the list is.
std::string Ablehnungstext(const std::string& massnahme, const std::string& wort,
                           const std::vector<AbgelehnteMassnahme>& abgelehnt);

// µ of a measure, from its layer text read as the Glaser check reads it: the
// layer's µ for a measure of one layer; for several the µ that gives the
// measure's thickness their summed sd = Σ µ·d (Σ µ·d / Σ d), so a PE foil
// counts with its µ of 100 000; 0 without layers or thickness.
double MuAusSchichten(const std::string& schichten);

// The layer text of a measure the user defines: one layer with the placement
// code of the use (0 inside: 11, 1 outside: -1, otherwise 0), thickness in m,
// conductivity U·d and µ.
std::string EigeneSchichten(const std::string& name, int verwendungsort, double dickeCm, double uWert, double mu);

// Variant n of the house still equals the existing building: every
// component's measure n as its measure 0 (opaque: name and price; windows:
// name, price and both U-values), the heating n as heating 0 (name, price,
// annual efficiency within 1e-12). A missing slot counts as empty.
bool IstWieBestand(const Haus& haus, int n);

// Variant n is the same renovation in both houses: every component has the
// same measure (or none) by what defines a measure and by its picture, and
// the heating records are equal. What a variant dialog holds against the
// project's variant: only a change the user made differs.
bool GleicheVariante(const Haus& a, const Haus& b, int n);

// The layer source of the Glaser check on one component of a group: the
// component as it exists, and a working copy into which the measure's
// placed layers go.
template <class T>
class CSanPaar : public CSchichtquelle {
public:
    // The component as it exists, and the use of the measure whose layers
    // come (SchichtenAmOrt).
    void SetzeBauteil(const T& bauteil, std::int32_t verwendung = DSBauteilOpaque::Keine)
    {
        m_Saniert = T();
        m_Bestand = bauteil;
        m_Verwendung = verwendung;
    }

    std::vector<GlaserSchicht> HoleSchichtaufbau() const override
    {
        std::vector<GlaserSchicht> aufbau;
        for (const DSchicht& s : m_Saniert.m_Schichtaufbau)
            aufbau.push_back(GlaserSchicht{s.Name, s.Dicke, s.Lambda, s.Mu});
        return aufbau;
    }

    bool UebernehmeSanierungsschichten(const std::vector<SanierungsSchicht>& text) override
    {
        const std::vector<SanierungsSchicht> schichten = SchichtenAmOrt(text, m_Verwendung);
        m_Saniert = m_Bestand;
        CDSchichtArray& aufbau = m_Saniert.m_Schichtaufbau;
        const SanierungsPlatzierung p =
            PlatziereSanierungsschichten(aufbau.size(), schichten, ErsteLuftschicht(aufbau), ErsteHinterlueftung(aufbau));
        for (const SchichtEinfuegung& e : p.Einfuegungen) {
            const SanierungsSchicht& q = schichten[e.Schicht];
            DSchicht s;
            s.Name = q.Name;
            s.Dicke = q.Dicke;
            s.Lambda = q.Lambda;
            s.Mu = q.Mu;
            if (e.Ersetzen)
                aufbau[e.Index] = s;
            else
                aufbau.InsertAt(e.Index, s);
        }
        return !p.FuellungOhneLuftschicht;
    }

    const T& Saniert() const { return m_Saniert; }

private:
    T m_Saniert;
    T m_Bestand;
    std::int32_t m_Verwendung = DSBauteilOpaque::Keine;
};

using CFlachdachSanPaar = CSanPaar<DFlachdach>;
using CSteildachSanPaar = CSanPaar<DSteildach>;
using CWandSanPaar = CSanPaar<DWand>;

} // namespace zeva
