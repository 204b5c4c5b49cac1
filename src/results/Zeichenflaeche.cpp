/*
 * Draws charts through one QPainter, mapping their logical coordinates to device pixels. On screen
 * the mapping is the identity. On paper each axis is scaled by the device's dots per inch over 254
 * (tenths of a millimetre in an inch), and y is negated. Pen widths, hatch sizes and font heights
 * go through the same scaling on the way in. Text widths and heights are measured in device pixels
 * and divided back into logical units, so callers lay out text in the units they draw in.
 */
#include "results/Zeichenflaeche.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace zeva {

namespace {

int Begrenzt(double x)
{
    return diagramm::Ganz(std::round(x));
}

} // namespace

// A cosmetic pen stays one device pixel wide whatever transform the painter carries.
Zeichenflaeche::Zeichenflaeche(QPainter& painter) : m_painter(painter), m_stift(Qt::black, 1), m_schrift(QApplication::font())
{
    m_stift.setCosmetic(true);
}

// At 600 dpi each factor is 600 / 254 ≈ 2.362 device pixels per tenth of a millimetre; the pen is
// set afterwards so that its width goes through that factor.
Zeichenflaeche::Zeichenflaeche(QPainter& painter, double dpiX, double dpiY)
    : m_painter(painter), m_bPapier(true), m_sx(dpiX / 254.0), m_sy(dpiY / 254.0), m_schrift(QApplication::font())
{
    SetzeStift(Qt::black, 1);
}

QPoint Zeichenflaeche::Geraet(int x, int y) const
{
    if (!m_bPapier)
        return {x, y};
    // Logical y grows upwards from the top of the printable area, so points on the page have y ≤
    // 0: (100, -50) at 600 dpi becomes (236, 118).
    return {Begrenzt(x * m_sx), Begrenzt(-y * m_sy)};
}

double Zeichenflaeche::GeraetLaenge(double logisch) const
{
    // The vertical factor also scales lengths that are not vertical, such as pen and character
    // widths.
    return std::fabs(logisch) * (m_bPapier ? m_sy : 1.0);
}

void Zeichenflaeche::SetzeStift(const QColor& farbe, double breite)
{
    m_stift = QPen(farbe);
    // Never thinner than one device pixel, so a width of 0 still draws. Flat caps end a line
    // exactly at its end points.
    m_stift.setWidthF(std::max(GeraetLaenge(breite), 1.0));
    m_stift.setJoinStyle(Qt::MiterJoin);
    m_stift.setCapStyle(Qt::FlatCap);
}

QBrush Zeichenflaeche::Pinsel(const QColor& farbe, Qt::BrushStyle stil) const
{
    QBrush pinsel(farbe, stil);
    // The hatch patterns are 8 device pixels wide: on a 1200-dpi page they
    // would melt into a tint.
    if (m_bPapier && stil != Qt::SolidPattern) {
        // m_sx · 254 is the horizontal dpi, so s is that dpi over 96: at 1200 dpi s = 12.5, and
        // the 8-pixel pattern spans 100 device pixels, as wide as 8 screen pixels. It never
        // shrinks below 1.
        const double s = std::max(1.0, m_sx * 254.0 / 96.0);
        pinsel.setTransform(QTransform::fromScale(s, s));
    }
    return pinsel;
}

void Zeichenflaeche::SetzeSchrift(double hoehe, double breite, int gewicht, bool unterstrichen, bool kursiv,
                                  const QString& familie)
{
    QFont f = QApplication::font();
    if (!familie.isEmpty())
        f.setFamily(familie);
    f.setPixelSize(std::clamp(Begrenzt(GeraetLaenge(hoehe)), 1, 4000));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(gewicht, 1, 1000)));
    f.setUnderline(unterstrichen);
    f.setItalic(kursiv);
    // The stretch is reset before the font is measured, so the natural width below is the
    // unstretched one.
    f.setStretch(QFont::Unstretched);
    if (breite != 0) {
        // The average character width asked for, as a stretch of the font.
        const double natuerlich = QFontMetricsF(f, m_painter.device()).averageCharWidth();
        const double gewuenscht = GeraetLaenge(breite);
        if (natuerlich > 0 && gewuenscht > 0)
            f.setStretch(std::clamp(static_cast<int>(std::lround(100 * gewuenscht / natuerlich)), 25, 400));
    }
    m_schrift = f;
}

int Zeichenflaeche::TextHoehe() const
{
    const double h = QFontMetricsF(m_schrift, m_painter.device()).height();
    return Begrenzt(m_bPapier ? h / m_sy : h);
}

int Zeichenflaeche::TextBreite(const QString& text) const
{
    const double w = QFontMetricsF(m_schrift, m_painter.device()).horizontalAdvance(text);
    return Begrenzt(m_bPapier ? w / m_sx : w);
}

