// The 3D view: its rules without OpenGL (framing, hit ranking, dispatch, key
// sequences), then the view as a user meets it in the started program under
// Xvfb: the picture read back from the frame buffer, right clicks sent as
// context-menu events, the mouse and keys, printing and pictures.
#include "C3DViewTestHilfen.h"

namespace zeva {
namespace {

using namespace dreidansicht;

// ----- rules without OpenGL -------------------------------------------------------------

TEST(Ansicht3DRegeln, FramingFollowsPlanWidthAndHouseHeight)
{
    const Rahmung r = BerechneRahmung(20, 8);
    EXPECT_DOUBLE_EQ(r.mitteX, 10);
    EXPECT_DOUBLE_EQ(r.mitteY, 4);
    EXPECT_DOUBLE_EQ(r.d0, 200);
    EXPECT_DOUBLE_EQ(r.fern, 1000);
    EXPECT_DOUBLE_EQ(BerechneRahmung(20, 12).d0, 120) << "a house higher than half the plan width";
    EXPECT_DOUBLE_EQ(BerechneRahmung(40, 8).d0, 400);
}

TEST(Ansicht3DRegeln, TheNearestSurfaceWins)
{
    // Records {names, zmin, zmax, name}.
    const std::vector<std::uint32_t> puffer = {1, 100, 120, 4000001, 1, 50, 60, 0,
                                               1, 50, 70, 9000002,   1, 50, 55, 4000005};
    EXPECT_EQ(NaechsteFlaeche(puffer, 4), 9000002) << "equal depths keep buffer order, name 0 skipped";
    const std::vector<std::uint32_t> nurKanten = {1, 10, 20, 0, 1, 5, 6, 999999};
    EXPECT_EQ(NaechsteFlaeche(nurKanten, 2), -1);
    EXPECT_EQ(NaechsteFlaeche(puffer, 0), -1);
    EXPECT_EQ(NaechsteFlaeche(puffer, -1), -1) << "an overflowed buffer";
    // Depths are unsigned: a depth above 2^31 is far, not negative.
    const std::vector<std::uint32_t> tief = {1, 0xF0000000u, 0xF0000001u, 4000001, 1, 7, 8, 4000002};
    EXPECT_EQ(NaechsteFlaeche(tief, 2), 4000002);
}

TEST(Ansicht3DRegeln, DispatchByKind)
{
    struct Fall {
        int id;
        Aktion aktion;
    };
    for (const Fall& f : {Fall{3000000, Aktion::Boden}, Fall{101000000, Aktion::Boden}, Fall{104000003, Aktion::Wand},
                          Fall{2000001, Aktion::Wand}, Fall{6000002, Aktion::Wand}, Fall{8000004, Aktion::Wand},
                          Fall{5000001, Aktion::Decke}, Fall{7000000, Aktion::Flachdach},
                          Fall{9000001, Aktion::Popup}, Fall{12000000, Aktion::Popup}, Fall{15000003, Aktion::Popup},
                          Fall{90000001, Aktion::Nichts}, Fall{10000001, Aktion::Nichts}, Fall{54000001, Aktion::Nichts},
                          Fall{-1, Aktion::Nichts}}) {
        const Auswahl a = Verteile(f.id);
        EXPECT_EQ(a.aktion, f.aktion) << f.id;
        EXPECT_EQ(a.id, f.id);
    }
    const auto aktiv = [](const Popup& p) {
        std::vector<std::pair<int, bool>> v;
        for (const Popupeintrag& e : p)
            v.emplace_back(e.befehl, e.aktiv);
        return v;
    };
    using V = std::vector<std::pair<int, bool>>;
    EXPECT_EQ(aktiv(Verteile(9000001).popup), (V{{32811, true}, {32815, true}, {32816, false}, {32813, false}}));
    EXPECT_EQ(aktiv(Verteile(12000000).popup), (V{{32811, true}, {32815, false}, {32816, true}, {32813, true}}));
    EXPECT_STREQ(Verteile(9000001).popup[0].text, "Fläche editieren");
    EXPECT_STREQ(Verteile(9000001).popup[1].text, "Gaube plazieren");
    EXPECT_STREQ(Verteile(9000001).popup[2].text, "Gaube bearbeiten");
    EXPECT_STREQ(Verteile(9000001).popup[3].text, "Gaube löschen");
    EXPECT_EQ(FlaecheEditieren(109000001).aktion, Aktion::Steildach);
    EXPECT_EQ(FlaecheEditieren(109000001).id, 109000001);
    // Dormer parts: the roof and walls open themselves, the ceiling the attic
    // ceiling it belongs to, and nothing without one.
    struct Teil {
        int id;
        int decke;
        Aktion aktion;
        int geoeffnet;
    };
    for (const Teil& t : {Teil{11000002, -1, Aktion::Steildach, 11000002}, Teil{12000000, -1, Aktion::Wand, 12000000},
                          Teil{13000001, -1, Aktion::Wand, 13000001}, Teil{14000000, -1, Aktion::Wand, 14000000},
                          Teil{15000000, 5000001, Aktion::Decke, 5000001}, Teil{15000000, -1, Aktion::Nichts, 15000000},
                          Teil{92000000, 5000001, Aktion::Nichts, 92000000}, Teil{5000001, -1, Aktion::Nichts, 5000001}}) {
        const Auswahl a = FlaecheEditieren(t.id, t.decke);
        EXPECT_EQ(a.aktion, t.aktion) << t.id;
        EXPECT_EQ(a.id, t.geoeffnet) << t.id;
    }
}

TEST(Ansicht3DRegeln, KeySequences)
{
    const auto tippe = [](Tastenfolgen& t, const char* text) {
        Folge f = Folge::Keine;
        for (const char* c = text; *c; ++c)
            f = t.Taste(*c == '?' ? 0 : *c);
        return f;
    };
    struct Fall {
        const char* text;
        Folge folge;
    };
    for (const Fall& f : {Fall{"WUXTOR", Folge::AllesAn}, Fall{"WUXHOLMEN", Folge::Kanten},
                          Fall{"WUXSEDA", Folge::Nordpfeil}, Fall{"WUXPIRTEL", Folge::Normalen},
                          Fall{"WUXFALMO", Folge::Boeden}, Fall{"WUXQUIRE", Folge::Zonendecken},
                          Fall{"WUXBRANTIL", Folge::Flaechen}, Fall{"QOVINTA", Folge::GLFehler},
                          Fall{"ZEPHAK", Folge::Explosion}, Fall{"WUXGORVAN", Folge::Keller},
                          Fall{"WUXMELT", Folge::Dach}}) {
        Tastenfolgen t;
        EXPECT_EQ(tippe(t, f.text), f.folge) << f.text;
    }
    Tastenfolgen t;
    EXPECT_EQ(tippe(t, "WUXSEDA"), Folge::Nordpfeil);
    EXPECT_EQ(t.Anzahl(), 0) << "a match empties the keys";
    EXPECT_EQ(tippe(t, "AWUXSEDA"), Folge::Keine) << "a wrong first key spoils it";
    EXPECT_EQ(tippe(t, "WUXSEDA"), Folge::Keine) << "until the keys are emptied";
    t.Leere();
    EXPECT_EQ(tippe(t, "?WUXSED"), Folge::Keine) << "any key counts, also one without a letter";
    t.Leere();
    EXPECT_EQ(tippe(t, "ABCDEFGHIJKLMNOPQRSTUVW"), Folge::Keine);
    EXPECT_EQ(t.Anzahl(), Tastenfolgen::MaxTasten) << "keys beyond 20 are ignored";
}

TEST_F(DreiDAnsicht, ShadesTheSurfacesByKind)
{
    EXPECT_EQ(ansicht->objectName(), QStringLiteral("id210"));
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("3D-Editiermodus")) << "the step switch names the step";
    Plane* vorn = nullptr;
    for (Plane& p : H().m_aPlane)
        if (Art(p) == flaechenart::Geschosswand && p.lo.z == 8 && p.ro.z == 8)
            vorn = &p;
    ASSERT_NE(vorn, nullptr);
    const Plane* dach = Finde([](const Plane& p) { return Art(p) == flaechenart::Steildach && p.lu.z == 8 && p.ru.z == 8; });
    ASSERT_NE(dach, nullptr);

