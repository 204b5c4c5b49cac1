// The XML archive: navigation, value text, loading, saving and XSL.
#include "model/CXmlArchive.h"
#include "support/TestEnvironment.h"
#include "support/Wiederholt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zeva {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the bytes compare exactly as they were written, line ends included.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode keeps every byte as given. An existing file is cut to nothing first, so each call
// leaves exactly this text.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Removing the folder first means files left by an earlier run under the same name cannot change
// the outcome. Callers get an empty folder that exists.
fs::path FreshFolder(const std::string& name)
{
    const fs::path folder = test::ProcessTempDir() / "xmlarchive" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The text between <VykeZeva> and </VykeZeva> of a written document, once
// it is committed to its file.
std::string Body(CXmlArchiveFile& file)
{
    // Commit comes first because a streamed document puts nothing on disk before it (see
    // NothingIsOnDiskBeforeCommit).
    file.Commit();
    const std::string text = ReadFile(file.Path());
    const auto begin = text.find("<VykeZeva>");
    const auto end = text.find("</VykeZeva>");
    // If either marker is missing, the whole file is returned, so a failing expectation shows
    // everything that was written. A root written as "<VykeZeva/>" takes this path.
    if (begin == std::string::npos || end == std::string::npos)
        return text;
    // 10 is the length of "<VykeZeva>". For "…<VykeZeva><B>5</B></VykeZeva>" the substring starts
    // right after the opening tag and runs up to the closing one, giving "<B>5</B>".
    return text.substr(begin + 10, end - begin - 10);
}

// A new project document, written as the program saves one.
CXmlArchiveFile NewDocument()
{
    // The counter gives every document its own folder (new1, new2, …), so two documents in one
    // test never share a file. The root written for ProjektWurzel is the <VykeZeva> that Body
    // looks for.
    static int number = 0;
    return CXmlArchiveFile::CreateStreamed(FreshFolder("new" + std::to_string(++number)) / "doc.vza",
                                           CXmlArchiveFile::ProjektWurzel);
}

// An archive file positioned inside <VykeZeva> of the given body, for reading
// as the program opens a project.
CXmlArchiveFile DocumentWithBody(const std::string& body)
{
    // This counter is separate from NewDocument's. The folder prefix "body" keeps the two sets of
    // names apart.
    static int number = 0;
    const fs::path path = FreshFolder("body" + std::to_string(++number)) / "doc.vza";
    WriteFile(path, "<?xml version=\"1.0\" ?>\n<VykeZeva>" + body + "</VykeZeva>");
    // The root must be "VykeZeva" or opening throws, as WrongRootElementRaises shows.
    return CXmlArchiveFile::OpenStreamed(path, "VykeZeva");
}

// What was written, opened again for reading.
CXmlArchiveFile ReadBack(CXmlArchiveFile& written)
{
    // The file only exists after Commit, so the written archive must commit before it can be
    // opened again.
    written.Commit();
    return CXmlArchiveFile::OpenStreamed(written.Path(), CXmlArchiveFile::ProjektWurzel);
}

// --- values and text ------------------------------------------------------

TEST(XmlArchiveValues, MembersAreWrittenLocaleFree)
{
    // 200 is written as "-56", i.e. as a signed byte: 200 − 256 = −56.
    std::uint8_t byte5 = 5, byte200 = 200;
    std::int16_t shortValue = -300;
    // Written as a subtraction because the literal 2147483648 does not fit in an int. The value is
    // the int32 minimum.
    std::int32_t intValue = -2147483647 - 1;
    // These cover each number form. Whole numbers have no point ("2"). Exponents use a capital E,
    // a sign and at least two digits ("1E+20", "1E-07"). 0.1 + 0.2 needs all 17 significant digits
    // to come back exactly.
    double half = 0.5, two = 2, big = 1e20, tiny = 1e-7, sum = 0.1 + 0.2, negative = -1234567.25;
    // Expected as "1.1", the shortest form that reads back as this float. Widening it to double
    // first would print 1.100000023841858.
    float single = 1.1f;
    // In element text, & < and > are escaped while the double quotes stay literal. Bytes above
    // ASCII pass through unchanged.
    std::string text = "Wärme & <Dämmung> \"ü\"";
    std::string empty;

    struct Case {
        XmlMember member;
        const char* expected;
    };
    const Case cases[] = {
        {XmlByte("B", byte5), "<B>5</B>"},
        {XmlByte("B", byte200), "<B>-56</B>"},
        {XmlShort("S", shortValue), "<S>-300</S>"},
        {XmlInt("I", intValue), "<I>-2147483648</I>"},
        {XmlDouble("D", half), "<D>0.5</D>"},
        {XmlDouble("D", two), "<D>2</D>"},
        {XmlDouble("D", big), "<D>1E+20</D>"},
        {XmlDouble("D", tiny), "<D>1E-07</D>"},
        {XmlDouble("D", sum), "<D>0.30000000000000004</D>"},
        {XmlDouble("D", negative), "<D>-1234567.25</D>"},
        {XmlFloat("F", single), "<F>1.1</F>"},
        {XmlString("T", text), "<T>Wärme &amp; &lt;Dämmung&gt; \"ü\"</T>"},
        {XmlString("T", empty), "<T/>"},
    };
    // A fresh document per case means Body holds only the one member. Streaming the expected text
    // labels a failing write.
    for (const Case& c : cases) {
        CXmlArchiveFile file = NewDocument();
        EXPECT_TRUE(file.WriteMember(c.member)) << c.expected;
        EXPECT_EQ(Body(file), c.expected);
    }
}

TEST(XmlArchiveValues, WrittenNumbersReadBackExactly)
{
    // 1/3 and 6.02214076e23 need full precision. -0.0 checks that the sign survives.
    const double values[] = {0.5, 2, 1e20, 1e-7, 0.1 + 0.2, -1234567.25, 1.0 / 3.0, 6.02214076e23, -0.0};
    for (double v : values) {
        CXmlArchiveFile file = NewDocument();
        double member = v;
        ASSERT_TRUE(file.WriteMember(XmlDouble("D", member)));
        CXmlArchiveFile reading = ReadBack(file);
        // Starting at 42 exposes a read that reports success but stores nothing.
        double back = 42;
        EXPECT_TRUE(reading.ReadMember(XmlDouble("D", back))) << v;
        EXPECT_EQ(back, v);
        // EXPECT_EQ alone cannot tell −0.0 from 0.0, because they compare equal. The sign bit is
        // checked separately.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
    }
}

TEST(XmlArchiveValues, TextIsStoredByKindAndSize)
{
    struct Case {
        const char* text; // content of <M>; nullptr: <M/>
        int kind;         // 1 byte, 2 short, 4 int, 8 double, 5 float, 3 string,
                          // 9 a double that may be infinite
        const char* expected; // member afterwards, as text
        // The value ReadMember is expected to return.
        bool result;
    };
    // Only 5 and 127 are taken as bytes; 200 and −56 both leave 99. "2147483648" is one above the
    // int32 maximum. "40000" is above the int16 maximum of 32767, while −32768 is its minimum and
    // is taken. Surrounding spaces (" 42 ") are accepted. "1e39" is beyond the float range and
    // "1e400" beyond the double range.
    const Case cases[] = {
        {"5", 1, "5", true},
        {"127", 1, "127", true},
        {"-56", 1, "99", false},   // the byte 200 as written: not taken back
        {"200", 1, "99", false},
        {"12abc", 4, "99", false}, // letters: unchanged
        {"abc", 4, "99", false},
        {nullptr, 4, "99", false}, // no text at all
        {" 42 ", 4, "42", true},
        {"-17", 4, "-17", true},
        {"2147483648", 4, "99", false},
        {"40000", 2, "99", false},
        {"-32768", 2, "-32768", true},
        {"1.5", 4, "99", false},
        {"0.5", 8, "0.5", true},
        {"0,5", 8, "99", false}, // a decimal comma is never a number in a file
        {"1.5E-3", 8, "0.0015", true},
        {"2.5e+2", 8, "250", true},
        {"inf", 8, "99", false},
        {"nan", 8, "99", false},
        {"0x10", 8, "99", false},
        {"1e400", 8, "99", false},
        {"1.25", 5, "1.25", true},
        {"1e39", 5, "99", false},
        // Only a member that may be infinite takes the format's infinity,
        // in its own spelling alone.
        {"INF", 8, "99", false},
        {"INF", 9, "inf", true},
        {" -INF ", 9, "-inf", true},
        {"inf", 9, "99", false},
        {"Infinity", 9, "99", false},
        {"NaN", 9, "99", false},
        {"1e400", 9, "99", false},
        {"2.5", 9, "2.5", true},
        {"Öl-Brennwert", 3, "Öl-Brennwert", true},
        {nullptr, 3, "", true}, // an empty string is written as an empty element
    };
    for (const Case& c : cases) {
        // A null text stands for the self-closing element, i.e. an element with no text node at
        // all.
        const std::string body = c.text == nullptr ? "<M/>" : std::string("<M>") + c.text + "</M>";
        CXmlArchiveFile file = DocumentWithBody(body);
        // Every target starts at 99 ("99" for the string), so a refused read shows up as "99" in
        // the expected column.
        std::uint8_t b = 99;
        std::int16_t s = 99;
        std::int32_t i = 99;
        double d = 99;
        float f = 99;
        std::string t = "99";
        XmlMember m;
        // Kind 9 is the same double as kind 8, but with the Unendlich flag that lets the format's
        // infinity through.
        switch (c.kind) {
        case 1: m = XmlByte("M", b); break;
        case 2: m = XmlShort("M", s); break;
        case 4: m = XmlInt("M", i); break;
        case 8: m = XmlDouble("M", d); break;
        case 9: m = XmlDouble("M", d, XmlMember::Unendlich); break;
        case 5: m = XmlFloat("M", f); break;
        default: m = XmlString("M", t); break;
        }
        EXPECT_EQ(file.ReadMember(m), c.result) << body;
        std::string actual;
        // The result is turned back into text so that one column of expectations serves all kinds.
        switch (c.kind) {
        case 1: actual = std::to_string(b); break;
        case 2: actual = std::to_string(s); break;
        case 4: actual = std::to_string(i); break;
        case 8:
        case 9: {
            std::ostringstream o;
            // The classic locale keeps the decimal point a '.' whatever the global locale is. The
            // default precision of 6 digits gives "0.0015" and "250", and infinity prints as
            // "inf".
            o.imbue(std::locale::classic());
            o << d;
            actual = o.str();
            break;
        }
        case 5: {
            std::ostringstream o;
            o.imbue(std::locale::classic());
            o << f;
            actual = o.str();
            break;
        }
        default: actual = t; break;
        }
        EXPECT_EQ(actual, c.expected) << body;
    }
}

TEST(XmlArchiveValues, CharacterBufferKeepsRoomForTheTerminator)
{
    CXmlArchiveFile file = DocumentWithBody("<K>Kalk</K><L>Kalksandstein</L><U>Größe</U>");
    // Five bytes hold "Kalk" plus the terminator. Filling with 'x' makes a missing terminator
    // visible to EXPECT_STREQ.
    char exact[5];
    std::memset(exact, 'x', sizeof exact);
    EXPECT_TRUE(file.ReadMember(XmlCharBuffer("K", exact, sizeof exact)));
    EXPECT_STREQ(exact, "Kalk");

    char shortBuffer[6];
    // "Kalksandstein" has 13 bytes but the buffer has 6. The read reports false and keeps the
    // first 5 bytes plus a terminator.
    EXPECT_FALSE(file.ReadMember(XmlCharBuffer("L", shortBuffer, sizeof shortBuffer)));
    EXPECT_STREQ(shortBuffer, "Kalks");

    // "Größe": "Gr" + two bytes of "ö" + two of "ß" + "e"; five bytes of room
    // would cut "ß" in half.
    char utf8[6];
    EXPECT_FALSE(file.ReadMember(XmlCharBuffer("U", utf8, sizeof utf8)));
    // Four bytes are kept ("G", "r" and the two bytes of "ö"), then the terminator, leaving one
    // byte of the buffer unused.
    EXPECT_STREQ(utf8, "Grö");

    CXmlArchiveFile out = NewDocument();
    char buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}; // no terminator: the size bounds it
    // On writing, the given size alone bounds the text, so all eight bytes are written even though
    // no terminator follows.
    EXPECT_TRUE(out.WriteMember(XmlCharBuffer("B", buffer, sizeof buffer)));
    EXPECT_EQ(Body(out), "<B>abcdefgh</B>");
}

