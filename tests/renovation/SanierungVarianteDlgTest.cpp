// "Neu &Manuell" in the started program: the variant dialog on a working
// copy, its tabs and Glaser marks, OK and Cancel with the removal of
// unchanged variants and the renumbering of later dialogs, an open dialog
// when the project goes, and the dialogs' cascade.
#include "SanierungVarianteDlgTestHilfen.h"

// A screen of 1024 × 768 for the whole program: the dialogs stay on the work
// area, and the platform's own 800 × 600 leaves no room for their cascade.
// The smallest screen has its own tests (SchmalerSchirmTest).
#include "ui/FesterBildschirm.h"

namespace zeva::test {
namespace {

using namespace sanierungvariante;

// The wall page says what the Glaser check finds for the current wall: a
// wet inner surface marks the wall although the little water behind it
// dries out, the page naming both, and a core fill that finds no air layer
// is named.
TEST_F(VariantenDialog, WallPageStatesTheGlaserVerdict)
{
    const int n = H().NeueVariante(true, rahmen->Optionen());
    // Wall 3: 30 cm of concrete with a coat of paint outside.
    DWand& beton = H().m_aWand[2];
    beton.m_Schichtaufbau.RemoveAll();
    beton.m_Schichtaufbau.Add(Lage("Beton, unbewehrt", 0.3, 2.0, 80));
    GibMassnahme(beton.m_aSan[1], "Anstrich", "Anstrich/ -1/ 0,001/ 0,5/ 100", 50);
    // Wall 2: a core fill, but the wall has no air layer.
    GibMassnahme(H().m_aWand[1].m_aSan[1], "Kerndämmung", "Einblas-Mineralwolle WLS 035/ 0/ 0,06/ 0,035/ 1", 80);

    auto* d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TabTexte(d)[CSanierungVarianteDlg::Wand], "## Wand");
    EXPECT_EQ(d->Arbeitshaus().m_aWand[2].m_aSan[1].Tauwassermenge, CGlaser::OberflaechenErgebnis);
    EXPECT_EQ(d->Arbeitshaus().m_aWand[1].m_aSan[1].Tauwassermenge, 0);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    EXPECT_EQ(Zelle(seite, 2, 0), "  3 ##");
    auto* urteil = seite->findChild<QLabel*>(QStringLiteral("GlaserUrteil"));
    ASSERT_NE(urteil, nullptr);

    // R = 0,165 + 0,3/2,0 + 0,001/0,5 = 0,317 m²K/W: θsi = 20 − 30/0,317/8
    // = 8,17 °C, below the dew point 9,27 °C of 20 °C / 50 %.
    Waehle(Liste(seite), {2});
    EXPECT_EQ(urteil->text(), QString::fromUtf8("Glaser: Tauwasser an der Innenoberfläche (θsi 8,2 °C, Taupunkt 9,3 °C); "
                                                "im Bauteil: Tauwasser trocknet im Sommer aus"))
        << urteil->text().toStdString();
    d->grab().save(Ausgabedatei(QStringLiteral("wandseite-glaser-oberflaeche.png")));

