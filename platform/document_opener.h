#pragma once

#include <functional>
#include <string>

// Opens a document with the desktop's default viewer for its kind and
// returns at once; the viewer runs on its own.
class DocumentOpener {
public:
    // Whether the desktop names a viewer for documents of this one's kind.
    // A desktop that cannot tell counts as having one; Open finds out.
    virtual bool HasViewer(const std::string& path) = 0;
    // Hands the document to its viewer. `failed` runs, at once or later from
    // the event loop, when the desktop reports that no viewer could open it.
    virtual void Open(const std::string& path, std::function<void()> failed) = 0;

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
