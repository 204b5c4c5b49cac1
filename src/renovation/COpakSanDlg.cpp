/*
 * Builds and drives the measure page that the flat-roof, pitched-roof, ceiling, wall and floor
 * pages share; an OpakeSeitenArt constant per group switches the Glaser check, the wall-only
 * behaviour and the texts. The constructor lays out the component list, the measure fields, the
 * use-place radio buttons and the buttons, and routes list changes to OnListeGeaendert. That
 * handler tracks the current row and calls ZeigeMassnahme, which loads the row's measure into the
 * member fields and writes them to the widgets through DoDataExchange. Measures change only in
 * OnAusDB, which applies a browse-dialog row to each selected component, and in OnLoeschen, which
 * copies slot 0 back; both recompute the condensation result, keep it through HalteTauwasser and
 * redraw the rows. OnNachDB reads the fields back, checks them and passes them to the storing
 * dialog.
 */
#include "renovation/COpakSanDlg.h"

#include "database/Bestandsdatenbank.h"
#include "database/CDatenbankDialog.h"
#include "database/CSanierungSpeichernDlg.h"
#include "database/Datenbankdateien.h"
#include "model/Grenzwerte.h"
#include "model/Haus.h"
#include "model/Zahlentext.h"
#include "platform/Meldung.h"
#include "platform/SqlDatabase.h"
#include "platform/SqlRecordset.h"
#include "renovation/Seitenhilfen.h"
#include "shell/CMainFrame.h"
#include "ui/SteuerelementId.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zeva {

namespace {

// The function-local static gives every page one shared display callback, created on first use. It
// starts empty, and OnGlaser calls it only once it has been set.
COpakSanDlg::GlaserAnzeige& Glaseranzeige()
{
    static COpakSanDlg::GlaserAnzeige anzeige;
    return anzeige;
}

// The two trailing flags are glaser and wand: the roofs get the Glaser check, the wall gets both,
// and ceiling and floor get neither.
const OpakeSeitenArt FlachdachArt{SanGruppe::Flachdach, "Flachdach", "Sanierungsmaßnahme für Flachdach Nr. ",
                                  "Bitte die zu sanierenden Flachdächer bestimmen!", true, false};
const OpakeSeitenArt SteildachArt{SanGruppe::Steildach, "Steildach", "Sanierungsmaßnahme für Steildach Nr. ",
                                  "Bitte die zu sanierenden Steildächer bestimmen!", true, false};
const OpakeSeitenArt DeckeArt{SanGruppe::Decke, "Decke", "Sanierungsmaßnahme für Decke Nr. ",
                              "Bitte die zu sanierenden Decken bestimmen!", false, false};
const OpakeSeitenArt WandArt{SanGruppe::Wand, "Wand", "Sanierungsmaßnahme für Wand Nr. ",
                             "Bitte die zu sanierenden Wände bestimmen!", true, true};
const OpakeSeitenArt BodenArt{SanGruppe::Boden, "Boden", "Sanierungsmaßnahme für Boden Nr. ",
                              "Bitte die zu sanierenden Böden bestimmen !", false, false};

// Maps a group to its browse dialog class; it returns null only for a value not named in the
// switch.
std::unique_ptr<CSanierungDBDlg> ErzeugeBrowseDialog(SanGruppe gruppe, QWidget* eltern)
{
    switch (gruppe) {
    case SanGruppe::Boden: return std::make_unique<CBodenSanDBDlg>(eltern);
    case SanGruppe::Decke: return std::make_unique<CDeckeSanDBDlg>(eltern);
    case SanGruppe::Flachdach: return std::make_unique<CFlachdachSanDBDlg>(eltern);
    case SanGruppe::Steildach: return std::make_unique<CSteildachSanDBDlg>(eltern);
    case SanGruppe::Wand: return std::make_unique<CWandSanDBDlg>(eltern);
    }
    return nullptr;
}


} // namespace

// Replaces the one callback that all pages use.
void COpakSanDlg::SetzeGlaserAnzeige(GlaserAnzeige anzeige)
{
    Glaseranzeige() = std::move(anzeige);
}

