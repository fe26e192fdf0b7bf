#include "ui/accessible_text.h"

#include <cctype>
#include <vector>

namespace {

// A spaced-out word is at least this many single letters in a row.
constexpr std::size_t kShortestSpacedWord = 3;

// True for a token of one UTF-8 character that is not ASCII punctuation or
// a digit: a letter standing alone.
bool IsLoneLetter(const std::string& token) {
    if (token.empty()) return false;
    const auto lead = static_cast<unsigned char>(token[0]);
    if (lead < 0x80) return token.size() == 1 && std::isalpha(lead) != 0;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    return length == token.size();
}

// The text's words, split at runs of blanks.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

}  // namespace

std::string AccessibleText(const std::string& shown) {
    std::vector<std::string> words;
    std::vector<std::string> letters;
    auto flushLetters = [&] {
        if (letters.size() >= kShortestSpacedWord) {
            std::string word;
            for (const std::string& letter : letters) word += letter;
            words.push_back(word);
        } else {
            words.insert(words.end(), letters.begin(), letters.end());
        }
        letters.clear();
    };
    for (const std::string& token : Words(shown)) {
        if (IsLoneLetter(token)) {
            letters.push_back(token);
            continue;
        }
        flushLetters();
        words.push_back(token);
    }
    flushLetters();

    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}
