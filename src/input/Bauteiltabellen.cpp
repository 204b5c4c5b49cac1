/*
 * Builds the component table dialog for one kind of component: a grid of page rows, each with a
 * radio button, a name field, an area field, an optional border list and a details button, plus a
 * window button. The non-template CBauteiltabelleDlg lays out the widgets and exchanges names and
 * areas with its arrays. CBauteiltabelle<T> holds a Bauteiltabelle<T> and moves data between it
 * and those arrays. ZeigeSeite copies the table's visible page into the arrays and fields, and
 * UebernehmeSeite copies them back; most handlers call UebernehmeSeite first, so typed input
 * reaches the table before paging, deleting, database work, details or OK. Row handlers get a
 * 1-based page row k and turn it into the table row ErsteZeile() + k.
 */
#include "input/Bauteiltabellen.h"

#include "database/CBauteilSpeichernDlg.h"
#include "database/CBestandDBDlg.h"
#include "input/CSchichtDetailsDlg.h"
#include "input/Fenster.h"
#include "model/Zahlentext.h"
#include "platform/AustauschZahlen.h"
#include "platform/DatenAustausch.h"
#include "platform/Meldung.h"
#include "ui/SteuerelementId.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zeva {

namespace {

// Control ids of one page row's widgets, handed to ErzeugeMitId or Knopf by the constructor; entry
// k of the table below belongs to page row k + 1.
struct BauteilzeilenIds {
    int radio, name, flaeche, grenze, details;
};
// The grenze ids are used only for kinds that have a border list.
constexpr BauteilzeilenIds BauteilzeilenTabelle[CTabellenDialog::ZeilenProSeite] = {
    {1041, 1022, 1082, 1015, 1006}, {1042, 1023, 1083, 1019, 1028}, {1043, 1024, 1084, 1018, 1025},
    {1044, 1031, 1085, 1017, 1026}, {1045, 1032, 1086, 1016, 1027},
};

template <class T>
std::span<const char* const> GrenzlisteVon()
{
    // Chooses the border list from the kind's Grenzarten count at compile time: 7 gives
    // GrenzartenBodenWand, 5 GrenzartenDecke, and any other count an empty span, which makes the
    // dialog leave out the border column altogether.
    if constexpr (Bauteiltabellenart<T>::Grenzarten == 7)
        return GrenzartenBodenWand;
    else if constexpr (Bauteiltabellenart<T>::Grenzarten == 5)
        return GrenzartenDecke;
    else
        return {};
}

} // namespace

