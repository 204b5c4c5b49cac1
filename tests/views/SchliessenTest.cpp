// Every way of leaving keeps what the user drew or typed in the drawing
// steps and on the project page: the started program with the real plan
// editor, its panes and the 3D view under Xvfb, a project that reached the
// step by the steps or was opened at it, an entry made there, and then
// quit, window close, "Neu", "Öffnen" or Strg+S. One program serves all
// cases of a step, so that its frame and OpenGL context are made once.
#include "shell/RahmenTestHilfen.h"
#include "support/Ausgabedatei.h"

#include "geometry/C3DGenerator.h"
#include "geometry/DachTestHilfen.h"
#include "geometry/Gaubeneingabe.h"
#include "model/CDach.h"
#include "model/Haus.h"
#include "model/Notifier.h"
#include "model/PlaneID.h"
#include "shell/Befehle.h"
#include "shell/Schrittplatzhalter.h"
#include "ui/CHideBar.h"
#include "ui/MeldungsNotifier.h"
#include "ui/SteuerelementId.h"
#include "views/C2DView.h"
#include "views/CDacheingabeDlg.h"
#include "views/CHoehenangabenDlg.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace zeva {
namespace {

// Where the user made his entry.
enum class Schritt { Plan, Hoehen, Dach, Gaube, Fenster, Projekt };
// How the step was reached: by the steps from the one before (or after),
// or by opening a project that stood there.
enum class Erreicht { Schritte, Geoeffnet };
// How the user lets the project go, or keeps it with Strg+S.
enum class Weg { Beenden, Fenster, Neu, Oeffnen, Speichern };

struct Fall {
    Schritt schritt;
    Erreicht erreicht;
    Weg weg;
    // The windows: the user leaves while the window table the wall's table
    // opened is still up with his entry, not after its OK.
    bool dialogOffen = false;
    // The dormer: the user moves a line of the dormer the house has, with
    // "Gaube bearbeiten", instead of placing a new one.
    bool bearbeitet = false;
};

const char* Name(Schritt s)
{
    switch (s) {
    case Schritt::Plan: return "Plan";
    case Schritt::Hoehen: return "Hoehen";
    case Schritt::Dach: return "Dach";
    case Schritt::Gaube: return "Gaube";
    case Schritt::Fenster: return "Fenster";
    case Schritt::Projekt: return "Projekt";
    }
    return "";
}
const char* Name(Erreicht e)
{
    return e == Erreicht::Schritte ? "Schritte" : "Geoeffnet";
}
const char* Name(Weg w)
{
    switch (w) {
    case Weg::Beenden: return "Beenden";
    case Weg::Fenster: return "Fenster";
    case Weg::Neu: return "Neu";
    case Weg::Oeffnen: return "Oeffnen";
    case Weg::Speichern: return "Speichern";
    }
    return "";
}

// The step a case's project is stored at: the entry's step itself, or the
// step from which "Weiter >>" (or, for the heights, "<< Zurück") leads to
// it. The dormer is placed in the 3D editing, which leads to its step; the
// windows are entered in the 3D editing itself.
int GespeicherterSchritt(const Fall& f)
{
    const bool geoeffnet = f.erreicht == Erreicht::Geoeffnet;
    switch (f.schritt) {
    case Schritt::Plan: return geoeffnet ? 8 : 7;
    case Schritt::Hoehen: return geoeffnet ? 13 : 14;
    case Schritt::Dach: return geoeffnet ? 14 : 13;
    case Schritt::Gaube: return geoeffnet ? 15 : 14;
    case Schritt::Fenster: return geoeffnet ? 15 : 14;
    case Schritt::Projekt: return geoeffnet ? 18 : 17;
    }
    return 0;
}

// The width of the house's first dormer, where its front meets the roof.
std::string Gaubenbreite(const Haus& h)
{
    if (h.m_aGaube.empty())
        return "keine Gaube";
    const Plane& auflage = h.m_aGaube[0].m_Dachauflage;
    return std::to_string(std::lround((auflage.ru - auflage.lu).Betrag() * 100)) + " cm breit";
}

// What the file holds of the entry.
std::string Wert(const Haus& h, const Fall& f)
{
    if (f.schritt == Schritt::Gaube && f.bearbeitet)
        return std::to_string(h.m_aGaube.size()) + " Gauben, " + Gaubenbreite(h);
    switch (f.schritt) {
    case Schritt::Plan: return std::to_string(h.m_aZone[0].m_a2DGrundrissPunkte.size()) + " Punkte";
    case Schritt::Hoehen: return std::to_string(std::lround(h.m_aZone[0].Stockwerkshoehe * 100)) + " cm";
    case Schritt::Dach:
        return h.m_aDach.empty() ? "kein Dach" : std::to_string(std::lround(h.m_aDach[0].GetHoehe() * 100)) + " cm";
    case Schritt::Gaube: return std::to_string(h.m_aGaube.size()) + " Gauben";
    case Schritt::Fenster: {
        double flaeche = 0;
        for (const DFenster& fenster : h.m_aFenster)
            flaeche += fenster.Flaeche;
        return std::to_string(h.m_aFenster.size()) + " Fenster mit " + std::to_string(std::lround(flaeche * 100)) +
               " dm²";
    }
    case Schritt::Projekt: return h.Beschreibung;
    }
    return "";
}
// ... before and after the entry.
std::string Vorher(const Fall& f)
{
    if (f.schritt == Schritt::Gaube && f.bearbeitet)
        return "1 Gauben, 70 cm breit";
    switch (f.schritt) {
    case Schritt::Plan: return "0 Punkte";
    case Schritt::Hoehen: return "250 cm";
    case Schritt::Dach: return "300 cm";
    case Schritt::Gaube: return "0 Gauben";
    case Schritt::Fenster: return "0 Fenster mit 0 dm²";
    case Schritt::Projekt: return "Altbau";
    }
    return "";
}
std::string Nachher(const Fall& f)
{
    if (f.schritt == Schritt::Gaube && f.bearbeitet)
        return "1 Gauben, 129 cm breit";
    switch (f.schritt) {
    case Schritt::Plan: return "2 Punkte"; // the first corner and the one that follows the mouse
    case Schritt::Hoehen: return "280 cm";
    case Schritt::Dach: return "435 cm";
    case Schritt::Gaube: return "1 Gauben";
    case Schritt::Fenster: return "1 Fenster mit 200 dm²";
    case Schritt::Projekt: return "Haus am See";
    }
    return "";
}

class Schliessen : public test::GestartetesProgramm {
protected:
    Haus& H() const { return Dok().HausRef(); }

