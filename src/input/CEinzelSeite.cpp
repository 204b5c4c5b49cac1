/*
 * Builds the single-record input pages of the step sequence: one page each for wall, window, steep
 * roof, flat roof, ceiling and floor, each editing the house's default record of that kind.
 * CEinzelSeite lays out the fields from an Einzelseitenart entry and runs the common flow, while
 * COpakEinzelSeite<T> and Fenster_einzel supply the record and map its members to the fields.
 * OnInitDialog calls WaehleBauteil to point m_pBauteil at the record and then ZeigeSeite, which
 * reads the record into the members and fields. UebernehmeSeite goes the other way through
 * SchreibeBauteil, and UebernimmSeite then runs PruefeEingabe before the step may go on. A page
 * whose record has no name opens the database by itself with m_bAutoDB set.
 */
#include "input/CEinzelSeite.h"

#include "database/CBauteilSpeichernDlg.h"
#include "database/CBestandDBDlg.h"
#include "database/CFensterBestandDBDlg.h"
#include "input/CFensterDetailsDlg.h"
#include "input/CSchichtDetailsDlg.h"
#include "model/Grenzwerte.h"
#include "model/Haus.h"
#include "model/Waermeverlust.h"
#include "platform/Meldung.h"
#include "shell/CMainFrame.h"
#include "shell/CZEVADoc.h"
#include "ui/SteuerelementId.h"
#include "ui/WarteCursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <type_traits>

