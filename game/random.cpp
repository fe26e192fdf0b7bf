#include "game/random.h"

namespace {

// SplitMix64: small, fast and with good low bits, which matters because every
// draw is reduced with a remainder.
class SplitMix final : public RandomSource {
public:
    void Seed(std::uint64_t seed) { state_ = seed; }

    std::int32_t Next() override {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<std::int32_t>(z >> 33);
    }

private:
    std::uint64_t state_ = 0;
};

SplitMix builtIn;
RandomSource* current = &builtIn;

}  // namespace

std::int32_t Random() {
    return current->Next();
}

void SeedRandom(std::uint32_t seconds) {
    builtIn.Seed(seconds);
}

RandomSource* SetRandomSource(RandomSource* source) {
    RandomSource* previous = current == &builtIn ? nullptr : current;
    current = source != nullptr ? source : &builtIn;
    return previous;
}
