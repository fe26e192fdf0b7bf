#pragma once

#include <string>

// The page's files are those of its site, named relative to the page. The
// compiled help document of the desktop builds is, on the web, the rules
// page of the site: a path naming a file that ends in ".chm" is the address
// of that page in the same folder.
std::string SiteAddressOf(const std::string& path);
