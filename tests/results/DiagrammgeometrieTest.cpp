// The geometry of the charts: the energy-flow polygons on screen and on
// paper, the axis maximum of the bars, the monthly layout, the Glaser
// mappings and greys, and the German numbers the charts carry.
#include "results/Diagrammgeometrie.h"

#include "model/DBedarf.h"
#include "model/Energiebilanz.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"
#include "results/ReportTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <limits>
#include <map>
#include <vector>

namespace zeva::diagramm {
namespace {

const Bereich Bildschirm{0, 0, 1000, 1000};
const Bereich Papier{100, -400, 1850, -1500};

template <std::size_t N>
void ErwarteEcken(const std::array<Ecke, N>& ist, const std::vector<Ecke>& soll, const char* was)
{
    ASSERT_EQ(soll.size(), N) << was;
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(ist[i], soll[i]) << was << " vertex " << i + 1 << ": (" << ist[i].x << ", " << ist[i].y << ")";
}

TEST(Sankey, HouseAndHeatingEntryOnScreenAndOnPaper)
{
    Anteile a;
    a.fH = 0.5;
    for (const auto& [b, haus, eins, zwei] :
         {std::tuple{Bildschirm, std::vector<Ecke>{{292, 259}, {669, 259}, {669, 835}, {292, 835}}, Ecke{277, 717},
                     Ecke{254, 657}},
          std::tuple{Papier, std::vector<Ecke>{{640, -788}, {1337, -788}, {1337, -1652}, {640, -1652}},
                     Ecke{612, -1475}, Ecke{569, -1385}}}) {
        const SankeyPolygone p = SankeyEcken(b, a, false);
        ErwarteEcken(p.Haus, haus, "house");
        EXPECT_EQ(p.Zufuhr[0], eins);
        EXPECT_EQ(p.Zufuhr[1], zwei);
        EXPECT_EQ(p.Zufuhr[16], p.Zufuhr[0]) << "the supply band closes";
    }
}

// Every vertex of one case with all shares given, computed by hand from the
// tables (truncation at every marked step). The internal gains' band ends
// at its own thickness, y8 − 2·k·H·fI (vertices 12 and 13).
TEST(Sankey, EveryVertexOfAHandComputedCase)
{
    Anteile a;
    a.fH = 0.6, a.fS = 0.25, a.fI = 0.15;
    a.fR = 0.2, a.fWa = 0.3, a.fWi = 0.15, a.fV = 0.2, a.fB = 0.1, a.fQ = 0.05;
    a.Zeichenbar = true;
    {
        const SankeyPolygone p = SankeyEcken(Bildschirm, a, true);
        ErwarteEcken(p.Zufuhr,
                     {{277, 705}, {254, 633}, {380, 633}, {457, 556}, {547, 556}, {254, 556}, {277, 526}, {254, 496},
                      {332, 496}, {310, 496}, {332, 478}, {310, 460}, {567, 460}, {508, 696}, {430, 773}, {254, 777},
                      {277, 705}},
                     "screen supply");
        ErwarteEcken(p.Verluste,
                     {{567, 455}, {567, 202}, {731, 202}, {754, 226}, {731, 250}, {615, 250}, {615, 499}, {615, 499},
                      {674, 439}, {731, 439}, {754, 474}, {731, 509}, {698, 509}, {638, 568}, {615, 568}, {731, 568},
                      {754, 585}, {731, 602}, {615, 602}, {631, 602}, {690, 661}, {731, 661}, {754, 684}, {731, 707},
                      {674, 707}, {614, 647}, {615, 647}, {615, 833}, {731, 833}, {754, 844}, {731, 855}, {591, 855},
                      {591, 696}, {508, 696}, {525, 455}, {525, 223}, {530, 203}, {537, 223}, {537, 455}, {567, 455}},
                     "screen losses");
    }
    {
        // On paper the same shape runs down the page.
        const SankeyPolygone p = SankeyEcken(Papier, a, true);
        ErwarteEcken(p.Zufuhr,
                     {{612, -1457}, {569, -1349}, {830, -1349}, {946, -1233}, {1113, -1233}, {569, -1233}, {612, -1188},
                      {569, -1143}, {714, -1143}, {673, -1143}, {714, -1116}, {673, -1089}, {1165, -1089}, {1039, -1444},
                      {922, -1560}, {569, -1565}, {612, -1457}},
                     "paper supply");
        ErwarteEcken(p.Verluste,
                     {{1165, -1082}, {1165, -703},  {1452, -703},  {1494, -739},  {1452, -775},  {1237, -775},
                      {1237, -1149}, {1237, -1149}, {1326, -1059}, {1452, -1059}, {1494, -1112}, {1452, -1165},
                      {1371, -1165}, {1281, -1254}, {1237, -1254}, {1452, -1254}, {1494, -1280}, {1452, -1306},
                      {1237, -1306}, {1267, -1306}, {1356, -1395}, {1452, -1395}, {1494, -1430}, {1452, -1465},
                      {1326, -1465}, {1236, -1375}, {1237, -1375}, {1237, -1649}, {1452, -1649}, {1494, -1666},
                      {1452, -1683}, {1201, -1683}, {1201, -1444}, {1039, -1444}, {1092, -1082}, {1092, -734},
                      {1100, -704},  {1110, -734},  {1110, -1082}, {1165, -1082}},
                     "paper losses");
    }
}

TEST(Sankey, NoHeatingLossArrowCollapsesOntoTheHouseEdge)
{
    Anteile a;
    a.fH = 0.6, a.fS = 0.25, a.fI = 0.15, a.fR = 0.2, a.fWa = 0.3, a.fWi = 0.15, a.fV = 0.25, a.fB = 0.1;
    for (const Bereich& b : {Bildschirm, Papier}) {
        const SankeyPolygone p = SankeyEcken(b, a, false);
        for (int i = 34; i <= 38; ++i)
            EXPECT_EQ(p.Verluste[static_cast<std::size_t>(i)], (Ecke{b.X(0.508), b.Y(0.455)})) << "vertex " << i + 1;
        // Nor does a tenth not counted come in.
        for (const Ecke& e : p.NichtAngerechnet)
            EXPECT_EQ(e, (Ecke{b.X(0.508), b.Y(0.455)}));
    }
}

TEST(Sankey, FlowsTotalsAndShares)
{
    DBedarf d;
    d.ElektrizitaetNutzbar = 10, d.PersonenNutzbar = 5, d.Fenstergewinnnutzbarsumme = 25;
    d.Brennstoffenergiebedarf = 160;
    d.Flachdachsumme = 4, d.Steildachsumme = 6, d.Deckesumme = 10;
    d.Wandsumme = 60, d.Fensterverlustsumme = 30, d.Lueftung = 50, d.Bodensumme = 20;
    d.Heizungsverlust = -10;
    Energiefluesse e = Energiefluesse::Aus(BilanzNachVerfahren(d, BerechnungEnEV));
    EXPECT_DOUBLE_EQ(e.Zufuhr(), 200);
    // A heating gain is no loss.
    EXPECT_DOUBLE_EQ(e.Verlust(), 180);
    Anteile a = Anteile::Aus(e);
    EXPECT_TRUE(a.Zeichenbar);
    EXPECT_DOUBLE_EQ(a.fH, 0.8);
    EXPECT_DOUBLE_EQ(a.fR, 20.0 / 180);
    EXPECT_DOUBLE_EQ(a.fQ, -10.0 / 180) << "signed";

    // A house without any flow has nothing to share out.
    for (const Energiefluesse& leer : {Energiefluesse{}, Energiefluesse{0, 0, 0, 1, 0, 0, 0, 0, 0},
                                       Energiefluesse{1, 0, 0, 0, 0, 0, 0, 0, -5}}) {
        const Anteile n = Anteile::Aus(leer);
        EXPECT_FALSE(n.Zeichenbar);
        EXPECT_EQ(n.fH, 0);
        EXPECT_EQ(n.fR, 0);
    }
}

// The Sankey's boxes: every flow and total as the balance page shows a
// figure, rounded alone, so that a figure printed on the page and in the
// chart reads the same in both; no part is bent to make the parts add up
// to a rounded total (the wall's 118,4 is 118 here as on the page, never
// the 119 that would make 300).
TEST(Sankey, EveryFigureReadsAsTheBalancePageShowsIt)
{
    struct Fall {
        const char* was;
        Energiefluesse e;
        std::vector<std::string> zufuhr;  // total, internal, solar, heating
        std::vector<std::string> verlust; // total, roof, walls, windows, ventilation, floor, heating
    };
    const Fall faelle[] = {
        {"parts that rounded alone miss the total",
         {40.4, 40.4, 219.2, 60.4, 118.4, 60.4, 30.4, 30.4, 0},
         {"300", "40,4", "40,4", "219"},
         {"300", "60,4", "118", "60,4", "30,4", "30,4", "0,00"}},
        {"a heating that loses",
         {40.48, 40.46, 150.44, 60.45, 70.44, 50.43, 30.42, 10.41, 9.23},
         {"231", "40,5", "40,5", "150"},
         {"231", "60,5", "70,4", "50,4", "30,4", "10,4", "9,23"}},
        {"a condensing heating that gains",
         {10, 10, 78, 30, 30, 20, 14, 10.26, -6.26},
         {"98,0", "10,0", "10,0", "78,0"},
         {"104", "30,0", "30,0", "20,0", "14,0", "10,3", "-6,26"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const SankeyTexte t = SankeyTexte::Aus(f.e, Anteile::Aus(f.e));
        EXPECT_EQ((std::vector<std::string>{t.Zufuhr, t.Intern, t.Solar, t.Heizenergie}), f.zufuhr);
        EXPECT_EQ((std::vector<std::string>{t.Verlust, t.Dach, t.Waende, t.Fenster, t.Lueftung, t.Boden,
                                            t.Heizungsverlust}),
                  f.verlust);
        for (const auto& [text, wert] : {std::pair{&t.Intern, f.e.Intern}, std::pair{&t.Waende, f.e.Waende},
                                         std::pair{&t.Heizungsverlust, f.e.Heizungsverlust}})
            EXPECT_EQ(*text, Werttext(wert));
    }
}

// The energy flow of the reference house computed by each method, as the
// charts draw it: every flow is the balance page's figure for the method,
// none is below 0, what comes in is what goes out (the annual balance's
// tenth of the losses it does not count named beside its gains and its
// heat demand, which make up the other 0,9), and every band is as thick as
// its share, on screen and on paper.
TEST(Sankey, TheFlowOfEveryMethodIsItsBalance)
{
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95}) {
        SCOPED_TRACE(verfahren);
        Haus h;
        test::ReferenzHausMitKessel(h);
        h.Berechnungsverfahren = verfahren;
        StillerNotifier still;
        h.BerechneBedarf(0, still);
        const Energiebilanz bilanz = BilanzDesZustands(h, 0);
        ASSERT_EQ(KeinEnergiefluss(bilanz), "");
        const Energiefluesse e = Energiefluesse::Aus(bilanz);
        const Anteile a = Anteile::Aus(e);
        ASSERT_TRUE(a.Zeichenbar);
        for (const double fluss : {e.Intern, e.Solar, e.Heizenergie, e.Dach, e.Waende, e.Fenster, e.Lueftung, e.Boden,
                                   e.NichtAngerechnet})
            EXPECT_GE(fluss, 0);
        for (const double anteil : {a.fH, a.fS, a.fI, a.fN, a.fR, a.fWa, a.fWi, a.fV, a.fB})
            EXPECT_GE(anteil, 0);
        EXPECT_GT(e.Intern, 0);
        EXPECT_GT(e.Solar, 0);
        EXPECT_GT(e.Heizenergie, 0);
        // What comes in is what goes out.
        EXPECT_NEAR(e.Zufluss(), e.Verlust(), 1e-9 * e.Verlust());
        EXPECT_NEAR(a.fH + a.fS + a.fI + a.fN, 1, 1e-12);

        // The figures of the page.
        const std::map<std::string, std::string> seite =
            test::Datenzeilen(Bilanzseite(h.m_aBedarf[0], verfahren, 0, h.EndenergieBerechenbar(0)));
        const SankeyTexte t = SankeyTexte::Aus(e, a);
        const bool jaehrlich = verfahren == BerechnungWSVO95;
        // Each box and the page's row of the method (none: not on its page).
        struct Zeile {
            const std::string& text;
            const char* jaehrlich;
            const char* monatlich;
        };
        const Zeile zeilen[] = {
            {t.Intern, "Nutzbare interne Wärmegewinne", "Nutzbare interne Gewinne"},
            {t.Solar, "Nutzbare solare Wärmegewinne", "Nutzbare solare Gewinne"},
            {t.Heizenergie, "Heizwärmebedarf", "Heizenergiebedarf"},
            {t.Dach, "Transmissionswärmeverluste Dach/Decke", nullptr},
            {t.Waende, "Transmissionswärmeverluste Wand", "Wärmeverluste Wand"},
            {t.Fenster, "Transmissionswärmeverluste Fenster", "Wärmeverluste Fenster"},
            {t.Lueftung, "Lüftungswärmeverluste", "Lüftungsverluste"},
            {t.Boden, "Transmissionswärmeverluste Boden", "Wärmeverluste Boden"},
            {t.Heizungsverlust, nullptr, "Verluste im Heizungssystem"},
            // Gains and heat demand make up the 0,9 the ordinance counts.
            {t.Zufuhr, "davon angerechnet (× 0,9)", nullptr},
            {t.Verlust, "Summe der Wärmeverluste", nullptr},
        };
        for (const Zeile& z : zeilen) {
            if (const char* name = jaehrlich ? z.jaehrlich : z.monatlich) {
                EXPECT_EQ(z.text, seite.at(name)) << name;
            }
        }
        if (jaehrlich) {
            // The tenth the ordinance does not count is named beside them.
            EXPECT_NEAR(e.Zufuhr(), 0.9 * e.Verlust(), 1e-9 * e.Verlust());
            EXPECT_NEAR(e.NichtAngerechnet, 0.1 * e.Verlust(), 1e-9 * e.Verlust());
            EXPECT_EQ(t.NichtAngerechnet, Werttext(0.1 * bilanz.Verluste()));
            EXPECT_EQ(e.Heizungsverlust, 0);
        } else {
            EXPECT_EQ(e.NichtAngerechnet, 0);
            EXPECT_GT(e.Heizungsverlust, 0);
        }

        // The bands: each tail as thick as its share, none turned over.
        for (const Bereich& b : {Bildschirm, Papier}) {
            const SankeyPolygone p = SankeyEcken(b, a, e.Heizungsverlust > 0);
            const double k = SankeyK * b.H;
            const auto dicke = [&](int oben, int unten) { return static_cast<double>(unten - oben); };
            // Supply: heating lowest, then solar, then the internal gains.
            EXPECT_NEAR(dicke(p.Zufuhr[1].y, p.Zufuhr[15].y), 2 * k * a.fH, 2);
            EXPECT_NEAR(dicke(p.Zufuhr[7].y, p.Zufuhr[5].y), 2 * k * a.fS, 2);
            EXPECT_NEAR(dicke(p.Zufuhr[10].y, p.Zufuhr[9].y), k * a.fI, 2);
            // Losses: roof, walls, windows, ventilation, floor.
            EXPECT_NEAR(dicke(p.Verluste[1].y, p.Verluste[4].y), 2 * k * a.fR, 2);
            EXPECT_NEAR(dicke(p.Verluste[9].y, p.Verluste[11].y), 2 * k * a.fWa, 2);
            EXPECT_NEAR(dicke(p.Verluste[15].y, p.Verluste[17].y), 2 * k * a.fWi, 2);
            EXPECT_NEAR(dicke(p.Verluste[21].y, p.Verluste[23].y), 2 * k * a.fV, 2);
            EXPECT_NEAR(dicke(p.Verluste[28].y, p.Verluste[30].y), 2 * k * a.fB, 2);
            // The tenth not counted comes in from above, as wide as its share.
            const auto& n = p.NichtAngerechnet;
            EXPECT_NEAR(n[4].x - n[0].x, 2 * SankeyK * std::fabs(b.H) * a.fN, 2);
            if (verfahren == BerechnungWSVO95) {
                EXPECT_EQ(n[0].y, b.Y(0.455)) << "it reaches the house";
                EXPECT_LT(std::fabs(n[1].y - b.Y(0.455 - 0.232)), 2) << "from above";
            }
        }
    }
}

// Every band of the energy flow, where it enters or leaves, is as thick as
// its figure on one scale for what comes in and what goes out: under every
// method, for the existing state and for variants (one that insulates and
// glazes anew, one with a new boiler, one with a room heater that gains by
// condensing), on screen and on paper. What flows in, drawn, is as thick as
// the losses drawn: the annual balance's tenth not counted comes in as a
// band of its own, the internal gains do not run up to it; a heating's gain
// by condensing, which the chart names in its note instead of drawing it,
// is what the supply lacks.
TEST(Sankey, EveryBandIsAsThickAsItsFigureOnOneScale)
{
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95}) {
        SCOPED_TRACE(verfahren);
        DOptionen optionen;
        Haus h;
        test::ReportTestHaus(h, optionen);
        ASSERT_EQ(h.NeueVariante(true, optionen), 3);
        DHeizung raumheizer = test::ReferenzKessel();
        raumheizer.Einzelheiz = 1;
        raumheizer.EtaEinzel = 1.05;
        h.m_aHeizung[3] = raumheizer;
        h.Berechnungsverfahren = verfahren;
        for (int n = 0; n <= h.Varianten; ++n) {
            SCOPED_TRACE(n);
            StillerNotifier still;
            h.BerechneBedarf(n, still);
            const Energiebilanz bilanz = BilanzDesZustands(h, n);
            ASSERT_EQ(KeinEnergiefluss(bilanz), "");
            const Energiefluesse e = Energiefluesse::Aus(bilanz);
            const Anteile a = Anteile::Aus(e);
            ASSERT_TRUE(a.Zeichenbar);
            const double gewinn = std::max(-e.Heizungsverlust, 0.0);
            if (n == 3 && verfahren != BerechnungWSVO95) {
                EXPECT_GT(gewinn, 0) << "the room heater gains";
            }
            // The balance closes: what comes in, with a heating's gain, is
            // what goes out.
            EXPECT_NEAR(e.Zufluss() + gewinn, e.Verlust(), 1e-9 * e.Verlust());

            // A large area as well, where the truncation of each vertex
            // (at most 2 units a band) is small beside the bands.
            for (const Bereich& b : {Bildschirm, Papier, Bereich{0, 0, 10000, 10000}}) {
                const SankeyPolygone p = SankeyEcken(b, a, e.Heizungsverlust > 0);
                const double massstab = 2 * SankeyK * std::fabs(b.H) / std::max(e.Zufluss(), e.Verlust());
                const int s = b.H > 0 ? 1 : -1; // down the screen, up the paper
                const auto& z = p.Zufuhr;
                const auto& v = p.Verluste;
                struct Band {
                    const char* name;
                    int dicke;
                    double wert;
                };
                const Band zu[] = {
                    {"heating", s * (z[15].y - z[1].y), e.Heizenergie},
                    {"solar", s * (z[5].y - z[7].y), e.Solar},
                    {"internal", s * (z[9].y - z[11].y), e.Intern},
                    {"tenth not counted", p.NichtAngerechnet[4].x - p.NichtAngerechnet[0].x, e.NichtAngerechnet},
                };
                const Band ab[] = {
                    {"roof", s * (v[4].y - v[1].y), e.Dach},
                    {"roof leaving the house", v[5].x - v[0].x, e.Dach},
                    {"walls", s * (v[11].y - v[8].y), e.Waende},
                    {"windows", s * (v[17].y - v[14].y), e.Fenster},
                    {"ventilation", s * (v[23].y - v[20].y), e.Lueftung},
                    {"floor", s * (v[30].y - v[27].y), e.Boden},
                    {"heating losses", v[38].x - v[34].x, std::max(e.Heizungsverlust, 0.0)},
                };
                double hinein = 0, hinaus = 0;
                for (const Band& band : zu) {
                    EXPECT_NEAR(band.dicke, massstab * band.wert, 2) << band.name;
                    hinein += band.dicke;
                }
                for (const Band& band : ab) {
                    EXPECT_NEAR(band.dicke, massstab * band.wert, 2) << band.name;
                    if (std::string_view(band.name) != "roof leaving the house")
                        hinaus += band.dicke;
                }
                // Each of the ten bands may be up to 2 units off.
                EXPECT_NEAR(hinein + massstab * gewinn, hinaus, 20) << "what flows in is what flows out";
                EXPECT_NEAR(hinein + massstab * gewinn, 2 * SankeyK * std::fabs(b.H) * e.Verlust() /
                                                            std::max(e.Zufluss(), e.Verlust()), 8);
            }
        }
    }
}

