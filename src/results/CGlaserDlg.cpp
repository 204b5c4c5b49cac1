#include "results/CGlaserDlg.h"

#include "results/CGlaser.h"
#include "results/Diagrammgeometrie.h"
#include "results/Zeichenflaeche.h"
#include "shell/Druckauswahl.h"
#include "ui/SteuerelementId.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace zeva {

using diagramm::Ecke;
using diagramm::Ganz;
using H = Zeichenflaeche::H;
using V = Zeichenflaeche::V;

namespace {

QPen Stift(const QColor& farbe, double breite)
{
    QPen p(farbe);
    p.setWidthF(std::max(1.0, breite));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QString U(const std::string& text)
{
    return QString::fromStdString(text);
}

// A text broken into lines of the width at its spaces; a figure keeps the
// word after it (its unit) on its line, and a word wider than the width
// alone is shortened.
QStringList Umbrochen(const Zeichenflaeche& z, const QString& text, int breite)
{
    QStringList teile;
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!teile.isEmpty() && teile.back().back().isDigit())
            teile.back() += QLatin1Char(' ') + wort;
        else
            teile << wort;
    }
    QStringList zeilen = z.Zeilen(teile, breite);
    for (QString& zeile : zeilen)
        zeile = z.Gekuerzt(zeile, breite);
    return zeilen;
}

constexpr const char* Mengennamen[2] = {"Kondensation im Winter", "Austrocknung im Sommer"};
constexpr const char* Kurvennamen[3] = {"Sättigungsdampfdruck", "Wasserdampfdruck", "Temperatur"};

// The legend below the diagram, laid out from what it says and the width it
// has: the verdict and its note across the whole width; beneath them the
// layers on the left with what their bands leave out, and on the right the
// amounts and the curves' key. The right column begins at the middle, or
// where the layers' names or its own entries need; where the two do not
// fit side by side it stands below the layers. Nothing stands on anything
// else, whatever the paper; a name wider than its column is shortened.
struct Glaserlegende {
    QStringList kopf;        // verdict and note, line by line
    QStringList namen;       // each layer's name, as it fits
    QStringList anmerkungen; // what the bands leave out, line by line
    QString mengen[2];       // condensate and evaporation
    int namenX = 0;          // the names, from the legend's left
    int xRechts = 0;         // the right column, from the legend's left
    int yRechts = 0;         // the right column, from the columns' top
    int spalten = 0;         // the columns' top, from the legend's top
    int hoehe = 0;           // the whole legend

    static Glaserlegende Aus(const Zeichenflaeche& z, const CGlaser& glaser, int breite, int g)
    {
        Glaserlegende l;
        const int th = z.TextHoehe();
        const int zeile = th + th / 4;
        const int cx = z.TextBreite(QStringLiteral("(10)"));
        l.namenX = cx + th + cx / 4;
        l.kopf = Umbrochen(z, U(glaser.Urteilstext()), breite);
        if (!glaser.Hinweis().empty())
            l.kopf += Umbrochen(z, U(glaser.Hinweis()), breite);
        l.spalten = static_cast<int>(l.kopf.size()) * zeile + th / 4;

        const bool berechnet = glaser.Urteil() != GlaserUrteil::NichtBerechenbar;
        const auto menge = [berechnet](double wert) {
            return berechnet ? U(diagramm::Zahl(wert, 3) + " [kg/m²]") : QString::fromUtf8("\u2013 [kg/m²]");
        };
        l.mengen[0] = menge(glaser.Kondensat());
        l.mengen[1] = menge(glaser.Verdunstung());
        int rechts = 0;
        for (int i = 0; i < 2; ++i)
            rechts = std::max(rechts, z.TextBreite(QString::fromUtf8(Mengennamen[i])) + th + z.TextBreite(l.mengen[i]));
        for (const char* name : Kurvennamen)
            rechts = std::max(rechts, g + z.TextBreite(QString::fromUtf8(name)));

        int namen = 0;
        for (const std::string& name : glaser.Schichtnamen())
            namen = std::max(namen, z.TextBreite(U(name)));
        // A text's height between the columns at least.
        const bool nebeneinander = l.namenX + namen + th + rechts <= breite;
        l.xRechts = nebeneinander ? std::clamp((breite - g) / 2 + g, l.namenX + namen + th, breite - rechts) : 0;
        const int raum = (nebeneinander ? l.xRechts - th : breite) - l.namenX;
        for (const std::string& name : glaser.Schichtnamen())
            l.namen << z.Gekuerzt(U(name), raum);
        if (glaser.Hinterlueftet())
            l.anmerkungen += Umbrochen(z, QString::fromUtf8("Hinterlüftung und äußere Schichten nicht gerechnet"), raum);
        if (glaser.HatDampfdichteSchicht())
            l.anmerkungen += Umbrochen(z, QString::fromUtf8("dampfdichte Schicht: Breite nicht maßstäblich"), raum);

        const int links = static_cast<int>(glaser.Sd().size() + static_cast<std::size_t>(l.anmerkungen.size())) * zeile;
        const int rechtsHoehe = zeile + 2 * th + 3 * zeile;
        l.yRechts = nebeneinander ? 0 : links + th;
        l.hoehe = l.spalten + std::max(links, l.yRechts + rechtsHoehe);
        return l;
    }
};

} // namespace

