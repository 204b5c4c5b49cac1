// The opaque component records: defaults, validity, deep copies, the measure
// setting from a data-base row and both document forms.
#include "model/DBoden.h"
#include "model/DDecke.h"
#include "model/DFlachdach.h"
#include "model/DSteildach.h"
#include "model/DWand.h"
#include "model/Modellklassen.h"
#include "model/RuntimeClass.h"

#include "DatensatzTestHilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeva {
namespace {

using test::ByteBuilder;

// Builds a layer from its six values. The optional ones default to 0 and empty text, so
// Schicht("Luftschicht", 0.04) leaves Lambda, Mu, Langtext and Bitmappfad at those values, which
// the tests below rely on when they compare layers.
DSchicht Schicht(std::string name, double dicke, double lambda = 0, double mu = 0, std::string langtext = "",
                 std::string bild = "")
{
    DSchicht s;
    s.Name = std::move(name);
    s.Dicke = dicke;
    s.Lambda = lambda;
    s.Mu = mu;
    s.Langtext = std::move(langtext);
    s.Bitmappfad = std::move(bild);
    return s;
}

// The wall of the fixture tests/data/bauteile/dwand.xml.
DWand BeispielWand()
{
    // Every member gets a value that differs from its default, so equality after a copy or an XML
    // round trip checks each one. WandAlsXml compares the written form with the fixture file, so a
    // change here needs the same change there. Kurzname is set only so that test can show it is
    // never written.
    DWand w;
    w.Kurzname = "W 1";
    w.Nummer = 7;
    w.Name = "Außenwand Nord";
    w.Langtext = "Ziegel, verputzt";
    w.Dicke = 0.385;
    w.Flaeche = 24.5;
    w.kWert = 1.35;
    w.Zone = 2;
    w.SanMussAussen = 1;
    w.Bitmappfad = "bilder/wand.bmp";
    w.SowiesoAussen = 1500;
    w.Kommentar = "Nordseite & Hof";
    w.m_plane.lo = Punkt3D(0, 2.5, 0);
    w.m_plane.ro = Punkt3D(4, 2.5, 0);
    w.m_plane.ru = Punkt3D(4, 0, 0);
    w.m_plane.lu = Punkt3D(0, 0, 0);
    w.m_plane.ID = 104000101;
    w.m_plane.FassadenID = 3;
    w.m_plane.FlaecheWurdeBearbeitet = 1;
    w.m_Schichtaufbau.Add(Schicht("Kalkputz", 0.015, 0.87, 15, "innen"));
    w.m_Schichtaufbau.Add(Schicht("Luftschicht", 0.04));
    w.m_Schichtaufbau.Add(Schicht("Vollziegel", 0.33, 0.81, 10, "", "bilder/ziegel.bmp"));
    // Two default measures, of which only index 1 is filled, so the array holds an empty slot and
    // a filled one.
    w.m_aSan.SetSize(2);
    DSWand& m = w.m_aSan[1];
    m.Name = "Kerndämmung";
    m.Langtext = "Einblasdämmung";
    m.Lebensdauer = 40;
    m.Preis = 490;
    m.PreisProQm = 20;
    m.Co2 = 2.5;
    m.Kea = 30;
    m.Schichten = "Mineralwolle";
    m.Dicke = 0.04;
    m.kWert = 0.875;
    m.Verwendung = 2;
    return w;
}

// --- defaults and validity ------------------------------------------------

template <class T>
void PruefeVorgaben(int innen, int zwischen, int aussen)
{
    // A default-built record of kind T. Only the three Sanbar flags differ between the kinds, so
    // they are passed in. SCOPED_TRACE names the element, so a failure shows which kind broke.
    const T b;
    SCOPED_TRACE(T::XmlElementName);
    EXPECT_EQ(b.SanbarInnen, innen);
    EXPECT_EQ(b.SanbarZwischen, zwischen);
    EXPECT_EQ(b.SanbarAussen, aussen);
    EXPECT_EQ(b.SanMussInnen, 0);
    EXPECT_EQ(b.SanMussAussen, 0);
    EXPECT_EQ(b.Schicht, 1);
    EXPECT_EQ(b.GesamteFassadeBetrachten, 1);
    EXPECT_TRUE(b.m_Schichtaufbau.empty());
    EXPECT_TRUE(b.m_aSan.empty());
    EXPECT_TRUE(b.IstUngueltig());
    EXPECT_EQ(b.m_plane.ID, -1);
}

TEST(OpakeBauteile, Vorgaben)
{
    // The arguments are inside, core fill and outside. A wall starts without inside work, and a
    // floor starts without outside work.
    PruefeVorgaben<DWand>(0, 1, 1);
    PruefeVorgaben<DBoden>(1, 1, 0);
    PruefeVorgaben<DDecke>(1, 1, 1);
    PruefeVorgaben<DFlachdach>(1, 1, 1);
    PruefeVorgaben<DSteildach>(1, 1, 1);
    // Warmdach exists only on the flat roof, so it and the flat roof's Zone are checked apart from
    // the shared defaults.
    EXPECT_EQ(DFlachdach().Warmdach, 1);
    EXPECT_EQ(DFlachdach().Zone, 0);
}

TEST(OpakeBauteile, IstUngueltig)
{
    struct Fall {
        double flaeche, kwert;
        bool ungueltig;
    };
    // A record is expected to be invalid as soon as area or U-value is zero or negative. The 1e-9
    // case is expected to be valid, so the check allows no tolerance above zero.
    const std::vector<Fall> faelle = {
        {12.5, 0, true}, {0, 1.2, true}, {-3, 1.2, true}, {12.5, -0.1, true}, {12.5, 1.2, false}, {1e-9, 1e-9, false},
    };
    // The same table runs for a ceiling and a pitched roof, so both kinds must judge validity
    // alike.
    for (const auto& f : faelle) {
        DDecke d;
        d.Flaeche = f.flaeche;
        d.kWert = f.kwert;
        EXPECT_EQ(d.IstUngueltig(), f.ungueltig) << f.flaeche << " / " << f.kwert;
        DSteildach s;
        s.Flaeche = f.flaeche;
        s.kWert = f.kwert;
        EXPECT_EQ(s.IstUngueltig(), f.ungueltig) << f.flaeche << " / " << f.kwert;
    }
}

TEST(OpakeBauteile, SchichtIstLeer)
{
    // A single image path or a Mu of 1e-12 is enough to make a layer count as not empty. The last
    // line expects equality to compare Langtext as well.
    EXPECT_TRUE(DSchicht().IstLeer());
    EXPECT_FALSE(Schicht("", 0, 0, 0, "", "bild.bmp").IstLeer());
    EXPECT_FALSE(Schicht("", 0, 0, 1e-12).IstLeer());
    EXPECT_EQ(Schicht("Ziegel", 0.2, 0.8), Schicht("Ziegel", 0.2, 0.8));
    EXPECT_FALSE(Schicht("Ziegel", 0.2, 0.8) == Schicht("Ziegel", 0.2, 0.8, 0, "x"));
}

// --- copies ---------------------------------------------------------------

TEST(OpakeBauteile, KopienSindUnabhaengig)
{
    // The copy constructor must duplicate layers, measures and plane. Changing the copy's layer
    // thickness, measure name and use, and a plane corner must leave the source as it was.
    const DWand quelle = BeispielWand();

    DWand kopie(quelle);
    EXPECT_EQ(kopie, quelle);
    EXPECT_EQ(kopie.Kurzname, "W 1");
    kopie.m_Schichtaufbau[1].Dicke = 0.06;
    kopie.m_aSan[1].Name = "anders";
    kopie.m_aSan[1].Verwendung = 0;
    kopie.m_plane.lo.x = 9;
    EXPECT_EQ(quelle.m_Schichtaufbau[1].Dicke, 0.04);
    EXPECT_EQ(quelle.m_aSan[1].Name, "Kerndämmung");
    EXPECT_EQ(quelle.m_aSan[1].Verwendung, 2);
    EXPECT_EQ(quelle.m_plane.lo.x, 0);

    // Assignment onto a record with more layers and measures: exactly the
    // source's, and again independent.
    DWand ziel;
    // The target starts with 5 layers and 4 measures and must end with exactly the source's 3 and
    // 2. Assignment therefore replaces the arrays and does not merge into them.
    ziel.m_Schichtaufbau.SetSize(5);
    ziel.m_aSan.SetSize(4);
    ziel = quelle;
    EXPECT_EQ(ziel, quelle);
    ASSERT_EQ(ziel.m_Schichtaufbau.size(), 3u);
    ASSERT_EQ(ziel.m_aSan.size(), 2u);
    ziel.m_Schichtaufbau[0].Name = "Gips";
    EXPECT_EQ(quelle.m_Schichtaufbau[0].Name, "Kalkputz");

    // Warmdach and Zone of the flat roof must be carried by its assignment as well.
    DFlachdach dach;
    dach.Warmdach = 0;
    dach.Zone = 3;
    DFlachdach dachKopie;
    dachKopie = dach;
    EXPECT_EQ(dachKopie.Warmdach, 0);
    EXPECT_EQ(dachKopie.Zone, 3);
}

// --- measure setting ------------------------------------------------------

SanZeileOpaque Zeile(int innen, int zwischen, int aussen, double kWert = 0.5, double dicke = 0.06)
{
    // A data-base row with a distinct value in each field, so every copied field can be told
    // apart. The price per m² comes from Sowiesokosten 10 and Zusatzkosten 40: inside or core fill
    // is expected to cost 10 + 40 = 50, outside 40 alone. The fixed costs 1000 and 500 appear in
    // no price.
    SanZeileOpaque z;
    z.ID = 12;
    z.Kategorie = 3;
    z.Name = "Maßnahme";
    z.Langtext = "Text";
    z.Innen = innen;
    z.Zwischen = zwischen;
    z.Aussen = aussen;
    z.Schichten = "Dämmung";
    z.kWert = kWert;
    z.Dicke = dicke;
    z.Lebensdauer = 35;
    z.Sowiesokostenfix = 1000;
    z.Sowiesokosten = 10;
    z.Zusatzkostenfix = 500;
    z.Zusatzkosten = 40;
    z.KEA = 120;
    z.CO2 = 9;
    z.Bitmappfad = "bild.bmp";
    return z;
}

DWand WandMit(std::vector<DSchicht> schichten, int schicht = 1)
{
    // A 20 m² wall with U 1.4 and two empty measure slots. Index 1 is valid and index 2 is not,
    // which SetzeSanierungOhneSlotAendertNichts uses. The Sanbar flags keep the wall defaults 0,
    // 1, 1.
    DWand w;
    w.Flaeche = 20;
    w.kWert = 1.4;
    w.Schicht = schicht;
    for (auto& s : schichten)
        w.m_Schichtaufbau.Add(s);
    w.m_aSan.SetSize(2);
    return w;
}

TEST(OpakeBauteile, SetzeSanierungVerwendungUndPreis)
{
    struct Fall {
        const char* was;
        SanZeileOpaque zeile;
        int verwendung;
        double proQm;
    };
    // With the wall defaults (no inside work) an inside-only row still gets use 0, but an
    // inside-or-outside row falls to outside. Each price per m² times 20 m² must equal Preis, e.g.
    // 40 × 20 = 800.
    const std::vector<Fall> faelle = {
        {"inside: both sums", Zeile(1, 0, 0), 0, 50},
        {"outside: additional costs alone", Zeile(0, 0, 1), 1, 40},
        {"core fill: both sums", Zeile(0, 1, 0), 2, 50},
        {"inside and outside on a wall that allows no inside work: outside", Zeile(1, 0, 1), 1, 40},
        {"outside and core fill: outside", Zeile(0, 1, 1), 1, 40},
    };
    for (const auto& f : faelle) {
        DWand w = WandMit({Schicht("Ziegel", 0.24, 0.8)}, 0);
        // A fixed price set beforehand must survive, because the measure setting does not touch
        // Preisfix.
        w.m_aSan[1].Preisfix = 77;
        w.SetzeSanierung(1, f.zeile);
        const DSWand& m = w.m_aSan[1];
        EXPECT_EQ(m.Verwendung, f.verwendung) << f.was;
        EXPECT_DOUBLE_EQ(m.PreisProQm, f.proQm) << f.was;
        EXPECT_DOUBLE_EQ(m.Preis, f.proQm * 20) << f.was; // no fixed price added
        EXPECT_EQ(m.Preisfix, 77) << f.was;
        EXPECT_EQ(m.Name, "Maßnahme") << f.was;
        EXPECT_EQ(m.Langtext, "Text") << f.was;
        EXPECT_EQ(m.Schichten, "Dämmung") << f.was;
        EXPECT_EQ(m.Lebensdauer, 35) << f.was;
        EXPECT_EQ(m.Bitmappfad, "bild.bmp") << f.was;
        EXPECT_EQ(m.Kea, 120) << f.was;
        EXPECT_EQ(m.Co2, 9) << f.was;
        // Slot 0 must stay untouched; only the slot that is named is filled.
        EXPECT_TRUE(w.m_aSan[0].IstLeer()) << f.was;
    }
}

// Where a measure goes and how it is used there: the component's renovation
// limits and its kind decide together. A measure made for several places is
// used at the first of inside, outside and core fill that the component
// allows, and priced for that use; a core fill needs layers; a floor on the
// ground takes nothing from below, whatever its limits say; a flat roof
// takes only measures of its kind (on a cold roof what lies outside the
// ventilated layer adds nothing).
TEST(OpakeBauteile, ErlaubteMassnahmeUndIhreVerwendung)
{
    // Per case, the wall's three Sanbar flags plus its Schicht flag, which decides whether the
    // layers count for a core fill.
    struct Grenzen {
        std::int32_t innen, zwischen, aussen, schicht;
    };
    struct Fall {
        const char* was;
        Grenzen grenzen;
        SanZeileOpaque zeile;
        bool erlaubt;
        int verwendung; // after SetzeSanierung
        double proQm;
    };
    // The last two cases are refused by ErlaubtMassnahme, yet SetzeSanierung still sets a use and
    // a price. The setting itself refuses nothing here.
    const std::vector<Fall> waende = {
        {"inside and outside, both allowed: inside", {1, 0, 1, 0}, Zeile(1, 0, 1), true, 0, 50},
        {"inside and outside, outside only: outside", {0, 0, 1, 0}, Zeile(1, 0, 1), true, 1, 40},
        {"inside and outside, inside only: inside", {1, 0, 0, 0}, Zeile(1, 0, 1), true, 0, 50},
        {"outside and core fill, both allowed: outside", {0, 1, 1, 1}, Zeile(0, 1, 1), true, 1, 40},
        {"outside and core fill, core only: core fill", {0, 1, 0, 1}, Zeile(0, 1, 1), true, 2, 50},
        {"core fill without layers is no place", {0, 1, 1, 0}, Zeile(0, 1, 0), false, 2, 50},
        {"inside on an outside-only wall: nowhere", {0, 1, 1, 1}, Zeile(1, 0, 0), false, 0, 50},
    };
    for (const Fall& f : waende) {
        DWand w = WandMit({Schicht("Ziegel", 0.24, 0.8), Schicht("Luftschicht", 0.04)}, f.grenzen.schicht);
        w.SanbarInnen = f.grenzen.innen;
        w.SanbarZwischen = f.grenzen.zwischen;
        w.SanbarAussen = f.grenzen.aussen;
        EXPECT_EQ(w.ErlaubtMassnahme(f.zeile), f.erlaubt) << f.was;
        w.SetzeSanierung(1, f.zeile);
        EXPECT_EQ(w.m_aSan[1].Verwendung, f.verwendung) << f.was;
        EXPECT_DOUBLE_EQ(w.m_aSan[1].PreisProQm, f.proQm) << f.was;
    }

    // Floors: over an unheated cellar, over outside air and on the ground,
    // every one with limits that allow inside and outside work.
    struct Bodenfall {
        std::int32_t zone;
        SanZeileOpaque zeile;
        bool erlaubt;
        int verwendung;
    };
    // All floors get SanbarAussen 1. Zones 3 and 0 take an outside row as work from below (use 1).
    // Zone 2 refuses it, and there a row that also allows inside goes inside.
    const Bodenfall boeden[] = {
        {3, Zeile(0, 0, 1), true, 1}, // from below, in the cellar
        {0, Zeile(0, 0, 1), true, 1}, // from below, over a passage
        {2, Zeile(0, 0, 1), false, -1},
        {2, Zeile(1, 0, 1), true, 0},
        {2, Zeile(1, 0, 0), true, 0},
    };
    for (const Bodenfall& f : boeden) {
        DBoden b;
        b.Flaeche = 10;
        b.Zone = f.zone;
        b.SanbarAussen = 1;
        b.m_aSan.SetSize(2);
        const std::string was = "Boden " + std::to_string(f.zone) + " " + std::to_string(f.zeile.Innen) +
                                std::to_string(f.zeile.Aussen);
        EXPECT_EQ(b.ErlaubtMassnahme(f.zeile), f.erlaubt) << was;
        // A refused floor is not set, because it has no use to compare; the -1 in the table is
        // never checked.
        if (f.erlaubt) {
            b.SetzeSanierung(1, f.zeile);
            EXPECT_EQ(b.m_aSan[1].Verwendung, f.verwendung) << was;
        }
    }

    // Flat roofs: each kind takes its own kind's measures, wherever its
    // limits allow the place.
    for (const int dachart : {0, 1}) {
        for (const int zeilenart : {0, 1}) {
            DFlachdach dach;
            dach.Warmdach = dachart;
            SanZeileFlachdach z;
            z.Warmdach = zeilenart;
            z.Aussen = 1;
            z.Innen = 1;
            EXPECT_EQ(dach.ErlaubtMassnahme(z), dachart == zeilenart) << dachart << " " << zeilenart;
        }
    }
}

// A component's border is part of where a measure may go: a wall against a
// heated neighbour has no outside to work from; outside, a wall against the
// ground takes only a measure the data base marks for the ground (perimeter
// insulation), and such a measure goes onto no other wall; inside work and
// core fills stay open to both. A floor on the ground takes nothing from
// below, a perimeter insulation neither. Every refusal names its reason.
TEST(OpakeBauteile, TheBorderDecidesToo)
{
    using H = Massnahmenhindernis;
    // Both rows are outside-only and differ only in KategorieErdreich. The four constants are the
    // uses OrtDerMassnahme may return; Keine means nowhere.
    const SanZeileOpaque fassade = Zeile(0, 0, 1);
    SanZeileOpaque perimeter = Zeile(0, 0, 1);
    perimeter.Kategorie = KategorieErdreich;
    const std::int32_t innen = DSBauteilOpaque::Innen, aussen = DSBauteilOpaque::Aussen,
                       kern = DSBauteilOpaque::Zwischen, keine = DSBauteilOpaque::Keine;
    struct Fall {
        const char* was;
        std::int32_t zone;
        SanZeileOpaque zeile;
        std::int32_t verwendung;
        H grund;
    };
    // The zones used: 0 facade, 4 unheated space, 1 party wall, 2 ground. Each refusal reports
    // exactly one reason.
    const Fall waende[] = {
        {"render system on a facade", 0, fassade, aussen, H::Keines},
        {"render system against an unheated space", 4, fassade, aussen, H::Keines},
        {"render system on a party wall", 1, fassade, keine, H::Nachbargebaeude},
        {"perimeter insulation on a party wall", 1, perimeter, keine, H::Nachbargebaeude},
        {"render system below ground", 2, fassade, keine, H::KeinePerimeterdaemmung},
        {"perimeter insulation below ground", 2, perimeter, aussen, H::Keines},
        {"perimeter insulation on a facade", 0, perimeter, keine, H::Perimeterdaemmung},
        {"perimeter insulation against an unheated space", 4, perimeter, keine, H::Perimeterdaemmung},
        {"inside or outside on a party wall: inside", 1, Zeile(1, 0, 1), innen, H::Keines},
        {"inside or outside below ground: inside", 2, Zeile(1, 0, 1), innen, H::Keines},
        {"outside or core on a party wall: core", 1, Zeile(0, 1, 1), kern, H::Keines},
    };
    // Every limit is open, so only the zone and the row decide. ErlaubtMassnahme must be true
    // exactly when OrtDerMassnahme returns a use other than Keine.
    for (const Fall& f : waende) {
        DWand w = WandMit({Schicht("Ziegel", 0.24, 0.8), Schicht("Luftschicht", 0.04)});
        w.SanbarInnen = w.SanbarZwischen = w.SanbarAussen = 1;
        w.Zone = f.zone;
        const Massnahmenort ort = w.OrtDerMassnahme(f.zeile);
        EXPECT_EQ(ort.Verwendung, f.verwendung) << f.was;
        EXPECT_EQ(ort.Hindernis, f.grund) << f.was;
        EXPECT_EQ(w.ErlaubtMassnahme(f.zeile), f.verwendung != keine) << f.was;
    }

    // Without a row: what the pages offer and what the optimiser asks the
    // data base for. A wall on the ground allows outside work (its
    // perimeter insulation), a party wall none.
    DWand nachbar;
    // With outside open, a party wall is refused because of the neighbour. With SanbarAussen 0 the
    // reason becomes Grenzen, so the limits are checked before the border.
    nachbar.SanbarAussen = 1;
    nachbar.Zone = 1;
    EXPECT_FALSE(nachbar.ErlaubtOrt(aussen));
    EXPECT_EQ(nachbar.OrtsHindernis(aussen), H::Nachbargebaeude);
    nachbar.SanbarAussen = 0;
    EXPECT_EQ(nachbar.OrtsHindernis(aussen), H::Grenzen) << "the limits first";
    DWand erdreich;
    erdreich.SanbarAussen = 1;
    erdreich.Zone = 2;
    EXPECT_TRUE(erdreich.ErlaubtOrt(aussen));

    // On the ground, a floor refuses both rows for Erdreich, even the perimeter one. Over a cellar
    // (zone 3) the facade row goes outside, and the perimeter row is refused as Perimeterdaemmung.
    DBoden boden;
    boden.SanbarAussen = 1;
    boden.Zone = 2;
    EXPECT_EQ(boden.OrtDerMassnahme(perimeter).Hindernis, H::Erdreich);
    EXPECT_EQ(boden.OrtDerMassnahme(fassade).Hindernis, H::Erdreich);
    boden.Zone = 3;
    EXPECT_EQ(boden.OrtDerMassnahme(fassade).Verwendung, aussen) << "the cellar ceiling from below";
    EXPECT_EQ(boden.OrtDerMassnahme(perimeter).Hindernis, H::Perimeterdaemmung);
}

// Row numbers as a reader takes them in.
TEST(OpakeBauteile, Nummernfolge)
{
    // The expected texts show the input sorted with duplicates dropped ({8, 5, 6, 5} gives "5, 6,
    // 8"). Runs of three or more become "a - b", runs of two stay listed ("9, 10"), and an empty
    // list gives empty text.
    const std::pair<std::vector<int>, const char*> faelle[] = {
        {{}, ""},           {{5}, "5"},          {{5, 6}, "5, 6"},         {{5, 6, 8}, "5, 6, 8"},
        {{5, 6, 7, 8}, "5 - 8"}, {{1, 2, 3, 5}, "1 - 3, 5"}, {{8, 5, 6, 5}, "5, 6, 8"}, {{1, 3, 4, 5, 9, 10}, "1, 3 - 5, 9, 10"},
    };
    for (const auto& [nummern, text] : faelle)
        EXPECT_EQ(Nummernfolge(nummern), text);
}

// A row that allows no place at all: the call succeeds and keeps the slot's use 2 and price per m²
// 12. Preis is still recomputed as 12 × 20 = 240, and thickness and U-value come from the row.
TEST(OpakeBauteile, SetzeSanierungOhneOrtBehaeltVerwendungUndPreis)
{
    DWand w = WandMit({});
    DSWand& m = w.m_aSan[1];
    m.Verwendung = 2;
    m.PreisProQm = 12;
    m.Tauwassermenge = 0.5;
    m.MoeglichInnen = 1;
    EXPECT_TRUE(w.SetzeSanierung(1, Zeile(0, 0, 0, 0.3, 0.1)));
    EXPECT_EQ(m.Verwendung, 2);
    EXPECT_EQ(m.PreisProQm, 12);
    EXPECT_EQ(m.Preis, 240);
    EXPECT_EQ(m.Dicke, 0.1);
    EXPECT_EQ(m.kWert, 0.3);
    // Not the row's business.
    EXPECT_EQ(m.Tauwassermenge, 0.5);
    EXPECT_EQ(m.MoeglichInnen, 1);
}

TEST(OpakeBauteile, SetzeSanierungKernfuellung)
{
    struct Fall {
        const char* was;
        std::vector<DSchicht> schichten;
        int schicht;
        SanZeileOpaque zeile;
        int verwendung;
        double dicke;
        double kWert;
        bool ergebnis;
        // Defaults to 1 so that only the case for a wall without outside work has to name it.
        std::int32_t sanbarAussen = 1;
    };
    // A core fill takes the summed air layers as its thickness and scales the row's U-value by row
    // thickness over fill thickness: 0.5 × 0.06 / 0.03 = 1.0. Without an air layer the thickness
    // is 0, the U-value 0.06 × 0.5 × 1e8, and the call returns false.
    const std::vector<Fall> faelle = {
        {"two air layers fill 0.06 m",
         {Schicht("Ziegel", 0.115, 0.8), Schicht("Luftschicht", 0.04), Schicht("Luftschicht", 0.02)},
         1, Zeile(0, 1, 0), 2, 0.06, 0.5, true},
        {"one 0.03 m air layer: the fill spread over less thickness",
         {Schicht("Ziegel", 0.115, 0.8), Schicht("Luftschicht", 0.03)},
         1, Zeile(0, 1, 0), 2, 0.03, 1.0, true},
        {"no air layer (rear ventilation does not count)",
         {Schicht("Ziegel", 0.115, 0.8), Schicht("Hinterlüftung", 0.04)},
         1, Zeile(0, 1, 0), 2, 0, 0.06 * 0.5 * 1e8, false},
        {"outside and core fill, both allowed: outside, the row's thickness",
         {Schicht("Ziegel", 0.115, 0.8), Schicht("Luftschicht", 0.03)},
         1, Zeile(0, 1, 1), 1, 0.06, 0.5, true},
        {"outside and core fill on a wall that allows no outside work: core fill",
         {Schicht("Ziegel", 0.115, 0.8), Schicht("Luftschicht", 0.03)},
         1, Zeile(0, 1, 1), 2, 0.03, 1.0, true, 0},
        {"U-value and thickness entered directly: the row's",
         {Schicht("Luftschicht", 0.03)},
         0, Zeile(0, 1, 0), 2, 0.06, 0.5, true},
        {"no core fill: the row's, air layers or not",
         {Schicht("Luftschicht", 0.03)},
         1, Zeile(0, 0, 1), 1, 0.06, 0.5, true},
    };
    // The U-value tolerance is relative, because the expected values range from 0.5 up to 3e6.
    for (const auto& f : faelle) {
        DWand w = WandMit(f.schichten, f.schicht);
        w.SanbarAussen = f.sanbarAussen;
        EXPECT_EQ(w.SetzeSanierung(1, f.zeile), f.ergebnis) << f.was;
        const DSWand& m = w.m_aSan[1];
        EXPECT_EQ(m.Verwendung, f.verwendung) << f.was;
        EXPECT_NEAR(m.Dicke, f.dicke, 1e-12) << f.was;
        EXPECT_NEAR(m.kWert, f.kWert, 1e-9 * f.kWert) << f.was;
        // Even a failed core fill fills the slot.
        EXPECT_FALSE(m.IstLeer()) << f.was;
    }
}

TEST(OpakeBauteile, SetzeSanierungAllerArten)
{
    // An outside row on 10 m² is priced from the additional costs alone: 40 × 10 = 400 for the
    // floor, the ceiling and the pitched roof. Slot 2 of three is filled and slot 1 stays empty.
    const SanZeileOpaque z = Zeile(0, 0, 1);
    DBoden boden;
    DDecke decke;
    DSteildach steildach;
    boden.Flaeche = decke.Flaeche = steildach.Flaeche = 10;
    boden.m_aSan.SetSize(3);
    decke.m_aSan.SetSize(3);
    steildach.m_aSan.SetSize(3);
    EXPECT_TRUE(boden.SetzeSanierung(2, z));
    EXPECT_TRUE(decke.SetzeSanierung(2, z));
    EXPECT_TRUE(steildach.SetzeSanierung(2, z));
    EXPECT_EQ(boden.m_aSan[2].Preis, 400);
    EXPECT_EQ(decke.m_aSan[2].Preis, 400);
    EXPECT_EQ(steildach.m_aSan[2].Preis, 400);
    EXPECT_TRUE(boden.m_aSan[1].IstLeer());

    // A flat-roof row carries the roof kind; the measure setting fills the
    // slot whatever the kind (where a measure may go is ErlaubtMassnahme's
    // business), at the row's own place when the roof takes it nowhere.
    SanZeileFlachdach fz;
    // The row is for a cold roof (Warmdach 0) and the roof is a warm one by default. The slot is
    // filled anyway, at outside with 60 × 100 = 6000, and Sowiesokosten 15 does not enter the
    // price.
    fz.Name = "Umkehrdach";
    fz.Warmdach = 0;
    fz.Aussen = 1;
    fz.Zusatzkosten = 60;
    fz.Sowiesokosten = 15;
    fz.kWert = 0.25;
    fz.Dicke = 0.14;
    fz.KEA = 3;
    fz.CO2 = 4;
    fz.Lebensdauer = 30;
    fz.Schichten = "XPS";
    fz.Bitmappfad = "b";
    fz.Langtext = "l";
    DFlachdach dach;
    dach.Flaeche = 100;
    dach.m_aSan.SetSize(2);
    EXPECT_TRUE(dach.SetzeSanierung(1, fz));
    const DSFlachdach& m = dach.m_aSan[1];
    EXPECT_EQ(m.Name, "Umkehrdach");
    EXPECT_EQ(m.Verwendung, 1);
    EXPECT_EQ(m.PreisProQm, 60);
    EXPECT_EQ(m.Preis, 6000);
    EXPECT_EQ(m.kWert, 0.25);
    EXPECT_EQ(m.Dicke, 0.14);
    EXPECT_EQ(m.Kea, 3);
    EXPECT_EQ(m.Co2, 4);
    EXPECT_EQ(m.Lebensdauer, 30);
    EXPECT_EQ(m.Schichten, "XPS");
    EXPECT_EQ(m.Bitmappfad, "b");
    EXPECT_EQ(m.Langtext, "l");
    // The roof's own kind is not changed by the row.
    EXPECT_EQ(dach.Warmdach, 1);
}

TEST(OpakeBauteile, SetzeSanierungOhneSlotAendertNichts)
{
    // Index 2 is past the two slots and -1 is negative. Both calls must return false and leave the
    // wall equal to its copy.
    DWand w = WandMit({});
    const DWand vorher = w;
    EXPECT_FALSE(w.SetzeSanierung(2, Zeile(1, 0, 0)));
    EXPECT_FALSE(w.SetzeSanierung(-1, Zeile(1, 0, 0)));
    EXPECT_EQ(w, vorher);
}

// --- XML ------------------------------------------------------------------

TEST(OpakeBauteile, WandAlsXml)
{
    DWand wand = BeispielWand();
    const std::string xml = test::XmlVon(wand);
    EXPECT_EQ(xml, test::TextDatei("bauteile/dwand.xml"));
    EXPECT_EQ(xml.find("W 1"), std::string::npos); // Kurzname is never written

    // Pre-sized to 5 layers and 4 measures, so reading must replace the arrays and not merge into
    // them.
    DWand gelesen;
    gelesen.m_Schichtaufbau.SetSize(5);
    gelesen.m_aSan.SetSize(4);
    test::LiesXml(xml, gelesen);
    EXPECT_TRUE(gelesen.Kurzname.empty());
    // Reading leaves Kurzname empty because it is never written, so it is restored before the
    // whole record is compared.
    gelesen.Kurzname = wand.Kurzname;
    EXPECT_EQ(gelesen, wand);
}

TEST(OpakeBauteile, ElementfolgeJeArt)
{
    const std::vector<std::string> kopf = {"Nummer", "Name", "Langtext", "Dicke", "Flaeche", "kWert"};
    const std::vector<std::string> sanbar = {"SanbarInnen", "SanbarZwischen", "SanbarAussen", "SanMussInnen",
                                             "SanMussAussen", "Bitmappfad", "SowiesoInnen", "SowiesoAussen",
                                             "Kommentar", "GesamteFassadeBetrachten", "Plane", "DSchichtArray"};
    // Expected order: the shared head, the kind's own members, the shared tail, then the kind's
    // measure array. For a floor that is 6 + 2 + 12 + 1 = 21 elements.
    auto folge = [&](std::vector<std::string> mitte, const std::string& sanArray) {
        std::vector<std::string> v = kopf;
        v.insert(v.end(), mitte.begin(), mitte.end());
        v.insert(v.end(), sanbar.begin(), sanbar.end());
        v.push_back(sanArray);
        return v;
    };
    DBoden boden;
    DDecke decke;
    DFlachdach flachdach;
    DSteildach steildach;
    const auto b = test::Kindelemente(test::XmlVon(boden));
    const auto d = test::Kindelemente(test::XmlVon(decke));
    const auto f = test::Kindelemente(test::XmlVon(flachdach));
    const auto s = test::Kindelemente(test::XmlVon(steildach));
    EXPECT_EQ(b, folge({"Zone", "Schicht"}, "DSBodenArray"));
    EXPECT_EQ(d, folge({"Zone", "Schicht"}, "DSDeckeArray"));
    EXPECT_EQ(f, folge({"Zone", "Schicht", "Warmdach"}, "DSFlachdachArray"));
    // The pitched roof has no Zone, so it has one element fewer (20). The flat roof adds Warmdach
    // (22).
    EXPECT_EQ(s, folge({"Schicht"}, "DSSteildachArray"));
    EXPECT_EQ(b.size(), 21u);
    EXPECT_EQ(f.size(), 22u);
    EXPECT_EQ(s.size(), 20u);
}

TEST(OpakeBauteile, FlachdachRundreise)
{
    // A cold roof in zone 4, with a filled measure after an empty one, must come back equal after
    // a write and a read.
    DFlachdach dach;
    dach.Warmdach = 0;
    dach.Zone = 4;
    dach.Flaeche = 80;
    dach.kWert = 0.9;
    dach.m_Schichtaufbau.Add(Schicht("Beton", 0.18, 2.1));
    dach.m_aSan.SetSize(2);
    dach.m_aSan[1].Name = "Aufdach";
    DFlachdach gelesen;
    test::XmlRundreise(dach, gelesen);
    EXPECT_EQ(gelesen, dach);
}

// --- older binary form ----------------------------------------------------

// The members of an opaque record in the binary form, up to kWert.
void Kopf(ByteBuilder& b, int nummer, const char* name)
{
    // Nummer, Name, Langtext, then Dicke 0.3, Flaeche 12.5 and kWert 0.8, the values
    // WandAusDemBinaerformat checks.
    b.Int(nummer).String8(name).String8("Langtext").Double(0.3).Double(12.5).Double(0.8);
}

// From SanbarInnen to GesamteFassadeBetrachten.
void Rumpf(ByteBuilder& b)
{
    // SanbarInnen 1, SanbarZwischen 0, SanbarAussen 1, SanMussInnen 0, SanMussAussen 1, the image
    // path, SowiesoInnen 100, SowiesoAussen 200, the comment text and GesamteFassadeBetrachten 0,
    // in that order.
    b.Int(1).Int(0).Int(1).Int(0).Int(1).String8("bild.bmp").Double(100).Double(200).String8("Kommentar").Int(0);
}

void Massnahme(ByteBuilder& b, const char* name, int verwendung)
{
    // The use is the one int, after three strings and three doubles. The third double after it
    // (80) is what the reader is expected to take as PreisProQm.
    b.String8(name).String8("").String8("").Double(0.1).Double(0.3).Double(40).Int(verwendung).Double(1000)
        .Double(0).Double(80).String8("");
}

TEST(OpakeBauteile, WandAusDemBinaerformat)
{
    // Registration lets the class names in the archive resolve to records.
    RegisterModelClasses();
    ByteBuilder b;
    // The name is stored as a single 1252 byte and must be read back as "Außenwand".
    Kopf(b, 3, "Au\xDF" "enwand"); // code page 1252
    b.Int(2);                       // Zone
    b.Int(1);                       // Schicht
    Rumpf(b);
    test::PlaneBytes plane;
    plane.ecken[1][0] = 4;
    plane.id = 104000101;
    plane.traeger1 = 5;
    plane.fassaden = 5;
    // Corner [1][0] set to 4 is read back as ro.x.
    plane.Schreibe(b);
    // Layers: class DSchicht 1, objects 2 and 3.
    b.Count(2);
    b.NewClass("DSchicht").String8("Putz").Double(0.015).Double(0.87).Double(15).String8("").String8("");
    b.ClassRef(1).String8("Luftschicht").Double(0.04).Double(0).Double(1).String8("ruhend").String8("l.bmp");
    // Measures: class DSWand 4, objects 5 and 6.
    b.Count(2);
    b.NewClass("DSWand");
    Massnahme(b, "", -1);
    // Refers to the DSWand class by its map index 4. A wrong index would name another class, and a
    // record of the wrong class in a measure array throws (see
    // FalscheMassnahmeImArrayIstEinSchaden).
    b.ClassRef(4);
    Massnahme(b, "WDVS", 1);

    BinaryArchive ar = test::Archiv(b);
    DWand w;
    w.Serialize(ar);
    // AtEnd shows that every byte was read, so a member read too many or too few fails here.
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(w.Nummer, 3);
    EXPECT_EQ(w.Name, "Außenwand");
    EXPECT_EQ(w.Dicke, 0.3);
    EXPECT_EQ(w.Flaeche, 12.5);
    EXPECT_EQ(w.kWert, 0.8);
    EXPECT_EQ(w.Zone, 2);
    EXPECT_EQ(w.Schicht, 1);
    EXPECT_EQ(w.SanbarInnen, 1);
    EXPECT_EQ(w.SanbarZwischen, 0);
    EXPECT_EQ(w.SanbarAussen, 1);
    EXPECT_EQ(w.SanMussInnen, 0);
    EXPECT_EQ(w.SanMussAussen, 1);
    EXPECT_EQ(w.Bitmappfad, "bild.bmp");
    EXPECT_EQ(w.SowiesoInnen, 100);
    EXPECT_EQ(w.SowiesoAussen, 200);
    EXPECT_EQ(w.Kommentar, "Kommentar");
    EXPECT_EQ(w.GesamteFassadeBetrachten, 0);
    EXPECT_EQ(w.m_plane.ro.x, 4);
    EXPECT_EQ(w.m_plane.ID, 104000101);
    ASSERT_EQ(w.m_Schichtaufbau.size(), 2u);
    EXPECT_EQ(w.m_Schichtaufbau[1], Schicht("Luftschicht", 0.04, 0, 1, "ruhend", "l.bmp"));
    ASSERT_EQ(w.m_aSan.size(), 2u);
    // The first measure keeps the stored -1 as its use.
    EXPECT_EQ(w.m_aSan[0].Verwendung, -1);
    EXPECT_EQ(w.m_aSan[0].PreisProQm, 80);
    EXPECT_EQ(w.m_aSan[1].Name, "WDVS");
    EXPECT_EQ(w.m_aSan[1].Verwendung, 1);
}

TEST(OpakeBauteile, PlaneFolgtDerHausversion)
{
    // A house of version 3 has planes without FassadenID: it becomes the
    // first carrier's ID, and the record reads on in step.
    RegisterModelClasses();
    ByteBuilder b;
    Kopf(b, 1, "Decke");
    b.Int(1).Int(1);
    Rumpf(b);
    for (int i = 0; i < 12; ++i)
        b.Double(i);
    // After the twelve corner coordinates, six ints and no FassadenID. The expected values show
    // FassadenID taken from the first int and ID from the third.
    b.Int(305000000).Int(-1).Int(501000000).Int(-1).Int(1).Int(0); // no FassadenID
    b.Count(0).Count(0);
    // Version 3 is passed to the archive. AtEnd then shows that the plane read exactly these bytes
    // and the two empty counts after them.
    BinaryArchive ar = test::Archiv(b, 3);
    DDecke d;
    d.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    EXPECT_EQ(d.m_plane.FassadenID, 305000000);
    EXPECT_EQ(d.m_plane.ID, 501000000);
    EXPECT_EQ(d.Zone, 1);
}

TEST(OpakeBauteile, FlachdachUndSteildachOhneZone)
{
    RegisterModelClasses();
    {
        ByteBuilder b;
        // A flat roof stores Schicht and Warmdach after the head but no Zone. The preset Zone 0
        // must stay as it was.
        Kopf(b, 4, "Flachdach");
        b.Int(1); // Schicht
        b.Int(0); // Warmdach
        Rumpf(b);
        test::PlaneBytes().Schreibe(b);
        b.Count(0).Count(1).NewClass("DSFlachdach");
        Massnahme(b, "Aufdach", 1);
        BinaryArchive ar = test::Archiv(b);
        DFlachdach f;
        f.Zone = 0;
        f.Serialize(ar);
        EXPECT_TRUE(ar.AtEnd());
        EXPECT_EQ(f.Zone, 0);
        EXPECT_EQ(f.Schicht, 1);
        EXPECT_EQ(f.Warmdach, 0);
        EXPECT_EQ(f.SanbarInnen, 1);
        ASSERT_EQ(f.m_aSan.size(), 1u);
        EXPECT_EQ(f.m_aSan[0].Name, "Aufdach");
        // Written to XML it carries "Zone" all the same.
        EXPECT_NE(test::XmlVon(f).find("<Zone>0</Zone>"), std::string::npos);
    }
    {
        ByteBuilder b;
        // A pitched roof stores only Schicht after the head, then the body as for the other kinds.
        Kopf(b, 5, "Steildach");
        b.Int(0); // Schicht
        Rumpf(b);
        test::PlaneBytes().Schreibe(b);
        b.Count(0).Count(0);
        BinaryArchive ar = test::Archiv(b);
        DSteildach s;
        s.Serialize(ar);
        EXPECT_TRUE(ar.AtEnd());
        EXPECT_EQ(s.Schicht, 0);
        EXPECT_EQ(s.SanbarInnen, 1);
        EXPECT_EQ(s.Kommentar, "Kommentar");
    }
}

TEST(OpakeBauteile, FalscheMassnahmeImArrayIstEinSchaden)
{
    // A floor whose measure array holds a wall measure is a damaged file.
    RegisterModelClasses();
    ByteBuilder b;
    Kopf(b, 1, "Boden");
    b.Int(2).Int(1);
    Rumpf(b);
    test::PlaneBytes().Schreibe(b);
    // A DSWand record in a floor's measure array must make Serialize throw BinaryArchiveError.
    b.Count(0).Count(1).NewClass("DSWand");
    Massnahme(b, "x", 0);
    BinaryArchive ar = test::Archiv(b);
    DBoden boden;
    EXPECT_THROW(boden.Serialize(ar), BinaryArchiveError);
}

TEST(OpakeBauteile, AlleArtenNachNamenErzeugbar)
{
    RegisterModelClasses();
    const auto& reg = RuntimeClassRegistry::Instance();
    // After registration each kind must be creatable from its element name as the matching type.
    // The dynamic_cast fails if the registry builds another class.
    EXPECT_TRUE(dynamic_cast<DWand*>(reg.Create("DWand").get()));
    EXPECT_TRUE(dynamic_cast<DBoden*>(reg.Create("DBoden").get()));
    EXPECT_TRUE(dynamic_cast<DDecke*>(reg.Create("DDecke").get()));
    EXPECT_TRUE(dynamic_cast<DFlachdach*>(reg.Create("DFlachdach").get()));
    EXPECT_TRUE(dynamic_cast<DSteildach*>(reg.Create("DSteildach").get()));
    EXPECT_TRUE(dynamic_cast<DSchicht*>(reg.Create("DSchicht").get()));
}

} // namespace
} // namespace zeva
