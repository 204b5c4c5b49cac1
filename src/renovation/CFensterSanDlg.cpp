/*
 * The "Fenster" page of the variant dialog lists the windows of the working copy and edits the
 * current window's measure for the dialog's variant. Picking a row makes it current;
 * ZeigeMassnahme copies its measure into the members and UpdateData(false) puts them into the
 * fields. OnAusDB applies a chosen database row to every selected window, and OnLoeschen copies
 * slot 0 over the variant's slot. OnNachDB reads the fields back with UpdateData(true), checks
 * them and offers them for saving to the database. The "own measure" check box keeps
 * ZeigeMassnahme from overwriting what the user types.
 */
#include "renovation/CFensterSanDlg.h"

#include "database/CDatenbankDialog.h"
#include "database/CSanierungSpeichernDlg.h"
#include "database/CFensterSanDBDlg.h"
#include "database/Bestandsdatenbank.h"
#include "database/XDBFensterSanSet.h"
#include "model/Grenzwerte.h"
#include "model/Haus.h"
#include "platform/Meldung.h"
#include "platform/SqlRecordset.h"
#include "renovation/COpakSanDlg.h"
#include "renovation/ManuelleSanierung.h"
#include "renovation/Seitenhilfen.h"
#include "renovation/Variantenrechnung.h"
#include "ui/SteuerelementId.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zeva {

CFensterSanDlg::CFensterSanDlg(Seitenbesitzer& besitzer) : CSanierungsSeite(besitzer)
{
    m_Liste = ErzeugeBauteilliste(this, 1231, QString::fromUtf8(UWertFenster));

    m_Gruppe = new QGroupBox(QStringLiteral("Sanierungsmaßnahme"), this);
    SetzeId(m_Gruppe, 1226);
    auto* raster = new QGridLayout(m_Gruppe);
    m_BezeichnungEdit = Massnahmenfeld(m_Gruppe, 1106);
    m_UGlasEdit = Massnahmenfeld(m_Gruppe, 1229);
    m_URahmenEdit = Massnahmenfeld(m_Gruppe, 1054);
    m_gWertEdit = Massnahmenfeld(m_Gruppe, 1075);
    m_RahmenanteilEdit = Massnahmenfeld(m_Gruppe, 1232);
    m_SockelpreisEdit = Massnahmenfeld(m_Gruppe, 1057);
    m_FlaechenpreisEdit = Massnahmenfeld(m_Gruppe, 1055);
    m_LebensdauerEdit = Massnahmenfeld(m_Gruppe, 1056);
    // Puts a caption, its field and a unit in three columns from spalte on; the two blocks of
    // three make the group six columns wide.
    auto zeile = [&](int r, int spalte, const char* text, QLineEdit* feld, const char* einheit) {
        auto* label = new QLabel(QString::fromUtf8(text), m_Gruppe);
        label->setBuddy(feld);
        raster->addWidget(label, r, spalte);
        raster->addWidget(feld, r, spalte + 1);
        raster->addWidget(new QLabel(QString::fromUtf8(einheit), m_Gruppe), r, spalte + 2);
    };
    raster->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), m_Gruppe), 0, 0);
    // The name spans the five columns to the right of its caption.
    raster->addWidget(m_BezeichnungEdit, 0, 1, 1, 5);
    zeile(1, 0, "U-Wert &Glas:", m_UGlasEdit, "W/m²K");
    zeile(2, 0, "U-Wert &Rahmen:", m_URahmenEdit, "W/m²K");
    zeile(3, 0, "g-&Wert:", m_gWertEdit, "%");
    zeile(4, 0, "Rahmenanteil:", m_RahmenanteilEdit, "%");
    zeile(1, 3, "Sockelpreis", m_SockelpreisEdit, "EUR");
    zeile(2, 3, "Flächenpreis:", m_FlaechenpreisEdit, "EUR/m²");
    zeile(3, 3, "Lebensdauer:", m_LebensdauerEdit, "a");
    m_Eigene = EigeneMassnahmeSchalter(m_Gruppe);
    raster->addWidget(m_Eigene, 5, 0, 1, 6);

    auto* knoepfe = new QHBoxLayout;
    m_LoeschenButton = Loeschknopf(this, knoepfe);
    OrdneMassnahmenseiteAn(this, m_Liste, m_Gruppe, knoepfe);

    connect(m_Liste, &QTreeWidget::currentItemChanged, this, [this] { OnListeGeaendert(); });
    connect(m_LoeschenButton, &QPushButton::clicked, this, [this] { OnLoeschen(); });
    connect(m_Eigene, &QCheckBox::toggled, this, [this] { OnEigeneMassnahme(); });
    // Until the user opens them for his own measure, the fields are read.
    SetzeFelderAktiv(true);
}

