/*
 * Holds a replacement opener without owning it, so the replacement must stay alive until another
 * call to SetDocumentOpener takes it out.
 */
#include "platform/document_opener.h"

namespace {

DocumentOpener* currentOpener = nullptr;

}  // namespace

DocumentOpener& CurrentDocumentOpener() {
    return currentOpener != nullptr ? *currentOpener : DesktopDocumentOpener();
}

DocumentOpener* SetDocumentOpener(DocumentOpener* opener) {
    DocumentOpener* previous = currentOpener;
    currentOpener = opener;
    return previous;
}
