// The variant pane of the right bar, its key figures and their details,
// every view after a change or an opening, the heat-demand pane, the
// deletion of a variant, and the Glaser diagram over the frame.
#include "VariantenSeitenTestHilfen.h"

namespace zeva::test {
namespace {

using namespace variantenseiten;

// Three variants in the document: 1 by hand with a pitched-roof measure, 2
// automatic (criterion 1, 10 000 EUR) with a wall measure, 3 with a new
// price for the heating.
class VariantenFenster : public VariantenSeiten {
protected:
    void SetUp() override
    {
        VariantenSeiten::SetUp();
        Haus& h = H();
        for (int i = 0; i < 3; ++i)
            h.NeueVariante(true, rahmen->Optionen());
        DSSteildach& dach = h.m_aSteildach[0].m_aSan[1];
        dach = OpakeMassnahme<DSSteildach>("Zwischensparren", 0.2, DSBauteilOpaque::Zwischen);
        dach.Preis = 3000;
        dach.Lebensdauer = 40;
        DSWand& wand = h.m_aWand[0].m_aSan[2];
        wand = OpakeMassnahme<DSWand>("WDVS", 0.25, DSBauteilOpaque::Aussen);
        wand.Preis = 9000;
        wand.Lebensdauer = 40;
        wand.Co2 = 12;
        wand.Kea = 40;
        h.m_aBedarf[2].Zielfunktion = 1;
        h.m_aBedarf[2].Grenze = 10000;
        h.m_aHeizung[3].Name = "Neuer Kessel";
        h.m_aHeizung[3].Preis = 7000;
        h.m_aHeizung[3].Lebensdauer = 20;
        Pane()->AktualisiereVarianten(h);
    }
    // A new gas price through the real options sheet, "Nein" to the
    // question that follows it.
    void SetzeGaspreisUeberOptionen(const QString& preis)
    {
        test::BeiModalemDialog([preis](QDialog* d) {
            auto* sheet = dynamic_cast<zeva::Optionen*>(d);
            ASSERT_NE(sheet, nullptr);
            sheet->Seiten()->setCurrentIndex(1);
            FindeId<QLineEdit>(sheet->Seite(1), 1257)->setText(preis);
            FindeDirektId<QPushButton>(sheet, 1)->click();
        });
        meldungen.Antworte(QMessageBox::No);
        rahmen->Befehl(ID_OPTIONEN);
        QCoreApplication::processEvents();
    }
    void WaehleVariante(int n)
    {
        QComboBox* auswahl = Pane()->Auswahl();
        auswahl->setCurrentIndex(n - 1);
        emit auswahl->activated(n - 1);
    }
    // Clicks a key figure of the pane: the renovation details it opens.
    CSanDetail* KlickeKennzahl(CWertButton* feld)
    {
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
        QCoreApplication::processEvents();
        return dynamic_cast<CSanDetail*>(rahmen->Detailansicht());
    }
};

TEST_F(VariantenSeiten, PaneWithoutVariantsIsDisabled)
{
    CSanVariantenDlg* pane = Pane();
    ASSERT_NE(pane, nullptr);
    pane->AktualisiereVarianten(H());
    EXPECT_FALSE(pane->Auswahl()->isEnabled());
    EXPECT_EQ(pane->Auswahl()->count(), 0);
    ASSERT_EQ(pane->Rollup()->Seitenanzahl(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(pane->Rollup()->IstSeiteAktiv(i)) << i;
    QStringList titel;
    for (int i = 0; i < 4; ++i)
        titel << pane->Rollup()->Kopf(i)->text();
    EXPECT_EQ(titel, (QStringList{"Sanierung", "Sanierungs Kenndaten", "Heizung", "Diagramme"}));
}

TEST_F(VariantenFenster, RefillKeepsTheSelectionWithinTheVariants)
{
    CSanVariantenDlg* pane = Pane();
    EXPECT_TRUE(pane->Auswahl()->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pane->Rollup()->IstSeiteAktiv(i)) << i;
    EXPECT_EQ(pane->Auswahl()->currentText(), "Variante 1");
    WaehleVariante(3);
    EXPECT_EQ(pane->SanierungSeite()->Variante(), 3);
    rahmen->LoescheVariante(3);
    ASSERT_EQ(H().Varianten, 2);
    EXPECT_EQ(pane->Auswahl()->count(), 2);
    EXPECT_EQ(pane->Auswahl()->currentText(), "Variante 2");
    EXPECT_EQ(pane->SanierungSeite()->Variante(), 2);
    EXPECT_EQ(pane->KenndatenSeite()->Variante(), 2);
    EXPECT_EQ(pane->DiagrammSeite()->Variante(), 2);
    EXPECT_EQ(pane->HeizungSeite()->Feld(1014)->Wert(), QStringLiteral("Gas"));
    // The pane computes on a copy: the document's existing heating is untouched.
    EXPECT_EQ(H().m_aHeizung[0].Jahresnutzungsgrad, 0);
    rahmen->LoescheVariante(1);
    rahmen->LoescheVariante(1);
    EXPECT_FALSE(pane->Auswahl()->isEnabled());
    EXPECT_FALSE(pane->Rollup()->IstSeiteAktiv(1));
}

TEST_F(VariantenFenster, SanierungPageMethodCriterionAndGroups)
{
    CSanierungDlg* seite = Pane()->SanierungSeite();
    WaehleVariante(1);
    EXPECT_EQ(seite->Feld(1347)->Wert(), QStringLiteral("Manuell"));
    EXPECT_TRUE(seite->Feld(1348)->isHidden());
    EXPECT_EQ(seite->height(), seite->KurzeHoehe());
    EXPECT_EQ(seite->VolleHoehe() - seite->KurzeHoehe(), seite->Feld(1348)->height() + 2);
    std::array<bool, 6> marken{};
    for (int g = 0; g < 6; ++g)
        marken[static_cast<std::size_t>(g)] = seite->Gruppenknopf(1121 + g)->IstMarkiert();
    EXPECT_EQ(marken, (std::array<bool, 6>{true, false, false, false, false, false})) << "pitched roof only";
    test::Bild(*Pane(), "variantenfenster-manuell");

    WaehleVariante(2);
    EXPECT_EQ(seite->Feld(1347)->Wert(), QStringLiteral("Automatisch"));
    EXPECT_FALSE(seite->Feld(1348)->isHidden());
    EXPECT_EQ(seite->Feld(1348)->Wert(), QStringLiteral("der maximalen Einsparung bei 10.000 EUR Mehrkosten"));
    EXPECT_EQ(seite->height(), seite->VolleHoehe());
    EXPECT_TRUE(seite->Gruppenknopf(1123)->IstMarkiert());
    EXPECT_FALSE(seite->Gruppenknopf(1126)->IstMarkiert()) << "the existing heating";
    test::Bild(*Pane(), "variantenfenster-automatisch");
    WaehleVariante(3);
    EXPECT_TRUE(seite->Gruppenknopf(1126)->IstMarkiert());

    // "Dach" opens the dialog of the variant on the pitched roof.
    WaehleVariante(1);
    CHoverButton* dach = seite->Gruppenknopf(1121);
    QTest::mouseClick(dach, Qt::LeftButton, {}, dach->rect().center());
    QCoreApplication::processEvents();
    CSanierungVarianteDlg* d = Dialog(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->AktuelleSeite(), CSanierungVarianteDlg::Steildach);
    EXPECT_EQ(Tabs(d)->currentIndex(), CSanierungVarianteDlg::Steildach);
}

// An optimiser variant made for 150 kWh/m²a under one method keeps naming
// that method after the house was switched to the other, whose figures for
// the same house differ.
TEST_F(VariantenFenster, TheCriterionNamesTheMethodItsLimitWasSetUnder)
{
    Haus& h = H();
    const int alt = h.Berechnungsverfahren;
    const int neu = alt == BerechnungSIA ? BerechnungEnEV : BerechnungSIA;
    DOptionen o = rahmen->Optionen();
    o.Index = 2;
    o.Grenze = 150;
    const int v = h.NeueVariante(false, o);
    ASSERT_EQ(v, 4);
    Pane()->AktualisiereVarianten(h);
    CSanierungDlg* seite = Pane()->SanierungSeite();
    const QString ziel =
        QStringLiteral("minimaler Mehrkosten bei vorgegebenem Heizenergiebedarf von 150 kWh/m²a, berechnet nach ");
    WaehleVariante(v);
    EXPECT_EQ(seite->Feld(1348)->Wert(), ziel + QString::fromStdString(Verfahrensname(alt)));

    ASSERT_NO_FATAL_FAILURE(WaehleVerfahren(neu));
    rahmen->ZeigeRechtesFenster(rahmen->Variantenfenster());
    WaehleVariante(v);
    EXPECT_EQ(seite->Feld(1348)->Wert(), ziel + QString::fromStdString(Verfahrensname(alt)));
    test::Bild(*Pane(), "variantenfenster-verfahren-gewechselt");
}

TEST_F(VariantenFenster, KeyFiguresAndTheirDetails)
{
    WaehleVariante(2);
    CSanKenndatenDlg* seite = Pane()->KenndatenSeite();
    Haus kopie = H();
    BerechneZustaende(kopie, 2, rahmen->Optionen());
    const DBedarf& d0 = kopie.m_aBedarf[0];
    const DBedarf& d2 = kopie.m_aBedarf[2];
    const double a = kopie.Energiebezugsflaeche;
    const double p = rahmen->Optionen().Brennstoffpreis(kopie.m_aHeizung[0].Brennstoff);
    ASSERT_GT(d2.Gesamtkosten, 0);
    const struct {
        int id;
        std::uint16_t stil;
        double wert0;
        double wert1;
    } faelle[] = {
        {1222, 0xB800, d2.Gesamtkosten, d2.Gesamtkosten / a},
        {1223, 0x3800, d2.GetKeaSanierung(), d2.GetKeaSanierung() / a},
        {1224, 0x3800, d2.GetCo2Sanierung() * 0.001, d2.GetCo2Sanierung() / a},
        {1225, 0x3800, (d0.Brennstoffenergiebedarf - d2.Brennstoffenergiebedarf) * a,
         d0.Brennstoffenergiebedarf - d2.Brennstoffenergiebedarf},
        {1226, 0xB800, p * (d0.Brennstoffenergiebedarf - d2.Brennstoffenergiebedarf) * a,
         p * (d0.Brennstoffenergiebedarf - d2.Brennstoffenergiebedarf)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(seite->Feld(f.id)->StilBits(), f.stil);
        if (f.stil == 0xB800) {
            // Money: the amount in whole euros, the rate per m² with its cents.
            EXPECT_EQ(seite->Feld(f.id)->Wert(0), QString::fromStdString(Geldtext(f.wert0)));
            EXPECT_EQ(seite->Feld(f.id)->Wert(1), QString::fromStdString(Zahltext(f.wert1, 2)));
            continue;
        }
        EXPECT_EQ(seite->Feld(f.id)->Wert(0), WertText(f.wert0, f.stil));
        EXPECT_EQ(seite->Feld(f.id)->Wert(1), WertText(f.wert1, f.stil));
    }
    EXPECT_EQ(seite->Feld(1224)->Einheit(0), "t");
    EXPECT_EQ(seite->Feld(1224)->Einheit(1), "kg/m²");

    // "CO2": the renovation details of criterion 2 for the variant shown.
    CSanDetail* detail = KlickeKennzahl(seite->Feld(1224));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Kriterium(), 2);
    EXPECT_EQ(detail->Variante(), 2);
}

// Under "WSVO´95", which ends at the heat demand, the pane shows no fuel,
// no heating cost and no saving of them: "–", and the field says why; the
// heat demand saved and the renovation costs stay. Its heating-cost saving
// opens a page that says why instead of a table.
TEST_F(VariantenFenster, UnderTheAnnualBalanceThePaneShowsNoHeatingCost)
{
    ASSERT_NO_FATAL_FAILURE(WaehleVerfahren(BerechnungWSVO95));
    WaehleVariante(3); // a new boiler: 7 000 EUR, and no heating costs to save
    CSanKenndatenDlg* seite = Pane()->KenndatenSeite();
    const QString strich = QString::fromUtf8("–");
    EXPECT_EQ(seite->Feld(1226)->Wert(0), strich);
    EXPECT_EQ(seite->Feld(1226)->Wert(1), strich);
    EXPECT_EQ(seite->Feld(1226)->toolTip().toStdString(), OhneBrennstoffGrund(BerechnungWSVO95));
    EXPECT_EQ(seite->Feld(1222)->Wert(0), QString::fromStdString(Geldtext(7000))) << "the boiler's price";
    // The heating page beside it: no fuel, CO2, consumption nor costs.
    for (const int id : {1018, 1015, 1016, 1017})
        for (const int spalte : {0, 1})
            EXPECT_EQ(Pane()->HeizungSeite()->Feld(id)->Wert(spalte), strich) << id << " " << spalte;
    WaehleVariante(2);
    Haus kopie = H();
    BerechneZustaende(kopie, 2, rahmen->Optionen());
    const double eingespart = kopie.Energiebezugsflaeche * (kopie.m_aBedarf[0].Waermebedarf - kopie.m_aBedarf[2].Waermebedarf);
    ASSERT_GT(eingespart, 0);
    // The heat demand saved, rounded where its details round it.
    const Einsparungstabelle tabelle = Einsparungszeilen(Energieeinsparungen(kopie, 2), false);
    EXPECT_NEAR(tabelle.gesamt.wert, eingespart, 5);
    EXPECT_EQ(seite->Feld(1225)->Wert(0), ErsparnisImPane(tabelle.gesamt.wert)) << "the heat demand saved";
    EXPECT_EQ(seite->Feld(1226)->Wert(0), strich);
    test::Bild(*Pane(), "variantenfenster-wsvo");

    // Its details: why, and no figure.
    CSanDetail* detail = KlickeKennzahl(seite->Feld(1226));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Kriterium(), 4);
    EXPECT_EQ(detail->Werte(), (std::array<double, 7>{}));

    // Back under EnEV the saving is there again, and the field says nothing
    // more.
    ASSERT_NO_FATAL_FAILURE(WaehleVerfahren(BerechnungEnEV));
    WaehleVariante(2);
    EXPECT_NE(seite->Feld(1226)->Wert(0), strich);
    EXPECT_TRUE(seite->Feld(1226)->toolTip().isEmpty());
}

// The pane shows its figures of one unit in one form: the key figures'
// saving and the heating's demand stand one above the other in kWh/a and
// show the power of ten the larger needs ("5,27 10^3" beside "10,6 10^3",
// not "5.270"), in every variant, whatever each would show alone.
TEST_F(VariantenFenster, TheFiguresOfOneUnitShowOneFormInThePane)
{
    // The power a figure's text shows: 0 for a plain one.
    const auto gezeigtePotenz = [](const QString& text) {
        const qsizetype dach = text.indexOf(QLatin1Char('^'));
        return dach < 0 ? 0 : text.mid(dach + 1).toInt();
    };
    bool gemischt = false;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        WaehleVariante(n);
        struct Zahl {
            QString text;
            int eigene;
        };
        std::vector<Zahl> zahlen;
        for (CWertButton* feld : Pane()->findChildren<CWertButton*>())
            for (int i = 0; i < 2; ++i)
                if (feld->Einheit(i) == QStringLiteral("kWh/a") && feld->Wert(i) != QStringLiteral("0,00"))
                    zahlen.push_back({feld->Wert(i), feld->Zehnerpotenz(i)});
        QStringList alle;
        for (CWertButton* feld : Pane()->findChildren<CWertButton*>())
            alle << feld->Wert(0) + " " + feld->Einheit(0) << feld->Wert(1) + " " + feld->Einheit(1);
        // A variant that saves nothing shows one figure only.
        ASSERT_LE(zahlen.size(), 2u) << "the saving and the heating's demand: " << alle.join("|").toStdString();
        if (zahlen.size() < 2)
            continue;
        const int groesste = std::max(zahlen[0].eigene, zahlen[1].eigene);
        if (zahlen[0].eigene != zahlen[1].eigene) {
            gemischt = true;
            test::Bild(*Pane(), "variantenfenster-eine-form");
        }
        for (const Zahl& z : zahlen)
            EXPECT_EQ(gezeigtePotenz(z.text), groesste) << z.text.toStdString();
    }
    EXPECT_TRUE(gemischt) << "a variant whose two figures need different powers alone";
}

// One state, one figure: the pane's chart draws the house whose figures the
// pane shows, whatever the document's demand records hold after a load, and
// a change of method or of the fuel price reaches the left bar and the pane
// at once.
TEST_F(VariantenFenster, ChartKeyFiguresAndLeftBarAgreeAfterALoadAndAChange)
{
    // As after a load: the document's records were never computed here.
    for (std::size_t i = 0; i < H().m_aBedarf.size(); ++i) {
        H().m_aBedarf[i].Waermebedarf = 1;
        H().m_aBedarf[i].Brennstoffenergiebedarf = 1;
    }
    WaehleVariante(2);
    auto* sankey = qobject_cast<CSankeyDlg*>(Pane()->DiagrammSeite()->Sankey());
    ASSERT_NE(sankey, nullptr);
    ASSERT_NE(Pane()->GezeigtesHaus(), nullptr);
    EXPECT_EQ(sankey->GezeichnetesHaus(), Pane()->GezeigtesHaus());
    EXPECT_EQ(sankey->Variante(), 2);
    EXPECT_NE(Pane()->GezeigtesHaus()->m_aBedarf[2].Waermebedarf, 1);
    test::Bild(*Pane(), "variantenfenster-diagramme");

    // The method changes in the heat-demand pane.
    auto ersparnisText = [this](const DOptionen& o) {
        Haus frisch = H();
        BerechneZustaende(frisch, 2, o);
        const double e = frisch.m_aBedarf[0].Brennstoffenergiebedarf - frisch.m_aBedarf[2].Brennstoffenergiebedarf;
        return std::pair{WertText(e, 0x3800),
                         QString::fromStdString(Zahltext(o.Brennstoffpreis(frisch.m_aHeizung[0].Brennstoff) * e, 2))};
    };
    const int neu = H().Berechnungsverfahren == BerechnungSIA ? BerechnungEnEV : BerechnungSIA;
    ASSERT_NO_FATAL_FAILURE(WaehleVerfahren(neu));
    ASSERT_NE(Pane()->GezeigtesHaus(), nullptr);
    EXPECT_EQ(Pane()->GezeigtesHaus()->Berechnungsverfahren, neu);
    EXPECT_EQ(Pane()->KenndatenSeite()->Feld(1225)->Wert(1), ersparnisText(rahmen->Optionen()).first);
    EXPECT_EQ(sankey->GezeichnetesHaus(), Pane()->GezeigtesHaus());
    Haus bestand = H();
    StillerNotifier still;
    bestand.BerechneBedarf(0, still);
    EXPECT_EQ(H().m_aBedarf[0].Brennstoffenergiebedarf, bestand.m_aBedarf[0].Brennstoffenergiebedarf)
        << "the left bar's state follows the method";

    // A new fuel price from the options sheet.
    SetzeGaspreisUeberOptionen(QStringLiteral("0,09"));
    ASSERT_DOUBLE_EQ(rahmen->Optionen().Brennstoffkosten1, 0.09);
    EXPECT_EQ(Pane()->KenndatenSeite()->Feld(1226)->Wert(1), ersparnisText(rahmen->Optionen()).second);
}

// Every view of a state computes that state before it shows a figure: after
// a change of the method, of the options, and on a document just opened
// (whose records were never computed here), the variant pane, the
// renovation details, an open variant dialog, the left bar and the
// heat-demand pane all show the figures of a fresh computation.
TEST_F(VariantenFenster, EveryViewShowsTheStateAsComputedAfterAChangeOrAnOpening)
{
    constexpr int n = 2;
    constexpr int kriterium = 4; // heating-cost savings: they follow the method and the prices
    auto zeigeAlle = [&] {
        WaehleVariante(n);
        rahmen->Sanierungsdetails(kriterium, n);
        rahmen->Variantenseite(n, CSanierungVarianteDlg::Berechnung);
        rahmen->ZeigeBedarf(n);
        QCoreApplication::processEvents();
    };
    auto pruefe = [&](const char* anlass) {
        SCOPED_TRACE(anlass);
        const DOptionen& o = rahmen->Optionen();
        Haus frisch(H());
        BerechneZustaende(frisch, n, o);
        const int verfahren = H().Berechnungsverfahren;

        // The variant pane: the figures of SanKenndaten.
        const auto kenndaten = SanKenndaten(frisch, n, o);
        CSanKenndatenDlg* k = Pane()->KenndatenSeite();
        EXPECT_EQ(k->Variante(), n);
        EXPECT_EQ(k->Feld(1225)->Wert(0), ErsparnisImPane(kenndaten[3]->first)) << "pane";
        EXPECT_EQ(k->Feld(1226)->Wert(0), QString::fromStdString(Geldtext(kenndaten[4]->first))) << "pane";

        // The renovation details: the page of the same state.
        auto* detail = dynamic_cast<CSanDetail*>(rahmen->Detailansicht());
        ASSERT_NE(detail, nullptr);
        std::array<double, 7> werte{};
        sandetail::Seite(frisch, o, kriterium, n, werte);
        EXPECT_EQ(detail->Werte(), werte) << "details";
        EXPECT_EQ(werte[6], GanzeEuro(kenndaten[4]->first)) << "details and pane agree";

        // The open variant dialog: its method and its calculation page.
        CSanierungVarianteDlg* d = Dialog(n);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Arbeitshaus().Berechnungsverfahren, verfahren);
        EXPECT_EQ(FindeId<QComboBox>(BerechnungSeite(d), 1005)->currentIndex(), verfahren);
        for (const auto& [id, text] : Berechnungstexte(LeseBerechnungswerte(frisch, n, o), verfahren))
            EXPECT_EQ(BerechnungSeite(d)->Feldtext(id).toStdString(), text) << "variant dialog " << id;

        // The left bar: the existing state.
        auto* links = dynamic_cast<CHeizungDlg*>(rahmen->HeizungSeite());
        ASSERT_NE(links, nullptr);
        CHeizungDlg referenz(nullptr, [this]() -> const DOptionen& { return rahmen->Optionen(); });
        referenz.Create(nullptr);
        referenz.ZeigeVariante(frisch, 0);
        for (int id : {1018, 1015, 1016, 1017})
            for (int spalte : {0, 1})
                EXPECT_EQ(links->Feld(id)->Wert(spalte), referenz.Feld(id)->Wert(spalte)) << "left bar " << id;

        // The heat-demand pane: the list of states and the state it shows.
        auto* bedarf = dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster());
        ASSERT_NE(bedarf, nullptr);
        EXPECT_EQ(bedarf->Variante(), n);
        EXPECT_EQ(FindeId<QComboBox>(bedarf, 1258)->count(), H().Varianten + 1);
        EXPECT_EQ(FindeId<QComboBox>(bedarf, 1005)->currentIndex(), verfahren);
        EXPECT_EQ(H().m_aBedarf[n].Brennstoffenergiebedarf, frisch.m_aBedarf[n].Brennstoffenergiebedarf) << "pane";
        EXPECT_EQ(H().m_aBedarf[n].Waermebedarf, frisch.m_aBedarf[n].Waermebedarf) << "pane";
    };

