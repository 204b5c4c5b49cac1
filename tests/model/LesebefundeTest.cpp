// The message about values a project reader did not take: each field named as
// the user knows it, what the document held there and how often, and what
// applies instead.
#include "model/Lesebefunde.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeva {
namespace {

std::string Meldung(const std::string& zeile)
{
    return "Diese Werte des Projekts konnten nicht übernommen werden:\n– " + zeile
           + "\nBeim Speichern werden die Werte geschrieben, die stattdessen gelten.";
}

std::string Mal(const std::string& text, int n)
{
    std::string aus;
    for (int i = 0; i < n; ++i)
        aus += text;
    return aus;
}

TEST(Lesebefunde, JedeZeileSagtWasDastandWieOftUndWasGilt)
{
    struct Notiz {
        std::vector<std::string> gelesen;
        std::size_t anzahl;
        bool andere;
    };
    struct Fall {
        const char* was;
        std::vector<Notiz> notizen; // of one field, "Dicke", in this order
        const char* gilt;
        std::string zeile;
    };
    const Fall faelle[] = {
        {"one text at one place", {{{"x"}, 1, false}}, "0", "Dicke: „x“, stattdessen 0"},
        {"two texts at two places", {{{"x", "y"}, 2, false}}, "0", "Dicke: „x“, „y“, stattdessen 0"},
        // Repeats of one text are no other values.
        {"one text at five places", {{{"x"}, 5, false}}, "0", "Dicke: „x“ an 5 Stellen, stattdessen 0"},
        {"one text at five places noted twice", {{{"x"}, 2, false}, {{"x"}, 3, false}}, "0",
         "Dicke: „x“ an 5 Stellen, stattdessen 0"},
        {"more texts than a line shows, by the reader", {{{"a", "b", "c"}, 7, true}}, "0",
         "Dicke: „a“, „b“, „c“ und andere, an 7 Stellen, stattdessen 0"},
        {"more texts than a line shows, noted apart", {{{"a", "b"}, 2, false}, {{"c", "d"}, 2, false}}, "0",
         "Dicke: „a“, „b“, „c“ und andere, an 4 Stellen, stattdessen 0"},
        {"empty", {{{""}, 1, false}}, "0", "Dicke: leer, stattdessen 0"},
        // A decimal comma reads like the value that applies: the line says
        // why it was not taken.
        {"a decimal comma", {{{"0,8"}, 1, false}}, "0,8", "Dicke: „0,8“ (Komma statt Punkt), stattdessen 0,8"},
        {"a negative decimal comma", {{{"-2,25"}, 1, false}}, "0",
         "Dicke: „-2,25“ (Komma statt Punkt), stattdessen 0"},
        {"a comma that is no decimal comma", {{{"1,2,3"}, 1, false}}, "0", "Dicke: „1,2,3“, stattdessen 0"},
        // Forty characters are shown, whatever bytes they take.
        {"a long text of two-byte characters", {{{Mal("ä", 45)}, 1, false}}, "0",
         "Dicke: „" + Mal("ä", 40) + "…“, stattdessen 0"},
        {"forty characters of three bytes", {{{Mal("€", 40)}, 1, false}}, "0",
         "Dicke: „" + Mal("€", 40) + "“, stattdessen 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lesebefunde befunde;
        for (const Notiz& n : f.notizen)
            befunde.Merke("Dicke", n.gelesen, n.anzahl, f.gilt, n.andere);
        EXPECT_EQ(befunde.Text(), Meldung(f.zeile));
    }
}

TEST(Lesebefunde, FeldnamenNennenDenDatensatzWieDerBenutzerIhnKennt)
{
    struct Fall {
        const char* pfad;
        const char* member;
        const char* name;
    };
    const Fall faelle[] = {
        {"Haus", "Luftwechsel", "Luftwechsel"},
        {"Haus/DWandArray/DWand", "kWert", "U-Wert einer Wand"},
        // The default records of the wizard's steps are named as such.
        {"Haus/DWand", "kWert", "U-Wert der Vorgabe „Wand“"},
        {"Haus/DDecke/DSDeckeArray/DSDecke", "Preis", "Preis einer Maßnahme an der Vorgabe „Decke“"},
        {"Haus/DBodenArray/DBoden/DSBodenArray/DSBoden", "Preis", "Preis einer Maßnahme an einem Boden"},
        // The count of an array's records.
        {"Haus/DHeizungArray", "Size", "Zahl der Heizungen"},
        {"Haus/DWandArray/DWand/DSchichtArray", "Size", "Zahl der Schichten einer Wand"},
        {"Haus/DWand/DSWandArray", "Size", "Zahl der Maßnahmen der Vorgabe „Wand“"},
        {"Haus/DBedarfArray/DBedarf/DoubleArray", "Size", "Zahl der Werte eines Rechenergebnisses"},
        {"Haus/ZoneArray/Zone/Punkt2DArray", "Size", "Zahl der Punkte einer Zone"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.pfad) + " " + f.member);
        EXPECT_EQ(Feldname(f.pfad, f.member), f.name);
    }
}

// An object given twice is named as the user knows it, by its place.
TEST(Lesebefunde, ObjekteHeissenWieDerBenutzerSieKennt)
{
    struct Fall {
        const char* pfad;
        const char* element;
        const char* name;
    };
    const Fall faelle[] = {
        {"", "Haus", "Haus"},
        {"", "Optionen", "Optionen"},
        {"Haus", "DWand", "Vorgabe „Wand“"},
        {"Haus", "Punkt2D", "Knotenpunkt des Grundrisses"},
        {"Haus/DWandArray/DWand", "Plane", "Lage einer Wand"},
        {"Haus/DWandArray/DWand/Plane", "Punkt3D", "Ecke einer Fläche"},
        {"Haus/DFensterArray/DFenster/DSFensterArray/DSFenster", "DSBauteil", "Angaben einer Maßnahme an einem Fenster"},
        {"Haus/ZoneArray/Zone", "Gaube", "Element „Gaube“ einer Zone"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.pfad) + " " + f.element);
        EXPECT_EQ(Objektname(f.pfad, f.element), f.name);
    }
}

} // namespace
} // namespace zeva
