#include "results/Seitenumbruch.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace zeva {

namespace {

// What a page keeps whole: a paragraph, a table's header rows or one of its
// rows, from the top of its first line to the bottom of its last.
struct Druckeinheit {
    Streifen zeilen;
    bool ueberschrift = false;
    bool mitNaechster = false; // never the last on a page
    int zeilenzahl = 0;        // of a paragraph
    int tabelle = -1;          // the table it belongs to
    bool kopf = false;         // the table's header rows
    std::vector<Streifen> absatzzeilen; // each line of a paragraph
};

struct Drucktabelle {
    std::optional<Streifen> kopf; // from the table's top to its first row
};

constexpr double Unendlich = std::numeric_limits<double>::infinity();

class Seitenschneider {
public:
    Seitenschneider(const QTextDocument& dokument, double hoehe)
        : m_layout(*dokument.documentLayout()), m_hoehe(hoehe),
          m_ende(dokument.documentLayout()->documentSize().height())
    {
        for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next())
            for (const Streifen& z : ZeilenDes(b))
                m_zeilen.push_back(z);
        for (QTextFrame::iterator it = dokument.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (auto* tabelle = qobject_cast<QTextTable*>(it.currentFrame()))
                NimmTabelle(*tabelle);
            else if (it.currentFrame() != nullptr)
                NimmRahmen(*it.currentFrame());
            else
                NimmAbsatz(it.currentBlock());
        }
        // A short line between a heading and its table (the method a
        // balance belongs to) goes with the table as the heading does.
        for (std::size_t i = 0; i + 2 < m_einheiten.size(); ++i) {
            Druckeinheit& mitte = m_einheiten[i + 1];
            if (m_einheiten[i].ueberschrift && mitte.tabelle < 0 && !mitte.ueberschrift && mitte.zeilenzahl == 1 &&
                m_einheiten[i + 2].tabelle >= 0)
                mitte.mitNaechster = true;
        }
    }

    // The pages; grund says why they stop short of the document's end.
    std::vector<Druckseite> Seiten(QString& grund) const
    {
        std::vector<Druckseite> seiten;
        const std::size_t n = m_einheiten.size();
        double start = 0;
        std::size_t i = 0;
        while (i < n) {
            Druckseite seite;
            const Druckeinheit& erste = m_einheiten[i];
            // A page that starts below a table's header repeats it where it
            // leaves room for what comes first (a row, or the rest of one
            // cut on the page before); a header that leaves none is left
            // off, or the page would show it and nothing else, again and
            // again.
            if (erste.tabelle >= 0 && !erste.kopf) {
                const std::optional<Streifen>& kopf = m_tabellen[static_cast<std::size_t>(erste.tabelle)].kopf;
                if (kopf && start >= kopf->unten - 0.5 && kopf->Hoehe() + (erste.zeilen.unten - start) <= m_hoehe)
                    seite.kopf = kopf;
            }
            const double platz = m_hoehe - (seite.kopf ? seite.kopf->Hoehe() : 0);
            std::size_t k = i;
            while (k < n && m_einheiten[k].zeilen.unten - start <= platz)
                ++k;
            if (k == n) {
                // The rest fits; below the last line there is only space.
                seite.inhalt = {start, std::max(std::min(m_ende, start + platz), start)};
                seiten.push_back(seite);
                return seiten;
            }
            // Units [i, letzte) stand on the page; one that goes with the
            // next does not end it, unless nothing else would.
            std::size_t letzte = k;
            while (letzte > i && m_einheiten[letzte - 1].mitNaechster)
                --letzte;
            const bool nurVorspann = letzte == i && k > i;
            if (letzte == i)
                letzte = k;
            double schnitt =
                letzte > i ? std::min(Zwischen(m_einheiten[letzte - 1].zeilen, m_einheiten[letzte].zeilen), start + platz)
                           : ZwischenZeilen(start, start + platz);
            // A heading and a table's header that the table's first row
            // does not fit below, on a page of their own: that row fills the
            // room left with its first lines, or the sheet would hold a
            // header and no row.
            if (nurVorspann && m_einheiten[k].tabelle >= 0 && !m_einheiten[k].kopf) {
                const double inReihe = ZwischenZeilen(start, start + platz);
                if (inReihe > m_einheiten[k].zeilen.oben + 0.5)
                    schnitt = inReihe;
                // Not a line of it fits: the header goes on with the row,
                // and the heading stands alone.
                else if (k >= i + 2 && m_einheiten[k - 1].kopf)
                    schnitt = std::min(Zwischen(m_einheiten[k - 2].zeilen, m_einheiten[k - 1].zeilen), start + platz);
            }
            // A paragraph that does not fit the room left fills it with its
            // first lines (a heading above it then has its lines below it).
            if (const std::optional<double> imAbsatz = AbsatzSchnitt(m_einheiten[k], start, start + platz, k == i))
                schnitt = *imAbsatz;
            // A page that does not move on would come again and again: the
            // cutting stops rather than loop.
            if (!(schnitt > start + 0.5)) {
                grund = QStringLiteral("Auf dem Papier ist kein Platz für eine Zeile der Seite.");
                return seiten;
            }
            seite.inhalt = {start, schnitt};
            seiten.push_back(seite);
            start = schnitt;
            while (i < n && m_einheiten[i].zeilen.unten <= start + 0.5)
                ++i;
        }
        // A document without a line is one page.
        if (seiten.empty())
            seiten.push_back({std::nullopt, {0, m_ende}});
        return seiten;
    }

private:
    // Each line of a block, in the document's coordinates.
    std::vector<Streifen> ZeilenDes(const QTextBlock& block) const
    {
        std::vector<Streifen> zeilen;
        if (!block.isValid() || block.layout() == nullptr)
            return zeilen;
        const QRectF rahmen = m_layout.blockBoundingRect(block);
        for (int l = 0; l < block.layout()->lineCount(); ++l) {
            const QTextLine zeile = block.layout()->lineAt(l);
            zeilen.push_back({rahmen.top() + zeile.y(), rahmen.top() + zeile.y() + zeile.height()});
        }
        return zeilen;
    }

