// The Glaser condensation check: saturation pressures, the worked build-ups,
// the measure's layer text and the placement of its layers.
#include "results/CGlaser.h"
#include "results/CSchichtquelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zeva {
namespace {

GlaserSchicht S(const char* name, double d, double lambda, double mu)
{
    return {name, d, lambda, mu};
}

// A component as the measure pages hold it: the existing build-up and the
// working copy with the measure's layers placed into it.
class Bauteilpaar : public CSchichtquelle {
public:
    explicit Bauteilpaar(std::vector<GlaserSchicht> bestand = {})
        : m_Bestand(bestand)
        , m_Saniert(std::move(bestand))
    {
    }

    std::vector<GlaserSchicht> HoleSchichtaufbau() const override { return m_Saniert; }

    bool UebernehmeSanierungsschichten(const std::vector<SanierungsSchicht>& schichten) override
    {
        m_Saniert = m_Bestand;
        return FuegeSanierungsschichtenEin(m_Saniert, schichten, [](const SanierungsSchicht& s) {
            return GlaserSchicht{s.Name, s.Dicke, s.Lambda, s.Mu};
        });
    }

    std::vector<std::string> Namen() const
    {
        std::vector<std::string> namen;
        for (const GlaserSchicht& s : m_Saniert)
            namen.push_back(s.Name);
        return namen;
    }

    std::vector<GlaserSchicht> m_Bestand;
    std::vector<GlaserSchicht> m_Saniert;
};

// Runs the check on a build-up as a measure page does.
struct Lauf {
    explicit Lauf(std::vector<GlaserSchicht> schichten)
        : paar(std::move(schichten))
    {
        glaser.SetzeSchichtquelle(&paar);
        ergebnis = glaser.Berechne();
    }
    Bauteilpaar paar;
    CGlaser glaser;
    bool ergebnis = false;
};

const std::vector<GlaserSchicht> WandMitInnendaemmung = {
    S("Kalkputz", 0.015, 0.7, 10), S("Mineralwolle", 0.06, 0.04, 1),
    S("Mauerwerk", 0.24, 0.8, 10), S("Außenputz", 0.02, 0.87, 20)};

const std::vector<GlaserSchicht> WandMitAussendaemmung = {
    S("Kalkputz", 0.015, 0.7, 10), S("Mauerwerk", 0.24, 0.8, 10), S("Dämmung", 0.12, 0.035, 30),
    S("Außenputz", 0.01, 0.7, 15)};

void ErwarteAllesNull(const CGlaser& g, double ergebnis = 0)
{
    EXPECT_EQ(g.Kondensat(), 0);
    EXPECT_EQ(g.Verdunstung(), 0);
    EXPECT_EQ(g.Ergebnis(), ergebnis);
    EXPECT_EQ(g.q(), 0);
    EXPECT_EQ(g.SdSumme(), 0);
    EXPECT_TRUE(g.Sd().empty());
    EXPECT_TRUE(g.Temperaturen().empty());
    EXPECT_TRUE(g.Saettigungsdruecke().empty());
    EXPECT_TRUE(g.Dampfdrucklinie().empty());
}

// ---- The expected amounts of the build-ups below come from a second,
// independent calculation of the same method: the saturation curve sampled
// densely along the sd axis (every layer boundary among the samples), the
// vapour-pressure line as the lower convex hull of the samples and the two
// air states (Andrew's monotone chain), the amounts from the line's first
// and last segments and the summer's 420,6 Pa to either side.
namespace unabhaengig {

struct Schicht {
    double d;
    double lambda;
    double mu;
    double r = -1; // a fixed thermal resistance (an air layer), m²K/W
};

double Ps(double t)
{
    return t > 0 ? 610.7 * std::exp(17.27 * t / (237.3 + t)) : 610.7 * std::exp(21.87 * t / (265.5 + t));
}

struct Ergebnis {
    double thetaSi = 0;
    bool oberflaeche = false;
    std::vector<std::pair<double, double>> zonen; // sd from, to
    double kondensat = 0;
    double verdunstung = 0;
    double sd = 0;
};

// rse: the outer surface resistance (0,04; behind a rear ventilation 0,125).
Ergebnis Rechne(const std::vector<Schicht>& s, double rse = 0.04)
{
    double rGesamt = 0.125 + rse;
    std::vector<double> r;
    for (const Schicht& l : s) {
        r.push_back(l.r >= 0 ? l.r : l.d / l.lambda);
        rGesamt += r.back();
    }
    const double q = 30 / rGesamt;
    std::vector<double> t{20 - q * 0.125};
    for (double ri : r)
        t.push_back(t.back() - q * ri);
    Ergebnis e;
    e.thetaSi = t[0];
    const double pi = 0.5 * Ps(20);
    const double pe = 0.8 * Ps(-10);
    e.oberflaeche = pi > Ps(t[0]);

    struct P {
        double x;
        double y;
        long long k; // sample number; -1 for the air states
    };
    std::vector<P> punkte{{0, std::min(pi, Ps(t[0])), -1}};
    const int N = 20000;
    double x = 0;
    long long k = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double sd = s[i].mu * s[i].d;
        for (int j = 0; j < N; ++j, ++k)
            if (x + sd * j / N > 0)
                punkte.push_back({x + sd * j / N, Ps(t[i] + (t[i + 1] - t[i]) * j / N), k});
        x += sd;
    }
    e.sd = x;
    punkte.push_back({x, pe, -1});

    std::vector<P> h;
    for (const P& p : punkte) {
        while (h.size() >= 2) {
            const P& o = h[h.size() - 2];
            const P& a = h.back();
            if ((a.x - o.x) * (p.y - o.y) - (a.y - o.y) * (p.x - o.x) > 0)
                break;
            h.pop_back();
        }
        h.push_back(p);
    }
    for (std::size_t j = 1; j + 1 < h.size(); ++j) {
        if (!e.zonen.empty() && h[j - 1].k >= 0 && h[j].k == h[j - 1].k + 1)
            e.zonen.back().second = h[j].x;
        else
            e.zonen.push_back({h[j].x, h[j].x});
    }
    // A zone running from a condensing inner surface.
    if (e.oberflaeche && !e.zonen.empty() && h[1].k == 1)
        e.zonen.front().first = 0;
    if (e.zonen.empty())
        return e;
    const std::size_t l = h.size() - 1;
    const double z = 1.5e6;
    e.kondensat = 1440 * ((h[0].y - h[1].y) / (z * (h[1].x - h[0].x)) - (h[l - 1].y - h[l].y) / (z * (h[l].x - h[l - 1].x)));
    const double xi = 0.5 * (e.zonen.front().first + e.zonen.front().second);
    const double xa = 0.5 * (e.zonen.back().first + e.zonen.back().second);
    e.verdunstung = 2160 * 420.6 / z * (1 / xi + 1 / (e.sd - xa));
    return e;
}

} // namespace unabhaengig

unabhaengig::Schicht U(const GlaserSchicht& g)
{
    // The air layers below are all 5 cm or thicker: 0,16 m²K/W by the
    // table, heat flowing upwards.
    if (g.Name == "Luftschicht")
        return {g.Dicke, 0, g.Mu, 0.16};
    return {g.Dicke, g.Lambda, g.Mu};
}

std::vector<unabhaengig::Schicht> U(const std::vector<GlaserSchicht>& g)
{
    std::vector<unabhaengig::Schicht> u;
    for (const GlaserSchicht& s : g)
        u.push_back(U(s));
    return u;
}

