// The report as the user meets it in the started program: the report page
// built from the house, printed to PDF with its pages broken where they
// should be, its errors.
#include "ReportAnsichtTestHilfen.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>

namespace zeva {
namespace {

using namespace report;

TEST_F(Report, ThePaneListsThePresetsAndTheReportFollowsThem)
{
    ReportFuer(1);
    ASSERT_NE(Ansicht(), nullptr);
    EXPECT_EQ(rahmen->AktiveAnsicht(), Ansicht());
    ASSERT_NE(Pane(), nullptr);
    EXPECT_TRUE(Pane()->isVisible());
    EXPECT_FALSE(rahmen->Variantenfenster()->isVisible());
    EXPECT_FALSE(Bedarf()->isVisible());

    QComboBox* combo = Pane()->Voreinstellungen();
    QStringList eintraege;
    for (int i = 0; i < combo->count(); ++i)
        eintraege << combo->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Kurzreport"), QStringLiteral("Vollständiger Report"),
                                      QStringLiteral("Bauteile und Heizung"), QStringLiteral("Sanierungsvergleich"),
                                      QStringLiteral("Benutzer definiert")}));
    // The first preset is applied and the page shows its sections.
    EXPECT_TRUE(Seite().contains(QStringLiteral("<h2>Projektdaten</h2>")));
    EXPECT_TRUE(Seite().contains(QStringLiteral("Energiebilanz der Sanierungsvariante")));
    EXPECT_FALSE(Seite().contains(QStringLiteral("Bauteile – Wände")));
    EXPECT_TRUE(Seite().contains(QStringLiteral("Sanierungsvariante 1")));
    EXPECT_TRUE(Seite().contains(QStringLiteral("Vyk-ZEVA Version Nr.: 1.3")));
    Foto(rahmen, QStringLiteral("report-hauptfenster.png"));

    combo->setCurrentIndex(1);
    emit combo->activated(1);
    Warte();
    // The preset picked shows every section at once.
    EXPECT_TRUE(Seite().contains(QStringLiteral("Bauteile – Wände")));
    EXPECT_TRUE(Seite().contains(QStringLiteral("Legende der Maßnahmen")));
    FindeDirektId<QPushButton>(Pane(), 1395)->click();
    Warte();
    EXPECT_TRUE(Seite().contains(QStringLiteral("Bauteile – Wände")));
    EXPECT_TRUE(Seite().contains(QStringLiteral("WDVS 12 cm")));
    EXPECT_TRUE(Seite().contains(QStringLiteral("Legende der Maßnahmen")));
    Foto(Ansicht(), QStringLiteral("report-vollstaendig.png"));
    // The whole report can be read: what does not fit the view's width at
    // the readable text size is reached with the horizontal scrollbar.
    EXPECT_LE(Ansicht()->document()->size().width(),
              Ansicht()->viewport()->width() + Ansicht()->horizontalScrollBar()->maximum() + 1)
        << "nothing is cut";
    Foto(Pane(), QStringLiteral("report-pane.png"));

    // "Schließen" brings back the balance and its pane.
    FindeDirektId<QPushButton>(Pane(), 1396)->click();
    Warte();
    EXPECT_EQ(rahmen->ReportAnsicht(), nullptr);
    EXPECT_EQ(rahmen->AktiveAnsicht(), rahmen->Bedarfsansicht());
    EXPECT_FALSE(Pane()->isVisible());
    EXPECT_TRUE(Bedarf()->isVisible());
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

TEST_F(Report, TheDocumentIsBuiltAnewOnlyAfterTheViewWasClosed)
{
    ReportFuer(1);
    ASSERT_NE(Ansicht(), nullptr);
    H().Beschreibung = "Umbenannt";
    rahmen->Reportansicht(0);
    Warte();
    EXPECT_NE(LiesDatei(ordner.Pfad() / "Report.xml").find("Einfamilienhaus Musterweg"), std::string::npos);
    EXPECT_NE(LiesDatei(ordner.Pfad() / "ReportVars.xml").find("<SanVarNr>0</SanVarNr>"), std::string::npos);
    EXPECT_TRUE(Seite().contains(QStringLiteral("Bestand")));
    rahmen->Reportansicht(ANSICHT_SCHLIESSEN);
    rahmen->Reportansicht(0);
    Warte();
    EXPECT_NE(LiesDatei(ordner.Pfad() / "Report.xml").find("Umbenannt"), std::string::npos);
    EXPECT_TRUE(Seite().contains(QStringLiteral("Umbenannt")));
}

