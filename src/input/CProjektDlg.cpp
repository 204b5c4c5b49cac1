/*
 * Edits the project record of the house on a guided-input step page: description, address,
 * comment, year of construction, building type, climate region, roof form and basement, plus
 * ventilation and internal-gain fields that stay hidden. Lade copies the house into members and
 * pushes them into the controls; DoDataExchange moves values between controls and members within
 * fixed bounds; Schreibe copies the members back into the house. SpeichereDaten is the shared path
 * for "Weiter" (UebernimmSeite) and "Zurück" (OnZurueck). OnOK first asks whether the existing
 * building may change and only then writes. Floor area and volume are shown as whole numbers, and
 * the exact loaded area is restored when the user leaves that text untouched.
 */
#include "input/CProjektDlg.h"

#include "input/CKlimaregionDlg.h"
#include "model/Eingabehilfen.h"
#include "model/Grenzwerte.h"
#include "model/Haus.h"
#include "model/Waermeverlust.h"
#include "model/Zahlentext.h"
#include "platform/Meldung.h"
#include "shell/CMainFrame.h"
#include "ui/MeldungsNotifier.h"
#include "ui/SteuerelementId.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zeva {

namespace {

// Angrenzungsart of the default ceiling that "&Weiter >>" sets under a
// heated attic.
constexpr int DeckeBeheizt = 0;

// kWh per MJ, that is 1 / 3.6. A house value of 36 over 100 m² gives 36 · 100 · 0.2778 = 1000 kWh
// per year.
constexpr double KWhProMJ = 0.2777777777777778;

} // namespace

// The index into this list is what Schreibe stores as the house's Nutzungstyp, so the order must
// not change.
QStringList CProjektDlg::Gebaeudetypen()
{
    return {QStringLiteral("Ein- bis Zweifamilien-Wohnhaus"), QStringLiteral("Mehrfamilien-Wohnhaus"),
            QStringLiteral("Verwaltungsgebäude"), QStringLiteral("Schule"), QStringLiteral("Heim"),
            QStringLiteral("(Sonstige)")};
}

// Entry n is region n. Lade and Schreibe convert between this index and the house's zone, and
// OnAusPLZ selects entries by index.
QStringList CProjektDlg::Klimaregionen()
{
    return {QStringLiteral("0: Klimadaten nach DIN 4108-6"),
            QStringLiteral("1: Nord-/Ostsee"),
            QStringLiteral("2: Norddeutsches Tiefland"),
            QStringLiteral("3: Ballungsgebiete"),
            QStringLiteral("4: Mittelgebirge ohne Hochlagen"),
            QStringLiteral("5: Franken / nördl. Baden-Württemberg"),
            QStringLiteral("6: Nördl. Oberrheingraben"),
            QStringLiteral("7: Südl. Oberrheingraben"),
            QStringLiteral("8: Donaubecken"),
            QStringLiteral("9: Alpenvorland (600 - 1000 m)"),
            QStringLiteral("10: Schwarzwald"),
            QStringLiteral("11: Mittelgebirge / Hochlagen"),
            QStringLiteral("12: Bodensee")};
}

