#include "platform/Datenbankbeziehungen.h"

#include "platform/Fehlergrund.h"

#include <algorithm>
#include <cctype>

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

// The ranges of the existing-components data base, per table: what the
// storing dialogs take (their fields are bounded by these very ranges) and
// the delivered rows hold. A build-up's U-value lies above 0; a layer's
// conductivity and µ from 0 on, except a ceiling layer's µ, which its
// details dialog takes from -1; a glazing's and a frame's U-value above 0.
std::vector<Wertebereich> BestandBereiche()
{
    std::vector<Wertebereich> bereiche;
    for (const char* art : {"Boden", "Decke", "Flachdach", "Steildach", "Wand"}) {
        const std::string typ = art;
        bereiche.push_back({typ, "kWert", 0, true});
        bereiche.push_back({typ + "schicht", "Lambda", 0, false});
        bereiche.push_back({typ + "schicht", "Mu", typ == "Decke" ? -1.0 : 0.0, false});
    }
    bereiche.push_back({"Schicht", "Lambda", 0, false});
    bereiche.push_back({"Schicht", "Mu", 0, false});
    bereiche.push_back({"Verglasung", "k-Wert", 0, true});
    bereiche.push_back({"Rahmen", "k-Wert", 0, true});
    return bereiche;
}

// The renovation measures of the opaque components: a U-value above 0 and a
// thickness from 0 on, as the measure pages store them.
std::vector<Wertebereich> SanierungBereiche()
{
    std::vector<Wertebereich> bereiche;
    for (const char* tabelle : {"SanBoden", "SanDecke", "SanSteildach", "SanWand", "SanFlachdach"}) {
        bereiche.push_back({tabelle, "kWert", 0, true});
        bereiche.push_back({tabelle, "Dicke", 0, false});
    }
    return bereiche;
}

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
         BestandBereiche()},
        {"San2kvyke.db",
         {Eintraege("SanBoden", "ID"),
          Eintraege("SanDecke", "ID"),
          Eintraege("SanSteildach", "ID"),
          Eintraege("SanWand", "ID"),
          Eintraege("SanFlachdach", "ID"),
          Eintraege("SanFenster", "FensterID"),
          Eintraege("SanHeizkessel", "HeizungID")},
         {},
         SanierungBereiche()},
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

Spaltenart SpaltenartDes(std::string typ)
{
    for (auto& c : typ)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto hat = [&](const char* teil) { return typ.find(teil) != std::string::npos; };
    if (hat("INT"))
        return Spaltenart::Ganzzahl;
    if (hat("CHAR") || hat("CLOB") || hat("TEXT"))
        return Spaltenart::Text;
    if (hat("BLOB") || typ.empty())
        return Spaltenart::Beliebig;
    return Spaltenart::Zahl;
}

Wertschaden SchadenDesWerts(const Spaltenregel& regel, const Wertansicht& wert)
{
    using Klasse = Wertansicht::Klasse;
    switch (wert.klasse) {
    case Klasse::Null:
        return Wertschaden::Keiner;
    case Klasse::Blob:
        // No column of the program holds one.
        return Wertschaden::FremdeArt;
    case Klasse::Text:
        // SQLite keeps a number stored in a column of numbers as a number,
        // so a text there was never stored.
        if (regel.art == Spaltenart::Ganzzahl || regel.art == Spaltenart::Zahl)
            return Wertschaden::FremdeArt;
        return wert.text.find('\0') != std::string_view::npos ? Wertschaden::Nullzeichen : Wertschaden::Keiner;
    case Klasse::Ganzzahl:
    case Klasse::Gleitzahl:
        // SQLite keeps a number stored in a column of text as text.
        if (regel.art == Spaltenart::Text)
            return Wertschaden::FremdeArt;
        break;
    }
    const Wertebereich* b = regel.bereich;
    if (b != nullptr && (wert.zahl < b->kleinster || (b->ausgeschlossen && wert.zahl == b->kleinster) ||
                         wert.zahl != wert.zahl))
        return Wertschaden::AusserhalbDesBereichs;
    return Wertschaden::Keiner;
}

bool AufbauGanz(const Schichtzaehlung& schichten, const SqlValue& soll, bool mitPlatz)
{
    long long n = 0;
    if (const auto* i = std::get_if<long long>(&soll))
        n = *i;
    else if (!std::holds_alternative<std::monostate>(soll))
        return false;
    if (schichten.anzahl != n)
        return false;
    return !mitPlatz || n == 0 ||
           (schichten.plaetze == n && schichten.kleinster == 1 && schichten.groesster == n && schichten.ohneZahl == 0);
}

std::string WertschadenGrund(Wertschaden schaden, const std::string& tabelle, const std::string& spalte)
{
    switch (schaden) {
    case Wertschaden::Nullzeichen:
        return NullzeichenGrund(tabelle, spalte);
    case Wertschaden::FremdeArt:
        return FremdeArtGrund(tabelle, spalte);
    case Wertschaden::Keiner:
    case Wertschaden::AusserhalbDesBereichs:
        break;
    }
    return WertZuKleinGrund(tabelle, spalte);
}

const Wertebereich* BereichIn(const std::vector<Wertebereich>& bereiche, const std::string& tabelle,
                              const std::string& spalte)
{
    for (const auto& b : bereiche)
        if (b.tabelle == tabelle && b.spalte == spalte)
            return &b;
    return nullptr;
}

Spaltenregel RegelDerSpalte(const std::vector<Wertebereich>& bereiche, const std::string& tabelle,
                            const std::string& spalte, const std::string& typ)
{
    return {SpaltenartDes(typ), BereichIn(bereiche, tabelle, spalte)};
}

const Wertebereich* BereichDerSpalte(const std::string& dateiname, const std::string& tabelle,
                                     const std::string& spalte)
{
    const auto* beziehungen = BeziehungenDerDatei(dateiname);
    return beziehungen != nullptr ? BereichIn(beziehungen->wertebereiche, tabelle, spalte) : nullptr;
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
