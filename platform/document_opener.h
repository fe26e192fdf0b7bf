#pragma once

#include <string>

// Opens a document with the desktop's default viewer for its kind and
// returns at once; the viewer runs on its own and its outcome is not known.
class DocumentOpener {
public:
    virtual void Open(const std::string& path) = 0;

protected:
    ~DocumentOpener() = default;
};

// The desktop's own opener: xdg-open on Linux, the shell on Windows.
DocumentOpener& DesktopDocumentOpener();

// The opener the program uses: the desktop's own, unless tests put another
// in its place.
DocumentOpener& CurrentDocumentOpener();

// Makes `opener` the current one and returns the previous one; nullptr
// restores the desktop's opener.
DocumentOpener* SetDocumentOpener(DocumentOpener* opener);
