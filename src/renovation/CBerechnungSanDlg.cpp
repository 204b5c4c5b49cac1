/*
 * The "Berechnung" page of the variant dialog, built from groups of value labels filed by control
 * id in m_Felder, with the unit label beside each in m_Einheiten. Initialisiere only selects the
 * working copy's method in the combo without firing it. Aktualisiere computes on the working copy,
 * fills each field by id, switches the stacked cost area by method and retitles the groups.
 * OnVerfahren writes a chosen method into the document's house and the working copy, marks the
 * document and refreshes this page and a matching heat-demand pane. OnDetails and OnGrafik open
 * the pane and the chart on the working copy.
 */
#include "renovation/CBerechnungSanDlg.h"

#include "model/Haus.h"
#include "model/Kennzahlen.h"
#include "renovation/Variantenrechnung.h"
#include "results/CBedarfDlg.h"
#include "results/CEnergiebilanzDlg.h"
#include "shell/CMainFrame.h"
#include "shell/CZEVADoc.h"
#include "ui/SteuerelementId.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zeva {

namespace {

// One row of a group: its caption, the id and unit of the yearly field in columns 1 and 2, and
// optionally the id and unit of the per-m² field in columns 3 and 4.
struct Feldzeile {
    const char* zeile;
    int jahr;
    const char* jahrEinheit;
    int qm; // 0: none
    const char* qmEinheit;
};

constexpr const char* TitelBrennstoff = "Brennstoffbedarf";
constexpr const char* TitelWSVO = "Jahres-Heizwärmebedarf nach Wärmeschutzverordnung'95";

} // namespace

