// The report writer's document: its sections, its figures as the pages show
// them, its costs and savings, and a build that fails whole.
#include "ReportXmlTestHilfen.h"

namespace zeva {
namespace {

using namespace reportxml;

// A number of the report document, read whatever the runtime locale.
double Punktzahl(const std::string& text)
{
    double x = 0;
    return LeseZahl(text, x, '.') && !text.empty() ? x : std::nan("");
}

// Building the report computes every state on the house itself: the
// existing boiler keeps its stored efficiency, so variant 1, which kept the
// existing heating, still counts as "heating unchanged" with its costs.
TEST_F(ReportXmlTest, BuildingTheReportKeepsTheVariantsHeatingJudgement)
{
    for (const std::size_t i : {0u, 1u}) {
        haus.m_aHeizung[i].Jahresnutzungsgrad = 0.8; // not what the losses give
        haus.m_aHeizung[i].SanMuss = 1;
    }
    ASSERT_TRUE(haus.m_aHeizung[1].IstGleich(haus.m_aHeizung[0]));
    Haus vorher(haus);
    vorher.BerechneKosten(1, optionen);
    Baue();
    Baue();
    EXPECT_EQ(haus.m_aHeizung[0].Jahresnutzungsgrad, 0.8);
    EXPECT_TRUE(haus.m_aHeizung[1].IstGleich(haus.m_aHeizung[0]));
    Haus nachher(haus);
    nachher.BerechneKosten(1, optionen);
    EXPECT_EQ(nachher.m_aBedarf[1].Gesamtkosten, vorher.m_aBedarf[1].Gesamtkosten);
}

TEST_F(ReportXmlTest, DocumentHasItsSectionsInOrderAndIsWellFormed)
{
    const XPathDokument doc = Baue();
    ASSERT_TRUE(doc.Gueltig());
    const std::string pfad = (ordner.Pfad() / "Report.xml").string();
    EXPECT_EQ(std::system(("xmllint --noout '" + pfad + "'").c_str()), 0);
    EXPECT_EQ(doc.Text("/VykeZevaReport/@Version"), "VykZEVA");
    EXPECT_EQ(doc.Text("name(/VykeZevaReport/*[1])"), "ProjektDaten");
    EXPECT_EQ(doc.Text("name(/VykeZevaReport/*[2])"), "Bauteile");
    EXPECT_EQ(doc.Text("name(/VykeZevaReport/*[3])"), "Bestand");
    EXPECT_EQ(doc.Text("name(/VykeZevaReport/*[4])"), "Sanierungsvarianten");
    EXPECT_EQ(doc.Text("name(/VykeZevaReport/*[5])"), "Legenden");
    EXPECT_EQ(doc.Anzahl("/VykeZevaReport/*"), 5);
    // The style sheet the page is made with, under its real name.
    EXPECT_NE(LiesDatei(pfad).find("href=\"./Report.xsl\""), std::string::npos);
    EXPECT_EQ(doc.Text("/VykeZevaReport/ProjektDaten/Beschreibung"), "Einfamilienhaus Musterweg");
    EXPECT_EQ(doc.Text("/VykeZevaReport/ProjektDaten/Baujahr"), "1958");
    // The gross volume the air volume was made from (a house of two storeys:
    // 0,76 of it), not a fixed 1,25 times the air volume.
    ASSERT_DOUBLE_EQ(haus.Luftvolumenfaktor(), 0.76);
    EXPECT_EQ(doc.Text("/VykeZevaReport/ProjektDaten/BeheiztesGebaeudebruttovolumen/@Text"),
              Zahltext(haus.Volumen / 0.76, 2));
    EXPECT_NEAR(Punktzahl(doc.Text("/VykeZevaReport/ProjektDaten/BeheiztesGebaeudebruttovolumen")), haus.Volumen / 0.76,
                1e-9);
}

TEST_F(ReportXmlTest, ComponentsCountPositionsAndRoundAsWritten)
{
    const XPathDokument doc = Baue();
    EXPECT_EQ(doc.Text("//Waende/Wand[1]/@Nummer"), "1");
    EXPECT_EQ(doc.Text("//Waende/Wand[2]/@Nummer"), "2");
    // The area is written unrounded, every other number with 3 digits.
    EXPECT_EQ(doc.Text("//Waende/Wand[2]/Flaeche"), "12.3456");
    EXPECT_EQ(doc.Text("//Waende/Wand[2]/kWert"), "1.2");
    EXPECT_EQ(doc.Text("//Waende/Wand[1]/Sanierung[@VarianteNr=1]/Kea"), "0.0123");
    EXPECT_EQ(doc.Text("//Fenster/Fenster[1]/Name"), "Glas");
    EXPECT_EQ(doc.Text("//Fenster/Fenster[1]/kWert"), "1.22"); // 0.7·1.1 + 0.3·1.5
    // U with the measure as the variant computes it: outside insulation,
    // and a cavity fill replacing a wall's air layer (case 0, not 1).
    EXPECT_EQ(doc.Text("//Waende/Wand[1]/Sanierung[@VarianteNr=1]/kWert"), "0.333");
    EXPECT_EQ(doc.Text("//Waende/Wand[2]/Sanierung[@VarianteNr=1]/kWert"), "0.431");
    EXPECT_EQ(doc.Text("//Waende/Wand[1]/Sanierung[@VarianteNr=1]/Preis"), "12000");
    EXPECT_EQ(doc.Text("//Fenster/Fenster[1]/Sanierung[@VarianteNr=1]/kWert"), "1.16"); // 0.7·1.1 + 0.3·1.3
    // Only slots with a measure.
    EXPECT_EQ(doc.Anzahl("//Sanierung[@VarianteNr=2]"), 0);
    EXPECT_EQ(doc.Anzahl("//Decken/Decke/Sanierung"), 0);
    EXPECT_EQ(doc.Anzahl("//Waende/Wand/Sanierung"), 2);
}

// A window is named in the report by its designation, the glazing's name
// the window tables and the variant dialog show, which the user may change:
// the frame's name is not part of it, whatever the two hold.
TEST_F(ReportXmlTest, AWindowIsNamedByTheDesignationTheDialogsShow)
{
    struct Fall {
        const char* glas;
        const char* rahmen;
    };
    for (const Fall& f : {Fall{"2-fach Isolierverglasung", "Holzrahmen"},
                          Fall{"2-fach Isolierverglasung, Argon", "Kunststoffrahmen"},
                          Fall{"Küchenfenster", "Holzrahmen"}, Fall{"Zweischeiben", ""}, Fall{"", "Holz"}}) {
        haus.m_aFenster[0].NameGlas = f.glas;
        haus.m_aFenster[0].NameRahmen = f.rahmen;
        EXPECT_EQ(Baue().Text("//Fenster/Fenster[1]/Name"), f.glas) << f.glas << "|" << f.rahmen;
    }
}

TEST_F(ReportXmlTest, HeatingOnlyForTheExistingStateAndANewOne)
{
    haus.m_aHeizung[2].Einzelheiz = 1;
    haus.m_aHeizung[2].EtaEinzel = 0.95;
    haus.m_aHeizung[0].Jahresnutzungsgrad = 0.8; // kept as stored
    const XPathDokument doc = Baue();
    EXPECT_EQ(doc.Anzahl("//Heizungen/Heizung"), 2);
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[1]/@VarianteNr"), "0");
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[1]/Leistung"), "20");
    // Distribution times boiler: 0.9 · 0.8 = 72 %.
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[1]/Gesamtnutzungsgrad"), "72");
    EXPECT_EQ(doc.Anzahl("//Heizungen/Heizung[1]/Preis"), 0);
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[2]/@VarianteNr"), "2");
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[2]/Wirkungsgrad"), "95");
    EXPECT_EQ(doc.Anzahl("//Heizungen/Heizung[2]/Leistung"), 0);
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[2]/Preis"), "8000");
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[2]/Kea"), "3000");
    EXPECT_EQ(doc.Text("//Legende[Name='Brennwertkessel']/Bauteilgruppe"), "Heizung");
}

TEST_F(ReportXmlTest, BalanceAndSavingsComeFromEachStatesOwnRecordsAndPrices)
{
    haus.m_aFlachdach.Add(test::Opak<DFlachdach>(30, 0.9));
    haus.m_aSteildach.Add(test::Opak<DSteildach>(40, 1.1));
    haus.NeueVariante(true, optionen); // variant 3: both roofs insulated, oil heating
    haus.m_aFlachdach[0].m_aSan[3] = test::OpakeMassnahme<DSFlachdach>("Dach", 0.3, DSBauteilOpaque::Aussen);
    haus.m_aSteildach[0].m_aSan[3] = test::OpakeMassnahme<DSSteildach>("Dach", 0.25, DSBauteilOpaque::Innen);
    haus.m_aHeizung[3].Brennstoff = BrennstoffOel;
    const XPathDokument doc = Baue();

    const DBedarf& b0 = haus.m_aBedarf[0];
    const DBedarf& b3 = haus.m_aBedarf[3];
    const double f = haus.Energiebezugsflaeche;
    ASSERT_GT(b0.Steildachsumme, b3.Steildachsumme);
    const std::string v3 = "//Sanierungsvariante[@VarianteNr=3]";
    // The roofs' saving, as the table rounds it (its fourth digit of the
    // existing state's fuel is the tens).
    ASSERT_GE(f * b0.Brennstoffenergiebedarf, 10000);
    ASSERT_LT(f * b0.Brennstoffenergiebedarf, 100000);
    EXPECT_NEAR(Punktzahl(doc.Text(v3 + "/Energieeinsparungen/Daecher")),
                ((b0.Flachdachsumme - b3.Flachdachsumme) + (b0.Steildachsumme - b3.Steildachsumme)) * f, 5);
    // The walls are not renovated in variant 3: the oil's other price is the
    // heating's own change, no saving nor loss of the walls.
    EXPECT_EQ(doc.Text(v3 + "/Heizkosteneinsparungen/Waende"), "0");
    const double mittel = (0.08 + 0.10) / 2;
    EXPECT_NEAR(Punktzahl(doc.Text(v3 + "/Heizkosteneinsparungen/Heizung")),
                f * (mittel * (b0.Heizungsverlust - b3.Heizungsverlust) +
                     (0.08 - 0.10) * (b0.Brennstoffenergiebedarf + b3.Brennstoffenergiebedarf) / 2),
                0.5);
    // Money per m² keeps its cents.
    EXPECT_EQ(doc.Text("/VykeZevaReport/Bestand/Brennstoffkosten/ProQmA"),
              CReportXml::Zahl(RundeNachkomma(0.08 * b0.Brennstoffenergiebedarf, 2), false));
    EXPECT_EQ(doc.Text(v3 + "/Brennstoffkosten/ProQmA"),
              CReportXml::Zahl(RundeNachkomma(0.10 * b3.Brennstoffenergiebedarf, 2), false));
    EXPECT_EQ(doc.Text("/VykeZevaReport/Bestand/Waermeverluste/Dach"),
              CReportXml::Zahl(b0.Flachdachsumme + b0.Steildachsumme));
    EXPECT_EQ(doc.Text("/VykeZevaReport/Bestand/InterneGewinne"), CReportXml::Zahl(b0.Personen + b0.Elektrizitaet));
    EXPECT_GT(b0.Brennstoffenergiebedarf, 0);
    // Costs computed for each variant as it is written.
    EXPECT_EQ(doc.Text("//Sanierungsvariante[@VarianteNr=1]/Gesamtkosten"),
              CReportXml::Zahl(haus.m_aBedarf[1].Gesamtkosten, false));
    EXPECT_GE(haus.m_aBedarf[1].Gesamtkosten, 17900);
    EXPECT_EQ(doc.Anzahl("//Sanierungsvariante"), 3);
    // One legend per measure name, with the group met first.
    EXPECT_EQ(doc.Anzahl("//Legende[Name='Dach']"), 1);
    EXPECT_EQ(doc.Text("//Legende[Name='Dach']/Bauteilgruppe"), "Flachdach");
}

// ----- the report tells what the pages tell --------------------------------------------

// The value of a German number text ("1.234,5" → 1234.5); NaN for no number.
double DeutscheZahl(std::string text)
{
    std::erase(text, '.');
    std::replace(text.begin(), text.end(), ',', '.');
    double x = 0;
    return LeseZahl(text, x, '.') && !text.empty() ? x : std::nan("");
}

// Half a unit of the place a table of savings stands at: whole euros, or
// the fourth significant digit of what the existing state needs.
double HalbeEinheitDerTabelle(const Gruppeneinsparungen& e, bool geld)
{
    if (geld)
        return 0.5;
    const double bezug = e.bestand != 0 ? e.bestand : e.gesamt;
    const double stelle = bezug == 0 ? 0 : std::floor(std::log10(std::fabs(bezug))) - 3;
    return 0.5 * std::pow(10.0, std::max(stelle, -2.0));
}

// A table of savings as a page prints it: each row, the interaction of the
// measures and the total its own figure rounded at the table's one place,
// so the rows shown add up to the total shown within the rounding of the
// eight figures, four units of that place.
void ErwarteEigeneWerte(const std::vector<std::string>& zeilen, const std::string& wechselwirkung,
                        const std::string& summe, const Gruppeneinsparungen& e, bool geld, const std::string& was)
{
    const double halb = HalbeEinheitDerTabelle(e, geld) * (1 + 1e-9);
    ASSERT_EQ(zeilen.size(), 6u) << was;
    // The page's order of the groups: Dach, Decke, Wand, Fenster, Boden,
    // Heizung (the report's rows name theirs).
    double gezeigt = DeutscheZahl(wechselwirkung);
    for (std::size_t g = 0; g < 6; ++g) {
        EXPECT_NEAR(DeutscheZahl(zeilen[g]), e.gruppen[g], halb) << was << " group " << g << ": " << zeilen[g];
        gezeigt += DeutscheZahl(zeilen[g]);
    }
    EXPECT_NEAR(DeutscheZahl(wechselwirkung), e.Wechselwirkung(), halb) << was << ": the interaction is computed";
    EXPECT_NEAR(DeutscheZahl(summe), e.gesamt, halb) << was << ": " << summe;
    EXPECT_NEAR(gezeigt, DeutscheZahl(summe), 8 * halb) << was;
}

// The savings' row of the heating of a variant that keeps the old one.
const std::string HeizungBestandZeile = "Bestehende Heizung: geringere Verluste durch die verbesserte Gebäudehülle";

// The heating's efficiency says what it is made of: the boiler's annual
// efficiency times the distribution's, both shown beside it. The whole is
// its own figure rounded, not the product of the two rounded ones, also
// where that would round to another last digit.
TEST_F(ReportXmlTest, TheHeatingsEfficiencyShowsItsFactorsAndTheirProduct)
{
    struct Fall {
        double erzeugung, verteilung;
        const char* gesamt;
        const char* zelle;
    };
    const Fall faelle[] = {
        {0.98, 0.96, "94,1", "94,1 (98,0 × 96,0)"},
        {0.8, 0.9, "72,0", "72,0 (80,0 × 90,0)"},
        // Exactly 94,18, though the factors shown, 97,6 × 96,4, give 94,09.
        {0.97649, 0.96449, "94,2", "94,2 (97,6 × 96,4)"},
        {1.0, 1.0, "100", "100 (100 × 100)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zelle);
        haus.m_aHeizung[0].Jahresnutzungsgrad = f.erzeugung; // kept as stored: no losses given
        haus.m_aHeizung[0].Verteilungsnutzungsgrad = f.verteilung;
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        const XPathDokument doc(LiesDatei(ordner.Pfad() / "Report.xml"));
        const std::string h = "//Heizungen/Heizung[@VarianteNr=0]/";
        EXPECT_EQ(doc.Text(h + "Gesamtnutzungsgrad/@Text"), f.gesamt);
        EXPECT_EQ(doc.Text(h + "Gesamtnutzungsgrad/@Text"), Werttext(f.erzeugung * f.verteilung * 100));
        // The number stays the exact product for other readers.
        EXPECT_NEAR(Punktzahl(doc.Text(h + "Gesamtnutzungsgrad")), f.erzeugung * f.verteilung * 100, 0.1);

        const std::vector<std::string> abschnitt{"Heizungen"};
        xml.SchreibeReportVars(0, &abschnitt);
        const std::string seite = Stream(xml);
        EXPECT_NE(seite.find("Nutzungsgrad<br>(Erzeugung × Verteilung)<br>[%]"), std::string::npos) << seite;
        EXPECT_NE(seite.find(">" + std::string(f.zelle) + "</td>"), std::string::npos) << seite;
    }
    // A single-room heater has one efficiency and no factors.
    haus.m_aHeizung[2].Einzelheiz = 1;
    haus.m_aHeizung[2].EtaEinzel = 0.95;
    const XPathDokument doc = Baue();
    EXPECT_EQ(doc.Text("//Heizungen/Heizung[@VarianteNr=2]/Wirkungsgrad/@Text"), "95,0");
    EXPECT_EQ(doc.Anzahl("//Heizungen/Heizung[@VarianteNr=2]/Erzeugungsnutzungsgrad"), 0);
}

TEST_F(ReportXmlTest, EveryBalanceFigureOfTheReportIsThePagesFigureForEachMethod)
{
    // Variant 1 insulates two walls and renews the window.
    ASSERT_GE(haus.m_aWand.size(), 2u);
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95}) {
        haus.Berechnungsverfahren = verfahren;
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        const XPathDokument doc(xml.ToString());
        EXPECT_EQ(doc.Text("//ProjektDaten/Berechnungsverfahren"), Verfahrensname(verfahren));
        for (const int n : {0, 1}) {
            const std::vector<std::string> abschnitte{n == 0 ? "Bestand" : "Sanierungsvariante"};
            xml.SchreibeReportVars(n, &abschnitte);
            const std::string report = Stream(xml);
            const DBedarf& b = haus.m_aBedarf[static_cast<std::size_t>(n)];
            const auto bericht = Datenzeilen(report);
            const auto seite = Datenzeilen(Bilanzseite(b, verfahren, n));
            const std::string fall = Verfahrensname(verfahren) + " Zustand " + std::to_string(n);
            // The method stands beside the figures.
            EXPECT_NE(report.find("Berechnungsverfahren: " + Verfahrensname(verfahren)), std::string::npos) << fall;
            ASSERT_GT(DeutscheZahl(seite.at("Heizwärmebedarf")), 0) << fall;

            const bool monatlich = verfahren != BerechnungWSVO95;
            // Report row → the page's row with the same figure.
            std::vector<std::pair<std::string, std::string>> paare{{"Heizwärmebedarf", "Heizwärmebedarf"}};
            if (monatlich) {
                paare.insert(paare.end(), {{"Heizenergiebedarf", "Heizenergiebedarf"},
                                           {"Brennstoffbedarf pro m²", "Heizenergiebedarf"},
                                           {"Verluste im Heizungssystem", "Verluste im Heizungssystem"},
                                           {"Lüftungsverluste", "Lüftungsverluste"},
                                           {"Transmission Dach", "Wärmeverluste Dach"},
                                           {"Transmission Decke", "Wärmeverluste Decke"},
                                           {"Transmission Wand", "Wärmeverluste Wand"},
                                           {"Transmission Boden", "Wärmeverluste Boden"},
                                           {"Transmission Fensterflächen", "Wärmeverluste Fenster"},
                                           {"davon nutzbar", "Nutzbare interne Gewinne"},
                                           {"davon nutzbar ", "Nutzbare solare Gewinne"}});
            } else {
                paare.insert(paare.end(), {{"Lüftungsverluste", "Lüftungswärmeverluste"},
                                           {"Transmission Wand", "Transmissionswärmeverluste Wand"},
                                           {"Transmission Boden", "Transmissionswärmeverluste Boden"},
                                           {"Transmission Fensterflächen", "Transmissionswärmeverluste Fenster"},
                                           {"davon nutzbar", "Nutzbare interne Wärmegewinne"},
                                           {"davon nutzbar ", "Nutzbare solare Wärmegewinne"}});
                // The annual balance puts roofs and ceilings into one row.
                EXPECT_NEAR(DeutscheZahl(bericht.at("Transmission Dach")) + DeutscheZahl(bericht.at("Transmission Decke")),
                            DeutscheZahl(seite.at("Transmissionswärmeverluste Dach/Decke")),
                            0.01 * DeutscheZahl(seite.at("Transmissionswärmeverluste Dach/Decke")) + 1e-9)
                    << fall;
            }
            for (const auto& [imReport, aufDerSeite] : paare) {
                ASSERT_TRUE(bericht.contains(imReport)) << fall << ": " << imReport;
                ASSERT_TRUE(seite.contains(aufDerSeite)) << fall << ": " << aufDerSeite;
                EXPECT_DOUBLE_EQ(DeutscheZahl(bericht.at(imReport)), DeutscheZahl(seite.at(aufDerSeite)))
                    << fall << ": " << imReport << " " << bericht.at(imReport) << " / " << aufDerSeite << " "
                    << seite.at(aufDerSeite);
            }
            // Demand after the gains never exceeds the fuel energy that covers it
            // and the losses of the heating.
            if (monatlich) {
                EXPECT_LE(DeutscheZahl(bericht.at("Heizwärmebedarf")),
                          DeutscheZahl(bericht.at("Heizenergiebedarf")) + DeutscheZahl(bericht.at("Verluste im Heizungssystem")) + 1)
                    << fall;
            }
            // Costs as the heating pane has them, each state at its own fuel's
            // price; the annual balance has no fuel and shows none.
            const DHeizung& heizung = haus.m_aHeizung[static_cast<std::size_t>(n)];
            if (monatlich) {
                EXPECT_EQ(bericht.at("Brennstoffkosten pro m²"), GeldProQmText(HeizkostenProQm(b, heizung, optionen)))
                    << fall;
                EXPECT_EQ(bericht.at("Brennstoffkosten pro Jahr"),
                          Geldtext(HeizkostenGesamt(b, heizung, optionen, haus.Energiebezugsflaeche)))
                    << fall;
            } else {
                for (const char* ohne : {"Heizenergiebedarf", "Verluste im Heizungssystem", "Brennstoffbedarf pro m²",
                                         "Brennstoffkosten pro Jahr"})
                    EXPECT_FALSE(bericht.contains(ohne)) << fall << ": " << ohne;
            }
        }
    }
}

// The annual balance as its reader checks it: the losses shown add up to
// their sum shown, the 0,9 of it that counts less the gains shown gives the
// demand shown, and the page names the area its figures are per m² of, as
// the balance page does. The monthly balances have no such rows.
TEST_F(ReportXmlTest, TheAnnualBalanceOfTheReportAddsUpToItsDemandAsItsPageDoes)
{
    ASSERT_GT(haus.Energiebezugsflaeche, 0);
    for (const int verfahren : {BerechnungWSVO95, BerechnungEnEV}) {
        haus.Berechnungsverfahren = verfahren;
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        for (const int n : {0, 1}) {
            const std::string fall = Verfahrensname(verfahren) + " Zustand " + std::to_string(n);
            const std::vector<std::string> abschnitte{n == 0 ? "Bestand" : "Sanierungsvariante"};
            xml.SchreibeReportVars(n, &abschnitte);
            const std::string report = Stream(xml);
            const auto bericht = Datenzeilen(report);
            const std::string anteil = "davon angerechnet (× 0,9)";
            const std::string bezug =
                "Alle Werte bezogen auf die Energiebezugsfläche A = " + Zahltext(haus.Energiebezugsflaeche, 2) + " m².";
            if (verfahren != BerechnungWSVO95) {
                EXPECT_FALSE(bericht.contains("Summe der Wärmeverluste")) << fall;
                EXPECT_FALSE(bericht.contains(anteil)) << fall;
                EXPECT_EQ(report.find(bezug), std::string::npos) << fall;
                continue;
            }
            ASSERT_TRUE(bericht.contains("Summe der Wärmeverluste")) << fall;
            ASSERT_TRUE(bericht.contains(anteil)) << fall;
            // The figures of the page's rows of the same names.
            const auto seite = Datenzeilen(Bilanzseite(haus.m_aBedarf[static_cast<std::size_t>(n)], verfahren, n, true,
                                                       haus.Energiebezugsflaeche));
            for (const std::string& name : {std::string("Summe der Wärmeverluste"), anteil, std::string("Heizwärmebedarf")})
                EXPECT_EQ(bericht.at(name), seite.at(name)) << fall << ": " << name;
            // Each figure shows three digits: a row is its figure within half
            // a unit of its third digit, 0,5 % of it at most.
            const auto summe = [&](const std::vector<std::pair<std::string, double>>& zeilen, double& fehler) {
                double s = 0;
                for (const auto& [name, vorzeichen] : zeilen) {
                    const double x = DeutscheZahl(bericht.at(name));
                    s += vorzeichen * x;
                    fehler += 0.005 * std::abs(x);
                }
                return s;
            };
            double fehler = 0;
            const double verluste = summe({{"Lüftungsverluste", 1},
                                           {"Transmission Dach", 1},
                                           {"Transmission Decke", 1},
                                           {"Transmission Wand", 1},
                                           {"Transmission Boden", 1},
                                           {"Transmission Fensterflächen", 1},
                                           {"Summe der Wärmeverluste", -1}},
                                          fehler);
            EXPECT_NEAR(verluste, 0, fehler) << fall;
            fehler = 0;
            const double bedarf = summe({{anteil, 1}, {"davon nutzbar", -1}, {"davon nutzbar ", -1},
                                         {"Heizwärmebedarf", -1}},
                                        fehler);
            EXPECT_NEAR(bedarf, 0, fehler) << fall;
            EXPECT_NEAR(DeutscheZahl(bericht.at(anteil)), 0.9 * DeutscheZahl(bericht.at("Summe der Wärmeverluste")),
                        0.01 * DeutscheZahl(bericht.at(anteil)))
                << fall;
            EXPECT_NE(report.find("Heizwärmebedarf = 0,9 · Wärmeverluste − Wärmegewinne."), std::string::npos) << fall;
            EXPECT_NE(report.find(bezug), std::string::npos) << fall;
        }
    }
}

TEST_F(ReportXmlTest, SavingsByGroupAddUpToWhatTheVariantSaves)
{
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95}) {
        SCOPED_TRACE(Verfahrensname(verfahren));
        haus.Berechnungsverfahren = verfahren;
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        const XPathDokument doc(xml.ToString());
        const double f = haus.Energiebezugsflaeche;
        const DBedarf& b0 = haus.m_aBedarf[0];
        const DBedarf& b1 = haus.m_aBedarf[1];
        // What the variant saves as a whole, as the variant pane shows it.
        const double energie = f * (Endbedarf(b0, verfahren) - Endbedarf(b1, verfahren));
        ASSERT_GT(energie, 0);
        const std::optional<Gruppeneinsparungen> kosten = Heizkosteneinsparungen(haus, 1, optionen);
        ASSERT_EQ(kosten.has_value(), verfahren != BerechnungWSVO95);
        if (!kosten) {
            // No fuel, no heating costs: no figure in the document, and the
            // page says why in the table's place.
            const std::string e = "//Sanierungsvariante[@VarianteNr=1]/Heizkosteneinsparungen";
            EXPECT_EQ(doc.Anzahl(e + "/*"), 0);
            EXPECT_EQ(doc.Text(e + "/@Grund"), OhneBrennstoffGrund(verfahren));
            const std::vector<std::string> abschnitte{"Heizkosteneinsparungen"};
            xml.SchreibeReportVars(1, &abschnitte);
            const std::string seite = Stream(xml);
            EXPECT_NE(seite.find(OhneBrennstoffGrund(verfahren)), std::string::npos);
            EXPECT_EQ(seite.find("EUR/a"), std::string::npos) << seite;
        }
        std::vector<std::pair<std::string, Gruppeneinsparungen>> tabellen{
            {"Energieeinsparungen", Energieeinsparungen(haus, 1)}};
        if (kosten)
            tabellen.emplace_back("Heizkosteneinsparungen", *kosten);
        for (const auto& [tabelle, einsparungen] : tabellen) {
            const std::string e = "//Sanierungsvariante[@VarianteNr=1]/" + tabelle;
            const bool geld = tabelle == "Heizkosteneinsparungen";
            EXPECT_EQ(doc.Anzahl(e + "/*"), 8) << tabelle;
            if (!geld) {
                EXPECT_NEAR(einsparungen.gesamt, energie, 1e-6 * energie);
            }
            // Each number is the figure its text shows; the interaction is
            // computed, and the annual balance, which uses every gain, has
            // none beyond its rounding.
            for (const char* zeile :
                 {"Daecher", "Decken", "Waende", "Boeden", "Fenster", "Heizung", "Wechselwirkung", "Summe"})
                EXPECT_NEAR(Punktzahl(doc.Text(e + "/" + zeile)), DeutscheZahl(doc.Text(e + "/" + zeile + "/@Text")),
                            1e-9)
                    << tabelle << " " << zeile;
            const double wechselwirkung = Punktzahl(doc.Text(e + "/Wechselwirkung"));
            if (verfahren == BerechnungWSVO95) {
                EXPECT_EQ(wechselwirkung, 0) << tabelle;
            }

            // On the page: the rows, the interaction and the sum the sheet
            // prints, each its own figure.
            const std::vector<std::string> abschnitte{tabelle};
            xml.SchreibeReportVars(1, &abschnitte);
            const std::string seite = Stream(xml);
            const auto zeilen = Datenzeilen(seite);
            static const std::regex summenzeile(R"re(<td class="sumValue"[^>]*>([^<]*)</td>)re");
            std::smatch treffer;
            ASSERT_TRUE(std::regex_search(seite, treffer, summenzeile));
            ErwarteEigeneWerte({zeilen.at("Dächer"), zeilen.at("Decken"), zeilen.at("Wände"),
                                zeilen.at("Fensterflächen"), zeilen.at("Böden"), zeilen.at(HeizungBestandZeile)},
                               zeilen.at("Wechselwirkung der Maßnahmen"), treffer[1], einsparungen, geld,
                               tabelle + " " + Verfahrensname(verfahren));
        }
    }
}

