/*
 * Builds the store dialog for one construction kind, fills it from the caller's record copy, and
 * writes the edited type with its layers to the existing-components data base. OnInitDialog opens
 * the type table only to check the connection. It then takes name, text, thickness and U-value
 * from LeseBauteil, and switches to layer mode when Schichtaufbau() holds layers. m_bSchichtaufbau
 * is the shared switch: SetzeFreigaben enables either the layer button or the thickness and
 * U-value fields, and BerechneSchichtUWert overwrites both values from the layers only while it is
 * set. Thickness is in cm in the dialog and in metres in records and rows, converted on the way in
 * and out.
 */
#include "database/CBauteilSpeichernDlg.h"

#include "database/Bestandsdatenbank.h"
#include "database/CBauteilSchichtenDlg.h"
#include "database/DBODBCBauteiltypSet.h"
#include "database/Datenbankdateien.h"
#include "model/Grenzwerte.h"
#include "model/SchichtUWert.h"
#include "ui/SteuerelementId.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zeva {

namespace {

// The buddy makes the &-mnemonic in the label text move the focus to the field.
QLabel* Beschriftung(QWidget* eltern, const QString& text, QWidget* feld)
{
    auto* label = new QLabel(text, eltern);
    label->setBuddy(feld);
    return label;
}

} // namespace

// The title starts with the kind's type-table name, so each kind gets its own title from the one
// dialog.
QString CSpeichernDlg::Titel(Bauteilart art)
{
    return QString::fromUtf8(Tabellen(art).typen) + QStringLiteral(" in Datenbank speichern");
}

CSpeichernDlg::CSpeichernDlg(Bauteilart art, QWidget* parent) : CDatenbankDialog(parent), m_art(art)
{
    setWindowTitle(Titel(art));
    DatenAustausch::NenneFelderIn(this);

    m_NameEdit = ErzeugeMitId<QLineEdit>(this, 1106);
    m_DickeEdit = ErzeugeMitId<QLineEdit>(this, 1133);
    m_UWertEdit = ErzeugeMitId<QLineEdit>(this, 1053);
    m_BaujahrAbEdit = ErzeugeMitId<QLineEdit>(this, 1134);
    m_BaujahrBisEdit = ErzeugeMitId<QLineEdit>(this, 1135);
    m_SchichtaufbauKasten = new QCheckBox(QStringLiteral("S&chichtaufbau benutzen"), this);
    SetzeId(m_SchichtaufbauKasten, 1137);
    const Beschreibungsfelder felder = ErzeugeBeschreibungsfelder();
    m_LangtextEdit = felder.langtext;
    m_BitmappfadEdit = felder.bildpfad;
    QPushButton* durchsuchen = felder.durchsuchen;

    auto* gitter = new QGridLayout;
    gitter->addWidget(Beschriftung(this, QStringLiteral("Na&me \n(max. 30 Zeichen):"), m_NameEdit), 0, 0);
    gitter->addWidget(m_NameEdit, 0, 1, 1, 5);
    gitter->addWidget(Beschriftung(this, QStringLiteral("&Dicke:"), m_DickeEdit), 1, 0);
    gitter->addWidget(m_DickeEdit, 1, 1);
    gitter->addWidget(new QLabel(QStringLiteral("cm"), this), 1, 2);
    gitter->addWidget(Beschriftung(this, QStringLiteral("&U-Wert:"), m_UWertEdit), 1, 3);
    gitter->addWidget(m_UWertEdit, 1, 4);
    gitter->addWidget(new QLabel(QStringLiteral("W/m²K"), this), 1, 5);
    gitter->addWidget(Beschriftung(this, QStringLiteral("&gebräuchlich von: "), m_BaujahrAbEdit), 2, 0);
    gitter->addWidget(m_BaujahrAbEdit, 2, 1);
    gitter->addWidget(Beschriftung(this, QStringLiteral("b&is:"), m_BaujahrBisEdit), 2, 3);
    DatenAustausch::SetzeFeldname(m_BaujahrBisEdit, QStringLiteral("gebräuchlich bis"));
    gitter->addWidget(m_BaujahrBisEdit, 2, 4);
    auto* kastenZeile = new QHBoxLayout;
    kastenZeile->addWidget(m_SchichtaufbauKasten);
    kastenZeile->addStretch();
    // The radio buttons exist only for flat roofs; for the other kinds m_Warmdach stays null, and
    // DoDataExchange and OnInitDialog test that before touching them.
    if (art == Bauteilart::Flachdach) {
        m_Warmdach = new QRadioButton(QStringLiteral("&Warmdach"), this);
        SetzeId(m_Warmdach, 1264);
        m_Kaltdach = new QRadioButton(QStringLiteral("Kaltdach"), this);
        SetzeId(m_Kaltdach, 1265);
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(m_Warmdach);
        gruppe->addButton(m_Kaltdach);
        kastenZeile->addWidget(m_Warmdach);
        kastenZeile->addWidget(m_Kaltdach);
    }
    gitter->addLayout(kastenZeile, 3, 0, 1, 6);
    auto* beschreibung = Beschriftung(this, QStringLiteral("&Beschreibung:"), m_LangtextEdit);
    gitter->addWidget(beschreibung, 4, 0, Qt::AlignTop);
    gitter->addWidget(m_LangtextEdit, 4, 1, 1, 5);
    gitter->addWidget(Beschriftung(this, QStringLiteral("&Pfad für Abbildung:"), m_BitmappfadEdit), 5, 0);
    gitter->addWidget(m_BitmappfadEdit, 5, 1, 1, 4);
    gitter->addWidget(durchsuchen, 5, 5);
    gitter->setColumnStretch(1, 1);
    gitter->setColumnStretch(4, 1);

    const Speicherspalte knoepfe = ErzeugeSpeicherspalte(QStringLiteral("Über&nehmen"));
    m_SchichtenButton = Knopf(this, QStringLiteral("&Schichten..."), 1136);
    knoepfe.spalte->addSpacing(12);
    knoepfe.spalte->addWidget(m_SchichtenButton);
    SetzeFelderLayout(gitter, knoepfe.spalte, 560);

    connect(m_SchichtenButton, &QPushButton::clicked, this, [this] { OnSchichten(); });
    // QCheckBox::clicked fires only on user clicks, not on setChecked, so resetting the box in
    // OnSchichtaufbau does not call it again.
    connect(m_SchichtaufbauKasten, &QCheckBox::clicked, this, [this] { OnSchichtaufbau(); });
}

