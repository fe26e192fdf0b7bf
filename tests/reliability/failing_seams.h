#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "game/random.h"
#include "platform/document_opener.h"
#include "platform/exception.h"
#include "window_test_support.h"

// Throws what a failing step of the program would: an Exception of the
// layer or an allocation failure.
using Raise = std::function<void()>;

// The two kinds of failure a handler can meet, and what the exception box
// then says.
struct Failure {
    const char* kind;
    Raise raise;
    std::string shown;
};

inline const std::vector<Failure>& Failures() {
    static const std::vector<Failure> failures = {
        {"Exception", [] { throw Exception("Сбой: нет данных."); }, "Сбой: нет данных."},
        {"bad_alloc", [] { throw std::bad_alloc(); }, "Недостаточно памяти."},
    };
    return failures;
}

// Replaces the random source. After `drawsBefore` draws from the source it
// replaced, a draw fails with `raise`, and that source is back in place.
class FailingRandom final : public RandomSource {
public:
    explicit FailingRandom(Raise raise, int drawsBefore = 0)
        : raise_(std::move(raise)), drawsBefore_(drawsBefore), previous_(SetRandomSource(this)) {}
    ~FailingRandom() {
        if (installed_) SetRandomSource(previous_);
    }
    FailingRandom(const FailingRandom&) = delete;
    FailingRandom& operator=(const FailingRandom&) = delete;

    std::int32_t Next() override {
        if (drawsBefore_-- > 0) return DrawFromPrevious();
        SetRandomSource(previous_);
        installed_ = false;
        raise_();
        return 0;
    }

    bool failed() const { return !installed_; }

private:
    // The replaced source may be the built-in generator, which only
    // Random() reaches.
    std::int32_t DrawFromPrevious() {
        SetRandomSource(previous_);
        const std::int32_t value = Random();
        SetRandomSource(this);
        return value;
    }

    Raise raise_;
    int drawsBefore_;
    RandomSource* previous_;
    bool installed_ = true;
};

// Replaces the desktop's document opener for its life: notes every path it
// is asked to open, and fails with `raise` when one is given. Documents whose
// names end in one of `withoutViewer` have no viewer on this desktop; an open
// of one ending in one of `failing` is reported failed from the event loop,
// as xdg-open's exit status is.
class StandInOpener final : public DocumentOpener {
public:
    explicit StandInOpener(Raise raise = {})
        : raise_(std::move(raise)), previous_(SetDocumentOpener(this)) {}
    ~StandInOpener() { SetDocumentOpener(previous_); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    bool HasViewer(const std::string& path) override { return !EndsInOneOf(path, withoutViewer); }

    void Open(const std::string& path, std::function<void()> failed) override {
        opened.push_back(path);
        if (raise_) raise_();
        if (EndsInOneOf(path, failing)) {
            ++failuresPending;
            RunSoon([this, failed] {
                --failuresPending;
                failed();
            });
        }
    }

    std::vector<std::string> opened;
    std::vector<std::string> withoutViewer;
    std::vector<std::string> failing;
    // Failures reported only once the event loop runs.
    int failuresPending = 0;

private:
    static bool EndsInOneOf(const std::string& path, const std::vector<std::string>& endings) {
        for (const std::string& end : endings) {
            if (path.size() >= end.size() &&
                path.compare(path.size() - end.size(), end.size(), end) == 0) {
                return true;
            }
        }
        return false;
    }

    Raise raise_;
    DocumentOpener* previous_;
};
