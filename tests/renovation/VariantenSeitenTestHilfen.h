#pragma once
// What the tests of the variant dialog's pages and the variant pane share:
// the started program with a copy of the shipped renovation-measure data
// base and a house with its heating and components.
#include "VariantenDialogTestHilfen.h"

#include "database/CSanierungSpeichernDlg.h"
#include "database/DialogTestHilfen.h"
#include "model/Heizungsgrenzen.h"
#include "model/Kennzahlen.h"
#include "model/Zahlentext.h"
#include "renovation/CBerechnungSanDlg.h"
#include "renovation/CFensterSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/ProgrammSanierung.h"
#include "renovation/Variantenrechnung.h"
#include "results/CBedarfDlg.h"
#include "results/CBedarfView.h"
#include "results/CDiagrammeDlg.h"
#include "results/CEnergiebilanzDlg.h"
#include "results/CGlaserDlg.h"
#include "results/CHeizungDlg.h"
#include "results/CSanDetail.h"
#include "results/CSankeyDlg.h"
#include "results/Ergebnisseiten.h"
#include "results/Sanierungsdetails.h"
#include "shell/Optionen.h"
#include "shell/OptionenSeite.h"
#include "ui/CHoverButton.h"
#include "ui/CRollupCtrl.h"
#include "ui/CWertButton.h"

#include <QStackedWidget>

#include <functional>
#include <regex>
#include <string>

namespace zeva::test::variantenseiten {

inline DFenster Fensterchen(const char* kurz, double uRahmen)
{
    DFenster f;
    f.Kurzname = kurz;
    f.NameGlas = "Isolierglas";
    f.Flaeche = 2;
    f.kWertGlas = 2.8;
    f.kWertRahmen = uRahmen;
    f.Rahmenanteil = 0.3;
    return f;
}

class VariantenSeiten : public VariantenDialog {
protected:
    void SetUp() override
    {
        VariantenDialog::SetUp();
        // Five windows of 2 m² with frames of their own.
        H().m_aFenster.RemoveAll();
        for (int i = 0; i < 5; ++i)
            H().m_aFenster.Add(Fensterchen("F", 1.6 + 0.1 * i));
        rahmen->Optionen().Brennstoffkosten1 = 0.06;
        rahmen->Optionen().Brennstoffkosten2 = 0.07;
        rahmen->Optionen().HeizkesselTauschen = 1000;
    }
    // Chooses the method in the heat-demand pane, as the user does.
    void WaehleVerfahren(int neu)
    {
        rahmen->ZeigeBedarf(0);
        auto* verfahren = FindeId<QComboBox>(rahmen->Bedarfsfenster(), 1005);
        ASSERT_NE(verfahren, nullptr);
        verfahren->setCurrentIndex(neu);
        emit verfahren->activated(neu);
        // The views of the project follow its change once the event loop
        // has it again.
        QCoreApplication::processEvents();
        ASSERT_EQ(H().Berechnungsverfahren, neu);
    }
    static CFensterSanDlg* FensterSeite(CSanierungVarianteDlg* d)
    {
        return dynamic_cast<CFensterSanDlg*>(d->Seite(CSanierungVarianteDlg::Fenster));
    }
    static CHeizungSanDlg* HeizungSeite(CSanierungVarianteDlg* d)
    {
        return dynamic_cast<CHeizungSanDlg*>(d->Seite(CSanierungVarianteDlg::Heizung));
    }
    static CBerechnungSanDlg* BerechnungSeite(CSanierungVarianteDlg* d)
    {
        return dynamic_cast<CBerechnungSanDlg*>(d->Seite(CSanierungVarianteDlg::Berechnung));
    }
    // The window or heating page, shown as the user shows it: its tab chosen.
    static CFensterSanDlg* ZeigeFensterSeite(CSanierungVarianteDlg* d)
    {
        Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Fenster);
        return FensterSeite(d);
    }
    static CHeizungSanDlg* ZeigeHeizungSeite(CSanierungVarianteDlg* d)
    {
        Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Heizung);
        return HeizungSeite(d);
    }
    // "Aus DB" of the window page: the frame choice, then the measure.
    static void FensterAusDB(CFensterSanDlg* seite, bool beibehalten, const QString& name)
    {
        BeiModalemDialog([beibehalten, name](QDialog* dlg) {
            if (beibehalten)
                FindeId<QRadioButton>(dlg, 1234)->click();
            auto* liste = FindeId<QComboBox>(dlg, 1236);
            const int i = liste->findText(name);
            ASSERT_GE(i, 0) << name.toStdString();
            liste->setCurrentIndex(i);
            emit liste->activated(i);
            Knopf(dlg, 1)->click();
        });
        seite->OnAusDB();
    }
    // "Aus DB" of the heating page: takes the first boiler listed.
    static QString KesselAusDB(CHeizungSanDlg* seite)
    {
        QString name;
        BeiModalemDialog([&name](QDialog* dlg) {
            name = FindeId<QComboBox>(dlg, 1106)->currentText();
            Knopf(dlg, 1)->click();
        });
        seite->OnAusDB();
        return name;
    }
    static void Tippe(QWidget* seite, int id, const QString& text)
    {
        auto* feld = FindeId<QLineEdit>(seite, id);
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    static QString Feld(QWidget* seite, int id) { return FindeId<QLineEdit>(seite, id)->text(); }
    CSanVariantenDlg* Pane() const { return dynamic_cast<CSanVariantenDlg*>(rahmen->Variantenfenster()); }
    // A new manual variant of an oil-heated house with an external wall
    // insulation on its first wall, at the calculation page.
    CSanierungVarianteDlg* VarianteMitWand()
    {
        H().m_aHeizung[0].Brennstoff = BrennstoffOel;
        CSanierungVarianteDlg* d = NeuManuell();
        if (d == nullptr)
            return nullptr;
        Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Wand);
        Waehle(Liste(Seite(d, CSanierungVarianteDlg::Wand)), {0});
        AusDB(Seite(d, CSanierungVarianteDlg::Wand), "WDVS EPS 12 cm");
        EXPECT_FALSE(d->Arbeitshaus().m_aWand[0].m_aSan[static_cast<std::size_t>(d->Variante())].IstLeer());
        Tabs(d)->setCurrentIndex(CSanierungVarianteDlg::Berechnung);
        return d;
    }
    // The text a value field shows for a number.
    static QString WertText(double wert, std::uint16_t stil)
    {
        CWertButton feld;
        feld.SetzeStil(stil);
        feld.SetzeWert(wert);
        return feld.Wert();
    }
    // The saving in kWh/a as the variant pane shows it: in the form of the
    // heating's demand beside it when that needs the larger power of ten.
    QString ErsparnisImPane(double wert) const
    {
        CWertButton feld;
        feld.SetzeStil(0x3800);
        feld.SetzeWert(wert);
        feld.ZeigeMitZehnerpotenz(Pane()->HeizungSeite()->Feld(1018)->Zehnerpotenz(0));
        return feld.Wert();
    }
};

} // namespace zeva::test::variantenseiten