CProjektDlg::CProjektDlg(CMainFrame& rahmen) : CSchrittseite(rahmen)
{
    setWindowTitle(QStringLiteral("Projekt"));

    // Project description.
    auto* beschreibung = new QGroupBox(QStringLiteral("Projektbeschreibung"), this);
    m_Beschreibung = ErzeugeMitId<QLineEdit>(beschreibung, 1122);
    m_Strasse = ErzeugeMitId<QLineEdit>(beschreibung, 1123);
    m_Ort = ErzeugeMitId<QLineEdit>(beschreibung, 1010);
    m_Kommentar = ErzeugeMitId<QPlainTextEdit>(beschreibung, 1124);
    // Tab leaves the comment box instead of inserting a tab character, so keyboard navigation goes
    // on through the page.
    m_Kommentar->setTabChangesFocus(true);
    auto* besRaster = new QGridLayout(beschreibung);
    Feldzeile(besRaster, 0, "B&eschreibung", m_Beschreibung);
    Feldzeile(besRaster, 1, "S&traße", m_Strasse);
    Feldzeile(besRaster, 2, "O&rt", m_Ort);
    auto* kommentarLabel = new QLabel(QStringLiteral("&Kommentare"), beschreibung);
    kommentarLabel->setBuddy(m_Kommentar);
    besRaster->addWidget(kommentarLabel, 3, 0, Qt::AlignTop);
    besRaster->addWidget(m_Kommentar, 3, 1);

    // General building data.
    auto* gebaeude = new QGroupBox(QStringLiteral("Allgemeine Gebäudedaten"), this);
    m_Baujahr = Zahlenfeld(gebaeude, 1125);
    m_Gebaeudetypliste = ErzeugeMitId<QComboBox>(gebaeude, 1119);
    m_Gebaeudetypliste->addItems(Gebaeudetypen());
    m_Klimaliste = ErzeugeMitId<QComboBox>(gebaeude, 1120);
    m_Klimaliste->addItems(Klimaregionen());
    // Exactly 13 regions, so the open list shows all of them without scrolling.
    m_Klimaliste->setMaxVisibleItems(13);
    QPushButton* ausPlz = Knopf(QStringLiteral("&Aus PLZ ..."), 1121);
    // Knopf creates the button without this group box as its parent; reparenting puts it inside
    // the box it is laid out in.
    ausPlz->setParent(gebaeude);
    auto* gebRaster = new QGridLayout(gebaeude);
    Feldzeile(gebRaster, 0, "&Baujahr", m_Baujahr);
    Feldzeile(gebRaster, 1, "&Gebäudetyp", m_Gebaeudetypliste);
    Feldzeile(gebRaster, 2, "Kli&maregion", m_Klimaliste);
    gebRaster->addWidget(ausPlz, 3, 1, Qt::AlignLeft);
    auto* hinweis = new QLabel(QStringLiteral("Änderungen in den allgemeinen Gebäudedaten wirken sich auf die "
                                              "Lüftungsverluste und die internen Gewinne aus."),
                               gebaeude);
    hinweis->setWordWrap(true);
    gebRaster->addWidget(hinweis, 4, 0, 1, 3);

    // Roof form and basement.
    auto* dach = new QGroupBox(QStringLiteral("Dachform"), this);
    m_Steildach = ErzeugeMitId<QRadioButton>(dach, 1288);
    m_Steildach->setText(QStringLiteral("Steildach"));
    m_Flachdach = ErzeugeMitId<QRadioButton>(dach, 1289);
    m_Flachdach->setText(QStringLiteral("Flachdach"));
    m_DachBeheizt = ErzeugeMitId<QCheckBox>(dach, 1031);
    m_DachBeheizt->setText(QStringLiteral("beheizt"));
    auto* dachformen = new QButtonGroup(this);
    dachformen->addButton(m_Steildach);
    dachformen->addButton(m_Flachdach);
    auto* dachLayout = new QHBoxLayout(dach);
    dachLayout->addWidget(m_Steildach);
    dachLayout->addWidget(m_Flachdach);
    dachLayout->addWidget(m_DachBeheizt);
    dachLayout->addStretch();
    auto* keller = new QGroupBox(QStringLiteral("Keller"), this);
    m_KellerBeheizt = ErzeugeMitId<QCheckBox>(keller, 1021);
    m_KellerBeheizt->setText(QStringLiteral("beheizt"));
    auto* kellerLayout = new QHBoxLayout(keller);
    kellerLayout->addWidget(m_KellerBeheizt);
    kellerLayout->addStretch();

    // The hidden fields: they take part in every load, exchange, check and
    // store, but the page never shows them.
    auto* lueftung = new QGroupBox(QStringLiteral("Lüftungsverluste"), this);
    m_Nutzflaeche = Zahlenfeld(lueftung, 1128);
    m_Luftvolumen = Zahlenfeld(lueftung, 1126);
    m_Luftwechsel = Zahlenfeld(lueftung, 1127);
    auto* lueftRaster = new QGridLayout(lueftung);
    Feldzeile(lueftRaster, 0, "N&utzfläche", m_Nutzflaeche, "m²");
    Feldzeile(lueftRaster, 1, "Luft&volumen", m_Luftvolumen, "m³");
    Feldzeile(lueftRaster, 2, "&Luftwechsel", m_Luftwechsel, "/ h");
    QPushButton* ausNutzflaeche = Knopf(QStringLiteral("Aus Nutzfläche berechnen"), 1130);
    ausNutzflaeche->setParent(lueftung);
    lueftRaster->addWidget(ausNutzflaeche, 3, 1);
    auto* gewinne = new QGroupBox(QStringLiteral("Interne Gewinne"), this);
    m_Personen = Zahlenfeld(gewinne, 1006);
    m_Nutzungsdauer = Zahlenfeld(gewinne, 1007);
    m_Stromverbrauch = Zahlenfeld(gewinne, 1129);
    auto* gewRaster = new QGridLayout(gewinne);
    Feldzeile(gewRaster, 0, "mittl. &Personenzahl", m_Personen, "Personen");
    Feldzeile(gewRaster, 1, "tägl. &Nutzungsdauer", m_Nutzungsdauer, "h");
    Feldzeile(gewRaster, 2, "&Stromverbrauch", m_Stromverbrauch, "kWh / a");
    // Hidden controls still take part in DoDataExchange, so their values must stay within their
    // bounds, or leaving the page fails.
    lueftung->setVisible(false);
    gewinne->setVisible(false);

    // The bar with "<< &Zurück" and the other step buttons; of these, only "Zurück" is connected
    // on this page.
    const Schrittleiste leiste =
        ErzeugeSchrittleiste(1281, 1282, QStringLiteral("<< &Zurück"), 1283, 1285, 1284);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(gebaeude);
    rechts->addWidget(dach);
    rechts->addWidget(keller);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(beschreibung, 1);
    // Both columns get stretch factor 1, so description and building data share the width equally.
    oben->addLayout(rechts, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben, 1);
    haupt->addWidget(lueftung);
    haupt->addWidget(gewinne);
    haupt->addLayout(leiste.zeile);
    setMinimumWidth(640);

    connect(leiste.zurueck, &QPushButton::clicked, this, [this] { OnZurueck(); });
    connect(ausPlz, &QPushButton::clicked, this, [this] { OnAusPLZ(); });
    // Only a steep roof shows the "beheizt" box (see OnDachform). A flat roof hides it, but its
    // ticked state stays and is still exchanged.
    connect(m_Steildach, &QRadioButton::clicked, this, [this] { OnDachform(true); });
    connect(m_Flachdach, &QRadioButton::clicked, this, [this] { OnDachform(false); });
}

