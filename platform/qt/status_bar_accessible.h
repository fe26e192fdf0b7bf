#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <vector>

#include "leaf_accessible.h"

class StatusBarWidget;
class StatusPanelAccessible;

// The status bar as a screen reader reads a status bar: its panels, in
// order, each a text named by what it reads.
class StatusBarAccessible final : public QAccessibleWidget {
public:
    explicit StatusBarAccessible(StatusBarWidget* bar);
    ~StatusBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    StatusBarWidget* Bar() const;
    // Panel `index`'s interface; made the first time it is asked for.
    QAccessibleInterface* Panel(int index) const;

private:
    mutable std::vector<StatusPanelAccessible*> panels_;
};

class StatusPanelAccessible final : public LeafAccessible {
public:
    StatusPanelAccessible(const StatusBarAccessible& bar, int index) : bar_(bar), index_(index) {}

    int Index() const { return index_; }
    const StatusBarAccessible* Owner() const { return &bar_; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return QAccessible::State(); }

private:
    const StatusBarAccessible& bar_;
    int index_;
};
