#include "results/CGlaser.h"

#include "model/DSchicht.h"
#include "model/SchichtUWert.h"
#include "model/Zahlentext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zeva {

namespace {

// Winter climate and periods of the check.
constexpr double InnenTemperatur = CGlaser::InnenLufttemperatur;
constexpr double AussenTemperatur = CGlaser::AussenLufttemperatur;
constexpr double Rsi = 1.0 / 8.0;  // m²K/W
constexpr double Rse = 1.0 / 25.0; // m²K/W
constexpr double Tauperiode = 1440.0;        // h
constexpr double Verdunstungsperiode = 2160.0; // h
// Diffusion resistance of still air, m·h·Pa/kg.
constexpr double LuftDiffusionswiderstand = 1.5e6;
// Summer: 12 °C / 70 % on both sides and saturation in the condensation
// plane, so the vapour pressure falls by ps(12 °C) · 0,3 towards either side.
constexpr double SommerDruckdifferenz = 420.6; // Pa
// How far the line may run above the saturation curve inside a zone, and how
// far the curve must rise above the line for two touching points to be two
// planes rather than one zone, Pa.
constexpr double Beruehrtoleranz = 1e-3;
constexpr double Zonentoleranz = 1e-2;
// Air layers of the check take the heat flow upwards: the least favourable
// case for roofs and walls alike.
constexpr int LuftschichtFall = 1;

bool IstLeerraum(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A field from its number on: leading blanks and a plus sign skipped, which
// std::from_chars would not take.
std::string_view AbZahl(std::string_view feld)
{
    std::size_t i = 0;
    while (i < feld.size() && IstLeerraum(feld[i]))
        ++i;
    if (i < feld.size() && feld[i] == '+')
        ++i;
    return feld.substr(i);
}

// The number at the start of a field; a decimal comma counts as a point.
// Only the field is read, so the C locale of the process plays no part.
double LeseFeldZahl(std::string_view feld)
{
    std::string zahl(AbZahl(feld));
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    (void)ende;
    if (fehler != std::errc() || !std::isfinite(wert))
        return 0;
    return wert;
}

int LeseFeldGanzzahl(std::string_view feld)
{
    const std::string_view zahl = AbZahl(feld);
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    (void)ende;
    return fehler == std::errc() ? wert : 0;
}

// Takes the text up to the next separator off the front of `rest`; without a
// separator the whole rest.
std::string_view NaechstesFeld(std::string_view& rest, char trenner)
{
    const std::size_t pos = rest.find(trenner);
    const std::string_view feld = rest.substr(0, pos);
    rest = pos == std::string_view::npos ? std::string_view() : rest.substr(pos + 1);
    return feld;
}

bool IstLeer(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IstLeerraum);
}

// The Magnus formula ps = 610,7 Pa · exp(a·t / (b + t)), over water and over
// ice. Both give 610,7 Pa at 0 °C, so the curve is continuous there, but
// its slope jumps: over ice it is about 13 % steeper.
struct Koeffizienten {
    double a;
    double b;
};
constexpr Koeffizienten UeberWasser{17.27, 237.3};
constexpr Koeffizienten UeberEis{21.87, 265.5};

Koeffizienten Magnus(double t)
{
    return t > 0 ? UeberWasser : UeberEis;
}

double Saettigung(double t, Koeffizienten k)
{
    return 610.7 * std::exp(k.a * t / (k.b + t));
}

double SaettigungAbleitung(double t, Koeffizienten k)
{
    return Saettigung(t, k) * k.a * k.b / ((k.b + t) * (k.b + t));
}

DSchicht AlsDSchicht(const GlaserSchicht& g)
{
    DSchicht s;
    s.Name = g.Name;
    s.Dicke = g.Dicke;
    s.Lambda = g.Lambda;
    s.Mu = g.Mu;
    return s;
}

std::string Schichtbezeichnung(std::size_t i, const std::string& name)
{
    return "Schicht (" + std::to_string(i + 1) + ") \u201E" + name + "\u201C";
}

// One convex arc of the saturation curve: within a layer the temperature
// falls linearly along the sd axis, and ps is convex in it on either side of
// 0 °C (the kink there is concave, so an arc ends at 0 °C). An arc keeps the
// formula of its own side up to and including its ends: an arc that ends at
// 0 °C has the slope over water at its warm end, not the steeper one over
// ice. A layer without diffusion resistance is a single point that takes its
// colder side.
struct Bogen {
    Bogen(double xa_, double xb_, double ta_, double tb_)
        : xa(xa_)
        , xb(xb_)
        , ta(ta_)
        , tb(tb_)
        , k(Magnus(xb_ > xa_ ? 0.5 * (ta_ + tb_) : tb_))
    {
    }
    double xa;
    double xb;
    double ta;
    double tb;
    Koeffizienten k;
    bool Punkt() const { return !(xb > xa); }
    double T(double x) const { return Punkt() ? tb : ta + (x - xa) * (tb - ta) / (xb - xa); }
    double F(double x) const { return Saettigung(T(x), k); }
    double Steigung(double x) const { return Punkt() ? 0 : SaettigungAbleitung(T(x), k) * (tb - ta) / (xb - xa); }
};

// The saturation curve of one part of the build-up that vapour passes, and
// the tangent construction on it.
class Saettigungsverlauf {
public:
    void Fuege(double xa, double xb, double ta, double tb)
    {
        if (xb > xa && ((ta > 0 && tb < 0) || (ta < 0 && tb > 0))) {
            const double x0 = xa + (xb - xa) * ta / (ta - tb);
            m_b.emplace_back(xa, x0, ta, 0);
            m_b.emplace_back(x0, xb, 0, tb);
        } else {
            m_b.emplace_back(xa, xb, ta, tb);
        }
    }

