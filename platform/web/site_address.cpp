/*
 * Turns a path ending in ".chm" into the address of the rules page in the same folder and returns
 * other paths unchanged.
 */
#include "platform/web/site_address.h"

namespace {

constexpr char kHelpSuffix[] = ".chm";
constexpr char kRulesPage[] = "rules/index.html";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string SiteAddressOf(const std::string& path) {
    if (!EndsWith(path, kHelpSuffix)) return path;
    // "docs/a.chm" keeps "docs/"; a bare "a.chm" has no folder.
    const std::size_t slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return folder + kRulesPage;
}