// Under "WSVO´95", which ends at the heat demand, the report holds no fuel,
// no heating cost and no saving of them, in the document as on the page of
// every state with every section: the fuel figures are "–", and the page
// says why in their place. The heat demand saved and the renovation costs
// stay.
TEST_F(ReportXmlTest, UnderTheAnnualBalanceTheReportHasNoFuelAndNoHeatingCost)
{
    haus.Berechnungsverfahren = BerechnungWSVO95;
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const XPathDokument doc(xml.ToString());
    const std::string grund = OhneBrennstoffGrund(BerechnungWSVO95);
    EXPECT_EQ(doc.Text("//ProjektDaten/OhneBrennstoff"), grund);
    for (int n = 0; n < haus.AnzahlZustaende(); ++n) {
        const std::string zustand = n == 0 ? "/VykeZevaReport/Bestand"
                                           : "//Sanierungsvariante[@VarianteNr=" + std::to_string(n) + "]";
        for (const char* feld : {"Heizenergiebedarf", "VerlusteImHeizungssystem", "Brennstoffbedarf/ProA",
                                 "Brennstoffbedarf/ProQmA", "Brennstoffkosten/ProA", "Brennstoffkosten/ProQmA"}) {
            EXPECT_EQ(doc.Text(zustand + "/" + feld + "/@Text"), "–") << zustand << " " << feld;
            EXPECT_EQ(doc.Text(zustand + "/" + feld), "") << zustand << " " << feld;
        }
        if (n > 0) {
            EXPECT_EQ(doc.Anzahl(zustand + "/Heizkosteneinsparungen/*"), 0) << zustand;
            EXPECT_EQ(doc.Text(zustand + "/Heizkosteneinsparungen/@Grund"), grund) << zustand;
            EXPECT_GT(doc.Anzahl(zustand + "/Energieeinsparungen/*"), 0) << zustand;
        }
    }
    // The page of every state with every section.
    std::vector<std::string> alle;
    const XPathDokument vorgaben(LiesDatei(ordner.Pfad() / "ReportVorgaben.xml"));
    for (int i = 1; i <= vorgaben.Anzahl("//Detail"); ++i)
        alle.push_back(vorgaben.Text("(//Detail)[" + std::to_string(i) + "]"));
    ASSERT_GE(alle.size(), 10u);
    for (int n = 0; n < haus.AnzahlZustaende(); ++n) {
        SCOPED_TRACE(n);
        xml.SchreibeReportVars(n, &alle);
        const std::string seite = Stream(xml);
        const auto zeilen = Datenzeilen(seite);
        for (const auto& [name, wert] : zeilen) {
            EXPECT_EQ(name.find("Brennstoff"), std::string::npos) << name;
            EXPECT_EQ(name.find("Heizenergie"), std::string::npos) << name;
            EXPECT_EQ(name.find("Verluste im Heizungssystem"), std::string::npos) << name;
            // The savings' row of a new heating: the balance counts none.
            if (name.starts_with("Heizungssystem")) {
                EXPECT_EQ(wert, "0") << name;
            }
        }
        EXPECT_EQ(seite.find("EUR/a"), std::string::npos) << "no heating costs per year, nor a saving of them";
        EXPECT_EQ(seite.find("EUR/m²a"), std::string::npos);
        EXPECT_NE(seite.find(grund), std::string::npos) << "the page says why";
        if (n > 0) {
            EXPECT_NE(seite.find("Heizkosteneinsparungen nach Bauteilgruppen</h2>"), std::string::npos);
            EXPECT_NE(seite.find("kWh/a"), std::string::npos) << "the heat demand saved stays";
        }
    }
}

