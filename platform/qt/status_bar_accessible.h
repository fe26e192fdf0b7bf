#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <vector>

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

class StatusPanelAccessible final : public QAccessibleInterface {
public:
    StatusPanelAccessible(const StatusBarAccessible& bar, int index) : bar_(bar), index_(index) {}

    int Index() const { return index_; }
    const StatusBarAccessible* Owner() const { return &bar_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return QAccessible::State(); }

private:
    const StatusBarAccessible& bar_;
    int index_;
};
