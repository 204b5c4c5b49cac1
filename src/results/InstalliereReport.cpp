/*
 * Wires the report into the main frame. CReportSchreiber wraps a CReportXml that reads its shipped
 * files from one folder and writes into another, handing it the frame's version text and the
 * program's notifier. InstalliereReportIn gives the frame this writer together with a factory for
 * the report view, creates the report generator pane, and registers the factories for the
 * renovation detail views.
 */
#include "results/InstalliereReport.h"

#include "model/Notifier.h"
#include "results/CReportGenDlg.h"
#include "results/CReportView.h"
#include "results/CReportXml.h"
#include "results/CSanDetail.h"
#include "results/Reportordner.h"
#include "shell/CMainFrame.h"
#include "shell/CZEVAApp.h"

namespace zeva {

CReportSchreiber::CReportSchreiber(CMainFrame& rahmen, const QString& ordner, const QString& arbeit)
    : m_rahmen(rahmen),
      m_pXml(std::make_unique<CReportXml>(ordner.toStdString(), (arbeit.isEmpty() ? ordner : arbeit).toStdString()))
{
}

CReportSchreiber::~CReportSchreiber() = default;

void CReportSchreiber::ErstelleReportXml(Haus& haus, const DOptionen& optionen)
{
    // Used only when no application instance exists; it lives for this call alone.
    StillerNotifier still;
    CZEVAApp* app = CZEVAApp::Instanz();
    Notifier& notifier = app ? app->ModellNotifier() : static_cast<Notifier&>(still);
    m_pXml->ErstelleReportXml(haus, optionen, notifier);
}

void CReportSchreiber::SchreibeReportVars(Haus&, int variante, const QStringList* abschnitte)
{
    // A null list keeps the sections sent last, while any given list replaces them, an empty one
    // included.
    if (abschnitte) {
        m_Abschnitte.clear();
        for (const QString& a : *abschnitte)
            m_Abschnitte.push_back(a.toStdString());
    }
    m_pXml->SetzeVersionstext(m_rahmen.Version().toStdString());
    // A sheet that cannot be read or that fails raises; the frame names the
    // reason and the file and keeps the page in front.
    m_pXml->SchreibeReportVars(variante, &m_Abschnitte);
}

QByteArray CReportSchreiber::HoleReportStream() const
{
    CMemStream& stream = m_pXml->HoleReportStream();
    QByteArray seite;
    // Reads from the current position, not from the start. A short read shrinks the page to what
    // was read, and a failed read returns an empty array.
    const std::uint32_t rest = stream.Size() - stream.Position();
    if (rest == 0)
        return seite;
    seite.resize(static_cast<qsizetype>(rest));
    std::uint32_t gelesen = 0;
    if (stream.Read(seite.data(), rest, &gelesen) != CMemStream::S_OK)
        return QByteArray();
    seite.resize(static_cast<qsizetype>(gelesen));
    return seite;
}

void InstalliereReport(CMainFrame& rahmen)
{
    InstalliereReportIn(rahmen, ReportOrdner(), ReportArbeitsordner());
}

void InstalliereReportIn(CMainFrame& rahmen, const QString& ordner, const QString& arbeit)
{
    // The factories capture the frame by pointer and the folder by value, so the frame must
    // outlive every view they create.
    CMainFrame* r = &rahmen;
    rahmen.SetzeReport(std::make_unique<CReportSchreiber>(rahmen, ordner, arbeit),
                       [r, ordner](QWidget* eltern) -> QWidget* { return new CReportView(*r, eltern, ordner); });
    // The new pane takes the parent of the frame's current generator pane when there is one, and
    // has no parent otherwise.
    auto* pane = new CReportGenDlg(rahmen, rahmen.ReportGenerator() ? rahmen.ReportGenerator()->parentWidget() : nullptr,
                                   ordner);
    pane->Create();
    rahmen.SetzeReportGenerator(pane);
    rahmen.SetzeSanierungsdetailsErzeuger([r](QWidget* eltern) -> QWidget* { return new CSanDetail(*r, eltern); },
                                          [](QWidget* eltern) -> QWidget* { return new CSanDetailDia(eltern); });
}

} // namespace zeva
