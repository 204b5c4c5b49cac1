// The report writer's variables and transformation with the shipped style
// sheet, the values of the renovation details and the memory stream.
#include "ReportXmlTestHilfen.h"

namespace zeva {
namespace {

using namespace reportxml;

// ----- variables and transformation -------------------------------------------------------

TEST_F(ReportXmlTest, VariablesFollowTheTemplateAndKeepTheVariantOnRefresh)
{
    // The fixture's copied report folder is used, so ReportVars.xml and the stream page written
    // here do not leave the test.
    CReportXml xml(ordner.Pfad());
    // The expected CDATA text further down shows the Ö of this version text written as the entity
    // &Ouml; inside the CDATA section.
    xml.SetzeVersionstext("Vyk-ZEVA Version Nr.: 1.3 Ö");
    xml.ErstelleReportXml(haus, optionen, notifier);
    const std::vector<std::string> abschnitte{"Projektdaten", "Legende"};
    // Variant 1 with two section names; the test expects one Detail child per name, in the given
    // order.
    xml.SchreibeReportVars(1, &abschnitte);
    const std::string text = LiesDatei(ordner.Pfad() / "ReportVars.xml");
    XPathDokument vars(text);
    // The template's own texts first, then the five appended children.
    EXPECT_EQ(vars.Text("name(/ReportVars/*[1])"), "Titel");
    const int n = vars.Anzahl("/ReportVars/*");
    // The five appended children are counted back from the last one, so the test does not depend
    // on how many own texts the template holds; with 7 of them n is 12 and Header is child 8.
    EXPECT_EQ(vars.Text("name(/ReportVars/*[" + std::to_string(n - 4) + "])"), "Header");
    EXPECT_EQ(vars.Text("name(/ReportVars/*[" + std::to_string(n - 3) + "])"), "DocPath");
    EXPECT_EQ(vars.Text("name(/ReportVars/*[" + std::to_string(n - 2) + "])"), "DataPath");
    EXPECT_EQ(vars.Text("name(/ReportVars/*[" + std::to_string(n - 1) + "])"), "SanVarNr");
    EXPECT_EQ(vars.Text("name(/ReportVars/*[" + std::to_string(n) + "])"), "Details");
    EXPECT_NE(text.find("<![CDATA[Vyk-ZEVA Version Nr.: 1.3 &Ouml;]]>"), std::string::npos);
    EXPECT_EQ(vars.Text("/ReportVars/DocPath"), "file://" + ordner.Pfad().string());
    EXPECT_EQ(vars.Text("/ReportVars/DataPath"), vars.Text("/ReportVars/DocPath"));
    EXPECT_EQ(vars.Text("/ReportVars/SanVarNr"), "1");
    EXPECT_EQ(vars.Anzahl("/ReportVars/Details/Detail"), 2);
    EXPECT_EQ(vars.Text("/ReportVars/Details/Detail[2]/@name"), "Legende");

    const std::vector<std::string> keine;
    // Writing again with -1 and an empty list is expected to keep variant 1. The Details element
    // must stay, now empty, and Header must not appear twice, so a second write replaces the
    // appended children rather than adding more.
    xml.SchreibeReportVars(-1, &keine);
    XPathDokument danach(LiesDatei(ordner.Pfad() / "ReportVars.xml"));
    EXPECT_EQ(danach.Text("/ReportVars/SanVarNr"), "1");
    EXPECT_EQ(danach.Anzahl("/ReportVars/Details"), 1);
    EXPECT_EQ(danach.Anzahl("/ReportVars/Details/*"), 0);
    EXPECT_EQ(danach.Anzahl("/ReportVars/Header"), 1);
}

TEST_F(ReportXmlTest, ATemplateWithAnotherRootIsSavedUnchanged)
{
    // Any root other than ReportVars is expected to come through as it was. Its single child X
    // must still be the only one, with nothing appended.
    SchreibeDatei(ordner.Pfad() / "ancillary.xml", "<?xml version=\"1.0\"?>\n<Anderes><X>1</X></Anderes>\n");
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    // A null section list is accepted here.
    xml.SchreibeReportVars(0, nullptr);
    XPathDokument vars(LiesDatei(ordner.Pfad() / "ReportVars.xml"));
    EXPECT_EQ(vars.Anzahl("/Anderes/*"), 1);
    EXPECT_EQ(vars.Text("/Anderes/X"), "1");
}

TEST_F(ReportXmlTest, AMissingTemplateRaisesAndKeepsThePreviousPage)
{
    CReportXml xml(ordner.Pfad());
    xml.ErstelleReportXml(haus, optionen, notifier);
    const std::vector<std::string> alle{"Projektdaten"};
    xml.SchreibeReportVars(0, &alle);
    // The size of the page from a good write is kept, to show that the failed write cannot shrink
    // or replace it.
    const std::uint32_t groesse = xml.HoleReportStream().Size();
    ASSERT_GT(groesse, 0u);
    // Without ancillary.xml the next write is expected to raise CXmlArchiveException.
    std::filesystem::remove(ordner.Pfad() / "ancillary.xml");
    EXPECT_THROW(xml.SchreibeReportVars(1, &alle), CXmlArchiveException);
    EXPECT_EQ(xml.HoleReportStream().Size(), groesse);
}

// The page the shipped sheet makes of a fixed report document.
class ReportSeiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed document is written in place of any copied Report.xml. The Text attributes
        // "1.235" and "0,333" sit beside the numbers 1235 and 0.333, so the page shows which of
        // the two the sheet prints.
        SchreibeDatei(ordner.Pfad() / "Report.xml", R"(<?xml version="1.0"?>
<VykeZevaReport Version="VykZEVA">
 <ProjektDaten><Beschreibung>Haus Lindenstraße</Beschreibung><Strasse>Lindenstraße 4</Strasse><Ort>Kassel</Ort>
  <Kommentar/><Baujahr>1962</Baujahr><Heizgradtage>3840</Heizgradtage><Klimaregion>Klimadaten nach DIN 4108-6</Klimaregion>
  <BeheiztesGebaeudebruttovolumen>375</BeheiztesGebaeudebruttovolumen><BeheiztesLuftvolumen>300</BeheiztesLuftvolumen>
  <Energiebezugsflaeche>100</Energiebezugsflaeche></ProjektDaten>
 <Bauteile><Waende><Wand Nummer="1"><Name>Mauerwerk</Name><Position>Wa-EG-01</Position><Flaeche>100</Flaeche><kWert>1</kWert>
   <Sanierung VarianteNr="1"><Preis>12000</Preis><Name>WDVS</Name><kWert Text="0,333">0.333</kWert><Kea>10</Kea><CO2>2</CO2></Sanierung></Wand></Waende>
  <Flachdaecher/><Steildaecher/><Decken/><Boeden/><Fenster/>
  <Heizungen><Heizung VarianteNr="0"><Name>Kessel</Name><Leistung>20</Leistung><Gesamtnutzungsgrad>75</Gesamtnutzungsgrad></Heizung></Heizungen>
 </Bauteile>
 <Bestand><Heizwaermebedarf>180</Heizwaermebedarf></Bestand>
 <Sanierungsvarianten><Sanierungsvariante VarianteNr="1"><Heizwaermebedarf>120</Heizwaermebedarf><Gesamtkosten Text="1.235">1235</Gesamtkosten>
  <Energieeinsparungen><Daecher>0</Daecher><Decken>0</Decken><Waende>6000</Waende><Boeden>0</Boeden><Fenster>0</Fenster><Heizung>0</Heizung></Energieeinsparungen>
  <Heizkosteneinsparungen><Daecher>0</Daecher><Decken>0</Decken><Waende>480</Waende><Boeden>0</Boeden><Fenster>0</Fenster><Heizung>0</Heizung></Heizkosteneinsparungen>
 </Sanierungsvariante></Sanierungsvarianten>
 <Legenden><Legende><Bauteilgruppe>Wand</Bauteilgruppe><Name>WDVS</Name><Langtext>Dämmung außen</Langtext><VarianteNr>1</VarianteNr></Legende></Legenden>
</VykeZevaReport>
)");
    }

