#pragma once
// Writes an HTML page that is well-formed XML too, over Qt's XML stream writer, which escapes
// every text and attribute value. The page reads the same to an HTML and to an XML parser:
// every element is closed, a void element is written "<meta/>", any other HTML element always
// gets its end tag ("<p></p>", never "<p/>"), elements inside <svg> may close themselves, and
// a script or a style sits in a CDATA section behind a comment of its own language.

#include <QByteArray>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

class CHtmlWriter {
public:
    explicit CHtmlWriter(QByteArray* page);

    // The doctype and the <html> element, in the XHTML namespace and the language.
    void StartPage(std::string_view language);
    // Ends every element still open; false when anything could not be written.
    bool EndPage();

    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    void Start(std::string_view name);
    void Start(std::string_view name, Attributes attributes);
    void Attribute(std::string_view name, std::string_view value);
    void Text(std::string_view text);
    // Ends the innermost element.
    void End();
    // An element without content: a void element of HTML, or an element inside <svg>.
    void Empty(std::string_view name);
    void Empty(std::string_view name, Attributes attributes);

    // <name>text</name>, and with the attributes.
    void Element(std::string_view name, std::string_view text);
    void Element(std::string_view name, Attributes attributes, std::string_view text);

    // A <script> or a <style> with the code as it is. False, and nothing written, for code
    // that would end its element or its CDATA section early ("</" or "]]>").
    bool Script(std::string_view code);
    bool Style(std::string_view css);
    // A <script> with an id, for a script the page reads as text too.
    bool Script(std::string_view code, std::string_view id);

private:
    struct Open {
        bool svg;          // the element is <svg> or inside it
        bool hasContent;
    };

    void Content();
    bool InSvg() const { return !m_open.empty() && m_open.back().svg; }

    QXmlStreamWriter m_xml;
    std::vector<Open> m_open;
};
