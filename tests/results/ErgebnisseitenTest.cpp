// The HTML result pages as text: the value text of a figure, the energy
// balance of every method and the areas and volumes of a house.
#include "model/DBedarf.h"
#include "model/Haus.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"
#include "results/Flaechenseite.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace zeva {
namespace {

struct Zeile {
    std::string klasse;
    std::string name;
    std::string wert;
    std::string dritte; // third cell of the areas page: "" when empty
    bool operator==(const Zeile&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Zeile& z)
{
    return os << z.klasse << " | " << z.name << " | " << z.wert << " | " << z.dritte;
}

std::vector<Zeile> Bilanzzeilen(const std::string& seite)
{
    static const std::regex muster(
        R"re(<tr class="([a-zA-Z]+)"><td class="dataName">([^<]*)</td><td class="dataValue">([^<]*)</td></tr>)re");
    std::vector<Zeile> zeilen;
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), muster); it != std::sregex_iterator(); ++it)
        zeilen.push_back({(*it)[1], (*it)[2], (*it)[3], {}});
    return zeilen;
}

std::vector<Zeile> Flaechenzeilen(const std::string& seite)
{
    static const std::regex muster(
        R"re(<tr class="([a-zA-Z]+)"><td class="dataName">([^<]*)</td><td class="dataValue">([^<]*)</td>)re"
        R"re(<td class="(dataName|dataValue)">([^<]*)</td></tr>)re");
    std::vector<Zeile> zeilen;
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), muster); it != std::sregex_iterator(); ++it) {
        const bool leer = (*it)[4] == "dataName";
        EXPECT_TRUE(!leer || (*it)[5] == "&nbsp;") << (*it)[0];
        zeilen.push_back({(*it)[1], (*it)[2], (*it)[3], leer ? std::string() : std::string((*it)[5])});
    }
    return zeilen;
}

std::string Klasse(int i)
{
    return i % 2 ? "oddLine" : "evenLine";
}

