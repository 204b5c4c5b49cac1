#include "results/Diagrammgeometrie.h"

#include "model/Energiebilanz.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zeva::diagramm {

namespace {
std::size_t s_begrenzt = 0;
} // namespace

int Ganz(double x)
{
    if (!std::isfinite(x)) {
        ++s_begrenzt;
        return 0;
    }
    const double t = std::trunc(x);
    if (t > GanzGrenze) {
        ++s_begrenzt;
        return GanzGrenze;
    }
    if (t < -GanzGrenze) {
        ++s_begrenzt;
        return -GanzGrenze;
    }
    return static_cast<int>(t);
}

std::size_t AnzahlBegrenzt()
{
    return s_begrenzt;
}

void SetzeBegrenztZurueck()
{
    s_begrenzt = 0;
}

std::string Zahl(double x, int nachkomma)
{
    if (!std::isfinite(x))
        x = 0;
    return Zahltext(x, std::clamp(nachkomma, 0, 6), 0, false);
}

// ---- Energy flow

Energiefluesse Energiefluesse::Aus(const Energiebilanz& b)
{
    Energiefluesse e;
    e.Intern = b.interneGewinneNutzbar;
    e.Solar = b.solareGewinneNutzbar;
    e.Heizenergie = b.Heizung();
    e.Dach = b.DachUndDecke();
    e.Waende = b.wand;
    e.Fenster = b.fenster;
    e.Lueftung = b.lueftung;
    e.Boden = b.boden;
    e.Heizungsverlust = b.mitHeizung ? b.heizungsverlust : 0.0;
    e.NichtAngerechnet = b.NichtAngerechneteVerluste();
    e.Angerechnet = b.AngerechneteVerluste();
    return e;
}

double Energiefluesse::Verlust() const
{
    // Added up as the balance adds its losses, so that the sum reads as the
    // balance page's to the last bit.
    return Dach + Waende + Fenster + Boden + Lueftung + std::max(Heizungsverlust, 0.0);
}

std::string KeinEnergiefluss(const Energiebilanz& b)
{
    if (!b.bekannt)
        return "Für dieses Berechnungsverfahren gibt es keine Energiebilanz.";
    if (!b.heizungGueltig)
        return "Die Heizung ergibt keinen Heizenergiebedarf (in der Energiebilanz „–“): ohne ihn lässt sich der "
               "Energiefluss nicht darstellen.";
    if (!b.mitHeizung && b.heizwaermebedarf < 0)
        return "Die Wärmegewinne übersteigen die angerechneten Wärmeverluste: der Heizwärmebedarf ist negativ, "
               "und einen negativen Energiefluss gibt es nicht.";
    const Energiefluesse e = Energiefluesse::Aus(b);
    const std::pair<std::string_view, double> fluesse[] = {
        {"Intern", e.Intern},
        {"Solar", e.Solar},
        {b.mitHeizung ? "Heizenergiebedarf" : "Heizwärmebedarf", e.Heizenergie},
        {DachUndDecke, e.Dach},
        {"Wände", e.Waende},
        {"Fenster", e.Fenster},
        {"Lüftung", e.Lueftung},
        {"Boden", e.Boden},
        {NichtAngerechnet, e.NichtAngerechnet},
    };
    for (const auto& [name, wert] : fluesse)
        if (!std::isfinite(wert) || wert < 0)
            return "Der Energiefluss „" + std::string(name) + "“ der Bilanz ist " +
                   (std::isfinite(wert) ? "negativ (" + Werttext(wert) + " kWh/(m²a))" : std::string("keine Zahl")) +
                   "; einen negativen Energiefluss gibt es nicht.";
    return {};
}

std::string KeineMonatsbilanz(const Energiebilanz& b)
{
    if (b.bekannt && !b.mitHeizung)
        return "Nach " + Verfahrensname(b.verfahren) +
               " wird nur das ganze Jahr bilanziert: eine monatliche Bilanz gibt es nach diesem Verfahren nicht.";
    return KeinEnergiefluss(b);
}