    // As after a load: the document's records were never computed here, and
    // the panes are refreshed with them.
    for (DBedarf& b : H().m_aBedarf) {
        b.Waermebedarf = 1;
        b.Brennstoffenergiebedarf = 1;
    }
    rahmen->AktualisiereSeiten();
    zeigeAlle();
    pruefe("shown");
    test::Bild(*rahmen, "zustand-vorher");

    // The method changes in the heat-demand pane.
    const int neu = H().Berechnungsverfahren == BerechnungSIA ? BerechnungEnEV : BerechnungSIA;
    auto* verfahren = FindeId<QComboBox>(rahmen->Bedarfsfenster(), 1005);
    ASSERT_NE(verfahren, nullptr);
    verfahren->setCurrentIndex(neu);
    emit verfahren->activated(neu);
    ASSERT_EQ(H().Berechnungsverfahren, neu);
    QCoreApplication::processEvents();
    pruefe("method changed");
    // Also after switching tabs in the variant dialog.
    Tabs(Dialog(n))->setCurrentIndex(CSanierungVarianteDlg::Wand);
    Tabs(Dialog(n))->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
    pruefe("method changed, tabs switched");
    test::Bild(*rahmen->Detailansicht(), "details-nach-verfahrenswechsel");

    // A new fuel price from the options sheet.
    SetzeGaspreisUeberOptionen(QStringLiteral("0,09"));
    ASSERT_DOUBLE_EQ(rahmen->Optionen().Brennstoffkosten1, 0.09);
    QCoreApplication::processEvents();
    pruefe("options changed");

