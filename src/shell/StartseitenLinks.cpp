#include "shell/StartseitenLinks.h"

#include "shell/Befehle.h"
#include "shell/LetzteDateien.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>
#include <cctype>
#include <array>
#include <utility>

namespace zeva {

namespace {

const QString& Schema()
{
    // Built once on first use and shared by all functions here.
    static const QString s = QString::fromLatin1(ZevaSchema);
    return s;
}

// Decodes "%xx" sequences as UTF-8; a lone "%" or bad hex digits are not an
// encoding and fail, as does a path beyond the file system's limit.
bool Dekodiere(const QString& text, QString& ergebnis)
{
    const QByteArray roh = text.toUtf8();
    for (qsizetype i = 0; i < roh.size(); ++i) {
        if (roh[i] != '%')
            continue;
        // Each "%" needs two hex digits after it: "a%4" fails because i + 2 reaches the end, while
        // "a%41" passes and decodes to "aA".
        if (i + 2 >= roh.size() || !std::isxdigit(static_cast<unsigned char>(roh[i + 1]))
            || !std::isxdigit(static_cast<unsigned char>(roh[i + 2])))
            return false;
        i += 2;
    }
    ergebnis = QString::fromUtf8(QByteArray::fromPercentEncoding(roh));
    // The limit counts UTF-16 code units of the decoded path, not bytes.
    return ergebnis.size() <= MaxPfadLaenge;
}

} // namespace

bool IstZevaLink(const QString& link)
{
    return link.startsWith(Schema(), Qt::CaseSensitive);
}

int BefehlFuerFragment(const QString& fragment)
{
    // Searched linearly; "grafik" and "report" give the same command.
    static const std::array<std::pair<const char*, int>, 7> tabelle{{
        {"new", ID_FILE_NEW},
        {"open", ID_FILE_OPEN},
        {"auto-san", ID_NEU_PROGRAMM},
        {"manu-san", ID_NEU_MANUELL},
        {"eingabe", ID_ZURUECK_ZUR_EINGABE},
        {"grafik", ID_BESTAND},
        {"report", ID_BESTAND},
    }};
    for (const auto& [name, id] : tabelle)
        if (fragment == QLatin1String(name))
            return id;
    return WM_FLAECHENANSICHT;
}

LinkZiel DeuteZevaLink(const QString& link)
{
    // The scheme is cut off by its length without being checked, so the link must already have
    // passed IstZevaLink.
    const QString rest = link.mid(Schema().size());
    const qsizetype raute = rest.indexOf(QLatin1Char('#'));
    if (raute >= 0)
        return LinkBefehl{BefehlFuerFragment(rest.mid(raute + 1))};
    QString pfad;
    if (!Dekodiere(rest, pfad))
        return LinkUngueltig{};
    return LinkDatei{pfad};
}

QString StatusTextFuerLink(const QString& link)
{
    if (!IstZevaLink(link))
        return link;
    const QString rest = link.mid(Schema().size());
    QString text;
    return Dekodiere(rest, text) ? text : rest;
}

// i serves as both the access key and the parity. For i = 0 and "/p/a b.vza", the href is the
// scheme plus "%2Fp%2Fa%20b.vza" and the link text is "a b".
QString RecentEintrag(int i, const QString& pfad)
{
    const QString klasse = (i % 2 == 0 && !pfad.isEmpty()) ? QStringLiteral(" class=\"odd\"") : QString();
    // The encoded text is pure ASCII, so fromLatin1 loses nothing and the href needs no HTML
    // escaping.
    const QString href = QString::fromLatin1(QUrl::toPercentEncoding(pfad));
    return QStringLiteral("<li%1><a accesskey=\"%2\" href=\"%3%4\" title=\"%5\">%6</a></li>")
        .arg(klasse)
        .arg(i)
        .arg(Schema(), href, LetzteDateien::Anzeigeform(pfad).toHtmlEscaped(),
             QFileInfo(pfad).completeBaseName().toHtmlEscaped());
}

QString RecentListe(const QStringList& pfade)
{
    QString html;
    // Entries are joined with no separator, indexed from 0 in list order.
    for (int i = 0; i < pfade.size(); ++i)
        html += RecentEintrag(i, pfade[i]);
    return html;
}

QString FuelleRecentListe(const QString& seite, const QStringList& pfade)
{
    const QString marke = QString::fromLatin1(RecentMarke);
    const qsizetype stelle = seite.indexOf(marke);
    // Only the first marker is replaced; any later ones stay as they are.
    if (stelle < 0)
        return seite;
    QString ergebnis = seite;
    ergebnis.replace(stelle, marke.size(), RecentListe(pfade));
    return ergebnis;
}

std::vector<Seitentaste> Seitentasten(const QString& html)
{
    // Matches lazily up to the nearest closing tag; DotMatchesEverything lets a link span lines.
    // Each piece is turned into plain text by QTextDocumentFragment, which resolves entities.
    static const QRegularExpression anker(QStringLiteral(R"(<a\b([^>]*)>(.*?)</a\s*>)"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression taste(QStringLiteral(R"re(\baccesskey\s*=\s*"([^"]*)")re"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ziel(QStringLiteral(R"re(\bhref\s*=\s*"([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression strich(QStringLiteral(R"(<u>(.*?)</u\s*>)"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    const auto klartext = [](const QString& teil) { return QTextDocumentFragment::fromHtml(teil).toPlainText(); };
    std::vector<Seitentaste> tasten;
    for (auto it = anker.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch a = it.next();
        const QString attribute = a.captured(1);
        const QString schluessel = klartext(taste.match(attribute).captured(1));
        // A link without an accesskey attribute, or with an empty one, is skipped.
        if (schluessel.isEmpty())
            continue;
        Seitentaste t;
        // Only the first character counts: accesskey="12" gives "1".
        t.taste = schluessel.front().toUpper();
        // An attribute's text as the browser reads it ("&amp;" is "&").
        t.href = klartext(ziel.match(attribute).captured(1));
        t.text = klartext(a.captured(2));
        // Only the first <u> element of the link text is used, and only its first letter.
        const QString unter = klartext(strich.match(a.captured(2)).captured(1));
        if (!unter.isEmpty())
            t.unterstrichen = unter.front();
        tasten.push_back(t);
    }
    return tasten;
}

} // namespace zeva
