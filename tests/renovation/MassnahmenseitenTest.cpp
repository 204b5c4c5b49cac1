// The opaque measure pages of the variant dialog: a measure chosen from the
// data base goes only where a component allows it, rows marked as soon as a
// measure fails the check, the fields of the user's own measure, and what
// every storing dialog of both data bases takes, which the next start must
// find sound.
#include "SanierungVarianteDlgTestHilfen.h"

namespace zeva::test {
namespace {

using namespace sanierungvariante;

// A measure chosen by hand goes only onto the selected walls whose
// renovation limits allow its place; the others keep what they had, and the
// user is told which.
TEST_F(VariantenDialog, AusDbPutsAMeasureOnlyWhereTheWallAllowsIt)
{
    SqlAus(datenbank, "INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [Innen], [Zwischen], [Aussen], [Schichten], "
                      "[kWert], [Dicke], [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], [Zusatzkostenfix], "
                      "[Zusatzkosten], [KEA], [CO2]) VALUES "
                      "(9003, 1, 'Test aussen', 0, 0, 1, 'Platte/ 11/ 0,08/ 0,002/ 12,50', 0.3, 0.08, 30, "
                      "0, 40, 0, 0, 4, 2), "
                      "(9004, 1, 'Test innen', 1, 0, 0, 'Platte/ 11/ 0,04/ 0,002/ 12,50', 0.5, 0.04, 30, "
                      "0, 25, 0, 0, 4, 2);");
    struct Grenzen {
        std::int32_t innen, zwischen, aussen;
    };
    const Grenzen grenzen[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}}; // outside only, inside only, none
    for (std::size_t w = 0; w < 3; ++w) {
        H().m_aWand[w].SanbarInnen = grenzen[w].innen;
        H().m_aWand[w].SanbarZwischen = grenzen[w].zwischen;
        H().m_aWand[w].SanbarAussen = grenzen[w].aussen;
    }
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    const Haus& k = d->Arbeitshaus();

    struct Fall {
        const char* massnahme;
        std::vector<int> bekommen; // the walls (0-based) that take it
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Test aussen", {0}, "„Test aussen“ ist nach den Angaben „Sanierung möglich“ nicht erlaubt für Wand Nr. 2, 3; "
                             "dort bleibt die bisherige Maßnahme."},
        {"Test innen", {1}, "„Test innen“ ist nach den Angaben „Sanierung möglich“ nicht erlaubt für Wand Nr. 1, 3; "
                            "dort bleibt die bisherige Maßnahme."},
    };
    std::string vorher[3];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.massnahme);
        for (std::size_t w = 0; w < 3; ++w)
            vorher[w] = k.m_aWand[w].m_aSan[1].Name;
        Waehle(Liste(seite), {0, 1, 2});
        const std::size_t schon = meldungen.Anfragen().size();
        AusDB(seite, QString::fromUtf8(f.massnahme));
        for (int w = 0; w < 3; ++w) {
            const bool bekommt = std::find(f.bekommen.begin(), f.bekommen.end(), w) != f.bekommen.end();
            EXPECT_EQ(k.m_aWand[static_cast<std::size_t>(w)].m_aSan[1].Name,
                      bekommt ? std::string(f.massnahme) : vorher[w])
                << "wall " << w + 1;
        }
        ASSERT_EQ(meldungen.Anfragen().size(), schon + 1);
        EXPECT_EQ(meldungen.Anfragen().back().text, QString::fromUtf8(f.meldung));
    }
    EXPECT_EQ(k.m_aWand[0].m_aSan[1].Verwendung, DSBauteilOpaque::Aussen);
    EXPECT_EQ(k.m_aWand[1].m_aSan[1].Verwendung, DSBauteilOpaque::Innen);
}

// What a component is decides with its limits where a measure chosen by
// hand goes. The flat roofs are a warm roof and a cold one whose deck lies
// over a ventilated air layer; the floors one over the unheated cellar and
// one on the ground whose limits allow work from below all the same. A
// warm-roof measure goes onto the warm roof only, a cold-roof measure onto
// the cold roof only, the insulation of a cellar ceiling from below onto the
// floor over the cellar only; the others keep what they had, and the user
// is told which and why.
TEST_F(VariantenDialog, AusDbPutsAMeasureOnlyOntoComponentsOfItsKind)
{
    DFlachdach kalt = Opak<DFlachdach>(20, 0.7);
    kalt.Warmdach = 0;
    kalt.Schicht = 1;
    kalt.m_Schichtaufbau.Add(Lage("Holzschalung", 0.024, 0.13, 40));
    kalt.m_Schichtaufbau.Add(Lage("Luftschicht", 0.16, 0.9, 1));
    kalt.m_Schichtaufbau.Add(Lage("Holzschalung", 0.024, 0.13, 40));
    H().m_aFlachdach.Add(kalt);
    H().m_aBoden[0].SanbarAussen = 1;
    H().m_aBoden[1].Zone = 2; // "Erdreich"
    H().m_aBoden[1].SanbarAussen = 1;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const Haus& k = d->Arbeitshaus();

    struct Fall {
        int tab;
        const char* massnahme;
        int bekommt; // the component (0-based) that takes it of the two selected
        const char* meldung;
    };
    const Fall faelle[] = {
        {CSanierungVarianteDlg::Flachdach, "Warmdach aufdoppeln, EPS 20 cm", 0,
         "„Warmdach aufdoppeln, EPS 20 cm“ ist eine Maßnahme für Warmdächer und nicht für Flachdach Nr. 2 "
         "(Kaltdach: außerhalb der belüfteten Luftschicht bringt keine Schicht etwas); "
         "dort bleibt die bisherige Maßnahme."},
        {CSanierungVarianteDlg::Flachdach, "Kaltdach unterseitig, MW 6 cm", 1,
         "„Kaltdach unterseitig, MW 6 cm“ ist eine Maßnahme für Kaltdächer und nicht für Flachdach Nr. 1 "
         "(Warmdach); dort bleibt die bisherige Maßnahme."},
        {CSanierungVarianteDlg::Boden, "Kellerdecke unterseitig, MW 8 cm", 0,
         "„Kellerdecke unterseitig, MW 8 cm“ wird von unten aufgebracht und ist nicht möglich für Boden Nr. 2 "
         "(auf dem Erdreich); dort bleibt die bisherige Maßnahme."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.massnahme);
        Tabs(d)->setCurrentIndex(f.tab);
        COpakSanDlg* seite = Seite(d, f.tab);
        auto massnahme = [&](int i) -> const DSBauteilOpaque& {
            const auto ii = static_cast<std::size_t>(i);
            if (f.tab == CSanierungVarianteDlg::Flachdach)
                return k.m_aFlachdach[ii].m_aSan[1];
            return k.m_aBoden[ii].m_aSan[1];
        };
        const std::string vorher[2] = {massnahme(0).Name, massnahme(1).Name};
        Waehle(Liste(seite), {0, 1});
        const std::size_t schon = meldungen.Anfragen().size();
        AusDB(seite, QString::fromUtf8(f.massnahme));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(massnahme(i).Name, i == f.bekommt ? std::string(f.massnahme) : vorher[i]) << "Nr. " << i + 1;
        ASSERT_EQ(meldungen.Anfragen().size(), schon + 1);
        EXPECT_EQ(meldungen.Anfragen().back().text, QString::fromUtf8(f.meldung));
    }
    EXPECT_EQ(k.m_aFlachdach[0].m_aSan[1].Name, "Warmdach aufdoppeln, EPS 20 cm");
    EXPECT_EQ(k.m_aFlachdach[1].m_aSan[1].Verwendung, DSBauteilOpaque::Innen);
    EXPECT_EQ(k.m_aBoden[0].m_aSan[1].Verwendung, DSBauteilOpaque::Aussen);
}