TEST(XmlArchiveValues, TextThatXmlCannotCarryIsMadeSafe)
{
    // Adjacent literals are split so that "B" and "D" are not read as more hex digits of the
    // escapes before them.
    std::string text = std::string("A\x01" "B\tC\xff" "D\xc3\xa4");
    CXmlArchiveFile file = NewDocument();
    // The write reports success even though the text has to be changed to fit in XML.
    EXPECT_TRUE(file.WriteMember(XmlString("T", text)));
    // The document stays well-formed and reads back.
    CXmlArchiveFile reading = ReadBack(file);
    std::string back;
    EXPECT_TRUE(reading.ReadMember(XmlString("T", back)));
    // Reading the rest of the document without an exception shows it stayed well-formed up to its
    // end.
    EXPECT_NO_THROW(reading.LiesRestEin());
    // The byte 0x01 is gone, the tab stays, the lone 0xFF becomes the three bytes EF BF BD, and
    // the final two bytes pass unchanged.
    EXPECT_EQ(back, "AB\tC\xEF\xBF\xBD" "D\xc3\xa4");
}

TEST(XmlArchiveValues, NonFiniteNumbersAreNotWrittenUnlessTheMemberMayBeInfinite)
{
    double inf = std::numeric_limits<double>::infinity();
    double minusInf = -inf;
    double nan = std::numeric_limits<double>::quiet_NaN();
    CXmlArchiveFile file = NewDocument();
    // A plain double refuses infinity: the write returns false, yet an empty <D/> is still left in
    // the body.
    EXPECT_FALSE(file.WriteMember(XmlDouble("D", inf)));
    EXPECT_TRUE(file.WriteMember(XmlDouble("M", inf, XmlMember::Unendlich)));
    EXPECT_TRUE(file.WriteMember(XmlDouble("N", minusInf, XmlMember::Unendlich)));
    // NaN is refused even with the flag. It likewise leaves an empty element, so the body shows
    // four elements in write order.
    EXPECT_FALSE(file.WriteMember(XmlDouble("Q", nan, XmlMember::Unendlich)));
    EXPECT_EQ(Body(file), "<D/><M>INF</M><N>-INF</N><Q/>");
}

TEST(XmlArchiveValues, AttributesAreWrittenOnTheOwnElement)
{
    CXmlArchiveFile file = NewDocument();
    double x = 1.5, y = 2;
    // Attribute members written after BeginWriteElement land on that element. With no content, it
    // closes as "<Punkt2D …/>".
    ASSERT_TRUE(file.BeginWriteElement("Punkt2D"));
    EXPECT_TRUE(file.WriteMember(XmlDouble("x", x, XmlMember::Attribute)));
    EXPECT_TRUE(file.WriteMember(XmlDouble("y", y, XmlMember::Attribute)));
    EXPECT_TRUE(file.EndWriteElement());
    EXPECT_EQ(Body(file), "<Punkt2D x=\"1.5\" y=\"2\"/>");
}

TEST(XmlArchiveValues, AttributeReadsStoreButReportFalse)
{
    // y holds text that is not a number and z is absent, to show both ways an attribute read can
    // fail.
    CXmlArchiveFile file = DocumentWithBody("<Punkt2D x=\"1.5\" y=\"zwei\"/>");
    ASSERT_TRUE(file.BeginReadElement("Punkt2D"));
    // 0, 7 and 9 differ from everything in the document, so it is plain which targets were
    // changed.
    double x = 0, y = 7, z = 9;
    // All three reads return false, even x, whose value is stored. For attributes, the stored
    // value shows success, not the return.
    EXPECT_FALSE(file.ReadMember(XmlDouble("x", x, XmlMember::Attribute)));
    EXPECT_FALSE(file.ReadMember(XmlDouble("y", y, XmlMember::Attribute)));
    EXPECT_FALSE(file.ReadMember(XmlDouble("z", z, XmlMember::Attribute)));
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 7); // not a number: unchanged
    EXPECT_EQ(z, 9); // missing: unchanged
    EXPECT_TRUE(file.EndReadElement());
}

// --- navigation -----------------------------------------------------------

