// The rows of the component tables and the window table without their
// dialogs: opening on a carrier, the net area of row 1, paging, deleting, the
// checks, and the numbering and write-back of OK, on the drawn test house.
#include "TabellenTestHaus.h"

#include "input/Bauteiltabelle.h"
#include "input/Fenstertabelle.h"
#include "model/PlaneID.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace zeva {
namespace {

using test::FensterAuf;
using test::IndexVon;
using test::TraegerWand;

// Fixture built fresh for each test: the table test house, the carrier wall W as the current
// carrier, and a second plane that differs from W only in its ID.
class TabellenModell : public testing::Test {
protected:
    void SetUp() override
    {
        test::TabellenHaus(haus);
        // IndexVon gives a negative value when the wall is missing, so the check comes before the
        // cast to an unsigned index.
        const int i = IndexVon(haus.m_aWand, TraegerWand);
        ASSERT_GE(i, 0);
        wandIndex = static_cast<std::size_t>(i);
        // W is a copy of the plane, so later edits to the house's wall record (GaubenID,
        // FassadenID) show up in the tables' rows but never in W.
        W = haus.m_aWand[wandIndex].m_plane;
        // Oeffne takes its carrier from this field, so every component table below opens on W
        // unless a test sets another ID first.
        haus.AktuelleTraegerID = W.ID;
        // These ID parts are pinned because the literal window IDs further down only match a
        // carrier with exactly this kind, number, storey and index.
        ASSERT_EQ(ArtAusID(W.ID), 4);
        ASSERT_EQ(NummerAusID(W.ID), 0);
        ASSERT_EQ(GeschossAusID(W.ID), 0);
        ASSERT_EQ(IndexAusID(W.ID), 3);
        anderer = W;
        // Windows placed on this plane count as another carrier's, because the tables sort windows
        // by Traeger2ID.
        anderer.ID = W.ID + 1;
    }

    // The window ID of window n on a carrier ID (zone digits dropped).
    static std::int32_t Fenster(std::int32_t traeger, int nummer)
    {
        // The window kind is 50 plus the carrier's kind and the zone part is 0. For W, of kind 4,
        // window n gets kind 54, the kind later expected of written windows.
        return PlaneIDAus(0, 50 + ArtAusID(traeger), nummer, GeschossAusID(traeger), IndexAusID(traeger));
    }

    // A page line with name, area and zone. The zone default of -1 is what the display shows for a
    // zone that is not in the list.
    template <class T>
    static typename Bauteiltabelle<T>::Seitenzeile Zeile(const std::string& name, double flaeche, int zone = -1)
    {
        return {name, flaeche, zone};
    }

    // The page as shown, with line k replaced.
    template <class T>
    static std::array<typename Bauteiltabelle<T>::Seitenzeile, 5> Seite(const Bauteiltabelle<T>& t)
    {
        std::array<typename Bauteiltabelle<T>::Seitenzeile, 5> s;
        // Anzeige counts the visible lines from 1, while the array index starts at 0.
        for (int k = 1; k <= 5; ++k)
            s[static_cast<std::size_t>(k - 1)] = t.Anzeige(k);
        return s;
    }

    // The opener's windows: one of another carrier, one of W (area 4), one
    // of the other carrier again.
    CDFensterArray FensterUmW() const
    {
        CDFensterArray fenster;
        // The carrier's own window sits between two foreign ones, so the tests can see whether
        // write-back keeps the foreign windows in their places.
        fenster.Add(FensterAuf(anderer, 1, Fenster(anderer.ID, 0)));
        fenster.Add(FensterAuf(W, 4, Fenster(W.ID, 0)));
        fenster.Add(FensterAuf(anderer, 2, Fenster(anderer.ID, 1)));
        return fenster;
    }

