/*
 * Implements a value field that keeps up to two values as display text, together with the number
 * and power of ten behind each, and paints them in a frame whose top line carries the label. Each
 * setter stores its data and calls Geaendert, which repaints and makes the layout query
 * minimumSizeHint again; that width is computed from the same text measurements paintEvent draws
 * with. Numbers pass through helpers from the model and platform headers for fixed-comma text,
 * three-digit mantissas and thousands grouping. GleicheZehnerpotenzen reads each field's power per
 * unit and rewrites texts through ZeigeMitZehnerpotenz, so fields of one unit share a power.
 */
#include "ui/CWertButton.h"

#include "model/Zahlentext.h"
#include "platform/AustauschZahlen.h"

#include <QFontInfo>
#include <QMap>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace zeva {

namespace {

// "%g" of the runtime locale (German: decimal comma), in fixed notation so
// that grouping can always read it.
QString GText(double x)
{
    return FestKommaText(x, 6);
}

// The number before a power of ten: three significant digits as every key
// figure shows them, a zero among them kept ("20,0 10^3" beside "23,8
// 10^3", not "20 10^3").
QString Mantisse(double x)
{
    return QString::fromStdString(Kennwerttext(x));
}

// Thousands grouping; a text the grouping cannot read stays as it was.
QString Gruppiere(const QString& text, bool kuerzen, int n)
{
    std::string s = text.toStdString();
    // On failure the untouched QString is returned, never a partly changed one.
    if (!FormatiereTausender(s, kuerzen, n))
        return text;
    return QString::fromStdString(s);
}

} // namespace

CWertButton::CWertButton(QWidget* parent) : MausZustandKnopf(parent)
{
    // Style 0 is not clickable, so a new field starts flat and transparent to the mouse.
    SetzeStil(0);
}

void CWertButton::SetzeStil(std::uint16_t stil)
{
    m_nStil = stil;
    // Without WB_KLICKBAR the field is transparent to the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents, !(stil & WB_KLICKBAR));
    // Dropping a hover or pressed state means the field is flat again if WB_KLICKBAR is set later.
    if (!(stil & WB_KLICKBAR))
        m_nZustand = Flach;
    Geaendert();
}

void CWertButton::SetzeWert(double wert, int index)
{
    // Indices other than 0 and 1 are ignored.
    if (!GueltigerIndex(index))
        return;
    m_zahl[index] = wert;
    // Reset first, so a value that needs no power reads 0 from Zehnerpotenz.
    m_potenz[index] = 0;
    QString text;
    if (m_nStil & WB_EXPONENT) {
        int potenz = 0;
        // SkaliereEinheit returns the scaled number and writes the power into potenz; only a
        // positive power leads to the mantissa form, which is never grouped.
        const double x = SkaliereEinheit(wert, potenz, 3, 3, true);
        if (potenz > 0) {
            m_potenz[index] = potenz;
            m_strWert[index] = Mantisse(x) + QStringLiteral(" 10^") + QString::number(potenz);
            Geaendert();
            return;
        }
        text = GText(x);
    } else {
        text = GText(wert);
    }
    if (!(m_nStil & WB_OHNE_TAUSENDER))
        text = Gruppiere(text, !(m_nStil & WB_FREIE_STELLEN), 3);
    m_strWert[index] = text;
    Geaendert();
}

void CWertButton::SetzeGanzzahl(int wert, int index)
{
    if (!GueltigerIndex(index))
        return;
    // NaN marks that no number backs the text, so ZeigeMitZehnerpotenz fails its isfinite test and
    // leaves it alone.
    m_zahl[index] = std::nan("");
    m_potenz[index] = 0;
    QString text = QString::number(wert);
    if (!(m_nStil & WB_OHNE_TAUSENDER))
        text = Gruppiere(text, true, -1);
    m_strWert[index] = text;
    Geaendert();
}

void CWertButton::SetzeText(const QString& text, int index)
{
    if (!GueltigerIndex(index))
        return;
    m_zahl[index] = std::nan("");
    m_potenz[index] = 0;
    m_strWert[index] = text;
    Geaendert();
}

int CWertButton::Zehnerpotenz(int index) const
{
    return GueltigerIndex(index) ? m_potenz[index] : 0;
}