// A balance whose flow cannot be drawn says why: no method, a heating that
// gives no fuel figure, a heat demand below 0 (the gains exceed the 0,9 of
// the losses the ordinance counts), any flow below 0; the annual balance
// has no months.
TEST(Sankey, WhatCannotBeDrawnSaysWhy)
{
    Energiebilanz monatlich;
    monatlich.verfahren = BerechnungEnEV, monatlich.bekannt = true, monatlich.mitHeizung = true;
    monatlich.interneGewinneNutzbar = 10, monatlich.solareGewinneNutzbar = 20, monatlich.heizenergiebedarf = 100;
    monatlich.wand = 60, monatlich.fenster = 40, monatlich.lueftung = 25, monatlich.heizungsverlust = 5;
    Energiebilanz jaehrlich = monatlich;
    jaehrlich.verfahren = BerechnungWSVO95, jaehrlich.mitHeizung = false, jaehrlich.verlustanteil = 0.9;
    jaehrlich.heizenergiebedarf = 0, jaehrlich.heizungsverlust = 0, jaehrlich.heizwaermebedarf = 0.9 * 125 - 30;
    EXPECT_EQ(KeinEnergiefluss(monatlich), "");
    EXPECT_EQ(KeineMonatsbilanz(monatlich), "");
    EXPECT_EQ(KeinEnergiefluss(jaehrlich), "");
    EXPECT_EQ(KeineMonatsbilanz(jaehrlich),
              "Nach WSVO´95 wird nur das ganze Jahr bilanziert: eine monatliche Bilanz gibt es nach diesem Verfahren "
              "nicht.");

    struct Fall {
        const char* was;
        Energiebilanz b;
        std::string grund;
    };
    Fall faelle[] = {
        {"no method", monatlich, "Für dieses Berechnungsverfahren gibt es keine Energiebilanz."},
        {"no fuel figure", monatlich,
         "Die Heizung ergibt keinen Heizenergiebedarf (in der Energiebilanz „–“): ohne ihn lässt sich der "
         "Energiefluss nicht darstellen."},
        {"gains above what the ordinance counts", jaehrlich,
         "Die Wärmegewinne übersteigen die angerechneten Wärmeverluste: der Heizwärmebedarf ist negativ, und "
         "einen negativen Energiefluss gibt es nicht."},
        {"a wall that gains", monatlich,
         "Der Energiefluss „Wände“ der Bilanz ist negativ (-9,00 kWh/(m²a)); einen negativen Energiefluss gibt es "
         "nicht."},
    };
    faelle[0].b.bekannt = false, faelle[0].b.verfahren = 3;
    faelle[1].b.heizungGueltig = false;
    faelle[2].b.heizwaermebedarf = -5;
    faelle[3].b.wand = -9;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(KeinEnergiefluss(f.b), f.grund);
        EXPECT_EQ(KeineMonatsbilanz(f.b), f.b.mitHeizung || !f.b.bekannt ? f.grund : KeineMonatsbilanz(jaehrlich));
    }
}

