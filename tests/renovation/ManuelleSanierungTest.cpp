// The window-free rules of the manual measure pages: row texts, a chosen row
// on a component, µ of a layer text, the layer text of the user's own
// measure, the same-as-existing test and the Glaser layer source.
#include "SanierungsTestDaten.h"

#include "model/SchichtUWert.h"
#include "model/Zahlentext.h"
#include "renovation/ManuelleSanierung.h"
#include "results/CGlaser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zeva::test {
namespace {

DSchicht Schicht(const std::string& name, double dicke, double lambda = 0.5, double mu = 10)
{
    DSchicht s;
    s.Name = name;
    s.Dicke = dicke;
    s.Lambda = lambda;
    s.Mu = mu;
    return s;
}

TEST(ManuelleSanierung, RowTextsNumberMarkAndValues)
{
    EXPECT_EQ(Zeilennummer(8, false), "  9");
    EXPECT_EQ(Zeilennummer(9, false), " 10");
    EXPECT_EQ(Zeilennummer(2, true), "  3 ##");
    EXPECT_EQ(Zeilennummer(99, false), " 100");

    DSWand m;
    m.Name = "Mineralwolle";
    m.kWert = 0.25;
    m.Preis = 574.999;
    m.Tauwassermenge = 0.1;
    auto texte = Zeilentexte(2, "W3", "Aussenwand", &m, true);
    EXPECT_EQ(texte[0], "  3 ##");
    EXPECT_EQ(texte[1], "W3");
    EXPECT_EQ(texte[2], "Aussenwand");
    EXPECT_EQ(texte[3], "Mineralwolle");
    EXPECT_EQ(texte[4], "0,250");
    EXPECT_EQ(texte[5], "575");
    // A group without a Glaser check never shows the mark.
    EXPECT_EQ(Zeilentexte(2, "D3", "Decke", &m, false)[0], "  3");
    // The price in whole euros, as the variant's total counts it: 12,5 m²
    // at 130,60 EUR/m² are 1.633 EUR, never 1632,5.
    m.Preis = 12.5 * 130.6;
    EXPECT_EQ(Zeilentexte(0, "", "", &m, true)[5], "1.633");
    // Money has no bound on its digits.
    m.Preis = 1e12;
    EXPECT_EQ(Zeilentexte(0, "", "", &m, true)[5], "1.000.000.000.000");
    // The U-value as every list, field and page shows it: three decimals,
    // whatever digits the measure's computation left.
    const struct {
        double u;
        const char* text;
    } uWerte[] = {{0.2499875, "0,250"}, {0.18120000000000003, "0,181"}, {1.0 / 3, "0,333"}, {0.0449, "0,045"},
                  {2.6, "2,600"}, {0, "0,000"}, {-1, ""}};
    for (const auto& f : uWerte) {
        m.kWert = f.u;
        EXPECT_EQ(Zeilentexte(0, "", "", &m, true)[4], f.text) << f.u;
        EXPECT_EQ(Zeilentexte(0, "", "", &m, true)[4], UWerttext(f.u)) << f.u;
    }
    // An empty slot shows no figures, as a missing one.
    const DSWand leer;
    EXPECT_EQ(Zeilentexte(0, "W1", "Wand", &leer, true), Zeilentexte(0, "W1", "Wand", nullptr, true));
    // A missing slot: the component alone.
    texte = Zeilentexte(0, "W1", "Wand", nullptr, true);
    EXPECT_EQ(texte[0], "  1");
    EXPECT_EQ(texte[3], "");
}

SanZeileOpaque Zeile(int innen, int zwischen, int aussen, double k = 0.04, double d = 0.06)
{
    SanZeileOpaque z;
    z.Name = "Daemmung";
    z.Langtext = "Lang";
    z.Innen = innen;
    z.Zwischen = zwischen;
    z.Aussen = aussen;
    z.Schichten = "Daemmung/ -1/ 0,06/ 0,0024/ 1";
    z.kWert = k;
    z.Dicke = d;
    z.Lebensdauer = 40;
    z.KEA = 5;
    z.CO2 = 2;
    z.Bitmappfad = "neu.bmp";
    z.Zusatzkosten = 20;
    z.Sowiesokosten = 10;
    z.Zusatzkostenfix = 150;
    z.Sowiesokostenfix = 50;
    return z;
}

TEST(ManuelleSanierung, ChosenRowGivesPriceUseFlagsAndCoreFill)
{
    DWand wand;
    wand.Flaeche = 12.5;
    wand.Schicht = 0;
    DSWand m;
    m.Tauwassermenge = 0.7;
    m.Bitmappfad = "alt.bmp";
    m.MoeglichAussen = 1;

    // Inside and outside, used inside; the wall page sets only that flag.
    // The browse dialog's price of the use: 20 + 10 EUR/m² and 150 + 50 EUR.
    WendeAuswahlAn(m, Zeile(1, 0, 1), DSBauteilOpaque::Innen, wand.Flaeche, wand.Schicht, wand.m_Schichtaufbau, true);
    EXPECT_DOUBLE_EQ(m.Preis, 575);
    EXPECT_DOUBLE_EQ(m.Preisfix, 200);
    EXPECT_DOUBLE_EQ(m.PreisProQm, 30);
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::Innen);
    EXPECT_EQ(m.MoeglichInnen, 1);
    EXPECT_EQ(m.MoeglichAussen, 1) << "kept from before";
    EXPECT_EQ(m.MoeglichZwischen, 0);
    EXPECT_EQ(m.Tauwassermenge, 0.7);
    EXPECT_EQ(m.Bitmappfad, "alt.bmp");
    EXPECT_EQ(m.Name, "Daemmung");
    EXPECT_EQ(m.Kea, 5);
    EXPECT_EQ(m.Co2, 2);

