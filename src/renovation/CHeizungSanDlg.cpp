/*
 * Builds the "Heizung" tab and keeps its fields in step with heating record n of the working copy,
 * where n is the variant. ZeigeHeizung copies the record into the member fields, turning fractions
 * into percent, and writes them to the widgets while m_bZeigt holds back the recalculation. After
 * that, edits to power, switch-on time, distribution or losses run BerechneKesselnutzungsgrad,
 * which writes those figures into the record and sets a new annual efficiency; typing the
 * efficiency sets the losses to zero. UebernehmeHeizung reads the widgets back and writes into the
 * record only values that really differ, then recomputes the demand. OnAusDB and OnLoeschen
 * replace the whole record and show it again.
 */
#include "renovation/CHeizungSanDlg.h"

#include "database/CHeizkesselSanDBDlg.h"
#include "model/Heizungsgrenzen.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "platform/Meldung.h"
#include "renovation/Seitenhilfen.h"
#include "renovation/Variantenrechnung.h"
#include "shell/CMainFrame.h"
#include "ui/Feldhilfen.h"
#include "ui/MeldungsNotifier.h"
#include "ui/SteuerelementId.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace zeva {

namespace {

// Asked by PruefeSeite when DecktWaermebedarf fails for a central boiler; the answer defaults to
// No, which keeps the user on the page.
constexpr const char* Kapazitaetswarnung =
    "Warnung: Mit der angegebenen Kesselleistung und Einschaltdauer kann der Wärmebedarf des Gebäudes nicht "
    "gedeckt werden. Trotzdem fortsetzen?";

// An editable combo with NoInsert: typed text never becomes a new item, so the list keeps only the
// offered choices while the edit text can hold any name, such as a record's own distribution type.
QComboBox* HeizungsAuswahl(QWidget* eltern, int id)
{
    auto* liste = new QComboBox(eltern);
    SetzeId(liste, id);
    liste->setEditable(true);
    liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    liste->setMinimumContentsLength(30);
    return liste;
}

} // namespace

