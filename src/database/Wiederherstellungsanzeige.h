#pragma once
// What the user sees while a damaged data-base copy is recovered, once that
// lasts longer than a moment: a small window that names the file and shows
// a bar of how far the reading has come. It is application-modal while it
// shows (it repaints, and nothing else of the program uses the data base
// meanwhile) and has no button to stop: the damaged copy stays in place
// until the new one is whole, and a recovery stopped halfway would only
// start again at the next use.
#include "platform/Fortschritt.h"

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <memory>

class QProgressDialog;

namespace zeva {

class Wiederherstellungsanzeige : public Fortschrittsanzeige {
public:
    // `datei`: the copy's file name as the user knows it ("Bestand2000.db");
    // `moment`: how long the work runs before the window shows.
    explicit Wiederherstellungsanzeige(QString datei,
                                       std::chrono::milliseconds moment = std::chrono::milliseconds(500));
    ~Wiederherstellungsanzeige() override;
    Wiederherstellungsanzeige(const Wiederherstellungsanzeige&) = delete;
    Wiederherstellungsanzeige& operator=(const Wiederherstellungsanzeige&) = delete;

    void Fortschritt(std::uint64_t erledigt, std::uint64_t gesamt) override;
    void Fertig() override;

    // The window while it shows, else nullptr.
    QProgressDialog* Fenster() const { return m_fenster.get(); }

private:
    QString m_datei;
    std::chrono::milliseconds m_moment;
    QElapsedTimer m_uhr;
    std::unique_ptr<QProgressDialog> m_fenster;
};

} // namespace zeva