TEST(CGlaser, SaturationPressureMatchesTheTables)
{
    struct Fall {
        double t;
        double ps;
    };
    const Fall faelle[] = {{20, 2337.9}, {12, 1402.3}, {10, 1227.8}, {0, 610.7}, {-10, 259.5}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(CGlaser::Saettigungsdruck(f.t), f.ps, 0.1) << f.t << " °C";
}

TEST(CGlaser, SaturationPressureDerivativeIsTheSlopeOnBothSidesOfZero)
{
    for (double t : {-15.0, -10.0, -0.5, 0.5, 8.0, 20.0}) {
        const double h = 1e-4;
        const double steigung = (CGlaser::Saettigungsdruck(t + h) - CGlaser::Saettigungsdruck(t - h)) / (2 * h);
        EXPECT_NEAR(CGlaser::SaettigungsdruckAbleitung(t), steigung, 1e-4 * steigung) << t << " °C";
    }
    // Over ice below zero: the curve has a kink there, not a jump.
    EXPECT_NEAR(CGlaser::Saettigungsdruck(-1e-9), CGlaser::Saettigungsdruck(1e-9), 1e-3);
    // 0 °C itself is ice: the slope there is the steeper one, 610,7 · 21,87 / 265,5.
    EXPECT_DOUBLE_EQ(CGlaser::SaettigungsdruckAbleitung(0), 610.7 * 21.87 / 265.5);
}

// Inner insulation of a brick wall: the line crosses in the mineral wool and
// the tangent point is held at the wool's outer side.
TEST(CGlaser, InnerInsulationCondensesAtTheOuterSideOfTheWool)
{
    Lauf l(WandMitInnendaemmung);
    const CGlaser& g = l.glaser;
    EXPECT_TRUE(l.ergebnis);
    EXPECT_NEAR(g.q() / 30, 0.49766, 1e-5);
    EXPECT_NEAR(g.q(), 14.9297, 1e-4);
    const std::vector<double> t = {18.134, 17.814, -4.581, -9.060, -9.403};
    ASSERT_EQ(g.Temperaturen().size(), t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(g.Temperaturen()[i], t[i], 1e-3) << i;
    ASSERT_EQ(g.Saettigungsdruecke().size(), t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_DOUBLE_EQ(g.Saettigungsdruecke()[i], CGlaser::Saettigungsdruck(g.Temperaturen()[i]));
    ASSERT_EQ(g.Sd().size(), 4u);
    EXPECT_NEAR(g.Sd()[0], 0.15, 1e-12);
    EXPECT_NEAR(g.Sd()[1], 0.06, 1e-12);
    EXPECT_NEAR(g.Sd()[2], 2.4, 1e-12);
    EXPECT_NEAR(g.Sd()[3], 0.4, 1e-12);
    EXPECT_NEAR(g.SdSumme(), 3.01, 1e-12);
    EXPECT_EQ(g.ErsteSchicht(), 1);

    const std::vector<Punkt2D>& linie = g.Dampfdrucklinie();
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(linie[0].x, 0);
    EXPECT_NEAR(linie[0].y, 1168.95, 0.01); // 0,5 · 2337,90 (20 °C)
    EXPECT_NEAR(linie[1].x, 0.21, 1e-9);
    EXPECT_NEAR(linie[1].y, 415.99, 0.01);
    EXPECT_NEAR(linie[2].x, 3.01, 1e-12);
    EXPECT_NEAR(linie[2].y, 207.58, 0.01); // 0,8 · 259,47 (−10 °C)

    EXPECT_NEAR(g.Kondensat(), 3.3707, 1e-4);
    // Summer: 420,6 Pa from the plane to either side over 2160 h,
    // 2160 · 420,6 / 1,5e6 · (1/0,21 + 1/2,80) = 3,1004 kg/m².
    EXPECT_NEAR(g.Verdunstung(), 3.1004, 1e-4);
    // More than 0.35 kg/m² in winter fails the build-up although the summer
    // would dry it out.
    EXPECT_DOUBLE_EQ(g.Ergebnis(), -g.Kondensat());
    EXPECT_EQ(g.Urteil(), GlaserUrteil::UeberGrenze);
    ASSERT_EQ(g.Tauwasserbereiche().size(), 1u);
    EXPECT_NEAR(g.Tauwasserbereiche()[0].Anfang, 0.21, 1e-9);
    EXPECT_NEAR(g.Tauwasserbereiche()[0].Ende, 0.21, 1e-9);
}

TEST(CGlaser, BuildUpsWithoutCondensation)
{
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        double u;
        double sd;
        double pi;
        double pe;
    };
    const Fall faelle[] = {
        {"outer insulation of a brick wall", WandMitAussendaemmung,
         0.2545, 6.30, 1168.95, 207.58},
        {"pitched roof with a vapour barrier",
         {S("Gipskarton", 0.0125, 0.25, 8), S("Dampfsperre", 0.0002, 0.2, 50000), S("Mineralwolle", 0.16, 0.04, 1),
          S("Unterspannbahn", 0.0005, 0.2, 200)},
         0.23705, 10.36, 1168.95, 207.58},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lauf l(f.schichten);
        const CGlaser& g = l.glaser;
        EXPECT_FALSE(l.ergebnis);
        EXPECT_NEAR(g.q() / 30, f.u, 1e-4);
        EXPECT_NEAR(g.SdSumme(), f.sd, 1e-9);
        EXPECT_EQ(g.Temperaturen().size(), f.schichten.size() + 1);
        ASSERT_EQ(g.Dampfdrucklinie().size(), 2u);
        EXPECT_EQ(g.Dampfdrucklinie()[0].x, 0);
        EXPECT_NEAR(g.Dampfdrucklinie()[0].y, f.pi, 0.01);
        EXPECT_NEAR(g.Dampfdrucklinie()[1].x, f.sd, 1e-9);
        EXPECT_NEAR(g.Dampfdrucklinie()[1].y, f.pe, 0.01);
        EXPECT_EQ(g.Kondensat(), 0);
        EXPECT_EQ(g.Verdunstung(), 0);
        EXPECT_EQ(g.Ergebnis(), 0);
    }
}

// The line runs between the vapour pressures of the air on either side, not
// of the surfaces: 20 °C / 50 % inside and −10 °C / 80 % outside, whatever
// the build-up. Condensate and evaporation follow from those end points.
TEST(CGlaser, VapourPressureLineRunsBetweenTheAirStates)
{
    const double pi = 0.5 * 2337.90; // ps(20 °C) = 610,7 · exp(17,27 · 20 / 257,3)
    const double pe = 0.8 * 259.47;  // ps(−10 °C) = 610,7 · exp(21,87 · −10 / 255,5)
    // Inner insulation without a vapour barrier, by hand:
    // R = 0,165 + 0,015/0,7 + 0,06/0,04 + 0,24/0,8 + 0,02/0,87 = 2,00942 m²K/W,
    // q = 30 / 2,00942 = 14,9297 W/m²; behind the wool
    // T = 20 − 14,9297 · (0,125 + 0,02143 + 1,5) = −4,5807 °C and
    // ps = 610,7 · exp(21,87 · −4,5807 / 260,919) = 415,99 Pa. The tangent
    // from (0, pi) would touch the curve beyond the wool, so the plane is
    // held at the wool's outer side, sd 0,15 + 0,06 = 0,21 of 3,01 m.
    const double pk = 415.99;
    const double zufluss = (pi - pk) / (1.5e6 * 0.21);         // kg/(m²h)
    const double abfluss = (pk - pe) / (1.5e6 * (3.01 - 0.21)); // kg/(m²h)
    const double kondensat = 1440 * (zufluss - abfluss);       // 3,3707 kg/m²
    // Summer: 12 °C / 70 % on both sides, saturated in the plane.
    const double verdunstung = 2160 * (420.6 / (1.5e6 * 0.21) + 420.6 / (1.5e6 * 2.8)); // 3,1004 kg/m²

    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        bool kondensation;
        double kondensat;
        double verdunstung;
    };
    const Fall faelle[] = {
        {"solid brick wall, 38 cm",
         {S("Kalkputz", 0.015, 0.7, 10), S("Vollziegel", 0.38, 0.81, 10), S("Außenputz", 0.02, 0.87, 20)}, false, 0,
         0},
        {"brick wall insulated outside", WandMitAussendaemmung, false, 0, 0},
        {"brick wall insulated inside without a barrier", WandMitInnendaemmung, true, kondensat, verdunstung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lauf l(f.schichten);
        const CGlaser& g = l.glaser;
        EXPECT_EQ(l.ergebnis, f.kondensation);
        const std::vector<Punkt2D>& linie = g.Dampfdrucklinie();
        ASSERT_EQ(linie.size(), f.kondensation ? 3u : 2u);
        EXPECT_EQ(linie.front().x, 0);
        EXPECT_NEAR(linie.front().y, pi, 0.005 * pi);
        EXPECT_NEAR(linie.back().x, g.SdSumme(), 1e-12);
        EXPECT_NEAR(linie.back().y, pe, 0.005 * pe);
        EXPECT_NEAR(g.Kondensat(), f.kondensat, 1e-3 * f.kondensat + 1e-12);
        EXPECT_NEAR(g.Verdunstung(), f.verdunstung, 1e-3 * f.verdunstung + 1e-12);
    }
    EXPECT_NEAR(CGlaser::Innendampfdruck(), pi, 0.01);
    EXPECT_NEAR(CGlaser::Aussendampfdruck(), pe, 0.01);
}

// The three outcomes of the result value once condensation is found, with
// their verdicts.
TEST(CGlaser, ResultValueFollowsCondensateAndEvaporation)
{
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        GlaserUrteil urteil;
        const char* text;
    };
    const Fall faelle[] = {
        {"little condensate that the summer dries out",
         {S("Kalkputz", 0.015, 0.7, 10), S("Mineralwolle", 0.12, 0.04, 1), S("Platte", 0.002, 0.2, 10)},
         GlaserUrteil::TrocknetAus, "Tauwasser trocknet im Sommer aus"},
        {"little condensate, less drying: the rest stays",
         {S("Gipskarton", 0.0125, 0.25, 8), S("Dampfbremse", 0.0002, 0.2, 12000), S("Mineralwolle", 0.06, 0.04, 1),
          S("Bahn", 0.001, 0.2, 10000)},
         GlaserUrteil::WasserBleibt, "Tauwasser trocknet nicht aus: 0,030 kg/m² bleiben"},
        {"more than 0.35 kg/m² in winter", WandMitInnendaemmung, GlaserUrteil::UeberGrenze,
         "Tauwasser über 0,35 kg/m²"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<unabhaengig::Schicht> u;
        for (const GlaserSchicht& s : f.schichten)
            u.push_back({s.Dicke, s.Lambda, s.Mu});
        const unabhaengig::Ergebnis e = unabhaengig::Rechne(u);
        Lauf l(f.schichten);
        EXPECT_TRUE(l.ergebnis);
        EXPECT_EQ(l.glaser.Tauwasserbereiche().size(), 1u);
        EXPECT_NEAR(l.glaser.Kondensat(), e.kondensat, 2e-4 * e.kondensat);
        EXPECT_NEAR(l.glaser.Verdunstung(), e.verdunstung, 1e-3 * e.verdunstung);
        EXPECT_EQ(l.glaser.Urteil(), f.urteil);
        EXPECT_EQ(l.glaser.Urteilstext(), f.text);
        switch (f.urteil) {
        case GlaserUrteil::TrocknetAus: EXPECT_EQ(l.glaser.Ergebnis(), 0); break;
        case GlaserUrteil::WasserBleibt:
            EXPECT_DOUBLE_EQ(l.glaser.Ergebnis(), l.glaser.Kondensat() - l.glaser.Verdunstung());
            EXPECT_NEAR(l.glaser.Ergebnis(), e.kondensat - e.verdunstung, 1e-3);
            break;
        default: EXPECT_DOUBLE_EQ(l.glaser.Ergebnis(), -l.glaser.Kondensat()); break;
        }
    }
}

TEST(CGlaser, AirLayerAddsItsOwnResistance)
{
    std::vector<GlaserSchicht> mit = {S("Kalkputz", 0.015, 0.7, 10), S("Luftschicht", 0.03, 0, 1),
                                      S("Mauerwerk", 0.24, 0.8, 10)};
    std::vector<GlaserSchicht> ohne = {mit[0], mit[2]};
    Lauf a(mit);
    Lauf b(ohne);
    const double rMit = 30 / a.glaser.q();
    const double rOhne = 30 / b.glaser.q();
    EXPECT_NEAR(rMit - rOhne, 0.15, 1e-12); // 0.14 + 0.5 · 0.02
    const std::vector<double>& t = a.glaser.Temperaturen();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(t[1] - t[2], a.glaser.q() * 0.15, 1e-12);
    EXPECT_NEAR(a.glaser.Sd()[1], 0.03, 1e-12);

    // A rear ventilation ends the build-up: the layers from it outwards
    // count neither for heat nor for vapour, and the outer surface
    // resistance becomes 0,04 + 0,085: R = 0,125 + 0,015/0,7 + 0,1/0,04 + 0,125.
    const GlaserSchicht putz = S("Kalkputz", 0.015, 0.7, 10);
    const GlaserSchicht wolle = S("Mineralwolle", 0.1, 0.04, 1);
    Lauf c({putz, wolle, S("Hinterlüftung", 0.03, 0, 1), S("Ziegel", 0.02, 1, 30)});
    EXPECT_TRUE(c.glaser.Hinterlueftet());
    EXPECT_NEAR(30 / c.glaser.q(), 0.125 + 0.015 / 0.7 + 0.1 / 0.04 + 0.125, 1e-12);
    EXPECT_EQ(c.glaser.Schichtnamen(), (std::vector<std::string>{"Kalkputz", "Mineralwolle"}));
    EXPECT_NEAR(c.glaser.SdSumme(), 0.25, 1e-12);
    ASSERT_EQ(c.glaser.Temperaturen().size(), 3u);
    EXPECT_NEAR(c.glaser.Temperaturen().back(), -10 + c.glaser.q() * 0.125, 1e-12);
    const unabhaengig::Ergebnis e = unabhaengig::Rechne({{0.015, 0.7, 10}, {0.1, 0.04, 1}}, 0.125);
    EXPECT_EQ(c.glaser.Tauwasserbereiche().size(), e.zonen.size());
    EXPECT_NEAR(c.glaser.Kondensat(), e.kondensat, 2e-4 * e.kondensat + 1e-9);
}

TEST(CGlaser, BuildUpsThatCannotBeComputedGiveFalseAndTheirOwnResult)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        const char* text;
    };
    const Fall faelle[] = {
        {"empty build-up", {}, "nicht berechenbar: kein Schichtaufbau"},
        {"zero conductivity", {S("Kalkputz", 0.015, 0.7, 10), S("Dämmung", 0.1, 0, 1)},
         "nicht berechenbar: Schicht (2) „Dämmung“ ohne gültige Wärmeleitfähigkeit"},
        {"negative conductivity", {S("Dämmung", 0.1, -0.04, 1)},
         "nicht berechenbar: Schicht (1) „Dämmung“ ohne gültige Wärmeleitfähigkeit"},
        {"infinite conductivity", {S("Kalkputz", 0.015, inf, 10)},
         "nicht berechenbar: Schicht (1) „Kalkputz“ ohne gültige Wärmeleitfähigkeit"},
        {"no diffusion resistance at all", {S("Kalkputz", 0.015, 0.7, 0), S("Dämmung", 0.1, 0.04, 0)},
         "nicht berechenbar: Schicht (1) „Kalkputz“ ohne gültige Diffusionswiderstandszahl"},
        // µ 0 is what a layer entered without its factor holds. On the room
        // side the room air would reach the cold face behind it unhindered:
        // with µ 1 the wall below condenses over 10 kg/m², with µ 0 it would
        // read "kein Tauwasser".
        {"interior insulation without a factor", {S("Dämmung", 0.08, 0.04, 0), S("Beton", 0.2, 2, 80)},
         "nicht berechenbar: Schicht (1) „Dämmung“ ohne gültige Diffusionswiderstandszahl"},
        {"no factor between two layers", {S("Kalkputz", 0.015, 0.7, 10), S("Dämmung", 0.1, 0.04, 0),
                                           S("Mauerwerk", 0.24, 0.8, 10)},
         "nicht berechenbar: Schicht (2) „Dämmung“ ohne gültige Diffusionswiderstandszahl"},
        {"negative factor", {S("Kalkputz", 0.015, 0.7, -10)},
         "nicht berechenbar: Schicht (1) „Kalkputz“ ohne gültige Diffusionswiderstandszahl"},
        {"no thickness at all", {S("Kalkputz", 0, 0.7, 10)},
         "nicht berechenbar: der Aufbau setzt dem Wasserdampf keinen Widerstand entgegen"},
        {"thickness not a number", {S("Kalkputz", nan, 0.7, 10)},
         "nicht berechenbar: Schicht (1) „Kalkputz“ ohne gültige Dicke"},
        {"negative thickness", {S("Kalkputz", -0.015, 0.7, 10)},
         "nicht berechenbar: Schicht (1) „Kalkputz“ ohne gültige Dicke"},
        {"factor not a number", {S("Kalkputz", 0.015, 0.7, nan)},
         "nicht berechenbar: Schicht (1) „Kalkputz“ ohne gültige Diffusionswiderstandszahl"},
        {"nothing inside the rear ventilation", {S("Hinterlüftung", 0.03, 0, 1), S("Ziegel", 0.02, 1, 30)},
         "nicht berechenbar: keine Schicht innerhalb der Hinterlüftung"},
    };
    // The stored result marks the component, and no result of a computed
    // build-up, of this version or an older one, ever had its value: those
    // are 0, positive, −0,35 for the surface or below −0,35.
    const double nb = CGlaser::NichtBerechenbarErgebnis;
    EXPECT_NE(nb, 0);
    EXPECT_LT(nb, 0);
    EXPECT_GT(nb, -CGlaser::TauwasserGrenze);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lauf l(f.schichten);
        EXPECT_FALSE(l.ergebnis);
        ErwarteAllesNull(l.glaser, nb);
        EXPECT_EQ(l.glaser.Urteil(), GlaserUrteil::NichtBerechenbar);
        EXPECT_EQ(l.glaser.Urteilstext(), f.text);
        // Asking again changes nothing.
        EXPECT_FALSE(l.glaser.Berechne());
        ErwarteAllesNull(l.glaser, nb);
    }

    CGlaser ohneQuelle;
    EXPECT_FALSE(ohneQuelle.Berechne());
    ErwarteAllesNull(ohneQuelle, nb);
}

