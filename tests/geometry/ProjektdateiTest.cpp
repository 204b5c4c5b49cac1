// Opening and saving a project: a populated project survives save and
// reopen, old binary projects open with their roofs, heights and steps, and
// a file that cannot be read changes nothing and raises the reader's error.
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

namespace zeva {
namespace {

namespace fs = std::filesystem;

using test::AllocationFault;

// Steps of the generator for the largest house the limits admit: every zone
// an outline of the most points, a ring of walls per storey, for the
// basement and the knee wall, and the sections of floor and roof.
constexpr std::uint64_t GeneratorSchritteHoechstens =
    static_cast<std::uint64_t>(C3DGenerator::MaxZonen) * C3DGenerator::MaxGrundrissPunkte
    * (grenzen::MaxStockwerke + 2 + 2 + 2);
using test::MerkNotifier;

class ProjektdateiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetzeKlimaOrdner(fs::path(ZEVA_DATA_DIR) / "klima");
        RegisterModelClasses();
    }
    void TearDown() override { SetzeKlimaOrdner({}); }

    static fs::path Pfad(const std::string& name) { return test::ProcessTempDir() / name; }
};

std::string Inhalt(const fs::path& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Schreibe(const fs::path& pfad, const std::string& inhalt)
{
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

void Schreibe(const fs::path& pfad, const std::vector<std::uint8_t>& bytes)
{
    Schreibe(pfad, std::string(bytes.begin(), bytes.end()));
}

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
    b.m_aSan.SetSize(static_cast<std::size_t>(zustaende));
    for (int n = 1; n < zustaende; ++n) {
        b.m_aSan[n].Name = name + " Maßnahme " + std::to_string(n);
        b.m_aSan[n].Preis = 1000.5 * n;
        // Each place in turn, the next one where the component allows none:
        // a measure there would be named at opening.
        b.m_aSan[n].Verwendung = n % 3;
        while (!b.ErlaubtOrt(b.m_aSan[n].Verwendung))
            b.m_aSan[n].Verwendung = (b.m_aSan[n].Verwendung + 1) % 3;
        b.m_aSan[n].kWert = 0.2 + 0.01 * n;
        b.m_aSan[n].Co2 = 1.0 / 3.0; // a value with more digits than the file keeps
    }
}

// A project with everything a house can hold: two zones, two roofs, a
// dormer, components of every kind with layers and measures, three variants.
void Befuelle(Haus& h, DOptionen& o)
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
    const int zustaende = h.Varianten + 1;
    h.m_aHeizung.SetSize(zustaende);
    h.m_aBedarf.SetSize(zustaende);
    for (int n = 0; n < zustaende; ++n) {
        h.m_aHeizung[n].Name = "Heizung " + std::to_string(n);
        h.m_aHeizung[n].Nennwaermeleistung = 18 + n;
        h.m_aHeizung[n].Jahresnutzungsgrad = 0.8 + 0.03 * n;
        h.m_aBedarf[n].Brennstoffenergiebedarf = 180.25 - 20 * n;
        h.m_aBedarf[n].Gesamtkosten = 10000.0 * n;
        h.m_aBedarf[n].Zielfunktion = n == 0 ? 0 : -1;
        h.m_aBedarf[n].m_aBedWand.Add(12.5 + n);
        h.m_aBedarf[n].m_aBedWand.Add(7.25);
        h.m_aBedarf[n].m_aBedFensterverlust.Add(3.125);
    }

    h.m_aWand.SetSize(2);
    FuelleBauteil(h.m_aWand[0], "Außenwand Nord", 42, zustaende);
    FuelleBauteil(h.m_aWand[1], "Außenwand Süd", 38.5, zustaende);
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
    f.m_aSan[2].Name = "Dreifachglas";
    f.m_aSan[2].kWertGlas = 0.7;

    h.m_defaultWand.Name = "Vorgabewand";
    h.m_defaultFenster.Rahmenanteil = 0.35;
    h.m_defaultSteildach.kWert = 0.95;

    h.m_aPlane.SetSize(2);
    h.m_aPlane[0].SetzeRechteck(4);
    h.m_aPlane[0].ID = 90000001;
    h.m_aPlane[1].ID = 91000002;

    h.Zonen = 2;
    h.m_aZone.SetSize(2);
    h.m_aZone[0].m_a2DGrundrissPunkte = Punkt2DArray{{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    h.m_aZone[0].Stockwerkszahl = 2;
    h.m_aZone[1].m_a2DGrundrissPunkte = Punkt2DArray{{10, 0}, {18, 0}, {18, 6}, {10, 6}};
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

// ---- The XML project document

TEST_F(ProjektdateiTest, BefuelltesProjektUeberstehtSpeichernUndOeffnen)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    const fs::path erst = Pfad("erst.vza");
    const fs::path zweit = Pfad("zweit.vza");
    SpeichereProjekt(erst, *quelle, quellOptionen);

    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LadeProjekt(erst, optionen, notifier);
    ASSERT_TRUE(h);
    EXPECT_TRUE(notifier.texte.empty());
    SpeichereProjekt(zweit, *h, optionen);
    // Member for member: writing what was read gives the same document.
    EXPECT_EQ(Inhalt(zweit), Inhalt(erst));

    EXPECT_EQ(optionen, quellOptionen);
    EXPECT_EQ(h->Beschreibung, "Reihenhaus Müller");
    EXPECT_EQ(h->Kommentar, "Zeile 1\nZeile 2 & <mehr>");
    EXPECT_EQ(h->Klimazone, 7);
    EXPECT_EQ(h->Phase, 17);
    EXPECT_EQ(h->m_2DKnotenGrundriss, Punkt2D(1.5, -2.25));
    EXPECT_EQ(h->Varianten, 3);
    ASSERT_EQ(h->m_aHeizung.size(), 4u);
    EXPECT_EQ(h->m_aHeizung[3].Name, "Heizung 3");
    ASSERT_EQ(h->m_aBedarf.size(), 4u);
    EXPECT_EQ(h->m_aBedarf[2].m_aBedWand.Werte(), (std::vector<double>{14.5, 7.25}));
    EXPECT_EQ(h->m_aBedarf[1].Zielfunktion, -1);
    ASSERT_EQ(h->m_aWand.size(), 2u);
    EXPECT_EQ(h->m_aWand[1].Zone, 2);
    ASSERT_EQ(h->m_aWand[1].m_Schichtaufbau.size(), 2u);
    EXPECT_EQ(h->m_aWand[1].m_Schichtaufbau[1].Name, "Kern äöü");
    ASSERT_EQ(h->m_aWand[1].m_aSan.size(), 4u);
    EXPECT_EQ(h->m_aWand[1].m_aSan[3].Name, "Außenwand Süd Maßnahme 3");
    EXPECT_EQ(h->m_aWand[1].m_aSan[3].Preis, 3001.5);
    EXPECT_EQ(h->m_aFlachdach[0].Warmdach, 0);
    EXPECT_EQ(h->m_aSteildach[0].m_aSan[2].Verwendung, 2);
    EXPECT_EQ(h->m_aFenster[0].m_aSan[2].Name, "Dreifachglas");
    EXPECT_EQ(h->m_defaultFenster.Rahmenanteil, 0.35);
    EXPECT_EQ(h->m_aPlane[1].ID, 91000002);
    EXPECT_EQ(h->Zonen, 2);
    ASSERT_EQ(h->m_aZone.size(), 2u);
    EXPECT_EQ(h->m_aZone[1].m_a2DGrundrissPunkte.Elemente(), quelle->m_aZone[1].m_a2DGrundrissPunkte.Elemente());
    EXPECT_EQ(h->m_aZone[1].KlimaZone, 3);
    ASSERT_EQ(h->m_aDach.size(), 2u);
    EXPECT_TRUE(h->m_aDach[0].IstBeheizt());
    EXPECT_FALSE(h->m_aDach[1].IstBeheizt());
    // Rebuilt after reading: points, faces, and where the two roofs meet.
    CObjektArray<CDach> verschnitten = quelle->m_aDach;
    VerschneideDaecher(verschnitten);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(h->m_aDach[i].m_points.Elemente(), quelle->m_aDach[i].m_points.Elemente());
        EXPECT_EQ(h->m_aDach[i].Flaechenzahl(), quelle->m_aDach[i].Flaechenzahl());
        EXPECT_EQ(h->m_aDach[i].m_Anschlusspunkte.size(), 3u);
        EXPECT_EQ(h->m_aDach[i].m_Anschlusspunkte.Elemente(), verschnitten[i].m_Anschlusspunkte.Elemente());
    }
    ASSERT_EQ(h->m_aGaube.size(), 1u);
    EXPECT_EQ(h->m_aGaube[0].Traeger1ID, 9000101);
}

// A project holding measures where their components allow none (an older
// program stored the insulation of a floor on the ground from below, and a
// render system on a party wall) opens with a message that names each, by
// variant, component and reason; the measures stay and count, so a save
// writes the file as it was.
TEST_F(ProjektdateiTest, MassnahmenAnGesperrtenStellenWerdenBeimOeffnenGenannt)
{
    Haus quelle;
    test::LeeresHaus(quelle, 100, 300, 0.8);
    quelle.Varianten = 2;
    quelle.m_aHeizung.SetSize(3);
    quelle.m_aBedarf.SetSize(3);
    const auto massnahme = [](auto& bauteil, std::size_t n, const char* name) {
        bauteil.m_aSan.SetSize(3);
        bauteil.m_aSan[n].Name = name;
        bauteil.m_aSan[n].Verwendung = DSBauteilOpaque::Aussen;
        bauteil.m_aSan[n].kWert = 0.35;
        bauteil.m_aSan[n].Dicke = 0.1;
    };
    DBoden boden = test::Opak<DBoden>(50, 1.2, 2); // "Erdreich"
    boden.SanbarAussen = 1;
    massnahme(boden, 1, "Kellerdecke unterseitig, MW 8 cm");
    quelle.m_aBoden.Add(boden);
    DWand aussen = test::Opak<DWand>(80, 1.0, 0);
    massnahme(aussen, 2, "WDVS EPS 16 cm");
    quelle.m_aWand.Add(aussen);
    DWand trennwand = test::Opak<DWand>(40, 1.0, 1); // "beheizt"
    massnahme(trennwand, 2, "WDVS EPS 16 cm");
    quelle.m_aWand.Add(trennwand);
    DWand innen = test::Opak<DWand>(30, 1.0, 0);
    innen.SanbarInnen = 0;
    massnahme(innen, 1, "Innendämmung Mineralplatte 6 cm");
    innen.m_aSan[1].Verwendung = DSBauteilOpaque::Innen;
    quelle.m_aWand.Add(innen);
    const fs::path datei = Pfad("gesperrt.vza");
    DOptionen quellOptionen;
    SpeichereProjekt(datei, quelle, quellOptionen);
    const std::string vorher = Inhalt(datei);

    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LadeProjekt(datei, optionen, notifier);
    ASSERT_TRUE(h);
    ASSERT_EQ(notifier.texte.size(), 1u);
    EXPECT_EQ(notifier.texte[0],
              "Das Projekt enthält Maßnahmen an Stellen, an denen ihr Bauteil keine zulässt. Sie bleiben im Projekt "
              "und werden mitgerechnet, bis Sie sie in der Variante ändern oder löschen:\n"
              "– Variante 1: „Innendämmung Mineralplatte 6 cm“ ist nach den Angaben „Sanierung möglich“ nicht "
              "erlaubt für Wand Nr. 3\n"
              "– Variante 1: „Kellerdecke unterseitig, MW 8 cm“ wird von unten aufgebracht und ist nicht möglich für "
              "Boden Nr. 1 (auf dem Erdreich)\n"
              "– Variante 2: „WDVS EPS 16 cm“ wird außen aufgebracht und ist nicht möglich für Wand Nr. 2 (an einem "
              "beheizten Nachbargebäude)");
    EXPECT_EQ(h->m_aBoden[0].m_aSan[1].Name, "Kellerdecke unterseitig, MW 8 cm");
    EXPECT_EQ(h->m_aBoden[0].m_aSan[1].Verwendung, DSBauteilOpaque::Aussen);
    EXPECT_LT(Haus::UWertMitMassnahme(h->m_aBoden[0].kWert, h->m_aBoden[0].m_aSan[1], 2), 1.2) << "it counts";
    const fs::path wieder = Pfad("gesperrt-wieder.vza");
    SpeichereProjekt(wieder, *h, optionen);
    EXPECT_EQ(Inhalt(wieder), vorher);

    // Where the components allow their measures, nothing is said.
    h->m_aBoden[0].Zone = 3;
    h->m_aWand[1].Zone = 0;
    h->m_aWand[2].SanbarInnen = 1;
    SpeichereProjekt(wieder, *h, optionen);
    MerkNotifier still;
    ASSERT_TRUE(LadeProjekt(wieder, optionen, still));
    EXPECT_TRUE(still.texte.empty());
}

// A house within every limit of the loaders whose floor, flat roof or roof
// faces have areas beyond the longest length a document holds: a zone of
// 600 m by 400 m (240 000 m²) under a flat roof, or under a gable roof 3 m
// high placed on it, whose ridge runs across the 600 m side, so that each
// face is 600 m long and √(200² + 3²) m deep. After the surface generator
// and a save it opens again with those areas.
TEST_F(ProjektdateiTest, GrosseFlaechenOeffnenNachGeneratorUndSpeichernWieder)
{
    const double dachflaeche = 600 * std::sqrt(200.0 * 200.0 + 3.0 * 3.0);
    struct Fall {
        const char* name;
        int steildach;
        std::vector<double> boeden;
        std::vector<double> flachdaecher;
        std::vector<double> steildaecher;
    };
    const std::vector<Fall> faelle{
        {"Flachdach", 0, {240000}, {240000}, {}},
        {"Satteldach", 1, {240000}, {}, {dachflaeche, dachflaeche}},
    };
    const auto vergleiche = [](const auto& records, const std::vector<double>& soll, const char* was) {
        ASSERT_EQ(records.size(), soll.size()) << was;
        for (std::size_t i = 0; i < soll.size(); ++i)
            EXPECT_NEAR(records[i].Flaeche, soll[i], soll[i] * 1e-12) << was << " " << i;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Haus haus;
        haus.Steildach = f.steildach;
        haus.m_aZone[0].m_a2DGrundrissPunkte = test::RechteckWieGespeichert(0, 0, 600, 400);
        if (f.steildach == 1)
            haus.m_aDach.Add(test::BaueDach({.L = 600, .W = 400, .hoehe = 3, .geschossHoehe = 3}));
        StillerNotifier still;
        ASSERT_EQ(C3DGenerator(haus, still).Erzeuge3DFlaechen(), 1);
        DOptionen optionen;
        SpeichereProjekt(Pfad("gross.vza"), haus, optionen);

        std::unique_ptr<Haus> wieder;
        try {
            wieder = LadeProjekt(Pfad("gross.vza"), optionen, still);
        } catch (const CXmlArchiveException& e) {
            ADD_FAILURE() << e.GetErrorMessage();
            continue;
        }
        vergleiche(wieder->m_aBoden, f.boeden, "Boden");
        vergleiche(wieder->m_aFlachdach, f.flachdaecher, "Flachdach");
        vergleiche(wieder->m_aSteildach, f.steildaecher, "Steildach");
    }
}

// The document a project is saved as, written as the objects write
// themselves, has the very bytes libxml2 writes for the tree it reads from
// that document: for every project of the test data that opens, and for
// texts and numbers that need escaping or cannot be written.
std::string AlsBaum(const fs::path& pfad)
{
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(xmlReadFile(pfad.c_str(), nullptr, XML_PARSE_NONET),
                                                           xmlFreeDoc);
    if (doc == nullptr)
        return "(not well-formed)";
    const std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> puffer(xmlBufferCreate(), xmlBufferFree);
    xmlSaveCtxtPtr save = xmlSaveToBuffer(puffer.get(), "UTF-8", 0);
    xmlSaveDoc(save, doc.get());
    xmlSaveClose(save);
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(puffer.get())),
                       static_cast<std::size_t>(xmlBufferLength(puffer.get())));
}

