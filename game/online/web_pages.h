// The server's pages in the in-app web view: ranking, report card and staff roll. The game fetches
// each page itself and hands the text to the view; a page closes itself with the message "close".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace Com {

// A page shorter than this is no page of ours: the error page stands in.
constexpr size_t kMinPageChars = 200;

// Shows the page at url, or localHtml with url as its base address.
void ShowWebView(std::string url, std::optional<std::string> localHtml = std::nullopt);
void ShowRanking();
void ShowSeiseki();
void ShowStaffrollPage();
// Fills a report-card panel ("TitleCanvas", "Scroll View/Viewport/Content/Text" and "Text2").
void ShowSeisekiText(engine::Ref<engine::Object> seisekiPanel);

// The query of the ranking (isRanking) or report-card address, after the full-width replacements.
std::string PageQuery(bool isRanking);
std::string LoadingPage(bool isEn);
std::string ErrorPage(bool isEn);

}  // namespace Com