    // Saved with records of another method, and opened again.
    Dialog(n)->OnCancel();
    for (DBedarf& b : H().m_aBedarf) {
        b.Waermebedarf = 1;
        b.Brennstoffenergiebedarf = 1;
    }
    const QString pfad = test::Datei(QStringLiteral("Zustaende.vza"));
    ASSERT_TRUE(Dok().DoSave(pfad));
    ASSERT_TRUE(app->OpenDocumentFile(pfad));
    ASSERT_EQ(H().Varianten, 3);
    zeigeAlle();
    pruefe("opened");
}

// A variant changed in its dialog and taken over with OK: its balance page,
// on show behind the dialog, shows the variant as it now is at once, not
// only when the variant is chosen again.
TEST_F(VariantenFenster, TheBalancePageOfAVariantShowsItsNewFiguresAfterOK)
{
    constexpr int n = 1;
    rahmen->ZeigeBedarf(n);
    QCoreApplication::processEvents();
    QPointer<CBedarfView> seite = dynamic_cast<CBedarfView*>(rahmen->Bedarfsansicht());
    ASSERT_FALSE(seite.isNull());
    ASSERT_EQ(seite->Variante(), n);
    const std::string vorher = seite->Seite();

    // The wall gets an outside insulation from the data base in the
    // variant's own dialog.
    rahmen->Variantenseite(n, CSanierungVarianteDlg::Wand);
    CSanierungVarianteDlg* d = Dialog(n);
    ASSERT_NE(d, nullptr);
    Waehle(Liste(Seite(d, CSanierungVarianteDlg::Wand)), {0});
    AusDB(Seite(d, CSanierungVarianteDlg::Wand), QStringLiteral("WDVS EPS 12 cm"));
    ASSERT_TRUE(d->OnOK());
    QCoreApplication::processEvents();
    ASSERT_EQ(H().m_aWand[0].m_aSan[n].Name, "WDVS EPS 12 cm");

    ASSERT_FALSE(seite.isNull());
    ASSERT_EQ(rahmen->Bedarfsansicht(), seite.data());
    EXPECT_EQ(seite->Variante(), n);
    Haus frisch(H());
    StillerNotifier still;
    frisch.BerechneBedarf(n, still);
    const DBedarf& b = frisch.m_aBedarf[static_cast<std::size_t>(n)];
    const std::string erwartet = Bilanzseite(b, frisch.Berechnungsverfahren, n, frisch.EndenergieBerechenbar(n));
    ASSERT_NE(erwartet, vorher) << "the insulation changes the balance";
    EXPECT_EQ(seite->Seite(), erwartet);
    test::Bild(*rahmen, "bilanz-nach-ok");
}