    ansicht->SetzeDrehung(0, 0);
    QImage bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_vorn.png")));
    ErwarteFarbe(Farbe(bild, Mitte(*vorn)), 145, 145, 145, "front storey wall");
    ErwarteFarbe(Farbe(bild, Mitte(*dach)), 153, 76, 76, "the roof face above it");
    ErwarteFarbe(bild.pixelColor(5, 5), 255, 255, 255, "background");

    vorn->FensterAufFlaechePlaziert = 1;
    Neu();
    bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_fenster.png")));
    ErwarteFarbe(Farbe(bild, Mitte(*vorn)), 46, 46, 153, "the window mark");
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("3D-Editiermodus")) << "no GL error";

    // The GL error display writes its verdict into the title.
    Tippe("QOVINTA");
    Bild();
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("OpenGL im grünen Bereich"));
}

// Every drawn surface whose centroid is not hidden (a ray cast on the CPU
// through the same matrices) opens its own input when right-clicked there.
TEST_F(DreiDAnsicht, ARightClickOpensTheInputOfTheVisibleSurface)
{
    WaehlePopup popup;
    EXPECT_DOUBLE_EQ(ansicht->DrehungX(), 60);
    EXPECT_DOUBLE_EQ(ansicht->DrehungY(), 60);
    Bild().save(test::Ausgabedatei(QStringLiteral("zeva_3d_start.png")));

    struct Flaeche {
        std::vector<Punkt3D> ecken;
        int id;
    };
    std::vector<Flaeche> flaechen;
    for (const Plane& p : H().m_aPlane) {
        const int art = Art(p);
        if (art == flaechenart::Geschosswand || art == flaechenart::Steildach || art == flaechenart::Giebelwand ||
            art == flaechenart::DeckeUnterDach || art == flaechenart::Drempel)
            flaechen.push_back({{p.lo, p.ro, p.ru, p.lu}, p.ID});
    }
    std::vector<Punkt3D> boden;
    for (const Punkt2D& q : H().m_aZone[0].m_a2DGrundrissPunkte)
        boden.emplace_back(q.x, H().m_aZone[0].Kellerhoehe, q.y);
    flaechen.push_back({boden, 3000000});

    // Ray through a pixel: the nearest surface whose projection holds it.
    const auto innen = [](const std::vector<QPointF>& poly, QPointF p) {
        bool drin = false;
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].y() > p.y()) != (poly[j].y() > p.y()) &&
                p.x() < (poly[j].x() - poly[i].x()) * (p.y() - poly[i].y()) / (poly[j].y() - poly[i].y()) + poly[i].x())
                drin = !drin;
        return drin;
    };
    const auto abstand = [](QPointF a, QPointF b, QPointF p) {
        const QPointF d = b - a;
        const double l = QPointF::dotProduct(d, d);
        const double t = l > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / l, 0.0, 1.0) : 0;
        const QPointF q = a + d * t - p;
        return std::hypot(q.x(), q.y());
    };
    int geprueft = 0;
    std::set<int> arten;
    for (const Flaeche& f : flaechen) {
        Punkt3D m;
        for (const Punkt3D& e : f.ecken)
            m += e;
        m = m * (1.0 / f.ecken.size());
        double tiefe = 0;
        const QPointF pixel = Pixel(m, &tiefe);
        bool frei = true;
        for (const Flaeche& g : flaechen) {
            std::vector<QPointF> poly;
            for (const Punkt3D& e : g.ecken)
                poly.push_back(Pixel(e));
            for (std::size_t i = 0; i < poly.size(); ++i)
                if (abstand(poly[i], poly[(i + 1) % poly.size()], pixel) < 3)
                    frei = false;
            if (&g == &f || !innen(poly, pixel))
                continue;
            // Depth of g along the ray: the plane through its first three
            // corners, solved by bisection between near and far points of
            // the ray (enough for the few planes of a house).
            const Punkt3D a = g.ecken[0], b = g.ecken[1], c = g.ecken[2] == g.ecken[1] ? g.ecken[3] : g.ecken[2];
            const Punkt3D n = (b - a).Kreuzprodukt(c - a);
            const Punkt3D auge = [&] {
                // The eye in house coordinates: the point that projects to
                // the centre at depth 0, found from the view's set-up.
                const Rahmung& r = ansicht->Rahmung();
                const double ay = ansicht->DrehungY() * M_PI / 180, bx = ansicht->DrehungX() * M_PI / 180;
                const double d = ansicht->Augenabstand();
                // Inverse of translate, Rx, Ry applied to (0, 0, 0) eye.
                const double y1 = std::sin(bx) * d * 1, z1 = std::cos(bx) * d;
                const double x0 = -std::sin(ay) * z1, z0 = std::cos(ay) * z1;
                return Punkt3D(r.mitteX - x0, y1 + r.mitteY, z0 + r.mitteX);
            }();
            const Punkt3D richtung = m - auge;
            const double nenner = n.Skalarprodukt(richtung);
            if (std::fabs(nenner) < 1e-12)
                continue;
            const double t = n.Skalarprodukt(a - auge) / nenner;
            if (t > 0 && t < 1 - 1e-6)
                frei = false;
        }
        if (!frei)
            continue;
        aufrufe.clear();
        popup.eintraege.clear();
        Rechtsklick(pixel.toPoint());
        QCoreApplication::processEvents();
        const Auswahl erwartet = Verteile(f.id);
        ASSERT_NE(erwartet.aktion, Aktion::Nichts);
        const std::map<Aktion, CMainFrame::Bauteildialog> dialog = {
            {Aktion::Boden, CMainFrame::Bauteildialog::Boden}, {Aktion::Wand, CMainFrame::Bauteildialog::Wand},
            {Aktion::Decke, CMainFrame::Bauteildialog::Decke}, {Aktion::Flachdach, CMainFrame::Bauteildialog::Flachdach},
            {Aktion::Popup, CMainFrame::Bauteildialog::Steildach}};
        EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{dialog.at(erwartet.aktion), f.id}})) << f.id;
        EXPECT_EQ(popup.eintraege.size(), erwartet.aktion == Aktion::Popup ? 1u : 0u) << f.id;
        EXPECT_EQ(ansicht->GewaehlteFlaeche(), f.id);
        ++geprueft;
        arten.insert(ArtAusID(f.id));
    }
    EXPECT_GE(geprueft, 3);
    EXPECT_TRUE(arten.count(flaechenart::Steildach)) << "a roof face was among them";
    EXPECT_TRUE(arten.count(flaechenart::Geschosswand));

    aufrufe.clear();
    Rechtsklick(QPoint(3, 3));
    QContextMenuEvent tastatur(QContextMenuEvent::Keyboard, QPoint(320, 240), ansicht->mapToGlobal(QPoint(320, 240)));
    QApplication::sendEvent(ansicht, &tastatur);
    EXPECT_TRUE(aufrufe.empty()) << "the background and a keyboard menu do nothing";
    EXPECT_EQ(ansicht->GewaehlteFlaeche(), -1);

    // Cancelling the popup or choosing a greyed dormer command opens nothing.
    const Plane* dach = Finde([](const Plane& p) { return Art(p) == flaechenart::Steildach && p.lu.z == 8 && p.ru.z == 8; });
    ansicht->SetzeDrehung(0, 0);
    Bild();
    for (int antwort : {0, BefehlGaubeBearbeiten, BefehlGaubeLoeschen}) {
        popup.antwort = antwort;
        Rechtsklick(Mitte(*dach));
    }
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(popup.eintraege.size(), 3u);
    EXPECT_EQ(H().Phase, 15);
}

