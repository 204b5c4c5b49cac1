// The one rule of damage: which values no one stored but a damaged page
// left, by the kind a column's declared type gives and the range the
// declaration of its file gives the column of its own table.
#include "platform/Datenbankbeziehungen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace zeva {
namespace {

using namespace std::string_view_literals;

const char* Name(Wertschaden s)
{
    switch (s) {
    case Wertschaden::Keiner: return "Keiner";
    case Wertschaden::Nullzeichen: return "Nullzeichen";
    case Wertschaden::FremdeArt: return "FremdeArt";
    case Wertschaden::AusserhalbDesBereichs: return "AusserhalbDesBereichs";
    }
    return "?";
}

// A text of static storage, as a column holds it.
Wertansicht Text(std::string_view text)
{
    Wertansicht w;
    w.klasse = Wertansicht::Klasse::Text;
    w.text = text;
    return w;
}

Wertansicht Blob()
{
    Wertansicht w;
    w.klasse = Wertansicht::Klasse::Blob;
    return w;
}

TEST(Wertschaden, TheKindOfAColumnIsReadFromItsDeclaredTypeAsSQLiteReadsIt)
{
    const struct {
        const char* typ;
        Spaltenart art;
    } faelle[] = {
        {"INTEGER", Spaltenart::Ganzzahl}, {"int", Spaltenart::Ganzzahl},    {"TEXT", Spaltenart::Text},
        {"VARCHAR(30)", Spaltenart::Text}, {"clob", Spaltenart::Text},        {"REAL", Spaltenart::Zahl},
        {"DOUBLE", Spaltenart::Zahl},      {"", Spaltenart::Beliebig},        {"BLOB", Spaltenart::Beliebig},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SpaltenartDes(f.typ), f.art) << f.typ;
}

// Each kind of value against each kind of column, and numbers against a
// range with its lower end excluded.
TEST(Wertschaden, AValueIsDamageByItsKindItsNulByteOrItsRange)
{
    const Wertebereich ueberNull{"Wand", "kWert", 0, true};
    const Wertebereich abMinusEins{"Deckeschicht", "Mu", -1, false};
    const double unendlich = std::numeric_limits<double>::infinity();
    const struct {
        const char* was;
        Spaltenregel regel;
        Wertansicht wert;
        Wertschaden schaden;
    } faelle[] = {
        {"a name", {Spaltenart::Text}, Text("Meine Wand"sv), Wertschaden::Keiner},
        {"the empty text", {Spaltenart::Text}, Text(""sv), Wertschaden::Keiner},
        {"NULL in a text column", {Spaltenart::Text}, AnsichtDes(SqlValue{}), Wertschaden::Keiner},
        {"a NUL inside a name", {Spaltenart::Text}, Text("Meine\0Wand"sv), Wertschaden::Nullzeichen},
        {"a NUL at a name's end", {Spaltenart::Text}, Text("Wand\0"sv), Wertschaden::Nullzeichen},
        {"an integer in a text column", {Spaltenart::Text}, AnsichtDes(SqlValue{3LL}), Wertschaden::FremdeArt},
        {"a real in a text column", {Spaltenart::Text}, AnsichtDes(SqlValue{2.5}), Wertschaden::FremdeArt},
        {"a blob in a text column", {Spaltenart::Text}, Blob(), Wertschaden::FremdeArt},
        {"an integer in an integer column", {Spaltenart::Ganzzahl}, AnsichtDes(SqlValue{3LL}), Wertschaden::Keiner},
        {"a real in an integer column", {Spaltenart::Ganzzahl}, AnsichtDes(SqlValue{2.5}), Wertschaden::Keiner},
        {"a text in an integer column", {Spaltenart::Ganzzahl}, Text("3"sv), Wertschaden::FremdeArt},
        {"a text in a real column", {Spaltenart::Zahl}, Text("0,3"sv), Wertschaden::FremdeArt},
        {"a blob in a real column", {Spaltenart::Zahl}, Blob(), Wertschaden::FremdeArt},
        {"NULL in a column with a range", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{}), Wertschaden::Keiner},
        {"a text with a NUL in a column of no kind", {Spaltenart::Beliebig}, Text("a\0b"sv),
         Wertschaden::Nullzeichen},
        {"a number in a column of no kind", {Spaltenart::Beliebig}, AnsichtDes(SqlValue{-5LL}), Wertschaden::Keiner},
        {"a blob in a column of no kind", {Spaltenart::Beliebig}, Blob(), Wertschaden::FremdeArt},
        {"U 0,3", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{0.3}), Wertschaden::Keiner},
        {"U just above 0", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{1e-300}), Wertschaden::Keiner},
        {"U 0, the excluded end", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{0.0}),
         Wertschaden::AusserhalbDesBereichs},
        {"U 0 as an integer", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{0LL}),
         Wertschaden::AusserhalbDesBereichs},
        {"U below 0", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{-0.3}), Wertschaden::AusserhalbDesBereichs},
        {"U not a number", {Spaltenart::Zahl, &ueberNull}, AnsichtDes(SqlValue{std::nan("")}),
         Wertschaden::AusserhalbDesBereichs},
        {"µ -1, the included end", {Spaltenart::Zahl, &abMinusEins}, AnsichtDes(SqlValue{-1.0}), Wertschaden::Keiner},
        {"µ -1 as an integer", {Spaltenart::Ganzzahl, &abMinusEins}, AnsichtDes(SqlValue{-1LL}), Wertschaden::Keiner},
        {"µ below -1", {Spaltenart::Zahl, &abMinusEins}, AnsichtDes(SqlValue{-1.5}),
         Wertschaden::AusserhalbDesBereichs},
        {"µ infinite, a vapour-tight layer", {Spaltenart::Ganzzahl, &abMinusEins}, AnsichtDes(SqlValue{unendlich}),
         Wertschaden::Keiner},
        {"µ minus infinity", {Spaltenart::Zahl, &abMinusEins}, AnsichtDes(SqlValue{-unendlich}),
         Wertschaden::AusserhalbDesBereichs},
        {"no number in a column without a range", {Spaltenart::Zahl}, AnsichtDes(SqlValue{std::nan("")}),
         Wertschaden::Keiner},
    };
    for (const auto& f : faelle)
        EXPECT_STREQ(Name(SchadenDesWerts(f.regel, f.wert)), Name(f.schaden)) << f.was;
}