// The zeile lambda puts label, field and unit in columns 0, 1 and 2; the label is the field's
// buddy, so its mnemonic moves the focus to the field.
CHeizungSanDlg::CHeizungSanDlg(Seitenbesitzer& besitzer) : CSanierungsSeite(besitzer)
{
    auto zeile = [](QGridLayout* raster, QWidget* eltern, int r, const char* text, QWidget* feld,
                    const char* einheit) {
        auto* label = new QLabel(QString::fromUtf8(text), eltern);
        label->setBuddy(feld);
        raster->addWidget(label, r, 0);
        raster->addWidget(feld, r, 1);
        if (einheit != nullptr)
            raster->addWidget(new QLabel(QString::fromUtf8(einheit), eltern), r, 2);
    };

    // Price, life and the kind of heating always stay.
    auto* oben = new QHBoxLayout;
    auto* kosten = new QGridLayout;
    m_PreisEdit = Massnahmenfeld(this, 1055);
    m_LebensdauerEdit = Massnahmenfeld(this, 1056);
    zeile(kosten, this, 0, "Preis:", m_PreisEdit, "EUR");
    zeile(kosten, this, 1, "Lebensdauer:", m_LebensdauerEdit, "a");
    oben->addLayout(kosten);
    auto* art = new QGroupBox(QStringLiteral("Art des Heizsystems"), this);
    auto* artLayout = new QVBoxLayout(art);
    m_Einzel = new QRadioButton(QStringLiteral("E&inzelheizung"), art);
    m_Zentral = new QRadioButton(QStringLiteral("&Zentralheizung"), art);
    SetzeId(m_Einzel, 1141);
    SetzeId(m_Zentral, 1142);
    artLayout->addWidget(m_Einzel);
    artLayout->addWidget(m_Zentral);
    oben->addWidget(art);
    oben->addStretch();
    m_KesselbrennstoffLabel = new QLabel(this);
    SetzeId(m_KesselbrennstoffLabel, 1143);

    // The central boiler.
    m_Kesselblock = new QGroupBox(this);
    auto* kessel = new QGridLayout(m_Kesselblock);
    m_BezeichnungEdit = Massnahmenfeld(m_Kesselblock, 1146);
    m_NennleistungEdit = Massnahmenfeld(m_Kesselblock, 1147);
    m_EinschaltdauerEdit = Massnahmenfeld(m_Kesselblock, 1148);
    m_KesselnutzungsgradEdit = Massnahmenfeld(m_Kesselblock, 1152);
    m_AbgasEdit = Massnahmenfeld(m_Kesselblock, 1149);
    m_StrahlungEdit = Massnahmenfeld(m_Kesselblock, 1150);
    m_BereitschaftEdit = Massnahmenfeld(m_Kesselblock, 1151);
    m_VerteilungEdit = Massnahmenfeld(m_Kesselblock, 1153);
    // Two columns, the boiler's figures on the left and its losses on the
    // right: one under the other, the page was higher than the smallest
    // screen.
    auto feldzeile = [kessel, this](int r, int spalte, const char* text, QWidget* feld, const char* einheit) {
        auto* label = new QLabel(QString::fromUtf8(text), m_Kesselblock);
        label->setBuddy(feld);
        kessel->addWidget(label, r, spalte);
        kessel->addWidget(feld, r, spalte + 1);
        if (einheit != nullptr)
            kessel->addWidget(new QLabel(QString::fromUtf8(einheit), m_Kesselblock), r, spalte + 2);
    };
    auto* bezeichnung = new QLabel(QStringLiteral("&Bezeichnung:"), m_Kesselblock);
    bezeichnung->setBuddy(m_BezeichnungEdit);
    kessel->addWidget(bezeichnung, 0, 0);
    kessel->addWidget(m_BezeichnungEdit, 0, 1, 1, 6);
    // No unit here, because column 2 of row 1 holds m_ErforderlichLabel.
    feldzeile(1, 0, "Kessel-Nenn&leistung:", m_NennleistungEdit, nullptr);
    // Beside the power the power the variant requires, and under the rows,
    // right of the fields, the note on a boiler below that.
    m_ErforderlichLabel = new QLabel(QString::fromStdString(ErforderlichText(0)), m_Kesselblock);
    SetzeId(m_ErforderlichLabel, 1339);
    kessel->addWidget(m_ErforderlichLabel, 1, 2);
    // Hidden until ZeigeLeistungHinweis finds the power below the required power.
    m_LeistungHinweis = new QLabel(QString::fromUtf8(HinweisLeistungZuKlein), m_Kesselblock);
    m_LeistungHinweis->setWordWrap(true);
    m_LeistungHinweis->setVisible(false);
    feldzeile(2, 0, "Eins&chaltdauer:", m_EinschaltdauerEdit, "h/Jahr");
    feldzeile(3, 0, "Kesseln&utzungsgrad:", m_KesselnutzungsgradEdit, "%");
    feldzeile(4, 0, "Verteilun&gsnutzungsgrad:", m_VerteilungEdit, "%");
    // Heading over the right column, rows 2 to 4 in columns 4 to 6.
    kessel->addWidget(new QLabel(QStringLiteral("Verluste in % der Nennleistung:"), m_Kesselblock), 1, 4, 1, 3);
    feldzeile(2, 4, "Abgas:", m_AbgasEdit, "%");
    feldzeile(3, 4, "St&rahlung:", m_StrahlungEdit, "%");
    feldzeile(4, 4, "Berei&tschaft:", m_BereitschaftEdit, "%");
    // Column 3 stays empty and only keeps the two columns apart.
    kessel->setColumnMinimumWidth(3, 12);
    // Row 5, columns 2 to 6: under the fields, to the right of the left column's labels.
    kessel->addWidget(m_LeistungHinweis, 5, 2, 1, 5);
    auto* verteilung = new QGroupBox(QStringLiteral("Art der Wär&meerzeugung"), m_Kesselblock);
    SetzeId(verteilung, 1249);
    auto* verteilungLayout = new QVBoxLayout(verteilung);
    // Items are added in the order of Verteilungsarten(), so an activated index is the same index
    // into that vector in OnVerteilung.
    m_Verteilungsart = HeizungsAuswahl(verteilung, 1154);
    for (const Auswahlwert& a : Verteilungsarten())
        m_Verteilungsart->addItem(QString::fromUtf8(a.text));
    verteilungLayout->addWidget(m_Verteilungsart);
    kessel->addWidget(verteilung, 6, 0, 1, 7);
    // The keyboard goes down the left column, then down the right one.
    QWidget* reihe[] = {m_BezeichnungEdit, m_NennleistungEdit, m_EinschaltdauerEdit, m_KesselnutzungsgradEdit,
                        m_VerteilungEdit,  m_AbgasEdit,        m_StrahlungEdit,      m_BereitschaftEdit,
                        m_Verteilungsart};
    // Links each widget to the next one; nine widgets give eight setTabOrder calls.
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);

    // The single-room generator.
    m_Einzelblock = new QGroupBox(QStringLiteral("Einzelheizung"), this);
    SetzeId(m_Einzelblock, 1239);
    auto* einzel = new QGridLayout(m_Einzelblock);
    // Filled only by FuelleWaermeerzeuger, with the generators for the record's fuel.
    m_ErzeugerCombo = HeizungsAuswahl(m_Einzelblock, 1144);
    m_WirkungsgradEdit = Massnahmenfeld(m_Einzelblock, 1145);
    zeile(einzel, m_Einzelblock, 0, "&Wärmeerzeuger:", m_ErzeugerCombo, nullptr);
    zeile(einzel, m_Einzelblock, 1, "Wir&kungsgrad:", m_WirkungsgradEdit, "%");
    // The stretch below the two rows keeps them at the top of the block.
    einzel->setRowStretch(2, 1);

    auto* knoepfe = new QHBoxLayout;
    m_LoeschenButton = Loeschknopf(this, knoepfe);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(m_KesselbrennstoffLabel);
    haupt->addWidget(m_Kesselblock);
    haupt->addWidget(m_Einzelblock);
    haupt->addStretch();
    haupt->addLayout(knoepfe);

    // Also refreshes the DB buttons, because HatAuswahl reads m_Zentral.
    for (QRadioButton* knopf : {m_Einzel, m_Zentral})
        connect(knopf, &QRadioButton::clicked, this, [this] {
            ZeigeHeizungsart();
            Besitzer().AktualisiereDBKnoepfe();
        });
    connect(m_LoeschenButton, &QPushButton::clicked, this, [this] { OnLoeschen(); });
    // activated comes only from a choice the user makes, not from setEditText, so showing a record
    // never runs OnVerteilung.
    connect(m_Verteilungsart, &QComboBox::activated, this, [this](int index) { OnVerteilung(index); });
    connect(m_ErzeugerCombo, &QComboBox::activated, this, [this](int index) { OnWaermeerzeuger(index); });
    // Power, switch-on time and distribution: every change, also the one the
    // distribution type writes; the losses: what the user types.
    for (QLineEdit* feld : {m_NennleistungEdit, m_EinschaltdauerEdit, m_VerteilungEdit})
        connect(feld, &QLineEdit::textChanged, this, [this] { BerechneKesselnutzungsgrad(); });
    // The same edit also shows or hides the low-power note.
    connect(m_NennleistungEdit, &QLineEdit::textChanged, this, [this] { ZeigeLeistungHinweis(); });
    // textEdited is not emitted by setText, so OnKesselnutzungsgradGetippt can zero these fields
    // without starting a recalculation that would overwrite the efficiency the user typed.
    for (QLineEdit* feld : {m_AbgasEdit, m_StrahlungEdit, m_BereitschaftEdit})
        connect(feld, &QLineEdit::textEdited, this, [this] { BerechneKesselnutzungsgrad(); });
    // Likewise, the efficiency that BerechneKesselnutzungsgrad writes with setText does not count
    // as typed, so the losses stay.
    connect(m_KesselnutzungsgradEdit, &QLineEdit::textEdited, this, [this] { OnKesselnutzungsgradGetippt(); });
}