// Whether a box and a polygon share any point inside the box: a vertex in
// it, an edge through it, or the box inside the polygon.
bool Ueberdeckt(const Wertkasten& k, std::span<const Ecke> polygon)
{
    const double x1 = std::min(k.x1, k.x2), x2 = std::max(k.x1, k.x2);
    const double y1 = std::min(k.y1, k.y2), y2 = std::max(k.y1, k.y2);
    // An edge through the box's inside (Liang–Barsky on the open box).
    const auto schneidet = [&](Ecke a, Ecke b) {
        double t0 = 0, t1 = 1;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double p[] = {-dx, dx, -dy, dy};
        const double q[] = {a.x - x1, x2 - a.x, a.y - y1, y2 - a.y};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] <= 0)
                    return false;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        return t0 < t1;
    };
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (schneidet(polygon[i], polygon[(i + 1) % polygon.size()]))
            return true;
    // The box's middle inside the polygon (even-odd).
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    bool innen = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Ecke a = polygon[i], b = polygon[j];
        if ((a.y > my) != (b.y > my) && mx < (b.x - a.x) * (my - a.y) / static_cast<double>(b.y - a.y) + a.x)
            innen = !innen;
    }
    return innen;
}

// The figures of the heating losses above the house: the value under its
// label and the share under the value, where the other flows have theirs;
// a roof band that rises beside them (a large roof share, as in a house
// with a heated attic) never covers them, on screen and on paper: they
// stand left of it, clear of the supply's boxes.
TEST(Sankey, TheHeatingLossBoxesStandClearOfTheBands)
{
    struct Fall {
        const char* was;
        Bereich b;
    };
    const Fall flaechen[] = {{"chart dialog", {185, 0, 615, 600}},
                             {"wide window", {0, 0, 1200, 500}},
                             {"paper", Papier}};
    for (const Fall& f : flaechen) {
        for (const double fR : {0.05, 0.15, 0.22, 0.3, 0.4, 0.5, 0.6}) {
            SCOPED_TRACE(std::string(f.was) + ", roof " + std::to_string(fR));
            // A gas boiler that loses 2,7 % of the losses.
            Anteile a;
            a.fH = 0.7, a.fS = 0.15, a.fI = 0.15;
            a.fQ = 0.027, a.fR = fR;
            const double rest = 1 - fR - a.fQ;
            a.fWa = 0.3 * rest, a.fWi = 0.2 * rest, a.fV = 0.3 * rest, a.fB = 0.2 * rest;
            a.Zeichenbar = true;
            const SankeyPolygone p = SankeyEcken(f.b, a, true);
            const Heizverlustbeschriftung h = SankeyHeizverlust(f.b, a);
            EXPECT_FALSE(Ueberdeckt(h.anteil, p.Verluste)) << "the share";
            EXPECT_FALSE(Ueberdeckt(h.wert, p.Verluste)) << "the value";
            EXPECT_FALSE(Ueberdeckt(h.anteil, p.Zufuhr));
            EXPECT_FALSE(Ueberdeckt(h.wert, p.Zufuhr));
            // The share under the value's right end, the label above it.
            EXPECT_EQ(h.anteil.x2, h.wert.x2);
            EXPECT_EQ(h.textX, h.wert.x1);
            // Clear of the supply's boxes, which end at 0.231.
            EXPECT_GT(std::min(h.wert.x1, h.wert.x2), f.b.X(0.231));
            // Where the band stays low, the boxes keep their place.
            if (0.25 - 2 * SankeyK * fR > 0.21) {
                EXPECT_EQ(h.wert.x1, f.b.X(0.409));
                EXPECT_EQ(h.anteil.x1, f.b.X(0.520));
            }
        }
    }
}

