#pragma once
// The value field: a framed box whose label sits in the frame's top line
// like a group box caption, showing one or two values with their units,
// optionally in a power-of-ten form with a raised exponent ("25·10³"),
// optionally clickable like a flat button (WB_KLICKBAR; otherwise the mouse
// passes through it to what lies beneath).
//
// Values are set as text: SetzeWert formats a number the German way
// (decimal comma, thousands grouping as the style asks), SetzeGanzzahl a
// whole number, SetzeText takes a text verbatim. The texts stay readable
// through Wert() and Einheit().
#include "ui/MausZustandKnopf.h"

#include <QList>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>

namespace zeva {

class CWertButton : public MausZustandKnopf {
    Q_OBJECT
public:
    enum Stil : std::uint16_t {
        WB_ZENTRIERT = 0x0001,      // values centred
        WB_LINKS = 0x0002,          // values left-aligned after the indent (else right-aligned)
        WB_OHNE_EINZUG = 0x0004,    // with WB_LINKS: no indent
        WB_MEHRZEILIG = 0x0008,     // the values use the whole box and wrap at words
        WB_KLICKBAR = 0x0800,       // reacts to the mouse like a flat button
        WB_ZWEI_WERTE = 0x1000,     // value 0 in the left half, value 1 in the right half
        WB_EXPONENT = 0x2000,       // large values as mantissa and power of ten
        WB_OHNE_TAUSENDER = 0x4000, // no thousands grouping
        WB_FREIE_STELLEN = 0x8000,  // grouping keeps its two decimals
    };

    explicit CWertButton(QWidget* parent = nullptr);

    void SetzeStil(std::uint16_t stil);
    std::uint16_t StilBits() const { return m_nStil; }

    void SetzeWert(double wert, int index = 0);
    void SetzeGanzzahl(int wert, int index = 0);
    void SetzeText(const QString& text, int index = 0);
    void SetzeEinheit(const QString& text, int index = 0);

    // The label in the frame's top line.
    void SetzeBeschriftung(const QString& text);
    QString Beschriftung() const { return m_beschriftung; }

    QString Wert(int index = 0) const;
    QString Einheit(int index = 0) const;
    int Einzug() const { return m_nEinzug; }

    // The power of ten the number of value `index` needs alone (0: plain,
    // also for a text or a whole number), and the power it is shown at when
    // its pane asks for a larger one: the number set last is shown again at
    // `potenz`, rounded to three significant digits as SetzeWert rounds
    // ("5,27 10^3" for 5270 at 3); a power not above its own gives it its
    // own form back. A zero, a text, a whole number and a field without the
    // power-of-ten form are left as they are.
    int Zehnerpotenz(int index = 0) const;
    void ZeigeMitZehnerpotenz(int potenz, int index = 0);

    // How a value with "^" is drawn: " 25·10", raised "3", " kWh/a".
    struct Exponentform {
        QString mantisse;
        QString exponent;
        QString einheit;
    };
    // False when the value is drawn as plain text.
    bool ZerlegeExponent(int index, Exponentform& form) const;

    // The font of the raised exponent: the control's font, 2 pixels smaller.
    QFont ExponentSchrift() const;

    QSize sizeHint() const override;
    // The least width that shows the label and every figure whole.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void ZeichneWert(QPainter& maler, int index, const QRect& bereich);
    static bool GueltigerIndex(int index) { return index == 0 || index == 1; }
    void Geaendert();
    int Wertbreite(int index) const;

    std::uint16_t m_nStil = 0;
    int m_nEinzug = 0;
    bool m_einzugFest = false;
    std::array<QString, 2> m_strWert;
    // The number SetzeWert was given (NaN after a text or a whole number)
    // and the power of ten it shows.
    std::array<double, 2> m_zahl{std::nan(""), std::nan("")};
    std::array<int, 2> m_potenz{0, 0};
    std::array<QString, 2> m_strEinheit;
    QString m_beschriftung;
};

// One pane shows the figures of one unit in one form: among its fields with
// the power-of-ten form, every number of a unit is shown at the power the
// largest of them needs ("5,27 10^3" beside "10,6 10^3", never "5.270"
// beside it). A pane calls it after its pages have set their values; texts,
// whole numbers and zeros keep their form.
void GleicheZehnerpotenzen(const QList<CWertButton*>& felder);

} // namespace zeva