// Which way the data moves depends on the UpdateData argument; the limits come from
// Heizungsgrenzen.
void CHeizungSanDlg::DoDataExchange(DatenAustausch& dx)
{
    // The price shows in whole euros; left as shown it keeps its value.
    dx.GerundeteZahl(m_PreisEdit, m_Preis, QString::fromStdString(Zahltext(m_Preis, 0, 0, false)));
    dx.Zahl(m_LebensdauerEdit, m_Lebensdauer);
    dx.Text(m_BezeichnungEdit, m_Bezeichnung);
    dx.Zahl(m_NennleistungEdit, m_Nennleistung);
    // The ranges of the existing heating's page: what a heating can be.
    dx.Zahl(m_EinschaltdauerEdit, m_Einschaltdauer, 0, HoechsteEinschaltdauer);
    dx.Zahl(m_KesselnutzungsgradEdit, m_Kesselnutzungsgrad, 0, HoechsterKesselnutzungsgrad);
    dx.Zahl(m_AbgasEdit, m_Abgas, 0, HoechsterVerlust);
    dx.Zahl(m_StrahlungEdit, m_Strahlung, 0, HoechsterVerlust);
    dx.Zahl(m_BereitschaftEdit, m_Bereitschaft, 0, HoechsterVerlust);
    dx.Zahl(m_VerteilungEdit, m_Verteilungsnutzungsgrad, 0, HoechsterNutzungsgrad);
    dx.Text(m_ErzeugerCombo, m_Waermeerzeuger);
    dx.Zahl(m_WirkungsgradEdit, m_Wirkungsgrad, 0, HoechsterNutzungsgrad);
}

