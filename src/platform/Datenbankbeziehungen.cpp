#include "platform/Datenbankbeziehungen.h"

#include <algorithm>

namespace zeva {

namespace {

// A construction type with its layers, counted by [Schichtzahl] and placed
// by [Position]; the type and each layer are known by their names.
Benutzertabelle Bauteil(const std::string& typ)
{
    return {typ, typ + "-ID", {{typ + "schicht", typ + "-ID", {"Name"}, "Position"}}, "Schichtzahl", {"Name"}};
}

// A table of single entries, each known by its name.
Benutzertabelle Eintraege(const std::string& tabelle, const std::string& schluessel)
{
    return {tabelle, schluessel, {}, {}, {"Name"}};
}

// The ranges are those the program's own dialogs hold a stored value to (a
// build-up's or a measure's U-value above 0, a measure's thickness, a
// layer's conductivity and vapour resistance from 0 on), so no entry a user
// stored falls outside one.
const std::vector<Datenbankbeziehungen>& Alle()
{
    static const std::vector<Datenbankbeziehungen> alle = {
        {"Bestand2000.db",
         {Bauteil("Boden"),
          Bauteil("Decke"),
          Bauteil("Flachdach"),
          Bauteil("Steildach"),
          Bauteil("Wand"),
          Eintraege("Schicht", "LfdNr"),
          Eintraege("Verglasung", "VerglasungID"),
          Eintraege("Rahmen", "RahmenID"),
          Eintraege("Heizkessel", "HeizungID")},
         {"Kategorie", "Versionsnummer"},
         {{"kWert", 0, true}, {"k-Wert", 0, true}, {"Lambda", 0, false}, {"Mu", 0, false}}},
        {"San2kvyke.db",
         {Eintraege("SanBoden", "ID"),
          Eintraege("SanDecke", "ID"),
          Eintraege("SanSteildach", "ID"),
          Eintraege("SanWand", "ID"),
          Eintraege("SanFlachdach", "ID"),
          Eintraege("SanFenster", "FensterID"),
          Eintraege("SanHeizkessel", "HeizungID")},
         {},
         {{"kWert", 0, true}, {"Dicke", 0, false}}},
    };
    return alle;
}

} // namespace

const Datenbankbeziehungen* BeziehungenDerDatei(const std::string& dateiname)
{
    for (const auto& b : Alle())
        if (b.datei == dateiname)
            return &b;
    return nullptr;
}

bool AusserhalbDesBereichs(const std::vector<Wertebereich>& bereiche, const std::string& spalte,
                           const std::variant<std::monostate, long long, double, std::string>& wert)
{
    double zahl = 0;
    if (const auto* i = std::get_if<long long>(&wert))
        zahl = static_cast<double>(*i);
    else if (const auto* d = std::get_if<double>(&wert))
        zahl = *d;
    else
        return false;
    for (const auto& b : bereiche)
        if (b.spalte == spalte && (zahl < b.kleinster || (b.ausgeschlossen && zahl == b.kleinster) || zahl != zahl))
            return true;
    return false;
}

std::vector<std::string> UnerklaerteTabellen(const Datenbankbeziehungen& beziehungen,
                                             const std::vector<std::string>& tabellen)
{
    std::vector<std::string> erklaert(beziehungen.nurVorlage);
    for (const auto& t : beziehungen.benutzertabellen) {
        erklaert.push_back(t.tabelle);
        for (const auto& a : t.abhaengige)
            erklaert.push_back(a.tabelle);
    }
    std::vector<std::string> fehlend;
    for (const auto& t : tabellen)
        if (std::find(erklaert.begin(), erklaert.end(), t) == erklaert.end())
            fehlend.push_back(t);
    std::sort(fehlend.begin(), fehlend.end());
    return fehlend;
}

} // namespace zeva
