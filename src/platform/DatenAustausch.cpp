/*
 * Moves values between a dialog's fields and the caller's members in one direction per run, and
 * carries the checks for the taking direction. Each exchange method stops at once when the run has
 * already failed or the field is null. Otherwise it either writes the member into the field
 * through SetzeFeldText, or reads FeldText, parses and bounds-checks it, and assigns the member
 * only when it passes. A failed check goes through Zahlfehler to Fehler, which marks the run
 * failed, shows the prompt and focuses the field. The static helpers keep their state in dynamic
 * properties: the failed field on the dialog, a field's name on the field, and the naming flag on
 * the window.
 */
#include "platform/DatenAustausch.h"

#include "platform/AustauschZahlen.h"
#include "platform/Meldung.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVariant>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zeva {

const QString DatenAustausch::TextZahl = QStringLiteral("Geben Sie eine Zahl ein.");
const QString DatenAustausch::TextGanzzahl = QStringLiteral("Geben Sie eine ganze Zahl ein.");
const QString DatenAustausch::TextZahlBereich = QStringLiteral("Geben Sie eine Zahl zwischen %1 und %2 ein.");
const QString DatenAustausch::TextZahlAb = QStringLiteral("Geben Sie eine Zahl ab %1 ein.");
const QString DatenAustausch::TextZahlOderUnendlich =
    QStringLiteral("Geben Sie eine Zahl zwischen %1 und %2 oder ∞ ein.");
const QString DatenAustausch::TextGanzzahlBereich =
    QStringLiteral("Geben Sie eine ganze Zahl zwischen %1 und %2 ein.");
const QString DatenAustausch::TextZeichen = QStringLiteral("Geben Sie nicht mehr als %1 Zeichen ein.");

namespace {

// Object name of the child object that owns the textChanged connection, so a later call can find
// the old one and replace it.
const char* const GrenzName = "zevaLaengenGrenze";

// Limits what can be typed into a line edit to maxZeichen characters without
// cutting a text that is already longer: the edit's own limit follows the
// text down until it reaches maxZeichen.
void BegrenzeEingabe(QLineEdit* edit, int maxZeichen)
{
    // Deleting the previous guard also drops its connection, because the guard is the connection's
    // context object; repeated runs therefore never stack handlers with different limits.
    delete edit->findChild<QObject*>(QLatin1String(GrenzName), Qt::FindDirectChildrenOnly);
    auto* grenze = new QObject(edit);
    grenze->setObjectName(QLatin1String(GrenzName));
    auto anpassen = [edit, maxZeichen] {
        // With maxZeichen 10 and a text of 14 characters the limit becomes 14, so nothing can be
        // added. After two deletions it becomes 12, and it settles at 10 once the text is that
        // short.
        edit->setMaxLength(std::max<int>(maxZeichen, static_cast<int>(edit->text().size())));
    };
    QObject::connect(edit, &QLineEdit::textChanged, grenze, anpassen);
    // Applied once now, so the limit holds before the first edit.
    anpassen();
}

void FokussiereFeld(QWidget* feld)
{
    if (feld == nullptr)
        return;
    feld->setFocus(Qt::OtherFocusReason);
    // Only text-bearing kinds get their text selected; a combo box only when it is editable and so
    // has a line edit.
    if (auto* edit = qobject_cast<QLineEdit*>(feld))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(feld))
        plain->selectAll();
    else if (auto* rich = qobject_cast<QTextEdit*>(feld))
        rich->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(feld); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

// Tried in this order; any other widget, or nullptr, gives an empty string.
QString FeldText(const QWidget* feld)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(feld))
        return edit->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(feld))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(feld))
        return rich->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(feld))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(feld))
        return label->text();
    if (auto* knopf = qobject_cast<const QAbstractButton*>(feld))
        return knopf->text();
    return QString();
}

void SetzeFeldText(QWidget* feld, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(feld)) {
        // A text longer than the typing limit is shown whole.
        if (text.size() > edit->maxLength())
            edit->setMaxLength(static_cast<int>(text.size()));
        edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(feld)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(feld)) {
        rich->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(feld)) {
        // For a non-editable box, a text not in the list makes findText return -1, which clears
        // the selection.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* label = qobject_cast<QLabel*>(feld)) {
        label->setText(text);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(feld)) {
        knopf->setText(text);
    }
}

namespace {

// The dynamic property of a dialog that holds the field of its last taking
// run's failed check.
constexpr const char* FehlerFeldEigenschaft = "zevaFehlerFeld";
// The dynamic property of a field that names it, and the one of a window
// whose prompts name their field.
constexpr const char* FeldnameEigenschaft = "zevaFeldname";
constexpr const char* FelderNennenEigenschaft = "zevaFelderNennen";

} // namespace