// The heat-demand pane lists the states while it is up: a variant added
// appears, a variant removed goes, and a state shown that moved is computed
// anew.
TEST_F(VariantenFenster, TheHeatDemandPaneListsTheStatesAsVariantsComeAndGo)
{
    rahmen->ZeigeBedarf(3);
    auto* bedarf = dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster());
    ASSERT_NE(bedarf, nullptr);
    auto* liste = FindeId<QComboBox>(bedarf, 1258);
    ASSERT_EQ(liste->count(), 4);
    ASSERT_EQ(bedarf->Variante(), 3);

    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(H().Varianten, 4);
    EXPECT_EQ(liste->count(), 5);
    EXPECT_EQ(liste->itemText(4), QStringLiteral("Variante 4"));
    EXPECT_EQ(bedarf->Variante(), 3) << "the state shown stays";
    EXPECT_EQ(liste->currentIndex(), 3);

    // Cancelled unchanged, the new variant goes again.
    d->OnCancel();
    ASSERT_EQ(H().Varianten, 3);
    EXPECT_EQ(liste->count(), 4);

    // A variant after the one shown goes: the list follows, the state stays.
    rahmen->ZeigeBedarf(1);
    ASSERT_EQ(bedarf->Variante(), 1);
    rahmen->LoescheVariante(3);
    ASSERT_EQ(H().Varianten, 2);
    EXPECT_EQ(liste->count(), 3);
    EXPECT_EQ(bedarf->Variante(), 1);
    EXPECT_EQ(liste->currentText(), QStringLiteral("Variante 1"));
    // The variant shown goes: the existing building, in a list without it.
    rahmen->LoescheVariante(1);
    ASSERT_EQ(H().Varianten, 1);
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(bedarf->Variante(), 0);

    // All go: the existing building.
    meldungen.Antworte(QMessageBox::Yes);
    rahmen->Befehl(ID_ALLE_LOESCHEN);
    ASSERT_EQ(H().Varianten, 0);
    EXPECT_EQ(liste->count(), 1);
    EXPECT_EQ(bedarf->Variante(), 0);
}