// A component's border decides with its limits where a measure chosen by
// hand goes: the render system onto the walls against outside air, not onto
// the party wall against the heated neighbour nor onto the basement wall
// against the ground; the data base's perimeter insulation onto the
// basement wall only. The user is told which and why, and the caption names
// the selected rows as they are, gaps included.
TEST_F(VariantenDialog, AusDbLeavesOutThePartyWallAndTheWallAgainstTheGround)
{
    DWand nachbar = Mauerwand(30);
    nachbar.Zone = 1; // "beheizt"
    H().m_aWand.Add(nachbar);
    DWand keller = Mauerwand(25);
    keller.Zone = 2; // "Erdreich"
    H().m_aWand.Add(keller);
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    const Haus& k = d->Arbeitshaus();

    struct Fall {
        std::vector<int> auswahl;
        const char* titel;
        const char* massnahme;
        std::array<const char*, 5> danach; // the walls' measures
        const char* meldung;
    };
    const Fall faelle[] = {
        {{0, 1, 3, 4},
         "Mehrere Wände (1, 2, 4, 5) ausgewählt, keine Detailausgabe möglich!",
         "WDVS EPS 16 cm",
         {"WDVS EPS 16 cm", "WDVS EPS 16 cm", "", "", ""},
         "„WDVS EPS 16 cm“ wird außen aufgebracht und ist nicht möglich für Wand Nr. 4 (an einem beheizten "
         "Nachbargebäude); „WDVS EPS 16 cm“ ist keine Perimeterdämmung und außen nicht möglich für Wand Nr. 5 (am "
         "Erdreich); dort bleibt die bisherige Maßnahme."},
        {{0, 1, 2, 3, 4},
         "Mehrere Wände (1 - 5) ausgewählt, keine Detailausgabe möglich!",
         "Perimeterdämmung XPS 10 cm",
         {"WDVS EPS 16 cm", "WDVS EPS 16 cm", "", "", "Perimeterdämmung XPS 10 cm"},
         "„Perimeterdämmung XPS 10 cm“ wird außen aufgebracht und ist nicht möglich für Wand Nr. 4 (an einem "
         "beheizten Nachbargebäude); „Perimeterdämmung XPS 10 cm“ ist eine Perimeterdämmung für Bauteile am Erdreich "
         "und nicht für Wand Nr. 1 - 3; dort bleibt die bisherige Maßnahme."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.massnahme);
        Waehle(Liste(seite), f.auswahl);
        EXPECT_EQ(FindeId<QGroupBox>(seite, 1226)->title(), QString::fromUtf8(f.titel));
        d->grab().save(test::Ausgabedatei(QStringLiteral("wandseite-auswahl-%1.png").arg(f.auswahl.size())));
        const std::size_t schon = meldungen.Anfragen().size();
        AusDB(seite, QString::fromUtf8(f.massnahme));
        for (std::size_t w = 0; w < 5; ++w)
            EXPECT_EQ(k.m_aWand[w].m_aSan[1].Name, f.danach[w]) << "wall " << w + 1;
        ASSERT_EQ(meldungen.Anfragen().size(), schon + 1);
        EXPECT_EQ(meldungen.Anfragen().back().text, QString::fromUtf8(f.meldung));
    }
    const DSWand& perimeter = k.m_aWand[4].m_aSan[1];
    EXPECT_EQ(perimeter.Verwendung, DSBauteilOpaque::Aussen);
    EXPECT_DOUBLE_EQ(perimeter.Preis, (40 + 50) * 25.0);
}

