#pragma once
// "Sanierungsmaßnahme in Datenbank speichern": stores the user's own
// measure of a measure page ("&Nach DB...") as a row of his own
// ([Kategorie] 0) in a table of the renovation-measure data base, as the
// heating page and the component dialogs store theirs: the user names it,
// describes it and may give it a picture; the page gives its values.
// "Über&nehmen" appends the row with the key after the highest and ends
// Accepted; a row equal to one stored already (every column but the key)
// is not stored a second time: the dialog says so and stays open, so that
// the user can name the measure anew or cancel. A failed store leaves the
// dialog open with everything typed.
#include "database/CDatenbankDialog.h"
#include "platform/SqlWert.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace zeva {

class SqlRecordset;

class CSanierungSpeichernDlg final : public CDatenbankDialog {
public:
    static constexpr const char* Titel = "Sanierungsmaßnahme in Datenbank speichern";
    static constexpr const char* TextOhneNamen = "Bitte Sanierungsmaßnahme benennen!";
    // The caption of the checks of a measure before it is stored, on its
    // page and in this dialog.
    static constexpr const char* TitelPruefung = "Oops...";
    static constexpr const char* TextSchonGespeichert =
        "Diese Sanierungsmaßnahme ist bereits in der Datenbank gespeichert. Sie wird nicht noch einmal gespeichert.";
    static constexpr const char* Vorgabebeschreibung = "Benutzerdefinierte Sanierungsmaßnahme!!!";

    // The page's values as the columns of its table.
    using Spalten = std::vector<std::pair<std::string, SqlValue>>;

    // `set`: the set on the measure table, without a connection; `schluessel`
    // its key column; `spalten` the columns the page fills for a name (a
    // measure's layers are named after it); `namensfehler` the page's own
    // refusal of a name (nullptr: none), its prompt or nullptr.
    CSanierungSpeichernDlg(std::unique_ptr<SqlRecordset> set, std::string schluessel, const std::string& name,
                           std::function<Spalten(const std::string& name)> spalten,
                           std::function<const char*(const std::string& name)> namensfehler, QWidget* parent = nullptr);
    ~CSanierungSpeichernDlg() override;

    std::string m_Name;
    std::string m_Langtext = Vorgabebeschreibung;
    std::string m_Bitmappfad; // relative to the program folder

    bool Gespeichert() const { return m_gespeichert; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DatenAustausch& dx) override;
    void OnOK() override;

private:
    std::unique_ptr<SqlRecordset> m_pSet;
    std::string m_schluessel;
    std::function<Spalten(const std::string&)> m_spalten;
    std::function<const char*(const std::string&)> m_namensfehler;
    bool m_gespeichert = false;

    QLineEdit* m_NameEdit;
    QPlainTextEdit* m_LangtextEdit;
    QLineEdit* m_BitmappfadEdit;
};

} // namespace zeva