TEST(XmlArchiveNavigation, CreateAfterEndElementInsertsRightAfterTheClosedElement)
{
    CXmlArchive ar;
    // In the streamed file tests the archive holds its document in a file; CXmlArchive here holds
    // a document loaded from text.
    ar.LoadXML("<r><a/><b/><c/></r>");
    ASSERT_TRUE(ar.FindElement("r"));
    ASSERT_TRUE(ar.FindChildElement("a"));
    // After FindChildElement puts the cursor on <a>, DescendToCursor makes <a> current. EndElement
    // then climbs back to <r> and leaves the cursor on <a>.
    ASSERT_TRUE(ar.DescendToCursor());
    ASSERT_TRUE(ar.EndElement());
    EXPECT_EQ(ar.CursorElementName(), "a");
    // The new element goes right after the cursor and then becomes the cursor itself. That is why
    // "neu2" follows "neu", giving a, neu, neu2, b, c.
    ASSERT_TRUE(ar.CreateChildElement("neu", std::string("1")));
    ASSERT_TRUE(ar.CreateChildElement("neu2"));
    // The expected text is searched for, not compared whole, so whatever ToString puts around the
    // root does not matter.
    const std::string text = ar.ToString();
    EXPECT_NE(text.find("<r><a/><neu>1</neu><neu2/><b/><c/></r>"), std::string::npos) << text;
}

TEST(XmlArchiveNavigation, CreateWithoutCursorAppends)
{
    CXmlArchive ar;
    ar.LoadXML("<r><a/></r>");
    // Before FindElement there is no current element. Creating a child then fails instead of
    // adding a second root.
    EXPECT_FALSE(ar.CreateChildElement("x")); // no current element yet
    ASSERT_TRUE(ar.FindElement("r"));
    ASSERT_TRUE(ar.CreateChildElement("z"));
    // "kein Name" contains a space, which is not allowed in an XML name. Creation fails and
    // nothing is added.
    EXPECT_FALSE(ar.CreateChildElement("kein Name"));
    EXPECT_NE(ar.ToString().find("<r><a/><z/></r>"), std::string::npos);
}

TEST(XmlArchiveNavigation, FindChildElementSkipsTextAndOtherNames)
{
    CXmlArchive ar;
    // The children mix text, a comment, whitespace, a processing instruction and two <b> elements.
    // Only elements are matched.
    ar.LoadXML("<r>Text<a/><!-- c --> <b>1</b><?pi x?><b>2</b>Ende</r>");
    ASSERT_TRUE(ar.FindElement("r"));
    ASSERT_TRUE(ar.FindChildElement("b"));
    EXPECT_EQ(ar.GetChildText(), "1");
    // The search continues after the cursor, so a second call with the same name finds the second
    // <b>.
    ASSERT_TRUE(ar.FindChildElement("b"));
    EXPECT_EQ(ar.GetChildText(), "2");
    EXPECT_FALSE(ar.FindChildElement("b"));
    EXPECT_EQ(ar.GetChildText(), "2"); // a failed search keeps the cursor

    // The cursor is reset to before the first child; an empty name matches any element, so <a>
    // then <b> are found in order.
    ar.ResetChildCursor();
    ASSERT_TRUE(ar.FindChildElement(""));
    EXPECT_EQ(ar.CursorElementName(), "a");
    ASSERT_TRUE(ar.FindChildElement(""));
    EXPECT_EQ(ar.CursorElementName(), "b");
    EXPECT_FALSE(ar.FindChildElement("B")); // names are case-sensitive
}

TEST(XmlArchiveNavigation, FindChildElementWithoutCurrentTakesTheRoot)
{
    CXmlArchive ar;
    ar.LoadXML("<?xml version=\"1.0\"?><!-- vorne --><r><a>x</a></r>");
    // With no current element, the search first makes the root current, passing over the
    // declaration and the comment in front of it.
    ASSERT_TRUE(ar.FindChildElement("a"));
    EXPECT_EQ(ar.CurrentElementName(), "r");
    EXPECT_EQ(ar.GetChildText(), "x");
}

TEST(XmlArchiveNavigation, DescendWithoutCursorTakesTheNextChild)
{
    CXmlArchive ar;
    // The space before <a> is a text node that DescendToCursor passes over.
    ar.LoadXML("<r> <a><x/></a><b/></r>");
    ASSERT_TRUE(ar.FindElement("r"));
    // With no cursor set, DescendToCursor enters the first element child. The cursor of the new
    // current element starts empty.
    ASSERT_TRUE(ar.DescendToCursor());
    EXPECT_EQ(ar.CurrentElementName(), "a");
    EXPECT_EQ(ar.CursorElementName(), "");
    ASSERT_TRUE(ar.EndElement());
    // The element just left is the cursor: descending enters it again.
    ASSERT_TRUE(ar.DescendToCursor());
    EXPECT_EQ(ar.CurrentElementName(), "a");
    ASSERT_TRUE(ar.EndElement());
    // From the cursor on <a>, FindChildElement("") moves it to the next element, <b>.
    ASSERT_TRUE(ar.FindChildElement(""));
    ASSERT_TRUE(ar.DescendToCursor());
    EXPECT_EQ(ar.CurrentElementName(), "b");
    // A failed descent changes nothing: <b> stays current.
    EXPECT_FALSE(ar.DescendToCursor()); // b has no children
    EXPECT_EQ(ar.CurrentElementName(), "b");
}

TEST(XmlArchiveNavigation, EndElementStopsAtTheDocument)
{
    CXmlArchive ar;
    // Without a loaded document, these calls throw a usage error instead of returning false, so
    // misuse is told apart from a missing element.
    EXPECT_THROW(ar.EndElement(), CXmlArchiveUsageError);
    EXPECT_THROW(ar.GetChildText(), CXmlArchiveUsageError);
    EXPECT_THROW(ar.GetChildAttribute("a"), CXmlArchiveUsageError);
    EXPECT_THROW(ar.SetChildText("a"), CXmlArchiveUsageError);
    ar.LoadXML("<r/>");
    ASSERT_TRUE(ar.FindElement("r"));
    // EndElement from the root reaches the document node and leaves the cursor on the root. One
    // more step up returns false.
    EXPECT_TRUE(ar.EndElement()); // to the document node
    EXPECT_EQ(ar.CursorElementName(), "r");
    EXPECT_FALSE(ar.EndElement());
    // No element can be created at document level, so the document keeps its single root. Loading
    // the saved text again proves that.
    EXPECT_FALSE(ar.CreateChildElement("zweiteWurzel"));
    EXPECT_NO_THROW(CXmlArchive().LoadXML(ar.ToString()));
}

TEST(XmlArchiveNavigation, FindElementWalksSiblings)
{
    CXmlArchive ar;
    // Two <b> siblings with different n tell which one FindElement has landed on.
    ar.LoadXML("<r><a/><b n=\"1\"/><a/><b n=\"2\"/></r>");
    ASSERT_TRUE(ar.FindElement("r"));
    // FindElement searches the siblings after the current element, so the first <a> has to be
    // entered before <b> can be found as its sibling.
    ASSERT_TRUE(ar.DescendToCursor());
    EXPECT_EQ(ar.CurrentElementName(), "a");
    ASSERT_TRUE(ar.FindElement("b"));
    EXPECT_EQ(ar.GetAttribute("n"), "1");
    ASSERT_TRUE(ar.FindElement("b"));
    EXPECT_EQ(ar.GetAttribute("n"), "2");
    // A failed search leaves the second <b> current, so its attribute still reads "2".
    EXPECT_FALSE(ar.FindElement("b"));
    EXPECT_EQ(ar.GetAttribute("n"), "2");
    // A missing attribute reads as empty text.
    EXPECT_EQ(ar.GetAttribute("fehlt"), "");
}

TEST(XmlArchiveNavigation, SetChildTextReplacesTextAndMakesCData)
{
    CXmlArchive ar;
    ar.LoadXML("<r/>");
    ASSERT_TRUE(ar.FindElement("r"));
    // The new element, created with text "alt", becomes the cursor. SetChildText then works on it.
    ASSERT_TRUE(ar.CreateChildElement("t", std::string("alt")));
    EXPECT_TRUE(ar.SetChildText("neu"));
    EXPECT_EQ(ar.GetChildText(), "neu");
    // With the CDATA flag the text is stored verbatim in a CDATA section instead of being escaped.
    EXPECT_TRUE(ar.SetChildText("<b>fett</b>", true));
    EXPECT_NE(ar.ToString().find("<t><![CDATA[<b>fett</b>]]></t>"), std::string::npos) << ar.ToString();
    EXPECT_EQ(ar.GetChildText(), std::nullopt); // CDATA is not element text

    // "leer" has no text node, so SetChildText adds one.
    ASSERT_TRUE(ar.CreateChildElement("leer"));
    EXPECT_TRUE(ar.SetChildText("x"));
    EXPECT_EQ(ar.GetChildText(), "x");

    // LoadXML replaces the whole document, so <t> is searched for from the new root.
    ar.LoadXML("<r><t><k/>text</t></r>");
    ASSERT_TRUE(ar.FindChildElement("t"));
    EXPECT_FALSE(ar.SetChildText("x")); // first child is an element
    // Although SetChildText refused, GetChildText still finds the text node after <k/>.
    EXPECT_EQ(ar.GetChildText(), "text");
    EXPECT_EQ(ar.GetChildAttribute("a"), "");
}