// The variant number indexes m_aHeizung directly; a negative index or one past the end gives
// nullptr, and every caller here checks for that.
DHeizung* CHeizungSanDlg::Heizung() const
{
    Haus& h = Arbeitshaus();
    const int n = Variante();
    if (n < 0 || static_cast<std::size_t>(n) >= h.m_aHeizung.size())
        return nullptr;
    return &h.m_aHeizung[static_cast<std::size_t>(n)];
}

// Uses a StillerNotifier, unlike OnAusDB's MeldungsNotifier, because this runs on each keystroke.
double CHeizungSanDlg::Waermebedarf()
{
    StillerNotifier still;
    return Arbeitshaus().Waermebilanz(still);
}

void CHeizungSanDlg::Initialisiere()
{
    ZeigeHeizung();
}

std::string CHeizungSanDlg::KesselbrennstoffText(int brennstoff, bool wieBestand)
{
    return "Energieträger neuer Heizkessel: " + Brennstoffname(brennstoff) + (wieBestand ? ", wie Bestand" : "") +
           " (einzustellen unter Extras → Optionen → Sanierung)";
}

// With no record for the variant, the page keeps whatever it showed before.
void CHeizungSanDlg::ZeigeHeizung()
{
    const DHeizung* h = Heizung();
    if (h == nullptr)
        return;
    ZeigeKesselbrennstoff();
    m_nBrennstoff = h->Brennstoff;
    m_Preis = h->Preis;
    m_Lebensdauer = h->Lebensdauer;
    m_Nennleistung = h->Nennwaermeleistung;
    // The record keeps fractions and the page shows percent: 0.92 becomes 92.
    m_Kesselnutzungsgrad = 100 * h->Jahresnutzungsgrad;
    m_Einschaltdauer = h->Bereitschaftszeit;
    m_Strahlung = 100 * h->Strahlungsverlust;
    m_Abgas = 100 * h->Abgasverlust;
    m_Bereitschaft = 100 * h->Bereitschaftsverlust;
    m_Verteilungsnutzungsgrad = 100 * h->Verteilungsnutzungsgrad;
    // While this is set, the textChanged handlers that UpdateData(false) triggers return at once
    // and write nothing back into the record.
    m_bZeigt = true;
    // setEditText also takes a name that is not in the list.
    m_Verteilungsart->setEditText(QString::fromStdString(h->Heizungsverteilung));
    if (h->Einzelheiz != 0) {
        m_Einzel->setChecked(true);
        m_Waermeerzeuger = h->Name;
        m_Wirkungsgrad = 100 * h->EtaEinzel;
        m_Bezeichnung.clear();
        // Filled before UpdateData(false): the fill clears the selection, and the data exchange
        // then writes m_Waermeerzeuger.
        FuelleWaermeerzeuger();
    } else {
        m_Zentral->setChecked(true);
        m_Waermeerzeuger.clear();
        m_Bezeichnung = h->Name;
        // The two kinds keep their names in different fields; the unused field is cleared so it
        // cannot go into the record.
        m_Wirkungsgrad = 0;
    }
    ZeigeHeizungsart();
    UpdateData(false);
    m_bZeigt = false;
    // The power the variant requires: its standard heat load with its
    // measures, as the existing heating's page shows the house's.
    StillerNotifier still;
    // Computed for the variant, not for the existing house, and turned into whole kW for the label
    // and the note.
    m_nErforderlicheLeistung = ErforderlicheLeistung(Arbeitshaus().BerechneNormwaermebedarf(Variante(), still));
    m_ErforderlichLabel->setText(QString::fromStdString(ErforderlichText(m_nErforderlicheLeistung)));
    // Checked again against the new requirement, because the power field was written while
    // m_bZeigt was set.
    ZeigeLeistungHinweis();
}