CBerechnungSanDlg::CBerechnungSanDlg(Seitenbesitzer& besitzer) : CSanierungsSeite(besitzer)
{
    // Builds a group box whose rows follow Feldzeile. Each value label starts as "00" and is as
    // wide as ten zeros, so the columns keep their width once real numbers come in. A repeated id
    // would replace the earlier entry in m_Felder and m_Einheiten.
    auto gruppe = [this](QWidget* eltern, const char* titel, std::initializer_list<Feldzeile> zeilen) {
        auto* kasten = new QGroupBox(QString::fromUtf8(titel), eltern);
        auto* raster = new QGridLayout(kasten);
        int r = 0;
        for (const Feldzeile& z : zeilen) {
            raster->addWidget(new QLabel(QString::fromUtf8(z.zeile), kasten), r, 0);
            auto wert = [&](int id, int spalte, const char* einheit) {
                auto* feld = new QLabel(QStringLiteral("00"), kasten);
                SetzeId(feld, id);
                feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
                m_Felder[id] = feld;
                raster->addWidget(feld, r, spalte);
                auto* einheitText = new QLabel(QString::fromUtf8(einheit), kasten);
                einheitText->setWordWrap(true);
                m_Einheiten[id] = einheitText;
                raster->addWidget(einheitText, r, spalte + 1);
            };
            wert(z.jahr, 1, z.jahrEinheit);
            // A zero qm gives a single field, as in "erforderlich:" with id 1000.
            if (z.qm != 0)
                wert(z.qm, 3, z.qmEinheit);
            ++r;
        }
        raster->setColumnStretch(4, 1);
        return kasten;
    };

    m_Bedarfsgruppe = gruppe(this, TitelBrennstoff,
                             {{"vorher:", 1220, "kWh/a,", 1224, "kWh/m²a"},
                              {"nachher:", 1225, "kWh/a,", 1226, "kWh/m²a"},
                              {"eingespart:", 1221, "kWh/a,", 1227, "kWh/m²a"}});
    SetzeId(m_Bedarfsgruppe, 1306);
    m_Bezug = new QLabel(m_Bedarfsgruppe);
    m_Bezug->setObjectName(QStringLiteral("Bezugsflaeche"));
    m_Bezug->hide();
    // Row 3, under the three rows, spans all five columns; it stays hidden until Aktualisiere has
    // a reference text.
    static_cast<QGridLayout*>(m_Bedarfsgruppe->layout())->addWidget(m_Bezug, 3, 0, 1, 5);

    // The cost groups, and in their place for "WSVO´95", which has no fuel,
    // why there are none: its balance gives no heating costs to set the
    // renovation costs against, and the page shows neither.
    m_Kostenbereich = new QStackedWidget(this);
    // Page 0 of the stack holds the two cost groups, and page 1 holds m_OhneBrennstoff;
    // Aktualisiere picks the page from the method.
    auto* kosten = new QWidget(m_Kostenbereich);
    auto* kostenLayout = new QVBoxLayout(kosten);
    kostenLayout->setContentsMargins(0, 0, 0, 0);
    kostenLayout->addWidget(gruppe(kosten, "Brennstoffkosten",
                                   {{"vorher:", 1240, "EUR/a,", 1242, "EUR/m²a"},
                                    {"nachher:", 1243, "EUR/a,", 1244, "EUR/m²a"},
                                    {"eingespart:", 1241, "EUR/a,", 1245, "EUR/m²a"}}));
    m_Kostengruppe = gruppe(kosten, "Sanierungskosten",
                            {{"gesamt:", 1222, "EUR,", 1247, "EUR/a"},
                             {"erforderlich:", 1000, "EUR", 0, nullptr},
                             {"spezifische Kosten:", 1223,
                              "EUR/a Heizkostenersparnis pro 1000 EUR investierter Sanierungskosten", 0, nullptr}});
    m_Kostengruppe->setObjectName(QStringLiteral("Kostengruppe"));
    m_Kostenhinweis = new QLabel(m_Kostengruppe);
    m_Kostenhinweis->setObjectName(QStringLiteral("Kostenhinweis"));
    m_Kostenhinweis->setWordWrap(true);
    m_Kostenhinweis->hide();
    // The hint goes in row 3, below the three cost rows, and shows only when BeschreibeKosten
    // returns one.
    static_cast<QGridLayout*>(m_Kostengruppe->layout())->addWidget(m_Kostenhinweis, 3, 0, 1, 5);
    kostenLayout->addWidget(m_Kostengruppe);
    m_Kostenbereich->addWidget(kosten);
    m_OhneBrennstoff = new QLabel(m_Kostenbereich);
    SetzeId(m_OhneBrennstoff, 1307);
    m_OhneBrennstoff->setWordWrap(true);
    m_OhneBrennstoff->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Kostenbereich->addWidget(m_OhneBrennstoff);

    auto* unten = new QHBoxLayout;
    auto* verfahrenText = new QLabel(QStringLiteral("Berechnungsverfahren :"), this);
    m_Verfahren = new QComboBox(this);
    SetzeId(m_Verfahren, 1005);
    // The names the heat-demand pane and the report give the methods, in the
    // order of their codes.
    for (const int verfahren : {BerechnungEnEV, BerechnungSIA, BerechnungWSVO95})
        m_Verfahren->addItem(QString::fromStdString(Verfahrensname(verfahren)));
    verfahrenText->setBuddy(m_Verfahren);
    m_Details = new QPushButton(QStringLiteral("D&etails..."), this);
    SetzeId(m_Details, 1219);
    m_Grafik = new QPushButton(QStringLiteral("&Grafik"), this);
    SetzeId(m_Grafik, 1177);
    for (QPushButton* knopf : {m_Details, m_Grafik})
        knopf->setAutoDefault(false);
    unten->addWidget(verfahrenText);
    unten->addWidget(m_Verfahren);
    unten->addStretch();
    unten->addWidget(m_Details);
    unten->addWidget(m_Grafik);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(m_Bedarfsgruppe);
    haupt->addWidget(m_Kostenbereich);
    haupt->addStretch();
    haupt->addLayout(unten);

    // activated fires only on the user's choice, not when Initialisiere sets the index.
    connect(m_Verfahren, &QComboBox::activated, this, [this](int index) { OnVerfahren(index); });
    connect(m_Details, &QPushButton::clicked, this, [this] { OnDetails(); });
    connect(m_Grafik, &QPushButton::clicked, this, [this] { OnGrafik(); });
}

QString CBerechnungSanDlg::Feldtext(int id) const
{
    const auto it = m_Felder.find(id);
    // find rather than operator[], so asking for an unknown id adds no entry and yields an empty
    // string.
    return it != m_Felder.end() ? it->second->text() : QString();
}

QString CBerechnungSanDlg::Einheitentext(int id) const
{
    const auto it = m_Einheiten.find(id);
    return it != m_Einheiten.end() ? it->second->text() : QString();
}