COpakSanDlg::COpakSanDlg(Seitenbesitzer& besitzer, const OpakeSeitenArt& art)
    : CSanierungsSeite(besitzer), m_art(art)
{
    m_Liste = ErzeugeBauteilliste(this, 1110, QString::fromUtf8(UWertNeueSchicht));

    m_Gruppe = new QGroupBox(QStringLiteral("Sanierungsmaßnahme"), this);
    SetzeId(m_Gruppe, 1226);
    auto* raster = new QGridLayout(m_Gruppe);
    m_BezeichnungEdit = Massnahmenfeld(m_Gruppe, 1164);
    m_UWertEdit = Massnahmenfeld(m_Gruppe, 1169);
    m_DickeEdit = Massnahmenfeld(m_Gruppe, 1166);
    m_MuEdit = Massnahmenfeld(m_Gruppe, 1057);
    m_FlaechenpreisEdit = Massnahmenfeld(m_Gruppe, 1160);
    m_LebensdauerEdit = Massnahmenfeld(m_Gruppe, 1161);
    // Puts a label, its field and an optional unit label into three adjacent columns from spalte
    // on. The second block starts at column 3, so both blocks share rows 1 and 2.
    auto zeile = [&](int r, int spalte, const char* text, QLineEdit* feld, const char* einheit) {
        raster->addWidget(new QLabel(QString::fromUtf8(text), m_Gruppe), r, spalte);
        raster->addWidget(feld, r, spalte + 1);
        if (einheit != nullptr)
            raster->addWidget(new QLabel(QString::fromUtf8(einheit), m_Gruppe), r, spalte + 2);
    };
    raster->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), m_Gruppe), 0, 0);
    // The name spans columns 1 to 6, across both blocks and the use-place column.
    raster->addWidget(m_BezeichnungEdit, 0, 1, 1, 6);
    zeile(1, 0, "U-Wert:", m_UWertEdit, "W/m²K");
    zeile(2, 0, "Dicke:", m_DickeEdit, "cm");
    zeile(3, 0, "µ - Wert:", m_MuEdit, nullptr);
    zeile(1, 3, "Flächenpreis:", m_FlaechenpreisEdit, "EUR/m²");
    zeile(2, 3, "Lebensdauer:", m_LebensdauerEdit, "a");

    auto* ort = new QGroupBox(QStringLiteral("Verwendungsort"), m_Gruppe);
    auto* ortLayout = new QVBoxLayout(ort);
    m_Innen = new QRadioButton(QStringLiteral("Innenbereich"), ort);
    m_Aussen = new QRadioButton(QStringLiteral("Aussenbereich"), ort);
    m_Zwischen = new QRadioButton(QStringLiteral("Zwischenbereich"), ort);
    SetzeId(m_Innen, 1216);
    SetzeId(m_Aussen, 1217);
    SetzeId(m_Zwischen, 1218);
    ortLayout->addWidget(m_Innen);
    ortLayout->addWidget(m_Aussen);
    ortLayout->addWidget(m_Zwischen);
    // The use-place box fills column 6 for rows 1 to 3, right of the second block's units in
    // column 5.
    raster->addWidget(ort, 1, 6, 3, 1);
    m_Eigene = EigeneMassnahmeSchalter(m_Gruppe);
    // The own-measure switch spans the whole width of row 4, under both blocks.
    raster->addWidget(m_Eigene, 4, 0, 1, 7);

    m_GlaserButton = new QPushButton(QStringLiteral("Glaser-Diagramm"), this);
    SetzeId(m_GlaserButton, 1121);
    m_GlaserUrteil = new QLabel(this);
    m_GlaserUrteil->setObjectName(QStringLiteral("GlaserUrteil"));
    // A verdict with a remark is longer than the row beside the button.
    m_GlaserUrteil->setWordWrap(true);
    // Two line heights leave room for a wrapped verdict, so the row keeps its height when the text
    // grows.
    m_GlaserUrteil->setMinimumHeight(2 * m_GlaserUrteil->fontMetrics().lineSpacing());
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_GlaserButton);
    // Stretch 1 lets the verdict take the width the button leaves.
    knoepfe->addWidget(m_GlaserUrteil, 1);
    m_LoeschenButton = Loeschknopf(this, knoepfe);
    OrdneMassnahmenseiteAn(this, m_Liste, m_Gruppe, knoepfe);

    // Current-row and selection changes both go to OnListeGeaendert, because the wall page reacts
    // to the size of the selection as well as to the current row.
    connect(m_Liste, &QTreeWidget::currentItemChanged, this, [this] { OnListeGeaendert(); });
    connect(m_Liste, &QTreeWidget::itemSelectionChanged, this, [this] { OnListeGeaendert(); });
    connect(m_LoeschenButton, &QPushButton::clicked, this, [this] { OnLoeschen(); });
    connect(m_GlaserButton, &QPushButton::clicked, this, [this] { OnGlaser(); });
    connect(m_Eigene, &QCheckBox::toggled, this, [this] { OnEigeneMassnahme(); });
    // Until the user opens them for his own measure, the fields are read.
    SetzeFelderAktiv(true);
}

