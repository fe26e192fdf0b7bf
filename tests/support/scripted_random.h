#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "game/random.h"

// Replaces the program's random source for the life of the object: Random()
// then returns the queued values in order and counts the draws. Drawing from
// an empty queue returns the fallback value, if one was set, so that long runs
// need no script.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<std::int32_t> values = {})
        : queue_(values), previous_(SetRandomSource(this)) {}
    ~ScriptedRandom() { SetRandomSource(previous_); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Push(std::int32_t value) { queue_.push_back(value); }
    void Push(std::initializer_list<std::int32_t> values) { queue_.insert(queue_.end(), values); }
    // Draws past the end of the queue return this value. Without one, such a
    // draw fails the current test and returns 0: the draw may happen inside a
    // window's event handler, where an exception would end the test program
    // instead of failing one test.
    void SetFallback(std::int32_t value) {
        fallback_ = value;
        hasFallback_ = true;
    }

    std::int32_t Next() override {
        ++draws_;
        if (queue_.empty()) {
            if (hasFallback_) return fallback_;
            ADD_FAILURE() << "ScriptedRandom: draw " << draws_ << " was not scripted";
            return 0;
        }
        const std::int32_t value = queue_.front();
        queue_.pop_front();
        return value;
    }

    int draws() const { return draws_; }
    std::size_t remaining() const { return queue_.size(); }

private:
    std::deque<std::int32_t> queue_;
    RandomSource* previous_;
    std::int32_t fallback_ = 0;
    bool hasFallback_ = false;
    int draws_ = 0;
};

// Seeds the built-in generator for the life of the object, restoring the
// default source afterwards; for tests that want varied but repeatable draws.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : previous_(SetRandomSource(nullptr)) {
        SeedRandom(seed);
    }
    ~SeededRandom() { SetRandomSource(previous_); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;

private:
    RandomSource* previous_;
};