void CProjektDlg::DoDataExchange(DatenAustausch& dx)
{
    // The bounds here are the ones a field must meet for UpdateData(true) to accept it.
    dx.Ganzzahl(m_Baujahr, m_nBaujahr, grenzen::MinBaujahr, grenzen::MaxBaujahr);
    dx.Text(m_Beschreibung, m_strBeschreibung);
    dx.Zahl(m_Nutzflaeche, m_dNutzflaeche, 0, 100000);
    dx.ListenIndex(m_Klimaliste, m_nKlimaregion);
    dx.Text(m_Kommentar, m_strKommentar);
    dx.Zahl(m_Luftwechsel, m_dLuftwechsel, 0, grenzen::MaxLuftwechsel);
    dx.Zahl(m_Nutzungsdauer, m_dNutzungsdauer, 0, grenzen::MaxNutzungszeitProTag);
    dx.Text(m_Ort, m_strOrt);
    dx.Zahl(m_Personen, m_dPersonen, 0, grenzen::MaxPersonenzahl);
    dx.Text(m_Strasse, m_strStrasse);
    dx.Zahl(m_Stromverbrauch, m_dStromverbrauch, 0, 1000000);
    dx.ListenIndex(m_Gebaeudetypliste, m_nGebaeudetyp);
    dx.Zahl(m_Luftvolumen, m_dLuftvolumen, 0, 100000000);
    dx.Kontrollkaestchen(m_KellerBeheizt, m_bKellerBeheizt);
    dx.Kontrollkaestchen(m_DachBeheizt, m_bDachBeheizt);
}