TEST(Werttext, DreiStellenZweiNachkommastellenDeutsch)
{
    struct Fall {
        double x;
        const char* text;
    };
    // Three digits, two decimals at most: no zero beyond the third digit.
    for (const Fall& f : {Fall{123.456, "123"}, Fall{987.65, "988"}, Fall{0.0123, "0,01"},
                          Fall{1234.5, "1.230"}, Fall{0, "0,00"}, Fall{0.625, "0,63"}, Fall{-45.67, "-45,7"},
                          Fall{2345678, "2.350.000"}})
        EXPECT_EQ(Werttext(f.x), f.text) << f.x;
    EXPECT_EQ(Werttext(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(Werttext(std::numeric_limits<double>::infinity()), "");
}

DBedarf Beispielbedarf()
{
    DBedarf b;
    b.Brennstoffenergiebedarf = 123.456;
    b.Waermebedarf = 200;
    b.PersonenNutzbar = 10;
    b.ElektrizitaetNutzbar = 5;
    b.Fenstergewinnnutzbarsumme = 20;
    b.Heizungsverlust = 11;
    b.Lueftung = 30;
    b.Flachdachsumme = 1;
    b.Steildachsumme = 2;
    b.Deckesumme = 4;
    b.Wandsumme = 40;
    b.Bodensumme = 50;
    b.Fensterverlustsumme = 60;
    b.Fenstergewinnsumme = 70;
    b.Elektrizitaet = 80;
    return b;
}

// Rows of the three blocks, each block's classes counted from "evenLine".
std::vector<Zeile> Bloecke(std::initializer_list<std::vector<std::pair<const char*, const char*>>> bloecke)
{
    std::vector<Zeile> zeilen;
    for (const auto& block : bloecke) {
        int i = 0;
        for (const auto& [name, wert] : block)
            zeilen.push_back({Klasse(i++), name, wert, {}});
    }
    return zeilen;
}

// The savings by group as a table shows them: every row, the interaction of
// the measures and the total at one place, each its own figure rounded
// there: money in whole euros, energy at the fourth significant digit of
// what the existing state needs (its total where it has none). The
// interaction is computed, not what the rows shown leave, and a zero shows
// as the other rows of its table.
TEST(Einsparungszeilen, EveryRowIsItsOwnFigureAtTheTablesPlace)
{
    struct Fall {
        const char* was;
        std::array<double, 6> gruppen;
        double gesamt;
        double bestand;
        bool geld;
        std::array<const char*, 6> zeilen;
        const char* wechselwirkung;
        const char* summe;
    };
    const Fall faelle[] = {
        // Of 87.749 kWh/a the fourth digit is the tens: 15.555 − 16.083,3
        // = −528,3 shows "-530", not the "-540" the rows shown leave.
        {"Energie", {12345, 0, 2345.6, 456.7, 0, 936}, 15555, 87749, false,
         {"12.350", "0", "2.350", "460", "0", "940"}, "-530", "15.560"},
        // Of 234,5 the fourth digit is the tenths.
        {"Energie mit Komma", {100.44, 0, 0, 78.84, 0, 20.26}, 201.3, 234.5, false,
         {"100,4", "0,0", "0,0", "78,8", "0,0", "20,3"}, "1,8", "201,3"},
        // Small figures: two decimals at most.
        {"Energie klein", {0.1249, 0, 0, 0, 0, 0.333}, 0.5, 1.5, false,
         {"0,12", "0,00", "0,00", "0,00", "0,00", "0,33"}, "0,04", "0,50"},
        // An existing state without a figure: the total's place.
        {"ohne Bestand", {4210, 0, 9870, 2.4e-3, 0, 8780}, 22860.0024, 0, false,
         {"4.210", "0", "9.870", "0", "0", "8.780"}, "0", "22.860"},
        // Money in whole euros whatever the existing state's figure.
        {"Geld", {801.4, 0, 0, 6.4, 0, 160.6}, 975.6, 5000, true, {"801", "0", "0", "6", "0", "161"}, "7", "976"},
        // Nothing saved at all: whole zeros.
        {"nichts", {0, 0, 0, 0, 0, 0}, 0, 0, false, {"0", "0", "0", "0", "0", "0"}, "0", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Gruppeneinsparungen e;
        e.gruppen = f.gruppen;
        e.gesamt = f.gesamt;
        e.bestand = f.bestand;
        const Einsparungstabelle t = Einsparungszeilen(e, f.geld);
        for (std::size_t g = 0; g < 6; ++g) {
            EXPECT_EQ(t.gruppen[g].text, f.zeilen[g]) << g;
            double x = 0;
            EXPECT_TRUE(LeseGezeigteZahl(t.gruppen[g].text, x));
            EXPECT_EQ(t.gruppen[g].wert, x) << g;
        }
        EXPECT_EQ(t.wechselwirkung.text, f.wechselwirkung);
        EXPECT_EQ(t.gesamt.text, f.summe);
    }
}

TEST(Bilanzseite, MonatsbilanzenZeigenZweiZweiUndSiebenZeilen)
{
    // Three significant digits and no more: 123, 15,0, 3,00.
    const std::vector<Zeile> erwartet = Bloecke({{{"Heizenergiebedarf", "123"}, {"Heizwärmebedarf", "165"}},
                                                 {{"Nutzbare interne Gewinne", "15,0"},
                                                  {"Nutzbare solare Gewinne", "20,0"}},
                                                 {{"Verluste im Heizungssystem", "11,0"},
                                                  {"Lüftungsverluste", "30,0"},
                                                  {"Wärmeverluste Dach", "3,00"},
                                                  {"Wärmeverluste Decke", "4,00"},
                                                  {"Wärmeverluste Wand", "40,0"},
                                                  {"Wärmeverluste Boden", "50,0"},
                                                  {"Wärmeverluste Fenster", "60,0"}}});
    // A code below the annual balance reads as a monthly balance.
    for (const int verfahren : {0, 1, -1})
        EXPECT_EQ(Bilanzzeilen(Bilanzseite(Beispielbedarf(), verfahren, 0)), erwartet) << verfahren;
}

TEST(Bilanzseite, JahresbilanzZeigtEineZweiUndSiebenZeilen)
{
    // The five losses, the roofs' with the ceiling's (1 + 2 + 4) in a row
    // that says so, their sum 187 and the 0,9 of it that the ordinance
    // counts against the gains.
    const std::vector<Zeile> erwartet = Bloecke({{{"Heizwärmebedarf", "200"}},
                                                 {{"Nutzbare solare Wärmegewinne", "70,0"},
                                                  {"Nutzbare interne Wärmegewinne", "80,0"}},
                                                 {{"Transmissionswärmeverluste Boden", "50,0"},
                                                  {"Transmissionswärmeverluste Dach/Decke", "7,00"},
                                                  {"Transmissionswärmeverluste Fenster", "60,0"},
                                                  {"Transmissionswärmeverluste Wand", "40,0"},
                                                  {"Lüftungswärmeverluste", "30,0"},
                                                  {"Summe der Wärmeverluste", "187"},
                                                  {"davon angerechnet (× 0,9)", "168"}}});
    EXPECT_EQ(Bilanzzeilen(Bilanzseite(Beispielbedarf(), 2, 0)), erwartet);
}

// The annual balance as the user checks it: the losses shown less the
// gains shown give the demand shown once the page shows the 0,9 the
// ordinance takes of the losses (losses 242,6, gains 31,9: 186), and the
// page names the area its figures are per m² of, which the variant dialog
// does not take.
TEST(Bilanzseite, JahresbilanzRechnetSichNachUndNenntIhreBezugsflaeche)
{
    DBedarf b;
    b.Bodensumme = 21.3, b.Deckesumme = 38.4, b.Fensterverlustsumme = 44.7, b.Wandsumme = 83.6, b.Lueftung = 54.6;
    b.Fenstergewinnsumme = 13.7, b.Elektrizitaet = 18.2;
    ASSERT_NEAR(WsvoVerluste(b), 242.6, 1e-9);
    b.Waermebedarf = WsvoVerlustanteil * WsvoVerluste(b) - b.Fenstergewinnsumme - b.Elektrizitaet;
    const std::string seite = Bilanzseite(b, 2, 0, true, 170.9);
    std::map<std::string, double> wert;
    for (const Zeile& z : Bilanzzeilen(seite)) {
        double x = 0;
        std::string text = z.wert;
        std::erase(text, '.');
        ASSERT_TRUE(LeseZahl(text, x)) << z;
        wert[z.name] = x;
    }
    EXPECT_EQ(wert.at("Heizwärmebedarf"), 186);
    EXPECT_EQ(wert.at("Summe der Wärmeverluste"), 243);
    EXPECT_EQ(wert.at("davon angerechnet (× 0,9)"), 218);
    // The rows as read add up to the demand as read, to its last digit.
    EXPECT_NEAR(wert.at("davon angerechnet (× 0,9)") - wert.at("Nutzbare solare Wärmegewinne") -
                    wert.at("Nutzbare interne Wärmegewinne"),
                wert.at("Heizwärmebedarf"), 0.5);
    EXPECT_NE(seite.find("<p>Heizw&auml;rmebedarf = 0,9 &middot; W&auml;rmeverluste &minus; W&auml;rmegewinne.</p>"),
              std::string::npos);
    EXPECT_NE(seite.find("<p>Alle Werte bezogen auf die Energiebezugsfl&auml;che A = 170,90 m&sup2;.</p>"),
              std::string::npos);
    // The monthly balances relate everything to the one area there is.
    EXPECT_EQ(Bilanzseite(b, 0, 0, true, 170.9).find("bezogen auf"), std::string::npos);
}

TEST(Bilanzseite, KopfUeberschriftenUndFussnoteWortgetreu)
{
    const std::string kopf =
        "<table width=\"100%\"><tr><th class=\"pageTitle\" width=\"75%\">Berechnung der Energiebilanz</th>"
        "<th width=\"25%\">&nbsp;</th></tr><tr><th class=\"pageSubTitle\">";
    // Each block a table whose header is the block's name and unit.
    const std::string bedarf = "</th><th>&nbsp;</th></tr></table><table width=\"100%\"><thead><tr><th "
                               "class=\"headerRef\" width=\"75%\">Bedarf</th><th class=\"headerValue\" "
                               "width=\"25%\">kWh/m<sup>2</sup></th></tr></thead><tbody>";
    const std::string gewinn = "</tbody></table><table width=\"100%\" style=\"margin-top: 1em\"><thead><tr><th "
                               "class=\"headerRef\" width=\"75%\">Gewinnpfad</th><th class=\"headerValue\" "
                               "width=\"25%\">kWh/m<sup>2</sup></th></tr></thead><tbody>";
    const std::string verlust = "</tbody></table><table width=\"100%\" style=\"margin-top: 1em\"><thead><tr><th "
                                "class=\"headerRef\" width=\"75%\">Verlustpfad</th><th class=\"headerValue\" "
                                "width=\"25%\">kWh/m<sup>2</sup></th></tr></thead><tbody>";
    // The footnote names the regulation of the method that gave the figures;
    // under EnEV it also says that thermal bridges count only in the time
    // constant.
    const std::string fuss[] = {
        "</table><p>Nach der Energieeinsparverordnung (EnEV) ohne Ber&uuml;cksichtigung der Warmwasseranlage.</p>"
        "<p>W&auml;rmebr&uuml;cken (Zuschlag 0,1 W/(m&sup2;K) auf die H&uuml;llfl&auml;che) gehen nur in die "
        "Zeitkonstante ein, nicht in die W&auml;rmeverluste.</p>",
        "</table><p>Nach der Norm SIA 380/1 ohne Ber&uuml;cksichtigung der Warmwasseranlage.</p>",
        "</table><p>Heizw&auml;rmebedarf = 0,9 &middot; W&auml;rmeverluste &minus; W&auml;rmegewinne.</p><p>Nach der "
        "W&auml;rmeschutzverordnung (WSVO&acute;95) ohne Ber&uuml;cksichtigung der Heizungs- und "
        "Warmwasseranlage.</p>"};

    // A method the page does not know writes the headings without rows and
    // names no regulation.
    EXPECT_EQ(Bilanzseite(Beispielbedarf(), 3, 0), kopf + "Bestand" + bedarf + gewinn + verlust + "</tbody></table>");
    EXPECT_EQ(Bilanzseite(Beispielbedarf(), 3, 3), kopf + "Variante 3" + bedarf + gewinn + verlust + "</tbody></table>");
    for (const int verfahren : {0, 1, 2}) {
        const std::string seite = Bilanzseite(Beispielbedarf(), verfahren, 3);
        EXPECT_EQ(seite.rfind(kopf + "Variante 3" + bedarf + "<tr class=\"evenLine\">", 0), 0u);
        EXPECT_NE(seite.find(gewinn + "<tr class=\"evenLine\">"), std::string::npos);
        EXPECT_NE(seite.find(verlust + "<tr class=\"evenLine\">"), std::string::npos);
        EXPECT_TRUE(seite.ends_with(fuss[verfahren])) << verfahren;
        for (int anderes = 0; anderes < 3; ++anderes) {
            if (anderes != verfahren) {
                EXPECT_EQ(seite.find(fuss[anderes].substr(8)), std::string::npos) << verfahren << anderes;
            }
        }
    }
}

TEST(Bilanzseite, UngueltigeHeizungZeigtStrichStattBrennstoffzahlen)
{
    const std::vector<Zeile> zeilen = Bilanzzeilen(Bilanzseite(Beispielbedarf(), 0, 1, false));
    ASSERT_EQ(zeilen.size(), 11u);
    EXPECT_EQ(zeilen[0], (Zeile{"evenLine", "Heizenergiebedarf", "–", {}}));
    EXPECT_EQ(zeilen[1].wert, "165");
    EXPECT_EQ(zeilen[4], (Zeile{"evenLine", "Verluste im Heizungssystem", "–", {}}));
    EXPECT_EQ(zeilen[5].wert, "30,0");
    // The annual balance has no fuel figure to distrust.
    EXPECT_EQ(Bilanzzeilen(Bilanzseite(Beispielbedarf(), 2, 1, false))[0].wert, "200");
}

DWand Wand(double a, double u, int zone)
{
    DWand w;
    w.Flaeche = a;
    w.kWert = u;
    w.Zone = zone;
    return w;
}

TEST(Flaechenseite, EinSuedfensterUndEineWandGegenBeheizt)
{
    Haus h;
    h.Volumen = 400;
    h.Energiebezugsflaeche = 150;
    DFenster f;
    f.Flaeche = 2;
    f.Richtung = 4;
    f.Rahmenanteil = 0.3;
    f.kWertGlas = 1.1;
    f.kWertRahmen = 1.5;
    h.m_aFenster.Add(f);
    h.m_aWand.Add(Wand(30, 0.5, 1));

    const std::string seite = Flaechenseite(h);
    const std::vector<Zeile> z = Flaechenzeilen(seite);
    ASSERT_EQ(z.size(), 22u);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(z[static_cast<std::size_t>(i)].klasse, Klasse(i)) << i;
    // The gross volume the air volume was made from: a house of at most two
    // storeys counts 0,76 of it as air.
    EXPECT_EQ(z[0], (Zeile{"evenLine", "beheiztes Bruttovolumen:", "526,32 m³", ""}));
    EXPECT_EQ(z[1], (Zeile{"oddLine", "beheiztes Luftvolumen:", "400,00 m³", ""}));
    // The envelope holds the wall against a heated space as well.
    EXPECT_EQ(z[2], (Zeile{"evenLine", "Hüllfläche des beheizten Gebäudevolumens:", "32,00 m²", ""}));
    EXPECT_EQ(h.Huellflaeche(), 32);
    const char* richtungen[8] = {"Nord", "Nordost", "Ost", "Südost", "Süd", "Südwest", "West", "Nordwest"};
    for (std::size_t r = 0; r < 8; ++r) {
        const Zeile& zeile = z[3 + r];
        EXPECT_EQ(zeile.name, std::string("Fensterfläche ") + richtungen[r] + ":");
        EXPECT_EQ(zeile.wert, r == 4 ? "2,00 m²" : "0,00 m²");
        EXPECT_EQ(zeile.dritte, r == 4 ? "1,220" : "");
    }
    EXPECT_EQ(z[11], (Zeile{"oddLine", "Gesamtfläche Fenster", "2,00 m²", "1,220"}));
    EXPECT_EQ(z[12], (Zeile{"evenLine", "Wandfläche gegen unbeheizt:", "0,00 m²", ""}));
    EXPECT_EQ(z[13], (Zeile{"oddLine", "Wandfläche gegen Außenluft:", "0,00 m²", ""}));
    EXPECT_EQ(z[14], (Zeile{"evenLine", "Wandfläche gegen Erdreich:", "0,00 m²", ""}));
    // The wall against the heated space has a row of its own.
    EXPECT_EQ(z[15], (Zeile{"oddLine", "Wandfläche gegen beheizt:", "30,00 m²", "0,500"}));
    EXPECT_EQ(z[16], (Zeile{"evenLine", "Gesamtfläche Wand:", "30,00 m²", "0,500"}));
    EXPECT_EQ(z[17].name, "Gesamtfläche Decke:");
    EXPECT_EQ(z[18].name, "Gesamtfläche Steildach:");
    EXPECT_EQ(z[19].name, "Gesamtfläche Flachdach:");
    EXPECT_EQ(z[20].name, "Gesamtfläche Boden:");
    EXPECT_EQ(z[21], (Zeile{"oddLine", "Energiebezugsfläche:", "150,00 m²", ""}));

    // Written again, the page is the same, classes and all.
    EXPECT_EQ(Flaechenseite(h), seite);
}

// The wall rows of the page as the user adds them up: every wall that
// borders anything the house knows stands in one of them, so that they give
// the walls' total; a border without walls other than the three always
// listed has no row.
TEST(Flaechenseite, DieWandzeilenErgebenDieGesamtflaecheWand)
{
    struct Fall {
        const char* haus;
        std::vector<DWand> waende;
        std::vector<std::string> zeilen; // the wall rows, in order
    };
    const std::vector<Fall> faelle = {
        {"Reihenhaus mit Brandwand zum beheizten Nachbarn",
         {Wand(145.22, 0.9, 0), Wand(76, 1.1, 1)},
         {"Wandfläche gegen unbeheizt:", "Wandfläche gegen Außenluft:", "Wandfläche gegen Erdreich:",
          "Wandfläche gegen beheizt:"}},
        {"Haus mit jeder Angrenzung",
         {Wand(40.5, 0.3, 0), Wand(12.25, 0.5, 1), Wand(20, 0.4, 2), Wand(5, 0.8, 3), Wand(6, 0.7, 4), Wand(7, 0.6, 5),
          Wand(8, 0.5, 6)},
         {"Wandfläche gegen unbeheizt:", "Wandfläche gegen Außenluft:", "Wandfläche gegen Erdreich:",
          "Wandfläche gegen beheizt:"}},
        {"freistehendes Haus", {Wand(100, 0.9, 0), Wand(30, 0.6, 2)},
         {"Wandfläche gegen unbeheizt:", "Wandfläche gegen Außenluft:", "Wandfläche gegen Erdreich:"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.haus);
        Haus h;
        for (const DWand& w : f.waende)
            h.m_aWand.Add(w);
        const std::vector<Zeile> z = Flaechenzeilen(Flaechenseite(h));
        std::vector<std::string> namen;
        double summe = 0;
        std::string gesamt;
        for (const Zeile& zeile : z) {
            double x = 0;
            std::string text = zeile.wert.substr(0, zeile.wert.find(' '));
            std::erase(text, '.');
            if (zeile.name.starts_with("Wandfläche gegen")) {
                namen.push_back(zeile.name);
                ASSERT_TRUE(LeseZahl(text, x)) << zeile;
                summe += x;
            }
            if (zeile.name == "Gesamtfläche Wand:")
                gesamt = text;
        }
        EXPECT_EQ(namen, f.zeilen);
        double total = 0;
        ASSERT_TRUE(LeseZahl(gesamt, total));
        EXPECT_NEAR(summe, total, 1e-6);
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_EQ(z[i].klasse, Klasse(static_cast<int>(i))) << i;
    }
}

TEST(Flaechenseite, KopfWortgetreuUndBeschreibungAlsText)
{
    Haus h;
    h.Beschreibung = "<b>Haus & Hof</b>";
    const std::string seite = Flaechenseite(h);
    EXPECT_EQ(seite.rfind("<table width=\"100%\" class=\"flaechen\"><thead><tr>"
                          "<th class=\"pageTitle\" colspan=\"2\">Volumen und Fl&auml;chen</th><td class=\"navLink\" "
                          "align=\"right\"><a href=\"#close\">Schließen</a></td></tr><tr><th class=\"pageSubTitle\" "
                          "colspan=\"2\">&lt;b&gt;Haus &amp; Hof&lt;/b&gt;</th><th style=\"text-align: center;\">"
                          "mittlerer U-Wert<br> in W/(m<sup>2</sup>K)</th></tr></thead><tr class=\"evenLine\">",
                          0),
              0u);
    EXPECT_TRUE(seite.ends_with("</td></tr></table>"));
}

TEST(Flaechenseite, WaendeNachAngrenzungUndFensterOhneRichtung)
{
    Haus h;
    h.m_aWand.Add(Wand(10, 1.0, 0));
    h.m_aWand.Add(Wand(30, 0.5, 0));
    h.m_aWand.Add(Wand(20, 0.4, 2));
    h.m_aWand.Add(Wand(5, 0.8, 3));
    h.m_aWand.Add(Wand(5, 0.6, 6));
    h.m_aWand.Add(Wand(7, 2.0, 7)); // an unknown border counts only in the total
    DFenster f;
    f.Flaeche = 3;
    f.Richtung = 9; // no orientation: only in the total
    f.Rahmenanteil = 0;
    f.kWertGlas = 2.8;
    h.m_aFenster.Add(f);
    DDecke d;
    d.Flaeche = 40;
    d.kWert = 0.3;
    h.m_aDecke.Add(d);

    const Flaechenkennzahlen k = BerechneFlaechenkennzahlen(h);
    EXPECT_DOUBLE_EQ(k.wandAussenluft.flaeche, 40);
    EXPECT_DOUBLE_EQ(k.wandAussenluft.MittlererUWert(), (10 * 1.0 + 30 * 0.5) / 40);
    EXPECT_DOUBLE_EQ(k.wandErdreich.flaeche, 20);
    EXPECT_DOUBLE_EQ(k.wandUnbeheizt.flaeche, 10);
    EXPECT_DOUBLE_EQ(k.wandUnbeheizt.MittlererUWert(), 0.7);
    EXPECT_DOUBLE_EQ(k.wand.flaeche, 77);
    EXPECT_DOUBLE_EQ(k.fenster.flaeche, 3);
    for (const Flaechensumme& s : k.fensterNach)
        EXPECT_EQ(s.flaeche, 0);
    EXPECT_DOUBLE_EQ(k.huellflaeche, h.Huellflaeche());

    const std::vector<Zeile> z = Flaechenzeilen(Flaechenseite(h));
    ASSERT_EQ(z.size(), 21u);
    // Mean U-values to three decimals, as every U-value.
    EXPECT_EQ(z[11], (Zeile{"oddLine", "Gesamtfläche Fenster", "3,00 m²", "2,800"}));
    EXPECT_EQ(z[12], (Zeile{"evenLine", "Wandfläche gegen unbeheizt:", "10,00 m²", "0,700"}));
    EXPECT_EQ(z[13], (Zeile{"oddLine", "Wandfläche gegen Außenluft:", "40,00 m²", "0,625"}));
    EXPECT_EQ(z[14], (Zeile{"evenLine", "Wandfläche gegen Erdreich:", "20,00 m²", "0,400"}));
    EXPECT_EQ(z[16], (Zeile{"evenLine", "Gesamtfläche Decke:", "40,00 m²", "0,300"}));

    // Areas and volumes to two decimals, not to three digits.
    h.Energiebezugsflaeche = 123.5;
    h.Volumen = 27040;
    h.Nutzungstyp = 1;
    const std::vector<Zeile> genau = Flaechenzeilen(Flaechenseite(h));
    EXPECT_EQ(genau[20].wert, "123,50 m²");
    EXPECT_EQ(genau[1].wert, "27.040,00 m³");
    EXPECT_EQ(genau[0].wert, "33.800,00 m³"); // 27040 / 0,8
}

} // namespace
} // namespace zeva
