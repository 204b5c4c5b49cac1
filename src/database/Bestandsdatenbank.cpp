/*
 * Gives the storing dialogs the value bounds of a data-base column, and writes construction types,
 * their layers, boilers and layer materials into the existing-components data base through
 * recordsets and plain SQL statements. The two Zahl overloads decide the SQL type of each bound
 * number: an int goes in as a 64-bit integer, a double as a real. SpeichereBauteiltyp and
 * LoescheBauteiltyp each keep a type row and its layer rows together by running all their writes
 * inside one SqlTransaction that is committed last. The boiler and material stores write a single
 * row without a transaction.
 */
#include "database/Bestandsdatenbank.h"

#include "database/DBODBCBauteiltypSet.h"
#include "database/DBODBCSchichtaufbauSet.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlRecordset.h"

#include <cmath>
#include <limits>

namespace zeva {

namespace {

// An int is widened to long long so that it is bound as an SQL integer and not as a real; the
// double overload below leaves reals as they are.
SqlValue Zahl(int v)
{
    return static_cast<long long>(v);
}

SqlValue Zahl(double v)
{
    return v;
}

// µ of a flat-roof layer: the column holds a whole number; the fraction is
// cut off before binding (SQLite would keep 12.7 as a real in the column).
// ∞, the µ of a layer that lets no vapour through, is no whole number and
// stays what it is; NaN is stored as NULL, as in every column.
SqlValue GanzzahligesMu(double mu)
{
    if (!std::isfinite(mu))
        return mu;
    // Worked: 12.7 gives 12 and -3.9 gives -3, since trunc goes toward zero; 5e12 is clamped to
    // 2147483647, so the cast to long long always gets a value inside int's range.
    const double t = std::trunc(mu);
    constexpr double grenze = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<long long>(std::fmax(-grenze, std::fmin(grenze, t)));
}

} // namespace

// A column without a declared range yields -∞, so any finite number passes a lower-bound check
// against it.
double KleinsterWert(const char* datei, const std::string& tabelle, const std::string& spalte)
{
    const Wertebereich* bereich = BereichDerSpalte(datei, tabelle, spalte);
    return bereich != nullptr ? bereich->kleinster : -std::numeric_limits<double>::infinity();
}

Wertschaden SchadenBeimSpeichern(const char* datei, const std::string& tabelle, const std::string& spalte,
                                 const SqlValue& wert)
{
    // The column's kind is taken from the value itself: a string is judged as text, and every
    // other alternative as a number.
    const Spaltenart art = std::holds_alternative<std::string>(wert) ? Spaltenart::Text : Spaltenart::Zahl;
    return SchadenDesWerts({art, BereichDerSpalte(datei, tabelle, spalte)}, wert);
}

bool Zulaessig(const char* datei, const std::string& tabelle, const std::string& spalte, double wert)
{
    // The double becomes a numeric SqlValue, so only the number rule of SchadenDesWerts applies
    // here.
    return SchadenBeimSpeichern(datei, tabelle, spalte, wert) == Wertschaden::Keiner;
}

std::vector<SchichtaufbauZeile> LeseSchichtaufbau(SqlDatabase& db, Bauteilart art, int id)
{
    auto set = DBODBCSchichtaufbauSet::Erzeuge(art, &db);
    // IDParam is assigned before the key filter is set and the set is opened, so the query runs
    // with this id and sorted by position.
    set->IDParam() = id;
    set->m_strFilter = set->Schluesselfilter();
    set->m_strSort = DBODBCSchichtaufbauSet::Positionssortierung;
    set->Open();
    std::vector<SchichtaufbauZeile> schichten;
    for (; !set->IsEOF(); set->MoveNext())
        schichten.push_back(set->Zeile());
    return schichten;
}

int SpeichereBauteiltyp(SqlDatabase& db, Bauteilart art, const BauteiltypZeile& typ,
                        const std::vector<SchichtaufbauZeile>& schichten)
{
    const auto t = Tabellen(art);
    SqlRecordset typen(&db, t.typen);
    SqlRecordset lagen(&db, t.schichten);
    // Nothing to read: the sets only append. (Assigned as strings: GCC 12
    // misreads assigning a one-character literal as an overlapping copy.)
    typen.m_strFilter = std::string("0");
    lagen.m_strFilter = std::string("0");
    typen.Open();
    lagen.Open();

    SqlTransaction transaktion(db);
    typen.AddNew();
    typen.SetField("Kategorie", Zahl(0));
    typen.SetField("Name", typ.Name);
    typen.SetField("Langtext", typ.Langtext);
    if (art == Bauteilart::Flachdach)
        typen.SetField("Warmdach", Zahl(typ.Warmdach != 0 ? 1 : 0));
    // The count comes from the list passed in, so it matches the number of layer rows written
    // below.
    typen.SetField("Schichtzahl", Zahl(static_cast<int>(schichten.size())));
    typen.SetField("Dicke", Zahl(typ.Dicke));
    typen.SetField("kWert", Zahl(typ.kWert));
    typen.SetField("BaujahrAb", Zahl(typ.BaujahrAb));
    typen.SetField("BaujahrBis", Zahl(typ.BaujahrBis));
    typen.SetField("Bitmappfad", typ.Bitmappfad);
    // The new key must be known before the layers are written, because every layer row carries it
    // in the key column.
    const int key = typen.UpdateWithNewKey(t.schluessel);
    // Layer rows left under this key by a type deleted without them (by an
    // older program or by hand) would otherwise join the new build-up.
    db.Execute("DELETE FROM " + SqlName(t.schichten) + " WHERE " + SqlName(t.schluessel) + " = ?", {Zahl(key)});

    // Positions start at 1 and follow list order: three layers get 1, 2 and 3, which is the order
    // LeseSchichtaufbau sorts by.
    int position = 1;
    for (const auto& s : schichten) {
        lagen.AddNew();
        lagen.SetField(t.schluessel, Zahl(key));
        lagen.SetField("Name", s.Name);
        lagen.SetField("Langtext", s.Langtext);
        lagen.SetField("Position", Zahl(position++));
        lagen.SetField("Dicke", Zahl(s.Dicke));
        lagen.SetField("Lambda", Zahl(s.Lambda));
        // Only flat roofs have µ cut to a whole number; the other kinds bind the double unchanged.
        lagen.SetField("Mu", art == Bauteilart::Flachdach ? GanzzahligesMu(s.Mu) : Zahl(s.Mu));
        lagen.Update();
    }
    // The commit comes after the last layer, so the type row and all its layers enter the data
    // base together.
    transaktion.Commit();
    return key;
}

void LoescheBauteiltyp(SqlDatabase& db, Bauteilart art, int id)
{
    const auto t = Tabellen(art);
    SqlTransaction transaktion(db);
    // One parameter list serves both statements, because both bind the same key.
    const std::vector<SqlValue> schluessel{Zahl(id)};
    // The layer rows are deleted before the type row, both inside the one transaction; an id that
    // matches no row deletes nothing.
    db.Execute("DELETE FROM " + SqlName(t.schichten) + " WHERE " + SqlName(t.schluessel) + " = ?", schluessel);
    db.Execute("DELETE FROM " + SqlName(t.typen) + " WHERE " + SqlName(t.schluessel) + " = ?", schluessel);
    transaktion.Commit();
}

int SpeichereHeizkessel(SqlDatabase& db, const HeizkesselZeile& k)
{
    SqlRecordset set(&db, "Heizkessel");
    // The filter "0" selects no row, so opening the set reads nothing and the set is used only to
    // append.
    set.m_strFilter = std::string("0");
    set.Open();
    set.AddNew();
    set.SetField("Kategorie", Zahl(0));
    set.SetField("Name", k.Name);
    set.SetField("Langtext", k.Langtext);
    set.SetField("Kesselleistung", Zahl(k.Kesselleistung));
    set.SetField("Abgasverlust", Zahl(k.Abgasverlust));
    set.SetField("Strahlungsverlust", Zahl(k.Strahlungsverlust));
    set.SetField("Bereitschaftsverlust", Zahl(k.Bereitschaftsverlust));
    set.SetField("Kesselnutzungsgrad", Zahl(k.Kesselnutzungsgrad));
    set.SetField("Brennstoff", Zahl(k.Brennstoff));
    set.SetField("BaujahrAb", Zahl(k.BaujahrAb));
    set.SetField("BaujahrBis", Zahl(k.BaujahrBis));
    set.SetField("Bitmappfad", k.Bitmappfad);
    // The key returned is the one UpdateWithNewKey assigns in column HeizungID; this single-row
    // append runs without a transaction.
    return set.UpdateWithNewKey("HeizungID");
}

void SpeichereSchichtmaterial(SqlDatabase& db, const SchichtmaterialZeile& m)
{
    SqlRecordset set(&db, "Schicht");
    set.m_strFilter = std::string("0");
    set.Open();
    set.AddNew();
    // Unlike the other stores, the category is taken from the row and is not a fixed 0.
    set.SetField("Kategorie", Zahl(m.Kategorie));
    set.SetField("Name", m.Name);
    set.SetField("Langtext", m.Langtext);
    set.SetField("Lambda", Zahl(m.Lambda));
    set.SetField("Mu", Zahl(m.Mu));
    set.SetField("Bitmappfad", m.Bitmappfad);
    // A plain Update is enough, since no key goes back to the caller.
    set.Update();
}

} // namespace zeva
