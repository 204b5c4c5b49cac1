#pragma once
// What the five opaque component records (DWand, DBoden, DDecke, DFlachdach,
// DSteildach) share: their members, deep copy, the test for a record that is
// not filled in, the measure setting from a data-base row, and both document
// forms. Each record adds what sets it apart: its element name, its measure
// kind, the defaults of the renovation flags, and the border kind (Zone, all
// but DSteildach) and roof kind (Warmdach, DFlachdach only).
//
// T is the record class, S its measure class.
#include "model/CXmlObjektArray.h"
#include "model/DSBauteilOpaque.h"
#include "model/DSchicht.h"
#include "model/GleichePlane.h"
#include "model/KurznameFeld.h"
#include "model/Plane.h"
#include "model/SanierungsZeile.h"
#include "model/SchichtUWert.h"
#include "platform/BinaryArchive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zeva {

// The measure setting of every opaque record on measure m of a record with
// the given area, layer flag and build-up, the row used at `verwendung`
// (ErsteVerwendung; -1 keeps the use and price the slot had). Returns false
// only for a core fill of a layered component without air layers; the
// measure is filled even then.
bool SetzeOpakeSanierung(DSBauteilOpaque& m, const SanZeileOpaque& zeile, std::int32_t verwendung, double flaeche,
                         std::int32_t schicht, const CDSchichtArray& schichtaufbau);

// Why a measure does not go onto a component.
enum class Massnahmenhindernis {
    Keines,
    Grenzen,  // the renovation limits allow none of the places it is made for
    Kaltdach, // a warm-roof measure on a cold flat roof: outside the ventilated layer nothing counts
    Warmdach, // a cold-roof measure on a warm flat roof
    Erdreich, // work from below on a floor on the ground, which has no cellar to work from
    Nachbargebaeude, // outside work on a wall against a heated neighbour: there is no outside
    KeinePerimeterdaemmung, // outside, a measure not made for the ground on a component against it
    Perimeterdaemmung,      // outside, a measure made for the ground on a component not against it
};

// Row numbers as a reader takes them in: ascending, a run of three or more
// as "5 - 8", the others one by one, ", " between ("2, 3", "1 - 3, 5").
std::string Nummernfolge(std::vector<int> nummern);

// The clauses that name the components of one group a measure does not go
// onto and why: per reason, in the order of the reasons, "„Name“ ist nach
// den Angaben „Sanierung möglich“ nicht erlaubt für Wand Nr. 2, 3", joined
// by "; ". Empty when the list is.
struct AbgelehnteMassnahme {
    int nummer; // 1-based row of the group
    Massnahmenhindernis grund;
};
std::string Hindernistext(const std::string& massnahme, const std::string& wort,
                          const std::vector<AbgelehnteMassnahme>& abgelehnt);

// Where a measure goes on a component: its use there, or why none.
struct Massnahmenort {
    std::int32_t Verwendung = DSBauteilOpaque::Keine;
    Massnahmenhindernis Hindernis = Massnahmenhindernis::Grenzen;
};

namespace detail {
// The parts of a member table, one after the other.
template <std::size_t A, std::size_t B, std::size_t C>
std::array<XmlMember, A + B + C> VerbindeTabellen(const std::array<XmlMember, A>& a,
                                                  const std::array<XmlMember, B>& b,
                                                  const std::array<XmlMember, C>& c)
{
    std::array<XmlMember, A + B + C> r;
    std::copy(a.begin(), a.end(), r.begin());
    std::copy(b.begin(), b.end(), r.begin() + A);
    std::copy(c.begin(), c.end(), r.begin() + A + B);
    return r;
}
} // namespace detail

template <class T, class S>
class DBauteilOpaqueBasis : public CXmlSerializable<T> {
public:
    using Massnahme = S;
    using MassnahmenArray = CXmlObjektArray<S>;

    // Record with area <= 0 or U-value <= 0: not filled in.
    bool IstUngueltig() const { return Flaeche <= 0 || kWert <= 0; }
    // The U-value the record counts in the balance, its details, the pages
    // and the report (UWertDesBauteils).
    double UWert() const { return UWertDesBauteils(kWert, Schicht != 0, m_Schichtaufbau.empty()); }

