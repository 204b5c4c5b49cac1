#pragma once
// What the tests of the 3D view in the started program share: the house of
// two storeys and a roof in the 3D step, the chosen popup entries and print
// targets, and the dormer and window commands of the view.
#include "shell/RahmenTestHilfen.h"
#include "support/Ausgabedatei.h"

#include "geometry/C3DGenerator.h"
#include "geometry/DachTestHilfen.h"
#include "geometry/Gaubeneingabe.h"
#include "geometry/Plangeometrie.h"
#include "input/InstalliereBauteiltabellen.h"
#include "model/AltesDokumentBeispiel.h"
#include "model/Dokumentversion.h"
#include "model/Haus.h"
#include "model/PlaneID.h"
#include "results/CErgebnisView.h"
#include "results/CGeoKGDlg.h"
#include "results/CJpegBild.h"
#include "ui/CWertButton.h"
#include "results/JpegLesen.h"
#include "shell/Befehle.h"
#include "shell/HausAnbindung.h"
#include "shell/Vorschaufabrik.h"
#include "ui/MeldungsNotifier.h"
#include "ui/SteuerelementId.h"
#include "views/Ansicht3DRegeln.h"
#include "views/C2DView.h"
#include "views/C3DView.h"
#include "views/CEingabeAssistentDlg.h"
#include "views/PlaneditorFixture.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace zeva::dreidansicht {

using namespace ansicht3d;

// ----- the view in the started program ------------------------------------------------------

struct Aufruf {
    CMainFrame::Bauteildialog art;
    int id;
    bool operator==(const Aufruf&) const = default;
};

class WaehlePopup final : public C3DView::Popupwaehler {
public:
    WaehlePopup() { m_vorher = C3DView::SetzePopupwaehler(this); }
    ~WaehlePopup() override { C3DView::SetzePopupwaehler(m_vorher); }
    int Waehle(QWidget*, const QPoint&, const Popup& e) override
    {
        eintraege.push_back(e);
        return antwort;
    }
    int antwort = BefehlFlaecheEditieren;
    std::vector<Popup> eintraege;

private:
    C3DView::Popupwaehler* m_vorher;
};

class DruckAuf final : public C3DView::Druckwaehler {
public:
    DruckAuf() { m_vorher = C3DView::SetzeDruckwaehler(this); }
    ~DruckAuf() override { C3DView::SetzeDruckwaehler(m_vorher); }
    QPaintDevice* Waehle(QWidget*) override
    {
        ++gefragt;
        return geraet;
    }
    QPaintDevice* geraet = nullptr;
    int gefragt = 0;

private:
    C3DView::Druckwaehler* m_vorher;
};