    Waehle(Liste(seite), {1});
    EXPECT_TRUE(urteil->text().endsWith(QString::fromUtf8("; Kerndämmung nicht eingesetzt: der Aufbau hat keine Luftschicht")))
        << urteil->text().toStdString();
    d->grab().save(Ausgabedatei(QStringLiteral("wandseite-glaser-kerndaemmung.png")));
    d->OnCancel();
}

// A pitched roof with a vapour barrier that stays dry, as a layer list.
void TrockenesDach(CDSchichtArray& schichten)
{
    schichten.RemoveAll();
    schichten.Add(Lage("Gipskarton", 0.0125, 0.25, 8));
    schichten.Add(Lage("Dampfsperre", 0.0002, 0.2, 50000));
    schichten.Add(Lage("Mineralwolle", 0.16, 0.04, 1));
    schichten.Add(Lage("Unterspannbahn", 0.0005, 0.2, 200));
}

// A measure of the data base with a PE foil (vapour barrier, board, wool
// between the rafters): the page shows the µ of the measure that gives its
// thickness the sd of all its layers, not the wool's 1 that ends its layer
// text, the row its U-value with three decimals, and the Glaser check counts
// the foil with its µ.
TEST_F(VariantenDialog, AMeasureWithAFoilShowsItsTrueMuAndTheCheckCountsTheFoil)
{
    DSteildach& dach = H().m_aSteildach[0];
    dach.m_Schichtaufbau.RemoveAll();
    dach.m_Schichtaufbau.Add(Lage("Sparren", 0.12, 0.13, 40));
    dach.m_Schichtaufbau.Add(Lage("Unterspannbahn", 0.0005, 0.2, 200));
    dach.SanbarInnen = 1;
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Steildach);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Steildach);
    Waehle(Liste(seite), {0});
    AusDB(seite, QString::fromUtf8("Zwischensparrendämmung MW 12 cm"));
    const DSSteildach& m = d->Arbeitshaus().m_aSteildach[0].m_aSan[static_cast<std::size_t>(d->Variante())];
    ASSERT_EQ(m.Name, "Zwischensparrendämmung MW 12 cm");
    // (100 000 · 0,0002 + 4 · 0,0125 + 1 · 0,12) m / 0,1327 m = 151,997.
    EXPECT_EQ(FindeId<QLineEdit>(seite, 1057)->text(), QStringLiteral("152"));
    EXPECT_EQ(Zelle(seite, 0, 4), "0,287") << "kWert 0,2874 of the data base";

    const CGlaser& g = seite->Glaser();
    ASSERT_NE(g.Urteil(), GlaserUrteil::NichtBerechenbar) << g.Grund();
    const auto& namen = g.Schichtnamen();
    const auto folie = std::find(namen.begin(), namen.end(), "PE-Folie");
    ASSERT_NE(folie, namen.end());
    EXPECT_NEAR(g.Sd()[static_cast<std::size_t>(folie - namen.begin())], 20, 1e-9) << "100 000 · 0,0002 m";
    d->grab().save(Ausgabedatei(QStringLiteral("steildachseite-folie-mu.png")));

    d->OnCancel();
}

TEST_F(VariantenDialog, TabsGlaserMarksAndTheFirstPage)
{
    // Wall 2 carries inner insulation that makes it condense; walls 1 and 3
    // and every other component have no measure. Wall 1 is entered by its
    // U-value alone: the check cannot compute it, and its row says so. The roofs have build-ups
    // that stay dry: one without layers could not be checked and would be
    // marked.
    TrockenesDach(H().m_aFlachdach[0].m_Schichtaufbau);
    TrockenesDach(H().m_aSteildach[0].m_Schichtaufbau);
    const int n = H().NeueVariante(true, rahmen->Optionen());
    GibMassnahme(H().m_aWand[1].m_aSan[1], "Innendämmung", "Mineralwolle/ 9/ 0,06/ 0,04/ 1", 100);
    H().m_aWand[2].Kurzname = "Wa-01-00-42-0(1234)"; // as long as a position gets
    auto* d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Sanierung Variante 1");
    EXPECT_EQ(TabTexte(d), (QStringList{"Flachdach", "Steildach", "Decke", "## Wand", "Boden", "Fenster", "Heizung",
                                        "Berechnung"}));
    const Haus& kopie = d->Arbeitshaus();
    EXPECT_NEAR(kopie.m_aWand[1].m_aSan[1].Tauwassermenge, -3.3707, 1e-4); // the winter condensate at the air states
    for (int i : {0, 2})
        EXPECT_TRUE(kopie.m_aWand[static_cast<std::size_t>(i)].m_aSan[1].IstLeer()) << i;
    EXPECT_TRUE(kopie.m_aFlachdach[0].m_aSan[1].IstLeer());
    EXPECT_TRUE(kopie.m_aSteildach[0].m_aSan[1].IstLeer());
    EXPECT_EQ(H().m_aWand[1].m_aSan[1].Tauwassermenge, 0) << "the document is untouched";

    // The checks pass: "Berechnung" with both buttons disabled.
    EXPECT_EQ(Tabs(d)->currentIndex(), CSanierungVarianteDlg::Berechnung);
    EXPECT_FALSE(Knopf(d, 1118)->isEnabled());
    EXPECT_FALSE(Knopf(d, 1119)->isEnabled());
    // The wall page: its wall 1 may be renovated, so both are enabled.
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    EXPECT_EQ(d->AktuelleSeite(), CSanierungVarianteDlg::Wand);
    EXPECT_TRUE(d->Seite(CSanierungVarianteDlg::Wand)->isEnabled());
    EXPECT_TRUE(Knopf(d, 1118)->isEnabled());
    EXPECT_TRUE(Knopf(d, 1119)->isEnabled());
    EXPECT_EQ(Zelle(Seite(d, 3), 1, 0), "  2 ##");
    EXPECT_EQ(Zelle(Seite(d, 3), 0, 0), "  1 ##") << "entered by its U-value alone, it cannot be checked";
    EXPECT_EQ(Zelle(Seite(d, 3), 2, 0), "  3");
    // The longest position is shown whole.
    QTreeWidget* waende = Liste(Seite(d, CSanierungVarianteDlg::Wand));
    EXPECT_EQ(Zelle(Seite(d, 3), 2, 1), QString::fromStdString(H().m_aWand[2].Kurzname.str()));
    const int breite = waende->columnWidth(1);
    waende->resizeColumnToContents(1);
    EXPECT_GE(breite, waende->columnWidth(1)) << "the column \"Position\" is not cut";
    // A ceiling nobody may renovate: "Aus DB" off, "Nach DB" on.
    H().m_aDecke[0].SanbarInnen = 0;
    d->Arbeitshaus().m_aDecke[0].SanbarInnen = d->Arbeitshaus().m_aDecke[0].SanbarZwischen =
        d->Arbeitshaus().m_aDecke[0].SanbarAussen = 0;
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Decke);
    EXPECT_FALSE(Knopf(d, 1118)->isEnabled());
    EXPECT_TRUE(Knopf(d, 1119)->isEnabled());
    // Windows and heating: empty pages for now, enabled by the house.
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Fenster);
    EXPECT_TRUE(d->Seite(CSanierungVarianteDlg::Fenster)->isEnabled());
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Heizung);
    EXPECT_TRUE(d->Seite(CSanierungVarianteDlg::Heizung)->isEnabled());
    EXPECT_FALSE(Knopf(d, 1119)->isEnabled());
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    // Tab on the tab bar goes to the wall list.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(Tabs(d)->tabBar(), &tab);
    EXPECT_EQ(d->focusWidget(), Liste(Seite(d, CSanierungVarianteDlg::Wand)));
    d->grab().save(test::Ausgabedatei(QStringLiteral("zeva_sanierung_variante.png")));
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