TEST_F(DreiDAnsicht, TopsAndFloorsArePickable)
{
    // The unheated roof: its faces are geometry, the ceiling closes the zone.
    H().m_aDach.RemoveAll();
    H().m_aDach.Add(test::BaueDach({.L = 10, .W = 8, .hoehe = 3, .geschossHoehe = 1.5, .beheizt = 0}));
    H().DachBeheizt = 0;
    Erzeuge();
    const Plane* decke = Finde([](const Plane& p) { return Art(p) == flaechenart::DeckeUnterDach; });
    ASSERT_NE(decke, nullptr);
    EXPECT_EQ(Finde([](const Plane& p) { return Art(p) == flaechenart::Steildach; }), nullptr);
    ansicht->SetzeDrehung(90, 0);
    Tippe("WUXHOLMEN");  // no edges over the ceiling
    QImage bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_decke.png")));
    const Punkt3D punkt = Mitte(*decke) * 0.7 + decke->lu * 0.3;
    ErwarteFarbe(Farbe(bild, punkt), 107, 107, 107, "the ceiling");
    Rechtsklick(punkt);
    EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{CMainFrame::Bauteildialog::Decke, decke->ID}}));

    // A flat-roof house shows its top.
    aufrufe.clear();
    H().m_aDach.RemoveAll();
    H().Steildach = 0;
    H().DachBeheizt = 1;
    Erzeuge();
    bild = Bild();
    const Punkt3D oben(3, H().m_aZone[0].Kellerhoehe + H().m_aZone[0].Stockwerkshoehe, 3);
    ErwarteFarbe(Farbe(bild, oben), 153, 76, 76, "the flat roof");
    Rechtsklick(oben);
    EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{CMainFrame::Bauteildialog::Flachdach, 7000000}}));

    // Two zones over a heated basement, seen from below: the floor of zone 1
    // is its own.
    aufrufe.clear();
    H().KellerBeheizt = 1;
    Zone zwei = H().m_aZone[0];
    zwei.m_a2DGrundrissPunkte = Uhrzeigersinn(10, 0, 16, 8);
    if (H().m_aZone.GetSize() < 2)
        H().m_aZone.Add(zwei);
    else
        H().m_aZone[1] = zwei;
    H().Zonen = 2;
    Erzeuge();
    ansicht->SetzeDrehung(-90, 0);
    bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_unten.png")));
    Rechtsklick(Punkt3D(13, 0, 4));
    Rechtsklick(Punkt3D(5, 0, 3));
    EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{CMainFrame::Bauteildialog::Boden, 101000000},
                                            {CMainFrame::Bauteildialog::Boden, 1000000}}));
}

// The roof faces of a hip roof over an outline of 18 × 12 m, as an older
// document keeps them for its geometry: from the eaves at 8,5 m up to a
// ridge from (4,5, 6) to (13,5, 6) at 13 m. Each face's lower corner is its
// lu, the ridge point above it its lo.
std::vector<test::EbeneBytes> Walmdachgeometrie()
{
    const double traufe = 8.5, first = 13;
    const double unten[4][2] = {{0, 0}, {18, 0}, {18, 12}, {0, 12}};
    const double oben[4][2] = {{4.5, 6}, {13.5, 6}, {13.5, 6}, {4.5, 6}};
    std::vector<test::EbeneBytes> ebenen;
    for (int k = 0; k < 4; ++k) {
        test::EbeneBytes e;
        const int n = (k + 1) % 4;
        const double ecken[4][3] = {{oben[k][0], first, oben[k][1]},
                                    {oben[n][0], first, oben[n][1]},
                                    {unten[n][0], traufe, unten[n][1]},
                                    {unten[k][0], traufe, unten[k][1]}};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                e.ecken[i][j] = ecken[i][j];
        e.id = flaechenart::DachGeometrie * IdArtFaktor + (k + 1) * IdNummerFaktor;
        ebenen.push_back(e);
    }
    return ebenen;
}