// Only a taking run clears the remembered failed field, so LetztesFehlerFeld always speaks of the
// last taking run; showing runs leave it alone.
DatenAustausch::DatenAustausch(QWidget* dialog, bool speichern) : m_dialog(dialog), m_speichern(speichern)
{
    if (m_speichern)
        VergissFehlerFeld(m_dialog);
}

void DatenAustausch::VergissFehlerFeld(QWidget* dialog)
{
    if (dialog != nullptr)
        dialog->setProperty(FehlerFeldEigenschaft, QVariant());
}

QWidget* DatenAustausch::LetztesFehlerFeld(const QWidget* dialog)
{
    if (dialog == nullptr)
        return nullptr;
    // An empty property, as VergissFehlerFeld leaves it, yields nullptr.
    return qobject_cast<QWidget*>(dialog->property(FehlerFeldEigenschaft).value<QObject*>());
}

QString DatenAustausch::Feldname(const QWidget* feld)
{
    if (feld == nullptr || feld->window() == nullptr)
        return {};
    if (const QVariant name = feld->property(FeldnameEigenschaft); name.isValid())
        return name.toString();
    // The first label whose buddy is this field supplies the name; labels buddied to other fields
    // are skipped.
    for (const QLabel* label : feld->window()->findChildren<QLabel*>()) {
        if (label->buddy() != feld)
            continue;
        QString name = label->text();
        // "&Baujahr" and "Höhe Oben :" name the field as "Baujahr" and "Höhe Oben".
        name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // A head over two lines reads as one: "Rahmen-\nanteil" as "Rahmenanteil".
        name.replace(QStringLiteral("-\n"), QString());
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        name = name.simplified();
        // Trailing colons are removed one at a time, each time with the spaces before them: "Höhe
        // Oben :" becomes "Höhe Oben " and then "Höhe Oben".
        while (name.endsWith(QLatin1Char(':')))
            name = name.chopped(1).trimmed();
        return name;
    }
    return {};
}

void DatenAustausch::SetzeFeldname(QWidget* feld, const QString& name)
{
    if (feld != nullptr)
        feld->setProperty(FeldnameEigenschaft, name);
}

void DatenAustausch::NenneFelderIn(QWidget* fenster)
{
    if (fenster != nullptr)
        fenster->setProperty(FelderNennenEigenschaft, true);
}

void DatenAustausch::Fehler(QWidget* feld, const QString& text)
{
    // Only the first failure of a run is reported, so the user sees one message per run and the
    // failed field stays the first one.
    if (m_fehlgeschlagen)
        return;
    m_fehlgeschlagen = true;
    m_fehlerFeld = feld;
    // Stored on the dialog only in a taking run, matching the reset in the constructor.
    if (m_dialog != nullptr && m_speichern)
        m_dialog->setProperty(FehlerFeldEigenschaft, QVariant::fromValue(static_cast<QObject*>(feld)));
    Meldung::Zeige(text, QMessageBox::Ok, Meldung::Symbol::Vorgabe, QMessageBox::Ok, m_dialog);
    FokussiereFeld(feld);
}

void DatenAustausch::Zahlfehler(QWidget* feld, const QString& text)
{
    QString meldung = text;
    // The flag is read from the dialog's top-level window, so setting it on a sheet covers all its
    // pages. A refused "Lambda" field then shows "Lambda:" on its own line above the range prompt.
    if (m_dialog != nullptr && m_dialog->window()->property(FelderNennenEigenschaft).toBool())
        if (const QString name = Feldname(feld); !name.isEmpty())
            meldung = name + QStringLiteral(":\n") + text;
    Fehler(feld, meldung);
}

void DatenAustausch::Text(QWidget* feld, QString& wert, int maxZeichen)
{
    if (!Aktiv() || feld == nullptr)
        return;
    if (m_speichern) {
        const QString text = FeldText(feld);
        // The length is counted in QString units. With maxZeichen 5, "Fenster" (7) fails with
        // "Geben Sie nicht mehr als 5 Zeichen ein." and wert keeps its old text.
        if (maxZeichen >= 0 && text.size() > maxZeichen) {
            Fehler(feld, TextZeichen.arg(maxZeichen));
            return;
        }
        wert = text;
    } else {
        SetzeFeldText(feld, wert);
    }
    // Reached in both directions but not after a failure, so a line edit is limited from the
    // moment it is first filled.
    if (maxZeichen >= 0)
        if (auto* edit = qobject_cast<QLineEdit*>(feld))
            BegrenzeEingabe(edit, maxZeichen);
}