    // The other pages take the row's flags.
    DSWand n;
    WendeAuswahlAn(n, Zeile(1, 0, 1), DSBauteilOpaque::Aussen, 10, 0, wand.m_Schichtaufbau, false);
    EXPECT_EQ(n.Verwendung, DSBauteilOpaque::Aussen);
    EXPECT_EQ(n.MoeglichInnen, 1);
    EXPECT_EQ(n.MoeglichAussen, 1);
    EXPECT_EQ(n.MoeglichZwischen, 0);
    EXPECT_DOUBLE_EQ(n.Preis, 30 * 10 + 200);

    // Core fill on an unlayered wall: the row's own values, the additional
    // costs alone.
    WendeAuswahlAn(m, Zeile(0, 1, 0), DSBauteilOpaque::Zwischen, wand.Flaeche, wand.Schicht, wand.m_Schichtaufbau,
                   true);
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::Zwischen);
    EXPECT_DOUBLE_EQ(m.Preis, 20 * 12.5 + 150);
    EXPECT_DOUBLE_EQ(m.Dicke, 0.06);
    EXPECT_DOUBLE_EQ(m.kWert, 0.04);

    // Over air layers 0.02 + 0.03; other spellings are no air layer.
    wand.Schicht = 1;
    wand.m_Schichtaufbau.Add(Schicht("Luftschicht", 0.02));
    wand.m_Schichtaufbau.Add(Schicht("Ziegel", 0.24));
    wand.m_Schichtaufbau.Add(Schicht("Luftschicht", 0.03));
    wand.m_Schichtaufbau.Add(Schicht("luftschicht", 0.5));
    wand.m_Schichtaufbau.Add(Schicht("Luftschicht ", 0.5));
    EXPECT_DOUBLE_EQ(Luftschichtdicke(wand.m_Schichtaufbau), 0.05);
    WendeAuswahlAn(m, Zeile(0, 1, 0), DSBauteilOpaque::Zwischen, wand.Flaeche, wand.Schicht, wand.m_Schichtaufbau,
                   true);
    EXPECT_DOUBLE_EQ(m.Dicke, 0.05);
    EXPECT_NEAR(m.kWert, 0.048, 1e-12);

    // A row made for inside and core fill, used as a core fill (the wall
    // allows no inside work): priced as a fill, 20 EUR/m² and 150 EUR, not
    // as inside work at 30 EUR/m² and 200 EUR (575 EUR).
    WendeAuswahlAn(m, Zeile(1, 1, 0), DSBauteilOpaque::Zwischen, wand.Flaeche, wand.Schicht, wand.m_Schichtaufbau,
                   true);
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::Zwischen);
    EXPECT_DOUBLE_EQ(m.Preis, 400);
    EXPECT_DOUBLE_EQ(m.PreisProQm, 20);
    EXPECT_DOUBLE_EQ(m.Preisfix, 150);
    EXPECT_DOUBLE_EQ(m.Dicke, 0.05);

    // The row used outside on the same wall is no fill there: the row's own
    // thickness and U-value.
    WendeAuswahlAn(m, Zeile(0, 1, 1), DSBauteilOpaque::Aussen, wand.Flaeche, wand.Schicht, wand.m_Schichtaufbau,
                   true);
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::Aussen);
    EXPECT_DOUBLE_EQ(m.Dicke, 0.06);
    EXPECT_DOUBLE_EQ(m.kWert, 0.04);

    // No use keeps the use it had, at no price.
    m.Verwendung = DSBauteilOpaque::Innen;
    WendeAuswahlAn(m, Zeile(0, 0, 0), DSBauteilOpaque::Keine, wand.Flaeche, wand.Schicht, wand.m_Schichtaufbau,
                   false);
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::Innen);
    EXPECT_DOUBLE_EQ(m.Preis, 0);
}