    // From the top of a block's first line to the bottom of its last.
    Streifen Zeilen(const QTextBlock& block) const
    {
        Streifen s{Unendlich, -Unendlich};
        for (const Streifen& z : ZeilenDes(block))
            Vereinige(s, z);
        return s;
    }

    static void Vereinige(Streifen& s, const Streifen& t)
    {
        s.oben = std::min(s.oben, t.oben);
        s.unten = std::max(s.unten, t.unten);
    }

    static bool Leer(const Streifen& s) { return s.oben > s.unten; }

    // The cut between two units: half-way between the last line of the one
    // and the first of the other.
    static double Zwischen(const Streifen& a, const Streifen& b)
    {
        return b.oben >= a.unten ? (a.unten + b.oben) / 2 : a.unten;
    }

    // Where a paragraph is cut that does not fit above grenze: between two
    // of its lines, as low as it fits, with two lines at least on either
    // side so that no page holds one of its lines alone; none where that
    // cannot be, and it moves on whole. A paragraph that starts the page
    // takes what fits whatever is left (it would not fit the next page any
    // better); a line taller than the page is not cut here.
    static std::optional<double> AbsatzSchnitt(const Druckeinheit& e, double start, double grenze, bool seitenanfang)
    {
        if (e.ueberschrift || e.tabelle >= 0)
            return std::nullopt;
        std::vector<Streifen> rest;
        for (const Streifen& z : e.absatzzeilen)
            if (z.oben >= start - 0.5)
                rest.push_back(z);
        std::size_t passen = 0;
        while (passen < rest.size() && rest[passen].unten <= grenze)
            ++passen;
        if (passen == rest.size())
            return std::nullopt;
        std::size_t oben = std::min(passen, rest.size() >= 2 ? rest.size() - 2 : 0);
        if (oben < 2)
            oben = seitenanfang ? passen : 0;
        if (oben == 0)
            return std::nullopt;
        return std::min(Zwischen(rest[oben - 1], rest[oben]), grenze);
    }

    // The lowest cut above grenze that crosses no line, not even by a
    // fraction of a pixel; grenze itself when a line taller than the page
    // leaves no other.
    double ZwischenZeilen(double start, double grenze) const
    {
        double schnitt = grenze;
        for (bool bewegt = true; bewegt;) {
            bewegt = false;
            for (const Streifen& z : m_zeilen)
                if (z.oben < schnitt - 0.01 && z.unten > schnitt + 0.01 && z.oben > start + 0.5) {
                    schnitt = z.oben;
                    bewegt = true;
                }
        }
        return schnitt > start + 0.5 ? schnitt : grenze;
    }

    Streifen Reihe(QTextTable& tabelle, int r) const
    {
        Streifen s{Unendlich, -Unendlich};
        for (int c = 0; c < tabelle.columns(); ++c) {
            const QTextTableCell zelle = tabelle.cellAt(r, c);
            if (!zelle.isValid() || zelle.row() != r || zelle.column() != c)
                continue;
            for (QTextFrame::iterator it = zelle.begin(); !it.atEnd(); ++it)
                Vereinige(s, Zeilen(it.currentBlock()));
        }
        return s;
    }

