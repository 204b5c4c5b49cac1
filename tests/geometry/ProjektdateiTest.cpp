// Opening and saving a project: a populated project survives save and
// reopen, old binary projects open with their roofs, heights and steps, a
// file that cannot be read changes nothing and raises the reader's error, and
// every failure on the way aborts the whole save or opening.
#include "ProjektdateiTestHilfen.h"
#include "model/Dokumentversion.h"

namespace zeva {
namespace {

using namespace projekttest;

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

// A layer that lets no vapour through (µ = ∞, as the data base of existing
// components and older projects give it) keeps its µ through a save and an
// opening: written as the format's infinity, taken without a word, and the
// moisture check still finds it tight.
TEST_F(ProjektdateiTest, EineDampfdichteSchichtBehaeltIhrUnendlichesMu)
{
    Haus quelle;
    DOptionen quellOptionen;
    Befuelle(quelle, quellOptionen);
    DSchicht sperre;
    sperre.Name = "Bitumenbahn";
    sperre.Dicke = 0.005;
    sperre.Lambda = 0.17;
    sperre.Mu = std::numeric_limits<double>::infinity();
    quelle.m_aFlachdach[0].m_Schichtaufbau.Add(sperre);
    const fs::path datei = Pfad("dampfdicht.vza");
    SpeichereProjekt(datei, quelle, quellOptionen);
    EXPECT_NE(Inhalt(datei).find("<Mu>INF</Mu>"), std::string::npos);

    DOptionen optionen;
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LadeProjekt(datei, optionen, notifier);
    ASSERT_TRUE(h);
    EXPECT_TRUE(notifier.texte.empty()) << notifier.texte.front();
    ASSERT_EQ(h->m_aFlachdach[0].m_Schichtaufbau.size(), 3u);
    EXPECT_EQ(h->m_aFlachdach[0].m_Schichtaufbau[2].Mu, std::numeric_limits<double>::infinity());
    const fs::path wieder = Pfad("wieder.vza");
    SpeichereProjekt(wieder, *h, optionen);
    EXPECT_EQ(Inhalt(wieder), Inhalt(datei));

    // Minus infinity is no µ of a layer: named and reset, as any value
    // outside its range.
    std::string text = Inhalt(datei);
    text.replace(text.find("<Mu>INF</Mu>"), 12, "<Mu>-INF</Mu>");
    Schreibe(Pfad("minus.vza"), text);
    MerkNotifier minus;
    h = LadeProjekt(Pfad("minus.vza"), optionen, minus);
    ASSERT_TRUE(h);
    ASSERT_EQ(minus.texte.size(), 1u);
    EXPECT_NE(minus.texte[0].find("„-INF“, stattdessen 0"), std::string::npos) << minus.texte[0];
    EXPECT_EQ(h->m_aFlachdach[0].m_Schichtaufbau[2].Mu, 0);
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

    // The older form: its wall with a render system, made a party wall.
    test::HausBytes alt = test::BeispielHaus(10);
    alt.waende[0].zone = 1; // "beheizt"
    BinaryArchive ar(test::AltesDokument(alt).Bytes());
    MerkNotifier altNotifier;
    std::unique_ptr<Haus> altHaus = LeseAltesProjekt(ar, optionen, altNotifier);
    ASSERT_TRUE(altHaus);
    EXPECT_EQ(altNotifier.texte,
              std::vector<std::string>{"Das Projekt enthält Maßnahmen an Stellen, an denen ihr Bauteil keine zulässt. "
                                       "Sie bleiben im Projekt und werden mitgerechnet, bis Sie sie in der Variante "
                                       "ändern oder löschen:\n– Variante 1: „WDVS 12 cm“ wird außen aufgebracht und ist "
                                       "nicht möglich für Wand Nr. 1 (an einem beheizten Nachbargebäude)"});
    EXPECT_EQ(altHaus->m_aWand[0].m_aSan[1].Name, "WDVS 12 cm");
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

// A converted older document keeps the planes its program made, and with
// them the version they are of, for the 3D view to draw what planes below
// the roof array lack: through a save as XML and its reopening, until the
// generator makes the planes anew. The house itself is of the current
// version.
TEST_F(ProjektdateiTest, DieFlaechenEinesAltenDokumentsBehaltenIhreVersion)
{
    for (int v = 1; v <= 10; ++v) {
        SCOPED_TRACE("Version " + std::to_string(v));
        BinaryArchive ar(test::AltesDokument(test::BeispielHaus(v), test::BeispielOptionen()).Bytes());
        DOptionen optionen;
        MerkNotifier notifier;
        std::unique_ptr<Haus> h = LeseAltesProjekt(ar, optionen, notifier);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->Version, Haus::AktuelleVersion);
        const int erwartet = v < dokumentversion::MitDaechern ? v : -1;
        EXPECT_EQ(h->Flaechenversion, erwartet);
        EXPECT_EQ(Haus(*h).Flaechenversion, erwartet) << "a copy of the house";

        const fs::path pfad = Pfad("alt" + std::to_string(v) + ".vza");
        SpeichereProjekt(pfad, *h, optionen);
        EXPECT_EQ(Inhalt(pfad).find("Flaechenversion") != std::string::npos, erwartet != -1);
        std::unique_ptr<Haus> wieder = LadeProjekt(pfad, optionen, notifier);
        EXPECT_TRUE(notifier.texte.empty());
        EXPECT_EQ(wieder->Flaechenversion, erwartet) << "saved and opened again";

        StillerNotifier still;
        ASSERT_EQ(C3DGenerator(*wieder, still).Erzeuge3DFlaechen(), 1);
        EXPECT_EQ(wieder->Flaechenversion, -1) << "the planes are this program's now";
        SpeichereProjekt(pfad, *wieder, optionen);
        EXPECT_EQ(Inhalt(pfad).find("Flaechenversion"), std::string::npos);
    }
    // A version of the planes no older document had is not taken, and the
    // opening says so.
    Haus neu;
    neu.Flaechenversion = 5;
    DOptionen optionen;
    SpeichereProjekt(Pfad("flaechen.vza"), neu, optionen);
    std::string text = Inhalt(Pfad("flaechen.vza"));
    const std::size_t stelle = text.find("<Flaechenversion>5<");
    ASSERT_NE(stelle, std::string::npos);
    text.replace(stelle, std::strlen("<Flaechenversion>5<"), "<Flaechenversion>8<");
    Schreibe(Pfad("flaechen.vza"), text);
    MerkNotifier notifier;
    std::unique_ptr<Haus> h = LadeProjekt(Pfad("flaechen.vza"), optionen, notifier);
    EXPECT_EQ(h->Flaechenversion, -1);
    ASSERT_EQ(notifier.texte.size(), 1u);
    EXPECT_NE(notifier.texte[0].find("Dokumentversion der Flächen"), std::string::npos) << notifier.texte[0];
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

} // namespace
} // namespace zeva