// "Löschen" offers the variant the pane shows, whichever that is.
TEST_F(VariantenFenster, DeleteDialogOffersTheVariantShown)
{
    for (const int gezeigt : {3, 2, 1}) {
        SCOPED_TRACE(gezeigt);
        Pane()->Auswahl()->setCurrentIndex(gezeigt - 1);
        QString angeboten;
        BeiModalemDialog([&](QDialog* dlg) {
            angeboten = FindeId<QLineEdit>(dlg, 1224)->text();
            Knopf(dlg, 2)->click();
        });
        rahmen->Befehl(ID_VARIANTE_LOESCHEN);
        EXPECT_EQ(angeboten, QString::number(gezeigt));
        EXPECT_EQ(H().Varianten, 3);
    }
}

TEST_F(VariantenFenster, DeleteDialogRangeCancelAndTheOpenDialogs)
{
    std::vector<QString> abgelehnt;
    bool blieb = true;
    BeiModalemDialog([&](QDialog* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Sanierungsvariante löschen"));
        auto* nummer = FindeId<QLineEdit>(dlg, 1224);
        EXPECT_EQ(nummer->text(), "1");
        test::Bild(*dlg, "variante-loeschen");
        for (const char* text : {"0", "4", "x"}) {
            nummer->setText(QString::fromUtf8(text));
            Knopf(dlg, 1)->click();
            blieb = blieb && dlg->isVisible();
            abgelehnt.push_back(meldungen.Anfragen().back().text);
        }
        Knopf(dlg, 2)->click();
    });
    rahmen->Befehl(ID_VARIANTE_LOESCHEN);
    EXPECT_TRUE(blieb);
    EXPECT_EQ(abgelehnt, (std::vector<QString>{QStringLiteral("Geben Sie eine ganze Zahl zwischen 1 und 3 ein."),
                                               QStringLiteral("Geben Sie eine ganze Zahl zwischen 1 und 3 ein."),
                                               QStringLiteral("Geben Sie eine ganze Zahl ein.")}));
    EXPECT_EQ(H().Varianten, 3) << "Cancel deletes nothing";

    // Variant 2 with the dialogs of 2 and 3 open: one question, both close
    // through OK, and exactly one variant goes.
    rahmen->OeffneVariante(2);
    rahmen->OeffneVariante(3);
    // A number given, the user is asked before anything goes, with No as
    // the default: No keeps every variant and its dialogs.
    std::size_t ab = meldungen.Anfragen().size();
    meldungen.Antworte(QMessageBox::No);
    BeiModalemDialog([](QDialog* dlg) {
        FindeId<QLineEdit>(dlg, 1224)->setText(QStringLiteral("2"));
        Knopf(dlg, 1)->click();
    });
    rahmen->Befehl(ID_VARIANTE_LOESCHEN);
    ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
    EXPECT_EQ(meldungen.Anfragen()[ab].text, QStringLiteral("Soll die Sanierungsvariante 2 gelöscht werden?"));
    EXPECT_EQ(meldungen.Anfragen()[ab].knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(meldungen.Anfragen()[ab].vorgabe, QMessageBox::No);
    EXPECT_EQ(H().Varianten, 3);
    EXPECT_NE(rahmen->Variantendialog(2), nullptr);
    EXPECT_NE(rahmen->Variantendialog(3), nullptr);

    ab = meldungen.Anfragen().size();
    meldungen.Antworte(QMessageBox::Yes);
    meldungen.Antworte(QMessageBox::Ok);
    BeiModalemDialog([](QDialog* dlg) {
        FindeId<QLineEdit>(dlg, 1224)->setText(QStringLiteral("2"));
        Knopf(dlg, 1)->click();
    });
    rahmen->Befehl(ID_VARIANTE_LOESCHEN);
    ASSERT_EQ(meldungen.Anfragen().size(), ab + 2);
    EXPECT_TRUE(meldungen.Anfragen()[ab + 1].text.startsWith(QStringLiteral("Für diese Aktion müssen alle")));
    EXPECT_EQ(H().Varianten, 2);
    EXPECT_EQ(rahmen->Variantendialog(2), nullptr);
    EXPECT_EQ(rahmen->Variantendialog(3), nullptr);
    EXPECT_EQ(H().m_aHeizung[2].Name, "Neuer Kessel") << "variant 3 moved down";
    EXPECT_EQ(Pane()->Auswahl()->count(), 2);
}

// With one variant there is no number to choose: deleting asks only whether
// that variant should go, No keeping it and Yes deleting it, and never for
// "eine ganze Zahl zwischen 1 und 1".
TEST_F(VariantenFenster, DeletingTheOnlyVariantAsksOnlyWhetherItShouldGo)
{
    rahmen->LoescheVariante(3);
    rahmen->LoescheVariante(2);
    ASSERT_EQ(H().Varianten, 1);
    // Any dialog that asks for a number is turned away and counted.
    int nummerGefragt = 0;
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++nummerGefragt;
            dialog->reject();
        }
    });
    wache.start();
    for (const QMessageBox::StandardButton antwort : {QMessageBox::No, QMessageBox::Yes}) {
        const std::size_t ab = meldungen.Anfragen().size();
        meldungen.Antworte(antwort);
        rahmen->Befehl(ID_VARIANTE_LOESCHEN);
        ASSERT_EQ(meldungen.Anfragen().size(), ab + 1);
        EXPECT_EQ(meldungen.Anfragen()[ab].text, QStringLiteral("Soll die Sanierungsvariante 1 gelöscht werden?"));
        EXPECT_EQ(meldungen.Anfragen()[ab].vorgabe, QMessageBox::No);
        EXPECT_EQ(H().Varianten, antwort == QMessageBox::Yes ? 0 : 1);
    }
    wache.stop();
    EXPECT_EQ(nummerGefragt, 0);
    EXPECT_EQ(Pane()->Auswahl()->count(), 0);
}

