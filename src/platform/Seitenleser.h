#pragma once
// Reading the tables of a damaged SQLite file from its bytes, page by page,
// without SQLite: SQLite gives up on a table at the first page it cannot
// read, reads what a file cut short no longer holds as zeros, and searches
// by row numbers that a damaged page no longer keeps in order. This reader
// follows each table's tree from its root, reads every page that is still
// there once, and tells of every record whether all its bytes came from the
// file. The format is SQLite's documented file format (header, b-tree pages,
// cells, varints, overflow pages, records). Plain C++, no Qt.
#include "platform/SqlWert.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zeva {

class Seitenleser {
public:
    // One record of a table's leaf: its row number, the values in the order
    // the record stores them, and whether every byte of it came from the
    // file (its page, its overflow pages) and its values were all readable.
    // A record not read whole keeps the values that lay wholly in what was
    // read; the rest are missing from the end.
    struct Datensatz {
        long long nummer = 0;
        std::vector<SqlValue> werte;
        bool ganz = true;
        // A value that is no NULL, number or text (a blob, a reserved kind).
        bool fremd = false;
    };

    explicit Seitenleser(std::string bytes);

    // Whether the file's head names an SQLite file with a page size; when
    // not, no page can be found.
    bool Lesbar() const { return m_seite != 0; }

    // The root page of each table the schema (the file's first page and its
    // tree) still names; a table whose schema record was lost is missing.
    const std::map<std::string, std::uint32_t>& Wurzeln() const { return m_wurzeln; }

    // Every record of the tree rooted at `wurzel`, in the order of the tree.
    // Each page is read at most once in the whole file (a page reached a
    // second time, from this tree or another, belongs to the first), so the
    // reading ends in time bounded by the file's size. Sets `verloren` when a
    // page of the tree or some of its cells could not be read.
    std::vector<Datensatz> Datensaetze(std::uint32_t wurzel, bool& verloren);

private:
    // The bytes of page `nr` that the file still holds (fewer than a page at
    // a cut); empty for a page outside the file.
    std::string_view Seite(std::uint32_t nr) const;
    bool Nimm(std::uint32_t nr);
    void Lies(std::uint32_t nr, int tiefe, std::vector<Datensatz>& saetze, bool& verloren);
    void LiesZelle(std::string_view seite, std::size_t stelle, std::vector<Datensatz>& saetze, bool& verloren);

    std::string m_bytes;
    std::size_t m_seite = 0;   // page size
    std::size_t m_nutzbar = 0; // usable bytes of a page (without the reserved end)
    std::vector<bool> m_gelesen;
    std::map<std::string, std::uint32_t> m_wurzeln;
};

} // namespace zeva