// The printed report of a house with two variants, read back from the PDF:
// its headings, the method named, the comment's lines kept, and the narrow
// columns of the component tables broken between words only.
TEST_F(Report, ThePagePrintsToPdfWithItsHeadings)
{
    H().Kommentar = "Erste Zeile des Kommentars\nZweite Zeile\r\nDritte Zeile";
    H().m_aWand[0].Name = "Hochlochziegel Außenwand";
    H().m_aWand[0].m_aSan[1].Name = "Wärmedämmverbundsystem";
    ASSERT_GE(H().Varianten, 2);
    VollerReport();
    QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("report.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    ASSERT_TRUE(Ansicht()->Drucke(drucker));
    QFile::remove(Ausgabe(QStringLiteral("report-zwei-varianten.pdf")));
    QFile::copy(datei, Ausgabe(QStringLiteral("report-zwei-varianten.pdf")));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    auto zeileMit = [&zeilen](const QString& teil) {
        for (const QString& z : zeilen)
            if (z.contains(teil))
                return z;
        return QString();
    };
    for (const char* zeile : {"Einfamilienhaus Musterweg", "Projektdaten", "Bauteile – Wände", "Heizungsanlage",
                              "Energiebilanz des Bestands", "Energieeinsparungen nach Bauteilgruppen",
                              "Legende der Maßnahmen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile;
    EXPECT_FALSE(zeileMit(QStringLiteral("Berechnungsverfahren: EnEV")).isEmpty()) << text.toStdString();
    // Each line of the comment on a line of its own.
    for (const char* teil : {"Erste Zeile des Kommentars", "Zweite Zeile", "Dritte Zeile"}) {
        const QString z = zeileMit(QString::fromUtf8(teil));
        EXPECT_FALSE(z.isEmpty()) << teil;
        EXPECT_FALSE(z.contains(QStringLiteral("Zweite")) && z.contains(QStringLiteral("Dritte"))) << z.toStdString();
    }
    // Words, units and figures of the narrow columns stand whole.
    for (const char* wort : {"Hochlochziegel", "Außenwand", "Wärmedämmverbundsystem", "Maßnahme", "Wechselwirkung",
                             "0,333", "0,431", "12.000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wort))) << wort << "\n" << text.toStdString();
    // "U" and "U neu" of the four tables with components.
    EXPECT_EQ(text.count(QString::fromUtf8("[W/m²K]")), 8) << text.toStdString();
}

// The words of every page of a PDF file with their top edge (pt).
std::vector<std::vector<std::pair<QString, double>>> PdfWoerter(const QString& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<std::vector<std::pair<QString, double>>> seiten;
    static const QRegularExpression element(
        QStringLiteral("<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            seiten.emplace_back();
        else if (!seiten.empty())
            seiten.back().emplace_back(m.captured(2), m.captured(1).toDouble());
    }
    return seiten;
}

// The report printed on many pages or papers: these cases take a while, and
// run as an entry of their own beside the others.
class ReportDruck : public Report {};

// A long table printed over several pages, on its side and upright: each
// page that continues it starts with its header, units included, and a row
// without a measure (or without a name) is as high as one with.
TEST_F(ReportDruck, ALongTableRepeatsItsHeaderOnEveryPageAndItsRowsAreEquallyHigh)
{
    for (int i = 0; i < 70; ++i) {
        DWand w;
        w.Name = "Wandstueck" + std::to_string(i + 3);
        w.Kurzname = i % 3 == 0 ? "" : "W";
        w.Flaeche = 10 + i;
        w.kWert = 1.2;
        w.m_aSan.SetSize(static_cast<std::size_t>(H().Varianten) + 1);
        if (i % 2 == 0) {
            w.m_aSan[1].Name = "WDVS";
            w.m_aSan[1].kWert = 0.3;
            w.m_aSan[1].Preis = 1000;
        }
        H().m_aWand.Add(w);
    }
    VollerReport();
    ASSERT_NE(Ansicht(), nullptr);
    for (const auto lage : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        const char* name = lage == QPageLayout::Landscape ? "report-quer.pdf" : "report-hoch.pdf";
        SCOPED_TRACE(name);
        QTemporaryDir aus;
        const QString datei = aus.filePath(QString::fromLatin1(name));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        drucker.setPageOrientation(lage);
        ASSERT_TRUE(Ansicht()->Drucke(drucker));
        QFile::remove(Ausgabe(QString::fromLatin1(name)));
        QFile::copy(datei, Ausgabe(QString::fromLatin1(name)));
        const auto seiten = PdfWoerter(datei);
        int mitWaenden = 0;
        for (std::size_t s = 0; s < seiten.size(); ++s) {
            std::vector<double> zeilen;
            bool flaeche = false, einheit = false, neu = false;
            for (const auto& [wort, y] : seiten[s]) {
                if (wort.startsWith(QStringLiteral("Wandstueck")))
                    zeilen.push_back(y);
                flaeche = flaeche || wort == QString::fromUtf8("Fläche");
                einheit = einheit || wort == QString::fromUtf8("[m²]");
                neu = neu || wort == QStringLiteral("neu");
            }
            if (zeilen.size() < 3)
                continue;
            ++mitWaenden;
            EXPECT_TRUE(flaeche && einheit && neu) << "page " << s + 1 << " continues the walls without their header";
            std::sort(zeilen.begin(), zeilen.end());
            const double abstand = zeilen[1] - zeilen[0];
            for (std::size_t z = 2; z < zeilen.size(); ++z)
                EXPECT_NEAR(zeilen[z] - zeilen[z - 1], abstand, 0.2) << "page " << s + 1 << " row " << z;
        }
        EXPECT_GE(mitWaenden, 2);
    }
}

// Every table of the report laid out on pages of every height from one
// that holds a few rows to one that holds the report: a header row, its
// units included, stands whole on one page and on the page of the row that
// follows it; it never ends a page alone.
TEST_F(ReportDruck, ATableHeaderStaysWholeAndWithItsFirstRowOnEveryPageHeight)
{
    for (int i = 0; i < 8; ++i) {
        DWand w;
        w.Name = "Wand " + std::to_string(i + 3);
        w.Flaeche = 10 + i;
        w.kWert = 1.2;
        w.m_aSan.SetSize(static_cast<std::size_t>(H().Varianten) + 1);
        H().m_aWand.Add(w);
    }
    VollerReport();
    ASSERT_NE(Ansicht(), nullptr);
    std::unique_ptr<QTextDocument> papier(Ansicht()->document()->clone());
    const double breite = 1000;
    int tabellen = 0, pruefungen = 0;
    for (double hoehe = 300; hoehe < 1100; hoehe += 7) {
        papier->setPageSize(QSizeF(breite, hoehe));
        QAbstractTextDocumentLayout* layout = papier->documentLayout();
        const auto seite = [hoehe](double y) { return static_cast<int>(std::floor(y / hoehe)); };
        // The pages a cell's lines lie on.
        const auto seiten = [&](const QTextTableCell& zelle) {
            std::pair<int, int> von{INT_MAX, INT_MIN};
            for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
                const QTextBlock b = it.currentBlock();
                if (!b.isValid() || !b.layout())
                    continue;
                const QRectF r = layout->blockBoundingRect(b);
                for (int l = 0; l < b.layout()->lineCount(); ++l) {
                    const QTextLine zeile = b.layout()->lineAt(l);
                    von.first = std::min(von.first, seite(r.top() + zeile.y() + 0.5));
                    von.second = std::max(von.second, seite(r.top() + zeile.y() + zeile.height() - 0.5));
                }
            }
            return von;
        };
        int hier = 0;
        for (QTextFrame* rahmen : papier->rootFrame()->childFrames()) {
            auto* tabelle = qobject_cast<QTextTable*>(rahmen);
            if (!tabelle || tabelle->format().headerRowCount() == 0)
                continue;
            ++hier;
            ASSERT_GE(tabelle->rows(), 2);
            int erste = INT_MAX, letzte = INT_MIN;
            for (int s = 0; s < tabelle->columns(); ++s) {
                const auto [von, bis] = seiten(tabelle->cellAt(0, s));
                if (von == INT_MAX)
                    continue;
                erste = std::min(erste, von);
                letzte = std::max(letzte, bis);
            }
            const auto [zeileVon, zeileBis] = seiten(tabelle->cellAt(1, 0));
            const std::string kopf = tabelle->cellAt(0, 0).firstCursorPosition().block().text().toStdString();
            EXPECT_EQ(erste, letzte) << "header \"" << kopf << "\" split at page height " << hoehe;
            EXPECT_EQ(letzte, zeileVon) << "header \"" << kopf << "\" alone at the end of a page at page height " << hoehe;
            ++pruefungen;
        }
        tabellen = std::max(tabellen, hier);
        if (HasFailure())
            break;
    }
    EXPECT_GE(tabellen, 8) << "every table with a header has it as a header";
    EXPECT_GT(pruefungen, 0);
}

// ----- where the printed report breaks its pages -----------------------------------------

// The house of the report with what makes a report of two pages and more:
// walls with measures whose long texts fill the legend with rows of many
// lines, each text between markers of its own, and a comment of n lines
// that moves everything below it down line by line.
void LangerReport(Haus& h, int kommentarzeilen)
{
    for (int i = 0; i < 7; ++i) {
        DWand w;
        w.Name = "Wandstueck " + std::to_string(i + 3);
        w.Kurzname = "W";
        w.Flaeche = 10 + i;
        w.kWert = 1.2;
        w.m_aSan.SetSize(static_cast<std::size_t>(h.Varianten) + 1);
        auto& m = w.m_aSan[1];
        m.Name = "Daemmung " + std::to_string(i);
        m.kWert = 0.3;
        m.Preis = 1000 + i;
        m.Langtext = "Anfang" + std::to_string(i) + " Wärmedämm-Verbundsystem mit Kunstharzputz; die Kosten folgen der "
                     "Kostenfunktion für die Außenwand, davon energiebedingte Mehrkosten je cm Dämmstoff, der Rest "
                     "sind die Ohnehin-Kosten der Fassadeninstandsetzung. Lebensdauer, KEA und CO2 sind typische "
                     "Richtwerte für die Planung, keine Preise eines Produkts. Ende" +
                     std::to_string(i);
        h.m_aWand.Add(w);
    }
    std::string kommentar;
    for (int z = 0; z < kommentarzeilen; ++z) {
        if (z > 0)
            kommentar += '\n';
        kommentar += "Zeile ";
        kommentar += std::to_string(z + 1);
    }
    h.Kommentar = kommentar;
}

// The headings of a report page as its document has them.
QStringList Ueberschriften(const QTextDocument& dokument)
{
    QStringList texte;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0 && !b.text().trimmed().isEmpty())
            texte << b.text().trimmed();
    return texte;
}

// What a document's pages do badly: a heading whose next line (a table's
// first row after its header, or a paragraph) stands on a later page, a
// table row no higher than half a page whose lines lie on two pages, and a
// line cut by the edge of a page. `seite` gives the page of a y, -1 for a
// y that no page shows.
struct Umbruchfehler {
    QStringList ueberschriften;
    QStringList reihen;
    int Anzahl() const { return static_cast<int>(ueberschriften.size() + reihen.size()); }
};

Umbruchfehler FindeUmbruchfehler(const QTextDocument& dokument, const std::function<int(double)>& seite)
{
    QAbstractTextDocumentLayout* layout = dokument.documentLayout();
    layout->documentSize();
    // The pages of the first and the last line of a block.
    const auto zeilen = [&](const QTextBlock& b) {
        std::pair<int, int> von{INT_MAX, INT_MIN};
        if (!b.isValid() || b.layout() == nullptr || b.layout()->lineCount() == 0)
            return von;
        const QRectF r = layout->blockBoundingRect(b);
        const QTextLine erste = b.layout()->lineAt(0);
        const QTextLine letzte = b.layout()->lineAt(b.layout()->lineCount() - 1);
        return std::pair{seite(r.top() + erste.y() + 0.5), seite(r.top() + letzte.y() + letzte.height() - 0.5)};
    };
    const auto reihe = [&](QTextTable* t, int r) {
        std::pair<int, int> von{INT_MAX, INT_MIN};
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell zelle = t->cellAt(r, c);
            if (zelle.row() != r || zelle.column() != c)
                continue;
            for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it) {
                const auto [a, b] = zeilen(it.currentBlock());
                von.first = std::min(von.first, a);
                von.second = std::max(von.second, b);
            }
        }
        return von;
    };
    // How high a row's text is: one higher than half a page may be cut.
    const auto hoch = [&](QTextTable* t, int r) {
        double oben = 1e300, unten = -1e300;
        for (int c = 0; c < t->columns(); ++c)
            for (QTextFrame::iterator it = t->cellAt(r, c).begin(); !it.atEnd(); ++it) {
                const QRectF b = layout->blockBoundingRect(it.currentBlock());
                if (b.isValid()) {
                    oben = std::min(oben, b.top());
                    unten = std::max(unten, b.bottom());
                }
            }
        return unten - oben;
    };
    const double halbeSeite = [&] {
        double h = 1e300;
        for (double y = 0; seite(y) >= 0 && y < 1e6; y += 1)
            if (seite(y) != seite(0)) {
                h = y / 2;
                break;
            }
        return h;
    }();
    Umbruchfehler f;
    std::optional<std::pair<QString, int>> offen; // a heading and its page, waiting for its next line
    for (QTextFrame::iterator it = dokument.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* t = qobject_cast<QTextTable*>(it.currentFrame())) {
            const int erste = std::min(t->format().headerRowCount(), t->rows() - 1);
            if (offen && reihe(t, erste).first != offen->second)
                f.ueberschriften << offen->first;
            offen.reset();
            for (int r = erste; r < t->rows(); ++r) {
                const auto [a, b] = reihe(t, r);
                if (a != INT_MAX && (a != b || a < 0) && hoch(t, r) <= halbeSeite)
                    f.reihen << t->cellAt(r, 1).firstCursorPosition().block().text().left(40);
            }
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid() || b.text().trimmed().isEmpty())
            continue;
        const auto [a, e] = zeilen(b);
        if (offen && a != offen->second)
            f.ueberschriften << offen->first;
        offen.reset();
        if (b.blockFormat().headingLevel() > 0)
            offen = std::pair{b.text().trimmed(), e};
    }
    return f;
}

// The full report printed on pages of every height from one of a few rows
// to one of many, upright and on its side. As the text document cuts its
// pages, headings end pages without their tables and rows are cut in two;
// as the print cuts them, no heading ends a page, no row is cut, no line is
// cut by a page's edge, and every page that continues a table repeats its
// header.
TEST_F(ReportDruck, ThePrintsPagesKeepHeadingsWithTheirTablesAndRowsWhole)
{
    LangerReport(H(), 0);
    VollerReport();
    ASSERT_NE(Ansicht(), nullptr);
    ASSERT_GE(Ueberschriften(*Ansicht()->document()).size(), 12);
    int ohne = 0, geprueft = 0;
    for (const double breite : {700.0, 1000.0}) {
        for (double hoehe = 400; hoehe < 1200; hoehe += 17) {
            SCOPED_TRACE(QStringLiteral("%1 × %2").arg(breite).arg(hoehe).toStdString());
            // As the text document cuts its pages (until it has done so
            // badly once).
            if (ohne == 0) {
                std::unique_ptr<QTextDocument> papier(Ansicht()->document()->clone());
                papier->setPageSize(QSizeF(breite, hoehe));
                ohne += FindeUmbruchfehler(*papier, [hoehe](double y) { return static_cast<int>(std::floor(y / hoehe)); })
                            .Anzahl();
            }
            // As the print cuts them, from the document in one piece.
            std::unique_ptr<QTextDocument> stueck(Ansicht()->document()->clone());
            stueck->setTextWidth(breite);
            const std::vector<Druckseite> seiten = Seitenaufteilung(*stueck, hoehe);
            const auto seite = [&seiten](double y) {
                for (std::size_t s = 0; s < seiten.size(); ++s)
                    if (y >= seiten[s].inhalt.oben && y < seiten[s].inhalt.unten)
                        return static_cast<int>(s);
                return -1;
            };
            const Umbruchfehler f = FindeUmbruchfehler(*stueck, seite);
            EXPECT_TRUE(f.ueberschriften.isEmpty()) << f.ueberschriften.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(f.reihen.isEmpty()) << f.reihen.join(QStringLiteral(" | ")).toStdString();
            for (std::size_t s = 0; s < seiten.size(); ++s) {
                const Druckseite& d = seiten[s];
                EXPECT_LE(d.inhalt.Hoehe() + (d.kopf ? d.kopf->Hoehe() : 0), hoehe + 0.01) << "page " << s;
                if (s > 0) {
                    EXPECT_DOUBLE_EQ(d.inhalt.oben, seiten[s - 1].inhalt.unten) << "nothing left out";
                }
            }
            // No line lies across the edge of a page.
            for (QTextBlock b = stueck->begin(); b.isValid(); b = b.next()) {
                const QRectF r = stueck->documentLayout()->blockBoundingRect(b);
                for (int l = 0; b.layout() && l < b.layout()->lineCount(); ++l) {
                    const QTextLine z = b.layout()->lineAt(l);
                    EXPECT_EQ(seite(r.top() + z.y() + 0.5), seite(r.top() + z.y() + z.height() - 0.5))
                        << b.text().left(30).toStdString();
                }
            }
            // A page that starts inside a table below its header shows it.
            for (QTextFrame* rahmen : stueck->rootFrame()->childFrames()) {
                auto* t = qobject_cast<QTextTable*>(rahmen);
                if (!t || t->format().headerRowCount() == 0)
                    continue;
                const auto zeile = [&](int r) {
                    return stueck->documentLayout()->blockBoundingRect(t->cellAt(r, 0).firstCursorPosition().block());
                };
                for (std::size_t s = 1; s < seiten.size(); ++s) {
                    if (seiten[s].inhalt.oben > zeile(0).bottom() && seiten[s].inhalt.oben < zeile(t->rows() - 1).top()) {
                        EXPECT_TRUE(seiten[s].kopf.has_value()) << "page " << s << " continues a table";
                    }
                }
            }
            ++geprueft;
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(geprueft, 90);
    EXPECT_GT(ohne, 0) << "the text document's pages break badly somewhere";
}

// The pages of a PDF as pdftotext -layout reads them.
QStringList PdfSeiten(const QString& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    while (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

// The report of several pages printed upright and on its side, read back
// from the PDF: no page ends with a heading (or with the method line that
// follows one), and the text of every legend row stands on one page. With
// the comments of these lengths the text document's own pages end with
// "Heizungsanlage" and "Kosten der Sanierung" and cut a legend row.
TEST_F(ReportDruck, ThePrintedReportKeepsHeadingsWithTheirTablesAndRowsWhole)
{
    struct Fall {
        int kommentarzeilen;
        std::vector<QPageLayout::Orientation> lagen;
    };
    const Fall faelle[] = {{0, {QPageLayout::Portrait, QPageLayout::Landscape}},
                           {3, {QPageLayout::Portrait}},
                           {10, {QPageLayout::Landscape}}};
    for (const Fall& f : faelle) {
        H().m_aWand.SetSize(2);
        LangerReport(H(), f.kommentarzeilen);
        VollerReport();
        ASSERT_NE(Ansicht(), nullptr);
        const QStringList ueberschriften = Ueberschriften(*Ansicht()->document());
        for (const auto lage : f.lagen) {
            const bool hoch = lage == QPageLayout::Portrait;
            SCOPED_TRACE((hoch ? "upright, " : "on its side, ") + std::to_string(f.kommentarzeilen) + " lines of comment");
            QTemporaryDir aus;
            const QString datei = aus.filePath(QStringLiteral("report.pdf"));
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            drucker.setPageOrientation(lage);
            ASSERT_TRUE(Ansicht()->Drucke(drucker));
            const QString name =
                QStringLiteral("report-umbruch-%1-%2.pdf").arg(hoch ? "hoch" : "quer").arg(f.kommentarzeilen);
            QFile::remove(Ausgabe(name));
            QFile::copy(datei, Ausgabe(name));
            const QStringList seiten = PdfSeiten(datei);
            ASSERT_GE(seiten.size(), 2);
            for (qsizetype s = 0; s + 1 < seiten.size(); ++s) {
                QStringList zeilen = seiten[s].split(QLatin1Char('\n'));
                while (!zeilen.isEmpty() && zeilen.back().trimmed().isEmpty())
                    zeilen.removeLast();
                ASSERT_FALSE(zeilen.isEmpty());
                const QString letzte = zeilen.back().trimmed();
                EXPECT_FALSE(ueberschriften.contains(letzte)) << "page " << s + 1 << " ends with " << letzte.toStdString();
                EXPECT_FALSE(letzte.startsWith(QStringLiteral("Berechnungsverfahren:")))
                    << "page " << s + 1 << " ends with " << letzte.toStdString();
            }
            const auto seiteVon = [&](const QString& wort) {
                for (qsizetype s = 0; s < seiten.size(); ++s)
                    if (seiten[s].contains(wort))
                        return static_cast<int>(s);
                return -1;
            };
            for (int i = 0; i < 7; ++i) {
                const int anfang = seiteVon(QStringLiteral("Anfang%1").arg(i));
                ASSERT_GE(anfang, 0) << i;
                EXPECT_EQ(seiteVon(QStringLiteral("Ende%1").arg(i)), anfang) << "legend row " << i << " cut";
            }
        }
    }
}

// The words of each page of a PDF file with their right edge, and the
// page's width (pt).
struct PdfSeite {
    double breite = 0;
    std::vector<std::pair<QString, double>> woerter;
};

std::vector<PdfSeite> PdfWortraender(const QString& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PdfSeite> seiten;
    static const QRegularExpression element(QStringLiteral(
        "<page width=\"([^\"]*)\"|<word xMin=\"[^\"]*\" yMin=\"[^\"]*\" xMax=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page")))
            seiten.push_back({m.captured(1).toDouble(), {}});
        else if (!seiten.empty())
            seiten.back().woerter.emplace_back(m.captured(3), m.captured(2).toDouble());
    }
    return seiten;
}

// The figures and the position codes in the tables of a document, each as
// often as it stands there: a word with a digit and no letter ("12.000",
// "0,333", "2"), or letters and digits joined by hyphens ("FW-EG-02-00").
std::map<QString, int> ZahlenDerTabellen(const QTextDocument& dokument)
{
    static const QRegularExpression code(QStringLiteral("^\\w+(-\\w+)+$"));
    std::map<QString, int> zahlen;
    for (QTextFrame* rahmen : dokument.rootFrame()->childFrames()) {
        auto* tabelle = qobject_cast<QTextTable*>(rahmen);
        for (int r = 0; tabelle != nullptr && r < tabelle->rows(); ++r)
            for (int c = 0; c < tabelle->columns(); ++c) {
                const QTextTableCell zelle = tabelle->cellAt(r, c);
                if (zelle.row() != r || zelle.column() != c)
                    continue;
                for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it)
                    for (const QString& wort : it.currentBlock().text().simplified().split(QLatin1Char(' '))) {
                        const bool ziffer = std::any_of(wort.begin(), wort.end(), [](QChar z) { return z.isDigit(); });
                        const bool buchstabe =
                            std::any_of(wort.begin(), wort.end(), [](QChar z) { return z.isLetter(); });
                        if (ziffer && (!buchstabe || code.match(wort).hasMatch()))
                            ++zahlen[wort];
                    }
            }
    }
    return zahlen;
}

// The full report of a variant whose windows carry what the optimiser
// gives them: position codes, glazing and frame named at length, a measure
// of one long word and prices of three digits. Printed upright and on its
// side on A4 and A5 and read back from the PDF, every figure and code of
// every table stands whole on the paper, no word beyond the margin of 2 cm.
TEST_F(ReportDruck, EveryFigureOfEveryTablePrintsWholeOnA4AndA5UprightAndOnItsSide)
{
    const int preise[] = {108, 96, 156, 180};
    for (int i = 0; i < 4; ++i) {
        DFenster f = H().m_aFenster[0];
        f.Kurzname = "FW-EG-0" + std::to_string(i + 1) + "-00";
        f.NameGlas = "Zweischeiben-Wärmeschutzverglasung";
        f.NameRahmen = "Kunststoffrahmen";
        f.m_aSan[1] = test::FensterMassnahme("Austauschverglasung", 1.1, 0.6, 1.3, 0.3);
        f.m_aSan[1].Preis = preise[i];
        H().m_aFenster.Add(f);
    }
    H().m_aWand[0].Kurzname = "Wa-EG-05-00";
    H().m_aWand[0].m_aSan[1].Name = "Wärmedämmverbundsystem";
    VollerReport();
    ASSERT_NE(Ansicht(), nullptr);
    const std::map<QString, int> zahlen = ZahlenDerTabellen(*Ansicht()->document());
    for (const char* muss : {"FW-EG-04-00", "Wa-EG-05-00", "108", "180", "12.000"})
        ASSERT_TRUE(zahlen.contains(QString::fromUtf8(muss))) << muss;
    const double rand = 2 / 2.54 * 72;
    for (const auto format : {QPageSize::A4, QPageSize::A5})
        for (const auto lage : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const QString name = QStringLiteral("report-%1-%2.pdf")
                                     .arg(format == QPageSize::A4 ? "a4" : "a5",
                                          lage == QPageLayout::Portrait ? "hoch" : "quer");
            SCOPED_TRACE(name.toStdString());
            QTemporaryDir aus;
            const QString datei = aus.filePath(name);
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(datei);
            drucker.setPageSize(QPageSize(format));
            drucker.setPageOrientation(lage);
            ASSERT_TRUE(Ansicht()->Drucke(drucker));
            QFile::remove(Ausgabe(name));
            QFile::copy(datei, Ausgabe(name));
            const std::vector<PdfSeite> seiten = PdfWortraender(datei);
            ASSERT_FALSE(seiten.empty());
            std::map<QString, int> gedruckt;
            for (const PdfSeite& seite : seiten)
                for (const auto& [wort, rechts] : seite.woerter) {
                    ++gedruckt[wort];
                    EXPECT_LE(rechts, seite.breite - rand + 1) << wort.toStdString() << " beyond the margin";
                }
            for (const auto& [zahl, anzahl] : zahlen)
                EXPECT_GE(gedruckt[zahl], anzahl) << zahl.toStdString() << " not whole on the paper";
        }
}

// The variant's report, the existing state's and the renovation details
// printed on every paper the print dialog offers, upright and on its side,
// and read back from the PDF: no text below 6 pt, no heading broken inside a
// word, no sheet that ends with a table's header, every word inside the
// margins and to be seen, each line of a comment taller than the smaller
// sheets once in the file's text, and the groups the details list, which
// are links on the screen, on the paper. The variant's report printed at
// 4.6 pt on A4 and at 3.3 pt on A6 upright, broke "Energieberatungsbericht"
// on A6, each sheet kept the line below its cut as hidden text, and the
// details printed their figures without the groups' names.
// Printing every paper takes a while: each page is a case of its own, which
// runs as an entry of its own beside the others.
class ReportAufPapier : public Report, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReportAufPapier, EveryPaperPrintsTheReportsAndTheDetailsReadablyWholeAndOnce)
{
    ZEVA_BRAUCHT_PDFTOTEXT();
    LangerReport(H(), 0);
    QStringList kommentar;
    for (int z = 1; z <= 40; ++z)
        kommentar << QStringLiteral("Kommentarzeile %1").arg(z);
    H().Kommentar = kommentar.join(QLatin1Char('\n')).toStdString();
    struct Druck {
        const char* name;
        std::function<CErgebnisView*()> zeige;
        bool mitKommentar;
    };
    // The names a page's links give (the details' groups), without the
    // view's own commands.
    const auto linknamen = [](const QTextDocument& seite) {
        QStringList namen;
        for (QTextBlock b = seite.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref().contains(QRegularExpression(QStringLiteral("#\\d+$"))))
                    namen << it.fragment().text();
        return namen;
    };
    const Druck drucke[] = {
        {"variante",
         [this]() -> CErgebnisView* {
             VollerReport();
             return Ansicht();
         },
         true},
        {"bestand",
         [this]() -> CErgebnisView* {
             // The full report's sections, as the variant's chose them.
             VollerReport();
             rahmen->Reportansicht(0);
             Warte();
             Pane()->OnAktualisieren();
             Warte();
             return Ansicht();
         },
         true},
        {"details",
         [this]() -> CErgebnisView* {
             rahmen->Sanierungsdetails(0, 1);
             Warte();
             return dynamic_cast<CSanDetail*>(rahmen->Detailansicht());
         },
         false},
    };
    QTemporaryDir aus;
    std::map<QString, std::size_t> blaetter; // the sheets of each file
    int gedruckt = 0;
    for (const Druck& d : drucke) {
        if (std::string_view(d.name) != GetParam())
            continue;
        ++gedruckt;
        CErgebnisView* seite = d.zeige();
        ASSERT_NE(seite, nullptr) << d.name;
        if (std::string_view(d.name) == "details") {
            ASSERT_GE(linknamen(*seite->document()).size(), 6) << "the details name their groups by links";
        }
        const QStringList namen = linknamen(*seite->document());
        test::PruefeAufJedemPapier(*seite, QLatin1String(d.name), aus.path(), [&](const QString& datei) {
            blaetter[QFileInfo(datei).completeBaseName()] = test::PdfSeitentexte(datei).size();
            const QString text = test::PdfSeitentexte(datei).join(QLatin1Char('\n'));
            for (const QString& n : namen)
                EXPECT_TRUE(text.contains(n)) << n.toStdString() << " not on the paper";
            // On a paper smaller than A6 a comment's line may wrap.
            if (d.mitKommentar && datei.contains(QRegularExpression(QStringLiteral("-a[456]-")))) {
                for (const QString& zeile : kommentar)
                    EXPECT_EQ(text.count(QRegularExpression(QRegularExpression::escape(zeile) + QStringLiteral("\\b"))), 1)
                        << zeile.toStdString();
            }
        });
    }
    ASSERT_EQ(gedruckt, 1) << GetParam();
    // A6 upright has half the room of A5 upright for text at 6 pt instead
    // of 7: the report takes about twice its sheets, not four times.
    if (std::string_view(GetParam()) != "details") {
        const std::size_t a5 = blaetter[QStringLiteral("%1-a5-hoch").arg(QLatin1String(GetParam()))];
        const std::size_t a6 = blaetter[QStringLiteral("%1-a6-hoch").arg(QLatin1String(GetParam()))];
        ASSERT_GT(a5, 0U);
        EXPECT_LE(a6, a5 * 5 / 2) << a6 << " sheets on A6 upright, " << a5 << " on A5";
    }
}

// Each page in an entry of its own (see tests/results/CMakeLists.txt).
INSTANTIATE_TEST_SUITE_P(Variante, ReportAufPapier, ::testing::Values("variante"));
INSTANTIATE_TEST_SUITE_P(Bestand, ReportAufPapier, ::testing::Values("bestand"));
INSTANTIATE_TEST_SUITE_P(Details, ReportAufPapier, ::testing::Values("details"));

// A report shown while the view is too narrow for it is made smaller for
// the view; widened, the view shows it at its size again, and the paper
// prints it as written whatever the view made of it. Setting the page could
// fit it to the view already (the scroll bar that comes resizes the view),
// and the view then forgot that it had made it smaller: it stayed small on
// the screen, and the paper, taking it for the page as written, printed its
// body at 5.7 pt on A4.
TEST_F(Report, AReportShownInANarrowViewComesBackToItsSizeInAWideOneAndOnPaper)
{
    VollerReport();
    CReportView* ansicht = Ansicht();
    ASSERT_NE(ansicht, nullptr);
    ansicht->resize(480, 600);
    Warte();
    Pane()->OnAktualisieren();
    Warte();
    ASSERT_EQ(Ansicht(), ansicht);
    ASSERT_LT(KleinsteSchrift(*ansicht->document()), 8 - 0.1) << "the narrow view makes the report smaller";
    ansicht->resize(3000, 600);
    Warte();
    EXPECT_NEAR(KleinsteSchrift(*ansicht->document()), 8, 0.01) << "the page's smallest text is 8 pt";

    ansicht->resize(480, 600);
    Warte();
    Pane()->OnAktualisieren();
    Warte();
    ZEVA_BRAUCHT_PDFTOTEXT();
    QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("a4.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    test::Richte(drucker, test::Papiere[0], datei);
    ASSERT_TRUE(ansicht->Drucke(drucker));
    const std::vector<std::vector<double>> groessen = test::PdfTextgroessen(datei);
    ASSERT_FALSE(groessen.empty());
    EXPECT_NEAR(*std::min_element(groessen[0].begin(), groessen[0].end()), 8, 0.05) << "A4 prints the report as written";
}

// A report in a view as narrow as 360 pixels is made smaller for it, but
// what it draws stays readable: drawn as the view draws it into a PDF, no
// piece of its text is below 6 pt, the superscript of "m²" and the
// subscript of "CO2" included (Qt draws them smaller than their size).
TEST_F(Report, ANarrowViewDrawsNoTextBelowSixPointsItsSuperscriptsAndSubscriptsIncluded)
{
    ZEVA_BRAUCHT_PDFTOTEXT();
    VollerReport();
    CReportView* ansicht = Ansicht();
    ASSERT_NE(ansicht, nullptr);
    ansicht->resize(360, 600);
    Warte();
    // A page of the report's kind with the units the pages set small: a
    // table wider than the view, its figures and units kept on one line.
    std::string html = "<html><body style=\"font-size: 12pt\"><h2>Kennwerte</h2>"
                       "<p>Fläche in m<sup>2</sup>, Ausstoß an CO<sub>2</sub></p>"
                       "<table border=\"1\" cellpadding=\"3\"><tr>";
    for (const char* zelle : {"Wärmedämmverbundsystem", "12.345 m<sup>2</sup>", "4.321 kg CO<sub>2</sub>",
                              "Zweischeibenverglasung"})
        html += std::string("<td style=\"white-space: nowrap\">") + zelle + "</td>";
    html += "</tr></table></body></html>";
    ansicht->ZeigeStream(QByteArray::fromStdString(html));
    Warte();
    const QTextDocument& seite = *ansicht->document();
    bool hoch = false, tief = false;
    double kleinsteNormal = 0;
    for (QTextBlock b = seite.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            hoch = hoch || f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
            tief = tief || f.verticalAlignment() == QTextCharFormat::AlignSubScript;
            if (f.verticalAlignment() == QTextCharFormat::AlignNormal && !it.fragment().text().trimmed().isEmpty())
                kleinsteNormal = kleinsteNormal == 0 ? f.font().pointSizeF()
                                                     : std::min(kleinsteNormal, f.font().pointSizeF());
        }
    ASSERT_TRUE(hoch && tief) << "the report shows m² and CO2 with their small figures";
    ASSERT_LT(kleinsteNormal, 12 - 0.1) << "the narrow view makes the page smaller";

    QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("ansicht-360.pdf"));
    {
        // The view's page as the view lays it out (96 dpi), one unit a
        // pixel, on one sheet as long as the page.
        QPdfWriter pdf(datei);
        pdf.setResolution(96);
        const QSizeF groesse = seite.documentLayout()->documentSize();
        pdf.setPageSize(QPageSize(QSizeF(groesse.width() * 72 / 96, groesse.height() * 72 / 96), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter maler(&pdf);
        QAbstractTextDocumentLayout::PaintContext inhalt;
        inhalt.clip = QRectF(QPointF(0, 0), groesse);
        seite.documentLayout()->draw(&maler, inhalt);
    }
    const std::vector<std::vector<double>> groessen = test::PdfTextgroessen(datei);
    ASSERT_FALSE(groessen.empty());
    ASSERT_FALSE(groessen[0].empty());
    EXPECT_GE(*std::min_element(groessen[0].begin(), groessen[0].end()), MindestPunkte - 0.01)
        << "the narrow view draws text below 6 pt";
}

// The renovation details name their groups (Dach … Heizung) by links on the
// screen; on paper the names are the page's text, in black and not
// underlined like links: read back from the PDF, no line runs under a
// group's name.
TEST_F(Report, ThePrintedDetailsNameTheirGroupsWithoutTheLinksUnderline)
{
    ZEVA_BRAUCHT_PDFTOTEXT();
    LangerReport(H(), 0);
    rahmen->Sanierungsdetails(0, 1);
    Warte();
    auto* details = dynamic_cast<CSanDetail*>(rahmen->Detailansicht());
    ASSERT_NE(details, nullptr);
    QStringList gruppen;
    for (QTextBlock b = details->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref().contains(QRegularExpression(QStringLiteral("#\\d+$"))) &&
                it.fragment().charFormat().fontUnderline())
                gruppen << it.fragment().text().simplified().split(QLatin1Char(' '));
    ASSERT_GE(gruppen.size(), 6) << "the screen underlines the groups' links";
    QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("details.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    test::Richte(drucker, test::Papiere[0], datei);
    ASSERT_TRUE(details->Drucke(drucker));
    constexpr int Aufloesung = 200;
    const std::vector<test::PdfBlatt> blaetter = test::PdfBlaetter(datei);
    const std::vector<QImage> bilder = test::PdfSeitenbilder(datei, Aufloesung);
    ASSERT_EQ(bilder.size(), blaetter.size());
    int gefunden = 0;
    for (std::size_t s = 0; s < blaetter.size(); ++s) {
        const double skala = bilder[s].width() / blaetter[s].groesse.width();
        for (const test::PdfWort& wort : blaetter[s].woerter) {
            if (!gruppen.contains(wort.text))
                continue;
            ++gefunden;
            // A row of dark pixels across the whole word, in its lower half
            // or just below it, is a line under it.
            const QRect pixel = QRectF(wort.kasten.topLeft() * skala, wort.kasten.bottomRight() * skala)
                                    .toAlignedRect()
                                    .adjusted(1, 0, -1, 3)
                                    .intersected(bilder[s].rect());
            for (int y = pixel.center().y(); y <= pixel.bottom(); ++y) {
                int dunkel = 0;
                for (int x = pixel.left(); x <= pixel.right(); ++x)
                    dunkel += qGray(bilder[s].pixel(x, y)) < 140 ? 1 : 0;
                EXPECT_LT(dunkel, pixel.width() * 9 / 10)
                    << "sheet " << s + 1 << ": " << wort.text.toStdString() << " underlined at y " << y;
            }
        }
    }
    EXPECT_GE(gefunden, 6) << "the groups' names on the paper";
}

// The report on show gives the house as it is now: built anew by
// "Aktualisieren", and without being asked after a change of the project
// (a variant dialog's OK that hands the house better measures): a variant
// changed while the report is open shows its new figures.
TEST_F(Report, AChangedVariantShowsItsNewFiguresAfterRefreshAndAfterAChangeOfTheProject)
{
    ReportFuer(1);
    ASSERT_NE(Ansicht(), nullptr);
    const struct {
        const char* weg;
        double uWand, uGlas;
        std::function<void()> neu;
    } wege[] = {
        {"Aktualisieren", 0.15, 0.5, [this] { FindeDirektId<QPushButton>(Pane(), 1395)->click(); }},
        {"a change of the project", 0.08, 0.3, [this] { Dok().SetModifiedFlag(true); }},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.weg);
        const double vorher = H().m_aBedarf[1].Brennstoffenergiebedarf;
        H().m_aWand[0].m_aSan[1].kWert = w.uWand;
        H().m_aFenster[0].m_aSan[1].kWertGlas = w.uGlas;
        w.neu();
        Warte();
        const double nachher = H().m_aBedarf[1].Brennstoffenergiebedarf;
        ASSERT_LT(nachher, vorher - 1);
        EXPECT_NE(LiesDatei(ordner.Pfad() / "Report.xml").find(">" + CReportXml::Zahl(nachher) + "</Heizenergiebedarf>"),
                  std::string::npos);
        EXPECT_FALSE(Seite().contains(QStringLiteral(">") + QString::fromStdString(CReportXml::Zahl(vorher)).replace(
                                          QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral("<")));
    }
    EXPECT_TRUE(meldungen.Anfragen().empty());
}

// A writer that fails with any exception: the slot shows the reason and the
// view keeps its page.
TEST_F(Report, AnyFailureOfTheWriterIsReportedAndKeepsThePreviousPage)
{
    ReportFuer(1);
    ASSERT_NE(Ansicht(), nullptr);
    const QString seite = Seite();
    struct Werfer : Reportschreiber {
        void ErstelleReportXml(Haus&, const DOptionen&) override { throw std::runtime_error("Platte voll"); }
        void SchreibeReportVars(Haus&, int, const QStringList*) override { throw std::bad_alloc(); }
        QByteArray HoleReportStream() const override { return QByteArrayLiteral("<p>falsch</p>"); }
    };
    CMainFrame* r = rahmen;
    QPointer<QWidget> ansicht = rahmen->ReportAnsicht();
    rahmen->SetzeReport(std::make_unique<Werfer>(), [r, this](QWidget* eltern) -> QWidget* {
        return new CReportView(*r, eltern, QString::fromStdString(ordner.Pfad().string()));
    });
    const QStringList abschnitte{QStringLiteral("Projektdaten")};
    rahmen->Reportansicht(1395, &abschnitte); // "Aktualisieren"
    Warte();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_EQ(meldungen.Anfragen()[0].text, QStringLiteral("Der Report konnte nicht erstellt werden:\nPlatte voll"));
    rahmen->Reportansicht(2);
    Warte();
    ASSERT_EQ(meldungen.Anfragen().size(), 2u);
    EXPECT_TRUE(meldungen.Anfragen()[1].text.startsWith(QStringLiteral("Der Report konnte nicht erstellt werden:\n")));
    ASSERT_FALSE(ansicht.isNull());
    EXPECT_EQ(Seite(), seite);
}

// The money of the left bar's heating pane, for the existing building and
// (as the variant dialog's pane shows it) for every variant, is the report's
// text: whole euros a year, euros and cents per m², for the shipped projects
// under both monthly methods.
TEST_F(Report, TheHeatingPanesMoneyIsTheReportsText)
{
    auto* heizung = dynamic_cast<CHeizungDlg*>(rahmen->HeizungSeite());
    ASSERT_NE(heizung, nullptr);
    for (const char* projekt : {"befuellt.vza", "einfamilienhaus.vza"})
        for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
            SCOPED_TRACE(testing::Message() << projekt << ", method " << verfahren);
            ASSERT_TRUE(app->OpenDocumentFile(QStringLiteral(ZEVA_TEST_DATA_DIR "/projektkorpus/") +
                                              QString::fromLatin1(projekt)));
            Warte();
            H().Berechnungsverfahren = verfahren;
            // The left bar as the frame fills it: the existing building.
            heizung->Aktualisiere(Dok());
            const std::pair<QString, QString> seitenleiste{heizung->Feld(1017)->Wert(0), heizung->Feld(1017)->Wert(1)};
            test::AntwortNotifier notifier;
            CReportXml xml(ordner.Pfad());
            xml.ErstelleReportXml(H(), rahmen->Optionen(), notifier);
            const test::XPathDokument report(LiesDatei(ordner.Pfad() / "Report.xml"));
            const auto text = [&](int n, const char* wert) {
                const std::string zustand =
                    n == 0 ? std::string("/VykeZevaReport/Bestand")
                           : "/VykeZevaReport/Sanierungsvarianten/Sanierungsvariante[@VarianteNr=" + std::to_string(n) + "]";
                return QString::fromStdString(report.Text(zustand + "/Brennstoffkosten/" + wert + "/@Text"));
            };
            EXPECT_EQ(seitenleiste.first, text(0, "ProA"));
            EXPECT_EQ(seitenleiste.second, text(0, "ProQmA"));
            for (int n = 0; n < H().AnzahlZustaende(); ++n) {
                SCOPED_TRACE(n);
                heizung->ZeigeVariante(H(), n);
                EXPECT_FALSE(text(n, "ProA").isEmpty());
                EXPECT_EQ(heizung->Feld(1017)->Wert(0), text(n, "ProA"));
                EXPECT_EQ(heizung->Feld(1017)->Wert(1), text(n, "ProQmA"));
            }
        }
}

// A house whose heating gives no fuel energy, as a user opens it: the
// balance page shows "–" for its fuel figures, and so does the report.
TEST_F(Report, AHeatingWithoutFuelEnergyShowsADashInTheReportAsOnThePage)
{
    ASSERT_TRUE(app->OpenDocumentFile(QStringLiteral(ZEVA_TEST_DATA_DIR "/projektkorpus/einfamilienhaus.vza")));
    Warte();
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA}) {
        SCOPED_TRACE(verfahren);
        H().Berechnungsverfahren = verfahren;
        rahmen->ZeigeBedarf(0);
        Warte();
        ASSERT_FALSE(H().EndenergieBerechenbar(0));
        auto* bedarfsansicht = dynamic_cast<CBedarfView*>(rahmen->Bedarfsansicht());
        ASSERT_NE(bedarfsansicht, nullptr);
        const QString bilanz = QString::fromStdString(bedarfsansicht->Seite());
        EXPECT_TRUE(bilanz.contains(QStringLiteral("Heizenergiebedarf</td><td class=\"dataValue\">–")))
            << bilanz.toStdString();
        ReportFuer(0);
        ASSERT_NE(Ansicht(), nullptr);
        const QString seite = Seite();
        for (const char* zeile : {"Heizenergiebedarf", "Verluste im Heizungssystem", "Brennstoffbedarf pro Jahr",
                                  "Brennstoffkosten pro Jahr"})
            EXPECT_TRUE(seite.contains(QStringLiteral("%1</td><td class=\"dataValue\" align=\"right\">–").arg(
                QString::fromUtf8(zeile))))
                << zeile;
        EXPECT_FALSE(seite.contains(QStringLiteral("align=\"right\">-"))) << seite.toStdString();
        FindeDirektId<QPushButton>(Pane(), 1396)->click();
        Warte();
    }
    Foto(rahmen, QStringLiteral("report-ohne-brennstoff.png"));
}

// The cost table of a variant as the user reads it: whole euros, the total
// the exact sum of the rows rounded once, the same total as the variant
// pane.
TEST_F(Report, TheCostTableShowsWholeEurosAndTheExactTotal)
{
    H().m_aWand[0].m_aSan[1].Preis = 12141.8732782369;
    H().m_aFenster[0].m_aSan[1].Preis = 12971.6;
    ReportFuer(1);
    ASSERT_NE(Ansicht(), nullptr);
    const QString seite = Seite();
    EXPECT_TRUE(seite.contains(QStringLiteral("<h2>Kosten der Sanierung</h2>")));
    EXPECT_TRUE(seite.contains(QStringLiteral(">12.142</td>")));
    EXPECT_TRUE(seite.contains(QStringLiteral(">12.972</td>")));
    const QString gesamt = QString::fromStdString(Geldtext(H().m_aBedarf[1].Gesamtkosten));
    EXPECT_TRUE(seite.contains(QStringLiteral("Gesamtkosten der Sanierung</td><td class=\"sumValue\" align=\"right\">") +
                               gesamt))
        << seite.toStdString();
    EXPECT_NEAR(H().m_aBedarf[1].Gesamtkosten, 12141.8732782369 + 900 + 12971.6, 1e-9);
    auto* ansicht = Ansicht();
    ansicht->resize(900, 700);
    Warte();
    // The cost table stands at the end of the section.
    ansicht->verticalScrollBar()->setValue(ansicht->verticalScrollBar()->maximum());
    Warte();
    Foto(ansicht, QStringLiteral("report-kostentabelle.png"));
}

// The ground floor's window on edge 2 and a window in the attic's gable wall
// 2 come to one window ID but for the carrier's kind; the cost table names
// each of them once, the gable window by its wall.
TEST_F(Report, TheCostTableNamesTheGableWindowApartFromTheGroundFloorsWindow)
{
    DFenster& unten = H().m_aFenster[0];
    unten.m_plane.ID = PlaneIDAus(0, flaechenart::Fenster + flaechenart::Geschosswand, 0, 0, 2);
    unten.m_plane.Traeger1ID = unten.m_plane.Traeger2ID = PlaneIDAus(0, flaechenart::Geschosswand, 0, 0, 2);
    DFenster giebel = unten;
    giebel.NameGlas = "Giebelfenster";
    giebel.m_plane.ID = PlaneIDAus(0, flaechenart::Fenster + flaechenart::Giebelwand, 0, 0, 2);
    giebel.m_plane.Traeger1ID = giebel.m_plane.Traeger2ID = PlaneIDAus(0, flaechenart::Giebelwand, 0, 0, 2);
    giebel.m_aSan[1].Preis = 657;
    H().m_aFenster.Add(giebel);
    H().ErzeugeBauteilnamen();
    ReportFuer(1);
    ASSERT_NE(Ansicht(), nullptr);
    const QString seite = Seite();
    EXPECT_EQ(seite.count(QStringLiteral(">FW-EG-02-00</td>")), 1) << seite.toStdString();
    EXPECT_EQ(seite.count(QStringLiteral(">FW-DG-02-00</td>")), 1);
    auto* ansicht = Ansicht();
    ansicht->resize(900, 700);
    Warte();
    ansicht->verticalScrollBar()->setValue(ansicht->verticalScrollBar()->maximum());
    Warte();
    Foto(ansicht, QStringLiteral("report-kostentabelle-giebelfenster.png"));
}

TEST_F(Report, AMissingTemplateKeepsThePreviousViewAndABrokenSheetIsReportedWithItsReason)
{
    rahmen->ZeigeBedarf(0);
    QWidget* vorher = rahmen->AktiveAnsicht();
    std::filesystem::remove(ordner.Pfad() / "ancillary.xml");
    rahmen->Reportansicht(0);
    Warte();
    ASSERT_EQ(meldungen.Anfragen().size(), 1u);
    EXPECT_TRUE(meldungen.Anfragen()[0].text.startsWith(QStringLiteral("Der Report konnte nicht erstellt werden:\n")));
    EXPECT_GT(meldungen.Anfragen()[0].text.size(), 45);
    // The message names the file, not only the reason.
    EXPECT_TRUE(meldungen.Anfragen()[0].text.contains(QStringLiteral("ancillary.xml"))) << meldungen.Anfragen()[0].text.toStdString();
    EXPECT_EQ(rahmen->ReportAnsicht(), nullptr);
    EXPECT_EQ(rahmen->AktiveAnsicht(), vorher);

    // A sheet with a syntax error: the message with libxslt's reason and the
    // sheet's file, and the page in front stays.
    test::ReportOrdnerKopie kaputt;
    const std::filesystem::path blatt = kaputt.Pfad() / "Report.xsl";
    const std::string gut = LiesDatei(blatt);
    SchreibeDatei(blatt, std::string(gut).replace(gut.find("</xsl:stylesheet>"), 17, "</xsl:stylesheet"));
    InstalliereReportIn(*rahmen, QString::fromStdString(kaputt.Pfad().string()));
    rahmen->Reportansicht(0);
    Warte();
    ASSERT_EQ(meldungen.Anfragen().size(), 2u);
    const QString text = meldungen.Anfragen()[1].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Der Report konnte nicht erstellt werden:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("expected '>'"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(blatt.string()))) << text.toStdString();
    EXPECT_EQ(rahmen->ReportAnsicht(), nullptr);
    EXPECT_EQ(rahmen->AktiveAnsicht(), vorher);

    // Mended while the program runs: the next request reads it.
    SchreibeDatei(blatt, gut);
    rahmen->Reportansicht(0);
    Warte();
    EXPECT_EQ(meldungen.Anfragen().size(), 2u);
    ASSERT_NE(Ansicht(), nullptr);
    EXPECT_TRUE(Seite().contains(QStringLiteral("Energiebilanz des Bestands")));
    const QString seite = Seite();

    // A sheet that stops itself while it transforms: "Aktualisieren" says
    // why, and the report keeps its page.
    SchreibeDatei(blatt, std::string(gut).replace(gut.find("<xsl:template match=\"/\">"), 24,
                                                  "<xsl:template match=\"/\"><xsl:message terminate=\"yes\">"
                                                  "Abschnitt fehlt</xsl:message>"));
    FindeDirektId<QPushButton>(Pane(), 1395)->click();
    Warte();
    ASSERT_EQ(meldungen.Anfragen().size(), 3u);
    EXPECT_TRUE(meldungen.Anfragen()[2].text.startsWith(QStringLiteral("Der Report konnte nicht erstellt werden:\n")));
    EXPECT_TRUE(meldungen.Anfragen()[2].text.contains(QStringLiteral("Abschnitt fehlt")));
    EXPECT_TRUE(meldungen.Anfragen()[2].text.contains(QStringLiteral("Report.xsl")));
    EXPECT_EQ(rahmen->AktiveAnsicht(), Ansicht());
    EXPECT_EQ(Seite(), seite);
    // "Aktualisieren" with the mended sheet shows the page again.
    SchreibeDatei(blatt, std::string(gut).replace(gut.find("<h1>"), 4, "<h1>Neu: "));
    FindeDirektId<QPushButton>(Pane(), 1395)->click();
    Warte();
    EXPECT_EQ(meldungen.Anfragen().size(), 3u);
    EXPECT_TRUE(Seite().contains(QStringLiteral("Neu: "))) << Seite().toStdString();
}

} // namespace
} // namespace zeva
