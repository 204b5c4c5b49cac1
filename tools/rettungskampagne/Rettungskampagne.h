#pragma once
// A campaign of random damages against the recovery of a damaged data-base
// copy. A user's copy of each of the two templates is filled with entries of
// his own in every table (build-ups of several layers, long texts that run
// over overflow pages, an entry copied and renamed with its long text kept,
// an entry stored and deleted again), as the program's own store writes
// them. Each damage, drawn from a seed, changes the bytes of one copy as a
// failing disk or a stray write would (flipped bits, a run of zeros, a cut,
// two pages swapped, a page copied over another, a changed page count in
// the head, a table's root swapped with a leaf, one pointer to a page that
// names another intact page by a flipped bit, a table's first leaf swapped
// with a leaf of another table's template rows, a page of the schema copied
// over another, a template layer's owner number flipped onto one of the
// user's build-ups); then the copy is opened as
// a start of the program opens it (Datenbankdatei), which checks it and, when
// it finds it damaged, sets it aside and recovers the user's rows. Every
// entry of the user's is judged against the undamaged copy: carried as he
// stored it, not carried because a page of it was damaged, not carried
// though all its pages were whole, or carried not as he stored it (a row of
// another, values of another). A carried value that differs only where its
// own bytes changed, in a way no byte of the file can tell, is counted apart
// by what it was.
//
// The judge reads the undamaged copy itself, by SQLite's page statistics and
// by its own reading of the records' bytes, so that it does not share a rule
// with the page reader it judges.
#include "platform/Datenbankort.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zeva::rettung {

enum class Schadensart : std::uint8_t {
    Bitkipper,
    Nullfolge,
    Schnitt,
    Seitentausch,
    Seitenkopie,
    Seitenzahl,
    WurzelMitBlatt,
    // One bit of a pointer to a page (an overflow page's, a child's or an
    // inner page's right-most) flipped so that it names another page of the
    // file, which stays intact.
    Zeigerkipper,
    // A table's first leaf swapped with a leaf that holds rows of another
    // table's template (half the time of a table of the same kinds of
    // columns, where there is one).
    ErstesBlattMitVorlagenblatt,
    // A page of the schema copied over another (over another page of the
    // schema where it has more than one leaf, half the time).
    Schemakopie,
    // The owner number of a template layer changed within its own bytes to
    // the number of one of the user's build-ups of its kind (by one flipped
    // bit where such a pair exists).
    Besitzerkipper,
};
inline constexpr int AnzahlSchadensarten = 11;
// The kinds the campaign had when it judged its first seed ranges (seeds 1
// to 10 000 and 100 001 to 110 000 and the cases of the suite): with them a
// seed draws the damage it drew then.
inline constexpr int ErsteSchadensarten = 7;

// "Bits gekippt", "Nullen geschrieben", ...
const char* NameDer(Schadensart art);

// What one damage did to the user's entries of the copy it hit.
struct Befund {
    Schadensart art = Schadensart::Bitkipper;
    std::string datei;   // "Bestand2000.db"
    std::string schaden; // what was done, in words
    bool bemerkt = false;  // the start found the copy damaged and replaced it
    bool inGebrauch = true; // the start handed out the copy, writable
    std::string meldung;   // what the start said
    bool meldungStimmt = true; // it counts the entries carried as the fresh copy holds them
    int eintraege = 0;     // the user's entries in the undamaged copy
    int gleich = 0;        // carried as he stored them
    int verloren = 0;      // not carried, a page of theirs damaged
    int verlorenGanz = 0;  // not carried though every page of theirs was whole
    // Not carried, every page of theirs whole, but another record's chain
    // now ends where its record does through their overflow pages (a page
    // from the middle of one chain copied over the page at the same place
    // of a chain as long): both claim those pages alike.
    int strittig = 0;
    int fremd = 0;         // carried not as he stored them, or not his
    // Carried with a value that changed where only its own bytes changed,
    // which no byte of the file tells: by what it was.
    std::map<std::string, int> unbemerkt;
    // Each entry carried foreign and each lost while whole, for the reader.
    std::vector<std::string> einzelheiten;
};

class Rettungskampagne {
public:
    // Builds in `ordner` (emptied first) the program's folder with the two
    // templates from `vorlagen` and the user's copies with his entries.
    // Throws SqlError or std::runtime_error when that fails.
    Rettungskampagne(const std::filesystem::path& ordner, const std::filesystem::path& vorlagen);
    ~Rettungskampagne();
    Rettungskampagne(const Rettungskampagne&) = delete;
    Rettungskampagne& operator=(const Rettungskampagne&) = delete;

    // One damage, drawn from `saat` alone: the same seed damages the same
    // copy the same way. The seed's rest modulo `arten` is the kind of
    // damage (of the first `arten` kinds); the kinds take the two copies by
    // turns, but for a kind the copy offers nothing to (the layers of
    // build-ups, which only the existing-components copy has), which takes
    // the other.
    Befund Beschaedige(std::uint64_t saat, int arten = AnzahlSchadensarten);

    // The user's entries of each copy, by file name.
    std::map<std::string, int> Eintraege() const;

private:
    struct Kopie;
    std::filesystem::path m_ordner;
    Datenbankort m_ort;
    std::vector<std::unique_ptr<Kopie>> m_kopien;
};

} // namespace zeva::rettung
