// The drawn charts as the user meets them: the chart dialog with its energy
// flow, annual and monthly bars and its printed page, and the bare Sankey
// window of the previews.
#include "DiagrammeTestHilfen.h"

namespace zeva {
namespace {

using namespace diagramme;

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

} // namespace
} // namespace zeva