class TextInAttribut final : public CXmlSerializable<TextInAttribut> {
public:
    static constexpr const char* XmlElementName = "TextInAttribut";
    static auto GetXmlMembers(TextInAttribut& t)
    {
        return std::array{XmlString("a", t.attribut, XmlMember::Attribute), XmlDouble("z", t.zahl, XmlMember::Attribute),
                          XmlString("Text", t.text), XmlObject(t.punkt)};
    }
    std::string attribut;
    double zahl = 0;
    std::string text;
    Punkt2D punkt;
};

TEST_F(ProjektdateiTest, GestreamtGeschriebenesDokumentGleichtDemBaum)
{
    std::vector<fs::path> dateien{fs::path(ZEVA_TEST_DATA_DIR) / "dokument" / "neues_haus.vza"};
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ZEVA_TEST_DATA_DIR) / "projektkorpus"))
        dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    std::size_t verglichen = 0;
    for (const fs::path& datei : dateien) {
        SCOPED_TRACE(datei.filename().string());
        DOptionen optionen;
        StillerNotifier still;
        std::unique_ptr<Haus> haus;
        try {
            haus = OeffneProjekt(datei, optionen, still);
        } catch (const std::exception&) {
            continue;
        }
        SpeichereProjekt(Pfad("gestreamt.vza"), *haus, optionen);
        EXPECT_EQ(Inhalt(Pfad("gestreamt.vza")), AlsBaum(Pfad("gestreamt.vza")));
        ++verglichen;
    }
    EXPECT_GE(verglichen, 6u);

    const std::string schwierig = "Tab\t CR\r LF\n \"Zitat\" 'x' <b>&amp; äöü € \xF0\x9D\x84\x9E \x01\x1F \xFF\xC3 ]]>";
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*haus, optionen);
    haus->Kommentar = schwierig;
    haus->m_aWand[0].Name = schwierig;
    haus->Volumen = std::numeric_limits<double>::quiet_NaN();
    haus->m_aZone[0].m_a2DGrundrissPunkte[1].x = std::numeric_limits<double>::infinity();
    SpeichereProjekt(Pfad("gestreamt.vza"), *haus, optionen);
    EXPECT_EQ(Inhalt(Pfad("gestreamt.vza")), AlsBaum(Pfad("gestreamt.vza")));

    TextInAttribut t;
    t.attribut = schwierig;
    t.zahl = std::numeric_limits<double>::quiet_NaN();
    t.text = schwierig;
    CXmlArchiveFile strom = CXmlArchiveFile::CreateStreamed(Pfad("attribut.vza"), CXmlArchiveFile::ProjektWurzel);
    t.WriteXml(strom);
    strom.Commit();
    EXPECT_EQ(Inhalt(Pfad("attribut.vza")), AlsBaum(Pfad("attribut.vza")));

    // Nothing below the root: the empty root element.
    CXmlArchiveFile leer = CXmlArchiveFile::CreateStreamed(Pfad("leer.vza"), CXmlArchiveFile::ProjektWurzel);
    leer.Commit();
    EXPECT_EQ(Inhalt(Pfad("leer.vza")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VykeZeva/>\n");
    EXPECT_EQ(Inhalt(Pfad("leer.vza")), AlsBaum(Pfad("leer.vza")));
}

TEST_F(ProjektdateiTest, GespeichertWirdImmerDieAktuelleVersion)
{
    // A house read from an old document and saved; the user is at step 14
    // meanwhile. Reopening must not move the step to 15.
    auto haus = std::make_unique<Haus>();
    haus->Version = 7;
    haus->Phase = 14;
    DOptionen optionen;
    const fs::path pfad = Pfad("version.vza");
    SpeichereProjekt(pfad, *haus, optionen);
    EXPECT_NE(Inhalt(pfad).find("<Version>10</Version>"), std::string::npos);

    MerkNotifier notifier;
    std::unique_ptr<Haus> wieder = LadeProjekt(pfad, optionen, notifier);
    EXPECT_EQ(wieder->Phase, 14);
    EXPECT_EQ(wieder->Version, 10);
}

TEST_F(ProjektdateiTest, UnlesbaresDokumentAendertNichts)
{
    DOptionen optionen;
    optionen.Versuche = 77;
    const DOptionen vorher = optionen;
    MerkNotifier notifier;
    struct Fall {
        const char* name;
        const char* inhalt;
    };
    for (const Fall f : {Fall{"kaputt.vza", "<VykeZeva><Haus><Version>7</Haus>"},
                         Fall{"andere_wurzel.vza", "<?xml version=\"1.0\"?><Bericht><Haus/></Bericht>"},
                         Fall{"leer.vza", ""}}) {
        Schreibe(Pfad(f.name), std::string(f.inhalt));
        EXPECT_THROW(LadeProjekt(Pfad(f.name), optionen, notifier), CXmlArchiveException) << f.name;
        EXPECT_EQ(optionen, vorher) << f.name;
    }
    EXPECT_THROW(LadeProjekt(Pfad("gibt_es_nicht.vza"), optionen, notifier), CXmlArchiveException);
    EXPECT_THROW(SpeichereProjekt(Pfad("kein_ordner") / "x.vza", *std::make_unique<Haus>(), optionen),
                 CXmlArchiveException);
    EXPECT_TRUE(notifier.texte.empty());
}

TEST_F(ProjektdateiTest, LesbaresDokumentMitLueckenNimmtDieWerteEinesNeuenHauses)
{
    // Elements that are missing keep the values of a new house; the
    // options element is missing altogether.
    Schreibe(Pfad("luecken.vza"), std::string("<?xml version=\"1.0\"?><VykeZeva><Haus><Version>8</Version>"
                                              "<Baujahr>1930</Baujahr><Phase>14</Phase></Haus></VykeZeva>"));
    DOptionen optionen;
    optionen.Versuche = 3;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LadeProjekt(Pfad("luecken.vza"), optionen, notifier);
    EXPECT_EQ(h->Baujahr, 1930);
    EXPECT_EQ(h->Phase, 14);
    EXPECT_EQ(h->Innentemperatur, 19);
    EXPECT_EQ(h->m_aZone.size(), 1u);
    EXPECT_EQ(h->m_aHeizung.size(), 1u);
    EXPECT_EQ(h->Klimazone, 13);
    EXPECT_EQ(optionen.Versuche, 3);
}

// ---- The older binary document

TEST_F(ProjektdateiTest, AlteDokumenteOeffnenMitIhrenDaechern)
{
    for (int v = 1; v <= 10; ++v) {
        SCOPED_TRACE("Version " + std::to_string(v));
        const fs::path pfad = Pfad("alt" + std::to_string(v) + ".zva");
        Schreibe(pfad, test::AltesDokument(test::BeispielHaus(v), test::BeispielOptionen()).Bytes());
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> h = LadeAltesProjekt(pfad, optionen, notifier);
        ASSERT_TRUE(h);
        EXPECT_TRUE(notifier.texte.empty());
        EXPECT_EQ(h->Version, 10);
        EXPECT_EQ(optionen.Versuche, 9);
        ASSERT_EQ(h->m_aDach.size(), 1u);
        const CDach& d = h->m_aDach[0];
        EXPECT_FALSE(d.IstBeschaedigt());
        // The house's DachBeheizt (0) until the roofs kept their own flag.
        EXPECT_EQ(d.IstBeheizt(), v >= 9);
        if (v < 8) {
            // The hip roof of the ridge and hip lines, at the house's heights.
            EXPECT_EQ(h->Phase, 15);
            EXPECT_EQ(d.Typ, dachtyp::Walmdach);
            EXPECT_EQ(d.Punkt(4), Punkt2D(3, 4));
            EXPECT_EQ(d.Punkt(5), Punkt2D(9, 4));
            EXPECT_EQ(d.GetGroesse(), Punkt2D(12, 8));
            EXPECT_EQ(d.Hoehe, 4.5);
            EXPECT_EQ(d.GeschossHoehe, v >= 2 ? 2.6 : 5.3);
            EXPECT_EQ(d.Sperre & 1, 1);
            EXPECT_FALSE(h->DaecherAusLinienOffen);
        } else {
            EXPECT_EQ(h->Phase, 14);
            EXPECT_EQ(d.Typ, dachtyp::Satteldach);
        }
        EXPECT_GT(d.Flaechenzahl(), 0);
    }
}

TEST_F(ProjektdateiTest, OhneDachschrittKeineDaecherAusLinien)
{
    test::HausBytes b = test::BeispielHaus(1);
    b.phase = 12;
    BinaryArchive ar(test::AltesDokument(b).Bytes());
    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LeseAltesProjekt(ar, optionen, notifier);
    EXPECT_TRUE(h->m_aDach.empty());
    EXPECT_EQ(h->Phase, 13);
    // The lines stay with the house (the generator reads the hip lines).
    EXPECT_EQ(h->m_aLinien2.size(), 8u);
}

// Saved while a dormer was being drawn (a step whose dormer and roof face no
// file holds): the document opens at the 3D step with the dormers it holds,
// in both forms, and is saved at that step.
TEST_F(ProjektdateiTest, ImGaubenschrittGespeichertOeffnetImDreiDSchritt)
{
    struct Fall {
        const char* name;
        int version; // 0: the XML document
        bool mitGaube;
    };
    const Fall faelle[] = {{"xml-ohne-gaube", 0, false}, {"xml-mit-gaube", 0, true}, {"binaer-2", 2, true},
                           {"binaer-7-ohne-gaube", 7, false}, {"binaer-8", 8, true}, {"binaer-10", 10, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pfad = Pfad(std::string(f.name) + (f.version ? ".zva" : ".vza"));
        DOptionen optionen;
        if (f.version == 0) {
            auto haus = std::make_unique<Haus>();
            Befuelle(*haus, optionen);
            if (!f.mitGaube)
                haus->m_aGaube.RemoveAll();
            haus->Phase = 16;
            SpeichereProjekt(pfad, *haus, optionen);
            const std::string text = Inhalt(pfad);
            ASSERT_NE(text.find("<Phase>16</Phase>"), std::string::npos);
            ASSERT_EQ(text.find("<GaubeArray Size=\"0\"") != std::string::npos, !f.mitGaube);
        } else {
            test::HausBytes b = test::BeispielHaus(f.version);
            b.phase = 16;
            if (!f.mitGaube)
                b.gauben.clear();
            Schreibe(pfad, test::AltesDokument(b, test::BeispielOptionen()).Bytes());
        }
        MerkNotifier notifier;
        std::unique_ptr<Haus> h = OeffneProjekt(pfad, optionen, notifier);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->Phase, 15);
        EXPECT_EQ(h->m_aGaube.size(), f.mitGaube ? 1u : 0u);

        const fs::path wieder = Pfad(std::string(f.name) + "-wieder.vza");
        SpeichereProjekt(wieder, *h, optionen);
        EXPECT_NE(Inhalt(wieder).find("<Phase>15</Phase>"), std::string::npos);
        EXPECT_EQ(LadeProjekt(wieder, optionen, notifier)->m_aGaube.size(), f.mitGaube ? 1u : 0u);
    }
}

TEST_F(ProjektdateiTest, Version5GespeichertBehaeltHoehenUndTraegtVersion10)
{
    test::HausBytes b = test::BeispielHaus(5);
    b.phase = 16;
    const fs::path alt = Pfad("fuenf.zva");
    Schreibe(alt, test::AltesDokument(b).Bytes());
    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = OeffneProjekt(alt, optionen, notifier);
    const fs::path neu = Pfad("fuenf.vza");
    SpeichereProjekt(neu, *h, optionen);
    const std::string text = Inhalt(neu);
    EXPECT_NE(text.find("<Version>10</Version>"), std::string::npos);

    std::unique_ptr<Haus> wieder = OeffneProjekt(neu, optionen, notifier);
    EXPECT_EQ(wieder->Phase, 15) << "saved at the dormer step, it opens at the 3D step";
    EXPECT_EQ(wieder->Berechnungsverfahren, 2);
    EXPECT_EQ(wieder->Zonen, 1);
    ASSERT_EQ(wieder->m_aZone.size(), 1u);
    const Zone& z = wieder->m_aZone[0];
    EXPECT_EQ(z.Stockwerkshoehe, 2.75);
    EXPECT_EQ(z.Stockwerkszahl, 2);
    EXPECT_EQ(z.Dachhoehe, 4.5);
    EXPECT_EQ(z.Drempelhoehe, 0.8);
    EXPECT_EQ(z.Dachgeschosshoehe, 2.6);
    EXPECT_EQ(z.Kellerhoehe, 2.2);
    EXPECT_EQ(z.m_a2DGrundrissPunkte.size(), 4u);
    EXPECT_TRUE(notifier.texte.empty());
}

TEST_F(ProjektdateiTest, DachMitFalscherPunktzahlFaelltWeg)
{
    test::HausBytes b = test::BeispielHaus(9);
    test::DachBytes kaputt = b.daecher[0];
    kaputt.punkte.pop_back(); // five points for a saddle roof
    b.daecher = {kaputt, b.daecher[0]};
    BinaryArchive ar(test::AltesDokument(b).Bytes());
    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LeseAltesProjekt(ar, optionen, notifier);
    ASSERT_EQ(h->m_aDach.size(), 1u);
    EXPECT_FALSE(h->m_aDach[0].IstBeschaedigt());
    EXPECT_EQ(notifier.texte, std::vector<std::string>{CDach::MeldungBeschaedigt});
    EXPECT_EQ(h->m_aZone.size(), 2u);
    ASSERT_EQ(h->m_aGaube.size(), 1u);
}

TEST_F(ProjektdateiTest, BeschaedigtesAltesDokumentAendertNichts)
{
    DOptionen optionen;
    optionen.Brennstoffkosten1 = 0.5;
    const DOptionen vorher = optionen;
    const std::vector<std::uint8_t> ganz =
        test::AltesDokument(test::BeispielHaus(10), test::BeispielOptionen()).Bytes();
    // Cut in the options, which come last.
    Schreibe(Pfad("kurz.zva"), std::vector<std::uint8_t>(ganz.begin(), ganz.end() - 3));
    MerkNotifier notifier;
    try {
        LadeAltesProjekt(Pfad("kurz.zva"), optionen, notifier);
        ADD_FAILURE() << "gelesen";
    } catch (const BinaryArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("beschädigt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(optionen, vorher);
    EXPECT_THROW(LadeAltesProjekt(Pfad("fehlt.zva"), optionen, notifier), BinaryArchiveError);
    EXPECT_EQ(optionen, vorher);
    EXPECT_TRUE(notifier.texte.empty());
}

TEST_F(ProjektdateiTest, FormNachDerEndung)
{
    struct Fall {
        const char* pfad;
        bool alt;
    };
    for (const Fall f : {Fall{"a.zva", true}, Fall{"a.ZVA", true}, Fall{"a.Zva", true}, Fall{"/x/y.z/b.zva", true},
                         Fall{"a.vza", false}, Fall{"a.xml", false}, Fall{"zva", false}, Fall{"a.zva.bak", false},
                         Fall{"a", false}, Fall{"a.zv", false}})
        EXPECT_EQ(IstAlteProjektform(f.pfad), f.alt) << f.pfad;

    // x.ZVA is read as the older form, anything else as XML.
    Schreibe(Pfad("gross.ZVA"), test::AltesDokument(test::BeispielHaus(3)).Bytes());
    DOptionen optionen;
    MerkNotifier notifier;
    EXPECT_EQ(OeffneProjekt(Pfad("gross.ZVA"), optionen, notifier)->Baujahr, 1962);
    auto haus = std::make_unique<Haus>();
    haus->Baujahr = 1999;
    SpeichereProjekt(Pfad("projekt.xml"), *haus, optionen);
    EXPECT_EQ(OeffneProjekt(Pfad("projekt.xml"), optionen, notifier)->Baujahr, 1999);
}

// ---- Documents that ask for more than a house can be

// Each opens as a house within the editors' ranges or is refused with the
// reader's own error; what opens, the generator and the balance of every
// state take no more work than the largest house of the limits. A reader
// that hung would meet the suite's time-out, far beyond any normal run.
TEST_F(ProjektdateiTest, FeindlicheDokumenteOeffnenSchnellOderWerdenAbgelehnt)
{
    constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
    enum class Form { Xml, Alt };
    struct Fall {
        const char* name;
        Form form;
        std::function<void(Haus&)> xml;            // for Form::Xml: changes the filled house
        std::function<void(test::HausBytes&)> alt; // for Form::Alt: changes the old document of version 10
        std::vector<std::string> meldungen;        // when it opens; refused when empty and abgelehnt
        bool abgelehnt;
    };
    const std::vector<std::string> stockwerke{grenzen::MeldungStockwerke};
    const std::vector<Fall> faelle{
        {"Stockwerkszahl 1e4 einer Zone", Form::Xml, [](Haus& h) { h.m_aZone[0].Stockwerkszahl = 10000; }, {},
         stockwerke, false},
        {"Stockwerkszahl INT_MAX", Form::Xml,
         [](Haus& h) {
             h.Stockwerkszahl = intMax;
             h.m_aZone[1].Stockwerkszahl = intMax;
         },
         {}, stockwerke, false},
        {"negative Stockwerkszahl", Form::Xml, [](Haus& h) { h.m_aZone[1].Stockwerkszahl = -3; }, {}, stockwerke,
         false},
        {"Varianten INT_MAX", Form::Xml, [](Haus& h) { h.Varianten = intMax; }, {},
         {grenzen::MeldungVarianten}, false},
        {"5000 Dächer", Form::Xml,
         [](Haus& h) {
             for (int i = 0; i < 5000; ++i) {
                 test::DachMasse m;
                 m.p0 = Punkt2D(12.0 * (i % 70), 10.0 * (i / 70));
                 h.m_aDach.Add(test::BaueDach(m));
             }
         },
         {}, {}, true},
        // At the limit, not beyond it: opens as it is.
        {"genau 100 Dächer", Form::Xml,
         [](Haus& h) {
             for (int i = 0; h.m_aDach.size() < 100; ++i) {
                 test::DachMasse m;
                 m.p0 = Punkt2D(12.0 * (i % 10), 10.0 * (i / 10));
                 h.m_aDach.Add(test::BaueDach(m));
             }
         },
         {}, {}, false},
        {"Volumen 1e308", Form::Xml, [](Haus& h) { h.Volumen = 1e308; }, {}, {}, true},
        {"1e308 in einem Punkt des Grundrisses", Form::Xml,
         [](Haus& h) { h.m_aZone[0].m_a2DGrundrissPunkte[2].x = 1e308; }, {}, {}, true},
        // Written without a number, read as a value that does not parse:
        // the roof keeps the height of a new roof, and the user is told.
        {"NaN als Dachhöhe", Form::Xml, [](Haus& h) { h.m_aDach[1].Hoehe = std::nan(""); }, {},
         {"Diese Werte des Projekts konnten nicht übernommen werden:\n– Höhe eines Dachs: leer, stattdessen 0\n"
          "Beim Speichern werden die Werte geschrieben, die stattdessen gelten."},
         false},
        {"Ecke einer Wand jenseits von 1e5 m", Form::Xml, [](Haus& h) { h.m_aWand[0].m_plane.lo.y = 2e5; }, {}, {},
         true},
        {"Stockwerkszahl INT_MAX im älteren Dokument", Form::Alt, {},
         [](test::HausBytes& b) {
             b.stockwerkszahl = intMax;
             b.zonenListe[0].stockwerkszahl = intMax;
         },
         stockwerke, false},
        {"Varianten INT_MAX im älteren Dokument", Form::Alt, {}, [](test::HausBytes& b) { b.varianten = intMax; },
         {grenzen::MeldungVarianten}, false},
        {"Volumen 1e308 im älteren Dokument", Form::Alt, {}, [](test::HausBytes& b) { b.volumen = 1e308; }, {},
         true},
        {"1e308 in einem Punkt im älteren Dokument", Form::Alt, {},
         [](test::HausBytes& b) { b.zonenListe[0].umriss[1].x = 1e308; }, {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::path pfad;
        if (f.form == Form::Xml) {
            auto h = std::make_unique<Haus>();
            DOptionen o;
            Befuelle(*h, o);
            f.xml(*h);
            pfad = Pfad("feindlich.vza");
            SpeichereProjekt(pfad, *h, o);
        } else {
            test::HausBytes b = test::BeispielHaus(10);
            f.alt(b);
            pfad = Pfad("feindlich.zva");
            Schreibe(pfad, test::AltesDokument(b, test::BeispielOptionen()).Bytes());
        }

        DOptionen optionen;
        optionen.Versuche = 41;
        MerkNotifier notifier;
        std::unique_ptr<Haus> h;
        std::string fehler;
        try {
            h = OeffneProjekt(pfad, optionen, notifier);
        } catch (const CXmlArchiveException& e) {
            fehler = e.GetErrorMessage();
        } catch (const BinaryArchiveError& e) {
            fehler = e.what();
        }
        if (f.abgelehnt) {
            EXPECT_FALSE(h);
            EXPECT_NE(fehler.find(f.form == Form::Xml ? "Reason: " : "Die Datei ist beschädigt"), std::string::npos)
                << fehler;
            EXPECT_EQ(optionen.Versuche, 41);
            continue;
        }
        ASSERT_TRUE(h) << fehler;
        EXPECT_EQ(notifier.texte, f.meldungen);
        EXPECT_EQ(test::Unstimmigkeiten(*h), std::vector<std::string>{});

        StillerNotifier still;
        arbeitszaehler::generatorSchritte = 0;
        arbeitszaehler::nettoflaechenSchritte = 0;
        EXPECT_EQ(C3DGenerator(*h, still).Erzeuge3DFlaechen(), 1);
        // What opens stays within the work the largest house of the limits
        // asks for (a storey count that went unclamped would ask a hundred
        // times that), counted in steps, whatever the machine's load.
        EXPECT_LE(arbeitszaehler::generatorSchritte, GeneratorSchritteHoechstens);
        EXPECT_LE(arbeitszaehler::nettoflaechenSchritte, 4 * GeneratorSchritteHoechstens);
        for (int n = 0; n < h->AnzahlZustaende(); ++n) {
            Haus zustand(*h);
            zustand.WendeVarianteAn(n);
            EXPECT_TRUE(std::isfinite(zustand.Waermebilanz(still))) << n;
            h->BerechneBedarf(n, still);
        }
    }
}

// A number that is not finite, in an option, a member of the house or the
// price of a measure, is taken by neither reader: the example project in the
// older form and saved as XML, each with NaN, +Inf or -Inf there, opens as
// the XML document without that element opens (the member keeps a new
// record's value, the option the caller's), with one message naming it with
// what the file held and the value kept, and its save opens and saves again
// to the same bytes.
TEST_F(ProjektdateiTest, NichtEndlicheZahlenBehaltenInBeidenFormenIhreVorgabe)
{
    // What opening a file and saving it gives.
    struct Ergebnis {
        std::string gespeichert;
        std::vector<std::string> meldungen;
    };
    const auto oeffneUndSpeichere = [&](const fs::path& pfad) {
        DOptionen optionen;
        optionen.Brennstoffkosten1 = 0.0777; // the caller's
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(pfad, optionen, notifier);
        const fs::path ziel = Pfad("gespeichert_" + pfad.filename().string());
        SpeichereProjekt(ziel, *haus, optionen);
        return Ergebnis{Inhalt(ziel), notifier.texte};
    };
    const auto ersetzeEinmal = [](std::string text, const std::string& alt, const std::string& neu) {
        const std::size_t stelle = text.find(alt);
        EXPECT_NE(stelle, std::string::npos) << alt;
        EXPECT_EQ(text.find(alt, stelle + 1), std::string::npos) << alt << " more than once";
        return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
    };

    test::HausBytes haus = test::BeispielHaus(10);
    haus.personenzahl = 4;
    const test::OptionenBytes optionen = test::BeispielOptionen();
    ASSERT_EQ(haus.waende.at(0).massnahmen.at(1).preis, 4675);
    ASSERT_EQ(optionen.preise[0], 0.061);
    Schreibe(Pfad("klar.zva"), test::AltesDokument(haus, optionen).Bytes());
    const Ergebnis klarAlt = oeffneUndSpeichere(Pfad("klar.zva"));
    Schreibe(Pfad("klar.vza"), klarAlt.gespeichert);
    const Ergebnis klar = oeffneUndSpeichere(Pfad("klar.vza"));
    ASSERT_EQ(klar.gespeichert, klarAlt.gespeichert);

    struct Fall {
        const char* element;
        std::string xml; // the element in the clean XML document
        std::function<void(test::HausBytes&, test::OptionenBytes&, double)> setze;
        const char* feld; // as the message names it
        const char* gilt; // the value kept, as the message shows it
    };
    const Fall faelle[] = {
        {"Brennstoffkosten1", "<Brennstoffkosten1>0.061</Brennstoffkosten1>",
         [](test::HausBytes&, test::OptionenBytes& o, double x) { o.preise[0] = x; }, "Preis für Gas in den Optionen",
         "0,0777"},
        {"Personenzahl", "<Personenzahl>4</Personenzahl>",
         [](test::HausBytes& h, test::OptionenBytes&, double x) { h.personenzahl = x; }, "Personenzahl", "2"},
        {"Preis", "<Preis>4675</Preis>",
         [](test::HausBytes& h, test::OptionenBytes&, double x) { h.waende[0].massnahmen[1].preis = x; },
         "Preis einer Maßnahme an einer Wand", "0"},
    };
    // The number, its text in the XML document, and how the message shows
    // it for the older form, which holds its bits.
    const std::tuple<double, const char*, const char*> werte[] = {
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        {std::numeric_limits<double>::infinity(), "INF", "unendlich"},
        {-std::numeric_limits<double>::infinity(), "-inf", "minus unendlich"}};
    for (const Fall& f : faelle) {
        // The document without the element: what keeping the value means.
        Schreibe(Pfad("ohne.vza"), ersetzeEinmal(klar.gespeichert, f.xml, ""));
        const Ergebnis ohne = oeffneUndSpeichere(Pfad("ohne.vza"));
        ASSERT_NE(ohne.gespeichert, klar.gespeichert) << f.element;
        const auto meldung = [&](const std::string& gelesen) {
            return "Diese Werte des Projekts konnten nicht übernommen werden:\n– " + std::string(f.feld) + ": „" + gelesen
                   + "“, stattdessen " + f.gilt + "\nBeim Speichern werden die Werte geschrieben, die stattdessen gelten.";
        };
        for (const auto& [wert, text, binaer] : werte) {
            SCOPED_TRACE(std::string(f.element) + " " + text);
            test::HausBytes h = haus;
            test::OptionenBytes o = optionen;
            f.setze(h, o, wert);
            Schreibe(Pfad("wert.zva"), test::AltesDokument(h, o).Bytes());
            const std::string element = f.xml.substr(0, f.xml.find('>') + 1);
            Schreibe(Pfad("wert.vza"), ersetzeEinmal(klar.gespeichert, f.xml, element + text + "</" + element.substr(1)));
            for (const auto& [datei, sauber, gelesen] : {std::tuple{Pfad("wert.zva"), klarAlt, binaer},
                                                         std::tuple{Pfad("wert.vza"), klar, text}}) {
                SCOPED_TRACE(datei.filename().string());
                const Ergebnis e = oeffneUndSpeichere(datei);
                EXPECT_TRUE(e.gespeichert == ohne.gespeichert);
                std::vector<std::string> erwartet = sauber.meldungen;
                erwartet.push_back(meldung(gelesen));
                EXPECT_EQ(e.meldungen, erwartet);
                // Saved again after opening what was saved: the same bytes, no
                // message about numbers.
                Schreibe(Pfad("wieder.vza"), e.gespeichert);
                const Ergebnis wieder = oeffneUndSpeichere(Pfad("wieder.vza"));
                EXPECT_TRUE(wieder.gespeichert == e.gespeichert);
                EXPECT_EQ(wieder.meldungen, klar.meldungen);
            }
        }
    }
}

// A value the reader cannot take as it stands (a number in another form,
// empty, a code outside its range) keeps the value of a new record or is set
// to a sound one, and one message after opening names the field as the user
// knows it with what the file held and what applies instead. A save writes
// exactly that and changes nothing else; the saved file opens without a
// message. A file of a newer version says that saving it here may lose what
// this version does not know.
TEST_F(ProjektdateiTest, NichtUebernommeneWerteWerdenGenanntUndSoGespeichert)
{
    const auto meldung = [](const std::vector<std::string>& zeilen) {
        std::string text = "Diese Werte des Projekts konnten nicht übernommen werden:";
        for (const std::string& z : zeilen)
            text += "\n– " + z;
        return text + "\nBeim Speichern werden die Werte geschrieben, die stattdessen gelten.";
    };
    const auto ersetzeEinmal = [](std::string text, const std::string& alt, const std::string& neu) {
        const std::size_t stelle = text.find(alt);
        EXPECT_NE(stelle, std::string::npos) << alt;
        EXPECT_EQ(text.find(alt, stelle + 1), std::string::npos) << alt << " more than once";
        return stelle == std::string::npos ? text : text.replace(stelle, alt.size(), neu);
    };
    // The project as the program saves it: it opens without a message.
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    const std::string sauber = Inhalt(Pfad("sauber.vza"));
    {
        DOptionen optionen;
        MerkNotifier notifier;
        OeffneProjekt(Pfad("sauber.vza"), optionen, notifier);
        EXPECT_EQ(notifier.texte, std::vector<std::string>{});
    }
    // After the declaration, whose version is no number of the project.
    std::string alleMitKomma = sauber;
    for (std::size_t i = alleMitKomma.find('\n'); i + 1 < alleMitKomma.size(); ++i)
        if (alleMitKomma[i] == '.' && std::isdigit(static_cast<unsigned char>(alleMitKomma[i - 1]))
            && std::isdigit(static_cast<unsigned char>(alleMitKomma[i + 1])))
            alleMitKomma[i] = ',';

    const auto mal = test::Wiederholt;
    // Where the floor's and the ceiling's borders stand.
    const std::string boden = "<Flaeche>96</Flaeche><kWert>0.996</kWert><Zone>";
    const std::string decke = "<Flaeche>60</Flaeche><kWert>0.96</kWert><Zone>";
    const std::string heizung = "<Name>Heizung 1</Name><Langtext/><Sanbar>1</Sanbar><SanMuss>0</SanMuss><Brennstoff>";
    // The flat roof's border, a measure on it, the north wall's flags and
    // the default window's direction.
    const std::string flachdach = "<kWert>0.918</kWert><Zone>";
    const std::string massnahme = "<Name>Garagendach Maßnahme 1</Name><Langtext/><Lebensdauer>0</Lebensdauer>"
                                  "<Preis>1000.5</Preis><Preisfix>0</Preisfix><PreisProQm>0</PreisProQm><Bitmappfad/>"
                                  "<Co2>0.3333333333333333</Co2><Kea>0</Kea></DSBauteil><Schichten/>"
                                  "<Tauwassermenge>0</Tauwassermenge><Dicke>0</Dicke>"
                                  "<kWert>0.21000000000000002</kWert><Verwendung>";
    const std::string wand = "<kWert>0.9420000000000001</kWert><Zone>0</Zone><Schicht>";
    const std::string vorgabeFenster = "<Flaeche>0</Flaeche><kWertGlas>0</kWertGlas><gWert>0</gWert><Richtung>";
    const std::string versionsMeldung =
        "Das Projekt wurde von einer neueren Version des Programms gespeichert (Dokumentversion 11, dieses "
        "Programm kennt sie bis 10). Was diese Version nicht kennt, kann beim Speichern verloren gehen.";
    struct Fall {
        const char* was;
        std::string alt;              // what the program wrote
        std::string neu;              // what the file holds instead
        std::vector<std::string> meldungen;
        std::string gespeichert;      // what the next save writes there
        bool berechnungsverfahren = false; // the method the file held was none
        std::string doctype = {};          // put before the root element
    };
    // An entity of the document type in a member: an internal one is read
    // as a reader that substitutes entities reads it; one that is not read
    // (external, undeclared, or with an element in it) names the member
    // with the text as it stands.
    const auto dtd = [](const std::string& deklarationen) { return "<!DOCTYPE VykeZeva [" + deklarationen + "]>"; };
    const std::string extern_ = dtd("<!ENTITY x SYSTEM \"x.txt\">");
    const std::string ohneDeklaration = "<!DOCTYPE VykeZeva SYSTEM \"fehlt.dtd\">";
    const std::vector<Fall> faelle{
        {"an internal entity in a text", "<Beschreibung>Reihenhaus Müller</Beschreibung>",
         "<Beschreibung>Reihenhaus &n;</Beschreibung>", {}, "<Beschreibung>Reihenhaus Müller</Beschreibung>", false,
         dtd("<!ENTITY n \"M&#xFC;ller\">")},
        {"an internal entity as a number", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>&z;</Luftwechsel>", {},
         "<Luftwechsel>0.7</Luftwechsel>", false, dtd("<!ENTITY z \"0.7\">")},
        {"entities within an entity", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>&a;5</Luftwechsel>", {},
         "<Luftwechsel>0.75</Luftwechsel>", false, dtd("<!ENTITY a \"0.&b;\"><!ENTITY b \"&#55;\">")},
        {"an entity in an attribute", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"&z;\" y=\"6\"/>", {},
         "<Punkt2D x=\"0.7\" y=\"6\"/>", false, dtd("<!ENTITY z \"0.7\">")},
        {"an external entity in a text", "<Beschreibung>Reihenhaus Müller</Beschreibung>",
         "<Beschreibung>Reihenhaus &x;</Beschreibung>",
         {meldung({"Beschreibung: „Reihenhaus &x;“, stattdessen leer"})}, "<Beschreibung/>", false, extern_},
        {"an external entity as a number", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>&x;</Luftwechsel>",
         {meldung({"Luftwechsel: „&x;“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>", false, extern_},
        {"an entity with an element", "<Baujahr>1971</Baujahr>", "<Baujahr>19&b;1</Baujahr>",
         {meldung({"Baujahr: „19&b;1“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>", false,
         dtd("<!ENTITY b \"<b>7</b>\">")},
        {"an undeclared entity in a text", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>0.&u;</Luftwechsel>",
         {meldung({"Luftwechsel: „0.&u;“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>", false,
         ohneDeklaration},
        {"an undeclared entity in an attribute", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"&u;\" y=\"6\"/>",
         {meldung({"Punkt des Grundrisses: „&u;“, stattdessen 0"})}, "<Punkt2D x=\"0\" y=\"6\"/>", false,
         ohneDeklaration},

        {"decimal comma", "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>",
         "<Energiebezugsflaeche>212,75</Energiebezugsflaeche>",
         {meldung({"Energiebezugsfläche: „212,75“ (Komma statt Punkt), stattdessen 0"})},
         "<Energiebezugsflaeche>0</Energiebezugsflaeche>"},
        {"empty number", "<Volumen>531.875</Volumen>", "<Volumen/>", {meldung({"Volumen: leer, stattdessen 0"})},
         "<Volumen>0</Volumen>"},
        {"a plan point with decimal commas", "<Punkt2D x=\"18\" y=\"6\"/>", "<Punkt2D x=\"1,5\" y=\"-2,25\"/>",
         {meldung({"Punkt des Grundrisses: „1,5“ (Komma statt Punkt), „-2,25“ (Komma statt Punkt), stattdessen 0"})},
         "<Punkt2D x=\"0\" y=\"0\"/>"},
        {"grouped year", "<Baujahr>1971</Baujahr>", "<Baujahr>1.971</Baujahr>",
         {meldung({"Baujahr: „1.971“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        {"hexadecimal storeys", "<Stockwerkshoehe>2.65</Stockwerkshoehe><Stockwerkszahl>2</Stockwerkszahl>",
         "<Stockwerkshoehe>2.65</Stockwerkshoehe><Stockwerkszahl>0x2</Stockwerkszahl>",
         {meldung({"Zahl der Vollgeschosse: „0x2“, stattdessen 1"})},
         "<Stockwerkshoehe>2.65</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>"},
        {"method 99", "<Berechnungsverfahren>2</Berechnungsverfahren>",
         "<Berechnungsverfahren>99</Berechnungsverfahren>",
         {meldung({"Berechnungsverfahren: „99“, stattdessen 0 (EnEV)"})},
         "<Berechnungsverfahren>0</Berechnungsverfahren>", true},
        {"method -1", "<Berechnungsverfahren>2</Berechnungsverfahren>",
         "<Berechnungsverfahren>-1</Berechnungsverfahren>",
         {meldung({"Berechnungsverfahren: „-1“, stattdessen 0 (EnEV)"})},
         "<Berechnungsverfahren>0</Berechnungsverfahren>", true},
        {"climate region 999", "<Klimazone>7</Klimazone>", "<Klimazone>999</Klimazone>",
         {meldung({"Klimaregion: „999“, stattdessen 13 (Klimadaten nach DIN 4108-6)"})},
         "<Klimazone>13</Klimazone>"},
        {"use type 99", "<Nutzungstyp>2</Nutzungstyp>", "<Nutzungstyp>99</Nutzungstyp>",
         {meldung({"Gebäudetyp: „99“, stattdessen 0"})}, "<Nutzungstyp>0</Nutzungstyp>"},
        {"a wall's border 99", "<Zone>2</Zone>", "<Zone>99</Zone>",
         {meldung({"Angrenzung einer Wand: „99“, stattdessen 0"})}, "<Zone>0</Zone>"},
        // The wall table shows a kind above 10 as its last digit.
        {"a wall's border 12", "<Zone>2</Zone>", "<Zone>12</Zone>",
         {meldung({"Angrenzung einer Wand: „12“, stattdessen 2"})}, "<Zone>2</Zone>"},
        {"a zone's border 9", "<KlimaZone>3</KlimaZone>", "<KlimaZone>9</KlimaZone>",
         {meldung({"Angrenzung einer Zone: „9“, stattdessen 1"})}, "<KlimaZone>1</KlimaZone>"},
        // The first border beyond each list.
        {"a zone's border 7", "<KlimaZone>3</KlimaZone>", "<KlimaZone>7</KlimaZone>",
         {meldung({"Angrenzung einer Zone: „7“, stattdessen 1"})}, "<KlimaZone>1</KlimaZone>"},
        {"a ceiling's border 5", decke + "0</Zone>", decke + "5</Zone>",
         {meldung({"Angrenzung einer Decke: „5“, stattdessen 0"})}, decke + "0</Zone>"},
        {"a ceiling's border 6", decke + "0</Zone>", decke + "6</Zone>",
         {meldung({"Angrenzung einer Decke: „6“, stattdessen 0"})}, decke + "0</Zone>"},
        // Only the wall table shows a kind above 10 by its last digit.
        {"a floor's border 12", boden + "0</Zone>", boden + "12</Zone>",
         {meldung({"Angrenzung eines Bodens: „12“, stattdessen 0"})}, boden + "0</Zone>"},
        {"a ceiling's border 12", decke + "0</Zone>", decke + "12</Zone>",
         {meldung({"Angrenzung einer Decke: „12“, stattdessen 0"})}, decke + "0</Zone>"},
        // An array keeps every record it holds, whatever its size says, and
        // a size that is a number is named when it disagrees.
        {"fewer heatings claimed than held", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"1\">",
         {meldung({"Zahl der Heizungen: „1“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        {"no heating claimed", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"-0\">",
         {meldung({"Zahl der Heizungen: „-0“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        {"more heatings claimed than held", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"9\">",
         {meldung({"Zahl der Heizungen: „9“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        {"a count beyond an integer", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"2147483648\">",
         {meldung({"Zahl der Heizungen: „2147483648“, stattdessen 4"})}, "<DHeizungArray Size=\"4\">"},
        // A member given again after it was read: the first applies, and
        // the other is named unless it holds the same value.
        {"a member given twice", "<Baujahr>1971</Baujahr>", "<Baujahr>1971</Baujahr><Baujahr>1980</Baujahr>",
         {meldung({"Baujahr (mehrfach angegeben): „1980“, stattdessen 1971"})}, "<Baujahr>1971</Baujahr>"},
        {"a member given again after another", "<Nutzungstyp>2</Nutzungstyp>",
         "<Nutzungstyp>2</Nutzungstyp><Baujahr>1980</Baujahr><Baujahr>1.5</Baujahr>",
         {meldung({"Baujahr (mehrfach angegeben): „1980“, „1.5“, stattdessen 1971"})},
         "<Nutzungstyp>2</Nutzungstyp>"},
        {"a member given twice alike", "<Baujahr>1971</Baujahr>", "<Baujahr>1971</Baujahr><Baujahr> 1971</Baujahr>",
         {}, "<Baujahr>1971</Baujahr>"},
        {"a text given twice", "<Ort>Görlitz</Ort>", "<Ort>Görlitz</Ort><Ort>Zittau</Ort>",
         {meldung({"Ort (mehrfach angegeben): „Zittau“, stattdessen „Görlitz“"})}, "<Ort>Görlitz</Ort>"},
        // One given before the members read ahead of it, where the reading
        // has passed it: named when it is not given again at its place.
        {"a member before its place", "<Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>",
         "<Nutzungstyp>2</Nutzungstyp><Baujahr>1971</Baujahr>",
         {meldung({"Gebäudetyp (an falscher Stelle): „2“, stattdessen 0"})},
         "<Baujahr>1971</Baujahr><Nutzungstyp>0</Nutzungstyp>"},
        {"a member before its place and at it", "<Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>",
         "<Nutzungstyp>3</Nutzungstyp><Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>",
         {meldung({"Gebäudetyp (mehrfach angegeben): „3“, stattdessen 2"})},
         "<Baujahr>1971</Baujahr><Nutzungstyp>2</Nutzungstyp>"},
        {"the last member of the options given twice", "<Versuche>12</Versuche>",
         "<Versuche>12</Versuche><Versuche>13</Versuche>",
         {meldung({"Zahl der Versuche in den Optionen (mehrfach angegeben): „13“, stattdessen 12"})},
         "<Versuche>12</Versuche>"},
        // A size that is no number says nothing the records do not.
        {"a size that is no number", "<DHeizungArray Size=\"4\">", "<DHeizungArray Size=\"vier\">", {},
         "<DHeizungArray Size=\"4\">"},
        // A number reads whole around a comment or an instruction, and from
        // CDATA; an element inside it is named.
        {"a year split by a comment", "<Baujahr>1971</Baujahr>", "<Baujahr>19<!-- x -->71</Baujahr>", {},
         "<Baujahr>1971</Baujahr>"},
        {"a year split by an instruction", "<Baujahr>1971</Baujahr>", "<Baujahr>19<?pi x?>71</Baujahr>", {},
         "<Baujahr>1971</Baujahr>"},
        {"an area in CDATA", "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>",
         "<Energiebezugsflaeche><![CDATA[212.75]]></Energiebezugsflaeche>", {},
         "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>"},
        {"an area split by CDATA", "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>",
         "<Energiebezugsflaeche>21<![CDATA[2.7]]>5</Energiebezugsflaeche>", {},
         "<Energiebezugsflaeche>212.75</Energiebezugsflaeche>"},
        {"a year split by an element", "<Baujahr>1971</Baujahr>", "<Baujahr>19<b>7</b>1</Baujahr>",
         {meldung({"Baujahr: „19<b>“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        {"a year after an element", "<Baujahr>1971</Baujahr>", "<Baujahr><b/>1971</Baujahr>",
         {meldung({"Baujahr: „<b>“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        // Every code with a list, each value out of its range.
        {"fuel 99", heizung + "0</Brennstoff>", heizung + "99</Brennstoff>",
         {meldung({"Brennstoff einer Heizung: „99“, stattdessen 0 (Gas)"})}, heizung + "0</Brennstoff>"},
        {"fuel -1", heizung + "0</Brennstoff>", heizung + "-1</Brennstoff>",
         {meldung({"Brennstoff einer Heizung: „-1“, stattdessen 0 (Gas)"})}, heizung + "0</Brennstoff>"},
        {"a window's direction 8", "<Richtung>4</Richtung>", "<Richtung>8</Richtung>",
         {meldung({"Himmelsrichtung eines Fensters: „8“, stattdessen 0 (N)"})}, "<Richtung>0</Richtung>"},
        {"a window's slope 3", "<Richtung>4</Richtung><Neigung>0</Neigung>",
         "<Richtung>4</Richtung><Neigung>3</Neigung>", {meldung({"Neigung eines Fensters: „3“, stattdessen 0 (0°)"})},
         "<Richtung>4</Richtung><Neigung>0</Neigung>"},
        {"step -1", "<Phase>17</Phase>", "<Phase>-1</Phase>", {meldung({"Eingabeschritt: „-1“, stattdessen 0"})},
         "<Phase>0</Phase>"},
        {"step 20", "<Phase>17</Phase>", "<Phase>20</Phase>", {meldung({"Eingabeschritt: „20“, stattdessen 0"})},
         "<Phase>0</Phase>"},
        {"99 zones in use", "<Zonen>2</Zonen>", "<Zonen>99</Zonen>", {meldung({"Zahl der Zonen: „99“, stattdessen 2"})},
         "<Zonen>2</Zonen>"},
        {"-1 zones in use", "<Zonen>2</Zonen>", "<Zonen>-1</Zonen>", {meldung({"Zahl der Zonen: „-1“, stattdessen 2"})},
         "<Zonen>2</Zonen>"},
        {"version 0", "<Version>10</Version>", "<Version>0</Version>",
         {meldung({"Dokumentversion: „0“, stattdessen 10"})}, "<Version>10</Version>"},
        {"version -1", "<Version>10</Version>", "<Version>-1</Version>",
         {meldung({"Dokumentversion: „-1“, stattdessen 10"})}, "<Version>10</Version>"},
        {"air change 1E+308", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>1E+308</Luftwechsel>",
         {meldung({"Luftwechsel: „1e+308“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>"},
        {"air change -1", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>-1</Luftwechsel>",
         {meldung({"Luftwechsel: „-1“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>"},
        {"inside temperature 200", "<Innentemperatur>20.5</Innentemperatur>",
         "<Innentemperatur>200</Innentemperatur>", {meldung({"Innentemperatur: „200“, stattdessen 19"})},
         "<Innentemperatur>19</Innentemperatur>"},
        {"a negative basement height", "<Kellerhoehe>2.3</Kellerhoehe>", "<Kellerhoehe>-2.3</Kellerhoehe>",
         {meldung({"Kellerhöhe: „-2.3“, stattdessen 2,5"})}, "<Kellerhoehe>2.5</Kellerhoehe>"},
        // What the message shows of a long text is cut between characters.
        {"a long text of four-byte characters", "<Baujahr>1971</Baujahr>", "<Baujahr>a" + mal("😀", 30) + "</Baujahr>",
         {meldung({"Baujahr: „a" + mal("😀", 29) + "“, stattdessen 1955"})}, "<Baujahr>1955</Baujahr>"},
        // Codes and flags of records, measures and options, each outside its
        // list.
        {"a flat roof's border 99", flachdach + "0</Zone>", flachdach + "99</Zone>",
         {meldung({"Angrenzung eines Flachdachs: „99“, stattdessen 0"})}, flachdach + "0</Zone>"},
        {"a flat roof's border -1", flachdach + "0</Zone>", flachdach + "-1</Zone>",
         {meldung({"Angrenzung eines Flachdachs: „-1“, stattdessen 0"})}, flachdach + "0</Zone>"},
        {"a flat roof's kind 2", "<Warmdach>0</Warmdach>", "<Warmdach>2</Warmdach>",
         {meldung({"Warmdach eines Flachdachs: „2“, stattdessen 1"})}, "<Warmdach>1</Warmdach>"},
        {"a single-room flag 2", heizung + "0</Brennstoff><Einzelheiz>0</Einzelheiz>",
         heizung + "0</Brennstoff><Einzelheiz>2</Einzelheiz>",
         {meldung({"Einzelheizung einer Heizung: „2“, stattdessen 0"})},
         heizung + "0</Brennstoff><Einzelheiz>0</Einzelheiz>"},
        {"a measure's placement 3", massnahme + "1</Verwendung>", massnahme + "3</Verwendung>",
         {meldung({"Lage der Dämmung einer Maßnahme an einem Flachdach: „3“, stattdessen -1"})},
         massnahme + "-1</Verwendung>"},
        {"a measure's placement -2", massnahme + "1</Verwendung>", massnahme + "-2</Verwendung>",
         {meldung({"Lage der Dämmung einer Maßnahme an einem Flachdach: „-2“, stattdessen -1"})},
         massnahme + "-1</Verwendung>"},
        {"the optimiser's criterion 3", "<Index>1</Index>", "<Index>3</Index>",
         {meldung({"Optimierungskriterium in den Optionen: „3“, stattdessen 0"})}, "<Index>0</Index>"},
        {"the fuel of a new variant 8", "<Brennstoff>0</Brennstoff><Waerme", "<Brennstoff>8</Brennstoff><Waerme",
         {meldung({"Brennstoff in den Optionen: „8“, stattdessen 0 (Gas)"})}, "<Brennstoff>0</Brennstoff><Waerme"},
        {"the optimiser's method 2", "<Sanierungsalgorithmus>0</Sanierungsalgorithmus>",
         "<Sanierungsalgorithmus>2</Sanierungsalgorithmus>",
         {meldung({"Optimierungsverfahren in den Optionen: „2“, stattdessen 0"})},
         "<Sanierungsalgorithmus>0</Sanierungsalgorithmus>"},
        {"the flags of a wall", wand + "1</Schicht><SanbarInnen>0</SanbarInnen><SanbarZwischen>1</SanbarZwischen>"
                                       "<SanbarAussen>1</SanbarAussen><SanMussInnen>0</SanMussInnen>",
         wand + "2</Schicht><SanbarInnen>-1</SanbarInnen><SanbarZwischen>5</SanbarZwischen>"
                "<SanbarAussen>2</SanbarAussen><SanMussInnen>3</SanMussInnen>",
         {meldung({"Berechnung aus dem Schichtaufbau einer Wand: „2“, stattdessen 1",
                   "innen sanierbar einer Wand: „-1“, stattdessen 0",
                   "in der Schicht sanierbar einer Wand: „5“, stattdessen 1",
                   "außen sanierbar einer Wand: „2“, stattdessen 1",
                   "muss innen saniert werden einer Wand: „3“, stattdessen 0"})},
         wand + "1</Schicht><SanbarInnen>0</SanbarInnen><SanbarZwischen>1</SanbarZwischen>"
                "<SanbarAussen>1</SanbarAussen><SanMussInnen>0</SanMussInnen>"},
        // Physical values no house has, as the inputs take them: shares and
        // g-values from 0 to 1, efficiencies up to 1.2, no negative U-value
        // or area.
        {"a frame share above 1", "<Rahmenanteil>0.3</Rahmenanteil>", "<Rahmenanteil>1.5</Rahmenanteil>",
         {meldung({"Rahmenanteil eines Fensters: „1.5“, stattdessen 0,3"})}, "<Rahmenanteil>0.3</Rahmenanteil>"},
        {"a frame share below 0", "<Rahmenanteil>0.3</Rahmenanteil>", "<Rahmenanteil>-0.1</Rahmenanteil>",
         {meldung({"Rahmenanteil eines Fensters: „-0.1“, stattdessen 0,3"})}, "<Rahmenanteil>0.3</Rahmenanteil>"},
        {"a frame share of 1", "<Rahmenanteil>0.3</Rahmenanteil>", "<Rahmenanteil>1</Rahmenanteil>", {},
         "<Rahmenanteil>1</Rahmenanteil>"},
        {"an annual efficiency of 0, as a single-room heating has", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>", {}, "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"an annual efficiency of -1", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>-1</Jahresnutzungsgrad>",
         {meldung({"Jahresnutzungsgrad einer Heizung: „-1“, stattdessen 0"})},
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"an annual efficiency of 10^9", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>1E+9</Jahresnutzungsgrad>",
         {meldung({"Jahresnutzungsgrad einer Heizung: „1e+09“, stattdessen 0"})},
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"an annual efficiency of 120 %", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>1.2</Jahresnutzungsgrad>", {}, "<Jahresnutzungsgrad>1.2</Jahresnutzungsgrad>"},
        {"an annual efficiency just above 120 %", "<Jahresnutzungsgrad>0.8</Jahresnutzungsgrad>",
         "<Jahresnutzungsgrad>1.21</Jahresnutzungsgrad>",
         {meldung({"Jahresnutzungsgrad einer Heizung: „1.21“, stattdessen 0"})},
         "<Jahresnutzungsgrad>0</Jahresnutzungsgrad>"},
        {"a g-value of 7", "<gWert>0</gWert><Richtung>4</Richtung>", "<gWert>7</gWert><Richtung>4</Richtung>",
         {meldung({"g-Wert eines Fensters: „7“, stattdessen 0"})}, "<gWert>0</gWert><Richtung>4</Richtung>"},
        {"a g-value of -1", "<gWert>0</gWert><Richtung>4</Richtung>", "<gWert>-1</gWert><Richtung>4</Richtung>",
         {meldung({"g-Wert eines Fensters: „-1“, stattdessen 0"})}, "<gWert>0</gWert><Richtung>4</Richtung>"},
        {"a negative U-value", "<kWert>0.9420000000000001</kWert>", "<kWert>-0.9420000000000001</kWert>",
         {meldung({"U-Wert einer Wand: „-0.9420000000000001“, stattdessen 0"})}, "<kWert>0</kWert>"},
        {"a negative area", "<Flaeche>42</Flaeche>", "<Flaeche>-42</Flaeche>",
         {meldung({"Fläche einer Wand: „-42“, stattdessen 0"})}, "<Flaeche>0</Flaeche>"},
        // The checks that have stood without a test of their own, and the
        // ranges' bounds, which no message names.
        {"a zone's negative storey height", "<Stockwerkshoehe>2.5</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>",
         "<Stockwerkshoehe>-2.5</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>",
         {meldung({"Geschosshöhe einer Zone: „-2.5“, stattdessen 2,5"})},
         "<Stockwerkshoehe>2.5</Stockwerkshoehe><Stockwerkszahl>1</Stockwerkszahl>"},
        {"the default window's direction 9", vorgabeFenster + "0</Richtung>", vorgabeFenster + "9</Richtung>",
         {meldung({"Himmelsrichtung der Vorgabe „Fenster“: „9“, stattdessen 0 (N)"})}, vorgabeFenster + "0</Richtung>"},
        {"one zone more in use than held", "<Zonen>2</Zonen>", "<Zonen>3</Zonen>",
         {meldung({"Zahl der Zonen: „3“, stattdessen 2"})}, "<Zonen>2</Zonen>"},
        {"no zone in use", "<Zonen>2</Zonen>", "<Zonen>0</Zonen>", {}, "<Zonen>0</Zonen>"},
        {"air change 100", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>100</Luftwechsel>", {},
         "<Luftwechsel>100</Luftwechsel>"},
        {"air change 100.5", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>100.5</Luftwechsel>",
         {meldung({"Luftwechsel: „100.5“, stattdessen 0,8"})}, "<Luftwechsel>0.8</Luftwechsel>"},
        {"air change 0", "<Luftwechsel>0.65</Luftwechsel>", "<Luftwechsel>0</Luftwechsel>", {},
         "<Luftwechsel>0</Luftwechsel>"},
        {"inside temperature 40", "<Innentemperatur>20.5</Innentemperatur>", "<Innentemperatur>40</Innentemperatur>",
         {}, "<Innentemperatur>40</Innentemperatur>"},
        {"inside temperature 40.5", "<Innentemperatur>20.5</Innentemperatur>",
         "<Innentemperatur>40.5</Innentemperatur>", {meldung({"Innentemperatur: „40.5“, stattdessen 19"})},
         "<Innentemperatur>19</Innentemperatur>"},
        {"inside temperature 0", "<Innentemperatur>20.5</Innentemperatur>", "<Innentemperatur>0</Innentemperatur>",
         {}, "<Innentemperatur>0</Innentemperatur>"},
        {"inside temperature -0.5", "<Innentemperatur>20.5</Innentemperatur>",
         "<Innentemperatur>-0.5</Innentemperatur>", {meldung({"Innentemperatur: „-0.5“, stattdessen 19"})},
         "<Innentemperatur>19</Innentemperatur>"},
        {"a newer version with an element this one does not know", "<Version>10</Version>",
         "<Version>11</Version><Waermepumpe>1</Waermepumpe>", {versionsMeldung}, "<Version>10</Version>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string text = ersetzeEinmal(sauber, f.alt, f.neu);
        text.insert(text.find('\n') + 1, f.doctype);
        Schreibe(Pfad("wert.vza"), text);
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("wert.vza"), optionen, notifier);
        EXPECT_EQ(notifier.texte, f.meldungen);
        if (f.berechnungsverfahren) {
            // The balance is that of the method the message names, not 0.
            EXPECT_EQ(haus->Berechnungsverfahren, BerechnungEnEV);
            StillerNotifier still;
            EXPECT_GT(Haus(*haus).Waermebilanz(still), 0);
        }
        // What the message said applies is what is saved, and nothing else
        // changed on the way.
        SpeichereProjekt(Pfad("wieder.vza"), *haus, optionen);
        EXPECT_TRUE(Inhalt(Pfad("wieder.vza")) == ersetzeEinmal(sauber, f.alt, f.gespeichert));
        MerkNotifier wieder;
        OeffneProjekt(Pfad("wieder.vza"), optionen, wieder);
        EXPECT_EQ(wieder.texte, std::vector<std::string>{});
    }

    // Every decimal written with a comma: a house of defaults, in one message
    // that names each field once, at most twenty lines.
    Schreibe(Pfad("komma.vza"), alleMitKomma);
    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("komma.vza"), optionen, notifier);
    ASSERT_EQ(notifier.texte.size(), 1u);
    const std::string& text = notifier.texte[0];
    EXPECT_EQ(text.rfind("Diese Werte des Projekts konnten nicht übernommen werden:\n– Energiebezugsfläche: „212,75“ "
                         "(Komma statt Punkt), stattdessen 0\n– Etagenfläche: „240,5“ (Komma statt Punkt), "
                         "stattdessen 0\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\n– Knotenpunkt des Grundrisses: „1,5“ (Komma statt Punkt), „-2,25“ (Komma statt Punkt), "
                        "stattdessen 0\n"),
              std::string::npos)
        << text;
    EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 22) << text;
    EXPECT_EQ(haus->Energiebezugsflaeche, 0);
    EXPECT_EQ(haus->Innentemperatur, 19);
    SpeichereProjekt(Pfad("wieder.vza"), *haus, optionen);
    MerkNotifier wieder;
    OeffneProjekt(Pfad("wieder.vza"), optionen, wieder);
    EXPECT_EQ(wieder.texte, std::vector<std::string>{});
}

// A roof whose form is none of the list, whether its text is a number the
// member takes or not, is left out with the roof message alone: no line
// says that another form applies to it.
TEST_F(ProjektdateiTest, DachOhneBekannteFormFaelltNurMitDerDachmeldungWeg)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    const std::string sauber = Inhalt(Pfad("sauber.vza"));
    const std::string typ = "<Dach><Typ>2</Typ>";
    ASSERT_EQ(std::count(sauber.begin(), sauber.end(), '\0'), 0);
    for (const char* form : {"99", "999", "-1", "zwei"}) {
        SCOPED_TRACE(form);
        std::string text = sauber;
        const std::size_t stelle = text.find(typ);
        ASSERT_NE(stelle, std::string::npos);
        text.replace(stelle, typ.size(), std::string("<Dach><Typ>") + form + "</Typ>");
        Schreibe(Pfad("dach.vza"), text);
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("dach.vza"), optionen, notifier);
        EXPECT_EQ(notifier.texte, std::vector<std::string>{CDach::MeldungBeschaedigt});
        EXPECT_EQ(haus->m_aDach.size(), quelle->m_aDach.size() - 1);
    }
}

// Every number member of a project is named as the user knows it: a
// document whose every number element holds a text no member takes names
// no member by its name in the document.
TEST_F(ProjektdateiTest, JederNichtUebernommeneWertHeisstWieDerBenutzerIhnKennt)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("sauber.vza"), *quelle, quellOptionen);
    std::string text = Inhalt(Pfad("sauber.vza"));
    // Each element's text that is a number.
    std::string ohneZahlen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ohneZahlen += text[i];
        if (text[i] != '>' || i + 1 >= text.size())
            continue;
        std::size_t ende = i + 1;
        while (ende < text.size() && std::strchr("0123456789.-+eE", text[ende]) != nullptr)
            ++ende;
        if (ende > i + 1 && ende < text.size() && text[ende] == '<') {
            ohneZahlen += "x";
            i = ende - 1;
        }
    }
    Schreibe(Pfad("ohne.vza"), ohneZahlen);
    CXmlArchiveFile ar = CXmlArchiveFile::OpenStreamed(Pfad("ohne.vza"), CXmlArchiveFile::ProjektWurzel);
    Haus haus;
    DOptionen optionen;
    haus.ReadXml(ar);
    optionen.ReadXml(ar);
    ASSERT_GT(ar.NichtGenommeneWerte().size(), 100u);
    std::vector<std::string> mitInternemNamen;
    for (const CXmlArchiveFile::NichtGenommen& n : ar.NichtGenommeneWerte()) {
        const std::string name = Feldname(n.pfad, n.name);
        // A name of the document: an identifier in camel case, an "ID", a
        // type's name.
        bool intern = name.find("ID") != std::string::npos || name.find("Double") != std::string::npos
                      || name.find("Flag") != std::string::npos;
        for (std::size_t i = 1; i < name.size(); ++i)
            intern = intern || (std::islower(static_cast<unsigned char>(name[i - 1]))
                                && std::isupper(static_cast<unsigned char>(name[i])));
        if (intern)
            mitInternemNamen.push_back(n.pfad + " " + n.name + ": " + name);
    }
    EXPECT_EQ(mitInternemNamen, std::vector<std::string>{});
}

// A climate region the program does not know, in a project of the older
// form: it is named and the default region applies with its own tables, read
// for it; where they cannot be read, the user is told so and the house has
// none.
TEST_F(ProjektdateiTest, UnbekannteKlimaregionEinesAltenProjektsNimmtDieVorgabeMitIhrenTabellen)
{
    Haus mitTabellen;
    ASSERT_EQ(mitTabellen.LeseKlimadaten(KlimazoneDIN4108), KlimazoneDIN4108);
    ASSERT_TRUE(mitTabellen.KlimadatenGeladen());
    const std::string werteMeldung = "Diese Werte des Projekts konnten nicht übernommen werden:\n– Klimaregion: „99“, "
                                     "stattdessen 13 (Klimadaten nach DIN 4108-6)\nBeim Speichern werden die Werte "
                                     "geschrieben, die stattdessen gelten.";
    test::HausBytes bytes = test::BeispielHaus(10);
    bytes.klimazone = 99;
    Schreibe(Pfad("region.zva"), test::AltesDokument(bytes, test::BeispielOptionen()).Bytes());
    fs::create_directories(Pfad("ohne_klima"));
    struct Fall {
        const char* was;
        fs::path klimaordner;
        bool tabellen; // the default region's tables are loaded
    };
    const Fall faelle[] = {
        {"climate file there", fs::path(ZEVA_DATA_DIR) / "klima", true},
        {"climate file missing", Pfad("ohne_klima"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SetzeKlimaOrdner(f.klimaordner);
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("region.zva"), optionen, notifier);
        EXPECT_EQ(haus->Klimazone, KlimazoneDIN4108);
        EXPECT_EQ(haus->KlimadatenGeladen(), f.tabellen);
        ASSERT_FALSE(notifier.texte.empty());
        EXPECT_EQ(notifier.texte.back(), werteMeldung);
        if (f.tabellen) {
            EXPECT_EQ(notifier.texte.size(), 1u);
            EXPECT_EQ(haus->Aussentemperatur, mitTabellen.Aussentemperatur);
            EXPECT_EQ(haus->Gradtage, mitTabellen.Gradtage);
        } else {
            ASSERT_EQ(notifier.texte.size(), 2u);
            EXPECT_EQ(notifier.texte[0].rfind("Die Klimadaten der Klimaregion 13 konnten nicht gelesen werden.", 0), 0u)
                << notifier.texte[0];
        }
    }
}

// Project documents made to hurt the reader, built from a new house's
// document: each is refused with the reader's German reason naming the line
// (all of it stands on line 2), or opens with what it says.
TEST_F(ProjektdateiTest, FeindlicheXmlDokumenteWerdenMitIhremGrundAbgelehntOderGelesen)
{
    const auto mal = test::Wiederholt;
    DOptionen neueOptionen;
    SpeichereProjekt(Pfad("neu.vza"), *std::make_unique<Haus>(), neueOptionen);
    const std::string neu = Inhalt(Pfad("neu.vza"));
    const auto nach = [&](const std::string& stelle, const std::string& einschub) {
        std::string t = neu;
        const std::size_t i = t.find(stelle);
        EXPECT_NE(i, std::string::npos) << stelle;
        return i == std::string::npos ? t : t.insert(i + stelle.size(), einschub);
    };
    const auto mitDtd = [](std::string t, const std::string& dtd) {
        return t.insert(t.find('\n') + 1, "<!DOCTYPE VykeZeva [" + dtd + "]>");
    };
    const std::string knoten = "<Flag2DKnotenGrundriss>0</Flag2DKnotenGrundriss><Punkt2D x=\"0\" y=\"0\"/>";
    const auto knotenX = [&](const std::string& x) {
        std::string t = neu;
        const std::size_t i = t.find(knoten);
        EXPECT_NE(i, std::string::npos);
        return i == std::string::npos
                   ? t
                   : t.replace(i, knoten.size(),
                               "<Flag2DKnotenGrundriss>0</Flag2DKnotenGrundriss><Punkt2D x=\"" + x + "\" y=\"0\"/>");
    };
    std::string attribute;
    for (int i = 0; i < 100000; ++i)
        attribute += " a" + std::to_string(i) + "=\"1\"";
    struct Fall {
        const char* was;
        std::string text;
        const char* grund; // part of the German reason; nullptr: it opens
        double knotenX = 0; // when it opens: x of the plan's node point
    };
    const Fall faelle[] = {
        {"20,000 unknown elements nested before the house's members",
         nach("<Haus>", mal("<Q>", 20000) + mal("</Q>", 20000)), "tiefer als 256 Ebenen verschachtelt"},
        {"100,000 zones nested in each other",
         nach("<ZoneArray Size=\"1\">", mal("<Zone>", 100000) + mal("</Zone>", 100000)),
         "tiefer als 256 Ebenen verschachtelt"},
        {"an attribute with 10,000 references to an entity",
         mitDtd(knotenX(mal("&n;", 10000) + "5"), "<!ENTITY n \"0\">"), nullptr, 5},
        {"an attribute with 1,000,000 references to an entity",
         mitDtd(knotenX(mal("&n;", 1000000) + "5"), "<!ENTITY n \"0\">"),
         "ein Element mit seinen Attributen von mehr als 1.000.000 Bytes"},
        {"100,000 attributes on the house", nach("<Haus", attribute), "mehr als 100 Attribute"},
        {"an attribute of 20 MB", knotenX(std::string(20u << 20, '7')),
         "ein Element mit seinen Attributen von mehr als 1.000.000 Bytes"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Schreibe(Pfad("feindlich.vza"), f.text);
        DOptionen optionen;
        optionen.Versuche = 41;
        MerkNotifier notifier;
        try {
            std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("feindlich.vza"), optionen, notifier);
            EXPECT_EQ(f.grund, nullptr) << "opened";
            EXPECT_EQ(haus->m_2DKnotenGrundriss.x, f.knotenX);
            EXPECT_EQ(notifier.texte, std::vector<std::string>{});
        } catch (const CXmlArchiveException& e) {
            ASSERT_NE(f.grund, nullptr) << e.what();
            EXPECT_NE(e.Reason().find(f.grund), std::string::npos) << e.Reason();
            EXPECT_NE(e.Reason().find("Zeile 2"), std::string::npos) << e.Reason();
            EXPECT_EQ(e.Line(), 2);
            EXPECT_EQ(optionen.Versuche, 41);
        }
    }
}

// Namespace declarations cost the parser a look-up among all those in force
// for every prefixed attribute: 250 levels of 99 declarations, and elements
// below them whose attributes name the outermost prefixes, are refused at
// the level that exceeds the bound, before those look-ups could add up.
TEST_F(ProjektdateiTest, ZuVieleNamensraeumeWerdenBeiDerGrenzeAbgelehnt)
{
    DOptionen neueOptionen;
    SpeichereProjekt(Pfad("neu.vza"), *std::make_unique<Haus>(), neueOptionen);
    std::string text = Inhalt(Pfad("neu.vza"));
    constexpr int Ebenen = 250;
    constexpr int JeEbene = 99;
    std::string einschub;
    for (int k = 0; k < Ebenen; ++k) {
        einschub += "<e";
        for (int i = 0; i < JeEbene; ++i)
            einschub += " xmlns:p" + std::to_string(k) + "x" + std::to_string(i) + "=\"u:" + std::to_string(k) + ":"
                        + std::to_string(i) + "\"";
        einschub += ">";
    }
    std::string blatt = "<f";
    for (int i = 0; i < JeEbene; ++i)
        blatt += " p0x" + std::to_string(i) + ":b=\"1\"";
    blatt += "/>";
    einschub += test::Wiederholt(blatt, 10000) + test::Wiederholt("</e>", Ebenen);
    text.insert(text.find("<Haus>") + 6, einschub);
    Schreibe(Pfad("namensraeume.vza"), text);

    DOptionen optionen;
    MerkNotifier notifier;
    try {
        OeffneProjekt(Pfad("namensraeume.vza"), optionen, notifier);
        ADD_FAILURE() << "opened";
    } catch (const CXmlArchiveException& e) {
        EXPECT_NE(e.Reason().find("mehr als 100 Namensraumdeklarationen"), std::string::npos) << e.Reason();
        EXPECT_EQ(e.Line(), 2);
    }
}

// What nothing will ask for is passed over, not kept: a million unknown
// elements before the members of a house (14 MB) open in less memory than
// their file holds; kept as the tree would keep them they took about 19 times
// its size. The bound is generous: the opening of the house alone takes a
// few hundred kilobytes.
TEST_F(ProjektdateiTest, UnbekannteElementeKostenBeimOeffnenKeinenSpeicher)
{
    DOptionen neueOptionen;
    SpeichereProjekt(Pfad("neu.vza"), *std::make_unique<Haus>(), neueOptionen);
    std::string text = Inhalt(Pfad("neu.vza"));
    std::string unbekannt;
    unbekannt.reserve(15u << 20);
    for (int i = 0; i < 1000000; ++i)
        unbekannt += "<Q a=\"1\">t</Q>";
    for (const char* stelle : {"<Haus>", "<VykeZeva>", "</Haus>"}) {
        SCOPED_TRACE(stelle);
        std::string t = text;
        t.insert(t.find(stelle) + std::strlen(stelle), unbekannt);
        Schreibe(Pfad("unbekannt.vza"), t);
        t.clear();
        DOptionen optionen;
        MerkNotifier notifier;
        long long spitze = 0;
        {
            test::Speicherspitze messen;
            std::unique_ptr<Haus> haus = OeffneProjekt(Pfad("unbekannt.vza"), optionen, notifier);
            spitze = messen.Bytes();
        }
        EXPECT_LT(spitze, 8ll << 20) << "bytes at most while opening a file of 14 MB";
    }
}

TEST_F(ProjektdateiTest, BeschaedigtesDokumentNenntDenWert)
{
    auto h = std::make_unique<Haus>();
    h->Volumen = -1e300;
    DOptionen optionen;
    SpeichereProjekt(Pfad("riesig.vza"), *h, optionen);
    StillerNotifier notifier;
    try {
        LadeProjekt(Pfad("riesig.vza"), optionen, notifier);
        ADD_FAILURE() << "geöffnet";
    } catch (const CXmlArchiveException& e) {
        EXPECT_EQ(e.Reason(), "Der Wert „Volumen“ des Hauses ist keine Zahl oder unmöglich groß.");
        EXPECT_EQ(e.File(), Pfad("riesig.vza").string());
    }
}

// ---- Bytes and texts that are not a project

TEST_F(ProjektdateiTest, VeraenderteAlteDokumenteFuehrenZuLesenOderFehler)
{
    std::mt19937 zufall(20240611);
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis)(zufall); };
    std::size_t gelesen = 0;
    std::size_t abgelehnt = 0;
    auto pruefe = [&](const std::vector<std::uint8_t>& bytes) {
        try {
            BinaryArchive ar(bytes);
            DOptionen optionen;
            StillerNotifier notifier;
            LeseAltesProjekt(ar, optionen, notifier);
            ++gelesen;
        } catch (const BinaryArchiveError&) {
            ++abgelehnt;
        }
    };
    for (int v : {1, 4, 6, 8, 10}) {
        const std::vector<std::uint8_t> ganz =
            test::AltesDokument(test::BeispielHaus(v), test::BeispielOptionen()).Bytes();
        for (int i = 0; i < 300; ++i) {
            std::vector<std::uint8_t> b = ganz;
            const std::size_t aenderungen = 1 + zahl(3);
            for (std::size_t k = 0; k < aenderungen; ++k) {
                const std::size_t stelle = zahl(b.size() - 1);
                switch (zahl(3)) {
                case 0:
                    b[stelle] = static_cast<std::uint8_t>(zahl(255));
                    break;
                case 1:
                    b[stelle] = 0xFF;
                    break;
                case 2:
                    b.erase(b.begin() + static_cast<std::ptrdiff_t>(stelle));
                    break;
                default:
                    b.insert(b.begin() + static_cast<std::ptrdiff_t>(stelle), static_cast<std::uint8_t>(zahl(255)));
                    break;
                }
            }
            pruefe(b);
        }
    }
    // Random bytes behind a valid version number.
    for (int i = 0; i < 300; ++i) {
        test::ByteBuilder b;
        b.Int(static_cast<std::int32_t>(1 + zahl(9)));
        const std::size_t n = zahl(3000);
        for (std::size_t k = 0; k < n; ++k)
            b.Byte(static_cast<std::uint8_t>(zahl(255)));
        pruefe(b.Bytes());
    }
    EXPECT_GT(abgelehnt, 0u);
    EXPECT_EQ(gelesen + abgelehnt, 5u * 300 + 300);
}

TEST_F(ProjektdateiTest, VeraenderteXmlDokumenteFuehrenZuLesenOderFehler)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    SpeichereProjekt(Pfad("vorlage.vza"), *quelle, quellOptionen);
    const std::string ganz = Inhalt(Pfad("vorlage.vza"));

    std::mt19937 zufall(4711);
    auto zahl = [&](std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis)(zufall); };
    const char zeichen[] = "<>/=\"0123456789-.eE Size x ";
    int geoeffnet = 0;
    for (int i = 0; i < 200; ++i) {
        std::string t = ganz;
        for (std::size_t k = 1 + zahl(4); k > 0; --k) {
            const std::size_t stelle = zahl(t.size() - 1);
            if (zahl(1) == 0)
                t[stelle] = zeichen[zahl(sizeof zeichen - 2)];
            else
                t.erase(stelle, zahl(40));
        }
        // Opens to a house within the loaders' limits that the generator,
        // the balance and a save take, or raises the reader's own error.
        const test::Pruefergebnis e = test::PruefeProjektdatei(
            std::span(reinterpret_cast<const std::uint8_t*>(t.data()), t.size()), Pfad("veraendert.vza"));
        EXPECT_TRUE(e.funde.empty()) << "Fall " << i << ": " << e.funde.front();
        // The binary reader refuses XML text; the XML reader opens or refuses.
        EXPECT_EQ(e.geoeffnet + e.abgelehnt, 2) << "Fall " << i;
        geoeffnet += e.geoeffnet;
    }
    // Most changes hit text or numbers and leave a readable document; the
    // others break the markup.
    EXPECT_GT(geoeffnet, 0);
    EXPECT_LT(geoeffnet, 200);
}

// ---- Failures on the way: only a missing element or a value that does not
// parse is absorbed, everything else aborts the whole save or opening.

// The failure points of one operation: every allocation near both ends
// (setting up, writing the file) and evenly spread in between, about 400.
std::vector<long> Ausfallstellen(long gesamt)
{
    std::vector<long> stellen;
    const long rand = 60;
    const long schritt = std::max(1L, gesamt / 300);
    for (long n = 1; n <= gesamt; n += (n <= rand || n > gesamt - rand) ? 1 : schritt)
        stellen.push_back(n);
    return stellen;
}

std::vector<std::string> DateienIn(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner))
        namen.push_back(eintrag.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// What a run with one failing allocation ended in. It must raise; the only
// other outcome accepted is a result identical to that of a run without the
// failure (libxml2 answers a few failures by taking another way, such as
// copying a text it could not share), never a shorter file or house.
struct Ausgang {
    bool ausgefallen = false; // the chosen allocation failed
    bool geworfen = false;    // the operation raised
    std::string grund;
};

template <class F>
Ausgang MitAusfall(long stelle, F&& tun)
{
    Ausgang a;
    AllocationFault fehler(stelle);
    try {
        tun();
    } catch (const std::exception&) {
        a.geworfen = true;
    } catch (...) {
        a.geworfen = true;
        a.grund = "not a std::exception";
    }
    fehler.Disarm();
    a.ausgefallen = fehler.Fired();
    return a;
}

long ZaehleAllokationen(const std::function<void()>& tun)
{
    AllocationFault zaehlen(0);
    tun();
    zaehlen.Disarm();
    return zaehlen.Count();
}

TEST_F(ProjektdateiTest, JederAusfallBeimSpeichernWirftUndLaesstDieAlteDatei)
{
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*haus, optionen);
    // Two folders of one name length, so that counting and failing see the
    // same allocations.
    const fs::path ordner = Pfad("ausfall_s");
    const fs::path probe = Pfad("ausfall_p");
    fs::create_directories(ordner);
    fs::create_directories(probe);
    const fs::path pfad = ordner / "Haus.vza";
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    const std::string alt = Inhalt(pfad);
    SpeichereProjekt(probe / "Haus.vza", *haus, optionen);
    const std::string ganz = Inhalt(probe / "Haus.vza");
    ASSERT_GT(ganz.size(), alt.size());

    const long gesamt = ZaehleAllokationen([&] { SpeichereProjekt(probe / "Haus.vza", *haus, optionen); });
    // Written as it goes, the whole house allocates a few hundred times
    // (a tree took thousands); each of them is made to fail below.
    ASSERT_GT(gesamt, 100) << "the save of a whole house allocates";
    const std::vector<long> stellen = Ausfallstellen(gesamt + 5);
    std::size_t gezaehlt = 0;
    for (long stelle : stellen) {
        const Ausgang a = MitAusfall(stelle, [&] { SpeichereProjekt(pfad, *haus, optionen); });
        EXPECT_EQ(DateienIn(ordner), std::vector<std::string>{"Haus.vza"}) << "allocation " << stelle;
        if (!a.geworfen) {
            // Past the last allocation, or a failure libxml2 took another
            // way around: the save is complete.
            EXPECT_EQ(Inhalt(pfad), ganz) << "allocation " << stelle << " of " << gesamt
                                          << " failed, the save reported success";
            Schreibe(pfad, alt);
            continue;
        }
        ++gezaehlt;
        EXPECT_TRUE(a.ausgefallen) << stelle;
        EXPECT_EQ(a.grund, "") << stelle;
        EXPECT_EQ(Inhalt(pfad), alt) << "allocation " << stelle << ": the old file is replaced";
        if (HasFailure()) {
            Schreibe(pfad, alt);
            break;
        }
    }
    EXPECT_GT(gezaehlt, stellen.size() * 9 / 10) << "nearly every failure ends in an error";
}

TEST_F(ProjektdateiTest, JederAusfallBeimOeffnenWirftUndLaesstDemAufruferSeinHaus)
{
    auto quelle = std::make_unique<Haus>();
    DOptionen quellOptionen;
    Befuelle(*quelle, quellOptionen);
    const fs::path xml = Pfad("ausfall.vza");
    SpeichereProjekt(xml, *quelle, quellOptionen);
    const fs::path binaer = Pfad("ausfall.zva");
    Schreibe(binaer, test::AltesDokument(test::BeispielHaus(10), test::BeispielOptionen()).Bytes());

    for (const fs::path& pfad : {xml, binaer}) {
        SCOPED_TRACE(pfad.filename().string());
        // What a complete opening gives: the house as it saves again, and the
        // junctions of its roofs, which are computed and not stored.
        DOptionen optionen;
        optionen.Versuche = 77;
        const DOptionen vorher = optionen;
        MerkNotifier notifier;
        auto sollHaus = OeffneProjekt(pfad, optionen, notifier);
        const DOptionen sollOptionen = optionen;
        SpeichereProjekt(Pfad("soll.vza"), *sollHaus, optionen);
        const std::string soll = Inhalt(Pfad("soll.vza"));
        ASSERT_GE(sollHaus->m_aDach.size(), 1u);

        optionen = vorher;
        const long gesamt = ZaehleAllokationen([&] { OeffneProjekt(pfad, optionen, notifier); });
        ASSERT_GT(gesamt, 100);
        const std::vector<long> stellen = Ausfallstellen(gesamt + 5);
        std::size_t gezaehlt = 0;
        for (long stelle : stellen) {
            optionen = vorher;
            std::unique_ptr<Haus> haus;
            const Ausgang a = MitAusfall(stelle, [&] { haus = OeffneProjekt(pfad, optionen, notifier); });
            if (a.geworfen) {
                ++gezaehlt;
                EXPECT_TRUE(a.ausgefallen) << stelle;
                EXPECT_EQ(a.grund, "") << stelle;
                EXPECT_EQ(optionen, vorher) << "allocation " << stelle << ": the caller's options changed";
            } else {
                // Past the last allocation, or a failure libxml2 took another
                // way around: the whole project is there.
                ASSERT_TRUE(haus);
                EXPECT_EQ(optionen, sollOptionen) << stelle;
                SpeichereProjekt(Pfad("ist.vza"), *haus, optionen);
                EXPECT_EQ(Inhalt(Pfad("ist.vza")), soll) << "allocation " << stelle << " of " << gesamt
                                                         << " failed, the project opened shorter";
                ASSERT_EQ(haus->m_aDach.size(), sollHaus->m_aDach.size());
                for (std::size_t i = 0; i < haus->m_aDach.size(); ++i)
                    EXPECT_EQ(haus->m_aDach[i].m_Anschlusspunkte.Elemente(),
                              sollHaus->m_aDach[i].m_Anschlusspunkte.Elemente())
                        << "allocation " << stelle;
            }
            if (HasFailure())
                break;
        }
        EXPECT_GT(gezaehlt, stellen.size() * 9 / 10) << "nearly every failure ends in an error";
    }
}

// The arrays move records whose move is noexcept; a move that copied (and
// could run out of memory) would end the program in the middle of an opening.
TEST_F(ProjektdateiTest, DatensaetzeMitZahlenreihenVerschiebenOhneZuAllokieren)
{
    DBedarf bedarf;
    bedarf.m_aBedWand.Add(12.5);
    bedarf.m_aBedFenstergewinnnutzbar.Add(3.25);
    DBedarf zugewiesen;
    AllocationFault zaehlen(0);
    DBedarf verschoben(std::move(bedarf));
    zugewiesen = std::move(verschoben);
    zaehlen.Disarm();
    EXPECT_EQ(zaehlen.Count(), 0);
    EXPECT_EQ(zugewiesen.m_aBedWand.Werte(), std::vector<double>{12.5});
}

// A member whose own code raises aborts the save like a failed allocation.
class WerfendesBauteil final : public CXmlSerializable<WerfendesBauteil> {
public:
    static constexpr const char* XmlElementName = "Werfend";
    bool WriteXml(CXmlArchiveFile&) override { throw std::runtime_error("kaputt"); }
};

class MitWerfendem final : public CXmlSerializable<MitWerfendem> {
public:
    static constexpr const char* XmlElementName = "MitWerfendem";
    static auto GetXmlMembers(MitWerfendem& m) { return std::array{XmlInt("Vorher", m.vorher), XmlObject(m.werfend)}; }
    std::int32_t vorher = 1;
    WerfendesBauteil werfend;
};

// ---- Files that are no project, links, and what a killed save left behind

TEST_F(ProjektdateiTest, NurGewoehnlicheDateienWerdenGelesenUndDieFormZaehltVorDerEndung)
{
    const fs::path ordner = Pfad("formen");
    fs::create_directories(ordner);
    auto haus = std::make_unique<Haus>();
    haus->Baujahr = 1911;
    DOptionen optionen;
    SpeichereProjekt(ordner / "xml_als.zva", *haus, optionen);
    Schreibe(ordner / "alt_als.vza", test::AltesDokument(test::BeispielHaus(10)).Bytes());
    fs::create_directories(ordner / "ordner.vza");
    fs::create_directories(ordner / "ordner.zva");
    ASSERT_EQ(::mkfifo((ordner / "fifo.vza").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((ordner / "fifo.zva").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", ordner / "null.vza");
    fs::create_symlink("/dev/zero", ordner / "null.zva");

    struct Fall {
        const char* name;
        int baujahr;   // 0: refused
        bool alteForm; // which reader's error
    };
    const Fall faelle[] = {
        {"xml_als.zva", 1911, false}, {"alt_als.vza", 1962, true}, {"ordner.vza", 0, false},
        {"ordner.zva", 0, true},      {"fifo.vza", 0, false},      {"fifo.zva", 0, true},
        {"null.vza", 0, false},       {"null.zva", 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DOptionen gelesen;
        MerkNotifier notifier;
        if (f.baujahr != 0) {
            EXPECT_EQ(OeffneProjekt(ordner / f.name, gelesen, notifier)->Baujahr, f.baujahr);
        } else if (f.alteForm) {
            EXPECT_THROW(OeffneProjekt(ordner / f.name, gelesen, notifier), BinaryArchiveError);
        } else {
            EXPECT_THROW(OeffneProjekt(ordner / f.name, gelesen, notifier), CXmlArchiveException);
        }
    }
}

TEST_F(ProjektdateiTest, SpeichernSchreibtDurchDenLinkUndRaeumtAlteTemporaereDateienAuf)
{
    const fs::path ordner = Pfad("link");
    fs::remove_all(ordner);
    fs::create_directories(ordner / "echt");
    auto haus = std::make_unique<Haus>();
    haus->Baujahr = 1977;
    DOptionen optionen;

    // Through a relative link into another folder; the link stays a link.
    SpeichereProjekt(ordner / "echt" / "Haus.vza", *std::make_unique<Haus>(), optionen);
    fs::create_symlink("echt/Haus.vza", ordner / "Link.vza");
    SpeichereProjekt(ordner / "Link.vza", *haus, optionen);
    EXPECT_TRUE(fs::is_symlink(ordner / "Link.vza"));
    EXPECT_EQ(fs::read_symlink(ordner / "Link.vza"), fs::path("echt/Haus.vza"));
    MerkNotifier notifier;
    EXPECT_EQ(LadeProjekt(ordner / "echt" / "Haus.vza", optionen, notifier)->Baujahr, 1977);
    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("echt/Neu.vza", ordner / "Neu.vza");
    SpeichereProjekt(ordner / "Neu.vza", *haus, optionen);
    EXPECT_TRUE(fs::is_symlink(ordner / "Neu.vza"));
    EXPECT_EQ(LadeProjekt(ordner / "echt" / "Neu.vza", optionen, notifier)->Baujahr, 1977);

    // Beside the project: what earlier saves left, and files that only look
    // like it. Only the program's own rest of a killed save goes: its mark
    // with the document's file beside it, and no save holding it.
    const fs::path echt = ordner / "echt";
    const auto abgebrochen = [&](const fs::path& mark, bool ohneSperre) {
        const fs::path wo = Pfad("abbruch");
        fs::remove_all(wo);
        fs::create_directories(wo);
        // A save killed half-way: the process ends in the middle of writing.
        const pid_t kind = ::fork();
        if (kind == 0) {
            std::optional<test::Systemfehler> keineSperre;
            if (ohneSperre)
                keineSperre.emplace(test::Systemfehler::Aufruf::Sperren, ENOLCK);
            CXmlArchiveFile ar = CXmlArchiveFile::CreateStreamed(wo / "Haus.vza", CXmlArchiveFile::ProjektWurzel);
            std::string kommentar(3 << 20, 'k');
            ar.WriteMember(XmlString("Kommentar", kommentar));
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        const std::vector<std::string> reste = DateienIn(wo);
        ASSERT_EQ(reste.size(), 2u);
        EXPECT_EQ(reste[0].rfind(".zeva-", 0), 0u);
        EXPECT_EQ(reste[1], reste[0] + ".neu");
        EXPECT_GT(fs::file_size(wo / reste[1]), 1u << 20) << "the save had written part of the file";
        EXPECT_EQ(Inhalt(wo / reste[0]).rfind("ZEVA: Speichern unvollendet\n", 0), 0u);
        fs::rename(wo / reste[0], mark);
        fs::rename(wo / reste[1], mark.string() + ".neu");
    };
    // How a save without a lock names its process: this one, on this
    // computer, in a namespace of processes (as the kernel names it).
    char rechner[256] = {};
    ASSERT_EQ(::gethostname(rechner, sizeof rechner - 1), 0);
    char raum[64] = {};
    ASSERT_GT(::readlink("/proc/self/ns/pid", raum, sizeof raum - 1), 0);
    const std::string ohneSperre = "ZEVA: Speichern unvollendet\nohne Sperre: ";
    enum class Art { Abgebrochen, AbgebrochenOhneSperre, Datei, Ordner };
    struct Rest {
        std::string name;
        Art art;
        std::string inhalt;  // of a file
        bool gehalten;       // locked as a running save holds its mark
        bool bleibt;
        const char* dokument = nullptr; // a file beside it of the document's name
    };
    const std::string laufend = std::to_string(::getpid()) + " " + raum + " " + rechner + "\n";
    const Rest reste[] = {
        {".zeva-a1B2c3", Art::Abgebrochen, "", false, false},   // a save killed long ago or just now
        {".zeva-Zz9xY8", Art::Abgebrochen, "", true, true},     // a save still running
        {".zeva-o1h2n3", Art::AbgebrochenOhneSperre, "", false, false}, // killed where locks fail
        {".zeva-abc123", Art::Datei, "Notizen des Nutzers", false, true, "Entwurf des Nutzers"}, // the user's own
        {".zeva-x1y2z3", Art::Datei, "<?xml version=\"1.0\"?><VykeZeva/>", false, true},
        {".zeva-q1w2e3", Art::Ordner, "", false, true}, // not a regular file
        // Empty: a save killed before it wrote its mark, unless one holds it.
        {".zeva-e1e2e3", Art::Datei, "", false, false},
        {".zeva-e4e5e6", Art::Datei, "", true, true},
        // Marks of saves that could not lock them: a running one of this
        // computer, one of another computer or namespace, one that names no
        // process.
        {".zeva-l1l2l3", Art::Datei, ohneSperre + laufend, false, true, "läuft"},
        {".zeva-r1r2r3", Art::Datei, ohneSperre + "1 " + raum + " " + rechner + "-anderer\n", false, true, "dort"},
        {".zeva-n1n2n3", Art::Datei, ohneSperre + "1 pid:[1] " + rechner + "\n", false, true, "dort"},
        {".zeva-k1k2k3", Art::Datei, ohneSperre + "0 " + raum + " " + rechner + "\n", false, true, "?"},
        {".zeva-kurz", Art::Abgebrochen, "", false, true}, // not the program's pattern
        {".zeva-a1B2c3d", Art::Abgebrochen, "", false, true},
        {".zeva-a1B2c", Art::Abgebrochen, "", false, true},
        {"zeva-a1B2c3", Art::Abgebrochen, "", false, true},
        {".Haus.vza.a1B2c3", Art::Abgebrochen, "", false, true}, // not the program's name
    };
    std::vector<int> gehalten;
    for (const Rest& r : reste) {
        SCOPED_TRACE(r.name);
        if (r.art == Art::Abgebrochen || r.art == Art::AbgebrochenOhneSperre)
            abgebrochen(echt / r.name, r.art == Art::AbgebrochenOhneSperre);
        else if (r.art == Art::Ordner)
            fs::create_directories(echt / r.name);
        else
            Schreibe(echt / r.name, r.inhalt);
        if (r.dokument != nullptr)
            Schreibe(echt / (r.name + ".neu"), std::string(r.dokument));
        if (r.gehalten) {
            const int fd = ::open((echt / r.name).c_str(), O_RDWR | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            gehalten.push_back(fd);
        }
    }
    // A link of the pattern to such a rest elsewhere is not followed.
    abgebrochen(ordner / "anderswo", false);
    fs::create_symlink("../anderswo", echt / ".zeva-l1n2k3");
    SpeichereProjekt(ordner / "Link.vza", *haus, optionen);
    for (const Rest& r : reste) {
        EXPECT_EQ(fs::exists(fs::symlink_status(echt / r.name)), r.bleibt) << r.name;
        if (r.art == Art::Abgebrochen || r.art == Art::AbgebrochenOhneSperre || r.dokument != nullptr) {
            EXPECT_EQ(fs::exists(echt / (r.name + ".neu")), r.bleibt) << r.name << ".neu";
        }
    }
    EXPECT_EQ(Inhalt(echt / ".zeva-abc123.neu"), "Entwurf des Nutzers");
    EXPECT_TRUE(fs::is_symlink(echt / ".zeva-l1n2k3"));
    EXPECT_TRUE(fs::exists(ordner / "anderswo"));
    EXPECT_TRUE(fs::exists(ordner / "anderswo.neu"));

    // Once its save is gone, so is its file, at the next clean-up.
    for (int fd : gehalten)
        ::close(fd);
    EntferneResteAbgebrochenerSpeicherungen(echt);
    EXPECT_FALSE(fs::exists(echt / ".zeva-Zz9xY8"));
    EXPECT_FALSE(fs::exists(echt / ".zeva-Zz9xY8.neu"));
    EXPECT_FALSE(fs::exists(echt / ".zeva-e4e5e6"));
    EXPECT_TRUE(fs::exists(echt / ".zeva-abc123"));
    EXPECT_TRUE(fs::exists(echt / ".zeva-x1y2z3"));
    EXPECT_TRUE(fs::exists(echt / ".zeva-l1l2l3")) << "this process still runs";
}

// A save killed at any step from its first file to the end leaves the old
// project file or the new one whole, and beside it nothing but what the
// next clean-up removes: with its mark locked, and where the lock fails.
// Each step is a call of the file system that the save makes, and the
// process ends right before it.
TEST_F(ProjektdateiTest, EinAbgebrochenesSpeichernHinterlaesstNurWasDasAufraeumenEntfernt)
{
    const fs::path ordner = Pfad("abbruch_schritte");
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const fs::path pfad = ordner / "Haus.vza";
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*haus, optionen);
    // Two blocks of the writer.
    haus->Kommentar = std::string((1 << 20) + 4096, 'k');
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    const std::string alt = Inhalt(pfad);
    SpeichereProjekt(Pfad("abbruch_ganz.vza"), *haus, optionen);
    const std::string neu = Inhalt(Pfad("abbruch_ganz.vza"));
    for (const bool sperre : {true, false}) {
        SCOPED_TRACE(sperre ? "locked" : "where locks fail");
        int abgebrochen = 0;
        bool fertig = false;
        for (int schritt = 1; schritt < 100 && !fertig; ++schritt) {
            const pid_t kind = ::fork();
            if (kind == 0) {
                // A save that hangs ends the child, not the suite.
                ::alarm(120);
                std::optional<test::Systemfehler> keineSperre;
                if (!sperre)
                    keineSperre.emplace(test::Systemfehler::Aufruf::Sperren, ENOLCK);
                const test::Systemabbruch abbruch(schritt);
                try {
                    SpeichereProjekt(pfad, *haus, optionen);
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            ASSERT_TRUE(WIFEXITED(status)) << "step " << schritt;
            const int code = WEXITSTATUS(status);
            ASSERT_TRUE(code == 0 || code == test::Systemabbruch::AbbruchStatus) << "step " << schritt << ": " << code;
            fertig = code == 0;
            abgebrochen += fertig ? 0 : 1;
            const std::string jetzt = Inhalt(pfad);
            EXPECT_TRUE(jetzt == alt || jetzt == neu) << "killed before step " << schritt;
            EXPECT_TRUE(!fertig || jetzt == neu);
            EntferneResteAbgebrochenerSpeicherungen(ordner);
            EXPECT_EQ(DateienIn(ordner), std::vector<std::string>{"Haus.vza"}) << "killed before step " << schritt;
            Schreibe(pfad, alt);
            if (HasFailure())
                break;
        }
        EXPECT_TRUE(fertig);
        // The mark, its lock and its marker, the document's file and its
        // blocks, the flush, the rename, the mark's removal.
        EXPECT_GE(abgebrochen, 9);
    }
}

// A FIFO named as a save's files beside the project holds up neither a save
// nor the clean-up: both pass it over. Run in a child that an alarm ends if
// it hangs.
TEST_F(ProjektdateiTest, EineFifoMitDemNamenDerTemporaerenDateienHaeltNichtsAuf)
{
    const fs::path ordner = Pfad("fifos");
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    const fs::path pfad = ordner / "Haus.vza";
    DOptionen optionen;
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    for (const char* name : {".zeva-f1f2f3", ".zeva-f1f2f3.neu", ".zeva-g1g2g3.neu"})
        ASSERT_EQ(::mkfifo((ordner / name).c_str(), 0600), 0) << name;
    // A killed save's mark whose document's name is taken by a FIFO.
    Schreibe(ordner / ".zeva-g1g2g3", std::string("ZEVA: Speichern unvollendet\n"));
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(60);
        auto haus = std::make_unique<Haus>();
        haus->Baujahr = 1911;
        try {
            SpeichereProjekt(pfad, *haus, optionen);
            EntferneResteAbgebrochenerSpeicherungen(ordner);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    MerkNotifier notifier;
    EXPECT_EQ(LadeProjekt(pfad, optionen, notifier)->Baujahr, 1911);
    for (const char* name : {".zeva-f1f2f3", ".zeva-f1f2f3.neu", ".zeva-g1g2g3.neu"})
        EXPECT_EQ(fs::symlink_status(ordner / name).type(), fs::file_type::fifo) << name;
    EXPECT_FALSE(fs::exists(ordner / ".zeva-g1g2g3"));
}

// The clean-up of another program's start, or of a save beside it, while a
// save is open (its document partly written): the save's files stay and it
// completes; so too where the save cannot lock its mark.
TEST_F(ProjektdateiTest, DasAufraeumenLaesstEineLaufendeSpeicherungInRuhe)
{
    for (const bool sperre : {true, false}) {
        SCOPED_TRACE(sperre ? "locked" : "where locks fail");
        const fs::path ordner = Pfad("laufend");
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / "Haus.vza";
        DOptionen optionen;
        SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
        std::optional<CXmlArchiveFile> ar;
        {
            std::optional<test::Systemfehler> keineSperre;
            if (!sperre)
                keineSperre.emplace(test::Systemfehler::Aufruf::Sperren, ENOLCK);
            ar.emplace(CXmlArchiveFile::CreateStreamed(pfad, CXmlArchiveFile::ProjektWurzel));
            if (keineSperre) {
                EXPECT_EQ(keineSperre->Ausgeloest(), 1) << "the save tried its lock once";
            }
        }
        ar->BeginWriteElement("Haus");
        std::string kommentar(3 << 20, 'k');
        ar->WriteMember(XmlString("Kommentar", kommentar));
        const std::vector<std::string> offen = DateienIn(ordner);
        ASSERT_EQ(offen.size(), 3u);
        ASSERT_GT(fs::file_size(ordner / offen[1]), 1u << 20);

        EntferneResteAbgebrochenerSpeicherungen(ordner);
        EXPECT_EQ(DateienIn(ordner), offen);
        SpeichereProjekt(ordner / "Daneben.vza", *std::make_unique<Haus>(), optionen);
        EXPECT_TRUE(fs::exists(ordner / offen[0]));
        EXPECT_TRUE(fs::exists(ordner / offen[1]));

        ASSERT_NO_THROW(ar->Commit());
        ar.reset();
        EXPECT_EQ(DateienIn(ordner), (std::vector<std::string>{"Daneben.vza", "Haus.vza"}));
        EXPECT_NE(Inhalt(pfad).find("<Kommentar>kkk"), std::string::npos);
    }
}

// A save replaces only a regular file: onto a FIFO, a device node or a link
// to a device it says why and leaves them as they were.
TEST_F(ProjektdateiTest, SpeichernErsetztNurEineGewoehnlicheDatei)
{
    const fs::path ordner = Pfad("besonders");
    fs::create_directories(ordner);
    ASSERT_EQ(::mkfifo((ordner / "fifo.vza").c_str(), 0600), 0);
    fs::create_symlink("fifo.vza", ordner / "zurfifo.vza");
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    struct Fall {
        const char* name;
        bool fifo;
    };
    std::vector<Fall> faelle{{"fifo.vza", true}, {"zurfifo.vza", true}};
    // A device node of our own (the null device's numbers), never one of
    // the system's: a save that went wrong would replace it. Making one
    // takes root; without it the FIFO cases stand alone.
    if (::mknod((ordner / "geraet.vza").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
        fs::create_symlink("geraet.vza", ordner / "zumgeraet.vza");
        faelle.push_back({"geraet.vza", false});
        faelle.push_back({"zumgeraet.vza", false});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path pfad = ordner / f.name;
        try {
            SpeichereProjekt(pfad, *haus, optionen);
            ADD_FAILURE() << "saved";
        } catch (const CXmlArchiveException& e) {
            EXPECT_TRUE(e.IstDateifehler());
            EXPECT_EQ(e.Meldung(), "Die Datei „" + pfad.string()
                                       + "“ kann nicht ersetzt werden: sie ist keine gewöhnliche Datei.");
        }
        const fs::file_status status = fs::status(pfad);
        EXPECT_EQ(status.type(), f.fifo ? fs::file_type::fifo : fs::file_type::character);
    }
    EXPECT_TRUE(fs::is_symlink(ordner / "zurfifo.vza"));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(faelle.size()))
        << "no temporary file is left";
}

// Under a file-size limit a save fails with the write error in German and
// the program goes on: the kernel's signal for it would end it with the
// user's edits. The old file stays, nothing is left beside it.
TEST_F(ProjektdateiTest, EineDateigroessengrenzeEndetNichtDasProgramm)
{
    const fs::path ordner = Pfad("grenze");
    fs::create_directories(ordner);
    const fs::path pfad = ordner / "Haus.vza";
    DOptionen optionen;
    SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
    const std::string alt = Inhalt(pfad);
    auto gross = std::make_unique<Haus>();
    gross->Kommentar = std::string(200000, 'k');
    // The disposition a program started under `ulimit -f` has.
    const auto vorher = std::signal(SIGXFSZ, SIG_DFL);
    std::string meldung;
    try {
        const test::Dateigroessengrenze grenze(8192);
        SpeichereProjekt(pfad, *gross, optionen);
    } catch (const CXmlArchiveException& e) {
        meldung = e.Meldung();
    }
    std::signal(SIGXFSZ, vorher);
    EXPECT_EQ(meldung, "Die Datei „" + pfad.string()
                           + "“ kann nicht geschrieben werden: die Datei wird größer, als das System erlaubt.");
    EXPECT_TRUE(Inhalt(pfad) == alt);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

// A save or an opening that the file system refuses says in one German
// sentence what failed and where, as the data bases do, without a parser's
// line and position; a document that does not parse says why in German
// first and keeps the archive's own message after it as the detail. A failed
// save leaves the old file as it was and nothing beside it. A full disk, a
// drive mounted read-only and a folder without write permission (root may
// write anyway) are made by failing the system call.
TEST_F(ProjektdateiTest, FehlerBeimSpeichernUndOeffnenNennenZuerstDenDeutschenGrund)
{
    const auto pruefe = [](const CXmlArchiveException& e, const std::string& grund) {
        EXPECT_EQ(e.Grund(), grund) << e.GetErrorMessage();
        EXPECT_FALSE(e.IstDateifehler());
        EXPECT_EQ(e.Meldung(), grund + "\n\n" + e.GetErrorMessage());
        EXPECT_EQ(e.GetErrorMessage().rfind("Error 0x", 0), 0u) << e.GetErrorMessage();
        EXPECT_NE(e.GetErrorMessage().find("\r\nReason: "), std::string::npos) << e.GetErrorMessage();
    };
    const auto pruefeDatei = [](const CXmlArchiveException& e, const std::string& grund) {
        EXPECT_EQ(e.Grund(), grund) << e.GetErrorMessage();
        EXPECT_TRUE(e.IstDateifehler());
        EXPECT_EQ(e.Meldung(), grund) << "no parser's frame";
    };
    const fs::path ordner = Pfad("gruende");
    auto haus = std::make_unique<Haus>();
    DOptionen optionen;
    Befuelle(*haus, optionen);

    const std::string datei = (ordner / "Haus.vza").string();
    struct Speichern {
        const char* was;
        std::function<std::unique_ptr<test::Systemfehler>()> fehler;
        bool ordnerAnDerStelle;
        std::string grund;
    };
    const Speichern speichern[] = {
        {"disk full", [] { return std::make_unique<test::Systemfehler>(test::Systemfehler::Aufruf::Schreiben, ENOSPC); },
         false, "Die Datei „" + datei + "“ kann nicht geschrieben werden: der Datenträger ist voll."},
        {"read-only drive",
         [] { return std::make_unique<test::Systemfehler>(test::Systemfehler::Aufruf::TemporaereDatei, EROFS); }, false,
         "Im Ordner „" + ordner.string() + "“ kann keine Datei angelegt werden: das Laufwerk ist schreibgeschützt."},
        {"folder without write permission",
         [] { return std::make_unique<test::Systemfehler>(test::Systemfehler::Aufruf::TemporaereDatei, EACCES); }, false,
         "Im Ordner „" + ordner.string() + "“ kann keine Datei angelegt werden: keine Berechtigung."},
        {"a folder in the file's place", [] { return nullptr; }, true,
         "Die Datei „" + datei + "“ kann nicht ersetzt werden: an der Stelle der Datei liegt ein Ordner."},
    };
    for (const Speichern& f : speichern) {
        SCOPED_TRACE(f.was);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / "Haus.vza";
        if (f.ordnerAnDerStelle)
            fs::create_directories(pfad);
        else
            SpeichereProjekt(pfad, *std::make_unique<Haus>(), optionen);
        const std::string alt = f.ordnerAnDerStelle ? std::string() : Inhalt(pfad);
        try {
            const auto fehler = f.fehler();
            SpeichereProjekt(pfad, *haus, optionen);
            ADD_FAILURE() << "saved";
        } catch (const CXmlArchiveException& e) {
            pruefeDatei(e, f.grund);
        }
        if (!f.ordnerAnDerStelle) {
            EXPECT_TRUE(Inhalt(pfad) == alt);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }

    fs::remove_all(ordner);
    fs::create_directories(ordner);
    SpeichereProjekt(ordner / "ganz.vza", *haus, optionen);
    const std::string ganz = Inhalt(ordner / "ganz.vza");
    const std::size_t ort = ganz.find("<Ort>Görlitz</Ort>");
    ASSERT_NE(ort, std::string::npos);
    std::string latin1 = ganz;
    latin1.replace(ort, std::strlen("<Ort>Görlitz</Ort>"), "<Ort>G\xF6rlitz</Ort>");
    latin1.replace(0, latin1.find('\n'), "<?xml version=\"1.0\"?>");
    struct Oeffnen {
        const char* was;
        std::optional<std::string> inhalt; // none: a folder in the file's place
        std::string grund;
    };
    const std::vector<Oeffnen> oeffnen{
        {"empty", std::string(), "Die Datei ist leer."},
        {"cut in a text", ganz.substr(0, ganz.find("Görlitz") + 3),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut in a character", ganz.substr(0, ganz.find("Görlitz") + 2),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut in a tag", ganz.substr(0, ganz.find("<Baujahr>") + 4),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut in an attribute", ganz.substr(0, ganz.find("<Punkt2D x=\"") + 12),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"cut before the last end tag", ganz.substr(0, ganz.rfind("</VykeZeva>")),
         "Die Datei ist unvollständig: sie endet mitten im Dokument."},
        {"Latin-1 without a declaration", latin1,
         "Die Datei ist nicht in UTF-8 geschrieben und nennt keine andere Zeichenkodierung (Zeile 2)."},
        {"not well-formed", "<?xml version=\"1.0\"?>\n<VykeZeva><Haus></VykeZeva>\n",
         "Die Datei ist beschädigt: ihr Text ist in Zeile 2 kein wohlgeformtes XML."},
        {"no XML", "Kein Projekt\n", "Die Datei enthält kein XML-Dokument."},
        {"another root", "<?xml version=\"1.0\"?>\n<Bericht/>\n", "Die Datei enthält kein Projekt dieses Programms."},
        {"a folder in the file's place", std::nullopt, ""},
    };
    for (const Oeffnen& f : oeffnen) {
        SCOPED_TRACE(f.was);
        const fs::path pfad = ordner / "offen.vza";
        fs::remove_all(pfad);
        if (f.inhalt)
            Schreibe(pfad, *f.inhalt);
        else
            fs::create_directories(pfad);
        DOptionen gelesen;
        MerkNotifier notifier;
        try {
            LadeProjekt(pfad, gelesen, notifier);
            ADD_FAILURE() << "opened";
        } catch (const CXmlArchiveException& e) {
            if (f.inhalt)
                pruefe(e, f.grund);
            else
                pruefeDatei(e, "Die Datei „" + pfad.string()
                                   + "“ kann nicht gelesen werden: an der Stelle der Datei liegt ein Ordner.");
        }
    }
    // Missing: the data bases' words.
    DOptionen gelesen;
    MerkNotifier notifier;
    try {
        LadeProjekt(ordner / "fehlt.vza", gelesen, notifier);
        ADD_FAILURE() << "opened";
    } catch (const CXmlArchiveException& e) {
        pruefeDatei(e, "Die Datei „" + (ordner / "fehlt.vza").string()
                           + "“ kann nicht gelesen werden: die Datei oder der Ordner fehlt.");
    }
}

// Every name the file system takes can be saved under, however long: the
// temporary file beside it is named short. A save that fails there leaves
// the file as it was and nothing beside it.
TEST_F(ProjektdateiTest, JederNameDesDateisystemsLaesstSichSpeichern)
{
    const fs::path ordner = Pfad("lang");
    const std::string umlaute = test::Wiederholt("ä", 123); // 246 bytes
    const std::string namen[] = {std::string(244, 'h') + ".vza", umlaute + ".vza", std::string(251, 'h') + ".vza"};
    for (const std::string& name : namen) {
        SCOPED_TRACE(name.size());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        const fs::path pfad = ordner / name;
        DOptionen optionen;
        MerkNotifier notifier;
        for (int baujahr : {1911, 1977}) {
            auto haus = std::make_unique<Haus>();
            haus->Baujahr = baujahr;
            ASSERT_NO_THROW(SpeichereProjekt(pfad, *haus, optionen));
            EXPECT_EQ(OeffneProjekt(pfad, optionen, notifier)->Baujahr, baujahr);
        }
        const std::string gespeichert = Inhalt(pfad);

        auto gross = std::make_unique<Haus>();
        gross->Kommentar = std::string(100000, 'k');
        std::string grund;
        try {
            const test::Dateigroessengrenze grenze(4096);
            SpeichereProjekt(pfad, *gross, optionen);
        } catch (const CXmlArchiveException& e) {
            grund = e.Grund();
        }
        EXPECT_EQ(grund, "Die Datei „" + pfad.string()
                             + "“ kann nicht geschrieben werden: die Datei wird größer, als das System erlaubt.");
        EXPECT_TRUE(Inhalt(pfad) == gespeichert);
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
    }
}

TEST_F(ProjektdateiTest, EinAusfallImCodeEinesMitgliedsBrichtDasSpeichernAb)
{
    const fs::path pfad = Pfad("mitglied.vza");
    Schreibe(pfad, std::string("alt"));
    CXmlArchiveFile ar = CXmlArchiveFile::CreateStreamed(pfad, CXmlArchiveFile::ProjektWurzel);
    MitWerfendem objekt;
    EXPECT_THROW(objekt.WriteXml(ar), std::runtime_error);
    EXPECT_EQ(Inhalt(pfad), "alt");
}

} // namespace
} // namespace zeva