// A column of the same name in several tables of one file takes the range
// of its own table: a ceiling layer's µ from -1, every other layer's and a
// material's from 0, a boiler none. Were another table's range taken, a
// ceiling stored with a layer µ of -1 would count as damage and be dropped
// by the next recovery. Every range each file declares is here.
TEST(Wertschaden, EachColumnTakesTheRangeOfItsOwnTable)
{
    const auto Ausserhalb = Wertschaden::AusserhalbDesBereichs;
    const struct {
        const char* datei;
        const char* tabelle;
        const char* spalte;
        double wert;
        Wertschaden schaden;
    } faelle[] = {
        {"Bestand2000.db", "Deckeschicht", "Mu", -1, Wertschaden::Keiner},
        {"Bestand2000.db", "Deckeschicht", "Mu", -1.5, Ausserhalb},
        {"Bestand2000.db", "Bodenschicht", "Mu", -1, Ausserhalb},
        {"Bestand2000.db", "Wandschicht", "Mu", -0.5, Ausserhalb},
        {"Bestand2000.db", "Flachdachschicht", "Mu", -1, Ausserhalb},
        {"Bestand2000.db", "Steildachschicht", "Mu", 0, Wertschaden::Keiner},
        {"Bestand2000.db", "Schicht", "Mu", -1, Ausserhalb},
        {"Bestand2000.db", "Schicht", "Lambda", -0.1, Ausserhalb},
        {"Bestand2000.db", "Deckeschicht", "Lambda", -1, Ausserhalb},
        {"Bestand2000.db", "Decke", "kWert", 0, Ausserhalb},
        {"Bestand2000.db", "Verglasung", "k-Wert", 0, Ausserhalb},
        {"Bestand2000.db", "Rahmen", "k-Wert", 0, Ausserhalb},
        {"Bestand2000.db", "Rahmen", "k-Wert", 1e-9, Wertschaden::Keiner},
        {"Bestand2000.db", "Verglasung", "kWert", 0, Wertschaden::Keiner}, // no column of that name has a range there
        {"Bestand2000.db", "Heizkessel", "Mu", -7, Wertschaden::Keiner},
        {"San2kvyke.db", "SanWand", "kWert", 0, Ausserhalb},
        {"San2kvyke.db", "SanFlachdach", "kWert", 1e-9, Wertschaden::Keiner},
        {"San2kvyke.db", "SanDecke", "Dicke", -0.01, Ausserhalb},
        {"San2kvyke.db", "SanBoden", "Dicke", 0, Wertschaden::Keiner},
        {"San2kvyke.db", "SanFenster", "kWert", 0, Wertschaden::Keiner},
        {"San2kvyke.db", "Deckeschicht", "Mu", -1.5, Wertschaden::Keiner}, // another file's table
    };
    for (const auto& f : faelle) {
        const auto* beziehungen = BeziehungenDerDatei(f.datei);
        ASSERT_NE(beziehungen, nullptr) << f.datei;
        const Spaltenregel regel = RegelDerSpalte(beziehungen->wertebereiche, f.tabelle, f.spalte, "REAL");
        EXPECT_STREQ(Name(SchadenDesWerts(regel, SqlValue{f.wert})), Name(f.schaden))
            << f.datei << " " << f.tabelle << "." << f.spalte << " " << f.wert;
        EXPECT_EQ(BereichDerSpalte(f.datei, f.tabelle, f.spalte), regel.bereich) << f.tabelle << "." << f.spalte;
        if (regel.bereich != nullptr) {
            EXPECT_EQ(regel.bereich->tabelle, f.tabelle);
            EXPECT_EQ(regel.bereich->spalte, f.spalte);
        }
    }
    EXPECT_EQ(BereichDerSpalte("Unbekannt.db", "Deckeschicht", "Mu"), nullptr);
}

TEST(Wertschaden, EachDamageHasItsGermanReason)
{
    EXPECT_EQ(WertschadenGrund(Wertschaden::Nullzeichen, "Heizkessel", "Name"),
              "die Tabelle [Heizkessel] nimmt in der Spalte [Name] keinen Text mit einem Nullzeichen auf");
    EXPECT_EQ(WertschadenGrund(Wertschaden::FremdeArt, "Wand", "kWert"),
              "die Tabelle [Wand] nimmt in der Spalte [kWert] keinen Wert dieser Art auf");
    EXPECT_EQ(WertschadenGrund(Wertschaden::AusserhalbDesBereichs, "Deckeschicht", "Mu"),
              "die Tabelle [Deckeschicht] nimmt in der Spalte [Mu] einen so kleinen Wert nicht auf");
}

} // namespace
} // namespace zeva