    // The drawn house with its surfaces (a pitched roof of 3 m, storeys of
    // 2,5 m), described as "Altbau", stored at `phase`; the plan step starts
    // without an outline.
    QString Gespeichert(const Fall& f)
    {
        Haus h;
        test::GezeichnetesHaus(h);
        h.m_aZone[0].Stockwerkshoehe = h.Stockwerkshoehe = 2.5;
        h.m_aZone[0].Dachhoehe = h.Dachhoehe = 3;
        h.m_aZone[0].Drempelhoehe = h.Drempelhoehe = 0;
        h.m_aZone[0].Dachgeschosshoehe = h.Dachgeschosshoehe = 2.5;
        h.Beschreibung = "Altbau";
        h.Baujahr = 1965;
        // The glazing a new window row of the window table starts from.
        h.m_defaultFenster.kWertGlas = 2.8;
        DHeizung& kessel = h.m_aHeizung[0];
        kessel.Name = "Kessel";
        kessel.Einzelheiz = 0;
        kessel.Nennwaermeleistung = 40;
        kessel.Jahresnutzungsgrad = 0.85;
        kessel.Bereitschaftszeit = 8760;
        kessel.Heizungsverteilung = "Zentralheizung (Wärmeerzeugung im Gebäude)";
        kessel.Verteilungsnutzungsgrad = 0.96;
        MeldungsNotifier notifier;
        EXPECT_EQ(C3DGenerator(h, notifier).Erzeuge3DFlaechen(), 1);
        if (f.schritt == Schritt::Gaube && f.bearbeitet) {
            // A dormer of the default lines on the front face, as a
            // confirmed "Gaube plazieren" builds it.
            std::optional<Plane> ebene;
            for (const DSteildach& d : h.m_aSteildach)
                if (!ebene)
                    ebene = DachflaecheFuerGaube(h, d.m_plane.ID);
            EXPECT_TRUE(ebene.has_value());
            if (ebene) {
                Gaubeneingabe gaube;
                gaube.Einrichten(h, *ebene, -1);
                gaube.Aktualisiere();
                EXPECT_EQ(gaube.Pruefe(), Gaubeneingabe::Pruefung::Zulaessig);
                gaube.Baue(h);
                h.ErzeugeBauteilnamen();
            }
        }
        const int phase = GespeicherterSchritt(f);
        if (f.schritt == Schritt::Plan) {
            h.m_aZone[0].m_a2DGrundrissPunkte = {};
            h.m_aZone[0].Geschlossen = 0;
            h.m_aDach.RemoveAll();
        }
        h.Phase = phase;
        const QString pfad = test::Datei(QStringLiteral("%1-%2-%3%4.vza")
                                             .arg(QString::fromLatin1(Name(f.schritt)),
                                                  QString::fromLatin1(Name(f.erreicht)),
                                                  QString::fromLatin1(Name(f.weg)),
                                                  f.dialogOffen  ? QStringLiteral("-offen")
                                                  : f.bearbeitet ? QStringLiteral("-bearbeitet")
                                                                 : QString()));
        HausAnbindung::SpeichereProjekt(pfad.toStdString(), h, rahmen->Optionen());
        return pfad;
    }