CSpeichernDlg::~CSpeichernDlg() = default;

void CSpeichernDlg::DoDataExchange(DatenAustausch& dx)
{
    dx.Ganzzahl(m_BaujahrBisEdit, m_nBaujahrBis, grenzen::MinBaujahr, grenzen::MaxBaujahr);
    dx.Ganzzahl(m_BaujahrAbEdit, m_nBaujahrAb, grenzen::MinBaujahr, grenzen::MaxBaujahr);
    // The thickness has no bounds here, unlike the years above.
    dx.Zahl(m_DickeEdit, m_dDicke);
    // The U-value with the program's three decimals; left as shown it keeps
    // the value the layers give.
    dx.GerundeteZahl(m_UWertEdit, m_dUWert, UWertText(m_dUWert));
    const char* const typen = Tabellen(m_art).typen;
    TextFuerSpalte(dx, m_LangtextEdit, m_strLangtext, BestandsdatenbankDatei, typen, "Langtext");
    TextFuerSpalte(dx, m_NameEdit, m_strName, BestandsdatenbankDatei, typen, "Name", MaxNamenslaenge);
    dx.Kontrollkaestchen(m_SchichtaufbauKasten, m_bSchichtaufbau);
    // The exchange of the roof kind runs only where the radio buttons were created.
    if (m_Warmdach != nullptr)
        dx.Optionsgruppe({m_Warmdach, m_Kaltdach}, m_nDachart);
    TextFuerSpalte(dx, m_BitmappfadEdit, m_strBitmappfad, BestandsdatenbankDatei, typen, "Bitmappfad");
}

bool CSpeichernDlg::OnInitDialog()
{
    DatenDialog::OnInitDialog();
    // The set is created without a connection; OeffneZumSpeichern opens it on the data-base file.
    m_pBauteilSet = DBODBCBauteiltypSet::Erzeuge(m_art, nullptr);
    // Only the connection and the table are checked here; the store reads its key itself.
    m_pBauteilSet->m_strFilter = std::string("0");
    // When the file or table cannot be opened, the dialog ends as Rejected before any field is
    // filled.
    if (!OeffneZumSpeichern(Bestandsdatenbankdatei(), {m_pBauteilSet.get()})) {
        EndDialog(QDialog::Rejected);
        return true;
    }
    const Vorlage v = LeseBauteil();
    // The record holds metres and the field shows cm: 0.24 m becomes 24.
    m_dDicke = v.dicke * 100;
    m_dUWert = v.kWert;
    m_strLangtext = v.langtext;
    m_strName = v.name;
    if (m_Warmdach != nullptr)
        m_nDachart = v.warmdach ? 0 : 1;
    // The layers decide, not the record's layer flag.
    m_bSchichtaufbau = Schichtaufbau().empty() ? 0 : 1;
    // Enabling comes before the calculation and the write to the fields, so the fields show the
    // values the layers give.
    SetzeFreigaben();
    BerechneSchichtUWert();
    UpdateData(false);
    return true;
}