// A build-up the check cannot compute is marked like one that fails, so
// that the user looks at it, and its page says why: wall 3's measure brings
// a board without a conductivity, the flat roof has no layers at all. The
// other walls and the pitched roof can be checked and stay unmarked.
TEST_F(VariantenDialog, BuildUpsThatCannotBeCheckedAreMarked)
{
    TrockenesDach(H().m_aSteildach[0].m_Schichtaufbau);
    H().m_aWand[0].m_Schichtaufbau = Mauerwand(10).m_Schichtaufbau;
    H().m_aFlachdach[0].m_Schichtaufbau.RemoveAll();
    const int n = H().NeueVariante(true, rahmen->Optionen());
    GibMassnahme(H().m_aWand[2].m_aSan[1], "Dämmplatte", "Dämmplatte/ 11/ 0,06/ 0/ 5", 100);
    GibMassnahme(H().m_aFlachdach[0].m_aSan[1], "Dachdämmung", "", 100);

    auto* d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TabTexte(d), (QStringList{"## Flachdach", "Steildach", "Decke", "## Wand", "Boden", "Fenster", "Heizung",
                                        "Berechnung"}));
    const Haus& kopie = d->Arbeitshaus();
    EXPECT_EQ(kopie.m_aWand[2].m_aSan[1].Tauwassermenge, CGlaser::NichtBerechenbarErgebnis);
    EXPECT_EQ(kopie.m_aFlachdach[0].m_aSan[1].Tauwassermenge, CGlaser::NichtBerechenbarErgebnis);
    EXPECT_TRUE(kopie.m_aWand[0].m_aSan[1].IstLeer());

    struct Fall {
        int tab;
        int zeile;
        const char* nummer;
        const char* urteil;
    };
    const Fall faelle[] = {
        {CSanierungVarianteDlg::Wand, 2, "  3 ##",
         "Glaser: nicht berechenbar: Schicht (1) „Dämmplatte“ ohne gültige Wärmeleitfähigkeit"},
        {CSanierungVarianteDlg::Wand, 0, "  1", "Glaser: Tauwasser trocknet im Sommer aus"},
        {CSanierungVarianteDlg::Flachdach, 0, "  1 ##", "Glaser: nicht berechenbar: kein Schichtaufbau"},
        {CSanierungVarianteDlg::Steildach, 0, "  1", "Glaser: kein Tauwasser"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        Tabs(d)->setCurrentIndex(f.tab);
        COpakSanDlg* seite = Seite(d, f.tab);
        EXPECT_EQ(Zelle(seite, f.zeile, 0), QString::fromUtf8(f.nummer));
        Waehle(Liste(seite), {f.zeile});
        auto* urteil = seite->findChild<QLabel*>(QStringLiteral("GlaserUrteil"));
        ASSERT_NE(urteil, nullptr);
        EXPECT_EQ(urteil->text(), QString::fromUtf8(f.urteil)) << urteil->text().toStdString();
        if (f.tab == CSanierungVarianteDlg::Wand && f.zeile == 2)
            d->grab().save(Ausgabedatei(QStringLiteral("wandseite-glaser-nicht-berechenbar.png")));
    }
    d->OnCancel();
}

