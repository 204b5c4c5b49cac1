// The window details dialog: values in and out (the g-value in per cent),
// the range checks, the hidden renovation values that pass through, the
// inclination radios and what the table that opened it is told.
#include "DetailsTestHilfen.h"

#include "input/CFensterDetailsDlg.h"
#include "platform/SkriptMeldungen.h"

#include <memory>
#include <string>
#include <vector>

namespace zeva {
namespace {

using test::Aktiv;
using test::Id;
using test::Klicke;
using test::Markiert;
using test::Text;
using test::Tippe;

// Ids of the dialog's controls, as Id, Tippe and Klicke look them up; if no control has the id,
// Tippe and Klicke do nothing.
constexpr int GWert = 1075, UGlas = 1132, URahmen = 1055, Reduktion = 1054, Moeglich = 1180, KnopfOK = 1,
              KnopfAbbrechen = 2;

// Every field gets a value unlike anything the tests type, so a value that only passes through the
// dialog is seen to come back unchanged.
DFenster Fenster()
{
    DFenster f;
    f.Nummer = 3;
    f.kWertGlas = 2.8;
    f.kWertRahmen = 1.9;
    f.gWert = 0.6;
    f.Neigung = 1;
    f.Reduktionsfaktor = 0.7;
    f.Sanbar = 1;
    f.SanMuss = 1;
    f.Sowieso = 250;
    f.GesamteFassadeBetrachten = 0;
    return f;
}

// Opens the dialog in single mode (EinzelModus 1) and processes events so its fields are filled
// before a test reads them. MeldetDerTabelle shows that in this mode the table is told nothing.
std::unique_ptr<CFensterDetailsDlg> Oeffne(const DFenster& f)
{
    auto d = std::make_unique<CFensterDetailsDlg>();
    d->m_Bauteil = f;
    d->EinzelModus = 1;
    d->show();
    QApplication::processEvents();
    return d;
}

TEST(FensterDetails, WerteHinUndZurueck)
{
    auto d = Oeffne(Fenster());
    EXPECT_EQ(d->windowTitle(), "Fensterdetails");
    EXPECT_EQ(Text(*d, 1074), "3");
    // The g-value 0.6 is shown in per cent, 0.6 × 100 = 60. The U-values are shown with a decimal
    // comma and three decimals.
    EXPECT_EQ(Text(*d, GWert), "60");
    EXPECT_EQ(Text(*d, UGlas), "2,800");
    EXPECT_EQ(Text(*d, URahmen), "1,900");
    EXPECT_TRUE(Markiert(*d, 1145));
    EXPECT_FALSE(Id(*d, 1181)->isVisible());
    EXPECT_FALSE(Id(*d, 1000)->isVisible());
    EXPECT_FALSE(Id(*d, 1031)->isVisible());
    test::Bild(*d, "fensterdetails");
    // Typing replaces each field's whole text; the 45 per cent typed here comes back as the
    // fraction 0.45.
    Tippe(*d, GWert, "45");
    Tippe(*d, UGlas, "0");
    Tippe(*d, URahmen, "1,3");
    Tippe(*d, Reduktion, "0,5");
    // 1146 is the inclination radio stored as Neigung 2. It replaces the 1 that had marked 1145.
    Klicke(*d, 1146);
    Klicke(*d, KnopfOK);
    ASSERT_EQ(d->result(), QDialog::Accepted);
    const DFenster& f = d->m_Bauteil;
    EXPECT_DOUBLE_EQ(f.gWert, 0.45);
    EXPECT_DOUBLE_EQ(f.kWertGlas, 0) << "a U-value of 0 is accepted";
    EXPECT_DOUBLE_EQ(f.kWertRahmen, 1.3);
    EXPECT_DOUBLE_EQ(f.Reduktionsfaktor, 0.5);
    EXPECT_EQ(f.Neigung, 2);
    EXPECT_EQ(f.SanMuss, 1);
    EXPECT_DOUBLE_EQ(f.Sowieso, 250);
    EXPECT_EQ(f.GesamteFassadeBetrachten, 0);
    EXPECT_EQ(f.Nummer, 3);
}

// U-values read with the program's three decimals; left as shown they keep
// every digit the window holds.
TEST(FensterDetails, UWerteMitDreiNachkommastellen)
{
    DFenster f = Fenster();
    f.kWertGlas = 0.2499875;
    f.kWertRahmen = 1.23456;
    auto d = Oeffne(f);
    // 0.2499875 rounds to 0,250 and 1.23456 to 1,235.
    EXPECT_EQ(Text(*d, UGlas), "0,250");
    EXPECT_EQ(Text(*d, URahmen), "1,235");
    test::Bild(*d, "fensterdetails-uwerte");
    Tippe(*d, URahmen, "1,2");
    Klicke(*d, OK);
    ASSERT_EQ(d->result(), QDialog::Accepted);
    // Exact equality: the untouched glass field writes back the stored 0.2499875, not the 0.25 its
    // text shows.
    EXPECT_EQ(d->m_Bauteil.kWertGlas, 0.2499875);
    EXPECT_DOUBLE_EQ(d->m_Bauteil.kWertRahmen, 1.2);
}

TEST(FensterDetails, BereicheWerdenGeprueft)
{
    struct Fall {
        int feld;
        const char* text;
        const char* meldung;
    };
    // Each case opens a fresh dialog while SkriptMeldungen answers the message box with Ok. A
    // value just outside the range (1,9 below 2, 100,5 above 100), a negative frame U-value or an
    // empty field keeps the dialog open with exactly one message.
    for (const Fall& f : {Fall{GWert, "1,9", "Geben Sie eine Zahl zwischen 2 und 100 ein."},
                          Fall{GWert, "100,5", "Geben Sie eine Zahl zwischen 2 und 100 ein."},
                          Fall{GWert, "", "Geben Sie eine Zahl ein."},
                          Fall{Reduktion, "1,2", "Geben Sie eine Zahl zwischen 0 und 1 ein."},
                          Fall{URahmen, "-0,1", "Geben Sie eine Zahl zwischen 0 und 1000000 ein."}}) {
        SkriptMeldungen antworten{QMessageBox::Ok};
        auto d = Oeffne(Fenster());
        Tippe(*d, f.feld, QString::fromUtf8(f.text));
        Klicke(*d, KnopfOK);
        EXPECT_TRUE(d->isVisible()) << f.text;
        EXPECT_EQ(antworten.Texte(), QStringList({QString::fromUtf8(f.meldung)})) << f.text;
        // The g-value stays 0.6 whichever field failed, so a refused OK writes nothing back.
        EXPECT_DOUBLE_EQ(d->m_Bauteil.gWert, 0.6) << "nothing written";
    }
}

TEST(FensterDetails, MoeglichUndErforderlich)
{
    auto d = Oeffne(Fenster());
    EXPECT_TRUE(Aktiv(*d, 1181));
    // Clearing "possible" (1180) disables the required control 1181. OK then stores both Sanbar
    // and SanMuss as 0, though SanMuss was 1.
    Klicke(*d, Moeglich);
    EXPECT_FALSE(Aktiv(*d, 1181));
    Klicke(*d, KnopfOK);
    EXPECT_EQ(d->m_Bauteil.Sanbar, 0);
    EXPECT_EQ(d->m_Bauteil.SanMuss, 0) << "required needs possible";
}

TEST(FensterDetails, UnbekannteNeigungBleibt)
{
    DFenster f = Fenster();
    f.Neigung = 5;
    auto d = Oeffne(f);
    // Neigung 5 matches none of the three radios; with none marked, OK leaves the 5 in place.
    for (int id : {1144, 1145, 1146})
        EXPECT_FALSE(Markiert(*d, id));
    Klicke(*d, KnopfOK);
    EXPECT_EQ(d->m_Bauteil.Neigung, 5);
}

// Records each call the table receives, with the g-value as std::to_string prints it: 0.45 becomes
// "0.450000".
class FensterEmpfaenger : public DetailsEmpfaenger<DFenster> {
public:
    void DetailsUebernehmen(const DFenster& f) override { aufrufe.push_back("Uebernehmen " + std::to_string(f.gWert)); }
    void DetailsGeschlossen() override { aufrufe.push_back("Geschlossen"); }
    std::vector<std::string> aufrufe;
};

TEST(FensterDetails, MeldetDerTabelle)
{
    struct Fall {
        int modus;
        int knopf;
        std::vector<std::string> erwartet;
    };
    // In mode 0, OK hands the record over and then reports the closing, while Cancel reports only
    // the closing; in mode 1 the table hears nothing.
    for (const Fall& f : {Fall{0, KnopfOK, {"Uebernehmen 0.450000", "Geschlossen"}}, Fall{0, KnopfAbbrechen, {"Geschlossen"}},
                          Fall{1, KnopfOK, {}}}) {
        FensterEmpfaenger tabelle;
        // Built directly rather than through Oeffne, so each case sets its mode and receiver
        // before show.
        CFensterDetailsDlg d;
        d.m_Bauteil = Fenster();
        d.EinzelModus = f.modus;
        d.SetzeEmpfaenger(&tabelle);
        d.show();
        Tippe(d, GWert, "45");
        Klicke(d, f.knopf);
        EXPECT_EQ(tabelle.aufrufe, f.erwartet) << f.modus << " " << f.knopf;
    }
}

} // namespace
} // namespace zeva