void CWertButton::ZeigeMitZehnerpotenz(int potenz, int index)
{
    if (!GueltigerIndex(index) || !(m_nStil & WB_EXPONENT))
        return;
    const double wert = m_zahl[index];
    // NaN (text or whole number), infinities and zero keep their text.
    if (!std::isfinite(wert) || wert == 0)
        return;
    // 5270 has its own power 3; asked for 3 or less it goes back through SetzeWert, which restores
    // its own text and power.
    if (potenz <= m_potenz[index]) {
        // The form the number takes alone, as before a larger power was asked for.
        SetzeWert(wert, index);
        return;
    }
    // Asked for 4, 5270 shows Mantisse(0.527) with " 10^4"; m_potenz keeps the number's own power,
    // so a later smaller request can restore its own form.
    m_strWert[index] = Mantisse(wert / std::pow(10.0, potenz)) + QStringLiteral(" 10^") + QString::number(potenz);
    Geaendert();
}

void GleicheZehnerpotenzen(const QList<CWertButton*>& felder)
{
    // The largest power each unit needs, then every number of that unit at it.
    QMap<QString, int> potenzen;
    // Both indices of every field with WB_EXPONENT count, keyed by unit text, so an empty unit
    // forms its own group; a unit needing no power stays at 0.
    for (const CWertButton* feld : felder)
        for (int i = 0; i < 2; ++i)
            if (feld && (feld->StilBits() & CWertButton::WB_EXPONENT))
                potenzen[feld->Einheit(i)] = std::max(potenzen.value(feld->Einheit(i), 0), feld->Zehnerpotenz(i));
    for (CWertButton* feld : felder)
        for (int i = 0; i < 2; ++i)
            if (feld)
                feld->ZeigeMitZehnerpotenz(potenzen.value(feld->Einheit(i), 0), i);
}

void CWertButton::SetzeEinheit(const QString& text, int index)
{
    if (!GueltigerIndex(index))
        return;
    m_strEinheit[index] = text;
    Geaendert();
}

void CWertButton::SetzeBeschriftung(const QString& text)
{
    m_beschriftung = text;
    Geaendert();
}

QString CWertButton::Wert(int index) const
{
    return GueltigerIndex(index) ? m_strWert[index] : QString();
}

QString CWertButton::Einheit(int index) const
{
    return GueltigerIndex(index) ? m_strEinheit[index] : QString();
}

bool CWertButton::ZerlegeExponent(int index, Exponentform& form) const
{
    if (!GueltigerIndex(index) || !(m_nStil & WB_EXPONENT))
        return false;
    const QString& wert = m_strWert[index];
    // Without a '^' after the first character, the value is drawn as plain text.
    const qsizetype dach = wert.indexOf(QLatin1Char('^'), 1);
    if (dach < 0)
        return false;
    QString mantisse = wert.left(dach);
    // For "5,27 10^3" the part before '^' is "5,27 10"; its space becomes a middle dot, giving
    // mantissa " 5,27·10" and exponent "3".
    mantisse.replace(QLatin1Char(' '), QChar(0x00B7));
    form.mantisse = QLatin1Char(' ') + mantisse;
    form.exponent = wert.mid(dach + 1);
    form.einheit = QLatin1Char(' ') + m_strEinheit[index];
    return true;
}

QFont CWertButton::ExponentSchrift() const
{
    QFont schrift = font();
    // QFontInfo gives the real pixel size even for a font set in points; the result is at least 1
    // pixel.
    schrift.setPixelSize(std::max(1, QFontInfo(font()).pixelSize() - 2));
    return schrift;
}

QSize CWertButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // Two line heights: one for the label in the frame's top line, one for the value line.
    return QSize(fm.horizontalAdvance(QLatin1Char(' ') + m_beschriftung + QLatin1Char(' ')) + fm.height() + 40,
                 2 * fm.height() + 6);
}

void CWertButton::Geaendert()
{
    update();
    // The least width follows the texts.
    updateGeometry();
}