// The layers of a measure go to the side of the build-up where it is used:
// a text written for one side moves to the other when it has no layer
// there, keeping each layer's distance from the existing ones.
TEST(ManuelleSanierung, LayersGoWhereTheMeasureIsUsed)
{
    struct Fall {
        std::vector<int> codes;
        std::int32_t verwendung;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {{12, 11}, DSBauteilOpaque::Aussen, {-2, -1}},
        {{12, 11}, DSBauteilOpaque::Innen, {12, 11}},
        {{-2, -1}, DSBauteilOpaque::Innen, {12, 11}},
        {{-2, -1}, DSBauteilOpaque::Aussen, {-2, -1}},
        {{0}, DSBauteilOpaque::Aussen, {-1}},
        {{0}, DSBauteilOpaque::Innen, {11}},
        {{0}, DSBauteilOpaque::Zwischen, {0}},
        {{12, 11}, DSBauteilOpaque::Zwischen, {12, 0}},
        {{-2, -1}, DSBauteilOpaque::Zwischen, {-2, 0}},
        {{11, -1}, DSBauteilOpaque::Aussen, {11, -1}}, // a layer outside already: as written
        {{9, 1}, DSBauteilOpaque::Aussen, {9, 1}},
        {{11}, DSBauteilOpaque::Keine, {11}},
    };
    for (const Fall& f : faelle) {
        std::vector<SanierungsSchicht> schichten;
        for (int c : f.codes) {
            // Piece by piece: GCC 12 warns falsely on "S" + std::to_string(c).
            std::string name = "S";
            name += std::to_string(c);
            schichten.push_back({name, c, 0.01, 0.04, 5});
        }
        const std::vector<SanierungsSchicht> am = SchichtenAmOrt(schichten, f.verwendung);
        std::vector<int> codes;
        for (std::size_t i = 0; i < am.size(); ++i) {
            codes.push_back(am[i].Position);
            EXPECT_EQ(am[i].Name, schichten[i].Name);
        }
        EXPECT_EQ(codes, f.erwartet) << f.verwendung << " " << ::testing::PrintToString(f.codes);
    }
}