// A layer of no thickness adds neither heat nor vapour resistance, whatever
// else its record holds: a foil entered without a conductivity is computed,
// and one with µ = ∞ does not close the build-up.
TEST(CGlaser, LayersWithoutThicknessChangeNothing)
{
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* was;
        GlaserSchicht schicht;
    };
    const Fall faelle[] = {
        {"a foil without a conductivity", S("Folie", 0, 0, 50000)},
        {"a vapour-tight sheet without thickness", S("Blech", 0, 50, unendlich)},
        {"a foil entered without its factor", S("Folie", 0, 0.2, 0)},
        {"a vapour-tight sheet thinner than a thickness counts", S("Blech", 1e-9, 50, unendlich)},
    };
    const Lauf ohne(WandMitInnendaemmung);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<GlaserSchicht> mit = WandMitInnendaemmung;
        mit.insert(mit.begin() + 2, f.schicht);
        const Lauf l(mit);
        const CGlaser& g = l.glaser;
        EXPECT_EQ(g.Urteil(), ohne.glaser.Urteil()) << g.Urteilstext();
        EXPECT_FALSE(g.HatDampfdichteSchicht());
        EXPECT_EQ(g.Sd().size(), 5u);
        EXPECT_DOUBLE_EQ(g.SdSumme(), ohne.glaser.SdSumme());
        EXPECT_DOUBLE_EQ(g.q(), ohne.glaser.q());
        ASSERT_EQ(g.Tauwasserbereiche().size(), ohne.glaser.Tauwasserbereiche().size());
        EXPECT_NEAR(g.Tauwasserbereiche()[0].Anfang, ohne.glaser.Tauwasserbereiche()[0].Anfang, 1e-9);
        EXPECT_NEAR(g.Kondensat(), ohne.glaser.Kondensat(), 1e-9);
        EXPECT_NEAR(g.Verdunstung(), ohne.glaser.Verdunstung(), 1e-9);
        EXPECT_DOUBLE_EQ(g.Ergebnis(), ohne.glaser.Ergebnis());
    }
}