// UpdateData(false) writes the members into the widgets; UpdateData(true) reads and checks them
// and can fail, as OnNachDB relies on.
void COpakSanDlg::DoDataExchange(DatenAustausch& dx)
{
    dx.Text(m_BezeichnungEdit, m_Bezeichnung);
    // U-values with the program's three decimals; an untouched field keeps the measure's own value.
    dx.GerundeteZahl(m_UWertEdit, m_UWert, UWertText(m_UWert));
    // A measure below 0 cm or 0 years would put a negative layer into the
    // Glaser build-up and lose its yearly cost: every page refuses both.
    dx.Zahl(m_DickeEdit, m_Dicke, 0, 100 * grenzen::MaxMassnahmendicke);
    // µ of a measure of several layers is their mean (Σ µ·d / Σ d): shown to
    // four digits, kept whole while the field is left as shown.
    std::string mu;
    // If formatting to four digits fails, the field shows empty text; the accepted range is 0 to
    // 1000000.
    dx.GerundeteZahl(m_MuEdit, m_Mu, FormatiereStellen(m_Mu, mu, 4) ? QString::fromStdString(mu) : QString(), 0,
                     1000000);
    dx.Zahl(m_FlaechenpreisEdit, m_Flaechenpreis, 0, grenzen::MaxPreis);
    // The lifetime has a lower bound of 0 only.
    dx.ZahlAb(m_LebensdauerEdit, m_Lebensdauer, 0);
    // Radio index 0 is inner, 1 is outer and 2 is in-between; ZeigeMassnahme and OnNachDB use the
    // same numbers.
    dx.Optionsgruppe({m_Innen, m_Aussen, m_Zwischen}, m_nVerwendungsort);
}

// Starts on the first row and forgets the browse position (-1). Pages without the Glaser check
// hide its button and verdict entirely, and the wall page starts with the inner use selected.
void COpakSanDlg::Initialisiere()
{
    m_nAktuell = 0;
    m_nBrowse = -1;
    if (m_art.glaser) {
        m_GlaserButton->setEnabled(Anzahl() > 0);
    } else {
        m_GlaserButton->hide();
        m_GlaserUrteil->hide();
    }
    if (m_art.wand)
        m_nVerwendungsort = 0;
    UpdateData(false);
}

// Fills the six columns of row i from the component's data, its measure in the current variant and
// the kept condensation result. A row index not yet in the list is skipped.
void COpakSanDlg::ZeigeZeile(int i)
{
    QTreeWidgetItem* eintrag = m_Liste->topLevelItem(i);
    if (eintrag == nullptr)
        return;
    const BauteilDaten d = Daten(i);
    const DSBauteilOpaque* m = Massnahme(i, Variante());
    const auto texte = Zeilentexte(i, d.kurzname, d.name, m, m_art.glaser, Tauwasserbefund(i));
    for (int s = 0; s < 6; ++s)
        eintrag->setText(s, QString::fromStdString(texte[static_cast<std::size_t>(s)]));
}

void COpakSanDlg::Aktualisiere()
{
    // Each row is drawn through ZeigeZeile; the fields are reloaded only when the fill helper
    // returns true.
    if (FuelleBauteilliste(m_Liste, Anzahl(), m_nAktuell, [this](int i) { ZeigeZeile(i); }))
        OnListeGeaendert();
}

void COpakSanDlg::SetzeFelderAktiv(bool aktiv)
{
    // The nine inputs change together, and the own-measure state goes to the helper along with
    // aktiv.
    SetzeMassnahmenfelder({m_BezeichnungEdit, m_UWertEdit, m_DickeEdit, m_MuEdit, m_FlaechenpreisEdit,
                           m_LebensdauerEdit, m_Innen, m_Aussen, m_Zwischen},
                          m_Eigene->isChecked(), aktiv);
}

