// The options sheet and the 3D-input options: range prompts that keep the
// user on the page, the limit row that follows the criterion, "&Vorgabe",
// the distribution kinds and the "wie Bestand" rows, what OK writes back into
// the options, the house and the profile, and the "changed" report.
#include "ShellTestHilfen.h"
#include "support/Ausgabedatei.h"
#include "ui/QtAusgabe.h"

#include "model/DHeizung.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/ProfilTestHilfen.h"
#include "platform/SkriptMeldungen.h"
#include "shell/C3DOptionenDlg.h"
#include "shell/OptProgSan.h"
#include "shell/OptSanHeizung.h"
#include "shell/Optionen.h"
#include "shell/OptionenBefehl.h"
#include "shell/OptionenSeite.h"
#include "shell/QtProfil.h"
#include "ui/SteuerelementId.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

namespace zeva {
namespace {

static testing::Environment* const bildschirm =
    testing::AddGlobalTestEnvironment(new test::Bildschirm("ui/bildschirm-1024x768.json"));

// Tab indices of the options sheet, in the order the first test checks their titles. The tests use
// them both as page numbers for Seite() and as QTabBar indices.
enum SeitenIndex { Optimierung = 0, Kosten = 1, Sanierung = 2 };

const QString ZahlBereich = QStringLiteral("Geben Sie eine Zahl zwischen %1 und %2 ein.");
// Range prompt for whole-number fields, filled in the same way. For example, the number of
// combinations gives "Geben Sie eine ganze Zahl zwischen 1 und 25 ein."
const QString GanzzahlBereich = QStringLiteral("Geben Sie eine ganze Zahl zwischen %1 und %2 ein.");

// Shows a window and waits until it is the active one. The tests send focus moves and key clicks
// to its fields, and they check QApplication::focusWidget(), which only counts for the active
// window.
void Aktiviere(QWidget& fenster)
{
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
}

// Replaces the text of an edit as the user would: focus, select all, type.
void Tippe(QLineEdit* edit, const QString& text)
{
    // A fatal assertion here only ends this helper. The calling test still runs on and reports its
    // own failures.
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::MouseFocusReason);
    // What follows the move of the focus runs before the user types.
    QApplication::processEvents();
    // Selecting everything first makes the typed text replace the old text rather than add to it.
    edit->selectAll();
    // An empty text cannot be typed, so Delete removes the selection and leaves the field empty.
    // The 3D-input test relies on this for its "" case.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// A click on a button; check and radio boxes are hit at their indicator
// (their width may reach beyond their text).
void Klicke(QAbstractButton* knopf)
{
    ASSERT_NE(knopf, nullptr);
    const bool kasten = qobject_cast<QCheckBox*>(knopf) || qobject_cast<QRadioButton*>(knopf);
    // Check and radio boxes are clicked 8 pixels from their left edge, at half their height. Every
    // other button is clicked at the centre of its rectangle.
    const QPoint punkt = kasten ? QPoint(8, knopf->height() / 2) : knopf->rect().center();
    QTest::mouseClick(knopf, Qt::LeftButton, {}, punkt);
}

// The heating of the existing building that the page "Sanierung" offers.
DHeizung Bestandsheizung()
{
    // Values chosen so they can be told apart on the page "Sanierung". The fuel shows as "Öl", the
    // time 5000 appears in Einschaltdauer, and the fraction 0.9 appears as "90" percent.
    DHeizung h;
    h.Brennstoff = BrennstoffOel;
    h.Bereitschaftszeit = 5000;
    h.Heizungsverteilung = "Fernwärme-Übergabestation";
    h.Verteilungsnutzungsgrad = 0.9;
    return h;
}

// A sheet on options that differ from the defaults where it matters, shown
// and active, with every message box scripted.
class OptionenBlatt : public testing::Test {
protected:
    // Only three fields of the record differ from the defaults. Sanierungsalgorithmus and Versuche
    // have no control on any page, so later tests can show that OK leaves them as they were.
    void SetUp() override
    {
        start.Sanierungsalgorithmus = 2;
        start.Versuche = 9;
        start.Brennstoffkosten1 = 0.05;
        // The sheet works on its own copy m_Optionen, and tests compare that copy against `start`.
        // The sheet is shown and activated only after the record is set.
        sheet.m_Optionen = start;
        Aktiviere(sheet);
    }

    // Looks a control up by id within one page. If it is missing, a non-fatal failure naming the
    // page and id is recorded and the null pointer is still returned.
    template <typename T = QWidget>
    T* Feld(int seite, int id) const
    {
        T* feld = FindeId<T>(sheet.Seite(seite), id);
        EXPECT_NE(feld, nullptr) << "page " << seite << " id " << id;
        return feld;
    }
    QLineEdit* Edit(int seite, int id) const { return Feld<QLineEdit>(seite, id); }
    // Searches only the direct children of the sheet. The first test shows there are exactly three
    // such buttons: Vorgabe (1257), OK (1) and Abbrechen (2).
    QPushButton* Knopf(int id) const { return FindeDirektId<QPushButton>(&sheet, id); }

    // A click on the tab of a page.
    void KlickeSeite(int index)
    {
        QTabBar* leiste = sheet.Seiten()->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(index).center());
    }
    // Asserts that both the sheet's own active page and the tab widget's index moved. A page that
    // refused to be left would fail here.
    void GeheZu(int index)
    {
        KlickeSeite(index);
        ASSERT_EQ(sheet.AktiveSeite(), index);
        ASSERT_EQ(sheet.Seiten()->currentIndex(), index);
    }

