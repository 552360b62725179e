#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace lumora::test {

/// A token list as a host holds one.
class Tokens {
public:
    Tokens() = default;
    Tokens(int count, const char* const* tokens) : texts(tokens, tokens + count) {}
    Tokens(std::initializer_list<std::string> tokens) : texts(tokens) {}

    /// A token per word.
    Tokens(const std::string& words) {
        std::istringstream stream(words);
        for (std::string word; stream >> word;) texts.push_back(word);
    }
    Tokens(const char* words) : Tokens(std::string(words)) {}

    int Count() const { return static_cast<int>(texts.size()); }

    char** Array() {
        m_array.clear();
        for (std::string& text : texts) m_array.push_back(text.data());
        return m_array.data();
    }

    /// The tokens with a blank between them.
    std::string Words() const {
        std::string words;
        for (const std::string& text : texts) words += text + ' ';
        return words.substr(0, words.size() - 1);
    }

    std::vector<std::string> texts;

private:
    std::vector<char*> m_array;
};

}  // namespace lumora::test
