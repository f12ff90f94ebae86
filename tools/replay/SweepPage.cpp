/*
 * Builds a whole sweep page in one byte array, with the caller's callbacks filling the main
 * element and the scrolling table region.
 */
#include "tools/replay/SweepPage.h"

#include "tools/replay/HtmlWriter.h"
#include "tools/replay/PageHead.h"

#include <QByteArray>

std::optional<std::string> WriteSweepPage(std::string_view title, const char* styleSheet,
                                          const std::function<void(CHtmlWriter&)>& writeMain,
                                          std::string* error) {
    QByteArray page;
    CHtmlWriter html(&page);
    html.StartPage("zh-CN");
    const bool styled = WritePageHead(
        html, title, {":/replay/ReplayPage.css", ":/replay/SweepPage.css", styleSheet});
    html.Start("body");
    html.Start("main");
    // writeMain must end each element it starts, as the two End calls after it are meant for main
    // and body.
    writeMain(html);
    html.End();
    html.End();
    // EndPage stands first so that it runs even when the head failed.
    if (!html.EndPage() || !styled) {
        if (error) *error = "the page could not be written";
        return std::nullopt;
    }
    return page.toStdString();
}

void StartTableSection(CHtmlWriter& html, const TableSectionIds& ids, std::string_view title,
                       const std::function<void()>& writeTable) {
    html.Start("section", {{"id", ids.section}, {"aria-labelledby", ids.title}});
    html.Element("h2", {{"id", ids.title}}, title);
    html.Start("div", {{"class", "scroller"},
                       {"role", "region"},
                       {"aria-labelledby", ids.caption},
                       {"tabindex", "0"}});
    writeTable();
    // Ends the region alone, so what the caller writes next stands below it in the section.
    html.End();
}