    Haus haus;
    std::size_t wandIndex = 0;
    Plane W;
    Plane anderer; // the next wall
};

// ------------------------------------------------------------ window table

TEST_F(TabellenModell, FensterAufDerWandEintragenUndZurueckschreiben)
{
    // Windows of other carriers before and after W's one old window.
    CDFensterArray fenster = FensterUmW();

    {
        // Scoped so that this first table is gone before the default glass U-value is changed and
        // the list is edited.
        Fenstertabelle t(haus, fenster, W);
        // A fresh window table always shows five rows: W's one window in row 1, then four empty
        // rows that take the house's default glass.
        ASSERT_EQ(t.Zeilen(), 5);
        EXPECT_DOUBLE_EQ(t.Zeile(1).Flaeche, 4);
        for (int r = 2; r <= 5; ++r) {
            EXPECT_EQ(t.Zeile(r).Flaeche, 0) << r;
            EXPECT_EQ(t.Zeile(r).kWertGlas, haus.m_defaultFenster.kWertGlas);
        }
        for (int r = 1; r <= 5; ++r) {
            // Every row, the empty ones too, gets its direction and tilt class from the carrier
            // plane.
            EXPECT_EQ(t.Zeile(r).Richtung, W.Richtungsklasse(haus.Ausrichtung));
            EXPECT_EQ(t.Zeile(r).Neigung, W.Neigungsklasse());
        }
    }

    haus.m_defaultFenster.kWertGlas = 2.8;
    // Removing W's only window makes the table below start without an old window of W.
    fenster.RemoveAt(1);
    Fenstertabelle t(haus, fenster, W);
    std::array<Fenstertabelle::Seitenzeile, 5> seite;
    for (int k = 1; k <= 5; ++k)
        seite[static_cast<std::size_t>(k - 1)] = t.Anzeige(k);
    const double flaechen[] = {1.5, 2, 1.2};
    for (std::size_t i = 0; i < 3; ++i) {
        seite[i].flaeche = flaechen[i];
        // The frame share is entered in percent. It is stored as a fraction (30 becomes 0.3) and
        // shown in percent again on reopening.
        seite[i].rahmenanteil = 30;
        seite[i].name = "Isolierglas";
    }
    t.UebernimmSeite(seite);
    ASSERT_TRUE(t.PruefeFlaechen());
    // The argument 2 leaves every written window with three renovation entries, as the loop below
    // checks.
    t.Zurueckschreiben(2);

    // No old window: the rows go to the front, the others keep their order.
    ASSERT_EQ(fenster.GetSize(), 5);
    // Window numbers 0, 1 and 2 on W. The first written window becomes number 0 because no old
    // window of W holds a number.
    const std::int32_t ids[] = {54000003, 54100003, 54200003};
    for (std::size_t i = 0; i < 3; ++i) {
        const DFenster& f = fenster[i];
        EXPECT_EQ(f.m_plane.ID, ids[i]);
        // The written window takes W's own first carrier as its Traeger1ID and W itself as its
        // Traeger2ID.
        EXPECT_EQ(f.m_plane.Traeger1ID, W.Traeger1ID);
        EXPECT_EQ(f.m_plane.Traeger2ID, W.ID);
        EXPECT_NEAR(f.m_plane.Flaeche(), flaechen[i], 1e-12);
        EXPECT_DOUBLE_EQ(f.Flaeche, flaechen[i]);
        EXPECT_DOUBLE_EQ(f.Rahmenanteil, 0.3);
        // Nummer counts from 1 in row order, while the number inside the ID counts from 0.
        EXPECT_EQ(f.Nummer, static_cast<int>(i) + 1);
        EXPECT_EQ(f.m_aSan.GetSize(), 3);
    }
    // After the new rows come the foreign windows, in their old order.
    EXPECT_EQ(fenster[3].m_plane.Traeger2ID, anderer.ID);
    EXPECT_EQ(fenster[4].m_plane.Traeger2ID, anderer.ID);

    // Reopened: the frame share shows as 30, the orientation is the carrier's
    // again whatever the details dialog set.
    fenster[1].Neigung = 1;
    // Reopening replaces the tilt set through the details dialog with the carrier's tilt class.
    Fenstertabelle wieder(haus, fenster, W);
    EXPECT_DOUBLE_EQ(wieder.Anzeige(1).rahmenanteil, 30);
    EXPECT_EQ(wieder.Zeile(2).Neigung, W.Neigungsklasse());
}

// An unedited page has only zero-area rows, and Zurueckschreiben drops rows of area 0.
TEST_F(TabellenModell, OKOhneEingabeSchreibtKeinFenster)
{
    CDFensterArray fenster;
    Fenstertabelle t(haus, fenster, W);
    auto seite = std::array<Fenstertabelle::Seitenzeile, 5>{};
    for (int k = 1; k <= 5; ++k)
        seite[static_cast<std::size_t>(k - 1)] = t.Anzeige(k);
    t.UebernimmSeite(seite);
    ASSERT_TRUE(t.PruefeFlaechen());
    t.Zurueckschreiben(0);
    EXPECT_TRUE(fenster.empty());

    // Nor does a carrier opened and confirmed at once: its own record goes
    // back where it stood.
    const std::vector<DWand> vorher = haus.m_aWand.Elemente();
    // The component table is opened and confirmed without edits, so its only row is the carrier.
    Bauteiltabelle<DWand> b;
    ASSERT_TRUE(b.Oeffne(haus));
    b.UebernimmSeite(Seite(b));
    b.BerechneNettoflaeche();
    ASSERT_EQ(b.PruefeFlaechen(), Flaechenpruefung::Gut);
    b.Zurueckschreiben(haus);
    // The wall count stays the same because the empty part-area rows are not written.
    ASSERT_EQ(haus.m_aWand.GetSize(), static_cast<int>(vorher.size()));
    EXPECT_EQ(haus.m_aWand[wandIndex].m_plane.ID, W.ID);
    EXPECT_TRUE(haus.m_aFenster.empty());
}

// W now holds two old windows, at indices 1 (area 4) and 3 (area 3), with the foreign windows at
// indices 0 and 2.
TEST_F(TabellenModell, FensterErsetzenDieAltenAnIhrerStelle)
{
    CDFensterArray fenster = FensterUmW();
    fenster.Add(FensterAuf(W, 3, Fenster(W.ID, 1)));
    Fenstertabelle t(haus, fenster, W);
    auto seite = std::array<Fenstertabelle::Seitenzeile, 5>{};
    for (int k = 1; k <= 5; ++k)
        seite[static_cast<std::size_t>(k - 1)] = t.Anzeige(k);
    seite[0].flaeche = 0; // dropped on OK
    t.UebernimmSeite(seite);
    t.Zurueckschreiben(0);
    // Row 1 is cleared, so one window of W is left. With the two foreign windows that gives 3
    // entries, and the kept one goes to index 1.
    ASSERT_EQ(fenster.GetSize(), 3);
    EXPECT_EQ(fenster[0].m_plane.Traeger2ID, anderer.ID);
    EXPECT_DOUBLE_EQ(fenster[1].Flaeche, 3) << "at the index of W's first old window";
    // The kept window is renumbered from 0 and does not keep its old number 1.
    EXPECT_EQ(fenster[1].m_plane.ID, Fenster(W.ID, 0));
    EXPECT_EQ(fenster[2].m_plane.Traeger2ID, anderer.ID);
}

// The windows' total area must stay strictly below the carrier's area.
TEST_F(TabellenModell, FensterflaecheGleichDerTragendenIstZuGross)
{
    CDFensterArray fenster;
    Fenstertabelle t(haus, fenster, W);
    auto seite = std::array<Fenstertabelle::Seitenzeile, 5>{};
    seite[0].flaeche = W.Flaeche() - 1;
    // The two areas add up to exactly Flaeche() and are rejected. With 0.99 they add up to
    // Flaeche() - 0.01 and pass.
    seite[1].flaeche = 1;
    t.UebernimmSeite(seite);
    EXPECT_FALSE(t.PruefeFlaechen());
    seite[1].flaeche = 0.99;
    t.UebernimmSeite(seite);
    EXPECT_TRUE(t.PruefeFlaechen());
}

TEST_F(TabellenModell, FensterzeilenBlaetternUndLoeschen)
{
    CDFensterArray fenster;
    Fenstertabelle t(haus, fenster, W);
    t.SetzeAktuelleZeile(2);
    // Deleting a row keeps five rows, because a fresh empty row is added at the end.
    ASSERT_TRUE(t.LoescheAktuelleZeile());
    EXPECT_EQ(t.Zeilen(), 5) << "a fresh row at the end";
    // Hoch and Anfang return false when the view is already at the top.
    EXPECT_FALSE(t.Hoch());
    EXPECT_FALSE(t.Anfang());
    // Paging past the last row adds a row and moves the first visible row from 0 to 1.
    EXPECT_TRUE(t.Runter());
    EXPECT_EQ(t.Zeilen(), 6);
    EXPECT_EQ(t.ErsteZeile(), 1);
    EXPECT_EQ(t.Zeile(6).Flaeche, 0);
    EXPECT_EQ(t.Zeile(6).Richtung, W.Richtungsklasse(haus.Ausrichtung));
    t.SetzeAktuelleZeile(6);
    ASSERT_TRUE(t.LoescheAktuelleZeile());
    EXPECT_EQ(t.Zeilen(), 5);
    // Deleting row 6 of six rows drops the table back to five, so the view scrolls back to 0 and
    // the current row moves to the last row left.
    EXPECT_EQ(t.ErsteZeile(), 0);
    EXPECT_EQ(t.AktuelleZeile(), 5) << "kept on an existing row";
    while (t.Runter()) {
    }
    // Runter stops at 100 rows, with the first visible row at 95, so rows 96 to 100 fill the five
    // visible lines.
    EXPECT_EQ(t.Zeilen(), 100);
    EXPECT_EQ(t.ErsteZeile(), 95);
    EXPECT_TRUE(t.Anfang());
    EXPECT_EQ(t.ErsteZeile(), 0);
    EXPECT_TRUE(t.Ende());
    EXPECT_EQ(t.ErsteZeile(), 95);
}

TEST_F(TabellenModell, OrientierungslisteOhneAuswahlBehaeltDieRichtung)
{
    CDFensterArray fenster;
    // The two extra arguments preset the direction class (5) and the tilt class (1) for all rows
    // instead of the carrier's classes.
    Fenstertabelle t(haus, fenster, W, 5, 1);
    EXPECT_EQ(t.Zeile(1).Richtung, 5);
    EXPECT_EQ(t.Zeile(1).Neigung, 1);
    auto seite = std::array<Fenstertabelle::Seitenzeile, 5>{};
    seite[1].richtung = 2;
    t.UebernimmSeite(seite);
    EXPECT_EQ(t.Zeile(1).Richtung, 5);
    EXPECT_EQ(t.Zeile(2).Richtung, 2);
}

// ---------------------------------------------------------- component table

TEST_F(TabellenModell, WandMitTeilflaechenUndFenstern)
{
    // These IDs are set on the house record after W was copied. New rows take them from the
    // record, so they check that new rows inherit them.
    haus.m_aWand[wandIndex].m_plane.GaubenID = 77;
    haus.m_aWand[wandIndex].m_plane.FassadenID = 88;
    const auto wandVorher = haus.m_aWand[wandIndex];
    const int waendeVorher = haus.m_aWand.GetSize();
    // With one variant, the write-back leaves two renovation entries on every wall, wall 0
    // included, which starts with one.
    haus.Varianten = 1;
    haus.m_aWand[0].m_aSan.SetSize(1);

    Bauteiltabelle<DWand> t;
    ASSERT_TRUE(t.Oeffne(haus));
    ASSERT_EQ(t.Zeilen(), 5);
    EXPECT_EQ(t.Zeile(1).m_plane.ID, W.ID);
    EXPECT_DOUBLE_EQ(t.Zeile(1).Flaeche, W.Flaeche()) << "nothing on it yet";
    for (int r = 2; r <= 5; ++r) {
        // Part-area rows get consecutive temporary IDs from ErsteTemporaereID and start with an
        // empty plane.
        EXPECT_EQ(t.Zeile(r).m_plane.ID, Bauteiltabelle<DWand>::ErsteTemporaereID + r - 2);
        EXPECT_EQ(t.Zeile(r).m_plane.Traeger1ID, W.ID);
        EXPECT_EQ(t.Zeile(r).m_plane.Traeger2ID, W.ID);
        EXPECT_EQ(t.Zeile(r).m_plane.GaubenID, 77);
        EXPECT_EQ(t.Zeile(r).m_plane.FassadenID, 88);
        EXPECT_NEAR(t.Zeile(r).m_plane.Flaeche(), 0, 1e-12);
    }

    auto seite = Seite(t);
    // The page line index is one less than the row: these three lines fill rows 2, 3 and 4.
    seite[1] = Zeile<DWand>("Nische", 2, 3);
    seite[2] = Zeile<DWand>("Tür", 3, 0);
    seite[3] = Zeile<DWand>("ohne U", 1.5);
    t.UebernimmSeite(seite);
    t.Zeile(2).kWert = 0.5;
    t.Zeile(3).kWert = 2.0;
    // Net area = W.Flaeche() - 2 - 3. Row 4 has no U-value set, so its 1.5 is not subtracted.
    t.BerechneNettoflaeche();
    EXPECT_DOUBLE_EQ(t.Zeile(1).Flaeche, W.Flaeche() - 5) << "the row without U-value is not subtracted";
    EXPECT_EQ(t.Zeile(2).Zone, 3);

    // A window on part area 2 and two on the carrier row.
    t.Fensterliste().Add(FensterAuf(W, 1, Fenster(W.ID, 0)));
    // A window on part-area row 2. Its ID 4711 is replaced on write-back with one of kind 54.
    t.Fensterliste().Add(FensterAuf(t.Zeile(2).m_plane, 0.5, 4711));
    t.Fensterliste().Add(FensterAuf(W, 1, Fenster(W.ID, 1)));
    // Row 4 is not written, so this window, placed on row 4's temporary plane, is dropped with it.
    t.Fensterliste().Add(FensterAuf(t.Zeile(4).m_plane, 0.5, 4712)); // goes with its row
    ASSERT_EQ(t.PruefeFlaechen(), Flaechenpruefung::Gut);
    t.Zurueckschreiben(haus);

    // The carrier's records at the old index, row 1 first.
    ASSERT_EQ(haus.m_aWand.GetSize(), waendeVorher + 2);
    const DWand& eins = haus.m_aWand[wandIndex];
    const DWand& zwei = haus.m_aWand[wandIndex + 1];
    const DWand& drei = haus.m_aWand[wandIndex + 2];
    EXPECT_EQ(eins.m_plane.ID, W.ID);
    EXPECT_DOUBLE_EQ(eins.Flaeche, W.Flaeche() - 5);
    EXPECT_EQ(eins.Name, wandVorher.Name);
    EXPECT_EQ(zwei.Name, "Nische");
    EXPECT_EQ(drei.Name, "Tür");
    // Part areas are numbered 1 and 2 in row order, and each step adds 10000 to the carrier's ID.
    EXPECT_EQ(zwei.m_plane.ID, W.ID + 10000);
    EXPECT_EQ(drei.m_plane.ID, W.ID + 20000);
    for (const DWand* b : {&zwei, &drei}) {
        EXPECT_EQ(b->m_plane.Traeger1ID, W.ID);
        EXPECT_EQ(b->m_plane.Traeger2ID, W.ID);
        EXPECT_EQ(b->m_plane.GaubenID, 77);
        EXPECT_EQ(b->m_plane.FassadenID, 88);
    }
    for (const DWand& b : haus.m_aWand)
        EXPECT_EQ(b.m_aSan.GetSize(), 2);

    std::vector<std::int32_t> ids;
    int aufZwei = 0;
    for (const DFenster& f : haus.m_aFenster) {
        if (f.m_plane.Traeger1ID != W.ID)
            continue;
        ids.push_back(f.m_plane.ID);
        // Row 4's temporary ID. No window may still refer to it after the write-back.
        EXPECT_NE(f.m_plane.Traeger2ID, Bauteiltabelle<DWand>::ErsteTemporaereID + 2) << "dropped with its row";
        if (f.m_plane.Traeger2ID == zwei.m_plane.ID) {
            ++aufZwei;
            EXPECT_EQ(ArtAusID(f.m_plane.ID), 54);
        }
    }
    EXPECT_EQ(aufZwei, 1);
    // Three windows remain on W: two on row 1 and one on part area 2.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), 3u)
        << "window 1 of number 0 and window 0 of number 1 … must differ";
    for (const std::int32_t id : ids)
        EXPECT_LE(NummerAusID(id), 99);

    // A flag and not a count: row 1 carries two windows and still gets 1.
    EXPECT_EQ(eins.m_plane.FensterAufFlaechePlaziert, 1);
    EXPECT_EQ(zwei.m_plane.FensterAufFlaechePlaziert, 1);
    EXPECT_EQ(drei.m_plane.FensterAufFlaechePlaziert, 0);
}

TEST_F(TabellenModell, FensterDerTeilflaechenBleibenUeberAlleZeilenEindeutig)
{
    // Ten part areas: window 1 of row 1 and window 0 of part area 10 would
    // both get number 10.
    Bauteiltabelle<DWand> t;
    ASSERT_TRUE(t.Oeffne(haus));
    // Each Runter call adds one row, giving the carrier plus eleven part areas (rows 2 to 12).
    while (t.Zeilen() < 12)
        t.Runter();
    for (int r = 2; r <= 12; ++r) {
        t.Zeile(r).m_plane.SetzeRechteck(0.1);
        t.Zeile(r).Flaeche = 0.1;
        t.Zeile(r).kWert = 1;
    }
    t.Fensterliste().Add(FensterAuf(W, 0.5, Fenster(W.ID, 0)));
    // The carrier's window numbered 10 must keep its ID (checked at the end of this test).
    t.Fensterliste().Add(FensterAuf(W, 0.5, Fenster(W.ID, 10)));
    // Row 11 becomes part area number 10, so this window must be numbered away from 10.
    t.Fensterliste().Add(FensterAuf(t.Zeile(11).m_plane, 0.05, 1));
    t.Zurueckschreiben(haus);
    std::set<std::int32_t> ids;
    for (const DFenster& f : haus.m_aFenster)
        if (f.m_plane.Traeger1ID == W.ID)
            ids.insert(f.m_plane.ID);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(Fenster(W.ID, 10)), 1u);
}

