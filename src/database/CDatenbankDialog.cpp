/*
 * Builds the shared parts of the database dialogs and keeps their database link. It makes the
 * widgets: button columns, value boxes, name lists, description fields and the year filter. It
 * opens the database file and its recordsets, and guards reads, saves and deletes so that
 * exceptions become messages. m_Datenbank and m_datei are shared by every open, read and save, and
 * error texts name the file last opened. A browse dialog opens its sets first, then calls
 * FuelleNamensliste, then picks an entry with WaehleVorgabe or WaehleErstenEintrag, and finally
 * locates the row with SucheAuswahl. The year filter state (m_nBaujahr, m_bBaujahrEinschraenken)
 * is exchanged with its two widgets through UpdateData.
 */
#include "database/CDatenbankDialog.h"

#include "database/Bestandsdatenbank.h"
#include "database/Bildpfad.h"
#include "database/Datenbankdateien.h"
#include "model/Grenzwerte.h"
#include "model/Zahlentext.h"
#include "platform/DatenAustausch.h"
#include "platform/Meldung.h"
#include "platform/SqlRecordset.h"
#include "shell/Dateiauswahl.h"
#include "ui/Feldhilfen.h"
#include "ui/SteuerelementId.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace zeva {

namespace {

// Marks the placeholder entry, so that it never counts as a name.
constexpr int PlatzhalterRolle = Qt::UserRole + 1;

// Turns a Name column value into list text: strings as they are, whole numbers and doubles through
// QString::number, and any other alternative of the variant as an empty string.
QString NamensText(const SqlValue& wert)
{
    if (const auto* text = std::get_if<std::string>(&wert))
        return QString::fromStdString(*text);
    if (const auto* ganz = std::get_if<long long>(&wert))
        return QString::number(*ganz);
    if (const auto* zahl = std::get_if<double>(&wert))
        return QString::number(*zahl);
    return {};
}

// A name list that runs a callback when a popup it opened itself is closed, so a choice can be
// acted on when the list folds up.
class ZuklappListe final : public QComboBox {
public:
    ZuklappListe(QWidget* eltern, std::function<void()> beimZuklappen)
        : QComboBox(eltern), m_beimZuklappen(std::move(beimZuklappen))
    {
    }
    void showPopup() override
    {
        m_offen = true;
        QComboBox::showPopup();
    }
    // m_offen is cleared before the callback runs, so a hide triggered from inside the callback
    // finds it false and does not call it a second time.
    void hidePopup() override
    {
        // Qt also hides a popup that was never shown, while the dialog goes away.
        const bool warOffen = m_offen;
        m_offen = false;
        QComboBox::hidePopup();
        if (warOffen && m_beimZuklappen)
            m_beimZuklappen();
    }

private:
    std::function<void()> m_beimZuklappen;
    bool m_offen = false;
};

// The common setup of both name list kinds: room for at least 36 characters and a popup of at most
// 16 visible rows.
void RichteNamenslisteEin(QComboBox* liste, int id)
{
    SetzeId(liste, id);
    liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    liste->setMinimumContentsLength(36);
    liste->setMaxVisibleItems(16);
}

} // namespace

// The single entry of an empty name list; FuelleNamensliste marks it with PlatzhalterRolle, so
// WaehleVorgabe and SucheAuswahl never treat it as a name.
const QString CDatenbankDialog::Platzhalter = QStringLiteral("(keine Einträge vorhanden)");
const QString CDatenbankDialog::LoeschFehlerText = QStringLiteral("Fehler: Kann Datensatz nicht löschen");
const QString CDatenbankDialog::NichtBearbeitbarText = QStringLiteral("Fehler: Datenbank kann nicht bearbeitet werden");

CDatenbankDialog::CDatenbankDialog(QWidget* parent) : DatenDialog(parent) {}

// Closing here releases the file that OeffneDatenbank or OeffneMitSets opened, once the dialog
// goes away.
CDatenbankDialog::~CDatenbankDialog()
{
    m_Datenbank.Close();
}

// When InitialisiereVorAnzeige reports that the dialog has already ended, its stored result is
// returned and the dialog is never shown.
int CDatenbankDialog::exec()
{
    if (InitialisiereVorAnzeige())
        return result();
    return DatenDialog::exec();
}