int CWertButton::Wertbreite(int index) const
{
    // An empty value takes no room, just as ZeichneWert draws nothing for it.
    if (m_strWert[index].isEmpty())
        return 0;
    Exponentform form;
    if (!ZerlegeExponent(index, form))
        return QFontMetrics(font()).horizontalAdvance(QStringLiteral(" %1 %2 ").arg(m_strWert[index], m_strEinheit[index]));
    const QFontMetrics fm(font());
    // The exponent is measured in the smaller font it is drawn in.
    return fm.horizontalAdvance(form.mantisse) + QFontMetrics(ExponentSchrift()).horizontalAdvance(form.exponent) +
           fm.horizontalAdvance(form.einheit);
}

QSize CWertButton::minimumSizeHint() const
{
    // The label in the top line with half a line of frame either side; the
    // values as paintEvent places them. A left-aligned value is a name that
    // may be shortened with "…", so only right-aligned and centred values
    // (figures) count.
    const QFontMetrics fm(font());
    const int b = fm.height() / 2;
    // Clickable painting insets the content by 3 on each side, hence 6 more pixels.
    const int rand = (m_nStil & WB_KLICKBAR) ? 6 : 0;
    int breite = fm.horizontalAdvance(QLatin1Char(' ') + m_beschriftung + QLatin1Char(' ')) + 2 * b;
    if (!(m_nStil & WB_LINKS) || (m_nStil & WB_ZENTRIERT)) {
        if (m_nStil & WB_ZWEI_WERTE) {
            // The room right of the left frame line is halved: value 0 ends
            // 2b before the middle, value 1 takes the right half.
            const int haelfte = std::max(Wertbreite(0) + 2 * b, Wertbreite(1));
            // With b = 7 and values 60 and 50 wide: haelfte = max(74, 50) = 74, so the width is at
            // least 7 + 148 = 155.
            breite = std::max(breite, b + 2 * haelfte);
        } else {
            breite = std::max(breite, Wertbreite(0) + 2 * b);
        }
    }
    return {breite + rand, 2 * fm.height() + 6};
}

void CWertButton::resizeEvent(QResizeEvent* ereignis)
{
    // One eighth of the width, until two values fix it to the label's offset.
    if (!m_einzugFest)
        m_nEinzug = width() / 8;
    MausZustandKnopf::resizeEvent(ereignis);
}

void CWertButton::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setFont(font());
    const QPalette& pal = palette();
    const QString label = QLatin1Char(' ') + m_beschriftung + QLatin1Char(' ');
    const QFontMetrics fm(font());
    const int hL = fm.height();

    QRect r = rect();
    maler.fillRect(r, pal.color(QPalette::Button));
    if (m_nStil & WB_KLICKBAR) {
        if (m_nZustand == Ueber)
            qDrawShadeRect(&maler, r, pal, false, 1);
        else if (m_nZustand == Gedrueckt)
            qDrawShadeRect(&maler, r, pal, true, 1);
        // The inset leaves room for the 1-pixel shade; pressed content moves one pixel down and
        // right.
        r.adjust(3, 2, -3, -2);
        if (m_nZustand == Gedrueckt)
            r.translate(1, 1);
    } else {
        r.adjust(0, 1, 0, -1);
    }

    const int b = hL / 2;
    maler.setPen(pal.color(QPalette::WindowText));
    maler.setBrush(Qt::NoBrush);
    // The frame runs from half a line below the top to half a line above the bottom, so the label
    // at the top and a value in the bottom line both sit across its lines.
    maler.drawRect(QRect(r.left(), r.top() + b, r.width() - 1, std::max(0, r.height() - 2 * b - 1)));
    const QRect labelRect(r.left() + b, r.top(), fm.horizontalAdvance(label), hL);
    maler.fillRect(labelRect, pal.color(QPalette::Button));
    maler.drawText(labelRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, label);

    // Multi-line values start under the label and take the rest of the box; otherwise they take
    // the last text line.
    const int oben = (m_nStil & WB_MEHRZEILIG) ? r.top() + hL : r.bottom() + 1 - hL;
    const int unten = r.bottom() + 1;
    const int L = r.left() + b;
    const int R = r.right() + 1;
    const int W = R - L;
    if (m_nStil & WB_ZWEI_WERTE) {
        // From now on the indent stays at b, and resizeEvent no longer recomputes it.
        m_nEinzug = b;
        m_einzugFest = true;
        ZeichneWert(maler, 0, QRect(QPoint(L, oben), QPoint(W / 2 - b - 1, unten - 1)));
        ZeichneWert(maler, 1, QRect(QPoint(W / 2, oben), QPoint(R - b - 1, unten - 1)));
    } else {
        ZeichneWert(maler, 0, QRect(QPoint(L, oben), QPoint(R - b - 1, unten - 1)));
    }
}