    // Declared before the sheet, so the scripted message boxes exist before the sheet is built and
    // outlive it. Each prompt is recorded in Anfragen(), and Antworte sets the answer a box
    // returns.
    SkriptMeldungen skript;
    DOptionen start;
    // The sheet is built with the existing heating, which the "wie Bestand" rows of the page
    // "Sanierung" copy from.
    Optionen sheet{Bestandsheizung()};
};

// Checks the window title, the three tab titles, page 0 as the start page, and the texts and ids
// of the three buttons.
TEST_F(OptionenBlatt, HasThreePagesOkAbbrechenAndVorgabeLeftOfOk)
{
    EXPECT_EQ(sheet.windowTitle(), QString("Optionen"));
    ASSERT_EQ(sheet.Seiten()->count(), 3);
    EXPECT_EQ(sheet.Seiten()->tabText(0), QString("Optimierung"));
    EXPECT_EQ(sheet.Seiten()->tabText(1), QString("Kosten"));
    EXPECT_EQ(sheet.Seiten()->tabText(2), QString("Sanierung"));
    EXPECT_EQ(sheet.AktiveSeite(), 0);

    QPushButton* vorgabe = Knopf(1257);
    QPushButton* ok = Knopf(1);
    QPushButton* abbrechen = Knopf(2);
    ASSERT_TRUE(vorgabe && ok && abbrechen);
    EXPECT_EQ(vorgabe->text(), QString("&Vorgabe"));
    EXPECT_EQ(ok->text(), QString("OK"));
    EXPECT_EQ(abbrechen->text(), QString("Abbrechen"));
    // Each button's right edge lies left of the next one's left edge. This proves the order
    // Vorgabe, OK, Abbrechen without any overlap.
    EXPECT_LT(vorgabe->geometry().right(), ok->geometry().left());
    EXPECT_LT(ok->geometry().right(), abbrechen->geometry().left());
    // No fourth push button sits directly on the sheet.
    EXPECT_EQ(sheet.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(), 3);
}

// A number as the user types it, with a decimal comma.
QString Eingabe(double wert)
{
    // Twelve significant digits in 'g' format give no exponent and no trailing zeros. So 0.06
    // becomes "0,06", 10000 becomes "10000" and 0.01 becomes "0,01".
    return QString::number(wert, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Every field of the sheet is held to its bound: just outside either end it
// is refused with its name and the range, the user stays on the page with
// the field selected and the record unchanged; at either end it is taken.
TEST_F(OptionenBlatt, EveryFieldRefusesJustOutsideItsBoundAndTakesItsBound)
{
    // Marks a field with only a lower bound. Only the cost limit uses it, so its prompt reads "ab"
    // and no value above it is tried.
    const double keine = std::numeric_limits<double>::infinity();
    struct Feldfall {
        int seite;
        int id;
        const char* name;
        double von;
        double bis; // keine: no upper end
        bool ganzzahl;
        // Reads back from the record the value as the field shows it. Verteilungsnutzungsgrad is
        // stored as a fraction but shown in percent, hence its reader multiplies by 100.
        std::function<double(const DOptionen&)> wert; // as the field shows it
    };
    // Builds a reader for the price of one fuel index. The ids are not consecutive: 1262 and 1264
    // belong to other cost fields, so Holz-Hackschnitzel is 1263.
    const auto preis = [](int brennstoff) {
        return [brennstoff](const DOptionen& o) { return o.Brennstoffpreis(brennstoff); };
    };
    const Feldfall felder[] = {
        {Optimierung, 1259, "Mehrkostenlimit", 0, keine, false, [](const DOptionen& o) { return o.GetGrenze(); }},
        {Optimierung, 1258, "Zahl der besten Kombinationen", 1, 25, true,
         [](const DOptionen& o) { return double(o.AnzahlVarianten); }},
        {Kosten, 1257, "Preis für Gas", 0, 10, false, preis(0)},
        {Kosten, 1258, "Preis für Heizöl", 0, 10, false, preis(1)},
        {Kosten, 1259, "Preis für Holz", 0, 10, false, preis(2)},
        {Kosten, 1260, "Preis für Strom", 0, 10, false, preis(3)},
        {Kosten, 1261, "Preis für (sonstige)", 0, 10, false, preis(4)},
        {Kosten, 1263, "Preis für Holz-Hackschnitzel", 0, 10, false, preis(5)},
        {Kosten, 1265, "Preis für Braunkohle", 0, 10, false, preis(6)},
        {Kosten, 1266, "Preis für Steinkohle", 0, 10, false, preis(7)},
        {Kosten, 1262, "Installation einer Zentralheizung", 0, 1000, false,
         [](const DOptionen& o) { return o.Zentralheizung; }},
        {Kosten, 1256, "Heizkessel austauschen", 0, 100000, false,
         [](const DOptionen& o) { return o.HeizkesselTauschen; }},
        {Kosten, 1264, "Alte Heizung erneuern", 0, 100000, false, [](const DOptionen& o) { return o.AlteHeizung; }},
        {Sanierung, 1148, "Einschaltdauer", 0, 8760, false, [](const DOptionen& o) { return o.Einschaltdauer; }},
        {Sanierung, 1270, "Verteilungsnutzungsgrad", 0, 100, false,
         [](const DOptionen& o) { return o.Verteilungsnutzungsgrad * 100; }},
    };
    // Every case starts from this record, so a refused entry can be checked against it exactly.
    DOptionen einstellung = start;
    einstellung.Index = 1;                     // the cost limit is shown
    einstellung.EinschaltdauerBeibehalten = 0; // the switch-on time and
    einstellung.WaermeverteilungBeibehalten = 0; // the efficiency are inputs
    for (const Feldfall& f : felder) {
        // Values one step beyond each bound are tried. For Einschaltdauer (0 to 8760) that gives
        // -0.01 and 8760.01 as refused entries, and 0 and 8760 as taken ones.
        const double schritt = f.ganzzahl ? 1 : 0.01;
        // Chooses the prompt by kind of field. For example, Mehrkostenlimit gives
        // "Mehrkostenlimit:\nGeben Sie eine Zahl ab 0 ein." and "Preis für Gas" gives "Preis für
        // Gas:\nGeben Sie eine Zahl zwischen 0 und 10 ein."
        const QString bereich = f.ganzzahl ? GanzzahlBereich.arg(Eingabe(f.von), Eingabe(f.bis))
                                : std::isinf(f.bis) ? QStringLiteral("Geben Sie eine Zahl ab %1 ein.").arg(Eingabe(f.von))
                                                    : ZahlBereich.arg(Eingabe(f.von), Eingabe(f.bis));
        const QString meldung = QString::fromUtf8(f.name) + QStringLiteral(":\n") + bereich;
        std::vector<double> ausserhalb{f.von - schritt};
        if (!std::isinf(f.bis))
            ausserhalb.push_back(f.bis + schritt);
        std::vector<double> grenzen{f.von};
        if (!std::isinf(f.bis))
            grenzen.push_back(f.bis);

        for (const double wert : ausserhalb) {
            SCOPED_TRACE(std::string(f.name) + " = " + Eingabe(wert).toStdString());
            // Resets the record, then has the current page reload its controls from it. This way
            // text typed in an earlier case does not carry over.
            sheet.m_Optionen = einstellung;
            sheet.Seite(sheet.AktiveSeite())->OnSetActive();
            // Clicking the tab of the page already shown would change nothing, so the tab is only
            // clicked when another page is active.
            if (sheet.AktiveSeite() != f.seite)
                GeheZu(f.seite);
            // Counts the prompts so far, so each attempt to leave can be shown to add exactly one.
            const std::size_t vorher = skript.Anfragen().size();
            QLineEdit* feld = Edit(f.seite, f.id);
            const QString alterText = feld->text();
            Tippe(feld, Eingabe(wert));
            // Leaving by the next page and by OK: both check the page.
            for (const bool mitOk : {false, true}) {
                if (mitOk)
                    Klicke(Knopf(1));
                else
                    KlickeSeite((f.seite + 1) % 3);
                ASSERT_EQ(skript.Anfragen().size(), vorher + (mitOk ? 2 : 1));
                EXPECT_EQ(skript.Anfragen().back().text, meldung);
                EXPECT_EQ(skript.Anfragen().back().knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
                EXPECT_TRUE(sheet.isVisible());
                EXPECT_EQ(sheet.AktiveSeite(), f.seite);
                EXPECT_EQ(sheet.Seiten()->currentIndex(), f.seite);
                EXPECT_EQ(QApplication::focusWidget(), feld);
                EXPECT_EQ(feld->selectedText(), Eingabe(wert));
                EXPECT_TRUE(sheet.m_Optionen == einstellung);
            }
            // For the efficiency field, the recorded prompt is rendered as a box. The box and the
            // sheet are saved as images.
            if (f.id == 1270) {
                const auto box = Meldung::ErzeugeBox(skript.Anfragen().back());
                box->grab().save(test::Ausgabedatei(QStringLiteral("optionen-verteilungsnutzungsgrad-abgelehnt.png")));
                sheet.grab().save(test::Ausgabedatei(QStringLiteral("optionen-verteilungsnutzungsgrad-feld.png")));
            }
            Tippe(feld, alterText); // put right so that the next case can leave
        }
        for (const double wert : grenzen) {
            SCOPED_TRACE(std::string(f.name) + " = " + Eingabe(wert).toStdString() + " (bound)");
            // For the bounds the page is left through a tab, which writes the field into the
            // record without any prompt.
            sheet.m_Optionen = einstellung;
            sheet.Seite(sheet.AktiveSeite())->OnSetActive();
            if (sheet.AktiveSeite() != f.seite)
                GeheZu(f.seite);
            const std::size_t vorher = skript.Anfragen().size();
            Tippe(Edit(f.seite, f.id), Eingabe(wert));
            GeheZu((f.seite + 1) % 3);
            EXPECT_EQ(skript.Anfragen().size(), vorher);
            // The record must hold the bound exactly as the field shows it. For example, 100
            // percent is stored as 1 and read back as 1 × 100.
            EXPECT_DOUBLE_EQ(f.wert(sheet.m_Optionen), wert);
        }
    }
}

// What is no number at all gets the prompt for one, with the field's name.
TEST_F(OptionenBlatt, AnEntryThatIsNoNumberIsPromptedWithTheFieldsName)
{
    struct Case {
        int seite;
        int id;
        const char* eingabe;
        QString meldung;
    };
    // A point is not taken as a decimal separator, so "0.5" is no number at all. "2,5" is a number
    // but not a whole one. In both cases the prompt gives no range. Id 1258 is the Heizöl price on
    // "Kosten" but the number of combinations on "Optimierung".
    const Case cases[] = {
        {Kosten, 1258, "0.5", QStringLiteral("Preis für Heizöl:\nGeben Sie eine Zahl ein.")},
        {Optimierung, 1258, "2,5", QStringLiteral("Zahl der besten Kombinationen:\nGeben Sie eine ganze Zahl ein.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eingabe);
        sheet.m_Optionen = start;
        sheet.Seite(sheet.AktiveSeite())->OnSetActive();
        if (sheet.AktiveSeite() != c.seite)
            GeheZu(c.seite);
        QLineEdit* feld = Edit(c.seite, c.id);
        const QString alterText = feld->text();
        Tippe(feld, QString::fromUtf8(c.eingabe));
        KlickeSeite((c.seite + 1) % 3);
        ASSERT_FALSE(skript.Anfragen().empty());
        EXPECT_EQ(skript.Anfragen().back().text, c.meldung);
        EXPECT_EQ(sheet.AktiveSeite(), c.seite);
        EXPECT_EQ(QApplication::focusWidget(), feld);
        // Puts the old text back so that the next case can leave the page.
        Tippe(feld, alterText);
    }
}

TEST_F(OptionenBlatt, ValuesReachTheRecordWhenThePageIsLeftAndOnOk)
{
    // Fields on "Kosten" are only written when the page is left. The switch to "Optimierung" below
    // is what makes the record hold them.
    GeheZu(Kosten);
    Tippe(Edit(Kosten, 1257), "0,06");
    Tippe(Edit(Kosten, 1265), "0,025");
    Tippe(Edit(Kosten, 1262), "55");
    Tippe(Edit(Kosten, 1256), "1800");
    Tippe(Edit(Kosten, 1264), "3000");
    GeheZu(Optimierung);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.Brennstoffkosten1, 0.06);
    // The price field of fuel index i lands in Brennstoffkosten(i+1). Gas (0) lands in
    // Brennstoffkosten1 and Braunkohle (6, field 1265) in Brennstoffkosten7.
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.Brennstoffkosten7, 0.025);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.Zentralheizung, 55);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.HeizkesselTauschen, 1800);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.AlteHeizung, 3000);

    // 25 is the upper bound of the number of combinations. It reaches the record through OK alone,
    // without the page being left.
    Tippe(Edit(Optimierung, 1258), "25");
    Klicke(Knopf(1));
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.m_Optionen.AnzahlVarianten, 25);
    // The options without a page keep their values.
    EXPECT_EQ(sheet.m_Optionen.Sanierungsalgorithmus, 2);
    EXPECT_EQ(sheet.m_Optionen.Versuche, 9);
    // No prompt appears in the whole run.
    EXPECT_TRUE(skript.Anfragen().empty());
}