// The mark of a row says what the check finds for the measure the row has
// just taken, at once and until the measure changes: mineral wool behind the
// plaster of a brick wall lets condensate form, the same wool outside stays
// dry. The tab follows its rows.
TEST_F(VariantenDialog, ARowIsMarkedAsSoonAsAMeasureFailsTheCheck)
{
    SqlAus(datenbank, "INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [Innen], [Zwischen], [Aussen], [Schichten], "
                      "[kWert], [Dicke], [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], [Zusatzkostenfix], "
                      "[Zusatzkosten], [KEA], [CO2]) VALUES "
                      "(9005, 1, 'Test innen nass', 1, 0, 0, 'Mineralwolle/ 9/ 0,06/ 0,04/ 1', 0.5, 0.06, 30, "
                      "0, 40, 0, 0, 4, 2), "
                      "(9006, 1, 'Test aussen trocken', 0, 0, 1, 'Mineralwolle/ -1/ 0,06/ 0,04/ 1', 0.5, 0.06, 30, "
                      "0, 40, 0, 0, 4, 2);");
    // Every wall of brick, so that no row is marked before.
    H().m_aWand[0].m_Schichtaufbau = Mauerwand(10).m_Schichtaufbau;
    for (DWand& w : H().m_aWand) {
        w.SanbarInnen = 1;
        w.SanbarAussen = 1;
    }
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    ASSERT_EQ(Zelle(seite, 1, 0), "  2");
    ASSERT_EQ(TabTexte(d)[CSanierungVarianteDlg::Wand], "Wand");

    struct Fall {
        const char* massnahme;
        const char* zeile;
        const char* tab;
    };
    const Fall faelle[] = {{"Test innen nass", "  2 ##", "## Wand"},
                           {"Test aussen trocken", "  2", "Wand"},
                           {"Test innen nass", "  2 ##", "## Wand"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.massnahme);
        Waehle(Liste(seite), {1});
        AusDB(seite, QString::fromUtf8(f.massnahme));
        ASSERT_EQ(d->Arbeitshaus().m_aWand[1].m_aSan[1].Name, f.massnahme);
        EXPECT_EQ(Zelle(seite, 1, 0), f.zeile);
        EXPECT_EQ(TabTexte(d)[CSanierungVarianteDlg::Wand], f.tab);
        // Another row chosen and this one again: the mark stays as it is.
        Waehle(Liste(seite), {2});
        EXPECT_EQ(Zelle(seite, 1, 0), f.zeile);
        Waehle(Liste(seite), {1});
        EXPECT_EQ(Zelle(seite, 1, 0), f.zeile);
    }
    Waehle(Liste(seite), {1});
    d->grab().save(test::Ausgabedatei(QStringLiteral("wandseite-marke-nach-massnahme.png")));
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

TEST_F(VariantenDialog, WallPageAusDbLoeschenAndTheMultiSelection)
{
    SqlAus(datenbank, "INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [Innen], [Zwischen], [Aussen], [Schichten], "
                      "[kWert], [Dicke], [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], [Zusatzkostenfix], "
                      "[Zusatzkosten], [KEA], [CO2]) VALUES "
                      "(9001, 1, 'Test innen aussen', 1, 0, 1, 'Platte/ 11/ 0,05/ 0,002/ 12,50', 0.3, 0.05, 30, "
                      "200, 30, 0, 0, 4, 2), "
                      "(9002, 1, 'Test Kern', 0, 1, 0, 'Fuellung/ 0/ 0,06/ 0,0024/ 3', 0.04, 0.06, 40, "
                      "0, 0, 0, 10, 1, 1);");
    H().m_aWand[2].m_Schichtaufbau.InsertAt(1, Lage("Luftschicht", 0.02, 0.3, 1));
    H().m_aWand[2].m_Schichtaufbau.InsertAt(3, Lage("Luftschicht", 0.03, 0.3, 1));
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    QTreeWidget* liste = Liste(seite);
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    EXPECT_EQ(liste->headerItem()->text(3), "Sanierungsmaßnahme");
    EXPECT_EQ(liste->columnWidth(1), 95);

    // Nothing selected.
    liste->clearSelection();
    seite->OnAusDB();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Bitte die zu sanierenden Wände bestimmen!"));

    // Walls 2 and 3 (12.5 and 20 m²) get the inside-and-outside row.
    Waehle(liste, {1, 2});
    const QString mehrere = FindeId<QGroupBox>(seite, 1226)->title();
    EXPECT_EQ(mehrere, "Mehrere Wände (2, 3) ausgewählt, keine Detailausgabe möglich!");
    EXPECT_FALSE(FindeId<QLineEdit>(seite, 1164)->isEnabled());
    EXPECT_FALSE(Knopf(seite, 1121)->isEnabled());
    Haus& k = d->Arbeitshaus();
    k.m_aWand[1].m_aSan[1].Tauwassermenge = 0.5; // an earlier Glaser result
    AusDB(seite, "Test innen aussen");
    const DSWand& m = k.m_aWand[1].m_aSan[1];
    EXPECT_EQ(m.Name, "Test innen aussen");
    EXPECT_DOUBLE_EQ(m.Preis, 30 * 12.5 + 200);
    // The walls allow outside work and a core fill, no inside work: the row
    // made for inside and outside is used outside.
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::Aussen);
    EXPECT_EQ(m.MoeglichInnen, 0);
    EXPECT_EQ(m.MoeglichAussen, 1);
    EXPECT_EQ(m.Tauwassermenge, 0) << "the check of the new measure: the board outside stays dry";
    EXPECT_DOUBLE_EQ(k.m_aWand[2].m_aSan[1].Preis, 30 * 20 + 200);
    EXPECT_EQ(Zelle(seite, 1, 5), "575");
    EXPECT_EQ(Zelle(seite, 1, 0), "  2");
    EXPECT_EQ(Zelle(seite, 1, 3), "Test innen aussen");
    EXPECT_EQ(Zelle(seite, 1, 4), "0,300");
    EXPECT_TRUE(k.m_aWand[0].m_aSan[1].IstLeer());
    EXPECT_TRUE(H().m_aWand[1].m_aSan[1].IstLeer()) << "only the working copy";

    // One wall: its measure in the fields, µ read with a decimal comma.
    Waehle(liste, {1});
    EXPECT_EQ(FindeId<QGroupBox>(seite, 1226)->title(), "Sanierungsmaßnahme für Wand Nr. 2");
    EXPECT_EQ(FindeId<QLineEdit>(seite, 1164)->text(), "Test innen aussen");
    EXPECT_DOUBLE_EQ(seite->m_Mu, 12.5);
    EXPECT_DOUBLE_EQ(seite->m_Dicke, 5);
    EXPECT_TRUE(FindeId<QRadioButton>(seite, 1217)->isChecked());
    EXPECT_TRUE(Knopf(seite, 1121)->isEnabled());
    // The Glaser check puts the board where the measure is used: outside the
    // plaster, though its layer text was written for inside.
    seite->BerechneTauwasser(1, H().Varianten);
    const std::vector<std::string>& schichten = seite->Glaser().Schichtnamen();
    ASSERT_FALSE(schichten.empty());
    EXPECT_EQ(schichten.front(), "Kalkputz");
    EXPECT_EQ(schichten.back(), "Platte");

    // Cancel in the browse dialog changes nothing but keeps its position.
    const int vorher = seite->Browseindex();
    AusDB(seite, QString());
    EXPECT_EQ(m.Name, "Test innen aussen");
    EXPECT_EQ(seite->Browseindex(), vorher);

    // The core fill over the air layers 0.02 + 0.03 of wall 3.
    Waehle(liste, {2});
    AusDB(seite, "Test Kern");
    EXPECT_DOUBLE_EQ(k.m_aWand[2].m_aSan[1].Dicke, 0.05);
    EXPECT_NEAR(k.m_aWand[2].m_aSan[1].kWert, 0.048, 1e-12);
    EXPECT_EQ(k.m_aWand[2].m_aSan[1].MoeglichZwischen, 1);

    // "Löschen" on two rows empties both; the fields follow the wall's flags.
    Waehle(liste, {2, 1});
    Knopf(seite, 1030)->click();
    EXPECT_TRUE(k.m_aWand[1].m_aSan[1].IstLeer());
    EXPECT_EQ(k.m_aWand[1].m_aSan[1].Name, "");
    EXPECT_EQ(k.m_aWand[2].m_aSan[1].Name, "");
    EXPECT_EQ(Zelle(seite, 2, 3), "");
    Waehle(liste, {2});
    EXPECT_EQ(FindeId<QLineEdit>(seite, 1164)->text(), "");
    EXPECT_DOUBLE_EQ(seite->m_UWert, 0);
    // The wall may be renovated outside and in its core: the last that
    // applies, the core, wins.
    EXPECT_TRUE(FindeId<QRadioButton>(seite, 1218)->isChecked());
    EXPECT_EQ(seite->m_nVerwendungsort, 2);

    // The Glaser button: the result stays out of an empty slot.
    Knopf(seite, 1121)->click();
    EXPECT_EQ(glaser, 1);
    EXPECT_EQ(glaserEltern, rahmen);
    EXPECT_TRUE(k.m_aWand[2].m_aSan[1].IstLeer());
    d->grab().save(test::Ausgabedatei(QStringLiteral("zeva_sanierung_wandseite.png")));
}

TEST_F(VariantenDialog, FloorPageMessageAndRowNumbers)
{
    for (int i = 0; i < 10; ++i)
        H().m_aBoden.Add(Opak<DBoden>(5, 1.0, 3));
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Boden);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Boden);
    EXPECT_EQ(Zelle(seite, 8, 0), "  9");
    EXPECT_EQ(Zelle(seite, 9, 0), " 10");
    EXPECT_FALSE(Knopf(seite, 1121)->isVisible());
    Liste(seite)->clearSelection();
    seite->OnAusDB();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Bitte die zu sanierenden Böden bestimmen !"));
}