void CSpeichernDlg::BerechneSchichtUWert()
{
    // Without layer mode, the typed thickness and U-value stay untouched.
    if (m_bSchichtaufbau == 0)
        return;
    // The same rule as the details dialogs, so that the stored U-value is
    // the one the user saw there for these layers.
    const SchichtUWert wert = zeva::BerechneSchichtUWert(Schichtaufbau(), Tabellen(m_art).luftschichtFall);
    // DickeCm is already in cm, so it goes into m_dDicke without conversion.
    m_dDicke = wert.DickeCm;
    m_dUWert = wert.UWert;
}

void CSpeichernDlg::SetzeFreigaben()
{
    const bool schichten = m_bSchichtaufbau != 0;
    m_SchichtenButton->setEnabled(schichten);
    m_DickeEdit->setEnabled(!schichten);
    m_UWertEdit->setEnabled(!schichten);
}

void CSpeichernDlg::OnSchichtaufbau()
{
    // UpdateData(true) also reads the box into m_bSchichtaufbau; when a field is refused, that
    // value is not taken, and the box is set back to match it.
    if (!UpdateData(true)) {
        // A refused field keeps the former state, and so does the box.
        m_SchichtaufbauKasten->setChecked(m_bSchichtaufbau != 0);
    }
    SetzeFreigaben();
    // Ticking the box with an empty layer list disables the fields but keeps their values; they
    // are recalculated only when layers exist.
    if (m_bSchichtaufbau != 0 && !Schichtaufbau().empty()) {
        BerechneSchichtUWert();
        UpdateData(false);
    }
}

void CSpeichernDlg::OnSchichten()
{
    // The typed fields are read first, so that UpdateData(false) at the end writes back what the
    // user typed along with the new values.
    if (!UpdateData(true))
        return;
    auto& schichten = Schichtaufbau();
    // The layer dialog needs at least one layer to show.
    if (schichten.empty())
        schichten.SetSize(1);
    {
        // The inner scope ends the layer dialog, which holds a reference to the list, before
        // trailing layers are removed from that list.
        CBauteilSchichtenDlg dlg(m_art, schichten, this);
        // Closed either way, the layers written so far count.
        dlg.exec();
    }
    // Trailing empty layers that the dialog added by stepping past the end are dropped before the
    // recalculation.
    EntferneLeereEndschichten(schichten);
    BerechneSchichtUWert();
    UpdateData(false);
}

void CSpeichernDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // A U-value from layers is always above 0; one typed (or left standing
    // over an empty layer list) may not be, and taken back from the data
    // base it would make the component count as not filled in. The bound is
    // the type table's own range. Only the store asks: the box may be
    // switched with any value in the field.
    if (!Zulaessig(BestandsdatenbankDatei, Tabellen(m_art).typen, "kWert", m_dUWert)) {
        // An exchange in saving mode is built only to report the error on the U-value field; the
        // dialog stays open.
        DatenAustausch dx(this, true);
        dx.Fehler(m_UWertEdit, QString::fromUtf8(TextUWertNichtPositiv));
        return;
    }
    BauteiltypZeile typ;
    typ.Name = m_strName;
    typ.Langtext = m_strLangtext;
    // Only button 0 (warm roof) gives 1; a cold roof and the -1 of the other kinds give 0, and the
    // store writes the column only for flat roofs.
    typ.Warmdach = m_nDachart == 0 ? 1 : 0;
    // The field's cm go back to metres: 24 becomes 0.24.
    typ.Dicke = m_dDicke * 0.01;
    typ.kWert = m_dUWert;
    typ.BaujahrAb = m_nBaujahrAb;
    typ.BaujahrBis = m_nBaujahrBis;
    typ.Bitmappfad = m_strBitmappfad;
    // Every layer is stored, whether the box is ticked or not.
    std::vector<SchichtaufbauZeile> zeilen;
    // Layer thicknesses are already in metres here; the store assigns the positions from the order
    // of this list.
    for (const DSchicht& s : Schichtaufbau()) {
        SchichtaufbauZeile z;
        z.Name = s.Name;
        z.Langtext = s.Langtext;
        z.Dicke = s.Dicke;
        z.Lambda = s.Lambda;
        z.Mu = s.Mu;
        zeilen.push_back(z);
    }
    // Speichere runs the store and returns false when it failed; the new key is not used here.
    if (!Speichere([&] { SpeichereBauteiltyp(Datenbank(), m_art, typ, zeilen); }))
        return;
    // Gespeichert reports this flag to the caller after the dialog has closed.
    m_gespeichert = true;
    EndDialog(QDialog::Accepted);
}

} // namespace zeva
