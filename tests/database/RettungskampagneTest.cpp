// The recovery of a damaged copy judged by a bounded run of the damage
// campaign (tools/rettungskampagne): copies of both shipped templates with
// the user's entries in every table, damaged at random by seed, each kind of
// damage on each copy alike, opened as a start opens them. No entry is
// carried that is not as the user stored it, and none is lost while every
// page of it was whole; the run is the same at every start.
#include "Rettungskampagne.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zeva {
namespace {

namespace fs = std::filesystem;
using rettung::Befund;
using rettung::Schadensart;

std::string Beschreibung(std::uint64_t saat, const Befund& b)
{
    std::string text = "Saat " + std::to_string(saat) + ", " + b.datei + ", " + rettung::NameDer(b.art) + ": " +
                       b.schaden + "\n" + b.meldung;
    for (const auto& e : b.einzelheiten)
        text += "\n  " + e;
    return text;
}

int Unbemerkt(const Befund& b)
{
    int n = 0;
    for (const auto& [name, anzahl] : b.unbemerkt)
        n += anzahl;
    return n;
}

TEST(Rettungskampagne, SeededDamagesCarryNothingForeignAndLoseNoWholeEntry)
{
    const fs::path ordner = test::ProcessTempDir() / "rettungskampagne";
    rettung::Rettungskampagne kampagne(ordner, ZEVA_BUILT_DB_DIR);
    const auto eintraege = kampagne.Eintraege();
    ASSERT_EQ(eintraege.size(), 2U);
    for (const auto& [datei, anzahl] : eintraege)
        EXPECT_GT(anzahl, 15) << datei;

    // 30 damages of each kind, 15 on each copy (a kind the renovation
    // copy offers nothing to, the owner of a template layer, takes the
    // other copy).
    constexpr int JeArt = 30;
    constexpr std::uint64_t Schaeden = JeArt * rettung::AnzahlSchadensarten;
    struct Summe {
        int schaeden = 0;
        int bemerkt = 0;
        int eintraege = 0;
        int gleich = 0;
        int verloren = 0;
    };
    std::array<Summe, rettung::AnzahlSchadensarten> je{};
    for (std::uint64_t saat = 1; saat <= Schaeden; ++saat) {
        const Befund b = kampagne.Beschaedige(saat);
        EXPECT_EQ(b.fremd, 0) << Beschreibung(saat, b);
        EXPECT_EQ(b.verlorenGanz, 0) << Beschreibung(saat, b);
        EXPECT_TRUE(b.inGebrauch) << Beschreibung(saat, b);
        // The judge accounts for every entry once.
        EXPECT_EQ(b.gleich + b.verloren + b.verlorenGanz + b.strittig + Unbemerkt(b), b.eintraege)
            << Beschreibung(saat, b);
        Summe& s = je[static_cast<std::size_t>(b.art)];
        ++s.schaeden;
        s.bemerkt += b.bemerkt ? 1 : 0;
        s.eintraege += b.eintraege;
        s.gleich += b.gleich;
        s.verloren += b.verloren;
    }

    // Every kind was tried, found by the start and cost entries, but for a
    // changed page count, which costs none, and a template layer's owner
    // flipped onto a build-up of the user's, which costs none where the
    // template's rows tell it; a flipped bit in a text passes the start's
    // check unseen.
    for (int a = 0; a < rettung::AnzahlSchadensarten; ++a) {
        const auto art = static_cast<Schadensart>(a);
        const Summe& s = je[static_cast<std::size_t>(a)];
        SCOPED_TRACE(rettung::NameDer(art));
        EXPECT_EQ(s.schaeden, JeArt);
        EXPECT_GT(s.bemerkt, 0);
        EXPECT_GT(s.gleich, 0);
        if (art == Schadensart::Seitenzahl) {
            EXPECT_EQ(s.bemerkt, s.schaeden);
            EXPECT_EQ(s.gleich, s.eintraege);
        } else if (art == Schadensart::Besitzerkipper) {
            EXPECT_EQ(s.bemerkt, s.schaeden);
        } else if (art != Schadensart::Bitkipper) {
            EXPECT_GT(s.verloren, 0);
        }
    }
    EXPECT_LT(je[static_cast<std::size_t>(Schadensart::Bitkipper)].bemerkt, JeArt);
}

// Damages of longer runs that once carried a row that was not the user's
// or lost one whose pages were whole, and damages that only one rule of the
// reading judges right, each by its seed: the campaign draws the same
// damage from it at every run.
TEST(Rettungskampagne, DamagesThatOnceWentWrongCarryNothingForeignAndLoseNoWholeEntry)
{
    struct Fall {
        std::uint64_t saat;
        const char* was;
    };
    const Fall faelle[] = {
        {2534, "a flipped bit moves the last wall to a free number, its layers left under the old one"},
        {2899, "zeros over the head of a material's record leave a row without name or values"},
        {9709, "a flipped bit in the schema adds a page's size to a record, so that the first page reads "
               "whole only under twice the page size"},
        {4638, "the leaf of the user's materials copied over the page of SQLite's own sequence table"},
        // Damages that need a rule the bounded run above reaches nowhere:
        // each went wrong with that rule broken by hand.
        {2090, "a leaf of the ceilings' layers copied over the root of the floors' layers, where the "
               "template's layers belong"},
        {4323, "a leaf of the user's wall measures copied over the root leaf of the pitched-roof measures"},
        {564, "the boilers' root copied over SQLite's sequence table: the one in place shows the template's rows"},
        {900, "the root of the floors' layers copied over a page of the schema"},
        {5519, "a leaf of the user's floors swapped with a leaf of the walls: rows under numbers of the walls' "
               "template that are not its rows"},
        {9580, "a leaf of the floors' layers copied over a leaf of the walls' layers"},
        // Damages where neither the place nor the template's rows tell whose
        // a leaf is, and the build-ups do.
        {1053, "the ceilings' root leaf swapped with the floors' first leaf, whose rows end at the ceilings' "
               "last number: the floors' other leaf holds floors whose layers stand under their numbers"},
        {5340, "the ceilings' root swapped with the floors' first leaf as a root with a leaf"},
        {8110, "a leaf of the pitched roofs' layers copied over the leaf of the floors' layers of the same "
               "numbers: its layers complete the pitched roofs' build-ups, not the floors'"},
        {109637, "the first leaves of the floors' and the pitched roofs' layers swapped: the pitched roofs' "
                 "other leaf completes their build-ups with the layers the template leaves to their tree"},
        // A root leaf that holds rows of a table of the same columns, none of
        // the template's: only the place the other tree misses tells.
        {181, "the pitched-roof measures' root swapped with a leaf of the user's wall measures: its wall "
              "measures stand where the walls' tree misses its leaf, and are no pitched-roof measures"},
    };
    // Seeds drawn from every kind of damage the campaign knows now.
    const Fall alleArten[] = {
        {7002977, "the leaves of the user's floor layers and ceiling layers swapped, of the same numbers: the "
                  "ceilings' layers in the floors' place would join floors whole without them"},
        {7018795, "the leaves of the user's ceiling layers and pitched-roof layers swapped, of the same numbers"},
        {7001364, "a child pointer of the wall measures' root names the boilers' root, an inner page the wall "
                  "measures' tree comes to first"},
        {7000209, "the right-most pointer of the flat roofs' layers names the boilers' root"},
        {488, "the root of the wall layers copied over the root of the flat-roof layers: the flat-roof layers' "
              "leaves, reached by nothing, have no place below a copy"},
        {7027086, "four bits flipped in a leaf of the floor layers, one of them turning a user's layer over to "
                  "another floor of the user's, whose layers stand whole on another leaf"},
    };
    // These seeds were drawn when the campaign knew its first seven kinds
    // of damage: with those a seed draws the same damage again.
    const fs::path ordner = test::ProcessTempDir() / "rettungskampagne-faelle";
    rettung::Rettungskampagne kampagne(ordner, ZEVA_BUILT_DB_DIR);
    for (const Fall& f : alleArten) {
        SCOPED_TRACE(f.was);
        const Befund b = kampagne.Beschaedige(f.saat);
        EXPECT_EQ(b.fremd, 0) << Beschreibung(f.saat, b);
        EXPECT_EQ(b.verlorenGanz, 0) << Beschreibung(f.saat, b);
        EXPECT_TRUE(b.inGebrauch) << Beschreibung(f.saat, b);
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Befund b = kampagne.Beschaedige(f.saat, rettung::ErsteSchadensarten);
        EXPECT_EQ(b.fremd, 0) << Beschreibung(f.saat, b);
        EXPECT_EQ(b.verlorenGanz, 0) << Beschreibung(f.saat, b);
        EXPECT_TRUE(b.inGebrauch) << Beschreibung(f.saat, b);
        EXPECT_EQ(b.gleich + b.verloren + b.verlorenGanz + b.strittig + Unbemerkt(b), b.eintraege)
            << Beschreibung(f.saat, b);
    }
}

} // namespace
} // namespace zeva
