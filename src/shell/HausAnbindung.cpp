#include "shell/HausAnbindung.h"

#include "geometry/Projektdatei.h"
#include "model/DOptionen.h"
#include "model/Dokumentgrenzen.h"
#include "model/Eingabehilfen.h"
#include "model/Grenzwerte.h"
#include "model/Haus.h"
#include "model/Lesebefunde.h"
#include "shell/QtProfil.h"

#include <string>

namespace zeva {

void HausLoescher::operator()(Haus* haus) const noexcept
{
    delete haus;
}

void OptionenLoescher::operator()(DOptionen* optionen) const noexcept
{
    delete optionen;
}

namespace HausAnbindung {

HausZeiger NeuesHaus()
{
    HausZeiger haus(new Haus());
    SetzeNeubauheizung(haus->m_aHeizung[0]);
    return haus;
}

OptionenZeiger NeueOptionen()
{
    return OptionenZeiger(new DOptionen());
}

void KopiereOptionen(DOptionen& ziel, const DOptionen& quelle)
{
    ziel = quelle;
}

void LeseOptionenAusProfil(DOptionen& optionen, Notifier& notifier)
{
    const QtProfil profil;
    LeseOptionenMitGrenzen(optionen, profil).Melde(notifier, grenzen::MeldungOptionenNichtUebernommen,
                                                   grenzen::MeldungOptionenGeltendeWerte);
}

void SetzeNeueProjektoptionen(DOptionen& optionen, Notifier& notifier)
{
    optionen.SetzeStandard();
    LeseOptionenAusProfil(optionen, notifier);
}

int Phase(const Haus& haus)
{
    return static_cast<int>(haus.Phase);
}

void SetzePhase(Haus& haus, int phase)
{
    haus.Phase = phase;
}

Projektangaben Angaben(const Haus& haus)
{
    return {haus.Beschreibung, haus.Strasse, haus.Ort, static_cast<int>(haus.Baujahr)};
}

void SetzeAngaben(Haus& haus, const Projektangaben& angaben)
{
    haus.Beschreibung = angaben.Beschreibung;
    haus.Strasse = angaben.Strasse;
    haus.Ort = angaben.Ort;
    haus.Baujahr = angaben.Baujahr;
}

void SpeichereProjekt(const std::filesystem::path& pfad, Haus& haus, DOptionen& optionen)
{
    zeva::SpeichereProjekt(pfad, haus, optionen);
}

HausZeiger OeffneProjekt(const std::filesystem::path& pfad, DOptionen& optionen, Notifier& notifier)
{
    return HausZeiger(zeva::OeffneProjekt(pfad, optionen, notifier).release());
}

} // namespace HausAnbindung

} // namespace zeva
