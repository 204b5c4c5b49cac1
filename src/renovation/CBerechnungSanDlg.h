#pragma once
// Tab "Berechnung" of the variant dialog: every time it is shown it computes
// the existing state and the variant on the dialog's working copy and shows
// the fuel demand and the fuel costs before and after and the renovation
// costs, with the heating-cost saving per 1000 EUR invested; a method without
// fuel ("WSVO´95") shows its heat demand and, in place of the fuel costs,
// why it has none. The method combo sets
// the method of the document and of the working copy; "&Details..." shows
// the heat-demand pane for the variant with a copy of the working copy,
// "&Grafik" the energy-balance chart of the working copy.
#include "renovation/CSanierungsSeite.h"

#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace zeva {

class CBerechnungSanDlg final : public CSanierungsSeite {
public:
    explicit CBerechnungSanDlg(Seitenbesitzer& besitzer);

    void Initialisiere() override;
    void Aktualisiere() override;

    void OnVerfahren(int index);
    void OnDetails();
    void OnGrafik();

    // The text of value field id, and of the unit beside it.
    QString Feldtext(int id) const;
    QString Einheitentext(int id) const;

private:
    std::map<int, QLabel*> m_Felder;
    std::map<int, QLabel*> m_Einheiten; // the unit beside value field id
    QComboBox* m_Verfahren = nullptr;
    QGroupBox* m_Bedarfsgruppe = nullptr;
    QLabel* m_Bezug = nullptr;          // the area "WSVO´95" relates to
    QGroupBox* m_Kostengruppe = nullptr;
    QLabel* m_Kostenhinweis = nullptr;  // what the costs leave out
    QStackedWidget* m_Kostenbereich = nullptr; // the fuel costs, or why there are none
    QLabel* m_OhneBrennstoff = nullptr;
    QPushButton* m_Details = nullptr;
    QPushButton* m_Grafik = nullptr;
};

} // namespace zeva