void CWertButton::ZeichneWert(QPainter& maler, int index, const QRect& bereich)
{
    if (m_strWert[index].isEmpty() || bereich.width() <= 0)
        return;
    maler.setPen(palette().color(QPalette::WindowText));
    const bool links = m_nStil & WB_LINKS;
    const bool mitte = m_nStil & WB_ZENTRIERT;
    Exponentform form;
    if (!ZerlegeExponent(index, form)) {
        const QString text = QStringLiteral(" %1 %2 ").arg(m_strWert[index], m_strEinheit[index]);
        // WB_MEHRZEILIG wraps only plain values; with WB_EXPONENT set, the text stays on one line.
        const bool mehrzeilig = (m_nStil & WB_MEHRZEILIG) && !(m_nStil & WB_EXPONENT);
        QRect r = bereich;
        int ausrichtung = Qt::AlignVCenter;
        if (mitte) {
            ausrichtung |= Qt::AlignHCenter;
        } else if (links) {
            // The indent applies unless WB_OHNE_EINZUG is set, and WB_EXPONENT brings it back even
            // then.
            if (!(m_nStil & WB_OHNE_EINZUG) || (m_nStil & WB_EXPONENT))
                r.setLeft(r.left() + m_nEinzug);
            ausrichtung |= Qt::AlignLeft;
        } else {
            ausrichtung |= Qt::AlignRight;
        }
        const int flags = ausrichtung | (mehrzeilig ? Qt::TextWordWrap : Qt::TextSingleLine);
        // Only left-aligned single-line values are elided with "…", the same values
        // minimumSizeHint leaves out.
        const QString gezeigt = links && !mitte && !mehrzeilig
                                    ? maler.fontMetrics().elidedText(text, Qt::ElideRight, r.width())
                                    : text;
        // Drawn on the face colour, so that a value in the bottom line
        // interrupts the frame as the label does at the top.
        maler.fillRect(maler.boundingRect(r, flags, gezeigt).intersected(r), palette().color(QPalette::Button));
        maler.drawText(r, flags, gezeigt);
        return;
    }

    const QFont grundschrift = font();
    const QFont expSchrift = ExponentSchrift();
    const QFontMetrics fm(grundschrift);
    const QFontMetrics fmExp(expSchrift);
    const int wM = fm.horizontalAdvance(form.mantisse);
    const int wE = fmExp.horizontalAdvance(form.exponent);
    const int wU = fm.horizontalAdvance(form.einheit);
    int x = 0;
    if (mitte)
        x = bereich.center().x() - (wM + wE + wU) / 2;
    else if (links)
        x = bereich.left() + m_nEinzug;
    else
        x = bereich.right() + 1 - (wM + wE + wU);
    const int hM = fm.height();
    // Only the top and height of zeile are used: one text line centred vertically in the area.
    const QRect zeile(0, bereich.top() + (bereich.height() - hM) / 2, 0, hM);
    // The exponent is raised by a third of the line height.
    const int hoch = hM / 3;
    // The face-coloured patch reaches up by the raise, so the raised exponent also covers the
    // frame line, and it is clipped to the area stretched upward by the same amount.
    maler.fillRect(QRect(x, zeile.top() - hoch, wM + wE + wU, hM + hoch).intersected(bereich.adjusted(0, -hoch, 0, 0)),
                   palette().color(QPalette::Button));
    maler.setFont(grundschrift);
    maler.drawText(QRect(x, zeile.top(), wM, hM), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, form.mantisse);
    maler.setFont(expSchrift);
    maler.drawText(QRect(x + wM, zeile.top() - hoch, wE, hM), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   form.exponent);
    maler.setFont(grundschrift);
    maler.drawText(QRect(x + wM + wE, zeile.top(), wU, hM), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   form.einheit);
}

} // namespace zeva