    // Fills the measure of building state n from a row of the measure table
    // of this kind (see SetzeOpakeSanierung), used where the record takes
    // it (OrtDerMassnahme); a record that takes it nowhere gets the row's
    // own first place. A slot n that does not exist is left alone and gives
    // false.
    template <class Zeile>
    bool SetzeSanierung(int n, const Zeile& zeile)
    {
        if (n < 0 || static_cast<std::size_t>(n) >= m_aSan.size())
            return false;
        std::int32_t verwendung = OrtDerMassnahme(zeile).Verwendung;
        if (verwendung == DSBauteilOpaque::Keine)
            verwendung = ErsteVerwendung(zeile, AlleSanierungsorte);
        return SetzeOpakeSanierung(m_aSan[static_cast<std::size_t>(n)], OpakeZeile(zeile), verwendung, Flaeche,
                                   Schicht, m_Schichtaufbau);
    }

    // Why the record's kind and border forbid work at a place whatever its
    // limits say (a floor on the ground, a wall against a heated
    // neighbour); the records that have such a rule say so themselves.
    Massnahmenhindernis ArtHindernis(std::int32_t) const { return Massnahmenhindernis::Keines; }
    // Whether the record borders on the ground, where outside only a measure
    // made for it goes (perimeter insulation); the walls and floors say.
    bool AmErdreich() const { return false; }

    // Whether the record's renovation limits allow a measure at a place
    // (DSBauteilOpaque::Innen, Aussen, Zwischen). A core fill fills the
    // cavities of the layers, so it needs a layered record. The
    // measure-table queries read a row's flags the same way ([Aussen] = 1).
    bool GrenzenErlaubenOrt(std::int32_t verwendung) const
    {
        switch (verwendung) {
        case DSBauteilOpaque::Innen: return SanbarInnen == 1;
        case DSBauteilOpaque::Aussen: return SanbarAussen == 1;
        case DSBauteilOpaque::Zwischen: return SanbarZwischen != 0 && Schicht != 0;
        default: return false;
        }
    }
    // Why no measure may go onto the record at a place, whatever it is: its
    // limits, then its kind and border.
    Massnahmenhindernis OrtsHindernis(std::int32_t verwendung) const
    {
        if (!GrenzenErlaubenOrt(verwendung))
            return Massnahmenhindernis::Grenzen;
        return static_cast<const T&>(*this).ArtHindernis(verwendung);
    }
    // Whether a measure may go onto the record at a place: its limits and
    // its kind and border allow it.
    bool ErlaubtOrt(std::int32_t verwendung) const
    {
        return OrtsHindernis(verwendung) == Massnahmenhindernis::Keines;
    }

    // Why the measure of a data-base row may not go onto the record at a
    // place: the place's own rule (OrtsHindernis), then what the row is made
    // for. Outside, a record on the ground takes only a row the data base
    // marks for the ground (FuerErdreich), and such a row goes nowhere else.
    template <class Zeile>
    Massnahmenhindernis HindernisAmOrt(const Zeile& zeile, std::int32_t verwendung) const
    {
        if (const Massnahmenhindernis h = OrtsHindernis(verwendung); h != Massnahmenhindernis::Keines)
            return h;
        const bool erdreich = static_cast<const T&>(*this).AmErdreich();
        if (verwendung == DSBauteilOpaque::Aussen && FuerErdreich(zeile) != erdreich)
            return erdreich ? Massnahmenhindernis::KeinePerimeterdaemmung : Massnahmenhindernis::Perimeterdaemmung;
        return Massnahmenhindernis::Keines;
    }

