/*
 * Checks the four-cornered face Plane and its ID helpers with GoogleTest: area, normal and the
 * angle and bearing classes derived from it, SetzeRechteck, LiegtInEbene and Skaliert, the decimal
 * fields of a plane ID and the window IDs built from a carrier ID, then reading and writing XML
 * and the versioned binary form. Corners are given through the helper Ebene in the order lo, ro,
 * ru, lu, which is also the order Ecke(0) to Ecke(3) reaches them. Most tests are tables of cases
 * run in a loop, with the case's name or value streamed into each failure message. The binary
 * tests build raw bytes with ByteBuilder and read them through BinaryArchive at a chosen version.
 * The last test registers the model classes first so that a class name in the stream can create a
 * Plane.
 */
#include "model/CXmlObjektArray.h"
#include "model/DatensatzTestHilfen.h"
#include "model/Dokumentgrenzen.h"
#include "model/Plane.h"
#include "model/PlaneID.h"
#include "model/PunktTestHilfen.h"
#include "model/Modellklassen.h"
#include "model/RuntimeClass.h"
#include "platform/BinaryArchive.h"
#include "platform/ByteBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace zeva {
namespace {

using test::ErwartePunkt;

// Wraps Plane::AusEcken so each case can list its corners as lo, ro, ru, lu, the same order in
// which EckenUndVorgaben shows Ecke indexing them.
Plane Ebene(Punkt3D lo, Punkt3D ro, Punkt3D ru, Punkt3D lu)
{
    return Plane::AusEcken(lo, ro, ru, lu);
}

// A vertical wall 4 wide and 2.5 high whose normal is n (one of ±x, ±z).
Plane WandMitNormale(const Punkt3D& n)
{
    // The bottom edge runs along t from lu to ru; the normal then points to
    // (t.z, 0, -t.x).
    const Punkt3D t(-n.z, 0, n.x);
    // t has length 1 for a unit normal, so a and b lie 2 either side of the origin and the wall is
    // 4 wide; e.g. n = (1,0,0) gives t = (0,0,1), a = (0,0,-2) and b = (0,0,2), and the normal
    // (t.z, 0, -t.x) is (1,0,0) again.
    const Punkt3D a = t * -2;
    const Punkt3D b = t * 2;
    return Ebene(a + Punkt3D(0, 2.5, 0), b + Punkt3D(0, 2.5, 0), b, a);
}

TEST(Plane, Flaeche)
{
    struct Case {
        const char* was;
        Plane p;
        double erwartet;
    };
    // Each expected value is the plain geometric area: the trapezoid gives (4 + 2) / 2 * 1 = 3,
    // each triangle 4 * 3 / 2 = 6, and the roof face is 6 wide along a slope from (0,0,0) to
    // (0,3,4) of length 5, so 30; a default Plane has all corners equal and area 0.
    const Case cases[] = {
        {"Wand 4 x 2.5", Ebene({0, 2.5, 0}, {4, 2.5, 0}, {4, 0, 0}, {0, 0, 0}), 10},
        {"Trapez unten 4, oben 2, Hoehe 1", Ebene({1, 1, 0}, {3, 1, 0}, {4, 0, 0}, {0, 0, 0}), 3},
        // ro = ru: the triangle lu, ru, lo.
        {"Dreieck mit ro = ru", Ebene({0, 3, 0}, {4, 0, 0}, {4, 0, 0}, {0, 0, 0}), 6},
        // lo = lu: the triangle ru, lu, ro.
        {"Dreieck mit lo = lu", Ebene({0, 0, 0}, {2, 3, 0}, {4, 0, 0}, {0, 0, 0}), 6},
        {"Dachflaeche", Ebene({0, 3, 4}, {6, 3, 4}, {6, 0, 0}, {0, 0, 0}), 30},
        {"alle Ecken gleich", Plane(), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.p.Flaeche(), c.erwartet, 1e-12) << c.was;

    // SetzeRechteck lays a rectangle of the given area flat in y = 0, with its length along x and
    // a depth of 1 along z, and must leave ID as it was.
    Plane r;
    r.ID = 4711;
    r.SetzeRechteck(7.25);
    EXPECT_DOUBLE_EQ(r.Flaeche(), 7.25);
    EXPECT_EQ(r.lo, Punkt3D(0, 0, 1));
    EXPECT_EQ(r.ro, Punkt3D(7.25, 0, 1));
    EXPECT_EQ(r.ru, Punkt3D(7.25, 0, 0));
    EXPECT_EQ(r.lu, Punkt3D(0, 0, 0));
    EXPECT_EQ(r.ID, 4711);
}

// The rectangle that stands for a component's area keeps its corners within
// the length a project document may hold, for every area it may hold: a
// metre deep up to that length (as every file of a normal house has it),
// beyond it that length and as deep as the area needs.
TEST(Plane, RechteckEinerFlaecheBleibtInDenLaengenDesDokuments)
{
    struct Case {
        double flaeche;
        double laenge; // x of ro and ru
        double tiefe;  // z of lo and ro
    };
    // The rows put the switch at a length of 1e5: up to it the depth is 1 and the length equals
    // the area; above it the length stays 1e5 and the depth is area / 1e5, e.g. 443250 / 1e5 =
    // 4.4325. In the negative row only the length carries the sign: 2e5 / 1e5 = 2 deep and -1e5
    // long, while Flaeche reports the magnitude.
    const Case cases[] = {
        {12.5, 12.5, 1},
        {1e5, 1e5, 1},
        {443250, 1e5, 4.4325},
        {grenzen::MaxFlaeche, 1e5, 1e5},
        {-2e5, -1e5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flaeche);
        Plane r;
        r.ID = 4711;
        r.SetzeRechteck(c.flaeche);
        ErwartePunkt(r.lo, {0, 0, c.tiefe}, "lo", 1e-9);
        ErwartePunkt(r.ro, {c.laenge, 0, c.tiefe}, "ro", 1e-9);
        ErwartePunkt(r.ru, {c.laenge, 0, 0}, "ru", 1e-9);
        ErwartePunkt(r.lu, {0, 0, 0}, "lu", 1e-9);
        // A relative tolerance of 1e-15 leaves room only for rounding, even at the largest area.
        EXPECT_NEAR(r.Flaeche(), std::fabs(c.flaeche), std::fabs(c.flaeche) * 1e-15);
        // Every coordinate of every corner is checked, so no axis may exceed MaxLaenge even where
        // the depth grows.
        for (int k = 0; k < 4; ++k)
            for (double x : {r.Ecke(k).x, r.Ecke(k).y, r.Ecke(k).z})
                EXPECT_LE(std::fabs(x), grenzen::MaxLaenge) << k;
        EXPECT_EQ(r.ID, 4711);
    }
}

TEST(Plane, WaagerechteEbeneInJederEckenfolge)
{
    const std::array<Punkt3D, 4> ecken{Punkt3D(0, 3, 0), Punkt3D(5, 3, 0), Punkt3D(5, 3, 4), Punkt3D(0, 3, 4)};
    for (int start = 0; start < 4; ++start) {
        for (int richtung : {1, 3}) {
            Plane p;
            for (int i = 0; i < 4; ++i)
                p.Ecke(i) = ecken[(start + richtung * i) % 4];
            const std::string was = "Start " + std::to_string(start) + ", Schritt " + std::to_string(richtung);
            // The normal comes out as (0,1,0) for both windings, so a horizontal face reports it
            // upward. Such a face has normal angle 90, tilt class 2 and no bearing: AzimutGrad and
            // AzimutBogen return -1 and Richtungsklasse returns 0.
            ErwartePunkt(p.Normale(), {0, 1, 0}, was);
            EXPECT_FALSE(p.IstSenkrecht()) << was;
            EXPECT_DOUBLE_EQ(p.Normalenwinkel(), 90) << was;
            EXPECT_EQ(p.Neigungsklasse(), 2) << was;
            EXPECT_EQ(p.AzimutGrad(90), -1) << was;
            EXPECT_EQ(p.AzimutBogen(), -1) << was;
            EXPECT_EQ(p.Richtungsklasse(90), 0) << was;
        }
    }
}

TEST(Plane, NormaleVonDreiecken)
{
    struct Case {
        const char* was;
        Plane p;
        Punkt3D erwartet;
    };
    // Triangles in the plane z = 0; the doubled corner decides which edges
    // give the normal. With ro = lu (opposite corners) the figure folds onto
    // itself and one of those edges has no length.
    const Punkt3D a(0, 0, 0), b(4, 0, 0), c(0, 3, 0);
    const Case cases[] = {
        {"ro = lo", Ebene(c, c, b, a), {0, 0, -1}},
        {"ru = lu", Ebene(c, b, a, a), {0, 0, -1}},
        {"lo = lu", Ebene(a, c, b, a), {0, 0, -1}},
        {"ro = lu", Ebene(c, a, b, a), {0, 0, 0}},
        {"ru = lo", Ebene(c, b, c, a), {0, 0, -1}},
        {"ro = ru", Ebene(c, b, b, a), {0, 0, -1}},
    };
    // Every row expects IstSenkrecht, because a face in z = 0 has no y in its normal; the zero
    // normal of the folded row counts as vertical too.
    for (const Case& k : cases) {
        ErwartePunkt(k.p.Normale(), k.erwartet, k.was);
        EXPECT_TRUE(k.p.IstSenkrecht()) << k.was;
    }
}

TEST(Plane, EntarteteEbenen)
{
    // Area 1e-5: the normal is too short to normalise and comes back times
    // 1 000 000, so its y is 10 and the angle rule gives 359.
    Plane winzig;
    winzig.SetzeRechteck(1e-5);
    ErwartePunkt(winzig.Normale(), {0, 10, 0}, "winzig");
    EXPECT_EQ(winzig.Normalenwinkel(), 359);
    // The class follows the angle as reported, so 359 falls in class 0 rather than the class 2 of
    // a horizontal face.
    EXPECT_EQ(winzig.Neigungsklasse(), 0);

    // All corners on one line: a zero normal; nothing becomes NaN.
    const Plane linie = Ebene({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    ErwartePunkt(linie.Normale(), {0, 0, 0}, "Linie");
    EXPECT_EQ(linie.Normalenwinkel(), 0);
    EXPECT_EQ(linie.AzimutGrad(90), -1);
    EXPECT_EQ(linie.Flaeche(), 0);
}

TEST(Plane, HimmelsrichtungMitAusrichtung90)
{
    struct Case {
        Punkt3D normale;
        double azimutGrad;
        double azimutBogen;
        int klasse;
    };
    constexpr double pi = std::numbers::pi;
    // With Ausrichtung 90 the bearing rises from +z (0) through +x (90), -z (180) and -x (270).
    // AzimutBogen is instead the angle of the normal in the x-z plane, measured from +x towards
    // +z, so north is pi/2 and west pi. Richtungsklasse numbers eight sectors 0 to 7 in steps of
    // 45 degrees.
    const Case cases[] = {
        {{0, 0, 1}, 0, pi / 2, 0},      // north
        {{1, 0, 0}, 90, 0, 2},          // east
        {{0, 0, -1}, 180, 3 * pi / 2, 4}, // south
        {{-1, 0, 0}, 270, pi, 6},       // west
    };
    for (const Case& c : cases) {
        const Plane w = WandMitNormale(c.normale);
        const std::string was = std::to_string(c.klasse);
        ErwartePunkt(w.Normale(), c.normale, was);
        EXPECT_TRUE(w.IstSenkrecht()) << was;
        EXPECT_NEAR(w.AzimutGrad(90), c.azimutGrad, 1e-9) << was;
        EXPECT_NEAR(w.AzimutBogen(), c.azimutBogen, 1e-12) << was;
        EXPECT_EQ(w.Richtungsklasse(90), c.klasse) << was;
        EXPECT_DOUBLE_EQ(w.Normalenwinkel(), 0) << was;
        EXPECT_EQ(w.Neigungsklasse(), 0) << was;
    }

    // The wall lu (0,0,0), ru (4,0,0), ro (4,2.5,0), lo (0,2.5,0) faces -z: south.
    const Plane sued = Ebene({0, 2.5, 0}, {4, 2.5, 0}, {4, 0, 0}, {0, 0, 0});
    ErwartePunkt(sued.Normale(), {0, 0, -1}, "Suedwand");
    EXPECT_NEAR(sued.AzimutGrad(90), 180, 1e-9);
    EXPECT_EQ(sued.Richtungsklasse(90), 4);
}

TEST(Plane, RichtungsklassenGrenzen)
{
    // A wall facing +x has the bearing Ausrichtung itself.
    const Plane ost = WandMitNormale({1, 0, 0});
    struct Case {
        double ausrichtung;
        int klasse;
    };
    // Class k covers [45k - 22.5, 45k + 22.5), so 22.4 stays in 0, 22.5 enters 1, and 337.5 wraps
    // back to 0. Values outside 0 to 360 wrap as well: 400 acts as 40 (class 1) and -10 as 350
    // (class 0).
    const Case cases[] = {
        {0, 0},     {22.4, 0},  {22.5, 1},  {67.4, 1}, {67.5, 2}, {180, 4},
        {292.5, 7}, {337.4, 7}, {337.5, 0}, {359.9, 0}, {400, 1}, {-10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ost.Richtungsklasse(c.ausrichtung), c.klasse) << c.ausrichtung;

    // Diagonal normal (1, 0, 1): bearing 45 with the default north.
    const Plane diagonal = Ebene({1, 2, -1}, {-1, 2, 1}, {-1, 0, 1}, {1, 0, -1});
    // A bearing of 45 lies in the middle of class 1, away from either boundary.
    EXPECT_NEAR(diagonal.AzimutGrad(90), 45, 1e-9);
    EXPECT_EQ(diagonal.Richtungsklasse(90), 1);
}

TEST(Plane, NeigungsklasseNachDachneigung)
{
    struct Case {
        double neigung; // roof pitch in degrees
        int klasse;
    };
    // The face rises from the x axis at the pitch, so its normal angle is 90 minus the pitch. The
    // rows give class 2 for angles of 68 and up, class 1 from 23 to 67 and class 0 for 22 and
    // below; e.g. pitch 23 gives angle 67 and class 1.
    const Case cases[] = {{10, 2}, {22, 2}, {23, 1}, {45, 1}, {67, 1}, {68, 0}, {80, 0}};
    for (const Case& c : cases) {
        const double a = c.neigung * std::numbers::pi / 180;
        // The slope edge (0, 4 sin a, 4 cos a) has length 4 at every pitch, so the area stays 5 *
        // 4 = 20.
        const Plane dach = Ebene({0, 4 * std::sin(a), 4 * std::cos(a)}, {5, 4 * std::sin(a), 4 * std::cos(a)},
                                 {5, 0, 0}, {0, 0, 0});
        EXPECT_NEAR(dach.Normalenwinkel(), 90 - c.neigung, 1e-9) << c.neigung;
        EXPECT_EQ(dach.Neigungsklasse(), c.klasse) << c.neigung;
        EXPECT_NEAR(dach.Flaeche(), 20, 1e-12) << c.neigung;
    }
}

TEST(Plane, LiegtInEbeneUndSkaliert)
{
    Plane w = Ebene({0, 2.5, 0}, {4, 2.5, 0}, {4, 0, 0}, {0, 0, 0});
    // The wall lies in z = 0; the offsets 0.009 and 0.011 fall either side of the tolerance
    // LiegtInEbene allows.
    EXPECT_TRUE(w.LiegtInEbene({2, 1, 0.009}));
    EXPECT_FALSE(w.LiegtInEbene({2, 1, 0.011}));
    EXPECT_TRUE(w.LiegtInEbene({100, -3, 0})); // the plane, not the quadrilateral

    w.ID = 104000101;
    w.Traeger1ID = 1;
    w.FlaecheWurdeBearbeitet = 1;
    // The factor scales the area, so lengths grow by its square root, 2, about the centre (2,
    // 1.25, 0): lu (0,0,0) becomes (2 + 2 * (0 - 2), 1.25 + 2 * (0 - 1.25), 0) = (-2, -1.25, 0).
    // IDs and flags are copied over unchanged.
    const Plane doppelt = w.Skaliert(4);
    EXPECT_NEAR(doppelt.Flaeche(), 40, 1e-12);
    EXPECT_EQ(doppelt.lu, Punkt3D(-2, -1.25, 0));
    EXPECT_EQ(doppelt.ro, Punkt3D(6, 3.75, 0));
    EXPECT_EQ(doppelt.ID, w.ID);
    EXPECT_EQ(doppelt.Traeger1ID, 1);
    EXPECT_EQ(doppelt.FlaecheWurdeBearbeitet, 1);

    // A negative factor shrinks to the centre instead of yielding NaN.
    const Plane nichts = w.Skaliert(-1);
    EXPECT_EQ(nichts.lo, Punkt3D(2, 1.25, 0));
    EXPECT_EQ(nichts.Flaeche(), 0);
}

TEST(Plane, EckenUndVorgaben)
{
    // A default Plane marks every ID field unset with -1 and sets both flags to 0.
    Plane p;
    EXPECT_EQ(p.ID, -1);
    EXPECT_EQ(p.Traeger1ID, -1);
    EXPECT_EQ(p.Traeger2ID, -1);
    EXPECT_EQ(p.GaubenID, -1);
    EXPECT_EQ(p.FassadenID, -1);
    EXPECT_EQ(p.FlaecheWurdeBearbeitet, 0);
    EXPECT_EQ(p.FensterAufFlaechePlaziert, 0);
    // Ecke returns a reference, so writes through it land in lo, ro, ru and lu in that order.
    p.Ecke(0).x = 1;
    p.Ecke(1).x = 2;
    p.Ecke(2).x = 3;
    p.Ecke(3).x = 4;
    EXPECT_EQ(p.lo.x, 1);
    EXPECT_EQ(p.ro.x, 2);
    EXPECT_EQ(p.ru.x, 3);
    EXPECT_EQ(p.lu.x, 4);
}

TEST(PlaneID, Zerlegen)
{
    struct Case {
        std::int32_t id;
        int z, t, n, m, k;
    };
    // An ID splits into decimal groups from the top, zone, Art, number, storey field, index:
    // 123456789 gives 1, 23, 45, 67, 89. The zone takes every digit above the lower eight, e.g. 21
    // for 2147483647. Integer division truncates towards zero, so every field of a negative ID
    // carries the sign, and -1 leaves -1 only in the index.
    const Case cases[] = {
        {123456789, 1, 23, 45, 67, 89},
        {54500000, 0, 54, 50, 0, 0}, // the sixth window on a storey wall
        {99000000, 0, 99, 0, 0, 0},
        {92000000, 0, 92, 0, 0, 0},
        {-1, 0, 0, 0, 0, -1},
        {2147483647, 21, 47, 48, 36, 47},
        {-123456789, -1, -23, -45, -67, -89}, // truncation towards zero
        {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Plane p;
        p.ID = c.id;
        EXPECT_EQ(p.ZoneAusID(), c.z) << c.id;
        // The member ArtAusID returns the Art still multiplied by 1 000 000; the free ArtAusID
        // returns the bare two digits.
        EXPECT_EQ(p.ArtAusID(), c.t * 1000000) << c.id;
        EXPECT_EQ(p.NummerAusID(), c.n) << c.id;
        EXPECT_EQ(p.GeschossAusID(), c.m) << c.id;
        EXPECT_EQ(p.IndexAusID(), c.k) << c.id;
        EXPECT_EQ(ArtAusID(c.id), c.t) << c.id;
        // PlaneIDAus is checked to rebuild only the non-negative IDs from their split fields.
        if (c.id >= 0) {
            EXPECT_EQ(PlaneIDAus(c.z, c.t, c.n, c.m, c.k), c.id);
        }
    }
}

TEST(PlaneID, Fensternummern)
{
    const std::int32_t wand = PlaneIDAus(1, flaechenart::Geschosswand, 1, 2, 3);
    const std::int32_t langeWand = PlaneIDAus(2, flaechenart::Geschosswand, 15, 0, 7);
    const std::int32_t dach = PlaneIDAus(0, flaechenart::Steildach, 0, 0, 2);
    struct Case {
        std::int32_t traeger;
        int n;
        std::int32_t erwartet;
    };
    // A window ID has zone 0, Art 50 plus the carrier's Art, and the carrier's storey field and
    // index. In these rows its number is 10 n plus the carrier's number for the carriers numbered
    // 1 and 0 (wall: 5 gives 51), but n alone for the wall numbered 15.
    const Case cases[] = {
        {wand, 0, 54010203},  {wand, 5, 54510203},  {wand, 9, 54910203},
        {langeWand, 3, 54030007}, {langeWand, 9, 54090007},
        {dach, 0, 59000002},  {dach, 1, 59100002},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FensterPlaneID(c.traeger, c.n, {}), c.erwartet) << c.traeger << " n=" << c.n;
}

TEST(PlaneID, FensternummernBleibenUeberZehnFensterEindeutig)
{
    for (const std::int32_t traeger : {PlaneIDAus(1, 4, 0, 0, 1), PlaneIDAus(1, 4, 3, 1, 2), PlaneIDAus(3, 2, 42, 0, 0)}) {
        std::vector<std::int32_t> belegt;
        // Each request passes the IDs handed out so far as taken, so every result must also differ
        // from all the earlier ones.
        for (int n = 0; n < 40; ++n) {
            const auto id = FensterPlaneID(traeger, n, belegt);
            ASSERT_TRUE(id.has_value()) << n;
            EXPECT_EQ(ZoneAusID(*id), 0);
            EXPECT_EQ(ArtAusID(*id), 50 + ArtAusID(traeger));
            EXPECT_EQ(GeschossAusID(*id), GeschossAusID(traeger));
            EXPECT_EQ(IndexAusID(*id), IndexAusID(traeger));
            belegt.push_back(*id);
        }
        // The set drops duplicates, so equal sizes prove that all 40 IDs are distinct.
        EXPECT_EQ(std::set<std::int32_t>(belegt.begin(), belegt.end()).size(), belegt.size()) << traeger;
    }

    // Past ten windows: the smallest number still free on the carrier.
    const std::int32_t wand = PlaneIDAus(1, 4, 0, 0, 1);
    std::vector<std::int32_t> zehn;
    for (int n = 0; n < 10; ++n)
        zehn.push_back(*FensterPlaneID(wand, n, zehn));
    EXPECT_EQ(FensterPlaneID(wand, 10, zehn), PlaneIDAus(0, 54, 1, 0, 1));

    std::vector<std::int32_t> alle;
    for (int nummer = 0; nummer < 100; ++nummer)
        alle.push_back(PlaneIDAus(0, 54, nummer, 0, 1));
    // With all hundred numbers 0 to 99 of this carrier taken, nothing is free and the result is
    // empty.
    EXPECT_FALSE(FensterPlaneID(wand, 100, alle).has_value());
}

TEST(PlaneID, FensternummerEinerAnderenTeilflaecheWirdNichtWiederholt)
{
    // Window 1 of a wall numbered 0 and window 0 of its part area numbered 10
    // both come out as number 10 by the plain rule.
    const std::int32_t wand = PlaneIDAus(1, 4, 0, 0, 3);
    const std::int32_t teil = PlaneIDAus(1, 4, 10, 0, 3);
    // belegt holds windows 0 and 1 of the wall; the assert pins the second at number 10 so that
    // the clash below really occurs.
    const std::vector<std::int32_t> belegt{*FensterPlaneID(wand, 0, {}), *FensterPlaneID(wand, 1, {})};
    ASSERT_EQ(belegt[1], PlaneIDAus(0, 54, 10, 0, 3));
    EXPECT_EQ(FensterPlaneID(teil, 0, belegt), PlaneIDAus(0, 54, 1, 0, 3)) << "the smallest free number";
    EXPECT_EQ(FensterPlaneID(teil, 1, belegt), PlaneIDAus(0, 54, 1, 0, 3)) << "number 1 of the rule is free";
}

// --- persistence ------------------------------------------------------------

Plane BeispielEbene()
{
    // The bottom corners sit at z = -1.25, so the face leans. Each ID field and flag gets its own
    // value so that a field swapped in writing or reading shows up.
    Plane p = Ebene({0, 2.5, 0}, {4, 2.5, 0}, {4, 0, -1.25}, {0, 0, -1.25});
    p.Traeger1ID = 104000101;
    p.Traeger2ID = 104000102;
    p.ID = 54010203;
    p.GaubenID = 10000003;
    p.FassadenID = 7;
    p.FlaecheWurdeBearbeitet = 1;
    p.FensterAufFlaechePlaziert = 0;
    return p;
}

// Compares the four corners and all seven ID and flag fields one at a time, so a failure names the
// field that differs.
void ErwarteGleich(const Plane& a, const Plane& b)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.Ecke(i), b.Ecke(i)) << "Ecke " << i;
    EXPECT_EQ(a.Traeger1ID, b.Traeger1ID);
    EXPECT_EQ(a.Traeger2ID, b.Traeger2ID);
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.GaubenID, b.GaubenID);
    EXPECT_EQ(a.FassadenID, b.FassadenID);
    EXPECT_EQ(a.FlaecheWurdeBearbeitet, b.FlaecheWurdeBearbeitet);
    EXPECT_EQ(a.FensterAufFlaechePlaziert, b.FensterAufFlaechePlaziert);
}

TEST(PlaneXml, SchreibtDieVorgegebeneFormUndLiestSieZurueck)
{
    Plane p = BeispielEbene();
    // The written text must match the stored reference file exactly, and reading it back into a
    // default Plane must restore every field.
    const std::string xml = test::XmlVon(p);
    EXPECT_EQ(xml, test::TextDatei("punkte_ebenen/Plane.xml"));

    Plane gelesen;
    test::LiesXml(xml, gelesen);
    ErwarteGleich(gelesen, p);
}

TEST(PlaneXml, FehlendeUndFalscheWerteBleibenStehen)
{
    Plane p;
    p.GaubenID = 5;
    // Only one Punkt3D element is given, so only lo is set and ro keeps its default. The ID text
    // abc doesn't parse and leaves -1, the absent GaubenID keeps the 5 set before, and FassadenID
    // is read.
    test::LiesXml("<Plane><Punkt3D x=\"1\" y=\"2\" z=\"3\"/><ID>abc</ID><FassadenID>12</FassadenID></Plane>", p);
    EXPECT_EQ(p.lo, Punkt3D(1, 2, 3));
    EXPECT_EQ(p.ro, Punkt3D());
    EXPECT_EQ(p.ID, -1);
    EXPECT_EQ(p.GaubenID, 5);
    EXPECT_EQ(p.FassadenID, 12);
}

// --- older binary form ------------------------------------------------------

TEST(PlaneBinaer, FelderJeNachHausversion)
{
    struct Case {
        int version;
        bool mitFlags, mitGaube, mitFassade;
        std::int32_t gauben, fassaden, bearbeitet, plaziert;
    };
    // After the twelve corner doubles come Traeger1ID, Traeger2ID and ID, then GaubenID from
    // version 3, FassadenID from version 4 and the two flags from version 2, in that order. Where
    // FassadenID is absent it comes out equal to Traeger1ID (11), and an absent GaubenID comes out
    // as -1.
    const Case cases[] = {
        {1, false, false, false, -1, 11, 0, 0},
        {2, true, false, false, -1, 11, 1, 1},
        {3, true, true, false, 33, 11, 1, 1},
        {4, true, true, true, 33, 44, 1, 1},
        {10, true, true, true, 33, 44, 1, 1},
    };
    for (const Case& c : cases) {
        test::ByteBuilder b;
        const double ecken[4][3] = {{0, 2.5, 0}, {4, 2.5, 0}, {4, 0, 0}, {0, 0, 0}};
        for (const auto& e : ecken)
            b.Double(e[0]).Double(e[1]).Double(e[2]);
        b.Int(11).Int(22).Int(104000101);
        if (c.mitGaube)
            b.Int(33);
        if (c.mitFassade)
            b.Int(44);
        if (c.mitFlags)
            b.Int(1).Int(1);

        BinaryArchive ar(b.Bytes());
        ar.SetVersion(c.version);
        Plane p;
        // These presets must be overwritten: even a version that stores no GaubenID or flags sets
        // -1 and 0 rather than keeping 77 and 9.
        p.GaubenID = 77;
        p.FlaecheWurdeBearbeitet = 9;
        p.FensterAufFlaechePlaziert = 9;
        p.Serialize(ar);
        const std::string was = "Version " + std::to_string(c.version);
        // AtEnd shows that each version reads exactly the fields written for it, no more and no
        // fewer.
        EXPECT_TRUE(ar.AtEnd()) << was;
        EXPECT_EQ(p.lo, Punkt3D(0, 2.5, 0)) << was;
        EXPECT_EQ(p.ru, Punkt3D(4, 0, 0)) << was;
        EXPECT_EQ(p.Traeger1ID, 11) << was;
        EXPECT_EQ(p.Traeger2ID, 22) << was;
        EXPECT_EQ(p.ID, 104000101) << was;
        EXPECT_EQ(p.GaubenID, c.gauben) << was;
        EXPECT_EQ(p.FassadenID, c.fassaden) << was;
        EXPECT_EQ(p.FlaecheWurdeBearbeitet, c.bearbeitet) << was;
        EXPECT_EQ(p.FensterAufFlaechePlaziert, c.plaziert) << was;
        EXPECT_NEAR(p.Flaeche(), 10, 1e-12) << was;
    }
}

TEST(PlaneBinaer, AbgeschnitteneEbeneMeldetDenFehler)
{
    test::ByteBuilder b;
    // Version 4 wants seven ints after the corners, but only two follow, so the reader runs out at
    // ID and must throw BinaryArchiveError.
    b.Repeat(0, 12 * 8).Int(1).Int(2);
    BinaryArchive ar(b.Bytes());
    ar.SetVersion(4);
    Plane p;
    EXPECT_THROW(p.Serialize(ar), BinaryArchiveError);
}

TEST(PlaneBinaer, EbenenlisteErzeugtEbenenUeberIhrenKlassennamen)
{
    // The registration must run first so the registry can create a Plane from the class name
    // written in the stream.
    RegisterModelClasses();
    for (const char* name : {"Plane", "Punkt2D", "Punkt3D"})
        EXPECT_TRUE(RuntimeClassRegistry::Instance().Contains(name)) << name;

    // The house's plane list of a version 2 document: no dormer or facade IDs.
    test::ByteBuilder b;
    // The first object names its class with NewClass; the second object refers back to that class
    // with ClassRef(1) instead of repeating the name.
    b.Count(2).NewClass("Plane");
    // Each version 2 object holds its corners, Traeger1ID, Traeger2ID and ID, then
    // FlaecheWurdeBearbeitet and FensterAufFlaechePlaziert: 0 and 1 for the first plane, 1 and 0
    // for the second.
    b.Repeat(0, 12 * 8).Int(1).Int(2).Int(3).Int(0).Int(1);
    b.ClassRef(1);
    b.Repeat(0, 12 * 8).Int(4).Int(5).Int(6).Int(1).Int(0);
    BinaryArchive ar(b.Bytes());
    ar.SetVersion(2);
    CXmlObjektArray<Plane> ebenen;
    ebenen.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd());
    ASSERT_EQ(ebenen.size(), 2u);
    EXPECT_EQ(ebenen[0].ID, 3);
    // FassadenID is not stored in version 2, so it takes Traeger1ID, which is 1 here.
    EXPECT_EQ(ebenen[0].FassadenID, 1);
    EXPECT_EQ(ebenen[0].FensterAufFlaechePlaziert, 1);
    EXPECT_EQ(ebenen[1].Traeger1ID, 4);
    EXPECT_EQ(ebenen[1].GaubenID, -1);
    EXPECT_EQ(ebenen[1].FlaecheWurdeBearbeitet, 1);
}

} // namespace
} // namespace zeva
