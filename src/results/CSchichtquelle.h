#pragma once
// Where the Glaser check gets its layer build-up from: a component as it would
// be after a renovation measure. The measure pages implement it with their
// pairs of component records; the check itself knows no component record.
#include "model/DSchicht.h"
#include "results/SanierungsSchicht.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

// The values of one layer that the Glaser check reads.
struct GlaserSchicht {
    std::string Name; // "Luftschicht" marks an air layer, "Hinterlüftung" a rear ventilation
    double Dicke = 0;  // m
    double Lambda = 0; // W/(m·K)
    double Mu = 0;     // water-vapour diffusion resistance factor
};

class CSchichtquelle {
public:
    virtual ~CSchichtquelle() = default;

    // The current build-up, innermost layer first. None in the base.
    virtual std::vector<GlaserSchicht> HoleSchichtaufbau() const { return {}; }

    // Makes the build-up the existing component's layers with the measure's
    // layers placed into it (PlatziereSanierungsschichten). False when a
    // core fill found no air layer to fill, so that the check can say it
    // judged the build-up without it. Nothing in the base.
    virtual bool UebernehmeSanierungsschichten(const std::vector<SanierungsSchicht>& schichten)
    {
        (void)schichten;
        return true;
    }
};

// One change of a build-up: the measure layer `Schicht` (index into the
// measure's list) goes to position `Index` of the list as it is at that
// moment; with `Ersetzen` it takes the place of the layer there.
struct SchichtEinfuegung {
    std::size_t Index = 0;
    std::size_t Schicht = 0;
    bool Ersetzen = false;
};

struct SanierungsPlatzierung {
    std::vector<SchichtEinfuegung> Einfuegungen;
    // A core fill (code 0) that found no air layer and stays out.
    bool FuellungOhneLuftschicht = false;
};

// The changes, to be applied in order, that place the measure layers into a
// build-up of `anzahl` layers by their placement codes. A core fill (code 0)
// takes the place of the build-up's first air layer (`luftschicht`, its
// index; none: the fill stays out), as the variant's U-value puts it there.
// Then the series are taken in the order 1, 2, …; −1, −2, …; 9, 8, …; 11,
// 12, …; each stops at the first code no layer carries. Of several layers
// with one code only the first is placed, no code is placed twice, and code
// 10 never. A position that lies outside the list at that moment goes to
// the list's nearer end. A build-up with a rear ventilation
// (`hinterlueftung`, the index of its first) ends there for the measure as
// it does for heat and vapour: the outside codes count from it, so an
// outside measure goes under the ventilated covering, and nothing goes
// beyond it.
SanierungsPlatzierung PlatziereSanierungsschichten(std::size_t anzahl, const std::vector<SanierungsSchicht>& schichten,
                                                   std::optional<std::size_t> luftschicht = std::nullopt,
                                                   std::optional<std::size_t> hinterlueftung = std::nullopt);

// The index of the first layer named exactly `name` of a list whose
// elements have a Name.
template <class Liste>
std::optional<std::size_t> ErsteSchichtNamens(const Liste& liste, std::string_view name)
{
    std::size_t i = 0;
    for (const auto& s : liste) {
        if (s.Name == name)
            return i;
        ++i;
    }
    return std::nullopt;
}
template <class Liste>
std::optional<std::size_t> ErsteLuftschicht(const Liste& liste)
{
    return ErsteSchichtNamens(liste, DSchicht::NameLuftschicht);
}
template <class Liste>
std::optional<std::size_t> ErsteHinterlueftung(const Liste& liste)
{
    return ErsteSchichtNamens(liste, DSchicht::NameHinterlueftung);
}

// Applies the placement to a list with insert(iterator, value); `erzeuge`
// makes the list's element from a measure layer. False when a core fill
// found no air layer.
template <class Liste, class Erzeuge>
bool FuegeSanierungsschichtenEin(Liste& liste, const std::vector<SanierungsSchicht>& schichten, Erzeuge erzeuge)
{
    const SanierungsPlatzierung p =
        PlatziereSanierungsschichten(liste.size(), schichten, ErsteLuftschicht(liste), ErsteHinterlueftung(liste));
    for (const SchichtEinfuegung& e : p.Einfuegungen) {
        const auto stelle = std::next(liste.begin(), static_cast<std::ptrdiff_t>(e.Index));
        if (e.Ersetzen)
            *stelle = erzeuge(schichten[e.Schicht]);
        else
            liste.insert(stelle, erzeuge(schichten[e.Schicht]));
    }
    return !p.FuellungOhneLuftschicht;
}

} // namespace zeva
