/*
 * Maps the columns of the opaque measure tables and the flat-roof table onto each set's row fields
 * and binds the filter parameters. Both sets reuse one template for the shared measure columns.
 */
#include "database/XDBOpakSanSet.h"

namespace zeva {

namespace {

// The columns after the placement flags, the same in all five tables.
template <class Zeile>
void Massnahmenspalten(FieldExchange& fx, Zeile& z)
{
    fx.Int("Innen", z.Innen);
    fx.Int("Zwischen", z.Zwischen);
    fx.Int("Aussen", z.Aussen);
    fx.Text("Schichten", z.Schichten);
    fx.Double("kWert", z.kWert);
    fx.Double("Dicke", z.Dicke);
    fx.Double("Lebensdauer", z.Lebensdauer);
    fx.Double("Sowiesokostenfix", z.Sowiesokostenfix);
    fx.Double("Sowiesokosten", z.Sowiesokosten);
    fx.Double("Zusatzkostenfix", z.Zusatzkostenfix);
    fx.Double("Zusatzkosten", z.Zusatzkosten);
    fx.Double("KEA", z.KEA);
    fx.Double("CO2", z.CO2);
    fx.Text("Bitmappfad", z.Bitmappfad);
}

} // namespace

void XDBOpakSanSet::DoFieldExchange(FieldExchange& fx)
{
    fx.Int("ID", ID);
    fx.Int("Kategorie", Kategorie);
    fx.Text("Name", Name);
    fx.Text("Langtext", Langtext);
    // The cast hands the template the row base that holds the measure fields.
    Massnahmenspalten(fx, static_cast<SanZeileOpaque&>(*this));
    // Parameters bind in the order of the ? in Platzierungsfilter (outside, inside, core), not in
    // declaration order; reordering would swap filter values.
    fx.Param(AussenParam);
    fx.Param(InnenParam);
    fx.Param(ZwischenParam);
}

void XDBFlachdachSanSet::DoFieldExchange(FieldExchange& fx)
{
    fx.Int("ID", ID);
    fx.Int("Kategorie", Kategorie);
    fx.Text("Name", Name);
    fx.Text("Langtext", Langtext);
    // Only the flat-roof table has this column, and it comes before the shared measure columns.
    fx.Int("Warmdach", Warmdach);
    Massnahmenspalten(fx, static_cast<SanZeileFlachdach&>(*this));
    // The roof-kind parameters come first because Dachartfilter puts its two [Warmdach] = ? before
    // the placement filter.
    fx.Param(WarmdachParam);
    fx.Param(WeitereDachartParam);
    fx.Param(AussenParam);
    fx.Param(InnenParam);
    fx.Param(ZwischenParam);
}

} // namespace zeva