    HausZeiger AusDatei(const QString& pfad) const
    {
        StillerNotifier still;
        OptionenZeiger optionen = HausAnbindung::NeueOptionen();
        return HausAnbindung::OeffneProjekt(pfad.toStdString(), *optionen, still);
    }

    C2DView* Plan() const { return qobject_cast<C2DView*>(rahmen->Ansicht2D()); }
    QPoint PlanPixel(double x, double y) const
    {
        Punkt2D p(x, y);
        Plan()->ModellZuFenster(p);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }

    // The user types into a field of a window and leaves the focus there.
    void Tippe(QWidget* fenster, int id, const QString& text)
    {
        auto* feld = FindeId<QLineEdit>(fenster, id);
        ASSERT_NE(feld, nullptr) << id;
        feld->setFocus(Qt::MouseFocusReason);
        feld->selectAll();
        QTest::keyClicks(feld, text);
        QCoreApplication::processEvents();
        ASSERT_EQ(feld->text(), text);
    }

    // The case's step as the user reaches it.
    void Erreiche(const Fall& f)
    {
        switch (f.schritt) {
        case Schritt::Hoehen:
            if (f.erreicht == Erreicht::Schritte)
                rahmen->VorherigerSchritt();
            break;
        case Schritt::Plan:
        case Schritt::Dach:
        case Schritt::Gaube:
        case Schritt::Fenster:
        case Schritt::Projekt:
            if (f.erreicht == Erreicht::Schritte)
                rahmen->NaechsterSchritt();
            break;
        }
        QCoreApplication::processEvents();
    }

    // How the user lets the project go, or keeps it.
    void Verlasse(const Fall& f)
    {
        switch (f.weg) {
        case Weg::Beenden: rahmen->Befehl(ID_APP_EXIT); break;
        case Weg::Fenster: rahmen->close(); break;
        case Weg::Neu: rahmen->Befehl(ID_FILE_NEW); break;
        case Weg::Oeffnen: rahmen->Befehl(ID_FILE_OPEN); break;
        case Weg::Speichern: rahmen->Aktion(ID_FILE_SAVE)->trigger(); break;
        }
    }

    // A storey wall of the 3D view with its own record.
    int Geschosswand() const
    {
        for (const Plane& p : H().m_aPlane)
            if (ArtAusID(p.ID) == flaechenart::Geschosswand)
                for (const DWand& w : H().m_aWand)
                    if (w.m_plane.ID == p.ID)
                        return p.ID;
        return -1;
    }

