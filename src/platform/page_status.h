#pragma once
// A short read-only report of the game's state for the page that hosts the browser
// build (`Module.zvStatus`), so a script driving the page can tell what is on screen
// without reading pixels. Elsewhere there is no page and nothing is kept.
#include <string>

namespace zv {

// Whether anyone can read the report; false outside a browser, so the caller can skip
// composing it.
bool page_status_readable();
// `json` is one JSON object; it replaces the last report.
void publish_page_status(const std::string& json);

}  // namespace zv