void CHeizungSanDlg::ZeigeKesselbrennstoff()
{
    const DOptionen& optionen = Besitzer().Rahmen().Optionen();
    m_KesselbrennstoffLabel->setText(QString::fromStdString(
        KesselbrennstoffText(Arbeitshaus().BrennstoffNeuerKessel(optionen), optionen.BrennstoffBeibehalten != 0)));
}

// Hidden for a single-room record, when there is no record, or when the power field does not read
// as a number.
void CHeizungSanDlg::ZeigeLeistungHinweis()
{
    const DHeizung* h = Heizung();
    double leistung = 0;
    m_LeistungHinweis->setVisible(h != nullptr && h->Einzelheiz == 0 && LeseZahl(m_NennleistungEdit, leistung) &&
                                  LeistungUnterErforderlicher(leistung, m_nErforderlicheLeistung));
}

// The block follows the record's Einzelheiz, not the radio buttons; without a record the boiler
// block shows. Only one block is ever visible and enabled.
void CHeizungSanDlg::ZeigeHeizungsart()
{
    const DHeizung* h = Heizung();
    const bool einzel = h != nullptr && h->Einzelheiz != 0;
    m_Kesselblock->setVisible(!einzel);
    m_Kesselblock->setEnabled(!einzel);
    m_Einzelblock->setVisible(einzel);
    m_Einzelblock->setEnabled(einzel);
}

// The names are sorted with German collation and case ignored; the signals are blocked while the
// list is rebuilt, and index -1 leaves nothing selected.
void CHeizungSanDlg::FuelleWaermeerzeuger()
{
    QStringList namen;
    for (const Auswahlwert& w : Waermeerzeuger(m_nBrennstoff))
        namen << QString::fromUtf8(w.text);
    QCollator ordnung(QLocale(QLocale::German, QLocale::Germany));
    ordnung.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(namen.begin(), namen.end(),
              [&](const QString& a, const QString& b) { return ordnung.compare(a, b) < 0; });
    const QSignalBlocker sperre(m_ErzeugerCombo);
    m_ErzeugerCombo->clear();
    m_ErzeugerCombo->addItems(namen);
    m_ErzeugerCombo->setCurrentIndex(-1);
}

// An index outside the list is ignored. The type goes into the record at once; its efficiency goes
// in through the field.
void CHeizungSanDlg::OnVerteilung(int index)
{
    const std::vector<Auswahlwert>& arten = Verteilungsarten();
    if (index < 0 || static_cast<std::size_t>(index) >= arten.size())
        return;
    const Auswahlwert& art = arten[static_cast<std::size_t>(index)];
    m_Verteilungsart->setEditText(QString::fromUtf8(art.text));
    if (DHeizung* h = Heizung())
        h->Heizungsverteilung = art.text;
    m_Verteilungsnutzungsgrad = art.prozent;
    std::string text;
    FormatiereStellen(m_Verteilungsnutzungsgrad, text, 10);
    // Written as a change of the field: the efficiency follows.
    m_VerteilungEdit->setText(QString::fromStdString(text));
}

// A negative index gives an empty name. The name reaches the record only through
// UebernehmeHeizung.
void CHeizungSanDlg::OnWaermeerzeuger(int index)
{
    const QString text = index >= 0 ? m_ErzeugerCombo->itemText(index) : QString();
    m_ErzeugerCombo->setEditText(text);
    m_Waermeerzeuger = text.toStdString();
    m_Wirkungsgrad = WirkungsgradDesErzeugers(m_nBrennstoff, m_Waermeerzeuger, m_Wirkungsgrad);
    std::string zahl;
    FormatiereStellen(m_Wirkungsgrad, zahl, 10);
    m_WirkungsgradEdit->setText(QString::fromStdString(zahl));
}