QString GlaserLuftzustand(const char* seite, double temperatur, double feuchte)
{
    // A label set in type, so a real minus sign rather than a hyphen.
    QString grad = U(diagramm::Zahl(temperatur, 0));
    if (grad.startsWith(QLatin1Char('-')))
        grad[0] = QChar(0x2212);
    return QString::fromUtf8(seite) + QStringLiteral(" ") + grad + QString::fromUtf8(" °C / ") +
           U(diagramm::Zahl(feuchte * 100, 0)) + QStringLiteral(" %");
}

GlaserStifte GlaserStifte::Bildschirm()
{
    return {Stift(Qt::black, 1), Stift(QColor(0, 192, 0), 2), Stift(QColor(0, 0, 192), 2),
            Stift(QColor(192, 0, 0), 2)};
}

GlaserStifte GlaserStifte::Drucker(bool farbe, double w1, double w2)
{
    if (farbe)
        return {Stift(Qt::black, w1), Stift(QColor(0, 192, 0), w2), Stift(QColor(0, 0, 192), w2),
                Stift(QColor(192, 0, 0), w2)};
    return {Stift(Qt::black, w1), Stift(Qt::black, w2), Stift(QColor(32, 32, 32), 2 * w2),
            Stift(QColor(64, 64, 64), 3 * w2)};
}