// The editor stores outlines clockwise; the walls then face outwards.
inline Punkt2DArray Uhrzeigersinn(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

class DreiDAnsicht : public test::GestartetesProgramm {
protected:
    void VorDemStart() override
    {
        ASSERT_TRUE(ordner.isValid());
        vorherOrdner = QDir::currentPath();
        // The frame's start folder, where project pictures go.
        QDir::setCurrent(ordner.path());
    }
    void SetUp() override
    {
        test::GestartetesProgramm::SetUp();
        for (auto art : {CMainFrame::Bauteildialog::Boden, CMainFrame::Bauteildialog::Wand,
                         CMainFrame::Bauteildialog::Decke, CMainFrame::Bauteildialog::Flachdach,
                         CMainFrame::Bauteildialog::Steildach})
            rahmen->SetzeBauteildialogErzeuger(art, [this, art](CMainFrame& r) {
                aufrufe.push_back({art, r.AktuellesHaus().AktuelleTraegerID});
                auto* d = new QDialog(&r);
                QMetaObject::invokeMethod(d, &QDialog::reject, Qt::QueuedConnection);
                return d;
            });
        Giebelhaus(H());
        Erzeuge();
        H().Phase = 15;
        rahmen->ZeigeSchritt();
        ansicht = qobject_cast<C3DView*>(rahmen->Ansicht3D());
        ASSERT_NE(ansicht, nullptr) << "OpenGL is there under Xvfb";
        // The view on its own, 640 × 480 pixels.
        ansicht->setParent(nullptr);
        ansicht->resize(640, 480);
        ansicht->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
    }
    void TearDown() override
    {
        if (ansicht && !ansicht->parentWidget())
            delete ansicht.data();
        delete vorschau.data();
        test::GestartetesProgramm::TearDown();
        QDir::setCurrent(vorherOrdner);
    }

    zeva::Haus& H() const { return rahmen->AktuellesHaus(); }

    static void Giebelhaus(zeva::Haus& h)
    {
        test::GezeichnetesHaus(h);
        h.m_aZone[0].m_a2DGrundrissPunkte = Uhrzeigersinn(0, 0, 10, 8);
        h.Zonen = std::max(h.Zonen, 1);
    }
    void Erzeuge()
    {
        MeldungsNotifier notifier(rahmen);
        ASSERT_EQ(C3DGenerator(H(), notifier).Erzeuge3DFlaechen(), 1);
        H().ListeNeuAufbauen = 1;
    }
    void Neu()
    {
        H().ListeNeuAufbauen = 1;
        ansicht->update();
    }

    QImage Bild() const { return ansicht->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }

    // The view's matrices on the CPU: the pixel (logical, y down) of a house
    // point and its distance in front of the eye.
    QPointF Pixel(const Punkt3D& p, double* tiefe = nullptr) const
    {
        const Rahmung& r = ansicht->Rahmung();
        const double x = r.mitteX - p.x, y = p.y - r.mitteY, z = p.z - r.mitteX;
        const double a = ansicht->DrehungY() * M_PI / 180, b = ansicht->DrehungX() * M_PI / 180;
        const double x1 = std::cos(a) * x + std::sin(a) * z, z1 = -std::sin(a) * x + std::cos(a) * z;
        const double y2 = std::cos(b) * y - std::sin(b) * z1, z2 = std::sin(b) * y + std::cos(b) * z1 - ansicht->Augenabstand();
        const double f = 1 / std::tan(5 * M_PI / 180);
        const double w = ansicht->width(), h = ansicht->height();
        if (tiefe)
            *tiefe = -z2;
        return {(f * h / w * x1 / -z2 + 1) / 2 * w, (1 - f * y2 / -z2) / 2 * h};
    }
    QColor Farbe(const QImage& bild, const Punkt3D& p) const
    {
        const QPointF q = Pixel(p);
        return bild.pixelColor(static_cast<int>(q.x()), static_cast<int>(q.y()));
    }
    static void ErwarteFarbe(const QColor& c, int r, int g, int b, const char* was)
    {
        EXPECT_NEAR(c.red(), r, 1) << was;
        EXPECT_NEAR(c.green(), g, 1) << was;
        EXPECT_NEAR(c.blue(), b, 1) << was;
    }
    const Plane* Finde(const std::function<bool(const Plane&)>& wie) const
    {
        for (const Plane& p : H().m_aPlane)
            if (wie(p))
                return &p;
        return nullptr;
    }
    static Punkt3D Mitte(const Plane& p) { return (p.lo + p.ro + p.ru + p.lu) * 0.25; }
    static int Art(const Plane& p) { return ArtAusID(p.ID); }

    void Rechtsklick(QPoint p)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, ansicht->mapToGlobal(p));
        QApplication::sendEvent(ansicht, &e);
    }
    void Rechtsklick(const Punkt3D& p) { Rechtsklick(Pixel(p).toPoint()); }
    void Tippe(const char* text) { QTest::keyClicks(ansicht, QString::fromLatin1(text)); }
    void Taste(Qt::Key k) { QTest::keyClick(ansicht, k); }
    void Ziehe(QPoint von, QPoint nach, Qt::MouseButtons knoepfe = Qt::LeftButton,
               Qt::KeyboardModifiers tasten = Qt::NoModifier)
    {
        QMouseEvent druck(QEvent::MouseButtonPress, von, ansicht->mapToGlobal(von), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(ansicht, &druck);
        QMouseEvent zug(QEvent::MouseMove, nach, ansicht->mapToGlobal(nach), Qt::NoButton, knoepfe, tasten);
        QApplication::sendEvent(ansicht, &zug);
        QMouseEvent los(QEvent::MouseButtonRelease, nach, ansicht->mapToGlobal(nach), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(ansicht, &los);
    }
    // Pixels of the north arrow's blue (the window marks have red and green).
    static int Blau(const QImage& bild)
    {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb c = bild.pixel(x, y);
                n += qBlue(c) > 120 && qRed(c) < 30 && qGreen(c) < 30;
            }
        return n;
    }
    static bool IstWeiss(const QImage& bild)
    {
        for (int y = 0; y < bild.height(); y += 7)
            for (int x = 0; x < bild.width(); x += 7)
                if (bild.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    QTemporaryDir ordner;
    QString vorherOrdner;
    QPointer<C3DView> ansicht;
    QPointer<C3DView> vorschau;
    std::vector<Aufruf> aufrufe;
};

// ----- dormers: from the 3D view into step 16 and back -------------------------------------------

class Gaubenbefehle : public DreiDAnsicht {
protected:
    void TearDown() override
    {
        if (plan && !plan->parentWidget())
            delete plan.data();
        DreiDAnsicht::TearDown();
    }
    // A point of the front pitched-roof face (eaves at z 8, height 5; ridge
    // at z 4, height 8), left of where the dormers go.
    static Punkt3D AufVorderseite() { return Punkt3D(2, 5.375, 7.5); }
    int Vorderseite() const
    {
        const Plane* f = Finde([](const Plane& p) { return Art(p) == flaechenart::Steildach && p.lu.z == 8; });
        return f ? f->ID : -1;
    }
    // The 3D view shown and drawn, then the popup command on the point.
    void Befehl(WaehlePopup& popup, int befehl, const Punkt3D& punkt)
    {
        ansicht->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
        Bild();
        popup.antwort = befehl;
        Rechtsklick(punkt);
    }
    // The default dormer on the front face, placed and taken over.
    void GaubeAufVorderseite(WaehlePopup& popup)
    {
        ansicht->SetzeDrehung(0, 0);
        Befehl(popup, BefehlGaubePlazieren, AufVorderseite());
        ZeigePlan();
        meldungen.Antworte(QMessageBox::Yes);
        Rechtsklick2D();
    }
    // The plan editor of the frame on its own, 400 × 400 pixels (20 a metre).
    void ZeigePlan()
    {
        plan = qobject_cast<C2DView*>(rahmen->Ansicht2D());
        ASSERT_NE(plan, nullptr);
        if (plan->parentWidget())
            plan->setParent(nullptr);
        plan->resize(400, 400);
        plan->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plan));
    }
    QPoint PlanPixel(double x, double y) const
    {
        Punkt2D p(x, y);
        plan->ModellZuFenster(p);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
    QString Wert(int id) const
    {
        auto* assistent = qobject_cast<CEingabeAssistentDlg*>(rahmen->Eingabeassistent());
        return assistent ? assistent->Text(id) : QStringLiteral("?");
    }
    // A colour within one of the wanted near the plan point (lines may lie
    // on a pixel boundary).
    bool FarbeNahe(const QImage& bild, double x, double y, int r, int g, int b) const
    {
        const QPoint p = PlanPixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = bild.pixelColor(p.x() + dx, p.y() + dy);
                if (std::abs(c.red() - r) <= 1 && std::abs(c.green() - g) <= 1 && std::abs(c.blue() - b) <= 1)
                    return true;
            }
        return false;
    }
    void Rechtsklick2D() { QTest::mouseClick(plan, Qt::RightButton, {}, PlanPixel(3, 15)); }
    std::size_t Gaubenflaechen(int gaube) const
    {
        std::size_t n = 0;
        for (const Plane& p : H().m_aPlane)
            n += p.GaubenID == gaube;
        return n;
    }

    QPointer<C2DView> plan;
};