Anteile Anteile::Aus(const Energiefluesse& e)
{
    Anteile a;
    const double zufluss = e.Zufluss();
    const double verlust = e.Verlust();
    a.Zeichenbar = std::isfinite(zufluss) && std::isfinite(verlust) && zufluss > 0 && verlust > 0;
    if (!a.Zeichenbar)
        return a;
    a.fH = e.Heizenergie / zufluss;
    a.fS = e.Solar / zufluss;
    a.fI = e.Intern / zufluss;
    a.fN = e.NichtAngerechnet / zufluss;
    a.fR = e.Dach / verlust;
    a.fWa = e.Waende / verlust;
    a.fWi = e.Fenster / verlust;
    a.fV = e.Lueftung / verlust;
    a.fB = e.Boden / verlust;
    a.fQ = e.Heizungsverlust / verlust;
    a.zufluss = zufluss;
    a.verlust = verlust;
    return a;
}

Anteile Anteile::AufEinemMassstab() const
{
    Anteile m = *this;
    const double groesser = std::max(zufluss, verlust);
    if (!(groesser > 0) || !std::isfinite(groesser))
        return m;
    const double z = zufluss / groesser;
    const double v = verlust / groesser;
    for (double* f : {&m.fH, &m.fS, &m.fI, &m.fN})
        *f *= z;
    for (double* f : {&m.fR, &m.fWa, &m.fWi, &m.fV, &m.fB, &m.fQ})
        *f *= v;
    return m;
}

SankeyTexte SankeyTexte::Aus(const Energiefluesse& e, const Anteile& a)
{
    // Each figure as every page shows it, rounded alone: the wall loss
    // here is the wall loss of the balance page to the last digit.
    SankeyTexte t;
    // With a tenth not counted, what comes in is the share of the losses
    // the method counts: the page's "davon angerechnet".
    t.Zufuhr = Werttext(e.NichtAngerechnet > 0 ? e.Angerechnet : e.Zufuhr());
    t.Intern = Werttext(e.Intern);
    t.Solar = Werttext(e.Solar);
    t.Heizenergie = Werttext(e.Heizenergie);
    t.NichtAngerechnet = Werttext(e.NichtAngerechnet);
    t.Verlust = Werttext(e.Verlust());
    t.Dach = Werttext(e.Dach);
    t.Waende = Werttext(e.Waende);
    t.Fenster = Werttext(e.Fenster);
    t.Lueftung = Werttext(e.Lueftung);
    t.Boden = Werttext(e.Boden);
    t.Heizungsverlust = Werttext(e.Heizungsverlust);
    t.fI = Zahl(a.fI * 100, 1), t.fS = Zahl(a.fS * 100, 1), t.fH = Zahl(a.fH * 100, 1), t.fN = Zahl(a.fN * 100, 1);
    t.fR = Zahl(a.fR * 100, 1), t.fWa = Zahl(a.fWa * 100, 1), t.fWi = Zahl(a.fWi * 100, 1);
    t.fV = Zahl(a.fV * 100, 1), t.fB = Zahl(a.fB * 100, 1), t.fQ = Zahl(a.fQ * 100, 1);
    return t;
}

