/*
 * Feeds documents to parseXml and checks the tree, the error text and the declarations that it
 * records. The function hands back a root even for bad input, with whatever was read up to the
 * first error and a message in error. The outline function turns a tree into one line of text, so
 * that tables can pair a document with its expected result. The final tests use huge, hostile or
 * randomly damaged documents, where a crash or an endless run would count as a failure too.
 */
#include "gui/framework/Xml.h"

#include <gtest/gtest.h>

#include <random>

namespace sonadrift {
namespace {

using namespace std::string_literals;

// Writes a tree as name[attribute=value]'content'(children), so that one text states all of it.
std::string outline(const XmlNode& node) {
    std::string text = node.name;
    for (const auto& [name, value] : node.attributes)
        text.append("[").append(name).append("=").append(value).append("]");
    // A node holds its text in one piece, so the outline does not show where children stood
    // between the words; their offset does.
    if (!node.content.empty())
        text += "'" + node.content + "'";
    for (const XmlNode* child = node.firstChild; child; child = child->nextInOrder)
        text += "(" + outline(*child) + ")";
    return text;
}

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(Xml, ReadsWellFormedAndForgivenDocuments) {
    // Documents with zero bytes need the s suffix, or they would end at the first zero. An
    // unquoted value appears as a name of its own, as in [x=][1=]. The first declaration of an
    // entity wins, and references that cannot be resolved stay in the text as written.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<ui><a x=1 y="2"/></ui>)", "ui(a[x=][1=][y=2])"},
        {"<a x = 'say \"hi\"' y=7></a >\n", "a[x=say \"hi\"][y=][7=]"},
        {"junk<?xml version=\"1.0\"?><!-- a - b --><_a:\xC3\xA9/>junk<", "_a:\xC3\xA9"},
        {R"(<a v="&lt;b&gt; &amp;lt; &#x41;&#66;"/>)", "a[v=<b> &lt; AB]"},
        {"<a>&#233;&#x20AC;&#x1F3B5;</a>", "a'\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5'"},
        {"<a>&#0; &#X41; &#65 &#-5; &#99999999999; &no; &</a>", "a'&#0; &#X41; &#65 &#-5; &#99999999999; &no; &'"},
        {"<a v='1\r\n2\t3&#10;'>1\r\n2\r3\n</a>", "a[v=1 2 3\n]'1\n2\n3\n'"},
        {"<a>x<![CDATA[<b>&lt;\r\n]]]>y</a>", "a'x<b>&lt;\n]y'"},
        {"<a/>\0<b/>"s, "a"},
        {"<!DOCTYPE a SYSTEM 'a.dtd'><a/>", "a"},
        {"<!DOCTYPE a [<!ENTITY in 'a [long] text'><!ENTITY out '(&in;&in;)'><!ENTITY in 'second'>] ><a>&out;!</a>",
         "a'(a [long] texta [long] text)!'"},
        {"<!DOCTYPE a [<!ENTITY % p 'P'><!-- <!ENTITY e 'no'> --><!ELEMENT a ANY><!ENTITY e '%p;&#33;'>"
         "<!ENTITY far SYSTEM 'file'>]><a>&e;&p;&far;</a>",
         "a'P!&p;&far;'"},
        {"<!DOCTYPE a [%p;<!ENTITY e 'E'>]><a>&e;</a>", "a'&e;'"},
        {"<?xml standalone='yes'?><!DOCTYPE a [%p;<!ENTITY e 'E'>]><a>&e;</a>", "a'E'"},
        {"<!DOCTYPE a [<!ATTLIST a t NMTOKENS #IMPLIED c CDATA #REQUIRED>]><a t='  1   2 ' c=' 1  2 '><b t=' 1'/></a>",
         "a[t=1 2][c= 1  2 ](b[t= 1])"},
        {"\xFF\xFE<\0a\0>\0\xE9\0\x3C\xD8\xB5\xDF<\0/\0a\0>\0"s, "a'\xC3\xA9\xF0\x9F\x8E\xB5'"},
        {"\xFE\xFF\0<\x20\xAC\0/\0>\x01"s, "\xE2\x82\xAC"},
    };
    // Declarations that follow an unknown %p; are ignored unless the document says
    // standalone='yes'. Blanks in a value are trimmed only where the type is declared as something
    // other than CDATA. The documents that start with a byte order mark are UTF-16: D83C and DFB5
    // together make one character, and an odd byte at the end is dropped.
    for (const auto& [text, tree] : cases) {
        const auto root = parseXml(text);
        EXPECT_EQ(root->error, "") << text;
        EXPECT_EQ(outline(*root), tree) << text;
    }
}

TEST(Xml, StopsAtTheFirstErrorAndKeepsWhatItRead) {
    // The tree holds only elements whose start tag was complete: "<a><b x=1 " leaves just a. Line
    // breaks inside tags count as well, so the third line is reported for the missing quote. A
    // very long name is cut in the message, here after 81 letters.
    const struct {
        std::string text, tree;
        int line;
        std::string message;
    } cases[] = {
        {"", "", 1, "root tag missing"},
        {"no markup", "", 1, "root tag missing"},
        {"<!-- only -->", "", 1, "root tag missing"},
        {"<a><b></c></a>", "a(b)", 1, "unexpected closing tag </c>"},
        {"<a></A>", "a", 1, "unexpected closing tag </A>"},
        {"<a/></a>", "a", 1, "unexpected closing tag </a>"},
        {"<a\nx='1'\n>t<b x=\"1/></a>", "a[x=1]'t'", 3, "missing \""},
        {"<a><b/ ></a>", "a", 1, "missing >"},
        {"<a><b x=1 ", "a", 1, "missing >"},
        {"<a></a ", "a", 1, "missing >"},
        {"<a/>\n<b/>", "a", 2, "markup outside of root element"},
        {"<a><b>lost text", "a(b)", 1, "unclosed tag <b>"},
        {"<a><1/></a>", "a", 1, "unexpected <"},
        {"<a><!-- x -- y --></a>", "a", 1, "unclosed <!--"},
        {"<a><![CDATA[x]></a>", "a", 1, "unclosed <![CDATA["},
        {"<?pi ><a/>", "", 1, "unclosed <?"},
        {"<!DOCTYPE a [ ] <a/>", "", 1, "unclosed <!DOCTYPE"},
        {"<!DOCTYPE a [<!ENTITY e '&e;'>]><a/>", "", 1, "circular entity declaration &e;"},
        {"<!DOCTYPE a [<!ENTITY e '&f;'>\n<!ENTITY f 'x&e;'>]><a/>", "", 2, "circular entity declaration &f;"},
        {"<!DOCTYPE a [<!ATTLIST ]><a/>", "", 1, "unclosed <!ATTLIST"},
        {"<!DOCTYPE a [<!ATTLIST a x>]><a/>", "", 1, "malformed <!ATTLIST"},
        {"<!DOCTYPE a [<!ATTLIST a x (y|z 'y'>]><a/>", "", 1, "malformed <!ATTLIST"},
        {"<!DOCTYPE a [<!ATTLIST a x CDATA 'y>]><a/>", "", 1, "malformed <!ATTLIST"},
        {"<a></" + repeated("n", 200) + ">", "a", 1, "unexpected closing tag </" + repeated("n", 81)},
    };
    for (const auto& [text, tree, line, message] : cases) {
        const auto root = parseXml(text);
        EXPECT_EQ(root->error, "[error near line " + std::to_string(line) + "]: " + message) << text;
        EXPECT_EQ(outline(*root), tree) << text;
    }
}

// The offset is the length of the parent's text before the child: c and the second b both follow
// "xy" and have 2. Links to another name join only the first child of each name, so c leads to d
// and passes over the b between them.
TEST(Xml, LinksSiblingsInOrderAndByName) {
    const auto root = parseXml("<a>x<b/>y<c/><b/>z<d/><b/></a>");
    std::vector<const XmlNode*> child;
    for (const XmlNode* node = root->firstChild; node; node = node->nextInOrder)
        child.push_back(node);
    // Stops here on a wrong count, because the table below reads child by index.
    ASSERT_EQ(child.size(), 5U);

    const struct {
        std::size_t offset;
        const XmlNode *sameName, *otherName;
    } expected[] = {{1, child[2], child[1]}, {2, nullptr, child[3]}, {2, child[4], nullptr}, {3, {}, {}}, {3, {}, {}}};
    for (std::size_t i = 0; i < child.size(); ++i) {
        EXPECT_EQ(child[i]->parent, root.get()) << i;
        EXPECT_EQ(child[i]->offset, expected[i].offset) << i;
        EXPECT_EQ(child[i]->nextWithSameName, expected[i].sameName) << i;
        EXPECT_EQ(child[i]->nextWithOtherName, expected[i].otherName) << i;
    }
}

// The entity e becomes "q<", from %p; and &lt;. The damage test below also starts from this text,
// since it has most kinds of markup in it.
constexpr std::string_view declaringDocument =
    "<?xml version='1.0' standalone='no'?><?note  first?><!DOCTYPE a [<!ENTITY % p 'q'><!ENTITY e '%p;&lt;'>"
    "<!ATTLIST a fixed CDATA #FIXED ' &e; ' free CDATA #IMPLIED><?note second?>"
    "<!ATTLIST a kind NOTATION (x | y) ' x ' id ID #REQUIRED>]><a id='&#49;'><![CDATA[c]]><!-- c --><?note?>&e;</a>";

TEST(Xml, RecordsDeclarationsAndInstructions) {
    const auto root = parseXml(declaringDocument);
    EXPECT_EQ(root->error, "");
    EXPECT_FALSE(root->standalone);

    const auto& defaults = root->attributeDefaults.at("a");
    // The attribute free is #IMPLIED and leaves no entry, whereas id is #REQUIRED and is recorded
    // without a value. The CDATA default keeps its outer blanks and the NOTATION default loses
    // them.
    EXPECT_EQ(defaults.size(), 3U);
    EXPECT_EQ(defaults.at("fixed").value, " q< ");
    EXPECT_EQ(defaults.at("kind").value, "x");
    EXPECT_EQ(defaults.at("id").value, std::nullopt);

    std::string notes;
    // The mark after each instruction tells whether it came before the root tag (<) or after it
    // (>). The third has no data, so only its mark remains. The XML declaration is not listed
    // among the instructions.
    for (const auto& [data, followsRootTag] : root->instructions.at("note"))
        notes += data + (followsRootTag ? ">" : "<");
    EXPECT_EQ(notes, "first<second<>");
    EXPECT_EQ(root->instructions.size(), 1U);
}

TEST(Xml, BoundsNestingAndExpansion) {
    // Each level refers ten times to the one below, so e12 stands for 10 to the 12th references
    // that all end in nothing. A limit on the length of the result alone would never stop it.
    std::string tenfold = "<!DOCTYPE a [<!ENTITY e0 ''>";
    for (int level = 1; level <= 12; ++level)
        tenfold +=
            "<!ENTITY e" + std::to_string(level) + " '" + repeated("&e" + std::to_string(level - 1) + ";", 10) + "'>";

    // The other cases go past the limits by depth, by 5000 * 5000 = 25 million characters in one
    // value, and by a parameter entity that contains itself.
    const std::pair<std::string, std::string> cases[] = {
        {repeated("<a>", 100'000), "elements nested too deeply"},
        {tenfold + "]><a>&e12;</a>", "entity expansion too large"},
        {"<!DOCTYPE a [<!ENTITY e '" + repeated("x", 5000) + "'>]><a v='" + repeated("&e;", 5000) + "'/>",
         "entity expansion too large"},
        {"<!DOCTYPE a [<!ENTITY % p '%p;'><!ENTITY e '%p;'>]><a/>", "entity expansion too large"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(parseXml(text)->error, "[error near line 1]: " + message) << text.substr(0, 60);
}

// Each &lt; and each bare & adds one character, which makes 2 * count. Freeing matters as well: a
// destructor that called itself from sibling to sibling would need 200,000 nested calls.
TEST(Xml, ReadsAndFreesVeryLongDocuments) {
    constexpr std::size_t count = 200'000;
    const auto root = parseXml("<a>" + repeated("<b/>&lt;", count) + repeated("&", count) + "</a>");
    EXPECT_EQ(root->error, "");
    EXPECT_EQ(root->descendants.size(), count);
    EXPECT_EQ(root->content.size(), 2 * count);
}

TEST(Xml, AnswersADamagedDocumentWithATreeOrAnError) {
    constexpr std::string_view troublemakers = "<>[]&%;'\"/?!-= \xFF";
    // The default seed gives the same sequence in every run, so a failure can be repeated.
    std::minstd_rand random;
    for (int round = 0; round < 5000; ++round) {
        // The prefix has at least one character, so the remainder by text.size() below never
        // divides by zero.
        std::string text(declaringDocument.substr(0, 1 + random() % declaringDocument.size()));
        for (int damage = 0; damage < 3; ++damage)
            text[random() % text.size()] = troublemakers[random() % troublemakers.size()];
        const auto root = parseXml(text);
        EXPECT_TRUE(!root->name.empty() || !root->error.empty()) << text;
    }
}

} // namespace
} // namespace sonadrift