TEST_F(TabellenModell, PruefungenVorOK)
{
    Bauteiltabelle<DWand> t;
    ASSERT_TRUE(t.Oeffne(haus));
    auto seite = Seite(t);
    const double flaeche = W.Flaeche();
    seite[1] = Zeile<DWand>("a", flaeche / 2);
    seite[2] = Zeile<DWand>("b", flaeche / 2);
    t.UebernimmSeite(seite);
    t.Zeile(2).kWert = 1;
    t.Zeile(3).kWert = 1;
    t.BerechneNettoflaeche();
    // Two halves that fill the carrier give a net area of 0, which still passes.
    EXPECT_EQ(t.PruefeFlaechen(), Flaechenpruefung::Gut) << "net area 0 passes";
    seite[2].flaeche = flaeche / 2 + 0.01;
    t.UebernimmSeite(seite);
    t.BerechneNettoflaeche();
    // With one half 0.01 larger, the net area becomes -0.01 and the check reports that the part
    // areas are too large.
    EXPECT_NEAR(t.Zeile(1).Flaeche, -0.01, 1e-9);
    EXPECT_EQ(t.PruefeFlaechen(), Flaechenpruefung::TeilflaechenZuGross);

    Bauteiltabelle<DWand> mitFenstern;
    ASSERT_TRUE(mitFenstern.Oeffne(haus));
    mitFenstern.Fensterliste().Add(FensterAuf(W, flaeche - 1, 1));
    mitFenstern.Fensterliste().Add(FensterAuf(W, 1, 2));
    // The window check runs without BerechneNettoflaeche: (A - 1) + 1 = A is rejected, and (A - 1)
    // + 0.99 passes.
    EXPECT_EQ(mitFenstern.PruefeFlaechen(), Flaechenpruefung::FensterZuGross);
    mitFenstern.Fensterliste()[1].Flaeche = 0.99;
    EXPECT_EQ(mitFenstern.PruefeFlaechen(), Flaechenpruefung::Gut);
}