TEST(CGlaser, SecondRunOnTheSameLayerCountAnswersFromTheFirst)
{
    Lauf l(WandMitInnendaemmung);
    ASSERT_TRUE(l.glaser.Berechne()); // |result| > 1e-5
    const double kondensat = l.glaser.Kondensat();

    // The source changed behind the object's back: the last run stands …
    l.paar.m_Saniert[1].Mu = 1000;
    EXPECT_TRUE(l.glaser.Berechne());
    EXPECT_EQ(l.glaser.Kondensat(), kondensat);

    // … until the source is set again.
    l.glaser.SetzeSchichtquelle(&l.paar);
    ErwarteAllesNull(l.glaser);
    l.glaser.Berechne();
    EXPECT_NE(l.glaser.Kondensat(), kondensat);
}

TEST(CGlaser, LayerTextReadsCommaAndPointAlike)
{
    const char* komma = "Mineralwolle/ -1/ 0,12/ 0,036/ 1;Putz, mineralisch/ 11/ 0,015/ 0,7/ 10";
    const char* punkt = "Mineralwolle/ -1/ 0.12/ 0.036/ 1;Putz, mineralisch/ 11/ 0.015/ 0.7/ 10";
    for (const char* text : {komma, punkt}) {
        SCOPED_TRACE(text);
        Bauteilpaar paar;
        CGlaser g;
        g.SetzeSchichtquelle(&paar);
        g.LeseSchichttext(text);
        const std::vector<SanierungsSchicht>& s = g.SanierungsSchichten();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].Name, "Mineralwolle");
        EXPECT_EQ(s[0].Position, -1);
        EXPECT_DOUBLE_EQ(s[0].Dicke, 0.12);
        EXPECT_DOUBLE_EQ(s[0].Lambda, 0.036);
        EXPECT_DOUBLE_EQ(s[0].Mu, 1);
        // A comma in a name is the user's and stays.
        EXPECT_EQ(s[1].Name, "Putz, mineralisch");
        EXPECT_EQ(s[1].Position, 11);
        EXPECT_DOUBLE_EQ(s[1].Dicke, 0.015);
        EXPECT_DOUBLE_EQ(s[1].Lambda, 0.7);
        EXPECT_DOUBLE_EQ(s[1].Mu, 10);
        EXPECT_EQ(paar.Namen(), (std::vector<std::string>{"Putz, mineralisch", "Mineralwolle"}));
    }
}

TEST(CGlaser, LayerTextDoesNotDependOnTheProcessLocale)
{
    // The German runs of this test have LC_ALL set; setting it here as well
    // makes the C run check it when the locale is installed.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const char* text : {"Dämmung/ 11/ 0,05/ 0,04/ 1,5", "Dämmung/ 11/ 0.05/ 0.04/ 1.5"}) {
        CGlaser g;
        g.LeseSchichttext(text);
        ASSERT_EQ(g.SanierungsSchichten().size(), 1u);
        EXPECT_DOUBLE_EQ(g.SanierungsSchichten()[0].Dicke, 0.05) << text;
        EXPECT_DOUBLE_EQ(g.SanierungsSchichten()[0].Lambda, 0.04) << text;
        EXPECT_DOUBLE_EQ(g.SanierungsSchichten()[0].Mu, 1.5) << text;
    }
    std::setlocale(LC_NUMERIC, vorher.c_str());
}

TEST(CGlaser, DamagedLayerTextReadsWhatIsThere)
{
    struct Fall {
        const char* text;
        std::vector<SanierungsSchicht> erwartet;
    };
    const Fall faelle[] = {
        {"", {}},
        {" ; ;", {}},
        {"A/1/0,1/0,04/1;", {{"A", 1, 0.1, 0.04, 1}}},
        // Fields missing at the end read as 0; the next entry is not touched.
        {"A/ 1/ 0,1;B/ -1/ 0,02/ 0,8/ 20", {{"A", 1, 0.1, 0, 0}, {"B", -1, 0.02, 0.8, 20}}},
        {"Nur ein Name", {{"Nur ein Name", 0, 0, 0, 0}}},
        // Text after a number, a plus sign, tabs and line ends around it.
        {"A/\t+9 /0,1 m/\n0,04/ 1/ überzählig", {{"A", 9, 0.1, 0.04, 1}}},
        // Words, non-finite and out-of-range numbers read as 0.
        {"A/ elf/ nan/ inf/ x", {{"A", 0, 0, 0, 0}}},
        {"A/ 99999999999/ 1e999/ 0,04/ 1", {{"A", 0, 0, 0.04, 1}}},
        // Blanks before a name are part of it.
        {" A/ 1/ 0,1/ 0,04/ 1", {{" A", 1, 0.1, 0.04, 1}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CGlaser g;
        g.LeseSchichttext(f.text);
        const std::vector<SanierungsSchicht>& s = g.SanierungsSchichten();
        ASSERT_EQ(s.size(), f.erwartet.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].Name, f.erwartet[i].Name);
            EXPECT_EQ(s[i].Position, f.erwartet[i].Position);
            EXPECT_DOUBLE_EQ(s[i].Dicke, f.erwartet[i].Dicke);
            EXPECT_DOUBLE_EQ(s[i].Lambda, f.erwartet[i].Lambda);
            EXPECT_DOUBLE_EQ(s[i].Mu, f.erwartet[i].Mu);
        }
    }
}

std::vector<GlaserSchicht> Schichten(const std::vector<std::string>& namen)
{
    std::vector<GlaserSchicht> s;
    for (const std::string& n : namen)
        s.push_back({n, 0.1, 1, 1});
    return s;
}

std::vector<SanierungsSchicht> Massnahme(const std::vector<std::pair<std::string, int>>& codes)
{
    std::vector<SanierungsSchicht> s;
    for (const auto& [name, code] : codes)
        s.push_back({name, code, 0.1, 1, 1});
    return s;
}

