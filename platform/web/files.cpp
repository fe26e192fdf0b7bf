#include "platform/files.h"

#include "platform/web/page.h"
#include "platform/web/site_address.h"

// The program's files are those of its site, named relative to the page.
std::string ApplicationFolder() {
    return ".";
}

// A folder's address answers with its index page, if any; the layer counts
// only files, so a path that ends in a slash is none.
bool FileExists(const std::string& path) {
    if (path.empty() || path.back() == '/') return false;
    return orlena_address_exists(SiteAddressOf(path).c_str()) != 0;
}