    // Each call makes a new writer and loads the fixed document. It writes variant 1 with the
    // given sections and returns the stream's page.
    std::string Seite(const std::vector<std::string>& abschnitte)
    {
        CReportXml xml(ordner.Pfad());
        xml.Load(ordner.Pfad() / "Report.xml");
        xml.SchreibeReportVars(1, &abschnitte);
        return Stream(xml);
    }

    // Section name → the heading the sheet gives it.
    static const std::vector<std::pair<std::string, std::string>>& Ueberschriften()
    {
        // Each text is searched for with find, and the single-section test demands that it shows
        // only with its own section. An entry therefore has to be a text no other section's output
        // contains, such as the heading with its h2 tags or "Bauteile – Wände" instead of a bare
        // group name.
        static const std::vector<std::pair<std::string, std::string>> liste{
            {"Projektdaten", "<h2>Projektdaten</h2>"},
            {"Waende", "Bauteile – Wände"},
            {"Flachdaecher", "Bauteile – Flachdächer"},
            {"Steildaecher", "Bauteile – Steildächer"},
            {"Decken", "Bauteile – Decken"},
            {"Boeden", "Bauteile – Böden"},
            {"Fenster", "Bauteile – Fenster"},
            {"Heizungen", "<h2>Heizungsanlage</h2>"},
            {"Bestand", "Energiebilanz des Bestands"},
            {"Sanierungsvariante", "Energiebilanz der Sanierungsvariante"},
            {"Energieeinsparungen", "Energieeinsparungen nach Bauteilgruppen"},
            {"Heizkosteneinsparungen", "Heizkosteneinsparungen nach Bauteilgruppen"},
            {"Legende", "Legende der Maßnahmen"}};
        return liste;
    }