// A heating that turns no heat into fuel energy: the page and the heating
// pane show "–" for its fuel figures, and so does the report, for both
// monthly methods; its losses and fuel count as no saving.
TEST_F(ReportXmlTest, AHeatingWithoutFuelEnergyShowsADashAsThePageDoesAndSavesNothing)
{
    DHeizung ohne; // as a document without a heating record has it
    ohne.Name = "Ohne Angaben";
    haus.m_aHeizung[0] = ohne;
    haus.m_aHeizung[1] = ohne;
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
        SCOPED_TRACE(Verfahrensname(verfahren));
        haus.Berechnungsverfahren = verfahren;
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        ASSERT_FALSE(haus.EndenergieBerechenbar(0));
        ASSERT_FALSE(haus.EndenergieBerechenbar(1));
        const XPathDokument doc(xml.ToString());
        for (const char* zustand : {"/VykeZevaReport/Bestand", "//Sanierungsvariante[@VarianteNr=1]"}) {
            for (const char* feld : {"Heizenergiebedarf", "VerlusteImHeizungssystem", "Brennstoffbedarf/ProA",
                                     "Brennstoffbedarf/ProQmA", "Brennstoffkosten/ProA", "Brennstoffkosten/ProQmA"}) {
                const std::string pfad = std::string(zustand) + "/" + feld;
                EXPECT_EQ(doc.Text(pfad + "/@Text"), "–") << pfad;
                EXPECT_EQ(doc.Text(pfad), "") << pfad;
            }
        }
        // Variant 2's new boiler has its figures.
        EXPECT_NE(doc.Text("//Sanierungsvariante[@VarianteNr=2]/Heizenergiebedarf/@Text"), "–");

        // The page as the user reads it: the same dash as the balance page,
        // no negative fuel figure.
        for (const int n : {0, 1}) {
            const std::vector<std::string> abschnitte{n == 0 ? "Bestand" : "Sanierungsvariante"};
            xml.SchreibeReportVars(n, &abschnitte);
            const auto bericht = Datenzeilen(Stream(xml));
            const auto seite = Datenzeilen(Bilanzseite(haus.m_aBedarf[static_cast<std::size_t>(n)], verfahren, n,
                                                       haus.EndenergieBerechenbar(n)));
            EXPECT_EQ(seite.at("Heizenergiebedarf"), "–");
            for (const char* zeile : {"Heizenergiebedarf", "Verluste im Heizungssystem", "Brennstoffbedarf pro Jahr",
                                      "Brennstoffbedarf pro m²", "Brennstoffkosten pro Jahr", "Brennstoffkosten pro m²"})
                EXPECT_EQ(bericht.at(zeile), "–") << n << " " << zeile;
            for (const auto& [name, wert] : bericht)
                EXPECT_NE(wert.front(), '-') << n << " " << name << " " << wert;
        }

        // The savings of variant 1: the heating saves nothing, and the whole
        // is what the components save.
        for (const char* tabelle : {"Energieeinsparungen", "Heizkosteneinsparungen"}) {
            const std::string e = std::string("//Sanierungsvariante[@VarianteNr=1]/") + tabelle;
            EXPECT_EQ(doc.Text(e + "/Heizung"), "0") << tabelle;
            const double zeilen = Punktzahl(doc.Text("sum(" + e + "/*[name() != 'Summe'])"));
            EXPECT_GT(zeilen, 0) << tabelle;
            EXPECT_NEAR(Punktzahl(doc.Text(e + "/Summe")), zeilen, 1e-6) << tabelle;
        }
        for (const Gruppeneinsparungen& e : {Energieeinsparungen(haus, 1), *Heizkosteneinsparungen(haus, 1, optionen)}) {
            EXPECT_EQ(e.gruppen[5], 0);
            EXPECT_EQ(e.Wechselwirkung(), 0);
        }
    }
}

