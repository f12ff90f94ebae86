#pragma once
// What a replay page written by ravo-solve carries for its script to draw the program's own
// search from: the JSON object in the data-descent attribute of its #data element
// (tools/replay/DescentData.h says what it holds), as an XML parser reads the page.

#include <QJsonObject>

#include <optional>
#include <string>
#include <vector>

struct PageData {
    bool wellFormed = false;
    std::string error;
    std::optional<QJsonObject> descent;  // none where the page shows no such replay
};

PageData ReadDescentData(const std::string& page);

// The JSON value as UTF-8 text, and an array of them.
std::string Text(const QJsonValue& value);
std::vector<std::string> Texts(const QJsonValue& array);