// m_wort is set in the initializer list before the body builds the title from it; the grid gets
// the heads in row 0 and the page rows below, and the rows are filled from data only later, by
// ZeigeSeite.
CBauteiltabelleDlg::CBauteiltabelleDlg(const Tabellenumgebung& umgebung, const char* wort,
                                       std::span<const char* const> grenzarten, QWidget* parent)
    : CTabellenDialog(umgebung, parent), m_wort(QString::fromUtf8(wort))
{
    setWindowTitle(QStringLiteral("Eingabe ") + m_wort);

    auto* tabelle = new QGridLayout;
    // Heads are aligned to the bottom of grid row 0, so two-line heads such as the area head line
    // up with one-line ones.
    const auto kopf = [&](QLabel* l, int spalte) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        tabelle->addWidget(l, 0, spalte);
    };
    kopf(new QLabel(QStringLiteral("Nr."), this), 0);
    kopf(new QLabel(QStringLiteral("Bezeichnung"), this), 1);
    kopf(new QLabel(QStringLiteral("Fläche\n[m²]"), this), 2);
    // The border head and each row's combo are created only when a border list exists; otherwise
    // m_GegenText and f.grenze stay null, and later code tests f.grenze before using it.
    if (!grenzarten.empty()) {
        m_GegenText = ErzeugeMitId<QLabel>(this, 1263);
        m_GegenText->setText(m_wort + QStringLiteral("  \ngegen..."));
        kopf(m_GegenText, 3);
    }
    for (int k = 0; k < ZeilenProSeite; ++k) {
        const BauteilzeilenIds& ids = BauteilzeilenTabelle[k];
        Felder& f = m_Felder[static_cast<std::size_t>(k)];
        f.radio = ErzeugeMitId<QRadioButton>(this, ids.radio);
        // Qt's auto-exclusive grouping is switched off, so a click does not clear the other rows'
        // radios on its own; the click goes to OnZeile, and the radios are also handed to the base
        // through m_Radios.
        f.radio->setAutoExclusive(false);
        m_Radios[static_cast<std::size_t>(k)] = f.radio;
        f.name = ErzeugeMitId<QLineEdit>(this, ids.name);
        // A minimum of 24 'x' widths in the field's own font keeps the name column from shrinking
        // below that.
        f.name->setMinimumWidth(f.name->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('x'))));
        f.flaeche = Zahlenfeld(ids.flaeche, 9);
        f.details = Knopf(this, "Details...", ids.details);
        // The grid row is one below the page row's array index because grid row 0 holds the heads.
        const int z = k + 1;
        tabelle->addWidget(f.radio, z, 0);
        tabelle->addWidget(f.name, z, 1);
        tabelle->addWidget(f.flaeche, z, 2);
        if (!grenzarten.empty()) {
            f.grenze = ErzeugeMitId<QComboBox>(this, ids.grenze);
            for (const char* text : grenzarten)
                f.grenze->addItem(QString::fromUtf8(text));
            // Every edit field and combo gets this dialog as event filter, so focusing it makes
            // its row current (see eventFilter).
            f.grenze->installEventFilter(this);
            // The lambdas capture the 0-based k but pass k + 1, since all row handlers take the
            // 1-based page row.
            connect(f.grenze, &QComboBox::activated, this, [this, k](int index) { OnGrenze(k + 1, index); });
            tabelle->addWidget(f.grenze, z, 3);
        }
        tabelle->addWidget(f.details, z, 4);
        f.name->installEventFilter(this);
        f.flaeche->installEventFilter(this);
        connect(f.radio, &QRadioButton::clicked, this, [this, k] { OnZeile(k + 1); });
        connect(f.details, &QPushButton::clicked, this, [this, k] { OnDetails(k + 1); });
    }
    // Only the name column stretches, so extra width goes to the names.
    tabelle->setColumnStretch(1, 1);

    m_FensterButton = Knopf(this, "Fenster", 1121);
    BaueRahmen(tabelle, m_FensterButton);
    connect(m_FensterButton, &QPushButton::clicked, this, [this] { OnFenster(); });
}

// For example, an area of 12.3456 is shown rounded to two decimals, 12.35; if the field still
// holds that text when it is read back, m_dFlaeche keeps 12.3456 and does not become 12.35.
void CBauteiltabelleDlg::DoDataExchange(DatenAustausch& dx)
{
    // The generator's areas have every decimal; the narrow field shows them
    // to the centimetre, and a field left as shown keeps the exact area.
    for (std::size_t k = 0; k < ZeilenProSeite; ++k)
        dx.GerundeteZahl(m_Felder[k].flaeche, m_dFlaeche[k], AustauschZahlText(RundeNachkomma(m_dFlaeche[k], 2)));
    // Names are kept whole, as the project document and the reports hold
    // them.
    for (std::size_t k = 0; k < ZeilenProSeite; ++k)
        dx.Text(m_Felder[k].name, m_strName[k]);
}

// A FocusIn on any row's name, area or border field makes that row current through OnZeile, just
// as a click on its radio does. The event is then passed on to the base in every case, and the
// base's result is returned, so this filter does not swallow it.
bool CBauteiltabelleDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) {
        for (int k = 0; k < ZeilenProSeite; ++k) {
            const Felder& f = m_Felder[static_cast<std::size_t>(k)];
            if (objekt == f.name || objekt == f.flaeche || (f.grenze != nullptr && objekt == f.grenze)) {
                OnZeile(k + 1);
                break;
            }
        }
    }
    return CTabellenDialog::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------- the kinds

