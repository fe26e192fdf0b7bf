#pragma once

#include <string>

// The folder that holds the program's executable, without a trailing slash.
std::string ApplicationFolder();

// True when `path` names a regular file (or a link to one); a folder of
// that name does not count.
bool FileExists(const std::string& path);