// Only the variant's heating gives no fuel figure: the variant saves what
// its components save, not the existing state's fuel less a figure that
// never was one.
TEST_F(ReportXmlTest, AVariantWhoseHeatingAloneGivesNoFuelFigureSavesWhatItsComponentsSave)
{
    DHeizung ohne;
    ohne.Name = "Ohne Angaben";
    haus.m_aHeizung[1] = ohne;
    for (int n = 0; n < haus.AnzahlZustaende(); ++n)
        haus.BerechneBedarf(n, notifier);
    ASSERT_TRUE(haus.EndenergieBerechenbar(0));
    ASSERT_FALSE(haus.EndenergieBerechenbar(1));
    const Gruppeneinsparungen e = Energieeinsparungen(haus, 1);
    EXPECT_EQ(e.gruppen[5], 0);
    // 19 °C inside, 4 °C outside all year: each W/K less saves 15 K · 8760 h
    // = 131.4 kWh/a. Wall 1: 100 m² · (1 − 1/(1/1 + 1/0.5)) = 66.6667 W/K;
    // wall 2, the 6 cm air layer (0.178 m²K/W) filled: 12.3456 m² · (1.2 −
    // 1/(1/1.2 − 0.178 + 1/0.6)) = 9.4979 W/K; window: 10 m² · (1.22 − 1.16)
    // = 0.6 W/K. 76.7646 W/K · 131.4 = 10086.87 kWh/a.
    EXPECT_NEAR(e.gesamt, 10086.87, 0.01);
}

