#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>

#include "platform/form.h"

// Flags and answers of the modal message box; only MB_OK is supported.
inline constexpr int MB_OK = 0x0;
inline constexpr int IDOK = 1;

// The application object: its title, its main form, the message loop and the
// modal boxes that speak for the program. There is one per run.
class TApplication {
public:
    // Connects to the window system. Without a display the program ends
    // here, with one line on stderr and exit code 0.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Settings that hold for the whole run: the dialog font and the icon.
    void Initialize();

    // The id by which the desktop knows the program, that of its menu entry
    // ("io.github.orlena.Orlena"), so that docks and task switchers match the
    // window to the entry and its icon. Before the first window.
    void SetDesktopId(const std::string& id);

    // The title is also the caption of ShowMessage boxes and of the exception box.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Creates the main form. `reference` points at the form's storage before
    // T's constructor runs, so that code called from that constructor can
    // reach the form through it; if the constructor throws, it is cleared.
    template <typename T>
    void CreateForm(T*& reference);
    TForm* MainForm() const { return mainForm_.get(); }

    // Shows the main form and dispatches messages until Terminate.
    void Run();
    // Ends the message loop once the current message has been handled.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // A modal box with the text and caption, no icon and one OK button.
    int MessageBox(const std::string& text, const std::string& caption, int flags);
    // The exception box: the message, the title as caption, an error icon, OK.
    void ShowException(const std::exception& error);

    // Hides the main form, runs its OnDestroy, destroys it and clears the
    // reference given to CreateForm. The destructor does this as well.
    void DestroyMainForm();

    // The window system's side of the application, defined by the backend.
    class Native;
    Native& GetNative() const { return *native_; }

private:
    void ExpectNoMainForm() const;
    void AdoptMainForm(TForm* form, std::function<void()> clearReference);

    std::unique_ptr<Native> native_;
    std::string title_;
    std::unique_ptr<TForm> mainForm_;
    std::function<void()> clearMainFormReference_;
    bool terminated_ = false;
};

// The one application object of the run, set by its constructor.
extern TApplication* Application;

template <typename T>
void TApplication::CreateForm(T*& reference) {
    static_assert(std::is_base_of_v<TForm, T>, "a form derives from TForm");
    ExpectNoMainForm();
    void* storage = ::operator new(sizeof(T));
    reference = static_cast<T*>(storage);
    T* form = nullptr;
    try {
        form = new (storage) T(*this);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    AdoptMainForm(form, [&reference] { reference = nullptr; });
}
