/*
 * Joins resource files into one text and uses that to write a page's head with its style inline. A
 * style failure is carried back as a return value while the markup is still finished.
 */
#include "tools/replay/PageHead.h"

#include "tools/replay/HtmlWriter.h"

#include <QFile>
#include <QString>

std::optional<std::string> PageParts(std::initializer_list<const char*> resources) {
    std::string code;
    for (const char* resource : resources) {
        QFile file(QString::fromLatin1(resource));
        // One unreadable resource discards what was gathered so far, so a caller never gets a
        // partial text.
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        code += file.readAll().toStdString();
    }
    return code;
}

bool WritePageHead(CHtmlWriter& html, std::string_view title,
                   std::initializer_list<const char*> styleSheets) {
    const std::optional<std::string> css = PageParts(styleSheets);
    html.Start("head");
    html.Empty("meta", {{"charset", "utf-8"}});
    html.Empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
    html.Element("title", title);
    // The result is kept until the head is closed, so the elements stay balanced even when a sheet
    // was missing or the style was refused.
    const bool styled = css && html.Style(*css);
    html.End();
    return styled;
}