// An older project (version 7, its roof still ridge and hip lines): its
// planes have no top of a heated zone under the unheated pitched roof and
// no attic floor under a heated one. Opened, the 3D view draws them, grey,
// as the ceiling under the roof they open; a project whose planes this
// program made draws none of them, and neither does the older one once the
// 3D step makes its planes anew.
TEST_F(DreiDAnsicht, AnOlderProjectShowsTheTopsAndTheAtticFloorItsPlanesLack)
{
    WaehlePopup popup;
    const auto oeffne = [&](const test::HausBytes& alt, const char* name) {
        const QString pfad = test::Datei(QString::fromLatin1(name));
        const std::vector<std::uint8_t> bytes = test::AltesDokument(alt, test::BeispielOptionen()).Bytes();
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        datei.close();
        Dok().SetModifiedFlag(false);
        ASSERT_TRUE(Dok().OeffneDatei(pfad));
        QCoreApplication::processEvents();
        ASSERT_EQ(H().Phase, 15);
        ASSERT_EQ(H().Flaechenversion, 7);
        ansicht->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
        ansicht->SetzeDrehung(90, 0); // from above
    };

    // The unheated roof: the heated main zone's top at its two storeys over
    // the basement, 2 · 2,75 + 2,2 = 7,7 m; the zone beside it, not in the
    // heated envelope, has none.
    test::HausBytes alt = test::BeispielHaus(7);
    alt.dachBeheizt = 0;
    ASSERT_NO_FATAL_FAILURE(oeffne(alt, "Alt7-kalt.zva"));
    ASSERT_DOUBLE_EQ(HoeheZonendeckeUnterDach(H()), 7.7);
    EXPECT_TRUE(Dachboden(H()).empty()) << "no attic floor under an unheated roof";
    const Punkt3D decke(9, 7.7, 4);
    const Punkt3D anbau(21, 7.7, 3.75);
    Tippe("WUXHOLMEN"); // no edges over the top
    QImage bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_alt_zonendecke.png")));
    EXPECT_EQ(ansicht->Waehle(Pixel(decke).toPoint()), static_cast<int>(NameDeckeUnterDach));
    ErwarteFarbe(Farbe(bild, decke), 107, 107, 107, "the top, grey as a ceiling");
    EXPECT_NE(ansicht->Waehle(Pixel(anbau).toPoint()), static_cast<int>(NameDeckeUnterDach));
    Rechtsklick(decke);
    EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{CMainFrame::Bauteildialog::Decke, 5000000}}));

    // The same planes made by this program: no top drawn over them, the
    // view looks through to the floor of the heated basement.
    H().Flaechenversion = -1;
    Neu();
    Bild();
    EXPECT_EQ(ansicht->Waehle(Pixel(decke).toPoint()), 1000000);
    H().Flaechenversion = 7;
    Neu();
    Bild();
    EXPECT_EQ(ansicht->Waehle(Pixel(decke).toPoint()), static_cast<int>(NameDeckeUnterDach));

    // The heated roof with an attic of 2,6 m under a knee wall of 0,8 m and
    // a roof of 4,5 m: the attic floor at 7,7 + 2,6 = 10,3 m, where the roof
    // faces, 4,5 m high from the eaves at 8,5 m, are 0,4 of their way up.
    alt.dachBeheizt = 1;
    alt.ebenen = Walmdachgeometrie();
    ASSERT_NO_FATAL_FAILURE(oeffne(alt, "Alt7-warm.zva"));
    const std::vector<Punkt3D> boden = Dachboden(H());
    const std::vector<Punkt3D> erwartet{{1.8, 10.3, 2.4}, {16.2, 10.3, 2.4}, {16.2, 10.3, 9.6}, {1.8, 10.3, 9.6}};
    ASSERT_EQ(boden.size(), erwartet.size());
    for (std::size_t i = 0; i < boden.size(); ++i)
        for (const auto& [ist, soll] : {std::pair{boden[i].x, erwartet[i].x}, std::pair{boden[i].y, erwartet[i].y},
                                        std::pair{boden[i].z, erwartet[i].z}})
            EXPECT_NEAR(ist, soll, 1e-9) << i;
    bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_alt_dachboden.png")));
    const Punkt3D dachboden(9, 10.3, 4); // off the ridge's edge
    EXPECT_EQ(ansicht->Waehle(Pixel(dachboden).toPoint()), static_cast<int>(NameDeckeUnterDach));
    ErwarteFarbe(Farbe(bild, dachboden), 107, 107, 107, "the attic floor");
    EXPECT_NE(ansicht->Waehle(Pixel(Punkt3D(1, 10.3, 1)).toPoint()), static_cast<int>(NameDeckeUnterDach))
        << "only inside the roof at that height";

    // The 3D step makes the planes anew: they are this program's, and what
    // they hold is drawn from them alone.
    ASSERT_EQ(ansicht->Regeneriere3D(), 1);
    EXPECT_EQ(H().Flaechenversion, -1);
    EXPECT_TRUE(Dachboden(H()).empty());
    EXPECT_FALSE(ZonendeckenUnterDach(H()));
}