    // The saturation pressure at x: the lowest of the arcs there.
    double F(double x) const
    {
        double f = std::numeric_limits<double>::infinity();
        for (const Bogen& b : m_b)
            if (b.xa <= x && x <= b.xb)
                f = std::min(f, b.F(x));
        return f;
    }

    // The points between a and b where the taut line touches the curve, in
    // order: the lower convex hull of a, b and the curve between them. Each
    // step splits at the point of the curve farthest below the chord; on an
    // arc that point is where the curve's slope equals the chord's, or an
    // end of the arc.
    void Huelle(const Punkt2D& a, const Punkt2D& b, std::vector<Punkt2D>& ecken, int tiefe = 0) const
    {
        if (!(b.x > a.x) || tiefe > 200 || ecken.size() > 200000)
            return;
        const double s = (b.y - a.y) / (b.x - a.x);
        auto sehne = [&](double x) { return a.y + s * (x - a.x); };
        double bestX = a.x;
        double bestD = -std::numeric_limits<double>::infinity();
        for (const Bogen& bogen : m_b) {
            const double l = std::max(bogen.xa, a.x);
            const double h = std::min(bogen.xb, b.x);
            if (l > h)
                continue;
            double x = l;
            if (!bogen.Punkt()) {
                if (bogen.Steigung(l) >= s) {
                    x = l;
                } else if (bogen.Steigung(h) <= s) {
                    x = h;
                } else {
                    double lo = l, hi = h;
                    for (int k = 0; k < 200 && hi - lo > 1e-15 * std::max(1.0, std::fabs(hi)); ++k) {
                        const double m = 0.5 * (lo + hi);
                        (bogen.Steigung(m) < s ? lo : hi) = m;
                    }
                    x = 0.5 * (lo + hi);
                }
            }
            const double d = sehne(x) - bogen.F(x);
            if (d > bestD) {
                bestD = d;
                bestX = x;
            }
        }
        if (!(bestD > Beruehrtoleranz) || !(bestX > a.x) || !(bestX < b.x))
            return;
        const Punkt2D c(bestX, F(bestX));
        Huelle(a, c, ecken, tiefe + 1);
        ecken.push_back(c);
        Huelle(c, b, ecken, tiefe + 1);
    }

    // Two touching points belong to one zone when the line between them
    // runs along the curve; between two planes the curve rises above it.
    bool LiegtAn(const Punkt2D& a, const Punkt2D& b) const
    {
        for (int j = 1; j < 8; ++j) {
            const double x = a.x + (b.x - a.x) * j / 8.0;
            const double linie = a.y + (b.y - a.y) * j / 8.0;
            if (F(x) - linie > Zonentoleranz)
                return false;
        }
        return true;
    }

