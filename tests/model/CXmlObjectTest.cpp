// Persistent objects: member tables, base elements first, errors absorbed.
#include "model/CXmlObject.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <libxml/c14n.h>
#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zeva {
namespace {

namespace fs = std::filesystem;

// --- test classes ---------------------------------------------------------

class TestPunkt : public CXmlSerializable<TestPunkt> {
public:
    static constexpr const char* XmlElementName = "Punkt2D";
    static auto GetXmlMembers(TestPunkt& p)
    {
        return std::array{XmlDouble("x", p.x, XmlMember::Attribute), XmlDouble("y", p.y, XmlMember::Attribute)};
    }
    double x = 0, y = 0;
};

// An array of doubles as the demand record stores its series: "DoubleArray"
// with a "Size" attribute and one "Double" per value.
class TestDoubleArray : public CXmlObject {
public:
    // Writes by hand what the member tables do for the other classes. The Size attribute comes
    // before the Double children, and its count is values.size(). It returns false only when the
    // element can't be opened.
    bool WriteXml(CXmlArchiveFile& ar) override
    {
        if (!ar.BeginWriteElement("DoubleArray"))
            return false;
        std::int32_t size = static_cast<std::int32_t>(values.size());
        ar.WriteMember(XmlInt("Size", size, XmlMember::Attribute));
        for (double& v : values)
            ar.WriteMember(XmlDouble("Double", v));
        ar.EndWriteElement();
        return true;
    }
    // Reads Size first, sizes the vector from it, and then reads one Double child into each slot
    // in order.
    bool ReadXml(CXmlArchiveFile& ar) override
    {
        if (!ar.BeginReadElement("DoubleArray"))
            return false;
        std::int32_t size = 0;
        ar.ReadMember(XmlInt("Size", size, XmlMember::Attribute));
        // A failed or missing Size leaves size at 0, which gives an empty vector. The clamp bounds
        // the count: Size="1" gives one slot, Size="-3" gives none, and Size="5000" gives 1000.
        values.assign(static_cast<std::size_t>(std::clamp(size, 0, 1000)), 0.0);
        bool result = true;
        // Each read overwrites result, so only the last Double decides the return value; with zero
        // values result stays true.
        for (double& v : values)
            result = ar.ReadMember(XmlDouble("Double", v));
        // Closes DoubleArray even after failed reads, so that the position returns to the parent
        // for the members that follow.
        ar.EndReadElement();
        return result;
    }
    std::vector<double> values;
};

class TestBasis : public CXmlSerializable<TestBasis> {
public:
    static constexpr const char* XmlElementName = "TestBasis";
    static auto GetXmlMembers(TestBasis& b) { return std::array{XmlInt("Nummer", b.Nummer), XmlString("Name", b.Name)}; }
    std::int32_t Nummer = 0;
    std::string Name;
};

// The second template argument names the base; the BaseElementsComeFirst test expects the base's
// members in its own element, ahead of this class's members.
class TestBauteil : public CXmlSerializable<TestBauteil, TestBasis> {
public:
    static constexpr const char* XmlElementName = "TestBauteil";
    static auto GetXmlMembers(TestBauteil& t)
    {
        // Table order is element order. Typ becomes an attribute, Lage and Werte are embedded as
        // their own Punkt2D and DoubleArray elements, and Kurzname is left out on purpose.
        return std::array{XmlInt("Typ", t.Typ, XmlMember::Attribute),
                          XmlDouble("Flaeche", t.Flaeche),
                          XmlString("Langtext", t.Langtext),
                          XmlByte("Sanierbar", t.Sanierbar),
                          XmlObject(t.Lage),
                          XmlObject(t.Werte),
                          XmlDouble("kWert", t.kWert)};
    }
    std::int32_t Typ = 0;
    double Flaeche = 0;
    std::string Langtext;
    std::uint8_t Sanierbar = 0;
    TestPunkt Lage;
    TestDoubleArray Werte;
    double kWert = 0;
    std::string Kurzname = "W1"; // a label of the program, not stored
};

// Three levels, as the renovation measures are built.
class TestMass : public CXmlSerializable<TestMass> {
public:
    static constexpr const char* XmlElementName = "TestMass";
    static auto GetXmlMembers(TestMass& m) { return std::array{XmlString("Name", m.Name), XmlDouble("Preis", m.Preis)}; }
    std::string Name;
    double Preis = 0;
};

class TestMassOpaque : public CXmlSerializable<TestMassOpaque, TestMass> {
public:
    static constexpr const char* XmlElementName = "TestMassOpaque";
    static auto GetXmlMembers(TestMassOpaque& m) { return std::array{XmlDouble("Dicke", m.Dicke), XmlInt("Verwendung", m.Verwendung)}; }
    double Dicke = 0;
    std::int32_t Verwendung = -1;
};

// No members of its own, and no table either: the base's table must not be
// written a second time.
class TestMassBoden : public CXmlSerializable<TestMassBoden, TestMassOpaque> {
public:
    static constexpr const char* XmlElementName = "TestMassBoden";
};

// The same with an explicitly empty table.
class TestMassWand : public CXmlSerializable<TestMassWand, TestMassOpaque> {
public:
    static constexpr const char* XmlElementName = "TestMassWand";
    // The return type is spelled out because std::array{} with no elements cannot deduce its type.
    static std::array<XmlMember, 0> GetXmlMembers(TestMassWand&) { return {}; }
};

class TestSchicht : public CXmlSerializable<TestSchicht> {
public:
    static constexpr const char* XmlElementName = "TestSchicht";
    static auto GetXmlMembers(TestSchicht& s) { return std::array{XmlInt("Nr", s.Nr), XmlDouble("Dicke", s.Dicke), XmlString("Name", s.Name)}; }
    // The defaults -1, -1 and "vorher" are sentinels that show which fields a read left untouched.
    std::int32_t Nr = -1;
    double Dicke = -1;
    std::string Name = "vorher";
};

// --- helpers --------------------------------------------------------------

fs::path FreshObjectFolder(const std::string& name)
{
    // Removing and recreating the folder gives every test an empty directory, with no file left
    // from an earlier run.
    const fs::path folder = test::ProcessTempDir() / "xmlobject" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The canonical form (C14N 1.0, without comments) of an XML file.
std::string Canonical(const fs::path& path)
{
    // XML_PARSE_NONET keeps the parser from fetching anything over the network while loading.
    xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
    if (doc == nullptr)
        return "(not well-formed: " + path.string() + ")";
    xmlChar* out = nullptr;
    // Canonical form fixes attribute order, quoting and the form of empty elements, so two files
    // compare equal when only their formatting differs.
    const int n = xmlC14NDocDumpMemory(doc, nullptr, XML_C14N_1_0, nullptr, 0, &out);
    // A negative n or a null buffer yields an empty string; exactly n bytes are copied from the
    // buffer.
    std::string text = n >= 0 && out != nullptr ? std::string(reinterpret_cast<char*>(out), static_cast<std::size_t>(n)) : "";
    xmlFree(out);
    xmlFreeDoc(doc);
    return text;
}

// A new project document, written as the program saves one.
CXmlArchiveFile NewObjectDocument(const fs::path& path = {})
{
    // The counter gives every default call its own folder (new1, new2, …), so documents never
    // share a path.
    static int number = 0;
    return CXmlArchiveFile::CreateStreamed(
        path.empty() ? FreshObjectFolder("new" + std::to_string(++number)) / "doc.vza" : path,
        CXmlArchiveFile::ProjektWurzel);
}

// The text between <VykeZeva> and </VykeZeva>, once committed.
std::string ObjectBody(CXmlArchiveFile& file)
{
    // Commit first, so that the file on disk holds everything written so far.
    file.Commit();
    std::ifstream in(file.Path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto begin = text.find("<VykeZeva>");
    const auto end = text.find("</VykeZeva>");
    // If either tag is missing, the whole file is returned, so that a failing comparison shows
    // what was actually written.
    if (begin == std::string::npos || end == std::string::npos)
        return text;
    // 10 is the length of "<VykeZeva>". For "<VykeZeva><A/></VykeZeva>", begin is 0 and end is 14,
    // so substr(10, 4) gives "<A/>".
    return text.substr(begin + 10, end - begin - 10);
}

CXmlArchiveFile ReadBody(const std::string& body)
{
    static int number = 0;
    const fs::path path = FreshObjectFolder("read" + std::to_string(++number)) / "doc.vza";
    // The body follows the root tag with no whitespace, so its elements are direct children of the
    // root. The temporary stream flushes and closes at the end of the statement, before the file
    // is opened.
    std::ofstream(path) << "<?xml version=\"1.0\" ?>\n<VykeZeva>" << body << "</VykeZeva>";
    return CXmlArchiveFile::OpenStreamed(path, CXmlArchiveFile::ProjektWurzel);
}

TestBauteil SampleBauteil()
{
    // The umlauts, typographic quotes and ampersand test escaping, 1e-7 and 123456.789 test number
    // formatting, and Kurzname is set to a value that must not reach the file.
    TestBauteil t;
    t.Nummer = 7;
    t.Name = "Außenwand Süd";
    t.Typ = 3;
    t.Flaeche = 12.75;
    t.Langtext = "Mauerwerk „Ziegel“ & Putz, Wärmedämmung 0.12 m";
    t.Sanierbar = 1;
    t.Lage.x = 1.5;
    t.Lage.y = -2;
    t.Werte.values = {0.5, 1e-7, 123456.789};
    t.kWert = 0.35;
    t.Kurzname = "AW3";
    return t;
}

// --- tests ----------------------------------------------------------------

TEST(XmlObject, RoundTripMatchesTheHandWrittenDocument)
{
    const fs::path path = FreshObjectFolder("roundtrip") / "bauteil.vza";
    const TestBauteil written = SampleBauteil();
    {
        CXmlArchiveFile file = NewObjectDocument(path);
        // GetXmlMembers takes a non-const reference, so the const sample is copied before writing.
        TestBauteil copy = written;
        EXPECT_TRUE(copy.WriteXml(file));
        // The inner scope ends the writer before the same path is reopened for reading.
        file.Commit();
    }

    const fs::path expected = fs::path(ZEVA_TEST_DATA_DIR) / "xml" / "testbauteil.xml";
    EXPECT_EQ(Canonical(path), Canonical(expected));
    // An exit status of 0 from xmllint means the file is well-formed; this needs xmllint on PATH.
    EXPECT_EQ(std::system(("xmllint --noout '" + path.string() + "'").c_str()), 0);

    CXmlArchiveFile file = CXmlArchiveFile::OpenStreamed(path, CXmlArchiveFile::ProjektWurzel);
    TestBauteil read;
    // A value that differs from the sample, set before reading, proves that a field outside the
    // table is left alone.
    read.Kurzname = "bleibt";
    read.ReadXml(file);
    EXPECT_EQ(read.Nummer, written.Nummer);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.Typ, written.Typ);
    EXPECT_EQ(read.Flaeche, written.Flaeche);
    EXPECT_EQ(read.Langtext, written.Langtext);
    EXPECT_EQ(read.Sanierbar, written.Sanierbar);
    EXPECT_EQ(read.Lage.x, written.Lage.x);
    EXPECT_EQ(read.Lage.y, written.Lage.y);
    EXPECT_EQ(read.Werte.values, written.Werte.values);
    EXPECT_EQ(read.kWert, written.kWert);
    EXPECT_EQ(read.Kurzname, "bleibt"); // not in the table: untouched
}

TEST(XmlObject, HandWrittenDocumentReadsIntoTheObject)
{
    // Reading the reference file directly checks the reader against the format, and not only
    // against this writer.
    const fs::path expected = fs::path(ZEVA_TEST_DATA_DIR) / "xml" / "testbauteil.xml";
    CXmlArchiveFile file = CXmlArchiveFile::OpenStreamed(expected, CXmlArchiveFile::ProjektWurzel);
    TestBauteil read;
    read.ReadXml(file);
    const TestBauteil sample = SampleBauteil();
    EXPECT_EQ(read.Name, sample.Name);
    EXPECT_EQ(read.Langtext, sample.Langtext);
    EXPECT_EQ(read.Werte.values, sample.Werte.values);
    EXPECT_EQ(read.kWert, sample.kWert);
}

TEST(XmlObject, BaseElementsComeFirstOnEveryLevel)
{
    TestMassBoden boden;
    boden.Name = "WLS 035";
    boden.Preis = 42.5;
    boden.Dicke = 0.1;
    boden.Verwendung = 1;
    CXmlArchiveFile file = NewObjectDocument();
    EXPECT_TRUE(boden.WriteXml(file));
    // Each base is nested inside the derived element, ahead of the derived members. TestMassBoden,
    // with no table of its own, writes no TestMassOpaque members twice.
    EXPECT_EQ(ObjectBody(file),
              "<TestMassBoden><TestMassOpaque><TestMass><Name>WLS 035</Name><Preis>42.5</Preis></TestMass>"
              "<Dicke>0.1</Dicke><Verwendung>1</Verwendung></TestMassOpaque></TestMassBoden>");

    TestMassWand wand;
    CXmlArchiveFile wandFile = NewObjectDocument();
    wand.WriteXml(wandFile);
    // An empty string is written as an empty element, <Name/>, and the defaults 0 and -1 appear as
    // written values.
    EXPECT_EQ(ObjectBody(wandFile),
              "<TestMassWand><TestMassOpaque><TestMass><Name/><Preis>0</Preis></TestMass>"
              "<Dicke>0</Dicke><Verwendung>-1</Verwendung></TestMassOpaque></TestMassWand>");

    TestMass plain;
    CXmlArchiveFile plainFile = NewObjectDocument();
    plain.WriteXml(plainFile);
    EXPECT_EQ(ObjectBody(plainFile), "<TestMass><Name/><Preis>0</Preis></TestMass>");
}

TEST(XmlObject, NestedBasesReadBack)
{
    CXmlArchiveFile file = ReadBody(
        "<TestMassBoden><TestMassOpaque><TestMass><Name>Estrich</Name><Preis>17</Preis></TestMass>"
        "<Dicke>0.05</Dicke><Verwendung>0</Verwendung></TestMassOpaque></TestMassBoden>");
    TestMassBoden boden;
    boden.ReadXml(file);
    EXPECT_EQ(boden.Name, "Estrich");
    EXPECT_EQ(boden.Preis, 17);
    EXPECT_EQ(boden.Dicke, 0.05);
    EXPECT_EQ(boden.Verwendung, 0);
}

TEST(XmlObject, ObjectsWrittenInSequenceAreSiblings)
{
    CXmlArchiveFile file = NewObjectDocument();
    TestPunkt a, b;
    a.x = 1;
    b.y = 2;
    a.WriteXml(file);
    b.WriteXml(file);
    // Two writes at the same level give two sibling elements directly under the root.
    EXPECT_EQ(ObjectBody(file), "<Punkt2D x=\"1\" y=\"0\"/><Punkt2D x=\"0\" y=\"2\"/>");
}

TEST(XmlObject, FailingMembersDoNotDerailLaterSiblings)
{
    // The first layer has letters in its number and lacks its thickness, the
    // second lacks its whole element of a nested object, the fourth is not
    // there at all: every other value still lands where it belongs.
    CXmlArchiveFile file = ReadBody(
        "<TestSchicht><Nr>zwei</Nr><Name>Putz</Name></TestSchicht>"
        "<TestSchicht><Nr>2</Nr><Dicke>0,24</Dicke><Name>Ziegel</Name></TestSchicht>"
        "<TestSchicht><Nr>3</Nr><Dicke>0.02</Dicke><Name>Gips</Name></TestSchicht>");
    // Four objects read from three elements: the fourth finds nothing and must keep every default.
    TestSchicht schichten[4];
    for (TestSchicht& s : schichten)
        s.ReadXml(file);
    // Trace: "zwei" does not parse, so Nr stays -1; Dicke is absent, so it stays -1; Name is still
    // read.
    EXPECT_EQ(schichten[0].Nr, -1);
    EXPECT_EQ(schichten[0].Dicke, -1);
    EXPECT_EQ(schichten[0].Name, "Putz");
    EXPECT_EQ(schichten[1].Nr, 2);
    // "0,24" uses a decimal comma and does not parse, so Dicke keeps -1 while Name after it is
    // read.
    EXPECT_EQ(schichten[1].Dicke, -1);
    EXPECT_EQ(schichten[1].Name, "Ziegel");
    EXPECT_EQ(schichten[2].Nr, 3);
    EXPECT_EQ(schichten[2].Dicke, 0.02);
    EXPECT_EQ(schichten[2].Name, "Gips");
    EXPECT_EQ(schichten[3].Nr, -1);
    EXPECT_EQ(schichten[3].Name, "vorher");
    // The position is back at the root, after the last layer: nothing of
    // the root is left to read.
    EXPECT_FALSE(file.FolgtKindelement(""));
    // At root level no element is open, so closing one reports false.
    EXPECT_FALSE(file.EndReadElement());
}

TEST(XmlObject, MissingEmbeddedAndBaseElementsKeepValues)
{
    // No Punkt2D and no TestBasis: the object keeps those values, reads the
    // rest, and the following sibling is read as usual.
    CXmlArchiveFile file = ReadBody(
        "<TestBauteil Typ=\"4\"><Flaeche>3.5</Flaeche><DoubleArray Size=\"1\"><Double>9</Double></DoubleArray>"
        "<kWert>1.2</kWert></TestBauteil><Punkt2D x=\"5\" y=\"6\"/>");
    // Starting from the sample makes missing parts visible: Nummer and Name survive because there
    // is no TestBasis element, and Lage.x because there is no Punkt2D inside.
    TestBauteil t = SampleBauteil();
    t.ReadXml(file);
    EXPECT_EQ(t.Nummer, 7);
    EXPECT_EQ(t.Name, "Außenwand Süd");
    EXPECT_EQ(t.Typ, 4);
    EXPECT_EQ(t.Flaeche, 3.5);
    EXPECT_EQ(t.Lage.x, 1.5);
    // Size="1" makes one slot, which is filled with 9 and replaces the three sample values.
    EXPECT_EQ(t.Werte.values, std::vector<double>{9});
    EXPECT_EQ(t.kWert, 1.2);
    TestPunkt p;
    // The Punkt2D after TestBauteil still reads correctly, so the missing inner elements did not
    // move the position past it.
    p.ReadXml(file);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
}

TEST(XmlObject, MissingObjectElementLeavesPositionForTheNextObject)
{
    CXmlArchiveFile file = ReadBody("<Punkt2D x=\"5\" y=\"6\"/>");
    TestMass fehlt;
    fehlt.Name = "bleibt";
    // The expected element is not next, so ReadXml returns false, changes nothing and leaves the
    // Punkt2D for the next reader.
    EXPECT_FALSE(fehlt.ReadXml(file));
    EXPECT_EQ(fehlt.Name, "bleibt");
    TestPunkt p;
    p.ReadXml(file);
    EXPECT_EQ(p.x, 5);
}

} // namespace
} // namespace zeva