// The mark of a tab always leads to a marked row. A component entered by
// its U-value alone has no build-up to check: the flat roof without a
// measure is marked in its row as on its tab. Wall 3, entered the same way,
// carries a measure of 12 cm wool that the check finds dry; "Löschen" of
// that measure gives the row and the tab the mark of the wall itself.
TEST_F(VariantenDialog, TabMarkOfAUValueOnlyComponentLeadsToItsRow)
{
    TrockenesDach(H().m_aSteildach[0].m_Schichtaufbau);
    H().m_aWand[0].m_Schichtaufbau = Mauerwand(10).m_Schichtaufbau;
    H().m_aWand[0].Schicht = 1;
    H().m_aWand[2].m_Schichtaufbau.RemoveAll();
    H().m_aWand[2].Schicht = 0;
    ASSERT_TRUE(H().m_aFlachdach[0].m_Schichtaufbau.empty());
    const int n = H().NeueVariante(true, rahmen->Optionen());
    GibMassnahme(H().m_aWand[2].m_aSan[1], "Dämmung", "Mineralwolle/ -1/ 0,12/ 0,035/ 1", 100);

    auto* d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TabTexte(d), (QStringList{"## Flachdach", "Steildach", "Decke", "Wand", "Boden", "Fenster", "Heizung",
                                        "Berechnung"}));
    struct Fall {
        int tab;
        int zeile;
        const char* nummer;
    };
    const Fall faelle[] = {
        {CSanierungVarianteDlg::Flachdach, 0, "  1 ##"}, {CSanierungVarianteDlg::Steildach, 0, "  1"},
        {CSanierungVarianteDlg::Wand, 0, "  1"},         {CSanierungVarianteDlg::Wand, 1, "  2"},
        {CSanierungVarianteDlg::Wand, 2, "  3"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        Tabs(d)->setCurrentIndex(f.tab);
        EXPECT_EQ(Zelle(Seite(d, f.tab), f.zeile, 0), QString::fromUtf8(f.nummer)) << f.tab;
    }
    EXPECT_TRUE(d->Arbeitshaus().m_aFlachdach[0].m_aSan[1].IstLeer()) << "an empty slot stays empty";

    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Wand);
    Waehle(Liste(seite), {2});
    Knopf(seite, 1030)->click();
    EXPECT_TRUE(d->Arbeitshaus().m_aWand[2].m_aSan[1].IstLeer());
    EXPECT_EQ(Zelle(seite, 2, 0), "  3 ##");
    EXPECT_EQ(TabTexte(d)[CSanierungVarianteDlg::Wand], "## Wand");
    d->OnCancel();
}