// Runs OnOK once with m_sofortLaeuft set, so an OnOK override can tell the immediate take-over
// from a button press; CBestandDBDlg then ends Rejected instead of staying open. It must come
// after the list is filled, as in CBestandDBDlg::OnInitDialog.
void CDatenbankDialog::UebernimmSofort()
{
    if (!SofortUebernehmen())
        return;
    m_sofortLaeuft = true;
    OnOK();
    m_sofortLaeuft = false;
}

QPushButton* CDatenbankDialog::Knopf(QWidget* eltern, const QString& text, int id)
{
    auto* knopf = new QPushButton(text, eltern);
    SetzeId(knopf, id);
    return knopf;
}

QComboBox* CDatenbankDialog::Namensauswahl(QWidget* eltern, int id)
{
    auto* liste = new QComboBox(eltern);
    RichteNamenslisteEin(liste, id);
    return liste;
}

QComboBox* CDatenbankDialog::Namensauswahl(QWidget* eltern, int id, std::function<void()> beimZuklappen)
{
    auto* liste = new ZuklappListe(eltern, std::move(beimZuklappen));
    RichteNamenslisteEin(liste, id);
    return liste;
}

// The take-over button is the default button but starts disabled; the delete button, if asked for,
// starts disabled as well. Subclasses such as ZeigeAuswahl enable them once a row is found.
CDatenbankDialog::Knopfspalte CDatenbankDialog::ErzeugeKnopfspalte(bool mitLoeschen)
{
    Knopfspalte k;
    k.uebernehmen = Knopf(this, QStringLiteral("Über&nehmen"), 1);
    k.uebernehmen->setDefault(true);
    k.uebernehmen->setEnabled(false);
    auto* schliessen = Knopf(this, QStringLiteral("&Schließen"), 2);
    k.spalte = new QVBoxLayout;
    k.spalte->addWidget(k.uebernehmen);
    k.spalte->addWidget(schliessen);
    if (mitLoeschen) {
        k.loeschen = Knopf(this, QStringLiteral("&Löschen"), 1030);
        k.loeschen->setEnabled(false);
        k.spalte->addWidget(k.loeschen);
    }
    k.spalte->addStretch();
    connect(k.uebernehmen, &QPushButton::clicked, this, &QDialog::accept);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    return k;
}

// Installs the dialog's main horizontal layout, so it can be called only once per dialog. The left
// column gets stretch 1 and absorbs widening. The delete handler is connected only when both a
// delete button and a handler exist.
CDatenbankDialog::Knopfspalte CDatenbankDialog::OrdneBrowseDialogAn(QLayout* links, bool mitLoeschen,
                                                                  std::function<void()> beimLoeschen)
{
    const Knopfspalte knoepfe = ErzeugeKnopfspalte(mitLoeschen);
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(links, 1);
    haupt->addLayout(knoepfe.spalte);
    if (knoepfe.loeschen && beimLoeschen)
        connect(knoepfe.loeschen, &QPushButton::clicked, this, std::move(beimLoeschen));
    return knoepfe;
}

// The value label is handed back through wert, for the caller to fill later. Its minimum width,
// the width of "0,000000000", keeps the box from jumping as values change.
QGroupBox* CDatenbankDialog::Wertkasten(const QString& name, int id, const QString& einheit, QLabel** wert)
{
    auto* gruppe = new QGroupBox(this);
    auto* zeile = new QHBoxLayout(gruppe);
    zeile->addWidget(new QLabel(name, gruppe));
    zeile->addStretch();
    auto* text = new QLabel(gruppe);
    SetzeId(text, id);
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QStringLiteral("0,000000000")));
    zeile->addWidget(text);
    zeile->addWidget(new QLabel(einheit, gruppe));
    *wert = text;
    return gruppe;
}

