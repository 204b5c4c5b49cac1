// Dormers and windows from the 3D view: placing a dormer on a roof face and
// back, the commands on a dormer part, a project saved while drawing one,
// and windows entered in the view, each leaving the envelope of every step.
#include "C3DViewTestHilfen.h"

namespace zeva {
namespace {

using namespace dreidansicht;

TEST_F(Gaubenbefehle, PlacingADormerOnTheFrontRoofFace)
{
    WaehlePopup popup;
    ansicht->SetzeDrehung(0, 0);
    const int flaeche = Vorderseite();
    ASSERT_NE(flaeche, -1);
    Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
    ASSERT_EQ(popup.eintraege.size(), 1u);
    EXPECT_EQ(H().Phase, 16);
    ZeigePlan();
    EXPECT_EQ(plan->windowTitle(), QStringLiteral("Gaubeneingabe"));
    const Gaubeneingabe& g = plan->Gaubenzustand();
    ASSERT_TRUE(g.Offen());
    EXPECT_EQ(g.Flaeche.ID, flaeche);

    QImage bild = plan->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_gaube_eingabe.png")));
    const auto& a = g.GaubenAnsicht;
    const double mitteX = (a[0].x + a[1].x) / 2;
    EXPECT_TRUE(FarbeNahe(bild, mitteX, (a[0].y + a[2].y) / 2, 153, 153, 255)) << "the dormer's front";
    EXPECT_TRUE(FarbeNahe(bild, mitteX, (a[2].y + a[3].y) / 2, 255, 153, 153)) << "its roof";
    EXPECT_TRUE(FarbeNahe(bild, 4, g.Flaechenansicht[0].y, 255, 102, 102)) << "the face's eave";
    EXPECT_EQ(Wert(1011), QStringLiteral("0,75"));
    EXPECT_EQ(Wert(1010), QStringLiteral("1,95"));
    EXPECT_EQ(Wert(1009), QStringLiteral("2,25"));
    EXPECT_EQ(Wert(1330), QStringLiteral("0,70"));

    // The right edge dragged one metre of the panel to the right.
    const double R = g.LinieRechts;
    QTest::mousePress(plan, Qt::LeftButton, {}, PlanPixel(R, 5));
    const QPoint ziel = PlanPixel(R + 1, 5);
    QMouseEvent zug(QEvent::MouseMove, ziel, plan->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plan, &zug);
    QTest::mouseRelease(plan, Qt::LeftButton, {}, ziel);
    EXPECT_NEAR(g.LinieRechts, R + 1, 1e-9);
    EXPECT_EQ(Wert(1330), QString::fromStdString(Ablesetext((R + 1 - g.LinieLinks) / 1.71)));
    EXPECT_NE(Wert(1330), QStringLiteral("0,70"));
    plan->grabFramebuffer().save(test::Ausgabedatei(QStringLiteral("zeva_gaube_gezogen.png")));

    // The right click asks, and Yes builds the dormer.
    Dok().SetModifiedFlag(false);
    meldungen.Antworte(QMessageBox::Yes);
    Rechtsklick2D();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    const Meldung::Anfrage& frage = meldungen.Anfragen()[0];
    EXPECT_EQ(frage.text, QStringLiteral("Gaubendaten übernehmen?"));
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(frage.vorgabe, QMessageBox::No);
    EXPECT_EQ(frage.symbol, Meldung::Symbol::Frage);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    EXPECT_EQ(H().m_aGaube[0].ID, 10000000);
    EXPECT_EQ(H().m_aGaube[0].Traeger1ID, flaeche);
    EXPECT_EQ(H().Phase, 15);
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_FALSE(plan->isVisible());
    // The rebuild request may already be used up by the 3D view shown again;
    // the pick at the end proves that it drew the dormer.

    // Leaving step 16 later takes nothing over a second time.
    H().Phase = 16;
    rahmen->NaechsterSchritt();
    EXPECT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(H().m_aGaube.size(), 1u);
    EXPECT_EQ(H().Phase, 15);

    // The 3D view shows the dormer: its front wall is pickable.
    ansicht->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_gaube.png")));
    const Plane front = FindePlane(H(), 12000000);
    ASSERT_EQ(front.GaubenID, 10000000);
    EXPECT_EQ(ansicht->Waehle(Pixel(Mitte(front)).toPoint()), 12000000);

    // A window on the dormer's front: the wall looks out of the roof, so its
    // mark lies in front of it and is seen.
    for (Plane& p : H().m_aPlane)
        if (p.ID == 12000000)
            p.FensterAufFlaechePlaziert = 1;
    H().ListeNeuAufbauen = 1;
    bild = Bild();
    bild.save(test::Ausgabedatei(QStringLiteral("zeva_3d_gaube_fenster.png")));
    const QColor marke = bild.pixelColor(Pixel(Mitte(front)).toPoint());
    EXPECT_GT(marke.blue(), marke.red() + 60) << "the window mark on the dormer's front";
}

TEST_F(Gaubenbefehle, DeclinedAndRefusedDormers)
{
    WaehlePopup popup;
    ansicht->SetzeDrehung(0, 0);
    const std::size_t planes = H().m_aPlane.size();
    const std::size_t waende = H().m_aWand.size();
    Dok().SetModifiedFlag(false);

    // No: the house stays as it was, back to step 15.
    Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
    ZeigePlan();
    meldungen.Antworte(QMessageBox::No);
    Rechtsklick2D();
    EXPECT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_TRUE(H().m_aGaube.empty());
    EXPECT_EQ(H().m_aPlane.size(), planes);
    EXPECT_EQ(H().m_aWand.size(), waende);
    EXPECT_FALSE(Dok().IsModified());
    EXPECT_EQ(H().Phase, 15);
    EXPECT_FALSE(plan->isVisible());
    EXPECT_FALSE(plan->Gaubenzustand().Offen());

    // A first dormer, then a second one where the first stands.
    Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
    meldungen.Antworte(QMessageBox::Yes);
    Rechtsklick2D();
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
    ASSERT_EQ(H().Phase, 16);
    const Gaubeneingabe vorher = plan->Gaubenzustand();
    EXPECT_EQ(vorher.FremdeGauben.size(), 4u);
    plan->grabFramebuffer().save(test::Ausgabedatei(QStringLiteral("zeva_gaube_zweite.png")));

    const QString ueberschneidung = QString::fromUtf8(
        "Die Geometrie der Gaube ist nicht zulässig.\nGrund: die Gaube überschneidet sich\nmit bereits vorhandenen "
        "Gauben.\nÜberprüfen Sie bitte noch einmal die Einstellungen.");
    const std::size_t gefragt = meldungen.Anfragen().size();
    Rechtsklick2D();
    ASSERT_EQ(meldungen.Anfragen().size(), gefragt + 1);
    EXPECT_EQ(meldungen.Anfragen().back().text, ueberschneidung);
    EXPECT_EQ(meldungen.Anfragen().back().knoepfe, QMessageBox::Ok);
    // Through the wizard's button as well: the step stays.
    rahmen->NaechsterSchritt();
    ASSERT_EQ(meldungen.Anfragen().size(), gefragt + 2);
    EXPECT_EQ(meldungen.Anfragen().back().text, ueberschneidung);
    EXPECT_EQ(H().Phase, 16);
    EXPECT_EQ(H().m_aGaube.size(), 1u);
    const Gaubeneingabe& nachher = plan->Gaubenzustand();
    EXPECT_TRUE(nachher.Offen());
    EXPECT_TRUE(plan->isVisible());
    for (auto [a, b] : {std::pair{vorher.LinieOben, nachher.LinieOben}, {vorher.LinieMitte, nachher.LinieMitte},
                        {vorher.LinieUnten, nachher.LinieUnten}, {vorher.LinieLinks, nachher.LinieLinks},
                        {vorher.LinieRechts, nachher.LinieRechts}})
        EXPECT_EQ(a, b);
}

TEST_F(Gaubenbefehle, PlacingOnAFaceWithoutItsRecordDoesNothing)
{
    WaehlePopup popup;
    ansicht->SetzeDrehung(0, 0);
    const int flaeche = Vorderseite();
    for (std::size_t i = H().m_aSteildach.size(); i-- > 0;)
        if (H().m_aSteildach[i].m_plane.ID == flaeche)
            H().m_aSteildach.RemoveAt(i);
    Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
    ASSERT_EQ(popup.eintraege.size(), 1u) << "the face was picked";
    EXPECT_EQ(H().Phase, 15);
    auto* plan2D = qobject_cast<C2DView*>(rahmen->Ansicht2D());
    ASSERT_NE(plan2D, nullptr);
    EXPECT_FALSE(plan2D->isVisible());
    EXPECT_FALSE(plan2D->Gaubenzustand().Offen());
    EXPECT_TRUE(ansicht->isVisible());
}

// A dormer with a ceiling: the attic storey of 1.5 m ends at 6.5 m, within
// the dormer's front wall (5.75 to 6.95 m); the roof made the attic ceiling.
TEST_F(Gaubenbefehle, TheCommandsOnADormerPart)
{
    WaehlePopup popup;
    H().Dachgeschosshoehe = 1.5;
    GaubeAufVorderseite(popup);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    ASSERT_EQ(FindePlane(H(), 15000000).GaubenID, 10000000);
    ASSERT_EQ(DeckeDerGaube(H(), 10000000), 5000001);

    // The ceiling lies inside the dormer; lifted above the house, it is the
    // first thing seen from above.
    const auto decke = [this] {
        for (Plane& p : H().m_aPlane)
            if (p.ID == 15000000) {
                for (int k = 0; k < 4; ++k)
                    p.Ecke(k).y += 5;
                H().ListeNeuAufbauen = 1;
                return Mitte(p);
            }
        return Punkt3D();
    };
    ansicht->SetzeDrehung(90, 0);
    Punkt3D punkt = decke();

    // "Gaube löschen" answered No changes nothing.
    const std::size_t gefragt = meldungen.Anfragen().size();
    meldungen.Antworte(QMessageBox::No);
    popup.eintraege.clear();
    Befehl(popup, BefehlGaubeLoeschen, punkt);
    ASSERT_EQ(popup.eintraege.size(), 1u);
    EXPECT_EQ(ansicht->GewaehlteFlaeche(), 15000000);
    std::vector<std::pair<int, bool>> aktiv;
    for (const Popupeintrag& e : popup.eintraege[0])
        aktiv.emplace_back(e.befehl, e.aktiv);
    EXPECT_EQ(aktiv, (std::vector<std::pair<int, bool>>{{32811, true}, {32815, false}, {32816, true}, {32813, true}}));
    ASSERT_EQ(meldungen.Anfragen().size(), gefragt + 1);
    EXPECT_EQ(meldungen.Anfragen().back().text, QStringLiteral("Gaube wirklich löschen?"));
    EXPECT_EQ(meldungen.Anfragen().back().vorgabe, QMessageBox::No);
    EXPECT_EQ(meldungen.Anfragen().back().symbol, Meldung::Symbol::Frage);
    EXPECT_EQ(H().m_aGaube.size(), 1u);
    EXPECT_EQ(Gaubenflaechen(10000000), 8u);

    // "Fläche editieren" opens the attic ceiling the dormer ceiling joins.
    Befehl(popup, BefehlFlaecheEditieren, punkt);
    EXPECT_EQ(aufrufe, (std::vector<Aufruf>{{CMainFrame::Bauteildialog::Decke, 5000001}}));

    // Without an attic ceiling in the house the entry is greyed.
    aufrufe.clear();
    CDDeckeArray decken = H().m_aDecke;
    H().m_aDecke.RemoveAll();
    popup.eintraege.clear();
    Befehl(popup, BefehlFlaecheEditieren, punkt);
    ASSERT_EQ(popup.eintraege.size(), 1u);
    EXPECT_FALSE(popup.eintraege[0][0].aktiv);
    EXPECT_TRUE(aufrufe.empty());
    H().m_aDecke = decken;

    // "Gaube bearbeiten" shows the dormer's own lines; confirmed, it is
    // replaced under its number.
    Befehl(popup, BefehlGaubeBearbeiten, punkt);
    ASSERT_EQ(H().Phase, 16);
    ZeigePlan();
    const Gaubeneingabe& g = plan->Gaubenzustand();
    EXPECT_EQ(g.GaubenIndex, 0);
    EXPECT_NEAR(g.LinieLinks, 9.4, 1e-9);
    EXPECT_NEAR(g.LinieRechts, 10.6, 1e-9);
    EXPECT_TRUE(g.FremdeGauben.empty());
    EXPECT_GT(g.Dachgeschossmarke, 0);
    plan->grabFramebuffer().save(test::Ausgabedatei(QStringLiteral("zeva_gaube_bearbeiten.png")));
    meldungen.Antworte(QMessageBox::Yes);
    Rechtsklick2D();
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    EXPECT_EQ(H().m_aGaube[0].ID, 10000000);
    EXPECT_EQ(Gaubenflaechen(10000000), 8u) << "the old dormer's planes went with it";
    EXPECT_EQ(H().Phase, 15);

    // "Gaube löschen" answered Yes removes it with everything it had.
    ansicht->SetzeDrehung(90, 0);
    punkt = decke();
    Dok().SetModifiedFlag(false);
    const std::size_t waende = H().m_aWand.size();
    meldungen.Antworte(QMessageBox::Yes);
    Befehl(popup, BefehlGaubeLoeschen, punkt);
    EXPECT_TRUE(H().m_aGaube.empty());
    EXPECT_EQ(Gaubenflaechen(10000000), 0u);
    EXPECT_EQ(H().m_aWand.size(), waende - 3);
    EXPECT_TRUE(Dok().IsModified());
    EXPECT_EQ(H().ListeNeuAufbauen, 1);
}

// After "Gaube löschen" the figures of the left bar and every 3D view on show
// follow at once.
TEST_F(Gaubenbefehle, DeletingADormerRefreshesTheFiguresAndThePreview)
{
    WaehlePopup popup;
    GaubeAufVorderseite(popup);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    auto* geo = dynamic_cast<CGeoKGDlg*>(rahmen->GeoKGSeite());
    ASSERT_NE(geo, nullptr);
    rahmen->AktualisiereSeiten();
    const QString mitGaube = geo->Feld(1010)->Wert();

    vorschau = qobject_cast<C3DView*>(Vorschaufabrik::Erzeuge(Vorschaufabrik::Art::Ansicht3D, nullptr));
    ASSERT_NE(vorschau, nullptr);
    vorschau->resize(320, 240);
    vorschau->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vorschau));
    vorschau->grabFramebuffer();
    QCoreApplication::processEvents();
    test::Bildzaehler zaehler;
    vorschau->installEventFilter(&zaehler);