bool CProjektDlg::OnInitDialog()
{
    // The page shows the house when it is first shown; later the step
    // switch has it read the house when the user comes to it. Showing the
    // window again (after it was minimised) keeps what the user typed.
    Lade();
    // Nothing else to prepare: all controls are built in the constructor.
    return true;
}

void CProjektDlg::Lade()
{
    const Haus& h = HausRef();
    m_nBaujahr = h.Baujahr;
    m_strBeschreibung = h.Beschreibung;
    m_strStrasse = h.Strasse;
    m_strOrt = h.Ort;
    m_strKommentar = h.Kommentar;
    m_nGebaeudetyp = h.Nutzungstyp;
    m_dLuftwechsel = h.Luftwechsel;
    m_dNutzungsdauer = h.NutzungszeitProTag;
    m_dPersonen = h.Personenzahl;
    m_dNutzflaeche = h.Energiebezugsflaeche;
    m_dLuftvolumen = h.Volumen;
    m_bDachBeheizt = h.DachBeheizt;
    m_bKellerBeheizt = h.KellerBeheizt;
    // 1 means steep roof. Any other value shows as a flat roof below, and OnDachform only ever
    // writes 1 or 0.
    m_nSteildach = h.Steildach;
    // Entry 0 is the DIN data (zone 13); a house without climate data
    // (zone 0) shows it too.
    m_nKlimaregion = h.Klimazone == KlimazoneDIN4108 ? 0 : h.Klimazone;
    // The house holds electricity per unit area in MJ. Multiplying by area and KWhProMJ gives the
    // yearly kWh the page shows, which is then passed to RundeSignifikant with 3.
    m_dStromverbrauch = RundeSignifikant(h.Elektrizitaet * m_dNutzflaeche * KWhProMJ, 3);

    m_Steildach->setChecked(m_nSteildach == 1);
    m_Flachdach->setChecked(m_nSteildach != 1);
    m_DachBeheizt->setVisible(m_nSteildach == 1);
    // Pushes every member into its control. The two lines after it overwrite area and volume with
    // their whole-number text.
    UpdateData(false);
    // Area and volume in whole units, as the frame shows them at step 18.
    m_dFlaecheGeladen = m_dNutzflaeche;
    m_strFlaecheGeladen = QString::fromStdString(Zahltext(m_dNutzflaeche, 0, 0, false));
    m_Nutzflaeche->setText(m_strFlaecheGeladen);
    m_Luftvolumen->setText(QString::fromStdString(Zahltext(m_dLuftvolumen, 0, 0, false)));
    MerkeEingaben();
}

bool CProjektDlg::SpeichereDaten()
{
    // A field outside its bounds stops here, before anything reaches the house.
    if (!UpdateData(true))
        return false;
    if (m_Nutzflaeche->text() == m_strFlaecheGeladen)
        m_dNutzflaeche = m_dFlaecheGeladen;
    Schreibe();
    // Only reached after Schreibe, so a refused page never marks the project modified.
    Dokument().SetModifiedFlag();
    return true;
}

