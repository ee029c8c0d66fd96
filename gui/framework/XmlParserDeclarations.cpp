/*
 * Reads what a document declares about itself: the entities and attribute defaults of an internal
 * DTD subset, and processing instructions, which may stand there or among the elements. The subset
 * is first cut out whole and then scanned from one '<' or '%' to the next. Results go into the
 * root, where later decoding and start tags look them up, so a declaration affects only what comes
 * after it.
 */
#include "gui/framework/XmlParser.h"

namespace sonadrift {
namespace {

// Reads up to the "]>" that closes an internal subset. A ']' by itself may be part of a declaration.
std::optional<std::string_view> takeInternalSubset(XmlScanner& scanner) {
    const std::string_view start = scanner.rest();
    while (scanner.takeThrough("]")) {
        // What was consumed, less the bracket itself: from "x]>" one character remains after the
        // bracket, and 3 - 1 - 1 leaves the length 1 of "x".
        const std::size_t length = start.size() - scanner.rest().size() - 1;
        scanner.skipAny(xmlBlanks);
        if (scanner.accept(">"))
            return start.substr(0, length);
    }
    return std::nullopt;
}

// Answers false for an enumeration that is never closed.
bool skipAttributeType(XmlScanner& subset) {
    if (subset.accept("NOTATION"))
        subset.skipAny(xmlBlanks);
    // An enumeration such as (on | off) may contain blanks and runs to its bracket; a keyword type
    // ends at the first blank.
    if (subset.accept("("))
        return subset.takeThrough(")").has_value();
    subset.takeUntilAny(xmlBlanks);
    return true;
}

} // namespace

void XmlParser::readDocumentType() {
    // Passes over the name and any external identifier, which is not loaded.
    scanner.takeUntilAny("[>");
    if (scanner.accept(">"))
        return;
    const auto subset = scanner.accept("[") ? takeInternalSubset(scanner) : std::nullopt;
    if (!subset)
        return setXmlError("unclosed <!DOCTYPE");
    parseXmlDtd(XmlScanner(*subset));
}

void XmlParser::parseXmlDtd(XmlScanner subset) {
    // Parameter entities serve only the entity values of this subset and are gone when it has been
    // read.
    XmlEntities parameterEntities;
    for (subset.takeUntilAny("<%"); !subset.atEnd() && !hasFailed(); subset.takeUntilAny("<%")) {
        markupStart = subset.rest().data();
        if (subset.accept("<!ENTITY")) {
            readEntityDeclaration(subset, parameterEntities);
        } else if (subset.accept("<!ATTLIST")) {
            readAttributeList(subset);
        } else if (subset.accept("<!--")) {
            // Without its end the comment swallows the rest of the subset, which ends the loop
            // without an error.
            subset.takeThrough("-->");
        } else if (subset.accept("<?")) {
            if (const auto instruction = subset.takeThrough("?>"))
                parseXmlProcessingInstruction(*instruction);
        } else if (subset.accept("<")) {
            // Catches declarations that are not used, such as <!ELEMENT, so it must follow the
            // specific cases.
            subset.takeThrough(">");
        } else if (root.standalone) {
            subset.take(1);
        } else {
            return; // The reference stands for declarations that are never read, and that would override the rest.
        }
    }
}

void XmlParser::readEntityDeclaration(XmlScanner& subset, XmlEntities& parameterEntities) {
    subset.skipAny(xmlBlanks);
    // The '%' decides the table and must be looked at before the next line skips it.
    XmlEntities& entities = subset.peek() == '%' ? parameterEntities : root.entities;
    subset.skipAny("\t\r\n %");
    const std::string name(subset.takeUntilAny(xmlBlanks));
    subset.skipAny(xmlBlanks);
    if (!subset.atQuote()) {
        subset.takeThrough(">"); // An external entity is never fetched.
        return;
    }

    const auto written = subset.takeQuoted();
    if (!written)
        return;
    // Parameter entities and character references are replaced now; a general reference such as
    // &b; stays as written until the entity is used.
    std::string value = decode(*written, parameterEntities, XmlTextMode::entityValue);
    // Checked at each declaration, so a loop is found when its last link arrives: a = "&b;" passes
    // while b is unknown, then b = "&a;" leads through a back to b.
    if (isXmlEntityCircular(name, value, entities, budget))
        return setXmlError("circular entity declaration &" + name + ";");
    // The search spends budget too and does not follow what it cannot pay for, so its answer
    // counts only while there is some left.
    checkBudget();
    // The first declaration of a name wins, as XML requires, which also protects the predefined
    // entities.
    entities.try_emplace(name, std::move(value));
}

void XmlParser::readAttributeList(XmlScanner& subset) {
    subset.skipAny(xmlBlanks);
    if (subset.atEnd())
        return setXmlError("unclosed <!ATTLIST");
    const std::string elementName(subset.takeUntilAny("\t\r\n >"));
    if (subset.accept(">"))
        return;

    // Several lists for one element add to the same table.
    auto& defaults = root.attributeDefaults[elementName];
    for (subset.skipAny(xmlBlanks); !subset.atEnd() && !subset.accept(">"); subset.skipAny(xmlBlanks)) {
        if (!readAttributeDeclaration(subset, defaults))
            return setXmlError("malformed <!ATTLIST");
    }
}

bool XmlParser::readAttributeDeclaration(XmlScanner& subset, XmlTable<XmlAttributeDefault>& defaults) {
    const std::string name(subset.takeUntilAny(xmlBlanks));
    subset.skipAny(xmlBlanks);
    // Looks at the type without moving, because skipAttributeType has yet to read it.
    XmlAttributeDefault declared{std::nullopt, subset.rest().starts_with("CDATA")};
    if (!skipAttributeType(subset))
        return false;
    subset.skipAny("\t\r\n )");
    if (subset.accept("#FIXED"))
        subset.skipAny(xmlBlanks);

    // Covers #REQUIRED and #IMPLIED, which give no value. A token type is still recorded, so that
    // readAttribute tidies its spaces.
    if (subset.accept("#")) {
        subset.takeUntilAny("\t\r\n >");
        if (declared.isCharacterData)
            return true; // An undeclared attribute is treated just so.
    } else if (const auto written = subset.atQuote() ? subset.takeQuoted() : std::nullopt) {
        const auto mode = declared.isCharacterData ? XmlTextMode::attribute : XmlTextMode::tokenAttribute;
        declared.value = decode(*written, root.entities, mode);
    } else {
        return false;
    }
    defaults.try_emplace(name, std::move(declared));
    return true;
}

void XmlParser::parseXmlProcessingInstruction(std::string_view instruction) {
    XmlScanner data(instruction);
    const std::string target(data.takeUntilAny(xmlBlanks));
    data.skipAny(xmlSpacing);
    if (target != "xml") {
        // The root has a name from its start tag on, so the flag is also true for instructions
        // inside the root element.
        root.instructions[target].push_back({std::string(data.rest()), !root.name.empty()});
    } else if (data.takeThrough("standalone")) {
        data.skipAny("\t\r\n =\"'");
        // Once set, this stays set; a later declaration cannot take it back.
        root.standalone |= data.accept("yes");
    }
}

} // namespace sonadrift
