#pragma once
// The limits a project document holds a house to (see Dokumentgrenzen.h),
// apart from their checks, so that the records that must keep within them
// can see them without the house. A bound a page holds its field to stands
// here once: the page reads it, and so does the check of a document read, so
// that a project opens with every value the pages take and with none they
// refuse.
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

// The project page: the year of construction (also of the components the
// data base stores), the air change rate (1/h; its check of the page warns
// from 50 on, and keeps the value), the hours of use a day, the persons.
// The inside temperatures a heated house can be computed for (°C).
inline constexpr std::int32_t MinBaujahr = 1000;
inline constexpr std::int32_t MaxBaujahr = 2100;
inline constexpr double MaxLuftwechsel = 100;
inline constexpr double MaxNutzungszeitProTag = 24;
inline constexpr double MaxPersonenzahl = 1000;
inline constexpr double MinInnentemperatur = 0;
inline constexpr double MaxInnentemperatur = 40;
// The heights pane and the roof pane: a storey, basement, knee wall, roof
// or attic storey, or a zone's floor above the ground, in metres.
inline constexpr double MaxHoehe = 100;
// The options of the plan and the 3D view: the drawing's width (m, its
// height and the input area follow it), the grid (m), the steps of the roof
// volume and the pixel grid of the heated area.
inline constexpr double MinZeichnungsbreite = 1;
inline constexpr double MaxZeichnungsbreite = 100;
inline constexpr double MinRasterweite = 0.01;
inline constexpr double MaxRasterweite = 5;
inline constexpr std::int32_t MinDachvolumenSchritte = 5;
inline constexpr std::int32_t MaxDachvolumenSchritte = 100;
inline constexpr std::int32_t MinPixelraster = 50;
inline constexpr std::int32_t MaxPixelraster = 500;
// The U-values of a window's glazing and frame the window pages admit
// (W/(m²K)); shares and g-values are fractions up to 1, which the pages
// show as per cent.
inline constexpr double MaxUWertFenster = 1e6;
inline constexpr double MaxAnteil = 1;
// A layer of a build-up (its details page: m, W/(mK), µ) and a measure (its
// page: thickness in m, prices in EUR and EUR/m², a window measure's life in
// years).
inline constexpr double MaxSchichtdicke = 100;
inline constexpr double MaxLambda = 1000;
inline constexpr double MaxMu = 1e10;
inline constexpr double MaxMassnahmendicke = 1000;
inline constexpr double MaxPreis = 1e6;
inline constexpr double MaxLebensdauerFenster = 100;
// The heating pages (per cent and hours, as they show them): a boiler's
// annual efficiency on the lower heating value passes 100 % only by the
// condensation heat of its flue gas, which even a condensing gas boiler
// keeps well below 120 %; a distribution, a single-room heater and a loss
// stay within 100 % of what goes in; a year has 8760 hours. Anything beyond
// would save more energy than the house uses.
inline constexpr double HoechsterKesselnutzungsgrad = 120;
inline constexpr double HoechsterNutzungsgrad = 100;
inline constexpr double HoechsterVerlust = 100;
inline constexpr double HoechsteEinschaltdauer = 8760;
// The options: fuel prices (EUR/kWh), the costs of a central heating
// (EUR/m²) and of a boiler (EUR), the variants one optimiser run makes.
inline constexpr double MaxBrennstoffpreis = 10;
inline constexpr double MaxKostenZentralheizung = 1000;
inline constexpr double MaxKostenKessel = 100000;
inline constexpr std::int32_t MaxVariantenJeLauf = 25;

inline constexpr const char* MeldungStockwerke =
    "Die Zahl der Vollgeschosse lag außerhalb von 0 bis 100 und wurde begrenzt.";
inline constexpr const char* MeldungVarianten =
    "Die Zahl der Sanierungsvarianten lag außerhalb von 0 bis 30 und wurde begrenzt.";
// The message about values a reader could not take (Lesebefunde): this,
// one line per field, and the last sentence.
inline constexpr const char* MeldungNichtUebernommen = "Diese Werte des Projekts konnten nicht übernommen werden:";
inline constexpr const char* MeldungGeltendeWerte =
    "Beim Speichern werden die Werte geschrieben, die stattdessen gelten.";
// The same message about the options the profile stores as defaults.
inline constexpr const char* MeldungOptionenNichtUebernommen =
    "Diese Werte der als Standard gespeicherten Optionen konnten nicht übernommen werden:";
inline constexpr const char* MeldungOptionenGeltendeWerte =
    "Werden die Optionen wieder als Standard gespeichert, werden die Werte geschrieben, die stattdessen gelten.";

} // namespace grenzen

} // namespace zeva
