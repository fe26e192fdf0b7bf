#pragma once

#include <QAccessibleInterface>

// An accessible object that is not a widget and has no children: a status
// panel, a card of the table. Its name and place come from its owner; the
// reader cannot change its text.
class LeafAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
};