// Unlike the browse column, OK starts enabled and there is no trailing stretch; SetzeFelderLayout
// adds that stretch.
CDatenbankDialog::Speicherspalte CDatenbankDialog::ErzeugeSpeicherspalte(const QString& okText)
{
    Speicherspalte s;
    s.ok = Knopf(this, okText, 1);
    s.ok->setDefault(true);
    auto* abbrechen = Knopf(this, QStringLiteral("&Abbrechen"), 2);
    s.spalte = new QVBoxLayout;
    s.spalte->addWidget(s.ok);
    s.spalte->addWidget(abbrechen);
    connect(s.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    return s;
}

// The long text stops growing at six lines, and Tab leaves it instead of inserting a tab.
// Durchsuchen is not auto-default, so Enter in a field still reaches OK rather than opening the
// file dialog.
CDatenbankDialog::Beschreibungsfelder CDatenbankDialog::ErzeugeBeschreibungsfelder()
{
    Beschreibungsfelder f;
    f.langtext = ErzeugeMitId<QPlainTextEdit>(this, 1113);
    f.langtext->setTabChangesFocus(true);
    f.langtext->setMaximumHeight(f.langtext->fontMetrics().lineSpacing() * 6);
    f.bildpfad = ErzeugeMitId<QLineEdit>(this, 1114);
    f.durchsuchen = Knopf(this, QStringLiteral("Durchsuchen"), 1274);
    f.durchsuchen->setAutoDefault(false);
    QLineEdit* bildpfad = f.bildpfad;
    connect(f.durchsuchen, &QPushButton::clicked, this, [this, bildpfad] { WaehleBild(bildpfad); });
    return f;
}

// Also installs the main layout on the dialog, so it is an alternative to OrdneBrowseDialogAn, not
// an addition to it. The width is given, and the height comes from the content.
void CDatenbankDialog::SetzeFelderLayout(QLayout* felder, QVBoxLayout* spalte, int breite)
{
    spalte->addStretch();
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(felder, 1);
    haupt->addLayout(spalte);
    resize(breite, sizeHint().height());
}

void CDatenbankDialog::Feldzeile(QGridLayout* gitter, int zeile, const QString& text, QWidget* feld, int spalten)
{
    auto* label = new QLabel(text, this);
    label->setBuddy(feld);
    gitter->addWidget(label, zeile, 0, Qt::AlignLeft | Qt::AlignTop);
    gitter->addWidget(feld, zeile, 1, 1, spalten);
}

// Labels are parented to the grid's widget. The "00" text holds the place until a value is set,
// and the width of "0000000,000" reserves room for large numbers.
QLabel* CDatenbankDialog::Wertzeile(QGridLayout* raster, int zeile, const char* name, int id, const char* einheit)
{
    QWidget* kasten = raster->parentWidget();
    raster->addWidget(new QLabel(QString::fromUtf8(name), kasten), zeile, 0);
    auto* wert = new QLabel(QStringLiteral("00"), kasten);
    SetzeId(wert, id);
    wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wert->setMinimumWidth(wert->fontMetrics().horizontalAdvance(QStringLiteral("0000000,000")));
    raster->addWidget(wert, zeile, 1);
    raster->addWidget(new QLabel(QString::fromUtf8(einheit), kasten), zeile, 2);
    return wert;
}

// Lays out three value rows starting at zeile. The efficiency row shares row zeile+1 with the
// radiation row, and Zeige switches between the two groups. Zeige(0) makes the loss rows visible
// first.
CDatenbankDialog::Kennwertzeilen CDatenbankDialog::ErzeugeKennwertzeilen(QGridLayout* gitter, int zeile,
                                                                         const char* abgas, const char* strahlung,
                                                                         const char* bereitschaft)
{
    QWidget* kasten = gitter->parentWidget();
    auto label = [kasten](const char* text, int id) {
        auto* l = new QLabel(QString::fromUtf8(text), kasten);
        SetzeId(l, id);
        return l;
    };
    auto wert = [kasten](int id) {
        auto* w = new QLabel(kasten);
        SetzeId(w, id);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("0,000000000")));
        return w;
    };
    Kennwertzeilen k;
    auto* abgasText = label(abgas, 1214);
    k.abgas = wert(1204);
    auto* abgasEinheit = label("% der Nennleistung", 1215);
    auto* strahlungText = label(strahlung, 1212);
    k.strahlung = wert(1205);
    auto* strahlungEinheit = label("% der Nennleistung", 1213);
    auto* bereitschaftText = label(bereitschaft, 1210);
    k.bereitschaft = wert(1206);
    auto* bereitschaftEinheit = label("% der Nennleistung", 1211);
    // The efficiency line takes the place of the radiation line.
    auto* nutzungsgradText = label("Kesseln&utzungsgrad:", 1208);
    k.nutzungsgrad = wert(1207);
    auto* nutzungsgradEinheit = label("%", 1209);
    const auto reihe = [gitter](int r, QLabel* a, QLabel* b, QLabel* c) {
        // The buddy lets the label show its mnemonic.
        a->setBuddy(b);
        gitter->addWidget(a, r, 0);
        gitter->addWidget(b, r, 1);
        gitter->addWidget(c, r, 2);
        // The rows keep their height when a group is hidden.
        gitter->setRowMinimumHeight(r, b->sizeHint().height());
    };
    reihe(zeile, abgasText, k.abgas, abgasEinheit);
    reihe(zeile + 1, strahlungText, k.strahlung, strahlungEinheit);
    reihe(zeile + 1, nutzungsgradText, k.nutzungsgrad, nutzungsgradEinheit);
    reihe(zeile + 2, bereitschaftText, k.bereitschaft, bereitschaftEinheit);
    k.verlustGruppe = {abgasText,        k.abgas,          abgasEinheit,  strahlungText, k.strahlung,
                       strahlungEinheit, bereitschaftText, k.bereitschaft, bereitschaftEinheit};
    k.nutzungsgradGruppe = {nutzungsgradText, k.nutzungsgrad, nutzungsgradEinheit};
    k.Zeige(0);
    return k;
}