TEST_F(VariantenDialog, WallQuestionNoOpensOnTheWallAndCancelsTheSave)
{
    // A cavity fill of 0.05 m over air layers of 0.06 m.
    H().m_aWand[1].m_Schichtaufbau.InsertAt(1, Lage("Luftschicht", 0.06, 0.3, 1));
    const int n = H().NeueVariante(true, rahmen->Optionen());
    DSWand& fuellung = H().m_aWand[1].m_aSan[1];
    fuellung.Name = "Kerndämmung";
    fuellung.Verwendung = DSBauteilOpaque::Zwischen;
    fuellung.Dicke = 0.05;
    fuellung.Preis = 50;
    meldungen.Antworte(QMessageBox::No);
    auto* d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text,
              QStringLiteral("Die Dicke der Luftschicht(en) in Wand Nr. 2 stimmt nicht mit der Dicke der "
                             "Zwischenraumdämmung überein. Trotzdem fortsetzen?"));
    EXPECT_EQ(meldungen.Anfragen()[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(meldungen.Anfragen()[0].vorgabe, QMessageBox::No);
    EXPECT_EQ(Tabs(d)->currentIndex(), CSanierungVarianteDlg::Wand);

    // Before a save the open dialogs give their data: No keeps it open and
    // the save does not happen.
    meldungen.Antworte(QMessageBox::No);
    EXPECT_FALSE(rahmen->OnFileSave());
    EXPECT_EQ(Dialog(1), d);
    EXPECT_EQ(Tabs(d)->currentIndex(), CSanierungVarianteDlg::Wand);

    // Yes: the measure goes into the document and the dialog closes.
    d->Arbeitshaus().m_aWand[0].m_aSan[1].Name = "Neu";
    d->Arbeitshaus().m_aWand[0].m_aSan[1].Preis = 7;
    meldungen.Antworte(QMessageBox::Yes);
    Dok().SetModifiedFlag(false);
    EXPECT_TRUE(rahmen->UebernimmVariantendaten());
    EXPECT_EQ(rahmen->OffeneVariantendialoge(), 0);
    ASSERT_EQ(H().Varianten, 1);
    EXPECT_EQ(H().m_aWand[0].m_aSan[1].Name, "Neu");
    EXPECT_TRUE(Dok().IsModified());
}

TEST_F(VariantenDialog, CancelAndOkRemoveUnchangedVariantsAndTheBetweenPageFollows)
{
    // Cancel straight away: the new variant goes again.
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(H().Varianten, 1);
    Knopf(d, 2)->click();
    EXPECT_EQ(H().Varianten, 0);
    EXPECT_EQ(rahmen->OffeneVariantendialoge(), 0);
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);

    // Only a measure on the first window: OK keeps it.
    d = NeuManuell();
    ASSERT_NE(d, nullptr);
    DSFenster& f = d->Arbeitshaus().m_aFenster[0].m_aSan[1];
    f.Name = "Dreifach";
    f.kWertGlas = 0.6;
    f.Preis = 900;
    Dok().SetModifiedFlag(false);
    Knopf(d, 1)->click();
    EXPECT_EQ(H().Varianten, 1);
    EXPECT_EQ(H().m_aFenster[0].m_aSan[1].Name, "Dreifach");
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_EQ(Dialog(1), nullptr);

    // Reopened, the measure reset: OK removes the variant.
    d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(1));
    ASSERT_NE(d, nullptr);
    d->Arbeitshaus().m_aFenster[0].m_aSan[1].Kopiere(d->Arbeitshaus().m_aFenster[0].m_aSan[0]);
    // Another dialog open: the between page waits for the last one.
    CSanierungVarianteDlg* zwei = NeuManuell();
    ASSERT_NE(zwei, nullptr);
    rahmen->VerlasseStartseite();
    EXPECT_TRUE(d->OKUndSchliessen());
    EXPECT_EQ(H().Varianten, 1) << "variant 1 is gone, the new one moved down";
    EXPECT_EQ(zwei->Nummer(), 1);
    EXPECT_EQ(zwei->windowTitle(), "Sanierung Variante 1");
    EXPECT_EQ(rahmen->OffeneVariantendialoge(), 1);
    EXPECT_NE(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);
    zwei->OnCancel();
    EXPECT_EQ(H().Varianten, 0);
    EXPECT_EQ(rahmen->Startansicht()->AktuelleSeite(), CZEVAView::Zwischenseite);
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

// ---- an open variant dialog when the project goes

enum class Weg { Fenster, Beenden, Neu, Oeffnen };

struct Gehfall {
    const char* name;
    bool aendern; // the user changes the variant's wall measure in the dialog
    Weg weg;
    QMessageBox::StandardButton antwort; // to the save question (none: none comes)
};

void PrintTo(const Gehfall& f, std::ostream* aus)
{
    *aus << f.name;
}

class DialogBeimGehen : public VariantenDialog, public testing::WithParamInterface<Gehfall> {};