TEST(PlatziereSanierungsschichten, PlacesByCode)
{
    struct Fall {
        const char* was;
        std::vector<std::string> bestand;
        std::vector<std::pair<std::string, int>> massnahme;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {"one of each series", {"A", "B", "C"}, {{"Z", 1}, {"Y", -1}, {"W", 9}, {"X", 11}},
         {"X", "A", "W", "B", "Z", "C", "Y"}},
        {"order in the text does not matter", {"A", "B", "C"}, {{"X", 11}, {"W", 9}, {"Y", -1}, {"Z", 1}},
         {"X", "A", "W", "B", "Z", "C", "Y"}},
        {"higher codes further in from the outside", {"A", "B", "C"}, {{"Z2", 2}, {"Z1", 1}},
         {"A", "B", "Z2", "Z1", "C"}},
        {"lower codes further out", {"A"}, {{"Y2", -2}, {"Y1", -1}}, {"A", "Y1", "Y2"}},
        {"lower codes further out from the inside", {"A", "B"}, {{"W8", 8}, {"W9", 9}}, {"A", "W9", "W8", "B"}},
        {"higher codes further in at the front", {"A"}, {{"X12", 12}, {"X11", 11}}, {"X12", "X11", "A"}},
        {"a gap ends the series", {"A", "B"}, {{"Z1", 1}, {"Z3", 3}, {"Y2", -2}, {"X12", 12}}, {"A", "Z1", "B"}},
        {"codes 0 and 10 never", {"A", "B"}, {{"N", 0}, {"T", 10}}, {"A", "B"}},
        {"first of duplicate codes", {"A"}, {{"X", 11}, {"X'", 11}, {"Y", -1}, {"Y'", -1}}, {"X", "A", "Y"}},
        {"a code goes in once although two series reach it", {"A", "B"},
         {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"10", 10}},
         {"A", "9", "8", "7", "6", "5", "4", "3", "2", "1", "B"}},
        {"code 1 on an empty build-up", {}, {{"Z", 1}}, {"Z"}},
        {"code 9 on an empty build-up", {}, {{"W", 9}}, {"W"}},
        {"codes 1 and 2 on an empty build-up", {}, {{"Z1", 1}, {"Z2", 2}}, {"Z2", "Z1"}},
        {"codes 9 and 8 on an empty build-up", {}, {{"W9", 9}, {"W8", 8}}, {"W9", "W8"}},
        {"series 1 on a single layer", {"A"}, {{"Z1", 1}, {"Z2", 2}, {"Z3", 3}}, {"Z3", "Z2", "Z1", "A"}},
        {"series 9 on a single layer", {"A"}, {{"W9", 9}, {"W8", 8}, {"W7", 7}}, {"A", "W9", "W8", "W7"}},
        {"all series on an empty build-up", {}, {{"Z", 1}, {"Y", -1}, {"W", 9}, {"X", 11}}, {"X", "Z", "W", "Y"}},
        // A rear ventilation ends the build-up for the measure as for heat
        // and vapour: the outside series count from it, so an outside
        // measure lies under the ventilated covering, and nothing goes
        // beyond it.
        {"outside codes under the ventilated covering", {"A", "Hinterlüftung", "T"},
         {{"Y2", -2}, {"Y1", -1}, {"Z", 1}}, {"Z", "A", "Y1", "Y2", "Hinterlüftung", "T"}},
        {"series 9 stops at the ventilation", {"A", "Hinterlüftung", "T"}, {{"W9", 9}, {"W8", 8}},
         {"A", "W9", "W8", "Hinterlüftung", "T"}},
        {"inside codes before everything", {"A", "Hinterlüftung", "T"}, {{"X", 11}, {"Y", -1}},
         {"X", "A", "Y", "Hinterlüftung", "T"}},
        {"a ventilation as the first layer", {"Hinterlüftung", "T"}, {{"Y", -1}, {"Z", 1}}, {"Z", "Y", "Hinterlüftung", "T"}},
        {"the first of two ventilations", {"A", "Hinterlüftung", "B", "Hinterlüftung"}, {{"Y", -1}},
         {"A", "Y", "Hinterlüftung", "B", "Hinterlüftung"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Bauteilpaar paar(Schichten(f.bestand));
        paar.UebernehmeSanierungsschichten(Massnahme(f.massnahme));
        EXPECT_EQ(paar.Namen(), f.erwartet);
        // The existing build-up is never changed, and a second measure
        // starts from it again.
        paar.UebernehmeSanierungsschichten({});
        EXPECT_EQ(paar.Namen(), f.bestand);
    }
}

TEST(PlatziereSanierungsschichten, NamesTheMeasureLayerOfEachInsertion)
{
    const std::vector<SanierungsSchicht> m = Massnahme({{"X", 11}, {"Z", 1}, {"X'", 11}});
    const std::vector<SchichtEinfuegung> e = PlatziereSanierungsschichten(3, m).Einfuegungen;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Index, 2u); // code 1 into [A, B, C]
    EXPECT_EQ(e[0].Schicht, 1u);
    EXPECT_EQ(e[1].Index, 0u); // code 11
    EXPECT_EQ(e[1].Schicht, 0u);
}

// A brick wall gets an inner insulation from its measure text and is then
// the wall of the worked example above.
TEST(CGlaser, MeasureTextInsertsIntoTheExistingBuildUp)
{
    Bauteilpaar paar({WandMitInnendaemmung[0], WandMitInnendaemmung[2], WandMitInnendaemmung[3]});
    CGlaser g;
    g.SetzeSchichtquelle(&paar);
    g.LeseSchichttext("Mineralwolle/ 9/ 0,06/ 0,04/ 1");
    EXPECT_EQ(paar.Namen(), (std::vector<std::string>{"Kalkputz", "Mineralwolle", "Mauerwerk", "Außenputz"}));
    EXPECT_TRUE(g.Berechne());
    EXPECT_NEAR(g.Ergebnis(), -3.3707, 1e-4);
    // The run starts afresh: the measure layers are handed over and gone.
    EXPECT_TRUE(g.SanierungsSchichten().empty());

    // Inner insulation by code 11 and an outer render by code −1.
    g.SetzeSchichtquelle(&paar);
    g.LeseSchichttext("Dämmplatte/ 11/ 0,04/ 0,04/ 5;Oberputz/ -1/ 0,01/ 0,7/ 15");
    EXPECT_EQ(paar.Namen(),
              (std::vector<std::string>{"Dämmplatte", "Kalkputz", "Mauerwerk", "Außenputz", "Oberputz"}));
}

TEST(CGlaser, SaturationCurveSamplesEachLayerByItsShareOfTheWidth)
{
    Lauf l(WandMitInnendaemmung); // sd 0.15, 0.06, 2.4, 0.4 of 3.01
    CGlaser& g = l.glaser;
    g.ErzeugeSaettigungskurve(1000);
    const std::vector<Punkt2D>& k = g.Saettigungskurve();
    // 49 + 19 + 797 + 132 points inside the layers and the outer face.
    ASSERT_EQ(k.size(), 998u);
    EXPECT_EQ(k.front().x, 0);
    EXPECT_DOUBLE_EQ(k.front().y, g.Saettigungsdruecke()[0]);
    EXPECT_NEAR(k[49].x, 0.15, 1e-12);
    EXPECT_NEAR(k[49].y, g.Saettigungsdruecke()[1], 1e-9);
    EXPECT_NEAR(k[68].x, 0.21, 1e-12);
    EXPECT_NEAR(k[68].y, g.Saettigungsdruecke()[2], 1e-9);
    EXPECT_NEAR(k.back().x, 3.01, 1e-12);
    EXPECT_NEAR(k.back().y, g.Saettigungsdruecke().back(), 1e-9);
    for (std::size_t i = 1; i < k.size(); ++i)
        EXPECT_GT(k[i].x, k[i - 1].x);

    // Kept for later drawings of other sizes …
    g.ErzeugeSaettigungskurve(50);
    EXPECT_EQ(g.Saettigungskurve().size(), 998u);
    // … and at least one point per layer when narrow.
    Lauf schmal(WandMitInnendaemmung);
    schmal.glaser.ErzeugeSaettigungskurve(10);
    EXPECT_EQ(schmal.glaser.Saettigungskurve().size(), 1u + 1u + 7u + 1u + 1u);
}

// Outside insulation of low sd as the last layer, the usual measure: the
// last layer gets a single sample at its inner side, and only the point at
// the outer face shows the cold outside of the insulation.
TEST(CGlaser, SaturationCurveOfOutsideInsulationFallsToTheOuterFace)
{
    Lauf l({S("Kalkputz", 0.015, 0.7, 10), S("Mauerwerk", 0.24, 0.8, 10), S("Polystyrol", 0.12, 0.035, 1)});
    CGlaser& g = l.glaser;
    g.ErzeugeSaettigungskurve(20); // a narrow drawing: one sample in the insulation
    const std::vector<Punkt2D>& k = g.Saettigungskurve();
    ASSERT_EQ(k.size(), 1u + 17u + 1u + 1u);
    const double aussen = g.Saettigungsdruecke().back();
    const double vorDerDaemmung = g.Saettigungsdruecke()[g.Saettigungsdruecke().size() - 2];
    EXPECT_GT(vorDerDaemmung, 1400); // warm behind the insulation
    EXPECT_LT(aussen, 400);          // near the outside air's
    EXPECT_NEAR(k.back().x, g.SdSumme(), 1e-12);
    EXPECT_NEAR(k.back().y, aussen, 1e-9);
    EXPECT_NEAR(k[k.size() - 2].y, vorDerDaemmung, 1e-9);
}