void CBerechnungSanDlg::Initialisiere()
{
    const int verfahren = Arbeitshaus().Berechnungsverfahren;
    const QSignalBlocker sperre(m_Verfahren);
    // A method outside 0..2 leaves the combo with no selection.
    m_Verfahren->setCurrentIndex(verfahren >= 0 && verfahren <= 2 ? verfahren : -1);
}

void CBerechnungSanDlg::Aktualisiere()
{
    Haus& haus = Arbeitshaus();
    const int n = Variante();
    const DOptionen& optionen = Besitzer().Rahmen().Optionen();
    const int verfahren = haus.Berechnungsverfahren;
    // An unknown method leaves every field as it was last filled.
    if (verfahren < 0 || verfahren > 2)
        return;
    BerechneZustaende(haus, n, optionen);
    const bool wsvo = verfahren == BerechnungWSVO95;
    m_OhneBrennstoff->setText(QString::fromStdString(OhneBrennstoffGrund(verfahren)));
    m_Kostenbereich->setCurrentIndex(wsvo ? 1 : 0);
    m_Bedarfsgruppe->setTitle(QString::fromUtf8(wsvo ? TitelWSVO : TitelBrennstoff));
    const Berechnungswerte werte = LeseBerechnungswerte(haus, n, optionen);
    for (const auto& [id, text] : Berechnungstexte(werte, verfahren))
        if (QLabel* feld = m_Felder[id])
            feld->setText(QString::fromStdString(text));
    const std::string bezug = Bezugstext(werte, verfahren);
    m_Bezug->setText(QString::fromStdString(bezug));
    m_Bezug->setVisible(!bezug.empty());
    // The costs say what they hold: the optimiser's extra costs are no
    // total of the work.
    const Kostentexte kosten = BeschreibeKosten(haus, n, optionen);
    m_Kostengruppe->setTitle(QString::fromStdString(kosten.titel));
    // 1223 is the unit beside "spezifische Kosten", completed with what the 1000 EUR refer to.
    m_Einheiten[1223]->setText(QString::fromStdString("EUR/a Heizkostenersparnis pro 1000 EUR " + kosten.proTausend));
    m_Kostenhinweis->setText(QString::fromStdString(kosten.hinweis));
    m_Kostenhinweis->setVisible(!kosten.hinweis.empty());
}

void CBerechnungSanDlg::OnVerfahren(int index)
{
    if (index < 0 || index > 2)
        return;
    // The method is the document's: its house takes it, and so does the
    // working copy, on which the page goes on computing the user's measures.
    CMainFrame& rahmen = Besitzer().Rahmen();
    // Compared before the writes, so choosing the method already set does not mark the document as
    // changed.
    const bool geaendert = rahmen.AktuellesHaus().Berechnungsverfahren != index;
    rahmen.AktuellesHaus().Berechnungsverfahren = index;
    Arbeitshaus().Berechnungsverfahren = index;
    // The views of the project follow the change.
    if (CZEVADoc* dok = rahmen.GetActiveDocument(); dok && geaendert)
        dok->SetModifiedFlag(true);
    Aktualisiere();
    // The details of this variant show what the page shows.
    if (auto* pane = dynamic_cast<CBedarfDlg*>(rahmen.Bedarfsfenster());
        pane != nullptr && !pane->DokumentHaus() && pane->Variante() == Variante())
        pane->Aktualisiere(&Arbeitshaus());
}

void CBerechnungSanDlg::OnDetails()
{
    // The pane keeps a copy of its own: nothing refers to the working copy
    // once the dialog is gone.
    if (auto* pane = dynamic_cast<CBedarfDlg*>(Besitzer().Rahmen().ZeigeBedarf(Variante()))) {
        // The copy mode is set before the working copy is handed over.
        pane->SetzeKopiemodus();
        pane->Aktualisiere(&Arbeitshaus());
    }
}

void CBerechnungSanDlg::OnGrafik()
{
    // A modal chart of the working copy with yearly bars; it runs until the user closes it.
    CEnergiebilanzDlg grafik(this, Arbeitshaus(), Besitzer().Rahmen().Optionen(), Variante(),
                             CEnergiebilanzDlg::BalkenJaehrlich);
    grafik.exec();
}

} // namespace zeva
