/*
 * Implements the store dialog for a measure. The caller hands in an unconnected record set, its
 * key column and two callbacks. OnInitDialog connects the set to the renovation data base, and
 * DoDataExchange binds the three texts to the set's own table. OnOK checks the name, builds one
 * new row from the texts plus the page's columns, and appends it unless an equal row exists.
 */
#include "database/CSanierungSpeichernDlg.h"

#include "database/Bestandsdatenbank.h"
#include "database/Datenbankdateien.h"
#include "platform/Meldung.h"
#include "platform/SqlRecordset.h"
#include "ui/SteuerelementId.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zeva {

CSanierungSpeichernDlg::CSanierungSpeichernDlg(std::unique_ptr<SqlRecordset> set, std::string schluessel,
                                               const std::string& name,
                                               std::function<Spalten(const std::string&)> spalten,
                                               std::function<const char*(const std::string&)> namensfehler,
                                               QWidget* parent)
    : CDatenbankDialog(parent)
    , m_Name(name)
    , m_pSet(std::move(set))
    , m_schluessel(std::move(schluessel))
    , m_spalten(std::move(spalten))
    , m_namensfehler(std::move(namensfehler))
{
    setWindowTitle(QString::fromUtf8(Titel));
    DatenAustausch::NenneFelderIn(this);
    m_NameEdit = ErzeugeMitId<QLineEdit>(this, 1106);
    const Beschreibungsfelder felder = ErzeugeBeschreibungsfelder();
    m_LangtextEdit = felder.langtext;
    m_BitmappfadEdit = felder.bildpfad;

    auto* gitter = new QGridLayout;
    Feldzeile(gitter, 0, QStringLiteral("Na&me:"), m_NameEdit);
    Feldzeile(gitter, 1, QStringLiteral("&Beschreibung:"), m_LangtextEdit);
    Feldzeile(gitter, 2, QStringLiteral("&Pfad für Abbildung:"), m_BitmappfadEdit, 1);
    gitter->addWidget(felder.durchsuchen, 2, 2);
    gitter->setColumnStretch(1, 1);
    SetzeFelderLayout(gitter, ErzeugeSpeicherspalte(QStringLiteral("Über&nehmen")).spalte, 480);
}

CSanierungSpeichernDlg::~CSanierungSpeichernDlg() = default;

void CSanierungSpeichernDlg::DoDataExchange(DatenAustausch& dx)
{
    // Each text is exchanged against its column in the set's own table, so the same dialog serves
    // every measure table.
    const std::string& tabelle = m_pSet->Table();
    TextFuerSpalte(dx, m_NameEdit, m_Name, SanierungsdatenbankDatei, tabelle, "Name");
    TextFuerSpalte(dx, m_LangtextEdit, m_Langtext, SanierungsdatenbankDatei, tabelle, "Langtext");
    TextFuerSpalte(dx, m_BitmappfadEdit, m_Bitmappfad, SanierungsdatenbankDatei, tabelle, "Bitmappfad");
}

bool CSanierungSpeichernDlg::OnInitDialog()
{
    DatenDialog::OnInitDialog();
    // If the data base can't be opened for writing, the dialog ends Rejected before the user types
    // anything.
    if (!OeffneZumSpeichern(Sanierungsdatenbankdatei(), {m_pSet.get()}))
        EndDialog(QDialog::Rejected);
    return true;
}

void CSanierungSpeichernDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // An empty name is refused first. The page's own check runs only on a non-empty name, and only
    // when one was given.
    const char* fehler = m_Name.empty() ? TextOhneNamen : (m_namensfehler ? m_namensfehler(m_Name) : nullptr);
    if (fehler != nullptr) {
        Meldung::Hinweis(QString::fromUtf8(fehler), Meldung::Symbol::Keins, this, QString::fromUtf8(TitelPruefung));
        m_NameEdit->setFocus();
        return;
    }
    SqlRecordset& set = *m_pSet;
    bool schonGespeichert = false;
    // Everything in the lambda runs inside Speichere; gelaufen is false when it failed.
    const bool gelaufen = Speichere([&] {
        set.AddNew();
        set.SetField("Kategorie", 0LL);
        set.SetField("Name", m_Name);
        set.SetField("Langtext", m_Langtext);
        set.SetField("Bitmappfad", m_Bitmappfad);
        // The page's columns are asked for with the name just typed, so that what it derives from
        // the name matches the stored row.
        for (const auto& [spalte, wert] : m_spalten(m_Name))
            set.SetField(spalte, wert);
        // The comparison needs the filled new row, so it comes before the insert. An equal row
        // cancels the insert and nothing is written.
        schonGespeichert = set.GleicheZeileVorhanden();
        if (schonGespeichert)
            set.CancelUpdate();
        else
            set.UpdateWithNewKey(m_schluessel);
    });
    if (!gelaufen) {
        // Drops the half-built new row, so the next Über&nehmen starts from AddNew again.
        set.CancelUpdate();
        return;
    }
    if (schonGespeichert) {
        Meldung::Hinweis(QString::fromUtf8(TextSchonGespeichert), Meldung::Symbol::Information, this);
        return;
    }
    m_gespeichert = true;
    EndDialog(QDialog::Accepted);
}

} // namespace zeva
