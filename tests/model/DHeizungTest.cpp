// The heating record: fuel energy and losses, fuel tables, comparison,
// emptiness, boiler renewal, copy and both document forms.
#include "model/DHeizung.h"
#include "model/Modellklassen.h"
#include "model/RuntimeClass.h"

#include "DatensatzTestHilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zeva {
namespace {

using test::ByteBuilder;

// Builds a central heating from the inputs BerechneEndenergie checks and uses: distribution
// efficiency, rated power, standby hours and three loss shares. Everything else stays default.
DHeizung Zentral(double etaV, double p, double bz, double qS, double qA, double qB)
{
    DHeizung h;
    h.Verteilungsnutzungsgrad = etaV;
    h.Nennwaermeleistung = p;
    h.Bereitschaftszeit = bz;
    h.Strahlungsverlust = qS;
    h.Abgasverlust = qA;
    h.Bereitschaftsverlust = qB;
    return h;
}

// A new record is a central heating with a single-room efficiency of 1, a distribution efficiency
// of 1 and standby over all 8760 hours. Annual efficiency, rated power and all results start at 0.
TEST(DHeizung, Vorgaben)
{
    const DHeizung h;
    EXPECT_EQ(h.Sanbar, 1);
    EXPECT_EQ(h.SanMuss, 0);
    EXPECT_EQ(h.Brennstoff, 0);
    EXPECT_EQ(h.Einzelheiz, 0);
    EXPECT_EQ(h.EtaEinzel, 1.0);
    EXPECT_EQ(h.Bereitschaftszeit, 8760);
    EXPECT_EQ(h.Verteilungsnutzungsgrad, 1.0);
    EXPECT_EQ(h.Jahresnutzungsgrad, 0);
    EXPECT_EQ(h.Nennwaermeleistung, 0);
    // The results before any calculation.
    EXPECT_EQ(h.Endenergie, 0);
    EXPECT_EQ(h.VerlustVerteilung, 0);
    EXPECT_EQ(h.VerlustErzeugung, 0);
    EXPECT_EQ(h.VerlustBereitschaft, 0);
}

// One row per case: the heat demand passed in, the expected return value, and the values the call
// leaves in the record.
struct EndenergieFall {
    const char* name;
    DHeizung heizung;
    double q;
    double rueckgabe;
    double endenergie;
    double verteilung;
    double erzeugung;
    double bereitschaft;
    double vollbenutzung;
    double jahresnutzungsgrad;
};

TEST(DHeizung, BerechneEndenergie)
{
    // A single-room heating with annual efficiency and full-load hours already set, so the case
    // shows the call resets both to 0.
    DHeizung einzel;
    einzel.Einzelheiz = 1;
    einzel.EtaEinzel = 0.6;
    einzel.Jahresnutzungsgrad = 0.9;
    einzel.Vollbenutzungsstunden = 99;

    DHeizung ohneVerluste = Zentral(0.9, 20, 8760, 0, 0, 0);
    ohneVerluste.Jahresnutzungsgrad = 0.85;

    DHeizung zuKleinOhneVerluste = Zentral(0.9, 2, 8760, 0, 0, 0);
    zuKleinOhneVerluste.Jahresnutzungsgrad = 0.8;

    // Full-load hours of the worked example: the distribution needs 90000 / 0.9 = 100000, and 20
    // kW delivers 3.6 × 20 = 72 per hour, so 100000 / 72 ≈ 1388.9 h.
    const double tV = 100000 / (3.6 * 20);
    // Worked example: distribution loss 10000, generation loss 0.09 × 100000 = 9000, standby loss
    // 0.01 × 20 × (8760 − 1388.9) × 3.6 ≈ 5307.2, fuel energy 114307.2, efficiency ≈ 0.8748. A 2
    // kW boiler would need about 13889 h, more than a year, so losses and hours are 0 and the
    // efficiency is 1 − 0.09 = 0.91. With all shares zero, the given 0.8 is used instead. Each
    // invalid input makes every value 0. A single-room heating divides 6000 by 0.6 and books the
    // 4000 difference as generation loss.
    const std::vector<EndenergieFall> faelle = {
        {"Rechenbeispiel", Zentral(0.9, 20, 8760, 0.01, 0.08, 0.01), 90000, 100000 / 114307.2, 114307.2, 10000,
         9000, 0.01 * 20 * (8760 - tV) * 3.6, tV, 100000 / 114307.2},
        {"Kessel zu klein", Zentral(0.9, 2, 8760, 0.01, 0.08, 0.01), 90000, 0.91, 90000 / (0.91 * 0.9), 0, 0, 0, 0,
         0.91},
        {"Kessel zu klein, Nutzungsgrad gegeben", zuKleinOhneVerluste, 90000, 0.8, 90000 / (0.8 * 0.9), 0, 0, 0, 0,
         0.8},
        {"Nutzungsgrad statt Verlusten", ohneVerluste, 90000, 0.85, 90000 / (0.85 * 0.9), 10000,
         0.15 * 90000 / (0.85 * 0.9), 0, tV, 0.85},
        {"Verteilung ungültig", Zentral(0.01, 20, 8760, 0.01, 0.08, 0.01), 90000, 0, 0, 0, 0, 0, 0, 0},
        {"Leistung zu klein", Zentral(0.9, 0.1, 8760, 0.01, 0.08, 0.01), 90000, 0, 0, 0, 0, 0, 0, 0},
        {"Bereitschaftszeit zu lang", Zentral(0.9, 20, 8761, 0.01, 0.08, 0.01), 90000, 0, 0, 0, 0, 0, 0, 0},
        {"Bereitschaftszeit negativ", Zentral(0.9, 20, -1, 0.01, 0.08, 0.01), 90000, 0, 0, 0, 0, 0, 0, 0},
        {"Verlustanteil über 1", Zentral(0.9, 20, 8760, 0.01, 1.5, 0.01), 90000, 0, 0, 0, 0, 0, 0, 0},
        {"Verlustanteil negativ", Zentral(0.9, 20, 8760, 0.01, 0.08, -0.01), 90000, 0, 0, 0, 0, 0, 0, 0},
        {"Einzelheizung", einzel, 6000, 0, 10000, 0, 4000, 0, 0, 0},
    };
    // Each case works on a copy, so one call's results never leak into the next.
    for (const auto& f : faelle) {
        DHeizung h = f.heizung;
        const double r = h.BerechneEndenergie(f.q);
        EXPECT_NEAR(r, f.rueckgabe, 1e-9) << f.name;
        EXPECT_NEAR(h.Endenergie, f.endenergie, 1e-6) << f.name;
        EXPECT_NEAR(h.VerlustVerteilung, f.verteilung, 1e-6) << f.name;
        EXPECT_NEAR(h.VerlustErzeugung, f.erzeugung, 1e-6) << f.name;
        EXPECT_NEAR(h.VerlustBereitschaft, f.bereitschaft, 1e-6) << f.name;
        EXPECT_NEAR(h.Vollbenutzungsstunden, f.vollbenutzung, 1e-9) << f.name;
        EXPECT_NEAR(h.Jahresnutzungsgrad, f.jahresnutzungsgrad, 1e-12) << f.name;
    }
}

// The same example as rounded figures; the too-small boiler needs 90000 / (0.91 × 0.9) ≈ 109890.1.
TEST(DHeizung, RechenbeispielGerundet)
{
    DHeizung h = Zentral(0.9, 20, 8760, 0.01, 0.08, 0.01);
    h.BerechneEndenergie(90000);
    EXPECT_NEAR(h.Vollbenutzungsstunden, 1388.9, 0.05);
    EXPECT_NEAR(h.VerlustBereitschaft, 5307.2, 0.05);
    EXPECT_NEAR(h.Endenergie, 114307.2, 0.05);
    EXPECT_NEAR(h.Jahresnutzungsgrad, 0.8748, 0.00005);

    DHeizung klein = Zentral(0.9, 2, 8760, 0.01, 0.08, 0.01);
    klein.BerechneEndenergie(90000);
    EXPECT_NEAR(klein.Endenergie, 109890.1, 0.05);
}

// Data that used to give negative losses or absurd fuel figures give finite,
// non-negative results.
TEST(DHeizung, GrenzfaelleBleibenEndlichUndNichtNegativ)
{
    struct Fall {
        const char* name;
        // A factory, so each case starts from a freshly built record.
        std::function<DHeizung()> heizung;
        double q;
    };
    // These inputs would otherwise divide by zero or by a tiny efficiency: a single-room
    // efficiency of 0, an annual efficiency of 1e-9 (whose quotient would far exceed the 1e7 bound
    // checked below), loss shares adding to 1.1, and zero demand.
    const std::vector<Fall> faelle = {
        // 60 000 MJ fit into 10 kW × 2 000 h, but with a poor distribution
        // the boiler runs 3 333 h, more than its standby time.
        {"Vollbenutzung über Bereitschaftszeit", [] { return Zentral(0.5, 10, 2000, 0.01, 0.08, 0.02); }, 60000},
        {"zu klein, kein Nutzungsgrad", [] { return Zentral(0.9, 2, 8760, 0, 0, 0); }, 90000},
        {"zu klein, Verluste zehren alles auf", [] { return Zentral(0.9, 2, 8760, 0.5, 0.6, 0.01); }, 90000},
        {"zu klein, Nutzungsgrad winzig",
         [] {
             DHeizung h = Zentral(0.9, 2, 8760, 0, 0, 0);
             h.Jahresnutzungsgrad = 1e-9;
             return h;
         },
         90000},
        {"Einzelheizung ohne Wirkungsgrad",
         [] {
             DHeizung h;
             h.Einzelheiz = 1;
             h.EtaEinzel = 0;
             return h;
         },
         6000},
        {"kein Bedarf", [] { return Zentral(0.9, 20, 8760, 0.01, 0.08, 0.01); }, 0},
    };
    for (const auto& f : faelle) {
        DHeizung h = f.heizung();
        const double r = h.BerechneEndenergie(f.q);
        for (const double w : {r, h.Endenergie, h.VerlustVerteilung, h.VerlustErzeugung, h.VerlustBereitschaft,
                               h.Vollbenutzungsstunden, h.Jahresnutzungsgrad}) {
            EXPECT_TRUE(std::isfinite(w)) << f.name;
            EXPECT_GE(w, 0) << f.name;
        }
        EXPECT_LE(h.Endenergie, 1e7) << f.name;
    }

    // The standby time of 2000 h is shorter than the 120000 / 36 ≈ 3333 full-load hours, so the
    // standby loss is 0, not negative. Fuel energy is 60000 demand + 60000 distribution loss +
    // 0.09 × 10 × 3333.3 × 3.6 = 10800 generation loss, 130800 in all.
    DHeizung h = Zentral(0.5, 10, 2000, 0.01, 0.08, 0.02);
    h.BerechneEndenergie(60000);
    EXPECT_EQ(h.VerlustBereitschaft, 0);
    EXPECT_NEAR(h.Endenergie, 60000 + 60000 + 0.09 * 10 * (120000 / 36.0) * 3.6, 1e-6);
}

// Fuels 0 to 7 each have a CO2 factor and a unit value. Any other index, 8 or -1 here, gives -1
// for both.
TEST(DHeizung, Brennstofftabellen)
{
    struct Fall {
        int brennstoff;
        double co2;
        double einheit;
    };
    const std::vector<Fall> faelle = {
        {0, 0.22, 1 / 10.4}, {1, 0.306, 0.1}, {2, 0.00181, 1 / 3.3}, {3, 0.648, 1}, {4, 0, 1},
        {5, 0.141, 1},       {6, 0.431, 1},   {7, 0.368, 1},         {8, -1, -1},  {-1, -1, -1},
    };
    for (const auto& f : faelle) {
        DHeizung h;
        h.Brennstoff = f.brennstoff;
        EXPECT_DOUBLE_EQ(h.Co2Faktor(), f.co2) << f.brennstoff;
        EXPECT_DOUBLE_EQ(h.Brennstoffeinheit(), f.einheit) << f.brennstoff;
    }
}

// Each case changes one field of a copy and says whether the records still count as equal; != must
// always be the negation of IstGleich.
TEST(DHeizung, IstGleich)
{
    DHeizung basis = Zentral(0.9, 20, 8760, 0.01, 0.08, 0.01);
    basis.Name = "Brennwertkessel";
    basis.Jahresnutzungsgrad = 0.8751;

    struct Fall {
        const char* name;
        std::function<void(DHeizung&)> aendere;
        bool gleich;
    };
    // Bitmap path, Co2, Kea, full-load hours and results are ignored. The annual efficiency counts
    // only beyond a small difference, so 0.8749 equals the base's 0.8751 while 0.8756 does not.
    const std::vector<Fall> faelle = {
        {"Bitmappfad", [](DHeizung& h) { h.Bitmappfad = "kessel.bmp"; }, true},
        {"Co2", [](DHeizung& h) { h.Co2 = 5; }, true},
        {"Kea", [](DHeizung& h) { h.Kea = 5; }, true},
        {"Vollbenutzungsstunden", [](DHeizung& h) { h.Vollbenutzungsstunden = 1000; }, true},
        {"Ergebnisse", [](DHeizung& h) { h.Endenergie = 5; h.VerlustErzeugung = 3; }, true},
        {"Nutzungsgrad 0,8749", [](DHeizung& h) { h.Jahresnutzungsgrad = 0.8749; }, true},
        {"Nutzungsgrad 0,8756", [](DHeizung& h) { h.Jahresnutzungsgrad = 0.8756; }, false},
        {"Name", [](DHeizung& h) { h.Name = "anders"; }, false},
        {"Langtext", [](DHeizung& h) { h.Langtext = std::string("x"); }, false},
        {"Sanbar", [](DHeizung& h) { h.Sanbar = 0; }, false},
        {"SanMuss", [](DHeizung& h) { h.SanMuss = 1; }, false},
        {"Brennstoff", [](DHeizung& h) { h.Brennstoff = 1; }, false},
        {"Einzelheiz", [](DHeizung& h) { h.Einzelheiz = 1; }, false},
        // A central heating does not work with the single-room efficiency
        // (the variant dialog's heating page sets it to 0).
        {"EtaEinzel", [](DHeizung& h) { h.EtaEinzel = 0.5; }, true},
        {"Nennwaermeleistung", [](DHeizung& h) { h.Nennwaermeleistung = 21; }, false},
        {"Bereitschaftszeit", [](DHeizung& h) { h.Bereitschaftszeit = 8000; }, false},
        {"Strahlungsverlust", [](DHeizung& h) { h.Strahlungsverlust = 0.02; }, false},
        {"Abgasverlust", [](DHeizung& h) { h.Abgasverlust = 0.07; }, false},
        {"Bereitschaftsverlust", [](DHeizung& h) { h.Bereitschaftsverlust = 0.02; }, false},
        {"Heizungsverteilung", [](DHeizung& h) { h.Heizungsverteilung = "Zweirohr"; }, false},
        {"Verteilungsnutzungsgrad", [](DHeizung& h) { h.Verteilungsnutzungsgrad = 0.95; }, false},
        {"Preis", [](DHeizung& h) { h.Preis = 1; }, false},
        {"Lebensdauer", [](DHeizung& h) { h.Lebensdauer = 20; }, false},
        {"Sowieso", [](DHeizung& h) { h.Sowieso = 1; }, false},
        {"Kommentar", [](DHeizung& h) { h.Kommentar = "alt"; }, false},
    };
    for (const auto& f : faelle) {
        DHeizung anders = basis;
        f.aendere(anders);
        EXPECT_EQ(basis.IstGleich(anders), f.gleich) << f.name;
        EXPECT_EQ(basis != anders, !f.gleich) << f.name;
    }

    // 0.8744 and 0.8756 differ for central heatings. Once both records are single-room heatings,
    // the annual efficiency no longer counts and EtaEinzel does.
    DHeizung a = basis, b = basis;
    a.Jahresnutzungsgrad = 0.8744;
    b.Jahresnutzungsgrad = 0.8756;
    EXPECT_FALSE(a.IstGleich(b));
    // A single-room heating does not look at the annual efficiency, but at
    // its own.
    a.Einzelheiz = b.Einzelheiz = 1;
    EXPECT_TRUE(a.IstGleich(b));
    a.EtaEinzel = 0.8;
    b.EtaEinzel = 0.7;
    EXPECT_FALSE(a.IstGleich(b));
}

TEST(DHeizung, IstLeer)
{
    EXPECT_FALSE(DHeizung().IstLeer()); // a new record is a central heating

    // A single-room heating with all other inputs at their defaults is empty; a new record fails
    // only because Einzelheiz is 0.
    DHeizung leer;
    leer.Einzelheiz = 1;
    ASSERT_TRUE(leer.IstLeer());

    struct Fall {
        const char* name;
        std::function<void(DHeizung&)> aendere;
        bool leer;
    };
    // Comment, Co2, Kea, annual efficiency and full-load hours do not stop a record counting as
    // empty. Every other changed input does, EtaEinzel included, since its default is 1.
    const std::vector<Fall> faelle = {
        {"Kommentar", [](DHeizung& h) { h.Kommentar = std::string("x"); }, true},
        {"Co2", [](DHeizung& h) { h.Co2 = 1; }, true},
        {"Kea", [](DHeizung& h) { h.Kea = 1; }, true},
        {"Jahresnutzungsgrad", [](DHeizung& h) { h.Jahresnutzungsgrad = 0.8; }, true},
        {"Vollbenutzungsstunden", [](DHeizung& h) { h.Vollbenutzungsstunden = 9; }, true},
        {"Name", [](DHeizung& h) { h.Name = std::string("x"); }, false},
        {"Langtext", [](DHeizung& h) { h.Langtext = std::string("x"); }, false},
        {"Heizungsverteilung", [](DHeizung& h) { h.Heizungsverteilung = std::string("x"); }, false},
        {"Bitmappfad", [](DHeizung& h) { h.Bitmappfad = std::string("x"); }, false},
        {"Sanbar", [](DHeizung& h) { h.Sanbar = 0; }, false},
        {"SanMuss", [](DHeizung& h) { h.SanMuss = 1; }, false},
        {"Brennstoff", [](DHeizung& h) { h.Brennstoff = 2; }, false},
        {"EtaEinzel", [](DHeizung& h) { h.EtaEinzel = 0.7; }, false},
        {"Nennwaermeleistung", [](DHeizung& h) { h.Nennwaermeleistung = 1; }, false},
        {"Bereitschaftszeit", [](DHeizung& h) { h.Bereitschaftszeit = 1; }, false},
        {"Strahlungsverlust", [](DHeizung& h) { h.Strahlungsverlust = 0.1; }, false},
        {"Abgasverlust", [](DHeizung& h) { h.Abgasverlust = 0.1; }, false},
        {"Bereitschaftsverlust", [](DHeizung& h) { h.Bereitschaftsverlust = 0.1; }, false},
        {"Verteilungsnutzungsgrad", [](DHeizung& h) { h.Verteilungsnutzungsgrad = 0.9; }, false},
        {"Preis", [](DHeizung& h) { h.Preis = 1; }, false},
        {"Lebensdauer", [](DHeizung& h) { h.Lebensdauer = 1; }, false},
        {"Sowieso", [](DHeizung& h) { h.Sowieso = 1; }, false},
    };
    for (const auto& f : faelle) {
        DHeizung h = leer;
        f.aendere(h);
        EXPECT_EQ(h.IstLeer(), f.leer) << f.name;
    }
}

// A boiler row for 15 to 25 kW whose values all differ from a DHeizung's defaults, so each copied
// field can be seen.
SanZeileHeizkessel Kesselzeile()
{
    SanZeileHeizkessel z;
    z.Name = "Brennwertkessel 25 kW";
    z.Langtext = "Gas-Brennwert";
    z.LeistungAb = 15;
    z.LeistungBis = 25;
    z.Abgasverlust = 0.02;
    z.Strahlungsverlust = 0.01;
    z.Bereitschaftsverlust = 0.005;
    z.Kesselnutzungsgrad = 0.96;
    z.Brennstoff = 0;
    z.Lebensdauer = 20;
    z.Preis = 5000;
    z.KEA = 700;
    z.CO2 = 150;
    z.Bitmappfad = "bw.bmp";
    return z;
}

// The boiler turns a single-room heating into a central heating. The missing distribution becomes
// "(unbestimmt)" with efficiency 0.95, EtaEinzel drops to 0, SanMuss becomes 1, and the rated
// power is the row's LeistungBis.
TEST(DHeizung, SetzeSanierungAusEinzelheizung)
{
    DHeizung h;
    h.Einzelheiz = 1;
    h.EtaEinzel = 0.6;
    h.Brennstoff = 6;
    h.Preis = 123;
    h.Bereitschaftszeit = 5000;
    h.Vollbenutzungsstunden = 77;
    h.Sowieso = 400;
    h.Kommentar = "Öfen";
    EXPECT_TRUE(h.SetzeSanierung(Kesselzeile()));

    EXPECT_EQ(h.Heizungsverteilung, "(unbestimmt)");
    EXPECT_EQ(h.Verteilungsnutzungsgrad, 0.95);
    EXPECT_EQ(h.Name, "Brennwertkessel 25 kW");
    EXPECT_EQ(h.Langtext, "Gas-Brennwert");
    EXPECT_EQ(h.Sanbar, 1);
    EXPECT_EQ(h.SanMuss, 1);
    EXPECT_EQ(h.Brennstoff, 0);
    EXPECT_EQ(h.Einzelheiz, 0);
    EXPECT_EQ(h.EtaEinzel, 0);
    EXPECT_EQ(h.Nennwaermeleistung, 25); // the upper end of the power range
    EXPECT_EQ(h.Jahresnutzungsgrad, 0.96);
    EXPECT_EQ(h.Strahlungsverlust, 0.01);
    EXPECT_EQ(h.Abgasverlust, 0.02);
    EXPECT_EQ(h.Bereitschaftsverlust, 0.005);
    EXPECT_EQ(h.Lebensdauer, 20);
    EXPECT_EQ(h.Bitmappfad, "bw.bmp");
    EXPECT_EQ(h.Kea, 700);
    EXPECT_EQ(h.Co2, 150);
    // Left for the caller.
    EXPECT_EQ(h.Preis, 123);
    EXPECT_EQ(h.Bereitschaftszeit, 5000);
    EXPECT_EQ(h.Vollbenutzungsstunden, 77);
    EXPECT_EQ(h.Sowieso, 400);
    EXPECT_EQ(h.Kommentar, "Öfen");
}

// A central heating keeps its own distribution and efficiency 0.88; only a single-room heating
// gets the 0.95 default.
TEST(DHeizung, SetzeSanierungBehaeltVerteilungDerZentralheizung)
{
    DHeizung h;
    h.Heizungsverteilung = "Zweirohr";
    h.Verteilungsnutzungsgrad = 0.88;
    h.SetzeSanierung(Kesselzeile());
    EXPECT_EQ(h.Heizungsverteilung, "Zweirohr");
    EXPECT_EQ(h.Verteilungsnutzungsgrad, 0.88);
}

// The boiler taken from the measure table brings no standby time: a central
// heating and a stove alike keep theirs, however far from the all-year 8760.
TEST(DHeizung, SetzeSanierungBehaeltDieBereitschaftszeit)
{
    struct Fall {
        const char* name;
        int einzelheiz;
        double bereitschaftszeit;
    };
    const Fall faelle[] = {
        {"Zentralheizung, Teiljahr", 0, 4200},
        {"Zentralheizung, nie bereit", 0, 0},
        {"Einzelheizung, Teiljahr", 1, 3000},
    };
    // Every case ends as a 25 kW central heating with the standby time it had, 0 included.
    for (const Fall& f : faelle) {
        DHeizung h;
        h.Einzelheiz = f.einzelheiz;
        h.Bereitschaftszeit = f.bereitschaftszeit;
        h.SetzeSanierung(Kesselzeile());
        EXPECT_EQ(h.Einzelheiz, 0) << f.name;
        EXPECT_EQ(h.Nennwaermeleistung, 25) << f.name;
        EXPECT_EQ(h.Bereitschaftszeit, f.bereitschaftszeit) << f.name;
    }
}

// Sets every input to a non-default value and the four results to 10 to 13, so copies and
// documents show what they carry and what they drop.
DHeizung Gefuellt()
{
    DHeizung h;
    h.Sowieso = 1;
    h.Name = "Kessel";
    h.Langtext = "Niedertemperatur";
    h.Sanbar = 0;
    h.SanMuss = 1;
    h.Brennstoff = 1;
    h.Einzelheiz = 0;
    h.Jahresnutzungsgrad = 0.82;
    h.Bitmappfad = "k.bmp";
    h.Kommentar = "Keller";
    h.Co2 = 2;
    h.Kea = 3;
    h.EtaEinzel = 0.7;
    h.Nennwaermeleistung = 18;
    h.Bereitschaftszeit = 6000;
    h.Vollbenutzungsstunden = 1500;
    h.Strahlungsverlust = 0.015;
    h.Abgasverlust = 0.075;
    h.Bereitschaftsverlust = 0.012;
    h.Heizungsverteilung = "Einrohr";
    h.Verteilungsnutzungsgrad = 0.91;
    h.Preis = 4000;
    h.Lebensdauer = 18;
    h.Endenergie = 10;
    h.VerlustVerteilung = 11;
    h.VerlustErzeugung = 12;
    h.VerlustBereitschaft = 13;
    return h;
}

// IstGleich overlooks small efficiency differences, full-load hours and the bitmap path, so these
// three are compared exactly as well.
void ErwarteGleicheEingaben(const DHeizung& a, const DHeizung& b)
{
    EXPECT_TRUE(a.IstGleich(b));
    EXPECT_EQ(a.Jahresnutzungsgrad, b.Jahresnutzungsgrad);
    EXPECT_EQ(a.Vollbenutzungsstunden, b.Vollbenutzungsstunden);
    EXPECT_EQ(a.Bitmappfad, b.Bitmappfad);
}

// Assignment takes inputs, Co2 and Kea but leaves the target's results. Endenergie stays 99, and
// VerlustVerteilung keeps the target's 0 instead of the source's 11. The copy constructor starts
// every result at 0.
TEST(DHeizung, KopieOhneErgebnisse)
{
    const DHeizung quelle = Gefuellt();
    DHeizung ziel;
    ziel.Endenergie = 99;
    ziel = quelle;
    ErwarteGleicheEingaben(ziel, quelle);
    EXPECT_EQ(ziel.Co2, 2);
    EXPECT_EQ(ziel.Kea, 3);
    EXPECT_EQ(ziel.Endenergie, 99);
    EXPECT_EQ(ziel.VerlustVerteilung, 0);

    const DHeizung kopie(quelle);
    ErwarteGleicheEingaben(kopie, quelle);
    EXPECT_EQ(kopie.Endenergie, 0);
    EXPECT_EQ(kopie.VerlustBereitschaft, 0);
}

TEST(DHeizung, XmlReihenfolgeUndRundreise)
{
    DHeizung quelle = Gefuellt();
    const std::string xml = test::XmlVon(quelle);
    const std::vector<std::string> erwartet = {
        "Name", "Langtext", "Sanbar", "SanMuss", "Brennstoff", "Einzelheiz", "EtaEinzel", "Nennwaermeleistung",
        "Jahresnutzungsgrad", "Bereitschaftszeit", "Vollbenutzungsstunden", "Strahlungsverlust", "Abgasverlust",
        "Bereitschaftsverlust", "Heizungsverteilung", "Verteilungsnutzungsgrad", "Preis", "Lebensdauer",
        "Bitmappfad", "Sowieso", "Kommentar", "Co2", "Kea"};
    EXPECT_EQ(test::Kindelemente(xml), erwartet);
    EXPECT_EQ(xml.find("Endenergie"), std::string::npos);
    // The search is case-sensitive, so the loss shares ending in lowercase "verlust" do not match,
    // only result fields would.
    EXPECT_EQ(xml.find("Verlust"), std::string::npos);

    DHeizung ziel;
    ASSERT_TRUE(test::LiesXml(xml, ziel));
    ErwarteGleicheEingaben(ziel, quelle);
    EXPECT_EQ(ziel.Co2, 2);
    EXPECT_EQ(ziel.Kea, 3);
    EXPECT_EQ(ziel.Endenergie, 0);
}

TEST(DHeizung, BinaerformOhneCo2UndKea)
{
    ByteBuilder b;
    // Name and Langtext come first, then Sanbar, SanMuss, Brennstoff and Einzelheiz as integers.
    // The doubles that follow run from EtaEinzel to Bereitschaftsverlust, and Kommentar ends the
    // record.
    b.String8("Kessel").String8("alt").Int(1).Int(0).Int(2).Int(0);
    b.Double(0.75).Double(22).Double(0.81).Double(7000).Double(1400).Double(0.02).Double(0.09).Double(0.015);
    b.String8("Zweirohr").Double(0.93).Double(3500).Double(15).String8("k.bmp").Double(250).String8("Notiz");
    b.Byte(0x7E); // whatever follows belongs to the next object

    BinaryArchive ar = test::Archiv(b, 9);
    DHeizung h;
    // Co2 4 and Kea 5 set before reading must survive, since the binary form has none to read.
    h.Co2 = 4;
    h.Kea = 5;
    h.Serialize(ar);
    // The reader stops before the trailing byte, one short of the end.
    EXPECT_EQ(ar.Position(), b.Size() - 1);
    EXPECT_EQ(h.Name, "Kessel");
    EXPECT_EQ(h.Langtext, "alt");
    EXPECT_EQ(h.Sanbar, 1);
    EXPECT_EQ(h.SanMuss, 0);
    EXPECT_EQ(h.Brennstoff, 2);
    EXPECT_EQ(h.Einzelheiz, 0);
    EXPECT_EQ(h.EtaEinzel, 0.75);
    EXPECT_EQ(h.Nennwaermeleistung, 22);
    EXPECT_EQ(h.Jahresnutzungsgrad, 0.81);
    EXPECT_EQ(h.Bereitschaftszeit, 7000);
    EXPECT_EQ(h.Vollbenutzungsstunden, 1400);
    EXPECT_EQ(h.Strahlungsverlust, 0.02);
    EXPECT_EQ(h.Abgasverlust, 0.09);
    EXPECT_EQ(h.Bereitschaftsverlust, 0.015);
    EXPECT_EQ(h.Heizungsverteilung, "Zweirohr");
    EXPECT_EQ(h.Verteilungsnutzungsgrad, 0.93);
    EXPECT_EQ(h.Preis, 3500);
    EXPECT_EQ(h.Lebensdauer, 15);
    EXPECT_EQ(h.Bitmappfad, "k.bmp");
    EXPECT_EQ(h.Sowieso, 250);
    EXPECT_EQ(h.Kommentar, "Notiz");
    EXPECT_EQ(h.Co2, 4);
    EXPECT_EQ(h.Kea, 5);
}

TEST(DHeizung, BinaerNachKlassennamenUndAbgeschnitten)
{
    RegisterModelClasses();
    ByteBuilder b;
    // Read through ReadObject after the class name that RegisterModelClasses made known.
    // Brennstoff 3 and Einzelheiz 1 come from the integers, Sowieso 4 from the last double.
    b.NewClass("DHeizung");
    b.String8("K").String8("").Int(1).Int(0).Int(3).Int(1);
    for (int i = 0; i < 8; ++i)
        b.Double(i);
    b.String8("").Double(1).Double(2).Double(3).String8("").Double(4).String8("");
    BinaryArchive ar = test::Archiv(b);
    std::unique_ptr<DHeizung> h = ReadObject<DHeizung>(ar);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Brennstoff, 3);
    EXPECT_EQ(h->Einzelheiz, 1);
    EXPECT_EQ(h->Sowieso, 4);
    EXPECT_TRUE(ar.AtEnd());

    // A record cut short raises the archive's error, it never reads past the end.
    std::vector<std::uint8_t> kurz(b.Bytes().begin(), b.Bytes().end() - 5);
    BinaryArchive abgeschnitten(kurz);
    EXPECT_THROW(ReadObject<DHeizung>(abgeschnitten), BinaryArchiveError);
}

} // namespace
} // namespace zeva
