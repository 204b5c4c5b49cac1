/*
 * Stores one layer material as a user-defined row of the Schicht table in the existing-components
 * data base. The plain constructor builds the fields, and the DSchicht one also takes the name, λ
 * and µ of a layer. OnInitDialog opens the set for writing or ends the dialog Rejected.
 * DoDataExchange checks the typed values against the table's and a project's limits. OnOK hands
 * the row to SpeichereSchichtmaterial and ends Accepted only when that ran.
 */
#include "database/CSchichtSpeichernDlg.h"

#include "database/Bestandsdatenbank.h"
#include "database/DBODBCKategorieSet.h"
#include "database/DBODBCSchichtSet.h"
#include "database/Datenbankdateien.h"
#include "model/DSchicht.h"
#include "model/Grenzwerte.h"
#include "ui/SteuerelementId.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zeva {

CSchichtSpeichernDlg::CSchichtSpeichernDlg(QWidget* parent) : CDatenbankDialog(parent)
{
    setWindowTitle(QStringLiteral("Schicht in Datenbank speichern"));
    DatenAustausch::NenneFelderIn(this);

    m_NameEdit = ErzeugeMitId<QLineEdit>(this, 1106);
    m_LambdaEdit = ErzeugeMitId<QLineEdit>(this, 1108);
    m_MuEdit = ErzeugeMitId<QLineEdit>(this, 1109);
    const Beschreibungsfelder felder = ErzeugeBeschreibungsfelder();
    m_LangtextEdit = felder.langtext;
    m_BitmappfadEdit = felder.bildpfad;
    QPushButton* durchsuchen = felder.durchsuchen;

    auto* gitter = new QGridLayout;
    Feldzeile(gitter, 0, QStringLiteral("Na&me \n (max. 30 Zeichen):"), m_NameEdit);
    Feldzeile(gitter, 1, QStringLiteral("&Lambda:"), m_LambdaEdit);
    Feldzeile(gitter, 2, QStringLiteral("µ:"), m_MuEdit);
    Feldzeile(gitter, 3, QStringLiteral("&Beschreibung:"), m_LangtextEdit);
    Feldzeile(gitter, 4, QStringLiteral("&Pfad für Abbildung:"), m_BitmappfadEdit, 1);
    gitter->addWidget(durchsuchen, 4, 2);
    gitter->setColumnStretch(1, 1);

    SetzeFelderLayout(gitter, ErzeugeSpeicherspalte(QStringLiteral("Über&nehmen")).spalte, 480);

}

// Delegates first so the widgets exist; the description and picture path keep what their members
// start with.
CSchichtSpeichernDlg::CSchichtSpeichernDlg(const DSchicht& schicht, QWidget* parent) : CSchichtSpeichernDlg(parent)
{
    m_Name = schicht.Name;
    m_Lambda = schicht.Lambda;
    m_Mu = schicht.Mu;
}

CSchichtSpeichernDlg::~CSchichtSpeichernDlg() = default;

void CSchichtSpeichernDlg::DoDataExchange(DatenAustausch& dx)
{
    // The lower ends of the materials' table: a layer's µ the ceiling's
    // details dialog took (from -1) is no material's. The upper ends are a
    // project's layer's, so that a material taken into a build-up is one
    // the project keeps.
    dx.Zahl(m_LambdaEdit, m_Lambda, KleinsterWert(BestandsdatenbankDatei, "Schicht", "Lambda"), grenzen::MaxLambda);
    TextFuerSpalte(dx, m_LangtextEdit, m_Langtext, BestandsdatenbankDatei, "Schicht", "Langtext");
    // The name is also held to at most MaxNamenslaenge characters.
    TextFuerSpalte(dx, m_NameEdit, m_Name, BestandsdatenbankDatei, "Schicht", "Name", MaxNamenslaenge);
    TextFuerSpalte(dx, m_BitmappfadEdit, m_Bitmappfad, BestandsdatenbankDatei, "Schicht", "Bitmappfad");
    // µ may also be entered as infinite, for a layer that lets no vapour through.
    dx.ZahlOderUnendlich(m_MuEdit, m_Mu, KleinsterWert(BestandsdatenbankDatei, "Schicht", "Mu"), grenzen::MaxMu);
}

bool CSchichtSpeichernDlg::OnInitDialog()
{
    DatenDialog::OnInitDialog();
    m_pSchichtSet = std::make_unique<DBODBCSchichtSet>();
    m_pSchichtSet->m_strFilter = std::string("0");
    // If opening fails, the dialog ends Rejected before anything is typed.
    if (!OeffneZumSpeichern(Bestandsdatenbankdatei(), {m_pSchichtSet.get()}))
        EndDialog(QDialog::Rejected);
    return true;
}

void CSchichtSpeichernDlg::OnOK()
{
    // Invalid input leaves the dialog open with nothing stored.
    if (!UpdateData(true))
        return;
    SchichtmaterialZeile zeile;
    // The row is always user-defined, whatever the layer came from.
    zeile.Kategorie = DBODBCKategorieSet::Benutzerdefiniert;
    zeile.Name = m_Name;
    zeile.Langtext = m_Langtext;
    zeile.Lambda = m_Lambda;
    zeile.Mu = m_Mu;
    zeile.Bitmappfad = m_Bitmappfad;
    // A failed store keeps the dialog open with everything typed.
    if (!Speichere([&] { SpeichereSchichtmaterial(Datenbank(), zeile); }))
        return;
    // Gespeichert() turns true only after a store that ran.
    m_gespeichert = true;
    EndDialog(QDialog::Accepted);
}

} // namespace zeva