QString Zeichenflaeche::Gekuerzt(const QString& text, int breite) const
{
    // The logical width becomes device pixels; a negative width counts as 0.
    const double geraet = std::max(0.0, m_bPapier ? breite * m_sx : breite);
    return QFontMetricsF(m_schrift, m_painter.device()).elidedText(text, Qt::ElideRight, geraet);
}

void Zeichenflaeche::Polygon(std::span<const diagramm::Ecke> ecken, const QBrush& pinsel)
{
    QPolygon p;
    p.reserve(static_cast<int>(ecken.size()));
    for (const diagramm::Ecke& e : ecken)
        p << Geraet(e);
    m_painter.setPen(m_stift);
    m_painter.setBrush(pinsel);
    m_painter.drawPolygon(p, Qt::WindingFill);
}

void Zeichenflaeche::FuelleRechteck(int x1, int y1, int x2, int y2, const QBrush& pinsel)
{
    const QPoint a = Geraet(x1, y1);
    const QPoint b = Geraet(x2, y2);
    // On paper the y flip turns the corners round, so the rectangle is rebuilt from the minimum
    // corner. Its size is the plain difference, which leaves the right and bottom edges out. A
    // zero-sized rectangle is not drawn.
    const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QSize(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
    if (!r.isEmpty())
        m_painter.fillRect(r, pinsel);
}

void Zeichenflaeche::Linie(int x1, int y1, int x2, int y2)
{
    m_painter.setPen(m_stift);
    m_painter.drawLine(Geraet(x1, y1), Geraet(x2, y2));
}

void Zeichenflaeche::Polylinie(std::span<const diagramm::Ecke> ecken)
{
    QPolygon p;
    for (const diagramm::Ecke& e : ecken)
        p << Geraet(e);
    m_painter.setPen(m_stift);
    m_painter.drawPolyline(p);
}

void Zeichenflaeche::Text(int x, int y, const QString& text, H h, V v)
{
    // The text is logged before anything is drawn, in call order, so the log index matches the box
    // index.
    if (m_protokoll)
        m_protokoll->append(text);
    const QPoint p = Geraet(x, y);
    const QFontMetricsF m(m_schrift, m_painter.device());
    const double breite = m.horizontalAdvance(text);
    double dx = 0;
    if (h == H::Mitte)
        dx = -breite / 2;
    else if (h == H::Rechts)
        dx = -breite;
    // Text is drawn from its baseline. V::Oben moves the baseline down by the ascent. With ascent
    // 10 and descent 4, V::Mitte puts the baseline 3 below the point, so the box runs from 7 above
    // to 7 below it.
    double dy = 0; // to the baseline
    switch (v) {
    case V::Oben: dy = m.ascent(); break;
    case V::Grundlinie: dy = 0; break;
    case V::Unten: dy = -m.descent(); break;
    case V::Mitte: dy = (m.ascent() - m.descent()) / 2; break;
    }
    m_painter.setFont(m_schrift);
    // Text is always black, whatever colour the stored pen has.
    m_painter.setPen(QPen(Qt::black));
    const QPointF grundlinie(p.x() + dx, p.y() + dy);
    m_painter.drawText(grundlinie, text);
    if (m_kaesten)
        m_kaesten->append(QRectF(grundlinie.x(), grundlinie.y() - m.ascent(), breite, m.ascent() + m.descent()));
}

QStringList Zeichenflaeche::Zeilen(const QStringList& teile, int breite) const
{
    QStringList zeilen;
    for (const QString& teil : teile) {
        // Greedy: a part joins the last line if the joined text still fits; otherwise it opens a
        // new line.
        if (!zeilen.isEmpty() && TextBreite(zeilen.back() + QLatin1Char(' ') + teil) <= breite)
            zeilen.back() += QLatin1Char(' ') + teil;
        else
            zeilen << teil;
    }
    return zeilen;
}

void Zeichenflaeche::Absatz(const diagramm::Bereich& bereich, const QString& text)
{
    const int breite = diagramm::Ganz(0.9 * std::fabs(bereich.W));
    const QStringList zeilen = Zeilen(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), breite);
    // Lines run down the page: on paper y grows upwards.
    const int schritt = m_bPapier ? -TextHoehe() : TextHoehe();
    const int x = bereich.X(0.5);
    // The block is centred on the middle. On screen, with step 40, three lines and middle 200, y
    // starts at 140 and the lines stand at 140, 180 and 220. On paper the step is -40, y starts at
    // 260, and the lines run down through 220 and 180.
    int y = bereich.Y(0.5) - schritt * static_cast<int>(zeilen.size()) / 2;
    for (const QString& z : zeilen) {
        Text(x, y, z, H::Mitte, V::Oben);
        y += schritt;
    }
}

} // namespace zeva