TEST_F(OptionenBlatt, TheLimitRowFollowsTheCriterion)
{
    // The limit row is the label 1260, the edit 1259 and the unit 1261. The three are expected to
    // be shown, hidden, enabled and disabled together.
    QLabel* label = Feld<QLabel>(Optimierung, 1260);
    QLineEdit* grenze = Edit(Optimierung, 1259);
    QLabel* einheit = Feld<QLabel>(Optimierung, 1261);
    const auto zeile = [&] { return std::vector<QWidget*>{label, grenze, einheit}; };

    // The optimiser's costs are extra costs, and the criteria say so.
    EXPECT_EQ(Feld<QRadioButton>(Optimierung, 1216)->text(),
              QStringLiteral("Maximiere jährliche Einsparung pro 1.000 EUR Mehrkosten"));
    EXPECT_EQ(Feld<QRadioButton>(Optimierung, 1217)->text(),
              QStringLiteral("Maximiere die &Energieeinsparung bei gegebenen Mehrkosten"));
    EXPECT_EQ(Feld<QRadioButton>(Optimierung, 1218)->text(),
              QStringLiteral("Minimiere die Mehr&kosten bei gegebenem Verbrauch"));

    // Criterion 0 (the default) shows no limit.
    EXPECT_TRUE(Feld<QRadioButton>(Optimierung, 1216)->isChecked());
    for (QWidget* w : zeile()) {
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->isEnabled());
    }

    // Each criterion shows its own limit: the cost limit never turns into a
    // consumption limit of the same number. The consumption criterion has
    // none yet (an empty field); what the user typed for either comes back
    // with its criterion.
    struct Case {
        int radio;
        bool sichtbar;
        const char* label;
        const char* einheit;
        const char* text;
        const char* tippe; // typed afterwards, or null
    };
    // Traced: criterion 1217 first shows the default 10000, which is then replaced by 7500. Next,
    // 1218 shows an empty field and 85 is typed. 1216 hides the row. 1217 and 1218 then bring back
    // 7500 and 85 respectively, ending on 1217 with 7500.
    const Case cases[] = {
        {1218, true, "&Verbrauch:", "kWh/m²a", "", "85"},
        {1216, false, nullptr, nullptr, nullptr, nullptr},
        {1217, true, "Mehrk&ostenlimit:", "EUR", "7500", nullptr},
        {1218, true, "&Verbrauch:", "kWh/m²a", "85", nullptr},
        {1217, true, "Mehrk&ostenlimit:", "EUR", "7500", nullptr},
    };
    Klicke(Feld<QRadioButton>(Optimierung, 1217));
    EXPECT_EQ(grenze->text(), QString("10000"));
    Tippe(grenze, "7500");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        Klicke(Feld<QRadioButton>(Optimierung, c.radio));
        for (QWidget* w : zeile()) {
            EXPECT_EQ(w->isVisible(), c.sichtbar);
            EXPECT_EQ(w->isEnabled(), c.sichtbar);
        }
        if (c.sichtbar) {
            EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
            EXPECT_EQ(einheit->text(), QString::fromUtf8(c.einheit));
            EXPECT_EQ(grenze->text(), QString::fromUtf8(c.text));
        }
        if (c.tippe != nullptr)
            Tippe(grenze, QString::fromUtf8(c.tippe));
    }
    // Lets pending events run before the sheet is grabbed as an image.
    QApplication::processEvents();
    sheet.grab().save(test::Ausgabedatei(QStringLiteral("optionen-optimierung-kostenlimit.png")));
    Klicke(Knopf(1));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // OK stores criterion 1 (the cost criterion) with the 7500 typed for it. The 85 typed for the
    // consumption criterion is not taken.
    EXPECT_EQ(sheet.m_Optionen.Index, 1);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.GetGrenze(), 7500);
}

