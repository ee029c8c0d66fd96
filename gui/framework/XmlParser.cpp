/*
 * Turns the text of a document into a tree of nodes in one pass without recursion. The main loop
 * hands the text before each '<' to the innermost open element and lets the characters behind it
 * choose a reader. Start tags push onto a stack of open elements and end tags pop from it, and new
 * nodes are linked to the top of that stack. An error is stored in the root, and the loop and the
 * readers check for it there, so the nodes linked so far remain.
 */
#include "gui/framework/XmlParser.h"

namespace sonadrift {
namespace {

// Counts the whole message, with its line prefix, so a very long tag name is cut off.
constexpr std::size_t maxErrorLength = 127;

// The share that grows with the document pays for the predefined entities, however many of them it uses.
constexpr std::size_t expansionBytes = 1U << 20;
// A document of 1000 bytes gets 1048576 + 2000 bytes. A reference such as &lt; is 4 bytes long and
// so adds 8, while its replacement has 5.
constexpr std::size_t expansionBytesPerByte = 2;

// Bytes from 0x80 up belong to UTF-8 characters beyond ASCII, which may all start a name here. The
// cast is needed where char is signed, as such bytes would be negative.
bool startsName(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') || character == '_' ||
           character == ':' || static_cast<unsigned char>(character) >= 0x80;
}

std::unique_ptr<XmlRoot> newXmlRoot() {
    auto root = std::make_unique<XmlRoot>();
    // A replacement is decoded again and a character reference is not, so "&amp;lt;" ends as "&lt;".
    root->entities = {{"lt", "&#60;"}, {"gt", "&#62;"}, {"quot", "&#34;"}, {"apos", "&#39;"}, {"amp", "&#38;"}};
    return root;
}

} // namespace

std::unique_ptr<XmlRoot> parseXml(std::string_view text) {
    // Must live until the parse is over, because the parser keeps views into it. The tree holds
    // its own strings.
    std::string converted;
    if (startsWithUtf16Mark(text)) {
        converted = convertUtf16ToUtf8(text);
        text = converted;
    }
    // Has to follow the conversion: in UTF-16 every ASCII character contains a zero byte, and the
    // text would end at the first.
    text = text.substr(0, text.find('\0'));
    // The last character counts only when it closes something, which forgives a stray '<' after the document.
    if (!text.empty() && !text.ends_with('>'))
        text.remove_suffix(1);

    auto root = newXmlRoot();
    XmlParser(text, *root).parse();
    return root;
}

XmlParser::XmlParser(std::string_view text, XmlRoot& root)
    : document(text), scanner(text), markupStart(text.data()), root(root),
      budget(expansionBytes + expansionBytesPerByte * text.size()) {}

void XmlParser::parse() {
    while (!hasFailed()) {
        const auto text = scanner.takeThrough("<");
        if (!text)
            break;
        setXmlCharacterData(*text, XmlTextMode::content);
        // Set only now, so an error in the text just decoded is placed at the markup before it.
        markupStart = scanner.rest().data();
        if (!hasFailed())
            readMarkup();
    }
    // After an earlier error these messages are dropped, since setXmlError keeps the first one.
    if (root.name.empty())
        setXmlError("root tag missing");
    else if (!openElements.empty())
        setXmlError("unclosed tag <" + openElements.back().node->name + ">");
}

void XmlParser::readMarkup() {
    if (startsName(scanner.peek())) {
        readStartTag();
    } else if (scanner.accept("/")) {
        readEndTag();
    } else if (scanner.accept("!--")) {
        // A double hyphen must end the comment, as XML demands: "<!-- a -- b -->" stops the parse.
        if (!scanner.takeThrough("--") || !scanner.accept(">"))
            setXmlError("unclosed <!--");
    } else if (scanner.accept("![CDATA[")) {
        if (const auto text = scanner.takeThrough("]]>"))
            setXmlCharacterData(*text, XmlTextMode::verbatim);
        else
            setXmlError("unclosed <![CDATA[");
    } else if (scanner.accept("!DOCTYPE")) {
        readDocumentType();
    } else if (scanner.accept("?")) {
        if (const auto instruction = scanner.takeThrough("?>"))
            parseXmlProcessingInstruction(*instruction);
        else
            setXmlError("unclosed <?");
    } else {
        setXmlError("unexpected <");
    }
}

void XmlParser::readStartTag() {
    if (openElements.empty() && !root.name.empty())
        return setXmlError("markup outside of root element");
    // The stack holds the ancestors, so 256 nested elements pass and the 257th is refused.
    if (openElements.size() == maxXmlDepth)
        return setXmlError("elements nested too deeply");

    const std::string_view name = scanner.takeUntilAny("\t\r\n />");
    const auto declared = root.attributeDefaults.find(name);
    XmlAttributes attributes;
    scanner.skipAny(xmlSpacing);
    // Each pass moves forward: the next character is no spacing, '/' or '>', so it either joins a
    // name or is an '=' that gets skipped.
    while (!scanner.atEnd() && scanner.peek() != '/' && scanner.peek() != '>') {
        attributes.push_back(readAttribute(declared == root.attributeDefaults.end() ? nullptr : &declared->second));
        if (hasFailed())
            return;
        scanner.skipAny(xmlSpacing);
    }

    const bool isEmptyElement = scanner.accept("/");
    if (!scanner.accept(">"))
        return setXmlError("missing >");
    openXmlTag(name, std::move(attributes));
    if (isEmptyElement)
        closeXmlTag(name);
}

XmlAttribute XmlParser::readAttribute(const XmlTable<XmlAttributeDefault>* defaults) {
    XmlAttribute attribute{std::string(scanner.takeUntilAny("\t\r\n =/>")), {}};
    scanner.skipAny("\t\r\n =");
    if (!scanner.atQuote())
        return attribute;

    const char quote = scanner.peek();
    if (const auto value = scanner.takeQuoted()) {
        // Attributes that no ATTLIST declares count as character data and keep their spaces.
        const bool isToken =
            defaults && defaults->contains(attribute.name) && !defaults->at(attribute.name).isCharacterData;
        attribute.value = decode(*value, root.entities, isToken ? XmlTextMode::tokenAttribute : XmlTextMode::attribute);
    } else {
        setXmlError(std::string("missing ") + quote);
    }
    return attribute;
}

void XmlParser::readEndTag() {
    const std::string_view name = scanner.takeUntilAny("\t\r\n >");
    if (scanner.atEnd())
        return setXmlError("missing >");
    closeXmlTag(name);
    scanner.skipAny(xmlSpacing);
    scanner.take(1);
}

void XmlParser::openXmlTag(std::string_view name, XmlAttributes attributes) {
    // The first element is the root object itself, and only later ones are added as descendants.
    XmlNode& node = openElements.empty() ? root : addXmlChild(openElements.back(), name);
    if (openElements.empty())
        root.name = name;
    node.attributes = std::move(attributes);
    // Comes last, because growing the vector may move the entry that addXmlChild was lent.
    openElements.push_back({&node});
}

void XmlParser::closeXmlTag(std::string_view name) {
    // Only the innermost element can be closed, with its name in the same letter case:
    // "<a><b></a>" fails at "</a>".
    if (openElements.empty() || openElements.back().node->name != name)
        return setXmlError("unexpected closing tag </" + std::string(name) + ">");
    openElements.pop_back();
}

void XmlParser::setXmlCharacterData(std::string_view text, XmlTextMode mode) {
    // Text outside the root element is dropped undecoded and so costs no budget.
    if (!openElements.empty())
        openElements.back().node->content += decode(text, root.entities, mode);
}

XmlNode& XmlParser::addXmlChild(OpenElement& parent, std::string_view name) {
    // A deque never moves its elements when it grows at the end, so the pointers between nodes
    // stay valid.
    XmlNode& child = root.descendants.emplace_back();
    child.name = name;
    // The length so far is the place: in "ab<c/>d" the child c gets offset 2, and the content ends
    // as "abd".
    child.offset = parent.node->content.size();
    insertXmlChild(child, parent);
    return child;
}

// Children arrive in document order, so each joins its chains at the end.
void XmlParser::insertXmlChild(XmlNode& child, OpenElement& parent) {
    child.parent = parent.node;
    (parent.lastChild ? parent.lastChild->nextInOrder : parent.node->firstChild) = &child;
    parent.lastChild = &child;

    // For the children a, b, a, the first a links to the second by name and to b as the next other
    // name. The key views the name stored in the first such child, which must not change while the
    // parent is open.
    XmlNode*& lastOfName = parent.lastOfName[child.name];
    if (lastOfName) {
        lastOfName->nextWithSameName = &child;
    } else {
        if (parent.firstOfLastName)
            parent.firstOfLastName->nextWithOtherName = &child;
        parent.firstOfLastName = &child;
    }
    lastOfName = &child;
}

std::string XmlParser::decode(std::string_view text, const XmlEntities& entities, XmlTextMode mode) {
    std::string decoded = decodeXmlText(text, entities, mode, budget);
    // A spent budget still returns the text decoded so far; callers learn of it through hasFailed.
    checkBudget();
    return decoded;
}

void XmlParser::checkBudget() {
    if (budget.isSpent())
        setXmlError("entity expansion too large");
}

void XmlParser::setXmlError(const std::string& message) {
    if (hasFailed())
        return;
    // The pointer must lie within the document, which also holds inside a DTD, as the subset is a
    // view of the same text.
    const auto line = 1 + std::count(document.data(), markupStart, '\n');
    root.error = ("[error near line " + std::to_string(line) + "]: " + message).substr(0, maxErrorLength);
}

} // namespace sonadrift