    // Where the line from v touches the curve, searched from x0 (a touching
    // point within the zone) towards v: the end of a zone is where the
    // tangent through v meets the curve. On the zone's side of it the
    // tangent at x passes v below (g < 0), beyond it above.
    double Beruehrpunkt(const Punkt2D& v, double x0) const
    {
        auto g = [&](const Bogen& b, double x) { return b.F(x) + b.Steigung(x) * (v.x - x) - v.y; };
        auto teile = [&](const Bogen& b, double unter, double ueber) {
            // g(unter) < 0 <= g(ueber)
            for (int k = 0; k < 200 && std::fabs(ueber - unter) > 1e-15 * std::max(1.0, std::fabs(ueber)); ++k) {
                const double m = 0.5 * (unter + ueber);
                (g(b, m) < 0 ? unter : ueber) = m;
            }
            return ueber;
        };
        const bool rechts = v.x > x0;
        std::vector<const Bogen*> boegen;
        for (const Bogen& b : m_b)
            if (!b.Punkt() && (rechts ? b.xb > x0 && b.xa < v.x : b.xa < x0 && b.xb > v.x))
                boegen.push_back(&b);
        if (!rechts)
            std::reverse(boegen.begin(), boegen.end());
        for (std::size_t i = 0; i < boegen.size(); ++i) {
            const Bogen& b = *boegen[i];
            const double nah = rechts ? std::max(b.xa, x0) : std::min(b.xb, x0);
            const double fern = rechts ? std::min(b.xb, v.x) : std::max(b.xa, v.x);
            if (g(b, nah) >= 0)
                return nah; // a convex kink: the tangent touches at the boundary
            if (g(b, fern) >= 0)
                return teile(b, nah, fern);
        }
        return x0;
    }

    // The curve's slope just inside x (Pa per m of sd).
    double Steigung(double x) const
    {
        for (const Bogen& b : m_b)
            if (!b.Punkt() && b.xa <= x && x < b.xb)
                return b.Steigung(x);
        return 0;
    }

    bool Leer() const { return m_b.empty(); }

private:
    std::vector<Bogen> m_b;
};

} // namespace

double CGlaser::Saettigungsdruck(double t)
{
    return Saettigung(t, Magnus(t));
}

double CGlaser::SaettigungsdruckAbleitung(double t)
{
    return SaettigungAbleitung(t, Magnus(t));
}

double CGlaser::Taupunkttemperatur(double p)
{
    const double l = std::log(p / 610.7);
    // Above 610,7 Pa the dew point lies above 0 °C, over water.
    const Koeffizienten k = l > 0 ? UeberWasser : UeberEis;
    return k.b * l / (k.a - l);
}

double CGlaser::Innendampfdruck()
{
    return InnenLuftfeuchte * Saettigungsdruck(InnenLufttemperatur);
}

double CGlaser::Aussendampfdruck()
{
    return AussenLuftfeuchte * Saettigungsdruck(AussenLufttemperatur);
}

double CGlaser::Taupunkt()
{
    return Taupunkttemperatur(Innendampfdruck());
}

void CGlaser::Zuruecksetzen()
{
    m_Kondensat = 0;
    m_Verdunstung = 0;
    m_Ergebnis = 0;
    m_Urteil = GlaserUrteil::Offen;
    m_UrteilImBauteil = GlaserUrteil::Offen;
    m_Grund.clear();
    m_Hinweis.clear();
    m_q = 0;
    m_SdSumme = 0;
    m_nErsteSchicht = 0;
    m_bHinterlueftet = false;
    m_bDampfdicht = false;
    m_aSd.clear();
    m_aSchichtnamen.clear();
    m_aTemperatur.clear();
    m_aSaettigungsdruck.clear();
    m_aTauwasserbereiche.clear();
    m_aSanierungsSchichten.clear();
    m_aSaettigungskurve.clear();
    m_aDampfdrucklinie.clear();
}

void CGlaser::SetzeSchichtquelle(CSchichtquelle* quelle)
{
    Zuruecksetzen();
    m_pQuelle = quelle;
}