SankeyPolygone SankeyEcken(const Bereich& b, const Anteile& anteile, bool heizungsverlustPositiv)
{
    const Anteile a = anteile.AufEinemMassstab();
    const double k = SankeyK;
    const double H = b.H;
    const double W = b.W;
    const double aH = std::fabs(H);
    auto X = [&](double f) { return b.X(f); };
    auto Y = [&](double f) { return b.Y(f); };
    SankeyPolygone p;

    p.Haus = {Ecke{X(0.292), Y(0.259)}, Ecke{X(0.669), Y(0.259)}, Ecke{X(0.669), Y(0.835)},
              Ecke{X(0.292), Y(0.835)}};

    // Supply: heating energy lowest, then solar, then the internal gains.
    auto& z = p.Zufuhr;
    const int y1 = Ganz(Y(0.777) - k * H * a.fH);
    const int y2 = Ganz(y1 - k * H * a.fH);
    const int x3 = Ganz(X(0.508) - 0.0774 * aH - 0.0828427 * W * a.fH);
    const int aStrich = Ganz(0.0774 * aH);
    const int aY = Ganz(0.0774 * H);
    const int y4 = y2 - aY;
    const int y7 = Ganz(y4 - k * H * a.fS);
    const int y8 = Ganz(y7 - k * H * a.fS);
    const double rStrich = k * aH * a.fR;
    const double xRd = X(0.615) - 2 * rStrich;
    const int xR = Ganz(xRd);
    z[0] = {X(0.277), y1};
    z[1] = {X(0.254), y2};
    z[2] = {x3, y2};
    z[3] = {x3 + aStrich, y4};
    z[4] = {X(0.5476), y4};
    z[5] = {X(0.254), y4};
    z[6] = {X(0.277), y7};
    z[7] = {X(0.254), y8};
    z[8] = {X(0.332), y8};
    z[9] = {X(0.31), y8};
    z[10] = {X(0.332), Ganz(y8 - k * H * a.fI)};
    // The internal gains are as thick as their share, not up to the top of
    // everything that flows in: the annual balance's tenth not counted comes
    // in from above on its own. Inside the house the supply keeps that
    // height up to the losses.
    const int yI = Ganz(y8 - 2 * k * H * a.fI);
    z[11] = {X(0.31), yI};
    z[12] = {xR, yI};
    z[13] = {X(0.508), Y(0.696)};
    z[14] = {Ganz(X(0.508) - 0.0774 * aH), Ganz(0.0774 * H + Y(0.696))};
    z[15] = {X(0.254), Y(0.777)};
    z[16] = z[0];

    // Losses: roof up and right, walls, windows, ventilation, floor, and the
    // heating losses upwards.
    auto& v = p.Verluste;
    const double g = 0.05952 * H;
    const double gStrich = 0.05952 * aH;
    const int x615 = X(0.615);
    const int x731 = X(0.731);
    const int x754 = X(0.754);
    const int y455 = Y(0.455);
    const int y696 = Y(0.696);
    v[0] = {xR, y455};
    v[1] = {xR, Ganz(Y(0.25) - 2 * k * H * a.fR)};
    v[2] = {x731, v[1].y};
    v[3] = {x754, Ganz(Y(0.25) - k * H * a.fR)};
    v[4] = {x731, Y(0.25)};
    v[5] = {x615, Y(0.25)};
    const int y7v = Ganz(Y(0.696) - (1 - a.fWi - a.fWa - a.fV) * k * H - 2 * k * H * (a.fWa + a.fWi + a.fV));
    v[6] = {x615, y7v};
    v[7] = {x615, y7v};
    const int xw = Ganz(gStrich + x615);
    const int y9 = Ganz(y7v - g);
    v[8] = {xw, y9};
    v[9] = {x731, y9};
    const int y11 = Ganz(a.fWa * H * k + y9);
    v[10] = {x754, y11};
    const int y12 = Ganz(a.fWa * H * k + y11);
    v[11] = {x731, y12};
    const int x13 = Ganz(a.fWa * W * 0.0828427 + xw);
    v[12] = {x13, y12};
    const int y14 = Ganz(g + y12);
    v[13] = {Ganz(x13 - gStrich), y14};
    v[14] = {x615, y14};
    v[15] = {x731, y14};
    const int y17 = Ganz(a.fWi * H * k + y14);
    v[16] = {x754, y17};
    const int y18 = Ganz(a.fWi * H * k + y17);
    v[17] = {x731, y18};
    v[18] = {x615, y18};
    const int x20 = Ganz(x615 + a.fV * W * 0.0828427);
    v[19] = {x20, y18};
    const int y21 = Ganz(g + y18);
    v[20] = {Ganz(gStrich + x20), y21};
    v[21] = {x731, y21};
    const int y23 = Ganz(a.fV * H * k + y21);
    v[22] = {x754, y23};
    const int y24 = Ganz(a.fV * H * k + y23);
    v[23] = {x731, y24};
    v[24] = {xw, y24};
    const int y26 = Ganz(y24 - g);
    v[25] = {Ganz(xw - gStrich), y26};
    v[26] = {x615, y26};
    const int y28 = Ganz(Y(0.857) - 2 * a.fB * H * k);
    v[27] = {x615, y28};
    v[28] = {x731, y28};
    const int y30 = Ganz(a.fB * H * k + y28);
    v[29] = {x754, y30};
    const int y31 = Ganz(a.fB * H * k + y30);
    v[30] = {x731, y31};
    const int x32 = Ganz(x615 - 2 * a.fB * aH * k);
    v[31] = {x32, y31};
    v[32] = {x32, y696};
    v[33] = {X(0.508), y696};
    if (heizungsverlustPositiv) {
        const double qStrich = a.fQ * aH * k;
        const int x35 = Ganz(xRd - 2 * qStrich - 0.03 * W);
        const int y36 = Ganz(y455 - 0.232 * H);
        const int x38 = Ganz(xRd - 0.03 * W);
        v[34] = {x35, y455};
        v[35] = {x35, y36};
        v[36] = {Ganz(qStrich) + x35, y36 - Ganz(0.02 * H)};
        v[37] = {x38, y36};
        v[38] = {x38, y455};
    } else {
        for (int i = 34; i <= 38; ++i)
            v[i] = {X(0.508), y455};
    }
    v[39] = {xR, y455};

    // The tenth not counted comes in from above where the heating's losses
    // would leave, as wide as its share of the supply: its tail notched
    // inwards, it runs down into the house.
    auto& n = p.NichtAngerechnet;
    if (a.fN > 0) {
        const double nStrich = a.fN * aH * k;
        const int x1 = Ganz(xRd - 2 * nStrich - 0.03 * W);
        const int x2 = Ganz(xRd - 0.03 * W);
        const int yOben = Ganz(y455 - 0.232 * H);
        n = {Ecke{x1, y455}, Ecke{x1, yOben}, Ecke{Ganz(nStrich) + x1, yOben + Ganz(0.02 * H)}, Ecke{x2, yOben},
             Ecke{x2, y455}};
    } else {
        n.fill(Ecke{X(0.508), y455});
    }
    return p;
}

