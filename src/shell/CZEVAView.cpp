/*
 * Page HTML comes from the Qt resources, and the view acts on every click itself. Each link is
 * handled in one of three ways: a "zeva:" link is turned into a queued befehl or oeffneDatei
 * signal, another valid link with a scheme goes to the desktop, and any other link is dropped.
 * Each LadeSeite rebuilds the Alt shortcuts from the HTML it has just set. The recent list comes
 * from the callback given to SetzeRecentQuelle, and only in page mode 1.
 */
#include "shell/CZEVAView.h"

#include "shell/Befehle.h"
#include "shell/ShellRessourcen.h"
#include "shell/StartseitenLinks.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QShortcut>
#include <QUrl>

namespace zeva {

CZEVAView::CZEVAView(QWidget* parent) : QTextBrowser(parent)
{
    LadeShellRessourcen();
    setObjectName(QStringLiteral("CZEVAView"));
    // The browser must not follow links on its own: it would replace the page and go around
    // BearbeiteLink.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    // Lets ZeigeKontextmenue decide whether to show a menu at all, instead of the browser always
    // showing its own.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTextBrowser::anchorClicked, this, &CZEVAView::BearbeiteLink);
    // highlighted delivers an empty URL when the mouse leaves a link, which clears the status
    // text.
    connect(this, &QTextBrowser::highlighted, this, [this](const QUrl& url) {
        emit statusText(url.isEmpty() ? QString() : StatusTextFuerLink(url.toString(QUrl::FullyEncoded)));
    });
    connect(this, &QWidget::customContextMenuRequested, this, &CZEVAView::ZeigeKontextmenue);
}

CZEVAView::~CZEVAView() = default;

QString CZEVAView::SeitenQuelle(Seite seite)
{
    LadeShellRessourcen();
    QString name;
    switch (seite) {
    case Startseite: name = QStringLiteral(":/zeva/html/startseite.html"); break;
    case Zwischenseite: name = QStringLiteral(":/zeva/html/zwischenseite.html"); break;
    case Leerseite: name = QStringLiteral(":/zeva/html/leerseite.html"); break;
    }
    QFile datei(name);
    // A resource that cannot be opened gives an empty page rather than an error.
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("<html><body></body></html>");
    return QString::fromUtf8(datei.readAll());
}

void CZEVAView::LadeSeite(Seite seite)
{
    m_seite = seite;
    QString html = SeitenQuelle(seite);
    // The list is written only into a page shown as the start page.
    if (m_nSeitenmodus == 1)
        html = FuelleRecentListe(html, m_recentQuelle ? m_recentQuelle() : QStringList());
    setHtml(html);
    // The shortcuts are taken from the same HTML that is shown, so the keys always match the
    // visible links.
    RichteZugriffstastenEin(html);
}

void CZEVAView::BearbeiteLink(const QUrl& url)
{
    const QString link = url.toString(QUrl::FullyEncoded);
    // Other links (not "zeva:") never reach DeuteZevaLink; a relative or scheme-less URL is
    // ignored.
    if (!IstZevaLink(link)) {
        // Links of other protocols (the about block) go to the desktop's browser.
        if (url.isValid() && !url.scheme().isEmpty())
            QDesktopServices::openUrl(url);
        return;
    }
    const LinkZiel ziel = DeuteZevaLink(link);
    // Queued, as a posted command: the click handler returns first, and the
    // page may be replaced by what the command does.
    if (const auto* b = std::get_if<LinkBefehl>(&ziel)) {
        const int id = b->id;
        QMetaObject::invokeMethod(this, [this, id] { emit befehl(id); }, Qt::QueuedConnection);
    } else if (const auto* d = std::get_if<LinkDatei>(&ziel)) {
        const QString pfad = d->pfad;
        QMetaObject::invokeMethod(this, [this, pfad] { emit oeffneDatei(pfad); }, Qt::QueuedConnection);
    }
}

QMenu* CZEVAView::KontextmenueFuer(const QPoint& stelle)
{
    const QString anker = anchorAt(stelle);
    // Plain text (empty anchor) and "zeva:" links get no menu, so a null result means nothing is
    // shown.
    if (anker.isEmpty() || anker.startsWith(QLatin1String("zeva:")))
        return nullptr;
    return createStandardContextMenu(stelle);
}

void CZEVAView::ZeigeKontextmenue(const QPoint& stelle)
{
    if (QMenu* menue = KontextmenueFuer(stelle)) {
        menue->exec(viewport()->mapToGlobal(stelle));
        // KontextmenueFuer hands over ownership, so the menu is deleted once exec returns.
        delete menue;
    }
}

void CZEVAView::AktiviereLink(const QString& href)
{
    BearbeiteLink(QUrl(href));
}

void CZEVAView::RichteZugriffstastenEin(const QString& html)
{
    // A key of the page before goes at once, its object once its own
    // activation (if that loaded this page) has returned.
    for (QShortcut* taste : m_tasten) {
        taste->setEnabled(false);
        taste->deleteLater();
    }
    m_tasten.clear();
    m_seitentasten = Seitentasten(html);
    for (const Seitentaste& t : m_seitentasten) {
        auto* kurz = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(t.taste.unicode())), this);
        // Window-wide, so the key works without the view having focus.
        kurz->setContext(Qt::WindowShortcut);
        m_tasten.push_back(kurz);
        const QString href = t.href;
        connect(kurz, &QShortcut::activated, this, [this, href] {
            // A hidden view still belongs to the window, and its page's keys must not fire
            // commands then.
            if (isVisible())
                AktiviereLink(href);
        });
    }
}

} // namespace zeva