// Every cost row says what it is: a measure by its name, an amount due
// anyway on a component as the repair it is, and an old heating that must be
// renewed but stays as that renewal, each in its own group.
TEST_F(ReportXmlTest, EachCostRowIsNamedInItsGroup)
{
    haus.m_aDecke[0].SanMussAussen = 1;
    haus.m_aDecke[0].SowiesoAussen = 300;
    haus.m_aHeizung[0].SanMuss = 1;
    haus.m_aHeizung[1] = haus.m_aHeizung[0]; // variant 1 keeps it
    const XPathDokument doc = Baue();
    struct Zeile {
        std::string gruppe, name, preis;
    };
    const std::pair<int, std::vector<Zeile>> faelle[] = {
        {1,
         {{"Decke", "ohnehin fällige Instandsetzung", "300"},
          {"Wand", "WDVS 12 cm", "12.000"},
          {"Wand", "Kerndämmung", "900"},
          {"Fenster", "Wärmeschutzglas", "5.000"},
          {"Heizung", "Erneuerung der alten Heizung (ohnehin fällig)", "2.500"}}},
        {2, {{"Decke", "ohnehin fällige Instandsetzung", "300"}, {"Heizung", "Brennwertkessel", "8.000"}}},
    };
    for (const auto& [variante, erwartet] : faelle) {
        SCOPED_TRACE(variante);
        const std::string v = "//Sanierungsvariante[@VarianteNr=" + std::to_string(variante) + "]/Kosten/Posten";
        ASSERT_EQ(doc.Anzahl(v), static_cast<int>(erwartet.size()));
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            const std::string p = v + "[" + std::to_string(i + 1) + "]";
            EXPECT_EQ(doc.Text(p + "/Bauteilgruppe"), erwartet[i].gruppe) << i;
            EXPECT_EQ(doc.Text(p + "/Name"), erwartet[i].name) << i;
            EXPECT_EQ(doc.Text(p + "/Preis/@Text"), erwartet[i].preis) << i;
        }
    }
    // The page prints the renewal in the heating's row.
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const std::vector<std::string> abschnitte{"Sanierungsvariante"};
    xml.SchreibeReportVars(1, &abschnitte);
    EXPECT_TRUE(std::regex_search(Stream(xml), std::regex("<td>Heizung</td><td class=\"position\">[^<]*</td>"
                                                          "<td>Erneuerung der alten Heizung \\(ohnehin fällig\\)</td>")));
}