// ----- windows entered in the 3D view ---------------------------------------------------------

// The program's own component tables in place of the fixture's stand-ins:
// a right click on a wall or a roof face opens its table, and its window
// table takes the window.
class FensterImDreiD : public Gaubenbefehle {
protected:
    void SetUp() override
    {
        Gaubenbefehle::SetUp();
        if (HasFatalFailure())
            return;
        InstalliereBauteiltabellen(*rahmen);
        // The default window of the guided input, which a new window row
        // takes its glazing from.
        H().m_defaultFenster.kWertGlas = 2.8;
    }
    // One window of `flaeche` m² in row 1 of the table the surface at
    // `punkt` opens.
    void FensterIn(WaehlePopup& popup, const Punkt3D& punkt, const QString& flaeche)
    {
        const auto klicke = [](QDialog* d, int id) {
            if (auto* knopf = FindeId<QAbstractButton>(d, id))
                knopf->click();
        };
        bool eingetragen = false;
        test::BeiModalemDialog([&](QDialog* tabelle) {
            test::BeiModalemDialog([&](QDialog* fenster) {
                if (auto* feld = FindeId<QLineEdit>(fenster, 1082)) {
                    feld->setFocus(Qt::MouseFocusReason);
                    feld->selectAll();
                    QTest::keyClicks(feld, flaeche);
                    eingetragen = true;
                }
                klicke(fenster, 1);
            });
            klicke(tabelle, 1121);
            klicke(tabelle, 1);
        });
        Befehl(popup, BefehlFlaecheEditieren, punkt);
        ASSERT_TRUE(eingetragen);
    }
    // A window of 2 m² in the front storey wall and one of 1,5 m² in the
    // front roof face, left of where the dormers go.
    void ZweiFenster(WaehlePopup& popup)
    {
        ansicht->SetzeDrehung(0, 0);
        const Plane* wand =
            Finde([](const Plane& p) { return Art(p) == flaechenart::Geschosswand && p.lo.z == 8 && p.ro.z == 8; });
        ASSERT_NE(wand, nullptr);
        const Punkt3D wandmitte = Mitte(*wand);
        const std::size_t vorher = H().m_aFenster.size();
        FensterIn(popup, wandmitte, QStringLiteral("2"));
        FensterIn(popup, AufVorderseite(), QStringLiteral("1,5"));
        ASSERT_EQ(H().m_aFenster.size(), vorher + 2) << meldungen.Texte().join("|").toStdString();
        EXPECT_EQ(H().Phase, 15);
    }
    std::string LinkeLeiste() const
    {
        auto* geo = dynamic_cast<CGeoKGDlg*>(rahmen->GeoKGSeite());
        return geo ? geo->Feld(1010)->Wert().toStdString() : "?";
    }
    // The envelope row of the areas page as the frame writes it now, in
    // whole m² as the left bar shows it.
    std::string Flaechenseite() const
    {
        rahmen->Flaechenansicht(0);
        auto* seite = dynamic_cast<CErgebnisView*>(rahmen->AktiveAnsicht());
        std::string wert = "?";
        const std::regex muster("Hüllfläche des beheizten Gebäudevolumens:</td><td class=\"dataValue\">([^,<]*),");
        std::smatch treffer;
        if (seite && std::regex_search(seite->Seite(), treffer, muster))
            wert = treffer[1];
        rahmen->Flaechenansicht(ANSICHT_SCHLIESSEN);
        return wert;
    }
    // The left bar and the areas page show the envelope `huelle` in the step
    // the house stands in.
    void ZeigenHuelle(const std::string& huelle) const
    {
        EXPECT_EQ(LinkeLeiste(), huelle) << "left bar, step " << H().Phase;
        EXPECT_EQ(Flaechenseite(), huelle) << "areas page, step " << H().Phase;
    }
    // From step 15 on to the end of the input: the heating step stores the
    // envelope `netto`, and every step shows it as `huelle`.
    void BisZumEnde(double netto, const std::string& huelle)
    {
        ASSERT_EQ(H().Phase, 15);
        rahmen->NaechsterSchritt();
        ASSERT_EQ(H().Phase, 17);
        EXPECT_NEAR(H().Huellflaeche(), netto, 1e-9) << "the heating step takes the windows off";
        for (int schritt = 17; schritt <= 19; ++schritt) {
            ASSERT_EQ(H().Phase, schritt);
            ZeigenHuelle(huelle);
            if (schritt < 19)
                rahmen->NaechsterSchritt();
        }
    }
};

} // namespace zeva::dreidansicht
