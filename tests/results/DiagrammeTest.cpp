// The drawn charts as the user meets them: the chart dialog with its energy
// flow, annual and monthly bars and its printed page, the bare Sankey window
// of the previews, and the Glaser diagram with its print.
#include "shell/RahmenTestHilfen.h"
#include "support/Ausgabedatei.h"
#include "support/PdfText.h"

#include "model/Energiebilanz.h"
#include "model/Haus.h"
#include "model/VariantenTestHaus.h"
#include "model/Zahlentext.h"
#include "results/CBedarfDlg.h"
#include "results/CEnergiebilanzDlg.h"
#include "results/Ergebnisseiten.h"
#include "results/ReportTestHilfen.h"
#include "results/CGlaser.h"
#include "results/CGlaserDlg.h"
#include "results/CSankeyDlg.h"
#include "results/Zeichenflaeche.h"
#include "shell/CAnsichtDlg.h"
#include "ui/SteuerelementId.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScreen>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace zeva {
namespace {

using diagramm::Bereich;
using diagramm::Ganz;

const QColor Weiss(255, 255, 255);

using test::Foto;

QString PdfText(const QString& datei, const QStringList& optionen = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), QStringList(optionen) << datei << QStringLiteral("-"));
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The y of the first word `wort` in the -bbox output (-1 when missing).
double BboxY(const QString& html, const QString& wort)
{
    const QRegularExpression muster(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>") +
                                    QRegularExpression::escape(wort) + QStringLiteral("</word>"));
    const QRegularExpressionMatch treffer = muster.match(html);
    return treffer.hasMatch() ? treffer.captured(1).toDouble() : -1;
}

// The started program with the reference house at the end of the input and
// one variant that insulates the wall.
class Diagramme : public test::GestartetesProgramm {
protected:
    void SetUp() override
    {
        test::GestartetesProgramm::SetUp();
        if (HasFatalFailure())
            return;
        test::ReferenzHausMitKessel(H());
        H().Beschreibung = "Referenzhaus";
        H().NeueVariante(true, rahmen->Optionen());
        H().m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("Außendämmung", 0.3, DSBauteilOpaque::Aussen);
        HausAnbindung::SetzePhase(H(), 19);
        rahmen->AktualisiereSeiten();
    }

    void TearDown() override
    {
        CBedarfDlg::SetzeGrafik({});
        test::GestartetesProgramm::TearDown();
    }

    Haus& H() const { return Dok().HausRef(); }

    // The chart drawn as the dialog of 800 × 600 draws it: the chart right
    // of the control column (area B), the legend in the column.
    static constexpr Bereich B{185, 0, 615, 600};
    static QImage Bild(CEnergiebilanzDlg& dlg, QStringList* texte = nullptr)
    {
        QImage bild(800, 600, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        Zeichenflaeche z(painter);
        z.SetzeTextprotokoll(texte);
        dlg.Zeichne(z, B, Bereich{0, 250, 150, 500}, false);
        return bild;
    }

    // The texts the Sankey window draws for the house into w × h (the
    // picture, when asked for, into `bild`).
    static QStringList Fenstertexte(const CSankeyDlg& fenster, const Haus& haus, int w, int h, QImage* bild = nullptr)
    {
        QImage leinwand(w, h, QImage::Format_RGB32);
        QPainter painter(&leinwand);
        Zeichenflaeche z(painter);
        QStringList texte;
        z.SetzeTextprotokoll(&texte);
        fenster.SankeyDiagramm(z, haus, w, h);
        painter.end();
        if (bild)
            *bild = leinwand;
        return texte;
    }

    template <class T = QWidget>
    static T* Element(QWidget* dlg, int id)
    {
        T* e = FindeId<T>(dlg, id);
        EXPECT_NE(e, nullptr) << id;
        return e;
    }
};

// The thickness of the band around (x, y): the distance between the
// outlines that bound the run of pixels that are not white.
int Lauf(const QImage& bild, int x, int y)
{
    auto farbig = [&](int yy) { return yy >= 0 && yy < bild.height() && QColor(bild.pixel(x, yy)) != Weiss; };
    int oben = y, unten = y;
    while (farbig(oben - 1))
        --oben;
    while (farbig(unten + 1))
        ++unten;
    return unten - oben;
}

TEST_F(Diagramme, SankeyFillsHouseSupplyAndLossesWithBandsProportionalToTheFlows)
{
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::Sankey);
    QStringList texte;
    const QImage bild = Bild(dlg, &texte);
    bild.save(test::Ausgabedatei(QStringLiteral("diagramme-sankey.png")));
    const Bereich b = B;
    const diagramm::Energiefluesse e = diagramm::Energiefluesse::Aus(BilanzDesZustands(H(), 0));
    const diagramm::Anteile a = diagramm::Anteile::Aus(e);
    ASSERT_TRUE(a.Zeichenbar);

    // The house shows grey where no band crosses it (its upper right part).
    EXPECT_EQ(QColor(bild.pixel(b.X(0.64), b.Y(0.3))), QColor(128, 128, 128));
    // Supply red where it enters, losses blue where they leave.
    EXPECT_EQ(QColor(bild.pixel(b.X(0.28) + 3, b.Y(0.777) - 3)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(bild.pixel(b.X(0.70), b.Y(0.25) - 3)), QColor(0, 0, 255));

    // Band widths at the entries: 2·k·H·share.
    const double k2 = 2 * diagramm::SankeyK * b.H;
    const diagramm::SankeyPolygone p = diagramm::SankeyEcken(b, a, e.Heizungsverlust > 0);
    const int xEin = b.X(0.277) + 3;
    EXPECT_NEAR(Lauf(bild, xEin, (p.Zufuhr[1].y + b.Y(0.777)) / 2), k2 * a.fH, 2) << "heating";
    EXPECT_NEAR(Lauf(bild, xEin, (p.Zufuhr[5].y + p.Zufuhr[7].y) / 2), k2 * a.fS, 2) << "solar";
    const int xAus = b.X(0.72);
    EXPECT_NEAR(Lauf(bild, xAus, (p.Verluste[9].y + p.Verluste[11].y) / 2), k2 * a.fWa, 2) << "walls";
    EXPECT_NEAR(Lauf(bild, xAus, (p.Verluste[15].y + p.Verluste[17].y) / 2), k2 * a.fWi, 2) << "windows";
    EXPECT_NEAR(Lauf(bild, xAus, (p.Verluste[21].y + p.Verluste[23].y) / 2), k2 * a.fV, 2) << "ventilation";
    EXPECT_NEAR(Lauf(bild, xAus, (p.Verluste[28].y + p.Verluste[30].y) / 2), k2 * a.fB, 2) << "floor";

    EXPECT_TRUE(texte.contains(QStringLiteral("ENERGIEZUFUHR")));
    // Every box shows its flow as the balance page shows the figure.
    const diagramm::SankeyTexte t = diagramm::SankeyTexte::Aus(e, a);
    for (const auto& [box, wert] : {std::pair{&t.Zufuhr, e.Zufuhr()}, std::pair{&t.Intern, e.Intern},
                                    std::pair{&t.Solar, e.Solar}, std::pair{&t.Heizenergie, e.Heizenergie},
                                    std::pair{&t.Verlust, e.Verlust()}, std::pair{&t.Dach, e.Dach},
                                    std::pair{&t.Waende, e.Waende}, std::pair{&t.Fenster, e.Fenster},
                                    std::pair{&t.Lueftung, e.Lueftung}, std::pair{&t.Boden, e.Boden}}) {
        EXPECT_EQ(*box, Werttext(wert));
        EXPECT_TRUE(texte.contains(QString::fromStdString(*box + " kWh/(m²a)"))) << *box;
    }
    // The area as the areas page shows it.
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Energiebezugsfläche : 100,00 m²")));
    EXPECT_FALSE(texte.contains(QString::fromUtf8("Jährliche Bilanz für den Bestand"))) << "only on paper";
}

// The Sankey of a variant with a new gas boiler in a house that loses much
// through its roof (a heated attic under an old ceiling): the roof band
// rises beside the heating's figures, and the share the boiler loses ("2,7
// %" or so) stands beside the band, not under it.
TEST_F(Diagramme, TheSankeyOfAGasVariantShowsTheHeatingsShareClearOfTheBands)
{
    H().m_aDecke[0].kWert = 2.2;
    H().m_aDecke[0].Flaeche = 90;
    DHeizung gas = test::ReferenzKessel();
    gas.Name = "Gas-Brennwertkessel";
    gas.Brennstoff = BrennstoffGas;
    gas.Abgasverlust = 0.02;
    gas.Bereitschaftsverlust = 0.005;
    H().m_aHeizung[1] = gas;
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 1, CEnergiebilanzDlg::Sankey);
    QStringList texte;
    const QImage bild = Bild(dlg, &texte);
    bild.save(test::Ausgabedatei(QStringLiteral("diagramme-sankey-gasvariante.png")));
    const diagramm::Energiefluesse e = diagramm::Energiefluesse::Aus(BilanzDesZustands(H(), 1));
    const diagramm::Anteile a = diagramm::Anteile::Aus(e);
    ASSERT_GT(e.Heizungsverlust, 0);
    ASSERT_LT(0.25 - 2 * diagramm::SankeyK * a.fR, 0.197) << "the roof band rises beside the boxes";
    const diagramm::SankeyTexte t = diagramm::SankeyTexte::Aus(e, a);
    EXPECT_TRUE(texte.contains(QString::fromStdString(t.fQ + " %")));
    EXPECT_TRUE(texte.contains(QString::fromStdString(t.Heizungsverlust + " kWh/(m²a)")));
    // The share's usual place, under the value's right end, lies in the
    // roof band here.
    int imBand = 0;
    for (int x = B.X(0.520); x < B.X(0.591); ++x)
        for (int y = B.Y(0.149); y < B.Y(0.197); ++y)
            imBand += QColor(bild.pixel(x, y)) == QColor(0, 0, 255);
    EXPECT_GT(imBand, 0);
    // The boxes stand where the band leaves room, drawn whole, and no
    // pixel of a band lies inside them (the text's edges may be any grey).
    const diagramm::Heizverlustbeschriftung h = diagramm::SankeyHeizverlust(B, a);
    for (const diagramm::Wertkasten& k : {h.wert, h.anteil}) {
        for (int x = k.x1 + 1; x < k.x2; ++x) {
            EXPECT_EQ(QColor(bild.pixel(x, k.y1)), QColor(Qt::black)) << x;
            EXPECT_EQ(QColor(bild.pixel(x, k.y2)), QColor(Qt::black)) << x;
        }
        int blau = 0;
        for (int x = k.x1 + 1; x < k.x2; ++x)
            for (int y = k.y1 + 1; y < k.y2; ++y) {
                const QColor c(bild.pixel(x, y));
                blau += c == QColor(0, 0, 255) || c == QColor(255, 0, 0);
            }
        EXPECT_EQ(blau, 0) << "box at " << k.x1 << ", " << k.y1;
    }
}