TEST_F(VariantenSeiten, EndToEndTheVariantsKeyFiguresInThePane)
{
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    const int n = d->Variante();
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    Waehle(Liste(Seite(d, CSanierungVarianteDlg::Wand)), {0});
    AusDB(Seite(d, CSanierungVarianteDlg::Wand), "WDVS EPS 12 cm");
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Fenster);
    Waehle(FensterSeite(d)->Liste(), {0, 1, 2});
    FensterAusDB(FensterSeite(d), false, "Kunststofffenster, 3-fach WSV");
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Heizung);
    const QString kessel = KesselAusDB(HeizungSeite(d));
    EXPECT_TRUE(kessel.startsWith(QStringLiteral("Gas-Brennwertkessel")));
    meldungen.Antworte(QMessageBox::Yes); // should the boiler not cover the demand
    ASSERT_TRUE(d->OnOK());
    ASSERT_EQ(H().Varianten, n);
    EXPECT_EQ(H().m_aHeizung[static_cast<std::size_t>(n)].Name, kessel.toStdString());
    // On the net calorific value a condensing boiler exceeds 100 %, and the
    // page passes that on unchanged.
    EXPECT_GT(H().m_aHeizung[static_cast<std::size_t>(n)].Jahresnutzungsgrad, 1.0);
    EXPECT_LT(H().m_aHeizung[static_cast<std::size_t>(n)].Jahresnutzungsgrad, 1.0949);

    CSanVariantenDlg* pane = Pane();
    ASSERT_TRUE(pane->Auswahl()->isEnabled());
    EXPECT_EQ(pane->Auswahl()->currentText(), QStringLiteral("Variante %1").arg(n));
    Haus kopie = H();
    const DOptionen& o = rahmen->Optionen();
    StillerNotifier still;
    kopie.BerechneBedarf(0, still);
    kopie.BerechneBedarf(n, still);
    kopie.BerechneKosten(n, o);
    kopie.BerechneCo2(n);
    kopie.BerechneKea(n);
    const DBedarf& d0 = kopie.m_aBedarf[0];
    const DBedarf& dn = kopie.m_aBedarf[static_cast<std::size_t>(n)];
    const double a = kopie.Energiebezugsflaeche;
    ASSERT_GT(dn.Gesamtkosten, 0);
    ASSERT_GT(dn.GetKeaSanierung(), 0);
    CSanKenndatenDlg* seite = pane->KenndatenSeite();
    EXPECT_EQ(seite->Feld(1222)->Wert(0), QString::fromStdString(Geldtext(dn.Gesamtkosten)));
    EXPECT_EQ(seite->Feld(1223)->Wert(0), WertText(dn.GetKeaSanierung(), 0x3800));
    EXPECT_EQ(seite->Feld(1224)->Wert(0), WertText(dn.GetCo2Sanierung() * 0.001, 0x3800));
    EXPECT_EQ(seite->Feld(1225)->Wert(1), WertText(d0.Brennstoffenergiebedarf - dn.Brennstoffenergiebedarf, 0x3800));
    EXPECT_EQ(seite->Feld(1225)->Wert(0), ErsparnisImPane((d0.Brennstoffenergiebedarf - dn.Brennstoffenergiebedarf) * a));
    std::array<bool, 6> marken{};
    for (int g = 0; g < 6; ++g)
        marken[static_cast<std::size_t>(g)] = pane->SanierungSeite()->Gruppenknopf(1121 + g)->IstMarkiert();
    EXPECT_EQ(marken, (std::array<bool, 6>{false, false, true, true, false, true}));
    test::Bild(*pane, "variantenfenster-ende");
}

