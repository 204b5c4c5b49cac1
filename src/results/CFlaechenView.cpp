/*
 * Writes the areas-and-volumes page from the frame's current house when the view is built, and
 * turns the page's close link into a queued request to the frame.
 */
#include "results/CFlaechenView.h"

#include "model/Haus.h"
#include "results/Flaechenseite.h"
#include "results/Kennzahlfelder.h"
#include "shell/Befehle.h"

namespace zeva {

CFlaechenView::CFlaechenView(CMainFrame& rahmen, QWidget* parent) : CErgebnisView(rahmen, parent)
{
    setObjectName(QStringLiteral("CFlaechenView"));
    setContextMenuPolicy(Qt::NoContextMenu);
    Schreibe();
}

void CFlaechenView::Schreibe()
{
    SchreibeSeite(Flaechenseite(MitGezeigtenFlaechen(m_rahmen.AktuellesHaus())));
}

void CFlaechenView::BearbeiteLink(const QString& befehl)
{
    // Queued: closing deletes this view, which is inside its own click.
    if (befehl == QStringLiteral("close")) {
        // The lambda captures the frame, not this, so it stays valid after the view is gone.
        CMainFrame* rahmen = &m_rahmen;
        QMetaObject::invokeMethod(
            rahmen, [rahmen] { rahmen->Flaechenansicht(ANSICHT_SCHLIESSEN); }, Qt::QueuedConnection);
    }
}

} // namespace zeva