template <class T>
CBauteiltabelle<T>::CBauteiltabelle(const Tabellenumgebung& umgebung, QWidget* parent)
    : CBauteiltabelleDlg(umgebung, Art::Wort, GrenzlisteVon<T>(), parent)
{
    // Oeffne loads the carrier's rows from the house into m_tabelle, which the dialog edits until
    // OnOK writes them back; its result is what Oeffnet reports.
    m_offen = m_tabelle.Oeffne(HausRef());
}

template <class T>
CBauteiltabelle<T>::~CBauteiltabelle() = default;

// m_titel must be set before the first ZeigeSeite, which puts it on the window each time a page is
// shown.
template <class T>
bool CBauteiltabelle<T>::OnInitDialog()
{
    // The caption keeps row 1's label however the rows change.
    m_titel = QStringLiteral("Eingabe ") + Wort() + QStringLiteral(" - ")
              + QString::fromStdString(m_tabelle.Zeile(1).Kurzname.str());
    ZeigeSeite();
    return true;
}

// Copies the visible page from m_tabelle into the arrays and widgets. The net area is recomputed
// first, so row 1 shows what is left of the carrier after the part areas. UpdateData(false) comes
// last because it pushes the freshly filled arrays into the fields.
template <class T>
void CBauteiltabelle<T>::ZeigeSeite()
{
    setWindowTitle(m_titel);
    m_tabelle.BerechneNettoflaeche();
    const int erste = m_tabelle.ErsteZeile();
    for (int k = 1; k <= ZeilenProSeite; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Anzeige takes the 1-based page row, while Fuellbar takes the table row erste + k; with
        // erste 0, page row 1 is table row 1.
        const auto z = m_tabelle.Anzeige(k);
        m_strName[i] = z.name;
        m_dFlaeche[i] = z.flaeche;
        Felder& f = m_Felder[i];
        if (f.grenze != nullptr)
            f.grenze->setCurrentIndex(z.zone);
        // A row whose final number would pass 99 cannot hold a part area.
        const bool fuellbar = m_tabelle.Fuellbar(erste + k);
        for (QWidget* w : {static_cast<QWidget*>(f.radio), static_cast<QWidget*>(f.name),
                           static_cast<QWidget*>(f.flaeche), static_cast<QWidget*>(f.details)})
            w->setEnabled(fuellbar);
        if (f.grenze != nullptr)
            f.grenze->setEnabled(fuellbar);
    }
    AktualisiereSteuerung();
    // Row 1's area is what remains of the carrier; it is not typed.
    m_Felder[0].flaeche->setEnabled(erste != 0 && m_tabelle.Fuellbar(erste + 1));
    UpdateData(false);
}

// Reads the fields back into the arrays and hands the whole page to m_tabelle. If UpdateData(true)
// fails, nothing reaches the table, and false tells the caller to stop.
template <class T>
bool CBauteiltabelle<T>::UebernehmeSeite()
{
    if (!UpdateData(true))
        return false;
    std::array<typename Bauteiltabelle<T>::Seitenzeile, ZeilenProSeite> seite;
    for (std::size_t i = 0; i < ZeilenProSeite; ++i) {
        seite[i].name = m_strName[i];
        seite[i].flaeche = m_dFlaeche[i];
        // Kinds without a border list pass -1 as the zone.
        seite[i].zone = m_Felder[i].grenze != nullptr ? m_Felder[i].grenze->currentIndex() : -1;
    }
    m_tabelle.UebernimmSeite(seite);
    return true;
}

template <class T>
void CBauteiltabelle<T>::AktualisiereSteuerung()
{
    // The base gets the first row, the current row, the row count and the delete and both database
    // buttons, and updates the row controls from them.
    AktualisiereZeilen(m_tabelle.ErsteZeile(), m_tabelle.AktuelleZeile(), m_tabelle.Zeilen(),
                       {m_LoeschenButton, m_AusDBButton, m_NachDBButton});
}

template <class T>
void CBauteiltabelle<T>::OnZeile(int k)
{
    // Example: with ErsteZeile() at 5 and page row 2, the current row becomes 7.
    m_tabelle.SetzeAktuelleZeile(m_tabelle.ErsteZeile() + k);
    AktualisiereSteuerung();
}

