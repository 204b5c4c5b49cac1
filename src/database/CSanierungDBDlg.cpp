/*
 * Backs the five opaque renovation browse dialogs with one class keyed by SanGruppe. The group
 * picks the table's record set (ErzeugeSanierungsSet), the title, and how the current row becomes
 * a plain SanZeileOpaque. The base dialog gets its set through ErzeugeSet and clears the filter
 * through SetzeFilter. It uses Kopf for a row's name and category and NimmZeile for its values, in
 * OpakSpalten's order.
 */
#include "database/CSanierungDBDlg.h"

#include "database/Datenbankdateien.h"
#include "database/XDBOpakSanSet.h"
#include "model/DSBauteilOpaque.h"
#include "platform/Meldung.h"

namespace zeva {

std::unique_ptr<SqlRecordset> ErzeugeSanierungsSet(SanGruppe gruppe, SqlDatabase* db)
{
    switch (gruppe) {
    case SanGruppe::Boden: return std::make_unique<XDBBodenSanSet>(db);
    case SanGruppe::Decke: return std::make_unique<XDBDeckeSanSet>(db);
    case SanGruppe::Flachdach: return std::make_unique<XDBFlachdachSanSet>(db);
    case SanGruppe::Steildach: return std::make_unique<XDBSteildachSanSet>(db);
    case SanGruppe::Wand: return std::make_unique<XDBWandSanSet>(db);
    }
    // Reached only for a value outside the five groups, and the caller gets no set.
    return nullptr;
}

SanZeileOpaque SanierungsZeile(SanGruppe gruppe, const SqlRecordset& set)
{
    // The flat-roof set's row has its own type, which carries the roof kind, and is cut down to
    // the opaque row. Every other group's set is read as an XDBOpakSanSet.
    if (gruppe == SanGruppe::Flachdach)
        return static_cast<const XDBFlachdachSanSet&>(set).Zeile().AlsOpaque();
    return static_cast<const XDBOpakSanSet&>(set).Zeile();
}

QString CSanierungDBDlg::Titel(SanGruppe gruppe)
{
    const char* wort = "";
    switch (gruppe) {
    case SanGruppe::Boden: wort = "Boden"; break;
    case SanGruppe::Decke: wort = "Decke"; break;
    case SanGruppe::Flachdach: wort = "Flachdach"; break;
    case SanGruppe::Steildach: wort = "Steildach"; break;
    case SanGruppe::Wand: wort = "Wand"; break;
    }
    return QStringLiteral("Sanierungsdatenbank ") + QString::fromUtf8(wort);
}

QString CSanierungDBDlg::Lesefehler()
{
    return SanierungsLesefehler();
}

namespace {

const Wertspalte OpakSpalten[] = {
    {"U-Wert", 1053, "W/m²K", Stellenart::UWert},
    {"Dicke", 1133, "cm", Stellenart::Signifikant},
    Sockelpreiszeile,
    Flaechenpreiszeile,
    Lebensdauerzeile,
};

} // namespace

CSanierungDBDlg::CSanierungDBDlg(SanGruppe gruppe, QWidget* parent)
    : CSanierungsauswahlDlg(Titel(gruppe), Position::Behalten, parent), m_gruppe(gruppe)
{
    BaueAuf(nullptr, "Be&zeichnung", 1106, OpakSpalten);
}

CSanierungDBDlg::~CSanierungDBDlg() = default;

SanZeileOpaque CSanierungDBDlg::Zeile() const
{
    // With no row chosen or no set open this gives an empty row, so callers may ask at any time.
    if (!HatZeile() || Satz() == nullptr)
        return {};
    return SanierungsZeile(m_gruppe, *Satz());
}

CSanierungsauswahlDlg::Zeilenkopf CSanierungDBDlg::Kopf() const
{
    const SanZeileOpaque zeile = Zeile();
    return {zeile.Name, zeile.Kategorie};
}

std::unique_ptr<SqlRecordset> CSanierungDBDlg::ErzeugeSet(SqlDatabase& db)
{
    return ErzeugeSanierungsSet(m_gruppe, &db);
}

void CSanierungDBDlg::SetzeFilter(SqlRecordset& set)
{
    // Every measure of the group: no name looked up before narrows the list.
    set.m_strFilter.clear();
}

void CSanierungDBDlg::VergissZeile()
{
    m_Preisfix = 0;
    m_PreisProQm = 0;
}

SanZeileFlachdach CFlachdachSanDBDlg::FlachdachZeile() const
{
    if (!HatZeile() || Satz() == nullptr)
        return {};
    return static_cast<const XDBFlachdachSanSet&>(*Satz()).Zeile();
}

std::vector<double> CSanierungDBDlg::NimmZeile()
{
    const SanZeileOpaque zeile = SanierungsZeile(m_gruppe, *Satz());
    const Sanierungsorte orte{m_bInnen != 0, m_bAussen != 0, m_bZwischen != 0};
    // Example: the components allow only inside and the row is made only for outside. The first
    // call gives Keine, the second the row's own outside use, and the prices are those of that
    // use.
    std::int32_t verwendung = ErsteVerwendung(zeile, orte);
    if (verwendung == DSBauteilOpaque::Keine)
        verwendung = ErsteVerwendung(zeile, AlleSanierungsorte);
    SanPreis preis;
    // If the price can't be worked out, the prices last held in the members are returned
    // unchanged.
    if (BerechneSanPreis(zeile, SanPreisWeg::Auswahldialog, verwendung, preis)) {
        m_Preisfix = preis.Preisfix;
        m_PreisProQm = preis.PreisProQm;
    }
    // The thickness is multiplied by 100 for the column in cm, so 0.12 gives 12. The order matches
    // OpakSpalten.
    return {zeile.kWert, zeile.Dicke * 100, m_Preisfix, m_PreisProQm, zeile.Lebensdauer};
}

} // namespace zeva