void ZeichneGlaser(Zeichenflaeche& z, const CGlaser& glaser, const QRect& r, int legendenteiler, int legendenversatz,
                   const GlaserStifte& stifte)
{
    const int th = z.TextHoehe();
    z.FuelleRechteck(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), z.Pinsel(Qt::white));
    const int w = r.width(), h = r.height();
    // The legend first: where it says more than its share of the height
    // holds, the axes give it room.
    const int g = diagramm::GlaserLayout::Aus(w, h, legendenteiler).g;
    const int lw = w - 2 * g;
    const Glaserlegende legende = Glaserlegende::Aus(z, glaser, lw, g);
    const int legendenplatz = legende.hoehe + th - g;
    const diagramm::GlaserLayout l =
        diagramm::GlaserLayout::Aus(w, h, legendenteiler, legendenplatz + 2 * g * legendenversatz);
    const int tick = l.tick, W = l.W, Ht = l.H;
    // The legend moves down by 2g · legendenversatz as far as the height
    // leaves room for it.
    const int versatz = std::clamp(l.hl - legendenplatz, 0, 2 * g * legendenversatz);

    const std::vector<double>& sd = glaser.Sd();
    const double SD = glaser.SdSumme();
    // An empty build-up or one without diffusion resistance has no sd axis
    // to map onto: axes and legend only.
    const bool zeichenbar = !sd.empty() && SD > 0 && std::isfinite(SD);

    // ---- The diagram
    const int X = r.left() + g, Y = r.top() + g, B = Y + Ht;
    z.SetzeStift(stifte.Achsen);
    const int xT = X + g;
    z.Linie(xT, Y, xT, B);
    z.Text(xT, Y - th / 2, QString::fromUtf8("T [°C]"), H::Rechts, V::Unten);
    const char* const tLabels[] = {"20", "", "10", "", "0", "", "-10"};
    for (int k = 0; k <= 6; ++k) {
        const int y = Y + Ganz(k * Ht / 6.0);
        z.Linie(xT - tick, y, xT, y);
        z.Text(xT - 2 * tick, y, QString::fromLatin1(tLabels[k]), H::Rechts, V::Mitte);
    }
    const int xP = X + 2 * g + W;
    z.Linie(xP, Y, xP, B);
    z.Text(xP, Y - th / 2, QStringLiteral("P [Pa]"), H::Links, V::Unten);
    const char* const pLabels[] = {"2500", "1875", "1250", "625", "0"};
    for (int k = 0; k <= 4; ++k) {
        const int y = Y + Ganz(k * Ht / 4.0);
        z.Linie(xP, y, xP + tick, y);
        z.Text(xP + 2 * tick, y, QString::fromLatin1(pLabels[k]), H::Links, V::Mitte);
    }
    const int x0 = X + g + g / 2;
    z.Linie(x0, B, x0 + W, B);
    // The axis's name below its figures, however long the ticks.
    z.Text(x0 + W, B + std::max(th / 2, tick) + th, QString::fromUtf8("diffusionsäquivalente Luftschichtdicke [m]"),
           H::Rechts, V::Oben);
    const std::vector<std::string> sdTexte = diagramm::SdBeschriftungen(zeichenbar ? SD : 0);
    for (int k = 0; k <= 5; ++k) {
        const int x = x0 + Ganz(k * W / 5.0);
        z.Linie(x, B, x, B + tick);
        z.Text(x, B + tick, U(sdTexte[static_cast<std::size_t>(k)]), H::Mitte, V::Oben);
    }
    const Ecke rahmen[] = {{x0 + W, B}, {x0, B}, {x0, Y}, {x0 + W, Y}};
    z.Polylinie(rahmen);

    const std::size_t n = sd.size();
    auto grau = [&](std::size_t i) {
        const int c = diagramm::SchichtGrau(static_cast<int>(i));
        return z.Pinsel(QColor(c, c, c));
    };
    const QBrush kondensat = z.Pinsel(QColor(128, 128, 255));
    if (zeichenbar) {
        const double s = W / SD;
        double c = 0;
        std::vector<int> grenzen{x0};
        QStringList nummern;
        std::vector<int> mitten;
        std::vector<int> breiten;
        for (std::size_t i = 0; i < n; ++i) {
            const int xl = x0 + Ganz(c);
            z.FuelleRechteck(xl + 1, Y + 1, xl + Ganz(s * sd[i]) + 1, B, grau(i));
            c += s * sd[i];
            const int xg = x0 + Ganz(c);
            grenzen.push_back(xg);
            z.SetzeStift(stifte.Achsen);
            z.Linie(xg, Y, xg, B);
            nummern << QStringLiteral("(%1)").arg(i + 1);
            mitten.push_back((xl + xg) / 2);
            breiten.push_back(z.TextBreite(nummern.back()));
        }
        // The numbers of thin neighbouring layers move apart, between the
        // two axes' captions; a moved number points to its band.
        const std::vector<int> nummernMitten =
            diagramm::Beschriftungsmitten(mitten, breiten, std::max(2, th / 3), xT + tick, xP - tick);
        z.SetzeStift(stifte.Achsen);
        for (std::size_t i = 0; i < n; ++i) {
            z.Text(nummernMitten[i], Y - th / 2, nummern[static_cast<qsizetype>(i)], H::Mitte, V::Unten);
            if (std::abs(nummernMitten[i] - mitten[i]) > 1)
                z.Linie(nummernMitten[i], Y - th / 2, mitten[i], Y);
        }

        // Where water condenses: a plane as a narrow band, a zone over its
        // width; a condensing inner surface as a band at the surface.
        z.SetzeStift(stifte.Dampfdruck);
        auto bande = [&](double anfang, double ende) {
            const int xa = x0 + Ganz(s * anfang);
            const int xb = x0 + Ganz(s * ende);
            if (xb - xa < 5) {
                z.FuelleRechteck(xa + 1, Y + 1, xa + 6, B, kondensat);
                z.Linie(xa, Y, xa, B);
                z.Linie(xa + 5, Y, xa + 5, B);
            } else {
                z.FuelleRechteck(xa + 1, Y + 1, xb, B, kondensat);
                z.Linie(xa, Y, xa, B);
                z.Linie(xb, Y, xb, B);
            }
        };
        const std::vector<Tauwasserbereich>& bereiche = glaser.Tauwasserbereiche();
        if (glaser.Urteil() == GlaserUrteil::Oberflaeche && (bereiche.empty() || bereiche.front().Anfang > 0))
            bande(0, 0);
        for (const Tauwasserbereich& b : bereiche)
            bande(b.Anfang, b.Ende);
        const std::vector<Punkt2D>& linie = glaser.Dampfdrucklinie();

        const std::vector<double>& t = glaser.Temperaturen();
        std::vector<Ecke> temperatur;
        for (std::size_t j = 0; j < t.size() && j < grenzen.size(); ++j)
            temperatur.push_back({grenzen[j], diagramm::GlaserTemperaturY(t[j], B, Ht)});
        auto druckkurve = [&](const std::vector<Punkt2D>& punkte) {
            std::vector<Ecke> e;
            if (punkte.size() > 1)
                for (const Punkt2D& p : punkte)
                    e.push_back({diagramm::GlaserX(p.x, x0, W, SD), diagramm::GlaserDruckY(p.y, B, Ht)});
            return e;
        };
        const std::vector<Ecke> kurven[] = {temperatur, druckkurve(linie), druckkurve(glaser.Saettigungskurve())};
        const QPen* kurvenstifte[] = {&stifte.Temperatur, &stifte.Dampfdruck, &stifte.Saettigung};
        for (std::size_t k = 0; k < std::size(kurven); ++k) {
            z.SetzeStift(*kurvenstifte[k]);
            z.Polylinie(kurven[k]);
        }

        // The line's two ends are the vapour pressures of the air on either
        // side; each is marked and named with its air state.
        if (linie.size() > 1) {
            const QBrush punkt = z.Pinsel(stifte.Dampfdruck.color());
            const int m = std::max(2, tick / 2);
            auto markiere = [&](const Punkt2D& p) {
                const int x = diagramm::GlaserX(p.x, x0, W, SD);
                const int y = diagramm::GlaserDruckY(p.y, B, Ht);
                const Ecke quadrat[] = {{x - m, y - m}, {x + m, y - m}, {x + m, y + m}, {x - m, y + m}};
                z.SetzeStift(stifte.Dampfdruck);
                z.Polygon(quadrat, punkt);
                return y;
            };
            // Where the inner surface condenses, the room air's pressure
            // stands above the line's start: the drop to the surface's
            // saturation is the water the surface takes.
            const Punkt2D raum(0, CGlaser::Innendampfdruck());
            if (linie.front().y < raum.y) {
                z.SetzeStift(stifte.Dampfdruck);
                z.Linie(x0, diagramm::GlaserDruckY(raum.y, B, Ht), x0, diagramm::GlaserDruckY(linie.front().y, B, Ht));
            }
            const int yInnen = markiere(raum);
            const int yAussen = markiere(linie.back());
            // Where no curve runs: above its point, nearest first and then
            // step by step further along towards the middle, else below it
            // in the same order; on a white ground that leaves a pixel
            // around the letters for the curves' pen.
            auto beschrifte = [&](int x, int punkt, const QString& text, H h, int richtung) {
                const std::vector<diagramm::Kasten> stellen = diagramm::Beschriftungsstellen(
                    x, punkt, z.TextBreite(text), th, h != H::Links, m, richtung * std::max(1, g), W, Y, B);
                const diagramm::Kasten k = diagramm::FreierKasten(stellen, kurven);
                z.FuelleRechteck(k.l, k.t, k.r, k.b, z.Pinsel(Qt::white));
                z.Text(h == H::Links ? k.l + m : k.r - m, k.b - 1, text, h, V::Unten);
            };
            beschrifte(x0 + 3 * m, yInnen,
                       GlaserLuftzustand("innen", CGlaser::InnenLufttemperatur, CGlaser::InnenLuftfeuchte), H::Links,
                       1);
            beschrifte(x0 + W - 3 * m, yAussen,
                       GlaserLuftzustand("außen", CGlaser::AussenLufttemperatur, CGlaser::AussenLuftfeuchte),
                       H::Rechts, -1);
        }
    }

    // ---- The legend
    const int lx = r.left() + g;
    const int ly = r.top() + (h - l.hl - g) + versatz + th;
    const int zeile = th + th / 4;
    const int cx = z.TextBreite(QStringLiteral("(10)"));
    // The verdict first and across the legend's width: the two amounts alone
    // do not say whether the component passes.
    int y = ly;
    for (const QString& text : legende.kopf) {
        z.Text(lx, y, text);
        y += zeile;
    }
    const int oben = ly + legende.spalten;
    y = oben;
    // Each layer's swatch is a square of the text's height, whatever the
    // margin of the page.
    for (std::size_t i = 0; i < n; ++i) {
        z.Text(lx, y, QStringLiteral("(%1)").arg(i + 1));
        z.SetzeStift(stifte.Achsen);
        const Ecke feld[] = {{lx + cx, y}, {lx + cx + th, y}, {lx + cx + th, y + th}, {lx + cx, y + th}};
        z.Polygon(feld, grau(i));
        if (i < static_cast<std::size_t>(legende.namen.size()))
            z.Text(lx + legende.namenX, y, legende.namen[static_cast<qsizetype>(i)]);
        y += zeile;
    }
    // What the bands leave out.
    for (const QString& text : legende.anmerkungen) {
        z.Text(lx + legende.namenX, y, text);
        y += zeile;
    }
    const int xr = lx + legende.xRechts;
    // The amounts end at the legend's right edge: both with three decimals
    // and one unit, they stand digit under digit, and however wide a figure
    // the label before it keeps its room.
    const int xWert = lx + lw;
    y = oben + legende.yRechts;
    for (int i = 0; i < 2; ++i) {
        z.Text(xr, y, QString::fromUtf8(Mengennamen[i]));
        z.Text(xWert, y, legende.mengen[i], H::Rechts);
        y += i == 0 ? zeile : 2 * th;
    }
    const QPen* kurvenstifte[] = {&stifte.Saettigung, &stifte.Dampfdruck, &stifte.Temperatur};
    for (int k = 0; k < 3; ++k) {
        z.SetzeStift(*kurvenstifte[k]);
        z.Linie(xr, y + th / 2, xr + g / 2, y + th / 2);
        z.Text(xr + g, y, QString::fromUtf8(Kurvennamen[k]));
        y += zeile;
    }
}