// Money is shown in whole euros and counted exactly: every row of the
// variant's costs is the amount of its measure, shown rounded; the total is
// the exact sum of the rows, rounded once, so that rows whose cents round
// up do not each add a euro to it; the page prints those figures, and the
// detail page shows the same total.
TEST_F(ReportXmlTest, EveryCostRowAndTheTotalAreWholeEurosRoundedOnce)
{
    haus.m_aWand[0].m_aSan[1].Preis = 12141.8732782369;
    haus.m_aWand[1].m_aSan[1].Preis = 900.5; // half a euro rounds up
    haus.m_aFenster[0].m_aSan[1].Preis = 12971.6;
    haus.m_aDecke[0].SanMussAussen = 1; // due anyway without a measure
    haus.m_aDecke[0].SowiesoAussen = 123.45;
    haus.m_aHeizung[2].Preis = 8000.49;
    const XPathDokument doc = Baue();
    struct Erwartet {
        int variante;
        std::vector<std::string> zeilen;
        double summe; // the exact sum of the rows
        std::string gesamt;
    };
    // Rounded row by row the totals would be 26.138 and 8.123.
    const Erwartet faelle[] = {{1, {"123", "12.142", "901", "12.972"}, 123.45 + 12141.8732782369 + 900.5 + 12971.6, "26.137"},
                               {2, {"123", "8.000"}, 123.45 + 8000.49, "8.124"}};
    for (const Erwartet& f : faelle) {
        SCOPED_TRACE(f.variante);
        const std::string v = "//Sanierungsvariante[@VarianteNr=" + std::to_string(f.variante) + "]";
        std::vector<std::string> zeilen;
        for (int i = 1; i <= doc.Anzahl(v + "/Kosten/Posten"); ++i) {
            const std::string p = v + "/Kosten/Posten[" + std::to_string(i) + "]/Preis";
            zeilen.push_back(doc.Text(p + "/@Text"));
            EXPECT_EQ(DeutscheZahl(doc.Text(p + "/@Text")), Punktzahl(doc.Text(p)));
        }
        EXPECT_EQ(zeilen, f.zeilen);
        EXPECT_EQ(doc.Text(v + "/Gesamtkosten/@Text"), f.gesamt);
        EXPECT_EQ(Punktzahl(doc.Text(v + "/Gesamtkosten")), DeutscheZahl(f.gesamt));
        EXPECT_NEAR(haus.m_aBedarf[static_cast<std::size_t>(f.variante)].Gesamtkosten, f.summe, 1e-9);

        // The page: the rows and the total as printed.
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        const std::vector<std::string> abschnitte{"Sanierungsvariante", "Waende", "Heizungen"};
        xml.SchreibeReportVars(f.variante, &abschnitte);
        const std::string seite = Stream(xml);
        EXPECT_NE(seite.find("<h2>Kosten der Sanierung</h2>"), std::string::npos);
        static const std::regex preis(R"re(<td class="dataValue"[^>]*>([^<]*)</td><td class="dataUnit">EUR</td>)re");
        std::vector<std::string> gedruckteZeilen;
        for (auto it = std::sregex_iterator(seite.begin(), seite.end(), preis); it != std::sregex_iterator(); ++it)
            gedruckteZeilen.push_back((*it)[1]);
        // No cents that are not there, no money cut to three digits.
        EXPECT_EQ(gedruckteZeilen, f.zeilen);
        static const std::regex gesamt(R"re(Gesamtkosten der Sanierung</td><td class="sumValue"[^>]*>([^<]*)</td>)re");
        std::smatch treffer;
        ASSERT_TRUE(std::regex_search(seite, treffer, gesamt));
        EXPECT_EQ(treffer[1], f.gesamt);
        EXPECT_EQ(seite.find("12.100"), std::string::npos);

        // The detail page of the costs has the same rows and total.
        std::array<double, 7> werte{};
        const std::string detail = sandetail::Seite(haus, optionen, 0, f.variante, werte);
        EXPECT_EQ(werte[6], DeutscheZahl(f.gesamt));
        EXPECT_NE(detail.find("<td class=\"sumValue\">" + f.gesamt + "</td>"), std::string::npos);
    }
    // In the component tables of variant 1 the prices stand as in the rows.
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const std::vector<std::string> waende{"Waende"};
    xml.SchreibeReportVars(1, &waende);
    const std::string seite = Stream(xml);
    EXPECT_NE(seite.find(">12.142</td>"), std::string::npos);
    EXPECT_NE(seite.find(">901</td>"), std::string::npos);
}

// The savings' row of the heating: a variant that keeps the old heating
// saves on its losses only because the house needs less heat, and the row
// says so; a variant with a heating of its own saves with it, also a new
// boiler of the old one's make and name, which its price makes new.
TEST_F(ReportXmlTest, TheHeatingsRowOfTheSavingsSaysWhatItCounts)
{
    const int gleicherName = haus.NeueVariante(true, optionen);
    ASSERT_EQ(gleicherName, 3);
    haus.m_aHeizung[3].Preis = 6000;
    ASSERT_EQ(haus.m_aHeizung[3].Name, haus.m_aHeizung[0].Name);
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const XPathDokument doc(xml.ToString());
    struct Fall {
        int variante;
        const char* erneuert;
        std::string zeile, nicht;
    };
    const Fall faelle[] = {{1, "0", HeizungBestandZeile, "Heizungssystem"},
                           {2, "1", "Heizungssystem", HeizungBestandZeile},
                           {3, "1", "Heizungssystem", HeizungBestandZeile}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.variante);
        EXPECT_EQ(doc.Text("//Sanierungsvariante[@VarianteNr=" + std::to_string(f.variante) + "]/HeizungErneuert"),
                  f.erneuert);
        // The report's own words on the heating agree with the row.
        const std::vector<std::string> abschnitte{"Heizungen", "Energieeinsparungen", "Heizkosteneinsparungen"};
        xml.SchreibeReportVars(f.variante, &abschnitte);
        const std::string seite = Stream(xml);
        EXPECT_EQ(seite.find("behält die Heizung des Bestands") != std::string::npos, f.variante == 1);
        std::size_t zeilen = 0;
        for (std::size_t i = seite.find(f.zeile + "</td>"); i != std::string::npos;
             i = seite.find(f.zeile + "</td>", i + 1))
            ++zeilen;
        EXPECT_EQ(zeilen, 2u) << "both tables";
        EXPECT_EQ(seite.find(">" + f.nicht + "</td>"), std::string::npos);
    }
}