TEST_F(VariantenSeiten, GlaserButtonShowsTheDiagramOverTheFrame)
{
    // The program's own display, as installed at the start.
    InstalliereSanierungsdialoge(*rahmen);
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
    Waehle(Liste(Seite(d, CSanierungVarianteDlg::Wand)), {1});
    QString titel;
    QWidget* eltern = nullptr;
    BeiModalemDialog([&](QDialog* dlg) {
        titel = dlg->windowTitle();
        eltern = dlg->parentWidget();
        EXPECT_NE(dynamic_cast<CGlaserDlg*>(dlg), nullptr);
        dlg->reject();
    });
    Knopf(Seite(d, CSanierungVarianteDlg::Wand), 1121)->click();
    EXPECT_EQ(titel, QString::fromUtf8(CGlaserDlg::Titel));
    EXPECT_EQ(eltern, rahmen);
}

// A rear-ventilated roof of 1969 to 1983 (plasterboard, 6 cm mineral wool,
// air, rear ventilation, tiles) takes "Aufsparrendämmung PUR 10 cm" from the
// data base: the insulation lies under the new ventilated covering, so the
// check sees the roof the balance counts. A few grams of condensate in the
// insulation dry out in summer: the row and the tab stay unmarked, and the
// diagram shows the four layers inside the ventilation.
TEST_F(VariantenSeiten, TheGlaserDiagramOfARearVentilatedRoofWithAnInsulationOnTheRafters)
{
    InstalliereSanierungsdialoge(*rahmen);
    H().m_aSteildach[0] = HinterlueftetesSparrendach();
    CSanierungVarianteDlg* d = NeuManuell();
    ASSERT_NE(d, nullptr);
    Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Steildach);
    COpakSanDlg* seite = Seite(d, CSanierungVarianteDlg::Steildach);
    Waehle(Liste(seite), {0});
    AusDB(seite, "Aufsparrendämmung PUR 10 cm");
    const DSSteildach& m = d->Arbeitshaus().m_aSteildach[0].m_aSan[1];
    ASSERT_EQ(m.Name, "Aufsparrendämmung PUR 10 cm");
    EXPECT_EQ(m.Tauwassermenge, 0);
    EXPECT_EQ(Zelle(seite, 0, 0), "  1");
    EXPECT_EQ(TabTexte(d)[CSanierungVarianteDlg::Steildach], "Steildach");
    EXPECT_EQ(seite->findChild<QLabel*>(QStringLiteral("GlaserUrteil"))->text(),
              QString::fromUtf8("Glaser: Tauwasser trocknet im Sommer aus"));

    bool gezeigt = false;
    BeiModalemDialog([&](QDialog* dlg) {
        gezeigt = dynamic_cast<CGlaserDlg*>(dlg) != nullptr;
        dlg->grab().save(test::Ausgabedatei(QStringLiteral("glaser-aufsparrendaemmung-hinterlueftet.png")));
        dlg->reject();
    });
    Knopf(seite, 1121)->click();
    EXPECT_TRUE(gezeigt);
    const CGlaser& g = seite->Glaser();
    EXPECT_EQ(g.Schichtnamen(), (std::vector<std::string>{"Gipskartonplatte", "Mineralwolle WLG 045", "Luftschicht",
                                                         "PUR WLS 024"}));
    EXPECT_TRUE(g.Hinterlueftet());
    EXPECT_NEAR(g.Kondensat(), 0.0151, 0.0005);
    EXPECT_NEAR(g.q() / 30, Haus::UWertMitMassnahme(0.5576, m, 1), 1e-4);
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

} // namespace
} // namespace zeva::test