    // A member of each test, so changes to Report.xml or Report.xsl in one test never reach the
    // next.
    ReportOrdnerKopie ordner;
};

TEST_F(ReportSeiteTest, EverySectionGivesItsHeadingAndTheFiguresInGermanForm)
{
    std::vector<std::string> alle;
    for (const auto& [name, ueberschrift] : Ueberschriften())
        alle.push_back(name);
    // One page with all thirteen sections, in the order of the heading table.
    const std::string seite = Seite(alle);
    for (const auto& [name, ueberschrift] : Ueberschriften())
        EXPECT_NE(seite.find(ueberschrift), std::string::npos) << name;
    EXPECT_NE(seite.find("Klimadaten nach DIN 4108-6"), std::string::npos);
    // The texts the writer put beside the numbers, as they stand: the sheet
    // rounds nothing.
    EXPECT_NE(seite.find(">1.235</td>"), std::string::npos); // Gesamtkosten of variant 1
    // Had the sheet formatted the value 1235 itself, "1.235,00" could appear, so its absence shows
    // the writer's text is used as it stands.
    EXPECT_EQ(seite.find("1.235,00"), std::string::npos);
    EXPECT_NE(seite.find("WDVS"), std::string::npos);
    // "0,333" comes only from the Text attribute; the element's own value is 0.333.
    EXPECT_NE(seite.find("0,333"), std::string::npos);
}

TEST_F(ReportSeiteTest, OneSectionAloneShowsOnlyItsHeading)
{
    // One page per section, each checked against all thirteen headings: 13 × 13 checks, and only
    // the matching pair may be found.
    for (const auto& [name, ueberschrift] : Ueberschriften()) {
        const std::string seite = Seite({name});
        for (const auto& [anderer, andere] : Ueberschriften())
            EXPECT_EQ(seite.find(andere) != std::string::npos, anderer == name) << name << " / " << anderer;
    }
}