// Which of the older document's surfaces the view draws: the tops under an
// unheated pitched roof and the attic floor only for planes below the roof
// array, and the attic floor only where the attic height is not the knee
// wall and the roof together.
TEST(Ansicht3DRegeln, WhatThePlanesOfAnOlderDocumentLack)
{
    struct Fall {
        int flaechenversion, steildach, dachBeheizt;
        double drempel, dach, dachgeschoss;
        bool decken;
        std::size_t bodenpunkte;
    };
    const Fall faelle[] = {
        {7, 1, 0, 0.8, 4.5, 2.6, true, 0},
        {1, 1, 0, 0.8, 4.5, 2.6, true, 0},
        {7, 1, 1, 0.8, 4.5, 2.6, false, 4},
        {7, 1, 1, 0.8, 4.5, 5.3, false, 0}, // the attic is the whole roof space
        {7, 0, 0, 0.8, 4.5, 2.6, false, 0}, // a flat-roof house: its own tops
        {dokumentversion::MitDaechern, 1, 0, 0.8, 4.5, 2.6, false, 0},
        {dokumentversion::MitDaechern, 1, 1, 0.8, 4.5, 2.6, false, 0},
        {-1, 1, 0, 0.8, 4.5, 2.6, false, 0},
        {-1, 1, 1, 0.8, 4.5, 2.6, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.flaechenversion) + " " + std::to_string(f.steildach) + " " +
                     std::to_string(f.dachBeheizt) + " " + std::to_string(f.dachgeschoss));
        Haus h;
        h.Flaechenversion = f.flaechenversion;
        h.Steildach = f.steildach;
        h.DachBeheizt = f.dachBeheizt;
        h.Stockwerkszahl = 2;
        h.Stockwerkshoehe = 2.75;
        h.Kellerhoehe = 2.2;
        h.Drempelhoehe = f.drempel;
        h.Dachhoehe = f.dach;
        h.Dachgeschosshoehe = f.dachgeschoss;
        for (const test::EbeneBytes& e : Walmdachgeometrie()) {
            Plane p;
            p.lo = Punkt3D(e.ecken[0][0], e.ecken[0][1], e.ecken[0][2]);
            p.ro = Punkt3D(e.ecken[1][0], e.ecken[1][1], e.ecken[1][2]);
            p.ru = Punkt3D(e.ecken[2][0], e.ecken[2][1], e.ecken[2][2]);
            p.lu = Punkt3D(e.ecken[3][0], e.ecken[3][1], e.ecken[3][2]);
            p.ID = e.id;
            h.m_aPlane.Add(p);
        }
        // A face that does not start at the eaves, and a roof face of this
        // program, add no point.
        Plane hoch = h.m_aPlane[0];
        hoch.lu.y += 0.5;
        h.m_aPlane.Add(hoch);
        Plane steil = h.m_aPlane[0];
        steil.ID = flaechenart::Steildach * IdArtFaktor + IdNummerFaktor;
        h.m_aPlane.Add(steil);
        EXPECT_EQ(ZonendeckenUnterDach(h), f.decken);
        EXPECT_EQ(Dachboden(h).size(), f.bodenpunkte);
    }
}