// An efficiency below 1e-20 counts as none: 0 shows the three loss rows, while 0.9 hides them and
// shows the efficiency row in the radiation row's place.
void CDatenbankDialog::Kennwertzeilen::Zeige(double kesselnutzungsgrad) const
{
    const bool verluste = kesselnutzungsgrad < 1e-20;
    for (QWidget* w : verlustGruppe)
        w->setVisible(verluste);
    for (QWidget* w : nutzungsgradGruppe)
        w->setVisible(!verluste);
}

// The sets are opened only when the file opened, but fuelle runs either way, so it must cope with
// closed sets. FuelleNamensliste and SucheAuswahl check IsOpen for this. A read error is reported
// with the file named in m_datei.
void CDatenbankDialog::OeffneBestand(std::initializer_list<SqlRecordset*> sets, const std::function<void()>& fuelle)
{
    if (OeffneDatenbank(Bestandsdatenbankdatei())) {
        for (SqlRecordset* set : sets)
            OeffneSet(*set);
    }
    try {
        fuelle();
    } catch (const std::exception&) {
        ZeigeLesefehler();
    }
}

// The same sequence for the renovation file, but a read error shows the fixed text of
// SanierungsLesefehler.
void CDatenbankDialog::OeffneSanierung(SqlRecordset& set, const std::function<void()>& fuelle)
{
    if (OeffneDatenbank(Sanierungsdatenbankdatei()))
        OeffneSet(set);
    try {
        fuelle();
    } catch (const std::exception&) {
        Meldung::Hinweis(SanierungsLesefehler(), Meldung::Symbol::Vorgabe, this);
    }
}

QString CDatenbankDialog::SanierungsLesefehler()
{
    return QStringLiteral("Fehler beim Lesen aus \n DB/San2kvyke.db.");
}

// Opens the file and all sets for writing, or none of them. A SqlError shows its own message, and
// any other exception shows a generic text naming only the file's name.
bool CDatenbankDialog::OeffneZumSpeichern(const std::filesystem::path& datei,
                                          std::initializer_list<SqlRecordset*> sets)
{
    try {
        OeffneMitSets(datei, sets);
        return true;
    } catch (const SqlError& fehler) {
        Meldung::Hinweis(QString::fromStdString(fehler.Meldung()), Meldung::Symbol::Vorgabe, this);
    } catch (const std::exception&) {
        Meldung::Hinweis(QStringLiteral("Database error, could not access ") +
                             QString::fromStdString(datei.filename().string()),
                         Meldung::Symbol::Vorgabe, this);
    }
    return false;
}

// m_datei is set before opening, so later error texts name this file. On any failure every listed
// set is closed, including those not yet opened, and the exception is passed on.
void CDatenbankDialog::OeffneMitSets(const std::filesystem::path& datei, std::initializer_list<SqlRecordset*> sets)
{
    m_datei = datei;
    try {
        m_Datenbank.Open(datei, NurZumLesen(datei));
        for (SqlRecordset* set : sets) {
            set->SetDatabase(&m_Datenbank);
            set->Open();
        }
    } catch (...) {
        for (SqlRecordset* set : sets)
            set->Close();
        throw;
    }
}