TEST(XmlArchiveNavigation, MissingMemberElementLeavesMemberAndPosition)
{
    // <P> follows <O> at the document level, so the final read checks that the position returns
    // there after <O> is left.
    CXmlArchiveFile file = DocumentWithBody("<O><A>1</A><C>3</C></O><P>9</P>");
    ASSERT_TRUE(file.BeginReadElement("O"));
    std::int32_t a = 0, b = 22, c = 0;
    EXPECT_TRUE(file.ReadMember(XmlInt("A", a)));
    // A missing member returns false and keeps b at 22. The position does not move, so <C> is
    // still found after it.
    EXPECT_FALSE(file.ReadMember(XmlInt("B", b)));
    EXPECT_TRUE(file.ReadMember(XmlInt("C", c)));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 22);
    EXPECT_EQ(c, 3);
    // A failed BeginReadElement enters nothing, so the following EndReadElement still leaves <O>.
    EXPECT_FALSE(file.BeginReadElement("Fehlt"));
    EXPECT_TRUE(file.EndReadElement());
    std::int32_t p = 0;
    EXPECT_TRUE(file.ReadMember(XmlInt("P", p)));
    EXPECT_EQ(p, 9);
}

// --- reading as it goes ---------------------------------------------------

// A document of its own text, opened for reading with "r" current.
CXmlArchiveFile OpenText(const std::string& text)
{
    // A separate counter and the prefix "text" keep these folders apart from the other helpers'.
    static int number = 0;
    const fs::path path = FreshFolder("text" + std::to_string(++number)) / "doc.xml";
    WriteFile(path, text);
    // The root must be <r>, as in every document of the tests below.
    return CXmlArchiveFile::OpenStreamed(path, "r");
}

TEST(XmlArchiveReading, MembersReadWhatTheDocumentsTreeGivesThem)
{
    // The DTD declares e, and f, which itself refers to e. It also gives <O> a default attribute d
    // of "vorgabe" and holds a comment and an instruction that reading must pass over.
    const std::string dtd = "<!DOCTYPE r [<!ENTITY e \"E\"><!ENTITY f \"F&e;\"><!ATTLIST O d CDATA \"vorgabe\">"
                            "<!-- in der DTD --><?pi in der DTD?>]>";
    struct Case {
        const char* was;
        std::string text;     // the document
        const char* text1;    // expected text of <T>
        const char* attribut; // expected attribute of <O>
        // Defaults to "a"; only the cases about the declared default ask for "d".
        const char* gefragt = "a"; // the attribute asked for
    };
    // A text reads only up to its first child element: "a<U/>b" gives "a", and "<U/>b" gives "".
    // Attribute values keep their spaces (" s "). In "elements skipped on the way", the <T> inside
    // <X> is not a direct child of <r> and is not taken.
    const Case cases[] = {
        {"plain", "<r><T>abc</T><O a=\"1\"/></r>", "abc", "1"},
        // A text reads whole around comments and instructions; CDATA is
        // text.
        {"a comment is passed over", "<r><T>abc<!--x-->def</T><O a=\"\"/></r>", "abcdef", ""},
        {"text after a comment", "<r><T><!--x-->abc</T><O a=\"2\"></O></r>", "abc", "2"},
        {"references in text", "<r><T>a&amp;b&#65;&lt;</T><O a=\"a&amp;b&#65;&lt;\"/></r>", "a&bA<", "a&bA<"},
        {"CDATA is text", "<r><T><![CDATA[x]]>y</T><O a=\" s \"/></r>", "xy", " s "},
        {"an instruction is passed over", "<r><T>a<?pi x?>b</T></r>", "ab", nullptr},
        {"an element ends the text", "<r><T>a<U/>b</T></r>", "a", nullptr},
        {"no text after an element", "<r><T><U/>b</T></r>", "", nullptr},
        {"no text", "<r><T><U>1</U></T></r>", "", nullptr},
        // An internal entity is its text, as a reader that substitutes
        // entities reads it.
        {"only an entity", dtd + "<r><T>&e;</T></r>", "E", nullptr},
        {"an entity within the text", dtd + "<r><T>x&e;y</T><O a=\"1&f;2\"/></r>", "xEy", "1FE2"},
        {"an entity first", dtd + "<r><T>&e;y</T><O a=\"&e;\"/></r>", "Ey", "E"},
        {"an entity of entities", dtd + "<r><T>&f;&f;</T></r>", "FEFE", nullptr},
        // Every element has the defaults its document type declares, as in
        // the tree: one without content, one with content, one kept aside
        // while <T> was looked for; its own value comes first.
        {"the document type's default", dtd + "<r><T>t</T><O/></r>", "t", "vorgabe", "d"},
        {"the default of an element with content", dtd + "<r><T>t</T><O>x<P/></O></r>", "t", "vorgabe", "d"},
        {"the element's own value before the default", dtd + "<r><T>t</T><O d=\"eigen\">x</O></r>", "t", "eigen", "d"},
        {"Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><T>\xE4</T><O a=\"\xFC\"/></r>", "\xC3\xA4",
         "\xC3\xBC"},
        {"elements skipped on the way", "<r><X><T>nein</T></X><T>ja</T><Y/><O a=\"3\"/></r>", "ja", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        CXmlArchiveFile file = OpenText(c.text);
        // "?" survives only if the read leaves the string alone, which would show in the
        // comparison.
        std::string text = "?";
        EXPECT_TRUE(file.ReadMember(XmlString("T", text)));
        EXPECT_EQ(text, c.text1);
        std::string attribut = "?";
        // In cases that have no <O>, the attribute stays "?", which is what a null attribut
        // expects.
        if (file.BeginReadElement("O")) {
            file.ReadMember(XmlString(c.gefragt, attribut, XmlMember::Attribute));
            EXPECT_TRUE(file.EndReadElement());
        }
        EXPECT_EQ(attribut, c.attribut != nullptr ? c.attribut : "?");
        // Reading the rest must succeed after either path, whether <O> was read or not.
        EXPECT_NO_THROW(file.LiesRestEin());
    }

    // An element kept aside while a member that is not there was looked
    // for has the defaults too.
    CXmlArchiveFile file = OpenText(dtd + "<r><O><P/></O><Z/></r>");
    std::int32_t fehlt = -1;
    // The vain search passes over <O> and <Z> and keeps them aside. <O> is then entered from what
    // was kept.
    EXPECT_FALSE(file.ReadMember(XmlInt("Fehlt", fehlt)));
    ASSERT_TRUE(file.BeginReadElement("O"));
    std::string vorgabe = "?";
    file.ReadMember(XmlString("d", vorgabe, XmlMember::Attribute));
    EXPECT_EQ(vorgabe, "vorgabe");
}

TEST(XmlArchiveReading, NoEntityOrDocumentTypeIsLoadedFromOutside)
{
    const fs::path folder = FreshFolder("xxe-streamed");
    // The document cases below name this file and this DTD by their paths. The expectations show
    // that neither one's content reaches a value.
    WriteFile(folder / "geheim.txt", "GEHEIM");
    WriteFile(folder / "extern.dtd", "<!ENTITY d \"AUS-DTD\"><!ATTLIST O a CDATA \"AUS-DTD\">");
    const std::string texts[] = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + (folder / "geheim.txt").string() + "\">]><r><T>&e;</T><O/></r>",
        "<!DOCTYPE r SYSTEM \"" + (folder / "extern.dtd").string() + "\"><r><T>&d;</T><O/></r>",
    };
    // Case one names an external entity and case two an external DTD that declares d and a default
    // for a.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        CXmlArchiveFile file = OpenText(text);
        std::string t = "?";
        // A text with a reference to what is not loaded is not taken, and
        // it is named with the reference.
        EXPECT_FALSE(file.ReadMember(XmlString("T", t)));
        EXPECT_EQ(t, "?");
        // The refused value is recorded with the member's name, the unresolved reference as it
        // stood, and the member's value, which stayed "?".
        ASSERT_EQ(file.NichtGenommeneWerte().size(), 1u);
        EXPECT_EQ(file.NichtGenommeneWerte()[0].name, "T");
        EXPECT_EQ(file.NichtGenommeneWerte()[0].texte,
                  std::vector<std::string>{text.find("&e;") != std::string::npos ? "&e;" : "&d;"});
        EXPECT_EQ(file.NichtGenommeneWerte()[0].text, std::optional<std::string>("?"));
        std::string a = "?";
        ASSERT_TRUE(file.BeginReadElement("O"));
        file.ReadMember(XmlString("a", a, XmlMember::Attribute));
        // The default from the external DTD is not applied, so a stays "?".
        EXPECT_EQ(a, "?");
    }
}

