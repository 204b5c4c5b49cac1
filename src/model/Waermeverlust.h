#pragma once
// Whether heat leaves the house through a component: the one rule the heat
// balances, the standard heat load and the automatic renovation go by. A
// wall or floor against a heated room and a ceiling under one lose nothing,
// nor does a border kind the program does not know; roofs and windows
// always border the outside. How much a losing component loses is each
// method's own business.
#include "model/DBoden.h"
#include "model/DDecke.h"
#include "model/DWand.h"

#include <cstdint>
#include <type_traits>

namespace zeva {

// The border kinds the editors' lists offer: walls, floors and a zone's
// surroundings 0 to 6, ceilings 0 to 4.
inline constexpr std::int32_t AnzahlGrenzartenWandBoden = 7;
inline constexpr std::int32_t AnzahlGrenzartenDecke = 5;

// Walls and floors: 0 "Außenluft", 2 "Erdreich" and 3 to 6 "unbeheizt +
// 2°C" to "+ 8°C" lose heat; 1 "beheizt" does not.
constexpr bool WandVerliertWaerme(std::int32_t angrenzung)
{
    return angrenzung == 0 || (angrenzung >= 2 && angrenzung <= 6);
}

// Ceilings: 1 to 4 "unbeheizt + 2°C" to "+ 8°C" lose heat; 0 "beheizt"
// does not.
constexpr bool DeckeVerliertWaerme(std::int32_t angrenzung)
{
    return angrenzung >= 1 && angrenzung <= 4;
}

// The border of a floor over an unheated basement: "unbeheizt + 2°C" to
// "+ 8°C" as the user chose for the default floor; any other choice cannot
// lie over such a basement and gives "unbeheizt + 8°C".
constexpr std::int32_t BodenUeberUnbeheiztemKeller(std::int32_t gewaehlt)
{
    return gewaehlt >= 3 && gewaehlt <= 6 ? gewaehlt : 6;
}

// The border of a floor as the basement below it allows: without a basement
// (height 0) the floor lies on the ground, and over a heated basement the
// floor that loses heat is the basement's own, on the ground as well; over
// an unheated basement it is the user's choice (BodenUeberUnbeheiztemKeller).
constexpr std::int32_t BodenAngrenzung(std::int32_t gewaehlt, bool kellerBeheizt, double kellerhoehe)
{
    return kellerhoehe == 0 || kellerBeheizt ? 2 : BodenUeberUnbeheiztemKeller(gewaehlt);
}

// Whether the basement leaves room to work on the floor above it from below:
// not when it is heated or lower than 1 m (no basement at all included).
constexpr bool KellerLaesstArbeitVonUntenZu(bool beheizt, double kellerhoehe)
{
    return !(beheizt || kellerhoehe < 1.0);
}

// The border of a ceiling under a roof space, which is never heated: the
// user's choice for the default ceiling when it is one of the unheated
// borders, else "unbeheizt + 4°C".
constexpr std::int32_t DeckeUnterDachraum(std::int32_t gewaehlt)
{
    return DeckeVerliertWaerme(gewaehlt) ? gewaehlt : 2;
}

template <class B>
bool VerliertWaerme(const B& bauteil)
{
    if constexpr (std::is_same_v<B, DWand> || std::is_same_v<B, DBoden>)
        return WandVerliertWaerme(bauteil.Zone);
    else if constexpr (std::is_same_v<B, DDecke>)
        return DeckeVerliertWaerme(bauteil.Zone);
    else
        return true;
}

} // namespace zeva
