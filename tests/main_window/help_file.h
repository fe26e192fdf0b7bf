#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "utf8_path.h"

// What lies beside the program under the help file's name, and the rules as
// web pages, for one test: nothing at first and at the end, a file or a
// folder in between.
class HelpFileBesideProgram {
public:
    HelpFileBesideProgram() { Clear(); }
    ~HelpFileBesideProgram() { Clear(); }
    HelpFileBesideProgram(const HelpFileBesideProgram&) = delete;
    HelpFileBesideProgram& operator=(const HelpFileBesideProgram&) = delete;

    // The path the program asks the document opener to open.
    static std::string Path() { return ApplicationFolder() + "/Orlena.chm"; }

    // The first of the rules pages.
    static std::string PagesPath() { return ApplicationFolder() + "/rules/index.html"; }

    void PutFile() const { std::ofstream(PathOf(Path())) << "help"; }
    void PutFolder() const { std::filesystem::create_directory(PathOf(Path())); }
    void PutPages() const {
        std::filesystem::create_directories(PathOf(ApplicationFolder() + "/rules"));
        std::ofstream(PathOf(PagesPath())) << "<!doctype html>";
    }
    void Clear() const {
        std::filesystem::remove_all(PathOf(Path()));
        std::filesystem::remove_all(PathOf(ApplicationFolder() + "/rules"));
    }
};