// The file reaches the parser in pieces: texts, attributes and elements that
// lie across the pieces' borders read as the whole they are, the attributes
// of an element stay readable after its children, and an error many pieces
// into the file comes with the line the parser names.
TEST(XmlArchiveReading, ALargeFileReadsWholeAcrossItsPieces)
{
    // The text of element i as written and as read.
    const auto text = [](int i, const char* und) {
        // Element i gets (i·37 mod 311) copies of one letter. For i = 3 that is 111 'd's, split 55
        // + 56 around the inserted text. For i = 0 the text is just the inserted part.
        const std::string t(static_cast<std::size_t>(i * 37 % 311), static_cast<char>('a' + i % 26));
        return t.substr(0, t.size() / 2) + und + t.substr(t.size() / 2);
    };
    // 100,000 bytes in a single text, far larger than one piece, placed halfway through the file.
    const std::string gross(100000, 'g');
    std::string doc = "<?xml version=\"1.0\"?>\n<r>\n";
    const int anzahl = 3000;
    for (int i = 0; i < anzahl; ++i) {
        // Each element is on a line of its own. Element i is on line i + 3, after the declaration
        // and <r>. Its attribute s uses the text of i + 1, so it differs from the text of <T>.
        doc += "<E i=\"" + std::to_string(i) + "\" s=\"" + text(i + 1, "&amp;") + "\"><T>" + text(i, "&amp;")
               + "<!--k-->nicht</T>";
        if (i == anzahl / 2)
            doc += "<G>" + gross + "</G>";
        doc += "<U/></E>\n";
    }
    doc += "</r>\n";
    // More than 600,000 bytes, so the parser gets the file in many pieces.
    ASSERT_GT(doc.size(), 600000u);

    for (const bool abgeschnitten : {false, true}) {
        SCOPED_TRACE(abgeschnitten);
        // Cutting at three quarters leaves the last line broken in the middle.
        const std::string inhalt = abgeschnitten ? doc.substr(0, doc.size() * 3 / 4) : doc;
        CXmlArchiveFile file = OpenText(inhalt);
        // The header holds two newlines and every complete element line adds one. With n newlines,
        // lesbar = n − 2 is the index of the element on the broken line n + 1.
        const int lesbar = abgeschnitten ? static_cast<int>(std::count(inhalt.begin(), inhalt.end(), '\n')) - 2 : anzahl;
        try {
            for (int i = 0; i < anzahl; ++i) {
                ASSERT_TRUE(file.BeginReadElement("E")) << i;
                std::string t, g, s;
                std::int32_t nummer = -1;
                ASSERT_TRUE(file.ReadMember(XmlString("T", t))) << i;
                // "&amp;" reads back as "&". The comment is passed over, so "nicht" joins the
                // text.
                EXPECT_EQ(t, text(i, "&") + "nicht") << i;
                if (i == anzahl / 2) {
                    ASSERT_TRUE(file.ReadMember(XmlString("G", g)));
                    EXPECT_EQ(g, gross);
                }
                // Attributes are read after the children, to show they are still available once
                // the children are read.
                file.ReadMember(XmlInt("i", nummer, XmlMember::Attribute));
                file.ReadMember(XmlString("s", s, XmlMember::Attribute));
                EXPECT_EQ(nummer, i);
                EXPECT_EQ(s, text(i + 1, "&")) << i;
                ASSERT_TRUE(file.EndReadElement());
                // No element past the one on the broken line may be read as complete.
                ASSERT_LE(i, lesbar) << "read past where the file ends";
            }
            file.LiesRestEin();
            EXPECT_FALSE(abgeschnitten) << "a file cut short is refused";
        } catch (const CXmlArchiveException& e) {
            EXPECT_TRUE(abgeschnitten) << e.what();
            // The broken line is n + 1 = lesbar + 3. The error names it, however many pieces came
            // before it.
            EXPECT_EQ(e.Line(), lesbar + 3) << e.what();
        }
    }
}