// How far the vapour-pressure line runs above the saturation curve at
// most, Pa. The curve is taken from the temperatures and sd values of the
// run, sampled densely inside every layer and most densely where a layer
// passes 0 °C, where the curve bends; the line is the run's polyline.
double HoechsterUeberstand(const CGlaser& g)
{
    const std::vector<Punkt2D>& linie = g.Dampfdrucklinie();
    const std::vector<double>& t = g.Temperaturen();
    const std::vector<double>& sd = g.Sd();
    if (linie.size() < 2 || t.size() != sd.size() + 1)
        return std::numeric_limits<double>::infinity();
    auto linieBei = [&](double x) {
        std::size_t k = 1;
        while (k + 1 < linie.size() && linie[k].x < x)
            ++k;
        const Punkt2D& a = linie[k - 1];
        const Punkt2D& b = linie[k];
        return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : std::min(a.y, b.y);
    };
    double hoechster = -std::numeric_limits<double>::infinity();
    double xi = 0;
    for (std::size_t i = 0; i < sd.size(); ++i) {
        std::vector<double> anteile;
        for (int j = 0; j <= 2000; ++j)
            anteile.push_back(j / 2000.0);
        if ((t[i] > 0) != (t[i + 1] > 0)) {
            const double null = t[i] / (t[i] - t[i + 1]);
            for (int j = -500; j <= 500; ++j)
                anteile.push_back(std::clamp(null + j * 2e-5, 0.0, 1.0));
        }
        for (double a : anteile) {
            const double ps = unabhaengig::Ps(t[i] + (t[i + 1] - t[i]) * a);
            hoechster = std::max(hoechster, linieBei(xi + sd[i] * a) - ps);
        }
        xi += sd[i];
    }
    return hoechster;
}

// The layers of the data bases' templates and measures, as stored.
const GlaserSchicht Kalkputz = S("Kalkputz", 0.015, 1.0, 15);
const GlaserSchicht Putz1 = S("Kalkputz", 0.01, 0.7, 10);
const GlaserSchicht Kalkzementputz1 = S("Kalkzementputz", 0.01, 1.0, 15);
const GlaserSchicht Gipskarton = S("Gipskartonplatte", 0.0125, 0.25, 4);
const GlaserSchicht Vollziegel24 = S("Vollziegel, ρ 1800", 0.24, 0.81, 5);
const GlaserSchicht Klinker = S("Vollklinker, ρ 2000", 0.115, 0.96, 50);
const GlaserSchicht Luft6 = S("Luftschicht", 0.06, 0, 1);
const GlaserSchicht Bitumen = S("Bitumendachbahn", 0.01, 0.17, 10000);
const GlaserSchicht Bitumen4 = S("Bitumendachbahn", 0.004, 0.17, 10000);

// "Steildach 3" (rafters with 6 cm mineral wool, no vapour retarder).
const std::vector<GlaserSchicht> Steildach3 = {Gipskarton, S("Mineralwolle WLG 045", 0.06, 0.045, 1), Luft6,
                                               S("Hinterlüftung", 0.03, 0, 1), S("Dachziegel", 0.02, 1.0, 30)};
// "Zweischalig, Luftschicht 6 cm".
const std::vector<GlaserSchicht> Kerndaemmwand = {Kalkputz, Vollziegel24, Luft6, Klinker};
// Inner insulation of 8 cm, once as one layer and once as two.
const std::vector<GlaserSchicht> Innendaemmung8 = {Gipskarton, S("Mineralwolle WLS 040", 0.08, 0.04, 1), Vollziegel24,
                                                   S("Kalkzementputz", 0.02, 1.0, 15)};
const std::vector<GlaserSchicht> Innendaemmung4und4 = {Gipskarton, S("Mineralwolle WLS 040", 0.04, 0.04, 1),
                                                       S("Mineralwolle WLS 040", 0.04, 0.04, 1), Vollziegel24,
                                                       S("Kalkzementputz", 0.02, 1.0, 15)};
// Two planes: wool in front of an OSB board and again in front of a board
// of sd 2 m.
const std::vector<GlaserSchicht> ZweiEbenen = {Gipskarton, S("Mineralwolle", 0.06, 0.04, 1), S("OSB-Platte", 0.015, 0.13, 50),
                                               S("Mineralwolle", 0.06, 0.04, 1), S("Platte", 0.02, 0.2, 100)};

// What the check must find in build-ups a consultant meets every week.
TEST(CGlaser, FindsTheCondensationOfEveryDayBuildUps)
{
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        std::vector<unabhaengig::Schicht> rechnung; // the build-up as the check must see it
        double rse;
        GlaserUrteil urteil;
        std::size_t ebenen; // planes and zones inside the build-up
    };
    const Fall faelle[] = {
        // Behind the wet surface the line follows the curve into the
        // concrete: a zone from the surface on.
        {"concrete wall 20 cm, U 3,7", {Putz1, S("Beton", 0.2, 2.3, 80)}, {}, 0.04, GlaserUrteil::Oberflaeche, 1},
        {"the data base's basement wall, concrete 30 cm", {S("Beton, unbewehrt", 0.3, 2.0, 80)}, {}, 0.04,
         GlaserUrteil::Oberflaeche, 1},
        {"the data base's uninsulated concrete flat roof",
         {Kalkzementputz1, S("Stahlbeton", 0.16, 2.5, 80), S("Zementestrich", 0.05, 1.4, 15), Bitumen}, {}, 0.04,
         GlaserUrteil::Oberflaeche, 2},
        {"Steildach 3 as stored", Steildach3, U({Steildach3[0], Steildach3[1], Steildach3[2]}), 0.04 + 0.085,
         GlaserUrteil::UeberGrenze, 1},
        {"inner insulation 8 cm", Innendaemmung8, {}, 0.04, GlaserUrteil::UeberGrenze, 1},
        {"inner insulation 4 + 4 cm", Innendaemmung4und4, {}, 0.04, GlaserUrteil::UeberGrenze, 1},
        {"two planes", ZweiEbenen, {}, 0.04, GlaserUrteil::UeberGrenze, 2},
        {"the standard warm roof, 10 cm EPS",
         {Kalkzementputz1, S("Stahlbeton", 0.18, 2.5, 80), Bitumen4, S("EPS WLS 040", 0.10, 0.04, 20), Bitumen}, {},
         0.04, GlaserUrteil::TrocknetAus, 1},
        {"the cavity wall, empty", Kerndaemmwand, {}, 0.04, GlaserUrteil::UeberGrenze, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const unabhaengig::Ergebnis e = unabhaengig::Rechne(f.rechnung.empty() ? U(f.schichten) : f.rechnung, f.rse);
        Lauf l(f.schichten);
        const CGlaser& g = l.glaser;
        EXPECT_EQ(g.Urteil(), f.urteil) << g.Urteilstext();
        EXPECT_EQ(e.oberflaeche, f.urteil == GlaserUrteil::Oberflaeche);
        // What condenses behind the surface has a verdict of its own.
        const GlaserUrteil imBauteil = e.zonen.empty()                            ? GlaserUrteil::KeinTauwasser
                                       : e.kondensat > CGlaser::TauwasserGrenze ? GlaserUrteil::UeberGrenze
                                       : e.kondensat > e.verdunstung            ? GlaserUrteil::WasserBleibt
                                                                                : GlaserUrteil::TrocknetAus;
        EXPECT_EQ(g.UrteilImBauteil(), imBauteil);
        if (f.urteil != GlaserUrteil::Oberflaeche) {
            EXPECT_EQ(g.UrteilImBauteil(), g.Urteil());
        }
        ASSERT_FALSE(g.Temperaturen().empty());
        EXPECT_NEAR(g.Temperaturen().front(), e.thetaSi, 1e-9);
        EXPECT_NEAR(g.SdSumme(), e.sd, 1e-9);
        ASSERT_EQ(g.Tauwasserbereiche().size(), e.zonen.size());
        EXPECT_EQ(g.Tauwasserbereiche().size(), f.ebenen);
        for (std::size_t i = 0; i < e.zonen.size(); ++i) {
            EXPECT_NEAR(g.Tauwasserbereiche()[i].Anfang, e.zonen[i].first, 2e-3 * e.sd) << i;
            EXPECT_NEAR(g.Tauwasserbereiche()[i].Ende, e.zonen[i].second, 2e-3 * e.sd) << i;
        }
        EXPECT_NEAR(g.Kondensat(), e.kondensat, 2e-4 * e.kondensat + 1e-6);
        EXPECT_NEAR(g.Verdunstung(), e.verdunstung, 1e-3 * e.verdunstung + 1e-6);
        // Marked as the page marks it: a non-zero result.
        const bool markiert = f.urteil == GlaserUrteil::Oberflaeche || f.urteil == GlaserUrteil::UeberGrenze ||
                              f.urteil == GlaserUrteil::WasserBleibt;
        EXPECT_EQ(l.ergebnis && g.Ergebnis() != 0, markiert) << g.Ergebnis();
        if (f.urteil == GlaserUrteil::UeberGrenze) {
            EXPECT_DOUBLE_EQ(g.Ergebnis(), -g.Kondensat());
        }
        if (f.urteil == GlaserUrteil::Oberflaeche) {
            EXPECT_EQ(g.Ergebnis(), CGlaser::OberflaechenErgebnis);
        }

        // The line never runs above the saturation curve.
        EXPECT_LE(HoechsterUeberstand(g), 0.1);
    }
}