TEST_F(OptionenBlatt, AStoredCriterionShowsItsRowWhenThePageOpens)
{
    DOptionen o = start;
    // The record holds one limit, stored here for criterion 2 (consumption). OnSetActive below
    // loads the page from it.
    o.Index = 2;
    o.SetGrenze(85);
    sheet.m_Optionen = o;
    sheet.Seite(Optimierung)->OnSetActive();
    EXPECT_TRUE(Feld<QRadioButton>(Optimierung, 1218)->isChecked());
    EXPECT_EQ(Feld<QLabel>(Optimierung, 1260)->text(), QString("&Verbrauch:"));
    EXPECT_EQ(Feld<QLabel>(Optimierung, 1261)->text(), QString("kWh/m²a"));
    EXPECT_EQ(Edit(Optimierung, 1259)->text(), QString("85"));
    EXPECT_TRUE(Edit(Optimierung, 1259)->isVisible());

    // The stored consumption limit stays the consumption criterion's: the
    // cost criterion starts without a limit, and OK on it takes the typed one.
    QLineEdit* grenze = Edit(Optimierung, 1259);
    Klicke(Feld<QRadioButton>(Optimierung, 1217));
    // Unlike the start from criterion 0, where the cost criterion showed 10000, the cost field is
    // empty here. The stored 85 belongs to criterion 2 alone.
    EXPECT_EQ(grenze->text(), QString());
    Tippe(grenze, "9000");
    Klicke(Feld<QRadioButton>(Optimierung, 1218));
    EXPECT_EQ(grenze->text(), QString("85"));
    QApplication::processEvents();
    sheet.grab().save(test::Ausgabedatei(QStringLiteral("optionen-optimierung-verbrauch.png")));
    Klicke(Feld<QRadioButton>(Optimierung, 1217));
    Klicke(Knopf(1));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.m_Optionen.Index, 1);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.GetGrenze(), 9000);
}

// "viel" is no number, but criterion 0 hides the row. OK therefore asks nothing, and the record
// keeps its limit of 10000.
TEST_F(OptionenBlatt, AHiddenLimitIsNeitherCheckedNorTaken)
{
    Klicke(Feld<QRadioButton>(Optimierung, 1217));
    Tippe(Edit(Optimierung, 1259), "viel");
    Klicke(Feld<QRadioButton>(Optimierung, 1216));
    Klicke(Knopf(1));
    EXPECT_TRUE(skript.Anfragen().empty());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.m_Optionen.Index, 0);
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.GetGrenze(), 10000);
}

TEST_F(OptionenBlatt, VorgabeAnsweredNoChangesNothing)
{
    GeheZu(Kosten);
    Tippe(Edit(Kosten, 1257), "0,08");
    // The scripted box answers No to the reset question.
    skript.Antworte(QMessageBox::No);
    Klicke(Knopf(1257));
    ASSERT_EQ(skript.Anfragen().size(), 1u);
    const Meldung::Anfrage& frage = skript.Anfragen().front();
    EXPECT_EQ(frage.text, QString("Alle Einstellungen zurücksetzen?"));
    // The reset question offers Yes and No and is shown with the question symbol.
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(frage.symbol, Meldung::Symbol::Frage);
    EXPECT_EQ(Edit(Kosten, 1257)->text(), QString("0,08"));
    // The typed 0,08 stays in the field but does not reach the record, because the page was never
    // left.
    EXPECT_TRUE(sheet.m_Optionen == start);
}

TEST_F(OptionenBlatt, VorgabeAnsweredYesShowsTheDefaultsAtOnceAndOnTheOtherPages)
{
    // The record differs from the defaults on each of the three pages, so the reset can be seen on
    // every page.
    DOptionen o = start;
    o.AnzahlVarianten = 12;
    o.Zentralheizung = 70;
    o.BrennstoffBeibehalten = 0;
    o.Brennstoff = 3;
    sheet.m_Optionen = o;
    GeheZu(Kosten);
    EXPECT_EQ(Edit(Kosten, 1262)->text(), QString("70"));

    skript.Antworte(QMessageBox::Yes);
    Klicke(Knopf(1257));
    // After Yes, the page shown reloads at once: the default prices and costs 0,1345, 40 and 1500
    // replace the typed values. The focus stays on Vorgabe.
    EXPECT_EQ(Edit(Kosten, 1257)->text(), QString("0,1345"));
    EXPECT_EQ(Edit(Kosten, 1262)->text(), QString("40"));
    EXPECT_EQ(Edit(Kosten, 1256)->text(), QString("1500"));
    EXPECT_EQ(QApplication::focusWidget(), Knopf(1257));
    EXPECT_TRUE(sheet.m_Optionen == DOptionen());

    // The pages not shown at the reset pick up the defaults when they open: 1 combination, and box
    // 1267 ticked.
    GeheZu(Optimierung);
    EXPECT_EQ(Edit(Optimierung, 1258)->text(), QString("1"));
    GeheZu(Sanierung);
    EXPECT_TRUE(Feld<QCheckBox>(Sanierung, 1267)->isChecked());
    // Leaving the pages and pressing OK after the reset leaves the record equal to a default
    // DOptionen.
    Klicke(Knopf(1));
    EXPECT_TRUE(sheet.m_Optionen == DOptionen());
}