    ansicht->SetzeDrehung(0, 0);
    const Plane front = FindePlane(H(), 12000000);
    meldungen.Antworte(QMessageBox::Yes);
    Befehl(popup, BefehlGaubeLoeschen, Mitte(front));
    ASSERT_TRUE(H().m_aGaube.empty());
    // The left bar follows the change once the event loop has it again.
    QCoreApplication::processEvents();
    EXPECT_LT(geo->Feld(1010)->Wert().toDouble(), mitGaube.toDouble()) << "the envelope without the dormer";
    EXPECT_EQ(geo->Feld(1010)->Wert(), QString::number(std::floor(H().Huellflaeche())));
    // The main view paints the new list; the preview on show paints too.
    Bild();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(zaehler.bilder, 0) << "the preview is repainted without being asked";
    vorschau->removeEventFilter(&zaehler);
}

// Projects saved while a dormer was being drawn hold that step but neither
// the dormer in progress nor its roof face: they open at the 3D step with
// the dormers they hold, and are saved at it.
TEST_F(Gaubenbefehle, AProjectSavedWhileDrawingADormerOpensAtTheThreeDStep)
{
    WaehlePopup popup;
    for (const bool mitGaube : {false, true}) {
        SCOPED_TRACE(mitGaube ? "with a dormer" : "without dormers");
        if (mitGaube) {
            GaubeAufVorderseite(popup);
            ASSERT_EQ(H().m_aGaube.size(), 1u);
        }
        ASSERT_EQ(H().Phase, 15);
        ansicht->SetzeDrehung(0, 0);
        const QString name = mitGaube ? QStringLiteral("mit-gaube") : QStringLiteral("ohne-gaube");
        Bild().save(test::Ausgabedatei(QStringLiteral("gaubenschritt-%1-vorher.png").arg(name)));

        // As the earlier program wrote it, in the middle of a dormer.
        H().Phase = 16;
        const QString pfad = test::Datei(QStringLiteral("Gaubenschritt-%1.vza").arg(name));
        OptionenZeiger optionen = HausAnbindung::NeueOptionen();
        HausAnbindung::SpeichereProjekt(pfad.toStdString(), H(), *optionen);
        ASSERT_TRUE(test::LiesDatei(pfad).contains("<Phase>16</Phase>"));
        ASSERT_EQ(test::LiesDatei(pfad).contains("<GaubeArray Size=\"0\""), !mitGaube);
        H().Phase = 15;
        Dok().SetModifiedFlag(false);

        ASSERT_TRUE(Dok().OeffneDatei(pfad));
        QCoreApplication::processEvents();
        EXPECT_EQ(H().Phase, 15);
        ASSERT_EQ(H().m_aGaube.size(), mitGaube ? 1u : 0u);
        EXPECT_FALSE(Dok().IsModified());
        if (C2DView* p = qobject_cast<C2DView*>(rahmen->Ansicht2D())) {
            EXPECT_FALSE(p->isVisible()) << "no dormer step on the plan";
        }
        auto* assistent = qobject_cast<CEingabeAssistentDlg*>(rahmen->Eingabeassistent());
        ASSERT_NE(assistent, nullptr);
        EXPECT_EQ(assistent->windowTitle(), QStringLiteral("3D-Editiermodus"));
        ansicht->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
        ansicht->SetzeDrehung(0, 0);
        Bild().save(test::Ausgabedatei(QStringLiteral("gaubenschritt-%1-geoeffnet.png").arg(name)));
        rahmen->grab().save(test::Ausgabedatei(QStringLiteral("gaubenschritt-%1-rahmen.png").arg(name)));
        if (mitGaube) {
            const Plane front = FindePlane(H(), 12000000);
            ASSERT_EQ(front.GaubenID, 10000000);
            EXPECT_EQ(ansicht->Waehle(Pixel(Mitte(front)).toPoint()), 12000000) << "the dormer is shown";
        }

        const QString wieder = test::Datei(QStringLiteral("Wieder-%1.vza").arg(name));
        ASSERT_TRUE(Dok().OnSaveDocument(wieder));
        EXPECT_TRUE(test::LiesDatei(wieder).contains("<Phase>15</Phase>"));
    }
}

