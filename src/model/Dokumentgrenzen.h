#pragma once
// What a project may ask of the program. A document is written by this
// program or an older one, but it may also be damaged or made by hand: a
// storey count of a million, two billion variants or a height of 1e308 would
// freeze the surface generator, overflow the variant numbers or turn every
// result into NaN. The loaders hold each document to these limits before
// anything else is done with it.
#include "model/Grenzwerte.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zeva {

class CXmlArchiveFile;
class DOptionen;
class Haus;
class Lesebefunde;
class Notifier;
class Profil;

// A loaded document asks for what no house can be; what() says in German
// which value, and the loader turns it into its own error.
class DokumentBeschaedigt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds a house just read to the limits of Grenzwerte.h. Storey and variant
// counts outside their range are brought into it, with one message each to
// the notifier; too many roofs or dormers, or a length, area or volume that is
// not a number or beyond its limit, raise DokumentBeschaedigt and leave the
// house as it was. A code the editors choose from a list (the method, the
// use type, the climate region, a zone's or component's border, a flag of a
// check box) that is none of the list, and a value outside the range the
// inputs take it in (a height, a share, an efficiency, a negative area or
// U-value), takes a new house's or record's and is noted in `befunde`, for
// the one message about values that were not taken; without them it is
// reported in a message of its own.
void PruefeDokumentgrenzen(Haus& haus, Notifier& notifier, Lesebefunde& befunde);
void PruefeDokumentgrenzen(Haus& haus, Notifier& notifier);

// The codes of the options a document holds (the optimiser's criterion and
// method, the fuel of a new variant) and the values their pages take in a
// range (prices, costs, hours), held to them like the house's.
void PruefeOptionen(DOptionen& optionen, Lesebefunde& befunde);

// Reads the options stored as the user's defaults from the profile and holds
// them to the bounds above: the profile is a file the user, or another
// version, may have written. A value outside takes a new record's and is
// named in what it returns, for the message about the values not taken, as
// when a project is read.
Lesebefunde LeseOptionenMitGrenzen(DOptionen& optionen, const Profil& profil);

// Every code and range the checks above hold a record's member to: the
// record's element ("Haus", "Zone", "DWand", "DSWand", "DSchicht",
// "DHeizung", "Optionen", ...), the member's name and the values it may
// take (±std::numeric_limits<double>::max() where a side has no bound). A
// value outside is named and takes a new record's value, for the records
// of every place of that element in the house.
struct Wertgrenze {
    std::string satz;
    std::string mitglied;
    double von = 0;
    double bis = 0;
    // Instead of `bis`: the zones the house holds (the zones in use).
    bool bisZonenDesHauses = false;
    // +∞ is taken as well (a vapour-tight layer's µ).
    bool auchUnendlich = false;
};
std::vector<Wertgrenze> Wertgrenzen();

// The part of PruefeDokumentgrenzen that the surface generator makes: the
// component records and the house's planes, every length and area within
// its limit. Raises DokumentBeschaedigt naming the first value beyond it.
// What the program builds it checks with this, so that it never builds a
// house whose saved project would not open again.
void PruefeBauteilgrenzen(const Haus& haus);

// The counts of PruefeDokumentgrenzen held to a project document that is
// open for reading (loaded or read as it goes), in two steps, so that a
// hundred thousand roofs are refused before they are built: before the house
// is read, the archive is told the limits (its roof and dormer arrays then
// make no records beyond them and count what their elements hold); once the
// house is read, the counts are held to them. Raises DokumentBeschaedigt.
void BegrenzeAnzahlenImDokument(CXmlArchiveFile& ar);
void PruefeGezaehlteAnzahlen(const CXmlArchiveFile& ar);

} // namespace zeva