TEST_F(OptionenBlatt, DistributionKindsSetTheirEfficiency)
{
    DOptionen o = start;
    o.WaermeverteilungBeibehalten = 0;
    o.Verteilungsnutzungsgrad = 0.85;
    o.HeizungsverteilungsArt = "eigene Verteilung";
    // The typed kind "eigene Verteilung" is not one of the four entries, yet it is shown as it
    // stands with 85 percent.
    sheet.m_Optionen = o;
    GeheZu(Sanierung);
    auto* art = Feld<QComboBox>(Sanierung, 1271);
    QLineEdit* eta = Edit(Sanierung, 1270);
    EXPECT_EQ(art->currentText(), QString("eigene Verteilung"));
    EXPECT_EQ(eta->text(), QString("85"));

    ASSERT_EQ(art->count(), 4);
    // Choosing an entry from the program's side is no choice of the user.
    art->setCurrentIndex(0);
    EXPECT_EQ(eta->text(), QString("85"));

    // The arrow keys choose the entries as the list does.
    const char* const raeume = "Stockwerksheizung mit (mehreren) Wärmeerzeugern in den Räumen";
    const char* const wohnung = "Stockwerksheizung mit einem Wärmeerzeuger innerhalb der Wohnung";
    const char* const zentral = "Zentralheizung (Wärmeerzeugung im Gebäude)";
    const char* const block = "Blockheizung (Wärmeerzeugung für mehrere Gebäude)";
    struct Case {
        Qt::Key taste;
        const char* text;
        const char* prozent;
    };
    // Each entry brings its own efficiency: Räume 100, Wohnung 98, Zentralheizung 96, Blockheizung
    // 93. Up and Down walk the list in that order from index 0.
    const Case cases[] = {
        {Qt::Key_Down, wohnung, "98"}, {Qt::Key_Down, zentral, "96"}, {Qt::Key_Down, block, "93"},
        {Qt::Key_Up, zentral, "96"},   {Qt::Key_Up, wohnung, "98"},   {Qt::Key_Up, raeume, "100"},
        {Qt::Key_Down, wohnung, "98"}, {Qt::Key_Down, zentral, "96"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QTest::keyClick(art, c.taste);
        EXPECT_EQ(art->currentText(), QString::fromUtf8(c.text));
        EXPECT_EQ(eta->text(), QString::fromUtf8(c.prozent));
    }
    Klicke(Knopf(1));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.m_Optionen.HeizungsverteilungsArt, "Zentralheizung (Wärmeerzeugung im Gebäude)");
    // OK stores the chosen kind and the shown 96 percent as the fraction 0.96.
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.Verteilungsnutzungsgrad, 0.96);
}

TEST_F(OptionenBlatt, ATypedDistributionKeepsTheEfficiency)
{
    DOptionen o = start;
    o.WaermeverteilungBeibehalten = 0;
    sheet.m_Optionen = o;
    GeheZu(Sanierung);
    auto* art = Feld<QComboBox>(Sanierung, 1271);
    // The efficiency is typed first. The kind typed afterwards is no entry of the list, so it must
    // not replace the efficiency.
    Tippe(Edit(Sanierung, 1270), "91,5");
    art->lineEdit()->selectAll();
    QTest::keyClicks(art->lineEdit(), "Nahwaerme");
    // Tab leaves the editable combo box, so the typed text counts as entered.
    QTest::keyClick(art->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(Edit(Sanierung, 1270)->text(), QString("91,5"));
    EXPECT_EQ(art->count(), 4); // typing adds no entry
    Klicke(Knopf(1));
    EXPECT_EQ(sheet.m_Optionen.HeizungsverteilungsArt, "Nahwaerme");
    // The typed 91,5 percent is stored as the fraction 0.915.
    EXPECT_DOUBLE_EQ(sheet.m_Optionen.Verteilungsnutzungsgrad, 0.915);
}

TEST_F(OptionenBlatt, WieBestandShowsTheExistingHeatingAndDisablesTheInput)
{
    DOptionen o = start;
    o.BrennstoffBeibehalten = 1;
    o.Brennstoff = 3;
    o.EinschaltdauerBeibehalten = 0;
    o.Einschaltdauer = 2000;
    o.WaermeverteilungBeibehalten = 1;
    o.HeizungsverteilungsArt = "Blockheizung (Wärmeerzeugung für mehrere Gebäude)";
    o.Verteilungsnutzungsgrad = 0.93;
    // Fuel and distribution are ticked "wie Bestand", the switch-on time is not. The record's own
    // values (fuel 3, Blockheizung, 0.93) differ from the existing heating, so it shows which one
    // each row displays.
    sheet.m_Optionen = o;
    GeheZu(Sanierung);

    auto* brennstoff = Feld<QComboBox>(Sanierung, 1006);
    QLineEdit* dauer = Edit(Sanierung, 1148);
    auto* art = Feld<QComboBox>(Sanierung, 1271);
    QLineEdit* eta = Edit(Sanierung, 1270);
    // Ticked rows show the existing heating, disabled; the others the record.
    EXPECT_EQ(brennstoff->currentText(), QString("Öl"));
    EXPECT_FALSE(brennstoff->isEnabled());
    EXPECT_EQ(dauer->text(), QString("2000"));
    EXPECT_TRUE(dauer->isEnabled());
    EXPECT_EQ(art->currentText(), QString("Fernwärme-Übergabestation"));
    // 90 is the existing heating's 0.9 in percent, not the record's 0.93.
    EXPECT_EQ(eta->text(), QString("90"));
    EXPECT_FALSE(art->isEnabled());
    EXPECT_FALSE(eta->isEnabled());

    // Ticking copies the existing value at once; clearing keeps it and
    // enables the input again.
    auto* dauerBestand = Feld<QCheckBox>(Sanierung, 1268);
    EXPECT_EQ(dauerBestand->text(), QString("wie &Bestand"));
    // Ticking copies the existing heating's Bereitschaftszeit of 5000 into the field and disables
    // it.
    Klicke(dauerBestand);
    EXPECT_EQ(dauer->text(), QString("5000"));
    EXPECT_FALSE(dauer->isEnabled());
    Klicke(dauerBestand);
    EXPECT_EQ(dauer->text(), QString("5000"));
    EXPECT_TRUE(dauer->isEnabled());
    Tippe(dauer, "4000");

    // Clearing the distribution box enables both inputs. They keep the existing heating's values,
    // which OK then stores.
    Klicke(Feld<QCheckBox>(Sanierung, 1269));
    EXPECT_TRUE(art->isEnabled());
    EXPECT_TRUE(eta->isEnabled());
    EXPECT_EQ(art->currentText(), QString("Fernwärme-Übergabestation"));

    Klicke(Knopf(1));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const DOptionen& r = sheet.m_Optionen;
    EXPECT_EQ(r.BrennstoffBeibehalten, 1);
    // The existing heating's fuel is only shown; the record's fuel stays 3.
    EXPECT_EQ(r.Brennstoff, 3); // a ticked row keeps the record's own value
    EXPECT_EQ(r.EinschaltdauerBeibehalten, 0);
    EXPECT_DOUBLE_EQ(r.Einschaltdauer, 4000);
    EXPECT_EQ(r.WaermeverteilungBeibehalten, 0);
    EXPECT_EQ(r.HeizungsverteilungsArt, "Fernwärme-Übergabestation");
    // The cleared distribution row stores what it showed: the existing heating's kind and 0.9.
    EXPECT_DOUBLE_EQ(r.Verteilungsnutzungsgrad, 0.9);
}

TEST_F(OptionenBlatt, AFuelBeyondTheListIsKept)
{
    // Codes 5 to 7 have no entry in the five-entry list, so the combo box shows no selection
    // (index -1).
    for (int brennstoff : {5, 6, 7}) {
        SCOPED_TRACE(brennstoff);
        DOptionen o = start;
        o.BrennstoffBeibehalten = 0;
        o.Brennstoff = brennstoff;
        sheet.m_Optionen = o;
        // After the first round the loop ends on "Sanierung", where clicking its tab would not
        // reload it. The reload is therefore called directly.
        if (sheet.AktiveSeite() == Sanierung)
            sheet.Seite(Sanierung)->OnSetActive();
        else
            GeheZu(Sanierung);
        EXPECT_EQ(Feld<QComboBox>(Sanierung, 1006)->currentIndex(), -1);
        GeheZu(Kosten);
        // Leaving the page with no selection must not overwrite the stored code.
        EXPECT_EQ(sheet.m_Optionen.Brennstoff, brennstoff);
        GeheZu(Sanierung);
    }
    // A fuel chosen from the list is stored by its code.
    auto* liste = Feld<QComboBox>(Sanierung, 1006);
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege << liste->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{"Gas", "Öl", "Holz", "Strom", "(sonstige)"}))
        << "the fuels as every list, page and pane names them";
    // Entry 3 is "Strom", and OK stores 3. The list index serves as the fuel code.
    liste->setCurrentIndex(3);
    Klicke(Knopf(1));
    EXPECT_EQ(sheet.m_Optionen.Brennstoff, 3);
}

