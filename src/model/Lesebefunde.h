#pragma once
// What a project reader could not take from a document as it stood: a number
// in another form, empty, beyond its type's range or not finite (the readers
// note those), or a code outside the list the editors choose from (the
// loaders' check sets those). Each such member keeps the value of a new
// record or is set to a sound one; the user is told in one message after
// opening which fields, with what the document held and what applies
// instead, so that a save writes nothing he was not told of.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

class BinaryArchive;
class CXmlArchiveFile;
class Notifier;

class Lesebefunde {
public:
    // Lines of the message; the fields beyond are counted.
    static constexpr std::size_t MaxZeilen = 20;

    // A field named as the user knows it (Feldname), the texts the document
    // held there (the first few different ones, as they stood), how often a
    // value was not taken there, whether texts other than those were not
    // taken there too, and the value that applies instead as the user reads
    // it. Fields of the same name and value make one line.
    void Merke(const std::string& feld, const std::vector<std::string>& gelesen, std::size_t anzahl,
               const std::string& gilt, bool andere = false);
    // What a reader noted on its way through the document.
    void MerkeAus(const CXmlArchiveFile& ar);
    void MerkeAus(const BinaryArchive& ar);
    // The findings of another list after these.
    void Haenge(const Lesebefunde& weitere);
    // The numbers a reader took from a text in another form than a save
    // writes them (replacing those taken before), and the text of the one
    // of that field and value not asked for yet, else `sonst`: a check
    // that does not take a value names it as the file writes it ("-0").
    void MerkeZahlformen(const CXmlArchiveFile& ar);
    std::string WieImDokument(std::string_view pfad, std::string_view member, double wert, std::string sonst);

    bool Leer() const { return m_befunde.empty() && m_weitere == 0; }
    // The message; empty when nothing was noted. Its first line and its
    // last are those of a project unless others are given (the options the
    // profile stores).
    std::string Text() const;
    std::string Text(std::string_view kopf, std::string_view schluss) const;
    // Shows the message as a warning; nothing when nothing was noted.
    void Melde(Notifier& notifier) const;
    void Melde(Notifier& notifier, std::string_view kopf, std::string_view schluss) const;

private:
    struct Befund {
        std::string feld;
        std::vector<std::string> gelesen;
        std::size_t anzahl = 0;
        std::string gilt;
        bool andere = false;
    };
    std::vector<Befund> m_befunde;
    std::size_t m_weitere = 0; // values a reader did not keep a record of
    struct Zahlform {
        std::string feld;
        double wert = 0;
        std::string text;
        bool genannt = false;
    };
    std::vector<Zahlform> m_zahlformen;
};

// The name the user knows a number member of a project by, from its place
// in the document and its name in the document: "Punkt des Grundrisses" for
// x of a point of a zone's outline, "Fläche einer Wand", "Preis einer
// Maßnahme an einer Wand". The place is the elements from below the root
// element to the member's object, "/" between them (for the older form the
// classes of the records being read); empty: the house itself. The member
// "Size" of an array's element is the number of its records: "Zahl der
// Schichten einer Wand".
std::string Feldname(std::string_view pfad, std::string_view member);

// The name the user knows an object of the project by, from its place and
// its element, for an object given twice: "Lage einer Wand" for the plane of
// a wall, "Vorgabe „Wand“", "Haus".
std::string Objektname(std::string_view pfad, std::string_view element);

// A number of the project as the message shows it: German, with as many
// decimals as it needs, no grouping (a year reads "1955").
std::string Befundwert(double wert);

} // namespace zeva