// Does nothing while the page writes its own fields, without a record, or for a single-room
// record.
void CHeizungSanDlg::BerechneKesselnutzungsgrad()
{
    DHeizung* h = Heizung();
    if (m_bZeigt || h == nullptr || h->Einzelheiz != 0)
        return;
    Kesselfelder k;
    // In this order; the first text that is not wholly a number stops it.
    for (auto [feld, wert] : {std::pair{m_NennleistungEdit, &k.nennleistung},
                              std::pair{m_EinschaltdauerEdit, &k.einschaltdauer}, std::pair{m_AbgasEdit, &k.abgas},
                              std::pair{m_StrahlungEdit, &k.strahlung},
                              std::pair{m_BereitschaftEdit, &k.bereitschaft},
                              std::pair{m_VerteilungEdit, &k.verteilung}})
        if (!LeseZahl(feld, *wert))
            return;
    // The members are updated even when the efficiency cannot be worked out, so PruefeSeite checks
    // the latest figures.
    m_Nennleistung = k.nennleistung;
    m_Einschaltdauer = k.einschaltdauer;
    m_Abgas = k.abgas;
    m_Strahlung = k.strahlung;
    m_Bereitschaft = k.bereitschaft;
    m_Verteilungsnutzungsgrad = k.verteilung;
    const double d = Waermebedarf();
    // When it cannot be worked out, the record and the efficiency field stay as they were.
    if (!KesselnutzungsgradBerechenbar(k, d))
        return;
    h->Nennwaermeleistung = k.nennleistung;
    h->Bereitschaftszeit = k.einschaltdauer;
    // The percentages go back into the record as fractions: 2 % becomes 0.02.
    h->Abgasverlust = k.abgas / 100;
    h->Strahlungsverlust = k.strahlung / 100;
    h->Bereitschaftsverlust = k.bereitschaft / 100;
    h->Verteilungsnutzungsgrad = k.verteilung / 100;
    // The result times 100, rounded to 4 significant digits: 0.876543 gives 87.65.
    m_Kesselnutzungsgrad = RundeSignifikant(100 * h->BerechneEndenergie(d), 4);
    // A derived figure, by the rule the heating page shows it with: three
    // digits, no grouping in a field the user may edit.
    m_KesselnutzungsgradEdit->setText(QString::fromStdString(Zahltext(m_Kesselnutzungsgrad, 1, 3, false)));
}

// Only the page changes here; the zeros reach the record through UebernehmeHeizung.
void CHeizungSanDlg::OnKesselnutzungsgradGetippt()
{
    // An annual efficiency typed by the user replaces the losses.
    m_Abgas = m_Strahlung = m_Bereitschaft = 0;
    for (QLineEdit* feld : {m_AbgasEdit, m_StrahlungEdit, m_BereitschaftEdit})
        feld->setText(QStringLiteral("0"));
}

// The DB buttons are active only while "Zentralheizung" is checked.
bool CHeizungSanDlg::HatAuswahl() const
{
    return m_Zentral->isChecked();
}

namespace {

// Takes a figure the page shows as wert × faktor back into the record. The
// fields show 15 significant digits: a field the user left alone reads back
// within that of the record's value, and the record keeps its own number,
// so that an untouched heating stays equal to the one it was copied from.
void UebernehmeWert(double& feld, double seitenwert, double faktor = 1)
{
    // Example: the record holds 0.92 and faktor is 100. A field left at 92 differs by far less
    // than 1e-13 × 92, so the record keeps 0.92; a typed 90 differs by 2 and stores 0.9.
    const double gezeigt = feld * faktor;
    if (std::abs(seitenwert - gezeigt) > 1e-13 * std::max(1.0, std::abs(gezeigt)))
        feld = seitenwert / faktor;
}

} // namespace