TEST_F(OptionenBlatt, AbbrechenLeavesTheCallerSRecordAlone)
{
    GeheZu(Kosten);
    // 11 is above the price bound of 10.
    Tippe(Edit(Kosten, 1257), "11"); // wrong, but Abbrechen asks nothing
    Klicke(Knopf(2));
    EXPECT_FALSE(sheet.isVisible());
    // Abbrechen closes the sheet as rejected and asks nothing.
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_TRUE(skript.Anfragen().empty());
}

// ----- the options command --------------------------------------------------

// Runs `schritte` on the modal sheet as soon as it shows.
void AmModalenBlatt(std::function<void(Optionen&)> schritte)
{
    // A zero-time single shot runs once the event loop turns, which happens inside the modal run
    // of the sheet. The steps must therefore be queued before the sheet is opened. A failed
    // assertion in it only ends the lambda.
    QTimer::singleShot(0, [schritte] {
        auto* sheet = qobject_cast<Optionen*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        schritte(*sheet);
    });
}

class OptionenBefehlTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The profile is written into this temporary directory and is deleted with it.
        ASSERT_TRUE(ordner.isValid());
        // Sanierungsalgorithmus has no control on the sheet. The test after OK shows it keeps its
        // value.
        optionen.Sanierungsalgorithmus = 1;
        // The house's first heating is the existing one the page "Sanierung" offers, with its 5000
        // hours.
        haus.m_aHeizung[0] = Bestandsheizung();
    }
    QString ProfilDatei() const { return ordner.filePath("profil.ini"); }

    QTemporaryDir ordner;
    SkriptMeldungen skript;
    Haus haus;
    DOptionen optionen;
};