// The annual balance (WSVO´95) counts the ceiling under an unheated roof
// space with the roofs; its page names that row "Dach/Decke", and every
// chart names its roof band or segment as the page does, the chart dialog
// in each of its kinds and the bare Sankey window of the previews.
TEST_F(Diagramme, TheRoofOfEveryChartNamesTheCeilingItHoldsAsTheAnnualPageDoes)
{
    H().Berechnungsverfahren = BerechnungWSVO95;
    test::AntwortNotifier notifier;
    H().BerechneBedarf(0, notifier);
    const DBedarf& d = H().m_aBedarf[0];
    ASSERT_GT(d.Deckesumme, 0) << "the reference house has a ceiling that loses heat";
    const std::string seite = Bilanzseite(d, BerechnungWSVO95, 0, true, H().Energiebezugsflaeche);
    const std::string zeile = "<td class=\"dataName\">Transmissionswärmeverluste Dach/Decke</td><td class=\"dataValue\">" +
                              Werttext(d.Flachdachsumme + d.Steildachsumme + d.Deckesumme) + "</td>";
    EXPECT_NE(seite.find(zeile), std::string::npos) << seite;
    EXPECT_EQ(seite.find("Transmissionswärmeverluste Dach<"), std::string::npos);

    const QString name = QString::fromUtf8(DachUndDecke.data(), static_cast<qsizetype>(DachUndDecke.size()));
    // The annual balance has no months: that chart says so instead.
    for (const int art : {CEnergiebilanzDlg::Sankey, CEnergiebilanzDlg::BalkenJaehrlich}) {
        SCOPED_TRACE(art);
        CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, art);
        QStringList texte;
        Bild(dlg, &texte).save(test::Ausgabedatei(QStringLiteral("diagramme-wsvo-%1.png").arg(art)));
        EXPECT_TRUE(texte.contains(name)) << texte.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Dach")));
    }

    CSankeyDlg fenster;
    fenster.SetzeHaus(std::make_shared<const Haus>(H()));
    fenster.resize(260, 200);
    Foto(&fenster, QStringLiteral("diagramme-wsvo-sankeyfenster.png"));
    QImage bild(260, 200, QImage::Format_RGB32);
    QPainter painter(&bild);
    Zeichenflaeche z(painter);
    QStringList texte;
    z.SetzeTextprotokoll(&texte);
    fenster.SankeyDiagramm(z, H(), 260, 200);
    // So narrow a window breaks the name after its "/", the two lines one
    // after the other.
    EXPECT_TRUE(texte.join(QString()).contains(name)) << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Dach")));
    texte.clear();
    fenster.SankeyDiagramm(z, H(), 800, 300); // room beside the roof band
    EXPECT_TRUE(texte.contains(name)) << texte.join(QLatin1Char('|')).toStdString();
}

int ErstesFarbiges(const QImage& bild, int x, int y0, int y1, int schritt);

// The number of pixels of colour c in the chart's area.
int Pixel(const QImage& bild, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = CEnergiebilanzDlg::Spaltenbreite; x < bild.width(); ++x)
            n += QColor(bild.pixel(x, y)) == c;
    return n;
}

// Every way to a chart, under each method, as the user meets it: the energy
// flow shows the figures of the method's balance page and no flow below 0;
// under WSVO´95 gains and heat demand make up the 0,9 of the losses the
// ordinance counts, and the tenth it does not count comes in beside them,
// named, so that the annual bars of losses and of what comes in end
// together. The annual balance has no months: its monthly bars, and their
// "Drucken", say so instead of drawing. The Sankey window of the previews
// draws the same flow.
TEST_F(Diagramme, EveryChartShowsTheBalanceOfItsMethod)
{
    const QColor blass(255, 170, 170);
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95}) {
        SCOPED_TRACE(verfahren);
        const bool jaehrlich = verfahren == BerechnungWSVO95;
        H().Berechnungsverfahren = verfahren;
        test::AntwortNotifier notifier;
        H().BerechneBedarf(0, notifier);
        const std::map<std::string, std::string> seite =
            test::Datenzeilen(Bilanzseite(H().m_aBedarf[0], verfahren, 0, H().EndenergieBerechenbar(0)));
        const auto zeile = [&](const char* name) {
            const auto it = seite.find(name);
            EXPECT_NE(it, seite.end()) << name;
            return it == seite.end() ? QString() : QString::fromStdString(it->second + " kWh/(m²a)");
        };

        CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::Sankey);
        dlg.show();
        QApplication::processEvents();
        Foto(&dlg, QStringLiteral("diagramme-verfahren%1-dialog.png").arg(verfahren));
        QStringList texte;
        const QImage sankey = Bild(dlg, &texte);
        sankey.save(test::Ausgabedatei(QStringLiteral("diagramme-verfahren%1-sankey.png").arg(verfahren)));
        for (const QString& t : texte)
            EXPECT_FALSE(t.endsWith(QString::fromUtf8(" kWh/(m²a)")) && t.startsWith(QLatin1Char('-')))
                << "a flow below 0: " << t.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("*Anmerkung:")));
        if (jaehrlich) {
            for (const char* z : {"Nutzbare interne Wärmegewinne", "Nutzbare solare Wärmegewinne", "Heizwärmebedarf",
                                  "Transmissionswärmeverluste Dach/Decke", "Transmissionswärmeverluste Wand",
                                  "Transmissionswärmeverluste Fenster", "Lüftungswärmeverluste",
                                  "Transmissionswärmeverluste Boden", "davon angerechnet (× 0,9)",
                                  "Summe der Wärmeverluste"})
                EXPECT_TRUE(texte.contains(zeile(z))) << z << " " << texte.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(texte.contains(QString::fromUtf8("Heizwärmebedarf")));
            EXPECT_TRUE(texte.contains(QStringLiteral("nicht angerechnet")));
            EXPECT_GT(Pixel(sankey, blass), 100) << "the tenth's band";
        } else {
            for (const char* z : {"Nutzbare interne Gewinne", "Nutzbare solare Gewinne", "Heizenergiebedarf",
                                  "Wärmeverluste Wand", "Wärmeverluste Fenster", "Lüftungsverluste",
                                  "Wärmeverluste Boden", "Verluste im Heizungssystem"})
                EXPECT_TRUE(texte.contains(zeile(z))) << z << " " << texte.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("Heizenergiebedarf")));
            EXPECT_FALSE(texte.contains(QStringLiteral("nicht angerechnet")));
            EXPECT_EQ(Pixel(sankey, blass), 0);
        }

        // On paper the same figures and names.
        {
            QTemporaryDir ordner;
            const QString datei = ordner.filePath(QStringLiteral("sankey.pdf"));
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            dlg.Drucke(drucker);
            const QString text = PdfText(datei);
            EXPECT_EQ(text.contains(QStringLiteral("nicht angerechnet")), jaehrlich);
            EXPECT_TRUE(text.contains(QString::fromUtf8(jaehrlich ? "Heizwärmebedarf" : "Heizenergiebedarf")));
            EXPECT_TRUE(text.contains(zeile(jaehrlich ? "Summe der Wärmeverluste" : "Heizenergiebedarf")))
                << text.toStdString();
            QFile::copy(datei, test::Ausgabedatei(QStringLiteral("diagramme-verfahren%1-sankey.pdf").arg(verfahren)));
        }

        // The annual bars: what comes in as high as what goes out.
        dlg.OnDarstellungsart(1298);
        texte.clear();
        const QImage jahr = Bild(dlg, &texte);
        jahr.save(test::Ausgabedatei(QStringLiteral("diagramme-verfahren%1-jahr.png").arg(verfahren)));
        const Bereich b = B;
        const int xV = (b.X(0.1654) + b.X(0.4769)) / 2, xG = (b.X(0.5846) + b.X(0.9)) / 2;
        const int yV = ErstesFarbiges(jahr, xV, b.Y(0.1607) + 1, b.Y(0.9375), 1);
        ASSERT_GT(yV, b.Y(0.1607));
        EXPECT_EQ(ErstesFarbiges(jahr, xG, b.Y(0.1607) + 1, b.Y(0.9375), 1), yV);
        EXPECT_EQ(texte.contains(QStringLiteral("nicht")) || texte.contains(QStringLiteral("nicht angerechnet")),
                  jaehrlich)
            << "the legend names the tenth";
        EXPECT_EQ(Pixel(jahr, blass) > 0, jaehrlich);

        // The monthly bars.
        dlg.OnDarstellungsart(1299);
        texte.clear();
        const QImage monat = Bild(dlg, &texte);
        monat.save(test::Ausgabedatei(QStringLiteral("diagramme-verfahren%1-monat.png").arg(verfahren)));
        const QString alle = texte.join(QLatin1Char(' '));
        EXPECT_EQ(alle.contains(QStringLiteral("nur das ganze Jahr bilanziert")), jaehrlich) << alle.toStdString();
        EXPECT_EQ(texte.contains(QStringLiteral("JAN")), !jaehrlich);
        EXPECT_EQ(Pixel(monat, QColor(0, 0, 255)) > 0, !jaehrlich) << "no bar where there are no months";
        {
            test::SkriptDrucker drucker;
            QTemporaryDir ordner;
            drucker.pdf = ordner.filePath(QStringLiteral("monat.pdf"));
            const qsizetype vorher = meldungen.Texte().size();
            if (jaehrlich)
                meldungen.Antworte(QMessageBox::Ok);
            Element<QAbstractButton>(&dlg, 1016)->click();
            EXPECT_EQ(drucker.gefragt, jaehrlich ? 0 : 1) << "no printer asked for what cannot be drawn";
            const QStringList neu = meldungen.Texte().mid(vorher);
            if (jaehrlich) {
                ASSERT_EQ(neu.size(), 1);
                EXPECT_TRUE(neu[0].contains(QStringLiteral("nur das ganze Jahr bilanziert")));
                EXPECT_TRUE(neu[0].contains(QStringLiteral("Es gibt nichts zu drucken.")));
            } else {
                EXPECT_TRUE(neu.isEmpty());
            }
        }
        dlg.hide();

        // The Sankey window of the previews draws the same flow.
        CSankeyDlg fenster;
        fenster.SetzeHaus(std::make_shared<const Haus>(H()));
        fenster.resize(260, 200);
        Foto(&fenster, QStringLiteral("diagramme-verfahren%1-sankeyfenster.png").arg(verfahren));
        QImage klein;
        texte = Fenstertexte(fenster, H(), 260, 200, &klein);
        EXPECT_TRUE(texte.contains(QString::fromUtf8(jaehrlich ? "wärme-" : "energie-")));
        EXPECT_EQ(texte.contains(QStringLiteral("nicht angerechnet")), jaehrlich);
        int blassImFenster = 0;
        for (int y = 0; y < klein.height(); ++y)
            for (int x = 0; x < klein.width(); ++x)
                blassImFenster += QColor(klein.pixel(x, y)) == blass;
        EXPECT_EQ(blassImFenster > 0, jaehrlich);
    }
}