Heizverlustbeschriftung SankeyHeizverlust(const Bereich& b, const Anteile& anteile)
{
    const Anteile a = anteile.AufEinemMassstab();
    // As shares of the area: the boxes' places, and the roof band's left
    // side and top (SankeyEcken, vertices 1 and 2).
    constexpr double luft = 0.01;
    constexpr double anteilUnten = 0.197;
    constexpr double wertRechts = 0.591;
    // The value box may go as far left as the supply's boxes (0.231) leave
    // room.
    constexpr double weitesteVerschiebung = 0.409 - 0.244;
    const double dachOben = 0.25 - 2 * SankeyK * a.fR;
    const double dachLinks = b.W != 0 ? 0.615 - 2 * SankeyK * std::fabs(b.H) * a.fR / std::fabs(b.W) : 0.615;
    double v = 0;
    if (dachOben < anteilUnten + luft)
        v = std::clamp(wertRechts + luft - dachLinks, 0.0, weitesteVerschiebung);
    const auto kasten = [&](double x1, double x2, double y1, double y2) {
        return Wertkasten{b.X(x1 - v), b.Y(y1), b.X(x2 - v), b.Y(y2)};
    };
    Heizverlustbeschriftung h;
    h.textX = b.X(0.409 - v);
    h.wert = kasten(0.409, 0.591, 0.095, 0.143);
    h.anteil = kasten(0.520, 0.591, 0.149, anteilUnten);
    return h;
}