TEST_F(OptionenBefehlTest, OkTakesTheSheetAndYesStoresItAsDefaults)
{
    QtProfil profil(ProfilDatei());
    skript.Antworte(QMessageBox::Yes);
    AmModalenBlatt([](Optionen& sheet) {
        // Switches pages through the tab widget, not by a click on a tab.
        sheet.Seiten()->setCurrentIndex(Kosten);
        Tippe(FindeId<QLineEdit>(sheet.Seite(Kosten), 1257), "0,07");
        sheet.Seiten()->setCurrentIndex(Sanierung);
        // The page "Sanierung" offers the existing heating of the house.
        Klicke(FindeId<QCheckBox>(sheet.Seite(Sanierung), 1268));
        Klicke(FindeId<QCheckBox>(sheet.Seite(Sanierung), 1268));
        EXPECT_EQ(FindeId<QLineEdit>(sheet.Seite(Sanierung), 1148)->text(), QString("5000"));
        Klicke(FindeDirektId<QPushButton>(&sheet, 1));
    });
    // Runs the sheet modally on the record, the house and the profile. uebernommen reports OK;
    // geaendert reports whether the record changed.
    const DialogErgebnis e = ZeigeOptionen(nullptr, optionen, haus, profil);
    EXPECT_TRUE(e.uebernommen);
    EXPECT_TRUE(e.geaendert);
    EXPECT_DOUBLE_EQ(optionen.Brennstoffkosten1, 0.07);
    EXPECT_EQ(optionen.EinschaltdauerBeibehalten, 1);
    EXPECT_EQ(optionen.Sanierungsalgorithmus, 1);

    // The only prompt is the question after OK whether to store the options as the default,
    // answered Yes.
    ASSERT_EQ(skript.Anfragen().size(), 1u);
    EXPECT_EQ(skript.Anfragen()[0].text,
              QString("Sollen die Optionen als Standard für\nzukünftige Projekte gespeichert werden?"));
    EXPECT_EQ(skript.Anfragen()[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(skript.Anfragen()[0].symbol, Meldung::Symbol::Frage);

    // The profile holds the options: a fresh record read from it equals them.
    QtProfil wieder(ProfilDatei());
    DOptionen gelesen;
    gelesen.Brennstoffkosten1 = 0;
    gelesen.LeseOptionen(wieder);
    EXPECT_TRUE(gelesen == optionen);
    // -1 would come back if the gas price key were missing. The key mk_Preis0 holds 0.07 as
    // written.
    EXPECT_DOUBLE_EQ(LeseProfilDouble(wieder, "Optionen", "mk_Preis0", -1), 0.07);
}

TEST_F(OptionenBefehlTest, NoLeavesTheProfileAndAbbrechenLeavesEverything)
{
    {
        // Each profile object lives in its own block, one per run of the sheet.
        QtProfil profil(ProfilDatei());
        skript.Antworte(QMessageBox::No);
        AmModalenBlatt([](Optionen& sheet) {
            Tippe(FindeId<QLineEdit>(sheet.Seite(Optimierung), 1258), "3");
            Klicke(FindeDirektId<QPushButton>(&sheet, 1));
        });
        const DialogErgebnis e = ZeigeOptionen(nullptr, optionen, haus, profil);
        EXPECT_TRUE(e.uebernommen);
        EXPECT_TRUE(e.geaendert);
        EXPECT_EQ(optionen.AnzahlVarianten, 3);
        // Answered No, the record takes the new number of combinations, but the profile gets no
        // mo_Anzahl key.
        EXPECT_FALSE(profil.LeseInt("Optionen", "mo_Anzahl").has_value());
    }
    {
        QtProfil profil(ProfilDatei());
        const DOptionen vorher = optionen;
        AmModalenBlatt([](Optionen& sheet) {
            Tippe(FindeId<QLineEdit>(sheet.Seite(Optimierung), 1258), "7");
            Klicke(FindeDirektId<QPushButton>(&sheet, 2));
        });
        const DialogErgebnis e = ZeigeOptionen(nullptr, optionen, haus, profil);
        // Abbrechen reports neither taken nor changed, and the record is as before.
        EXPECT_FALSE(e.uebernommen);
        EXPECT_FALSE(e.geaendert);
        EXPECT_TRUE(optionen == vorher);
    }
    EXPECT_EQ(skript.Anfragen().size(), 1u); // Abbrechen asks nothing
}

TEST_F(OptionenBefehlTest, OkWithoutAChangeIsNoChange)
{
    QtProfil profil(ProfilDatei());
    skript.Antworte(QMessageBox::No);
    AmModalenBlatt([](Optionen& sheet) {
        // Visiting pages writes their fields back on leaving. With nothing typed, that must not
        // count as a change.
        sheet.Seiten()->setCurrentIndex(Sanierung);
        sheet.Seiten()->setCurrentIndex(Kosten);
        Klicke(FindeDirektId<QPushButton>(&sheet, 1));
    });
    const DOptionen vorher = optionen;
    const DialogErgebnis e = ZeigeOptionen(nullptr, optionen, haus, profil);
    EXPECT_TRUE(e.uebernommen);
    EXPECT_FALSE(e.geaendert);
    EXPECT_TRUE(optionen == vorher);
}

TEST_F(OptionenBefehlTest, AProfileThatRefusesAValueIsReported)
{
    test::SpeicherProfil profil;
    // This profile refuses the key ms_Vert, so the store fails part way.
    profil.verweigere = "ms_Vert";
    skript.Antworte(QMessageBox::Yes);
    EXPECT_FALSE(SpeichereOptionenAlsStandard(nullptr, optionen, profil));
    // Two prompts: the question, then a stop message that the store failed.
    ASSERT_EQ(skript.Anfragen().size(), 2u);
    EXPECT_EQ(skript.Anfragen()[1].text, QString("Die Optionen konnten nicht als Standard gespeichert werden."));
    EXPECT_EQ(skript.Anfragen()[1].symbol, Meldung::Symbol::Stopp);

    // Answered No, nothing is written and nothing is reported.
    profil.reihenfolge.clear();
    skript.Antworte(QMessageBox::No);
    EXPECT_TRUE(SpeichereOptionenAlsStandard(nullptr, optionen, profil));
    EXPECT_TRUE(profil.reihenfolge.empty());
    // Answered No, only the question is added and the call reports success.
    EXPECT_EQ(skript.Anfragen().size(), 3u);
}

// ----- the 3D-input options -------------------------------------------------

class DreiDOptionen : public testing::Test {
protected:
    void SetUp() override { Aktiviere(dlg); }
    QLineEdit* Edit(int id) const { return FindeDirektId<QLineEdit>(&dlg, id); }
    QCheckBox* Kasten(int id) const { return FindeDirektId<QCheckBox>(&dlg, id); }
    QPushButton* Knopf(int id) const { return FindeDirektId<QPushButton>(&dlg, id); }

    SkriptMeldungen skript;
    Haus haus;
    // Members are built in declaration order, so this copy is taken before the dialog exists. It
    // stands for the house as it was, for the checks that refused input leaves the house alone.
    const Haus vorher{haus};
    // The dialog works on the house itself and writes into it on OK.
    C3DOptionenDlg dlg{haus};
};

// Compares only the fields the 3D-input dialog writes, so other parts of the house play no role.
bool GleicheEingabeOptionen(const Haus& a, const Haus& b)
{
    return a.RealAreaWidth == b.RealAreaWidth && a.RealAreaHeight == b.RealAreaHeight &&
           a.OpenGLWidth == b.OpenGLWidth && a.OpenGLHeight == b.OpenGLHeight &&
           a.Flaeche2DEingabe == b.Flaeche2DEingabe && a.RealGridWidth == b.RealGridWidth &&
           a.OpenGLGrid == b.OpenGLGrid && a.Flag2DSchritteDachvolumen == b.Flag2DSchritteDachvolumen &&
           a.Flag2DPixelZaehlraster == b.Flag2DPixelZaehlraster &&
           a.Flag2DAutoGratlinien == b.Flag2DAutoGratlinien &&
           a.Flag2DOnlineFirstDocken == b.Flag2DOnlineFirstDocken &&
           a.Flag2DNachherFirstDocken == b.Flag2DNachherFirstDocken;
}

TEST_F(DreiDOptionen, ShowsTheHouseAndWritesEveryFieldOnOk)
{
    EXPECT_EQ(dlg.windowTitle(), QString("Optionen der 3D-Eingabe"));
    // Shown defaults: width 20 (1002), grid 0,1 (1003), roof volume steps 10 (1000) and pixel grid
    // 200 (1001).
    EXPECT_EQ(Edit(1002)->text(), QString("20"));
    EXPECT_EQ(Edit(1003)->text(), QString("0,1"));
    EXPECT_EQ(Edit(1000)->text(), QString("10"));
    EXPECT_EQ(Edit(1001)->text(), QString("200"));
    EXPECT_FALSE(Kasten(1277)->isChecked());
    EXPECT_FALSE(Kasten(1032)->isChecked());
    EXPECT_TRUE(Kasten(1033)->isChecked());
    EXPECT_EQ(Kasten(1277)->text(), QString("Gratlinien automatisch generieren"));

    Tippe(Edit(1002), "35,5");
    Tippe(Edit(1003), "0,25");
    Tippe(Edit(1000), "40");
    Tippe(Edit(1001), "350");
    Klicke(Kasten(1277));
    Klicke(Kasten(1032));
    Klicke(Kasten(1033));
    Klicke(Knopf(1));

    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.Geaendert());
    // One typed width goes into all four width and height fields.
    for (double breite : {haus.RealAreaWidth, haus.RealAreaHeight, haus.OpenGLWidth, haus.OpenGLHeight})
        EXPECT_DOUBLE_EQ(breite, 35.5);
    // The 2D area is the square of the width: 35.5 × 35.5 = 1260.25.
    EXPECT_DOUBLE_EQ(haus.Flaeche2DEingabe, 35.5 * 35.5);
    EXPECT_DOUBLE_EQ(haus.RealGridWidth, 0.25);
    EXPECT_DOUBLE_EQ(haus.OpenGLGrid, 0.25);
    EXPECT_EQ(haus.Flag2DSchritteDachvolumen, 40);
    EXPECT_EQ(haus.Flag2DPixelZaehlraster, 350);
    // Each click toggles its box, so the flags become 1, 1 and 0.
    EXPECT_EQ(haus.Flag2DAutoGratlinien, 1);
    EXPECT_EQ(haus.Flag2DOnlineFirstDocken, 1);
    EXPECT_EQ(haus.Flag2DNachherFirstDocken, 0);
    EXPECT_TRUE(skript.Anfragen().empty());
}

TEST_F(DreiDOptionen, WidthTwentyGivesAnAreaOfFourHundred)
{
    haus.RealAreaWidth = haus.RealAreaHeight = haus.OpenGLWidth = haus.OpenGLHeight = 50;
    // Starts from a width of 50 and an area of 2500, so the new 400 must come from the typed 20.
    haus.Flaeche2DEingabe = 2500;
    Tippe(Edit(1002), "20");
    Klicke(Knopf(1));
    EXPECT_DOUBLE_EQ(haus.RealAreaWidth, 20);
    EXPECT_DOUBLE_EQ(haus.RealAreaHeight, 20);
    EXPECT_DOUBLE_EQ(haus.OpenGLWidth, 20);
    EXPECT_DOUBLE_EQ(haus.OpenGLHeight, 20);
    EXPECT_DOUBLE_EQ(haus.Flaeche2DEingabe, 400);
}

TEST_F(DreiDOptionen, OutOfRangeValuesAreRefusedOnOkAndTheHouseStaysAsItWas)
{
    struct Case {
        int id;
        const char* eingabe;
        QString meldung;
    };
    // Bounds per field: grid 0,01 to 5, width 1 to 100, steps 5 to 100 whole, pixel grid 50 to 500
    // whole. An empty width and a decimal pixel grid get the prompts without a range.
    const Case cases[] = {
        {1003, "0,005", ZahlBereich.arg("0,01", "5")},
        {1003, "5,01", ZahlBereich.arg("0,01", "5")},
        {1002, "0,99", ZahlBereich.arg("1", "100")},
        {1002, "101", ZahlBereich.arg("1", "100")},
        {1002, "", QStringLiteral("Geben Sie eine Zahl ein.")},
        {1000, "4", GanzzahlBereich.arg("5", "100")},
        {1000, "101", GanzzahlBereich.arg("5", "100")},
        {1001, "49", GanzzahlBereich.arg("50", "500")},
        {1001, "501", GanzzahlBereich.arg("50", "500")},
        {1001, "2,5", QStringLiteral("Geben Sie eine ganze Zahl ein.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meldung.toStdString() + " for " + c.eingabe);
        QLineEdit* feld = Edit(c.id);
        const QString alt = feld->text();
        Tippe(feld, QString::fromUtf8(c.eingabe));
        const std::size_t vorherAnzahl = skript.Anfragen().size();
        QTest::keyClick(feld, Qt::Key_Return); // OK is the default button
        QApplication::processEvents();
        ASSERT_EQ(skript.Anfragen().size(), vorherAnzahl + 1);
        EXPECT_EQ(skript.Anfragen().back().text, c.meldung);
        // After the prompt the dialog stays open with the focus back on the field, and the house
        // is unchanged.
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), feld);
        EXPECT_TRUE(GleicheEingabeOptionen(haus, vorher));
        // Puts the old text back so that the next case starts from a valid dialog.
        Tippe(feld, alt);
    }
    // The smallest grid is taken.
    Tippe(Edit(1003), "0,01");
    Klicke(Knopf(1));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(haus.RealGridWidth, 0.01);
    EXPECT_DOUBLE_EQ(haus.OpenGLGrid, 0.01);
}

TEST_F(DreiDOptionen, AFieldIsCheckedWhenItLosesTheFocus)
{
    QLineEdit* raster = Edit(1003);
    Tippe(raster, "0,005");
    // Tab moves the focus away, and losing the focus checks the field.
    QTest::keyClick(raster, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(skript.Texte(), QStringList({ZahlBereich.arg("0,01", "5")}));
    EXPECT_EQ(QApplication::focusWidget(), raster);
    // The refused text is selected again, so the next typing replaces it.
    EXPECT_EQ(raster->selectedText(), QString("0,005"));

    // A click on a check box leaves the field as well.
    Klicke(Kasten(1277));
    QApplication::processEvents();
    EXPECT_EQ(skript.Anfragen().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), raster);

    // Going to OK reports it once, through OK's own check.
    Klicke(Knopf(1));
    QApplication::processEvents();
    // OK's own check adds one prompt for the same field, and the dialog stays open.
    EXPECT_EQ(skript.Anfragen().size(), 3u);
    EXPECT_TRUE(dlg.isVisible());

    // Abbrechen with the wrong value asks nothing and changes nothing.
    Klicke(Knopf(2));
    QApplication::processEvents();
    EXPECT_EQ(skript.Anfragen().size(), 3u);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(GleicheEingabeOptionen(haus, vorher));
    // Abbrechen leaves every written field of the house as it was and reports no change.
    EXPECT_FALSE(dlg.Geaendert());
}

TEST_F(DreiDOptionen, TwoWrongFieldsGiveOnePromptForTheFirst)
{
    // 1 is below the steps field's lower bound of 5. Tippe then moves the focus to 1002, which
    // triggers the check, and still types 500 into 1002.
    Tippe(Edit(1000), "1");
    Tippe(Edit(1002), "500"); // leaving 1000 for 1002 reports 1000
    QApplication::processEvents();
    ASSERT_EQ(skript.Texte(), QStringList({GanzzahlBereich.arg("5", "100")}));
    EXPECT_EQ(QApplication::focusWidget(), Edit(1000));
    // Return triggers OK, the default button.
    QTest::keyClick(Edit(1000), Qt::Key_Return);
    QApplication::processEvents();
    // OK reports the width first (the fields' order), and moving the focus to
    // it does not report the other field again.
    ASSERT_EQ(skript.Anfragen().size(), 2u);
    EXPECT_EQ(skript.Anfragen().back().text, ZahlBereich.arg("1", "100"));
    EXPECT_EQ(QApplication::focusWidget(), Edit(1002));
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(DreiDOptionen, OkWithoutAChangeReportsNoChange)
{
    // "20,0" reads as 20, the width already stored, so OK takes it without a change.
    Tippe(Edit(1002), "20,0");
    Klicke(Knopf(1));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.Geaendert());
}

TEST(Zeige3DOptionen, ReportsTakenAndChanged)
{
    SkriptMeldungen skript;
    Haus haus;
    struct Case {
        const char* breite;
        int knopf;
        bool uebernommen;
        bool geaendert;
    };
    // Abbrechen gives neither flag. OK with the same width 20 is taken but not changed. OK with 30
    // gives both, and the area 900.
    const Case cases[] = {{"30", 2, false, false}, {"20", 1, true, false}, {"30", 1, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.breite);
        // Each case starts again from width 20 and area 400.
        haus.RealAreaWidth = haus.RealAreaHeight = haus.OpenGLWidth = haus.OpenGLHeight = 20;
        haus.Flaeche2DEingabe = 400;
        // The lambda holds `c` by reference. It is safe because the timer fires inside
        // Zeige3DOptionen within the same round of the loop.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<C3DOptionenDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            Tippe(FindeDirektId<QLineEdit>(dlg, 1002), QString::fromUtf8(c.breite));
            Klicke(FindeDirektId<QPushButton>(dlg, c.knopf));
        });
        // Runs the 3D-input dialog modally on the house and reports taken and changed.
        const DialogErgebnis e = Zeige3DOptionen(nullptr, haus);
        EXPECT_EQ(e.uebernommen, c.uebernommen);
        EXPECT_EQ(e.geaendert, c.geaendert);
        EXPECT_DOUBLE_EQ(haus.Flaeche2DEingabe, c.geaendert ? 900 : 400);
    }
    // None of the three runs raises a prompt.
    EXPECT_TRUE(skript.Anfragen().empty());
}

} // namespace
} // namespace zeva
