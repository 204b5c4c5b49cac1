/*
 * Shows one building state's energy balance page in the pane; SetzeVariante builds the page from
 * the state's demand record, and Dokumentname names that state.
 */
#include "results/CBedarfView.h"

#include "model/Haus.h"
#include "results/Ergebnisseiten.h"

namespace zeva {

CBedarfView::CBedarfView(CMainFrame& rahmen, QWidget* parent) : CErgebnisView(rahmen, parent)
{
    setObjectName(QStringLiteral("CBedarfView"));
}

void CBedarfView::SetzeVariante(Haus& haus, int n)
{
    // Kept even for a state the house lacks, so that the heading still names the state asked for.
    m_nVariante = n;
    if (!haus.IstZustand(n)) {
        SchreibeSeite({});
        return;
    }
    SchreibeSeite(Bilanzseite(haus.m_aBedarf[static_cast<std::size_t>(n)], haus.Berechnungsverfahren, n,
                              haus.EndenergieBerechenbar(n), haus.Energiebezugsflaeche));
}

QString CBedarfView::Dokumentname() const
{
    return QString::fromStdString(Zustandsname(m_nVariante));
}

} // namespace zeva