TEST_F(DreiDAnsicht, MouseAndKeys)
{
    Ziehe({100, 100}, {103, 100});
    EXPECT_DOUBLE_EQ(ansicht->DrehungY(), 61);
    Ziehe({100, 100}, {101, 100});
    EXPECT_DOUBLE_EQ(ansicht->DrehungY(), 61) << "a pixel does not turn";
    Ziehe({100, 100}, {97, 100});
    EXPECT_DOUBLE_EQ(ansicht->DrehungY(), 60);
    Ziehe({100, 100}, {97, 100});
    EXPECT_DOUBLE_EQ(ansicht->DrehungY(), 59);
    Ziehe({100, 100}, {100, 104});
    EXPECT_DOUBLE_EQ(ansicht->DrehungX(), 62);
    Ziehe({100, 100}, {110, 100}, Qt::LeftButton, Qt::ShiftModifier);
    Ziehe({100, 100}, {110, 100}, Qt::LeftButton | Qt::RightButton);
    EXPECT_DOUBLE_EQ(ansicht->DrehungY(), 59) << "a key or another button held";

    // Each move turns by half its own pixels, the odd one dropped: a drag of
    // single pixels does not turn at all, however long it goes on.
    const auto ziehe = [this](QPoint von, QPoint schritt, int n) {
        QMouseEvent druck(QEvent::MouseButtonPress, von, ansicht->mapToGlobal(von), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(ansicht, &druck);
        QPoint p = von;
        for (int i = 0; i < n; ++i) {
            p += schritt;
            QMouseEvent zug(QEvent::MouseMove, p, ansicht->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(ansicht, &zug);
        }
        QMouseEvent los(QEvent::MouseButtonRelease, p, ansicht->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(ansicht, &los);
    };
    struct Zug {
        QPoint schritt;
        int n;
        double x, y;
    };
    for (const Zug& z : {Zug{{1, 0}, 30, 0, 0}, Zug{{-1, 0}, 30, 0, 0}, Zug{{0, 1}, 30, 0, 0},
                         Zug{{1, -1}, 30, 0, 0}, Zug{{30, 0}, 1, 0, 15}, Zug{{0, -30}, 1, -15, 0},
                         Zug{{3, 0}, 10, 0, 10}, Zug{{-3, 5}, 10, 20, -10}}) {
        SCOPED_TRACE(testing::Message() << z.n << " moves of " << z.schritt.x() << ", " << z.schritt.y());
        const double x0 = ansicht->DrehungX();
        const double y0 = ansicht->DrehungY();
        ziehe({200, 200}, z.schritt, z.n);
        EXPECT_DOUBLE_EQ(ansicht->DrehungX() - x0, z.x);
        EXPECT_DOUBLE_EQ(ansicht->DrehungY() - y0, z.y);
        ansicht->SetzeDrehung(x0, y0);
    }

    for (int i = 0; i < 10; ++i)
        Taste(Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(ansicht->Zoom(), 0.5);
    EXPECT_DOUBLE_EQ(ansicht->Augenabstand(), 100);
    for (int i = 0; i < 20; ++i)
        Taste(Qt::Key_PageDown);
    EXPECT_DOUBLE_EQ(ansicht->Zoom(), 2.0);
    EXPECT_DOUBLE_EQ(ansicht->Augenabstand(), 400);
    for (int i = 0; i < 10; ++i)
        Taste(Qt::Key_PageUp);
    EXPECT_NEAR(ansicht->Zoom(), 1.0, 1e-9);

    const int blau = Blau(Bild());
    EXPECT_GT(blau, 20) << "the north arrow";
    Tippe("WUXSEDA");
    EXPECT_EQ(Blau(Bild()), 0);
    Tippe("WUXSEDA");
    EXPECT_EQ(Blau(Bild()), blau);
    Tippe("AWUXSEDA");
    EXPECT_EQ(Blau(Bild()), blau) << "a wrong first key spoils the sequence";
    Taste(Qt::Key_Pause);
    Tippe("WUXSEDA");
    EXPECT_EQ(Blau(Bild()), 0) << "until Pause";
    Tippe("WUXTOR");
    EXPECT_EQ(Blau(Bild()), blau) << "everything on again";

    // The basement's and the roof space's heating: the first rebuilds the
    // surfaces (a plane taken away comes back), the second keeps them; both
    // change the project.
    CZEVADoc& dok = Dok();
    ASSERT_EQ(H().KellerBeheizt, 0);
    ASSERT_EQ(H().DachBeheizt, 1);
    struct Schalter {
        const char* folge;
        int keller, dach;
        bool neu;
    };
    for (const Schalter& s : {Schalter{"WUXGORVAN", 1, 1, true}, Schalter{"WUXMELT", 1, 0, false},
                              Schalter{"WUXMELT", 1, 1, false}, Schalter{"WUXGORVAN", 0, 1, true}}) {
        SCOPED_TRACE(s.folge);
        const int vorher = H().m_aPlane.GetSize();
        H().m_aPlane.RemoveAt(static_cast<std::size_t>(vorher - 1));
        dok.SetModifiedFlag(false);
        Tippe(s.folge);
        EXPECT_EQ(H().KellerBeheizt, s.keller);
        EXPECT_EQ(H().DachBeheizt, s.dach);
        EXPECT_TRUE(dok.IsModified());
        const int nachher = H().m_aPlane.GetSize();
        Erzeuge();
        EXPECT_EQ(nachher, s.neu ? H().m_aPlane.GetSize() : vorher - 1) << "the surfaces rebuilt or kept";
    }
    Tippe("WUXGORVA");
    Taste(Qt::Key_Pause);
    Tippe("N");
    EXPECT_EQ(H().KellerBeheizt, 0) << "Pause empties the keys typed";
    Taste(Qt::Key_Pause);

    // The explode animation.
    Tippe("ZEPHAK");
    EXPECT_TRUE(ansicht->ZeitgeberLaeuft());
    const double start = ansicht->Explosion();
    ansicht->Zeitschritt();
    ansicht->Zeitschritt();
    EXPECT_NEAR(ansicht->Explosion(), start + 0.2, 1e-9);
    EXPECT_EQ(H().ListeNeuAufbauen, 1);
    int schritte = 2 + static_cast<int>(std::lround(start * 10));
    while (ansicht->Explosion() > 0 && schritte < 40) {
        ansicht->Zeitschritt();
        ++schritte;
    }
    EXPECT_GE(schritte, 30);
    EXPECT_LE(schritte, 31) << "back to 0 once above 3";
    ansicht->Zeitschritt();
    Taste(Qt::Key_Pause);
    EXPECT_FALSE(ansicht->ZeitgeberLaeuft());
    EXPECT_EQ(ansicht->Explosion(), 0);
}

// At zoom 1 the north arrow with its "N" lies wholly inside the view, which
// way north lies and whether the view is wide or tall.
TEST_F(DreiDAnsicht, TheNorthArrowStaysInsideTheViewAtZoomOne)
{
    ASSERT_NEAR(ansicht->Zoom(), 1.0, 1e-9);
    for (const QSize groesse : {QSize(640, 480), QSize(480, 640)}) {
        ansicht->resize(groesse);
        QCoreApplication::processEvents();
        for (int richtung = 0; richtung < 360; richtung += 45) {
            SCOPED_TRACE(testing::Message() << groesse.width() << "x" << groesse.height() << ", north " << richtung);
            H().Ausrichtung = richtung;
            Neu();
            const QImage bild = Bild();
            ASSERT_GT(Blau(bild), 20) << "the arrow is drawn";
            int amRand = 0;
            for (int x = 0; x < bild.width(); ++x)
                for (int y : {0, 1, bild.height() - 2, bild.height() - 1})
                    amRand += qBlue(bild.pixel(x, y)) > 120 && qRed(bild.pixel(x, y)) < 30;
            for (int y = 0; y < bild.height(); ++y)
                for (int x : {0, 1, bild.width() - 2, bild.width() - 1})
                    amRand += qBlue(bild.pixel(x, y)) > 120 && qRed(bild.pixel(x, y)) < 30;
            EXPECT_EQ(amRand, 0);
            if (richtung == 90 && groesse.width() < groesse.height())
                bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_nordpfeil.png")));
        }
    }
}

TEST_F(DreiDAnsicht, ThePreviewFollowsTheMainViewButTakesNoSequencesOrPicks)
{
    vorschau = qobject_cast<C3DView*>(Vorschaufabrik::Erzeuge(Vorschaufabrik::Art::Ansicht3D, nullptr));
    ASSERT_NE(vorschau, nullptr);
    EXPECT_TRUE(vorschau->IstVorschau());
    vorschau->resize(640, 480);
    vorschau->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vorschau));
    const QImage vorher = vorschau->grabFramebuffer();
    EXPECT_EQ(vorher.convertToFormat(QImage::Format_RGB32), Bild()) << "the same picture in both";

    // The main view paints first and takes the house's request; the preview
    // still follows.
    ansicht->SetzeDrehung(0, 0);
    vorschau->SetzeDrehung(0, 0);
    const Plane* dach = Finde([](const Plane& p) { return Art(p) == flaechenart::Steildach && p.lu.z == 8 && p.ru.z == 8; });
    const Punkt3D mitte = Mitte(*dach);
    EXPECT_EQ(vorschau->grabFramebuffer().pixelColor(Pixel(mitte).toPoint()).red(), 153);
    const QImage mitDach = Bild();
    // Every roof face goes.
    for (std::size_t i = H().m_aPlane.size(); i-- > 0;)
        if (Art(H().m_aPlane[i]) == flaechenart::Steildach)
            H().m_aPlane.RemoveAt(i);
    H().ListeNeuAufbauen = 1;
    const QImage ohneDach = Bild();
    EXPECT_EQ(H().ListeNeuAufbauen, 0);
    EXPECT_NE(ohneDach, mitDach);
    const QImage nachher = vorschau->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(nachher.pixelColor(Pixel(mitte).toPoint()).red(), 153) << "the face is gone";
    EXPECT_EQ(nachher, ohneDach);

    // Sequences and picks are the main view's.
    const int blau = Blau(vorschau->grabFramebuffer());
    QTest::keyClicks(vorschau, QStringLiteral("WUXSEDA"));
    EXPECT_EQ(Blau(vorschau->grabFramebuffer()), blau);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(320, 300), vorschau->mapToGlobal(QPoint(320, 300)));
    QApplication::sendEvent(vorschau, &e);
    EXPECT_TRUE(aufrufe.empty());
    // The page keys work in both.
    QTest::keyClick(vorschau, Qt::Key_PageUp);
    EXPECT_NEAR(vorschau->Zoom(), 0.9, 1e-9);
}

TEST_F(DreiDAnsicht, NothingIsDrawnBeforeTheThreeDStepOrWithoutPlanes)
{
    H().Phase = 14;
    ansicht->update();
    EXPECT_TRUE(IstWeiss(Bild()));
    delete ansicht.data();
    // A new view before step 15 builds no list.
    ansicht = new C3DView(rahmen, nullptr, false);
    ansicht->resize(320, 240);
    ansicht->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    EXPECT_TRUE(IstWeiss(Bild()));
    EXPECT_EQ(ansicht->Liste(), 0u);

    H().Phase = 15;
    H().m_aPlane.RemoveAll();
    H().ListeNeuAufbauen = 1;
    EXPECT_TRUE(IstWeiss(Bild()));
    EXPECT_EQ(ansicht->Liste(), 0u);
    Rechtsklick(QPoint(160, 120));
    EXPECT_TRUE(aufrufe.empty());

    Erzeuge();
    EXPECT_FALSE(IstWeiss(Bild()));
    EXPECT_NE(ansicht->Liste(), 0u);
}

TEST_F(DreiDAnsicht, FramingFollowsTheHouseAtEverySetUp)
{
    EXPECT_DOUBLE_EQ(ansicht->Rahmung().d0, 200);
    EXPECT_DOUBLE_EQ(ansicht->Augenabstand(), 200);
    EXPECT_DOUBLE_EQ(ansicht->Rahmung().mitteX, 10);
    EXPECT_DOUBLE_EQ(ansicht->Rahmung().mitteY, 4);
    H().RealAreaWidth = 40;
    ansicht->InitSzene(false);
    EXPECT_DOUBLE_EQ(ansicht->Rahmung().d0, 400);
    EXPECT_DOUBLE_EQ(ansicht->Rahmung().fern, 2000);
    EXPECT_DOUBLE_EQ(ansicht->Augenabstand(), 400);
}

TEST_F(DreiDAnsicht, ShowingAndHidingRenumberTheComponents)
{
    for (auto& w : H().m_aWand)
        w.Nummer = 0;
    H().m_aFenster.Add(DFenster());
    H().m_aFenster.Add(DFenster());
    ansicht->hide();
    for (std::size_t i = 0; i < H().m_aWand.size(); ++i)
        EXPECT_EQ(H().m_aWand[i].Nummer, static_cast<int>(i) + 1);
    EXPECT_EQ(H().m_aFenster[1].Nummer, 2);
    ASSERT_FALSE(H().m_aSteildach.empty());
    H().m_aSteildach[0].Nummer = 7;
    ansicht->show();
    EXPECT_EQ(H().m_aSteildach[0].Nummer, 1);

    H().m_aSteildach[0].Nummer = 7;
    vorschau = new C3DView(nullptr, nullptr, true);
    vorschau->show();
    vorschau->hide();
    EXPECT_EQ(H().m_aSteildach[0].Nummer, 7) << "the preview leaves the numbers";
}

TEST_F(DreiDAnsicht, AReparentedViewDrawsTheSamePicture)
{
    const QImage vorher = Bild();
    const unsigned int liste = ansicht->Liste();
    EXPECT_NE(liste, 0u);
    QWidget fenster;
    fenster.resize(640, 480);
    ansicht->setParent(&fenster);
    ansicht->move(0, 0);
    fenster.show();
    ansicht->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(Bild(), vorher);
    ansicht->setParent(nullptr);
    ansicht->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    EXPECT_EQ(Bild(), vorher);
}

TEST_F(DreiDAnsicht, Printing)
{
    DruckAuf drucker;
    ansicht->resize(400, 300);
    QCoreApplication::processEvents();
    struct Fall {
        int dpiY;
        int unten;
    };
    for (const Fall& f : {Fall{600, 3999}, Fall{300, 2199}}) {
        QImage seite(4800, 4400, QImage::Format_RGB32);
        seite.fill(Qt::green);
        seite.setDotsPerMeterX(qRound(600 / 0.0254));
        seite.setDotsPerMeterY(qRound(f.dpiY / 0.0254));
        drucker.geraet = &seite;
        rahmen->Befehl(ID_FILE_PRINT);
        EXPECT_EQ(seite.pixel(0, 399), qRgb(0, 255, 0)) << f.dpiY;
        EXPECT_EQ(seite.pixel(0, 400), qRgb(255, 255, 255)) << f.dpiY;
        EXPECT_EQ(seite.pixel(4799, 400), qRgb(255, 255, 255)) << f.dpiY;
        EXPECT_EQ(seite.pixel(4799, f.unten), qRgb(255, 255, 255)) << f.dpiY;
        EXPECT_EQ(seite.pixel(0, f.unten + 1), qRgb(0, 255, 0)) << f.dpiY;
    }
    const int vorher = drucker.gefragt;
    drucker.geraet = nullptr;
    rahmen->Befehl(ID_FILE_PRINT);
    EXPECT_EQ(drucker.gefragt, vorher + 1) << "cancelled: nothing printed";

    H().Phase = 14;
    rahmen->Befehl(ID_FILE_PRINT);
    EXPECT_EQ(drucker.gefragt, vorher + 1) << "only in the 3D step";
    H().Phase = 15;

    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString datei = ordner.filePath(QStringLiteral("druck.pdf"));
    pdf.setOutputFileName(datei);
    drucker.geraet = &pdf;
    rahmen->Befehl(ID_FILE_PRINT);
    EXPECT_EQ(pdf.docName(), QStringLiteral("3D Hausansicht"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), datei, ordner.filePath(QStringLiteral("seite"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    const QImage seite(ordner.filePath(QStringLiteral("seite.png")));
    ASSERT_FALSE(seite.isNull());
    int rot = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            rot += std::abs(c.red() - 153) < 12 && std::abs(c.green() - 76) < 12 && std::abs(c.blue() - 76) < 12;
        }
    EXPECT_GT(rot, 20) << "the roof on the page";
}

TEST_F(DreiDAnsicht, ScreenshotsAndTheProjectPicture)
{
    test::SkriptDateiauswahl auswahl;
    auswahl.Antworte(ordner.filePath(QStringLiteral(".jpg")));
    rahmen->Befehl(ID_3D_ALS_JPEG);
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Fehlerhafter Dateiname..."));
    EXPECT_EQ(meldungen.Anfragen()[0].titel, QStringLiteral("Fehler"));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral(".jpg"))));
    EXPECT_EQ(auswahl.Filter(), (QStringList{QStringLiteral("JPEG Files (*.jpg)"), QStringLiteral("All Files (*)")}));

    // Covered by another window, the picture is still the view's.
    QWidget decke;
    decke.setGeometry(ansicht->geometry());
    decke.show();
    decke.raise();
    auswahl.Antworte(ordner.filePath(QStringLiteral("Haus.jpg")));
    rahmen->Befehl(ID_3D_ALS_JPEG);
    const test::JpegBild bild = test::LiesJpeg(ordner.filePath(QStringLiteral("Haus.jpg")).toStdString());
    EXPECT_EQ(bild.breite, 640);
    EXPECT_EQ(bild.hoehe, 480);
    EXPECT_EQ(ansicht->Bilddatei(), ordner.filePath(QStringLiteral("Haus.jpg")));
    if (bild.breite == 640) {
        const QImage gl = Bild();
        for (QPoint p : {QPoint(5, 5), QPoint(320, 240), QPoint(400, 300)}) {
            const test::JpegPixel j = bild.Pixel(p.x(), p.y());
            EXPECT_NEAR(j.r, qRed(gl.pixel(p)), 12);
            EXPECT_NEAR(j.g, qGreen(gl.pixel(p)), 12);
        }
    }
    decke.hide();

    auswahl.Antworte(QString());
    rahmen->Befehl(ID_3D_ALS_JPEG);
    EXPECT_EQ(ansicht->Bilddatei(), QString()) << "cancelled";

    H().Phase = 14;
    const int gefragt = auswahl.Gefragt();
    rahmen->Befehl(ID_3D_ALS_JPEG);
    EXPECT_EQ(auswahl.Gefragt(), gefragt) << "only in the 3D step";
    H().Phase = 15;

    // Saving the untitled project writes its picture beside the project,
    // and nothing in the folder the program was started in.
    QTemporaryDir projekte;
    ASSERT_TRUE(projekte.isValid());
    QFile::remove(ordner.filePath(QStringLiteral("Haus.jpg")));
    auswahl.Antworte(QDir(projekte.path()).filePath(QStringLiteral("Haus.vza")));
    ASSERT_TRUE(rahmen->OnFileSaveAs());
    const test::JpegBild neu = test::LiesJpeg(QDir(projekte.path()).filePath(QStringLiteral("Haus.jpg")).toStdString());
    EXPECT_EQ(neu.breite, 640);
    EXPECT_EQ(neu.hoehe, 480);
    EXPECT_EQ(QDir(QDir::currentPath()).entryList(QStringList{QStringLiteral("*.jpg")}), QStringList())
        << "nothing in the working folder";

    // At the end of the input, the 3D view put away, a project whose picture
    // went missing gets it from the view again and no message.
    QFile::remove(QDir(projekte.path()).filePath(QStringLiteral("Haus.jpg")));
    H().Phase = 19;
    ansicht->hide();
    auswahl.Antworte(ordner.filePath(QStringLiteral("Ende.vza")));
    const std::size_t gemeldet = meldungen.Anfragen().size();
    ASSERT_TRUE(rahmen->OnFileSaveAs());
    EXPECT_EQ(meldungen.Anfragen().size(), gemeldet) << meldungen.Texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(test::LiesJpeg(ordner.filePath(QStringLiteral("Ende.jpg")).toStdString()).breite, 640);

    // A folder where the picture should go: the view cannot write it, the
    // project is saved, and the message names the picture's file and the
    // system's reason; the 3D view is there, so it is not told to be missing.
    QFile::remove(ordner.filePath(QStringLiteral("Ende.jpg")));
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    ASSERT_TRUE(QDir(ziel.path()).mkdir(QStringLiteral("Fort.jpg")));
    auswahl.Antworte(QDir(ziel.path()).filePath(QStringLiteral("Fort.vza")));
    const std::string sprache = std::setlocale(LC_MESSAGES, nullptr);
    ASSERT_NE(std::setlocale(LC_MESSAGES, "de_DE.UTF-8"), nullptr);
    const bool gespeichert = rahmen->OnFileSaveAs();
    std::setlocale(LC_MESSAGES, sprache.c_str());
    EXPECT_TRUE(gespeichert);
    EXPECT_TRUE(QFile::exists(QDir(ziel.path()).filePath(QStringLiteral("Fort.vza"))));
    ASSERT_EQ(meldungen.Anfragen().size(), gemeldet + 1) << meldungen.Texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(meldungen.Anfragen().back().text,
              QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") +
                  QDir::toNativeSeparators(QDir(ziel.path()).filePath(QStringLiteral("Fort.jpg"))) +
                  QStringLiteral("\nIst ein Verzeichnis"));
}