// The measure page shows a U-value with the program's three decimals; the
// measure keeps its own value while the field is left as shown.
TEST_F(VariantenDialog, MeasurePageShowsTheUValueRoundedAndKeepsItsValue)
{
    SqlAus(datenbank, "INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [Innen], [Zwischen], [Aussen], [Schichten], "
                      "[kWert], [Dicke], [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], [Zusatzkostenfix], "
                      "[Zusatzkosten], [KEA], [CO2]) VALUES "
                      "(9003, 1, 'Test genau', 1, 0, 1, 'Platte/ 11/ 0,05/ 0,002/ 12,50', 0.291060291, 0.05, 30, "
                      "0, 30, 0, 0, 4, 2);");
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    QTreeWidget* liste = Liste(seite);
    Waehle(liste, {1});
    AusDB(seite, "Test genau");
    const DSWand& m = d->Arbeitshaus().m_aWand[1].m_aSan[1];
    ASSERT_EQ(m.Name, "Test genau");
    Waehle(liste, {1});
    EXPECT_EQ(FindeId<QLineEdit>(seite, 1169)->text(), "0,291");
    // Away and back: the field was left as shown, nothing is rounded.
    Waehle(liste, {0});
    Waehle(liste, {1});
    EXPECT_EQ(FindeId<QLineEdit>(seite, 1169)->text(), "0,291");
    EXPECT_DOUBLE_EQ(seite->m_UWert, 0.291060291);
    EXPECT_DOUBLE_EQ(m.kWert, 0.291060291);
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

// The fields under a measure page's list show the current row's measure,
// to be read: typing there changes no measure, so they take none. The box
// under them opens them for the user's own measure, which they keep while
// he goes through the rows and which "Nach DB..." stores; closed again,
// they show the row's measure.
TEST_F(VariantenDialog, MeasureFieldsAreReadUntilTheyTakeTheUsersOwnMeasure)
{
    struct Feld {
        int id;
        const char* eingabe;
    };
    struct Seitenfall {
        int tab;
        int liste;
        int bezeichnung;
        int preis;
        const char* titel; // the row's measure shown
        std::vector<Feld> eigene;
        const char* abfrage; // the stored row of the user's measure
    };
    const Seitenfall seiten[] = {
        {CSanierungVarianteDlg::Wand, 1110, 1164, 1160, "Sanierungsmaßnahme für Wand Nr. ",
         {{1164, "Meine Platte"}, {1169, "0,3"}, {1166, "12"}, {1057, "1"}, {1160, "77"}, {1161, "40"}},
         "SELECT [Zusatzkosten] FROM [SanWand] WHERE [Name] = 'Meine Platte'"},
        {CSanierungVarianteDlg::Fenster, 1231, 1106, 1055, "Sanierungsmaßnahme für Fenster Nr. ",
         {{1106, "Meine Platte"}, {1229, "0,7"}, {1075, "50"}, {1055, "77"}, {1056, "30"}},
         "SELECT [Zusatzkosten] FROM [SanFenster] WHERE [Name] = 'Meine Platte'"},
    };
    // A second window, to go to.
    H().m_aFenster.Add(H().m_aFenster[0]);
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Haus& k = d->Arbeitshaus();
    DSWand wand = OpakeMassnahme<DSWand>("Dämmung", 0.3, DSBauteilOpaque::Aussen);
    wand.PreisProQm = 40;
    k.m_aWand[0].m_aSan[1] = wand;
    DSFenster fenster = FensterMassnahme("Dreifach", 0.6, 0.5, 1.0, 0.3);
    fenster.PreisProQm = 40;
    k.m_aFenster[0].m_aSan[1] = fenster;
    const auto preis = [&k](int tab) {
        return tab == CSanierungVarianteDlg::Wand ? k.m_aWand[0].m_aSan[1].PreisProQm
                                                  : k.m_aFenster[0].m_aSan[1].PreisProQm;
    };
    const auto tippe = [](QLineEdit* feld, const char* text) {
        feld->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromUtf8(text));
    };
    d->show();
    for (const Seitenfall& f : seiten) {
        SCOPED_TRACE(f.titel);
        Tabs(d)->setCurrentIndex(f.tab);
        QWidget* seite = d->Seite(f.tab);
        auto* liste = FindeId<QTreeWidget>(seite, f.liste);
        ASSERT_NE(liste, nullptr);
        Waehle(liste, {0});
        auto* gruppe = FindeId<QGroupBox>(seite, 1226);
        QLineEdit* name = FindeId<QLineEdit>(seite, f.bezeichnung);
        QLineEdit* flaechenpreis = FindeId<QLineEdit>(seite, f.preis);
        ASSERT_TRUE(gruppe && name && flaechenpreis);
        EXPECT_EQ(gruppe->title(), QString::fromUtf8(f.titel) + QStringLiteral("1"));
        EXPECT_EQ(flaechenpreis->text(), QStringLiteral("40"));

        // Typed into, the row's measure takes nothing and the field stays.
        tippe(flaechenpreis, "99");
        EXPECT_EQ(flaechenpreis->text(), QStringLiteral("40"));
        EXPECT_TRUE(flaechenpreis->isReadOnly());
        EXPECT_TRUE(name->isReadOnly());
        // Every field of the measure looks like one to be read: not white,
        // no text cursor, no stop of the Tab key; opened for the user's own
        // measure, like one to type into.
        const auto alsLesefeld = [&](bool lesen) {
            for (QLineEdit* feld : gruppe->findChildren<QLineEdit*>()) {
                if (!feld->isVisibleTo(seite) || !feld->isEnabled())
                    continue;
                SCOPED_TRACE(feld->objectName().toStdString());
                const QPalette programm = QApplication::palette(feld);
                EXPECT_EQ(feld->isReadOnly(), lesen);
                EXPECT_EQ(feld->palette().color(QPalette::Base),
                          programm.color(lesen ? QPalette::Window : QPalette::Base));
                EXPECT_EQ(feld->focusPolicy(), lesen ? Qt::NoFocus : Qt::StrongFocus);
                EXPECT_EQ(feld->cursor().shape(), lesen ? Qt::ArrowCursor : Qt::IBeamCursor);
            }
        };
        alsLesefeld(true);

        // The box opens the fields; the group says what they hold.
        auto* eigene = seite->findChild<QCheckBox*>(QStringLiteral("EigeneMassnahme"));
        ASSERT_NE(eigene, nullptr);
        QTest::mouseClick(eigene, Qt::LeftButton, {}, QPoint(4, eigene->height() / 2));
        ASSERT_TRUE(eigene->isChecked());
        EXPECT_EQ(gruppe->title(), QStringLiteral("Eigene Sanierungsmaßnahme, die „Nach DB...“ speichert"));
        alsLesefeld(false);
        for (const Feld& e : f.eigene) {
            QLineEdit* feld = FindeId<QLineEdit>(seite, e.id);
            EXPECT_FALSE(feld->isReadOnly()) << e.id;
            EXPECT_TRUE(feld->isEnabled()) << e.id;
            tippe(feld, e.eingabe);
            EXPECT_EQ(feld->text(), QString::fromUtf8(e.eingabe)) << e.id;
        }
        d->grab().save(test::Ausgabedatei(QStringLiteral("zeva_massnahme_eigene_%1.png").arg(f.tab)));
        // Another row leaves the user's measure in the fields.
        Waehle(liste, {1});
        EXPECT_EQ(name->text(), QStringLiteral("Meine Platte"));
        EXPECT_EQ(flaechenpreis->text(), QStringLiteral("77"));
        EXPECT_EQ(preis(f.tab), 40) << "the row's measure keeps its price";
        EXPECT_TRUE(NachDB(d));
        EXPECT_TRUE(meldungen.Anfragen().empty()) << meldungen.Texte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Spalte(datenbank, f.abfrage), "77.0");

        // Closed, the fields show the current row's measure to be read.
        eigene->click();
        EXPECT_EQ(gruppe->title(), QString::fromUtf8(f.titel) + QStringLiteral("2"));
        EXPECT_EQ(name->text(), QString());
        EXPECT_TRUE(name->isReadOnly());
        Waehle(liste, {0});
        EXPECT_EQ(flaechenpreis->text(), QStringLiteral("40"));
        EXPECT_EQ(preis(f.tab), 40);
    }
}

