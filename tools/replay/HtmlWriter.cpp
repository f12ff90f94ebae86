/*
 * Passes each call on to Qt's XML stream writer, while m_open keeps a stack of the open elements,
 * pushed by Start and popped by End. The stack tells End whether an element needs an end tag
 * forced. Attributes must come straight after Start or Empty, since text or a child closes the
 * start tag. Each Start needs its End, though EndPage ends whatever is left open.
 */
#include "tools/replay/HtmlWriter.h"

#include "framework/base/QtText.h"

namespace {

constexpr std::string_view kXhtmlNamespace = "http://www.w3.org/1999/xhtml";
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

bool EndsItsElement(std::string_view code) {
    return code.find("</") != std::string_view::npos || code.find("]]>") != std::string_view::npos;
}

}  // namespace

// The stream writer keeps the pointer and writes into the array, so page must outlive this object.
CHtmlWriter::CHtmlWriter(QByteArray* page) : m_xml(page) {}

void CHtmlWriter::StartPage(std::string_view language) {
    m_xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    Start("html");
    Attribute("xmlns", kXhtmlNamespace);
    Attribute("lang", language);
    Attribute("xml:lang", language);
}

bool CHtmlWriter::EndPage() {
    while (!m_open.empty()) End();
    m_xml.writeCharacters(QStringLiteral("\n"));
    return !m_xml.hasError();
}

void CHtmlWriter::Start(std::string_view name) {
    // Marks the parent as having content, so it must run before the new element is pushed.
    Content();
    const bool svg = InSvg() || name == "svg";
    m_xml.writeStartElement(ToQString(name));
    if (name == "svg") Attribute("xmlns", kSvgNamespace);
    m_open.push_back({svg, false});
}

void CHtmlWriter::Start(std::string_view name, Attributes attributes) {
    Start(name);
    for (const auto& [attribute, value] : attributes) Attribute(attribute, value);
}

void CHtmlWriter::Attribute(std::string_view name, std::string_view value) {
    m_xml.writeAttribute(ToQString(name), ToQString(value));
}

void CHtmlWriter::Text(std::string_view text) {
    Content();
    m_xml.writeCharacters(ToQString(text));
}

// Needs an open element, as back() of an empty vector is undefined.
void CHtmlWriter::End() {
    // An HTML parser reads "<p/>" as an open <p>: give every HTML element its end tag.
    if (!m_open.back().svg && !m_open.back().hasContent) m_xml.writeCharacters(QString());
    m_xml.writeEndElement();
    m_open.pop_back();
}

void CHtmlWriter::Empty(std::string_view name) {
    Content();
    // Nothing is pushed on m_open, so an Empty must not be followed by an End of its own.
    m_xml.writeEmptyElement(ToQString(name));
}

void CHtmlWriter::Empty(std::string_view name, Attributes attributes) {
    Empty(name);
    for (const auto& [attribute, value] : attributes) Attribute(attribute, value);
}

void CHtmlWriter::Element(std::string_view name, std::string_view text) {
    Element(name, {}, text);
}

void CHtmlWriter::Element(std::string_view name, Attributes attributes, std::string_view text) {
    Start(name, attributes);
    Text(text);
    End();
}

bool CHtmlWriter::Script(std::string_view code) {
    return Script(code, {});
}

bool CHtmlWriter::Script(std::string_view code, std::string_view id) {
    if (EndsItsElement(code)) return false;
    Start("script");
    if (!id.empty()) Attribute("id", id);
    Text("//");
    // The marks of the CDATA section land behind //, so a script engine skips them while an XML
    // parser takes the code between them as plain text. The line break in front keeps the first
    // line of the code out of that comment.
    m_xml.writeCDATA(ToQString(code).prepend(u'\n').append(QStringLiteral("\n//")));
    End();
    return true;
}

bool CHtmlWriter::Style(std::string_view css) {
    if (EndsItsElement(css)) return false;
    Start("style");
    Text("/*");
    // CSS has no line comments, so each mark is enclosed in a block comment that starts on one
    // side of it and ends on the other.
    m_xml.writeCDATA(ToQString(css).prepend(QStringLiteral("*/\n")).append(QStringLiteral("\n/*")));
    Text("*/");
    End();
    return true;
}

void CHtmlWriter::Content() {
    if (!m_open.empty()) m_open.back().hasContent = true;
}