void COpakSanDlg::OnEigeneMassnahme()
{
    WechsleEigeneMassnahme(
        m_Gruppe, m_Eigene->isChecked(), Anzahl(), m_BezeichnungEdit, [this](bool aktiv) { SetzeFelderAktiv(aktiv); },
        [this] { OnListeGeaendert(); });
}

void COpakSanDlg::OnListeGeaendert()
{
    const std::vector<int> auswahl = AusgewaehlteZeilen(m_Liste);
    // Several walls with the own measure switched on: there is no single component to check, so
    // the check is disabled and its verdict cleared.
    if (m_art.wand && auswahl.size() > 1 && m_Eigene->isChecked()) {
        // The user's own measure stays in the fields.
        m_GlaserButton->setEnabled(false);
        m_GlaserUrteil->clear();
        return;
    }
    // Example: with rows 0, 1 and 3 selected, the numbers 1, 2 and 4 go to Nummernfolge for the
    // caption.
    if (m_art.wand && auswahl.size() > 1) {
        // Several walls: no single measure to show; the caption names them
        // all, also where the selection has gaps.
        std::vector<int> nummern;
        for (int i : auswahl)
            nummern.push_back(i + 1);
        m_Gruppe->setTitle(QStringLiteral("Mehrere Wände (%1) ausgewählt, keine Detailausgabe möglich!")
                               .arg(QString::fromStdString(Nummernfolge(nummern))));
        m_Bezeichnung.clear();
        // The members are zeroed first so that UpdateData(false) empties the widgets before they
        // are disabled.
        m_UWert = m_Dicke = m_Mu = m_Flaechenpreis = m_Lebensdauer = 0;
        UpdateData(false);
        SetzeFelderAktiv(false);
        m_GlaserButton->setEnabled(false);
        m_GlaserUrteil->clear();
        return;
    }
    // Gives -1 when there is no current item; m_nAktuell and the fields then stay as they were.
    const int aktuell = m_Liste->indexOfTopLevelItem(m_Liste->currentItem());
    if (aktuell >= 0) {
        m_nAktuell = aktuell;
        ZeigeMassnahme();
        // HatAuswahl depends on the current row, so the owner's data-base buttons are refreshed
        // after it moves.
        Besitzer().AktualisiereDBKnoepfe();
    }
    if (m_art.glaser)
        m_GlaserButton->setEnabled(Anzahl() > 0);
}

void COpakSanDlg::ZeigeMassnahme()
{
    // Guards against an empty group or a stale index left after the list shrank.
    if (Anzahl() == 0 || m_nAktuell < 0 || m_nAktuell >= Anzahl())
        return;
    const BauteilDaten w = Daten(m_nAktuell);
    // The own measure's fields stay as the user typed them; only the verdict is recomputed for the
    // new row.
    if (m_Eigene->isChecked()) {
        // The fields hold the user's own measure: the row changes nothing
        // of them.
        if (m_art.glaser) {
            BerechneTauwasser(m_nAktuell, Variante());
            m_GlaserUrteil->setText(GlaserUrteilstext());
        }
        return;
    }
    m_Gruppe->setTitle(QString::fromUtf8(m_art.ueberschrift) + QString::number(m_nAktuell + 1));
    const DSBauteilOpaque* m = Massnahme(m_nAktuell, Variante());
    // A slot whose name is empty counts as no measure. The use place then follows the component's
    // allowed places, and the last allowed place wins in the order inner, outer, in-between: a
    // component that allows inner and outer gets 1 (outer).
    if (m != nullptr && !m->Name.empty()) {
        m_Bezeichnung = m->Name;
        // Measures keep their thickness in metres: 0.12 becomes 12 cm in the field.
        m_Dicke = 100 * m->Dicke;
        m_UWert = m->kWert;
        m_Flaechenpreis = m->PreisProQm;
        m_Lebensdauer = m->Lebensdauer;
        m_nVerwendungsort = m->Verwendung;
    } else {
        if (w.sanbarInnen != 0)
            m_nVerwendungsort = 0;
        if (w.sanbarAussen != 0)
            m_nVerwendungsort = 1;
        if (w.sanbarZwischen != 0)
            m_nVerwendungsort = 2;
        m_Bezeichnung.clear();
        m_Dicke = m_UWert = m_Flaechenpreis = m_Lebensdauer = 0;
    }
    // µ is taken from the slot's layer text even when the slot has no name; without a slot it is
    // 0.
    m_Mu = m != nullptr ? MuAusSchichten(m->Schichten) : 0;
    UpdateData(false);
    // The fields are enabled only when the component allows at least one place.
    SetzeFelderAktiv(HatSanbar(w));
    if (m_art.glaser) {
        BerechneTauwasser(m_nAktuell, Variante());
        m_GlaserUrteil->setText(GlaserUrteilstext());
    }
}