// Only a change the user made counts: a dialog left as it showed its
// variant asks nothing and leaves the file as it was; "Abbrechen" leaves
// the dialog open with its entries, "Ja" saves them, "Nein" drops them.
TEST_P(DialogBeimGehen, OnlyAChangeAsksAndCancelKeepsTheDialog)
{
    const Gehfall& f = GetParam();
    const int n = H().NeueVariante(true, rahmen->Optionen());
    ASSERT_EQ(n, 1);
    GibMassnahme(H().m_aWand[1].m_aSan[1], "Eins", "", 10);
    const QString pfad = Datei(QStringLiteral("Variante.vza"));
    ASSERT_TRUE(Dok().DoSave(pfad));
    ASSERT_FALSE(Dok().IsModified());
    const QByteArray vorher = LiesDatei(pfad);
    QPointer<CSanierungVarianteDlg> d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_FALSE(d.isNull());
    if (f.aendern)
        GibMassnahme(d->Arbeitshaus().m_aWand[1].m_aSan[1], "Zwei", "", 20);
    ASSERT_FALSE(Dok().IsModified());

    const QString anderes = Datei(QStringLiteral("Anderes.vza"));
    SchreibeDatei(anderes, ProjektXml(QStringLiteral("Anderes"), 1).toUtf8());
    SkriptDateiauswahl auswahl;
    auswahl.Antworte(anderes);
    if (f.antwort != QMessageBox::NoButton)
        meldungen.Antworte(f.antwort);
    switch (f.weg) {
    case Weg::Fenster: rahmen->close(); break;
    case Weg::Beenden: rahmen->Befehl(ID_APP_EXIT); break;
    case Weg::Neu: rahmen->Befehl(ID_FILE_NEW); break;
    case Weg::Oeffnen: rahmen->Befehl(ID_FILE_OPEN); break;
    }

    EXPECT_EQ(meldungen.Texte(), f.antwort == QMessageBox::NoButton
                                     ? QStringList()
                                     : QStringList{QStringLiteral("Änderungen in Variante.vza speichern?")});
    EXPECT_EQ(meldungen.Offen(), 0u);
    if (f.antwort == QMessageBox::Cancel) {
        // Everything as it was: the project, the dialog and its entry.
        ASSERT_FALSE(d.isNull());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Dialog(n), d.data());
        EXPECT_EQ(d->Arbeitshaus().m_aWand[1].m_aSan[1].Name, "Zwei");
        EXPECT_EQ(H().m_aWand[1].m_aSan[1].Name, "Eins");
        EXPECT_EQ(Dok().GetTitle(), QStringLiteral("Variante.vza"));
        EXPECT_TRUE(rahmen->isVisible());
    } else {
        EXPECT_EQ(rahmen->OffeneVariantendialoge(), 0);
    }
    if (f.antwort == QMessageBox::Yes) {
        StillerNotifier still;
        OptionenZeiger optionen = HausAnbindung::NeueOptionen();
        const HausZeiger gespeichert = HausAnbindung::OeffneProjekt(pfad.toStdString(), *optionen, still);
        ASSERT_EQ(gespeichert->Varianten, 1);
        EXPECT_EQ(gespeichert->m_aWand[1].m_aSan[1].Name, "Zwei");
    } else {
        EXPECT_EQ(LiesDatei(pfad), vorher) << "the file stays as it was";
    }
}

const Gehfall Gehfaelle[] = {
    {"UnveraendertFenster", false, Weg::Fenster, QMessageBox::NoButton},
    {"UnveraendertBeenden", false, Weg::Beenden, QMessageBox::NoButton},
    {"UnveraendertNeu", false, Weg::Neu, QMessageBox::NoButton},
    {"UnveraendertOeffnen", false, Weg::Oeffnen, QMessageBox::NoButton},
    {"GeaendertFensterAbbrechen", true, Weg::Fenster, QMessageBox::Cancel},
    {"GeaendertBeendenAbbrechen", true, Weg::Beenden, QMessageBox::Cancel},
    {"GeaendertNeuAbbrechen", true, Weg::Neu, QMessageBox::Cancel},
    {"GeaendertOeffnenAbbrechen", true, Weg::Oeffnen, QMessageBox::Cancel},
    {"GeaendertFensterJa", true, Weg::Fenster, QMessageBox::Yes},
    {"GeaendertOeffnenNein", true, Weg::Oeffnen, QMessageBox::No},
};

INSTANTIATE_TEST_SUITE_P(Gehen, DialogBeimGehen, testing::ValuesIn(Gehfaelle),
                         [](const testing::TestParamInfo<Gehfall>& info) { return std::string(info.param.name); });

// A page's question at the quit: the wall page asks about the air layers
// once, "Ja" and the save question follow, and the variant goes into the
// file (or, on "Nein" and without a change, the project goes) without the
// question a second time. A second one would find no answer and stop the
// quit.
struct Luftschichtfall {
    const char* name;
    bool aendern;
    QMessageBox::StandardButton antwort; // to the save question (none: none comes)
};