// Splitting a layer into two of the same material changes nothing.
TEST(CGlaser, SplittingALayerChangesNothing)
{
    Lauf eins(Innendaemmung8);
    Lauf zwei(Innendaemmung4und4);
    EXPECT_NEAR(eins.glaser.Kondensat(), zwei.glaser.Kondensat(), 1e-9);
    EXPECT_NEAR(eins.glaser.Verdunstung(), zwei.glaser.Verdunstung(), 1e-9);
    ASSERT_EQ(eins.glaser.Tauwasserbereiche().size(), zwei.glaser.Tauwasserbereiche().size());
    EXPECT_NEAR(eins.glaser.Tauwasserbereiche()[0].Anfang, zwei.glaser.Tauwasserbereiche()[0].Anfang, 1e-9);
}

// The build-up split into layers of the same material: layer i in n equal
// parts.
std::vector<GlaserSchicht> Geteilt(const std::vector<GlaserSchicht>& schichten, std::size_t i, int n)
{
    std::vector<GlaserSchicht> geteilt(schichten.begin(), schichten.begin() + static_cast<std::ptrdiff_t>(i));
    for (int k = 0; k < n; ++k) {
        GlaserSchicht teil = schichten[i];
        teil.Dicke /= n;
        geteilt.push_back(teil);
    }
    geteilt.insert(geteilt.end(), schichten.begin() + static_cast<std::ptrdiff_t>(i) + 1, schichten.end());
    return geteilt;
}

// Where the temperature passes 0 °C the saturation curve bends: over water
// it is flatter than over ice. The taut line bridges the bend, so a zone
// that runs towards 0 °C ends before it and the next begins behind it; each
// side has the slope of its own formula up to the bend. The amounts come
// from the independent hull above, and the summer evaporation is checked
// once more against a third calculation of the same build-ups.
TEST(CGlaser, ZonesNearZeroDegreesFollowTheBentCurve)
{
    const std::vector<GlaserSchicht> lehmwand = {S("Mineralwolle", 0.04, 0.04, 1), S("Leichtlehm", 0.30, 0.25, 5),
                                                 S("Außenputz", 0.015, 0.7, 2)};
    const std::vector<GlaserSchicht> verblendwand = {S("Kalkputz", 0.015, 0.7, 10),
                                                     S("Kalksandstein, ρ 1800", 0.175, 0.99, 15), Klinker};
    const std::vector<GlaserSchicht> betondach = {S("Beton", 0.08, 2.0, 80), S("Bitumendachbahn", 0.005, 0.17, 20000)};
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        std::vector<GlaserSchicht> ganz; // the same build-up with every layer whole
        GlaserUrteil urteil;
        std::size_t zonen;
        double verdunstung; // kg/m², from the third calculation
    };
    const Fall faelle[] = {
        {"loam behind wool, whole", lehmwand, lehmwand, GlaserUrteil::UeberGrenze, 2, 2.91},
        {"loam in 2 parts", Geteilt(lehmwand, 1, 2), lehmwand, GlaserUrteil::UeberGrenze, 2, 2.91},
        {"loam in 3 parts", Geteilt(lehmwand, 1, 3), lehmwand, GlaserUrteil::UeberGrenze, 2, 2.91},
        {"loam in 7 parts", Geteilt(lehmwand, 1, 7), lehmwand, GlaserUrteil::UeberGrenze, 2, 2.91},
        {"sand-lime brick with clinker", verblendwand, verblendwand, GlaserUrteil::TrocknetAus, 2, 0.345},
        {"sand-lime brick in 7 parts", Geteilt(verblendwand, 1, 7), verblendwand, GlaserUrteil::TrocknetAus, 2, 0.345},
        {"concrete under bitumen", betondach, betondach, GlaserUrteil::Oberflaeche, 2, 0.322},
        {"concrete in 3 parts", Geteilt(betondach, 0, 3), betondach, GlaserUrteil::Oberflaeche, 2, 0.322},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const unabhaengig::Ergebnis e = unabhaengig::Rechne(U(f.ganz));
        EXPECT_NEAR(e.verdunstung, f.verdunstung, 0.005);
        ASSERT_EQ(e.zonen.size(), f.zonen);

        Lauf l(f.schichten);
        const CGlaser& g = l.glaser;
        EXPECT_TRUE(l.ergebnis);
        EXPECT_EQ(g.Urteil(), f.urteil) << g.Urteilstext();
        EXPECT_EQ(g.Tauwasserbereiche().size(), e.zonen.size());
        for (std::size_t i = 0; i < std::min(e.zonen.size(), g.Tauwasserbereiche().size()); ++i) {
            EXPECT_NEAR(g.Tauwasserbereiche()[i].Anfang, e.zonen[i].first, 1e-3 * e.sd) << i;
            EXPECT_NEAR(g.Tauwasserbereiche()[i].Ende, e.zonen[i].second, 1e-3 * e.sd) << i;
        }
        EXPECT_NEAR(g.Kondensat(), e.kondensat, 5e-3 * e.kondensat);
        EXPECT_NEAR(g.Verdunstung(), e.verdunstung, 5e-3 * e.verdunstung);
        EXPECT_LE(HoechsterUeberstand(g), 0.1);
    }
}

// A core fill (code 0) takes the place of the first air layer, as the
// variant's U-value puts it there; without an air layer it stays out and
// the check says so.
TEST(CGlaser, CoreFillIsCheckedInPlaceOfTheAirLayer)
{
    const char* fuellung = "Einblas-Mineralwolle WLS 035/ 0/ 0,06/ 0,035/ 1";
    const GlaserSchicht wolle = S("Einblas-Mineralwolle WLS 035", 0.06, 0.035, 1);
    const std::vector<GlaserSchicht> gefuellt = {Kalkputz, Vollziegel24, wolle, Klinker};
    const unabhaengig::Ergebnis e = unabhaengig::Rechne(U(gefuellt));

    Bauteilpaar paar(Kerndaemmwand);
    CGlaser g;
    g.SetzeSchichtquelle(&paar);
    g.LeseSchichttext(fuellung);
    EXPECT_EQ(paar.Namen(), (std::vector<std::string>{"Kalkputz", "Vollziegel, ρ 1800", "Einblas-Mineralwolle WLS 035",
                                                      "Vollklinker, ρ 2000"}));
    EXPECT_TRUE(g.Berechne());
    EXPECT_TRUE(g.Hinweis().empty());
    EXPECT_NEAR(g.Kondensat(), e.kondensat, 1e-4 * e.kondensat);
    EXPECT_GT(g.Kondensat(), CGlaser::TauwasserGrenze);
    EXPECT_DOUBLE_EQ(g.Ergebnis(), -g.Kondensat());

    // Only the first air layer is filled.
    Bauteilpaar zwei({Kalkputz, Luft6, Vollziegel24, Luft6, Klinker});
    g.SetzeSchichtquelle(&zwei);
    g.LeseSchichttext(fuellung);
    EXPECT_EQ(zwei.Namen(), (std::vector<std::string>{"Kalkputz", "Einblas-Mineralwolle WLS 035", "Vollziegel, ρ 1800",
                                                      "Luftschicht", "Vollklinker, ρ 2000"}));

    // No air layer: nothing goes in, and the check says why.
    Bauteilpaar massiv({Kalkputz, Vollziegel24, Klinker});
    g.SetzeSchichtquelle(&massiv);
    g.LeseSchichttext(fuellung);
    EXPECT_EQ(massiv.Namen(), (std::vector<std::string>{"Kalkputz", "Vollziegel, ρ 1800", "Vollklinker, ρ 2000"}));
    g.Berechne();
    EXPECT_EQ(g.Hinweis(), "Kerndämmung nicht eingesetzt: der Aufbau hat keine Luftschicht");
}