// Documents made to hurt the reader: each is refused with its German reason
// and the line it names, or read as the tree reads it, without a deep stack,
// quadratic work or memory beyond what it holds. The bounds themselves read.
TEST(XmlArchiveReading, DocumentsBeyondAProjectsBoundsAreRefusedWithTheirReason)
{
    // Used as mal(text, n), giving the text n times over.
    const auto mal = test::Wiederholt;
    // `ebenen` elements, each in the one before.
    const auto verschachtelt = [&](std::size_t ebenen) { return mal("<X>", ebenen) + mal("</X>", ebenen); };
    // <O> with the attribute a and n - 1 others.
    const auto mitAttributen = [](int n, const char* trenner = " ") {
        // The separator lets all attributes sit on one line or each on a line of its own.
        std::string o = "<O a=\"1\"";
        for (int i = 1; i < n; ++i) {
            o += trenner;
            o += 'b';
            o += std::to_string(i);
            o += "=\"1\"";
        }
        return o + "/>";
    };
    std::string attributDeklarationen;
    // 20,000 declarations, twice the 10,000 a document type may declare.
    for (int i = 0; i < 20000; ++i)
        attributDeklarationen += " b" + std::to_string(i) + " CDATA \"1\"";
    const std::string kopf = "<?xml version=\"1.0\"?>\n<r>\n"; // what follows is on line 3
    const std::string rest = "<T>t</T><O a=\"1\"/></r>\n";
    // Each reference to e gives two bytes.
    const std::string xy = "<!DOCTYPE r [<!ENTITY e \"xy\">]>\n";
    // b stands for a million references to an empty entity.
    const std::string leer = "<!DOCTYPE r [<!ENTITY e \"\"><!ENTITY a \"" + mal("&e;", 1000) + "\"><!ENTITY b \""
                             + mal("&a;", 1000) + "\">]>\n";
    // b stands for 2 MB of text; the comment makes the file large enough
    // for libxml2 to take that much from its entities.
    const std::string lang = "<!DOCTYPE r [<!ENTITY a \"" + std::string(2000, 'x') + "\"><!ENTITY b \""
                             + mal("&a;", 1000) + "\">]>\n<!--" + std::string(400000, 'k') + "-->";
    // b stands for 900 kB of text: a value below the bound of one value;
    // three of them give more than the file (the comment makes it large
    // enough for libxml2 to take that much from its entities) and the bound
    // together.
    const std::string viel = "<!DOCTYPE r [<!ENTITY a \"" + std::string(900, 'x') + "\"><!ENTITY b \""
                             + mal("&a;", 1000) + "\">]>\n<!--" + std::string(400000, 'k') + "-->";
    // <O> with the attribute a, n - 1 others and k namespace declarations.
    const auto mitNamensraeumen = [](int n, int k) {
        // The namespace declarations count towards the same limit of 100 attributes per element.
        std::string o = "<O a=\"1\"";
        for (int i = 1; i < n; ++i)
            o += " b" + std::to_string(i) + "=\"1\"";
        for (int i = 0; i < k; ++i)
            o += " xmlns:n" + std::to_string(i) + "=\"urn:n" + std::to_string(i) + "\"";
        return o + "/>";
    };
    // 20 << 20 is 20,971,520 bytes, above both the 1,000,000-byte and the 8,000,000-byte bounds.
    const std::string zwanzigMB(20u << 20, 'x');
    struct Case {
        const char* was;
        std::string text;
        const char* grund; // a part of the German reason; nullptr: it reads
        int zeile;         // the line the refusal names
        std::string attribut = "1"; // when it reads: attribute a of <O>
    };
    const Case cases[] = {
        {"10,000 unknown elements nested before the members", kopf + verschachtelt(10000) + rest,
         "tiefer als 256 Ebenen verschachtelt", 3},
        {"100,000 nested", kopf + verschachtelt(100000) + rest, "tiefer als 256 Ebenen verschachtelt", 3},
        {"an element with 256 ancestors", kopf + verschachtelt(256) + rest, nullptr, 0},
        {"an element with 257 ancestors", kopf + verschachtelt(257) + rest, "tiefer als 256 Ebenen", 3},
        {"an attribute with 10,000 references to an entity",
         "<?xml version=\"1.0\"?>\n" + xy + "<r><T>t</T><O a=\"" + mal("&e;", 10000) + "\"/></r>", nullptr, 0,
         mal("xy", 10000)},
        {"an attribute with 1,000,000 references to an entity",
         "<?xml version=\"1.0\"?>\n" + xy + "<r><T>t</T>\n<O a=\"" + mal("&e;", 1000000) + "\"/></r>",
         "ein Element mit seinen Attributen von mehr als 1.000.000 Bytes", 4},
        {"entities that give more than the file holds",
         "<?xml version=\"1.0\"?>\n" + leer + "<r><T>t</T>\n<O a=\"" + mal("&b;", 100) + "\"/></r>",
         "Die Entitäten in einem Attribut in Zeile 4", 4},
        {"entity text of values below the bound that passes the document's budget",
         "<?xml version=\"1.0\"?>\n" + viel + "<r><T>t</T><O a=\"1\"/>\n" + mal("<P p=\"&b;\"/>", 3) + "</r>",
         "Die Entitäten in einem Attribut in Zeile 4", 4},
        {"entity text of values below the bound within the document's budget",
         "<?xml version=\"1.0\"?>\n" + viel + "<r><T>t</T><O a=\"1\"/>\n<P p=\"&b;\"/></r>", nullptr, 0},
        {"entities that give a value of 2 MB",
         "<?xml version=\"1.0\"?>\n" + lang + "<r><T>t</T>\n<O a=\"&b;\"/></r>",
         "Ein Attribut in Zeile 4 ist länger als 1.000.000 Bytes", 4},
        {"100,000 attributes", kopf + "<T>t</T>" + mitAttributen(100000) + "</r>", "mehr als 100 Attribute", 3},
        // Refused where the element begins, before the parser has read it.
        {"100,000 attributes on lines of their own", kopf + "<T>t</T>" + mitAttributen(100000, "\n") + "</r>",
         "Ein Element in Zeile 3 hat mehr als 100 Attribute", 3},
        {"a document type that declares 20,000 attributes",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ATTLIST O " + attributDeklarationen + ">]>\n<r>" + rest,
         "deklariert in Zeile 3 mehr als 10.000 Attribute", 3},
        {"101 attributes", kopf + "<T>t</T>" + mitAttributen(101) + "</r>", "mehr als 100 Attribute", 3},
        // Namespace declarations are attributes of the element too.
        {"50 attributes and 51 namespace declarations", kopf + "<T>t</T>" + mitNamensraeumen(50, 51) + "</r>",
         "mehr als 100 Attribute", 3},
        {"50 attributes and 50 namespace declarations", kopf + "<T>t</T>" + mitNamensraeumen(50, 50) + "</r>",
         nullptr, 0},
        {"100 attributes", kopf + "<T>t</T>" + mitAttributen(100) + "</r>", nullptr, 0},
        {"an attribute of 20 MB", kopf + "<T>t</T><O a=\"" + zwanzigMB + "\"/></r>",
         "ein Element mit seinen Attributen von mehr als 1.000.000 Bytes", 3},
        {"a text of 20 MB that a member reads", kopf + "<T>" + zwanzigMB + "</T><O a=\"1\"/></r>",
         "Ein Text in Zeile 3 ist länger als 8.000.000 Bytes", 3},
        {"a text of 20 MB kept aside", kopf + "<O a=\"1\">" + zwanzigMB + "</O><T>t</T></r>",
         "Ein Text in Zeile 3 ist länger als 8.000.000 Bytes", 3},
        {"a text of 20 MB that nothing asks for", kopf + "<U>" + zwanzigMB + "</U>" + rest, nullptr, 0},
        {"a comment of 20 MB", kopf + "<!--" + zwanzigMB + "-->" + rest, "ein Kommentar von mehr als 8.000.000 Bytes",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        try {
            CXmlArchiveFile file = OpenText(c.text);
            // As an object reads its element: only <T> and <O> are asked for.
            static constexpr const char* gefragt[] = {"T", "O"};
            // NurKinder limits the children the reader takes to <T> and <O>. A text inside <U> is
            // therefore passed over instead of held.
            file.NurKinder(gefragt);
            std::string t;
            EXPECT_TRUE(file.ReadMember(XmlString("T", t)));
            EXPECT_EQ(t, "t");
            std::string a;
            ASSERT_TRUE(file.BeginReadElement("O"));
            file.ReadMember(XmlString("a", a, XmlMember::Attribute));
            EXPECT_TRUE(file.EndReadElement());
            file.LiesRestEin();
            // Reaching this point means the document was read, so no reason may be expected.
            EXPECT_EQ(c.grund, nullptr) << "read";
            // Sizes are compared first and the strings then only through ==, so a mismatch of
            // 20,000-byte values does not print both values in full.
            EXPECT_EQ(a.size(), c.attribut.size());
            EXPECT_TRUE(a == c.attribut);
        } catch (const CXmlArchiveException& e) {
            ASSERT_NE(c.grund, nullptr) << e.what();
            // The reason must contain the expected part, and its text must name the same line as
            // Line().
            EXPECT_NE(e.Reason().find(c.grund), std::string::npos) << e.Reason();
            EXPECT_EQ(e.Line(), c.zeile) << e.Reason();
            EXPECT_NE(e.Reason().find("Zeile " + std::to_string(c.zeile)), std::string::npos) << e.Reason();
        }
    }
}

