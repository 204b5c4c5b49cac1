#pragma once
// The limits a project document holds a house to (see Dokumentgrenzen.h),
// apart from their checks, so that the records that must keep within them
// can see them without the house.
#include <cstddef>
#include <cstdint>

namespace zeva {

namespace grenzen {

// Full storeys of a zone (and of the house): the storey is a two-digit group
// of every wall's plane ID, so storeys 0 to 99 are all a house can have.
inline constexpr std::int32_t MaxStockwerke = 100;
// Renovation variants of a house: the dialog that deletes a variant takes the
// numbers 1 to 30, and one optimiser run adds at most 25; a variant the
// program cannot address is one it does not make.
inline constexpr std::int32_t MaxVarianten = 30;
// Roofs and dormers of a house. Far beyond any building drawn on the plan,
// and low enough that the work done pairwise between roofs (junctions,
// neighbouring faces) stays well below a second.
inline constexpr std::size_t MaxDaecher = 100;
inline constexpr std::size_t MaxGauben = 100;
// Every length and coordinate (metres or drawing units), area and volume.
inline constexpr double MaxLaenge = 1e5;    // m
inline constexpr double MaxFlaeche = 1e10;  // m²
inline constexpr double MaxVolumen = 1e15;  // m³

// The air change rate the project page admits (1/h; its check of the page
// warns from 50 on, and keeps the value), and the inside temperatures a
// heated house can be computed for (°C).
inline constexpr double MaxLuftwechsel = 100;
inline constexpr double MinInnentemperatur = 0;
inline constexpr double MaxInnentemperatur = 40;
// The U-values of a window's glazing and frame the window pages admit
// (W/(m²K)).
inline constexpr double MaxUWertFenster = 1e6;

inline constexpr const char* MeldungStockwerke =
    "Die Zahl der Vollgeschosse lag außerhalb von 0 bis 100 und wurde begrenzt.";
inline constexpr const char* MeldungVarianten =
    "Die Zahl der Sanierungsvarianten lag außerhalb von 0 bis 30 und wurde begrenzt.";
// The message about values a reader could not take (Lesebefunde): this,
// one line per field, and the last sentence.
inline constexpr const char* MeldungNichtUebernommen = "Diese Werte des Projekts konnten nicht übernommen werden:";
inline constexpr const char* MeldungGeltendeWerte =
    "Beim Speichern werden die Werte geschrieben, die stattdessen gelten.";

} // namespace grenzen

} // namespace zeva
