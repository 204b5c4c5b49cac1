#pragma once
// What the heating pages accept, one rule for the existing heating's page
// and the variant dialog's; the bounds themselves stand in Grenzwerte.h.
#include "model/Grenzwerte.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeva {

using grenzen::HoechsteEinschaltdauer;
using grenzen::HoechsterKesselnutzungsgrad;
using grenzen::HoechsterNutzungsgrad;
using grenzen::HoechsterVerlust;

// Whether a boiler's fields can give an annual efficiency at all, before
// the heat balance is asked: distribution above 1 % and at most 100 %, each
// loss from 0 to 100 %, power above 0.1 kW and 0 to 8760 hours. Per cent,
// kW and hours as the pages show them.
inline bool KesselfelderBrauchbar(double nennleistung, double einschaltdauer, double abgas, double strahlung,
                                  double bereitschaft, double verteilung)
{
    const auto verlust = [](double x) { return x >= 0 && x <= HoechsterVerlust; };
    return verteilung > 1 && verteilung <= HoechsterNutzungsgrad && verlust(abgas) && verlust(strahlung) &&
           verlust(bereitschaft) && nennleistung > 0.1 && einschaltdauer >= 0 &&
           einschaltdauer <= HoechsteEinschaltdauer;
}

// The power both heating pages show as required beside a boiler's power:
// the standard heat load (kW) rounded up to whole kW, as "kW (Erforderlich:
// 21 kW)" behind the power's field. No load, or none that can be computed,
// requires nothing.
inline int ErforderlicheLeistung(double normwaermebedarfKW)
{
    if (!(normwaermebedarfKW > 0))
        return 0;
    return static_cast<int>(std::min(std::ceil(normwaermebedarfKW), 1e9));
}

inline std::string ErforderlichText(int erforderlich)
{
    return "kW (Erforderlich: " + std::to_string(erforderlich) + " kW)";
}

// Whether a boiler's power (kW) lies below the power shown as required: the
// pages then say so beside both figures, and the boiler keeps its power.
inline bool LeistungUnterErforderlicher(double nennleistung, int erforderlich)
{
    return nennleistung < erforderlich;
}
inline constexpr const char* HinweisLeistungZuKlein = "Die Nennleistung liegt unter der erforderlichen Leistung.";

} // namespace zeva