TEST_F(TabellenModell, ZeilenBlaetternUndLoeschen)
{
    Bauteiltabelle<DWand> t;
    ASSERT_TRUE(t.Oeffne(haus));
    t.Fensterliste().Add(FensterAuf(t.Zeile(3).m_plane, 0.5, 1));
    t.SetzeAktuelleZeile(1);
    // The carrier row can never be deleted.
    EXPECT_FALSE(t.LoescheAktuelleZeile()) << "row 1 stays";
    t.SetzeAktuelleZeile(3);
    const std::int32_t geloescht = t.Zeile(3).m_plane.ID;
    ASSERT_TRUE(t.LoescheAktuelleZeile());
    EXPECT_EQ(t.Zeilen(), 5);
    // The window on deleted row 3 is removed together with it.
    EXPECT_TRUE(t.Fensterliste().empty()) << "its windows go with it";
    std::set<std::int32_t> ids;
    for (int r = 1; r <= 5; ++r) {
        EXPECT_NE(t.Zeile(r).m_plane.ID, geloescht);
        ids.insert(t.Zeile(r).m_plane.ID);
    }
    // The added row gets a new temporary ID instead of reusing the deleted row's ID.
    EXPECT_EQ(ids.size(), 5u) << "the fresh row has an ID of its own";

    EXPECT_TRUE(t.Runter());
    EXPECT_EQ(t.Zeilen(), 6);
    EXPECT_EQ(t.ErsteZeile(), 1);
    EXPECT_TRUE(t.Runter());
    EXPECT_EQ(t.Zeilen(), 7);
    t.SetzeAktuelleZeile(7);
    ASSERT_TRUE(t.LoescheAktuelleZeile());
    EXPECT_EQ(t.Zeilen(), 6);
    EXPECT_EQ(t.ErsteZeile(), 1);
    EXPECT_EQ(t.AktuelleZeile(), 6) << "the window button acts on an existing row";
    EXPECT_TRUE(t.Anfang());
    EXPECT_EQ(t.ErsteZeile(), 0);
    EXPECT_TRUE(t.Ende());
    // Ende with six rows puts the first visible row at 6 - 5 = 1.
    EXPECT_EQ(t.ErsteZeile(), 1);

    while (t.Runter()) {
    }
    EXPECT_EQ(t.ErsteZeile(), 95);
    EXPECT_EQ(t.Zeilen(), 100);
    EXPECT_FALSE(t.Runter());
}