// "Nach DB..." on a measure page stores the page's measure through the
// storing dialog, as the heating page's and the component dialogs' do: the
// user names it there (the page's name is offered), and a measure equal to
// one stored already is not stored a second time: the dialog says so.
TEST_F(VariantenDialog, NachDbStoresTheUsersMeasure)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    const std::string hoechste = Spalte(datenbank, "SELECT MAX([ID]) FROM [SanWand]");
    const Haus vorher = d->Arbeitshaus();
    auto fuelle = [&](const char* name, const char* u, const char* dicke, const char* mu, const char* preis,
                      const char* leben) {
        FindeId<QLineEdit>(seite, 1164)->setText(QString::fromUtf8(name));
        FindeId<QLineEdit>(seite, 1169)->setText(QString::fromUtf8(u));
        FindeId<QLineEdit>(seite, 1166)->setText(QString::fromUtf8(dicke));
        FindeId<QLineEdit>(seite, 1057)->setText(QString::fromUtf8(mu));
        FindeId<QLineEdit>(seite, 1160)->setText(QString::fromUtf8(preis));
        FindeId<QLineEdit>(seite, 1161)->setText(QString::fromUtf8(leben));
    };
    fuelle("Mineralwolle", "0,3", "12", "1", "60", "40");
    FindeId<QRadioButton>(seite, 1217)->setChecked(true);
    QString titel, name;
    EXPECT_TRUE(NachDB(d, [&](QDialog* speichern) {
        titel = speichern->windowTitle();
        name = FindeId<QLineEdit>(speichern, 1106)->text();
        speichern->grab().save(test::Ausgabedatei(QStringLiteral("zeva_massnahme_speichern.png")));
    }));
    EXPECT_EQ(titel, QStringLiteral("Sanierungsmaßnahme in Datenbank speichern"));
    EXPECT_EQ(name, QStringLiteral("Mineralwolle"));
    EXPECT_TRUE(meldungen.Anfragen().empty()) << meldungen.Texte().join("|").toStdString();
    const std::string id = std::to_string(std::stoi(hoechste) + 1);
    const std::string wo = " FROM [SanWand] WHERE [ID] = " + id;
    EXPECT_EQ(Spalte(datenbank, "SELECT [Name]" + wo), "Mineralwolle");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Kategorie]" + wo), "0");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Langtext]" + wo), "Benutzerdefinierte Sanierungsmaßnahme!!!");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Innen] || [Zwischen] || [Aussen]" + wo), "001");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Schichten]" + wo), "Mineralwolle/ -1/ 0,12/ 0,036/ 1,0");
    EXPECT_EQ(Spalte(datenbank, "SELECT [kWert] = 0.3 AND [Dicke] = 0.12 AND [Lebensdauer] = 40 AND "
                                "[Sowiesokostenfix] = 0 AND [Sowiesokosten] = 0 AND [Zusatzkostenfix] = 0 AND "
                                "[Zusatzkosten] = 60" + wo),
              "1");
    EXPECT_TRUE(d->Arbeitshaus().m_aWand[0].m_aSan[1].IstLeer());

    // The page's checks of its values in order, under their own caption
    // and without icon, before any storing dialog; then the dialog's checks
    // of the name, which keep it open.
    const struct {
        const char* name;
        const char* u;
        const char* dicke;
        const char* mu;
        const char* preis;
        const char* leben;
        bool dialog;
        const char* text;
    } faelle[] = {
        {"A", "0,3", "0", "1", "60", "40", false, "Bitte eine von 0 verschiedene Dicke eingeben!"},
        {"A", "0,3", "12", "1", "0", "40", false, "Bitte einen Flächenpreis angeben!"},
        {"A", "0,3", "12", "1", "60", "0", false, "Bitte eine von 0 verschiedene Lebensdauer eingeben!"},
        {"A", "0,3", "12", "0", "60", "40", false, "µ sollte von 0 verschieden sein!"},
        {"A", "-0,5", "12", "1", "60", "40", false, "Bitte einen U-Wert größer 0 eingeben!"},
        {"", "0,3", "12", "1", "60", "40", true, "Bitte Sanierungsmaßnahme benennen!"},
        {"Glas/Wolle", "0,3", "12", "1", "60", "40", true, "Die Bezeichnung darf kein '/' oder ';' enthalten!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const std::size_t ab = meldungen.Anfragen().size();
        fuelle(f.name, f.u, f.dicke, f.mu, f.preis, f.leben);
        EXPECT_EQ(NachDB(d), f.dialog);
        ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
        EXPECT_EQ(meldungen.Anfragen()[ab].text, QString::fromUtf8(f.text));
        EXPECT_EQ(meldungen.Anfragen()[ab].titel, QStringLiteral("Oops..."));
        EXPECT_EQ(meldungen.Anfragen()[ab].symbol, Meldung::Symbol::Keins);
    }
    EXPECT_EQ(Spalte(datenbank, "SELECT MAX([ID]) FROM [SanWand]"), id);

    // 0.0001 passes; no radio: code 0 and the use columns keep their
    // defaults. Pressed twice, it is stored once: the second time the dialog
    // says that it is stored already. Named anew, it is another measure.
    fuelle("Zwei'mal", "0,0001", "10", "12,5", "5", "20");
    seite->m_nVerwendungsort = -1;
    for (QRadioButton* r : seite->findChildren<QRadioButton*>()) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    const std::size_t ab = meldungen.Anfragen().size();
    EXPECT_TRUE(NachDB(d));
    EXPECT_EQ(meldungen.Anfragen().size(), ab);
    bool offen = false;
    EXPECT_TRUE(NachDB(d, {}, [&](QDialog* speichern) { offen = speichern->isVisible(); }));
    EXPECT_TRUE(offen) << "the dialog stays for a new name";
    ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
    EXPECT_EQ(meldungen.Anfragen()[ab].text, QString::fromUtf8(CSanierungSpeichernDlg::TextSchonGespeichert));
    const int id2 = std::stoi(id) + 1;
    EXPECT_EQ(Spalte(datenbank, "SELECT MAX([ID]) FROM [SanWand]"), std::to_string(id2));
    EXPECT_EQ(Spalte(datenbank, "SELECT COUNT(*) FROM [SanWand] WHERE [Name] = 'Zwei''mal'"), "1");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Schichten] FROM [SanWand] WHERE [ID] = " + std::to_string(id2)),
              "Zwei'mal/ 0/ 0,1/ 0,00001/ 12,50");
    EXPECT_EQ(Spalte(datenbank, "SELECT [Innen] || [Zwischen] || [Aussen] FROM [SanWand] WHERE [ID] = " +
                                    std::to_string(id2)),
              "000");
    EXPECT_TRUE(NachDB(d, [](QDialog* speichern) {
        FindeId<QLineEdit>(speichern, 1106)->setText(QStringLiteral("Dreimal"));
    }));
    EXPECT_EQ(meldungen.Anfragen().size(), ab + 1);
    EXPECT_EQ(Spalte(datenbank, "SELECT [Schichten] FROM [SanWand] WHERE [ID] = " + std::to_string(id2 + 1)),
              "Dreimal/ 0/ 0,1/ 0,00001/ 12,50")
        << "its layer named as the measure";

    // The browse dialog lists the new measure.
    {
        CWandSanDBDlg browse;
        browse.show();
        EXPECT_GE(FindeId<QComboBox>(&browse, 1106)->findText("Mineralwolle", Qt::MatchExactly), 0);
    }

    // A write the data base refuses: its own text, and no row.
    SqlAus(datenbank, "CREATE TRIGGER nein BEFORE INSERT ON [SanWand] BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;");
    const std::size_t ab2 = meldungen.Anfragen().size();
    fuelle("Gesperrt", "0,3", "12", "1", "60", "40");
    EXPECT_TRUE(NachDB(d));
    ASSERT_EQ(meldungen.Anfragen().size(), ab2 + 1);
    EXPECT_TRUE(meldungen.Anfragen().back().text.startsWith("Database error: "));
    // The trigger refuses the row: the reason is said in German by its code.
    EXPECT_TRUE(meldungen.Anfragen().back().text.contains("ein Eintrag verletzt eine Regel der Datenbank"));
    EXPECT_EQ(Spalte(datenbank, "SELECT COUNT(*) FROM [SanWand] WHERE [Name] = 'Gesperrt'"), "0");

    // A file opened for reading only (not for root, who may write anyway).
    if (::geteuid() != 0) {
        std::filesystem::permissions(datenbank, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        const std::size_t ab3 = meldungen.Anfragen().size();
        NachDB(d);
        std::filesystem::permissions(datenbank, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        ASSERT_GT(meldungen.Anfragen().size(), ab3);
        EXPECT_EQ(meldungen.Anfragen().back().text, CDatenbankDialog::NichtBearbeitbarText);
    }
    // No data folder can be made: the template beside the program is opened
    // for reading only, the user is told why once, the measure is refused and
    // the template keeps every byte.
    {
        const OhneDatenordner ort;
        SetzeSanierungsdatenbankdatei({});
        const auto vorlage = ort.Vorlage("San2kvyke.db");
        const std::string vorher = OhneDatenordner::Inhalt(vorlage);
        const std::size_t ab5 = meldungen.Anfragen().size();
        fuelle("Vorlage", "0,3", "12", "1", "60", "40");
        EXPECT_TRUE(NachDB(d));
        EXPECT_TRUE(NachDB(d));
        ASSERT_EQ(meldungen.Anfragen().size(), ab5 + 3);
        const QString warum = meldungen.Anfragen()[ab5].text;
        EXPECT_TRUE(warum.contains(QString::fromStdString((ort.daten / "DB").string()))) << warum.toStdString();
        EXPECT_TRUE(warum.contains("eigene Einträge können nicht gespeichert werden")) << warum.toStdString();
        for (std::size_t i = ab5 + 1; i < meldungen.Anfragen().size(); ++i)
            EXPECT_EQ(meldungen.Anfragen()[i].text, CDatenbankDialog::NichtBearbeitbarText);
        EXPECT_EQ(OhneDatenordner::Inhalt(vorlage), vorher);
    }
    // A missing file: the connection's message, and no storing dialog.
    SetzeSanierungsdatenbankdatei(ProcessTempDir() / "fehlt.db");
    const std::size_t ab4 = meldungen.Anfragen().size();
    EXPECT_FALSE(NachDB(d));
    ASSERT_EQ(meldungen.Anfragen().size(), ab4 + 1);
    EXPECT_TRUE(meldungen.Anfragen().back().text.startsWith("Database error: "));
}

// Types the text into the field of the dialog as the user does.
void Tippe(QWidget& dialog, int id, const QString& text)
{
    auto* feld = FindeId<QLineEdit>(&dialog, id);
    ASSERT_NE(feld, nullptr) << id;
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

// The layers of a build-up at the ends of what the kind's details dialog
// takes in a row: λ, thickness and µ at their lowest (a ceiling's µ from -1),
// then at their highest; stored as the table's "Nach DB..." stores the
// record the dialog handed back.
template <class T>
void SpeichereAusDenDetails(const char* name, const char* kleinstesMu)
{
    // A floor's dialog asks for the house's basement.
    std::unique_ptr<CBauteilDetailsDlg<T>> dialog;
    if constexpr (std::is_same_v<T, DBoden>)
        dialog = std::make_unique<CBodenDetailsDlg>(0, 2.5);
    else
        dialog = std::make_unique<CBauteilDetailsDlg<T>>();
    CBauteilDetailsDlg<T>& details = *dialog;
    details.m_Bauteil.Name = name;
    details.m_Bauteil.Schicht = 1;
    details.EinzelModus = 1;
    details.show();
    // Page row 1: name, λ, thickness (cm), µ; then row 2.
    const struct {
        int name, lambda, dicke, mu;
        const char *lambdaWert, *dickeWert, *muWert;
    } zeilen[] = {{1022, 1095, 1017, 1020, "0", "0", kleinstesMu}, {1023, 1096, 1018, 1027, "1000", "10000", "10000000000"}};
    for (const auto& z : zeilen) {
        Tippe(details, z.name, QStringLiteral("Grenze"));
        Tippe(details, z.lambda, QString::fromUtf8(z.lambdaWert));
        Tippe(details, z.dicke, QString::fromUtf8(z.dickeWert));
        Tippe(details, z.mu, QString::fromUtf8(z.muWert));
    }
    if constexpr (std::is_same_v<T, DDecke>)
        Foto(&details, QStringLiteral("decke-details-mu-minus-eins.png"));
    FindeId<QPushButton>(&details, 1)->click();
    ASSERT_EQ(details.result(), QDialog::Accepted) << name;
    CBauteilSpeichernDlg<T> speichern(details.m_Bauteil);
    speichern.show();
    FindeId<QPushButton>(&speichern, 1)->click();
    EXPECT_TRUE(speichern.Gespeichert()) << name;
}

// The user's own rows ([Kategorie] 0) of every table that holds them, and
// the layers of the user's build-ups.
std::map<std::string, std::string> EigeneZeilen(const std::filesystem::path& datei,
                                                std::initializer_list<const char*> tabellen)
{
    std::map<std::string, std::string> anzahl;
    for (const char* t : tabellen)
        anzahl[t] = Spalte(datei, std::string("SELECT count(*) FROM [") + t + "] WHERE [Kategorie] = 0");
    return anzahl;
}

// Every entry a storing dialog takes, down to the lowest value its fields
// take and up to the highest, is the user's own at the next start: both
// copies pass their check, nothing is set aside, every stored row is there.
// A ceiling layer's µ of -1, which its details dialog and its layer list
// take, is among them.
TEST_F(VariantenDialog, WhatTheStoringDialogsTakeIsNoDamageAtTheNextStart)
{
    // The program's own copies of the shipped templates.
    SetzeBestandsdatenbankdatei({});
    SetzeSanierungsdatenbankdatei({});
    const MitDatenordner programm("gespeicherte-grenzen");
    const auto bestand = programm.Kopie("Bestand2000.db");
    const auto sanierung = programm.Kopie("San2kvyke.db");
    const std::size_t anfang = meldungen.Anfragen().size();

    // The existing-components data base: a build-up of every kind through
    // its details dialog, ...
    SpeichereAusDenDetails<DBoden>("Boden an den Grenzen", "0");
    SpeichereAusDenDetails<DDecke>("Decke an den Grenzen", "-1");
    SpeichereAusDenDetails<DFlachdach>("Flachdach an den Grenzen", "0");
    SpeichereAusDenDetails<DSteildach>("Steildach an den Grenzen", "0");
    SpeichereAusDenDetails<DWand>("Wand an den Grenzen", "0");
    ASSERT_EQ(Spalte(bestand, "SELECT count(*) FROM [Decke] WHERE [Kategorie] = 0"), "1");
    // ... a ceiling's layer typed into the layer list of the storing dialog, ...
    {
        DDecke decke;
        decke.Name = "Decke aus der Liste";
        CBauteilSpeichernDlg<DDecke> speichern(decke);
        speichern.show();
        QTest::mouseClick(FindeId<QCheckBox>(&speichern, 1137), Qt::LeftButton);
        BeiModalemDialog([](QDialog* liste) {
            Tippe(*liste, 1106, QStringLiteral("Folie"));
            Tippe(*liste, 1133, QStringLiteral("0"));
            Tippe(*liste, 1108, QStringLiteral("0"));
            Tippe(*liste, 1109, QStringLiteral("-1"));
            Foto(liste, QStringLiteral("decke-schichtliste-mu-minus-eins.png"));
            FindeId<QPushButton>(liste, 1)->click();
            if (liste->isVisible())
                liste->reject();
        });
        FindeId<QPushButton>(&speichern, 1136)->click();
        FindeId<QPushButton>(&speichern, 1)->click();
        EXPECT_TRUE(speichern.Gespeichert());
    }
    // ... a wall by its values alone (any thickness, the smallest U-value
    // above 0), a material at its lowest λ and µ, and a boiler.
    {
        DWand wand;
        wand.Name = "Wand ohne Schichten";
        CBauteilSpeichernDlg<DWand> speichern(wand);
        speichern.show();
        Tippe(speichern, 1133, QStringLiteral("-5"));
        Tippe(speichern, 1053, QStringLiteral("0,0001"));
        FindeId<QPushButton>(&speichern, 1)->click();
        EXPECT_TRUE(speichern.Gespeichert());
    }
    {
        DSchicht folie;
        folie.Name = "Folie";
        folie.Mu = -1; // as the ceiling's layer had it: the material takes µ from 0
        CSchichtSpeichernDlg speichern(folie);
        speichern.show();
        Tippe(speichern, 1108, QStringLiteral("0"));
        Tippe(speichern, 1109, QStringLiteral("0"));
        FindeId<QPushButton>(&speichern, 1)->click();
        EXPECT_TRUE(speichern.Gespeichert());
    }
    {
        DHeizung kessel;
        kessel.Name = "Kessel an den Grenzen";
        kessel.Brennstoff = 1;
        CHeizkesselSpeichernDlg speichern(kessel);
        speichern.show();
        FindeId<QPushButton>(&speichern, 1)->click();
        EXPECT_EQ(speichern.result(), QDialog::Accepted);
    }

    // The renovation-measure data base: each opaque page's measure at the
    // lowest values it stores and at the highest, and two window measures.
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    for (const int tab : {CSanierungVarianteDlg::Flachdach, CSanierungVarianteDlg::Steildach,
                          CSanierungVarianteDlg::Decke, CSanierungVarianteDlg::Wand, CSanierungVarianteDlg::Boden}) {
        Tabs(d)->setCurrentIndex(tab);
        COpakSanDlg* seite = Seite(d, tab);
        ASSERT_NE(seite, nullptr);
        // Name, U-value, thickness (cm), µ, price per m², service life.
        for (const auto& werte : {QStringList{"Dünn", "0,0001", "0,0001", "0,0001", "0,01", "0,01"},
                                  QStringList{"Dick", "1000", "100000", "1000000", "1000000", "1000"}}) {
            int i = 0;
            for (const int id : {1164, 1169, 1166, 1057, 1160, 1161})
                FindeId<QLineEdit>(seite, id)->setText(werte[i++]);
            const std::size_t ab = meldungen.Anfragen().size();
            EXPECT_TRUE(NachDB(d));
            EXPECT_EQ(meldungen.Anfragen().size(), ab) << tab << " " << werte[0].toStdString();
        }
    }
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Fenster);
    QWidget* fenster = d->Seite(CSanierungVarianteDlg::Fenster);
    ASSERT_NE(dynamic_cast<CFensterSanDlg*>(fenster), nullptr);
    // Name, U glazing, U frame, g (%), frame share (%), fixed price, price per m², service life.
    for (const auto& werte : {QStringList{"Dünn", "0,0001", "0", "0,01", "0", "0", "0,01", "0,01"},
                              QStringList{"Dick", "1000000", "1000000", "100", "100", "1000000", "1000000", "100"}}) {
        int i = 0;
        for (const int id : {1106, 1229, 1054, 1075, 1232, 1057, 1055, 1056})
            FindeId<QLineEdit>(fenster, id)->setText(werte[i++]);
        const std::size_t ab = meldungen.Anfragen().size();
        EXPECT_TRUE(NachDB(d));
        EXPECT_EQ(meldungen.Anfragen().size(), ab) << "Fenster " << werte[0].toStdString();
    }
    d->OnCancel();
    EXPECT_EQ(meldungen.Anfragen().size(), anfang) << meldungen.Texte().join("\n").toStdString();

    const auto bestandTabellen = {"Boden", "Decke", "Flachdach", "Steildach", "Wand", "Schicht", "Heizkessel"};
    const auto sanierungTabellen = {"SanBoden", "SanDecke", "SanSteildach", "SanWand", "SanFlachdach", "SanFenster"};
    const auto eigeneBestand = EigeneZeilen(bestand, bestandTabellen);
    const auto eigeneSanierung = EigeneZeilen(sanierung, sanierungTabellen);
    EXPECT_EQ(eigeneBestand, (std::map<std::string, std::string>{{"Boden", "1"},
                                                                {"Decke", "2"},
                                                                {"Flachdach", "1"},
                                                                {"Steildach", "1"},
                                                                {"Wand", "2"},
                                                                {"Schicht", "1"},
                                                                {"Heizkessel", "1"}}));
    for (const char* t : sanierungTabellen)
        EXPECT_EQ(eigeneSanierung.at(t), "2") << t;
    const std::string layers = "SELECT count(*) FROM [Deckeschicht] JOIN [Decke] USING ([Decke-ID]) "
                               "WHERE [Kategorie] = 0 AND [Mu] = -1";
    EXPECT_EQ(Spalte(bestand, layers), "2");

    // The next start: both copies are sound, nothing is said or set aside,
    // every row the user stored is there.
    programm.Neustart();
    EXPECT_EQ(Bestandsdatenbankdatei(), bestand);
    EXPECT_EQ(Sanierungsdatenbankdatei(), sanierung);
    EXPECT_EQ(meldungen.Anfragen().size(), anfang) << meldungen.Texte().join("\n").toStdString();
    for (const auto& e : std::filesystem::directory_iterator(bestand.parent_path()))
        EXPECT_EQ(e.path().filename().string().find("beschaedigt"), std::string::npos) << e.path();
    EXPECT_EQ(EigeneZeilen(bestand, bestandTabellen), eigeneBestand);
    EXPECT_EQ(EigeneZeilen(sanierung, sanierungTabellen), eigeneSanierung);
    EXPECT_EQ(Spalte(bestand, layers), "2");
}

// A NUL character pasted with a measure's name (no field shows it) is
// refused on every page that stores a measure, with the German prompt and
// the name field in focus, before any row is written; the measure stored
// with the name typed anew is there after a restart, whose check finds the
// copy sound.
TEST_F(VariantenDialog, ANulPastedIntoAMeasuresNameIsRefusedAndARestartKeepsEveryMeasure)
{
    SetzeSanierungsdatenbankdatei({});
    const MitDatenordner programm("nullzeichen-massnahmen");
    const auto sanierung = programm.Kopie("San2kvyke.db");
    ASSERT_EQ(Sanierungsdatenbankdatei(), sanierung);

    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const struct {
        int tab;
        const char* tabelle;
        int name;                 // the name field
        std::vector<int> felder;  // the other fields, filled with 1
    } seiten[] = {
        {CSanierungVarianteDlg::Flachdach, "SanFlachdach", 1164, {1169, 1166, 1057, 1160, 1161}},
        {CSanierungVarianteDlg::Steildach, "SanSteildach", 1164, {1169, 1166, 1057, 1160, 1161}},
        {CSanierungVarianteDlg::Decke, "SanDecke", 1164, {1169, 1166, 1057, 1160, 1161}},
        {CSanierungVarianteDlg::Wand, "SanWand", 1164, {1169, 1166, 1057, 1160, 1161}},
        {CSanierungVarianteDlg::Boden, "SanBoden", 1164, {1169, 1166, 1057, 1160, 1161}},
        {CSanierungVarianteDlg::Fenster, "SanFenster", 1106, {1229, 1054, 1075, 1232, 1057, 1055, 1056}},
    };
    for (const auto& s : seiten) {
        SCOPED_TRACE(s.tabelle);
        Tabs(d)->setCurrentIndex(s.tab);
        QWidget* seite = d->Seite(s.tab);
        ASSERT_NE(seite, nullptr);
        for (const int id : s.felder)
            FindeId<QLineEdit>(seite, id)->setText(QStringLiteral("1"));
        const std::string name = std::string("Eigene ") + s.tabelle;
        const std::string zaehle = "SELECT count(*) FROM [" + std::string(s.tabelle) + "]";
        const std::string vorher = Spalte(sanierung, zaehle);
        QLineEdit* feld = FindeId<QLineEdit>(seite, s.name);
        QString mitNull = QString::fromStdString(name);
        mitNull.insert(6, QChar(0));
        feld->setText(mitNull);
        const std::size_t ab = meldungen.Anfragen().size();
        // The storing dialog takes the name and refuses it in its field.
        bool imNamen = false;
        EXPECT_TRUE(NachDB(d, {}, [&](QDialog* speichern) {
            imNamen = speichern->focusWidget() == FindeId<QLineEdit>(speichern, 1106);
        }));
        ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
        EXPECT_EQ(meldungen.Anfragen().back().text, QString::fromUtf8(TextNullzeichen));
        EXPECT_TRUE(imNamen);
        EXPECT_EQ(Spalte(sanierung, zaehle), vorher);

        feld->setText(QString::fromStdString(name));
        EXPECT_TRUE(NachDB(d));
        EXPECT_EQ(meldungen.Anfragen().size(), ab + 1) << meldungen.Texte().join("\n").toStdString();
        EXPECT_EQ(Spalte(sanierung, zaehle + " WHERE [Name] = '" + name + "' AND [Kategorie] = 0"), "1");
    }
    d->OnCancel();

    // The next start finds the copy sound and every measure in it.
    const std::size_t vorDemStart = meldungen.Anfragen().size();
    programm.Neustart();
    EXPECT_EQ(Sanierungsdatenbankdatei(), sanierung);
    EXPECT_EQ(meldungen.Anfragen().size(), vorDemStart) << meldungen.Texte().join("\n").toStdString();
    for (const auto& s : seiten)
        EXPECT_EQ(Spalte(sanierung, "SELECT count(*) FROM [" + std::string(s.tabelle) + "] WHERE [Name] = 'Eigene " +
                                        s.tabelle + "'"),
                  "1")
            << s.tabelle;
}

// A thickness or a service life below 0 is refused on every opaque page, by
// the page's range prompt as a price below 0 is, before any row is written:
// the measure would otherwise carry a negative layer into the Glaser build-up
// and lose its yearly cost.
TEST_F(VariantenDialog, NachDbRefusesANegativeThicknessOrServiceLifeOnEveryPage)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const struct {
        int tab;
        const char* tabelle;
    } seiten[] = {{CSanierungVarianteDlg::Flachdach, "SanFlachdach"},
                  {CSanierungVarianteDlg::Steildach, "SanSteildach"},
                  {CSanierungVarianteDlg::Decke, "SanDecke"},
                  {CSanierungVarianteDlg::Wand, "SanWand"},
                  {CSanierungVarianteDlg::Boden, "SanBoden"}};
    const struct {
        int feld;
        const char* wert;
        const char* meldung;
    } faelle[] = {
        {1166, "-12", "Geben Sie eine Zahl zwischen 0 und 100000 ein."}, // Dicke, cm
        {1166, "100001", "Geben Sie eine Zahl zwischen 0 und 100000 ein."},
        {1161, "-40", "Geben Sie eine Zahl ab 0 ein."}, // Lebensdauer, a
        {1161, "-0,5", "Geben Sie eine Zahl ab 0 ein."},
        {1160, "-60", "Geben Sie eine Zahl zwischen 0 und 1000000 ein."}, // Flächenpreis, as before
    };
    for (const auto& s : seiten) {
        SCOPED_TRACE(s.tabelle);
        Tabs(d)->setCurrentIndex(s.tab);
        COpakSanDlg* seite = Seite(d, s.tab);
        ASSERT_NE(seite, nullptr);
        const std::string zeilen = "SELECT COUNT(*) FROM [" + std::string(s.tabelle) + "]";
        const std::string vorher = Spalte(datenbank, zeilen);
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.wert);
            FindeId<QLineEdit>(seite, 1164)->setText(QStringLiteral("Dämmplatte"));
            FindeId<QLineEdit>(seite, 1169)->setText(QStringLiteral("0,3"));
            FindeId<QLineEdit>(seite, 1166)->setText(QStringLiteral("12"));
            FindeId<QLineEdit>(seite, 1057)->setText(QStringLiteral("1"));
            FindeId<QLineEdit>(seite, 1160)->setText(QStringLiteral("60"));
            FindeId<QLineEdit>(seite, 1161)->setText(QStringLiteral("40"));
            QLineEdit* feld = FindeId<QLineEdit>(seite, f.feld);
            feld->setText(QString::fromUtf8(f.wert));
            const std::size_t ab = meldungen.Anfragen().size();
            EXPECT_FALSE(NachDB(d));
            EXPECT_EQ(meldungen.Anfragen().size(), ab + 1);
            EXPECT_EQ(Spalte(datenbank, zeilen), vorher);
            if (meldungen.Anfragen().size() != ab + 1)
                continue;
            EXPECT_EQ(meldungen.Anfragen()[ab].text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(meldungen.Anfragen()[ab].symbol, Meldung::Symbol::Ausruf);
            // The refused field keeps what was typed, for correcting.
            EXPECT_EQ(feld->text(), QString::fromUtf8(f.wert));
        }
        // The same fields with 0 and up are taken: one new row.
        FindeId<QLineEdit>(seite, 1166)->setText(QStringLiteral("100000"));
        FindeId<QLineEdit>(seite, 1161)->setText(QStringLiteral("40"));
        FindeId<QLineEdit>(seite, 1160)->setText(QStringLiteral("60"));
        const std::size_t ab = meldungen.Anfragen().size();
        EXPECT_TRUE(NachDB(d));
        EXPECT_EQ(meldungen.Anfragen().size(), ab);
        EXPECT_EQ(std::stoi(Spalte(datenbank, zeilen)), std::stoi(vorher) + 1);
    }
    // The wall page with a thickness refused, and the box the user sees.
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    FindeId<QLineEdit>(Seite(d, CSanierungVarianteDlg::Wand), 1166)->setText(QStringLiteral("-12"));
    EXPECT_FALSE(NachDB(d));
    d->grab().save(test::Ausgabedatei(QStringLiteral("zeva_massnahme_dicke_negativ.png")));
    const auto box = Meldung::ErzeugeBox(meldungen.Anfragen().back());
    box->show();
    box->grab().save(test::Ausgabedatei(QStringLiteral("zeva_massnahme_dicke_negativ_meldung.png")));
}

} // namespace
} // namespace zeva::test