// speichern runs only when the database can be updated. A SqlError shows its message; other
// exceptions name the full file path. The result is true only when speichern returned normally.
bool CDatenbankDialog::Speichere(const std::function<void()>& speichern)
{
    // The template beside the program, opened for reading only because no
    // copy of it could be made: the user was told why when it was handed out.
    if (!m_Datenbank.CanUpdate()) {
        Meldung::Hinweis(NichtBearbeitbarText, Meldung::Symbol::Vorgabe, this);
        return false;
    }
    try {
        speichern();
        return true;
    } catch (const SqlError& fehler) {
        Meldung::Hinweis(QString::fromStdString(fehler.Meldung()), Meldung::Symbol::Vorgabe, this);
    } catch (const std::exception&) {
        Meldung::Hinweis(QStringLiteral("Kann Datensatz nicht in Datenbank ") +
                             QString::fromStdString(m_datei.string()) + QStringLiteral(" übernehmen."),
                         Meldung::Symbol::Vorgabe, this);
    }
    return false;
}

// Asks again until the user cancels (an empty name) or picks a file that RelativerBildpfad can
// express relative to the program folder. Only that relative path enters the field.
void CDatenbankDialog::WaehleBild(QLineEdit* feld)
{
    const QString ordner = QString::fromStdString(ProgrammOrdner());
    for (;;) {
        const QString datei = Dateiauswahl::Oeffnen(this, BildFilter());
        if (datei.isEmpty())
            return;
        if (const auto relativ = RelativerBildpfad(datei, ordner)) {
            feld->setText(*relativ);
            return;
        }
        Meldung::Hinweis(QStringLiteral("Datei muss in einem Verzeichnis relativ zum ZEVA-Pfad sein !"),
                         Meldung::Symbol::Vorgabe, this);
    }
}

// Only a SqlError is caught here; any other exception passes to the caller.
bool CDatenbankDialog::OeffneDatenbank(const std::filesystem::path& datei)
{
    m_datei = datei;
    try {
        m_Datenbank.Open(datei, NurZumLesen(datei));
        return true;
    } catch (const SqlError& fehler) {
        Meldung::Hinweis(QString::fromStdString(fehler.Meldung()), Meldung::Symbol::Vorgabe, this);
        return false;
    }
}

// On a SqlError the set is closed again, so IsOpen stays false and later fills and searches skip
// it.
bool CDatenbankDialog::OeffneSet(SqlRecordset& set)
{
    try {
        set.SetDatabase(&m_Datenbank);
        set.Open();
        return true;
    } catch (const SqlError& fehler) {
        set.Close();
        Meldung::Hinweis(QString::fromStdString(fehler.Meldung()), Meldung::Symbol::Vorgabe, this);
        return false;
    }
}

QString CDatenbankDialog::Lesefehlertext() const
{
    return QStringLiteral("Fehler beim Lesen aus \n ") + QString::fromStdString(m_datei.string()) +
           QStringLiteral(".");
}

void CDatenbankDialog::ZeigeLesefehler()
{
    Meldung::Hinweis(Lesefehlertext(), Meldung::Symbol::Vorgabe, this);
}

// Requery applies whatever m_strFilter the caller set, for example the year filter of FuelleListe.
// Names are sorted case-insensitively in German collation; the sort is stable, so names that
// compare equal keep the query's order. The list ends with no selection, and the caller then picks
// one.
void CDatenbankDialog::FuelleNamensliste(QComboBox* liste, SqlRecordset& set)
{
    liste->clear();
    if (!set.IsOpen())
        return;
    set.Requery();
    QStringList namen;
    for (; !set.IsEOF(); set.MoveNext())
        namen.append(NamensText(set.Value("Name")));
    if (namen.isEmpty()) {
        liste->addItem(Platzhalter);
        liste->setItemData(0, true, PlatzhalterRolle);
    } else {
        QCollator ordnung(QLocale(QLocale::German, QLocale::Germany));
        ordnung.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(namen.begin(), namen.end(),
                         [&](const QString& a, const QString& b) { return ordnung.compare(a, b) < 0; });
        liste->addItems(namen);
    }
    liste->setCurrentIndex(-1);
}