TEST(ManuelleSanierung, MuOfAMeasureIsWhatTheGlaserCheckReads)
{
    // The measures of the delivered data base with a PE foil: foil, board,
    // mineral wool. Their µ is that of one layer of their thickness with the
    // same sd: (100 000 · 0,0002 + 4 · 0,0125 + 1 · d) / (0,0127 + d), never
    // the wool's 1 that ends the text.
    const std::string folie = "PE-Folie/ 12/ 0,0002/ 0,33/ 100000;Gipskartonplatte/ 13/ 0,0125/ 0,25/ 4;";
    const struct {
        std::string text;
        double mu;
    } faelle[] = {
        {"Mineralwolle/ -1/ 0,12/ 0,036/ 1,0", 1},
        {"Wolle/ 11/ 0,1/ 0,04/ 12,50", 12.5},
        {"EPS/ -1/ 0.1/ 0.04/ 40", 40},
        {"", 0},
        {"ohneBlank", 0},
        {"Wolle/ 11/ 0,1/ 0,04/ x", 0},
        {"20", 0},
        {folie + "Mineralwolle WLS 035/ 11/ 0,12/ 0,035/ 1", 20.17 / 0.1327},
        {folie + "Mineralwolle WLS 035/ 11/ 0,2/ 0,035/ 1", 20.25 / 0.2127},
        {"PE-Folie/ 12/ 0,0002/ 0,33/ 100000", 100000},
        {"EPS/ -1/ 0,1/ 0,04/ 40;; ", 40},
        {"Folie/ 12/ 0/ 0,33/ 100000;Folie/ 12/ 0/ 0,33/ 50000", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_NEAR(MuAusSchichten(f.text), f.mu, 1e-9 * f.mu);
        // The Glaser check reads the same layers: their sd add up to the
        // measure's thickness times the µ shown.
        CGlaser g;
        g.LeseSchichttext(f.text);
        double sd = 0;
        double d = 0;
        for (const SanierungsSchicht& s : g.SanierungsSchichten()) {
            sd += s.Mu * s.Dicke;
            d += s.Dicke;
        }
        if (d > 0) {
            EXPECT_NEAR(MuAusSchichten(f.text) * d, sd, 1e-9 * sd);
        }
    }
}

TEST(ManuelleSanierung, GlaserCheckOfAMeasureWithAFoilCountsTheFoil)
{
    // A pitched roof of rafters and tiles behind its rear ventilation; the
    // measure puts a PE foil and a board inside and fills the rafters with
    // wool. The check sees the foil with sd = 100 000 · 0,0002 m = 20 m.
    DSteildach dach;
    dach.m_Schichtaufbau.Add(Schicht("Sparren", 0.12, 0.13, 40));
    dach.m_Schichtaufbau.Add(Schicht("Hinterlüftung", 0.03, 0, 1));
    dach.m_Schichtaufbau.Add(Schicht("Ziegel", 0.02, 1, 40));
    CSteildachSanPaar paar;
    paar.SetzeBauteil(dach);
    CGlaser g;
    g.SetzeSchichtquelle(&paar);
    g.LeseSchichttext("PE-Folie/ 12/ 0,0002/ 0,33/ 100000;Gipskartonplatte/ 13/ 0,0125/ 0,25/ 4;"
                      "Mineralwolle WLS 035/ 11/ 0,12/ 0,035/ 1");
    g.Berechne();
    ASSERT_NE(g.Urteil(), GlaserUrteil::NichtBerechenbar) << g.Grund();
    const auto& namen = g.Schichtnamen();
    const auto folie = std::find(namen.begin(), namen.end(), "PE-Folie");
    ASSERT_NE(folie, namen.end());
    EXPECT_NEAR(g.Sd()[static_cast<std::size_t>(folie - namen.begin())], 20, 1e-9);
    EXPECT_GT(g.SdSumme(), 20);
    EXPECT_EQ(g.Urteil(), GlaserUrteil::KeinTauwasser) << "a vapour barrier inside keeps the roof dry";
}

TEST(ManuelleSanierung, OwnMeasureLayerText)
{
    EXPECT_EQ(EigeneSchichten("Mineralwolle", 1, 12, 0.3, 1), "Mineralwolle/ -1/ 0,12/ 0,036/ 1,0");
    EXPECT_EQ(EigeneSchichten("Wolle", 0, 10, 0.4, 12.5), "Wolle/ 11/ 0,1/ 0,04/ 12,50");
    EXPECT_EQ(EigeneSchichten("Wolle", 2, 10, 0.4, 1), "Wolle/ 0/ 0,1/ 0,04/ 1,0");
    EXPECT_EQ(EigeneSchichten("Wolle", -1, 10, 0.4, 1), "Wolle/ 0/ 0,1/ 0,04/ 1,0");
    // The Glaser reader takes the text back as one outside layer.
    CGlaser g;
    g.LeseSchichttext(EigeneSchichten("Mineralwolle", 1, 12, 0.3, 1));
    ASSERT_EQ(g.SanierungsSchichten().size(), 1u);
    EXPECT_EQ(g.SanierungsSchichten()[0].Position, -1);
    EXPECT_DOUBLE_EQ(g.SanierungsSchichten()[0].Dicke, 0.12);
    EXPECT_DOUBLE_EQ(g.SanierungsSchichten()[0].Lambda, 0.036);
    EXPECT_DOUBLE_EQ(g.SanierungsSchichten()[0].Mu, 1);
}

TEST(ManuelleSanierung, SameAsExistingGroupByGroup)
{
    Haus h;
    ReferenzHausMitKessel(h);
    h.m_aFlachdach.Add(Opak<DFlachdach>(20, 0.5));
    h.m_aSteildach.Add(Opak<DSteildach>(20, 0.5));
    const DOptionen o = Optionen(0, 0);
    ASSERT_EQ(h.NeueVariante(true, o), 1);
    EXPECT_TRUE(IstWieBestand(h, 1));

    auto pruefe = [&](auto& massnahme, auto aendere) {
        const auto alt = massnahme;
        aendere(massnahme);
        EXPECT_FALSE(IstWieBestand(h, 1));
        massnahme = alt;
        EXPECT_TRUE(IstWieBestand(h, 1));
    };
    pruefe(h.m_aWand[0].m_aSan[1], [](auto& m) { m.Name = "x"; });
    pruefe(h.m_aWand[0].m_aSan[1], [](auto& m) { m.Preis = 1e-9; });
    pruefe(h.m_aBoden[0].m_aSan[1], [](auto& m) { m.Name = "x"; });
    pruefe(h.m_aDecke[0].m_aSan[1], [](auto& m) { m.Preis = 5; });
    pruefe(h.m_aFlachdach[0].m_aSan[1], [](auto& m) { m.Name = "x"; });
    pruefe(h.m_aSteildach[0].m_aSan[1], [](auto& m) { m.Name = "x"; });
    pruefe(h.m_aFenster[0].m_aSan[1], [](auto& m) { m.kWertGlas = 0.7; });
    pruefe(h.m_aFenster[0].m_aSan[1], [](auto& m) { m.kWertRahmen = 0.7; });
    pruefe(h.m_aHeizung[1], [](auto& m) { m.Name = "Neu"; });
    pruefe(h.m_aHeizung[1], [](auto& m) { m.Jahresnutzungsgrad += 1e-9; });
    // The opaque test compares name and price only.
    h.m_aWand[0].m_aSan[1].kWert = 0.2;
    EXPECT_TRUE(IstWieBestand(h, 1));
    h.m_aHeizung[1].Jahresnutzungsgrad += 1e-14;
    EXPECT_TRUE(IstWieBestand(h, 1));
}

TEST(ManuelleSanierung, RecordPairPlacesTheMeasureLayers)
{
    DWand wand;
    wand.m_Schichtaufbau.Add(Schicht("Putz", 0.015, 0.7, 15));
    wand.m_Schichtaufbau.Add(Schicht("Ziegel", 0.3, 0.8, 10));
    CWandSanPaar paar;
    paar.SetzeBauteil(wand);
    EXPECT_TRUE(paar.HoleSchichtaufbau().empty()) << "until the measure is placed";
    SanierungsSchicht aussen{"EPS", -1, 0.1, 0.04, 40};
    SanierungsSchicht innen{"Platte", 11, 0.05, 0.04, 5};
    SanierungsSchicht kern{"Fuellung", 0, 0.05, 0.04, 5};
    paar.UebernehmeSanierungsschichten({aussen, innen, kern});
    const auto aufbau = paar.HoleSchichtaufbau();
    ASSERT_EQ(aufbau.size(), 4u);
    EXPECT_EQ(aufbau[0].Name, "Platte");
    EXPECT_EQ(aufbau[1].Name, "Putz");
    EXPECT_EQ(aufbau[2].Name, "Ziegel");
    EXPECT_EQ(aufbau[3].Name, "EPS");
    EXPECT_DOUBLE_EQ(aufbau[3].Lambda, 0.04);
    EXPECT_DOUBLE_EQ(aufbau[3].Mu, 40);
    EXPECT_EQ(wand.m_Schichtaufbau.size(), 2u);
}

// An insulation on the rafters of a rear-ventilated roof lies under the new
// ventilated covering, inside the layers that count for heat and vapour: the
// Glaser check sees the roof the balance counts. The roof of 1969 to 1983 of
// the data base (plasterboard, 6 cm mineral wool, air, rear ventilation,
// tiles; U 0,5576) with "Aufsparrendämmung PUR 10 cm": by hand (tangent
// construction over the sampled saturation curve) 0,0151 kg/m² of
// condensate in the insulation in winter, which dries out in summer; U
// 0,1678, as the balance's U-value with the measure.
TEST(ManuelleSanierung, AnOutsideMeasureOnARearVentilatedRoofLiesUnderTheCovering)
{
    DSteildach dach = HinterlueftetesSparrendach();
    ASSERT_DOUBLE_EQ(BerechneSchichtUWert(dach.m_Schichtaufbau, 1).UWert, dach.kWert);

    SanZeileOpaque zeile;
    zeile.Name = "Aufsparrendämmung PUR 10 cm";
    zeile.Aussen = 1;
    zeile.Schichten = "PUR WLS 024/ -1/ 0,1/ 0,024/ 40";
    zeile.kWert = 0.24;
    zeile.Dicke = 0.1;
    dach.m_aSan.SetSize(2);
    ASSERT_TRUE(dach.SetzeSanierung(1, zeile));
    const DSSteildach& m = dach.m_aSan[1];
    ASSERT_EQ(m.Verwendung, DSBauteilOpaque::Aussen);

    CSteildachSanPaar paar;
    paar.SetzeBauteil(dach, m.Verwendung);
    CGlaser glaser;
    glaser.SetzeSchichtquelle(&paar);
    glaser.LeseSchichttext(m.Schichten);
    std::vector<std::string> namen;
    for (const GlaserSchicht& s : paar.HoleSchichtaufbau())
        namen.push_back(s.Name);
    EXPECT_EQ(namen, (std::vector<std::string>{"Gipskartonplatte", "Mineralwolle WLG 045", "Luftschicht",
                                               "PUR WLS 024", "Hinterlüftung", "Dachziegel"}));

    EXPECT_TRUE(glaser.Berechne()) << "a little condensate in the insulation";
    EXPECT_TRUE(glaser.Hinterlueftet());
    EXPECT_NEAR(glaser.Kondensat(), 0.0151, 0.0005);
    EXPECT_GT(glaser.Verdunstung(), glaser.Kondensat());
    EXPECT_EQ(glaser.Ergebnis(), 0) << "dries out: the roof is sound";
    EXPECT_NEAR(glaser.q() / 30, Haus::UWertMitMassnahme(dach.kWert, m, 1), 1e-4);
    EXPECT_NEAR(glaser.q() / 30, 0.1678, 1e-4);
}

} // namespace
} // namespace zeva::test