std::vector<SanierungsSchicht> LeseSanierungsschichten(std::string_view text)
{
    std::vector<SanierungsSchicht> schichten;
    // Entries first, then their fields: a damaged entry then cannot pull its
    // neighbour's fields into itself.
    std::string_view rest = text;
    while (!rest.empty()) {
        std::string_view eintrag = NaechstesFeld(rest, ';');
        if (IstLeer(eintrag))
            continue;
        SanierungsSchicht s;
        s.Name = std::string(NaechstesFeld(eintrag, '/'));
        s.Position = LeseFeldGanzzahl(NaechstesFeld(eintrag, '/'));
        s.Dicke = LeseFeldZahl(NaechstesFeld(eintrag, '/'));
        s.Lambda = LeseFeldZahl(NaechstesFeld(eintrag, '/'));
        s.Mu = LeseFeldZahl(eintrag);
        schichten.push_back(std::move(s));
    }
    return schichten;
}

void CGlaser::LeseSchichttext(std::string_view text)
{
    Zuruecksetzen();
    m_aSanierungsSchichten = LeseSanierungsschichten(text);
    if (m_pQuelle && !m_pQuelle->UebernehmeSanierungsschichten(m_aSanierungsSchichten))
        m_Hinweis = "Kerndämmung nicht eingesetzt: der Aufbau hat keine Luftschicht";
}

bool CGlaser::Berechne()
{
    const std::vector<GlaserSchicht> schichten = m_pQuelle ? m_pQuelle->HoleSchichtaufbau() : std::vector<GlaserSchicht>{};
    if (m_Urteil != GlaserUrteil::Offen && schichten.size() == m_aSd.size())
        return m_Urteil != GlaserUrteil::NichtBerechenbar && std::fabs(m_Ergebnis) > 1e-5;
    // The remark on the build-up belongs to it, not to a run.
    const std::string hinweis = m_Hinweis;
    Zuruecksetzen();
    m_Hinweis = hinweis;
    return Rechne(schichten);
}

void CGlaser::NichtBerechenbar(std::string grund)
{
    const std::string hinweis = m_Hinweis;
    Zuruecksetzen();
    m_Hinweis = hinweis;
    m_Urteil = GlaserUrteil::NichtBerechenbar;
    m_Ergebnis = NichtBerechenbarErgebnis;
    m_Grund = std::move(grund);
}