// Without a record there is nothing to store, and the page counts as taken over.
bool CHeizungSanDlg::UebernehmeHeizung()
{
    DHeizung* h = Heizung();
    if (h == nullptr)
        return true;
    // When a field fails to read, the record stays unchanged and false stops the caller.
    if (!UpdateData(true))
        return false;
    // What the page shows for the record's kind, written as the input page
    // writes it; everything else stays.
    h->Brennstoff = m_nBrennstoff;
    UebernehmeWert(h->Preis, m_Preis);
    UebernehmeWert(h->Lebensdauer, m_Lebensdauer);
    // The record's kind decides which block is written, not the radio buttons.
    if (h->Einzelheiz != 0) {
        h->Name = m_Waermeerzeuger;
        double eta = h->EtaEinzel;
        UebernehmeWert(eta, m_Wirkungsgrad, 100);
        h->SetzeEinzelheizung(eta);
    } else {
        h->Name = m_Bezeichnung;
        // The central values are copied out, changed, and set back as one whole.
        DHeizung::Zentralheizungswerte w = h->Zentralwerte();
        UebernehmeWert(w.Nennwaermeleistung, m_Nennleistung);
        UebernehmeWert(w.Jahresnutzungsgrad, m_Kesselnutzungsgrad, 100);
        UebernehmeWert(w.Bereitschaftszeit, m_Einschaltdauer);
        UebernehmeWert(w.Strahlungsverlust, m_Strahlung, 100);
        UebernehmeWert(w.Abgasverlust, m_Abgas, 100);
        UebernehmeWert(w.Bereitschaftsverlust, m_Bereitschaft, 100);
        // The combo's current text, including a name the user typed in.
        w.Heizungsverteilung = m_Verteilungsart->currentText().toStdString();
        UebernehmeWert(w.Verteilungsnutzungsgrad, m_Verteilungsnutzungsgrad, 100);
        h->SetzeZentralheizung(w);
    }
    StillerNotifier still;
    // The demand is recomputed so the other pages see the new heating.
    Arbeitshaus().BerechneBedarf(Variante(), still);
    return true;
}

// Compares the figures the data exchange last read; without a record, or for a single-room record,
// the check passes.
bool CHeizungSanDlg::PruefeSeite()
{
    const DHeizung* h = Heizung();
    if (h == nullptr || h->Einzelheiz != 0)
        return true;
    if (!DecktWaermebedarf(m_Nennleistung, m_Einschaltdauer, Waermebedarf()))
        return Meldung::Frage(QString::fromUtf8(Kapazitaetswarnung), QMessageBox::No, Meldung::Symbol::Vorgabe, this);
    return true;
}

// When the user cancels, the record keeps the values UebernehmeHeizung wrote into it.
void CHeizungSanDlg::OnAusDB()
{
    // What the page shows goes into the record first: the boiler dialog
    // keeps what a boiler does not define (hours switched on, distribution
    // and its efficiency) and filters by the power the house requires with
    // that distribution.
    DHeizung* h = Heizung();
    if (h == nullptr || !UebernehmeHeizung())
        return;
    CHeizkesselSanDBDlg dialog(this);
    dialog.m_pOptionen = &Besitzer().Rahmen().Optionen();
    MeldungsNotifier notifier(this);
    // Shown with messages, unlike the silent calculations elsewhere on this page.
    dialog.m_Normheizlast = Arbeitshaus().BerechneNormwaermebedarf(Variante(), notifier);
    dialog.m_Energiebezugsflaeche = Arbeitshaus().Energiebezugsflaeche;
    dialog.m_Heizung = *h;
    // The fuel of new boilers follows the options, as in the line above the blocks.
    dialog.m_nBrennstoff = Arbeitshaus().BrennstoffNeuerKessel(*dialog.m_pOptionen);
    if (dialog.exec() == QDialog::Accepted) {
        *h = dialog.m_Heizung;
        ZeigeHeizung();
        StillerNotifier still;
        Arbeitshaus().BerechneBedarf(Variante(), still);
        Besitzer().AktualisiereDBKnoepfe();
    }
}

// Record 0 is never overwritten; on it, or with no record, nothing happens. For variant 2,
// m_aHeizung[2] becomes a copy of m_aHeizung[0].
void CHeizungSanDlg::OnLoeschen()
{
    DHeizung* h = Heizung();
    Haus& haus = Arbeitshaus();
    if (h == nullptr || haus.m_aHeizung.empty() || h == &haus.m_aHeizung[0])
        return;
    *h = haus.m_aHeizung[0];
    ZeigeHeizung();
    Besitzer().AktualisiereDBKnoepfe();
}

} // namespace zeva
