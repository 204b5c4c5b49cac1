/*
 * Draws the Sankey energy-flow chart of one variant's energy balance into a widget and opens the
 * energy-balance dialog in its Sankey view on a double click. The house comes from SetzeHaus when
 * one was given, otherwise from the main frame's present house at each paint. SankeyDiagramm
 * derives the flows and shares from the balance, gets the polygons from SankeyEcken and then
 * writes headings and labels at fractions of the widget's size. SetzeVariante and SetzeHaus only
 * store and repaint.
 */
#include "results/CSankeyDlg.h"

#include "model/Energiebilanz.h"
#include "model/Haus.h"
#include "results/CEnergiebilanzDlg.h"
#include "results/Ergebnisseiten.h"
#include "results/Zeichenflaeche.h"
#include "shell/CMainFrame.h"
#include "shell/CZEVAApp.h"

#include <QKeyEvent>
#include <QPainter>

namespace zeva {

using diagramm::Ganz;

CSankeyDlg::CSankeyDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CSankeyDlg"));
}

// Null when there is no application instance, so every caller checks it before use.
CMainFrame* CSankeyDlg::Rahmen()
{
    CZEVAApp* anwendung = CZEVAApp::Instanz();
    return anwendung ? anwendung->Hauptfenster() : nullptr;
}

void CSankeyDlg::SetzeVariante(int n)
{
    m_nVariante = n;
    update();
}

void CSankeyDlg::SetzeHaus(std::shared_ptr<const Haus> haus)
{
    m_pHaus = std::move(haus);
    update();
}