// A carrier numbered 97 with four part areas stored as an older program
// numbered them (two past 99): each keeps its record and its window,
// renumbered into a number part that is free; where fewer are free than
// part areas, the rows without one are named in the question of OK before
// anything goes.
TEST_F(TabellenModell, TeilflaechenUeber99WerdenUmnummeriertNieStillVerworfen)
{
    // One case: how many numbers other planes already hold, which part-area rows can get no
    // number, and the question text Verwerfungsfrage must produce.
    struct Fall {
        const char* was;
        int belegt;                  // numbers 0 to belegt - 1 held by other planes
        std::vector<int> ohneNummer; // rows no number is free for
        std::string frage;
    };
    const std::string ohne = " wird nicht übernommen, weil keine Nummer mehr für sie frei ist (ihre Fenster gehen mit ihr)";
    // With numbers 0 to 96 taken, only 98 and 99 are left for four part areas, so rows 4 and 5 go
    // without a number.
    const std::vector<Fall> faelle{
        {"numbers free below 97", 0, {}, ""},
        {"only 98 and 99 free", 97, {4, 5},
         "Wand Nr. 4 \"Teil 3\"" + ohne + ";\nWand Nr. 5 \"Teil 4\"" + ohne + "; trotzdem übernehmen?"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case works on its own copy of the house, so the cases cannot affect each other.
        Haus h = haus;
        const std::int32_t eigen = test::HandgemachteWand(h, 97).m_plane.ID;
        test::AlteTeilflaechen(h, eigen);
        test::BelegeNummern(h, eigen, f.belegt);
        // Every plane ID present before opening. New part-area IDs must avoid all of them.
        std::set<std::int32_t> fremde;
        for (const Plane& p : h.m_aPlane)
            fremde.insert(p.ID);
        h.AktuelleTraegerID = eigen;
        Bauteiltabelle<DWand> t;
        ASSERT_TRUE(t.Oeffne(h));
        ASSERT_EQ(t.Zeilen(), 5);
        for (int r = 2; r <= 5; ++r)
            EXPECT_EQ(t.Fuellbar(r), std::find(f.ohneNummer.begin(), f.ohneNummer.end(), r) == f.ohneNummer.end())
                << r;
        EXPECT_EQ(t.Verwerfungsfrage(), f.frage);
        t.BerechneNettoflaeche();
        t.Zurueckschreiben(h);

        // This count includes the carrier record. In the second case it is 5 - 2 = 3 records, of
        // which two are part areas.
        const std::size_t bleiben = 5 - f.ohneNummer.size();
        std::set<std::int32_t> teile;
        double flaeche = 0;
        for (const DWand& b : h.m_aWand) {
            if (b.m_plane.Traeger1ID != eigen)
                continue;
            EXPECT_EQ(ArtAusID(b.m_plane.ID), flaechenart::Geschosswand) << b.m_plane.ID;
            EXPECT_EQ(GeschossAusID(b.m_plane.ID), 0);
            EXPECT_EQ(IndexAusID(b.m_plane.ID), 5);
            if (b.m_plane.ID != eigen) {
                EXPECT_EQ(fremde.count(b.m_plane.ID), 0u) << "a number another plane holds: " << b.m_plane.ID;
                teile.insert(b.m_plane.ID);
            }
            flaeche += b.Flaeche;
        }
        EXPECT_EQ(teile.size(), bleiben - 1) << "no two part areas share a number, none is dropped";
        // In both cases the carrier's records together add up to 20, even when two rows are not
        // written.
        EXPECT_DOUBLE_EQ(flaeche, 20) << "the carrier's area belongs to its records";
        std::size_t fenster = 0;
        for (const DFenster& w : h.m_aFenster)
            if (w.m_plane.Traeger1ID == eigen) {
                ++fenster;
                EXPECT_EQ(teile.count(w.m_plane.Traeger2ID), 1u) << "a window stays on its part area";
            }
        // Each part area that remains keeps its one window.
        EXPECT_EQ(fenster, bleiben - 1);
    }
}

TEST_F(TabellenModell, TraegerOhneEigenenDatensatzOeffnetNicht)
{
    // Oeffne returns false for a carrier ID with no wall record, as this test expects.
    haus.AktuelleTraegerID = PlaneIDAus(1, 4, 55, 0, 1);
    Bauteiltabelle<DWand> t;
    EXPECT_FALSE(t.Oeffne(haus));
}

// -------------------------------------------------------------- the kinds

TEST_F(TabellenModell, BodenBehaeltUnbekannteGrenzartUndRechnetNettoflaechen)
{
    ASSERT_FALSE(haus.m_aBoden.empty());
    DBoden& boden = haus.m_aBoden[0];
    boden.Zone = 7;
    boden.Flaeche = 1;
    haus.AktuelleTraegerID = boden.m_plane.ID;
    Bauteiltabelle<DBoden> t;
    ASSERT_TRUE(t.Oeffne(haus));
    // A zone not in the list shows as -1, but the write-back keeps the stored 7.
    EXPECT_EQ(t.Anzeige(1).zone, -1) << "7 is not in the list";
    // Row 1 of a floor shows its plane's area and not the stored Flaeche of 1.
    EXPECT_DOUBLE_EQ(t.Zeile(1).Flaeche, boden.m_plane.Flaeche()) << "floors take their plane's area";
    t.UebernimmSeite(Seite(t));
    t.Zurueckschreiben(haus);
    EXPECT_EQ(haus.m_aBoden[0].Zone, 7);

    // Only the floor recomputes the house's net areas; walls and pitched
    // roofs keep the stored area of their part areas, the others take the
    // plane's.
    Haus ohne;
    test::TabellenHaus(ohne);
    const int w = IndexVon(ohne.m_aWand, TraegerWand);
    const Plane wandEbene = ohne.m_aWand[static_cast<std::size_t>(w)].m_plane;
    DWand teil;
    teil.m_plane = wandEbene;
    // A wall part area whose plane covers 2 but whose stored area is 1.5, inserted right after its
    // carrier.
    teil.m_plane.SetzeRechteck(2);
    teil.m_plane.ID = wandEbene.ID + 10000;
    teil.Flaeche = 1.5;
    teil.kWert = 1;
    ohne.m_aWand.InsertAt(static_cast<std::size_t>(w) + 1, teil);
    DBoden bodenTeil;
    bodenTeil.m_plane = ohne.m_aBoden[0].m_plane;
    bodenTeil.m_plane.SetzeRechteck(2);
    bodenTeil.m_plane.ID = bodenTeil.m_plane.Traeger1ID + 10000;
    bodenTeil.Flaeche = 1.5;
    bodenTeil.kWert = 1;
    ohne.m_aBoden.Add(bodenTeil);
    ohne.m_aBoden[0].Flaeche = 4321;
    ohne.AktuelleTraegerID = wandEbene.ID;
    Bauteiltabelle<DWand> wt;
    ASSERT_TRUE(wt.Oeffne(ohne));
    // The wall table shows the stored 1.5 and not the plane's 2.
    EXPECT_DOUBLE_EQ(wt.Zeile(2).Flaeche, 1.5);
    wt.Zurueckschreiben(ohne);
    // Writing the wall table leaves the floor's stored area untouched.
    EXPECT_DOUBLE_EQ(ohne.m_aBoden[0].Flaeche, 4321);
    ohne.AktuelleTraegerID = ohne.m_aBoden[0].m_plane.ID;
    Bauteiltabelle<DBoden> bt;
    ASSERT_TRUE(bt.Oeffne(ohne));
    // A floor part area shows its plane's 2 and not the stored 1.5.
    EXPECT_DOUBLE_EQ(bt.Zeile(2).Flaeche, 2);
    bt.Zurueckschreiben(ohne);
    // Writing the floor table recomputes floor 0 as its plane's area minus the part area's 2.
    EXPECT_NEAR(ohne.m_aBoden[0].Flaeche, ohne.m_aBoden[0].m_plane.Flaeche() - 2, 1e-9);
}

TEST_F(TabellenModell, SteildachBehaeltSeineFlaecheUndZeigtSie)
{
    ASSERT_FALSE(haus.m_aSteildach.empty());
    DSteildach& dach = haus.m_aSteildach[0];
    dach.Flaeche = 17;
    haus.AktuelleTraegerID = dach.m_plane.ID;
    Bauteiltabelle<DSteildach> t;
    ASSERT_TRUE(t.Oeffne(haus));
    t.Zeile(2).Flaeche = 3; // shown as stored, not as its plane
    EXPECT_DOUBLE_EQ(t.Anzeige(2).flaeche, 3);
    Bauteiltabelle<DWand> w;
    haus.AktuelleTraegerID = W.ID;
    ASSERT_TRUE(w.Oeffne(haus));
    w.Zeile(2).Flaeche = 3;
    // Row 2's plane has zero area, and a wall row shows its plane's area, so this shows 0 and not
    // the stored 3.
    EXPECT_DOUBLE_EQ(w.Anzeige(2).flaeche, 0) << "a wall's part area shows its plane";

    // The window presets come from the roof geometry plane of the same index.
    const Fenstervorgabe v = t.Fenstervorgaben(haus, 1);
    const Plane* geometrie = nullptr;
    for (const Plane& p : haus.m_aPlane)
        if (p.ArtAusID() == 90 * IdArtFaktor && p.IndexAusID() == dach.m_plane.IndexAusID()) {
            geometrie = &p;
            break;
        }
    // If no geometry plane of that kind and index exists, the expected presets come from the
    // roof's own plane.
    const Plane& quelle = geometrie != nullptr ? *geometrie : dach.m_plane;
    EXPECT_EQ(v.richtung, quelle.Richtungsklasse(haus.Ausrichtung));
    EXPECT_EQ(v.neigung, quelle.Neigungsklasse());
    EXPECT_EQ(t.Fenstervorgaben(haus, 2).richtung, v.richtung) << "a part area lies on the roof face";
    Bauteiltabelle<DDecke> decke;
    // A ceiling table gives no direction preset and reports -1.
    EXPECT_EQ(decke.Fenstervorgaben(haus, 1).richtung, -1);
}

TEST(Luftschicht, NurMitLuftschichtBleibtDerZwischenraumSanierbar)
{
    DWand ohneSchichten;
    ohneSchichten.Schicht = 0;
    ohneSchichten.SanbarZwischen = 1;
    // With Schicht 0 the layers are not looked at, and SanbarZwischen stays 1.
    PruefeLuftschicht(ohneSchichten);
    EXPECT_EQ(ohneSchichten.SanbarZwischen, 1);

    DWand geschichtet = ohneSchichten;
    geschichtet.Schicht = 1;
    geschichtet.SanbarZwischen = 1;
    DSchicht s;
    s.Name = "luftschicht";
    geschichtet.m_Schichtaufbau.Add(s);
    DWand mitLuft = geschichtet;
    PruefeLuftschicht(geschichtet);
    // The only layer is named in lower case, so the exact name comparison finds no match and
    // SanbarZwischen is cleared.
    EXPECT_EQ(geschichtet.SanbarZwischen, 0) << "names compare exactly";
    mitLuft.m_Schichtaufbau.Add(DSchicht{});
    mitLuft.m_Schichtaufbau[1].Name = "Luftschicht";
    PruefeLuftschicht(mitLuft);
    // The matching layer is the second one, so any layer counts and not only the first.
    EXPECT_EQ(mitLuft.SanbarZwischen, 1);
}

} // namespace
} // namespace zeva
