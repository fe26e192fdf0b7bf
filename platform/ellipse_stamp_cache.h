#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "game/color.h"

// The small ellipses a backend draws as stamps: each picture is made once
// for its size, colour and the one other thing that changes its pixels (a
// pixel ratio, a pen width), and kept while the stamps fit their budget in
// bytes; the first that would not fit drops them all, as the fireworks soon
// need other sizes and colours than those kept.
template <typename Stamp>
class EllipseStampCache {
public:
    // Stamps land this close to the origin, well clear of int overflow when
    // a stamp's offset is added to the corner.
    static constexpr int kFarthestCorner = 1 << 20;

    static bool NearOrigin(int coordinate) {
        return coordinate >= -kFarthestCorner && coordinate <= kFarthestCorner;
    }

    explicit EllipseStampCache(std::size_t budget) : budget_(budget) {}

    // The stamp, made by `make()` the first time; `bytesOf(stamp)` is what it
    // takes of the budget.
    template <typename Make, typename BytesOf>
    const Stamp& Find(int width, int height, TColor fill, int variant, Make make, BytesOf bytesOf) {
        const std::uint64_t key = (fill & 0xFFFFFFu) | (std::uint64_t(width) << 24) |
                                  (std::uint64_t(height) << 32) |
                                  (std::uint64_t(static_cast<std::uint16_t>(variant)) << 40);
        if (const auto found = stamps_.find(key); found != stamps_.end()) return found->second;

        Stamp stamp = make();
        const std::size_t bytes = bytesOf(stamp);
        if (bytes_ + bytes > budget_) {
            stamps_.clear();
            bytes_ = 0;
        }
        bytes_ += bytes;
        return stamps_.emplace(key, std::move(stamp)).first->second;
    }

    std::size_t Bytes() const { return bytes_; }

private:
    std::size_t budget_;
    std::unordered_map<std::uint64_t, Stamp> stamps_;
    std::size_t bytes_ = 0;
};