// The costs say what they hold on the report's page and the detail page:
// a variant made by hand holds full prices; the optimiser's outside
// measures are priced at their extra cost alone, and a variant of only
// those says "Mehrkosten" with a note; a variant of both kinds marks each
// extra cost and names their groups. The figures stay as they are.
TEST_F(ReportXmlTest, TheCostsSayWhatTheyHold)
{
    struct Fall {
        const char* was;
        int zielfunktion;
        bool nurWand; // the outside wall insulation alone
        const char* titel;
        const char* summe;
        std::string hinweis;
        std::vector<std::string> markiert; // the rows marked as extra costs
        const char* detail;
    };
    const Fall faelle[] = {
        {"by hand", -1, false, "Kosten der Sanierung", "Gesamtkosten der Sanierung", "", {}, "Sanierungskosten"},
        {"optimiser, outside only", 1, true, "Mehrkosten der Sanierung", "Mehrkosten der Sanierung gesamt",
         "Nur Mehrkosten: ohne die Kosten, die ohnehin anfallen.", {}, "Mehrkosten"},
        {"optimiser, with a core fill and a window", 0, false, "Kosten der Sanierung, teils Mehrkosten",
         "Kosten der Sanierung gesamt, teils Mehrkosten",
         "Nur Mehrkosten, ohne die Kosten, die ohnehin anfallen: Wand. Alle anderen Posten zum vollen Preis.",
         {"WDVS 12 cm (Mehrkosten)"}, "Sanierungskosten, teils Mehrkosten"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Haus h(haus);
        h.m_aBedarf[1].Zielfunktion = f.zielfunktion;
        if (f.nurWand) {
            h.m_aWand[1].m_aSan[1].Leere();
            h.m_aFenster[0].m_aSan[1].Leere();
        }
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(h, optionen, notifier);
        const std::vector<std::string> abschnitte{"Sanierungsvariante"};
        xml.SchreibeReportVars(1, &abschnitte);
        const std::string seite = Stream(xml);
        EXPECT_NE(seite.find(std::string("<h2>") + f.titel + "</h2>"), std::string::npos) << seite;
        const std::string gesamt = Geldtext(h.m_aBedarf[1].Gesamtkosten);
        EXPECT_EQ(gesamt, f.nurWand ? "12.000" : "17.900") << "the figures stay";
        EXPECT_NE(seite.find(std::string(f.summe) + "</td><td class=\"sumValue\" align=\"right\">" + gesamt + "</td>"),
                  std::string::npos);
        EXPECT_EQ(seite.find("Gesamtkosten der Sanierung") != std::string::npos, f.zielfunktion == -1);
        if (f.hinweis.empty())
            EXPECT_EQ(seite.find("ohnehin anfallen"), std::string::npos);
        else
            EXPECT_NE(seite.find("<p>" + f.hinweis + "</p>"), std::string::npos);
        std::vector<std::string> markiert;
        static const std::regex mehr(R"re(<td>([^<]*\(Mehrkosten\))</td>)re");
        for (auto it = std::sregex_iterator(seite.begin(), seite.end(), mehr); it != std::sregex_iterator(); ++it)
            markiert.push_back((*it)[1]);
        EXPECT_EQ(markiert, f.markiert);

        std::array<double, 7> werte{};
        const std::string detail = sandetail::Seite(h, optionen, 0, 1, werte);
        EXPECT_NE(detail.find(std::string("<td class=\"pageTitle\">") + f.detail + "</td>"), std::string::npos);
        EXPECT_EQ(detail.find(f.hinweis.empty() ? "ohnehin" : f.hinweis) != std::string::npos, !f.hinweis.empty());
    }
}

// The legend of a variant's report lists the measures of that variant only;
// the existing state has none.
TEST_F(ReportXmlTest, AVariantsReportListsOnlyItsOwnMeasuresInTheLegend)
{
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    struct Fall {
        int variante;
        std::vector<std::string> mit;
        std::vector<std::string> ohne;
    };
    const Fall faelle[] = {{1, {"WDVS 12 cm", "Kerndämmung", "Wärmeschutzglas"}, {"Brennwertkessel"}},
                           {2, {"Brennwertkessel"}, {"WDVS 12 cm", "Kerndämmung", "Wärmeschutzglas"}},
                           {0, {"Keine Maßnahmen."}, {"WDVS 12 cm", "Brennwertkessel"}}};
    const std::vector<std::string> legende{"Legende"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.variante);
        xml.SchreibeReportVars(f.variante, &legende);
        const std::string seite = Stream(xml);
        ASSERT_NE(seite.find("Legende der Maßnahmen"), std::string::npos);
        for (const std::string& t : f.mit)
            EXPECT_NE(seite.find(t), std::string::npos) << t;
        for (const std::string& t : f.ohne)
            EXPECT_EQ(seite.find(t), std::string::npos) << t;
    }
}

TEST_F(ReportXmlTest, TheDetailPagesSavingsAddUpToTheVariantsSavingAsThereportHasIt)
{
    for (int n = 0; n < haus.AnzahlZustaende(); ++n)
        haus.BerechneBedarf(n, notifier);
    for (const int kriterium : {3, 4}) {
        std::array<double, 7> werte{};
        const std::string seite = sandetail::Seite(haus, optionen, kriterium, 1, werte);
        const Gruppeneinsparungen e =
            kriterium == 3 ? Energieeinsparungen(haus, 1) : *Heizkosteneinsparungen(haus, 1, optionen);
        const bool geld = kriterium == 4;
        static const std::regex wechsel(R"re(Wechselwirkung der Ma&szlig;nahmen</td><td class="dataValue">([^<]*)<)re");
        std::smatch treffer;
        ASSERT_TRUE(std::regex_search(seite, treffer, wechsel)) << kriterium;
        const std::string wechselwirkung = treffer[1];
        // The rows and the total as the page prints them.
        static const std::regex zeile(R"re(<a href="#[0-9]">[^<]*</a></td><td class="dataValue">([^<]*)<)re");
        std::vector<std::string> zeilen;
        for (auto it = std::sregex_iterator(seite.begin(), seite.end(), zeile); it != std::sregex_iterator(); ++it)
            zeilen.push_back((*it)[1]);
        ASSERT_EQ(zeilen.size(), 6u) << kriterium;
        static const std::regex gesamt(R"re(Gesamt</td><td class="sumValue">([^<]*)<)re");
        ASSERT_TRUE(std::regex_search(seite, treffer, gesamt)) << kriterium;
        ErwarteEigeneWerte(zeilen, wechselwirkung, treffer[1], e, geld, kriterium == 3 ? "Energie" : "Kosten");
        // The chart takes the figures the page shows; the same texts as the
        // report's table.
        const Einsparungstabelle tabelle = Einsparungszeilen(e, geld);
        for (int g = 0; g < 6; ++g) {
            EXPECT_EQ(werte[static_cast<std::size_t>(g)], DeutscheZahl(zeilen[static_cast<std::size_t>(g)]));
            EXPECT_EQ(zeilen[static_cast<std::size_t>(g)], tabelle.gruppen[static_cast<std::size_t>(g)].text);
        }
        EXPECT_EQ(werte[6], DeutscheZahl(treffer[1]));
        EXPECT_EQ(std::string(treffer[1]), tabelle.gesamt.text);
    }
}

TEST_F(ReportXmlTest, UserTextIsEscapedAndKeptWholeInTheDocumentAndOnThePage)
{
    haus.Beschreibung = "Haus \"Sonne\" <Nord> & Süd";
    haus.Strasse = "Weg <1> & \"2\"";
    haus.Kommentar = "Zeile <eins> & \"zwei\"\nZeile drei";
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const std::string datei = LiesDatei(ordner.Pfad() / "Report.xml");
    const XPathDokument doc(datei);
    ASSERT_TRUE(doc.Gueltig());
    EXPECT_EQ(doc.Text("//ProjektDaten/Beschreibung"), haus.Beschreibung);
    EXPECT_EQ(doc.Text("//ProjektDaten/Strasse"), haus.Strasse);
    EXPECT_EQ(doc.Text("//ProjektDaten/Kommentar"), haus.Kommentar);
    EXPECT_EQ(datei.find("<Nord>"), std::string::npos);
    EXPECT_NE(datei.find("&lt;Nord&gt; &amp; S"), std::string::npos);

    const std::vector<std::string> abschnitte{"Projektdaten"};
    xml.SchreibeReportVars(0, &abschnitte);
    const std::string seite = Stream(xml);
    EXPECT_EQ(seite.find("<Nord>"), std::string::npos);
    EXPECT_EQ(seite.find("<eins>"), std::string::npos);
    EXPECT_EQ(seite.find("<1>"), std::string::npos);
    EXPECT_NE(seite.find("&lt;Nord&gt; &amp; Süd"), std::string::npos);
    EXPECT_NE(seite.find("Weg &lt;1&gt; &amp; \"2\""), std::string::npos);
    // The comment keeps its line break as a break of the page.
    EXPECT_NE(seite.find("Zeile &lt;eins&gt; &amp; \"zwei\"<br>Zeile drei"), std::string::npos) << seite;
    // Read back as a page, the texts are whole again.
    const XPathDokument html("<?xml version=\"1.0\"?>" + std::regex_replace(seite, std::regex("<(meta|br)([^>]*)>"), "<$1$2/>"));
    ASSERT_TRUE(html.Gueltig()) << seite;
    EXPECT_EQ(html.Text("(//td[.='Beschreibung'])[1]/following-sibling::td[1]"), haus.Beschreibung);
    EXPECT_EQ(html.Text("(//td[.='Straße'])[1]/following-sibling::td[1]"), haus.Strasse);
}

// A variant's report shows the existing state's fuel per year, the
// variant's and what the variant saves: the reader subtracts them, so they
// stand at one place, the fourth digit of the existing state's, and each is
// its own figure rounded there. The existing state reads the same in its
// own report and in every variant's, as on the calculation page. The
// degree days of the climate are a count and stand whole: 2.995, not the
// 3.000 of a figure to three digits.
TEST_F(ReportXmlTest, FuelRowsOfEveryStateStandAtOnePlaceAndDegreeDaysWhole)
{
    for (std::size_t m = 0; m < 12; ++m)
        haus.Gradtage[m] = m == 0 ? 245 : 250;
    // Variant 3 heats with an open fire (18 %): its fuel has a digit more
    // than the existing state's, and still stands at the existing state's
    // place.
    ASSERT_EQ(haus.NeueVariante(true, optionen), 3);
    haus.m_aHeizung[3].Name = "Offener Kamin";
    haus.m_aHeizung[3].Einzelheiz = 1;
    haus.m_aHeizung[3].EtaEinzel = 0.18;
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const XPathDokument doc(xml.ToString());
    ASSERT_GT(std::floor(std::log10(haus.Energiebezugsflaeche * haus.m_aBedarf[3].Brennstoffenergiebedarf)),
              std::floor(std::log10(haus.Energiebezugsflaeche * haus.m_aBedarf[0].Brennstoffenergiebedarf)));
    EXPECT_EQ(doc.Text("//ProjektDaten/Heizgradtage/@Text"), "2.995");
    EXPECT_EQ(doc.Text("//ProjektDaten/Heizgradtage"), "2995");

    const double f = haus.Energiebezugsflaeche;
    const double x0 = f * haus.m_aBedarf[0].Brennstoffenergiebedarf;
    // The unit of the fourth significant digit of the existing state's fuel.
    const double einheit = std::pow(10.0, std::floor(std::log10(x0)) - 3);
    ASSERT_GE(einheit, 1) << "a house whose fuel has thousands";
    const auto ErwarteAnDerStelle = [einheit](const std::string& text, double wert, const std::string& was) {
        const double gezeigt = DeutscheZahl(text);
        EXPECT_NEAR(gezeigt, wert, 0.5 * einheit * (1 + 1e-9)) << was << ": " << text;
        EXPECT_NEAR(std::remainder(gezeigt, einheit), 0, 1e-6) << was << ": " << text << " at the place of " << einheit;
    };
    const std::string zeile = "Brennstoffbedarf pro Jahr";
    const std::vector<std::string> bestand{"Bestand"};
    xml.SchreibeReportVars(0, &bestand);
    const std::string eigenerBestand = Datenzeilen(Stream(xml)).at(zeile);
    ErwarteAnDerStelle(eigenerBestand, x0, "the existing state's own report");
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        const std::vector<std::string> bilanzen{"Bestand", "Sanierungsvariante"};
        xml.SchreibeReportVars(n, &bilanzen);
        const auto zeilen = Datenzeilen(Stream(xml));
        const std::string vorher = zeilen.at(zeile), nachher = zeilen.at(zeile + "#2");
        const std::vector<std::string> einsparungen{"Energieeinsparungen"};
        xml.SchreibeReportVars(n, &einsparungen);
        const std::string seite = Stream(xml);
        static const std::regex summenzeile(R"re(<td class="sumValue"[^>]*>([^<]*)</td>)re");
        std::smatch treffer;
        ASSERT_TRUE(std::regex_search(seite, treffer, summenzeile));
        const std::string eingespart = treffer[1];
        const double x = f * haus.m_aBedarf[static_cast<std::size_t>(n)].Brennstoffenergiebedarf;
        EXPECT_EQ(vorher, eigenerBestand) << "the existing state reads alike in every report";
        ErwarteAnDerStelle(nachher, x, "the variant");
        ErwarteAnDerStelle(eingespart, Energieeinsparungen(haus, n).gesamt, "the saving");
        EXPECT_NEAR(DeutscheZahl(vorher) - DeutscheZahl(nachher), DeutscheZahl(eingespart), einheit * (1 + 1e-9))
            << vorher << " − " << nachher << " against " << eingespart;
    }
}