void PrintTo(const Luftschichtfall& f, std::ostream* aus)
{
    *aus << f.name;
}

class LuftschichtBeimBeenden : public VariantenDialog, public testing::WithParamInterface<Luftschichtfall> {};

TEST_P(LuftschichtBeimBeenden, ThePagesQuestionComesOnce)
{
    const Luftschichtfall& f = GetParam();
    // A cavity fill of 0,05 m over air layers of 0,06 m.
    H().m_aWand[1].m_Schichtaufbau.InsertAt(1, Lage("Luftschicht", 0.06, 0.3, 1));
    const int n = H().NeueVariante(true, rahmen->Optionen());
    DSWand& fuellung = H().m_aWand[1].m_aSan[1];
    fuellung.Name = "Kerndämmung";
    fuellung.Verwendung = DSBauteilOpaque::Zwischen;
    fuellung.Dicke = 0.05;
    fuellung.Preis = 50;
    const QString pfad = Datei(QStringLiteral("Luftschicht.vza"));
    ASSERT_TRUE(Dok().DoSave(pfad));
    const QByteArray vorher = LiesDatei(pfad);
    // Opened on its calculation page, the dialog asks once already.
    meldungen.Antworte(QMessageBox::Yes);
    QPointer<CSanierungVarianteDlg> d = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(n));
    ASSERT_FALSE(d.isNull());
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    if (f.aendern)
        GibMassnahme(d->Arbeitshaus().m_aWand[0].m_aSan[1], "Neu", "", 7);
    ASSERT_FALSE(Dok().IsModified());

    const QString frage = QStringLiteral("Die Dicke der Luftschicht(en) in Wand Nr. 2 stimmt nicht mit der Dicke der "
                                         "Zwischenraumdämmung überein. Trotzdem fortsetzen?");
    meldungen.Antworte(QMessageBox::Yes);
    if (f.antwort != QMessageBox::NoButton)
        meldungen.Antworte(f.antwort);
    rahmen->Befehl(ID_APP_EXIT);

    QStringList erwartet{frage};
    if (f.antwort != QMessageBox::NoButton)
        erwartet << QStringLiteral("Änderungen in Luftschicht.vza speichern?");
    EXPECT_EQ(meldungen.Texte().mid(1).join(QLatin1Char('|')).toStdString(),
              erwartet.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(meldungen.Ungeplant(), 0);
    EXPECT_EQ(meldungen.Offen(), 0u);
    EXPECT_FALSE(rahmen->isVisible()) << "the program ends";
    EXPECT_EQ(rahmen->OffeneVariantendialoge(), 0);
    if (f.antwort == QMessageBox::Yes) {
        StillerNotifier still;
        OptionenZeiger optionen = HausAnbindung::NeueOptionen();
        const HausZeiger gespeichert = HausAnbindung::OeffneProjekt(pfad.toStdString(), *optionen, still);
        ASSERT_EQ(gespeichert->Varianten, 1);
        EXPECT_EQ(gespeichert->m_aWand[0].m_aSan[1].Name, "Neu");
        EXPECT_EQ(gespeichert->m_aWand[1].m_aSan[1].Name, "Kerndämmung");
    } else {
        EXPECT_EQ(LiesDatei(pfad), vorher) << "the file stays as it was";
    }
}

const Luftschichtfall Luftschichtfaelle[] = {
    {"GeaendertJa", true, QMessageBox::Yes},
    {"GeaendertNein", true, QMessageBox::No},
    {"Unveraendert", false, QMessageBox::NoButton},
};