template <class T>
void CBauteiltabelle<T>::OnGrenze(int k, int index)
{
    // Only kinds with a border list have a Zone to set; for the others the call does nothing. The
    // zone goes into the table at once, without UebernehmeSeite, because the list is not part of
    // the arrays.
    if constexpr (Art::Grenzarten > 0) {
        m_tabelle.Zeile(m_tabelle.ErsteZeile() + k).Zone = index;
    } else {
        (void)k;
        (void)index;
    }
}

template <class T>
void CBauteiltabelle<T>::OnBlaettern(int richtung)
{
    if (!UebernehmeSeite())
        return;
    bool bewegt = false;
    // 0 jumps to the start, 1 moves up, 2 moves down, and any other value jumps to the end; the
    // page is redrawn only when the position changed.
    switch (richtung) {
    case 0: bewegt = m_tabelle.Anfang(); break;
    case 1: bewegt = m_tabelle.Hoch(); break;
    case 2: bewegt = m_tabelle.Runter(); break;
    default: bewegt = m_tabelle.Ende(); break;
    }
    if (bewegt)
        ZeigeSeite();
}

template <class T>
void CBauteiltabelle<T>::OnLoeschen()
{
    // Row 1 is the carrier's own record and cannot be deleted. This is checked before the page is
    // taken over, so the message appears even when the typed input would not pass.
    if (m_tabelle.AktuelleZeile() == 1) {
        Eingabefehler(MeldungZeile1NichtLoeschbar);
        return;
    }
    if (!UebernehmeSeite() || !m_tabelle.AktuelleZeileGueltig())
        return;
    const QString frage = Wort() + QStringLiteral(" Nr. %1 löschen?").arg(m_tabelle.AktuelleZeile());
    // Yes is passed as the default answer; a refusal keeps the row.
    if (!Meldung::Frage(frage, QMessageBox::Yes, Meldung::Symbol::Vorgabe, this))
        return;
    m_tabelle.LoescheAktuelleZeile();
    ZeigeSeite();
}

template <class T>
void CBauteiltabelle<T>::OnAusDB()
{
    if (!UebernehmeSeite() || !m_tabelle.AktuelleZeileGueltig())
        return;
    // The database dialog starts from the current row and the house's year of construction.
    CBauteilBestandDBDlg<T> dlg(HausRef().Baujahr, this);
    dlg.m_Bauteil = m_tabelle.Zeile(m_tabelle.AktuelleZeile());
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_AusDBButton->setFocus(Qt::OtherFocusReason);
    T& zeile = m_tabelle.Zeile(m_tabelle.AktuelleZeile());
    zeile = dlg.m_Bauteil;
    PruefeLuftschicht(zeile);
    ZeigeSeite();
    // k is the current row's place on the page. When it lies on the shown page, its area field
    // gets focus with all text selected, so the next typing replaces the area. Example:
    // ErsteZeile() 5 and current row 7 give k 2, the second field.
    const int k = m_tabelle.AktuelleZeile() - m_tabelle.ErsteZeile();
    if (k >= 1 && k <= ZeilenProSeite) {
        QLineEdit* feld = m_Felder[static_cast<std::size_t>(k - 1)].flaeche;
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
    }
}

template <class T>
void CBauteiltabelle<T>::OnNachDB()
{
    if (!UebernehmeSeite() || !m_tabelle.AktuelleZeileGueltig())
        return;
    CBauteilSpeichernDlg<T> dlg(m_tabelle.Zeile(m_tabelle.AktuelleZeile()), this);
    dlg.exec();
}

template <class T>
void CBauteiltabelle<T>::OnDetails(int k)
{
    if (!UebernehmeSeite())
        return;
    m_tabelle.SetzeAktuelleZeile(m_tabelle.ErsteZeile() + k);
    AktualisiereSteuerung();
    // The table stays disabled while the details dialog runs. Through this receiver,
    // DetailsUebernehmen writes accepted data into the current row, and DetailsGeschlossen enables
    // the table again and redraws the page.
    setEnabled(false);
    // Floors need the basement's heating flag and height for their details dialog.
    if constexpr (std::is_same_v<T, DBoden>)
        m_pDetails = std::make_unique<CBauteilDetailsDlg<T>>(HausRef().KellerBeheizt, HausRef().Kellerhoehe);
    else
        m_pDetails = std::make_unique<CBauteilDetailsDlg<T>>();
    m_pDetails->m_Bauteil = m_tabelle.Zeile(m_tabelle.AktuelleZeile());
    // EinzelModus 0 marks a table row; the single pages pass 1.
    m_pDetails->EinzelModus = 0;
    m_pDetails->SetzeEmpfaenger(this);
    m_pDetails->exec();
    // The details dialog is freed once exec returns, so m_pDetails holds one only while it runs.
    m_pDetails.reset();
}