bool CGlaser::Rechne(const std::vector<GlaserSchicht>& alle)
{
    if (alle.empty()) {
        NichtBerechenbar("kein Schichtaufbau");
        return false;
    }

    // Heat and vapour see the build-up up to its first rear ventilation, as
    // the U-value does: the ventilated space holds outside air, and it swaps
    // the outer surface resistance for a larger one.
    SchichtUWertRechner widerstaende(LuftschichtFall);
    std::vector<GlaserSchicht> schichten;
    std::vector<double> r;
    double rSumme = Rsi + Rse;
    for (const GlaserSchicht& s : alle) {
        const DSchicht d = AlsDSchicht(s);
        if (d.IstHinterlueftung()) {
            rSumme += widerstaende.Schicht(d).r;
            m_bHinterlueftet = true;
            break;
        }
        const std::string wer = Schichtbezeichnung(schichten.size(), s.Name);
        if (!std::isfinite(s.Dicke) || s.Dicke < 0) {
            NichtBerechenbar(wer + " ohne gültige Dicke");
            return false;
        }
        // µ 0 is what a layer entered without its factor holds, and no
        // material lets vapour through more freely than air (µ 1): taken as
        // it stands, an inner layer of µ 0 would let the room air reach the
        // cold face behind it without any resistance, and the check would
        // find no water where the wall is wettest.
        if (std::isnan(s.Mu) || (s.Dicke > SchichtUWertRechner::Mindestwert && !(s.Mu > 0))) {
            NichtBerechenbar(wer + " ohne gültige Diffusionswiderstandszahl");
            return false;
        }
        if (!d.IstLuftschicht() && s.Dicke > SchichtUWertRechner::Mindestwert &&
            !(s.Lambda > SchichtUWertRechner::Mindestwert && std::isfinite(s.Lambda))) {
            NichtBerechenbar(wer + " ohne gültige Wärmeleitfähigkeit");
            return false;
        }
        const double ri = widerstaende.Schicht(d).r;
        r.push_back(ri);
        rSumme += ri;
        schichten.push_back(s);
    }
    const std::size_t n = schichten.size();
    if (n == 0) {
        NichtBerechenbar("keine Schicht innerhalb der Hinterlüftung");
        return false;
    }

    // Diffusion-equivalent thicknesses. A layer that lets no vapour through
    // stands on the axis with a width of its own; no flux crosses it.
    std::vector<double> sd(n);
    std::vector<bool> dicht(n, false);
    double sdEndlich = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sd[i] = std::fabs(schichten[i].Mu * schichten[i].Dicke);
        if (std::isinf(std::fabs(schichten[i].Mu)) && schichten[i].Dicke > SchichtUWertRechner::Mindestwert) {
            dicht[i] = true;
            m_bDampfdicht = true;
        } else {
            if (!std::isfinite(sd[i]))
                sd[i] = 0;
            sdEndlich += sd[i];
        }
    }
    if (!(sdEndlich > 0) && !m_bDampfdicht) {
        NichtBerechenbar("der Aufbau setzt dem Wasserdampf keinen Widerstand entgegen");
        return false;
    }
    const double dichtBreite = 0.2 * std::max(sdEndlich, 1.0);
    std::vector<double> x(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (dicht[i])
            sd[i] = dichtBreite;
        x[i + 1] = x[i] + sd[i];
    }
    const double SD = x[n];

    m_q = (InnenTemperatur - AussenTemperatur) / rSumme;
    m_aSd = sd;
    m_SdSumme = SD;
    for (const GlaserSchicht& s : schichten)
        m_aSchichtnamen.push_back(s.Name);
    m_aTemperatur.resize(n + 1);
    m_aTemperatur[0] = InnenTemperatur - m_q * Rsi;
    for (std::size_t i = 0; i < n; ++i)
        m_aTemperatur[i + 1] = m_aTemperatur[i] - m_q * r[i];
    m_aSaettigungsdruck.resize(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        m_aSaettigungsdruck[j] = Saettigungsdruck(m_aTemperatur[j]);

    // The part that the room's vapour reaches: up to the first vapour-tight
    // layer, or through to the outside.
    std::size_t ersteDichte = n;
    for (std::size_t i = 0; i < n; ++i)
        if (dicht[i]) {
            ersteDichte = i;
            break;
        }
    Saettigungsverlauf kurve;
    for (std::size_t i = 0; i < ersteDichte; ++i)
        kurve.Fuege(x[i], x[i + 1], m_aTemperatur[i], m_aTemperatur[i + 1]);
    const double ende = x[ersteDichte];
    const bool offenNachAussen = ersteDichte == n;

    // The line starts at the room's vapour pressure, or where the inner
    // surface is colder than the room air's dew point, at saturation there:
    // the surface takes the excess, and what lies behind it is still checked.
    const double pi = Innendampfdruck();
    const double pe = Aussendampfdruck();
    const bool oberflaeche = pi > m_aSaettigungsdruck[0];
    const double pAnfang = kurve.Leer() ? std::min(pi, m_aSaettigungsdruck[0]) : std::min(pi, kurve.F(0));
    const Punkt2D anfang(0, pAnfang);

    std::vector<Punkt2D> p{anfang};
    bool endeBeruehrt = false;
    if (ende > 0) {
        if (offenNachAussen) {
            const Punkt2D aussen(SD, pe);
            kurve.Huelle(anfang, aussen, p);
            p.push_back(aussen);
        } else {
            // No flux leaves through the tight layer: without condensation the
            // pressure stays the room's; with it the line ends on the curve at
            // the tight layer's face, the coldest point of the part.
            const Punkt2D vorDicht(ende, kurve.F(ende));
            if (pAnfang > vorDicht.y) {
                kurve.Huelle(anfang, vorDicht, p);
                p.push_back(vorDicht);
                endeBeruehrt = true;
            } else {
                p.emplace_back(ende, pAnfang);
            }
        }
    }
    const std::size_t letzter = p.size() - 1;

    // Touching points in order, grouped into planes and zones (index
    // ranges of p).
    auto beruehrt = [&](std::size_t k) {
        return (k > 0 && k < letzter) || (k == letzter && endeBeruehrt && k > 0);
    };
    struct Gruppe {
        std::size_t von;
        std::size_t bis;
        bool abOberflaeche;
    };
    std::vector<Gruppe> gruppen;
    for (std::size_t k = 1; k <= letzter; ++k) {
        if (!beruehrt(k))
            continue;
        if (beruehrt(k - 1) && kurve.LiegtAn(p[k - 1], p[k])) {
            gruppen.back().bis = k;
        } else {
            // A zone that runs from the condensing inner surface into the layers.
            const bool abOberflaeche = k == 1 && pAnfang >= kurve.F(0) && kurve.LiegtAn(p[0], p[1]);
            gruppen.push_back({k, k, abOberflaeche});
        }
    }
    // The touching points of a zone lie as close as the construction needs
    // them; its two ends are where the lines from the neighbouring points
    // meet the curve as tangents. Twice, as two zones' ends face each other.
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (const Gruppe& z : gruppen) {
            if (z.bis == z.von)
                continue;
            if (!z.abOberflaeche) {
                const double x = kurve.Beruehrpunkt(p[z.von - 1], p[z.von].x);
                p[z.von] = Punkt2D(x, kurve.F(x));
            }
            if (z.bis < letzter) {
                const double x = kurve.Beruehrpunkt(p[z.bis + 1], p[z.bis].x);
                p[z.bis] = Punkt2D(x, kurve.F(x));
            }
        }
    for (const Gruppe& z : gruppen)
        m_aTauwasserbereiche.push_back({z.abOberflaeche ? 0.0 : p[z.von].x, p[z.bis].x});
    // Moving a zone's ends can stretch its first or last segment across a
    // layer boundary, where the curve bends and the straight segment would
    // cut above it: the points of each zone are taken along the curve again
    // between its final ends.
    {
        std::vector<Punkt2D> neu;
        std::size_t k = 0;
        for (const Gruppe& z : gruppen) {
            if (z.bis == z.von)
                continue;
            neu.insert(neu.end(), p.begin() + static_cast<std::ptrdiff_t>(k),
                       p.begin() + static_cast<std::ptrdiff_t>(z.von) + 1);
            kurve.Huelle(p[z.von], p[z.bis], neu);
            k = z.bis;
        }
        neu.insert(neu.end(), p.begin() + static_cast<std::ptrdiff_t>(k), p.end());
        p = std::move(neu);
    }
    const std::size_t letzterNeu = p.size() - 1;

    // The rest of the line: flat across the parts that no vapour reaches
    // from the room, at the outside air's pressure in the outermost one.
    if (!offenNachAussen) {
        std::size_t i = ersteDichte;
        double stufe = p.back().y;
        while (i < n) {
            std::size_t j = i + 1;
            while (j < n && !dicht[j])
                ++j;
            // Layers i+1 … j−1 lie between tight layers i and j (or the outside).
            double tief = std::numeric_limits<double>::infinity();
            for (std::size_t k = i + 1; k <= j && k <= n; ++k)
                tief = std::min(tief, m_aSaettigungsdruck[k]);
            stufe = j == n ? pe : std::min(stufe, tief);
            // No vapour crosses the tight layer: the pressure drops at its
            // inner face, straight down, and holds across it, below the
            // curve that falls with the temperature through the layer.
            if (!(p.back().x == x[i] && p.back().y == stufe))
                p.emplace_back(x[i], stufe);
            p.emplace_back(x[i + 1], stufe);
            if (x[j] > x[i + 1])
                p.emplace_back(x[j], stufe);
            i = j;
        }
    }
    m_aDampfdrucklinie = p;

    if (!m_aTauwasserbereiche.empty()) {
        const Tauwasserbereich& erster = m_aTauwasserbereiche.front();
        for (std::size_t i = 0; i < n; ++i)
            if (erster.Anfang <= x[i + 1]) {
                m_nErsteSchicht = static_cast<int>(i);
                break;
            }
        // Condensate: what flows in over the line's first segment and does
        // not flow out over its last.
        // A zone that starts on the condensing inner surface takes in what
        // the curve's slope there lets through.
        const double zufluss = erster.Anfang > 0 || !(p[1].x > 0)
                                   ? (p[0].y - p[1].y) / (LuftDiffusionswiderstand * (p[1].x - p[0].x))
                                   : -kurve.Steigung(0) / LuftDiffusionswiderstand;
        const double abfluss = endeBeruehrt ? 0.0
                                            : (p[letzterNeu - 1].y - p[letzterNeu].y) /
                                                  (LuftDiffusionswiderstand * (p[letzterNeu].x - p[letzterNeu - 1].x));
        m_Kondensat = std::max(0.0, Tauperiode * (zufluss - abfluss));
        // Summer: from the innermost plane (middle of its zone) to the room,
        // from the outermost to the outside, unless a tight layer is in the way.
        const double xInnen = 0.5 * (erster.Anfang + erster.Ende);
        const double xAussen = 0.5 * (m_aTauwasserbereiche.back().Anfang + m_aTauwasserbereiche.back().Ende);
        double verdunstung = 0;
        if (xInnen > 0)
            verdunstung += SommerDruckdifferenz / (LuftDiffusionswiderstand * xInnen);
        if (offenNachAussen && SD > xAussen)
            verdunstung += SommerDruckdifferenz / (LuftDiffusionswiderstand * (SD - xAussen));
        m_Verdunstung = Verdunstungsperiode * verdunstung;
        if (m_Kondensat > m_Verdunstung)
            m_Ergebnis = m_Kondensat - m_Verdunstung;
        if (m_Kondensat > TauwasserGrenze)
            m_Ergebnis = -m_Kondensat;
        m_UrteilImBauteil = m_Kondensat > TauwasserGrenze ? GlaserUrteil::UeberGrenze
                            : m_Kondensat > m_Verdunstung ? GlaserUrteil::WasserBleibt
                                                          : GlaserUrteil::TrocknetAus;
    } else {
        m_UrteilImBauteil = GlaserUrteil::KeinTauwasser;
    }
    m_Urteil = m_UrteilImBauteil;
    if (oberflaeche) {
        m_Ergebnis = OberflaechenErgebnis;
        m_Urteil = GlaserUrteil::Oberflaeche;
    }
    return oberflaeche || !m_aTauwasserbereiche.empty();
}