void CProjektDlg::Schreibe()
{
    Haus& h = HausRef();
    h.Baujahr = m_nBaujahr;
    h.Beschreibung = m_strBeschreibung;
    // A list without a selection keeps the zone the house has.
    if (m_nKlimaregion >= 0)
        h.LeseKlimadaten(KlimazoneAusAuswahl(m_nKlimaregion));
    h.Kommentar = m_strKommentar;
    h.Luftwechsel = m_dLuftwechsel;
    h.NutzungszeitProTag = m_dNutzungsdauer;
    h.Ort = m_strOrt;
    h.Personenzahl = m_dPersonen;
    h.Strasse = m_strStrasse;
    // Without a floor area (step 1, before the plan exists) the electricity
    // cannot be converted; the house keeps its value rather than losing it.
    if (m_dNutzflaeche >= 1)
        h.Elektrizitaet = ElektrizitaetAusStromverbrauch(m_dStromverbrauch, m_dNutzflaeche);
    if (m_nGebaeudetyp >= 0)
        h.Nutzungstyp = m_nGebaeudetyp;
    h.Steildach = m_nSteildach;
    h.DachBeheizt = m_bDachBeheizt;
    // The heated flag changes, while the basement height is passed through unchanged.
    h.SetzeKeller(m_bKellerBeheizt, h.Kellerhoehe);
}

bool CProjektDlg::PruefeDaten()
{
    // Every failed check shows the same stop message. The air change limit here is the literal 50,
    // separate from the exchange bound.
    const bool gut = m_nBaujahr >= grenzen::MinBaujahr && m_dStromverbrauch >= 0 && m_dLuftwechsel >= 0 && m_dLuftwechsel < 50 &&
                     m_dPersonen >= 0 && m_dNutzungsdauer >= 0 &&
                     m_dNutzungsdauer <= grenzen::MaxNutzungszeitProTag;
    if (!gut)
        Meldung::Hinweis(QString::fromUtf8(TextNichtKorrekt), Meldung::Symbol::Stopp, this);
    return gut;
}

void CProjektDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_Nutzflaeche->text() == m_strFlaecheGeladen)
        m_dNutzflaeche = m_dFlaecheGeladen;
    // The question comes before anything is written: No leaves the house as
    // it was.
    MeldungsNotifier notifier(this);
    // With No the function returns before Schreibe, so the house and the modified flag stay as
    // they were.
    if (!HausRef().BestandAendernErlaubt(true, notifier, &Rahmen().Variantenanzeige()))
        return;
    Schreibe();
    Dokument().SetModifiedFlag();
    // The result is not used: the house is already written, so this check only warns.
    PruefeDaten();
}

CSchrittseite::Uebernahme CProjektDlg::UebernimmSeite()
{
    // A refused field keeps the page: nothing would be stored otherwise.
    if (!SpeichereDaten())
        return Uebernahme::Abgelehnt;
    Haus& h = HausRef();
    // A border the user chose on the floor or ceiling page stays while it
    // fits the basement and the attic.
    h.PasseBodenangrenzungAn();
    // A heated attic forces the default ceiling to border heated space. Otherwise
    // DeckeUnterDachraum derives the zone from the one the ceiling already has.
    h.m_defaultDecke.Zone = h.DachBeheizt != 0 ? DeckeBeheizt : DeckeUnterDachraum(h.m_defaultDecke.Zone);
    return Uebernahme::Uebernommen;
}

// Saves first, so going back keeps what was typed. A refused field keeps the user on this page.
void CProjektDlg::OnZurueck()
{
    if (!SpeichereDaten())
        return;
    Rahmen().VorherigerSchritt();
}

void CProjektDlg::OnDachform(bool steildach)
{
    m_nSteildach = steildach ? 1 : 0;
    // Only the member and visibility change here. The house receives the roof form at the next
    // Schreibe.
    m_DachBeheizt->setVisible(steildach);
}

void CProjektDlg::OnAusPLZ()
{
    try {
        CKlimaregionDlg dlg(this);
        // The dialog's region is one more than the list index, and 0 means none was chosen, so the
        // selection stays. Example: 3 selects index 2, "2: Norddeutsches Tiefland".
        if (dlg.exec() == QDialog::Accepted && dlg.m_nKlimaregion != 0)
            m_Klimaliste->setCurrentIndex(dlg.m_nKlimaregion - 1);
    } catch (...) {
        // Any exception from the dialog ends up here; the page is enabled again before the message
        // appears.
        setEnabled(true);
        Meldung::Hinweis(QString::fromUtf8(TextFehlerKlimazone), Meldung::Symbol::Vorgabe, this);
    }
}

} // namespace zeva