TEST_F(ReportXmlTest, ClimateRegionByZone)
{
    for (const auto& [zone, name] : std::vector<std::pair<int, std::string>>{
             {13, "Klimadaten nach DIN 4108-6"}, {0, ""}, {14, ""}, {-1, ""}, {1, "Nord-/Ostsee"}}) {
        haus.Klimazone = zone;
        CReportXml xml(ordner.Pfad());
        xml.ErstelleReportXml(haus, optionen, notifier);
        EXPECT_EQ(XPathDokument(xml.ToString()).Text("//ProjektDaten/Klimaregion"), name) << zone;
    }
}

TEST_F(ReportXmlTest, ASecondBuildListsOnlyItsOwnLegends)
{
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    EXPECT_EQ(XPathDokument(xml.ToString()).Anzahl("//Legende[Name='WDVS 12 cm']"), 1);
    Haus anderes;
    test::ReferenzHausMitKessel(anderes);
    anderes.NeueVariante(true, optionen);
    anderes.m_aDecke[0].m_aSan[1] = test::OpakeMassnahme<DSDecke>("Deckendämmung", 0.3, DSBauteilOpaque::Aussen);
    xml.ErstelleReportXml(anderes, optionen, notifier);
    const XPathDokument doc(xml.ToString());
    EXPECT_EQ(doc.Anzahl("//Legende"), 1);
    EXPECT_EQ(doc.Text("//Legende/Name"), "Deckendämmung");
}

TEST(ReportZahlTest, NumbersAsTheReportWritesThem)
{
    EXPECT_EQ(CReportXml::Zahl(12.3456), "12.3");
    EXPECT_EQ(CReportXml::Zahl(0.012345), "0.0123");
    EXPECT_EQ(CReportXml::Zahl(12.3456, false), "12.3456");
    EXPECT_EQ(CReportXml::Zahl(123456), "123000");
    EXPECT_EQ(CReportXml::Zahl(-0.0), "0");
    EXPECT_EQ(CReportXml::Zahl(1e20, false), "1e+20");
    EXPECT_EQ(CReportXml::Kopftext("Vyk-ZEVA Version Nr.: 1.3"), "Vyk-ZEVA Version Nr.: 1.3");
    EXPECT_EQ(CReportXml::Kopftext("Ökologie Ö"), "&Ouml;kologie &Ouml;");
    EXPECT_EQ(CReportXml::OrdnerAdresse("/opt/zeva/Report/"), "file:///opt/zeva/Report");
}

// A figure, a value or an element that libxml2 cannot take fails the whole
// build; the document transformed next is the last whole one, never one
// with a gap where the figure should be.
TEST_F(ReportXmlTest, AFigureThatCannotBeWrittenFailsTheReportAndLeavesNoHalfReport)
{
    CReportXml xml(ordner.Pfad());
    const std::vector<std::string> abschnitte{"Projektdaten", "Bestand", "Sanierungsvariante"};
    xml.ErstelleReportXml(haus, optionen, notifier);
    const std::string ganz = LiesDatei(ordner.Pfad() / "Report.xml");
    xml.SchreibeReportVars(1, &abschnitte);
    const std::string seite = Stream(xml);
    long allokationen = 0;
    {
        test::AllocationFault zaehler(0, test::AllocationFault::Scope::LibXml2Only);
        xml.ErstelleReportXml(haus, optionen, notifier);
        allokationen = zaehler.Count();
    }
    ASSERT_GT(allokationen, 100);
    // Most of a build's allocations are its figures; every one that fails
    // fails the build, unless libxml2 gets over it by itself (a table that
    // does not grow): then the build writes the whole document.
    int gescheitert = 0;
    int stichproben = 0;
    for (long n = 1; n <= allokationen; n += std::max(1L, allokationen / 40)) {
        SCOPED_TRACE(n);
        ++stichproben;
        bool geworfen = false;
        {
            test::AllocationFault fehler(n, test::AllocationFault::Scope::LibXml2Only);
            try {
                xml.ErstelleReportXml(haus, optionen, notifier);
            } catch (const std::exception&) {
                geworfen = true;
            }
            EXPECT_TRUE(fehler.Fired());
        }
        gescheitert += geworfen ? 1 : 0;
        EXPECT_EQ(LiesDatei(ordner.Pfad() / "Report.xml"), ganz);
        xml.SchreibeReportVars(1, &abschnitte);
        EXPECT_EQ(Stream(xml), seite);
    }
    EXPECT_GE(gescheitert, stichproben - 3) << "of " << stichproben;
}

} // namespace
} // namespace zeva
