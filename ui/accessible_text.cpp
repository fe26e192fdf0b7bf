#include "ui/accessible_text.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

// A spaced-out word is at least this many single letters in a row.
constexpr std::size_t kShortestSpacedWord = 3;

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// True for a word of one UTF-8 character that is not ASCII punctuation or a
// digit: a letter standing alone.
bool IsLoneLetter(std::string_view word) {
    const auto lead = static_cast<unsigned char>(word[0]);
    if (lead < 0x80) return word.size() == 1 && std::isalpha(lead) != 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return length == word.size();
}

// The text's words, split at runs of blanks.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && IsBlank(text[start])) ++start;
        std::size_t end = start;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

}  // namespace

std::string AccessibleText(const std::string& shown) {
    const std::vector<std::string_view> words = Words(shown);
    std::string text;
    std::size_t next = 0;
    while (next < words.size()) {
        // A run of lone letters long enough is one word spelled out.
        std::size_t run = next;
        while (run < words.size() && IsLoneLetter(words[run])) ++run;
        const bool spelled = run - next >= kShortestSpacedWord;
        const std::size_t end = spelled ? run : next + 1;
        if (!text.empty()) text += ' ';
        for (std::size_t word = next; word < end; ++word) {
            if (word > next && !spelled) text += ' ';
            text += words[word];
        }
        next = end;
    }
    return text;
}