    // The entry: a point of the outline, a storey height, a roof height, a
    // dormer placed on the front roof face, a window of 2 m² in a wall, a
    // description on the project page, which then goes away with the
    // minimised window and comes back. A case whose dialog stays open
    // leaves in it.
    void Eingabe(const Fall& f)
    {
        switch (f.schritt) {
        case Schritt::Plan: {
            ASSERT_EQ(H().Phase, 8);
            ASSERT_NE(Plan(), nullptr);
            ASSERT_TRUE(Plan()->isVisible());
            QTest::mouseClick(Plan(), Qt::LeftButton, {}, PlanPixel(2, 2));
            break;
        }
        case Schritt::Hoehen:
            ASSERT_EQ(H().Phase, 13);
            ASSERT_TRUE(rahmen->Hoehenangaben()->isVisible());
            Tippe(rahmen->Hoehenangaben(), CHoehenangabenDlg::IDC_GESCHOSSHOEHE, QStringLiteral("2,8"));
            break;
        case Schritt::Dach:
            ASSERT_EQ(H().Phase, 14);
            ASSERT_TRUE(rahmen->Dacheingabe()->isVisible());
            Tippe(rahmen->Dacheingabe(), CDacheingabeDlg::IDC_DACHHOEHE, QStringLiteral("4,35"));
            break;
        case Schritt::Gaube: {
            ASSERT_EQ(H().Phase, 15);
            if (f.bearbeitet) {
                // What the 3D view's "Gaube bearbeiten" on the dormer does,
                // then the dormer's right edge dragged a metre of the panel
                // to the right, as the user drags it.
                ASSERT_EQ(H().m_aGaube.size(), 1u);
                const std::optional<Plane> ebene = DachflaecheDerGaube(H(), 0);
                ASSERT_TRUE(ebene.has_value());
                H().Phase = 16;
                rahmen->ZeigeSchritt();
                Plan()->GaubeEinrichten(*ebene, 0);
                const Gaubeneingabe& g = Plan()->Gaubenzustand();
                ASSERT_TRUE(g.Offen());
                ASSERT_EQ(g.GaubenIndex, 0);
                const double rechts = g.LinieRechts;
                const double hoehe = (g.GaubenAnsicht[0].y + g.GaubenAnsicht[2].y) / 2;
                QTest::mousePress(Plan(), Qt::LeftButton, {}, PlanPixel(rechts, hoehe));
                const QPoint ziel = PlanPixel(rechts + 1, hoehe);
                QMouseEvent zug(QEvent::MouseMove, ziel, Plan()->mapToGlobal(ziel), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
                QApplication::sendEvent(Plan(), &zug);
                QTest::mouseRelease(Plan(), Qt::LeftButton, {}, ziel);
                ASSERT_GT(g.LinieRechts, rechts) << "the line moved";
                ASSERT_TRUE(g.Offen());
                break;
            }
            // What the 3D view's "Gaube plazieren" on the front face does.
            std::optional<Plane> ebene;
            for (const DSteildach& d : H().m_aSteildach)
                if (!ebene)
                    ebene = DachflaecheFuerGaube(H(), d.m_plane.ID);
            ASSERT_TRUE(ebene.has_value());
            H().Phase = 16;
            rahmen->ZeigeSchritt();
            Plan()->GaubeEinrichten(*ebene, -1);
            ASSERT_TRUE(Plan()->Gaubenzustand().Offen());
            break;
        }
        case Schritt::Fenster: {
            ASSERT_EQ(H().Phase, 15);
            ASSERT_TRUE(rahmen->Ansicht3D()->isVisible());
            const int wand = Geschosswand();
            ASSERT_GE(wand, 0);
            // The wall's table, its "Fenster" and the window table with the
            // area typed into its first row; both OK'd, or the leave comes
            // while the window table is up. A dialog the leave left open is
            // closed here, so that the case ends.
            bool getippt = false;
            test::BeiModalemDialog([&](QDialog* tabelle) {
                test::BeiModalemDialog([&](QDialog* fenster) {
                    auto* feld = FindeId<QLineEdit>(fenster, 1082);
                    if (feld) {
                        feld->setFocus(Qt::MouseFocusReason);
                        feld->selectAll();
                        QTest::keyClicks(feld, QStringLiteral("2"));
                        getippt = feld->text() == QStringLiteral("2");
                    }
                    if (f.dialogOffen) {
                        Verlasse(f);
                        if (fenster->isVisible()) {
                            ADD_FAILURE() << "the window table stays open after the project went";
                            fenster->reject();
                        }
                    } else {
                        FindeId<QAbstractButton>(fenster, 1)->click();
                    }
                });
                FindeId<QAbstractButton>(tabelle, 1121)->click();
                if (!f.dialogOffen)
                    FindeId<QAbstractButton>(tabelle, 1)->click();
                else if (tabelle->isVisible()) {
                    ADD_FAILURE() << "the wall's table stays open after the project went";
                    tabelle->reject();
                }
            });
            rahmen->BearbeiteWand(wand);
            ASSERT_TRUE(getippt);
            break;
        }
        case Schritt::Projekt: {
            ASSERT_EQ(H().Phase, 18);
            QDialog* seite = rahmen->Schrittpanel(Schrittplatzhalter::Panel::Projekt);
            ASSERT_NE(seite, nullptr);
            ASSERT_TRUE(seite->isVisible());
            Tippe(seite, 1122, QStringLiteral("Haus am See"));
            // Minimised and restored: the window system hides the page's
            // window with the frame and shows it again.
            seite->hide();
            rahmen->showMinimized();
            QCoreApplication::processEvents();
            rahmen->showNormal();
            seite->show();
            QCoreApplication::processEvents();
            ASSERT_EQ(FindeId<QLineEdit>(seite, 1122)->text(), QStringLiteral("Haus am See"))
                << "the page keeps what the user typed";
            break;
        }
        }
    }
};

// One program for the cases of each step: a step's ten cases share its
// frame, and each step is a CTest entry of its own.
class SchliessenImSchritt : public Schliessen, public ::testing::WithParamInterface<Schritt> {};

TEST_P(SchliessenImSchritt, EveryWayOfLeavingKeepsTheEntry)
{
    std::vector<Fall> faelle;
    for (Erreicht e : {Erreicht::Schritte, Erreicht::Geoeffnet})
        for (Weg w : {Weg::Beenden, Weg::Fenster, Weg::Neu, Weg::Oeffnen, Weg::Speichern}) {
            faelle.push_back({GetParam(), e, w});
            if (GetParam() == Schritt::Fenster)
                faelle.push_back({GetParam(), e, w, true});
            // An edited dormer is the user's as a new one, however the
            // step was reached: opened at it is enough.
            if (GetParam() == Schritt::Gaube && e == Erreicht::Geoeffnet)
                faelle.push_back({GetParam(), e, w, false, true});
        }
    const QString anderes = test::Datei(QStringLiteral("Anderes.vza"));
    test::SchreibeDatei(anderes, test::ProjektXml(QStringLiteral("Anderes"), 1).toUtf8());

    for (const Fall& f : faelle) {
        const std::string name = std::string(Name(f.schritt)) + "/" + Name(f.erreicht) + "/" + Name(f.weg) +
                                 (f.dialogOffen ? "/offen" : f.bearbeitet ? "/bearbeitet" : "");
        SCOPED_TRACE(name);
        const qsizetype schonGemeldet = meldungen.Texte().size();
        if (!rahmen->isVisible()) {
            rahmen->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen));
        }
        rahmen->RechterBalken()->show();
        const QString pfad = Gespeichert(f);
        ASSERT_TRUE(app->OpenDocumentFile(pfad));
        rahmen->RechterBalken()->show();
        ASSERT_EQ(H().Phase, GespeicherterSchritt(f));
        ASSERT_NO_FATAL_FAILURE(Erreiche(f));
        const bool gaubenbild = f.schritt == Schritt::Gaube && !f.bearbeitet && f.erreicht == Erreicht::Geoeffnet &&
                                f.weg == Weg::Speichern;
        test::SkriptDateiauswahl auswahl;
        auswahl.Antworte(anderes);
        if (f.dialogOffen) {
            // The leave comes in the entry, with the answer ready.
            if (f.weg != Weg::Speichern)
                meldungen.Antworte(QMessageBox::Yes);
            ASSERT_NO_FATAL_FAILURE(Eingabe(f));
        } else {
            ASSERT_NO_FATAL_FAILURE(Eingabe(f));
            if (gaubenbild)
                rahmen->grab().save(test::Ausgabedatei(QStringLiteral("zeva-gaubenschritt-vor-dem-speichern.png")));
            if (f.weg != Weg::Speichern)
                meldungen.Antworte(QMessageBox::Yes);
            Verlasse(f);
        }

