/*
 * Parses a written page as XML and hands its embedded JSON to the tests as a Qt object, with small
 * helpers that turn JSON values into std::string for comparison.
 */
#include "tests/tools/ReplayData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QXmlStreamReader>

#include <vector>

PageData ReadDescentData(const std::string& page) {
    PageData read;
    QXmlStreamReader xml(QByteArray::fromStdString(page));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // The first attribute that parses to a JSON object wins. Reading still goes on to the end,
        // so that wellFormed and error speak for the whole page.
        if (read.descent || !attributes.hasAttribute("data-descent")) continue;
        const QJsonDocument data =
            QJsonDocument::fromJson(attributes.value("data-descent").toString().toUtf8());
        if (data.isObject()) read.descent = data.object();
    }
    read.wellFormed = !xml.hasError();
    read.error = xml.errorString().toStdString();
    return read;
}

std::string Text(const QJsonValue& value) {
    return value.toString().toStdString();
}

std::vector<std::string> Texts(const QJsonValue& array) {
    std::vector<std::string> texts;
    for (const QJsonValue& value : array.toArray()) texts.push_back(Text(value));
    return texts;
}
