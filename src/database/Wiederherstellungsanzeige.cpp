#include "database/Wiederherstellungsanzeige.h"

#include "platform/Meldung.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>

#include <algorithm>

namespace zeva {

Wiederherstellungsanzeige::Wiederherstellungsanzeige(QString datei, std::chrono::milliseconds moment)
    : m_datei(std::move(datei)), m_moment(moment)
{
}

Wiederherstellungsanzeige::~Wiederherstellungsanzeige() = default;

void Wiederherstellungsanzeige::Fortschritt(std::uint64_t erledigt, std::uint64_t gesamt)
{
    if (!m_uhr.isValid())
        m_uhr.start();
    // A program without windows (a tool, a test on the core) shows nothing.
    if (!m_fenster && m_uhr.elapsed() >= m_moment.count() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        m_fenster = std::make_unique<QProgressDialog>(QString(), QString(), 0, 1000, QApplication::activeWindow());
        // The sentence breaks into lines rather than widening the window
        // beyond a small screen.
        auto* text = new QLabel(QStringLiteral("Die Datenbank \u201E%1\u201C ist beschädigt. Ihre eigenen Einträge "
                                               "werden in eine neue Kopie übernommen \u2026")
                                    .arg(m_datei));
        text->setWordWrap(true);
        m_fenster->setLabel(text);
        m_fenster->setWindowTitle(Meldung::Titel());
        m_fenster->setWindowModality(Qt::ApplicationModal);
        m_fenster->setCancelButton(nullptr);
        m_fenster->setAutoClose(false);
        m_fenster->setAutoReset(false);
        m_fenster->setMinimumDuration(0);
        m_fenster->setMinimumWidth(420);
        m_fenster->show();
    }
    if (!m_fenster)
        return;
    const double anteil = gesamt == 0 ? 0.0 : static_cast<double>(std::min(erledigt, gesamt)) / static_cast<double>(gesamt);
    // A modal progress window takes the events itself when its value
    // changes, so it repaints while the work goes on.
    m_fenster->setValue(static_cast<int>(anteil * 1000));
}

void Wiederherstellungsanzeige::Fertig()
{
    m_fenster.reset();
}

} // namespace zeva