        // One question, the save question, and no other message.
        QStringList erwartet;
        if (f.weg != Weg::Speichern)
            erwartet << QStringLiteral("Änderungen in %1 speichern?").arg(QFileInfo(pfad).fileName());
        EXPECT_EQ(meldungen.Texte().mid(schonGemeldet).join(QLatin1Char('|')).toStdString(),
                  erwartet.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(meldungen.Offen(), 0u);
        const HausZeiger gespeichert = AusDatei(pfad);
        EXPECT_EQ(Wert(*gespeichert, f), Nachher(f)) << "before: " << Vorher(f);
        if (f.schritt == Schritt::Gaube) {
            // The dormer built, the file holds the step that shows it.
            EXPECT_EQ(gespeichert->Phase, 15);
        }
        if (f.weg == Weg::Speichern) {
            EXPECT_FALSE(Dok().IsModified());
            EXPECT_EQ(Wert(H(), f), Nachher(f));
        }
        if (gaubenbild) {
            ASSERT_TRUE(app->OpenDocumentFile(anderes));
            ASSERT_TRUE(app->OpenDocumentFile(pfad));
            QCoreApplication::processEvents();
            EXPECT_EQ(H().m_aGaube.size(), 1u);
            rahmen->grab().save(test::Ausgabedatei(QStringLiteral("zeva-gaubenschritt-nach-dem-oeffnen.png")));
        }
    }
}

// A text the heights pane refused stays the user's entry: leaving its field
// gives the prompt, and so does the quit, whose question names the field as
// lost, also after the pane showed another field anew (the attic storey
// limited by the knee wall and the roof).
INSTANTIATE_TEST_SUITE_P(Plan, SchliessenImSchritt, ::testing::Values(Schritt::Plan));
INSTANTIATE_TEST_SUITE_P(Hoehen, SchliessenImSchritt, ::testing::Values(Schritt::Hoehen));
INSTANTIATE_TEST_SUITE_P(Dach, SchliessenImSchritt, ::testing::Values(Schritt::Dach));
INSTANTIATE_TEST_SUITE_P(Gaube, SchliessenImSchritt, ::testing::Values(Schritt::Gaube));
INSTANTIATE_TEST_SUITE_P(Fenster, SchliessenImSchritt, ::testing::Values(Schritt::Fenster));
INSTANTIATE_TEST_SUITE_P(Projekt, SchliessenImSchritt, ::testing::Values(Schritt::Projekt));

TEST_F(Schliessen, TheHeightsPaneNamesARefusedTextAtQuit)
{
    const QString pfad = Gespeichert({Schritt::Hoehen, Erreicht::Geoeffnet, Weg::Beenden});
    rahmen->RechterBalken()->show();
    ASSERT_TRUE(app->OpenDocumentFile(pfad));
    rahmen->RechterBalken()->show();
    QWidget* pane = rahmen->Hoehenangaben();
    ASSERT_TRUE(pane != nullptr && pane->isVisible());
    const QByteArray vorher = test::LiesDatei(pfad);

    ASSERT_NO_FATAL_FAILURE(Tippe(pane, CHoehenangabenDlg::IDC_DACHGESCHOSSHOEHE, QStringLiteral("9")));
    ASSERT_NO_FATAL_FAILURE(Tippe(pane, CHoehenangabenDlg::IDC_DREMPELHOEHE, QStringLiteral("abc")));
    meldungen.Antworte(QMessageBox::Ok);
    QFocusEvent aus(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(FindeId<QLineEdit>(pane, CHoehenangabenDlg::IDC_DREMPELHOEHE), &aus);
    QCoreApplication::processEvents();
    ASSERT_EQ(meldungen.Texte(), QStringList{QStringLiteral("Geben Sie eine Zahl ein.")});
    EXPECT_EQ(FindeId<QLineEdit>(pane, CHoehenangabenDlg::IDC_DACHGESCHOSSHOEHE)->text(), QStringLiteral("3"))
        << "the attic storey limited to knee wall and roof";

    meldungen.Antworte(QMessageBox::Ok);
    meldungen.Antworte(QMessageBox::No);
    rahmen->Befehl(ID_APP_EXIT);
    EXPECT_EQ(meldungen.Texte(),
              (QStringList{QStringLiteral("Geben Sie eine Zahl ein."), QStringLiteral("Geben Sie eine Zahl ein."),
                           QStringLiteral("Die Eingabe im Feld „Drempelhöhe“ der Seite „Höhenangaben“ kann nicht "
                                          "übernommen werden und geht verloren.\n\nÄnderungen in %1 speichern?")
                               .arg(QFileInfo(pfad).fileName())}));
    EXPECT_EQ(meldungen.Offen(), 0u);
    EXPECT_EQ(test::LiesDatei(pfad), vorher);
}

// A window table that refuses its entry when the quit comes while it is up
// gives its prompt; the question names the table, and the project goes
// without the entry, the tables closed before it.
TEST_F(Schliessen, AWindowTableRefusingItsEntryIsNamedAtQuit)
{
    const QString pfad = Gespeichert({Schritt::Fenster, Erreicht::Geoeffnet, Weg::Beenden});
    ASSERT_TRUE(app->OpenDocumentFile(pfad));
    ASSERT_EQ(H().Phase, 15);
    const QByteArray vorher = test::LiesDatei(pfad);
    const int wand = Geschosswand();
    ASSERT_GE(wand, 0);
    QPointer<QDialog> tabelle;
    QPointer<QDialog> fenster;
    test::BeiModalemDialog([&](QDialog* t) {
        tabelle = t;
        test::BeiModalemDialog([&](QDialog* f) {
            fenster = f;
            Tippe(f, 1082, QStringLiteral("abc"));
            meldungen.Antworte(QMessageBox::Ok);
            meldungen.Antworte(QMessageBox::No);
            rahmen->Befehl(ID_APP_EXIT);
            if (f->isVisible()) {
                ADD_FAILURE() << "the window table stays open after the project went";
                f->reject();
            }
        });
        FindeId<QAbstractButton>(t, 1121)->click();
        if (t->isVisible()) {
            ADD_FAILURE() << "the wall's table stays open after the project went";
            t->reject();
        }
    });
    EXPECT_EQ(rahmen->BearbeiteWand(wand), QDialog::Rejected);
    EXPECT_EQ(meldungen.Texte().join(QLatin1Char('|')).toStdString(),
              QStringLiteral("Geben Sie eine Zahl ein.|Die Eingaben der Seite „Eingabe Fenster“ können nicht "
                             "übernommen werden und gehen verloren.\n\nÄnderungen in %1 speichern?")
                  .arg(QFileInfo(pfad).fileName())
                  .toStdString());
    EXPECT_EQ(meldungen.Offen(), 0u);
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_EQ(test::LiesDatei(pfad), vorher);
    const Fall fensterfall{Schritt::Fenster, Erreicht::Geoeffnet, Weg::Beenden};
    EXPECT_EQ(Wert(H(), fensterfall), Vorher(fensterfall)) << "the wall's rows stayed out of the house";
}

// A page the user left with "<< Zurück" is no open page: what it held is
// not taken at quit, nor asked about.
TEST_F(Schliessen, APageLeftBackwardsTakesNothingAtQuit)
{
    const QString pfad = Gespeichert({Schritt::Projekt, Erreicht::Schritte, Weg::Beenden});
    ASSERT_TRUE(app->OpenDocumentFile(pfad));
    ASSERT_EQ(H().Phase, 17);
    QDialog* heizung = rahmen->Schrittpanel(Schrittplatzhalter::Panel::Heizung);
    ASSERT_TRUE(heizung != nullptr && heizung->isVisible());
    const QByteArray vorher = test::LiesDatei(pfad);
    ASSERT_NO_FATAL_FAILURE(Tippe(heizung, 1147, QStringLiteral("25")));
    QTest::mouseClick(FindeId<QPushButton>(heizung, 1282), Qt::LeftButton);
    ASSERT_LT(H().Phase, 17);
    ASSERT_FALSE(heizung->isVisible());

    rahmen->Befehl(ID_APP_EXIT);
    EXPECT_EQ(meldungen.Texte(), QStringList());
    EXPECT_FALSE(rahmen->isVisible());
    EXPECT_EQ(test::LiesDatei(pfad), vorher);
}

} // namespace
} // namespace zeva