void CFensterSanDlg::SetzeFelderAktiv(bool aktiv)
{
    SetzeMassnahmenfelder({m_BezeichnungEdit, m_UGlasEdit, m_URahmenEdit, m_gWertEdit, m_RahmenanteilEdit,
                           m_SockelpreisEdit, m_FlaechenpreisEdit, m_LebensdauerEdit},
                          m_Eigene->isChecked(), aktiv);
}

void CFensterSanDlg::OnEigeneMassnahme()
{
    // The switch gets the page's field toggling and row display as callbacks, so it can refresh
    // the fields in either direction.
    WechsleEigeneMassnahme(
        m_Gruppe, m_Eigene->isChecked(), Anzahl(), m_BezeichnungEdit, [this](bool aktiv) { SetzeFelderAktiv(aktiv); },
        [this] { OnListeGeaendert(); });
}

void CFensterSanDlg::DoDataExchange(DatenAustausch& dx)
{
    dx.Text(m_BezeichnungEdit, m_Bezeichnung, 30);
    // U-values with the program's three decimals; an untouched field keeps the measure's own value.
    dx.GerundeteZahl(m_UGlasEdit, m_UGlas, UWertText(m_UGlas), 0, grenzen::MaxUWertFenster);
    dx.GerundeteZahl(m_URahmenEdit, m_URahmen, UWertText(m_URahmen), 0, grenzen::MaxUWertFenster);
    // The measure holds fractions and the fields hold percent, so the upper limit is 100 times
    // MaxAnteil.
    dx.Zahl(m_gWertEdit, m_gWertProzent, 0, 100 * grenzen::MaxAnteil);
    dx.Zahl(m_RahmenanteilEdit, m_RahmenanteilProzent, 0, 100 * grenzen::MaxAnteil);
    dx.Zahl(m_SockelpreisEdit, m_Sockelpreis, 0, grenzen::MaxPreis);
    dx.Zahl(m_FlaechenpreisEdit, m_Flaechenpreis, 0, grenzen::MaxPreis);
    dx.Zahl(m_LebensdauerEdit, m_Lebensdauer, 0, grenzen::MaxLebensdauerFenster);
}

int CFensterSanDlg::Anzahl() const
{
    return static_cast<int>(Arbeitshaus().m_aFenster.size());
}

// No bounds check here; Massnahme, ZeigeMassnahme and HatAuswahl check the index against Anzahl
// first.
DFenster& CFensterSanDlg::Fenster(int i) const
{
    return Arbeitshaus().m_aFenster[static_cast<std::size_t>(i)];
}

// Gives null for an index outside the windows; v picks the variant's slot of the window.
DSFenster* CFensterSanDlg::Massnahme(int i, int v) const
{
    if (i < 0 || i >= Anzahl())
        return nullptr;
    return MassnahmeSlot(Fenster(i), v);
}

void CFensterSanDlg::Initialisiere()
{
    m_nAktuell = 0;
    // -1: no database row has been browsed yet.
    m_nBrowse = -1;
}

void CFensterSanDlg::ZeigeZeile(int i)
{
    QTreeWidgetItem* eintrag = m_Liste->topLevelItem(i);
    // The list may hold more rows than the house has windows; those rows are left alone.
    if (eintrag == nullptr || i >= Anzahl())
        return;
    const auto texte = Fensterzeilentexte(i, Fenster(i), Massnahme(i, Variante()));
    for (int s = 0; s < 6; ++s)
        eintrag->setText(s, QString::fromStdString(texte[static_cast<std::size_t>(s)]));
}

void CFensterSanDlg::Aktualisiere()
{
    // When the fill reports true, the field group is refreshed for the current row.
    if (FuelleBauteilliste(m_Liste, Anzahl(), m_nAktuell, [this](int i) { ZeigeZeile(i); }))
        OnListeGeaendert();
}

void CFensterSanDlg::OnListeGeaendert()
{
    const int aktuell = m_Liste->indexOfTopLevelItem(m_Liste->currentItem());
    // With no current row, the previous window stays current.
    if (aktuell < 0)
        return;
    m_nAktuell = aktuell;
    ZeigeMassnahme();
    // The owner refreshes its database buttons for the new row.
    Besitzer().AktualisiereDBKnoepfe();
}

void CFensterSanDlg::ZeigeMassnahme()
{
    // The fields hold the user's own measure: the row changes nothing of
    // them.
    if (Anzahl() == 0 || m_nAktuell < 0 || m_nAktuell >= Anzahl() || m_Eigene->isChecked())
        return;
    m_Gruppe->setTitle(QStringLiteral("Sanierungsmaßnahme für Fenster Nr. ") + QString::number(m_nAktuell + 1));
    const DSFenster* m = Massnahme(m_nAktuell, Variante());
    if (m != nullptr && !m->Name.empty()) {
        m_Bezeichnung = m->Name;
        m_UGlas = m->kWertGlas;
        // Fractions become percent: a g-value of 0.58 shows as 58.
        m_gWertProzent = 100 * m->gWert;
        m_RahmenanteilProzent = 100 * m->Rahmenanteil;
        m_URahmen = m->kWertRahmen;
        m_Sockelpreis = m->Preisfix;
        m_Flaechenpreis = m->PreisProQm;
        m_Lebensdauer = m->Lebensdauer;
    } else {
        // An empty measure shows zeros.
        m_Bezeichnung.clear();
        m_UGlas = m_URahmen = m_gWertProzent = m_RahmenanteilProzent = 0;
        m_Sockelpreis = m_Flaechenpreis = m_Lebensdauer = 0;
    }
    UpdateData(false);
    // The fields are enabled only for a window whose Sanbar is non-zero.
    SetzeFelderAktiv(Fenster(m_nAktuell).Sanbar != 0);
}

