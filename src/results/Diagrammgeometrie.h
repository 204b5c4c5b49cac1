#pragma once
// The geometry of the drawn charts: the energy-flow (Sankey) polygons, the
// axis maximum and layout of the bar charts, the mappings and greys of the
// Glaser diagram, and the German number texts they carry. Plain C++ (no Qt),
// so the shapes are computed and tested without a window.
//
// Every chart is laid out in fractions of its drawing area and truncated to
// integers where a coordinate is formed. The same numbers serve the screen
// (pixels, y down) and the printed page (tenths of a millimetre, y up: the
// area's height is negative there).
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace zeva {

struct Energiebilanz;

namespace diagramm {

// A double as a drawing coordinate: truncated toward zero; a non-finite
// value gives 0 and the result is held within ±2^24, so that no NaN,
// infinity or integer overflow reaches the painter. Several totals of the
// charts can be 0 and are divided by; this is the one place that catches it.
int Ganz(double x);
inline constexpr int GanzGrenze = 1 << 24;
// How many values Ganz had to replace or clamp since the last reset.
std::size_t AnzahlBegrenzt();
void SetzeBegrenztZurueck();

struct Ecke {
    int x = 0;
    int y = 0;
    friend bool operator==(const Ecke&, const Ecke&) = default;
};

// A drawing area: left, top, width and height (the height negative on paper).
struct Bereich {
    double L = 0;
    double T = 0;
    double W = 0;
    double H = 0;
    int X(double f) const { return Ganz(L + f * W); }
    int Y(double f) const { return Ganz(T + f * H); }
};

// German number text with a fixed number of decimals, whatever the locale:
// Zahl(12.34, 1) is "12,3". A non-finite value shows as 0.
std::string Zahl(double x, int nachkomma);

// ---- Energy flow (Sankey)

// Half the band thickness per unit share and unit height.
inline constexpr double SankeyK = 0.119058;

// The annual flows of one building state, kWh/(m²a), as its method counts
// them: what comes in (the gains, what the heating brings in) and what goes
// out (the losses, and the heating's own losses while it loses). The annual
// balance (WSVO´95) sets its gains and its heat demand against 0,9 of its
// losses; the tenth it does not count comes in beside them, named as such,
// so that what comes in is what goes out.
struct Energiefluesse {
    double Intern = 0;
    double Solar = 0;
    double Heizenergie = 0; // the monthly balances' fuel energy, the annual one's heat demand
    double Dach = 0;        // roofs and the ceilings under an unheated roof space
    double Waende = 0;
    double Fenster = 0;
    double Lueftung = 0;
    double Boden = 0;
    double Heizungsverlust = 0;  // signed: a condensing boiler gains
    double NichtAngerechnet = 0; // the losses the method does not count
    double Angerechnet = 0;      // and those it counts, which the supply makes up (with a tenth not counted)

    static Energiefluesse Aus(const Energiebilanz& bilanz);

    // What comes in as the method counts it (without the tenth it does not
    // count).
    double Zufuhr() const { return Heizenergie + Solar + Intern; }
    // Heating losses count only when they are losses.
    double Verlust() const;
    // Everything that flows in, the tenth included: the total the bands of
    // the supply share.
    double Zufluss() const { return Zufuhr() + NichtAngerechnet; }
};

// Why the energy flow of a balance cannot be drawn (the chart says so in
// its place); empty when it can. A flow below 0 is never drawn.
std::string KeinEnergiefluss(const Energiebilanz& bilanz);
// The same for the monthly bars: the annual balance has no months.
std::string KeineMonatsbilanz(const Energiebilanz& bilanz);

// The shares of the flows in their totals.
struct Anteile {
    double fH = 0, fS = 0, fI = 0;                         // supply
    double fR = 0, fWa = 0, fWi = 0, fV = 0, fB = 0, fQ = 0; // losses (fQ signed)
    double fN = 0; // the tenth not counted, of everything that flows in
    // False when a total is not above 0: then no band can be drawn.
    bool Zeichenbar = false;
    // The totals the shares are of: everything that flows in, and the
    // losses.
    double zufluss = 0, verlust = 0;

    static Anteile Aus(const Energiefluesse& e);
    // The shares on one scale, that of the larger total, as the bands are
    // drawn: a band is as thick as its figure whichever side it is on. The
    // two totals are one where the balance closes; a condensing heating's
    // gain, which comes in unnamed, leaves what flows in short of the
    // losses, and the supply narrower by it. Without totals (shares set by
    // hand) the shares as they are.
    Anteile AufEinemMassstab() const;
};

// The texts of the Sankey's boxes: every flow and total as the balance
// page and the report show a figure (Werttext), each rounded alone, so
// that a figure printed there and here reads the same; parts are not bent
// to add up to a rounded total. Supply: what comes in as the method counts
// it; losses: what goes out (the annual balance's "Summe der
// Wärmeverluste"). The shares in percent with one decimal.
struct SankeyTexte {
    std::string Zufuhr, Intern, Solar, Heizenergie, NichtAngerechnet;
    std::string Verlust, Dach, Waende, Fenster, Lueftung, Boden, Heizungsverlust;
    std::string fI, fS, fH, fN, fR, fWa, fWi, fV, fB, fQ;
    static SankeyTexte Aus(const Energiefluesse& e, const Anteile& a);
};

struct SankeyPolygone {
    std::array<Ecke, 4> Haus;
    std::array<Ecke, 17> Zufuhr;
    std::array<Ecke, 40> Verluste;
    // The tenth the annual balance does not count: a band that comes in
    // from above where the monthly balances' heating losses leave, its tail
    // notched as the supply's tails are. All at the house's edge when
    // fN is 0.
    std::array<Ecke, 5> NichtAngerechnet;
};

// The polygons for the area and the shares (vertex n of a table is index
// n − 1), drawn on one scale (Anteile::AufEinemMassstab): every band's
// thickness where it enters or leaves is 2 · SankeyK · |H| times its share.
// `heizungsverlustPositiv` decides the heating-loss arrow.
SankeyPolygone SankeyEcken(const Bereich& b, const Anteile& a, bool heizungsverlustPositiv);

// A box of the chart's figures: the corners (x1, y1) and (x2, y2) in the
// order of the device, which on paper may run upwards (unlike Kasten below).
struct Wertkasten {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Where the heating losses (or the annual balance's tenth not counted, which
// comes in where they would leave) are named above the house: the label's
// left end (its baseline at 0.08 of the height), the box of the value under
// it and the box of the share under the value's right end, as the other
// flows have theirs. A large roof share makes the roof band rise beside them;
// then all three stand left of the band, as far as the supply's boxes leave
// room, so that the band covers no figure.
struct Heizverlustbeschriftung {
    int textX = 0;
    Wertkasten wert;
    Wertkasten anteil;
};
Heizverlustbeschriftung SankeyHeizverlust(const Bereich& b, const Anteile& a);

// ---- Bar charts

// The value of the top tick for the largest bar total M: a round number
// just above it. 0 when M is at most 0.5 or not finite (nothing to scale).
long Achsenmaximum(double m);

// The boundaries of a stacked bar that stands on `basis` and grows by
// `massstab` device units per unit of value (towards smaller coordinates
// when positive): boundary k lies at the sum of the first k values, its
// distance from the base truncated once, so that two stacks of the same
// total are equally long however many parts each has and whichever way they
// grow. Boundary 0 is the base; one more boundary than values.
std::vector<int> Stapelgrenzen(int basis, const std::vector<double>& werte, double massstab);

// The monthly chart's horizontal layout between x0 and x1.
struct Monatslayout {
    int u = 0; // gap unit
    int b = 0; // bar width
    int x0 = 0;
    int BalkenX(int monat) const { return (3 * monat + 1) * u + x0; }
    static Monatslayout Aus(int x0, int x1);
};

// "JAN" … "DEZ".
const std::array<const char*, 12>& Monatsnamen();

// ---- Glaser diagram

struct GlaserLayout {
    int g = 0;       // margin
    int tick = 0;    // tick length
    int hl = 0;      // legend height
    int W = 0;       // width of the sd axis
    int H = 0;       // height of the axes
    // For a drawing w × h; the legend takes h / divisor, or the height it
    // needs where that is more, the axes keeping a quarter of h at least.
    static GlaserLayout Aus(int w, int h, int legendenteiler, int legendenhoehe = 0);
};

// x on the sd axis (m) → device x; SD the whole sd.
int GlaserX(double x, int x0, int W, double sd);
// Temperature (°C) → device y; −10 °C at the bottom B, 20 °C at the top.
int GlaserTemperaturY(double t, int B, int H);
// Pressure (Pa) → device y; 2500 Pa at the top.
int GlaserDruckY(double p, int B, int H);
// The grey of layer i (0 white, darker by 19.2 per layer, wrapping round).
int SchichtGrau(int i);
// The six labels of the sd axis: SD in fifths, two decimals; blank when SD
// is not a length above 0.
std::vector<std::string> SdBeschriftungen(double sd);

// ---- Labels among lines

// A box on the drawing, y down; its right and bottom edges belong to it.
struct Kasten {
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    friend bool operator==(const Kasten&, const Kasten&) = default;
};

// True when the segment from a to b runs through the box or touches it.
bool Trifft(const Ecke& a, const Ecke& b, const Kasten& k);

// The first of the candidate boxes that no segment of the lines touches;
// the first candidate when every one is touched (none: an empty box).
Kasten FreierKasten(std::span<const Kasten> kandidaten, std::span<const std::vector<Ecke>> linien);

// Where a label of a point may stand, in the order it is tried: above the
// point, nearest first and then step by step further up to `oben`, each
// row again moved by `seitlich` towards the middle of the drawing (negative:
// to the left) as far as half of `weite`; then below the point down to
// `unten` in the same order. The label is `breite` × `hoehe`, its box
// reaches `rand` beyond the letters on either side and keeps `rand` clear of
// the point's mark; `x` is its left end, or its right end with `rechtsbuendig`.
std::vector<Kasten> Beschriftungsstellen(int x, int punkt, int breite, int hoehe, bool rechtsbuendig, int rand,
                                         int seitlich, int weite, int oben, int unten);

// The centres of labels in one row, in their order: each label i is
// breiten[i] wide and wants its centre at wunsch[i] (ascending). Labels
// that would come closer than `abstand` to their neighbour move apart, a
// group of them as little as it can (about the mean of their wishes), and
// stay within [links, rechts] while there is room. Labels of thin
// neighbouring layers then stand side by side instead of on top of each
// other.
std::vector<int> Beschriftungsmitten(std::span<const int> wunsch, std::span<const int> breiten, int abstand, int links,
                                     int rechts);

} // namespace diagramm
} // namespace zeva
