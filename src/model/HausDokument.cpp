// The house after its element of the project document was read.
#include "model/Dokumentgrenzen.h"
#include "model/Dokumentversion.h"
#include "model/Haus.h"
#include "model/Lesebefunde.h"

#include <string>

namespace zeva {

void Haus::NachLaden(Notifier& notifier)
{
    Lesebefunde befunde;
    NachLaden(notifier, befunde);
    befunde.Melde(notifier);
}

void Haus::NachLaden(Notifier& notifier, Lesebefunde& befunde)
{
    // Before anything works on it: a document that asks for more than any
    // house can be is refused, or brought within the editors' ranges.
    PruefeDokumentgrenzen(*this, notifier, befunde);
    // A newer program may have written what this one does not read, and
    // its next save here would write the house without it.
    if (Version > AktuelleVersion)
        notifier.Nachricht("Das Projekt wurde von einer neueren Version des Programms gespeichert (Dokumentversion "
                               + std::to_string(Version) + ", dieses Programm kennt sie bis "
                               + std::to_string(AktuelleVersion)
                               + "). Was diese Version nicht kennt, kann beim Speichern verloren gehen.",
                           Notifier::Art::Warnung);
    Phase = dokumentversion::SchrittHeute(Version, Phase);
    // The climate tables are not stored (the region is one of the list by
    // now); tables that cannot be read keep the region and are reported.
    LeseKlimadaten(Klimazone);
    MeldeUngeleseneKlimadaten(notifier);
    // A roof whose points do not fit its form would break every geometric
    // operation on it; the rest of the project is still worth opening.
    EntferneBeschaedigteDaecher(m_aDach, notifier);
    for (CDach& dach : m_aDach)
        dach.AktualisiereNachLaden();
    // Everything of the current version is now in memory, so the next save
    // writes the current version and the step rule above never runs twice.
    Version = AktuelleVersion;
}

} // namespace zeva