void COpakSanDlg::HalteTauwasser(int i, double ergebnis)
{
    // An out-of-range row is ignored.
    if (i < 0 || i >= Anzahl())
        return;
    // A filled slot keeps its own result. An empty slot must stay empty, so its result is kept on
    // the page instead.
    if (DSBauteilOpaque* m = Massnahme(i, Variante()); m != nullptr && !m->IstLeer()) {
        m->Tauwassermenge = ergebnis;
        return;
    }
    // The page vector grows lazily to the component count, with zeros for rows not yet checked.
    if (m_aBefundOhneMassnahme.size() < static_cast<std::size_t>(Anzahl()))
        m_aBefundOhneMassnahme.resize(static_cast<std::size_t>(Anzahl()), 0);
    m_aBefundOhneMassnahme[static_cast<std::size_t>(i)] = ergebnis;
}

double COpakSanDlg::Tauwasserbefund(int i)
{
    if (!m_art.glaser || i < 0 || i >= Anzahl())
        return 0;
    // A row beyond the vector's end reads 0, the same value as a row that was never checked.
    const double ohne = static_cast<std::size_t>(i) < m_aBefundOhneMassnahme.size()
                            ? m_aBefundOhneMassnahme[static_cast<std::size_t>(i)]
                            : 0;
    return zeva::Tauwasserbefund(Massnahme(i, Variante()), ohne);
}

// Builds the verdict, followed by the hint after a semicolon when there is one.
QString COpakSanDlg::GlaserUrteilstext() const
{
    QString text = QString::fromUtf8("Glaser: ") + QString::fromStdString(m_Glaser.Urteilstext());
    if (!m_Glaser.Hinweis().empty())
        text += QStringLiteral("; ") + QString::fromStdString(m_Glaser.Hinweis());
    return text;
}

// True only for a valid current row whose component allows at least one place.
bool COpakSanDlg::HatAuswahl() const
{
    if (Anzahl() == 0 || m_nAktuell < 0 || m_nAktuell >= Anzahl())
        return false;
    return HatSanbar(Daten(m_nAktuell));
}

void COpakSanDlg::OnAusDB()
{
    const std::vector<int> auswahl = AusgewaehlteZeilen(m_Liste);
    // Nothing selected: the group's request text is shown and the browse dialog is not opened.
    if (auswahl.empty()) {
        Meldung::Hinweis(QString::fromUtf8(m_art.keineAuswahl), Meldung::Symbol::Ausruf, this);
        return;
    }
    std::unique_ptr<CSanierungDBDlg> dialog = ErzeugeBrowseDialog(m_art.gruppe, this);
    // The place flags are OR-ed over the selection, so the dialog offers the rows for any place
    // that at least one selected component allows.
    for (int i : auswahl) {
        const BauteilDaten d = Daten(i);
        dialog->m_bInnen |= d.sanbarInnen != 0 ? 1 : 0;
        dialog->m_bAussen |= d.sanbarAussen != 0 ? 1 : 0;
        dialog->m_bZwischen |= d.sanbarZwischen != 0 ? 1 : 0;
    }
    // The dialog opens in the current variant, on the row last browsed on this page.
    dialog->m_nVariante = Variante();
    dialog->m_nAuswahl = m_nBrowse;
    if (dialog->exec() == QDialog::Accepted && dialog->HatZeile()) {
        const SanZeileOpaque zeile = dialog->Zeile();
        // A component's kind and renovation limits bind a measure chosen by
        // hand as they bind the optimiser's: it goes where they allow it,
        // used at the first of its places they allow; the others of the
        // selection keep theirs.
        std::vector<AbgelehnteMassnahme> abgelehnt;
        // Each selected component is placed on its own; one refusal does not stop the others.
        for (int i : auswahl) {
            DSBauteilOpaque* m = Massnahme(i, Variante());
            if (m == nullptr)
                continue;
            const Massnahmenort ort = Ort(i, *dialog);
            // A refused component is listed by its 1-based number with the reason, and its slot is
            // left unchanged.
            if (ort.Verwendung == DSBauteilOpaque::Keine) {
                abgelehnt.push_back({i + 1, ort.Hindernis});
                continue;
            }
            const BauteilDaten d = Daten(i);
            // The chosen row is fitted to this component's area, layer and build-up; the wall flag
            // goes along.
            WendeAuswahlAn(*m, zeile, ort.Verwendung, d.flaeche, d.schicht, *d.schichten, m_art.wand);
            // The row's mark says what the check finds for the measure it
            // now carries, not for the build-up or measure it had before.
            if (m_art.glaser)
                HalteTauwasser(i, BerechneTauwasser(i, Variante()));
            ZeigeZeile(i);
        }
        if (m_art.glaser)
            Besitzer().ZeigeTauwassermarken();
        ZeigeMassnahme();
        if (!abgelehnt.empty())
            Meldung::Hinweis(QString::fromStdString(Ablehnungstext(zeile.Name, m_art.wort, abgelehnt)),
                             Meldung::Symbol::Ausruf, this);
    }
    // The browse position is kept even when the dialog was cancelled.
    m_nBrowse = dialog->GetAuswahl();
}

