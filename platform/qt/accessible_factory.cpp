/*
 * Hooks a factory into Qt that gives the client area and the status bar their own accessible
 * interfaces.
 */
#include "platform/qt/accessible_factory.h"

#include <QAccessible>

#include "platform/qt/client_surface.h"
#include "platform/qt/status_bar_accessible.h"
#include "platform/qt/status_bar_widget.h"
#include "platform/qt/table_accessible.h"

namespace {

QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
    if (auto* surface = qobject_cast<ClientSurface*>(object)) {
        return new ClientAreaAccessible(surface);
    }
    if (auto* bar = qobject_cast<StatusBarWidget*>(object)) return new StatusBarAccessible(bar);
    // Null lets Qt go on to its other factories for this object.
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    // The initialiser of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(LayerInterface);
        return true;
    }();
    (void)installed;
}