// A chart that cannot be drawn for its balance says why, on every way to
// it: a heating that gives no fuel figure (the page shows "–"), in the chart
// dialog's every kind, its "Drucken" and the Sankey window; no negative
// heating energy is drawn.
TEST_F(Diagramme, AChartThatCannotBeDrawnSaysWhy)
{
    DHeizung ohne; // as a document without a heating record has it
    H().m_aHeizung[0] = ohne;
    test::AntwortNotifier notifier;
    H().BerechneBedarf(0, notifier);
    ASSERT_FALSE(H().EndenergieBerechenbar(0));
    const QString grund = QStringLiteral("ergibt keinen Heizenergiebedarf");
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::Sankey);
    for (const int art : {1297, 1298, 1299}) {
        SCOPED_TRACE(art);
        dlg.OnDarstellungsart(art);
        QStringList texte;
        const QImage bild = Bild(dlg, &texte);
        bild.save(test::Ausgabedatei(QStringLiteral("diagramme-ohneheizung-%1.png").arg(art)));
        EXPECT_TRUE(texte.join(QLatin1Char(' ')).contains(grund)) << texte.join(QLatin1Char('|')).toStdString();
        for (const QColor& c : {QColor(255, 0, 0), QColor(0, 0, 255), QColor(128, 0, 0)})
            EXPECT_EQ(Pixel(bild, c), 0) << "nothing drawn";
        test::SkriptDrucker drucker;
        meldungen.Antworte(QMessageBox::Ok);
        Element<QAbstractButton>(&dlg, 1016)->click();
        EXPECT_EQ(drucker.gefragt, 0);
        ASSERT_FALSE(meldungen.Texte().isEmpty());
        EXPECT_TRUE(meldungen.Texte().last().contains(grund));
    }
    CSankeyDlg fenster;
    fenster.SetzeHaus(std::make_shared<const Haus>(H()));
    const QStringList texte = Fenstertexte(fenster, H(), 260, 200);
    EXPECT_TRUE(texte.join(QLatin1Char(' ')).contains(grund)) << texte.join(QLatin1Char('|')).toStdString();
    fenster.resize(260, 200);
    Foto(&fenster, QStringLiteral("diagramme-ohneheizung-sankeyfenster.png"));
}

TEST_F(Diagramme, AnnualBarsStackTheModelsValues)
{
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
    QStringList texte;
    const QImage bild = Bild(dlg, &texte);
    bild.save(test::Ausgabedatei(QStringLiteral("diagramme-jahr.png")));
    const Bereich b = B;
    const DBedarf& d = H().m_aBedarf[0];
    double m = 0;
    for (const DBedarf& s : {H().m_aBedarf[0], H().m_aBedarf[1]}) {
        m = std::max({m,
                      s.Fensterverlustsumme + s.Bodensumme + s.Wandsumme + s.Deckesumme + s.Steildachsumme +
                          s.Flachdachsumme + s.Lueftung + s.Heizungsverlust,
                      s.Fenstergewinnnutzbarsumme + s.PersonenNutzbar + s.ElektrizitaetNutzbar +
                          s.Brennstoffenergiebedarf});
    }
    const long j = diagramm::Achsenmaximum(m);
    ASSERT_GT(j, 0);
    const int yB = b.Y(0.9375), yT = b.Y(0.1607);
    const double massstab = static_cast<double>(yB - yT) / j;
    ASSERT_GT(d.Heizungsverlust, 0);

    struct Segment {
        double wert;
        QColor farbe;
    };
    // Each segment ends at the running sum of the values below and its own,
    // its distance from the base truncated.
    auto pruefe = [&](int x, std::initializer_list<Segment> segmente, const char* was) {
        int y = yB;
        double summe = 0;
        for (const Segment& s : segmente) {
            summe += s.wert;
            const int y2 = yB - Ganz(summe * massstab);
            if (y - y2 > 3) {
                EXPECT_EQ(QColor(bild.pixel(x, (y + y2) / 2)), s.farbe)
                    << was << " segment of colour " << s.farbe.name().toStdString();
            }
            y = y2;
        }
        // Above the stack the area is white again.
        EXPECT_EQ(QColor(bild.pixel(x, y - 2)), Weiss) << was;
    };
    pruefe((b.X(0.1654) + b.X(0.4769)) / 2,
           {{d.Flachdachsumme + d.Steildachsumme + d.Deckesumme, QColor(0, 255, 0)},
            {d.Wandsumme, Weiss},
            {d.Fensterverlustsumme, QColor(255, 255, 0)},
            {d.Bodensumme, QColor(125, 125, 125)},
            {d.Heizungsverlust, QColor(255, 0, 0)},
            {d.Lueftung, QColor(0, 0, 255)}},
           "losses");
    pruefe((b.X(0.5846) + b.X(0.9)) / 2,
           {{d.ElektrizitaetNutzbar + d.PersonenNutzbar, QColor(0, 128, 128)},
            {d.Fenstergewinnnutzbarsumme, QColor(255, 128, 0)},
            {d.Brennstoffenergiebedarf, QColor(128, 0, 0)}},
           "gains");
    EXPECT_TRUE(texte.contains(QString::number(j)));
    EXPECT_TRUE(texte.contains(QString::number(j / 2)));
    EXPECT_FALSE(texte.contains(QStringLiteral("Bestand")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Anmerkung:")));
    // Between the comparison's bars of one state there is no gap here.
    EXPECT_NE(QColor(bild.pixel(b.X(0.32), yB - 3)), Weiss);

    // The comparison: four bars with their captions.
    dlg.OnZustand(1003);
    texte.clear();
    const QImage vergleich = Bild(dlg, &texte);
    vergleich.save(test::Ausgabedatei(QStringLiteral("diagramme-vergleich.png")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Bestand")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Sanierung 1")));
    for (double x : {0.2346, 0.4077, 0.6538, 0.8308})
        EXPECT_NE(QColor(vergleich.pixel(b.X(x), yB - 3)), Weiss) << x;
    EXPECT_EQ(QColor(vergleich.pixel(b.X(0.32), yB - 3)), Weiss);
}

// The first coloured pixel of column x from y0 on, walking by `schritt`
// (1 down, -1 up); -1 when none comes before y1.
int ErstesFarbiges(const QImage& bild, int x, int y0, int y1, int schritt)
{
    for (int y = y0; y != y1; y += schritt)
        if (QColor(bild.pixel(x, y)) != Weiss)
            return y;
    return -1;
}

// What the house loses is what the heating and the gains bring in: the two
// bars of one balance end at the same height, however many parts each has,
// on screen and on paper, in the annual and the monthly chart.
TEST_F(Diagramme, TheLossAndGainBarsOfABalanceEndAtTheSameHeight)
{
    struct Balken {
        double links, rechts;
    };
    // The annual chart: each state's loss bar beside its gain bar.
    const auto jahr = [](const QImage& bild, const Bereich& b, int y0, int y1,
                         std::initializer_list<std::pair<Balken, Balken>> paare, const char* was) {
        for (const auto& [verlust, gewinn] : paare) {
            const int xV = (b.X(verlust.links) + b.X(verlust.rechts)) / 2;
            const int xG = (b.X(gewinn.links) + b.X(gewinn.rechts)) / 2;
            const int yV = ErstesFarbiges(bild, xV, y0, y1, 1);
            const int yG = ErstesFarbiges(bild, xG, y0, y1, 1);
            ASSERT_GT(yV, y0) << was;
            EXPECT_EQ(yV, yG) << was << " at " << verlust.links;
        }
    };
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 1, CEnergiebilanzDlg::BalkenJaehrlich);
    const Bereich b = B;
    const std::pair<Balken, Balken> einzeln{{0.1654, 0.4769}, {0.5846, 0.9}};
    const std::pair<Balken, Balken> bestand{{0.1654, 0.3038}, {0.3385, 0.4769}};
    const std::pair<Balken, Balken> variante{{0.5846, 0.7231}, {0.7615, 0.9}};
    for (const int zustand : {1285, 1002}) {
        dlg.OnZustand(zustand);
        const QImage bild = Bild(dlg);
        ASSERT_GT(H().m_aBedarf[static_cast<std::size_t>(zustand == 1285 ? 0 : 1)].Heizungsverlust, 0);
        jahr(bild, b, b.Y(0.1607) + 1, b.Y(0.9375), {einzeln}, zustand == 1285 ? "Ist-Zustand" : "Sanierung");
    }
    dlg.OnZustand(1003);
    jahr(Bild(dlg), b, b.Y(0.1607) + 1, b.Y(0.9375), {bestand, variante}, "Vergleich");

    // On paper (tenths of a millimetre, y up), as the page lays the chart
    // out: one device pixel per unit, and shrunk as on a page on its side.
    for (const double f : {1.0, 0.7}) {
        QImage papier(2200, 2800, QImage::Format_RGB32);
        papier.fill(Qt::white);
        {
            QPainter painter(&papier);
            Zeichenflaeche z(painter, 254 * f, 254 * f);
            dlg.Zeichne(z, Bereich{100, -400, 1850, -1500}, Bereich{100, -1750, 975, -1200}, true);
        }
        const Bereich bp{100 * f, 400 * f, 1850 * f, 1500 * f}; // the same area in device pixels, y down
        jahr(papier, bp, bp.Y(0.1607) + 1, bp.Y(0.9375), {bestand, variante}, f == 1 ? "auf Papier" : "quer");
    }

    // The monthly chart: gains up from the middle axis, losses down, each
    // month's two bars as long as each other.
    dlg.OnZustand(1285);
    dlg.OnDarstellungsart(1299);
    for (const int zustand : {1285, 1002}) {
        dlg.OnZustand(zustand);
        const QImage bild = Bild(dlg);
        const int x0 = b.X(0.0923), x1 = b.X(0.9375);
        const int yT = b.Y(0.1), yU = b.Y(0.9);
        const int yM = yT + (yU - yT) / 2;
        const diagramm::Monatslayout l = diagramm::Monatslayout::Aus(x0, x1);
        for (int monat = 0; monat < 12; ++monat) {
            const int x = l.BalkenX(monat) + l.b / 2;
            const int oben = ErstesFarbiges(bild, x, yT + 1, yM, 1);
            const int unten = ErstesFarbiges(bild, x, yU - 1, yM, -1);
            if (oben < 0 && unten < 0)
                continue; // a month without losses
            EXPECT_EQ(yM - oben, unten - yM) << "month " << monat << " of state " << zustand;
        }
    }
}