void CSankeyDlg::SankeyDiagramm(Zeichenflaeche& z, const Haus& haus, int w, int h) const
{
    // A zero-sized widget or a house below phase 19 draws nothing, not even the white background.
    if ((w == 0 && h == 0) || haus.Phase < 19)
        return;
    const diagramm::Bereich b{0, 0, static_cast<double>(w), static_cast<double>(h)};
    const Energiebilanz bilanz = BilanzDesZustands(haus, m_nVariante);
    z.FuelleRechteck(0, 0, w, h, z.Pinsel(Qt::white));
    // A balance whose flow cannot be drawn: the window says why, as the
    // chart dialog does.
    if (const std::string grund = diagramm::KeinEnergiefluss(bilanz); !grund.empty()) {
        // The reason text scales with the height but never goes below 8, so a low window still
        // shows readable text.
        z.SetzeSchrift(std::max(8, Ganz(0.06 * h)), 0, 400);
        z.Absatz(b, QString::fromStdString(grund));
        return;
    }
    const diagramm::Energiefluesse e = diagramm::Energiefluesse::Aus(bilanz);
    const diagramm::Anteile a = diagramm::Anteile::Aus(e);
    const bool heizverlust = e.Heizungsverlust > 0;
    const bool nichtAngerechnet = a.fN > 0;

    const diagramm::SankeyPolygone p = diagramm::SankeyEcken(b, a, heizverlust);
    z.SetzeStift(Qt::black, 1);
    z.Polygon(p.Haus, z.Pinsel(QColor(128, 128, 128)));
    // Without a drawable share only the grey house polygon and the two headings appear; the return
    // after the headings skips every label.
    if (a.Zeichenbar) {
        z.Polygon(p.Zufuhr, z.Pinsel(QColor(255, 0, 0)));
        z.Polygon(p.Verluste, z.Pinsel(QColor(0, 0, 255)));
        if (nichtAngerechnet)
            z.Polygon(p.NichtAngerechnet, z.Pinsel(CEnergiebilanzDlg::FarbeNichtAngerechnet));
    }

    using H = Zeichenflaeche::H;
    using V = Zeichenflaeche::V;
    z.SetzeSchrift(Ganz(0.06 * h), 0, 700, true);
    z.Text(b.X(0.054), b.Y(0.08), QStringLiteral("ENERGIEZUFUHR"), H::Links, V::Grundlinie);
    z.Text(b.X(0.969), b.Y(0.08), QString::fromUtf8("WÄRMEVERLUSTE"), H::Rechts, V::Grundlinie);
    if (!a.Zeichenbar)
        return;
    z.SetzeSchrift(Ganz(0.05 * h), 0, 700);
    // What the heating brings in: the monthly balances' fuel energy, the
    // annual balance's heat demand.
    const char* zweite = bilanz.mitHeizung ? "energie-" : "wärme-";
    // Positions are fractions of the area, mapped by b.X and b.Y; the three heating lines stand
    // 0.05 apart.
    const std::pair<const char*, std::pair<double, double>> texte[] = {
        {"Intern", {0.054, 0.3}},   {"Solar", {0.054, 0.475}},   {"Heiz-", {0.054, 0.64}},
        {zweite, {0.054, 0.69}},    {"bedarf", {0.054, 0.74}},   {DachUndDecke.data(), {0.785, 0.24}},
        {"Wände", {0.785, 0.49}},   {"Fenster", {0.785, 0.58}}, {"Lüftung", {0.785, 0.67}},
        {"Boden", {0.785, 0.85}},
    };
    for (const auto& [text, ort] : texte) {
        const QString t = QString::fromUtf8(text);
        const int x = b.X(ort.first);
        // A label that would run past the right edge of a narrow window
        // breaks after its "/" ("Dach/" over "Decke"), as the heating's
        // label stands on three lines.
        const qsizetype schnitt = t.indexOf(QLatin1Char('/'));
        // A slash at index 0 gives no break; the second part goes 0.05 of the height lower, the
        // heating label's line spacing.
        if (schnitt > 0 && x + z.TextBreite(t) > w) {
            z.Text(x, b.Y(ort.second), t.left(schnitt + 1), H::Links, V::Grundlinie);
            z.Text(x, b.Y(ort.second + 0.05), t.mid(schnitt + 1), H::Links, V::Grundlinie);
        } else {
            z.Text(x, b.Y(ort.second), t, H::Links, V::Grundlinie);
        }
    }
    if (heizverlust)
        z.Text(b.X(0.409), b.Y(0.15), QStringLiteral("Heizungsverluste"), H::Links, V::Grundlinie);
    if (nichtAngerechnet)
        z.Text(b.X(0.409), b.Y(0.15), QString::fromUtf8(NichtAngerechnet.data(), NichtAngerechnet.size()), H::Links,
               V::Grundlinie);
}

void CSankeyDlg::paintEvent(QPaintEvent*)
{
    CMainFrame* rahmen = Rahmen();
    // Without a held house the frame must have an active document, since AktuellesHaus is read
    // only then.
    if (!m_pHaus && (!rahmen || !rahmen->GetActiveDocument()))
        return;
    QPainter painter(this);
    Zeichenflaeche z(painter);
    // The held house wins over the frame's, so a window given a house keeps showing it when the
    // document changes.
    SankeyDiagramm(z, m_pHaus ? *m_pHaus : rahmen->AktuellesHaus(), width(), height());
}

void CSankeyDlg::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    QWidget::mouseDoubleClickEvent(ereignis);
    CMainFrame* rahmen = Rahmen();
    if (!rahmen || !rahmen->GetActiveDocument())
        return;
    // The dialog always takes the frame's present house and options, even when this widget was
    // given its own house; exec blocks until it closes.
    CEnergiebilanzDlg dialog(this, rahmen->AktuellesHaus(), rahmen->Optionen(), m_nVariante,
                             CEnergiebilanzDlg::Sankey);
    dialog.exec();
}

void CSankeyDlg::keyPressEvent(QKeyEvent* ereignis)
{
    // Enter and Escape belong to no dialog here.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter || ereignis->key() == Qt::Key_Escape) {
        // Accepting stops the key from reaching a parent dialog's default or cancel button.
        ereignis->accept();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

} // namespace zeva