void DatenAustausch::Text(QWidget* feld, std::string& wert, int maxZeichen)
{
    QString text = QString::fromStdString(wert);
    Text(feld, text, maxZeichen);
    // Written back only when taking and no failure happened, so a refused text leaves the
    // std::string unchanged.
    if (m_speichern && Aktiv())
        wert = text.toStdString();
}

void DatenAustausch::GanzzahlBereich(QWidget* feld, long long& wert, long long typMin, long long typMax,
                                     bool mitGrenzen, long long min, long long max)
{
    // Checks neither Aktiv nor a null field; GanzzahlVon does that before calling.
    if (!m_speichern) {
        SetzeFeldText(feld, QString::number(wert));
        return;
    }
    long long gelesen = 0;
    // The type's own range goes to the parser. A false result always gives TextGanzzahl, even
    // where the bounds prompt would also apply.
    if (!LeseAustauschGanzzahl(FeldText(feld), gelesen, typMin, typMax)) {
        Zahlfehler(feld, TextGanzzahl);
        return;
    }
    if (mitGrenzen && (gelesen < min || gelesen > max)) {
        Zahlfehler(feld, TextGanzzahlBereich.arg(QString::number(min), QString::number(max)));
        return;
    }
    wert = gelesen;
}

template <typename T>
void DatenAustausch::GanzzahlVon(QWidget* feld, T& wert, bool mitGrenzen, long long min, long long max)
{
    if (!Aktiv() || feld == nullptr)
        return;
    long long w = wert;
    // long long holds every int and short value. The member is assigned only if this call did not
    // fail the run.
    GanzzahlBereich(feld, w, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), mitGrenzen, min, max);
    if (Aktiv())
        wert = static_cast<T>(w);
}

void DatenAustausch::Ganzzahl(QWidget* feld, int& wert)
{
    // mitGrenzen false, so the 0, 0 bounds are never looked at.
    GanzzahlVon(feld, wert, false, 0, 0);
}

void DatenAustausch::Ganzzahl(QWidget* feld, int& wert, int min, int max)
{
    GanzzahlVon(feld, wert, true, min, max);
}

void DatenAustausch::Ganzzahl(QWidget* feld, short& wert)
{
    GanzzahlVon(feld, wert, false, 0, 0);
}

void DatenAustausch::Ganzzahl(QWidget* feld, short& wert, short min, short max)
{
    GanzzahlVon(feld, wert, true, min, max);
}

void DatenAustausch::ZahlBereich(QWidget* feld, double& wert, bool mitGrenzen, double min, double max)
{
    if (!Aktiv() || feld == nullptr)
        return;
    if (!m_speichern) {
        SetzeFeldText(feld, AustauschZahlText(wert));
        return;
    }
    double gelesen = 0;
    if (!LeseAustauschZahl(FeldText(feld), gelesen)) {
        Zahlfehler(feld, TextZahl);
        return;
    }
    if (mitGrenzen && (gelesen < min || gelesen > max)) {
        // ZahlAb passes +infinity as max, which selects TextZahlAb, naming only the lower end; any
        // finite max names both ends.
        Zahlfehler(feld, std::isinf(max) ? TextZahlAb.arg(AustauschZahlText(min))
                                     : TextZahlBereich.arg(AustauschZahlText(min), AustauschZahlText(max)));
        return;
    }
    wert = gelesen;
}

void DatenAustausch::ZahlOderUnendlich(QWidget* feld, double& wert, double min, double max)
{
    if (!Aktiv() || feld == nullptr)
        return;
    // Only exactly +infinity is shown as "∞". The typed text is trimmed before it is compared with
    // "∞", so " ∞ " is accepted too.
    const QString unendlich = QStringLiteral("∞");
    const double plusUnendlich = std::numeric_limits<double>::infinity();
    if (!m_speichern) {
        SetzeFeldText(feld, wert == plusUnendlich ? unendlich : AustauschZahlText(wert));
        return;
    }
    const QString text = FeldText(feld).trimmed();
    if (text == unendlich) {
        wert = plusUnendlich;
        return;
    }
    double gelesen = 0;
    // Unreadable text and out-of-range numbers share one prompt, which mentions that "∞" is
    // allowed.
    if (!LeseAustauschZahl(text, gelesen) || gelesen < min || gelesen > max) {
        Zahlfehler(feld, std::isinf(max) ? TextZahlAb.arg(AustauschZahlText(min))
                                     : TextZahlOderUnendlich.arg(AustauschZahlText(min), AustauschZahlText(max)));
        return;
    }
    wert = gelesen;
}