    void NimmTabelle(QTextTable& tabelle)
    {
        const int index = static_cast<int>(m_tabellen.size());
        Drucktabelle t;
        const int kopfzeilen = std::clamp(tabelle.format().headerRowCount(), 0, std::max(tabelle.rows() - 1, 0));
        Streifen kopf{Unendlich, -Unendlich};
        for (int r = 0; r < kopfzeilen; ++r)
            Vereinige(kopf, Reihe(tabelle, r));
        std::vector<Druckeinheit> reihen;
        for (int r = kopfzeilen; r < tabelle.rows(); ++r)
            if (const Streifen s = Reihe(tabelle, r); !Leer(s))
                reihen.push_back({s, false, false, 0, index, false, {}});
        if (!Leer(kopf)) {
            m_einheiten.push_back({kopf, false, true, 0, index, true, {}});
            const double oben = m_layout.frameBoundingRect(&tabelle).top();
            t.kopf = Streifen{oben, reihen.empty() ? kopf.unten : Zwischen(kopf, reihen.front().zeilen)};
        }
        m_einheiten.insert(m_einheiten.end(), reihen.begin(), reihen.end());
        m_tabellen.push_back(t);
    }

    void NimmRahmen(QTextFrame& rahmen)
    {
        const QRectF r = m_layout.frameBoundingRect(&rahmen);
        if (r.height() > 0)
            m_einheiten.push_back({{r.top(), r.bottom()}, false, false, 0, -1, false, {}});
    }

    void NimmAbsatz(const QTextBlock& block)
    {
        const Streifen s = Zeilen(block);
        if (Leer(s))
            return;
        // The empty block after a table lies on the table's last row: it
        // takes no room of its own and goes with that row.
        if (!m_einheiten.empty() && s.oben < m_einheiten.back().zeilen.unten) {
            Vereinige(m_einheiten.back().zeilen, s);
            return;
        }
        // The empty block Qt puts before a table at the top of the page
        // shows nothing: a page of it alone would be a page of nothing.
        if (block.text().isEmpty())
            return;
        Druckeinheit e;
        e.zeilen = s;
        e.zeilenzahl = block.layout()->lineCount();
        e.absatzzeilen = ZeilenDes(block);
        e.ueberschrift = block.blockFormat().headingLevel() > 0 && !block.text().trimmed().isEmpty();
        e.mitNaechster = e.ueberschrift;
        m_einheiten.push_back(e);
    }

    const QAbstractTextDocumentLayout& m_layout;
    double m_hoehe;
    double m_ende;
    std::vector<Druckeinheit> m_einheiten;
    std::vector<Drucktabelle> m_tabellen;
    std::vector<Streifen> m_zeilen; // every line of the document
};

} // namespace

bool TrenneAnSeitengrenzen(QTextDocument& dokument, const std::vector<Druckseite>& seiten)
{
    const QAbstractTextDocumentLayout& layout = *dokument.documentLayout();
    // Where a line begins that a cut separates from the line before it in
    // its paragraph; a line the cut goes through (one taller than a page)
    // stays as it is.
    std::vector<int> stellen;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* zeilen = b.layout();
        if (zeilen == nullptr || zeilen->lineCount() < 2)
            continue;
        const double oben = layout.blockBoundingRect(b).top();
        for (int l = 1; l < zeilen->lineCount(); ++l) {
            const QTextLine vorher = zeilen->lineAt(l - 1);
            const double zwischen = oben + zeilen->lineAt(l).y();
            for (std::size_t s = 0; s + 1 < seiten.size(); ++s) {
                const double schnitt = seiten[s].inhalt.unten;
                if (oben + vorher.y() + vorher.height() <= schnitt + 0.5 && zwischen >= schnitt - 0.5)
                    stellen.push_back(b.position() + zeilen->lineAt(l).textStart());
            }
        }
    }
    QTextCursor cursor(&dokument);
    cursor.beginEditBlock();
    for (auto it = stellen.rbegin(); it != stellen.rend(); ++it) {
        cursor.setPosition(*it);
        const QTextBlockFormat format = cursor.blockFormat();
        // A line that ends with a break (<br>) gives its break to the new
        // paragraph; left at the end of the first, it would open a line of
        // its own.
        if (dokument.characterAt(*it - 1) == QChar::LineSeparator) {
            cursor.setPosition(*it - 1);
            cursor.setPosition(*it, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        QTextBlockFormat zweiter = format;
        zweiter.setTopMargin(0);
        zweiter.setTextIndent(0);
        cursor.insertBlock(zweiter, cursor.charFormat());
        cursor.movePosition(QTextCursor::PreviousBlock);
        QTextBlockFormat erster = format;
        erster.setBottomMargin(0);
        cursor.setBlockFormat(erster);
    }
    cursor.endEditBlock();
    return !stellen.empty();
}

std::vector<Druckseite> Seitenaufteilung(const QTextDocument& dokument, double hoehe, QString* grund)
{
    QString warum;
    std::vector<Druckseite> seiten;
    if (hoehe > 0)
        seiten = Seitenschneider(dokument, hoehe).Seiten(warum);
    else
        warum = QStringLiteral("Auf dem Papier ist kein Platz für eine Zeile der Seite.");
    if (grund != nullptr)
        *grund = warum;
    return seiten;
}

} // namespace zeva
