/*
 * Gives the tests of opening and saving a project a shared fixture, byte-exact file reading and
 * writing, and a filled reference project. The fixture points the climate data at the data folder
 * and registers the model classes before each test, so opened documents can create their records.
 * Befuelle fills a house and its options field by field, and calls FuelleBauteil for each wall,
 * floor, ceiling and roof. GeneratorSchritteHoechstens multiplies the zone and outline-point
 * limits by the storey limit plus six extra rings, giving tests an upper bound to compare counted
 * generator steps against.
 */
#pragma once
// What the tests of opening and saving a project share: the fixture (the
// climate folder, the model's classes, a path in the test's own folder), the
// reading and writing of a file, and a project filled with everything a
// house can hold.
#include "geometry/C3DGenerator.h"
#include "geometry/DachVerschneidung.h"
#include "geometry/Projektdatei.h"
#include "geometry/ProjektdateiPruefung.h"
#include "model/Arbeitszaehler.h"
#include "model/CDach.h"
#include "model/CXmlArchive.h"
#include "model/CXmlObject.h"
#include "model/DOptionen.h"
#include "model/Dokumentgrenzen.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Lesebefunde.h"
#include "model/Modellklassen.h"
#include "model/RuntimeClass.h"
#include "platform/BinaryArchive.h"

#include "DachTestHilfen.h"
#include "model/BilanzTestHaus.h"
#include "model/AltesDokumentBeispiel.h"
#include "support/AllocationFault.h"
#include "support/Dateigroessengrenze.h"
#include "support/Systemfehler.h"
#include "support/TestEnvironment.h"
#include "support/Wiederholt.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <iterator>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace zeva::projekttest {

namespace fs = std::filesystem;

using test::AllocationFault;

// Steps of the generator for the largest house the limits admit: every zone
// an outline of the most points, a ring of walls per storey, for the
// basement and the knee wall, and the sections of floor and roof.
inline constexpr std::uint64_t GeneratorSchritteHoechstens =
    static_cast<std::uint64_t>(C3DGenerator::MaxZonen) * C3DGenerator::MaxGrundrissPunkte
    * (grenzen::MaxStockwerke + 2 + 2 + 2);
using test::MerkNotifier;

// SetUp sets the climate folder before registering classes, and TearDown resets it to empty, so a
// test that points SetzeKlimaOrdner elsewhere does not pass that folder on to the next test.
class ProjektdateiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeKlimaOrdner(fs::path(ZEVA_DATA_DIR) / "klima");
        RegisterModelClasses();
    }
    void TearDown() override { SetzeKlimaOrdner({}); }

    // All tests of a process share one temporary folder, so a name reused by another test
    // overwrites that test's file rather than adding a new one.
    static fs::path Pfad(const std::string& name) { return test::ProcessTempDir() / name; }
};