// Slot 0 of each component serves as the empty pattern: copying it into the variant's slot removes
// the measure.
void COpakSanDlg::OnLoeschen()
{
    for (int i : AusgewaehlteZeilen(m_Liste)) {
        DSBauteilOpaque* m = Massnahme(i, Variante());
        const DSBauteilOpaque* leer = Massnahme(i, 0);
        // Skipped when a slot is missing, or when the variant is 0 itself, since m and leer are
        // then the same slot.
        if (m == nullptr || leer == nullptr || m == leer)
            continue;
        m->Kopiere(*leer);
        // The row stands for the component's own build-up again.
        if (m_art.glaser)
            HalteTauwasser(i, BerechneTauwasser(i, Variante()));
        ZeigeZeile(i);
    }
    if (m_art.glaser)
        Besitzer().ZeigeTauwassermarken();
    ZeigeMassnahme();
}

// Only walls are checked; every other page passes.
bool COpakSanDlg::PruefeSeite()
{
    if (!m_art.wand)
        return true;
    for (int i = 0; i < Anzahl(); ++i) {
        const BauteilDaten w = Daten(i);
        const DSBauteilOpaque* m = Massnahme(i, Variante());
        // Only walls whose measure is used in-between and that have a layer set (schicht not 0)
        // are compared.
        if (m == nullptr || m->Verwendung != DSBauteilOpaque::Zwischen || w.schicht == 0)
            continue;
        const double luft = Luftschichtdicke(*w.schichten);
        // Air layer and measure thickness are compared in metres within 0.001. For example, 0.04
        // against 0.05 differs by 0.01 and raises the question; answering No, the default, makes
        // the page fail its check.
        if (std::fabs(luft - m->Dicke) > 0.001) {
            const QString frage = QStringLiteral("Die Dicke der Luftschicht(en) in ") + QString::fromUtf8(m_art.wort) +
                                  QStringLiteral(" Nr. ") + QString::number(i + 1) +
                                  QStringLiteral(" stimmt nicht mit der Dicke der Zwischenraumdämmung überein. "
                                                 "Trotzdem fortsetzen?");
            if (!Meldung::Frage(frage, QMessageBox::No, Meldung::Symbol::Vorgabe, this))
                return false;
        }
    }
    return true;
}

void COpakSanDlg::OnGlaser()
{
    // Acts only on Glaser pages with a valid current row.
    if (!m_art.glaser || m_nAktuell < 0 || m_nAktuell >= Anzahl())
        return;
    // The check runs again and its result is kept before the row, the tab marks and the verdict
    // are redrawn.
    HalteTauwasser(m_nAktuell, BerechneTauwasser(m_nAktuell, Variante()));
    ZeigeZeile(m_nAktuell);
    Besitzer().ZeigeTauwassermarken();
    m_GlaserUrteil->setText(GlaserUrteilstext());
    // The diagram opens only if a display callback was set; it gets the page's CGlaser and the
    // main frame as parent.
    if (Glaseranzeige())
        Glaseranzeige()(m_Glaser, &Besitzer().Rahmen());
}

