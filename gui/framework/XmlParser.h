// XmlParser: the state of one call of parseXml. XmlParser.cpp reads the elements, XmlParserDeclarations.cpp what a
// document declares about itself. Each reader is entered just behind the characters that announced its markup.
#pragma once

#include "gui/framework/XmlScanner.h"
#include "gui/framework/XmlText.h"

namespace sonadrift {

class XmlParser {
public:
    XmlParser(std::string_view text, XmlRoot& root);

    void parse();

private:
    // An element whose end tag is still to come, with the ends of the chains that its next child joins.
    struct OpenElement {
        XmlNode* node = nullptr;
        XmlNode* lastChild = nullptr;
        XmlNode* firstOfLastName = nullptr;
        std::map<std::string_view, XmlNode*> lastOfName{};
    };

    void readMarkup();
    void readStartTag();
    XmlAttribute readAttribute(const XmlTable<XmlAttributeDefault>* defaults);
    void readEndTag();
    void readDocumentType();

    void openXmlTag(std::string_view name, XmlAttributes attributes);
    void closeXmlTag(std::string_view name);
    void setXmlCharacterData(std::string_view text, XmlTextMode mode);
    XmlNode& addXmlChild(OpenElement& parent, std::string_view name);
    static void insertXmlChild(XmlNode& child, OpenElement& parent);

    void parseXmlDtd(XmlScanner subset);
    void readEntityDeclaration(XmlScanner& subset, XmlEntities& parameterEntities);
    void readAttributeList(XmlScanner& subset);
    bool readAttributeDeclaration(XmlScanner& subset, XmlTable<XmlAttributeDefault>& defaults);
    void parseXmlProcessingInstruction(std::string_view instruction);

    bool hasFailed() const { return !root.error.empty(); }
    void setXmlError(const std::string& message); // Only the first one is kept.
    void checkBudget();
    std::string decode(std::string_view text, const XmlEntities& entities, XmlTextMode mode);

    std::string_view document;
    XmlScanner scanner;
    const char* markupStart; // Where an error is said to be.
    XmlRoot& root;
    XmlExpansionBudget budget;
    std::vector<OpenElement> openElements;
};

} // namespace sonadrift