// The project's picture shows the house as it is saved: a dormer built
// after the first save is in the picture the next "Speichern" leaves beside
// the project.
TEST_F(Gaubenbefehle, SavingAfterADormerRendersTheProjectPictureAnew)
{
    WaehlePopup popup;
    ansicht->SetzeDrehung(0, 0);
    Bild();
    QTemporaryDir projekte;
    ASSERT_TRUE(projekte.isValid());
    const QString pfad = QDir(projekte.path()).filePath(QStringLiteral("Gaubenhaus.vza"));
    const std::string bild = QDir(projekte.path()).filePath(QStringLiteral("Gaubenhaus.jpg")).toStdString();
    ASSERT_TRUE(Dok().DoSave(pfad));
    const test::JpegBild ohne = test::LiesJpeg(bild);
    ASSERT_EQ(ohne.breite, 640);

    GaubeAufVorderseite(popup);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    ASSERT_EQ(H().Phase, 15);
    // The view as large as before, seen the same way.
    ansicht->resize(ohne.breite, ohne.hoehe);
    ansicht->SetzeDrehung(0, 0);
    Bild();
    ASSERT_TRUE(rahmen->OnFileSave());
    EXPECT_TRUE(meldungen.Texte().filter(QStringLiteral("Bild")).isEmpty()) << meldungen.Texte().join('|').toStdString();
    const test::JpegBild mit = test::LiesJpeg(bild);
    ASSERT_EQ(mit.breite, ohne.breite);
    ASSERT_EQ(mit.hoehe, ohne.hoehe);
    int anders = 0;
    for (int y = 0; y < mit.hoehe; ++y)
        for (int x = 0; x < mit.breite; ++x) {
            const test::JpegPixel a = ohne.Pixel(x, y);
            const test::JpegPixel b = mit.Pixel(x, y);
            anders += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    EXPECT_GT(anders, 50) << "the dormer is in the picture";
    for (const auto& [jpeg, name] : {std::pair{&ohne, "zeva_projektbild_ohne_gaube.png"},
                                     std::pair{&mit, "zeva_projektbild_mit_gaube.png"}})
        QImage(jpeg->rgb.data(), jpeg->breite, jpeg->hoehe, 3 * jpeg->breite, QImage::Format_RGB888)
            .save(test::Ausgabedatei(QString::fromLatin1(name)));
}

// A dormer built in the 3D step: the left bar shows at once the envelope the
// steps after show, the dormer's parts in and its footprint out of the face.
TEST_F(Gaubenbefehle, BuildingADormerShowsTheEnvelopeOfTheStepsAfter)
{
    WaehlePopup popup;
    auto* geo = dynamic_cast<CGeoKGDlg*>(rahmen->GeoKGSeite());
    ASSERT_NE(geo, nullptr);
    rahmen->AktualisiereSeiten();
    const QString ohneGaube = geo->Feld(1010)->Wert();
    GaubeAufVorderseite(popup);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    ASSERT_EQ(H().Phase, 15);
    const double imDreiD = H().Huellflaeche();
    const QString gezeigt = geo->Feld(1010)->Wert();
    EXPECT_NE(gezeigt, ohneGaube);
    while (H().Phase < 17)
        rahmen->NaechsterSchritt();
    ASSERT_EQ(H().Phase, 17);
    EXPECT_NEAR(H().Huellflaeche(), imDreiD, 1e-9);
    EXPECT_EQ(geo->Feld(1010)->Wert(), gezeigt);
}

// A window takes its area from the wall or roof face it sits in, so the
// envelope stays what it was. The tables keep their carrier's area until the
// heating step; the left bar and the areas page show the envelope of the
// steps after in the 3D step already, and the same in every step on.
TEST_F(FensterImDreiD, WindowsEnteredInTheThreeDViewLeaveTheEnvelopeOfEveryStep)
{
    WaehlePopup popup;
    rahmen->ZeigeSchritt();
    // 10 m × 8 m, one storey of 2,5 m, the ridge along the 10 m sides 3 m
    // up, the attic ceiling 1,5 m up: walls 36 × 2,5 = 90, floor 80, attic
    // ceiling 10 × 4 = 40, two roof faces of 10 m × 2,5 m up to the ceiling
    // (2 m across, 1,5 m up) = 50, two gables of (8 + 4) / 2 × 1,5 = 9 each.
    const double huelle = 90 + 80 + 40 + 50 + 2 * 9;
    ASSERT_NEAR(H().Huellflaeche(), huelle, 1e-9);
    ZeigenHuelle("278");

    ZweiFenster(popup);
    // The wall and the roof face keep their areas with the windows in them.
    ASSERT_NEAR(H().Huellflaeche(), huelle + 2 + 1.5, 1e-9);

    // A dormer begun (step 16) and declined (back to 15).
    Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
    ASSERT_EQ(H().Phase, 16);
    ZeigenHuelle("278");
    ZeigePlan();
    meldungen.Antworte(QMessageBox::No);
    Rechtsklick2D();
    ASSERT_EQ(H().Phase, 15);
    ASSERT_TRUE(H().m_aGaube.empty());
    ZeigenHuelle("278");
    rahmen->grab().save(test::Ausgabedatei(QStringLiteral("zeva_3d_fenster_rahmen.png")));
    rahmen->GeoKGSeite()->grab().save(test::Ausgabedatei(QStringLiteral("zeva_3d_fenster_linke_leiste.png")));
    ansicht->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    Bild().save(test::Ausgabedatei(QStringLiteral("zeva_3d_fenster_ansicht.png")));
    // What the component tables keep is untouched.
    EXPECT_NEAR(H().Huellflaeche(), huelle + 3.5, 1e-9);

    BisZumEnde(huelle, "278");
}

// Windows entered beside a dormer: while the dormer is edited (step 16) the
// left bar and the areas page show the envelope with the dormer's parts and
// without the windows counted twice, as at the steps after.
TEST_F(FensterImDreiD, WindowsBesideADormerLeaveTheEnvelopeOfEveryStep)
{
    WaehlePopup popup;
    GaubeAufVorderseite(popup);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    ASSERT_EQ(H().Phase, 15);
    const double mitGaube = H().Huellflaeche();
    const std::string huelle = LinkeLeiste();
    ASSERT_EQ(huelle, std::to_string(static_cast<int>(std::floor(mitGaube))));

    ZweiFenster(popup);
    // The tables keep their carriers' areas with the windows in them (the
    // roof face's with the dormer's footprint too).
    ASSERT_GT(H().Huellflaeche(), mitGaube + 2 + 1.5 - 1e-9);

    Befehl(popup, BefehlGaubeBearbeiten, Mitte(FindePlane(H(), 12000000)));
    ASSERT_EQ(H().Phase, 16);
    ASSERT_EQ(H().m_aGaube.size(), 1u);
    ZeigenHuelle(huelle);
    ZeigePlan();
    meldungen.Antworte(QMessageBox::Yes);
    Rechtsklick2D();
    ASSERT_EQ(H().Phase, 15);
    ZeigenHuelle(huelle);

    BisZumEnde(mitGaube, huelle);
}

// The dormer question comes while the plan still shows the dormer.
TEST_F(Gaubenbefehle, TheDormerQuestionComesOverTheVisiblePlan)
{
    WaehlePopup popup;
    ansicht->SetzeDrehung(0, 0);
    for (bool weiter : {true, false}) {
        Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
        ZeigePlan();
        struct Sichtpruefer final : Meldung::Beantworter {
            QPointer<C2DView> plan;
            std::vector<bool> sichtbar;
            QMessageBox::StandardButton Beantworte(const Meldung::Anfrage&) override
            {
                sichtbar.push_back(plan && plan->isVisible());
                return QMessageBox::No;
            }
        } pruefer;
        pruefer.plan = plan;
        Meldung::Beantworter* vorher = Meldung::SetzeBeantworter(&pruefer);
        if (weiter)
            rahmen->NaechsterSchritt();
        else
            rahmen->VorherigerSchritt();
        Meldung::SetzeBeantworter(vorher);
        ASSERT_EQ(pruefer.sichtbar.size(), 1u);
        EXPECT_TRUE(pruefer.sichtbar[0]) << (weiter ? "Weiter" : "Zurück");
        EXPECT_EQ(H().Phase, 15);
        EXPECT_TRUE(H().m_aGaube.empty());
    }
}

} // namespace
} // namespace zeva