TEST(Balken, AxisMaximumIsARoundNumberAboveTheLargestTotal)
{
    const std::pair<double, long> faelle[] = {{200, 250},  {249, 250}, {260, 300}, {52.5, 55},   {9.6, 10},
                                              {4.3, 5},    {8.7, 10},  {1234, 1500}, {1600, 2000}, {0.5, 0},
                                              {0, 0},      {-20, 0},   {0.6, 1},    {99.9, 100}};
    for (const auto& [m, j] : faelle)
        EXPECT_EQ(Achsenmaximum(m), j) << m;
    EXPECT_EQ(Achsenmaximum(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Achsenmaximum(std::numeric_limits<double>::infinity()), 0);
    // The middle label is the integer half.
    EXPECT_EQ(Achsenmaximum(200) / 2, 125);
    EXPECT_EQ(Achsenmaximum(52.5) / 2, 27);
}

// A stacked bar's boundaries lie at the running sums of its parts, each
// distance from the base truncated once: a stack of six parts and one of a
// single part with the same total end together, drawn up or down, on screen
// or on paper.
TEST(Balken, StacksOfOneTotalEndTogether)
{
    struct Fall {
        int basis;
        double massstab;
        std::vector<double> teile;
        std::vector<int> grenzen;
    };
    const Fall faelle[] = {
        // Up on screen, 2,5 px per unit: sums 10,3 30,6 60,9 → 25,75 76,5
        // 152,25 px → 25 76 152 (not 26 + 51 + 76 = 153 as rounded part
        // by part).
        {500, 2.5, {10.3, 20.3, 30.3}, {500, 475, 424, 348}},
        {500, 2.5, {60.9}, {500, 348}},
        // Down (the monthly losses): equally long.
        {500, -2.5, {10.3, 20.3, 30.3}, {500, 525, 576, 652}},
        {500, -2.5, {60.9}, {500, 652}},
        // On paper, y up: the base at −1806, the scale negative.
        {-1806, -0.77, {40.1, 35.3, 20.7, 9.9, 30.2, 60.4}, {-1806, -1776, -1748, -1733, -1725, -1702, -1655}},
        {-1806, -0.77, {32.6, 45.4, 118.6}, {-1806, -1781, -1746, -1655}},
        // No parts: the base alone.
        {300, 1.0, {}, {300}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Stapelgrenzen(f.basis, f.teile, f.massstab), f.grenzen) << f.basis << " " << f.massstab;
}

TEST(Balken, MonthlyLayoutAndLabels)
{
    const Monatslayout l = Monatslayout::Aus(100, 840);
    EXPECT_EQ(l.u, 20);
    EXPECT_EQ(l.b, 40);
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(l.BalkenX(m), 100 + (3 * m + 1) * 20) << m;
    EXPECT_STREQ(Monatsnamen()[0], "JAN");
    EXPECT_STREQ(Monatsnamen()[2], "MÄR");
    EXPECT_STREQ(Monatsnamen()[11], "DEZ");
}

TEST(Glaser, MappingsLayoutAndGreys)
{
    // sd: x0 + trunc(x·W/SD); T: −10 °C at B, 20 °C at B − H; p: 2500 Pa at the top.
    EXPECT_EQ(GlaserX(0.21, 50, 600, 3.01), 50 + 41);
    EXPECT_EQ(GlaserX(3.01, 50, 600, 3.01), 650);
    EXPECT_EQ(GlaserTemperaturY(-10, 400, 300), 400);
    EXPECT_EQ(GlaserTemperaturY(20, 400, 300), 100);
    EXPECT_EQ(GlaserTemperaturY(18.134, 400, 300), 400 - 281);
    EXPECT_EQ(GlaserDruckY(2500, 400, 300), 100);
    EXPECT_EQ(GlaserDruckY(1040.54, 400, 300), 400 - 124);

    const GlaserLayout l = GlaserLayout::Aus(700, 450, 4);
    EXPECT_EQ(l.g, 35);
    EXPECT_EQ(l.tick, 7);
    EXPECT_EQ(l.hl, 112);
    EXPECT_EQ(l.W, 700 - 175);
    EXPECT_EQ(l.H, 450 - 112 - 105);

    EXPECT_EQ(SchichtGrau(0), 255);
    EXPECT_EQ(SchichtGrau(1), 236);
    EXPECT_EQ(SchichtGrau(13), 6);
    EXPECT_EQ(SchichtGrau(14), 243);

    const std::vector<std::string> sd = SdBeschriftungen(10);
    EXPECT_EQ(sd, (std::vector<std::string>{"0,00", "2,00", "4,00", "6,00", "8,00", "10,00"}));
}

TEST(Glaser, SegmentsMeetBoxes)
{
    const Kasten k{10, 20, 30, 40};
    struct Fall {
        const char* was;
        Ecke a;
        Ecke b;
        bool trifft;
    };
    const Fall faelle[] = {
        {"across", {0, 30}, {50, 30}, true},
        {"inside", {12, 22}, {14, 25}, true},
        {"from inside out", {15, 30}, {100, 100}, true},
        {"through a corner", {0, 30}, {20, 10}, true},
        {"along an edge", {0, 20}, {50, 20}, true},
        {"a point inside", {20, 30}, {20, 30}, true},
        {"past a corner", {0, 29}, {29, 0}, false},
        {"above", {0, 19}, {50, 19}, false},
        {"beside, upright", {31, 0}, {31, 100}, false},
        {"short of the box", {0, 30}, {9, 30}, false},
        {"a point outside", {5, 5}, {5, 5}, false},
        {"steeply past", {9, 0}, {11, 19}, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Trifft(f.a, f.b, k), f.trifft) << f.was;
        EXPECT_EQ(Trifft(f.b, f.a, k), f.trifft) << f.was << ", reversed";
    }

    const std::vector<std::vector<Ecke>> linien = {{{0, 30}, {25, 30}, {25, 100}}, {{100, 0}, {100, 5}}};
    const Kasten belegt{10, 20, 30, 40}, auchBelegt{20, 50, 40, 60}, frei{40, 20, 60, 40};
    const Kasten stellen[] = {belegt, auchBelegt, frei, Kasten{70, 0, 80, 10}};
    EXPECT_EQ(FreierKasten(stellen, linien), frei);
    const Kasten keine[] = {belegt, auchBelegt};
    EXPECT_EQ(FreierKasten(keine, linien), belegt);
    EXPECT_EQ(FreierKasten({}, linien), Kasten{});
}

// The label of an air state goes where no curve runs: above its point
// first, further up and then further along towards the middle, and only
// when all of that is taken, below the point.
TEST(Glaser, AirStateLabelTriesAboveThenAlongThenBelow)
{
    // A point at (100, 100) in a drawing from y 0 to 200; the label 40 × 10
    // with its left end at x 100, moved along by 20 up to 100.
    const std::vector<Kasten> stellen = Beschriftungsstellen(100, 100, 40, 10, false, 3, 20, 200, 0, 200);
    auto waagrecht = [](int y, int von, int bis) { return std::vector<Ecke>{{von, y}, {bis, y}}; };
    // Lines every 9 pixels above the point leave no room for the label.
    std::vector<std::vector<Ecke>> ueberall;
    for (int y = 97; y > 0; y -= 9)
        ueberall.push_back(waagrecht(y, 0, 400));
    std::vector<std::vector<Ecke>> nurHier = ueberall;
    for (auto& linie : nurHier)
        linie[1].x = 150; // along the row the room is free
    struct Fall {
        const char* was;
        std::vector<std::vector<Ecke>> linien;
        Kasten erwartet;
    };
    const Fall faelle[] = {
        {"nothing in the way: just above the point", {}, Kasten{97, 83, 143, 95}},
        {"lines above, free further along", nurHier, Kasten{157, 83, 203, 95}},
        {"lines above all along: just below the point", ueberall, Kasten{97, 105, 143, 117}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(FreierKasten(stellen, f.linien), f.erwartet);
    }
}

TEST(Glaser, LabelsOfThinNeighboursMoveApart)
{
    struct Fall {
        const char* was;
        std::vector<int> wunsch;
        std::vector<int> breiten;
        std::vector<int> mitten;
    };
    // Row from 0 to 200, 4 between labels.
    const Fall faelle[] = {
        {"room enough: where they want", {20, 60, 150}, {20, 20, 30}, {20, 60, 150}},
        {"two too close: apart about their middle", {100, 104}, {20, 20}, {90, 114}},
        {"apart, but closer than the gap: apart as well", {100, 122}, {20, 20}, {99, 123}},
        {"three on one spot", {100, 101, 102}, {20, 20, 20}, {77, 101, 125}},
        {"a crowd and one alone", {30, 32, 150}, {20, 20, 20}, {19, 43, 150}},
        {"against the left end", {0, 2}, {20, 20}, {10, 34}},
        {"against the right end", {196, 198, 199}, {20, 20, 20}, {142, 166, 190}},
        {"held at the right end, they reach the one before", {150, 190, 195}, {40, 40, 40}, {92, 136, 180}},
        {"too many for the row: from the left end", {100, 100, 100, 100, 100}, {40, 40, 40, 40, 40},
         {20, 64, 108, 152, 196}},
        {"none", {}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const std::vector<int> mitten = Beschriftungsmitten(f.wunsch, f.breiten, 4, 0, 200);
        EXPECT_EQ(mitten, f.mitten);
        for (std::size_t i = 1; i < mitten.size(); ++i)
            EXPECT_GE(mitten[i] - mitten[i - 1], (f.breiten[i] + f.breiten[i - 1]) / 2 + 4) << i;
    }
}

TEST(Zahlen, GermanWhateverTheLocaleAndNeverInfinite)
{
    EXPECT_EQ(Zahl(12.34, 1), "12,3");
    EXPECT_EQ(Zahl(150, 1), "150,0");
    EXPECT_EQ(Zahl(0, 3), "0,000");
    EXPECT_EQ(Zahl(2, 2), "2,00");
    EXPECT_EQ(Zahl(std::numeric_limits<double>::infinity(), 1), "0,0");
    EXPECT_EQ(Zahl(std::numeric_limits<double>::quiet_NaN(), 1), "0,0");
}

TEST(Zahlen, CoordinatesTruncateTowardZeroAndStayFinite)
{
    SetzeBegrenztZurueck();
    EXPECT_EQ(Ganz(2.9), 2);
    EXPECT_EQ(Ganz(-2.9), -2);
    EXPECT_EQ(AnzahlBegrenzt(), 0u);
    EXPECT_EQ(Ganz(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Ganz(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(Ganz(1e300), GanzGrenze);
    EXPECT_EQ(Ganz(-1e300), -GanzGrenze);
    EXPECT_EQ(AnzahlBegrenzt(), 4u);
    SetzeBegrenztZurueck();
}

} // namespace
} // namespace zeva::diagramm