TEST_F(DreiDAnsicht, APictureOrAPrintThatFailsIsToldOnce)
{
    // A folder that does not exist: the file and the system's reason come
    // with the text, in German as the program runs under a German locale.
    test::SkriptDateiauswahl auswahl;
    const QString datei = ordner.filePath(QStringLiteral("fehlt/Haus.jpg"));
    auswahl.Antworte(datei);
    const std::string vorher = std::setlocale(LC_MESSAGES, nullptr);
    ASSERT_NE(std::setlocale(LC_MESSAGES, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is installed by tools/install-deps";
    rahmen->Befehl(ID_3D_ALS_JPEG);
    std::setlocale(LC_MESSAGES, vorher.c_str());
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + datei +
                                                QStringLiteral("\nDatei oder Verzeichnis nicht gefunden"));
    EXPECT_FALSE(QFile::exists(datei));

    // The print dialog is the program's own, with the PDF file offered; a
    // file that cannot be written stops the print with a message.
    test::SkriptDrucker drucker;
    drucker.pdf = ordner.filePath(QStringLiteral("fehlt/druck.pdf"));
    rahmen->Befehl(ID_FILE_PRINT);
    ASSERT_EQ(drucker.gefragt, 1);
    EXPECT_TRUE(drucker.optionen.testFlag(QAbstractPrintDialog::PrintToFile));
    ASSERT_EQ(meldungen.Anfragen().size(), 2u);
    EXPECT_EQ(meldungen.Anfragen()[1].text, QStringLiteral("Der Druck konnte nicht gestartet werden."));

    drucker.pdf = ordner.filePath(QStringLiteral("druck.pdf"));
    rahmen->Befehl(ID_FILE_PRINT);
    EXPECT_GT(QFileInfo(drucker.pdf).size(), 0);
    EXPECT_EQ(meldungen.Anfragen().size(), 2u);
}

} // namespace
} // namespace zeva