TEST_F(ReportSeiteTest, EverySectionOfTheShippedPresetsIsKnownToTheSheet)
{
    XPathDokument vorgaben(LiesDatei(ordner.Pfad() / "ReportVorgaben.xml"));
    // Every Detail element of every preset counts, across all Vorgabe groups.
    const int n = vorgaben.Anzahl("//Vorgaben/Vorgabe/Detail");
    ASSERT_GT(n, 0);
    for (int i = 1; i <= n; ++i) {
        // The parentheses index the whole node set in document order. Without them, Detail[i]
        // would pick the i-th Detail inside each Vorgabe.
        const std::string name = vorgaben.Text("(//Vorgaben/Vorgabe/Detail)[" + std::to_string(i) + "]");
        const auto it = std::find_if(Ueberschriften().begin(), Ueberschriften().end(),
                                     [&](const auto& p) { return p.first == name; });
        ASSERT_NE(it, Ueberschriften().end()) << name;
        // Each preset section must also bring its heading onto a page of its own.
        EXPECT_NE(Seite({name}).find(it->second), std::string::npos) << name;
    }
    // Group label + section label are the presets' keys: no two may join to
    // the same text.
    std::set<std::string> schluessel;
    for (int i = 1; i <= n; ++i) {
        const std::string d = "(//Vorgaben/Vorgabe/Detail)[" + std::to_string(i) + "]";
        // insert returns false in second when the joined key is already present. For example,
        // group "A" with section "BC" and group "AB" with section "C" both give "ABC" and would
        // fail here.
        EXPECT_TRUE(schluessel.insert(vorgaben.Text(d + "/../@name") + vorgaben.Text(d + "/@name")).second);
    }
    // The first Voreinstellung in the document must be named Kurzreport, and exactly one must be
    // named Vollständiger Report.
    EXPECT_EQ(vorgaben.Text("//Voreinstellung[1]/@name"), "Kurzreport");
    EXPECT_EQ(vorgaben.Anzahl("//Voreinstellung[@name='Vollständiger Report']"), 1);
}