// Only the bytes the file had when it was opened are read: what another
// program appends meanwhile is not, and a file cut short that is completed
// while it is read stays the file cut short.
TEST(XmlArchiveReading, OnlyTheBytesTheFileHadWhenOpenedAreRead)
{
    // 3,000 elements at 14 to 17 bytes each.
    std::string elemente;
    for (int i = 0; i < 3000; ++i)
        elemente += "<E i=\"" + std::to_string(i) + "\"/>";
    // The check makes sure the file is read in more than one step while the appending takes place.
    ASSERT_GT(elemente.size(), 32000u) << "more than the reader takes from the file at once";
    struct Case {
        const char* was;
        std::string vorher;  // the file when it is opened
        std::string danach;  // appended once it is open
        int elemente;        // <E> read
        bool abgelehnt;
    };
    // In the first case text, and even broken text, is appended after </r> and ignored. In the
    // second the appended elements and </r> would complete the document, yet reading still sees
    // the file as cut short and refuses it.
    const Case cases[] = {
        {"a whole document that grows", "<r>" + elemente + "</r>", "<E/>kaputt" + elemente, 3000, false},
        {"a document cut short that is completed", "<r>" + elemente, elemente + "</r>", 3000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        const fs::path path = FreshFolder("waechst") / "doc.xml";
        WriteFile(path, c.vorher);
        CXmlArchiveFile file = CXmlArchiveFile::OpenStreamed(path, "r");
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // on disk before the first read.
        std::ofstream(path, std::ios::binary | std::ios::app) << c.danach;
        int gelesen = 0;
        try {
            // Reading stops at the first missing <E>. In the cut case the refusal comes from
            // LiesRestEin after all 3,000.
            while (file.BeginReadElement("E")) {
                std::int32_t i = -1;
                file.ReadMember(XmlInt("i", i, XmlMember::Attribute));
                EXPECT_EQ(i, gelesen);
                file.EndReadElement();
                ++gelesen;
            }
            file.LiesRestEin();
            EXPECT_FALSE(c.abgelehnt);
        } catch (const CXmlArchiveException& e) {
            EXPECT_TRUE(c.abgelehnt) << e.what();
        }
        EXPECT_EQ(gelesen, c.elemente);
    }
}

// Children kept aside while a member that is not there was looked for are
// taken once each, from the cursor on, and counted once each when the rest
// of the element is passed over: in an element read from the file and in one
// that was itself kept aside.
TEST(XmlArchiveReading, ChildrenKeptAsideAreTakenOnceAndCountedOnce)
{
    // <W> holds three <D> children with values 1, 2 and 3 among other elements, so the tests can
    // count takes and skips.
    const std::string kinder = "<A/><D>1</D><B/><D>2</D><D>3</D><C/>";
    struct Case {
        const char* was;
        std::string text;
        bool aufgehoben; // <W> was kept aside while a member not there was looked for
        int genommen;    // <D> taken before the rest is counted
        std::size_t rest;
    };
    // The rest is the number of <D> not yet taken: 3 − genommen. It is the same whether <W> came
    // from the file or from what was kept aside.
    const Case cases[] = {
        {"from the file, none taken", "<r><W>" + kinder + "</W><Z/></r>", false, 0, 3},
        {"from the file, one taken", "<r><W>" + kinder + "</W><Z/></r>", false, 1, 2},
        {"from the file, two taken", "<r><W>" + kinder + "</W><Z/></r>", false, 2, 1},
        {"kept aside, none taken", "<r><W>" + kinder + "</W><Z/></r>", true, 0, 3},
        {"kept aside, one taken", "<r><W>" + kinder + "</W><Z/></r>", true, 1, 2},
        {"kept aside, two taken", "<r><W>" + kinder + "</W><Z/></r>", true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.was);
        CXmlArchiveFile file = OpenText(c.text);
        if (c.aufgehoben) {
            // Looked for in vain: <W> and <Z> are kept aside.
            std::int32_t nichtDa = -1;
            // The vain search at the level of <r> keeps <W> and <Z> aside. <W> is then entered
            // from that copy.
            EXPECT_FALSE(file.ReadMember(XmlInt("NichtDa", nichtDa)));
        }
        ASSERT_TRUE(file.BeginReadElement("W"));
        std::int32_t fehlt = -1;
        // Looked for in vain: every child of <W> is passed and kept aside.
        EXPECT_FALSE(file.ReadMember(XmlInt("Fehlt", fehlt)));
        for (int i = 1; i <= c.genommen; ++i) {
            std::int32_t d = -1;
            EXPECT_TRUE(file.ReadMember(XmlInt("D", d)));
            EXPECT_EQ(d, i);
        }
        // UeberspringeRest returns how many <D> children it passed.
        EXPECT_EQ(file.UeberspringeRest("D"), c.rest);
        std::int32_t danach = -1;
        EXPECT_FALSE(file.ReadMember(XmlInt("D", danach))) << "nothing is taken after the rest was passed";
        EXPECT_TRUE(file.EndReadElement());
        EXPECT_NO_THROW(file.LiesRestEin());
    }
}

// --- loading and errors ---------------------------------------------------

TEST(XmlArchiveErrors, LoadXmlOfBrokenTextRaisesWithParserPosition)
{
    CXmlArchive ar;
    try {
        ar.LoadXML("<a>");
        FAIL() << "no exception";
    } catch (const CXmlArchiveException& e) {
        // Text loaded from a string has no file, so File() is empty.
        EXPECT_EQ(e.File(), "");
        EXPECT_EQ(e.Line(), 1);
        EXPECT_GT(e.Position(), 0);
        EXPECT_FALSE(e.Reason().empty());
        char expected[512];
        // The message has a fixed form: 8 uppercase hex digits of the code, the file, the line,
        // the position, then "\r\nReason: " and the reason.
        std::snprintf(expected, sizeof expected, "Error 0x%.8X in file , line 1, position %d\r\nReason: %s",
                      e.Code(), e.Position(), e.Reason().c_str());
        EXPECT_EQ(e.GetErrorMessage(), expected);
        const std::string message = e.GetErrorMessage();
        // "Error 0x" plus 8 digits is 16 bytes; at least 18 are needed before the fixed text
        // checked next.
        ASSERT_GE(message.size(), 18u);
        EXPECT_EQ(message.substr(0, 8), "Error 0x");
        EXPECT_EQ(message.substr(8, 8).find_first_not_of("0123456789ABCDEF"), std::string::npos) << message;
        EXPECT_EQ(message.compare(16, 28, " in file , line 1, position "), 0) << message;
        EXPECT_NE(message.find("\r\nReason: "), std::string::npos);
        EXPECT_STREQ(e.what(), expected);

        char small[12];
        unsigned help = 77;
        // A 12-byte buffer takes the first 11 bytes plus a terminator. The call still returns true
        // and sets help to 0.
        EXPECT_TRUE(e.GetErrorMessage(small, sizeof small, &help));
        EXPECT_EQ(help, 0u);
        EXPECT_EQ(std::string(small), std::string(expected).substr(0, 11));
        // Even with no buffer, no size and no help pointer, the call returns true.
        EXPECT_TRUE(e.GetErrorMessage(nullptr, 0, nullptr));
    }
}

TEST(XmlArchiveErrors, BrokenDocumentsRaise)
{
    // Empty text, plain text, mismatched tags, an unquoted attribute value, two roots and an
    // undeclared entity.
    const char* texts[] = {"", "kein XML", "<a></b>", "<a x=1/>", "<a/><b/>", "<a>&undefiniert;</a>"};
    for (const char* text : texts) {
        CXmlArchive ar;
        EXPECT_THROW(ar.LoadXML(text), CXmlArchiveException) << text;
    }
}

TEST(XmlArchiveErrors, LoadNamesTheFile)
{
    const fs::path folder = FreshFolder("load");
    CXmlArchive ar;
    try {
        // A missing file reports the system's text for ENOENT as its reason.
        ar.Load(folder / "fehlt.vza");
        FAIL();
    } catch (const CXmlArchiveException& e) {
        EXPECT_EQ(e.File(), (folder / "fehlt.vza").string());
        EXPECT_EQ(e.Reason(), std::strerror(ENOENT));
    }

    WriteFile(folder / "kaputt.vza", "<?xml version=\"1.0\"?>\n<VykeZeva>\n<Haus>\n</VykeZeva>");
    try {
        ar.Load(folder / "kaputt.vza");
        FAIL();
    } catch (const CXmlArchiveException& e) {
        EXPECT_EQ(e.File(), (folder / "kaputt.vza").string());
        EXPECT_EQ(e.Line(), 4);
        EXPECT_NE(e.GetErrorMessage().find("in file " + (folder / "kaputt.vza").string() + ", line 4,"),
                  std::string::npos);
    }
}

TEST(XmlArchiveErrors, WrongRootElementRaises)
{
    const fs::path path = FreshFolder("root") / "fremd.xml";
    WriteFile(path, "<?xml version=\"1.0\"?><Fremd><VykeZeva/></Fremd>");
    try {
        // The document is well-formed, but its root is <Fremd>. The refusal names the file and the
        // expected root.
        CXmlArchiveFile::OpenStreamed(path, "VykeZeva");
        FAIL();
    } catch (const CXmlArchiveException& e) {
        EXPECT_EQ(e.File(), path.string());
        EXPECT_NE(e.Reason().find("VykeZeva"), std::string::npos);
    }
}

TEST(XmlArchiveErrors, ExternalEntitiesAndDtdsAreNotLoaded)
{
    const fs::path folder = FreshFolder("xxe");
    WriteFile(folder / "geheim.txt", "GEHEIM");
    const std::string uri = "file://" + (folder / "geheim.txt").string();
    const std::string text = "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + uri + "\">]><r><t>&e;</t></r>";
    WriteFile(folder / "doc.xml", text);
    CXmlArchive ar;
    // Loading succeeds; the reference is simply not filled in.
    ASSERT_NO_THROW(ar.Load(folder / "doc.xml"));
    ASSERT_TRUE(ar.FindChildElement("t"));
    // The unexpanded entity leaves <t> without plain text.
    EXPECT_EQ(ar.GetChildText(), std::nullopt);
    EXPECT_EQ(ar.ToString().find("GEHEIM"), std::string::npos);

    WriteFile(folder / "extern.dtd", "<!ENTITY d \"AUS-DTD\">");
    const std::string withDtd = "<!DOCTYPE r SYSTEM \"" + (folder / "extern.dtd").string() + "\"><r><t>x</t></r>";
    // The external DTD is not read, so its entity text never enters the document.
    ASSERT_NO_THROW(ar.LoadXML(withDtd));
    EXPECT_EQ(ar.ToString().find("AUS-DTD"), std::string::npos);
}

// --- writing files --------------------------------------------------------

TEST(XmlArchiveFileWriting, NothingIsOnDiskBeforeCommit)
{
    const fs::path path = FreshFolder("commit") / "projekt.vza";
    {
        // The streamed file builds the document in memory; Commit is what writes it to the path.
        CXmlArchiveFile file = CXmlArchiveFile::CreateStreamed(path, CXmlArchiveFile::ProjektWurzel);
        std::int32_t v = 10;
        ASSERT_TRUE(file.BeginWriteElement("Haus"));
        file.WriteMember(XmlInt("Version", v));
        file.EndWriteElement();
        EXPECT_FALSE(fs::exists(path));
        file.Commit();
        EXPECT_TRUE(fs::exists(path));
    }
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("<VykeZeva><Haus><Version>10</Version></Haus></VykeZeva>"), std::string::npos) << text;

    {
        // Dropped without Commit: the file on disk stays as it is.
        CXmlArchiveFile file = CXmlArchiveFile::CreateStreamed(path, CXmlArchiveFile::ProjektWurzel);
        // The archive is dropped without Commit. The earlier file stays byte for byte as it was.
        file.BeginWriteElement("Anderes");
    }
    EXPECT_EQ(ReadFile(path), text);

    CXmlArchiveFile reading = CXmlArchiveFile::OpenStreamed(path, CXmlArchiveFile::ProjektWurzel);
    EXPECT_FALSE(reading.IsStoring());
    // An archive opened for reading has nothing to commit. Commit throws a usage error.
    EXPECT_THROW(reading.Commit(), CXmlArchiveUsageError);
    // Only the file is left in the folder: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

TEST(XmlArchiveFileWriting, SaveIntoAnImpossiblePlaceNamesTheFile)
{
    const fs::path folder = FreshFolder("unwritable");
    WriteFile(folder / "datei", "kein Ordner");
    // One path goes through a regular file used as a folder, the other through a folder that does
    // not exist. Both make Save fail.
    const fs::path paths[] = {folder / "datei" / "projekt.vza", folder / "fehlt" / "projekt.vza"};
    for (const fs::path& path : paths) {
        CXmlArchive ar;
        ar.LoadXML("<VykeZeva/>");
        try {
            ar.Save(path);
            FAIL() << path;
        } catch (const CXmlArchiveException& e) {
            EXPECT_EQ(e.File(), path.string());
            EXPECT_NE(e.GetErrorMessage().find(path.string()), std::string::npos);
            EXPECT_FALSE(e.Reason().empty());
        }
    }
    // The failed save did not touch the file that stood in the way.
    EXPECT_EQ(ReadFile(folder / "datei"), "kein Ordner");
}

TEST(XmlArchiveFileWriting, FailedSaveLeavesThePreviousFileByteIdentical)
{
    const fs::path folder = FreshFolder("atomic");
    const fs::path path = folder / "projekt.vza";
    const std::string previous = "<?xml version=\"1.0\"?>\n<VykeZeva><Haus/></VykeZeva>\n";
    WriteFile(path, previous);
    ::chmod(path.c_str(), 0640);

    // The document is built before the limit is set. The 100,000-byte member makes the committed
    // file far larger than the 4,096-byte limit.
    const auto write = [&] {
        CXmlArchiveFile file = CXmlArchiveFile::CreateStreamed(path, CXmlArchiveFile::ProjektWurzel);
        std::string big(100000, 'x');
        file.WriteMember(XmlString("Kommentar", big));
        return file;
    };
    CXmlArchiveFile file = write();

    // A file size limit makes the write fail half-way, for root as well.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it makes the
    // write fail with EFBIG instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool raised = false;
    std::string message;
    try {
        // The commit fails with EFBIG and names the target path, not the partly written file.
        file.Commit();
    } catch (const CXmlArchiveException& e) {
        raised = true;
        message = e.GetErrorMessage();
        EXPECT_EQ(e.File(), path.string());
        EXPECT_EQ(e.Reason(), std::strerror(EFBIG));
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and handler are restored before the checks, so a failing check does not leave the
    // process running under the limit.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(raised);
    EXPECT_NE(message.find(path.string()), std::string::npos);
    // The old content is untouched and no partial file is left: the folder holds only the one
    // file.
    EXPECT_EQ(ReadFile(path), previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // Without the limit the same save replaces the file and keeps its mode.
    write().Commit();
    // The second commit runs without the limit and replaces the content.
    EXPECT_NE(ReadFile(path).find(std::string(100000, 'x')), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The replaced file keeps the mode 0640 set before the first save.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// --- XSL ------------------------------------------------------------------

fs::path WriteStylesheet(const fs::path& folder)
{
    // A text-output sheet that writes the house name and the number of <Wand> elements found
    // anywhere in the document.
    const fs::path sheet = folder / "zwei.xsl";
    WriteFile(sheet,
              "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:output method=\"text\" encoding=\"UTF-8\"/>\n"
              "<xsl:template match=\"/\">Haus: <xsl:value-of select=\"VykeZeva/Haus/Name\"/>, <xsl:value-of select=\"count(//Wand)\"/> Wände</xsl:template></xsl:stylesheet>\n");
    return sheet;
}

TEST(XmlArchiveXsl, TransformsTheDocumentIntoAStream)
{
    const fs::path folder = FreshFolder("xsl");
    CXmlArchive ar;
    ar.LoadXML("<VykeZeva><Haus><Name>Müller</Name><Wand/><Wand/></Haus></VykeZeva>");
    // InitXsl must come first: without it LoadStylesheet fails (see
    // WithoutStylesheetNothingIsWritten).
    ar.InitXsl();
    ASSERT_TRUE(ar.LoadStylesheet(WriteStylesheet(folder)));
    std::ostringstream out;
    EXPECT_TRUE(ar.TransformToStream(out));
    EXPECT_EQ(out.str(), "Haus: Müller, 2 Wände");

    // A sheet that cannot be loaded leaves the previous one.
    WriteFile(folder / "kaputt.xsl", "<xsl:stylesheet");
    // A truncated sheet and a missing sheet both return false, and the sheet loaded before stays
    // in use.
    EXPECT_FALSE(ar.LoadStylesheet(folder / "kaputt.xsl"));
    EXPECT_FALSE(ar.LoadStylesheet(folder / "fehlt.xsl"));
    std::ostringstream again;
    EXPECT_TRUE(ar.TransformToStream(again));
    EXPECT_EQ(again.str(), out.str());

    // After ReleaseXsl the transform fails and writes nothing.
    ar.ReleaseXsl();
    std::ostringstream released;
    EXPECT_FALSE(ar.TransformToStream(released));
    EXPECT_EQ(released.str(), "");
}

TEST(XmlArchiveXsl, WithoutStylesheetNothingIsWritten)
{
    const fs::path folder = FreshFolder("xsl-none");
    CXmlArchive ar;
    ar.LoadXML("<VykeZeva/>");
    std::ostringstream out;
    // With no sheet loaded, the transform returns false instead of throwing, whether or not
    // InitXsl was called.
    EXPECT_NO_THROW(EXPECT_FALSE(ar.TransformToStream(out)));
    ar.InitXsl();
    EXPECT_NO_THROW(EXPECT_FALSE(ar.TransformToStream(out)));
    EXPECT_EQ(out.str(), "");

    CXmlArchive notInitialised;
    notInitialised.LoadXML("<VykeZeva/>");
    // Without InitXsl even a valid sheet is refused.
    EXPECT_FALSE(notInitialised.LoadStylesheet(WriteStylesheet(folder)));
    EXPECT_FALSE(notInitialised.TransformToStream(out));
    EXPECT_EQ(out.str(), "");
}

TEST(XmlArchiveXsl, StylesheetsCannotWriteFiles)
{
    const fs::path folder = FreshFolder("xsl-write");
    const fs::path target = folder / "geschrieben.txt";
    // The sheet asks for version 1.1 and uses xsl:document to write a file of its own, next to the
    // output text "fertig".
    WriteFile(folder / "schreibt.xsl",
              "<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
              "<xsl:template match=\"/\"><xsl:document href=\"" + target.string() + "\" method=\"text\">x</xsl:document>fertig</xsl:template>"
              "</xsl:stylesheet>");
    CXmlArchive ar;
    ar.LoadXML("<VykeZeva/>");
    ar.InitXsl();
    ASSERT_TRUE(ar.LoadStylesheet(folder / "schreibt.xsl"));
    std::ostringstream out;
    // The whole transform fails: the file is not created, and not even "fertig" reaches the
    // stream.
    EXPECT_FALSE(ar.TransformToStream(out));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace zeva