bool CFensterSanDlg::HatAuswahl() const
{
    // The same range check as ZeigeMassnahme, so the buttons of the database offer nothing for a
    // missing row.
    if (Anzahl() == 0 || m_nAktuell < 0 || m_nAktuell >= Anzahl())
        return false;
    return Fenster(m_nAktuell).Sanbar != 0;
}

void CFensterSanDlg::OnAusDB()
{
    const std::vector<int> auswahl = AusgewaehlteZeilen(m_Liste);
    if (auswahl.empty()) {
        Meldung::Hinweis(QStringLiteral("Bitte die zu sanierenden Fenster bestimmen!"), Meldung::Symbol::Ausruf, this);
        return;
    }
    CFensterSanDBDlg dialog(this);
    dialog.m_nVariante = Variante();
    dialog.m_nAuswahl = m_nBrowse;
    // The row is applied only when the dialog was accepted and has a row.
    if (dialog.exec() == QDialog::Accepted && dialog.HatZeile()) {
        const SanZeileFenster zeile = dialog.Zeile();
        for (int i : auswahl) {
            DSFenster* m = Massnahme(i, Variante());
            if (m == nullptr)
                continue;
            // Each selected window gets the same row and prices; the frame flag of the dialog, an
            // int, is passed as a bool.
            WendeFensterauswahlAn(*m, zeile, dialog.m_Preisfix, dialog.m_PreisProQm, Fenster(i),
                                  dialog.m_bRahmenAustauschen != 0);
            ZeigeZeile(i);
        }
        ZeigeMassnahme();
    }
    // Remembered even after a cancel, so the next dialog opens where this one was left.
    m_nBrowse = dialog.GetAuswahl();
}

void CFensterSanDlg::OnLoeschen()
{
    for (int i : AusgewaehlteZeilen(m_Liste)) {
        DSFenster* m = Massnahme(i, Variante());
        // Slot 0 is the empty measure. For variant 0 both point to the same slot, and that row is
        // skipped rather than copied onto itself.
        const DSFenster* leer = Massnahme(i, 0);
        if (m == nullptr || leer == nullptr || m == leer)
            continue;
        m->Kopiere(*leer);
        ZeigeZeile(i);
    }
    ZeigeMassnahme();
}

void CFensterSanDlg::OnNachDB()
{
    // A field that cannot be read stops the save.
    if (!UpdateData(true))
        return;
    auto oops = [this](const char* text) {
        Meldung::Hinweis(QString::fromUtf8(text), Meldung::Symbol::Keins, this,
                         QString::fromUtf8(CSanierungSpeichernDlg::TitelPruefung));
    };
    // Only the first failed check is reported.
    if (m_Flaechenpreis == 0)
        return oops("Bitte einen Flächenpreis angeben!");
    if (m_Lebensdauer == 0)
        return oops("Bitte eine von 0 verschiedene Lebensdauer eingeben!");
    if (m_UGlas == 0)
        return oops("Der Glas U-Wert sollte von 0 verschieden sein!");
    if (m_gWertProzent == 0)
        return oops("Der gWert des Glases sollte von 0 verschieden sein!");

    CSanierungSpeichernDlg dialog(
        std::make_unique<XDBFensterSanSet>(nullptr), "FensterID", m_Bezeichnung,
        [this](const std::string&) {
            // The name passed in is not used; the columns come from the members read by
            // UpdateData. The g-value goes back as a fraction. Rahmenaustausch is 1 only when both
            // the frame U-value and the frame share are non-zero: 1.4 W/m²K with 30 % gives 1, and
            // a U-value of 0 gives 0.
            return CSanierungSpeichernDlg::Spalten{
                {"Lebensdauer", m_Lebensdauer},
                {"kWertGlas", m_UGlas},
                {"gWert", m_gWertProzent / 100},
                {"kWertRahmen", m_URahmen},
                {"Rahmenaustausch", m_URahmen != 0 && m_RahmenanteilProzent != 0 ? 1LL : 0LL},
                {"Zusatzkosten", m_Flaechenpreis},
                // The fixed price the user typed belongs to the measure.
                {"Zusatzkostenfix", m_Sockelpreis},
                {"Sowiesokosten", 0.0},
                {"Sowiesokostenfix", 0.0},
            };
        },
        {}, this);
    dialog.exec();
}

} // namespace zeva