INSTANTIATE_TEST_SUITE_P(Beenden, LuftschichtBeimBeenden, testing::ValuesIn(Luftschichtfaelle),
                         [](const testing::TestParamInfo<Luftschichtfall>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VariantenDialog, LaterDialogsMoveDownWithTheirVariants)
{
    const DOptionen& o = rahmen->Optionen();
    for (int i = 0; i < 3; ++i)
        H().NeueVariante(true, o);
    H().m_aWand[0].m_aSan[1].Name = "Eins";
    H().m_aWand[0].m_aSan[1].Preis = 1;
    auto* zwei = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(2));
    auto* drei = dynamic_cast<CSanierungVarianteDlg*>(rahmen->OeffneVariante(3));
    ASSERT_TRUE(zwei && drei);
    DSWand& m = drei->Arbeitshaus().m_aWand[2].m_aSan[3];
    m.Name = "Drei";
    m.Preis = 33;
    QPointer<CSanierungVarianteDlg> weg = zwei;
    EXPECT_TRUE(zwei->OKUndSchliessen());
    EXPECT_EQ(H().Varianten, 2);
    EXPECT_EQ(drei->windowTitle(), "Sanierung Variante 2");
    EXPECT_EQ(drei->Nummer(), 2);
    EXPECT_EQ(rahmen->Variantendialog(2), drei);
    EXPECT_EQ(rahmen->Variantendialog(3), nullptr);
    EXPECT_EQ(drei->Arbeitshaus().Varianten, 2);
    EXPECT_TRUE(drei->OKUndSchliessen());
    ASSERT_EQ(H().Varianten, 2);
    EXPECT_EQ(H().m_aWand[2].m_aSan[2].Name, "Drei");
    EXPECT_EQ(H().m_aWand[0].m_aSan[1].Name, "Eins");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull());
}

TEST_F(VariantenDialog, ChangingTheExistingBuildingClosesTheDialogsThroughOk)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    d->Arbeitshaus().m_aBoden[0].m_aSan[1].Name = "Boden";
    struct Ja : Notifier {
        void Nachricht(const std::string&, Art) override {}
        bool Frage(const std::string&) override { return true; }
    } frage;
    QPointer<CSanierungVarianteDlg> offen = d;
    EXPECT_TRUE(H().BestandAendernErlaubt(true, frage, &rahmen->Variantenanzeige()));
    EXPECT_EQ(H().Varianten, 0);
    EXPECT_EQ(rahmen->OffeneVariantendialoge(), 0);
    EXPECT_TRUE(offen.isNull() || !offen->isVisible());
}

TEST_F(VariantenDialog, DialogsCascadeAndFitASmallFrame)
{
    const DOptionen& o = rahmen->Optionen();
    for (int i = 0; i < 3; ++i)
        H().NeueVariante(true, o);
    H().m_aWand[0].m_aSan[1].Name = "x";
    // Room for the cascade: the frame well larger than the dialog.
    rahmen->resize(1600, 1200);
    QPoint orte[3];
    for (int n = 1; n <= 3; ++n) {
        QDialog* d = rahmen->OeffneVariante(n);
        ASSERT_NE(d, nullptr);
        orte[n - 1] = d->pos();
    }
    EXPECT_EQ(orte[1] - orte[0], QPoint(30, 30));
    EXPECT_EQ(orte[2] - orte[1], QPoint(30, 30));
    // The rule itself, also where the frame is not larger than the dialog.
    EXPECT_EQ(CSanierungVarianteDlg::Versatz(1, {1000, 800}, {600, 400}), QPoint(10, 60));
    EXPECT_EQ(CSanierungVarianteDlg::Versatz(3, {1000, 800}, {600, 400}), QPoint(70, 120));
    EXPECT_EQ(CSanierungVarianteDlg::Versatz(16, {1000, 800}, {600, 400}), QPoint(10 + 450 % 400, 60 + 450 % 390));
    EXPECT_EQ(CSanierungVarianteDlg::Versatz(5, {300, 200}, {600, 400}), QPoint(10, 60));
    EXPECT_EQ(CSanierungVarianteDlg::Versatz(5, {600, 410}, {600, 400}), QPoint(10, 60));
    rahmen->resize(200, 150);
    QDialog* vier = rahmen->OeffneVariante(3 + H().NeueVariante(true, o) - 3);
    ASSERT_NE(vier, nullptr);
    EXPECT_EQ(vier->pos(), rahmen->mapToGlobal(QPoint(0, 0)) + QPoint(10, 60));
    // A frame near the corner of the screen: the dialog stays whole on its
    // work area, as large as its pages want.
    const QRect frei = rahmen->screen()->availableGeometry();
    rahmen->move(frei.right() - 250, frei.bottom() - 200);
    QCoreApplication::processEvents();
    QDialog* fuenf = rahmen->OeffneVariante(H().NeueVariante(true, o));
    ASSERT_NE(fuenf, nullptr);
    EXPECT_TRUE(frei.contains(fuenf->frameGeometry()));
    EXPECT_EQ(fuenf->size(), fuenf->sizeHint());
}

} // namespace
} // namespace zeva::test
