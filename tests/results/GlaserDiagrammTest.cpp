// The Glaser diagram: its curves, bands and condensation mark, its legend,
// its dialog, and its print on every paper from A4 to A6.
#include "DiagrammeTestHilfen.h"

namespace zeva {
namespace {

using namespace diagramme;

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