// The inner surface below the room air's dew point: water on the surface,
// whatever condenses behind it.
TEST(CGlaser, SurfaceCondensationIsTold)
{
    // Concrete 30 cm: R = 0,165 + 0,3/2,0 = 0,315, θsi = 20 − 30/0,315/8 =
    // 8,095 °C; dew point of 20 °C / 50 %: ps = 1168,95 Pa,
    // 237,3 · ln(1168,95/610,7) / (17,27 − ln(…)) = 9,269 °C.
    Lauf l({S("Beton, unbewehrt", 0.3, 2.0, 80)});
    const CGlaser& g = l.glaser;
    EXPECT_TRUE(l.ergebnis);
    ASSERT_FALSE(g.Temperaturen().empty());
    EXPECT_NEAR(g.Temperaturen()[0], 8.095, 1e-3);
    EXPECT_NEAR(CGlaser::Taupunkt(), 9.269, 1e-3);
    EXPECT_EQ(g.Urteil(), GlaserUrteil::Oberflaeche);
    // Behind the wet surface the concrete takes water too, which the summer
    // dries out: the verdict names both.
    EXPECT_EQ(g.UrteilImBauteil(), GlaserUrteil::TrocknetAus);
    EXPECT_EQ(g.Urteilstext(), "Tauwasser an der Innenoberfläche (θsi 8,1 °C, Taupunkt 9,3 °C); "
                               "im Bauteil: Tauwasser trocknet im Sommer aus");
    // The line starts at saturation on the surface, not above the curve.
    EXPECT_NEAR(g.Dampfdrucklinie().front().y, CGlaser::Saettigungsdruck(g.Temperaturen()[0]), 1e-9);
    EXPECT_EQ(g.Ergebnis(), CGlaser::OberflaechenErgebnis);
    // A result the check never gave before: a failing interior result is
    // always below −0,35.
    EXPECT_LT(Lauf(WandMitInnendaemmung).glaser.Ergebnis(), CGlaser::OberflaechenErgebnis);

    // A little warmer than the dew point: the surface stays dry, and what
    // condenses inside dries out again.
    Lauf warm({S("Beton, unbewehrt", 0.3, 1.6, 80)}); // θsi = 20 − 30/0,3525/8 = 9,362 °C
    EXPECT_EQ(warm.glaser.Urteil(), GlaserUrteil::TrocknetAus);
    EXPECT_EQ(warm.glaser.Ergebnis(), 0);
    EXPECT_EQ(warm.glaser.Dampfdrucklinie().front().y, CGlaser::Innendampfdruck());

    // A wet surface with nothing condensing behind it names the surface alone.
    Lauf nurOberflaeche({S("Kalkputz", 0.015, 0.7, 10), S("Kalksandstein", 0.115, 0.99, 5)});
    EXPECT_EQ(nurOberflaeche.glaser.UrteilImBauteil(), GlaserUrteil::KeinTauwasser);
    EXPECT_EQ(nurOberflaeche.glaser.Urteilstext(), "Tauwasser an der Innenoberfläche (θsi 7,6 °C, Taupunkt 9,3 °C)");

    // The next build-up's verdict is its own: one that cannot be computed
    // has no verdict on its inside either.
    Bauteilpaar leer;
    l.glaser.SetzeSchichtquelle(&leer);
    EXPECT_FALSE(l.glaser.Berechne());
    EXPECT_EQ(l.glaser.Urteil(), GlaserUrteil::NichtBerechenbar);
    EXPECT_EQ(l.glaser.UrteilImBauteil(), GlaserUrteil::Offen);
}

// A layer that lets no vapour through: nothing passes it, so water that
// reaches its cold face stays there and dries only towards the room.
TEST(CGlaser, VapourTightLayerLetsNoFluxThrough)
{
    const double unendlich = std::numeric_limits<double>::infinity();
    // Plaster, 6 cm wool, a tight sheet, 6 cm wool outside it.
    Lauf l({S("Kalkputz", 0.015, 0.7, 10), S("Mineralwolle", 0.06, 0.04, 1), S("Blech", 0.001, 50, unendlich),
            S("Dämmung", 0.06, 0.04, 1)});
    const CGlaser& g = l.glaser;
    EXPECT_TRUE(l.ergebnis);
    EXPECT_TRUE(g.HatDampfdichteSchicht());
    // By hand: R = 0,165 + 0,02143 + 1,5 + 0,00002 + 1,5 = 3,18645;
    // q = 9,4149; the sheet's inner face: T = 20 − q · (0,125 + 0,02143 + 1,5)
    // = 4,5003 °C, ps = 842,64 Pa, at sd 0,15 + 0,06 = 0,21 m.
    const double t = 20 - 30 / (0.165 + 0.015 / 0.7 + 1.5 + 0.001 / 50 + 1.5) * (0.125 + 0.015 / 0.7 + 1.5);
    const double ps = unabhaengig::Ps(t);
    ASSERT_EQ(g.Tauwasserbereiche().size(), 1u);
    EXPECT_NEAR(g.Tauwasserbereiche()[0].Anfang, 0.21, 1e-9);
    // The tangent from the room's point touches only there: the whole flux
    // in stays, none goes out.
    const double pi = 0.5 * unabhaengig::Ps(20);
    EXPECT_NEAR(g.Kondensat(), 1440 * (pi - ps) / (1.5e6 * 0.21), 1e-6);
    EXPECT_NEAR(g.Verdunstung(), 2160 * 420.6 / (1.5e6 * 0.21), 1e-6);
    EXPECT_EQ(g.Urteil(), GlaserUrteil::UeberGrenze);
    for (const Punkt2D& p : g.Dampfdrucklinie()) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
    EXPECT_EQ(g.Dampfdrucklinie().back().y, g.Dampfdrucklinie().back().y);
    EXPECT_NEAR(g.Dampfdrucklinie().back().y, 0.8 * unabhaengig::Ps(-10), 1e-9);
}

// Wherever the line is drawn it stays on or below the saturation curve:
// across a layer that lets no vapour through it drops straight down at the
// layer's inner face and runs flat through it, and inside a zone it follows
// the curve over every layer boundary, where the curve bends. The second
// group are build-ups whose zones end close to a layer boundary.
TEST(CGlaser, TheLineNeverRunsAboveTheCurve)
{
    const double unendlich = std::numeric_limits<double>::infinity();
    const GlaserSchicht schaumglas8 = S("Schaumglas", 0.08, 0.045, unendlich);
    const GlaserSchicht schaumglas10 = S("Schaumglas", 0.10, 0.045, unendlich);
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
    };
    const Fall faelle[] = {
        {"foam glass behind wool", {Gipskarton, S("Mineralwolle", 0.06, 0.04, 1), schaumglas8, Putz1}},
        {"foam glass outside a brick wall with wool",
         {Putz1, S("Mauerwerk", 0.24, 0.8, 10), S("Mineralwolle", 0.04, 0.04, 1), schaumglas10, Putz1}},
        {"foam glass on a warm roof", {S("Stahlbeton", 0.18, 2.5, 80), schaumglas10, Bitumen}},
        {"two tight layers", {Gipskarton, schaumglas8, S("Mineralwolle", 0.06, 0.04, 1), S("Blech", 0.001, 50, unendlich),
                              S("Holz", 0.02, 0.13, 40)}},
        {"plaster on dense concrete", {S("Putz", 0.0161, 1.5363, 13.3), S("Beton", 0.1052, 1.0289, 722.2)}},
        {"three dense layers",
         {S("A", 0.0708, 1.2103, 114.3), S("B", 0.0423, 1.6619, 114.9), S("C", 0.2049, 1.2124, 1673.2)}},
        {"light layers before a dense one",
         {S("A", 0.1560, 0.2694, 2.7), S("B", 0.0247, 0.2996, 5.5), S("C", 0.0396, 0.7523, 113.4)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Lauf l(f.schichten);
        const CGlaser& g = l.glaser;
        ASSERT_GE(g.Dampfdrucklinie().size(), 2u);
        EXPECT_LE(HoechsterUeberstand(g), 0.01);
        // Through a tight layer the line has no slope.
        const std::vector<Punkt2D>& linie = g.Dampfdrucklinie();
        double xi = 0;
        for (std::size_t i = 0; i < f.schichten.size() && i < g.Sd().size(); ++i) {
            const double xe = xi + g.Sd()[i];
            if (std::isinf(f.schichten[i].Mu))
                for (std::size_t k = 1; k < linie.size(); ++k)
                    if (linie[k].x > linie[k - 1].x && linie[k - 1].x >= xi && linie[k].x <= xe) {
                        EXPECT_EQ(linie[k].y, linie[k - 1].y) << "layer " << i + 1 << " at " << linie[k].x;
                    }
            xi = xe;
        }
        EXPECT_NEAR(linie.back().y, CGlaser::Aussendampfdruck(), 1e-9);
    }
}

} // namespace
} // namespace zeva