// Opening in binary mode reads the bytes with no newline translation, so a saved file can be
// compared exactly against expected text or against another save.
inline std::string Inhalt(const fs::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Schreibe(const fs::path& pfad, const std::string& inhalt)
{
    // The stream is a temporary, so it flushes and closes at the end of this statement and the
    // file is complete before the caller opens it again.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

inline void Schreibe(const fs::path& pfad, const std::vector<std::uint8_t>& bytes)
{
    // The bytes are copied unchanged into a string, so a zero byte or a non-UTF-8 byte is written
    // as it is.
    Schreibe(pfad, std::string(bytes.begin(), bytes.end()));
}

// Works for any component type that has these members; the values come from the area, so
// components of different areas stay distinct, e.g. area 42 gives kWert 0.942 and ID 4000142.
template <class Opak>
void FuelleBauteil(Opak& b, const std::string& name, double flaeche, int zustaende)
{
    b.Name = name;
    b.Langtext = name + " Bestand";
    b.Flaeche = flaeche;
    b.kWert = 0.9 + flaeche / 1000;
    b.Dicke = 0.3;
    b.m_plane.SetzeRechteck(flaeche);
    b.m_plane.ID = 4000100 + static_cast<int>(flaeche);
    DSchicht putz;
    putz.Name = "Putz";
    putz.Dicke = 0.02;
    putz.Lambda = 0.7;
    putz.Mu = 15;
    DSchicht kern;
    kern.Name = "Kern äöü";
    kern.Dicke = 0.28;
    kern.Lambda = 0.5;
    b.m_Schichtaufbau.Add(putz);
    b.m_Schichtaufbau.Add(kern);
    // The measure list gets one slot per state, slot 0 is left as a new record, and only slots 1
    // and up are named and priced.
    b.m_aSan.SetSize(static_cast<std::size_t>(zustaende));
    for (int n = 1; n < zustaende; ++n) {
        b.m_aSan[n].Name = name + " Maßnahme " + std::to_string(n);
        b.m_aSan[n].Preis = 1000.5 * n;
        // Each place in turn, the next one where the component allows none:
        // a measure there would be named at opening.
        b.m_aSan[n].Verwendung = n % 3;
        // For n = 4 the loop starts at place 1; if the component refuses it, the next try is 2,
        // then 0, each taken modulo 3.
        while (!b.ErlaubtOrt(b.m_aSan[n].Verwendung))
            b.m_aSan[n].Verwendung = (b.m_aSan[n].Verwendung + 1) % 3;
        b.m_aSan[n].kWert = 0.2 + 0.01 * n;
        b.m_aSan[n].Co2 = 1.0 / 3.0; // a value with more digits than the file keeps
    }
}

// A project with everything a house can hold: two zones, two roofs, a
// dormer, components of every kind with layers and measures, three variants.
inline void Befuelle(Haus& h, DOptionen& o)
{
    h.Beschreibung = "Reihenhaus Müller";
    h.Strasse = "Am Weiher 7";
    h.Ort = "Görlitz";
    h.Kommentar = "Zeile 1\nZeile 2 & <mehr>";
    h.Baujahr = 1971;
    h.Nutzungstyp = 2;
    h.Energiebezugsflaeche = 212.75;
    h.Etagenflaeche = 240.5;
    h.Innentemperatur = 20.5;
    h.Luftwechsel = 0.65;
    h.Volumen = 531.875;
    h.Elektrizitaet = 70;
    h.Personenzahl = 3.5;
    h.NutzungszeitProTag = 15;
    // This reads climate region 7 from the folder that SetUp set, so Befuelle only works inside
    // the fixture or after an equivalent SetzeKlimaOrdner call.
    h.LeseKlimadaten(7);
    h.Berechnungsverfahren = BerechnungWSVO95;
    h.Stockwerkshoehe = 2.65;
    h.Stockwerkszahl = 2;
    h.Dachhoehe = 5;
    h.Drempelhoehe = 0.6;
    h.Dachgeschosshoehe = 2.4;
    h.Kellerhoehe = 2.3;
    h.Ausrichtung = 112.5;
    h.Haushoehe = 12;
    h.Flag2DAutoGratlinien = 1;
    h.Flag2DPixelZaehlraster = 180;
    h.Flaeche2DEingabe = 625;
    h.Flag2DKnotenGrundriss = 1;
    h.m_2DKnotenGrundriss = Punkt2D(1.5, -2.25);
    h.DachBeheizt = 0;
    h.KellerBeheizt = 1;
    h.Phase = 17;
    h.RealAreaWidth = h.RealAreaHeight = h.OpenGLWidth = h.OpenGLHeight = 25;
    h.RealGridWidth = h.OpenGLGrid = 0.2;

    h.Varianten = 3;
    // Four states, namely state 0 and three variants, so heating, demand and each component's
    // measures all get four entries.
    const int zustaende = h.Varianten + 1;
    h.m_aHeizung.SetSize(zustaende);
    h.m_aBedarf.SetSize(zustaende);
    for (int n = 0; n < zustaende; ++n) {
        h.m_aHeizung[n].Name = "Heizung " + std::to_string(n);
        h.m_aHeizung[n].Nennwaermeleistung = 18 + n;
        h.m_aHeizung[n].Jahresnutzungsgrad = 0.8 + 0.03 * n;
        h.m_aBedarf[n].Brennstoffenergiebedarf = 180.25 - 20 * n;
        h.m_aBedarf[n].Gesamtkosten = 10000.0 * n;
        // Only state 0 gets target value 0, and every variant gets -1.
        h.m_aBedarf[n].Zielfunktion = n == 0 ? 0 : -1;
        h.m_aBedarf[n].m_aBedWand.Add(12.5 + n);
        h.m_aBedarf[n].m_aBedWand.Add(7.25);
        h.m_aBedarf[n].m_aBedFensterverlust.Add(3.125);
    }

    h.m_aWand.SetSize(2);
    FuelleBauteil(h.m_aWand[0], "Außenwand Nord", 42, zustaende);
    FuelleBauteil(h.m_aWand[1], "Außenwand Süd", 38.5, zustaende);
    // This is the only wall with border 2, which lets a test find the text "<Zone>2</Zone>"
    // exactly once.
    h.m_aWand[1].Zone = 2;
    h.m_aBoden.SetSize(1);
    FuelleBauteil(h.m_aBoden[0], "Kellerdecke", 96, zustaende);
    h.m_aDecke.SetSize(1);
    FuelleBauteil(h.m_aDecke[0], "Dachbodendecke", 60, zustaende);
    h.m_aFlachdach.SetSize(1);
    FuelleBauteil(h.m_aFlachdach[0], "Garagendach", 18, zustaende);
    h.m_aFlachdach[0].Warmdach = 0;
    h.m_aSteildach.SetSize(1);
    FuelleBauteil(h.m_aSteildach[0], "Sparrendach", 110, zustaende);
    h.m_aFenster.SetSize(1);
    DFenster& f = h.m_aFenster[0];
    f.NameGlas = "Zweischeiben";
    f.Flaeche = 2.4;
    f.kWertGlas = 2.9;
    f.Richtung = 4;
    f.m_aSan.SetSize(zustaende);
    // Only the measure of state 2 gets a name and a glass value; the window's other measure slots
    // stay as new records.
    f.m_aSan[2].Name = "Dreifachglas";
    f.m_aSan[2].kWertGlas = 0.7;

    h.m_defaultWand.Name = "Vorgabewand";
    h.m_defaultFenster.Rahmenanteil = 0.35;
    h.m_defaultSteildach.kWert = 0.95;

    h.m_aPlane.SetSize(2);
    h.m_aPlane[0].SetzeRechteck(4);
    h.m_aPlane[0].ID = 90000001;
    // The second plane gets an ID but no rectangle, so the file also holds a plane with default
    // geometry.
    h.m_aPlane[1].ID = 91000002;

    h.Zonen = 2;
    h.m_aZone.SetSize(2);
    h.m_aZone[0].m_a2DGrundrissPunkte = Punkt2DArray{{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    h.m_aZone[0].Stockwerkszahl = 2;
    h.m_aZone[1].m_a2DGrundrissPunkte = Punkt2DArray{{10, 0}, {18, 0}, {18, 6}, {10, 6}};
    // Only the second zone gets its own roof height and border, so values that differ per zone
    // appear in the file.
    h.m_aZone[1].Dachhoehe = 4;
    h.m_aZone[1].KlimaZone = 3;

    // Two saddle roofs crossing at equal ridge heights.
    test::DachMasse lang;
    lang.L = 20;
    lang.W = 8;
    lang.hoehe = 3;
    h.m_aDach.Add(test::BaueDach(lang));
    test::DachMasse quer;
    quer.p0 = Punkt2D(6, -6);
    quer.L = 8;
    quer.W = 20;
    quer.hoehe = 3;
    quer.beheizt = 0;
    h.m_aDach.Add(test::BaueDach(quer));

    h.m_aGaube.SetSize(1);
    h.m_aGaube[0].ID = 10000000;
    h.m_aGaube[0].Traeger1ID = 9000101;
    h.m_aGaube[0].m_Stirnflaeche.SetzeRechteck(2.5);

    o.Brennstoffkosten7 = 0.031;
    o.Index = 1;
    o.Grenze = 25000;
    o.HeizungsverteilungsArt = "Fußboden";
    o.Versuche = 12;
}

// The files in a folder, by name.
inline std::vector<std::string> DateienIn(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner))
        namen.push_back(eintrag.path().filename().string());
    // The names are sorted because directory iteration has no fixed order; subfolders are listed
    // as well, and a missing folder makes the iterator throw.
    std::sort(namen.begin(), namen.end());
    return namen;
}

} // namespace zeva::projekttest