TEST_F(Diagramme, NegativeHeatingLossesDrawTheNoteAndNoRedSegment)
{
    // A condensing room heater: more heat than the fuel's heating value.
    DHeizung& heizung = H().m_aHeizung[0];
    heizung.Einzelheiz = 1;
    heizung.EtaEinzel = 1.05;
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
    QStringList texte;
    const QImage bild = Bild(dlg, &texte);
    ASSERT_LT(H().m_aBedarf[0].Heizungsverlust, 0);
    ASSERT_GT(H().m_aBedarf[0].Brennstoffenergiebedarf, 0);
    EXPECT_TRUE(texte.contains(QStringLiteral("Anmerkung:")));
    const Bereich b = B;
    const int x = (b.X(0.1654) + b.X(0.4769)) / 2;
    for (int y = b.Y(0.1); y < b.Y(0.9375); ++y)
        ASSERT_NE(QColor(bild.pixel(x, y)), QColor(255, 0, 0)) << y;

    dlg.OnDarstellungsart(1297);
    texte.clear();
    Bild(dlg, &texte);
    EXPECT_TRUE(texte.contains(QStringLiteral("ENERGIEZUFUHR*")));
    EXPECT_TRUE(texte.contains(QString::fromUtf8("*WÄRMEVERLUSTE")));
    EXPECT_TRUE(texte.contains(QStringLiteral("*Anmerkung:"))) << texte.join(QStringLiteral("|")).toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Heizungsverluste")));
}

TEST_F(Diagramme, MonthlyBarsOfAVariantUseItsOwnMonthlyTables)
{
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 1, CEnergiebilanzDlg::BalkenMonatlich);
    QStringList texte;
    const QImage variante = Bild(dlg, &texte);
    variante.save(test::Ausgabedatei(QStringLiteral("diagramme-monat.png")));
    EXPECT_TRUE(texte.contains(QStringLiteral("JAN")));
    EXPECT_TRUE(texte.contains(QString::fromUtf8("MÄR")));
    EXPECT_TRUE(texte.contains(QStringLiteral("DEZ")));

    // The variant's tables: a copy with its measures applied, computed as the
    // existing building.
    Haus kopie(H());
    kopie.WendeVarianteAn(1);
    test::AntwortNotifier notifier;
    kopie.BerechneBedarf(0, notifier);
    ASSERT_NE(kopie.MonatWand[0], H().MonatWand[0]) << "the measure changes the wall";
    // The months of heating energy and heating losses add up to the
    // variant's annual figures, as every page shows them; each month's
    // gains (the usable share) and heating energy are what it loses.
    const DBedarf& d = H().m_aBedarf[1];
    double energie = 0, verlust = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        energie += dlg.HeizenergieMonat()[i];
        verlust += dlg.HeizungsverlustMonat()[i];
        const double verluste = kopie.MonatWand[i] + kopie.MonatDecke[i] + kopie.MonatBoden[i] +
                                kopie.MonatFenster[i] + kopie.MonatSteildach[i] + kopie.MonatFlachdach[i] +
                                kopie.MonatLueftung[i];
        EXPECT_NEAR(kopie.MonatSolarNutzbar[i] + kopie.MonatInternNutzbar[i] + dlg.HeizenergieMonat()[i],
                    verluste + dlg.HeizungsverlustMonat()[i], 1e-9)
            << i;
        EXPECT_GE(dlg.HeizenergieMonat()[i], 0) << "no negative heating in summer";
    }
    EXPECT_NEAR(energie, d.Brennstoffenergiebedarf, 1e-9 * d.Brennstoffenergiebedarf);
    EXPECT_NEAR(verlust, d.Heizungsverlust, 1e-9 * d.Brennstoffenergiebedarf);
    EXPECT_GT(dlg.HeizenergieMonat()[0], 0);

    // The existing building's bars differ from the variant's.
    dlg.OnZustand(1285);
    const QImage bestand = Bild(dlg);
    EXPECT_NE(bestand, variante);
}