void DatenAustausch::Zahl(QWidget* feld, double& wert)
{
    ZahlBereich(feld, wert, false, 0, 0);
}

void DatenAustausch::Zahl(QWidget* feld, double& wert, double min, double max)
{
    ZahlBereich(feld, wert, true, min, max);
}

void DatenAustausch::ZahlAb(QWidget* feld, double& wert, double min)
{
    ZahlBereich(feld, wert, true, min, std::numeric_limits<double>::infinity());
}

void DatenAustausch::GerundeteZahlBereich(QWidget* feld, double& wert, const QString& gezeigt, bool mitGrenzen,
                                          double min, double max)
{
    if (!Aktiv() || feld == nullptr)
        return;
    // An empty shown text falls back to the plain number exchange.
    if (gezeigt.isEmpty()) {
        // Nothing to show it by: the full number, as Zahl shows it.
        ZahlBereich(feld, wert, mitGrenzen, min, max);
        return;
    }
    if (!m_speichern) {
        SetzeFeldText(feld, gezeigt);
        return;
    }
    // A field whose text still equals the shown rounding keeps the full value. With wert 0.28347
    // shown as "0,283", an untouched field leaves wert at 0.28347 rather than 0.283.
    if (FeldText(feld).trimmed() == gezeigt)
        return;
    ZahlBereich(feld, wert, mitGrenzen, min, max);
}

void DatenAustausch::GerundeteZahl(QWidget* feld, double& wert, const QString& gezeigt)
{
    GerundeteZahlBereich(feld, wert, gezeigt, false, 0, 0);
}

void DatenAustausch::GerundeteZahl(QWidget* feld, double& wert, const QString& gezeigt, double min, double max)
{
    GerundeteZahlBereich(feld, wert, gezeigt, true, min, max);
}

void DatenAustausch::Kontrollkaestchen(QAbstractButton* kasten, int& wert)
{
    if (!Aktiv() || kasten == nullptr)
        return;
    auto* box = qobject_cast<QCheckBox*>(kasten);
    if (m_speichern) {
        // Tri-state boxes map checked to 1, partly to 2 and unchecked to 0; other buttons give
        // only 1 or 0.
        if (box != nullptr)
            wert = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
        else
            wert = kasten->isChecked() ? 1 : 0;
        return;
    }
    // 2 shows as partly checked only on a tri-state box. On any other button every value except 1
    // shows as unchecked, 2 included.
    if (box != nullptr && box->isTristate() && wert == 2)
        box->setCheckState(Qt::PartiallyChecked);
    else
        kasten->setChecked(wert == 1);
}

void DatenAustausch::Kontrollkaestchen(QAbstractButton* kasten, bool& wert)
{
    int w = wert ? 1 : 0;
    Kontrollkaestchen(kasten, w);
    if (m_speichern && Aktiv())
        wert = w != 0;
}

void DatenAustausch::Optionsgruppe(std::initializer_list<QAbstractButton*> gruppe, int& index)
{
    if (!Aktiv())
        return;
    if (m_speichern) {
        // The first checked button wins. Null entries still take up an index, so the positions
        // match the list the caller passed.
        index = -1;
        int i = 0;
        for (QAbstractButton* knopf : gruppe) {
            if (knopf != nullptr && knopf->isChecked()) {
                index = i;
                break;
            }
            ++i;
        }
        return;
    }
    int i = 0;
    for (QAbstractButton* knopf : gruppe) {
        if (knopf != nullptr) {
            // Exclusive buttons refuse to be unchecked one by one.
            QButtonGroup* gruppeQt = knopf->group();
            const bool gruppeExklusiv = gruppeQt != nullptr && gruppeQt->exclusive();
            if (gruppeExklusiv)
                gruppeQt->setExclusive(false);
            const bool exklusiv = knopf->autoExclusive();
            knopf->setAutoExclusive(false);
            knopf->setChecked(i == index);
            knopf->setAutoExclusive(exklusiv);
            if (gruppeExklusiv)
                gruppeQt->setExclusive(true);
        }
        ++i;
    }
}

void DatenAustausch::ListenIndex(QComboBox* liste, int& index)
{
    if (!Aktiv() || liste == nullptr)
        return;
    // The index is passed through unchanged; -1 clears the selection when showing.
    if (m_speichern)
        index = liste->currentIndex();
    else
        liste->setCurrentIndex(index);
}

} // namespace zeva