template <class T>
void CBauteiltabelle<T>::DetailsUebernehmen(const T& bauteil)
{
    // When the current row is not valid, the data is dropped.
    if (m_tabelle.AktuelleZeileGueltig())
        m_tabelle.Zeile(m_tabelle.AktuelleZeile()) = bauteil;
}

template <class T>
void CBauteiltabelle<T>::DetailsGeschlossen()
{
    setEnabled(true);
    ZeigeSeite();
}

template <class T>
void CBauteiltabelle<T>::OnFenster()
{
    // The page is not taken over: the window table works on the row's plane
    // as it stands.
    if (!m_tabelle.AktuelleZeileGueltig())
        return;
    const int r = m_tabelle.AktuelleZeile();
    // The window dialog gets the table's window list and row r's plane; the page is not taken over
    // first.
    Fenster dlg(Umgebung(), m_tabelle.Fensterliste(), m_tabelle.Zeile(r).m_plane, this);
    // The dialog's preset direction and incline come from Fenstervorgaben for the house and row r.
    const Fenstervorgabe vorgabe = m_tabelle.Fenstervorgaben(HausRef(), r);
    dlg.m_nVorgabeRichtung = vorgabe.richtung;
    dlg.m_nVorgabeNeigung = vorgabe.neigung;
    dlg.exec();
}

template <class T>
void CBauteiltabelle<T>::OnOK()
{
    // The steps run in order: take the page, recompute row 1, check the areas, ask about input
    // that would be dropped, and write back only a real change. Any failing step returns and
    // leaves the dialog open with the rows as they are.
    if (!UebernehmeSeite())
        return;
    // Row 1's area from the rows just taken over, not from the last display.
    m_tabelle.BerechneNettoflaeche();
    switch (m_tabelle.PruefeFlaechen()) {
    case Flaechenpruefung::FensterZuGross: Eingabefehler(MeldungFensterZuGrossNr1); return;
    case Flaechenpruefung::TeilflaechenZuGross: Eingabefehler(MeldungTeilflaechenZuGross); return;
    case Flaechenpruefung::Gut: break;
    }
    // Typed input is never dropped without a word; "Nein" keeps the dialog
    // with the rows as they are.
    const std::string verworfen = m_tabelle.Verwerfungsfrage();
    if (!verworfen.empty() &&
        !Meldung::Frage(QString::fromStdString(verworfen), QMessageBox::No, Meldung::Symbol::Frage, this))
        return;
    // The variants go only for a change the house really gets.
    if (m_tabelle.Aendert(HausRef())) {
        // The change is written only when BestandAendernErlaubt agrees; otherwise the dialog stays
        // open and the house is untouched.
        if (!BestandAendernErlaubt())
            return;
        SetzeGeaendert();
        m_tabelle.Zurueckschreiben(HausRef());
    }
    // MeldeGeschlossen runs before EndDialog, here and in OnCancel alike.
    MeldeGeschlossen();
    EndDialog(QDialog::Accepted);
}

template <class T>
void CBauteiltabelle<T>::OnCancel()
{
    // Cancel writes nothing back to the house; all edits lived only in m_tabelle.
    MeldeGeschlossen();
    EndDialog(QDialog::Rejected);
}

// Explicit instantiations for the five kinds; the header declares them extern, so their members
// are compiled only here.
template class CBauteiltabelle<DBoden>;
template class CBauteiltabelle<DDecke>;
template class CBauteiltabelle<DFlachdach>;
template class CBauteiltabelle<DSteildach>;
template class CBauteiltabelle<DWand>;

} // namespace zeva
