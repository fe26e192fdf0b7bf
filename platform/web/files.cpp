#include "platform/files.h"

#include "platform/web/page.h"
#include "platform/web/site_address.h"

std::string ApplicationFolder() {
    std::string folder(64, '\0');
    int length = orlena_page_folder(folder.data(), static_cast<int>(folder.size()));
    if (length >= static_cast<int>(folder.size())) {
        folder.assign(static_cast<std::size_t>(length) + 1, '\0');
        length = orlena_page_folder(folder.data(), static_cast<int>(folder.size()));
    }
    folder.resize(static_cast<std::size_t>(length));
    return folder;
}

// A folder's address answers with its index page, if any; the layer counts
// only files, so a path that ends in a slash is none.
bool FileExists(const std::string& path) {
    if (path.empty() || path.back() == '/') return false;
    return orlena_address_exists(SiteAddressOf(path).c_str()) != 0;
}