// Takes the first entry in list order that begins with vorgabe. For example, "Warmdach" chooses
// "Warmdach …". No match, or a match on the placeholder, leaves the list without a selection.
void CDatenbankDialog::WaehleVorgabe(QComboBox* liste, const QString& vorgabe)
{
    // Without Qt::MatchCaseSensitive the match ignores case.
    int index = liste->findText(vorgabe, Qt::MatchStartsWith);
    if (index >= 0 && liste->itemData(index, PlatzhalterRolle).toBool())
        index = -1;
    liste->setCurrentIndex(index);
}

void CDatenbankDialog::WaehleErstenEintrag(QComboBox* liste)
{
    liste->setCurrentIndex(liste->count() > 0 ? 0 : -1);
}

// With a real entry chosen, the set is moved to the row of that name and the result tells whether
// it was found.
bool CDatenbankDialog::SucheAuswahl(QComboBox* liste, SqlRecordset& set)
{
    if (!set.IsOpen())
        return false;
    const int index = liste->currentIndex();
    if (index < 0 || liste->itemData(index, PlatzhalterRolle).toBool()) {
        // No row at all: the members are cleared, nothing shown before stays.
        set.m_strFilter = std::string("0");
        set.Requery();
        return false;
    }
    return set.FindByName(liste->itemText(index).toStdString());
}

// The value with up to ten decimal places as FormatiereStellen writes it; an empty text when it
// cannot be formatted.
QString CDatenbankDialog::Stellen(double wert)
{
    std::string text;
    if (!FormatiereStellen(wert, text, 10))
        return {};
    return QString::fromStdString(text);
}

QString UWertText(double wert)
{
    return QString::fromStdString(UWerttext(wert));
}

const char* const TextNullzeichen =
    "Der Text enthält ein unsichtbares Nullzeichen (etwa aus der Zwischenablage eingefügt), das die Datenbank "
    "nicht aufnimmt. Geben Sie ihn ohne dieses Zeichen ein.";

// True when nothing is being saved, or when the text stores undamaged, provided the exchange has
// not already failed. A damaged text marks the field with the NUL message, which fails the
// exchange.
bool PruefeSpeicherbarenText(DatenAustausch& dx, QWidget* feld, const std::string& text, const char* datei,
                             const std::string& tabelle, const char* spalte)
{
    if (!dx.Speichern() || dx.Fehlgeschlagen() ||
        SchadenBeimSpeichern(datei, tabelle, spalte, text) == Wertschaden::Keiner)
        return !dx.Fehlgeschlagen();
    // A text field gives a text: its only damage is the NUL character.
    dx.Fehler(feld, QString::fromUtf8(TextNullzeichen));
    return false;
}

// The field's current text is checked before the exchange writes it into wert, so a text the
// database would reject never reaches the record.
void TextFuerSpalte(DatenAustausch& dx, QWidget* feld, std::string& wert, const char* datei,
                    const std::string& tabelle, const char* spalte, int maxZeichen)
{
    if (PruefeSpeicherbarenText(dx, feld, FeldText(feld).toStdString(), datei, tabelle, spalte))
        dx.Text(feld, wert, maxZeichen);
}

// Returns false only when the user declines. After a yes it returns true even when deleting threw
// (reported with fehlertext), so the caller rereads the list in both cases.
bool CDatenbankDialog::LoescheNachFrage(const QString& frage, const std::function<void()>& loesche,
                                        const QString& fehlertext)
{
    if (!Meldung::Frage(frage, QMessageBox::Yes, Meldung::Symbol::Vorgabe, this))
        return false;
    try {
        loesche();
    } catch (const std::exception&) {
        Meldung::Hinweis(fehlertext, Meldung::Symbol::Vorgabe, this);
    }
    return true;
}

// The question comes first and the write check second. A read-only set ends with a message and
// false, and no delete is tried.
bool CDatenbankDialog::LoescheSanierungsmassnahme(SqlRecordset& set, const std::string& name)
{
    const QString frage = QStringLiteral("Sanierungsmaßnahme ''") + QString::fromStdString(name) +
                          QStringLiteral("'' aus der Datenbank löschen?");
    if (!Meldung::Frage(frage, QMessageBox::Yes, Meldung::Symbol::Vorgabe, this))
        return false;
    if (!set.CanUpdate()) {
        Meldung::Hinweis(NichtBearbeitbarText, Meldung::Symbol::Vorgabe, this);
        return false;
    }
    try {
        set.Delete();
    } catch (const std::exception&) {
        Meldung::Hinweis(LoeschFehlerText, Meldung::Symbol::Vorgabe, this);
    }
    return true;
}