CGlaserDiagramm::CGlaserDiagramm(QWidget* parent) : QWidget(parent)
{
    SetzeId(this, 1121);
}

void CGlaserDiagramm::paintEvent(QPaintEvent*)
{
    if (!m_pGlaser)
        return;
    m_pGlaser->ErzeugeSaettigungskurve(width());
    QPainter painter(this);
    Zeichenflaeche z(painter);
    z.SetzeSchrift(12, 0, 400, false, false, QStringLiteral("Arial"));
    ZeichneGlaser(z, *m_pGlaser, rect(), 4, 0, GlaserStifte::Bildschirm());
}

CGlaserDlg::CGlaserDlg(QWidget* parent) : SchirmDialog(parent)
{
    setObjectName(QStringLiteral("CGlaserDlg"));
    setWindowTitle(QString::fromUtf8(Titel));
    setWindowIcon(QIcon(QStringLiteral(":/zeva/bilder/zeva.svg")));
    auto* layout = new QVBoxLayout(this);
    m_Diagramm = new CGlaserDiagramm(this);
    // Large enough to read its labels, small enough for the dialog to lie on
    // a screen of 800 × 600 with its frame and its buttons.
    m_Diagramm->setMinimumSize(504 * 3 / 2, 321 * 3 / 2);
    layout->addWidget(m_Diagramm, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    m_Drucken = new QPushButton(QStringLiteral("Drucken"), this);
    SetzeId(m_Drucken, 3);
    m_Schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
    SetzeId(m_Schliessen, 1);
    m_Schliessen->setDefault(true);
    knoepfe->addWidget(m_Drucken);
    knoepfe->addWidget(m_Schliessen);
    layout->addLayout(knoepfe);
    connect(m_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_Drucken, &QPushButton::clicked, this, [this] { OnDrucken(); });
}

CGlaserDlg::~CGlaserDlg() = default;

void CGlaserDlg::SetzeGlaser(CGlaser* glaser)
{
    m_pGlaser = glaser;
    m_Diagramm->SetzeGlaser(glaser);
    m_Diagramm->update();
}

void ZeichneGlaserseite(Zeichenflaeche& z, CGlaser& glaser, const QSize& seite, double dpi, bool farbe)
{
    const double mm = dpi / 25.4;
    // A tenth of the paper's shorter side, 20 mm at most: an A4 sheet keeps
    // its margin of 2 cm, a small one its room for the drawing.
    const int rand = static_cast<int>(std::lround(std::min(20 * mm, 0.1 * std::min(seite.width(), seite.height()))));
    const QRect r(rand, rand, std::max(1, seite.width() - 2 * rand), std::max(1, seite.height() - 2 * rand));
    // The text as large against the drawing as on an upright A4 sheet, 3,6 mm
    // on 170 mm of width, and never so large that the legend crowds the axes
    // out of a sheet on its side; on small paper not below 6 pt.
    const double schrift = std::clamp(std::min(r.width() / 47.0, r.height() / 50.0), 6 / 72.0 * dpi, 3.6 * mm);
    // The screen's samples serve the page as well when the diagram was shown.
    glaser.ErzeugeSaettigungskurve(r.width());
    z.SetzeSchrift(std::lround(schrift), 0, 400, false, false, QStringLiteral("Arial"));
    ZeichneGlaser(z, glaser, r, 3, 1, GlaserStifte::Drucker(farbe, 0.1 * mm, 0.2 * mm));
}

void CGlaserDlg::Drucke(QPrinter& drucker)
{
    if (!m_pGlaser)
        return;
    drucker.setDocName(QString::fromUtf8(Titel));
    drucker.setFullPage(false);
    QPainter painter;
    if (!Druckauswahl::Beginne(painter, &drucker, this))
        return;
    Zeichenflaeche z(painter);
    ZeichneGlaserseite(z, *m_pGlaser, drucker.pageLayout().paintRectPixels(drucker.resolution()).size(),
                       drucker.logicalDpiY(), drucker.colorMode() == QPrinter::Color);
    painter.end();
}

void CGlaserDlg::OnDrucken()
{
    QPrinter& drucker = Druckauswahl::Drucker();
    if (Druckauswahl::Frage(drucker, this))
        Drucke(drucker);
}

} // namespace zeva