void COpakSanDlg::OnNachDB()
{
    // The fields are read and range-checked first; a failed read stops here.
    if (!UpdateData(true))
        return;
    auto oops = [this](const char* text) {
        Meldung::Hinweis(QString::fromUtf8(text), Meldung::Symbol::Keins, this,
                         QString::fromUtf8(CSanierungSpeichernDlg::TitelPruefung));
    };
    const SanGruppe gruppe = m_art.gruppe;
    // A throw-away set gives the table name for the U-value range lookup; the dialog gets a new
    // set of its own.
    const std::string tabelle = ErzeugeSanierungsSet(gruppe, nullptr)->Table();
    // The checks run in a fixed order, and the first that fails shows its message and ends the
    // method.
    if (m_Dicke == 0)
        return oops("Bitte eine von 0 verschiedene Dicke eingeben!");
    if (m_Flaechenpreis == 0)
        return oops("Bitte einen Flächenpreis angeben!");
    if (m_Lebensdauer == 0)
        return oops("Bitte eine von 0 verschiedene Lebensdauer eingeben!");
    if (m_Mu == 0)
        return oops("µ sollte von 0 verschieden sein!");
    // The bound is the measure table's own range, which the check of the
    // user's copy holds every stored U-value to.
    if (!Zulaessig(SanierungsdatenbankDatei, tabelle, "kWert", m_UWert))
        return oops("Bitte einen U-Wert größer 0 eingeben!");

    // The user names the measure in the storing dialog; its layer is named
    // after it, and the layers' text keeps '/' and ';' as separators.
    CSanierungSpeichernDlg dialog(
        ErzeugeSanierungsSet(gruppe, nullptr), "ID", m_Bezeichnung,
        [this](const std::string& name) {
            // Builds the record's columns once the user has named the measure in the storing
            // dialog.
            CSanierungSpeichernDlg::Spalten s;
            // The three use flags are written only for a chosen place; with -1, the columns are
            // left out.
            if (m_nVerwendungsort >= 0 && m_nVerwendungsort <= 2) {
                s.emplace_back("Innen", m_nVerwendungsort == 0 ? 1LL : 0LL);
                s.emplace_back("Zwischen", m_nVerwendungsort == 2 ? 1LL : 0LL);
                s.emplace_back("Aussen", m_nVerwendungsort == 1 ? 1LL : 0LL);
            }
            s.emplace_back("Schichten", EigeneSchichten(name, m_nVerwendungsort, m_Dicke, m_UWert, m_Mu));
            s.emplace_back("kWert", m_UWert);
            // Turns the field's cm back into the metres that measures keep: 12 cm becomes 0.12.
            s.emplace_back("Dicke", m_Dicke * 0.01);
            s.emplace_back("Lebensdauer", m_Lebensdauer);
            // The fixed cost parts and the anyway costs are zero; the whole price per m² goes into
            // Zusatzkosten.
            s.emplace_back("Sowiesokostenfix", 0.0);
            s.emplace_back("Sowiesokosten", 0.0);
            s.emplace_back("Zusatzkostenfix", 0.0);
            s.emplace_back("Zusatzkosten", m_Flaechenpreis);
            return s;
        },
        [](const std::string& name) -> const char* {
            // Returns the refusal text for a name containing '/' or ';', otherwise null to accept
            // it.
            return name.find_first_of("/;") != std::string::npos ? "Die Bezeichnung darf kein '/' oder ';' enthalten!"
                                                                : nullptr;
        },
        this);
    dialog.exec();
}

// The five pages differ only in the component type and their OpakeSeitenArt constant.
CFlachdachSanDlg::CFlachdachSanDlg(Seitenbesitzer& besitzer) : COpakSanSeite(besitzer, FlachdachArt) {}
CSteildachSanDlg::CSteildachSanDlg(Seitenbesitzer& besitzer) : COpakSanSeite(besitzer, SteildachArt) {}
CDeckeSanDlg::CDeckeSanDlg(Seitenbesitzer& besitzer) : COpakSanSeite(besitzer, DeckeArt) {}
CWandSanDlg::CWandSanDlg(Seitenbesitzer& besitzer) : COpakSanSeite(besitzer, WandArt) {}
CBodenSanDlg::CBodenSanDlg(Seitenbesitzer& besitzer) : COpakSanSeite(besitzer, BodenArt) {}

} // namespace zeva