// A sheet that cannot be read, one with a syntax error and one that stops
// itself while it transforms: each raises with libxslt's reason and the
// sheet's file, and the stream keeps the page it had. The sheet is read for
// every page, so a mended sheet shows with the next one.
TEST_F(ReportSeiteTest, ABrokenOrFailingStyleSheetRaisesWithTheReasonAndTheFileAndKeepsThePage)
{
    const std::filesystem::path blatt = ordner.Pfad() / "Report.xsl";
    // The shipped sheet is kept to build each broken form from it and to mend it afterwards.
    const std::string gut = LiesDatei(blatt);
    CReportXml xml(ordner.Pfad());
    xml.Load(ordner.Pfad() / "Report.xml");
    const std::vector<std::string> a{"Projektdaten"};
    xml.SchreibeReportVars(1, &a);
    // The page that every failure below must leave untouched.
    const std::string vorher = Stream(xml);
    ASSERT_NE(vorher.find("Haus Lindenstraße"), std::string::npos);

    struct Fall {
        const char* was;
        std::string text; // empty: no sheet at all
        std::string grund;
    };
    std::string kaputt = gut;
    // 17 is the length of "</xsl:stylesheet>"; the replacement drops only the closing bracket.
    kaputt.replace(kaputt.find("</xsl:stylesheet>"), 17, "</xsl:stylesheet"); // no closing bracket
    std::string abbruch = gut;
    // 24 is the length of <xsl:template match="/">. The message with terminate="yes" is put
    // straight after the opening tag, so it runs at the very start of the transformation.
    abbruch.replace(abbruch.find("<xsl:template match=\"/\">"), 24,
                    "<xsl:template match=\"/\"><xsl:message terminate=\"yes\">Blatt bricht ab</xsl:message>");
    std::string unbekannt = gut; // a variable no one declared: libxslt refuses the sheet
    unbekannt.replace(unbekannt.find("<xsl:template match=\"/\">"), 24,
                      "<xsl:template match=\"/\"><xsl:value-of select=\"$gibtsnicht\"/>");
    // The system's reason for a missing file is in the user's language.
    const Fall faelle[] = {{"missing", "", ""},
                           {"syntax error", kaputt, "expected '>'"},
                           {"undeclared variable", unbekannt, "gibtsnicht"},
                           {"xsl:message terminate", abbruch, "Blatt bricht ab"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The missing case comes first; each later case writes the file again.
        if (f.text.empty())
            std::filesystem::remove(blatt);
        else
            SchreibeDatei(blatt, f.text);
        try {
            // The same writer and list are used for each case, so only the sheet on disk differs
            // between them.
            xml.SchreibeReportVars(1, &a);
            ADD_FAILURE() << "no exception";
        } catch (const CXmlArchiveException& e) {
            EXPECT_FALSE(e.Reason().empty());
            // For the missing sheet grund is empty, and find of an empty string returns 0, so only
            // the non-empty check applies there. The reason is cut to 300 characters in the
            // failure message.
            EXPECT_NE(e.Reason().find(f.grund), std::string::npos) << e.Reason().substr(0, 300);
            EXPECT_EQ(e.File(), blatt.string());
        }
        // The whole page is compared, not only its size.
        EXPECT_TRUE(Stream(xml) == vorher);
    }
    // Mended while the program runs: the next page is made with it.
    SchreibeDatei(blatt, std::string(gut).replace(gut.find("<h2>Projektdaten</h2>"), 21, "<h2>Projekt</h2>"));
    // The sheet written just before holds <h2>Projekt</h2> in place of the 21 characters of
    // <h2>Projektdaten</h2>. Finding it shows that the sheet is read again for this page.
    xml.SchreibeReportVars(1, &a);
    EXPECT_NE(Stream(xml).find("<h2>Projekt</h2>"), std::string::npos);
}

// ----- values of the renovation details ----------------------------------------------------

TEST_F(ReportXmlTest, DetailValuesPerGroupAndCriterion)
{
    using sandetail::Wert;
    // Amounts due anyway count for components without a measure.
    haus.m_aDecke[0].SanMussAussen = 1;
    // The ceiling has no measure, so its due 700 stands for it in both variants: 700 for variant 1
    // here, and 700 again in the 18 700 sum of variant 2.
    haus.m_aDecke[0].SowiesoAussen = 700;
    haus.m_aBoden[0].SanMussInnen = 1;
    haus.m_aBoden[0].SowiesoInnen = 300;
    // The floor has a measure only in variant 2. Variant 1 counts the due 300, and variant 2 the
    // price 2500.
    haus.m_aBoden[0].m_aSan[2] = test::OpakeMassnahme<DSBoden>("Kellerdecke", 0.3, DSBauteilOpaque::Innen);
    haus.m_aBoden[0].m_aSan[2].Preis = 2500;
    haus.m_aBoden[0].m_aSan[2].Kea = 40;
    haus.m_aBoden[0].m_aSan[2].Co2 = 6;
    // The window works the other way round: variant 1 has the measure of 5000, and variant 2
    // counts the due 1500.
    haus.m_aFenster[0].SanMuss = 1;
    haus.m_aFenster[0].Sowieso = 1500;
    // A pitched roof insulated in variant 2: its price is the "Dach" row.
    haus.m_aSteildach.Add(test::Opak<DSteildach>(40, 1.1));
    // Three slots, so that index 2, variant 2, exists for the roof added here.
    haus.m_aSteildach[0].m_aSan.SetSize(3);
    haus.m_aSteildach[0].m_aSan[2] = test::OpakeMassnahme<DSSteildach>("Zwischensparren", 0.25, DSBauteilOpaque::Innen);
    haus.m_aSteildach[0].m_aSan[2].Preis = 6000;
    // The renewal amount the heating gets in variant 1 once both states must be renovated.
    optionen.AlteHeizung = 2222;
    // Every state's demand is computed before the savings below read m_aBedarf[0] and [1].
    for (int n = 0; n < haus.AnzahlZustaende(); ++n)
        haus.BerechneBedarf(n, notifier);

    // Costs: measures' prices, else the amounts due; wall 12000 + 900.
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 1, 2), 12900);
    // The arguments run criterion, variant, group: criterion 0 is cost; group 2 the walls, 1 the
    // ceiling, 4 the floor, 3 the window, 0 the roof, 5 the heating.
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 1, 1), 700);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 1, 4), 300);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 2, 4), 2500);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 1, 3), 5000);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 2, 3), 1500);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 2, 0), 6000);
    // The page of variant 2: roof 6000 + ceiling due 700 + window due 1500
    // + floor 2500 + boiler 8000 = 18 700.
    std::array<double, 7> werte{};
    // The values go into werte by group, with the total in the last slot. The page prints them
    // with a dot for thousands, so 18700 shows as 18.700.
    const std::string seite = sandetail::Seite(haus, optionen, 0, 2, werte);
    EXPECT_EQ(werte[0], 6000);
    EXPECT_EQ(werte[6], 18700);
    EXPECT_NE(seite.find(">Dach</a></td><td class=\"dataValue\">6.000<"), std::string::npos);
    EXPECT_NE(seite.find("<td class=\"sumName\">Gesamt</td><td class=\"sumValue\">18.700<"), std::string::npos);
    // Heating: a new one its price; the old one kept 0, or the renewal of
    // the old one when it must be renovated.
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 2, 5), 8000);
    // Variant 1 now keeps the old heating, which costs 0 until both states are marked as due for
    // renovation.
    haus.m_aHeizung[1] = haus.m_aHeizung[0];
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 1, 5), 0);
    haus.m_aHeizung[0].SanMuss = 1;
    haus.m_aHeizung[1].SanMuss = 1;
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 0, 1, 5), 2222);
    // KEA and CO2 per m² times the area; the heating's own figures.
    EXPECT_NEAR(Wert(haus, optionen, 1, 1, 2), 0.012345 * 100, 1e-12);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 1, 2, 4), 40 * 50);
    // CO2 is given in t, so the factor 0.001 applies: 6 × 50 × 0.001 = 0.3, and for the wall 25 ×
    // 100 × 0.001 = 2.5.
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 2, 2, 4), 6 * 50 * 0.001);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 2, 1, 2), 25 * 100 * 0.001);
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 1, 2, 5), 3000);
    // The boiler's own 400 becomes 0.4 the same way, with no area.
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 2, 2, 5), 0.4);
    // Savings from the demand records; cost savings with each state's price.
    const DBedarf& b0 = haus.m_aBedarf[0];
    const DBedarf& b1 = haus.m_aBedarf[1];
    EXPECT_GT(b0.Wandsumme, b1.Wandsumme);
    // Energy savings are the difference of the two states' sums times 100. The EXPECT_GT before it
    // ensures this wall difference is positive.
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 3, 1, 2), 100 * (b0.Wandsumme - b1.Wandsumme));
    EXPECT_DOUBLE_EQ(Wert(haus, optionen, 3, 1, 5), 100 * (b0.Heizungsverlust - b1.Heizungsverlust));
    // The window with the solar gain its glazing lets in less, at the mean
    // share of the gains the two states use.
    const double nutzung = (b0.Fenstergewinnnutzbarsumme / b0.Fenstergewinnsumme +
                            b1.Fenstergewinnnutzbarsumme / b1.Fenstergewinnsumme) / 2;
    // The window's loss reduction is lowered by its lost gains, weighted by the mean of the two
    // states' usable shares.
    EXPECT_NEAR(Wert(haus, optionen, 3, 1, 3),
                100 * (b0.Fensterverlustsumme - b1.Fensterverlustsumme -
                       nutzung * (b0.Fenstergewinnsumme - b1.Fenstergewinnsumme)),
                1e-9);
    // Another fuel: the envelope at the mean price of the two.
    haus.m_aHeizung[1].Brennstoff = BrennstoffOel;
    // With different fuels in the two states, cost savings use the mean of 0.08 and 0.10, that is
    // 0.09, times the energy savings.
    EXPECT_NEAR(Wert(haus, optionen, 4, 1, 3), (0.08 + 0.10) / 2 * Wert(haus, optionen, 3, 1, 3), 1e-9);
    // Outside the ranges: 0.
    EXPECT_EQ(Wert(haus, optionen, 5, 1, 2), 0);
    EXPECT_EQ(Wert(haus, optionen, 0, 1, 6), 0);
    EXPECT_EQ(Wert(haus, optionen, 0, 9, 2), 0);
}

