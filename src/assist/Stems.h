#pragma once
#include <string>
#include <string_view>

struct sb_stemmer;

// Snowball's English stemmer. A stemmer keeps state between calls, so each
// thread that stems makes its own.
class Stemmer {
public:
    Stemmer();
    ~Stemmer();
    Stemmer(const Stemmer&) = delete;
    Stemmer& operator=(const Stemmer&) = delete;

    // The stem of a lower-case word; the word itself when no stemmer is available.
    std::string stem(std::string_view lowerWord);

private:
    sb_stemmer* stemmer_ = nullptr;
};
