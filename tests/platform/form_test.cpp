/*
 * Checks a form through the Qt widgets behind it: the size of its client area and window, the
 * window's buttons, and which key presses reach the program. The size tests compare the form's own
 * numbers with the geometry of the client widget and the menu bar. The key tests click keys on the
 * client widget and look at what arrives in OnKeyDown or what the menu bar makes active.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QRect>
#include <QTest>
#include <optional>
#include <vector>

#include "form_fixture.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "qt_native.h"
#include "window_test_support.h"

namespace {

TEST_F(FormTest, ClientAreaIsExactlyItsSetSizeBelowTheMenuBarAndCannotBeResized) {
    form.SetClientWidth(704);
    form.SetClientHeight(444);
    const int menuHeight = MenuBarOf(menu)->height();
    EXPECT_GT(menuHeight, 0);
    // The menu bar takes its height from the window, not from the client area. With a bar 22
    // pixels high, the client area starts at y = 22, keeps its 444 rows, and Height() is 466.
    EXPECT_EQ(ClientAreaOf(form)->geometry(), QRect(0, menuHeight, 704, 444));
    EXPECT_EQ(form.Width(), 704);
    EXPECT_EQ(form.Height(), 444 + menuHeight);
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(WindowOf(form)->minimumSize(), WindowOf(form)->maximumSize());

    const Qt::WindowFlags flags = WindowOf(form)->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(Form, OuterSizeFollowsMenuCaptionsSetAfterTheClientSize) {
    const FormWithLateMenuCaption late;
    EXPECT_EQ(late.form.Height(), 444 + MenuBarOf(late.menu)->sizeHint().height());
    // Without this, a bar with no height would let the check above pass with a plain 444.
    EXPECT_GT(MenuBarOf(late.menu)->sizeHint().height(), 10);
}

// The table's keys are the main block's, pressed alone. The keypad is the
// screen reader's (Orca's "where am I" is KP_Enter), and Qt hands a key on
// to the window when the screen reader is slow to claim it.
TEST_F(FormTest, OnlyTheMainBlocksKeysPressedAloneReachTheProgram) {
    std::vector<TKey> received;
    form.OnKeyDown = [&](TKey key) { received.push_back(key); };
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<TKey> expected;
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, TKey::Left},
        {Qt::Key_Right, Qt::NoModifier, TKey::Right},
        {Qt::Key_Up, Qt::NoModifier, TKey::Up},
        {Qt::Key_Down, Qt::NoModifier, TKey::Down},
        {Qt::Key_Home, Qt::NoModifier, TKey::Home},
        {Qt::Key_End, Qt::NoModifier, TKey::End},
        {Qt::Key_Return, Qt::NoModifier, TKey::Enter},
        {Qt::Key_Space, Qt::NoModifier, TKey::Space},
        {Qt::Key_Enter, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Left, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Up, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Home, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_End, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Return, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Space, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Right, Qt::AltModifier, std::nullopt},
    };
    for (const auto& c : cases) {
        // The list is shared by all cases, so a key left from the case before would be taken for
        // this one's.
        received.clear();
        QTest::keyClick(ClientAreaOf(form), c.key, c.modifiers);
        // A case without an expected key wants an empty list. Comparing whole lists also catches a
        // key that is delivered twice.
        const std::vector<TKey> expected =
            c.expected ? std::vector<TKey>{*c.expected} : std::vector<TKey>{};
        EXPECT_EQ(received, expected)
            << "Qt key " << std::hex << c.key << ", modifiers " << c.modifiers.toInt();
    }
}

TEST_F(FormTest, F10OpensTheMenuBar) {
    ASSERT_TRUE(ShowAndWait(form));
    WindowOf(form)->activateWindow();
    // Activation comes through the event loop, so it has to be waited for before a key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(form)));
    // No menu is active beforehand, so the item found active below is the work of F10.
    EXPECT_EQ(MenuBarOf(menu)->activeAction(), nullptr);
    QTest::keyClick(ClientAreaOf(form), Qt::Key_F10);
    EXPECT_EQ(MenuBarOf(menu)->activeAction(), ActionOf(item));
}

}  // namespace