TEST_F(Diagramme, HousesWithoutDemandDrawAxesAndLegendOnly)
{
    for (const bool mitKlima : {false, true}) {
        Haus leer;
        if (mitKlima)
            test::LeeresHaus(leer, 100, 300, 0); // no component, no air change
        for (int art : {1, 2, 3}) {
            CEnergiebilanzDlg dlg(rahmen, leer, rahmen->Optionen(), 0, art);
            diagramm::SetzeBegrenztZurueck();
            QStringList texte;
            const QImage bild = Bild(dlg, &texte);
            EXPECT_EQ(diagramm::AnzahlBegrenzt(), 0u) << art << " no coordinate was infinite or huge";
            // No band and no bar: only the colours of frame, house and legend.
            for (int y = 0; y < bild.height(); y += 2)
                for (int x = static_cast<int>(B.L); x < bild.width(); x += 2) {
                    const QColor c(bild.pixel(x, y));
                    ASSERT_TRUE(c == Weiss || c == Qt::black || c == QColor(128, 128, 128) || c.red() == c.green())
                        << "kind " << art << " at " << x << ", " << y << ": " << c.name().toStdString();
                }
            if (art != 1) {
                EXPECT_TRUE(texte.contains(QStringLiteral("0"))) << art;
                EXPECT_TRUE(texte.contains(QStringLiteral("Verluste :"))) << art;
            } else {
                EXPECT_TRUE(texte.contains(QStringLiteral("ENERGIEZUFUHR")));
                EXPECT_FALSE(texte.contains(QStringLiteral("Intern")));
            }
        }
    }
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

TEST_F(Diagramme, DialogStatesTitlesAndStepping)
{
    {
        Haus ohne;
        test::ReferenzHausMitKessel(ohne);
        CEnergiebilanzDlg dlg(rahmen, ohne, rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Ist-Zustand"));
        EXPECT_FALSE(Element(&dlg, 1002)->isEnabled());
        EXPECT_FALSE(Element(&dlg, 1003)->isEnabled());
        EXPECT_TRUE(Element<QAbstractButton>(&dlg, 1298)->isChecked());
        EXPECT_TRUE(Element(&dlg, 1009)->isHidden());
    }
    H().NeueVariante(true, rahmen->Optionen());
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
    EXPECT_EQ(dlg.AnzahlVarianten(), 2);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_GE(dlg.width(), 800);
    EXPECT_GE(dlg.height(), 600);
    Foto(&dlg, QStringLiteral("diagramme-dialog-jahr.png"));

    Element<QAbstractButton>(&dlg, 1297)->click();
    EXPECT_EQ(dlg.Art(), CEnergiebilanzDlg::Sankey);
    Foto(&dlg, QStringLiteral("diagramme-dialog-sankey.png"));
    Element<QAbstractButton>(&dlg, 1002)->click();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Sanierungsvariante 1"));
    EXPECT_EQ(Element<QLineEdit>(&dlg, 1009)->text(), QStringLiteral("1"));
    EXPECT_TRUE(Element(&dlg, 1018)->isVisible());

    Element<QAbstractButton>(&dlg, 1003)->click();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Vergleich zwischen Bestand und Sanierungsvariante 1"));
    EXPECT_EQ(dlg.Art(), CEnergiebilanzDlg::BalkenJaehrlich);
    for (int id : {1010, 1297, 1298, 1299})
        EXPECT_TRUE(Element(&dlg, id)->isHidden()) << id;
    Foto(&dlg, QStringLiteral("diagramme-dialog-vergleich.png"));

    // Stepping stays within 1..Varianten.
    for (int i = 0; i < 4; ++i)
        Element<QAbstractButton>(&dlg, 1018)->click();
    EXPECT_EQ(dlg.Variante(), 2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Vergleich zwischen Bestand und Sanierungsvariante 2"));
    for (int i = 0; i < 4; ++i)
        Element<QAbstractButton>(&dlg, 1019)->click();
    EXPECT_EQ(dlg.Variante(), 1);

    Element<QAbstractButton>(&dlg, 1002)->click();
    for (int id : {1010, 1297, 1298, 1299})
        EXPECT_TRUE(Element(&dlg, id)->isVisible()) << id;
    EXPECT_TRUE(Element<QAbstractButton>(&dlg, 1298)->isChecked());
    Element<QAbstractButton>(&dlg, 1299)->click();
    Foto(&dlg, QStringLiteral("diagramme-dialog-monat.png"));

    Element<QAbstractButton>(&dlg, 1285)->click();
    EXPECT_EQ(dlg.Variante(), 0);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Ist-Zustand"));
    EXPECT_TRUE(Element(&dlg, 1009)->isHidden());
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

TEST_F(Diagramme, SankeyWindowWaitsForTheEndOfTheInputAndOpensTheDialog)
{
    Haus* dokumentHaus = Dok().GetHaus();
    test::AntwortNotifier notifier;
    H().BerechneBedarf(0, notifier);
    CSankeyDlg fenster;
    fenster.resize(260, 200);
    auto rot = [&] {
        const QImage bild = fenster.grab().toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (QColor(bild.pixel(x, y)) == QColor(255, 0, 0))
                    return true;
        return false;
    };
    HausAnbindung::SetzePhase(H(), 18);
    EXPECT_FALSE(rot());
    HausAnbindung::SetzePhase(H(), 19);
    EXPECT_TRUE(rot());
    Foto(&fenster, QStringLiteral("diagramme-sankeyfenster.png"));

    QString titel;
    int art = 0;
    test::BeiModalemDialog([&](QDialog* d) {
        titel = d->windowTitle();
        if (auto* c = qobject_cast<CEnergiebilanzDlg*>(d)) {
            art = c->Art();
            EXPECT_EQ(&c->HausRef(), dokumentHaus);
        }
        d->accept();
    });
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTest::mouseDClick(&fenster, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(titel, QStringLiteral("Ist-Zustand"));
    EXPECT_EQ(art, CEnergiebilanzDlg::Sankey);
    EXPECT_EQ(Dok().GetHaus(), dokumentHaus);
}

TEST_F(Diagramme, GrafikenPageShowsTheSankeyWindowFromStep19)
{
    CAnsichtDlg* seite = rahmen->AnsichtSeite();
    seite->AktualisiereSchritt(19);
    ASSERT_EQ(seite->Tab()->count(), 3);
    seite->Tab()->setCurrentIndex(CAnsichtDlg::REITER_SANKEY);
    ASSERT_NE(seite->Sankey(), nullptr);
    EXPECT_NE(qobject_cast<CSankeyDlg*>(seite->Sankey()), nullptr);
    EXPECT_TRUE(seite->Sankey()->isVisible());
}

// What the screen shows of a window: the pixels its top-level window last
// put there, not a drawing made for the asking.
QImage AufDemSchirm(QWidget* w)
{
    QCoreApplication::processEvents();
    const QPoint ort = w->mapTo(w->window(), QPoint(0, 0));
    return w->screen()
        ->grabWindow(w->window()->winId(), ort.x(), ort.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The left bar's energy flow follows a change of the method at once, made
// in the heat-demand pane: the tenth the annual balance does not count
// comes and goes with it, on the screen, without its tab being shown again.
TEST_F(Diagramme, TheSankeyOfTheLeftBarFollowsAChangeOfTheMethod)
{
    CAnsichtDlg* seite = rahmen->AnsichtSeite();
    seite->Tab()->setCurrentIndex(CAnsichtDlg::REITER_SANKEY);
    ASSERT_NE(seite->Sankey(), nullptr);
    ASSERT_TRUE(seite->Sankey()->isVisible());
    rahmen->ZeigeBedarf(0);
    auto* pane = dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster());
    ASSERT_NE(pane, nullptr);
    auto* verfahren = Element<QComboBox>(pane, 1005);
    ASSERT_NE(verfahren, nullptr);
    const QColor blass = CEnergiebilanzDlg::FarbeNichtAngerechnet;
    const auto blassePixel = [&](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                n += QColor(bild.pixel(x, y)) == blass;
        return n;
    };
    ASSERT_EQ(blassePixel(AufDemSchirm(seite->Sankey())), 0) << "EnEV counts all its losses";
    for (const int neu : {BerechnungWSVO95, BerechnungSIA, BerechnungWSVO95, BerechnungEnEV}) {
        SCOPED_TRACE(neu);
        verfahren->setCurrentIndex(neu);
        emit verfahren->activated(neu);
        ASSERT_EQ(H().Berechnungsverfahren, neu);
        const QImage bild = AufDemSchirm(seite->Sankey());
        if (neu == BerechnungWSVO95)
            bild.save(test::Ausgabedatei(QStringLiteral("diagramme-seitenleiste-wsvo.png")));
        EXPECT_EQ(blassePixel(bild) > 0, neu == BerechnungWSVO95);
        EXPECT_EQ(bild, seite->Sankey()->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the screen shows the chart of the method";
    }
}

TEST_F(Diagramme, GrafikButtonOfTheHeatDemandPaneOpensTheAnnualBars)
{
    rahmen->ZeigeBedarf(0);
    auto* pane = dynamic_cast<CBedarfDlg*>(rahmen->Bedarfsfenster());
    ASSERT_NE(pane, nullptr);
    QString titel;
    int art = 0;
    test::BeiModalemDialog([&](QDialog* d) {
        titel = d->windowTitle();
        if (auto* c = qobject_cast<CEnergiebilanzDlg*>(d))
            art = c->Art();
        d->accept();
    });
    Element<QAbstractButton>(pane, 1177)->click();
    EXPECT_EQ(titel, QStringLiteral("Ist-Zustand"));
    EXPECT_EQ(art, CEnergiebilanzDlg::BalkenJaehrlich);
}

// The legend of the annual bars names what each method's bars stack: the
// monthly balances' losses hold the heating's losses, the annual balance
// (WSVO´95) has none and names the tenth of its losses it does not count
// beside its gains. Each column top-down, as the stacks read from the top.
TEST_F(Diagramme, TheLegendOfTheBarsNamesTheStacksOfTheMethod)
{
    const QString dach = QString::fromUtf8(DachUndDecke.data(), static_cast<qsizetype>(DachUndDecke.size()));
    const QStringList monatlichVerluste{QString::fromUtf8("Lüftung"), QStringLiteral("Heizung"), QStringLiteral("Boden"),
                                        QStringLiteral("Fenster"), QStringLiteral("Wand"), dach};
    const QStringList jaehrlichVerluste{QString::fromUtf8("Lüftung"), QStringLiteral("Boden"), QStringLiteral("Fenster"),
                                        QStringLiteral("Wand"), dach};
    const QStringList gewinne{QStringLiteral("Intern"), QStringLiteral("Solar"), QStringLiteral("Heizung")};
    const struct {
        int verfahren;
        QStringList verluste;
        QStringList gewinne;
    } faelle[] = {
        {BerechnungEnEV, monatlichVerluste, gewinne},
        {BerechnungSIA, monatlichVerluste, gewinne},
        // The tenth's two words stand on two lines in the narrow column.
        {BerechnungWSVO95, jaehrlichVerluste, gewinne + QStringList{QStringLiteral("nicht"), QStringLiteral("angerechnet")}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.verfahren);
        H().Berechnungsverfahren = fall.verfahren;
        CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
        QStringList texte;
        Bild(dlg, &texte);
        const qsizetype anfang = texte.indexOf(QStringLiteral("Verluste :"));
        ASSERT_GE(anfang, 0) << texte.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(texte.value(anfang + 1), QStringLiteral("Gewinne :"));
        // The loss column first, then the gains.
        const QStringList legende = texte.mid(anfang + 2);
        EXPECT_EQ(legende.mid(0, fall.verluste.size()), fall.verluste) << legende.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(legende.mid(fall.verluste.size()), fall.gewinne) << legende.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(Diagramme, ChartPagePrintsHeaderTitleAndFooter)
{
    CEnergiebilanzDlg dlg(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
    QTemporaryDir ordner;
    // Every legend entry and label of the chart, on upright and on landscape
    // paper: the page is laid out from its paint rectangle.
    const QStringList balkenlegende{QStringLiteral("Lüftung"), QStringLiteral("Heizung"), QStringLiteral("Boden"),
                                    QStringLiteral("Fenster"), QStringLiteral("Wand"),    QStringLiteral("Dach/Decke"),
                                    QStringLiteral("Intern"),  QStringLiteral("Solar")};
    const QStringList sankeybeschriftung{QStringLiteral("Intern"),  QStringLiteral("Solar"),
                                         QStringLiteral("Heizenergiebedarf"), QStringLiteral("Dach/Decke"),
                                         QStringLiteral("Wände"),   QStringLiteral("Fenster"),
                                         QStringLiteral("Lüftung"), QStringLiteral("Boden"),
                                         QStringLiteral("ENERGIEZUFUHR"), QString::fromUtf8("WÄRMEVERLUSTE")};
    for (const auto lage : {QPageLayout::Portrait, QPageLayout::Landscape})
    for (int art : {1, 2, 3}) {
        SCOPED_TRACE(lage == QPageLayout::Landscape ? "landscape" : "portrait");
        dlg.OnDarstellungsart(1296 + art);
        const QString datei = ordner.filePath(QStringLiteral("diagramm%1-%2.pdf").arg(art).arg(int(lage)));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        drucker.setPageOrientation(lage);
        dlg.Drucke(drucker);
        const QString text = PdfText(datei);
        for (const QString& soll :
             {QStringLiteral("Projektname:"), QStringLiteral("Referenzhaus"),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("Seite 1"),
              QStringLiteral("Vyk-ZEVA Version Nr.: 1.3"), QString::fromUtf8(CEnergiebilanzDlg::Hinweiszeile)})
            EXPECT_TRUE(text.contains(soll)) << art << ": " << soll.toStdString();
        for (const QString& soll : art == 1 ? sankeybeschriftung : balkenlegende)
            EXPECT_TRUE(text.contains(soll)) << art << ": " << soll.toStdString();
        if (lage == QPageLayout::Landscape && art == 2)
            QFile::copy(datei, test::Ausgabedatei(QStringLiteral("diagramm-quer.pdf")));
        const QString titel = art == 3 ? QStringLiteral("Monatliche") : QString::fromUtf8("Jährliche");
        EXPECT_TRUE(text.contains(titel + QString::fromUtf8(" Bilanz für den Bestand"))) << art;
        if (art == 1) {
            const QString bbox = PdfText(datei, {QStringLiteral("-bbox")});
            const double kopf = BboxY(bbox, QStringLiteral("Projektname:"));
            const double titelY = BboxY(bbox, QString::fromUtf8("Jährliche"));
            const double fuss = BboxY(bbox, QStringLiteral("Vyk-ZEVA"));
            EXPECT_GE(kopf, 0);
            EXPECT_LT(kopf, titelY);
            EXPECT_LT(titelY, fuss);
        }
    }
}

// ---- Glaser

class Aufbau : public CSchichtquelle {
public:
    explicit Aufbau(std::vector<GlaserSchicht> s) : m_s(std::move(s)) {}
    std::vector<GlaserSchicht> HoleSchichtaufbau() const override { return m_s; }
    std::vector<GlaserSchicht> m_s;
};

const std::vector<GlaserSchicht> WandMitInnendaemmung = {{"Kalkputz", 0.015, 0.7, 10},
                                                        {"Mineralwolle", 0.06, 0.04, 1},
                                                        {"Mauerwerk", 0.24, 0.8, 10},
                                                        {"Außenputz", 0.02, 0.87, 20}};
const std::vector<GlaserSchicht> WandMitAussendaemmung = {{"Kalkputz", 0.015, 0.7, 10},
                                                         {"Mauerwerk", 0.24, 0.8, 10},
                                                         {"Mineralwolle", 0.1, 0.04, 1},
                                                         {"Außenputz", 0.01, 0.87, 5}};

// True when a pixel of colour c lies within 1 pixel of (x, y).
bool Nahe(const QImage& bild, int x, int y, const QColor& c)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (bild.rect().contains(x + dx, y + dy) && QColor(bild.pixel(x + dx, y + dy)) == c)
                return true;
    return false;
}

QImage GlaserBild(CGlaser& g, QStringList* texte, QList<QRectF>* kaesten = nullptr)
{
    QImage bild(700, 450, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    g.ErzeugeSaettigungskurve(700);
    QPainter painter(&bild);
    Zeichenflaeche z(painter);
    z.SetzeTextprotokoll(texte, kaesten);
    z.SetzeSchrift(12, 0, 400, false, false, QStringLiteral("Arial"));
    ZeichneGlaser(z, g, QRect(0, 0, 700, 450), 4, 0, GlaserStifte::Bildschirm());
    return bild;
}

TEST_F(Diagramme, GlaserCurvesBandsAndCondensationMark)
{
    Aufbau aufbau(WandMitInnendaemmung);
    CGlaser g;
    g.SetzeSchichtquelle(&aufbau);
    ASSERT_TRUE(g.Berechne());
    QStringList texte;
    const QImage bild = GlaserBild(g, &texte);
    bild.save(test::Ausgabedatei(QStringLiteral("diagramme-glaser.png")));

    const diagramm::GlaserLayout l = diagramm::GlaserLayout::Aus(700, 450, 4);
    const int Y = l.g, B = Y + l.H, x0 = l.g + l.g + l.g / 2;
    const double s = l.W / g.SdSumme();
    double c = 0;
    const QColor rot(192, 0, 0), blau(0, 0, 192);
    for (std::size_t j = 0; j < g.Temperaturen().size(); ++j) {
        const int x = x0 + Ganz(c);
        EXPECT_TRUE(Nahe(bild, x, diagramm::GlaserTemperaturY(g.Temperaturen()[j], B, l.H), rot)) << j;
        if (j < g.Sd().size())
            c += s * g.Sd()[j];
    }
    for (const Punkt2D& p : g.Dampfdrucklinie())
        EXPECT_TRUE(Nahe(bild, diagramm::GlaserX(p.x, x0, l.W, g.SdSumme()), diagramm::GlaserDruckY(p.y, B, l.H), blau))
            << p.x;
    const int xc = x0 + Ganz(s * 0.21);
    const QColor band(128, 128, 255);
    EXPECT_EQ(QColor(bild.pixel(xc + 1, B - 3)), band);
    EXPECT_EQ(QColor(bild.pixel(xc + 3, B - 3)), band);
    EXPECT_NE(QColor(bild.pixel(xc + 7, B - 3)), band);
    // The layer bands in their greys.
    const int grau1 = diagramm::SchichtGrau(2);
    EXPECT_EQ(QColor(bild.pixel(x0 + Ganz(s * 1.4), B - 3)), QColor(grau1, grau1, grau1));

    for (const char* soll : {"T [°C]", "P [Pa]", "diffusionsäquivalente Luftschichtdicke [m]", "(1)", "(4)",
                             "Mineralwolle", "Kondensation im Winter", "Austrocknung im Sommer",
                             "Sättigungsdampfdruck", "Wasserdampfdruck", "Temperatur", "3,01",
                             "innen 20 °C / 50 %", "außen \u221210 °C / 80 %"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(soll))) << soll;
    // The ends of the line sit at the air's vapour pressures: 0,5 · 2337,9 Pa
    // inside and 0,8 · 259,5 Pa outside, marked in the line's colour.
    EXPECT_TRUE(Nahe(bild, x0, diagramm::GlaserDruckY(0.5 * 2337.9, B, l.H), blau));
    EXPECT_TRUE(Nahe(bild, x0 + l.W, diagramm::GlaserDruckY(0.8 * 259.5, B, l.H), blau));
    EXPECT_TRUE(texte.contains(QString::fromStdString(diagramm::Zahl(g.Kondensat(), 3) + " [kg/m²]")));
}

// The legend's swatches are squares on the screen and on the paper, where the
// page's margin is many times the text's height.
TEST_F(Diagramme, GlaserLegendSwatchesAreSquares)
{
    Aufbau aufbau(WandMitInnendaemmung);
    CGlaser g;
    g.SetzeSchichtquelle(&aufbau);
    ASSERT_TRUE(g.Berechne());
    struct Fall {
        const char* was;
        QSize groesse;
        int schrift;
        int teiler;
        int versatz;
        double massstab; // of the picture looked at
    };
    // The screen's dialog, and the print's A4 page at 1200 dpi inside its
    // margins of 2 cm with the text 3.6 mm high, looked at in an eighth.
    const Fall faelle[] = {{"screen", {700, 450}, 12, 4, 0, 1.0}, {"paper", {8031, 12141}, 170, 3, 1, 0.125}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QImage bild((QSizeF(f.groesse) * f.massstab).toSize(), QImage::Format_RGB32);
        bild.fill(Qt::gray);
        g.ErzeugeSaettigungskurve(f.groesse.width());
        {
            QPainter painter(&bild);
            painter.scale(f.massstab, f.massstab);
            Zeichenflaeche z(painter);
            z.SetzeSchrift(f.schrift, 0, 400, false, false, QStringLiteral("Arial"));
            ZeichneGlaser(z, g, QRect(QPoint(0, 0), f.groesse), f.teiler, f.versatz, GlaserStifte::Bildschirm());
        }
        const diagramm::GlaserLayout l = diagramm::GlaserLayout::Aus(f.groesse.width(), f.groesse.height(), f.teiler);
        // The third layer's grey below the diagram: the longest runs of it
        // across and down are the swatch's sides (the smoothed text has
        // single pixels of any grey).
        const QRgb c = qRgb(diagramm::SchichtGrau(2), diagramm::SchichtGrau(2), diagramm::SchichtGrau(2));
        const int oben = static_cast<int>((l.g + l.H + 3 * f.schrift) * f.massstab);
        int breite = 0;
        int hoehe = 0;
        for (int y = oben; y < bild.height(); ++y)
            for (int x = 0, lauf = 0; x < bild.width(); ++x) {
                lauf = bild.pixel(x, y) == c ? lauf + 1 : 0;
                breite = std::max(breite, lauf);
            }
        for (int x = 0; x < bild.width(); ++x)
            for (int y = oben, lauf = 0; y < bild.height(); ++y) {
                lauf = bild.pixel(x, y) == c ? lauf + 1 : 0;
                hoehe = std::max(hoehe, lauf);
            }
        EXPECT_GT(hoehe, f.schrift * f.massstab / 2) << "the swatch is there";
        EXPECT_NEAR(breite, hoehe, 3) << breite << " x " << hoehe;
        if (f.massstab != 1.0)
            bild.save(test::Ausgabedatei(QStringLiteral("glaser-druck.png")));
    }
}

TEST_F(Diagramme, GlaserWithoutCondensationOrLayers)
{
    for (const bool mitSchichten : {true, false}) {
        SCOPED_TRACE(mitSchichten);
        Aufbau aufbau(mitSchichten ? WandMitAussendaemmung : std::vector<GlaserSchicht>{});
        CGlaser g;
        g.SetzeSchichtquelle(&aufbau);
        EXPECT_FALSE(g.Berechne());
        QStringList texte;
        diagramm::SetzeBegrenztZurueck();
        const QImage bild = GlaserBild(g, &texte);
        EXPECT_EQ(diagramm::AnzahlBegrenzt(), 0u);
        // A build-up that cannot be computed shows no amounts at all: 0,000
        // would read as "no condensation".
        EXPECT_EQ(texte.count(QString::fromUtf8("0,000 [kg/m²]")), mitSchichten ? 2 : 0);
        EXPECT_EQ(texte.count(QString::fromUtf8("\u2013 [kg/m²]")), mitSchichten ? 0 : 2);
        EXPECT_TRUE(texte.contains(QString::fromUtf8(mitSchichten ? "kein Tauwasser" : "nicht berechenbar: kein Schichtaufbau")));
        // Without an sd axis to scale, its ticks carry no numbers: six
        // times "0,00" would read as a build-up of no thickness.
        EXPECT_EQ(texte.count(QStringLiteral("0,00")), mitSchichten ? 1 : 0);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                ASSERT_NE(QColor(bild.pixel(x, y)), QColor(128, 128, 255)) << x << ", " << y;
        if (mitSchichten) {
            EXPECT_EQ(g.Dampfdrucklinie().size(), 2u);
        }
    }
}

// The legend states the verdict, and the bands show each plane and zone:
// two planes, a zone from a condensing inner surface, the build-up of a
// rear-ventilated roof inside its ventilation, zones that reach 0 °C, a wet
// surface with water behind it (the legend names both), two planes behind
// thin inner layers. The numbers of thin neighbouring layers stand apart,
// and no curve runs through the label of either air state, the outer one
// with a real minus sign.
TEST_F(Diagramme, GlaserLegendStatesTheVerdictAndTheBandsEveryPlane)
{
    struct Fall {
        const char* was;
        std::vector<GlaserSchicht> schichten;
        const char* urteil;
        std::vector<const char*> auch;
        int baender; // condensation bands in the layer area
        const char* bild;
    };
    const GlaserSchicht gipskarton{"Gipskartonplatte", 0.0125, 0.25, 4};
    const Fall faelle[] = {
        {"no condensation", WandMitAussendaemmung, "kein Tauwasser", {}, 0, nullptr},
        {"dries out",
         {{"Kalkzementputz", 0.01, 1.0, 15}, {"Stahlbeton", 0.18, 2.5, 80}, {"Bitumendachbahn", 0.004, 0.17, 10000},
          {"EPS WLS 040", 0.10, 0.04, 20}, {"Bitumendachbahn", 0.01, 0.17, 10000}},
         "Tauwasser trocknet im Sommer aus", {}, 1, "glaser-urteil-trocknet.png"},
        {"water left",
         {{"Gipskarton", 0.0125, 0.25, 8}, {"Dampfbremse", 0.0002, 0.2, 12000}, {"Mineralwolle", 0.06, 0.04, 1},
          {"Bahn", 0.001, 0.2, 10000}},
         "Tauwasser trocknet nicht aus: 0,030 kg/m² bleiben", {}, 1, "glaser-urteil-bleibt.png"},
        {"above the limit", WandMitInnendaemmung, "Tauwasser über 0,35 kg/m²", {}, 1, nullptr},
        {"two planes",
         {gipskarton, {"Mineralwolle", 0.06, 0.04, 1}, {"OSB-Platte", 0.015, 0.13, 50}, {"Mineralwolle", 0.06, 0.04, 1},
          {"Platte", 0.02, 0.2, 100}},
         "Tauwasser über 0,35 kg/m²", {}, 2, "glaser-zwei-ebenen.png"},
        {"surface condensation", {{"Kalkputz", 0.01, 0.7, 10}, {"Beton", 0.2, 2.3, 80}},
         "Tauwasser an der Innenoberfläche (θsi 5,9 °C, Taupunkt 9,3 °C); im Bauteil: Tauwasser über 0,35 kg/m²", {},
         1, "glaser-oberflaeche.png"},
        {"rear-ventilated roof",
         {gipskarton, {"Mineralwolle WLG 045", 0.06, 0.045, 1}, {"Luftschicht", 0.06, 0, 1},
          {"Hinterlüftung", 0.03, 0, 1}, {"Dachziegel", 0.02, 1.0, 30}},
         "Tauwasser über 0,35 kg/m²", {"Hinterlüftung und äußere Schichten nicht gerechnet", "(3)"}, 1,
         "glaser-hinterlueftet.png"},
        {"not computable", {{"Kalkputz", 0.015, 0.7, 10}, {"Dämmung", 0.1, 0, 1}},
         "nicht berechenbar: Schicht (2) „Dämmung“ ohne gültige Wärmeleitfähigkeit", {"\u2013 [kg/m²]"}, 0,
         "glaser-urteil-nicht-berechenbar.png"},
        {"loam behind wool",
         {{"Mineralwolle", 0.04, 0.04, 1}, {"Leichtlehm", 0.30, 0.25, 5}, {"Außenputz", 0.015, 0.7, 2}},
         "Tauwasser über 0,35 kg/m²", {}, 2, "glaser-lehm.png"},
        {"sand-lime brick with clinker",
         {{"Kalkputz", 0.015, 0.7, 10}, {"Kalksandstein, ρ 1800", 0.175, 0.99, 15}, {"Vollklinker, ρ 2000", 0.115, 0.96, 50}},
         "Tauwasser trocknet im Sommer aus", {}, 2, "glaser-kalksandstein.png"},
        {"concrete under bitumen", {{"Beton", 0.08, 2.0, 80}, {"Bitumendachbahn", 0.005, 0.17, 20000}},
         "Tauwasser an der Innenoberfläche (θsi 4,0 °C, Taupunkt 9,3 °C); im Bauteil: Tauwasser trocknet im Sommer aus",
         {}, 2, "glaser-beton-bitumen.png"},
        {"the data base's uninsulated concrete flat roof",
         {{"Kalkzementputz", 0.01, 1.0, 15}, {"Stahlbeton", 0.16, 2.5, 80}, {"Zementestrich", 0.05, 1.4, 15},
          {"Bitumendachbahn", 0.01, 0.17, 10000}},
         "Tauwasser an der Innenoberfläche (θsi 8,8 °C, Taupunkt 9,3 °C); im Bauteil: Tauwasser über 0,35 kg/m²",
         {}, 2, "glaser-oberflaeche-und-innen.png"},
        {"two planes behind thin inner layers",
         {{"Kalkputz", 0.01, 0.7, 10}, {"Gipskarton", 0.0125, 0.25, 8}, {"Mineralwolle", 0.06, 0.04, 1},
          {"OSB-Platte", 0.015, 0.13, 50}, {"Mineralwolle", 0.06, 0.04, 1}, {"Platte", 0.02, 0.2, 100}},
         "Tauwasser über 0,35 kg/m²", {}, 2, "glaser-zwei-ebenen-duenn.png"},
    };
    const diagramm::GlaserLayout l = diagramm::GlaserLayout::Aus(700, 450, 4);
    const int B = l.g + l.H, x0 = l.g + l.g + l.g / 2;
    int verschobeneNummern = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Aufbau aufbau(f.schichten);
        CGlaser g;
        g.SetzeSchichtquelle(&aufbau);
        g.Berechne();
        QStringList texte;
        QList<QRectF> kaesten;
        const QImage bild = GlaserBild(g, &texte, &kaesten);
        if (f.bild != nullptr)
            bild.save(test::Ausgabedatei(QString::fromLatin1(f.bild)));
        ASSERT_EQ(texte.size(), kaesten.size());
        EXPECT_TRUE(texte.contains(QString::fromUtf8(f.urteil))) << texte.join(QStringLiteral(" | ")).toStdString();
        // A note the legend's column has no room for goes on on the next line.
        for (const char* auch : f.auch)
            EXPECT_TRUE(texte.join(QLatin1Char(' ')).contains(QString::fromUtf8(auch))) << auch;
        // No layer is listed that the check did not count.
        EXPECT_FALSE(texte.contains(QStringLiteral("Dachziegel")));
        // The bands: runs of the condensate's colour along a row just above
        // the sd axis.
        int baender = 0;
        bool drin = false;
        for (int x = 0; x < bild.width(); ++x) {
            const bool band = QColor(bild.pixel(x, B - 3)) == QColor(128, 128, 255);
            if (band && !drin)
                ++baender;
            drin = band;
        }
        EXPECT_EQ(baender, f.baender);
        if (!(g.SdSumme() > 0))
            continue; // nothing drawn on the axes

        // The layer numbers above the diagram (the legend repeats them
        // later), in order and none on another.
        std::vector<QRectF> nummern;
        for (std::size_t i = 0; i < g.Sd().size(); ++i) {
            const qsizetype k = texte.indexOf(QStringLiteral("(%1)").arg(i + 1));
            ASSERT_GE(k, 0) << i;
            nummern.push_back(kaesten[k]);
        }
        for (std::size_t i = 1; i < nummern.size(); ++i) {
            EXPECT_LT(nummern[i - 1].center().x(), nummern[i].center().x()) << i;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(nummern[i].intersects(nummern[j])) << j + 1 << " and " << i + 1;
        }
        // A number moved off its band points to it: a line from under the
        // number to the band's middle at the top of the diagram.
        {
            const double s = l.W / g.SdSumme();
            double c = 0;
            for (std::size_t i = 0; i < nummern.size(); ++i) {
                const int mitte = (x0 + Ganz(c) + x0 + Ganz(c + s * g.Sd()[i])) / 2;
                c += s * g.Sd()[i];
                const QPointF unter(nummern[i].center().x(), nummern[i].bottom());
                if (std::abs(unter.x() - mitte) < 3)
                    continue;
                ++verschobeneNummern;
                const QPointF halb = (unter + QPointF(mitte, l.g)) / 2;
                EXPECT_TRUE(Nahe(bild, qRound(halb.x()), qRound(halb.y()), Qt::black)) << "(" << i + 1 << ")";
            }
        }

        // The curves as drawn, in device pixels.
        std::vector<std::vector<QPointF>> kurven(3);
        const double s = l.W / g.SdSumme();
        double c = 0;
        for (std::size_t j = 0; j < g.Temperaturen().size(); ++j) {
            kurven[0].emplace_back(x0 + Ganz(c), diagramm::GlaserTemperaturY(g.Temperaturen()[j], B, l.H));
            if (j < g.Sd().size())
                c += s * g.Sd()[j];
        }
        for (const Punkt2D& p : g.Dampfdrucklinie())
            kurven[1].emplace_back(diagramm::GlaserX(p.x, x0, l.W, g.SdSumme()), diagramm::GlaserDruckY(p.y, B, l.H));
        for (const Punkt2D& p : g.Saettigungskurve())
            kurven[2].emplace_back(diagramm::GlaserX(p.x, x0, l.W, g.SdSumme()), diagramm::GlaserDruckY(p.y, B, l.H));
        for (const char* name : {"innen 20 °C / 50 %", "außen \u221210 °C / 80 %"}) {
            const QString seite = QString::fromUtf8(name).section(QLatin1Char(' '), 0, 0);
            qsizetype k = 0;
            while (k < texte.size() && !texte[k].startsWith(seite + QLatin1Char(' ')))
                ++k;
            ASSERT_LT(k, texte.size()) << name;
            EXPECT_EQ(texte[k], QString::fromUtf8(name));
            // The letters and the curves' pen of 2 pixels: walked along each
            // segment in quarter pixels, no curve comes into the text.
            const QRectF frei = kaesten[k].adjusted(-1, -1, 1, 1);
            for (std::size_t kurve = 0; kurve < kurven.size(); ++kurve) {
                int treffer = 0;
                for (std::size_t i = 1; i < kurven[kurve].size(); ++i) {
                    const QPointF a = kurven[kurve][i - 1], b = kurven[kurve][i];
                    const int schritte = 1 + static_cast<int>(4 * std::hypot(b.x() - a.x(), b.y() - a.y()));
                    for (int j = 0; j <= schritte; ++j)
                        treffer += frei.contains(a + (b - a) * (static_cast<double>(j) / schritte)) ? 1 : 0;
                }
                EXPECT_EQ(treffer, 0) << name << ": curve " << kurve;
            }
        }
    }
    EXPECT_GT(verschobeneNummern, 0) << "thin layers whose numbers move";
}

TEST_F(Diagramme, GlaserDialogShowsAndPrints)
{
    Aufbau aufbau(WandMitInnendaemmung);
    CGlaser g;
    g.SetzeSchichtquelle(&aufbau);
    g.Berechne();
    CGlaserDlg dlg(rahmen);
    dlg.SetzeGlaser(&g);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Glaser-Diagramm"));
    Foto(&dlg, QStringLiteral("diagramme-glaserdialog.png"));
    EXPECT_FALSE(g.Saettigungskurve().empty()) << "sampled by the first drawing";

    QTemporaryDir ordner;
    for (const auto lage : {QPageLayout::Portrait, QPageLayout::Landscape})
    for (const bool farbe : {true, false}) {
        const QString datei = ordner.filePath(QStringLiteral("glaser.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageOrientation(lage);
        drucker.setColorMode(farbe ? QPrinter::Color : QPrinter::GrayScale);
        dlg.Drucke(drucker);
        const QString text = PdfText(datei);
        for (const char* soll :
             {"diffusionsäquivalente Luftschichtdicke [m]", "Kondensation im Winter", "Austrocknung im Sommer"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(soll))) << soll;
    }
    Element<QAbstractButton>(&dlg, 1)->click();
    EXPECT_FALSE(dlg.isVisible());
}

// Build-ups whose legend says much: long layer names, a verdict of two
// parts, the notes of a rear-ventilated roof.
const std::vector<GlaserSchicht> FlachdachOhneDaemmung = {{"Kalkzementputz", 0.01, 1.0, 15},
                                                         {"Stahlbeton", 0.16, 2.5, 80},
                                                         {"Zementestrich", 0.05, 1.4, 15},
                                                         {"Bitumendachbahn", 0.01, 0.17, 10000}};
const std::vector<GlaserSchicht> HinterlueftetesDach = {{"Gipskartonplatte", 0.0125, 0.25, 4},
                                                        {"Mineralwolle WLG 045", 0.06, 0.045, 1},
                                                        {"Luftschicht", 0.06, 0, 1},
                                                        {"Hinterlüftung", 0.03, 0, 1},
                                                        {"Dachziegel", 0.02, 1.0, 30}};
const std::vector<GlaserSchicht> WandMitLangenNamen = {{"Kalkzementputz innen", 0.015, 0.87, 15},
                                                      {"Kalksandstein, ρ 1800", 0.175, 0.99, 15},
                                                      {"Mineralwolle WLG 035", 0.12, 0.035, 1},
                                                      {"Vollklinker, ρ 2000", 0.115, 0.96, 50},
                                                      {"Außenputz", 0.02, 0.87, 20}};

// The printed page laid out on the smallest paper, upright and on its side,
// with names longer than any column: every text the page writes stands
// clear of every other and inside the paper's margin, the names too long for
// their column shortened.
TEST_F(Diagramme, TheGlaserPageOnTheSmallestPaperWritesNoTextOnAnother)
{
    const std::string lang = "Holzweichfaserplatte mit Nut und Feder, diffusionsoffen, Rohdichte 270 kg/m³";
    const std::vector<GlaserSchicht> ueberlang = [&lang] {
        std::vector<GlaserSchicht> s = WandMitLangenNamen;
        s[2].Name = lang;
        return s;
    }();
    // A6 at 300 dpi.
    const double dpi = 300;
    const QSize hoch(qRound(105 / 25.4 * dpi), qRound(148 / 25.4 * dpi));
    for (const auto* schichten : {&WandMitLangenNamen, &HinterlueftetesDach, &FlachdachOhneDaemmung, &ueberlang})
        for (const QSize seite : {hoch, hoch.transposed()}) {
            SCOPED_TRACE((*schichten)[1].Name + (seite == hoch ? ", upright" : ", on its side"));
            Aufbau aufbau(*schichten);
            CGlaser g;
            g.SetzeSchichtquelle(&aufbau);
            g.Berechne();
            QImage bild(seite, QImage::Format_RGB32);
            bild.setDotsPerMeterX(qRound(dpi / 0.0254));
            bild.setDotsPerMeterY(qRound(dpi / 0.0254));
            bild.fill(Qt::white);
            QStringList texte;
            QList<QRectF> kaesten;
            {
                QPainter painter(&bild);
                Zeichenflaeche z(painter);
                z.SetzeTextprotokoll(&texte, &kaesten);
                ZeichneGlaserseite(z, g, seite, dpi, true);
            }
            if (schichten == &ueberlang && seite == hoch)
                bild.save(test::Ausgabedatei(QStringLiteral("glaser-a6-hoch.png")));
            ASSERT_EQ(texte.size(), kaesten.size());
            ASSERT_GT(texte.size(), 30);
            // Inside the margin: a tenth of the shorter side.
            const double rand = 0.1 * std::min(seite.width(), seite.height());
            const QRectF innen = QRectF(QPointF(0, 0), QSizeF(seite)).adjusted(rand - 1, rand - 1, 1 - rand, 1 - rand);
            for (qsizetype i = 0; i < texte.size(); ++i) {
                if (texte[i].isEmpty())
                    continue;
                EXPECT_TRUE(innen.contains(kaesten[i])) << texte[i].toStdString() << " beyond the margin";
                for (qsizetype j = i + 1; j < texte.size(); ++j)
                    if (!texte[j].isEmpty()) {
                        EXPECT_FALSE(kaesten[i].adjusted(0, 0.5, 0, -0.5).intersects(kaesten[j].adjusted(0, 0.5, 0, -0.5)))
                            << texte[i].toStdString() << " on " << texte[j].toStdString();
                    }
            }
            // The long name once, shortened where the page is narrower than
            // it.
            if (schichten == &ueberlang) {
                const QStringList name = texte.filter(QStringLiteral("Holzweichfaserplatte"));
                ASSERT_EQ(name.size(), 1);
                if (seite == hoch) {
                    EXPECT_TRUE(name.front().endsWith(QChar(0x2026))) << name.front().toStdString();
                } else {
                    EXPECT_TRUE(name.front() == QString::fromStdString(lang) || name.front().endsWith(QChar(0x2026)));
                }
            }
        }
}

// The Glaser diagram is a paper for the client: printed on every paper from
// A4 to A6, upright and on its side, and read back from the PDF, no word
// stands on another and every word lies on the paper.
TEST_F(Diagramme, TheGlaserPrintStandsClearOnEveryPaperFromA4ToA6)
{
    ZEVA_BRAUCHT_PDFTOTEXT();
    CGlaserDlg dlg(rahmen);
    QTemporaryDir ordner;
    int geprueft = 0;
    // The longest names and the longest verdict; the page of the smallest
    // paper is tried with every build-up below.
    const std::vector<GlaserSchicht>* aufbauten[] = {&WandMitLangenNamen, &FlachdachOhneDaemmung};
    for (std::size_t a = 0; a < std::size(aufbauten); ++a) {
        const std::vector<GlaserSchicht>* schichten = aufbauten[a];
        Aufbau aufbau(*schichten);
        CGlaser g;
        g.SetzeSchichtquelle(&aufbau);
        g.Berechne();
        dlg.SetzeGlaser(&g);
        for (const auto format : {QPageSize::A4, QPageSize::A5, QPageSize::A6})
            for (const auto lage : {QPageLayout::Portrait, QPageLayout::Landscape}) {
                const QString name = QStringLiteral("glaser-%1-%2-%3.pdf")
                                         .arg(QPageSize::name(format))
                                         .arg(lage == QPageLayout::Portrait ? "hoch" : "quer")
                                         .arg(a + 1);
                SCOPED_TRACE(name.toStdString());
                const QString datei = ordner.filePath(QStringLiteral("glaser.pdf"));
                QPrinter drucker(QPrinter::HighResolution);
                drucker.setOutputFormat(QPrinter::PdfFormat);
                drucker.setOutputFileName(datei);
                drucker.setPageSize(QPageSize(format));
                drucker.setPageOrientation(lage);
                dlg.Drucke(drucker);
                QFile::remove(test::Ausgabedatei(name));
                QFile::copy(datei, test::Ausgabedatei(name));
                const std::vector<test::PdfBlatt> blaetter = test::PdfBlaetter(datei);
                ASSERT_EQ(blaetter.size(), 1u);
                const test::PdfBlatt& blatt = blaetter.front();
                ASSERT_GT(blatt.woerter.size(), 30u);
                const QRectF papier(QPointF(0, 0), blatt.groesse);
                for (std::size_t i = 0; i < blatt.woerter.size(); ++i) {
                    const test::PdfWort& a = blatt.woerter[i];
                    EXPECT_TRUE(papier.contains(a.kasten)) << a.text.toStdString() << " off the paper";
                    // Boxes that touch are fine; a quarter point into each
                    // other is not.
                    const QRectF innen = a.kasten.adjusted(0.25, 0.25, -0.25, -0.25);
                    for (std::size_t j = i + 1; j < blatt.woerter.size(); ++j)
                        EXPECT_FALSE(innen.intersects(blatt.woerter[j].kasten.adjusted(0.25, 0.25, -0.25, -0.25)))
                            << a.text.toStdString() << " on " << blatt.woerter[j].text.toStdString();
                }
                ++geprueft;
            }
    }
    EXPECT_EQ(geprueft, 12);
}

TEST_F(Diagramme, ChartAndGlaserPrintToAPdfFileOrSayWhyNot)
{
    Aufbau aufbau(WandMitInnendaemmung);
    CGlaser g;
    g.SetzeSchichtquelle(&aufbau);
    g.Berechne();
    CGlaserDlg glaser(rahmen);
    glaser.SetzeGlaser(&g);
    CEnergiebilanzDlg diagramm(rahmen, H(), rahmen->Optionen(), 0, CEnergiebilanzDlg::BalkenJaehrlich);
    struct Fall {
        const char* name;
        QAbstractButton* drucken;
    };
    const Fall faelle[] = {{"diagramm", Element<QAbstractButton>(&diagramm, 1016)},
                           {"glaser", Element<QAbstractButton>(&glaser, 3)}};
    QTemporaryDir ordner;
    QStringList gemeldet;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_NE(f.drucken, nullptr);
        test::SkriptDrucker drucker;
        drucker.pdf = ordner.filePath(QString::fromLatin1(f.name) + QStringLiteral(".pdf"));
        f.drucken->click();
        ASSERT_EQ(drucker.gefragt, 1);
        EXPECT_TRUE(drucker.optionen.testFlag(QAbstractPrintDialog::PrintToFile)) << "the PDF file offered";
        EXPECT_GT(QFileInfo(drucker.pdf).size(), 0);
        EXPECT_EQ(meldungen.Texte(), gemeldet);

        // A file that cannot be written: the print cannot start and says so.
        drucker.pdf = ordner.filePath(QStringLiteral("fehlt/") + QString::fromLatin1(f.name) + QStringLiteral(".pdf"));
        f.drucken->click();
        gemeldet << QString::fromUtf8(Druckauswahl::MeldungDruck);
        EXPECT_EQ(meldungen.Texte(), gemeldet) << "told once";
    }
}

} // namespace
} // namespace zeva