    // Where a measure of a data-base row goes on this record: a flat roof
    // takes only rows of its own kind, and of the row's places the first
    // that the record takes it at (HindernisAmOrt) is its use
    // (ErsteVerwendung); else why not: the reason at the first of the row's
    // places the limits allow, or the limits.
    template <class Zeile>
    Massnahmenort OrtDerMassnahme(const Zeile& zeile) const
    {
        if constexpr (T::HatWarmdach && requires { zeile.Warmdach; }) {
            const bool warm = static_cast<const T&>(*this).Warmdach != 0;
            if ((zeile.Warmdach != 0) != warm)
                return {DSBauteilOpaque::Keine, warm ? Massnahmenhindernis::Warmdach : Massnahmenhindernis::Kaltdach};
        }
        auto orte = [](auto erlaubt) {
            return Sanierungsorte{erlaubt(DSBauteilOpaque::Innen), erlaubt(DSBauteilOpaque::Aussen),
                                  erlaubt(DSBauteilOpaque::Zwischen)};
        };
        auto nimmt = [&](std::int32_t o) { return HindernisAmOrt(zeile, o) == Massnahmenhindernis::Keines; };
        const std::int32_t verwendung = ErsteVerwendung(zeile, orte(nimmt));
        if (verwendung != DSBauteilOpaque::Keine)
            return {verwendung, Massnahmenhindernis::Keines};
        const std::int32_t gesperrt =
            ErsteVerwendung(zeile, orte([this](std::int32_t o) { return GrenzenErlaubenOrt(o); }));
        if (gesperrt != DSBauteilOpaque::Keine)
            return {DSBauteilOpaque::Keine, HindernisAmOrt(zeile, gesperrt)};
        return {DSBauteilOpaque::Keine, Massnahmenhindernis::Grenzen};
    }
    // Whether a measure of the row may go onto this record.
    template <class Zeile>
    bool ErlaubtMassnahme(const Zeile& zeile) const
    {
        return OrtDerMassnahme(zeile).Verwendung != DSBauteilOpaque::Keine;
    }

    // Document order; Dicke before Flaeche. The three embedded objects write
    // elements of their own. Kurzname is never written.
    static auto GetXmlMembers(T& b)
    {
        const std::array kopf{XmlInt("Nummer", b.Nummer),
                              XmlString("Name", b.Name),
                              XmlString("Langtext", b.Langtext),
                              XmlDouble("Dicke", b.Dicke),
                              XmlDouble("Flaeche", b.Flaeche),
                              XmlDouble("kWert", b.kWert)};
        const std::array rest{XmlInt("SanbarInnen", b.SanbarInnen),
                              XmlInt("SanbarZwischen", b.SanbarZwischen),
                              XmlInt("SanbarAussen", b.SanbarAussen),
                              XmlInt("SanMussInnen", b.SanMussInnen),
                              XmlInt("SanMussAussen", b.SanMussAussen),
                              XmlString("Bitmappfad", b.Bitmappfad),
                              XmlDouble("SowiesoInnen", b.SowiesoInnen),
                              XmlDouble("SowiesoAussen", b.SowiesoAussen),
                              XmlString("Kommentar", b.Kommentar),
                              XmlInt("GesamteFassadeBetrachten", b.GesamteFassadeBetrachten),
                              XmlObject(b.m_plane),
                              XmlObject(b.m_Schichtaufbau),
                              XmlObject(b.m_aSan)};
        if constexpr (T::HatWarmdach)
            return detail::VerbindeTabellen(
                kopf, std::array{XmlInt("Zone", b.Zone), XmlInt("Schicht", b.Schicht), XmlInt("Warmdach", b.Warmdach)},
                rest);
        else if constexpr (T::HatZone)
            return detail::VerbindeTabellen(kopf, std::array{XmlInt("Zone", b.Zone), XmlInt("Schicht", b.Schicht)},
                                            rest);
        else
            return detail::VerbindeTabellen(kopf, std::array{XmlInt("Schicht", b.Schicht)}, rest);
    }