// Runs work and turns any exception into a stop message: a SqlError's own message, or else what()
// read in the local 8-bit encoding.
void CDatenbankDialog::Sicher(const std::function<void()>& arbeit)
{
    try {
        arbeit();
    } catch (const std::exception& fehler) {
        const auto* sql = dynamic_cast<const SqlError*>(&fehler);
        const QString text = sql != nullptr ? QString::fromStdString(sql->Meldung())
                                            : QString::fromLocal8Bit(fehler.what());
        Meldung::Hinweis(text, Meldung::Symbol::Stopp, this);
    }
}

// The year field starts disabled and is sized for eight digits. OnBaujahrEinschraenken enables it
// when the box is ticked.
QLayout* CDatenbankDialog::ErzeugeJahresfilter()
{
    m_BaujahrKasten = new QCheckBox(QStringLiteral("Auf &Baujahr einschränken:"), this);
    SetzeId(m_BaujahrKasten, 1132);
    m_BaujahrEdit = new QLineEdit(this);
    SetzeId(m_BaujahrEdit, 1125);
    m_BaujahrEdit->setEnabled(false);
    m_BaujahrEdit->setMaximumWidth(m_BaujahrEdit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_BaujahrKasten);
    zeile->addWidget(m_BaujahrEdit);
    zeile->addStretch();
    connect(m_BaujahrKasten, &QCheckBox::clicked, this, [this] { OnBaujahrEinschraenken(); });
    // Only what the user types: the exchange's own writes are no new year.
    connect(m_BaujahrEdit, &QLineEdit::textEdited, this, [this] { OnChangeBaujahr(); });
    return zeile;
}

// With mitBereich the year is held between MinBaujahr and MaxBaujahr when read; CBestandDBDlg
// passes true. The box exchanges m_bBaujahrEinschraenken as a number, 0 meaning off.
void CDatenbankDialog::TauscheJahresfilter(DatenAustausch& dx, bool mitBereich)
{
    if (mitBereich)
        dx.Ganzzahl(m_BaujahrEdit, m_nBaujahr, grenzen::MinBaujahr, grenzen::MaxBaujahr);
    else
        dx.Ganzzahl(m_BaujahrEdit, m_nBaujahr);
    dx.Kontrollkaestchen(m_BaujahrKasten, m_bBaujahrEinschraenken);
}

// Presets the year (the house's year of construction in CBestandDBDlg), turns the filter off and
// writes both to the widgets.
void CDatenbankDialog::SetzeJahresfilter(int baujahr)
{
    m_nBaujahr = baujahr;
    m_bBaujahrEinschraenken = 0;
    UpdateData(false);
    m_BaujahrEdit->setEnabled(false);
}

// Reads the year and the box together. The list is refilled even when the year was refused, and
// then it uses the filter state as it was.
void CDatenbankDialog::OnBaujahrEinschraenken()
{
    if (!UpdateData(true)) {
        // The year was refused: the filter stays as it was, and so does the box.
        m_BaujahrKasten->setChecked(m_bBaujahrEinschraenken != 0);
    }
    const bool ein = m_bBaujahrEinschraenken != 0;
    m_BaujahrEdit->setEnabled(ein);
    if (ein) {
        m_BaujahrEdit->setFocus(Qt::OtherFocusReason);
        m_BaujahrEdit->selectAll();
    }
    Sicher([this] { FuelleListe(); });
}

// Text that cannot be read as a number is ignored, and the year and list stay unchanged.
void CDatenbankDialog::OnChangeBaujahr()
{
    double zahl = 0;
    if (!LeseZahl(m_BaujahrEdit, zahl))
        return;
    const double ganz = std::trunc(zahl);
    // Clamping before the cast keeps a huge entry from overflowing int; "1975,9" becomes 1975, yet
    // it is not refilled below.
    m_nBaujahr = static_cast<int>(std::clamp(ganz, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    // A whole number (or a negative one) is a year to list; "1975,5" is not.
    if (zahl - ganz < 1e-200)
        Sicher([this] { FuelleListe(); });
}

} // namespace zeva
