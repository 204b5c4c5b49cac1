/*
 * One record set class over the layer tables of the five component kinds. Tabellen(art) gives both
 * the table and its key column, and Erzeuge picks the kind's subclass. The key filter's single ?
 * is bound by the IDParam that DoFieldExchange registers last.
 */
#include "database/DBODBCSchichtaufbauSet.h"

#include <cmath>
#include <variant>

namespace zeva {

DBODBCSchichtaufbauSet::DBODBCSchichtaufbauSet(SqlDatabase* db, Bauteilart art)
    : SqlRecordset(db, Tabellen(art).schichten), m_art(art)
{
}

std::unique_ptr<DBODBCSchichtaufbauSet> DBODBCSchichtaufbauSet::Erzeuge(Bauteilart art, SqlDatabase* db)
{
    switch (art) {
    case Bauteilart::Boden: return std::make_unique<DBODBCBodenschichtSet>(db);
    case Bauteilart::Decke: return std::make_unique<DBODBCDeckeschichtSet>(db);
    case Bauteilart::Flachdach: return std::make_unique<DBODBCFlachdachschichtSet>(db);
    case Bauteilart::Steildach: return std::make_unique<DBODBCSteildachschichtSet>(db);
    case Bauteilart::Wand: return std::make_unique<DBODBCWandschichtSet>(db);
    }
    // Reached only for a kind outside the five, and no set is made.
    return nullptr;
}

std::string DBODBCSchichtaufbauSet::Schluesselfilter() const
{
    return SqlName(Tabellen(m_art).schluessel) + " = ?";
}

void DBODBCSchichtaufbauSet::DoFieldExchange(FieldExchange& fx)
{
    fx.Int("LfdNr", LfdNr);
    fx.Int(Tabellen(m_art).schluessel, ID);
    fx.Text("Name", Name);
    fx.Text("Langtext", Langtext);
    fx.Int("Position", Position);
    fx.Double("Dicke", Dicke);
    fx.Double("Lambda", Lambda);
    if (m_art == Bauteilart::Flachdach) {
        // A long column: the layer's µ passes through as a whole number.
        // ∞, the µ of a layer that lets no vapour through, is none and
        // stays what it is.
        int mu = 0;
        fx.Int("Mu", mu);
        // In Describe mode no value is taken over into Mu.
        if (fx.GetMode() != FieldExchange::Mode::Describe) {
            const auto* wert = std::get_if<double>(&Value("Mu"));
            // An infinite double from the column is kept. Otherwise the whole number read into mu
            // is used, so 250 gives 250.0.
            Mu = wert != nullptr && std::isinf(*wert) ? *wert : mu;
        }
    } else {
        fx.Double("Mu", Mu);
    }
    fx.Text("BitmapPfad", BitmapPfad);
    fx.Param(IDParam());
}

} // namespace zeva