    // Older binary form: the members in document order, then the plane, the
    // build-up and the measures. A flat roof's binary form has no Zone (it
    // keeps its value); there is no version test of the record's own.
    void Serialize(BinaryArchive& ar) override
    {
        T& b = static_cast<T&>(*this);
        Nummer = ar.ReadInt();
        Name = ar.ReadString();
        Langtext = ar.ReadString();
        ar.ReadDouble(Dicke, "Dicke");
        ar.ReadDouble(Flaeche, "Flaeche");
        ar.ReadDouble(kWert, "kWert");
        if constexpr (T::HatZone && !T::HatWarmdach)
            b.Zone = ar.ReadInt();
        Schicht = ar.ReadInt();
        if constexpr (T::HatWarmdach)
            b.Warmdach = ar.ReadInt();
        SanbarInnen = ar.ReadInt();
        SanbarZwischen = ar.ReadInt();
        SanbarAussen = ar.ReadInt();
        SanMussInnen = ar.ReadInt();
        SanMussAussen = ar.ReadInt();
        Bitmappfad = ar.ReadString();
        ar.ReadDouble(SowiesoInnen, "SowiesoInnen");
        ar.ReadDouble(SowiesoAussen, "SowiesoAussen");
        Kommentar = ar.ReadString();
        GesamteFassadeBetrachten = ar.ReadInt();
        m_plane.Serialize(ar);
        m_Schichtaufbau.Serialize(ar);
        m_aSan.Serialize(ar);
    }

    // Every member equal, Kurzname, Zone and Warmdach included; the planes by
    // GleichePlane, the layers and measures one by one.
    bool operator==(const DBauteilOpaqueBasis& o) const
    {
        if (!(Kurzname == o.Kurzname && GesamteFassadeBetrachten == o.GesamteFassadeBetrachten &&
              SowiesoInnen == o.SowiesoInnen && SowiesoAussen == o.SowiesoAussen && Nummer == o.Nummer &&
              Name == o.Name && Langtext == o.Langtext && Flaeche == o.Flaeche && Dicke == o.Dicke &&
              kWert == o.kWert && Schicht == o.Schicht && SanbarInnen == o.SanbarInnen &&
              SanbarZwischen == o.SanbarZwischen && SanbarAussen == o.SanbarAussen &&
              SanMussInnen == o.SanMussInnen && SanMussAussen == o.SanMussAussen && Bitmappfad == o.Bitmappfad &&
              Kommentar == o.Kommentar && GleichePlane(m_plane, o.m_plane)))
            return false;
        const T& a = static_cast<const T&>(*this);
        const T& b = static_cast<const T&>(o);
        if constexpr (T::HatZone) {
            if (a.Zone != b.Zone)
                return false;
        }
        if constexpr (T::HatWarmdach) {
            if (a.Warmdach != b.Warmdach)
                return false;
        }
        return m_Schichtaufbau.Elemente() == o.m_Schichtaufbau.Elemente() && m_aSan.Elemente() == o.m_aSan.Elemente();
    }

    KurznameFeld Kurzname; // short label, never stored
    std::int32_t GesamteFassadeBetrachten = 1;
    double SowiesoInnen = 0;  // EUR
    double SowiesoAussen = 0; // EUR
    std::int32_t Nummer = 0;
    std::string Name;
    std::string Langtext;
    double Flaeche = 0; // m²
    double Dicke = 0;   // m
    double kWert = 0;   // W/(m²K)
    std::int32_t Schicht = 1; // 1: U-value and thickness follow from the build-up
    std::int32_t SanbarInnen = 0;
    std::int32_t SanbarZwischen = 0;
    std::int32_t SanbarAussen = 0;
    std::int32_t SanMussInnen = 0;
    std::int32_t SanMussAussen = 0;
    std::string Bitmappfad;
    std::string Kommentar;
    Plane m_plane;
    CDSchichtArray m_Schichtaufbau; // inside to outside
    MassnahmenArray m_aSan;         // one measure per building state; slot 0 stays empty

protected:
    DBauteilOpaqueBasis(std::int32_t sanbarInnen, std::int32_t sanbarZwischen, std::int32_t sanbarAussen)
        : SanbarInnen(sanbarInnen), SanbarZwischen(sanbarZwischen), SanbarAussen(sanbarAussen)
    {
    }
    DBauteilOpaqueBasis(const DBauteilOpaqueBasis&) = default;
    DBauteilOpaqueBasis& operator=(const DBauteilOpaqueBasis&) = default;
};

} // namespace zeva
