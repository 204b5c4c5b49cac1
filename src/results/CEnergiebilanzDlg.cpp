/*
 * Draws a house's energy balance in a dialog and on paper: a Sankey flow chart, annual stacked
 * bars or monthly bars for one state, or the annual bars of the existing state beside a variant.
 * The radio groups and the step buttons set the state kind, the variant number and the chart kind,
 * then ask for a repaint. paintEvent and Drucke both go through Zeichne, which stores the areas
 * and the print flag in members that every drawing method reads. Each chart first computes the
 * states it needs, with the notifier silenced, and MeldeVerschluckte shows the swallowed texts
 * afterwards. A state whose balance cannot be drawn gets its reason in place of the chart, and
 * printing refuses such a chart before any printer is asked for.
 */
#include "results/CEnergiebilanzDlg.h"

#include "model/Haus.h"
#include "model/Energiebilanz.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "results/Ergebnisseiten.h"
#include "results/Zeichenflaeche.h"
#include "shell/CMainFrame.h"
#include "shell/Druckauswahl.h"
#include "ui/Feldhilfen.h"
#include "ui/SteuerelementId.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <type_traits>
#include <cmath>

namespace zeva {

using diagramm::Bereich;
using diagramm::Ecke;
using diagramm::Ganz;

namespace {

// The label of an axis tick: whole ticks without decimals, a half tick (the
// middle of an odd maximum) with its one decimal.
QString Teilungstext(double wert)
{
    // Whole values get no decimals and others get one: an axis maximum of 25 labels its top tick
    // 25 and its half tick 12.5, with one decimal.
    return QString::fromStdString(Zahltext(wert, wert == std::floor(wert) ? 0 : 1));
}

const DBedarf& BedarfVon(const Haus& haus, int n)
{
    // A state outside the house's demand records reads as this default record, which is held once,
    // so callers need no bounds check of their own.
    static const DBedarf leer;
    return n >= 0 && static_cast<std::size_t>(n) < haus.m_aBedarf.size() ? haus.m_aBedarf[static_cast<std::size_t>(n)]
                                                                         : leer;
}

// Two overloads let literals and std::string both become QString, each read as UTF-8, which keeps
// the umlauts of the labels.
QString U(const char* text)
{
    return QString::fromUtf8(text);
}

QString U(const std::string& text)
{
    return QString::fromStdString(text);
}

// A control of the column: its id, place and text.
template <class T>
T* Steuerelement(QWidget* eltern, int id, const QRect& ort, const QString& text)
{
    auto* e = new T(eltern);
    SetzeId(e, id);
    e->setGeometry(ort);
    // An empty text sets nothing. A group box takes its text as its title, and every other control
    // type takes it through setText.
    if (!text.isEmpty()) {
        if constexpr (std::is_same_v<T, QGroupBox>)
            e->setTitle(text);
        else
            e->setText(text);
    }
    return e;
}

// The colours of the stacks; on paper some of them hatched.
struct Segmentfarbe {
    // On screen, every segment is filled solid in farbe.
    QColor farbe;
    // When printing, the brush uses this pattern in the same colour, so the segments differ on
    // paper by pattern as well.
    Qt::BrushStyle druck;
};
const Segmentfarbe FarbeDach{QColor(0, 255, 0), Qt::DiagCrossPattern};
const Segmentfarbe FarbeWand{QColor(255, 255, 255), Qt::SolidPattern};
const Segmentfarbe FarbeFenster{QColor(255, 255, 0), Qt::BDiagPattern};
const Segmentfarbe FarbeBoden{QColor(125, 125, 125), Qt::SolidPattern};
const Segmentfarbe FarbeHeizverlust{QColor(255, 0, 0), Qt::CrossPattern};
const Segmentfarbe FarbeLueftung{QColor(0, 0, 255), Qt::SolidPattern};
const Segmentfarbe FarbeIntern{QColor(0, 128, 128), Qt::SolidPattern};
const Segmentfarbe FarbeSolar{QColor(255, 128, 0), Qt::BDiagPattern};
const Segmentfarbe FarbeHeizenergie{QColor(128, 0, 0), Qt::CrossPattern};
// The segment for the losses not counted uses the dialog's own colour constant, the same one that
// fills the Sankey band of that share.
const Segmentfarbe FarbeRest{CEnergiebilanzDlg::FarbeNichtAngerechnet, Qt::FDiagPattern};

// One stacked bar from y, the segments between the boundaries of their
// running sums.
void ZeichneStapel(Zeichenflaeche& z, bool drucken, int x, int y, int breite,
                   std::initializer_list<std::pair<double, const Segmentfarbe*>> segmente, double massstab)
{
    z.SetzeStift(Qt::black, 1);
    std::vector<double> werte;
    for (const auto& segment : segmente)
        werte.push_back(segment.first);
    // These are the boundaries of the running sums, scaled by massstab and counted from y. Segment
    // i spans grenzen[i] to grenzen[i+1], so the list holds one more entry than there are
    // segments. The monthly chart passes a negative scale for its losses and a positive one for
    // its gains, both from the same axis.
    const std::vector<int> grenzen = diagramm::Stapelgrenzen(y, werte, massstab);
    std::size_t i = 0;
    for (const auto& segment : segmente) {
        const Segmentfarbe& f = *segment.second;
        const int y1 = grenzen[i], y2 = grenzen[i + 1];
        // Five corners: the fifth repeats the first to close the outline.
        const Ecke ecken[] = {{x, y1}, {x, y2}, {x + breite, y2}, {x + breite, y1}, {x, y1}};
        z.Polygon(ecken, z.Pinsel(f.farbe, drucken ? f.druck : Qt::SolidPattern));
        ++i;
    }
}

} // namespace

// The segment values of one loss and one gain bar.
struct CEnergiebilanzDlg::Balkenwerte {
    // Values are in kWh per m² and year for the annual bars and in kWh per m² for one month, as
    // the axis labels name them.
    double Dach = 0, Wand = 0, Fenster = 0, Boden = 0, Heizverlust = 0, Lueftung = 0;
    double Intern = 0, Solar = 0, Heizenergie = 0;
    // The annual balance's tenth not counted, on top of the gains.
    double NichtAngerechnet = 0;
    // Heizverlust is added whatever its sign; the annual scale takes the larger of this sum and
    // the gains.
    double Verluste() const { return Dach + Wand + Fenster + Boden + Heizverlust + Lueftung; }
    double Gewinne() const { return Intern + Solar + Heizenergie + NichtAngerechnet; }
};

// The variant is clamped to 0 … the house's variant count, and a negative count counts as none.
// The chart kind is clamped to 1 … 3, the range that the kind radios' ids 1297 … 1299 map onto.
CEnergiebilanzDlg::CEnergiebilanzDlg(QWidget* parent, Haus& haus, const DOptionen& optionen, int variante,
                                     int darstellungsart)
    : SchirmDialog(parent)
    , m_haus(haus)
    , m_optionen(optionen)
    , m_melder(this)
    , m_notifier(m_melder)
    , m_nAnzahlVarianten(std::max(0, static_cast<int>(haus.Varianten)))
    , m_nVariante(std::clamp(variante, 0, m_nAnzahlVarianten))
    , m_nDarstellungsart(std::clamp(darstellungsart, 1, 3))
    , m_nStartVariante(m_nVariante)
{
    setObjectName(QStringLiteral("CEnergiebilanzDlg"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/zeva/bilder/zeva.svg")));
    // As large as the screen allows up to 800 × 600, and no smaller than a
    // chart that can still be read: the column keeps its buttons at the
    // bottom and the legend between.
    setMinimumSize(640, 480);
    resize(800, 600);

    // Each radio is 150 × 20 at (x, y) in its parent. The state radios are children of their group
    // box; the kind radios are children of the dialog.
    auto radio = [](QWidget* eltern, int id, const char* text, int x, int y) {
        return Steuerelement<QRadioButton>(eltern, id, QRect(x, y, 150, 20), U(text));
    };

    m_ZustandRahmen = Steuerelement<QGroupBox>(this, 1004, QRect(5, 2, 175, 82), QString());
    m_Zustaende = new QButtonGroup(this);
    // Each button's id doubles as its control id, so idClicked hands OnZustand the same numbers
    // that its switch tests.
    m_Zustaende->addButton(radio(m_ZustandRahmen, 1285, "Ist-Zustand", 10, 8), 1285);
    m_Zustaende->addButton(radio(m_ZustandRahmen, 1002, "Sanierung", 10, 32), 1002);
    m_Zustaende->addButton(radio(m_ZustandRahmen, 1003, "Vergleich", 10, 56), 1003);

    m_VarianteText = Steuerelement<QLabel>(this, 1005, QRect(8, 92, 90, 22), U("Sanierung Nr.:"));
    m_VarianteFeld = Steuerelement<QLineEdit>(this, 1009, QRect(98, 92, 32, 22), QString());
    // The field is read-only: the number changes only through the step buttons, which keep it
    // between 1 and the number of variants.
    SetzeNurLesen(m_VarianteFeld, true);
    m_Zurueck = Steuerelement<QPushButton>(this, 1019, QRect(134, 92, 22, 22), QStringLiteral("<"));
    m_Weiter = Steuerelement<QPushButton>(this, 1018, QRect(158, 92, 22, 22), QStringLiteral(">"));

    // The kind radios stand in the column itself: the comparison hides them
    // with their frame.
    m_ArtRahmen = Steuerelement<QGroupBox>(this, 1010, QRect(5, 122, 175, 95), U("Darstellungsarten"));
    m_Arten = new QButtonGroup(this);
    m_Arten->addButton(radio(this, 1297, "Sankey (jährlich)", 15, 144), 1297);
    m_Arten->addButton(radio(this, 1298, "Balken (jährlich)", 15, 168), 1298);
    m_Arten->addButton(radio(this, 1299, "Balken (monatlich)", 15, 192), 1299);

    // LegeSpalteAn sets the frame's height from the window height; the 270 given here holds only
    // until the first layout.
    m_LegendeRahmen = Steuerelement<QGroupBox>(this, 1300, QRect(2, LegendeOben, 176, 270), U("Legende"));
    m_Drucken = Steuerelement<QPushButton>(this, 1016, QRect(20, 515, 140, 26), U("Drucken"));
    m_Schliessen = Steuerelement<QPushButton>(this, 1015, QRect(20, 550, 140, 26), U("Schließen"));
    // Places the buttons and the legend for the initial height, before any resize event arrives.
    LegeSpalteAn();
    m_Schliessen->setDefault(true);

    connect(m_Zustaende, &QButtonGroup::idClicked, this, [this](int id) { OnZustand(id); });
    connect(m_Arten, &QButtonGroup::idClicked, this, [this](int id) { OnDarstellungsart(id); });
    connect(m_Weiter, &QPushButton::clicked, this, [this] { OnVarianteBlaettern(1018); });
    connect(m_Zurueck, &QPushButton::clicked, this, [this] { OnVarianteBlaettern(1019); });
    connect(m_Drucken, &QPushButton::clicked, this, [this] { OnDrucken(); });
    connect(m_Schliessen, &QPushButton::clicked, this, &QDialog::accept);

    // Runs last in the constructor, once every control it checks and hides exists.
    OnInitDialog();
}

CEnergiebilanzDlg::~CEnergiebilanzDlg() = default;

void CEnergiebilanzDlg::OnInitDialog()
{
    // When the dialog opens on the existing state and the house has no variants, neither the
    // renovation nor the comparison can be picked, because both need a variant 1.
    if (m_nVariante == 0) {
        if (m_nAnzahlVarianten == 0) {
            m_Zustaende->button(1002)->setEnabled(false);
            m_Zustaende->button(1003)->setEnabled(false);
        }
        m_nZustand = IstZustand;
        m_Zustaende->button(1285)->setChecked(true);
        ZeigeArten(true);
        ZeigeVariantenwahl(false);
    } else {
        m_nZustand = Sanierung;
        m_Zustaende->button(1002)->setChecked(true);
        ZeigeArten(true);
        ZeigeVariantenwahl(true);
    }
    SetzeTitelNachZustand();
    // Kind 2 checks the annual-bars radio and every other kind checks the Sankey radio. The
    // monthly kind then checks its own radio, which unchecks the Sankey radio in the exclusive
    // group.
    m_Arten->button(m_nDarstellungsart == BalkenJaehrlich ? 1298 : 1297)->setChecked(true);
    if (m_nDarstellungsart == BalkenMonatlich) {
        // No opener asks for the monthly bars first; shown as asked all the same.
        m_Arten->button(1299)->setChecked(true);
    }
    m_bDrucken = false;
    m_bMonatlich = false;
}

void CEnergiebilanzDlg::showEvent(QShowEvent* ereignis)
{
    // Centred over the opening window (or the screen), then kept to the
    // screen.
    const QWidget* ueber = parentWidget() ? parentWidget()->window() : nullptr;
    // Centres over the parent's top-level window, or over the screen's available area when there
    // is no parent. With neither, the position stays as it is.
    const QRect bezug = ueber ? ueber->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (bezug.isValid())
        move(bezug.center() - QPoint(width() / 2, height() / 2));
    SchirmDialog::showEvent(ereignis);
}

void CEnergiebilanzDlg::resizeEvent(QResizeEvent* ereignis)
{
    SchirmDialog::resizeEvent(ereignis);
    LegeSpalteAn();
}

void CEnergiebilanzDlg::LegeSpalteAn()
{
    // The two buttons at the bottom of the column, the legend between them
    // and the kinds above.
    const int h = height();
    // At the initial height of 600 this puts the buttons at y 550 and 515, the places the
    // constructor gave them. The legend then ends 98 above the bottom, just above the print
    // button.
    m_Schliessen->move(m_Schliessen->x(), h - 50);
    m_Drucken->move(m_Drucken->x(), h - 85);
    // Clamped at 0, so a window lower than the column gives an empty frame rather than a negative
    // height.
    m_LegendeRahmen->resize(m_LegendeRahmen->width(), std::max(0, h - 98 - LegendeOben));
}

diagramm::Bereich CEnergiebilanzDlg::Legendenbereich() const
{
    // The rows of the legend end in the lower half of the area's height:
    // twice the room inside the frame below its first row.
    const double unten = m_LegendeRahmen->geometry().bottom();
    // Example: a frame whose bottom lies at 450 gives an area 150 wide, starting at y 250 and 400
    // high.
    return Bereich{0, 250, 150, std::max(0.0, 2 * (unten - 250))};
}

void CEnergiebilanzDlg::ZeigeVariantenwahl(bool sichtbar)
{
    // The number field, the step buttons and their label show and hide together. The field takes
    // the current number each time they appear.
    for (QWidget* w : std::initializer_list<QWidget*>{m_VarianteFeld, m_Weiter, m_Zurueck, m_VarianteText})
        w->setVisible(sichtbar);
    if (sichtbar)
        m_VarianteFeld->setText(QString::number(m_nVariante));
}

void CEnergiebilanzDlg::ZeigeArten(bool sichtbar)
{
    m_ArtRahmen->setVisible(sichtbar);
    // The frame and the radios are hidden separately, because the radios are children of the
    // dialog and not of the frame.
    for (QAbstractButton* b : m_Arten->buttons())
        b->setVisible(sichtbar);
}

void CEnergiebilanzDlg::SetzeTitelNachZustand()
{
    // Any state other than the existing one and the renovation is treated as the comparison; both
    // of those titles name the variant by its number.
    switch (m_nZustand) {
    case IstZustand: setWindowTitle(U("Ist-Zustand")); break;
    case Sanierung: setWindowTitle(U("Sanierungsvariante %1").arg(m_nVariante)); break;
    default: setWindowTitle(U("Vergleich zwischen Bestand und Sanierungsvariante %1").arg(m_nVariante)); break;
    }
}

void CEnergiebilanzDlg::OnZustand(int id)
{
    switch (id) {
    case 1285:
        m_nZustand = IstZustand;
        ZeigeArten(true);
        ZeigeVariantenwahl(false);
        // The existing state always shows state 0. The variant chosen before is dropped, and a
        // later switch to a renovation starts again at variant 1.
        m_nVariante = 0;
        SetzeTitelNachZustand();
        break;
    case 1002:
        m_nZustand = Sanierung;
        if (m_nVariante == 0)
            m_nVariante = 1;
        ZeigeArten(true);
        ZeigeVariantenwahl(true);
        SetzeTitelNachZustand();
        break;
    case 1003:
        m_nZustand = Vergleich;
        // The comparison draws only annual bars, because Zeichne skips every other kind there. So
        // the kind is forced to annual bars and its radios are hidden.
        m_nDarstellungsart = BalkenJaehrlich;
        if (m_nVariante == 0)
            m_nVariante = 1;
        m_Arten->button(1298)->setChecked(true);
        ZeigeArten(false);
        ZeigeVariantenwahl(true);
        SetzeTitelNachZustand();
        break;
    default: break;
    }
    if (QAbstractButton* b = m_Zustaende->button(id))
        b->setChecked(true);
    // update() only schedules a repaint; all computing and drawing happens in paintEvent.
    update();
}

void CEnergiebilanzDlg::OnVarianteBlaettern(int id)
{
    // Steps within 1 … the number of variants, and a step past either end changes nothing. Example
    // with 3 variants: '>' at 3 stays at 3, and '<' at 1 stays at 1.
    int neu = m_nVariante;
    if (id == 1018 && m_nVariante + 1 <= m_nAnzahlVarianten)
        neu = m_nVariante + 1;
    else if (id == 1019 && m_nVariante - 1 >= 1)
        neu = m_nVariante - 1;
    if (neu != m_nVariante) {
        m_nVariante = neu;
        m_VarianteFeld->setText(QString::number(m_nVariante));
        // The existing state's title carries no number, so there is nothing to renew there.
        if (m_nZustand != IstZustand)
            SetzeTitelNachZustand();
    }
    update();
}

void CEnergiebilanzDlg::OnDarstellungsart(int id)
{
    // Ids 1297 … 1299 give kinds 1 … 3 (id − 1296). Any other id keeps the kind but still
    // repaints.
    if (id >= 1297 && id <= 1299)
        m_nDarstellungsart = id - 1296;
    update();
}

void CEnergiebilanzDlg::Rechne(Haus& haus, int n)
{
    // Stumm keeps the notifier from showing messages while the demand is computed inside a paint.
    // MeldeVerschluckte later reads back the texts it swallowed.
    DaempfbarerNotifier::Stumm stumm(m_notifier);
    haus.BerechneBedarf(n, m_notifier);
}

void CEnergiebilanzDlg::RechneAlle()
{
    // Computes states 0 … the number of variants, each on the document's house, because the annual
    // scale and the comparison read all of them.
    for (int n = 0; n <= m_nAnzahlVarianten; ++n)
        Rechne(m_haus, n);
}

void CEnergiebilanzDlg::MeldeVerschluckte()
{
    // Reports at most once per dialog. Once m_bGemeldet is set, texts swallowed later stay in the
    // notifier.
    if (m_bGemeldet || m_notifier.VerschluckteTexte().empty())
        return;
    m_bGemeldet = true;
    // Not from inside a paint: the message comes when the paint is done.
    std::vector<std::string> texte = m_notifier.VerschluckteTexte();
    m_notifier.VergissVerschluckte();
    QTimer::singleShot(0, this, [this, texte] {
        for (const std::string& text : texte)
            m_melder.Nachricht(text, Notifier::Art::Warnung);
    });
}

void CEnergiebilanzDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Zeichenflaeche z(painter);
    const QRect r = rect();
    // The chart fills the widget to the right of the control column, which is Spaltenbreite wide;
    // the legend uses its fixed area inside the column.
    const Bereich diagramm{static_cast<double>(r.left() + Spaltenbreite), static_cast<double>(r.top()),
                           static_cast<double>(r.width() - Spaltenbreite), static_cast<double>(r.height())};
    Zeichne(z, diagramm, Legendenbereich(), false);
    MeldeVerschluckte();
}

void CEnergiebilanzDlg::Zeichne(Zeichenflaeche& z, const Bereich& diagramm, const Bereich& legende, bool drucken)
{
    // The areas and the print flag are kept in members for the drawing methods. m_bDrucken is
    // reset at the end, so a screen paint after printing draws solid fills again.
    m_bDrucken = drucken;
    m_rcDiagramm = diagramm;
    m_rcLegende = legende;
    if (!drucken) {
        // The drawing area: white, outlined.
        const int l = Ganz(diagramm.L), t = Ganz(diagramm.T);
        const int r = Ganz(diagramm.L + diagramm.W) - 1, b = Ganz(diagramm.T + diagramm.H) - 1;
        const Ecke flaeche[] = {{l, t}, {r, t}, {r, b}, {l, b}};
        z.SetzeStift(Qt::black, 1);
        z.Polygon(flaeche, z.Pinsel(Qt::white));
    }
    // In the comparison, any kind other than the annual bars leaves the white area empty.
    if (m_nZustand == Vergleich) {
        if (m_nDarstellungsart == BalkenJaehrlich)
            ZeichneJahresbilanz(z);
    } else {
        switch (m_nDarstellungsart) {
        case Sankey: SankeyDiagramm(z); break;
        case BalkenJaehrlich: ZeichneJahresbilanz(z); break;
        case BalkenMonatlich: ZeichneMonatsbilanz(z); break;
        default: break;
        }
    }
    m_bDrucken = false;
}

// ---- Energy flow

void CEnergiebilanzDlg::ZeichneHinweis(Zeichenflaeche& z, const std::string& grund)
{
    const Bereich& b = m_rcDiagramm;
    // The font height is 3.5 % of the area's height, and the reason is set as a paragraph across
    // the whole area.
    z.SetzeSchrift(Ganz(0.035 * b.H), 0, 400);
    z.Absatz(b, U(grund));
}

std::string CEnergiebilanzDlg::KeinDiagramm() const
{
    // grundVon gives why the annual flows of state n cannot be drawn, or an empty string when they
    // can. It reads the balances as last computed, so each caller computes them first.
    const auto grundVon = [&](int n) { return diagramm::KeinEnergiefluss(BilanzDesZustands(m_haus, n)); };
    if (m_nZustand == Vergleich) {
        // The comparison draws the annual bars of both states, and names
        // the state that cannot be drawn.
        if (const std::string bestand = grundVon(0); !bestand.empty())
            return "Bestand: " + bestand;
        if (const std::string variante = grundVon(m_nVariante); !variante.empty())
            return "Sanierung " + std::to_string(m_nVariante) + ": " + variante;
        return {};
    }
    // The monthly chart uses its own test on the state's balance in place of the flow test.
    if (m_nDarstellungsart == BalkenMonatlich)
        return diagramm::KeineMonatsbilanz(BilanzDesZustands(m_haus, m_nVariante));
    return grundVon(m_nVariante);
}

void CEnergiebilanzDlg::SankeyDiagramm(Zeichenflaeche& z)
{
    // Only the shown state is computed, because the Sankey chart reads no other state.
    Rechne(m_haus, m_nVariante);
    const Bereich& b = m_rcDiagramm;
    const Energiebilanz bilanz = BilanzDesZustands(m_haus, m_nVariante);
    if (const std::string grund = KeinDiagramm(); !grund.empty()) {
        ZeichneHinweis(z, grund);
        return;
    }
    const diagramm::Energiefluesse e = diagramm::Energiefluesse::Aus(bilanz);
    const diagramm::Anteile a = diagramm::Anteile::Aus(e);
    // A positive heating loss gets its own band, label and boxes. A negative one, which the note
    // below explains as gains from the flue gas, marks both headings with an asterisk.
    const bool heizverlust = e.Heizungsverlust > 0;
    const bool negativ = e.Heizungsverlust < 0;
    // The annual balance's tenth not counted comes in where the heating's
    // losses would leave (it has none): named there, as they would be.
    const bool nichtAngerechnet = a.fN > 0;
    const double W = b.W, H = b.H;
    auto X = [&](double f) { return b.X(f); };
    auto Y = [&](double f) { return b.Y(f); };

    const diagramm::Heizverlustbeschriftung oben = diagramm::SankeyHeizverlust(b, a);
    z.SetzeStift(Qt::black, 1);
    // The three fonts scale with the area: on an area 600 high, the heading is 30, the labels 24
    // and the figures 18.
    auto ueberschrift = [&] { z.SetzeSchrift(Ganz(0.05 * H), Ganz(0.013 * W), 700, true); };
    auto beschriftung = [&] { z.SetzeSchrift(Ganz(0.04 * H), Ganz(0.012 * W), 700); };
    auto wertschrift = [&] { z.SetzeSchrift(Ganz(0.03 * H), Ganz(0.01 * W), 300); };

    // Only the printed chart carries a title, because on screen the window title names the state.
    if (m_bDrucken) {
        ueberschrift();
        const QString titel = m_nVariante == 0 ? U("Jährliche Bilanz für den Bestand")
                                               : U("Jährliche Bilanz für die Sanierung Nr.%1").arg(m_nVariante);
        z.Text(Ganz(b.L + W / 2), Ganz(b.T + 100), titel, Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Grundlinie);
    }
    ueberschrift();
    z.Text(X(0.054), Y(0.08), U(negativ ? "ENERGIEZUFUHR*" : "ENERGIEZUFUHR"), Zeichenflaeche::H::Links,
           Zeichenflaeche::V::Grundlinie);
    z.Text(X(0.969), Y(0.08), U(negativ ? "*WÄRMEVERLUSTE" : "WÄRMEVERLUSTE"), Zeichenflaeche::H::Rechts,
           Zeichenflaeche::V::Grundlinie);

    const diagramm::SankeyPolygone p = diagramm::SankeyEcken(b, a, heizverlust);
    if (a.Zeichenbar) {
        beschriftung();
        // What the heating brings in: the monthly balances' fuel energy,
        // the annual balance's heat demand.
        const char* heizung = bilanz.mitHeizung ? "Heizenergiebedarf" : "Heizwärmebedarf";
        const std::pair<const char*, std::pair<double, double>> texte[] = {
            {"Intern", {0.054, 0.3}},  {"Solar", {0.054, 0.467}},   {heizung, {0.054, 0.634}},
            {DachUndDecke.data(), {0.785, 0.223}},  {"Wände", {0.785, 0.366}},   {"Fenster", {0.785, 0.509}},
            {"Lüftung", {0.785, 0.652}}, {"Boden", {0.785, 0.795}},
        };
        for (const auto& [text, ort] : texte) {
            // The labels of the supply end before the tip of the arrows
            // (X 0.254): a long one moves left rather than run into them.
            int x = X(ort.first);
            // Only the supply labels (x below 0.5) are pulled left; the loss labels keep their
            // place.
            if (ort.first < 0.5)
                x = std::min(x, X(0.244) - z.TextBreite(U(text)));
            z.Text(x, Y(ort.second), U(text), Zeichenflaeche::H::Links, Zeichenflaeche::V::Grundlinie);
        }
        if (heizverlust)
            z.Text(oben.textX, Y(0.08), U("Heizungsverluste"), Zeichenflaeche::H::Links,
                   Zeichenflaeche::V::Grundlinie);
        if (nichtAngerechnet)
            z.Text(oben.textX, Y(0.08), U(std::string(NichtAngerechnet)), Zeichenflaeche::H::Links,
                   Zeichenflaeche::V::Grundlinie);
    }

    z.SetzeStift(Qt::black, 1);
    // The house body is drawn even when the flows are not drawable (a.Zeichenbar false), and then
    // it stands alone under the headings.
    z.Polygon(p.Haus, z.Pinsel(QColor(128, 128, 128)));
    if (a.Zeichenbar) {
        z.Polygon(p.Zufuhr, z.Pinsel(QColor(255, 0, 0)));
        z.Polygon(p.Verluste, z.Pinsel(QColor(0, 0, 255)));
        if (nichtAngerechnet)
            z.Polygon(p.NichtAngerechnet, z.Pinsel(FarbeNichtAngerechnet, m_bDrucken ? Qt::FDiagPattern
                                                                                    : Qt::SolidPattern));
    }

    if (a.Zeichenbar) {
        // Every flow as the balance page shows it, rounded alone; the
        // shares add up to 100 %. The boxes come after the bands, on white:
        // no band covers a figure.
        const diagramm::SankeyTexte t = diagramm::SankeyTexte::Aus(e, a);
        struct Kasten {
            double x1, x2, y1, y2;
            // A reference into t, which outlives the array.
            const std::string& wert;
            bool prozent;
        };
        // Each box is given as fractions of the area: x1 and x2 across, y1 and y2 down. The narrow
        // boxes in the inner columns carry the shares in per cent below the value boxes.
        const Kasten kaesten[] = {
            {0.054, 0.231, 0.095, 0.143, t.Zufuhr, false},
            {0.054, 0.231, 0.315, 0.363, t.Intern, false},
            {0.054, 0.231, 0.482, 0.530, t.Solar, false},
            {0.054, 0.231, 0.649, 0.697, t.Heizenergie, false},
            {0.785, 0.969, 0.095, 0.143, t.Verlust, false},
            {0.785, 0.969, 0.238, 0.286, t.Dach, false},
            {0.785, 0.969, 0.381, 0.429, t.Waende, false},
            {0.785, 0.969, 0.524, 0.572, t.Fenster, false},
            {0.785, 0.969, 0.667, 0.715, t.Lueftung, false},
            {0.785, 0.969, 0.810, 0.853, t.Boden, false},
            {0.162, 0.231, 0.369, 0.417, t.fI, true},
            {0.162, 0.231, 0.536, 0.584, t.fS, true},
            {0.162, 0.231, 0.703, 0.751, t.fH, true},
            {0.900, 0.969, 0.292, 0.340, t.fR, true},
            {0.900, 0.969, 0.435, 0.483, t.fWa, true},
            {0.900, 0.969, 0.578, 0.626, t.fWi, true},
            {0.900, 0.969, 0.721, 0.769, t.fV, true},
            {0.900, 0.969, 0.864, 0.912, t.fB, true},
        };
        wertschrift();
        z.SetzeStift(Qt::black, 1);
        // Here the boxes are already in pixels. Each is filled white, outlined by its four edges,
        // and its text is centred with its bottom at 0.5 % of the height above the lower edge.
        const auto zeichne = [&](const diagramm::Wertkasten& k, const std::string& wert, bool prozent) {
            z.FuelleRechteck(k.x1, k.y1, k.x2, k.y2, z.Pinsel(Qt::white));
            z.Linie(k.x1, k.y1, k.x2, k.y1);
            z.Linie(k.x2, k.y1, k.x2, k.y2);
            z.Linie(k.x2, k.y2, k.x1, k.y2);
            z.Linie(k.x1, k.y2, k.x1, k.y1);
            // Flows are shown in kWh/(m²a) and shares in per cent.
            const std::string text = wert + (prozent ? " %" : " kWh/(m²a)");
            z.Text((k.x1 + k.x2) / 2, Ganz(k.y2 - 0.005 * H), U(text), Zeichenflaeche::H::Mitte,
                   Zeichenflaeche::V::Unten);
        };
        for (const Kasten& k : kaesten)
            zeichne({X(k.x1), Y(k.y1), X(k.x2), Y(k.y2)}, k.wert, k.prozent);
        // The heating loss and the uncounted share both use the two boxes that SankeyHeizverlust
        // placed at the top.
        if (heizverlust) {
            zeichne(oben.wert, t.Heizungsverlust, false);
            zeichne(oben.anteil, t.fQ, true);
        }
        if (nichtAngerechnet) {
            zeichne(oben.wert, t.NichtAngerechnet, false);
            zeichne(oben.anteil, t.fN, true);
        }
    }

    wertschrift();
    // States the area that every figure refers to per m², centred at 90 % of the height.
    z.Text(Ganz(b.L + W / 2), Y(0.9),
           U("Energiebezugsfläche : " + Zahltext(m_haus.Energiebezugsflaeche, 2) + " m²"),
           Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Oben);

    if (negativ && a.Zeichenbar) {
        z.Text(Ganz(b.L + W / 2), Y(0.06), U("*Anmerkung:"), Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Oben);
        // 5/19 of the width, the same indent that ZeichneAnmerkung uses for the notes of the bar
        // charts.
        const int x = X(0.2631578947368421);
        z.Text(x, Y(0.1), U("Die Differenz zwischen Energiezufuhr und"));
        z.Text(x, Y(0.13), U("Wärmeverlusten resultiert aus Heizungsgewinnen"));
        z.Text(x, Y(0.16), U("durch Brennwertnutzung des Abgases."));
    }
    if (nichtAngerechnet && a.Zeichenbar) {
        // What the figures mean: the supply makes up the share of the losses
        // the ordinance counts, the rest is named.
        z.Text(Ganz(b.L + W / 2), Y(0.94),
               U("Energiezufuhr = " + Zahltext(bilanz.verlustanteil, 1) +
                 " · Wärmeverluste; der Rest der Wärmeverluste ist " + std::string(NichtAngerechnet) + "."),
               Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Oben);
    }
}

// ---- Bars

CEnergiebilanzDlg::Balkenwerte CEnergiebilanzDlg::Jahreswerte(int n) const
{
    // The bars take the same flows as the Sankey chart, so both charts show the same figures for a
    // state.
    const diagramm::Energiefluesse e = diagramm::Energiefluesse::Aus(BilanzDesZustands(m_haus, n));
    Balkenwerte w;
    w.Dach = e.Dach;
    w.Wand = e.Waende;
    w.Fenster = e.Fenster;
    w.Boden = e.Boden;
    w.Heizverlust = e.Heizungsverlust;
    w.Lueftung = e.Lueftung;
    w.Intern = e.Intern;
    w.Solar = e.Solar;
    w.Heizenergie = e.Heizenergie;
    w.NichtAngerechnet = e.NichtAngerechnet;
    return w;
}

// Reads month m of house t. The heating loss and heating energy come from the member arrays that
// ZeichneMonatsbilanz fills first, so this must run after that filling. NichtAngerechnet stays 0,
// because months have no uncounted share.
CEnergiebilanzDlg::Balkenwerte CEnergiebilanzDlg::Monatswerte(const Haus& t, int m) const
{
    const auto i = static_cast<std::size_t>(m);
    Balkenwerte w;
    // Flat roof, pitched roof and ceiling share one segment, the legend's DachUndDecke row.
    w.Dach = t.MonatFlachdach[i] + t.MonatSteildach[i] + t.MonatDecke[i];
    w.Wand = t.MonatWand[i];
    w.Fenster = t.MonatFenster[i];
    w.Boden = t.MonatBoden[i];
    w.Heizverlust = m_aHeizungsverlustMonat[i];
    w.Lueftung = t.MonatLueftung[i];
    // The gains the month uses, as the annual bars show the year's.
    w.Intern = t.MonatInternNutzbar[i];
    w.Solar = t.MonatSolarNutzbar[i];
    w.Heizenergie = m_aHeizenergieMonat[i];
    return w;
}

void CEnergiebilanzDlg::ZeichneVerlustbalken(Zeichenflaeche& z, int x, int y, int breite, const Balkenwerte& w,
                                             bool heizverlust, double massstab)
{
    // The heating losses only when they are losses.
    if (heizverlust)
        ZeichneStapel(z, m_bDrucken, x, y, breite,
                      {{w.Dach, &FarbeDach}, {w.Wand, &FarbeWand}, {w.Fenster, &FarbeFenster}, {w.Boden, &FarbeBoden},
                       {w.Heizverlust, &FarbeHeizverlust}, {w.Lueftung, &FarbeLueftung}},
                      massstab);
    else
        ZeichneStapel(z, m_bDrucken, x, y, breite,
                      {{w.Dach, &FarbeDach}, {w.Wand, &FarbeWand}, {w.Fenster, &FarbeFenster}, {w.Boden, &FarbeBoden},
                       {w.Lueftung, &FarbeLueftung}},
                      massstab);
}

void CEnergiebilanzDlg::ZeichneGewinnbalken(Zeichenflaeche& z, int x, int y, int breite, const Balkenwerte& w,
                                            double massstab)
{
    // A zero NichtAngerechnet, which every month has, gives an empty segment at the end of the
    // stack.
    ZeichneStapel(z, m_bDrucken, x, y, breite,
                  {{w.Intern, &FarbeIntern},
                   {w.Solar, &FarbeSolar},
                   {w.Heizenergie, &FarbeHeizenergie},
                   {w.NichtAngerechnet, &FarbeRest}},
                  massstab);
}

void CEnergiebilanzDlg::ZeichneTitel(Zeichenflaeche& z, const QString& titel)
{
    const Bereich& b = m_rcDiagramm;
    // Uses the same heading font as the Sankey chart, 100 units in from the area's top edge.
    z.SetzeSchrift(Ganz(0.05 * b.H), Ganz(0.013 * b.W), 700, true);
    z.Text(Ganz(b.L + b.W / 2), Ganz(b.T + 100), titel, Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Grundlinie);
}

// zeilen and yZeilen each hold three entries. The heading is placed by its top or by its baseline
// as anmerkungOben says, and the lines start at 5/19 of the width.
void CEnergiebilanzDlg::ZeichneAnmerkung(Zeichenflaeche& z, const char* const zeilen[3], double yAnmerkung,
                                         bool anmerkungOben, const double yZeilen[3])
{
    const Bereich& b = m_rcDiagramm;
    z.Text(Ganz(b.L + b.W / 2), b.Y(yAnmerkung), U("Anmerkung:"), Zeichenflaeche::H::Mitte,
           anmerkungOben ? Zeichenflaeche::V::Oben : Zeichenflaeche::V::Grundlinie);
    const int x = b.X(5.0 / 19.0);
    for (int i = 0; i < 3; ++i)
        z.Text(x, b.Y(yZeilen[i]), U(zeilen[i]));
}

void CEnergiebilanzDlg::ZeichneJahresbilanz(Zeichenflaeche& z)
{
    // Every state is computed, because the scale below spans all of them and the comparison needs
    // state 0 beside the variant.
    RechneAlle();
    const Bereich& b = m_rcDiagramm;
    const double W = b.W, H = b.H;
    auto X = [&](double f) { return b.X(f); };
    auto Y = [&](double f) { return b.Y(f); };

    // A state whose balance has a flow that cannot be drawn: the chart says
    // why in place of the bars.
    if (const std::string grund = KeinDiagramm(); !grund.empty()) {
        ZeichneHinweis(z, grund);
        return;
    }

    // One scale for every state that can be drawn, so that stepping through
    // the variants compares like with like.
    double m = 0;
    for (int n = 0; n <= m_nAnzahlVarianten; ++n) {
        // A state whose flows cannot be drawn is left out, so it neither stretches nor breaks the
        // scale of the others.
        if (!diagramm::KeinEnergiefluss(BilanzDesZustands(m_haus, n)).empty())
            continue;
        const Balkenwerte w = Jahreswerte(n);
        m = std::max({m, w.Verluste(), w.Gewinne()});
    }
    const int x0 = X(0.0923);
    const int yB = Y(0.9375);
    const int yT = Y(0.1607);
    // Achsenmaximum turns the largest sum m into the top value j of the axis; the two tick labels
    // read j and j / 2.
    const long j = diagramm::Achsenmaximum(m);

    if (m_bDrucken)
        ZeichneTitel(z, m_nVariante == 0 ? U("Jährliche Bilanz für den Bestand")
                                         : U("Jährliche Bilanz für die Sanierung Nr.%1").arg(m_nVariante));

    // Axes with arrow heads.
    z.SetzeStift(Qt::black, 1);
    const QBrush schwarz = z.Pinsel(Qt::black);
    const int xE = X(0.9154);
    // The arrow heads are 1.92 % of the width and 1.79 % of the height: on an area 800 × 560 that
    // is 15 and 10.
    const int dx = Ganz(0.0192 * W), dy = Ganz(0.0179 * H);
    z.Linie(x0, yB, xE, yB);
    const Ecke pfeilX[] = {{xE, yB}, {xE, yB + dy}, {xE + dx, yB}, {xE, yB - dy}};
    z.Polygon(pfeilX, schwarz);
    const int yE = Y(0.1071);
    z.Linie(x0, yB, x0, yE);
    const Ecke pfeilY[] = {{x0, yE}, {x0 - dx, yE}, {x0, yE - dy}, {x0 + dx, yE}};
    z.Polygon(pfeilY, schwarz);

    // On paper the font sizes are fixed, in tenths of a millimetre; on screen they scale with the
    // area.
    if (m_bDrucken)
        z.SetzeSchrift(50, 10, 400);
    else
        z.SetzeSchrift(Ganz(0.03 * H), Ganz(0.01 * W), 400);
    // The half tick lies midway between the base and the top tick and is labelled j / 2.
    const int yMitte = yT + (yB - yT) / 2;
    z.Linie(x0 - dx, yT, x0 + dx, yT);
    z.Linie(x0 - dx, yMitte, x0 + dx, yMitte);
    z.Text(x0 - dx, yT, Teilungstext(static_cast<double>(j)), Zeichenflaeche::H::Rechts, Zeichenflaeche::V::Grundlinie);
    z.Text(x0 - dx, yMitte, Teilungstext(j / 2.0), Zeichenflaeche::H::Rechts, Zeichenflaeche::V::Grundlinie);
    z.Text((x0 + X(0.1654)) / 2, yT, U("kWh/(m²a)"), Zeichenflaeche::H::Links, Zeichenflaeche::V::Unten);

    // With j = 0 there is no scale to divide by, so only the axes and their labels are drawn.
    if (j > 0) {
        // Pixels per kWh/(m²a). Example: yB − yT = 400 and j = 200 give 2, so a value of 50 makes
        // a segment 100 long.
        const double massstab = static_cast<double>(yB - yT) / static_cast<double>(j);
        // The four fractions are the left and right edges of the loss bar and of the gain bar.
        auto balken = [&](int n, double vl, double vr, double gl, double gr) {
            const Balkenwerte w = Jahreswerte(n);
            // Each state's own heating loss decides whether its loss bar shows that segment.
            const bool heizverlust = w.Heizverlust > 0;
            ZeichneVerlustbalken(z, X(vl), yB, X(vr) - X(vl), w, heizverlust, massstab);
            ZeichneGewinnbalken(z, X(gl), yB, X(gr) - X(gl), w, massstab);
        };
        // The comparison puts the existing state in the left half and the variant in the right
        // half. A single state gets one wide pair of bars across both halves.
        if (m_nZustand == Vergleich) {
            balken(0, 0.1654, 0.3038, 0.3385, 0.4769);
            balken(m_nVariante, 0.5846, 0.7231, 0.7615, 0.9);
        } else {
            balken(m_nVariante, 0.1654, 0.4769, 0.5846, 0.9);
        }
    }
    if (m_nZustand == Vergleich) {
        const double breite = W; // right − left of the area
        // The two headings stand above their pairs of bars, at 0.3125 and 10/13 of the width.
        z.Text(Ganz(b.L + breite * 0.3125), Y(0.03), U("Bestand"), Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Oben);
        z.Text(Ganz(b.L + breite * 10.0 / 13.0), Y(0.03), U("Sanierung %1").arg(m_nVariante), Zeichenflaeche::H::Mitte,
               Zeichenflaeche::V::Oben);
    }
    // The note goes by the record of the shown state, which in the comparison is the variant.
    if (BedarfVon(m_haus, m_nVariante).Heizungsverlust < 0) {
        static const char* const zeilen[3] = {"Die Differenz zwischen Gewinnsumme und",
                                              "Verlustsumme resultiert aus Heizungsgewinnen",
                                              "durch Brennwertnutzung des Abgases."};
        static const double y[3] = {0.1, 0.13, 0.16};
        ZeichneAnmerkung(z, zeilen, 0.06, true, y);
    }
    // The legend is drawn after the bars, in the column area that Zeichne stored.
    ZeichneLegende(z);
}

void CEnergiebilanzDlg::ZeichneMonatsbilanz(Zeichenflaeche& z)
{
    // Every state is computed, so the demand records read below are current.
    RechneAlle();
    // The annual balance has no months; a balance with a flow that cannot
    // be drawn has none to draw either.
    if (const std::string grund = KeinDiagramm(); !grund.empty()) {
        // Cleared so that no later reading of the member arrays finds the months of a state shown
        // before.
        m_aHeizenergieMonat.fill(0);
        m_aHeizungsverlustMonat.fill(0);
        ZeichneHinweis(z, grund);
        return;
    }
    // Set only while the months are drawn, and cleared again before the legend.
    m_bMonatlich = true;
    const Bereich& b = m_rcDiagramm;
    const double W = b.W, H = b.H;
    auto X = [&](double f) { return b.X(f); };
    auto Y = [&](double f) { return b.Y(f); };

    // The monthly tables are those of the shown state: a variant's are
    // computed on a copy of the house with its measures applied.
    const Haus* tabellen = &m_haus;
    std::unique_ptr<Haus> kopie;
    if (m_nVariante > 0) {
        kopie = std::make_unique<Haus>(m_haus);
        // The copy's state 0 carries the variant's measures, so it is computed as state 0. The
        // document's house keeps its own tables.
        kopie->WendeVarianteAn(m_nVariante);
        Rechne(*kopie, 0);
        tabellen = kopie.get();
    }

    // The demand record and its heating loss come from the document's house, state m_nVariante,
    // and not from the copy.
    const DBedarf& d = BedarfVon(m_haus, m_nVariante);
    const bool heizverlust = d.Heizungsverlust > 0;
    // The months of heating energy by the annual figure's rule, so that they
    // add up to the figure every page shows; a heating whose fuel energy the
    // pages show as "–" has none.
    const bool rechenbar = m_haus.EndenergieBerechenbar(m_nVariante) && std::isfinite(d.Brennstoffenergiebedarf);
    // Spreads the annual fuel energy over the months of the shown tables. Without a computable
    // figure it receives 0, and the arrays are zeroed anyway.
    const Monatsheizung monate = MonatlicheHeizung(*tabellen, rechenbar ? d.Brennstoffenergiebedarf : 0.0);
    double m = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        m_aHeizenergieMonat[i] = rechenbar ? monate.Heizenergie[i] : 0.0;
        m_aHeizungsverlustMonat[i] = rechenbar ? monate.Heizungsverlust[i] : 0.0;
        // The scale comes from the gains alone; the losses are drawn on the other side of the axis
        // at the same scale.
        m = std::max(m, Monatswerte(*tabellen, static_cast<int>(i)).Gewinne());
    }
    // A heating energy that cannot be computed gives j = 0, and the chart then shows axes and
    // month names without bars.
    const long j = rechenbar ? diagramm::Achsenmaximum(m) : 0;

    const int x0 = X(0.0923), x1 = X(0.9375);
    const int yT = Y(0.1), yU = Y(0.9);
    // The middle axis splits the height into two halves, one for the gains and one for the losses,
    // each j high.
    const int haelfte = (yU - yT) / 2;
    const int yM = yT + haelfte;

    if (m_bDrucken)
        ZeichneTitel(z, m_nVariante == 0 ? U("Monatliche Bilanz für den Bestand")
                                         : U("Monatliche Bilanz für die Sanierung Nr.%1").arg(m_nVariante));

    z.SetzeStift(Qt::black, 1);
    const QBrush schwarz = z.Pinsel(Qt::black);
    const int dx = Ganz(0.0192 * W), dy = Ganz(0.0179 * H);
    z.Linie(x0, yM, x1, yM);
    const Ecke pfeilX[] = {{x1, yM}, {x1, yM + dy}, {x1 + dx, yM}, {x1, yM - dy}};
    z.Polygon(pfeilX, schwarz);
    z.Linie(x0, yU, x0, yT);
    const Ecke pfeilY[] = {{x0, yT}, {x0 - dx, yT}, {x0, yT - dy}, {x0 + dx, yT}};
    z.Polygon(pfeilY, schwarz);

    if (m_bDrucken)
        z.SetzeSchrift(50, 10, 400);
    else
        z.SetzeSchrift(Ganz(0.03 * H), Ganz(0.01 * W), 400);
    const int viertel = (yU - yT) / 4;
    // Ticks are j at both ends and j / 2 at the quarters. With j = 40 the labels read 40, 20, 20,
    // 40 from top to bottom, and the middle axis stands for 0.
    const std::pair<int, double> ticks[] = {{yT, static_cast<double>(j)}, {yT + viertel, j / 2.0}, {yU, static_cast<double>(j)}, {yU - viertel, j / 2.0}};
    for (const auto& [y, wert] : ticks) {
        z.Linie(x0 - dx, y, x0 + dx, y);
        z.Text(x0 - dx, y, Teilungstext(wert), Zeichenflaeche::H::Rechts, Zeichenflaeche::V::Grundlinie);
    }
    z.Text(x0, Ganz(yT - 0.0379 * H), U("kWh/m²"), Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Unten);

    // Monatslayout places the twelve bars between the start of the axis and its arrow; l.b is the
    // width of each bar.
    const diagramm::Monatslayout l = diagramm::Monatslayout::Aus(x0, x1);
    for (int monat = 0; monat < 12; ++monat) {
        const int x = l.BalkenX(monat);
        if (j > 0) {
            // Half the drawing height per j. Example: haelfte = 200 and j = 40 give 5 per kWh/m².
            const double massstab = static_cast<double>(haelfte) / static_cast<double>(j);
            const Balkenwerte w = Monatswerte(*tabellen, monat);
            ZeichneVerlustbalken(z, x, yM, l.b, w, heizverlust, -massstab);
            ZeichneGewinnbalken(z, x, yM, l.b, w, massstab);
        }
        // Each month's name stands at the top of the axis, centred over its bar.
        z.Text(x + l.b / 2, yT, U(diagramm::Monatsnamen()[static_cast<std::size_t>(monat)]), Zeichenflaeche::H::Mitte,
               Zeichenflaeche::V::Grundlinie);
    }

    if (d.Heizungsverlust < 0) {
        static const char* const zeilen[3] = {"Die Differenz zwischen monatlicher Gewinnsumme und",
                                              "monatlicher Verlustsumme resultiert aus Heizungsgewinnen",
                                              "durch Brennwertnutzung des Abgases."};
        static const double y[3] = {0.89, 0.92, 0.95};
        ZeichneAnmerkung(z, zeilen, 0.87, false, y);
    }
    m_bMonatlich = false;
    ZeichneLegende(z);
}

void CEnergiebilanzDlg::ZeichneLegende(Zeichenflaeche& z)
{
    const double x0 = m_rcLegende.L, y0 = m_rcLegende.T;
    const double wl = m_rcLegende.W, hl = m_rcLegende.H;
    // Fixed sizes: tenths of a millimetre on paper and pixels on screen.
    if (m_bDrucken)
        z.SetzeSchrift(45, 20, 400);
    else
        z.SetzeSchrift(10, 4, 400);
    z.Text(Ganz(x0 + 0.1 * wl), Ganz(y0 + 0.075 * hl), U("Verluste :"));
    z.Text(Ganz(x0 + 0.5733 * wl), Ganz(y0 + 0.075 * hl), U("Gewinne :"));
    z.SetzeStift(Qt::black, 1);
    // xl and xr give the colour box across the column as fractions of the legend's width, and xt
    // gives where the name starts. Rows begin at 12 % of the height and step by the box's 3 % plus
    // a 2.5 % gap.
    auto spalte = [&](double xl, double xr, double xt, const std::vector<std::pair<QString, Segmentfarbe>>& z_) {
        int y = Ganz(y0 + 0.12 * hl);
        for (const auto& [text, f] : z_) {
            const int y2 = Ganz(y + 0.03 * hl);
            const Ecke ecken[] = {{Ganz(x0 + xl * wl), y}, {Ganz(x0 + xr * wl), y}, {Ganz(x0 + xr * wl), y2},
                                  {Ganz(x0 + xl * wl), y2}};
            z.Polygon(ecken, z.Pinsel(f.farbe, m_bDrucken ? f.druck : Qt::SolidPattern));
            // A name of two words that would run out of the column stands
            // on two lines.
            const qsizetype leer = text.indexOf(QLatin1Char(' '));
            if (leer > 0 && z.TextBreite(text) > Ganz((1 - xt) * wl)) {
                z.Text(Ganz(x0 + xt * wl), y, text.left(leer));
                // The second line goes one text height further down the page. On paper the areas
                // have negative heights, so the sign of that step turns.
                z.Text(Ganz(x0 + xt * wl), y + z.TextHoehe() * (m_bDrucken ? -1 : 1), text.mid(leer + 1));
            } else {
                z.Text(Ganz(x0 + xt * wl), y, text);
            }
            y = Ganz(y2 + 0.025 * hl);
        }
    };
    // The rows of the shown state's method: the annual balance has no
    // heating losses, and names the tenth of its losses it does not count.
    const Energiebilanz bilanz = BilanzDesZustands(m_haus, m_nVariante);
    std::vector<std::pair<QString, Segmentfarbe>> verluste{{U("Lüftung"), FarbeLueftung}};
    if (bilanz.mitHeizung)
        verluste.emplace_back(U("Heizung"), FarbeHeizverlust);
    for (const auto& zeile : std::initializer_list<std::pair<QString, Segmentfarbe>>{
             {U("Boden"), FarbeBoden}, {U("Fenster"), FarbeFenster}, {U("Wand"), FarbeWand},
             {U(std::string(DachUndDecke)), FarbeDach}})
        verluste.push_back(zeile);
    std::vector<std::pair<QString, Segmentfarbe>> gewinne{
        {U("Intern"), FarbeIntern}, {U("Solar"), FarbeSolar}, {U("Heizung"), FarbeHeizenergie}};
    // The uncounted row appears only where the balance has such losses, which is when the gain
    // bars can carry that segment.
    if (bilanz.NichtAngerechneteVerluste() > 0)
        gewinne.emplace_back(U(std::string(NichtAngerechnet)), FarbeRest);
    spalte(0.1, 0.2567, 0.2967, verluste);
    spalte(0.5733, 0.71, 0.76, gewinne);
}

// ---- Printing

void CEnergiebilanzDlg::DruckeKopfzeile(Zeichenflaeche& z, const Bereich& kopf, const Haus& haus)
{
    // The header is in tenths of a millimetre. Its area has a negative height, and the underline
    // runs along its far edge.
    const int l = Ganz(kopf.L), t = Ganz(kopf.T), r = Ganz(kopf.L + kopf.W), b = Ganz(kopf.T + kopf.H);
    z.SetzeStift(Qt::black, 1);
    z.Linie(l, b, r, b);
    z.SetzeSchrift(50, 20, 600, true);
    z.Text(l, t, U("Projektname:"));
    z.SetzeSchrift(50, 20, 400);
    // The project description starts 300 right of its label. The date stands 400 and the page
    // number 300 in from the right edge.
    z.Text(l + 300, t, U(haus.Beschreibung));
    z.Text(r - 400, t, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    z.Text(r - 300, t - 70, U("Seite 1"));
}

void CEnergiebilanzDlg::DruckeFusszeile(Zeichenflaeche& z, const Bereich& fuss)
{
    const int l = Ganz(fuss.L), t = Ganz(fuss.T), r = Ganz(fuss.L + fuss.W);
    z.SetzeStift(Qt::black, 1);
    z.Linie(l, t, r, t);
    z.SetzeSchrift(40, 15, 400, false, true);
    // Both foot lines are centred on half of r, which is the page's middle because the foot starts
    // at 0.
    z.Text(r / 2, t - 20, U(CMainFrame::VersionsText), Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Oben);
    z.SetzeSchrift(40, 15, 700);
    z.Text(r / 2, t - 100, U(Hinweiszeile), Zeichenflaeche::H::Mitte, Zeichenflaeche::V::Oben);
}

namespace {

// The printed page the chart is drawn for, in tenths of a millimetre: the
// column of the chart and legend, and head to foot with the foot's two
// lines of text below it.
constexpr double SeiteBreite = 2100;
constexpr double SeiteHoehe = 2800;

} // namespace

void CEnergiebilanzDlg::Drucke(QPrinter& drucker)
{
    drucker.setDocName(windowTitle());
    // Coordinates start at the printable area rather than at the paper's edge.
    drucker.setFullPage(false);
    QPainter painter;
    // When Beginne fails, nothing is printed.
    if (!Druckauswahl::Beginne(painter, &drucker, this))
        return;
    // Laid out from the page's paint rectangle, in tenths of a millimetre:
    // the drawing is made for a column 2100 wide and a page 2800 high, and
    // shrinks as a whole where the paper is smaller or lies on its side
    // (landscape); head and foot span the whole width, the foot stands at
    // the bottom, the chart in the middle. Nothing is cut off.
    const QRectF seite = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    // The printable width and height in tenths of a millimetre, at least 1, so the divisions below
    // never meet 0.
    const double breite = std::max(1.0, seite.width() * 10), hoehe = std::max(1.0, seite.height() * 10);
    // Portrait example with a printable area of 190 × 277 mm: 1900 × 2770 gives min(1, 0.905,
    // 0.989) = 0.905. The drawing shrinks as a whole and is never enlarged.
    const double massstab = std::min({1.0, breite / SeiteBreite, hoehe / SeiteHoehe});
    // Page size in drawing units. Landscape example, 2770 × 1900: the scale is 0.679, b ≈ 4082, h
    // = 2800, and the column is centred at links ≈ 991.
    const double b = breite / massstab, h = hoehe / massstab;
    const double links = (b - SeiteBreite) / 2;
    // The resolution is multiplied by massstab, so the fixed 2100 × 2800 layout shrinks to fit the
    // paper.
    Zeichenflaeche z(painter, drucker.logicalDpiX() * massstab, drucker.logicalDpiY() * massstab);
    DruckeKopfzeile(z, Bereich{0, 0, b, -150}, m_haus);
    // Chart and legend sit 100 in from the column's left edge, with y running negative down the
    // page. The chart is 1500 high from 400 down, and the legend 1200 high from 1750 down.
    Zeichne(z, Bereich{links + 100, -400, 1850, -1500}, Bereich{links + 100, -1750, 975, -1200}, true);
    // The foot begins 150 above the bottom of the scaled page height h.
    DruckeFusszeile(z, Bereich{0, -(h - 150), b, -100});
    painter.end();
    // Messages swallowed while printing are reported once the painter has closed.
    MeldeVerschluckte();
}

void CEnergiebilanzDlg::OnDrucken()
{
    // A chart that cannot be drawn is not printed either: the user is told
    // why, as the dialog shows it, before any printer is asked for.
    RechneAlle();
    if (const std::string grund = KeinDiagramm(); !grund.empty()) {
        m_melder.Nachricht(grund + " Es gibt nichts zu drucken.", Notifier::Art::Information);
        return;
    }
    QPrinter& drucker = Druckauswahl::Drucker();
    if (Druckauswahl::Frage(drucker, this))
        Drucke(drucker);
}

} // namespace zeva
