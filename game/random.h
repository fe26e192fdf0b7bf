#pragma once

#include <cstdint>

// The program's one pseudo-random source. Every random choice of the game and
// of the fireworks draws from Random(); a number in 0..n-1 is always drawn as
// Random() % n.
std::int32_t Random();

// Seeds the built-in generator; the program does this once, with the clock.
void SeedRandom(std::uint32_t seconds);

// Where Random() takes its values from. The program uses the built-in
// generator; tests install a source of their own to script the values.
class RandomSource {
public:
    // Returns a value in 0..2^31-1.
    virtual std::int32_t Next() = 0;

protected:
    ~RandomSource() = default;
};

// Makes `source` the source of Random() and returns the previous one;
// nullptr restores the built-in generator.
RandomSource* SetRandomSource(RandomSource* source);