namespace zeva {

namespace {

using Reihenfolge = Einzelseitenart::Reihenfolge;

// The table of the six pages.
constexpr Einzelseitenart SeiteWand{"Eingabe Wand", true, 1291, "Wand  \ngegen...", false, 1289, 1281, 1282,
                                    "<< &Zurück", 1283, 1285, 1284, 1051, 1, Reihenfolge::FlaecheNameKommentar,
                                    true, false};
// Each entry is filled in Einzelseitenart's member order. SeitenartVon picks the entry for a
// component type, and Fenster_einzel passes the window entry directly.
constexpr Einzelseitenart SeiteFenster{"Eingabe Fenster", false, 0, "", false, 1287, 1281, 1282, "<< &Zurück",
                                       1283, 1288, 1284, 1106, 1, Reihenfolge::FlaecheNameKommentar, false, true};
constexpr Einzelseitenart SeiteSteildach{"Eingabe Steildach", true, 0, "", false, 1289, 1281, 1282, "<< &Zurück",
                                         1283, 1285, 1284, 1051, 1, Reihenfolge::KommentarFlaecheName, true, false};
constexpr Einzelseitenart SeiteFlachdach{"Eingabe Flachdach", true, 0, "", false, 1292, 1281, 1282, "<< &Zurück",
                                         1283, 1285, 1284, 1051, 0, Reihenfolge::NameFlaecheKommentar, true, false};
constexpr Einzelseitenart SeiteDecke{"Eingabe Decke", true, 1281, "Decke  \ngegen...", true, 1282, 1283, 1284,
                                     "<< &Zurück", 1285, 1286, 1287, 1051, 1, Reihenfolge::FlaecheNameKommentar,
                                     true, false};
constexpr Einzelseitenart SeiteBoden{"Eingabe Boden", true, 1284, "Boden  \ngegen...", false, 1283, 1281, 1282,
                                     "<< &Zurück", 1285, 1286, 1287, 1051, 1, Reihenfolge::FlaecheNameKommentar,
                                     true, false};

// Any type not matched falls through to the floor entry. The result refers to a namespace-scope
// constant, so it outlives every page.
template <class T>
constexpr const Einzelseitenart& SeitenartVon()
{
    if constexpr (std::is_same_v<T, DWand>)
        return SeiteWand;
    else if constexpr (std::is_same_v<T, DSteildach>)
        return SeiteSteildach;
    else if constexpr (std::is_same_v<T, DFlachdach>)
        return SeiteFlachdach;
    else if constexpr (std::is_same_v<T, DDecke>)
        return SeiteDecke;
    else
        return SeiteBoden;
}

// Returns a reference into the house, so the page edits the house's own default record rather than
// a copy.
template <class T>
T& DefaultBauteil(Haus& h)
{
    if constexpr (std::is_same_v<T, DWand>)
        return h.m_defaultWand;
    else if constexpr (std::is_same_v<T, DSteildach>)
        return h.m_defaultSteildach;
    else if constexpr (std::is_same_v<T, DFlachdach>)
        return h.m_defaultFlachdach;
    else if constexpr (std::is_same_v<T, DDecke>)
        return h.m_defaultDecke;
    else
        return h.m_defaultBoden;
}

// U-values a page accepts: above 0 and below 6 W/m²K.
bool ZulaessigerUWert(double u)
{
    // Both limits are excluded: 0 and 6 are refused, while 5.99 passes.
    return u > 0 && u < 6;
}

} // namespace

// ----- the common page -------------------------------------------------------------

QStringList CEinzelSeite::Angrenzungen()
{
    // The list index is what the page stores as Zone, so this order is the zone numbering on pages
    // that use this list.
    return {QStringLiteral("Außenluft"),       QStringLiteral("beheizt"),         QStringLiteral("Erdreich"),
            QStringLiteral("unbeheizt + 2°C"), QStringLiteral("unbeheizt + 4°C"), QStringLiteral("unbeheizt + 6°C"),
            QStringLiteral("unbeheizt + 8°C")};
}

// The ceiling list is shorter. Because the stored Zone is the plain list index, index 0 means
// "beheizt" here but "Außenluft" in Angrenzungen.
QStringList CEinzelSeite::Deckenangrenzungen()
{
    return {QStringLiteral("beheizt"), QStringLiteral("unbeheizt + 2°C"), QStringLiteral("unbeheizt + 4°C"),
            QStringLiteral("unbeheizt + 6°C"), QStringLiteral("unbeheizt + 8°C")};
}

// Builds a grid with the column heads in row 0 and the fields in row 1, adding columns left to
// right and counting them in m_nSpalten. The border, frame share and orientation columns appear
// only when the entry asks for them.
CEinzelSeite::CEinzelSeite(CMainFrame& rahmen, const Einzelseitenart& art) : CSchrittseite(rahmen), m_art(art)
{
    setWindowTitle(QString::fromUtf8(art.titel));

    auto* gruppe = new QGroupBox(this);
    m_Felder = new QGridLayout(gruppe);
    m_NameEdit = ErzeugeMitId<QLineEdit>(gruppe, art.nameId);
    m_FlaecheEdit = ErzeugeMitId<QLineEdit>(gruppe, 1128);
    // The area is shown but cannot be edited on this page.
    m_FlaecheEdit->setEnabled(false);
    m_FlaecheEdit->setAlignment(Qt::AlignRight);
    // Wide enough for eight digits plus a margin; the frame share and orientation fields copy this
    // width.
    m_FlaecheEdit->setMaximumWidth(m_FlaecheEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    m_KommentarEdit = ErzeugeMitId<QPlainTextEdit>(gruppe, 1124);
    // Tab moves focus out of the comment box instead of inserting a tab; the box is four text
    // lines high.
    m_KommentarEdit->setTabChangesFocus(true);
    m_KommentarEdit->setFixedHeight(m_KommentarEdit->fontMetrics().lineSpacing() * 4 + 12);
    m_NameEdit->setMinimumWidth(
        m_NameEdit->fontMetrics().horizontalAdvance(QStringLiteral("Hohlblockmauerwerk 30 cm")) + 24);

    FuegeSpalteHinzu(QStringLiteral("Bezeichnung"), m_NameEdit, 2);
    FuegeSpalteHinzu(QStringLiteral("Fläche\n[m²]"), m_FlaecheEdit);
    if (art.gegenId != 0) {
        m_GegenCombo = ErzeugeMitId<QComboBox>(gruppe, art.gegenId);
        m_GegenCombo->addItems(art.deckenliste ? Deckenangrenzungen() : Angrenzungen());
        m_GegenText = ErzeugeMitId<QLabel>(gruppe, 1263);
        m_GegenText->setText(QString::fromUtf8(art.gegenText));
        // The border column is added by hand rather than through FuegeSpalteHinzu, so it gets no
        // buddy and no stretch of its own.
        m_Felder->addWidget(m_GegenText, 0, m_nSpalten, Qt::AlignBottom);
        m_Felder->addWidget(m_GegenCombo, 1, m_nSpalten++, Qt::AlignTop);
        connect(m_GegenCombo, &QComboBox::activated, this, [this](int index) { OnSelchangeGegen(index); });
    }
    if (art.fenster) {
        m_RahmenanteilEdit = ErzeugeMitId<QLineEdit>(gruppe, 1285);
        m_RahmenanteilEdit->setAlignment(Qt::AlignRight);
        m_RahmenanteilEdit->setMaximumWidth(m_FlaecheEdit->maximumWidth());
        // The page neither shows nor changes the orientation.
        auto* orientierung = ErzeugeMitId<QLineEdit>(gruppe, 1286);
        orientierung->setEnabled(false);
        orientierung->setMaximumWidth(m_FlaecheEdit->maximumWidth());
        FuegeSpalteHinzu(QStringLiteral("Rahmen-\nanteil [%]"), m_RahmenanteilEdit);
        FuegeSpalteHinzu(QStringLiteral("Orientierung"), orientierung);
    }
    FuegeSpalteHinzu(QStringLiteral("Kommentar"), m_KommentarEdit, 3);

    m_Details = Knopf(QStringLiteral("De&tails..."), art.detailsId);
    m_AusDB = Knopf(QStringLiteral("Aus &DB..."), 1118);
    m_NachDB = Knopf(QStringLiteral("&Nach DB..."), 1119);
    // When the entry has no Nach DB, the button is shown disabled and is never connected.
    m_NachDB->setEnabled(art.nachDB);
    // The step bar's ids and back label come from the entry; only its back button is connected
    // here.
    const Schrittleiste leiste = ErzeugeSchrittleiste(art.weiterId, art.zurueckId, QString::fromUtf8(art.zurueckText),
                                                      art.vorherId, art.istId, art.nachId);

    auto* datenbank = new QHBoxLayout;
    datenbank->addWidget(m_AusDB);
    datenbank->addWidget(m_NachDB);
    datenbank->addStretch();
    datenbank->addWidget(m_Details);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    haupt->addLayout(datenbank);
    haupt->addStretch(1);
    haupt->addLayout(leiste.zeile);
    setMinimumSize(680, 320);

    connect(leiste.zurueck, &QPushButton::clicked, this, [this] { OnZurueck(); });
    connect(m_AusDB, &QPushButton::clicked, this, [this] { OnAusDB(); });
    connect(m_Details, &QPushButton::clicked, this, [this] { OnDetails(); });
    if (art.nachDB)
        connect(m_NachDB, &QPushButton::clicked, this, [this] { OnNachDB(); });
}

// Puts a head label in row 0 and the field in row 1 of the next free column, then advances
// m_nSpalten; streckung sets the column's share of spare width (2 for the name, 3 for the
// comment).
void CEinzelSeite::FuegeSpalteHinzu(const QString& kopf, QWidget* feld, int streckung)
{
    auto* kopfText = new QLabel(kopf, feld->parentWidget());
    // The column's head names its field, also in a message about it.
    kopfText->setBuddy(feld);
    m_Felder->addWidget(kopfText, 0, m_nSpalten, Qt::AlignBottom);
    m_Felder->addWidget(feld, 1, m_nSpalten, Qt::AlignTop);
    m_Felder->setColumnStretch(m_nSpalten, streckung);
    ++m_nSpalten;
}

// WaehleBauteil must run first, since ZeigeSeite reads through m_pBauteil. A record without a name
// makes the page open the database at once; m_bAutoDB is cleared afterwards in either case, so
// later clicks count as the user's.
bool CEinzelSeite::OnInitDialog()
{
    if (m_art.titelSetzen)
        setWindowTitle(QString::fromUtf8(m_art.titel));
    if (m_GegenText != nullptr)
        m_GegenText->setText(QString::fromUtf8(m_art.gegenText));
    WaehleBauteil();
    ZeigeSeite();
    if (NameLeer()) {
        m_bAutoDB = true;
        OnAusDB();
    }
    m_bAutoDB = false;
    return true;
}

// The exchange order comes from the entry's reihenfolge. Only FlaecheNameKommentar exchanges the
// extra fields, and that is the order the window entry uses for its frame share.
void CEinzelSeite::DoDataExchange(DatenAustausch& dx)
{
    // A name is kept whole, as the project document and the reports hold
    // it: a field that stopped taking what is typed would cut it unseen.
    const auto name = [&] { dx.Text(m_NameEdit, m_strName); };
    const auto flaeche = [&] { dx.Zahl(m_FlaecheEdit, m_dFlaeche); };
    const auto kommentar = [&] { dx.Text(m_KommentarEdit, m_strKommentar, MaxKommentar); };
    switch (m_art.reihenfolge) {
    case Reihenfolge::FlaecheNameKommentar:
        flaeche();
        name();
        TauscheZusatzfelder(dx);
        kommentar();
        break;
    case Reihenfolge::KommentarFlaecheName:
        kommentar();
        flaeche();
        name();
        break;
    case Reihenfolge::NameFlaecheKommentar:
        name();
        flaeche();
        kommentar();
        break;
    }
}

void CEinzelSeite::ZeigeSeite()
{
    LiesBauteil();
    // A zone outside the list shows no selection (-1) rather than a wrong entry; for example, 6 is
    // outside the five-entry ceiling list.
    if (m_GegenCombo != nullptr)
        m_GegenCombo->setCurrentIndex(m_nZone >= 0 && m_nZone < m_GegenCombo->count() ? m_nZone : -1);
    UpdateData(false);
    MerkeEingaben();
}

// Reads the fields into the members and writes them into the record. If UpdateData(true) refuses,
// the record is untouched and false is returned.
bool CEinzelSeite::UebernehmeSeite()
{
    if (!UpdateData(true))
        return false;
    // A list without a selection keeps the record's border kind.
    if (m_GegenCombo != nullptr && m_GegenCombo->currentIndex() >= 0)
        m_nZone = m_GegenCombo->currentIndex();
    SchreibeBauteil();
    return true;
}

// There are three outcomes: Abgelehnt when the fields cannot be read, Bleibt after a note when the
// record fails PruefeEingabe, and Uebernommen after the document is marked changed.
CSchrittseite::Uebernahme CEinzelSeite::UebernimmSeite()
{
    if (!UebernehmeSeite())
        return Uebernahme::Abgelehnt;
    // The fields are the record's now, also when its checks keep the step.
    if (!PruefeEingabe()) {
        Meldung::Hinweis(QString::fromUtf8(TextUnzulaessig), Meldung::Symbol::Keins, this);
        return Uebernahme::Bleibt;
    }
    Dokument().SetModifiedFlag();
    return Uebernahme::Uebernommen;
}

void CEinzelSeite::OnZurueck()
{
    // Going back does not run PruefeEingabe, so an incomplete record does not block the way back.
    if (UebernehmeSeite())
        Rahmen().VorherigerSchritt();
}

void CEinzelSeite::MarkiereGeaendert()
{
    // The default type a new house takes when the page first shows is part
    // of making the project, not a change of the user's.
    if (!m_bAutoDB)
        Dokument().SetModifiedFlag();
}

// The new border kind reaches the record at once, not only when the page is left.
void CEinzelSeite::OnSelchangeGegen(int index)
{
    m_nZone = index;
    SchreibeZone();
}

// ----- the opaque pages ----------------------------------------------------------

template <class T>
COpakEinzelSeite<T>::COpakEinzelSeite(CMainFrame& rahmen) : CEinzelSeite(rahmen, SeitenartVon<T>())
{
}

template <class T>
void COpakEinzelSeite<T>::WaehleBauteil()
{
    // Points at the house's default record of kind T; every later read and write goes through this
    // pointer.
    m_pBauteil = &DefaultBauteil<T>(HausRef());
}

template <class T>
void COpakEinzelSeite<T>::LiesBauteil()
{
    m_strName = m_pBauteil->Name;
    m_dFlaeche = m_pBauteil->Flaeche;
    m_strKommentar = m_pBauteil->Kommentar;
    // Kinds without a zone leave m_nZone as it is. Pages without a border list get -1, which
    // SchreibeZone then ignores.
    if constexpr (T::HatZone)
        m_nZone = Art().gegenId != 0 ? m_pBauteil->Zone : -1;
}

template <class T>
void COpakEinzelSeite<T>::SchreibeBauteil()
{
    // All writes go through Aendere. Nummer comes from the entry rather than from the fields, and
    // SchreibeZone runs inside the same change.
    Aendere(*m_pBauteil, [this](T& b) {
        b.Nummer = Art().nummer;
        b.Name = m_strName;
        b.Flaeche = m_dFlaeche;
        b.Kommentar = m_strKommentar;
        SchreibeZone();
    });
}

template <class T>
void COpakEinzelSeite<T>::SchreibeZone()
{
    if constexpr (T::HatZone) {
        // -1, which stands for no list or no selection, leaves the record's zone unchanged.
        if (Art().gegenId != 0 && m_nZone >= 0)
            Aendere(*m_pBauteil, [this](T& b) { b.Zone = m_nZone; });
    }
}

template <class T>
bool COpakEinzelSeite<T>::PruefeEingabe() const
{
    // Checks the record after SchreibeBauteil, not the fields: its U-value must lie in range and
    // its name must not be empty.
    return ZulaessigerUWert(m_pBauteil->UWert()) && !m_pBauteil->Name.empty();
}

template <class T>
void COpakEinzelSeite<T>::PruefeLuftschicht(T& bauteil)
{
    // Records whose Schicht is 0 are left as they are.
    if (bauteil.Schicht == 0)
        return;
    bool luftschicht = false;
    for (const DSchicht& s : bauteil.m_Schichtaufbau)
        luftschicht = luftschicht || s.Name == "Luftschicht";
    // SanbarZwischen stays 1 only if it was already set and some layer is named "Luftschicht"; it
    // is never switched on here. Example: set with no air layer gives 0, and unset with an air
    // layer also gives 0.
    bauteil.SanbarZwischen = bauteil.SanbarZwischen != 0 && luftschicht ? 1 : 0;
}

template <class T>
void COpakEinzelSeite<T>::OnAusDB()
{
    // The wait cursor and the dialog are created before the page is taken over; if taking it over
    // fails, the dialog is never opened.
    WarteCursor warten;
    CBauteilBestandDBDlg<T> dlg(HausRef().Baujahr, this);
    if (!UebernehmeSeite())
        return;
    dlg.m_Bauteil = *m_pBauteil;
    // The dialog is told whether this is the automatic first run of a nameless record.
    dlg.m_bSofortUebernehmen = m_bAutoDB;
    if (dlg.exec() != QDialog::Accepted)
        return;
    AusDBKnopf()->setFocus();
    // The database record replaces the whole default record, then the air-layer rule is applied to
    // it inside the same change.
    Aendere(*m_pBauteil, [&](T& b) {
        b = dlg.m_Bauteil;
        PruefeLuftschicht(b);
        // A new house's floor starts with what the basement allows below
        // it; later the basement changes that only when it changes itself
        // (Haus::SetzeKeller), so a place the user chose in the details
        // stays.
        if constexpr (std::is_same_v<T, DBoden>) {
            const Haus& h = HausRef();
            if (m_bAutoDB)
                b.SanbarAussen = KellerLaesstArbeitVonUntenZu(h.KellerBeheizt != 0, h.Kellerhoehe) ? 1 : 0;
        }
    });
    // Redraws the fields from the changed record.
    ZeigeSeite();
}

template <class T>
void COpakEinzelSeite<T>::OnNachDB()
{
    WarteCursor warten;
    CBauteilSpeichernDlg<T> dlg(this);
    if (!UebernehmeSeite())
        return;
    dlg.m_Bauteil = *m_pBauteil;
    dlg.exec();
}

template <class T>
void COpakEinzelSeite<T>::OnDetails()
{
    if (!UebernehmeSeite())
        return;
    const auto oeffne = [this](CBauteilDetailsDlg<T>& dlg) {
        dlg.m_Bauteil = *m_pBauteil;
        // EinzelModus 1 marks a single page's record; the record changes only when the dialog is
        // accepted.
        dlg.EinzelModus = 1;
        if (dlg.exec() == QDialog::Accepted) {
            Aendere(*m_pBauteil, [&dlg](T& b) { b = dlg.m_Bauteil; });
            ZeigeSeite();
        }
    };
    // Floors need the basement's heating flag and height for their details dialog.
    if constexpr (std::is_same_v<T, DBoden>) {
        const Haus& h = HausRef();
        CBauteilDetailsDlg<T> dlg(h.KellerBeheizt, h.Kellerhoehe, this);
        oeffne(dlg);
    } else {
        CBauteilDetailsDlg<T> dlg(this);
        oeffne(dlg);
    }
}

// Explicit instantiations of the five opaque kinds, whose member definitions live only in this
// file.
template class COpakEinzelSeite<DWand>;
template class COpakEinzelSeite<DSteildach>;
template class COpakEinzelSeite<DFlachdach>;
template class COpakEinzelSeite<DDecke>;
template class COpakEinzelSeite<DBoden>;

// ----- the window page -----------------------------------------------------------------

Fenster_einzel::Fenster_einzel(CMainFrame& rahmen) : CEinzelSeite(rahmen, SeiteFenster) {}

void Fenster_einzel::WaehleBauteil()
{
    // The window page edits the house's default window.
    m_pBauteil = &HausRef().m_defaultFenster;
}

void Fenster_einzel::LiesBauteil()
{
    // The page's name field maps to the glass name; the frame name is only checked, never edited
    // here.
    m_strName = m_pBauteil->NameGlas;
    m_dFlaeche = m_pBauteil->Flaeche;
    m_strKommentar = m_pBauteil->Kommentar;
    // The record keeps the frame share as a fraction and the page shows it in percent: 0.3 is
    // shown as 30.
    m_dRahmenanteil = m_pBauteil->Rahmenanteil * 100;
}

void Fenster_einzel::SchreibeBauteil()
{
    Aendere(*m_pBauteil, [this](DFenster& f) {
        f.Nummer = Art().nummer;
        f.NameGlas = m_strName;
        f.Flaeche = m_dFlaeche;
        f.Kommentar = m_strKommentar;
        // The reverse conversion: 30 typed becomes 0.3 in the record.
        f.Rahmenanteil = m_dRahmenanteil * 0.01;
    });
}

void Fenster_einzel::TauscheZusatzfelder(DatenAustausch& dx)
{
    // Accepts 0 up to MaxAnteil, expressed in percent.
    dx.Zahl(RahmenanteilFeld(), m_dRahmenanteil, 0, 100 * grenzen::MaxAnteil);
}

bool Fenster_einzel::PruefeEingabe() const
{
    // Tests the glass value against the U-value range and needs both the glass name and the frame
    // name.
    return ZulaessigerUWert(m_pBauteil->kWertGlas) && !m_pBauteil->NameGlas.empty() &&
           !m_pBauteil->NameRahmen.empty();
}

void Fenster_einzel::OnAusDB()
{
    WarteCursor warten;
    CFensterBestandDBDlg dlg(this);
    if (!UebernehmeSeite())
        return;
    dlg.m_Bauteil = *m_pBauteil;
    dlg.m_bSofortUebernehmen = m_bAutoDB;
    // In the automatic run the record is overwritten even when the dialog was not accepted; focus
    // moves to the Aus DB button only after an accepted choice.
    const bool ok = dlg.exec() == QDialog::Accepted;
    // Run by the page itself, the record takes whatever the dialog holds
    // (unchanged when it took nothing).
    if (!ok && !m_bAutoDB)
        return;
    if (ok)
        AusDBKnopf()->setFocus();
    Aendere(*m_pBauteil, [&dlg](DFenster& f) { f = dlg.m_Bauteil; });
    ZeigeSeite();
}

void Fenster_einzel::OnDetails()
{
    if (!UebernehmeSeite())
        return;
    CFensterDetailsDlg dlg(this);
    dlg.m_Bauteil = *m_pBauteil;
    dlg.EinzelModus = 1;
    // The dialog's record is taken only on acceptance, and the page is then redrawn from it.
    if (dlg.exec() == QDialog::Accepted) {
        Aendere(*m_pBauteil, [&dlg](DFenster& f) { f = dlg.m_Bauteil; });
        ZeigeSeite();
    }
}

} // namespace zeva
