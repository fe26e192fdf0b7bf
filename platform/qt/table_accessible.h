#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

#include "leaf_accessible.h"

class ClientSurface;
class TableAccessibility;

// The client area: a filler whose children are the table (while one lies on
// it) and then its child widgets, the status bar and the labels.
class ClientAreaAccessible final : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(ClientSurface* surface);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    TableAccessibility* Table() const;
    int TableChildCount() const;
};

// The table: a named list of its list items.
class TableListAccessible final : public QAccessibleInterface {
public:
    explicit TableListAccessible(TableAccessibility& table) : table_(table) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override;

private:
    TableAccessibility& table_;
};

// One item of the table, known by its id: a card as a list item, the pile as
// a button; pressing either acts on it.
class TableItemAccessible final : public LeafAccessible, public QAccessibleActionInterface {
public:
    TableItemAccessible(TableAccessibility& table, int id) : table_(table), id_(id) {}

    int Id() const { return id_; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TableAccessibility& table_;
    int id_;
};

// What the table says, where Qt has no announcement event: a notification
// of the status bar named by the words to say, never on the screen, shown
// to screen readers for a moment each time it speaks.
class AnnouncerAccessible final : public LeafAccessible {
public:
    explicit AnnouncerAccessible(TableAccessibility& table) : table_(table) {}

    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    TableAccessibility& table_;
    QString text_;
};