// ---- Bar charts

std::vector<int> Stapelgrenzen(int basis, const std::vector<double>& werte, double massstab)
{
    std::vector<int> grenzen{basis};
    grenzen.reserve(werte.size() + 1);
    double summe = 0;
    for (const double w : werte) {
        summe += w;
        // The distance from the base is what is truncated: a stack drawn up
        // and one drawn down by the same total are equally long.
        grenzen.push_back(basis - Ganz(summe * massstab));
    }
    return grenzen;
}

long Achsenmaximum(double m)
{
    if (!std::isfinite(m) || m <= 0.5)
        return 0;
    // Beyond any demand a house can have; keeps the integers whole.
    m = std::min(m, 1e12);
    long long d = static_cast<long long>(std::trunc(m));
    int e = 0;
    while (d > 9) {
        d /= 10;
        ++e;
    }
    const double zehnE = std::pow(10.0, e);
    const double q = static_cast<double>(d) * zehnE;
    const double h = std::pow(10.0, e - 1);
    long long j = 0;
    if (m - q > 5 * h)
        j = static_cast<long long>(std::trunc(static_cast<double>(d + 1) * zehnE));
    else
        j = static_cast<long long>(std::trunc(q + 5 * h));
    if (j % 10 == 9)
        ++j;
    if (j % 10 == 4)
        ++j;
    return static_cast<long>(j);
}

Monatslayout Monatslayout::Aus(int x0, int x1)
{
    Monatslayout l;
    l.x0 = x0;
    l.u = (x1 - x0) / 37;
    l.b = 2 * (x1 - x0) / 37;
    return l;
}

const std::array<const char*, 12>& Monatsnamen()
{
    static const std::array<const char*, 12> namen = {"JAN", "FEB", "MÄR", "APR", "MAI", "JUN",
                                                      "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"};
    return namen;
}

// ---- Glaser diagram

GlaserLayout GlaserLayout::Aus(int w, int h, int legendenteiler, int legendenhoehe)
{
    GlaserLayout l;
    l.g = w / 20;
    l.tick = l.g / 5;
    l.hl = legendenteiler > 0 ? h / legendenteiler : 0;
    l.hl = std::max(l.hl, std::min(legendenhoehe, h - 3 * l.g - h / 4));
    l.W = w - 5 * l.g;
    l.H = h - l.hl - 3 * l.g;
    return l;
}

int GlaserX(double x, int x0, int W, double sd)
{
    return x0 + Ganz(x * W / sd);
}

int GlaserTemperaturY(double t, int B, int H)
{
    return B - Ganz((t + 10) * H / 30);
}

int GlaserDruckY(double p, int B, int H)
{
    return B - Ganz(p * H * 0.0004);
}

int SchichtGrau(int i)
{
    const int c = 255 - Ganz(19.2 * i);
    return ((c % 256) + 256) % 256;
}

std::vector<std::string> SdBeschriftungen(double sd)
{
    // Without a length the axis has no scale, and six ticks all saying
    // "0,00" would read as a build-up of no thickness: they stay blank.
    if (!(sd > 0) || !std::isfinite(sd))
        return std::vector<std::string>(6);
    std::vector<std::string> texte;
    for (int k = 0; k <= 5; ++k)
        texte.push_back(Zahl(k * sd / 5, 2));
    return texte;
}

// ---- Labels among lines

bool Trifft(const Ecke& a, const Ecke& b, const Kasten& k)
{
    // The part of the segment a + u·(b − a), u in [0, 1], inside each pair
    // of edges; the segment meets the box when the parts overlap.
    double von = 0;
    double bis = 1;
    auto schneide = [&](double start, double richtung, double min, double max) {
        if (richtung == 0)
            return start >= min && start <= max;
        double u1 = (min - start) / richtung;
        double u2 = (max - start) / richtung;
        if (u1 > u2)
            std::swap(u1, u2);
        von = std::max(von, u1);
        bis = std::min(bis, u2);
        return von <= bis;
    };
    return schneide(a.x, b.x - a.x, k.l, k.r) && schneide(a.y, b.y - a.y, k.t, k.b);
}