std::string CGlaser::Urteilstext() const
{
    auto text = [this](GlaserUrteil urteil) -> std::string {
        switch (urteil) {
        case GlaserUrteil::Offen: return {};
        case GlaserUrteil::NichtBerechenbar: return "nicht berechenbar: " + m_Grund;
        case GlaserUrteil::KeinTauwasser: return "kein Tauwasser";
        case GlaserUrteil::TrocknetAus: return "Tauwasser trocknet im Sommer aus";
        case GlaserUrteil::WasserBleibt:
            return "Tauwasser trocknet nicht aus: " + Zahltext(m_Kondensat - m_Verdunstung, 3) + " kg/m² bleiben";
        case GlaserUrteil::UeberGrenze: return "Tauwasser über " + Zahltext(TauwasserGrenze, 2) + " kg/m²";
        case GlaserUrteil::Oberflaeche:
            return "Tauwasser an der Innenoberfläche (\u03B8si " +
                   Zahltext(m_aTemperatur.empty() ? 0 : m_aTemperatur[0], 1) + " °C, Taupunkt " +
                   Zahltext(Taupunkt(), 1) + " °C)";
        }
        return {};
    };
    // The wet surface decides the result; the water behind it is told too,
    // as the legend's amounts count it.
    if (m_Urteil == GlaserUrteil::Oberflaeche && m_UrteilImBauteil != GlaserUrteil::KeinTauwasser)
        return text(m_Urteil) + "; im Bauteil: " + text(m_UrteilImBauteil);
    return text(m_Urteil);
}

void CGlaser::ErzeugeSaettigungskurve(int w)
{
    if (!m_aSaettigungskurve.empty() || m_aSd.empty() || !(m_SdSumme > 0))
        return;
    double xi = 0;
    for (std::size_t i = 0; i < m_aSd.size(); ++i) {
        const double sd = m_aSd[i];
        const int m = std::max(1, static_cast<int>(sd * w / m_SdSumme));
        for (int j = 0; j < m; ++j) {
            const double anteil = static_cast<double>(j) / m;
            const double t = m_aTemperatur[i] + (m_aTemperatur[i + 1] - m_aTemperatur[i]) * anteil;
            m_aSaettigungskurve.emplace_back(xi + sd * anteil, Saettigungsdruck(t));
        }
        xi += sd;
    }
    // The curve reaches the outer face: with thin-in-sd outside insulation
    // as the last layer the pressure falls steeply there, and a crossing
    // with the vapour-pressure line in that layer must be visible.
    m_aSaettigungskurve.emplace_back(xi, Saettigungsdruck(m_aTemperatur[m_aSd.size()]));
}

} // namespace zeva