TEST(SanierungsdetailsTest, TablesOfCriteriaGroupsAndTabs)
{
    EXPECT_EQ(sandetail::KriteriumTitel(2), "CO<sub>2</sub>");
    EXPECT_EQ(sandetail::Einheit(2), "t");
    EXPECT_EQ(sandetail::Einheit(4), "EUR/a");
    EXPECT_EQ(sandetail::Einheit(5), "");
    // Tabs by group: the window (group 3) has tab 5 and the floor (group 4) has tab 4, so the two
    // are swapped against group order.
    const std::array<int, 6> tabs{1, 2, 3, 5, 4, 6};
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(sandetail::GruppenTab(g), tabs[static_cast<std::size_t>(g)]) << g;
    EXPECT_EQ(sandetail::GruppenFarbe(3), 0x00f0f0u);
}

// ----- the memory stream -------------------------------------------------------------------

TEST(CMemStreamTest, ReadWriteSeekAndSizeFollowTheStreamRules)
{
    CMemStream s;
    char ziel[100] = {};
    std::uint32_t n = 99;
    // A new stream has no buffer, so reading fails.
    EXPECT_EQ(s.Read(ziel, 10, &n), CMemStream::E_FAIL); // no buffer
    const char zehn[] = "0123456789";
    EXPECT_EQ(s.Write(zehn, 10, &n), CMemStream::S_OK);
    EXPECT_EQ(n, 10u);
    // The count pointer may be null.
    EXPECT_EQ(s.Write("abcde", 5, nullptr), CMemStream::S_OK);
    EXPECT_EQ(s.Size(), 15u);
    std::uint64_t pos = 0;
    // Origins 0, 1 and 2 count from the start, the current position and the end: -5 from position
    // 15 gives 10.
    EXPECT_EQ(s.Seek(0, 0, &pos), CMemStream::S_OK);
    EXPECT_EQ(s.Read(ziel, 100, &n), CMemStream::S_OK);
    EXPECT_EQ(n, 15u);
    EXPECT_EQ(std::string(ziel, 15), "0123456789abcde");
    // A read at the end succeeds with 0 bytes.
    EXPECT_EQ(s.Read(ziel, 100, &n), CMemStream::S_OK);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(s.Read(nullptr, 1, &n), CMemStream::E_FAIL);

    EXPECT_EQ(s.Seek(-5, 1, &pos), CMemStream::S_OK);
    EXPECT_EQ(pos, 10u);
    EXPECT_EQ(s.Seek(0, 2, &pos), CMemStream::S_OK);
    EXPECT_EQ(pos, 15u);
    s.Seek(3, 0, nullptr);
    // Position 16 lies past the 15 bytes, -1 before the start, and INT64_MIN from position 3 out
    // of any range. Each of these fails and leaves the position at 3.
    EXPECT_EQ(s.Seek(16, 0, &pos), CMemStream::E_FAIL);
    EXPECT_EQ(s.Seek(-1, 0, &pos), CMemStream::E_FAIL);
    EXPECT_EQ(s.Seek(INT64_MIN, 1, &pos), CMemStream::E_FAIL);
    EXPECT_EQ(s.Position(), 3u);

    // Writing in the middle overwrites; passing the end grows the stream.
    s.Seek(13, 0, nullptr);
    // From position 13, "de" is overwritten and one byte is added: 13 + 3 = 16.
    EXPECT_EQ(s.Write("XYZ", 3, nullptr), CMemStream::S_OK);
    EXPECT_EQ(s.Size(), 16u);
    s.Seek(0, 0, nullptr);
    s.Read(ziel, 100, &n);
    EXPECT_EQ(std::string(ziel, n), "0123456789abcXYZ");

    // Shrinking below the position pulls the position from 16 back to the new end at 8.
    EXPECT_EQ(s.SetSize(8), CMemStream::S_OK);
    EXPECT_EQ(s.Position(), 8u);
    EXPECT_EQ(s.Size(), 8u);
    s.Seek(0, 0, nullptr);
    s.Read(ziel, 100, &n);
    EXPECT_EQ(std::string(ziel, n), "01234567");
    // Size 0 drops the buffer, so a read fails as on a new stream.
    EXPECT_EQ(s.SetSize(0), CMemStream::S_OK);
    EXPECT_FALSE(s.HatPuffer());
    EXPECT_EQ(s.Position(), 0u);
    EXPECT_EQ(s.Read(ziel, 1, &n), CMemStream::E_FAIL);
}

TEST(CMemStreamTest, AnOstreamWritesThroughTheAdapter)
{
    CMemStream s;
    {
        // The adapter and ostream end with the inner scope, and the size is checked only after it
        // closes.
        CMemStreamBuf puffer(s);
        std::ostream aus(&puffer);
        aus << "Seite " << 42 << '!';
        for (int i = 0; i < 1000; ++i)
            aus << 'x';
    }
    // "Seite 42!" has 9 characters, plus the 1000 x's, for 1009 bytes.
    EXPECT_EQ(s.Size(), 1009u);
    s.Seek(0, 0, nullptr);
    char anfang[9] = {};
    std::uint32_t n = 0;
    s.Read(anfang, 9, &n);
    EXPECT_EQ(std::string(anfang, 9), "Seite 42!");
}

} // namespace
} // namespace zeva
