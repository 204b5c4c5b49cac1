#pragma once
// The report page in the main pane. It shows Blank.html of the report folder
// until the first page comes, then the page the report writer transformed;
// print and preview act on the page shown last. Relative references of the
// page resolve against the report folder.
#include "results/CErgebnisView.h"
#include "shell/Schrittfenster.h"

namespace zeva {

class CReportView : public CErgebnisView, public Reportanzeige {
    Q_OBJECT
public:
    CReportView(CMainFrame& rahmen, QWidget* parent, const QString& ordner);

    // The page (UTF-8); an empty text gives an empty page.
    void ZeigeStream(const QByteArray& seite) override;
    // The HTML text shown last (Blank.html's before any page).
    const QString& Html() const { return m_strHtml; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    // A copy of the page shown, with its text as written, however small the
    // view's width made it: the paper fits it to its own.
    std::unique_ptr<QTextDocument> Druckvorlage() const override;

private:
    void Zeige(const QString& html);
    // The page fits the view's width: when its widest table needs more, all
    // of its text, headings and body alike, is made smaller until it fits,
    // but never below a readable size; a page that still does not fit is
    // scrolled sideways.
    void PasseBreiteAn();

    QString m_strOrdner;
    QString m_strHtml;
    // The factor the page's text was made smaller by (1: as written).
    double m_dSchriftfaktor = 1;
};

} // namespace zeva