Kasten FreierKasten(std::span<const Kasten> kandidaten, std::span<const std::vector<Ecke>> linien)
{
    for (const Kasten& k : kandidaten) {
        bool frei = true;
        for (const std::vector<Ecke>& linie : linien)
            for (std::size_t i = 1; i < linie.size() && frei; ++i)
                frei = !Trifft(linie[i - 1], linie[i], k);
        if (frei)
            return k;
    }
    return kandidaten.empty() ? Kasten{} : kandidaten.front();
}

std::vector<Kasten> Beschriftungsstellen(int x, int punkt, int breite, int hoehe, bool rechtsbuendig, int rand,
                                         int seitlich, int weite, int oben, int unten)
{
    const int schritt = std::max(1, hoehe / 4);
    const int quer = seitlich != 0 ? seitlich : 1;
    std::vector<Kasten> stellen;
    for (const bool darueber : {true, false})
        for (int versatz = 0; std::abs(versatz) <= weite / 2; versatz += quer) {
            const int links = (rechtsbuendig ? x - breite : x) + versatz;
            auto stelle = [&](int boden) {
                stellen.push_back({links - rand, boden - hoehe - 1, links + breite + rand, boden + 1});
            };
            if (darueber)
                for (int boden = punkt - 2 * rand; boden - hoehe >= oben || stellen.empty(); boden -= schritt)
                    stelle(boden);
            else
                for (int boden = punkt + 2 * rand + hoehe; boden <= unten; boden += schritt)
                    stelle(boden);
        }
    return stellen;
}

std::vector<int> Beschriftungsmitten(std::span<const int> wunsch, std::span<const int> breiten, int abstand, int links,
                                     int rechts)
{
    const std::size_t n = std::min(wunsch.size(), breiten.size());
    // Groups of labels that stand side by side: first label, count, left
    // edge. A label's centre lies at the group's left edge plus the widths
    // and gaps before it plus half its own width.
    struct Gruppe {
        std::size_t erste;
        std::size_t anzahl;
        double links;
        double breite;
    };
    std::vector<Gruppe> gruppen;
    std::vector<double> versatz(n, 0); // centre from the group's left edge
    auto lege = [&](Gruppe& g) {
        // The left edge that moves the group's labels least from their
        // wishes on average, then held within the row.
        double summe = 0;
        for (std::size_t i = g.erste; i < g.erste + g.anzahl; ++i)
            summe += wunsch[i] - versatz[i];
        g.links = summe / static_cast<double>(g.anzahl);
        g.links = std::max(static_cast<double>(links), std::min(g.links, rechts - g.breite));
    };
    for (std::size_t i = 0; i < n; ++i) {
        versatz[i] = breiten[i] / 2.0;
        gruppen.push_back({i, 1, 0, static_cast<double>(breiten[i])});
        lege(gruppen.back());
        while (gruppen.size() > 1) {
            Gruppe& vorige = gruppen[gruppen.size() - 2];
            const Gruppe& letzte = gruppen.back();
            if (vorige.links + vorige.breite + abstand <= letzte.links)
                break;
            for (std::size_t j = letzte.erste; j < letzte.erste + letzte.anzahl; ++j)
                versatz[j] += vorige.breite + abstand;
            vorige.anzahl += letzte.anzahl;
            vorige.breite += abstand + letzte.breite;
            gruppen.pop_back();
            lege(gruppen.back());
        }
    }
    std::vector<int> mitten(n);
    for (const Gruppe& g : gruppen)
        for (std::size_t i = g.erste; i < g.erste + g.anzahl; ++i)
            mitten[i] = static_cast<int>(std::lround(g.links + versatz[i]));
    return mitten;
}

} // namespace zeva::diagramm
