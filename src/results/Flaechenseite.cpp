/*
 * Works out the area and volume figures of a house and writes them as the HTML table of the areas
 * page. BerechneFlaechenkennzahlen walks the window, wall, ceiling, roof and floor records and
 * adds each record's area and area × U-value into its group's sums. Flaechenseite takes those sums
 * and passes each figure to a local row writer, whose own counter alternates the row classes in
 * call order, starting with "evenLine". An area row with area above zero gets the mean U-value in
 * its third cell; every other row leaves that cell blank.
 */
#include "results/Flaechenseite.h"

#include "model/Haus.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"

namespace zeva {

Flaechenkennzahlen BerechneFlaechenkennzahlen(const Haus& h)
{
    Flaechenkennzahlen k;
    k.luftvolumen = h.Volumen;
    k.bruttovolumen = h.Bruttovolumen();
    k.huellflaeche = h.Huellflaeche();
    k.energiebezugsflaeche = h.Energiebezugsflaeche;
    for (const DFenster& f : h.m_aFenster) {
        k.fenster.Addiere(f.Flaeche, f.UWert());
        // Orientation codes outside 0 to 7 still count in the window total but in no orientation
        // row, so the orientation rows can add up to less than that total.
        if (f.Richtung >= 0 && f.Richtung < 8)
            k.fensterNach[static_cast<std::size_t>(f.Richtung)].Addiere(f.Flaeche, f.UWert());
    }
    for (const DWand& w : h.m_aWand) {
        k.wand.Addiere(w.Flaeche, w.UWert());
        // Walls with a zone code outside 0 to 6 count only in the wall total, so the border rows
        // can add up to less than it.
        if (w.Zone == 0)
            k.wandAussenluft.Addiere(w.Flaeche, w.UWert());
        else if (w.Zone == 1)
            k.wandBeheizt.Addiere(w.Flaeche, w.UWert());
        else if (w.Zone == 2)
            k.wandErdreich.Addiere(w.Flaeche, w.UWert());
        else if (w.Zone >= 3 && w.Zone <= 6)
            k.wandUnbeheizt.Addiere(w.Flaeche, w.UWert());
    }
    for (const DDecke& d : h.m_aDecke)
        k.decke.Addiere(d.Flaeche, d.UWert());
    for (const DSteildach& d : h.m_aSteildach)
        k.steildach.Addiere(d.Flaeche, d.UWert());
    for (const DFlachdach& d : h.m_aFlachdach)
        k.flachdach.Addiere(d.Flaeche, d.UWert());
    for (const DBoden& b : h.m_aBoden)
        k.boden.Addiere(b.Flaeche, b.UWert());
    return k;
}

namespace {

// Appends rows to the page it refers to, so that page must outlive it; the row number lives in the
// writer, so one writer per table keeps the classes alternating.
class Zeilenschreiber {
public:
    explicit Zeilenschreiber(std::string& seite) : m_seite(seite) {}

    void Zeile(const char* name, double wert, bool kubik)
    {
        Anfang(name, wert, kubik);
        m_seite += "<td class=\"dataName\">&nbsp;</td></tr>";
    }
    void Zeile(const char* name, const Flaechensumme& summe)
    {
        // The negated test also catches a NaN area. Such a group, like one of area 0, gets a plain
        // row with a blank U-value cell instead of a mean of 0: area 0 shows "0,00 m²" and &nbsp;.
        if (!(summe.flaeche > 0)) {
            Zeile(name, summe.flaeche, false);
            return;
        }
        Anfang(name, summe.flaeche, false);
        m_seite += "<td class=\"dataValue\">";
        m_seite += UWerttext(summe.MittlererUWert());
        m_seite += "</td></tr>";
    }

private:
    void Anfang(const char* name, double wert, bool kubik)
    {
        m_seite += "<tr class=\"";
        // Post-increment, so the first row is number 0 and gets "evenLine".
        m_seite += Zeilenklasse(m_nZeile++);
        m_seite += "\"><td class=\"dataName\">";
        m_seite += name;
        m_seite += "</td><td class=\"dataValue\">";
        // Areas and volumes to the centimetre's share, not to three digits:
        // 123,5 m² is "123,50 m²".
        m_seite += Zahltext(wert, 2);
        m_seite += kubik ? " m³</td>" : " m²</td>";
    }

    std::string& m_seite;
    int m_nZeile = 0;
};

} // namespace

std::string Flaechenseite(const Haus& h)
{
    const Flaechenkennzahlen k = BerechneFlaechenkennzahlen(h);
    // The columns as wide as their labels and figures need, not in fixed
    // shares of the width: a label stands on one line and a figure with its
    // unit (the style sheet keeps both whole), whatever the paper.
    std::string seite =
        "<table width=\"100%\" class=\"flaechen\"><thead><tr><th class=\"pageTitle\" "
        "colspan=\"2\">Volumen und Fl&auml;chen</th><td class=\"navLink\" align=\"right\"><a "
        "href=\"#close\">Schließen</a></td></tr><tr><th class=\"pageSubTitle\" colspan=\"2\">";
    // Escaped so that &, <, > or " in the description cannot break the page's markup.
    seite += HtmlText(h.Beschreibung);
    seite += "</th><th style=\"text-align: center;\">mittlerer U-Wert<br> in W/(m<sup>2</sup>K)</th></tr></thead>";

    Zeilenschreiber z(seite);
    z.Zeile("beheiztes Bruttovolumen:", k.bruttovolumen, true);
    z.Zeile("beheiztes Luftvolumen:", k.luftvolumen, true);
    z.Zeile("Hüllfläche des beheizten Gebäudevolumens:", k.huellflaeche, false);
    static constexpr const char* richtungen[8] = {
        "Fensterfläche Nord:",  "Fensterfläche Nordost:", "Fensterfläche Ost:",  "Fensterfläche Südost:",
        "Fensterfläche Süd:",   "Fensterfläche Südwest:", "Fensterfläche West:", "Fensterfläche Nordwest:"};
    for (std::size_t r = 0; r < 8; ++r)
        z.Zeile(richtungen[r], k.fensterNach[r]);
    z.Zeile("Gesamtfläche Fenster", k.fenster);
    z.Zeile("Wandfläche gegen unbeheizt:", k.wandUnbeheizt);
    z.Zeile("Wandfläche gegen Außenluft:", k.wandAussenluft);
    z.Zeile("Wandfläche gegen Erdreich:", k.wandErdreich);
    // Only this group's row is optional; every other group writes its row even at zero area.
    if (k.wandBeheizt.flaeche > 0)
        z.Zeile("Wandfläche gegen beheizt:", k.wandBeheizt);
    z.Zeile("Gesamtfläche Wand:", k.wand);
    z.Zeile("Gesamtfläche Decke:", k.decke);
    z.Zeile("Gesamtfläche Steildach:", k.steildach);
    z.Zeile("Gesamtfläche Flachdach:", k.flachdach);
    z.Zeile("Gesamtfläche Boden:", k.boden);
    z.Zeile("Energiebezugsfläche:", k.energiebezugsflaeche, false);
    seite += "</table>";
    return seite;
}

} // namespace zeva
